/*
 * Checks FindSnap and ShiftConstrain against tables of cursor positions. The fixture fills an
 * object manager and a layer table, and the first test passes both to FindSnap with one cursor and
 * one mask of modes per row, then makes a separate call for the grid. ShiftConstrain needs no
 * drawing, so its test runs without the fixture.
 */
#include "platform/cadhost/forms/ViewSnap.h"

#include "platform/cadcmd/ComBase.h"

#include "platform/cadcore/Arc.h"
#include "platform/cadcore/Line.h"

#include <gtest/gtest.h>

#include <memory>

namespace tarvek::cad {
namespace {

// A line (0, 0)-(30, 0), a crossing pair (0, 10)-(20, 30) and (0, 30)-(20,
// 10) meeting at (10, 20), a circle of radius 5 about (60, 0), and a line on
// layer 7 at (0, -20)-(30, -20).
class ViewSnapTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        manage.AddTail(CComBase::CreateOneLine(0, 0, 30, 0));
        manage.AddTail(CComBase::CreateOneLine(0, 10, 20, 30));
        manage.AddTail(CComBase::CreateOneLine(0, 30, 20, 10));
        manage.AddTail(std::make_unique<CArc>(CDPoint(60, 0), 5.0, 0, 0.0, 6.283185307179586));
        auto hidden = CComBase::CreateOneLine(0, -20, 30, -20);
        // The layer is set before the move, since hidden is empty after it.
        hidden->SetLayer(7);
        manage.AddTail(std::move(hidden));
        // The cursor of the "hidden layer" row is about 1.41 from this line's end (30, -20), well
        // within reach, so only the layer can keep the snap away.
        layers.SetVisible(7, 0);
    }
    CObjManage manage;
    CLayerActivation layers;
};

TEST_F(ViewSnapTest, EachKindFindsItsPointWithinTheAperture)
{
    struct Case {
        const char* what;
        CDPoint cursor;
        unsigned modes;
        SnapKind kind;
        CDPoint expected;
    };
    // The origin is no multiple of the pitch on purpose: a grid counted from (0, 0) would answer
    // (100, 100) for the cursor used below, not (99.5, 103).
    const SnapSettings grid{view_snap::kGrid, 5.0, CDPoint(-420.5, -297.0)};
    const Case cases[] = {
        {"end", CDPoint(31.5, -1.0), view_snap::kDefault, SnapKind::End, CDPoint(30, 0)},
        {"mid", CDPoint(16.0, 1.5), view_snap::kDefault, SnapKind::Mid, CDPoint(15, 0)},
        {"centre", CDPoint(61.0, -1.0), view_snap::kDefault, SnapKind::Centre, CDPoint(60, 0)},
        {"crossing", CDPoint(11.0, 19.0), view_snap::kCrossing, SnapKind::Crossing, CDPoint(10, 20)},
        // 1.4 mm from the middle, 14 from the nearer end.
        {"mid beats end", CDPoint(14.0, 1.0), view_snap::kEnd | view_snap::kMid, SnapKind::Mid, CDPoint(15, 0)},
        // Nearest only where no point answers: above (22, 0), 2.5 away from it.
        {"nearest", CDPoint(22.0, 2.5), view_snap::kNearest, SnapKind::Nearest, CDPoint(22, 0)},
        {"points first", CDPoint(28.0, 1.0), view_snap::kEnd | view_snap::kNearest, SnapKind::End, CDPoint(30, 0)},
        {"off", CDPoint(31.5, -1.0), view_snap::kOff, SnapKind::None, CDPoint(31.5, -1.0)},
        {"out of reach", CDPoint(36.0, 0.0), view_snap::kDefault, SnapKind::None, CDPoint(36.0, 0.0)},
        {"hidden layer", CDPoint(31.0, -21.0), view_snap::kDefault, SnapKind::None, CDPoint(31.0, -21.0)},
    };
    for (const Case& c : cases) {
        const SnapSettings settings{c.modes, 5.0, CDPoint()};
        // The reach is 4.0: the cursor (31.5, -1) lies 1.80 from the end (30, 0) and snaps, (36,
        // 0) lies 6 from it and does not. Where nothing answers, the expected point is the cursor
        // itself.
        const SnapResult r = FindSnap(manage, &layers, c.cursor, 4.0, settings);
        EXPECT_EQ(r.kind, c.kind) << c.what;
        EXPECT_NEAR(r.point.x, c.expected.x, 1e-9) << c.what;
        EXPECT_NEAR(r.point.y, c.expected.y, 1e-9) << c.what;
    }
    // The grid runs from the sheet's lower-left corner: (101.2, 102.1) is
    // 521.7 and 399.1 from it, nearest 104 and 80 pitches of 5: (99.5, 103).
    const SnapResult g = FindSnap(manage, &layers, CDPoint(101.2, 102.1), 4.0, grid);
    EXPECT_EQ(g.kind, SnapKind::Grid);
    EXPECT_NEAR(g.point.x, 99.5, 1e-9);
    EXPECT_NEAR(g.point.y, 103.0, 1e-9);
}

TEST(ViewSnap, ShiftKeepsTheNearerOfTheHorizontalAndTheVertical)
{
    struct Case {
        CDPoint p;
        CDPoint expected;
    };
    // The two coordinates differ, so a row shows which of them was kept: for (15, 10) the
    // horizontal gives (15, 5) and the vertical would give (10, 10).
    const CDPoint origin(10, 5);
    const Case cases[] = {
        {CDPoint(20, 8), CDPoint(20, 5)},   // 10 across, 3 up
        {CDPoint(12, -9), CDPoint(10, -9)}, // 2 across, 14 down
        {CDPoint(15, 10), CDPoint(15, 5)},  // as far across as up: horizontal
    };
    for (const Case& c : cases) {
        const CDPoint r = ShiftConstrain(c.p, origin);
        EXPECT_DOUBLE_EQ(r.x, c.expected.x);
        EXPECT_DOUBLE_EQ(r.y, c.expected.y);
    }
}

} // namespace
} // namespace tarvek::cad
