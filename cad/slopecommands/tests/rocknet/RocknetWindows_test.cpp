// The rockfall net's windows before the forms install theirs: every window
// says it is not there yet and answers as cancelled; the library answers
// its own windows once set.
#include "cad/slopecommands/engine/SlopeCommands.h"
#include "cad/slopecommands/engine/rocknet/CCom130Setting.h"
#include "cad/slopecommands/engine/rocknet/RocknetWindows.h"

#include "common/NotAvailable.h"
#include "platform/cadcmd/HeadlessHost.h"

#include <gtest/gtest.h>

namespace tarvek::cad::slope {
namespace {

class RocknetWindowsTestAccessory : public RocknetAccessoryCommand {
public:
    void EraseTmp() override {}
    void DialogClosed() override {}
};

TEST(RocknetWindowsTest, TheStandInSaysSoAndCancels)
{
    CommandRegistry registry;
    HeadlessHost host(registry);
    SlopeLibraryState state;
    RocknetLibrary& library = state.Rocknet();
    RocknetWindows& windows = RocknetWindowsOf(library);
    EXPECT_NE(dynamic_cast<StandInRocknetWindows*>(&windows), nullptr);
    RocknetMainDialogChoice choice{0, 0};
    RocknetWindowsTestAccessory command;
    CMyObList none;
    EXPECT_FALSE(windows.RunMainDialog(library.Setting(), state.NetQuantity(), choice, host));
    EXPECT_EQ(choice.addDrawing, 0);
    EXPECT_FALSE(windows.RunAccessorySettingsDialog(library.Setting(), host));
    EXPECT_FALSE(windows.RunQuantitySettingsDialog(state.NetQuantity(), host));
    EXPECT_EQ(windows.CreateAccessoryWindow(library, command, host), nullptr);
    EXPECT_EQ(windows.RunTotalsDialog(state.NetQuantity(), none, host), RocknetTotalsClose::Closed);
    ASSERT_EQ(host.GuideTexts().size(), 5u);
    for (const std::string& text : host.GuideTexts())
        EXPECT_EQ(text, kWindowNotAvailableText);

    // A stand-in told to confirm hands its boxes over.
    StandInRocknetWindows confirming;
    confirming.confirmMain = true;
    confirming.choice = {1, 0};
    EXPECT_TRUE(confirming.RunMainDialog(library.Setting(), state.NetQuantity(), choice, host));
    EXPECT_EQ(choice.addDrawing, 1);
    EXPECT_EQ(choice.addTable, 0);

    auto own = std::make_shared<StandInRocknetWindows>();
    state.SetRocknetWindows(own);
    EXPECT_EQ(&RocknetWindowsOf(library), own.get());
    state.SetRocknetWindows(nullptr);
    EXPECT_NE(&RocknetWindowsOf(library), own.get());
}

} // namespace
} // namespace tarvek::cad::slope
