// The main window's "反力体情報" ▸ "限界状態設計法(性能照査型)" ▸ "安全係数"
// item on a fresh user folder: the safety-factor dialog opens in its editing
// mode, and OK saves the sets into the user's HanData folder.

#include "common/IniFile.h"
#include "main/shell/ReactionSession.h"
#include "main/shell/Startup.h"
#include "main/shell/frmMainMenu.h"
#include "platform/widgets/SpreadGrid.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <unistd.h>

namespace tarvek::shell {
namespace {

namespace fs = std::filesystem;

TEST(SafetyFactorMenu, TheItemOpensTheEditorAndOkSavesIntoTheUsersDataFolder)
{
    const fs::path root = fs::temp_directory_path() / ("tarvek-anzen-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    prepareApplication();
    {
        AppPaths app(root / "bin", TARVEK_FACTORY_DATA_DIR, root / "user", root);
        auto started = startProgram(app);
        ASSERT_TRUE(started.mainWindow);
        started.mainWindow->show();
        QString title;
        QString okCaption;
        std::function<void(int)> whenOpen = [&](int attempts) {
            QTimer::singleShot(10, [&, attempts] {
                if (QWidget* modal = QApplication::activeModalWidget()) {
                    title = modal->windowTitle();
                    auto* ok = modal->findChild<QPushButton*>(QStringLiteral("OKButton"));
                    auto* grid = modal->findChild<widgets::SpreadGrid*>(QStringLiteral("SprdAnzenKeisuu"));
                    if (ok == nullptr || grid == nullptr) {
                        modal->close();
                        return;
                    }
                    okCaption = ok->text();
                    grid->setNumber(1, 1, 1.25);
                    emit grid->changed(1, 1);
                    ok->click();
                } else if (attempts > 0) {
                    whenOpen(attempts - 1);
                }
            });
        };
        whenOpen(200);
        auto* item = started.mainWindow->findChild<QAction*>(QStringLiteral("mnuHSeinouKeisuu"));
        ASSERT_NE(item, nullptr);
        item->trigger();
        EXPECT_EQ(title, QStringLiteral("安全係数"));
        EXPECT_EQ(okCaption, QStringLiteral("OK"));
        EXPECT_EQ(IniFile::readFrom(root / "user" / "HanData" / "SeinouAnzen.ini", "出典1", "γc終局"), "1.25");
    }
    fs::remove_all(root);
}

} // namespace
} // namespace tarvek::shell
