#pragma once
// The anchor check sheet ("アンカーチェックシート"): the grouting settings of
// the works, the rows to output and the measured-values option, each change
// written into the plan at once; "エクセル出力" checks the range, asks for the
// file and writes the workbook (CheckSheetWorkbook) with a progress window.
//
// The messages, the save dialog, the layout file and the scratch folder are
// virtual members, so tests answer them without a screen.

#include "cad/slopecommands/engine/anchorplan/CheckSheetWorkbook.h"

#include <QDialog>
#include <QString>

#include <filesystem>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace tarvek::widgets {
class SpreadGrid;
}

namespace tarvek::cad::slope {

class CAncArray;
class CAncSettei;
class CT_Edit;

class CCom120_CheckSheet : public QDialog {
    Q_OBJECT
public:
    explicit CCom120_CheckSheet(QWidget* parent = nullptr);
    ~CCom120_CheckSheet() override;

    // The two records the dialog works on (the caller keeps them).
    void SetAncData(CAncArray* anchors, CAncSettei* settings);
    // Opens the dialog on the records; the result means nothing.
    int DoModal();

    // The records into the fields, and the fields into the records.
    void SetData();
    void GetData();
    // The range fields are open while "全段出力" is off.
    void SetEnableDan();
    // Writes the workbook to `path` and says how it ended.
    void OutputExcel(const QString& path);

    // The range choice while the library is loaded.
    static int m_bAllDan;
    static int m_stDan;
    static int m_edDan;

    QLineEdit* KoujiEdit() const { return kouji_; }
    widgets::SpreadGrid* MaterialGrid() const { return grid_; }
    CT_Edit* MizuhiEdit() const { return mizuhi_; }
    CT_Edit* RosuEdit() const { return rosu_; }
    QCheckBox* AllDanBox() const { return allDan_; }
    CT_Edit* StDanEdit() const { return stDan_; }
    CT_Edit* EdDanEdit() const { return edDan_; }
    QCheckBox* ZissokuBox() const { return zissoku_; }
    QPushButton* OutputButton() const { return output_; }
    QPushButton* CloseButton() const { return close_; }

protected:
    virtual void ShowMessage(const QString& text);
    // The save dialog; an empty text for a cancel.
    virtual QString ChooseFile(const QString& proposedName);
    // AnchorIchiran.xml in the CAD program's system folder.
    virtual std::filesystem::path LayoutFile() const;
    // The program's private temporary folder.
    virtual std::filesystem::path ScratchFolder() const;

private:
    void OnInitDialog();
    void onChanged();
    void onAllDan();
    void onOutput();

    CAncArray* anchors_ = nullptr;
    CAncSettei* settings_ = nullptr;
    int filling_ = 0;

    QLineEdit* kouji_;
    widgets::SpreadGrid* grid_;
    CT_Edit* mizuhi_;
    CT_Edit* rosu_;
    QCheckBox* allDan_;
    CT_Edit* stDan_;
    CT_Edit* edDan_;
    QCheckBox* zissoku_;
    QPushButton* output_;
    QPushButton* close_;
};

} // namespace tarvek::cad::slope
