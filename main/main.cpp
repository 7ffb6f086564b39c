// TARVEK14: the main program.

#include "common/AppPaths.h"
#include "main/shell/Startup.h"
#include "main/shell/engine/CommandLine.h"
#include "main/shell/forms/ProgramTitle.h"
#include "main/shell/frmMainMenu.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>

#include <exception>
#include <iostream>
#include <optional>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    tarvek::shell::prepareApplication();

    // Qt has taken its own options out of the arguments by now.
    const tarvek::shell::CommandLine commandLine =
        tarvek::shell::ReadCommandLine(tarvek::shell::JoinArguments(argc, argv));
    if (commandLine.StartMode == tarvek::shell::kStartDdeServer) {
        // The DDE server comes with the CAD link: say so rather than run
        // as a process nobody sees.
        const QString text = QString::fromUtf8(tarvek::shell::kStartModeUnavailable.data(),
                                               static_cast<qsizetype>(tarvek::shell::kStartModeUnavailable.size()));
        std::cerr << text.toStdString() << '\n';
        // Without a screen nobody could close the box.
        const QString platform = QGuiApplication::platformName();
        if (platform != QLatin1String("offscreen") && platform != QLatin1String("minimal")) {
            QMessageBox::information(nullptr, tarvek::shell::ProgramTitle(), text);
        }
        return 2;
    }

    std::optional<tarvek::AppPaths> paths;
    try {
        paths.emplace(tarvek::AppPaths::fromEnvironment(argc > 0 ? argv[0] : ""));
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, QStringLiteral("環境エラー"), QString::fromStdString(e.what()));
        return 1;
    }

    auto started = tarvek::shell::startProgram(*paths, commandLine);
    if (!started.mainWindow) {
        if (!started.environmentError.isEmpty()) {
            QMessageBox::critical(nullptr, QStringLiteral("環境エラー"), started.environmentError);
        }
        return 1;
    }
    tarvek::shell::showFirstWindow(started, *paths);
    return app.exec();
}
