#include "main/quantity/engine/AncDataRefer.h"
#include "main/quantity/engine/JetCatalogueImport.h"

#include "common/FileError.h"
#include "platform/catalogdb/CatalogDatabase.h"
#include "platform/mdb/tests/JetWriter.h"
#include "testsupport/ScratchDir.h"
#include "testsupport/TestPaths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

namespace tarvek::quantity {
namespace {

using catalogdb::CatalogDatabase;
using test_support::JetColumnDef;
using test_support::JetColumnKind;
using test_support::JetTableDef;
using test_support::JetValue;

using Jet = std::map<std::string, std::vector<JetTableDef>>; // file name -> tables

JetValue I(std::int64_t v)
{
    return v;
}
JetValue T(const char* v)
{
    return std::string(v);
}
const JetValue kNull = std::monostate{};

// A table whose columns are `names` of one kind, and whose single row holds
// `value` in each.
void AddColumns(JetTableDef& t, const std::vector<std::string>& names, JetColumnKind kind, const JetValue& value)
{
    for (const std::string& n : names) {
        t.columns.push_back({n, kind});
        for (auto& row : t.rows)
            row.push_back(value);
    }
}

std::vector<std::string> Series(const std::string& base, int from, int to, const std::string& suffix = "")
{
    std::vector<std::string> names;
    for (int n = from; n <= to; ++n)
        names.push_back(base + std::to_string(n) + suffix);
    return names;
}

// The four catalogues as Version 11.01 left them: no FileVersionTBL, no
// display orders; the columns of the catalogues with the kinds a Jet table
// gives them, and a few rows written by hand.
Jet OldInstallation()
{
    Jet jet;
    JetTableDef tmst{"TMST",
                     {{"MT_CODE", JetColumnKind::Integer},
                      {"MT_MECODE", JetColumnKind::Integer},
                      {"MT_DLTFLG", JetColumnKind::Text},
                      {"MT_INTFLG", JetColumnKind::Boolean},
                      {"MT_MENAME", JetColumnKind::Text},
                      {"MT_STANUM", JetColumnKind::Integer}},
                     {{I(1), I(0), T("0"), I(0), T("PC鋼より線"), I(17)}, {I(1), I(1), T("0"), I(1), T("仮設"), I(2)}}};
    AddColumns(tmst, Series("MT_STANAME", 1, 7), JetColumnKind::Text, kNull);
    AddColumns(tmst, Series("MT_STATITL", 1, 7), JetColumnKind::Text, kNull);
    AddColumns(tmst, Series("MT_SAKUF", 1, 7), JetColumnKind::Text, T("0"));
    AddColumns(tmst, Series("MT_TENLD", 1, 7, "SI"), JetColumnKind::Long, I(0));
    AddColumns(tmst, Series("MT_SURLD", 1, 7, "SI"), JetColumnKind::Long, I(0));
    for (int i = 1; i <= 5; ++i)
        AddColumns(tmst, Series("MT_TYPNAME" + std::to_string(i), 1, 4), JetColumnKind::Text, kNull);
    AddColumns(tmst, {"MT_ASS"}, JetColumnKind::Text, T("メーカー資料　H20"));
    jet["dbTMST.mdb"] = {tmst};

    JetTableDef tendon{
        "TENDON",
        {{"TD_CODE", JetColumnKind::Integer},
         {"TD_MECODE", JetColumnKind::Integer},
         {"TD_STCODE", JetColumnKind::Integer},
         {"TD_NUM", JetColumnKind::Integer},
         {"TD_FLG", JetColumnKind::Text},
         {"TD_NAME", JetColumnKind::Text},
         {"TD_DIAMETER", JetColumnKind::Single},
         {"TD_SYUTYOU", JetColumnKind::Single},
         {"TD_TENLD", JetColumnKind::Long},
         {"TD_TENLDSI", JetColumnKind::Long},
         {"TD_SURLD", JetColumnKind::Long},
         {"TD_SURLDSI", JetColumnKind::Long},
         {"TD_REMAIN", JetColumnKind::Long}},
        {{I(1), I(1), I(0), I(0), T("1"), T("F-1"), 12.7, 38.6, I(0), I(183000), I(0), I(156000), I(1000)}}};
    AddColumns(tendon, Series("TD_PLTLEG", 1, 10), JetColumnKind::Integer, I(200));
    AddColumns(tendon, Series("TD_PLTTHK", 1, 10), JetColumnKind::Integer, I(19));
    AddColumns(tendon, {"TD_PLTH1", "TD_PLTH2", "TD_NUT1", "TD_NUT2"}, JetColumnKind::Single, 87.5);
    AddColumns(tendon, Series("TD_SAKU", 1, 5), JetColumnKind::Integer, I(115));
    jet["dbTENDON.mdb"] = {tendon};

    JetTableDef name{
        "NAME", {{"NM_CODE", JetColumnKind::Integer}, {"NM_MECODE", JetColumnKind::Integer}}, {{I(1), I(1)}}};
    AddColumns(name, Series("NM_PLATE", 1, 10), JetColumnKind::Text, kNull);
    AddColumns(name, {"NM_NAT1", "NM_NAT2"}, JetColumnKind::Text, T("ナット"));
    name.rows[0][2] = T("18N/mm2");
    jet["dbNAME.mdb"] = {name};

    std::vector<JetTableDef> search;
    for (const char* t : {"KouhouListTBL", "BackupKouhouListTBL"}) {
        JetTableDef methods{t,
                            {{"KouhouID", JetColumnKind::Long},
                             {"KouhouName", JetColumnKind::Text},
                             {"JyoukenID", JetColumnKind::Long},
                             {"DelFlag", JetColumnKind::Long}},
                            {}};
        for (int id = 1; id <= 3; ++id)
            methods.rows.push_back({I(id), JetValue("M" + std::to_string(id)), I(1), I(0)});
        search.push_back(methods);
    }
    for (const char* t : {"KikakuTypeTBL", "BackupKikakuTypeTBL"})
        search.push_back({t,
                          {{"KouhouID", JetColumnKind::Long},
                           {"KikakuID", JetColumnKind::Long},
                           {"KikakuName", JetColumnKind::Text},
                           {"KouhouTypeID", JetColumnKind::Long}},
                          {{I(1), I(0), T("F型"), I(1)}}});
    for (const char* t : {"CheckMarkTBL", "BackupCheckMarkTBL"})
        search.push_back({t, {{"KouhouID", JetColumnKind::Long}, {"TypeItemID", JetColumnKind::Long}}, {{I(1), I(3)}}});
    jet["dbAncKensaku.mdb"] = search;
    return jet;
}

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
        sink.answerWith = MessageAnswer::Yes;
    }
    std::filesystem::path working() const { return dir / "DividoDova" / "AncDB00"; }
    void Write(const Jet& jet)
    {
        for (const auto& [file, tables] : jet)
            test_support::WriteJetFile(dir / "DividoDova" / file, tables);
    }
    bool Import() { return AncDataRefer({working(), dir / "DividoDova"}, host, sink).Import(); }
    std::string Bytes(std::string_view f) { return readFileBytes(working() / f); }

    test_support::ScratchDir dir;
    Host host;
    RecordingMessageSink sink;
};

TEST_F(JetImportTest, AnOldInstallationsJetDatabasesAreReadAndUpgraded)
{
    Write(OldInstallation());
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

        CatalogDatabase tendon(working() / "dbTENDON.sqlite");
        catalogdb::Recordset t = tendon.openQuery("SELECT TD_NAME, TD_SYUTYOU, TD_DIAMETER, TD_TENLDSI, TD_REMAIN, "
                                                  "TD_PLTLEG10, TD_NUT2, TD_SAKU5 FROM TENDON "
                                                  "WHERE TD_MECODE = 1");
        ASSERT_FALSE(t.eof());
        EXPECT_EQ(t.field("TD_NAME").asText(), "F-1");
        EXPECT_DOUBLE_EQ(t.field("TD_SYUTYOU").asDouble(), 38.6) << "the Single as the old program showed it";
        EXPECT_DOUBLE_EQ(t.field("TD_DIAMETER").asDouble(), 12.7);
        EXPECT_EQ(t.field("TD_TENLDSI").asInt32(), 183000);
        EXPECT_EQ(t.field("TD_REMAIN").asInt32(), 1000);
        EXPECT_EQ(t.field("TD_PLTLEG10").asInt32(), 200);
        EXPECT_DOUBLE_EQ(t.field("TD_NUT2").asDouble(), 87.5);
        EXPECT_EQ(t.field("TD_SAKU5").asInt32(), 115);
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
            EXPECT_EQ(rows, (std::vector<std::pair<int, int>>{{1, 1}, {28, 2}, {2, 3}, {3, 4}})) << table;
        }
        EXPECT_EQ(
            search.openQuery("SELECT * FROM KikakuTypeTBL WHERE KouhouID = 1 AND KikakuName = 'F型'").recordCount(),
            1u);
        EXPECT_EQ(search.openQuery("SELECT * FROM BackupCheckMarkTBL").recordCount(), 5u) << "one old, four KP marks";
    }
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
    struct Case {
        const char* what;
        std::function<void(Jet&)> change;
        std::string detail;
    };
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
             JetTableDef& t = j["dbNAME.mdb"][0];
             t.columns.pop_back();
             t.rows[0].pop_back();
         },
         "dbNAME.mdb, table NAME: no column NM_NAT2"},
        {"text where a number belongs",
         [&](Jet& j) {
             column(j, "dbTENDON.mdb", 12).kind = JetColumnKind::Text;
             j["dbTENDON.mdb"][0].rows[0][12] = T("1000");
         },
         "dbTENDON.mdb, table TENDON: column TD_REMAIN holds Text, not a number"},
        {"decimals where a whole number belongs",
         [&](Jet& j) {
             column(j, "dbTENDON.mdb", 12).kind = JetColumnKind::Double;
             j["dbTENDON.mdb"][0].rows[0][12] = 1000.5;
         },
         "dbTENDON.mdb, table TENDON, row 1: column TD_REMAIN holds 1000.5, not a whole number"},
        {"a method listed twice",
         [](Jet& j) {
             auto& rows = j["dbTMST.mdb"][0].rows;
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
        for (const auto& f : std::filesystem::directory_iterator(dir / "DividoDova"))
            if (f.is_regular_file())
                std::filesystem::remove(f.path());
        Write(jet);
        sink.messages.clear();
        EXPECT_FALSE(Import()) << c.what;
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
        std::ofstream(dir / "DividoDova" / "dbAncKensaku.mdb", std::ios::binary | std::ios::trunc)
            << std::string(8192, 'x');
    }
    EXPECT_FALSE(Import());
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
