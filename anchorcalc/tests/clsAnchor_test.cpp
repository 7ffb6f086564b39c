/*
 * Drives clsAnchor through its public members, with FakeWindows standing in for the dialogs and a
 * recording sink for the message boxes. Each library test works on its own copy of the factory
 * data; the paths are set first, and DataInit_LoadAnchorMDB must succeed before anything that
 * needs the catalogues or criteria. The tests then follow a case through the conditions form, the
 * silent calculation, the report calls and the CAD link lookups, using MutableState to see or
 * preset the library's internal state. The last part checks DataKeeperForAncDll directly on an
 * AnchorState.
 */
#include "anchorcalc/engine/clsAnchor.h"
#include "anchorcalc/tests/AnchorStateAccess.h"

#include "anchorcalc/engine/DataKeeperForAncDll.h"
#include "anchorcalc/engine/SearchConditionSchemas.h"
#include "anchorcalc/engine/basAnchor.h"
#include "common/VbError.h"
#include "platform/catalogdb/CatalogDatabase.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <unistd.h>

namespace tarvek::anchor {
namespace {

namespace fs = std::filesystem;

// Records which windows the library asked for and answers the conditions
// form with a preset choice, editing the case the way the form would.
class FakeWindows : public AnchorWindows {
public:
    // The edit is applied whatever the answer will be, as a user may change fields and then
    // cancel. That lets a test check that the library drops such changes.
    bool ShowConditionsForm(clsAnchor& lib) override
    {
        ++conditionsShown;
        if (editCase) {
            editCase(MutableState(lib));
        }
        return answerOk;
    }
    void ShowResultDialog(ResultSession&) override { ++resultShown; }
    void ShowLengthDialog(ResultSession&, std::int16_t printFlag, std::int16_t openFrmType) override
    {
        lengthDialogArgs = {printFlag, openFrmType};
    }
    void ShowCriteriaEditor(clsAnchor&, CriteriaEditor editor) override { editors.push_back(editor); }
    void ShowSearchConditionTable(clsAnchor&, catalogdb::CatalogDatabase& connection) override
    {
        // Whether the connection is open is noted during the call, because that is the moment the
        // window would use it; looking later would say nothing about it.
        searchTableOpen = connection.isOpen();
    }
    void ShowReportPreview(clsAnchor&) override {}
    std::int16_t OutputReportDoc(clsAnchor&, std::int32_t) override { return 0; }

    bool answerOk = false;
    std::function<void(AnchorState&)> editCase;
    int conditionsShown = 0;
    int resultShown = 0;
    // The -1 pair means that the length dialog was not opened, as the calls tested here pass flags
    // that are not negative.
    std::pair<int, int> lengthDialogArgs{-1, -1};
    std::vector<CriteriaEditor> editors;
    bool searchTableOpen = false;
};

// A library started the way the program starts it, on a private copy of the
// factory data (criteria files and the built catalogues).
class AnchorLibraryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id and the test name keep the folders of tests running at the same time
        // apart. Leftovers of an earlier run under the same name are removed before the copy.
        root_ = fs::temp_directory_path() / ("tarvek-clsanchor-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(root_);
        // Tests delete and replace files in this folder, so they must work on a copy and never on
        // the factory data itself.
        fs::copy(fs::path(TARVEK_FACTORY_DATA_DIR) / "DividoDova", root_ / "DividoDova", fs::copy_options::recursive);
        // The paths and the windows are set before any test calls DataInit_LoadAnchorMDB, which
        // reads the files below them. The database folder is given with a trailing backslash, yet
        // it has to lead to the AncDB00 folder of the copy.
        lib_.MainEXEPath(root_);
        lib_.DataPath(root_ / "DividoDova");
        lib_.DatabaseFolder("AncDB00\\");
        lib_.SetWindows(&windows_);
    }
    // The library object still exists at this point, since fixture members are destroyed after
    // TearDown.
    void TearDown() override { fs::remove_all(root_); }

    fs::path root_;
    RecordingMessageSink sink_;
    FakeWindows windows_;
    // Stands last because it is constructed with sink_ and is handed a pointer to windows_.
    // Members are destroyed in reverse order, so both outlive the library.
    clsAnchor lib_{sink_};
};

TEST_F(AnchorLibraryTest, StartsFromTheFactoryDataAndReportsItsLimits)
{
    // An assertion that ends the test, since the limits below are meaningless if the criteria
    // files were not read.
    ASSERT_TRUE(lib_.DataInit_LoadAnchorMDB());
    EXPECT_TRUE(sink_.messages.empty());
    EXPECT_GT(MutableState(lib_).Methods.MethodTableCount, 20);

    const AncLimit limit = lib_.AncLimitGet();
    // M_0.ini: 5 .. 45 degrees for both external forces.
    for (const auto& range : limit.pusrM0.usrVal) {
        // The expected limits are the contents of the factory criteria files, so editing those
        // files means editing this test as well.
        EXPECT_FLOAT_EQ(range.sngLow, 5.0f);
        EXPECT_FLOAT_EQ(range.sngUpp, 45.0f);
    }
    EXPECT_EQ(limit.pusrM1.intRe, 0); // M_1.ini: "しない"
    EXPECT_FLOAT_EQ(limit.pusrM2.sngLow, 3.0f);
    EXPECT_FLOAT_EQ(limit.pusrM2.sngUpp, 10.0f);
    EXPECT_FLOAT_EQ(limit.pusrM3.sngLow, 4.0f);
    EXPECT_EQ(limit.pusrKUSABI.sngLow, 1.0f);
    EXPECT_EQ(limit.pusrKUSABI.sngUpp, 3.0f);
    EXPECT_EQ(limit.pusrKUSABI.intReCal, 0);
    EXPECT_TRUE(limit.pusrKUSABI.strRef[0].empty() && limit.pusrKUSABI.strRef[1].empty());
}

TEST_F(AnchorLibraryTest, AMissingCriteriaFileStopsTheStartWithItsMessage)
{
    fs::remove(root_ / "DividoDova" / "SK_3.ini");
    EXPECT_FALSE(lib_.DataInit_LoadAnchorMDB());
    // Ends the test when there is no message, because back() on an empty vector is undefined.
    ASSERT_FALSE(sink_.messages.empty());
    EXPECT_EQ(sink_.messages.back().caption, "環境エラー");
}

TEST_F(AnchorLibraryTest, AnUnreadableCatalogueStopsTheStartWithAMessage)
{
    // A folder where the method catalogue should be.
    const fs::path tmst = root_ / "DividoDova" / "AncDB00" / "dbTMST.sqlite";
    // The path still exists afterwards but cannot be opened as a database, which is a different
    // failure from a missing file.
    fs::remove(tmst);
    fs::create_directory(tmst);
    EXPECT_FALSE(lib_.DataInit_LoadAnchorMDB());
    EXPECT_FALSE(sink_.messages.empty());
}

TEST_F(AnchorLibraryTest, ReadsTheSearchDatabaseVersion)
{
    EXPECT_EQ(lib_.GetAnchorMDBVersion(root_ / "DividoDova" / "AncDB00" / kSearchConditionFileName), "14.02");

    // Databases made before the version table existed count as 11.01.
    const fs::path old = root_ / "old.sqlite";
    {
        // The inner block closes the new database before GetAnchorMDBVersion opens the same file.
        // Passing false leaves out the version table.
        catalogdb::CatalogDatabase db(old, {.create = true});
        CreateSearchConditionTables(db, false);
    }
    EXPECT_EQ(lib_.GetAnchorMDBVersion(old), "11.01");
}

TEST_F(AnchorLibraryTest, CancelledConditionsLeaveTheCaseAndArgumentsUntouched)
{
    typANCINF original;
    original.strDistName = "地区A";
    original.intTendonNum = 1;
    original.usrTENDON[0].TeityakuType = 2;
    windows_.answerOk = false;
    windows_.editCase = [](AnchorState& s) { s.CurrentAncData.strDistName = "edited"; };

    // Values other than the defaults, so that a cancelled call which reset its reference arguments
    // would be noticed. In the same way, ok starts as true and has to be set to false.
    std::int16_t numType = 1, selType = 2;
    auto check = std::make_shared<CDataCheck>();
    const auto checkBefore = check;
    typ_Anc quantities;
    quantities.Int_DataNum = 7;
    bool ok = true;
    const typANCINF result = lib_.DataSetting(original, numType, selType, check, quantities, 1, 5, 6, &ok);

    EXPECT_FALSE(ok);
    EXPECT_EQ(result.strDistName, "地区A");
    // The form had already written "edited" into the library's current case. After a cancel that
    // case must hold the caller's record again, not just the returned copy.
    EXPECT_EQ(MutableState(lib_).CurrentAncData.strDistName, "地区A");
    EXPECT_EQ(numType, 1);
    EXPECT_EQ(selType, 2);
    // Compares the pointers: the caller must still hold the same check object, not an equal new
    // one.
    EXPECT_EQ(check, checkBefore);
    EXPECT_EQ(quantities.Int_DataNum, 7);
}

TEST_F(AnchorLibraryTest, ConfirmedConditionsSetTheHeadIndexesFromTheAnchorageType)
{
    struct Case {
        std::int16_t teityakuType;
        std::int16_t teityakuMethod;
        std::int16_t liftoff;
        std::int16_t fixing;
    };
    // Type 1 gives index 1 for both heads whatever is passed in. Type 2 takes the passed 5 and 6
    // when the method is 1 and 0 otherwise. Type 3 takes them even with method 0, and type 0 gives
    // 0.
    const Case cases[] = {
        {1, 0, 1, 1}, {2, 0, 0, 0}, {2, 1, 5, 6}, {3, 0, 5, 6}, {0, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "TeityakuType " << c.teityakuType << " method " << c.teityakuMethod);
        typANCINF rec;
        rec.intTendonNum = 1;
        rec.usrTENDON[0].TeityakuType = c.teityakuType;
        windows_.answerOk = true;
        // Plays a user who picks a selection type and a quantity in the form. On OK both have to
        // travel from the library state back into the caller's reference arguments.
        windows_.editCase = [](AnchorState& s) {
            s.CurSelectType = 1;
            s.CurSuuryouJyouken.Int_DataNum = 3;
        };
        std::int16_t numType = 0, selType = 0;
        auto check = std::make_shared<CDataCheck>();
        typ_Anc quantities;
        bool ok = false;
        const typANCINF result =
            lib_.DataSetting(rec, numType, selType, check, quantities, c.teityakuMethod, 5, 6, &ok);
        EXPECT_TRUE(ok);
        EXPECT_EQ(result.usrTENDON[0].LiftoffIndex, c.liftoff);
        EXPECT_EQ(result.usrTENDON[0].FixingIndex, c.fixing);
        EXPECT_EQ(result.usrTENDON[1].LiftoffIndex, -1); // unused entries keep their reset value
        EXPECT_EQ(selType, 1);
        EXPECT_EQ(quantities.Int_DataNum, 3);
    }
}

TEST_F(AnchorLibraryTest, MenuMembersOpenTheirEditorsAndIgnoreUnknownIndexes)
{
    MutableState(lib_).DialogMode = 1;
    // An index without an editor still resets DialogMode to 0, so the preset 1 shows that the call
    // ran and did not simply return at once.
    lib_.mnuSKyo(5);
    EXPECT_EQ(MutableState(lib_).DialogMode, 0);
    EXPECT_TRUE(windows_.editors.empty());

    lib_.mnuSKyo(2);
    lib_.mnuSMax(3);
    lib_.mnuSMax(4);
    lib_.mnuSKikaku(1);
    // The index given to mnuSKikaku ends up in EditorIndex, from which the specification editor
    // knows which kind of steel to show.
    EXPECT_EQ(MutableState(lib_).EditorIndex, 1);
    // Four menu calls leave three editors, in the order of the calls, so one of the indexes opened
    // nothing and did not disturb the others.
    EXPECT_EQ(windows_.editors,
              (std::vector<CriteriaEditor>{CriteriaEditor::SafetyFactor, CriteriaEditor::FreeLengthLimits,
                                           CriteriaEditor::TendonSpecifications}));
    lib_.mnuJyoukenTable();
    EXPECT_TRUE(windows_.searchTableOpen);
}

TEST_F(AnchorLibraryTest, WithoutWindowsAMemberSaysSoInsteadOfDoingNothing)
{
    // Without windows a menu call must neither crash nor pass silently; it leaves exactly one
    // message.
    lib_.SetWindows(nullptr);
    lib_.mnuSMax(0);
    ASSERT_EQ(sink_.messages.size(), 1u);
}

TEST_F(AnchorLibraryTest, ReportOfAnAutomaticDesignRowTakesTheFreeLengthsUpToTheFirstZero)
{
    typANCINF rec;
    MutableState(lib_).DialogMode = 7;
    std::int16_t outFlg = 2;
    // The list ends at its first 0, so 12.5 and 13.0 count and 99.0 after the 0 is ignored. The
    // flag goes in as 2 and comes back as 1.
    lib_.DataSet_hanRept(rec, 3, {12.5, 13.0, 0.0, 99.0}, outFlg);
    EXPECT_EQ(MutableState(lib_).FreeLengthCount, 2);
    EXPECT_EQ(MutableState(lib_).PosCheckNo, 3);
    EXPECT_EQ(outFlg, 1);
    // The preset 7 survives this call, whereas the call below, with the flag at 0, sets DialogMode
    // to 1. The two checks together show that the flag decides.
    EXPECT_EQ(MutableState(lib_).DialogMode, 7);
    EXPECT_EQ(windows_.lengthDialogArgs, std::make_pair(1, 1));
    EXPECT_FALSE(MutableState(lib_).AutoCalcMode);

    outFlg = 0;
    // A list holding just the closing 0 is valid and means no free lengths. It differs from the
    // list below, which has a length but no closing 0.
    lib_.DataSet_hanRept(rec, 1, {0.0}, outFlg);
    EXPECT_EQ(outFlg, 0);
    EXPECT_EQ(MutableState(lib_).DialogMode, 1);
    EXPECT_EQ(MutableState(lib_).FreeLengthCount, 0);

    // A list without its closing 0 is refused, not read past its end.
    outFlg = 1;
    EXPECT_THROW(lib_.DataSet_hanRept(rec, 1, {12.5}, outFlg), VbError);
    // The automatic mode must be off after an exception too, otherwise the next ordinary
    // calculation would run as an automatic one.
    EXPECT_FALSE(MutableState(lib_).AutoCalcMode);
}

TEST_F(AnchorLibraryTest, SmallSettersKeepTheirValues)
{
    lib_.Closed1(4);
    EXPECT_EQ(lib_.Closed1(), 4);
    try {
        // A byte ends at 255, so 300 must raise the overflow error and not wrap round to 44. The
        // check after the catch shows that the earlier 4 is still in place.
        lib_.Closed1(300);
        FAIL() << "300 does not fit a byte";
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), VbError::kOverflow);
    }
    EXPECT_EQ(lib_.Closed1(), 4);

    // Blanks at both ends are removed, while the one inside the text stays.
    lib_.SetDDEreturnText("  SWPR7BL 1S12.7  ");
    EXPECT_EQ(lib_.GetDDEreturnText(), "SWPR7BL 1S12.7");
}

TEST_F(AnchorLibraryTest, UnitConversionOfACaseConvertsItsStresses)
{
    typANCINF rec;
    rec.intTendonNum = 1;
    rec.usrTENDON[0].sngStrsAdh[0] = 10.0f; // kgf/cm2
    lib_.Set_pintUnit(1);
    // Entry 0 holds the stress in kgf/cm2 and entry 1 in SI. With the unit set to 1 the second is
    // computed from the first: 10 x 9.80665 / 100 = 0.980665, rounded to 0.98.
    const typANCINF si = lib_.Change_Unit(rec, 9.80665f, 0);
    EXPECT_FLOAT_EQ(si.usrTENDON[0].sngStrsAdh[1], 0.98f);

    lib_.Set_pintUnit(0);
    typANCINF back = si;
    // Cleared so that the 10 expected next can only come from the SI entry. The way back gives
    // 0.98 x 100 / 9.80665 = 9.993, which rounding brings to 10.0.
    back.usrTENDON[0].sngStrsAdh[0] = 0.0f;
    EXPECT_FLOAT_EQ(lib_.Change_Unit(back, 9.80665f, 0).usrTENDON[0].sngStrsAdh[0], 10.0f);
    // Other modes hand the case back unconverted.
    EXPECT_EQ(lib_.Change_Unit(back, 9.80665f, 2).usrTENDON[0].sngStrsAdh[0], 0.0f);
}

// A horizontal-force case in SI at alpha 20: 400 kN per anchor, ground tau
// 0.8 N/mm2, Fs 2.5, with the temporary strand anchor and the KTB anchor.
typANCINF SilentCase()
{
    typANCINF c = basAnchor::MakeDefaultAncData();
    c.bytExtType = 1;
    c.usrHor[0].bytHorUnit = 1;
    c.usrHor[1].sngHori = 400.0f;
    // Equal lower and upper angles leave a single angle to calculate, whatever the step of 10.
    // Each tendon thus yields one result row.
    c.sngIncLow = 20.0f;
    c.sngIncUpp = 20.0f;
    c.sngIncInt = 10.0f;
    c.usrCond[1].sngResFri = 0.8f;
    c.usrCond[0].sngDSafetyFac = 2.5f;
    for (const auto& [code, meCode] : {std::pair<std::int16_t, std::int16_t>{1, 1}, {1, 6}}) {
        // The count is used as the index of the next free entry and then raised, so the entries
        // and intTendonNum stay in step.
        typTENINF& t = c.usrTENDON[static_cast<std::size_t>(c.intTendonNum++)];
        t.intCode = code;
        t.intMeCode = meCode;
        t.sngStrsAdh = {10.0f, 1.0f};
        t.TeityakuType = 1;
    }
    return c;
}

TEST_F(AnchorLibraryTest, SilentCalculationHandsTheRowsToTheLayoutSearch)
{
    ASSERT_TRUE(lib_.DataInit_LoadAnchorMDB());
    // The case carries its force and ground friction in the SI entries, so the unit must be set to
    // 1 before the calculation starts.
    lib_.Set_pintUnit(1);
    lib_.ExecCalcA(SilentCase(), 0, 0, std::make_shared<CDataCheck>());
    EXPECT_TRUE(sink_.messages.empty());
    // One angle times two tendons gives two rows, in the order in which SilentCase added the
    // tendons.
    ASSERT_EQ(lib_.ResultCount(), 2);
    EXPECT_EQ(lib_.ResErrorNumber(), 0);
    EXPECT_EQ(lib_.Closed1(), 2);
    EXPECT_FALSE(MutableState(lib_).AutoCalcMode);

    // Td = 400 / cos 20 = 425.67 -> 425.7 kN; number 3 of each type carries
    // it: 0.6 x 732 = 439.2 kN (see the factory calculation tests).
    std::vector<TypKekka> rows;
    lib_.MVkekka(rows);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].strKekkaTendon, "○5-4");
    EXPECT_EQ(rows[1].strKekkaTendon, "KTB5-4");
    EXPECT_FLOAT_EQ(rows[0].AncRyoku, 425.7f);
    EXPECT_FLOAT_EQ(rows[0].Kettei_La, 5.0f);

    std::vector<typ_Anc> anchors;
    lib_.Joy(anchors);
    // The two hand-over lists count differently: MVkekka returns exactly the rows from index 0,
    // while Joy leaves index 0 unused and so has one element more. The second anchor is anchors[2]
    // here but rows[1] above.
    ASSERT_EQ(anchors.size(), 3u); // 1-based
    EXPECT_EQ(anchors[2].TDMECODENUM, 6);
    // Anc_Syubetu counts from 0 like CalcRows. The expected title is looked up through the row's
    // intTmstMethod, which is an index into TmstCache.
    EXPECT_EQ(lib_.Anc_Syubetu(1),
              MutableState(lib_).TmstCache[MutableState(lib_).CalcRows[1].intTmstMethod].usrSta[0].strStaTitl);

    // Repeated runs of a search read the catalogues from memory.
    for (int i = 0; i < 3; ++i)
        lib_.ExecCalcA(SilentCase(), 0, 0, std::make_shared<CDataCheck>());
    // Four calculations have run by now, yet the catalogues were loaded once. A search that
    // repeats the calculation depends on this for its speed.
    EXPECT_EQ(lib_.Catalogs().LoadCount(), 1u);

    // A case that fails its check is not calculated: the rows stay.
    typANCINF bad = SilentCase();
    bad.intTendonNum = 0;
    lib_.ExecCalcA(bad, 0, 0, std::make_shared<CDataCheck>());
    // Exactly one message also shows that the three repeated runs above raised none.
    ASSERT_EQ(sink_.messages.size(), 1u);
    EXPECT_EQ(sink_.messages[0].caption, "入力条件エラー");
    EXPECT_EQ(lib_.ResultCount(), 2);
}

TEST_F(AnchorLibraryTest, AReportJobsFreeLengthHoldsForThatJobOnly)
{
    ASSERT_TRUE(lib_.DataInit_LoadAnchorMDB());
    lib_.Set_pintUnit(1);
    // Starts at a value the job never uses, so a preview that was not opened cannot be mistaken
    // for one that saw a free length of 0.
    float seenDuringJob = -1.0f;
    struct PreviewSpy : FakeWindows {
        float* seen;
        // The value must be read while the preview is open, because the library clears it again
        // once the job ends.
        void ShowReportPreview(clsAnchor& lib) override { *seen = MutableState(lib).FixedFreeLength; }
    } windows;
    windows.seen = &seenDuringJob;
    lib_.SetWindows(&windows);
    lib_.Quel3DReportOut(SilentCase(), 0, 0, std::make_shared<CDataCheck>(), 0, 0, 0, 12.5f);
    EXPECT_EQ(seenDuringJob, 12.5f);
    // Back to 0 after the job; if 12.5 stayed, it would be carried into the next calculation.
    EXPECT_EQ(MutableState(lib_).FixedFreeLength, 0.0f);
    EXPECT_EQ(MutableState(lib_).ReportWithCalcReport, 1);
    EXPECT_EQ(MutableState(lib_).PosCheckNo, 1);
}

class CadLinkTest : public AnchorLibraryTest {
protected:
    void SetUp() override
    {
        // The base class has to copy the data and set the paths before the catalogues can be
        // loaded. If loading fails in SetUp, the test body is not run.
        AnchorLibraryTest::SetUp();
        ASSERT_TRUE(lib_.DataInit_LoadAnchorMDB());
    }
    std::int16_t rowOf(std::int16_t code, std::int16_t meCode) const
    {
        // Finds a method's row by its two codes, so the tests need not fix row numbers that shift
        // whenever the catalogue gains a method. Returns -1 when there is no such method.
        const auto& table = MutableState(lib_).Methods.MethodTable;
        for (std::size_t i = 0; i < table.size(); ++i) {
            if (table[i].intCode == code && table[i].intMeCode == meCode) {
                return static_cast<std::int16_t>(i);
            }
        }
        return -1;
    }
};

TEST_F(CadLinkTest, FindsTheCatalogueEntryOfARequestAndFillsTheEstimateRecord)
{
    DividoDovaForDDE request;
    request.strKozai = "KTB・荷重分散型永久アンカー";
    // The blanks around the designation must not hinder the match. strSyubetu stays empty, which
    // is what makes the lookup go through the types.
    request.strKikakuYobina = " KTB5-4 "; // the type is found by trying the designation in each type
    request.AncType = 2;
    request.AncFreeLen = 8.5;
    request.AncFixLen = 6.0;
    request.HorzSpace = 2.5;
    request.AncNeedPower = 350.0;

    std::int16_t zai = 0, syubetu = 0, kikaku = 0;
    lib_.GetAnchorKozaiID(request, zai, syubetu, kikaku);
    // The first result is a row of the method table, not a method code; the other two are
    // positions counted from 0.
    EXPECT_EQ(zai, rowOf(1, 6));
    EXPECT_EQ(syubetu, 0);
    EXPECT_EQ(kikaku, 1); // second designation of the type

    typ_Anc est;
    // A mark in a field that the lookup does not fill. Finding it unchanged below shows that the
    // record is completed and not replaced.
    est.sglRSITauR = 9.0f; // fields the lookup does not name stay as they were
    lib_.GetUniqueAnchorGaisan(zai, syubetu, kikaku, request, est);
    // The record counts from 1 where the lookup counts from 0: type 0 becomes 1 and designation 1
    // becomes 2.
    EXPECT_EQ(est.Int_Stdd1, 1);
    EXPECT_EQ(est.Int_Stdd2, 2);
    EXPECT_EQ(est.TDCODENUM, 1);
    EXPECT_EQ(est.TDMECODENUM, 6);
    EXPECT_EQ(est.Int_DataNum, 1);
    EXPECT_EQ(est.Byt_PullType, 1); // rank 2 is stored as 1
    EXPECT_FLOAT_EQ(est.Sgl_Td[1], 350.0f);
    EXPECT_EQ(est.Sgl_FreeL, 8);     // 8.5 to even
    EXPECT_EQ(est.Int_DigFAI, 90);   // TD_SAKU1 of KTB5-4
    EXPECT_EQ(est.intTdPltLeg, 250); // plate variant 1
    EXPECT_FLOAT_EQ(est.Sgl_PlateThick, 19.0f);
    EXPECT_FLOAT_EQ(est.sngTdPltH, 87.0f);
    EXPECT_FLOAT_EQ(est.sgl_Nut, 88.0f);
    EXPECT_EQ(est.Byt_SI, 1);
    EXPECT_FLOAT_EQ(est.sglRSITauR, 9.0f);
}

TEST_F(CadLinkTest, RequestsThatMatchNothingLeaveMinusOne)
{
    struct Case {
        const char* what;
        const char* method;
        const char* type;
        const char* designation;
        bool methodFound;
    };
    // Without a designation even a known method is not reported. With an unknown designation the
    // method is still found and the designation alone is -1.
    const Case cases[] = {
        {"no designation", "KTB・荷重分散型永久アンカー", "", "", false},
        {"unknown method", "どこにもない工法", "", "KTB5-4", false},
        {"unknown designation", "KTB・荷重分散型永久アンカー", "", "XX-1", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DividoDovaForDDE request;
        request.strKozai = c.method;
        request.strSyubetu = c.type;
        request.strKikakuYobina = c.designation;
        // The results start at 0, a valid position, so a -1 afterwards must have been written by
        // the call.
        std::int16_t zai = 0, syubetu = 0, kikaku = 0;
        lib_.GetAnchorKozaiID(request, zai, syubetu, kikaku);
        EXPECT_EQ(zai >= 0, c.methodFound);
        EXPECT_EQ(kikaku, -1);
    }
}

TEST_F(CadLinkTest, ThePermanentVslMethodIsItsSecondEntry)
{
    // The catalogue keeps a retired VSL row ahead of the current one.
    DividoDovaForDDE request;
    request.strKozai = "VSL永久アンカー";
    // A designation that cannot match keeps the check to the choice of method: the row must be
    // that of method 14 even when the search goes no further.
    request.strKikakuYobina = "no such designation";
    std::int16_t zai = 0, syubetu = 0, kikaku = 0;
    lib_.GetAnchorKozaiID(request, zai, syubetu, kikaku);
    EXPECT_EQ(zai, rowOf(1, 14));
}

TEST_F(CadLinkTest, NamesOfATendonTypeComeFromTheCatalogues)
{
    std::string plate, method, type;
    // The arguments are the kind code, the method number and the type position counted from 0. The
    // three names come back through the references.
    EXPECT_TRUE(lib_.GET_DBName(1, 6, 0, plate, method, type));
    EXPECT_EQ(method, "KTB・荷重分散型永久アンカー");
    EXPECT_EQ(type, "KTB5");
    EXPECT_FALSE(plate.empty());
}

TEST(DataKeeperForAncDll, KeepsFreeLengthsAcrossARecalculation)
{
    AnchorState state;
    DataKeeperForAncDll keeper(state);
    // Two keepers on one state: whatever one stores the other must see, because the values live in
    // AnchorState and not in the keeper.
    DataKeeperForAncDll other(state);
    keeper.OwnerWindowHandle(42);
    EXPECT_EQ(other.OwnerWindowHandle(), 42);

    // Nothing kept: restoring changes nothing.
    state.CalcRows.resize(2);
    state.CalcRowCount = 2;
    state.CalcRows[0].sngFreeLen = 7.0f;
    other.RestoreFreeLength();
    EXPECT_EQ(state.CalcRows[0].sngFreeLen, 7.0f);

    state.CalcRows[1].sngFreeLen = 8.5f;
    keeper.KeepFreeLength();
    // Imitates a recalculation, which replaces the rows and loses their free lengths. CalcRowCount
    // stays at 2, so both rows can be restored.
    state.CalcRows.assign(2, typCALRES{});
    other.RestoreFreeLength();
    EXPECT_EQ(state.CalcRows[0].sngFreeLen, 7.0f);
    EXPECT_EQ(state.CalcRows[1].sngFreeLen, 8.5f);

    // More rows than kept values (the selection changed): the kept ones are
    // restored and the calculation does not fail over the rest.
    state.CalcRows.assign(3, typCALRES{});
    state.CalcRowCount = 3;
    EXPECT_NO_THROW(keeper.RestoreFreeLength());
    EXPECT_EQ(state.CalcRows[1].sngFreeLen, 8.5f);
    EXPECT_EQ(state.CalcRows[2].sngFreeLen, 0.0f);

    // CalcRows still has three elements, so the empty result shows that the count, not the vector
    // size, limits what is kept. An empty kept list is also distinct from no list at all, which is
    // the state at the start of the test.
    state.CalcRowCount = 0;
    keeper.KeepFreeLength();
    ASSERT_TRUE(state.KeptFreeLengths.has_value());
    EXPECT_TRUE(state.KeptFreeLengths->empty());
}

// The changed-selection flag is the library's to set; whoever else holds a
// keeper can only read it. (A member the caller may not reach does not
// satisfy the requirement.)
template <class Keeper>
concept CanSetSelectionChanged = requires(Keeper& keeper)
{
    keeper.SetAnchorSelectionChanged(true);
};
// The keeper is taken as const, so the question can be asked only if the reading member is itself
// const.
template <class Keeper>
concept CanReadSelectionChanged = requires(const Keeper& keeper)
{
    keeper.HasChangedAnchorSelection();
};
// Checked by the compiler: making the setter public would stop the build here instead of failing a
// test at run time. The second assertion guards the first, showing that a keeper's member can
// satisfy such a requirement.
static_assert(!CanSetSelectionChanged<DataKeeperForAncDll>);
static_assert(CanReadSelectionChanged<DataKeeperForAncDll>);

} // namespace
} // namespace tarvek::anchor
