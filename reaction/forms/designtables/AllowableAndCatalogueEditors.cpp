/*
 * Opens the one table editor with a table description and a setup for the library, in edit, select
 * or view mode. The Edit functions drop the editor's result, while the Pick functions turn it into
 * -1 with the outputs written or 0 with them untouched. Each setup starts from librarySetup, so
 * the unit page follows the library; the concrete table adds a callback for explanations.
 */
#include "reaction/forms/designtables/AllowableAndCatalogueEditors.h"

#include "reaction/engine/AllowableTableDescriptions.h"
#include "reaction/engine/CatalogueDescriptions.h"
#include "reaction/engine/HanryokuWindows.h"
#include "reaction/engine/clsHanryoku.h"

#include <utility>

namespace tarvek::reaction::forms {

namespace {

// The library's setup, showing the unit page of its unit system.
TableEditorSetup librarySetup(clsHanryoku& lib, TableEditorMode mode)
{
    TableEditorSetup setup = LibraryTableEditorSetup(lib, mode);
    // Read at each opening, so a change of the unit system shows the next time a table is opened.
    setup.columnPage = lib.SIunit() ? 1 : 0;
    return setup;
}

TableEditorSetup concreteSetup(clsHanryoku& lib, HanryokuWindows& windows, TableEditorMode mode)
{
    TableEditorSetup setup = librarySetup(lib, mode);
    // The callback keeps references to lib and windows, so both have to outlive the editor that
    // gets this setup.
    setup.explain = [&lib, &windows](int index) { windows.ShowHtmlExplanation(lib, static_cast<std::int16_t>(index)); };
    return setup;
}

// The chosen values of a confirmed pick, or nullopt.
std::optional<TableSelection> picked(const TableEditorResult& result)
{
    // A confirmed result may still carry no selection, and a caller cannot tell that nullopt from
    // a cancel. PickGroundBearing needs the difference and therefore tests the flags itself.
    if (!result.opened || !result.confirmed)
        return std::nullopt;
    return result.selection;
}

// An empty value and an index past the end both read as 0: with the values 5 and empty, the
// indices 0, 1 and 2 give 5, 0 and 0.
float valueAt(const TableSelection& selection, std::size_t i)
{
    return i < selection.values.size() ? static_cast<float>(selection.values[i].value_or(0.0)) : 0.0f;
}

} // namespace

void EditSteelAllowables(QWidget* parent, clsHanryoku& lib)
{
    (void)TableEditor::Run(parent, SteelAllowableDescription(), librarySetup(lib, TableEditorMode::Edit));
}

void EditGroundBearing(QWidget* parent, clsHanryoku& lib)
{
    (void)TableEditor::Run(parent, GroundBearingDescription(), librarySetup(lib, TableEditorMode::Edit));
}

void EditConcreteAllowables(QWidget* parent, clsHanryoku& lib, HanryokuWindows& windows)
{
    (void)TableEditor::Run(parent, ConcreteAllowableDescription(), concreteSetup(lib, windows, TableEditorMode::Edit));
}

std::int16_t PickSteelAllowables(QWidget* parent, clsHanryoku& lib, float& sigma, float& tau)
{
    const std::optional<TableSelection> selection =
        picked(TableEditor::Run(parent, SteelAllowableDescription(), librarySetup(lib, TableEditorMode::Select)));
    if (!selection)
        return 0;
    // The order has to match the steel description: its first value is sigma, its second tau.
    sigma = valueAt(*selection, 0);
    tau = valueAt(*selection, 1);
    return -1;
}

std::int16_t PickGroundBearing(QWidget* parent, clsHanryoku& lib, double& value)
{
    const TableEditorResult result =
        TableEditor::Run(parent, GroundBearingDescription(), librarySetup(lib, TableEditorMode::Select));
    if (!result.opened || !result.confirmed)
        return 0;
    // A cell without a bearing capacity (a guide value, an empty cell) is
    // still an assignment: of 0, not of an earlier pick.
    value = result.selection ? valueAt(*result.selection, 0) : 0.0;
    return -1;
}

std::int16_t PickConcreteAllowables(QWidget* parent, clsHanryoku& lib, HanryokuWindows& windows, std::int16_t bodyType,
                                    std::array<float, 6>& values)
{
    TableEditorSetup setup = concreteSetup(lib, windows, TableEditorMode::Select);
    // Replaces the start page of the general setup, and has to be set before the setup is moved
    // into the editor.
    setup.page = ConcreteAllowableStartPage(bodyType);
    const std::optional<TableSelection> selection =
        picked(TableEditor::Run(parent, ConcreteAllowableDescription(), std::move(setup)));
    if (!selection)
        return 0;
    // All six outputs are written, so a value the chosen row lacks becomes 0 and nothing of an
    // earlier pick remains.
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = valueAt(*selection, i);
    return -1;
}

bool ShowCatalogueEditor(QWidget* parent, clsHanryoku& lib, std::int16_t hanType, bool editable,
                         std::optional<std::int16_t> subType)
{
    std::optional<TableDescription> description = CatalogueDescription(hanType);
    if (!description)
        return false;
    TableEditorSetup setup = librarySetup(lib, editable ? TableEditorMode::Edit : TableEditorMode::View);
    // The start page is worked out while the description is still whole; the next statement moves
    // it into the editor.
    setup.page = CatalogueStartPage(*description, editable, subType);
    (void)TableEditor::Run(parent, std::move(*description), std::move(setup));
    // True says only that the type has a catalogue description; what the editor returned is not
    // passed on.
    return true;
}

} // namespace tarvek::reaction::forms
