// The range command's move window, offscreen.

#include "cad/slopecommands/forms/cribframe/CribFrameWindows.h"
#include "cad/slopecommands/forms/cribframe/FrameMoveWindow.h"

#include "platform/cadcmd/HeadlessHost.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace tarvek::cad::slope {
namespace {

TEST(RangeFrameMoveWindow, OpensInMoveModeWithoutACloseBox)
{
    // The second pass matters: it opens a fresh window after the first one ended in rotate mode,
    // so a mode kept between windows would fail the first checks.
    for (int run = 0; run < 2; ++run) {
        FrameMoveWindow w;
        // Mode 1 is move and 0 is rotate; the checked button has to agree with the mode after each
        // click.
        EXPECT_EQ(w.GetMode(), 1);
        EXPECT_TRUE(w.MoveButton()->isChecked());
        EXPECT_FALSE(w.RotateButton()->isChecked());
        EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        EXPECT_TRUE(w.windowFlags().testFlag(Qt::Tool));
        w.RotateButton()->click();
        EXPECT_EQ(w.GetMode(), 0);
        EXPECT_TRUE(w.RotateButton()->isChecked());
        EXPECT_FALSE(w.MoveButton()->isChecked());
        w.RotateButton()->click();
        EXPECT_EQ(w.GetMode(), 0) << "pressing the pressed button keeps the mode";
        EXPECT_TRUE(w.RotateButton()->isChecked());
        w.MoveButton()->click();
        EXPECT_EQ(w.GetMode(), 1);
        // Left in rotate mode: the next window still opens in move mode.
        w.RotateButton()->click();
    }
}

TEST(RangeFrameMoveWindow, TheWindowsObjectOpensItShown)
{
    CribFrameDialogWindows windows;
    CommandRegistry registry;
    HeadlessHost host{registry};
    auto window = windows.CreateMoveWindow(host);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetMode(), 1);
    // The returned window is reached through its interface, so the cast is needed to check the
    // widget itself. `window` keeps the ownership.
    auto* dialog = dynamic_cast<FrameMoveWindow*>(window.get());
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->isModal());
    // QDialog hides itself on reject(), which is what Esc calls; this window has to stay visible.
    dialog->reject(); // Esc
    EXPECT_TRUE(dialog->isVisible()) << "only the command closes it";
}

} // namespace
} // namespace tarvek::cad::slope
