#include "estimate/engine/anchorworks/QuantityList.h"
#include "estimate/engine/anchorworks/RateKinds.h"

#include "common/VbError.h"
#include "estimate/engine/PriceLookups.h"
#include "estimate/engine/RodoState.h"
#include "estimate/engine/SuuryouList.h"
#include "estimate/engine/anchorworks/clsRodoAnc.h"
#include "estimate/engine/basMath.h"
#include "estimate/engine/clsRodoBase.h"

#include <algorithm>
#include <memory>
#include <string>

namespace tarvek::estimate {

namespace quantity_list {
namespace {

constexpr std::int16_t kProductNM = 17;
constexpr std::int16_t kProductAramid = 18;

// The name and unit of part `index` (0 for part 1): the item row `index` rows
// after part 1; empty without a part 1 or beyond the item rows.
void NameAndUnit(const typPRICEINFO& info, PricePosition first, int index, clsSuuryouItem& item)
{
    if (first == 0)
        return;
    const int position = first + index;
    if (position < 1 || position > info.usrItem.count())
        return;
    const typPRICE_ITEM& row = info.usrItem(position);
    item.Koumoku = row.strName;
    item.Tani = row.strTani;
}

void AddRow(const typPRICEINFO& info, PricePosition first, int index, const PartQuantity& q, float quantity,
            clsSuuryouCollect& group)
{
    auto item = std::make_shared<clsSuuryouItem>();
    NameAndUnit(info, first, index, *item);
    item->Kikaku = q.spec;
    item->Bikou = q.remarks;
    item->Suryou = quantity;
    group.Add(item);
}

void FillGroup(const typCOND_ANC& row, const AncRowValues& v, const clsRodoBase& base, const typPRICEINFO& info,
               std::int16_t injectionType, clsSuuryouCollect& group)
{
    const int parts = base.AncPartsNum;
    if (parts <= 0)
        return;
    const std::int16_t product = row.intNo;
    const PricePosition first = FindItemIndex(info, product, 1);
    const PartInputs in = MakePartInputs(row, v.TendonLen, v.AncLen, v.ProductClass, base, info, injectionType, true);

    // The SSL family's table stands whole. Its quantities are rounded to
    // 0.001 as every other product's: the sheets print one anchor's
    // quantity to 0.001 and the totals multiply that quantity, so an
    // unrounded plate weight (9.321875 kg printed 9.322) would give totals
    // that the printed quantity does not (6 x 9.322 printed 55.931).
    if (const auto table = SSLFamilyParts(in)) {
        for (std::size_t i = 0; i < table->size(); ++i) {
            const float q = (*table)[i].quantity;
            AddRow(info, first, static_cast<int>(i), (*table)[i], q == kPartNotUsed ? q : RoundOff(q, 0.001f), group);
        }
        return;
    }

    for (int i = 0; i < parts; ++i) {
        const auto part = static_cast<std::uint8_t>(i);
        PartQuantity q;
        if (product == kProductAramid)
            q = PartQuantityOfProduct18(part, in);
        else if (product == kProductNM)
            q = PartQuantityOfProduct17(part, in);
        else if (product == kProductRSIFU)
            q = GetPartSuuryouRSIFU(part, in);
        else if (product == kProductRSIKS)
            q = GetPartSuuryouRSIKS(part, in);
        else
            q = GetPartSuuryou(PartRuleOfClass, part, in);
        // RoundOff passes the no-value marker; -1.0 stays -1.0.
        AddRow(info, first, i, q, q.quantity == kPartNotUsed ? kPartNotUsed : RoundOff(q.quantity, 0.001f), group);
    }
}

} // namespace
} // namespace quantity_list

void MakeListAncSuuryou(RodoState& state, clsRodoBase& base, std::span<const typCOND_ANC> rows, clsSuuryouList& list)
{
    if (rows.size() > static_cast<std::size_t>(kMaxStepRows))
        throw VbError(VbError::kOverflow, "Overflow: " + std::to_string(rows.size()) + " anchor rows");
    if (base.Rodo() != 0)
        return;
    const typPRICEINFO& info = state.PriceInfo;
    AncRowValues last;
    bool any = false;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        base.curstep(static_cast<std::int16_t>(k + 1));
        typCOND_ANC row = rows[k];
        const AncRowValues v =
            PrepareAncRow(row, RateKindOf(ProductClassOf(row.intNo), base.MethodANC()), base.DigTypeANC());
        base.PriceInfoIndexMt(row.intNo);
        base.PriceInfoIndexStdd(row.intNo, row.intStdd1, row.intStdd2);
        auto group = std::make_shared<clsSuuryouCollect>();
        quantity_list::FillGroup(row, v, base, info, state.DataKeeper.RSIInjectionType, *group);
        list.Add(group);
        last = v;
        any = true;
    }
    list.Fai = any ? last.DigFaiSize : 0;
    list.SakukouType = any ? last.DigType : 0;
}

void MakeListAncSuuryouOf(clsRodoAnc& anc, AncRows rows, clsSuuryouList& list)
{
    const int count = std::max(anc.StepNum(), 0);
    if (rows.size() < static_cast<std::size_t>(count))
        throw VbError(VbError::kSubscriptOutOfRange, "Subscript out of range: " + std::to_string(count) + " steps, " +
                                                         std::to_string(rows.size()) + " rows");
    MakeListAncSuuryou(anc.State(), anc.Base(), rows.first(static_cast<std::size_t>(count)), list);
}

void RegisterQuantityList(AnchorWorksHooks& hooks)
{
    hooks.MakeListAncSuuryou = MakeListAncSuuryouOf;
}

} // namespace tarvek::estimate
