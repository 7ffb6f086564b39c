#pragma once
// The reaction body of a pattern on the section: the small helpers the search
// and its drawings share (row counts per range, equal frame sections, the
// back-fill that lifts the anchor head, the section designations) and the
// outline of the body along the slope face, range by range.
//
// Crib frames and continuous plates are drawn as a band on the face: the
// outline along the ground from the lower overhang end to the upper one, the
// back-fill line, the outer line at the body's height and the two end caps.
// Blocks, GRASP and precast products draw no band (their sections are drawn
// at each head), but their end rows still move out by 0.1 m. During a CAD
// export the band's lines also go to the drawing control and each range gets
// one leader naming the body.

#include "main/data/PlaneRecords.h"
#include "main/layout/engine/AnchorRowDrawing.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tarvek::reaction {
class CDataUragome;
}
namespace tarvek::section {
struct SlopeSection;
}

namespace tarvek::layout {

inline constexpr int kBodyRangeCount = 11; // placement ranges 0..10

// Entries 0..10 to -1 (no rows).
void ResetRangeRowCounts(std::array<std::int16_t, kBodyRangeCount>& rangeRowCounts);

// Section height and width (mm) of each placed row, 1-based (entry 0 unused).
using FrameRowSize = std::array<std::int16_t, 2>;

// -1 when rows 1..placedRowCount all have row 1's height and width (also for
// no rows), else 0.
std::int16_t AllFrameRowSizesEqual(std::span<const FrameRowSize> frameRowSizes, int placedRowCount);

// Back-fill thickness (m) between the slope face and the body: 0 unless the
// back-fill is used and added to the body thickness; the fixed thickness or
// the average mortar thickness otherwise.
double BackfillThickness(const reaction::CDataUragome& uragome);

// Average back-fill mortar thickness (cm): the given one, or that of the
// registered entry (5, 10, 20, ..., 70; 0 for none).
double MortarAverageThickness(const reaction::CDataUragome& uragome);

// "RC" + b×1000/100 + a/10, each as at least two digits: (50, 0.3) gives RC0305.
std::string FrameSectionCode(float a, float b);
// "BP" + c×1000/10 + b×1000, each as at least two digits: (1.2, 0.6) gives BP601200.
std::string PlateSectionCode(float b, float c);

// Drawing family of a reaction-body kind.
enum class BodyFamily { Frame, Block, Grasp, Product };
BodyFamily BodyFamilyOf(std::int16_t hanType);

// What the outline drawing reads besides the pattern's rows.
struct ReactionBodyCase {
    const section::SlopeSection& Section; // ground line, slope ranges 0..9
    const std::array<DrawnRangeBody, kBodyRangeCount>& Bodies;
    const reaction::CDataUragome& Uragome;
    bool Tilt45 = false;  // precast products laid out turned by 45°
    std::string KindName; // the case's reaction-body kind name, without parentheses
};

// Draws the bodies of ranges 0..9 along the face. rowPointLists holds, per
// range, the face points of its rows, lowest first; the first and last point
// of each list reached are moved to the overhang ends (and one point may be
// put in front), so a second call on the same lists would extend them again.
// A ground-line range whose end row has its perpendicular foot inside none
// of the range's ground segments ends the call: later ranges are not drawn.
void DrawReactionBodies(const BodyDrawing& drawing, const ReactionBodyCase& bodyCase,
                        std::array<std::vector<section::typPoint2D>, kBodyRangeCount>& rowPointLists);

} // namespace tarvek::layout
