#pragma once
// What the tendon specification editor shows, as plain values: the editor's
// fixed values and messages, the sub-setting button, the per-strand line, the
// grid's columns, cells and rows, and the whole view of one steel type.
// TendonMasterSession hands these to the window; TendonMasterGrid builds them
// from the state.

#include "anchorcalc/engine/DrillingMasterSession.h"
#include "anchorcalc/engine/TendonEditorState.h"
#include "anchorcalc/engine/TendonMethodData.h"
#include "anchorcalc/engine/basS1.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tarvek::anchor {

// ---- fixed values of the editor ------------------------------------------------

inline constexpr int kTendonGridColumns = kEditorSpreadColumns; // 11
// Rows the grid is designed with (and keeps for the user kind).
inline constexpr std::int16_t kTendonGridDesignedRows = kTendonRowCapacity;

// Apparent perimeter U (column 3), mm.
inline constexpr float kPerimeterMinimum = 1.0f;
inline constexpr float kPerimeterMaximum = 999.99f;
// Loads (columns 4 and 5, the per-strand boxes) by unit system: kgf, N.
inline constexpr std::array<std::int32_t, 2> kTendonLoadMaximum = {999999, 9999999};
// Characters the per-strand boxes take by unit system.
inline constexpr std::array<int, 2> kPerStrandBoxMaxLength = {6, 7};
// Bytes (CP932) a designation may take in the tendon catalogue's field.
inline constexpr std::size_t kTendonDesignationBytes = 50;

// Back colours of grid cells (VB colour values, 0x00BBGGRR).
inline constexpr std::int32_t kTendonCellYieldGrey = 0xE0E0E0;    // RGB(224, 224, 224): column 5 of kinds 4 and 5
inline constexpr std::int32_t kTendonCellStaticGrey = 0xC0C0C0;   // RGB(192, 192, 192): column 3 shown static
inline constexpr std::int32_t kTendonCellLockedColour = 0xC0FFFF; // RGB(255, 255, 192): CAD-link locked cells

// How the CAD link writes a number that is missing.
inline constexpr std::string_view kCadLinkMissingNumber = "-9e32";
inline constexpr std::string_view kCadLinkCanceled = "CANCELED";

inline constexpr std::string_view kTendonTitlePrefix = "テンドン規格－";
inline constexpr std::string_view kMissingDesignationMessage = "呼び名を入力してください。";
inline constexpr std::string_view kCadLinkReplyFailedMessage = "今選択したアンカーは登録できませんでした。";

// ---- sub-settings ----------------------------------------------------------------

// Which window the button "cmdSub" opens.
enum class TendonSubDialog {
    None,           // kind 0: the button is hidden
    BearingSpacing, // kinds 1 (KTB.ini) and 4 (SUPERMC.ini): cdlgS1_TaikataiLen, saved by CriteriaStore
    Seee,           // kind 2: cdlgS1_SEEE on Rows(), handed back to ApplySubDialogRows
    MethodValues,   // kinds 3, 5 to 9: TendonValueDialog with MethodDialog on Rows(), handed back likewise
};

// The sub-setting of the steel on display (its MT_CODE and MT_MECODE).
struct TendonSubSetting {
    std::int16_t Kind = 0; // 0..9
    std::string Caption;   // the button's caption ("KTB設定...", ...; kind 2 by the steel type)
    bool Visible = false;  // the button is shown (kind 1..9)
    bool Enabled = true;   // false in CAD-link mode
    TendonSubDialog Dialog = TendonSubDialog::None;
    bool SuperMc = false;                                        // BearingSpacing: SUPERMC.ini (kind 4), else KTB.ini
    TendonMethodDialog MethodDialog = TendonMethodDialog::SslCe; // MethodValues: which table

    bool operator==(const TendonSubSetting&) const = default;
};

// ---- the per-strand line (picPC) ---------------------------------------------------

// A text drawn on the character grid of the line.
struct PerStrandText {
    int Column = 0;   // character column
    double Row = 0.2; // character row
    std::string Text;

    bool operator==(const PerStrandText&) const = default;
};

enum class PerStrandBox { TensileLoad, YieldLoad }; // imTxtTenLD, imTxtSurLD

struct PerStrandLine {
    bool Visible = false; // picPC shown (strand kind, sub-setting kind 0 or 1, not CAD-link)
    // The lead text at column 0, "Tus =" at 21, "Tys =" at 42, and the unit
    // text padded with blanks to 5 bytes at 35 and 56 (all at row 0.2).
    std::vector<PerStrandText> Texts;
    // The boxes: placed at row 0, columns 27 (Tus) and 48 (Tys).
    int TensileBoxColumn = 27;
    int YieldBoxColumn = 48;
    bool BoxesVisible = false; // shown for the strand kind only
    bool BoxesEnabled = true;  // false in CAD-link mode
    int BoxMaxLength = 6;      // characters, by the unit in use
    std::string TensileText;   // the kept loads of the unit in use, "" for 0
    std::string YieldText;

    bool operator==(const PerStrandLine&) const = default;
};

// ---- the grid (vaSpread1) -------------------------------------------------------

struct TendonGridColumn {
    std::string Header; // two lines joined by "\r" (columns 1 and 2 one line)
    bool Visible = true;
    // Column 3 while it is hidden for the sub-setting: its cells are static
    // right-aligned text with a border on all four sides on
    // kTendonCellStaticGrey. False: the grid's default cells.
    bool StaticGrey = false;

    bool operator==(const TendonGridColumn&) const = default;
};

struct TendonGridCell {
    std::string Text;             // column 1: "1" ticked, "0" not
    std::int32_t BackColour = -1; // -1: the grid's default; else a kTendonCell... colour
    bool Locked = false;          // CAD-link mode: every cell

    bool operator==(const TendonGridCell&) const = default;
};

struct TendonGridRow {
    std::array<TendonGridCell, kTendonGridColumns> Cells; // column c at index c - 1

    bool operator==(const TendonGridRow&) const = default;
};

struct TendonGridModel {
    std::int16_t RowCount = kTendonGridDesignedRows;
    std::array<TendonGridColumn, kTendonGridColumns> Columns; // column c at index c - 1
    std::vector<TendonGridRow> Rows;                          // grid row r at index r - 1
    std::int32_t LoadMaximum = kTendonLoadMaximum[0];         // columns 4 and 5 by the unit in use
    bool Enabled = true;                                      // false while the kind has no steel
    bool Protected = false;                                   // CAD-link mode: all cells locked
    bool SingleSelection = false;                             // CAD-link mode: a click chooses one row

    bool operator==(const TendonGridModel&) const = default;
};

// ---- what the window shows ----------------------------------------------------------

struct TendonMasterView {
    std::int16_t SteelIndex = 0; // the entry of the steel list on display
    TendonTypeOptions Types;     // Selected -1: no option selected (type 0 has no name)
    bool TypesEnabled = true;    // the frame and the options (false while the kind has no steel)
    TendonSubSetting Sub;
    bool EntryVisible = false; // "鋼材名の設定..." (cmdEntry): the user kind only
    bool EntryEnabled = true;  // false in CAD-link mode
    PerStrandLine PerStrand;
    TendonGridModel Grid;
    NameListModel Plates;        // cboPlate
    NameListModel Nuts;          // cboNut
    bool PlateNutEnabled = true; // cboPlate, cmdPlateInf, cboNut, cmdNutInf
    bool OkEnabled = true;

    bool operator==(const TendonMasterView&) const = default;
};

} // namespace tarvek::anchor
