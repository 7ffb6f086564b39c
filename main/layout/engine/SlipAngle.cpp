#include "main/layout/engine/SlipAngle.h"

#include "common/vbformat.h"
#include "main/data/PlaneRecords.h"
#include "main/geometry/LayoutGeometry.h"
#include "main/geometry/PlaneGeometry.h"
#include "main/layout/engine/PatternRows.h"

#include <algorithm>
#include <cmath>

namespace tarvek::layout {

namespace {

double twoDecimals(double v)
{
    return vb::FormatPlainValue(v, "0.00");
}

} // namespace

double ChordAngle(const section::typPoint2D& p, const section::typPoint2D& q, bool keepSign)
{
    double dx = 0.0;
    double dy = 0.0;
    if (p.X >= q.X) {
        dx = p.X - q.X;
        dy = p.Y - q.Y;
    } else {
        dx = q.X - p.X;
        dy = q.Y - p.Y;
    }
    double a = 0.0;
    if (dx != 0.0)
        a = std::atan(dy / dx);
    else
        a = dy > 0.0 ? section::kSectionHalfPi : -section::kSectionHalfPi;
    if (!keepSign)
        a = -a;
    return twoDecimals(Anchor_DrawModule::RadToDeg(a));
}

SlipAngleResult SlipSurfaceAngle(std::int16_t mode, double fixedAngle, const PatternRows& rows, bool slopeDownToRight)
{
    SlipAngleResult r;
    double v = 0.0;
    const int count = std::clamp<int>(rows.SlipCrossingCount, 0, kLayoutRowCount);
    switch (mode) {
    case 0:
        v = fixedAngle;
        r.ModeName = "角度固定";
        break;
    case 1: {
        r.ModeName = "作図平均";
        if (count < 2) {
            v = rows.RowSlipAngle[0];
            break;
        }
        section::typPoint2D left = rows.SlipCrossingPoints[0];
        section::typPoint2D right = left;
        for (int i = 1; i < count; ++i) {
            const section::typPoint2D& p = rows.SlipCrossingPoints[static_cast<std::size_t>(i)];
            if (p.X > right.X)
                right = p;
            if (p.X < left.X)
                left = p;
        }
        v = ChordAngle(left, right, !slopeDownToRight);
        break;
    }
    case 2:
        r.ModeName = "単純平均";
        if (rows.SlipAngleSum != 0.0 && rows.SlipCrossingCount != 1 && rows.SlipCrossingCount != 0)
            v = rows.SlipAngleSum / rows.SlipCrossingCount;
        else
            v = rows.RowSlipAngle[0];
        break;
    default:
        return r;
    }
    r.HasModeName = true;
    r.Theta = twoDecimals(v);
    return r;
}

} // namespace tarvek::layout
