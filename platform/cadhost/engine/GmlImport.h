#pragma once
// The reader of the fundamental geospatial data files (基盤地図情報, JPGIS 2.x
// GML as 国土地理院 hands them out) that the GML import command adds to a
// drawing: every curve becomes a polyline, every point a point mark, both
// in paper millimetres of the chosen plane rectangular coordinate system
// (平面直角座標系, zones I to XIX) and scale.
//
// It lives in the CAD host's engine, not in the core beside CMyObList,
// because it needs an XML parser (pugixml) and file access, and the core is
// kept to geometry and entities; it fills a CMyObList the way a member would.
//
// Placing: a point of the plane (x north, y east, metres) lands at paper
// ((y - E0) x 1000 / scale, (x - N0) x 1000 / scale) mm, where (E0, N0) is
// the lower-left corner of everything read: the drawing starts at the paper
// origin and the corner, in real metres (x east, y north), is the point
// handed back for the host (request 1177), so a paper point converts back
// to real metres as corner + paper x scale / 1000.
//
// Strictness: a file that is not well-formed XML, has a coordinate that is
// not a number, an odd count of coordinates, a curve of fewer than two
// points, a latitude or longitude outside the earth or far from the zone's
// meridian, or a geometry in a reference system other than JGD2011 / JGD2000
// latitude and longitude is refused as a whole with a message naming the file
// and line; the other files are read all the same.

#include "platform/cadhost/engine/CadFileError.h"

#include "platform/cadcore/CDPoint.h"
#include "platform/cadcore/ObList.h"
#include "platform/cadcore/ProgressDlg.h"

#include <string>
#include <string_view>
#include <vector>

namespace tarvek::cad {

// Zone i (0 to 18 for I to XIX): the origin's latitude and longitude in
// degrees as the published table gives them.
struct PlaneRectangularOrigin {
    double latitude;
    double longitude;
};
inline constexpr int kPlaneRectangularZoneCount = 19;
// A zone outside 0 to 18 is CadError (InvalidArgument).
PlaneRectangularOrigin GetPlaneRectangularOrigin(int zone);

// A point of a plane rectangular zone in metres: x north, y east, the
// zone's origin at (0, 0), as surveyors write them.
struct PlaneRectangularPoint {
    double x;
    double y;
};

// The Gauss-Kruger projection of a GRS80 latitude and longitude (degrees)
// onto zone `zone` (0 to 18), by the series GSI publishes for it (Kawase
// 2011), scale factor 0.9999 on the meridian. A bad zone, a non-finite
// input, a latitude beyond +-89 degrees or a longitude more than 30 degrees
// from the zone's meridian (where the series no longer means anything) is
// CadError.
PlaneRectangularPoint LatLonToPlaneRectangular(int zone, double latitudeDeg, double longitudeDeg);

// What the reading of a file list came to.
struct GmlReadReport {
    int curves = 0;
    int points = 0;
    // The files refused, each with its message; the others were read.
    std::vector<CadFileError> skipped;
    // The user pressed cancel on the progress window: nothing was added.
    bool cancelled = false;
};

// The geometry of one file's bytes (`name` names it in the messages), in
// plane metres, before placing. Throws CadFileError for a bad file.
struct GmlGeometry {
    std::vector<std::vector<PlaneRectangularPoint>> curves;
    std::vector<PlaneRectangularPoint> points;
};
GmlGeometry ReadGmlBytes(std::string_view bytes, const std::string& name, int zone);

// Reads every file of `files` into `list` (appended: curves as CLine,
// points as CPointMark, both with default attributes), converted to zone
// `zone` (0 to 18) and scale 1 : `scale`. Returns 1 when entities were read
// and `point` was set to the lower-left corner in real metres; 0 otherwise
// (no file readable, nothing in them, cancel, a bad zone or scale), the list
// and the point then as they were. `report` (may be null) gets the counts and
// the refused files; `progress` (may be null) shows one step per file.
int LoadGML_Multi(CMyObList& list, const std::vector<std::string>& files, int zone, CDPoint& point, double scale,
                  GmlReadReport* report = nullptr, CProgressDlg* progress = nullptr);

} // namespace tarvek::cad
