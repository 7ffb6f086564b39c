// The block summary's sketch is drawn from the case: the plan to the sides'
// lengths from the anchor, the section to b × h with as many bars at d (and
// d') as the summary's rows name, and those rows' names under it.

#include "reaction/engine/reports/CribFigures.h"

#include <gtest/gtest.h>

#include <algorithm>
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
