#pragma once
// Shared by the drawing tests: a CAD export that records every call in order,
// and a small reader of the lines a canvas received.

#include "main/cadlink/engine/CadOutput.h"
#include "main/geometry/DisplayList.h"

#include <cstdio>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace tarvek::layout::test_drawing {

inline std::string pointText(double x, double y)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.3f %.3f", x, y);
    return buffer;
}

class RecordingExport : public CadOutput, public CadAnnotations {
public:
    std::set<int> exported{2, 3};
    std::vector<std::string> calls;
    std::vector<CadArrowItem> arrows;
    std::vector<CadSizeLineItem> sizeLines;
    std::vector<CadFontItem> fonts;
    std::vector<CadAngleItem> angles;

    bool LayerExported(int layer) const override { return exported.count(layer) != 0; }
    void SetPropLayer(std::int16_t layer) override { calls.push_back("layer " + std::to_string(layer)); }
    void SetPropLineType(std::int16_t type) override { calls.push_back("type " + std::to_string(type)); }
    void CreateLine() override { calls.push_back("create"); }
    void AddPoint(double x, double y) override { calls.push_back("point " + pointText(x, y)); }
    void EntryShape() override { calls.push_back("entry"); }
    void AddArrow(const CadArrowItem& item) override
    {
        calls.push_back("arrow");
        arrows.push_back(item);
    }
    void AddSizeLine(const CadSizeLineItem& item) override
    {
        calls.push_back("size line");
        sizeLines.push_back(item);
    }
    void AddFont(const CadFontItem& item) override
    {
        calls.push_back("font");
        fonts.push_back(item);
    }
    void AddAngle(const CadAngleItem& item) override
    {
        calls.push_back("angle");
        angles.push_back(item);
    }
};

// The calls of one two-point line entity.
inline std::vector<std::string> lineEntityCalls(double x1, double y1, double x2, double y2)
{
    return {"create", "point " + pointText(x1, y1), "point " + pointText(x2, y2), "entry"};
}

inline std::vector<section::DrawLine> linesOf(const section::DisplayList& list)
{
    std::vector<section::DrawLine> lines;
    for (const section::DrawItem& item : list.items())
        if (const auto* line = std::get_if<section::DrawLine>(&item))
            lines.push_back(*line);
    return lines;
}

} // namespace tarvek::layout::test_drawing
