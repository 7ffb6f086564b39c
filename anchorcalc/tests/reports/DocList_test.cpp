// The Word calculation list: its template, its row objects and the pages of
// its table.

#include "anchorcalc/engine/reports/ReportDocRows.h"
#include "anchorcalc/tests/reports/AnchorDocFixture.h"
#include "common/VbError.h"
#include "platform/docx/TemplateSource.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace tarvek::anchor::basReportDoc {
namespace DocList_test {

using namespace test_fixture;

const char* const kListTitle = "計　算　結　果　一　覧　表";

class DocListTest : public AnchorDocTest {
protected:
    void SetUp() override
    {
        AnchorDocTest::SetUp();
        state.TmstCache[1].usrSta[1].strStaTitl = "ストランドタイプ";
        state.TendonCache[0].intSaku = {90, 115, 135, 0, 0};
        state.CurrentAncData.intTendonNum = 1;
    }

    typCALRES& Row(int i) { return state.CalcRows[static_cast<std::size_t>(i)]; }

    // The cells of each row object.
    std::vector<std::vector<std::string>> Cells(long layout)
    {
        std::vector<std::vector<std::string>> out;
        for (const auto& row : BuildListRows(state, layout)) {
            std::vector<std::string> cells;
            for (long i = 0; row->Colums(i) != 0; ++i)
                cells.push_back(row->Values(i));
            out.push_back(cells);
        }
        return out;
    }

    // The list's tables of the document, one per page: the data rows (the
    // rows after `headRows`) as their cells' texts.
    static std::vector<std::vector<std::vector<std::string>>> ListPages(const ReadBack& doc, int headRows)
    {
        std::vector<std::vector<std::vector<std::string>>> pages;
        const auto tables = doc.Tables();
        for (std::size_t t = 0; t + 2 < tables.size(); ++t) {
            if (ReadBack::CellText(tables[t].child("w:tr").child("w:tc")) != kListTitle)
                continue;
            std::vector<std::vector<std::string>> rows;
            int r = 0;
            for (auto tr = tables[t + 2].child("w:tr"); tr; tr = tr.next_sibling("w:tr"), ++r) {
                if (r < headRows)
                    continue;
                std::vector<std::string> cells;
                for (auto tc = tr.child("w:tc"); tc; tc = tc.next_sibling("w:tc"))
                    cells.push_back(ReadBack::CellText(tc));
                rows.push_back(cells);
            }
            pages.push_back(rows);
        }
        return pages;
    }
};

using Cells_ = std::vector<std::string>;

TEST_F(DocListTest, TemplateByTendonsAndFreeLength)
{
    const struct {
        std::int16_t tendons;
        bool freeLength;
        const char* name;
        int headRows;
        long layout;
    } cases[] = {
        {2, true, "一覧C-11.doc", 8, 1},  {3, false, "一覧C-21.doc", 9, 2}, {1, true, "一覧C-31.doc", 7, 3},
        {1, false, "共通C-21.doc", 7, 4}, {0, false, "共通C-21.doc", 7, 4},
    };
    for (const auto& c : cases) {
        state.CurrentAncData.intTendonNum = c.tendons;
        const ListTemplate t = ChooseListTemplate(state, c.freeLength);
        EXPECT_EQ(t.name, c.name);
        EXPECT_EQ(t.headerRows, c.headRows) << c.name;
        EXPECT_EQ(t.layout, c.layout) << c.name;
    }
}

TEST_F(DocListTest, OwnTemplatesBeginTheirTableWhereTheListIsFilled)
{
    // Each page's table is table 3, its head as long as the list says.
    MakeRows(1);
    for (const char* name : {"一覧C-11", "一覧C-21", "一覧C-31"}) {
        Begin();
        wd.InsertTemplate(std::string(name) + ".doc");
        const ReadBack doc = Finish();
        const auto tables = doc.Tables();
        ASSERT_EQ(tables.size(), 3u) << name;
        int rows = 0;
        for (auto tr = tables[2].child("w:tr"); tr; tr = tr.next_sibling("w:tr"))
            ++rows;
        state.CurrentAncData.intTendonNum = std::string(name) == "一覧C-31" ? 1 : 2;
        const ListTemplate t = ChooseListTemplate(state, std::string(name) != "一覧C-21");
        EXPECT_EQ(t.name, std::string(name) + ".doc");
        EXPECT_EQ(rows, t.headerRows + 1) << name;
        // The one placeholder: the force unit of Td's column.
        const std::string text = AllText(doc);
        EXPECT_NE(text.find("#単位#"), std::string::npos) << name;
        EXPECT_EQ(text.find("#", text.find("#単位#") + std::string("#単位#").size()), std::string::npos) << name;
        EXPECT_EQ(text.find("#"), text.find("#単位#")) << name;
    }
}

TEST_F(DocListTest, RowsWithFreeLengths)
{
    MakeRows(3);
    Row(0).sngFreeLen = 1.5f;
    Row(0).sngLaDes = 6.0f;
    Row(1).intLsaErr = 1; // lsa not computable
    Row(1).intLaErr = 1;
    Row(2).intMethodKind = 17; // SSL-M: no lsa
    Row(2).sngLa = 3.2f;
    const auto cells = Cells(3);
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[0], (Cells_{"45.0", "1.00", "ＳＴＫ－", "2.50", "4.00", "6.0", "1.50", "7.50"}));
    // No free length: its Lf and L cells stay empty.
    EXPECT_EQ(cells[1], (Cells_{"45.0", "2.00", "ＳＴＫ－", "計算不能", "計算不能", "4.5", "", ""}));
    EXPECT_EQ(cells[2], (Cells_{"45.0", "3.00", "ＳＴＫ－", "-", "3.20", "4.5", "", ""}));

    // Several tendons: the type title after Td, cut at 10 bytes.
    state.CurrentAncData.intTendonNum = 2;
    EXPECT_EQ(Cells(1)[0], (Cells_{"45.0", "1.00", "ストランド", "ＳＴＫ－", "2.50", "4.00", "6.0", "1.50", "7.50"}));
}

TEST_F(DocListTest, RowsWithoutFreeLengths)
{
    MakeRows(4);
    Row(1).intMethodKind = 3; // KTB: no lsa check, even when it failed
    Row(1).intLsaErr = 1;
    Row(2).intMethodKind = 17; // SSL-M: neither lsa nor la, no perimeter
    Row(3).intLsaErr = 1;
    Row(3).intLaErr = 1;
    const auto cells = Cells(4);
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(cells[0], (Cells_{"45.0", "1.00", "ＳＴＫ－", "79.8", "135", "2.50", "4.00", "4.5"}));
    EXPECT_EQ(cells[1], (Cells_{"45.0", "2.00", "ＳＴＫ－", "-", "135", "-", "4.00", "4.5"}));
    EXPECT_EQ(cells[2], (Cells_{"45.0", "3.00", "ＳＴＫ－", "-", "135", "-", "-", "4.5"}));
    EXPECT_EQ(cells[3], (Cells_{"45.0", "4.00", "ＳＴＫ－", "79.8", "135", "計算不能", "計算不能", "4.5"}));
}

TEST_F(DocListTest, RowsOfSeveralTendonsShowTheBondStress)
{
    MakeRows(2);
    state.CurrentAncData.intTendonNum = 2;
    Row(0).usrTendon.sngStrsAdh = {10.0f, 1.0f};
    Row(1).intMethodKind = 22; // wedge: no bond stress
    const auto cells = Cells(2);
    EXPECT_EQ(cells[0],
              (Cells_{"45.0", "1.00", "ストランド", "ＳＴＫ－", "10.00", "79.8", "135", "2.50", "4.00", "4.5"}));
    EXPECT_EQ(cells[1][4], "-");

    // In SI the Td placeholder and picture change; τb keeps two decimals.
    state.UnitFlag = 1;
    Row(0).sngTd = 7.21f;
    const auto si = Cells(2);
    EXPECT_EQ(si[0][1], "7.2");
    EXPECT_EQ(si[0][4], "1.00");
}

TEST_F(DocListTest, ARowWithoutSpecificationShowsOnlyItsForce)
{
    MakeRows(1);
    Row(0).intTenStatus = -1;
    Row(0).intTendonNo = 99; // not read
    EXPECT_EQ(Cells(4)[0], (Cells_{"45.0", "1.00", "規格なし", "", "", "", "", ""}));
    EXPECT_EQ(Cells(3)[0], (Cells_{"45.0", "1.00", "規格なし", "", "", "", "", ""}));
    state.CurrentAncData.intTendonNum = 2;
    EXPECT_EQ(Cells(2)[0], (Cells_{"45.0", "1.00", "ストランド", "規格なし", "0.00", "", "", "", "", ""}));
    EXPECT_EQ(Cells(1)[0], (Cells_{"45.0", "1.00", "ストランド", "規格なし", "", "", "", "", ""}));
}

TEST_F(DocListTest, DrillingDiameterOfTheCaseOrOfTheTendon)
{
    MakeRows(2);
    // The case's own diameter in every row.
    state.CurrentAncData.intGSakukouType = 1;
    state.CurrentAncData.intGSakukou = 146;
    for (const auto& row : Cells(4))
        EXPECT_EQ(row[4], "146");
    // The tendon's diameter of the drilling column, empty when it is 0.
    state.CurrentAncData.intGSakukouType = 0;
    state.TmstCache[1].usrSta[1].strSakuF = "3";
    EXPECT_EQ(Cells(4)[0][4], "");
    // A drilling column outside the tendon's five is an error.
    state.TmstCache[1].usrSta[1].strSakuF = "5";
    EXPECT_THROW(BuildListRows(state, 4), VbError);
    // So is a tendon type outside the method's seven.
    state.TmstCache[1].usrSta[1].strSakuF = "2";
    Row(1).usrTendon.intStaNo = 7;
    EXPECT_THROW(BuildListRows(state, 4), VbError);
}

TEST_F(DocListTest, RowsFollowTheDisplayedOrder)
{
    MakeRows(3);
    state.ResultSortMode = 1;
    state.SortedKeys = {"c0002", "a0000", "b0001"};
    const auto cells = Cells(4);
    EXPECT_EQ(cells[0][1], "3.00");
    EXPECT_EQ(cells[1][1], "1.00");
    EXPECT_EQ(cells[2][1], "2.00");
}

// The texts around the one-tendon table, on a template of their own.
TEST_F(DocListTest, PerimeterTextsOfTheOneTendonList)
{
    test_support::ScratchDir scratch;
    scratch.put("P.docx",
                docx::BuildTemplate("<template><p>#エル_1#|#エル_2#|#周長#|#単位#|#lsaKigou#</p></template>", "P"));
    const auto perimeter = [&] {
        Begin();
        wd.SetTemplateFolder(scratch.path());
        wd.InsertTemplate("P.doc");
        FillListPerimeter(state, wd);
        return Finish().Paragraphs().at(0);
    };
    MakeRows(2);
    EXPECT_EQ(perimeter(), "l|l|見かけ周長|Td (tf/本)|lsa");
    // The title comes from the first row of the calculation, whatever the
    // list's order.
    Row(0).usrTendon.intCode = 2;
    state.ResultSortMode = 1;
    state.SortedKeys = {"b0001", "a0000"};
    state.UnitFlag = 1;
    EXPECT_EQ(perimeter(), "l|l|周長|Td (kN/本)|lsa");
    // Two tendons, or a free length: the list's own templates name only the
    // force unit of Td's column.
    state.CurrentAncData.intTendonNum = 2;
    EXPECT_EQ(perimeter(), "#エル_1#|#エル_2#|#周長#|(kN/本)|#lsaKigou#");
    state.CurrentAncData.intTendonNum = 1;
    Row(1).sngFreeLen = 0.5f;
    state.UnitFlag = 0;
    EXPECT_EQ(perimeter(), "#エル_1#|#エル_2#|#周長#|(tf/本)|#lsaKigou#");
}

// The one-tendon list without free lengths uses the report's result table.
TEST_F(DocListTest, OneTendonListOnTheResultTable)
{
    MakeRows(23);
    EXPECT_EQ(OutputListDoc(state, run, 0), 0);
    ASSERT_TRUE(sink.messages.empty()) << sink.messages.front().text;
    ASSERT_FALSE(delivery.bytes.empty());
    const ReadBack doc(delivery.bytes);
    for (const char* left : {"#エル_1#", "#エル_2#", "#周長#", "#単位#", "#lsaKigou#", "#傾角#", "#Td#", "#LargeLa#"})
        EXPECT_FALSE(Contains(doc, left)) << left;
    EXPECT_TRUE(Contains(doc, "Td (tf/本)"));
    EXPECT_TRUE(HasParagraph(doc, "23.00"));
    EXPECT_EQ(state.ReportDoc.PageCounter, 2);
}

TEST_F(DocListTest, PagesOfTheList)
{
    state.CurrentAncData.intTendonNum = 2; // "一覧C-21", 9 head rows
    const struct {
        int rows;
        std::vector<int> perPage;
    } cases[] = {{22, {22}}, {23, {22, 1}}, {67, {22, 45}}, {68, {22, 45, 1}}};
    for (const auto& c : cases) {
        MakeRows(c.rows);
        delivery.bytes.clear();
        EXPECT_EQ(OutputListDoc(state, run, 0), 0);
        EXPECT_TRUE(sink.messages.empty()) << sink.messages.front().text;
        EXPECT_EQ(state.ReportDoc.PageCounter, static_cast<int>(c.perPage.size()));
        ASSERT_FALSE(delivery.bytes.empty());
        const auto pages = ListPages(ReadBack(delivery.bytes), 9);
        ASSERT_EQ(pages.size(), c.perPage.size()) << c.rows;
        int td = 0;
        for (std::size_t p = 0; p < pages.size(); ++p) {
            ASSERT_EQ(static_cast<int>(pages[p].size()), c.perPage[p]) << c.rows << " page " << p + 1;
            // The rows go on from page to page in the list's order.
            for (const auto& row : pages[p])
                EXPECT_EQ(row.at(1), std::to_string(++td) + ".00");
        }
    }
}

TEST_F(DocListTest, ListWithFreeLengthsInSiUnits)
{
    state.UnitFlag = 1;
    MakeRows(2);
    Row(0).sngFreeLen = 1.5f;
    Row(0).sngLaDes = 6.0f;
    Row(1).sngTd = 7.21f;
    EXPECT_EQ(OutputListDoc(state, run, 0), 0);
    ASSERT_FALSE(delivery.bytes.empty());
    const auto pages = ListPages(ReadBack(delivery.bytes), 7); // "一覧C-31"
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0], (std::vector<Cells_>{{"45.0", "1.0", "ＳＴＫ－", "2.50", "4.00", "6.0", "1.50", "7.50"},
                                             {"45.0", "7.2", "ＳＴＫ－", "2.50", "4.00", "4.5", "", ""}}));
}

TEST_F(DocListTest, NoRowsNoList)
{
    MakeRows(0);
    EXPECT_EQ(OutputListDoc(state, run, 0), 0);
    EXPECT_EQ(delivery.calls, 0);
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(DocListTest, AMissingTemplateIsShownAndNothingIsHandedOver)
{
    test_support::ScratchDir scratch;
    std::filesystem::create_directories(scratch / "Form");
    state.DataPath = scratch.path();
    state.CurrentAncData.intTendonNum = 2;
    MakeRows(3);
    EXPECT_EQ(OutputListDoc(state, run, 0), 0);
    ASSERT_EQ(sink.messages.size(), 1u);
    // The first template the list asks for is missing, named by the message.
    const std::string& text = sink.messages[0].text;
    EXPECT_NE(text.find(".docx"), std::string::npos) << text;
    EXPECT_EQ(delivery.calls, 0);
    EXPECT_EQ(wd.Status(), docx::status::kFileMissing);
}

TEST_F(DocListTest, CancelDuringTheList)
{
    state.CurrentAncData.intTendonNum = 2;
    MakeRows(30);
    run.processEvents = [&] { wd.SetStatus(docx::status::kCancelled); };
    EXPECT_EQ(OutputListDoc(state, run, 0), 1);
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(delivery.calls, 0);
}

TEST_F(DocListTest, AnUnwritableTableIsShownOnce)
{
    // A list row that points outside the inclinations stops the list before
    // it begins.
    MakeRows(2);
    Row(1).intIncNo = 4;
    EXPECT_EQ(OutputListDoc(state, run, 0), 0);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_NE(sink.messages[0].text.find("(9)"), std::string::npos) << sink.messages[0].text;
    EXPECT_EQ(delivery.calls, 0);
}

} // namespace DocList_test
} // namespace tarvek::anchor::basReportDoc
