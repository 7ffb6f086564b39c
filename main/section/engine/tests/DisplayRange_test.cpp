#include "main/section/engine/DisplayRange.h"

#include "main/data/SectionData.h"
#include "main/geometry/DisplayList.h"
#include "main/geometry/SectionFrame.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace tarvek::section {
namespace {

struct Counted {
    std::vector<DrawLine> gridLines;
    std::vector<DrawLine> axes;
    std::vector<DrawText> labels;
};

Counted Split(const DisplayList& list)
{
    Counted c;
    for (const DrawItem& item : list.items()) {
        if (const auto* line = std::get_if<DrawLine>(&item))
            (line->pen.style == PenStyle::Axis ? c.axes : c.gridLines).push_back(*line);
        else if (const auto* text = std::get_if<DrawText>(&item))
            c.labels.push_back(*text);
    }
    return c;
}

Counted Draw(typDrawRange r)
{
    const SectionViewTransform t = SetViewRange(r);
    DisplayList list;
    DrawGridAndAxes(list, r, t);
    return Split(list);
}

TEST(DisplayRangeCheck, RefusesZeroExtentsAndIntervalsNotAboveZero)
{
    struct Case {
        const char* name;
        void (*change)(typDrawRange&);
        bool acceptable;
    };
    const Case cases[] = {
        {"new case", [](typDrawRange&) {}, true},
        {"reversed x", [](typDrawRange& r) { r.XBoundA = 100, r.XBoundB = 0; }, true},
        {"zero width", [](typDrawRange& r) { r.XBoundB = r.XBoundA; }, false},
        {"zero height", [](typDrawRange& r) { r.YBoundA = 100; }, false},
        {"zero grid x", [](typDrawRange& r) { r.GridX = 0; }, false},
        {"negative grid y", [](typDrawRange& r) { r.GridY = -5; }, false},
        {"negative label x", [](typDrawRange& r) { r.LabelX = -20; }, false},
        {"zero label y with the grid off", [](typDrawRange& r) { r.ShowGrid = 0, r.LabelY = 0; }, false},
    };
    for (const Case& c : cases) {
        typDrawRange r;
        c.change(r);
        EXPECT_EQ(IsDrawRangeAcceptable(r), c.acceptable) << c.name;
    }
    EXPECT_EQ(DrawRangeRefusal().text, "間違った値が入力されています。設定しなおしてください。");
    EXPECT_EQ(DrawRangeRefusal().caption, "");
}

TEST(GridAndAxes, NewCaseRangeDrawsElevenLinesEachWayAndSixLabelsEachAxis)
{
    const Counted c = Draw(typDrawRange{});
    ASSERT_EQ(c.gridLines.size(), 22u);
    EXPECT_EQ(c.gridLines[0].from, (typPoint2D{0, 0}));
    EXPECT_EQ(c.gridLines[0].to, (typPoint2D{100, 0}));
    EXPECT_EQ(c.gridLines[10].from, (typPoint2D{0, 100}));
    EXPECT_EQ(c.gridLines[11].from, (typPoint2D{0, 0}));
    EXPECT_EQ(c.gridLines[11].to, (typPoint2D{0, 100}));
    EXPECT_EQ(c.gridLines[0].pen.style, PenStyle::Dot);
    ASSERT_EQ(c.axes.size(), 2u);
    EXPECT_EQ(c.axes[0].to, (typPoint2D{100, 0}));
    EXPECT_EQ(c.axes[1].to, (typPoint2D{0, 100}));
    ASSERT_EQ(c.labels.size(), 12u);
    // y labels first, 2 % of the width left of the axis and 0.5 m up.
    EXPECT_EQ(c.labels[1].text, "20");
    EXPECT_EQ(c.labels[1].at, (typPoint2D{-2, 20.5}));
    EXPECT_EQ(c.labels[1].alignment, 1);
    EXPECT_EQ(c.labels[7].text, "20");
    EXPECT_EQ(c.labels[7].at, (typPoint2D{20, 0}));
}

TEST(GridAndAxes, ReversedRangeDrawsAsTheOrderedOne)
{
    typDrawRange reversed;
    reversed.XBoundA = 100;
    reversed.XBoundB = 0;
    const Counted a = Draw(reversed);
    const Counted b = Draw(typDrawRange{});
    EXPECT_EQ(a.gridLines, b.gridLines);
    EXPECT_EQ(a.labels, b.labels);
}

TEST(GridAndAxes, AnIntervalLargerThanTheRangeDrawsOnlyTheFirstLine)
{
    typDrawRange r;
    r.GridX = 150;
    const Counted c = Draw(r);
    ASSERT_EQ(c.gridLines.size(), 12u);
    EXPECT_EQ(c.gridLines[11].from, (typPoint2D{0, 0}));
}

TEST(GridAndAxes, AStoredZeroOrNegativeIntervalSkipsThatDirection)
{
    typDrawRange r;
    r.GridY = 0;
    r.LabelX = 0;
    r.GridX = -10;
    const Counted c = Draw(r);
    EXPECT_TRUE(c.gridLines.empty());
    ASSERT_EQ(c.labels.size(), 6u); // the y labels only
    EXPECT_EQ(c.labels[0].at.X, -2.0);
}

TEST(GridAndAxes, SwitchedOffGridAndAxesDrawNothing)
{
    typDrawRange r;
    r.ShowGrid = 0;
    r.ShowAxes = 0;
    const Counted c = Draw(r);
    EXPECT_TRUE(c.gridLines.empty());
    EXPECT_TRUE(c.axes.empty());
    EXPECT_TRUE(c.labels.empty());
}

TEST(MarkPoint, IsARedCircleOfTwentyFrameUnits)
{
    DisplayList list;
    MarkPoint(list, SectionViewTransform{}, 3.0, 4.0);
    const auto& circle = std::get<DrawCircle>(list.items().at(0));
    EXPECT_EQ(circle.centre, (typPoint2D{3, 4}));
    EXPECT_EQ(circle.radius, 20.0);
    EXPECT_TRUE(circle.radiusInFrameUnits);
    EXPECT_EQ(circle.pen.colour, 255u);
    EXPECT_EQ(circle.pen.width, 12.0);
}

} // namespace
} // namespace tarvek::section
