#pragma once
// The drawing of one anchor row's reaction body: the body's cross-section
// standing on the slope face where the anchor line passes through the middle
// of its thickness, the closed four-corner outlines everything of a row is
// drawn with, and the work names of the reaction-body kinds.
//
// Everything is drawn through the section canvas (one display-list item per
// line); while a CAD export runs (cad not null) the outlines also go to the
// export's drawing control when its layer is exported.

#include "main/data/PlaneRecords.h"

#include <array>
#include <cstdint>
#include <string>

namespace tarvek::cadlink {
class SectionCanvas;
}

namespace tarvek::layout {

class CadOutput;
class CadAnnotations;

inline constexpr std::uint32_t kReactionBodyColour = 0x6000BFu; // &H6000BF&
inline constexpr std::uint32_t kAnchorColour = 0xFF0000u;       // &HFF0000& (blue)
inline constexpr int kStructureLayer = 2;                       // "構造物"
inline constexpr int kAnnotationLayer = 3;                      // "旗揚げ"

// The values of the sized reaction body of a placement range that the
// drawings read (fields of the sizing's range record).
struct DrawnRangeBody {
    double Length1 = 0.0;    // frames, plates: upper overhang; blocks: length along the slope; GRASP: plate width (m)
    double Length2 = 0.0;    // frames, plates: lower overhang; blocks: length across; GRASP: plate thickness (m)
    float BodyWidth = 0.0f;  // section width (mm)
    float BodyHeight = 0.0f; // section height (mm)
    std::string ProductName; // designation of the chosen precast product
    std::array<double, 2> Spacings{}; // vertical, horizontal spacing of the pattern (m)
};

// What the drawings of one pattern share: the canvas they draw on, the CAD
// export's drawing control and annotation lists (both null outside an
// export), the reaction-body kind (HanType 1..24) and the slope's direction
// (true when the slip surface falls toward larger x).
struct BodyDrawing {
    cadlink::SectionCanvas& Canvas;
    CadOutput* Cad = nullptr;
    CadAnnotations* Notes = nullptr;
    std::int16_t HanType = 0;
    bool SlopeDownToRight = false;
};

// Outline styles of DrawQuadOutline.
inline constexpr std::int16_t kOutlineSolid = 0;
inline constexpr std::int16_t kOutlineBroken = 1;

// The closed outline corner 1 → 4 → 3 → 2 → 1 in the given pen (style 0
// solid, 1 broken; any other style keeps the canvas's pen style). While an
// export runs and `layer` is exported, also a closed line of corners 1, 2, 3,
// 4, 1 in the export (line type -1 or 4 by style; none for another style).
void DrawQuadOutline(cadlink::SectionCanvas& canvas, CadOutput* cad, double scale,
                     const std::array<section::typPoint2D, 4>& corners, std::uint32_t colour, double penWidth,
                     std::int16_t style, int layer);

// "現場打コンクリートのり枠工", "吹付のり枠工", "平板ブロック工", "十字ブロック工",
// "連続板工" for kinds 1 to 5; empty for any other kind.
std::string ReactionBodyWorkName(std::int16_t code);

// The body's section at a face point as one to three bars across the face
// (faceAngle in degrees): the body bar of the section's height, a back-fill
// bar below it for blocks, GRASP and products, and the core bar of the flat
// and cross blocks. body0 is the sizing record of range 0.
void DrawBodySectionBars(const BodyDrawing& drawing, const section::typPoint2D& point, double faceAngle, double height,
                         double width, double backfill, const DrawnRangeBody& body0);

// The body's section at the head of one row: centred where the anchor line
// (from the face point toward freeEnd, the end of the free length) meets the
// middle of the body's thickness, standing on the back-fill over the face.
// Nothing is drawn when the anchor line does not reach that middle line.
void DrawBodyAtHead(const BodyDrawing& drawing, const section::typPoint2D& facePoint,
                    const section::typPoint2D& freeEnd, double faceAngle, double backfill, double height, double width,
                    const DrawnRangeBody& body0);

} // namespace tarvek::layout
