/*
 * Pins down how the tendon method dialogs read, check and store their cells, without opening a
 * window. The usual path is ColumnOf for a column description, ApplyTendonEntry to put a typed
 * value into a copy of the rows, then AcceptTendonEdits to merge that copy into the rows the
 * dialog started from. CheckTendonEntry is a separate step that turns an entry into a message or
 * nullopt, and the apply calls here run without it. The Seee functions follow the same pattern but
 * address a cell by tab, part and slot instead of by column.
 */
#include "anchorcalc/engine/TendonMethodData.h"

#include "common/VbError.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvek::anchor {
namespace {

// Two named tendons in slots 0 and 2, slot 1 empty (a cleared row the editor
// has not reloaded yet) and slot 3 blanks only.
TendonRowArray SampleRows()
{
    // Value initialisation leaves the fields not set below at their defaults, so the slots after 3
    // have no designation either.
    TendonRowArray rows{};
    rows[0].strName = "E-5";
    rows[0].intSslLsa = 11;
    rows[0].sngSslD2 = 22.5f;
    rows[0].intSslL1 = 33;
    rows[0].intSslL2 = 120;
    rows[0].sngSslD3 = 44.5f;
    rows[0].intSslL3 = 900;
    rows[0].sngSslDs = 35.0f;
    rows[0].sngSslF = 12.34f;
    rows[0].sngSslShiatutai = 1.2f;
    rows[0].sngRsiDt = 0.0f;
    rows[0].sngRsiMansyon = 250.0f;
    rows[0].sngKusabiSentanLen = 800.0f;
    rows[1].intSslL3 = 77; // empty slot with data: must never change
    rows[1].sngRsiMansyon = 99.0f;
    // Trailing blanks do not make a designation blank, so this slot still counts as named.
    rows[2].strName = "E-7  ";
    rows[2].intSslL2 = 150;
    rows[2].intSslL3 = 1000;
    rows[3].strName = "   ";
    rows[3].intSslL3 = 55;
    return rows;
}

// Returns a reference into the dialog's table, and the tests keep it across later calls, so
// MethodTableOf has to hand out a table that outlives the call. The index is the position within
// that dialog: 0 is a different field in Qsa than in Rsi. at() throws for a column the dialog
// lacks.
const TendonValueColumn& ColumnOf(TendonMethodDialog dialog, std::size_t index)
{
    return MethodTableOf(dialog).columns.at(index);
}

TEST(TendonMethodData, NamedSlotsSkipEmptyAndBlankDesignations)
{
    // The result holds zero-based slot numbers in ascending order, not positions among the named
    // rows.
    EXPECT_EQ(NamedTendonSlots(SampleRows()), (std::vector<int>{0, 2}));
    EXPECT_TRUE(NamedTendonSlots(TendonRowArray{}).empty());
}

TEST(TendonMethodData, KindArgumentsChooseTheDialog)
{
    // The three selectors number their kinds differently: 1 and 2 here, 0 and 1 for SslMp, -1 and
    // 0 for Rsi, where -1 keeps the mansion column.
    EXPECT_EQ(SslCeDialogOf(1), TendonMethodDialog::SslCe);
    EXPECT_EQ(SslCeDialogOf(2), TendonMethodDialog::Qsa);
    EXPECT_EQ(SslMpDialogOf(0), TendonMethodDialog::SslM);
    EXPECT_EQ(SslMpDialogOf(1), TendonMethodDialog::SslP);
    EXPECT_EQ(RsiDialogOf(-1), TendonMethodDialog::Rsi);
    EXPECT_EQ(RsiDialogOf(0), TendonMethodDialog::RsiWithoutMansion);
    EXPECT_STREQ(MethodTableOf(TendonMethodDialog::SslCe).caption, "SSL-CE型永久アンカー設定");
    EXPECT_STREQ(MethodTableOf(TendonMethodDialog::Qsa).caption, "QSA型永久アンカー設定");
    EXPECT_EQ(MethodTableOf(TendonMethodDialog::Qsa).columns.size(), 2u);               // no L2 column
    EXPECT_EQ(MethodTableOf(TendonMethodDialog::RsiWithoutMansion).columns.size(), 1u); // no mansion column
}

TEST(TendonMethodData, QsaBondLengthGoesIntoL3AndL2KeepsItsValue)
{
    const TendonRowArray rows = SampleRows();
    // The heading of this column says L2, but its value lives in intSslL3. Binding it by its
    // heading would overwrite the 120 in intSslL2.
    const TendonValueColumn& l2 = ColumnOf(TendonMethodDialog::Qsa, 0);
    EXPECT_STREQ(l2.heading, "耐荷体付着長\nL2 (mm)");
    const TendonRowArray edited = ApplyTendonEntry(rows, l2, 0, 2500.0);
    const TendonRowArray back = AcceptTendonEdits(rows, edited, TendonMethodDialog::Qsa);
    EXPECT_EQ(back[0].intSslL3, 2500);
    EXPECT_EQ(back[0].intSslL2, 120); // as it was
    EXPECT_EQ(rows[0].intSslL3, 900); // the original copy is not touched
}

TEST(TendonMethodData, BearingBodyLengthIsEnteredInMillimetresAndStoredInMetres)
{
    const TendonRowArray rows = SampleRows();
    for (TendonMethodDialog d : {TendonMethodDialog::SslM, TendonMethodDialog::SslP}) {
        const TendonValueColumn& length = ColumnOf(d, 1);
        // Widened to double, 1.2f is about 1.20000005, so a plain double product with 1000 would
        // not equal 1200.0 exactly.
        EXPECT_EQ(ShownValue(length, rows[0]), 1200.0); // 1.2 m
        const TendonRowArray edited = ApplyTendonEntry(rows, length, 0, 1500.0);
        EXPECT_FLOAT_EQ(edited[0].sngSslShiatutai, 1.5f); // 1500 / 1000
        EXPECT_EQ(ShownValue(length, edited[0]), 1500.0); // reopening shows 1500 again
    }
}

TEST(TendonMethodData, ShownValues)
{
    typTENDONINF row;
    row.sngRsiDt = 0.0f;
    row.sngRsiMansyon = 0.0f;
    row.sngSslF = 12.345f;
    row.intSslL2 = 0;
    // The pipe diameter is blank when 0; the mansion length and L2 show 0.
    EXPECT_EQ(ShownValue(ColumnOf(TendonMethodDialog::Rsi, 0), row), std::nullopt);
    EXPECT_EQ(ShownValue(ColumnOf(TendonMethodDialog::Rsi, 1), row), 0.0);
    EXPECT_EQ(ShownValue(ColumnOf(TendonMethodDialog::SslCe, 0), row), 0.0);
    // The bearing area has two decimals: 12.345 -> 12.35 (half away from zero,
    // the Single being just above .345 would round up either way).
    EXPECT_NEAR(*ShownValue(ColumnOf(TendonMethodDialog::SslM, 0), row), 12.35, 1e-9);
}

struct EntryCase {
    const char* name;
    TendonMethodDialog dialog;
    std::size_t column;
    // nullopt stands for an emptied cell, which is not the same as a typed 0.
    std::optional<double> entry;
    const char* message; // nullptr: accepted
};

class TendonEntryCheck : public ::testing::TestWithParam<EntryCase> {};

TEST_P(TendonEntryCheck, RefusesOutsideTheColumnsRangeByName)
{
    const EntryCase& c = GetParam();
    const std::optional<std::string> message = CheckTendonEntry(ColumnOf(c.dialog, c.column), c.entry);
    // A std::string must not be built from a null pointer, so accepted entries are compared with
    // nullopt in a branch of their own.
    if (c.message == nullptr) {
        EXPECT_EQ(message, std::nullopt);
    } else {
        EXPECT_EQ(message, std::optional<std::string>(c.message));
    }
}

// Both limits belong to the range: L2 accepts 1 and 999 and refuses 0 and 1000. A blank passes
// even where a typed 0 is refused. Rounding to the cell's decimals can also push a value out:
// 0.004 becomes 0.00 at two decimals, below the lowest area of 0.01. The case names become test
// name suffixes, so they must be unique and free of blanks and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Ranges, TendonEntryCheck,
    ::testing::Values(EntryCase{"L2Lowest", TendonMethodDialog::SslCe, 0, 1.0, nullptr},
                      EntryCase{"L2Highest", TendonMethodDialog::SslCe, 0, 999.0, nullptr},
                      EntryCase{"L2Above", TendonMethodDialog::SslCe, 0, 1000.0,
                                "固定金具付着長に範囲外の数値が入力されました。\r入力範囲：1 ～ 999"},
                      EntryCase{"L2Zero", TendonMethodDialog::SslCe, 0, 0.0,
                                "固定金具付着長に範囲外の数値が入力されました。\r入力範囲：1 ～ 999"},
                      EntryCase{"BlankStoresZero", TendonMethodDialog::SslCe, 0, std::nullopt, nullptr},
                      // Far beyond a 16-bit field: refused by range, never an overflow.
                      EntryCase{"L3Huge", TendonMethodDialog::SslCe, 1, 1e30,
                                "耐荷体付着長に範囲外の数値が入力されました。\r入力範囲：1 ～ 9999"},
                      EntryCase{"QsaSheathLowest", TendonMethodDialog::Qsa, 1, 0.1, nullptr},
                      EntryCase{"QsaSheathAbove", TendonMethodDialog::Qsa, 1, 100.0,
                                "シース直径に範囲外の数値が入力されました。\r入力範囲：0.1 ～ 99.9"},
                      // 99.94 rounds to the cell's one decimal, 99.9, and passes.
                      EntryCase{"QsaSheathRoundsIn", TendonMethodDialog::Qsa, 1, 99.94, nullptr},
                      EntryCase{"AreaBelow", TendonMethodDialog::SslM, 0, 0.004,
                                "支圧面積に範囲外の数値が入力されました。\r入力範囲：0.01 ～ 9999.99"},
                      // Open at 0: a negative is refused.
                      EntryCase{"MansionNegative", TendonMethodDialog::Rsi, 1, -1.0,
                                "ﾏﾝｼｮﾝ長に範囲外の数値が入力されました。\r入力範囲：0 ～ 999"},
                      EntryCase{"TipNegative", TendonMethodDialog::Kusabi, 0, -5.0,
                                "先端固定長に範囲外の数値が入力されました。\r入力範囲：0 ～ 99999"},
                      EntryCase{"TipZero", TendonMethodDialog::Kusabi, 0, 0.0, nullptr}),
    [](const ::testing::TestParamInfo<EntryCase>& info) { return std::string(info.param.name); });

TEST(TendonMethodData, AcceptWritesTheBlockOfNamedSlotsOnly)
{
    const TendonRowArray rows = SampleRows();
    TendonRowArray edited = rows;
    // Fields of the SSL block the open dialog does not show travel with it.
    edited[0].intSslLsa = 66;
    edited[0].sngSslDs = 40.0f;
    edited[0].sngRsiDt = 5.0f; // not the SSL block: dropped
    edited[1].intSslL3 = 1;    // empty slot: dropped
    edited[3].intSslL3 = 2;    // blanks only: dropped
    // The merge starts from rows and takes over just the block belonging to the dialog, slot by
    // slot. That is why the dialog kind is passed here as well as the edited copy.
    const TendonRowArray back = AcceptTendonEdits(rows, edited, TendonMethodDialog::SslCe);
    EXPECT_EQ(back[0].intSslLsa, 66);
    EXPECT_FLOAT_EQ(back[0].sngSslDs, 40.0f);
    EXPECT_FLOAT_EQ(back[0].sngRsiDt, 0.0f);
    EXPECT_EQ(back[1], rows[1]);
    EXPECT_EQ(back[3], rows[3]);
    // Slot 2 is named, so its block is copied too, but with values nobody changed.
    EXPECT_EQ(back[2], rows[2]);
}

TEST(TendonMethodData, RsiAndTipLengthEntries)
{
    const TendonRowArray rows = SampleRows();
    TendonRowArray edited = ApplyTendonEntry(rows, ColumnOf(TendonMethodDialog::Rsi, 0), 2, 12.5);
    // Applying returns a new array, so the second entry has to build on edited. Starting from rows
    // again would lose the 12.5 of slot 2.
    edited = ApplyTendonEntry(edited, ColumnOf(TendonMethodDialog::Rsi, 1), 0, std::nullopt); // emptied: 0
    const TendonRowArray back = AcceptTendonEdits(rows, edited, TendonMethodDialog::Rsi);
    EXPECT_FLOAT_EQ(back[2].sngRsiDt, 12.5f);
    EXPECT_FLOAT_EQ(back[0].sngRsiMansyon, 0.0f);
    EXPECT_FLOAT_EQ(back[1].sngRsiMansyon, 99.0f);

    const TendonRowArray tip =
        ApplyTendonEntry(rows, ColumnOf(TendonMethodDialog::Kusabi, 0), 0, std::nullopt); // emptied: 0
    EXPECT_FLOAT_EQ(AcceptTendonEdits(rows, tip, TendonMethodDialog::Kusabi)[0].sngKusabiSentanLen, 0.0f);
    // Slot 20 lies past the end of the array and must raise an error instead of writing there.
    EXPECT_THROW(ApplyTendonEntry(rows, ColumnOf(TendonMethodDialog::Kusabi, 0), 20, 1.0), VbError);
}

TEST(TendonMethodData, SeeeSumIsShownAndFollowsEdits)
{
    TendonRowArray rows{};
    rows[0].strName = "S-1";
    // The order is a, b, c, that is Mansion, Fix, Ring. The first index of usrMinLen is the tab.
    rows[0].usrMinLen[0] = {500, 1200, 0};
    rows[1].strName = "S-2"; // all zero
    // a = 500, b = 1200, c = 0: c blank, l = 500 + 1200 + 0 = 1700.
    EXPECT_EQ(SeeeShownPart(rows[0], 0, SeeePart::Mansion), std::optional<std::int16_t>(500));
    EXPECT_EQ(SeeeShownPart(rows[0], 0, SeeePart::Ring), std::nullopt);
    EXPECT_EQ(SeeeSumText(rows[0], 0, false), "1700");
    // c = 50 typed: l = 1750.
    rows = ApplySeeeEntry(rows, 0, SeeePart::Ring, 0, 50.0);
    // The last argument tells whether a cell was changed since loading. It matters only for a sum
    // of 0, as the all-zero row below shows.
    EXPECT_EQ(SeeeSumText(rows[0], 0, true), "1750");
    // An all-zero row: blank after loading, "0" once a cell was changed to 0.
    EXPECT_EQ(SeeeSumText(rows[1], 0, false), "");
    // The tab comes before the part and the slot after it. Both are plain integers, so swapping
    // them would still compile. The emptied cell stores 0 over 0: the row is unchanged and only
    // the flag turns the text into "0".
    rows = ApplySeeeEntry(rows, 0, SeeePart::Fix, 1, std::nullopt);
    EXPECT_EQ(SeeeSumText(rows[1], 0, true), "0");
}

TEST(TendonMethodData, SeeeKeepsBothTabsAndOnlyNamedSlots)
{
    TendonRowArray rows{};
    rows[0].strName = "S-1";
    rows[1].usrMinLen[1] = {1, 2, 3}; // empty slot
    TendonRowArray edited = ApplySeeeEntry(rows, 0, SeeePart::Mansion, 0, 400.0);
    // The second entry goes to the other tab of the same slot, and both must survive the merge.
    edited = ApplySeeeEntry(edited, 1, SeeePart::Fix, 0, 3000.0);
    // Slot 1 has no designation, so these values are dropped and its 1, 2, 3 stay.
    edited[1].usrMinLen[1] = {9, 9, 9};
    const TendonRowArray back = AcceptSeeeEdits(rows, edited);
    EXPECT_EQ(back[0].usrMinLen[0], (typTENDONMINLEN{400, 0, 0}));
    EXPECT_EQ(back[0].usrMinLen[1], (typTENDONMINLEN{0, 3000, 0}));
    EXPECT_EQ(back[1], rows[1]);
}

TEST(TendonMethodData, SeeeChecksAndModes)
{
    // The columns stand in part order, with upper limits of 999, 9999 and 99.
    const auto& cols = SeeeColumns();
    EXPECT_EQ(CheckSeeeEntry(cols[0], 999.0), std::nullopt);
    EXPECT_EQ(CheckSeeeEntry(cols[0], 1000.0),
              std::optional<std::string>("マンションに範囲外の数値が入力されました。\r入力範囲：0 ～ 999"));
    EXPECT_EQ(CheckSeeeEntry(cols[2], 100.0),
              std::optional<std::string>("支圧リング部に範囲外の数値が入力されました。\r入力範囲：0 ～ 99"));
    EXPECT_EQ(CheckSeeeEntry(cols[1], -1.0),
              std::optional<std::string>("定着体に範囲外の数値が入力されました。\r入力範囲：0 ～ 9999"));
    // The parts are 16-bit integers, so a value this large has to be refused by range before it is
    // converted.
    EXPECT_EQ(CheckSeeeEntry(cols[1], 1e12),
              std::optional<std::string>("定着体に範囲外の数値が入力されました。\r入力範囲：0 ～ 9999"));
    // Modes 0 and 1 offer just the mansion length, modes 2 and 3 the other parts as well.
    EXPECT_TRUE(SeeeMansionOnly(0));
    EXPECT_TRUE(SeeeMansionOnly(1));
    EXPECT_FALSE(SeeeMansionOnly(2));
    EXPECT_FALSE(SeeeMansionOnly(3));
}

} // namespace
} // namespace tarvek::anchor
