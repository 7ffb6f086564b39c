// The search from start to end: on the factory catalogues with both
// libraries themselves, and on small fakes for the stop, the film frames,
// a failure and the pattern-by-pattern state.

#include "main/layout/engine/LayoutSearchDriver.h"

#include "anchorcalc/engine/AncLimit.h"
#include "anchorcalc/engine/AncRecords.h"
#include "anchorcalc/engine/CDataCheck.h"
#include "anchorcalc/engine/clsAnchor.h"
#include "common/VbError.h"
#include "estimate/engine/CondRecords.h"
#include "main/data/DesignCase.h"
#include "main/data/SectionData.h"
#include "main/layout/engine/AnchorCrossings.h"
#include "main/layout/engine/AnchorRowDrawing.h"
#include "main/layout/engine/tests/FactoryLayoutSearch.h"
#include "main/layout/engine/tests/LayoutDrawingSupport.h"
#include "main/section/engine/tests/SectionLineSupport.h"
#include "reaction/engine/AutoSizing.h"
#include "reaction/engine/CDataGenbaFrameList.h"
#include "reaction/engine/CDataSeinouKeisuu.h"
#include "reaction/engine/CDataUragome.h"
#include "reaction/engine/HanRecords.h"
#include "reaction/engine/clsHanryoku.h"
#include "reaction/tests/AllowableStressBodies.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <variant>
#include <vector>

namespace tarvek::layout {
namespace {

namespace fs = std::filesystem;
using section::SlopeSection;
using section::typPoint2D;

using section::testlines::SetSectionLine;

// A face falling to the right from (0, 20) to (20, 0), flat ground on both
// sides; a straight slip surface y = 12 - 0.1x and the anchorage line
// y = 8 - 0.1x below it; one range over the face (28.284 m), its first row
// 1 m below the top, 2 m kept free at the foot.
SlopeSection TestSection()
{
    SlopeSection s;
    SetSectionLine(s, section::kGroundSurfaceLine, {{-30, 20}, {0, 20}, {20, 0}, {50, 0}});
    SetSectionLine(s, section::kSlipSurfaceLine, {{-50, 17}, {50, 7}});
    SetSectionLine(s, section::kAnchorageGroundLine, {{-50, 13}, {50, 3}});
    section::SlopeRange& r = s.SlopeRanges[0];
    r.PointNo = {2, 3};
    r.HaitiType = 1;
    r.Pich[1] = 1.0;
    r.AncEndType = 2;
    r.AncEndLen = 2.0;
    s.SectionDrawRange.XBoundA = -30;
    s.SectionDrawRange.XBoundB = 50;
    s.SectionDrawRange.YBoundA = -30;
    s.SectionDrawRange.YBoundB = 30;
    return s;
}

void Ranges(LayoutConditionSet& set, std::array<double, 3> spacing, std::array<double, 3> rows,
            std::array<double, 3> inclination)
{
    set.LayoutRanges.SpacingRange = spacing;
    set.LayoutRanges.RowRange = rows;
    set.LayoutRanges.InclinationRange = inclination;
    set.LayoutConditions.VerticalSpacingMode = 1;
    set.LayoutConditions.VerticalSpacingFixed = 2.0;
    set.LayoutConditions.InsertionMargin = 0.0;
    set.LayoutConditions.InsertionMarginDirection = 1;
    set.LayoutConditions.SlipAngleMode = 1;
    set.LayoutConditions.FreeLengthRoundMode = 0;
    set.AutoCondAN.TopOverhangMode = 0;
    set.AutoCondAN.BottomOverhangMode = 0;
}

// ---- fakes ----------------------------------------------------------------

// Two result rows per calculation (La 5 m, 300 kN); it can refuse a record
// or throw on a chosen call.
class FakeAnchors : public PatternAnchorLibrary {
public:
    int calls = 0;
    int refuseCall = -1; // 1-based call refused
    int throwCall = -1;
    int ends = 0;
    bool CheckInput(const anchor::typANCINF&, RecordingMessageSink& messages) override
    {
        if (calls + 1 == refuseCall) {
            ++calls;
            messages.show({"ｱﾝｶｰ傾角が範囲外です。", "入力エラー", MessageIcon::Exclamation});
            return false;
        }
        return true;
    }
    void ExecCalcA(const anchor::typANCINF& rec, std::int16_t, std::int16_t,
                   std::shared_ptr<anchor::CDataCheck>) override
    {
        ++calls;
        if (calls == throwCall)
            throw VbError(VbError::kDivisionByZero, "Division by zero");
        rows_ = rec.intGPlateNum;
        spacing_ = rec.sngGHInterval;
        inclination_ = rec.sngGIncUpp;
    }
    std::int16_t ResultCount() const override { return 2; }
    std::int16_t ResErrorNumber() const override { return 0; }
    void MVkekka(std::vector<anchor::TypKekka>& out) const override
    {
        for (std::size_t i = 0; i < 2; ++i) {
            out[i].Kettei_La = 5.0f;
            out[i].AncRyoku = 300.0f;
            out[i].Dansuu = rows_;
            out[i].Kankaku = spacing_;
            out[i].Anckeikaku = inclination_;
            out[i].Tendon = "T" + std::to_string(i);
        }
    }
    void Joy(std::vector<anchor::typ_Anc>& out) const override { out.assign(3, {}); }
    void ExecCalcAEnd() override { ++ends; }

private:
    std::int16_t rows_ = 0;
    float spacing_ = 0.0f;
    float inclination_ = 0.0f;
};

// A crib frame that always passes with 300 x 300.
class FakeReaction : public ReactionSizingLibrary {
public:
    int ends = 0;
    std::int16_t HanType() const override { return 1; }
    void HanData(const reaction::typHanInf&) override {}
    void ExecCalcAN(reaction::typHanInf&, reaction::typHan2Inf&, reaction::typHanAutoN& rec,
                    const reaction::DataContener&) override
    {
        rec.HanOK = -1;
        rec.b = 300;
        rec.h = 300;
    }
    void ExecCalcAH(reaction::typHanInf&, reaction::typHan2Inf&, reaction::typHanAutoH&,
                    const reaction::DataContener&) override
    {
    }
    void ExecCalcAJ(reaction::typHanInf&, reaction::typHan2Inf&, reaction::typHanAutoJ&,
                    const reaction::DataContener&) override
    {
    }
    void ExecCalcAR(reaction::typHanInf&, reaction::typHan2Inf&, reaction::typHanAutoR&,
                    const reaction::DataContener&) override
    {
    }
    void ExecCalcAG(reaction::typHanInf&, reaction::typHan2Inf&, reaction::typHanAutoG&) override {}
    void ExecCalcA2(reaction::typHanInf&, reaction::typHan2Inf&, reaction::typHanAuto2&) override {}
    void ExecCalcAEnd(std::int16_t) override { ++ends; }
};

class RecordingObserver : public LayoutSearchObserver {
public:
    section::SearchProgress* progress = nullptr;
    int stopAfterPattern = -1; // 0-based
    int started = -1;
    int frames = 0;
    std::vector<int> counters;
    std::vector<section::DisplayList> drawings;
    std::vector<ResultDisplay> shown;
    std::vector<RowLengthGrids> grids;
    void Started(int total) override { started = total; }
    void ShowResult(const ResultDisplay& d) override { shown.push_back(d); }
    void ShowRowLengthGrids(const RowLengthGrids& g) override { grids.push_back(g); }
    std::vector<section::DisplayList> frameDrawings;
    void CaptureFrame(const section::DisplayList& d) override
    {
        ++frames;
        frameDrawings.push_back(d);
    }
    void PatternFinished(const SearchPatternReport& r) override
    {
        counters.push_back(r.ResultCounter);
        drawings.push_back(*r.Drawing);
        if (r.PatternIndex == stopAfterPattern && progress != nullptr)
            progress->StopRequested = -1;
    }
};

// The case records the search reads, with both libraries faked.
struct FakeCase {
    casedata::DesignCase dc;
    SlopeSection section = TestSection();
    reaction::CDataGenbaFrameList frames;
    reaction::CDataUragome uragome;
    estimate::typCOND_CHOICE cost = estimate::MakeDefaultCondChoice();
    anchor::AncLimit limits{};
    FakeAnchors anchors;
    FakeReaction reaction;
    SizingCase sizing{dc.HanDesign, dc.HanDesign2, frames, *dc.DesignSeinouKeisuu, dc.Layout};
    LayoutSearchTables tables;
    section::SearchProgress progress;
    RecordingObserver observer;

    FakeCase()
    {
        for (int i = 0; i < 24; ++i)
            frames.AddNew();
        limits.pusrM2.sngUpp = 10.0f;
        dc.AnchorDesign.intTendonNum = 2;
        Ranges(dc.Layout, {2.0, 2.0, 1.0}, {3, 3, 1}, {20, 40, 10});
        observer.progress = &progress;
        cost.IsAshiba = 0;
    }
    LayoutSearchCase searchCase()
    {
        return LayoutSearchCase{section, dc.Layout, dc.AnchorDesign, sizing,  1,    0,
                                nullptr, limits,    nullptr,         uragome, cost, "現場打コンクリートのり枠工"};
    }
    LayoutSearchOutcome run()
    {
        return RunLayoutSearch(searchCase(), LayoutSearchLibraries{anchors, reaction}, tables, progress, observer);
    }
};

bool HasBodyColour(const section::DisplayList& list)
{
    for (const section::DrawLine& l : test_drawing::linesOf(list))
        if (l.pen.colour == kReactionBodyColour)
            return true;
    return false;
}

TEST(LayoutSearchDriver, EveryPatternStoredInVisitingOrderWithOneFramePerResultWhenFilmed)
{
    FakeCase f;
    f.dc.Layout.LayoutConditions.FilmEnabled = -1;
    f.progress.StopRequested = -1; // a stop left from before is cleared when the search starts
    const LayoutSearchOutcome out = f.run();
    EXPECT_FALSE(out.Stopped);
    EXPECT_FALSE(out.Failure);
    EXPECT_EQ(out.PatternsRun, 3);
    EXPECT_EQ(f.observer.started, 6);
    EXPECT_EQ(f.observer.counters, (std::vector<int>{2, 4, 6}));
    EXPECT_EQ(f.observer.frames, 6);
    EXPECT_EQ(f.tables.StoredResultCount, 6);
    EXPECT_EQ(f.tables.CurrentResultIndex, 5);
    ASSERT_EQ(f.tables.PatternResultsSaved.size(), 7u);
    EXPECT_FLOAT_EQ(f.tables.PatternResultsSaved[1].Anckeikaku, 20.0f);
    EXPECT_FLOAT_EQ(f.tables.PatternResultsSaved[2].Anckeikaku, 30.0f);
    EXPECT_EQ(f.tables.PatternResultsSaved[5].Tendon, "T1");
    // the case's record holds the last pattern
    EXPECT_FLOAT_EQ(f.dc.AnchorDesign.sngGIncUpp, 40.0f);
    EXPECT_EQ(f.dc.AnchorDesign.intGPlateNum, 3);
    EXPECT_EQ(f.anchors.ends, 1);
    EXPECT_EQ(f.reaction.ends, 1);
    EXPECT_TRUE(HasBodyColour(f.observer.drawings[0]));
}

TEST(LayoutSearchDriver, NoFramesWithoutTheFilm)
{
    FakeCase f;
    f.run();
    EXPECT_EQ(f.observer.frames, 0);
}

TEST(LayoutSearchDriver, AStopAfterTheSecondPatternKeepsTwoPatternsAndSavesThem)
{
    FakeCase f;
    f.observer.stopAfterPattern = 1;
    const LayoutSearchOutcome out = f.run();
    EXPECT_TRUE(out.Stopped);
    EXPECT_EQ(out.PatternsRun, 2);
    EXPECT_EQ(f.progress.StopRequested, -1);
    EXPECT_EQ(f.tables.StoredResultCount, 4);
    EXPECT_EQ(f.tables.CurrentResultIndex, 3);
    EXPECT_EQ(f.tables.PatternResultsSaved[3].Tendon, "T1");
    EXPECT_EQ(f.tables.PatternResultsSaved[4], anchor::TypKekka{});
    EXPECT_EQ(f.anchors.ends, 1);
    EXPECT_EQ(f.reaction.ends, 1);
}

TEST(LayoutSearchDriver, AFailureEndsThroughTheEndStepsWithAMessage)
{
    FakeCase f;
    f.anchors.throwCall = 2;
    const LayoutSearchOutcome out = f.run();
    ASSERT_TRUE(out.Failure);
    EXPECT_NE(out.Failure->text.find("エラー番号：11"), std::string::npos) << out.Failure->text;
    EXPECT_EQ(out.Failure->icon, MessageIcon::Critical);
    EXPECT_EQ(out.PatternsRun, 1);
    EXPECT_EQ(f.tables.StoredResultCount, 2) << "the finished pattern is kept";
    EXPECT_EQ(f.tables.PatternResultsSaved[1].Tendon, "T1");
    EXPECT_EQ(f.anchors.ends, 1);
    EXPECT_EQ(f.reaction.ends, 1);
}

// The refused second pattern: code 2 for both its results, no bodies drawn
// from the first pattern's sizing, the refusal handed back once.
TEST(LayoutSearchDriver, ARefusedPatternGetsCodeTwoAndNoBodiesOfTheLastPattern)
{
    FakeCase f;
    f.anchors.refuseCall = 2;
    f.anchors.throwCall = -1;
    const LayoutSearchOutcome out = f.run();
    ASSERT_TRUE(out.Refusal);
    EXPECT_EQ(out.Refusal->text, "ｱﾝｶｰ傾角が範囲外です。");
    EXPECT_EQ(f.tables.StoredResultCount, 6);
    for (int k : {2, 3}) {
        const anchor::TypKekka& r = f.tables.PatternResultsSaved[static_cast<std::size_t>(k)];
        EXPECT_EQ(r.ErrNo, 2) << k;
        EXPECT_EQ(r.Tendon, "計算不能") << k;
        EXPECT_EQ(r.Dansuu, 3) << k;
        EXPECT_FLOAT_EQ(r.Anckeikaku, 30.0f) << k;
        EXPECT_FLOAT_EQ(r.Kankaku, 2.0f) << k;
    }
    EXPECT_TRUE(HasBodyColour(f.observer.drawings[0]));
    EXPECT_FALSE(HasBodyColour(f.observer.drawings[1]));
    EXPECT_TRUE(HasBodyColour(f.observer.drawings[2]));
}

bool HasAnchorColour(const section::DisplayList& list)
{
    for (const section::DrawLine& l : test_drawing::linesOf(list))
        if (l.pen.colour == kAnchorColour)
            return true;
    return false;
}

// Frame n of the film is result n, the refused pattern's two results
// included: their frames show the section with the rows' numbers, no anchors.
TEST(LayoutSearchDriver, TheFilmHasOneFramePerStoredResultARefusedPatternsIncluded)
{
    FakeCase f;
    f.anchors.refuseCall = 2;
    f.dc.Layout.LayoutConditions.FilmEnabled = -1;
    f.run();
    EXPECT_EQ(f.tables.StoredResultCount, 6);
    ASSERT_EQ(f.observer.frames, 6);
    for (int k = 0; k < 6; ++k) {
        const bool refused = k == 2 || k == 3;
        EXPECT_EQ(HasAnchorColour(f.observer.frameDrawings[static_cast<std::size_t>(k)]), !refused) << k;
        EXPECT_FALSE(f.observer.frameDrawings[static_cast<std::size_t>(k)].empty()) << k;
    }
}

TEST(LayoutSearchDriver, RedrawingAResultLeavesTheSearchsAnchorRows)
{
    FakeCase f;
    f.run();
    f.tables.PatternAnchorRows[0].Int_Stdd1 = 77; // result 0's cost data
    const auto before = f.tables.PatternAnchorRows;
    const DrawnResult drawn =
        DrawLayoutResult(f.searchCase(), LayoutSearchLibraries{f.anchors, f.reaction}, f.tables, 3);
    EXPECT_EQ(f.tables.PatternAnchorRows, before);
    ASSERT_EQ(drawn.Grids.Rows.size(), 3u);
    EXPECT_FALSE(drawn.Drawing.empty());
    EXPECT_EQ(f.anchors.ends, 2);
}

} // namespace
} // namespace tarvek::layout

namespace tarvek::layout {
namespace {

// ---- on the factory catalogues ----------------------------------------------

class FactorySearch : public ::testing::Test, protected testcase::FactoryLayoutSearch {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(OpenFactoryCatalogues(scratch.path(), {10.0f, 100.0f})); // Pr 100 kN/m
        Ranges(dc.Layout, {2.0, 2.0, 1.0}, {3, 3, 1}, {30, 30, 5});
    }

    LayoutSearchOutcome run() { return RunSearch(section, observer); }

    test_support::ScratchDir scratch;
    SlopeSection section = TestSection();
    RecordingObserver observer;
};

// One pattern: spacing 2 m, 3 rows 2 m apart, inclination 30°, the
// site-cast crib frame sized 300 x 300 (the factory frame's one section), no
// back-fill, free lengths rounded up to 0.5 m. By hand:
// - rows along the face from its foot (20, 0): 28.284 - 1 = 27.284, 25.284,
//   23.284 m, so the heads are (20 - d/√2, d/√2): (0.7073, 19.2927),
//   (2.1215, 17.8785), (3.5357, 16.4643);
// - each anchor runs down to the left, (-cos 30°, -sin 30°), and meets
//   y = 8 - 0.1x after t = (y + 0.1x - 8) / (sin 30° + 0.1 cos 30°)
//   = 19.372, 17.202, 15.032 m;
// - head offset 0.3 m (the frame's height): 19.672, 17.502, 15.332 rounded
//   up to 20.0, 18.0, 15.5 m, top row first; 53.5 m in all;
// - θ: the chord of the slip surface, atan 0.1 = 5.71°;
// - per tendon: bond total La × 3, anchor total 53.5 + 3 La, per 10 m of slope
//   width 10 / 2 × the total.
// (La and the tendons are the anchor library's own.)
TEST_F(FactorySearch, OneCribFramePatternWithTwoTendons)
{
    const LayoutSearchOutcome out = run();
    ASSERT_FALSE(out.Failure) << out.Failure->text;
    EXPECT_FALSE(out.Refusal);
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_FLOAT_EQ(dc.AnchorDesign.sngGrade, 5.71f);
    ASSERT_EQ(tables.StoredResultCount, 2);
    EXPECT_EQ(tables.CurrentResultIndex, 1);
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        const anchor::TypKekka& r = tables.PatternResultsSaved[static_cast<std::size_t>(k)];
        EXPECT_EQ(r.ErrNo, 0);
        EXPECT_EQ(r.Dansuu, 3);
        EXPECT_FLOAT_EQ(r.Kankaku, 2.0f);
        EXPECT_FLOAT_EQ(r.Anckeikaku, 30.0f);
        EXPECT_FLOAT_EQ(r.TateKankaku, 2.0f);
        EXPECT_FALSE(r.Tendon.empty());
        ASSERT_GT(r.Kettei_La, 0.0f);
        const RowLengths& free = tables.PatternFreeLengths[static_cast<std::size_t>(k)];
        EXPECT_EQ(free[0], 20.0);
        EXPECT_EQ(free[1], 18.0);
        EXPECT_EQ(free[2], 15.5);
        EXPECT_EQ(free[3], 0.0);
        const typPatternDetail& d = tables.PatternDetailsSaved[static_cast<std::size_t>(k)];
        const double la = r.Kettei_La;
        EXPECT_DOUBLE_EQ(d.FreeLengthTotal, 53.5);
        EXPECT_DOUBLE_EQ(d.BondLengthTotal, 3 * la);
        EXPECT_DOUBLE_EQ(d.AnchorLengthTotal, 53.5 + 3 * la);
        EXPECT_DOUBLE_EQ(d.AnchorLengthPer10m, 5.0 * (53.5 + 3 * la));
        EXPECT_EQ(tables.PatternBodySummary[static_cast<std::size_t>(k)].SizedOK, -1);
        EXPECT_EQ(tables.PatternBodySummary[static_cast<std::size_t>(k)].SectionA, 300.0f);
        EXPECT_EQ(tables.PatternRangeRowCounts[static_cast<std::size_t>(k)][0], 3);
        EXPECT_EQ(tables.PatternRangeRowCounts[static_cast<std::size_t>(k)][1], -1);
    }
    // the two tendons are different results
    EXPECT_NE(tables.PatternResultsSaved[0].Tendon, tables.PatternResultsSaved[1].Tendon);
    // the search's anchor rows, one per tendon
    EXPECT_EQ(tables.PatternAnchorRowsCalls, 1);
    EXPECT_NE(tables.PatternAnchorRows[1].Int_Stdd1, 0);
}

// Result 1 drawn again: the same rows as the search stored, top first, and
// the totals 53.5 m and 10 / 2 x 53.5 = 267.50 m per 10 m.
TEST_F(FactorySearch, AStoredResultDrawnAgainHasTheSearchsRows)
{
    ASSERT_FALSE(run().Failure);
    const DrawnResult drawn = DrawResult(section, 1);
    ASSERT_EQ(drawn.Grids.Rows.size(), 3u);
    EXPECT_EQ(drawn.Grids.Rows[0].FreeLength, 20.0);
    EXPECT_EQ(drawn.Grids.Rows[1].FreeLength, 18.0);
    EXPECT_EQ(drawn.Grids.Rows[2].FreeLength, 15.5);
    EXPECT_EQ(drawn.Grids.Totals.FreeLengthSum, 53.5);
    EXPECT_EQ(drawn.Grids.Totals.FreeLengthPer10m, "267.50");
    EXPECT_DOUBLE_EQ(drawn.Grids.Rows[0].AnchorLength, 20.0 + tables.PatternResultsSaved[1].Kettei_La);
    EXPECT_DOUBLE_EQ(drawn.VerticalSpacing, 2.0);
    EXPECT_DOUBLE_EQ(tables.PatternResults[1].theta, 5.71);
    EXPECT_EQ(tables.FreeLengths(1)[2], 15.5);
    // the search showed the same grids and the result's figures when it stored result 1
    ASSERT_GE(observer.grids.size(), 2u);
    EXPECT_EQ(observer.grids[1].Rows, drawn.Grids.Rows);
    EXPECT_EQ(observer.grids[1].Totals, drawn.Grids.Totals);
    ASSERT_GE(observer.shown.size(), 2u);
    EXPECT_EQ(observer.shown[1].ResultNumber, 2);
    EXPECT_EQ(observer.shown[1].BondLength, tables.PatternResultsSaved[1].Kettei_La);

    // the rows are numbered on the drawing from the top row down, in the
    // search's pattern and in the redraw alike
    const auto labelsOf = [](const section::DisplayList& list) {
        std::vector<section::DrawText> labels;
        for (const section::DrawItem& item : list.items())
            if (const auto* t = std::get_if<section::DrawText>(&item))
                if (t->text.size() > 1 && t->text[0] == ' ' &&
                    t->text.find_first_not_of("0123456789", 1) == std::string::npos)
                    labels.push_back(*t);
        return labels;
    };
    ASSERT_FALSE(observer.drawings.empty());
    for (const section::DisplayList* list :
         std::vector<const section::DisplayList*>{&drawn.Drawing, &observer.drawings[0]}) {
        const std::vector<section::DrawText> labels = labelsOf(*list);
        ASSERT_EQ(labels.size(), 3u);
        EXPECT_EQ(labels[0].text, " 1");
        EXPECT_EQ(labels[1].text, " 2");
        EXPECT_EQ(labels[2].text, " 3");
        EXPECT_GT(labels[0].at.Y, labels[1].at.Y);
        EXPECT_GT(labels[1].at.Y, labels[2].at.Y);
    }
}

TEST_F(FactorySearch, AStopAfterTheSecondPatternKeepsItsFourResults)
{
    Ranges(dc.Layout, {2.0, 2.0, 1.0}, {3, 3, 1}, {20, 40, 10});
    observer.progress = &progress;
    observer.stopAfterPattern = 1;
    const LayoutSearchOutcome out = run();
    EXPECT_TRUE(out.Stopped);
    EXPECT_EQ(tables.StoredResultCount, 4);
    EXPECT_FLOAT_EQ(tables.PatternResultsSaved[3].Anckeikaku, 30.0f);
    EXPECT_EQ(tables.PatternResultsSaved[4], anchor::TypKekka{});
}

} // namespace
} // namespace tarvek::layout
