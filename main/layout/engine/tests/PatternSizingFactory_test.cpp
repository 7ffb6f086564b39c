// The sizing of a search result on the reaction-body library itself, started
// as the program starts it on a copy of the factory data, with the factory
// standard frames and a site-cast crib frame checked by allowable stress (the
// worked body of the library's own tests); whether its one section carries
// the force is the library's check, not worked here.
//
// The pattern by hand: two ranges of 3 and 2 rows, vertical and horizontal
// spacing 2.0 m, overhangs 0.5 x spacing = 1.0 m with 5 m of room at each end,
// usable lengths 12 m and 9 m, Td = 100 kN per anchor.
// - Length1 = Length2 = 1.0 m; spans 2 and 1; 4 horizontal spans.
// - The factory site-cast frame has one selected section, 300 x 300: every row
//   gets it (FrameRowSizes 1..5), and the summary section is 300 x 300.
// - Remainder x 10: range 0 (12 - (1 + 1 + 2 x 2)) x 10 = 60, range 1
//   (9 - (1 + 1 + 1 x 2)) x 10 = 50.

#include "main/layout/engine/PatternSizing.h"

#include "common/MessageSink.h"
#include "main/data/DesignCase.h"
#include "reaction/engine/CDataGenbaFrameList.h"
#include "reaction/engine/HanRecords.h"
#include "reaction/engine/clsHanryoku.h"
#include "reaction/tests/AllowableStressBodies.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace tarvek::layout {
namespace {

// The library started on a scratch copy of the factory data, in SI units,
// with the case's body record the worked allowable-stress body of the
// library's own tests as a site-cast crib frame.
class PatternSizingFactory : public testing::Test {
protected:
    PatternSizingFactory()
    {
        namespace fs = std::filesystem;
        const fs::path data = scratch / "HanData";
        fs::copy(fs::path(TARVEK_FACTORY_DATA_DIR) / "HanData", data, fs::copy_options::recursive);
        hanryoku.DataPath(data);
        hanryoku.DataInit(dc.HanDesign, dc.HanDesign2);
        hanryoku.SIunit(true);
        dc.HanDesign = reaction::testbodies::crossBlock(true);
        dc.HanDesign.Type_Han = 0;
        dc.HanDesign.IsSiji = 0;
        dc.HanDesign.WakuCalcType = 1;
        hanryoku.HanData(dc.HanDesign);
        frames = hanryoku.GetGenbaFrameListClone();
    }

    test_support::ScratchDir scratch;
    RecordingMessageSink sink;
    reaction::clsHanryoku hanryoku{sink};
    casedata::DesignCase dc;
    std::shared_ptr<reaction::CDataGenbaFrameList> frames;
};

TEST_F(PatternSizingFactory, ACribFrameOfTwoRangesOnTheLibraryItself)
{
    ASSERT_EQ(hanryoku.HanType(), 1);

    ClsHanryokuSizingLibrary library(hanryoku);
    SizingCase sc{dc.HanDesign, dc.HanDesign2, *frames, *dc.DesignSeinouKeisuu, dc.Layout};
    PatternRows rows;
    rows.RangeRowCounts[0] = 3;
    rows.RangeRowCounts[1] = 2;
    rows.RangeRowOffsets[0] = {5.0, 5.0, 12.0};
    rows.RangeRowOffsets[1] = {5.0, 5.0, 9.0};
    std::vector<anchor::typ_Anc> joy(2);
    joy[1].intTdPltLeg = 250;
    PatternSizingInput input{rows, 2.0, 2.0, 0, joy};
    PatternSizingState state;
    SizingContext cx{library, sc, input, state};
    anchor::TypKekka result;
    result.AncRyoku = 100.0f;
    result.sakukoukei = 135.0;

    EXPECT_EQ(CalcReactionBodyByType(cx, result), sizing_outcome::Sized);

    EXPECT_TRUE(sink.messages.empty());
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const typRangeBody& b = state.RangeBodies[static_cast<std::size_t>(i)];
        EXPECT_EQ(b.RangeCount, 2);
        EXPECT_EQ(b.HorzSpanCount, 4);
        EXPECT_DOUBLE_EQ(b.Length1, 1.0);
        EXPECT_DOUBLE_EQ(b.Length2, 1.0);
        EXPECT_EQ(b.BodyWidth, 300.0f);
        EXPECT_EQ(b.BodyHeight, 300.0f);
        EXPECT_FALSE(b.Bars.empty());
        EXPECT_TRUE(b.DanmenCommon);
    }
    EXPECT_EQ(state.RangeBodies[0].VertSpanCount, 2);
    EXPECT_EQ(state.RangeBodies[1].VertSpanCount, 1);
    EXPECT_FLOAT_EQ(static_cast<float>(state.RangeBodies[0].RemainderX10), 60.0f);
    EXPECT_FLOAT_EQ(static_cast<float>(state.RangeBodies[1].RemainderX10), 50.0f);
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(state.FrameRowSizes[static_cast<std::size_t>(k)], (FrameRowSize{300, 300})) << k;
    EXPECT_EQ(state.FrameRowSizes[6], (FrameRowSize{0, 0}));
    // the library's copy came back into the case's record
    EXPECT_FLOAT_EQ(dc.HanDesign.Shiatsu[2], 250.0f);
    EXPECT_EQ(dc.HanDesign.Type_Menseki, 0);
}

// Whether a result's sizing depends on what the previous result's sizing wrote
// back into the case's body record: the library rebuilds its working record
// from the one it is handed, so sizing B after A must equal sizing B on a
// fresh copy of the case (the section objects aside, which are new per call).
TEST_F(PatternSizingFactory, AResultDoesNotDependOnThePreviousResultsRecord)
{
    const reaction::typHanInf start = dc.HanDesign;

    ClsHanryokuSizingLibrary library(hanryoku);
    PatternRows rows;
    rows.RangeRowCounts[0] = 3;
    rows.RangeRowOffsets[0] = {5.0, 5.0, 12.0};
    std::vector<anchor::typ_Anc> joy(2);
    joy[1].intTdPltLeg = 250;
    const auto size = [&](float force, PatternSizingState& state, double spacing) {
        SizingCase sc{dc.HanDesign, dc.HanDesign2, *frames, *dc.DesignSeinouKeisuu, dc.Layout};
        PatternSizingInput input{rows, spacing, spacing, 0, joy};
        SizingContext cx{library, sc, input, state};
        anchor::TypKekka result;
        result.AncRyoku = force;
        return CalcReactionBodyByType(cx, result);
    };
    const auto withoutObjects = [](RangeBodyTable t) {
        for (auto& b : t) {
            b.DanmenCommon.reset();
            b.TekkinRange.reset();
            b.StirrupRange.reset();
        }
        return t;
    };

    PatternSizingState first;
    PatternSizingState chained;
    size(50.0f, first, 1.5);
    const std::int16_t chainedOutcome = size(100.0f, chained, 2.0);
    EXPECT_EQ(chainedOutcome, sizing_outcome::Sized);
    EXPECT_NE(dc.HanDesign, start); // the first sizing wrote into the case's record

    dc.HanDesign = start;
    hanryoku.HanData(start);
    PatternSizingState fresh;
    EXPECT_EQ(size(100.0f, fresh, 2.0), chainedOutcome);
    EXPECT_EQ(withoutObjects(fresh.RangeBodies), withoutObjects(chained.RangeBodies));
    EXPECT_EQ(fresh.FrameRowSizes, chained.FrameRowSizes);
}

} // namespace
} // namespace tarvek::layout
