// The plate layout: grid lines through the base point, the layout angle
// from the reference edge, plates inside the range only, one group per
// placed plate, the preview, and the refused pitches.

#include "cad/slopecommands/engine/cribframe/Com107.h"

#include "platform/cadcore/CadError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace tarvek::cad::slope {
namespace {

std::unique_ptr<CLine> plateTestPolygon(std::initializer_list<CDPoint> points)
{
    auto line = std::make_unique<CLine>();
    for (const CDPoint& p : points)
        line->AddPt(p);
    line->SetClosed(true);
    return line;
}

// A plate 1 unit square about its base point with a small square "hole".
std::unique_ptr<CMyObList> plateTestPart()
{
    auto part = std::make_unique<CMyObList>();
    part->AddTail(plateTestPolygon({{-0.5, -0.5}, {0.5, -0.5}, {0.5, 0.5}, {-0.5, 0.5}}));
    part->AddTail(plateTestPolygon({{-0.1, -0.1}, {0.1, -0.1}, {0.1, 0.1}, {-0.1, 0.1}}));
    return part;
}

CDPoint plateTestCentre(const CStroke& stroke)
{
    const auto box = stroke.GetBox();
    return {(box->start.x + box->end.x) / 2.0, (box->start.y + box->end.y) / 2.0};
}

std::vector<CDPoint> plateTestCentres(const CMyObList& list, int every)
{
    std::vector<CDPoint> out;
    for (int i = 0; i < list.GetCount(); i += every)
        out.push_back(plateTestCentre(list.GetAt(i)));
    return out;
}

void expectPlatePoints(const std::vector<CDPoint>& got, const std::vector<CDPoint>& want)
{
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].x, want[i].x, 1e-9) << "plate " << i;
        EXPECT_NEAR(got[i].y, want[i].y, 1e-9) << "plate " << i;
    }
}

TEST(PlateGridLineTest, WalksBelowTheOriginDownwardsThenUpwards)
{
    struct Case {
        double origin, pitch, lo, hi;
        std::vector<double> want;
    };
    const Case cases[] = {
        {50, 30, 0, 100, {20, 50, 80}},        // the middle of a range 100 wide: -30, 0, +30
        {0, 10, 0, 30, {0, 10, 20}},           // the origin on the low bound is taken, the high bound is not
        {30, 10, 0, 30, {20, 10}},             // below the origin the low bound is left, the high one not reached
        {1000, 30, 0, 100, {100, 70, 40, 10}}, // far above the range: only the lines inside
        {-1000, 30, 0, 100, {20, 50, 80}},     // far below it
        {50, 200, 0, 100, {50}},               // one line
    };
    for (const Case& c : cases) {
        const auto got = PlateGridLine(c.origin, c.pitch, c.lo, c.hi);
        const std::vector<double>& want = c.want;
        ASSERT_EQ(got.size(), want.size()) << "origin " << c.origin;
        for (std::size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], want[i], 1e-9) << "origin " << c.origin << " line " << i;
    }
    EXPECT_THROW(PlateGridLine(0, 0, 0, 10), CadError);
    EXPECT_THROW(PlateGridLine(0, -5, 0, 10), CadError);
}

TEST(PlateLayoutAngleTest, NeverLaysTheGridUpsideDown)
{
    constexpr double deg = std::numbers::pi / 180.0;
    struct Case {
        double edgeDeg;
        double wantDeg;
    };
    const Case cases[] = {
        {0, 0}, {30, 30}, {90, 90}, {170, 350}, {-170, 10}, {-90, -90}, {180, 0}, {100, 280},
    };
    for (const Case& c : cases) {
        const CVect edge({10, 10}, {10 + 5 * std::cos(c.edgeDeg * deg), 10 + 5 * std::sin(c.edgeDeg * deg)});
        EXPECT_NEAR(PlateLayoutAngle(edge), c.wantDeg * deg, 1e-8) << "edge at " << c.edgeDeg;
    }
    // Exactly upright: pi / 2 is below the limit and stays.
    EXPECT_EQ(PlateLayoutAngle(CVect({0, 0}, {0, 7})), std::numbers::pi / 2.0);
}

TEST(PlatePartNameTest, CutsAtEitherSeparator)
{
    const std::pair<const char*, const char*> cases[] = {
        {"独立板/Kke/板1000.dcp", "板1000.dcp"},
        {"独立板\\Kke\\板1500.dcp", "板1500.dcp"},
        {"a/b\\c.dcp", "c.dcp"},
        {"a\\b/c.dcp", "c.dcp"},
        {"plain.dcp", "plain.dcp"},
        {"独立板/Kke/", ""},
    };
    for (const auto& [path, want] : cases)
        EXPECT_EQ(PlatePartName(path), want) << path;
}

TEST(PlatePartsEdgeTest, RectangleAroundThePart)
{
    EXPECT_EQ(CreatePartsEdge(nullptr), nullptr);
    CMyObList empty;
    EXPECT_EQ(CreatePartsEdge(&empty), nullptr);

    CMyObList part;
    part.AddTail(plateTestPolygon({{-1, -3}, {2, -3}, {2, 4}}));
    const auto edge = CreatePartsEdge(&part);
    ASSERT_NE(edge, nullptr);
    ASSERT_EQ(edge->GetCount(), 1);
    const auto& rect = dynamic_cast<const CLine&>(edge->GetAt(0));
    EXPECT_TRUE(rect.IsClosed());
    const std::vector<CDPoint> want{{-1, -3}, {2, -3}, {2, 4}, {-1, 4}, {-1, -3}};
    ASSERT_EQ(rect.GetPointArray().size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i)
        EXPECT_EQ(rect.GetPt(static_cast<int>(i)), want[i]) << i;
}

TEST(PlateGridSpacingTest, PitchesInDrawingUnits)
{
    const PlateSpacing s = PlateGridSpacing(3000, 1500, 100);
    EXPECT_DOUBLE_EQ(s.x, 30.0);
    EXPECT_DOUBLE_EQ(s.y, 15.0);
    EXPECT_THROW(PlateGridSpacing(3000, 3000, 0), CadError);
}

class PlateLayoutTest : public ::testing::Test {
protected:
    PlateLayoutInput Input(const CLine& outline, const CDPoint& base, double pitch = 30.0)
    {
        PlateLayoutInput in;
        in.outline = &outline;
        in.basePoint = base;
        in.spacing = {pitch, pitch};
        in.parts = part.get();
        in.partsEdge = edge.get();
        return in;
    }

    std::unique_ptr<CMyObList> part = plateTestPart();
    std::unique_ptr<CMyObList> edge = CreatePartsEdge(part.get());
    std::unique_ptr<CLine> square = plateTestPolygon({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
};

TEST_F(PlateLayoutTest, ColumnsAtMinusThirtyZeroAndPlusThirtyFromTheBasePoint)
{
    // Pitches 3000 at 1:100 are 30 units; the base point in the middle of a
    // range 100 wide.
    PlateLayoutInput in = Input(*square, {50, 50});
    in.spacing = PlateGridSpacing(3000, 3000, 100);
    const auto r = MakePlateBlock(in, 0.0, {0, 0}, 0, 1);
    ASSERT_EQ(r.check, PlateLayoutCheck::Ok);
    ASSERT_EQ(r.list->GetCount(), 18) << "nine plates of two entities";
    expectPlatePoints(plateTestCentres(*r.list, 2),
                      {{20, 20}, {50, 20}, {80, 20}, {20, 50}, {50, 50}, {80, 50}, {20, 80}, {50, 80}, {80, 80}});
}

TEST_F(PlateLayoutTest, EachPlacedPlateIsAGroupOfItsOwn)
{
    // 4 columns (15, 45, 75, 105) by 3 rows (15, 45, 75): 12 plates above
    // the drawing's highest group 7.
    const auto range = plateTestPolygon({{0, 0}, {120, 0}, {120, 90}, {0, 90}});
    const auto r = MakePlateBlock(Input(*range, {15, 15}), 0.0, {0, 0}, 0, 8);
    ASSERT_EQ(r.list->GetCount(), 24);
    EXPECT_EQ(r.nextGroup, 20);
    for (int k = 0; k < 12; ++k) {
        EXPECT_EQ(r.list->GetAt(2 * k).GetGroupID(), 8 + k) << "plate " << k;
        EXPECT_EQ(r.list->GetAt(2 * k + 1).GetGroupID(), 8 + k) << "the plate's hole " << k;
    }
    EXPECT_EQ(part->GetAt(0).GetGroupID(), 0) << "the part itself is untouched";
}

TEST_F(PlateLayoutTest, OnlyGridPointsInsideTheRange)
{
    // An L-shaped range: of the 3 x 3 grid points only the five in the L.
    const auto range = plateTestPolygon({{0, 0}, {90, 0}, {90, 30}, {30, 30}, {30, 90}, {0, 90}});
    const auto r = MakePlateBlock(Input(*range, {15, 15}), 0.0, {0, 0}, 0, 1);
    expectPlatePoints(plateTestCentres(*r.list, 2), {{15, 15}, {45, 15}, {75, 15}, {15, 45}, {15, 75}});
}

TEST_F(PlateLayoutTest, RowsRunAlongTheLayoutAngle)
{
    // Rows at 90 degrees in a range 60 wide and 100 high, pitch 40, the
    // grid through (30, 55): turned by -90 about it the range is x -25..75,
    // y 25..85, giving the columns -10, 30, 70 on the row 55; turned back
    // they lie up the line x = 30, walked from the bottom.
    const auto range = plateTestPolygon({{0, 0}, {60, 0}, {60, 100}, {0, 100}});
    const auto r = MakePlateBlock(Input(*range, {30, 55}, 40.0), std::numbers::pi / 2.0, {0, 0}, 0, 1);
    expectPlatePoints(plateTestCentres(*r.list, 2), {{30, 15}, {30, 55}, {30, 95}});
}

TEST_F(PlateLayoutTest, TheOffsetMovesTheGrid)
{
    // A move drag of (-40, -40): the grid through (10, 10), columns and rows
    // at 10, 40 and 70.
    const auto r = MakePlateBlock(Input(*square, {50, 50}), 0.0, {-40, -40}, 0, 1);
    ASSERT_EQ(r.list->GetCount(), 2 * 9);
    EXPECT_NEAR(plateTestCentre(r.list->GetAt(0)).x, 10.0, 1e-9);
    EXPECT_NEAR(plateTestCentre(r.list->GetAt(0)).y, 10.0, 1e-9);
}

TEST_F(PlateLayoutTest, PreviewShowsRectanglesAndTheWholePlateAtTheOrigin)
{
    CMyObList stick;
    auto bar = std::make_unique<CLine>();
    bar->AddPt({0, 0});
    bar->AddPt({4, 0});
    stick.AddTail(std::move(bar));
    auto stickEdge = CreatePartsEdge(&stick);
    PlateLayoutInput in = Input(*square, {50, 50});
    in.parts = &stick;
    in.partsEdge = stickEdge.get();
    in.partsAngle = std::numbers::pi / 2.0; // each plate turned a quarter

    const auto r = MakePlateBlock(in, 0.0, {0, 0}, 1, 5);
    ASSERT_EQ(r.list->GetCount(), 10) << "nine rectangles and the plate";
    EXPECT_EQ(r.nextGroup, 5) << "the preview numbers no group";
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(r.list->GetAt(i).GetGroupID(), 0);
        const auto box = r.list->GetAt(i).GetBox();
        EXPECT_NEAR(box->end.y - box->start.y, 4.0, 1e-9) << "the rectangle is turned with the plate";
    }
    const auto& whole = dynamic_cast<const CLine&>(r.list->GetAt(9));
    EXPECT_NEAR(whole.GetPt(0).x, 50.0, 1e-9);
    EXPECT_NEAR(whole.GetPt(0).y, 50.0, 1e-9);
    EXPECT_NEAR(whole.GetPt(1).x, 50.0, 1e-9);
    EXPECT_NEAR(whole.GetPt(1).y, 54.0, 1e-9);
}

TEST_F(PlateLayoutTest, PitchesOfZeroOrLessAreRefused)
{
    for (const PlateSpacing s :
         {PlateSpacing{0, 30}, PlateSpacing{30, 0}, PlateSpacing{-30, 30}, PlateSpacing{30, std::nan("")}}) {
        PlateLayoutInput in = Input(*square, {50, 50});
        in.spacing = s;
        const auto r = MakePlateBlock(in, 0.0, {0, 0}, 0, 1);
        EXPECT_EQ(r.check, PlateLayoutCheck::PitchNotPositive);
        EXPECT_EQ(r.list, nullptr);
        EXPECT_EQ(CheckPlateLayout(*square, {50, 50}, 0.0, s), PlateLayoutCheck::PitchNotPositive);
    }
    EXPECT_STREQ(PlateLayoutMessage(PlateLayoutCheck::PitchNotPositive), kPlatePitchNotPositiveText);
}

TEST_F(PlateLayoutTest, OverOneHundredThousandPlatesAreRefused)
{
    // Spacing 1 from (0, 0): 1000 columns by 100 rows is the most allowed,
    // 1001 by 100 one row of columns too many.
    const auto most = plateTestPolygon({{0, 0}, {1000, 0}, {1000, 100}, {0, 100}});
    EXPECT_EQ(CheckPlateLayout(*most, {0, 0}, 0.0, {1, 1}), PlateLayoutCheck::Ok);
    const auto over = plateTestPolygon({{0, 0}, {1001, 0}, {1001, 100}, {0, 100}});
    EXPECT_EQ(CheckPlateLayout(*over, {0, 0}, 0.0, {1, 1}), PlateLayoutCheck::TooManyPlates);

    // The most allowed level, turned by 45 degrees: its box as the grid
    // sees it is about 778 square, far too many.
    EXPECT_EQ(CheckPlateLayout(*most, {0, 0}, std::numbers::pi / 4.0, {1, 1}), PlateLayoutCheck::TooManyPlates);

    // A large range at a tiny pitch is refused before any plate is made.
    const auto large = plateTestPolygon({{0, 0}, {600000, 0}, {600000, 300000}, {0, 300000}});
    const auto r = MakePlateBlock(Input(*large, {10, 10}, 0.01), 0.0, {0, 0}, 0, 1);
    EXPECT_EQ(r.check, PlateLayoutCheck::TooManyPlates);
    EXPECT_EQ(r.list, nullptr);
    EXPECT_STREQ(PlateLayoutMessage(r.check), "ピッチが小さすぎます。");
}

TEST_F(PlateLayoutTest, AGridPointOnTheLowerEdgeIsLaidOnlyWhenTheWalkReachesIt)
{
    // A range 120 wide and 80 high, pitch 30, the base point at x = 15:
    // columns 15, 45, 75 and 105. Going down from the base point the walk
    // stops at the box's lower edge (y > 0), so a row exactly on it is never
    // tried; going up from a base point on the edge the row is tried (y >= 0)
    // and, on the outline, counts as inside. Going up stops short of the
    // upper edge (y < 80); coming down from above the range reaches it.
    struct Case {
        const char* what;
        double baseY;
        std::vector<double> rows;
    };
    const Case cases[] = {
        {"a row on the lower edge, walked down to", 30.0, {30.0, 60.0}},
        {"a row 0.001 inside the lower edge", 30.001, {0.001, 30.001, 60.001}},
        {"a row 0.001 outside the lower edge", 29.999, {29.999, 59.999}},
        {"the base point on the lower edge", 0.0, {0.0, 30.0, 60.0}},
        {"the base point 0.001 inside the lower edge", 0.001, {0.001, 30.001, 60.001}},
        {"the base point 0.001 outside the lower edge", -0.001, {29.999, 59.999}},
        {"a row on the upper edge, walked up to", 20.0, {20.0, 50.0}},
        {"a row on the upper edge, walked down to from above", 110.0, {80.0, 50.0, 20.0}},
    };
    const auto range = plateTestPolygon({{0, 0}, {120, 0}, {120, 80}, {0, 80}});
    for (const Case& c : cases) {
        const auto r = MakePlateBlock(Input(*range, {15.0, c.baseY}), 0.0, {0, 0}, 0, 1);
        ASSERT_EQ(r.check, PlateLayoutCheck::Ok) << c.what;
        EXPECT_EQ(r.nextGroup - 1, 4 * static_cast<int>(c.rows.size())) << c.what << ": four plates a row";
        std::vector<CDPoint> want;
        for (double y : c.rows)
            for (double x : {15.0, 45.0, 75.0, 105.0})
                want.push_back({x, y});
        SCOPED_TRACE(c.what);
        expectPlatePoints(plateTestCentres(*r.list, 2), want);
    }
}

} // namespace
} // namespace tarvek::cad::slope
