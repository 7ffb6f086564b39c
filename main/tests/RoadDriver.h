// What a user does in the program's windows, for the road tests: buttons,
// fields, grids, combo boxes, tabs and menus found by their captions and
// names and worked by mouse and keys, and `ModalDriver`, which works the
// modal windows from the event loop in the order they come.
#pragma once

#include "platform/widgets/NumberBox.h"
#include "platform/widgets/SpreadGrid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace tarvek::shell::road {

using widgets::NumberBox;
using widgets::SpreadGrid;

// ---- what a user does -------------------------------------------------------------------

QString plain(QString caption);

// The visible button of `root` whose caption reads `caption` (mnemonics aside).
QAbstractButton* button(const QWidget& root, const QString& caption);

template <typename T> T* named(const QWidget& root, const QString& name)
{
    T* found = root.findChild<T*>(name);
    EXPECT_NE(found, nullptr) << "no " << name.toStdString() << " in " << root.windowTitle().toStdString();
    return found;
}

void click(QAbstractButton* b);

void click(const QWidget& root, const QString& caption);

// Each character as its own key press and release, the way an input method
// delivers committed text (Japanese included).
void typeChars(QWidget* target, const QString& text);

// The user works in the window in front: focus moves only there.
void bringToFront(QWidget* window);

// Focus into the field, its text selected, the new text typed over it, and
// the focus moved on with Tab as a user leaves a field.
void type(QLineEdit* field, const QString& text);

void type(const QWidget& root, const QString& name, const QString& text);

QString shown(const QWidget& root, const QString& name);

void pickTab(const QWidget& root, const QString& tabsName, const QString& caption);

// The grid inside the frame captioned `frame`.
SpreadGrid* gridIn(const QWidget& root, const QString& frame);

QPoint cellCentre(SpreadGrid* grid, int col, int row);

void clickCell(SpreadGrid* grid, int col, int row);

// Click, F2, the text typed over the cell's entry, Enter.
void enterCell(SpreadGrid* grid, int col, int row, const QString& text);

// The column whose heading (any heading row) begins with `caption`; 0 for none.
int columnHeaded(SpreadGrid* grid, const QString& caption);

// Opens the list of the combo box and clicks the item.
void choose(QComboBox* combo, const QString& item);

// A list cell of a grid: the cell's own drop-down, then the item.
void chooseCell(SpreadGrid* grid, int col, int row, const QString& item);

// A menu item of the menu bar, as a mouse picks it.
void pickMenu(QMainWindow& window, const QString& menu, const QString& item);

// A menu bar's menu, its sub-menu and the item there, as a mouse picks them.
void pickSubmenu(QMainWindow& window, const QString& menu, const QString& sub, const QString& item);

// The file dialog's name typed and taken with Enter (its buttons carry Qt's
// own words, whatever the program's language).
void nameInFileDialog(QWidget& fileDialog, const std::filesystem::path& file);

double number(const QString& text);

// The program's shown top-level window whose title starts with `title`,
// once it is there.
QWidget* shownWindow(const QString& title);

// ---- modal windows ----------------------------------------------------------------------

// Works the modal windows of the road in the order they come: each step
// waits until the active modal window is the one it names and then acts on
// it. A message box that is not the awaited one fails the test with its text
// and is answered with its escape button; a step whose window does not come
// in time fails the test and closes what stands in its way, so that a broken
// road ends instead of hanging.
class ModalDriver {
public:
    using Match = std::function<bool(QWidget&)>;
    using Act = std::function<void(QWidget&)>;

    // The window whose title starts with `title`.
    static Match titled(const QString& title)
    {
        return [title](QWidget& w) { return !qobject_cast<QMessageBox*>(&w) && w.windowTitle().startsWith(title); };
    }
    // The window of that object name.
    static Match object(const QString& name)
    {
        return [name](QWidget& w) { return w.objectName() == name; };
    }
    // A file dialog.
    static Match fileDialog()
    {
        return [](QWidget& w) { return qobject_cast<QFileDialog*>(&w) != nullptr; };
    }
    // The message box whose text contains `text`.
    static Match box(const QString& text)
    {
        return [text](QWidget& w) {
            auto* b = qobject_cast<QMessageBox*>(&w);
            return b != nullptr && b->text().contains(text);
        };
    }
    // Answers a message box by a click on its button.
    static Act answer(QMessageBox::StandardButton which)
    {
        return [which](QWidget& w) { click(static_cast<QMessageBox&>(w).button(which)); };
    }

    ModalDriver() { schedule(); }
    ~ModalDriver()
    {
        stopped_ = true;
        delete guard_;
    }
    ModalDriver(const ModalDriver&) = delete;
    ModalDriver& operator=(const ModalDriver&) = delete;

    // A step named inside another step's action comes before the steps that
    // were waiting when that action began: its window opens from there.
    void step(std::string what, Match match, Act act, int timeoutMs = 20000, bool optional = false)
    {
        Step s{std::move(what), std::move(match), std::move(act), timeoutMs, optional};
        if (insertAt_ >= 0 && static_cast<std::size_t>(insertAt_) <= steps_.size())
            steps_.insert(steps_.begin() + insertAt_++, std::move(s));
        else
            steps_.push_back(std::move(s));
        schedule();
    }
    void maybe(std::string what, Match match, Act act)
    {
        step(std::move(what), std::move(match), std::move(act), 20000, true);
    }

    // Waits until every step has run (the windows of a modeless road).
    bool finish(int timeoutMs = 30000)
    {
        (void)QTest::qWaitFor([this] { return steps_.empty() || broken_; }, timeoutMs);
        if (!steps_.empty() && !broken_) {
            ADD_FAILURE() << "never came: " << steps_.front().what;
            broken_ = true;
        }
        steps_.clear();
        return !broken_;
    }
    bool broken() const { return broken_; }
    // What the last step that failed was waiting for.
    const std::string& stoppedAt() const { return stoppedAt_; }

private:
    struct Step {
        std::string what;
        Match match;
        Act act;
        int timeoutMs;
        bool optional;
    };

    void schedule()
    {
        if (polling_ || stopped_)
            return;
        polling_ = true;
        QTimer::singleShot(10, guard_, [this] { poll(); });
    }

    void poll()
    {
        polling_ = false;
        QWidget* active = QApplication::activeModalWidget();
        if (!waiting_.isValid())
            waiting_.start();
        if (steps_.empty()) {
            // A window nobody awaits would wait for ever: it fails the test
            // and is closed, so that the road unwinds.
            if (active == nullptr || !active->isVisible() || actingOn(active)) {
                waiting_.invalidate();
                if (!stopped_)
                    schedule();
                return;
            }
            if (waiting_.elapsed() > 3000) {
                fail("a window nobody awaited: " + active->windowTitle().toStdString() +
                     (qobject_cast<QMessageBox*>(active)
                          ? " (" + static_cast<QMessageBox*>(active)->text().toStdString() + ")"
                          : std::string()));
                close(active);
            }
            schedule();
            return;
        }
        Step& next = steps_.front();
        if (active != nullptr && active->isVisible()) {
            if (next.match(*active)) {
                Step s = std::move(next);
                steps_.pop_front();
                waiting_.invalidate();
                schedule();
                bringToFront(active);
                QPointer<QWidget> window(active);
                acting_.push_back(window);
                const int outer = insertAt_;
                insertAt_ = 0;
                s.act(*active);
                insertAt_ = outer;
                acting_.pop_back();
                return;
            }
            if (next.optional && steps_.size() > 1 && steps_[1].match(*active)) {
                steps_.pop_front();
                waiting_.invalidate();
                schedule();
                return;
            }
            if (auto* box = qobject_cast<QMessageBox*>(active)) {
                fail("a box instead of " + next.what + ": " + box->text().toStdString());
                schedule();
                close(box);
                return;
            }
        }
        if (waiting_.elapsed() > next.timeoutMs) {
            fail("never came: " + next.what +
                 " (the active window: " + (active ? active->windowTitle().toStdString() : std::string("none")) + ")");
            schedule();
            if (active != nullptr)
                close(active);
            return;
        }
        schedule();
    }

    bool actingOn(QWidget* window) const
    {
        for (const QPointer<QWidget>& w : acting_)
            if (w == window)
                return true;
        return false;
    }

    static void close(QWidget* window)
    {
        if (auto* box = qobject_cast<QMessageBox*>(window)) {
            QAbstractButton* escape = box->escapeButton() ? box->escapeButton() : box->defaultButton();
            if (escape != nullptr) {
                escape->click();
                return;
            }
        }
        if (auto* dialog = qobject_cast<QDialog*>(window))
            dialog->reject();
        else
            window->close();
    }

    void fail(const std::string& why)
    {
        ADD_FAILURE() << why;
        if (!broken_)
            stoppedAt_ = why;
        broken_ = true;
        steps_.clear();
        waiting_.invalidate();
    }

    // Ends the polling with the driver.
    QObject* guard_ = new QObject;
    std::deque<Step> steps_;
    // The windows whose steps are acting right now (nested).
    std::vector<QPointer<QWidget>> acting_;
    // Where a step named now goes in the queue (-1: at its end).
    int insertAt_ = -1;
    QElapsedTimer waiting_;
    bool polling_ = false;
    bool stopped_ = false;
    bool broken_ = false;
    std::string stoppedAt_;
};

} // namespace tarvek::shell::road
