// The CAD program put together as main() does it, on a scratch user-data
// folder with no peer to reach, with two selected lines to work on: the walks
// of its windows (the screen-size walk, the manual's pictures) start here.
#pragma once

#include "cad/zelwin/ZelWinProgram.h"

#include "common/AppPaths.h"
#include "common/NotAvailable.h"
#include "common/forms/ApplicationTitle.h"
#include "common/forms/OpenWithShell.h"
#include "common/forms/ScreenFit.h"
#include "platform/cadhost/engine/LocalPeerLink.h"
#include "platform/cadhost/engine/ProgramServices.h"
#include "platform/cadhost/forms/DrawingView.h"
#include "platform/cadhost/forms/ZelWinMainWindow.h"

#include "platform/cadcmd/ComBase.h"
#include "platform/cadcmd/CommandDriver.h"
#include "platform/cadcore/CDPoint.h"
#include "platform/cadcore/ObjManage.h"
#include "testsupport/ScopedEnvironment.h"
#include "testsupport/ScratchDir.h"
#include "testsupport/WindowWalker.h"

#include <QApplication>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

namespace tarvek::cad {

// The program, as main() starts it.
class ZelWinWalkProgram {
public:
    ZelWinWalkProgram()
    {
        std::filesystem::create_directories(root_ / "home");
        // No desktop program starts (the help menu's manual).
        forms::SetShellOpener([](const QUrl&) { return true; });
        const QString title = QString::fromUtf8(kZelWinTitle);
        forms::SetApplicationTitle(title);
        paths_ = std::make_unique<AppPaths>(root_ / "bin", TARVEK_FACTORY_DATA_DIR, root_ / "data" / "tarvek14",
                                            root_.path());
        paths_->ensureUserData();
        services_ = ProgramServices::FromPaths(*paths_);
        scope_ = std::make_unique<ProgramServices::Scope>(*services_);
        services_->SetDoEventsHook([] { QCoreApplication::processEvents(); });
        services_->SetLink(std::make_unique<LocalPeerLink>());
        program_ = std::make_unique<ZelWinProgram>(services_->Profile(), *paths_, title);
        ZelWinMainWindow& window = program_->Window();
        window.show();
        window.DrawingWindow().FitSheet();
        // Two lines for the commands to pick, the second one slanting, both
        // selected (the edit menu's items and the commands that start on a
        // selection have something to work on), one step to undo.
        window.Drawing().AddEntity(CComBase::CreateOneLine(50.0, 50.0, 250.0, 50.0));
        window.Drawing().AddEntity(CComBase::CreateOneLine(50.0, 100.0, 250.0, 150.0));
        window.Drawing().Driver().Steps().CloseStep();
        CObjManage& manage = window.Drawing().Data().Manage();
        for (CStroke* stroke : manage.QueryBox(CVect(-1e6, -1e6, 1e6, 1e6)))
            stroke->SetSnap(1);
        window.DrawingWindow().Refresh();
    }
    ~ZelWinWalkProgram()
    {
        program_.reset();
        scope_.reset();
        forms::SetShellOpener(nullptr);
    }
    ZelWinWalkProgram(const ZelWinWalkProgram&) = delete;
    ZelWinWalkProgram& operator=(const ZelWinWalkProgram&) = delete;

    ZelWinMainWindow& window() { return program_->Window(); }

    // The walker's settings: deep enough for a command's dialogs and the
    // windows they open; the program's end is not pressed, and each command
    // started from a menu ends before the next one starts.
    test_support::WindowWalker::Options options()
    {
        test_support::WindowWalker::Options o;
        o.maxDepth = 5;
        o.skipped = {QStringLiteral("終了")};
        o.watched = {
            QString::fromUtf8(kWindowNotAvailableText.data(), static_cast<int>(kWindowNotAvailableText.size())),
            QString::fromUtf8(kReportsNotAvailableText.data(), static_cast<int>(kReportsNotAvailableText.size()))};
        o.afterRootPress = [this] { WorkTheCommand(); };
        return o;
    }

    // What a user does with a command that waits in the drawing: a click on
    // each line and one beside them (the windows that open on a pick open
    // now), the context menu, then the command's end.
    void WorkTheCommand()
    {
        CommandDriver& driver = window().Drawing().Driver();
        DrawingView& view = window().DrawingWindow();
        QPoint at;
        for (const CDPoint& paper : {CDPoint(150.0, 50.0), CDPoint(150.0, 125.0), CDPoint(300.0, 200.0)}) {
            if (!driver.IsRunning())
                break;
            const CDPoint pixel = view.View().PapToView(paper);
            at = QPoint(static_cast<int>(std::lround(pixel.x)), static_cast<int>(std::lround(pixel.y)));
            QTest::mouseMove(&view, at);
            QTest::mouseClick(&view, Qt::LeftButton, {}, at);
        }
        if (driver.IsRunning())
            QTest::mouseClick(&view, Qt::RightButton, {}, at);
        window().Drawing().Driver().End();
    }

private:
    test_support::ScratchDir root_;
    // Whatever the program or Qt finds through the environment lies in the
    // scratch folder too (the link's sockets, settings, the home folder the
    // file windows start in).
    test_support::ScopedEnvironment dataHome_{"XDG_DATA_HOME", (root_ / "data").string()};
    test_support::ScopedEnvironment configHome_{"XDG_CONFIG_HOME",
                                                (test_support::ProcessScratchDir() / "config").string()};
    test_support::ScopedEnvironment runtime_{"XDG_RUNTIME_DIR", root_.path().string()};
    test_support::ScopedEnvironment home_{"HOME", (root_ / "home").string()};
    std::unique_ptr<AppPaths> paths_;
    std::unique_ptr<ProgramServices> services_;
    std::unique_ptr<ProgramServices::Scope> scope_;
    std::unique_ptr<ZelWinProgram> program_;
};

struct ZelWinMenu {
    const char* name; // the case's name
    const char* menu; // the menu's caption, mnemonics aside
};

inline void PrintTo(const ZelWinMenu& m, std::ostream* os)
{
    *os << m.name;
}

inline const ZelWinMenu kZelWinMenus[] = {
    {"FileMenu", "ファイル"}, {"EditMenu", "編集"},    {"ViewMenu", "表示"},
    {"SettingsMenu", "設定"}, {"DrawingMenu", "作図"}, {"SlopeAndCribMenu", "のり面・のり枠"},
    {"HelpMenu", "ヘルプ"},
};

} // namespace tarvek::cad
