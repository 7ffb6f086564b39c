#pragma once
// The OK / キャンセル row that closes most dialogs: right-aligned, object
// names OKButton and CancelButton, キャンセル rejecting the dialog without
// taking the focus from the entry being typed. The
// caller connects OK to its own check. OK carries kCommitsEditsProperty: the
// widget kit commits the entry being typed before a click on it acts, so
// the caller's check always reads what the user sees.

#include <QString>

class QDialog;
class QHBoxLayout;
class QPushButton;

namespace tarvek::forms {

// A button whose click acts on the window's entries (see the widget kit's
// CommitOnAccept.h).
inline constexpr char kCommitsEditsProperty[] = "tarvekCommitsEdits";

struct OkCancelRow {
    QHBoxLayout* row;
    QPushButton* ok;
    QPushButton* cancel;
};

OkCancelRow MakeOkCancelRow(QDialog* dialog, const QString& okCaption = QStringLiteral("OK"));

} // namespace tarvek::forms
