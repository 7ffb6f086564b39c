#pragma once
// The method table: every row of the method master TMST, read at start-up
// and again when the conditions form loads, each row carrying beside its
// catalogue data the selection state of its seven tendon types for the case
// being edited. The conditions form loads that state from the case, lets the
// user change it and rebuilds the case's entry list from it; the master-data
// editors and the CAD-link lookups read the same table.
//
// The engine part of the conditions form's method grid lives here too: what
// each grid row, its detail-setting cells and the unit and tensile-force
// captions show, as plain data. The form paints it.

#include "anchorcalc/engine/AncRecords.h"
#include "anchorcalc/engine/CriteriaTables.h"
#include "anchorcalc/engine/basDB_TMST.h"
#include "common/MessageSink.h"
#include "common/notentered.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tarvek::anchor {

namespace detail {
template <class T> constexpr std::array<T, kTmstTypeCount> filledTypes(T value)
{
    std::array<T, kTmstTypeCount> a{};
    a.fill(value);
    return a;
}
inline std::array<TypDetailItemInf, kTmstTypeCount> clearedDetails()
{
    TypDetailItemInf d{};
    d.KUSABI_k = kNotEnteredSingle;
    return filledTypes(d);
}
} // namespace detail

// One row of the method table: the TMST row followed by the selection state
// of its tendon types (index 0..6). A default row has the cleared selection
// state of ClearMethodTableExtras.
struct typMethodTableRow : typTMSTINF {
    std::array<std::int16_t, kTmstTypeCount> SelFlag{}; // 1: the type is selected for the case
    // Allowable bond stress, [unit 0 gravitational / 1 SI][type].
    std::array<std::array<float, kTmstTypeCount>, 2> SelStrsAdh{};
    std::array<TypDetailItemInf, kTmstTypeCount> SelDetail = detail::clearedDetails();
    std::array<std::int16_t, kTmstTypeCount> SelTeityakuType = detail::filledTypes<std::int16_t>(-1);
    std::array<std::int16_t, kTmstTypeCount> SelLiftoffIndex = detail::filledTypes<std::int16_t>(-1);
    std::array<std::int16_t, kTmstTypeCount> SelFixingIndex = detail::filledTypes<std::int16_t>(-1);

    bool operator==(const typMethodTableRow&) const = default;
};

// One grid row of the selected-type list: a method-table row and a type.
struct SelectedType {
    std::int16_t MethodCode = 0; // index into MethodTable
    std::int16_t TypeIndex = 0;  // tendon type 0..6

    bool operator==(const SelectedType&) const = default;
};

// The method table with its counts and the selection bookkeeping of the
// conditions form. The library object owns one.
struct MethodTableState {
    // Rows 0 .. MethodTableCount - 1 are the TMST rows in key order; 30 spare
    // rows follow for methods registered while the program runs.
    std::vector<typMethodTableRow> MethodTable;
    std::int16_t MethodTableCount = 0;
    // Indexes of the head rows (intMeCode 0) in reading order; same size as
    // MethodTable, entries from MethodHeadCount on are 0.
    std::vector<std::int16_t> MethodHeadIndex;
    std::int16_t MethodHeadCount = 0;
    // Entries the conditions form counted for the grid.
    std::int16_t SelectedEntryCount = 0;
    // Listed entries of the methods (4, 1) and (5, 1), checked against Tus only.
    std::int16_t TusOnlyCountA = 0;
    std::int16_t TusOnlyCountB = 0;
    // One entry per grid row, in row order; the first (0, 0) after the used
    // entries ends it.
    std::vector<SelectedType> SelectedTypeList;
};

// Spare rows after the loaded ones.
inline constexpr int kMethodTableSpareRows = 30;

// Colours of the detail-state cell (column 5).
inline constexpr std::int32_t kCellWhite = 16777215;       // RGB(255, 255, 255)
inline constexpr std::int32_t kCellDetailUnset = 13816575; // RGB(255, 210, 210)

// What columns 5 and 6 of a grid row show.
struct DetailCellContent {
    bool HasDetailButton = false; // column 6: button "詳細設定"; else static "－"
    std::string StateText;        // column 5: "済", "未設定" or static "－"
    std::int32_t StateBackColor = kCellWhite;

    bool operator==(const DetailCellContent&) const = default;
};

// One row of the method grid (grid row = index + 1).
struct MethodGridRow {
    std::int16_t TableRow = 0;  // method-table row
    std::int16_t TypeIndex = 0; // tendon type
    std::string MethodText;     // column 1: method name
    std::string TypeText;       // column 2: type name, or the joined names of a whole method
    // Column 3: static "－" for methods without a bond stress; otherwise a
    // number cell (2 decimals, 0.01 .. 9.999) holding BondStress, empty when 0.
    bool BondStressStatic = false;
    float BondStress = 0.0f;
    DetailCellContent Detail; // columns 5 and 6

    bool operator==(const MethodGridRow&) const = default;
};

struct MethodGridContent {
    std::int16_t RowCount = 0; // the grid's row count (SelectedEntryCount)
    std::vector<MethodGridRow> Rows;
};

// Column 3 of the freshly filled grid.
inline constexpr int kGridBondDecimals = 2;
inline constexpr float kGridBondMinimum = 0.01f;
inline constexpr float kGridBondMaximum = 9.999f;

// Texts of the allowable-tensile-force labels; index = item - 1.
struct TensileFactorCaptions {
    std::array<std::string, 3> lbl041; // factors on Tus: temporary, permanent normal, permanent seismic
    std::array<std::string, 3> lbl042; // the matching factors on Tys, or " -"
    std::array<std::string, 4> lbl043; // building standard, at tensioning
    std::array<std::string, 4> lbl044; // building standard, after anchoring

    bool operator==(const TensileFactorCaptions&) const = default;
};

// What the unit-dependent captions and cells of the conditions form show.
struct UnitCaptionContent {
    std::string UnitText;     // "kgf/cm2" or "N/mm2"
    std::string NumberFormat; // "0.0" or "0.00"
    std::int16_t Decimals = 0;
    float Minimum = 0.0f;
    float Maximum = 0.0f;
    // Column 3 of each used entry (row = index + 1), unless the cell is
    // static (HasNoBondStress): the value, empty when 0.
    std::vector<float> BondStress;
    std::array<std::string, 2> lbl052;   // "(" + unit + ")" for tau and tau_a
    std::optional<std::string> imTxt051; // tau, when the geotechnical standard is chosen
    std::optional<std::string> imTxt052; // tau_a, when the building standard is chosen

    bool operator==(const UnitCaptionContent&) const = default;
};

namespace basAnchor {

// Reads the method table from dbTMST (rows (0, 0) .. (999, 999)); true
// exactly when ReadMethodTable is.
bool LoadMethodTable(MethodTableState& state, basDB_TMST::TmstDb& db, MessageSink& sink);

// Opens the master, selects every row, sizes the table to the row count +
// 30, clears the selection state and copies the rows in, noting the head
// rows; closes the file on every path. False (the table left as it was) when
// the file cannot be opened, holds no row, or a row cannot be read (the
// database error box is shown for that). A row count whose table would not
// fit a 16-bit index raises VbError::kOverflow.
bool ReadMethodTable(MethodTableState& state, basDB_TMST::TmstDb& db, MessageSink& sink);

// Every row's selection state back to cleared: flags and bond stresses 0,
// details 0 except KUSABI_k (not entered), device and head indexes -1.
void ClearMethodTableExtras(MethodTableState& state);

// Methods whose grid row has no allowable bond stress: (1, 6), (1, 9), (1, 19).
bool HasNoBondStress(std::int16_t code, std::int16_t meCode);

// The grid content of the case's method list (the engine part of
// FillMethodGrid): for each live method row (not a head row), each selected
// type, or with strIntFlg 1 the whole method once (type text = its
// non-blank type names joined by "、"). Mode 1 also rewrites the case's
// entries from the table; every mode then sets intTendonNum to
// SelectedEntryCount and resets the entries after it. Counts the Tus-only
// entries into the state. With SelectedEntryCount 0 nothing else happens.
// At most 33 entries are listed (the case holds no more).
MethodGridContent FillMethodGrid(MethodTableState& state, typANCINF& rec, std::int16_t mode, std::int16_t unitFlag);

// Columns 5 and 6 for an entry of the case (the content of ShowDetailCell):
// detail settings for the methods (1; 7, 11, 15, 16, 17, 19, 20) and for
// types 2 and 3 of class 2, with "済" on white when IsDetailComplete, else
// "未設定" on kCellDetailUnset; "－" on white otherwise.
DetailCellContent DetailCellOf(const typTENINF& entry, const TypDetailItemInf& detail);

// The allowable-tensile-force labels (the content of ShowTensileFactors),
// formatted "0.00". sk5[0] is the geotechnical part, sk5[1] the building part.
TensileFactorCaptions TensileFactorTexts(const std::array<typIniSK5, 2>& sk5, std::int16_t intTendonNum,
                                         std::int16_t tusOnlyCountA, std::int16_t tusOnlyCountB);

// The unit captions (the content of ShowUnitCaptions) for unit 0 or 1; any
// other unit raises VbError::kSubscriptOutOfRange.
UnitCaptionContent UnitCaptionTexts(std::int16_t unit, const typANCINF& rec);

} // namespace basAnchor
} // namespace tarvek::anchor
