#include "testsupport/WindowWalker.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractPrintDialog>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QEvent>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintPreviewDialog>
#include <QProgressDialog>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace tarvek::test_support {
namespace {

// The captions of the buttons that end their window: the walker closes the
// window itself once everything else in it was pressed.
bool EndsItsWindow(const QString& plain)
{
    static const QStringList kEnding = {QStringLiteral("OK"),    QStringLiteral("キャンセル"), QStringLiteral("閉じる"),
                                        QStringLiteral("終了"),  QStringLiteral("戻る"),       QStringLiteral("Cancel"),
                                        QStringLiteral("Close"), QStringLiteral("はい"),       QStringLiteral("いいえ"),
                                        QStringLiteral("取消"),  QStringLiteral("取消し"),     QStringLiteral("中止"),
                                        QStringLiteral("決定")};
    // Full-width "ＯＫ" and half-width "ｷｬﾝｾﾙ" read as the others.
    QString bare = plain.normalized(QString::NormalizationForm_KC);
    bare.remove(QLatin1Char(' '));
    return kEnding.contains(bare, Qt::CaseInsensitive);
}

// Qt's own windows: cancelled at once, nothing in them pressed (a file is
// never chosen, nothing is printed).
bool IsQtsOwnDialog(const QWidget* w)
{
    return qobject_cast<const QFileDialog*>(w) != nullptr || qobject_cast<const QAbstractPrintDialog*>(w) != nullptr ||
           qobject_cast<const QPageSetupDialog*>(w) != nullptr ||
           qobject_cast<const QPrintPreviewDialog*>(w) != nullptr || qobject_cast<const QColorDialog*>(w) != nullptr ||
           qobject_cast<const QFontDialog*>(w) != nullptr || qobject_cast<const QInputDialog*>(w) != nullptr ||
           qobject_cast<const QProgressDialog*>(w) != nullptr;
}

// Buttons a user presses: not ticks and options (they change a value, not
// open anything), not the parts of Qt's composite widgets (tab scrolling, a
// line edit's clear button, a table's corner, a dock's title buttons).
bool IsPressable(const QAbstractButton* b)
{
    if (qobject_cast<const QCheckBox*>(b) != nullptr || qobject_cast<const QRadioButton*>(b) != nullptr)
        return false;
    const QObject* parent = b->parent();
    if (parent == nullptr || qobject_cast<const QTabBar*>(parent) != nullptr ||
        qobject_cast<const QLineEdit*>(parent) != nullptr ||
        qobject_cast<const QAbstractItemView*>(parent) != nullptr ||
        qobject_cast<const QDockWidget*>(parent) != nullptr)
        return false;
    if (b->objectName() == QLatin1String("qt_toolbar_ext_button"))
        return false;
    if (const auto* box = qobject_cast<const QDialogButtonBox*>(parent)) {
        switch (box->buttonRole(const_cast<QAbstractButton*>(b))) {
        case QDialogButtonBox::AcceptRole:
        case QDialogButtonBox::RejectRole:
        case QDialogButtonBox::YesRole:
        case QDialogButtonBox::NoRole:
        case QDialogButtonBox::DestructiveRole:
            return false;
        default:
            break;
        }
    }
    return true;
}

QString KindOf(const QWidget* w)
{
    return QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName();
}

QString LabelOf(const QWidget* w)
{
    const QString title = w->windowTitle();
    return title.isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : title;
}

QString CaptionOf(const QAbstractButton* b)
{
    QString caption = WindowWalker::Plain(b->text());
    if (caption.isEmpty())
        caption = b->toolTip();
    if (caption.isEmpty())
        caption = b->accessibleName();
    if (caption.isEmpty())
        caption = QLatin1Char('#') + b->objectName();
    return caption;
}

} // namespace

WindowWalker::WindowWalker(QWidget& root, Options options)
    : root_(&root), options_(std::move(options)), logging_(std::getenv("TARVEK_WALK_LOG") != nullptr)
{
    qApp->installEventFilter(this);
}

WindowWalker::~WindowWalker()
{
    qApp->removeEventFilter(this);
}

QString WindowWalker::Plain(QString caption)
{
    static const QRegularExpression mnemonic(QStringLiteral("[(（]&.[)）]"));
    caption.remove(mnemonic);
    caption.remove(QLatin1Char('&'));
    caption = caption.simplified();
    if (caption.endsWith(QLatin1String("...")))
        caption.chop(3);
    if (caption.endsWith(QChar(0x2026)))
        caption.chop(1);
    return caption.trimmed();
}

bool WindowWalker::Skipped(const QString& caption) const
{
    for (const QString& s : options_.skipped)
        if (caption.contains(s))
            return true;
    return false;
}

void WindowWalker::Settle()
{
    // A window that opens from a zero timer after the press opens now.
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

QStringList WindowWalker::MenuCaptions() const
{
    QStringList captions;
    for (QMenuBar* bar : root_->findChildren<QMenuBar*>())
        if (bar->window() == root_)
            for (QAction* top : bar->actions())
                if (top->menu() != nullptr && top->isVisible())
                    captions << Plain(top->text());
    return captions;
}

void WindowWalker::PressMenu(const QString& menu)
{
    for (QMenuBar* bar : root_->findChildren<QMenuBar*>()) {
        if (bar->window() != root_)
            continue;
        for (QAction* top : bar->actions())
            if (top->menu() != nullptr && top->isVisible() && Plain(top->text()).startsWith(menu))
                (void)PressMenuActions(top->menu(), Plain(top->text()), 0, root_);
    }
}

QStringList WindowWalker::ButtonCaptions() const
{
    QStringList captions;
    for (const QAbstractButton* b : root_->findChildren<QAbstractButton*>())
        if (b->window() == root_ && IsPressable(b) && b->isVisibleTo(root_))
            captions << CaptionOf(b);
    return captions;
}

void WindowWalker::PressButton(const QString& caption)
{
    (void)PressButtonsOf(root_, 0, caption);
}

void WindowWalker::PressButtons()
{
    (void)PressButtonsOf(root_, 0);
}

bool WindowWalker::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show) {
        auto* w = qobject_cast<QWidget*>(watched);
        if (w != nullptr && w->isWindow() && w != root_)
            Shown(w);
    }
    return false;
}

void WindowWalker::Shown(QWidget* w)
{
    const Qt::WindowType type = w->windowType();
    if (type == Qt::ToolTip || qobject_cast<QDockWidget*>(w) != nullptr)
        return;
    QPointer<QWidget> window(w);
    if (type == Qt::Popup) {
        // A menu a button pops up waits in its own loop: let it go.
        if (qobject_cast<QMenu*>(w) != nullptr)
            QTimer::singleShot(0, w, [window] {
                if (window)
                    window->hide();
            });
        return;
    }
    const QString kind = KindOf(w);
    openedAt_[static_cast<int>(path_.size())].insert(kind);
    // Measured once the window has shown itself (a window may fit itself
    // to the screen as it shows), or as it came if it is gone by then.
    WalkedWindow seen{kind, w->windowTitle(), w->size(), path_.join(QStringLiteral(" → ")), w->isMaximized()};
    const bool pictured = options_.firstShown && qobject_cast<QMessageBox*>(w) == nullptr && !IsQtsOwnDialog(w);
    QTimer::singleShot(0, this, [this, window, seen, pictured]() mutable {
        if (window) {
            seen.size = window->size();
            seen.maximized = window->isMaximized();
            if (pictured && window->isVisible())
                options_.firstShown(*window, seen);
        }
        const QString key = seen.name + QStringLiteral(" %1x%2").arg(seen.size.width()).arg(seen.size.height());
        if (!seenKinds_.contains(key)) {
            seenKinds_.insert(key);
            windows_.push_back(seen);
            if (logging_)
                std::fprintf(stderr, "walk: window %s \"%s\" %dx%d\n", seen.name.toUtf8().constData(),
                             seen.title.toUtf8().constData(), seen.size.width(), seen.size.height());
        }
    });
    if (auto* box = qobject_cast<QMessageBox*>(w)) {
        if (logging_)
            std::fprintf(stderr, "walk: box \"%s\" %s\n", box->windowTitle().toUtf8().constData(),
                         box->text().simplified().toUtf8().constData());
        Note(box->text() + QLatin1Char('\n') + box->informativeText());
        QTimer::singleShot(0, w, [window] {
            if (window)
                Answer(window);
        });
        return;
    }
    const int depth = static_cast<int>(path_.size());
    // A window of a kind being walked, still open, is not walked again
    // inside itself; one whose walk a press took away is.
    const bool beingWalked = std::any_of(visiting_.begin(), visiting_.end(), [&kind](const QPointer<QWidget>& v) {
        return v && v->isVisible() && KindOf(v) == kind;
    });
    if (IsQtsOwnDialog(w) || depth >= options_.maxDepth || finishedKinds_.contains(kind) || beingWalked) {
        QTimer::singleShot(0, w, [window] {
            if (window)
                CloseWindow(window);
        });
        return;
    }
    visiting_.push_back(window);
    QTimer::singleShot(0, w, [this, window, depth, path = path_] {
        const QStringList outer = path_;
        path_ = path;
        Visit(window, depth);
        path_ = outer;
        visiting_.removeAll(window);
    });
}

void WindowWalker::Visit(QPointer<QWidget> window, int depth)
{
    if (!window || !window->isVisible())
        return;
    const QString kind = KindOf(window);
    LookAtLabels(window);
    if (PressEverything(window, depth))
        finishedKinds_.insert(kind);
    if (window && window->isVisible())
        CloseWindow(window);
}

bool WindowWalker::PressEverything(QWidget* w, int depth)
{
    QPointer<QWidget> window(w);
    QList<QPointer<QMenu>> menus;
    for (QMenuBar* bar : w->findChildren<QMenuBar*>())
        if (bar->window() == w)
            for (QAction* top : bar->actions())
                if (top->menu() != nullptr && top->isVisible())
                    menus << top->menu();
    for (const QPointer<QMenu>& menu : menus) {
        if (menu && !PressMenuActions(menu, Plain(menu->title()), depth, w))
            return false;
    }
    return window && window->isVisible() && PressButtonsOf(w, depth);
}

bool WindowWalker::PressMenuActions(QMenu* menu, const QString& trail, int depth, QWidget* window)
{
    // Menus that fill or enable their items as they open.
    Q_EMIT menu->aboutToShow();
    QList<QPointer<QAction>> actions;
    for (QAction* a : menu->actions())
        actions << a;
    QPointer<QWidget> guard(window);
    for (const QPointer<QAction>& a : actions) {
        if (!guard || !guard->isVisible())
            return false;
        if (!a || a->isSeparator() || !a->isVisible())
            continue;
        const QString caption = Plain(a->text());
        const QString item = trail + QStringLiteral(" ▸ ") + caption;
        if (a->menu() != nullptr) {
            if (!PressMenuActions(a->menu(), item, depth, window))
                return false;
            continue;
        }
        if (a->isEnabled() && !Skipped(caption))
            Press(window, item, item, depth, [a] {
                if (a)
                    a->trigger();
            });
    }
    return guard && guard->isVisible();
}

void WindowWalker::Press(QWidget* window, const QString& key, const QString& caption, int depth,
                         const std::function<void()>& press)
{
    {
        QSet<QString>& pressed = pressedIn_[KindOf(window)];
        if (pressed.contains(key))
            return;
        pressed.insert(key);
    }
    QPointer<QWidget> guard(window);
    path_.push_back(LabelOf(window) + QStringLiteral(": ") + caption);
    const int level = static_cast<int>(path_.size());
    // How much of each kind was pressed before this press: a window it
    // opens that closes on any of its buttons (a chooser) is opened again
    // for as long as each opening presses something new in it.
    QHash<QString, qsizetype> before;
    for (auto it = pressedIn_.cbegin(); it != pressedIn_.cend(); ++it)
        before.insert(it.key(), it.value().size());
    for (int opening = 0; opening < kMostOpenings; ++opening) {
        openedAt_[level].clear();
        pressed_ << path_.join(QStringLiteral(" → "));
        if (logging_)
            std::fprintf(stderr, "walk: %s\n", pressed_.back().toUtf8().constData());
        press();
        Settle();
        if (depth == 0 && options_.afterRootPress) {
            options_.afterRootPress();
            Settle();
        }
        bool again = false;
        for (const QString& kind : std::as_const(openedAt_[level])) {
            const qsizetype now = pressedIn_.value(kind).size();
            if (!finishedKinds_.contains(kind) && now > before.value(kind))
                again = true;
            before.insert(kind, now);
        }
        if (!again || !guard || !guard->isVisible())
            break;
    }
    openedAt_.remove(level);
    path_.pop_back();
}

bool WindowWalker::PressButtonsOf(QWidget* w, int depth, const QString& only)
{
    QPointer<QWidget> window(w);
    QSet<QAbstractButton*> done;
    const auto pressVisible = [&] {
        QList<QPointer<QAbstractButton>> buttons;
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
            if (b->window() == w && IsPressable(b))
                buttons << b;
        // Buttons of one name and caption told apart by their order.
        QHash<QString, int> occurrences;
        for (const QPointer<QAbstractButton>& b : buttons) {
            if (!window || !window->isVisible())
                return false;
            if (!b)
                continue;
            const QString caption = CaptionOf(b);
            const QString name = b->objectName() + QLatin1Char('|') + caption;
            const QString key = name + QLatin1Char('#') + QString::number(occurrences[name]++);
            if (done.contains(b) || !b->isVisibleTo(w) || !b->isEnabled())
                continue;
            done.insert(b);
            if (EndsItsWindow(caption) || Skipped(caption) || (!only.isEmpty() && caption != only))
                continue;
            auto* tool = qobject_cast<QToolButton*>(b.data());
            if (tool != nullptr && tool->menu() != nullptr) {
                if (!PressMenuActions(tool->menu(), caption, depth, w))
                    return false;
                continue;
            }
            Press(w, key, caption, depth, [b] {
                if (b)
                    b->click();
            });
            if (window && window->isVisible())
                LookAtLabels(w);
        }
        return window && window->isVisible();
    };
    if (!pressVisible())
        return false;
    // Then the buttons of each page of the window's tabs.
    QList<QPointer<QTabWidget>> tabs;
    for (QTabWidget* t : w->findChildren<QTabWidget*>())
        if (t->window() == w)
            tabs << t;
    for (const QPointer<QTabWidget>& t : tabs) {
        for (int i = 0; t && i < t->count(); ++i) {
            if (!window || !window->isVisible())
                return false;
            if (!t->isTabEnabled(i) || !t->isTabVisible(i))
                continue;
            t->setCurrentIndex(i);
            Settle();
            if (!window || !window->isVisible())
                return false;
            LookAtLabels(w);
            if (!pressVisible())
                return false;
        }
    }
    return window && window->isVisible();
}

void WindowWalker::LookAtLabels(QWidget* w)
{
    for (const QLabel* label : w->findChildren<QLabel*>())
        if (label->isVisibleTo(w))
            Note(label->text());
}

void WindowWalker::Note(const QString& text)
{
    for (const QString& wanted : options_.watched) {
        if (!text.contains(wanted))
            continue;
        const QString path = path_.join(QStringLiteral(" → "));
        if (noted_.contains(text + path))
            return;
        noted_.insert(text + path);
        watched_.push_back({text.trimmed(), path});
        return;
    }
}

void WindowWalker::CloseWindow(QWidget* w)
{
    // As the window's close box closes it (a dialog's close box is its
    // cancel).
    QPointer<QWidget> window(w);
    w->close();
    // A window that asked whether to keep its edits and was told to cancel
    // still stands: it goes anyway.
    if (window && window->isVisible())
        window->hide();
}

void WindowWalker::Answer(QWidget* w)
{
    auto* box = qobject_cast<QMessageBox*>(w);
    if (box == nullptr)
        return;
    for (QMessageBox::StandardButton which :
         {QMessageBox::Cancel, QMessageBox::No, QMessageBox::Close, QMessageBox::Abort}) {
        if (QAbstractButton* b = box->button(which)) {
            b->click();
            return;
        }
    }
    for (QAbstractButton* b : box->buttons()) {
        const QMessageBox::ButtonRole role = box->buttonRole(b);
        if (role == QMessageBox::RejectRole || role == QMessageBox::NoRole) {
            b->click();
            return;
        }
    }
    if (QAbstractButton* b = box->escapeButton()) {
        b->click();
        return;
    }
    if (QAbstractButton* b = box->button(QMessageBox::Ok)) {
        b->click();
        return;
    }
    if (!box->buttons().isEmpty())
        box->buttons().first()->click();
    else
        box->hide();
}

} // namespace tarvek::test_support
