#pragma once
// The file choice of the estimate conditions and the rate and price editors:
// a combo box of the current cost-data files of one kind.

#include "estimate/engine/RodoFileList.h"

#include <filesystem>
#include <string_view>

class QComboBox;

namespace tarvek::estimate::forms {

// Lists the current files of the list's kind anew, puts their names into
// `combo` and selects `fileName` (found ignoring case); a name that is not
// listed, or an empty list, leaves nothing selected.
void FillFileCombo(const std::filesystem::path& dirOrov, RodoFileList& list, QComboBox& combo,
                   std::string_view fileName);

// Selects `index` (-1 for none) without the combo telling anyone.
void SelectComboQuietly(QComboBox& combo, int index);

// Puts the combo back on `fileName` (found ignoring case; none selected when
// it is not listed) without the combo telling anyone: a file change that was
// cancelled or could not save its edits.
void SelectFileQuietly(QComboBox& combo, std::string_view fileName);

} // namespace tarvek::estimate::forms
