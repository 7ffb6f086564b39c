// The search as the automatic-calculation window runs it: both libraries on
// the factory catalogues, the search on its worker while a recording window
// takes the patterns on the test's (the window's) thread, the film written
// with one frame per stored result, a stop and the stop question, a library's
// box on the window's thread, a stored result drawn again for the window,
// and the results of the case in place now only.

#include "main/shell/ShellLayoutSearch.h"

#include "anchorcalc/engine/AncLimit.h"
#include "anchorcalc/engine/AncRecords.h"
#include "anchorcalc/engine/CatalogSchemas.h"
#include "anchorcalc/engine/clsAnchor.h"
#include "common/AppPaths.h"
#include "common/MessageSink.h"
#include "common/forms/QtMessageSink.h"
#include "main/data/DesignCase.h"
#include "main/data/SectionData.h"
#include "main/layout/engine/LayoutSearchDriver.h"
#include "main/layout/engine/PatternAnchorCalc.h"
#include "main/layout/engine/PatternSizing.h"
#include "main/results/forms/frmKekka.h"
#include "main/section/engine/tests/SectionLineSupport.h"
#include "main/shell/AnchorSession.h"
#include "main/shell/ShellResultsWindow.h"
#include "main/shell/engine/CaseRunState.h"
#include "main/tests/SearchableCase.h"
#include "platform/widgets/SpreadGrid.h"
#include "reaction/engine/CDataUragome.h"
#include "reaction/engine/HanRecords.h"
#include "reaction/engine/clsHanryoku.h"
#include "reaction/tests/AllowableStressBodies.h"
#include "testsupport/ScratchDir.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>

namespace tarvek::shell {
namespace {

namespace fs = std::filesystem;
using section::SlopeSection;
using section::typPoint2D;

bool OnWindowThread()
{
    return QThread::currentThread() == QCoreApplication::instance()->thread();
}

using section::testlines::SetSectionLine;

class RecordingView : public section::SearchProgressView {
public:
    int maximum = -1;
    std::vector<int> values;
    std::vector<bool> shown;
    int patterns = 0;
    int results = 0;
    int events = 0;
    bool offThread = false; // a call came from another thread than the window's
    // called on the window's thread with each pattern's number (1-based)
    std::function<void(int pattern)> onPattern;

    void SetProgressBarVisible(bool visible) override { note(), shown.push_back(visible); }
    void SetProgressRange(int m) override { note(), maximum = m; }
    void SetProgressValue(int v) override { note(), values.push_back(v); }
    void ProcessEvents() override { note(), ++events; }
    void ShowSearchResult(const section::SearchResultFigures&) override { note(), ++results; }
    void ShowSearchPattern(const section::DisplayList& pattern) override
    {
        note();
        ++patterns;
        EXPECT_FALSE(pattern.empty());
        if (onPattern)
            onPattern(patterns);
    }

private:
    void note() { offThread = offThread || !OnWindowThread(); }
};

// A library's boxes as the program shows them (on the window's thread,
// whatever thread raised them), recording where each was shown.
class ThreadRecordingSink : public forms::GuiThreadMessageSink {
public:
    std::vector<Message> messages;
    int offThread = 0;

protected:
    MessageAnswer showOnGuiThread(const Message& message) override
    {
        offThread += OnWindowThread() ? 0 : 1;
        messages.push_back(message);
        return message.defaultAnswer;
    }
};

std::uint32_t u32At(const std::string& bytes, std::size_t at)
{
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(bytes.at(at + static_cast<std::size_t>(i)));
    return v;
}

// The end-to-end case: one section, a cross block, two tendons, three
// inclinations of one spacing and one row count (3 patterns, 6 results).
struct SearchSetup {
    test_support::ScratchDir scratch;
    AppPaths paths{scratch / "bin", TARVEK_FACTORY_DATA_DIR, scratch / "user", scratch.path()};
    AnchorSession session{paths};
    RecordingMessageSink messages;
    reaction::clsHanryoku hanryoku{messages};
    casedata::DesignCase dc = casedata::NewDesignCase(nullptr);
    CaseRunState run;

    SearchSetup()
    {
        paths.ensureUserData();
        EXPECT_TRUE(session.Start());
        session.Library().Set_pintUnit(1);
        fs::copy(fs::path(TARVEK_FACTORY_DATA_DIR) / "HanData", scratch / "HanData", fs::copy_options::recursive);
        hanryoku.DataPath(scratch / "HanData");
        Configure(dc);
    }

    // The case's part of the setup, for the first case and any that takes
    // its place.
    void Configure(casedata::DesignCase& c) { test_cases::ConfigureSearchableCase(c, hanryoku); }

    // The same search run serially on the test's thread, straight on the
    // driver, with the case's parts as the shell hands them over.
    layout::LayoutSearchOutcome RunSerially(layout::LayoutSearchTables& tables)
    {
        const anchor::AncLimit limits = session.Library().AncLimitGet();
        const auto uragome = dc.DesignUragome ? dc.DesignUragome : std::make_shared<reaction::CDataUragome>();
        layout::SizingCase sizing{dc.HanDesign, dc.HanDesign2, *dc.DesignGenbaFrameList, *dc.DesignSeinouKeisuu,
                                  dc.Layout};
        layout::ClsAnchorPatternLibrary anchors(session.Library());
        layout::ClsHanryokuSizingLibrary bodies(hanryoku);
        const layout::LayoutSearchCase searchCase{dc.Section,
                                                  dc.Layout,
                                                  dc.AnchorDesign,
                                                  sizing,
                                                  dc.AncSelectNumType,
                                                  dc.AncSelectType,
                                                  dc.DesignDataCheck,
                                                  limits,
                                                  dc.DesignThicknessList.get(),
                                                  *uragome,
                                                  dc.RodoChoice,
                                                  dc.HanDesign.Han_Title,
                                                  false};
        section::SearchProgress progress;
        layout::LayoutSearchObserver observer;
        return layout::RunLayoutSearch(searchCase, {anchors, bodies}, tables, progress, observer);
    }
};

class ShellSearch : public ::testing::Test {
protected:
    SearchSetup setup;
    casedata::DesignCase& dc = setup.dc;
    test_support::ScratchDir& scratch = setup.scratch;
    RecordingMessageSink& messages = setup.messages;
    ShellLayoutSearch search{setup.paths,    dc,       setup.run,   setup.session.Library(),
                             setup.hanryoku, messages, [](float) {}};
    section::SearchProgress progress;
    RecordingView view;
};

TEST_F(ShellSearch, TheFilmHoldsOneFramePerResultAndTheWindowSeesEveryPatternOnItsThread)
{
    const fs::path film = scratch / "search.avi";
    dc.Layout.LayoutConditions.FilmEnabled = -1;
    dc.Layout.LayoutConditions.FilmPath = film.string();
    search.Run(progress, view);

    EXPECT_TRUE(messages.messages.empty()) << messages.messages.front().text;
    EXPECT_FALSE(view.offThread) << "the window is only ever touched on its own thread";
    EXPECT_EQ(view.events, 0) << "the window's events run in its own loop, never pumped by the search";
    EXPECT_EQ(view.maximum, 6);
    EXPECT_EQ(view.values, (std::vector<int>{2, 4, 6, 0}));
    EXPECT_EQ(view.shown, (std::vector<bool>{true, false}));
    EXPECT_EQ(view.patterns, 3);
    EXPECT_EQ(view.results, 6);
    EXPECT_EQ(dc.SearchTables.StoredResultCount, 6);
    EXPECT_EQ(dc.SearchTables.ResultCounter, 6);
    EXPECT_EQ(setup.run.PatternCostsPending, 1) << "the results window estimates the new patterns' costs";
    ASSERT_EQ(dc.SearchTables.PatternResultsSaved.size(), 7u);
    EXPECT_FLOAT_EQ(dc.SearchTables.PatternResultsSaved[5].Anckeikaku, 40.0f);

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
    EXPECT_EQ(dc.SearchTables.StoredResultCount, 6);
    EXPECT_FALSE(fs::exists(scratch / "missing"));
}

// The worker's tables, and the case records it wrote, are those of the same
// search run serially on one thread.
TEST_F(ShellSearch, TheWorkersTablesEqualASerialRun)
{
    search.Run(progress, view);
    SearchSetup serial;
    layout::LayoutSearchTables expected;
    const layout::LayoutSearchOutcome outcome = serial.RunSerially(expected);
    EXPECT_FALSE(outcome.Failure);
    const layout::LayoutSearchTables& got = dc.SearchTables;

    EXPECT_EQ(got.ResultCounter, expected.ResultCounter);
    EXPECT_EQ(got.StoredResultCount, 6);
    EXPECT_EQ(got.StoredResultCount, expected.StoredResultCount);
    EXPECT_EQ(got.CurrentResultIndex, expected.CurrentResultIndex);
    EXPECT_EQ(got.PatternResults, expected.PatternResults);
    EXPECT_EQ(got.PatternDetails, expected.PatternDetails);
    EXPECT_EQ(got.PatternResultsSaved, expected.PatternResultsSaved);
    EXPECT_EQ(got.PatternDetailsSaved, expected.PatternDetailsSaved);
    EXPECT_EQ(got.PatternFreeLengths, expected.PatternFreeLengths);
    EXPECT_EQ(got.PatternStrataLengths, expected.PatternStrataLengths);
    EXPECT_EQ(got.PatternBodySummary, expected.PatternBodySummary);
    EXPECT_EQ(got.PatternRangeRowCounts, expected.PatternRangeRowCounts);
    EXPECT_EQ(got.PatternAnchorRows, expected.PatternAnchorRows);
    EXPECT_EQ(got.PatternAnchorRowsStored, expected.PatternAnchorRowsStored);
    EXPECT_EQ(got.PatternAnchorRowsCalls, expected.PatternAnchorRowsCalls);
    // the bodies' section objects are each run's own: compared by what they hold
    ASSERT_EQ(got.PatternRangeBodies.size(), expected.PatternRangeBodies.size());
    for (std::size_t k = 0; k < got.PatternRangeBodies.size(); ++k)
        for (std::size_t r = 0; r < got.PatternRangeBodies[k].size(); ++r) {
            layout::typRangeBody a = got.PatternRangeBodies[k][r];
            layout::typRangeBody b = expected.PatternRangeBodies[k][r];
            EXPECT_EQ(a.DanmenCommon == nullptr, b.DanmenCommon == nullptr) << k << "/" << r;
            EXPECT_EQ(a.TekkinRange == nullptr, b.TekkinRange == nullptr) << k << "/" << r;
            EXPECT_EQ(a.StirrupRange == nullptr, b.StirrupRange == nullptr) << k << "/" << r;
            a.DanmenCommon = b.DanmenCommon = nullptr;
            a.TekkinRange = b.TekkinRange = nullptr;
            a.StirrupRange = b.StirrupRange = nullptr;
            EXPECT_EQ(a, b) << k << "/" << r;
        }
    EXPECT_EQ(dc.AnchorDesign, serial.dc.AnchorDesign);
    EXPECT_EQ(dc.Layout.LayoutConditions.FreeLengthRoundUnit, serial.dc.Layout.LayoutConditions.FreeLengthRoundUnit);
}

TEST_F(ShellSearch, AStopAfterTheSecondPatternKeepsExactlyTheFinishedPatternsAndAStoredResultDrawsAgain)
{
    // the user answered the stop question while the second pattern was drawn
    view.onPattern = [this](int pattern) {
        if (pattern == 2)
            progress.StopRequested = -1;
    };
    search.Run(progress, view);
    EXPECT_TRUE(progress.Stopped());
    EXPECT_EQ(view.patterns, 2);
    EXPECT_EQ(dc.SearchTables.StoredResultCount, 4);
    EXPECT_EQ(view.shown, (std::vector<bool>{true, false}));
    EXPECT_FLOAT_EQ(dc.SearchTables.PatternResultsSaved[3].Anckeikaku, 30.0f);
    EXPECT_EQ(dc.SearchTables.PatternResultsSaved[4].Anckeikaku, 0.0f) << "the third pattern never ran";

    section::PatternDrawing drawing;
    ASSERT_TRUE(search.DrawPattern(3, dc.SearchTables.PatternResultsSaved[3], false, drawing));
    EXPECT_DOUBLE_EQ(drawing.VerticalSpacing, 2.0);
    ASSERT_EQ(drawing.Rows.size(), 3u);
    EXPECT_GT(drawing.Rows[0].AnchorLength, drawing.Rows[0].FreeLength);
    EXPECT_FALSE(drawing.Layer.empty());
    // a result beyond the search, or not the one the window means, is not drawn
    EXPECT_FALSE(search.DrawPattern(4, dc.SearchTables.PatternResultsSaved[3], false, drawing));
    anchor::TypKekka other = dc.SearchTables.PatternResultsSaved[3];
    other.Dansuu = 5;
    EXPECT_FALSE(search.DrawPattern(3, other, false, drawing));
}

// A failure on the window's side (here the window's drawing of the second
// pattern) ends the search through its end steps: the finished patterns are
// kept and saved, the bar goes, and the failure is said once.
TEST_F(ShellSearch, AFailureWhileAPatternIsShownEndsTheSearchWithOneMessage)
{
    view.onPattern = [](int pattern) {
        if (pattern == 2)
            throw std::runtime_error("the view cannot draw");
    };
    search.Run(progress, view);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_NE(messages.messages[0].text.find("the view cannot draw"), std::string::npos) << messages.messages[0].text;
    EXPECT_EQ(view.patterns, 2);
    EXPECT_EQ(dc.SearchTables.StoredResultCount, 4);
    EXPECT_EQ(view.shown, (std::vector<bool>{true, false}));
    EXPECT_FALSE(progress.Stopped());
}

// The stop question as the window asks it: while it is open the search waits
// before its next pattern; its Yes stops the search there.
TEST_F(ShellSearch, WhileTheStopQuestionIsOpenTheSearchWaitsAndItsYesStopsIt)
{
    forms::QtMessageSink windowBoxes(nullptr, QStringLiteral("TARVEK14"));
    int patternsWhileOpen = -1;
    std::string asked;
    view.onPattern = [&](int pattern) {
        if (pattern != 1)
            return;
        // the stop button clicked while the first pattern is drawn
        QTimer::singleShot(0, [&] {
            // the box is answered a while after it opened
            QTimer::singleShot(300, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                ASSERT_NE(box, nullptr);
                asked = box->text().toStdString();
                patternsWhileOpen = view.patterns;
                box->button(QMessageBox::Yes)->click();
            });
            section::ConfirmStop(progress, windowBoxes);
        });
    };
    search.Run(progress, view);
    EXPECT_EQ(asked, section::kConfirmStopSearch);
    EXPECT_EQ(patternsWhileOpen, 1);
    EXPECT_TRUE(progress.Stopped());
    EXPECT_EQ(view.patterns, 1);
    EXPECT_EQ(dc.SearchTables.StoredResultCount, 2);
}

// Nothing else on the window's thread reaches the case, the libraries or the
// tables while the worker runs: no window closes, no locked window's timer
// fires, no stored result is drawn again. All of it works again afterwards.
TEST_F(ShellSearch, WhileTheSearchRunsNoWindowClosesAndNoResultIsRedrawn)
{
    QWidget mainWindow;
    mainWindow.show();
    mainWindow.setEnabled(false);
    QTimer autoSave(&mainWindow);
    int ticks = 0;
    QObject::connect(&autoSave, &QTimer::timeout, [&] { ++ticks; });
    autoSave.start(0);

    search.Run(progress, view); // a first search, so there is a result to draw
    bool closed = true;
    bool drawn = true;
    int ticksDuring = -1;
    view.onPattern = [&](int pattern) {
        if (pattern != 2)
            return;
        ticks = 0;
        QTimer::singleShot(0, [&] {
            closed = mainWindow.close();
            section::PatternDrawing drawing;
            drawn = search.DrawPattern(0, dc.SearchTables.PatternResultsSaved[0], false, drawing);
            // a question keeps the search waiting a while: the locked window's timer stays quiet
            QTimer::singleShot(100, [&] {
                ticksDuring = ticks;
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                ASSERT_NE(box, nullptr);
                box->button(QMessageBox::No)->click();
            });
            forms::QtMessageSink windowBoxes(nullptr, QStringLiteral("TARVEK14"));
            section::ConfirmStop(progress, windowBoxes);
        });
    };
    view.patterns = 0;
    search.Run(progress, view);
    EXPECT_FALSE(closed);
    EXPECT_FALSE(drawn);
    EXPECT_EQ(ticksDuring, 0);
    EXPECT_EQ(view.patterns, 3);

    QCoreApplication::processEvents();
    EXPECT_GT(ticks, 0);
    section::PatternDrawing drawing;
    EXPECT_TRUE(search.DrawPattern(0, dc.SearchTables.PatternResultsSaved[0], false, drawing));
    EXPECT_TRUE(mainWindow.close());
}

// A box the anchor library raises during the search (a tendon catalogue that
// cannot be read when the search first needs it) is shown on the window's
// thread while the worker waits, and the search goes on to its end.
TEST_F(ShellSearch, ALibrarysBoxDuringTheSearchIsShownOnTheWindowsThread)
{
    ThreadRecordingSink boxes;
    anchor::clsAnchor anchors(boxes);
    anchors.MainEXEPath(setup.paths.userDataDir());
    anchors.DataPath(setup.paths.resolve("DividoDova"));
    anchors.DatabaseFolder("AncDB00");
    ASSERT_TRUE(anchors.DataInit_LoadAnchorMDB());
    anchors.Set_pintUnit(1);
    const fs::path tendons = setup.paths.resolve("DividoDova") / "AncDB00" / std::string(anchor::kTendonFileName);
    ASSERT_TRUE(fs::exists(tendons));
    std::ofstream(tendons, std::ios::binary | std::ios::trunc) << "not a catalogue";
    ASSERT_TRUE(boxes.messages.empty());

    ShellLayoutSearch own{setup.paths, dc, setup.run, anchors, setup.hanryoku, messages, [](float) {}};
    own.Run(progress, view);
    EXPECT_FALSE(boxes.messages.empty());
    EXPECT_EQ(boxes.offThread, 0);
    EXPECT_EQ(view.patterns, 3);
    EXPECT_EQ(dc.SearchTables.StoredResultCount, 6);
}

// The inclinations the results window lists, row by row, when the shell
// opens it on the case.
std::vector<QString> ListedInclinations(ShellResultsWindow& results)
{
    std::vector<QString> listed;
    bool opened = false;
    QTimer::singleShot(0, [&] {
        auto* kekka = qobject_cast<results::frmKekka*>(QApplication::activeModalWidget());
        if (kekka == nullptr)
            return;
        opened = true;
        widgets::SpreadGrid& list = kekka->SpreadBaseList();
        for (int row = 1; row <= list.maxRows(); ++row)
            listed.push_back(list.text(4, row));
        kekka->findChild<QPushButton*>(QStringLiteral("CmdClose"))->click();
    });
    results.Show();
    EXPECT_TRUE(opened);
    return listed;
}

// Another case in the place of the one searched (New and Open replace the
// case's content) lists none of the first search's results, and after its
// own search only those.
TEST_F(ShellSearch, AnotherCaseListsOnlyItsOwnResults)
{
    ShellResultsWindow results(setup.paths, dc, setup.run, search, [](int) {});
    results.SetMessages(&messages);
    search.Run(progress, view);
    EXPECT_EQ(ListedInclinations(results).size(), 6u);
    const anchor::TypKekka first = dc.SearchTables.PatternResultsSaved[0];

    dc = casedata::NewDesignCase(nullptr);
    setup.Configure(dc);
    dc.Layout.LayoutRanges.InclinationRange = {35, 35, 10};
    EXPECT_TRUE(ListedInclinations(results).empty());
    section::PatternDrawing drawing;
    EXPECT_FALSE(search.DrawPattern(0, first, false, drawing)) << "a result of the case before is not drawn";

    search.Run(progress, view);
    EXPECT_EQ(ListedInclinations(results), (std::vector<QString>{QStringLiteral("35"), QStringLiteral("35")}));
    EXPECT_TRUE(messages.messages.empty()) << messages.messages.front().text;
}

} // namespace
} // namespace tarvek::shell
