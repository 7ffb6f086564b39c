#pragma once
// Commit on accept: a value typed into an entry field counts even when the
// user confirms the window without leaving the field first. Each entry field
// of the kit (NumberBox, TextBox, an open SpreadGrid entry) normally takes
// its value when the focus leaves it; pressing Return for the default button,
// or clicking OK, does not always move the focus in time (Return never does).
//
// So before a window acts on its accepting button, every pending entry of
// that window is committed and checked: the field being edited runs its
// leave check now, and so does any field whose check is still waiting after
// the focus has just left it. A refused entry keeps the window open, shows
// the check's message and gives the field its focus back.
//
// The kit does this by itself for the user's actions: once any kit field
// exists, one application-wide filter commits the window's entries before
// Return reaches a dialog, and before a click or Space on an accepting
// button acts. Accepting buttons are a dialog's default button and every
// button marked with tarvek::forms::kCommitsEditsProperty (the OK of
// MakeOkCancelRow is marked; MarkCommitsEdits marks others). Code that
// accepts a window by itself calls CommitPendingEdits first.

class QAbstractButton;
class QWidget;

namespace tarvek::widgets {

// Commits and checks the entry being edited in `window` (and any whose
// leave check is still waiting); false when one refused, which then holds
// the focus again. A window without such an entry gives true.
bool CommitPendingEdits(QWidget* window);

// Makes a click on `button` commit its window's entries first (buttons that
// act on the entries: calculate, close positively).
void MarkCommitsEdits(QAbstractButton* button);

// Installs the application-wide filter once; the kit's fields call it.
void InstallCommitOnAccept();

} // namespace tarvek::widgets
