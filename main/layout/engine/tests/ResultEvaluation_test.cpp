// One search result on a recording presentation and a sizing library that
// answers by hand: codes, head offsets, rounded free lengths, the top-down
// order of the rows, the strata lengths and the totals. Expected values are
// worked by hand.

#include "main/layout/engine/ResultEvaluation.h"

#include "anchorcalc/engine/AncLimit.h"
#include "main/data/SectionData.h"
#include "platform/polygon/PolygonLibrary.h"
#include "reaction/engine/AutoSizing.h"
#include "reaction/engine/CDataGenbaFrameList.h"
#include "reaction/engine/CDataSeinouKeisuu.h"
#include "reaction/engine/DataContener.h"
#include "reaction/engine/HanRecords.h"
#include "reaction/engine/ProductSelection.h"
#include "reaction/engine/basCalcGRASP.h"

#include <gtest/gtest.h>

#include <numbers>
#include <vector>

namespace tarvek::layout {
namespace {

// A crib-frame library that passes with a 300 x 300 section unless told to
// refuse; other families are not asked here.
class PassingLibrary : public ReactionSizingLibrary {
public:
    // Decides which ExecCalc method the evaluation calls. The tests use 1 for the crib frame (AN),
    // 3 for the block (AH) and 6 for GRASP (AG).
    std::int16_t hanType = 1;
    bool refuse = false;
    // Counts the sizing runs of AN, AH and AG, so a test can tell a refused body from one that was
    // never asked for.
    int calls = 0;
    std::int16_t HanType() const override { return hanType; }
    void HanData(const reaction::typHanInf&) override {}
    void ExecCalcAN(reaction::typHanInf&, reaction::typHan2Inf&, reaction::typHanAutoN& rec,
                    const reaction::DataContener&) override
    {
        ++calls;
        // -1 stands for a passed section and 0 for a refused one. The dimensions are filled in
        // either way, so HanOK alone carries the verdict.
        rec.HanOK = refuse ? 0 : -1;
        rec.b = 300;
        rec.h = 300;
    }
    void ExecCalcAH(reaction::typHanInf&, reaction::typHan2Inf&, reaction::typHanAutoH&,
                    const reaction::DataContener&) override
    {
        // Counts the call but leaves the record untouched, so a block gets no dimensions from
        // here.
        ++calls;
    }
    void ExecCalcAJ(reaction::typHanInf&, reaction::typHan2Inf&, reaction::typHanAutoJ&,
                    const reaction::DataContener&) override
    {
    }
    void ExecCalcAR(reaction::typHanInf&, reaction::typHan2Inf&, reaction::typHanAutoR&,
                    const reaction::DataContener&) override
    {
    }
    // GRASP: an RC plate 1.1 m square and 300 mm thick on a base plate of
    // 400 x 16 mm
    void ExecCalcAG(reaction::typHanInf&, reaction::typHan2Inf&, reaction::typHanAutoG& rec) override
    {
        ++calls;
        rec.HanOK = refuse ? 0 : -1;
        rec.HanHaba = 1.1f;
        rec.HanTakasa = 0.3f;
        rec.BasePlateHaba = 0.4f;
        rec.BasePlateAtusa = 0.016f;
    }
    void ExecCalcA2(reaction::typHanInf&, reaction::typHan2Inf&, reaction::typHanAuto2&) override {}
    void ExecCalcAEnd(std::int16_t) override {}
};

// Keeps what the evaluation sends to the screen. Results and rows pile up over several
// evaluations, while raised holds only the flags of the latest grid.
class RecordingPresentation : public SilentPresentation {
public:
    std::vector<ResultDisplay> shown;
    std::vector<RowDrawing> rows;
    RowRaisedFlags raised{};
    int frames = 0;
    void ShowResult(const ResultDisplay& d) override { shown.push_back(d); }
    void DrawRow(const RowDrawing& r) override { rows.push_back(r); }
    void FillRowLengthGrids(const RowGridInput& g) override { raised = g.Raised; }
    // A fixed area, whatever the ground line, that can be recognised again in the stored result.
    double ScaffoldArea(std::span<const section::typPoint2D>, int) override { return 12.5; }
    void CaptureFrame() override { ++frames; }
};

// A complete evaluation case that passes as it stands once rows are placed: a 5 m bond under a
// limit of 10 m, a tendon, and a library that accepts the body. Each test changes only what it is
// about and then calls Evaluate. Googletest builds a new fixture for every test, so stored results
// always start at index 0.
class EvaluationFixture : public ::testing::Test {
protected:
    PassingLibrary lib;
    RecordingPresentation view;
    reaction::typHanInf han{};
    reaction::typHan2Inf han2{};
    reaction::CDataGenbaFrameList frames;
    reaction::CDataSeinouKeisuu seinou;
    LayoutConditionSet cond;
    PatternRows rows;
    RowLengths measured{};
    anchor::AncLimit limits{};
    std::vector<anchor::typ_Anc> joy = std::vector<anchor::typ_Anc>(2);
    PatternSizingState sizing;
    LayoutSearchTables tables;
    ResultPatternInput pattern;
    anchor::TypKekka row;

    EvaluationFixture()
    {
        for (int i = 0; i < 24; ++i)
            frames.AddNew();
        // The first limit is the longest bond length allowed, the second the shortest free length.
        // At 0 the second raises nothing until a test sets it.
        limits.pusrM2.sngUpp = 10.0f;
        limits.pusrM3.sngLow = 0.0f;
        // The tables have to be started before the first evaluation stores a result in them.
        tables.StartSearch(10);
        row.Kettei_La = 5.0f;
        row.Dansuu = 3;
        row.Tendon = "F70";
        row.AncRyoku = 300.0f;
        // Pointers to members of the fixture, so lengths and limits set later in a test are seen
        // by Evaluate without assigning them again.
        pattern.MeasuredFreeLengths = &measured;
        pattern.Limits = &limits;
        pattern.CurrentSpacing = 2.5;
        pattern.VerticalSpacing = 2.5;
        pattern.GHInterval = 2.5f;
        // anchors straight down; the crib-frame overhangs fixed at 0
        rows.AnchorDirectionAngle = 3.0 * std::numbers::pi / 2.0;
        cond.AutoCondAN.TopOverhangMode = 0;
        cond.AutoCondAN.BottomOverhangMode = 0;
    }

    // rows at the given heights in one range (x = 5 each), measured free lengths as given
    void Rows(std::initializer_list<std::array<double, 2>> heightsAndFree)
    {
        int i = 0;
        for (const auto& hf : heightsAndFree) {
            const auto at = static_cast<std::size_t>(i);
            rows.RowHeadPoints[at] = {5.0, hf[0]};
            // The sorted list starts in the order given. Putting the highest row first is left to
            // the evaluation.
            rows.RowHeadPointsSorted[at] = {5.0, hf[0]};
            measured[at] = hf[1];
            ++i;
        }
        // The row count is held in three places: for the whole pattern, for the first range and in
        // the pattern input. They must agree, and an empty list sets all three to 0.
        rows.PlacedRowCount = static_cast<std::int16_t>(i);
        rows.RangeRowCounts[0] = static_cast<std::int16_t>(i);
        rows.RangeRowOffsets[0] = {5, 5, 20};
        pattern.CurrentRows = static_cast<std::int16_t>(i);
    }

    // Runs one evaluation on the current members. Each call adds a result to tables, so the second
    // call in a test is read at index 1, and rows comes back sorted with its final lengths.
    ResultEvaluationOutcome Evaluate()
    {
        SizingCase sc{han, han2, frames, seinou, cond};
        return EvaluateResult(row, pattern, rows, lib, sc, joy, sizing, tables, view);
    }
};

TEST(RoundUpFreeLengthTest, UpToAWholeUnit)
{
    // 3.62 / 0.5 = 7.24 is taken up to 8 units, which is 4.0. A length that is already a multiple,
    // such as 3.5, gains no extra unit.
    EXPECT_DOUBLE_EQ(RoundUpFreeLength(3.62, 0.5), 4.0);
    EXPECT_DOUBLE_EQ(RoundUpFreeLength(3.62, 1.0), 4.0);
    EXPECT_DOUBLE_EQ(RoundUpFreeLength(3.5, 0.5), 3.5);
}

TEST_F(EvaluationFixture, TheBackfillLiftsTheHeadAndTheFreeLengthRoundsUp)
{
    lib.hanType = 3;
    cond.AutoCondAH.PlacementMethod = 9; // a block that sizes nothing: no body thickness
    Rows({{10.0, 3.42}});
    pattern.Backfill = 0.20;
    Evaluate();
    EXPECT_DOUBLE_EQ(tables.FreeLengths(0)[0], 4.0); // 0.20 + 3.42 = 3.62 -> 4.0
    ASSERT_EQ(view.rows.size(), 1u);
    EXPECT_NEAR(view.rows[0].Head.Y, 10.20, 1e-12);

    // A second evaluation from the same measured length: 0.05 + 3.42 = 3.47 would give 3.5 with
    // the half-metre unit, so 4.0 proves that the unit of 1.0 is used. The head at 10.05 shows
    // that the first backfill has not been added to the face point.
    pattern.Backfill = 0.05;
    pattern.FreeLengthRoundMode = 1.0;
    Evaluate();
    EXPECT_DOUBLE_EQ(tables.FreeLengths(1)[0], 4.0); // 3.47 -> 4.0 with unit 1.0
    EXPECT_NEAR(view.rows[1].Head.Y, 10.05, 1e-12);
}

TEST_F(EvaluationFixture, AFreeLengthBelowTheLimitIsRaised)
{
    Rows({{10.0, 1.2}});
    // Set after the fixture was built, yet effective through the pointer in pattern. Raising the
    // length is no failure: the flag is set, but the code stays usable and the body is sized.
    limits.pusrM3.sngLow = 4.5f;
    const auto out = Evaluate();
    EXPECT_DOUBLE_EQ(tables.FreeLengths(0)[0], 4.5);
    EXPECT_EQ(view.raised[0], 1);
    EXPECT_EQ(out.Code, result_code::Usable);
    EXPECT_TRUE(out.Sized);
    EXPECT_EQ(tables.BodySummary(0).SizedOK, -1);
    EXPECT_FLOAT_EQ(tables.BodySummary(0).SectionA, 300.0f);
}

// The pattern's body summary of GRASP holds the RC plate's side (m) and
// thickness (mm) where the results' designation reads them: "RC1130".
TEST_F(EvaluationFixture, AGraspPlateGivesItsSideAndThicknessToTheDesignation)
{
    // Leads the sizing to ExecCalcAG, which reports everything in metres. Only the thickness
    // changes its unit in the summary, from 0.3 m to 300 mm; the plate side and both base plate
    // values are stored in metres.
    lib.hanType = 6;
    Rows({{10.0, 3.42}});
    const auto out = Evaluate();
    ASSERT_TRUE(out.Sized);
    EXPECT_FLOAT_EQ(tables.BodySummary(0).SectionA, 1.1f);
    EXPECT_FLOAT_EQ(tables.BodySummary(0).SectionB, 300.0f);
    EXPECT_FLOAT_EQ(tables.BodySummary(0).Value1, 0.4f);
    EXPECT_FLOAT_EQ(tables.BodySummary(0).Value2, 0.016f);
}

TEST_F(EvaluationFixture, RowsEndFromTheHighestFacePointDown)
{
    // Whole metres, no backfill and no body thickness leave the lengths 1, 2 and 3 unchanged, so
    // they serve as labels for the rows. Heights 5, 9 and 7 sort to 9, 7, 5 and the lengths to 2,
    // 3, 1. The middle row then totals 3 + 5 = 8, and the stored table must follow the same order
    // as rows.
    pattern.FreeLengthRoundMode = 1.0;
    Rows({{5.0, 1.0}, {9.0, 2.0}, {7.0, 3.0}});
    lib.hanType = 3;
    cond.AutoCondAH.PlacementMethod = 9;
    Evaluate();
    EXPECT_DOUBLE_EQ(rows.RowFreeLength[0], 2.0);
    EXPECT_DOUBLE_EQ(rows.RowFreeLength[1], 3.0);
    EXPECT_DOUBLE_EQ(rows.RowFreeLength[2], 1.0);
    EXPECT_DOUBLE_EQ(tables.FreeLengths(0)[0], 2.0);
    EXPECT_DOUBLE_EQ(tables.FreeLengths(0)[2], 1.0);
    EXPECT_DOUBLE_EQ(rows.RowTotalLength[1], 8.0);
}

TEST_F(EvaluationFixture, TotalsPerTenMetresOfSlope)
{
    // three rows of 5 m free and a 5 m bond: 15 + 15 = 30 m at a 2.5 m spacing
    pattern.FreeLengthRoundMode = 1.0;
    Rows({{9.0, 5.0}, {7.0, 5.0}, {5.0, 5.0}});
    lib.hanType = 3;
    cond.AutoCondAH.PlacementMethod = 9;
    Evaluate();
    const typPatternDetail& d = tables.Detail(0);
    EXPECT_DOUBLE_EQ(d.BondLengthTotal, 15.0);
    EXPECT_DOUBLE_EQ(d.FreeLengthTotal, 15.0);
    // 30 m of anchor for each 2.5 m of slope makes 30 x 10 / 2.5 = 120 m over ten metres.
    EXPECT_DOUBLE_EQ(d.AnchorLengthPer10m, 120.0);
    EXPECT_DOUBLE_EQ(tables.Result(0).AshibaArea, 12.5);
    EXPECT_EQ(tables.ResultCounter, 1);
    EXPECT_EQ(view.frames, 1);
}

// A code the pattern arrives with, a bond length and a refusal of the body, followed by the code
// and the tendon text expected in the stored result.
struct CodeCase {
    const char* name;
    std::int16_t patternCode;
    float bond;
    bool refuse;
    std::int16_t code;
    const char* tendon;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base beside the one from EvaluationFixture.
class ResultCodeTest : public EvaluationFixture, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(ResultCodeTest, ChecksReplaceOnlyAnOpenCode)
{
    const CodeCase& c = GetParam();
    Rows({{10.0, 3.0}});
    pattern.PatternCode = c.patternCode;
    row.Kettei_La = c.bond;
    lib.refuse = c.refuse;
    const auto out = Evaluate();
    EXPECT_EQ(out.Code, c.code);
    EXPECT_EQ(tables.Result(0).ErrNo, c.code);
    EXPECT_EQ(tables.Result(0).Tendon, c.tendon);
    EXPECT_TRUE(out.SizingRan);
    EXPECT_EQ(lib.calls, 1); // the body is sized whatever the code
}

// Codes 0 and 7 are open, so a later check may replace them: a refused body turns 7 into 9, a bond
// of 0 gives 5, and 12 m against the limit of 10 gives 6. Code 3 is final and survives both a
// refused body and a missing bond. Codes 3, 5 and 6 also put a message in place of the tendon
// name, whereas 9 keeps "F70".
INSTANTIATE_TEST_SUITE_P(Cases, ResultCodeTest,
                         ::testing::Values(CodeCase{"Usable", 0, 5.0f, false, 0, "F70"},
                                           CodeCase{"AngleThenNoSection", 7, 5.0f, true, 9, "F70"},
                                           CodeCase{"PlacementKeepsItsCode", 3, 5.0f, true, 3, "配置不可2"},
                                           CodeCase{"NoBondLength", 0, 0.0f, false, 5, "ﾃﾝﾄﾞﾝなし"},
                                           CodeCase{"BondBeyondItsLimit", 0, 12.0f, false, 6, "La範囲外"},
                                           CodeCase{"PlacementBeforeNoBond", 3, 0.0f, false, 3, "配置不可2"}),
                         [](const auto& info) { return info.param.name; });

TEST_F(EvaluationFixture, APatternWithoutRowsSizesNothing)
{
    Rows({});
    const auto out = Evaluate();
    // Unlike a pattern with a failing code, whose body is still sized, a pattern with no rows
    // never reaches the library.
    EXPECT_FALSE(out.SizingRan);
    EXPECT_EQ(lib.calls, 0);
}

TEST_F(EvaluationFixture, AnAnchorEndingInsideAStratumIsDrilledToItsEnd)
{
    // One stratum under a flat ground down to -40: the anchor from (5, 0)
    // ends at y = -25.45 inside it, so all its 25.45 m are drilled there.
    polygon::PolygonLibrary library;
    const std::vector<polygon::Point> ground{{0, 0}, {20, 0}};
    library.AddShape(polygon::LineKind::Ground, ground);
    // The shapes must be added before the polygons are made from them. The test stops if the count
    // is wrong, since the lengths below rest on this one stratum.
    ASSERT_EQ(library.CreatePolygon(-40), 1);
    section::StrataSettingsTable strata;
    strata.SoilClass[0] = 3;
    pattern.Polygons = &library;
    pattern.Strata = &strata;
    // With no body thickness the head stands at y = 0.05. The free length 20.05 rounds up to 20.5,
    // and with the 5 m bond the anchor ends at 0.05 - 25.5 = -25.45. The first 0.05 m lies above
    // the ground and is not counted.
    pattern.Backfill = 0.05;
    lib.hanType = 3;
    cond.AutoCondAH.PlacementMethod = 9;
    Rows({{0.0, 20.0}});

    Evaluate();
    const typPatternStrataLengths& s = tables.StrataLengths(0);
    EXPECT_NEAR(s.Length(0, 3), 25.45, 1e-9);
    for (int k = 0; k < kStrataColumnCount; ++k)
        if (k != 3)
            EXPECT_EQ(s.Length(0, k), 0.0) << k;
}

TEST_F(EvaluationFixture, StrataPiecesBeyondTheTableAreDropped)
{
    polygon::PolygonLibrary library;
    const std::vector<polygon::Point> ground{{0, 0}, {20, 0}};
    const std::vector<polygon::Point> boundary{{0, -5}, {20, -5}};
    library.AddShape(polygon::LineKind::Ground, ground);
    library.AddShape(polygon::LineKind::Boundary, boundary);
    ASSERT_EQ(library.CreatePolygon(-20), 2);
    section::StrataSettingsTable strata;
    strata.SoilClass[0] = 12; // upper stratum: no column
    strata.SoilClass[1] = 2;
    pattern.Polygons = &library;
    pattern.Strata = &strata;
    pattern.Backfill = 0.05;
    lib.hanType = 3;
    cond.AutoCondAH.PlacementMethod = 9;
    Rows({{0.0, 20.0}}); // free 20.5, anchor from (5, 0) down to y = -25.45

    Evaluate();
    const typPatternStrataLengths& s = tables.StrataLengths(0);
    // The upper 5 m belong to class 12 and are dropped instead of landing in another column. The
    // 5.45 m below -20 lie under the last polygon and are counted nowhere.
    EXPECT_DOUBLE_EQ(s.Length(0, 2), 15.0); // -5 .. -20
    for (int k = 0; k < kStrataColumnCount; ++k)
        if (k != 2)
            EXPECT_EQ(s.Length(0, k), 0.0) << k;
    EXPECT_DOUBLE_EQ(s.HeadOffset[0], 0.05);
}

} // namespace
} // namespace tarvek::layout

namespace tarvek::layout {
namespace {

TEST_F(EvaluationFixture, APolygonBeyondTheStrataEntriesCountsAsStratumOne)
{
    // 22 layers of 1 m under a flat ground: 21 polygons have strata entries
    // (soil class 5), the one left over is stratum 1, whichever it is
    polygon::PolygonLibrary library;
    const std::vector<polygon::Point> ground{{0, 0}, {20, 0}};
    library.AddShape(polygon::LineKind::Ground, ground);
    // Boundaries from -1 to -21 under the ground line, closed off at -22, make the 22 layers.
    for (int y = 1; y <= 21; ++y) {
        const std::vector<polygon::Point> boundary{{0, -y}, {20, -y}};
        library.AddShape(polygon::LineKind::Boundary, boundary);
    }
    ASSERT_EQ(library.CreatePolygon(-22), 22);
    section::StrataSettingsTable strata;
    strata.SoilClass.fill(5);
    pattern.Polygons = &library;
    pattern.Strata = &strata;
    lib.hanType = 3;
    cond.AutoCondAH.PlacementMethod = 9;
    Rows({{0.0, 25.0}}); // down to y = -30

    Evaluate();
    const typPatternStrataLengths& s = tables.StrataLengths(0);
    // The anchor is 25 + 5 = 30 m long and passes through every layer, so the 22 m split into 21 m
    // of class 5 and 1 m in column 1. Because all the entries hold the same class, the result does
    // not depend on how the polygons are numbered.
    EXPECT_DOUBLE_EQ(s.Length(0, 5), 21.0);
    EXPECT_DOUBLE_EQ(s.Length(0, 1), 1.0);
}

} // namespace
} // namespace tarvek::layout
