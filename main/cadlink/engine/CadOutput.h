#pragma once
// Where the layout drawings send their entities while the CAD export redraws
// the section: the export's drawing control, reached by the calls the old
// control took. The CAD link implements it; without an export in progress
// the drawings pass none (nullptr) and only build their display lists.

#include <cstdint>
#include <string>

namespace tarvek::layout {

class CadOutput {
public:
    virtual ~CadOutput() = default;

    // Whether layer `layer` (0..10) is among the exported layers (layer 2
    // "構造物" holds the structure lines of the section).
    virtual bool LayerExported(int layer) const = 0;

    virtual void SetPropLayer(std::int16_t layer) = 0;
    // -1 solid, 4 the broken type of outlines drawn with pen style 1
    virtual void SetPropLineType(std::int16_t type) = 0;
    virtual void CreateLine() = 0;
    virtual void AddPoint(double x, double y) = 0;
    virtual void EntryShape() = 0;
};

// A value of an annotation item that no one set.
inline constexpr double kCadUnset = -1e308;

// The values of the four annotation items, in their declared order (the
// order their comparison goes through). A new item is as default-constructed
// here. fontsize is the text height before the export scales it to the paper;
// LineType only travels with the item, the export does not read it.

// A leader: the marked point (its arrow tip), the distances from it to the
// landing (magnitudes: TextAlignH not 0 puts the landing to the right,
// TextAlignV not 0 below), the leader's text and a second text under the
// landing (none when empty).
struct CadArrowItem {
    double x = kCadUnset;
    double Y = kCadUnset;
    double offsetX = kCadUnset;
    double offsetY = kCadUnset;
    std::string StringValue1;
    std::string StringValue2;
    std::int16_t TextAlignH = 0;
    std::int16_t TextAlignV = 0;
    double fontsize = 3.5;
    std::int16_t LayerNo = 0;
    std::int16_t LineType = 0;
    bool operator==(const CadArrowItem&) const = default;
};

// A dimension line between two measured points, dist (m) away from them;
// Angle is the measured line's inclination in degrees. The drawing control
// writes the measured length on it itself.
struct CadSizeLineItem {
    double X1 = kCadUnset;
    double Y1 = kCadUnset;
    double X2 = kCadUnset;
    double Y2 = kCadUnset;
    double dist = kCadUnset;
    double Angle = kCadUnset;
    double fontsize = 3.5;
    std::int16_t LayerNo = 0;
    std::int16_t LineType = 0;
    bool operator==(const CadSizeLineItem&) const = default;
};

// A text at a point; TextAlign is the drawing control's text code.
struct CadFontItem {
    double x = kCadUnset;
    double Y = kCadUnset;
    std::string StringValue;
    std::int16_t TextAlign = 0;
    double fontsize = 3.5;
    std::int16_t LayerNo = 0;
    std::int16_t LineType = 0;
    bool operator==(const CadFontItem&) const = default;
};

// The angle text of a new angle mark: one full-width space (U+3000), not
// an empty text.
inline constexpr const char* kCadBlankAngleText = "\u3000";

// An angle mark: the vertex (centre of its arc), the end points of the two
// legs, the points fixing the arc's radius with its start and its end
// direction, and the angle text (TextAlign 0 puts it right of the arc's
// middle, any other value left of it).
struct CadAngleItem {
    double x = kCadUnset;
    double Y = kCadUnset;
    double TopLeftX = kCadUnset;
    double TopLeftY = kCadUnset;
    double TopRightX = kCadUnset;
    double TopRightY = kCadUnset;
    double BottomLeftX = kCadUnset;
    double BottomLeftY = kCadUnset;
    double BottomRightX = kCadUnset;
    double BottomRightY = kCadUnset;
    double fontsize = 3.5;
    std::int16_t LayerNo = 0;
    std::int16_t LineType = 0;
    std::string AngleValue = kCadBlankAngleText;
    std::int16_t TextAlign = 0;
    bool operator==(const CadAngleItem&) const = default;
};

// The four annotation lists of a CAD export (leaders, dimension lines,
// texts, angle marks). The drawings append to them only while an export runs
// and its annotation layer 3 is exported; the export draws them afterwards.
class CadAnnotations {
public:
    virtual ~CadAnnotations() = default;
    virtual void AddArrow(const CadArrowItem& item) = 0;
    virtual void AddSizeLine(const CadSizeLineItem& item) = 0;
    virtual void AddFont(const CadFontItem& item) = 0;
    virtual void AddAngle(const CadAngleItem& item) = 0;
};

} // namespace tarvek::layout
