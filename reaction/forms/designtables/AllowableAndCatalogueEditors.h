#pragma once
// The allowable-value tables and the product catalogues on the one table
// editor, as the library's windows and the settings dialog open them: edit
// mode from the menus, view mode for "規格一覧", select mode for "参考値".
// A pick hands its values back here; nothing is pasted into a caller's grid.

#include "reaction/forms/designtables/TableEditor.h"

#include <array>
#include <cstdint>
#include <optional>

class QWidget;

namespace tarvek::reaction {
class clsHanryoku;
class HanryokuWindows;
} // namespace tarvek::reaction

namespace tarvek::reaction::forms {

// frmKyoyoKo, frmKyoyoJi, frmKyoyoCon (on its first guideline) from the menu.
void EditSteelAllowables(QWidget* parent, clsHanryoku& lib);
void EditGroundBearing(QWidget* parent, clsHanryoku& lib);
void EditConcreteAllowables(QWidget* parent, clsHanryoku& lib, HanryokuWindows& windows);

// The picks of the settings dialog. -1 with the values when the user
// assigned, 0 (values unchanged) after a cancel, a refused unit system or a
// table that could not be shown.
// σsa and τsa of the chosen SS400 column.
std::int16_t PickSteelAllowables(QWidget* parent, clsHanryoku& lib, float& sigma, float& tau);
// The chosen allowable bearing capacity; 0 when the chosen cell holds none.
std::int16_t PickGroundBearing(QWidget* parent, clsHanryoku& lib, double& value);
// σck, σca, τca, τpa, τoa, σsa of the chosen row (0 where the guideline
// gives none), opened on the body type's guideline; 0 when no row was chosen.
std::int16_t PickConcreteAllowables(QWidget* parent, clsHanryoku& lib, HanryokuWindows& windows, std::int16_t bodyType,
                                    std::array<float, 6>& values);

// The catalogue editor of a precast product body type, editable on its first
// block or read only on subType. False when the type has no catalogue editor.
bool ShowCatalogueEditor(QWidget* parent, clsHanryoku& lib, std::int16_t hanType, bool editable,
                         std::optional<std::int16_t> subType);

} // namespace tarvek::reaction::forms
