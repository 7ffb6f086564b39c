/*
 * Installs a window set on the commands' state and checks, by address, that the state then hands
 * out that same object, parent widget included.
 */
#include "cad/drawcommands/forms/DrawCommandDialogs.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace tarvek::cad::draw {
namespace {

TEST(DrawDialogWindowsTest, InstalledOnTheStateTheyTakeTheStandInsPlace)
{
    QWidget main;
    DrawCommandsState state;
    auto windows = std::make_shared<DrawCommandDialogWindows>(&main, QStringLiteral("DROVA5"));
    state.SetDialogs(windows);
    EXPECT_EQ(&state.Dialogs(), windows.get());
    EXPECT_EQ(windows->Parent(), &main);
}

} // namespace
} // namespace tarvek::cad::draw
