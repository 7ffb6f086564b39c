#include "estimate/forms/TableWindowKit.h"

#include "common/MessageSink.h"
#include "common/forms/FormKit.h"
#include "common/forms/QtText.h"
#include "estimate/engine/settings/BreakdownTable.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>

namespace tarvek::estimate::forms {

TableWindow::TableWindow(QWidget* parent, const QString& objectName, const QString& title) : QDialog(parent)
{
    setObjectName(objectName);
    setWindowTitle(title);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(tarvek::forms::DialogFont());
}

void TableWindow::setBusy(bool busy)
{
    busy_ = busy;
    frameButton_->setEnabled(!busy);
}

void TableWindow::closeEvent(QCloseEvent* e)
{
    if (busy_) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

void TableWindow::reject()
{
    if (busy_)
        return;
    QDialog::reject();
}

void CopyTableToClipboard(const std::optional<std::string>& text, MessageSink& sink)
{
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->clear();
    if (!text)
        return;
    clipboard->setText(tarvek::forms::qs(*text));
    Message message;
    message.text = std::string(kCopiedMessage);
    message.icon = MessageIcon::Information;
    sink.show(message);
}

} // namespace tarvek::estimate::forms
