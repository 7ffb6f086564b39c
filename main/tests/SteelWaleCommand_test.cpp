// The main window's "鋼製腹起こし工計算" button on a fresh user folder: the
// steel wale settings dialog opens, its "計算" opens the member results on
// the factory catalogue, and OK hands the settings back into the case.

#include "main/shell/ReactionSession.h"
#include "main/shell/Startup.h"
#include "main/shell/frmMainMenu.h"
#include "platform/widgets/NumberBox.h"
#include "platform/widgets/SpreadGrid.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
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

QString LabelText(QWidget& window, const char* name)
{
    return window.findChild<QLabel*>(QString::fromLatin1(name))->text();
}

void Choose(QWidget& dialog, const char* option)
{
    dialog.findChild<QRadioButton*>(QString::fromLatin1(option))->click();
}

// The hand-checked case from the main window's button: SI, uniform load on
// 2 spans l = 2.00 m with overhangs 0.50 m, LB = 2.00 m, α = 30°, Td = 300 kN,
// n = m = 300 mm entered, an H-section with 1.0 mm corrosion.
//   Tdx = 300·cos30° = 259.81 kN, Tdy = 300·sin30° = 150.00 kN
//   each wale takes m/(n+m) = 1/2 of Tdx, spread over the N + 1 = 3 anchors'
//   length N·l + ll + lr = 5.00 m: w = 259.81 / 2 · 3 / 5 = 77.94 kN/m
//   Mx: over the middle support w·l²/8 = 38.97, at the overhang w·ll²/2 = 9.74
//   Sx: beside the middle support 5·w·l/8 = 97.43, at the overhang w·ll = 38.97
//   My = LB/4 · Tdy = 75.00 kN·m, Sy = Tdy/2 = 75.00 kN
TEST(SteelWaleCommand, TheHandCaseRunsFromTheButtonAndComesBackIntoTheCase)
{
    const fs::path root = fs::temp_directory_path() / ("tarvek-kh-hand-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    prepareApplication();
    {
        AppPaths app(root / "bin", TARVEK_FACTORY_DATA_DIR, root / "user", root);
        auto started = startProgram(app);
        ASSERT_TRUE(started.mainWindow);
        started.mainWindow->show();
        QStringList forces;
        int members = 0;
        WhenModal(QStringLiteral("frmCalc5"), 200, [&](QWidget& d) {
            Choose(d, "optKH4_0");
            Choose(d, "optKH1_0");
            Set(d, "imnTd", 300);
            Set(d, "imnKH2_5", 1.0);
            Set(d, "imnKH_ln", 2);
            Set(d, "imnKH_L", 2.0);
            Set(d, "imnKH_ll", 0.5);
            Set(d, "imnKH_lr", 0.5);
            Set(d, "imnKH_lB", 2.0);
            Set(d, "imnKH_alpha", 30.0);
            Choose(d, "OptnmCalcType_1");
            Set(d, "imnKH4_14", 300);
            Set(d, "imnKH4_15", 300);
            WhenModal(QStringLiteral("frmKHRes1"), 200, [&](QWidget& r) {
                for (const char* name : {"lblMx1max", "lblSx1max", "lblMx2max", "lblSx2max", "lblMymax", "lblSymax"})
                    forces << LabelText(r, name);
                members = r.findChild<widgets::SpreadGrid*>(QStringLiteral("grdKHRes1"))->maxRows();
                r.findChild<QPushButton*>(QStringLiteral("cmdKHRES1_27"))->click();
            });
            d.findChild<QPushButton*>(QStringLiteral("cmdButton_0"))->click();
            d.findChild<QPushButton*>(QStringLiteral("cmdButton_1"))->click();
        });
        started.mainWindow->findChild<QToolButton*>(QStringLiteral("cmdDodome_1"))->click();
        // n, m entered: the same forces on every member, the larger of
        // support and overhang.
        EXPECT_EQ(forces, (QStringList{QStringLiteral("38.97"), QStringLiteral("97.43"), QStringLiteral("38.97"),
                                       QStringLiteral("97.43"), QStringLiteral("75.00"), QStringLiteral("75.00")}));
        EXPECT_GT(members, 0); // the factory catalogue's marked H-sections
        const reaction::typHanInf& back = started.reactions->Case();
        EXPECT_EQ(back.KH_Sayou, 0);
        EXPECT_EQ(back.KH_Kouzai, 0);
        EXPECT_EQ(back.KH_ln, 2);
        EXPECT_FLOAT_EQ(back.KH_l, 2.0f);
        EXPECT_FLOAT_EQ(back.KH_Sabishiro, 1.0f);
        EXPECT_EQ(back.KH_nmCalcType, 1);
        EXPECT_FLOAT_EQ(back.KH_n, 300.0f);
        EXPECT_FLOAT_EQ(back.KH_m, 300.0f);
        EXPECT_FLOAT_EQ(back.KH_alfa, 30.0f);
    }
    fs::remove_all(root);
}

} // namespace
} // namespace tarvek::shell
