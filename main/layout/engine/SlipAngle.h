#pragma once
// The slip-surface angle θ of a pattern: the angle of the slip surface where
// the pattern's anchors cross it. The layout conditions choose how it is
// taken: 0 a fixed value, 1 the chord from the leftmost to the rightmost
// crossing ("作図平均"), 2 the mean of the rows' angles ("単純平均").

#include <cstdint>
#include <string>

namespace tarvek::section {
struct typPoint2D;
}

namespace tarvek::layout {

struct PatternRows;

// The angle of the chord between p and q (degrees, two decimals), measured
// from the point with the smaller x; its sign turned unless keepSign.
double ChordAngle(const section::typPoint2D& p, const section::typPoint2D& q, bool keepSign);

struct SlipAngleResult {
    double Theta = 0.0; // degrees, two decimals
    bool HasModeName = false;
    std::string ModeName; // "角度固定", "作図平均" or "単純平均"
};

// θ of the placed rows. slopeDownToRight is Anchor_DrawModule::
// IsSlopeDownToRight of the section. A mode outside 0..2 gives 0 and no name.
// Mode 2 with crossings counted but none left (a sum without rows) takes the
// first row's angle rather than dividing by zero.
SlipAngleResult SlipSurfaceAngle(std::int16_t mode, double fixedAngle, const PatternRows& rows, bool slopeDownToRight);

} // namespace tarvek::layout
