// The criteria store as the windows use it: a save writes the file and
// replaces the library's table as one step that fully happens or changes
// nothing, and picked values land in the case's place of the unit system.

#include "anchorcalc/engine/CriteriaStore.h"
#include "anchorcalc/engine/clsAnchor.h"
#include "anchorcalc/tests/AnchorStateAccess.h"
#include "common/MessageSink.h"
#include "common/VbError.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace tarvek::anchor {
namespace {

namespace fs = std::filesystem;
using test_support::ScratchDir;

// Gives each test a library that works on its own scratch copy of the factory ini files, so saves
// reach real files without touching the factory data or another test.
class CriteriaStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = scratch / "DividoDova";
        fs::create_directories(dir);
        for (const auto& entry : fs::directory_iterator(fs::path(TARVEK_FACTORY_DATA_DIR) / "DividoDova")) {
            if (entry.path().extension() == ".ini") {
                fs::copy_file(entry.path(), dir / entry.path().filename());
            }
        }
        lib.DataPath(dir);
        // The tables must be loaded before a test edits them, since the save tests start from
        // Table() and compare the whole set with what the files hold.
        ASSERT_TRUE(basAncIni::LoadAllIni(MutableState(lib).Criteria, dir, sink));
    }

    // Reads the files again into fresh tables, so a test can compare what is on disk with what the
    // library holds. The separate sink keeps messages of this read out of the counts taken on the
    // fixture's sink.
    CriteriaTables reload()
    {
        CriteriaTables fresh;
        RecordingMessageSink quiet;
        EXPECT_TRUE(basAncIni::LoadAllIni(fresh, dir, quiet));
        return fresh;
    }

    // A saver that fails as a full disk does, before anything is renamed.
    void failEverySave()
    {
        // The throw stands in for the write itself, so the store has to turn the VbError into a
        // message and a false result.
        lib.Criteria().SetFileSaver([](const fs::path& path, std::string_view) {
            throw VbError(VbError::kDiskFull, "disk full: " + path.string());
        });
    }

    ScratchDir scratch;
    fs::path dir;
    // Declared before lib, which is constructed with it; members are destroyed in reverse order,
    // so the sink outlives the library.
    RecordingMessageSink sink;
    clsAnchor lib{sink};
};

// One edit per kind of file: a required file with lists, a required file
// with a flag, and a self-creating file that is written whole.
struct SaveCase {
    // One row of the save tests. saveEdited changes a copy of one table and saves it; holdsEdit
    // looks for that same change in a full set of tables.
    const char* name;
    const char* file;
    std::function<bool(CriteriaStore&)> saveEdited;
    std::function<bool(const CriteriaTables&)> holdsEdit;
};

const SaveCase kSaveCases[] = {
    {"SafetyFactor", "SK_3.ini",
     [](CriteriaStore& s) {
         typIniSK3 t = s.Table<criteria_files::SK3>();
         // The new values must differ from the factory ones, or holdsEdit would pass without a
         // save having happened.
         t.sngFs[1] = 3.2f;
         return s.Save<criteria_files::SK3>(t);
     },
     [](const CriteriaTables& c) { return c.pusrIniSK3.sngFs[1] == 3.2f; }},
    {"BodyLengthWithOption", "M_2.ini",
     [](CriteriaStore& s) {
         typM2l t = s.Table<criteria_files::M2>();
         t.sngUpp = 12.5f;
         t.intReCal = 1;
         return s.Save<criteria_files::M2>(t);
     },
     [](const CriteriaTables& c) { return c.pusrIniM2.sngUpp == 12.5f && c.pusrIniM2.intReCal == 1; }},
    {"ShsBondStress", "SK_06.ini",
     [](CriteriaStore& s) {
         typIniSK06 t = s.Table<criteria_files::SK06>();
         t.sngTau[1][2][1] = 1.7f;
         return s.Save<criteria_files::SK06>(t);
     },
     [](const CriteriaTables& c) { return c.pusrIniSK06.sngTau[1][2][1] == 1.7f; }},
};

class CriteriaStoreSaveTest : public CriteriaStoreTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(CriteriaStoreSaveTest, SavedTableIsTheLibrarysAndTheFilesAtOnce)
{
    ASSERT_TRUE(GetParam().saveEdited(lib.Criteria()));
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_TRUE(GetParam().holdsEdit(MutableState(lib).Criteria));
    // Comparing the whole set shows two things at once: the edited values survive the trip through
    // the file's text, and the other tables still match their files.
    EXPECT_EQ(reload(), MutableState(lib).Criteria);
}

TEST_P(CriteriaStoreSaveTest, FailedWriteLeavesTableAndFileAsTheyWere)
{
    const CriteriaTables before = MutableState(lib).Criteria;
    // Raw bytes are compared rather than parsed values, so even a rewrite with equal content but
    // another layout would be noticed.
    const std::string bytesBefore = ScratchDir::read(dir / GetParam().file);
    failEverySave();

    EXPECT_FALSE(GetParam().saveEdited(lib.Criteria()));

    // Exactly one box appears for a failed save, and it names the full path of the file concerned.
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].caption, "環境エラー");
    EXPECT_EQ(sink.messages[0].text, "ディスクがいっぱいです。\r\rファイル名：" + (dir / GetParam().file).string());
    EXPECT_EQ(MutableState(lib).Criteria, before);
    EXPECT_EQ(ScratchDir::read(dir / GetParam().file), bytesBefore);
}

INSTANTIATE_TEST_SUITE_P(Files, CriteriaStoreSaveTest, ::testing::ValuesIn(kSaveCases),
                         [](const ::testing::TestParamInfo<SaveCase>& info) { return std::string(info.param.name); });

TEST_F(CriteriaStoreTest, TableIsACopyTheEditorMayChangeFreely)
{
    typIniSK1 copy = lib.Criteria().Table<criteria_files::SK1>();
    copy.sngFric[0][0][1] = 9.0f;
    EXPECT_NE(MutableState(lib).Criteria.pusrIniSK1.sngFric[0][0][1], 9.0f);
}

TEST_F(CriteriaStoreTest, PickedStressesGoToThePlaceOfTheUnitSystem)
{
    for (std::int16_t unit : {0, 1}) {
        SCOPED_TRACE(unit);
        // Cleared in each round, so that the zero expected in the other unit's place cannot be a
        // leftover of the round before.
        MutableState(lib).CurrentAncData = {};
        MutableState(lib).UnitFlag = unit;
        lib.Criteria().PickSkinFriction(0.35f);
        lib.Criteria().PickFrictionStress(0.8f);
        lib.Criteria().PickSafetyFactor(2.5f);
        const auto& cond = MutableState(lib).CurrentAncData.usrCond;
        EXPECT_FLOAT_EQ(cond[unit].sngResFri, 0.35f);
        EXPECT_FLOAT_EQ(cond[1 - unit].sngResFri, 0.0f);
        EXPECT_FLOAT_EQ(cond[unit].sngStrsFri, 0.8f);
        // The safety factor has no unit, so it lands in entry 0 in both rounds, unlike the two
        // stresses.
        EXPECT_FLOAT_EQ(cond[0].sngDSafetyFac, 2.5f);
    }
}

TEST_F(CriteriaStoreTest, BondStressForARowThatIsGoneChangesNothing)
{
    const typANCINF before = MutableState(lib).CurrentAncData;
    // No rows were selected in this fixture, so row 3 has no place; the pick reports false instead
    // of writing past the list.
    EXPECT_FALSE(lib.Criteria().PickBondStress(3, 1.2f));
    EXPECT_EQ(MutableState(lib).CurrentAncData, before);
}

TEST_F(CriteriaStoreTest, RsiTableIsReadIntoTheLibraryAndCreatedWhenMissing)
{
    // With the file gone the values cannot come from disk: the call has to supply 0.5 and 0.75
    // itself, store them in the library's table and write the file anew.
    fs::remove(dir / "RSI_Tta.ini");
    const std::array<float, 3> tta = lib.Criteria().RsiTta();
    EXPECT_FLOAT_EQ(tta[1], 0.5f);
    EXPECT_FLOAT_EQ(tta[2], 0.75f);
    EXPECT_EQ(MutableState(lib).Criteria.psngIniRsiTta, tta);
    EXPECT_TRUE(fs::exists(dir / "RSI_Tta.ini"));
}

} // namespace
} // namespace tarvek::anchor
