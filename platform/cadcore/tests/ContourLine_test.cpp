// A line's contour elevation: not entered until set, copied with the line,
// drawn mid-line at the height the window answers for index lines.
#include "platform/cadcore/CadError.h"
#include "platform/cadcore/CoreSettings.h"
#include "platform/cadcore/Line.h"
#include "platform/cadcore/Spline.h"
#include "platform/cadcore/tests/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tarvek::cad {
namespace {

// A canvas that answers a number height for a single line type and 0 for the others, where 0 means
// that no number is drawn. The base class records the drawing calls as text.
class ContourLineCanvas : public test_support::RecordingCanvas {
public:
    int indexType = 3;
    double height = 2.5;
    double GetContourNumberHeight(int lineType) const override { return lineType == indexType ? height : 0.0; }
};

// Picks out the text calls, so that the pens, modes and polylines recorded along with a number do
// not matter to the tests. rfind from position 0 matches only at the start of a call.
std::vector<std::string> contourLineTexts(const ContourLineCanvas& canvas)
{
    std::vector<std::string> texts;
    for (const std::string& call : canvas.calls)
        if (call.rfind("text ", 0) == 0)
            texts.push_back(call);
    return texts;
}

TEST(ContourLineTest, ANewLineHasNoElevationAndACopyKeepsOne)
{
    CLine line;
    EXPECT_FALSE(line.HasElevation());
    EXPECT_EQ(line.GetElevation(), kNotEnteredDouble);
    line.SetElevation(102.5);
    EXPECT_TRUE(line.HasElevation());
    const auto copy = line.Clone();
    // Clone answers a pointer to the base stroke, so the elevation is reached through a cast,
    // which is valid because a CLine clones to a CLine.
    EXPECT_EQ(static_cast<const CLine&>(*copy).GetElevation(), 102.5);
    line.ClearElevation();
    EXPECT_FALSE(line.HasElevation());
    // kNotEnteredDouble is itself the mark for "no elevation", so setting it has the same effect
    // as ClearElevation, and that value cannot serve as a real elevation.
    line.SetElevation(kNotEnteredDouble);
    EXPECT_FALSE(line.HasElevation());
}

TEST(ContourLineTest, ANonFiniteElevationIsRefusedAndChangesNothing)
{
    CLine line;
    line.SetElevation(7.0);
    // The check has to come before the member is written: after both refused values the 7.0 must
    // still be there.
    EXPECT_THROW(line.SetElevation(std::numeric_limits<double>::quiet_NaN()), CadError);
    EXPECT_THROW(line.SetElevation(std::numeric_limits<double>::infinity()), CadError);
    EXPECT_EQ(line.GetElevation(), 7.0);
}

TEST(ContourLineTest, NumberHeightsBySizeOnIndexLinesOnly)
{
    struct Row {
        int size;
        int lineType;
        double height;
    };
    // Index line type 4.
    const Row rows[] = {{0, 4, 0.0}, {1, 4, 1.5}, {2, 4, 2.5},  {3, 4, 3.5},
                        {4, 4, 5.0}, {5, 4, 0.0}, {-1, 4, 0.0}, {4, 2, 0.0}};
    // Sizes 1 to 4 give 1.5, 2.5, 3.5 and 5.0, and a size outside them gives 0. The last row has a
    // valid size but the main line's type, so it gives 0 as well.
    for (const Row& r : rows) {
        CContourSettings s;
        s.indexLineType = 4;
        s.mainLineType = 2;
        s.numberSize = r.size;
        EXPECT_EQ(ContourNumberHeight(s, r.lineType), r.height) << r.size << " " << r.lineType;
    }
}

TEST(ContourLineTest, TheNumberTextIsTheShortestDecimal)
{
    EXPECT_EQ(ContourNumberText(105.0), "105");
    EXPECT_EQ(ContourNumberText(102.5), "102.5");
    EXPECT_EQ(ContourNumberText(-3.0), "-3");
    EXPECT_EQ(ContourNumberText(0.1), "0.1");
}

TEST(ContourLineTest, TheNumberTextKeepsFifteenDigitsAsTheRuntimeDoes)
{
    // 0.1 + 0.2 is 0.30000000000000004 to the last bit; 15 digits read 0.3.
    EXPECT_EQ(ContourNumberText(0.1 + 0.2), "0.3");
    EXPECT_EQ(ContourNumberText(102.30000000000001), "102.3");
    // A number this small switches to exponent form, written as printf's %.15G would: a capital E,
    // a sign and two exponent digits.
    EXPECT_EQ(ContourNumberText(0.00001), "1E-05");
}

TEST(ContourLineTest, AnIndexLineDrawsItsNumberCentredMidLine)
{
    CLine line;
    line.AddPt(CDPoint(0, 0));
    line.AddPt(CDPoint(10, 0));
    line.SetLineType(3);
    line.SetElevation(105.0);
    ContourLineCanvas canvas;
    line.Draw(canvas, DrawMode::Final, CDPoint(), CanvasPen{});
    // Mid point (5, 0); "105" at 2.5 mm is 3.75 mm long: lower-left corner
    // 1.875 back and 1.25 below.
    ASSERT_EQ(contourLineTexts(canvas).size(), 1u);
    // Each digit is half as wide as it is high, so three digits take 3 * 1.25 = 3.75 mm. The
    // recorded w2.500 is therefore not the advance of one digit.
    EXPECT_EQ(contourLineTexts(canvas)[0], "text (3.125,-1.250) 105 ＭＳ ゴシック h2.500 w2.500 a0.000");
}

TEST(ContourLineTest, TheNumberFollowsTheSegmentHoldingTheMiddle)
{
    // Lengths 2 then 8 upwards: the middle lies 3 up the second segment at
    // (2, 3); the text reads upwards (angle pi/2), "7" 1.25 mm long.
    CLine line;
    line.AddPt(CDPoint(0, 0));
    line.AddPt(CDPoint(2, 0));
    line.AddPt(CDPoint(2, 8));
    line.SetLineType(3);
    line.SetElevation(7.0);
    ContourLineCanvas canvas;
    line.Draw(canvas, DrawMode::Final, CDPoint(), CanvasPen{});
    ASSERT_EQ(contourLineTexts(canvas).size(), 1u);
    // Unturned, the corner lies 0.625 back and 1.25 below the centre. A quarter turn makes that
    // 1.25 to the right and 0.625 down, so (2, 3) gives (3.25, 2.375).
    EXPECT_EQ(contourLineTexts(canvas)[0], "text (3.250,2.375) 7 ＭＳ ゴシック h2.500 w2.500 a1.571");
}

TEST(ContourLineTest, NoNumberWithoutElevationOnAMainLineHiddenOrInXor)
{
    struct Row {
        const char* what;
        bool elevation;
        int lineType;
        double height;
        DrawMode mode;
    };
    const Row rows[] = {{"no elevation", false, 3, 2.5, DrawMode::Final},
                        {"main line", true, 1, 2.5, DrawMode::Final},
                        {"hidden", true, 3, 0.0, DrawMode::Final},
                        {"rubber band", true, 3, 2.5, DrawMode::Xor}};
    // Each row breaks one condition and keeps the other three, so a number that does appear points
    // straight at the condition no longer checked.
    for (const Row& r : rows) {
        CLine line;
        line.AddPt(CDPoint(0, 0));
        line.AddPt(CDPoint(10, 0));
        line.SetLineType(r.lineType);
        if (r.elevation)
            line.SetElevation(100.0);
        ContourLineCanvas canvas;
        canvas.height = r.height;
        line.Draw(canvas, r.mode, CDPoint(), CanvasPen{});
        EXPECT_TRUE(contourLineTexts(canvas).empty()) << r.what;
    }
}

TEST(ContourLineTest, ACurveDrawsItsNumberToo)
{
    CSpline curve;
    curve.AddPt(CDPoint(0, 0));
    curve.AddPt(CDPoint(10, 0));
    curve.SetLineType(3);
    curve.SetElevation(110.0);
    ContourLineCanvas canvas;
    curve.Draw(canvas, DrawMode::Final, CDPoint(), CanvasPen{});
    // Checks only that a single number is drawn, not where it stands on the curve.
    EXPECT_EQ(contourLineTexts(canvas).size(), 1u);
}

TEST(ContourLineTest, TheDrawingsSettingsStartAsANewDocumentHasThem)
{
    const CoreSettings s;
    EXPECT_EQ(s.contour.firstLine, 0);
    EXPECT_EQ(s.contour.clear, 0);
    EXPECT_EQ(s.contour.direction, 0);
    // By the size table above, 1 means numbers 1.5 mm high on index lines, so a new document shows
    // them; 0 would hide them.
    EXPECT_EQ(s.contour.numberSize, 1);
    EXPECT_EQ(s.contour.pitch, 1.0);
}

} // namespace
} // namespace tarvek::cad
