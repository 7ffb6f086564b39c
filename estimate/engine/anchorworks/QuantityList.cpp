#include "estimate/engine/anchorworks/QuantityList.h"

#include "common/vb.h"
#include "estimate/engine/PriceLookups.h"
#include "estimate/engine/RodoState.h"
#include "estimate/engine/SuuryouList.h"
#include "estimate/engine/basMath.h"
#include "estimate/engine/clsRodoBase.h"

#include <memory>
#include <string>

namespace tarvek::estimate {

namespace quantity_list {
namespace {

constexpr std::int16_t kProductNM = 17;
constexpr std::int16_t kProductAramid = 18;
constexpr std::int16_t kProductRsiFU = 77;
constexpr std::int16_t kProductRsiKS = 78;

bool IsSslFamily(std::int16_t product)
{
    return product == 5 || product == 70 || product == 71 || product == 89;
}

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

PartInputs InputsOf(const PreparedAnchorRow& p, const clsRodoBase& base, const typPRICEINFO& info)
{
    PartInputs in = MakePartInputs(p.row, p.anchorLen, p.tendonLen);
    in.pedestal = base.RodoIsDaiza();
    in.factoryAssembly = base.RodoAssembleType() == 1;
    if (base.AncInfoCommIndex > 0)
        in.common = &info.usrAncInfo(base.AncInfoCommIndex);
    if (base.AncInfoStddIndex > 0)
        in.standard = &info.usrAncInfo(base.AncInfoStddIndex);
    in.plateSpec = PlateSpecOfRow(p.row, in.pedestal, true);
    in.wedgeSpec = WedgeSpecOfRow(p.row);
    return in;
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

void FillGroup(const PreparedAnchorRow& p, const clsRodoBase& base, const typPRICEINFO& info,
               const ProductPartSources& sources, clsSuuryouCollect& group)
{
    const int parts = base.AncPartsNum;
    if (parts <= 0)
        return;
    const std::int16_t product = p.row.intNo;
    const PricePosition first = FindItemIndex(info, product, 1);

    if (IsSslFamily(product)) {
        // The family's table stands whole, its quantities as filled.
        std::vector<PartQuantity> table;
        if (sources.sslFamily)
            table = sources.sslFamily(p, base);
        else
            table.resize(static_cast<std::size_t>(parts));
        for (std::size_t i = 0; i < table.size(); ++i) {
            auto item = std::make_shared<clsSuuryouItem>();
            NameAndUnit(info, first, static_cast<int>(i), *item);
            item->Kikaku = table[i].spec;
            item->Bikou = table[i].remarks;
            item->Suryou = table[i].quantity;
            group.Add(item);
        }
        return;
    }

    const PartInputs in = InputsOf(p, base, info);
    for (int i = 0; i < parts; ++i) {
        PartQuantity q;
        if (product == kProductAramid)
            q = PartQuantityOfProduct18(i, in);
        else if (product == kProductNM)
            q = PartQuantityOfProduct17(i, in);
        else if (product == kProductRsiFU || product == kProductRsiKS)
            q = sources.rsi ? sources.rsi(p, base, i) : PartQuantity{};
        else
            q = PartQuantityOfClass(p.productClass, i, in);
        auto item = std::make_shared<clsSuuryouItem>();
        NameAndUnit(info, first, i, *item);
        item->Kikaku = q.spec;
        item->Bikou = q.remarks;
        // RoundOff passes the no-value marker; -1.0 stays -1.0.
        item->Suryou = q.quantity == kPartNotUsed ? kPartNotUsed : RoundOff(q.quantity, 0.001f);
        group.Add(item);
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

std::string PlateSpecOfRow(const typCOND_ANC& row, bool pedestal, bool forQuantityList)
{
    const float side = row.sglPlateL;
    const float thickness = row.sglPlateThick;
    if (side == 0.0f || thickness == 0.0f)
        return {};
    if (pedestal && !forQuantityList)
        return {};
    // Single arithmetic, as the text has always been formed: 0.019 m gives 19.
    const float sideMm = side * 1000.0f;
    const float thicknessMm = thickness * 1000.0f;
    return "□" + vb::CStr(sideMm) + "×" + vb::CStr(thicknessMm);
}

std::string WedgeSpecOfRow(const typCOND_ANC& row)
{
    return row.TeityakuMethod != 0 ? "くさびナット仕様" : "くさび仕様";
}

void MakeListAncSuuryou(RodoState& state, clsRodoBase& base, std::span<const typCOND_ANC> rows, clsSuuryouList& list,
                        const ProductPartSources& sources)
{
    if (base.Rodo() != 0)
        return;
    const typPRICEINFO& info = state.PriceInfo;
    PreparedAnchorRow last;
    bool any = false;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        base.curstep(static_cast<std::uint8_t>(k + 1));
        const PreparedAnchorRow p = PrepareAnchorRow(rows[k], base.DigTypeANC());
        base.PriceInfoIndexMt(p.row.intNo);
        base.PriceInfoIndexStdd(p.row.intNo, p.row.intStdd1, p.row.intStdd2);
        auto group = std::make_shared<clsSuuryouCollect>();
        quantity_list::FillGroup(p, base, info, sources, *group);
        list.Add(group);
        last = p;
        any = true;
    }
    list.Fai = any ? last.digFaiSize : 0;
    list.SakukouType = any ? last.digType : 0;
}

} // namespace tarvek::estimate
