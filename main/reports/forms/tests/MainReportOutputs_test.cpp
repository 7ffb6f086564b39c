// The report object the windows reach, on a small case of its own: the
// pages of every preview kind it builds, the failures that must leave no
// pages behind, and the Word documents as the windows ask for them (the
// shipped forms and templates, a delivery that keeps the package).

#include "main/reports/forms/MainReportOutputs.h"

#include "anchorcalc/engine/CDataCheck.h"
#include "main/data/CDataSuuryouJyouken.h"
#include "main/data/DesignCase.h"
#include "main/quantity/engine/QuantityListBuilder.h"
#include "main/quantity/engine/QuantityOverview.h"
#include "main/quantity/engine/QuantityState.h"
#include "main/reports/engine/tests/CostListFixture.h"
#include "main/reports/engine/tests/QuantityListsFixture.h"
#include "main/reports/engine/tests/RangeReportFixture.h"
#include "platform/reports/engine/ReportDocument.h"
#include "platform/reports/engine/ReportImageStore.h"
#include "platform/reports/forms/ReportPreviewWindow.h"
#include "platform/widgets/WaitWindow.h"
#include "testsupport/DocxReadBack.h"
#include "testsupport/ScratchDir.h"

#include <QApplication>
#include <QPrinter>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>

namespace tarvek::mainreports::forms {
namespace {

namespace fs = std::filesystem;
using results::DocumentStop;
using results::MainReportKind;
using results::MainReportRequest;
using results::RangeReportData;
using results::RangeSheetOutput;
using test_support::KeepingDelivery;
using test_support::ReadBack;
using test_support::ScratchDir;

// ---------------------------------------------------------------------------
// The case.

// Two methods "工法1 [T1]" and "工法2 [T2]", every mark of the first entry of
// each selection group set.
void FillAnchorRecord(casedata::DesignCase& c)
{
    // The count and the entries filled below must agree. The loop counts from 1 as the names do,
    // so method n sits at index n - 1: "工法2 [T2]" is entry 1.
    c.AnchorDesign.intTendonNum = 2;
    for (int n = 1; n <= 2; ++n) {
        auto& t = c.AnchorDesign.usrTENDON[static_cast<std::size_t>(n - 1)];
        t.intCode = 1;
        t.intMeCode = static_cast<std::int16_t>(n);
        t.strAncName = "工法" + std::to_string(n);
        t.strStaName = "T" + std::to_string(n);
    }
    c.AnchorDesign.strDistName = "北地区";
    c.AnchorDesign.strLineName = "No.3測線";
    // A new marks object replaces the old one on each call, so a repeated call starts from clear
    // marks and not from what an earlier case left.
    auto marks = std::make_shared<anchor::CDataCheck>();
    marks->setZairyouType({true});
    marks->setKataType({true});
    marks->setTeityakuguType({true});
    marks->setSyoumeisyoType({true});
    c.DesignDataCheck = marks;
}

// Ground line with `points` points, point k at (k + 0.5, -k).
void SetGround(casedata::DesignCase& c, int points)
{
    // Only the first `points` entries are written and the count is set to match. With 6 points the
    // last is (6.5, -6), which the tables print as "-6.000"; with 300 it is (300.5, -300). Going
    // back from 300 to 6 writes nothing beyond the sixth point, so the count is what shortens the
    // line.
    c.Section.SectionLineCounts[section::kGroundSurfaceLine] = static_cast<std::int16_t>(points);
    for (int k = 1; k <= points; ++k)
        c.Section.SectionLines(k - 1, section::kGroundSurfaceLine) = {k + 0.5, -static_cast<double>(k)};
}

// Three ranges of a site-cast frame, each text naming its range.
RangeReportData RangeData()
{
    RangeReportData d = test_fixtures::RangeData(3);
    d.TiltNoteShown = false; // neither the tilt note nor the mount limit
    d.MountLimitOn = false;
    d.MountLimitText.clear();
    return d;
}

// The quantity lists of QuantityListsFixture.h (two anchor types, load 450
// kN, loss rate 2.2), every part flagged as "print together" leaves them.
struct QuantityFixture : quantity_fixture::EngineLists {
    // Flagging in the constructor means a fixture assigned over another one later in a test
    // already has its parts flagged.
    explicit QuantityFixture(bool wide = false) : EngineLists(wide) { FlagEveryPart(); }
};

// Hands the package on to a delivery the test keeps (the object drops its
// delivery after each run).
class ForwardingDelivery : public docx::DocumentDelivery {
public:
    // Keeps a bare pointer, so the target must outlive this object. Tests clear the target by
    // assigning a new KeepingDelivery to it, which leaves its address valid.
    explicit ForwardingDelivery(KeepingDelivery& to) : to_(&to) {}
    // Passed on like Deliver, so the kept delivery alone decides whether a document can be handed
    // over.
    bool CanDeliver() const override { return to_->CanDeliver(); }
    Result Deliver(std::string_view package, const std::string& suggestedName) override
    {
        return to_->Deliver(package, suggestedName);
    }

private:
    KeepingDelivery* to_;
};

// Finds the window by object name and counts it only while visible, so one that is hidden but not
// yet destroyed reads as gone.
bool WaitWindowShown()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("objWaitForm") && w->isVisible())
            return true;
    return false;
}

// Looks by type instead of by name, because the caller needs the window's own cancelButton().
// Gives null while no wait window is visible, which callers must check.
widgets::WaitWindow* ShownWaitWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* wait = qobject_cast<widgets::WaitWindow*>(w); wait != nullptr && wait->isVisible())
            return wait;
    return nullptr;
}

// Holds the case, the recorders and the object under test. A test changes the fields first and
// then calls outputs(), build() or a window's entry point; the counters and the message sink tell
// what happened. The counters are not reset between calls, so a test that loops over cases clears
// the ones it compares.
class MainReportOutputsTest : public ::testing::Test {
public:
    MainReportOutputsTest()
    {
        FillAnchorRecord(c);
        SetGround(c, 6);
        c.RodoChoice.IsIjikanri = -1;
        c.HanDesign.Type_Han = 0; // site-cast frame
        // The image store belongs to the process and is shared by the tests in it, so the work
        // image is dropped here and again in the destructor. A leftover would falsify the checks
        // that a run leaves none behind.
        reports::ReportImageStore::Process().Remove(kWorkFile);
    }
    ~MainReportOutputsTest() override { reports::ReportImageStore::Process().Remove(kWorkFile); }

    // Makes the object on first use, so that a test can still change the fixture beforehand. The
    // two directories are copied at that moment: a later change of dataDir has no effect. Values
    // behind lambdas, such as pageNumbers, hasCase and the quantity lists, are read again whenever
    // the object asks for them.
    MainReportOutputs& outputs()
    {
        if (!outputs_) {
            MainReportSources s;
            s.factoryDataDir = dataDir;
            s.temporaryDir = scratch.path();
            s.pageNumbers = [this] { return pageNumbers; };
            // Null stands for "no design case loaded"; otherwise the object works on the fixture's
            // own case, so edits made between two runs are seen by the second.
            s.designCase = [this]() -> casedata::DesignCase* { return hasCase ? &c : nullptr; };
            s.hanType = [] { return 1; };
            s.quantityLists = [this] { return quantities.Lists(); };
            s.anchorResults = [] { return std::pair<int, std::string>{1, "SEEE F-UA"}; };
            s.window = [] { return nullptr; };
            s.pumpEvents = [this] {
                ++pumps;
                // Sticky: once a wait window was visible during any pump it stays true until a
                // test clears it. This is how a test learns of a window that is already gone when
                // the call returns.
                waitSeen = waitSeen || WaitWindowShown();
                // Runs after the check above, so a hook that presses Cancel cannot hide the window
                // before it has been noted.
                if (pump)
                    pump();
            };
            // A new forwarder is made on each request while the package ends up in the fixture's
            // `delivery`, where it can be read after the run.
            s.delivery = [this](QWidget*, MessageSink&) { return std::make_unique<ForwardingDelivery>(delivery); };
            s.previewHooks.shown = [this](reports::ReportPreviewWindow& window) {
                ++previews;
                previewPages = window.PageCount();
                previewLabel = window.PageLabelText().toStdString();
                // The pages are copied, so a test can examine them without depending on how long
                // the window or its document lives.
                if (window.Document() != nullptr)
                    previewDocument = std::make_shared<reports::ReportDocument>(*window.Document());
            };
            // Takes the place of the printer choice: it directs the output to a PDF in the scratch
            // folder and answers true to go on. No real printer is needed, and the file's
            // existence shows that printing took place.
            s.previewHooks.chooser = [this](QPrinter& printer) {
                ++prints;
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setOutputFileName(QString::fromStdString((scratch / "printed.pdf").string()));
                return true;
            };
            outputs_ = std::make_unique<MainReportOutputs>(std::move(s), sink);
        }
        return *outputs_;
    }

    // Fills in every source a kind might need, whichever kind is asked for. The request points at
    // the fixture's own listTexts and rangeData, so changes made to them before the call are what
    // gets printed.
    std::shared_ptr<const reports::ReportDocument> build(MainReportKind kind, int number = 0, int headerType = 0,
                                                         int scalePercent = 100)
    {
        MainReportRequest r;
        r.kind = kind;
        r.number = number;
        r.headerType = headerType;
        r.scalePercent = scalePercent;
        r.listTexts = &listTexts;
        r.rangeData = &rangeData;
        return outputs().Build(r);
    }

    std::vector<std::string> messages() const
    {
        std::vector<std::string> out;
        for (const Message& m : sink.messages)
            out.push_back(m.text);
        return out;
    }

    ScratchDir scratch;
    casedata::DesignCase c;
    bool hasCase = true;
    bool pageNumbers = true;
    fs::path dataDir = fs::path(TARVEK_FACTORY_DATA_DIR);
    QuantityFixture quantities;
    // 36 patterns make the cost list three pages long, which the page-number and zoom checks rely
    // on.
    cost_list_test::ListTexts listTexts = cost_list_test::PricedList(36);
    RangeReportData rangeData = RangeData();
    RecordingMessageSink sink;
    KeepingDelivery delivery;
    // Optional extra step run on each event pump; empty means none. Tests use it to act as the
    // user while a document is being written.
    std::function<void()> pump;
    int pumps = 0;
    bool waitSeen = false;
    int previews = 0;
    int prints = 0;
    int previewPages = 0;
    std::string previewLabel;
    std::shared_ptr<reports::ReportDocument> previewDocument;

private:
    // Declared last and therefore destroyed first, while the fields its lambdas refer to are still
    // alive. Keep it below them.
    std::unique_ptr<MainReportOutputs> outputs_;
};

// Collects the non-empty text items in the order they stand on the sheet and skips items of other
// types. Two pages can thus be compared by their texts alone, regardless of positions.
std::vector<std::string> PageTexts(const reports::Sheet& sheet)
{
    std::vector<std::string> texts;
    for (const auto& item : sheet.items)
        if (const auto* t = std::get_if<reports::TextItem>(&item); t != nullptr && !t->text.empty())
            texts.push_back(t->text);
    return texts;
}

// Compares whole text items, not parts of them: looking for "2.50" is not satisfied by an item
// reading "12.50".
bool PageShows(const reports::Sheet& sheet, const std::string& text)
{
    const auto texts = PageTexts(sheet);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Each paragraph ends with a line break, so a searched text cannot match by accident across the
// end of one paragraph and the start of the next.
std::string DocumentText(const std::string& bytes)
{
    const ReadBack doc(bytes);
    std::string text;
    for (const std::string& p : doc.Paragraphs())
        text += p + "\n";
    return text;
}

// Counts the paragraphs' page-break marks, which is one less than the pages when each page after
// the first starts with one: three pages give 2.
int PageBreaks(const std::string& bytes)
{
    const ReadBack doc(bytes);
    return static_cast<int>(doc.document.select_nodes("//w:pageBreakBefore").size());
}

// ---------------------------------------------------------------------------
// The preview kinds.

TEST_F(MainReportOutputsTest, EveryKindBuildsItsPagesFromTheCase)
{
    struct Case {
        const char* what;
        MainReportKind kind;
        int number;
        int headerType;
        int scale;
        // Changes the fixture for this case alone, after the defaults have been restored; empty
        // when the defaults will do.
        std::function<void(MainReportOutputsTest&)> prepare;
        int pages;
        // Lists samples, not whole pages. Page numbers start at 1, and pages not named are only
        // counted.
        std::map<int, std::vector<std::string>> shown; // page -> texts on it
    };
    // The expected texts are chosen to show where the pages break. With 300 ground points the
    // third page must hold the last two, x = 299.500 and 300.500. The 36-pattern cost list runs
    // from 1,234,567 on page 1 to 1,234,602 on page 3, while 10 patterns still fit on one page.
    const std::vector<Case> cases{
        {"placement-range sheet 1",
         MainReportKind::PlacementRange,
         1,
         0,
         100,
         {},
         1,
         {{1, {"(現場打ちコンクリート枠)", "2.50", "1234567", "3925923", "45.3"}}}},
        {"placement-range sheet 3",
         MainReportKind::PlacementRange,
         3,
         0,
         100,
         {},
         1,
         {{1, {"(現場打ちコンクリート枠)", "PC-2"}}}},
        {"selection conditions",
         MainReportKind::SelectionConditions,
         0,
         0,
         100,
         {},
         1,
         {{1, {"・工法1 [T1]", "・工法2 [T2]"}}}},
        {"coordinate tables, 6 points",
         MainReportKind::CoordinateTables,
         0,
         0,
         100,
         {},
         1,
         {{1, {"地表面", "1.500", "-6.000"}}}},
        {"coordinate tables, 300 points",
         MainReportKind::CoordinateTables,
         0,
         0,
         100,
         [](MainReportOutputsTest& t) { SetGround(t.c, 300); },
         3,
         {{3, {"299.500", "300.500", "-300.000"}}}},
        {"cost list of 36 patterns",
         MainReportKind::CostList,
         0,
         0,
         100,
         {},
         3,
         {{1, {"北地区", "1,234,567"}}, {3, {"1,234,602"}}}},
        // the zoom the preview passes does not change the pages
        {"cost list at 60 %", MainReportKind::CostList, 0, 0, 60, {}, 3, {{2, {"1,234,577"}}}},
        {"cost list of 10 patterns",
         MainReportKind::CostList,
         1,
         0,
         100,
         [](MainReportOutputsTest& t) { t.listTexts = cost_list_test::PricedList(10); },
         1,
         {{1, {"吹付枠", "SEEE F-UA", "施工日数", "20.7"}}}},
        {"quantity sheet",
         MainReportKind::QuantitySheet,
         0,
         0,
         100,
         {},
         4,
         {{1, {"アンカー工 総括表"}}, {2, {"ロス率    K=2.2"}}, {4, {"ΣL=76.0m"}}}},
        {"quantity list", MainReportKind::QuantityList, 0, 1, 100, {}, 1, {{1, {"No.1", "No.2", "合計", "5本"}}}},
    };
    // Filled only by the three-page cost lists, to compare the same report asked for at two scales
    // once the loop is over.
    std::map<int, std::vector<std::vector<std::string>>> costPages; // scale -> texts of each page
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // The cases share one fixture and one report object, so whatever an earlier case changed
        // is put back first. Otherwise the 300 ground points or the 10-pattern list would carry
        // over to the cases that follow.
        FillAnchorRecord(c);
        SetGround(c, 6);
        listTexts = cost_list_test::PricedList(36);
        sink.messages.clear();
        // Has to come after the defaults above, which would overwrite its changes.
        if (k.prepare)
            k.prepare(*this);
        const auto doc = build(k.kind, k.number, k.headerType, k.scale);
        ASSERT_NE(doc, nullptr) << (sink.messages.empty() ? std::string() : sink.messages[0].text);
        EXPECT_EQ(doc->PageCount(), k.pages);
        EXPECT_TRUE(doc->problems.empty()) << doc->problems.front().text;
        EXPECT_TRUE(sink.messages.empty()) << sink.messages.front().text;
        for (const auto& [page, texts] : k.shown)
            for (const std::string& text : texts)
                EXPECT_TRUE(PageShows(doc->Page(page), text)) << "page " << page << ": " << text;
        EXPECT_FALSE(reports::ReportImageStore::Process().Exists(kWorkFile)) << "the work image is handed over";
        // The page count keeps the 10-pattern list out. It is also built at scale 100, so its page
        // would be added to that entry and the comparison with scale 60 would fail.
        if (k.kind == MainReportKind::CostList && k.pages == 3) {
            auto& pages = costPages[k.scale];
            for (int p = 1; p <= doc->PageCount(); ++p)
                pages.push_back(PageTexts(doc->Page(p)));
        }
    }
    // Checked before the comparison because operator[] creates missing entries: two empty page
    // lists would compare equal and pass without any cost list having been collected.
    ASSERT_EQ(costPages.size(), 2u);
    EXPECT_EQ(costPages[60], costPages[100]) << "the cost list is built at 100 %";
}

TEST_F(MainReportOutputsTest, WithoutPageNumbersTheStampsStayEmpty)
{
    pageNumbers = false;
    const auto doc = build(MainReportKind::CostList);
    ASSERT_NE(doc, nullptr);
    ASSERT_EQ(doc->PageCount(), 3);
    for (int p = 1; p <= 3; ++p)
        EXPECT_EQ(cost_list_test::FieldText(doc->Page(p), "ページ.jfm", "ページ", 0), "") << p;
    // Switched on the same report object: the setting is asked for anew by the next build, so no
    // new object is needed.
    pageNumbers = true;
    const auto numbered = build(MainReportKind::CostList);
    ASSERT_NE(numbered, nullptr);
    for (int p = 1; p <= 3; ++p)
        EXPECT_EQ(cost_list_test::FieldText(numbered->Page(p), "ページ.jfm", "ページ", 0), std::to_string(p));
}

TEST_F(MainReportOutputsTest, AFailingBuildSaysOnceAndLeavesNoPages)
{
    struct Case {
        const char* what;
        MainReportKind kind;
        int number;
        std::function<void(MainReportOutputsTest&)> prepare;
        // For missing forms the exact wording is not fixed, only that there is one message and
        // that it is not empty.
        std::string message; // "" : any one message
        bool noRangeData = false;
    };
    // Two kinds of failure: data that is absent or out of range, with a fixed message, and forms
    // that cannot be found because the data folder points at the test's scratch folder.
    const std::vector<Case> cases{
        {"no case, selection conditions", MainReportKind::SelectionConditions, 0,
         [](MainReportOutputsTest& t) { t.hasCase = false; }, "設計データがありません。"},
        {"no case, coordinate tables", MainReportKind::CoordinateTables, 0,
         [](MainReportOutputsTest& t) { t.hasCase = false; }, "設計データがありません。"},
        {"no case, cost list", MainReportKind::CostList, 0, [](MainReportOutputsTest& t) { t.hasCase = false; },
         "設計データがありません。"},
        {"no range data", MainReportKind::PlacementRange, 1, {}, "設置範囲別一覧のデータがありません。", true},
        {"a sheet number outside 1 to 4", MainReportKind::PlacementRange, 5, {}, "印刷するページがありません。"},
        {"no forms, selection conditions", MainReportKind::SelectionConditions, 0,
         [](MainReportOutputsTest& t) { t.dataDir = t.scratch.path(); }, ""},
        {"no forms, coordinate tables", MainReportKind::CoordinateTables, 0,
         [](MainReportOutputsTest& t) { t.dataDir = t.scratch.path(); }, ""},
        {"no forms, cost list", MainReportKind::CostList, 0,
         [](MainReportOutputsTest& t) { t.dataDir = t.scratch.path(); }, ""},
        {"no forms, placement range", MainReportKind::PlacementRange, 2,
         [](MainReportOutputsTest& t) { t.dataDir = t.scratch.path(); }, ""},
        {"no forms, quantity sheet", MainReportKind::QuantitySheet, 0,
         [](MainReportOutputsTest& t) { t.dataDir = t.scratch.path(); }, ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // a fresh object for each case: the sources are read when it is made
        struct Local : MainReportOutputsTest {
            // The fixture inherits gtest's pure virtual TestBody, so it needs an empty body before
            // it can be created as an ordinary local object.
            void TestBody() override {}
        };
        Local local;
        // Runs before local.outputs() is first called, since that call copies dataDir.
        if (k.prepare)
            k.prepare(local);
        // an earlier report's pages must not come back as this one's
        reports::ReportImageStore::Process().Put(kWorkFile, std::make_shared<reports::ReportDocument>());
        // Filled by hand instead of through build(), which always passes the range data and so
        // could not express the null case.
        MainReportRequest r;
        r.kind = k.kind;
        r.number = k.number;
        r.listTexts = &local.listTexts;
        r.rangeData = k.noRangeData ? nullptr : &local.rangeData;
        const auto doc = local.outputs().Build(r);
        EXPECT_EQ(doc, nullptr);
        // Stops the test here if the count is wrong, because the lines below read element 0.
        ASSERT_EQ(local.sink.messages.size(), 1u);
        if (!k.message.empty())
            EXPECT_EQ(local.sink.messages[0].text, k.message);
        else
            EXPECT_FALSE(local.sink.messages[0].text.empty());
        // Covers the image planted above as well: a failed build must clear what was there, not
        // merely add nothing.
        EXPECT_FALSE(reports::ReportImageStore::Process().Exists(kWorkFile));
    }
}

// ---------------------------------------------------------------------------
// The documents of the results window and the range window.

struct DocumentCase {
    const char* what;
    // Gets the fixture as an argument because the table is shared between tests and fixtures, so
    // its lambdas must not capture any one of them.
    std::function<bool(MainReportOutputs&, MainReportOutputsTest&, DocumentStop&)> run;
    // Suggested file name; empty means the test does not compare it.
    std::string name;
    std::vector<std::string> texts;
};

class MainReportDocuments : public MainReportOutputsTest {
public:
    // Built on the first call and then kept for the whole process. The tests below take each
    // document through success, an early stop and failures with the same table, so a new document
    // added here is covered by all of them.
    static const std::vector<DocumentCase>& Cases()
    {
        static const std::vector<DocumentCase> cases{
            {"cost list",
             [](MainReportOutputs& o, MainReportOutputsTest& t, DocumentStop& stop) {
                 return o.DocumentCostList("現場吹付法枠", 0, t.listTexts, stop);
             },
             "工事費一覧表.docx",
             {"北地区", "1,234,567", "1,234,602", "現場吹付法枠"}},
            {"selection conditions",
             [](MainReportOutputs& o, MainReportOutputsTest&, DocumentStop& stop) {
                 return o.DocumentSelectionConditions(stop);
             },
             "",
             {"・工法1 [T1]", "・工法2 [T2]"}},
            {"placement-range sheet",
             [](MainReportOutputs& o, MainReportOutputsTest& t, DocumentStop& stop) {
                 return o.DocumentPlacementRangeSheet(1, t.rangeData, stop);
             },
             "",
             {"(現場打ちコンクリート枠)", "45.2", "30003", "3925923"}},
        };
        return cases;
    }
};

TEST_F(MainReportDocuments, EachDocumentCarriesItsValues)
{
    for (const DocumentCase& k : Cases()) {
        SCOPED_TRACE(k.what);
        // Assigning a new object clears the call count, the kept bytes and any prepared answer, so
        // `calls` below counts this document only. Its address stays the same for the forwarders.
        delivery = KeepingDelivery{};
        DocumentStop stop;
        EXPECT_TRUE(k.run(outputs(), *this, stop));
        ASSERT_EQ(delivery.calls, 1);
        if (!k.name.empty())
            EXPECT_EQ(delivery.name, k.name);
        const std::string text = DocumentText(delivery.bytes);
        for (const std::string& wanted : k.texts)
            EXPECT_NE(text.find(wanted), std::string::npos) << wanted << "\n" << text;
        EXPECT_EQ(text.find("#"), std::string::npos) << "a placeholder left\n" << text;
        EXPECT_GT(pumps, 0) << "events run between templates";
        EXPECT_TRUE(sink.messages.empty()) << sink.messages.front().text;
    }
}

TEST_F(MainReportDocuments, AStopBeforeTheRunDeliversNothing)
{
    for (const DocumentCase& k : Cases()) {
        SCOPED_TRACE(k.what);
        delivery = KeepingDelivery{};
        DocumentStop stop;
        // Set before the call, as if the user had cancelled at once. The run must report false and
        // must not offer a package; being stopped is a plain result here and not an exception.
        stop.requested = true;
        EXPECT_FALSE(k.run(outputs(), *this, stop));
        EXPECT_EQ(delivery.calls, 0);
    }
}

TEST_F(MainReportDocuments, AFailureThrowsAndNothingIsSaved)
{
    struct Failure {
        const char* what;
        std::function<void(MainReportOutputsTest&)> prepare;
        int deliveries;   // the package was offered (and refused) or never made
        std::string said; // part of the failure's text; "" : any
    };
    // The first two failures occur before a package exists, so nothing is offered. In the third
    // the finished package is offered once and refused, and the reason given by the delivery must
    // reach the thrown text.
    const std::vector<Failure> failures{
        {"no templates", [](MainReportOutputsTest& t) { t.dataDir = t.scratch.path(); }, 0, ""},
        {"no case", [](MainReportOutputsTest& t) { t.hasCase = false; }, 0, "設計データがありません。"},
        {"the save fails",
         [](MainReportOutputsTest& t) {
             t.delivery.answer = {docx::DocumentDelivery::Outcome::Failed, "保存できません: 一覧.docx"};
         },
         1, "保存できません: 一覧.docx"},
    };
    for (const Failure& f : failures) {
        for (const DocumentCase& k : Cases()) {
            SCOPED_TRACE(std::string(f.what) + ", " + k.what);
            // A new fixture for each of the nine pairs of failure and document, because dataDir is
            // copied when the report object is made and could not be changed back afterwards.
            struct Local : MainReportDocuments {
                void TestBody() override {}
            };
            Local local;
            f.prepare(local);
            DocumentStop stop;
            // A marker that no exception is expected to carry, so "nothing was thrown" stays
            // distinct from an exception with an empty text.
            std::string said = "<nothing thrown>";
            try {
                k.run(local.outputs(), local, stop);
            } catch (const std::exception& e) {
                said = e.what();
            }
            EXPECT_NE(said, "<nothing thrown>");
            if (!f.said.empty())
                EXPECT_NE(said.find(f.said), std::string::npos) << said;
            EXPECT_EQ(local.delivery.calls, f.deliveries);
        }
    }
}

TEST_F(MainReportOutputsTest, AFailedSaveOfTheSectionWindowsDocumentIsSaidWithItsReason)
{
    delivery.answer = {docx::DocumentDelivery::Outcome::Failed, "保存できません: 座標.docx"};
    // Unlike the Document calls, which throw, this entry point turns the failure into one message
    // and returns Cancelled, so its caller has no exception to handle.
    EXPECT_EQ(outputs().WordCoordinateTables(), section::WordOutcome::Cancelled);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_NE(sink.messages[0].text.find("保存できません: 座標.docx"), std::string::npos) << sink.messages[0].text;
}

// ---------------------------------------------------------------------------
// The windows with no wait window of their own.

TEST_F(MainReportOutputsTest, TheCoordinateTablesDocumentShowsTheWaitWindowAndMatchesThePreview)
{
    struct Case {
        int points;
        int pages;
    };
    // 6 points fit on one page and 300 need three, so the document is compared with the preview
    // both without and with page breaks.
    for (const Case& k : {Case{6, 1}, Case{300, 3}}) {
        SCOPED_TRACE(k.points);
        SetGround(c, k.points);
        delivery = KeepingDelivery{};
        // Cleared for each case, or the first case's window would count for the second one too.
        waitSeen = false;
        EXPECT_EQ(outputs().WordCoordinateTables(), section::WordOutcome::Done);
        EXPECT_TRUE(waitSeen);
        EXPECT_FALSE(WaitWindowShown()) << "the wait window goes when the document is done";
        ASSERT_EQ(delivery.calls, 1);
        previews = 0;
        outputs().PreviewCoordinateTables();
        ASSERT_EQ(previews, 1);
        EXPECT_EQ(previewPages, k.pages);
        // For 300 points the document has 2 breaks, 2 + 1 = 3 pages, the same as the preview; for
        // 6 points 0 + 1 = 1.
        EXPECT_EQ(PageBreaks(delivery.bytes) + 1, previewPages);
        EXPECT_NE(DocumentText(delivery.bytes).find("1.500"), std::string::npos);
    }
    EXPECT_TRUE(sink.messages.empty()) << sink.messages.front().text;
}

TEST_F(MainReportOutputsTest, TheWaitWindowsCancelStopsTheDocument)
{
    // A long table, matching the three-page case of the previous test.
    SetGround(c, 300);
    // Presses Cancel whenever events are pumped while the wait window is up; the null check covers
    // pumps that find no window.
    pump = [] {
        if (widgets::WaitWindow* wait = ShownWaitWindow())
            wait->cancelButton()->click();
    };
    EXPECT_EQ(outputs().WordCoordinateTables(), section::WordOutcome::Cancelled);
    EXPECT_EQ(delivery.calls, 0);
    // A cancel by the user is silent. Cancelled without a message thus means the user stopped the
    // run, while the failure tests expect the same outcome with one message.
    EXPECT_TRUE(sink.messages.empty()) << sink.messages.front().text;
    delivery = KeepingDelivery{};
    // The same hook is still set, so the range window's document is cancelled in the same way.
    // RangeSheet returns no outcome here, so only the missing delivery shows it.
    outputs().RangeSheet(RangeSheetOutput::Word, 1, rangeData);
    EXPECT_EQ(delivery.calls, 0);
    EXPECT_TRUE(sink.messages.empty()) << sink.messages.front().text;
}

TEST_F(MainReportOutputsTest, AFailedDocumentOfTheSectionWindowIsSaidAndNothingDelivered)
{
    // Set before outputs() is first called; the scratch folder holds no templates, so both
    // documents below fail.
    dataDir = scratch.path();
    EXPECT_EQ(outputs().WordCoordinateTables(), section::WordOutcome::Cancelled);
    EXPECT_EQ(delivery.calls, 0);
    EXPECT_EQ(sink.messages.size(), 1u);
    EXPECT_FALSE(WaitWindowShown());
    // Emptied so that the second run has to produce exactly one message of its own.
    sink.messages.clear();
    outputs().RangeSheet(RangeSheetOutput::Word, 2, rangeData);
    EXPECT_EQ(delivery.calls, 0);
    EXPECT_EQ(sink.messages.size(), 1u);
}

TEST_F(MainReportOutputsTest, TheRangeWindowsButtons)
{
    // Word: through the wait window, the sheet of its number
    outputs().RangeSheet(RangeSheetOutput::Word, 2, rangeData);
    EXPECT_TRUE(waitSeen);
    ASSERT_EQ(delivery.calls, 1);
    const std::string text = DocumentText(delivery.bytes);
    EXPECT_NE(text.find("(現場打ちコンクリート枠)"), std::string::npos);
    EXPECT_NE(text.find("3.2"), std::string::npos) << "sheet 2 carries the vertical lengths";
    // preview: the window shows the one sheet
    outputs().RangeSheet(RangeSheetOutput::Preview, 2, rangeData);
    EXPECT_EQ(previews, 1);
    EXPECT_EQ(previewPages, 1);
    EXPECT_EQ(previewLabel, "P.1/1");
    // Stops the test before the copied pages are read through a null pointer.
    ASSERT_NE(previewDocument, nullptr);
    EXPECT_TRUE(PageShows(previewDocument->Page(1), "3.2"));
    EXPECT_EQ(prints, 0);
    // print: straight to the printer, never shown
    outputs().RangeSheet(RangeSheetOutput::Print, 2, rangeData);
    // The counter still stands at 1 from the preview above, which proves that printing opened no
    // window.
    EXPECT_EQ(previews, 1);
    EXPECT_EQ(prints, 1);
    EXPECT_TRUE(fs::exists(scratch / "printed.pdf"));
    EXPECT_TRUE(sink.messages.empty()) << sink.messages.front().text;
}

TEST_F(MainReportOutputsTest, TheQuantityWindowsPreviewAndPrint)
{
    struct Case {
        int kind;
        int headerKind;
        bool print;
        int previews;
        int prints;
        int pages;
    };
    // Kind 5 gives the four pages of the quantity sheets and kind 6 the one page of the list.
    // Printing expects 0 preview pages because the hook that records them never runs.
    const Case cases[] = {
        {5, 0, false, 1, 0, 4},
        {6, 1, false, 1, 0, 1},
        {5, 0, true, 0, 1, 0},
        {6, 2, true, 0, 1, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.kind) + (k.print ? " print" : " preview"));
        previews = prints = previewPages = 0;
        // Removes the file of the previous print; otherwise the second print case would pass on
        // the file left by the first. The return value is ignored because there may be nothing to
        // remove.
        fs::remove(scratch / "printed.pdf");
        outputs().QuantityReport(nullptr, k.kind, k.headerKind, k.print);
        EXPECT_EQ(previews, k.previews);
        EXPECT_EQ(prints, k.prints);
        EXPECT_EQ(previewPages, k.pages);
        EXPECT_EQ(fs::exists(scratch / "printed.pdf"), k.print);
    }
    EXPECT_TRUE(sink.messages.empty()) << sink.messages.front().text;
}

TEST_F(MainReportOutputsTest, AQuantitySheetWiderThanItsFieldsIsSaidOnceAndPrintedCondensed)
{
    // Works at any time before the build, because the lists are fetched from this field when the
    // report asks for them.
    quantities = QuantityFixture(true);
    const auto doc = build(MainReportKind::QuantitySheet);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->PageCount(), 4);
    ASSERT_EQ(sink.messages.size(), 1u) << "one message for every field that overflowed";
    const std::string& said = sink.messages[0].text;
    // rfind with position 0 tests that the message starts with this text. The sheets concerned are
    // named after it, all in the one message.
    EXPECT_EQ(said.rfind("桁数がオーバーした箇所があります。", 0), 0u) << said;
    EXPECT_NE(said.find("アンカー設置 (A) 計算書"), std::string::npos) << said;
    EXPECT_NE(said.find("アンカー設置 (L=12.500m) 計算書"), std::string::npos) << said;
    // Too wide a value is not a failure: the document is still returned with its four pages, and
    // the problem is recorded in it as well as said to the user.
    EXPECT_FALSE(doc->problems.empty()) << "the fields were condensed";
}

TEST_F(MainReportOutputsTest, AnOverviewWithoutGroupsShowsNoPreview)
{
    // An empty overview leaves the list, kind 6, without any group to print. The user gets a
    // message in place of an empty preview window.
    quantities.overview = estimate::clsSuuryouList{};
    outputs().QuantityReport(nullptr, 6, 1, false);
    EXPECT_EQ(previews, 0);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "印刷するページがありません。");
    EXPECT_FALSE(reports::ReportImageStore::Process().Exists(kWorkFile));
}

TEST_F(MainReportOutputsTest, TheQuantityReportWithoutListsShowsNoPreview)
{
    // All three parts have to go, summary, calculation sheets and tally, so that the quantity
    // sheets, kind 5, are left with no page.
    quantities.state.QuantitySummaryGroup.reset();
    quantities.state.QuantityCalcSheets.reset();
    quantities.state.QuantityTallyGroup.reset();
    outputs().QuantityReport(nullptr, 5, 0, false);
    EXPECT_EQ(previews, 0);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "印刷するページがありません。");
    EXPECT_FALSE(reports::ReportImageStore::Process().Exists(kWorkFile));
}

} // namespace
} // namespace tarvek::mainreports::forms
