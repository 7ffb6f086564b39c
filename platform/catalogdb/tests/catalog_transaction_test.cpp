// A save across several catalogue files: all of them change, or none does.
// Every "unchanged" below compares the bytes of each file with a copy taken
// before the save, not what the library reads back.

#include "platform/catalogdb/CatalogTransaction.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <tuple>

#include "platform/catalogdb/Identifier.h"
#include "platform/catalogdb/tests/catalog_test_support.h"
#include "testsupport/CaseName.h"

namespace tarvek::catalogdb {
namespace {

using testing::fillTendons;
using testing::ScratchDir;

// Reads in binary mode so that nothing is translated. A file that does not exist gives an empty
// string instead of an error, which lets a snapshot be taken even after one of the files has been
// removed.
std::string bytesOf(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Up to three catalogue files in one folder, each holding the same small
// TENDON table (25 rows of method (1, 5) and a few neighbours).
struct Catalogues {
    ScratchDir dir;
    std::vector<CatalogTransaction::File> files;

    // count may be at most 3, the length of names. The order matters to the callers: the first
    // file becomes "main" in a CatalogTransaction and the others keep their own names.
    explicit Catalogues(std::size_t count)
    {
        const char* names[] = {"tmst", "tendon", "name"};
        for (std::size_t i = 0; i < count; ++i) {
            // For example, "tendon" is stored as dbtendon.sqlite. The short name is the one that
            // tx.table and tx.in expect.
            files.push_back({names[i], dir.file(std::string("db") + names[i] + ".sqlite")});
            // Closed at the end of each pass, which releases the exclusive lock. A
            // CatalogTransaction could not open the files otherwise.
            CatalogDatabase db(files.back().path, {.create = true});
            fillTendons(db);
        }
    }

    // Keyed by the file's short name, the same key by which expectUnchanged looks the bytes up
    // again.
    std::map<std::string, std::string> snapshot() const
    {
        std::map<std::string, std::string> bytes;
        for (const auto& f : files)
            bytes[f.name] = bytesOf(f.path);
        return bytes;
    }

    // Call this only once the transaction is gone: an unfinished one may still have its journal in
    // the folder. A leftover such as dbtmst.sqlite-journal has the extension ".sqlite-journal" and
    // so fails the second loop.
    void expectUnchanged(const std::map<std::string, std::string>& before) const
    {
        for (const auto& f : files)
            EXPECT_TRUE(bytesOf(f.path) == before.at(f.name)) << f.name << " changed";
        // No journal is left behind to be rolled back (or forward) later.
        for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
            EXPECT_EQ(entry.path().extension(), ".sqlite") << entry.path();
    }

    // TD_NAME of one row, read from the file alone (shared, read-only).
    std::optional<std::string> nameOf(std::size_t file, int code, int me, int st, int num) const
    {
        // A new connection for each call, so the answer comes from the file and not from the
        // transaction that wrote it.
        CatalogDatabase db(files[file].path, {.exclusive = false, .readOnly = true});
        Recordset rs = db.openQuery("SELECT TD_NAME FROM TENDON WHERE TD_CODE = ? AND TD_MECODE = ? AND "
                                    "TD_STCODE = ? AND TD_NUM = ?",
                                    {code, me, st, num});
        // No such row gives nullopt, which a caller can tell apart from a row whose name is empty.
        if (rs.eof())
            return std::nullopt;
        return rs.field(0).asText("");
    }
};

// Edits row (1,5,2,3) of every file through a table recordset and adds a
// row (9,9,9,9) through a bound statement, naming each file for errors.
void writeEveryFile(CatalogTransaction& tx, const std::vector<CatalogTransaction::File>& files)
{
    for (const auto& f : files) {
        // An error thrown inside the callback carries the name of this file. The abort test below
        // depends on that to learn which file failed.
        tx.in(f.name, [&] {
            Recordset rs = tx.database().openTable(tx.table(f.name, "TENDON"));
            // A failed ASSERT returns from the callback only, so the loop would still go on to the
            // remaining files.
            ASSERT_TRUE(rs.seek({1, 5, 2, 3}));
            rs.edit();
            rs.setField("TD_NAME", "saved in " + f.name);
            rs.update();
            // A table name cannot be bound as a parameter, so it is quoted into the text, while
            // the values are bound. For the first file the name is main.TENDON, for the second
            // tendon.TENDON.
            tx.database().execute("INSERT INTO " + quoteTableName(tx.table(f.name, "TENDON")) +
                                      " (TD_CODE, TD_MECODE, TD_STCODE, TD_NUM, TD_NAME) VALUES (?, ?, ?, ?, ?)",
                                  {9, 9, 9, 9, "new in " + f.name});
        });
    }
}

// The parameter is the number of files in the save.
class CatalogTransactionFiles : public ::testing::TestWithParam<std::size_t> {};

TEST_P(CatalogTransactionFiles, OneCommitChangesEveryFile)
{
    Catalogues cat(GetParam());
    {
        // The inner block closes the transaction's connection before nameOf opens the files again
        // to read them.
        CatalogTransaction tx(cat.files);
        writeEveryFile(tx, cat.files);
        tx.commit();
        EXPECT_FALSE(tx.active());
    }
    for (std::size_t i = 0; i < cat.files.size(); ++i) {
        SCOPED_TRACE(cat.files[i].name);
        EXPECT_EQ(cat.nameOf(i, 1, 5, 2, 3), "saved in " + cat.files[i].name);
        EXPECT_EQ(cat.nameOf(i, 9, 9, 9, 9), "new in " + cat.files[i].name);
        // insertTendon builds each name from the key, so an untouched row (1,5,2,4) still reads
        // "1-5-2-4".
        EXPECT_EQ(cat.nameOf(i, 1, 5, 2, 4), "1-5-2-4"); // its neighbour untouched
    }
}

// How a save can end without its commit.
enum class Ending { DuplicateKeyOnLastFile, NullKeyOnLastFileRecordset, DestroyedWithoutCommit, RolledBack };

struct EndingCase {
    const char* name;
    Ending ending;
    int number; // of the DbError, 0 for none
};

// The parameter is a pair: the number of files and the way the save ends.
class CatalogTransactionAbort : public ::testing::TestWithParam<std::tuple<std::size_t, EndingCase>> {};

TEST_P(CatalogTransactionAbort, EveryFileStaysAsItWas)
{
    const auto& [count, ending] = GetParam();
    Catalogues cat(count);
    const auto before = cat.snapshot();
    // The failure is provoked in the last file, when all the files already hold uncommitted
    // writes. Undoing only the file that failed would therefore show up in the comparison.
    const std::string last = cat.files.back().name;
    std::optional<DbError> failure;
    try {
        // Lives inside the try block, so each ending has destroyed it by the time the files are
        // compared.
        CatalogTransaction tx(cat.files);
        writeEveryFile(tx, cat.files);
        switch (ending.ending) {
        case Ending::DuplicateKeyOnLastFile:
            tx.in(last, [&] {
                // fillTendons has already stored the key (1, 5, 0, 0), so this insert must fail.
                tx.database().execute("INSERT INTO " + quoteTableName(tx.table(last, "TENDON")) +
                                          " (TD_CODE, TD_MECODE, TD_STCODE, TD_NUM) VALUES (1, 5, 0, 0)",
                                      {});
            });
            break;
        case Ending::NullKeyOnLastFileRecordset:
            tx.in(last, [&] {
                Recordset rs = tx.database().openTable(tx.table(last, "TENDON"));
                rs.addNew();
                // Value() is Null, which a key column does not accept. The test expects this path
                // through a recordset to report kValueRequired.
                rs.setField("TD_CODE", Value());
                rs.update();
            });
            break;
        case Ending::DestroyedWithoutCommit:
            break;
        case Ending::RolledBack:
            tx.rollback();
            EXPECT_FALSE(tx.active());
            tx.rollback(); // twice is harmless
            break;
        }
    } catch (const DbError& e) {
        failure = e;
    }
    // Endings with number 0 must not throw at all. The others must throw exactly the listed number
    // and name the last file.
    if (ending.number == 0) {
        EXPECT_FALSE(failure) << failure->what();
    } else {
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->number(), ending.number);
        // An error during the save gives the file name alone, while one from opening the files
        // gives the full path, as the tests of the constructor expect.
        EXPECT_EQ(failure->file(), cat.files.back().path.filename().string());
    }
    cat.expectUnchanged(before);
}

const EndingCase kEndings[] = {
    {"duplicate key on the last file", Ending::DuplicateKeyOnLastFile, DbError::kDuplicateKey},
    {"null key through a recordset of the last file", Ending::NullKeyOnLastFileRecordset, DbError::kValueRequired},
    {"destroyed without commit", Ending::DestroyedWithoutCommit, 0},
    {"rolled back", Ending::RolledBack, 0},
};

// Builds a text such as "2 files rolled back" and passes it through CaseName, because gtest does
// not allow spaces in test names.
std::string abortName(const ::testing::TestParamInfo<std::tuple<std::size_t, EndingCase>>& info)
{
    return test_support::CaseName(std::to_string(std::get<0>(info.param)) + " files " + std::get<1>(info.param).name);
}

// The value 2 gives the test name suffix "2Files".
INSTANTIATE_TEST_SUITE_P(TwoAndThree, CatalogTransactionFiles, ::testing::Values(2u, 3u),
                         [](const auto& info) { return std::to_string(info.param) + "Files"; });
// Two file counts times four endings make eight tests.
INSTANTIATE_TEST_SUITE_P(TwoAndThree, CatalogTransactionAbort,
                         ::testing::Combine(::testing::Values(2u, 3u), ::testing::ValuesIn(kEndings)), abortName);

// A process that dies in the middle of a save, after the engine has already
// written changed pages into the files (a small page cache forces that),
// leaves hot journals behind; the next opener of each file rolls it back,
// so every file is again exactly what it was.
TEST(CatalogTransactionCrash, AKilledSaveIsUndoneByTheNextOpener)
{
    Catalogues cat(3);
    const auto before = cat.snapshot();
    // The block runs in a child process. std::_Exit ends that process without running destructors,
    // so tx neither commits nor rolls back, and the parent is left with the files as the child
    // dropped them.
    EXPECT_EXIT(
        {
            CatalogTransaction tx(cat.files);
            for (const auto& f : cat.files) {
                const std::string schema = parseTableName(tx.table(f.name, "TENDON"))->schema;
                // The setting belongs to one schema, so it is made for each file in turn; for the
                // first file the schema is "main".
                tx.database().execute("PRAGMA " + quoteIdentifier(schema) + ".cache_size = 2");
                // 1000 rows with names of 200 characters come to at least 200,000 bytes per file,
                // far more than two cached pages can hold, so pages must be written out before any
                // commit.
                for (int num = 100; num < 1100; ++num)
                    tx.database().execute(
                        "INSERT INTO " + quoteTableName(tx.table(f.name, "TENDON")) +
                            " (TD_CODE, TD_MECODE, TD_STCODE, TD_NUM, TD_NAME) VALUES (7, 7, 7, ?, ?)",
                        {num, std::string(200, 'x')});
            }
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    // The two counts below prove that the crash left something to undo. Without them the test
    // would also pass if the child had never touched a file.
    std::size_t journals = 0;
    bool grown = false;
    for (const auto& f : cat.files) {
        journals += std::filesystem::exists(f.path.string() + "-journal") ? 1 : 0;
        // One file that has outgrown its snapshot is enough to show that uncommitted pages reached
        // the disk.
        grown = grown || std::filesystem::file_size(f.path) > before.at(f.name).size();
    }
    ASSERT_EQ(journals, cat.files.size()) << "the save did not die half-way";
    ASSERT_TRUE(grown) << "no page reached a file before the crash";

    // Each file is opened on its own, which rolls back its journal. This has to come before
    // expectUnchanged, which also fails on any journal still in the folder.
    for (const auto& f : cat.files)
        CatalogDatabase(f.path).close();
    cat.expectUnchanged(before);
}

// A file that cannot take part fails the save before any file is written,
// names that file, and leaves no file locked.
TEST(CatalogTransactionOpen, AFileThatCannotTakePartFailsFirstAndIsNamed)
{
    struct Case {
        const char* what;
        std::size_t bad; // which of the three files
        std::function<void(const std::filesystem::path&)> spoil;
        int number;
    };
    // Declared before the cases because their callbacks capture it by reference. It keeps the
    // other connection open from spoil until the reset further down.
    std::optional<CatalogDatabase> holder;
    const Case cases[] = {
        {"first file missing", 0, [](const auto& p) { std::filesystem::remove(p); }, DbError::kFileNotFound},
        {"last file missing", 2, [](const auto& p) { std::filesystem::remove(p); }, DbError::kFileNotFound},
        {"middle file not a database", 1,
         [](const auto& p) { std::ofstream(p, std::ios::binary | std::ios::trunc) << std::string(4096, 'x'); },
         DbError::kUnrecognizedFormat},
        {"last file open in another connection", 2, [&](const auto& p) { holder.emplace(p); }, DbError::kFileInUse},
        {"middle file read by another connection", 1,
         [&](const auto& p) { holder.emplace(p, CatalogDatabase::OpenOptions{.exclusive = true, .readOnly = true}); },
         DbError::kFileInUse},
        {"first file open in another connection", 0, [&](const auto& p) { holder.emplace(p); }, DbError::kFileInUse},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Catalogues cat(3);
        c.spoil(cat.files[c.bad].path);
        // Taken after spoiling, so the comparison is with the damaged state: a removed file must
        // stay missing and a text file must keep its text.
        const auto before = cat.snapshot();
        try {
            CatalogTransaction tx(cat.files);
            ADD_FAILURE() << "opened";
        } catch (const DbError& e) {
            EXPECT_EQ(e.number(), c.number) << e.what();
            // The full path is expected here, and it must be that of the bad file even when files
            // before it in the list were good.
            EXPECT_EQ(e.file(), cat.files[c.bad].path.string());
        }
        // holder outlives the loop. Without this reset its connection would still be open when cat
        // goes and its folder is removed.
        holder.reset();
        for (const auto& f : cat.files)
            EXPECT_TRUE(bytesOf(f.path) == before.at(f.name)) << f.name << " changed";
        // Nothing stays locked: every good file opens exclusively again.
        for (std::size_t i = 0; i < cat.files.size(); ++i) {
            // The spoiled file is left out, as it may be missing or not a database.
            if (i != c.bad) {
                EXPECT_NO_THROW(CatalogDatabase{cat.files[i].path}) << cat.files[i].name;
            }
        }
    }
}

// A reader that came to an attached file after the save began keeps the
// commit from writing it; the commit fails, and no file keeps any write
// even when the engine had begun writing the files before the last one.
TEST(CatalogTransactionCommit, AReaderOfTheLastFileFailsTheCommitAndChangesNothing)
{
    Catalogues cat(3);
    const auto before = cat.snapshot();
    std::optional<DbError> failure;
    try {
        CatalogTransaction tx(cat.files);
        writeEveryFile(tx, cat.files);
        // This open succeeds although the save has already changed the file inside its
        // transaction: the writes still sit with the writer, and readers are shut out only when
        // the commit comes to write the file. The reader must stay alive across commit.
        CatalogDatabase reader(cat.files[2].path, {.exclusive = true, .readOnly = true});
        tx.commit();
    } catch (const DbError& e) {
        failure = e;
    }
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->number(), DbError::kFileInUse) << failure->what();
    // The error carries the name of the first file, although the reader sits on the third. Callers
    // cannot use it to find the file that was busy.
    EXPECT_EQ(failure->file(), cat.files[0].path.filename().string());
    cat.expectUnchanged(before);
}

TEST(CatalogTransactionOpen, WriteProtectedFileIsRefused)
{
    Catalogues cat(2);
    const auto& path = cat.files[1].path;
    // Only the second file is protected, so the refusal has to come from a file that is attached,
    // not from the first one opened.
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    if (::access(path.c_str(), W_OK) == 0)
        GTEST_SKIP() << "running with rights that ignore write protection";
    try {
        CatalogTransaction tx(cat.files);
        ADD_FAILURE() << "opened";
    } catch (const DbError& e) {
        EXPECT_EQ(e.number(), DbError::kCannotOpen);
        EXPECT_EQ(e.file(), path.string());
    }
}

TEST(CatalogTransactionOpen, EveryFileUsesARollbackJournalEvenWhenMadeForWal)
{
    Catalogues cat(3);
    for (const auto& f : cat.files) {
        // WAL mode is stored in the database file, so it is still set when the transaction opens
        // the file later.
        CatalogDatabase db(f.path, {.exclusive = false});
        Recordset rs = db.openQuery("PRAGMA journal_mode = WAL");
        ASSERT_EQ(rs.field(0).asText(""), "wal");
    }
    // SQLite makes a commit across attached files atomic as a whole only with rollback journals.
    // In WAL mode each file would be atomic just by itself, and a crash could leave some files
    // saved and others not.
    CatalogTransaction tx(cat.files);
    for (const auto& f : cat.files)
        EXPECT_EQ(tx.journalMode(f.name), "delete") << f.name;
}

TEST(CatalogTransactionOpen, NamesOfFilesAndTablesAreChecked)
{
    Catalogues cat(2);
    // Gives 0 when the transaction opens. Every list passed below is expected to be refused, so
    // the files are free again for the transaction opened after these checks.
    auto numberOf = [&](std::vector<CatalogTransaction::File> files) {
        try {
            CatalogTransaction tx(std::move(files));
        } catch (const DbError& e) {
            return e.number();
        }
        return 0;
    };
    const auto a = cat.files[0].path;
    const auto b = cat.files[1].path;
    EXPECT_EQ(numberOf({}), VbError::kInvalidArgument);
    // SQLite uses "main" and "temp" for schemas of its own, so no file may take them, in any
    // letter case, as "TEMP" shows.
    EXPECT_EQ(numberOf({{"main", a}, {"b", b}}), DbError::kInvalidName);
    EXPECT_EQ(numberOf({{"a", a}, {"TEMP", b}}), DbError::kInvalidName);
    EXPECT_EQ(numberOf({{"a", a}, {"x\"; DROP", b}}), DbError::kInvalidName);
    // Schema names ignore letter case, so "a" and "A" would be the same schema. Each name is valid
    // by itself, hence a different number from the lines above.
    EXPECT_EQ(numberOf({{"a", a}, {"A", b}}), VbError::kInvalidArgument);

    CatalogTransaction tx(cat.files);
    EXPECT_EQ(tx.table("tmst", "TENDON"), "main.TENDON");
    EXPECT_EQ(tx.table("tendon", "TENDON"), "tendon.TENDON");
    // Catalogues(2) holds only "tmst" and "tendon", so "name" is unknown to this transaction.
    EXPECT_THROW(tx.table("name", "TENDON"), DbError);
    EXPECT_THROW(tx.table("tendon", "TENDON; --"), DbError);
    EXPECT_TRUE(tx.database().tableExists("tendon.TENDON"));
    EXPECT_FALSE(tx.database().tableExists("tendon.TMST"));
    EXPECT_FALSE(tx.database().tableExists("name.TENDON")); // no file of that name
    try {
        tx.database().openTable("name.TENDON");
        ADD_FAILURE() << "opened a table of no file";
    } catch (const DbError& e) {
        EXPECT_EQ(e.number(), DbError::kTableNotFound);
    }
    EXPECT_EQ(tx.database().primaryKeyColumns("tendon.TENDON"),
              (std::vector<std::string>{"TD_CODE", "TD_MECODE", "TD_STCODE", "TD_NUM"}));
    // Both bounds are (1, 5), so the box holds just that method: 4 types times 5 numbers make 20
    // rows. The neighbours (1, 4), (1, 6) and (2, 5) stay out.
    Recordset box = tx.database().selectKeyBox("tendon.TENDON", {"TD_CODE", "TD_MECODE"}, {1, 5}, {1, 5});
    EXPECT_EQ(box.recordCount(), 20u);
}

} // namespace
} // namespace tarvek::catalogdb
