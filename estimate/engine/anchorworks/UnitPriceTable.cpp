#include "estimate/engine/anchorworks/UnitPriceTable.h"

#include "estimate/engine/anchorworks/clsRodoAnc.h"
#include "estimate/engine/basMath.h"
#include "estimate/engine/clsAmount.h"

namespace tarvek::estimate {

UnitPriceTable::UnitPriceTable(clsRodoAnc& anc, const typBUGA_ZAPPI& zappi) : anc_(&anc), zappi_(zappi)
{
    anc.ClearClassKingaku();
}

Yen UnitPriceTable::Labour(float quantity, Yen price, std::string_view unit, std::string_view remarks)
{
    return SubLine(kClassLabour, "労務費", "", unit, quantity, price, remarks);
}

Yen UnitPriceTable::Machine(float quantity, Yen price, std::string_view unit)
{
    return SubLine(kClassMachine, "機械運転・損料", "", unit, quantity, price);
}

Yen UnitPriceTable::Material(std::string_view name, std::string_view spec, std::string_view unit, float quantity,
                             Yen price, std::string_view remarks)
{
    return SubLine(kClassMaterial, name, spec, unit, quantity, price, remarks);
}

Yen UnitPriceTable::SubLine(std::uint8_t costClass, std::string_view name, std::string_view spec, std::string_view unit,
                            float quantity, Yen price, std::string_view remarks)
{
    const Yen amount = CalcKingaku(quantity, price);
    Yen& classAmount = anc_->Amounts.ClassKingaku[costClass];
    classAmount = isNoYen(classAmount) || isNoYen(amount) ? kNoYen : classAmount + amount;
    anc_->Base().AddAmt(kItemLevel, IsInZappiBase(zappi_, costClass), name, spec, unit, quantity, price, kNoYen,
                        remarks, kNoSingle, kNoSingle, -1, 0);
    return amount;
}

Yen UnitPriceTable::Close(std::string_view unit, float tableQty, std::string_view spec)
{
    // The closing lines show the table; its price is formed from the class
    // amounts alone, which are there with or without cost lines.
    anc_->CloseItemTable(kItemLevel, zappi_, unit, tableQty, spec, 0);
    anc_->Amounts.ClassKingaku[kClassMisc] = anc_->CalcZappiByClass(zappi_);
    return DivRound(YenAmount(anc_->SumClassKingaku()), Divisor(tableQty));
}

Yen UnitPriceTable::ClassAmount(std::uint8_t costClass) const
{
    return anc_->Amounts.ClassKingaku[costClass];
}

} // namespace tarvek::estimate
