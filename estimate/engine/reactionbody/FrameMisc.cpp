// The closing lines of every breakdown: the misc-cost line over the flagged
// lines, the total and subtotal lines, and the misc-cost amounts the families
// keep in their accumulators.

#include "estimate/engine/reactionbody/clsRodoFrame.h"

#include "common/vbformat.h"
#include "estimate/engine/anchorworks/clsRodoAnc.h"
#include "estimate/engine/basMath.h"
#include "estimate/engine/clsAmount.h"
#include "estimate/engine/clsAmountCol.h"

#include <string>

namespace tarvek::estimate {

namespace {

Yen MiscAddYen(Yen a, Yen b) noexcept
{
    return isNoYen(a) || isNoYen(b) ? kNoYen : a + b;
}

} // namespace

void clsRodoFrame::AddZappiAmt(std::uint8_t additem, const typBUGA_ZAPPI& zappi, std::uint8_t kouhi,
                               std::string_view name)
{
    if (base_.WithItem() == 0)
        return;
    const Yen amount = ZappiOfBase(zappi.sglRitu, base_.GetSubTotal(1), true);
    // A rate left empty in the rate file has no text: "労務費の-90000000000%"
    // would say nothing.
    std::string remark;
    if (!(zappi.sglRitu == -1.0f && zappi.bytBase == 0) && !isNoSingle(zappi.sglRitu))
        remark = ZappiBasePrefix(zappi.bytBase) + vb::Format(zappi.sglRitu) + "%";
    base_.AddAmt(additem, 0, name, "", "式", 1.0f, kNoYen, amount, remark, kDaysNotApplicable, kNoSingle, -1, kouhi);
}

namespace {

void AddClosingLine(clsRodoBase& base, std::string_view name, bool perUnitRemark, std::uint8_t additem,
                    std::string_view unitText, float qty, std::string_view kikaku, std::uint8_t kouhi)
{
    if (base.WithItem() == 0)
        return;
    Yen amount;
    float construct;
    float calendar;
    if (additem != 0) {
        amount = base.GetSubTotal(0);
        construct = base.GetSubConstructTotal(0);
        calendar = base.GetSubConstructCalenderTotal(0);
    } else {
        amount = base.GetStepTotal();
        construct = base.GetStepConstructTotal();
        calendar = base.GetStepConstructCalenderTotal();
    }
    const std::string remark = perUnitRemark && qty > 1.0f ? PerUnitText(unitText, amount, qty) : std::string();
    base.AddAmtGene(additem, 0, name, kikaku, unitText, qty, kNoYen, amount, remark, kNoSingle, construct, calendar, -1,
                    kouhi);
}

} // namespace

void clsRodoFrame::AddTotalAmt(std::uint8_t additem, std::string_view unitText, float qty, std::string_view kikaku,
                               std::uint8_t kouhi)
{
    AddClosingLine(base_, kItemNameTotal, true, additem, unitText, qty, kikaku, kouhi);
}

void clsRodoFrame::AddSubTotalAmt(std::uint8_t additem, std::string_view unitText, float qty, std::string_view kikaku,
                                  std::uint8_t kouhi)
{
    AddClosingLine(base_, kItemNameSubTotal, false, additem, unitText, qty, kikaku, kouhi);
}

Yen clsRodoFrame::AddZappiTotalAmt(std::uint8_t additem, const typBUGA_ZAPPI& zappi, std::string_view unitText,
                                   float qty, std::string_view kikaku, std::uint8_t kouhi)
{
    if (base_.WithItem() == 0)
        return 0;
    AddZappiAmt(additem, zappi, kouhi, kItemNameMisc);
    AddTotalAmt(additem, unitText, qty, kikaku, static_cast<std::uint8_t>(kouhi + 1));
    return base_.KoujiTanka();
}

Yen clsRodoFrame::AddZappiSubTotalAmt(std::uint8_t additem, const typBUGA_ZAPPI& zappi, std::string_view unitText,
                                      float qty, std::string_view kikaku, std::uint8_t kouhi)
{
    if (base_.WithItem() == 0)
        return 0;
    AddZappiAmt(additem, zappi, kouhi, kItemNameMisc);
    AddSubTotalAmt(additem, unitText, qty, kikaku, static_cast<std::uint8_t>(kouhi + 1));
    return base_.KoujiTanka();
}

Yen clsRodoFrame::AddTotalAmtIf(std::uint8_t additem, std::string_view unitText, float qty, std::string_view kikaku)
{
    if (base_.WithItem() == 0)
        return 0;
    AddTotalAmt(additem, unitText, qty, kikaku, 0);
    if (additem != 0)
        return base_.KoujiTanka();
    const auto last = base_.GetAmtCol()->LastItem();
    return last ? last->lngKingaku : kNoYen;
}

Yen clsRodoFrame::AddTotalAmtTanka(std::uint8_t additem, std::string_view unitText, float qty, std::string_view kikaku,
                                   std::uint8_t kouhi)
{
    if (base_.WithItem() == 0)
        return 0;
    AddTotalAmt(additem, unitText, qty, kikaku, kouhi);
    return base_.KoujiTanka();
}

Yen clsRodoFrame::ZappiKingaku(const typBUGA_ZAPPI& zappi) const
{
    Yen base = 0;
    switch (zappi.bytBase) {
    case 1:
    case 2:
    case 3:
        base = ClassKingaku[zappi.bytBase];
        break;
    case 4:
        base = MiscAddYen(ClassKingaku[1], ClassKingaku[2]);
        break;
    case 5:
        base = MiscAddYen(ClassKingaku[1], ClassKingaku[3]);
        break;
    case 6:
        base = MiscAddYen(ClassKingaku[2], ClassKingaku[3]);
        break;
    case 7:
        base = SumClassKingaku();
        break;
    default:
        // A base code the rate editor does not offer has no base.
        base = 0;
        break;
    }
    return ZappiOfBase(zappi.sglRitu, base, false);
}

Yen clsRodoFrame::ItemZappiKingaku(const typBUGA_ZAPPI& zappi) const
{
    return ZappiOfBase(zappi.sglRitu, SumItemKingaku(), false);
}

} // namespace tarvek::estimate
