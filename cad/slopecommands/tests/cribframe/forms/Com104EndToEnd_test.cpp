// End to end in the CAD program's window (offscreen): "のり面・のり枠" →
// "１個所へ端点移動", a window dragged over three line ends by two clicks,
// Return enters: the three ends meet at their mean point, the far ends stay,
// and undo brings the old lines back in one step.

#include "cad/slopecommands/engine/SlopeCommands.h"

#include "platform/cadcore/Drawing.h"
#include "platform/cadcore/Line.h"
#include "platform/cadhost/forms/DrawingView.h"
#include "platform/cadhost/forms/ZelWinMainWindow.h"

#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace tarvek::cad::slope {
namespace {

void endPointsE2eClick(DrawingView& view, const CDPoint& paper)
{
    const CDPoint at = view.View().PapToView(paper);
    const QPoint p(static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y)));
    QTest::mouseMove(&view, p);
    QTest::mouseClick(&view, Qt::LeftButton, {}, p);
}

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
    CommandRegistry registry;
    HostStrings strings;
    AppProfile profile;
    auto state = std::make_shared<SlopeLibraryState>();
    RegisterSlopeCommands(registry, strings, profile, state);
    registry.Loaded();

    ZelWinMainWindow window(registry, profile);
    window.resize(900, 700);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    DrawingView& view = window.DrawingWindow();
    view.View().SetOrigin(CDPoint(0.0, 0.0));
    view.View().SetZoom(2.0);
    view.ViewChanged();

    CObjManage& manage = window.Drawing().Data().Manage();
    manage.AddTail(CComBase::CreateOneLine(0, 0, -10, 0));
    manage.AddTail(CComBase::CreateOneLine(2, 0, 12, 0));
    manage.AddTail(CComBase::CreateOneLine(1, 3, 1, 13));
    const std::vector<std::vector<CDPoint>> before = endPointsE2eLines(manage);

    QAction* item = nullptr;
    for (QAction* top : window.menuBar()->actions())
        if (top->menu() && top->text().startsWith(QStringLiteral("のり面・のり枠")))
            for (QAction* a : top->menu()->actions())
                if (a->text().startsWith(QStringLiteral("１個所へ端点移動")))
                    item = a;
    ASSERT_NE(item, nullptr);
    item->trigger();

    endPointsE2eClick(view, CDPoint(-1, -1));
    endPointsE2eClick(view, CDPoint(3, 4));
    QTest::keyClick(&view, Qt::Key_Return);

    // The mean of (0, 0), (2, 0) and (1, 3) is (1, 1).
    EXPECT_EQ(endPointsE2eLines(manage),
              (std::vector<std::vector<CDPoint>>{{{1, 1}, {-10, 0}}, {{1, 1}, {12, 0}}, {{1, 1}, {1, 13}}}));
    EXPECT_EQ(manage.GetLiveCount(), 3);

    window.Undo();
    EXPECT_EQ(endPointsE2eLines(manage), before);
    EXPECT_EQ(manage.GetLiveCount(), 3);
}

} // namespace
} // namespace tarvek::cad::slope
