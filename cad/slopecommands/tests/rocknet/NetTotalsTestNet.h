#pragma once
// For the tests of the net's quantity totals: drawn net entities at 1:200
// (1 paper mm = 0.2 m), named as the net's drawing names them.

#include "platform/cadcore/Hatch.h"
#include "platform/cadcore/Line.h"
#include "platform/cadcore/ObList.h"

#include <memory>
#include <string>

namespace tarvek::cad::slope::rocknet_test {

// A line from (x1, y1) to (x2, y2), in metres, named `name`.
inline void AddNetTotalsLine(CMyObList& list, const std::string& name, double x1, double y1, double x2, double y2)
{
    auto line = std::make_unique<CLine>();
    line->AddPt(CDPoint(x1 * 5.0, y1 * 5.0));
    line->AddPt(CDPoint(x2 * 5.0, y2 * 5.0));
    line->SetScale(200);
    line->SetEntName(name);
    list.AddTail(std::move(line));
}

// Two 4 m x 10 m panels side by side, their main ropes and the net hatch.
inline void AddNetTotalsTwoPanels(CMyObList& list)
{
    auto hatch = std::make_unique<CHatch>();
    for (const CDPoint& p : {CDPoint(0, 0), CDPoint(40, 0), CDPoint(40, 50), CDPoint(0, 50)})
        hatch->AddPt(p);
    hatch->Create(nullptr, "_DIAMOND_CROSS", 45.0, 5.0, 0.0);
    hatch->SetScale(200);
    hatch->SetEntName("NET#φ2.6×50");
    list.AddTail(std::move(hatch));
    for (const double x : {0.0, 4.0, 8.0})
        AddNetTotalsLine(list, "ROPE#φ12#MAIN", x, 0, x, 10);
    for (const double y : {0.0, 10.0})
        AddNetTotalsLine(list, "ROPE#φ12#MAIN", 0, y, 8, y);
}

} // namespace tarvek::cad::slope::rocknet_test
