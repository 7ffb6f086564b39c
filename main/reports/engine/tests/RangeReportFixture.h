#pragma once
// A placement range whose every text tells its field and range apart, for
// the tests of the sheets and of the windows that print them.

#include "main/results/engine/RangeBodies.h"

#include <string>

namespace tarvek::mainreports::test_fixtures {

// Range i's texts, each naming its field and range ("梁幅3"), so a text in
// the wrong field shows.
inline results::typRangeReportRow RangeRow(int i)
{
    const std::string n = std::to_string(i);
    results::typRangeReportRow r;
    r.SpanCount = n;
    r.UpperLen = "1." + n;
    r.LowerLen = "2." + n;
    r.VertLen = "3." + n;
    r.HorzLen = "4." + n;
    r.BeamWidth = "30" + n;
    r.BeamHeight = "40" + n;
    r.BarDia = "D1" + n;
    r.BarCount = "9" + n;
    r.StirrupDia = "D0" + n;
    r.StirrupPitch = "20" + n;
    r.ProductName = "PC-" + n;
    r.SlopeAngle = "45." + n;
    r.MountAngle = "20." + n;
    r.AnchorCost = "1000" + n;
    r.BodyCost = "2000" + n;
    r.MaintCost = "3000" + n;
    r.TotalCost = "6000" + n;
    return r;
}

} // namespace tarvek::mainreports::test_fixtures
