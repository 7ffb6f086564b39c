#pragma once
// Site-cast reaction bodies: the crib-frame beam geometry (also the shotcrete
// frame's), the site-cast unit price of concrete, formwork and rebar (also the
// blocks' and the continuous plate's) and the conversion of a daily output
// into days per unit that most body families use.
//
// The geometry is Single arithmetic, step by step as the frame is measured,
// so the lengths agree with the ones the design shows; a missing size is
// -9.0E+10 and makes its result no value instead of a length.

#include "estimate/engine/BugaData.h"
#include "estimate/engine/CondRecords.h"
#include "estimate/engine/EstimateMarkers.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tarvek::estimate {
class clsRodoFrame;
struct FrameWorksHooks;
} // namespace tarvek::estimate

namespace tarvek::estimate::bodies {

// The crib-frame sizes of a row, in metres (n the number of spans as a
// Single, -1 when not set); -9.0E+10 where the row has none.
struct FrameShape {
    float n = -1.0f;      // spans down the slope
    float l1 = kNoSingle; // span down the slope
    float l2 = kNoSingle; // span across the slope
    float t1 = kNoSingle; // overhang above the top beam
    float b1 = kNoSingle; // overhang below the bottom beam
    float w = kNoSingle;  // main beam width
    float h = kNoSingle;  // main beam height
    float cw = kNoSingle; // small beam width
    float ch = kNoSingle; // small beam height
    float cs = kNoSingle; // spacing of the small beams
};
FrameShape FrameShapeOfRow(const typCOND_FRAME& row);

// G(0) length of one line of beams down the slope, G(1) number of such lines,
// G(2) net length of one line across the slope, G(3) number of such lines.
// The small-beam geometry S has the same four meanings.
using BeamGeometry = std::array<float, 4>;

// Beam length per 10 m of construction length (unit basis 1); no value, G
// untouched, when a size it needs is missing or the cross span is not
// positive.
float BeamLength10m(const FrameShape& s, BeamGeometry& g);
// Beam length of one frame cell (any other unit basis): one beam down the
// slope and one net beam across.
float BeamLengthCell(const FrameShape& s, BeamGeometry& g);
// By the unit basis of the estimate (1 per 10 m, else per cell).
float BeamLength(std::uint8_t unitBasis, const FrameShape& s, BeamGeometry& g);

// Form area of beams of length L, width w and height h with a x b crossings
// (each takes one width of side form) and the top area A; no value when an
// input is missing or the area comes out negative.
float BeamFormArea(float L, float a, float b, float w, float h, float A);

// Small beams inside the cells, laid both ways at spacing cs: their geometry
// S and length; no value (S untouched) when a size is missing or cs is not
// positive, and when the net length across comes out negative.
float KobariLength(const BeamGeometry& g, const FrameShape& s, BeamGeometry& S);

// The frame has no small beams: spacing, width and height all 0.
bool WithoutKobari(const FrameShape& s);

// "300×300": a beam section as height × width in whole millimetres; empty when
// either side is missing (or, with smallBeam, 0).
std::string SectionSpec(float h, float w, bool smallBeam = false);

// Form area per unit length: F / L; no value for F missing or L negative, 0
// for L = 0.
float FormPerLength(float F, float L);

// The quantities of the three breakdown classes of one unit of a site-cast
// body with concrete V (m^3) and form area R (m^2) per unit, by its rate group:
// concrete V x factor 0, formwork R x factor 2, rebar V x rebar ratio x factor
// 1 (t); each no value when a factor is.
struct GenbaQuantities {
    float concrete = kNoSingle;
    float formwork = kNoSingle;
    float rebar = kNoSingle;
};
GenbaQuantities GenbaClassQuantities(float V, float R, const typBUGA_GENBA& group);

// ---- the site-cast unit price and the frame handler ---------------------------------------

// One breakdown class line of a site-cast unit price (level 2, in the misc
// base): class c (1 concrete, 2 formwork, 3 rebar) named by the price item
// (19, c), priced at column c of the body's price record, its quantity
// rounded to 0.001 in place and its days from the daily output.
void AddGenbaClassAmt(clsRodoFrame& frame, std::uint8_t costClass, float& quantity, float dailyOutput);

// The site-cast unit price of one unit of the current item from concrete V
// and form area R per unit: the three class lines, their total line (per 1
// unitText) and the sum over the item's unit quantity, half up to the yen.
Yen GenbaTanka(clsRodoFrame& frame, float V, float R, const typBUGA_GENBA& group, std::string_view unitText);

// The days of the current item's breakdown: the class days summed; no value
// at the first class without days.
float SumClassDay(const clsRodoFrame& frame);

// The site-cast concrete frame (kind 7): main beams, small beams, the user
// item, the misc item and the closing items of the step.
void RodoGenba(clsRodoFrame& frame);

// Puts the site-cast frame in the hooks.
void RegisterSiteCast(FrameWorksHooks& hooks);

} // namespace tarvek::estimate::bodies
