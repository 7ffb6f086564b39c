// The checks before the quantity lists are built, and the storing of the
// form into the working conditions.

#include "main/quantity/engine/ConditionChecks.h"

#include "common/MessageSink.h"
#include "common/notentered.h"
#include "main/quantity/engine/tests/ConditionsFormFixture.h"
#include "testsupport/CaseName.h"

#include <gtest/gtest.h>

#include <functional>

namespace tarvek::quantity {
namespace {

using test_fixture::FakeCostFiles;
using test_fixture::FilledForm;

constexpr const char* kFilesMessage = "TARVEKでは単価ファイルの情報をもとに、数量計算書を作成しています。\r"
                                      "現在、単価ファイル、歩掛ファイルが設定されていません。\r"
                                      "TOP画面に戻り、[概算工事費設定]で設定して下さい。";

// A case starts from FilledForm, which passes all the checks, and change alters what the case is
// about.
struct CheckCase {
    const char* name;
    std::function<void(ConditionsForm&, FakeCostFiles&)> change;
    const char* message; // empty: the checks pass
};

class InputChecks : public testing::TestWithParam<CheckCase> {};

TEST_P(InputChecks, ShowTheFirstFailingCheckOnly)
{
    const CheckCase& c = GetParam();
    ConditionsForm form = FilledForm();
    FakeCostFiles files;
    c.change(form, files);
    // Brings the computed columns in line with the change; without it the free length for La 9.4
    // would still be the 4.9 m of FilledForm.
    RecalcAncGrid(form);
    RecordingMessageSink sink;
    estimate::typCOND_CHOICE choice{};
    choice.strFileNameT = "Tanka.t140";
    const bool ok = CheckInputs(form, choice, files, sink);
    // The choice is handed over exactly once whether the checks pass or fail, with its file name
    // unchanged.
    EXPECT_EQ(files.handed, 1);
    EXPECT_EQ(files.given.strFileNameT, "Tanka.t140");
    if (std::string(c.message).empty()) {
        EXPECT_TRUE(ok);
        EXPECT_TRUE(sink.messages.empty());
    } else {
        EXPECT_FALSE(ok);
        // Has to stop the test here, as the next lines index the first message.
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, c.message);
        EXPECT_EQ(sink.messages[0].icon, MessageIcon::Information);
    }
}

void SetCorePlug(ConditionsForm& f, std::int16_t method, std::int16_t spec, const char* length)
{
    f.MethodCode = method;
    f.SpecIndex = spec;
    f.ExtensionKitOption = false;
    f.CorePlugOption = true;
    f.Heisokutyou = length;
}

// The free-length cases turn on row A, 0.4 + 3.0 + 5.5 = 8.9 m: La 9.4 leaves -0.5 and is refused,
// La 8.9 leaves 0 and passes. Row B, at 12.4 m, stays positive in both, so one negative row is
// enough to fail.
INSTANTIATE_TEST_SUITE_P(
    Cases, InputChecks,
    testing::Values(
        CheckCase{"all entered", [](ConditionsForm&, FakeCostFiles&) {}, ""},
        CheckCase{"no price file", [](ConditionsForm&, FakeCostFiles& x) { x.priceFile = 0; }, kFilesMessage},
        CheckCase{"no rate file", [](ConditionsForm&, FakeCostFiles& x) { x.rateFile = 0; }, kFilesMessage},
        CheckCase{"no designation", [](ConditionsForm& f, FakeCostFiles&) { f.Yobina.ListIndex = -1; },
                  "アンカー材料が入力されていません。入力して下さい。"},
        CheckCase{"no drilling diameter", [](ConditionsForm& f, FakeCostFiles&) { f.Sakukoukei.clear(); },
                  "削孔径が入力されていません。入力して下さい。"},
        CheckCase{"super metal frame needs no plate",
                  [](ConditionsForm& f, FakeCostFiles&) {
                      // With the body-kind option on, type 1 lifts the plate checks, so both plate
                      // entries may be empty; type 2 in the next case does not lift them.
                      f.BodyKindOption = true;
                      f.HanryokuType = 1;
                      f.PlateH.clear();
                      f.PlateThick.clear();
                  },
                  ""},
        CheckCase{"another body needs the plate",
                  [](ConditionsForm& f, FakeCostFiles&) {
                      f.BodyKindOption = true;
                      f.HanryokuType = 2;
                      f.PlateH.clear();
                  },
                  "プレート幅が入力されていません。入力して下さい。"},
        CheckCase{"body kind not chosen", [](ConditionsForm& f, FakeCostFiles&) { f.BodyKindOption = true; },
                  "反力体種別が入力されていません。入力して下さい。"},
        CheckCase{"no anchorage method", [](ConditionsForm& f, FakeCostFiles&) { f.Teityaku = -1; },
                  "定着方式が入力されていません。入力して下さい。"},
        CheckCase{"relocation ticked and empty", [](ConditionsForm& f, FakeCostFiles&) { f.Isetu.clear(); },
                  "ボーリングマシン移設が入力されていません。入力して下さい。"},
        CheckCase{"scaffolding unticked and empty",
                  [](ConditionsForm& f, FakeCostFiles&) {
                      // The empty entry is accepted because its box is unticked; the relocation
                      // case above has the box ticked and is refused.
                      f.AshibaChecked = false;
                      f.Ashiba.clear();
                  },
                  ""},
        CheckCase{"extension kits empty", [](ConditionsForm& f, FakeCostFiles&) { f.Extenshion.clear(); },
                  "エキステンションキットが入力されていません。入力して下さい。"},
        CheckCase{"core plug 1.0 with method 15 spec 0",
                  [](ConditionsForm& f, FakeCostFiles&) { SetCorePlug(f, 15, 0, "1.0"); }, ""},
        CheckCase{"core plug 1.50 with method 15 spec 0",
                  [](ConditionsForm& f, FakeCostFiles&) { SetCorePlug(f, 15, 0, "1.50"); }, ""},
        CheckCase{"core plug 2.0 with method 15 spec 0",
                  [](ConditionsForm& f, FakeCostFiles&) { SetCorePlug(f, 15, 0, "2.0"); },
                  "芯抜き閉塞長の入力範囲は 1.0 、1.5 (m) のいずれかを入力して下さい。"},
        CheckCase{"core plug 2.0 with method 15 spec 1",
                  [](ConditionsForm& f, FakeCostFiles&) { SetCorePlug(f, 15, 1, "2.0"); }, ""},
        CheckCase{"core plug 1.0 with method 16",
                  [](ConditionsForm& f, FakeCostFiles&) { SetCorePlug(f, 16, 0, "1.0"); },
                  "芯抜き閉塞長は 1.5 、2.0 (m) のいずれかを入力して下さい。"},
        CheckCase{"core plug empty", [](ConditionsForm& f, FakeCostFiles&) { SetCorePlug(f, 16, 0, ""); },
                  "芯抜き閉塞長が入力されていません。入力して下さい。"},
        CheckCase{"restraint length empty",
                  [](ConditionsForm& f, FakeCostFiles&) {
                      // FilledForm sets no restraint length, so turning the option on is enough to
                      // make it missing.
                      f.ExtensionKitOption = false;
                      f.RestraintOption = true;
                  },
                  "アンカー体拘束具長が入力されていません。入力して下さい。"},
        CheckCase{"a free length of -0.5", [](ConditionsForm& f, FakeCostFiles&) { f.La = "9.4"; }, // row A: 8.9 m
                  "アンカー長情報の自由長がマイナスの値になっています。"},
        CheckCase{"a free length of 0", [](ConditionsForm& f, FakeCostFiles&) { f.La = "8.9"; }, ""},
        CheckCase{"row 2 without a count after row 1 passed",
                  [](ConditionsForm& f, FakeCostFiles&) { f.Grid.SetText(2, grid_col::Count, ""); },
                  "アンカー長情報（アンカー本数）が入力されていません。入力して下さい。"},
        CheckCase{"row 1 without a name",
                  [](ConditionsForm& f, FakeCostFiles&) {
                      // Both rows are faulty. The message about row 1 shows that rows are checked
                      // from the top and that checking ends at the first fault.
                      f.Grid.SetText(1, grid_col::Name, "");
                      f.Grid.SetText(2, grid_col::Count, "");
                  },
                  "アンカー長情報（アンカータイプ呼び名）が入力されていません。入力して下さい。"},
        CheckCase{"row without thickness",
                  [](ConditionsForm& f, FakeCostFiles&) { f.Grid.SetText(1, grid_col::Thick, ""); },
                  "アンカー長情報（反力体等の厚さ）が入力されていません。入力して下さい。"},
        CheckCase{"row without drilling length",
                  [](ConditionsForm& f, FakeCostFiles&) { test_fixture::SetGridRow(f, 2, "B", "6", "0.4", ""); },
                  "アンカー長情報（削孔長）が入力されていません。入力して下さい。"}),
    [](const testing::TestParamInfo<CheckCase>& i) { return test_support::CaseName(i.param.name); });

// Storing replaces the row list instead of adding to it: the row named old is gone and two remain.
// The emptied plate width and scaffolding entries arrive as markers.
TEST(StoreConditions, WritesTheControlsAndReplacesTheRows)
{
    ConditionsForm form = FilledForm();
    form.Working->AnctyouList->AddNew()->AncName = "old";
    form.Working->InputType = 0;
    form.Working->HanryokuType = 2;
    form.AshibaChecked = false;
    form.Ashiba.clear();
    form.PlateH.clear();
    StoreConditions(form);
    const casedata::CDataSuuryouJyouken& q = *form.Working;
    EXPECT_EQ(q.KouzaiIndex, 1);
    EXPECT_EQ(q.KikakuIndex, 1);
    EXPECT_EQ(q.YobinaIndex, 3);
    EXPECT_EQ(q.Td, 450.0f);
    EXPECT_EQ(q.yotyou, 1.5);
    EXPECT_EQ(q.PlateHaba, kNotEnteredDouble);
    EXPECT_EQ(q.IsAshiba, 0);
    EXPECT_EQ(q.Ashiba, kNotEnteredSingle);
    EXPECT_EQ(q.BousyokuType, 1);
    // The kit entry 0 was typed and stays 0, while the core plug length was left empty and gets
    // the marker, so zero and empty remain distinct.
    EXPECT_EQ(q.SSLExtention, 0);
    EXPECT_EQ(q.SSLHeisoutyou, kNotEnteredDouble);
    EXPECT_EQ(q.HanryokuType, 2); // the body-kind option is off: kept
    EXPECT_EQ(q.IchiranHeaderType, 0);
    ASSERT_EQ(q.AnctyouList->Count(), 2);
    const casedata::CDataAncTyouItem& a = *q.AnctyouList->Item(1);
    EXPECT_EQ(a.AncName, "A");
    EXPECT_EQ(a.AncHonsuu, 4);
    EXPECT_DOUBLE_EQ(a.HanPlateAtusa, 0.4);
    // Five lengths in column order from Soil1: 3.0 comes first and 5.5 fourth, since SetGridRow
    // writes rock three columns further on. Blank cells become markers and not 0, which would read
    // as an entered length.
    const casedata::SakukouLengths expected{3.0, kNotEnteredDouble, kNotEnteredDouble, 5.5, kNotEnteredDouble};
    EXPECT_EQ(*a.SakukouList(), expected);
    EXPECT_EQ(a.Grout, kNotEnteredDouble);
}

// Two signs for nothing are in use: choices such as the designation and the drilling type get -1,
// typed numbers get the marker of their own type. Code that reads the conditions has to test for
// the matching one.
TEST(StoreConditions, EmptyEntriesArriveAsNotEntered)
{
    ConditionsForm form;
    form.Grid.SetRowCount(1);
    StoreConditions(form);
    const casedata::CDataSuuryouJyouken& q = *form.Working;
    EXPECT_EQ(q.YobinaIndex, -1);
    EXPECT_EQ(q.Td, kNotEnteredSingle);
    EXPECT_EQ(q.La, kNotEnteredDouble);
    EXPECT_EQ(q.SSLExtention, kNotEnteredInteger);
    EXPECT_EQ(q.Sakukoutype, -1);
    EXPECT_EQ(q.AnctyouList->Item(1)->AncHonsuu, kNotEnteredInteger);
}

} // namespace
} // namespace tarvek::quantity
