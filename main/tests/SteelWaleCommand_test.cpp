// The main window's "鋼製腹起こし工計算" button on a fresh user folder: the
// steel wale settings dialog opens, its "計算" opens the member results on
// the factory catalogue, and OK hands the settings back into the case.

#include "main/shell/ReactionSession.h"
#include "main/shell/Startup.h"
#include "main/shell/frmMainMenu.h"
#include "platform/widgets/NumberBox.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <unistd.h>

namespace tarvek::shell {
namespace {

namespace fs = std::filesystem;

// Runs act on the next modal window whose object name is name, once it shows.
void WhenModal(const QString& name, int attempts, const std::function<void(QWidget&)>& act)
{
    QTimer::singleShot(10, [=] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal->objectName() == name) {
            act(*modal);
        } else if (attempts > 0) {
            WhenModal(name, attempts - 1, act);
        } else if (modal != nullptr) {
            ADD_FAILURE() << "another window is open: " << modal->objectName().toStdString();
            modal->close();
        }
    });
}

void Set(QWidget& dialog, const char* box, double value)
{
    dialog.findChild<widgets::NumberBox*>(QString::fromLatin1(box))->setValue(value);
}

TEST(SteelWaleCommand, TheButtonOpensTheSettingsAndTheResultsAndOkKeepsTheSettings)
{
    const fs::path root = fs::temp_directory_path() / ("tarvek-kh-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    prepareApplication();
    {
        AppPaths app(root / "bin", TARVEK_FACTORY_DATA_DIR, root / "user", root);
        auto started = startProgram(app);
        ASSERT_TRUE(started.mainWindow);
        started.mainWindow->show();
        QString settingsTitle;
        QString resultsTitle;
        WhenModal(QStringLiteral("frmCalc5"), 200, [&](QWidget& d) {
            settingsTitle = d.windowTitle();
            Set(d, "imnTd", 300);
            Set(d, "imnKH2_5", 1.0);
            Set(d, "imnKH_ln", 2);
            Set(d, "imnKH_L", 2.0);
            Set(d, "imnKH_ll", 0.5);
            Set(d, "imnKH_lr", 0.5);
            Set(d, "imnKH_lB", 2.0);
            Set(d, "imnKH_alpha", 30.0);
            Set(d, "imnKH_d3", 100);
            WhenModal(QStringLiteral("frmKHRes1"), 200, [&](QWidget& r) {
                resultsTitle = r.windowTitle();
                r.findChild<QPushButton*>(QStringLiteral("cmdKHRES1_27"))->click();
            });
            d.findChild<QPushButton*>(QStringLiteral("cmdButton_0"))->click();
            d.findChild<QPushButton*>(QStringLiteral("cmdButton_1"))->click();
        });
        auto* button = started.mainWindow->findChild<QToolButton*>(QStringLiteral("cmdDodome_1"));
        ASSERT_NE(button, nullptr);
        button->click();
        EXPECT_EQ(settingsTitle, QStringLiteral("鋼製腹起こし計算設定"));
        EXPECT_EQ(resultsTitle, QStringLiteral("鋼製腹起こし計算結果"));
        EXPECT_EQ(started.reactions->Case().KH_Td, 300.0f);
        EXPECT_EQ(started.reactions->Case().KH_d3, 100.0f);
    }
    fs::remove_all(root);
}

} // namespace
} // namespace tarvek::shell
