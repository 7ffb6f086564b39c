/*
 * Describes the value columns of the method sub-dialogs and carries out their edits on copies of
 * the tendon rows. An entry is first checked against its column's range, then rounded, scaled and
 * stored by the matching Apply function, which returns the changed array. The Accept functions
 * merge that array into the original rows, slot by slot, for named slots only. The SEEE minimum
 * lengths follow the same path with their own columns and a tab index. Nothing is kept between
 * calls, so the caller holds both the original and the edited rows.
 */
#include "anchorcalc/engine/TendonMethodData.h"

#include "anchorcalc/engine/basAnchor.h"
#include "common/MessageSink.h"
#include "common/TextTrim.h"
#include "common/VbError.h"
#include "common/vbformat.h"

#include <string_view>

namespace tarvek::anchor {

namespace {

using enum TendonField;

// The heading lines are joined with a line feed, the RSI pipe heading's
// second break is a carriage return as the grid has always shown it.
const TendonValueColumn kSslL2{SslL2, "固定金具付着長\nL2 (mm)", "固定金具付着長", 0, 1.0f, 999.0f};
const TendonValueColumn kSslL3{SslL3, "耐荷体付着長\nL3 (mm)", "耐荷体付着長", 0, 1.0f, 9999.0f};
// QSA keeps its bearing-body bond length, labelled L2, in TD_SSL_L3.
const TendonValueColumn kQsaL2{SslL3, "耐荷体付着長\nL2 (mm)", "耐荷体付着長", 0, 1.0f, 9999.0f};
const TendonValueColumn kSslCeDs{SslDs, "シース直径\nds (mm)", "シース直径", 0, 1.0f, 999.0f};
// Edits the same field as the SSL-CE sheath column, but with one decimal and a range starting at
// 0.1.
const TendonValueColumn kQsaDs{SslDs, "シース直径\nds (mm)", "シース直径", 1, 0.1f, 99.9f};
const TendonValueColumn kSslF{SslF, "支圧面積\n(cm2) ", "支圧面積", 2, 0.01f, 9999.99f};
// The range applies to the millimetres shown, not to the stored value: 1 to 9999 in the cell is
// 0.001 to 9.999 in the record.
const TendonValueColumn kSslMLength{SslShiatutai, "拡径前支圧体長\n(mm) LM1=L+L2", "拡径前支圧体長", 0, 1.0f, 9999.0f,
                                    1000.0f};
const TendonValueColumn kSslPLength{SslShiatutai, "支圧体長\n(mm)", "支圧体長", 0, 1.0f, 9999.0f, 1000.0f};
// The scale of 1 is spelled out only to reach the last member, blankWhenZero. As the minimum is 0,
// a typed 0 is accepted and then shows as an empty cell.
const TendonValueColumn kRsiDt{RsiDt, "ｲﾝｼﾞｪｸｼｮﾝ\nﾊﾟｲﾌﾟ内径\rdt(mm)", "ｲﾝｼﾞｪｸｼｮﾝﾊﾟｲﾌﾟ内径", 1, 0.0f, 999.9f, 1.0f,
                               true};
const TendonValueColumn kRsiMansion{RsiMansyon, "ﾏﾝｼｮﾝ長\n(mm)", "ﾏﾝｼｮﾝ長", 0, 0.0f, 999.0f};
// The tip fixing length has no range of its own; whole millimetres from 0.
const TendonValueColumn kKusabi{KusabiSentanLen, "先端固定長\r(mm)", "先端固定長", 0, 0.0f, 99999.0f};

const char* const kSslCeCaption = "SSL-CE型永久アンカー設定";
const char* const kQsaCaption = "QSA型永久アンカー設定";
const char* const kSslMpCaption = "SSL-拡孔支圧型永久アンカー設定";
const char* const kSslMComment = "※芯抜き閉塞長の最大値は、35M：1.5 m / 70M：2.0 m とする。";
const char* const kSslPComment = "※芯抜き閉塞長の最大値は、P300 , P400：2.0 m とする。";

// Indexed by the value of TendonMethodDialog, so the entries must stay in the order of its
// enumerators. Rows of the same window share a name, and with it the key for the window's size.
const TendonMethodTable kTables[] = {
    {"cdlgS1_SSLCE", kSslCeCaption, "vaSpread1", "", {kSslL2, kSslL3, kSslCeDs}},
    {"cdlgS1_SSLCE", kQsaCaption, "vaSpread1", "", {kQsaL2, kQsaDs}},
    {"cdlgS1_SSLMP", kSslMpCaption, "vaSpread1", kSslMComment, {kSslF, kSslMLength}},
    {"cdlgS1_SSLMP", kSslMpCaption, "vaSpread1", kSslPComment, {kSslF, kSslPLength}},
    {"cdlgS1_RSI", "インジェクションパイプ詳細", "Sprd_dt", "", {kRsiDt, kRsiMansion}},
    {"cdlgS1_RSI", "インジェクションパイプ詳細", "Sprd_dt", "", {kRsiDt}},
    {"cdlgS1_Kusabi", "詳細情報-先端固定長", "SprdList", "", {kKusabi}},
};

// Reads the field a column edits, in stored units. It must stay the counterpart of Store, so a new
// TendonField needs a case in both; a value without one reaches the throw.
double StoredValue(TendonField field, const typTENDONINF& row)
{
    switch (field) {
    case SslL2:
        return row.intSslL2;
    case SslL3:
        return row.intSslL3;
    case SslDs:
        return row.sngSslDs;
    case SslF:
        return row.sngSslF;
    case SslShiatutai:
        return row.sngSslShiatutai;
    case RsiDt:
        return row.sngRsiDt;
    case RsiMansyon:
        return row.sngRsiMansyon;
    case KusabiSentanLen:
        return row.sngKusabiSentanLen;
    }
    throw VbError(VbError::kInvalidArgument, "unknown tendon field");
}

// Expects a value already rounded and scaled back to stored units. L2 and L3 are kept as integers,
// the other fields as single precision.
void Store(TendonField field, typTENDONINF& row, double value)
{
    switch (field) {
    case SslL2:
        row.intSslL2 = basAnchor::ToInteger(value);
        return;
    case SslL3:
        row.intSslL3 = basAnchor::ToInteger(value);
        return;
    case SslDs:
        row.sngSslDs = basAnchor::ToSingle(value);
        return;
    case SslF:
        row.sngSslF = basAnchor::ToSingle(value);
        return;
    case SslShiatutai:
        row.sngSslShiatutai = basAnchor::ToSingle(value);
        return;
    case RsiDt:
        row.sngRsiDt = basAnchor::ToSingle(value);
        return;
    case RsiMansyon:
        row.sngRsiMansyon = basAnchor::ToSingle(value);
        return;
    case KusabiSentanLen:
        row.sngKusabiSentanLen = basAnchor::ToSingle(value);
        return;
    }
    throw VbError(VbError::kInvalidArgument, "unknown tendon field");
}

// The library's range check without a box: the message text of a refusal.
std::optional<std::string> RangeMessage(const char* itemName, double entry, float minimum, float maximum,
                                        const std::string& picture)
{
    // The check requires a sink, but the refusal is taken from message and handed back to the
    // caller.
    RecordingMessageSink unused;
    std::string message;
    // Rounding comes before the range test so that the value tested is the one stored later. With
    // no decimals and a maximum of 999, an entry of 999.4 becomes 999 and passes, while 999.6
    // becomes 1000 and is refused.
    const double rounded = vb::FormatValue(entry, picture);
    if (basAnchor::CheckInputValue(itemName, rounded, minimum, maximum, 0, picture, message, unused) ==
        basAnchor::kInputValid) {
        return std::nullopt;
    }
    return message;
}

// Slots count from 0. The Apply functions call this before indexing, because operator[] does not
// check its index.
void CheckSlot(int slot)
{
    if (slot < 0 || slot >= kTendonRowCapacity) {
        throw VbError(VbError::kSubscriptOutOfRange, "tendon slot " + std::to_string(slot));
    }
}

// A template so that one switch serves both const rows for reading and mutable rows for writing.
// The result refers into the row itself, and a tab outside usrMinLen throws from at().
template <class Row> auto& PartOf(Row& row, int tab, SeeePart part)
{
    auto& set = row.usrMinLen.at(static_cast<std::size_t>(tab));
    switch (part) {
    case SeeePart::Mansion:
        return set.intMan;
    case SeeePart::Fix:
        return set.intFix;
    case SeeePart::Ring:
        return set.intRng;
    }
    throw VbError(VbError::kInvalidArgument, "unknown anchor body part");
}

} // namespace

std::string TendonValuePicture(int decimals)
{
    // Two decimals give "0.00". Testing for zero or less first keeps a negative count from turning
    // into a huge string length.
    return decimals <= 0 ? std::string("0") : "0." + std::string(static_cast<std::size_t>(decimals), '0');
}

const TendonMethodTable& MethodTableOf(TendonMethodDialog dialog)
{
    // A negative value becomes a very large index here, so the single comparison below catches
    // both ends.
    const auto i = static_cast<std::size_t>(dialog);
    if (i >= std::size(kTables)) {
        throw VbError(VbError::kSubscriptOutOfRange, "tendon method dialog");
    }
    return kTables[i];
}

TendonMethodDialog SslCeDialogOf(std::int16_t kind)
{
    return kind == 1 ? TendonMethodDialog::SslCe : TendonMethodDialog::Qsa;
}

TendonMethodDialog SslMpDialogOf(std::int16_t kind)
{
    return kind == 0 ? TendonMethodDialog::SslM : TendonMethodDialog::SslP;
}

TendonMethodDialog RsiDialogOf(std::int16_t mansionFlag)
{
    return mansionFlag != 0 ? TendonMethodDialog::Rsi : TendonMethodDialog::RsiWithoutMansion;
}

bool IsNamedTendonSlot(const typTENDONINF& row)
{
    return !text::TrimTrailingSpaces(row.strName).empty();
}

// Gaps are skipped, not closed up: names in slots 0 and 2 give {0, 2}. Use the elements as slot
// numbers, not their positions in the list.
std::vector<int> NamedTendonSlots(const TendonRowArray& rows)
{
    std::vector<int> slots;
    for (int i = 0; i < kTendonRowCapacity; ++i) {
        if (IsNamedTendonSlot(rows[static_cast<std::size_t>(i)])) {
            slots.push_back(i);
        }
    }
    return slots;
}

std::optional<double> ShownValue(const TendonValueColumn& column, const typTENDONINF& row)
{
    const double stored = StoredValue(column.field, row);
    // Tests the stored value before rounding, so with one decimal a stored 0.04 shows as 0 rather
    // than as an empty cell.
    if (column.blankWhenZero && stored == 0.0) {
        return std::nullopt;
    }
    // Rounded to the cell's decimals: 1.234 m shows as 1234 mm, not 1233.99...
    return vb::FormatValue(stored * static_cast<double>(column.shownPerStored), TendonValuePicture(column.decimals));
}

std::optional<std::string> CheckTendonEntry(const TendonValueColumn& column, std::optional<double> entry)
{
    // A blank passes even where the column's minimum is above 0.
    if (!entry) {
        return std::nullopt;
    }
    return RangeMessage(column.itemName, *entry, column.minimum, column.maximum, TendonValuePicture(column.decimals));
}

// Does not test the range itself, so CheckTendonEntry has to accept the entry first. The array is
// taken by value, which leaves the caller's rows unchanged.
TendonRowArray ApplyTendonEntry(TendonRowArray rows, const TendonValueColumn& column, int slot,
                                std::optional<double> entry)
{
    CheckSlot(slot);
    // Rounded in shown units, then divided: with a scale of 1000, an entry of 1234.4 becomes 1234
    // and is stored as 1.234.
    const double value = entry ? vb::FormatValue(*entry, TendonValuePicture(column.decimals)) : 0.0;
    Store(column.field, rows[static_cast<std::size_t>(slot)], value / static_cast<double>(column.shownPerStored));
    return rows;
}

TendonRowArray AcceptTendonEdits(const TendonRowArray& original, const TendonRowArray& edited,
                                 TendonMethodDialog dialog)
{
    TendonRowArray result = original;
    for (std::size_t i = 0; i < result.size(); ++i) {
        // The name is looked up in the original rows, so a name present only in the edited copy
        // does not bring its values in.
        if (!IsNamedTendonSlot(original[i])) {
            continue;
        }
        typTENDONINF& to = result[i];
        const typTENDONINF& from = edited[i];
        switch (dialog) {
        case TendonMethodDialog::SslCe:
        case TendonMethodDialog::Qsa:
        case TendonMethodDialog::SslM:
        case TendonMethodDialog::SslP:
            // The whole SSL block, so that the fields the open dialog does
            // not show pass through as the copy has them.
            to.intSslLsa = from.intSslLsa;
            to.sngSslD2 = from.sngSslD2;
            to.intSslL1 = from.intSslL1;
            to.intSslL2 = from.intSslL2;
            to.sngSslD3 = from.sngSslD3;
            to.intSslL3 = from.intSslL3;
            to.sngSslDs = from.sngSslDs;
            to.sngSslF = from.sngSslF;
            to.sngSslShiatutai = from.sngSslShiatutai;
            break;
        // The mansion length is copied for both variants, including the one whose table has no
        // column for it.
        case TendonMethodDialog::Rsi:
        case TendonMethodDialog::RsiWithoutMansion:
            to.sngRsiDt = from.sngRsiDt;
            to.sngRsiMansyon = from.sngRsiMansyon;
            break;
        case TendonMethodDialog::Kusabi:
            to.sngKusabiSentanLen = from.sngKusabiSentanLen;
            break;
        }
    }
    return result;
}

const std::array<SeeeColumn, 3>& SeeeColumns()
{
    static const std::array<SeeeColumn, 3> columns = {{
        {SeeePart::Mansion, "マンション\ra (mm)", "マンション", 999.0f},
        {SeeePart::Fix, "定着体\rb (mm)", "定着体", 9999.0f},
        {SeeePart::Ring, "支圧リング部\rc (mm)", "支圧リング部", 99.0f},
    }};
    return columns;
}

bool SeeeMansionOnly(std::int16_t selectedTendonType)
{
    return selectedTendonType == 0 || selectedTendonType == 1;
}

std::optional<std::int16_t> SeeeShownPart(const typTENDONINF& row, int tab, SeeePart part)
{
    const std::int16_t value = PartOf(row, tab, part);
    return value == 0 ? std::nullopt : std::optional<std::int16_t>(value);
}

std::string SeeeSumText(const typTENDONINF& row, int tab, bool edited)
{
    const typTENDONMINLEN& set = row.usrMinLen.at(static_cast<std::size_t>(tab));
    // Added as int. Entries at their maxima give 999 + 9999 + 99 = 11097.
    const int sum = set.intMan + set.intFix + set.intRng;
    return sum == 0 && !edited ? std::string() : std::to_string(sum);
}

std::optional<std::string> CheckSeeeEntry(const SeeeColumn& column, std::optional<double> entry)
{
    // A blank needs no check, as it is stored as 0, which lies in the range of each part.
    if (!entry) {
        return std::nullopt;
    }
    return RangeMessage(column.itemName, *entry, 0.0f, column.maximum, "0");
}

TendonRowArray ApplySeeeEntry(TendonRowArray rows, int tab, SeeePart part, int slot, std::optional<double> entry)
{
    CheckSlot(slot);
    // PartOf returns a reference, so the assignment writes straight into the local copy of the
    // rows.
    PartOf(rows[static_cast<std::size_t>(slot)], tab, part) =
        entry ? basAnchor::ToInteger(vb::FormatValue(*entry, "0")) : std::int16_t{0};
    return rows;
}

TendonRowArray AcceptSeeeEdits(const TendonRowArray& original, const TendonRowArray& edited)
{
    TendonRowArray result = original;
    for (std::size_t i = 0; i < result.size(); ++i) {
        if (IsNamedTendonSlot(original[i])) {
            // Takes both tabs with all three parts at once, whichever of them the dialog showed.
            result[i].usrMinLen = edited[i].usrMinLen;
        }
    }
    return result;
}

} // namespace tarvek::anchor
