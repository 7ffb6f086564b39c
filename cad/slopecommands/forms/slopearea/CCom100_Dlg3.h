#pragma once
// "のり面 求積図・求積表 の設定": the site name and scale, the rounding of
// the four kinds of value, the numbering of the rows block by block, C to
// the next A, the order of the blocks (cut and insert), their names and the
// blocks that share one area table; "図の詳細" and "表の詳細" open the
// detail dialogs on the same working copy.
//
// Everything is edited on a working copy of the block array loaded by
// LoadBlockArray; the opener calls StoreBlockArray only after OK. Blocks
// still cut when the dialog ends are gone after OK (the user confirmed it)
// and kept after Cancel.

#include "cad/slopecommands/engine/slopearea/SlopeBlocks.h"
#include "cad/slopecommands/forms/slopearea/SlopeAreaWindows.h"

#include <QDialog>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabBar;

namespace tarvek::cad {
class CLayerActivation;
}

namespace tarvek::cad::slope {

class CT_Edit;

class CCom100_Dlg3 : public QDialog {
    Q_OBJECT
public:
    // The block list's context menu commands.
    enum MenuCommand { kRename = 32775, kCut = 32773, kInsert = 32774, kJoinTables = 32776, kReleaseTables = 32777 };

    // The new name for a block, given its present name; nothing when the
    // user cancels. The default runs "ﾌﾞﾛｯｸ名の変更".
    using RenameHook = std::function<std::optional<QString>(QWidget* parent, const QString& name)>;
    // Asks to go on with `text`; the default is an OK/Cancel box.
    using ConfirmHook = std::function<bool(QWidget* parent, const QString& text)>;

    // `layers` as the detail dialogs' (the drawing's layer table).
    explicit CCom100_Dlg3(const CLayerActivation* layers = nullptr, QWidget* parent = nullptr);
    ~CCom100_Dlg3() override;

    void LoadBlockArray(const CBlockArray& source);
    void StoreBlockArray(CBlockArray& target);

    void accept() override;

    // Leaving the start number field.
    void StartNumberLeft();

    // The block list's commands and whether the menu offers them now.
    bool MenuEnabled(MenuCommand command) const;
    void Cut();
    void Insert();
    void Rename();
    void JoinTables();
    void ReleaseTables();
    // "図の詳細" and "表の詳細".
    void OpenFigureDetails();
    void OpenTableDetails();

    void SetMessage(SlopeAreaMessage message) { message_ = std::move(message); }
    void SetRenameHook(RenameHook hook) { rename_ = std::move(hook); }
    void SetConfirmHook(ConfirmHook hook) { confirm_ = std::move(hook); }

    const CBlockArray& WorkingCopy() const noexcept { return working_; }
    int CutCount() const noexcept { return static_cast<int>(cut_.size()); }
    QLineEdit* SiteField() const { return site_; }
    CT_Edit* ScaleField() const { return scale_; }
    QCheckBox* CopyCtoABox() const { return copyCtoA_; }
    QListWidget* BlockList() const { return list_; }
    QTabBar* KindTabs() const { return tabs_; }
    CT_Edit* DisplayDecimalsField() const { return keta1_; }
    CT_Edit* EffectiveDecimalsField() const { return keta2_; }
    QRadioButton* RoundingButton(int i) const { return rounding_[static_cast<std::size_t>(i)]; }
    QCheckBox* FiveUnitBox() const { return tan5_; }
    QComboBox* SymbolList() const { return symbol_; }
    QComboBox* CharacterList() const { return moji_; }
    QCheckBox* ContinueBox() const { return headFlag_; }
    CT_Edit* StartNumberField() const { return start_; }
    QPushButton* FigureDetailsButton() const { return figureDetails_; }
    QPushButton* TableDetailsButton() const { return tableDetails_; }
    QPushButton* OkButton() const { return ok_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The line of block i as the list shows it.
    QString LineText(int i) const;
    void FillList();
    // The selected block indexes in list order (the end line left out).
    std::vector<int> SelectedBlocks() const;
    void SelectBlocks(const std::vector<int>& blocks);
    // Checks and takes the fields (scale, the two decimals, the site name);
    // false after the message.
    bool ReadFields();
    void ShowKind();
    void StoreKind();
    void ShowStartState();
    void SelectionChanged();
    void ContinueClicked();
    void TabChanged(int index);
    void ShowMenu(const QPoint& at);

    const CLayerActivation* layers_;
    CBlockArray working_;
    std::vector<std::unique_ptr<CTriangleBlock>> cut_;
    std::array<int, 4> keta1Values_{};
    std::array<int, 4> keta2Values_{};
    std::array<int, 4> marumeValues_{};
    std::array<int, 4> tan5Values_{};
    int kind_ = 0;
    int continueState_ = 0;
    QString siteName_;
    double scaleValue_ = 0;
    bool filling_ = false;

    QLineEdit* site_ = nullptr;
    CT_Edit* scale_ = nullptr;
    QCheckBox* copyCtoA_ = nullptr;
    QListWidget* list_ = nullptr;
    QTabBar* tabs_ = nullptr;
    CT_Edit* keta1_ = nullptr;
    CT_Edit* keta2_ = nullptr;
    std::array<QRadioButton*, 3> rounding_{};
    QCheckBox* tan5_ = nullptr;
    QComboBox* symbol_ = nullptr;
    QComboBox* moji_ = nullptr;
    QCheckBox* headFlag_ = nullptr;
    CT_Edit* start_ = nullptr;
    QPushButton* figureDetails_ = nullptr;
    QPushButton* tableDetails_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    SlopeAreaMessage message_ = DefaultSlopeAreaMessage();
    RenameHook rename_;
    ConfirmHook confirm_;
};

} // namespace tarvek::cad::slope
