// The pieces every work item of the anchor works shares: the work-item line,
// the misc-cost and total lines and the closing of a table, the misc amounts,
// the line slots with their sums, and the whole-works summary lines.

#include "common/vbformat.h"
#include "estimate/engine/RodoState.h"
#include "estimate/engine/anchorworks/RateKinds.h"
#include "estimate/engine/anchorworks/clsRodoAnc.h"
#include "estimate/engine/basMath.h"
#include "estimate/engine/clsAmount.h"
#include "estimate/engine/clsAmountCol.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace tarvek::estimate {

Yen HalfEvenYen(double amount)
{
    const double cleaned = vb::FormatPlainValue(amount * 1000.0, "#") / 1000.0;
    const double rounded = std::nearbyint(cleaned);
    if (!(std::fabs(rounded) < 9.0e18))
        return kNoYen;
    return static_cast<Yen>(rounded);
}

Yen ZappiOfBase(float rate, Yen base, bool inLine)
{
    if (isNoSingle(rate) || isNoYen(base) || (inLine && rate == -1.0f))
        return kNoYen;
    if (rate == -1.0f)
        return 0;
    return HalfEvenYen(static_cast<double>(base) * static_cast<double>(rate) / 100.0);
}

namespace misc_costs_impl {

template <class T, std::size_t N> Yen SumYen(const std::array<T, N>& values)
{
    Yen sum = 0;
    for (std::size_t i = 1; i < N; ++i) {
        if (isNoYen(values[i]))
            return kNoYen;
        sum += values[i];
    }
    return sum;
}

// "平均単価(\12,345)", or empty when there is no average.
std::string AverageText(Yen amount, float quantity)
{
    if (quantity == 0.0f || isNoSingle(quantity) || amount == 0 || isNoYen(amount))
        return {};
    const Yen average = HalfEvenYen(static_cast<double>(amount) / static_cast<double>(quantity));
    return "平均単価(\\" + vb::Format(static_cast<double>(average), "###,##0") + ")";
}

} // namespace misc_costs_impl

// "1m当り=12,346円": the amount per unit of the quantity, half up.
std::string PerUnitText(std::string_view unit, Yen amount, float quantity)
{
    std::string text = "1" + std::string(unit) + "当り=";
    const Yen perUnit = DivRound(YenAmount(amount), Divisor(quantity));
    if (!isNoYen(perUnit))
        text += vb::Format(static_cast<double>(perUnit), "###,##0");
    return text + "円";
}

const char* ZappiBasePrefix(std::uint8_t base) noexcept
{
    switch (base) {
    case 1:
        return "労務費の";
    case 2:
        return "機械運転費・損料の";
    case 3:
        return "材料費の";
    case 4:
        return "労務費+機械運転費・損料の";
    case 5:
        return "労務費+材料費の";
    case 6:
        return "機械運転費・損料+材料費の";
    case 7:
        return "全体の";
    default:
        return "";
    }
}

std::uint8_t IsInZappiBase(const typBUGA_ZAPPI& zappi, std::uint8_t costClass) noexcept
{
    switch (zappi.bytBase) {
    case 7:
        return 1;
    case 4:
        return costClass == kClassLabour || costClass == kClassMachine ? 1 : 0;
    case 5:
        return costClass == kClassLabour || costClass == kClassMaterial ? 1 : 0;
    case 6:
        return costClass == kClassMachine || costClass == kClassMaterial ? 1 : 0;
    default:
        return zappi.bytBase == costClass ? 1 : 0;
    }
}

Yen clsRodoAnc::AddItemLine(std::string_view spec, float quantity, Yen unitPrice, std::string_view remarks,
                            float dayPerUnit, std::int16_t geo, std::string_view name, std::int16_t altCode)
{
    // A silent estimate forms no line; its name and unit are not made.
    if (base_.WithItem() == 0)
        return kNoYen;
    std::string lineName(name);
    if (lineName.empty()) {
        lineName = CurItem <= kAncMaxItems ? Items.Name[CurItem] : std::string();
        // A switched-off item keeps its empty name, and with it no line.
        if (!lineName.empty() && geo != -1)
            lineName += "(" + GeoName(static_cast<std::uint8_t>(geo)) + ")";
    }
    const std::int16_t code = altCode != -1 ? altCode : geo;
    const std::string unit = CurItem <= kAncMaxItems ? Items.Tani[CurItem] : std::string();
    return base_.AddAmt(kGeneralLevel, 1, lineName, spec, unit, quantity, unitPrice, kNoYen, remarks, dayPerUnit,
                        kNoSingle, code, CurItem);
}

void clsRodoAnc::AddZappiLine(std::uint8_t level, const typBUGA_ZAPPI& zappi, std::uint8_t kouhi)
{
    if (base_.WithItem() == 0)
        return;
    const Yen amount = ZappiOfBase(zappi.sglRitu, base_.GetSubTotal(1), true);
    std::string remarks;
    if (!(zappi.sglRitu == -1.0f && zappi.bytBase == 0))
        remarks = std::string(ZappiBasePrefix(zappi.bytBase)) + SglToStr(zappi.sglRitu) + "%";
    base_.AddAmt(level, 0, "諸雑費", "", "式", 1.0f, kNoYen, amount, remarks, kDaysNotApplicable, kDaysNotApplicable,
                 -1, kouhi);
}

void clsRodoAnc::AddTotalLine(std::uint8_t level, std::string_view unit, float quantity, std::string_view spec,
                              std::uint8_t kouhi)
{
    if (base_.WithItem() == 0)
        return;
    Yen amount;
    float construct;
    float calendar;
    if (level == 0) {
        amount = base_.GetStepTotal();
        construct = base_.GetStepConstructTotal();
        calendar = base_.GetStepConstructCalenderTotal();
    } else {
        const clsAmountCol::SubTotals sums = base_.GetSubTotals(0);
        amount = sums.amount;
        construct = sums.construct;
        calendar = sums.calendar;
    }

    std::string remarks;
    if (quantity > 1.0f) {
        remarks = PerUnitText(unit, amount, quantity);
    } else if (level == kGeneralLevel) {
        // The total anchor length of the step: per 10 m of construction
        // length the anchors of 10 m at the horizontal spacing, else the
        // anchors of the row.
        float length = kNoSingle;
        bool counts = true;
        const float spacing = GetHorzSpace();
        if (isNoSingle(Row.AncLen)) {
            counts = false;
        } else if (base_.unit() == estimate_unit::kPer10m) {
            if (spacing == 0.0f) {
                length = Row.AncLen;
                counts = false;
            } else if (!isNoSingle(spacing)) {
                length = Row.AncLen * 10.0f / spacing;
            }
        } else if (!isNoSingle(GetAncNum())) {
            length = GetAncNum() * Row.AncLen;
        }
        if (!isNoSingle(length)) {
            if (counts)
                totalAncLen_ += length;
            remarks = TotalAncLenText(length);
        }
    }
    base_.AddAmtGene(level, 0, kTotalLineName, spec, unit, quantity, kNoYen, amount, remarks, kNoSingle, construct,
                     calendar, -1, kouhi);
}

Yen clsRodoAnc::CloseItemTable(std::uint8_t level, const typBUGA_ZAPPI& zappi, std::string_view unit, float qty,
                               std::string_view spec, std::uint8_t kouhi)
{
    if (base_.WithItem() == 0)
        return 0;
    AddZappiLine(level, zappi, kouhi);
    AddTotalLine(level, unit, qty, spec, static_cast<std::uint8_t>(kouhi + 1));
    return base_.KoujiTanka();
}

Yen clsRodoAnc::CloseItemTableNoZappi(std::uint8_t level, std::string_view unit, float qty, std::string_view spec)
{
    if (base_.WithItem() == 0)
        return 0;
    AddTotalLine(level, unit, qty, spec, 0);
    if (level != 0)
        return base_.KoujiTanka();
    return base_.GetAmtCol()->LastItem()->lngKingaku;
}

Yen clsRodoAnc::CalcZappiByClass(const typBUGA_ZAPPI& zappi) const
{
    const auto& c = Amounts.ClassKingaku;
    const auto both = [](Yen a, Yen b) { return isNoYen(a) || isNoYen(b) ? kNoYen : a + b; };
    Yen base = 0;
    switch (zappi.bytBase) {
    case 1:
    case 2:
    case 3:
        base = c[zappi.bytBase];
        break;
    case 4:
        base = both(c[1], c[2]);
        break;
    case 5:
        base = both(c[1], c[3]);
        break;
    case 6:
        base = both(c[2], c[3]);
        break;
    case 7:
        base = SumClassKingaku();
        break;
    default:
        break;
    }
    return ZappiOfBase(zappi.sglRitu, base, false);
}

Yen clsRodoAnc::CalcZappiByStep(const typBUGA_ZAPPI& zappi) const
{
    return ZappiOfBase(zappi.sglRitu, SumSlotKingaku(), false);
}

float clsRodoAnc::CalcCalendarDay(float quantity, float dayPerUnit) const
{
    if (isNoSingle(quantity) || isNoSingle(dayPerUnit))
        return kNoSingle;
    const float construct = MulRound(quantity, dayPerUnit, 0.1f);
    return MulRound2(construct, base_.ExchangeRate(), 0.1f);
}

void clsRodoAnc::ClearSlots()
{
    Amounts.SlotKingaku.fill(0);
    Amounts.SlotDay.fill(0.0f);
}

void clsRodoAnc::ClearClassKingaku()
{
    Amounts.ClassKingaku.fill(0);
}

void clsRodoAnc::ClearSubKingaku()
{
    Amounts.SubKingaku.fill(0);
}

Yen clsRodoAnc::SumSlotKingaku() const
{
    return misc_costs_impl::SumYen(Amounts.SlotKingaku);
}

float clsRodoAnc::SumSlotDay() const
{
    float sum = 0.0f;
    for (std::size_t i = 1; i < Amounts.SlotDay.size(); ++i) {
        const float day = Amounts.SlotDay[i];
        if (daysNotApplicable(day))
            return kDaysNotApplicable;
        if (isNoSingle(day))
            return kNoSingle;
        sum += day;
    }
    return sum;
}

Yen clsRodoAnc::SumClassKingaku() const
{
    return misc_costs_impl::SumYen(Amounts.ClassKingaku);
}

Yen clsRodoAnc::SumSubKingaku() const
{
    return misc_costs_impl::SumYen(Amounts.SubKingaku);
}

std::string clsRodoAnc::TotalAncLenText(float length)
{
    return "総アンカー長" + vb::Format(length, "0.00") + "m";
}

void clsRodoAnc::AddSummaryLines()
{
    // Kinds that price nothing have no summary (their lists carry no summary
    // kinds); neither has a run without an estimated row.
    if (base_.WithItem() == 0 || !RateKindPrices(lastKind_))
        return;
    const clsAmountCol& lines = *base_.GetAmtCol();
    // Each step's general lines are read once, and the first of each summary
    // kind and soil (or making-and-inserting) code noted, as
    // SearchGeneGeoItem finds it: the summary asks every step for every kind
    // and code, and the lines added here, after the steps, change none of
    // them.
    constexpr std::size_t kKinds = kAncMaxItems + 1;
    constexpr std::size_t kCodes = 14; // -1 (none) and 0..12
    std::vector<const clsAmount*> firstGeneral(static_cast<std::size_t>(std::max(stepNum_, 0)) * kKinds * kCodes,
                                               nullptr);
    const auto slotOf = [](int s, int kind, int code) {
        return (static_cast<std::size_t>(s - 1) * kKinds + static_cast<std::size_t>(kind)) * kCodes +
               static_cast<std::size_t>(code + 1);
    };
    for (int s = 1; s <= stepNum_; ++s) {
        for (const auto& line : lines.GeneralLines(static_cast<std::int16_t>(s))) {
            const int kind = line->intKouhiCode;
            const int code = line->intGeoCode;
            if (kind < 0 || kind >= static_cast<int>(kKinds) || code < -1 || code >= static_cast<int>(kCodes) - 1)
                continue; // a kind or code the summary never asks for
            const clsAmount*& first = firstGeneral[slotOf(s, kind, code)];
            if (!first)
                first = line.get();
        }
    }
    const std::uint8_t count = GeneralItemCount(lastKind_);
    for (std::uint8_t b = 1; b <= count && b <= kAncMaxItems; ++b) {
        const std::int16_t kind = Items.SumKind[b];
        const bool byGeo = Items.ByGeo[b] == 1;
        const bool byMakeIns = Items.ByMakeIns[b] == 1;
        std::vector<std::int16_t> codes;
        if (byGeo) {
            for (std::int16_t c = 0; c <= 12; ++c)
                codes.push_back(c);
        } else if (!byMakeIns || kind == 7) {
            codes.push_back(-1);
        } else {
            for (std::int16_t c = 0; c <= 5; ++c)
                codes.push_back(c);
        }

        for (const std::int16_t c : codes) {
            float quantity = 0.0f;
            Yen amount = 0;
            float construct = 0.0f;
            float calendar = 0.0f;
            const clsAmount* last = nullptr;
            for (int s = 1; s <= stepNum_; ++s) {
                const clsAmount* line = firstGeneral[slotOf(s, b, c)];
                if (!line)
                    continue;
                last = line;
                quantity = isNoSingle(quantity) || isNoSingle(line->sglSuryo) ? kNoSingle : quantity + line->sglSuryo;
                amount = isNoYen(amount) || isNoYen(line->lngKingaku) ? kNoYen : amount + line->lngKingaku;
                if (daysNotApplicable(line->sglConstruct)) {
                    construct = calendar = kDaysNotApplicable;
                } else if (isNoSingle(line->sglConstruct) || isNoSingle(construct)) {
                    construct = calendar = kNoSingle;
                } else if (!daysNotApplicable(construct)) {
                    construct += line->sglConstruct;
                    calendar = isNoSingle(line->sglCalendar) ? kNoSingle : calendar + line->sglCalendar;
                }
            }
            std::string spec;
            std::string remarks;
            Yen price = kNoYen;
            float dayPerUnit = kNoSingle;
            if (last) {
                spec = last->strKikaku;
                remarks = last->strBikou;
                price = last->lngTanka;
                dayPerUnit = last->sglDay;
            } else {
                amount = kNoYen;
                quantity = construct = calendar = kNoSingle;
            }
            const bool exists = !(isNoSingle(quantity) && isNoYen(amount));
            std::string name = Items.Name[b];
            const std::string soilName =
                c >= 0 ? name + "(" + GeoName(static_cast<std::uint8_t>(c)) + ")" : std::string();

            const auto add = [&](std::string_view lineName, std::string_view lineSpec, float lineQuantity,
                                 Yen linePrice, std::string_view lineRemarks, float lineDay) {
                base_.AddAmtGene(0, 0, lineName, lineSpec, Items.Tani[b], lineQuantity, linePrice, amount, lineRemarks,
                                 lineDay, construct, calendar, c, b);
            };
            switch (kind) {
            case 1:
                add(name, "", 1.0f, kNoYen, remarks, dayPerUnit);
                break;
            case 2:
                add(name, spec, 1.0f, kNoYen, TotalAncLenText(totalAncLen_), kNoSingle);
                break;
            case 3: {
                std::string average = misc_costs_impl::AverageText(amount, quantity);
                add(name, spec, quantity, kNoYen, average.empty() ? remarks : average, dayPerUnit);
                break;
            }
            case 4:
            case 8:
                if (byGeo) {
                    if (exists)
                        add(soilName, spec, quantity, price, remarks, dayPerUnit);
                } else {
                    add(name, spec, quantity, price, remarks, dayPerUnit);
                }
                break;
            case 5:
                if (byGeo && exists)
                    add(soilName, spec, quantity, kNoYen, misc_costs_impl::AverageText(amount, quantity), dayPerUnit);
                break;
            case 6:
                if (exists)
                    add(name, spec, quantity, price, remarks, dayPerUnit);
                break;
            case 7:
                if (exists)
                    add(name, spec, quantity, kNoYen, misc_costs_impl::AverageText(amount, quantity), dayPerUnit);
                break;
            case 10:
                add(name, spec, quantity, kNoYen, "", kNoSingle);
                break;
            default:
                add(name, spec, quantity, price, remarks, dayPerUnit);
                break;
            }
        }
    }
}

} // namespace tarvek::estimate
