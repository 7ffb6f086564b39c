// The contour settings window offscreen: it opens with the command showing
// the stored settings, locks its inputs by "標高をクリア", stores the
// sample's clicks at once, refuses a bad close with one message and ends
// the command on "閉じる".
#include "cad/drawcommands/engine/terrain/Com140.h"
#include "cad/drawcommands/forms/DrawCommandDialogs.h"
#include "cad/drawcommands/forms/terrain/Com140Dlg.h"

#include "platform/cadcmd/HeadlessHost.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace tarvek::cad::draw {
namespace {

// The window on a recording sink, so that a refused close is read back.
class Com140DlgTestWindows final : public DrawCommandDialogs {
public:
    // The same sink is handed to the window below, so messages from either way end up in one list.
    MessageSink& Messages() override { return sink; }
    // show() does not block, unlike a modal run, so Start returns with the window open and the
    // test can drive both. The panel is the command's side of the window, passed on by reference.
    bool OpenContourSettings(ContourSettingsPanel& panel) override
    {
        window = std::make_unique<CCom140Dlg>(nullptr, panel, sink);
        window->show();
        return true;
    }
    // Detaches the window but does not destroy it. The call arrives while the window's own close
    // button is still handling its click, and the test goes on using references into the window
    // afterwards.
    void CloseContourSettings() override
    {
        if (window)
            window->Detach();
        closed = true;
    }
    RecordingMessageSink sink;
    std::unique_ptr<CCom140Dlg> window;
    bool closed = false;
};

// Returns null for a missing caption or for a buddy of another type, so a changed widget class is
// caught by the callers' asserts.
template <class Field> Field* com140DlgField(QWidget& window, const QString& caption)
{
    for (QLabel* label : window.findChildren<QLabel*>())
        if (label->text() == caption)
            return qobject_cast<Field*>(label->buddy());
    return nullptr;
}

// A check box carries its own text and has no caption label, so it is matched by that text and not
// through a buddy.
QCheckBox* com140DlgCheck(QWidget& window, const QString& text)
{
    for (QCheckBox* box : window.findChildren<QCheckBox*>())
        if (box->text() == text)
            return box;
    return nullptr;
}

QPushButton* com140DlgButton(QWidget& window, const QString& text)
{
    for (QPushButton* button : window.findChildren<QPushButton*>())
        if (button->text() == text)
            return button;
    return nullptr;
}

TEST(Com140DlgTest, TheWindowShowsLocksStoresAndChecks)
{
    HostStrings strings;
    CommandRegistry registry;
    auto state = std::make_shared<DrawCommandsState>();
    auto windows = std::make_shared<Com140DlgTestWindows>();
    // The dialogs must be in the state before Start, because the command opens its window through
    // them while it starts.
    state->SetDialogs(windows);
    RegisterDrawCommands(registry, strings, state);
    HeadlessHost host(registry);
    // Stored before Start, since the window fills its inputs from these settings when it opens.
    // The untouched low and pitch show the defaults 0 and 1 below.
    host.Settings().contour.high = 120.0;
    host.Settings().contour.indexLineType = 2;
    ASSERT_TRUE(host.Driver().Start("CCom140"));
    ASSERT_TRUE(windows->window);
    // The reference stays good past the close, as the test's windows object keeps the window until
    // it is replaced or destroyed.
    CCom140Dlg& w = *windows->window;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("等高線の設定"));

    auto* high = com140DlgField<QLineEdit>(w, QStringLiteral("高"));
    auto* low = com140DlgField<QLineEdit>(w, QStringLiteral("低"));
    auto* pitch = com140DlgField<QLineEdit>(w, QStringLiteral("標高ピッチ"));
    auto* sample = com140DlgField<ContourArrowSample>(w, QStringLiteral("指定方向"));
    auto* size = com140DlgField<QComboBox>(w, QStringLiteral("数値サイズ"));
    auto* index = com140DlgField<QComboBox>(w, QStringLiteral("計線"));
    // One assert for the six lookups, because each pointer is dereferenced further down.
    ASSERT_TRUE(high && low && pitch && sample && size && index);
    EXPECT_EQ(high->text(), QStringLiteral("120"));
    EXPECT_EQ(low->text(), QStringLiteral("0"));
    EXPECT_EQ(pitch->text(), QStringLiteral("1"));
    EXPECT_EQ(size->count(), 5);
    EXPECT_EQ(size->currentText(), QStringLiteral("極小"));
    // Row 0 is "既定": line type 2 is row 3.
    EXPECT_EQ(index->currentIndex(), 3);

    // The sample's click is stored at once.
    QTest::mouseClick(sample, Qt::LeftButton, {}, sample->rect().center());
    // Checked in the settings and in the widget: the click has to reach both without waiting for
    // the close.
    EXPECT_EQ(host.Settings().contour.direction, 1);
    EXPECT_EQ(sample->Direction(), 1);

    QCheckBox* clear = com140DlgCheck(w, QStringLiteral("標高をクリア"));
    QCheckBox* first = com140DlgCheck(w, QStringLiteral("1本目の標高を取得"));
    ASSERT_TRUE(clear && first);
    // The first click turns the box on, stores 1 at once and locks the four elevation inputs. The
    // second click has to unlock them again, as the next step edits the pitch.
    clear->click();
    EXPECT_EQ(host.Settings().contour.clear, 1);
    EXPECT_FALSE(high->isEnabled());
    EXPECT_FALSE(low->isEnabled());
    EXPECT_FALSE(pitch->isEnabled());
    EXPECT_FALSE(first->isEnabled());
    clear->click();
    EXPECT_TRUE(pitch->isEnabled());

    // A pitch of 0: one message, nothing stored, the command runs on.
    pitch->setText(QStringLiteral("0"));
    QPushButton* close = com140DlgButton(w, QStringLiteral("閉じる"));
    ASSERT_NE(close, nullptr);
    close->click();
    ASSERT_EQ(windows->sink.messages.size(), 1u);
    EXPECT_EQ(windows->sink.messages[0].text, "標高ピッチは0より大きい値を入力してください");
    EXPECT_TRUE(host.Driver().IsRunning());
    // Still the opening pitch of 1, so the refused 0 did not reach the settings.
    EXPECT_EQ(host.Settings().contour.pitch, 1.0);

    pitch->setText(QStringLiteral("0.5"));
    close->click();
    // The sink is never emptied, so a count still at 1 means that the accepted close added no
    // message.
    EXPECT_EQ(windows->sink.messages.size(), 1u);
    EXPECT_FALSE(host.Driver().IsRunning());
    EXPECT_TRUE(windows->closed);
    EXPECT_EQ(host.Settings().contour.pitch, 0.5);
    // The elevation set before Start comes through both the refused and the accepted close.
    EXPECT_EQ(host.Settings().contour.high, 120.0);
}

// A stored elevation that 15 digits do not carry shows in full and a close
// without edits keeps it as it was.
TEST(Com140DlgTest, AnUntouchedCloseKeepsTheStoredElevationExactly)
{
    HostStrings strings;
    CommandRegistry registry;
    auto state = std::make_shared<DrawCommandsState>();
    auto windows = std::make_shared<Com140DlgTestWindows>();
    state->SetDialogs(windows);
    RegisterDrawCommands(registry, strings, state);
    HeadlessHost host(registry);
    // The double next above 0.3. At 15 digits it would print as 0.3, which reads back as another
    // double; it takes 17 digits to come back the same.
    host.Settings().contour.high = 0.30000000000000004;
    ASSERT_TRUE(host.Driver().Start("CCom140"));
    ASSERT_TRUE(windows->window);
    CCom140Dlg& w = *windows->window;
    auto* high = com140DlgField<QLineEdit>(w, QStringLiteral("高"));
    ASSERT_NE(high, nullptr);
    EXPECT_EQ(high->text(), QStringLiteral("0.30000000000000004"));
    QPushButton* close = com140DlgButton(w, QStringLiteral("閉じる"));
    ASSERT_NE(close, nullptr);
    close->click();
    EXPECT_TRUE(windows->sink.messages.empty());
    EXPECT_FALSE(host.Driver().IsRunning());
    // An exact comparison on purpose: a tolerance would let the rounding to 0.3 pass.
    EXPECT_EQ(host.Settings().contour.high, 0.30000000000000004);
}

TEST(Com140DlgTest, TheProgramsWindowsOpenItAndTheCancelEndsTheCommand)
{
    // Declared first and so destroyed last: the windows object is given its address and must not
    // outlive it.
    QWidget main;
    HostStrings strings;
    CommandRegistry registry;
    auto state = std::make_shared<DrawCommandsState>();
    auto windows = std::make_shared<DrawCommandDialogWindows>(&main, QStringLiteral("DROVA5"));
    state->SetDialogs(windows);
    RegisterDrawCommands(registry, strings, state);
    HeadlessHost host(registry);
    ASSERT_TRUE(host.Driver().Start("CCom140"));
    ASSERT_NE(windows->ContourSettingsWindow(), nullptr);
    EXPECT_TRUE(windows->ContourSettingsWindow()->isVisible());
    // Rejecting is what the Escape key does in a Qt dialog. It has to end the command as well, or
    // the command would run on without its window.
    windows->ContourSettingsWindow()->reject();
    EXPECT_FALSE(host.Driver().IsRunning());
    // The accessor goes back to null once the window is closed, so it is asked anew each time and
    // no pointer is kept across the close.
    EXPECT_EQ(windows->ContourSettingsWindow(), nullptr);
}

// The window opens at the main window's right edge, off the middle where
// the drawing is; the next opening finds it where the user left it.
TEST(Com140DlgTest, TheWindowOpensBesideTheDrawingAndComesBackWhereItWasLeft)
{
    QWidget main;
    // The main window fills the usable screen, so its right edge is known and the settings window
    // has room inside it.
    main.setGeometry(QApplication::primaryScreen()->availableGeometry());
    main.show();
    HostStrings strings;
    CommandRegistry registry;
    auto state = std::make_shared<DrawCommandsState>();
    auto windows = std::make_shared<DrawCommandDialogWindows>(&main, QStringLiteral("DROVA5"));
    state->SetDialogs(windows);
    RegisterDrawCommands(registry, strings, state);
    HeadlessHost host(registry);
    ASSERT_TRUE(host.Driver().Start("CCom140"));
    ASSERT_NE(windows->ContourSettingsWindow(), nullptr);
    // A copy of the rectangle, frame included, to be compared with the main window's frame in the
    // same screen coordinates.
    const QRect opened = windows->ContourSettingsWindow()->frameGeometry();
    // Against the main window's right edge, not centred over it.
    EXPECT_GE(opened.right(), main.frameGeometry().right() - 16) << opened.x() << "," << opened.y();
    // Together with the check above this allows a gap of 0 to 16 pixels: with the main window's
    // right edge at 1919, the settings window's may lie from 1903 to 1919.
    EXPECT_LE(opened.right(), main.frameGeometry().right());
    windows->ContourSettingsWindow()->move(130, 140);
    // Here the command is ended from the driver, not from the window, and the moved position must
    // survive that way too.
    host.Driver().End();
    ASSERT_TRUE(host.Driver().Start("CCom140"));
    ASSERT_NE(windows->ContourSettingsWindow(), nullptr);
    // move() and pos() both count from the frame's corner, so the two points compare directly.
    EXPECT_EQ(windows->ContourSettingsWindow()->pos(), QPoint(130, 140));
    host.Driver().End();
}

} // namespace
} // namespace tarvek::cad::draw
