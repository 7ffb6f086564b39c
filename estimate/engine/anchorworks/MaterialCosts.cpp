#include "estimate/engine/anchorworks/MaterialCosts.h"

#include "estimate/engine/PriceLookups.h"
#include "estimate/engine/anchorworks/clsRodoAnc.h"
#include "estimate/engine/basMath.h"

#include <string>
#include <vector>

namespace tarvek::estimate {

namespace material_costs_detail {

// The name and unit of the item row at a position; both empty outside the
// item list.
const typPRICE_ITEM* ItemAt(const typPRICEINFO& prices, int position)
{
    if (position < 1 || position > prices.usrItem.count())
        return nullptr;
    return &prices.usrItem(position);
}

// Price k of the product's unit-price record; kNoYen without a record.
Yen PartPrice(clsRodoAnc& anc, const typPRICEINFO& prices, int partNo)
{
    const PricePosition record = anc.Base().AncPriceIndex;
    if (record < 1 || record > prices.usrTanka.count() || partNo < 1 || partNo > kTankaPriceCount)
        return kNoYen;
    return prices.usrTanka(record).price(partNo);
}

std::string StandardSpec(clsRodoAnc& anc, const typPRICEINFO& prices)
{
    const PricePosition stdd = anc.Base().AncStddIndex;
    if (stdd < 1 || stdd > prices.usrStdd.count())
        return {};
    return prices.usrStdd(stdd).strAmtName;
}

// The common line loop: one level-2 line per counted part (quantity not
// kPartNotUsed), part k's amount kept as class amount k, then the total line
// of the current work item.
Yen PartTable(clsRodoAnc& anc, const std::vector<PartQuantity>& parts, const std::string& totalSpec, bool withRemarks)
{
    const typPRICEINFO& prices = anc.Prices();
    const int first = FindItemIndex(prices, anc.CurAnc.intNo, 1);
    anc.ClearClassKingaku();
    for (std::size_t p = 0; p < parts.size() && p < static_cast<std::size_t>(kAncSlotCount); ++p) {
        const PartQuantity& part = parts[p];
        if (part.quantity == kPartNotUsed)
            continue;
        const int partNo = static_cast<int>(p) + 1;
        const Yen price = PartPrice(anc, prices, partNo);
        const typPRICE_ITEM* item = first > 0 ? ItemAt(prices, first + static_cast<int>(p)) : nullptr;
        anc.Base().AddAmt(2, 0, item ? std::string_view(item->strName) : std::string_view(), part.spec,
                          item ? std::string_view(item->strTani) : std::string_view(), part.quantity, price, kNoYen,
                          withRemarks ? std::string_view(part.remarks) : std::string_view(), kNoSingle, kNoSingle,
                          kNoCode, 0);
        anc.Amounts.ClassKingaku[static_cast<std::size_t>(partNo)] = CalcKingaku(part.quantity, price);
    }
    anc.AddTotalLine(2, anc.Items.Tani[anc.CurItem], static_cast<float>(anc.Items.TableQty[anc.CurItem]), totalSpec, 0);
    return anc.SumClassKingaku();
}

int PartCount(clsRodoAnc& anc)
{
    const int n = anc.Base().AncPartsNum;
    return n < 0 ? 0 : (n > kAncSlotCount ? kAncSlotCount : n);
}

} // namespace material_costs_detail

PartInputs CurrentPartInputs(clsRodoAnc& anc)
{
    return MakePartInputs(anc.CurAnc, anc.Row.TendonLen, anc.Row.AncLen, anc.Row.ProductClass, anc.Base(), anc.Prices(),
                          anc.InjectionType(), false);
}

Yen RodoZairyou(clsRodoAnc& anc, ClassPartRule rule)
{
    const PartInputs in = CurrentPartInputs(anc);
    std::vector<PartQuantity> parts;
    for (int p = 0; p < material_costs_detail::PartCount(anc); ++p) {
        PartQuantity part = GetPartSuuryou(rule, static_cast<std::uint8_t>(p), in);
        part.quantity = RoundOff(part.quantity, 0.001f);
        parts.push_back(std::move(part));
    }
    const Yen price =
        material_costs_detail::PartTable(anc, parts, material_costs_detail::StandardSpec(anc, anc.Prices()), true);
    return parts.empty() ? kNoYen : price;
}

Yen RodoZairyouRSI(clsRodoAnc& anc)
{
    const PartInputs in = CurrentPartInputs(anc);
    std::vector<PartQuantity> parts;
    for (int p = 0; p < material_costs_detail::PartCount(anc); ++p) {
        const auto part = static_cast<std::uint8_t>(p);
        if (in.productClass == kClassRSIFU)
            parts.push_back(GetPartSuuryouRSIFU(part, in));
        else if (in.productClass == kClassRSIKS)
            parts.push_back(GetPartSuuryouRSIKS(part, in));
        else
            parts.push_back(PartQuantity{});
    }
    const Yen price =
        material_costs_detail::PartTable(anc, parts, material_costs_detail::StandardSpec(anc, anc.Prices()), false);
    return parts.empty() ? kNoYen : price;
}

Yen RodoZairyouSSL(clsRodoAnc& anc)
{
    const auto parts = SSLFamilyParts(CurrentPartInputs(anc));
    if (!parts)
        return kNoYen;
    return material_costs_detail::PartTable(anc, *parts, {}, true);
}

void RegisterMaterialCosts(AnchorWorksHooks& hooks, Yen (*zairyou)(clsRodoAnc&))
{
    hooks.Zairyou = zairyou;
}

} // namespace tarvek::estimate
