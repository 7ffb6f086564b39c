#pragma once
// Blocks and continuous plates: site-cast bodies priced like the crib frame,
// concrete, formwork and rebar per unit, with the volume and form area of one
// cross block, one flat block or one square metre of plate.

#include "estimate/engine/EstimateMarkers.h"

#include <cstdint>

namespace tarvek::estimate {
class clsRodoFrame;
struct FrameWorksHooks;
} // namespace tarvek::estimate

namespace tarvek::estimate::bodies {

// Form area of a cross block of arm length `tate`, width `yoko` and height
// `takasa`: (tate - yoko) x 2 x takasa + tate x yoko in Single arithmetic; no
// value when any argument has none. A negative area is returned as it is.
float GetJujiWakuArea(float tate, float yoko, float takasa);

// Concrete (m^3) and form area (m^2) of one unit of a body.
struct BodyUnit {
    float volume = kNoSingle;
    float form = kNoSingle;
};

// A cross block with overhangs t1, t2, b1, b2 and a w x h section: X = t1 +
// t2 + b1 + b2 - w counts the centre square once. A block whose arms do not
// reach past the centre (X <= 0) has no size to price: no value.
BodyUnit JujiUnit(float t1, float t2, float b1, float b2, float w, float h);

// A flat block a x c x h.
BodyUnit HeibanUnit(float a, float c, float h);

// The continuous plate: its area per unit basis (1: per 10 m of construction
// length, else per anchor cell), its whole sizes down (VL) and across (HL)
// the slope, and per m^2 its volume (h) and the form area of the whole plate
// spread over its face.
struct PlateSizes {
    float area = kNoSingle;
    float VL = kNoSingle;
    float HL = kNoSingle;
};
PlateSizes RenzokuSizes(std::uint8_t unitBasis, float n, float l1, float l2, float t1, float b1, float m, float t2,
                        float b2);
BodyUnit RenzokuUnit(float VL, float HL, float h);

// The cross block (kind 9), flat block (10) and continuous plate (11): the
// body priced at the site-cast unit price of its group, the user item, the
// misc item and the closing items.
void RodoJuji(clsRodoFrame& frame);
void RodoHeiban(clsRodoFrame& frame);
void RodoRenzoku(clsRodoFrame& frame);

// Puts the three in the hooks.
void RegisterBlocks(FrameWorksHooks& hooks);

} // namespace tarvek::estimate::bodies
