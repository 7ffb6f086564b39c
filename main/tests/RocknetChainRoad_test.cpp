// The rockfall-net commands one after another in the CAD program, offscreen,
// by clicks: "落石防護網展開図" places a pocket net and its table; "防護網
// 付属品の追加" adds one grip by a click on the drawing; "防護網の数量集計"
// totals a window over the net (the grip row counts the drawn grips and the
// hand-placed one) and a click places its table. Kept, the last placement
// undone, opened again as kept.

#include "cad/slopecommands/engine/SlopeCommands.h"
#include "cad/slopecommands/engine/rocknet/RocknetWindows.h"
#include "cad/slopecommands/forms/rocknet/CCom131Dlg1.h"
#include "cad/slopecommands/forms/rocknet/CCom131PageDlg2.h"
#include "cad/slopecommands/forms/rocknet/CCom132Dlg.h"
#include "cad/slopecommands/forms/rocknet/RocknetDialogWindows.h"
#include "cad/slopecommands/tests/rocknet/RocknetTestParts.h"
#include "main/tests/RoadDriver.h"
#include "platform/cadcmd/CommandRegistry.h"
#include "platform/cadcmd/HostStrings.h"
#include "platform/cadcore/Drawing.h"
#include "platform/cadhost/forms/DrawingView.h"
#include "platform/cadhost/forms/ZelWinMainWindow.h"
#include "platform/widgets/SpreadGrid.h"
#include "testsupport/ScratchDir.h"

#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace tarvek::shell {
namespace {

// A menu's sub-menu's item, by clicks.
void netChainPick(QMainWindow& window, const QString& menu, const QString& sub, const QString& item)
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

QPoint netChainDevice(cad::DrawingView& view, const cad::CDPoint& paper)
{
    const cad::CDPoint at = view.View().PapToView(paper);
    return {static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y))};
}

void netChainClick(cad::DrawingView& view, const cad::CDPoint& paper)
{
    const QPoint p = netChainDevice(view, paper);
    QTest::mouseMove(&view, p);
    QTest::mouseClick(&view, Qt::LeftButton, {}, p);
}

// Per group, the named entities by name and how many others.
using NetChainGroups = std::map<int, std::map<std::string, int>>;

NetChainGroups netChainGroups(const cad::CObjManage& manage)
{
    NetChainGroups groups;
    for (const cad::CStroke& s : manage.GetStrokeList())
        if (!cad::CObjManage::IsErased(s))
            ++groups[s.GetGroupID()][s.GetEntName()];
    return groups;
}

// The paper box of one group's live entities.
cad::CVect netChainBox(const cad::CObjManage& manage, int group)
{
    cad::CVect box(1e30, 1e30, -1e30, -1e30);
    for (const cad::CStroke& s : manage.GetStrokeList()) {
        if (cad::CObjManage::IsErased(s) || s.GetGroupID() != group)
            continue;
        const std::optional<cad::CVect> b = s.GetMinMax();
        if (!b)
            continue;
        box.start.x = std::min({box.start.x, b->start.x, b->end.x});
        box.start.y = std::min({box.start.y, b->start.y, b->end.y});
        box.end.x = std::max({box.end.x, b->start.x, b->end.x});
        box.end.y = std::max({box.end.y, b->start.y, b->end.y});
    }
    return box;
}

int netChainSelected(const cad::CObjManage& manage)
{
    int n = 0;
    for (const cad::CStroke& s : manage.GetStrokeList())
        if (!cad::CObjManage::IsErased(s) && s.GetSnap() != 0)
            ++n;
    return n;
}

TEST(RocknetChainRoad, TheDrawnNetsGripsAndAHandPlacedOneAreTotalledAndTheTableKept)
{
    ::tarvek::test_support::ScratchDir scratch;
    cad::CommandRegistry registry;
    cad::HostStrings strings;
    cad::AppProfile profile;
    auto state = std::make_shared<cad::slope::SlopeLibraryState>();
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
    const cad::CObjManage& manage = window.Drawing().Data().Manage();

    // 1. The development drawing and its table, a group each.
    {
        road::ModalDriver driver;
        driver.step("the main dialog", road::ModalDriver::titled(QStringLiteral("防護網展開図")), [&](QWidget& dlg) {
            road::click(dlg, QStringLiteral("ポケット式"));
            road::click(dlg, QStringLiteral("図面に追加"));
        });
        netChainPick(window, QStringLiteral("のり面・のり枠"), QStringLiteral("落石防護網"),
                     QStringLiteral("落石防護網展開図"));
        ASSERT_TRUE(driver.finish()) << driver.stoppedAt();
    }
    netChainClick(view, cad::CDPoint(80, 120));
    netChainClick(view, cad::CDPoint(200, 120));
    const NetChainGroups drawn = netChainGroups(manage);
    ASSERT_EQ(drawn.size(), 2u) << "the drawing and the table";
    ASSERT_EQ(drawn.count(0), 0u) << "both placements are groups";
    const int netGroup = drawn.begin()->first;
    const cad::CVect net = netChainBox(manage, netGroup);
    ASSERT_LT(net.start.x, net.end.x);
    ASSERT_LT(net.start.y, net.end.y);

    // The grip the accessory command names as a drawn net's main grip; the
    // drawing's own grips of that name, counted here from their names.
    const std::string gripName = "グリップ#A（主・吊）#MAIN";
    const std::map<std::string, int>& netNames = drawn.begin()->second;
    const int drawnGrips = netNames.count(gripName) ? netNames.at(gripName) : 0;
    // By hand: a main grip at both ends of every main and hanging rope (ten
    // main, six hanging), an auxiliary grip at both ends of every vertical
    // auxiliary rope (five).
    EXPECT_EQ(drawnGrips, 2 * (10 + 6));
    const std::string auxGripName = "グリップ#B（補助）#SUB";
    EXPECT_EQ(netNames.count(auxGripName) ? netNames.at(auxGripName) : 0, 2 * 5);

    // 2. One grip by a click in the middle of the net.
    netChainPick(window, QStringLiteral("のり面・のり枠"), QStringLiteral("落石防護網"),
                 QStringLiteral("防護網 付属品の追加"));
    cad::slope::CCom131Dlg1* accessory = window.findChild<cad::slope::CCom131Dlg1*>();
    ASSERT_NE(accessory, nullptr) << "the modeless dialog is open";
    ASSERT_TRUE(accessory->isVisible());
    accessory->Tabs()->setCurrentIndex(1);
    accessory->AccessoryPage()->KindRadio(3)->click();
    accessory->SingleRadio()->click();
    const cad::CDPoint middle((net.start.x + net.end.x) / 2.0, (net.start.y + net.end.y) / 2.0);
    netChainClick(view, middle);
    NetChainGroups withGrip = netChainGroups(manage);
    // One element placed alone takes no group id of its own: group 0.
    ASSERT_EQ(withGrip.size(), 3u) << "the grip beside the two groups";
    ASSERT_EQ(withGrip.count(0), 1u);
    EXPECT_EQ(withGrip.at(0), (std::map<std::string, int>{{gripName, 1}}));
    accessory->close();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Nothing selected: a click on empty paper far from the drawing.
    const QPoint emptyAt(view.width() - 5, view.height() - 5);
    QTest::mouseClick(&view, Qt::LeftButton, {}, emptyAt);
    EXPECT_EQ(netChainSelected(manage), 0);

    // 3. The totals: the first dialog asks for a selection, a window over
    // the net (and the grip inside it), the right button confirms.
    int shown = 0;
    road::ModalDriver driver;
    driver.step("the empty totals", road::ModalDriver::titled(QStringLiteral("防護網数量集計")), [&](QWidget& dlg) {
        ++shown;
        auto& totals = static_cast<cad::slope::CCom132Dlg&>(dlg);
        EXPECT_EQ(totals.Grid()->text(1, 1), QString());
        road::click(totals.SelectButton());
    });
    netChainPick(window, QStringLiteral("のり面・のり枠"), QStringLiteral("落石防護網"),
                 QStringLiteral("防護網の数量集計"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown == 1 && QApplication::activeModalWidget() == nullptr; }));

    const QPoint from = netChainDevice(view, cad::CDPoint(net.start.x - 3, net.end.y + 3));
    const QPoint to = netChainDevice(view, cad::CDPoint(net.end.x + 3, net.start.y - 3));
    ASSERT_TRUE(view.rect().contains(from) && view.rect().contains(to)) << "the net lies in the view";
    QTest::mousePress(&view, Qt::LeftButton, {}, from);
    QTest::mouseMove(&view, (from + to) / 2);
    QTest::mouseMove(&view, to);
    QTest::mouseRelease(&view, Qt::LeftButton, {}, to);
    int inWindow = 0;
    for (const auto& [group, names] : withGrip)
        if (group != drawn.rbegin()->first)
            for (const auto& [name, n] : names)
                inWindow += n;
    EXPECT_GE(netChainSelected(manage), inWindow) << "the net and the grip are selected";

    bool counted = false;
    driver.step("the totals", road::ModalDriver::titled(QStringLiteral("防護網数量集計")), [&](QWidget& dlg) {
        ++shown;
        auto& totals = static_cast<cad::slope::CCom132Dlg&>(dlg);
        widgets::SpreadGrid* grid = totals.Grid();
        for (int row = 1; row <= 20; ++row) {
            if (grid->text(1, row) != QStringLiteral("グリップ") || grid->text(2, row) != QStringLiteral("A（主・吊）"))
                continue;
            counted = true;
            EXPECT_EQ(grid->text(3, row), QString::number(drawnGrips + 1)) << "the drawn grips and the one by hand";
            EXPECT_EQ(grid->text(4, row), QStringLiteral("個"));
        }
        bool auxCounted = false;
        for (int row = 1; row <= 20; ++row) {
            if (grid->text(1, row) != QStringLiteral("グリップ") || grid->text(2, row) != QStringLiteral("B（補助）"))
                continue;
            auxCounted = true;
            EXPECT_EQ(grid->text(3, row), QStringLiteral("10")) << "the auxiliary grips as drawn";
        }
        EXPECT_TRUE(auxCounted) << "the totals have an auxiliary grip row";
        totals.AddButton()->setFocus();
        road::click(totals.AddButton());
    });
    const QPoint confirmAt = netChainDevice(view, middle);
    QTest::mouseClick(&view, Qt::RightButton, {}, confirmAt);
    ASSERT_TRUE(driver.finish()) << driver.stoppedAt();
    EXPECT_EQ(shown, 2);
    EXPECT_TRUE(counted) << "the totals have a grip row";

    netChainClick(view, cad::CDPoint(net.end.x + 40, net.end.y));
    const NetChainGroups placed = netChainGroups(manage);
    ASSERT_EQ(placed.size(), 4u) << "the drawing, its table, the grip and the totals table";
    EXPECT_EQ(placed.rbegin()->second.size(), 1u) << "the totals table carries no names";

    // 4. Kept, the totals table undone, opened again as kept.
    const std::filesystem::path dvx = scratch.file("chain.dvx");
    ASSERT_TRUE(window.SaveTo(QString::fromStdString(dvx.string())));
    window.Undo();
    EXPECT_EQ(netChainGroups(manage), withGrip) << "the totals table is gone";
    window.Drawing().SetModified(false);
    ASSERT_TRUE(window.OpenDrawingFile(QString::fromStdString(dvx.string())));
    EXPECT_EQ(netChainGroups(window.Drawing().Data().Manage()), placed);
    state->SetRocknetWindows(nullptr);
}

} // namespace
} // namespace tarvek::shell
