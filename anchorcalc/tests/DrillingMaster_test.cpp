// The drilling-diameter master on small catalogues: what a method shows, the
// one-of-five drilling-type choice, the diameter checks, and saves that land
// in both files and the method table together or change nothing.

#include "anchorcalc/engine/DrillingMasterSession.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "anchorcalc/engine/CatalogCache.h"
#include "anchorcalc/engine/MethodTable.h"
#include "anchorcalc/engine/clsAnchor.h"
#include "anchorcalc/tests/AnchorStateAccess.h"
#include "anchorcalc/tests/CatalogFixture.h"

namespace tarvek::anchor {
namespace {

namespace fs = std::filesystem;
using testing::Row;

using testing::fileBytes;
using testing::methodRow;
using testing::tendonRow;

// Kind 1 (kind index 0): SEEE-A with types A0 (drilling type 3 stored) and
// A1, SEEE-B with a single type, SEEE-C. Kind 9 (kind index 1): U1 with one
// type.
std::vector<Row> methods()
{
    // Drilling types are stored counting from zero, so "2" selects the third. The blanks after A1
    // are there to be trimmed: the caption is expected without them.
    Row a = methodRow(1, 1, "SEEE-A", 1, 2, {{.name = "A0", .sakuF = "2"}, {.name = "A1  ", .sakuF = "0"}});
    // The first digit of the column name is the drilling type and the second the line of its name,
    // so type 2 gets two lines and types 3 to 5 stay unnamed.
    a.emplace_back("MT_TYPNAME11", "ロータリー");
    a.emplace_back("MT_TYPNAME21", "ロータリー");
    a.emplace_back("MT_TYPNAME22", "パーカッション");
    return {methodRow(1, 0, "PC鋼線より線", 3, 3),     a,
            methodRow(1, 2, "SEEE-B", 2, 1, {{"B0"}}), methodRow(1, 3, "SEEE-C", 3, 1, {{"C0"}}),
            methodRow(9, 0, "ユーザ登録", 1, 1),       methodRow(9, 1, "U1", 1, 1, {{"U0"}})};
}

// SEEE-A type 0: two tendons; type 1: twenty. SEEE-B: one tendon. SEEE-C:
// 21 tendons, more than the grid holds. U1: one tendon.
std::vector<Row> tendons()
{
    std::vector<Row> rows;
    // Columns TD_SAKU1 and TD_SAKU3 alone are filled, which gives the diameters 90, 0, 115, 0, 0:
    // a type without a diameter reads as 0.
    Row first = tendonRow(1, 1, 0, 0, "12.7mm", {{"TD_SAKU1", 90}, {"TD_SAKU3", 115}});
    first.emplace_back("TD_SYUTYOU", 40.0);
    rows.push_back(first);
    rows.push_back(tendonRow(1, 1, 0, 1, "15.2mm", {{"TD_SAKU1", 100}}));
    // Twenty is the largest number the grid takes, one row each below the choice row.
    for (int n = 0; n < 20; ++n)
        rows.push_back(tendonRow(1, 1, 1, n, "T" + std::to_string(n)));
    rows.push_back(tendonRow(1, 2, 0, 0, "B-1"));
    // One more than the grid takes, so choosing SEEE-C has to fail while it is being shown.
    for (int n = 0; n < 21; ++n)
        rows.push_back(tendonRow(1, 3, 0, n, "C" + std::to_string(n)));
    rows.push_back(tendonRow(9, 1, 0, 0, "U-1"));
    return rows;
}

// Creates both catalogues in a scratch folder and loads them into a bare AnchorState. The session
// edits that state and those files, so a test can check memory and disk separately after each
// step.
class DrillingMaster : public ::testing::Test {
protected:
    void SetUp() override
    {
        testing::createCatalogue(dir.path(), kTmstFileName, TmstSchema(true), methods());
        testing::createCatalogue(dir.path(), kTendonFileName, TendonSchema(), tendons());
        ASSERT_TRUE(testing::useCataloguesIn(state, dir.path(), sink));
        // The two kinds are codes 1 and 9; Open takes their index, 0 or 1, not the code.
        ASSERT_EQ(state.Methods.MethodHeadCount, 2);
    }

    fs::path path(std::string_view file) const { return dir.path() / file; }

    // Reads a diameter straight from the file, past the session and the state. k counts from 1 as
    // the columns do, so saku(2, ...) matches intSaku[1].
    catalogdb::Value saku(int k, std::vector<catalogdb::Value> key) const
    {
        return testing::cellOf(path(kTendonFileName), "TENDON", NumberedColumn("TD_SAKU", k), testing::kTendonKeyWhere,
                               key);
    }

    // Reads the stored drilling type of one tendon type, which counts from 1 here: type 1 is
    // usrSta[0] in memory.
    catalogdb::Value sakuF(int type, int code, int me) const
    {
        return testing::cellOf(path(kTmstFileName), "TMST", NumberedColumn("MT_SAKUF", type), testing::kMethodKeyWhere,
                               {code, me});
    }

    // The bytes of both catalogues, for showing that a refused action left neither of them
    // changed.
    std::map<std::string, std::string> files() const
    {
        return {{"tmst", fileBytes(path(kTmstFileName))}, {"tendon", fileBytes(path(kTendonFileName))}};
    }

    // Makes the database itself refuse each update of a tendon row, so a save fails partway, after
    // reading has worked normally. It changes the file, so byte copies for comparison must be
    // taken afterwards.
    void refuseTendonUpdates() const { testing::refuseIn(path(kTendonFileName), "refuse", "BEFORE UPDATE ON TENDON"); }

    testing::ScratchFolder dir;
    RecordingMessageSink sink;
    AnchorState state;
    // Declared last because it is built on state and sink, which must exist before it and outlive
    // it.
    DrillingMasterSession session{state, sink};
};

constexpr DrillingChoiceRow kThird{false, false, true, false, false};

TEST_F(DrillingMaster, OpeningShowsTheKindsFirstMethod)
{
    const DrillingOpening opening = session.Open(0);

    EXPECT_FALSE(opening.Failed);
    EXPECT_FALSE(session.Busy());
    EXPECT_EQ(opening.Caption, "削孔径－PC鋼線より線");
    EXPECT_EQ(opening.Steels.Items, (std::vector<std::string>{"SEEE-A", "SEEE-B", "SEEE-C"}));
    EXPECT_EQ(opening.View.Types.Captions[0], "A0");
    EXPECT_EQ(opening.View.Types.Captions[1], "A1");
    EXPECT_EQ(opening.View.Types.Visible, (std::array<bool, 7>{true, true, false, false, false, false, false}));
    // The grid counts the choice row as row 0, so tendons start at row 1.
    EXPECT_EQ(opening.View.Grid.RowCount, 3); // the choice row and two tendons
    EXPECT_EQ(opening.View.Grid.Rows[1].Cells[2].Text, "40.0");
    EXPECT_EQ(opening.View.Headings.Headings, (std::array<std::string, 5>{"ロータリー", "ロータリー\nパーカッション",
                                                                          "(未登録)", "(未登録)", "(未登録)"}));
    EXPECT_EQ(session.ChoiceRow(), kThird); // MT_SAKUF "2"
    using D = std::array<std::int16_t, 5>;
    // One entry per tendon and none for the choice row: the index here is one less than the grid
    // row.
    EXPECT_EQ(session.Diameters(), (std::vector<D>{{90, 0, 115, 0, 0}, {100, 0, 0, 0, 0}}));
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(DrillingMaster, AKindWhoseRowsCannotBeReadDoesNotOpen)
{
    // The method table is already in memory from SetUp, so the failure comes when the tendon rows
    // are read.
    fs::remove(path(kTendonFileName));
    const DrillingOpening opening = session.Open(0);
    EXPECT_TRUE(opening.Failed);
    EXPECT_FALSE(session.Busy());
    EXPECT_EQ(sink.messages.size(), 1u); // the catalogue's own box
}

TEST_F(DrillingMaster, SingleTypeOptionsAreHiddenForBuiltInMethodsOnly)
{
    using Visible = std::array<bool, 7>;
    session.Open(0);
    // The index counts the kind's steels without its heading row: 0 is SEEE-A and 1 is SEEE-B.
    const DrillingStep builtIn = session.ChooseMethod(1); // SEEE-B
    ASSERT_EQ(builtIn.Status, DrillingStepStatus::Done);
    // The options are hidden but still filled in, as the caption B0 shows.
    EXPECT_EQ(builtIn.View.Types.Visible, Visible{});
    EXPECT_EQ(builtIn.View.Types.Captions[0], "B0");

    const DrillingOpening user = session.Open(1);
    ASSERT_FALSE(user.Failed);
    EXPECT_EQ(user.Caption, "削孔径－ユーザ登録");
    EXPECT_EQ(user.View.Types.Visible, (Visible{true, false, false, false, false, false, false}));
}

TEST_F(DrillingMaster, TwentyTendonsFillRowsTwoToTwentyOne)
{
    session.Open(0);
    const DrillingStep step = session.ChooseTendonType(1);
    ASSERT_EQ(step.Status, DrillingStepStatus::Done);
    EXPECT_EQ(step.View.Grid.RowCount, 21);
    EXPECT_EQ(step.View.Grid.Rows[1].Heading, "1");
    EXPECT_EQ(step.View.Grid.Rows[20].Heading, "20");
    // Tendon names count from 0 and grid headings from 1, so row 20 holds T19.
    EXPECT_EQ(step.View.Grid.Rows[20].Cells[1].Text, "T19");
    EXPECT_EQ(step.View.Types.Selected, 1);
    EXPECT_EQ(session.Diameters().size(), 20u);
    EXPECT_EQ(session.ChoiceRow(), (DrillingChoiceRow{true, false, false, false, false})); // MT_SAKUF2 "0"
}

TEST_F(DrillingMaster, RowOneIsAOneOfFiveChoice)
{
    session.Open(0);
    EXPECT_EQ(session.TickDrillingType(0, true), (DrillingChoiceRow{true, false, false, false, false}));
    EXPECT_EQ(session.TickDrillingType(4, true), (DrillingChoiceRow{false, false, false, false, true}));
    // Unticking the chosen one leaves no choice at all. The session allows this state while
    // editing and refuses it when saving.
    EXPECT_EQ(session.TickDrillingType(4, false), (DrillingChoiceRow{}));
}

// A series of ticks that ends with no drilling type chosen, and the row the session must restore
// when the save is refused.
struct ChoiceCase {
    const char* name;
    std::vector<std::pair<std::int16_t, bool>> ticks;
    DrillingChoiceRow rowAfter; // the type last selected comes back
};

class DrillingChoiceRefused : public DrillingMaster, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(DrillingChoiceRefused, SaveShowsTheMessageAndChangesNothing)
{
    session.Open(0);
    const auto before = files();
    const auto table = state.Methods.MethodTable;
    for (const auto& [d, ticked] : GetParam().ticks)
        session.TickDrillingType(d, ticked);

    const auto result = session.Save();

    EXPECT_EQ(result.Status, 1);
    ASSERT_TRUE(result.Refusal);
    EXPECT_EQ(result.Refusal->text, "削孔種が選択されていません。\r削孔種をひとつ選択してください。");
    EXPECT_EQ(result.Refusal->caption, "選択エラー");
    EXPECT_EQ(result.Refusal->icon, MessageIcon::Exclamation);
    // The restored row is both returned to the window and kept in the session, so the two cannot
    // drift apart.
    EXPECT_EQ(result.Row, GetParam().rowAfter);
    EXPECT_EQ(session.ChoiceRow(), GetParam().rowAfter);
    EXPECT_EQ(files(), before);
    EXPECT_EQ(state.Methods.MethodTable, table);
    EXPECT_TRUE(sink.messages.empty());
}

// The second case tells the last selected type from the stored one: the first type was ticked and
// unticked, so it comes back, not the stored third.
INSTANTIATE_TEST_SUITE_P(
    , DrillingChoiceRefused,
    ::testing::Values(ChoiceCase{"StoredTypeUnticked", {{2, false}}, kThird},
                      ChoiceCase{"UsersLastTickUnticked", {{0, true}, {0, false}}, {true, false, false, false, false}}),
    [](const auto& info) { return std::string(info.param.name); });

struct DiameterCase {
    const char* name;
    const char* entered;
    bool accepted;
    const char* cellText; // after the edit; the previous value is 90
    const char* message;  // of a refusal
};

// GoogleTest finds this overload by its name and prints the case name instead of the raw bytes of
// the struct.
void PrintTo(const DiameterCase& c, std::ostream* os)
{
    *os << c.name;
}

constexpr const char* kRange = "削孔径に範囲外の数値が入力されました。\r入力範囲：1 ～ 999";
constexpr const char* kNotNumber = "削孔径に数値以外の文字が入力されました。\r数値を入力してください。";

class DiameterEntry : public DrillingMaster, public ::testing::WithParamInterface<DiameterCase> {};

TEST_P(DiameterEntry, IsKeptRoundedOrRefused)
{
    const DiameterCase& c = GetParam();
    session.Open(0);
    // Tendon 0, drilling type 0, which holds 90 after opening; a refused entry has to give that
    // text back.
    const DiameterEdit edit = session.EditDiameter(0, 0, c.entered);
    EXPECT_EQ(edit.Accepted, c.accepted);
    EXPECT_EQ(edit.CellText, c.cellText);
    if (c.accepted) {
        EXPECT_FALSE(edit.Refusal);
        // An empty cell stands for the diameter 0, so empty text is compared with "0".
        EXPECT_EQ(std::to_string(session.Diameters()[0][0]), std::string(*c.cellText ? c.cellText : "0"));
    } else {
        ASSERT_TRUE(edit.Refusal);
        EXPECT_EQ(edit.Refusal->text, c.message);
        EXPECT_EQ(edit.Refusal->caption, "入力エラー");
        EXPECT_EQ(session.Diameters()[0][0], 90);
    }
    EXPECT_TRUE(sink.messages.empty()); // the window shows the refusal
}

// Rounding comes before the range check, and halves go to the even number: 2.5 becomes 2, and
// 999.5 becomes 1000 and is refused. 0.4 becomes 0, which counts as deleted rather than out of
// range. 40000 does not fit a 16-bit integer, so it must be checked before it is narrowed. The
// last case ends in the letter O.
INSTANTIATE_TEST_SUITE_P(
    , DiameterEntry,
    ::testing::Values(
        DiameterCase{"Whole", "120", true, "120", ""}, DiameterCase{"RoundedUp", "115.6", true, "116", ""},
        DiameterCase{"HalfToEven", "2.5", true, "2", ""}, DiameterCase{"HalfToEvenUp", "1.5", true, "2", ""},
        DiameterCase{"Largest", "999", true, "999", ""}, DiameterCase{"Deleted", "", true, "", ""},
        DiameterCase{"Blank", "   ", true, "", ""}, DiameterCase{"Zero", "0", true, "", ""},
        DiameterCase{"RoundsToZero", "0.4", true, "", ""},
        DiameterCase{"RoundsPastTheTop", "999.5", false, "90", kRange},
        DiameterCase{"TooLarge", "1000", false, "90", kRange}, DiameterCase{"Negative", "-3", false, "90", kRange},
        DiameterCase{"BeyondSixteenBits", "40000", false, "90", kRange},
        DiameterCase{"Huge", "1E+30", false, "90", kRange}, DiameterCase{"NotANumber", "9O", false, "90", kNotNumber}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrillingMaster, SaveLandsInBothFilesAndTheNextCalculationSeesIt)
{
    // The cache is tied to the state's change counter, which is how it learns that its snapshot is
    // out of date.
    CatalogCache cache(dir.path(), sink, &state.CatalogChanges);
    ASSERT_NE(cache.FindTendon({1, 1, 0, 0}), nullptr); // the snapshot a calculation holds
    // An arbitrary mark that the save must leave alone.
    state.PosCheckNo = 7;
    session.Open(0);
    // Taken after opening, so the difference below counts the save alone.
    const std::uint64_t generation = state.CatalogChanges.value();

    session.TickDrillingType(3, true); // drilling type 4
    session.EditDiameter(0, 1, "105"); // 12.7mm, type 2
    session.EditDiameter(1, 0, "");    // 15.2mm, type 1 deleted
    const auto result = session.Save();

    EXPECT_EQ(result.Status, 0);
    EXPECT_TRUE(sink.messages.empty());
    // One save moves the counter by one, although it writes two files.
    EXPECT_EQ(state.CatalogChanges.value(), generation + 1);
    EXPECT_EQ(sakuF(1, 1, 1), catalogdb::Value("3"));
    EXPECT_EQ(sakuF(2, 1, 1), catalogdb::Value("0")); // the other type untouched
    EXPECT_EQ(saku(1, {1, 1, 0, 0}), catalogdb::Value(90));
    EXPECT_EQ(saku(2, {1, 1, 0, 0}), catalogdb::Value(105));
    EXPECT_EQ(saku(3, {1, 1, 0, 0}), catalogdb::Value(115));
    // A deleted diameter is written as the number 0, not as an empty database value.
    EXPECT_EQ(saku(1, {1, 1, 0, 1}), catalogdb::Value(0));
    EXPECT_EQ(state.Methods.MethodTable[1].usrSta[0].strSakuF, "3");
    EXPECT_EQ(state.TendonEditor.TendonRows[0].intSaku[1], 105);
    EXPECT_EQ(state.PosCheckNo, 7); // the hand-over's row is not the drilling type

    // Looking up again is needed after a save: the rise of one in the load count shows that the
    // lookup noticed the new counter value and read the files once.
    const std::uint64_t loads = cache.LoadCount();
    const typTENDONINF* seen = cache.FindTendon({1, 1, 0, 0});
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seen->intSaku[1], 105);
    EXPECT_EQ(cache.LoadCount(), loads + 1);
    ASSERT_NE(cache.FindTmst(1, 1), nullptr);
    EXPECT_EQ(cache.FindTmst(1, 1)->usrSta[0].strSakuF, "3");
}

TEST_F(DrillingMaster, ARefusedTendonRowUndoesTheMethodRowToo)
{
    session.Open(0);
    refuseTendonUpdates();
    // Taken after the trigger was added, since adding it changes the tendon file as well.
    const auto before = files();
    const auto table = state.Methods.MethodTable;
    const auto rows = state.TendonEditor.TendonRows;
    const std::uint64_t generation = state.CatalogChanges.value();

    session.TickDrillingType(0, true);
    session.EditDiameter(0, 1, "105");
    const auto result = session.Save();

    EXPECT_EQ(result.Status, 1);
    const Message& box = testing::onlyMessage(sink);
    EXPECT_EQ(box.caption, "ＤＢエラー");
    EXPECT_NE(box.text.find(std::string(kTendonFileName)), std::string::npos) << box.text;
    // The drilling type belongs to the method file, where no update is refused, so equal bytes
    // show that its change was undone along with the tendon rows.
    EXPECT_EQ(files(), before);
    EXPECT_EQ(state.Methods.MethodTable, table);
    EXPECT_EQ(state.TendonEditor.TendonRows, rows);
    // The counter stays put, so a cache has no reason to read the files again.
    EXPECT_EQ(state.CatalogChanges.value(), generation);
    // The entries stay for another try.
    EXPECT_EQ(session.ChoiceRow(), (DrillingChoiceRow{true, false, false, false, false}));
    EXPECT_EQ(session.Diameters()[0][1], 105);
}

TEST_F(DrillingMaster, SwitchingTypeSavesWhatWasShown)
{
    session.Open(0);
    session.EditDiameter(0, 0, "95");
    // The switch saves first, with no call of Save() by the window, and then loads the rows of the
    // new type.
    const DrillingStep step = session.ChooseTendonType(1);
    EXPECT_EQ(step.Status, DrillingStepStatus::Done);
    EXPECT_EQ(saku(1, {1, 1, 0, 0}), catalogdb::Value(95));
    EXPECT_EQ(state.SelectedTendonType, 1);
}

TEST_F(DrillingMaster, AFailedSaveBeforeASwitchKeepsTheShownType)
{
    session.Open(0);
    refuseTendonUpdates();
    // Nothing was edited, yet the save fails: a switch writes the shown rows in either case.
    const DrillingStep step = session.ChooseTendonType(1);
    EXPECT_EQ(step.Status, DrillingStepStatus::SaveFailed);
    EXPECT_EQ(state.SelectedTendonType, 0);
    EXPECT_EQ(sink.messages.size(), 1u);
}

TEST_F(DrillingMaster, ASwitchWithoutADrillingTypeIsRefusedNotFatal)
{
    session.Open(0);
    const auto before = files();
    // The third type was the stored choice, so now none is ticked.
    session.TickDrillingType(2, false);

    const DrillingStep step = session.ChooseMethod(1);

    EXPECT_EQ(step.Status, DrillingStepStatus::ChoiceRefused);
    ASSERT_TRUE(step.Refusal);
    EXPECT_EQ(step.Refusal->caption, "選択エラー");
    EXPECT_EQ(step.Row, kThird); // the stored type ticked again
    // Table row 1 is SEEE-A, so the method on show is still the current one.
    EXPECT_EQ(state.TendonEditor.CurSteelRow, 1);
    EXPECT_EQ(files(), before);
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(DrillingMaster, AMethodThatCannotBeShownLeavesThePreviousOne)
{
    session.Open(0);
    session.EditDiameter(0, 0, "95");
    // Choosing the type already shown saves the 95 and returns the view as it stands, which is the
    // picture the failed switch must give back.
    const DrillingView shown = session.ChooseTendonType(0).View;

    const DrillingStep step = session.ChooseMethod(2); // SEEE-C: 21 tendons

    // The 21 tendons of SEEE-C exceed the grid's twenty. This is told apart from SaveFailed,
    // because here the save went through and the showing did not.
    EXPECT_EQ(step.Status, DrillingStepStatus::FillFailed);
    ASSERT_TRUE(step.Refusal);
    EXPECT_EQ(step.Refusal->caption, "テンドン規格");
    EXPECT_EQ(step.View.Types, shown.Types);
    EXPECT_EQ(step.View.Grid.Rows, shown.Grid.Rows);
    EXPECT_EQ(step.View.Headings, shown.Headings);
    EXPECT_FALSE(session.Busy());
    EXPECT_EQ(state.TendonEditor.CurSteelRow, 1);
    // The row count and the diameters must go back together with the view; otherwise the next save
    // would write SEEE-C's rows under SEEE-A's method or the reverse.
    EXPECT_EQ(state.TendonEditor.TendonRowCount, 2);
    EXPECT_EQ(session.Diameters()[0][0], 95);
    EXPECT_EQ(saku(1, {1, 1, 0, 0}), catalogdb::Value(95)); // saved before the switch

    // Not stuck: the next switch saves and shows as usual.
    session.EditDiameter(0, 0, "96");
    EXPECT_EQ(session.ChooseTendonType(1).Status, DrillingStepStatus::Done);
    EXPECT_EQ(saku(1, {1, 1, 0, 0}), catalogdb::Value(96));
}

TEST_F(DrillingMaster, RenamedDrillingTypeShowsBothLines)
{
    session.Open(0);
    DrillingTypeNames names = session.TypeNames();
    EXPECT_EQ(names[1][1], "パーカッション");
    // The trailing blanks are dropped on saving, as the heading and the database cell below both
    // show.
    names[2][0] = "ダウンザホール  ";
    names[2][1] = "ハンマー";

    const auto result = session.RenameDrillingTypes(names);

    EXPECT_TRUE(result.Saved);
    // The filled lines of a name are joined by a line break to form the column heading.
    EXPECT_EQ(result.Headings.Headings[2], "ダウンザホール\nハンマー");
    EXPECT_EQ(testing::cellOf(path(kTmstFileName), "TMST", "MT_TYPNAME31", "MT_CODE = 1 AND MT_MECODE = 1", {}),
              catalogdb::Value("ダウンザホール"));
    EXPECT_EQ(state.Methods.MethodTable[1].strTypName[2][1], "ハンマー");
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(DrillingMaster, ARefusedRenameChangesNothing)
{
    session.Open(0);
    // The trigger goes in after opening, and the byte copy follows it because the trigger is
    // stored in the same file.
    testing::refuseIn(path(kTmstFileName), "refuse", "BEFORE UPDATE ON TMST");
    const auto before = files();
    const auto table = state.Methods.MethodTable;
    DrillingTypeNames names = session.TypeNames();
    names[2][0] = "ダウンザホール";

    const auto result = session.RenameDrillingTypes(names);

    EXPECT_FALSE(result.Saved);
    // A refusal is about what the user entered. A database error goes to the sink instead, so both
    // being empty here would leave the window without an explanation.
    EXPECT_FALSE(result.Refusal);
    EXPECT_EQ(testing::onlyMessage(sink).caption, "ＤＢエラー");
    EXPECT_EQ(files(), before);
    EXPECT_EQ(state.Methods.MethodTable, table);
}

TEST_F(DrillingMaster, AKindWithoutSteelsHasNothingToSave)
{
    // Marks U1 as deleted in memory and leaves the heading row of kind 9, so the kind still exists
    // but offers no steel.
    for (typMethodTableRow& row : state.Methods.MethodTable)
        if (row.intCode == 9 && row.intMeCode != 0)
            row.strDltFlg = "1";
    const auto before = files();
    const DrillingOpening opening = session.Open(1);
    EXPECT_FALSE(opening.Failed);
    EXPECT_FALSE(opening.Steels.HasSteels);
    // Choosing and saving count as done rather than failed, so the window can be used and closed
    // without an error box.
    EXPECT_EQ(session.ChooseMethod(0).Status, DrillingStepStatus::Done);
    EXPECT_EQ(session.Save().Status, 0);
    EXPECT_EQ(files(), before);
    EXPECT_TRUE(sink.messages.empty());
}

struct NameCase {
    const char* name;
    std::string line;
    bool accepted;
};

class DrillingTypeName : public DrillingMaster, public ::testing::WithParamInterface<NameCase> {};

TEST_P(DrillingTypeName, MustFitTheField)
{
    session.Open(0);
    const auto before = files();
    DrillingTypeNames names = session.TypeNames();
    // The fourth line of the fifth drilling type, which is empty in the catalogue, so a refused
    // name must leave it empty.
    names[4][3] = GetParam().line;
    const auto result = session.RenameDrillingTypes(names);
    EXPECT_EQ(result.Saved, GetParam().accepted);
    EXPECT_EQ(result.Refusal.has_value(), !GetParam().accepted);
    if (!GetParam().accepted) {
        EXPECT_EQ(files(), before);
        EXPECT_TRUE(state.Methods.MethodTable[1].strTypName[4][3].empty());
    }
}

std::string repeated(std::string_view s, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

// The field holds 50 bytes as counted in CP932, where the wide character takes two: 25 of them are
// 50 bytes and fit, 26 are 52 and do not. In UTF-8 the same character takes three, so counting
// there would refuse 25 as well. Blanks at the end are cut before counting, and a character that
// CP932 cannot express is refused whatever the length.
INSTANTIATE_TEST_SUITE_P(, DrillingTypeName,
                         ::testing::Values(NameCase{"FiftyBytes", repeated("a", 50), true},
                                           NameCase{"FiftyOneBytes", repeated("a", 51), false},
                                           NameCase{"TwentyFiveWide", repeated("削", 25), true},
                                           NameCase{"TwentySixWide", repeated("削", 26), false},
                                           NameCase{"TrailingBlanksDoNotCount", repeated("a", 50) + "   ", true},
                                           NameCase{"NotInCp932", "削孔\U0001F600", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Through the library: the session works on the library's own table, and
// the library's catalogue snapshot (what the next calculation reads) follows.
TEST_F(DrillingMaster, TheLibrarysSessionSavesForItsNextCalculation)
{
    RecordingMessageSink libSink;
    clsAnchor lib(libSink);
    lib.DataPath(dir.path());
    lib.DatabaseFolder("");
    // The library gets a copy of the loaded method table, so from here on its session changes that
    // copy and not the fixture's state.
    MutableState(lib).Methods = state.Methods;
    // Fills the library's snapshot before the save; without this, the later lookup would read the
    // file for the first time and prove nothing about refreshing.
    ASSERT_NE(lib.Catalogs().FindTendon({1, 1, 0, 0}), nullptr);
    EXPECT_EQ(lib.Catalogs().FindTendon({1, 1, 0, 0})->intSaku[4], 0);

    DrillingMasterSession master = lib.DrillingMaster();
    ASSERT_FALSE(master.Open(0).Failed);
    master.EditDiameter(0, 4, "150");
    ASSERT_EQ(master.Save().Status, 0);

    // The same lookup as before the save now gives 150 instead of 0, with no call to refresh the
    // catalogue in between.
    EXPECT_EQ(lib.Catalogs().FindTendon({1, 1, 0, 0})->intSaku[4], 150);
    EXPECT_EQ(lib.State().TendonEditor.TendonRows[0].intSaku[4], 150);
    EXPECT_TRUE(libSink.messages.empty());
}

} // namespace
} // namespace tarvek::anchor
