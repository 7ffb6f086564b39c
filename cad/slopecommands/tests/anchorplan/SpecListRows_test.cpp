/*
 * Checks the anchor list without a window: how an anchor becomes a row of 18 cells with texts,
 * colours and locks, what edits store, how holes are numbered, and when the interpolation run
 * completes or refuses. Plans come from specListPlan, which leaves the table-complete flag
 * m_bHokanOK raised, so an edit that makes the table stale shows as 0. An edit typically starts
 * from InputOf, changes a field and goes through CellEdited, ReadRow or DeleteCells; the result is
 * read from the anchor or through MakeRow. Anchor indexes count from 0 in the set's current order,
 * so a sort changes which anchor an index means, while list columns count from 1.
 */
#include "cad/slopecommands/engine/anchorplan/SpecListRows.h"

#include "cad/slopecommands/engine/anchorplan/CAncSettei.h"
#include "cad/slopecommands/engine/common/CLabelSequence.h"
#include "cad/slopecommands/tests/anchorplan/PlanFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Inside the rules' namespace rather than under a using-directive, which
// would reach every test compiled after this one.
namespace tarvek::cad::slope::speclist {
namespace {

// `rows` rows of `cols` entered anchors (thickness 0.5, one soil of 11.5:
// anchor length 12.0, free length 7.5), then the kinds given in row order.
CAncArray specListPlan(int rows, int cols, const std::vector<int>& kinds = {})
{
    CAncArray a;
    a.m_dYotyou = 1.5;
    a.m_dAncTaityou = 4.5;
    a.SetDanRetu(rows, cols);
    // Sorted before the loop, because the kinds are handed out by index. For two rows of two, the
    // list fills (1,1), (1,2), (2,1), (2,2), row before column.
    a.SortAnc(1);
    for (int i = 0; i < a.GetSize(); ++i) {
        CAnchor& anc = a.GetAnc(i);
        // Anchors beyond the end of the list are entered ones, so {kAncNone} for two columns gives
        // one empty place followed by one entered anchor.
        anc.m_nKind = i < static_cast<int>(kinds.size()) ? kinds[static_cast<std::size_t>(i)] : kAncInput;
        anc.m_dHanAtusa = 0.5;
        anc.m_dSoil = {11.5, kUnsetDouble, kUnsetDouble, kUnsetDouble, kUnsetDouble};
        a.CalcAnchor(i);
    }
    // Raised last, after the lengths are worked out, so every plan starts as a complete table
    // whatever kinds it holds.
    a.m_bHokanOK = 1;
    return a;
}

std::vector<std::string> specListTexts(const RowView& row)
{
    std::vector<std::string> t;
    for (const Cell& c : row.cells) {
        t.push_back(c.text);
    }
    return t;
}

TEST(SpecListRows, EnteredRowShowsItsLengths)
{
    CAncArray a = specListPlan(1, 2);
    a.GetAnc(0).m_strKouNo = "A－1";
    a.GetAnc(0).m_strBikou = "No.3";
    a.GetAnc(0).m_strSokusen = "No.3";
    const RowView row = MakeRow(a, 0);
    EXPECT_EQ(row.kind, kAncInput);
    // The derived texts are anchor length 0.5 + 11.5 = 12.0, free length 12.0 - 4.5 = 7.5 and
    // total 12.0 + 1.5 = 13.5. The 11.5 appears twice, as the drilling length and as its only
    // soil.
    const std::vector<std::string> expected{"1",   "1",   "No.3", "入力", "A－1", "13.5", "1.5", "12.0", "7.5",
                                            "4.5", "0.5", "11.5", "11.5", "",     "",     "",    "",     "No.3"};
    EXPECT_EQ(specListTexts(row), expected);
    // In an entered row the worked-out cells are light yellow and take no number, while the
    // thickness and soils that the user types stay white and do.
    EXPECT_EQ(row.at(kColAncLen).fore, kRed);
    EXPECT_EQ(row.at(kColAncLen).back, kLightYellow);
    EXPECT_EQ(row.at(kColSakukoutyou).back, kLightYellow);
    EXPECT_EQ(row.at(kColHanAtusa).back, kWhite);
    EXPECT_EQ(row.at(kColSoilFirst).back, kWhite);
    EXPECT_EQ(row.at(kColKind).back, kWhite);
    EXPECT_TRUE(row.at(kColHanAtusa).number);
    EXPECT_TRUE(row.at(kColSoilLast).number);
    EXPECT_FALSE(row.at(kColAncLen).number);
}

TEST(SpecListRows, TotalAndExtraLengthTakeTheExtraLengthsDecimals)
{
    CAncArray a = specListPlan(1, 1);
    // The extra length is common to the set, so the anchor is worked out again after the change.
    // 12.0 + 1.25 needs two decimals and 12.0 + 1.125 three; the anchor length keeps its single
    // one throughout.
    a.m_dYotyou = 1.25;
    a.CalcAnchor(0);
    RowView row = MakeRow(a, 0);
    EXPECT_EQ(row.at(kColZentyou).text, "13.25");
    EXPECT_EQ(row.at(kColYotyou).text, "1.25");
    a.m_dYotyou = 1.125;
    a.CalcAnchor(0);
    row = MakeRow(a, 0);
    EXPECT_EQ(row.at(kColZentyou).text, "13.125");
    EXPECT_EQ(row.at(kColAncLen).text, "12.0");
}

TEST(SpecListRows, NoAnchorRowShowsOnlyItsPlace)
{
    CAncArray a = specListPlan(1, 2, {kAncNone});
    // The anchor still holds a number, yet the row must not show it: without a placed anchor only
    // the row, the column and the dash of the kind appear.
    a.GetAnc(0).m_strKouNo = "A－1";
    const RowView row = MakeRow(a, 0);
    const std::vector<std::string> expected{"1", "1", "", "－", "", "", "", "", "", "", "", "", "", "", "", "", "", ""};
    EXPECT_EQ(specListTexts(row), expected);
    for (int col = 1; col <= kColumns; ++col) {
        EXPECT_EQ(row.at(col).back, kGrey) << col;
        EXPECT_EQ(row.at(col).fore, kBlack) << col;
    }
}

TEST(SpecListRows, BlankEditedRowShowsDashesButTheThickness)
{
    CAncArray a = specListPlan(1, 2, {kAncHensyu});
    // The plan gave this anchor a soil, so it is taken away and the anchor worked out again;
    // otherwise the old 12.0 would still stand. The thickness was typed, not derived, and stays
    // visible.
    a.GetAnc(0).m_dSoil = kUnsetSoil;
    a.CalcAnchor(0);
    const RowView row = MakeRow(a, 0);
    for (int col : {kColZentyou, kColYotyou, kColAncLen, kColJiyuutyou, kColAncTaityou, kColSakukoutyou}) {
        EXPECT_EQ(row.at(col).text, "－") << col;
    }
    EXPECT_EQ(row.at(kColHanAtusa).text, "0.5");
    EXPECT_EQ(row.at(kColSoilFirst).text, "");
    EXPECT_EQ(row.at(kColAncLen).fore, kBlue);
}

TEST(SpecListRows, InterpolatedRowIsYellowOverItsLengthsAndSoils)
{
    for (int col = 1; col <= kColumns; ++col) {
        // Only the kind, the hole number and the remark stay white. The place and survey line
        // columns are yellow as well, not just the lengths.
        const bool yellow = col != kColKind && col != kColKouNo && col != kColBikou;
        EXPECT_EQ(BackColor(kAncHokan, col), yellow ? kLightYellow : kWhite) << col;
    }
    EXPECT_EQ(ForeColor(kAncHokan), kBlack);
}

TEST(SpecListRows, LocksFollowTheKind)
{
    // Columns 5, 11, 13, 18 (soil columns lock as 13) for kinds 0 .. 3.
    const struct {
        int col;
        // Indexed by kind. An interpolated row locks thickness and soils but leaves its texts
        // open. The kind cell is open even for kAncNone, since that is the way to place an anchor
        // there again.
        bool locked[4];
    } cases[] = {
        {kColKouNo, {false, false, false, true}},    {kColHanAtusa, {false, true, false, true}},
        {kColSoilFirst, {false, true, false, true}}, {kColSoilLast, {false, true, false, true}},
        {kColBikou, {false, false, false, true}},    {kColAncLen, {true, true, true, true}},
        {kColSakukoutyou, {true, true, true, true}}, {kColKind, {false, false, false, false}},
        {kColSokusen, {true, true, true, true}},
    };
    for (const auto& c : cases) {
        for (int kind = 0; kind < 4; ++kind) {
            EXPECT_EQ(IsLocked(kind, c.col), c.locked[kind]) << c.col << " kind " << kind;
        }
    }
}

TEST(SpecListRows, ReadRowStoresWhatTheOldKindsCellsHeld)
{
    // The plan fills only the first soil, so the second one tells whether the typed soils were
    // stored: 1.0 if they were, unset if not.
    const SoilLengths typed{9.0, 1.0, kUnsetDouble, kUnsetDouble, kUnsetDouble};
    const struct {
        // Texts and soils go by the old kind: an interpolated row keeps its soils, and a row
        // without an anchor takes neither. The thickness depends on the new kind too: kAncHokan to
        // kAncInput takes the typed 0.9, while kAncInput to kAncNone keeps 0.5.
        int oldKind;
        int newKind;
        bool texts;
        bool thickness;
        bool soils;
    } cases[] = {
        {kAncInput, kAncInput, true, true, true},   {kAncHokan, kAncHokan, true, false, false},
        {kAncHokan, kAncInput, true, true, false},  {kAncHensyu, kAncHokan, true, true, true},
        {kAncNone, kAncInput, false, false, false}, {kAncInput, kAncNone, true, false, true},
        {kAncNone, kAncNone, false, false, false},  {kAncHensyu, -1, true, true, true},
    };
    for (const auto& c : cases) {
        CAncArray a = specListPlan(1, 1, {c.oldKind});
        RowInput in;
        in.kind = c.newKind;
        in.kouNo = "K";
        in.bikou = "B";
        in.hanAtusa = 0.9;
        in.soil = typed;
        ReadRow(a, 0, in);
        const CAnchor& anc = a.GetAnc(0);
        // A kind of -1 is stored as kAncNone. In the case tested, the thickness is still taken,
        // unlike in the explicit change from kAncInput to kAncNone.
        EXPECT_EQ(anc.m_nKind, c.newKind < 0 ? kAncNone : c.newKind);
        EXPECT_EQ(anc.m_strKouNo, c.texts ? "K" : "") << c.oldKind << "->" << c.newKind;
        EXPECT_EQ(anc.m_dHanAtusa, c.thickness ? 0.9 : 0.5) << c.oldKind << "->" << c.newKind;
        EXPECT_EQ(anc.m_dSoil[1], c.soils ? 1.0 : kUnsetDouble) << c.oldKind << "->" << c.newKind;
    }
}

TEST(SpecListRows, ThicknessSurvivesAChangeToNoAnchorAndBack)
{
    CAncArray a = specListPlan(1, 1);
    RowInput in = InputOf(a.GetAnc(0));
    in.kind = kAncNone;
    CellEdited(a, 0, kColKind, in);
    // The row now shows nothing but its place and "－".
    in = RowInput{};
    // The row being left is kAncNone, so only the new kind is stored from this blank input. If its
    // empty cells were read as well, they would wipe out the 0.5 and the 11.5 that the anchor
    // kept.
    in.kind = kAncInput;
    CellEdited(a, 0, kColKind, in);
    EXPECT_EQ(a.GetAnc(0).m_dHanAtusa, 0.5);
    EXPECT_EQ(a.GetAnc(0).m_dSoil[0], 11.5);
    EXPECT_EQ(MakeRow(a, 0).at(kColHanAtusa).text, "0.5");
}

TEST(SpecListRows, KindChangesThatMakeTheTableStale)
{
    // The same rule as on the placement page: the table goes stale when either kind is kAncInput
    // or the new one is kAncHokan. Every one of these changes also asks for new locks, stale or
    // not.
    const struct {
        int oldKind;
        int newKind;
        bool stale;
    } cases[] = {
        {kAncHokan, kAncInput, true},  {kAncHokan, kAncHensyu, false}, {kAncInput, kAncHokan, true},
        {kAncInput, kAncHensyu, true}, {kAncHensyu, kAncHokan, true},  {kAncNone, kAncHokan, true},
        {kAncNone, kAncInput, true},   {kAncHensyu, kAncNone, false},  {kAncHokan, kAncNone, false},
    };
    for (const auto& c : cases) {
        CAncArray a = specListPlan(1, 1, {c.oldKind});
        RowInput in = InputOf(a.GetAnc(0));
        in.kind = c.newKind;
        const EditResult r = CellEdited(a, 0, kColKind, in);
        EXPECT_TRUE(r.relock);
        EXPECT_EQ(a.m_bHokanOK, c.stale ? 0 : 1) << c.oldKind << "->" << c.newKind;
        EXPECT_EQ(a.GetAnc(0).m_nKind, c.newKind);
    }
}

TEST(SpecListRows, TypingASoilRecomputesTheRow)
{
    CAncArray a = specListPlan(1, 2, {kAncInput, kAncHensyu});
    RowInput in = InputOf(a.GetAnc(0));
    // With soil 12.0 the anchor length is 12.0 + 0.5 = 12.5 and the free length 12.5 - 4.5 = 8.0.
    // The row is an entered one, which the interpolation rests on, so the flag falls.
    in.soil[0] = 12.0;
    EditResult r = CellEdited(a, 0, kColSoilFirst, in);
    EXPECT_TRUE(r.rewrite);
    EXPECT_EQ(a.GetAnc(0).m_dSakukoutyou, 12.0);
    EXPECT_DOUBLE_EQ(a.GetAnc(0).m_dAncLen, 12.5);
    EXPECT_DOUBLE_EQ(a.GetAnc(0).m_dJiyuutyou, 8.0);
    EXPECT_EQ(a.m_bHokanOK, 0);

    // An edited row's soils leave the table as it is; its thickness too.
    a.m_bHokanOK = 1;
    in = InputOf(a.GetAnc(1));
    // The same input serves both edits of this row, so the second carries the soil along with the
    // new thickness: 11.5 + 1.0 + 0.7 = 13.2.
    in.soil[4] = 1.0;
    CellEdited(a, 1, kColSoilLast, in);
    in.hanAtusa = 0.7;
    CellEdited(a, 1, kColHanAtusa, in);
    EXPECT_EQ(a.m_bHokanOK, 1);
    EXPECT_DOUBLE_EQ(a.GetAnc(1).m_dAncLen, 13.2);

    // An entered row's thickness does not.
    in = InputOf(a.GetAnc(0));
    // The edits of the other row left the flag at 1, so the 0 below comes from this edit alone.
    in.hanAtusa = 0.7;
    CellEdited(a, 0, kColHanAtusa, in);
    EXPECT_EQ(a.m_bHokanOK, 0);
}

TEST(SpecListRows, EditsOfNoAnchorRowsAndOutsideRowsAreIgnored)
{
    CAncArray a = specListPlan(1, 1, {kAncNone});
    // The kind stays kAncNone, so the typed hole number is dropped and the edit reported as not
    // handled. Index 1 is one past the only anchor and is turned away like -1.
    RowInput in;
    in.kind = kAncNone;
    in.kouNo = "X";
    EXPECT_FALSE(CellEdited(a, 0, kColKouNo, in).handled);
    EXPECT_EQ(a.GetAnc(0).m_strKouNo, "");
    EXPECT_FALSE(CellEdited(a, 1, kColKind, in).handled);
    EXPECT_FALSE(CellEdited(a, -1, kColKind, in).handled);
}

TEST(SpecListRows, DeleteLeavesLockedCellsAsTheyAre)
{
    const struct {
        int kind;
        // The columns that DeleteCells reports as cleared, in rising order. Column 12, the
        // drilling length, is worked out and therefore locked, so it is absent even for an entered
        // row. An interpolated row loses only its two texts, 5 and 18.
        std::vector<int> cleared;
        int flagAfter;
    } cases[] = {
        {kAncInput, {5, 11, 13, 14, 15, 16, 17, 18}, 0},
        {kAncHokan, {5, 18}, 1},
        {kAncHensyu, {5, 11, 13, 14, 15, 16, 17, 18}, 1},
        {kAncNone, {}, 1},
    };
    for (const auto& c : cases) {
        CAncArray a = specListPlan(1, 1, {c.kind});
        a.GetAnc(0).m_strKouNo = "A－1";
        RowInput in = InputOf(a.GetAnc(0));
        in.kind = c.kind;
        EXPECT_EQ(DeleteCells(a, 0, 1, kColumns, in), c.cleared) << c.kind;
        EXPECT_EQ(a.m_bHokanOK, c.flagAfter) << c.kind;
    }
    // Only the selected columns.
    CAncArray a = specListPlan(1, 1);
    RowInput in = InputOf(a.GetAnc(0));
    // Both columns are selected, but only 13 can be cleared. With its one soil gone the anchor has
    // no drilling length and no anchor length, while the thickness outside the selection stays.
    EXPECT_EQ(DeleteCells(a, 0, 12, 13, in), std::vector<int>{13});
    EXPECT_TRUE(IsUnset(a.GetAnc(0).m_dSakukoutyou));
    EXPECT_TRUE(IsUnset(a.GetAnc(0).m_dAncLen));
    EXPECT_EQ(a.GetAnc(0).m_dHanAtusa, 0.5);
}

TEST(SpecListRows, GroupLinesPerRowOrColumn)
{
    CAncArray a = specListPlan(3, 2);
    // A line belongs to the last anchor of each row: indexes 1 and 3 of six. Index 5 ends the list
    // and gets none. In column order the groups have three anchors, so the only line is at index
    // 2.
    EXPECT_EQ(GroupLines(a, 0), (std::vector<bool>{false, true, false, true, false, false}));
    SortForOrder(a, 1);
    // Column order: column 1 from the top row down (3, 2, 1), then column 2.
    EXPECT_EQ(a.GetAnc(0).m_nRetu, 1);
    EXPECT_EQ(a.GetAnc(0).m_nDan, 3);
    EXPECT_EQ(GroupLines(a, 1), (std::vector<bool>{false, false, true, false, false, false}));
}

TEST(SpecListRows, HoleNumbersCountThePlacedAnchorsOfEachRow)
{
    // Each row has its own label, and the count starts again at 1 in it. The empty place in row 1
    // uses up no number, so the anchor after it is A－2, and its old text is cleared rather than
    // left standing.
    CAncArray a = specListPlan(2, 3, {kAncInput, kAncNone, kAncHokan, kAncHokan, kAncHensyu, kAncInput});
    a.GetAnc(1).m_strKouNo = "old";
    CAncSettei s;
    s.m_nKouKind = CLabelSequence::kLetters;
    s.m_strKouAlpha = "A";
    NumberHoles(a, LabelsOf(s), 0);
    const char* expected[] = {"A－1", "", "A－2", "B－1", "B－2", "B－3"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(a.GetAnc(i).m_strKouNo, expected[i]) << i;
    }
    s.m_nKouKind = CLabelSequence::kNumbers;
    s.m_nKouStart = 5;
    // The last argument is the list order, and the set is sorted by it. Numbers start at 5 for row
    // 1, so row 2 gets 6; the top anchor of column 1 comes first and reads 6－1. Index 3 is (1,2),
    // the empty place.
    NumberHoles(a, LabelsOf(s), 1);
    // Column order afterwards: (2,1), (1,1), (2,2) …
    EXPECT_EQ(a.GetAnc(0).m_strKouNo, "6－1");
    EXPECT_EQ(a.GetAnc(1).m_strKouNo, "5－1");
    EXPECT_EQ(a.GetAnc(3).m_strKouNo, "");
    s.m_nKouKind = CLabelSequence::kIroha;
    // Row 1 starts at ろ, written ロ in katakana, and row 2 takes the next in the order, ハ. The set
    // is back in row order, so index 5 is the third anchor of row 2.
    s.m_strKouKana = "ろ";
    s.m_bKouKatakana = 1;
    NumberHoles(a, LabelsOf(s), 0);
    EXPECT_EQ(a.GetAnc(0).m_strKouNo, "ロ－1");
    EXPECT_EQ(a.GetAnc(5).m_strKouNo, "ハ－3");
    s.m_strKouKana = "x"; // typed, found in no order
    NumberHoles(a, LabelsOf(s), 0);
    EXPECT_EQ(a.GetAnc(0).m_strKouNo, "*－1");
}

TEST(SpecListRows, BulkThicknessFromTheCursorRowOnKindsZeroAndTwo)
{
    // Rows 1 .. 8 of the list; the cursor in row 5.
    CAncArray a =
        specListPlan(2, 4, {kAncInput, kAncHokan, kAncHensyu, kAncNone, kAncHokan, kAncInput, kAncNone, kAncHensyu});
    // The cursor row counts from 1, so row 5 is index 4. That anchor is interpolated and is
    // skipped; from there on only the entered one at index 5 and the edited one at index 7 take
    // the value.
    BulkThickness(a, 0.8, 5);
    const double expected[] = {0.5, 0.5, 0.5, 0.5, 0.5, 0.8, 0.5, 0.8};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(a.GetAnc(i).m_dHanAtusa, expected[i]) << i;
    }
    EXPECT_DOUBLE_EQ(a.GetAnc(5).m_dAncLen, 12.3);
    EXPECT_EQ(a.m_bHokanOK, 0);

    // The same thickness on the entered anchors leaves the table complete.
    CAncArray b = specListPlan(1, 3, {kAncInput, kAncHensyu, kAncInput});
    // The entered anchors already have 0.5, so nothing they feed into the interpolation changes
    // and the flag stays up. The next call starts at row 3 and therefore touches index 2 only.
    BulkThickness(b, 0.5, 0);
    EXPECT_EQ(b.m_bHokanOK, 1);
    BulkThickness(b, 0.6, 3);
    EXPECT_EQ(b.GetAnc(1).m_dHanAtusa, 0.5);
    EXPECT_EQ(b.GetAnc(2).m_dHanAtusa, 0.6);
}

TEST(SpecListRows, BulkThicknessNeedsTwoAnchorsAndStartsFromTheActiveRow)
{
    CAncArray one = specListPlan(1, 1);
    EXPECT_FALSE(CanBulkThickness(one));
    CAncArray a = specListPlan(1, 2);
    a.GetAnc(1).m_dHanAtusa = 0.7;
    EXPECT_TRUE(CanBulkThickness(a));
    // The row counts from 1, so 2 reads the anchor at index 1. Row 0 and row 3 of a two-row list
    // lie outside it and give 0.0.
    EXPECT_EQ(BulkThicknessStart(a, 2), 0.7);
    EXPECT_EQ(BulkThicknessStart(a, 0), 0.0);
    EXPECT_EQ(BulkThicknessStart(a, 3), 0.0);
}

// Soil so that the free length is `free` (thickness 0.5, body 4.5).
void specListSetFree(CAncArray& a, int index, double soil)
{
    // All five soils are replaced, so the given one is the whole drilling length, and the anchor
    // is worked out again at once. A soil of 16.3 gives 16.3 + 0.5 - 4.5 = 12.3 of free length.
    a.GetAnc(index).m_dSoil = {soil, kUnsetDouble, kUnsetDouble, kUnsetDouble, kUnsetDouble};
    a.CalcAnchor(index);
}

TEST(SpecListRows, HokanRunRefusesWithoutCommonValues)
{
    CAncArray a = specListPlan(1, 2);
    // Without the common values the run stops before it sorts: the order in narabi stays 1 and no
    // refill is asked for. The same holds below when a free length limit is unset.
    a.m_dYotyou = kUnsetDouble;
    int narabi = 1;
    HokanRun r = RunHokan(a, narabi);
    EXPECT_EQ(r.message, kHokanNoMaterial);
    EXPECT_TRUE(r.toFirstTab);
    EXPECT_FALSE(r.refill);
    EXPECT_EQ(narabi, 1);
    a = specListPlan(1, 2);
    a.m_dJiyuuMin = kUnsetDouble;
    r = RunHokan(a, narabi);
    EXPECT_EQ(r.message, kHokanNoLimits);
    EXPECT_TRUE(r.toFirstTab);
    EXPECT_EQ(narabi, 1);
}

TEST(SpecListRows, HokanRunRefusesARowWithoutInput)
{
    // Row 2 has no entered anchor, so there is nothing to interpolate from. By then the list has
    // been put back into row order, which is why narabi is 0 and a refill is wanted although the
    // run refuses.
    CAncArray a = specListPlan(2, 2, {kAncInput, kAncHokan, kAncHokan, kAncHokan});
    SortForOrder(a, 1);
    int narabi = 1;
    const HokanRun r = RunHokan(a, narabi);
    EXPECT_EQ(r.message, kHokanNoInputRow);
    EXPECT_TRUE(r.refill);
    EXPECT_FALSE(r.toFirstTab);
    EXPECT_EQ(narabi, 0);
    EXPECT_EQ(a.GetAnc(0).m_nDan, 1); // row order again
    EXPECT_EQ(a.GetAnc(1).m_nRetu, 2);
}

TEST(SpecListRows, HokanRunChecksTheEnteredAnchors)
{
    // Only the last of three anchors varies; the first is a valid entered one. Both limits are
    // inclusive: 34.0 + 0.5 - 4.5 = 30.0 passes and so does 4.0. The values beyond them, 30.5 and
    // 3.5, lie on the 0.5 step, so they reach the limit messages rather than the rounding one.
    const struct {
        const char* what;
        double soil; // free length = soil + 0.5 - 4.5
        bool noThickness;
        std::string message;
    } cases[] = {
        {"no thickness", 11.5, true, kHokanNoThickness},
        {"no soil", kUnsetDouble, false, kHokanNoDrilling},
        {"12.3 off the 0.5 step", 16.3, false, HokanNotRoundedMessage(0.5)},
        {"12.5 on the step", 16.5, false, ""},
        {"30.5 above", 34.5, false, HokanAboveMessage(30.0)},
        {"30.0 at the upper limit", 34.0, false, ""},
        {"3.5 below", 7.5, false, HokanBelowMessage(4.0)},
        {"4.0 at the lower limit", 8.0, false, ""},
    };
    for (const auto& c : cases) {
        CAncArray a = specListPlan(1, 3, {kAncInput, kAncHokan, kAncInput});
        specListSetFree(a, 2, c.soil);
        if (c.noThickness) {
            a.GetAnc(2).m_dHanAtusa = kUnsetDouble;
            // The helper worked the anchor out while it still had a thickness, so it is done again
            // here for the lengths to match the unset value.
            a.CalcAnchor(2);
        }
        // The plan starts with the flag up. It is lowered so that a 1 afterwards can come only
        // from a completed run.
        a.m_bHokanOK = 0;
        int narabi = 0;
        const HokanRun r = RunHokan(a, narabi);
        EXPECT_EQ(r.message, c.message) << c.what;
        EXPECT_EQ(r.done, c.message.empty()) << c.what;
        EXPECT_EQ(a.m_bHokanOK, c.message.empty() ? 1 : 0) << c.what;
        EXPECT_TRUE(r.refill) << c.what;
    }
    EXPECT_EQ(HokanNotRoundedMessage(0.5), "「入力」設定した自由長で、0.5(m)丸めになっていない箇所があります。\n"
                                           "削孔土質、反力体等の厚さ、アンカー体長を確認してください。");
    EXPECT_EQ(HokanAboveMessage(30.0), "「入力」設定した自由長で、上限値30.0(m)を超えた箇所があります。\n"
                                       "削孔土質、反力体等の厚さ、アンカー体長を確認してください。");
    EXPECT_EQ(HokanBelowMessage(4.0), "「入力」設定した自由長で、下限値4.0(m)下回った箇所があります。\n"
                                      "削孔土質、反力体等の厚さ、アンカー体長を確認してください。");
}

TEST(SpecListRows, FreeLengthJustBelowItsTenthCountsAsTheTenth)
{
    // Anchor length 8.2 (thickness 0.5, soil 7.7) less the body length 3.2
    // is 4.999999999999999 in doubles: on the 0.5 step, above the 4.0 limit.
    CAncArray a = specListPlan(1, 2);
    a.m_dAncTaityou = 3.2;
    for (int i = 0; i < 2; ++i) {
        specListSetFree(a, i, 7.7);
    }
    ASSERT_LT(a.GetAnc(0).m_dJiyuutyou, 5.0);
    // With both limits at 5.0 only exactly 5.0 can pass. The raw 4.999999999999999 would fall
    // below the lower one, so the run must compare the rounded value.
    a.m_dJiyuuMax = 5.0;
    a.m_dJiyuuMin = 5.0;
    int narabi = 0;
    const HokanRun r = RunHokan(a, narabi);
    EXPECT_EQ(r.message, "");
    EXPECT_TRUE(r.done);
}

TEST(SpecListRows, HokanRunInterpolatesAndCompletesTheTable)
{
    CAncArray a = specListPlan(1, 3, {kAncInput, kAncHokan, kAncInput});
    a.m_bHokanOK = 0;
    int narabi = 1;
    // The run starts from column order and ends in row order, so narabi goes from 1 to 0 on
    // success as well.
    const HokanRun r = RunHokan(a, narabi);
    EXPECT_TRUE(r.done);
    EXPECT_EQ(a.m_bHokanOK, 1);
    EXPECT_EQ(narabi, 0);
    // Between two equal anchors the interpolated one is the same.
    EXPECT_DOUBLE_EQ(a.GetAnc(1).m_dAncLen, 12.0);
    EXPECT_DOUBLE_EQ(a.GetAnc(1).m_dHanAtusa, 0.5);
}

TEST(SpecListRows, HeadingsOfTheTwoRows)
{
    // The headings are indexed from 0, so index 3 is list column 4. Column 13 carries the group
    // title of the soils in its first row, with the single soils in the second row up to index 16.
    EXPECT_STREQ(Headings()[3].first, "入力・補間\n設定");
    EXPECT_STREQ(Headings()[12].first, "削孔土質 (m)");
    EXPECT_STREQ(Headings()[12].second, "砂質土・\n粘性土");
    EXPECT_STREQ(Headings()[16].second, "硬岩");
    EXPECT_STREQ(Headings()[17].first, "備　考");
}

TEST(SpecListRows, HoleNumberTableShowsTheOrderStartsAndOptions)
{
    CLabelSequence labels;
    labels.nMode = CLabelSequence::kLetters;
    labels.nStartNumber = 3;
    labels.strStartLetter = "B";
    labels.bKatakana = 1;
    // The first index is the label order: numbers, letters, iroha. The second is the cell: chosen
    // mark, start value, option. Numbers have no option and show "-". The option of letters is
    // shown as off while they are upper case.
    KouTable t = MakeKouTable(labels);
    EXPECT_EQ(t[0][0].text, "");
    EXPECT_EQ(t[1][0].text, "●");
    EXPECT_EQ(t[0][1].text, "3");
    EXPECT_EQ(t[1][1].text, "B");
    EXPECT_EQ(t[2][1].text, "い");
    EXPECT_EQ(t[0][2].text, "-");
    EXPECT_EQ(t[1][2].text, "大文字");
    EXPECT_EQ(t[1][2].fore, kKouOptionOff);
    EXPECT_EQ(t[2][2].text, "カタカナ");
    EXPECT_EQ(t[2][2].fore, kKouOptionOn);

    // Clicks give the column and then the row, both from 1, the reverse of the indexes into the
    // table. Column 1 chooses the order and column 3 switches the option of its row, so (3, 3)
    // turns katakana from 1 to 0. The start column is typed into and does not react, nor does row
    // 0.
    EXPECT_TRUE(KouTableClicked(labels, 1, 3));
    EXPECT_EQ(labels.nMode, 3);
    EXPECT_TRUE(KouTableClicked(labels, 3, 2));
    EXPECT_EQ(labels.bLowerCase, 1);
    EXPECT_TRUE(KouTableClicked(labels, 3, 3));
    EXPECT_EQ(labels.bKatakana, 0);
    EXPECT_FALSE(KouTableClicked(labels, 2, 1));
    EXPECT_FALSE(KouTableClicked(labels, 1, 0));
    EXPECT_EQ(labels.nMode, 3);

    // Spaces around the text are dropped and a number is read up to the first other character, so
    // " 12a " gives 12. Text with no leading digit, such as "x", gives 0.
    KouTableTyped(labels, 1, " 12a ");
    KouTableTyped(labels, 2, " ac ");
    KouTableTyped(labels, 3, "ゑ ");
    EXPECT_EQ(labels.nStartNumber, 12);
    EXPECT_EQ(labels.strStartLetter, "ac");
    EXPECT_EQ(labels.strStartIroha, "ゑ");
    KouTableTyped(labels, 1, "x");
    EXPECT_EQ(labels.nStartNumber, 0);

    CAncSettei s;
    // The labels go into the settings and come back equal, so every field changed above survives
    // the round trip.
    StoreLabels(labels, s);
    EXPECT_EQ(s.m_nKouKind, 3);
    EXPECT_EQ(s.m_strKouAlpha, "ac");
    EXPECT_EQ(s.m_bKouLower, 1);
    EXPECT_TRUE(LabelsOf(s) == labels);
}

} // namespace
} // namespace tarvek::cad::slope::speclist
