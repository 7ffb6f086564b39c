#pragma once
// The development drawing (展開図) of one slope-area block: the chain of
// triangles and trapezoids laid flat at the drawing scale, every side a line
// with its rounded length (and the bracketed design value when shown), every
// row's number at its centroid, plain or in a balloon. Also the two entity
// makers and the number labels the area summary table shares.
//
// Everything here answers new entities the caller owns. The settings a
// drawing is built with travel as a value (CurrentDrawingSettings) from the
// builder down to every maker, so two drawings never see each other's.
//
// The vertices are read as the chain layout left them: a caller lays the
// block out first (CBlockArray::LayoutGroup) and draws nothing when a row
// could not be placed.

#include "cad/slopecommands/engine/slopearea/SlopeBlocks.h"

#include "platform/cadcore/CDPoint.h"
#include "platform/cadcore/Line.h"
#include "platform/cadcore/ObList.h"
#include "platform/cadcore/Text.h"

#include <array>
#include <memory>
#include <string>

namespace tarvek::cad::slope {

// The seven layers of the slope-area output, as the command's settings hold
// them (its defLayerNum1..7): figure lines, figure measured values, figure
// bracketed values, table title, table lines, table measured values, table
// bracketed values. The values are the command's factory settings.
struct SlopeAreaLayers {
    int defLayerNum1 = 2;
    int defLayerNum2 = 3;
    int defLayerNum3 = 4;
    int defLayerNum4 = 5;
    int defLayerNum5 = 6;
    int defLayerNum6 = 7;
    int defLayerNum7 = 8;
};

// The layers of a settings record (its layerNum[0..6]), for a caller that
// holds the command's settings as one.
SlopeAreaLayers SlopeAreaLayersOf(const SlopeAreaSettings& settings);

// The figure settings of the block list (the defaults of a fresh
// CurrentDrawingSettings for null) over the rounding arrays of `rounding`,
// which the list's own replace when a list is given.
CurrentDrawingSettings DevelopmentSettingsOf(const CBlockArray* list, const CurrentDrawingSettings& rounding = {});

// The size of the row-number labels: the list's bangouSize, 5.0 without one.
double DevelopmentLabelSize(const CBlockArray* list);

// The label of row `number` by the block's character order `numMojiCode`:
// 0 digits, 1 ａ..ｚ (wrapping after 26), 2 イロハ order (wrapping after 48),
// anything else empty. Numbers below 1 give the first character of the
// order. `numSymbolCode` (the balloon) does not change the text.
std::string GetNumberLabel(int number, int numSymbolCode, int numMojiCode);

// A two-point line with the line type and layer, no scale property.
std::unique_ptr<CLine> MakeTableLine(const CDPoint& a, const CDPoint& b, int lineType, int layer);

// A text at `pos` (angle 0, spacing 0) with the line type, layer and the
// settings' font, appended to `list`; answers the text the list now owns.
CText& MakeTableText(CMyObList& list, const std::string& text, const CDPoint& pos, double width, double height,
                     unsigned code, int lineType, int layer, const CurrentDrawingSettings& cur);

// The dimension texts of the side from `from` to `to` (model units, scaled by
// 1000 / scale): the length when positive, the bracketed value when positive
// and shown; `lowerSide` 1 puts them below the side. Texts read left to right.
std::unique_ptr<CMyObList> MakeSideDimension(const CDPoint& from, const CDPoint& to, double scale, double length,
                                             double bracket, int lowerSide, const CurrentDrawingSettings& cur,
                                             const SlopeAreaLayers& layers);

// The side as a line (outer 1: outline line type, else inner) when longer
// than 1e-7, and its dimensions above it when the length is positive.
std::unique_ptr<CMyObList> MakeSideLine(const CDPoint& from, const CDPoint& to, int outer, double scale, double length,
                                        double bracket, const CurrentDrawingSettings& cur,
                                        const SlopeAreaLayers& layers);

// The development drawing of a laid-out block at 1 : scale, centred on the
// origin; the settings of `list` apply (defaults without one), the rounding
// of `rounding` when no list is given. Null for a block without rows or a
// scale that is not a positive finite number.
std::unique_ptr<CMyObList> MakeDevelopment(const CTriangleBlock& block, double scale, const CBlockArray* list,
                                           const SlopeAreaLayers& layers, const CurrentDrawingSettings& rounding = {});

// The development drawing of the list's current block at the list's scale
// with the list's settings; null when there is no current block.
std::unique_ptr<CMyObList> MakeDevelopment(const CBlockArray& list, const SlopeAreaLayers& layers);

} // namespace tarvek::cad::slope
