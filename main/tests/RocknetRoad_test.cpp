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
#include "platform/cadcmd/CommandRegistry.h"
#include "platform/cadcmd/HostStrings.h"
#include "platform/cadcore/Drawing.h"
#include "platform/cadhost/forms/DrawingView.h"
#include "platform/cadhost/forms/ZelWinMainWindow.h"
#include "testsupport/ScratchDir.h"

#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace tarvek::shell {
namespace {

namespace fs = std::filesystem;
using cad::slope::SlopeLibraryState;

// A menu's sub-menu's item, by clicks.
void rocknetRoadPick(QMainWindow& window, const QString& menu, const QString& sub, const QString& item)
{
    QMenuBar* bar = window.menuBar();
    for (QAction* top : bar->actions()) {
        if (road::plain(top->text()) != menu)
            continue;
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(top).center());
        QMenu* popup = top->menu();
        ASSERT_TRUE(QTest::qWaitFor([popup] { return popup->isVisible(); }));
        for (QAction* a : popup->actions()) {
            if (!a->isVisible() || road::plain(a->text()) != sub || !a->menu())
                continue;
            QMenu* subMenu = a->menu();
            QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(a).center());
            ASSERT_TRUE(QTest::qWaitFor([subMenu] { return subMenu->isVisible(); }));
            for (QAction* b : subMenu->actions()) {
                if (b->isVisible() && road::plain(b->text()) == item) {
                    QTest::mouseClick(subMenu, Qt::LeftButton, {}, subMenu->actionGeometry(b).center());
                    return;
                }
            }
            ADD_FAILURE() << "no item " << item.toStdString();
            popup->close();
            return;
        }
        ADD_FAILURE() << "no sub-menu " << sub.toStdString();
        popup->close();
        return;
    }
    ADD_FAILURE() << "no menu " << menu.toStdString();
}

void rocknetRoadClick(cad::DrawingView& view, const cad::CDPoint& paper)
{
    const cad::CDPoint at = view.View().PapToView(paper);
    const QPoint p(static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y)));
    QTest::mouseMove(&view, p);
    QTest::mouseClick(&view, Qt::LeftButton, {}, p);
}

// Per group, the named entities by name and how many others.
using RocknetRoadGroups = std::map<int, std::map<std::string, int>>;

RocknetRoadGroups rocknetRoadGroups(const cad::CObjManage& manage)
{
    RocknetRoadGroups groups;
    for (const cad::CStroke& s : manage.GetStrokeList())
        if (!cad::CObjManage::IsErased(s))
            ++groups[s.GetGroupID()][s.GetEntName()];
    return groups;
}

TEST(RocknetRoad, APocketNetIsPlacedWithItsTableKeptAndUndone)
{
    ::tarvek::test_support::ScratchDir scratch;
    cad::CommandRegistry registry;
    cad::HostStrings strings;
    cad::AppProfile profile;
    auto state = std::make_shared<SlopeLibraryState>();
    cad::slope::RegisterSlopeCommands(registry, strings, profile, state);
    registry.Loaded();
    cad::slope::rocknet_test::InstallFactoryRocknetParts(scratch.path() / "data", state->Rocknet());

    cad::ZelWinMainWindow window(registry, profile);
    state->SetRocknetWindows(std::make_shared<cad::slope::RocknetDialogWindows>(&window));
    window.resize(1000, 760);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    cad::DrawingView& view = window.DrawingWindow();
    view.View().SetOrigin(cad::CDPoint(0.0, 0.0));
    view.View().SetZoom(1.0);
    view.ViewChanged();

    road::ModalDriver driver;
    driver.step("the main dialog", road::ModalDriver::titled(QStringLiteral("防護網展開図")), [&](QWidget& dlg) {
        road::click(dlg, QStringLiteral("ポケット式"));
        road::click(dlg, QStringLiteral("図面に追加"));
    });
    rocknetRoadPick(window, QStringLiteral("のり面・のり枠"), QStringLiteral("落石防護網"),
                    QStringLiteral("落石防護網展開図"));
    ASSERT_TRUE(driver.finish()) << driver.stoppedAt();
    const cad::CObjManage& manage = window.Drawing().Data().Manage();
    EXPECT_EQ(manage.GetLiveCount(), 0);
    rocknetRoadClick(view, cad::CDPoint(80, 120));
    rocknetRoadClick(view, cad::CDPoint(200, 120));

    const RocknetRoadGroups groups = rocknetRoadGroups(manage);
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
    ASSERT_TRUE(window.SaveTo(QString::fromStdString(dvx.string())));
    window.Undo();
    RocknetRoadGroups left = rocknetRoadGroups(manage);
    ASSERT_EQ(left.size(), 1u) << "the table is gone";
    EXPECT_EQ(left.begin()->second, drawing);
    window.Undo();
    EXPECT_TRUE(rocknetRoadGroups(manage).empty()) << "the drawing is gone";
    ASSERT_TRUE(window.OpenDrawingFile(QString::fromStdString(dvx.string())));
    EXPECT_EQ(rocknetRoadGroups(window.Drawing().Data().Manage()), groups);
    state->SetRocknetWindows(nullptr);
}

} // namespace
} // namespace tarvek::shell
