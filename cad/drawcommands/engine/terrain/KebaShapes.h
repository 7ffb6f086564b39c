#pragma once
// The slope hachures of ケバ記号作成 without the command: the short tapering
// strokes from a slope's top line (法肩) across to its foot line (法尻).
// Walking along the top line, each hachure points along the top's normal
// (the mean of two normals near a vertex) to the nearest crossing with the
// foot within 100 mm either way; it is three cross ticks near the top, each
// narrower, and a tail to the foot, or one plain stroke when the slope is 3
// mm or less across. The walk steps by three quarters of the hachure's
// length (at least 1 mm), re-centred between two hachures of different
// lengths.
//
// The whole set is rebuilt on every cursor move over a foot line, so the
// foot line's segments are indexed once when it is picked (KebaFoot) and the
// top line's lengths once per set: a probe then meets only the foot
// segments near it.

#include "platform/cadcore/Line.h"
#include "platform/cadcore/ObList.h"

#include <vector>

namespace tarvek::cad::draw {

inline constexpr double kKebaSpacingRatio = 0.75;
inline constexpr double kKebaFirstTickOffset = 0.5;
// How far a probe reaches either side of the top line, and the longest
// hachure drawn.
inline constexpr double kKebaReach = 100.0;

// The foot line's segments in a grid of cells, for the probes' crossings.
// A foot that is not a polyline is asked for its crossings as it is.
class KebaFoot {
public:
    explicit KebaFoot(const CStroke& foot);

    const CStroke& Stroke() const noexcept { return *foot_; }
    // The crossing of the probe a-b with the foot nearest to p (crossings
    // as CStroke::MakeCrossPointArray finds them); false when there is none.
    bool NearestCrossing(const CDPoint& a, const CDPoint& b, const CDPoint& p, CDPoint& nearest) const;

private:
    struct Segment {
        CDPoint a;
        CDPoint b;
    };
    const CStroke* foot_;
    bool indexed_ = false;
    std::vector<Segment> segments_;
    double minX_ = 0.0;
    double minY_ = 0.0;
    double cell_ = 1.0;
    int cols_ = 0;
    int rows_ = 0;
    std::vector<std::vector<int>> cells_;
    // Which query saw a segment last, so that a segment in several cells is
    // tried once.
    mutable std::vector<unsigned> seen_;
    mutable unsigned query_ = 0;
};

// One hachure from P on the top line to Q on the foot line, appended to
// `list`; returns the next spacing (0.75 x the length, at least 1). Points
// more than 100 apart add nothing and return 5.
double AddKeba(const CDPoint& p, const CDPoint& q, CMyObList& list);

// The hachures of `top` towards `foot`, appended to `list`; the spacing the
// last one asked for (0 when none was drawn).
double MakeKebaShapes(const CLine& top, const KebaFoot& foot, CMyObList& list);

} // namespace tarvek::cad::draw
