// The drawing commands' roads in the CAD program, offscreen, by clicks,
// keys and menus: a polyline, a circle of a typed radius and one touching two
// lines, and what lies outside a rectangle deleted; each taken back and
// brought again from "編集", the drawing saved and opened again.

#include "cad/drawcommands/engine/DrawCommands.h"
#include "main/tests/RoadDriver.h"
#include "main/tests/ZelWinRoad.h"
#include "platform/cadcmd/CommandRegistry.h"
#include "platform/cadcmd/HostStrings.h"
#include "platform/cadcore/Arc.h"
#include "platform/cadcore/Line.h"
#include "platform/cadhost/forms/CommandLineBar.h"
#include "platform/cadhost/forms/DrawingView.h"
#include "platform/cadhost/forms/ZelWinMainWindow.h"
#include "testsupport/ScratchDir.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace tarvek::shell {
namespace {

namespace fs = std::filesystem;
using namespace road;

// The drawing commands registered and loaded, with their state.
struct DrawRoadCommands : ZelWinCommands {
    std::shared_ptr<cad::draw::DrawCommandsState> state = std::make_shared<cad::draw::DrawCommandsState>();

    DrawRoadCommands()
    {
        cad::draw::RegisterDrawCommands(registry, strings, state);
        registry.Loaded();
    }
};

using DrawRoadLines = std::vector<std::vector<cad::CDPoint>>;

DrawRoadLines drawRoadLines(const cad::CObjManage& manage)
{
    DrawRoadLines out;
    for (const cad::CStroke& s : manage.GetStrokeList())
        if (!cad::CObjManage::IsErased(s))
            if (const auto* line = dynamic_cast<const cad::CLine*>(&s))
                out.push_back(line->GetPointArray());
    return out;
}

TEST(DrawCommandsRoad, APolylineOfThreeClicksIsUndoneRedoneAndKept)
{
    test_support::ScratchDir scratch;
    DrawRoadCommands commands;
    cad::ZelWinMainWindow window(commands.registry, commands.profile);
    ASSERT_TRUE(showOnPaper(window));
    cad::DrawingView& view = window.DrawingWindow();

    road::pickSubmenu(window, QStringLiteral("作図"), QStringLiteral("線"), QStringLiteral("連続線"));
    ASSERT_TRUE(window.Drawing().Driver().IsRunning());
    EXPECT_EQ(window.Drawing().Driver().Running()->GetComCaption(), "連続線");
    std::vector<cad::CDPoint> expected;
    for (const cad::CDPoint& p : {cad::CDPoint(0, 0), cad::CDPoint(40, 0), cad::CDPoint(40, 30)})
        expected.push_back(road::clickPaper(view, p));
    QTest::keyClick(&view, Qt::Key_Return);

    const DrawRoadLines drawn = drawRoadLines(window.Drawing().Data().Manage());
    ASSERT_EQ(drawn.size(), 1u);
    ASSERT_EQ(drawn[0].size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_NEAR(drawn[0][k].x, expected[k].x, 1e-9) << k;
        EXPECT_NEAR(drawn[0][k].y, expected[k].y, 1e-9) << k;
    }
    EXPECT_TRUE(window.Drawing().IsModified());

    pickMenu(window, QStringLiteral("編集"), QStringLiteral("元に戻す"));
    EXPECT_TRUE(drawRoadLines(window.Drawing().Data().Manage()).empty());
    pickMenu(window, QStringLiteral("編集"), QStringLiteral("やり直し"));
    EXPECT_EQ(drawRoadLines(window.Drawing().Data().Manage()), drawn);

    const fs::path dvx = scratch.path() / "lines.dvx";
    ASSERT_TRUE(road::saveDrawing(window, dvx));
    ASSERT_TRUE(road::openDrawing(window, dvx));
    EXPECT_EQ(drawRoadLines(window.Drawing().Data().Manage()), drawn);
}

struct DrawRoadArc {
    cad::CDPoint centre;
    double radius;
};

std::vector<DrawRoadArc> drawRoadArcs(const cad::CObjManage& manage)
{
    std::vector<DrawRoadArc> out;
    for (const cad::CStroke& s : manage.GetStrokeList())
        if (!cad::CObjManage::IsErased(s))
            if (const auto* arc = dynamic_cast<const cad::CArc*>(&s))
                out.push_back({arc->GetOri(), arc->GetRad()});
    return out;
}

// A circle by a click at its centre and 25 typed on the command line; two
// lines at a right angle and the circle touching both, its tangent point on
// the first at the foot of the cursor: centre (x, x), radius x.
TEST(DrawCommandsRoad, ATypedRadiusAndATangentCircleComeFromTheMenu)
{
    test_support::ScratchDir scratch;
    DrawRoadCommands commands;
    cad::ZelWinMainWindow window(commands.registry, commands.profile);
    ASSERT_TRUE(showOnPaper(window));
    cad::DrawingView& view = window.DrawingWindow();
    const double scale = window.Drawing().GetCurrentProperty(2);

    road::pickSubmenu(window, QStringLiteral("作図"), QStringLiteral("円・楕円"), QStringLiteral("円（中心・半径）"));
    ASSERT_TRUE(window.Drawing().Driver().IsRunning());
    const cad::CDPoint centre = road::clickPaper(view, cad::CDPoint(300, 250));
    QLineEdit* line = window.CommandLine().Edit();
    ASSERT_TRUE(window.CommandLine().AwaitsValue());
    QTest::keyClicks(line, QStringLiteral("25"));
    QTest::keyClick(line, Qt::Key_Return);
    std::vector<DrawRoadArc> arcs = drawRoadArcs(window.Drawing().Data().Manage());
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_NEAR(arcs[0].centre.x, centre.x, 1e-9);
    EXPECT_NEAR(arcs[0].centre.y, centre.y, 1e-9);
    // 25 in the command line's full-size millimetres, on paper at the
    // drawing's scale.
    EXPECT_NEAR(arcs[0].radius * scale, 25.0, 1e-9) << "scale " << scale;

    road::pickSubmenu(window, QStringLiteral("作図"), QStringLiteral("線"), QStringLiteral("直線"));
    road::clickPaper(view, cad::CDPoint(0, 0));
    road::clickPaper(view, cad::CDPoint(200, 0));
    road::clickPaper(view, cad::CDPoint(0, 0));
    road::clickPaper(view, cad::CDPoint(0, 200));
    ASSERT_EQ(drawRoadLines(window.Drawing().Data().Manage()).size(), 2u);

    road::pickSubmenu(window, QStringLiteral("作図"), QStringLiteral("円・楕円"), QStringLiteral("2直線に接する円"));
    // Far from the lines' ends and middles, which the cursor would snap to.
    road::clickPaper(view, cad::CDPoint(60, 0));
    road::clickPaper(view, cad::CDPoint(0, 60));
    const cad::CDPoint foot = road::clickPaper(view, cad::CDPoint(70, 30));
    arcs = drawRoadArcs(window.Drawing().Data().Manage());
    ASSERT_EQ(arcs.size(), 2u);
    const cad::CDPoint corner = drawRoadLines(window.Drawing().Data().Manage())[0][0];
    const double r = foot.x - corner.x;
    EXPECT_NEAR(arcs[1].centre.x, foot.x, 1e-6);
    EXPECT_NEAR(arcs[1].centre.y, corner.y + r, 1e-6);
    EXPECT_NEAR(arcs[1].radius, r, 1e-6);

    pickMenu(window, QStringLiteral("編集"), QStringLiteral("元に戻す"));
    EXPECT_EQ(drawRoadArcs(window.Drawing().Data().Manage()).size(), 1u);
    pickMenu(window, QStringLiteral("編集"), QStringLiteral("やり直し"));
    ASSERT_EQ(drawRoadArcs(window.Drawing().Data().Manage()).size(), 2u);

    const fs::path dvx = scratch.path() / "circles.dvx";
    ASSERT_TRUE(road::saveDrawing(window, dvx));
    ASSERT_TRUE(road::openDrawing(window, dvx));
    const std::vector<DrawRoadArc> reopened = drawRoadArcs(window.Drawing().Data().Manage());
    ASSERT_EQ(reopened.size(), 2u);
    for (std::size_t k = 0; k < 2; ++k) {
        EXPECT_NEAR(reopened[k].centre.x, arcs[k].centre.x, 1e-9) << k;
        EXPECT_NEAR(reopened[k].centre.y, arcs[k].centre.y, 1e-9) << k;
        EXPECT_NEAR(reopened[k].radius, arcs[k].radius, 1e-9) << k;
    }
}

// Delete outside polygon in the CAD program, offscreen, by clicks and
// menus: a rectangle drawn and two lines, the rectangle selected by a click
// on its edge, "作図" → "地形" → "多角形の外部を削除": the line outside goes,
// the one across keeps its inside piece; taken back and brought again from
// "編集", saved and opened again: the same lines.
TEST(DrawCommandsRoad, ARectangleSelectedKeepsWhatLiesInsideIt)
{
    test_support::ScratchDir scratch;
    DrawRoadCommands commands;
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
    const DrawRoadLines before = drawRoadLines(window.Drawing().Data().Manage());
    ASSERT_EQ(before.size(), 3u);

    // A click on the rectangle's lower edge selects it.
    road::clickPaper(view, cad::CDPoint(30, 0));
    ASSERT_EQ(window.Drawing().Data().Manage().IsSnaped(), 1);
    road::pickSubmenu(window, QStringLiteral("作図"), QStringLiteral("地形"), QStringLiteral("多角形の外部を削除"));
    EXPECT_FALSE(window.Drawing().Driver().IsRunning());

    const DrawRoadLines after = drawRoadLines(window.Drawing().Data().Manage());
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
    EXPECT_EQ(drawRoadLines(window.Drawing().Data().Manage()), before);
    pickMenu(window, QStringLiteral("編集"), QStringLiteral("やり直し"));
    EXPECT_EQ(drawRoadLines(window.Drawing().Data().Manage()), after);

    const fs::path dvx = scratch.path() / "outside.dvx";
    ASSERT_TRUE(road::saveDrawing(window, dvx));
    ASSERT_TRUE(road::openDrawing(window, dvx));
    EXPECT_EQ(drawRoadLines(window.Drawing().Data().Manage()), after);
}

} // namespace
} // namespace tarvek::shell
