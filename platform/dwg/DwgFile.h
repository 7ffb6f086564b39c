#pragma once
// A DWG file of release 2000 (AC1015) as GDAL's vector driver "CAD" reads it:
// its layers and the entities on them, each as the geometry the driver gives
// with its colour, thickness and the line type its style string names. Other
// releases the driver does not read; the drawing control converts those
// through an outside program (DwgConverter.h of the CAD host).
//
// What the driver gives and what it does not: points, lines, arcs and circles
// (given as three or five points on the curve, from which the centre, radius
// and angles are found again), ellipses (as a run of points along them),
// 2D, 3D and lightweight polylines (a bulge already broken into points),
// texts and multi-line texts (their insertion point and text, no height or
// angle), solids and 3D faces (their corners), splines (their control
// points). Anything else (rays, xlines, hatches, dimensions, inserts) comes
// as an unknown feature without geometry: it is skipped and counted.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace tarvek::dwg {

// A file that cannot be opened or read: the text names the file and the
// reason, in the words the program shows.
class DwgFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct DwgPoint {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

enum class DwgKind { Point, Line, Arc, Circle, Ellipse, Polyline, Text, Solid, Spline };

struct DwgEntity {
    DwgKind kind = DwgKind::Point;
    std::string layer;
    // 0xRRGGBB, as the driver resolves the entity's colour.
    std::uint32_t rgb = 0xFFFFFF;
    // The pen's pattern the style string names ("p:"): empty for a solid
    // line. Dashes in drawing units, positive drawn, negative gaps.
    std::vector<double> dashes;
    double thickness = 0.0;
    // Point: one. Line: two. Polyline, Ellipse: its points in order
    // (closed: the last repeats the first). Solid: its three or four
    // corners in the file's order. Spline: its control points. Text: the
    // insertion point. Arc, Circle: the points the driver gave.
    std::vector<DwgPoint> points;
    bool closed = false;
    // Arc and Circle: found from the points. Angles in radians, the arc
    // running anticlockwise from start to end.
    DwgPoint centre;
    double radius = 0.0;
    double startAngle = 0.0;
    double endAngle = 0.0;
    // Text: its text, UTF-8.
    std::string text;
};

struct DwgDrawing {
    // "AC1015".
    std::string release;
    // The header variables the driver gives as metadata ("$EXTMIN",
    // "[-24.5,-16.6,0]"), in its order.
    std::vector<std::pair<std::string, std::string>> header;
    // The layers in the driver's order.
    std::vector<std::string> layers;
    std::vector<DwgEntity> entities;
    // Entities of kinds the driver does not give (rays, xlines, ...) and
    // entities whose geometry could not be used (an arc whose points lie on
    // one line): skipped.
    int skipped = 0;
};

// The release code of a DWG file: its first six bytes ("AC1015"). Throws
// DwgFileError for a file that cannot be read or does not start like a DWG
// file ("AC1" and three digits).
std::string DwgReleaseOf(const std::string& path);

// Whether GDAL on this machine has the driver "CAD".
bool DwgReaderAvailable();

// Reads the file through the driver. Throws DwgFileError naming the file for
// a file that is not of release AC1015, that the driver cannot open, or whose
// numbers are not finite.
DwgDrawing ReadDwgFile(const std::string& path);

// The centre and radius of the circle through three points; false when they
// lie on one line (or two coincide).
bool DwgCircleThrough(const DwgPoint& a, const DwgPoint& b, const DwgPoint& c, DwgPoint& centre, double& radius);

} // namespace tarvek::dwg
