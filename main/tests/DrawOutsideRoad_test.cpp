// Delete outside polygon in the CAD program, offscreen, by clicks and
// menus: a rectangle drawn and two lines, the rectangle selected by a click
// on its edge, "作図" → "地形" → "多角形の外部を削除": the line outside goes,
// the one across keeps its inside piece; taken back and brought again from
// "編集", saved and opened again: the same lines.

#include "cad/drawcommands/engine/DrawCommands.h"
#include "main/tests/RoadDriver.h"
#include "main/tests/ZelWinRoad.h"
#include "platform/cadcmd/CommandRegistry.h"
#include "platform/cadcore/Line.h"
#include "platform/cadhost/forms/DrawingView.h"
#include "platform/cadhost/forms/ZelWinMainWindow.h"
#include "testsupport/ScratchDir.h"

#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

namespace tarvek::shell {
namespace {

namespace fs = std::filesystem;
using namespace road;

using OutsideRoadLines = std::vector<std::vector<cad::CDPoint>>;

OutsideRoadLines outsideRoadLines(const cad::CObjManage& manage)
{
    OutsideRoadLines out;
    for (const cad::CStroke& s : manage.GetStrokeList())
        if (!cad::CObjManage::IsErased(s))
            if (const auto* line = dynamic_cast<const cad::CLine*>(&s))
                out.push_back(line->GetPointArray());
    return out;
}

TEST(DrawOutsideRoad, ARectangleSelectedKeepsWhatLiesInsideIt)
{
    test_support::ScratchDir scratch;
    ZelWinCommands commands;
    auto state = std::make_shared<cad::draw::DrawCommandsState>();
    cad::draw::RegisterDrawCommands(commands.registry, commands.strings, state);
    commands.registry.Loaded();
    cad::ZelWinMainWindow window(commands.registry, commands.profile);
    ASSERT_TRUE(showOnPaper(window));
    cad::DrawingView& view = window.DrawingWindow();

    road::pickSubmenu(window, QStringLiteral("作図"), QStringLiteral("線"), QStringLiteral("四角形"));
    const cad::CDPoint low = road::clickPaper(view, cad::CDPoint(0, 0));
    const cad::CDPoint high = road::clickPaper(view, cad::CDPoint(100, 80));
    road::pickSubmenu(window, QStringLiteral("作図"), QStringLiteral("線"), QStringLiteral("直線"));
    const cad::CDPoint across0 = road::clickPaper(view, cad::CDPoint(-50, 30));
    const cad::CDPoint across1 = road::clickPaper(view, cad::CDPoint(60, 30));
    road::clickPaper(view, cad::CDPoint(150, 100));
    road::clickPaper(view, cad::CDPoint(200, 120));
    QTest::keyClick(&view, Qt::Key_Escape);
    const OutsideRoadLines before = outsideRoadLines(window.Drawing().Data().Manage());
    ASSERT_EQ(before.size(), 3u);

    // A click on the rectangle's lower edge selects it.
    road::clickPaper(view, cad::CDPoint(30, 0));
    ASSERT_EQ(window.Drawing().Data().Manage().IsSnaped(), 1);
    road::pickSubmenu(window, QStringLiteral("作図"), QStringLiteral("地形"), QStringLiteral("多角形の外部を削除"));
    EXPECT_FALSE(window.Drawing().Driver().IsRunning());

    const OutsideRoadLines after = outsideRoadLines(window.Drawing().Data().Manage());
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[0], before[0]) << "the rectangle stays";
    ASSERT_EQ(after[1].size(), 2u);
    // The line across, from its start outside the left edge: its piece
    // begins on that edge and ends where the line did.
    const double leftX = std::min(low.x, high.x);
    const double t = (leftX - across0.x) / (across1.x - across0.x);
    EXPECT_NEAR(after[1][0].x, leftX, 1e-9);
    EXPECT_NEAR(after[1][0].y, across0.y + t * (across1.y - across0.y), 1e-9);
    EXPECT_NEAR(after[1][1].x, across1.x, 1e-9);
    EXPECT_NEAR(after[1][1].y, across1.y, 1e-9);
    EXPECT_TRUE(window.Drawing().IsModified());

    pickMenu(window, QStringLiteral("編集"), QStringLiteral("元に戻す"));
    EXPECT_EQ(outsideRoadLines(window.Drawing().Data().Manage()), before);
    pickMenu(window, QStringLiteral("編集"), QStringLiteral("やり直し"));
    EXPECT_EQ(outsideRoadLines(window.Drawing().Data().Manage()), after);

    const fs::path dvx = scratch.path() / "outside.dvx";
    ASSERT_TRUE(road::saveDrawing(window, dvx));
    ASSERT_TRUE(road::openDrawing(window, dvx));
    EXPECT_EQ(outsideRoadLines(window.Drawing().Data().Manage()), after);
}

} // namespace
} // namespace tarvek::shell
