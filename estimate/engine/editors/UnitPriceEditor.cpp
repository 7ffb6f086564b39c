/*
 * Turns the price, standard and item records of a price file into text tables for editing and
 * writes the edits back into the same records. FindKindStarts runs first: it finds where each
 * kind's records begin and how many follow, and the other functions add offsets to those
 * positions. The show functions fill a grid or row set from them, and the store functions take
 * that shown state back together with the edited texts. A price is written where its text differs
 * from the shown one, except the GRASP base plates, which are also levelled over all standards.
 * Storing updates records in place and adds or removes none, so the starts stay valid across a
 * store.
 */
#include "estimate/engine/editors/UnitPriceEditor.h"

#include "common/VbError.h"
#include "estimate/engine/PriceLookups.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>

namespace tarvek::estimate {

namespace {

// Holds each kind of kPage1, kPage2 and kPage3 once, in an order of its own: most of page 3 comes
// first and 31 last. A kind added to one of those pages has to be added here by hand too.
constexpr std::int16_t kPage0[] = {28, 29, 72, 79, 30, 1,  2,  64, 4,  55, 7,  56, 8,  9,  85, 86,
                                   59, 63, 84, 88, 77, 78, 5,  70, 71, 89, 17, 19, 20, 58, 22, 23,
                                   26, 57, 65, 66, 67, 68, 69, 75, 76, 90, 91, 92, 27, 87, 31};
constexpr std::int16_t kPage1[] = {1, 2, 64, 4, 55, 7, 56, 8, 9, 85, 86, 59, 63, 84, 88, 77, 78, 5, 70, 71, 89, 17};
constexpr std::int16_t kPage2[] = {19, 20, 58, 22, 23, 26, 57, 65, 66, 67, 68, 69, 75, 76, 90, 91, 92, 27, 87};
constexpr std::int16_t kPage3[] = {28, 30, 29, 72, 79, 31};
constexpr std::int16_t kPage4[] = {kKindBackfill};

// Both ends of a range belong to it, so a single kind is written as a pair like {20, 20}.
bool In(std::int16_t kind, std::initializer_list<std::pair<int, int>> ranges)
{
    return std::any_of(ranges.begin(), ranges.end(),
                       [kind](const std::pair<int, int>& r) { return kind >= r.first && kind <= r.second; });
}

// Kinds whose first standard has the codes 1, 1 (price and standard starts).
bool FirstCodesOneOne(std::int16_t kind)
{
    // This list and the two below do not overlap. Between them they cover kinds 1 to 92 except 11,
    // 12 and 19, which FirstPriceCodes and FirstStandardCodes treat by name. A kind moved from one
    // list to another changes both its price and its standard search.
    return In(kind, {{1, 5}, {17, 18}, {21, 24}, {26, 26}, {55, 58}, {60, 60}, {64, 71}, {75, 78}, {84, 92}});
}

// Kinds whose first standard has the codes 1, 0.
bool FirstCodesOneZero(std::int16_t kind)
{
    return In(
        kind,
        {{6, 10}, {13, 16}, {20, 20}, {25, 25}, {27, 27}, {29, 29}, {31, 54}, {59, 59}, {61, 63}, {72, 74}, {80, 83}});
}

bool FirstCodesZeroZero(std::int16_t kind)
{
    return kind == 28 || kind == 30 || kind == 79;
}

// The next start above 0 after kind k, or the list's end + 1.
int NextStart(const std::array<int, kPriceKindCount + 1>& starts, int k, int listCount)
{
    // Kinds that were not found have start 0 and are skipped. With kind 4 at 12, kind 5 at 0 and
    // kind 6 at 20, the end for kind 4 is 20. The search goes by kind number, not by position, so
    // it relies on the list holding the kinds in ascending order.
    for (int next = k + 1; next <= kPriceKindCount; ++next) {
        if (starts[static_cast<std::size_t>(next)] > 0)
            return starts[static_cast<std::size_t>(next)];
    }
    return listCount + 1;
}

// The records of a kind run from its start up to the next kind's start, and
// no further than its own records do: a record of a kind whose start is
// sought by other codes (kind 19's standard 1, 0 behind kind 17's) is not
// counted as the earlier kind's.
template <class List> int OwnRecords(const List& list, int start, int next, std::int16_t kind)
{
    // The position is compared with the list's count before the record is read. Counting ends at
    // the first record of another kind, even if more records of this kind come later.
    int count = 0;
    for (int p = start; p < next && p <= list.count() && list(p).intMtCode == kind; ++p)
        ++count;
    return count;
}

// Kinds index the start and count arrays directly, which is why those have kPriceKindCount + 1
// entries and entry 0 belongs to no kind.
std::size_t K(std::int16_t kind)
{
    return static_cast<std::size_t>(kind);
}

// Whether positions first .. first + count - 1 of `list` are all records of
// `kind`.
template <class List> bool RecordsOfKind(const List& list, int first, int count, std::int16_t kind)
{
    // An empty run counts as complete, whatever `first` is, so a start of 0 does no harm when
    // there is nothing to read.
    if (count <= 0)
        return true;
    // The whole range is tested before the loop reads a record. With first 8 and count 3, the list
    // must hold at least 10 records.
    if (first < 1 || first + count - 1 > list.count())
        return false;
    for (int p = first; p < first + count; ++p) {
        if (list(p).intMtCode != kind)
            return false;
    }
    return true;
}

// The item whose price the per-standard-row layout shows: the last of the
// kind, or item 1 of a kind the file gives no items.
int StandardRowsItemNo(int itemCount)
{
    // Both showing and storing take the price number from here, so an edit returns to the price it
    // was read from: 3 items give price 3, no items give price 1.
    return std::max(itemCount, 1);
}

// The three record lists run in parallel. Standard s (from 0) has its name at D + s and its prices
// at P + s, and item n (from 1) has its text at T + n - 1 and its price under number n of each of
// those price records.
struct KindShape {
    int S; // standards, at least 1
    int I; // items
    int P; // first price record
    int D; // first standard record (0: none)
    int T; // item number 1 (0: none)
};

KindShape ShapeOf(const KindStarts& starts, std::int16_t kind)
{
    const std::size_t k = K(kind);
    // A kind without standards still has one price record, so S is raised from 0 to 1 and the
    // loops over S reach it. Code that needs the real number of standards must read StandardCount
    // instead.
    return {std::max(starts.StandardCount[k], 1), starts.ItemCount[k], starts.PriceStart[k], starts.StandardStart[k],
            starts.ItemStart[k]};
}

void SetPriceIfChanged(typPRICEINFO& info, int position, int priceNo, const std::string& shown,
                       const std::string& edited)
{
    // The texts are compared, not the numbers. An untouched cell is neither parsed nor written, so
    // a stored price outside the range accepted for entry survives a store.
    if (shown == edited)
        return;
    // Parsed ahead of the update, so a refused text throws while the record is still unchanged.
    const std::int32_t price = PriceOfText(edited);
    info.usrTanka.update(position, [&](typPRICE_TANKA& r) { r.price(priceNo) = price; });
}

// A column's heading: the standard's name, or "単価" for a kind without
// standards.
std::string StandardHeading(const typPRICEINFO& info, int d, int s)
{
    return d == 0 ? std::string("単価") : info.usrStdd(d + s).strEditName;
}

void SetColumn(PriceCellTable& t, int col, PriceCellTable::Column type, double width)
{
    // Columns count from 1 for callers and from 0 in the vectors. Resize must have run before,
    // since it sizes both vectors and resets their contents.
    t.Columns[static_cast<std::size_t>(col - 1)] = type;
    t.Widths[static_cast<std::size_t>(col - 1)] = width;
}

// The standards of kind 87 of one frame type: offsets s of the kind's
// standards, in order.
std::vector<int> BackfillStandards(const typPRICEINFO& info, const KindShape& k, int frameType)
{
    // Offsets are returned instead of positions because the same s is added to D for the name and
    // to P for the prices. Show and store both build this list, and entry c belongs to grid column
    // c + 2 in both.
    std::vector<int> kept;
    if (k.D == 0)
        return kept;
    for (int s = 0; s < k.S; ++s) {
        // Frame types count from 0 and the standard code from 1: frame type 0 keeps the standards
        // whose first code is 1.
        if (info.usrStdd(k.D + s).intStddCode1 == frameType + 1)
            kept.push_back(s);
    }
    return kept;
}

} // namespace

// An unknown page gives an empty span. The others refer to the constant arrays above, so the
// result stays valid for the whole run.
std::span<const std::int16_t> PriceEditorPageKinds(int page)
{
    switch (page) {
    case 0:
        return kPage0;
    case 1:
        return kPage1;
    case 2:
        return kPage2;
    case 3:
        return kPage3;
    case 4:
        return kPage4;
    default:
        return {};
    }
}

// Kind 19 is the one kind whose two searches use different codes: its prices start at 1, 0 and its
// standards at 0, 0.
std::optional<FirstCodes> FirstPriceCodes(std::int16_t kind)
{
    if (FirstCodesOneOne(kind))
        return FirstCodes{1, 1};
    if (FirstCodesOneZero(kind) || kind == 19)
        return FirstCodes{1, 0};
    if (FirstCodesZeroZero(kind))
        return FirstCodes{0, 0};
    return std::nullopt; // 11 and 12
}

// Kinds 11 and 12 have a standard to look for although they have no price codes. A number outside
// the three lists gets no codes at all.
std::optional<FirstCodes> FirstStandardCodes(std::int16_t kind)
{
    if (FirstCodesOneOne(kind) || kind == 11 || kind == 12)
        return FirstCodes{1, 1};
    if (FirstCodesOneZero(kind))
        return FirstCodes{1, 0};
    if (FirstCodesZeroZero(kind) || kind == 19)
        return FirstCodes{0, 0};
    return std::nullopt;
}

KindStarts FindKindStarts(const typPRICEINFO& info)
{
    KindStarts starts;
    for (std::int16_t k = 1; k <= kPriceKindCount; ++k) {
        if (const auto c = FirstPriceCodes(k))
            starts.PriceStart[K(k)] = FindPriceIndex(info, k, c->Code1, c->Code2);
        if (const auto c = FirstStandardCodes(k))
            starts.StandardStart[K(k)] = FindAncStddIndex(info, k, c->Code1, c->Code2);
        starts.ItemStart[K(k)] = FindItemIndex(info, k, 1);
    }
    // A second loop is needed because the end of one kind's records comes from the starts of later
    // kinds. Counting inside the first loop would see those starts before they were set.
    for (int k = 1; k <= kPriceKindCount; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const auto kind = static_cast<std::int16_t>(k);
        if (starts.StandardStart[i] > 0) {
            const int next = NextStart(starts.StandardStart, k, info.usrStdd.count());
            starts.StandardCount[i] = OwnRecords(info.usrStdd, starts.StandardStart[i], next, kind);
        }
        if (starts.ItemStart[i] > 0) {
            const int next = NextStart(starts.ItemStart, k, info.usrItem.count());
            starts.ItemCount[i] = OwnRecords(info.usrItem, starts.ItemStart[i], next, kind);
        }
    }
    return starts;
}

KindLayout LayoutOfKind(std::int16_t kind)
{
    if (kind == kKindMachine)
        return KindLayout::Machine;
    if (kind == kKindGrasp)
        return KindLayout::Grasp;
    if (kind == kKindBackfill)
        return KindLayout::Backfill;
    // These kinds show one price per standard, so their standards run down the rows. All remaining
    // numbers, unknown ones included, fall through to one column per standard; RefuseKind turns
    // the unknown ones away.
    if (In(kind, {{20, 20}, {22, 22}, {24, 26}, {57, 58}, {65, 69}, {75, 75}, {90, 92}}))
        return KindLayout::StandardRows;
    return KindLayout::StandardColumns;
}

// The four labels are filled from the bottom, so a kind with fewer texts leaves the upper ones
// empty. Where a text holds two remarks, the run of spaces between them sets the second one apart,
// and changing the first remark's length shifts it.
KindRemarks RemarksOfKind(std::int16_t kind)
{
    KindRemarks r;
    auto set = [&r](int rows, std::string_view a, std::string_view b, std::string_view c, std::string_view d) {
        r.VisibleRows = rows;
        r.Labels = {a, b, c, d};
    };
    switch (kind) {
    case 1:
        set(20, "", "", "※1 工場組立加工の場合に計上", "※2 角度調整台座を使用する場合に計上");
        break;
    case 2:
        set(19, "", "", "※1 くさび定着の場合に計上　　　　　　　　　　※3 工場組立加工の場合に計上",
            "※2 くさびナット定着の場合に計上　　　　　　　※4 角度調整台座を使用する場合に計上");
        break;
    case 4:
    case 55:
        set(18, "", "※1 くさび定着の場合に計上　　　　　　　　　　※  反力体に応じて計上",
            "※2 くさびナット定着の場合に計上", "※3 工場組立加工の場合に計");
        r.KtbButton = true;
        break;
    case 5:
        set(20, "", "※1 35CE(ストランド本数1本)の場合に計上　　   ※4 必要に応じて計上",
            "※2 65CE(ストランド本数4～7本)の場合に計上    ※5 CEパッカーを計上した場合に計上",
            "※3 設計計算により本数を算出                  ※6 角度調整台座を使用する場合に計上");
        break;
    case 7:
        set(19, "", "※1 くさび定着の場合に計上                    ※4 工場組立加工の場合に計上",
            "※2 くさびナット定着の場合に計上              ※5 角度調整台座を使用する場合に計上",
            "※3 SFL-1,SFL-2,SFL-4,SFL-5の時は計上しない   ※6 角度調整台座を使用する場合に計上しない");
        break;
    case 8:
    case 9:
        set(20, "", "", "※1 角度調整台座を使用する場合に計上", "※2 角度調整台座を使用する場合に計上しない");
        break;
    case 17:
        set(20, "", "", "", "※1 角度調整台座を使用する場合に計上");
        break;
    case 29:
        set(20, "", "", "※1 単管削孔の場合計上", "※2 二重管削孔の場合計上");
        break;
    case 56:
        set(20, "※1 くさび定着の場合に計上", "※2 くさびナット定着の場合に計上", "※3 角度調整台座を使用する場合に計上",
            "※4 角度調整台座を使用する場合に計上しない");
        break;
    case 59:
        set(20, "", "", "※1 くさび定着の場合に計上                    ※3 工場組立加工の場合に計上",
            "※2 くさびナット定着の場合に計上              ※4 角度調整台座を使用する場合に計上");
        break;
    case 63:
        set(19, "", "※1 OPS-2～7の時に計上", "※2 工場組立加工の場合に計上", "※3 角度調整台座を使用する場合に計上");
        break;
    case 64:
        set(18, "※1 くさび定着の場合に計上　　　　　　　　　　　　　※5 工場組立加工の場合に計上",
            "※2 くさびナット定着の場合に計上　　　　　　　　　　※6 角度調整台座を使用する場合に計上",
            "※3 E5-8,E6-8以上の場合は2本使用(数量を2倍する)", "※4 E5-8,E6-8以上の場合は計上しない");
        break;
    case 70:
        set(20, "", "※1 設計計算によりいずれかを計上　　　    　　※4 必要に応じて計上",
            "※2 35M(ストランド本数1本)の場合に計上　　　  ※5 角度調整台座を使用する場合に計上",
            "※3 70M(ストランド本数4～7本)の場合に計上");
        break;
    case 71:
        set(20, "", "※1 設計計算によりいずれかを計上", "※2 必要に応じて計上", "※3 角度調整台座を使用する場合に計上");
        break;
    case 77:
        set(20, "", "※1～3 A、Bのいずれかを選択して計上", "※4 角度調整台座を使用する場合に計上",
            "※5 角度調整台座を使用する場合に計上しない");
        break;
    case 78:
        set(20, "", "", "※1～3 A、Bのいずれかを選択して計上", "※4 角度調整台座を使用する場合に計上");
        break;
    case 84:
        set(20, "", "", "※1 くさびナット定着の場合に計上　　　　　　　※3 工場組立加工の場合に計上",
            "※2 KP5-1、KP6-1は計上しない                  ※4 角度調整台座を使用する場合に計上");
        break;
    case 85:
    case 86:
        set(20, "", "※1 いずれかを選択して計上", "※2 角度調整台座を使用する場合に計上",
            "※3 角度調整台座を使用する場合に計上しない");
        break;
    case 88:
        set(20, "※1 くさび定着の場合に計上　　　　　　  ※5 パッカーを計上した場合に計上",
            "※2 くさびナット定着の場合に計上        ※6 角度調整台座を使用する場合に計上", "※3 300Wsの場合に計上",
            "※4 800Wsの場合に計上");
        break;
    case 89:
        set(20, "", "※1 必要に応じて計上", "※2 パッカーを計上した場合に計上", "※3 角度調整台座を使用する場合に計上");
        break;
    // A kind without remarks keeps the default values of KindRemarks.
    default:
        break;
    }
    return r;
}

// Clears headings, column types, widths and cells, so it has to come before anything is filled in.
// NameRow and FixedRows are not touched. Negative sizes become 0, and cells are stored row by row.
void PriceCellTable::Resize(int cols, int rows)
{
    Cols = std::max(cols, 0);
    Rows = std::max(rows, 0);
    const auto c = static_cast<std::size_t>(Cols);
    Headings.assign(c, {});
    Columns.assign(c, Column::Text);
    Widths.assign(c, 0.0);
    Cells.assign(c * static_cast<std::size_t>(Rows), {});
}

const std::string& PriceCellTable::At(int col, int row) const
{
    // The column is tested on its own, since a column past the end would otherwise land in the
    // next row. In a table of 5 columns, column 3 of row 2 is element (2 - 1) * 5 + 3 - 1 = 7.
    if (col < 1 || col > Cols || row < 1 || row > Rows)
        throw VbError(VbError::kSubscriptOutOfRange, "Subscript out of range: price grid cell");
    return Cells[static_cast<std::size_t>((row - 1) * Cols + col - 1)];
}

std::string& PriceCellTable::At(int col, int row)
{
    // The cast is sound because this overload is called on a table that is not const; it keeps the
    // range check in one place.
    return const_cast<std::string&>(static_cast<const PriceCellTable&>(*this).At(col, row));
}

std::optional<std::string> RefuseKind(const typPRICEINFO& info, const KindStarts& starts, std::int16_t kind)
{
    // Must stay first: the kind is used as an array index in the next statements.
    if (kind < 1 || kind > kPriceKindCount)
        return std::string("この単価の種類は単価ファイルにありません。");
    const KindShape k = ShapeOf(starts, kind);
    // Taken from the counts and not from k.S, which is at least 1 even for a kind without
    // standards.
    const int standards = starts.StandardCount[K(kind)];
    if (k.P == 0 || standards < 0 || k.I < 0)
        return std::string("単価ファイルにこの単価の記録がないため、表示できません。");
    // Each standard needs a price record of its own at the same offset. A kind without standards
    // needs one.
    if (!RecordsOfKind(info.usrTanka, k.P, k.S, kind))
        return std::string("単価ファイルの単価の記録が規格の数より少ないため、表示できません。");
    if (k.D > 0 && !RecordsOfKind(info.usrStdd, k.D, standards, kind))
        return std::string("単価ファイルの規格の記録が揃っていないため、表示できません。");
    // The item number is also the number of the price within a record, so a kind cannot have more
    // items than a record has prices.
    if (k.I > kTankaPriceCount)
        return std::string("単価の項目が 50 を超えるため、表示できません。");
    if (k.I > 0 && !RecordsOfKind(info.usrItem, k.T, k.I, kind))
        return std::string("単価ファイルの項目の記録が揃っていないため、表示できません。");
    // The last items of this kind are the base plates. With fewer items than that, the row count
    // in ShowKindPrices would drop below zero.
    if (kind == kKindGrasp && k.I < kGraspBasePlateCount)
        return std::string("ベースプレートの単価の項目がないため、表示できません。");
    return std::nullopt;
}

KindGrid ShowKindPrices(const typPRICEINFO& info, const KindStarts& starts, std::int16_t kind, int frameType)
{
    KindGrid g;
    g.Kind = kind;
    g.Layout = LayoutOfKind(kind);
    // Kept in the grid so that StoreKindPrices picks the same standards as were shown, whatever is
    // selected by then.
    g.FrameType = std::clamp(frameType, 0, kBackfillFrameTypes - 1);
    // The early return comes before Usable is set, and StoreKindPrices ignores such a grid.
    if (g.Layout == KindLayout::Machine) {
        g.Note = "機械損料・賃料は機械の画面で編集します。";
        return g;
    }
    if (auto why = RefuseKind(info, starts, kind)) {
        g.Note = std::move(*why);
        return g;
    }
    // RefuseKind has checked the record ranges by now, so the loops below index the lists without
    // tests of their own.
    g.Usable = true;
    const KindShape k = ShapeOf(starts, kind);
    PriceCellTable& t = g.Table;
    using Col = PriceCellTable::Column;

    switch (g.Layout) {
    case KindLayout::StandardRows: {
        const int itemNo = StandardRowsItemNo(k.I);
        t.Resize(3, k.S);
        SetColumn(t, 1, Col::Text, 32);
        SetColumn(t, 2, Col::Text, 5);
        SetColumn(t, 3, Col::Price, 9);
        t.Headings = {"項目", "単位", "単価"};
        for (int s = 0; s < k.S; ++s) {
            if (k.D > 0)
                t.At(1, s + 1) = info.usrStdd(k.D + s).strEditName;
            // The unit comes from the last item, the same one whose price column 3 shows.
            if (k.I > 0)
                t.At(2, s + 1) = info.usrItem(k.T + k.I - 1).strTani;
            t.At(3, s + 1) = PriceText(info.usrTanka(k.P + s).price(itemNo));
        }
        break;
    }
    case KindLayout::Grasp:
    case KindLayout::StandardColumns: {
        const bool grasp = g.Layout == KindLayout::Grasp;
        // The base plates are split off the end of the items. With 12 items and 5 plates, the
        // table has 7 rows for prices 1 to 7, and the plates are prices 8 to 12.
        const int rows = grasp ? k.I - kGraspBasePlateCount : k.I;
        t.Resize(k.S + 2, rows);
        SetColumn(t, 1, Col::Text, grasp ? 30 : 32);
        SetColumn(t, 2, Col::Text, 5);
        t.Headings[0] = "項目";
        t.Headings[1] = "単位";
        for (int s = 0; s < k.S; ++s) {
            SetColumn(t, s + 3, Col::Price, 9);
            t.Headings[static_cast<std::size_t>(s + 2)] = StandardHeading(info, k.D, s);
        }
        for (int j = 0; j < rows; ++j) {
            const typPRICE_ITEM& item = info.usrItem(k.T + j);
            t.At(1, j + 1) = item.strCaption;
            t.At(2, j + 1) = item.strTani;
            for (int s = 0; s < k.S; ++s)
                t.At(s + 3, j + 1) = PriceText(info.usrTanka(k.P + s).price(j + 1));
        }
        if (grasp) {
            // Read from the first standard alone; differing values in the other standards are not
            // shown.
            for (int b = 0; b < kGraspBasePlateCount; ++b)
                g.BasePlates[static_cast<std::size_t>(b)] = PriceText(info.usrTanka(k.P).price(rows + b + 1));
        }
        break;
    }
    case KindLayout::Backfill: {
        const std::vector<int> kept = BackfillStandards(info, k, g.FrameType);
        // Three rows precede the prices: row 1 and row 3 are fixed, and row 2 holds the standards'
        // names. Item j (from 0) is therefore in row j + 4.
        t.Resize(1 + static_cast<int>(kept.size()), k.I + 3);
        SetColumn(t, 1, Col::Text, 0);
        // The names stand in columns typed as Price. StoreKindPrices needs this row number to keep
        // from parsing them as prices.
        t.NameRow = 2;
        t.FixedRows = {1, 3};
        t.At(1, 1) = "モルタルの\n平均厚さ\n(cm)";
        t.At(1, 2) = "受圧板寸法";
        for (int c = 0; c < static_cast<int>(kept.size()); ++c) {
            const int s = kept[static_cast<std::size_t>(c)];
            SetColumn(t, c + 2, Col::Price, 0);
            t.At(c + 2, 2) = info.usrStdd(k.D + s).strEditName;
            for (int j = 0; j < k.I; ++j)
                t.At(c + 2, j + 4) = PriceText(info.usrTanka(k.P + s).price(j + 1));
        }
        for (int j = 0; j < k.I; ++j)
            t.At(1, j + 4) = info.usrItem(k.T + j).strCaption;
        break;
    }
    case KindLayout::Machine:
        break;
    }
    return g;
}

void StoreKindPrices(typPRICEINFO& info, const KindStarts& starts, const KindGrid& shown, const PriceCellTable& edited,
                     const std::array<std::string, kGraspBasePlateCount>& basePlates)
{
    // The records are checked again because `info` may have changed since the grid was shown. If
    // the kind is now refused, nothing is stored and no error is raised.
    if (!shown.Usable || RefuseKind(info, starts, shown.Kind))
        return;
    const PriceCellTable& was = shown.Table;
    // Cells are compared by position, so both tables must have the same size. The test runs before
    // the first write.
    if (edited.Cols != was.Cols || edited.Rows != was.Rows)
        throw VbError(VbError::kSubscriptOutOfRange, "単価の表の大きさが表示したときと違います。");
    // Every text is checked before anything is written, so a refused text
    // stores nothing of the grid.
    for (int c = 1; c <= was.Cols; ++c) {
        // Text columns are not checked and not stored either; an edit made there is dropped.
        if (was.Columns[static_cast<std::size_t>(c - 1)] != PriceCellTable::Column::Price)
            continue;
        for (int r = 1; r <= was.Rows; ++r) {
            const bool fixed = std::find(was.FixedRows.begin(), was.FixedRows.end(), r) != was.FixedRows.end();
            // The same comparison as in SetPriceIfChanged, so a text is tested here exactly when
            // it would be parsed there. The value is thrown away: the call is made for its
            // exception.
            if (r != was.NameRow && !fixed && edited.At(c, r) != was.At(c, r))
                (void)PriceOfText(edited.At(c, r));
        }
    }
    for (std::size_t b = 0; b < basePlates.size(); ++b) {
        if (shown.Layout == KindLayout::Grasp && basePlates[b] != shown.BasePlates[b])
            (void)PriceOfText(basePlates[b]);
    }

    const KindShape k = ShapeOf(starts, shown.Kind);
    switch (shown.Layout) {
    case KindLayout::StandardRows: {
        const int itemNo = StandardRowsItemNo(k.I);
        for (int s = 0; s < k.S && s < was.Rows; ++s)
            SetPriceIfChanged(info, k.P + s, itemNo, was.At(3, s + 1), edited.At(3, s + 1));
        break;
    }
    case KindLayout::Grasp:
    case KindLayout::StandardColumns: {
        // The column limit guards the case that the kind has more standards now than when it was
        // shown.
        for (int s = 0; s < k.S && s + 3 <= was.Cols; ++s) {
            for (int j = 0; j < was.Rows; ++j)
                SetPriceIfChanged(info, k.P + s, j + 1, was.At(s + 3, j + 1), edited.At(s + 3, j + 1));
        }
        if (shown.Layout == KindLayout::Grasp) {
            // One base-plate table serves every GRASP standard: the five
            // prices shown (those of the first standard, or the user's) are
            // written to all of them, so standards that differed agree again.
            for (int b = 0; b < kGraspBasePlateCount; ++b) {
                const auto i = static_cast<std::size_t>(b);
                const int priceNo = was.Rows + b + 1;
                // An unchanged text takes the stored number, so a value outside the entry range is
                // carried over instead of being refused.
                const std::int32_t price = basePlates[i] == shown.BasePlates[i] ? info.usrTanka(k.P).price(priceNo)
                                                                                : PriceOfText(basePlates[i]);
                // Runs even when no plate was edited. If three standards hold 100, 120 and 100,
                // the shown 100 replaces the 120; records that already agree are not updated.
                for (int s = 0; s < k.S; ++s) {
                    if (info.usrTanka(k.P + s).price(priceNo) != price)
                        info.usrTanka.update(k.P + s, [&](typPRICE_TANKA& r) { r.price(priceNo) = price; });
                }
            }
        }
        break;
    }
    case KindLayout::Backfill: {
        const std::vector<int> kept = BackfillStandards(info, k, shown.FrameType);
        for (int c = 0; c < static_cast<int>(kept.size()) && c + 2 <= was.Cols; ++c) {
            const int s = kept[static_cast<std::size_t>(c)];
            // The name is free text: it is not checked, and an empty one is stored as it is. Both
            // name fields of the standard are overwritten, also if they differed before.
            const std::string& name = edited.At(c + 2, 2);
            if (name != was.At(c + 2, 2)) {
                info.usrStdd.update(k.D + s, [&name](typPRICE_STDD& r) {
                    r.strEditName = name;
                    r.strAmtName = name;
                });
            }
            for (int j = 0; j < k.I && j + 4 <= was.Rows; ++j)
                SetPriceIfChanged(info, k.P + s, j + 1, was.At(c + 2, j + 4), edited.At(c + 2, j + 4));
        }
        break;
    }
    case KindLayout::Machine:
        break;
    }
}

// Each entry is kind, offset from the kind's first price record, and price number: {45, 1, 10} is
// price 10 of kind 45's second record. The index in this table links the shown rows with the
// edited texts, so reordering it reorders the rows.
const std::array<MachineRowSource, kMachineRowCount> kMachineRows = {{
    {31, 0, 2}, {32, 0, 2}, {32, 2, 2},  {34, 0, 2},  {35, 0, 3}, {35, 1, 3}, {35, 2, 3}, {35, 3, 3}, {35, 4, 3},
    {36, 0, 2}, {36, 1, 2}, {37, 0, 2},  {37, 1, 2},  {37, 2, 2}, {37, 3, 2}, {37, 4, 2}, {41, 0, 2}, {42, 0, 2},
    {44, 0, 2}, {45, 0, 3}, {45, 1, 10}, {45, 2, 10}, {46, 0, 9}, {48, 0, 3}, {49, 0, 3}, {50, 0, 3}, {51, 0, 2},
    {53, 0, 2}, {73, 0, 2}, {74, 0, 2},  {80, 0, 2},  {81, 0, 2}, {82, 0, 2}, {83, 0, 2},
}};

namespace {

// The price record of a machine row, 0 when the row's offset leaves the
// kind's records (or the list).
int MachinePricePosition(const typPRICEINFO& info, const KindStarts& starts, const MachineRowSource& row)
{
    const int p = starts.PriceStart[K(row.Kind)];
    if (p == 0)
        return 0;
    // For {35, 3, 3} with kind 35 starting at 40 this is record 43. The kind is compared as well,
    // because a file with fewer records of kind 35 would have another kind's price there.
    const int position = p + row.Offset;
    if (position > info.usrTanka.count() || info.usrTanka(position).intMtCode != row.Kind)
        return 0;
    return position;
}

} // namespace

std::array<MachineRow, kMachineRowCount> ShowMachineRows(const typPRICEINFO& info, const KindStarts& starts)
{
    std::array<MachineRow, kMachineRowCount> rows;
    for (std::size_t r = 0; r < kMachineRows.size(); ++r) {
        const MachineRowSource& source = kMachineRows[r];
        const int p = MachinePricePosition(info, starts, source);
        // The row keeps its default state, and StoreMachineRows passes over a row that is not
        // Usable.
        if (p == 0)
            continue;
        MachineRow& row = rows[r];
        row.Usable = true;
        row.Price = PriceText(info.usrTanka(p).price(source.PriceNo));
        const int d = starts.StandardStart[K(source.Kind)];
        // The standards are a separate list and may be shorter than the prices. A missing one
        // leaves both names empty while the price can still be edited.
        if (d > 0 && d + source.Offset <= info.usrStdd.count() &&
            info.usrStdd(d + source.Offset).intMtCode == source.Kind) {
            row.Name1 = info.usrStdd(d + source.Offset).strEditName;
            row.Name2 = info.usrStdd(d + source.Offset).strAmtName;
        }
    }
    return rows;
}

void StoreMachineRows(typPRICEINFO& info, const KindStarts& starts,
                      const std::array<MachineRow, kMachineRowCount>& shown,
                      const std::array<std::string, kMachineRowCount>& edited)
{
    // A pass of its own, so that a bad text in the last row throws before the first row is
    // written.
    for (std::size_t r = 0; r < kMachineRows.size(); ++r) {
        if (shown[r].Usable && shown[r].Price != edited[r])
            (void)PriceOfText(edited[r]);
    }
    for (std::size_t r = 0; r < kMachineRows.size(); ++r) {
        if (!shown[r].Usable)
            continue;
        // Looked up anew from the same table entry; a row whose record is no longer there is
        // skipped.
        const int p = MachinePricePosition(info, starts, kMachineRows[r]);
        if (p != 0)
            SetPriceIfChanged(info, p, kMachineRows[r].PriceNo, shown[r].Price, edited[r]);
    }
}

std::string PriceText(std::int32_t price)
{
    // The marker for a price not entered becomes an empty text, and PriceOfText turns it back. A
    // price of 0 is a real entry and shows as "0".
    if (price == kNotEnteredCostLong)
        return {};
    return std::to_string(price);
}

std::int32_t PriceOfText(std::string_view text)
{
    if (text.empty())
        return kNotEnteredCostLong;
    std::int32_t value = 0;
    // from_chars takes no leading blanks, plus sign or separators. For "1,234" it reads 1 and
    // stops at the comma, so the comparison with the text's end refuses it. A number too large for
    // 32 bits is reported through ec, and "-5" parses but fails the sign test.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < 0 || value > kPriceCellMaximum)
        throw VbError(VbError::kTypeMismatch, "単価は 0 ～ 9,999,999 の整数で入力してください: " + std::string(text));
    return value;
}

} // namespace tarvek::estimate
