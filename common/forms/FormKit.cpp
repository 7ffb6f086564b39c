#include "common/forms/FormKit.h"

#include "common/forms/AppFonts.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace tarvek::forms {

namespace {

// Selects the box's text once the focus has arrived (a mouse press would
// otherwise place the caret after the selection was made).
class SelectOnFocusFilter : public QObject {
public:
    explicit SelectOnFocusFilter(QLineEdit* box) : QObject(box), box_(box) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == box_ && event->type() == QEvent::FocusIn) {
            const QString trimmed = box_->text().trimmed();
            if (trimmed != box_->text()) {
                box_->setText(trimmed);
            }
            QTimer::singleShot(0, box_, [b = box_] { b->selectAll(); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QLineEdit* box_;
};

class ArrowKeyFilter : public QObject {
public:
    explicit ArrowKeyFilter(QLineEdit* box) : QObject(box), box_(box) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == box_ && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Up || key == Qt::Key_Down) {
                if (QWidget* w = box_->window()) {
                    // The window moves the focus along its tab order, as Tab and Shift+Tab do.
                    QKeyEvent tab(QEvent::KeyPress, key == Qt::Key_Up ? Qt::Key_Backtab : Qt::Key_Tab,
                                  key == Qt::Key_Up ? Qt::ShiftModifier : Qt::NoModifier);
                    QCoreApplication::sendEvent(w, &tab);
                }
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QLineEdit* box_;
};

} // namespace

QFont DialogFont()
{
    QFont font(defaultFormFontFamily());
    font.setPointSize(9);
    return font;
}

void SelectTextOnFocus(QLineEdit& box)
{
    box.installEventFilter(new SelectOnFocusFilter(&box));
}

void ArrowKeysMoveFocus(QLineEdit& box)
{
    box.installEventFilter(new ArrowKeyFilter(&box));
}

QString ConfirmCaption(bool picker)
{
    return picker ? QStringLiteral("代入") : QStringLiteral("OK");
}

void SetUpModalDialog(QDialog& d, const QString& name, const QString& caption)
{
    d.setObjectName(name);
    d.setWindowTitle(caption);
    d.setModal(true);
    d.setFont(DialogFont());
    d.setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

} // namespace tarvek::forms
