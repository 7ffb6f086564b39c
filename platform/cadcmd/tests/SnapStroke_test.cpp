#include "platform/cadcmd/Com04.h"
#include "platform/cadcmd/HeadlessHost.h"
#include "platform/cadcmd/SnapStroke.h"

#include "platform/cadcore/Line.h"
#include "platform/cadcore/Pullout.h"
#include "platform/cadcore/tests/RasterCanvas.h"
#include "platform/cadcore/tests/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarvek::cad {
namespace {

CommandRegistry& PickerTestRegistry()
{
    static CommandRegistry r = [] {
        CommandRegistry reg;
        reg.Register({"One", "", "", [] { return std::make_unique<CSnapStrokeOne>(); }, {}});
        reg.Register({"Arrow", "", "", [] { return std::make_unique<CSnapStrokeArrow>(); }, {}});
        reg.Register({"Group", "", "", [] { return std::make_unique<CSnapStrokeGroup>(); }, {}});
        reg.Register({"Rect", "", "", [] { return std::make_unique<CSnapStrokeRect>(0); }, {}});
        reg.Register({"Polygon", "", "", [] { return std::make_unique<CSnapStrokePolygon>(0); }, {}});
        reg.Register({"CCom04", "閉じ連続線", "作図", [] { return std::make_unique<CCom04>(); }, {}});
        return reg;
    }();
    return r;
}

CLine& PickerTestAddLine(HeadlessHost& host, std::vector<CDPoint> points, int group = 0)
{
    auto line = std::make_unique<CLine>();
    for (const CDPoint& p : points)
        line->AddPt(p);
    line->SetGroupID(group);
    return dynamic_cast<CLine&>(host.Manage().AddTail(std::move(line)));
}

std::vector<int> PickerTestFlags(const CLine& line)
{
    std::vector<int> out;
    for (const CDPoint& p : line.GetPointArray())
        out.push_back(p.GetFlag());
    return out;
}

TEST(SnapStroke, ClassTypes)
{
    struct Case {
        std::unique_ptr<CSnapStroke> picker;
        int type;
        int setCounter;
    };
    Case cases[] = {{std::make_unique<CSnapStroke>(), -1, 1},     {std::make_unique<CSnapStrokeOne>(), 0, 1},
                    {std::make_unique<CSnapStrokeGroup>(), 1, 1}, {std::make_unique<CSnapStrokeArrow>(), 2, 1},
                    {std::make_unique<CSnapStrokeRect>(0), 3, 1}, {std::make_unique<CSnapStrokePolygon>(0), 4, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.picker->GetSnapClassType(), c.type);
        EXPECT_EQ(c.picker->InitPickupArea(), 0);
        EXPECT_EQ(c.picker->IsSetCounter(), c.setCounter) << c.type;
    }
}

TEST(SnapStroke, OnePicksNearestWithinApertureAndFilter)
{
    HeadlessHost host(PickerTestRegistry());
    CLine& low = PickerTestAddLine(host, {{0, 0}, {10, 0}});
    CLine& high = PickerTestAddLine(host, {{0, 3}, {10, 3}});
    test_support::RecordingCanvas dc;
    struct Case {
        CDPoint press;
        const CLine* expected;
    };
    // Distances worked by hand: (5, 1) is 1 from low, 2 from high; (5, 1.6)
    // 1.6 and 1.4; (5, -2.5) 2.5 from low, beyond the 2 mm aperture.
    const Case cases[] = {{{5, 1}, &low}, {{5, 1.6}, &high}, {{5, -2.5}, nullptr}, {{12, 3}, &high}};
    for (const Case& c : cases) {
        host.Manage().ResetSnapAll();
        low.CancelHilight();
        high.CancelHilight();
        ASSERT_TRUE(host.Driver().Start("One"));
        const unsigned long got = host.Driver().PressAt(dc, c.press);
        EXPECT_EQ(got, reinterpret_cast<unsigned long>(c.expected)) << c.press.x << "," << c.press.y;
        EXPECT_EQ(low.GetSnap(), c.expected == &low ? 1 : 0);
        EXPECT_EQ(high.GetSnap(), c.expected == &high ? 1 : 0);
        EXPECT_EQ(low.IsHilight(), c.expected == &low ? 1 : 0) << "the pick shows what it took";
        EXPECT_EQ(high.IsHilight(), c.expected == &high ? 1 : 0);
    }
    // Lines (stroke type 1) filtered out: nothing to pick under the press.
    host.Manage().ResetSnapAll();
    ASSERT_TRUE(host.Driver().Start("One"));
    auto* picker = dynamic_cast<CSnapStroke*>(host.Driver().Running());
    ASSERT_NE(picker, nullptr);
    std::array<int, 10> filter{1, 0, 1, 1, 1, 1, 1, 1, 1, 1};
    picker->SetSnapFilter(filter);
    EXPECT_EQ(picker->GetSnapFilter(), filter);
    EXPECT_EQ(host.Manage().GetSnapFilter()[1], 0) << "the document's filter, which the host keeps";
    EXPECT_EQ(host.Manage().GetSnapFilter()[11], 1) << "types above 9 untouched";
    EXPECT_EQ(host.Driver().PressAt(dc, {5, 1}), 0UL);
    EXPECT_EQ(host.Manage().IsSnaped(), 0);
}

TEST(SnapStroke, ArrowPickPassesOverEntitiesWithoutArrows)
{
    HeadlessHost host(PickerTestRegistry());
    CLine& line = PickerTestAddLine(host, {{0, 0}, {10, 0}});
    auto leader = std::make_unique<CPulloutLine>(nullptr, "");
    leader->AddPt({0, 3});
    leader->AddPt({10, 3});
    CStroke& pullout = host.Manage().AddTail(std::move(leader));
    test_support::RecordingCanvas dc;
    // (5, 0.5): the line 0.5 away, the leader 2.5 (beyond the aperture).
    ASSERT_TRUE(host.Driver().Start("One"));
    EXPECT_EQ(host.Driver().PressAt(dc, {5, 0.5}), reinterpret_cast<unsigned long>(&line));
    host.Manage().ResetSnapAll();
    ASSERT_TRUE(host.Driver().Start("Arrow"));
    EXPECT_EQ(host.Driver().PressAt(dc, {5, 0.5}), 0UL);
    // (5, 1.2): the line nearer (1.2 against 1.8), the leader still caught.
    EXPECT_EQ(host.Driver().PressAt(dc, {5, 1.2}), reinterpret_cast<unsigned long>(&pullout));
    EXPECT_EQ(line.GetSnap(), 0);
    EXPECT_EQ(pullout.GetSnap(), 1);
}

TEST(SnapStroke, GroupPickSelectsTheWholeGroup)
{
    HeadlessHost host(PickerTestRegistry());
    CLine& a = PickerTestAddLine(host, {{0, 0}, {10, 0}}, 5);
    CLine& b = PickerTestAddLine(host, {{0, 20}, {10, 20}}, 5);
    CLine& other = PickerTestAddLine(host, {{0, 40}, {10, 40}}, 6);
    CLine& loose = PickerTestAddLine(host, {{0, 60}, {10, 60}}, 0);
    test_support::RecordingCanvas dc;
    ASSERT_TRUE(host.Driver().Start("Group"));
    EXPECT_EQ(host.Driver().PressAt(dc, {5, 1}), reinterpret_cast<unsigned long>(&a));
    EXPECT_EQ(a.GetSnap(), 1);
    EXPECT_EQ(b.GetSnap(), 1);
    EXPECT_EQ(other.GetSnap(), 0);
    // Group 0 is no group: the entity alone.
    host.Manage().ResetSnapAll();
    ASSERT_TRUE(host.Driver().Start("Group"));
    EXPECT_EQ(host.Driver().PressAt(dc, {5, 61}), reinterpret_cast<unsigned long>(&loose));
    EXPECT_EQ(a.GetSnap() + b.GetSnap() + other.GetSnap(), 0);
}

TEST(SnapStroke, RectangleCatchesOnlyWhollyInsideAndFlagsVertices)
{
    HeadlessHost host(PickerTestRegistry());
    CLine& inside = PickerTestAddLine(host, {{1, 1}, {4, 4}});
    CLine& partly = PickerTestAddLine(host, {{3, 3}, {8, 3}});
    CLine& onEdge = PickerTestAddLine(host, {{5, 0}, {5, 5}});
    CLine& far = PickerTestAddLine(host, {{20, 20}, {30, 30}});
    test_support::RasterCanvas dc;
    ASSERT_TRUE(host.Driver().Start("Rect"));
    // Corners given top-right first: the window is the same.
    host.Driver().PressAt(dc, {5, 5});
    EXPECT_FALSE(host.Driver().CanEntry());
    host.Driver().MoveAt(dc, {2, 2});
    EXPECT_GT(dc.SetPixels(), 0);
    host.Driver().PressAt(dc, {0, 0});
    EXPECT_EQ(dc.SetPixels(), 0); // the XOR window taken off
    ASSERT_TRUE(host.Driver().Entry());
    auto* rect = dynamic_cast<CSnapStrokeRect*>(host.Driver().Running());
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->Caught(), 2);
    EXPECT_EQ(inside.GetSnap(), 1);
    EXPECT_EQ(partly.GetSnap(), 0);
    EXPECT_EQ(onEdge.GetSnap(), 1);
    EXPECT_EQ(far.GetSnap(), 0);
    EXPECT_EQ(PickerTestFlags(inside), (std::vector<int>{1, 1}));
    EXPECT_EQ(PickerTestFlags(partly), (std::vector<int>{1, 0}));
    EXPECT_EQ(PickerTestFlags(onEdge), (std::vector<int>{1, 1}));
    EXPECT_EQ(PickerTestFlags(far), (std::vector<int>{0, 0}));
}

TEST(SnapStroke, RectangleEndedWithoutEntrySelectsNothing)
{
    HeadlessHost host(PickerTestRegistry());
    CLine& inside = PickerTestAddLine(host, {{1, 1}, {4, 4}});
    test_support::RecordingCanvas dc;
    ASSERT_TRUE(host.Driver().Start("Rect"));
    host.Driver().PressAt(dc, {0, 0});
    host.Driver().PressAt(dc, {5, 5});
    host.Driver().End();
    EXPECT_EQ(inside.GetSnap(), 0);
    EXPECT_EQ(PickerTestFlags(inside), (std::vector<int>{0, 0}));
}

TEST(SnapStroke, PolygonWindowClockwiseWithBackStep)
{
    HeadlessHost host(PickerTestRegistry());
    CLine& inside = PickerTestAddLine(host, {{1, 1}, {3, 1}});
    // (6, 6) lies beyond the hypotenuse x + y = 10 though inside the box.
    CLine& outCorner = PickerTestAddLine(host, {{1, 1}, {6, 6}});
    CLine& onHypotenuse = PickerTestAddLine(host, {{2, 8}, {8, 2}});
    // Ends touching the window's corners; and a zero-length line at a corner.
    CLine& cornerToCorner = PickerTestAddLine(host, {{0, 10}, {10, 0}});
    CLine& dot = PickerTestAddLine(host, {{0, 0}, {0, 0}});
    // Just outside beyond the corner (10, 0).
    CLine& beyond = PickerTestAddLine(host, {{9, 0}, {10.5, 0}});
    test_support::RecordingCanvas dc;
    ASSERT_TRUE(host.Driver().Start("Polygon"));
    // Clockwise: (0, 0), (0, 10), (10, 0); a stray corner taken back.
    host.Driver().PressAt(dc, {0, 0});
    host.Driver().PressAt(dc, {0, 10});
    EXPECT_FALSE(host.Driver().CanEntry());
    host.Driver().PressAt(dc, {10, 0});
    host.Driver().PressAt(dc, {50, 50});
    ASSERT_TRUE(host.Driver().Back());
    ASSERT_TRUE(host.Driver().Entry());
    EXPECT_EQ(inside.GetSnap(), 1);
    EXPECT_EQ(outCorner.GetSnap(), 0);
    EXPECT_EQ(onHypotenuse.GetSnap(), 1);
    EXPECT_EQ(cornerToCorner.GetSnap(), 1);
    EXPECT_EQ(dot.GetSnap(), 1);
    EXPECT_EQ(beyond.GetSnap(), 0);
    EXPECT_EQ(PickerTestFlags(outCorner), (std::vector<int>{1, 0}));
    EXPECT_EQ(PickerTestFlags(beyond), (std::vector<int>{1, 0}));
}

TEST(Com04, PlacesAClosedLineOfFourPoints)
{
    HeadlessHost host(PickerTestRegistry());
    host.SetProperty(0, 3);
    host.SetProperty(1, 7);
    host.SetProperty(2, 200);
    test_support::RecordingCanvas dc;
    ASSERT_TRUE(host.Driver().Start("CCom04"));
    EXPECT_EQ(host.Driver().Running()->GetComCaption(), "閉じ連続線");
    const std::vector<CDPoint> square{{0, 0}, {10, 0}, {10, 5}, {0, 5}};
    for (const CDPoint& p : square)
        host.Driver().PressAt(dc, p);
    ASSERT_TRUE(host.Driver().Entry());
    ASSERT_EQ(host.Manage().GetLiveCount(), 1);
    const auto& line = dynamic_cast<const CLine&>(*host.Manage().GetStrokeList().begin());
    EXPECT_EQ(line.GetPointArray(), square);
    EXPECT_TRUE(line.IsClosed());
    EXPECT_EQ(line.IsPolygon(), 1);
    EXPECT_EQ(line.GetLineType(), 3);
    EXPECT_EQ(line.GetLayer(), 7);
    EXPECT_EQ(line.GetScale(), 200);
    EXPECT_EQ(host.Driver().Running()->GetCT(), 0);
    EXPECT_FALSE(host.Driver().CanEntry());
    // The entry closed one undo step: undone, the drawing is empty again.
    ASSERT_TRUE(host.Driver().Undo());
    EXPECT_EQ(host.Manage().GetLiveCount(), 0);
}

TEST(Com04, EntryRefusedWithTwoPointsAndBackWithdraws)
{
    HeadlessHost host(PickerTestRegistry());
    test_support::RecordingCanvas dc;
    ASSERT_TRUE(host.Driver().Start("CCom04"));
    EXPECT_FALSE(host.Driver().CanBack());
    host.Driver().PressAt(dc, {0, 0});
    host.Driver().PressAt(dc, {10, 0});
    EXPECT_FALSE(host.Driver().CanEntry());
    EXPECT_FALSE(host.Driver().Entry());
    host.Driver().PressAt(dc, {10, 10});
    EXPECT_TRUE(host.Driver().CanEntry());
    ASSERT_TRUE(host.Driver().Back());
    EXPECT_FALSE(host.Driver().CanEntry());
    EXPECT_EQ(host.Driver().Running()->GetCT(), 2);
    host.Driver().PressAt(dc, {0, 10});
    ASSERT_TRUE(host.Driver().Entry());
    const auto& line = dynamic_cast<const CLine&>(*host.Manage().GetStrokeList().begin());
    EXPECT_EQ(line.GetPointArray(), (std::vector<CDPoint>{{0, 0}, {10, 0}, {0, 10}}));
    // An end without the entry discards the vertices.
    host.Driver().PressAt(dc, {1, 1});
    host.Driver().PressAt(dc, {2, 1});
    host.Driver().PressAt(dc, {2, 2});
    host.Driver().End();
    EXPECT_EQ(host.Manage().GetLiveCount(), 1);
}

TEST(Com04, RubberBandXorDrawnTwiceLeavesNothing)
{
    HeadlessHost host(PickerTestRegistry());
    test_support::RasterCanvas dc;
    ASSERT_TRUE(host.Driver().Start("CCom04"));
    host.Driver().PressAt(dc, {0, 0});
    host.Driver().PressAt(dc, {10, 0});
    host.Driver().MoveAt(dc, {5, 5});
    const int shown = dc.SetPixels();
    EXPECT_GT(shown, 0);
    // A move to the same cursor takes the band off and puts the same back.
    host.Driver().MoveAt(dc, {5, 5});
    EXPECT_EQ(dc.SetPixels(), shown);
    // Drawn again over itself (as after a repaint on a kept screen): gone.
    host.Driver().Repaint(dc);
    EXPECT_EQ(dc.SetPixels(), 0);
    host.Driver().Repaint(dc);
    EXPECT_EQ(dc.SetPixels(), shown);
    // A press takes the band off before the vertex is added.
    host.Driver().PressAt(dc, {5, 5});
    EXPECT_EQ(dc.SetPixels(), 0);
}

} // namespace
} // namespace tarvek::cad
