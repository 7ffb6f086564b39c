#include "platform/cadcore/SizeObj.h"

#include "platform/cadcore/CadError.h"
#include "platform/cadcore/tests/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <numbers>

namespace tarvek::cad {
namespace {

constexpr double kSizePi = std::numbers::pi;

void SizeExpectPoint(const CDPoint& got, const CDPoint& want, const char* what)
{
    EXPECT_NEAR(got.x, want.x, 1e-3) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3) << what;
}

// A 15 mm horizontal dimension 5 above its measured points.
CSizeLine SizeLevel(int scale)
{
    CSizeLine d({0, 5}, {15, 5}, {0, 0}, {15, 0});
    d.SetScale(scale);
    return d;
}

TEST(CSizeRadius, GetSizeLineAngleKeepsTextsReadable)
{
    struct Case {
        CDPoint to;
        double angle;
    };
    for (const Case& c :
         {Case{{1, 0}, 0.0}, Case{{-1, 0}, 0.0}, Case{{0, 1}, kSizePi / 2}, Case{{0, -1}, kSizePi / 2},
          Case{{-1, -1}, kSizePi / 4}, Case{{-1, 1}, -kSizePi / 4}, Case{{1, -1}, -kSizePi / 4}, Case{{0, 0}, 0.0}})
        EXPECT_NEAR(CSizeRadius::GetSizeLineAngle({0, 0}, c.to), c.angle, 1e-12) << c.to.x << "," << c.to.y;
    EXPECT_THROW(CSizeRadius::GetSizeLineAngle({0, 0}, {std::numeric_limits<double>::quiet_NaN(), 1}), CadError);
}

// The three mark settings at once, as a file read gives them: the marks
// follow each, and a bad size changes nothing.
TEST(CSizeLine, SetMarksSetsKindsAndSizeTogether)
{
    CSizeLine d = SizeLevel(100);
    d.SetMarks(0, 1, 6.0);
    EXPECT_EQ(d.GetMarkKind(0), 0);
    EXPECT_EQ(d.GetMarkKind(1), 1);
    EXPECT_EQ(d.GetMarkSize(), 6.0);
    ASSERT_EQ(d.GetMarks().size(), 1u);
    // the second arrow at (15, 5) opens back along 180 degrees, its 6 mm
    // wings at 180 +- 15: 15 - 6 cos 15 = 15 - 5.796 = 9.204,
    // 5 -+ 6 sin 15 = 5 -+ 1.553
    SizeExpectPoint(d.GetMarks()[0][1], {15, 5}, "second arrow's tip");
    SizeExpectPoint(d.GetMarks()[0][0], {9.204, 3.447}, "second arrow's 6 mm wing below");
    SizeExpectPoint(d.GetMarks()[0][2], {9.204, 6.553}, "second arrow's 6 mm wing above");
    d.SetMarks(1, 1, 3.0);
    ASSERT_EQ(d.GetMarks().size(), 2u);
    SizeExpectPoint(d.GetMarks()[0][0], {2.898, 5.776}, "first arrow's 3 mm wing again");
    EXPECT_THROW(d.SetMarks(0, 0, std::numeric_limits<double>::infinity()), CadError);
    EXPECT_EQ(d.GetMarkKind(0), 1);
    EXPECT_EQ(d.GetMarks().size(), 2u);
}

// A dimension made with its marks, as a file read makes it, has them as
// one made with the defaults and given them by SetMarks has: each case's
// one arrow worked from its place, wings at the arrow's back direction
// +- 15 degrees, point 0 the + wing, point 1 the tip.
TEST(CSizeObj, MadeWithMarksHasThemAsSetAfter)
{
    struct Case {
        std::unique_ptr<CSizeObj> made, set;
        CSizeObj::MarkSet marks;
        CDPoint wingPlus, tip, wingMinus;
        const char* what;
    };
    using M = CSizeObj::MarkSet;
    auto line = [](const M& m) {
        return std::make_unique<CSizeLine>(CDPoint{0, 5}, CDPoint{15, 5}, CDPoint{0, 0}, CDPoint{15, 0}, m);
    };
    auto radius = [](const M& m) { return std::make_unique<CSizeRadius>(CDPoint{0, 0}, CDPoint{10, 0}, m); };
    auto arc = [](const M& m) { return std::make_unique<CSizeArc>(CDPoint{0, 0}, CDPoint{10, 0}, CDPoint{0, 10}, m); };
    auto angle = [](const M& m) {
        return std::make_unique<CSizeAngle>(CDPoint{0, 0}, CDPoint{10, 0}, CDPoint{0, 10}, CDPoint{20, 0},
                                            CDPoint{0, 20}, m);
    };
    Case cases[] = {
        // second arrow at (15, 5) backing along 180: 15 - 6 cos 15 = 9.204, 5 -+ 6 sin 15 = 5 -+ 1.553
        {line({0, 1, 6.0}), line({}), {0, 1, 6.0}, {9.204, 3.447}, {15, 5}, {9.204, 6.553}, "linear"},
        // the arrow at (10, 0) backing along 180: 10 - 2 cos 15 = 8.068, -+ 2 sin 15 = -+ 0.518
        {radius({1, 0, 2.0}), radius({}), {1, 0, 2.0}, {8.068, -0.518}, {10, 0}, {8.068, 0.518}, "radius"},
        // the end arrow at (0, 10) opening towards (1, 10), back along 0:
        // 4 cos 15 = 3.864, 10 +- 4 sin 15 = 10 +- 1.035
        {arc({0, 1, 4.0}), arc({}), {0, 1, 4.0}, {3.864, 11.035}, {0, 10}, {3.864, 8.965}, "arc"},
        // the start arrow at (10, 0) opening towards (10, 1), back along 90:
        // 10 -+ 3 sin 15 = 10 -+ 0.776, 3 cos 15 = 2.898
        {angle({1, 0, 3.0}), angle({}), {1, 0, 3.0}, {9.224, 2.898}, {10, 0}, {10.776, 2.898}, "angle"},
    };
    for (Case& c : cases) {
        c.set->SetMarks(c.marks.first, c.marks.second, c.marks.size);
        EXPECT_EQ(c.made->GetMarkKind(0), c.marks.first) << c.what;
        EXPECT_EQ(c.made->GetMarkKind(1), c.marks.second) << c.what;
        EXPECT_EQ(c.made->GetMarkSize(), c.marks.size) << c.what;
        ASSERT_EQ(c.made->GetMarks().size(), 1u) << c.what;
        SizeExpectPoint(c.made->GetMarks()[0][0], c.wingPlus, c.what);
        SizeExpectPoint(c.made->GetMarks()[0][1], c.tip, c.what);
        SizeExpectPoint(c.made->GetMarks()[0][2], c.wingMinus, c.what);
        ASSERT_EQ(c.set->GetMarks().size(), 1u) << c.what;
        for (std::size_t k = 0; k < 3; ++k) {
            EXPECT_EQ(c.made->GetMarks()[0][k].x, c.set->GetMarks()[0][k].x) << c.what;
            EXPECT_EQ(c.made->GetMarks()[0][k].y, c.set->GetMarks()[0][k].y) << c.what;
        }
    }
    // The defaults are a dimension's own: two 3 mm arrows.
    const CSizeLine plain({0, 5}, {15, 5}, {0, 0}, {15, 0});
    const CSizeObj::MarkSet own;
    EXPECT_EQ(own.first, plain.GetMarkKind(0));
    EXPECT_EQ(own.second, plain.GetMarkKind(1));
    EXPECT_EQ(own.size, plain.GetMarkSize());
    EXPECT_THROW(line({1, 1, std::numeric_limits<double>::infinity()}), CadError);
}

// The box holds the dimension line, the extension lines to their far ends
// and the arrows (no text yet): each case worked from the points, 3 mm
// arrow wings at 15 degrees reaching 3 sin 15 = 0.776 off the line.
TEST(CSizeLine, BoxHoldsLinesExtensionsAndMarks)
{
    struct Case {
        CSizeLine d;
        CVect box;
        const char* what;
    };
    const Case cases[] = {
        // extensions from y = 0 through y = 5 and 2 beyond, to y = 7
        {CSizeLine({0, 5}, {15, 5}, {0, 0}, {15, 0}), CVect(0, 0, 15, 7), "level, extensions up"},
        // feet on the dimension line: no extension lines, the arrows' wings
        // are the box's height
        {CSizeLine({0, 0}, {15, 0}, {0, 0}, {15, 0}), CVect(0, -0.776, 15, 0.776), "feet on the line"},
        // upright, extensions from x = 10 through x = 4 and 2 beyond, to 2
        {CSizeLine({4, 0}, {4, 8}, {10, 0}, {10, 8}), CVect(2, 0, 10, 8), "upright, extensions left"},
    };
    for (const Case& c : cases) {
        const auto box = c.d.GetBox();
        ASSERT_TRUE(box) << c.what;
        SizeExpectPoint(box->start, c.box.start, c.what);
        SizeExpectPoint(box->end, c.box.end, c.what);
    }
}

TEST(CSizeLine, ValueTextLinesAndMarks)
{
    CSizeLine d = SizeLevel(100);
    EXPECT_EQ(d.GetStrokeType(), 7);
    EXPECT_DOUBLE_EQ(d.GetValue(), 1500.0);
    EXPECT_EQ(d.GetScaleStr(), "1500");
    d.SetTextAuto();
    EXPECT_EQ(d.GetText().GetString(), "1500");
    SizeExpectPoint(d.GetText().GetOrg(), {7.5, 6}, "one mm above the middle");
    EXPECT_EQ(d.GetText().GetPosition(), 14u);

    const auto lines = d.GetLines();
    ASSERT_EQ(lines.size(), 3u);
    SizeExpectPoint(lines[1][1], {0, 7}, "first extension 2 beyond the dimension line");
    SizeExpectPoint(lines[2][0], {15, 0}, "second extension from its foot");
    ASSERT_EQ(d.GetMarks().size(), 2u);
    // 3 mm wings at 15 degrees: 3 cos 15 = 2.898, 3 sin 15 = 0.776
    SizeExpectPoint(d.GetMarks()[0][0], {2.898, 5.776}, "first arrow's wing");
    SizeExpectPoint(d.GetMarks()[0][1], {0, 5}, "first arrow's tip");
    SizeExpectPoint(d.GetMarks()[1][2], {12.102, 5.776}, "second arrow's wing");
    d.SetMarkKind(1, 0);
    EXPECT_EQ(d.GetMarks().size(), 1u);
    EXPECT_THROW(d.SetMarkKind(2, 0), CadError);

    // an exact half rounds up; a dimension drawn downwards reads upwards,
    // its text on the left of the upward direction
    CSizeLine half({0, 0}, {12.5, 0}, {0, 0}, {12.5, 0});
    EXPECT_EQ(half.GetScaleStr(), "13");
    CSizeLine down({5, 10}, {5, 0}, {0, 10}, {0, 0});
    down.SetTextAuto();
    SizeExpectPoint(down.GetText().GetOrg(), {4, 5}, "vertical");
    EXPECT_NEAR(down.GetText().GetAngle(), kSizePi / 2, 1e-12);
}

// Level at y = 5 measuring (0, 0) and (15, 0): a gap of 1 starts the first
// extension line at y = 1, one of 9 (beyond the dimension line) at the line
// itself; the box starts where the lines do, and the gap moves with them.
TEST(CSizeLine, AGapLeavesOutTheStartOfAnExtensionLine)
{
    CSizeLine d({0, 5}, {15, 5}, {0, 0}, {15, 0});
    d.SetGap(1.0, 9.0);
    EXPECT_DOUBLE_EQ(d.GetGap(0), 1.0);
    const auto lines = d.GetLines();
    ASSERT_EQ(lines.size(), 3u);
    SizeExpectPoint(lines[1][0], {0, 1}, "first extension after its gap");
    SizeExpectPoint(lines[1][1], {0, 7}, "and 2 beyond the dimension line");
    SizeExpectPoint(lines[2][0], {15, 5}, "a gap past the dimension line starts there");
    const auto box = d.GetBox();
    ASSERT_TRUE(box);
    SizeExpectPoint(box->start, {0, 1}, "box from the lines' starts");
    d.Move({0, 10});
    SizeExpectPoint(d.GetLines()[1][0], {0, 11}, "moved");
    EXPECT_THROW(d.SetGap(-1.0, 0.0), CadError);
    EXPECT_THROW(d.SetGap(0.0, std::numeric_limits<double>::quiet_NaN()), CadError);
    EXPECT_DOUBLE_EQ(d.GetGap(1), 9.0);
}

TEST(CSizeLine, MovedRotatedMirroredAndRefused)
{
    CSizeLine d = SizeLevel(1);
    d.SetTextAuto();
    d.Rotate({0, 0}, kSizePi / 2);
    SizeExpectPoint(d.GetPoints()[0], {-5, 0}, "P1 turned");
    SizeExpectPoint(d.GetPoints()[1], {-5, 15}, "P2 turned");
    SizeExpectPoint(d.GetText().GetOrg(), {-6, 7.5}, "text turned");
    SizeExpectPoint(d.GetMarks()[0][1], {-5, 0}, "marks follow");
    SizeExpectPoint(d.GetMarks()[0][0], {-5.776, 2.898}, "marks follow");

    CSizeLine m = SizeLevel(1);
    m.Mirror({0, 0}, {1, 0});
    SizeExpectPoint(m.GetPoints()[0], {0, -5}, "P1 mirrored");
    SizeExpectPoint(m.GetMarks()[0][2], {2.898, -5.776}, "mirrored arrow");

    CSizeLine moved = SizeLevel(1);
    moved.Move({1, 2});
    SizeExpectPoint(moved.GetPoints()[3], {16, 2}, "P4 moved");
    const auto box = moved.GetBox();
    ASSERT_TRUE(box.has_value());
    SizeExpectPoint(box->start, {1, 2}, "box");
    SizeExpectPoint(box->end, {16, 9}, "box to the extension lines' tops");

    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_THROW(CSizeLine({nan, 0}, {1, 0}, {0, 0}, {1, 0}), CadError);
    EXPECT_THROW(moved.Move({nan, 0}), CadError);
    EXPECT_THROW(moved.Mirror({0, 0}, {0, 0}), CadError);
    EXPECT_THROW(moved.SetExtension(1.0, std::numeric_limits<double>::infinity()), CadError);
    SizeExpectPoint(moved.GetPoints()[3], {16, 2}, "unchanged");
}

TEST(CSizeRadius, ValueWithRAndArrowOnTheCircle)
{
    CSizeRadius r({0, 0}, {3, 4});
    r.SetScale(50);
    EXPECT_EQ(r.GetScaleStr(), "R250");
    ASSERT_EQ(r.GetMarks().size(), 1u);
    SizeExpectPoint(r.GetMarks()[0][1], {3, 4}, "tip on the circle");
    EXPECT_NEAR(Hypot(r.GetMarks()[0][0], {3, 4}), 3.0, 1e-12);
    EXPECT_LT(Hypot(r.GetMarks()[0][0], {0, 0}), 5.0) << "the wings reach back inside";
}

TEST(CSizeArc, ArcLengthTextBoxAndMirror)
{
    CSizeArc a({0, 0}, {10, 0}, {0, 10});
    // 10 x pi / 2 = 15.708
    EXPECT_NEAR(a.GetValue(), 15.708, 1e-3);
    EXPECT_EQ(a.GetScaleStr(), "16");
    a.SetTextAuto();
    SizeExpectPoint(a.GetText().GetOrg(), {7.778, 7.778}, "11 out at 45 degrees");
    EXPECT_NEAR(a.GetText().GetAngle(), -kSizePi / 4, 1e-12);
    a.GetText().SetString("");
    const auto box = a.GetBox();
    ASSERT_TRUE(box.has_value());
    // the arrow at (10, 0) opens up the tangent (wings at 75 and 105
    // degrees: x 10 -+ 0.776), the one at (0, 10) along +x (y 10 +- 0.776)
    SizeExpectPoint(box->end, {10.776, 10.776}, "box end");
    SizeExpectPoint(box->start, {0, 0}, "box start");

    a.Mirror({0, 0}, {0, 1});
    SizeExpectPoint(a.GetPoints()[1], {0, 10}, "start after the mirror");
    SizeExpectPoint(a.GetPoints()[2], {-10, 0}, "end after the mirror");
    EXPECT_NEAR(a.GetSweep(), kSizePi / 2, 1e-12);

    test_support::RecordingCanvas canvas;
    a.Draw(canvas, DrawMode::Final, {}, {});
    EXPECT_EQ(canvas.calls[2], "arc (0.000,0.000) r10.000 1.571..3.142");
}

TEST(CSizeAngle, DegreesLegsAndMirror)
{
    CSizeAngle a({0, 0}, {5, 0}, {0, 5}, {20, 0}, {0, 20});
    a.SetScale(100);
    EXPECT_DOUBLE_EQ(a.GetValue(), 90.0) << "the scale does not enter";
    EXPECT_EQ(a.GetScaleStr(), "90°");
    const auto legs = a.GetLines();
    ASSERT_EQ(legs.size(), 2u);
    SizeExpectPoint(legs[0][1], {5, 0}, "first leg to the arc's start");
    SizeExpectPoint(legs[1][0], {0, 20}, "second leg point");

    CSizeAngle reflex({0, 0}, {0, 5}, {5, 0}, {0, 20}, {20, 0});
    EXPECT_NEAR(reflex.GetValue(), 270.0, 1e-9);

    a.Mirror({-1, 0}, {1, 0});
    SizeExpectPoint(a.GetPoints()[1], {0, -5}, "start");
    SizeExpectPoint(a.GetPoints()[2], {5, 0}, "end");
    SizeExpectPoint(a.GetPoints()[3], {0, -20}, "the first leg goes with the start");
    EXPECT_NEAR(a.GetValue(), 90.0, 1e-9);
}

TEST(CSizeJntLine, SpansTicksAndRefusal)
{
    CSizeJntLine j({{0, 0}, {10, 0}, {25, 0}});
    j.SetScale(100);
    EXPECT_DOUBLE_EQ(j.GetValue(), 2500.0);
    ASSERT_EQ(j.GetSpanCount(), 2);
    EXPECT_EQ(j.GetSpanText(0).GetString(), "1000");
    SizeExpectPoint(j.GetSpanText(0).GetOrg(), {5, 1}, "first span");
    EXPECT_EQ(j.GetSpanText(1).GetString(), "1500");
    SizeExpectPoint(j.GetSpanText(1).GetOrg(), {17.5, 1}, "second span");
    EXPECT_THROW(j.GetSpanText(2), CadError);
    ASSERT_EQ(j.GetMarks().size(), 3u);
    // 3 mm ticks at 45 degrees: 1.5 x cos 45 = 1.061
    SizeExpectPoint(j.GetMarks()[0][0], {-1.061, -1.061}, "first tick");
    SizeExpectPoint(j.GetMarks()[2][1], {26.061, 1.061}, "last tick, along the last span");
    EXPECT_THROW(CSizeJntLine({{0, 0}}), CadError);

    test_support::RecordingCanvas canvas;
    j.Draw(canvas, DrawMode::Xor, {}, {});
    int texts = 0;
    for (const std::string& call : canvas.calls)
        texts += call.rfind("text ", 0) == 0 ? 1 : 0;
    EXPECT_EQ(texts, 2);
    const auto copy = j.Clone();
    EXPECT_EQ(static_cast<const CSizeJntLine&>(*copy).GetSpanCount(), 2);
}

} // namespace
} // namespace tarvek::cad
