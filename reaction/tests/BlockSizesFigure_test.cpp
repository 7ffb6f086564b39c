// The block summary's sketch is drawn from the case: the plan to the sides'
// lengths from the anchor, the section to b × h with as many bars at d (and
// d') as the summary's rows name, and those rows' names under it.

#include "reaction/engine/reports/CribFigures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <variant>
#include <vector>

namespace tarvek::reaction::bodyreports {
namespace {

struct Outline {
    double left, top, right, bottom;
};

Outline OutlineOf(const FigureShape& s)
{
    Outline o{s.points[0].x, s.points[0].y, s.points[0].x, s.points[0].y};
    for (const FigurePoint& p : s.points) {
        o.left = std::min(o.left, p.x);
        o.right = std::max(o.right, p.x);
        o.top = std::min(o.top, p.y);
        o.bottom = std::max(o.bottom, p.y);
    }
    return o;
}

// The filled grey outlines in drawing order: the plan, then the section.
std::vector<Outline> Grounds(const ReportFigure& f)
{
    std::vector<Outline> out;
    for (const FigureItem& item : f.Items())
        if (const auto* s = std::get_if<FigureShape>(&item);
            s && s->kind == FigureShape::Kind::Polygon && s->fill > 0 && s->fill < 255)
            out.push_back(OutlineOf(*s));
    return out;
}

// The bars: the black discs in the section, by their centres.
std::vector<FigurePoint> Bars(const ReportFigure& f)
{
    const std::vector<Outline> grounds = Grounds(f);
    if (grounds.size() < 2)
        return {};
    const Outline section = grounds[1];
    std::vector<FigurePoint> out;
    for (const FigureItem& item : f.Items())
        if (const auto* s = std::get_if<FigureShape>(&item);
            s && s->kind == FigureShape::Kind::Ellipse && s->fill == 0) {
            const Outline o = OutlineOf(*s);
            const FigurePoint centre{(o.left + o.right) / 2, (o.top + o.bottom) / 2};
            if (centre.x > section.left && centre.x < section.right && centre.y > section.top &&
                centre.y < section.bottom)
                out.push_back(centre);
        }
    return out;
}

// The anchor: the white disc with the black one in it.
FigurePoint Anchor(const ReportFigure& f)
{
    for (const FigureItem& item : f.Items())
        if (const auto* s = std::get_if<FigureShape>(&item);
            s && s->kind == FigureShape::Kind::Ellipse && s->fill == 255) {
            const Outline o = OutlineOf(*s);
            return {(o.left + o.right) / 2, (o.top + o.bottom) / 2};
        }
    ADD_FAILURE() << "no anchor drawn";
    return {};
}

bool HasLabel(const ReportFigure& f, const std::string& label)
{
    const std::vector<std::string> labels = f.Labels();
    return std::find(labels.begin(), labels.end(), label) != labels.end();
}

struct SketchCase {
    const char* name;
    BlockSizesFigureValues values;
    int tensionBars, compressionBars;
    std::vector<std::string> labels;  // the bars' names as the summary's rows give them
    double anchorAcross, anchorAlong; // the anchor's place in the plan, worked from the sides
    double depthRatio;                // d / h
    double compressionDepthRatio;     // d' / h; 0 without compression bars
};

BlockSizesFigureValues Values(double up, double down, double left, double right, SectionFigureValues section)
{
    BlockSizesFigureValues v;
    v.Up = up;
    v.Down = down;
    v.Left = left;
    v.Right = right;
    v.Section = std::move(section);
    return v;
}

TEST(BlockSizesFigure, DrawsThePlanAndTheSectionWithTheCasesBars)
{
    const std::vector<SketchCase> cases = {
        // The gallery's flat plate: 1.2 m by 1.0 m about the anchor in its
        // middle, 420 × 300 with D10 × 5 at 220.
        {"single, anchor in the middle",
         Values(0.6, 0.6, 0.5, 0.5, {420, 300, 220, 0, "D10", 5, "", 0, ""}),
         5,
         0,
         {"D10×5本"},
         0.5,
         0.5,
         220.0 / 300.0,
         0},
        // Sides 0.4 and 0.8 along, 0.3 and 0.9 across: the anchor a third
        // down and a quarter across; D13 × 4 at 250 and D10 × 2 at 50.
        {"double, anchor off the middle",
         Values(0.4, 0.8, 0.3, 0.9, {500, 320, 250, 50, "D13", 4, "D10", 2, ""}),
         4,
         2,
         {"引張 D13×4本", "圧縮 D10×2本"},
         0.25,
         1.0 / 3.0,
         250.0 / 320.0,
         50.0 / 320.0},
    };
    for (const SketchCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ReportFigure f = BlockSizesFigure(c.values, 68.6, 35.3);
        const std::vector<Outline> grounds = Grounds(f);
        ASSERT_EQ(grounds.size(), 2u) << "the plan and the section";
        const Outline plan = grounds[0], section = grounds[1];
        const double across = c.values.Left + c.values.Right, along = c.values.Up + c.values.Down;
        EXPECT_NEAR((plan.right - plan.left) / (plan.bottom - plan.top), across / along, 1e-9) << "the plan's shape";
        const FigurePoint anchor = Anchor(f);
        EXPECT_NEAR((anchor.x - plan.left) / (plan.right - plan.left), c.anchorAcross, 1e-9);
        EXPECT_NEAR((anchor.y - plan.top) / (plan.bottom - plan.top), c.anchorAlong, 1e-9);
        EXPECT_NEAR((section.right - section.left) / (section.bottom - section.top),
                    c.values.Section.B / c.values.Section.H, 1e-9)
            << "the section's shape";
        EXPECT_GE(section.left, plan.right) << "the section stands beside the plan";
        EXPECT_LE(section.right, f.Width());

        const std::vector<FigurePoint> bars = Bars(f);
        ASSERT_EQ(static_cast<int>(bars.size()), c.tensionBars + c.compressionBars);
        const double height = section.bottom - section.top;
        for (int i = 0; i < c.tensionBars; ++i) {
            EXPECT_NEAR((bars[static_cast<std::size_t>(i)].y - section.top) / height, c.depthRatio, 1e-9);
            EXPECT_GT(bars[static_cast<std::size_t>(i)].x, section.left);
            EXPECT_LT(bars[static_cast<std::size_t>(i)].x, section.right);
        }
        for (int i = c.tensionBars; i < c.tensionBars + c.compressionBars; ++i)
            EXPECT_NEAR((bars[static_cast<std::size_t>(i)].y - section.top) / height, c.compressionDepthRatio, 1e-9);
        for (const std::string& label : c.labels)
            EXPECT_TRUE(HasLabel(f, label)) << label;
        for (const char* symbol : {"上", "下", "左", "右", "b", "h", "d"})
            EXPECT_TRUE(HasLabel(f, symbol)) << symbol;
        EXPECT_EQ(HasLabel(f, "d'"), c.compressionBars > 0);
    }
}

// Every anchor's centre, in drawing order (row by row from the top).
std::vector<FigurePoint> Anchors(const ReportFigure& f)
{
    std::vector<FigurePoint> out;
    for (const FigureItem& item : f.Items())
        if (const auto* s = std::get_if<FigureShape>(&item);
            s && s->kind == FigureShape::Kind::Ellipse && s->fill == 255) {
            const Outline o = OutlineOf(*s);
            out.push_back({(o.left + o.right) / 2, (o.top + o.bottom) / 2});
        }
    return out;
}

// The plan's outline: the first filled grey polygon.
const FigureShape* PlanShape(const ReportFigure& f)
{
    for (const FigureItem& item : f.Items())
        if (const auto* s = std::get_if<FigureShape>(&item);
            s && s->kind == FigureShape::Kind::Polygon && s->fill > 0 && s->fill < 255)
            return s;
    return nullptr;
}

// The distinct values of one coordinate of a polygon's corners, ascending.
std::vector<double> Distinct(const FigureShape& s, bool across)
{
    std::vector<double> out;
    for (const FigurePoint& p : s.points) {
        const double value = across ? p.x : p.y;
        if (std::none_of(out.begin(), out.end(), [&](double known) { return std::abs(known - value) < 1e-9; }))
            out.push_back(value);
    }
    std::sort(out.begin(), out.end());
    return out;
}

// The cross block's plan is its two beams crossing at the anchor: the 縦梁
// b1 wide over 上 + 下, the 横梁 b2 wide over 左 + 右, each centred on the
// anchor, both to the plan's one scale (widths in mm, sides in m).
TEST(BlockSizesFigure, DrawsTheCrossBlocksBeamsCrossingAtTheAnchor)
{
    struct CrossCase {
        const char* name;
        double up, down, left, right, b1, b2;
        // The 縦梁's sides across and the 横梁's along, as fractions of the
        // plan's width and height, worked from the sides and widths.
        double beam1From, beam1To, beam2From, beam2To;
        SectionFigureValues section;
        std::vector<std::string> labels;
        int bars;
    };
    const std::vector<CrossCase> cases = {
        // Arms of 0.6 across and 0.5 along each side; b1 = 300 of the 1.2
        // across: 0.45/1.2 to 0.75/1.2; b2 = 200 of the 1.0 along: 0.4 to 0.6.
        {"one section, anchor in the middle",
         0.5,
         0.5,
         0.6,
         0.6,
         300,
         200,
         0.375,
         0.625,
         0.4,
         0.6,
         {300, 400, 330, 0, "D13", 3, "", 0, ""},
         {"D13×3本"},
         3},
        // Anchor 0.3 from the left of 1.2 and 0.4 down 1.2: b1 = 400 from
        // 0.1 to 0.5 (1/12 to 5/12), b2 = 300 from 0.25 to 0.55 along.
        {"a section per beam, anchor off the middle",
         0.4,
         0.8,
         0.3,
         0.9,
         400,
         300,
         0.1 / 1.2,
         0.5 / 1.2,
         0.25 / 1.2,
         0.55 / 1.2,
         {400, 500, 430, 60, "D16", 5, "D13", 2, ""},
         {"引張 D16×5本", "圧縮 D13×2本"},
         7},
    };
    for (const CrossCase& c : cases) {
        SCOPED_TRACE(c.name);
        BlockSizesFigureValues v = Values(c.up, c.down, c.left, c.right, c.section);
        v.Plan = BlockSizesFigureValues::Shape::Cross;
        v.BeamWidth1 = c.b1;
        v.BeamWidth2 = c.b2;
        const ReportFigure f = BlockSizesFigure(v, 62.0, 33.0);
        const FigureShape* plan = PlanShape(f);
        ASSERT_NE(plan, nullptr);
        ASSERT_EQ(plan->points.size(), 12u) << "the outline of two crossing beams";
        const std::vector<double> xs = Distinct(*plan, true), ys = Distinct(*plan, false);
        ASSERT_EQ(xs.size(), 4u);
        ASSERT_EQ(ys.size(), 4u);
        const double width = xs[3] - xs[0], height = ys[3] - ys[0];
        EXPECT_NEAR(width / height, (c.left + c.right) / (c.up + c.down), 1e-9) << "the plan's shape";
        EXPECT_NEAR((xs[1] - xs[0]) / width, c.beam1From, 1e-9);
        EXPECT_NEAR((xs[2] - xs[0]) / width, c.beam1To, 1e-9);
        EXPECT_NEAR((ys[1] - ys[0]) / height, c.beam2From, 1e-9);
        EXPECT_NEAR((ys[2] - ys[0]) / height, c.beam2To, 1e-9);
        const std::vector<FigurePoint> anchors = Anchors(f);
        ASSERT_EQ(anchors.size(), 1u);
        EXPECT_NEAR((anchors[0].x - xs[0]) / width, c.left / (c.left + c.right), 1e-9);
        EXPECT_NEAR((anchors[0].y - ys[0]) / height, c.up / (c.up + c.down), 1e-9);
        EXPECT_EQ(static_cast<int>(Bars(f).size()), c.bars);
        for (const std::string& label : c.labels)
            EXPECT_TRUE(HasLabel(f, label)) << label;
        for (const char* symbol : {"上", "下", "左", "右", "b", "h", "d"})
            EXPECT_TRUE(HasLabel(f, symbol)) << symbol;
    }
}

// The continuous plate's plan is the plate with an anchor at every crossing
// of its spans, the overhangs beyond the outer ones, and the spans named as
// the summary's rows give them (ℓ1 × their count).
TEST(BlockSizesFigure, DrawsTheContinuousPlateWithItsAnchorsAtTheSpans)
{
    // 縦上 0.5 + 2 spans of 1.5 + 縦下 0.5 = 4.0 along; 横左 0.4 + 3 spans
    // of 2.0 + 横右 0.4 = 6.8 across: anchors in 3 rows of 4, the first
    // 0.4/6.8 across and 0.5/4.0 down, the last 6.4/6.8 and 3.5/4.0.
    BlockSizesFigureValues v = Values(0.5, 0.5, 0.4, 0.4, {1000, 250, 180, 0, "D13", 8, "", 0, ""});
    v.Plan = BlockSizesFigureValues::Shape::Spans;
    v.Span1 = 1.5;
    v.Spans1 = 2;
    v.Span2 = 2.0;
    v.Spans2 = 3;
    const ReportFigure f = BlockSizesFigure(v, 92.1, 43.0);
    const std::vector<Outline> grounds = Grounds(f);
    ASSERT_EQ(grounds.size(), 2u) << "the plan and the section";
    const Outline plan = grounds[0];
    const double width = plan.right - plan.left, height = plan.bottom - plan.top;
    EXPECT_NEAR(width / height, 6.8 / 4.0, 1e-9) << "the plan's shape";
    EXPECT_GE(grounds[1].left, plan.right) << "the section stands beside the plan";
    const std::vector<FigurePoint> anchors = Anchors(f);
    ASSERT_EQ(anchors.size(), 12u);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 4; ++j) {
            const FigurePoint a = anchors[static_cast<std::size_t>(i * 4 + j)];
            EXPECT_NEAR((a.x - plan.left) / width, (0.4 + 2.0 * j) / 6.8, 1e-9) << i << "," << j;
            EXPECT_NEAR((a.y - plan.top) / height, (0.5 + 1.5 * i) / 4.0, 1e-9) << i << "," << j;
        }
    EXPECT_EQ(Bars(f).size(), 8u);
    for (const char* label : {"縦上", "縦下", "横左", "横右", "ℓ1×2", "ℓ2×3", "D13×8本", "b", "h", "d"})
        EXPECT_TRUE(HasLabel(f, label)) << label;
    EXPECT_FALSE(HasLabel(f, "上")) << "the overhangs are named as the summary's rows name them";
}

// A case before its bars are chosen shows the section without bars and
// names none, rather than bars the page does not give.
TEST(BlockSizesFigure, ASectionWithoutChosenBarsShowsNone)
{
    const ReportFigure f =
        BlockSizesFigure(Values(0.6, 0.6, 0.5, 0.5, {420, 300, 220, 0, "", 0, "", 0, ""}), 68.6, 35.3);
    EXPECT_TRUE(Bars(f).empty());
    for (const std::string& label : f.Labels())
        EXPECT_EQ(label.find("本"), std::string::npos) << label;
}

} // namespace
} // namespace tarvek::reaction::bodyreports
