// The search-condition database: connection routines, the statements of
// the three recordset classes, the file version.

#include "anchorcalc/tests/SearchConditionFixture.h"

#include "anchorcalc/engine/ADOFunction.h"
#include "anchorcalc/engine/CheckMarkRS.h"
#include "anchorcalc/engine/KikakuTypeRS.h"
#include "anchorcalc/engine/KouhouListRS.h"
#include "anchorcalc/engine/basSelectAnc.h"
#include "platform/catalogdb/DbError.h"

#include <gtest/gtest.h>

#include <fstream>

#include <utility>
#include <vector>

namespace tarvek::anchor {
namespace {

using catalogdb::DbError;
using testing::SearchConditionDbTest;

// Reads from the current row to the end and keeps the order, so callers can check the sorting too.
// The end test comes first because the do loop reads before it moves, and reading without a
// current row throws. Afterwards the recordset is at its end, and a second call would return
// nothing.
std::vector<std::int16_t> methodNumbers(KouhouListRS& rs)
{
    std::vector<std::int16_t> out;
    if (!rs.CheckDataEOF())
        do
            out.push_back(rs.GetKouhouListItem().KouhouID);
        while (rs.MoveNext());
    return out;
}

// Works like methodNumbers, but gives one (method, mark) pair per row, so a method with two
// matching marks appears twice.
std::vector<std::pair<int, int>> markRows(CheckMarkRS& rs)
{
    std::vector<std::pair<int, int>> out;
    if (!rs.CheckDataEOF())
        do {
            const CheckMarkItem item = rs.GetCheckMarkNoItem();
            out.emplace_back(item.KouhouID, item.CheckMarkNo);
        } while (rs.MoveNext());
    return out;
}

// --- connection routines ------------------------------------------------------

using SearchConditionConnection = SearchConditionDbTest;

TEST_F(SearchConditionConnection, OpenFailsOnMissingFileAndLeavesItClosed)
{
    // A separate connection object, so the fixture's open one cannot hide the failure.
    catalogdb::CatalogDatabase c;
    try {
        ADOFunction::OpenConnection(c, dir_ / "missing.sqlite");
        FAIL() << "no error";
    } catch (const DbError& e) {
        EXPECT_EQ(e.number(), DbError::kFileNotFound);
    }
    EXPECT_FALSE(c.isOpen());
    // Closing a connection that is not open is an error, unlike closing a recordset, which is
    // harmless.
    EXPECT_THROW(ADOFunction::CloseConnection(c), DbError);
}

TEST_F(SearchConditionConnection, SecondSharedConnectionReadsWhileTheFirstIsOpen)
{
    // The form keeps its connection while the version is read through another.
    catalogdb::CatalogDatabase second;
    ADOFunction::OpenConnection(second, path_);
    EXPECT_EQ(basSelectAnc::GetFileVersion(second), "14.02");
    ADOFunction::CloseConnection(second);
    EXPECT_FALSE(second.isOpen());
    // Closing one connection must not affect the other one on the same file.
    EXPECT_TRUE(db.isOpen());
}

TEST_F(SearchConditionConnection, StatementWithoutRowsLeavesAClosedRecordset)
{
    catalogdb::Recordset rs;
    ADOFunction::OpenRecordset(db, rs, "SELECT * FROM KouhouListTBL");
    EXPECT_TRUE(rs.isOpen());
    // The recordset is still open from the SELECT. Running a statement without rows through it has
    // to close it, or the old rows could be taken for the new result.
    ADOFunction::OpenRecordset(db, rs, "DELETE FROM CheckMarkTBL WHERE KouhouID = ?", {1});
    EXPECT_FALSE(rs.isOpen());
    // Shows that the DELETE really ran, even though there is no recordset to tell.
    EXPECT_EQ(dump("CheckMarkTBL").size(), 10u);
    ADOFunction::CloseRecordset(rs); // harmless on a closed one
    EXPECT_THROW(ADOFunction::OpenRecordset(db, rs, "SELECT * FROM NoSuchTBL"), DbError);
    // A failing statement leaves the recordset closed as well.
    EXPECT_FALSE(rs.isOpen());
}

TEST_F(SearchConditionConnection, MoveAndCountWalkToTheEnd)
{
    catalogdb::Recordset rs;
    ADOFunction::OpenRecordset(db, rs, "SELECT * FROM KikakuTypeTBL WHERE KouhouID = ?", {3});
    EXPECT_TRUE(ADOFunction::MoveNextRecord(rs));
    EXPECT_TRUE(ADOFunction::MoveNextRecord(rs));
    // Method 3 has three types: two moves reach a further row, the third runs off the end and
    // returns false.
    EXPECT_FALSE(ADOFunction::MoveNextRecord(rs));
    EXPECT_FALSE(ADOFunction::MoveNextRecord(rs)); // stays at the end
    // Counts the whole result even when called at the end, and leaves the position there, so rows
    // have to be read before counting.
    EXPECT_EQ(ADOFunction::CountRecords(rs), 3);
    EXPECT_TRUE(rs.eof());
    ADOFunction::CloseRecordset(rs);
    // On a closed recordset moving is an error, not the false that means the end was reached.
    EXPECT_THROW(ADOFunction::MoveNextRecord(rs), DbError);
}

TEST_F(SearchConditionConnection, TableExistsComparesExactlyAndAClosedConnectionHasNone)
{
    EXPECT_TRUE(ADOFunction::TableExists(db, "FileVersionTBL"));
    EXPECT_FALSE(ADOFunction::TableExists(db, "fileversiontbl"));
    // The whole text is compared as a name, so it simply matches no table.
    EXPECT_FALSE(ADOFunction::TableExists(db, "FileVersionTBL; DROP TABLE KouhouListTBL"));
    db.execute("CREATE VIEW ViewTBL AS SELECT * FROM KouhouListTBL");
    // A view is not counted as a table, even when the name matches.
    EXPECT_FALSE(ADOFunction::TableExists(db, "ViewTBL"));
    catalogdb::CatalogDatabase closed;
    EXPECT_FALSE(ADOFunction::TableExists(closed, "FileVersionTBL"));
}

TEST_F(SearchConditionConnection, TableExistsReportsADatabaseThatCannotBeRead)
{
    // The file is damaged while the connection is open: the answer is the
    // fault, not "no such table" (which would make it pass for an old file).
    const auto damaged = dir_ / "damaged.sqlite";
    // The second argument decides whether the file gets the version table; the test for a file
    // without it passes false.
    build(damaged, true);
    catalogdb::CatalogDatabase c;
    // Opened before the damage, so that the error comes from the lookup and not from opening.
    ADOFunction::OpenConnection(c, damaged);
    {
        // Opening for both input and output keeps the file from being truncated, so the x
        // characters overwrite its start in place. The block closes the stream, which writes the
        // bytes out before the lookup below.
        std::ofstream out(damaged, std::ios::binary | std::ios::in | std::ios::out);
        out << std::string(8192, 'x');
    }
    EXPECT_THROW(ADOFunction::TableExists(c, "FileVersionTBL"), DbError);
}

// --- the statements -------------------------------------------------------------

using SearchConditionStatements = SearchConditionDbTest;

TEST_F(SearchConditionStatements, MethodListBySelector)
{
    // Hidden method 4 never appears; 5 is temporary, 7 has no marks.
    const struct {
        std::int16_t selector;
        // In display order, not by number. Selector 1 leaves out the temporary method 5, while 0
        // and 2 give the same list.
        std::vector<std::int16_t> expected;
    } cases[] = {
        {1, {2, 3, 1, 6, 7}},
        {0, {2, 3, 1, 5, 6, 7}},
        {2, {2, 3, 1, 5, 6, 7}},
    };
    KouhouListRS rs;
    for (const auto& c : cases) {
        rs.ExecuteSQLKouhouList(db, c.selector);
        EXPECT_EQ(methodNumbers(rs), c.expected) << "selector " << c.selector;
    }
}

TEST_F(SearchConditionStatements, MethodItemFindsOnlyMethodsInUse)
{
    KouhouListRS rs;
    rs.ExecuteSQLKouhouItem(db, 3);
    ASSERT_FALSE(rs.CheckDataEOF());
    const KouhouListItem item = rs.GetKouhouListItem();
    EXPECT_EQ(item.KouhouName, "工法C");
    EXPECT_EQ(item.JyoukenID, 1);
    EXPECT_EQ(item.DelFlag, 0);
    EXPECT_FALSE(rs.MoveNext());

    for (std::int16_t hiddenOrMissing : {4, 99}) {
        // A hidden method and one that does not exist look the same to the caller: an empty
        // recordset, not an error.
        rs.ExecuteSQLKouhouItem(db, hiddenOrMissing);
        EXPECT_TRUE(rs.CheckDataEOF()) << hiddenOrMissing;
        try {
            (void)rs.GetKouhouListItem();
            // Records the failure but goes on; FAIL would return from the test and leave number 99
            // unchecked.
            ADD_FAILURE() << "read without a current row";
        } catch (const DbError& e) {
            EXPECT_EQ(e.number(), DbError::kNoCurrentRecord);
        }
    }
}

TEST_F(SearchConditionStatements, CountLeavesTheRecordsetAtItsEnd)
{
    KouhouListRS rs;
    EXPECT_TRUE(rs.CheckDataEOF()); // nothing run yet
    rs.ExecuteSQLKouhouList(db, 0);
    EXPECT_FALSE(rs.CheckDataEOF());
    EXPECT_EQ(rs.Count(), 6);
    // Counting uses up the rows, so the statement has to be run again before they can be read.
    EXPECT_TRUE(rs.CheckDataEOF());
    rs.CloseRS();
    // Closed, never opened and at the end all answer true here, so a true result does not tell
    // whether a statement was run.
    EXPECT_TRUE(rs.CheckDataEOF());
}

TEST_F(SearchConditionStatements, TendonTypesInKikakuIdOrder)
{
    KikakuTypeRS rs;
    rs.ExecuteSQLKikakuType(db, 3);
    std::vector<std::pair<int, std::string>> got;
    if (!rs.CheckDataEOF())
        do {
            const KikakuTypeItem t = rs.GetKikakuTypeItem();
            EXPECT_EQ(t.KouhouID, 3);
            got.emplace_back(t.KikakuID, t.KikakuName);
        } while (rs.MoveNext());
    const std::vector<std::pair<int, std::string>> expected{{0, "工法C-1"}, {1, "工法C-2"}, {2, "工法C-3"}};
    EXPECT_EQ(got, expected);

    // Method 7 exists but has no types, which gives an empty recordset and no error.
    rs.ExecuteSQLKikakuType(db, 7);
    EXPECT_TRUE(rs.CheckDataEOF());
}

TEST_F(SearchConditionStatements, MarksQuery)
{
    const struct {
        // A method matches if it has any of the marks, and each match is a row of its own: {1, 2}
        // returns method 3 twice. An empty list matches nothing rather than everything.
        std::vector<std::int16_t> marks;
        std::vector<std::pair<int, int>> expected; // (method, mark) in DispNo order
    } cases[] = {
        {{}, {}},
        // Method 4 is hidden but its marks still come back.
        {{1, 3}, {{3, 1}, {1, 1}, {4, 1}, {6, 3}}},
        {{5}, {{2, 5}, {3, 5}, {4, 5}, {6, 5}}},
        {{1, 2}, {{2, 2}, {3, 1}, {3, 2}, {1, 1}, {4, 1}}},
        {{14}, {}},
    };
    CheckMarkRS rs;
    for (const auto& c : cases) {
        rs.ExecuteSQLCheckMarkNoList(db, c.marks);
        EXPECT_EQ(markRows(rs), c.expected) << ::testing::PrintToString(c.marks);
    }
}

TEST_F(SearchConditionStatements, MarksQueryKeepsAMethodsRowsTogetherWhenDispNoTies)
{
    // With equal display numbers, sorting by DispNo alone could mix the rows of methods 2 and 3.
    // The expected order needs the method number as a further sort key.
    db.execute("UPDATE KouhouListTBL SET DispNo = 1 WHERE KouhouID IN (2, 3)");
    CheckMarkRS rs;
    rs.ExecuteSQLCheckMarkNoList(db, {2, 5});
    const std::vector<std::pair<int, int>> expected{{2, 2}, {2, 5}, {3, 2}, {3, 5}, {4, 5}, {6, 5}};
    EXPECT_EQ(markRows(rs), expected);
}

TEST_F(SearchConditionStatements, CurrentAndFactoryMarks)
{
    CheckMarkRS rs;
    // A DELETE returns no rows, so the recordset reads as being at its end.
    rs.ExecuteSQL_DELETECheckMarkNo(db);
    EXPECT_TRUE(rs.CheckDataEOF());
    rs.ExecuteSQL_INSERTCheckMarkNo(db, CheckMarkItem{.CheckMarkNo = 13, .KouhouID = 7});
    rs.ExecuteSQLCheckMarkNo(db);
    EXPECT_EQ(markRows(rs), (std::vector<std::pair<int, int>>{{7, 13}}));
    rs.ExecuteSQL_DefaultCheckMarkNo(db);
    // The count follows directly, with no further query: the call itself leaves the factory marks
    // open in the recordset.
    EXPECT_EQ(rs.Count(), 14);
}

TEST_F(SearchConditionStatements, FactoryRestoreOfMethodsAndTypes)
{
    // A missing row, a changed row and an extra row: the restore has to undo all three, so adding
    // back what is missing would not be enough.
    db.execute("DELETE FROM KouhouListTBL WHERE KouhouID = 2");
    db.execute("UPDATE KouhouListTBL SET KouhouName = 'x' WHERE KouhouID = 1");
    db.execute("INSERT INTO KikakuTypeTBL VALUES (40, 0, 'junk', 9)");
    KouhouListRS methods;
    KikakuTypeRS types;
    methods.ExecuteSQL_DefaultKouhouList(db);
    types.ExecuteSQL_DefaultKikakuType(db);
    EXPECT_EQ(dump("KouhouListTBL"), dump("BackupKouhouListTBL"));
    EXPECT_EQ(dump("KikakuTypeTBL"), dump("BackupKikakuTypeTBL"));
}

TEST_F(SearchConditionStatements, FailedRestoreKeepsTheTable)
{
    db.execute("DROP TABLE BackupKouhouListTBL");
    // Taken after the drop, so only the failed restore could make a difference. Removing the old
    // rows and copying the backup have to succeed or fail together, or the table would be left
    // empty.
    const auto before = dump("KouhouListTBL");
    KouhouListRS rs;
    EXPECT_THROW(rs.ExecuteSQL_DefaultKouhouList(db), DbError);
    EXPECT_EQ(dump("KouhouListTBL"), before);
}

TEST_F(SearchConditionStatements, UserEditInsertsStoreNamesVerbatim)
{
    // Mixes both kinds of quote, a semicolon and a comment mark, so the name survives unchanged
    // only if it is passed as a value and not pasted into the statement.
    const std::string name = "O'Brien's \"工法\"'); DROP TABLE KouhouListTBL; --";
    KouhouListRS methods;
    methods.ExecuteSQL_INSERTKouhouListUserEdit(db, KouhouListItem{.KouhouID = 32, .KouhouName = name});
    KikakuTypeRS types;
    types.ExecuteSQL_INSERTKikakuTypeUserEdit(
        db, KikakuTypeItem{.KouhouTypeID = 1, .KouhouID = 32, .KikakuID = 0, .KikakuName = name});

    EXPECT_EQ(dump("KouhouListTBL").back(), "32|" + name + "|0|0|32"); // DispNo = KouhouID
    // Reads the row back through the normal query, which skips hidden methods, so this also shows
    // that a user's method is visible at once.
    methods.ExecuteSQLKouhouItem(db, 32);
    ASSERT_FALSE(methods.CheckDataEOF());
    EXPECT_EQ(methods.GetKouhouListItem().KouhouName, name);

    types.ExecuteSQLKikakuType(db, 32);
    ASSERT_FALSE(types.CheckDataEOF());
    const KikakuTypeItem t = types.GetKikakuTypeItem();
    EXPECT_EQ(t.KikakuName, name);
    EXPECT_EQ(t.KouhouTypeID, 9); // the item's own kind is not used
}

TEST_F(SearchConditionStatements, DuplicateMethodNumberIsRefused)
{
    KouhouListRS rs;
    try {
        // Number 1 is already in the table. The refusal has its own error number, which lets a
        // caller tell it from other database errors.
        rs.ExecuteSQL_INSERTKouhouListUserEdit(db, KouhouListItem{.KouhouID = 1, .KouhouName = "dup"});
        FAIL() << "no error";
    } catch (const DbError& e) {
        EXPECT_EQ(e.number(), DbError::kDuplicateKey);
    }
}

// --- the file version -------------------------------------------------------------

using SearchConditionFileVersion = SearchConditionDbTest;

TEST_F(SearchConditionFileVersion, ReadsTheFirstRowAsText)
{
    EXPECT_EQ(basSelectAnc::GetFileVersion(db), "14.02");
    // A whole number stored in the column reads as "14", without decimals, so the text depends on
    // how the value was stored.
    db.execute("UPDATE FileVersionTBL SET FileVersion = ?", {14});
    EXPECT_EQ(basSelectAnc::GetFileVersion(db), "14");
}

TEST_F(SearchConditionFileVersion, EmptyTableFails)
{
    db.execute("DELETE FROM FileVersionTBL");
    try {
        (void)basSelectAnc::GetFileVersion(db);
        FAIL() << "no error";
    } catch (const DbError& e) {
        // A version table without a row is reported as a missing record, not as an empty version
        // text.
        EXPECT_EQ(e.number(), DbError::kNoCurrentRecord);
    }
}

TEST_F(SearchConditionFileVersion, FileWithoutTheTable)
{
    const auto old = dir_ / "old.sqlite";
    build(old, false);
    catalogdb::CatalogDatabase c;
    ADOFunction::OpenConnection(c, old);
    // Asking first is how a caller can recognise a file without the version table, since reading
    // the version from it throws.
    EXPECT_FALSE(ADOFunction::TableExists(c, "FileVersionTBL"));
    EXPECT_THROW((void)basSelectAnc::GetFileVersion(c), DbError);
    ADOFunction::CloseConnection(c);
}

} // namespace
} // namespace tarvek::anchor
