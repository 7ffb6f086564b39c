// Every window the program opens from its main window fits the smallest
// screen it is used on: the program is started as main() starts it, every
// menu item and button of the main window is pressed once, and each window
// that comes up on the way (dialogs, their message boxes, the windows they
// open at once) is measured at its default size and closed again.

#include "common/MessageSink.h"
#include "common/forms/OpenWithShell.h"
#include "common/forms/ScreenFit.h"
#include "common/forms/WebLink.h"
#include "main/shell/Startup.h"
#include "main/shell/frmMainMenu.h"
#include "testsupport/ScratchDir.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace tarvek::shell {
namespace {

// A title bar's height above a window's content.
constexpr int kTitleBar = 30;

// Measures each window as it is shown and closes it at once.
class WindowMeter : public QObject {
public:
    explicit WindowMeter(QWidget* mainWindow) : main_(mainWindow) { qApp->installEventFilter(this); }
    ~WindowMeter() override { qApp->removeEventFilter(this); }

    struct Seen {
        QString title;
        QSize size;
    };
    std::map<QString, Seen> seen; // by class and object name

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* w = qobject_cast<QWidget*>(watched);
        if (event->type() != QEvent::Show || w == nullptr || !w->isWindow() || w == main_ ||
            w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip || w->inherits("QMenu"))
            return false;
        const QString key = QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName();
        seen[key] = {w->windowTitle(), w->size()};
        QPointer<QWidget> window(w);
        QTimer::singleShot(0, w, [window] {
            if (window.isNull())
                return;
            if (auto* dialog = qobject_cast<QDialog*>(window.data()))
                dialog->reject();
            else
                window->close();
        });
        return false;
    }

private:
    QWidget* main_;
};

TEST(WindowSizes, EveryWindowOfTheMainWindowFitsTheSmallestScreen)
{
    prepareApplication();
    test_support::ScratchDir root;
    const AppPaths paths(root / "bin", TARVEK_FACTORY_DATA_DIR, root / "user", root.path());
    // No desktop program starts.
    forms::SetShellOpener([](const QUrl&) { return true; });
    forms::WebLink::SetOpener([](const QUrl&) { return true; });
    StartResult started = startProgram(paths);
    ASSERT_TRUE(started.mainWindow) << started.environmentError.toStdString();
    frmMainMenu& main = *started.mainWindow;
    RecordingMessageSink sink;
    main.setCommandMessages(&sink);
    main.setConfirmClose([](QWidget*) { return false; }); // the program stays
    main.show();

    WindowMeter meter(&main);
    QList<QAction*> actions;
    const std::function<void(QMenu*)> collect = [&](QMenu* menu) {
        for (QAction* a : menu->actions()) {
            if (a->menu() != nullptr)
                collect(a->menu());
            else if (!a->isSeparator() && a->isEnabled() && a->isVisible() &&
                     !a->text().contains(QStringLiteral("終了")))
                actions << a;
        }
    };
    for (QAction* top : main.menuBar()->actions())
        if (top->menu() != nullptr)
            collect(top->menu());
    for (QAction* a : actions) {
        a->trigger();
        QCoreApplication::processEvents();
    }
    for (QToolButton* b : main.findChildren<QToolButton*>()) {
        if (b->isVisible() && b->isEnabled()) {
            b->click();
            QCoreApplication::processEvents();
        }
    }
    forms::SetShellOpener(nullptr);
    forms::WebLink::SetOpener(nullptr);

    EXPECT_GT(meter.seen.size(), 10u) << "the walk opened hardly any window";
    const QSize room = forms::kSmallestScreen;
    for (const auto& [name, w] : meter.seen) {
        EXPECT_LE(w.size.width(), room.width()) << name.toStdString() << " " << w.title.toStdString();
        EXPECT_LE(w.size.height() + kTitleBar, room.height()) << name.toStdString() << " " << w.title.toStdString();
    }
}

} // namespace
} // namespace tarvek::shell
