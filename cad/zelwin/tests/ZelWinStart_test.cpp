#include "cad/zelwin/Registrations.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvek::cad {
namespace {

TEST(ZelWinRegistrations, TheProgramHasTheClosedPolylineAndTheLoadedHooksRan)
{
    CommandRegistry registry;
    HostStrings strings;
    AppProfile profile;
    RegisterCommandLibraries(registry, strings, profile);
    const CommandEntry* polyline = registry.Find("CCom04");
    ASSERT_NE(polyline, nullptr);
    EXPECT_EQ(polyline->menuPath, "作図/線");
    EXPECT_EQ(registry.Create("CCom04")->GetComCaption(), "閉じ連続線");
}

TEST(ZelWinRegistrations, TheLinesMenuHoldsTheDrawingCommandsAndTheClosedPolylineInOrder)
{
    CommandRegistry registry;
    HostStrings strings;
    AppProfile profile;
    RegisterCommandLibraries(registry, strings, profile);
    std::vector<std::string> lines;
    for (const CommandEntry& entry : registry.Entries())
        if (entry.menuPath == "作図/線")
            lines.push_back(entry.caption);
    EXPECT_EQ(lines, (std::vector<std::string>{"直線", "連続線", "閉じ連続線", "四角形", "平行線（片側）",
                                               "平行線（両側）", "直交線"}));
    const CommandEntry* origin = registry.Find("CCom143");
    ASSERT_NE(origin, nullptr);
    EXPECT_EQ(origin->menuPath, "作図/地形");
    EXPECT_TRUE(origin->beforeStart) << "the host hands the sheet over before each start";
}

TEST(ZelWinRegistrations, TheAnchorPlanCommandStandsUnderTheSlopeMenu)
{
    CommandRegistry registry;
    HostStrings strings;
    AppProfile profile;
    RegisterCommandLibraries(registry, strings, profile);
    const CommandEntry* anchorPlan = registry.Find("CCom120");
    ASSERT_NE(anchorPlan, nullptr);
    EXPECT_EQ(anchorPlan->menuPath, "のり面・のり枠");
    EXPECT_EQ(anchorPlan->caption, "アンカー管理図");
    EXPECT_EQ(registry.Create("CCom120")->GetComCaption(), "アンカー管理図");
    EXPECT_FALSE(strings.Get(61449).empty()) << "the command's guide texts are in the host's table";
    EXPECT_FALSE(strings.Get(61455).empty());
    EXPECT_FALSE(strings.Get(61456).empty());
}

} // namespace
} // namespace tarvek::cad
