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

// The anchor length: frame thickness + hole length; a missing free length is
// that less the bond length; then bond + free length.
void SetLengths(PreparedAnchorRow& p)
{
    typCOND_ANC& row = p.row;
    if (row.sglFrameThick == kNoSingle || p.digLenAll == kNoSingle) {
        p.anchorLen = kNoSingle;
    } else {
        p.anchorLen = row.sglFrameThick + p.digLenAll;
        if (row.sglFreeL == kNoSingle && row.sglFixL != kNoSingle)
            row.sglFreeL = p.anchorLen - row.sglFixL;
        p.anchorLen = row.sglFixL == kNoSingle || row.sglFreeL == kNoSingle ? kNoSingle : row.sglFixL + row.sglFreeL;
    }
    p.tendonLen = p.anchorLen == kNoSingle || row.sglRestL == kNoSingle ? kNoSingle : p.anchorLen + row.sglRestL;
}

// Rock, and for the NM anchor (its own rate kind) also cobbles, is drilled
// with a double tube.
std::uint8_t DigTypeOf(const typCOND_ANC& row, std::uint8_t productClass, std::uint8_t conditionsDigType)
{
    const int first = productClass == kProductNM ? 7 : 8;
    for (int code = first; code <= 12; ++code)
        if (row.usrDigL.sglLength[code] > 0.0f)
            return 1;
    return conditionsDigType;
}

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

void FillGroup(const PreparedAnchorRow& p, const clsRodoBase& base, const typPRICEINFO& info,
               std::int16_t injectionType, clsSuuryouCollect& group)
{
    const int parts = base.AncPartsNum;
    if (parts <= 0)
        return;
    const std::int16_t product = p.row.intNo;
    const PricePosition first = FindItemIndex(info, product, 1);
    const PartInputs in =
        MakePartInputs(p.row, p.tendonLen, p.anchorLen, p.productClass, base, info, injectionType, true);

    // The SSL family's table stands whole, its quantities as filled.
    if (const auto table = SSLFamilyParts(in)) {
        for (std::size_t i = 0; i < table->size(); ++i)
            AddRow(info, first, static_cast<int>(i), (*table)[i], (*table)[i].quantity, group);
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

DigFaiClass DigFaiClassOf(std::int16_t diameterMm)
{
    if (diameterMm <= 0)
        return {0, -1};
    if (diameterMm <= 102)
        return {1, 90};
    if (diameterMm <= 125)
        return {2, 115};
    if (diameterMm <= 140)
        return {3, 135};
    if (diameterMm <= 155)
        return {4, 146};
    if (diameterMm <= 175)
        return {5, 165};
    return {6, 999};
}

PreparedAnchorRow PrepareAnchorRow(const typCOND_ANC& row, std::uint8_t conditionsDigType)
{
    PreparedAnchorRow p;
    p.row = row;
    p.ancCount = RoundOff(row.usrComm.sglAncNum, 0.01f);
    p.productClass = ProductClassOf(row.intNo);
    p.digType = quantity_list::DigTypeOf(row, p.productClass, conditionsDigType);
    p.digLenAll = SumRange(row.usrDigL.sglLength, 0, 10);
    quantity_list::SetLengths(p);
    const DigFaiClass fai = DigFaiClassOf(row.intDigFAI);
    p.digFaiKind = fai.kind;
    p.digFaiSize = fai.size;
    return p;
}

void MakeListAncSuuryou(RodoState& state, clsRodoBase& base, std::span<const typCOND_ANC> rows, clsSuuryouList& list)
{
    if (rows.size() > static_cast<std::size_t>(kMaxStepRows))
        throw VbError(VbError::kOverflow, "Overflow: " + std::to_string(rows.size()) + " anchor rows");
    if (base.Rodo() != 0)
        return;
    const typPRICEINFO& info = state.PriceInfo;
    PreparedAnchorRow last;
    bool any = false;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        base.curstep(static_cast<std::int16_t>(k + 1));
        const PreparedAnchorRow p = PrepareAnchorRow(rows[k], base.DigTypeANC());
        base.PriceInfoIndexMt(p.row.intNo);
        base.PriceInfoIndexStdd(p.row.intNo, p.row.intStdd1, p.row.intStdd2);
        auto group = std::make_shared<clsSuuryouCollect>();
        quantity_list::FillGroup(p, base, info, state.DataKeeper.RSIInjectionType, *group);
        list.Add(group);
        last = p;
        any = true;
    }
    list.Fai = any ? last.digFaiSize : 0;
    list.SakukouType = any ? last.digType : 0;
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
