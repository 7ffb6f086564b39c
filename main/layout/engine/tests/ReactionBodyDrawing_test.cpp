#include "main/layout/engine/ReactionBodyDrawing.h"

#include "main/cadlink/engine/DrawAshiba.h"
#include "main/data/SectionData.h"
#include "main/layout/engine/AnchorRowDrawing.h"
#include "main/layout/engine/tests/LayoutDrawingSupport.h"
#include "reaction/engine/CDataUragome.h"

#include "testsupport/CaseName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace tarvek::layout {
namespace {

using section::typPoint2D;
using test_drawing::linesOf;
using test_drawing::RecordingExport;

TEST(SectionCodes, FrameAndPlateDesignations)
{
    EXPECT_EQ(FrameSectionCode(50.0f, 0.3f), "RC0305");
    EXPECT_EQ(PlateSectionCode(1.2f, 0.6f), "BP601200");
    EXPECT_EQ(FrameSectionCode(300.0f, 0.25f), "RC0330"); // 2.5 -> 03 (half away from zero), 30
}

struct BackfillCase {
    const char* name;
    std::int16_t isAddPlate, isUragome, mortarHType, mortarH, tankaType, regIndex, setMortarH;
    double thickness; // m
};

class Backfill : public testing::TestWithParam<BackfillCase> {};

TEST_P(Backfill, ThicknessUnderTheBody)
{
    const BackfillCase& c = GetParam();
    reaction::CDataUragome u;
    u.IsAddPlate = c.isAddPlate;
    u.IsUragome = c.isUragome;
    u.MortarHType = c.mortarHType;
    u.MortarH = c.mortarH;
    u.TankaType = c.tankaType;
    u.RegMortarHIndex = c.regIndex;
    u.SetMortarH = c.setMortarH;
    EXPECT_DOUBLE_EQ(BackfillThickness(u), c.thickness);
}

INSTANTIATE_TEST_SUITE_P(Uragome, Backfill,
                         testing::Values(BackfillCase{"OnlyAddPlate", -1, 0, 1, 50, 0, 0, 0, 0.0},
                                         BackfillCase{"OnlyUragome", 0, -1, 1, 50, 0, 0, 0, 0.0},
                                         BackfillCase{"Fixed50mm", -1, -1, 1, 50, 0, 0, 0, 0.05},
                                         BackfillCase{"RegisteredFirst", -1, -1, 0, 0, 0, 0, 0, 0.05},
                                         BackfillCase{"RegisteredLast", -1, -1, 0, 0, 0, 7, 0, 0.70},
                                         BackfillCase{"NoneRegistered", -1, -1, 0, 0, 0, -1, 0, 0.0},
                                         BackfillCase{"GivenPrice15cm", -1, -1, 0, 0, 1, 3, 15, 0.15}),
                         [](const testing::TestParamInfo<BackfillCase>& info) { return std::string(info.param.name); });

TEST(Backfill, AverageMortarThicknessOfGivenPrices)
{
    reaction::CDataUragome u;
    u.TankaType = 1;
    u.SetMortarH = 15;
    EXPECT_DOUBLE_EQ(MortarAverageThickness(u), 15.0);
}

TEST(FrameRowSizes, EqualOnlyWhenEveryRowHasRowOnesSection)
{
    const std::vector<FrameRowSize> sizes{{0, 0}, {300, 300}, {300, 300}, {300, 250}};
    EXPECT_EQ(AllFrameRowSizesEqual(sizes, 3), 0);
    EXPECT_EQ(AllFrameRowSizesEqual(sizes, 2), -1);
    EXPECT_EQ(AllFrameRowSizesEqual(sizes, 0), -1);
}

TEST(RangeRowCounts, ResetToNoRows)
{
    std::array<std::int16_t, kBodyRangeCount> counts{};
    counts[3] = 4;
    ResetRangeRowCounts(counts);
    for (std::int16_t c : counts)
        EXPECT_EQ(c, -1);
}

// A slope rising to the right in 6-8-10 steps, then a flat top:
// G0 (0, 0), G1 (6, 8), G2 (12, 16), G3 (18, 24), G4 (30, 24). The slope
// falls toward smaller x. A point s metres up the face from G0 is
// (0.6 s, 0.8 s); the open side is up and to the left, (-0.8, 0.6).
struct StraightSlope {
    section::SlopeSection section;
    std::array<DrawnRangeBody, kBodyRangeCount> bodies{};
    reaction::CDataUragome uragome;
    std::array<std::vector<typPoint2D>, kBodyRangeCount> rows{};
    section::DisplayList list;
    section::SectionViewTransform transform;
    cadlink::SectionCanvas canvas{list, transform};
    RecordingExport cad;

    StraightSlope()
    {
        const std::vector<typPoint2D> ground{{0, 0}, {6, 8}, {12, 16}, {18, 24}, {30, 24}};
        for (std::size_t p = 0; p < ground.size(); ++p)
            section.SectionLines(static_cast<int>(p), section::kGroundSurfaceLine) = ground[p];
        section.SectionLineCounts[section::kGroundSurfaceLine] = static_cast<std::int16_t>(ground.size());
        uragome.IsUragome = 0;
        uragome.IsAddPlate = 0;
    }

    static typPoint2D up(double s) { return {0.6 * s, 0.8 * s}; }

    void range(int i, std::int16_t upper, std::int16_t lower, std::int16_t followGround)
    {
        section.SlopeRanges[static_cast<std::size_t>(i)].PointNo = {upper, lower};
        section.SlopeRanges[static_cast<std::size_t>(i)].NoriType = followGround;
    }

    void draw(std::int16_t hanType, CadOutput* out = nullptr, bool tilt45 = false)
    {
        BodyDrawing drawing{canvas, out, out != nullptr ? &cad : nullptr, hanType, false};
        DrawReactionBodies(drawing, ReactionBodyCase{section, bodies, uragome, tilt45, "KIND"}, rows);
    }
};

void expectPoint(const typPoint2D& p, double x, double y, const std::string& what)
{
    EXPECT_NEAR(p.X, x, 1e-9) << what;
    EXPECT_NEAR(p.Y, y, 1e-9) << what;
}

void expectLine(const section::DrawLine& line, typPoint2D from, typPoint2D to, const std::string& what)
{
    expectPoint(line.from, from.X, from.Y, what + " from");
    expectPoint(line.to, to.X, to.Y, what + " to");
}

// Crib frame along the ground line, rows 13 m and 22 m up the face. Lower
// overhang 5: the row is 3 m above G1, so the end walks 2 m down the segment
// below G1, to 8 m up the face (4.8, 6.4), put in front, G1 taking the
// row's place. Upper overhang 1.5 stays on the row's segment: 23.5 m up,
// (14.1, 18.8). Outline: end, G1, G2, end. Height 300 mm: the outer line is
// 0.3 m to the open side, (-0.24, +0.18) from each outline point.
TEST(ReactionBodyOutline, CribFrameAlongTheGroundLine)
{
    StraightSlope s;
    s.range(0, 4, 1, 1);
    s.rows[0] = {StraightSlope::up(13), StraightSlope::up(22)};
    s.bodies[0].Length1 = 1.5;
    s.bodies[0].Length2 = 5.0;
    s.bodies[0].BodyHeight = 300.0f;
    s.bodies[0].BodyWidth = 300.0f;
    s.bodies[0].Spacings = {2.0, 2.0};
    s.draw(1, &s.cad);

    const std::vector<typPoint2D> outline{{4.8, 6.4}, {6, 8}, {12, 16}, {14.1, 18.8}};
    const auto outer = [&](std::size_t k) { return typPoint2D{outline[k].X - 0.24, outline[k].Y + 0.18}; };
    ASSERT_EQ(s.rows[0].size(), 3u);
    expectPoint(s.rows[0][0], 4.8, 6.4, "lower end");
    expectPoint(s.rows[0][1], 6, 8, "crossed vertex");
    expectPoint(s.rows[0][2], 14.1, 18.8, "upper end");

    const auto lines = linesOf(s.list);
    ASSERT_EQ(lines.size(), 8u);
    for (std::size_t k = 0; k < 3; ++k) {
        expectLine(lines[2 * k], outline[k], outline[k + 1], "outline " + std::to_string(k));
        expectLine(lines[2 * k + 1], outer(k), outer(k + 1), "outer " + std::to_string(k));
    }
    expectLine(lines[6], outline[0], outer(0), "lower cap");
    expectLine(lines[7], outline[3], outer(3), "upper cap");
    EXPECT_EQ(lines[0].pen, (section::DrawPen{kReactionBodyColour, 1.0, section::PenStyle::Solid}));

    std::vector<std::string> expected{"layer 2", "type -1"};
    const auto entity = [&](typPoint2D a, typPoint2D b) {
        for (const std::string& c : test_drawing::lineEntityCalls(a.X, a.Y, b.X, b.Y))
            expected.push_back(c);
    };
    for (std::size_t k = 0; k < 3; ++k) {
        expected.push_back("layer 2");
        entity(outline[k], outline[k + 1]);
        entity(outer(k), outer(k + 1));
    }
    expected.push_back("layer 2");
    entity(outline[0], outer(0));
    entity(outline[3], outer(3));
    expected.push_back("arrow");
    EXPECT_EQ(s.cad.calls, expected);

    ASSERT_EQ(s.cad.arrows.size(), 1u);
    const CadArrowItem& leader = s.cad.arrows[0];
    EXPECT_NEAR(leader.x, 14.1 - 0.24, 1e-9);
    EXPECT_NEAR(leader.Y, 18.8 + 0.18, 1e-9);
    EXPECT_EQ(leader.offsetX, 1.5);
    EXPECT_EQ(leader.offsetY, 3.0);
    EXPECT_EQ(leader.TextAlignH, 0);
    EXPECT_EQ(leader.TextAlignV, 0);
    EXPECT_EQ(leader.LayerNo, 3);
    EXPECT_EQ(leader.StringValue1, "現場打コンクリートのり枠工(300×300×2000×2000)");
    EXPECT_EQ(leader.StringValue2, "");
}

// Continuous plate on a straight chord, rows 13 m and 22 m up. Lower
// overhang 0.5: 12.5 m up (7.5, 10). Upper overhang 10 is longer than the 8 m
// to the range's end G3, so the end goes on past it to 32 m up (19.2, 25.6).
// Back-fill of 50 mm fixed: back-fill line 0.05 m out (-0.04, +0.03), outer
// line at 0.2 + 0.05 m (-0.2, +0.15).
TEST(ReactionBodyOutline, ContinuousPlateOnAStraightChord)
{
    StraightSlope s;
    s.range(1, 4, 1, 0);
    s.rows[1] = {StraightSlope::up(13), StraightSlope::up(22)};
    s.bodies[1].Length1 = 10.0;
    s.bodies[1].Length2 = 0.5;
    s.bodies[1].BodyHeight = 200.0f;
    s.bodies[1].BodyWidth = 1000.0f;
    s.bodies[1].Spacings = {2.5, 3.0};
    s.uragome.IsUragome = -1;
    s.uragome.IsAddPlate = -1;
    s.uragome.MortarHType = 1;
    s.uragome.MortarH = 50;
    s.uragome.RegMortarHIndex = 1; // 10 cm on average
    s.draw(5, &s.cad);

    const typPoint2D a{7.5, 10}, b{19.2, 25.6};
    const auto lines = linesOf(s.list);
    ASSERT_EQ(lines.size(), 5u);
    expectLine(lines[0], {a.X - 0.04, a.Y + 0.03}, {b.X - 0.04, b.Y + 0.03}, "back-fill");
    expectLine(lines[1], a, b, "outline");
    expectLine(lines[2], {a.X - 0.2, a.Y + 0.15}, {b.X - 0.2, b.Y + 0.15}, "outer");
    expectLine(lines[3], a, {a.X - 0.2, a.Y + 0.15}, "lower cap");
    expectLine(lines[4], b, {b.X - 0.2, b.Y + 0.15}, "upper cap");
    ASSERT_EQ(s.cad.arrows.size(), 1u);
    EXPECT_EQ(s.cad.arrows[0].StringValue1, "連続板工(200×1000×2500×3000)");
    EXPECT_EQ(s.cad.arrows[0].StringValue2, "ざぶとんわく裏込め工(t=10cm)");
}

TEST(ReactionBodyOutline, BlocksDrawNoBandButMoveTheEndRowsAndNameRangeZerosBody)
{
    StraightSlope s;
    s.range(2, 4, 1, 0);
    s.rows[2] = {StraightSlope::up(13)}; // one row: both ends measured from it
    s.bodies[0].BodyHeight = 150.0f;
    s.bodies[0].BodyWidth = 200.0f;
    s.bodies[0].Length1 = 1.2;
    s.bodies[0].Length2 = 0.8;
    s.draw(3, &s.cad);

    EXPECT_TRUE(linesOf(s.list).empty());
    ASSERT_EQ(s.rows[2].size(), 2u);
    expectPoint(s.rows[2][0], StraightSlope::up(12.9).X, StraightSlope::up(12.9).Y, "lower end");
    expectPoint(s.rows[2][1], StraightSlope::up(13.1).X, StraightSlope::up(13.1).Y, "upper end");
    ASSERT_EQ(s.cad.arrows.size(), 1u);
    EXPECT_EQ(s.cad.arrows[0].StringValue1, "平板ブロック工 (150×200×1200×800)");
    EXPECT_EQ(std::count(s.cad.calls.begin(), s.cad.calls.end(), "create"), 0);
}

struct LeaderTextCase {
    const char* name;
    std::int16_t hanType;
    double length1, length2;
    bool tilt45;
    const char* text;
};

class ReactionBodyLeader : public testing::TestWithParam<LeaderTextCase> {};

// GRASP and precast products name the body of range 0 whatever range they
// mark (here range 2, whose own record is empty).
TEST_P(ReactionBodyLeader, NamesRangeZerosBody)
{
    const LeaderTextCase& c = GetParam();
    StraightSlope s;
    s.range(2, 4, 1, 0);
    s.rows[2] = {StraightSlope::up(13)};
    s.bodies[0].BodyHeight = 50.0f;
    s.bodies[0].BodyWidth = 0.3f;
    s.bodies[0].Length1 = c.length1;
    s.bodies[0].Length2 = c.length2;
    s.bodies[0].ProductName = "P-100";
    s.draw(c.hanType, &s.cad, c.tilt45);
    EXPECT_TRUE(linesOf(s.list).empty());
    ASSERT_EQ(s.cad.arrows.size(), 1u);
    EXPECT_EQ(s.cad.arrows[0].StringValue1, c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Families, ReactionBodyLeader,
    testing::Values(LeaderTextCase{"Grasp", 6, 0.6, 1.2, false, "KIND (RC0305,BP601200)"},
                    LeaderTextCase{"GraspWithoutPlateThickness", 6, 0.6, 0.0, false, ""},
                    LeaderTextCase{"Product", 10, 0.0, 0.0, false, "KIND (P-100)"},
                    LeaderTextCase{"ProductTurned45", 10, 0.0, 0.0, true, "KIND (P-100 斜め配置)"}),
    [](const testing::TestParamInfo<LeaderTextCase>& info) { return std::string(info.param.name); });

TEST(ReactionBodyOutline, WithoutAnExportNothingGoesToTheDrawingControl)
{
    StraightSlope s;
    s.range(0, 4, 1, 1);
    s.rows[0] = {StraightSlope::up(13), StraightSlope::up(22)};
    s.bodies[0].Length1 = 1.0;
    s.bodies[0].Length2 = 1.0;
    s.bodies[0].BodyHeight = 300.0f;
    s.draw(1);
    EXPECT_TRUE(s.cad.calls.empty());
    EXPECT_EQ(linesOf(s.list).size(), 6u); // two outline segments, two outer, two caps
}

// The lower overhang runs past the ground line's first point: the walk stops
// there (the ground has nothing below G0) and leaves the row where it was.
TEST(ReactionBodyOutline, WalkNeverReadsBelowTheGroundLinesFirstPoint)
{
    StraightSlope s;
    s.range(0, 4, 1, 1);
    s.rows[0] = {StraightSlope::up(3), StraightSlope::up(22)};
    s.bodies[0].Length2 = 50.0;
    s.bodies[0].Length1 = 1.0;
    s.bodies[0].BodyHeight = 300.0f;
    EXPECT_NO_THROW(s.draw(1));
    expectPoint(s.rows[0].front(), StraightSlope::up(3).X, StraightSlope::up(3).Y, "lower row stays");
}

// A row whose perpendicular foot lies inside none of the range's ground
// segments (here one on the flat top, past the range's upper end) ends the
// call, and the later range is not drawn either.
TEST(ReactionBodyOutline, RowBeyondTheRangeEndsTheCall)
{
    StraightSlope s;
    s.range(0, 4, 1, 1);
    s.range(1, 4, 1, 0);
    s.rows[0] = {StraightSlope::up(13), typPoint2D{24, 24}};
    s.rows[1] = {StraightSlope::up(13), StraightSlope::up(22)};
    s.bodies[0].BodyHeight = 300.0f;
    s.bodies[1].BodyHeight = 300.0f;
    s.draw(1, &s.cad);
    EXPECT_TRUE(linesOf(s.list).empty());
    EXPECT_TRUE(s.cad.arrows.empty());
    expectPoint(s.rows[1].front(), StraightSlope::up(13).X, StraightSlope::up(13).Y, "range 1 untouched");
}

TEST(ReactionBodyOutline, RangesWithoutRowsOrEndsAreSkipped)
{
    StraightSlope s;
    s.range(0, 4, 0, 1); // lower end not set
    s.rows[0] = {StraightSlope::up(13)};
    s.draw(1, &s.cad);
    EXPECT_TRUE(s.list.empty());
    EXPECT_TRUE(s.cad.calls.empty());
}

} // namespace
} // namespace tarvek::layout
