#pragma once
// Helpers the curve and mark entities share: mirroring a point and an
// angle, and the sweep of an arc. Internal to the CAD core.

#include "platform/cadcore/CDPoint.h"

namespace tarvek::cad::curve_detail {

inline constexpr double kTwoPi = 6.283185307179586;

// Angles closer than this to a whole turn apart make a full turn: the files and
// the commands write 2 pi as 6.283185308 or 6.28318530716, on either side of it.
inline constexpr double kFullTurnSlack = 1e-8;

// CadError (InvalidArgument) naming `function` when a == b: a mirror line
// needs a direction. Both points are checked for finiteness first.
void RequireMirrorLine(const char* function, const CDPoint& a, const CDPoint& b);

// The mirror image of p in the line through a and b (a != b); p's flag.
CDPoint MirrorPoint(const CDPoint& p, const CDPoint& a, const CDPoint& b);

// The counter-clockwise turn from start to end, 0 <= sweep <= 2 pi: a whole
// number of turns (not zero) within kFullTurnSlack is 2 pi, equal angles 0.
double Sweep(double start, double end);

// Whether the direction `angle` lies on the counter-clockwise run of `sweep`
// from `start`, its ends included.
bool AngleOnSweep(double angle, double start, double sweep);

} // namespace tarvek::cad::curve_detail
