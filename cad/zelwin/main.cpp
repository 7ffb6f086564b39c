// ZelWin: the CAD program (title "DROVA5").

#include "cad/zelwin/Registrations.h"
#include "cad/zelwin/ZelWinProfile.h"

#include "common/AppPaths.h"
#include "common/forms/ApplicationTitle.h"
#include "platform/cadhost/forms/DrawingView.h"
#include "platform/cadhost/forms/ZelWinMainWindow.h"

#include <QApplication>
#include <QMessageBox>

#include <exception>
#include <optional>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QString title = QString::fromUtf8(tarvek::cad::kZelWinTitle);
    tarvek::forms::SetApplicationTitle(title);

    std::optional<tarvek::AppPaths> paths;
    tarvek::cad::AppProfile profile;
    std::filesystem::path profileFile;
    try {
        paths.emplace(tarvek::AppPaths::fromEnvironment(argc > 0 ? argv[0] : ""));
        profileFile = paths->userDataDir() / tarvek::cad::kZelWinProfileName;
        tarvek::cad::ReadZelWinProfile(profileFile, profile);
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, title, QString::fromUtf8(e.what()));
        return 1;
    }

    tarvek::cad::CommandRegistry registry;
    tarvek::cad::HostStrings strings;
    try {
        tarvek::cad::RegisterCommandLibraries(registry, strings, profile);
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, title, QString::fromUtf8(e.what()));
        return 1;
    }

    int result = 0;
    {
        tarvek::cad::ZelWinMainWindow window(registry, profile);
        window.show();
        window.DrawingWindow().FitSheet();
        // Qt has taken its own options out of the arguments by now: the
        // first one left is a drawing to open.
        const QStringList arguments = QApplication::arguments();
        if (arguments.size() > 1)
            window.OpenDrawingFile(arguments.at(1));
        result = QApplication::exec();
    }

    registry.Closing();
    try {
        tarvek::cad::WriteZelWinProfile(profileFile, profile);
    } catch (const std::exception& e) {
        QMessageBox::warning(nullptr, title, QString::fromUtf8(e.what()));
    }
    return result;
}
