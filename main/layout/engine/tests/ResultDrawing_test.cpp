/*
 * Checks how a calculated anchor pattern is drawn, from rounding one free length up to a whole
 * pattern with its scaffold. The drawing tests fill row records, call one drawing function and
 * read back what it left behind: lines in a display list for the canvas, and call names and items
 * in a recording CAD export. The two outputs are separate, so a row can be drawn on the canvas
 * with no export at all. Sorting matters throughout, because the numbers, the lengths and the
 * drawn order all follow the rows from the top down. Expected coordinates are worked by hand from
 * anchors that run horizontally, so each one is a plain sum along x.
 */
#include "main/layout/engine/ResultDrawing.h"

#include "estimate/engine/CondRecords.h"
#include "main/cadlink/engine/DrawAshiba.h"
#include "main/cadlink/engine/ScaffoldAreas.h"
#include "main/data/SectionData.h"
#include "main/geometry/PlaneGeometry.h"
#include "main/layout/engine/PatternRows.h"
#include "main/layout/engine/ReactionBodyDrawing.h"
#include "main/layout/engine/tests/LayoutDrawingSupport.h"
#include "reaction/engine/CDataUragome.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tarvek::layout {
namespace {

using section::typPoint2D;
using test_drawing::pointText;
using test_drawing::RecordingExport;

// One rounding case: the inputs of RoundFreeLength, then the length and the raised flag expected
// from it. The name becomes part of the test's name, so it must be unique in the list and hold
// only characters that googletest accepts there.
struct FreeLengthCase {
    const char* name;
    double measured, offset, unit;
    float lower;
    double length;
    bool raised;
};

class FreeLengthRounding : public testing::TestWithParam<FreeLengthCase> {};

TEST_P(FreeLengthRounding, RoundsUpToTheUnitAndKeepsTheLowerLimit)
{
    const FreeLengthCase& c = GetParam();
    const RoundedFreeLength r = RoundFreeLength(c.measured, c.offset, c.unit, c.lower);
    EXPECT_DOUBLE_EQ(r.Length, c.length);
    EXPECT_EQ(r.Raised, c.raised);
}

INSTANTIATE_TEST_SUITE_P(
    ResultDrawing, FreeLengthRounding,
    testing::Values(FreeLengthCase{"HalfMetreUnitRoundsUp", 3.2, 0.45, 0.5, 0.0f, 4.0, false},
                    FreeLengthCase{"SumOnAUnitStays", 3.5, 0.5, 0.5, 0.0f, 4.0, false},
                    FreeLengthCase{"MetreUnit", 3.2, 0.45, 1.0, 0.0f, 4.0, false},
                    FreeLengthCase{"NoUnitKeepsTheMeasuredLength", 3.2, 0.45, 0.0, 0.0f, 3.2, false},
                    FreeLengthCase{"BelowTheLowerLimit", 3.2, 0.45, 0.0, 4.5f, 4.5, true}),
    [](const testing::TestParamInfo<FreeLengthCase>& info) { return std::string(info.param.name); });

// Both outputs of a drawing in one place. Members are initialised in the order they are declared,
// so list and transform must stay above canvas, which is built from them.
struct ResultTarget {
    section::DisplayList list;
    section::SectionViewTransform transform;
    cadlink::SectionCanvas canvas{list, transform};
    RecordingExport cad;
};

// A horizontal anchor pointing to -x (direction pi) from the face point
// (10, 5): head 0.5 m out at (10.5, 5), 4 m of free length to (6.5, 5), then
// a 3 m bond bar to (3.5, 5), 0.2 m wide.
TEST(ResultRow, AnchorFreeLengthBondBarAndDimensions)
{
    ResultTarget t;
    // The same recorder serves as both export pointers, so the calls made through either one land
    // in a single ordered list.
    BodyDrawing drawing{t.canvas, &t.cad, &t.cad, 1, false};
    ResultRow row;
    row.FacePoint = {10, 5};
    row.AnchorDirection = section::kSectionPi;
    row.HeadOffset = 0.5;
    row.FreeLength = 4.0;
    row.BondLength = 3.0;
    row.Inclination = 30.0f;
    const ResultRowPoints p = DrawResultRow(drawing, row, DrawnRangeBody{});

    EXPECT_NEAR(p.Head.X, 10.5, 1e-9);
    EXPECT_NEAR(p.Head.Y, 5.0, 1e-9);
    EXPECT_NEAR(p.FreeEnd.X, 6.5, 1e-9);
    EXPECT_NEAR(p.FarEnd.X, 3.5, 1e-9);
    EXPECT_NEAR(p.FarEnd.Y, 5.0, 1e-9);

    const auto lines = test_drawing::linesOf(t.list);
    ASSERT_EQ(lines.size(), 5u); // not sized: no body section
    // The first line is the free length from head to free end. The other four are the edges of the
    // bond bar.
    EXPECT_NEAR(lines[0].from.X, 10.5, 1e-9);
    EXPECT_NEAR(lines[0].to.X, 6.5, 1e-9);
    EXPECT_EQ(lines[0].pen, (section::DrawPen{kAnchorColour, 1.0, section::PenStyle::Solid}));
    // The bar is checked by its bounding box, so neither the order nor the direction of its edges
    // matters. The bounds start inverted, which lets the first end point replace them. With the
    // axis at y = 5 and a width of 0.2 the box runs from 4.9 to 5.1.
    double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    for (std::size_t k = 1; k < lines.size(); ++k)
        for (const typPoint2D& q : {lines[k].from, lines[k].to}) {
            minX = std::min(minX, q.X);
            maxX = std::max(maxX, q.X);
            minY = std::min(minY, q.Y);
            maxY = std::max(maxY, q.Y);
        }
    EXPECT_NEAR(minX, 3.5, 1e-9);
    EXPECT_NEAR(maxX, 6.5, 1e-9);
    EXPECT_NEAR(minY, 4.9, 1e-9);
    EXPECT_NEAR(maxY, 5.1, 1e-9);

    // Stops the test before the first two entries are read from a list that is too short.
    ASSERT_GE(t.cad.calls.size(), 2u);
    EXPECT_EQ(t.cad.calls[0], "layer 2");
    EXPECT_EQ(t.cad.calls[1], "type -1");
    EXPECT_EQ(std::count(t.cad.calls.begin(), t.cad.calls.end(), "entry"), 2);
    EXPECT_EQ(std::vector<std::string>(t.cad.calls.end() - 3, t.cad.calls.end()),
              (std::vector<std::string>{"size line", "size line", "size line"}));
    ASSERT_EQ(t.cad.sizeLines.size(), 3u);
    // The x range of each dimension: free length 10.5 to 6.5 (4 m), bond length 6.5 to 3.5 (3 m),
    // and the total 10.5 to 3.5 (7 m). The total has the larger distance, 1.4 against 0.8, so it
    // stands clear of the two partial dimensions.
    const std::vector<std::pair<double, double>> measured{{10.5, 6.5}, {6.5, 3.5}, {10.5, 3.5}};
    const std::vector<double> dist{0.8, 0.8, 1.4};
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_NEAR(t.cad.sizeLines[k].X1, measured[k].first, 1e-9) << k;
        EXPECT_NEAR(t.cad.sizeLines[k].X2, measured[k].second, 1e-9) << k;
        EXPECT_EQ(t.cad.sizeLines[k].dist, dist[k]);
        EXPECT_EQ(t.cad.sizeLines[k].Angle, 30.0);
        EXPECT_EQ(t.cad.sizeLines[k].LayerNo, 3);
    }
}

TEST(ResultRow, OutsideAnExportOnlyTheCanvasIsDrawn)
{
    ResultTarget t;
    // Null export pointers stand for drawing outside an export. The row must still reach the
    // canvas with the same five lines: one for the free length and four for the bar.
    BodyDrawing drawing{t.canvas, nullptr, nullptr, 1, false};
    ResultRow row;
    row.FacePoint = {10, 5};
    row.AnchorDirection = section::kSectionPi;
    row.FreeLength = 4.0;
    row.BondLength = 3.0;
    DrawResultRow(drawing, row, DrawnRangeBody{});
    EXPECT_TRUE(t.cad.calls.empty());
    EXPECT_EQ(test_drawing::linesOf(t.list).size(), 5u);
}

TEST(ResultRows, SortedTopFirstWithTheirLengths)
{
    // The heads lie at y = 2, 8 and 5, so the sorted order takes the old rows 1, 2, 0. Each free
    // length equals the height of its own row, which makes a length that did not move with its
    // point show up at once. The raised flag of the lowest row has to travel from index 0 to index
    // 2.
    PatternRows rows;
    rows.PlacedRowCount = 3;
    rows.RowHeadPoints[0] = rows.RowHeadPointsSorted[0] = {1, 2};
    rows.RowHeadPoints[1] = rows.RowHeadPointsSorted[1] = {2, 8};
    rows.RowHeadPoints[2] = rows.RowHeadPointsSorted[2] = {3, 5};
    rows.RowFreeLength = {};
    rows.RowFreeLength[0] = 2.0;
    rows.RowFreeLength[1] = 8.0;
    rows.RowFreeLength[2] = 5.0;
    std::array<std::int16_t, kLayoutRowCount> raised{};
    raised[0] = 1;
    RowLengths resultFree{};
    resultFree[0] = 2.0;
    resultFree[1] = 8.0;
    resultFree[2] = 5.0;
    SortRowsTopFirst(rows, raised, resultFree);
    EXPECT_EQ(rows.RowHeadPointsSorted[0].Y, 8.0);
    EXPECT_EQ(rows.RowHeadPointsSorted[1].Y, 5.0);
    EXPECT_EQ(rows.RowHeadPointsSorted[2].Y, 2.0);
    EXPECT_EQ(rows.RowFreeLength[0], 8.0);
    EXPECT_EQ(rows.RowFreeLength[2], 2.0);
    EXPECT_EQ(resultFree[1], 5.0);
    EXPECT_EQ(raised[2], 1);
    EXPECT_EQ(raised[0], 0);
    EXPECT_EQ(rows.RowHeadPoints[0].Y, 2.0) << "the placement order stays";
}

// Two rows, anchors horizontal toward -x, bond 3 m, free 4 m, head offset
// 0.5: the numbers stand 6.8 m to the left of the heads (10, 8) and (12, 4).
// The bottom row's leader 0.8 m further out, at (4.4, 4); the top row's
// angle mark at V = (2.2, 8), arms Q = (1.7, 8), R = (-0.8, 8), opening to
// the right since the slope falls toward smaller x.
TEST(ResultRows, NumbersLeaderAndAngleMark)
{
    ResultTarget t;
    BodyDrawing drawing{t.canvas, &t.cad, &t.cad, 1, false};
    PatternRows rows;
    rows.PlacedRowCount = 2;
    rows.AnchorDirectionAngle = section::kSectionPi;
    rows.RowHeadPointsSorted[0] = {10, 8};
    rows.RowHeadPointsSorted[1] = {12, 4};
    rows.RowFreeLength[0] = 4.0;
    rows.RowFreeLength[1] = 4.0;
    anchor::TypKekka result;
    result.Kettei_La = 3.0f;
    result.Anckeikaku = 30.0f;
    result.AncRyoku = 300.0f;
    result.Kankaku = 2.5f;
    result.Tendon = "T1";
    result.strAncMethod = "工法";
    result.strKouzaiSyubetu = "鋼材";
    AddRowAnnotations(drawing, rows, result, 0.5);

    // The order shows the work going row by row: number and angle mark for the top row, then
    // number and leader for the bottom row.
    EXPECT_EQ(t.cad.calls, (std::vector<std::string>{"font", "angle", "font", "arrow"}));
    ASSERT_EQ(t.cad.fonts.size(), 2u);
    EXPECT_EQ(t.cad.fonts[0].StringValue, "1");
    EXPECT_NEAR(t.cad.fonts[0].x, 3.2, 1e-9);
    EXPECT_NEAR(t.cad.fonts[0].Y, 8.0, 1e-9);
    // The last BodyDrawing argument chooses the alignment. It is false here, giving 16 for the
    // number and 0 for the angle mark; the one-row test below passes true and gets 18 and 2.
    EXPECT_EQ(t.cad.fonts[0].TextAlign, 16);
    EXPECT_EQ(t.cad.fonts[1].StringValue, "2");
    EXPECT_NEAR(t.cad.fonts[1].x, 5.2, 1e-9);

    const CadArrowItem& leader = t.cad.arrows.at(0);
    EXPECT_NEAR(leader.x, 4.4, 1e-9);
    EXPECT_NEAR(leader.Y, 4.0, 1e-9);
    EXPECT_EQ(leader.offsetX, 3.0);
    EXPECT_EQ(leader.offsetY, 2.0);
    EXPECT_EQ(leader.TextAlignV, 1);
    EXPECT_EQ(leader.TextAlignH, 1);
    // Steel kind, two spaces, method, then the tendon in brackets. The second text gives the force
    // with one decimal and the spacing with two, so 2.5 becomes 2.50.
    EXPECT_EQ(leader.StringValue1, "鋼材  工法 (T1)");
    EXPECT_EQ(leader.StringValue2, "Td = 300.0 kN/本、ctc = 2.50 m");

    const CadAngleItem& mark = t.cad.angles.at(0);
    // The right-hand corners are the arms mirrored about the vertex at 2.2: the short arm of 0.5 m
    // gives 1.7 and 2.7, the long arm of 3 m gives -0.8 and 5.2.
    EXPECT_NEAR(mark.x, 2.2, 1e-9);
    EXPECT_NEAR(mark.TopLeftX, 1.7, 1e-9);
    EXPECT_NEAR(mark.TopRightX, 2.7, 1e-9);
    EXPECT_NEAR(mark.BottomLeftX, -0.8, 1e-9);
    EXPECT_NEAR(mark.BottomRightX, 5.2, 1e-9);
    EXPECT_EQ(mark.TextAlign, 0);
    EXPECT_EQ(mark.AngleValue, "30.0°");
    EXPECT_EQ(mark.LayerNo, 3);
}

TEST(ResultRows, OneRowGetsItsNumberAndTheAngleMarkButNoLeader)
{
    ResultTarget t;
    BodyDrawing drawing{t.canvas, &t.cad, &t.cad, 1, true};
    PatternRows rows;
    // A single row is top and bottom at once, yet it gets no leader, so being the last row is not
    // enough to earn one.
    rows.PlacedRowCount = 1;
    rows.RowHeadPointsSorted[0] = {10, 8};
    AddRowAnnotations(drawing, rows, anchor::TypKekka{}, 0.0);
    EXPECT_EQ(t.cad.calls, (std::vector<std::string>{"font", "angle"}));
    EXPECT_EQ(t.cad.fonts[0].TextAlign, 18);
    EXPECT_EQ(t.cad.angles[0].TextAlign, 2);
}

TEST(ResultRows, NoAnnotationsWithTheAnnotationLayerOff)
{
    ResultTarget t;
    // Only layer 2 is exported, while the annotations belong to layer 3. Two rows are placed, so a
    // number, an angle mark and a leader would all be due if that layer were on.
    t.cad.exported = {2};
    BodyDrawing drawing{t.canvas, &t.cad, &t.cad, 1, true};
    PatternRows rows;
    rows.PlacedRowCount = 2;
    AddRowAnnotations(drawing, rows, anchor::TypKekka{}, 0.0);
    EXPECT_TRUE(t.cad.calls.empty());
}

// A slope falling toward larger x, face (0, 10)-(5, 0), flat ground to
// (30, 0); rows placed bottom first at (3, 4) and (1, 8); anchors horizontal
// toward -x, bond 3 m; measured free lengths 3.2 and 4.1 rounded up to the
// half metre: 3.5 and 4.5. Bodies not sized, so the head offset is 0 and no
// body is drawn. The scaffold (4.5 m wide) gives the 14 + 14 m2 worked out
// in the scaffold tests.
struct DrawnPattern {
    section::SlopeSection section;
    estimate::typCOND_CHOICE cond;
    reaction::CDataUragome uragome;
    std::array<DrawnRangeBody, kBodyRangeCount> bodies{};
    PatternRows rows;
    anchor::TypKekka result;
    ResultTarget t;

    DrawnPattern()
    {
        const std::vector<typPoint2D> ground{{0, 10}, {5, 0}, {30, 0}};
        for (std::size_t p = 0; p < ground.size(); ++p)
            section.SectionLines(static_cast<int>(p), section::kGroundSurfaceLine) = ground[p];
        // The number of points is kept apart from the points themselves and must match what the
        // loop has written.
        section.SectionLineCounts[section::kGroundSurfaceLine] = 3;
        cond.IsAshiba = -1;
        cond.AshibaHaba = 4.5;
        rows.PlacedRowCount = 2;
        rows.RowHeadPoints[0] = rows.RowHeadPointsSorted[0] = {3, 4};
        rows.RowHeadPoints[1] = rows.RowHeadPointsSorted[1] = {1, 8};
        rows.RowFreeLength[0] = 3.2;
        rows.RowFreeLength[1] = 4.1;
        rows.AnchorDirectionAngle = section::kSectionPi;
        result.Kettei_La = 3.0f;
    }

    // Draws the pattern without a CAD export, rounding to 0.5 m with a lower limit of 0.
    // DrawResultPattern changes rows in place, rounding the lengths and reordering them, so each
    // test starts from a new DrawnPattern.
    ResultPatternOutcome draw(int resultCount)
    {
        BodyDrawing drawing{t.canvas, nullptr, nullptr, 1, true};
        const ReactionBodyCase bodyCase{section, bodies, uragome, false, ""};
        const cadlink::ScaffoldCase scaffold{section, cond, true};
        const ResultPatternInputs in{result, resultCount, 0.5, 0.0f, 0.0, 0.0, nullptr, bodyCase, scaffold, true};
        return DrawResultPattern(drawing, rows, in);
    }
};

TEST(ResultPattern, RowsDrawnRoundedSortedTopFirstWithTheScaffold)
{
    DrawnPattern p;
    const ResultPatternOutcome out = p.draw(1);
    EXPECT_DOUBLE_EQ(out.ScaffoldArea, 28.0);
    // The row placed second lies higher and comes first: 4.1 becomes 4.5, and with the 3 m bond
    // 7.5 in total. The lower row gives 3.5 and 6.5.
    EXPECT_EQ(out.FreeLengths[0], 4.5);
    EXPECT_EQ(out.FreeLengths[1], 3.5);
    EXPECT_EQ(p.rows.RowTotalLength[0], 7.5);
    EXPECT_EQ(p.rows.RowTotalLength[1], 6.5);
    EXPECT_EQ(p.rows.RowHeadPointsSorted[0].Y, 8.0);
    // Five lines for each of the two anchors, plus five for the scaffold.
    EXPECT_EQ(test_drawing::linesOf(p.t.list).size(), 2u * 5u + 5u);
}

TEST(ResultPattern, WithoutCalculationRowsOnlyTheScaffoldAndOrderRemain)
{
    DrawnPattern p;
    // A result count of 0 skips the rounding and the anchor lines, but the rows are still sorted
    // and the scaffold is still drawn.
    const ResultPatternOutcome out = p.draw(0);
    EXPECT_DOUBLE_EQ(out.ScaffoldArea, 28.0);
    EXPECT_EQ(p.rows.RowFreeLength[0], 4.1) << "measured lengths kept, in top-first order";
    EXPECT_EQ(test_drawing::linesOf(p.t.list).size(), 5u);
}

TEST(ResultFigures, BondLengthColourByKind)
{
    anchor::TypKekka r;
    r.Kettei_La = 5.0f;
    // In the default kind the second argument is the upper limit: 5 passes under 10 and fails
    // under 4.
    EXPECT_TRUE(BondLengthWithinLimits(r, 10.0f, 3.0f));
    EXPECT_FALSE(BondLengthWithinLimits(r, 4.0f, 3.0f));
    r.Kettei_La = 0.0f;
    EXPECT_FALSE(BondLengthWithinLimits(r, 10.0f, 3.0f));
    // Kind 6 looks at Tei_la instead: Kettei_La is still 0 here, which failed just above. The
    // third argument is now the upper limit, and a value equal to it passes.
    r.intKekkaType = 6;
    r.Tei_la = 3.0f;
    EXPECT_TRUE(BondLengthWithinLimits(r, 10.0f, 3.0f));
    r.Tei_la = 3.5f;
    EXPECT_FALSE(BondLengthWithinLimits(r, 10.0f, 3.0f));
    // Kind 7 goes by the QSAL2Hantei flag alone in these two checks. Tei_la is still 3.5 and
    // Kettei_La still 0, both of which failed before, and a flag of 0 passes all the same.
    r.intKekkaType = 7;
    r.QSAL2Hantei = 1;
    EXPECT_FALSE(BondLengthWithinLimits(r, 10.0f, 3.0f));
    r.QSAL2Hantei = 0;
    EXPECT_TRUE(BondLengthWithinLimits(r, 10.0f, 3.0f));
}

} // namespace
} // namespace tarvek::layout
