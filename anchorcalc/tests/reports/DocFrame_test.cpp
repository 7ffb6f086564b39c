// The Word report's frame: heading numbers, the page counter, the texts of
// the reported row, the order of the report's parts and how a run that
// cannot finish ends (a message once, nothing handed over, or silently on a
// cancel).

#include "anchorcalc/tests/reports/AnchorDocFixture.h"
#include "common/VbError.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace tarvek::anchor::basReportDoc {
namespace DocFrame_test {

using namespace test_fixture;

class DocFrameTest : public AnchorDocTest {
protected:
    void SetUp() override
    {
        AnchorDocTest::SetUp();
        MakeRows(1);
        state.ReportWithCalcReport = 1;
        state.PosCheckNo = 1;
    }

    typCALRES& Row() { return state.CalcRows[0]; }

    // Pages the report of row 1 counts (a count run).
    int CountPages()
    {
        state.ReportDoc.OutputMode = 2;
        std::int16_t first = 0;
        EXPECT_EQ(OutputReportDoc(state, run, first), 0);
        return first;
    }

    // A template folder without any template.
    void UseEmptyFormFolder()
    {
        std::filesystem::create_directories(scratch / "Form");
        state.DataPath = scratch.path();
    }

    test_support::ScratchDir scratch;
};

TEST_F(DocFrameTest, HeadingNumbersJoinTheLevelsWithAFullWidthStop)
{
    Begin();
    auto heading = [&](std::int16_t write, std::int16_t level) {
        if (write == 1)
            wd.InsertTemplate("文.doc");
        SetHeadingNumber(state, wd, write, level, "文");
    };
    heading(0, 0); // a section that was skipped still counts
    heading(0, 0);
    heading(1, 0);
    heading(1, 1);
    heading(0, 2);
    heading(1, 2);
    heading(1, 1);
    heading(1, 3); // no such level: nothing changes, nothing is written
    EXPECT_EQ(state.ReportDoc.HeadingCounters, (std::array<std::int16_t, 3>{3, 2, 0}));
    const ReadBack doc = Finish();
    EXPECT_EQ(doc.Paragraphs(), (std::vector<std::string>{"3", "3．1", "3．1．2", "3．2", "#文#"}));
}

TEST_F(DocFrameTest, PageBreaksCountEvenWhenNotWritten)
{
    Begin();
    EXPECT_FALSE(InsertNewPage(state, wd, 0));
    EXPECT_EQ(state.ReportDoc.PageCounter, 2);
    EXPECT_TRUE(InsertNewPage(state, wd, 1));
    EXPECT_EQ(state.ReportDoc.PageCounter, 3);
    EXPECT_TRUE(InsertNewSection(state, wd, 1, 2));
    EXPECT_EQ(state.ReportDoc.PageCounter, 5);
    EXPECT_FALSE(InsertNewSection(state, wd, 0, 2));
    EXPECT_EQ(state.ReportDoc.PageCounter, 7);
    EXPECT_EQ(wd.Status(), 0) << wd.ErrorText();
}

TEST_F(DocFrameTest, TableLinesCloseTheFilledTable)
{
    Begin();
    wd.InsertTemplate("一覧C-31.doc");
    wd.FillTable(BuildListRows(state, 3), 8, 1, 3, 0);
    DrawTableLines(wd, 3, 8);
    const ReadBack doc = Finish();
    const auto tables = doc.Tables();
    ASSERT_EQ(tables.size(), 3u);
    // The size of one cell's line on an edge, "" without one.
    const auto line = [](pugi::xml_node tr, const char* edge) {
        return std::string(tr.child("w:tc").child("w:tcPr").child("w:tcBorders").child(edge).attribute("w:sz").value());
    };
    pugi::xml_node last;
    for (auto tr = tables[2].child("w:tr"); tr; tr = tr.next_sibling("w:tr"))
        last = tr;
    EXPECT_EQ(line(tables[2].child("w:tr"), "w:top"), "8");
    EXPECT_EQ(line(last, "w:bottom"), "8");
    EXPECT_EQ(ReadBack::CellText(last.child("w:tc")), "45.0");
}

TEST_F(DocFrameTest, PageFilterWritesFromTheFirstOutputPage)
{
    state.ReportDoc.PageCounter = 2;
    state.ReportDoc.FirstOutputPage = 3;
    EXPECT_FALSE(Writing(state));
    state.ReportDoc.PageCounter = 3;
    EXPECT_TRUE(Writing(state));
    state.ReportDoc.OutputMode = 2;
    EXPECT_FALSE(Writing(state));
}

TEST(DocFrameNames, UnitSuffixPicksTheSiVariant)
{
    EXPECT_EQ(AddUnitSuffix("Td", 1), "Td_SI");
    EXPECT_EQ(AddUnitSuffix("Td", 0), "Td");
    EXPECT_EQ(AddUnitSuffix("共通F-1", 2), "共通F-1");
}

TEST(DocFrameNames, SelectionSheetsByMethod)
{
    const struct {
        std::int16_t method, type;
        const char* name;
    } cases[] = {
        {2, 2, "R_SEEETA.doc"},
        {2, 3, "R_SEEEUA.doc"},
        {2, 0, ""},
        {3, 0, "R_KTB.doc"},
        {4, 0, "R_SSLCE.doc"},
        {5, 1, "R_NM.doc"},
        {7, 0, "R_KTBSC.doc"},
        {8, 0, "R_SUPERMC.doc"},
        {10, 0, "R_EHD.doc"},
        {13, 0, "R_OPS.doc"},
        {14, 0, "R_VSL.doc"},
        {15, 0, "R_SHS.doc"},
        {16, 0, "R_SFL.doc"},
        {17, 0, "R_SSLM.doc"},
        {18, 0, "R_SSLP.doc"},
        {20, 0, "R_RSI.doc"},
        {21, 0, "R_KPANC.doc"},
        {22, 0, "R_Kusabi.doc"},
        {23, 0, "R_QSA.doc"},
        {0, 0, ""},
        {11, 0, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SelectionSheetName(c.method, c.type), c.name) << c.method << "/" << c.type;
}

TEST_F(DocFrameTest, ReportTextsOfTheRowByUnitSystem)
{
    state.CurrentAncData.bytTensType = 1;
    state.CurrentAncData.bytEffClamp = 1;
    state.CurrentAncData.bytEffPul = 0;
    state.UnitFlag = 1;
    PrepareReportTexts(state, 0);
    const ReportDocState& d = state.ReportDoc;
    EXPECT_EQ(d.UnitTexts, (std::array<std::string, 3>{"kN", " N/mm", "N"}));
    EXPECT_EQ(d.UnitFormats, (std::array<std::string, 2>{"0.0", "0.00"}));
    EXPECT_EQ(d.TendonNameText, "ＳＴＫ(ＳＴＫ－１) ストランド");
    EXPECT_EQ(d.AnchorRankText, "ランクA(常時)");
    EXPECT_EQ(d.EffectText, "締め付け効果");
    EXPECT_EQ(d.TendonColumn, 2);
    EXPECT_FLOAT_EQ(d.ReportLa, 4.5f);
    EXPECT_EQ(d.WithFreeLengthTable, 0);

    state.UnitFlag = 0;
    PrepareReportTexts(state, 0);
    EXPECT_EQ(d.UnitTexts, (std::array<std::string, 3>{"tf", "kgf/cm", "kgf"}));
    // A stress to 0.01 in both unit systems, as every page prints it.
    EXPECT_EQ(d.UnitFormats, (std::array<std::string, 2>{"0.00", "0.00"}));
    // Another unit system leaves the texts as they were.
    state.UnitFlag = 3;
    PrepareReportTexts(state, 0);
    EXPECT_EQ(d.UnitTexts[0], "tf");
}

TEST_F(DocFrameTest, ReportTextsOfTheRowByReportOptions)
{
    // One tendon type: no type name; a long name is cut at 50 bytes, not
    // inside a character.
    state.TmstCache[1].intStaNum = 1;
    state.TmstCache[1].strMeName = std::string(34, 'A') + "アンカー工法";
    PrepareReportTexts(state, 0);
    EXPECT_EQ(state.ReportDoc.TendonNameText, "ＳＴＫ(" + std::string(34, 'A') + "アンカー");

    state.IsLaSpecified = 1;
    state.SpecifiedLa = 6.5f;
    Row().sngFreeLen = 1.5f;
    PrepareReportTexts(state, 0);
    EXPECT_FLOAT_EQ(state.ReportDoc.ReportLa, 6.5f);
    EXPECT_EQ(state.ReportDoc.WithFreeLengthTable, 1);
    Row().sngFreeLen = 0.0f;
    state.IsFreeLengthInput = 1;
    PrepareReportTexts(state, 0);
    EXPECT_EQ(state.ReportDoc.WithFreeLengthTable, 1);

    // A row or a tendon type outside its list is an error that names it.
    EXPECT_THROW(PrepareReportTexts(state, 1), VbError);
    Row().usrTendon.intStaNo = 7;
    EXPECT_THROW(PrepareReportTexts(state, 0), VbError);
}

TEST_F(DocFrameTest, GuardedRecordsTheFirstFailure)
{
    EXPECT_TRUE(Guarded(state, "一", [] {}));
    EXPECT_TRUE(state.ReportDoc.FailedSection.empty());
    EXPECT_FALSE(Guarded(
        state, "テンドンの許容引張力", [] { throw VbError(53, "ファイルがありません。"); }, true));
    EXPECT_FALSE(Guarded(state, "後の節", [] { throw std::runtime_error("後"); }));
    EXPECT_EQ(state.ReportDoc.FailedSection, "テンドンの許容引張力");
    EXPECT_EQ(state.ReportDoc.FailureText, "(53)ファイルがありません。");
    EXPECT_TRUE(state.ReportDoc.FailureIsPrintError);
}

// The parts of the report the driver itself decides, seen in the pages it
// counts: the selection sheet adds a section of two pages in front of the
// calculation, one page alone; the row-by-row lengths come after the
// calculation of a row with a body length only.
TEST_F(DocFrameTest, SelectionSheetAndCalculationPages)
{
    Row().intMethodKind = 5;
    state.ReportWithTendonSheet = 0;
    const int calculation = CountPages();
    EXPECT_GE(calculation, 3);

    state.ReportWithTendonSheet = 1;
    EXPECT_EQ(CountPages(), calculation + 2);

    // The sheet alone: the sheet and one page break.
    state.ReportWithCalcReport = 0;
    EXPECT_EQ(CountPages(), 1);
    state.ReportWithTendonSheet = 0;
    EXPECT_EQ(CountPages(), 0);

    // A row without a method name, or whose method has no sheet (SEEE with
    // a tendon type other than TA and UA): no sheet, the report goes on.
    state.ReportWithCalcReport = 1;
    Row().usrTendon.strAncName.clear();
    EXPECT_EQ(CountPages(), calculation);
    Row().usrTendon.strAncName = "ＳＴＫ";
    Row().intMethodKind = 2;
    state.ReportWithTendonSheet = 0;
    const int seee = CountPages();
    state.ReportWithTendonSheet = 1;
    EXPECT_EQ(CountPages(), seee);
    Row().usrTendon.intStaNo = 2; // TA has its sheet
    state.TmstCache[1].usrSta[2] = state.TmstCache[1].usrSta[1];
    state.ReportWithTendonSheet = 0;
    const int seeeTa = CountPages();
    state.ReportWithTendonSheet = 1;
    EXPECT_EQ(CountPages(), seeeTa + 2);
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(delivery.calls, 0); // a count run hands over no document
}

TEST_F(DocFrameTest, ARowWithoutBodyLengthEndsAfterTheDesignAnchorForce)
{
    Row().intMethodKind = 5;
    Row().sngLaDes = 0.0f;
    const int plain = CountPages();
    // Its free lengths are not shown either.
    Row().sngFreeLen = 1.5f;
    EXPECT_EQ(CountPages(), plain);
    // A row with no usable specification ends there too.
    Row().sngLaDes = 4.5f;
    Row().sngFreeLen = 0.0f;
    Row().intTenStatus = -1;
    EXPECT_EQ(CountPages(), plain);
    // With a body length the calculation goes on, and free lengths add their
    // page.
    Row().intTenStatus = 0;
    const int full = CountPages();
    EXPECT_GT(full, plain);
    Row().sngFreeLen = 1.5f;
    EXPECT_GT(CountPages(), full);
}

TEST_F(DocFrameTest, ReportInSiUnits)
{
    state.UnitFlag = 1;
    CountPages();
    EXPECT_EQ(state.ReportDoc.UnitTexts[0], "kN");
    EXPECT_EQ(state.ReportDoc.UnitFormats[0], "0.0");
}

TEST_F(DocFrameTest, CancelEndsSilentlyWithOne)
{
    Row().intMethodKind = 5;
    int pumped = 0;
    run.processEvents = [&] {
        ++pumped;
        wd.SetStatus(docx::status::kCancelled);
    };
    std::int16_t first = 0;
    EXPECT_EQ(OutputReportDoc(state, run, first), 1);
    EXPECT_EQ(pumped, 1); // the run stopped at the first section's end
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(delivery.calls, 0);
    EXPECT_EQ(first, 0);
}

TEST_F(DocFrameTest, ACancelledSaveIsACancel)
{
    state.ReportWithCalcReport = 0;
    delivery.answer.outcome = docx::DocumentDelivery::Outcome::Cancelled;
    std::int16_t first = 0;
    EXPECT_EQ(OutputReportDoc(state, run, first), 1);
    EXPECT_TRUE(sink.messages.empty());
}

// The calculation begins a page after the result tables; each chapter after
// it goes on under the last where its first block fits (held whole), so that
// no page stands a third full: the document breaks its pages once.
TEST_F(DocFrameTest, TheChaptersOfTheCalculationGoOnWhereTheyFit)
{
    Row().intMethodKind = 5;
    state.ReportWithTendonSheet = 0;
    std::int16_t first = 0;
    ASSERT_EQ(OutputReportDoc(state, run, first), 0);
    ASSERT_TRUE(sink.messages.empty()) << sink.messages.front().text;
    const ReadBack doc(delivery.bytes);
    std::vector<std::string> breaks;
    int kept = 0;
    for (const auto& p : doc.document.select_nodes("//w:p")) {
        const pugi::xml_node pPr = p.node().child("w:pPr");
        std::string text;
        for (const auto& t : p.node().select_nodes(".//w:t"))
            text += t.node().text().get();
        if (pPr.child("w:pageBreakBefore"))
            breaks.push_back(text);
        if (pPr.child("w:keepLines"))
            ++kept;
    }
    ASSERT_EQ(breaks.size(), 1u) << (breaks.size() > 1 ? breaks[1] : "");
    EXPECT_NE(breaks[0].find("設計条件"), std::string::npos) << breaks[0];
    EXPECT_GT(kept, 0);
}

TEST_F(DocFrameTest, AFailedSectionIsShownOnceAndNothingIsHandedOver)
{
    // The sheet's template is not in the folder.
    UseEmptyFormFolder();
    state.ReportWithTendonSheet = 1;
    Row().intMethodKind = 5;
    std::int16_t first = 0;
    EXPECT_EQ(OutputReportDoc(state, run, first), 0);
    ASSERT_EQ(sink.messages.size(), 1u);
    const std::string& text = sink.messages[0].text;
    EXPECT_EQ(text.rfind("帳票の「テンドン選定書」を出力できませんでした。\r", 0), 0u) << text;
    EXPECT_NE(text.find("R_NM"), std::string::npos) << text;
    EXPECT_FALSE(sink.messages[0].caption.empty());
    EXPECT_EQ(delivery.calls, 0);
    EXPECT_NE(wd.Status(), 0);
}

TEST_F(DocFrameTest, APrintEnvironmentErrorIsShownInThePrintedReportsWords)
{
    // A section that reports its failure as the print-environment error (as
    // the wedge and RSI sections do), stood in for by the hook the driver
    // calls after the first section.
    Row().intMethodKind = 5;
    run.processEvents = [&] {
        if (Guarded(
                state, "拘束長", [] { throw VbError(5, "用紙がありません。"); }, true))
            return;
        wd.SetStatus(docx::status::kErrorReported);
    };
    std::int16_t first = 0;
    EXPECT_EQ(OutputReportDoc(state, run, first), 0);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].caption, "環境エラー");
    EXPECT_EQ(sink.messages[0].text,
              "印刷する環境が整っていないため、処理を続行できません。\r再度環境を確認してください。"
              "\r\r詳細：\r(5)用紙がありません。");
    EXPECT_EQ(delivery.calls, 0);
}

TEST_F(DocFrameTest, AnErrorOfTheDriverIsShownOnce)
{
    // The selected row is not among the results.
    state.PosCheckNo = 5;
    std::int16_t first = 0;
    EXPECT_EQ(OutputReportDoc(state, run, first), 0);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text.rfind("帳票を出力できませんでした。\r(9)", 0), 0u) << sink.messages[0].text;
    EXPECT_EQ(delivery.calls, 0);
}

TEST_F(DocFrameTest, WriterStatesAreShownOnce)
{
    // Nothing can be handed over: the writer's reason, no document.
    delivery.available = false;
    std::int16_t first = 0;
    EXPECT_EQ(OutputReportDoc(state, run, first), 0);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "文書を出力できません。");
    EXPECT_EQ(delivery.calls, 0);

    // The document was written but could not be saved.
    sink.messages.clear();
    delivery.available = true;
    delivery.answer = {docx::DocumentDelivery::Outcome::Failed, "報告書.docx に書けません。"};
    state.ReportWithCalcReport = 0;
    EXPECT_EQ(OutputReportDoc(state, run, first), 0);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "報告書.docx に書けません。");
}

TEST_F(DocFrameTest, AWrittenReportIsHandedOverOnce)
{
    // Only the sheet step of a method that has none: an empty report, handed
    // over, no message.
    state.ReportWithTendonSheet = 1;
    state.ReportWithCalcReport = 0;
    Row().intMethodKind = 2;
    Row().usrTendon.intStaNo = 1;
    std::int16_t first = 0;
    EXPECT_EQ(OutputReportDoc(state, run, first), 0);
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(delivery.calls, 1);
    EXPECT_EQ(wd.Status(), 0) << wd.ErrorText();
    EXPECT_EQ(first, 0); // the page count is only given back by a count run
}

// With every section in place: the KTB (3) and SuperMC (8) reports carry no
// section on the tendon's allowable tensile force, other methods do.
TEST_F(DocFrameTest, KtbAndSuperMcSkipTheTendonSection)
{
    const std::string tendonLine = "上の場合の";
    const struct {
        std::int16_t method;
        bool tendonSection;
    } cases[] = {{0, true}, {3, false}, {8, false}};
    for (const auto& c : cases) {
        Row().intMethodKind = c.method;
        delivery.bytes.clear();
        sink.messages.clear();
        std::int16_t first = 0;
        EXPECT_EQ(OutputReportDoc(state, run, first), 0);
        EXPECT_TRUE(sink.messages.empty()) << c.method << ": " << sink.messages[0].text;
        ASSERT_FALSE(delivery.bytes.empty()) << c.method;
        EXPECT_EQ(Contains(ReadBack(delivery.bytes), tendonLine), c.tendonSection) << c.method;
    }
}

} // namespace DocFrame_test
} // namespace tarvek::anchor::basReportDoc
