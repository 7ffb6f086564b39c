// What a user does in the program's windows: the widget finders and the
// mouse and key steps of RoadDriver.h.

#include "main/tests/RoadDriver.h"

#include "platform/widgets/NumberBox.h"
#include "platform/widgets/SpreadGrid.h"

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

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tarvek::shell::road {

// Reduces a caption to what the user reads: "印刷(&P)" becomes "印刷" and "&Open" becomes "Open".
QString plain(QString caption)
{
    // The bracketed mnemonic has to go first; with the ampersand already removed, "(P)" would no
    // longer match and would stay in the caption.
    caption.remove(QRegularExpression(QStringLiteral("\\(&.\\)")));
    caption.remove(QLatin1Char('&'));
    return caption;
}

// Hidden buttons are passed over, since a page that is not in front may carry the same caption. A
// disabled button is still returned; click() is what refuses it.
QAbstractButton* button(const QWidget& root, const QString& caption)
{
    for (QAbstractButton* b : root.findChildren<QAbstractButton*>()) {
        if (b->isVisible() && plain(b->text()).trimmed() == caption)
            return b;
    }
    ADD_FAILURE() << "no button " << caption.toStdString() << " in " << root.windowTitle().toStdString();
    return nullptr;
}

void click(QAbstractButton* b)
{
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(b->isEnabled()) << b->text().toStdString() << " is disabled";
    // Clicks near the left edge, because a check box or radio button stretched wider than its
    // caption does not react in the empty part. A button 100 wide is hit at x = 8, one 10 wide at
    // its middle, x = 5.
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(qMin(8, b->width() / 2), b->height() / 2));
}

void click(const QWidget& root, const QString& caption)
{
    click(button(root, caption));
}

void typeChars(QWidget* target, const QString& text)
{
    for (const QChar ch : text) {
        // The character travels only as the event's text, with no key code, so characters without
        // a key of their own arrive like the others. The events go directly to target, whether or
        // not it has the focus.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(target, &release);
    }
}

// Activation is up to the window system and may come later, so it is waited for. A window that
// stays behind fails the test, but the caller goes on.
void bringToFront(QWidget* window)
{
    if (QApplication::activeWindow() == window)
        return;
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }))
        << "the window does not come to the front: " << window->windowTitle().toStdString();
}

void type(QLineEdit* field, const QString& text)
{
    ASSERT_NE(field, nullptr);
    bringToFront(field->window());
    field->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(field->hasFocus()) << "the focus does not reach " << field->objectName().toStdString();
    // With everything selected, the first character typed replaces the old content.
    field->selectAll();
    // An empty text sends no character that could replace the selection, so Backspace clears the
    // field.
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Backspace);
    typeChars(field, text);
    QTest::keyClick(field, Qt::Key_Tab);
    // The field checks what it took once the focus has moved.
    QCoreApplication::processEvents();
}

// A NumberBox is worked through its inner line edit. A widget of another kind becomes null in the
// last cast and fails in the overload above.
void type(const QWidget& root, const QString& name, const QString& text)
{
    QWidget* w = named<QWidget>(root, name);
    ASSERT_NE(w, nullptr);
    if (auto* box = qobject_cast<NumberBox*>(w))
        type(box->lineEdit(), text);
    else
        type(qobject_cast<QLineEdit*>(w), text);
}

// Reads a field or label by name. A missing widget has already failed the test in named(); it
// gives an empty string here, as does a widget of another kind.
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
                // The arrows are taken as left, then right. In a bar 300 wide, a tab centred at
                // 350 needs the right one and a tab centred at -20 the left. The position is read
                // anew on each round because every click shifts the tabs.
                const bool right = bar->tabRect(i).center().x() > bar->width();
                QList<QAbstractButton*> arrows = bar->findChildren<QAbstractButton*>();
                ASSERT_EQ(arrows.size(), 2);
                click(arrows[right ? 1 : 0]);
            }
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
            // Shows that the click really changed the page; a tab that ignores it would otherwise
            // surface later as a missing widget.
            ASSERT_EQ(tabs->currentIndex(), i);
            return;
        }
    }
    ADD_FAILURE() << "no tab " << caption.toStdString();
}

// Only visible frames count, as another page may hold a frame with the same title. The result can
// be null after a failure, which the cell helpers check before using it.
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

// The grid counts columns and rows from 1 and the model from 0, so column 2, row 3 is index(2, 1).
// Scrolling comes first because visualRect depends on the scroll position.
QPoint cellCentre(SpreadGrid* grid, int col, int row)
{
    QTableView* view = grid->view();
    view->scrollTo(view->model()->index(row - 1, col - 1));
    return view->visualRect(view->model()->index(row - 1, col - 1)).center();
}

void clickCell(SpreadGrid* grid, int col, int row)
{
    ASSERT_NE(grid, nullptr);
    // The viewport receives the mouse events of an item view, and the cell's centre is given in
    // its coordinates.
    QTest::mouseClick(grid->view()->viewport(), Qt::LeftButton, {}, cellCentre(grid, col, row));
}

void enterCell(SpreadGrid* grid, int col, int row, const QString& text)
{
    ASSERT_NE(grid, nullptr);
    clickCell(grid, col, row);
    QTest::keyClick(grid->view(), Qt::Key_F2);
    QLineEdit* entry = nullptr;
    // The cell's editor is a child of the viewport. Only a visible one counts, since a closed
    // editor may still await its deletion.
    for (QLineEdit* e : grid->view()->viewport()->findChildren<QLineEdit*>()) {
        if (e->isVisible())
            entry = e;
    }
    ASSERT_NE(entry, nullptr) << "no entry in cell " << col << "," << row;
    entry->selectAll();
    typeChars(entry, text);
    QTest::keyClick(entry, Qt::Key_Return);
    QCoreApplication::processEvents();
    // Asks only that the cell is not empty, so a grid that shows the entry in a different format
    // still passes.
    EXPECT_FALSE(grid->text(col, row).isEmpty())
        << "cell " << col << "," << row << " took nothing of " << text.toStdString();
}

// Looks through heading rows 0 to 2 of each column, so the leftmost match wins. Columns start at
// 1, which leaves 0 free for "not found".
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

void choose(QComboBox* combo, const QString& item)
{
    ASSERT_NE(combo, nullptr);
    const int i = combo->findText(item);
    ASSERT_GE(i, 0) << "no item " << item.toStdString();
    QAbstractItemView* list = combo->view();
    // A list that is already open, as a grid cell's may be, is left alone; another click could
    // close it.
    if (!list->isVisible())
        QTest::mouseClick(combo, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->isVisible(); }));
    // Down the open list to the item, Enter.
    int at = list->currentIndex().row();
    // Goes one key press at a time and reads the row again: from row 1 to row 4 takes three times
    // Down. A press that moves nothing fails the test, so a stuck list cannot keep the loop
    // running.
    while (at != i) {
        QTest::keyClick(list, at < i ? Qt::Key_Down : Qt::Key_Up);
        const int moved = list->currentIndex().row();
        ASSERT_NE(moved, at) << "the list does not move";
        at = moved;
    }
    // Taking the item may delete the combo box when it is a grid cell's editor, so its index is
    // checked only if it still exists.
    QPointer<QComboBox> guard(combo);
    QTest::keyClick(list, Qt::Key_Return);
    if (guard) {
        ASSERT_EQ(combo->currentIndex(), i);
    }
}

void chooseCell(SpreadGrid* grid, int col, int row, const QString& item)
{
    ASSERT_NE(grid, nullptr);
    // A click on a list cell opens its list; F2 opens it from the keyboard.
    clickCell(grid, col, row);
    // Finds the cell's visible combo box, or null while none is open. It is asked again after F2,
    // because that key may have created the editor.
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
    // Compared as std::string so that a failure prints readable text.
    EXPECT_EQ((grid->text(col, row)).toStdString(), (item).toStdString());
}

namespace {

// The menu bar's menu captioned `menu`, opened by a click; nullptr (and a
// failure) when it is not there or never shows.
QMenu* openMenu(QMainWindow& window, const QString& menu)
{
    QMenuBar* bar = window.menuBar();
    for (QAction* top : bar->actions()) {
        if (plain(top->text()) != menu)
            continue;
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(top).center());
        QMenu* popup = top->menu();
        // ASSERT_TRUE returns without a value, which a function returning a pointer does not
        // allow, so it stands in a small lambda. The next line turns a menu that never showed into
        // nullptr.
        [popup] { ASSERT_TRUE(QTest::qWaitFor([popup] { return popup->isVisible(); })); }();
        return popup->isVisible() ? popup : nullptr;
    }
    ADD_FAILURE() << "no menu " << menu.toStdString();
    return nullptr;
}

} // namespace

void pickMenu(QMainWindow& window, const QString& menu, const QString& item)
{
    QMenu* popup = openMenu(window, menu);
    if (popup == nullptr)
        return;
    for (QAction* a : popup->actions()) {
        if (a->isVisible() && plain(a->text()) == item) {
            // A command that opens a modal window keeps this click from returning until the window
            // closes, so the ModalDriver step for it has to be named beforehand.
            QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(a).center());
            return;
        }
    }
    ADD_FAILURE() << "no item " << item.toStdString();
    // An open popup would catch the mouse and key input of the steps that follow.
    popup->close();
}

void pickSubmenu(QMainWindow& window, const QString& menu, const QString& sub, const QString& item)
{
    QMenu* popup = openMenu(window, menu);
    if (popup == nullptr)
        return;
    for (QAction* a : popup->actions()) {
        // An ordinary item with the same caption has no menu and is passed over.
        if (!a->isVisible() || plain(a->text()) != sub || !a->menu())
            continue;
        QMenu* subMenu = a->menu();
        // The pointer moves onto the entry before the click, as a real mouse would, so the menu
        // can make it the current one.
        QTest::mouseMove(popup, popup->actionGeometry(a).center());
        QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(a).center());
        ASSERT_TRUE(QTest::qWaitFor([subMenu] { return subMenu->isVisible(); }));
        for (QAction* b : subMenu->actions()) {
            if (b->isVisible() && plain(b->text()) == item) {
                QTest::mouseMove(subMenu, subMenu->actionGeometry(b).center());
                QTest::mouseClick(subMenu, Qt::LeftButton, {}, subMenu->actionGeometry(b).center());
                return;
            }
        }
        ADD_FAILURE() << "no item " << item.toStdString();
        popup->close();
        return;
    }
    ADD_FAILURE() << "no sub-menu " << sub.toStdString();
    popup->close();
}

// The name field is found by the object name it has in Qt's own file dialog, so a native dialog
// cannot be worked this way. An absolute path makes the folder the dialog shows irrelevant.
void nameInFileDialog(QWidget& fileDialog, const std::filesystem::path& file)
{
    QLineEdit* name = named<QLineEdit>(fileDialog, QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    name->setFocus(Qt::MouseFocusReason);
    name->selectAll();
    typeChars(name, QString::fromStdString(file.string()));
    QTest::keyClick(name, Qt::Key_Return);
}

double number(const QString& text)
{
    QString t = text;
    t.remove(QLatin1Char(','));
    return t.trimmed().toDouble();
}

// Checks the top-level windows repeatedly until one matches or the default wait runs out; then the
// test fails and null is returned. If several titles match in the same pass, the last one listed
// is taken.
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

} // namespace tarvek::shell::road
