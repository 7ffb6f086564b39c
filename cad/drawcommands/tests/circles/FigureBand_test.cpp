// The rubber bands of the circle, arc, tangent circle and ellipse commands:
// drawn in XOR, each move erases what the previous one drew, and the last
// press erases the band before the figure goes to the drawing, so nothing
// is left on the sheet.
#include "cad/drawcommands/engine/curves/Com07.h"
#include "cad/drawcommands/engine/curves/Com08.h"
#include "cad/drawcommands/tests/FigureTestKit.h"

#include "platform/cadcore/tests/RasterCanvas.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvek::cad::draw {
namespace {

using namespace figure_test;

TEST(FigureBandTest, TheBandLeavesNothingBehind)
{
    struct Row {
        const char* className;
        std::vector<Step> steps;
    };
    const Row rows[] = {
        {"CCom10", {Press(0, 0), Move(3, 4), Move(6, 1), Move(2, 2), Press(5, 5)}},
        {"CCom10", {Press(0, 0), Move(3, 4), Move(6, 1), Type(7)}},
        {"CCom11", {Press(10, 0), Move(3, 3), Press(-10, 0), Move(1, 8), Move(-2, 9), Press(0, 10)}},
        {"CCom12", {Press(0, 0), Move(4, 4), Move(10, 1), Press(10, 0)}},
        {"CCom13",
         {Press(0, 0), Move(3, 3), Press(0, 5), Move(4, 1), Press(5, 0), Move(-2, 4), Move(0, 6), Press(0, 5)}},
        {"CCom15", {Press(0, 0), Move(6, 1), Press(10, 0), Move(5, 2), Move(4, 3), Press(5, 3)}},
        {"CCom16",
         {Press(0, 0), Move(6, 1), Press(10, 0), Move(5, 2), Press(5, 3), Move(9, 1), Press(10, 0), Move(3, 4),
          Press(5, 3)}},
        {"CCom17", {Press(0, 0), Move(4, 4), Move(8, 6), Press(10, 5)}},
        {"CCom14", {Press(10, 0), Press(0, 10), Move(8, 3), Move(6, 2), Move(2, 9), Press(2, 9)}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.className);
        Bench bench;
        bench.host->Manage().AddTail(CComBase::CreateOneLine(0, 0, 20, 0));
        bench.host->Manage().AddTail(CComBase::CreateOneLine(0, 0, 0, 20));
        test_support::RasterCanvas raster;
        ASSERT_TRUE(bench.Driver().Start(row.className));
        for (const Step& s : row.steps) {
            if (s.kind == Step::kPress)
                bench.Driver().PressAt(raster, CDPoint(s.x, s.y));
            else if (s.kind == Step::kMove)
                bench.Driver().MoveAt(raster, CDPoint(s.x, s.y));
            else
                bench.Run({s});
        }
        EXPECT_EQ(bench.Live().size(), 3U) << "the figure was entered";
        if (std::string(row.className) == "CCom14") {
            // The picked lines stay highlighted (drawn for good) until the
            // host repaints: only the circles the moves showed must be gone.
            for (const CDPoint& p : {CDPoint(8, 16), CDPoint(6, 12), CDPoint(9, 18), CDPoint(18, 9)})
                EXPECT_FALSE(raster.IsSet(p)) << p.x << " " << p.y;
        } else if (row.steps.back().kind == Step::kPress) {
            EXPECT_EQ(raster.SetPixels(), 0);
        }
    }
}

} // namespace
} // namespace tarvek::cad::draw

namespace tarvek::cad::draw {
namespace {

using namespace figure_test;

// While points are pressed the sheet shows exactly the curve as it stands:
// drawn once more in XOR, it leaves nothing.
TEST(FigureBandTest, TheCurveOnTheSheetIsTheCurveUnderConstruction)
{
    for (const char* className : {"CCom07", "CCom08", "CCom144"}) {
        SCOPED_TRACE(className);
        Bench bench;
        test_support::RasterCanvas raster;
        ASSERT_TRUE(bench.Driver().Start(className));
        bench.Driver().PressAt(raster, CDPoint(0, 0));
        bench.Driver().MoveAt(raster, CDPoint(5, 5));
        bench.Driver().PressAt(raster, CDPoint(10, 0));
        bench.Driver().MoveAt(raster, CDPoint(12, 6));
        bench.Driver().MoveAt(raster, CDPoint(11, 9));
        bench.Driver().PressAt(raster, CDPoint(10, 10));
        bench.Driver().MoveAt(raster, CDPoint(3, 8));
        ASSERT_GT(raster.SetPixels(), 0);
        const CComBase* command = bench.Driver().Running();
        const CStroke* curve = nullptr;
        if (const auto* open = dynamic_cast<const CCom07*>(command))
            curve = open->Curve();
        else if (const auto* closed = dynamic_cast<const CCom08*>(command))
            curve = closed->Curve();
        ASSERT_NE(curve, nullptr);
        curve->Draw(raster, *bench.host->GetViewInfo(), 1, CDPoint(0, 0), 1);
        EXPECT_EQ(raster.SetPixels(), 0);
    }
}

} // namespace
} // namespace tarvek::cad::draw
