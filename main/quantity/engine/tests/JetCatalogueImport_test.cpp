/*
 * Runs the catalogue import against a scratch copy of the factory's SQLite catalogues, with Jet
 * files written into the folder above it. A test takes the map from OldInstallation, changes it
 * where needed, passes it to Write and then calls Import, which reads the files from disk. The
 * outcome is judged from the rows read back from the SQLite files, the messages collected in the
 * sink and the reload count of the host.
 */
#include "main/quantity/engine/AncDataRefer.h"
#include "main/quantity/engine/JetCatalogueImport.h"

#include "common/FileError.h"
#include "main/quantity/engine/tests/OldJetInstallation.h"
#include "platform/catalogdb/CatalogDatabase.h"
#include "testsupport/ScratchDir.h"
#include "testsupport/TestPaths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

namespace tarvek::quantity {
namespace {

using catalogdb::CatalogDatabase;
using namespace jet_fixture;

// Plays the program around the import. Its reload count tells the tests whether an import went
// through: 1 after a success, 0 after refusals.
struct Host : AncDataReferHost {
    std::optional<std::string> RestoreFactoryFiles(const std::vector<std::string_view>&) override { return {}; }
    bool ReloadCatalogues() override
    {
        ++reloads;
        return true;
    }
    int reloads = 0;
};

class JetImportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(working());
        const auto factory = std::filesystem::path(TARVEK_FACTORY_DATA_DIR) / "DividoDova" / "AncDB00";
        for (const std::string_view f : AnchorDatabaseFiles())
            std::filesystem::copy_file(factory / f, working() / f);
        // Questions put through the sink are answered with Yes, so the import does not stop at a
        // confirmation.
        sink.answerWith = MessageAnswer::Yes;
    }
    std::filesystem::path working() const { return dir / "DividoDova" / "AncDB00"; }
    void Write(const Jet& jet)
    {
        for (const auto& [file, tables] : jet)
            test_support::WriteJetFile(dir / "DividoDova" / file, tables);
    }
    // Builds a new AncDataRefer for each call, with the SQLite folder first and the Jet folder
    // second. Host and sink are shared between calls, so reloads and messages add up over a test
    // unless it clears them.
    bool Import() { return AncDataRefer({working(), dir / "DividoDova"}, host, sink).Import(); }
    std::string Bytes(std::string_view f) { return readFileBytes(working() / f); }

    test_support::ScratchDir dir;
    Host host;
    RecordingMessageSink sink;
};

TEST_F(JetImportTest, AnOldInstallationsJetDatabasesAreReadAndUpgraded)
{
    Write(OldInstallation());
    // back() on an empty vector is undefined, hence the check before the last message is printed.
    ASSERT_TRUE(Import()) << (sink.messages.empty() ? "" : sink.messages.back().text);
    EXPECT_EQ(host.reloads, 1);

    {
        CatalogDatabase tmst(working() / "dbTMST.sqlite");
        catalogdb::Recordset m = tmst.openQuery(
            "SELECT MT_MECODE, MT_MENAME, MT_STANUM, MT_INTFLG, MT_MEDISPNO, MT_ASS FROM TMST WHERE MT_CODE = 1 "
            "ORDER BY MT_MECODE");
        std::vector<std::tuple<int, std::string, int, std::string, int>> methods;
        for (; !m.eof(); m.moveNext())
            methods.emplace_back(m.field("MT_MECODE").asInt32(), m.field("MT_MENAME").asText(),
                                 m.field("MT_STANUM").asInt32(), m.field("MT_INTFLG").asText(""),
                                 m.field("MT_MEDISPNO").asInt32(-1));
        // The steel's row now counts 18 methods; method 1 keeps its name, reads
        // its Boolean as Basic does (-1) and gets display order 18; KP comes in.
        EXPECT_EQ(methods,
                  (std::vector<std::tuple<int, std::string, int, std::string, int>>{
                      {0, "PC鋼より線", 18, "0", -1}, {1, "仮設", 2, "-1", 18}, {18, "KPアンカー", 2, "0", 2}}));
        // The columns the old file lacks are there for the readers of the
        // catalogue, with their defaults (a number 0).
        catalogdb::Recordset lacking =
            tmst.openQuery("SELECT MT_PLATENO1, MT_NUTNO7 FROM TMST WHERE MT_CODE = 1 AND MT_MECODE = 1");
        ASSERT_FALSE(lacking.eof());
        // Read with -1 as the fallback, so that a null would not pass for the stored 0.
        EXPECT_EQ(lacking.field("MT_PLATENO1").asInt32(-1), 0);
        EXPECT_EQ(lacking.field("MT_NUTNO7").asInt32(-1), 0);

        CatalogDatabase tendon(working() / "dbTENDON.sqlite");
        catalogdb::Recordset t = tendon.openQuery("SELECT TD_NAME, TD_SYUTYOU, TD_DIAMETER, TD_TENLDSI, TD_REMAIN, "
                                                  "TD_PLTLEG10, TD_NUT2, TD_SAKU5 FROM TENDON "
                                                  "WHERE TD_MECODE = 1");
        ASSERT_FALSE(t.eof());
        EXPECT_EQ(t.field("TD_NAME").asText(), "F-1");
        // The Jet column is a Single. Widened directly, the Single nearest to 38.6 is about
        // 38.5999985, which EXPECT_DOUBLE_EQ would reject, so the value must arrive as the double
        // nearest to 38.6. The same holds for 12.7 below.
        EXPECT_DOUBLE_EQ(t.field("TD_SYUTYOU").asDouble(), 38.6) << "the Single as the old program showed it";
        EXPECT_DOUBLE_EQ(t.field("TD_DIAMETER").asDouble(), 12.7);
        EXPECT_EQ(t.field("TD_TENLDSI").asInt32(), 183000);
        EXPECT_EQ(t.field("TD_REMAIN").asInt32(), 1000);
        EXPECT_EQ(t.field("TD_PLTLEG10").asInt32(), 200);
        EXPECT_DOUBLE_EQ(t.field("TD_NUT2").asDouble(), 87.5);
        EXPECT_EQ(t.field("TD_SAKU5").asInt32(), 115);
        // None of these 14 rows comes from the Jet file, whose TENDON table has a single row, for
        // method 1.
        EXPECT_EQ(tendon.openQuery("SELECT * FROM TENDON WHERE TD_MECODE = 18").recordCount(), 14u);

        CatalogDatabase name(working() / "dbNAME.sqlite");
        catalogdb::Recordset n = name.openQuery("SELECT NM_PLATE1, NM_PLATE2, NM_NAT2 FROM NAME WHERE NM_MECODE = 1");
        ASSERT_FALSE(n.eof());
        EXPECT_EQ(n.field("NM_PLATE1").asText(), "18N/mm2");
        EXPECT_TRUE(n.field("NM_PLATE2").isNull());
        EXPECT_EQ(n.field("NM_NAT2").asText(), "ナット");

        CatalogDatabase search(working() / "dbAncKensaku.sqlite");
        for (const char* table : {"KouhouListTBL", "BackupKouhouListTBL"}) {
            catalogdb::Recordset order =
                search.openQuery("SELECT KouhouID, DispNo FROM " + std::string(table) + " ORDER BY DispNo");
            std::vector<std::pair<int, int>> rows;
            for (; !order.eof(); order.moveNext())
                rows.emplace_back(order.field("KouhouID").asInt32(), order.field("DispNo").asInt32(-1));
            // The old file lists methods 1, 2 and 3 without a DispNo. The upgrade puts 28 in
            // second place, so 2 and 3 get the numbers 3 and 4. The backup table must show the
            // same order.
            EXPECT_EQ(rows, (std::vector<std::pair<int, int>>{{1, 1}, {28, 2}, {2, 3}, {3, 4}})) << table;
        }
        EXPECT_EQ(
            search.openQuery("SELECT * FROM KikakuTypeTBL WHERE KouhouID = 1 AND KikakuName = 'F型'").recordCount(),
            1u);
        EXPECT_EQ(search.openQuery("SELECT * FROM BackupCheckMarkTBL").recordCount(), 5u) << "one old, four KP marks";
    }
    // The old files have no FileVersionTBL, so the version read here cannot come from them.
    for (const std::string_view f : AnchorDatabaseFiles()) {
        CatalogDatabase db(working() / f);
        EXPECT_EQ(db.openQuery("SELECT FileVersion FROM FileVersionTBL WHERE ID = 1").field("FileVersion").asText(),
                  "11.02")
            << f;
    }
}

// A Jet database of 11.02 is taken over as it is: no statement runs twice.
TEST_F(JetImportTest, AJetDatabaseOfTheCurrentVersionIsLeftAsItIs)
{
    Jet jet = OldInstallation();
    jet["dbNAME.mdb"].push_back(
        {"FileVersionTBL", {{"ID", JetColumnKind::Long}, {"FileVersion", JetColumnKind::Text}}, {{I(1), T("11.02")}}});
    Write(jet);
    ASSERT_TRUE(Import());
    CatalogDatabase name(working() / "dbNAME.sqlite");
    EXPECT_EQ(name.openQuery("SELECT * FROM NAME").recordCount(), 1u) << "no KP row added";
}

// A file that is not what the catalogue is refused with the file, the table
// and the column named, and the working catalogues stay as they were.
TEST_F(JetImportTest, AFileThatIsNotTheCatalogueIsRefused)
{
    // One way to spoil the old installation. `change` edits a new copy of the map, and `detail` is
    // the beginning of the text expected after the general failure line.
    struct Case {
        const char* what;
        std::function<void(Jet&)> change;
        std::string detail;
    };
    // Returns a reference into the file's first table, so that a case can edit the column in
    // place. The cases capture this lambda by reference, so it has to outlive them.
    const auto column = [](Jet& jet, const char* file, std::size_t c) -> JetColumnDef& {
        return jet[file][0].columns[c];
    };
    const std::vector<Case> cases{
        {"a table missing", [](Jet& j) { j["dbNAME.mdb"][0].name = "NAMES"; }, "dbNAME.mdb: no table NAME"},
        {"a table of another catalogue",
         [](Jet& j) {
             j["dbTMST.mdb"].push_back({"Sheet1", {{"A", JetColumnKind::Text}}, {}});
         },
         "dbTMST.mdb, table Sheet1: not a table of this catalogue"},
        {"a column of no catalogue", [&](Jet& j) { column(j, "dbTENDON.mdb", 4).name = "TD_FOO"; },
         "dbTENDON.mdb, table TENDON: column TD_FOO is not a column of this table"},
        {"a column missing",
         [](Jet& j) {
             // Column and cell go together, which keeps the row as long as the column list.
             // NM_NAT2 is the last column of the fixture's NAME table.
             JetTableDef& t = j["dbNAME.mdb"][0];
             t.columns.pop_back();
             t.rows[0].pop_back();
         },
         "dbNAME.mdb, table NAME: no column NM_NAT2"},
        {"text where a number belongs",
         [&](Jet& j) {
             // Index 12 is TD_REMAIN. Kind and value change together so that they agree in the
             // file; the text 1000 looks like a number but is refused because the column is Text.
             column(j, "dbTENDON.mdb", 12).kind = JetColumnKind::Text;
             j["dbTENDON.mdb"][0].rows[0][12] = T("1000");
         },
         "dbTENDON.mdb, table TENDON: column TD_REMAIN holds Text, not a number"},
        {"decimals where a whole number belongs",
         [&](Jet& j) {
             // Here the message names the row and the value too, where the Text case names the
             // column alone.
             column(j, "dbTENDON.mdb", 12).kind = JetColumnKind::Double;
             j["dbTENDON.mdb"][0].rows[0][12] = 1000.5;
         },
         "dbTENDON.mdb, table TENDON, row 1: column TD_REMAIN holds 1000.5, not a whole number"},
        {"a method listed twice",
         [](Jet& j) {
             auto& rows = j["dbTMST.mdb"][0].rows;
             // Repeats method 1, which stands in row 2, as row 3. The message counts rows from 1,
             // and the case leaves open what follows the colon.
             rows.push_back(rows.back());
         },
         "dbTMST.mdb, table TMST, row 3: "},
        {"a search table in the wrong place",
         [](Jet& j) { j["dbAncKensaku.mdb"].erase(j["dbAncKensaku.mdb"].begin() + 5); },
         "dbAncKensaku.mdb: no table BackupCheckMarkTBL"},
    };
    const std::string before =
        Bytes("dbTMST.sqlite") + Bytes("dbTENDON.sqlite") + Bytes("dbNAME.sqlite") + Bytes("dbAncKensaku.sqlite");
    for (const Case& c : cases) {
        Jet jet = OldInstallation();
        c.change(jet);
        // Clears the Jet files of the previous case. The iterator does not go into subfolders, and
        // the regular-file check spares AncDB00, where the working catalogues lie.
        for (const auto& f : std::filesystem::directory_iterator(dir / "DividoDova"))
            if (f.is_regular_file())
                std::filesystem::remove(f.path());
        Write(jet);
        sink.messages.clear();
        EXPECT_FALSE(Import()) << c.what;
        // ASSERT ends the test on a wrong count, which keeps messages[1] below within range. The
        // refusal is the second message.
        ASSERT_EQ(sink.messages.size(), 2u) << c.what;
        const std::string expected = std::string(kImportFailedText) + "\r" + c.detail;
        EXPECT_TRUE(sink.messages[1].text.starts_with(expected)) << c.what << ": " << sink.messages[1].text;
        EXPECT_EQ(Bytes("dbTMST.sqlite") + Bytes("dbTENDON.sqlite") + Bytes("dbNAME.sqlite") +
                      Bytes("dbAncKensaku.sqlite"),
                  before)
            << c.what;
        for (const auto& f : std::filesystem::directory_iterator(working()))
            EXPECT_FALSE(f.path().filename().string().starts_with("~")) << c.what << ": " << f.path();
    }
    EXPECT_EQ(host.reloads, 0);
}

// What libmdb cannot open, or a file that is missing, is named too.
TEST_F(JetImportTest, AFileThatCannotBeReadIsNamed)
{
    Jet jet = OldInstallation();
    jet.erase("dbNAME.mdb");
    Write(jet);
    {
        // Replaces the good file with 8192 letters x. The stream is a temporary, so it is closed
        // at the end of the statement, before Import opens the file.
        std::ofstream(dir / "DividoDova" / "dbAncKensaku.mdb", std::ios::binary | std::ios::trunc)
            << std::string(8192, 'x');
    }
    EXPECT_FALSE(Import());
    // Both files are bad at this point, and the unreadable one is reported although dbNAME is
    // missing too. The test therefore also pins which of the two is named first.
    EXPECT_EQ(sink.messages.back().text,
              std::string(kImportFailedText) + "\rdbAncKensaku.mdb: not a Jet database that can be read");
    Write({{"dbAncKensaku.mdb", OldInstallation()["dbAncKensaku.mdb"]}});
    EXPECT_FALSE(Import());
    EXPECT_EQ(sink.messages.back().text, std::string(kImportFailedText) + "\rdbNAME.mdb: no such file");
    EXPECT_EQ(host.reloads, 0);
}

TEST(JetFileNames, AreTheOldInstallationsNames)
{
    EXPECT_EQ(JetFileName("dbTMST.sqlite"), "dbTMST.mdb");
    EXPECT_EQ(JetFileName("dbAncKensaku.sqlite"), "dbAncKensaku.mdb");
}

} // namespace
} // namespace tarvek::quantity
