#pragma once
// Opens the master-data or criteria editor that a menu member of the anchor
// library asks for (AnchorWindows::ShowCriteriaEditor): the criteria
// dialogs as editors (dialog mode 0 for those that also serve as pickers)
// and the limit dialogs.

#include "anchorcalc/engine/AnchorWindows.h"
#include "anchorcalc/engine/clsAnchor.h"

class QWidget;

namespace tarvek::anchor::forms {

// True when an editor was opened (whatever the user then did); false when
// this layer has no window for `editor` or the editor could not load (its
// message has been shown).
bool ShowCriteriaEditor(QWidget* parent, clsAnchor& lib, CriteriaEditor editor);

} // namespace tarvek::anchor::forms
