// The crib-frame report's opening pages and its allowable-stress list page
// on the recording page-form driver: page choice, positions, fields with
// their pictures, row numbering of the list (also with more vertical than
// horizontal rows), and the shear note.

#include "reaction/tests/CribReportFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace tarvek::reaction::bodyreports {
namespace {

using cribtest::CribFixture;

// Matches a whole recorded line, so the value, the picture and trailing blanks must agree exactly.
// A check that a line is absent is just as narrow: the same field with another value would not be
// noticed.
bool Has(const recording::Log& log, const std::string& line)
{
    return std::find(log.begin(), log.end(), line) != log.end();
}

// rfind with start 0 can match only at the beginning of the line, which makes it a starts-with
// test. Counting by prefix is how the cases show that a field was not written with any value.
int CountPrefix(const recording::Log& log, const std::string& prefix)
{
    return static_cast<int>(
        std::count_if(log.begin(), log.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
}

// n used rows of one direction, bars "D<13+r>" so rows can be told apart.
void FillRows(ResultReportData& data, int direction, int n, bool doubleBars = false)
{
    // Directions count from 1 (1 vertical, 2 horizontal) while PrnHaikin counts from 0, so
    // direction 2 is element 1.
    auto& list = data.PrnHaikin[static_cast<std::size_t>(direction - 1)].List;
    // Row 0 gets D13, row 2 gets D15. The rows are only filled, not added, so n must stay within
    // the rows the list already has.
    for (int r = 0; r < n; ++r) {
        auto& e = list[static_cast<std::size_t>(r)];
        (doubleBars ? e.DoubleName : e.SingleName) = "D" + std::to_string(13 + r);
        (doubleBars ? e.DoubleCount : e.SingleCount) = 4;
        // The row's verdict field prints OK from this flag and OUT without it.
        e.OverallPasses = true;
    }
}

// The whole log is compared, so the order of the fields counts, and one field more or less fails.
// A "unit" line carries both pictures of the value, parted by a bar, and a "num" line the one it
// has.
TEST(CribSummary, BeamListSingleOneSection)
{
    CribFixture f;
    f.run.Sel.Buntan = 1;
    auto& e = f.data.PrnHaikin[0].List[0];
    e.SingleName = "D13";
    e.SingleCount = 4;
    e.SingleAs = 5.068;
    e.SigmaS = 1234.5;
    e.SigmaC = 45.6;
    e.TauC = 3.21;
    e.TauO = 7.5;
    e.StirrupText = "D10";
    // The leading number alone is taken from this text; the count in parentheses does not reach
    // the spacing field.
    e.SpacingText = "200(4本)";
    // Together with a spacing that can be placed, this flag brings both the ※ beside the row and
    // the note in the コメント field at the foot.
    e.ShearReinforced = true;
    e.OverallPasses = true;
    prnNori::WriteBeamList(f.run);
    const recording::Log expected = {
        "start /f/I_3.jfm ",
        "unit σs_1=1234.5 [####0.0|###0.0]",
        "unit σc_1=45.6 [#0.0|0.00]",
        "unit τc_1=3.21 [#0.00|0.000]",
        "unit τo_1=7.5 [#0.00|0.000]",
        "text 鉄筋径1_1=D13",
        "text 本数1_1=4",
        "unit 鉄筋量1_1=5.068 [##0.00|###0.0]",
        "text 鉄筋径3_1=D10",
        "num 間隔_1=20 [##0.0]", // 200 mm in the gravitational list's cm
        "text 印_1=※",
        "text 判定_1=OK",
        "text コメント=※せん断応力度は、十分なスターラップを配置してせん断力を受けさせているため安全と判断する。",
        "label （kgf／cm",
        "label （cm",
        "label （cm）",
        "end",
        "break",
    };
    EXPECT_EQ(f.log, expected);
}

// With Type_Haikin 1 the row is read from the Double and Compression members, and the bar counts
// go out as numbers with a picture, where single-bar rows write them as text. The spacing text
// holds no number, so the field shows the short 不可.
TEST(CribSummary, BeamListDoubleRowWithoutStirrupPlace)
{
    CribFixture f;
    f.run.Sel.Type_Haikin = 1;
    f.run.Sel.Type_Danmen = 1;
    f.run.Sel.Buntan = 1;
    auto& e = f.data.PrnHaikin[0].List[0];
    e.DoubleName = "D16";
    e.DoubleCount = 3;
    e.DoubleAs = 5.958;
    e.CompressionName = "D13";
    e.CompressionCount = 2;
    e.CompressionAs = 2.534;
    e.SigmaS2 = 456.7;
    e.StirrupText = "D10";
    e.SpacingText = "配置不可";
    e.ShearReinforced = true;
    e.OverallPasses = false;
    prnNori::WriteBeamList(f.run);
    EXPECT_EQ(f.log.front(), "start /f/I_5.jfm ");
    for (const char* line :
         {"text 鉄筋径1_1=D16", "num 本数1_1=3 [#0]", "unit 鉄筋量1_1=5.958 [##0.00|###0.0]", "text 鉄筋径2_1=D13",
          "num 本数2_1=2 [#0]", "unit 鉄筋量2_1=2.534 [##0.00|###0.0]", "unit σs’_1=456.7 [###0.0|##0.00]",
          "text 間隔_1=不可", "text 判定_1=OUT", "text コメント="})
        EXPECT_TRUE(Has(f.log, line)) << line;
    // ShearReinforced is set, yet there is no mark and the note is empty: stirrups that cannot be
    // placed do not carry the shear.
    EXPECT_EQ(CountPrefix(f.log, "text 印_"), 0);
}

// The two flags choose among four pages: Type_Danmen 1 takes I_1 or I_5, 0 takes I_3 or I_7, the
// latter of each pair for double bars. The spacing field has three outcomes: a number in cm, a
// dash when no stirrup is named, and a text for a stirrup without a place, in full on I_1 and
// shortened on the double-bar pages.
TEST(CribSummary, BeamListPagesAndSpacing)
{
    struct Case {
        int haikin, danmen;
        const char* page;
        const char* stirrup;
        const char* spacing;
        const char* spacingLine;
    };
    const std::vector<Case> cases = {
        {0, 1, "I_1", "D10", "配置不可", "text 間隔_1=配置不可"},
        {0, 0, "I_3", "", "", "text 間隔_1=－"},
        {1, 1, "I_5", "D13", " 150 (2本)", "num 間隔_1=15 [##0.0]"},
        {1, 0, "I_7", "D10", "", "text 間隔_1=不可"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        CribFixture f;
        f.run.Sel.Buntan = 1;
        f.run.Sel.Type_Haikin = static_cast<std::int16_t>(c.haikin);
        f.run.Sel.Type_Danmen = static_cast<std::int16_t>(c.danmen);
        // The name must go to the member that the chosen page reads, so double bars are asked for
        // exactly when haikin is 1.
        FillRows(f.data, 1, 1, c.haikin == 1);
        f.data.PrnHaikin[0].List[0].StirrupText = c.stirrup;
        f.data.PrnHaikin[0].List[0].SpacingText = c.spacing;
        prnNori::WriteBeamList(f.run);
        EXPECT_EQ(f.log.front(), std::string("start /f/") + c.page + ".jfm ");
        EXPECT_TRUE(Has(f.log, c.spacingLine));
        // An empty stirrup name is told by its first character being the terminator; the page then
        // shows a full-width dash.
        EXPECT_TRUE(Has(f.log, std::string("text 鉄筋径3_1=") + (*c.stirrup ? c.stirrup : "－")));
    }
}

// Horizontal rows begin after the larger of the two counts. With 3 vertical and 5 horizontal rows
// that is 5 + 1 = 6, leaving rows 4 and 5 empty; with 5 and 3 it is again 6, and with 12 and 12 it
// is 13.
TEST(CribSummary, BeamListTwoDirectionRowNumbers)
{
    struct Case {
        int vertical, horizontal;
        std::vector<int> verticalRows, horizontalRows;
    };
    const std::vector<Case> cases = {
        {5, 5, {1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}},
        {3, 5, {1, 2, 3}, {6, 7, 8, 9, 10}},
        // More vertical than horizontal rows: the horizontal ones follow
        // the last vertical row instead of overwriting rows 4 to 6.
        {5, 3, {1, 2, 3, 4, 5}, {6, 7, 8}},
        {12, 12, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.vertical) + "/" + std::to_string(c.horizontal));
        CribFixture f;
        // Buntan 0 loads both directions, which is when the list writes the 梁 field that tells
        // them apart.
        f.run.Sel.Buntan = 0;
        f.run.Sel.Type_Danmen = 1;
        FillRows(f.data, 1, c.vertical);
        FillRows(f.data, 2, c.horizontal);
        prnNori::WriteBeamList(f.run);
        std::vector<int> v, h;
        for (const auto& line : f.log) {
            if (line.rfind("text 梁_", 0) != 0)
                continue;
            const auto eq = line.find('=');
            // stoi stops at the equals sign, so whatever follows the row number in the substring
            // does not matter. "text 梁_6=横" gives 6, and the text after the sign sorts it into the
            // horizontal rows.
            const int k = std::stoi(line.substr(std::string("text 梁_").size(), eq));
            (line.substr(eq + 1) == "縦" ? v : h).push_back(k);
        }
        // The numbers are kept in the order they were written, so each comparison also proves that
        // the rows of a direction come out ascending.
        EXPECT_EQ(v, c.verticalRows);
        EXPECT_EQ(h, c.horizontalRows);
        // One verdict per used row: an empty row between the directions must not get one.
        EXPECT_EQ(CountPrefix(f.log, "text 判定_"), c.vertical + c.horizontal);
    }
}

// Direction 1 has four rows and direction 2 has two, so the result shows which was read. Buntan 2
// prints the horizontal rows alone, numbered from 1; D15 could only come from the third vertical
// row.
TEST(CribSummary, BeamListOneDirectionHasNoBeamField)
{
    CribFixture f;
    f.run.Sel.Buntan = 2;
    f.run.Sel.Type_Danmen = 1;
    FillRows(f.data, 1, 4);
    FillRows(f.data, 2, 2);
    prnNori::WriteBeamList(f.run);
    EXPECT_EQ(CountPrefix(f.log, "text 梁_"), 0);
    EXPECT_TRUE(Has(f.log, "text 鉄筋径1_2=D14"));
    EXPECT_FALSE(Has(f.log, "text 鉄筋径1_3=D15"));
    EXPECT_EQ(CountPrefix(f.log, "text 判定_"), 2);
}

// The spacing is the number at the start of the text, in mm, after any blanks. Text without a
// leading number gives 0, also when it is empty or begins with a full-width blank; the list takes
// 0 as no place for stirrups.
TEST(CribSummary, ListRowSpacing)
{
    const std::vector<std::pair<std::string, double>> cases = {
        {"200(4本)", 200}, {" 150 (2本)", 150}, {"配置不可", 0}, {"　配置不可 ", 0}, {"", 0}, {"125", 125},
    };
    for (const auto& [text, spacing] : cases)
        EXPECT_EQ(prnNori::ListRowSpacing(text), spacing) << text;
}

// Kouzou chooses the T or S pages, the other two flags the page among them. The return value is
// the position where the next block may start: from 4800, page F100_1T_2 returns 11800, so it
// takes up 7000. A page form whose height changes needs its figure here changed too.
TEST(CribSummary, DimensionPageByModelAndSections)
{
    struct Case {
        int kouzou, haikin, danmen;
        const char* page;
        long next;
    };
    const std::vector<Case> cases = {
        {0, 0, 0, "F100_1T_2", 11800}, {0, 0, 1, "F100_1T_1", 13050}, {0, 1, 0, "F100_1T_4", 12450},
        {0, 1, 1, "F100_1T_3", 14350}, {1, 0, 1, "F100_1S_1", 10550}, {1, 1, 0, "F100_1S_2", 11150},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        CribFixture f;
        f.run.Sel.Kouzou = static_cast<std::int16_t>(c.kouzou);
        f.run.Sel.Type_Haikin = static_cast<std::int16_t>(c.haikin);
        f.run.Sel.Type_Danmen = static_cast<std::int16_t>(c.danmen);
        EXPECT_EQ(prnNori::WriteF100_1(f.run, 4800), c.next);
        // The page has to start at the position passed in, not at a fixed one.
        EXPECT_EQ(f.log.front(), std::string("start /f/") + c.page + ".jfm  -1 4800");
        EXPECT_EQ(f.log.back(), "end");
    }
}

TEST(CribSummary, DimensionPageFields)
{
    // Continuous beam, single bars, one section: spans and overhangs.
    {
        CribFixture f;
        f.run.Sel.Buntan = 1;
        auto& v = f.run.Frame;
        v.Td = 123.456;
        // Element 1 is the vertical direction and element 2 the horizontal; element 0 is not
        // printed here. So l1n is 3 and l2n is 4, 上 and 下 are the vertical overhangs, 左 and 右 the
        // horizontal ones.
        v.Spans = {0, 3, 4};
        v.La = {0, 0.5, 0.6};
        v.Lb = {0, 0.7, 0.8};
        v.SpanLength = {0, 2, 2.5};
        // One section serves both directions, and the vertical one is printed: h 300, not 250.
        v.H = {0, 300, 250};
        v.B = {0, 400, 350};
        v.D = {0, 230, 180};
        prnNori::WriteF100_1(f.run, 4800);
        for (const char* line : {"unit Td=123.456 [##0.00  |###0.0   ]", "num l1n=3 [##0     ]", "num l2n=4 [##0     ]",
                                 "num 上=0.5 [0.00  ]", "num 下=0.7 [0.00  ]", "num 左=0.6 [0.00  ]",
                                 "num 右=0.8 [0.00  ]", "num l1=2 [0.00  ]", "num l2=2.5 [0.00  ]", "num h=300 [###0]",
                                 "num b=400 [###0]", "num d=230 [###0]", "ell エル"})
            EXPECT_TRUE(Has(f.log, line)) << line;
        // Single bars have no compression cover to state, and the beam model has no K.
        EXPECT_EQ(CountPrefix(f.log, "num ddash"), 0);
        EXPECT_EQ(CountPrefix(f.log, "num K"), 0);
    }
    // Double bars, one section, horizontal beams only: the horizontal section.
    {
        CribFixture f;
        // With horizontal beams alone the one section comes from element 2, so h is 250; double
        // bars add ddash, here 60.
        f.run.Sel.Buntan = 2;
        f.run.Sel.Type_Haikin = 1;
        auto& v = f.run.Frame;
        v.H = {0, 300, 250};
        v.B = {0, 400, 350};
        v.D = {0, 230, 180};
        v.Dc = {0, 70, 60};
        prnNori::WriteF100_1(f.run, 4800);
        for (const char* line : {"num h=250 [###0]", "num b=350 [###0]", "num d=180 [###0]", "num ddash=60 [###0]"})
            EXPECT_TRUE(Has(f.log, line)) << line;
    }
    // Elastic foundation: the K and E labels by unit system.
    struct Unit {
        int printUnit;
        const char* field;
        const char* power;
        const char* ePower;
    };
    // K itself is printed unchanged in both unit systems; only the power of ten beside it differs.
    // The two label fields are written even when empty, as in unit system 1.
    for (const Unit u : {Unit{1, "", "", "5"}, Unit{2, "×10", "4", "7"}}) {
        SCOPED_TRACE(u.printUnit);
        CribFixture f;
        f.state.PrintUnit = static_cast<std::int16_t>(u.printUnit);
        f.run.Sel.Kouzou = 1;
        f.run.Frame.Jiban = 12.5;
        f.run.Frame.HariDan = 2.5;
        // The elastic model takes whole beam lengths in place of spans, so l1 prints 10 and there
        // is no span count l1n.
        f.run.Frame.Length = {0, 10, 12};
        prnNori::WriteF100_1(f.run, 4800);
        EXPECT_TRUE(Has(f.log, "num K=12.5 [###0.0]"));
        EXPECT_TRUE(Has(f.log, std::string("text フィールド=") + u.field));
        EXPECT_TRUE(Has(f.log, std::string("text 乗=") + u.power));
        EXPECT_TRUE(Has(f.log, "num E=2.5 [#0.0]"));
        EXPECT_TRUE(Has(f.log, std::string("text Eべき乗=") + u.ePower));
        EXPECT_TRUE(Has(f.log, "num l1=10 [0.00  ]"));
        EXPECT_EQ(CountPrefix(f.log, "num l1n"), 0);
    }
}

TEST(CribSummary, AllowableStressListRun)
{
    // The list of an allowable-stress shotcrete frame: title, dimension page,
    // the two common pages (no F100_4 for the list) at the running position,
    // a page break, then the list page and no chapter.
    CribFixture f;
    f.state.PrintKind = 2;
    // Type_Han 1 gives the title its 吹付 wording; the opening of the report, which leaves it alone,
    // has the 現場打コンクリート one.
    f.run.Sel.Type_Han = 1;
    f.run.Sel.Buntan = 1;
    FillRows(f.data, 1, 1);
    prnNori::PrintCribFrameReport(f.run);
    // Keeps the lines that show the run of the pages and drops their fields, which other cases
    // cover. The positions chain: the dimension page returns 11800 and the first common page,
    // starting there, is followed by the next one 1000 further down.
    std::vector<std::string> outline;
    for (const auto& line : f.log)
        if (line.rfind("common", 0) == 0 || line.rfind("start", 0) == 0 || line == "break" ||
            line.rfind("chapter", 0) == 0)
            outline.push_back(line);
    const std::vector<std::string> expected = {
        "common title のり枠工の設計計算一覧表 (吹　付　枠　工)",
        "start /f/F100_1T_2.jfm  -1 4800",
        "common F100_2 11800",
        "common F100_3 12800",
        "break",
        "start /f/I_3.jfm ",
        "break",
    };
    EXPECT_EQ(outline, expected);
}

// The full report adds F100_4 to the common pages. Its position follows from the ones before it:
// 11800 after the dimension page, then two steps of 1000, so 13800.
TEST(CribSummary, AllowableStressReportOpening)
{
    CribFixture f;
    f.run.Sel.Buntan = 1;
    prnNori::WriteOpeningPages(f.run);
    EXPECT_TRUE(Has(f.log, "common title のり枠工の設計計算報告書 (現場打コンクリート枠工)"));
    EXPECT_TRUE(Has(f.log, "common F100_4 13800"));
}

// Limit-state pages.

const RebarTableRows kBars = {{true, "D13", 0, 0, 0, 0}, {true, "D16", 0, 0, 0, 0}};

// An item with bars D13 x n, stirrup D10 at spacing s and distinct values.
std::shared_ptr<CResSeinouItem> AddItem(CResSeinouList& list, int n, float s)
{
    // The bar index counts from 1 into the table the list was built on, so 1 is D13. The count n
    // is the caller's to choose, which lets a case recognise an item by its printed TekkinHonsuu.
    auto item = list.AddNew();
    item->ResTekkinInf()->setYobikeiIndex(1);
    item->ResTekkinInf()->setn(static_cast<std::int16_t>(n));
    item->ResStirrupInf()->setYobikei("D10");
    item->ResStirrupInf()->sets(s);
    item->ResMoment()->setp(0.01234f);
    item->ResMoment()->setpb75(0.0456f);
    item->ResMoment()->setSyousa_p_Hantei(1);
    item->ResMoment()->setSyousa_Mud(123.45f);
    item->ResSendan()->setVyd(67.5f);
    item->ResSendan()->setVwcd(89.25f);
    item->ResSendan()->setSyousaVwcdHantei(0);
    item->ResSendan()->setSyousaVd(11.5f);
    item->ResMageHibi()->setSyousaw(0.125f);
    item->ResSendanHibi()->setVcd7Hantei(1);
    item->ResSendanHibi()->setSyousaSigmawpd(98.5f);
    // This overall result is what the row prints as its verdict OK.
    item->setIsSougouHantei(true);
    return item;
}

// The row writer is called by itself, so the log holds fields without a page start or end. Three
// rules show: a spacing of 0 ends the row early with 配置不可, a blank SendanHibi and the verdict;
// without stirrups their fields turn to dashes; and then Vcd7Hantei decides between 要検討 (1) and 省略
// (0).
TEST(CribSummary, LimitStateRowCases)
{
    struct Case {
        const char* name;
        bool arranged;
        float s;
        int vcd7;
        recording::Log fields;
    };
    const std::vector<Case> cases = {
        {"stirrups arranged",
         true,
         200,
         1,
         {"text TekkinKei=D13", "text TekkinHonsuu=4", "text StirrupKei=D10", "num Kankaku=200 [##0]",
          "num Tekkinhi=0.01234 [0.00000]", "num Moment=123.45 [###0.00]", "num AssykuHakai=67.5 [###0.00]",
          "text Sendan=-  ", "num MageHibi=0.125 [0.00]", "num SendanHibi=98.5 [##0.00]", "text Hantei=OK"}},
        {"spacing 0 with stirrups arranged",
         true,
         0,
         1,
         {"text TekkinKei=D13", "text TekkinHonsuu=4", "text StirrupKei=D10", "text Kankaku=配置不可",
          "text SendanHibi=", "text Hantei=OK"}},
        {"no stirrups",
         false,
         200,
         1,
         {"text TekkinKei=D13", "text TekkinHonsuu=4", "text StirrupKei=-", "text Kankaku=-",
          "num Tekkinhi=0.01234 [0.00000]", "num Moment=123.45 [###0.00]", "text AssykuHakai=-   ", "text Sendan=-  ",
          "num MageHibi=0.125 [0.00]", "text SendanHibi=要検討", "text Hantei=OK"}},
        {"no stirrups, crack check of shear left out",
         false,
         200,
         0,
         {"text TekkinKei=D13", "text TekkinHonsuu=4", "text StirrupKei=-", "text Kankaku=-",
          "num Tekkinhi=0.01234 [0.00000]", "num Moment=123.45 [###0.00]", "text AssykuHakai=-   ", "text Sendan=-  ",
          "num MageHibi=0.125 [0.00]", "text SendanHibi=省略", "text Hantei=OK"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CribFixture f;
        CResSeinouList list(&kBars);
        auto item = AddItem(list, 4, c.s);
        // Overrides the 1 that AddItem sets, which must happen before the row is written.
        item->ResSendanHibi()->setVcd7Hantei(static_cast<std::int16_t>(c.vcd7));
        f.run.Seinou.StirrupsArranged = c.arranged;
        prnNori::FillF100_5Row(f.run, *item);
        EXPECT_EQ(f.log, c.fields);
    }
}

// The range row states upper limits, not results: pb75 of 0.0456 becomes ≦0.04560 with five
// decimals. The limit for stirrups is Vwcd, and a dash stands there when none are arranged.
TEST(CribSummary, LimitStateRange)
{
    for (const bool arranged : {true, false}) {
        CribFixture f;
        CResSeinouList list(&kBars);
        auto item = AddItem(list, 4, 200);
        f.run.Seinou.StirrupsArranged = arranged;
        prnNori::WriteF100_5Range(f.run, 14530, *item);
        const recording::Log expected = {
            "start /f/F100_5_3Range.jfm  -1 14530",
            "text TekkinHiRange=≦0.04560",
            arranged ? "text AssykuHakaiRange=≦89.25" : "text AssykuHakaiRange=-   ",
            "end",
        };
        EXPECT_EQ(f.log, expected);
    }
}

// The table always has twelve rows, used or not, 630 apart: 13900 + 11 × 630 = 20830. The range
// row follows one step lower at 21460, but only if there is an item to take the limits from. Of
// fifteen items the last three are not printed.
TEST(CribSummary, LimitStateListRows)
{
    struct Case {
        int items;
        int filledRows;
        bool range;
    };
    for (const Case c : {Case{15, 12, true}, Case{0, 0, false}, Case{3, 3, true}}) {
        SCOPED_TRACE(c.items);
        CribFixture f;
        auto list = std::make_shared<CResSeinouList>(&kBars);
        for (int i = 1; i <= c.items; ++i)
            AddItem(*list, i, 200);
        f.data.SeinouList = list;
        prnNori::WriteF100_5List(f.run);
        EXPECT_EQ(f.log.front(), "start /f/F100_5_3Title.jfm  -1 12000");
        std::vector<std::string> rows;
        for (const auto& line : f.log)
            if (line.rfind("start /f/F100_5_3Row.jfm", 0) == 0)
                rows.push_back(line);
        // An assertion rather than an expectation, because front and back below must not be asked
        // of an empty vector.
        ASSERT_EQ(rows.size(), 12u);
        EXPECT_EQ(rows.front(), "start /f/F100_5_3Row.jfm  -1 13900");
        EXPECT_EQ(rows.back(), "start /f/F100_5_3Row.jfm  -1 20830");
        EXPECT_EQ(CountPrefix(f.log, "text Hantei="), c.filledRows);
        if (c.filledRows > 0) {
            // Item i was given i bars, so finding the count 12 but no thirteenth verdict shows
            // that the first twelve items were printed in full.
            EXPECT_TRUE(Has(f.log, "text TekkinHonsuu=" + std::to_string(c.filledRows)));
        }
        EXPECT_EQ(Has(f.log, "start /f/F100_5_3Range.jfm  -1 21460"), c.range);
        EXPECT_EQ(f.log.back(), "break");
    }
}

// The report prints the chosen SeinouItem alone: one row at 13900 and the range directly below it
// at 14530, with no list needed. The frame's material goes into the titles, so モルタル has to appear
// where a concrete frame would name concrete.
TEST(CribSummary, LimitStateSummaryPages)
{
    CribFixture f;
    f.run.FrameMaterial = "モルタル";
    auto& v = f.run.Seinou;
    v.fck = 18;
    v.k1 = 1.1;
    v.Ecsd = 150;
    // Element k is printed as Gammab k, so element 0 goes unprinted and Gammab5 is the last value,
    // 1.05.
    v.Gammab = {0, 1.3, 1.1, 1.2, 1.0, 1.05};
    v.Md_Moment = 12.5;
    v.Vd_Sendan = -1.0e38f; // not computed
    CResSeinouList list(&kBars);
    f.data.SeinouItem = AddItem(list, 4, 200);
    prnNori::WriteF100_5(f.run, 11800);
    EXPECT_EQ(f.log.front(), "start /f/F100_5_1.jfm  -1 11800");
    for (const char* line :
         {"text Title_fck=モルタルの設計基準強度", "num fck=18 [#0     ]", "num k1=1.1 [0.00  ]", "num Ecsd=150 [##0]",
          "start /f/F100_5_2.jfm ", "text Title_Gammac=モルタル", "text Title_Gammab=モルタルが負担するせん断耐力",
          "num Gammab5=1.05 [0.00]", "num Md1=12.5 [0.00]", "start /f/F100_5_3Title.jfm  -1 12000",
          "start /f/F100_5_3Row.jfm  -1 13900", "start /f/F100_5_3Range.jfm  -1 14530"})
        EXPECT_TRUE(Has(f.log, line)) << line;
    // The sentinel must keep the field off the page altogether instead of printing a huge negative
    // number.
    EXPECT_EQ(CountPrefix(f.log, "num Vd1"), 0);
    EXPECT_EQ(f.log.back(), "break");

    // The list stops after the second page, on the same sheet.
    CribFixture g;
    g.state.PrintKind = 2;
    prnNori::WriteF100_5(g.run, 11800);
    EXPECT_EQ(g.log.back(), "end");
    EXPECT_EQ(CountPrefix(g.log, "start /f/F100_5_3"), 0);
}

} // namespace
} // namespace tarvek::reaction::bodyreports
