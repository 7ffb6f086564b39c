// The main road of a new user, offscreen: the program starts as main() starts
// it, on an empty user-data folder, and from its first window on the test only
// clicks and types. Site texts and Pr, the anchor conditions, the anchor-works
// calculation over five inclinations with a hand-over to a crib frame, that
// frame's settings and calculation, the section of the automatic design, its
// layout conditions and search, the results list with its costs, the summary
// of the reaction-body works, the comparison workbook, the save, and a second
// start on the saved project that shows everything again.
//
// Modal windows are worked from the event loop by `ModalDriver`: each step
// waits for the window it names to become the active modal window and acts
// on it as a user would; a message box nobody expected fails the test with
// its text, and a window that never comes fails it after a while instead of
// hanging.

#include "common/AppPaths.h"
#include "main/shell/Startup.h"
#include "main/shell/engine/CommandLine.h"
#include "main/shell/frmMainMenu.h"
#include "platform/widgets/NumberBox.h"
#include "platform/widgets/SpreadGrid.h"
#include "testsupport/ScratchDir.h"
#include "testsupport/ZipParts.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tarvek::shell {
namespace {

namespace fs = std::filesystem;
using widgets::NumberBox;
using widgets::SpreadGrid;

// ---- what a user does -------------------------------------------------------------------

QString plain(QString caption)
{
    caption.remove(QRegularExpression(QStringLiteral("\\(&.\\)")));
    caption.remove(QLatin1Char('&'));
    return caption;
}

// The visible button of `root` whose caption reads `caption` (mnemonics aside).
QAbstractButton* button(const QWidget& root, const QString& caption)
{
    for (QAbstractButton* b : root.findChildren<QAbstractButton*>()) {
        if (b->isVisible() && plain(b->text()).trimmed() == caption)
            return b;
    }
    ADD_FAILURE() << "no button " << caption.toStdString() << " in " << root.windowTitle().toStdString();
    return nullptr;
}

template <typename T> T* named(const QWidget& root, const QString& name)
{
    T* found = root.findChild<T*>(name);
    EXPECT_NE(found, nullptr) << "no " << name.toStdString() << " in " << root.windowTitle().toStdString();
    return found;
}

void click(QAbstractButton* b)
{
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(b->isEnabled()) << b->text().toStdString() << " is disabled";
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(qMin(8, b->width() / 2), b->height() / 2));
}

void click(const QWidget& root, const QString& caption)
{
    click(button(root, caption));
}

// Each character as its own key press and release, the way an input method
// delivers committed text (Japanese included).
void typeChars(QWidget* target, const QString& text)
{
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(target, &release);
    }
}

// The user works in the window in front: focus moves only there.
void bringToFront(QWidget* window)
{
    if (QApplication::activeWindow() == window)
        return;
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }))
        << "the window does not come to the front: " << window->windowTitle().toStdString();
}

// Focus into the field, its text selected, the new text typed over it, and
// the focus moved on with Tab as a user leaves a field.
void type(QLineEdit* field, const QString& text)
{
    ASSERT_NE(field, nullptr);
    bringToFront(field->window());
    field->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(field->hasFocus()) << "the focus does not reach " << field->objectName().toStdString();
    field->selectAll();
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Backspace);
    typeChars(field, text);
    QTest::keyClick(field, Qt::Key_Tab);
    // The field checks what it took once the focus has moved.
    QCoreApplication::processEvents();
}

void type(const QWidget& root, const QString& name, const QString& text)
{
    QWidget* w = named<QWidget>(root, name);
    ASSERT_NE(w, nullptr);
    if (auto* box = qobject_cast<NumberBox*>(w))
        type(box->lineEdit(), text);
    else
        type(qobject_cast<QLineEdit*>(w), text);
}

QString shown(const QWidget& root, const QString& name)
{
    QWidget* w = named<QWidget>(root, name);
    if (auto* box = qobject_cast<NumberBox*>(w))
        return box->text();
    if (auto* line = qobject_cast<QLineEdit*>(w))
        return line->text();
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    return {};
}

void pickTab(const QWidget& root, const QString& tabsName, const QString& caption)
{
    auto* tabs = named<QTabWidget>(root, tabsName);
    ASSERT_NE(tabs, nullptr);
    QTabBar* bar = tabs->tabBar();
    for (int i = 0; i < bar->count(); ++i) {
        if (plain(bar->tabText(i)).trimmed() == caption) {
            // A tab scrolled out of the bar is reached with its arrows first.
            while (!bar->rect().contains(bar->tabRect(i).center())) {
                const bool right = bar->tabRect(i).center().x() > bar->width();
                QList<QAbstractButton*> arrows = bar->findChildren<QAbstractButton*>();
                ASSERT_EQ(arrows.size(), 2);
                click(arrows[right ? 1 : 0]);
            }
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
            ASSERT_EQ(tabs->currentIndex(), i);
            return;
        }
    }
    ADD_FAILURE() << "no tab " << caption.toStdString();
}

// The grid inside the frame captioned `frame`.
SpreadGrid* gridIn(const QWidget& root, const QString& frame)
{
    for (QGroupBox* box : root.findChildren<QGroupBox*>()) {
        if (box->isVisible() && box->title().trimmed() == frame) {
            SpreadGrid* grid = box->findChild<SpreadGrid*>();
            EXPECT_NE(grid, nullptr) << "no grid in " << frame.toStdString();
            return grid;
        }
    }
    ADD_FAILURE() << "no frame " << frame.toStdString();
    return nullptr;
}

QPoint cellCentre(SpreadGrid* grid, int col, int row)
{
    QTableView* view = grid->view();
    view->scrollTo(view->model()->index(row - 1, col - 1));
    return view->visualRect(view->model()->index(row - 1, col - 1)).center();
}

void clickCell(SpreadGrid* grid, int col, int row)
{
    ASSERT_NE(grid, nullptr);
    QTest::mouseClick(grid->view()->viewport(), Qt::LeftButton, {}, cellCentre(grid, col, row));
}

// Click, F2, the text typed over the cell's entry, Enter.
void enterCell(SpreadGrid* grid, int col, int row, const QString& text)
{
    ASSERT_NE(grid, nullptr);
    clickCell(grid, col, row);
    QTest::keyClick(grid->view(), Qt::Key_F2);
    QLineEdit* entry = nullptr;
    for (QLineEdit* e : grid->view()->viewport()->findChildren<QLineEdit*>()) {
        if (e->isVisible())
            entry = e;
    }
    ASSERT_NE(entry, nullptr) << "no entry in cell " << col << "," << row;
    entry->selectAll();
    typeChars(entry, text);
    QTest::keyClick(entry, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_FALSE(grid->text(col, row).isEmpty())
        << "cell " << col << "," << row << " took nothing of " << text.toStdString();
}

// The column whose heading (any heading row) begins with `caption`; 0 for none.
int columnHeaded(SpreadGrid* grid, const QString& caption)
{
    for (int c = 1; c <= grid->maxCols(); ++c) {
        for (int h = 0; h < 3; ++h) {
            if (grid->headerText(h, c).trimmed().startsWith(caption))
                return c;
        }
    }
    return 0;
}

// Opens the list of the combo box and clicks the item.
void choose(QComboBox* combo, const QString& item)
{
    ASSERT_NE(combo, nullptr);
    const int i = combo->findText(item);
    ASSERT_GE(i, 0) << "no item " << item.toStdString();
    QAbstractItemView* list = combo->view();
    if (!list->isVisible())
        QTest::mouseClick(combo, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->isVisible(); }));
    // Down the open list to the item, Enter.
    int at = list->currentIndex().row();
    while (at != i) {
        QTest::keyClick(list, at < i ? Qt::Key_Down : Qt::Key_Up);
        const int moved = list->currentIndex().row();
        ASSERT_NE(moved, at) << "the list does not move";
        at = moved;
    }
    QPointer<QComboBox> guard(combo);
    QTest::keyClick(list, Qt::Key_Return);
    if (guard) {
        ASSERT_EQ(combo->currentIndex(), i);
    }
}

// A list cell of a grid: the cell's own drop-down, then the item.
void chooseCell(SpreadGrid* grid, int col, int row, const QString& item)
{
    ASSERT_NE(grid, nullptr);
    // A click on a list cell opens its list; F2 opens it from the keyboard.
    clickCell(grid, col, row);
    const auto openList = [grid] {
        for (QComboBox* c : grid->view()->viewport()->findChildren<QComboBox*>()) {
            if (c->isVisible())
                return c;
        }
        return static_cast<QComboBox*>(nullptr);
    };
    QComboBox* combo = openList();
    if (combo == nullptr) {
        QTest::keyClick(grid->view(), Qt::Key_F2);
        combo = openList();
    }
    ASSERT_NE(combo, nullptr) << "no list in cell " << col << "," << row;
    choose(combo, item); // the choice closes the cell's list
    // The program's loop deletes the closed entry as soon as the click is over.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_EQ((grid->text(col, row)).toStdString(), (item).toStdString());
}

// A menu item of the menu bar, as a mouse picks it.
void pickMenu(QMainWindow& window, const QString& menu, const QString& item)
{
    QMenuBar* bar = window.menuBar();
    for (QAction* top : bar->actions()) {
        if (plain(top->text()) != menu)
            continue;
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(top).center());
        QMenu* popup = top->menu();
        ASSERT_TRUE(QTest::qWaitFor([popup] { return popup->isVisible(); }));
        for (QAction* a : popup->actions()) {
            if (a->isVisible() && plain(a->text()) == item) {
                QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(a).center());
                return;
            }
        }
        ADD_FAILURE() << "no item " << item.toStdString();
        popup->close();
        return;
    }
    ADD_FAILURE() << "no menu " << menu.toStdString();
}

double number(const QString& text)
{
    QString t = text;
    t.remove(QLatin1Char(','));
    return t.trimmed().toDouble();
}

// The program's shown top-level window whose title starts with `title`,
// once it is there.
QWidget* shownWindow(const QString& title)
{
    QWidget* found = nullptr;
    const bool there = QTest::qWaitFor([&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && w->windowTitle().startsWith(title))
                found = w;
        }
        return found != nullptr;
    });
    EXPECT_TRUE(there) << "no window " << title.toStdString();
    return found;
}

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

// ---- the program as main() starts it ----------------------------------------------------

class EnvironmentVariable {
public:
    EnvironmentVariable(const char* name, const std::optional<std::string>& value) : name_(name)
    {
        if (const char* old = std::getenv(name))
            old_ = old;
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
    ~EnvironmentVariable()
    {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

class NewUserRoad : public ::testing::Test {
protected:
    // The program's start, as main() does it, with the given arguments
    // after the program's name.
    void start(const std::vector<std::string>& arguments = {})
    {
        prepareApplication();
        std::vector<const char*> argv{"TARVEK14"};
        for (const std::string& a : arguments)
            argv.push_back(a.c_str());
        const CommandLine commandLine = ReadCommandLine(JoinArguments(static_cast<int>(argv.size()), argv.data()));
        paths_.emplace(AppPaths::fromEnvironment());
        started_ = startProgram(*paths_, commandLine);
        ASSERT_TRUE(started_.mainWindow) << started_.environmentError.toStdString();
        showFirstWindow(started_, *paths_);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(started_.mainWindow.get()));
        started_.mainWindow->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(started_.mainWindow.get()));
    }

    // The user ends the program: "終了(&X)", the save question when the case
    // counts as changed, the confirmation.
    void quit()
    {
        driver_.maybe("the save question", ModalDriver::box(QStringLiteral("終了する前に保存しますか？")),
                      ModalDriver::answer(QMessageBox::No));
        driver_.step("the confirmation", ModalDriver::box(QStringLiteral("終了します。よろしいですか？")),
                     ModalDriver::answer(QMessageBox::Yes));
        pickMenu(main(), QStringLiteral("ファイル"), QStringLiteral("終了"));
        ASSERT_TRUE(driver_.finish());
        EXPECT_FALSE(main().isVisible());
        started_ = StartResult();
        paths_.reset();
    }

    frmMainMenu& main() { return *started_.mainWindow; }

    test_support::ScratchDir scratch_;
    EnvironmentVariable dataHome_{"TARVEK14_DATA_HOME", std::nullopt};
    EnvironmentVariable xdg_{"XDG_DATA_HOME", (scratch_ / "xdg").string()};
    EnvironmentVariable factory_{"TARVEK14_FACTORY_DATA", std::string(TARVEK_FACTORY_DATA_DIR)};
    EnvironmentVariable home_{"HOME", (scratch_ / "home").string()};
    std::optional<AppPaths> paths_;
    StartResult started_;
    ModalDriver driver_;
};

TEST_F(NewUserRoad, FromFirstStartToComparisonAndBack)
{
    fs::create_directories(scratch_ / "home");
    const fs::path project = scratch_ / "home" / "road.tw14";
    const fs::path workbook = scratch_ / "home" / "hikaku.xlsx";
    start();
    EXPECT_TRUE(fs::exists(scratch_ / "xdg" / "tarvek14" / "DividoDova")) << "the user data come from the factory";

    // ---- site texts and Pr ----
    type(main(), QStringLiteral("imTxtGenba_0"), QStringLiteral("北地区"));
    type(main(), QStringLiteral("imTxtGenba_1"), QStringLiteral("A-1測線"));
    type(main(), QStringLiteral("imTxtGenba_2"), QStringLiteral("新規利用者の道"));
    type(main(), QStringLiteral("imNumAnchor"), QStringLiteral("150"));
    EXPECT_EQ((shown(main(), QStringLiteral("imNumAnchor"))).toStdString(), "150.0");

    // ---- "アンカー設定": τ, Fs, a method and its tendon, OK ----
    driver_.step("the anchor conditions", ModalDriver::titled(QStringLiteral("アンカー設定")), [&](QWidget& form) {
        pickTab(form, QStringLiteral("SSTabAnchor"), QStringLiteral("アンカー種別"));
        type(form, QStringLiteral("imTxt051"), QStringLiteral("0.5"));
        type(form, QStringLiteral("imTxt053"), QStringLiteral("2.5"));
        click(form, QStringLiteral("複数の工法を任意に選定する【永久・仮設】"));
        driver_.step("the method choice", ModalDriver::titled(QStringLiteral("アンカー工法")), [&](QWidget& pick) {
            SpreadGrid* list = named<SpreadGrid>(pick, QStringLiteral("SprdAncSelect"));
            ASSERT_NE(list, nullptr);
            int kp5 = 0;
            for (int r = 1; r <= list->maxRows() && kp5 == 0; ++r) {
                for (int c = 1; c <= list->maxCols(); ++c) {
                    if (list->text(c, r) == QStringLiteral("KP5"))
                        kp5 = r;
                }
            }
            ASSERT_GT(kp5, 0) << "no KP5 in the method list";
            const int tick = columnHeaded(list, QStringLiteral("選択"));
            ASSERT_GT(tick, 0);
            clickCell(list, tick, kp5);
            click(pick, QStringLiteral("決定"));
        });
        click(form, QStringLiteral("アンカー工法選択"));
        SpreadGrid* methods = named<SpreadGrid>(form, QStringLiteral("sprTen2"));
        ASSERT_NE(methods, nullptr);
        EXPECT_EQ((methods->text(2, 1)).toStdString(), "KP5");
        enterCell(methods, 3, 1, QStringLiteral("1.0"));
        click(form, QStringLiteral("OK"));
    });
    click(named<QAbstractButton>(main(), QStringLiteral("cmdCommon_0")));
    ASSERT_TRUE(driver_.finish()) << driver_.stoppedAt();

    // ---- "アンカー工計算": the new case asks for the relocation length first ----
    driver_.step("the relocation length is missing", ModalDriver::box(QStringLiteral("移設工の施工延長が未入力です。")),
                 ModalDriver::answer(QMessageBox::Ok));
    driver_.step("the estimate settings", ModalDriver::titled(QStringLiteral("概算工事費設定")), [&](QWidget& form) {
        type(form, QStringLiteral("imNIsetuEntyou"), QStringLiteral("10"));
        click(form, QStringLiteral("OK"));
    });
    click(named<QAbstractButton>(main(), QStringLiteral("cmdAnchor_2")));
    ASSERT_TRUE(driver_.finish()) << driver_.stoppedAt();

    // ... and a second click opens the window on the inclinations, spacing, rows and slip angle; the
    // result table holds a row per inclination; the 20° row is handed over.
    bool handedOver = false;
    driver_.step("the anchor-works window", ModalDriver::titled(QStringLiteral("アンカー工計算")), [&](QWidget& calc) {
        type(calc, QStringLiteral("imNSuiheiKankaku"), QStringLiteral("2.0"));
        type(calc, QStringLiteral("imNDan"), QStringLiteral("3"));
        type(calc, QStringLiteral("imNAncKeikaku_0"), QStringLiteral("10"));
        type(calc, QStringLiteral("imNAncKeikaku_1"), QStringLiteral("30"));
        type(calc, QStringLiteral("imNAncKeikaku_2"), QStringLiteral("5"));
        type(calc, QStringLiteral("imNKoubai"), QStringLiteral("30"));
        driver_.step(
            "the anchor results", ModalDriver::titled(QStringLiteral("アンカー工計算結果")), [&](QWidget& res) {
                SpreadGrid* rows = named<SpreadGrid>(res, QStringLiteral("sprRes"));
                ASSERT_NE(rows, nullptr);
                ASSERT_EQ(rows->maxRows(), 5);
                for (int r = 1; r <= 5; ++r) {
                    SCOPED_TRACE(r);
                    EXPECT_EQ(number(rows->text(2, r)), 5.0 + 5.0 * r) << "the inclinations 10 to 30 by 5";
                    EXPECT_GT(number(rows->text(3, r)), 0.0) << "a design anchor force";
                    EXPECT_FALSE(rows->text(5, r).isEmpty());
                    EXPECT_NE(rows->text(5, r), QStringLiteral("該当規格なし")) << "a tendon carries every row";
                    EXPECT_GT(number(rows->text(8, r)), 0.0) << "an anchor body length";
                }
                clickCell(rows, 1, 3);
                EXPECT_TRUE(rows->isChecked(1, 3));
                driver_.step("the hand-over", ModalDriver::object(QStringLiteral("cdlgOppCal")), [&](QWidget& hand) {
                    handedOver = true;
                    click(hand, QStringLiteral("代入"));
                });
                click(res, QStringLiteral("反力体計算へ"));
            });
        click(named<QAbstractButton>(calc, QStringLiteral("cmdButton_2")));
    });
    // The hand-over goes on to the reaction body, whose new case has no
    // ground bearing capacity yet: its settings open.
    driver_.step("the bearing capacity is missing",
                 ModalDriver::box(QStringLiteral("地盤の許容支持力が入力されていません。")),
                 ModalDriver::answer(QMessageBox::Ok));
    bool bodyVerdict = false;
    driver_.step("the reaction-body settings", ModalDriver::titled(QStringLiteral("反力体設定")), [&](QWidget& set) {
        click(set, QStringLiteral("現場打コンクリート枠"));
        click(set, QStringLiteral("許容応力度法（仕様規定型）"));
        pickTab(set, QStringLiteral("SSTab1"), QStringLiteral("許容応力度"));
        SpreadGrid* stresses = named<SpreadGrid>(set, QStringLiteral("spdKyoyou"));
        enterCell(stresses, 1, 1, QStringLiteral("18"));
        enterCell(stresses, 2, 1, QStringLiteral("6"));
        enterCell(stresses, 3, 1, QStringLiteral("0.33"));
        enterCell(stresses, 5, 1, QStringLiteral("1.2"));
        enterCell(stresses, 6, 1, QStringLiteral("180"));
        pickTab(set, QStringLiteral("SSTab1"), QStringLiteral("地盤支持力・Tdの補正"));
        type(set, QStringLiteral("imnSiji"), QStringLiteral("300"));
        driver_.step("the crib-frame calculation", ModalDriver::titled(QStringLiteral("反力体計算")),
                     [&](QWidget& calc) {
                         EXPECT_EQ((shown(calc, QStringLiteral("imnSekkeiAnchor")).trimmed()).toStdString(), "155.6")
                             << "the handed-over design anchor force";
                         driver_.step("the standard sections", ModalDriver::titled(QStringLiteral("標準断面")),
                                      [&](QWidget& std) { click(std, QStringLiteral("代入")); });
                         click(calc, QStringLiteral("標準断面"));
                         SpreadGrid* shape = gridIn(calc, QStringLiteral("のり枠の形状"));
                         enterCell(shape, 1, 2, QStringLiteral("2.0"));
                         enterCell(shape, 1, 3, QStringLiteral("0.5"));
                         enterCell(shape, 2, 3, QStringLiteral("0.5"));
                         enterCell(shape, 1, 4, QStringLiteral("0.5"));
                         enterCell(shape, 2, 4, QStringLiteral("0.5"));
                         enterCell(named<SpreadGrid>(calc, QStringLiteral("SprdTekkin")), 3, 1, QStringLiteral("4"));
                         pickTab(calc, QStringLiteral("SSTab1"), QStringLiteral("支圧応力度"));
                         type(calc, QStringLiteral("imND1"), QStringLiteral("100"));
                         type(calc, QStringLiteral("imNu"), QStringLiteral("200"));
                         driver_.step("the crib-frame results", ModalDriver::titled(QStringLiteral("反力体計算結果")),
                                      [&](QWidget& res) {
                                          SpreadGrid* bars = res.findChild<SpreadGrid*>();
                                          ASSERT_NE(bars, nullptr);
                                          bool anyRow = false;
                                          for (int r = 1; r <= bars->maxRows(); ++r)
                                              anyRow = anyRow || bars->text(2, r).startsWith(QLatin1Char('D'));
                                          EXPECT_TRUE(anyRow) << "a rebar arrangement with its stresses";
                                          click(res, QStringLiteral("閉じる"));
                                      });
                         click(calc, QStringLiteral("計算"));
                         pickTab(calc, QStringLiteral("SSTab1"), QStringLiteral("形状寸法"));
                         const QString verdict = shown(calc, QStringLiteral("LblJibanshijiHantei"));
                         bodyVerdict = verdict == QStringLiteral("OK") || verdict == QStringLiteral("OUT");
                         EXPECT_EQ((verdict).toStdString(), "OK") << "q = 141 kN/m2 against qa = 300";
                         click(calc, QStringLiteral("OK"));
                     });
        click(set, QStringLiteral("反力体計算へ"));
    });
    click(named<QAbstractButton>(main(), QStringLiteral("cmdAnchor_2")));
    ASSERT_TRUE(driver_.finish(60000)) << driver_.stoppedAt();
    EXPECT_TRUE(handedOver);
    EXPECT_TRUE(bodyVerdict);

    // ---- "自動計算": ground line, slip surface, anchorage ground, strata ----
    click(named<QAbstractButton>(main(), QStringLiteral("cmdAnchor_0")));
    QWidget* autoCalc = shownWindow(QStringLiteral("自動計算の地形条件"));
    ASSERT_NE(autoCalc, nullptr);
    bringToFront(autoCalc);
    EXPECT_FALSE(main().isEnabled());
    const auto line = [&](const char* tab, const QString& grid,
                          std::initializer_list<std::pair<const char*, const char*>> points) {
        pickTab(*autoCalc, QStringLiteral("SSTab1"), QString::fromUtf8(tab));
        SpreadGrid* g = named<SpreadGrid>(*autoCalc, grid);
        int r = 1;
        for (const auto& [x, y] : points) {
            enterCell(g, 1, r, QString::fromUtf8(x));
            enterCell(g, 2, r, QString::fromUtf8(y));
            ++r;
        }
    };
    line("地表面", QStringLiteral("vaSpread3_0"), {{"-30", "20"}, {"0", "20"}, {"20", "0"}, {"50", "0"}});
    line("すべり面", QStringLiteral("vaSpread3_1"), {{"-30", "24"}, {"30", "-6"}});
    line("定着地盤", QStringLiteral("vaSpread3_2"), {{"-30", "20"}, {"30", "-10"}});

    // The slope face from the top of the slope to its toe, in the window
    // that stays beside the section (not modal).
    click(named<QAbstractButton>(*autoCalc, QStringLiteral("TvFBFlow1")));
    QWidget* face = shownWindow(QStringLiteral("配置のり面指定"));
    ASSERT_NE(face, nullptr);
    bringToFront(face);
    SpreadGrid* ends = named<SpreadGrid>(*face, QStringLiteral("vaSpread1"));
    enterCell(ends, 1, 1, QStringLiteral("0"));
    enterCell(ends, 2, 1, QStringLiteral("20"));
    enterCell(ends, 1, 2, QStringLiteral("20"));
    enterCell(ends, 2, 2, QStringLiteral("0"));
    EXPECT_EQ(number(ends->text(1, 3)), 28.284) << "the slope length";
    click(*face, QStringLiteral("OK"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !face->isVisible() && autoCalc->isEnabled(); }));

    // The search wants every stratum's soil.
    driver_.step("the soil is missing", ModalDriver::box(QStringLiteral("未設定の地質があります。")),
                 ModalDriver::answer(QMessageBox::Ok));
    click(named<QAbstractButton>(*autoCalc, QStringLiteral("TvFBFlow2")));
    ASSERT_TRUE(driver_.finish()) << driver_.stoppedAt();
    pickTab(*autoCalc, QStringLiteral("SSTab1"), QStringLiteral("地質"));
    chooseCell(named<SpreadGrid>(*autoCalc, QStringLiteral("SpdTisou")), 3, 1, QStringLiteral("砂質土"));

    // ---- "配置条件": ranges, section, slope protection; the search ----
    driver_.step("the layout conditions", ModalDriver::titled(QStringLiteral("配置条件")), [&](QWidget& cond) {
        EXPECT_EQ((shown(cond, QStringLiteral("imNPr"))).toStdString(), "150.0");
        type(cond, QStringLiteral("imNumber1_0"), QStringLiteral("2.0"));
        type(cond, QStringLiteral("imNumber1_1"), QStringLiteral("2.0"));
        type(cond, QStringLiteral("imNumber1_2"), QStringLiteral("1.0"));
        type(cond, QStringLiteral("imNumber2_0"), QStringLiteral("3"));
        type(cond, QStringLiteral("imNumber2_1"), QStringLiteral("3"));
        type(cond, QStringLiteral("imNumber2_2"), QStringLiteral("1"));
        type(cond, QStringLiteral("imNumber3_0"), QStringLiteral("20"));
        type(cond, QStringLiteral("imNumber3_1"), QStringLiteral("40"));
        type(cond, QStringLiteral("imNumber3_2"), QStringLiteral("10"));
        EXPECT_EQ((named<QComboBox>(cond, QStringLiteral("CmbThetaType"))->currentText()).toStdString(), "作図平均")
            << "a new case's slip angle is the drawn average";
        EXPECT_EQ((shown(cond, QStringLiteral("LblPttern"))).toStdString(), "3");
        // A section strong enough for the design anchor forces of the search.
        pickTab(cond, QStringLiteral("SSTab1"), QStringLiteral("反力体の検討規格"));
        SpreadGrid* sections = named<SpreadGrid>(cond, QStringLiteral("DanmenGrid"));
        ASSERT_NE(sections, nullptr);
        enterCell(sections, 2, 1, QStringLiteral("500"));
        enterCell(sections, 3, 1, QStringLiteral("500"));
        enterCell(sections, 4, 1, QStringLiteral("420"));
        enterCell(sections, 5, 1, QStringLiteral("400"));
        chooseCell(sections, 8, 1, QStringLiteral("D22"));
        enterCell(sections, 9, 1, QStringLiteral("4"));
        pickTab(cond, QStringLiteral("SSTab1"), QStringLiteral("反力体形状"));
        for (NumberBox* d1 : cond.findChildren<NumberBox*>()) {
            if (d1->objectName().startsWith(QStringLiteral("imNumD1_")) && d1->isVisible())
                type(d1->lineEdit(), QStringLiteral("100"));
        }
        pickTab(cond, QStringLiteral("SSTab1"), QStringLiteral("その他の設定"));
        click(cond, QStringLiteral("のり面保護工考慮"));
        type(cond, QStringLiteral("imNNorimenHogoTanka"), QStringLiteral("5"));
        type(cond, QStringLiteral("imTNorimenHogoDay"), QStringLiteral("100"));
        click(cond, QStringLiteral("計算開始"));
    });
    // The search runs on its worker; the results window opens when it is done.
    QString protectionCost;
    driver_.step(
        "the results", ModalDriver::titled(QStringLiteral("自動計算結果")),
        [&](QWidget& results) {
            SpreadGrid* base = named<SpreadGrid>(results, QStringLiteral("SpreadBaseList"));
            SpreadGrid* costs = named<SpreadGrid>(results, QStringLiteral("SpreadKekka"));
            SpreadGrid* total = named<SpreadGrid>(results, QStringLiteral("SpreadTotal"));
            ASSERT_TRUE(base && costs && total);
            int patterns = 0;
            for (int r = 1; r <= base->maxRows(); ++r) {
                if (base->text(4, r).isEmpty())
                    continue;
                ++patterns;
                SCOPED_TRACE(r);
                EXPECT_FALSE(base->text(7, r).startsWith(QStringLiteral("配置不可"))) << base->text(7, r).toStdString();
                EXPECT_FALSE(base->text(8, r).isEmpty())
                    << "a reaction-body section: " << base->text(8, r).toStdString();
                EXPECT_GT(number(total->text(1, r)), 0.0) << "a total cost";
            }
            EXPECT_EQ(patterns, 3) << "three inclinations of one spacing and row count";
            // The summary of the reaction-body works of the first pattern.
            driver_.step("the reaction-body summary", ModalDriver::titled(QStringLiteral("総括表")), [&](QWidget& sum) {
                SpreadGrid* items = named<SpreadGrid>(sum, QStringLiteral("sprSou1"));
                ASSERT_NE(items, nullptr);
                const int name = columnHeaded(items, QStringLiteral("名称"));
                const int amount = columnHeaded(items, QStringLiteral("金額"));
                ASSERT_TRUE(name > 0 && amount > 0);
                for (int r = 1; r <= items->maxRows(); ++r) {
                    if (items->text(name, r) == QStringLiteral("のり枠")) // the protection's name in the conditions
                        protectionCost = items->text(amount, r);
                }
                EXPECT_FALSE(protectionCost.isEmpty()) << "a line of the slope protection";
                click(sum, QStringLiteral("閉じる"));
            });
            click(results, QStringLiteral("反力体工"));
            // "比較表": two patterns into a workbook.
            driver_.step("the comparison", ModalDriver::titled(QStringLiteral("比較表作成")), [&](QWidget& cmp) {
                SpreadGrid* list = named<SpreadGrid>(cmp, QStringLiteral("SpreadBaseList"));
                ASSERT_NE(list, nullptr);
                const int tick = columnHeaded(list, QStringLiteral("選択"));
                ASSERT_GT(tick, 0);
                clickCell(list, tick, 1);
                clickCell(list, tick, 2);
                EXPECT_TRUE(list->isChecked(tick, 1) && list->isChecked(tick, 2));
                driver_.step("the workbook's name", ModalDriver::fileDialog(), [&](QWidget& dlg) {
                    type(named<QLineEdit>(dlg, QStringLiteral("fileNameEdit")),
                         QString::fromStdString(workbook.string()));
                    click(dlg, QStringLiteral("保存"));
                });
                driver_.maybe("where the workbook went", ModalDriver::box(QString::fromStdString(workbook.string())),
                              ModalDriver::answer(QMessageBox::Ok));
                click(cmp, QStringLiteral("Excel出力"));
                ASSERT_TRUE(QTest::qWaitFor([&] { return fs::exists(workbook); }));
                click(cmp, QStringLiteral("閉じる"));
            });
            click(results, QStringLiteral("比較表"));
            click(results, QStringLiteral("閉じる"));
        },
        180000);
    click(named<QAbstractButton>(*autoCalc, QStringLiteral("TvFBFlow2")));
    ASSERT_TRUE(driver_.finish(240000)) << driver_.stoppedAt();
    EXPECT_GT(number(protectionCost), 0.0) << "the slope protection is priced on the frame's slope area";
    ASSERT_TRUE(fs::exists(workbook));
    const auto book = test_support::UnzipBytes(test_support::ScratchDir::read(workbook));
    EXPECT_TRUE(book.count("xl/workbook.xml")) << "an Office workbook";

    // "概算工事費結果一覧" lists the same patterns again, in the search's order.
    int listedAgain = 0;
    driver_.step("the results again", ModalDriver::titled(QStringLiteral("自動計算結果")), [&](QWidget& results) {
        SpreadGrid* base = named<SpreadGrid>(results, QStringLiteral("SpreadBaseList"));
        SpreadGrid* total = named<SpreadGrid>(results, QStringLiteral("SpreadTotal"));
        ASSERT_TRUE(base && total);
        for (int r = 1; r <= base->maxRows(); ++r) {
            if (!base->text(4, r).isEmpty() && number(total->text(1, r)) > 0.0)
                ++listedAgain;
        }
        click(results, QStringLiteral("閉じる"));
    });
    click(named<QAbstractButton>(*autoCalc, QStringLiteral("TvFBFlow3")));
    ASSERT_TRUE(driver_.finish()) << driver_.stoppedAt();
    EXPECT_EQ(listedAgain, 3);

    // ---- back to the main window; save; end ----
    click(autoCalc->findChild<QAbstractButton*>(QStringLiteral("CmdClose")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return main().isEnabled(); }));
    driver_.step("the project's name", ModalDriver::fileDialog(), [&](QWidget& dlg) {
        type(named<QLineEdit>(dlg, QStringLiteral("fileNameEdit")), QString::fromStdString(project.string()));
        click(dlg, QStringLiteral("保存"));
    });
    pickMenu(main(), QStringLiteral("ファイル"), QStringLiteral("名前を付けて保存"));
    ASSERT_TRUE(driver_.finish()) << driver_.stoppedAt();
    ASSERT_TRUE(fs::exists(project));
    quit();

    // ---- the program started on the project: everything is back ----
    start({project.string()});
    EXPECT_EQ((shown(main(), QStringLiteral("imTxtGenba_0"))).toStdString(), "北地区");
    EXPECT_EQ((shown(main(), QStringLiteral("imTxtGenba_1"))).toStdString(), "A-1測線");
    EXPECT_EQ((shown(main(), QStringLiteral("imTxtGenba_2"))).toStdString(), "新規利用者の道");
    EXPECT_EQ((shown(main(), QStringLiteral("imNumAnchor"))).toStdString(), "150.0");
    driver_.step("the anchor conditions again", ModalDriver::titled(QStringLiteral("アンカー設定")),
                 [&](QWidget& form) {
                     EXPECT_EQ((shown(form, QStringLiteral("imTxt051"))).toStdString(), "0.50");
                     EXPECT_EQ((shown(form, QStringLiteral("imTxt053"))).toStdString(), "2.5");
                     SpreadGrid* methods = named<SpreadGrid>(form, QStringLiteral("sprTen2"));
                     EXPECT_EQ((methods->text(2, 1)).toStdString(), "KP5");
                     EXPECT_EQ((methods->text(3, 1)).toStdString(), "1.00");
                     click(form, QStringLiteral("キャンセル"));
                 });
    click(named<QAbstractButton>(main(), QStringLiteral("cmdCommon_0")));
    ASSERT_TRUE(driver_.finish()) << driver_.stoppedAt();
    driver_.step("the anchor-works window again", ModalDriver::titled(QStringLiteral("アンカー工計算")),
                 [&](QWidget& calc) {
                     EXPECT_EQ((shown(calc, QStringLiteral("imNSuiheiKankaku"))).toStdString(), "2.00");
                     EXPECT_EQ((shown(calc, QStringLiteral("imNDan"))).toStdString(), "3");
                     EXPECT_EQ((shown(calc, QStringLiteral("imNAncKeikaku_0"))).toStdString(), "10.0");
                     EXPECT_EQ((shown(calc, QStringLiteral("imNAncKeikaku_1"))).toStdString(), "30.0");
                     EXPECT_EQ((shown(calc, QStringLiteral("imNAncKeikaku_2"))).toStdString(), "5.0");
                     EXPECT_EQ((shown(calc, QStringLiteral("imNKoubai"))).toStdString(), "30.00");
                     click(calc, QStringLiteral("キャンセル"));
                 });
    click(named<QAbstractButton>(main(), QStringLiteral("cmdAnchor_2")));
    ASSERT_TRUE(driver_.finish()) << driver_.stoppedAt();
    driver_.step("the reaction-body settings again", ModalDriver::titled(QStringLiteral("反力体設定")),
                 [&](QWidget& set) {
                     EXPECT_TRUE(button(set, QStringLiteral("現場打コンクリート枠"))->isChecked());
                     EXPECT_TRUE(button(set, QStringLiteral("許容応力度法（仕様規定型）"))->isChecked());
                     pickTab(set, QStringLiteral("SSTab1"), QStringLiteral("地盤支持力・Tdの補正"));
                     EXPECT_EQ((shown(set, QStringLiteral("imnSiji"))).toStdString(), "300");
                     click(set, QStringLiteral("キャンセル"));
                 });
    click(named<QAbstractButton>(main(), QStringLiteral("cmdCommon_1")));
    ASSERT_TRUE(driver_.finish()) << driver_.stoppedAt();
    click(named<QAbstractButton>(main(), QStringLiteral("cmdAnchor_0")));
    autoCalc = shownWindow(QStringLiteral("自動計算の地形条件"));
    ASSERT_NE(autoCalc, nullptr);
    bringToFront(autoCalc);
    SpreadGrid* ground = named<SpreadGrid>(*autoCalc, QStringLiteral("vaSpread3_0"));
    EXPECT_EQ((ground->text(1, 4)).toStdString(), "50.000");
    pickTab(*autoCalc, QStringLiteral("SSTab1"), QStringLiteral("すべり面"));
    EXPECT_EQ((named<SpreadGrid>(*autoCalc, QStringLiteral("vaSpread3_1"))->text(2, 2)).toStdString(), "-6.000");
    pickTab(*autoCalc, QStringLiteral("SSTab1"), QStringLiteral("定着地盤"));
    EXPECT_EQ((named<SpreadGrid>(*autoCalc, QStringLiteral("vaSpread3_2"))->text(2, 2)).toStdString(), "-10.000");
    // The strata are listed again once recognised.
    click(*autoCalc, QStringLiteral("地層認識"));
    pickTab(*autoCalc, QStringLiteral("SSTab1"), QStringLiteral("地質"));
    EXPECT_EQ((named<SpreadGrid>(*autoCalc, QStringLiteral("SpdTisou"))->text(3, 1)).toStdString(), "砂質土");
    driver_.step("the layout conditions again", ModalDriver::titled(QStringLiteral("配置条件")), [&](QWidget& cond) {
        EXPECT_EQ((shown(cond, QStringLiteral("imNumber3_1"))).toStdString(), "40.0");
        EXPECT_EQ((named<QComboBox>(cond, QStringLiteral("CmbThetaType"))->currentText()).toStdString(), "作図平均");
        pickTab(cond, QStringLiteral("SSTab1"), QStringLiteral("その他の設定"));
        EXPECT_TRUE(button(cond, QStringLiteral("のり面保護工考慮"))->isChecked());
        EXPECT_EQ((shown(cond, QStringLiteral("imNNorimenHogoTanka"))).toStdString(), "5");
        click(cond, QStringLiteral("キャンセル"));
    });
    click(named<QAbstractButton>(*autoCalc, QStringLiteral("TvFBFlow2")));
    ASSERT_TRUE(driver_.finish()) << driver_.stoppedAt();
    click(autoCalc->findChild<QAbstractButton*>(QStringLiteral("CmdClose")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return main().isEnabled(); }));
    quit();
}

} // namespace
} // namespace tarvek::shell
