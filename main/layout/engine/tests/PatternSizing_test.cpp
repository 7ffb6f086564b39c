// The reaction-body sizing of a search result on a recording library: what
// each family hands to the library, how it reads the answer back into the
// range table, and its failure codes. Expected values are worked by hand.

#include "main/layout/engine/PatternSizing.h"

#include "reaction/engine/AutoSizing.h"
#include "reaction/engine/CDataGenbaFrameList.h"
#include "reaction/engine/CDataSeinouKeisuu.h"
#include "reaction/engine/DataContener.h"
#include "reaction/engine/HanRecords.h"
#include "reaction/engine/ProductSelection.h"
#include "reaction/engine/basCalcGRASP.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace tarvek::layout {
namespace {

using reaction::typHanAuto2;
using reaction::typHanAutoG;
using reaction::typHanAutoH;
using reaction::typHanAutoJ;
using reaction::typHanAutoN;
using reaction::typHanAutoR;

// Records every record it is handed (as it came in) and answers through the
// hooks; without a hook it refuses (HanOK 0).
class FakeSizingLibrary : public ReactionSizingLibrary {
public:
    std::int16_t hanType = 1;
    // These lists grow over the whole test. A test that sizes more than once either counts on from
    // the earlier calls or clears the list first.
    std::vector<typHanAutoN> an;
    std::vector<typHanAutoH> ah;
    std::vector<typHanAutoJ> aj;
    std::vector<typHanAutoR> ar;
    std::vector<typHanAutoG> ag;
    std::vector<typHanAuto2> a2;
    int hanDataCalls = 0;
    std::function<void(typHanAutoN&)> answerN;
    std::function<void(typHanAutoH&)> answerH;
    std::function<void(typHanAutoJ&)> answerJ;
    std::function<void(typHanAutoR&)> answerR;
    std::function<void(typHanAutoG&)> answerG;
    std::function<void(typHanAuto2&)> answer2;

    std::int16_t HanType() const override { return hanType; }
    void HanData(const reaction::typHanInf&) override { ++hanDataCalls; }
    void ExecCalcAN(reaction::typHanInf&, reaction::typHan2Inf&, typHanAutoN& rec,
                    const reaction::DataContener& c) override
    {
        // The crib frame call must find the site-cast frame table in the container; this is
        // checked on each call.
        EXPECT_TRUE(c.GenbaFrameTBL());
        // The copy is taken before the answer, because the hook writes into the caller's record
        // and would otherwise hide what was handed over.
        an.push_back(rec);
        rec.HanOK = 0;
        if (answerN)
            answerN(rec);
    }
    void ExecCalcAH(reaction::typHanInf&, reaction::typHan2Inf&, typHanAutoH& rec,
                    const reaction::DataContener&) override
    {
        ah.push_back(rec);
        rec.HanOK = 0;
        if (answerH)
            answerH(rec);
    }
    void ExecCalcAJ(reaction::typHanInf&, reaction::typHan2Inf&, typHanAutoJ& rec,
                    const reaction::DataContener&) override
    {
        aj.push_back(rec);
        rec.HanOK = 0;
        if (answerJ)
            answerJ(rec);
    }
    void ExecCalcAR(reaction::typHanInf&, reaction::typHan2Inf&, typHanAutoR& rec,
                    const reaction::DataContener&) override
    {
        ar.push_back(rec);
        rec.HanOK = 0;
        if (answerR)
            answerR(rec);
    }
    void ExecCalcAG(reaction::typHanInf&, reaction::typHan2Inf&, typHanAutoG& rec) override
    {
        ag.push_back(rec);
        rec.HanOK = 0;
        if (answerG)
            answerG(rec);
    }
    void ExecCalcA2(reaction::typHanInf&, reaction::typHan2Inf&, typHanAuto2& rec) override
    {
        a2.push_back(rec);
        rec.HanOK = 0;
        if (answer2)
            answer2(rec);
    }
    void ExecCalcAEnd(std::int16_t) override {}
};

// One pattern: rows per range with the room left above and below them.
class SizingFixture : public ::testing::Test {
protected:
    // Conditions, body record, range table and the library's lists live as long as the fixture, so
    // a second Size() in one test starts from what the first left behind.
    FakeSizingLibrary lib;
    reaction::typHanInf han{};
    reaction::typHan2Inf han2{};
    reaction::CDataGenbaFrameList frames;
    reaction::CDataSeinouKeisuu seinou;
    LayoutConditionSet cond;
    PatternRows rows;
    // Anchor rows count from 1; entry 1 supplies the plate leg that turns up in the range table as
    // PlateLeg.
    std::vector<anchor::typ_Anc> joy = std::vector<anchor::typ_Anc>(3);
    PatternSizingState state;
    double spacing = 2.0;
    double vertical = 2.0;

    SizingFixture()
    {
        for (int i = 0; i < 24; ++i)
            frames.AddNew();
        joy[1].intTdPltLeg = 250;
    }

    // ranges: {rows, upper room, lower room, usable length}
    void Ranges(std::initializer_list<std::array<double, 4>> ranges)
    {
        // Overwrites just the ranges given. A shorter list after a longer one would leave the old
        // later ranges in place.
        int i = 0;
        for (const auto& r : ranges) {
            rows.RangeRowCounts[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(r[0]);
            rows.RangeRowOffsets[static_cast<std::size_t>(i)] = {r[1], r[2], r[3]};
            ++i;
        }
    }

    void BodyType(std::int16_t hanType)
    {
        // The library's type and the record's Type_Han must agree, and the record counts one
        // lower: type 3 is stored as 2.
        lib.hanType = hanType;
        han.Type_Han = static_cast<std::int16_t>(hanType - 1);
    }

    std::int16_t Size(float force = 300.0f, double drill = 90.0)
    {
        // The result is new on each call, but the case is built on the fixture's own members, so
        // what the sizing writes into the body record can be read from `han` afterwards.
        SizingCase sc{han, han2, frames, seinou, cond};
        PatternSizingInput input{rows, spacing, vertical, 0, joy};
        SizingContext cx{lib, sc, input, state};
        anchor::TypKekka result;
        result.AncRyoku = force;
        result.sakukoukei = drill;
        return CalcReactionBodyByType(cx, result);
    }
};

TEST(NodeOffsetTest, RemainderOfARangeInTenthsOfAMetre)
{
    // 8 - (0.5 + 0.5 + 3 x 2.0) = 1 m
    EXPECT_FLOAT_EQ(NoriWakuModule::NodeOffset(0.5f, 0.5f, 2.0f, 3, 8.0), 10.0f);
    // The three variants take the overhangs differently: 8 - (3 x 2 + 1) = 1 m, 8 - (3 x 2 + 0.25
    // + 0.25) = 1.5 m, and 8 - (2 x 2 + 0.8) = 3.2 m, each times 10.
    EXPECT_FLOAT_EQ(NoriWakuModule::NodeOffsetDbl(8.0, 2.0, 3, 1.0), 10.0f);
    EXPECT_FLOAT_EQ(NoriWakuModule::NodeOffset2(8.0, 2.0, 3, 0.25f, 0.25f), 15.0f);
    EXPECT_FLOAT_EQ(NoriWakuModule::NodeOffset1(8.0, 2.0, 2, 0.8f), 32.0f);
}

TEST_F(SizingFixture, PreparationFillsTheUsedRangesAndOneRecordMore)
{
    BodyType(3);
    cond.AutoCondAH.PlacementMethod = 9; // sizes nothing
    Ranges({{2, 5, 5, 10}, {3, 5, 5, 12.5}, {1, 5, 5, 7.25}});
    spacing = 3.0;
    EXPECT_EQ(Size(), sizing_outcome::Sized);
    // the slope face of each used range per 10 m of slope width; none beyond
    EXPECT_DOUBLE_EQ(state.RangeBodies[0].SlopeArea, 100.0);
    EXPECT_DOUBLE_EQ(state.RangeBodies[1].SlopeArea, 125.0);
    EXPECT_DOUBLE_EQ(state.RangeBodies[2].SlopeArea, 72.5);
    EXPECT_DOUBLE_EQ(state.RangeBodies[3].SlopeArea, 0.0);
    // The bound is inclusive on purpose: record 3 lies one past the three used ranges and still
    // gets the common values, though its slope area stays 0. Record 4 is untouched.
    for (int i = 0; i <= 3; ++i) {
        SCOPED_TRACE(i);
        const typRangeBody& b = state.RangeBodies[static_cast<std::size_t>(i)];
        EXPECT_EQ(b.RangeCount, 3);
        EXPECT_EQ(b.HorzSpanCount, 3); // nearest(10 / 3)
        EXPECT_DOUBLE_EQ(b.PlateLeg, 250.0);
        // Taken from entry 1 of the anchor rows. The spacings below are stored vertical first,
        // then horizontal.
        EXPECT_DOUBLE_EQ(b.Spacings[0], 2.0);
        EXPECT_DOUBLE_EQ(b.Spacings[1], 3.0);
    }
    EXPECT_EQ(state.RangeBodies[4], typRangeBody{});

    // 10 / 4 is an exact tie and goes to the even number; rounding halves up would give 3.
    spacing = 4.0; // nearest(2.5) = 2
    Size();
    EXPECT_EQ(state.RangeBodies[0].HorzSpanCount, 2);
}

TEST_F(SizingFixture, ARangeWithoutRowsBeforeOneWithRowsIsNoAllowableBody)
{
    BodyType(1);
    // A row count of -1 marks a range without rows. With rows in a later range the sizing gives up
    // before it asks the library.
    Ranges({{-1, 5, 5, 10}, {3, 5, 5, 10}});
    EXPECT_EQ(Size(), sizing_outcome::NoAllowable);
    EXPECT_TRUE(lib.an.empty());
}

TEST_F(SizingFixture, CribFramesFillOneSectionPerRowRangeByRange)
{
    BodyType(1);
    Ranges({{3, 5, 5, 10}, {2, 5, 5, 8}});
    int call = 0;
    // The two ranges get different sections, and the second has unequal sides, so a swapped range
    // or a swapped height and width would show up below.
    lib.answerN = [&](typHanAutoN& r) {
        r.HanOK = -1;
        r.h = call == 0 ? 300 : 400;
        r.b = call == 0 ? 300 : 350;
        r.Bars = "D13";
        ++call;
    };
    EXPECT_EQ(Size(), sizing_outcome::Sized);
    ASSERT_EQ(lib.an.size(), 2u);
    // Vertical spans are one fewer than the rows: 3 rows give 2, 2 rows give 1.
    EXPECT_EQ(lib.an[0].ln[1], 2);
    EXPECT_EQ(lib.an[1].ln[1], 1);
    EXPECT_EQ(lib.an[0].ln[2], 4); // nearest(4.0) spans of the horizontal beam
    EXPECT_FLOAT_EQ(lib.an[0].la[1], 1.0f);
    EXPECT_EQ(lib.hanDataCalls, 2);
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(state.FrameRowSizes[static_cast<std::size_t>(k)], (FrameRowSize{300, 300}));
    // Sections are numbered from 1 straight through the ranges, height before width: the 3 rows of
    // range 0 take entries 1 to 3, and the 2 rows of range 1 follow at 4 and 5.
    for (int k = 4; k <= 5; ++k)
        EXPECT_EQ(state.FrameRowSizes[static_cast<std::size_t>(k)], (FrameRowSize{400, 350}));
    EXPECT_EQ(state.RangeBodies[1].BodyHeight, 400.0f);
    EXPECT_EQ(state.RangeBodies[1].VertSpanCount, 1);
    // 8 - (1 + 1 + 1 x 2) = 4 m
    EXPECT_FLOAT_EQ(static_cast<float>(state.RangeBodies[1].RemainderX10), 40.0f);
}

TEST_F(SizingFixture, EachCribFrameCallStartsFromAFreshRecord)
{
    BodyType(1);
    Ranges({{2, 5, 5, 10}});
    lib.answerN = [](typHanAutoN& r) {
        // Writes a section into the caller's record. If that record were used again, the second
        // call would arrive with 300 and 500 in place of the zeros expected below.
        r.HanOK = -1;
        r.b = 300;
        r.h = 500;
    };
    Size();
    Size();
    ASSERT_EQ(lib.an.size(), 2u);
    EXPECT_EQ(lib.an[1].b, 0);
    EXPECT_EQ(lib.an[1].h, 0);
}

struct CutCase {
    // One upper-overhang case. The outcome is compared with what Size() returns: 0 where the
    // library is asked and accepts, 1 where the sizing ends before asking it.
    const char* name;
    std::int16_t cut;
    double minCut;
    std::int16_t outcome;
    float usedUpper; // la(1) handed over; 0 when not called
};

class CribCutTest : public SizingFixture, public ::testing::WithParamInterface<CutCase> {};

TEST_P(CribCutTest, AnUpperOverhangBeyondTheRoom)
{
    const CutCase& c = GetParam();
    BodyType(1);
    Ranges({{2, 0.40, 5, 10}}); // upper = 0.5 x 2.0 = 1.0 > 0.40
    cond.AutoCondAN.CutOverhang = c.cut;
    cond.AutoCondAN.MinCutOverhang = c.minCut;
    // The library accepts whatever it is given, so a refusal can come from the overhang check
    // alone.
    lib.answerN = [](typHanAutoN& r) { r.HanOK = -1; };
    EXPECT_EQ(Size(), c.outcome);
    if (c.usedUpper == 0.0f) {
        EXPECT_TRUE(lib.an.empty());
    } else {
        ASSERT_EQ(lib.an.size(), 1u);
        EXPECT_FLOAT_EQ(lib.an[0].la[1], c.usedUpper);
    }
}

// The last two cases differ just in the shortest cut allowed: the room of 0.40 passes a minimum of
// 0.3 and is handed over as the overhang, but falls short of 0.5.
INSTANTIATE_TEST_SUITE_P(Cases, CribCutTest,
                         ::testing::Values(CutCase{"NoCutting", 0, 0.0, 1, 0.0f},
                                           CutCase{"CutToTheRoom", 1, 0.3, 0, 0.40f},
                                           CutCase{"RoomBelowTheShortestCut", 1, 0.5, 1, 0.0f}),
                         [](const auto& info) { return info.param.name; });

TEST_F(SizingFixture, OverhangsAreRoundedAsEachFamilyShowsThem)
{
    Ranges({{2, 5, 5, 10}});
    BodyType(1);
    // Mode 0 takes the fixed overhang instead of a share of the spacing. No hook is set, so the
    // library refuses, yet the rounded length is already in the range table.
    cond.AutoCondAN.TopOverhangMode = 0;
    cond.AutoCondAN.TopOverhangFixed = 0.555;
    Size();
    EXPECT_DOUBLE_EQ(state.RangeBodies[0].Length1, 0.56);

    BodyType(5);
    cond.AutoCondAR.TopOverhangMode = 0;
    // 0.125 is exact in binary, so 12.5 is a true tie and goes to the even 12; rounding halves up
    // would give 0.13.
    cond.AutoCondAR.TopOverhangFixed = 0.125;
    Size();
    EXPECT_DOUBLE_EQ(state.RangeBodies[0].Length1, 0.12); // nearest(12.5) = 12
    ASSERT_EQ(lib.ar.size(), 1u);
    EXPECT_EQ(lib.ar[0].u, 250);
}

TEST_F(SizingFixture, ABeamOnAnElasticBedTakesHalfTheSpacings)
{
    BodyType(1);
    han.Kouzou = 1;
    // The spacings differ so that each half can be traced: la and RightOverhang take 2.5 / 2 =
    // 1.25, lb and LeftOverhang take 2.0 / 2 = 1.0.
    vertical = 2.5;
    spacing = 2.0;
    Ranges({{2, 5, 5, 10}});
    Size();
    ASSERT_EQ(lib.an.size(), 1u);
    EXPECT_FLOAT_EQ(lib.an[0].la[1], 1.25f);
    EXPECT_FLOAT_EQ(lib.an[0].lb[1], 1.0f);
    EXPECT_DOUBLE_EQ(state.RangeBodies[0].RightOverhang, 1.25);
    EXPECT_DOUBLE_EQ(state.RangeBodies[0].LeftOverhang, 1.0);
    EXPECT_DOUBLE_EQ(state.RangeBodies[0].Length1, 1.25); // 0.5 x 2.5 from the conditions
    EXPECT_DOUBLE_EQ(state.RangeBodies[0].Length2, 1.25);
}

TEST_F(SizingFixture, FlatBlockLengthsFromTheClearSpacing)
{
    BodyType(3);
    Ranges({{2, 5, 5, 10}});
    // Accepts any block, so the two failures further down come from the lengths and not from the
    // library.
    lib.answerH = [](typHanAutoH& r) { r.HanOK = -1; };
    EXPECT_EQ(Size(), sizing_outcome::Sized);
    EXPECT_DOUBLE_EQ(state.RangeBodies[0].Length1, 1.0); // 2.0 - 0.5 x 2.0

    // A fixed gap of 2.0 uses up the whole vertical spacing: 2.0 - 2.0 leaves no block length.
    cond.AutoCondAH.VerticalGapMode = 0;
    cond.AutoCondAH.VerticalGapFixed = 2.0;
    EXPECT_EQ(Size(), sizing_outcome::NoAllowable);

    // With a fixed height the failure has a code of its own: 2.5 does not fit the vertical spacing
    // of 2.0.
    cond.AutoCondAH.PlacementMethod = 0;
    cond.AutoCondAH.HeightMode = 0;
    cond.AutoCondAH.HeightFixed = 2.5;
    EXPECT_EQ(Size(), sizing_outcome::NoPlaceable);
}

TEST_F(SizingFixture, SmallestSquareClampsEachSideAtItsSpacing)
{
    BodyType(3);
    cond.AutoCondAH.PlacementMethod = 2;
    vertical = 2.03;
    spacing = 1.8;
    Ranges({{2, 5, 5, 10}});
    // Without a hook each size is refused, so the search runs through all its sizes up to the
    // limits.
    EXPECT_EQ(Size(), sizing_outcome::NoAllowable);
    // V 0.5 .. 2.1 in 17 passes, the last one clamped to 2.02 x 1.8
    ASSERT_EQ(lib.ah.size(), 17u);
    EXPECT_FLOAT_EQ(lib.ah.back().la[1], 1.01f);
    EXPECT_FLOAT_EQ(lib.ah.back().la[2], 0.9f);
    // The lengths handed over are half sides. Pass 13 tries 0.5 + 13 x 0.1 = 1.8, which is the
    // horizontal spacing, so that side stays at 0.9 from here on while the vertical one grows
    // further.
    EXPECT_FLOAT_EQ(lib.ah[13].la[2], 0.9f);
    EXPECT_FLOAT_EQ(lib.ah[12].la[2], 0.85f);
}

TEST_F(SizingFixture, SmallestSquareStopsAtTheRoomOfRangeZero)
{
    BodyType(3);
    cond.AutoCondAH.PlacementMethod = 2;
    // Spacings far above the room, so that the room and not the spacing stops the growth.
    vertical = 5.0;
    spacing = 5.0;

    // A room of 0.2 allows a side of 0.4, below the first size of 0.5, so no size is tried at all.
    Ranges({{2, 0.2, 5, 10}});
    EXPECT_EQ(Size(), sizing_outcome::NotLaidOut);
    EXPECT_TRUE(lib.ah.empty());

    Ranges({{2, 0.63, 5, 10}});
    Size();
    ASSERT_FALSE(lib.ah.empty());
    EXPECT_FLOAT_EQ(lib.ah.back().la[1], 0.63f); // 2 x 0.63 = 1.26
    // Pass 8 wants 0.5 + 8 x 0.1 = 1.3, which is over 1.26.
    EXPECT_FLOAT_EQ(lib.ah[8].la[1], 0.63f);     // clamped in the pass that reached 1.3

    lib.ah.clear();
    // Range 1 would allow far larger blocks, but the smaller room of range 0 holds for each call.
    Ranges({{2, 0.4, 0.4, 10}, {2, 2.0, 2.0, 10}});
    Size();
    for (const auto& r : lib.ah)
        EXPECT_LE(r.la[1], 0.4f);
}

TEST_F(SizingFixture, CrossBlockChecksItsLengthsInOrder)
{
    BodyType(4);
    Ranges({{2, 5, 5, 10}});
    lib.answerJ = [](typHanAutoJ& r) {
        r.HanOK = -1;
        r.b = 200;
        r.h = 250;
    };
    EXPECT_EQ(Size(), sizing_outcome::Sized);
    EXPECT_EQ(state.RangeBodies[0].BodyWidth, 200.0f);
    EXPECT_DOUBLE_EQ(state.RangeBodies[0].AnchorForce, 0.0); // the cross block leaves it

    // The hook still accepts, so this refusal comes from the length check of the other placement
    // method.
    cond.AutoCondAJ.PlacementMethod = 2;
    EXPECT_EQ(Size(), sizing_outcome::NoAllowable);

    // The conditions last from call to call; the method is changed again so that the short upper
    // room decides the outcome.
    cond.AutoCondAJ.PlacementMethod = 1;
    Ranges({{2, 0.3, 5, 10}});
    EXPECT_EQ(Size(), sizing_outcome::NotLaidOut);
}

TEST_F(SizingFixture, GraspTooLittleRoomIsNotLaidOut)
{
    BodyType(6);
    vertical = 2.5;
    // The smaller of the two rooms counts: the upper one alone would allow 2 x 0.6 = 1.2, which is
    // enough.
    Ranges({{2, 0.6, 0.4, 10}}); // V = 2 x 0.4 = 0.8 < 1
    EXPECT_EQ(Size(), sizing_outcome::NotLaidOut);
}

TEST_F(SizingFixture, GraspTriesSizesFromLargestOrSmallest)
{
    BodyType(6);
    vertical = 3.47;
    spacing = 4.0;
    // Mode 0 tries the largest size first and works down, mode 1 starts at the smallest. With no
    // hook each try is refused, so the list shows the whole series between 3.0 and 1.0.
    cond.AutoCondAG.PlacementMode = 0;
    Ranges({{2, 9, 9, 20}});
    EXPECT_EQ(Size(100.0f, 100.0), sizing_outcome::NoAllowable);
    ASSERT_GE(lib.ag.size(), 20u);
    EXPECT_FLOAT_EQ(lib.ag.front().value[1], 3.0f);
    EXPECT_NEAR(lib.ag.back().value[1], 1.0f, 0.1f);
    EXPECT_EQ(han.G_Type_Saku, 1); // a drilling diameter of exactly 100

    // Cleared so that front() is the first try of the second series.
    lib.ag.clear();
    cond.AutoCondAG.PlacementMode = 1;
    Size();
    ASSERT_GE(lib.ag.size(), 20u);
    EXPECT_FLOAT_EQ(lib.ag.front().value[1], 1.0f);
    EXPECT_NEAR(lib.ag.back().value[1], 3.0f, 0.1f);
}

TEST_F(SizingFixture, KoalaRowLengthAndAProductRefusal)
{
    BodyType(17);
    // The two check values are used as indices: 1 picks sngKoalaUnpan[1], which is the 1.1
    // expected in the range table.
    han.intKoalaUnpanCheck = 1;
    han.intKoalaKoubaiCheck = 2;
    han.sngKoalaUnpan[1] = 1.1f;
    han.sngKoalaKoubai[2] = 1.2f;
    Ranges({{3, 5, 5, 10}});
    lib.answer2 = [](typHanAuto2& r) {
        r.HanOK = -1;
        r.HanSize[1] = 0.8f;
        r.HanSize[2] = 0.8f;
        r.HanYobina = "KP-80";
    };
    EXPECT_EQ(Size(), sizing_outcome::Sized);
    EXPECT_FLOAT_EQ(state.RangeBodies[0].RowLengthX10, 48.0f); // 10 x (2.0 x 2 + 0.8)
    EXPECT_FLOAT_EQ(state.RangeBodies[0].KoalaUnpan, 1.1f);
    EXPECT_EQ(state.RangeBodies[0].ProductName, "KP-80");

    // HanOK stays at the 0 set by the fake, and the product's own error index still ends in the
    // general refusal code.
    lib.answer2 = [](typHanAuto2& r) { r.ErrIndex = 2; };
    EXPECT_EQ(Size(), sizing_outcome::NoAllowable);
}

TEST_F(SizingFixture, APucPlateKeepsItsJointWorkAndWhetherItIsPriced)
{
    BodyType(8);
    // Two ranges, because both records must carry the joint work and the exclusion flag.
    Ranges({{2, 5, 5, 10}, {2, 5, 5, 10}});
    lib.answer2 = [](typHanAuto2& r) {
        r.HanOK = -1;
        r.HanIndex = 3;
        r.HanSize[1] = 1.2f;
        r.HanSize[2] = 1.2f;
    };
    // Entry 2 is the joint work and ends up as the product's SubType; alone it does not exclude
    // the plate.
    han.Type_PUC[2] = 1; // without joint work
    EXPECT_EQ(Size(), sizing_outcome::Sized);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(state.RangeBodies[static_cast<std::size_t>(i)].Product.SubType, 1) << i;
        EXPECT_EQ(state.RangeBodies[static_cast<std::size_t>(i)].PucExcluded, 0) << i;
    }

    // Entry 2 is still 1 here, so it is the combination of both settings that turns PucExcluded to
    // 1.
    han.Type_PUC[1] = 1; // lightweight concrete
    EXPECT_EQ(Size(), sizing_outcome::Sized);
    EXPECT_EQ(state.RangeBodies[0].PucExcluded, 1);
    EXPECT_EQ(state.RangeBodies[1].PucExcluded, 1);
}

} // namespace
} // namespace tarvek::layout
