// The catalogue build step: table files are read strictly, and a faulty one
// stops the build with its file and line instead of yielding a database.

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "anchorcalc/engine/CatalogLoader.h"
#include "platform/catalogdb/CatalogDatabase.h"
#include "platform/catalogdb/Transaction.h"
#include "testsupport/CaseName.h"
#include "testsupport/ScratchDir.h"

namespace tarvek::anchor {
namespace {

namespace fs = std::filesystem;
using catalogdb::ColumnType;
using catalogdb::TableSchema;
using catalogdb::Value;
using test_support::ScratchDir;
namespace loader = CatalogLoader;

// A small layout with one column of each type and a key.
TableSchema sampleSchema()
{
    // The last list is the key: it is why a header without ID is refused below, and why a second
    // row with the same ID fails in LoadTable.
    return TableSchema{"SAMPLE",
                       {{"ID", ColumnType::Integer, Value(0)},
                        {"R", ColumnType::Real, Value(0.0)},
                        {"T", ColumnType::Text, Value("")}},
                       {"ID"}};
}

TEST(CatalogLoader, ConvertsCellsToTheColumnTypesAndEmptyNumbersToNull)
{
    // A byte-order mark, CRLF line ends, a trailing empty line and a header
    // naming the columns in its own order are all accepted.
    const std::string text = "\xEF\xBB\xBFT\tID\tR\r\n"
                             "定着ナット\t1\t2.5\r\n"
                             "\t-2\t\r\n"
                             "\r\n";
    // Only the text is parsed here; the file name is carried along for error messages and nothing
    // is read from disk.
    const loader::TableData data = loader::ParseTable(text, sampleSchema(), "SAMPLE.tsv");

    EXPECT_EQ(data.table, "SAMPLE");
    // The columns keep the header's order T, ID, R, not the schema's ID, R, T, and the cells of
    // each row follow it. Code using the rows must pair them with this list, never with the
    // schema's.
    EXPECT_EQ(data.columns, (std::vector<std::string>{"T", "ID", "R"}));
    ASSERT_EQ(data.rows.size(), 2u);
    EXPECT_EQ(data.rows[0], (std::vector<Value>{Value("定着ナット"), Value(1), Value(2.5)}));
    // An empty text is the empty text the editors save; an empty number is Null.
    EXPECT_EQ(data.rows[1], (std::vector<Value>{Value(""), Value(-2), Value()}));
    EXPECT_EQ(data.lines, (std::vector<int>{2, 3}));
}

// A table text with one fault and the error it must raise. The description also becomes the test's
// name through CaseName, so two cases must not share one.
struct BadFile {
    const char* what;
    std::string text;
    int line;
    const char* reason; // part of the message
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of BadFile;
// without it a failing case would be printed as raw bytes.
void PrintTo(const BadFile& bad, std::ostream* os)
{
    *os << bad.what;
}

class CatalogLoaderRefuses : public ::testing::TestWithParam<BadFile> {};

TEST_P(CatalogLoaderRefuses, NamingTheFileAndLine)
{
    const BadFile& bad = GetParam();
    try {
        loader::ParseTable(bad.text, sampleSchema(), "dbX/SAMPLE.tsv");
        // FAIL returns from the test without throwing, so the handler below cannot mistake it for
        // the expected error. An exception of another type passes the handler and fails the test
        // as well.
        FAIL() << bad.what << ": accepted";
    } catch (const loader::LoadError& e) {
        EXPECT_EQ(e.file(), "dbX/SAMPLE.tsv") << bad.what;
        EXPECT_EQ(e.line(), bad.line) << bad.what << ": " << e.what();
        // The fragment may stand anywhere in the reason, which leaves the rest of the wording free
        // to change.
        EXPECT_NE(e.reason().find(bad.reason), std::string::npos) << bad.what << ": " << e.what();
        // With start position 0, rfind yields 0 only if the text begins with the prefix. For "too
        // few cells" that prefix is "dbX/SAMPLE.tsv:3: ".
        EXPECT_EQ(std::string(e.what()).rfind("dbX/SAMPLE.tsv:" + std::to_string(bad.line) + ": ", 0), 0u) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    MalformedTables, CatalogLoaderRefuses,
    ::testing::Values(BadFile{"empty file", "", 1, "name the columns"},
                      BadFile{"unknown column", "ID\tR\tWIDTH\n", 1, "unknown column \"WIDTH\""},
                      BadFile{"column named twice", "ID\tR\tR\n", 1, "named twice"},
                      BadFile{"key column left out", "R\tT\n1.0\tx\n", 1, "key column \"ID\""},
                      BadFile{"too few cells", "ID\tR\tT\n1\t2\tx\n2\t3\n", 3, "2 cells"},
                      BadFile{"too many cells", "ID\tR\n1\t2\t3\n", 2, "3 cells"},
                      BadFile{"text in a whole-number column", "ID\tR\n1\t2\nl2\t3\n", 3, "not a whole number"},
                      BadFile{"decimal in a whole-number column", "ID\n1.5\n", 2, "not a whole number"},
                      BadFile{"blank padding in a number", "ID\n 1\n", 2, "not a whole number"},
                      BadFile{"whole number beyond 32 bits", "ID\n2147483648\n", 2, "32-bit range"},
                      BadFile{"text in a real column", "ID\tR\n1\t12,7\n", 2, "not a decimal number"},
                      BadFile{"exponent in a real column", "ID\tR\n1\t1e3\n", 2, "not a decimal number"},
                      BadFile{"not-a-number in a real column", "ID\tR\n1\tnan\n", 2, "not a decimal number"},
                      BadFile{"text in another code page", "ID\tT\n1\t\x92\xE8\n", 2, "UTF-8"},
                      BadFile{"cut-off UTF-8 sequence", "ID\tT\n1\t\xE5\xAE\n", 2, "UTF-8"}),
    [](const ::testing::TestParamInfo<BadFile>& info) { return test_support::CaseName(info.param.what); });

TEST(CatalogLoader, DuplicateKeyIsRefusedAtItsLine)
{
    // Declared first and so destroyed last: the database is closed before its folder is removed.
    ScratchDir scratch;
    catalogdb::CatalogDatabase db(scratch / "x.sqlite", {.create = true});
    const loader::TableData data = loader::ParseTable("ID\tT\n1\ta\n2\tb\n1\tc\n", sampleSchema(), "SAMPLE.tsv");
    catalogdb::Transaction transaction(db);
    try {
        loader::LoadTable(db, sampleSchema(), data, "SAMPLE.tsv");
        FAIL() << "duplicate key accepted";
    } catch (const loader::LoadError& e) {
        EXPECT_EQ(e.line(), 4) << e.what();
    }
}

// A catalogue source folder in a scratch folder: dbNAME with its two tables.
class CatalogLoaderBuild : public ::testing::Test {
protected:
    // A later call replaces the earlier text, which lets one test build first from a good table
    // and then from a faulty one.
    void putName(const std::string& text) { scratch_.put("src/dbNAME/NAME.tsv", text); }
    void putVersion() { scratch_.put("src/dbNAME/FileVersionTBL.tsv", "FileVersion\n14.02\n"); }
    // The folder's own name, dbNAME, is one of the catalogue names that SchemasForCatalog knows.
    fs::path source() const { return scratch_ / "src/dbNAME"; }
    fs::path output() const { return scratch_ / "out/dbNAME.sqlite"; }

    // Creates the output folder but no database, so a test can tell from the file's absence that a
    // refused build wrote none.
    void SetUp() override { fs::create_directories(scratch_ / "out"); }

    ScratchDir scratch_;
};

TEST_F(CatalogLoaderBuild, WritesEveryRowOfEveryTable)
{
    putName("NM_CODE\tNM_MECODE\tNM_PLATE1\tNM_NAT1\n1\t18\t18N/mm2\t溝付き支圧板\n1\t19\t\t\n");
    putVersion();
    loader::BuildCatalog(output(), source());

    catalogdb::CatalogDatabase db(output(), {.exclusive = false, .readOnly = true});
    // The order is fixed by the query, so method 18 comes first and 19 after moveNext, whatever
    // order the rows are stored in.
    auto rs = db.openQuery("SELECT NM_MECODE, NM_PLATE1, NM_NAT1, NM_PLATE2 FROM NAME ORDER BY NM_MECODE");
    ASSERT_EQ(rs.recordCount(), 2u);
    EXPECT_EQ(rs.field("NM_NAT1"), Value("溝付き支圧板"));
    EXPECT_EQ(rs.field("NM_PLATE2"), Value("")); // a column the file leaves out takes its default
    rs.moveNext();
    EXPECT_EQ(rs.field("NM_PLATE1"), Value("")); // an empty text cell is the empty text, never Null
    auto version = db.openQuery("SELECT FileVersion FROM FileVersionTBL");
    // The version is compared as text, not as the number 14.02.
    EXPECT_EQ(version.field("FileVersion"), Value("14.02"));
    EXPECT_FALSE(fs::exists(output().string() + ".building"));
}

TEST_F(CatalogLoaderBuild, FaultyRowLeavesThePreviousDatabaseInPlace)
{
    putName("NM_CODE\tNM_MECODE\tNM_PLATE1\n1\t18\tA\n");
    putVersion();
    loader::BuildCatalog(output(), source());
    // Bytes are compared instead of rows: both faulty tables below begin with the same good row,
    // so a look at that row alone could miss a database that had been half rewritten.
    const auto before = ScratchDir::read(output());

    putName("NM_CODE\tNM_MECODE\tNM_PLATE1\n1\t18\tA\n1\tx\tB\n");
    try {
        loader::BuildCatalog(output(), source());
        FAIL() << "faulty table accepted";
    } catch (const loader::LoadError& e) {
        EXPECT_EQ(e.file(), (source() / "NAME.tsv").string());
        EXPECT_EQ(e.line(), 3);
    }
    EXPECT_EQ(ScratchDir::read(output()), before);
    EXPECT_FALSE(fs::exists(output().string() + ".building"));

    // A row the database refuses (a repeated key) is caught the same way,
    // after the file was created: it must not survive either.
    putName("NM_CODE\tNM_MECODE\tNM_PLATE1\n1\t18\tA\n1\t18\tB\n");
    EXPECT_THROW(loader::BuildCatalog(output(), source()), loader::LoadError);
    EXPECT_EQ(ScratchDir::read(output()), before);
    EXPECT_FALSE(fs::exists(output().string() + ".building"));
}

// The steps share one source folder, and each fault is put right before the next is tried;
// otherwise a later refusal could come from an earlier fault.
TEST_F(CatalogLoaderBuild, FolderMustHoldExactlyTheTablesOfItsCatalogue)
{
    putName("NM_CODE\tNM_MECODE\n1\t18\n");
    try {
        loader::BuildCatalog(output(), source());
        FAIL() << "missing FileVersionTBL accepted";
    } catch (const loader::LoadError& e) {
        // The error names the file that is absent, so the message tells which table to supply.
        EXPECT_EQ(e.file(), (source() / "FileVersionTBL.tsv").string()) << e.what();
    }

    putVersion();
    // TMST is a known table, but it belongs to dbTMST; a table file of another catalogue is
    // refused here, not ignored.
    scratch_.put("src/dbNAME/TMST.tsv", "MT_CODE\tMT_MECODE\n1\t1\n");
    EXPECT_THROW(loader::BuildCatalog(output(), source()), loader::LoadError);
    fs::remove(source() / "TMST.tsv");

    scratch_.put("src/dbOTHER/NAME.tsv", "NM_CODE\tNM_MECODE\n1\t18\n");
    EXPECT_THROW(loader::BuildCatalog(output(), scratch_ / "src/dbOTHER"), loader::LoadError);
    // Checked before the good build below, which does create the file.
    EXPECT_FALSE(fs::exists(output()));

    scratch_.put("src/dbNAME/notes.txt", "not a table"); // only .tsv files are tables
    loader::BuildCatalog(output(), source());
    EXPECT_TRUE(fs::exists(output()));
}

TEST(CatalogLoader, KnowsTheTablesOfEachCatalogue)
{
    // The names keep the order of the schemas, so the comparisons below fix the order of the
    // tables as well as their presence.
    auto names = [](const std::vector<TableSchema>& schemas) {
        std::vector<std::string> out;
        for (const auto& s : schemas)
            out.push_back(s.name);
        return out;
    };
    EXPECT_EQ(names(loader::SchemasForCatalog("dbTMST")), (std::vector<std::string>{"TMST", "FileVersionTBL"}));
    EXPECT_EQ(names(loader::SchemasForCatalog("dbTENDON")), (std::vector<std::string>{"TENDON", "FileVersionTBL"}));
    EXPECT_EQ(names(loader::SchemasForCatalog("dbNAME")), (std::vector<std::string>{"NAME", "FileVersionTBL"}));
    EXPECT_EQ(names(loader::SchemasForCatalog("dbAncKensaku")),
              (std::vector<std::string>{"KouhouListTBL", "KikakuTypeTBL", "CheckMarkTBL", "BackupKouhouListTBL",
                                        "BackupKikakuTypeTBL", "BackupCheckMarkTBL", "FileVersionTBL"}));
    // An unknown catalogue name gives an empty list, not an exception, so a caller has to test for
    // it.
    EXPECT_TRUE(loader::SchemasForCatalog("dbHanryoku").empty());
}

} // namespace
} // namespace tarvek::anchor
