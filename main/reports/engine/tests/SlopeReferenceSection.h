#pragma once
// The reference section of the coordinate tables: a landslide slope of
// 60 m rising 31 m, as the engineer enters it in the automatic-calculation
// window: the surveyed ground surface (15 points), the three boundaries of
// its strata (表土, 崖錐堆積物, 強風化岩 and 弱風化岩 below), the anchorage
// ground, the four strata with their soil classes, and the slip surface
// the window's "単円弧の設定" makes of the circle the stability analysis
// found (centre (12.0, 150.0), radius 47.0 m): the arc between its two
// crossings with the ground, three points the program works out.

#include "main/data/SectionData.h"
#include "main/section/engine/SingleCircle.h"

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>

namespace tarvek::mainreports::slope_reference {

using section::SlopeSection;
using section::typPoint2D;

inline void EnterLine(SlopeSection& s, int line, std::initializer_list<typPoint2D> points)
{
    int i = 0;
    for (const typPoint2D& p : points)
        s.SectionLines(i++, line) = p;
    s.SectionLineCounts[static_cast<std::size_t>(line)] = static_cast<std::int16_t>(i);
}

inline void EnterStratum(SlopeSection& s, int position, std::int16_t soilClass, const std::string& name)
{
    s.StrataSettings.SoilClass[static_cast<std::size_t>(position - 1)] = soilClass;
    s.StrataSettings.Name[static_cast<std::size_t>(position - 1)] = name;
}

inline SlopeSection Section()
{
    SlopeSection s;
    EnterLine(s, section::kGroundSurfaceLine,
              {{0.00, 100.00},
               {4.50, 100.20},
               {7.80, 102.35},
               {11.20, 104.80},
               {15.60, 107.95},
               {19.30, 110.10},
               {23.75, 113.40},
               {27.40, 115.65},
               {31.90, 118.90},
               {35.20, 120.70},
               {39.60, 123.85},
               {44.10, 126.30},
               {48.50, 128.75},
               {53.80, 130.40},
               {60.00, 131.10}});
    // 表土 / 崖錐堆積物
    EnterLine(s, section::kFirstStrataLine,
              {{0.00, 98.80},
               {7.80, 100.90},
               {15.60, 106.30},
               {23.75, 111.70},
               {31.90, 117.15},
               {39.60, 122.10},
               {48.50, 127.00},
               {53.80, 128.80},
               {60.00, 129.60}});
    // 崖錐堆積物 / 強風化岩, along which the slope slides
    EnterLine(s, section::kFirstStrataLine + 1,
              {{0.00, 97.00},
               {10.00, 101.50},
               {20.00, 104.00},
               {30.00, 107.50},
               {40.00, 113.00},
               {50.00, 122.80},
               {60.00, 127.50}});
    // 強風化岩 / 弱風化岩
    EnterLine(s, section::kFirstStrataLine + 2,
              {{0.00, 93.00}, {15.00, 98.60}, {30.00, 103.00}, {45.00, 110.50}, {60.00, 119.80}});
    // The anchorage ground: in the weathered rock below the slip surface.
    EnterLine(s, section::kAnchorageGroundLine,
              {{0.00, 92.50},
               {10.00, 96.00},
               {20.00, 99.80},
               {30.00, 102.60},
               {40.00, 107.40},
               {50.00, 113.60},
               {60.00, 119.30}});
    EnterStratum(s, 1, 3, "表土");
    EnterStratum(s, 2, 4, "崖錐堆積物");
    EnterStratum(s, 3, 8, "強風化岩");
    EnterStratum(s, 4, 9, "弱風化岩");

    section::SingleCircleCommand circle(s);
    if (circle.Enter(section::SingleCircleValues{12.0, 150.0, 47.0}) != section::SingleCircleStage::Placed)
        throw std::runtime_error("the slip circle does not cross the ground twice");
    return s;
}

} // namespace tarvek::mainreports::slope_reference
