#pragma once
// How the contour command gives the contour lines it crosses their
// elevations (the drawing's contour settings, CContourSettings):
//
// - The lines and curves (open, closed, Bezier) on enabled, visible layers
//   that the drawn segment crosses count, each once, in the order of their
//   first crossing's distance from the segment's start (drawing order on a
//   tie).
// - "標高をクリア": every one of them that has an elevation loses it.
// - Otherwise the first gets the low elevation (direction 0) or the high
//   one (direction 1), or with "1本目の標高を取得" the elevation it has (a
//   first line with none changes nothing); each next one the pitch more
//   (direction 0) or less (1). A value past the other bound (high for
//   direction 0, low for 1) is not given: those lines are left as they are.
//   Values are kept to 1e-6 m, so that steps of 0.1 add up to what the user
//   reads.
// - A line given a value takes the index line type (計線) when the value is
//   a multiple of five pitches, else the main line type (主線); a line
//   type of -1 (the list's "既定") leaves the line's own.
// - A line that changes is replaced by an edited copy, within the open
//   undo step of the entry: undo brings the old one back.

#include "platform/cadcmd/HostView.h"
#include "platform/cadcore/CoreSettings.h"
#include "platform/cadcore/Line.h"

#include <string>
#include <vector>

namespace tarvek::cad::draw {

struct ContourResult {
    enum class Outcome {
        NoLine,       // the segment crosses no contour line
        Cleared,      // elevations cleared
        Set,          // elevations given
        FirstHasNone, // "1本目の標高を取得" and the first line has none
        BadPitch,     // a pitch of 0 or less (nothing given)
        NoSegment,    // the two points are one
    };
    Outcome outcome = Outcome::NoLine;
    // Lines the segment crossed; lines replaced by an edited copy; lines
    // past the bound, left.
    int crossed = 0;
    int changed = 0;
    int pastBound = 0;
};

// The lines the segment from `from` to `to` crosses, as described above
// (layers null: every layer counts).
std::vector<CLine*> ContourLinesCrossed(CObjManage& manage, const CLayerActivation* layers, const CDPoint& from,
                                        const CDPoint& to);

// The elevation the n-th line (0-based) takes from `first`, or nothing past
// the bound; and whether a value is an index line's.
bool ContourElevationAt(const CContourSettings& settings, double first, int n, double& value);
bool IsIndexContour(const CContourSettings& settings, double value);

// Applies the settings to the lines the segment crosses in the host's
// document (erasing the old lines there and handing the copies over).
ContourResult ApplyContourElevations(HostView& host, const CDPoint& from, const CDPoint& to,
                                     const CContourSettings& settings);

// What the guide says of a result.
std::string ContourResultText(const ContourResult& result);

} // namespace tarvek::cad::draw
