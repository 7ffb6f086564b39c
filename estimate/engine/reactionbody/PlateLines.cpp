// The product line of the bought bodies of a step and the part lines of one
// product unit (plate sets, base plates, rebar cages, forms).

#include "estimate/engine/reactionbody/clsRodoFrame.h"

#include "common/VbError.h"
#include "common/vbformat.h"
#include "estimate/engine/PriceLookups.h"
#include "estimate/engine/anchorworks/ItemsNM.h"
#include "estimate/engine/basDirOrov.h"
#include "estimate/engine/basMath.h"

#include <cmath>
#include <string>

namespace tarvek::estimate {

namespace {

constexpr std::uint8_t kKindGET = 22;
// Characters (not bytes) of a UTF-8 text.
std::size_t CharCount(std::string_view text) noexcept
{
    std::size_t n = 0;
    for (const char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++n;
    }
    return n;
}

// Nominal masses of the deformed bars (kg/m).
constexpr double kMassD13 = 0.995;
constexpr double kMassD16 = 1.56;

} // namespace

int GraspGroup5Bars(float vert, float bars) noexcept
{
    if (bars < 6.0f)
        return 4;
    return vert < 2.0f ? 8 : 12;
}

float GraspRebarWeight(float vert, float height, double cover, float bars)
{
    if (isNoSingle(vert) || isNoSingle(height) || !(bars > 0.0f))
        return kNoSingle;
    const double v = static_cast<double>(vert * 1000.0f);
    const double h = static_cast<double>(height * 1000.0f);
    const double c = cover;
    const double k = bars;
    struct Group {
        double straight;
        double ends;
        int endCount;
        double mass;
        double count;
    };
    const Group groups[] = {
        {v - 2 * c, 100.0, 2, kMassD13, 2 * k},
        {v - 2 * c, h - 2 * c - 29.0, 2, kMassD16, k},
        {v - 2 * c, h - 2 * c, 2, kMassD16, k},
        {v - 2 * c + 16.0, 100.0, 1, kMassD13, 8.0},
        {h - 2 * c + 29.0 / 2.0 + 13.0, 100.0, 2, kMassD13, static_cast<double>(GraspGroup5Bars(vert, bars))},
    };
    double sum = 0.0;
    for (const Group& g : groups)
        sum += (g.straight + g.endCount * g.ends) / 1000.0 * g.mass * g.count;
    return static_cast<float>(vb::FormatValue(sum, "0.000"));
}

void clsRodoFrame::AddProductAmt(std::uint8_t zappi, float qty, std::uint8_t itemNo)
{
    if (itemNo < 1 || itemNo > kFrameSlotCount)
        throw VbError(VbError::kSubscriptOutOfRange, "Subscript out of range: item " + std::to_string(itemNo));
    CurItemNo = itemNo;
    ClearClassKingaku();
    const std::string name = ProductName(base_.AncIndex);
    const std::string spec = StddName(base_.AncStddIndex);
    const Yen price = base_.AncPriceIndex != 0 ? PriceColumn(base_.AncPriceIndex, 0) : kNoYen;
    std::string remark = FrameShapeName(CurFrame.intNo, CurFrame.intStdd1);
    if (base_.RodoKind == kKindGET) {
        const std::size_t used = 2 * CharCount(remark);
        remark += std::string(used < 17 ? 17 - used : 0, ' ') + "(球座ｾｯﾄ価格)";
    }
    base_.AddAmt(1, zappi, name, spec, "基", qty, price, kNoYen, remark, kDaysNotApplicable, kNoSingle, -1, itemNo);
    ItemKingaku[itemNo] = CalcKingaku(qty, price);
}

Yen clsRodoFrame::AddPartsAmt(int lastIndex, std::span<const std::uint8_t> parts, std::string_view unitText)
{
    const typPRICEINFO& prices = Prices();
    const auto partAt = [&](int i) -> int {
        return i >= 0 && static_cast<std::size_t>(i) < parts.size() ? parts[static_cast<std::size_t>(i)] : -1;
    };
    ClearLineKingaku();
    for (int i = 0; i <= lastIndex; ++i) {
        const bool basePlate = i == 4;
        const int entry = partAt(i >= 5 ? i - 1 : i);
        const int qtyPart = partAt(i);
        std::string name;
        std::string unit;
        if (entry >= 0) {
            const PricePosition row = FindItemIndex(prices, MtCode, static_cast<std::uint8_t>(entry));
            if (const typPRICE_ITEM* item = anc_items::ItemAt(prices, row)) {
                name = item->strName;
                unit = item->strTani;
            }
        }
        const float qty = qtyPart >= 0 ? RoundOff(PartsPerUnit(qtyPart - 1), 0.001f) : kNoSingle;
        std::string spec;
        Yen price = kNoYen;
        if (basePlate) {
            name = "ベースプレート";
            const float side = GetMainHorz();
            const float thick = GetMainBP_t();
            if (!isNoSingle(side) && !isNoSingle(thick))
                spec = "BP" + vb::Format(side * 100.0f) + vb::Format(thick * 1000.0f);
            if (!isNoSingle(side) && side < 1000.0f) {
                const double column = std::nearbyint(static_cast<double>(side) / 0.1 + 9.0 - 3.0) - 1.0;
                price = PriceColumn(base_.AncPriceIndex, static_cast<int>(column));
            }
        } else if (entry >= 0) {
            price = PriceColumn(base_.AncPriceIndex, entry - 1);
        }
        base_.AddAmt(3, 0, name, spec, unit, qty, price, kNoYen, "", kNoSingle, kNoSingle, -1, 0);
        const int slot = i <= 3 ? i + 1 : (basePlate ? 5 : i + 2);
        if (slot <= kFrameSlotCount)
            LineKingaku[static_cast<std::size_t>(slot)] = CalcKingaku(qty, price);
    }
    AddTotalAmt(3, unitText, 1.0f, "", 0);
    return SumLineKingaku();
}

float clsRodoFrame::PartsPerUnit(int part) const
{
    switch (base_.RodoKind) {
    case 14: // Fit frame
        return part == 0 || part == 1 ? 1.0f : kNoSingle;
    case 17: // FFU
        return part == 0 ? 1.0f : kNoSingle;
    case 18: // GRASP
        switch (part) {
        case 0:
            return GraspRebarWeight(GetMainVert(), GetMainHeight(), GetGRASP_c(), GetGRASPTekkin());
        case 1:
            return MulSgl3(4.0f, GetMainVert(), GetMainHeight());
        case 2:
        case 3:
        case 4:
        case 5:
        case 6:
        case 8:
        case 9:
            return 1.0f;
        case 7:
            return 3.0f;
        default:
            return kNoSingle;
        }
    case 27: // anchor panel
        return 1.0f;
    default:
        return kNoSingle;
    }
}

} // namespace tarvek::estimate
