#pragma once
// The shotcrete crib frame: its beams have the site-cast frame's geometry but
// are bought per metre at the price of their size, and its days per metre
// follow the beam height.

#include "estimate/engine/BugaData.h"

#include <cstdint>

namespace tarvek::estimate {
class clsRodoFrame;
struct FrameWorksHooks;
} // namespace tarvek::estimate

namespace tarvek::estimate::bodies {

// Height class 0..5 of a beam height in millimetres (150, 200, 300, 400, 500,
// 600); -1 for any other height. The comparison is exact: heights entered as
// 0.15 .. 0.6 m give exactly these millimetres in Single arithmetic.
int FukitsukeSizeClass(float heightMm);

// Days per metre of beam of height `height` (m) from the daily outputs of the
// height classes; 0 for a height outside the classes (the beams are priced
// without days), no value for an output of 0 or none.
float FukitsukeDayPer(float height, const typBUGA_FUKI& rate);

// The size class 1..6 of the small-beam section by its area, which chooses the
// price record (20, class, 0); 0 when a side is missing, not positive or the
// section is larger than 600 x 600 mm.
std::int16_t KobariSizeClass(float cw, float ch);

// The shotcrete frame (kind 8): main beams and small beams per metre at the
// price of their size, the user item, the misc item and the closing items.
void RodoFukitsuke(clsRodoFrame& frame);

// Puts the shotcrete frame in the hooks.
void RegisterShotcrete(FrameWorksHooks& hooks);

} // namespace tarvek::estimate::bodies
