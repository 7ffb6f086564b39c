// The automatic-calculation window of a started program, offscreen: the
// main window's partner opens the real window as "自動計算" does once the
// anchor and reaction-body checks have passed, closing gives the main window
// back, and the next opening shows the kept window again.

#include "common/MessageSink.h"
#include "main/layout/forms/Auto_Cal.h"
#include "main/shell/AutoCalcWindowImpl.h"
#include "main/shell/MainWindowPieces.h"
#include "main/shell/ProgramCase.h"
#include "main/shell/ShellLayoutSearch.h"
#include "main/shell/Startup.h"
#include "main/shell/frmMainMenu.h"
#include "testsupport/ScratchDir.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace tarvek::shell {
namespace {

class AutoCalcFromMainWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        prepareApplication();
        paths_.emplace(root_ / "bin", TARVEK_FACTORY_DATA_DIR, root_ / "user", root_.path());
        started_ = startProgram(*paths_);
        ASSERT_TRUE(started_.mainWindow) << started_.environmentError.toStdString();
        window().setCommandMessages(&sink_);
        started_.windowPieces->AutoCalcPartner().SetMessages(&sink_);
    }

    frmMainMenu& window() { return *started_.mainWindow; }
    section::coordinate_INPUT* autoCalc() { return started_.windowPieces->AutoCalcPartner().Window(); }
    // What the command does after its checks: the window, then the main
    // window disabled (a new case's anchor design does not pass the checks,
    // whose boxes belong to the anchor library).
    void openAsTheCommandDoes(bool kept)
    {
        AutoCalcWindow& partner = started_.windowPieces->AutoCalcPartner();
        const bool shown = kept ? partner.ShowKept() : partner.Show(false);
        ASSERT_TRUE(shown);
        window().setEnabled(false);
        QCoreApplication::processEvents();
    }

    test_support::ScratchDir root_;
    std::optional<AppPaths> paths_;
    StartResult started_;
    RecordingMessageSink sink_;
};

TEST_F(AutoCalcFromMainWindow, TheRealWindowOpensOverTheDisabledMainWindowAndGivesItBack)
{
    openAsTheCommandDoes(false);
    ASSERT_NE(autoCalc(), nullptr);
    EXPECT_TRUE(autoCalc()->isVisible());
    EXPECT_TRUE(autoCalc()->isEnabled());
    EXPECT_FALSE(window().isEnabled());
    EXPECT_EQ(autoCalc()->windowTitle(), QStringLiteral("自動計算の地形条件"));

    autoCalc()->findChild<QPushButton*>(QStringLiteral("CmdClose"))->click();
    EXPECT_FALSE(autoCalc()->isVisible()) << "closed, kept hidden";
    EXPECT_TRUE(window().isEnabled());
    EXPECT_EQ(started_.programCase->Case().AutoDesignChanged, -1);

    // Nothing changed since: the kept window is shown again.
    section::coordinate_INPUT* kept = autoCalc();
    openAsTheCommandDoes(true);
    EXPECT_EQ(autoCalc(), kept);
    EXPECT_TRUE(kept->isVisible());
    EXPECT_FALSE(window().isEnabled());
    // The close box unloads it; the next opening loads a new one.
    kept->close();
    EXPECT_TRUE(window().isEnabled());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(autoCalc(), nullptr);
    openAsTheCommandDoes(true);
    EXPECT_NE(autoCalc(), nullptr);
    EXPECT_TRUE(autoCalc()->isVisible());
}

TEST_F(AutoCalcFromMainWindow, TheConditionsDialogOpensOverTheWindowAndCancelStoresNothing)
{
    openAsTheCommandDoes(false);
    autoCalc()->activateWindow();
    QApplication::setActiveWindow(autoCalc());
    ShellLayoutSearch* search = started_.windowPieces->LayoutSearchPartner();
    ASSERT_NE(search, nullptr);
    const layout::LayoutConditionSet before = started_.programCase->Case().Layout;
    QWidget* dialogParent = nullptr;
    bool dialogEnabled = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<layout::Auto_Cal*>(QApplication::activeModalWidget());
        if (dialog == nullptr)
            return;
        dialogParent = dialog->parentWidget();
        dialogEnabled = dialog->isEnabled();
        dialog->reject();
    });
    EXPECT_FALSE(search->ShowConditions());
    // Under the disabled main window the dialog could not be used.
    EXPECT_EQ(dialogParent, autoCalc());
    EXPECT_TRUE(dialogEnabled);
    EXPECT_TRUE(started_.programCase->Case().Layout == before);
    EXPECT_TRUE(sink_.messages.empty());
}

} // namespace
} // namespace tarvek::shell
