// Saves of the catalogue editors that change several files at once, on
// copies of the factory catalogues: everything is saved, or (with one
// "ＤＢエラー" box naming the file) nothing, byte for byte.

#include "anchorcalc/engine/CatalogSave.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "anchorcalc/tests/CatalogFixture.h"
#include "platform/catalogdb/DbError.h"
#include "testsupport/CaseName.h"
#include "testsupport/TestPaths.h"

namespace tarvek::anchor {
namespace {

namespace fs = std::filesystem;
using catalogdb::DbError;

using testing::fileBytes;

// Meant for count(*) queries: these yield one row even when nothing matches, so the first field is
// read without testing for the end.
std::int64_t countOf(const fs::path& path, const std::string& sql, const std::vector<catalogdb::Value>& params)
{
    catalogdb::CatalogDatabase db(path, {.exclusive = false, .readOnly = true});
    return db.openQuery(sql, params).field(0).asInt64();
}

class CatalogSave : public ::testing::Test {
protected:
    void SetUp() override
    {
        const fs::path factory = fs::path(TARVEK_FACTORY_DATA_DIR) / "DividoDova" / "AncDB00";
        for (const std::string_view file : {kTmstFileName, kTendonFileName, kNameFileName}) {
            // A skip in SetUp also keeps the test body from running, so without built catalogues
            // these tests are reported as skipped, not failed.
            if (!fs::exists(factory / file))
                GTEST_SKIP() << "factory catalogues not built";
            // The tests write only to these copies; the factory files are shared and must stay as
            // built.
            fs::copy_file(factory / file, dir.file(file));
        }
    }

    fs::path path(std::string_view file) const { return dir.path() / file; }

    // A file that is absent gets no entry. fileBytes returns an empty string for an absent file
    // and for an empty one, so the two could not be told apart by their bytes.
    std::map<std::string, std::string> snapshot() const
    {
        std::map<std::string, std::string> bytes;
        for (const std::string_view file : {kTmstFileName, kTendonFileName, kNameFileName})
            if (fs::exists(path(file)))
                bytes[std::string(file)] = fileBytes(path(file));
        return bytes;
    }

    // Reads one whole method row through the single-file reader. The sink is the one the save
    // uses, so a box raised here would count in the test's own message checks.
    typTMSTINF tmstRow(std::int16_t code, std::int16_t meCode)
    {
        basDB_TMST::TmstDb db(dir.path(), sink);
        EXPECT_TRUE(db.OpenTmstDB());
        // The same key as lower and upper bound selects just that one row.
        EXPECT_EQ(db.SelectTmst({code, meCode}, {code, meCode}), 1);
        typTMSTINF rec;
        EXPECT_EQ(db.ReadNextTmst(rec), kReadDone);
        // The file must be closed before a save follows: a tendon file still held by another
        // opener makes the save fail, as one of the failure cases shows.
        db.CloseTmstDB();
        return rec;
    }

    // Works as tmstRow does, with the key in the order code, method, type, number.
    typTENDONINF tendonRow(const typTENDONKEY& key)
    {
        basDB_TENDON::TendonDb db(dir.path(), sink);
        EXPECT_TRUE(db.OpenTendonDB());
        EXPECT_EQ(db.SelectTendons(key, key), 1);
        typTENDONINF rec;
        EXPECT_EQ(db.ReadNextTendon(rec), kReadDone);
        db.CloseTendonDB();
        return rec;
    }

    std::int16_t save(std::vector<CatalogFile> files, const std::function<void(CatalogSaveRows&)>& write)
    {
        // The generation goes in by pointer, so a test can see whether the save advanced it.
        return SaveCatalogFiles(dir.path(), files, sink, &generation, write);
    }

    // First member, so destroyed last, after everything that might still refer to the folder.
    testing::ScratchFolder dir;
    RecordingMessageSink sink;
    CatalogGeneration generation;
};

TEST_F(CatalogSave, AMethodAndItsTendonsAreSavedTogether)
{
    // The row is read whole and one field changed, so the comparison at the end also proves that
    // the other columns come through the save unharmed.
    typTMSTINF method = tmstRow(1, 1);
    method.strMeName = "仮設アンカー改";
    typTENDONINF first = tendonRow({1, 1, 0, 0});
    first.strName = "○5-1改";
    typTENDONINF added = first;
    // Only the number differs from the first tendon, giving the key 1, 1, 0, 99. That is a new
    // row, while the first tendon's key exists already.
    added.intNum = 99;
    added.strName = "追加";
    const std::int64_t tendonsBefore = testing::rowCount(path(kTendonFileName), "TENDON");

    EXPECT_EQ(save({CatalogFile::Tmst, CatalogFile::Tendon},
                   [&](CatalogSaveRows& rows) {
                       rows.SaveTmst(method);
                       rows.SaveTendon(first);
                       rows.SaveTendon(added);
                   }),
              kWriteDone);

    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(generation.value(), 1u); // once for the whole save, not per row
    EXPECT_EQ(testing::cellOf(path(kTmstFileName), "TMST", "MT_MENAME", "MT_CODE = ? AND MT_MECODE = ?", {1, 1}),
              catalogdb::Value("仮設アンカー改"));
    const std::string tendonWhere = "TD_CODE = ? AND TD_MECODE = ? AND TD_STCODE = ? AND TD_NUM = ?";
    EXPECT_EQ(testing::cellOf(path(kTendonFileName), "TENDON", "TD_NAME", tendonWhere, {1, 1, 0, 0}),
              catalogdb::Value("○5-1改"));
    EXPECT_EQ(testing::cellOf(path(kTendonFileName), "TENDON", "TD_NAME", tendonWhere, {1, 1, 0, 99}),
              catalogdb::Value("追加"));
    // Two tendons were saved but the count grows by one: SaveTendon replaces the row if the key
    // exists and adds one if it does not.
    EXPECT_EQ(testing::rowCount(path(kTendonFileName), "TENDON"), tendonsBefore + 1);
    EXPECT_EQ(tmstRow(1, 1), method); // read back through the single-file reader
}

TEST_F(CatalogSave, AMethodDeleteChangesAllThreeFiles)
{
    const std::string methodTendons = "SELECT count(*) FROM TENDON WHERE TD_CODE = ? AND TD_MECODE = ?";
    // Stops the test if the method has no tendons to begin with, since a count of 0 after the
    // delete would then prove nothing.
    ASSERT_EQ(countOf(path(kTendonFileName), methodTendons, {1, 1}), 24);
    std::vector<typTENDONKEY> keys;
    {
        // The enclosing block closes this reader before the save needs the same file.
        catalogdb::CatalogDatabase db(path(kTendonFileName), {.exclusive = false, .readOnly = true});
        for (auto rs = db.openQuery("SELECT TD_STCODE, TD_NUM FROM TENDON WHERE TD_CODE = 1 AND TD_MECODE = 1");
             !rs.eof(); rs.moveNext())
            keys.push_back({1, 1, rs.field(0).asInt16(), rs.field(1).asInt16()});
    }
    typTMSTINF method = tmstRow(1, 1);
    // The method row itself is not removed: it stays in the table with its delete flag set, while
    // its tendon and name rows are really deleted.
    method.strDltFlg = "1";

    EXPECT_EQ(save({CatalogFile::Tmst, CatalogFile::Tendon, CatalogFile::Name},
                   [&](CatalogSaveRows& rows) {
                       rows.SaveTmst(method);
                       for (const typTENDONKEY& key : keys)
                           rows.DeleteTendon(key);
                       rows.DeleteName({1, 1});
                       rows.DeleteName({1, 77}); // no such row: nothing to do, no failure
                   }),
              kWriteDone);

    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(generation.value(), 1u);
    EXPECT_EQ(testing::cellOf(path(kTmstFileName), "TMST", "MT_DLTFLG", "MT_CODE = ? AND MT_MECODE = ?", {1, 1}),
              catalogdb::Value("1"));
    EXPECT_EQ(countOf(path(kTendonFileName), methodTendons, {1, 1}), 0);
    EXPECT_EQ(countOf(path(kTendonFileName), methodTendons, {1, 2}), 24); // the next method untouched
    EXPECT_EQ(countOf(path(kNameFileName), "SELECT count(*) FROM NAME WHERE NM_CODE = ? AND NM_MECODE = ?", {1, 1}), 0);
    EXPECT_EQ(countOf(path(kNameFileName), "SELECT count(*) FROM NAME WHERE NM_CODE = ? AND NM_MECODE = ?", {1, 2}), 1);
}

// Every way a three-file save can fail: one box naming the file, no file
// changed, the generation where it was.
struct FailureCase {
    const char* name;
    // Runs on the scratch folder after SetUp has filled it and before the snapshot, so its changes
    // belong to the state the save must preserve. May be null.
    std::function<void(const fs::path& folder)> prepare; // before the copies are taken
    std::vector<CatalogFile> files;
    bool throwAfterWriting; // the caller's own failure after all its rows
    bool holdTendonFile;    // another opener holds dbTENDON meanwhile
    // Failures in opening a file show its full path, those met while writing rows only the file
    // name; hence the prefix in some cases and not in others.
    std::string fileText;   // "<folder>/" is replaced by the scratch folder
    int number;
};

void PrintTo(const FailureCase& c, std::ostream* os)
{
    *os << c.name;
}

// Takes the parameter through WithParamInterface so that CatalogSave can stay a plain fixture for
// the TEST_F tests above.
class CatalogSaveFailure : public CatalogSave, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(CatalogSaveFailure, ShowsOneBoxAndChangesNoFile)
{
    const FailureCase& c = GetParam();
    if (c.prepare)
        c.prepare(dir.path());
    const auto before = snapshot();
    typTMSTINF method = tmstRow(1, 1);
    method.strMeName = "保存されない";
    // Read before the holder below opens the file, since this helper has to open it too.
    typTENDONINF tendon = tendonRow({1, 1, 0, 0});
    tendon.intNum = 99;
    typNAMEINF name;
    name.intCode = 1;
    // Key 1, 99 has to be a new row: the trigger of the first case fires on INSERT only and would
    // let an update pass.
    name.intMeCode = 99;
    name.strPlate[0] = "保存されない";
    // Optional, so that the file is held in one case only and can be released at a chosen point.
    std::optional<basDB_TENDON::TendonDb> holder;
    if (c.holdTendonFile) {
        holder.emplace(dir.path(), sink);
        ASSERT_TRUE(holder->OpenTendonDB());
    }

    EXPECT_EQ(save(c.files,
                   [&](CatalogSaveRows& rows) {
                       rows.SaveTmst(method);
                       rows.SaveTendon(tendon);
                       rows.DeleteTendon({1, 1, 0, 1});
                       // The last row written. When it fails, the method and tendon changes have
                       // already been made and must be undone in their files.
                       rows.SaveName(name);
                       // This error comes from no file at all; the box then names the method file,
                       // the first in the list.
                       if (c.throwAfterWriting)
                           throw VbError(VbError::kOverflow, "オーバーフローしました。");
                   }),
              kWriteFailed);

    // Released before the files are read back and the folder is listed.
    holder.reset();
    std::string fileText = c.fileText;
    // The placeholder is 9 characters long, so substr(9) leaves the bare file name to be joined to
    // the scratch folder.
    if (fileText.starts_with("<folder>/"))
        fileText = (dir.path() / fileText.substr(9)).string();
    const Message& box = testing::onlyMessage(sink);
    EXPECT_EQ(box.caption, "ＤＢエラー");
    EXPECT_TRUE(box.text.starts_with(testing::dbErrorHead(fileText, c.number))) << box.text;
    EXPECT_EQ(generation.value(), 0u);
    // Wrapped in EXPECT_TRUE so that a difference prints the file's name and not two whole
    // databases.
    for (const auto& [file, bytes] : before)
        EXPECT_TRUE(fileBytes(path(file)) == bytes) << file << " changed";
    // A journal or other working file beside a catalogue has a different extension and would be
    // caught here.
    for (const auto& entry : fs::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().extension(), ".sqlite") << "left behind: " << entry.path();
}

const std::vector<CatalogFile> kAllThree = {CatalogFile::Tmst, CatalogFile::Tendon, CatalogFile::Name};

// The trigger is stored in the catalogue itself, so it also meets the save's own connection.
// Updates and deletes still pass.
void refuseNewNames(const fs::path& folder)
{
    catalogdb::CatalogDatabase db(folder / kNameFileName);
    db.execute("CREATE TRIGGER refuse_new_names BEFORE INSERT ON NAME BEGIN SELECT RAISE(ABORT, 'refused'); END");
}

// The first three cases fail after the files are open, while rows are being written or just after;
// the last three fail because a file cannot be opened. Both kinds must end with the same single
// box and unchanged files.
INSTANTIATE_TEST_SUITE_P(
    Failures, CatalogSaveFailure,
    ::testing::Values(FailureCase{"the last file refuses its row", refuseNewNames, kAllThree, false, false,
                                  std::string(kNameFileName), DbError::kRuleViolation},
                      FailureCase{"the caller fails after writing every file", nullptr, kAllThree, true, false,
                                  std::string(kTmstFileName), VbError::kOverflow},
                      FailureCase{"a file not named for the save is written",
                                  nullptr,
                                  {CatalogFile::Tmst, CatalogFile::Tendon},
                                  false,
                                  false,
                                  std::string(kNameFileName),
                                  DbError::kItemNotFound},
                      FailureCase{"the tendon file is held by another opener", nullptr, kAllThree, false, true,
                                  "<folder>/" + std::string(kTendonFileName), DbError::kFileInUse},
                      FailureCase{"the name file is missing", [](const fs::path& f) { fs::remove(f / kNameFileName); },
                                  kAllThree, false, false, "<folder>/" + std::string(kNameFileName),
                                  DbError::kFileNotFound},
                      FailureCase{"the name file is no database",
                                  [](const fs::path& f) { testing::writeGarbage(f / kNameFileName); }, kAllThree, false,
                                  false, "<folder>/" + std::string(kNameFileName), DbError::kUnrecognizedFormat}),
    [](const auto& info) { return test_support::CaseName(info.param.name); });

} // namespace
} // namespace tarvek::anchor
