// The crib-frame commands' one library state: the range command's dialog
// settings beside the centre-line command's, one windows object for both
// commands, and the inner division line type tied to the slope-area
// settings by the registration.

#include "cad/slopecommands/engine/SlopeCommands.h"

#include "platform/cadcmd/HeadlessHost.h"

#include <gtest/gtest.h>

#include <memory>

namespace tarvek::cad::slope {
namespace {

// Each test builds its own SlopeLibraryState and reads it through CribFrame(), so nothing carries
// over between tests. The first reads plain defaults, the second swaps the windows object and
// drives it through a headless host, and the third registers the commands and then edits
// slope-area settings to see the change come through.
TEST(CribFrameLibraryState, TheRangeDialogStartsFromItsDefaultsBesideTheCentreLineOnes)
{
    SlopeLibraryState state;
    const RangeFrameDialogSettings& r = state.CribFrame().rangeSettings;
    EXPECT_EQ(r.s_strWidth, "300");
    EXPECT_EQ(r.s_dPitchV, 1500.0);
    EXPECT_EQ(r.s_dPitchH, 1500.0);
    EXPECT_EQ(r.s_dAncDia, 200.0);
    EXPECT_EQ(r.s_nSubAncCount, 2);
    EXPECT_EQ(r.s_nCenterLType, 6);
    EXPECT_EQ(r.s_nCenterLayer, 15);
    // The centre-line dialog's own, untouched by the range's.
    EXPECT_EQ(state.CribFrame().settings.cFrameWidth, "300");
    EXPECT_EQ(state.CribFrame().settings.nSkelLayer, 15);
}

TEST(CribFrameLibraryState, ANullInstallPutsTheStandInBackForBothCommands)
{
    SlopeLibraryState state;
    CommandRegistry registry;
    HeadlessHost host{registry};
    struct {
        const char* what;
        bool installFirst;
    } cases[] = {{"fresh", false}, {"after an install", true}};
    for (const auto& c : cases) {
        if (c.installFirst)
            state.SetCribFrameWindows(std::make_shared<StandInCribFrameWindows>());
        state.SetCribFrameWindows(nullptr);
        // The cast yields null for an empty pointer or another windows type, so the assertion
        // below guards the calls that follow. The raw pointer holds only while the state keeps
        // this object, hence it is taken afresh after each install.
        auto* standIn = dynamic_cast<StandInCribFrameWindows*>(state.CribFrame().windows.get());
        ASSERT_NE(standIn, nullptr) << c.what;
        EXPECT_FALSE(standIn->RunFrameDialog(state.CribFrame(), host)) << c.what;
        EXPECT_FALSE(standIn->RunRangeFrameDialog(state.CribFrame().rangeSettings, host)) << c.what;
        const auto window = standIn->CreateMoveWindow(host);
        ASSERT_NE(window, nullptr) << c.what;
        EXPECT_EQ(window->GetMode(), 1) << c.what << ": the move window opens in move mode";
        EXPECT_EQ(standIn->lastWindow, window.get()) << c.what;
    }
}

TEST(CribFrameLibraryState, TheInnerDivisionLineTypeIsTheSlopeAreasSecond)
{
    auto state = std::make_shared<SlopeLibraryState>();
    EXPECT_EQ(state->CribFrame().innerDivisionLType(), 2) << "before any registration";
    CommandRegistry registry;
    HostStrings strings;
    AppProfile profile;
    RegisterSlopeCommands(registry, strings, profile, state);
    // The first value equals the answer given before registration, so 7 and -1 are the ones that
    // show a live link; -1 must come through unchanged, not replaced by a default.
    for (const int lType : {2, 7, -1}) {
        state->SlopeArea().settings.lType[1] = lType;
        EXPECT_EQ(state->CribFrame().innerDivisionLType(), lType) << "read at each run";
    }
}

} // namespace
} // namespace tarvek::cad::slope
