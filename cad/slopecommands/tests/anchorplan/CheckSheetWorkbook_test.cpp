/*
 * Checks the path from an anchor plan to the finished check sheet workbook. The first tests cover
 * what comes before writing: copying values between records and input fields, setting the row
 * range, refusing a bad one and picking the anchors. The workbook tests then write a real xlsx
 * from the layout in the source tree, unzip it and compare cells, formulas and charts; the largest
 * case fills the workbook in memory only. The last tests cover failures, where the outcome's
 * message and the state of the target file count.
 */
#include "cad/slopecommands/engine/anchorplan/CheckSheetWorkbook.h"

#include "cad/slopecommands/engine/anchorplan/Anchor.h"
#include "cad/slopecommands/engine/anchorplan/CAncSettei.h"
#include "common/FileError.h"
#include "platform/xlsx/LayoutFile.h"
#include "platform/xlsx/Workbook.h"
#include "platform/xlsx/tests/XlsxTestKit.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace tarvek::cad::slope {
namespace {

using ::tarvek::test_support::ScratchDir;
namespace kit = ::tarvek::xlsx::test_kit;

// The layout is the one under data in the source tree and not a copy made for the tests. Moving a
// cell or a block in it therefore changes the addresses expected below.
std::filesystem::path CheckSheetLayout()
{
    return std::filesystem::path(TARVEK_SOURCE_DIR) / "data/DROVA5/System/AnchorIchiran.xml";
}

// `rows` rows of `columns` entered anchors, hole numbers "r-c", extra length
// 1.5, body length 4.5, thickness 0.5, soils 6.0 (sand) and 2.5 (soft rock)
// and the grout values of the works.
CAncArray CheckSheetPlan(int rows, int columns)
{
    CAncArray a;
    // SetDanRetu creates the anchors and numbers them row by row: with 2 columns, index 3 is row
    // 2, column 2. The index lists expected below rely on this order.
    a.SetDanRetu(rows, columns);
    for (int i = 0; i < a.GetSize(); ++i) {
        CAnchor& anc = a.GetAnc(i);
        anc.m_nKind = kAncInput;
        anc.m_strKouNo = std::to_string(anc.m_nDan) + "-" + std::to_string(anc.m_nRetu);
        anc.m_dYotyou = 1.5;
        anc.m_dAncTaityou = 4.5;
        anc.m_dHanAtusa = 0.5;
        // Five soils in fixed order, of which the first and the fourth are set. They land in
        // columns L and O of the sheet, and M, N and P stay empty.
        anc.m_dSoil = {6.0, kUnsetDouble, kUnsetDouble, 2.5, kUnsetDouble};
    }
    a.m_strKouji = "県道法面工事";
    a.m_strKouzai = "PC鋼より線";
    a.m_strKouhou = "SEEE工法";
    a.m_strKikaku = "F100";
    a.m_strYobina = "F100TA";
    a.m_dKajyuu = 350.5;
    a.m_nKakudo = 45;
    a.m_nSakukoukei = 135;
    a.m_dSemento = 1230.5;
    a.m_dMizu = 553.7;
    a.m_dKonwa = 12.25;
    a.m_nMizuhi = 45;
    a.m_dRosu = 2.2;
    return a;
}

CheckSheetRange CheckSheetRows(int from, int to)
{
    return CheckSheetRange{0, from, to};
}

// ---- fields and range ------------------------------------------------------

TEST(CheckSheetFieldsTest, FieldsShowTheRecordsAndStoreBackIntoThem)
{
    CAncArray a = CheckSheetPlan(1, 1);
    CAncSettei s;
    s.m_bZissoku = 1;
    // Rows 2 to 3 do not exist in this plan of one row. The fields carry the range as it is;
    // judging it is left to CheckSheetRefusal.
    CheckSheetRange range{0, 2, 3};
    CheckSheetFields f = CheckSheetFieldsOf(a, s, range);
    EXPECT_EQ(f.kouji, "県道法面工事");
    EXPECT_EQ(f.semento, 1230.5);
    EXPECT_EQ(f.mizu, 553.7);
    EXPECT_EQ(f.konwa, 12.25);
    EXPECT_EQ(f.mizuhi, 45);
    EXPECT_EQ(f.rosu, 2.2);
    EXPECT_EQ(f.zissoku, 1);
    EXPECT_EQ(f.range.stDan, 2);

    f.kouji = "別の工事";
    f.semento = kUnsetDouble;
    f.mizuhi = 50;
    f.rosu = 3.0;
    f.zissoku = 0;
    f.range = {1, 1, 4};
    // Storing writes to all three targets: the plan, the settings and the range. An unset number
    // goes back as unset and does not turn into 0.
    StoreCheckSheetFields(f, a, s, range);
    EXPECT_EQ(a.m_strKouji, "別の工事");
    EXPECT_EQ(a.m_dSemento, kUnsetDouble);
    EXPECT_EQ(a.m_nMizuhi, 50);
    EXPECT_EQ(a.m_dRosu, 3.0);
    EXPECT_EQ(s.m_bZissoku, 0);
    EXPECT_EQ(range.allDan, 1);
    EXPECT_EQ(range.edDan, 4);
}

TEST(CheckSheetRangeTest, OpeningAndTheAllRowsBoxSetTheRange)
{
    // A plan without rows is treated differently in the two calls: opening keeps the old range 2
    // to 3, while ticking the box sets it to 0 to 0. Unticking changes only the flag and leaves
    // the bounds where they are.
    const struct {
        const char* what;
        bool click; // false: opening
        bool on;
        int danNum;
        CheckSheetRange before;
        int st, ed;
    } cases[] = {
        {"opening, all rows", false, true, 5, {1, 2, 3}, 1, 5},
        {"opening, own range", false, false, 5, {0, 2, 3}, 2, 3},
        {"opening, no rows", false, true, 0, {1, 2, 3}, 2, 3},
        {"click on", true, true, 4, {0, 2, 3}, 1, 4},
        {"click on, no rows", true, true, 0, {0, 2, 3}, 0, 0},
        {"click off keeps", true, false, 4, {1, 1, 4}, 1, 4},
    };
    for (const auto& c : cases) {
        CheckSheetRange r = c.before;
        if (c.click) {
            ClickCheckSheetAllDan(c.on, c.danNum, r);
            EXPECT_EQ(r.allDan, c.on ? 1 : 0) << c.what;
        } else {
            OpenCheckSheetRange(c.danNum, r);
        }
        EXPECT_EQ(r.stDan, c.st) << c.what;
        EXPECT_EQ(r.edDan, c.ed) << c.what;
    }
}

TEST(CheckSheetRangeTest, BoundsOutsideThePlanAndMoreThan200AnchorsAreRefused)
{
    const CAncArray five = CheckSheetPlan(5, 2);
    const CAncArray big = CheckSheetPlan(67, 3); // 201 anchors
    const CAncArray none;
    const std::string wrong = kCheckSheetRangeWrongText;
    // A reversed range is valid and the bounds count from 1. The text for too many anchors depends
    // on the all-rows flag: 67 x 3 = 201 anchors are refused with one message for the whole plan
    // and another for a range typed in, even a reversed one such as 67 to 1.
    const struct {
        const char* what;
        const CAncArray* plan;
        CheckSheetRange range;
        const char* message; // nullptr: passes
    } cases[] = {
        {"reversed range", &five, {0, 3, 1}, nullptr},
        {"whole plan", &five, {1, 1, 5}, nullptr},
        {"row 0", &five, {0, 0, 3}, kCheckSheetRangeWrongText},
        {"past the last row", &five, {0, 1, 6}, kCheckSheetRangeWrongText},
        {"plan without rows", &none, {1, 0, 0}, kCheckSheetRangeWrongText},
        {"exactly 200", &big, {0, 1, 66}, nullptr}, // 198 anchors
        {"201, all rows", &big, {1, 1, 67}, kCheckSheetTooManyAllText},
        {"201, own range", &big, {0, 67, 1}, kCheckSheetTooManyText},
    };
    for (const auto& c : cases) {
        const auto refusal = CheckSheetRefusal(*c.plan, c.range);
        if (c.message == nullptr) {
            EXPECT_FALSE(refusal) << c.what << ": " << refusal.value_or("");
        } else {
            EXPECT_EQ(refusal.value_or("(none)"), c.message) << c.what;
        }
    }
    CAncArray twoHundred = CheckSheetPlan(67, 3);
    // With one of the 201 anchors turned into kAncNone exactly 200 are left. The limit counts the
    // anchors to be written and not the places in the grid.
    twoHundred.GetAnc(0).m_nKind = kAncNone;
    EXPECT_FALSE(CheckSheetRefusal(twoHundred, {1, 1, 67})) << "200 passes";
}

TEST(CheckSheetRangeTest, OutputAnchorsAreSetNotBlankEditedAndInTheRowsEitherWayRound)
{
    CAncArray a = CheckSheetPlan(5, 2);
    a.GetAnc(0).m_nKind = kAncNone;   // row 1: no anchor
    a.GetAnc(3).m_nKind = kAncHensyu; // row 2: edited without soils
    a.GetAnc(3).m_dSoil = kUnsetSoil;
    // Rows 3 to 1 cover indexes 0 to 5 in a plan of two columns. Index 0 has no anchor and index 3
    // is edited without soils, so 1, 2, 4 and 5 remain, in ascending order although the range is
    // reversed. Row 5 is indexes 8 and 9.
    EXPECT_EQ(CheckSheetAnchors(a, CheckSheetRows(3, 1)), (std::vector<int>{1, 2, 4, 5}));
    EXPECT_EQ(CheckSheetAnchors(a, CheckSheetRows(5, 5)), (std::vector<int>{8, 9}));
}

// ---- the workbook ------------------------------------------------------------

struct CheckSheetReadBack {
    std::map<std::string, std::string> parts;
    kit::SheetXml list, graph;
    std::vector<kit::ChartXml> charts;
};

// Goes through WriteCheckSheet and reads the result from disk, so the saved file is tested and not
// just the workbook in memory. The kit counts sheets from 1: sheet 1 is the list, sheet 2 the
// graphs.
CheckSheetReadBack CheckSheetWritten(const CAncArray& a, int zissoku, const CheckSheetRange& range,
                                     const ScratchDir& dir)
{
    const auto target = dir / "check.xlsx";
    const CheckSheetOutcome outcome = WriteCheckSheet(a, zissoku, range, CheckSheetLayout(), target, dir.path());
    EXPECT_TRUE(outcome.saved) << outcome.message;
    EXPECT_EQ(outcome.message, kCheckSheetDoneText);
    CheckSheetReadBack back;
    back.parts = kit::Unzip(target);
    back.list = kit::ReadSheetXml(back.parts, 1);
    back.graph = kit::ReadSheetXml(back.parts, 2);
    back.charts = kit::ReadCharts(back.parts, 2);
    return back;
}

// A cell without a value gives "(empty)", so a table of expectations can ask for emptiness in the
// same way as for a value, and no lookup throws.
std::string CheckSheetValue(const kit::SheetXml& s, const std::string& ref)
{
    const auto it = s.values.find(ref);
    return it == s.values.end() ? "(empty)" : it->second;
}

TEST(CheckSheetWorkbookTest, HeaderCellsAndOneBlockPerAnchorOfARangeWithoutTheFirstRow)
{
    ScratchDir dir;
    const CAncArray a = CheckSheetPlan(3, 1); // rows 1..3, one anchor each
    // Blocks are filled from row 12 on, two sheet rows per anchor, whatever the first plan row is.
    // Row 2 of the plan thus takes 12 and 13, row 3 takes 14 and 15.
    const auto back = CheckSheetWritten(a, 0, CheckSheetRows(2, 3), dir);
    const auto& l = back.list;

    EXPECT_EQ(CheckSheetValue(l, "C6"), "県道法面工事");
    EXPECT_EQ(CheckSheetValue(l, "H7"), "PC鋼より線");
    EXPECT_EQ(CheckSheetValue(l, "I7"), "SEEE工法(F100)");
    EXPECT_EQ(CheckSheetValue(l, "K7"), "F100TA");
    EXPECT_EQ(CheckSheetValue(l, "L7"), "350.5");
    for (const char* ref : {"L7", "M7", "N7"})
        EXPECT_EQ(l.types.at(ref), "n") << ref; // numbers, not texts
    EXPECT_EQ(CheckSheetValue(l, "M7"), "45");
    EXPECT_EQ(CheckSheetValue(l, "N7"), "135");

    // Rows 2 and 3 in blocks 12..13 and 14..15; nothing at 16.
    const struct {
        const char* ref;
        const char* value;
    } cells[] = {
        {"B12", "2-1"},
        {"F12", "1.5"},
        {"H12", "4.5"},
        {"I12", "0.5"},
        {"L12", "6"},
        {"O12", "2.5"},
        {"R12", "1230.5"},
        {"T12", "553.7"},
        {"V12", "12.25"},
        {"X12", "0.45"},
        {"Y12", "2.2"},
        {"R13", "1230.5"},
        {"X13", "0.45"},
        {"Y13", "2.2"},
        {"B14", "3-1"},
        {"K14", "設計値"},
        {"K15", "実測値"},
        {"L14", "6"},
        // lengths the formulas give: drilling 6 + 2.5 = 8.5, anchor 8.5 + 0.5
        // = 9, total 9 + 1.5 = 10.5, free 9 - 4.5 = 4.5
        {"G12", "8.5"},
        {"D12", "9"},
        {"C12", "10.5"},
        {"E12", "4.5"},
        {"B13", "(empty)"},
        {"F13", "(empty)"},
        {"L13", "(empty)"},
        {"M12", "(empty)"},
        {"G13", "0"},
        {"E13", "0"},
        {"B16", "(empty)"},
        {"K16", "(empty)"},
    };
    // The upper row of a block holds the design values, the lower one the measured values. With
    // the switch at 0 the lower row keeps hole number, lengths and soils empty, so its formulas
    // give 0, but the grout values are written in both rows. The water ratio 45 is stored as 45 /
    // 100 = 0.45.
    for (const auto& c : cells)
        EXPECT_EQ(CheckSheetValue(l, c.ref), c.value) << c.ref;
    EXPECT_EQ(l.types.at("X12"), "n");
    EXPECT_EQ(l.formulas.at("C14"), "D14+F14");
    EXPECT_EQ(l.formulas.at("D15"), "G15+I15");
    EXPECT_EQ(l.formulas.at("E14"), "D14-H14");
    EXPECT_EQ(l.formulas.at("G15"), "SUM(L15:P15)");
    EXPECT_EQ(l.formulas.size(), 16u); // the four relations in both rows of two blocks

    // One graph page per anchor, its hole number, its chart on its block.
    EXPECT_EQ(CheckSheetValue(back.graph, "B3"), "2-1");
    EXPECT_EQ(CheckSheetValue(back.graph, "B40"), "3-1");
    EXPECT_EQ(CheckSheetValue(back.graph, "B77"), "(empty)");
    ASSERT_EQ(back.charts.size(), 2u);
    EXPECT_EQ(back.charts[0].description, "グラフ 1");
    EXPECT_EQ(back.charts[1].description, "グラフ 2");
    EXPECT_EQ(back.charts[1].at, "A42");
    // The first series takes the design row of the anchor's block and the second the measured row.
    // The categories come from the soil headings in row 10, which all blocks share.
    EXPECT_EQ(back.charts[1].series.at(0).values, "'一覧'!$L$14:$P$14");
    EXPECT_EQ(back.charts[1].series.at(1).values, "'一覧'!$L$15:$P$15");
    EXPECT_EQ(back.charts[1].series.at(1).categories, "'一覧'!$L$10:$P$10");
}

TEST(CheckSheetWorkbookTest, MeasuredRowsRepeatTheDesignValuesOnlyWhenAsked)
{
    ScratchDir dir;
    CAncArray a = CheckSheetPlan(1, 1);
    const auto back = CheckSheetWritten(a, 1, CheckSheetRows(1, 1), dir);
    // G and C are formulas; they agree between the two rows because the lengths and soils they add
    // up are repeated.
    for (const char* ref : {"B", "F", "H", "I", "L", "O", "G", "C"}) {
        EXPECT_EQ(CheckSheetValue(back.list, std::string(ref) + "13"),
                  CheckSheetValue(back.list, std::string(ref) + "12"))
            << ref;
    }
    EXPECT_EQ(CheckSheetValue(back.list, "M13"), "(empty)"); // an unset soil stays empty
}

// Unset values leave the layout's cells empty: never -9E+32 in the sheet.
TEST(CheckSheetWorkbookTest, UnsetValuesLeaveTheirCellsEmpty)
{
    ScratchDir dir;
    CAncArray a = CheckSheetPlan(1, 1);
    CAnchor& anc = a.GetAnc(0);
    anc.m_dYotyou = anc.m_dAncTaityou = anc.m_dHanAtusa = kUnsetDouble;
    anc.m_dSoil = kUnsetSoil;
    a.m_dSemento = a.m_dMizu = a.m_dKonwa = a.m_dRosu = a.m_dKajyuu = kUnsetDouble;
    a.m_nMizuhi = a.m_nKakudo = a.m_nSakukoukei = kUnsetInt;
    a.m_strKikaku.clear();
    // The switch is on here, so the measured row is checked for unset values too and not only the
    // design row.
    const auto back = CheckSheetWritten(a, 1, CheckSheetRows(1, 1), dir);
    for (const char* ref : {"F12", "H12", "I12", "L12", "M12", "N12", "O12", "P12", "R12", "T12",
                            "V12", "X12", "Y12", "F13", "H13", "I13", "L13", "L7",  "M7",  "N7"}) {
        EXPECT_EQ(CheckSheetValue(back.list, ref), "(empty)") << ref;
    }
    EXPECT_EQ(CheckSheetValue(back.list, "B13"), "1-1");
    EXPECT_EQ(CheckSheetValue(back.list, "I7"), "SEEE工法"); // no 規格 name: the method alone
    // Runs over every value of the list sheet, so an unset number written to a cell not named
    // above is found as well.
    for (const auto& [ref, v] : back.list.values)
        EXPECT_EQ(v.find("E+32"), std::string::npos) << ref;
}

// A range without anchors is no failure: the workbook is saved and the header filled, and the
// graph sheet stays without values and charts.
TEST(CheckSheetWorkbookTest, ARangeWithoutAnchorsWritesTheHeaderOnlyAndNoGraphPage)
{
    ScratchDir dir;
    CAncArray a = CheckSheetPlan(2, 1);
    a.GetAnc(1).m_nKind = kAncNone;
    const auto back = CheckSheetWritten(a, 1, CheckSheetRows(2, 2), dir);
    EXPECT_EQ(CheckSheetValue(back.list, "C6"), "県道法面工事");
    EXPECT_EQ(CheckSheetValue(back.list, "B12"), "(empty)");
    EXPECT_EQ(CheckSheetValue(back.list, "K13"), "実測値"); // the layout's block as it is
    EXPECT_TRUE(back.charts.empty());
    EXPECT_TRUE(back.graph.values.empty());
}

TEST(CheckSheetWorkbookTest, TwoHundredAnchorsGiveTwoHundredBlocksPagesAndCharts)
{
    const CAncArray a = CheckSheetPlan(100, 2);
    // Filled in memory without saving, so cells are looked up by row and column number, both from
    // 1, while the sheets themselves count from 0.
    xlsx::Workbook book = xlsx::ReadLayout(CheckSheetLayout());
    std::vector<int> seen;
    // The callback gets the number of anchors done so far: 200 calls, the first with 1 and the
    // last with 200.
    FillCheckSheet(book, a, 0, CheckSheetAnchors(a, {1, 1, 100}), [&](int done) { seen.push_back(done); });
    ASSERT_EQ(seen.size(), 200u);
    EXPECT_EQ(seen.front(), 1);
    EXPECT_EQ(seen.back(), 200);
    const xlsx::Sheet& list = book.sheet(0);
    // The last block begins at row 12 + 2 x 199 = 410 and its measured row is 411. Row 412 would
    // be block 201 and must not exist.
    EXPECT_EQ(list.find(12 + 2 * 199, 2)->text, "100-2");
    EXPECT_EQ(list.find(13 + 2 * 199, 3)->text, "D411+F411");
    EXPECT_EQ(list.find(12 + 2 * 200, 2), nullptr);
    const xlsx::Sheet& graph = book.sheet(1);
    ASSERT_EQ(graph.charts().size(), 200u);
    int lastRow = 0;
    for (const auto& [ref, c] : graph.cells())
        lastRow = std::max(lastRow, ref.row);
    // The last page covers rows 7364 to 7400. The highest used row has to lie inside it, so no
    // page is missing and none runs over.
    EXPECT_LE(lastRow, 37 * 200);
    EXPECT_GT(lastRow, 37 * 199);
    EXPECT_EQ(graph.find(1 + 37 * 199 + 2, 2)->text, "100-2");
    // Breaks stand between pages only, so 200 pages have 199, and the last one is at row 7364,
    // where the last page begins.
    EXPECT_EQ(graph.rowBreaks().size(), 199u);
    EXPECT_EQ(graph.rowBreaks().back(), 1 + 37 * 199);
    bool last = false;
    // The chart is looked up by its name, so the order of the charts in the sheet does not matter.
    // Its first series is row 410, columns 12 to 16, which is L to P.
    for (const xlsx::Chart& c : graph.charts()) {
        if (c.name == "グラフ 200") {
            last = true;
            EXPECT_EQ(c.series.at(0).values, (xlsx::Range{410, 12, 410, 16}));
            EXPECT_EQ(c.at.row, 1 + 37 * 199 + 4);
        }
    }
    EXPECT_TRUE(last);
}

// ---- failures ----------------------------------------------------------------

TEST(CheckSheetOutputTest, ALayoutThatCannotBeReadIsSaidWithItsPlace)
{
    ScratchDir dir;
    const CAncArray a = CheckSheetPlan(1, 1);
    // The message begins with the fixed text on a line of its own; the detail that follows names
    // the file.
    const auto missing = WriteCheckSheet(a, 0, {1, 1, 1}, dir / "AnchorIchiran.xml", dir / "out.xlsx", dir.path());
    EXPECT_FALSE(missing.saved);
    EXPECT_EQ(missing.message.rfind(std::string(kCheckSheetLayoutUnreadText) + "\n", 0), 0u) << missing.message;
    EXPECT_NE(missing.message.find("AnchorIchiran.xml"), std::string::npos) << missing.message;

    // The XML breaks off in its third line, and the message has to give that line along with the
    // file name.
    const auto damaged = dir.put("bad.xml", "<workbook-layout version=\"1\">\n<sheet name=\"一覧\">\n<cel/>");
    const auto outcome = WriteCheckSheet(a, 0, {1, 1, 1}, damaged, dir / "out.xlsx", dir.path());
    EXPECT_EQ(outcome.message.rfind(kCheckSheetLayoutUnreadText, 0), 0u) << outcome.message;
    EXPECT_NE(outcome.message.find("bad.xml: line 3"), std::string::npos) << outcome.message;

    // This layout is well-formed XML but has only the list sheet. It is refused with the same text
    // as a file that cannot be read.
    const auto oneSheet = dir.put("one.xml", "<workbook-layout version=\"1\"><sheet name=\"一覧\"/></workbook-layout>");
    EXPECT_EQ(WriteCheckSheet(a, 0, {1, 1, 1}, oneSheet, dir / "out.xlsx", dir.path())
                  .message.rfind(kCheckSheetLayoutUnreadText, 0),
              0u);
    // Holds for all three attempts: a layout that is refused leaves no target file behind.
    EXPECT_FALSE(std::filesystem::exists(dir / "out.xlsx"));
}

TEST(CheckSheetOutputTest, AWriteProtectedTargetKeepsItsBytesAndIsNotDone)
{
    ScratchDir dir;
    const auto target = dir.put("old.xlsx", "previous bytes");
    // Sets exactly these permissions, which takes the write permission away from the owner as
    // well.
    std::filesystem::permissions(target, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    const auto outcome = WriteCheckSheet(CheckSheetPlan(1, 1), 0, {1, 1, 1}, CheckSheetLayout(), target, dir.path());
    EXPECT_FALSE(outcome.saved);
    EXPECT_EQ(outcome.message, kCheckSheetWriteProtectedText);
    // A refused write must not empty or shorten the file that was there before.
    EXPECT_EQ(readFileBytes(target), "previous bytes");
}

TEST(CheckSheetOutputTest, AnyOtherFailureAsksToTryAgain)
{
    ScratchDir dir;
    // A plain file stands where the target path needs a folder, so out.xlsx cannot be created
    // there. This is not the write-protected case and gets the general text, followed by the
    // detail on the next line.
    dir.put("plain", "a file, not a folder");
    const auto outcome =
        WriteCheckSheet(CheckSheetPlan(1, 1), 0, {1, 1, 1}, CheckSheetLayout(), dir / "plain/out.xlsx", dir.path());
    EXPECT_FALSE(outcome.saved);
    EXPECT_EQ(outcome.message.rfind(std::string(kCheckSheetFailedText) + "\n", 0), 0u) << outcome.message;
}

} // namespace
} // namespace tarvek::cad::slope
