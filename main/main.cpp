// TARVEK14: the main program.

#include "common/AppPaths.h"
#include "main/shell/Startup.h"
#include "main/shell/frmMainMenu.h"

#include <QApplication>
#include <QMessageBox>

#include <exception>
#include <optional>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    tarvek::shell::prepareApplication();

    std::optional<tarvek::AppPaths> paths;
    try {
        paths.emplace(tarvek::AppPaths::fromEnvironment(argc > 0 ? argv[0] : ""));
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, QStringLiteral("環境エラー"), QString::fromStdString(e.what()));
        return 1;
    }

    auto started = tarvek::shell::startProgram(*paths);
    if (!started.mainWindow) {
        if (!started.environmentError.isEmpty()) {
            QMessageBox::critical(nullptr, QStringLiteral("環境エラー"), started.environmentError);
        }
        return 1;
    }
    started.mainWindow->show();
    return app.exec();
}
