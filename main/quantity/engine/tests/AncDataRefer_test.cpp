/*
 * Runs the anchor database import and the factory reset against real SQLite files in a scratch
 * folder and checks what ends up in the working folder. SetUp fills that folder from the factory
 * data, and a test then puts old or current databases into its parent, which serves as the import
 * source. A fake host takes the place of the program's reload and factory restore, and a recording
 * sink answers questions and keeps the messages. Both outlive the dialogs, so counters and
 * messages add up over the calls within one test.
 */
#include "main/quantity/engine/AncDataRefer.h"

#include "common/FileError.h"
#include "platform/catalogdb/CatalogDatabase.h"
#include "testsupport/ScratchDir.h"
#include "testsupport/TestPaths.h"

#include <gtest/gtest.h>

namespace tarvek::quantity {
namespace {

using catalogdb::CatalogDatabase;

// Catalogues as version 11.01 left them: no version table, no display orders.
void MakeOldCatalogues(const std::filesystem::path& folder)
{
    CatalogDatabase::OpenOptions create;
    create.create = true;
    {
        CatalogDatabase db(folder / "dbTMST.sqlite", create);
        std::string cols = "MT_CODE INTEGER, MT_MECODE INTEGER, MT_DLTFLG TEXT, MT_INTFLG INTEGER, MT_MENAME TEXT, "
                           "MT_STANUM INTEGER, MT_ASS TEXT";
        // Each k adds five columns, for example MT_STANAME1 TEXT and MT_TENLD1SI INTEGER: the
        // MT_TEN and MT_SUR names take SI after the number and hold integers, the others are text.
        for (int k = 1; k <= 7; ++k)
            for (const char* c : {"MT_STANAME", "MT_STATITL", "MT_SAKUF", "MT_TENLD", "MT_SURLD"})
                cols += ", " + std::string(c) + std::to_string(k) +
                        (std::string(c).starts_with("MT_TEN") || std::string(c).starts_with("MT_SUR") ? "SI INTEGER"
                                                                                                      : " TEXT");
        for (int i = 1; i <= 5; ++i)
            for (int j = 1; j <= 4; ++j)
                cols += ", MT_TYPNAME" + std::to_string(i) + std::to_string(j) + " TEXT";
        db.execute("CREATE TABLE TMST (" + cols + ")");
        db.execute("INSERT INTO TMST (MT_CODE, MT_MECODE, MT_DLTFLG, MT_MENAME, MT_STANUM) VALUES (1, 0, '0', "
                   "'PC鋼線より線', 17)");
        db.execute("INSERT INTO TMST (MT_CODE, MT_MECODE, MT_DLTFLG, MT_MENAME, MT_STANUM) VALUES (1, 1, '0', "
                   "'仮設', 2)");
    }
    {
        CatalogDatabase db(folder / "dbTENDON.sqlite", create);
        // Left without rows, so whatever TENDON rows a test finds after importing these files came
        // from the upgrade.
        db.execute("CREATE TABLE TENDON (TD_CODE INTEGER, TD_MECODE INTEGER, TD_STCODE INTEGER, TD_NUM INTEGER, "
                   "TD_FLG INTEGER, TD_NAME TEXT, TD_DIAMETER REAL, TD_SYUTYOU REAL, TD_TENLD INTEGER, TD_TENLDSI "
                   "INTEGER, TD_SURLD INTEGER, TD_SURLDSI INTEGER, TD_REMAIN INTEGER, TD_PLTLEG1 INTEGER, TD_PLTLEG2 "
                   "INTEGER, TD_PLTTHK1 INTEGER, TD_PLTTHK2 INTEGER, TD_PLTH1 INTEGER, TD_PLTH2 INTEGER, TD_NUT1 "
                   "INTEGER, TD_NUT2 INTEGER, TD_SAKU1 INTEGER)");
    }
    {
        CatalogDatabase db(folder / "dbNAME.sqlite", create);
        db.execute("CREATE TABLE NAME (NM_CODE INTEGER, NM_MECODE INTEGER, NM_PLATE1 TEXT, NM_PLATE2 TEXT, NM_NAT1 "
                   "TEXT, NM_NAT2 TEXT)");
    }
    {
        CatalogDatabase db(folder / "dbAncKensaku.sqlite", create);
        for (const char* t : {"KouhouListTBL", "BackupKouhouListTBL"}) {
            db.execute("CREATE TABLE " + std::string(t) +
                       " (KouhouID INTEGER, KouhouName TEXT, JyoukenID INTEGER, DelFlag INTEGER)");
            // Three methods and no DispNo column: the upgrade has to number them itself, and the
            // upgrade test reads the numbers back. The columns not named here stay null.
            for (int id = 1; id <= 3; ++id)
                db.execute("INSERT INTO " + std::string(t) + " (KouhouID, KouhouName) VALUES (?, ?)",
                           {id, "M" + std::to_string(id)});
        }
        for (const char* t : {"KikakuTypeTBL", "BackupKikakuTypeTBL"})
            db.execute("CREATE TABLE " + std::string(t) +
                       " (KouhouID INTEGER, KikakuID INTEGER, KikakuName TEXT, KouhouTypeID INTEGER)");
        for (const char* t : {"CheckMarkTBL", "BackupCheckMarkTBL"})
            db.execute("CREATE TABLE " + std::string(t) + " (KouhouID INTEGER, TypeItemID INTEGER)");
    }
}

// Counts what the dialog asks of its host and answers as the test prescribes; no failure text
// means that the restore succeeded.
struct FakeHost : AncDataReferHost {
    std::optional<std::string> RestoreFactoryFiles(const std::vector<std::string_view>& names) override
    {
        restored = names.size();
        return restoreFailure;
    }
    bool ReloadCatalogues() override
    {
        ++reloads;
        // Prescribed answers are used up from the front, one per reload; once none is left, a
        // reload succeeds.
        return reloadAnswers.empty() ? true : [&] {
            const bool a = reloadAnswers.front();
            reloadAnswers.erase(reloadAnswers.begin());
            return a;
        }();
    }
    std::size_t restored = 0;
    std::optional<std::string> restoreFailure;
    int reloads = 0;
    std::vector<bool> reloadAnswers;
};

class AncDataReferTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(dir / "DividoDova" / "AncDB00");
        const auto factory = std::filesystem::path(TARVEK_FACTORY_DATA_DIR) / "DividoDova" / "AncDB00";
        for (const std::string_view f : AnchorDatabaseFiles())
            std::filesystem::copy_file(factory / f, dir / "DividoDova" / "AncDB00" / f);
        sink.answerWith = MessageAnswer::Yes;
    }
    std::string WorkingBytes(std::string_view f) { return readFileBytes(dir / "DividoDova" / "AncDB00" / f); }
    // The working folder is passed first, the folder with the old data second. Each call makes a
    // new dialog, so only the files, the host and the sink carry over from one to the next.
    AncDataRefer Dialog() { return AncDataRefer({dir / "DividoDova" / "AncDB00", dir / "DividoDova"}, host, sink); }

    test_support::ScratchDir dir;
    FakeHost host;
    RecordingMessageSink sink;
};

// The source folder holds nothing but the AncDB00 subfolder here, so the import ends with a single
// message and neither the method master nor the host is touched.
TEST_F(AncDataReferTest, WithoutOldDataNothingIsCopied)
{
    const std::string before = WorkingBytes("dbTMST.sqlite");
    EXPECT_FALSE(Dialog().Import());
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, kNoOldDataText);
    EXPECT_EQ(WorkingBytes("dbTMST.sqlite"), before);
    EXPECT_EQ(host.reloads, 0);
}

TEST_F(AncDataReferTest, AnOldInstallationIsUpgradedAndSwappedIn)
{
    MakeOldCatalogues(dir / "DividoDova");
    EXPECT_TRUE(Dialog().Import());
    EXPECT_EQ(host.reloads, 1);
    const auto working = dir / "DividoDova" / "AncDB00";
    for (const std::string_view f : AnchorDatabaseFiles()) {
        CatalogDatabase db(working / f);
        catalogdb::Recordset rs = db.openQuery("SELECT FileVersion FROM FileVersionTBL WHERE ID = 1");
        ASSERT_FALSE(rs.eof()) << f;
        EXPECT_EQ(rs.field("FileVersion").asText(), "11.02") << f;
    }
    CatalogDatabase search(working / "dbAncKensaku.sqlite");
    catalogdb::Recordset order = search.openQuery("SELECT KouhouID, DispNo FROM KouhouListTBL ORDER BY DispNo");
    std::vector<std::pair<int, int>> rows;
    for (; !order.eof(); order.moveNext())
        rows.emplace_back(order.field("KouhouID").asInt32(), order.field("DispNo").asInt32(-1));
    // Method 28 comes in at second place, and the old methods 2 and 3 move on by one to 3 and 4.
    // The list is compared whole, so a lost or repeated method fails too.
    EXPECT_EQ(rows, (std::vector<std::pair<int, int>>{{1, 1}, {28, 2}, {2, 3}, {3, 4}}))
        << "KPアンカー between methods 1 and 2";
    CatalogDatabase tmst(working / "dbTMST.sqlite");
    catalogdb::Recordset kp =
        tmst.openQuery("SELECT MT_MEDISPNO, MT_TYPNAME11 FROM TMST WHERE MT_CODE = 1 AND MT_MECODE = 18");
    ASSERT_FALSE(kp.eof());
    EXPECT_EQ(kp.field("MT_MEDISPNO").asInt32(), 2);
    CatalogDatabase tendon(working / "dbTENDON.sqlite");
    EXPECT_EQ(tendon.openQuery("SELECT * FROM TENDON WHERE TD_MECODE = 18").recordCount(), 14u);
    // Neither the old file set aside nor the prepared copy may remain once the swap is done.
    EXPECT_FALSE(std::filesystem::exists(working / "~previous-dbTMST.sqlite"));
    EXPECT_FALSE(std::filesystem::exists(working / "~import-dbTMST.sqlite"));
}

// Files already at the current version must come through byte for byte: an upgrade step that
// rewrote the method master would change it.
TEST_F(AncDataReferTest, CurrentDatabasesAreCopiedAndLeftUnchanged)
{
    const auto factory = std::filesystem::path(TARVEK_FACTORY_DATA_DIR) / "DividoDova" / "AncDB00";
    for (const std::string_view f : AnchorDatabaseFiles())
        std::filesystem::copy_file(factory / f, dir / "DividoDova" / f);
    EXPECT_TRUE(Dialog().Import());
    EXPECT_EQ(WorkingBytes("dbTMST.sqlite"), readFileBytes(factory / "dbTMST.sqlite"));
}

TEST_F(AncDataReferTest, AFailedUpgradeKeepsTheWorkingFiles)
{
    MakeOldCatalogues(dir / "DividoDova");
    {
        CatalogDatabase db(dir / "DividoDova" / "dbNAME.sqlite");
        // Breaks just one of the four files, so the others could still be upgraded; the import has
        // to get all of them ready before it swaps the first.
        db.execute("DROP TABLE NAME");
    }
    const std::string before = WorkingBytes("dbTMST.sqlite");
    EXPECT_FALSE(Dialog().Import());
    ASSERT_EQ(sink.messages.size(), 2u);
    EXPECT_TRUE(sink.messages[1].text.starts_with(std::string(kImportFailedText)));
    EXPECT_EQ(WorkingBytes("dbTMST.sqlite"), before) << "nothing swapped, even the upgraded method master";
    EXPECT_EQ(host.reloads, 0);
}

TEST_F(AncDataReferTest, AFailedReloadPutsTheWorkingFilesBack)
{
    MakeOldCatalogues(dir / "DividoDova");
    const std::string before = WorkingBytes("dbTENDON.sqlite");
    // The first answer is for the imported files, the second for the old ones put back after it.
    host.reloadAnswers = {false, true};
    EXPECT_FALSE(Dialog().Import());
    EXPECT_EQ(host.reloads, 2) << "reloaded again on the old files";
    EXPECT_EQ(WorkingBytes("dbTENDON.sqlite"), before);
    EXPECT_EQ(sink.messages.back().text, kImportFailedText);
    // The old files do not load either: said, not passed over.
    host.reloadAnswers = {false, false};
    // The source folder still holds the old data after the first import, so the same import can
    // run a second time.
    EXPECT_FALSE(Dialog().Import());
    EXPECT_EQ(sink.messages.back().text, std::string(kImportFailedText) + "\r" + std::string(kReloadFailedText));
    EXPECT_EQ(WorkingBytes("dbTENDON.sqlite"), before);
}

TEST_F(AncDataReferTest, RestoreUsesTheFactoryResetAndNeverUpgrades)
{
    EXPECT_TRUE(Dialog().RestoreDefaults());
    // One name for each of the four database files; the host does the copying and the dialog then
    // asks it for a reload.
    EXPECT_EQ(host.restored, 4u);
    EXPECT_EQ(host.reloads, 1);
    host.restoreFailure = "dbNAME.sqlite";
    EXPECT_FALSE(Dialog().RestoreDefaults());
    EXPECT_EQ(sink.messages.back().text, std::string(kImportFailedText) + "\rdbNAME.sqlite");
    sink.answerWith = MessageAnswer::No;
    // Set back to 0 because the calls before left a count in it; only then does the last check
    // show that a no stops the restore.
    host.restored = 0;
    EXPECT_FALSE(Dialog().RestoreDefaults());
    EXPECT_EQ(host.restored, 0u);
}

} // namespace
} // namespace tarvek::quantity
