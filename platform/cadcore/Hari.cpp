#include "platform/cadcore/Hari.h"

#include "platform/cadcore/GeosSession.h"

#include <vector>

namespace tarvek::cad {

namespace {

// Mitre length over half the width beyond which a corner is bevelled: the
// frames' corners (right angles, skewed meetings) stay sharp.
constexpr double kHariMitreLimit = 10.0;

} // namespace

std::unique_ptr<CLine> CreateHari(const CLine& line, double w)
{
    static constexpr const char* kFunction = "CreateHari";
    RequireFinite(kFunction, w);
    for (const CDPoint& p : line.GetPointArray())
        RequireFinite(kFunction, p);
    if (w <= 0.0 || line.IsClosed())
        return nullptr;
    const std::vector<CDPoint> path = detail::GeosWithoutRepeats(line.GetPointArray());
    if (path.size() < 2)
        return nullptr;

    detail::GeosSession geos(kFunction);
    const auto centre = geos.Own(geos.LineString(path));
    const auto band = geos.Own(GEOSBufferWithStyle_r(geos.ctx(), centre.get(), w / 2.0, 8, GEOSBUF_CAP_FLAT,
                                                     GEOSBUF_JOIN_MITRE, kHariMitreLimit));
    if (GEOSGeomTypeId_r(geos.ctx(), band.get()) != GEOS_POLYGON || GEOSisEmpty_r(geos.ctx(), band.get()) != 0)
        return nullptr;
    const std::vector<CDPoint> outline =
        detail::GeosOutline(geos.Points(geos.Check(GEOSGetExteriorRing_r(geos.ctx(), band.get()))), true);
    if (outline.size() < 3)
        return nullptr;
    auto out = std::make_unique<CLine>();
    out->CopyData(line);
    for (const CDPoint& p : outline)
        out->AddPt(p);
    out->SetClosed(true);
    return out;
}

std::unique_ptr<CStroke> CLine::CreateHari(double w) const
{
    return cad::CreateHari(*this, w);
}

} // namespace tarvek::cad
