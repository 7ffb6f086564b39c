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
#include "main/tests/ZelWinRoad.h"
#include "platform/cadcmd/CommandRegistry.h"
#include "platform/cadcmd/HostStrings.h"
#include "platform/cadhost/forms/DrawingView.h"
#include "platform/cadhost/forms/ZelWinMainWindow.h"
#include "testsupport/ScratchDir.h"

#include <QPointer>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace tarvek::shell {
namespace {

namespace fs = std::filesystem;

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

TEST(RocknetAccessoryRoad, AGripIsPlacedByHandKeptAndUndone)
{
    ::tarvek::test_support::ScratchDir scratch;
    road::SlopeRoadCommands commands;
    cad::slope::rocknet_test::InstallFactoryRocknetParts(scratch.path() / "data", commands.state->Rocknet());

    cad::ZelWinMainWindow window(commands.registry, commands.profile);
    ASSERT_TRUE(road::showOnPaper(window));
    cad::DrawingView& view = window.DrawingWindow();
    auto windows = std::make_shared<AccessoryRoadWindows>(&view);
    commands.state->SetRocknetWindows(windows);

    road::pickSubmenu(window, QStringLiteral("のり面・のり枠"), QStringLiteral("落石防護網"),
                      QStringLiteral("防護網 付属品の追加"));
    ASSERT_TRUE(windows->dialog) << "the modeless dialog is open";
    cad::slope::CCom131Dlg1* dialog = windows->dialog;
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->isModal());
    dialog->Tabs()->setCurrentIndex(1);
    dialog->AccessoryPage()->KindRadio(3)->click();
    dialog->SingleRadio()->click();

    road::clickPaper(view, cad::CDPoint(60, 80));
    const cad::CObjManage& manage = window.Drawing().Data().Manage();
    const std::map<std::string, int> placed = {{"グリップ#A（主・吊）#MAIN", 1}};
    EXPECT_EQ(road::liveNames(manage), placed);

    const fs::path dvx = scratch.path() / "grip.dvx";
    ASSERT_TRUE(road::saveDrawing(window, dvx));
    window.Undo();
    EXPECT_TRUE(road::liveNames(manage).empty()) << "the grip is undone";
    ASSERT_TRUE(road::openDrawing(window, dvx));
    EXPECT_EQ(road::liveNames(window.Drawing().Data().Manage()), placed);

    if (windows->dialog) {
        windows->dialog->close();
        QCoreApplication::processEvents();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(windows->dialog) << "the command ended and its dialog went";
    commands.state->SetRocknetWindows(nullptr);
}

} // namespace
} // namespace tarvek::shell
