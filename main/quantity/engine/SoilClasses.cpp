/*
 * Supplies the soil names and holds the dialog's choices as list positions, class minus 1, until
 * Accept writes them to the case. The constructor and RestoreDefaults both fill the positions
 * through PositionOf, and the case itself changes in Accept alone.
 */
#include "main/quantity/engine/SoilClasses.h"

#include "common/vb.h"
#include "estimate/engine/basMath.h"
#include "main/data/DesignCase.h"

namespace tarvek::quantity {

const std::array<std::string, 9>& SoilKindNames()
{
    // The estimate's names of the soil codes, so both windows name a code alike.
    static const std::array<std::string, 9> names = [] {
        std::array<std::string, 9> n;
        for (std::uint8_t code = 2; code <= 10; ++code)
            n[static_cast<std::size_t>(code - 2)] = estimate::GeoName(code);
        return n;
    }();
    return names;
}

const std::array<std::string, 5>& QuantitySoilClassNames()
{
    static const std::array<std::string, 5> names{"粘性土・砂質土", "レキ質土", "玉石混り土", "軟岩", "硬岩"};
    return names;
}

int SoilClassesSession::PositionOf(std::int16_t drillClass)
{
    // A class outside 1..5 (a damaged file) shows nothing chosen.
    return drillClass >= 1 && drillClass <= 5 ? drillClass - 1 : -1;
}

std::array<std::string, 9> SoilClassesSession::DepthRow(const estimate::typCOND_DIG& dig)
{
    std::array<std::string, 9> row;
    for (int c = 2; c <= 10; ++c) {
        // Soil kind c goes into cell c - 2: kind 2 into the first cell, kind 10 into the ninth.
        const float v = dig.sglLength[c];
        if (v != 0.0f)
            row[static_cast<std::size_t>(c - 2)] = vb::CStr(v);
    }
    return row;
}

void SoilClassesSession::RestoreDefaults()
{
    VbArray<std::int16_t, 1, 10> defaults{};
    casedata::SetDefaultSoilClasses(defaults);
    for (int r = 1; r <= 9; ++r)
        positions_[static_cast<std::size_t>(r - 1)] = PositionOf(defaults[r + 1]);
}

void SoilClassesSession::Accept()
{
    for (int r = 1; r <= 9; ++r) {
        // A row with nothing chosen (-1) keeps the class the case already has, so a number out of
        // range stays until a class is picked or the defaults are restored.
        const int p = positions_[static_cast<std::size_t>(r - 1)];
        if (p >= 0)
            (*classes_)[r + 1] = static_cast<std::int16_t>(p + 1);
    }
}

} // namespace tarvek::quantity
