#pragma once
// "防護網付属品 設定": the shared tables of one net pattern on two tabs, the
// rope page "ロープ" (CCom130PageDlg1) and the accessory page "付属品"
// (CCom131PageDlg2 in its settings mode), with the pattern's name beside
// "防護網形式". Both pages edit the dialog's working copy of the tables:
// "初期設定に戻す" and the rope page's "すべての防護網形式に線種を適用" change
// only the copy, OK saves both pages into it, makes it the library's,
// rebuilds the profile strings and saves the profile file at once; cancel
// throws the copy away. The last tab shown opens the next time.

#include "cad/slopecommands/engine/rocknet/SettingsDialogRules.h"

#include "common/MessageSink.h"

#include <QDialog>

#include <memory>

class QFrame;
class QLabel;
class QPushButton;
class QTabBar;

namespace tarvek::cad {
class CLTypeArray;
}

namespace tarvek::cad::slope {

class CCom130PageDlg1;
class CCom130Setting;
class CCom131PageDlg2;

class CCom130Dlg1 : public QDialog {
    Q_OBJECT
public:
    // The pages on the settings' pattern; `lineTypes` the host's line types
    // (null: the line-type lists stay empty). Everything must outlive the
    // dialog.
    CCom130Dlg1(CCom130Setting& setting, const CLTypeArray* lineTypes, QWidget* parent = nullptr);
    ~CCom130Dlg1() override;

    // Where questions and the save's failure go; null: boxes over the dialog.
    void SetMessageSink(MessageSink* sink) noexcept { sink_ = sink; }

    // Shows tab 0 (ロープ) or 1 (付属品) and remembers it.
    void ShowPage(int tab);
    // "初期設定に戻す": asks, then the copy back to the defaults and both
    // pages loaded again.
    void OnReset();
    void accept() override;

    RocknetSettingsDialogSession& Session() noexcept { return session_; }
    QTabBar* Tabs() const { return tabs_; }
    CCom130PageDlg1* RopePage() const { return ropePage_; }
    CCom131PageDlg2* AccessoryPage() const { return accessoryPage_; }
    QLabel* PatternLabel() const { return patternName_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }
    QPushButton* ResetButton() const { return reset_; }

private:
    MessageSink& Sink();

    RocknetSettingsDialogSession session_;
    MessageSink* sink_ = nullptr;
    std::unique_ptr<MessageSink> box_;
    QTabBar* tabs_ = nullptr;
    QFrame* frame_ = nullptr;
    CCom130PageDlg1* ropePage_ = nullptr;
    CCom131PageDlg2* accessoryPage_ = nullptr;
    QLabel* patternName_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* reset_ = nullptr;
};

} // namespace tarvek::cad::slope
