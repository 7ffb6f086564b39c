/*
 * Checks that the criteria dialogs change the calculation limits on OK and leave them alone on
 * Cancel, on a refused entry and on a failed write. The rules shared by the three limit-pair
 * dialogs run in loops over one table of families; points peculiar to one dialog, and the
 * replacement option, have tests of their own. Results are read in two ways, through the limit
 * query for the state in memory and through reload() for what was saved. The families in a loop
 * share one library and one message sink, so earlier limits carry over and messages are cleared
 * between passes.
 */
#include "anchorcalc/forms/cdlgM1.h"
#include "anchorcalc/forms/cdlgM2.h"
#include "anchorcalc/forms/cdlgM3.h"
#include "anchorcalc/forms/cdlgM4.h"
#include "anchorcalc/tests/AnchorStateAccess.h"

#include "anchorcalc/engine/basAnchor.h"
#include "common/vbformat.h"

#include "CriteriaDialogFixture.h"

#include <QLabel>
#include <QRadioButton>

#include <memory>

namespace tarvek::anchor::forms {
namespace {

using testing::CriteriaDialogTest;
using widgets::TextBox;

class LimitDialogTest : public CriteriaDialogTest {};

// The three limit-pair dialogs, by what differs between them.
struct Family {
    // Used for the trace text, so a failure inside a loop names the dialog it belongs to.
    const char* name;
    // Returns the base class, which lets the loops press OK and read the flag without knowing the
    // concrete dialog.
    std::function<std::unique_ptr<LimitPairDialog>(clsAnchor&)> open;
    // Object names by which the entry boxes are looked up.
    const char* lowerBox;
    const char* upperBox;
    // The file that is made unwritable in the failed-write test; it has to be the one this dialog
    // saves to.
    const char* file;
    const char* lowerName;
    // Picks this dialog's pair out of the limit query, lower limit first.
    std::function<std::pair<float, float>(const AncLimit&)> limits;
    // The first line of the message for a lower limit above the upper one; the second line is the
    // same for all three and is added by the test.
    const char* crossMessage;
    std::pair<const char*, const char*> refused;  // two entries outside the range
    std::pair<const char*, const char*> accepted; // the range's ends
    const char* rangeLine;
};

// cdlgM1 has two pairs of boxes, and the table covers its first one, hence the _0 in the names.
// cdlgM2 is not listed because it offers a choice and has no limits to type.
const Family kFamilies[] = {
    {"cdlgM1",
     [](clsAnchor& l) { return std::make_unique<cdlgM1>(nullptr, l); },
     "imTxtMin_0",
     "imTxtMax_0",
     "M_0.ini",
     "アンカー傾角の制限(下限値)",
     [](const AncLimit& a) {
         return std::pair{a.pusrM0.usrVal[0].sngLow, a.pusrM0.usrVal[0].sngUpp};
     },
     "アンカー傾角(のり面アンカー工)の制限の指定に誤りがあります。",
     {"90.1", "-1"},
     {"0.0", "90.0"},
     "入力範囲：0.0 ～ 90.0"},
    {"cdlgM3",
     [](clsAnchor& l) { return std::make_unique<cdlgM3>(nullptr, l); },
     "imTxtMin",
     "imTxtMax",
     "M_2.ini",
     "アンカー体長の制限(下限値)",
     [](const AncLimit& a) {
         return std::pair{a.pusrM2.sngLow, a.pusrM2.sngUpp};
     },
     "アンカー体長の制限の指定に誤りがあります。",
     {"0", "100"},
     {"0.1", "99.9"},
     "入力範囲：0.1 ～ 99.9"},
    {"cdlgM4",
     [](clsAnchor& l) { return std::make_unique<cdlgM4>(nullptr, l); },
     "imTxtMin",
     "imTxtMax",
     "M_3.ini",
     "アンカー自由長の制限(下限値)",
     [](const AncLimit& a) {
         return std::pair{a.pusrM3.sngLow, a.pusrM3.sngUpp};
     },
     "アンカー自由長の制限の指定に誤りがあります。",
     {"0", "100"},
     {"0.1", "99.9"},
     "入力範囲：0.1 ～ 99.9"},
};

TEST_F(LimitDialogTest, EditedLimitsAreSavedLoadedAgainAndReturnedByTheLimitQuery)
{
    for (const Family& f : kFamilies) {
        SCOPED_TRACE(f.name);
        // The boxes must agree with the limit query under both unit settings. The flag is left at
        // 1 when this loop ends, so the saving below runs with that setting.
        for (std::int16_t unit : {0, 1}) {
            MutableState(lib).UnitFlag = unit;
            auto dlg = f.open(lib);
            const auto [low, upp] = f.limits(lib.AncLimitGet());
            EXPECT_EQ(child<TextBox>(*dlg, f.lowerBox)->text().toStdString(),
                      basAnchor::FormatAligned(low, "0.0", 2, 1));
            EXPECT_EQ(child<TextBox>(*dlg, f.upperBox)->text().toStdString(),
                      basAnchor::FormatAligned(upp, "0.0", 2, 1));
        }
        auto dlg = f.open(lib);
        // 7.25 lies exactly halfway and is exact in binary, so it shows the rounding to one
        // decimal: 7.3 is expected, where rounding halves to even would give 7.2.
        child<TextBox>(*dlg, f.lowerBox)->setText(qs("7.25"));
        child<TextBox>(*dlg, f.upperBox)->setText(qs("20"));
        clickOk(*dlg);
        EXPECT_TRUE(sink.messages.empty());
        EXPECT_EQ(dlg->okFlag(), -1);
        EXPECT_EQ(f.limits(lib.AncLimitGet()), (std::pair{7.3f, 20.0f}));
        // Compares all criteria tables and not just the edited pair, so a save that disturbed
        // another table would show as well.
        CriteriaTables fresh = reload();
        EXPECT_EQ(fresh, MutableState(lib).Criteria);
    }
}

TEST_F(LimitDialogTest, EntriesOutsideTheRangeAreRefusedAndTheEndsAccepted)
{
    for (const Family& f : kFamilies) {
        SCOPED_TRACE(f.name);
        for (const char* typed : {f.refused.first, f.refused.second}) {
            SCOPED_TRACE(typed);
            sink.messages.clear();
            // Taken before the dialog opens, for two checks: the text put back into the box and
            // the limits left untouched.
            const auto before = f.limits(lib.AncLimitGet());
            auto dlg = f.open(lib);
            dlg->show();
            auto* box = child<TextBox>(*dlg, f.lowerBox);
            box->setText(qs(typed));
            clickOk(*dlg);
            EXPECT_EQ(onlyMessageText(), std::string(f.lowerName) + "に範囲外の数値が入力されました。\r" + f.rangeLine);
            // The refused text gives way to the stored limit, here without padding: a limit of 3
            // would read "3.0", while a dialog just opened shows " 3.0".
            EXPECT_EQ(box->text().toStdString(), vb::Format(before.first, "0.0"));
            EXPECT_TRUE(dlg->isVisible());
            EXPECT_EQ(f.limits(lib.AncLimitGet()), before);
        }
        // The ends of the range belong to it, so both are typed as a valid pair, such as 0.0 and
        // 90.0.
        sink.messages.clear();
        auto dlg = f.open(lib);
        child<TextBox>(*dlg, f.lowerBox)->setText(qs(f.accepted.first));
        child<TextBox>(*dlg, f.upperBox)->setText(qs(f.accepted.second));
        clickOk(*dlg);
        EXPECT_TRUE(sink.messages.empty());
        // The expected numbers are read from the very texts that were typed, so the table stays
        // the single place for the range.
        EXPECT_EQ(f.limits(lib.AncLimitGet()), (std::pair{QString::fromUtf8(f.accepted.first).toFloat(),
                                                          QString::fromUtf8(f.accepted.second).toFloat()}));
    }
}

TEST_F(LimitDialogTest, LowerAboveUpperIsRefusedAndEqualIsSaved)
{
    for (const Family& f : kFamilies) {
        SCOPED_TRACE(f.name);
        sink.messages.clear();
        auto dlg = f.open(lib);
        dlg->show();
        // Both values are inside every family's range, so nothing but the comparison of the two
        // can refuse them.
        child<TextBox>(*dlg, f.lowerBox)->setText(qs("30"));
        child<TextBox>(*dlg, f.upperBox)->setText(qs("29.9"));
        clickOk(*dlg);
        EXPECT_EQ(onlyMessageText(), std::string(f.crossMessage) + "\r下限値≦上限値の値を指定してください。");
        EXPECT_TRUE(dlg->isVisible());
        // After a refusal the saved tables and those in memory must still agree.
        EXPECT_EQ(reload(), MutableState(lib).Criteria);

        sink.messages.clear();
        // The same dialog goes on after the refusal; 30 against 30 passes because the rule is
        // lower ≤ upper.
        child<TextBox>(*dlg, f.upperBox)->setText(qs("30"));
        clickOk(*dlg);
        EXPECT_TRUE(sink.messages.empty());
        EXPECT_FALSE(dlg->isVisible());
        EXPECT_EQ(f.limits(lib.AncLimitGet()), (std::pair{30.0f, 30.0f}));
    }
}

TEST_F(LimitDialogTest, FailedWriteKeepsTheDialogOpenWithTheEntriesAndTheLimitsUnchanged)
{
    for (const Family& f : kFamilies) {
        SCOPED_TRACE(f.name);
        sink.messages.clear();
        // The limits in memory may change only once the file is written. If they changed first,
        // the calculation would use values that are gone at the next start.
        const auto before = f.limits(lib.AncLimitGet());
        breakFile(f.file);
        auto dlg = f.open(lib);
        dlg->show();
        child<TextBox>(*dlg, f.upperBox)->setText(qs("50"));
        clickOk(*dlg);
        EXPECT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages.at(0).caption, "環境エラー");
        EXPECT_TRUE(dlg->isVisible());
        EXPECT_EQ(dlg->okFlag(), 0);
        // The entry is kept for another try, already brought to one decimal: "50" has become
        // "50.0".
        EXPECT_EQ(child<TextBox>(*dlg, f.upperBox)->text(), qs("50.0"));
        EXPECT_EQ(f.limits(lib.AncLimitGet()), before);
    }
}

TEST_F(LimitDialogTest, CancelChangesNothing)
{
    // A copy of all tables, taken once before the loop, so a change by any of the three dialogs is
    // caught at the end.
    const CriteriaTables before = MutableState(lib).Criteria;
    for (const Family& f : kFamilies) {
        auto dlg = f.open(lib);
        child<TextBox>(*dlg, f.upperBox)->setText(qs("50"));
        clickCancel(*dlg);
        EXPECT_EQ(dlg->okFlag(), 0);
    }
    EXPECT_EQ(MutableState(lib).Criteria, before);
    EXPECT_EQ(reload(), before);
}

TEST_F(LimitDialogTest, InclinationBoxesShowZeroButNotNegativesAndLengthBoxesNotZero)
{
    // Written straight into the state, since the dialog itself would refuse -1. An inclination of
    // 0 is a valid limit and is shown; a negative one leaves the box blank.
    MutableState(lib).Criteria.pusrIniM0.usrVal[0] = {0.0f, -1.0f};
    MutableState(lib).Criteria.pusrIniM2.sngLow = 0.0f;
    {
        cdlgM1 dlg(nullptr, lib);
        EXPECT_EQ(child<TextBox>(dlg, "imTxtMin_0")->text(), qs(" 0.0"));
        EXPECT_EQ(child<TextBox>(dlg, "imTxtMax_0")->text(), QString());
        EXPECT_EQ(child<TextBox>(dlg, "imTxtMin_1")->text(), qs(" 5.0"));
        EXPECT_EQ(child<QLabel>(dlg, "lblBunken_0")->text(),
                  qs("参考文献：グラウンドアンカー設計・施工基準 同解説 P.96"));
        EXPECT_EQ(child<QLabel>(dlg, "lblBunken_1")->text(), qs("(平成15年8月26日版　地盤工学会)"));
    }
    cdlgM3 dlg(nullptr, lib);
    // Lengths start at 0.1, so a stored 0 counts as no value and the box stays blank.
    EXPECT_EQ(child<TextBox>(dlg, "imTxtMin")->text(), QString());
}

TEST_F(LimitDialogTest, SecondInclinationPairIsReportedOnlyWhenTheFirstIsRight)
{
    cdlgM1 dlg(nullptr, lib);
    dlg.show();
    // Both pairs are wrong at once, yet one message is expected: the check stops at the first
    // wrong pair.
    child<TextBox>(dlg, "imTxtMin_0")->setText(qs("40"));
    child<TextBox>(dlg, "imTxtMax_0")->setText(qs("30"));
    child<TextBox>(dlg, "imTxtMin_1")->setText(qs("40"));
    child<TextBox>(dlg, "imTxtMax_1")->setText(qs("30"));
    clickOk(dlg);
    EXPECT_EQ(onlyMessageText(),
              "アンカー傾角(のり面アンカー工)の制限の指定に誤りがあります。\r下限値≦上限値の値を指定してください。");
    sink.messages.clear();
    // 40 to 45 is in order, so the next OK gets as far as the second pair, which still has 40
    // above 30.
    child<TextBox>(dlg, "imTxtMax_0")->setText(qs("45"));
    clickOk(dlg);
    EXPECT_EQ(onlyMessageText(),
              "アンカー傾角(土留めアンカー工)の制限の指定に誤りがあります。\r下限値≦上限値の値を指定してください。");
}

TEST_F(LimitDialogTest, BodyLengthOptionIsSavedWithTheLimits)
{
    cdlgM3 dlg(nullptr, lib);
    EXPECT_TRUE(child<QRadioButton>(dlg, "optReCal_0")->isChecked());
    // The stored value is the index of the chosen button, so picking optReCal_1 must save 1, along
    // with limits nobody touched.
    child<QRadioButton>(dlg, "optReCal_1")->setChecked(true);
    clickOk(dlg);
    EXPECT_EQ(lib.AncLimitGet().pusrM2.intReCal, 1);
    EXPECT_EQ(reload().pusrIniM2.intReCal, 1);
}

TEST_F(LimitDialogTest, FreeLengthDialogLeavesTheBodyLengthDialogAlone)
{
    // Both dialogs exist at the same time, so anything they shared, such as the title or the
    // loaded limits, would show up in the second one.
    cdlgM4 free(nullptr, lib);
    EXPECT_EQ(free.windowTitle(), qs("アンカー自由長の制限"));
    cdlgM3 body(nullptr, lib);
    EXPECT_EQ(body.windowTitle(), qs("アンカー体長の制限"));
    EXPECT_EQ(child<TextBox>(body, "imTxtMin")->text(), qs(" 3.0"));
}

class ReplacementDialogTest : public CriteriaDialogTest {};

TEST_F(ReplacementDialogTest, ChosenOptionIsSavedAndReturnedByTheLimitQuery)
{
    cdlgM2 dlg(nullptr, lib);
    EXPECT_TRUE(child<QRadioButton>(dlg, "optReplace_0")->isChecked());
    child<QRadioButton>(dlg, "optReplace_1")->setChecked(true);
    clickOk(dlg);
    EXPECT_EQ(dlg.okFlag(), -1);
    // One choice under two names: intRe in the limit query and pintIniM1 in the criteria tables.
    EXPECT_EQ(lib.AncLimitGet().pusrM1.intRe, 1);
    EXPECT_EQ(reload().pintIniM1, 1);

    // A new dialog has to start from the saved option and not from option 0.
    cdlgM2 again(nullptr, lib);
    EXPECT_TRUE(child<QRadioButton>(again, "optReplace_1")->isChecked());
}

TEST_F(ReplacementDialogTest, FailedWriteKeepsTheDialogOpenAndCancelChangesNothing)
{
    breakFile("M_1.ini");
    cdlgM2 dlg(nullptr, lib);
    dlg.show();
    child<QRadioButton>(dlg, "optReplace_1")->setChecked(true);
    clickOk(dlg);
    EXPECT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages.at(0).caption, "環境エラー");
    EXPECT_TRUE(dlg.isVisible());
    // The screen keeps the user's new choice while the library still has 0, so OK can be tried
    // again or the choice dropped.
    EXPECT_TRUE(child<QRadioButton>(dlg, "optReplace_1")->isChecked());
    EXPECT_EQ(lib.AncLimitGet().pusrM1.intRe, 0);
    // Cancel after a failed OK must not bring the unsaved choice in by the back door.
    clickCancel(dlg);
    EXPECT_EQ(dlg.okFlag(), 0);
    EXPECT_EQ(lib.AncLimitGet().pusrM1.intRe, 0);
}

} // namespace
} // namespace tarvek::anchor::forms
