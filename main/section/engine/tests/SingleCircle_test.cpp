#include "main/section/engine/SingleCircle.h"

#include "common/VbError.h"
#include "common/notentered.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <variant>

namespace tarvek::section {
namespace {

void setGround(SlopeSection& s, std::initializer_list<typPoint2D> points)
{
    int i = 0;
    for (const typPoint2D& p : points)
        s.SectionLines(i++, kGroundSurfaceLine) = p;
    s.SectionLineCounts[kGroundSurfaceLine] = static_cast<std::int16_t>(i);
}

// A slip surface of two straight points the command must not lose.
void setOldSlipSurface(SlopeSection& s)
{
    s.SectionLines(0, kSlipSurfaceLine) = {1, 9};
    s.SectionLines(1, kSlipSurfaceLine) = {19, 1};
    s.SlipPointKinds[1] = 2;
    s.SectionLineCounts[kSlipSurfaceLine] = 2;
}

std::vector<typPoint2D> slipPoints(const SlopeSection& s)
{
    std::vector<typPoint2D> points;
    for (int i = 0; i < s.SectionLineCounts[kSlipSurfaceLine]; ++i)
        points.push_back(s.SectionLines(i, kSlipSurfaceLine));
    return points;
}

TEST(FindGroundCrossings, TwoCrossingsInGroundOrder)
{
    SlopeSection s;
    setGround(s, {{20, 0}, {0, 0}}); // entered right to left
    const GroundCrossings c = FindGroundCrossings(s, 10, 3, 5);
    EXPECT_EQ(c.Code, 1);
    EXPECT_EQ(c.Points, (std::vector<typPoint2D>{{14, 0}, {6, 0}}));
}

TEST(FindGroundCrossings, AVertexOnTheCircleIsFoundOncePerSegment)
{
    SlopeSection s;
    setGround(s, {{0, 0}, {6, 0}, {20, 0}});
    const GroundCrossings c = FindGroundCrossings(s, 10, 3, 5);
    EXPECT_EQ(c.Code, 2);
    EXPECT_EQ(c.Points, (std::vector<typPoint2D>{{6, 0}, {6, 0}, {14, 0}}));
}

TEST(FindGroundCrossings, ATouchCountsTwiceAndFewerThanTwoIsCodeZero)
{
    SlopeSection s;
    setGround(s, {{0, 0}, {20, 0}});
    const GroundCrossings touch = FindGroundCrossings(s, 10, 5, 5);
    EXPECT_EQ(touch.Code, 1);
    EXPECT_EQ(touch.Points, (std::vector<typPoint2D>{{10, 0}, {10, 0}}));
    EXPECT_EQ(FindGroundCrossings(s, 10, 10, 5).Code, 0);
    EXPECT_EQ(FindGroundCrossings(s, 18, 3, 5).Code, 0); // once: (14, 0); (22, 0) lies past the end
}

TEST(FindGroundCrossings, StopsAtAHundred)
{
    SlopeSection s;
    for (int i = 0; i <= 60; ++i)
        s.SectionLines(i, kGroundSurfaceLine) = {i % 2 == 0 ? 0.0 : 20.0, 0.0};
    s.SectionLineCounts[kGroundSurfaceLine] = 61; // 60 segments, two crossings each
    const GroundCrossings c = FindGroundCrossings(s, 10, 0, 5);
    EXPECT_EQ(c.Code, 2);
    EXPECT_EQ(c.Points.size(), 100u);
}

TEST(SingleCircleArcPoints, MiddlePointOnTheChordsSideAndBelowTheCentreForADiameter)
{
    const std::vector<typPoint2D> crossings{{6, 0}, {14, 0}};
    EXPECT_EQ(SingleCircleArcPoints(crossings, 1, 2, 10, 3, 5),
              (std::array<typPoint2D, 3>{typPoint2D{6, 0}, {10, -2}, {14, 0}}));
    const std::vector<typPoint2D> diameter{{5, 0}, {15, 0}};
    EXPECT_EQ(SingleCircleArcPoints(diameter, 1, 2, 10, 0, 5),
              (std::array<typPoint2D, 3>{typPoint2D{5, 0}, {10, -5}, {15, 0}}));
    // rounded to millimetres; the middle from the unrounded crossings
    const std::vector<typPoint2D> fine{{6.00049, 0.0004}, {13.99951, 0.0004}};
    EXPECT_EQ(SingleCircleArcPoints(fine, 1, 2, 10, 3, 5),
              (std::array<typPoint2D, 3>{typPoint2D{6.0, 0.0}, {10, -2}, {14.0, 0.0}}));
}

class SingleCircleRun : public ::testing::Test {
protected:
    SlopeSection s;
    void SetUp() override { setOldSlipSurface(s); }
};

TEST_F(SingleCircleRun, TwoCrossingsPlaceTheArcWithoutAList)
{
    setGround(s, {{0, 0}, {20, 0}});
    SingleCircleCommand command(s);
    EXPECT_EQ(command.Enter({10, 3, 5}), SingleCircleStage::Placed);
    EXPECT_EQ(slipPoints(s), (std::vector<typPoint2D>{{6, 0}, {10, -2}, {14, 0}}));
    EXPECT_EQ(s.SlipPointKinds[0], 1);
    EXPECT_EQ(s.SlipPointKinds[1], 1);
    EXPECT_EQ(s.SlipPointKinds[2], 1);
    EXPECT_EQ(s.SlipPointKinds[3], 0);
    EXPECT_EQ(s.SingleCircle, (SingleCircleValues{10, 3, 5}));
}

TEST_F(SingleCircleRun, ATouchGivesThreeEqualPoints)
{
    setGround(s, {{0, 0}, {20, 0}});
    SingleCircleCommand command(s);
    EXPECT_EQ(command.Enter({10, 5, 5}), SingleCircleStage::Placed);
    EXPECT_EQ(slipPoints(s), (std::vector<typPoint2D>{{10, 0}, {10, 0}, {10, 0}}));
}

TEST_F(SingleCircleRun, NoCrossingsWarnShowTheCircleAndKeepTheOldSlipSurface)
{
    setGround(s, {{0, 0}, {20, 0}});
    const std::vector<typPoint2D> before = slipPoints(s);
    SingleCircleCommand command(s);
    EXPECT_EQ(command.Enter({10, 10, 5}), SingleCircleStage::NotFound);
    EXPECT_EQ(command.Warning().icon, tarvek::MessageIcon::Exclamation);
    EXPECT_EQ(command.Warning().text,
              "半径が足りない(もしくは範囲を超えた)か、地表面との交点が2点見つからなかったため、\r"
              "すべり面が決定しませんでした。\r\r[単円弧の設定]を見直して下さい。");
    EXPECT_EQ(slipPoints(s), before);
    EXPECT_EQ(s.SlipPointKinds[1], 2);
    EXPECT_EQ(s.SingleCircle, (SingleCircleValues{10, 10, 5})); // the entry is kept for next time
    ASSERT_EQ(command.Overlay().size(), 2u);
    const auto& dot = std::get<DrawCircle>(command.Overlay().items()[0]);
    EXPECT_TRUE(dot.radiusInFrameUnits);
    EXPECT_EQ(dot.radius, 10);
    EXPECT_EQ(dot.brush, (DrawBrush{255, 0}));
    const auto& circle = std::get<DrawCircle>(command.Overlay().items()[1]);
    EXPECT_FALSE(circle.radiusInFrameUnits);
    EXPECT_EQ(circle.radius, 5);
    EXPECT_EQ(circle.pen, (DrawPen{255, 12.0, PenStyle::Solid}));
    EXPECT_EQ(circle.brush.style, 1);
}

TEST_F(SingleCircleRun, AnEmptyFieldStillEmptiesTheSlipSurface)
{
    setGround(s, {{0, 0}, {20, 0}});
    SingleCircleCommand command(s);
    const SingleCircleValues empty{tarvek::kNotEnteredDouble, tarvek::kNotEnteredDouble, tarvek::kNotEnteredDouble};
    EXPECT_EQ(command.Enter(empty), SingleCircleStage::FieldsEmpty);
    EXPECT_EQ(s.SectionLineCounts[kSlipSurfaceLine], 0);
    EXPECT_EQ(s.SlipPointKinds[1], 0);
    EXPECT_EQ(s.SectionLines(1, kSlipSurfaceLine), (typPoint2D{0, 0}));
    EXPECT_EQ(s.SingleCircle, empty);
}

// Ground out along y = 0 and back along y = 2; the circle round (10, 1) of
// radius 5 crosses each run twice: x = 10 -+ sqrt(24).
class FourCrossings : public SingleCircleRun {
protected:
    void SetUp() override
    {
        SingleCircleRun::SetUp();
        setGround(s, {{0, 0}, {20, 0}, {20, 2}, {0, 2}});
    }
};

TEST_F(FourCrossings, ThreeArcsLabelledAndTheOutermostPreviewed)
{
    SingleCircleCommand command(s);
    ASSERT_EQ(command.Enter({10, 1, 5}), SingleCircleStage::ChooseArc);
    ASSERT_EQ(command.Crossings().size(), 4u);
    EXPECT_NEAR(command.Crossings()[0].X, 5.10102051443364, 1e-12);
    EXPECT_NEAR(command.Crossings()[1].X, 14.8989794855664, 1e-12);
    EXPECT_NEAR(command.Crossings()[2].X, 14.8989794855664, 1e-12);
    EXPECT_EQ(command.Crossings()[2].Y, 2);
    // preview: crossing 1 to crossing 4
    EXPECT_EQ(slipPoints(s), (std::vector<typPoint2D>{{5.101, 0}, {5, 1}, {5.101, 2}}));

    const auto& items = command.Overlay().items();
    ASSERT_EQ(items.size(), 7u); // four markers, three labels
    const auto& marker = std::get<DrawCircle>(items[0]);
    EXPECT_EQ(marker.radius, 20);
    EXPECT_TRUE(marker.radiusInFrameUnits);
    EXPECT_EQ(marker.pen, (DrawPen{255, 12.0, PenStyle::Solid}));
    EXPECT_EQ(marker.brush.style, 1);
    EXPECT_EQ(std::get<DrawText>(items[4]).text, "円弧1");
    EXPECT_EQ(std::get<DrawText>(items[6]).text, "円弧3");
    // 2 m from the chord's midpoint (10, 0) towards the centre (10, 1)
    EXPECT_NEAR(std::get<DrawText>(items[4]).at.X, 10, 1e-9);
    EXPECT_NEAR(std::get<DrawText>(items[4]).at.Y, 2, 1e-9);
    EXPECT_EQ(std::get<DrawText>(items[4]).alignment, 1);
}

TEST_F(FourCrossings, RowTwoBuildsTheArcFromCrossingTwoToThree)
{
    SingleCircleCommand command(s);
    ASSERT_EQ(command.Enter({10, 1, 5}), SingleCircleStage::ChooseArc);
    command.ChooseArc(2);
    EXPECT_EQ(slipPoints(s), (std::vector<typPoint2D>{{14.899, 0}, {15, 1}, {14.899, 2}}));
    EXPECT_EQ(s.SlipPointKinds[2], 1);
}

TEST_F(FourCrossings, CancelInTheListPutsTheOldSlipSurfaceBack)
{
    const std::vector<typPoint2D> before = slipPoints(s);
    SingleCircleCommand command(s);
    ASSERT_EQ(command.Enter({10, 1, 5}), SingleCircleStage::ChooseArc);
    command.CancelArcList();
    EXPECT_EQ(slipPoints(s), before);
    EXPECT_EQ(s.SlipPointKinds[1], 2);
    EXPECT_EQ(s.SlipPointKinds[2], 0);
}

TEST_F(FourCrossings, ARowOutsideTheListIsError9)
{
    SingleCircleCommand command(s);
    ASSERT_EQ(command.Enter({10, 1, 5}), SingleCircleStage::ChooseArc);
    EXPECT_THROW(command.ChooseArc(4), tarvek::VbError);
    EXPECT_THROW(command.ChooseArc(0), tarvek::VbError);
}

} // namespace
} // namespace tarvek::section
