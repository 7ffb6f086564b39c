/*
 * Checks how laid-out triangle rows become a list of strokes: side lines, dimension texts and
 * number labels. MakeDevelopment is tested on a whole block or block list, and MakeSideLine,
 * MakeSideDimension, GetNumberLabel and the table makers on their own. The helpers pick lines,
 * texts or balloons out of the list in drawing order, so an index such as lines[2] also pins the
 * order in which sides are drawn. Block drawings are moved to be centred, so their positions are
 * compared relative to the first line's start; the single-side makers are compared in absolute
 * coordinates.
 */
#include "cad/slopecommands/engine/slopearea/DevelopmentDrawing.h"

#include "cad/slopecommands/engine/slopearea/SlopeBlocks.h"

#include "platform/cadcore/Line.h"
#include "platform/cadcore/Pullout.h"
#include "platform/cadcore/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace tarvek::cad::slope {
namespace {

// A row with its sides and its laid-out vertices (P3 = P0 for a triangle).
CTriangle devRow(double a, double b, double c, CDPoint p0, CDPoint p1, CDPoint p2, int step = 2)
{
    CTriangle t(a, b, c);
    // The corners are set by hand, so these cases do not depend on LayoutTriangles. Step 2 means
    // the row's base is the whole top side of the row before; 0 and 1 place a base of another
    // length from one end or the other.
    t.pt = {p0, p1, p2, p0};
    t.stepFlag = step;
    return t;
}

// The first row of most cases: 3, 4, 5 on the x axis.
CTriangle devFirstRow()
{
    // The right angle is at P1, so side C runs from P0 to P2 and is 5 long. The centroid is (2,
    // 4/3), which is where the label is expected.
    return devRow(3, 4, 5, CDPoint(0, 0), CDPoint(3, 0), CDPoint(3, 4));
}

// The returned pointers refer to strokes owned by the list and must not outlive it.
std::vector<const CLine*> devLines(const CMyObList& list)
{
    std::vector<const CLine*> out;
    for (const CStroke& s : list)
        if (const auto* l = dynamic_cast<const CLine*>(&s))
            out.push_back(l);
    return out;
}

// A balloon's own text is not found here; it is reached through GetBalloonText. A block with
// symbol balloons therefore yields dimension texts only.
std::vector<const CText*> devTexts(const CMyObList& list)
{
    std::vector<const CText*> out;
    for (const CStroke& s : list)
        if (const auto* t = dynamic_cast<const CText*>(&s))
            out.push_back(t);
    return out;
}

std::vector<const CPulloutBalloon*> devBalloons(const CMyObList& list)
{
    std::vector<const CPulloutBalloon*> out;
    for (const CStroke& s : list)
        if (const auto* b = dynamic_cast<const CPulloutBalloon*>(&s))
            out.push_back(b);
    return out;
}

// The drawing is centred, so positions are compared from the first line's
// start, which was the model's (0, 0) (scale 1000: one model unit, one mm).
CDPoint devOrigin(const CMyObList& list)
{
    // Calls front(), so the list must hold at least one line. The tests assert the line count
    // before they call this.
    return devLines(list).front()->GetPt(0);
}

void devExpectPoint(const CDPoint& got, double x, double y, const std::string& what)
{
    // A tolerance is needed because centring adds an offset that devOrigin subtracts again, which
    // leaves rounding errors.
    EXPECT_NEAR(got.x, x, 1e-8) << what;
    EXPECT_NEAR(got.y, y, 1e-8) << what;
}

TEST(DevelopmentDrawing, OneTriangleGivesThreeOuterLinesTheirDimensionsAndLabelOne)
{
    CTriangleBlock block("A");
    block.AddTriangle(devFirstRow());
    const SlopeAreaLayers layers;
    const auto list = MakeDevelopment(block, 1000.0, nullptr, layers);
    ASSERT_NE(list, nullptr);

    const auto lines = devLines(*list);
    ASSERT_EQ(lines.size(), 3u);
    for (const CLine* l : lines) {
        EXPECT_EQ(l->GetProperty(stroke_property::kLineType), 1); // outline line type without a list
        EXPECT_EQ(l->GetProperty(stroke_property::kLayer), 2);
        EXPECT_EQ(l->GetProperty(stroke_property::kScale), 1000);
    }
    const CDPoint o = devOrigin(*list);
    devExpectPoint(lines[0]->GetPt(1) - o, 3, 0, "base end");
    devExpectPoint(lines[1]->GetPt(0) - o, 3, 0, "side B from P1");
    devExpectPoint(lines[1]->GetPt(1) - o, 3, 4, "side B to P2");
    // The top side is drawn from P3 to P2, not from P2 to P3. For a triangle P3 equals P0, and
    // this direction decides on which side the dimension text lands.
    devExpectPoint(lines[2]->GetPt(0) - o, 0, 0, "top side from P3");
    devExpectPoint(lines[2]->GetPt(1) - o, 3, 4, "top side to P2");

    const auto texts = devTexts(*list);
    ASSERT_EQ(texts.size(), 3u);
    // Height 2.5: 0.25 to the left of each side's direction, from its middle.
    const struct {
        const char* text;
        double x, y, angle;
    } dims[] = {
        {"3.00", 1.5, 0.25, 0.0}, {"4.00", 2.75, 2.0, std::numbers::pi / 2}, {"5.00", 1.3, 2.15, std::atan2(4.0, 3.0)}};
    // Example for 5.00: the middle of the side is (1.5, 2) and its direction (0.6, 0.8). Left of
    // that is (-0.8, 0.6), and 0.25 of it is (-0.2, 0.15), which gives (1.3, 2.15).
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(texts[i]->GetString(), dims[i].text);
        devExpectPoint(texts[i]->GetOrg() - o, dims[i].x, dims[i].y, dims[i].text);
        EXPECT_NEAR(texts[i]->GetAngle(), dims[i].angle, 1e-9);
        EXPECT_EQ(texts[i]->GetPosition(), 14u);
        EXPECT_EQ(texts[i]->GetProperty(stroke_property::kLayer), 3);
        EXPECT_EQ(texts[i]->GetProperty(stroke_property::kLineType), 2);
        EXPECT_EQ(texts[i]->GetFontName(), "ＭＳ ゴシック");
    }

    const auto balloons = devBalloons(*list);
    ASSERT_EQ(balloons.size(), 1u); // the block's default symbol ○
    const CText& label = balloons[0]->GetBalloonText();
    EXPECT_EQ(label.GetString(), "1");
    EXPECT_EQ(balloons[0]->GetBalloonType(), 0);
    devExpectPoint(label.GetOrg() - o, 2.0, 4.0 / 3.0, "label at the centroid");
    devExpectPoint(balloons[0]->GetBalloonCentre() - o, 2.0, 4.0 / 3.0, "balloon round the label");
    EXPECT_DOUBLE_EQ(label.GetWidth(), 10.0); // 5 x 2 / one byte
    EXPECT_DOUBLE_EQ(label.GetHeight(), 5.0);
    EXPECT_EQ(balloons[0]->GetProperty(stroke_property::kLayer), 3);
}

TEST(DevelopmentDrawing, TheDrawingIsCentredOnTheOrigin)
{
    CTriangleBlock block("A");
    block.AddTriangle(devFirstRow());
    const auto list = MakeDevelopment(block, 1000.0, nullptr, SlopeAreaLayers{});
    ASSERT_NE(list, nullptr);
    // The result is an optional and has to be checked before it is dereferenced. Its middle, not
    // the first corner of the row, is what lies at the origin.
    const auto box = list->GetMinMax();
    ASSERT_TRUE(box.has_value());
    EXPECT_NEAR((box->start.x + box->end.x) / 2, 0.0, 1e-9);
    EXPECT_NEAR((box->start.y + box->end.y) / 2, 0.0, 1e-9);
    ASSERT_TRUE(list->GetExtents().has_value());
    EXPECT_EQ(list->CanStop(), 0);
}

TEST(DevelopmentDrawing, StepNSharesTheInnerLineAndDrawsTheFirstTopSideOnce)
{
    CTriangleBlock block("A");
    block.AddTriangle(devFirstRow());
    // The second row stands on the first one's top side (3, 4) - (0, 0).
    block.AddTriangle(devRow(5, 4, 3, CDPoint(3, 4), CDPoint(0, 0), CDPoint(0, 4)));
    const auto list = MakeDevelopment(block, 1000.0, nullptr, SlopeAreaLayers{});
    ASSERT_NE(list, nullptr);

    const auto lines = devLines(*list);
    // Two lines from the first row (base and side B), then the shared side, then side B and the
    // top side of the second row. The first row leaves its top side to the row that stands on it;
    // drawing it in both would give six.
    ASSERT_EQ(lines.size(), 5u);
    int inner = 0;
    for (const CLine* l : lines)
        inner += l->GetProperty(stroke_property::kLineType) == 6 ? 1 : 0;
    EXPECT_EQ(inner, 1);
    const CDPoint o = devOrigin(*list);
    EXPECT_EQ(lines[2]->GetProperty(stroke_property::kLineType), 6);
    devExpectPoint(lines[2]->GetPt(0) - o, 3, 4, "shared side");
    devExpectPoint(lines[2]->GetPt(1) - o, 0, 0, "shared side");

    std::vector<std::string> dims;
    for (const CText* t : devTexts(*list))
        dims.push_back(t->GetString());
    // The shared side is dimensioned once as well: 5.00 appears a single time between the two
    // rows' own sides.
    EXPECT_EQ(dims, (std::vector<std::string>{"3.00", "4.00", "5.00", "4.00", "3.00"}));
    const auto balloons = devBalloons(*list);
    ASSERT_EQ(balloons.size(), 2u);
    EXPECT_EQ(balloons[0]->GetBalloonText().GetString(), "1");
    EXPECT_EQ(balloons[1]->GetBalloonText().GetString(), "2");
}

TEST(DevelopmentDrawing, StepsUAndDSplitTheLongerSideAndPutBothDimensionsOnOppositeSides)
{
    // The first row's top side runs (3, 4) - (0, 0), 5.0 long; the new base
    // is 3.0 from one end: U from (3, 4), D from (0, 0).
    const struct {
        // The side's unit vector is (0.6, 0.8). U goes 3 from (3, 4) towards (0, 0) and reaches
        // (1.2, 1.6); D ends its base at (0, 0) and starts it at (1.8, 2.4). The 5.00 stands 5 to
        // the right of the side's middle, (1.5, 2) + (4, -3) = (5.5, -1). The 3.00 stands 0.25 to
        // the left of the base's middle, for U (2.1, 2.8) + (-0.2, 0.15) = (1.9, 2.95).
        const char* name;
        int step;
        CDPoint base0, base1;
        CDPoint innerFrom, innerTo, outerTo; // J, K, L after the swap
        CDPoint previousDim, baseDim;        // the 5.0 and the 3.0 texts
    } cases[] = {
        {"U", 0, CDPoint(3, 4), CDPoint(1.2, 1.6), CDPoint(3, 4), CDPoint(1.2, 1.6), CDPoint(0, 0), CDPoint(5.5, -1),
         CDPoint(1.9, 2.95)},
        {"D", 1, CDPoint(1.8, 2.4), CDPoint(0, 0), CDPoint(0, 0), CDPoint(1.8, 2.4), CDPoint(3, 4), CDPoint(5.5, -1),
         CDPoint(0.7, 1.35)},
    };
    for (const auto& c : cases) {
        CTriangleBlock block("A");
        block.AddTriangle(devFirstRow());
        block.AddTriangle(devRow(3, 2, 2, c.base0, c.base1, CDPoint(0, 4), c.step));
        const auto list = MakeDevelopment(block, 1000.0, nullptr, SlopeAreaLayers{});
        ASSERT_NE(list, nullptr) << c.name;
        const auto lines = devLines(*list);
        // base, side B of the first row; inner, outer; side B and top of the second
        ASSERT_EQ(lines.size(), 6u) << c.name;
        const CDPoint o = devOrigin(*list);
        EXPECT_EQ(lines[2]->GetProperty(stroke_property::kLineType), 6) << c.name;
        devExpectPoint(lines[2]->GetPt(0) - o, c.innerFrom.x, c.innerFrom.y, std::string(c.name) + " inner from");
        devExpectPoint(lines[2]->GetPt(1) - o, c.innerTo.x, c.innerTo.y, std::string(c.name) + " inner to");
        EXPECT_EQ(lines[3]->GetProperty(stroke_property::kLineType), 1) << c.name;
        // The outer piece starts where the inner one ends, so together they cover the first row's
        // top side without a gap. For U that is (3, 4) to (1.2, 1.6), then on to (0, 0).
        devExpectPoint(lines[3]->GetPt(0) - o, c.innerTo.x, c.innerTo.y, std::string(c.name) + " outer from");
        devExpectPoint(lines[3]->GetPt(1) - o, c.outerTo.x, c.outerTo.y, std::string(c.name) + " outer to");

        const auto texts = devTexts(*list);
        ASSERT_EQ(texts.size(), 6u) << c.name; // 3.00 4.00 | 5.00 3.00 | 2.00 2.00
        EXPECT_EQ(texts[2]->GetString(), "5.00");
        devExpectPoint(texts[2]->GetOrg() - o, c.previousDim.x, c.previousDim.y, std::string(c.name) + " 5.00");
        EXPECT_EQ(texts[3]->GetString(), "3.00");
        devExpectPoint(texts[3]->GetOrg() - o, c.baseDim.x, c.baseDim.y, std::string(c.name) + " 3.00");
        // Both read along the side, turned to read left to right.
        EXPECT_NEAR(texts[2]->GetAngle(), std::atan2(4.0, 3.0), 1e-9) << c.name;
        EXPECT_NEAR(texts[3]->GetAngle(), std::atan2(4.0, 3.0), 1e-9) << c.name;
    }
}

TEST(DevelopmentDrawing, BracketValuesStandByTheirPositionSetting)
{
    // A level side from (0, 0) to (10, 0) at 1 : 1000, text height 2.5.
    const struct {
        // With the side on y = 0, each expected y is the offset itself. Position 0 puts the length
        // nearest the side and the bracket beyond it, 1 swaps the two, and 2 puts the bracket
        // across the side. The lower flag moves the length below the side, and in position 2 the
        // bracket then goes above.
        int pos, lower;
        double lengthY, bracketY;
        unsigned bracketCode;
    } cases[] = {
        {0, 0, 0.25, 2.5, 14},  {1, 0, 2.5, 0.25, 14},  {2, 0, 0.25, -0.25, 6},
        {0, 1, -5.0, -2.5, 14}, {1, 1, -2.5, -5.0, 14}, {2, 1, -2.5, 2.5, 6},
    };
    for (const auto& c : cases) {
        CurrentDrawingSettings cur;
        cur.curKakkoPos = c.pos;
        const auto list =
            MakeSideDimension(CDPoint(0, 0), CDPoint(10, 0), 1000.0, 10.0, 9.0, c.lower, cur, SlopeAreaLayers{});
        const auto texts = devTexts(*list);
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0]->GetString(), "10.00");
        EXPECT_NEAR(texts[0]->GetOrg().y, c.lengthY, 1e-8) << c.pos << "/" << c.lower;
        EXPECT_EQ(texts[0]->GetPosition(), 14u);
        EXPECT_EQ(texts[1]->GetString(), "(9.00)");
        EXPECT_NEAR(texts[1]->GetOrg().y, c.bracketY, 1e-8) << c.pos << "/" << c.lower;
        EXPECT_NEAR(texts[1]->GetOrg().x, 5.0, 1e-8);
        EXPECT_EQ(texts[1]->GetPosition(), c.bracketCode) << c.pos << "/" << c.lower;
        // The bracket text has a layer and line type of its own, 4 and 3, where the length text of
        // a default drawing has 3 and 2.
        EXPECT_EQ(texts[1]->GetProperty(stroke_property::kLayer), 4);
        EXPECT_EQ(texts[1]->GetProperty(stroke_property::kLineType), 3);
    }
}

TEST(DevelopmentDrawing, BracketTextIsRoundedByItsOwnDecimalsWithOrWithoutParentheses)
{
    CurrentDrawingSettings cur;
    // The first entry, 3, gives the length its three decimals. The bracket value gets two, so
    // 12.3456 becomes 12.35 and is not cut to 12.34.
    cur.curKeta1 = {3, 2, 2, 2};
    cur.curKeta2 = {3, 2, 2, 2};
    cur.curMarume = {1, 1, 1, 1};
    const struct {
        int disp;
        const char* length;
        const char* bracket;
    } cases[] = {{1, "10.000", "(12.35) "}, {0, "10.000", "12.35 "}};
    for (const auto& c : cases) {
        cur.curKakkoDisp1 = c.disp;
        const auto list =
            MakeSideDimension(CDPoint(0, 0), CDPoint(10, 0), 1000.0, 10.0, 12.3456, 0, cur, SlopeAreaLayers{});
        const auto texts = devTexts(*list);
        ASSERT_EQ(texts.size(), 2u);
        // The shorter of the two gets the spaces that line both up on the right.
        EXPECT_EQ(texts[0]->GetString(), c.length);
        // The one space makes up for one decimal fewer. It follows from the decimals and not from
        // the text length: 10.00 and (9.00) in the test above get no space. With parentheses it
        // stands after the closing one.
        EXPECT_EQ(texts[1]->GetString(), c.bracket);
    }
    // Without brackets shown only the length is written, and a bracket value
    // of -1 (not entered) writes nothing either.
    cur.curKakkoOn1 = 0;
    // The list is a temporary that lives until the end of the full expression. Taking just the
    // count is fine; keeping the pointers would leave them dangling.
    EXPECT_EQ(
        devTexts(*MakeSideDimension(CDPoint(0, 0), CDPoint(10, 0), 1000.0, 10.0, 12.3456, 0, cur, SlopeAreaLayers{}))
            .size(),
        1u);
    // Brackets are switched on again, so that in the next check the -1 alone accounts for the
    // missing text.
    cur.curKakkoOn1 = 1;
    EXPECT_EQ(devTexts(*MakeSideDimension(CDPoint(0, 0), CDPoint(10, 0), 1000.0, 10.0, -1.0, 0, cur, SlopeAreaLayers{}))
                  .size(),
              1u);
}

TEST(DevelopmentDrawing, ASideRunningRightToLeftReadsLeftToRight)
{
    const CurrentDrawingSettings cur;
    // The side's own angle is 180 degrees, and left of that direction would be y = -0.25. The
    // expected +0.25 shows that the offset is taken after the text has been turned to read from
    // the left.
    const auto list = MakeSideDimension(CDPoint(10, 0), CDPoint(0, 0), 1000.0, 10.0, -1.0, 0, cur, SlopeAreaLayers{});
    const auto texts = devTexts(*list);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NEAR(texts[0]->GetAngle(), 0.0, 1e-8);
    EXPECT_NEAR(texts[0]->GetOrg().y, 0.25, 1e-8); // above the side as read
}

TEST(DevelopmentDrawing, SideLineSkipsZeroLengthsAndLengthsNotEntered)
{
    const CurrentDrawingSettings cur;
    const SlopeAreaLayers layers;
    // 1e-7 long: no line; its length still gets its text.
    auto tiny = MakeSideLine(CDPoint(0, 0), CDPoint(1e-7, 0), 1, 1000.0, 2.0, -1.0, cur, layers);
    EXPECT_TRUE(devLines(*tiny).empty());
    EXPECT_EQ(devTexts(*tiny).size(), 1u);
    // -999 (a closing side) and -1: a line without text.
    for (double length : {-999.0, -1.0, 0.0}) {
        // The same value goes in as length and as bracket, so an empty result covers both texts.
        // Zero counts as not entered, just like the negative values.
        auto side = MakeSideLine(CDPoint(0, 0), CDPoint(5, 0), 1, 1000.0, length, length, cur, layers);
        EXPECT_EQ(devLines(*side).size(), 1u);
        EXPECT_TRUE(devTexts(*side).empty()) << length;
    }
    // 1 : 100 scales every coordinate by 10.
    auto scaled = MakeSideLine(CDPoint(1, 2), CDPoint(3, 2), 0, 100.0, -1.0, -1.0, cur, layers);
    ASSERT_EQ(devLines(*scaled).size(), 1u);
    devExpectPoint(devLines(*scaled)[0]->GetPt(0), 10, 20, "scaled from");
    devExpectPoint(devLines(*scaled)[0]->GetPt(1), 30, 20, "scaled to");
    EXPECT_EQ(devLines(*scaled)[0]->GetProperty(stroke_property::kLineType), 6);
    EXPECT_EQ(devLines(*scaled)[0]->GetProperty(stroke_property::kScale), 100);
}

TEST(DevelopmentDrawing, ATrapezoidGetsItsClosingSideWithoutDimension)
{
    CTriangleBlock block("A");
    CTriangle t(4, 2, 2);
    t.shapeFlag = 1;
    // P3 differs from P0 here, which leaves a gap between them that a triangle does not have. The
    // fourth line closes it.
    t.pt = {CDPoint(0, 0), CDPoint(4, 0), CDPoint(3, 2), CDPoint(1, 2)};
    block.AddTriangle(t);
    const auto list = MakeDevelopment(block, 1000.0, nullptr, SlopeAreaLayers{});
    ASSERT_NE(list, nullptr);
    const auto lines = devLines(*list);
    ASSERT_EQ(lines.size(), 4u);
    const CDPoint o = devOrigin(*list);
    devExpectPoint(lines[3]->GetPt(0) - o, 0, 0, "closing from P0");
    devExpectPoint(lines[3]->GetPt(1) - o, 1, 2, "closing to P3");
    // Four lines but three texts, because the closing side has no entered length.
    EXPECT_EQ(devTexts(*list).size(), 3u);
    // The label stands on the mean of the four corners.
    devExpectPoint(devBalloons(*list)[0]->GetBalloonText().GetOrg() - o, 2.0, 1.0, "trapezoid label");
}

TEST(DevelopmentDrawing, LabelsFollowTheCharacterOrder)
{
    const struct {
        // Letters wrap after 26 and kana after 48, so 27 and 49 give the first character again.
        // Zero and negative numbers also give the first character, and an unknown character code
        // gives an empty label.
        int number, moji;
        const char* label;
    } cases[] = {
        {1, 0, "1"},  {12, 0, "12"}, {1, 1, "ａ"},  {26, 1, "ｚ"}, {27, 1, "ａ"}, {0, 1, "ａ"},
        {1, 2, "イ"}, {2, 2, "ロ"},  {48, 2, "ン"}, {49, 2, "イ"}, {-3, 2, "イ"}, {5, 3, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetNumberLabel(c.number, 1, c.moji), c.label) << c.number << "/" << c.moji;
}

TEST(DevelopmentDrawing, SymbolCodeChoosesBalloonOrPlainText)
{
    const struct {
        // Code 0 writes the label as a plain text. The other codes draw a balloon whose type is
        // one less than the code: 1 gives type 0 and 3 gives type 2.
        int symbol;
        int balloons;
        int balloonType;
    } cases[] = {{0, 0, -1}, {1, 1, 0}, {3, 1, 2}};
    for (const auto& c : cases) {
        CTriangleBlock block("A");
        block.numSymbolCode = c.symbol;
        block.numMojiCode = 1;
        // The first row is numbered from the block's head, so a head of 27 reaches the wrap to the
        // first letter without 27 rows.
        block.blockHead = 27;
        block.AddTriangle(devFirstRow());
        const auto list = MakeDevelopment(block, 1000.0, nullptr, SlopeAreaLayers{});
        ASSERT_NE(list, nullptr);
        const auto balloons = devBalloons(*list);
        ASSERT_EQ(static_cast<int>(balloons.size()), c.balloons) << c.symbol;
        if (c.balloons == 0) {
            const auto texts = devTexts(*list);
            // Three dimensions come first and the label last, which is why the label is texts[3].
            ASSERT_EQ(texts.size(), 4u);
            EXPECT_EQ(texts[3]->GetString(), "ａ");      // the 27th letter wraps to the first
            EXPECT_DOUBLE_EQ(texts[3]->GetWidth(), 5.0); // 5 x 2 / two bytes
            EXPECT_EQ(texts[3]->GetPosition(), 22u);
        } else {
            EXPECT_EQ(balloons[0]->GetBalloonType(), c.balloonType);
            EXPECT_EQ(balloons[0]->GetBalloonText().GetString(), "ａ");
        }
    }
}

TEST(DevelopmentDrawing, TheBlockListsSettingsApply)
{
    CBlockArray list;
    list.keta1 = {1, 2, 1, 2};
    list.keta2 = {1, 2, 1, 2};
    list.marume = {1, 1, 1, 1};
    // All six values differ, so a line type found in the drawing points to one entry: the outline
    // takes the first (7) and the dimension texts the fifth (11).
    list.lType = {7, 8, 9, 10, 11, 12};
    list.zuTextW = 3.0;
    list.zuTextH = 4.0;
    list.bangouSize = 6.0;
    list.font = "ＭＳ 明朝";
    list.charSet = 128;
    list.gbScale = 500.0;
    auto block = std::make_unique<CTriangleBlock>("A");
    // Without a symbol the label is an ordinary text, so devTexts finds it and its height can be
    // compared with bangouSize.
    block->numSymbolCode = 0;
    block->AddTriangle(devFirstRow());
    list.AddBlock(std::move(block));
    // This overload has no scale argument; it uses the list's gbScale, so 3 m come out as 3 x 1000
    // / 500 = 6 mm.
    const auto drawing = MakeDevelopment(list, SlopeAreaLayers{});
    ASSERT_NE(drawing, nullptr);
    const auto lines = devLines(*drawing);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]->GetProperty(stroke_property::kLineType), 7);
    EXPECT_EQ(lines[0]->GetProperty(stroke_property::kScale), 500);
    EXPECT_NEAR(lines[0]->GetLength(), 6.0, 1e-12); // 3 m at 1 : 500
    const auto texts = devTexts(*drawing);
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0]->GetString(), "3.0");
    EXPECT_EQ(texts[0]->GetProperty(stroke_property::kLineType), 11);
    EXPECT_DOUBLE_EQ(texts[0]->GetWidth(), 3.0);
    EXPECT_DOUBLE_EQ(texts[0]->GetHeight(), 4.0);
    EXPECT_EQ(texts[0]->GetFontName(), "ＭＳ 明朝");
    EXPECT_EQ(texts[0]->GetCharSet(), 128);
    EXPECT_DOUBLE_EQ(texts[3]->GetHeight(), 6.0);
}

TEST(DevelopmentDrawing, NoRowsOrNoUsableScaleDrawsNothing)
{
    CTriangleBlock empty("A");
    // The scale is usable here, so the null result comes from the missing rows alone.
    EXPECT_EQ(MakeDevelopment(empty, 100.0, nullptr, SlopeAreaLayers{}), nullptr);
    CTriangleBlock block("A");
    block.AddTriangle(devFirstRow());
    // NaN compares false with everything, so a check for scale <= 0 would let it through; the
    // scale has to be required to be greater than 0.
    for (double scale : {0.0, -100.0, std::nan("")})
        EXPECT_EQ(MakeDevelopment(block, scale, nullptr, SlopeAreaLayers{}), nullptr) << scale;
    CBlockArray none;
    EXPECT_EQ(MakeDevelopment(none, SlopeAreaLayers{}), nullptr);
}

TEST(DevelopmentDrawing, TableMakersSetLineTypeLayerAndFontWithoutScale)
{
    const auto line = MakeTableLine(CDPoint(0, 0), CDPoint(20, 0), 11, 6);
    EXPECT_EQ(line->GetSize(), 2);
    EXPECT_EQ(line->GetProperty(stroke_property::kLineType), 11);
    EXPECT_EQ(line->GetProperty(stroke_property::kLayer), 6);
    EXPECT_EQ(line->GetProperty(stroke_property::kScale), 1);

    CMyObList list;
    CurrentDrawingSettings cur;
    cur.curFont = "ＭＳ 明朝";
    cur.curCharSet = 128;
    // The text is appended to the list, which owns it. The returned reference is valid only as
    // long as the list keeps that stroke.
    CText& t = MakeTableText(list, "合計", CDPoint(10, -3), 2.5, 2.5, 14, 4, 7, cur);
    ASSERT_EQ(list.GetCount(), 1);
    EXPECT_EQ(&list.GetAt(0), &t);
    EXPECT_EQ(t.GetString(), "合計");
    EXPECT_EQ(t.GetPosition(), 14u);
    EXPECT_DOUBLE_EQ(t.GetAngle(), 0.0);
    EXPECT_EQ(t.GetFontName(), "ＭＳ 明朝");
    EXPECT_EQ(t.GetCharSet(), 128);
    EXPECT_EQ(t.GetProperty(stroke_property::kLayer), 7);
    EXPECT_EQ(t.GetProperty(stroke_property::kScale), 1);
}

TEST(DevelopmentDrawing, TwoTypedRowsLaidOutGiveFiveLinesFiveDimensionsAndTwoBalloons)
{
    CBlockArray list;
    list.keta1 = {3, 2, 2, 2};
    list.keta2 = {2, 2, 2, 2};
    list.lType = {11, 2, 11, 2, 4, 2};
    list.bangouSize = 3.5;
    list.zuTextW = 2.5;
    list.zuTextH = 2.5;
    list.font = "ＭＳ ゴシック";
    list.charSet = 1;
    auto block = std::make_unique<CTriangleBlock>("A");
    block->AddTriangle(CTriangle(3, 4, 5));
    CTriangle second(5, 6, 7);
    second.stepFlag = 2; // A equals the previous C
    block->AddTriangle(second);
    // These rows carry only their sides, and the drawing reads corners, so the layout has to run
    // first. It also has to come before the block is moved into the list, which leaves this
    // pointer null.
    ASSERT_EQ(block->LayoutTriangles(), -1);
    list.AddBlock(std::move(block));

    const auto drawing = MakeDevelopment(list, SlopeAreaLayers{});
    ASSERT_NE(drawing, nullptr);
    const auto lines = devLines(*drawing);
    ASSERT_EQ(lines.size(), 5u);
    // gbScale is left at its default, and the factor of 10 between sides and lines shows that
    // scale. The 50 stands third because the shared side is drawn with the second row.
    const double lengths[] = {30, 40, 50, 60, 70}; // 1 : 100
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_NEAR(lines[i]->GetLength(), lengths[i], 1e-9) << i;
    EXPECT_EQ(lines[2]->GetProperty(stroke_property::kLineType), 2); // the shared side
    std::vector<std::string> dims;
    for (const CText* t : devTexts(*drawing))
        dims.push_back(t->GetString());
    // The three decimals come from the first entry of keta1, the one value of 3 among the digit
    // settings.
    EXPECT_EQ(dims, (std::vector<std::string>{"3.000", "4.000", "5.000", "6.000", "7.000"}));
    const auto balloons = devBalloons(*drawing);
    ASSERT_EQ(balloons.size(), 2u);
    EXPECT_EQ(balloons[0]->GetBalloonText().GetString(), "1");
    EXPECT_EQ(balloons[1]->GetBalloonText().GetString(), "2");
    EXPECT_DOUBLE_EQ(balloons[1]->GetBalloonText().GetHeight(), 3.5);
}

TEST(DevelopmentDrawing, LayersComeFromASettingsRecordInOrder)
{
    SlopeAreaSettings s;
    s.layerNum = {10, 11, 12, 13, 14, 15, 16};
    const SlopeAreaLayers l = SlopeAreaLayersOf(s);
    // The array's entries go to the numbered fields in order, entry 0 to defLayerNum1 and entry 6
    // to defLayerNum7. The first, a middle and the last one are compared, so a shift by one would
    // show.
    EXPECT_EQ(l.defLayerNum1, 10);
    EXPECT_EQ(l.defLayerNum4, 13);
    EXPECT_EQ(l.defLayerNum7, 16);
    // Without a settings record the fields hold 2 to 8 at the two ends; 2 is the layer the outline
    // lines have in the first test.
    const SlopeAreaLayers factory;
    EXPECT_EQ(factory.defLayerNum1, 2);
    EXPECT_EQ(factory.defLayerNum7, 8);
}

} // namespace
} // namespace tarvek::cad::slope
