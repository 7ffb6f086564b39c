#pragma once
// Ticking tendon types in a method list the caller has prepared, without
// search criteria: the selection control and "決定" / "キャンセル". Ticks
// go into the caller's list as they are made, so the caller passes a copy
// and takes it over only on OK.

#include <QDialog>

#include <cstdint>

class QPushButton;

namespace tarvek::anchor {
class clsAnchor;
class CSelectAncList;
} // namespace tarvek::anchor

namespace tarvek::anchor::forms {

class UserCtrlAncSelect;

class frmAllAnchorList : public QDialog {
    Q_OBJECT
public:
    frmAllAnchorList(QWidget* parent, clsAnchor& lib, CSelectAncList& list, std::int16_t selectType);

    // -1 after "決定", 0 otherwise. selectType comes back as the control
    // holds it, on OK and on cancel alike.
    static std::int16_t ShowForm(QWidget* parent, clsAnchor& lib, CSelectAncList& list, std::int16_t& selectType);

    std::int16_t okFlag() const { return ok_; }
    std::int16_t selectType() const;
    UserCtrlAncSelect* selectionControl() const { return control_; }

    void CmdOK_Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void UpdateOkEnabled();

    clsAnchor& lib_;
    CSelectAncList& list_;
    UserCtrlAncSelect* control_;
    QPushButton* CmdOK_;
    std::int16_t ok_ = 0;
};

} // namespace tarvek::anchor::forms
