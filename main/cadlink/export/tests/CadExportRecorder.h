/*
 * Stands in for the drawing control without drawing or touching a file: the overrides do no more
 * than append one CadExportCall to a shared list and, where a result is due, return a canned one.
 * Code under test runs against the base class, and a test then reads the list to see which members
 * were called, in what order and with what arguments. The list and the answers are public fields,
 * so a test sets the answers before the run and inspects the list after it. Arguments passed as
 * raw pointers are neither logged nor written through.
 */
#pragma once
// A drawing control that records every member call with its texts and
// numbers, for the tests of the CAD export's drawing.

#include "cad/drawingcontrol/engine/Dt_dr5gen6.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tarvek::cadlink::test {

// One logged call. It has to stay an aggregate, because the recorder builds entries from a braced
// name, text and number list; declaring a constructor here would change how those braces are read.
struct CadExportCall {
    std::string name;
    std::string text;
    // Numeric arguments in parameter order, with text and pointer arguments left out, so an index
    // here can be lower than the position in the signature. Integers are widened to double, which
    // holds 16-bit and 32-bit values exactly.
    std::vector<double> values;
    // Compares name, text and numbers, including how many numbers there are. Doubles must match
    // exactly, with no tolerance: an expected 0.3 does not equal a recorded 0.1 + 0.2. A NaN makes
    // an entry unequal even to its own copy.
    bool operator==(const CadExportCall&) const = default;
};

// The overrides do not call the base versions. Since they are marked override, a changed signature
// in the base class stops the build here instead of letting calls slip past the log.
class CadExportRecorder : public cad::Dt_dr5gen6 {
public:
    // Grows in call order and is not emptied by any member below, Initialize and DeleteAll
    // included. A test that reuses one recorder for two runs has to clear it between them, or the
    // second run's entries follow the first's.
    std::vector<CadExportCall> calls;
    // What the file members answer.
    std::int16_t saveFileResult = 1;
    std::int16_t loadFileResult = 1;
    // The number the next added line type gets (nine default types before).
    std::int16_t nextLineType = 9;

    void AboutBox() override { calls.push_back({"AboutBox", "", {}}); }
    void AddPoint(double x, double y) override
    {
        // Points are not gathered into the shape that uses them. AddPoint(0, 0), AddPoint(5, 0)
        // and CreateLine() leave three entries, the last without numbers, so a test checks a
        // line's geometry through the AddPoint entries before it.
        calls.push_back({"AddPoint", "", {static_cast<double>(x), static_cast<double>(y)}});
    }
    void EntryShape() override { calls.push_back({"EntryShape", "", {}}); }
    std::int16_t LoadFile(const std::string& path) override
    {
        calls.push_back({"LoadFile", path, {}});
        return loadFileResult;
    }
    std::int16_t SaveFile(const std::string& path) override
    {
        calls.push_back({"SaveFile", path, {}});
        // The field is read at the time of the call, so a test must set it before the code under
        // test saves. The call is logged whatever the answer is.
        return saveFileResult;
    }
    void CreateLine() override { calls.push_back({"CreateLine", "", {}}); }
    void UpdateView() override { calls.push_back({"UpdateView", "", {}}); }
    void SetPaperInfo(std::int16_t size, std::int16_t byTable, double third, double width, double height) override
    {
        calls.push_back({"SetPaperInfo",
                         "",
                         {static_cast<double>(size), static_cast<double>(byTable), static_cast<double>(third),
                          static_cast<double>(width), static_cast<double>(height)}});
    }
    void SetDefaultLineType() override { calls.push_back({"SetDefaultLineType", "", {}}); }
    void InitLineType() override { calls.push_back({"InitLineType", "", {}}); }
    void SetLayerName(std::int16_t layer, const std::string& name, const std::string& exportName) override
    {
        // Two texts share the single text field, joined by a bar: names "A" and "B" are logged as
        // "A|B", and an empty export name leaves "A|". Expected entries must be written in the
        // same form.
        calls.push_back({"SetLayerName", name + "|" + exportName, {static_cast<double>(layer)}});
    }
    void SetPropScale(std::int16_t scale) override
    {
        // The cast is needed for integer arguments, since braces do not allow a narrowing
        // conversion from an integer variable to double. The inner braces make a list holding this
        // one value, not a list of that length.
        calls.push_back({"SetPropScale", "", {static_cast<double>(scale)}});
    }
    void SetPropLineType(std::int16_t lineType) override
    {
        // The recorder keeps no current line type, layer, group or scale. Entries for shapes do
        // not carry these either, so a test finds what applied to a shape from the SetProp entries
        // logged before it.
        calls.push_back({"SetPropLineType", "", {static_cast<double>(lineType)}});
    }
    void SetPropLayer(std::int16_t layer) override
    {
        calls.push_back({"SetPropLayer", "", {static_cast<double>(layer)}});
    }
    void SetPropGroup(std::int16_t group) override
    {
        calls.push_back({"SetPropGroup", "", {static_cast<double>(group)}});
    }
    void CreateCircle(double cx, double cy, double r) override
    {
        calls.push_back(
            {"CreateCircle", "", {static_cast<double>(cx), static_cast<double>(cy), static_cast<double>(r)}});
    }
    void CreateArc(double cx, double cy, double r, double start, double end) override
    {
        calls.push_back({"CreateArc",
                         "",
                         {static_cast<double>(cx), static_cast<double>(cy), static_cast<double>(r),
                          static_cast<double>(start), static_cast<double>(end)}});
    }
    void CreateEllipseCs(double cx, double cy, double rotation, double radius1, double radius2) override
    {
        calls.push_back({"CreateEllipseCs",
                         "",
                         {static_cast<double>(cx), static_cast<double>(cy), static_cast<double>(rotation),
                          static_cast<double>(radius1), static_cast<double>(radius2)}});
    }
    void CreateEllipseOp(double cx, double cy, double rotation, double start, double end, double radius1,
                         double radius2) override
    {
        // Start and end come before the radii, so the radii sit at indexes 5 and 6, while
        // CreateEllipseCs has them at 3 and 4. Angles are logged as passed, with no conversion or
        // normalising.
        calls.push_back({"CreateEllipseOp",
                         "",
                         {static_cast<double>(cx), static_cast<double>(cy), static_cast<double>(rotation),
                          static_cast<double>(start), static_cast<double>(end), static_cast<double>(radius1),
                          static_cast<double>(radius2)}});
    }
    void CreateSplineSc() override { calls.push_back({"CreateSplineSc", "", {}}); }
    void CreateSplineOp() override { calls.push_back({"CreateSplineOp", "", {}}); }
    void CreateCrossHatch(std::int16_t kind, double first, double second, double third) override
    {
        calls.push_back({"CreateCrossHatch",
                         "",
                         {static_cast<double>(kind), static_cast<double>(first), static_cast<double>(second),
                          static_cast<double>(third)}});
    }
    void CreatePatternHatch(const std::string& pattern) override
    {
        calls.push_back({"CreatePatternHatch", pattern, {}});
    }
    void CreateArrow(const std::string& text, double m1, double m2, double m3) override
    {
        calls.push_back(
            {"CreateArrow", text, {static_cast<double>(m1), static_cast<double>(m2), static_cast<double>(m3)}});
    }
    void CreateSizeLine(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                        std::int16_t a, std::int16_t b) override
    {
        calls.push_back(
            {"CreateSizeLine",
             "",
             {static_cast<double>(x1), static_cast<double>(y1), static_cast<double>(x2), static_cast<double>(y2),
              static_cast<double>(x3), static_cast<double>(y3), static_cast<double>(x4), static_cast<double>(y4),
              static_cast<double>(a), static_cast<double>(b)}});
    }
    void SetCoordSpacifyOnthePaper() override { calls.push_back({"SetCoordSpacifyOnthePaper", "", {}}); }
    void SetCoordSpacifyRealscale(std::int16_t inMetres, double paperX, double paperY, double realX,
                                  double realY) override
    {
        calls.push_back({"SetCoordSpacifyRealscale",
                         "",
                         {static_cast<double>(inMetres), static_cast<double>(paperX), static_cast<double>(paperY),
                          static_cast<double>(realX), static_cast<double>(realY)}});
    }
    std::int16_t AddLineType(const std::string& name, std::int16_t pattern, std::int16_t width,
                             std::int32_t printColour, std::int32_t displayColour) override
    {
        calls.push_back({"AddLineType",
                         name,
                         {static_cast<double>(pattern), static_cast<double>(width), static_cast<double>(printColour),
                          static_cast<double>(displayColour)}});
        // Returns the number before raising it: with the default start the first call gives 9 and
        // the second 10. Equal names still get separate numbers, and neither InitLineType nor
        // DeleteAll resets the counter.
        return nextLineType++;
    }
    void CreateText(const std::string& text, double x, double y, double height, double width, double third,
                    double angle, std::int16_t code) override
    {
        calls.push_back(
            {"CreateText",
             text,
             {static_cast<double>(x), static_cast<double>(y), static_cast<double>(height), static_cast<double>(width),
              static_cast<double>(third), static_cast<double>(angle), static_cast<double>(code)}});
    }
    void Initialize() override { calls.push_back({"Initialize", "", {}}); }
    std::int16_t QueryShape(std::int32_t index, cad::QueryRecord*) override
    {
        calls.push_back({"QueryShape", "", {static_cast<double>(index)}});
        // Always 0, and the record is left as the caller had it, so a caller must not count on
        // fields being filled in here.
        return 0;
    }
    void EndQueryShape(cad::QueryRecord*) override { calls.push_back({"EndQueryShape", "", {}}); }
    std::int32_t PreQueryShape(cad::QueryRecord*, std::int16_t type, const std::string& layerName) override
    {
        calls.push_back({"PreQueryShape", layerName, {static_cast<double>(type)}});
        return 0;
    }
    std::string GetLayerInfo(std::int16_t layer, std::int32_t*) override
    {
        calls.push_back({"GetLayerInfo", "", {static_cast<double>(layer)}});
        // The answer is an empty string for any layer, and the integer behind the pointer keeps
        // the value it had before the call.
        return {};
    }
    void SetSizeLineExt(std::int16_t style, std::int16_t automaticText, const std::string& text,
                        std::int16_t automaticPosition, double x, std::int16_t y) override
    {
        // The text stands between two numbers in the signature but goes to the text field, so
        // automaticPosition, the fourth parameter, is logged at index 2.
        calls.push_back({"SetSizeLineExt",
                         text,
                         {static_cast<double>(style), static_cast<double>(automaticText),
                          static_cast<double>(automaticPosition), static_cast<double>(x), static_cast<double>(y)}});
    }
    void SetDependLinetypeId(std::int16_t layer, std::int16_t lineType) override
    {
        calls.push_back({"SetDependLinetypeId", "", {static_cast<double>(layer), static_cast<double>(lineType)}});
    }
    void CreateSizeLine2(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                         std::int16_t a, std::int16_t b, std::int16_t flags, double extensionA, double extensionB,
                         double markSize, double storedValue, double textHeight) override
    {
        // The first ten numbers are laid out as in CreateSizeLine, then come flags at index 10 and
        // textHeight last at 15. The differing names keep entries of the two members from
        // comparing equal.
        calls.push_back(
            {"CreateSizeLine2",
             "",
             {static_cast<double>(x1), static_cast<double>(y1), static_cast<double>(x2), static_cast<double>(y2),
              static_cast<double>(x3), static_cast<double>(y3), static_cast<double>(x4), static_cast<double>(y4),
              static_cast<double>(a), static_cast<double>(b), static_cast<double>(flags),
              static_cast<double>(extensionA), static_cast<double>(extensionB), static_cast<double>(markSize),
              static_cast<double>(storedValue), static_cast<double>(textHeight)}});
    }
    void SetUseColorType(std::int16_t type) override
    {
        calls.push_back({"SetUseColorType", "", {static_cast<double>(type)}});
    }
    void CreateArrow2(const std::string& text, double m1, double m2, double m3, double m4) override
    {
        calls.push_back(
            {"CreateArrow2",
             text,
             {static_cast<double>(m1), static_cast<double>(m2), static_cast<double>(m3), static_cast<double>(m4)}});
    }
    double GetFieldOrignX() override
    {
        calls.push_back({"GetFieldOrignX", "", {}});
        // The origin is reported as 0 here and in GetFieldOrignY, so coordinates that a caller
        // offsets by it stay unshifted in the log.
        return 0;
    }
    double GetFieldOrignY() override
    {
        calls.push_back({"GetFieldOrignY", "", {}});
        return 0;
    }
    void Print(std::int16_t a, std::int16_t b) override
    {
        calls.push_back({"Print", "", {static_cast<double>(a), static_cast<double>(b)}});
    }
    std::int16_t FileOpen(const std::string& path) override
    {
        calls.push_back({"FileOpen", path, {}});
        // Fixed at 0; saveFileResult and loadFileResult have no effect on this member.
        return 0;
    }
    void SetFillColor(std::int32_t colour) override
    {
        calls.push_back({"SetFillColor", "", {static_cast<double>(colour)}});
    }
    void CreateImageObj(const std::string& file) override { calls.push_back({"CreateImageObj", file, {}}); }
    void CreateImageObj2(const std::string& file, double left, double right, double bottom, double top) override
    {
        // The order is left, right, bottom, top, not corner by corner: an image from (10, 20) to
        // (110, 70) is logged as 10, 110, 20, 70.
        calls.push_back({"CreateImageObj2",
                         file,
                         {static_cast<double>(left), static_cast<double>(right), static_cast<double>(bottom),
                          static_cast<double>(top)}});
    }
    void SetMouseWheel(std::int32_t mode) override
    {
        calls.push_back({"SetMouseWheel", "", {static_cast<double>(mode)}});
    }
    void SetSenSyakudo(double a, double b, double c, double d) override
    {
        calls.push_back(
            {"SetSenSyakudo",
             "",
             {static_cast<double>(a), static_cast<double>(b), static_cast<double>(c), static_cast<double>(d)}});
    }
    void SetDXFColorKind(std::int16_t kind) override
    {
        calls.push_back({"SetDXFColorKind", "", {static_cast<double>(kind)}});
    }
    void CreateArrow3(const std::string& text, double m1, double m2, double m3, double m4, std::int16_t kind,
                      std::int16_t notUsed1, double notUsed2) override
    {
        // The notUsed arguments are logged too, at indexes 5 and 6, so an expected entry must list
        // them to compare equal.
        calls.push_back(
            {"CreateArrow3",
             text,
             {static_cast<double>(m1), static_cast<double>(m2), static_cast<double>(m3), static_cast<double>(m4),
              static_cast<double>(kind), static_cast<double>(notUsed1), static_cast<double>(notUsed2)}});
    }
    std::int16_t AddLineType2(const std::string& name, std::int16_t pattern, std::int16_t width, double widthMm,
                              std::int32_t printColour, std::int32_t displayColour, std::int16_t count,
                              const double*) override
    {
        // Only the count of the array is logged, not its elements, so two calls differing just in
        // those elements give equal entries. With widthMm added, the colours sit at indexes 3 and
        // 4 instead of AddLineType's 2 and 3.
        calls.push_back(
            {"AddLineType2",
             name,
             {static_cast<double>(pattern), static_cast<double>(width), static_cast<double>(widthMm),
              static_cast<double>(printColour), static_cast<double>(displayColour), static_cast<double>(count)}});
        // Unlike AddLineType, this returns 0 each time and leaves nextLineType untouched, so line
        // types added this way cannot be told apart by number.
        return 0;
    }
    void CreateSizeAngle(double cx, double cy, double x1, double y1, double x2, double y2, double ax, double ay,
                         double bx, double by, std::int16_t notUsed, std::int16_t b) override
    {
        calls.push_back(
            {"CreateSizeAngle",
             "",
             {static_cast<double>(cx), static_cast<double>(cy), static_cast<double>(x1), static_cast<double>(y1),
              static_cast<double>(x2), static_cast<double>(y2), static_cast<double>(ax), static_cast<double>(ay),
              static_cast<double>(bx), static_cast<double>(by), static_cast<double>(notUsed), static_cast<double>(b)}});
    }
    void CreateSizeAngle2(double cx, double cy, double x1, double y1, double x2, double y2, double ax, double ay,
                          double bx, double by, std::int16_t notUsed, std::int16_t b, std::int16_t automaticText,
                          const std::string& text, double textSize) override
    {
        // Ten coordinates fill indexes 0 to 9, then notUsed, b and automaticText follow. The text
        // moves to its own field, which puts textSize at index 13.
        calls.push_back(
            {"CreateSizeAngle2",
             text,
             {static_cast<double>(cx), static_cast<double>(cy), static_cast<double>(x1), static_cast<double>(y1),
              static_cast<double>(x2), static_cast<double>(y2), static_cast<double>(ax), static_cast<double>(ay),
              static_cast<double>(bx), static_cast<double>(by), static_cast<double>(notUsed), static_cast<double>(b),
              static_cast<double>(automaticText), static_cast<double>(textSize)}});
    }
    void ZoomSizeInit() override { calls.push_back({"ZoomSizeInit", "", {}}); }
    // Adds an entry like any other call; what was logged earlier stays, so a test can still see
    // what was drawn before the deletion.
    void DeleteAll() override { calls.push_back({"DeleteAll", "", {}}); }
};

} // namespace tarvek::cadlink::test
