// The cost-line routines every body family stands on: labour, machine and
// material lines of a breakdown, the item line, the user-entered item, the
// item days and the accumulators.

#include "estimate/engine/reactionbody/clsRodoFrame.h"

#include "common/VbError.h"
#include "common/vb.h"
#include "estimate/engine/PriceLookups.h"
#include "estimate/engine/RodoState.h"
#include "estimate/engine/anchorworks/ItemsNM.h"
#include "estimate/engine/anchorworks/clsRodoAnc.h"
#include "estimate/engine/basMath.h"

#include <cmath>
#include <string>

namespace tarvek::estimate {

namespace {

constexpr std::int16_t kItemCodeLabour = 28;
constexpr std::int16_t kItemCodePour = 30;

template <class T, std::size_t N> Yen SumYenSlots(const std::array<T, N>& values) noexcept
{
    Yen sum = 0;
    for (std::size_t i = 1; i < N; ++i) {
        if (isNoYen(values[i]))
            return kNoYen;
        sum += values[i];
    }
    return sum;
}

} // namespace

float Reciprocal3(float x)
{
    if (x == 0.0f || isNoSingle(x))
        return kNoSingle;
    return RoundOff(1.0f / x, 0.001f);
}

// ---- price reads -----------------------------------------------------------------

Yen clsRodoFrame::PriceColumn(PricePosition position, int column) const
{
    // A column outside the 50 prices of a record has no price, never an error.
    if (column < 0 || column >= kTankaPriceCount)
        return kNoYen;
    return anc_items::PriceAt(Prices(), position, column + 1);
}

std::string clsRodoFrame::ProductName(PricePosition position) const
{
    const typPRICEINFO& info = Prices();
    if (position < 1 || position > info.usrAnc.count())
        return {};
    return info.usrAnc(position).strAmtName;
}

std::string clsRodoFrame::StddName(PricePosition position) const
{
    return anc_items::StddText(Prices(), position);
}

// ---- detail lines ----------------------------------------------------------------

namespace {

// The total line of a detail breakdown and the price it gives: per unit of
// perQty with a unit text, else the plain sum (one crew day).
Yen CloseDetail(clsRodoFrame& frame, std::string_view unitText, float perQty)
{
    if (!isNoSingle(perQty) && !unitText.empty())
        frame.AddTotalAmt(3, unitText, perQty, "", 0);
    else
        frame.AddTotalAmt(3, "日", 1.0f, "", 0);
    const Yen sum = frame.SumLineKingaku();
    if (perQty > 0.0f && !unitText.empty())
        return DivRound(YenAmount(sum), Divisor(perQty));
    return sum;
}

} // namespace

namespace {

Yen RoumuLines(clsRodoFrame& frame, const typBUGA_RATE& rate, const std::array<std::uint8_t, 11>& flags, float divisor,
               bool byDivisor, std::string_view unitText, float perQty)
{
    const typPRICEINFO& prices = frame.Prices();
    const PricePosition first = FindItemIndex(prices, kItemCodeLabour, 1);
    const PricePosition priceRow = frame.Base().RoumuPriceIndex;
    frame.ClearLineKingaku();
    const int last = std::min<int>(rate.Hensei.intMax, 10);
    for (int i = 0; i <= last; ++i) {
        if (flags[static_cast<std::size_t>(i)] != 1)
            continue;
        std::string name;
        std::string unit;
        if (first != 0) {
            if (const typPRICE_ITEM* item = anc_items::ItemAt(prices, static_cast<PricePosition>(first + i))) {
                name = item->strName;
                unit = item->strTani;
            }
        }
        const float persons = anc_items::RateAt(rate.Hensei, i);
        float qty = kNoSingle;
        if (!isNoSingle(persons))
            qty = RoundOff(byDivisor ? persons / divisor : persons, 0.001f);
        if (!isNoSingle(qty) && qty <= 0.0f)
            continue;
        const Yen price = priceRow != 0 ? frame.PriceColumn(priceRow, i) : kNoYen;
        frame.Base().AddAmt(3, 0, name, "", unit, qty, price, kNoYen, "", kNoSingle, kNoSingle, -1, 0);
        frame.LineKingaku[static_cast<std::size_t>(i + 1)] = CalcKingaku(qty, price);
    }
    return CloseDetail(frame, unitText, perQty);
}

} // namespace

Yen clsRodoFrame::AddRoumuAmt(const typBUGA_RATE& rate, std::string_view unitText, float perQty)
{
    return RoumuLines(*this, rate, Items.RoumuFlagA, 1.0f, false, unitText, perQty);
}

Yen clsRodoFrame::AddRoumuAmtDiv(const typBUGA_RATE& rate, float& divisor, std::string_view unitText, float perQty)
{
    if (divisor == 0.0f)
        divisor = 1.0f;
    return RoumuLines(*this, rate, Items.RoumuFlagB, divisor, true, unitText, perQty);
}

Yen clsRodoFrame::AddSonmoAmt(int lastIndex, std::span<const int> machineCodes, std::span<const float> quantities,
                              std::string_view unitText, float perQty)
{
    ClearLineKingaku();
    for (int i = 0; i <= lastIndex && i < kFrameSlotCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const int code = at < machineCodes.size() ? machineCodes[at] : 0;
        const float qty = at < quantities.size() ? quantities[at] : kNoSingle;
        // A machine number outside the kind's list has no name and no price.
        FrameMachine machine;
        if (code >= 1 && static_cast<std::size_t>(code) < Machines.size())
            machine = Machines[static_cast<std::size_t>(code)];
        const std::string name = ProductName(machine.Index);
        const std::string spec = StddName(machine.StddIndex);
        const Yen price =
            machine.PriceIndex != 0 ? PriceColumn(machine.PriceIndex, DayUnitColumn(machine.DayUnit)) : kNoYen;
        base_.AddAmt(3, 0, name, spec, DayUnitName(machine.DayUnit), qty, price, kNoYen, "", kNoSingle, kNoSingle, -1,
                     0);
        LineKingaku[at + 1] = CalcKingaku(qty, price);
    }
    return CloseDetail(*this, unitText, perQty);
}

std::uint8_t clsRodoFrame::ZairyouItemKind() const
{
    if (base_.AncInfoCommIndex == 0)
        return 1;
    const typPRICEINFO& info = Prices();
    if (base_.AncInfoCommIndex < 1 || base_.AncInfoCommIndex > info.usrAncInfo.count())
        return 0;
    const float value = info.usrAncInfo(base_.AncInfoCommIndex).value(1);
    // A kind that is no Byte is no kind: its price column does not exist.
    if (isNoSingle(value) || !(value >= 0.0f && value < 255.5f))
        return 0;
    return static_cast<std::uint8_t>(vb::CInt(static_cast<double>(value)));
}

void clsRodoFrame::AddZairyouAmt(const typBUGA_RATE& rate, float factor)
{
    const std::uint8_t kind = ZairyouItemKind();
    std::string name;
    if (const typPRICE_ITEM* item = anc_items::ItemAt(Prices(), FindItemIndex(Prices(), kItemCodePour, kind)))
        name = item->strName;
    const std::uint8_t flag = IsInZappiBase(rate.Zappi, 3);
    const float tani = static_cast<float>(rate.TaniSuryo);
    float qty = kNoSingle;
    if (!isNoSingle(factor))
        qty = RoundOff(factor != 0.0f ? factor * tani : tani, 0.001f);
    const Yen price = base_.PourPriceIndex != 0 ? PriceColumn(base_.PourPriceIndex, kind - 1) : kNoYen;
    ClassKingaku[3] = CalcKingaku(qty, price);
    base_.AddAmt(2, flag, "材料費", "", rate.TaniName, qty, price, kNoYen, name, kNoSingle, kNoSingle, -1, 0);
}

void clsRodoFrame::AddItemAmt(std::string_view kikaku, float suryo, Yen tanka, Yen kingaku, std::string_view bikou,
                              float day, std::int16_t geo)
{
    std::string name;
    std::string unit;
    if (CurItemNo <= kMaxFrameItems) {
        name = Items.Name[CurItemNo];
        unit = Items.Tani[CurItemNo];
    }
    base_.AddAmt(1, 1, name, kikaku, unit, suryo, tanka, kingaku, bikou, day, kNoSingle, geo, CurItemNo);
}

void clsRodoFrame::AddInputItemAmt(std::uint8_t itemNo)
{
    if (itemNo < 1 || itemNo > kFrameSlotCount)
        throw VbError(VbError::kSubscriptOutOfRange, "Subscript out of range: item " + std::to_string(itemNo));
    CurItemNo = itemNo;
    const float dayPerUnit = GetDayPerUnitIn();
    base_.AddAmt(1, 1, GetNameIn(), GetKikakuIn(), GetTaniIn(), GetSuryoIn(), GetTankaIn(), GetKingakuIn(),
                 GetBikouIn(), dayPerUnit, kNoSingle, -1, itemNo);
    if (GetNameIn().empty())
        return;
    ItemKingaku[itemNo] = CalcKingaku(GetSuryoIn(), GetTankaIn());
    ItemDay[itemNo] = CalcItemDay(GetSuryoIn(), dayPerUnit);
    kingakuIn_ = ItemKingaku[itemNo];
}

float clsRodoFrame::CalcItemDay(float qty, float dayPerUnit) const
{
    if (isNoSingle(qty) || isNoSingle(dayPerUnit))
        return kNoSingle;
    const float workDays = MulRound(qty, dayPerUnit, 0.1f);
    return MulRound2(workDays, base_.ExchangeRate(), 0.1f);
}

float clsRodoFrame::MulRound3(float a, float b)
{
    if (isNoSingle(a) || isNoSingle(b))
        return kNoSingle;
    return RoundOff(a * b, 0.001f);
}

std::string clsRodoFrame::DayUnitName(std::int16_t code)
{
    if (code == 1)
        return "供用日";
    if ((code >= 2 && code <= 5) || (code >= 10 && code <= 13))
        return "日";
    if ((code >= 6 && code <= 9) || (code >= 14 && code <= 17))
        return "h";
    return {};
}

int clsRodoFrame::DayUnitColumn(std::int16_t code) noexcept
{
    return code >= 1 && code <= 17 ? code - 1 : -1;
}

// ---- accumulators ----------------------------------------------------------------

void clsRodoFrame::ClearLineKingaku() noexcept
{
    LineKingaku.fill(0);
}

void clsRodoFrame::ClearClassKingaku() noexcept
{
    ClassKingaku.fill(0);
    ClassDay.fill(0.0f);
}

void clsRodoFrame::ClearItemKingaku() noexcept
{
    ItemKingaku.fill(0);
    ItemDay.fill(0.0f);
}

Yen clsRodoFrame::SumLineKingaku() const noexcept
{
    return SumYenSlots(LineKingaku);
}

Yen clsRodoFrame::SumClassKingaku() const noexcept
{
    return SumYenSlots(ClassKingaku);
}

Yen clsRodoFrame::SumItemKingaku() const noexcept
{
    return SumYenSlots(ItemKingaku);
}

float clsRodoFrame::SumItemDay() const noexcept
{
    float sum = 0.0f;
    for (std::size_t i = 1; i < ItemDay.size(); ++i) {
        if (isNoSingle(ItemDay[i]))
            return kNoSingle;
        sum += ItemDay[i];
    }
    return sum;
}

} // namespace tarvek::estimate
