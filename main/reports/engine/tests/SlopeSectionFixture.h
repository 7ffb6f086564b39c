#pragma once
// Sections for the coordinate tables' tests: lines of a known number of
// points, strata, and a section with every kind of table.

#include "main/data/SectionData.h"

#include <cstdint>
#include <string>

namespace tarvek::mainreports::slope_fixture {

using section::SlopeSection;

// Line `line` with n points; point k at (k + 0.5, -k).
inline void SetLine(SlopeSection& s, int line, int n)
{
    s.SectionLineCounts[static_cast<std::size_t>(line)] = static_cast<std::int16_t>(n);
    for (int k = 1; k <= n; ++k)
        s.SectionLines(k - 1, line) = {k + 0.5, -static_cast<double>(k)};
}

inline void SetStratum(SlopeSection& s, int position, std::int16_t soilClass, const std::string& name)
{
    s.StrataSettings.SoilClass[static_cast<std::size_t>(position - 1)] = soilClass;
    s.StrataSettings.Name[static_cast<std::size_t>(position - 1)] = name;
}

// A section with every kind of table, shape codes 0 to 7 and strata 1 and 3.
inline SlopeSection EveryTable()
{
    SlopeSection s;
    SetLine(s, section::kGroundSurfaceLine, 7);
    SetLine(s, section::kFirstStrataLine, 6);
    SetLine(s, section::kLastStrataLine, 2);
    SetLine(s, section::kSlipSurfaceLine, 8);
    SetLine(s, section::kAnchorageGroundLine, 3);
    for (int k = 0; k < 8; ++k)
        s.SlipPointKinds[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(k);
    s.AnchorageLinePointKinds[0] = 5;
    SetStratum(s, 1, 2, "粘性土層");
    SetStratum(s, 3, 8, "軟岩層");
    return s;
}

} // namespace tarvek::mainreports::slope_fixture
