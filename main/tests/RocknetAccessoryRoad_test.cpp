// The net accessory command in the CAD program, offscreen, by clicks:
// "のり面・のり枠" → "落石防護網" → "防護網 付属品の追加" opens the modeless
// dialog over the drawing; on its "付属品" tab with "グリップ（主・吊）" and
// "単独追加" a click places a grip named as a drawn net's main grip. Kept,
// undone, opened again as kept; closing the dialog ends the command.

#include "cad/slopecommands/engine/SlopeCommands.h"
#include "cad/slopecommands/engine/rocknet/RocknetWindows.h"
#include "cad/slopecommands/forms/rocknet/CCom131Dlg1.h"
#include "cad/slopecommands/forms/rocknet/CCom131PageDlg2.h"
#include "cad/slopecommands/forms/rocknet/RocknetAccessoryWindows.h"
#include "cad/slopecommands/tests/rocknet/RocknetTestParts.h"
#include "main/tests/RoadDriver.h"
#include "platform/cadcmd/CommandRegistry.h"
#include "platform/cadcmd/HostStrings.h"
#include "platform/cadhost/forms/DrawingView.h"
#include "platform/cadhost/forms/ZelWinMainWindow.h"
#include "testsupport/ScratchDir.h"

#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRadioButton>
#include <QTabWidget>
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

// The program's accessory dialog over the drawing window, on the stand-in's
// other answers.
class AccessoryRoadWindows : public cad::slope::StandInRocknetWindows {
public:
    explicit AccessoryRoadWindows(QWidget* parent) : parent_(parent) {}
    std::unique_ptr<cad::slope::RocknetAccessoryWindow>
    CreateAccessoryWindow(cad::slope::RocknetLibrary& library, cad::slope::RocknetAccessoryCommand& command,
                          cad::HostView& host) override
    {
        auto window = cad::slope::CreateRocknetAccessoryWindow(library, command, host, parent_);
        dialog = static_cast<cad::slope::RocknetAccessoryDialogWindow&>(*window).Dialog();
        return window;
    }
    QPointer<cad::slope::CCom131Dlg1> dialog;

private:
    QWidget* parent_;
};

void accessoryRoadPick(QMainWindow& window, const QString& menu, const QString& sub, const QString& item)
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

std::map<std::string, int> accessoryRoadNames(const cad::CObjManage& manage)
{
    std::map<std::string, int> names;
    for (const cad::CStroke& s : manage.GetStrokeList())
        if (!cad::CObjManage::IsErased(s))
            ++names[s.GetEntName()];
    return names;
}

TEST(RocknetAccessoryRoad, AGripIsPlacedByHandKeptAndUndone)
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
    window.resize(1000, 760);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    cad::DrawingView& view = window.DrawingWindow();
    auto windows = std::make_shared<AccessoryRoadWindows>(&view);
    state->SetRocknetWindows(windows);
    view.View().SetOrigin(cad::CDPoint(0.0, 0.0));
    view.View().SetZoom(1.0);
    view.ViewChanged();

    accessoryRoadPick(window, QStringLiteral("のり面・のり枠"), QStringLiteral("落石防護網"),
                      QStringLiteral("防護網 付属品の追加"));
    ASSERT_TRUE(windows->dialog) << "the modeless dialog is open";
    cad::slope::CCom131Dlg1* dialog = windows->dialog;
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->isModal());
    dialog->Tabs()->setCurrentIndex(1);
    dialog->AccessoryPage()->KindRadio(3)->click();
    dialog->SingleRadio()->click();

    const cad::CDPoint at = view.View().PapToView(cad::CDPoint(60, 80));
    const QPoint p(static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y)));
    QTest::mouseMove(&view, p);
    QTest::mouseClick(&view, Qt::LeftButton, {}, p);
    const cad::CObjManage& manage = window.Drawing().Data().Manage();
    const std::map<std::string, int> placed = {{"グリップ#A（主・吊）#MAIN", 1}};
    EXPECT_EQ(accessoryRoadNames(manage), placed);

    const fs::path dvx = scratch.path() / "grip.dvx";
    ASSERT_TRUE(window.SaveTo(QString::fromStdString(dvx.string())));
    window.Undo();
    EXPECT_TRUE(accessoryRoadNames(manage).empty()) << "the grip is undone";
    ASSERT_TRUE(window.OpenDrawingFile(QString::fromStdString(dvx.string())));
    EXPECT_EQ(accessoryRoadNames(window.Drawing().Data().Manage()), placed);

    if (windows->dialog) {
        windows->dialog->close();
        QCoreApplication::processEvents();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(windows->dialog) << "the command ended and its dialog went";
    state->SetRocknetWindows(nullptr);
}

} // namespace
} // namespace tarvek::shell
