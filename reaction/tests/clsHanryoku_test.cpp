/*
 * Drives a clsHanryoku through its entry points with fake windows and a recording message sink,
 * then checks the returned records, the library state and the names of the dialogs opened. A test
 * first sets what the pretend user does, an edit and an exit. It then makes a call such as
 * ExecCalc, and the library calls back into FakeWindows, which hands the edit over through
 * StoreFromDialog. Starting state is seeded through MutableState and read back through State().
 * The tests at the end run DataInit on real table files, so they set DataPath before it.
 */
#include "reaction/engine/clsHanryoku.h"

#include "common/MessageSink.h"
#include "common/VbError.h"
#include "common/notentered.h"
#include "reaction/engine/CDataGenbaFrameList.h"
#include "reaction/engine/DataContener.h"
#include "reaction/engine/HanDefaults.h"
#include "reaction/tests/HanryokuStateAccess.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace tarvek::reaction {
namespace {

// Windows that record what was opened; the settings and calculation dialogs
// act as a user would through the library's named operations.
class FakeWindows : public HanryokuWindows {
public:
    // Names are appended in call order and nothing in this class clears them, so a test that loops
    // over cases on one library clears the list itself, or it would compare against earlier
    // openings.
    std::vector<std::string> opened;
    // What the user does in the settings or calculation dialog: edit the
    // record and leave through an exit, or cancel (no exit).
    std::function<void(typHanInf&)> edit = [](typHanInf&) {};
    // Keeps its value from one dialog to the next, so a test that opens two must set it again for
    // the second. While it is empty, edit does not run.
    std::optional<DialogExit> exit;
    // What a dialog does with the case's objects while it is open.
    std::function<void(clsHanryoku&)> onSetting = [](clsHanryoku&) {};
    // Like onSetting, it runs before the user leaves, so it takes effect on a cancelled dialog
    // too.
    std::function<void(clsHanryoku&)> onCalc = [](clsHanryoku&) {};

    // The hook runs between BeginSettingDialog and the exit, so object copies are taken and stored
    // while the dialog counts as open. A cancel returns false, which the host sees again as the
    // result of ShowfrmSetting.
    bool ShowSettingDialog(clsHanryoku& lib) override
    {
        opened.push_back("frmSetting");
        lib.BeginSettingDialog();
        onSetting(lib);
        return actAsUser(lib);
    }
    // Same order as the settings dialog, but with no result: the edit comes back through
    // StoreFromDialog or not at all. The recorded name carries the enumerator's number, so
    // CalcDialog::Grasp is written as "calc4".
    void ShowCalcDialog(clsHanryoku& lib, CalcDialog dialog) override
    {
        opened.push_back("calc" + std::to_string(static_cast<int>(dialog)));
        lib.BeginCalcDialog();
        onCalc(lib);
        actAsUser(lib);
    }
    // Has neither a Begin call nor a hook. Its result is what ExecCalcKH reports in its ok
    // argument.
    bool ShowSteelWaleDialog(clsHanryoku& lib) override
    {
        opened.push_back("frmCalc5");
        return actAsUser(lib);
    }
    void ShowAllowableStressResult(clsHanryoku&, std::int16_t) override { opened.push_back("frmRes1"); }
    void ShowLimitStateResult(clsHanryoku&, std::int16_t) override { opened.push_back("frmResSeinou"); }
    void ShowGraspResult(clsHanryoku&) override { opened.push_back("frmGRRes3"); }
    void ShowProductResult(clsHanryoku&) override { opened.push_back("frmResSec"); }
    void ShowSteelTableEditor(clsHanryoku&, SteelTableEditor editor) override
    {
        // Enumerators count from 0 and the recorded names from 1, so the enumerator with value 4
        // is written as "frmKozai5".
        opened.push_back("frmKozai" + std::to_string(static_cast<int>(editor) + 1));
    }
    void ShowSafetyFactorEditor(clsHanryoku&, const std::string& frameMaterial) override
    {
        opened.push_back("DlgAnzenKeisuu:" + frameMaterial);
    }
    void ShowConcreteAllowableEditor(clsHanryoku&) override { opened.push_back("frmKyoyoCon"); }
    void ShowSteelAllowableEditor(clsHanryoku&) override { opened.push_back("frmKyoyoKo"); }
    void ShowGroundBearingEditor(clsHanryoku&) override { opened.push_back("frmKyoyoJi"); }
    void ShowProductCatalogueEditor(clsHanryoku&, std::int16_t index, bool editable,
                                    std::optional<std::int16_t> subType) override
    {
        // Packs all three arguments into one string: index 22, editable, sub-type 1 gives
        // "niji22edit:1", and index 20, read-only, without a sub-type gives "niji20view". A
        // missing sub-type adds no colon, which keeps it apart from sub-type 0.
        opened.push_back("niji" + std::to_string(index) + (editable ? "edit" : "view") +
                         (subType ? ":" + std::to_string(*subType) : std::string()));
    }
    // Writes a diameter when change is false and otherwise leaves the caller's value alone; the
    // user confirms in both cases.
    bool ShowBoxOutDialog(clsHanryoku&, float& diameter, bool change) override
    {
        opened.push_back("frmHakonuki");
        if (!change)
            diameter = 115.0f;
        return true;
    }
    void ShowHtmlExplanation(clsHanryoku&, std::int16_t index) override
    {
        opened.push_back("frmHosokuHTML" + std::to_string(index));
    }
    bool ShowStandardFrameSections(clsHanryoku&, std::int16_t, bool, bool, bool) override
    {
        opened.push_back("DlgWakuDanmen");
        return true;
    }

private:
    // Plays the end of a dialog. Without an exit it returns before StoreFromDialog, so a cancel
    // leaves the library's records and its return flag untouched from here.
    bool actAsUser(clsHanryoku& lib)
    {
        if (!exit)
            return false;
        // Starts from a copy of the library's current record, so an edit that sets one field keeps
        // all the others. The second record is passed back as the library already holds it.
        typHanInf rec = lib.State().HanInf;
        edit(rec);
        lib.StoreFromDialog(rec, lib.State().Han2Inf, *exit);
        return true;
    }
};

// Does nothing when called. The tests use the identity of its instances to tell which estimate
// object the library holds.
class FakeGaisan : public GaisanLink {
public:
    void Soukatsu_Show_fromHan(const std::filesystem::path&) override {}
    void TankaUragome_Show_fromHan(std::int16_t) override {}
    void SekouryouUragome_Show_fromHan(std::int16_t) override {}
    void UragomeTanka_Show_fromHan() override {}
};

class HanryokuTest : public ::testing::Test {
protected:
    HanryokuTest() { lib.SetWindows(&windows); }

    // The order of these members matters: lib is built on sink and is given a pointer to windows,
    // so both are declared before it and, with destruction in reverse order, outlive it.
    RecordingMessageSink sink;
    FakeWindows windows;
    clsHanryoku lib{sink};
};

// ---- the case's objects the dialogs edit ----------------------------------------

// The container's own objects as a case hands them over, with known values.
struct CaseObjects {
    // Fills all five objects, since an empty pointer would mean a case without that object and
    // take the dialogs down another path.
    CaseObjects()
    {
        objects = ContenerObjects{std::make_shared<CDataDanmenCommon>(), std::make_shared<CDataTekkinRange>(),
                                  std::make_shared<CDataStirrupRange>(), std::make_shared<CDataSeinouKeisuu>(),
                                  std::make_shared<CDataUragome>()};
        objects.DanmenCommon->MinKaburi = 40.0f;
        objects.TekkinRange->IndexMin = 2;
        objects.StirrupRange->IndexTekkin = 1;
        objects.SeinouKeisuu->fck = 24.0f;
        objects.Uragome->Ritu = 50;
    }
    // A const CaseObjects still lets its objects change, because const covers the shared pointers
    // and not what they point to. The tests below rely on this: they hold a const case and watch
    // stored edits arrive in it.
    ContenerObjects objects;
};

// Whoever reads the library's state reads the case's objects as const: a
// window cannot copy into them past the named operations.
static_assert(
    std::is_same_v<decltype(*std::declval<const HanryokuState&>().CurDanmenCommon), const CDataDanmenCommon&>);
// The star, get() and the arrow are checked one by one, because a single one that gave a non-const
// object would be enough to write to the case directly.
static_assert(std::is_same_v<decltype(std::declval<const HanryokuState&>().CurUragome.get()), const CDataUragome*>);
static_assert(std::is_same_v<decltype(std::declval<const HanryokuState&>().CurSeinouKeisuu.operator->()),
                             const CDataSeinouKeisuu*>);

// A calculation dialog edits copies; only its page exchange reaches the
// caller's objects, and a dialog left without one changes nothing.
TEST_F(HanryokuTest, ACalcDialogsSectionEditsReachTheCaseOnlyWhenStored)
{
    const CaseObjects cased;
    // Captured by reference, so one hook serves both runs: the first drops its copies, the second
    // stores them.
    bool store = false;
    windows.onCalc = [&store](clsHanryoku& l) {
        const clsHanryoku::SectionObjects own = l.CopySectionObjects();
        // Holds in both runs. The first one stored nothing, so the second finds 40 again and not
        // the 55 written to the first run's copy.
        EXPECT_FLOAT_EQ(own.DanmenCommon->MinKaburi, 40.0f);
        EXPECT_EQ(own.TekkinRange->IndexMin, 2);
        own.DanmenCommon->MinKaburi = 55.0f;
        own.TekkinRange->IndexMin = 4;
        own.StirrupRange->IndexTekkin = 3;
        EXPECT_FLOAT_EQ(l.State().CurDanmenCommon->MinKaburi, 40.0f); // a copy, not the case's
        if (store)
            l.StoreSectionObjects(*own.DanmenCommon, *own.TekkinRange, *own.StirrupRange);
    };
    // No exit is set in this test, so the records never change. Whatever reaches the case got
    // there through StoreSectionObjects.
    typHanInf rec;
    typHan2Inf rec2;
    lib.ExecCalc(rec, rec2, cased.objects, nullptr);
    EXPECT_FLOAT_EQ(cased.objects.DanmenCommon->MinKaburi, 40.0f);
    EXPECT_EQ(cased.objects.TekkinRange->IndexMin, 2);

    store = true;
    lib.ExecCalc(rec, rec2, cased.objects, nullptr);
    EXPECT_FLOAT_EQ(cased.objects.DanmenCommon->MinKaburi, 55.0f);
    EXPECT_EQ(cased.objects.TekkinRange->IndexMin, 4);
    EXPECT_EQ(cased.objects.StirrupRange->IndexTekkin, 3);
    // Pointer comparison: storing has to write into the existing object, since the caller holds
    // its own pointer to it and would not notice a replacement.
    EXPECT_EQ(lib.State().CurDanmenCommon, cased.objects.DanmenCommon); // the same object, not a new one
}

TEST_F(HanryokuTest, TheSettingsDialogsObjectsReachTheCaseOnlyWhenStored)
{
    const CaseObjects cased;
    bool store = false;
    windows.onSetting = [&store](clsHanryoku& l) {
        const clsHanryoku::SettingObjects own = l.CopySettingObjects();
        EXPECT_FLOAT_EQ(own.SeinouKeisuu->fck, 24.0f);
        EXPECT_EQ(own.Uragome->Ritu, 50);
        own.SeinouKeisuu->fck = 30.0f;
        own.Uragome->Ritu = 80;
        // Checked after the copy was changed and before any store, so a shared object would show
        // 80 here.
        EXPECT_EQ(l.State().CurUragome->Ritu, 50);
        if (store)
            l.StoreSettingObjects(*own.SeinouKeisuu, *own.Uragome);
    };
    typHanInf rec;
    typHan2Inf rec2;
    lib.ShowfrmSetting(rec, rec2, cased.objects);
    EXPECT_FLOAT_EQ(cased.objects.SeinouKeisuu->fck, 24.0f);
    EXPECT_EQ(cased.objects.Uragome->Ritu, 50);

    // The dialog is still cancelled as far as the records go, as exit stays empty. The objects
    // travel by StoreSettingObjects alone, so they arrive in the case even though ShowfrmSetting
    // reports no confirmation.
    store = true;
    lib.ShowfrmSetting(rec, rec2, cased.objects);
    EXPECT_FLOAT_EQ(cased.objects.SeinouKeisuu->fck, 30.0f);
    EXPECT_EQ(cased.objects.Uragome->Ritu, 80);
}

// Without the case's objects a dialog edits new ones and stores nowhere.
TEST_F(HanryokuTest, WithoutTheCasesObjectsTheDialogsGetNewOnesAndStoreNothing)
{
    windows.onCalc = [](clsHanryoku& l) {
        const clsHanryoku::SectionObjects own = l.CopySectionObjects();
        // A failed ASSERT leaves just this lambda, not the test, but that is enough to keep the
        // lines below from dereferencing an empty pointer.
        ASSERT_TRUE(own.DanmenCommon && own.TekkinRange && own.StirrupRange);
        // Compared with a newly built range, so the test follows the class if its default changes.
        EXPECT_EQ(own.TekkinRange->IndexMin, CDataTekkinRange().IndexMin);
        // There is no case object to write to, and the call must cope with that: it neither throws
        // nor keeps the copies.
        l.StoreSectionObjects(*own.DanmenCommon, *own.TekkinRange, *own.StirrupRange);
    };
    windows.onSetting = [](clsHanryoku& l) {
        const clsHanryoku::SettingObjects own = l.CopySettingObjects();
        ASSERT_TRUE(own.SeinouKeisuu && own.Uragome);
        l.StoreSettingObjects(*own.SeinouKeisuu, *own.Uragome);
    };
    typHanInf rec;
    typHan2Inf rec2;
    // The braces give a ContenerObjects whose pointers are all empty, which is how a caller says
    // it has no case objects.
    lib.ExecCalc(rec, rec2, {}, nullptr);
    lib.ShowfrmSetting(rec, rec2, {});
    // The library's own pointers stay empty, so neither taking copies nor storing them put an
    // object in their place.
    EXPECT_FALSE(lib.State().CurTekkinRange);
    EXPECT_FALSE(lib.State().CurUragome);
}

// ---- HanType and ReturnFlag --------------------------------------------------

TEST_F(HanryokuTest, HanTypeIsTheBodyTypePlusOne)
{
    // The first pair names the element type, which lets the others be bare braces. The values take
    // in both ends of the range, 0 and 23.
    for (const auto& [typeHan, expected] : {std::pair<std::int16_t, std::int16_t>{0, 1}, {1, 2}, {5, 6}, {23, 24}}) {
        typHanInf rec;
        rec.Type_Han = typeHan;
        // HanType follows the record the library holds, so each record has to be handed over
        // before the question.
        lib.HanData(rec);
        EXPECT_EQ(lib.HanType(), expected) << typeHan;
    }
}

// The expected value is a set of bits: leaving through ToOther gives 1, leaving the settings
// through ToAuto gives 2, and Ok or a cancel adds nothing. For CalcToSettingsAfterAuto the
// settings leave 2, the calculation dialog adds 1, and the host reads 3.
struct ReturnCase {
    const char* name;
    std::optional<DialogExit> settingsExit; // how the settings dialog was left (none: cancel)
    std::optional<DialogExit> calcExit;     // then a calculation dialog, when given
    // Needed beside calcExit, because an empty calcExit stands for a cancelled dialog and cannot
    // also say that none was opened.
    bool calcOpened;
    std::int16_t expected;
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// ReturnCase. Failures then show the case name instead of raw bytes.
void PrintTo(const ReturnCase& c, std::ostream* os)
{
    *os << c.name;
}

class HanryokuReturnFlag : public HanryokuTest, public ::testing::WithParamInterface<ReturnCase> {};

TEST_P(HanryokuReturnFlag, TellsTheHostWhereToGoNext)
{
    const ReturnCase& c = GetParam();
    typHanInf rec;
    typHan2Inf rec2;
    // Set before each call, because the fake reads it while the dialog is open. The second
    // assignment also replaces the first with nothing when the calculation dialog is to be
    // cancelled.
    windows.exit = c.settingsExit;
    lib.ShowfrmSetting(rec, rec2, {});
    if (c.calcOpened) {
        windows.exit = c.calcExit;
        // Same library object as above, so the flag left by the settings dialog is the starting
        // value here.
        lib.ExecCalc(rec, rec2, {}, nullptr);
    }
    EXPECT_EQ(lib.ReturnFlag(), c.expected);
}

// The case name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores. Two rows show what a loading calculation dialog does to the flag: CalcOkAfterToCalc
// starts from 1, loses bit 0 and ends at 0, while CalcCancelAfterAuto starts from 2 and keeps it.
INSTANTIATE_TEST_SUITE_P(
    Exits, HanryokuReturnFlag,
    ::testing::Values(ReturnCase{"SettingsOk", DialogExit::Ok, {}, false, 0},
                      ReturnCase{"SettingsCancel", std::nullopt, {}, false, 0},
                      ReturnCase{"SettingsToCalc", DialogExit::ToOther, {}, false, 1},
                      ReturnCase{"SettingsToAuto", DialogExit::ToAuto, {}, false, 2},
                      // A calculation dialog clears only bit 0 when it loads.
                      ReturnCase{"CalcToSettingsAfterAuto", DialogExit::ToAuto, DialogExit::ToOther, true, 3},
                      ReturnCase{"CalcToSettingsAfterOk", DialogExit::Ok, DialogExit::ToOther, true, 1},
                      ReturnCase{"CalcOkAfterToCalc", DialogExit::ToOther, DialogExit::Ok, true, 0},
                      ReturnCase{"CalcCancelAfterAuto", DialogExit::ToAuto, std::nullopt, true, 2}),
    [](const ::testing::TestParamInfo<ReturnCase>& info) { return std::string(info.param.name); });

// ---- dialogs -----------------------------------------------------------------

TEST_F(HanryokuTest, SettingsDialogHandsRecordsBackEvenOnCancel)
{
    typHanInf rec;
    rec.Chikumei = "地区A";
    rec.SekkeiAnchor = 250.0f;
    typHan2Inf rec2;
    rec2.Grasp_c = 70.0;
    // In place for both runs, so the cancelled one also proves that an edit without an exit is
    // dropped.
    windows.edit = [](typHanInf& r) { r.SekkeiAnchor = 300.0f; };

    windows.exit.reset();
    // ShowfrmSetting writes through its record arguments, so each run gets copies and the
    // originals stay available for comparison.
    typHanInf cancelled = rec;
    typHan2Inf cancelled2 = rec2;
    EXPECT_FALSE(lib.ShowfrmSetting(cancelled, cancelled2, {}));
    EXPECT_EQ(cancelled, rec);
    EXPECT_EQ(cancelled2, rec2);

    windows.exit = DialogExit::Ok;
    typHanInf confirmed = rec;
    typHan2Inf confirmed2 = rec2;
    EXPECT_TRUE(lib.ShowfrmSetting(confirmed, confirmed2, {}));
    EXPECT_EQ(confirmed.SekkeiAnchor, 300.0f);
    EXPECT_EQ(confirmed.Chikumei, "地区A");
    EXPECT_EQ(confirmed2, rec2);
    EXPECT_EQ(windows.opened, (std::vector<std::string>{"frmSetting", "frmSetting"}));
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(HanryokuTest, ExecCalcReturnsTheEditAndLeavesItsArgumentUnchanged)
{
    typHanInf rec;
    rec.Type_Han = 0;
    rec.SekkeiAnchor = 250.0f;
    typHan2Inf rec2;
    // Both values are set against what ExecCalc should leave behind. Had they been left at their
    // defaults, the checks on them below would pass without any reset.
    MutableState(lib).SelectTekkin = "D13";
    MutableState(lib).IsAutoCalc = true;
    windows.exit = DialogExit::Ok;
    windows.edit = [](typHanInf& r) { r.SekkeiAnchor = 410.0f; };

    const typHanInf before = rec;
    const typHanInf result = lib.ExecCalc(rec, rec2, {}, nullptr);
    EXPECT_EQ(rec, before);
    EXPECT_EQ(result.SekkeiAnchor, 410.0f);
    EXPECT_EQ(lib.State().SelectTekkin, "");
    EXPECT_FALSE(lib.State().IsAutoCalc);
    // The edited record is kept in the library as well as returned, so calls that follow work on
    // the same data the host received.
    EXPECT_EQ(lib.State().HanInf, result);
}

TEST(HanryokuCalcDialog, ChosenByBodyType)
{
    // The table takes the edges of each range: 0 and 1 share a dialog, 6 and 23 are the first and
    // last precast products, and -1 and 24 lie just outside and give no dialog.
    struct Case {
        std::int16_t typeHan;
        std::optional<CalcDialog> dialog;
    };
    for (const Case c :
         {Case{0, CalcDialog::CribFrame}, Case{1, CalcDialog::CribFrame}, Case{2, CalcDialog::FlatPlateBlock},
          Case{3, CalcDialog::CrossBlock}, Case{4, CalcDialog::ContinuousPlate}, Case{5, CalcDialog::Grasp},
          Case{6, CalcDialog::PrecastProduct}, Case{23, CalcDialog::PrecastProduct}, Case{-1, std::nullopt},
          Case{24, std::nullopt}})
        EXPECT_EQ(CalcDialogFor(c.typeHan), c.dialog) << c.typeHan;
}

TEST_F(HanryokuTest, ExecCalcOfAnUnknownBodyTypeOpensNothingAndReturnsTheRecord)
{
    typHanInf rec;
    rec.Type_Han = 24;
    rec.Chikumei = "X";
    typHan2Inf rec2;
    // 24 is one past the last body type. The call neither throws nor sends a message, so an
    // unchanged record is what the host gets back.
    EXPECT_EQ(lib.ExecCalc(rec, rec2, {}, nullptr), rec);
    EXPECT_TRUE(windows.opened.empty());
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(HanryokuTest, SteelWaleDialogTellsWhetherTheUserConfirmed)
{
    typHanInf rec;
    typHan2Inf rec2;
    // Starts as true so that the first check can pass only if the call writes false on a cancel.
    bool ok = true;
    windows.exit.reset();
    lib.ExecCalcKH(rec, rec2, ok);
    EXPECT_FALSE(ok);
    windows.exit = DialogExit::Ok;
    windows.edit = [](typHanInf& r) { r.KH_Td = 120.0f; };
    const typHanInf result = lib.ExecCalcKH(rec, rec2, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(result.KH_Td, 120.0f);
}

TEST(HanryokuWithoutWindows, SaysSoAndStillHandsTheRecordsBack)
{
    RecordingMessageSink sink;
    // Built without SetWindows, so there is nothing to show a dialog with. The library reports
    // this once through the sink and returns false, the same result as a cancel, so a host needs
    // no special path.
    clsHanryoku lib(sink);
    typHanInf rec;
    rec.Chikumei = "地区";
    typHan2Inf rec2;
    const typHanInf before = rec;
    EXPECT_FALSE(lib.ShowfrmSetting(rec, rec2, {}));
    EXPECT_EQ(rec, before);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, kWindowNotAvailableText);
}

// For type 0 the viewer also depends on wakuCalcType: 0 opens frmResSeinou and 1 opens frmRes1. An
// empty opened list means that no viewer may appear.
struct ViewerCase {
    const char* name;
    std::int16_t typeHan;
    std::int16_t wakuCalcType;
    std::vector<std::string> opened;
};

std::ostream& operator<<(std::ostream& os, const ViewerCase& c)
{
    return os << c.name;
}

class ResultViewerOfTheLayoutSearch : public HanryokuTest, public ::testing::WithParamInterface<ViewerCase> {};

TEST_P(ResultViewerOfTheLayoutSearch, OpensTheViewerOfTheBodyTypeAndLetsGoOfTheContainer)
{
    typHanInf rec;
    rec.Type_Han = GetParam().typeHan;
    rec.WakuCalcType = GetParam().wakuCalcType;
    // Kept to show that the call does not write into the caller's record.
    const typHanInf callers = rec;
    typHan2Inf rec2;
    const ContenerObjects contener{std::make_shared<CDataDanmenCommon>(), std::make_shared<CDataTekkinRange>(),
                                   std::make_shared<CDataStirrupRange>(), std::make_shared<CDataSeinouKeisuu>(),
                                   std::make_shared<CDataUragome>()};
    // Everything checked below comes from this one call, and it is checked for the unknown type 24
    // too: the objects are exchanged even when no viewer opens.
    lib.ExecCalcFromAuto(rec, rec2, "D16", contener, nullptr);
    EXPECT_EQ(windows.opened, GetParam().opened);
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(rec, callers);
    // ExecCalc empties this name; the path from the layout search keeps the bar it was given.
    EXPECT_EQ(lib.State().SelectTekkin, "D16");
    EXPECT_EQ(lib.State().HanInf.Type_Han, GetParam().typeHan);
    // New empty objects in place of the container's; the back-fill data stay.
    ASSERT_TRUE(lib.State().CurDanmenCommon && lib.State().CurTekkinRange && lib.State().CurStirrupRange &&
                lib.State().CurSeinouKeisuu);
    // Compares addresses, not contents. With other objects in these four places, later work in the
    // library cannot reach the container through them.
    EXPECT_NE(lib.State().CurDanmenCommon, contener.DanmenCommon);
    EXPECT_NE(lib.State().CurTekkinRange, contener.TekkinRange);
    EXPECT_NE(lib.State().CurStirrupRange, contener.StirrupRange);
    EXPECT_NE(lib.State().CurSeinouKeisuu, contener.SeinouKeisuu);
    EXPECT_EQ(lib.State().CurUragome, contener.Uragome);
}

// Types 2 and 4 open frmRes1 although their WakuCalcType is 0, so that field does not send them to
// the limit state viewer. The viewer for type 5 is checked with the GRASP tests below, which
// prepare the tables it needs.
INSTANTIATE_TEST_SUITE_P(BodyTypes, ResultViewerOfTheLayoutSearch,
                         ::testing::Values(ViewerCase{"FrameByLimitState", 0, 0, {"frmResSeinou"}},
                                           ViewerCase{"SprayedFrameByLimitState", 1, 0, {"frmResSeinou"}},
                                           ViewerCase{"FrameByAllowableStress", 0, 1, {"frmRes1"}},
                                           ViewerCase{"FlatPlateBlock", 2, 0, {"frmRes1"}},
                                           ViewerCase{"ContinuousPlate", 4, 0, {"frmRes1"}},
                                           ViewerCase{"PrecastProduct", 6, 0, {"frmResSec"}},
                                           ViewerCase{"LastPrecastProduct", 23, 0, {"frmResSec"}},
                                           ViewerCase{"UnknownType", 24, 0, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- menus -------------------------------------------------------------------

TEST_F(HanryokuTest, MenusOpenTheirEditorByIndexAndNothingOutside)
{
    struct Case {
        std::function<void(clsHanryoku&)> call;
        std::vector<std::string> opened;
    };
    // mnuSetKouzai accepts 1 to 4 and opens frmKozai2 to frmKozai5. Its 0 opens nothing, since the
    // first table is reached through mnuSetTekkin. Out-of-range indexes, negative ones included,
    // are ignored without a message.
    const std::vector<Case> cases{
        {[](clsHanryoku& l) { l.mnuSetTekkin(); }, {"frmKozai1"}},
        {[](clsHanryoku& l) { l.mnuSetKouzai(0); }, {}},
        {[](clsHanryoku& l) { l.mnuSetKouzai(1); }, {"frmKozai2"}},
        {[](clsHanryoku& l) { l.mnuSetKouzai(4); }, {"frmKozai5"}},
        {[](clsHanryoku& l) { l.mnuSetKouzai(5); }, {}},
        {[](clsHanryoku& l) { l.mnuSetKyoyo(0); }, {"frmKyoyoCon"}},
        {[](clsHanryoku& l) { l.mnuSetKyoyo(1); }, {"frmKyoyoKo"}},
        {[](clsHanryoku& l) { l.mnuSetKyoyo(2); }, {"frmKyoyoJi"}},
        {[](clsHanryoku& l) { l.mnuSetKyoyo(3); }, {}},
        {[](clsHanryoku& l) { l.mnuSetKyoyo(-1); }, {}},
        {[](clsHanryoku& l) { l.mnuSetNiji(8, false); }, {"niji8view:1"}},
        {[](clsHanryoku& l) { l.mnuSetGrasp(); }, {"niji5edit"}},
        // The editors take the case's sub-type, of the second record for
        // ASRC and ESCON; products without sub-types get none.
        {[](clsHanryoku& l) { l.mnuSetNiji(22, true); }, {"niji22edit:1"}},
        {[](clsHanryoku& l) { l.mnuSetNiji(20, false); }, {"niji20view"}},
        // Body types without a catalogue open nothing: the frames and
        // blocks, クロースビーム, KKE and ダクタイルフレーム.
        {[](clsHanryoku& l) { l.mnuSetNiji(0, true); }, {}},
        {[](clsHanryoku& l) { l.mnuSetNiji(4, true); }, {}},
        {[](clsHanryoku& l) { l.mnuSetNiji(9, true); }, {}},
        {[](clsHanryoku& l) { l.mnuSetNiji(13, true); }, {}},
        {[](clsHanryoku& l) { l.mnuSetNiji(24, true); }, {}},
    };
    // The two ":1" endings expected above come from these fields. Index 8 reads its sub-type from
    // the first record, index 22 from the second.
    MutableState(lib).HanInf.Type_FIT = 1;
    MutableState(lib).Han2Inf.Type_ASRC = 1;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // One library and one window object serve every case, so the list has to start empty each
        // time.
        windows.opened.clear();
        cases[i].call(lib);
        EXPECT_EQ(windows.opened, cases[i].opened) << "case " << i;
    }
    EXPECT_TRUE(sink.messages.empty());
}

// The safety factors are those of the case's frame material: the sprayed
// material of a shotcrete frame, concrete for every other body.
TEST_F(HanryokuTest, SafetyFactorsOpenForTheFrameMaterialOfTheCase)
{
    const std::pair<std::int16_t, std::string> cases[] = {{1, "モルタル"}, {0, "コンクリート"}, {3, "コンクリート"}};
    for (const auto& [type, material] : cases) {
        MutableState(lib).HanInf.Type_Han = type;
        // Filled in for all three types. Types 0 and 3 must still answer with concrete, which
        // shows that the body type decides and not whether this field has a value.
        MutableState(lib).HanInf.FukitukeZai = "モルタル";
        windows.opened.clear();
        lib.mnuSetAnzenKeisuu();
        EXPECT_EQ(windows.opened, (std::vector<std::string>{"DlgAnzenKeisuu:" + material})) << type;
    }
}

// The clone of the standard frames is the caller's: editing it leaves the
// library's frames alone.
TEST_F(HanryokuTest, TheStandardFramesCloneIsIndependent)
{
    std::shared_ptr<CDataGenbaFrameList> clone = lib.GetGenbaFrameListClone();
    ASSERT_TRUE(clone);
    // The list exists before any DataInit but holds no frames yet, which is why the count below is
    // 0.
    ASSERT_TRUE(lib.State().StandardFrameList);
    // Different addresses alone would not rule out shared contents, so a frame is also added to
    // the clone and both counts are read.
    EXPECT_NE(clone, lib.State().StandardFrameList);
    clone->AddNew();
    EXPECT_EQ(clone->Count(), 1);
    EXPECT_EQ(lib.State().StandardFrameList->Count(), 0);
}

// ---- GRASP preparation ------------------------------------------------------------

class GraspPreparation : public HanryokuTest {
protected:
    void SetUp() override
    {
        HanryokuState& st = MutableState(lib);
        // The rows are created before the reference to the first one is taken, because assign may
        // reallocate and leave an earlier reference dangling. That first row holds the working
        // fields.
        st.Tables.GraspTable.assign(14, GraspRow{});
        GraspRow& work = st.Tables.GraspTable.front();
        // These numbers differ from those in graspCase(), so a field that was overwritten, kept or
        // set to zero can be told apart afterwards.
        work.RC_B = 1000.0f;
        work.RC_t = 300.0f;
        work.BP_B = 400.0f;
        work.BP_t = 16.0f;
        work.TekkinNum = 2;
        LowerBasePlateRow small;
        small.Name = "下部敷板A";
        small.Hen = 500.0f;
        LowerBasePlateRow large;
        large.Name = "下部敷板B";
        large.Hen = 700.0f;
        // Two rows make 0 and 1 the valid drilling classes; the tests for bad input use 2 and -1.
        st.GraspMembers.LowerBasePlateTable = {small, large};
    }

    // Returned by value, so a test can alter its record without affecting the next. The sizes are
    // texts that the library must convert, and drilling class 1 selects the second base plate,
    // with a side of 700.
    typHanInf graspCase() const
    {
        typHanInf rec;
        rec.Type_Han = 5;
        rec.G_RC_B = "1500";
        rec.G_RC_t = ""; // left as it was
        rec.G_BP_B = "600";
        rec.G_BP_t = "19";
        rec.G_TekkinNum = "4";
        rec.G_Type_Saku = 1;
        return rec;
    }

    // A reference into the live table, not a snapshot: take a copy to compare before and after. It
    // needs at least one row in the table.
    const GraspRow& work() const { return lib.State().Tables.GraspTable.front(); }
};

TEST_F(GraspPreparation, TheWorkingFieldsTakeTheCaseBeforeTheDialogOpens)
{
    typHan2Inf rec2;
    // No exit is set, so the user cancels. The working fields keep the case's values all the same,
    // because they were filled before the dialog opened.
    lib.ExecCalc(graspCase(), rec2, {}, nullptr);
    EXPECT_EQ(windows.opened, (std::vector<std::string>{"calc4"})); // CalcDialog::Grasp
    EXPECT_EQ(work().RC_B, 1500.0f);
    EXPECT_EQ(work().RC_t, 300.0f);
    EXPECT_EQ(work().BP_B, 600.0f);
    EXPECT_EQ(work().BP_t, 19.0f);
    EXPECT_EQ(work().TekkinNum, 4);
    EXPECT_EQ(work().ShikiitaName, "下部敷板B"); // row G_Type_Saku + 1
    EXPECT_EQ(work().ShikiitaHen, 700.0f);
}

TEST_F(GraspPreparation, AnAutomaticDesignsPatternShowsItsOwnSizesAndZeroForAnEmptyOne)
{
    // A value other than 0, so the reset checked below is visible. The record is the one the
    // ExecCalc test uses; there the empty RC_t keeps 300, here it becomes 0.
    MutableState(lib).HanAutoG.AnchorPow = 250.0f;
    lib.ExecCalcFromAuto(graspCase(), {}, "", {}, nullptr);
    EXPECT_EQ(windows.opened, (std::vector<std::string>{"frmGRRes3"}));
    EXPECT_EQ(lib.State().HanAutoG.AnchorPow, 0.0f); // the check does not size
    EXPECT_EQ(work().RC_B, 1500.0f);
    EXPECT_EQ(work().RC_t, 0.0f); // empty: 0, not the earlier body's 300
    EXPECT_EQ(work().BP_B, 600.0f);
    EXPECT_EQ(work().BP_t, 19.0f);
    EXPECT_EQ(work().TekkinNum, 4);
}

// The GRASP dialog hands its inputs to the working fields before it
// calculates; the texts of the row are the file's and stay.
TEST_F(GraspPreparation, TheDialogsInputsBecomeTheWorkingFields)
{
    // The table row and the inputs carry different texts, so the comparison shows which one
    // survived.
    MutableState(lib).Tables.GraspTable.front().Text[0] = "file";
    GraspRow inputs;
    inputs.Text[0] = "not taken";
    inputs.RCName = "RC-1530";
    inputs.RC_B = 1500.0f;
    inputs.RC_t = 300.0f;
    inputs.BPName = "BP5022";
    inputs.BP_B = 500.0f;
    inputs.BP_t = 22.0f;
    inputs.ShikiitaName = "敷板";
    inputs.ShikiitaHen = 650.0f;
    inputs.TekkinNum = 6;
    lib.StoreGraspWorkFields(inputs);
    // The expected row is built from the inputs and compared as a whole, which also catches a
    // field that was not carried over.
    GraspRow expected = inputs;
    expected.Text[0] = "file";
    EXPECT_EQ(work(), expected);

    // The working fields live in the first row, so with an empty table there is nowhere to store
    // them. The call has to raise the typed error instead of reaching for a missing row.
    MutableState(lib).Tables.GraspTable.clear();
    EXPECT_THROW(lib.StoreGraspWorkFields(inputs), VbError);
}

// A drilling class the lower base plates lack, or a text that is no number,
// is a typed error for the window to show; the dialog does not open and the
// working fields stay as they were.
TEST_F(GraspPreparation, BadInputIsATypedErrorAndChangesNothing)
{
    struct Case {
        const char* name;
        std::function<void(typHanInf&)> spoil;
        int error;
    };
    // With two base plates, class 2 is one past the end and -1 lies before the start. "1,5OO" ends
    // in two letters O, not zeros. In the last case the sides are valid and the bar count alone is
    // bad, so unchanged working fields show that nothing is written until every text has been
    // converted.
    const Case cases[] = {
        {"NoSuchDrillingClass", [](typHanInf& r) { r.G_Type_Saku = 2; }, VbError::kSubscriptOutOfRange},
        {"NegativeDrillingClass", [](typHanInf& r) { r.G_Type_Saku = -1; }, VbError::kSubscriptOutOfRange},
        {"SideNotANumber", [](typHanInf& r) { r.G_RC_B = "1,5OO"; }, VbError::kTypeMismatch},
        {"BarsNotANumber", [](typHanInf& r) { r.G_TekkinNum = "四"; }, VbError::kTypeMismatch},
    };
    for (const Case& c : cases) {
        // Must be a copy, since work() refers to the very row under test.
        const GraspRow before = work();
        typHanInf rec = graspCase();
        c.spoil(rec);
        typHan2Inf rec2;
        windows.opened.clear();
        try {
            lib.ExecCalc(rec, rec2, {}, nullptr);
            // Reached only if no exception was thrown. It records a failure without ending the
            // test, so the remaining cases still run.
            ADD_FAILURE() << c.name << ": no error";
        } catch (const VbError& e) {
            EXPECT_EQ(e.number(), c.error) << c.name;
        }
        EXPECT_TRUE(windows.opened.empty()) << c.name;
        EXPECT_EQ(work(), before) << c.name;
    }
}

TEST_F(HanryokuTest, BoxOutReferenceHandsTheChosenDiameterBack)
{
    // Starts at 0, so the 115 checked below must have come from the dialog through the reference
    // argument.
    float d = 0.0f;
    EXPECT_TRUE(lib.mnuSetAncHakonuki(d, false));
    EXPECT_EQ(d, 115.0f);
}

// ---- settings ----------------------------------------------------------------

TEST_F(HanryokuTest, UnitFlagAndPageNumbers)
{
    // Setter and getter share one name: with an argument it stores the flag, without one it reads
    // it. The state holds the flag as 1 or 0.
    lib.SIunit(true);
    EXPECT_EQ(lib.State().UnitType, 1);
    EXPECT_TRUE(lib.SIunit());
    lib.SIunit(false);
    EXPECT_EQ(lib.State().UnitType, 0);
    EXPECT_FALSE(lib.SIunit());
    lib.PrintPageNo(true);
    EXPECT_TRUE(lib.State().IsPrintPageNo);
}

// ---- defaults ----------------------------------------------------------------

TEST_F(HanryokuTest, DataInitWritesTheNewCase)
{
    typHanInf rec;
    // Old values are planted in three fields to show that DataInit clears what it finds and does
    // not just fill in blanks. The variant must fall back to its empty alternative, not to a
    // number 0.
    rec.Chikumei = "old";
    rec.Kouzou = 1;
    rec.G_Select[1] = HanVariant(std::int16_t{5});
    typHan2Inf rec2;
    lib.DataInit(rec, rec2);

    EXPECT_EQ(rec.Type_Han, 1);
    EXPECT_EQ(rec.Han_Title, "吹付枠");
    EXPECT_EQ(rec.Chikumei, "");
    EXPECT_EQ(rec.Kouzou, 0);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(rec.G_Select[1]));
    EXPECT_EQ(rec.HariDan, 1.4f);
    EXPECT_EQ(rec.Type_Harihaba, 2);
    EXPECT_EQ(rec.TekkinHi, 1.0f);
    EXPECT_EQ(rec.G_TL_X, 30);
    EXPECT_EQ(rec.Type_Mmax, 2);
    EXPECT_EQ(rec.Type_Smax, 2);
    EXPECT_EQ(rec.Type_SendanOuryoku, 1);
    EXPECT_EQ(rec.IsSiji, -1);
    EXPECT_EQ(rec.Type_w, 1);
    EXPECT_EQ(rec.Type_FFU, 1);
    EXPECT_EQ(rec.WakuCalcType, 0);
    EXPECT_EQ(rec.bolShiatuCalcONOFF, 0);
    EXPECT_EQ(rec.sngKoalaKoubai[3], 1.5f);

    // The default body type is 1, so HanType gives 2 once the library holds the record.
    lib.HanData(rec);
    EXPECT_EQ(lib.HanType(), 2);
}

TEST_F(HanryokuTest, SteelWaleBracketAndPedestalDefaults)
{
    typHanInf rec;
    typHan2Inf rec2;
    lib.DataInit(rec, rec2);
    // A braced list like this compiles only if its elements share one type, so it takes float
    // fields and nothing else. Integer fields have their own mark for "not entered" and are
    // checked separately.
    for (const float v : {rec.KH_Td,
                          rec.KH_l,
                          rec.KH_ll,
                          rec.KH_lr,
                          rec.KH_alfa,
                          rec.KH_LB,
                          rec.KH_n,
                          rec.KH_m,
                          rec.KH_YoyuuNaga,
                          rec.KH_d3,
                          rec.BR_TdKeiSuu,
                          rec.BR_AB[1],
                          rec.BR_AB[2],
                          rec.BR_BC[1],
                          rec.BR_BC[2],
                          rec.BR_W[1],
                          rec.BR_W[2],
                          rec.BR_KuiAtu,
                          rec.BR_InputYousetsu,
                          rec.KD_t1,
                          rec.KD_a,
                          rec.KD_b,
                          rec.KD_h1,
                          rec.KD_h2,
                          rec.KD_h3,
                          rec.KD_Dr,
                          rec.KD_G,
                          rec.KD_D,
                          rec.KD_u,
                          rec.KD_t2,
                          rec.KD_uDash,
                          rec.KDcalc_G1,
                          rec.KDcalc_G2,
                          rec.KDcalc_E1,
                          rec.KDcalc_E2,
                          rec.KDcalc_D,
                          rec2.KH_S_lr,
                          rec2.KH_S_LB})
        EXPECT_TRUE(isNotEntered(v)) << v;
    EXPECT_TRUE(isNotEnteredInteger(rec.KH_ln));
    // The checks on these arrays start at index 1; the shares in 1 and 2 add up to 100.
    EXPECT_EQ(rec.BR_Futanritu[1], 0);
    EXPECT_EQ(rec.BR_Futanritu[2], 100);
    EXPECT_EQ(rec.BR_typYousetsu, 1);
    EXPECT_EQ(rec.BR_NB1, 2);
    EXPECT_EQ(rec.BR_NB2, 2);
    EXPECT_EQ(rec.BR_IsSameBC, -1);
    // Bracket fields it does not name stay 0.
    EXPECT_EQ(rec.BR_Kyokutyou, 0.0f);
    EXPECT_EQ(rec.BR_PLt[2], 0.0f);
    EXPECT_EQ(rec.BR_KouzaiType, 0);
}

TEST_F(HanryokuTest, DataInitResetsTheStartUpFlagsAndTakesTheEstimateObject)
{
    // Both flags are raised first, because a false after DataInit proves nothing if they were
    // false before.
    MutableState(lib).IsSteelWaleReport = true;
    MutableState(lib).IsPrinterFontsChecked = true;
    auto first = std::make_shared<FakeGaisan>();
    // Only hands the object over. GaisanObject stays empty until DataInit picks it up, which the
    // next checks confirm.
    lib.clsGaisan(first);
    EXPECT_TRUE(lib.State().HanNameList.empty());
    EXPECT_EQ(lib.State().GaisanObject, nullptr);

    typHanInf rec;
    typHan2Inf rec2;
    lib.DataInit(rec, rec2);
    EXPECT_EQ(lib.State().TekkinStepFlags, (std::array<bool, 2>{true, true}));
    EXPECT_FALSE(lib.State().IsSteelWaleReport);
    EXPECT_FALSE(lib.State().IsPrinterFontsChecked);
    // An ASSERT, because the lines below index up to 23. Positions match Type_Han, so entry 5 is
    // the name of body type 5.
    ASSERT_EQ(lib.State().HanNameList.size(), 24u);
    EXPECT_EQ(lib.State().HanNameList[0], "現場打コンクリート枠");
    EXPECT_EQ(lib.State().HanNameList[5], "GRASP");
    EXPECT_EQ(lib.State().HanNameList[23], "ESCON受圧板");
    EXPECT_EQ(lib.State().GaisanObject, first);

    // A later change of the estimate object reaches the library only at the next DataInit.
    auto second = std::make_shared<FakeGaisan>();
    lib.clsGaisan(second);
    EXPECT_EQ(lib.State().GaisanObject, first);
    lib.DataInit(rec, rec2);
    EXPECT_EQ(lib.State().GaisanObject, second);
}

TEST_F(HanryokuTest, SecondDataInitGivesTheSameRecords)
{
    typHanInf a;
    typHan2Inf a2;
    lib.DataInit(a, a2);
    typHanInf b = a;
    typHan2Inf b2 = a2;
    // Fields of both records are changed, so equality with the first pair shows that DataInit
    // starts from nothing it is given.
    b.SekkeiAnchor = 5.0f;
    b.Type_Han = 7;
    b2.Grasp_dType = 1;
    lib.DataInit(b, b2);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a2, b2);
}

TEST_F(HanryokuTest, SecondRecordDefaultsOverwriteEveryField)
{
    typHan2Inf rec2;
    // 7 is none of the numbers expected below, so a field that DataInitHan2Inf skipped would show
    // up. The lambda is generic because the fields differ in type.
    forEachField(rec2, [](const char*, auto& field) { field = 7; });
    lib.DataInitHan2Inf(rec2);
    EXPECT_TRUE(isNotEntered(rec2.KH_S_lr));
    EXPECT_TRUE(isNotEntered(rec2.KH_S_LB));
    EXPECT_EQ(rec2.Grasp_dType, 0);
    EXPECT_EQ(rec2.Grasp_c, 88.0); // exactly, as a Double
    EXPECT_EQ(rec2.PlateType, 0);
    // The anchor chosen by the user and the one from the automatic calculation get the same
    // defaults, so one loop checks both.
    for (const typSelectAncIndex& anchor : {rec2.SelectAncIndex, rec2.AutoCalcAncIndex}) {
        EXPECT_EQ(anchor.IndexKouzai, -1);
        EXPECT_EQ(anchor.IndexKouhou, -1);
        EXPECT_EQ(anchor.IndexKikaku, -1);
        EXPECT_EQ(anchor.IndexYobina, -1);
        EXPECT_EQ(anchor.IndexPlate, -1);
        EXPECT_EQ(anchor.IndexNut, -1);
    }
    EXPECT_EQ(rec2.Type_ASRC, 0);
    EXPECT_EQ(rec2.Type_ESCON, 0);
}

TEST_F(HanryokuTest, KoalaDefaultsTouchOnlyTheKoalaFields)
{
    typHanInf rec;
    rec.Chikumei = "地区";
    rec.Type_Han = 16;
    rec.Type_KAL[0] = 2;
    rec.Type_KAL[1] = 1;
    rec.intKoalaDoshitu = 1;
    rec.Type_RCC = 3;
    // Copied after the record was given its odd values, then changed in the Koala fields alone.
    // Comparing whole records later reveals any other field that was touched, such as Chikumei or
    // Type_RCC. Index 0 of the two factor arrays is not set here, so it has to stay as it was.
    typHanInf expected = rec;
    expected.Type_KAL[0] = 0;
    expected.Type_KAL[1] = 0;
    expected.intKoalaUnpanCheck = 1;
    expected.sngKoalaUnpan[1] = 1.0f;
    expected.sngKoalaUnpan[2] = 1.2f;
    expected.sngKoalaUnpan[3] = 1.4f;
    expected.intKoalaKoubaiCheck = 1;
    expected.sngKoalaKoubai[1] = 1.0f;
    expected.sngKoalaKoubai[2] = 1.2f;
    expected.sngKoalaKoubai[3] = 1.5f;
    expected.intKoalaDoshitu = 0;

    // The defaults are written into the argument and returned as well; both ways must give the
    // same record.
    const typHanInf result = lib.DataInitKoaraFrame(rec);
    EXPECT_EQ(rec, expected);
    EXPECT_EQ(result, rec);
}

} // namespace
} // namespace tarvek::reaction

namespace tarvek::reaction {
namespace {

// A calculation dialog works on the container's very objects, so what it
// changes reaches the caller's case.
TEST(HanryokuContainer, TheDialogsGetTheContainersOwnObjects)
{
    RecordingMessageSink sink;
    clsHanryoku lib(sink);
    DataContener contener;
    typHanInf rec;
    typHan2Inf rec2;
    lib.ExecCalc(rec, rec2, ObjectsOf(contener), nullptr); // no windows: it says so
    // Pointer equality, checked for all five objects. StoreSectionObjects and StoreSettingObjects
    // write through these pointers, so a copy here would cut the container off from stored edits.
    EXPECT_EQ(lib.State().CurDanmenCommon, contener.DanmenCommon());
    EXPECT_EQ(lib.State().CurTekkinRange, contener.TekkinRange());
    EXPECT_EQ(lib.State().CurStirrupRange, contener.StirrupRange());
    EXPECT_EQ(lib.State().CurSeinouKeisuu, contener.SeinouKeisuu());
    EXPECT_EQ(lib.State().CurUragome, contener.Uragome());
}

// A fresh library started on the factory data has its tables, and says
// nothing about them.
TEST(HanryokuStart, DataInitLoadsTheFactoryTables)
{
    RecordingMessageSink sink;
    clsHanryoku lib(sink);
    // Has to come before DataInit, which reads its tables from this folder. The macro is a path
    // supplied by the build.
    lib.DataPath(std::filesystem::path(TARVEK_FACTORY_DATA_DIR) / "HanData");
    typHanInf rec;
    typHan2Inf rec2;
    lib.DataInit(rec, rec2);
    EXPECT_TRUE(sink.messages.empty()) << (sink.messages.empty() ? "" : sink.messages.front().text);
    // Stops the test if the count is wrong, since entry 11 is read below.
    ASSERT_EQ(lib.State().Tables.RebarTable.size(), 12u);
    EXPECT_EQ(lib.State().Tables.RebarTable[0].Yobikei, "D10");
    EXPECT_EQ(lib.State().Tables.RebarTable[11].Yobikei, "D51");
    EXPECT_EQ(lib.State().GraspMembers.BasePlateTable.size(), 5u);
    ASSERT_TRUE(lib.State().StandardFrameList);
    EXPECT_EQ(lib.State().StandardFrameList->Count(), 5);
    // The names come in table order, separated by tabs, with no tab at the end.
    EXPECT_EQ(lib.SetTekkinNameList(), "D10\tD13\tD16\tD19\tD22\tD25\tD29\tD32\tD35\tD38\tD41\tD51");
}

// Every DataInit reads the tables anew: a catalogue file replaced between
// two calls is seen at the second, and the records come out the same.
TEST(HanryokuStart, ASecondDataInitSeesAReplacedTableFile)
{
    test_support::ScratchDir dir;
    // Works on a copy of the folder, because the test rewrites one of the files and other tests
    // read the originals.
    std::filesystem::copy(std::filesystem::path(TARVEK_FACTORY_DATA_DIR) / "HanData", dir / "HanData",
                          std::filesystem::copy_options::recursive);
    RecordingMessageSink sink;
    clsHanryoku lib(sink);
    lib.DataPath(dir / "HanData");
    typHanInf first;
    typHan2Inf first2;
    lib.DataInit(first, first2);
    ASSERT_EQ(lib.State().Tables.RebarTable.size(), 12u);
    // Fixes the starting point: without it, the changed name at the end would not prove that the
    // file was read a second time.
    ASSERT_EQ(lib.State().Tables.RebarTable[0].Yobikei, "D10");

    const std::filesystem::path file = dir / "HanData" / "KoIkei.dat";
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    std::string content = text.str();
    // The tabs on both sides make this match a whole field and not a part of a longer name.
    const auto at = content.find("\tD10\t");
    // Must stop the test here, because replace throws when given npos as its position.
    ASSERT_NE(at, std::string::npos);
    // The 5 covers both tabs and the three characters of D10. The new text puts the tabs back, so
    // the columns of the row stay in place.
    content.replace(at, 5, "\tSD10\t");
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // DataInit opens the file again.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << content;

    typHanInf second;
    typHan2Inf second2;
    lib.DataInit(second, second2);
    EXPECT_EQ(lib.State().Tables.RebarTable[0].Yobikei, "SD10");
    // The renamed bar shows up in the table but not in the defaults, so the records do not depend
    // on that name.
    EXPECT_EQ(second, first);
    EXPECT_EQ(second2, first2);
    EXPECT_TRUE(sink.messages.empty()) << (sink.messages.empty() ? "" : sink.messages.front().text);
}

} // namespace
} // namespace tarvek::reaction
