// The totals dialog's rules: the opening question and totals, the grid
// model, reading the grid back (kinds by unit), the recalculation, the
// edited rows. Lengths at 1:200 (1 paper mm = 0.2 m).

#include "cad/slopecommands/engine/rocknet/Com132.h"

#include "cad/slopecommands/tests/rocknet/NetTotalsTestNet.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvek::cad::slope {
namespace {

// Runs the totals session against real library objects with no dialog window, and checks the grid
// model, the library's table and the messages the sink collected. The library holds the rows, the
// settings and the remembered selection, so a second session on it shows what the first one left.
// Cell edits land in the session's grid; their texts reach the table when the grid is read back,
// by ReadGrid itself, by a recalculation or by a button other than Close. The tests therefore call
// Open first, then edit, then compare the grid with the table.
struct NetTotalsSessionFixture : ::testing::Test {
    // Sessions made here share the fixture's library and sink, so two calls in one test act like
    // opening the dialog twice.
    NetQuantityTotalsSession Session(const CMyObList& selection)
    {
        return NetQuantityTotalsSession(library, selection, sink);
    }
    NetQuantityLibrary library;
    RecordingMessageSink sink;
    CMyObList none;
};

TEST_F(NetTotalsSessionFixture, FirstSelectionIsTotalledAtOnceAndAnEmptyOneShowsTheSameRows)
{
    CMyObList ropes;
    rocknet_test::AddNetTotalsLine(ropes, "ROPE#φ12#MAIN", 0, 0, 0, 10);
    rocknet_test::AddNetTotalsLine(ropes, "ROPE#φ12#SUB", 0, 0, 0, 4);
    // Same name as the first rope, so the two share a row, 10 + 10 = 20.0 m, while the SUB rope
    // gets its own with 4.0 m.
    rocknet_test::AddNetTotalsLine(ropes, "ROPE#φ12#MAIN", 4, 0, 4, 10);
    {
        // The session ends with this block, so what is checked after it is what the library itself
        // keeps.
        NetQuantityTotalsSession s = Session(ropes);
        s.Open();
        EXPECT_TRUE(sink.messages.empty()) << "no question while the list is empty";
        const NetTotalsGridModel& g = s.Grid();
        EXPECT_EQ(g.cells[0], (std::array<std::string, 5>{"主ロープ", "φ12", "20.0", "m", ""}));
        EXPECT_EQ(g.cells[1], (std::array<std::string, 5>{"補助ロープ", "φ12", "4.0", "m", ""}));
        EXPECT_EQ(g.cells[2], (std::array<std::string, 5>{}));
        EXPECT_EQ(g.decimals[0], 1);
        // Row 2 holds no part, yet it has its one decimal set like a filled row.
        EXPECT_EQ(g.decimals[2], 1);
    }
    ASSERT_NE(library.lastList, nullptr);
    // The remembered selection counts the entities, three ropes, not the two rows they were summed
    // into.
    EXPECT_EQ(library.lastList->GetCount(), 3);
    NetQuantityTotalsSession again = Session(none);
    again.Open();
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(again.Grid().cells[0][2], "20.0");
    EXPECT_EQ(again.Grid().cells[1][0], "補助ロープ");
}

TEST_F(NetTotalsSessionFixture, ASelectionOverRowsAsksAndNoKeepsTheRowsAndTheRememberedSelection)
{
    CMyObList first;
    rocknet_test::AddNetTotalsLine(first, "ROPE#φ12#MAIN", 0, 0, 0, 10);
    // The session is gone after this statement; its row and its remembered selection stay in the
    // library, which is why the next one has something to ask about.
    Session(first).Open();
    // Kept only to compare addresses: after No the library must still own this very list.
    const CMyObList* kept = library.lastList.get();

    CMyObList second;
    rocknet_test::AddNetTotalsLine(second, "ROPE#φ14#HUNG", 0, 0, 0, 2);
    // No has to come first, because Yes replaces the φ12 row that the No branch expects to find.
    for (const MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
        sink.messages.clear();
        sink.answerWith = answer;
        NetQuantityTotalsSession s = Session(second);
        s.Open();
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, "選択された図形を集計して、表を更新しますか？");
        EXPECT_EQ(sink.messages[0].caption, "");
        EXPECT_EQ(sink.messages[0].buttons, MessageButtons::YesNo);
        if (answer == MessageAnswer::No) {
            EXPECT_EQ(library.lastList.get(), kept);
            EXPECT_EQ(library.table.m_data[0].name, "ROPE#φ12#MAIN");
            EXPECT_EQ(s.Grid().cells[0][0], "主ロープ");
        } else {
            EXPECT_EQ(library.table.m_data[0].name, "ROPE#φ14#HUNG");
            // The new total takes the place of the old rows; if it were appended, the count would
            // be 2.
            EXPECT_EQ(library.table.GetRowCount(), 1);
            EXPECT_EQ(s.Grid().cells[0], (std::array<std::string, 5>{"吊りロープ", "φ14", "2.0", "m", ""}));
        }
    }
}

TEST_F(NetTotalsSessionFixture, RecalculationWithANewOverlapRenewsTheNetRowKeepsUnitsAndClearsMarks)
{
    CMyObList net;
    rocknet_test::AddNetTotalsTwoPanels(net);
    NetQuantityTotalsSession s = Session(net);
    s.Open();
    // Ropes 3 x 10 + 2 x 8 = 46 m; the net 2 x (40 + 3) + 2 x 0.86.
    EXPECT_EQ(s.Grid().cells[0], (std::array<std::string, 5>{"主ロープ", "φ12", "46.0", "m", ""}));
    // Each 4 m panel gains 10 m x 0.3 m = 3 for the overlap, and its fold is (4 + 0.3) x 0.2 =
    // 0.86; the sum 87.72 is shown as 87.7.
    EXPECT_EQ(s.Grid().cells[1],
              (std::array<std::string, 5>{"金網", "φ2.6×50", "87.7", "㎡", "重ねしろ 0.3m  上端折返し 0.2m"}));
    // CellChanged counts rows and columns from 1, with row 0 as the header, whereas cells and
    // m_data count from 0. The edited mark appears in the grid and in the table at once, before
    // any reading back.
    s.CellChanged(1, 4, "m2");
    EXPECT_TRUE(s.Grid().edited[0]);
    EXPECT_EQ(library.table.m_data[0].edited, 1);

    // Changing a copy of the current settings keeps the 0.2 m fold, which the 91.8 below depends
    // on.
    NetQuantitySettings settings = s.Settings();
    settings.overlap = 0.5;
    s.SetSettings(settings);
    s.Recalculate();
    // 2 x (40 + 10 x 0.5) + 2 x (4 + 0.5) x 0.2 = 91.8.
    EXPECT_NEAR(library.table.m_data[1].quantity, 91.8, 1e-9);
    EXPECT_EQ(s.Grid().cells[1][2], "91.8");
    EXPECT_EQ(s.Grid().cells[1][4], "重ねしろ 0.5m  上端折返し 0.2m");
    EXPECT_EQ(s.Grid().cells[0][3], "m2") << "the unit column stays";
    // A total that was really made clears the mark, although the edited unit text survives it.
    EXPECT_FALSE(s.Grid().edited[0]);
    EXPECT_EQ(library.table.m_settings.overlap, 0.5);
}

TEST_F(NetTotalsSessionFixture, ReadingTheGridTakesTheKindFromTheUnit)
{
    // The first four members are the texts typed into columns 1 to 4, the rest what the table row
    // must hold after reading back.
    struct Case {
        const char* label;
        const char* spec;
        const char* quantity;
        const char* unit;
        const char* name;
        int kind;
        double value;
        int count;
    };
    // Units of length and weight give kind 1, units of area kind 2, and the others here, the empty
    // one too, kind 0, a whole count. The rope and net labels turn back into their drawing names;
    // other labels are joined to the spec by #. An empty spec drops that # except in a rope name,
    // and an empty label keeps it. A # typed in a cell becomes the full-width ＃, so it can't be
    // taken for a separator.
    const Case cases[] = {
        {"鉄材", "SS400", "2.5", "t", "鉄材#SS400", 1, 2.5, 0},
        {"基礎", "", "3", "式", "基礎", 0, 0.0, 3},
        {"アンカー", "A", " 12本", "本", "アンカー#A", 0, 0.0, 12},
        {"アンカー", "B", "", "", "アンカー#B", 0, 0.0, 0},
        {"金網", "φ2.6×50", "649.3", "㎡", "NET#φ2.6×50", 2, 649.3, 0},
        {"塗装", "", "12.5abc", "平米", "塗装", 2, 12.5, 0},
        {"主ロープ", "φ12", "360.0", "m", "ROPE#φ12#MAIN", 1, 360.0, 0},
        {"補助ロープ", "φ12", "x", "ｍ", "ROPE#φ12#SUB", 1, 0.0, 0},
        {"吊りロープ", "φ16", "-1.5", "kg", "ROPE#φ16#HUNG", 1, -1.5, 0},
        {"", "φ9", "1", "個", "#φ9", 0, 0.0, 1},
        {"", "", "5", "個", "", 0, 0.0, 5},
        {"主ロープ", "", "1", "m", "ROPE##MAIN", 1, 1.0, 0},
        {"A#B", "C#D", "1", "個", "A＃B#C＃D", 0, 0.0, 1},
    };
    // Each case writes to a row of its own, since the library keeps the earlier rows through the
    // loop; the 13 cases fit the table's 20.
    int gridRow = 1;
    for (const Case& c : cases) {
        NetQuantityTotalsSession s = Session(none);
        s.Open();
        s.CellChanged(gridRow, 1, c.label);
        s.CellChanged(gridRow, 2, c.spec);
        s.CellChanged(gridRow, 3, c.quantity);
        s.CellChanged(gridRow, 4, c.unit);
        s.CellChanged(gridRow, 5, "備考");
        s.ReadGrid();
        const CCom132data& row = library.table.m_data[static_cast<std::size_t>(gridRow - 1)];
        EXPECT_EQ(row.name, c.name) << c.label << c.unit;
        EXPECT_EQ(row.kind, c.kind) << c.unit;
        // The text stays as typed, even " 12本" or "x", whatever number was read from it.
        EXPECT_EQ(row.quantityText, c.quantity);
        EXPECT_EQ(row.unit, c.unit);
        EXPECT_EQ(row.remark, "備考");
        // Only the field that the kind uses is compared: count for kind 0, quantity for 1 and 2.
        if (c.kind == 0)
            EXPECT_EQ(row.count, c.count) << c.quantity;
        else
            EXPECT_DOUBLE_EQ(row.quantity, c.value) << c.quantity;
        ++gridRow;
    }
}

TEST_F(NetTotalsSessionFixture, LeadingNumbersOfCells)
{
    struct Case {
        const char* text;
        int whole;
        double number;
    };
    // The whole number stops at the first character that is no digit, so "1e3" gives 1 but 1000.0
    // as a decimal. A value beyond the type's range gives 0 rather than the nearest limit, though
    // INT_MIN itself still fits. Leading blanks and tabs are skipped, line breaks are not.
    const Case cases[] = {
        {"12", 12, 12.0},
        {"  7.25m", 7, 7.25},
        {"-3", -3, -3.0},
        {"+4", 4, 4.0},
        {"abc", 0, 0.0},
        {"", 0, 0.0},
        {".5", 0, 0.5},
        {"1e3", 1, 1000.0},
        {"2e", 2, 2.0},
        {"1e999", 1, 0.0},
        {"9999999999", 0, 9999999999.0},
        {"-2147483648", INT_MIN, -2147483648.0},
        {"nan", 0, 0.0},
        {"0x10", 0, 0.0},
        {"\t 8", 8, 8.0},
        {" \r5", 0, 0.0},
        {"\n2.5", 0, 0.0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NetTotalsLeadingInt(c.text), c.whole) << c.text;
        EXPECT_DOUBLE_EQ(NetTotalsLeadingNumber(c.text), c.number) << c.text;
    }
}

TEST_F(NetTotalsSessionFixture, EditsOutsideTheGridAndTheHeaderRowAreIgnored)
{
    NetQuantityTotalsSession s = Session(none);
    s.Open();
    // The four calls step just over each edge: rows 1 to 20 and columns 1 to 5 take edits.
    s.CellChanged(0, 1, "部材X");
    s.CellChanged(21, 1, "X");
    s.CellChanged(1, 0, "X");
    s.CellChanged(1, 6, "X");
    for (std::size_t i = 0; i < 20; ++i) {
        EXPECT_FALSE(s.Grid().edited[i]);
        EXPECT_EQ(library.table.m_data[i].edited, 0);
    }
    // Reading back would carry any text that had slipped into the grid to the table, so an empty
    // table shows that none did.
    s.ReadGrid();
    EXPECT_EQ(library.table.IsEmpty(), 1);
}

TEST_F(NetTotalsSessionFixture, RecalculatingBeforeAnyTotalOnlyReadsTheGridBack)
{
    NetQuantityTotalsSession s = Session(none);
    s.Open();
    s.CellChanged(1, 1, "支柱");
    s.CellChanged(1, 3, "4");
    s.CellChanged(1, 4, "本");
    s.Recalculate();
    EXPECT_EQ(library.lastList, nullptr);
    // The quantity stays "4" as typed; no total ran to write it with a decimal, as in "20.0".
    EXPECT_EQ(s.Grid().cells[0], (std::array<std::string, 5>{"支柱", "", "4", "本", ""}));
    EXPECT_TRUE(s.Grid().edited[0]) << "no total cleared the mark";
    EXPECT_EQ(library.table.m_data[0].count, 4);
}

TEST_F(NetTotalsSessionFixture, RowsTheTotalNoLongerHasAreEmptiedInTheGrid)
{
    CMyObList two;
    rocknet_test::AddNetTotalsLine(two, "ROPE#φ12#MAIN", 0, 0, 0, 10);
    rocknet_test::AddNetTotalsLine(two, "ROPE#φ12#SUB", 0, 0, 0, 4);
    Session(two).Open();
    CMyObList one;
    rocknet_test::AddNetTotalsLine(one, "ROPE#φ12#MAIN", 0, 0, 0, 5);
    // The first session left two rows, so opening on a new selection asks, and only Yes puts the
    // new total in.
    sink.answerWith = MessageAnswer::Yes;
    NetQuantityTotalsSession s = Session(one);
    s.Open();
    EXPECT_EQ(s.Grid().cells[1], (std::array<std::string, 5>{}));
    // Placing now draws the one row the total has.
    EXPECT_EQ(s.AddToDrawing(), RocknetTotalsClose::AddToDrawing);
    // Adding to the drawing reads the grid back first, so a SUB row left standing there would
    // return to the table as a second row.
    EXPECT_EQ(library.table.GetRowCount(), 1);
}

TEST_F(NetTotalsSessionFixture, TheTwentyFirstNameIsReported)
{
    CMyObList many;
    // φ0 to φ20 make 21 different names, one more than the table has rows.
    for (int i = 0; i < 21; ++i)
        rocknet_test::AddNetTotalsLine(many, "ROPE#φ" + std::to_string(i) + "#MAIN", 0, 0, 0, 1);
    NetQuantityTotalsSession s = Session(many);
    s.Open();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "集計できる部材は20種類までです。");
    // Totals the remembered selection again, so the same report comes a second time.
    s.Recalculate();
    EXPECT_EQ(sink.messages.size(), 2u);
}

TEST_F(NetTotalsSessionFixture, ButtonsReadTheGridAndSettingsBackExceptClose)
{
    NetQuantityTotalsSession s = Session(none);
    s.Open();
    EXPECT_FALSE(s.FoldEditEnabled());
    NetQuantitySettings settings;
    settings.foldOn = 1;
    settings.gripsMain = 2;
    s.SetSettings(settings);
    EXPECT_TRUE(s.FoldEditEnabled());
    s.CellChanged(1, 1, "支柱");
    // Close drops both the edited cell and the settings set above; the table still has its
    // defaults.
    EXPECT_EQ(s.Close(), RocknetTotalsClose::Closed);
    EXPECT_EQ(library.table.IsEmpty(), 1);
    EXPECT_EQ(library.table.m_settings, NetQuantitySettings{});
    // The same session still holds the edit and the settings, and this button writes both to the
    // library.
    EXPECT_EQ(s.SelectAgain(), RocknetTotalsClose::SelectAgain);
    EXPECT_EQ(library.table.m_data[0].name, "支柱");
    EXPECT_EQ(library.table.m_settings, settings);
}

} // namespace
} // namespace tarvek::cad::slope
