// The drawing program's hand-over object: what the anchor texts, the slope
// gradient and the result windows' frame members leave in it, and a case
// replaced with a fresh object so nothing of the earlier case travels.

#include "main/shell/engine/ProgramNelvoData.h"

#include "main/shell/engine/CaseRunState.h"

#include <gtest/gtest.h>

#include <memory>

namespace tarvek::shell::nelvo_test {
namespace {

TEST(ProgramNelvoData, KeepsWhatEachWriterHandsIn)
{
    auto data = std::make_shared<ProgramNelvoData>();
    NelvoData& anchor = *data;
    anchor.SetAnchorTexts({"鋼より線", "KTB5-2", "20", "135", "71", ""});
    anchor.SetSlopeGradient("1.50");
    reaction::NelvoFrameData& frame = *data;
    reaction::NelvoFrameMembers m;
    m.Width = "300";
    m.MainBarName = "D13";
    frame.SetFrameMembers(m);
    EXPECT_EQ(data->AnchorTexts()[1], "KTB5-2");
    EXPECT_EQ(data->SlopeGradient(), "1.50");
    EXPECT_EQ(frame.FrameMembers(), m);
    // The result windows find the frame half through the hand-over object
    // the libraries are given.
    std::shared_ptr<NelvoData> given = data;
    EXPECT_NE(dynamic_cast<reaction::NelvoFrameData*>(given.get()), nullptr);

    CaseRunState run;
    run.DesignNelvoData = given;
    ResetRunState(run, std::make_shared<ProgramNelvoData>());
    auto* fresh = dynamic_cast<ProgramNelvoData*>(run.DesignNelvoData.get());
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->SlopeGradient(), "");
    EXPECT_EQ(fresh->FrameMembers(), reaction::NelvoFrameMembers{});
}

} // namespace
} // namespace tarvek::shell::nelvo_test
