/*
 * Checks the four basS1 functions that fill the steel list, the tendon grid, the plate and nut
 * lists and the drilling headings. They read the method table and the current choices from
 * AnchorState and return models holding the texts and flags to show. FillTendonSpread also reads
 * tendon records through a TendonDb, here opened on a catalogue built from s1Tendons. Besides the
 * returned models, the tests check what the calls leave behind in TendonEditor, such as the row
 * map, the kept tendon records and the number lists. A scratch folder, a message sink and a small
 * method table are set up again for each test.
 */
#include "anchorcalc/engine/basS1.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "anchorcalc/engine/AnchorState.h"
#include "anchorcalc/tests/CatalogFixture.h"
#include "common/VbError.h"

namespace tarvek::anchor {
namespace {

using basDB_TENDON::TendonDb;
using testing::Row;

// Builds one method row of the table. The type names fill usrSta from index 0, so {"A0", "A1"}
// gives types 0 and 1. The loop does not check the length, so pass no more names than usrSta has
// entries. A deletion flag of "1" marks a steel the lists must leave out.
typMethodTableRow s1Method(std::int16_t code, std::int16_t meCode, std::string name, std::int16_t dispNo,
                           std::vector<std::string> types = {}, std::string dltFlg = "0")
{
    typMethodTableRow r;
    r.intCode = code;
    r.intMeCode = meCode;
    r.strDltFlg = std::move(dltFlg);
    r.strMeName = std::move(name);
    r.intMeDispNo = dispNo;
    for (std::size_t k = 0; k < types.size(); ++k)
        r.usrSta[k].strStaName = types[k];
    return r;
}

// A head row opens a kind and is told apart by method number 0. It keeps the kind's method count
// in intStaNum, which is why that field is set here and not in s1Method.
typMethodTableRow s1Head(std::int16_t code, std::string name, std::int16_t methods)
{
    typMethodTableRow r = s1Method(code, 0, std::move(name), 0);
    r.intStaNum = methods;
    return r;
}

// Kind 1 (row 0): A shown second, B deleted, C third, SSL (1, 7) fourth.
// Kind 5 (row 5): its only steel deleted. Kind 9 (row 7): U1 and U2, whose
// display numbers run the other way round.
MethodTableState s1Table()
{
    MethodTableState m;
    m.MethodTable = {
        s1Head(1, "PC鋼線より線", 4),        s1Method(1, 1, "A", 2, {"A0", "A1"}),
        s1Method(1, 2, "B", 1, {"B0"}, "1"), s1Method(1, 3, "C", 3, {"C0  ", "C1", ""}),
        s1Method(1, 7, "SSL", 4, {"S0"}),    s1Head(5, "削除済の種類", 1),
        s1Method(5, 1, "D", 1, {"D0"}, "1"), s1Head(9, "ユーザー登録", 2),
        s1Method(9, 1, "U1", 2, {"U0"}),     s1Method(9, 2, "U2", 1, {"V0"}),
    };
    // Gives type 0 of steel A a stored drilling type, so that the drilling grid has a tick away
    // from its first choice column. The other types keep the empty default, which is a case of its
    // own.
    m.MethodTable[1].usrSta[0].strSakuF = "2";
    // The head indexes are positions in MethodTable and must move with it: kind 1 starts at row 0,
    // kind 5 at row 5 and kind 9 at row 7. Adding a method to kind 1 would shift the two later
    // heads by one, along with the row numbers the tests pass to show().
    m.MethodTableCount = static_cast<std::int16_t>(m.MethodTable.size());
    m.MethodHeadIndex = {0, 5, 7};
    m.MethodHeadCount = 3;
    return m;
}

// The first three arguments are the key by which a grid finds its tendons, and num is the tendon's
// place within the type.
Row s1Tendon(int code, int me, int st, int num, std::string name = "", std::string flg = "1")
{
    // Without a name the key itself becomes the name, for example "9-1-0-2", so a cell text
    // reveals which record reached the row. An empty name therefore cannot be stored through this
    // helper.
    if (name.empty())
        name = std::to_string(code) + "-" + std::to_string(me) + "-" + std::to_string(st) + "-" + std::to_string(num);
    return {{"TD_CODE", code}, {"TD_MECODE", me}, {"TD_STCODE", st},
            {"TD_NUM", num},   {"TD_FLG", flg},   {"TD_NAME", name}};
}

// Takes the row by value and returns it with one more column, so calls can be nested to set
// several. Columns that are not set show as empty cells in the grids.
Row with(Row row, std::string column, catalogdb::Value value)
{
    row.emplace_back(std::move(column), std::move(value));
    return row;
}

// Steel A type 0: three tendons; its neighbours (type 1, steel B, kind 9's
// U1 with three tendons); steel C: 21 tendons of type 0, 20 of type 1, none
// of type 2.
std::vector<Row> s1Tendons()
{
    std::vector<Row> rows;
    // The name ends in blanks on purpose: the grid cell must show it trimmed while the kept record
    // must not. The value 40.0 also serves two checks, since the editor grid prints it as "40" and
    // the drilling grid as "40.0".
    rows.push_back(
        with(with(with(with(s1Tendon(1, 1, 0, 0, "12.7mm   "), "TD_SYUTYOU", 40.0), "TD_REMAIN", 300), "TD_SAKU1", 90),
             "TD_SAKU3", 115));
    rows.push_back(s1Tendon(1, 1, 0, 1, "15.2mm", "0"));
    rows.push_back(
        with(with(with(s1Tendon(1, 1, 0, 2, "17.8mm"), "TD_SYUTYOU", 12.5), "TD_REMAIN", 150), "TD_SAKU5", 135));
    // Each of these differs from steel A type 0 in one part of the key: the type, then the method
    // number. A read that ignored either part would return more than three tendons.
    rows.push_back(s1Tendon(1, 1, 1, 0));
    rows.push_back(s1Tendon(1, 2, 0, 0));
    rows.push_back(s1Tendon(1, 0, 0, 0));
    for (int num = 0; num < 3; ++num)
        rows.push_back(s1Tendon(9, 1, 0, num));
    // Twenty-one is one more than the editor can hold and the next loop's twenty is exactly the
    // limit, so the two types of steel C sit on either side of it.
    for (int num = 0; num < 21; ++num)
        rows.push_back(s1Tendon(1, 3, 0, num));
    for (int num = 0; num < 20; ++num)
        rows.push_back(s1Tendon(1, 3, 1, num));
    return rows;
}

// Flattens a grid row for comparison as a whole. Element 0 of the result is column 1 of the grid.
std::vector<std::string> columnTexts(const TendonSpreadRow& row)
{
    std::vector<std::string> texts;
    for (const TendonSpreadCell& c : row.Cells)
        texts.push_back(c.Text);
    return texts;
}

class TendonMasterFill : public ::testing::Test {
protected:
    // The database object already exists when the catalogue is written here, as fixture members
    // are constructed before SetUp runs. This works because the file is opened by the fill and not
    // by the constructor.
    void SetUp() override
    {
        testing::createCatalogue(dir.path(), kTendonFileName, TendonSchema(), s1Tendons());
        state.Methods = s1Table();
    }

    // Steel at method-table row `row` of kind `kind`, tendon type `type`.
    void show(std::int16_t kind, std::int16_t row, std::int16_t type)
    {
        // The value is a position in MethodHeadIndex, not a kind code: pass 2 to reach kind 9,
        // whose head is row 7.
        state.EditorIndex = kind;
        state.TendonEditor.CurSteelRow = row;
        state.SelectedTendonType = type;
    }

    // Declaration order matters: db is constructed from dir and sink, so both must stand before
    // it. On destruction db then goes first, before its folder.
    testing::ScratchFolder dir;
    RecordingMessageSink sink;
    TendonDb db{dir.path(), sink};
    AnchorState state;
};

// ---- The steel list -----------------------------------------------------------

TEST_F(TendonMasterFill, SteelListFollowsDisplayOrderAndLeavesOutDeletedSteels)
{
    state.EditorIndex = 0;
    // The index is passed by reference, read as the wanted position and written back as the one in
    // force.
    std::int16_t index = 1;
    const TendonComboModel list = basS1::FillTendonCombo(state, index);
    // The display numbers are A 2, B 1, C 3 and SSL 4. B would lead the list, but it is deleted,
    // so A moves to the top.
    EXPECT_EQ(list.Items, (std::vector<std::string>{"A", "C", "SSL"}));
    // Translates a list position into a row of MethodTable. Position 1 is steel C at row 3,
    // because the deleted row 2 is skipped; using the position as a row offset would land on the
    // wrong steel.
    EXPECT_EQ(state.TendonEditor.SteelRowMap, (std::vector<std::int16_t>{1, 3, 4}));
    EXPECT_TRUE(list.HasSteels);
    EXPECT_EQ(list.SelectedIndex, 1);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(list.DropRows, 4);
}

TEST_F(TendonMasterFill, UserKindListsItsSteelsByMethodNumber)
{
    state.EditorIndex = 2;
    std::int16_t index = 0;
    // U1 has display number 2 and U2 has 1, so sorting by display number would give U2 first. The
    // user kind is listed by method number instead.
    EXPECT_EQ(basS1::FillTendonCombo(state, index).Items, (std::vector<std::string>{"U1", "U2"}));
    EXPECT_EQ(state.TendonEditor.SteelRowMap, (std::vector<std::int16_t>{8, 9}));
}

// A user steel registered over a stray stored number takes the next free
// one, so the kind's numbers can have gaps and its method count follow the
// highest: the list still shows every steel of the kind, by number.
TEST_F(TendonMasterFill, UserKindWithGapsInItsNumbersListsEverySteel)
{
    // The number no longer gives the row: 7 + 5 would be row 12, beyond the ten rows of the table,
    // while U2 still stands at row 9. The list has to compare the stored numbers of the rows it
    // finds.
    state.Methods.MethodTable[9].intMeCode = 5; // U2 registered as number 5
    state.Methods.MethodTable[7].intStaNum = 5;
    state.EditorIndex = 2;
    std::int16_t index = 1;
    EXPECT_EQ(basS1::FillTendonCombo(state, index).Items, (std::vector<std::string>{"U1", "U2"}));
    EXPECT_EQ(state.TendonEditor.SteelRowMap, (std::vector<std::int16_t>{8, 9}));
    EXPECT_EQ(index, 1);
}

TEST_F(TendonMasterFill, CadLinkOffersNeitherDeletedSteelsNorTheHiddenStrandMethods)
{
    // Method numbers 7, 15, 16, 17 and 19 of kind 1 are hidden; 8 is not.
    MethodTableState& m = state.Methods;
    m.MethodTable = {s1Head(1, "PC鋼線より線", 9), s1Method(1, 1, "A", 2),      s1Method(1, 2, "B", 1, {}, "1"),
                     s1Method(1, 3, "C", 3),       s1Method(1, 7, "SSL", 4),    s1Method(1, 8, "M8", 9),
                     s1Method(1, 15, "H15", 5),    s1Method(1, 16, "H16", 6),   s1Method(1, 17, "H17", 7),
                     s1Method(1, 19, "H19", 8),    s1Head(9, "ユーザー登録", 0)};
    // The count and the head indexes must be renewed together with the table. Those from SetUp
    // would still point at rows 5 and 7, which are now ordinary methods of kind 1.
    m.MethodTableCount = static_cast<std::int16_t>(m.MethodTable.size());
    m.MethodHeadIndex = {0, 10};
    m.MethodHeadCount = 2;

    state.CadLinkMode = true;
    state.EditorIndex = 0;
    std::int16_t index = 0;
    // M8 has method number 8, right beside the hidden 7, so hiding must go by exact numbers and
    // not by a range. Its display number 9 puts it last.
    EXPECT_EQ(basS1::FillTendonCombo(state, index).Items, (std::vector<std::string>{"A", "C", "M8"}));

    // The same table without the link mode brings the hidden methods back in display order, while
    // B stays out because it is deleted and not merely hidden.
    state.CadLinkMode = false;
    EXPECT_EQ(basS1::FillTendonCombo(state, index).Items,
              (std::vector<std::string>{"A", "C", "SSL", "H15", "H16", "H17", "H19", "M8"}));
}

TEST_F(TendonMasterFill, KindWithOnlyDeletedSteelsOffersNothingAndEmptiesTheRows)
{
    // Leaves traces of an earlier steel in the editor state, so that the checks below can tell
    // rows that were cleared from rows that were never filled.
    state.TendonEditor.TendonRows[0].strName = "left over";
    state.TendonEditor.TendonRowCount = 1;
    state.TendonEditor.TendonRowHeld[0] = true;
    state.EditorIndex = 1;
    std::int16_t index = 3;
    const TendonComboModel list = basS1::FillTendonCombo(state, index);
    // The placeholder is a real list entry, so the list is not empty even though there is no
    // steel. HasSteels and the empty row map carry that fact; the entry count does not.
    EXPECT_EQ(list.Items, (std::vector<std::string>{"(未登録)"}));
    EXPECT_FALSE(list.HasSteels);
    EXPECT_EQ(index, 0);
    EXPECT_TRUE(state.TendonEditor.SteelRowMap.empty());
    EXPECT_EQ(state.TendonEditor.TendonRowCount, 0);
    EXPECT_EQ(state.TendonEditor.TendonRows[0], typTENDONINF{});
    EXPECT_FALSE(state.TendonEditor.TendonRowHeld[0]);
}

TEST_F(TendonMasterFill, SteelIndexIsKeptWithinTheList)
{
    struct Case {
        std::int16_t in, out;
    };
    // The list has three steels, so positions 0 to 2 are valid. Anything below becomes 0 and
    // anything above becomes the last position: -1 gives 0, and both 3 and 7 give 2.
    for (const Case c : {Case{-1, 0}, Case{0, 0}, Case{2, 2}, Case{3, 2}, Case{7, 2}}) {
        state.EditorIndex = 0;
        std::int16_t index = c.in;
        EXPECT_EQ(basS1::FillTendonCombo(state, index).SelectedIndex, c.out) << "index " << c.in;
        EXPECT_EQ(index, c.out) << "index " << c.in;
    }
}

TEST_F(TendonMasterFill, SteelListOfAKindOutsideTheTableIsAnError)
{
    // Three heads make 0 to 2 the valid kinds. Unlike a steel index out of range, which is moved
    // into the list, a kind out of range throws.
    state.EditorIndex = 3;
    std::int16_t index = 0;
    EXPECT_THROW(basS1::FillTendonCombo(state, index), VbError);
}

// ---- The tendon grid ----------------------------------------------------------

TEST_F(TendonMasterFill, EditorGridShowsTheTendonsOfTheSteelType)
{
    show(0, 1, 0);
    // The second argument chooses the grid: 1 is the tendon editor with 11 columns, 2 the drilling
    // grid with 8. The third is the number of rows the grid has before the fill.
    const TendonSpreadModel grid = basS1::FillTendonSpread(state, 1, 20, db);
    EXPECT_EQ(grid.Result, 3);
    EXPECT_FALSE(grid.Refusal.has_value());
    ASSERT_EQ(grid.RowCount, 3); // a built-in kind's grid has exactly its tendons
    EXPECT_EQ(grid.ColumnCount, 11);
    ASSERT_EQ(grid.Rows.size(), 3u);
    using T = std::vector<std::string>;
    // Columns 1, 2, 3 and 6 show the flag, the name, TD_SYUTYOU and TD_REMAIN. The TD_SAKU1 and
    // TD_SAKU3 values stored for this tendon do not appear here; they belong to the drilling grid.
    EXPECT_EQ(columnTexts(grid.Rows[0]), (T{"1", "12.7mm", "40", "", "", "300", "", "", "", "", ""}));
    EXPECT_EQ(columnTexts(grid.Rows[1]), (T{"0", "15.2mm", "", "", "", "", "", "", "", "", ""}));
    EXPECT_EQ(columnTexts(grid.Rows[2]), (T{"1", "17.8mm", "12.5", "", "", "150", "", "", "", "", ""}));
    for (const TendonSpreadRow& row : grid.Rows) {
        EXPECT_TRUE(row.Cells[0].IsCheckBox);
        EXPECT_FALSE(row.Cells[1].IsCheckBox);
        EXPECT_FALSE(row.Heading.has_value());
        EXPECT_EQ(row.Lock, TendonRowLock::AsDesigned);
    }

    const TendonEditorState& e = state.TendonEditor;
    EXPECT_EQ(e.TendonRowCount, 3);
    EXPECT_EQ(e.TendonRows[0].strName, "12.7mm   "); // the record keeps the stored text
    EXPECT_EQ(e.TendonRows[2].intNum, 2);
    // The record after the last tendon must be blank, so nothing beyond TendonRowCount can pass
    // for a tendon.
    EXPECT_EQ(e.TendonRows[3], typTENDONINF{});
    // The braces name three elements and the remaining ones are false, so this also checks that no
    // later row is marked as held.
    EXPECT_EQ(e.TendonRowHeld, (std::array<bool, kTendonRowCapacity>{true, true, true}));
    EXPECT_TRUE(e.TendonRowsComplete);
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(TendonMasterFill, TypeWithoutTendonsKeepsTheGridWithEmptyRowsThatHeldNoTendon)
{
    show(0, 1, 0);
    basS1::FillTendonSpread(state, 1, 20, db); // A's three tendons first
    show(0, 3, 2);
    const TendonSpreadModel grid = basS1::FillTendonSpread(state, 1, 20, db);
    EXPECT_EQ(grid.Result, 0);
    // A type with no tendons keeps the 20 rows it was given, although a built-in kind otherwise
    // shrinks to its tendon count. Result is 0 here and not -1, because reading nothing is not a
    // failure.
    ASSERT_EQ(grid.RowCount, 20);
    ASSERT_EQ(grid.Rows.size(), 20u);
    for (const TendonSpreadRow& row : grid.Rows)
        for (const TendonSpreadCell& c : row.Cells)
            EXPECT_EQ(c, TendonSpreadCell{});
    // No row stands for a stored tendon, so a designation check has nothing
    // to ask for; the rows of the earlier steel are gone.
    EXPECT_EQ(state.TendonEditor.TendonRowHeld, (std::array<bool, kTendonRowCapacity>{}));
    EXPECT_EQ(state.TendonEditor.TendonRowCount, 0);
    EXPECT_EQ(state.TendonEditor.TendonRows[0], typTENDONINF{});
    // Complete means that the stored type was read in full. An empty type satisfies that, while a
    // refused one does not, although both end with a row count of 0.
    EXPECT_TRUE(state.TendonEditor.TendonRowsComplete);
}

TEST_F(TendonMasterFill, DrillingGridOfABuiltInKindHasTheChoiceRowAndExactlyItsTendons)
{
    show(0, 1, 0); // type 0 of A uses drilling type "2": column 6
    // One choice row and room for 20 tendons make 21. Result counts the tendons alone, so it is 3
    // while RowCount is 4.
    const TendonSpreadModel grid = basS1::FillTendonSpread(state, 2, 21, db);
    EXPECT_EQ(grid.Result, 3);
    ASSERT_EQ(grid.RowCount, 4);
    EXPECT_EQ(grid.ColumnCount, 8);
    ASSERT_EQ(grid.Rows.size(), 4u);
    using T = std::vector<std::string>;
    // Row 1 offers the five drilling types in columns 4 to 8, with type n in column 4 + n. The
    // stored "2" therefore ticks column 6.
    EXPECT_EQ(columnTexts(grid.Rows[0]), (T{"", "使用する削", "孔径を選択→", "0", "0", "1", "0", "0"}));
    // TD_SAKU1 to TD_SAKU5 map to columns 4 to 8. Here 90 from TD_SAKU1 lands in column 4 and 115
    // from TD_SAKU3 in column 6; the third tendon's TD_SAKU5 reaches column 8.
    EXPECT_EQ(columnTexts(grid.Rows[1]), (T{"1", "12.7mm", "40.0", "90", "", "115", "", ""}));
    EXPECT_EQ(columnTexts(grid.Rows[2]), (T{"0", "15.2mm", "", "", "", "", "", ""}));
    EXPECT_EQ(columnTexts(grid.Rows[3]), (T{"1", "17.8mm", "12.5", "", "", "", "", "135"}));
    for (int c = 4; c <= 8; ++c)
        EXPECT_TRUE(grid.Rows[0].Cells[c - 1].IsCheckBox) << "column " << c;
    EXPECT_EQ(grid.Rows[0].Lock, TendonRowLock::AsDesigned);
    // Grid rows count from 1 and row 1 is the choice row, so row r shows tendon r - 1 as its
    // heading and sits at index r - 1 of Rows.
    for (int r = 2; r <= 4; ++r) {
        EXPECT_EQ(grid.Rows[r - 1].Heading, std::to_string(r - 1)) << "row " << r;
        EXPECT_EQ(grid.Rows[r - 1].Lock, TendonRowLock::Unlocked) << "row " << r;
    }
    for (const TendonSpreadRow& row : grid.Rows)
        for (int c = 1; c <= 8; ++c)
            EXPECT_EQ(row.Cells[c - 1].HeadingColour, c <= 3) << "column " << c;
}

TEST_F(TendonMasterFill, DrillingGridOfTheUserKindKeepsItsRowsAndLocksThoseBelowTheTendons)
{
    show(2, 8, 0); // U1
    const TendonSpreadModel grid = basS1::FillTendonSpread(state, 2, 21, db);
    EXPECT_EQ(grid.Result, 3);
    ASSERT_EQ(grid.RowCount, 21);
    ASSERT_EQ(grid.Rows.size(), 21u);
    EXPECT_EQ(grid.Rows[0].Cells[3].Text, "1"); // no drilling type stored reads as type 0
    for (int r = 2; r <= 4; ++r) {
        EXPECT_EQ(grid.Rows[r - 1].Lock, TendonRowLock::Unlocked) << "row " << r;
        EXPECT_EQ(grid.Rows[r - 1].Heading, std::to_string(r - 1)) << "row " << r;
        EXPECT_EQ(grid.Rows[r - 1].Cells[1].Text, "9-1-0-" + std::to_string(r - 2)) << "row " << r;
    }
    // Three tendons occupy rows 2 to 4, and the rest of the 21 rows stay but are locked. Their
    // heading is a single blank, which is not the same as having no heading value.
    for (int r = 5; r <= 21; ++r) {
        EXPECT_EQ(grid.Rows[r - 1].Lock, TendonRowLock::Locked) << "row " << r;
        EXPECT_EQ(grid.Rows[r - 1].Heading, " ") << "row " << r;
    }
}

TEST_F(TendonMasterFill, EditorGridOfTheUserKindKeepsItsFreeRows)
{
    show(2, 8, 0);
    const TendonSpreadModel grid = basS1::FillTendonSpread(state, 1, 20, db);
    EXPECT_EQ(grid.Result, 3);
    EXPECT_EQ(grid.RowCount, 20);
    // Index 3 is the first row after the three tendons. It has no check box, just an empty cell,
    // even though the user kind keeps the row.
    EXPECT_EQ(grid.Rows[3].Cells[1].Text, "");
    EXPECT_FALSE(grid.Rows[3].Cells[0].IsCheckBox);
}

TEST_F(TendonMasterFill, TypeWithMoreTendonsThanTheGridHoldsIsRefusedByName)
{
    show(0, 3, 0); // C type 0: 21 tendons
    const TendonSpreadModel grid = basS1::FillTendonSpread(state, 1, 20, db);
    // The refusal shares its result of -1 with a catalogue that cannot be opened. A caller tells
    // the two apart by whether Refusal is set.
    EXPECT_EQ(grid.Result, -1);
    ASSERT_TRUE(grid.Refusal.has_value());
    const std::string& text = grid.Refusal->text;
    // The text must name the steel, the type and the count found, since the user sees no rows from
    // which to work out which type was too large.
    EXPECT_NE(text.find("「C」"), std::string::npos) << text;
    EXPECT_NE(text.find("「C0」"), std::string::npos) << text; // the type name without its blanks
    EXPECT_NE(text.find("21"), std::string::npos) << text;
    EXPECT_EQ(grid.Refusal->icon, MessageIcon::Exclamation);
    // Nothing cut, nothing a save could mistake for the whole type.
    EXPECT_EQ(state.TendonEditor.TendonRowCount, 0);
    EXPECT_EQ(state.TendonEditor.TendonRowHeld, (std::array<bool, kTendonRowCapacity>{}));
    // This flag separates a refused type from an empty one. Treating the cleared rows as the full
    // content would make a later save look like the removal of all 21 tendons.
    EXPECT_FALSE(state.TendonEditor.TendonRowsComplete);
    EXPECT_EQ(grid.RowCount, 20);
    for (const TendonSpreadRow& row : grid.Rows)
        EXPECT_EQ(row.Cells[1].Text, "");
    EXPECT_TRUE(sink.messages.empty()); // the dialog shows the refusal

    show(0, 3, 1); // C type 1: exactly 20 tendons fit
    // Starts from a grid of 3 rows to show that a built-in kind's grid also grows to its tendon
    // count, here from 3 to 20.
    const TendonSpreadModel full = basS1::FillTendonSpread(state, 1, 3, db);
    EXPECT_EQ(full.Result, 20);
    EXPECT_EQ(full.RowCount, 20);
    EXPECT_EQ(full.Rows[19].Cells[1].Text, "1-3-1-19");
    EXPECT_TRUE(state.TendonEditor.TendonRowsComplete);
    EXPECT_TRUE(state.TendonEditor.TendonRowHeld[19]);
}

TEST_F(TendonMasterFill, MissingTendonCatalogueLeavesTheRowsAsTheyWere)
{
    show(0, 1, 0);
    basS1::FillTendonSpread(state, 1, 20, db);
    // A copy, not a reference, so that the comparison after the failed fill is made against the
    // earlier rows.
    const TendonEditorState before = state.TendonEditor;

    testing::ScratchFolder empty;
    RecordingMessageSink otherSink;
    TendonDb missing{empty.path(), otherSink};
    const TendonSpreadModel grid = basS1::FillTendonSpread(state, 2, 21, missing);
    EXPECT_EQ(grid.Result, -1);
    // No refusal is returned because the catalogue has already reported the problem to its own
    // sink; a second message from the dialog would repeat it.
    EXPECT_FALSE(grid.Refusal.has_value());
    EXPECT_EQ(otherSink.messages.size(), 1u); // the catalogue's own box
    EXPECT_EQ(grid.RowCount, 21);
    EXPECT_EQ(grid.Rows[0].Cells[5].Text, "1"); // the choice row is filled before the catalogue opens
    EXPECT_EQ(state.TendonEditor.TendonRows, before.TendonRows);
    // The three tendons of the earlier fill are still counted, so a missing file must be noticed
    // before the kept rows are cleared.
    EXPECT_EQ(state.TendonEditor.TendonRowCount, 3);
}

TEST_F(TendonMasterFill, ChoiceRowTicksTheStoredDrillingType)
{
    struct Case {
        const char* sakuF;
        int tickedColumn; // 0: none
    };
    // Types 0 to 4 tick column 4 + type. Empty text reads as type 0 and ticks column 4, while "5"
    // has no column and must leave the five boxes unticked instead of falling back to the first.
    for (const Case c : {Case{"0", 4}, Case{"2", 6}, Case{"4", 8}, Case{"", 4}, Case{"5", 0}}) {
        show(0, 1, 0);
        state.Methods.MethodTable[1].usrSta[0].strSakuF = c.sakuF;
        const TendonSpreadModel grid = basS1::FillTendonSpread(state, 2, 21, db);
        for (int col = 4; col <= 8; ++col)
            EXPECT_EQ(grid.Rows[0].Cells[col - 1].Text, col == c.tickedColumn ? "1" : "0")
                << "MT_SAKUF \"" << c.sakuF << "\", column " << col;
    }
}

TEST_F(TendonMasterFill, UnreadableTendonRowClosesTheCatalogueAndMarksTheRowsIncomplete)
{
    testing::ScratchFolder bad;
    // The first tendon is readable and the second has text in a numeric column, so the fill fails
    // partway through a type and not at opening.
    testing::createCatalogue(bad.path(), kTendonFileName, TendonSchema(),
                             {s1Tendon(1, 1, 0, 0), with(s1Tendon(1, 1, 0, 1), "TD_SYUTYOU", "not a number")});
    TendonDb badDb{bad.path(), sink};
    show(0, 1, 0);
    EXPECT_THROW(basS1::FillTendonSpread(state, 1, 20, badDb), VbError);
    // The exception leaves the fill before its end, so the rows must already count as incomplete
    // by then. Otherwise a half-read type could be taken for the whole one.
    EXPECT_FALSE(state.TendonEditor.TendonRowsComplete);
    // CloseTendonDB returns false when there was no open catalogue to close, which shows that the
    // failed fill closed its own.
    EXPECT_FALSE(badDb.CloseTendonDB()); // nothing left open
}

TEST_F(TendonMasterFill, GridModeOtherThanOneOrTwoIsAnError)
{
    show(0, 1, 0);
    EXPECT_THROW(basS1::FillTendonSpread(state, 3, 20, db), VbError);
    EXPECT_THROW(basS1::FillTendonSpread(state, 0, 20, db), VbError);
}

// ---- Plate and nut lists ------------------------------------------------------

TEST_F(TendonMasterFill, NameListsSkipEmptyNamesAndSelectTheChosenOne)
{
    typNAMEINF& names = state.TendonEditor.CurNameRow;
    // The array position is the plate number. A name made of blanks counts as empty, so numbers 1,
    // 3 and 4 remain and take list positions 0, 1 and 2.
    names.strPlate = {"", "P1  ", " ", "P3", "P4", "", "", "", "", ""};
    names.strNat = {"N0", "", "", "", "", "", "", "", "", "N9"};
    state.TendonEditor.CurPlateNo = 3;
    state.TendonEditor.CurNutNo = 4; // an empty name: the first entry

    // The second argument selects the lists: 0 the plates, 1 the nuts, 2 both. A list that was not
    // asked for comes back without a value.
    const PlateNutListsModel both = basS1::FillPlateNutCombos(state, 2);
    ASSERT_TRUE(both.Plate && both.Nut);
    EXPECT_EQ(both.Plate->Items, (std::vector<std::string>{"P1", "P3", "P4"}));
    // The chosen plate number 3 is at position 1 of the shortened list; SelectedIndex is a list
    // position, not a plate number.
    EXPECT_EQ(both.Plate->SelectedIndex, 1);
    EXPECT_EQ(state.TendonEditor.PlateNoList, (std::array<std::int16_t, 10>{1, 3, 4}));
    EXPECT_EQ(both.Nut->Items, (std::vector<std::string>{"N0", "N9"}));
    EXPECT_EQ(both.Nut->SelectedIndex, 0);
    // Entries beyond the list are 0, but 0 is also the number of nut "N0". The list length, not
    // the value, therefore tells which entries count.
    EXPECT_EQ(state.TendonEditor.NutNoList, (std::array<std::int16_t, 10>{0, 9}));

    names.strNat.fill("   ");
    // Sevens are written in first so that the zeros expected below prove the array is cleared when
    // no nut has a name.
    state.TendonEditor.NutNoList.fill(7);
    const PlateNutListsModel nutOnly = basS1::FillPlateNutCombos(state, 1);
    EXPECT_FALSE(nutOnly.Plate.has_value());
    ASSERT_TRUE(nutOnly.Nut.has_value());
    EXPECT_EQ(nutOnly.Nut->Items, (std::vector<std::string>{"(未登録)"}));
    EXPECT_EQ(nutOnly.Nut->SelectedIndex, 0);
    EXPECT_EQ(state.TendonEditor.NutNoList, (std::array<std::int16_t, 10>{}));

    const PlateNutListsModel plateOnly = basS1::FillPlateNutCombos(state, 0);
    EXPECT_TRUE(plateOnly.Plate.has_value());
    EXPECT_FALSE(plateOnly.Nut.has_value());
}

// ---- Drilling-type headings ---------------------------------------------------

TEST_F(TendonMasterFill, DrillingHeadingsJoinTheNamedLines)
{
    typMethodTableRow& steel = state.Methods.MethodTable[1];
    // The first line opens the heading even when it is empty, and each later line with a name is
    // added after a line break. So {"", "二重管"} keeps its leading break, while {"上", "", "", "下"}
    // becomes two lines without gaps. A type with no name at all gets the placeholder.
    steel.strTypName[0] = {"ロータリー", "パーカッション  ", "", ""};
    steel.strTypName[1] = {"", "二重管", "", ""};
    steel.strTypName[2] = {"  ", "", "", ""};
    steel.strTypName[3] = {"上", "", "", "下"};
    steel.strTypName[4] = {"", "", "", ""};
    state.TendonEditor.CurSteelRow = 1;
    EXPECT_EQ(basS1::SetSakuHeaders(state).Headings,
              (std::array<std::string, 5>{"ロータリー\nパーカッション", "\n二重管", "(未登録)", "上\n下", "(未登録)"}));
}

} // namespace
} // namespace tarvek::anchor
