// Upkeep of the search-condition database: the factory restore with the
// user-registered methods, and reading and saving the search-condition
// table.

#include "anchorcalc/tests/SearchConditionFixture.h"

#include "anchorcalc/engine/CSelectAncList.h"
#include "anchorcalc/engine/KikakuTypeRS.h"
#include "anchorcalc/engine/KouhouListRS.h"
#include "anchorcalc/engine/basSelectAnc.h"
#include "common/MessageSink.h"
#include "platform/catalogdb/DbError.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace tarvek::anchor {
namespace {

using basSelectAnc::SearchConditionRow;
using basSelectAnc::UserMethodRow;
using testing::SearchConditionDbTest;

// Each name keeps its index as its slot in MT_STANAME, so an empty string leaves a gap: {"U1-a",
// "", "U1-c"} fills slots 0 and 2. The restore test relies on that gap.
UserMethodRow userRow(std::int16_t code, std::int16_t mecode, std::int16_t deleted, std::string name,
                      std::vector<std::string> types)
{
    UserMethodRow r;
    r.MT_CODE = code;
    r.MT_MECODE = mecode;
    r.MT_DLTFLG = deleted;
    r.MT_MENAME = std::move(name);
    for (std::size_t j = 0; j < types.size(); ++j)
        r.MT_STANAME[j] = types[j];
    return r;
}

// --- factory restore with user methods ----------------------------------------

using SearchConditionRestore = SearchConditionDbTest;

TEST_F(SearchConditionRestore, FactoryRowsThenUserMethodsInUse)
{
    // Leftovers of an earlier session: a user method that no longer exists.
    db.execute("INSERT INTO KouhouListTBL VALUES (40, 'gone', 0, 0, 40)");
    db.execute("INSERT INTO KikakuTypeTBL VALUES (40, 0, 'gone-1', 9)");
    const auto marksBefore = dump("CheckMarkTBL");

    // The quotes and the SQL text in the name must come back unchanged, which holds as long as the
    // name is bound as a parameter and not joined into the statement.
    const std::string quoted = "ユーザ'工法\"; DELETE FROM KouhouListTBL; --";
    const std::vector<UserMethodRow> master{
        userRow(9, 1, 0, quoted, {"U1-a", "", "U1-c"}),
        userRow(9, 2, 0, "U2", {}),
        userRow(9, 3, 1, "deleted", {"x"}), // deleted in the master
        userRow(9, 0, 0, "no code", {"x"}), // MT_MECODE 0
        userRow(1, 4, 0, "not a user method", {"x"}),
    };
    basSelectAnc::RestoreFactoryMethods(db, master);

    std::vector<std::string> methods = dump("BackupKouhouListTBL");
    // A user method gets the number MT_MECODE + 31, used as DispNo as well: 1 becomes 32 and 2
    // becomes 33. Both zeros between matter: not permanent, not deleted. Since dump sorts by
    // number, these rows belong after the factory rows, and the leftover 40 must be gone.
    methods.push_back("32|" + quoted + "|0|0|32");
    methods.push_back("33|U2|0|0|33");
    EXPECT_EQ(dump("KouhouListTBL"), methods);

    std::vector<std::string> types = dump("BackupKikakuTypeTBL");
    // KikakuID is the slot number, so skipping the empty slot 1 does not move U1-c down from 2. U2
    // has no type names and adds no rows.
    types.push_back("32|0|U1-a|9"); // first type KikakuID 0; the empty name 2 is skipped
    types.push_back("32|2|U1-c|9");
    EXPECT_EQ(dump("KikakuTypeTBL"), types);

    EXPECT_EQ(dump("CheckMarkTBL"), marksBefore);

    // User methods are in the list of all methods in use, not among the permanent ones.
    KouhouListRS rs;
    rs.ExecuteSQLKouhouList(db, 0);
    // Six fixture methods are in use (all but the hidden 4), and the two user methods make 8. With
    // argument 1 the temporary method 5 and both user methods drop out, leaving 5.
    EXPECT_EQ(rs.Count(), 8);
    rs.ExecuteSQLKouhouList(db, 1);
    EXPECT_EQ(rs.Count(), 5);

    // Never offered by the mark search: they carry no marks.
    CDataCheck all;
    all.setZairyouType({true, true, true});
    CSelectAncList list;
    basSelectAnc::BuildSelectAncList(db, list, all);
    for (const auto& anc : list)
        EXPECT_LT(anc->AncNo, 32);
}

TEST_F(SearchConditionRestore, FailureLeavesBothTablesAsTheyWere)
{
    // This row is absent from the factory copy, so a restore that went through would remove it.
    // Its presence afterwards shows that the emptying was rolled back too.
    db.execute("INSERT INTO KouhouListTBL VALUES (40, 'kept', 0, 0, 40)");
    const auto methodsBefore = dump("KouhouListTBL");
    const auto typesBefore = dump("KikakuTypeTBL");
    // Two master rows with one method code: the second insert fails after
    // both tables were already emptied and refilled.
    const std::vector<UserMethodRow> master{userRow(9, 1, 0, "A", {"a"}), userRow(9, 1, 0, "B", {"b"})};
    EXPECT_THROW(basSelectAnc::RestoreFactoryMethods(db, master), catalogdb::DbError);
    EXPECT_EQ(dump("KouhouListTBL"), methodsBefore);
    EXPECT_EQ(dump("KikakuTypeTBL"), typesBefore);
    // A transaction left open would make later work on this connection part of the failed restore.
    EXPECT_FALSE(db.inTransaction());
}

// --- the search-condition table ---------------------------------------------------

using SearchConditionTable = SearchConditionDbTest;

std::string marksOf(const SearchConditionRow& row)
{
    // Marks are numbered from 1 to kMarkCount and joined in ascending order with single spaces, so
    // a row without marks gives an empty string.
    std::string s;
    for (int n = 1; n <= CDataCheck::kMarkCount; ++n)
        if (row.HasMark(n))
            s += (s.empty() ? "" : " ") + std::to_string(n);
    return s;
}

TEST_F(SearchConditionTable, RowsArePermanentMethodsInUseWithTheirMarks)
{
    // Marks that have no row or no column are not shown.
    db.execute("INSERT INTO CheckMarkTBL VALUES (5, 3)");
    db.execute("INSERT INTO CheckMarkTBL VALUES (2, 15)");
    db.execute("INSERT INTO CheckMarkTBL VALUES (77, 1)");
    RecordingMessageSink sink;
    std::vector<SearchConditionRow> rows;
    // The flag chooses the source of the marks: false reads the working table, true the factory
    // copy.
    ASSERT_TRUE(basSelectAnc::LoadSearchConditionRows(db, false, rows, sink));
    EXPECT_TRUE(sink.messages.empty());

    // The rows follow DispNo. Method 4 is missing because it is hidden and method 5 because it is
    // not permanent, while method 7 has its row although it carries no mark.
    const std::vector<std::tuple<int, std::string, std::string>> expected{
        {2, "工法B", "2 5 9"}, {3, "工法C", "1 2 5"}, {1, "工法A", "1 4 8 11"}, {6, "工法F", "3 5"}, {7, "工法G", ""},
    };
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].KouhouID, std::get<0>(expected[i]));
        EXPECT_EQ(rows[i].KouhouName, std::get<1>(expected[i]));
        EXPECT_EQ(marksOf(rows[i]), std::get<2>(expected[i])) << rows[i].KouhouID;
    }
}

TEST_F(SearchConditionTable, SaveReplacesOnlyTheListedMethodsMarks)
{
    RecordingMessageSink sink;
    std::vector<SearchConditionRow> rows;
    ASSERT_TRUE(basSelectAnc::LoadSearchConditionRows(db, false, rows, sink));
    // Rows are addressed by display position, not by method number: rows[0] is method 2 and
    // rows[4] is method 7. Method 2 goes from 2 5 9 to 5 9 14.
    rows[0].SetMark(2, false); // method 2
    rows[0].SetMark(14, true);
    rows[4].SetMark(12, true); // method 7, no marks before
    ASSERT_TRUE(basSelectAnc::SaveSearchConditionRows(db, rows, sink));
    EXPECT_TRUE(sink.messages.empty());

    const std::vector<std::string> expected{
        "1|1",  "1|4", "1|8",  "1|11", "2|5", "2|9",
        "2|14", "3|1", "3|2",  "3|5",  "4|1", "4|5", // the hidden method has no row and keeps its marks
        "6|3",  "6|5", "7|12",
    };
    EXPECT_EQ(dump("CheckMarkTBL"), expected);
}

TEST_F(SearchConditionTable, FactoryMarksWrittenBack)
{
    db.execute("DELETE FROM CheckMarkTBL");
    // Mark 13 is not among the factory marks of method 1, so it must be gone after the save. It
    // also shows which table was loaded: from the working table, rows[2] would read "13".
    db.execute("INSERT INTO CheckMarkTBL VALUES (1, 13)");
    RecordingMessageSink sink;
    std::vector<SearchConditionRow> rows;
    ASSERT_TRUE(basSelectAnc::LoadSearchConditionRows(db, true, rows, sink));
    EXPECT_EQ(marksOf(rows[2]), "1 4 8 11");
    ASSERT_TRUE(basSelectAnc::SaveSearchConditionRows(db, rows, sink));

    std::vector<std::string> factory = dump("BackupCheckMarkTBL");
    // Saving touches just the methods that have a row. The hidden method 4 lost its marks in the
    // DELETE above and does not get them back, so its factory rows are taken out of the
    // expectation.
    std::erase_if(factory, [](const std::string& r) { return r.starts_with("4|"); }); // hidden: no row
    EXPECT_EQ(dump("CheckMarkTBL"), factory);
}

TEST_F(SearchConditionTable, FailedSaveLeavesEveryMarkAndReports)
{
    RecordingMessageSink sink;
    std::vector<SearchConditionRow> rows;
    ASSERT_TRUE(basSelectAnc::LoadSearchConditionRows(db, false, rows, sink));
    // With all marks set, each method's stored marks would change, so the rewrites of methods 2
    // and 3 before the failure would be visible if they were not rolled back.
    for (SearchConditionRow& row : rows)
        row.Marks.fill(true);
    const auto before = dump("CheckMarkTBL");

    // The third method's first insert fails, after two methods were rewritten.
    db.execute("CREATE TRIGGER FailMidway BEFORE INSERT ON CheckMarkTBL WHEN NEW.KouhouID = 1 "
               "BEGIN SELECT RAISE(ABORT, 'disk trouble'); END");
    EXPECT_FALSE(basSelectAnc::SaveSearchConditionRows(db, rows, sink));

    EXPECT_EQ(dump("CheckMarkTBL"), before);
    EXPECT_FALSE(db.inTransaction());
    ASSERT_EQ(sink.messages.size(), 1u);
    const Message& m = sink.messages[0];
    EXPECT_EQ(m.caption, "ＤＢエラー");
    EXPECT_EQ(m.icon, MessageIcon::Critical);
    // The box has to name the database file as well as carry the engine's own text, here the one
    // raised by the trigger.
    EXPECT_NE(m.text.find("ファイル名：dbAncKensaku.sqlite\r"), std::string::npos) << m.text;
    EXPECT_NE(m.text.find("disk trouble"), std::string::npos) << m.text;
}

TEST_F(SearchConditionTable, LoadFailureIsReported)
{
    db.execute("DROP TABLE BackupCheckMarkTBL");
    RecordingMessageSink sink;
    // The vector starts with one row to show that a failed load empties it, so that a caller
    // cannot go on with rows from an earlier load.
    std::vector<SearchConditionRow> rows(1);
    EXPECT_FALSE(basSelectAnc::LoadSearchConditionRows(db, true, rows, sink));
    EXPECT_TRUE(rows.empty());
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].caption, "ＤＢエラー");
}

} // namespace
} // namespace tarvek::anchor
