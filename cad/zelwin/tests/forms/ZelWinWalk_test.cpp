// Every window the CAD program opens fits the smallest screen it is used on,
// and no command leads to a window that is not there yet: the program is put
// together as main() does it, on a scratch user-data folder with no peer to
// reach, and every item of a menu is pressed (each command started, its
// dialogs walked with the walker of testsupport, the command ended again).
// One walk per menu keeps each case short.

#include "cad/zelwin/tests/forms/ZelWinWalkProgram.h"

#include "common/forms/ScreenFit.h"

#include <QSize>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

namespace tarvek::cad {
namespace {

using test_support::WalkedText;
using test_support::WalkedWindow;
using test_support::WindowWalker;

std::string MenuName(const ::testing::TestParamInfo<ZelWinMenu>& info)
{
    return info.param.name;
}

class ZelWinWalk : public ::testing::TestWithParam<ZelWinMenu> {};

TEST_P(ZelWinWalk, EveryWindowOfTheMenuFitsTheSmallestScreenAndNoneIsMissing)
{
    ZelWinWalkProgram program;
    WindowWalker walker(program.window(), program.options());
    walker.PressMenu(QString::fromUtf8(GetParam().menu));

    EXPECT_GT(walker.Presses(), 0) << "nothing was pressed";
    // A title bar's height above a window's content.
    constexpr int kTitleBar = 30;
    const QSize room = forms::kSmallestScreen;
    for (const WalkedWindow& w : walker.Windows()) {
        if (w.maximized)
            continue;
        EXPECT_LE(w.size.width(), room.width())
            << w.name.toStdString() << " \"" << w.title.toStdString() << "\" after " << w.path.toStdString();
        EXPECT_LE(w.size.height() + kTitleBar, room.height())
            << w.name.toStdString() << " \"" << w.title.toStdString() << "\" after " << w.path.toStdString();
    }
    for (const WalkedText& seen : walker.Watched())
        ADD_FAILURE() << seen.text.toStdString() << "\n  after " << seen.path.toStdString();
}

INSTANTIATE_TEST_SUITE_P(ZelWin, ZelWinWalk, ::testing::ValuesIn(kZelWinMenus), MenuName);

// The cases above leave out no menu of the program.
TEST(ZelWinWalks, EveryMenuOfTheProgramIsWalked)
{
    ZelWinWalkProgram program;
    WindowWalker walker(program.window(), program.options());
    for (const QString& menu : walker.MenuCaptions())
        EXPECT_TRUE(std::any_of(std::begin(kZelWinMenus), std::end(kZelWinMenus),
                                [&](const ZelWinMenu& m) { return menu.startsWith(QString::fromUtf8(m.menu)); }))
            << "the menu " << menu.toStdString() << " is walked by no case";
}

} // namespace
} // namespace tarvek::cad
