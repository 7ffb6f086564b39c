// The search as the automatic-calculation window runs it: both libraries on
// the factory catalogues, the bar and the patterns on a recording window, the
// film written with one frame per stored result, a stop, and a stored result
// drawn again for the window.

#include "main/shell/ShellLayoutSearch.h"

#include "anchorcalc/engine/AncRecords.h"
#include "common/AppPaths.h"
#include "common/MessageSink.h"
#include "main/data/DesignCase.h"
#include "main/section/SectionData.h"
#include "main/shell/AnchorSession.h"
#include "main/shell/engine/CaseRunState.h"
#include "reaction/engine/HanRecords.h"
#include "reaction/engine/clsHanryoku.h"
#include "reaction/tests/AllowableStressBodies.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>

namespace tarvek::shell {
namespace {

namespace fs = std::filesystem;
using section::SlopeSection;
using section::typPoint2D;

void setLine(SlopeSection& s, int line, std::initializer_list<typPoint2D> points)
{
    int i = 0;
    for (const typPoint2D& p : points)
        s.SectionLines(i++, line) = p;
    s.SectionLineCounts[static_cast<std::size_t>(line)] = static_cast<std::int16_t>(i);
}

class RecordingView : public section::SearchProgressView {
public:
    section::SearchProgress* progress = nullptr;
    int stopAtEvent = -1; // the n-th event pass (1-based) answers the stop question with Yes
    int maximum = -1;
    std::vector<int> values;
    std::vector<bool> shown;
    int patterns = 0;
    int events = 0;
    void SetProgressBarVisible(bool visible) override { shown.push_back(visible); }
    void SetProgressRange(int m) override { maximum = m; }
    void SetProgressValue(int v) override { values.push_back(v); }
    void ProcessEvents() override
    {
        if (++events == stopAtEvent && progress != nullptr)
            progress->StopRequested = -1;
    }
    void ShowSearchPattern(const section::DisplayList& pattern) override
    {
        ++patterns;
        EXPECT_FALSE(pattern.empty());
    }
};

std::uint32_t u32At(const std::string& bytes, std::size_t at)
{
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(bytes.at(at + static_cast<std::size_t>(i)));
    return v;
}

class ShellSearch : public ::testing::Test {
protected:
    void SetUp() override
    {
        paths.ensureUserData();
        ASSERT_TRUE(session.Start());
        session.Library().Set_pintUnit(1);
        fs::copy(fs::path(TARVEK_FACTORY_DATA_DIR) / "HanData", scratch / "HanData", fs::copy_options::recursive);
        hanryoku.DataPath(scratch / "HanData");
        hanryoku.DataInit(dc.HanDesign, dc.HanDesign2);
        hanryoku.SIunit(true);
        dc.HanDesign = reaction::testbodies::crossBlock(true);
        dc.HanDesign.Type_Han = 0;
        dc.HanDesign.IsSiji = 0;
        dc.HanDesign.WakuCalcType = 1;
        hanryoku.HanData(dc.HanDesign);
        dc.DesignGenbaFrameList = hanryoku.GetGenbaFrameListClone();

        anchor::typANCINF& a = dc.AnchorDesign;
        a.sngGRest = {10.0f, 100.0f};
        a.sngAngFri = 0.0f;
        a.usrCond[1].sngResFri = 0.8f;
        a.usrCond[0].sngDSafetyFac = 2.5f;
        a.intTendonNum = 0;
        for (const auto& [code, meCode] : {std::pair<std::int16_t, std::int16_t>{1, 1}, {1, 6}}) {
            anchor::typTENINF& t = a.usrTENDON[static_cast<std::size_t>(a.intTendonNum++)];
            t.intCode = code;
            t.intMeCode = meCode;
            t.sngStrsAdh = {10.0f, 1.0f};
            t.TeityakuType = 1;
        }
        dc.AncSelectNumType = 0;
        dc.AncSelectType = 0;

        SlopeSection& s = dc.Section;
        setLine(s, section::kGroundSurfaceLine, {{-30, 20}, {0, 20}, {20, 0}, {50, 0}});
        setLine(s, section::kSlipSurfaceLine, {{-50, 17}, {50, 7}});
        setLine(s, section::kAnchorageGroundLine, {{-50, 13}, {50, 3}});
        section::SlopeRange& r = s.SlopeRanges[0];
        r.PointNo = {2, 3};
        r.HaitiType = 1;
        r.Pich[1] = 1.0;
        r.AncEndType = 2;
        r.AncEndLen = 2.0;
        s.SectionDrawRange = {-30, 50, -30, 30};

        layout::LayoutConditionSet& set = dc.Layout;
        set.LayoutRanges.SpacingRange = {2.0, 2.0, 1.0};
        set.LayoutRanges.RowRange = {3, 3, 1};
        set.LayoutRanges.InclinationRange = {20, 40, 10};
        set.LayoutConditions.VerticalSpacingMode = 1;
        set.LayoutConditions.VerticalSpacingFixed = 2.0;
        set.LayoutConditions.InsertionMargin = 0.0;
        set.LayoutConditions.InsertionMarginDirection = 1;
        set.AutoCondAN.TopOverhangMode = 0;
        set.AutoCondAN.BottomOverhangMode = 0;
        view.progress = &progress;
    }

    test_support::ScratchDir scratch;
    AppPaths paths{scratch / "bin", TARVEK_FACTORY_DATA_DIR, scratch / "user", scratch.path()};
    AnchorSession session{paths};
    RecordingMessageSink messages;
    reaction::clsHanryoku hanryoku{messages};
    casedata::DesignCase dc = casedata::NewDesignCase(nullptr);
    CaseRunState run;
    ShellLayoutSearch search{paths, dc, run, session.Library(), hanryoku, messages, [](float) {}};
    section::SearchProgress progress;
    RecordingView view;
};

TEST_F(ShellSearch, TheFilmHoldsOneFramePerResultAndTheWindowSeesEveryPattern)
{
    const fs::path film = scratch / "search.avi";
    dc.Layout.LayoutConditions.FilmEnabled = -1;
    dc.Layout.LayoutConditions.FilmPath = film.string();
    search.Run(progress, view);

    EXPECT_TRUE(messages.messages.empty()) << messages.messages.front().text;
    EXPECT_EQ(view.maximum, 6);
    EXPECT_EQ(view.values, (std::vector<int>{2, 4, 6, 0}));
    EXPECT_EQ(view.shown, (std::vector<bool>{true, false}));
    EXPECT_EQ(view.patterns, 3);
    EXPECT_EQ(view.events, 3);
    EXPECT_EQ(dc.PatternCount, 6);
    EXPECT_EQ(dc.ResultRowCounter, 6);
    EXPECT_EQ(run.PatternCostsPending, 1) << "the results window estimates the new patterns' costs";
    ASSERT_EQ(dc.PatternResultsSaved.size(), 7u);
    EXPECT_FLOAT_EQ(dc.PatternResultsSaved[5].Anckeikaku, 40.0f);

    std::ifstream in(film, std::ios::binary);
    ASSERT_TRUE(in);
    const std::string avi((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(avi.size(), 100u);
    const std::size_t avih = avi.find("avih");
    ASSERT_NE(avih, std::string::npos);
    EXPECT_EQ(u32At(avi, avih + 8 + 16), 6u); // total frames
}

TEST_F(ShellSearch, AFilmThatCannotBeStartedIsSaidAndTheSearchRunsWithoutIt)
{
    dc.Layout.LayoutConditions.FilmEnabled = -1;
    dc.Layout.LayoutConditions.FilmPath = (scratch / "missing" / "search.avi").string();
    search.Run(progress, view);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_FALSE(messages.messages[0].text.empty());
    EXPECT_EQ(dc.PatternCount, 6);
    EXPECT_FALSE(fs::exists(scratch / "missing"));
}

TEST_F(ShellSearch, AStopKeepsTheFinishedPatternsAndAStoredResultDrawsAgain)
{
    view.stopAtEvent = 2;
    search.Run(progress, view);
    EXPECT_TRUE(progress.Stopped());
    EXPECT_EQ(view.patterns, 2);
    EXPECT_EQ(dc.PatternCount, 4);
    EXPECT_EQ(search.Tables().StoredResultCount, 4);

    section::PatternDrawing drawing;
    ASSERT_TRUE(search.DrawPattern(3, dc.PatternResultsSaved[3], false, drawing));
    EXPECT_DOUBLE_EQ(drawing.VerticalSpacing, 2.0);
    ASSERT_EQ(drawing.Rows.size(), 3u);
    EXPECT_GT(drawing.Rows[0].AnchorLength, drawing.Rows[0].FreeLength);
    EXPECT_FALSE(drawing.Layer.empty());
    // a result beyond the search, or not the one the window means, is not drawn
    EXPECT_FALSE(search.DrawPattern(4, dc.PatternResultsSaved[3], false, drawing));
    anchor::TypKekka other = dc.PatternResultsSaved[3];
    other.Dansuu = 5;
    EXPECT_FALSE(search.DrawPattern(3, other, false, drawing));
}

} // namespace
} // namespace tarvek::shell
