/*
 * Lays one block's chain of rows out as lines, dimension texts and number labels. MakeDevelopment
 * first gathers the settings into one value, turns a copy of the block and walks its rows, handing
 * each side to MakeSideLine, which calls MakeSideDimension for the texts. Points stay in model
 * units until those makers multiply them by 1000 / scale, while text sizes and shifts are used as
 * set. Each row looks back at the one before it, so the rows must be in chain order with their
 * vertices already placed. The text and line makers also serve tables.
 */
#include "cad/slopecommands/engine/slopearea/DevelopmentDrawing.h"

#include "cad/slopecommands/engine/slopearea/RoundedNumber.h"
#include "cad/slopecommands/engine/slopearea/SlopeBlocks.h"

#include "common/cp932.h"
#include "platform/cadcore/Geometry.h"
#include "platform/cadcore/Pullout.h"

#include <cmath>
#include <string_view>

namespace tarvek::cad::slope {
namespace {

// Rounded up slightly: 1.570796327 lies just above the true quarter turn, so a side at exactly
// that angle does not count as past it and its text is not turned round.
constexpr double kDevHalfPi = 1.570796327;
constexpr double kDevPi = 3.141592654;

constexpr std::string_view kDevLetters = "ａｂｃｄｅｆｇｈｉｊｋｌｍｎｏｐｑｒｓｔｕｖｗｘｙｚ";
constexpr std::string_view kDevIroha =
    "イロハニホヘトチリヌルヲワカヨタレソツネナラムウヰノオクヤマケフコエテアサキユメミシヱヒモセスン";
// Every character of both orders takes three bytes in UTF-8.
constexpr std::size_t kDevCharBytes = 3;

// Picks a character by its place, wrapping at the end of the order: with 26 letters, number 27
// gives index (27 - 1) % 26 = 0, the first letter again. The index is multiplied by the three
// bytes of a character, so an order holding characters of another length would be cut in the
// middle.
std::string devNthChar(std::string_view order, int number)
{
    const int count = static_cast<int>(order.size() / kDevCharBytes);
    const int index = number < 1 ? 0 : (number - 1) % count;
    return std::string(order.substr(static_cast<std::size_t>(index) * kDevCharBytes, kDevCharBytes));
}

std::string devSpaces(int count)
{
    // A negative count gives no spaces; MakeSideDimension relies on this when it passes a
    // difference that can be of either sign.
    return count > 0 ? std::string(static_cast<std::size_t>(count), ' ') : std::string();
}

// The text's length as the drawing counts it: CP932 bytes; a character CP932
// lacks counts as two, like the full-width characters it stands among.
std::size_t devByteLength(const std::string& text)
{
    try {
        return cp932::byteLength(text);
    } catch (const cp932::ConversionError&) {
        return text.size();
    }
}

void devScaled(CStroke& s, int lineType, int layer, double scale)
{
    s.SetProperty(stroke_property::kLineType, lineType);
    s.SetProperty(stroke_property::kLayer, layer);
    s.SetProperty(stroke_property::kScale, static_cast<int>(scale));
}

std::unique_ptr<CText> devText(const std::string& text, const CDPoint& pos, double width, double height, double angle,
                               unsigned code, const CurrentDrawingSettings& cur)
{
    auto t = std::make_unique<CText>(text, pos, width, height, 0.0, angle, code);
    t->addStyle(cur.curFont, cur.curCharSet);
    return t;
}

// A balloon round the label, its circle centred on the label's place: the
// leader is the one point on the circle's left, so the circle keeps its
// place whenever the balloon is moved or turned with the drawing.
std::unique_ptr<CPulloutBalloon> devBalloon(const CDPoint& pos, const std::string& label, const CText& text)
{
    const double w = text.GetTextLength();
    const double h = text.GetHeight();
    // Half the diagonal of the text's box plus a margin of 1, so the corners stay inside the
    // circle: a text 6 wide and 8 high gives 10 / 2 + 1 = 6.
    const double radius = std::sqrt(w * w + h * h) / 2.0 + 1.0;
    CLine leader;
    leader.AddPt(CDPoint(pos.x - radius, pos.y));
    auto balloon = std::make_unique<CPulloutBalloon>(&leader, 1, std::string(), label, std::string());
    // The prepared text is assigned over the balloon's own, so that the label has the width,
    // height and font worked out for its row. The circle has to be placed after this.
    balloon->GetBalloonText() = text;
    balloon->Move(CDPoint(0.0, 0.0)); // places the circle and text for the text's measures
    return balloon;
}

} // namespace

SlopeAreaLayers SlopeAreaLayersOf(const SlopeAreaSettings& settings)
{
    const auto& l = settings.layerNum;
    return SlopeAreaLayers{l[0], l[1], l[2], l[3], l[4], l[5], l[6]};
}

CurrentDrawingSettings DevelopmentSettingsOf(const CBlockArray* list, const CurrentDrawingSettings& rounding)
{
    // The rounding of the argument goes in first and the list's is copied over it, so the argument
    // counts only when there is no list.
    CurrentDrawingSettings cur;
    cur.curKeta1 = rounding.curKeta1;
    cur.curKeta2 = rounding.curKeta2;
    cur.curMarume = rounding.curMarume;
    cur.curTan5 = rounding.curTan5;
    if (list == nullptr)
        return cur;
    list->CopyRoundingTo(cur);
    cur.curFont = list->font;
    cur.curCharSet = list->charSet;
    cur.curZuTextW = list->zuTextW;
    cur.curZuTextH = list->zuTextH;
    // The figure reads line types 0, 1, 4 and 5 of the list; 2 and 3 are not taken over here.
    cur.curOuterLType = list->lType[0];
    cur.curInnerLType = list->lType[1];
    cur.curTextLType = list->lType[4];
    cur.curKakkoLType = list->lType[5];
    cur.curKakkoOn1 = list->kakkoOn1;
    cur.curKakkoDisp1 = list->kakkoDisp1;
    cur.curKakkoPos = list->kakkoPos;
    return cur;
}

double DevelopmentLabelSize(const CBlockArray* list)
{
    return list != nullptr ? list->bangouSize : 5.0;
}

std::string GetNumberLabel(int number, int /*numSymbolCode*/, int numMojiCode)
{
    switch (numMojiCode) {
    case 0:
        return std::to_string(number);
    case 1:
        return devNthChar(kDevLetters, number);
    case 2:
        return devNthChar(kDevIroha, number);
    default:
        return {};
    }
}

std::unique_ptr<CLine> MakeTableLine(const CDPoint& a, const CDPoint& b, int lineType, int layer)
{
    auto line = std::make_unique<CLine>();
    line->AddPt(a);
    line->AddPt(b);
    line->SetProperty(stroke_property::kLineType, lineType);
    line->SetProperty(stroke_property::kLayer, layer);
    return line;
}

CText& MakeTableText(CMyObList& list, const std::string& text, const CDPoint& pos, double width, double height,
                     unsigned code, int lineType, int layer, const CurrentDrawingSettings& cur)
{
    auto t = devText(text, pos, width, height, 0.0, code, cur);
    t->SetProperty(stroke_property::kLineType, lineType);
    t->SetProperty(stroke_property::kLayer, layer);
    // The list owns the text from here on; the reference is good only as long as the list keeps
    // it.
    return static_cast<CText&>(list.AddTail(std::move(t)));
}

// Places up to two texts at the middle of a side. Both are shifted at right angles to the reading
// direction, not to the side's own direction, so above and below mean what a reader of the text
// sees, whichever way the side runs.
std::unique_ptr<CMyObList> MakeSideDimension(const CDPoint& from, const CDPoint& to, double scale, double length,
                                             double bracket, int lowerSide, const CurrentDrawingSettings& cur,
                                             const SlopeAreaLayers& layers)
{
    auto list = std::make_unique<CMyObList>();
    const double f = 1000.0 / scale;
    const CDPoint a = from * f;
    const CDPoint b = to * f;
    const CDPoint m = (a + b) / 2.0;

    double angle = MyAtan(a, b);
    // A side pointing left would carry its text upside down, so the text is turned by half a turn:
    // a side at 170 degrees gets a text lying at the equivalent of -10 degrees.
    if (std::fabs(angle) > kDevHalfPi)
        angle = NormalizeAngle(angle + kDevPi);

    const double h = cur.curZuTextH;
    const CDPoint u(std::cos(angle + kDevHalfPi), std::sin(angle + kDevHalfPi));
    // With a text height of 3 the near shift is 0.3 and the far one 3 above the side. Below it
    // both are -3, and the near one becomes -6 when a bracketed value shares that side, which
    // leaves the two texts one height apart.
    double q = 0.1 * h;
    double r = h;
    if (lowerSide != 0) {
        q = -h;
        r = -h;
        if (cur.curKakkoPos != 2 && cur.curKakkoOn1 == 1)
            q = -2.0 * h;
    }
    const CDPoint nearShift = u * q;
    const CDPoint farShift = u * r;

    if (length > 0.0) {
        std::string text =
            FormatRoundedNumber(length, cur.curKeta1[0], cur.curKeta2[0], cur.curMarume[0], cur.curTan5[0]);
        // Whichever text has the smaller curKeta1 is filled up with trailing spaces: with 2 for
        // lengths and 3 for bracketed values, the length gets one space and the bracketed value,
        // at -1, none.
        if (cur.curKakkoOn1 == 1)
            text += devSpaces(cur.curKeta1[2] - cur.curKeta1[0]);
        const CDPoint pos = (cur.curKakkoPos == 1 && cur.curKakkoOn1 == 1) ? m + farShift : m + nearShift;
        auto t = devText(text, pos, cur.curZuTextW, cur.curZuTextH, angle, 14, cur);
        devScaled(*t, cur.curTextLType, layers.defLayerNum2, scale);
        list->AddTail(std::move(t));
    }
    if (bracket > 0.0 && cur.curKakkoOn1 == 1) {
        std::string text =
            FormatRoundedNumber(bracket, cur.curKeta1[2], cur.curKeta2[2], cur.curMarume[2], cur.curTan5[2]);
        if (cur.curKakkoDisp1 == 1)
            text = "(" + text + ")";
        text += devSpaces(cur.curKeta1[0] - cur.curKeta1[2]);
        // Position 0 stacks the bracketed value over the length and position 1 puts it under the
        // length, both on the same side of the line. Any other position sends it across the line,
        // opposite the length.
        CDPoint pos = m - nearShift;
        unsigned code = 6;
        if (cur.curKakkoPos == 0) {
            pos = m + farShift;
            code = 14;
        } else if (cur.curKakkoPos == 1) {
            pos = m + nearShift;
            code = 14;
        }
        auto t = devText(text, pos, cur.curZuTextW, cur.curZuTextH, angle, code, cur);
        devScaled(*t, cur.curKakkoLType, layers.defLayerNum3, scale);
        list->AddTail(std::move(t));
    }
    return list;
}

// Line and dimensions are decided separately: a side too short for a line can still get its texts.
// A length that is not positive asks for the bare line, and the bracketed value is then left out
// too, even if it is positive.
std::unique_ptr<CMyObList> MakeSideLine(const CDPoint& from, const CDPoint& to, int outer, double scale, double length,
                                        double bracket, const CurrentDrawingSettings& cur,
                                        const SlopeAreaLayers& layers)
{
    auto list = std::make_unique<CMyObList>();
    const double f = 1000.0 / scale;
    if (Hypot(from, to) > 1e-7) {
        auto line = std::make_unique<CLine>();
        line->AddPt(from * f);
        line->AddPt(to * f);
        devScaled(*line, outer == 1 ? cur.curOuterLType : cur.curInnerLType, layers.defLayerNum1, scale);
        list->AddTail(std::move(line));
    }
    if (length > 0.0) {
        auto dims = MakeSideDimension(from, to, scale, length, bracket, 0, cur, layers);
        list->AddTailList(*dims);
    }
    return list;
}

std::unique_ptr<CMyObList> MakeDevelopment(const CTriangleBlock& block, double scale, const CBlockArray* list,
                                           const SlopeAreaLayers& layers, const CurrentDrawingSettings& rounding)
{
    // A scale that is not a positive number would put every point at
    // infinity (or NaN), which no entity takes: nothing is drawn.
    if (!std::isfinite(scale) || scale <= 0.0)
        return nullptr;
    const CurrentDrawingSettings cur = DevelopmentSettingsOf(list, rounding);
    const double labelSize = DevelopmentLabelSize(list);

    const int n = block.GetSize();
    if (n < 1)
        return nullptr;
    // The centre comes from the block before it is turned. The turning is done on a copy, so the
    // caller's block keeps its vertices and flags.
    const CVect box = block.GetBoundRect();
    const CDPoint centre = (box.start + box.end) / 2.0;
    std::unique_ptr<CTriangleBlock> copy = block.MakeRotatedCopy(centre, block.blockAngle);
    if (!copy)
        return nullptr;

    const double f = 1000.0 / scale;
    auto result = std::make_unique<CMyObList>();
    auto add = [&](std::unique_ptr<CMyObList> part) { result->AddTailList(*part); };

    for (int i = 0; i < n; ++i) {
        CTriangle& t = *copy->GetTriangle(i);
        // The first row has no row before it to look back at. Flag 2 sends it down the branch that
        // draws the base on its own; only the copy is changed.
        if (i == 0)
            t.stepFlag = 2;
        if (t.stepFlag == 2) {
            add(MakeSideLine(t.pt[0], t.pt[1], i == 0 ? 1 : 0, scale, t.sideA, t.kakkoA, cur, layers));
        } else {
            // The previous row's top runs between its pt[3] and pt[2]. The four cases look for the
            // corner where that top meets this base: j is the common corner, k the other end of
            // the top and l the other end of the base.
            const CTriangle& p = *copy->GetTriangle(i - 1);
            CDPoint j;
            CDPoint k;
            CDPoint l;
            bool shared = true;
            if (t.pt[0] == p.pt[3]) {
                j = t.pt[0];
                k = p.pt[2];
                l = t.pt[1];
            } else if (t.pt[0] == p.pt[2]) {
                j = t.pt[0];
                k = p.pt[3];
                l = t.pt[1];
            } else if (t.pt[1] == p.pt[3]) {
                j = t.pt[1];
                k = p.pt[2];
                l = t.pt[0];
            } else if (t.pt[1] == p.pt[2]) {
                j = t.pt[1];
                k = p.pt[3];
                l = t.pt[0];
            } else {
                shared = false;
            }
            if (shared) {
                if (p.sideC > t.sideA)
                    std::swap(k, l);
                add(MakeSideLine(j, k, 0, scale, -1.0, -1.0, cur, layers));
                add(MakeSideLine(k, l, 1, scale, -1.0, -1.0, cur, layers));
                // Undoes the ordering for the dimensions: now l is the far end of the previous top
                // and k that of the base, whichever is longer. Without this a base of 5 on a top
                // of 3 would have its two lengths at each other's middle.
                if (t.sideA > p.sideC)
                    std::swap(k, l);
                // The two lengths go on opposite sides of the common line. When j to l points
                // left, MakeSideDimension turns the text and with it what counts as above, so the
                // flag is turned over to match.
                int d = t.stepFlag;
                if (std::fabs(MyAtan(j, l)) > kDevHalfPi)
                    d = d == 0 ? 1 : 0;
                add(MakeSideDimension(j, l, scale, p.sideC, p.kakkoC, d, cur, layers));
                add(MakeSideDimension(j, k, scale, t.sideA, t.kakkoA, d == 0 ? 1 : 0, cur, layers));
            } else {
                // A step whose base meets no end of the previous top side (a
                // chain laid out before its rows changed): the base is drawn
                // on its own so that no side goes missing.
                add(MakeSideLine(t.pt[0], t.pt[1], 0, scale, t.sideA, t.kakkoA, cur, layers));
            }
        }
        add(MakeSideLine(t.pt[1], t.pt[2], 1, scale, t.sideB, t.kakkoB, cur, layers));
        // Earlier rows leave their top to the row that follows, which draws it along with its own
        // base. Only the last row has no follower.
        if (i == n - 1)
            add(MakeSideLine(t.pt[3], t.pt[2], 1, scale, t.sideC, t.kakkoC, cur, layers));
        // When pt[3] falls on pt[0] there is no fourth side. Otherwise it is drawn bare, the
        // negative lengths holding back the dimensions.
        if (!(t.pt[3] == t.pt[0]))
            add(MakeSideLine(t.pt[0], t.pt[3], 1, scale, -999.0, -999.0, cur, layers));

        const CDPoint centroid =
            (t.shapeFlag == 0 ? (t.pt[0] + t.pt[1] + t.pt[2]) / 3.0 : (t.pt[0] + t.pt[1] + t.pt[2] + t.pt[3]) / 4.0) *
            f;
        const std::string label = GetNumberLabel(i + block.blockHead, block.numSymbolCode, block.numMojiCode);
        const std::size_t len = devByteLength(label);
        // The width shrinks as the label grows, so that bytes times width stays at twice the label
        // size: at size 5, one byte gives 10, two give 5 and four give 2.5. An empty label takes
        // the size itself, which avoids a division by zero.
        const double width = len > 0 ? labelSize * 2.0 / static_cast<double>(len) : labelSize;
        auto text = devText(label, centroid, width, labelSize, 0.0, 22, cur);
        text->SetProperty(stroke_property::kLineType, cur.curTextLType);
        text->SetProperty(stroke_property::kLayer, layers.defLayerNum2);
        if (block.numSymbolCode != 0) {
            auto balloon = devBalloon(centroid, label, *text);
            // Symbol code 0 means no balloon, so the balloon types start one lower: code 1 gives
            // type 0.
            balloon->SetBalloonType(block.numSymbolCode - 1);
            balloon->SetProperty(stroke_property::kLineType, cur.curTextLType);
            balloon->SetProperty(stroke_property::kLayer, layers.defLayerNum2);
            result->AddTail(std::move(balloon));
        } else {
            result->AddTail(std::move(text));
        }
    }

    // Centres by the extents of the finished entities, texts and balloons included, not by the
    // block's box. The extents are taken again afterwards because the first ones describe the
    // place before the move.
    if (const auto extents = result->SetMinMax()) {
        const CDPoint mid = (extents->start + extents->end) / 2.0;
        result->Offset(mid, 1);
        result->SetMinMax();
    }
    result->SetStop(0);
    return result;
}

// The rounding argument is left at its default here, since the list's own rounding replaces it.
std::unique_ptr<CMyObList> MakeDevelopment(const CBlockArray& list, const SlopeAreaLayers& layers)
{
    const CTriangleBlock* block = list.GetBlock(list.curBlock);
    if (block == nullptr)
        return nullptr;
    return MakeDevelopment(*block, list.gbScale, &list, layers);
}

} // namespace tarvek::cad::slope
