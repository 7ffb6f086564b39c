// The drawing commands' road in the CAD program, offscreen, by clicks and
// keys: "作図" → "線" → "連続線", three clicks and Return (確定), the
// polyline taken back and brought again from "編集", the drawing saved and
// opened again: the same line.

#include "cad/drawcommands/engine/DrawCommands.h"
#include "main/tests/RoadDriver.h"
#include "main/tests/ZelWinRoad.h"
#include "platform/cadcmd/CommandRegistry.h"
#include "platform/cadcmd/HostStrings.h"
#include "platform/cadcore/Line.h"
#include "platform/cadhost/forms/DrawingView.h"
#include "platform/cadhost/forms/ZelWinMainWindow.h"
#include "testsupport/ScratchDir.h"

#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace tarvek::shell {
namespace {

namespace fs = std::filesystem;
using namespace road;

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
    ZelWinCommands commands;
    auto state = std::make_shared<cad::draw::DrawCommandsState>();
    cad::draw::RegisterDrawCommands(commands.registry, commands.strings, state);
    commands.registry.Loaded();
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

} // namespace
} // namespace tarvek::shell
