#pragma once
// The scaffold in front of the anchored slope face, as a stored value of
// every layout result: one working platform per anchor row, as wide as the
// scaffold width of the case's estimate conditions, its floor the set height
// below the anchor head, carried down to the ground or to the platform of the
// row below. DrawScaffoldAreas works the platforms out for the drawn result's
// heads, returns their total area (m2, three decimals), draws them when the
// user has the scaffold drawing on, and during a CAD export also enters them
// as closed lines and records a leader with the total and a dimension line
// of the width.

#include "main/data/PlaneRecords.h"

#include <cstdint>
#include <span>
#include <vector>

namespace tarvek::estimate {
struct typCOND_CHOICE;
}
namespace tarvek::section {
struct SlopeSection;
}
namespace tarvek::layout {
class CadOutput;
class CadAnnotations;
} // namespace tarvek::layout

namespace tarvek::cadlink {

class SectionCanvas;

inline constexpr std::uint32_t kScaffoldColour = 4013373u; // &H3D3D3D&

// One platform: its polygon from the top edge's inner point (on the face)
// outward, down and back along the ground, and its area (not entered when
// its outline could not be closed on the ground).
struct ScaffoldTier {
    std::vector<section::typPoint2D> Points;
    double Area = -1E+308;
};

// What the scaffold areas read of the case.
struct ScaffoldCase {
    const section::SlopeSection& Section;       // ground line, slope ranges 0..9
    const estimate::typCOND_CHOICE& Conditions; // IsAshiba, AshibaHaba, AshibaHikou
    bool SlopeDownToRight = false;              // the slope falls toward larger x
};

// heads: the anchor heads of the drawn result, highest first, headCount of
// them used. Returns 0 when the case counts no scaffolding (nothing drawn or
// sent then). tiers, when given, receives the platforms from the lowest up.
double DrawScaffoldAreas(SectionCanvas& view, layout::CadOutput* cad, layout::CadAnnotations* notes,
                         const ScaffoldCase& scaffoldCase, std::span<const section::typPoint2D> heads, int headCount,
                         double scale, bool draw, std::vector<ScaffoldTier>* tiers = nullptr);

// Area of the closed polygon, walked forward when directionFlag is -1 and
// backward otherwise; a platform of DrawScaffoldAreas comes out positive.
double PolygonArea(std::span<const section::typPoint2D> points, std::int16_t directionFlag);

} // namespace tarvek::cadlink
