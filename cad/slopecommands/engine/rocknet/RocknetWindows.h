#pragma once
// The windows of the rockfall-net commands: the drawing command's main
// dialog and its two settings dialogs, the accessory command's modeless
// dialog and the totals command's dialog. The engine decides when they open
// and what their answers do; the forms side implements them (one class,
// RocknetDialogWindows) and tests fake them. Until the forms install theirs,
// the library answers with the stand-in below.

#include "common/MessageSink.h"

#include <memory>
#include <string>

namespace tarvek::cad {
class CMyObList;
class CStroke;
class HostView;
} // namespace tarvek::cad

namespace tarvek::cad::slope {

class CCom130Setting;
struct NetQuantityLibrary;
struct RocknetLibrary;

// The main dialog's two output boxes ("展開図を図面へ追加", "数量表を図面へ
// 追加"); both on at every opening.
struct RocknetMainDialogChoice {
    int addDrawing = 1;
    int addTable = 1;
};

// How the totals dialog closed.
enum class RocknetTotalsClose {
    Closed,       // 閉じる (or the close box): nothing to place
    AddToDrawing, // "図面に追加": the table of the shared list is to be placed
    SelectAgain,  // "図形を選択して集計": the user selects again
};

// What the modeless accessory dialog calls on its command. The dialog ends
// the command from its own handlers: the command does so after the handler
// has returned, and the dialog is deleted later (never inside its own
// handler).
class RocknetAccessoryCommand {
public:
    virtual ~RocknetAccessoryCommand() = default;
    // The mouse is over the dialog: the image leaves the drawing.
    virtual void EraseTmp() = 0;
    // OK or the close box: the settings are saved; the command is to end.
    virtual void DialogClosed() = 0;
};

// The modeless accessory dialog, shown beside the drawing while its command
// runs. It owns the element it builds from its pages.
class RocknetAccessoryWindow {
public:
    virtual ~RocknetAccessoryWindow() = default;
    // The element to place (a rope line or a part block), or null.
    virtual const CStroke* GetElement() const = 0;
    // Builds the element again from the pages' choices; the new one or null.
    virtual const CStroke* RebuildElement() = 0;
    // "複数追加" on; "配置間隔" in metres; "中央寄せ" on (each read from the
    // controls first).
    virtual int IsMultiple() = 0;
    virtual double GetInterval() = 0;
    virtual int IsCentering() = 0;
    // Saves the pages' settings and hides the window; it is destroyed when
    // its owner frees it.
    virtual void Close() = 0;
};

class RocknetWindows {
public:
    virtual ~RocknetWindows() = default;
    // "防護網展開図" modally on the settings (the tables re-read from the
    // profile strings at its opening; its "数量設定" sets the six quantity
    // settings of `quantities`); true on "図面に追加", the settings then
    // holding the dialog's values and `choice` its two boxes. Values applied
    // before "閉じる" stay in the settings.
    virtual bool RunMainDialog(CCom130Setting& setting, NetQuantityLibrary& quantities, RocknetMainDialogChoice& choice,
                               HostView& host) = 0;
    // The accessory settings ("付属品の設定") on the settings' pattern; true
    // on OK, the tables and the profile strings then written.
    virtual bool RunAccessorySettingsDialog(CCom130Setting& setting, HostView& host) = 0;
    // The quantity settings ("数量設定"); true on OK, the settings then
    // stored for the library.
    virtual bool RunQuantitySettingsDialog(NetQuantityLibrary& quantities, HostView& host) = 0;
    // The accessory command's modeless dialog, shown with the drawing window
    // as its parent and `command` to call back; null when it cannot open.
    virtual std::unique_ptr<RocknetAccessoryWindow>
    CreateAccessoryWindow(RocknetLibrary& library, RocknetAccessoryCommand& command, HostView& host) = 0;
    // "防護網数量集計" modally on the shared quantity list (and its kept selection), with
    // the entities the user selected (not owned; may be empty).
    virtual RocknetTotalsClose RunTotalsDialog(NetQuantityLibrary& quantities, const CMyObList& selection,
                                               HostView& host) = 0;
};

// Until the forms install the dialogs: each says kWindowNotAvailableText on
// the guide line and answers as cancelled (the main dialog answers
// `confirmMain` with `choice` when a test sets it), no accessory window.
class StandInRocknetWindows : public RocknetWindows {
public:
    bool RunMainDialog(CCom130Setting& setting, NetQuantityLibrary& quantities, RocknetMainDialogChoice& choice,
                       HostView& host) override;
    bool RunAccessorySettingsDialog(CCom130Setting& setting, HostView& host) override;
    bool RunQuantitySettingsDialog(NetQuantityLibrary& quantities, HostView& host) override;
    std::unique_ptr<RocknetAccessoryWindow>
    CreateAccessoryWindow(RocknetLibrary& library, RocknetAccessoryCommand& command, HostView& host) override;
    RocknetTotalsClose RunTotalsDialog(NetQuantityLibrary& quantities, const CMyObList& selection,
                                       HostView& host) override;

    bool confirmMain = false;
    RocknetMainDialogChoice choice;
};

// The windows the rockfall-net commands open: the library's, or one shared
// stand-in while none is installed.
RocknetWindows& RocknetWindowsOf(RocknetLibrary& library);

// Shows one message of the rockfall-net commands: a box through the
// library's sink when the forms have put one there, else the guide line.
void SayRocknet(const RocknetLibrary& library, const std::string& text, HostView& host);

} // namespace tarvek::cad::slope
