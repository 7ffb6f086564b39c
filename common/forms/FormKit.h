#pragma once
// Small pieces every library's dialogs share: the dialogs' font, entry
// boxes that select their text on entering and move on with the arrow keys,
// and the caption of a confirm button that either saves or hands a value
// back.

#include <QFont>
#include <QString>

class QDialog;
class QLineEdit;

namespace tarvek::forms {

// The font the dialogs are laid out in: the program's form font, 9 pt.
QFont DialogFont();

// A modal dialog in the dialogs' font, named `name` (its remembered size
// goes by it), without the title bar's help button.
void SetUpModalDialog(QDialog& d, const QString& name, const QString& caption);

// Entering the box trims its text and selects it whole.
void SelectTextOnFocus(QLineEdit& box);
// Up arrow moves to the previous control, Down arrow to the next.
void ArrowKeysMoveFocus(QLineEdit& box);

// "代入" for a dialog that hands a picked value back, "OK" for an editor.
QString ConfirmCaption(bool picker);

} // namespace tarvek::forms
