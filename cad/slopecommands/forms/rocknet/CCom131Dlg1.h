#pragma once
// "防護網付属品を追加": the accessory command's modeless dialog beside the
// drawing, with the tabs "ロープ" (CCom131PageDlg1) and "付属品"
// (CCom131PageDlg2 in placement mode), "単独追加" / "複数追加", "配置間隔"
// (m) and "中央寄せ". It holds the element to place, built from the active
// page; while the mouse is over the dialog the command's image leaves the
// drawing, and the choices made take effect when the mouse leaves it.
//
// The dialog ends the command from its own handlers (Enter on its own
// controls, the close box) by a call queued after the handler: the command
// ends once the handler has returned, and the command's side deletes the
// dialog later (deleteLater), never inside a handler of its own.
//
// The active tab and both pages' choices are remembered for the library;
// placement mode, spacing and centring start at "複数追加", 4.0 and off at
// every opening.

#include "cad/slopecommands/engine/rocknet/RocknetWindows.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QLabel;
class QRadioButton;
class QTabWidget;

namespace tarvek::cad {
class HostView;
class CStroke;
} // namespace tarvek::cad

namespace tarvek::cad::slope {

class CCom131PageDlg1;
class CCom131PageDlg2;
class CT_Edit;
struct RocknetLibrary;

inline constexpr const char* kCom131DlgCaption = "防護網付属品を追加";
inline constexpr const char* kCom131DlgClickText = "この画面を表示させたまま図上をクリックします";

class CCom131Dlg1 : public QDialog {
    Q_OBJECT
public:
    // `library` and `host` must outlive the dialog.
    CCom131Dlg1(RocknetLibrary& library, HostView& host, QWidget* parent = nullptr);
    ~CCom131Dlg1() override;

    // The command called back; null detaches it (the command went first).
    void SetCom(RocknetAccessoryCommand* command) noexcept { command_ = command; }
    RocknetAccessoryCommand* Com() const noexcept { return command_; }
    // The command has gone (its window freed): the dialog holds nothing to
    // place and calls nothing more, neither the command nor the host, until
    // it is deleted.
    void Detach() noexcept;

    // Both pages, the remembered tab, the element.
    void OnInitDialog();

    const CStroke* GetElement() const noexcept { return element_.get(); }
    // The element of the active page again: the rope, or the part.
    const CStroke* RebuildElement();
    std::unique_ptr<CStroke> CreateRope();
    std::unique_ptr<CStroke> CreateAccessory();
    void SelectTab(int index);
    int IsMultiple() const;
    double GetInterval() const;
    int IsCentering() const;

    // Both pages' settings into the library's memory.
    void SavePages();
    // Enter on the dialog's own controls: the settings saved, the dialog
    // hidden, the command ended (queued).
    void OnOK();
    // Where the fields' refusals go (null: a message box).
    void SetMessageSink(MessageSink* sink);

    CCom131PageDlg1* RopePage() const noexcept { return ropePage_; }
    CCom131PageDlg2* AccessoryPage() const noexcept { return accessoryPage_; }
    QTabWidget* Tabs() const noexcept { return tabs_; }
    QRadioButton* SingleRadio() const noexcept { return single_; }
    QRadioButton* MultipleRadio() const noexcept { return multiple_; }
    CT_Edit* IntervalEdit() const noexcept { return interval_; }
    QCheckBox* CenteringBox() const noexcept { return centering_; }
    bool MouseInside() const noexcept { return mouseInside_; }

signals:
    // The mouse came over the dialog (the command gave its image up).
    void mouseEntered();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void OnTabChanged(int index);
    void OnPlacementMode();
    // After the current handler: the command is told to end.
    void EndCommandLater();

    RocknetLibrary& library_;
    HostView& host_;
    std::unique_ptr<CStroke> element_;
    RocknetAccessoryCommand* command_ = nullptr;
    bool mouseInside_ = false;
    bool ending_ = false;
    bool detached_ = false;
    CCom131PageDlg1* ropePage_ = nullptr;
    CCom131PageDlg2* accessoryPage_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QRadioButton* single_ = nullptr;
    QRadioButton* multiple_ = nullptr;
    CT_Edit* interval_ = nullptr;
    QCheckBox* centering_ = nullptr;
    std::unique_ptr<MessageSink> box_;
};

} // namespace tarvek::cad::slope
