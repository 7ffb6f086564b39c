// The detail lines (level 3) of the unit-price tables: the labour of a crew,
// the machines of a work and the drilling wear materials, each closed by its
// own total line, and the small lookups their callers share.

#include "estimate/engine/PriceLookups.h"
#include "estimate/engine/anchorworks/ItemsNM.h"
#include "estimate/engine/anchorworks/clsRodoAnc.h"
#include "estimate/engine/basMath.h"
#include "estimate/engine/clsAmount.h"

#include <cmath>
#include <string>

namespace tarvek::estimate {

namespace crew_lines_impl {

constexpr std::int16_t kMtCodeLabourItems = kMtCodeLabour;

// The name and unit of item `itemNo` of a product, empty when the price file
// has none. Views into the loaded prices: a line takes its own copy, and a
// silent estimate, which forms no lines, copies nothing.
std::pair<std::string_view, std::string_view> ItemNameUnit(const typPRICEINFO& prices, std::int16_t product, int itemNo)
{
    if (itemNo < 1 || itemNo > kTankaPriceCount)
        return {};
    const PricePosition at = FindItemIndex(prices, product, static_cast<std::uint8_t>(itemNo));
    if (at == 0)
        return {};
    const typPRICE_ITEM& item = prices.usrItem(at);
    return {item.strName, item.strTani};
}

} // namespace crew_lines_impl

Yen clsRodoAnc::RoumuPrice(int labourKind) const
{
    return anc_items::PriceAt(Prices(), base_.RoumuPriceIndex, labourKind + 1);
}

Yen clsRodoAnc::AddRoumuLines(const typBUGA_VAL& crew, std::string_view unit, float tableQty)
{
    ClearSubKingaku();
    std::size_t slot = 0;
    const int last = std::min<int>(crew.intMax, static_cast<int>(crew.sglVal.size()) - 1);
    for (int k = 0; k <= last && k < static_cast<int>(Items.RoumuUse.size()); ++k) {
        if (Items.RoumuUse[static_cast<std::size_t>(k)] != 1)
            continue;
        const float persons = RoundOff(crew.sglVal[static_cast<std::size_t>(k)], 0.001f);
        if (!isNoSingle(persons) && persons <= 0.0f)
            continue;
        const auto [name, tani] = crew_lines_impl::ItemNameUnit(Prices(), crew_lines_impl::kMtCodeLabourItems, k + 1);
        const Yen price = RoumuPrice(k);
        if (++slot <= static_cast<std::size_t>(kAncSlotCount))
            Amounts.SubKingaku[slot] = CalcKingaku(persons, price);
        base_.AddAmt(kClassLevel, 0, name, "", tani, persons, price, kNoYen, "", kNoSingle, kNoSingle, -1, 0);
    }
    const bool perTableUnit = !unit.empty() && !isNoSingle(tableQty);
    if (perTableUnit)
        AddTotalLine(kClassLevel, unit, tableQty, "", 0);
    else
        AddTotalLine(kClassLevel, "日", 1.0f, "", 0);
    const Yen sum = SumSubKingaku();
    if (!perTableUnit)
        return sum;
    // A table quantity of 0 prices nothing rather than dividing by it.
    return DivRound(YenAmount(sum), Divisor(tableQty));
}

Yen clsRodoAnc::AddSonmoLines(std::uint8_t soilColumn, const typBUGA_VALPAIR& table, float multiplier)
{
    ClearSubKingaku();
    std::size_t slot = 0;
    const int last = std::min<int>(table.intMax, static_cast<int>(table.Val.size()) - 1);
    for (int i = 0; i <= last && i < static_cast<int>(Items.SonmoUse.size()); ++i) {
        if (Items.SonmoUse[static_cast<std::size_t>(i)] != 1)
            continue;
        // The tenth material is priced and named as the sixth.
        const int j = i == 9 ? 5 : i;
        const typBUGA_VAL& soils = table.Val[static_cast<std::size_t>(i)][Row.DigType == 1 ? 1 : 0];
        const float perTenMetres =
            soilColumn <= soils.intMax && soilColumn < soils.sglVal.size() ? soils.sglVal[soilColumn] : kNoSingle;
        const float quantity = isNoSingle(multiplier) || isNoSingle(perTenMetres)
                                   ? kNoSingle
                                   : RoundOff(perTenMetres * multiplier, 0.001f);
        const auto [name, tani] = crew_lines_impl::ItemNameUnit(Prices(), kMtCodeDrillingWear, j + 1);
        // Without a diameter class the wear prices of no class apply.
        const Yen price = Row.DigFaiKind == 0 ? kNoYen : anc_items::PriceAt(Prices(), base_.SonmoPriceIndex, j + 1);
        if (++slot <= static_cast<std::size_t>(kAncSlotCount))
            Amounts.SubKingaku[slot] = CalcKingaku(quantity, price);
        base_.AddAmt(kClassLevel, 0, name, "", tani, quantity, price, kNoYen, "", kNoSingle, kNoSingle, -1, 0);
    }
    AddTotalLine(kClassLevel, "m", 10.0f, "", 0);
    return DivRound(YenAmount(SumSubKingaku()), Divisor(10.0f));
}

void clsRodoAnc::AddKikaiLines(std::span<const int> machines, std::span<const float> quantities)
{
    const typPRICEINFO& prices = Prices();
    for (std::size_t i = 0; i < machines.size() && i < quantities.size(); ++i) {
        const int m = machines[i];
        const AncMachine machine = m >= 1 && static_cast<std::size_t>(m) < Machines.size()
                                       ? Machines[static_cast<std::size_t>(m)]
                                       : AncMachine{};
        const std::string_view name =
            machine.Index != 0 ? std::string_view(prices.usrAnc(machine.Index).strAmtName) : std::string_view();
        const std::string_view spec = machine.StddIndex != 0
                                          ? std::string_view(prices.usrStdd(machine.StddIndex).strAmtName)
                                          : std::string_view();
        // A machine without a price column has no price.
        const Yen price = machine.PriceKind >= 1 && machine.PriceKind <= 17
                              ? anc_items::PriceAt(prices, machine.PriceIndex, machine.PriceKind)
                              : kNoYen;
        if (i + 1 <= static_cast<std::size_t>(kAncSlotCount))
            Amounts.SubKingaku[i + 1] = CalcKingaku(quantities[i], price);
        base_.AddAmt(kClassLevel, 0, name, spec, KikaiTaniName(machine.PriceKind), quantities[i], price, kNoYen, "",
                     kNoSingle, kNoSingle, -1, 0);
    }
}

Yen clsRodoAnc::KikaiDayTanka(std::span<const int> machines, std::span<const float> quantities)
{
    ClearSubKingaku();
    AddKikaiLines(machines, quantities);
    AddTotalLine(kClassLevel, "日", 1.0f, "", 0);
    return SumSubKingaku();
}

Yen clsRodoAnc::KikaiTanka(std::span<const int> machines, std::span<const float> quantities, std::string_view unit,
                           std::int16_t tableQty)
{
    ClearSubKingaku();
    AddKikaiLines(machines, quantities);
    AddTotalLine(kClassLevel, unit, static_cast<float>(tableQty), "", 0);
    const Yen sum = SumSubKingaku();
    if (isNoYen(sum) || tableQty <= 0)
        return kNoYen;
    return HalfEvenYen(static_cast<double>(sum) / static_cast<double>(tableQty));
}

std::string clsRodoAnc::KikaiTaniName(std::int16_t priceKind)
{
    if (priceKind == 1)
        return "供用日";
    if ((priceKind >= 2 && priceKind <= 5) || (priceKind >= 10 && priceKind <= 13))
        return "日";
    if ((priceKind >= 6 && priceKind <= 9) || (priceKind >= 14 && priceKind <= 17))
        return "h";
    return {};
}

std::uint8_t clsRodoAnc::GetPourKind() const
{
    if (base_.AncInfoCommIndex == 0)
        return 1;
    const float kind = Prices().usrAncInfo(base_.AncInfoCommIndex).value(1);
    // A grout kind the price file does not know prices nothing.
    if (!(kind >= 1.0f && kind <= 4.0f))
        return 0;
    return static_cast<std::uint8_t>(std::lround(kind));
}

std::uint8_t clsRodoAnc::GetSakukouLengthClass(float length) noexcept
{
    if (!(length > 0.0f))
        return 0;
    if (length <= 10.0f)
        return 1;
    if (length <= 20.0f)
        return 2;
    return 3;
}

std::uint8_t clsRodoAnc::GetDesignLoadClass() const
{
    const std::uint8_t si = base_.SI();
    if (si > 1)
        return 0;
    const float td = GetTd();
    const float scale = si == 1 ? 10.0f : 1.0f;
    if (!(td > 0.0f))
        return 0;
    if (td < 40.0f * scale)
        return 1;
    if (td < 130.0f * scale)
        return 2;
    if (td < 200.0f * scale)
        return 3;
    return 4;
}

std::string clsRodoAnc::SakukouLengthClassText(std::uint8_t lengthClass)
{
    switch (lengthClass) {
    case 1:
        return "削孔長≦10m";
    case 2:
        return "10m＜削孔長≦20m";
    case 3:
        return "20m＜削孔長";
    default:
        return {};
    }
}

} // namespace tarvek::estimate
