#pragma once
// For the crib-frame quantity tests: the two frames the table and its rows
// are checked on.

#include "cad/slopecommands/engine/cribquantity/CribQuantityRecords.h"

namespace tarvek::cad::slope::cribquantity_test {

// The hand-checked frame: La 120.50, Lb 80.00, N 50, b = h = 200, D13 with
// Nm 2, D16-500 × 50, D10-300 × 100, Ao 350.00, n 1.50, Lf 12.00, every
// group shown, no correction.
inline WAKU_INPUTDATA HandCheckedFrameInput()
{
    WAKU_INPUTDATA d;
    d.separateLengths = 1;
    d.verticalLength = 120.5;
    d.horizontalLength = 80.0;
    d.gridPoints = 50;
    d.frameWidth = 200;
    d.frameHeight = 200;
    d.showShotcrete = 1;
    d.mainRebarDiameter = 1; // D13
    d.rebarUnitMass = 0.995;
    d.rebarsPerSide = 2;
    d.showAnchors = 1;
    d.mainAnchorDiameter = 2; // D16
    d.mainAnchorLength = 500;
    d.mainAnchors = 50;
    d.subAnchorDiameter = 0; // D10
    d.subAnchorLength = 300;
    d.subAnchors = 100;
    d.showInnerArea = 1;
    d.slopeArea = 350.0;
    d.showDrainCut = 1;
    d.gradient = 1.5;
    d.deductedLength = 12.0;
    return d;
}

// The smallest frame: only the total, N and the section.
inline WAKU_INPUTDATA TotalOnlyFrameInput()
{
    WAKU_INPUTDATA d;
    d.separateLengths = 0;
    d.totalLength = 100.0;
    d.gridPoints = 10;
    d.frameWidth = 200;
    d.frameHeight = 200;
    return d;
}

} // namespace tarvek::cad::slope::cribquantity_test
