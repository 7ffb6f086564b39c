// The summary and breakdown windows offscreen on a three-step estimate: what
// they open on, the step navigation and its refusal, the breakdown button,
// the clipboard texts, the day columns, and the outputs with their busy state.

#include "estimate/forms/frmSoukatu.h"
#include "estimate/forms/frmUtiwake.h"

#include "common/MessageSink.h"
#include "common/NotAvailable.h"
#include "estimate/engine/RodoState.h"
#include "estimate/forms/TableOutput.h"
#include "estimate/tests/SummaryLines.h"
#include "platform/widgets/SpreadGrid.h"
#include "platform/widgets/TextBox.h"
#include "platform/widgets/WaitWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tarvek::estimate::forms {
namespace {

using summary_lines::SummaryLines;
using widgets::SpreadGrid;

// Records what the outputs were asked, and what the window looked like meanwhile.
class RecordingOutput : public TableOutput {
public:
    // Claims that reports exist. The test without reports hands the window a TableOutputStandIn in
    // place of this class.
    bool Available() const override { return true; }
    // Adds one entry to each of the two vectors, as Word does, so requests[i] and kinds[i]
    // describe the same call. The preview flag decides just the recorded kind.
    void Print(QWidget& owner, RodoState&, const clsAmountCol&, const TableReportRequest& request,
               bool preview) override
    {
        requests.push_back(request);
        kinds.push_back(preview ? TableOutputKind::Preview : TableOutputKind::Print);
        (void)owner;
    }
    // Records first and fails afterwards: the request, the state of the wait window and that of
    // the button frame are noted before the hook runs or the exception leaves, so a failed call
    // can still be examined.
    bool Word(QWidget& owner, RodoState&, const clsAmountCol&, const TableReportRequest& request,
              widgets::WaitWindow& wait) override
    {
        requests.push_back(request);
        kinds.push_back(TableOutputKind::Word);
        waitShown = wait.isVisible();
        // The owner must contain a widget named FrameButton, because the result is dereferenced at
        // once.
        frameEnabledDuring = owner.findChild<QWidget*>(QStringLiteral("FrameButton"))->isEnabled();
        // Runs while the window is still inside its call to Word, so whatever the hook does to the
        // owner happens in the busy state. An empty std::function tests false and is skipped;
        // calling it would throw.
        if (duringWord)
            duringWord(owner);
        // The text of this exception is what the output test later looks for in the reported
        // message.
        if (fail)
            throw std::runtime_error("テンプレートがありません。");
        if (cancelDuring)
            wait.cancel();
        return wait.isCancelled();
    }
    std::vector<TableReportRequest> requests;
    std::vector<TableOutputKind> kinds;
    // Starts as the opposite of what the busy test expects, like frameEnabledDuring below, so
    // those expectations fail if Word was never reached.
    bool waitShown = false;
    bool frameEnabledDuring = true;
    bool fail = false;
    bool cancelDuring = false;
    std::function<void(QWidget&)> duringWord;
};

// Builds the estimate in memory and keeps the collaborators the window is constructed with. Tests
// change the view or the output first and then call open.
class SummaryWindow : public testing::Test {
protected:
    SummaryWindow() : lines(3)
    {
        // Line keys run from step through table row and breakdown item to class line: {2, 1, 1, 1}
        // is the first class line of the first item of row 1 in step 2. In these rows the number
        // passed after the name matches the lines entered beneath: 3 items for 削孔工, 2 class lines
        // for 労務費, 0 for rows without any.
        for (std::int16_t s = 1; s <= 3; ++s) {
            const std::string step = std::to_string(s);
            auto g1 = lines.add({s, 1, 0, 0}, "削孔工" + step, 3);
            g1->strTani = "m";
            // Together with the unit this gives the 12.5 m that the breakdown shows in its
            // heading; the closing line below carries the same pair.
            g1->sglSuryo = 12.5f;
            g1->lngTanka = 1234;
            // 12.5 x 1234 = 15425, entered by hand because nothing in the fixture multiplies.
            g1->lngKingaku = 15425;
            // A negative day count is displayed as a dash, not as a number; the day column test
            // reads it in column 8.
            g1->sglDay = -1.0f;
            // Exactly representable in binary and halfway between 2.2 and 2.3, so the expected
            // "2.3" shows that a half is rounded up.
            g1->sglConstruct = 2.25f;
            g1->sglCalendar = 3.0f;
            auto labour = lines.add({s, 1, 1, 0}, "労務費", 2);
            labour->strTani = "日";
            labour->sglSuryo = 0.5f;
            lines.add({s, 1, 1, 1}, "世話役")->lngKingaku = 10000;
            lines.add({s, 1, 1, 2}, "計");
            lines.add({s, 1, 2, 0}, "機械運転費", 0);
            auto closing = lines.add({s, 1, 3, 0}, "計");
            closing->sglSuryo = 12.5f;
            closing->strTani = "m";
            lines.add({s, 2, 0, 0}, "足場工" + step, 0);
            lines.add({s, 3, 0, 0}, "諸経費" + step, 0);
            lines.add({s, 4, 0, 0}, "合計" + step, 0);
        }
        // Step 0 holds the rows of the whole estimate. 46275 is 3 x 15425, the drilling amount of
        // the three steps; the 50000 below is a free figure and no sum of other lines.
        lines.add({0, 1, 0, 0}, "全段削孔工", 3)->lngKingaku = 46275;
        lines.add({0, 2, 0, 0}, "全段合計", 3)->lngKingaku = 50000;
        // The clipboard belongs to the application and outlives a test, so text left by an earlier
        // one could otherwise satisfy a comparison.
        QApplication::clipboard()->clear();
    }

    // The defaults give anchor works without day columns. The tests pass -1 as the day flag to
    // switch the columns on.
    SummaryView view(std::uint8_t kind = 1, std::int16_t day = 0)
    {
        SummaryView v;
        v.RodoKind = kind;
        v.IsDayConstruct = day;
        v.ExchangeRate = 1.5f;
        v.SoukatuAmountCol = lines.col;
        return v;
    }

    // A second call builds the new window and then destroys the former one, so widget pointers
    // taken before it must not be used afterwards.
    frmSoukatu& open(const SummaryView& v)
    {
        form = std::make_unique<frmSoukatu>(nullptr, state, v, sink, output);
        form->show();
        // Activation is delivered through events; the short wait lets them arrive before a test
        // sends keys or clicks.
        QApplication::setActiveWindow(form.get());
        QTest::qWait(20);
        return *form;
    }
    // A missing widget is reported under its name, and the null pointer is still returned: the
    // ASSERT macros, which would stop here, need a function returning void.
    template <class W> W* find(const char* name)
    {
        W* w = form->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Sends real mouse events, which a disabled button ignores, so a click also depends on the
    // button being enabled.
    void click(const char* name) { QTest::mouseClick(find<QPushButton>(name), Qt::LeftButton); }
    // Looks the grid up on each call and thereby follows the window when open replaces it.
    SpreadGrid& grid() { return *find<SpreadGrid>("sprSou1"); }
    // Reads the displayed rows, not the estimate. Cells are addressed as column, row, both counted
    // from 1, and the name stands in column 2.
    std::vector<std::string> names()
    {
        std::vector<std::string> out;
        for (int r = 1; r <= grid().maxRows(); ++r)
            out.push_back(grid().text(2, r).toStdString());
        return out;
    }

    // The window is built with state, sink and output, so form is declared after them: members are
    // destroyed in reverse order and the window goes first.
    SummaryLines lines;
    RodoState state;
    RecordingMessageSink sink;
    RecordingOutput output;
    std::unique_ptr<frmSoukatu> form;
};

TEST_F(SummaryWindow, AThreeStepEstimateOpensOnTheWholeEstimateAndCopiesIt)
{
    open(view());
    EXPECT_TRUE(find<QCheckBox>("chkZendan")->isChecked());
    EXPECT_FALSE(find<QPushButton>("cmdDecri")->isEnabled());
    EXPECT_FALSE(find<QPushButton>("cmdIncri")->isEnabled());
    EXPECT_EQ(names(), (std::vector<std::string>{"全段削孔工", "全段合計"}));
    // Column 7 is the amount; row 2 holds the 50000 of step 0, shown with a thousands separator.
    EXPECT_EQ(grid().text(7, 2), QStringLiteral("50,000"));
    EXPECT_EQ(find<QLabel>("lblTotalDan")->text(), QStringLiteral("3"));
    EXPECT_EQ(find<QLabel>("lbl")->text(), QStringLiteral("アンカー工"));
    EXPECT_EQ(find<QLabel>("lblAtari1")->text(), QStringLiteral("(アンカー1本 当り参考工費)"));
    EXPECT_EQ(find<QCheckBox>("ChkPrintType")->text(), QStringLiteral("内訳表も一括印刷 (全段分)"));
    // No breakdown is offered in this view, although its first row was entered with a count of 3.
    EXPECT_FALSE(find<QPushButton>("cmdUtiwakeForm")->isEnabled());

    click("CmdCopy");
    // Every table row has seven cells, each followed by a tab, so empty cells survive as bare
    // tabs: five tabs separate 全段削孔工 from its amount in the sixth cell. The second line starts
    // with six tabs, which puts its text above the seventh column.
    const std::string expected = "アンカー工 総括表\n"
                                 "\t\t\t\t\t\t(アンカー1本 当り参考工費)\n"
                                 "名称\t規格\t単位\t数量\t単価 (円)\t金額 (円)\t摘要\t\n"
                                 "全段削孔工\t\t\t\t\t46,275\t\t\n"
                                 "全段合計\t\t\t\t\t50,000\t\t\n";
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), expected);
    // Stops the test if the count is wrong, because messages[0] is read next.
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "クリップボードにコピーしました。");
    EXPECT_EQ(sink.messages[0].icon, MessageIcon::Information);
}

TEST_F(SummaryWindow, StepsAreChosenByArrowsAndByTheFieldWhichRefusesOutOfRange)
{
    open(view());
    // Unticking the box leaves the whole estimate and lands on step 1, the lower end, where the
    // back arrow stays disabled.
    QTest::mouseClick(find<QCheckBox>("chkZendan"), Qt::LeftButton);
    EXPECT_EQ(names(), (std::vector<std::string>{"削孔工1", "足場工1", "諸経費1", "合計1"}));
    EXPECT_FALSE(find<QPushButton>("cmdDecri")->isEnabled());
    click("cmdIncri");
    EXPECT_EQ(names().front(), "削孔工2");
    EXPECT_EQ(find<QCheckBox>("ChkPrintType")->text(), QStringLiteral("内訳表も一括印刷 (2段目のみ)"));
    EXPECT_TRUE(find<QPushButton>("cmdDecri")->isEnabled());

    auto* field = find<widgets::TextBox>("imtCurDan");
    // The values lie just below the range, just above it, and outside any number. All three must
    // end the same way: one message, the field back at 2 and the table still on step 2.
    for (const char* typed : {"0", "4", ""}) {
        // Without this the count below would include the messages of the earlier entries.
        sink.messages.clear();
        field->setFocus();
        field->setText(QString::fromUtf8(typed));
        QTest::keyClick(field, Qt::Key_Return);
        ASSERT_EQ(sink.messages.size(), 1u) << typed;
        EXPECT_EQ(sink.messages[0].caption, "入力エラー");
        // The upper limit in the text is the number of steps in the estimate, and a carriage
        // return separates the two lines.
        EXPECT_EQ(sink.messages[0].text, "段数に範囲外の数値が入力されました。\r入力範囲：1 ～ 3") << typed;
        EXPECT_EQ(field->text(), QStringLiteral("2")) << typed;
        EXPECT_EQ(names().front(), "削孔工2") << typed;
    }
    sink.messages.clear();
    field->setText(QStringLiteral("3"));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(names().front(), "削孔工3");
    // Step 3 is the upper end, so the forward arrow is disabled just as the back arrow was on step
    // 1.
    EXPECT_FALSE(find<QPushButton>("cmdIncri")->isEnabled());
}

TEST_F(SummaryWindow, TheBreakdownOpensForARowWithItemsOnly)
{
    open(view());
    QTest::mouseClick(find<QCheckBox>("chkZendan"), Qt::LeftButton);
    click("cmdIncri"); // step 2
    grid().setActiveCell(2, 1);
    // The signal is emitted by hand in place of a mouse click on the cell; the active cell is set
    // first so that both name the same row.
    emit grid().clicked(2, 1);
    ASSERT_TRUE(find<QPushButton>("cmdUtiwakeForm")->isEnabled());

    std::string title, tab, atari;
    int rows = 0;
    // Must be queued before the click below: the click does not return while the modal breakdown
    // is open, and the timer fires inside that window's event loop.
    QTimer::singleShot(0, [&] {
        auto* breakdown = qobject_cast<frmUtiwake*>(QApplication::activeModalWidget());
        ASSERT_NE(breakdown, nullptr);
        // Texts are copied into strings because the breakdown is closed before the expectations
        // run.
        title = breakdown->findChild<QLabel*>(QStringLiteral("lblHyoudai"))->text().toStdString();
        atari = breakdown->findChild<QLabel*>(QStringLiteral("lblAtari"))->text().toStdString();
        rows = breakdown->findChild<SpreadGrid*>(QStringLiteral("sprUti1"))->maxRows();
        tab = breakdown->findChild<QTabBar*>(QStringLiteral("TabStrip1"))->tabText(0).toStdString();
        // Ends the modal loop, which lets the click return.
        breakdown->reject();
    });
    click("cmdUtiwakeForm");
    EXPECT_EQ(title, "削孔工2");
    EXPECT_EQ(tab, "工費内訳");
    EXPECT_EQ(atari, "(12.5 m 当り参考工費)");
    // The row has three items, yet the grid keeps its 30 rows; it grows just for longer lists.
    EXPECT_EQ(rows, 30);

    // The last two rows close the step and have no breakdown.
    for (int row : {2, 3, 4}) {
        // Row 2, 足場工2, is an ordinary row that was entered with no items, so it is refused as
        // well.
        grid().setActiveCell(2, row);
        emit grid().clicked(2, row);
        EXPECT_FALSE(find<QPushButton>("cmdUtiwakeForm")->isEnabled()) << row;
    }
}

TEST_F(SummaryWindow, DayColumnsShowForAnchorWorksWithDaysButNotForNmAnchors)
{
    open(view(1, -1));
    EXPECT_FALSE(grid().isColumnHidden(8));
    EXPECT_TRUE(find<QPushButton>("cmdConstructDay_2")->isVisible());
    // The rate 1.5 comes from the view and is written with three decimals.
    EXPECT_EQ(find<QLabel>("lblExchangeRate")->text(), QStringLiteral("暦日換算率： 1.500"));
    QTest::mouseClick(find<QCheckBox>("chkZendan"), Qt::LeftButton);
    EXPECT_EQ(grid().text(8, 1), QStringLiteral("-  \u3000"));
    EXPECT_EQ(grid().text(9, 1), QStringLiteral("2.3"));

    // The same estimate and day flag as before, so the kind alone, 3 in place of 1, accounts for
    // the hidden columns and the message.
    open(view(3, -1));
    EXPECT_TRUE(grid().isColumnHidden(8));
    EXPECT_TRUE(grid().isColumnHidden(10));
    EXPECT_FALSE(find<QPushButton>("cmdConstructDay_0")->isVisible());
    EXPECT_FALSE(find<QLabel>("lblExchangeRate")->isVisible());
    EXPECT_TRUE(find<QLabel>("LblNMMessage")->isVisible());
}

TEST_F(SummaryWindow, OutputsAskTheirTableTypeAndWordKeepsTheWindowBusy)
{
    open(view(1, -1));
    click("CmdCostPreview");
    // Stays ticked for the later requests of this test too. The preview above was asked before it
    // and carries table type 1.
    find<QCheckBox>("ChkPrintType")->setChecked(true);
    click("cmdConstructDay_2");
    ASSERT_EQ(output.requests.size(), 2u);
    EXPECT_EQ(output.kinds[0], TableOutputKind::Preview);
    EXPECT_EQ(output.requests[0].RodoTableType, 1);
    // 0 stands for the whole estimate, which is still on display here.
    EXPECT_EQ(output.requests[0].CurDan, 0);
    EXPECT_EQ(output.requests[0].TotalDan, 3);
    EXPECT_EQ(output.requests[0].AncAtari, "(アンカー1本");
    // The rate travels with the day table alone: it is absent here and 1.5 in the request of
    // cmdConstructDay_2.
    EXPECT_FALSE(output.requests[0].ExchangeRate.has_value());
    EXPECT_EQ(output.kinds[1], TableOutputKind::Print);
    EXPECT_EQ(output.requests[1].RodoTableType, 6);
    EXPECT_EQ(output.requests[1].ExchangeRate, 1.5f);

    // Starts as true so that the expectation below fails if the hook never runs.
    bool closed = true;
    // Tries to close the window in the middle of the Word output and notes whether it went away.
    // The local is captured by reference, so the hook must not outlive this test's use of it.
    output.duringWord = [&](QWidget& owner) {
        owner.close();
        closed = !owner.isVisible();
    };
    click("CmdCostWord");
    EXPECT_EQ(output.kinds.back(), TableOutputKind::Word);
    EXPECT_EQ(output.requests.back().RodoTableType, 5);
    EXPECT_TRUE(output.waitShown);
    EXPECT_FALSE(output.frameEnabledDuring);
    EXPECT_FALSE(closed) << "a close while busy is refused";
    EXPECT_TRUE(find<QWidget>("FrameButton")->isEnabled());
    EXPECT_FALSE(form->Busy());

    // A failed document is reported and the window is usable again.
    output.duringWord = nullptr;
    output.fail = true;
    sink.messages.clear();
    // This button also leads to Word, where the exception is thrown. The window has to catch it,
    // report it and leave its busy state.
    click("cmdConstructDay_0");
    ASSERT_EQ(sink.messages.size(), 1u);
    // Searches for the exception's text instead of comparing the whole message, which leaves room
    // for words around it.
    EXPECT_NE(sink.messages[0].text.find("テンプレートがありません。"), std::string::npos);
    EXPECT_TRUE(find<QWidget>("FrameButton")->isEnabled());
    EXPECT_FALSE(form->Busy());
}

TEST_F(SummaryWindow, WithoutReportsEveryOutputSaysSo)
{
    TableOutputStandIn standIn;
    // Built directly because open passes the recording output. The day flag is on, so the three
    // day buttons can be clicked as well.
    form = std::make_unique<frmSoukatu>(nullptr, state, view(1, -1), sink, standIn);
    form->show();
    for (const char* name : {"CmdCostWord", "CmdCostPreview", "CmdCostDirectOut", "cmdConstructDay_0",
                             "cmdConstructDay_1", "cmdConstructDay_2"}) {
        sink.messages.clear();
        click(name);
        ASSERT_EQ(sink.messages.size(), 1u) << name;
        EXPECT_EQ(sink.messages[0].text, kReportsNotAvailableText) << name;
        EXPECT_TRUE(find<QWidget>("FrameButton")->isEnabled());
    }
}

TEST_F(SummaryWindow, AnEmptyEstimateDisablesTheTableAndCopiesNothing)
{
    SummaryView v = view();
    // Replaces the filled list by one without lines; the kind and the rate stay as in the other
    // tests.
    v.SoukatuAmountCol = std::make_shared<clsAmountCol>();
    open(v);
    for (const char* name : {"cmdUtiwakeForm", "CmdCostWord", "CmdCostPreview", "CmdCostDirectOut", "CmdCopy"})
        EXPECT_FALSE(find<QPushButton>(name)->isEnabled()) << name;
    EXPECT_FALSE(grid().isEnabled());
    EXPECT_TRUE(find<QLabel>("lblAtari1")->text().isEmpty());
    // Known text goes in first, so that a cleared clipboard can be told from an untouched one.
    QApplication::clipboard()->setText(QStringLiteral("前の内容"));
    // Called directly because the copy button is disabled. With nothing to copy it empties the
    // clipboard and gives no message.
    form->CopyToClipboard();
    EXPECT_TRUE(QApplication::clipboard()->text().isEmpty());
    EXPECT_TRUE(sink.messages.empty());
}

// ---- The breakdown window ----------------------------------------------------------------

class BreakdownWindow : public SummaryWindow {
protected:
    // Opens row 1 of the given step on its own, without a summary window. The 3 is the number of
    // steps, which comes back as TotalDan in the requests.
    frmUtiwake& openBreakdown(int kind, bool days, int step = 1)
    {
        breakdown = std::make_unique<frmUtiwake>(nullptr, state, BreakdownTable(lines.col, step, 3, 1, kind, days),
                                                 sink, output);
        breakdown->show();
        return *breakdown;
    }
    SpreadGrid& sheet() { return *breakdown->findChild<SpreadGrid*>(QStringLiteral("sprUti1")); }
    QLabel& label(const char* name) { return *breakdown->findChild<QLabel*>(QString::fromLatin1(name)); }
    // A member of the derived class is destroyed before those of the base, so this window goes
    // before the sink and output it was given.
    std::unique_ptr<frmUtiwake> breakdown;
};

TEST_F(BreakdownWindow, TabsShowItemsOrClassLinesAndCopyTheView)
{
    openBreakdown(1, true);
    EXPECT_EQ(label("lblHyoudai").text(), QStringLiteral("削孔工1"));
    EXPECT_EQ(sheet().text(1, 3), QStringLiteral("計"));
    // The line does carry the unit m in the estimate; the display leaves it out.
    EXPECT_TRUE(sheet().text(3, 3).isEmpty()) << "the closing line shows no unit";
    EXPECT_TRUE(sheet().isColumnHidden(7)) << "anchor works show no day columns here";

    // Tabs are counted from 1 here but from 0 in QTabBar, hence index 1 below. Tab 1 lists the
    // items of the row, and tab 2 the class lines of its first item, 労務費.
    breakdown->SelectTab(2);
    EXPECT_EQ(breakdown->findChild<QTabBar*>()->currentIndex(), 1);
    EXPECT_EQ(sheet().text(1, 1), QStringLiteral("世話役"));
    EXPECT_EQ(sheet().text(1, 2), QStringLiteral("計"));
    EXPECT_TRUE(sheet().text(1, 3).isEmpty()) << "no line of the first tab stays";
    EXPECT_EQ(label("lblKingaku").text(), QStringLiteral("金額  円"));

    breakdown->CopyToClipboard();
    // Below the title comes a line naming the item of the selected tab. The quantity in the
    // heading is blank here, unlike the 12.5 m on the first tab.
    const std::string expected = "削孔工1 内訳表\n"
                                 "労務費\n"
                                 "\t\t\t\t\t\t(  当り参考工費)\n"
                                 "名称\t規格\t単位\t数量\t単価(円)\t金額(円)\t摘要\t\n"
                                 "世話役\t\t\t\t\t10,000\t\t\n"
                                 "計\t\t\t\t\t\t\t\n";
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), expected);
}

TEST_F(BreakdownWindow, SiteCastFramesWithDaysShowTheDayColumnsAndTheirOutputs)
{
    // The same estimate and day flag as in the test above; kind 7 in place of 1 is what brings the
    // day columns out.
    openBreakdown(7, true);
    EXPECT_FALSE(sheet().isColumnHidden(7));
    EXPECT_FALSE(sheet().isColumnHidden(8));
    EXPECT_TRUE(breakdown->findChild<QPushButton*>(QStringLiteral("cmdConstructDay_1"))->isVisible());
    QTest::mouseClick(breakdown->findChild<QPushButton*>(QStringLiteral("cmdConstructDay_1")), Qt::LeftButton);
    QTest::mouseClick(breakdown->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    ASSERT_EQ(output.requests.size(), 2u);
    EXPECT_EQ(output.requests[0].RodoTableType, 4);
    EXPECT_EQ(output.kinds[0], TableOutputKind::Preview);
    EXPECT_EQ(output.requests[1].RodoTableType, 2);
    // Row and step are those handed to BreakdownTable by openBreakdown.
    EXPECT_EQ(output.requests[1].CurRow, 1);
    EXPECT_EQ(output.requests[1].CurDan, 1);
    EXPECT_EQ(output.requests[1].TotalDan, 3);
}

TEST_F(BreakdownWindow, MoreThanThirtyLinesGrowTheGrid)
{
    // A separate one-step estimate, since the items of the fixture's rows are too few to pass 30.
    SummaryLines many(1);
    many.add({1, 1, 0, 0}, "削孔工", 35);
    for (std::int16_t i = 1; i <= 35; ++i)
        many.add({1, 1, i, 0}, "項目" + std::to_string(i));
    many.add({1, 2, 0, 0}, "諸経費");
    many.add({1, 3, 0, 0}, "合計");
    many.add({0, 1, 0, 0}, "全段合計", 1);
    breakdown = std::make_unique<frmUtiwake>(nullptr, state, BreakdownTable(many.col, 1, 1, 1, 1, false), sink, output);
    // 35 items need five rows more than the usual 30.
    EXPECT_EQ(sheet().maxRows(), 35);
    EXPECT_EQ(sheet().text(1, 35), QStringLiteral("項目35"));
    // 項目1 has no class lines, so this view is empty: the extra rows go and the names of the first
    // tab are erased.
    breakdown->SelectTab(2);
    EXPECT_EQ(sheet().maxRows(), 30) << "a short view is back to the grid's rows";
    EXPECT_TRUE(sheet().text(1, 1).isEmpty());
}

} // namespace
} // namespace tarvek::estimate::forms
