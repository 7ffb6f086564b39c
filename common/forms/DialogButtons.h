#pragma once
// The OK / キャンセル row that closes most dialogs: right-aligned, object
// names OKButton and CancelButton, キャンセル rejecting the dialog. The
// caller connects OK to its own check.

#include <QString>

class QDialog;
class QHBoxLayout;
class QPushButton;

namespace tarvek::forms {

struct OkCancelRow {
    QHBoxLayout* row;
    QPushButton* ok;
    QPushButton* cancel;
};

OkCancelRow MakeOkCancelRow(QDialog* dialog, const QString& okCaption = QStringLiteral("OK"));

} // namespace tarvek::forms
