/*
 * Opens the results window on twenty patterns with known totals and checks its three side-by-side
 * lists, its buttons and the way it closes. TwentyPatterns supplies the search tables and the
 * session setup; a test then builds a ResultsSession, calls Load and only afterwards creates the
 * window. What the window asks of its surroundings ends up in FakePartners and in the message
 * sink, so the tests click a button and compare those records with the grids, the clipboard or the
 * written workbook.
 */
#include "main/results/forms/frmKekka.h"

#include "main/results/engine/tests/ResultsFixture.h"
#include "platform/widgets/SpreadGrid.h"
#include "platform/xlsx/tests/XlsxTestKit.h"
#include "testsupport/ScratchDir.h"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace tarvek::results {
namespace {

using test::FixturePattern;

// Answers the questions of the session without a dialog and records its calls, so that a test can
// compare their order and number.
class FakePartners : public ResultsPartners {
public:
    void ShowPattern(int index) override { shown.push_back(index); }
    bool ChooseSortKeys(std::array<std::int16_t, 3>& columns, std::array<std::int16_t, 3>& orders) override
    {
        // The total in column 18, descending; it differs from the ascending order the session
        // starts with, so a sort is visible.
        columns = {18, 5, 6};
        orders = {1, 0, 0};
        return true;
    }
    // The view is turned into a string of its own, since the text behind it need not outlive the
    // call.
    void ShowExplanation(std::string_view form) override { explained.emplace_back(form); }
    void OpenMaintenancePage() override {}
    void HandOverToDetailedCalculation() override { handedOver = true; }
    void ShowAnchorReport(int, int) override {}

    std::vector<int> shown;
    std::vector<std::string> explained;
    bool handedOver = false;
};

// Twenty patterns: totals falling with the index (1000 yen less each), so
// that the descending sort by total keeps the search order and the
// ascending one reverses it; pattern 5 has no tendon.
struct TwentyPatterns {
    TwentyPatterns()
    {
        std::vector<FixturePattern> ps(20);
        for (int j = 0; j < 20; ++j) {
            // Pattern 0 gets 2,000,000 yen and pattern 19 gets 1,981,000, which the list shows in
            // thousands as 1981. No two amounts are equal, so the sorted order is unambiguous.
            ps[static_cast<std::size_t>(j)].ancYen = 2000000 - j * 1000;
        }
        ps[5].code = 5;
        test::MakeSearch(tables, ps, false);
        setup.options.afterSearch = true;
        // These pointers lead to members of this same object, so it must not be copied or moved.
        // In return, a test can still change pending after construction and the session sees it.
        setup.sortColumns = &columns;
        setup.sortOrders = &orders;
        setup.costsPending = &pending;
        setup.tendonCount = 1;
    }

    layout::LayoutSearchTables tables;
    std::array<std::int16_t, 3> columns{18, 5, 6};
    std::array<std::int16_t, 3> orders{0, 0, 0};
    std::uint8_t pending = 0;
    ResultsSessionSetup setup;
    NoPatternCosts noCosts;
    FakePartners partners;
    RecordingMessageSink sink;
    LaterWindowsStandIn later{sink};
};

TEST(frmKekka, TwentyPatternsOpenSortTickAndCopy)
{
    TwentyPatterns f;
    ResultsSession session(f.tables, f.setup, f.noCosts, f.partners, f.later, f.sink);
    session.Load();
    frmKekka window(session, ResultsWindowLabels{250.0, "現場吹付法枠", true, 600.0, true}, f.sink);
    window.show();
    auto& base = window.SpreadBaseList();
    auto& detail = window.SpreadKekka();
    auto& total = window.SpreadTotal();
    ASSERT_EQ(base.maxRows(), 20);
    ASSERT_EQ(detail.maxRows(), 20);
    ASSERT_EQ(total.maxRows(), 20);

    // Four header rows from the top: the captions first, the symbols and units in the last one.
    ASSERT_EQ(base.columnHeaderRows(), 4);
    EXPECT_EQ(base.headerText(0, 0), "No.");
    EXPECT_EQ(base.headerText(0, 2), "段数");
    EXPECT_EQ(base.headerText(3, 2), "m(段)");
    EXPECT_EQ(base.headerText(3, 5), "Td(kN/本)");
    EXPECT_EQ(detail.headerText(0, 1), "1本当り ｱﾝｶｰ体長");
    EXPECT_EQ(detail.headerText(3, 1), "lsa(m)");

    // ascending by total: pattern 19 first; the empty total of pattern 5 last
    EXPECT_EQ(base.text(19, 1), "19");
    EXPECT_EQ(base.text(19, 20), "5");
    EXPECT_EQ(base.text(7, 20), "ﾃﾝﾄﾞﾝなし");
    EXPECT_EQ(base.foreColor(7, 20), QColor(255, 0, 0));
    EXPECT_TRUE(base.isChecked(1, 1));
    EXPECT_EQ(base.backColor(2, 1), QColor(225, 255, 225));
    EXPECT_EQ(detail.backColor(1, 1), QColor(225, 255, 225));
    EXPECT_EQ(base.backColor(2, 2), QColor(255, 255, 255));
    EXPECT_EQ(total.text(1, 1), "2481"); // 1981 + 500
    EXPECT_EQ(detail.text(8, 1), base.text(15, 1));
    // One entry: opening ticks the first row, which is pattern 19, and reports it once.
    EXPECT_EQ(f.partners.shown, (std::vector<int>{19}));

    // sort descending by total
    window.findChild<QPushButton*>("CmdSort")->click();
    // Pattern 5 has no total and stays last in both directions. Descending, patterns 0 to 4 take
    // rows 1 to 5 and patterns 6 to 19 take rows 6 to 19, so pattern 19 lands in row 19 and
    // pattern 5 in row 20.
    EXPECT_EQ(base.text(19, 1), "0");
    EXPECT_EQ(base.text(19, 19), "19");
    EXPECT_TRUE(base.isChecked(1, 19)) << "the ticked pattern moved with its row";
    EXPECT_EQ(base.backColor(2, 19), QColor(225, 255, 225));
    EXPECT_EQ(total.text(1, 19), base.text(18, 19));

    // tick row 3 by a click on its box
    const QRect box = base.view()->visualRect(base.view()->model()->index(2, 0));
    QTest::mouseClick(base.view()->viewport(), Qt::LeftButton, {}, box.center());
    EXPECT_TRUE(base.isChecked(1, 3));
    // One pattern is ticked at a time here: the new tick takes the old one away, and the colours
    // follow in the lists beside it.
    EXPECT_FALSE(base.isChecked(1, 19));
    EXPECT_EQ(base.backColor(2, 3), QColor(225, 255, 225));
    EXPECT_EQ(detail.backColor(3, 3), QColor(225, 255, 225));
    EXPECT_EQ(base.backColor(2, 19), QColor(255, 255, 255));

    // copy
    window.findChild<QPushButton*>("CmdCopy")->click();
    const QStringList lines = QApplication::clipboard()->text().split(QChar('\n'));
    // Four header rows, twenty patterns and the empty piece that split leaves after the final line
    // break.
    ASSERT_EQ(lines.size(), 4 + 20 + 1);
    EXPECT_TRUE(lines[0].startsWith("No.\t指定\t段数\t水平間隔\t"));
    EXPECT_TRUE(lines[6].startsWith("3\t●\t3\t2.5\t20\t300\tSSL\tF100\t300×300\t"));
    EXPECT_TRUE(lines[4].startsWith("1\t\t"));
    ASSERT_FALSE(f.sink.messages.empty());
    EXPECT_EQ(f.sink.messages.back().text, "クリップボードにコピーしました。");

    // the lists scroll together
    base.view()->verticalScrollBar()->setValue(3);
    // Compared with each other and not with 3, because a scroll bar limits its value to its range.
    EXPECT_EQ(detail.view()->verticalScrollBar()->value(), base.view()->verticalScrollBar()->value());
    EXPECT_EQ(total.view()->verticalScrollBar()->value(), base.view()->verticalScrollBar()->value());
}

TEST(frmKekka, TheCostListIsWrittenAsAWorkbookInTheListOrder)
{
    TwentyPatterns f;
    ResultsSession session(f.tables, f.setup, f.noCosts, f.partners, f.later, f.sink);
    session.Load();
    test_support::ScratchDir scratch;
    const std::filesystem::path target = scratch / "一覧.xlsx";
    QString opened;
    WorkbookOutput output;
    output.chooseFile = [&target](QWidget*, const QString& proposed) {
        EXPECT_EQ(proposed, QStringLiteral("アンカー配置別概算工事費一覧表.xlsx"));
        return QString::fromStdString(target.string());
    };
    output.scratchFolder = scratch.path();
    output.openFile = [&opened](const QString& file) { opened = file; };
    frmKekka window(session, {}, f.sink, nullptr, output);
    window.show();
    // The list is not sorted first, so the book shows the opening order: the ticked pattern 19 on
    // top and pattern 5 at the bottom.
    window.findChild<QPushButton*>("CmdExcelSelf")->click();
    ASSERT_TRUE(std::filesystem::exists(target)) << (f.sink.messages.empty() ? "" : f.sink.messages.back().text);
    EXPECT_EQ(opened.toStdString(), target.string());
    // A flag left on would make the window refuse to close.
    EXPECT_FALSE(session.IsOutputRunning());
    const auto parts = xlsx::test_kit::Unzip(target);
    const auto sheet = xlsx::test_kit::ReadSheetXml(parts, 1);
    EXPECT_EQ(sheet.values.at("A1"), "アンカー配置別概算工事費一覧表");
    // The patterns start in sheet row 7, so twenty of them end in row 26 and row 27 stays empty.
    // The star marks the ticked row.
    EXPECT_EQ(sheet.values.at("B7"), "☆");
    EXPECT_EQ(sheet.values.at("H7"), "F100");
    EXPECT_EQ(sheet.values.at("H26"), "ﾃﾝﾄﾞﾝなし") << "the last row of the sorted list";
    EXPECT_EQ(sheet.values.count("A27"), 0u);
}

TEST(frmKekka, LaterCommandsSayNotYetAndKeepTheWindowOpen)
{
    TwentyPatterns f;
    ResultsSession session(f.tables, f.setup, f.noCosts, f.partners, f.later, f.sink);
    session.Load();
    frmKekka window(session, {}, f.sink);
    window.show();
    // CmdHikakuTable belongs in this group because no comparison window has been set on the
    // session.
    for (const char* name : {"CmdAncSuuryouList", "CmdGaisan0", "CmdHanryokutai", "CmdHikakuTable"}) {
        // Cleared on each turn, so that the count of 1 below belongs to the button just clicked.
        f.sink.messages.clear();
        window.findChild<QPushButton*>(name)->click();
        ASSERT_EQ(f.sink.messages.size(), 1u) << name;
        EXPECT_EQ(f.sink.messages[0].text, "この画面はまだ使用できません。") << name;
        EXPECT_TRUE(window.isVisible()) << name;
    }
    window.findChild<QPushButton*>("TvFlatBtn2")->click();
    EXPECT_EQ(f.partners.explained, (std::vector<std::string>{"frmKekkaOUT2"}));
}

TEST(frmKekka, CloseShowsTheTickedPatternAndClosesTheWindow)
{
    TwentyPatterns f;
    ResultsSession session(f.tables, f.setup, f.noCosts, f.partners, f.later, f.sink);
    session.Load();
    frmKekka window(session, {}, f.sink);
    window.show();
    // Opening has already reported pattern 19. Without clearing, the report made on closing could
    // not be told from it.
    f.partners.shown.clear();
    window.findChild<QPushButton*>("CmdClose")->click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(f.partners.shown, (std::vector<int>{19}));
}

TEST(frmKekka, TheHandOverRunsOnceTheWindowHasClosed)
{
    TwentyPatterns f;
    // Asks for the costs to be computed on opening. The flag is set back to 0 through the pointer
    // in setup.
    f.pending = 1;
    f.sink.answerWith = MessageAnswer::Yes;
    bool windowOpenAtHandOver = true;
    // ShowResults blocks until the window closes, so the click is queued beforehand and runs
    // inside its event loop, where the window is the active modal one.
    QTimer::singleShot(0, [&f, &windowOpenAtHandOver] {
        auto* window = qobject_cast<frmKekka*>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        window->findChild<QPushButton*>("CmdSettingAnchor")->click();
        windowOpenAtHandOver = window->isVisible();
    });
    ShowResults(nullptr, f.tables, f.setup, {}, f.noCosts, f.partners, f.later, &f.sink);
    EXPECT_FALSE(windowOpenAtHandOver);
    EXPECT_TRUE(f.partners.handedOver);
    EXPECT_EQ(f.pending, 0) << "the costs were computed on this opening";
    EXPECT_EQ(f.tables.Detail(0).AncCost, -1) << "the stand-in gives no amounts";
}

TEST(frmKekka, ACloseRequestDuringAnOutputIsRefused)
{
    TwentyPatterns f;
    ResultsSession session(f.tables, f.setup, f.noCosts, f.partners, f.later, f.sink);
    session.Load();
    frmKekka window(session, {}, f.sink);
    window.show();
    // Set by hand in place of a real output. While it is on, close() leaves the window visible;
    // once it is off again, the same call succeeds.
    session.SetOutputRunning(true);
    window.close();
    EXPECT_TRUE(window.isVisible());
    session.SetOutputRunning(false);
    window.close();
    EXPECT_FALSE(window.isVisible());
}

TEST(frmKekka, AnEmptyListOpensWithoutRows)
{
    layout::LayoutSearchTables tables;
    test::MakeSearch(tables, {}, false);
    // The setup keeps its defaults: with no patterns, neither sort arrays nor a costs flag are
    // supplied.
    ResultsSessionSetup setup;
    NoPatternCosts none;
    FakePartners partners;
    RecordingMessageSink sink;
    LaterWindowsStandIn later(sink);
    ResultsSession session(tables, setup, none, partners, later, sink);
    session.Load();
    frmKekka window(session, {}, sink);
    window.show();
    EXPECT_EQ(window.SpreadBaseList().maxRows(), 0);
    window.findChild<QPushButton*>("CmdCopy")->click();
    window.findChild<QPushButton*>("CmdSort")->click();
    // Copying and sorting an empty list do nothing and say nothing, not even that the copy was
    // made. The single message counted below therefore comes from CmdSettingAnchor, which needs a
    // chosen pattern.
    EXPECT_TRUE(sink.messages.empty());
    window.findChild<QPushButton*>("CmdSettingAnchor")->click();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].caption, "選択エラー");
}

} // namespace
} // namespace tarvek::results
