#pragma once
// Delete outside polygon (多角形の外部を削除): keeps only what lies inside
// the closed outlines the user selected. Everything else on layers both
// enabled and visible goes; lines and curves crossing an outline keep their
// inside pieces; the outlines themselves, the rest of the user's selection
// and whatever lies on a disabled or hidden layer stay as they were. The
// whole change is one undo step.
//
// Entities the clip cannot cut (texts, marks, blocks, images, dimensions,
// pull-outs, hatches) are kept whole when their reference point
// (OutsideReferencePoint) lies inside an outline or on it, removed when it
// lies outside: nothing inside is lost for being uncuttable.

#include "cad/drawcommands/engine/editing/Com52.h"

#include "platform/cadcmd/HostStrings.h"
#include "platform/cadcore/Line.h"
#include "platform/cadcore/ObList.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tarvek::cad::draw {

// The point an entity that cannot be cut is judged by: a text's origin, a
// mark's point, a block's base point, an image's lower-left corner, the mean
// of a dimension's defining points, the point a leader starts from (where
// it points), any other kind's box centre; none for an entity without
// extent.
std::optional<CDPoint> OutsideReferencePoint(const CStroke& stroke);

// What of `strokes` lies inside the clipping polygons (closed lines as
// MakeBoolList gives them: outer boundaries counter-clockwise, holes
// clockwise), in a new list: polygon by polygon, in the order of `strokes`.
// An entity wholly inside (or on) a polygon is copied whole, with all it
// holds; one crossing an outline gives its inside pieces (MakeClipList):
// pieces of a polyline are copies of it with the piece's vertices, pieces of
// an arc, ellipse or curve polylines through it with its attributes. A
// hole's outline cuts nothing: what lies in a hole lies inside its part's
// outer boundary and is kept once (clipping a second time with the hole
// would enter it twice). `strokes` stays as it is.
std::unique_ptr<CMyObList> KeepInsideOutlines(const CMyObList& strokes, const std::vector<CLine>& polygons);

class CCom141 : public CCom52 {
public:
    explicit CCom141(const HostStrings& strings);

    // One pass: the selection's closed chains become the outlines, the
    // other entities of enabled, visible layers are erased and their inside
    // parts handed to the host, and the command ends. A selection without a
    // closed outline changes nothing and the host's selection mode starts
    // again, so that the user can choose the outlines anew.
    CStroke* OnEntryStroke() override;
    void GetGuideString(std::string& text) const override { text = guide_; }
    std::string GetComCaption() const override { return "多角形の外部を削除"; }

private:
    std::string guide_;
};

} // namespace tarvek::cad::draw
