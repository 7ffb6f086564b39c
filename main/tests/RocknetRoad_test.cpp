// The rockfall net's development drawing in the CAD program, offscreen, by
// clicks: "のり面・のり枠" → "落石防護網" → "落石防護網展開図", "ポケット式" and
// "図面に追加" in its main dialog with both boxes on, then two clicks that
// place the drawing and its quantity table as a group each. Undo takes the table away, then the drawing; the drawing
// saved before and opened again holds the same entities by name.

#include "cad/slopecommands/engine/SlopeCommands.h"
#include "cad/slopecommands/engine/rocknet/RocknetWindows.h"
#include "cad/slopecommands/forms/rocknet/RocknetDialogWindows.h"
#include "cad/slopecommands/tests/rocknet/RocknetTestParts.h"
#include "main/tests/RoadDriver.h"
#include "main/tests/ZelWinRoad.h"
#include "platform/cadcmd/CommandRegistry.h"
#include "platform/cadcmd/HostStrings.h"
#include "platform/cadcore/Drawing.h"
#include "platform/cadhost/forms/DrawingView.h"
#include "platform/cadhost/forms/ZelWinMainWindow.h"
#include "testsupport/ScratchDir.h"

#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace tarvek::shell {
namespace {

namespace fs = std::filesystem;

TEST(RocknetRoad, APocketNetIsPlacedWithItsTableKeptAndUndone)
{
    ::tarvek::test_support::ScratchDir scratch;
    road::SlopeRoadCommands commands;
    cad::slope::rocknet_test::InstallFactoryRocknetParts(scratch.path() / "data", commands.state->Rocknet());

    cad::ZelWinMainWindow window(commands.registry, commands.profile);
    commands.state->SetRocknetWindows(std::make_shared<cad::slope::RocknetDialogWindows>(&window));
    ASSERT_TRUE(road::showOnPaper(window));
    cad::DrawingView& view = window.DrawingWindow();

    road::ModalDriver driver;
    driver.step("the main dialog", road::ModalDriver::titled(QStringLiteral("防護網展開図")), [&](QWidget& dlg) {
        road::click(dlg, QStringLiteral("ポケット式"));
        road::click(dlg, QStringLiteral("図面に追加"));
    });
    road::pickSubmenu(window, QStringLiteral("のり面・のり枠"), QStringLiteral("落石防護網"),
                      QStringLiteral("落石防護網展開図"));
    ASSERT_TRUE(driver.finish()) << driver.stoppedAt();
    const cad::CObjManage& manage = window.Drawing().Data().Manage();
    EXPECT_EQ(manage.GetLiveCount(), 0);
    road::clickPaper(view, cad::CDPoint(80, 120));
    road::clickPaper(view, cad::CDPoint(200, 120));

    const road::GroupNames groups = road::groupNames(manage);
    ASSERT_EQ(groups.size(), 2u) << "the drawing and the table, a group each";
    const std::map<std::string, int>& drawing = groups.begin()->second;
    const std::map<std::string, int>& table = std::next(groups.begin())->second;
    // Row 3 of the specifications: hanging and main ropes φ14, auxiliary
    // φ12; six hanging ropes, ten main ropes, five vertical auxiliaries.
    const std::map<std::string, int> ropes = {
        {"ROPE#φ14#HUNG", 6}, {"ROPE#φ14#MAIN", 10}, {"ROPE#φ12#SUB", 5}, {"ターンバックル", 8},
        {"支柱", 6},          {"アンカー", 14},      {"NET#φ3.2×50", 2},
    };
    for (const auto& [name, count] : ropes)
        EXPECT_EQ(drawing.count(name) ? drawing.at(name) : 0, count) << name;
    // The table carries no net names: only its lines and texts.
    EXPECT_EQ(table.size(), 1u);
    EXPECT_GT(table.begin()->second, 0);

    // Kept, then undone (the table first), then opened again as kept.
    const fs::path dvx = scratch.path() / "net.dvx";
    ASSERT_TRUE(road::saveDrawing(window, dvx));
    window.Undo();
    road::GroupNames left = road::groupNames(manage);
    ASSERT_EQ(left.size(), 1u) << "the table is gone";
    EXPECT_EQ(left.begin()->second, drawing);
    window.Undo();
    EXPECT_TRUE(road::groupNames(manage).empty()) << "the drawing is gone";
    ASSERT_TRUE(road::openDrawing(window, dvx));
    EXPECT_EQ(road::groupNames(window.Drawing().Data().Manage()), groups);
    commands.state->SetRocknetWindows(nullptr);
}

} // namespace
} // namespace tarvek::shell
