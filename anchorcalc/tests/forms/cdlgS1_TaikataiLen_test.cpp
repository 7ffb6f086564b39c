// The bearing-body spacing of the KTB and SuperMC anchors: each box has its
// own range, the minimum may not exceed the maximum, and OK writes the
// anchor's own criteria file.

#include "anchorcalc/forms/cdlgS1_TaikataiLen.h"

#include "CriteriaDialogFixture.h"

#include <QLineEdit>

namespace tarvek::anchor::forms {
namespace {

using testing::CriteriaDialogTest;

// Sets the two spacing boxes, presses OK and checks both where the pair was stored and what was
// said. A table of cases covers the limits, the rounding, blanks and the order of the pair. Single
// tests then cover how a rounded value is shown, the separation of the two anchors and a write
// that fails. A refused or failed OK must leave the flag at 0 and the stored pair as it was.
class TaikataiLenTest : public CriteriaDialogTest {};

// The message decides the kind of case: with nullptr the saved values are compared, otherwise they
// are ignored and stand at 0.
struct SpacingCase {
    const char* name;
    const char* min;
    const char* max;
    const char* message; // nullptr: saved
    float savedMin;
    float savedMax;
};

class TaikataiLenEntries : public CriteriaDialogTest, public ::testing::WithParamInterface<SpacingCase> {};

TEST_P(TaikataiLenEntries, RangesAndOrderOfThePair)
{
    const SpacingCase& c = GetParam();
    const typIniTaikatai before = reload().pusrIniKTB;
    // False opens the dialog for KTB, true for SuperMC.
    cdlgS1_TaikataiLen dlg(nullptr, lib, false);
    dlg.show();
    child<QLineEdit>(dlg, "imTxtMin")->setText(QString::fromUtf8(c.min));
    child<QLineEdit>(dlg, "imTxtMax")->setText(QString::fromUtf8(c.max));
    clickOk(dlg);
    if (c.message == nullptr) {
        EXPECT_TRUE(sink.messages.empty());
        // The flag is -1 after a save and 0 as long as nothing was accepted.
        EXPECT_EQ(dlg.okFlag(), -1);
        EXPECT_FLOAT_EQ(reload().pusrIniKTB.sngMinSpace, c.savedMin);
        EXPECT_FLOAT_EQ(reload().pusrIniKTB.sngMaxSpace, c.savedMax);
        // The library's own table must follow the file, or calculations would go on with the old
        // spacing.
        EXPECT_FLOAT_EQ(lib.Criteria().Table<criteria_files::KTB>().sngMinSpace, c.savedMin);
    } else {
        EXPECT_EQ(onlyMessageText(), c.message);
        EXPECT_EQ(dlg.okFlag(), 0);
        EXPECT_EQ(reload().pusrIniKTB, before);
    }
}

constexpr const char* kMinRange = "耐荷体最小間隔に範囲外の数値が入力されました。\r入力範囲：0.1 ～ 5.0";
constexpr const char* kMaxRange = "耐荷体最大間隔に範囲外の数値が入力されました。\r入力範囲：1.0 ～ 10.0";
constexpr const char* kMinMissing = "耐荷体最小間隔が入力されていません。\r数値を入力してください。";
constexpr const char* kMaxMissing = "耐荷体最大間隔が入力されていません。\r数値を入力してください。";
constexpr const char* kOrder = "耐荷体間隔の指定に誤りがあります。\r最小間隔≦最大間隔の値を指定してください。";

// The limits themselves pass. 5.01 is refused although it would round to 5.0, so the range is
// checked on the number as typed and the rounding comes after. A box with only a blank counts as
// empty.
INSTANTIATE_TEST_SUITE_P(Boxes, TaikataiLenEntries,
                         ::testing::Values(SpacingCase{"LowestBoth", "0.1", "1.0", nullptr, 0.1f, 1.0f},
                                           SpacingCase{"HighestBoth", "5.0", "10.0", nullptr, 5.0f, 10.0f},
                                           SpacingCase{"MinAbove", "5.01", "10.0", kMinRange, 0, 0},
                                           SpacingCase{"MaxBelow", "0.5", "0.9", kMaxRange, 0, 0},
                                           // 2.46 rounds to one decimal: 2.5.
                                           SpacingCase{"Rounded", "2.46", "3.0", nullptr, 2.5f, 3.0f},
                                           SpacingCase{"EqualPasses", "3.0", "3.0", nullptr, 3.0f, 3.0f},
                                           SpacingCase{"MinAboveMax", "4.0", "3.0", kOrder, 0, 0},
                                           // An emptied box would store 0, below its range.
                                           SpacingCase{"BlankMinRefused", "", "3.0", kMinMissing, 0, 0},
                                           SpacingCase{"BlankMaxRefused", "1.0", " ", kMaxMissing, 0, 0}),
                         [](const ::testing::TestParamInfo<SpacingCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(TaikataiLenTest, RoundedEntryShowsAlignedWithOneDecimal)
{
    cdlgS1_TaikataiLen dlg(nullptr, lib, false);
    dlg.show();
    auto* box = child<QLineEdit>(dlg, "imTxtMin");
    box->setText(QStringLiteral("2.46"));
    child<QLineEdit>(dlg, "imTxtMax")->setText(QStringLiteral("10"));
    clickOk(dlg);
    // Padded to the width of "10.0", so the decimal points line up.
    EXPECT_EQ(box->text(), QStringLiteral(" 2.5"));
    EXPECT_EQ(child<QLineEdit>(dlg, "imTxtMax")->text(), QStringLiteral("10.0"));
}

TEST_F(TaikataiLenTest, SuperMcWritesItsOwnFileOnly)
{
    // Both pairs are taken beforehand, so the KTB pair can be shown to be untouched.
    const CriteriaTables before = reload();
    cdlgS1_TaikataiLen dlg(nullptr, lib, true);
    EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8("SuperMCアンカー設定"));
    dlg.show();
    child<QLineEdit>(dlg, "imTxtMin")->setText(QStringLiteral("1.5"));
    child<QLineEdit>(dlg, "imTxtMax")->setText(QStringLiteral("4.5"));
    clickOk(dlg);
    const CriteriaTables after = reload();
    EXPECT_EQ(after.pusrIniSUPERMC, (typIniTaikatai{1.5f, 4.5f}));
    EXPECT_EQ(after.pusrIniKTB, before.pusrIniKTB);
    EXPECT_EQ(cdlgS1_TaikataiLen(nullptr, lib, false).windowTitle(), QString::fromUtf8("KTB永久アンカー設定"));
}

TEST_F(TaikataiLenTest, FailedWriteKeepsTheDialogOpenAndTheLibrarysPair)
{
    // This is the pair in memory, which must not take over values that never reached the file.
    const typIniTaikatai before = lib.Criteria().Table<criteria_files::KTB>();
    breakFile("KTB.ini");
    cdlgS1_TaikataiLen dlg(nullptr, lib, false);
    dlg.show();
    child<QLineEdit>(dlg, "imTxtMin")->setText(QStringLiteral("1.0"));
    child<QLineEdit>(dlg, "imTxtMax")->setText(QStringLiteral("2.0"));
    clickOk(dlg);
    // One message for the failed write, and the dialog does not count as confirmed.
    EXPECT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(dlg.okFlag(), 0);
    EXPECT_EQ(lib.Criteria().Table<criteria_files::KTB>(), before);
}

} // namespace
} // namespace tarvek::anchor::forms
