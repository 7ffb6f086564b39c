#include "main/cadlink/engine/Drova5ocx.h"

#include "common/basUnicode.h"
#include "common/vb.h"
#include "main/data/PlaneRecords.h"
#include "main/geometry/LayoutGeometry.h"
#include "main/geometry/PlaneGeometry.h"

#include <array>
#include <cmath>
#include <string>

namespace tarvek::cadlink::basDrova5ocx {

namespace {

struct Drova5ocxPaper {
    std::int16_t longSide;
    std::int16_t shortSide;
};

// A0..A4, JIS B1..B4, ISO B1..B4, in the order of the dialog's list.
constexpr std::array<Drova5ocxPaper, 13> kDrova5ocxPapers{{
    {1189, 841},
    {841, 594},
    {594, 420},
    {420, 297},
    {297, 210},
    {1030, 728},
    {728, 515},
    {515, 364},
    {364, 257},
    {1000, 707},
    {707, 500},
    {500, 353},
    {353, 250},
}};

const Drova5ocxPaper* Drova5ocxPaperAt(std::int32_t index)
{
    if (index < 0 || index >= static_cast<std::int32_t>(kDrova5ocxPapers.size())) {
        return nullptr;
    }
    return &kDrova5ocxPapers[static_cast<std::size_t>(index)];
}

// Fixed values of every dimension line the export draws (the control reads
// flags 67 as text mode 3 with the text as wide as it is high).
constexpr std::int16_t kDrova5ocxSizeLineFlags = 67;
constexpr double kDrova5ocxExtensionA = 1.0;
constexpr double kDrova5ocxExtensionB = 2.0;
constexpr double kDrova5ocxMarkSize = 3.1;
constexpr double kDrova5ocxStoredValue = 10.0;

// Text codes of the second leader text: the control anchors it at the
// shoulder's elbow, on the side the shoulder runs to.
constexpr std::int16_t kDrova5ocxTextCodeRight = 16;
constexpr std::int16_t kDrova5ocxTextCodeLeft = 18;

constexpr double kDrova5ocxSecondLineDrop = 0.3;

} // namespace

std::int16_t GetPaperLength(std::int32_t index)
{
    const Drova5ocxPaper* paper = Drova5ocxPaperAt(index);
    return paper == nullptr ? 0 : paper->longSide;
}

std::int16_t GetPaperWidth(std::int32_t index)
{
    const Drova5ocxPaper* paper = Drova5ocxPaperAt(index);
    return paper == nullptr ? 0 : paper->shortSide;
}

void DrawSizeLine(cad::Dt_dr5gen6& control, std::int16_t cadExportActive, bool slopeDownToRight, double x1, double y1,
                  double x2, double y2, double textSize, double offset, double angle)
{
    if (cadExportActive != -1) {
        return;
    }
    const double theta = slopeDownToRight ? 270.0 - angle : angle - 90.0;
    const double radians = layout::Anchor_DrawModule::DegToRad(theta);
    const section::typPoint2D p1 = section::MathModule::PolarPoint({x1, y1}, radians, offset);
    const section::typPoint2D p2 = section::MathModule::PolarPoint({x2, y2}, radians, offset);
    if (slopeDownToRight) {
        control.CreateSizeLine2(p2.X, p2.Y, p1.X, p1.Y, x2, y2, x1, y1, 0, 0, kDrova5ocxSizeLineFlags,
                                kDrova5ocxExtensionA, kDrova5ocxExtensionB, kDrova5ocxMarkSize, kDrova5ocxStoredValue,
                                textSize);
    } else {
        control.CreateSizeLine2(p1.X, p1.Y, p2.X, p2.Y, x1, y1, x2, y2, 0, 0, kDrova5ocxSizeLineFlags,
                                kDrova5ocxExtensionA, kDrova5ocxExtensionB, kDrova5ocxMarkSize, kDrova5ocxStoredValue,
                                textSize);
    }
    control.EntryShape();
}

void DrawSizeLine(cad::Dt_dr5gen6& control, std::int16_t cadExportActive, bool slopeDownToRight,
                  const layout::CadSizeLineItem& item, double textSize)
{
    DrawSizeLine(control, cadExportActive, slopeDownToRight, item.X1, item.Y1, item.X2, item.Y2, textSize, item.dist,
                 item.Angle);
}

void DrawArrowText(cad::Dt_dr5gen6& control, std::int16_t cadExportActive, double x, double y, double offsetX,
                   double offsetY, std::int32_t alignV, std::int32_t alignH, double textSize, std::string_view text1,
                   std::string_view text2)
{
    if (cadExportActive == 0) {
        return;
    }
    control.CreateArrow(std::string(text1), textSize, textSize, 0.0);
    control.AddPoint(x, y);

    // Whole metres only, from the text's width in single-byte cells; the
    // byte count is halved and rounded as the old runtime rounded, halves to
    // even, so 3 bytes give 1 m and 5 bytes give 1 m too.
    const double bytes = static_cast<double>(basUnicode::AnsiLen(text1));
    const double shoulder = std::floor(vb::RoundHalfEven(bytes / 2.0, 0) * 0.5);

    const double shoulderY = alignV != 0 ? y - offsetY : y + offsetY;
    double textX = 0.0;
    std::int16_t textCode = 0;
    if (alignH != 0) {
        control.AddPoint(x + offsetX, shoulderY);
        control.AddPoint(x + shoulder, shoulderY);
        textX = x + offsetX;
        textCode = kDrova5ocxTextCodeRight;
    } else {
        control.AddPoint(x - offsetX, shoulderY);
        control.AddPoint(x - shoulder, shoulderY);
        textX = x - offsetX;
        textCode = kDrova5ocxTextCodeLeft;
    }
    control.EntryShape();

    if (!text2.empty()) {
        DrawText(control, textX, shoulderY - kDrova5ocxSecondLineDrop, text2, textSize, textCode);
    }
}

void DrawArrowText(cad::Dt_dr5gen6& control, std::int16_t cadExportActive, const layout::CadArrowItem& item,
                   double textSize)
{
    DrawArrowText(control, cadExportActive, item.x, item.Y, item.offsetX, item.offsetY, item.TextAlignV,
                  item.TextAlignH, textSize, item.StringValue1, item.StringValue2);
}

void DrawText(cad::Dt_dr5gen6& control, double x, double y, std::string_view text, double textSize, std::int16_t align)
{
    control.CreateText(std::string(text), x, y, textSize, textSize, 0.0, 0.0, align);
    control.EntryShape();
}

void DrawText(cad::Dt_dr5gen6& control, const layout::CadFontItem& item, double textSize)
{
    DrawText(control, item.x, item.Y, item.StringValue, textSize, static_cast<std::int16_t>(item.TextAlign));
}

} // namespace tarvek::cadlink::basDrova5ocx
