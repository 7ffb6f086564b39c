#pragma once
// Sets one line of a test section from its points, in order.

#include "main/data/SectionData.h"

#include <cstdint>
#include <initializer_list>

namespace tarvek::section::testlines {

inline void SetSectionLine(SlopeSection& s, int line, std::initializer_list<typPoint2D> points)
{
    int i = 0;
    for (const typPoint2D& p : points)
        s.SectionLines(i++, line) = p;
    s.SectionLineCounts[static_cast<std::size_t>(line)] = static_cast<std::int16_t>(i);
}

} // namespace tarvek::section::testlines
