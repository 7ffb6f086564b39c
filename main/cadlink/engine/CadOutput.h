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

// A leader: the marked point, the offset from it to the text end, two text
// lines. A new item is as default-constructed here.
struct CadArrowItem {
    double x = kCadUnset;
    double Y = kCadUnset;
    double offsetX = kCadUnset;
    double offsetY = kCadUnset;
    std::string StringValue1;
    std::string StringValue2;
    std::int32_t TextAlignH = 0;
    std::int32_t TextAlignV = 0;
    double FontSize = 3.5;
    std::int32_t LayerNo = 0;
    std::int32_t LineType = 0;
    bool operator==(const CadArrowItem&) const = default;
};

// A dimension line between two measured points, dist (m) away from them;
// Angle is the measured line's inclination in degrees.
struct CadSizeLineItem {
    double X1 = kCadUnset;
    double Y1 = kCadUnset;
    double X2 = kCadUnset;
    double Y2 = kCadUnset;
    double dist = 0.0;
    double Angle = 0.0;
    std::int32_t LayerNo = 0;
    bool operator==(const CadSizeLineItem&) const = default;
};

// A text at a point.
struct CadFontItem {
    double x = kCadUnset;
    double Y = kCadUnset;
    std::string StringValue;
    std::int32_t TextAlign = 0;
    std::int32_t LayerNo = 0;
    bool operator==(const CadFontItem&) const = default;
};

// An angle mark: the vertex, the four arm points and the text.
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
    std::string AngleValue;
    std::int32_t TextAlign = 0;
    std::int32_t LayerNo = 0;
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
