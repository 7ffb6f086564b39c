#pragma once
// The one shape of a unit-price table of the anchor works: the sub-lines of
// one table quantity of a work item (labour, machine, material; level 2, each
// written after its own detail lines), then the misc-cost line of the table's
// misc-cost record and the total line. Every rate kind builds its tables
// through this class.
//
// The price of the table is formed from the class amounts, which are kept
// whether or not cost lines are stored, so an estimate with WithItem 0 gives
// the same amounts as one with WithItem 1.

#include "estimate/engine/BugaData.h"
#include "estimate/engine/EstimateMarkers.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tarvek::estimate {

class clsRodoAnc;

class UnitPriceTable {
public:
    // Starts a table of the current work item: clears the class amounts.
    // zappi is the table's misc-cost record; it decides which sub-lines carry
    // the misc-base flag and prices the misc class amount.
    UnitPriceTable(clsRodoAnc& anc, const typBUGA_ZAPPI& zappi);

    // A labour sub-line "労務費": quantity days (or units) at the crew's
    // price; adds quantity x price to the labour class amount.
    Yen Labour(float quantity, Yen price, std::string_view unit = "日", std::string_view remarks = {});
    // A machine sub-line "機械運転・損料".
    Yen Machine(float quantity, Yen price, std::string_view unit = "日");
    // A material sub-line with its own name ("損耗材料費", "材料費", ...).
    Yen Material(std::string_view name, std::string_view spec, std::string_view unit, float quantity, Yen price,
                 std::string_view remarks = {});
    // Any sub-line of a cost class (1 labour, 2 machine, 3 material): its
    // amount, quantity x price (kNoYen when either has no value), is added to
    // that class amount.
    Yen SubLine(std::uint8_t costClass, std::string_view name, std::string_view spec, std::string_view unit,
                float quantity, Yen price, std::string_view remarks = {});

    // Closes the table: its misc-cost line and total line (level 2, cost kinds
    // 0 and 1) with the unit, table quantity and specification of the total
    // line; the misc class amount; returns the unit price per item unit, the
    // sum of the class amounts divided by the table quantity, half up to the
    // yen (kNoYen when the sum has no value or the quantity is not positive).
    Yen Close(std::string_view unit, float tableQty, std::string_view spec);

    // The class amounts so far (1..4).
    Yen ClassAmount(std::uint8_t costClass) const;

private:
    clsRodoAnc* anc_;
    typBUGA_ZAPPI zappi_;
};

} // namespace tarvek::estimate
