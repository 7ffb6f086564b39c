#pragma once
// The tendon editor's view as the state makes it: the grid's columns and
// their entry ranges, the text of a cell and the entry into its field, the
// type options, the sub-setting button and the per-strand line, the colours
// and locks of the CAD link. TendonMasterSession's steps build their views
// (TendonMasterView.h) from these; the window only paints the result.

#include "anchorcalc/engine/AnchorState.h"
#include "anchorcalc/engine/TendonMasterView.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tarvek::anchor::tendon_master {

// Columns of the grid.
enum Column : int {
    kColFlag = 1,
    kColName,
    kColPerimeter,
    kColTensile,
    kColYield,
    kColRemain,
    kColPlateSide,
    kColPlateThickness,
    kColPlateHole,
    kColNut,
    kColBodies,
};

// The range of an entry the grid stores; the field's own range where the
// editor's design gives none, so that no entry overflows the field.
struct EntryRange {
    const char* name; // what the message calls it (the column's heading)
    float minimum;
    float maximum;
    const char* format;
};

EntryRange RangeOf(int column, std::int16_t unit);

// The text of a stored number, empty for 0.
std::string NumberText(float value);
std::string NumberText(std::int32_t value);

// The options of the frame "鋼材種別" for a newly shown steel.
TendonTypeOptions TypeOptionsOf(const typTMSTINF& steel);

// A grid row with nothing in it (column 1 unticked).
TendonGridRow BlankGridRow();

// Everything of the view that follows from the state: sub-setting, the
// per-strand line, the grid's columns, colours and locks, the CAD-link
// restrictions.
void StyleView(const AnchorState& state, TendonMasterView& view, std::int16_t family, std::int16_t unit,
               const std::array<std::int32_t, 2>& tenLd, const std::array<std::int32_t, 2>& surLd, bool shown);

// The text of a number column (3 to 11) of a tendon row: the stored value,
// empty for 0.
std::string StoredCellText(int column, const typTENDONINF& rec, std::int16_t unit, const TendonEditorState& editor);

// A checked entry (blank is 0) into its field: the load of the unit in use
// only, the plate and nut on display, the bearing bodies rounded halves to
// even.
void StoreCell(int column, std::string_view text, std::int16_t unit, const TendonEditorState& editor,
               typTENDONINF& rec);

// subSetUnit's texts of columns 4, 5 and 11 of every row.
void ShowUnitColumns(const TendonEditorState& editor, TendonGridModel& grid, std::int16_t unit, std::int16_t family);

// subShowPlate / subShowNut: the plate (nut) on display in the rows with a
// designation.
void ShowPlate(const TendonEditorState& editor, TendonGridModel& grid);
void ShowNut(const TendonEditorState& editor, TendonGridModel& grid);

// The number of the list entry, as the list's choice takes it over.
std::int16_t NumberOfEntry(const std::array<std::int16_t, kNameVariantCount>& noList, const NameListModel& list,
                           std::int16_t& index);

} // namespace tarvek::anchor::tendon_master
