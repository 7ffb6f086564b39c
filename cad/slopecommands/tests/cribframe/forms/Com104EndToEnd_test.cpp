// End to end in the CAD program's window (offscreen): "のり面・のり枠" →
// "１個所へ端点移動", a window dragged over three line ends by two clicks,
// Return enters: the three ends meet at their mean point, the far ends stay,
// and undo brings the old lines back in one step.

#include "cad/slopecommands/tests/cribframe/forms/CribFrameEndToEnd.h"

#include "platform/cadcore/Line.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarvek::cad::slope {
namespace {

std::vector<std::vector<CDPoint>> endPointsE2eLines(const CObjManage& manage)
{
    std::vector<std::vector<CDPoint>> out;
    for (const CStroke& s : manage.GetStrokeList())
        if (!CObjManage::IsErased(s))
            if (const auto* line = dynamic_cast<const CLine*>(&s))
                out.push_back(line->GetPointArray());
    return out;
}

TEST(Com104EndToEnd, ThreeEndsCaughtByAWindowMeetAndUndoTakesItBack)
{
    CribFrameE2e e2e;
    ASSERT_TRUE(e2e.ShowWindow());
    DrawingView& view = e2e.View();

    CObjManage& manage = e2e.Manage();
    manage.AddTail(CComBase::CreateOneLine(0, 0, -10, 0));
    manage.AddTail(CComBase::CreateOneLine(2, 0, 12, 0));
    manage.AddTail(CComBase::CreateOneLine(1, 3, 1, 13));
    const std::vector<std::vector<CDPoint>> before = endPointsE2eLines(manage);

    QAction* item = e2e.MenuItem(QStringLiteral("１個所へ端点移動"));
    ASSERT_NE(item, nullptr);
    item->trigger();

    e2e.Click(CDPoint(-1, -1));
    e2e.Click(CDPoint(3, 4));
    QTest::keyClick(&view, Qt::Key_Return);

    // The mean of (0, 0), (2, 0) and (1, 3) is (1, 1).
    EXPECT_EQ(endPointsE2eLines(manage),
              (std::vector<std::vector<CDPoint>>{{{1, 1}, {-10, 0}}, {{1, 1}, {12, 0}}, {{1, 1}, {1, 13}}}));
    EXPECT_EQ(manage.GetLiveCount(), 3);

    e2e.window->Undo();
    EXPECT_EQ(endPointsE2eLines(manage), before);
    EXPECT_EQ(manage.GetLiveCount(), 3);
}

} // namespace
} // namespace tarvek::cad::slope
