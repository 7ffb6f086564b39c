// End to end in the CAD program's window (offscreen): "のり面・のり枠" →
// "のり枠作成（範囲）", the four sides of a square picked and confirmed, the
// reference point and the direction edge clicked, the settings confirmed,
// Return builds: sixteen open cells in one undo step.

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

namespace tarvek::cad::slope {
namespace {

void rangeE2eClick(DrawingView& view, const CDPoint& paper)
{
    const CDPoint at = view.View().PapToView(paper);
    const QPoint p(static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y)));
    QTest::mouseMove(&view, p);
    QTest::mouseClick(&view, Qt::LeftButton, {}, p);
}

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
    CommandRegistry registry;
    HostStrings strings;
    AppProfile profile;
    auto state = std::make_shared<SlopeLibraryState>();
    RegisterSlopeCommands(registry, strings, profile, state);
    registry.Loaded();
    auto windows = std::make_shared<StandInCribFrameWindows>();
    windows->confirm = true;
    state->SetCribFrameWindows(windows);
    RangeFrameDialogSettings& s = state->CribFrame().rangeSettings;
    s.s_strWidth = "10";
    s.s_dPitchV = 25.0;
    s.s_dPitchH = 25.0;

    ZelWinMainWindow window(registry, profile);
    window.resize(900, 700);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    DrawingView& view = window.DrawingWindow();
    view.View().SetOrigin(CDPoint(0.0, 0.0));
    view.View().SetZoom(2.0);
    view.ViewChanged();

    CObjManage& manage = window.Drawing().Data().Manage();
    std::vector<CStroke*> sides;
    const double pts[5][2] = {{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}};
    for (int i = 0; i < 4; ++i)
        sides.push_back(&manage.AddTail(CComBase::CreateOneLine(pts[i][0], pts[i][1], pts[i + 1][0], pts[i + 1][1])));

    QAction* item = nullptr;
    for (QAction* top : window.menuBar()->actions())
        if (top->menu() && top->text().startsWith(QStringLiteral("のり面・のり枠")))
            for (QAction* a : top->menu()->actions())
                if (a->text().startsWith(QStringLiteral("のり枠作成（範囲）")))
                    item = a;
    ASSERT_NE(item, nullptr);
    item->trigger();

    for (CStroke* side : sides)
        side->SetSnap(1);
    QTest::keyClick(&view, Qt::Key_Return); // confirms the pick
    rangeE2eClick(view, CDPoint(20, 20));
    rangeE2eClick(view, CDPoint(50, 0.5));
    QTest::keyClick(&view, Qt::Key_Return); // builds
    EXPECT_EQ(rangeE2eLiveLines(manage), 4 + 16);

    window.Undo();
    EXPECT_EQ(rangeE2eLiveLines(manage), 4);
}

} // namespace
} // namespace tarvek::cad::slope
