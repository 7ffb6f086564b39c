// What stands on the screen while the program starts, and the first window
// of each start: the splash during a normal and a CAD-link start, gone with
// the main window; the CAD link's quantity conditions after the window.

#include "common/MessageSink.h"
#include "main/data/DesignCase.h"
#include "main/shell/ProgramCase.h"
#include "main/shell/Startup.h"
#include "main/shell/engine/CommandLine.h"
#include "main/shell/forms/frmSplash.h"
#include "main/shell/frmMainMenu.h"
#include "testsupport/ScratchDir.h"
#include "testsupport/TestPaths.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace tarvek::shell::startup_splash_test {

namespace fs = std::filesystem;

class FirstWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(dir / "bin");
        prepareApplication();
    }
    AppPaths paths() const { return AppPaths(dir / "bin", TARVEK_FACTORY_DATA_DIR, dir / "user", dir.path()); }

    static int visibleSplashes()
    {
        int count = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == QLatin1String("frmSplash") && w->isVisible())
                ++count;
        }
        return count;
    }

    test_support::ScratchDir dir;
};

TEST_F(FirstWindow, TheSplashStandsThroughANormalStartAndGoesWithTheMainWindow)
{
    auto started = startProgram(paths(), ReadCommandLine(""));
    ASSERT_TRUE(started.mainWindow);
    ASSERT_TRUE(started.splash);
    EXPECT_TRUE(started.splash->isVisible());
    EXPECT_EQ(started.splash->size(), QSize(500, 400)); // 7500 x 6000 twips
    EXPECT_TRUE(started.splash->windowFlags().testFlag(Qt::FramelessWindowHint));
    auto* image = started.splash->findChild<QLabel*>(QStringLiteral("Image1"));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->geometry(), QRect(0, 0, 500, 400));
    EXPECT_FALSE(image->pixmap().isNull());
    EXPECT_FALSE(started.mainWindow->isVisible());
    EXPECT_EQ(visibleSplashes(), 1);

    showFirstWindow(started, paths());
    EXPECT_FALSE(started.splash);
    EXPECT_EQ(visibleSplashes(), 0);
    EXPECT_TRUE(started.mainWindow->isVisible());
}

// A start that cannot go on leaves no splash over its reason.
TEST_F(FirstWindow, AFailedStartTakesTheSplashAway)
{
    std::ofstream(dir / "user") << "not a folder";
    auto started = startProgram(paths(), ReadCommandLine(""));
    EXPECT_FALSE(started.mainWindow);
    EXPECT_FALSE(started.splash);
    EXPECT_EQ(visibleSplashes(), 0);
}

// The CAD program's anchor command: splash, then the main window, then the
// conditions it left in the local link's folder (the name in any case)
// through the CAD link and the quantity-conditions form on them.
TEST_F(FirstWindow, TheCadLinkOpensTheQuantityConditionsAfterTheMainWindow)
{
    const AppPaths where = paths();
    auto started = startProgram(where, ReadCommandLine("/DROVA5"));
    ASSERT_TRUE(started.mainWindow);
    ASSERT_TRUE(started.splash);
    EXPECT_TRUE(started.splash->isVisible());
    // The link's folder of this test: $XDG_RUNTIME_DIR/tarvek14, ours, 0700.
    const std::filesystem::path runtime = dir / "run";
    std::filesystem::create_directories(runtime / "tarvek14");
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace);
    std::filesystem::permissions(runtime / "tarvek14", std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace);
    const QByteArray runtimeBefore = qgetenv("XDG_RUNTIME_DIR");
    const bool runtimeWasSet = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(runtime.string()));
    struct RuntimeBack {
        QByteArray value;
        bool wasSet;
        ~RuntimeBack()
        {
            if (wasSet)
                qputenv("XDG_RUNTIME_DIR", value);
            else
                qunsetenv("XDG_RUNTIME_DIR");
        }
    } runtimeBack{runtimeBefore, runtimeWasSet};
    std::ofstream(runtime / "tarvek14" / "tmpDR5.xml")
        << "<?xml version=\"1.0\"?><root><ANCINFO><YOTYOU>1.0</YOTYOU>"
           "<ANCTAITYOU>4.0</ANCTAITYOU><KAJYUU>250</KAJYUU><SAKUKOUKEI>115</SAKUKOUKEI>"
           "<KOUZAI/><KOUHOU/><KIKAKU/><YOBINA/></ANCINFO></root>\n";

    // The window's boxes.
    struct NotingSink : MessageSink {
        MessageAnswer show(const Message& m) override
        {
            texts.push_back(m.text);
            return m.defaultAnswer;
        }
        std::vector<std::string> texts;
    } boxes;
    started.mainWindow->setCommandMessages(&boxes);
    bool formShownOverTheWindow = false;
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        EXPECT_EQ(modal->objectName(), QStringLiteral("frmSuuryouJyouken"));
        formShownOverTheWindow = started.mainWindow->isVisible() && visibleSplashes() == 0;
        QTest::mouseClick(modal->findChild<QPushButton*>(QStringLiteral("CmdCancel")), Qt::LeftButton);
    });
    showFirstWindow(started, where);

    EXPECT_TRUE(formShownOverTheWindow);
    EXPECT_TRUE(boxes.texts.empty()) << (boxes.texts.empty() ? "" : boxes.texts.front());
    EXPECT_EQ(started.programCase->Case().DesignQuantityConditions->Td, 250.0f);
    EXPECT_TRUE(started.mainWindow->isVisible());
    EXPECT_EQ(started.CurrentProjectFile, "");
}

} // namespace tarvek::shell::startup_splash_test
