/*
 * Reads a DWG drawing through GDAL's CAD driver into a flat list of entities. ReadDwgFile checks
 * the release in the file's first bytes before GDAL opens it, then walks the layers feature by
 * feature, fills the fields common to all kinds and hands the geometry to dwgShape, which picks
 * the kind and appends the result. What cannot be drawn is counted in `skipped` and the walk goes
 * on; a file that cannot be read ends in a DwgFileError, whose text begins with the file's name
 * without its folder.
 */
#include "platform/dwg/DwgFile.h"

#include <gdal.h>
#include <ogr_api.h>

#include <cpl_conv.h>
#include <cpl_error.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <mutex>
#include <numbers>
#include <type_traits>

namespace tarvek::dwg {

namespace {

// Must run before a driver is looked up by name. The once_flag lets several threads call it, and
// the later ones wait until the registration is complete.
void dwgRegister()
{
    static std::once_flag once;
    std::call_once(once, [] { GDALAllRegister(); });
}

// The driver's warnings (an unclosed ring, an unhandled feature) are said by
// our own counts; GDAL's default handler would write them to stderr.
class DwgQuietErrors {
public:
    // GDAL's handlers form a stack for each thread, so the object has to end on the thread that
    // made it. The quiet handler prints nothing, but GDAL still keeps the last message; the reset
    // clears an older one, so that the text read after a failed open belongs to that open.
    DwgQuietErrors()
    {
        CPLPushErrorHandler(CPLQuietErrorHandler);
        CPLErrorReset();
    }
    ~DwgQuietErrors() { CPLPopErrorHandler(); }
    // A copy would pop the stack a second time and remove a handler that someone else pushed.
    DwgQuietErrors(const DwgQuietErrors&) = delete;
    DwgQuietErrors& operator=(const DwgQuietErrors&) = delete;
};

struct DwgDatasetCloser {
    void operator()(void* ds) const { GDALClose(ds); }
};
struct DwgFeatureDestroyer {
    void operator()(OGRFeatureH f) const { OGR_F_Destroy(f); }
};

// "/data/a.dwg" gives "a.dwg"; a path without a slash comes back whole.
std::string dwgFileName(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

[[noreturn]] void dwgFail(const std::string& path, const std::string& why)
{
    throw DwgFileError(dwgFileName(path) + ": " + why);
}

// "#RRGGBBAA" to 0xRRGGBB; white when the text is not of that form.
std::uint32_t dwgColour(const char* text)
{
    if (text == nullptr || text[0] != '#' || std::strlen(text) < 7) {
        return 0xFFFFFF;
    }
    char* end = nullptr;
    // The alpha digits are left out: "#FF8000FF" gives 0xFF8000. strtoul stops at the first
    // character that is no hex digit, so "#12G456" leaves `end` short of the terminator and is
    // taken as white.
    const std::string hex(text + 1, 6);
    const unsigned long v = std::strtoul(hex.c_str(), &end, 16);
    if (end == nullptr || *end != '\0') {
        return 0xFFFFFF;
    }
    return static_cast<std::uint32_t>(v);
}

// The dashes of a style string's pen pattern, PEN(...,p:"4g 2g"): the
// lengths by turns drawn and left out. Empty when the pen has none.
std::vector<double> dwgDashes(const char* style)
{
    std::vector<double> out;
    if (style == nullptr) {
        return out;
    }
    const char* pen = std::strstr(style, "PEN(");
    if (pen == nullptr) {
        return out;
    }
    const char* close = std::strchr(pen, ')');
    const char* p = std::strstr(pen, "p:\"");
    // A pattern found after the pen's closing bracket belongs to a later part of the style string,
    // not to this pen.
    if (p == nullptr || (close != nullptr && p > close)) {
        return out;
    }
    p += 3;
    const char* endQuote = std::strchr(p, '"');
    if (endQuote == nullptr) {
        return out;
    }
    std::string pattern(p, endQuote);
    const char* s = pattern.c_str();
    bool drawn = true;
    while (*s != '\0') {
        char* next = nullptr;
        const double v = std::strtod(s, &next);
        // No number starts here. Stepping over one character keeps the loop from standing still on
        // a stray letter or comma.
        if (next == s) {
            ++s;
            continue;
        }
        if (std::isfinite(v)) {
            // The sign carries the meaning: "4g 2g" gives {4, -2}, 4 drawn and 2 left out. fabs
            // comes first so that a minus in the text cannot turn a dash into a gap, and the turn
            // changes only when a length was kept.
            out.push_back(drawn ? std::fabs(v) : -std::fabs(v));
            drawn = !drawn;
        }
        s = next;
        while (*s != '\0' && *s != ' ' && *s != ',') {
            ++s; // the unit after the number ("g", "px")
        }
    }
    return out;
}

bool dwgFinite(const DwgPoint& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

std::vector<DwgPoint> dwgPoints(OGRGeometryH g)
{
    std::vector<DwgPoint> out;
    const int n = OGR_G_GetPointCount(g);
    out.reserve(static_cast<std::size_t>(n > 0 ? n : 0));
    for (int i = 0; i < n; ++i) {
        DwgPoint p;
        OGR_G_GetPoint(g, i, &p.x, &p.y, &p.z);
        out.push_back(p);
    }
    return out;
}

// Compares exactly, without a tolerance: ends that differ by a rounding error count as different,
// and such a line stays open.
bool dwgSame(const DwgPoint& a, const DwgPoint& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

// Gives an angle from 0 up to but not including a full turn. atan2 gives -pi/2 for a point
// straight below the centre, which becomes 3*pi/2 here. A tiny negative angle plus 2*pi can round
// to 2*pi itself, hence the last test.
double dwgAngle(const DwgPoint& centre, const DwgPoint& p)
{
    double a = std::atan2(p.y - centre.y, p.x - centre.x);
    if (a < 0.0) {
        a += 2.0 * std::numbers::pi;
    }
    // A point a hair below angle 0 (a start point at 0 rounded) is at 0.
    return a >= 2.0 * std::numbers::pi ? 0.0 : a;
}

// One geometry of a feature into `e` (its common fields already set);
// false when it gives nothing we can draw.
bool dwgShape(OGRGeometryH g, const std::string& cadType, DwgEntity e, std::vector<DwgEntity>& out, int& skipped)
{
    // wkbFlatten drops the Z and M marks from the type, so flat and 3D geometries reach the same
    // case; the z values are still read by dwgPoints.
    const OGRwkbGeometryType type = wkbFlatten(OGR_G_GetGeometryType(g));
    switch (type) {
    case wkbPoint: {
        e.points = dwgPoints(g);
        // A text entity stays Text even when its string is empty, and a point with a string is
        // Text whatever its type. The second rule also serves the parts of a collection, whose
        // type is passed as blank.
        e.kind = (!e.text.empty() || cadType == "CADText" || cadType == "CADMText" || cadType == "CADAttdef")
                     ? DwgKind::Text
                     : DwgKind::Point;
        break;
    }
    case wkbLineString: {
        e.points = dwgPoints(g);
        if (e.points.size() < 2) {
            return false;
        }
        if (cadType == "CADLine" && e.points.size() == 2) {
            e.kind = DwgKind::Line;
        } else if (cadType == "CADEllipse") {
            e.kind = DwgKind::Ellipse;
        } else if (cadType == "CADSpline") {
            e.kind = DwgKind::Spline;
        } else {
            e.kind = DwgKind::Polyline;
        }
        // A line of two equal points is not called closed; it takes at least three points.
        e.closed = e.points.size() > 2 && dwgSame(e.points.front(), e.points.back());
        break;
    }
    case wkbCircularString: {
        e.points = dwgPoints(g);
        if (e.points.size() < 3) {
            return false;
        }
        const bool whole = cadType == "CADCircle" ||
                           (cadType != "CADArc" && e.points.size() >= 5 && dwgSame(e.points.front(), e.points.back()));
        // Three points on the curve settle its circle. For an arc this holds even when the middle
        // point lies on the wrong side, since it is still on the same circle.
        if (!DwgCircleThrough(e.points[0], e.points[1], e.points[2], e.centre, e.radius)) {
            return false;
        }
        if (whole) {
            e.kind = DwgKind::Circle;
            e.startAngle = 0.0;
            e.endAngle = 2.0 * std::numbers::pi;
        } else {
            // A DWG arc runs anticlockwise from its start to its end; the
            // driver's middle point is taken at the mean of the two angles,
            // which for an arc across angle 0 lies on the other side, so only
            // the ends are used.
            e.kind = DwgKind::Arc;
            // The end angle may be smaller than the start angle: an arc from 350 to 10 degrees is
            // kept as just that, and whoever draws it has to go through angle 0.
            e.startAngle = dwgAngle(e.centre, e.points.front());
            e.endAngle = dwgAngle(e.centre, e.points.back());
        }
        e.centre.z = e.points[0].z;
        break;
    }
    case wkbPolygon: {
        if (OGR_G_GetGeometryCount(g) < 1) {
            return false;
        }
        // Ring 0 is the outline; inner rings are not read.
        e.points = dwgPoints(OGR_G_GetGeometryRef(g, 0));
        if (e.points.size() > 1 && dwgSame(e.points.front(), e.points.back())) {
            e.points.pop_back(); // the ring's closing point, not a corner
        }
        if (e.points.size() < 3) {
            return false;
        }
        if (cadType == "CADSolid" && e.points.size() <= 4) {
            e.kind = DwgKind::Solid;
        } else {
            e.kind = DwgKind::Polyline;
            e.closed = true;
            // The closing point goes back on, so that a closed polyline ends with its first point
            // here just as in the line string case. A square is four corners as a Solid, but five
            // points as a Polyline.
            e.points.push_back(e.points.front());
        }
        break;
    }
    case wkbGeometryCollection:
    case wkbMultiPoint:
    case wkbMultiLineString:
    case wkbMultiPolygon:
    case wkbMultiCurve: {
        // An insert the driver resolved into its block's geometries.
        bool any = false;
        for (int i = 0; i < OGR_G_GetGeometryCount(g); ++i) {
            // `e` is passed by value, so each part starts from the same layer, colour, dashes and
            // text. The blank type leaves the kind to the geometry alone.
            if (dwgShape(OGR_G_GetGeometryRef(g, i), std::string(), e, out, skipped)) {
                any = true;
            } else {
                ++skipped;
            }
        }
        return any;
    }
    default:
        return false;
    }
    // Collections have returned above; their parts were checked in their own calls. The path is
    // not known here, so the text is short and ReadDwgFile replaces it with a full one.
    for (const DwgPoint& p : e.points) {
        if (!dwgFinite(p)) {
            throw DwgFileError("not finite");
        }
    }
    out.push_back(std::move(e));
    return true;
}

} // namespace

// Works relative to `a`, so that large map coordinates do not lose digits when squared. For (1,0),
// (0,1), (-1,0): b2 is 2, c2 is 4 and d is 4, so the offset from `a` is (-1,0), the centre (0,0)
// and the radius 1. Use centre and radius only after true; a false may leave them untouched or not
// finite.
bool DwgCircleThrough(const DwgPoint& a, const DwgPoint& b, const DwgPoint& c, DwgPoint& centre, double& radius)
{
    const double bx = b.x - a.x;
    const double by = b.y - a.y;
    const double cx = c.x - a.x;
    const double cy = c.y - a.y;
    const double d = 2.0 * (bx * cy - by * cx);
    const double scale = std::max({std::fabs(bx), std::fabs(by), std::fabs(cx), std::fabs(cy)});
    // `d` is four times the signed area of the triangle, so it is near zero for points in a line
    // and zero when two coincide. Measuring it against the square of the extent makes the test
    // independent of the drawing's unit.
    if (!(scale > 0.0) || std::fabs(d) <= 1e-12 * scale * scale) {
        return false;
    }
    const double b2 = bx * bx + by * by;
    const double c2 = cx * cx + cy * cy;
    const double ux = (cy * b2 - by * c2) / d;
    const double uy = (bx * c2 - cx * b2) / d;
    centre = {a.x + ux, a.y + uy, a.z};
    radius = std::hypot(ux, uy);
    return std::isfinite(radius);
}

std::string DwgReleaseOf(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        dwgFail(path, "ファイルを開けません");
    }
    char head[6] = {};
    in.read(head, sizeof head);
    // gcount keeps only the bytes really read, so a file shorter than six bytes gives a short
    // string and fails the size test below.
    const std::string release(head, static_cast<std::size_t>(in.gcount()));
    const bool looks = release.size() == 6 && release.compare(0, 3, "AC1") == 0 &&
                       std::isdigit(static_cast<unsigned char>(release[3])) != 0 &&
                       std::isdigit(static_cast<unsigned char>(release[4])) != 0 &&
                       std::isdigit(static_cast<unsigned char>(release[5])) != 0;
    if (!looks) {
        dwgFail(path, "DWG形式のファイルではありません（先頭 0 バイト目）");
    }
    return release;
}

bool DwgReaderAvailable()
{
    dwgRegister();
    return GDALGetDriverByName("CAD") != nullptr;
}

// Gives back the whole drawing or throws; the drawing is local until the end, so a caller never
// sees a half-read one.
DwgDrawing ReadDwgFile(const std::string& path)
{
    DwgDrawing drawing;
    drawing.release = DwgReleaseOf(path);
    if (drawing.release != "AC1015") {
        dwgFail(path, "DWG " + drawing.release + " は読めません（読めるのは AC1015 のみ）");
    }
    dwgRegister();
    if (GDALGetDriverByName("CAD") == nullptr) {
        dwgFail(path, "GDAL にドライバー \"CAD\" がありません");
    }
    // Declared before `ds`, and so destroyed after it: the quiet handler is still in place while
    // the dataset closes.
    DwgQuietErrors quiet;
    // The list ends with a null and limits the open to this one driver, so no other GDAL driver
    // can claim the file.
    const char* const drivers[] = {"CAD", nullptr};
    std::unique_ptr<void, DwgDatasetCloser> ds(
        GDALOpenEx(path.c_str(), GDAL_OF_VECTOR | GDAL_OF_READONLY, drivers, nullptr, nullptr));
    if (!ds) {
        const char* why = CPLGetLastErrorMsg();
        dwgFail(path, std::string("GDAL が開けませんでした") +
                          (why != nullptr && *why != '\0' ? ": " + std::string(why) : ""));
    }
    // The list belongs to the dataset and is not freed here. An entry is split at its first '=',
    // so "A=b=c" gives "A" and "b=c"; one without '=' is left out.
    if (char** md = GDALGetMetadata(ds.get(), nullptr); md != nullptr) {
        for (char** item = md; *item != nullptr; ++item) {
            const char* eq = std::strchr(*item, '=');
            if (eq != nullptr) {
                drawing.header.emplace_back(std::string(*item, static_cast<std::size_t>(eq - *item)),
                                            std::string(eq + 1));
            }
        }
    }
    const int layerCount = GDALDatasetGetLayerCount(ds.get());
    for (int li = 0; li < layerCount; ++li) {
        OGRLayerH layer = GDALDatasetGetLayer(ds.get(), li);
        if (layer == nullptr) {
            continue;
        }
        const std::string layerName = OGR_L_GetName(layer);
        drawing.layers.push_back(layerName);
        OGRFeatureDefnH defn = OGR_L_GetLayerDefn(layer);
        // The index is negative when the layer has no such field; the tests below then leave the
        // entity's default in place.
        const int fType = OGR_FD_GetFieldIndex(defn, "cadgeom_type");
        const int fThickness = OGR_FD_GetFieldIndex(defn, "thickness");
        const int fColour = OGR_FD_GetFieldIndex(defn, "color");
        const int fText = OGR_FD_GetFieldIndex(defn, "text");
        // By number, not by GetNextFeature: a feature the driver cannot
        // build gives null there, which would end the walk of its layer
        // early; here it is counted and the walk goes on.
        const GIntBig count = OGR_L_GetFeatureCount(layer, TRUE);
        for (GIntBig fid = 0; fid < count; ++fid) {
            std::unique_ptr<std::remove_pointer_t<OGRFeatureH>, DwgFeatureDestroyer> f(OGR_L_GetFeature(layer, fid));
            if (!f) {
                ++drawing.skipped;
                continue;
            }
            DwgEntity e;
            e.layer = layerName;
            // GDAL returns a pointer into its own storage, which a later call may overwrite, so
            // the text is copied at once.
            const std::string cadType = fType >= 0 ? OGR_F_GetFieldAsString(f.get(), fType) : "";
            if (fThickness >= 0) {
                e.thickness = OGR_F_GetFieldAsDouble(f.get(), fThickness);
            }
            if (fColour >= 0) {
                e.rgb = dwgColour(OGR_F_GetFieldAsString(f.get(), fColour));
            }
            if (fText >= 0 && OGR_F_IsFieldSetAndNotNull(f.get(), fText)) {
                e.text = OGR_F_GetFieldAsString(f.get(), fText);
            }
            e.dashes = dwgDashes(OGR_F_GetStyleString(f.get()));
            // The geometry belongs to the feature and goes with it at the end of this pass;
            // dwgShape copies the points out.
            OGRGeometryH g = OGR_F_GetGeometryRef(f.get());
            if (g == nullptr || cadType == "CADUnknown") {
                ++drawing.skipped;
                continue;
            }
            try {
                if (!dwgShape(g, cadType, std::move(e), drawing.entities, drawing.skipped)) {
                    ++drawing.skipped;
                }
            } catch (const DwgFileError&) {
                // Unlike a shape that is only skipped, this ends the whole read. The feature's
                // number is given from 1, so fid 0 is named as 1.
                dwgFail(path,
                        "座標が数値ではありません（画層 " + layerName + "、図形 " + std::to_string(fid + 1) + "）");
            }
        }
    }
    return drawing;
}

} // namespace tarvek::dwg
