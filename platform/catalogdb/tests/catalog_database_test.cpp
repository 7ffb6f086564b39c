/*
 * Exercises CatalogDatabase from outside, through real files in a scratch folder that each test
 * makes for itself. The tests open, lock, query and close those files and compare the result with
 * an expected value or DbError number, which dbErrorOf turns from an exception into a plain int.
 * An open is exclusive unless told otherwise, so a test must close or destroy one connection
 * before it opens the same file again. The transaction tests rely on a Transaction that is
 * destroyed without commit undoing its writes.
 */
#include "platform/catalogdb/CatalogDatabase.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "platform/catalogdb/Transaction.h"
#include "platform/catalogdb/tests/catalog_test_support.h"

namespace tarvek::catalogdb {
namespace {

using testing::fillTendons;
using testing::ScratchDir;
using testing::tendonSchema;

// The number of the DbError that `action` throws, or 0 when it throws none.
int dbErrorOf(auto&& action)
{
    // Only DbError is turned into a number. Any other exception type passes through and fails the
    // calling test, so a 0 really means that the action ran to its end.
    try {
        action();
    } catch (const DbError& e) {
        // Checked here so that each expected failure in the tests also proves that its error
        // carries a text.
        EXPECT_FALSE(std::string(e.what()).empty());
        return e.number();
    }
    return 0;
}

TEST(CatalogDatabaseOpen, FailuresCarryANumberAndText)
{
    ScratchDir dir;
    {
        // The stream is a temporary, closed at the end of this statement, so all 2000 bytes are on
        // disk before a case opens the file. The seed connection likewise ends with the block and
        // gives up its lock, which the "good file" case needs.
        std::ofstream(dir.file("text.mdb")) << std::string(2000, 'x');
        CatalogDatabase seed(dir.file("good.db"), {.create = true});
        seed.execute("CREATE TABLE t (a INTEGER)");
    }
    struct Case {
        const char* what;
        std::filesystem::path path;
        CatalogDatabase::OpenOptions options;
        int number;
    };
    // The second row sets both create and readOnly and still expects kFileNotFound: a read-only
    // open never creates. The third shows that create makes the file but not its parent folders,
    // which has a number of its own.
    const Case cases[] = {
        {"missing file", dir.file("none.db"), {}, DbError::kFileNotFound},
        {"missing file, read-only", dir.file("none.db"), {.create = true, .readOnly = true}, DbError::kFileNotFound},
        {"missing folder", dir.file("no/such/folder.db"), {.create = true}, DbError::kInvalidPath},
        {"not a database", dir.file("text.mdb"), {}, DbError::kUnrecognizedFormat},
        {"not a database, read-only", dir.file("text.mdb"), {.readOnly = true}, DbError::kUnrecognizedFormat},
        {"good file", dir.file("good.db"), {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new object for each case, so that the number and the open state checked below can only
        // come from this one open.
        CatalogDatabase db;
        EXPECT_EQ(dbErrorOf([&] { db.open(c.path, c.options); }), c.number);
        EXPECT_EQ(db.isOpen(), c.number == 0);
        // A failed open leaves its number behind on the object, while a successful one leaves 0.
        EXPECT_EQ(db.lastErrorNumber(), c.number);
    }
    EXPECT_FALSE(std::filesystem::exists(dir.file("none.db"))); // nothing created by a failed open
}

TEST(CatalogDatabaseOpen, ExclusiveOpenLocksOutEveryOtherOpener)
{
    ScratchDir dir;
    const auto path = dir.file("dbTENDON.db");
    // The temporary is destroyed at the end of this statement and releases its own lock. Held in a
    // named variable, it would make the open of first fail.
    CatalogDatabase(path, {.create = true}).createTable(tendonSchema());

    // The lock is taken by the open itself, before anything is read or written.
    CatalogDatabase first(path);
    // Even a reader is kept out, so both kinds of open must report kFileInUse.
    for (bool readOnly : {false, true}) {
        CatalogDatabase second;
        EXPECT_EQ(dbErrorOf([&] { second.open(path, {.readOnly = readOnly}); }), DbError::kFileInUse);
        // The description has to name the file, since the number alone does not say which
        // catalogue is busy.
        EXPECT_NE(second.lastErrorDescription().find("dbTENDON.db"), std::string::npos);
    }
    first.close(); // releases the lock
    CatalogDatabase third(path);
    EXPECT_TRUE(third.tableExists("TENDON"));
}

TEST(CatalogDatabaseOpen, WriteProtectedFileIsRefusedForWriting)
{
    ScratchDir dir;
    const auto path = dir.file("ro.db");
    CatalogDatabase(path, {.create = true}).execute("CREATE TABLE t (a INTEGER)");
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    // A privileged user may write in spite of the file mode. The open below would then succeed, so
    // the expected refusal cannot be tested and the test is skipped.
    if (::access(path.c_str(), W_OK) == 0)
        GTEST_SKIP() << "running with rights that ignore write protection";

    CatalogDatabase db;
    EXPECT_EQ(dbErrorOf([&] { db.open(path); }), DbError::kCannotOpen);
    // The same object is used again after its failed open: a refusal must not leave it in a state
    // that blocks the next open.
    db.open(path, {.readOnly = true});
    EXPECT_TRUE(db.tableExists("t"));
}

TEST(CatalogDatabaseOpen, ReadOnlyOpenRefusesWrites)
{
    ScratchDir dir;
    const auto path = dir.file("cat.db");
    CatalogDatabase(path, {.create = true}).execute("CREATE TABLE t (a INTEGER)");
    // The open itself succeeds. The refusal comes only when a statement tries to write.
    CatalogDatabase db(path, {.exclusive = false, .readOnly = true});
    EXPECT_EQ(dbErrorOf([&] { db.execute("INSERT INTO t VALUES (1)"); }), DbError::kReadOnly);
    EXPECT_EQ(db.lastErrorNumber(), DbError::kReadOnly);
}

TEST(CatalogDatabase, TablesColumnsAndKeys)
{
    ScratchDir dir;
    CatalogDatabase db(dir.file("cat.db"), {.create = true});
    db.createTable(tendonSchema());
    // The empty last list makes a table with no primary key, and nullopt gives a column no
    // default. Both are read back below.
    db.createTable({"FileVersionTBL", {{"FileVersion", ColumnType::Text, std::nullopt}}, {}});
    // These defaults must survive being written into the schema text and parsed again: the
    // apostrophe has to be escaped there, and the number must keep its sign and its type.
    db.createTable({"Quotes", {{"Txt", ColumnType::Text, Value("it's")}, {"R", ColumnType::Real, Value(-1.5)}}, {}});
    db.execute("CREATE VIEW TendonNames AS SELECT TD_NAME FROM TENDON");

    // The tables were created as TENDON, FileVersionTBL, Quotes, so this also pins the sorted
    // order of the result.
    EXPECT_EQ(db.tableNames(), (std::vector<std::string>{"FileVersionTBL", "Quotes", "TENDON"}));
    EXPECT_TRUE(db.tableExists("TENDON"));
    EXPECT_FALSE(db.tableExists("tendon"));      // exact comparison
    EXPECT_FALSE(db.tableExists("TendonNames")); // a view is not a table
    // An impossible name is simply a table that does not exist. Here tableExists answers false,
    // where columns and openTable throw kInvalidName.
    EXPECT_FALSE(db.tableExists("T; DROP TABLE TENDON"));

    EXPECT_EQ(db.primaryKeyColumns("TENDON"),
              (std::vector<std::string>{"TD_CODE", "TD_MECODE", "TD_STCODE", "TD_NUM"}));
    EXPECT_TRUE(db.primaryKeyColumns("FileVersionTBL").empty());

    const auto cols = db.columns("TENDON");
    ASSERT_EQ(cols.size(), 8u);
    EXPECT_EQ(cols[4].name, "TD_FLG");
    EXPECT_EQ(cols[4].declaredType, "TEXT");
    // The default comes back as the text "0", not as the number 0, because the column was declared
    // as Text.
    EXPECT_EQ(cols[4].defaultValue, Value("0"));
    EXPECT_EQ(cols[5].defaultValue, std::nullopt);
    // Key positions count from 1, so TD_CODE, the first of the four key columns, has position 1
    // although its index in cols is 0.
    EXPECT_EQ(cols[0].primaryKeyPosition, 1);
    EXPECT_TRUE(cols[0].notNull); // key columns never hold Null
    const auto quotes = db.columns("Quotes");
    EXPECT_EQ(quotes[0].defaultValue, Value("it's"));
    EXPECT_EQ(quotes[1].defaultValue, Value(-1.5));

    EXPECT_EQ(dbErrorOf([&] { db.columns("NoSuchTable"); }), DbError::kTableNotFound);
    EXPECT_EQ(dbErrorOf([&] { db.createTable(tendonSchema()); }), DbError::kEngineBase + 1); // exists already
}

TEST(CatalogDatabase, InvalidNamesAreRefusedBeforeAnySqlRuns)
{
    ScratchDir dir;
    CatalogDatabase db(dir.file("cat.db"), {.create = true});
    fillTendons(db);
    // Put between double quotes unchecked, this name would read "TENDON"; DROP TABLE "TENDON": it
    // closes the first quote and starts a second statement.
    const std::string bad = "TENDON\"; DROP TABLE \"TENDON";
    EXPECT_EQ(dbErrorOf([&] { db.openTable(bad); }), DbError::kInvalidName);
    EXPECT_EQ(dbErrorOf([&] { db.columns(bad); }), DbError::kInvalidName);
    EXPECT_EQ(dbErrorOf([&] {
                  db.createTable({bad, {{"a", ColumnType::Integer, std::nullopt}}, {}});
              }),
              DbError::kInvalidName);
    EXPECT_EQ(dbErrorOf([&] {
                  db.createTable({"T2", {{"a b", ColumnType::Integer, std::nullopt}}, {}});
              }),
              DbError::kInvalidName);
    // The name b is valid in itself but is not among the table's columns, hence kItemNotFound
    // instead of kInvalidName.
    EXPECT_EQ(dbErrorOf([&] {
                  db.createTable({"T2", {{"a", ColumnType::Integer, std::nullopt}}, {"b"}});
              }),
              DbError::kItemNotFound);
    // Column names become part of the SQL as well, so selectKeyBox has to check them just as it
    // does the table name.
    EXPECT_EQ(dbErrorOf([&] { db.selectKeyBox("TENDON", {"TD_CODE) OR (1=1"}, {0}, {1}); }), DbError::kInvalidName);
    EXPECT_EQ(db.lastErrorNumber(), DbError::kInvalidName);
    // TENDON is still there and T2 never came into being, so none of the refused calls got as far
    // as changing the schema.
    EXPECT_TRUE(db.tableExists("TENDON"));
    EXPECT_FALSE(db.tableExists("T2"));
}

TEST(CatalogDatabase, ValuesAreBoundNeverSpliced)
{
    ScratchDir dir;
    CatalogDatabase db(dir.file("cat.db"), {.create = true});
    db.createTable({"KouhouListTBL",
                    {{"KouhouID", ColumnType::Integer, std::nullopt}, {"KouhouName", ColumnType::Text, std::nullopt}},
                    {"KouhouID"}});
    // Pasted into a quoted literal, this would end the string and the VALUES list, drop the table
    // and comment out the rest. Bound as a parameter it is stored and read back unchanged.
    const std::string evil = "x'); DROP TABLE KouhouListTBL; --";
    const std::string apostrophe = "O'Brien工法";
    EXPECT_EQ(db.execute("INSERT INTO KouhouListTBL (KouhouID, KouhouName) VALUES (?, ?)", {32, evil}), 1);
    EXPECT_EQ(db.execute("INSERT INTO KouhouListTBL (KouhouID, KouhouName) VALUES (?, ?)", {33, apostrophe}), 1);

    auto rs = db.openQuery("SELECT KouhouName FROM KouhouListTBL WHERE KouhouID = ?", {32});
    ASSERT_EQ(rs.recordCount(), 1u);
    EXPECT_EQ(rs.field("KouhouName").asText(), evil);
    EXPECT_EQ(db.openQuery("SELECT * FROM KouhouListTBL WHERE KouhouName = ?", {apostrophe}).recordCount(), 1u);
    EXPECT_TRUE(db.tableExists("KouhouListTBL"));

    // A second statement after the first is refused, not silently dropped.
    EXPECT_EQ(dbErrorOf([&] { db.execute("DELETE FROM KouhouListTBL; DROP TABLE KouhouListTBL"); }),
              VbError::kInvalidArgument);
    EXPECT_EQ(dbErrorOf([&] { db.execute("DELETE FROM KouhouListTBL WHERE KouhouID = ?", {}); }),
              VbError::kInvalidArgument); // parameter count must match
    // Both rows are still there, so the first DELETE did not run either. A refused pair of
    // statements must have no effect at all, not even that of its valid first half.
    EXPECT_EQ(db.openQuery("SELECT * FROM KouhouListTBL").recordCount(), 2u);
}

TEST(CatalogDatabase, ExecuteCountsRowsAndRestoresFromBackupTable)
{
    ScratchDir dir;
    CatalogDatabase db(dir.file("cat.db"), {.create = true});
    db.execute("CREATE TABLE KikakuTypeTBL (KouhouID INTEGER, KikakuID INTEGER, KikakuName TEXT)");
    db.execute("CREATE TABLE BackupKikakuTypeTBL (KouhouID INTEGER, KikakuID INTEGER, KikakuName TEXT)");
    for (int i = 0; i < 3; ++i)
        db.execute("INSERT INTO BackupKikakuTypeTBL VALUES (1, ?, ?)", {i, "type" + std::to_string(i)});
    // This row is not in the backup table. It must be gone after the restore, which is why the
    // table is emptied before the copy.
    db.execute("INSERT INTO KikakuTypeTBL VALUES (32, 0, 'user')");

    EXPECT_EQ(db.execute("DELETE FROM KikakuTypeTBL"), 1);
    // The count is that of the rows copied, 3, and not that of the statement before it.
    EXPECT_EQ(db.execute("INSERT INTO KikakuTypeTBL SELECT * FROM BackupKikakuTypeTBL"), 3);
    auto rs = db.openQuery("SELECT * FROM KikakuTypeTBL WHERE KouhouID = ? ORDER BY KikakuID", {1});
    EXPECT_EQ(rs.recordCount(), 3u);
    // A fresh recordset stands on its first row, and ORDER BY makes that the row with KikakuID 0.
    EXPECT_EQ(rs.field("KikakuName").asText(), "type0");
    EXPECT_EQ(dbErrorOf([&] { db.execute("SELECT * FROM NoSuchTBL"); }), DbError::kTableNotFound);
    EXPECT_NE(db.lastErrorDescription().find("NoSuchTBL"), std::string::npos);
}

// A batch of writes that fails part-way leaves the file as it was.
TEST(CatalogDatabaseTransaction, FailedBatchLeavesTheTableAsItWas)
{
    ScratchDir dir;
    const auto path = dir.file("cat.db");
    CatalogDatabase db(path, {.create = true});
    fillTendons(db);
    // Counted before the batch begins, so that the checks below need no fixed number of rows.
    const auto before = db.openQuery("SELECT count(*) AS n FROM TENDON").field("n").asInt32();

    // The third row repeats the key of an existing row.
    const int rows[][4] = {{3, 1, 0, 0}, {3, 1, 0, 1}, {1, 5, 0, 0}, {3, 1, 0, 2}};
    // Opened outside the transaction so that it outlives the rollback and can be asked afterwards
    // what it still remembers.
    auto table = db.openTable("TENDON");
    int written = 0;
    try {
        // Declared inside the try block: unwinding destroys tx, and so rolls back, before the
        // handler runs. The checks after the handler see the finished rollback.
        Transaction tx(db);
        for (const auto& r : rows) {
            table.addNew();
            table.setField("TD_CODE", r[0]);
            table.setField("TD_MECODE", r[1]);
            table.setField("TD_STCODE", r[2]);
            table.setField("TD_NUM", r[3]);
            table.update();
            // Reached only when update has returned. Rows 1 and 2 count, row 3 throws on key (1,
            // 5, 0, 0) and row 4 is never tried, which leaves 2.
            ++written;
        }
        tx.commit();
        ADD_FAILURE() << "the duplicate key was accepted";
    } catch (const DbError& e) {
        EXPECT_EQ(e.number(), DbError::kDuplicateKey);
    }
    EXPECT_EQ(written, 2);
    EXPECT_FALSE(db.inTransaction());
    EXPECT_EQ(db.openQuery("SELECT count(*) AS n FROM TENDON").field("n").asInt32(), before);
    // The recordset that wrote the two rows forgets them again.
    EXPECT_EQ(table.recordCount(), static_cast<std::size_t>(before));
    EXPECT_FALSE(table.seek({3, 1, 0, 0}));

    // Gives up the exclusive lock so that the file can be opened afresh. The last check then reads
    // what is on disk, not what this connection remembers.
    db.close();
    CatalogDatabase reopened(path);
    EXPECT_EQ(reopened.openQuery("SELECT count(*) AS n FROM TENDON WHERE TD_CODE = 3").field("n").asInt32(), 0);
}

TEST(CatalogDatabaseTransaction, CommitKeepsAndMisuseIsReported)
{
    ScratchDir dir;
    CatalogDatabase db(dir.file("cat.db"), {.create = true});
    db.execute("CREATE TABLE t (a INTEGER)");
    {
        Transaction tx(db);
        db.execute("INSERT INTO t VALUES (1)");
        db.execute("INSERT INTO t VALUES (2)");
        tx.commit();
    }
    {
        Transaction tx(db);
        db.execute("INSERT INTO t VALUES (3)");
        // no commit: undone
    }
    // Rows 1 and 2 were committed and row 3 was undone by the destructor, which leaves 2.
    EXPECT_EQ(db.openQuery("SELECT * FROM t").recordCount(), 2u);
    EXPECT_EQ(dbErrorOf([&] { db.commit(); }), DbError::kNoTransaction);
    EXPECT_EQ(dbErrorOf([&] { db.rollback(); }), DbError::kNoTransaction);
}

TEST(CatalogDatabase, ClosedDatabaseClosesItsRecordsets)
{
    ScratchDir dir;
    const auto path = dir.file("cat.db");
    CatalogDatabase db(path, {.create = true});
    fillTendons(db);
    auto table = db.openTable("TENDON");
    auto query = db.openQuery("SELECT * FROM TENDON");
    db.close();
    EXPECT_FALSE(table.isOpen());
    // A recordset may outlive its database. Using it must then end in kObjectClosed, for a move, a
    // field read and a statement on the database alike.
    EXPECT_EQ(dbErrorOf([&] { table.moveNext(); }), DbError::kObjectClosed);
    EXPECT_EQ(dbErrorOf([&] { query.field("TD_NAME"); }), DbError::kObjectClosed);
    EXPECT_EQ(dbErrorOf([&] { db.execute("DELETE FROM TENDON"); }), DbError::kObjectClosed);
    // Closing twice is allowed and does nothing the second time.
    EXPECT_NO_THROW(db.close());
    // The lock went with it.
    CatalogDatabase other(path);
    EXPECT_TRUE(other.isOpen());
}

TEST(CatalogDbErrorBox, TextIsLaidOutWithCarriageReturns)
{
    EXPECT_EQ(dbErrorBoxText("dbTENDON.mdb", 3022, "重複しています。"),
              "ＤＢに異常が発生しました。\r\rファイル名：dbTENDON.mdb\rエラー番号：3022\rエラー内容：重複しています。");
    // This overload takes the number and the text from the error itself; for noCurrentRecord the
    // number is 3021. The file name still comes from the caller.
    const DbError e = DbError::noCurrentRecord();
    EXPECT_EQ(dbErrorBoxText("dbNAME.mdb", e),
              "ＤＢに異常が発生しました。\r\rファイル名：dbNAME.mdb\rエラー番号：3021\rエラー内容：" +
                  std::string(e.what()));
    EXPECT_EQ(kDbErrorTitle, "ＤＢエラー");
}

} // namespace
} // namespace tarvek::catalogdb
