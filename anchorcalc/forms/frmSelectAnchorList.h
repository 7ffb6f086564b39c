#pragma once
// The method search window: page 1 narrows the permanent methods by tendon
// criteria (the filter marks) and lists the matching methods; page 2 holds
// the selection control in which the user ticks the tendon types to examine.
// Works on the caller's method list (cleared and refilled in place, ticks
// written into it) and on a copy of the caller's filter.

#include "anchorcalc/engine/CDataCheck.h"
#include "anchorcalc/engine/basSelectAnc.h"

#include <QDialog>
#include <QImage>

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace tarvek::catalogdb {
class CatalogDatabase;
}

namespace tarvek::widgets {
class SpreadGrid;
}

namespace tarvek::anchor {
class clsAnchor;
class CSelectAncList;
class IdConvertor;
} // namespace tarvek::anchor

namespace tarvek::anchor::forms {

class UserCtrlAncSelect;

class frmSelectAnchorList : public QDialog {
    Q_OBJECT
public:
    // selectType: 0 one tendon type only, 1 several (never changed here).
    frmSelectAnchorList(QWidget* parent, clsAnchor& lib, catalogdb::CatalogDatabase& connection, CSelectAncList& list,
                        std::int16_t selectType, const CDataCheck& filter);

    // Builds the list with the filter, ticks the types `selected` names
    // (through `converter`, the conditions form's number map) and shows the
    // window modally. -1 after "決定": the list holds the ticks and `filter`
    // is set to the window's filter object. 0 otherwise, `filter` unchanged;
    // the list has been rebuilt all the same, so the caller passes a copy.
    // selectType comes back as it was given. A database failure while the
    // list is built is shown and gives 0 without the window.
    static std::int16_t ShowForm(QWidget* parent, clsAnchor& lib, catalogdb::CatalogDatabase& connection,
                                 CSelectAncList& list, std::int16_t& selectType, std::shared_ptr<CDataCheck>& filter,
                                 const IdConvertor& converter,
                                 std::span<const basSelectAnc::SelectedTypeEntry> selected);

    // What ShowForm does before showing: build, tick, load the window. False
    // after a database failure (shown).
    bool Prepare(const IdConvertor& converter, std::span<const basSelectAnc::SelectedTypeEntry> selected);

    std::int16_t okFlag() const { return ok_; }
    const std::shared_ptr<CDataCheck>& workingFilter() const { return filter_; }
    UserCtrlAncSelect* selectionControl() const { return control_; }
    widgets::SpreadGrid* methodGrid() const { return SprdKouhou_; }
    // The type check box `index` of a group.
    QCheckBox* typeBox(CDataCheck::Group group, int index) const;

    void ShowPage(int page);
    void CmdBackNext_Click(int index);
    void CmdJyoukenTable_Click();
    void CmdOK_Click();
    void RefreshMethodList();
    void SetLinkHover(bool hover);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct FilterGroup {
        CDataCheck::Group group;
        QGroupBox* frame = nullptr;
        QCheckBox* onOff = nullptr;
        std::vector<QCheckBox*> types;
    };

    void buildPage1(QWidget* page);
    FilterGroup makeGroup(QWidget* parent, CDataCheck::Group group, const QString& caption, const QString& onOff,
                          const QStringList& types, const QString& branchLabel, int branchCount,
                          const char* explanation);
    void LoadForm();
    void fitToContent();
    void ApplyGroupChecks();
    void StoreTypeChecks();
    void FillMethodGrid();
    void UpdateOkEnabled();
    bool rebuild();
    void DrawCharacter(bool hover);

    clsAnchor& lib_;
    catalogdb::CatalogDatabase& connection_;
    CSelectAncList& list_;
    std::int16_t selectType_;
    std::shared_ptr<CDataCheck> filter_;
    std::array<FilterGroup, CDataCheck::kGroupCount> groups_;
    QWidget* FrameJyouken_ = nullptr;
    widgets::SpreadGrid* SprdKouhou_ = nullptr;
    UserCtrlAncSelect* control_ = nullptr;
    QPushButton* CmdBackNext_[2] = {nullptr, nullptr};
    QPushButton* CmdOK_ = nullptr;
    QLabel* DestPictureBox_ = nullptr;
    QLabel* DestPictureBox2_ = nullptr;
    QLabel* LblHpAddress_ = nullptr;
    QWidget* LineHpAddress_ = nullptr;
    QGroupBox* conditions_ = nullptr;
    std::array<QImage, 2> characters_; // the guide figure, normal and on hover
    std::int16_t ok_ = 0;
    bool loading_ = false;
};

} // namespace tarvek::anchor::forms
