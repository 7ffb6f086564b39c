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

// A site-cast frame's sheet over ranges 1 to `filledRanges` (RangeRow), its
// tilt note and mount limit (10.0) shown, the totals in their own figures.
inline results::RangeReportData RangeData(int filledRanges)
{
    results::RangeReportData d;
    d.Title = "(現場打ちコンクリート枠)";
    d.HorzSpacingText = "2.50";
    d.VertSpacingText = "2.00";
    d.DesignForceText = "410.0";
    d.InclinationText = "25.0";
    d.TiltNoteShown = true;
    d.MountLimitOn = true;
    d.MountLimitText = "10.0";
    for (int i = 1; i <= filledRanges; ++i)
        d.Rows[static_cast<std::size_t>(i)] = RangeRow(i);
    d.TotalAnchorCost = "1234567";
    d.TotalBodyCost = "2345678";
    d.TotalMaintCost = "345678";
    d.TotalCost = "3925923";
    return d;
}

} // namespace tarvek::mainreports::test_fixtures
