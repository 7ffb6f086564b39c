/*
 * Drives the comparison window with real mouse clicks and reads the result back from its grid,
 * from the recorded messages and, at the end, from the XML inside the workbook it writes.
 * ComparisonFixture owns what the window works on, so a test builds the fixture first and the
 * window after it. File choice and file opening are replaced by callbacks into a scratch folder,
 * while the layout, help pages and product bitmaps come from the source tree. The frmKekka test
 * goes the whole way: the results window fills the proposal list of a DrivenComparison, whose Show
 * ticks the rows, writes the book and closes again.
 */
#include "main/results/forms/frmHikakuReport.h"

#include "common/VbError.h"
#include "main/data/CDataProposalList.h"
#include "main/results/engine/tests/ResultsFixture.h"
#include "main/results/forms/ComparisonPictureFiles.h"
#include "main/results/forms/WorkbookOutput.h"
#include "main/results/forms/frmKekka.h"
#include "platform/widgets/SpreadGrid.h"
#include "platform/xlsx/tests/XlsxTestKit.h"
#include "testsupport/ScratchDir.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <gtest/gtest.h>

namespace tarvek::results {
namespace {

using test::FixturePattern;
using test_support::ScratchDir;

// Files below this folder belong to the source tree and are read in place. Whatever a test writes
// goes to a ScratchDir instead.
std::filesystem::path SourceData()
{
    return std::filesystem::path(TARVEK_SOURCE_DIR) / "data";
}

// Column and row count from 1 as in SpreadGrid, while the model index counts from 0:
// ClickBox(grid, 2, 13) hits model row 12, column 1. The window must have been shown first,
// because visualRect depends on the laid-out view, and its result is in viewport coordinates,
// which is why the viewport gets the click.
void ClickBox(widgets::SpreadGrid& grid, int col, int row)
{
    const QRect box = grid.view()->visualRect(grid.view()->model()->index(row - 1, col - 1));
    QTest::mouseClick(grid.view()->viewport(), Qt::LeftButton, {}, box.center());
}

// A drawing of every pattern: a small picture, anchors 8.3 to 12.6 m.
ComparisonPictureFiles::Drawn SquareDrawing()
{
    // The pattern index is ignored, so equal pictures come out for different patterns. The two
    // lengths are handed back through the references and turn up in the workbook as "8.3～12.6".
    // The painter ends with the lambda, before the caller uses the image.
    return {[](int, QImage& image, double& shortest, double& longest) {
        image = QImage(120, 120, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        p.drawLine(0, 0, 119, 119);
        shortest = 8.3;
        longest = 12.6;
        return true;
    }};
}

// The values here are what the tests look for later: maintenance off hides grid column 14, and the
// force of 250.0 becomes "必要抑止力 : 250.0 (kN/m)" in cell D4. A test that needs something else
// changes its own copy.
ComparisonWindowSetup ComparisonSetup()
{
    ComparisonWindowSetup setup;
    setup.options.typeHan = 5; // GRASP
    setup.options.days = true;
    setup.options.maintenance = false;
    setup.bodyKindName = "GRASP";
    setup.workbook.requiredForce = 250.0;
    // The days switch is held twice, in the list options and in the workbook options. Nothing here
    // copies one to the other, so both are set.
    setup.workbook.days = true;
    setup.workbook.bodyBitmapName = "GRASP.bmp";
    setup.layoutFile = SourceData() / "DedezoVovi/Default/template比較表.xml";
    setup.helpFolder = SourceData() / "Help/hikaku";
    return setup;
}

// `count` patterns (at least three): the second with an anchor error, the
// third with a body error.
casedata::CDataProposalList FixtureProposals(int count)
{
    layout::LayoutSearchTables tables;
    // Never fewer than three, since ps[1] and ps[2] are written below: a count of 1 still gives
    // three patterns, a count of 14 gives fourteen.
    std::vector<FixturePattern> ps(static_cast<std::size_t>(std::max(count, 3)));
    // ps counts from 0 and the grid from 1, so this pattern is looked for in grid row 2 and the
    // next one in row 3.
    ps[1].code = 3;
    ps[2].code = 9;
    ps[2].bodyOk = 0;
    test::MakeSearch(tables, ps, false);
    ResultListOptions options;
    options.days = true;
    casedata::CDataProposalList list;
    // The search tables end with this function while the returned list lives on in the fixture, so
    // the list has to stay usable without them.
    BuildProposalList(list, ResultList::Build(tables, options), tables, "GRASP");
    return list;
}

// Holds the objects the window is given and must outlive it. The callbacks in output capture this,
// so a fixture must not be copied or moved: the copy's callbacks would still write into the first
// one.
struct ComparisonFixture {
    explicit ComparisonFixture(int count)
        : proposals(FixtureProposals(count)), pictures(SourceData() / "HanData/BMP", scratch.path(), {})
    {
        // Stands in for the save dialog and answers like a user who accepts. It is the one place
        // that sets proposedName, so a name that is still empty proves that no file was asked for.
        output.chooseFile = [this](QWidget*, const QString& proposed) {
            proposedName = proposed;
            return QString::fromStdString((scratch / "比較.xlsx").string());
        };
        output.scratchFolder = scratch.path();
        // Records the file instead of starting a program for it.
        output.openFile = [this](const QString& file) { opened = file; };
    }
    // Has to stay above pictures: members are initialised in the order of declaration, and
    // pictures takes its path from scratch.
    ScratchDir scratch;
    casedata::CDataProposalList proposals;
    std::string title = "アンカー工法による比較表";
    std::int16_t webFlag = 0;
    NoPatternCosts costs;
    ComparisonPictureFiles pictures;
    RecordingMessageSink sink;
    WorkbookOutput output;
    QString proposedName;
    QString opened;
};

TEST(frmHikakuReport, ShowsEveryProposalWithItsErrorMarks)
{
    ComparisonFixture w(4);
    frmHikakuReport window(w.proposals, w.title, w.webFlag, ComparisonSetup(), w.costs, w.pictures, w.sink, nullptr,
                           w.output);
    window.show();
    widgets::SpreadGrid& grid = window.SpreadBaseList();
    ASSERT_EQ(grid.maxRows(), 4);
    EXPECT_EQ(window.windowTitle(), "比較表作成");
    // Column 1 is hidden, as checked below, but its text can still be read: row 2 holds 1, counted
    // from 0.
    EXPECT_EQ(grid.text(1, 2), "1");
    EXPECT_EQ(grid.text(3, 1), "3");
    EXPECT_EQ(grid.text(8, 1), "F100");
    EXPECT_EQ(grid.foreColor(8, 2), QColor(255, 0, 0)) << "anchor error";
    EXPECT_EQ(grid.foreColor(9, 3), QColor(255, 0, 0)) << "body error";
    // Header rows count from 0 at the top, but columns use the same numbers as the cells, so
    // header column 9 stands over the body cell checked in red above.
    ASSERT_EQ(grid.columnHeaderRows(), 2);
    EXPECT_EQ(grid.headerText(0, 9), "反力体規格\n(RC,BP)");
    // The group titles above, the amount and the days below them: no empty header row.
    EXPECT_EQ(grid.headerText(0, 10), "アンカー");
    EXPECT_EQ(grid.headerText(1, 10), "金額\n(千円)");
    EXPECT_EQ(grid.headerText(1, 16), "施工日数\n(日)");
    EXPECT_TRUE(grid.isColumnHidden(1));
    EXPECT_TRUE(grid.isColumnHidden(14)) << "maintenance off";
    EXPECT_FALSE(grid.isColumnHidden(11));
    EXPECT_EQ(window.findChild<QLineEdit*>("imTTitle")->text(), "アンカー工法による比較表");
    EXPECT_FALSE(window.WebBrowser1().toPlainText().isEmpty()) << "the local page";
}

TEST(frmHikakuReport, TwelveChecksAtATimeAndTheRowsTurnGreen)
{
    // Fourteen rows leave some over once the limit of twelve is reached.
    ComparisonFixture w(14);
    frmHikakuReport window(w.proposals, w.title, w.webFlag, ComparisonSetup(), w.costs, w.pictures, w.sink, nullptr,
                           w.output);
    window.show();
    widgets::SpreadGrid& grid = window.SpreadBaseList();
    for (int r = 1; r <= 12; ++r) {
        ClickBox(grid, 2, r);
    }
    EXPECT_EQ(window.Checks().Count(), 12);
    EXPECT_EQ(grid.backColor(3, 12), QColor(225, 255, 225));
    EXPECT_TRUE(w.sink.messages.empty());
    // The thirteenth tick has to be undone by the window itself, with one message and without the
    // green colour.
    ClickBox(grid, 2, 13);
    EXPECT_FALSE(grid.isChecked(2, 13)) << "set back";
    EXPECT_EQ(grid.backColor(3, 13), QColor(255, 255, 255));
    ASSERT_EQ(w.sink.messages.size(), 1u);
    EXPECT_EQ(w.sink.messages[0].text, "一度に選択できる個数は、12個までです。");
    // Twelve ticks less this one leave eleven, so row 13 now fits as the twelfth. The message
    // count staying at 1 shows that the second try was accepted silently.
    ClickBox(grid, 2, 4); // unchecked: white again, room for another
    EXPECT_EQ(grid.backColor(3, 4), QColor(255, 255, 255));
    ClickBox(grid, 2, 13);
    EXPECT_TRUE(grid.isChecked(2, 13));
    EXPECT_EQ(w.sink.messages.size(), 1u);
}

TEST(frmHikakuReport, TitleAndWebChoiceOutliveTheWindow)
{
    ComparisonFixture w(3);
    bool webOpened = false;
    ComparisonWindowSetup setup = ComparisonSetup();
    // Takes the place of opening the page, so that the tick on ChkInternet can be observed through
    // webOpened.
    setup.openWebPage = [&webOpened](MessageSink&) { webOpened = true; };
    {
        // The block ends this window before the values are read: title and webFlag belong to the
        // fixture and must hold the changes once the window is gone.
        frmHikakuReport window(w.proposals, w.title, w.webFlag, setup, w.costs, w.pictures, w.sink, nullptr, w.output);
        window.show();
        window.findChild<QLineEdit*>("imTTitle")->setText("法面A 比較");
        window.findChild<QCheckBox*>("ChkInternet")->click();
    }
    EXPECT_EQ(w.title, "法面A 比較");
    EXPECT_EQ(w.webFlag, 1);
    EXPECT_TRUE(webOpened);
    // This window is never shown, so the title and the tick must already be in place after
    // construction.
    frmHikakuReport again(w.proposals, w.title, w.webFlag, setup, w.costs, w.pictures, w.sink, nullptr, w.output);
    EXPECT_TRUE(again.findChild<QCheckBox*>("ChkInternet")->isChecked());
    EXPECT_EQ(again.findChild<QLineEdit*>("imTTitle")->text(), "法面A 比較");
    EXPECT_EQ(again.Checks().Count(), 0) << "checks are not kept";
}

TEST(frmHikakuReport, NothingCheckedIsSaidAndNoFileIsAskedFor)
{
    ComparisonFixture w(3);
    frmHikakuReport window(w.proposals, w.title, w.webFlag, ComparisonSetup(), w.costs, w.pictures, w.sink, nullptr,
                           w.output);
    window.show();
    window.findChild<QPushButton*>("CmdExcel")->click();
    ASSERT_EQ(w.sink.messages.size(), 1u);
    EXPECT_EQ(w.sink.messages[0].text, "比較項目にチェックが付いていません。");
    // The ticks are therefore examined before the save dialog comes up.
    EXPECT_TRUE(w.proposedName.isEmpty());
}

TEST(frmHikakuReport, WithoutProposalsTheWindowOpensEmptyAndItsOutputSaysNothingIsChecked)
{
    ComparisonFixture w(3);
    // Emptied afterwards because FixtureProposals gives at least three patterns whatever the
    // count.
    w.proposals.InitData();
    frmHikakuReport window(w.proposals, w.title, w.webFlag, ComparisonSetup(), w.costs, w.pictures, w.sink, nullptr,
                           w.output);
    window.show();
    EXPECT_EQ(window.SpreadBaseList().maxRows(), 0);
    window.findChild<QPushButton*>("CmdExcel")->click();
    ASSERT_EQ(w.sink.messages.size(), 1u);
    EXPECT_EQ(w.sink.messages[0].text, "比較項目にチェックが付いていません。");
    EXPECT_TRUE(w.proposedName.isEmpty());
}

TEST(frmHikakuReport, AMissingLayoutIsSaidAndNothingIsOpened)
{
    ComparisonFixture w(3);
    ComparisonWindowSetup setup = ComparisonSetup();
    // This file is never created. Row 1 is still ticked below, since otherwise the output would
    // stop at the message about missing ticks and not reach the layout.
    setup.layoutFile = w.scratch / "なし.xml";
    frmHikakuReport window(w.proposals, w.title, w.webFlag, setup, w.costs, w.pictures, w.sink, nullptr, w.output);
    window.show();
    ClickBox(window.SpreadBaseList(), 2, 1);
    window.findChild<QPushButton*>("CmdExcel")->click();
    ASSERT_EQ(w.sink.messages.size(), 1u);
    EXPECT_NE(w.sink.messages[0].text.find("なし.xml"), std::string::npos) << w.sink.messages[0].text;
    // Override cursors are a stack shared by the whole application, so one left behind by the
    // failed output would also reach the tests that follow.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the wait cursor went back";
    EXPECT_TRUE(w.opened.isEmpty());
    EXPECT_FALSE(std::filesystem::exists(w.scratch / "比較.xlsx"));
}

TEST(ComparisonPictureFiles, APictureThatCannotBeWrittenIsAFailureNotAMissingPicture)
{
    ScratchDir scratch;
    // The target folder is never created, so writing into it fails, while the source folder with
    // the bitmaps is real. This separates the two cases: GRASP.bmp is found but cannot be written
    // and throws, whereas ない.bmp is not found and gives an empty result even with the same bad
    // target.
    ComparisonPictureFiles pictures(SourceData() / "HanData/BMP", scratch / "なし", SquareDrawing());
    EXPECT_THROW(pictures.DrawProposal(0), VbError);
    EXPECT_THROW(pictures.ProductPicture("GRASP.bmp"), VbError);
    EXPECT_FALSE(pictures.ProductPicture("ない.bmp").has_value()) << "a picture we do not have only goes missing";
}

TEST(WorkbookOutput, TheSaveDialogAddsTheEndingItselfSoItsOverwriteQuestionIsAboutTheRealFile)
{
    RecordingMessageSink sink;
    const WorkbookOutput output = WithDefaults({}, sink);
    // Both starting values differ from the expected ones, so a dialog that was not found makes the
    // checks fail.
    QString suffix = QStringLiteral("not seen");
    QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
    // chooseFile blocks in the dialog's own event loop. The timer has to be queued before the call
    // so that it fires inside that loop, reads the dialog and rejects it; the rejection gives the
    // empty name.
    QTimer::singleShot(0, [&] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            suffix = dialog->defaultSuffix();
            mode = dialog->acceptMode();
            dialog->reject();
        }
    });
    EXPECT_TRUE(output.chooseFile(nullptr, QStringLiteral("比較表.xlsx")).isEmpty()) << "cancelled";
    EXPECT_EQ(suffix, "xlsx");
    EXPECT_EQ(mode, QFileDialog::AcceptSave);
}

// ----- from the results window -----

class SortingPartners : public ResultsPartners {
public:
    void ShowPattern(int) override {}
    bool ChooseSortKeys(std::array<std::int16_t, 3>& columns, std::array<std::int16_t, 3>& orders) override
    {
        // Column 18 is the total and order 1 is descending. The session starts with order 0, so
        // pressing CmdSort visibly turns the list round.
        columns = {18, 5, 6};
        orders = {1, 0, 0};
        return true;
    }
    void ShowExplanation(std::string_view) override {}
    void OpenMaintenancePage() override {}
    void HandOverToDetailedCalculation() override {}
    void ShowAnchorReport(int, int) override {}
};

// The comparison as the program opens it: the window on the program's one
// proposal list; the user ticks the rows named and writes the workbook.
class DrivenComparison : public ComparisonWindow {
public:
    // The scratch folder is used for its path and not kept, so the caller must hold it longer than
    // this object. The callbacks capture this, which rules out copying here too.
    DrivenComparison(const ScratchDir& scratch, std::vector<int> rows)
        : pictures(SourceData() / "HanData/BMP", scratch.path(), SquareDrawing()), rows_(std::move(rows)),
          target_(scratch / "比較表.xlsx")
    {
        output.chooseFile = [this](QWidget*, const QString&) { return QString::fromStdString(target_.string()); };
        output.scratchFolder = scratch.path();
        output.openFile = [this](const QString& file) { opened = file; };
    }
    // Hands out the member itself, so that the results window fills the very list that Show reads
    // afterwards.
    casedata::CDataProposalList& Proposals() override { return proposals; }
    std::string BodyKindName() const override { return "GRASP"; }
    // Runs the whole visit before returning, without a modal loop. When the click on
    // CmdHikakuTable comes back, the workbook is written and the comparison window is gone.
    void Show() override
    {
        frmHikakuReport window(proposals, title, webFlag, ComparisonSetup(), costs, pictures, sink, nullptr, output);
        window.show();
        for (const int r : rows_) {
            ClickBox(window.SpreadBaseList(), 2, r);
        }
        window.findChild<QPushButton*>("CmdExcel")->click();
        window.findChild<QPushButton*>("CmdClose")->click();
    }

    casedata::CDataProposalList proposals;
    std::string title = "アンカー工法による比較表";
    std::int16_t webFlag = 0;
    NoPatternCosts costs;
    ComparisonPictureFiles pictures;
    RecordingMessageSink sink;
    WorkbookOutput output;
    QString opened;

private:
    std::vector<int> rows_;
    std::filesystem::path target_;
};

TEST(frmKekka, TwentyPatternsSortedTickedCopiedListedAndFourCompared)
{
    std::vector<FixturePattern> ps(20);
    for (int j = 0; j < 20; ++j) {
        ps[static_cast<std::size_t>(j)].ancYen = 2000000 - j * 1000;
    }
    ps[5].code = 5;
    layout::LayoutSearchTables tables;
    test::MakeSearch(tables, ps, false);
    // The session gets these two arrays by pointer, so they must live as long as it does.
    std::array<std::int16_t, 3> columns{18, 5, 6};
    std::array<std::int16_t, 3> orders{0, 0, 0};
    ResultsSessionSetup setup;
    setup.options.afterSearch = true;
    setup.options.typeHan = 5;
    setup.sortColumns = &columns;
    setup.sortOrders = &orders;
    setup.tendonCount = 1;
    NoPatternCosts noCosts;
    SortingPartners partners;
    RecordingMessageSink sink;
    LaterWindowsStandIn later(sink);
    ResultsSession session(tables, setup, noCosts, partners, later, sink);
    session.Load();
    ScratchDir scratch;
    // After the descending sort rows 1, 2, 3 and 5 are patterns 0, 1, 2 and 4. With three slots to
    // a sheet, four proposals fill sheet 1 and one slot of sheet 2.
    DrivenComparison comparison(scratch, {1, 2, 3, 5});
    // Must come before the click on CmdHikakuTable. Without it the command answers that the screen
    // cannot be used yet.
    session.SetComparisonWindow(&comparison);

    WorkbookOutput costList;
    costList.chooseFile = [&scratch](QWidget*, const QString&) {
        return QString::fromStdString((scratch / "一覧.xlsx").string());
    };
    costList.scratchFolder = scratch.path();
    costList.openFile = [](const QString&) {};
    frmKekka window(session, {}, sink, nullptr, costList);
    window.show();
    window.findChild<QPushButton*>("CmdSort")->click(); // total descending: the search order
    // The tick box is in column 1 of this list, but in column 2 of the comparison grid.
    ClickBox(window.SpreadBaseList(), 1, 3);
    // Puts a known text on the clipboard, which is compared again after the comparison workbook
    // has been written.
    window.findChild<QPushButton*>("CmdCopy")->click();
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith("No.\t"));
    window.findChild<QPushButton*>("CmdExcelSelf")->click();
    ASSERT_TRUE(std::filesystem::exists(scratch / "一覧.xlsx"));

    window.findChild<QPushButton*>("CmdHikakuTable")->click();
    ASSERT_EQ(comparison.proposals.Count(), 20);
    EXPECT_EQ(comparison.proposals.Item(5)->Index, 4) << "the list's order";
    // The streamed text is evaluated on failure alone, when the list is not empty, so front() has
    // an element.
    EXPECT_TRUE(comparison.sink.messages.empty()) << comparison.sink.messages.front().text;
    const std::filesystem::path book = scratch / "比較表.xlsx";
    ASSERT_TRUE(std::filesystem::exists(book));
    EXPECT_EQ(comparison.opened.toStdString(), book.string());
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith("No.\t")) << "the user's clipboard stays";

    const auto parts = xlsx::test_kit::Unzip(book);
    const auto first = xlsx::test_kit::ReadSheetXml(parts, 1);
    const auto second = xlsx::test_kit::ReadSheetXml(parts, 2);
    EXPECT_EQ(parts.count("xl/worksheets/sheet3.xml"), 0u);
    EXPECT_EQ(first.values.at("A1"), "アンカー工法による比較表");
    EXPECT_EQ(second.values.at("A1"), "アンカー工法による比較表");
    // The slots lie eight columns apart: D, L and T are columns 4, 12 and 20.
    EXPECT_EQ(first.values.at("D3"), "第1案");
    EXPECT_EQ(first.values.at("L3"), "第2案");
    EXPECT_EQ(first.values.at("T3"), "第3案");
    EXPECT_EQ(second.values.at("D3"), "第4案");
    EXPECT_EQ(second.values.count("L3"), 0u) << "slot 2 of the last sheet is cleared";
    EXPECT_EQ(first.values.at("D4"), "必要抑止力 : 250.0 (kN/m)");
    // These are the lengths from SquareDrawing, so the drawing's own measurements reach the sheet.
    EXPECT_EQ(first.values.at("F7"), "8.3～12.6");
    EXPECT_EQ(first.values.at("F9"), "3");
    EXPECT_EQ(first.values.at("D20"), "GRASP") << "no cost line from the stand-in: the body line in row 20";
    EXPECT_NE(std::find(first.merges.begin(), first.merges.end(), "D3:I3"), first.merges.end());
    for (const auto& [ref, text] : first.values) {
        EXPECT_EQ(text.find('#'), std::string::npos) << ref << " keeps a mark";
    }
    // three drawings and three product pictures on sheet 1, one of each on sheet 2
    int pictures = 0;
    for (const auto& [name, bytes] : parts) {
        pictures += name.rfind("xl/media/", 0) == 0 ? 1 : 0;
    }
    // A lower bound, because a picture used several times may be stored once: one shared drawing
    // and one product bitmap are enough. The placements are counted separately below.
    EXPECT_GE(pictures, 2);
    EXPECT_FALSE(first.drawingRel.empty());
    EXPECT_FALSE(second.drawingRel.empty());
    const std::string& drawing1 = parts.at("xl/drawings/drawing1.xml");
    std::size_t anchors = 0;
    // Counts placements and not stored pictures: three slots with a drawing and a product picture
    // each make 6.
    for (std::size_t at = drawing1.find("<xdr:pic>"); at != std::string::npos;
         at = drawing1.find("<xdr:pic>", at + 1)) {
        ++anchors;
    }
    EXPECT_EQ(anchors, 6u);
}

} // namespace
} // namespace tarvek::results
