#pragma once
// The geometry of crib frames laid over a closed range: the grid walk, the
// range taken from picked lines, the edge line types on its points, the
// offset outlines (the clip outline the beams stop at, the centre line of
// the frame along the range) and the anchor circles where one grid line
// crosses an outline. Lengths in drawing units, angles in radians.

#include "platform/cadcore/Geometry.h"
#include "platform/cadcore/Line.h"
#include "platform/cadcore/ObList.h"
#include "platform/cadcore/ObjManage.h"
#include "platform/cadcore/ProgressDlg.h"

#include <memory>
#include <optional>
#include <vector>

namespace tarvek::cad::slope {

// One value of a grid walk and its number of pitches from the start value.
struct RangeGridValue {
    double value = 0.0;
    int index = 0;
};

// The grid walk over c with pitch p between lo and hi: first c - p, c - 2p,
// ... while above lo (kept when not above hi), then c, c + p, ... while below
// hi (kept when not below lo); each value made from the previous one. A pitch
// of 0 or less (or not finite) walks nothing: the walk would never end.
std::vector<RangeGridValue> RangeGridWalk(double c, double p, double lo, double hi);

// The range a pick makes: the picked entities joined into figures, the first
// figure if it is a line, closed by repeating its first point. Null when the
// first figure is no line or the closed range has fewer than four points
// (three distinct corners): no clip outline comes of such a range, so it is
// refused like an incomplete pick.
std::unique_ptr<CLine> MakeRangeFromPicked(const CMyObList& picked);

// The bounding box of the range turned about `origin` by minus `angle`
// (grid coordinates); nullopt for an empty range.
std::optional<CVect> RangeGridBox(const CLine& range, const CDPoint& origin, double angle);

// Stores on each point of the range the line type of the first picked line
// that has the edge from that point to the next as one of its segments
// (either direction); both end points of a found edge get it, so a point
// ends with the type of the later of its edges found.
void RangeSetEdgeFlags(CLine& range, const CMyObList& picked);

// The range moved inwards, edge by edge, by a distance chosen from the line
// type flag of each edge's start point: mode 0 (the clip outline) w/2 on
// edges of `innerLType`, else w; mode 1 (the perimeter centre line) 0 on
// them, else w/2. The edge flags must be set. Null for fewer than 4 points.
std::unique_ptr<CLine> RangeSpecialParaLine(const CLine& range, double width, int innerLType, int mode);

// The pieces of the centre line of the frame along the range's outer edges
// (w/2 inside them; the inner edges of `innerLType` give none), each with
// line type `centreLType` and layer `centreLayer`. The edge flags must be
// set. Null for fewer than 4 points.
std::unique_ptr<CMyObList> RangeSpecialParaLine2(const CLine& range, double width, int innerLType, int centreLType,
                                                 int centreLayer);

// What the anchor circles on an outline are laid out with.
struct RangeAnchorGrid {
    double pitchV = 0.0; // between the vertical frames (grid x)
    double pitchH = 0.0; // between the horizontal frames (grid y)
    CDPoint crossing;    // the beam crossing the staggering counts from
    int lType = 0;       // line type of the circles
};

// A full circle of radius r at (x, y) with line type lType.
std::unique_ptr<CStroke> RangeCreateAnc(double x, double y, double r, int lType);

// Circles of radius r where the grid line (x1, y1)-(x2, y2), lengthened by 1
// at both ends, crosses `outline`: at every crossing for arrangement 0;
// staggered otherwise, by the column and row alternation of the grid.
std::unique_ptr<CMyObList> RangeCreateAncEdge(double x1, double y1, double x2, double y2, const CLine& outline,
                                              double r, int arrangement, const RangeAnchorGrid& grid);

// What a crib frame over a range is built with (drawing units).
struct RangeFrame {
    double width = 0.0;  // beam width w
    double pitchV = 0.0; // between the vertical frames (grid x)
    double pitchH = 0.0; // between the horizontal frames (grid y)
    double ancDia = 0.0;
    double drainHeight = 0.0;
    int drain = 0;
    int subAncCount = 0;
    int ancLType = 0;
    int centreLType = 0;
    int centreLayer = 0;
    int innerLType = 0; // edges shared with a neighbouring range
};

// The grid of one layout: the range's box in grid coordinates about the
// origin O, and the beam crossing P = O + (w/2, w/2) plus `shift`.
struct RangeGrid {
    CDPoint origin;
    double angle = 0.0;
    CVect box;
    CDPoint crossing;
    std::vector<RangeGridValue> rows; // grid y of the horizontal frames
    std::vector<RangeGridValue> cols; // grid x of the vertical frames
};
// Nullopt for an empty range.
std::optional<RangeGrid> MakeRangeGrid(const CLine& range, const CDPoint& origin, double angle, const RangeFrame& frame,
                                       double shift = 0.0);

// The preview: both edges of every beam, the clip outline, and with
// `stagger` the anchor circles of `arrangement` (not clipped).
std::unique_ptr<CMyObList> RangeMakePreview(const CLine& range, const CLine* clip, const CDPoint& origin, double angle,
                                            const RangeFrame& frame, int stagger, int arrangement);

// The beam outlines of the horizontal frames (with their drain lines into
// `drains` when given and the frame has them) and of the vertical frames;
// the build's grid lies 0.0001 off the preview's.
std::unique_ptr<CMyObList> RangeMakeV(const CLine& range, const CDPoint& origin, double angle, const RangeFrame& frame,
                                      CMyObList* drains);
std::unique_ptr<CMyObList> RangeMakeH(const CLine& range, const CDPoint& origin, double angle, const RangeFrame& frame);

// Anchor circles at the grid crossings (every one for arrangement 0,
// every other from P otherwise), and where the grid lines cross the
// perimeter centre line.
std::unique_ptr<CMyObList> RangeMakeAncMark(const CLine& range, const CDPoint& origin, double angle,
                                            const RangeFrame& frame, int arrangement);
std::unique_ptr<CMyObList> RangeMakeAncMarkEdge(const CLine& range, const CDPoint& origin, double angle,
                                                const RangeFrame& frame, int arrangement);
// Removes the circles whose centre lies outside the clip outline.
void RangeClipAncMark(CMyObList& circles, const CLine& clip);
// Auxiliary anchors (radius 0.25) dividing each span of the horizontal
// frames, and where the verticals through the divisions cross the perimeter
// centre line.
std::unique_ptr<CMyObList> RangeMakeSubAnc(const CLine& range, const CDPoint& origin, double angle,
                                           const RangeFrame& frame);
std::unique_ptr<CMyObList> RangeMakeSubAncEdge(const CLine& range, const CDPoint& origin, double angle,
                                               const RangeFrame& frame);

// The pieces of the clip outline outside every beam outline; the progress
// runs from `from` to `to` (left there in `pos`). Null when cancelled.
std::unique_ptr<CMyObList> RangeMakeBoolListEdge(const CMyObList& horizontal, const CMyObList& vertical,
                                                 const CLine& clip, CProgressDlg* progress, int from, int to, int& pos);

// Removes the entities of less absolute area than `limit`.
void RangeDelSmallPoly(CMyObList& list, double limit);

// The centre lines of the beams clipped to the range, the perimeter centre
// line pieces, and a grid-point mark (radius 2.0) at every crossing not
// already marked in the drawing by an earlier run (found through the
// drawing's spatial index). Null when cancelled.
std::unique_ptr<CMyObList> RangeMakeSkelton(const CLine& range, const CLine& clip, const CDPoint& origin, double angle,
                                            const RangeFrame& frame, const CObjManage* drawing, CProgressDlg* progress,
                                            int from, int to, int& pos);

} // namespace tarvek::cad::slope
