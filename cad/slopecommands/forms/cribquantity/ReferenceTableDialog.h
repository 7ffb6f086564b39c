#pragma once
// The reference values of the crib-frame quantity dialog: one window on one
// of the fixed tables ("主・補助アンカーの参考値", "規格名の参考値",
// "補正係数の参考値"), one grid per page of the table with only the chosen
// page shown, its citation above it and, where the table has one, the
// source list that chooses the page. The user picks a row and accepts; the
// values handed back come from the table itself at the active row of the
// shown grid, never from a cell's text. Cancel hands nothing back.
//
// The three windows the quantity dialog opens are this one class on their
// tables (CCom106_Dlg3_2, CCom106_SanKikaku, CCom106_SanHosei below).

#include "cad/slopecommands/engine/cribquantity/ReferenceTables.h"

#include <QDialog>
#include <QString>

#include <vector>

class QComboBox;
class QLabel;
class QPushButton;

namespace tarvek::widgets {
class SpreadGrid;
}

namespace tarvek::cad::slope {

class ReferenceTableDialog : public QDialog {
    Q_OBJECT
public:
    explicit ReferenceTableDialog(ReferenceTableKind kind, QWidget* parent = nullptr);
    ~ReferenceTableDialog() override;

    ReferenceTableKind Kind() const { return table_.kind; }

    // The page shown: the specification names' mode (0 mortar, 1 concrete)
    // or the correction factors' source. Set before the run; a page the
    // table lacks shows the first.
    void SetMode(int mode);
    int Mode() const { return page_; }

    // After OK: the anchors of the chosen frame type (lengths 0 and
    // diameters -1 before).
    const AnchorReference& GetAnchorValues() const { return anchor_; }
    // After OK: the chosen specification name (empty before).
    QString GetKikakuName() const { return name_; }
    // After OK: the factors of the source chosen at OK.
    void GetHoseiValues(double& K, double& Kt, double& Km) const;

    void accept() override;

    // The grid of a page (null outside), the one shown, the source list
    // (null for a table without sources), the citation above the grid and
    // the buttons.
    widgets::SpreadGrid* Grid(int page) const;
    widgets::SpreadGrid* ShownGrid() const { return Grid(page_); }
    QComboBox* SourceBox() const { return source_; }
    QLabel* CitationLabel() const { return citation_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }

private:
    void ShowPage(int page);

    const ReferenceTable& table_;
    int page_ = 0;
    std::vector<widgets::SpreadGrid*> grids_;
    QComboBox* source_ = nullptr;
    QLabel* citation_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    AnchorReference anchor_;
    QString name_;
    CorrectionFactors factors_;
};

// "主・補助アンカーの参考値": the anchors by frame type.
class CCom106_Dlg3_2 final : public ReferenceTableDialog {
public:
    explicit CCom106_Dlg3_2(QWidget* parent = nullptr) : ReferenceTableDialog(ReferenceTableKind::Anchors, parent) {}
};

// "規格名の参考値": the mortar names (SetMode(0)) or the concrete names
// (SetMode(1)).
class CCom106_SanKikaku final : public ReferenceTableDialog {
public:
    explicit CCom106_SanKikaku(QWidget* parent = nullptr) : ReferenceTableDialog(ReferenceTableKind::SpecNames, parent)
    {
    }
};

// "補正係数の参考値": the correction factors of the source chosen in "出典".
class CCom106_SanHosei final : public ReferenceTableDialog {
public:
    explicit CCom106_SanHosei(QWidget* parent = nullptr)
        : ReferenceTableDialog(ReferenceTableKind::CorrectionFactors, parent)
    {
    }
};

} // namespace tarvek::cad::slope
