// The contour settings window's rules without a widget: what opening shows,
// the locks of "標高をクリア", what each action stores at once, the close
// step's checks and the arrow of the sample.
#include "cad/drawcommands/engine/terrain/Com140.h"
#include "cad/drawcommands/engine/terrain/Com140Panel.h"

#include "cad/drawcommands/tests/FigureTestKit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tarvek::cad::draw {
namespace {

using namespace figure_test;

// A window that keeps the panel it was opened on.
class ContourPanelTestWindows final : public DrawCommandDialogs {
public:
    MessageSink& Messages() override { return sink; }
    // Returning true tells the command that the window is there. The panel is borrowed, not owned:
    // the pointer is good only until the matching close.
    bool OpenContourSettings(ContourSettingsPanel& p) override
    {
        panel = &p;
        ++opened;
        return true;
    }
    void CloseContourSettings() override
    {
        // Dropping the pointer keeps a test from reaching a panel whose window is closed; a later
        // Start sets it anew.
        panel = nullptr;
        ++closed;
    }
    RecordingMessageSink sink;
    ContourSettingsPanel* panel = nullptr;
    int opened = 0;
    int closed = 0;
};

// A bench whose state has the recording window.
struct ContourPanelBench {
    // The default member initialisers have already made the state and the windows when this body
    // runs. The host comes last because it is built on the registry that the line before it fills.
    ContourPanelBench()
    {
        state->SetDialogs(windows);
        RegisterDrawCommands(registry, strings, state);
        host = std::make_unique<HeadlessHost>(registry);
    }
    HostStrings strings;
    CommandRegistry registry;
    std::shared_ptr<DrawCommandsState> state = std::make_shared<DrawCommandsState>();
    std::shared_ptr<ContourPanelTestWindows> windows = std::make_shared<ContourPanelTestWindows>();
    // Declared last so that it is destroyed first, while the registry it was built on still
    // exists.
    std::unique_ptr<HeadlessHost> host;
};

TEST(ContourPanelTest, TheWindowOpensWithTheCommandAndClosesWithIt)
{
    ContourPanelBench b;
    ASSERT_TRUE(b.host->Driver().Start("CCom140"));
    EXPECT_EQ(b.windows->opened, 1);
    ASSERT_NE(b.windows->panel, nullptr);
    // Ending the command from outside, with neither Close nor Cancel called on the panel, has to
    // close the window as well.
    b.host->Driver().End();
    EXPECT_EQ(b.windows->closed, 1);
    EXPECT_EQ(b.windows->panel, nullptr);
}

TEST(ContourPanelTest, OpeningShowsWhatTheLastCloseStored)
{
    ContourPanelBench b;
    ASSERT_TRUE(b.host->Driver().Start("CCom140"));
    // A new drawing's values first.
    const ContourPanelValues fresh = b.windows->panel->Load();
    EXPECT_EQ(fresh.high, 100.0);
    EXPECT_EQ(fresh.low, 0.0);
    EXPECT_EQ(fresh.pitch, 1.0);
    EXPECT_EQ(fresh.numberSize, 1);
    // Starting from the loaded values keeps the fields not edited here valid, so the whole struct
    // can be compared after reopening.
    ContourPanelValues v = fresh;
    v.firstLine = 1;
    v.high = 250.0;
    v.low = 200.0;
    v.pitch = 0.5;
    v.mainLineType = 3;
    v.indexLineType = 4;
    v.numberSize = 3;
    // An empty string means the values were accepted; any other text is the message to show.
    EXPECT_EQ(b.windows->panel->Close(v), "");
    // The close ends the command.
    EXPECT_FALSE(b.host->Driver().IsRunning());
    EXPECT_EQ(b.host->EndRequests(), 1);
    ASSERT_TRUE(b.host->Driver().Start("CCom140"));
    // The panel is fetched from the windows again because the second Start opened the window anew.
    // The values come back through the drawing's settings, as the pitch below shows.
    EXPECT_EQ(b.windows->panel->Load(), v);
    EXPECT_EQ(b.host->Settings().contour.pitch, 0.5);
}

TEST(ContourPanelTest, CancelKeepsTheNumbersButNotTheActionsStoredMeanwhile)
{
    ContourPanelBench b;
    ASSERT_TRUE(b.host->Driver().Start("CCom140"));
    ContourSettingsPanel& panel = *b.windows->panel;
    // The edited numbers stay in this local copy. They would reach the panel only through Close,
    // which is not called, so 999 and 7 must not turn up in the settings.
    ContourPanelValues edited = panel.Load();
    edited.high = 999.0;
    edited.pitch = 7.0;
    EXPECT_EQ(panel.ToggleDirection(), 1);
    panel.SetClear(1);
    panel.SetNumberSize(4);
    // Three actions have run by now but only one repaint was asked for, so not every stored change
    // redraws the drawing.
    EXPECT_EQ(b.host->Repaints(), 1);
    panel.Cancel();
    EXPECT_FALSE(b.host->Driver().IsRunning());
    // Read from the host, since the command behind the panel has ended. The numbers are still the
    // old 100 and 1, while direction, clear and number size hold what the three actions stored.
    const CContourSettings& s = b.host->Settings().contour;
    EXPECT_EQ(s.high, 100.0);
    EXPECT_EQ(s.pitch, 1.0);
    EXPECT_EQ(s.direction, 1);
    EXPECT_EQ(s.clear, 1);
    EXPECT_EQ(s.numberSize, 4);
}

TEST(ContourPanelTest, TwoClicksOnTheSampleTurnTheArrowBack)
{
    ContourPanelBench b;
    ASSERT_TRUE(b.host->Driver().Start("CCom140"));
    ContourSettingsPanel& panel = *b.windows->panel;
    // The return value is the new direction, already stored when the call returns: 0 becomes 1,
    // then 1 becomes 0.
    EXPECT_EQ(panel.ToggleDirection(), 1);
    EXPECT_EQ(b.host->Settings().contour.direction, 1);
    EXPECT_EQ(panel.ToggleDirection(), 0);
    EXPECT_EQ(b.host->Settings().contour.direction, 0);
}

TEST(ContourPanelTest, ClearLocksTheFirstLineFlagAndTheThreeNumbers)
{
    // The members read as "may be edited": clear 1 gives false four times, which locks the fields,
    // and clear 0 frees them.
    EXPECT_EQ(ContourSettingsPanel::LocksFor(1), (ContourPanelLocks{false, false, false, false}));
    EXPECT_EQ(ContourSettingsPanel::LocksFor(0), (ContourPanelLocks{true, true, true, true}));
    ContourPanelBench b;
    ASSERT_TRUE(b.host->Driver().Start("CCom140"));
    // SetClear returns the locks for the flag just set, so a window can apply them without asking
    // again.
    EXPECT_EQ(b.windows->panel->SetClear(1), (ContourPanelLocks{false, false, false, false}));
    EXPECT_EQ(b.windows->panel->SetClear(0), (ContourPanelLocks{true, true, true, true}));
}

TEST(ContourPanelTest, TheCloseChecksGiveOneMessageAndStoreNothing)
{
    // Stands for a field whose content is not a number. Every ordered comparison with NaN is
    // false, so a check such as low above high would let it through; it needs a check of its own.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Row {
        const char* name;
        double high, low, pitch;
        int clear;
        const char* message;
    };
    // Low may equal high, but the pitch must be above 0. With two faults, as in the row with no
    // low number and pitch 0, only the message for low comes back. The last row has faults in high
    // and pitch, yet clear 1 skips the checks and the close succeeds.
    const Row rows[] = {
        {"fine", 110, 100, 1, 0, ""},
        {"low equal to high", 100, 100, 1, 0, ""},
        {"pitch 0", 110, 100, 0, 0, "標高ピッチは0より大きい値を入力してください"},
        {"pitch negative", 110, 100, -1, 0, "標高ピッチは0より大きい値を入力してください"},
        {"low above high", 100, 110, 1, 0, "低の標高は高の標高以下にしてください"},
        {"high no number", nan, 100, 1, 0, "高の標高を数値で入力してください"},
        {"low no number and pitch 0: the first fault only", 110, nan, 0, 0, "低の標高を数値で入力してください"},
        {"locked by clear: not checked", nan, 110, 0, 1, ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        ContourPanelBench b;
        ASSERT_TRUE(b.host->Driver().Start("CCom140"));
        ContourPanelValues v = b.windows->panel->Load();
        v.high = r.high;
        v.low = r.low;
        v.pitch = r.pitch;
        v.clear = r.clear;
        // A copy, not a reference: a reference would follow any change Close makes and the
        // comparison below could not fail.
        const CContourSettings before = b.host->Settings().contour;
        EXPECT_EQ(b.windows->panel->Close(v), r.message);
        if (std::string(r.message).empty()) {
            EXPECT_FALSE(b.host->Driver().IsRunning());
        } else {
            // A refused close leaves the command running, so the user can correct the values in
            // the open window.
            EXPECT_TRUE(b.host->Driver().IsRunning());
            EXPECT_EQ(b.host->Settings().contour, before);
        }
    }
}

TEST(ContourPanelTest, ALockedNumberThatIsNoNumberKeepsTheStoredOne)
{
    ContourPanelBench b;
    ASSERT_TRUE(b.host->Driver().Start("CCom140"));
    ContourPanelValues v = b.windows->panel->Load();
    v.clear = 1;
    // Clear 1 lets this pass the checks, so storing has to skip it. Otherwise the NaN would sit in
    // the drawing's settings and show up once clear is taken off.
    v.high = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(b.windows->panel->Close(v), "");
    EXPECT_EQ(b.host->Settings().contour.high, 100.0);
    EXPECT_EQ(b.host->Settings().contour.clear, 1);
}

TEST(ContourPanelTest, TheLineTypeListsNameTheDrawingsTypes)
{
    ContourPanelBench b;
    ASSERT_TRUE(b.host->Driver().Start("CCom140"));
    const std::vector<std::string> names = b.windows->panel->LineTypeNames();
    // Only the length is compared: one name for each line type of the drawing.
    EXPECT_EQ(static_cast<int>(names.size()), b.host->GetLineTypes()->GetSize());
}

TEST(ContourPanelTest, TheArrowPointsUpOrDown)
{
    // Sample centre 50, top 10, bottom 40.
    const auto up = ContourArrowPoints(0, 50, 10, 40);
    // The tip is at (50, 10). The head spreads 20 to each side at y 30, and the shaft, 10 to each
    // side, runs on to the bottom at 40. The eighth point repeats the first to close the outline.
    const DevicePoint expectedUp[8] = {{50, 10}, {70, 30}, {60, 30}, {60, 40}, {40, 40}, {40, 30}, {30, 30}, {50, 10}};
    const auto down = ContourArrowPoints(1, 50, 10, 40);
    // The same shape mirrored between top and bottom, so each y becomes 10 + 40 - y: the tip moves
    // from 10 to 40, the head's base from 30 to 20. The x values and the order of points stay.
    const DevicePoint expectedDown[8] = {{50, 40}, {70, 20}, {60, 20}, {60, 10},
                                         {40, 10}, {40, 20}, {30, 20}, {50, 40}};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(up[static_cast<std::size_t>(i)], expectedUp[i]) << i;
        EXPECT_EQ(down[static_cast<std::size_t>(i)], expectedDown[i]) << i;
    }
}

// A window that does not open must not fail Start or end the command, so the command cannot rely
// on a panel being shown.
TEST(ContourPanelTest, WithoutTheWindowTheCommandStillRunsOnTheStoredSettings)
{
    // The stand-in says the window is not there and the command goes on.
    Bench bench;
    ASSERT_TRUE(bench.Driver().Start("CCom140"));
    EXPECT_TRUE(bench.Driver().IsRunning());
}

} // namespace
} // namespace tarvek::cad::draw
