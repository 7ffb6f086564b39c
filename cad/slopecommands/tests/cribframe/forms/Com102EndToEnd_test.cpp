// End to end in the CAD program's window (offscreen): "のり面・のり枠" →
// "のり枠作成（範囲）", the four sides of a square picked and confirmed, the
// reference point and the direction edge clicked, the settings confirmed,
// Return builds: sixteen open cells in one undo step.

#include "cad/slopecommands/tests/cribframe/forms/CribFrameEndToEnd.h"

#include "platform/cadcore/Line.h"

#include <gtest/gtest.h>

namespace tarvek::cad::slope {
namespace {

int rangeE2eLiveLines(const CObjManage& manage)
{
    int n = 0;
    for (const CStroke& s : manage.GetStrokeList())
        if (!CObjManage::IsErased(s) && s.GetStrokeType() == stroke_type::kLine)
            ++n;
    return n;
}

TEST(Com102EndToEnd, ASquareRangeGetsItsCellsAndUndoTakesThemAway)
{
    CribFrameE2e e2e;
    auto windows = std::make_shared<StandInCribFrameWindows>();
    windows->confirm = true;
    e2e.state->SetCribFrameWindows(windows);
    RangeFrameDialogSettings& s = e2e.state->CribFrame().rangeSettings;
    s.s_strWidth = "10";
    s.s_dPitchV = 25.0;
    s.s_dPitchH = 25.0;

    ASSERT_TRUE(e2e.ShowWindow());
    DrawingView& view = e2e.View();

    CObjManage& manage = e2e.Manage();
    std::vector<CStroke*> sides;
    const double pts[5][2] = {{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}};
    for (int i = 0; i < 4; ++i)
        sides.push_back(&manage.AddTail(CComBase::CreateOneLine(pts[i][0], pts[i][1], pts[i + 1][0], pts[i + 1][1])));

    QAction* item = e2e.MenuItem(QStringLiteral("のり枠作成（範囲）"));
    ASSERT_NE(item, nullptr);
    item->trigger();

    for (CStroke* side : sides)
        side->SetSnap(1);
    QTest::keyClick(&view, Qt::Key_Return); // confirms the pick
    e2e.Click(CDPoint(20, 20));
    e2e.Click(CDPoint(50, 0.5));
    QTest::keyClick(&view, Qt::Key_Return); // builds
    EXPECT_EQ(rangeE2eLiveLines(manage), 4 + 16);

    e2e.window->Undo();
    EXPECT_EQ(rangeE2eLiveLines(manage), 4);
}

} // namespace
} // namespace tarvek::cad::slope
