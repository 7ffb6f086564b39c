// TARVEK14: the main program.

#include "common/AppPaths.h"
#include "main/shell/DdeStart.h"
#include "main/shell/ProgramPresence.h"
#include "main/shell/Startup.h"
#include "main/shell/engine/CommandLine.h"
#include "main/shell/forms/ProgramTitle.h"
#include "main/shell/frmMainMenu.h"
#include "platform/locallink/LinkPresence.h"
#include "platform/widgets/SocketNotifierWatcher.h"

#include <QApplication>
#include <QMessageBox>

#include <exception>
#include <optional>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    tarvek::shell::prepareApplication();

    // Qt has taken its own options out of the arguments by now.
    const tarvek::shell::CommandLine commandLine =
        tarvek::shell::ReadCommandLine(tarvek::shell::JoinArguments(argc, argv));
    std::optional<tarvek::AppPaths> paths;
    try {
        paths.emplace(tarvek::AppPaths::fromEnvironment(argc > 0 ? argv[0] : ""));
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, QStringLiteral("環境エラー"), QString::fromStdString(e.what()));
        return 1;
    }

    // The DDE mode shows no main window: its own hidden window serves.
    if (commandLine.StartMode == tarvek::shell::kStartDdeServer)
        return tarvek::shell::RunDdeServer(*paths, commandLine);

    auto started = tarvek::shell::startProgram(*paths, commandLine);
    if (!started.mainWindow) {
        if (!started.environmentError.isEmpty()) {
            QMessageBox::critical(nullptr, QStringLiteral("環境エラー"), started.environmentError);
        }
        return 1;
    }
    tarvek::shell::showFirstWindow(started, *paths);
    // The CAD program finds the running program by its window titles.
    tarvek::widgets::SocketNotifierWatcher watcher;
    tarvek::locallink::PresenceListener presence(watcher);
    tarvek::shell::StartProgramPresence(presence);
    return app.exec();
}
