#pragma once
// The drawing control's members, as its hosts call them: one member for each
// entry of the control's dispatch table, by the same name and arguments.
// Coordinates and lengths are in the unit of the current coordinate mode
// (paper millimetres, or real-scale units: CZelWinDoc.h). Texts are UTF-8.
//
// No member throws: the file members answer 1 or 0 and say a failure once
// through the control's MessageSink (ControlSurface.h); the others do nothing
// with arguments they cannot use.

#include <cstdint>
#include <string>
#include <vector>

namespace tarvek::cad {

// What QueryShape hands the caller of one entity. The record owns its
// coordinate vectors; QueryShape and EndQueryShape empty them.
struct QueryRecord {
    // Stroke type (stroke_type in Stroke.h); 0 after clearing.
    std::int32_t type = 0;
    std::int32_t layer = 0;
    std::int32_t lineType = 0;
    std::int32_t scale = 0;
    // Lines: their points, converted back to the unit of the coordinate mode.
    std::int32_t pointCount = 0;
    std::vector<double> x;
    std::vector<double> y;
    // Arcs and circles: centre and radius converted back, angles in radians.
    double centreX = 0.0;
    double centreY = 0.0;
    double radius = 0.0;
    double startAngle = 0.0;
    double endAngle = 0.0;
};

class Dt_dr5gen6 {
public:
    virtual ~Dt_dr5gen6() = default;

    virtual void AboutBox() = 0;
    virtual void AddPoint(double x, double y) = 0;
    virtual void EntryShape() = 0;
    virtual std::int16_t LoadFile(const std::string& path) = 0;
    virtual std::int16_t SaveFile(const std::string& path) = 0;
    virtual void CreateLine() = 0;
    virtual void UpdateView() = 0;
    virtual void SetPaperInfo(std::int16_t size, std::int16_t byTable, double third, double width, double height) = 0;
    virtual void SetDefaultLineType() = 0;
    virtual void InitLineType() = 0;
    virtual void SetLayerName(std::int16_t layer, const std::string& name, const std::string& exportName) = 0;
    virtual void SetPropScale(std::int16_t scale) = 0;
    virtual void SetPropLineType(std::int16_t lineType) = 0;
    virtual void SetPropLayer(std::int16_t layer) = 0;
    virtual void SetPropGroup(std::int16_t group) = 0;
    virtual void CreateCircle(double cx, double cy, double r) = 0;
    virtual void CreateArc(double cx, double cy, double r, double start, double end) = 0;
    virtual void CreateEllipseCs(double cx, double cy, double rotation, double radius1, double radius2) = 0;
    virtual void CreateEllipseOp(double cx, double cy, double rotation, double start, double end, double radius1,
                                 double radius2) = 0;
    virtual void CreateSplineSc() = 0;
    virtual void CreateSplineOp() = 0;
    virtual void CreateCrossHatch(std::int16_t kind, double first, double second, double third) = 0;
    virtual void CreatePatternHatch(const std::string& pattern) = 0;
    virtual void CreateArrow(const std::string& text, double m1, double m2, double m3) = 0;
    virtual void CreateSizeLine(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                                std::int16_t a, std::int16_t b) = 0;
    virtual void SetCoordSpacifyOnthePaper() = 0;
    virtual void SetCoordSpacifyRealscale(std::int16_t inMetres, double paperX, double paperY, double realX,
                                          double realY) = 0;
    virtual std::int16_t AddLineType(const std::string& name, std::int16_t pattern, std::int16_t width,
                                     std::int32_t printColour, std::int32_t displayColour) = 0;
    virtual void CreateText(const std::string& text, double x, double y, double height, double width, double third,
                            double angle, std::int16_t code) = 0;
    virtual void Initialize() = 0;
    virtual std::int16_t QueryShape(std::int32_t index, QueryRecord* record) = 0;
    virtual void EndQueryShape(QueryRecord* record) = 0;
    virtual std::int32_t PreQueryShape(QueryRecord* record, std::int16_t type, const std::string& layerName) = 0;
    // The layer's export name; count (when given) gets its number of
    // entities. A layer the drawing does not have: "" and 0.
    virtual std::string GetLayerInfo(std::int16_t layer, std::int32_t* count) = 0;
    virtual void SetSizeLineExt(std::int16_t style, std::int16_t automaticText, const std::string& text,
                                std::int16_t automaticPosition, double x, std::int16_t y) = 0;
    virtual void SetDependLinetypeId(std::int16_t layer, std::int16_t lineType) = 0;
    virtual void CreateSizeLine2(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                                 std::int16_t a, std::int16_t b, std::int16_t flags, double extensionA,
                                 double extensionB, double markSize, double storedValue, double textHeight) = 0;
    virtual void SetUseColorType(std::int16_t type) = 0;
    virtual void CreateArrow2(const std::string& text, double m1, double m2, double m3, double m4) = 0;
    virtual double GetFieldOrignX() = 0;
    virtual double GetFieldOrignY() = 0;
    virtual void Print(std::int16_t a, std::int16_t b) = 0;
    virtual std::int16_t FileOpen(const std::string& path) = 0;
    virtual void SetFillColor(std::int32_t colour) = 0;
    virtual void CreateImageObj(const std::string& file) = 0;
    virtual void CreateImageObj2(const std::string& file, double left, double right, double bottom, double top) = 0;
    virtual void SetMouseWheel(std::int32_t mode) = 0;
    virtual void SetSenSyakudo(double a, double b, double c, double d) = 0;
    virtual void SetDXFColorKind(std::int16_t kind) = 0;
    virtual void CreateArrow3(const std::string& text, double m1, double m2, double m3, double m4, std::int16_t kind,
                              std::int16_t notUsed1, double notUsed2) = 0;
    // segments: count values (at most 20 are taken); may be null when
    // count is 0 or below.
    virtual std::int16_t AddLineType2(const std::string& name, std::int16_t pattern, std::int16_t width, double widthMm,
                                      std::int32_t printColour, std::int32_t displayColour, std::int16_t count,
                                      const double* segments) = 0;
    virtual void CreateSizeAngle(double cx, double cy, double x1, double y1, double x2, double y2, double ax, double ay,
                                 double bx, double by, std::int16_t notUsed, std::int16_t b) = 0;
    virtual void CreateSizeAngle2(double cx, double cy, double x1, double y1, double x2, double y2, double ax,
                                  double ay, double bx, double by, std::int16_t notUsed, std::int16_t b,
                                  std::int16_t automaticText, const std::string& text, double textSize) = 0;
    virtual void ZoomSizeInit() = 0;
    virtual void DeleteAll() = 0;
};

} // namespace tarvek::cad
