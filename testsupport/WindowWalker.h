#pragma once
// Works a program's windows as a curious user would: every menu item and
// every button of a window is pressed once, and every window that comes up on
// the way is measured, its own menu items and buttons pressed in turn (tab by
// tab), and closed again, down to a bounded depth of clicks. Message boxes
// are answered with their cancelling button (キャンセル, いいえ), Qt's file,
// print, colour, font and input dialogs are cancelled unseen, pop-up menus
// closed. Buttons that close their window (OK, キャンセル, 閉じる, …) are not
// pressed: the walker closes each window itself when it is done with it.
//
// Each window and each watched text (in a message box or a label) is noted
// with the path of clicks that led to it, so a test can name where a fault
// is. A kind of window is walked once: when it comes again it is only
// measured and closed, which keeps a walk of a large program short; one that
// a press took away (a button that hands on to the next window) is walked on
// from where it was left the next time one of its kind comes; when none
// comes by itself (a chooser that closes on whichever of its buttons is
// pressed), the press that opened it is made again, as long as each opening
// gets a button further. A button without a caption (a picture button) is
// named and pressed by its tooltip.
//
// The walker presses; the program under test must keep its side harmless
// (a scratch user-data folder, no desktop programs, no link to real peers).
// With TARVEK_WALK_LOG set in the environment it writes each press and each
// new window to the standard error as it goes (which press a walk hangs on).

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QAction;
class QMenu;
class QWidget;

namespace tarvek::test_support {

// A window that came up on the walk, as it first showed.
struct WalkedWindow {
    QString name; // class and object name
    QString title;
    QSize size;             // the content, without the frame the desktop adds
    QString path;           // the clicks that opened it
    bool maximized = false; // it fills its screen, whatever the screen's size
};

// A watched text seen in a message box or on a label.
struct WalkedText {
    QString text; // the whole box's or label's text
    QString path; // the clicks that led to it
};

class WindowWalker : public QObject {
public:
    struct Options {
        // How many clicks deep below the root window a window is still
        // walked; a window opened deeper is measured and closed.
        int maxDepth = 4;
        // Captions never pressed (mnemonics and a trailing "..." aside): the
        // program's end and the like. Matched by containment.
        QStringList skipped;
        // Texts whose appearance is noted (by containment).
        QStringList watched;
        // Runs after each press on the root window (the CAD program ends its
        // command there).
        std::function<void()> afterRootPress;
        // Runs once for each window that shows, as it first stands shown and
        // before anything in it is pressed (message boxes and Qt's own
        // dialogs aside): the manuals' pictures are taken there.
        std::function<void(QWidget&, const WalkedWindow&)> firstShown;
    };

    WindowWalker(QWidget& root, Options options);
    ~WindowWalker() override;
    WindowWalker(const WindowWalker&) = delete;
    WindowWalker& operator=(const WindowWalker&) = delete;

    // Presses every item of the root's menu-bar menu whose caption (mnemonics
    // aside) starts with `menu`, its sub-menus' items included.
    void PressMenu(const QString& menu);
    // The captions of the root's menu-bar menus, mnemonics aside.
    QStringList MenuCaptions() const;
    // The captions of the root's buttons, as the walk names them.
    QStringList ButtonCaptions() const;
    // Presses the root's button of that caption.
    void PressButton(const QString& caption);
    // Presses every button of the root window.
    void PressButtons();

    const std::vector<WalkedWindow>& Windows() const noexcept { return windows_; }
    const std::vector<WalkedText>& Watched() const noexcept { return watched_; }
    // How many presses the walk made.
    int Presses() const noexcept { return static_cast<int>(pressed_.size()); }
    // Every press, as the path of clicks up to it.
    const QStringList& Pressed() const noexcept { return pressed_; }

    // A caption without its mnemonic, its "(&X)" and a trailing "...".
    static QString Plain(QString caption);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Shown(QWidget* window);
    void Visit(QPointer<QWidget> window, int depth);
    // True when everything was pressed; false when a press took the window
    // away first.
    bool PressEverything(QWidget* window, int depth);
    bool PressMenuActions(QMenu* menu, const QString& trail, int depth, QWidget* window);
    bool PressButtonsOf(QWidget* window, int depth, const QString& only = {});
    // Presses one item (its key unique in the window's kind) unless it was
    // pressed in a window of that kind before; presses it again while a
    // window it opened was taken away by a press with more left to press.
    void Press(QWidget* window, const QString& key, const QString& caption, int depth,
               const std::function<void()>& press);
    void LookAtLabels(QWidget* window);
    void Note(const QString& text);
    bool Skipped(const QString& caption) const;
    void Settle();
    static void CloseWindow(QWidget* window);
    static void Answer(QWidget* box);

    QWidget* root_;
    Options options_;
    // The clicks that led to the press now running.
    QStringList path_;
    // The kinds of window (class and object name) walked to the end, and
    // the windows being walked now.
    QSet<QString> finishedKinds_;
    QList<QPointer<QWidget>> visiting_;
    // What was pressed in each kind of window: a window that a press took
    // away is walked on from there the next time one of its kind comes.
    QHash<QString, QSet<QString>> pressedIn_;
    // The kinds of window each press now running opened (by the number of
    // clicks up to it), and how often one press is made again at most.
    QHash<int, QSet<QString>> openedAt_;
    static constexpr int kMostOpenings = 32;
    QSet<QString> seenKinds_;
    std::vector<WalkedWindow> windows_;
    std::vector<WalkedText> watched_;
    QSet<QString> noted_;
    QStringList pressed_;
    bool logging_ = false;
};

} // namespace tarvek::test_support
