#pragma once
// The tendon specification editor's way into the library: one session per
// opening of the window. For the steel and steel type on display it holds
// what the window shows (the type options, the per-strand line, the eleven
// grid columns, the plate and nut lists) and the editor's own state (busy,
// the sub-setting kind, the list entry on display, the per-strand loads, the
// unit in use); the tendons themselves live in AnchorState::TendonEditor,
// which the sub-dialogs edit through copies. The window paints the models it
// gets back and hands every user action to a named operation.
//
// The steel type on display is saved when the user leaves it (another steel,
// another type, OK): the method row and the tendons in one transaction over
// the method master and the tendon catalogue. The method table in memory
// and the tendon rows change only after that transaction has been committed;
// after a failure the files, the table and every entry are as before and the
// window stays on what it shows.
//
// In CAD-link mode (clsAnchor::SetDDEanchor) the editor is a read-only
// chooser: OK leaves the reply text of the active row for the CAD link
// (clsAnchor::GetDDEreturnText), Cancel leaves "CANCELED".

#include "anchorcalc/engine/AnchorState.h"
#include "anchorcalc/engine/DrillingMasterSession.h"
#include "anchorcalc/engine/PlateNutNames.h"
#include "anchorcalc/engine/TendonMethodData.h"
#include "anchorcalc/engine/basS1.h"
#include "common/MessageSink.h"

#include <array>
#include <cstdint>
#include <optional>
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

struct TendonMasterOpening {
    // The load failed (the tag text "ERR"): the window is not shown. The
    // catalogue's box has been shown, or Refusal says why (for the window to
    // show).
    bool Failed = false;
    std::optional<Message> Refusal;
    std::string Caption; // "テンドン規格－" and the kind's name
    TendonComboModel Steels;
    bool CadLink = false; // the read-only chooser of the CAD link
    TendonMasterView View;
};

enum class TendonStepStatus {
    Done,
    // Nothing to do (the entry "(未登録)", the steel already on display).
    Unchanged,
    // A stored tendon has lost its designation (Refusal, information icon):
    // nothing saved or switched; the steel list goes back to View.SteelIndex.
    NamesMissing,
    // The shown type cannot be saved as it is (Refusal: a designation twice,
    // too long, or rows that are not the whole type): nothing saved or
    // switched.
    Refused,
    // Saving what was shown failed (its "ＤＢエラー" box has been shown):
    // nothing switched, every entry kept.
    SaveFailed,
    // The new steel or type could not be shown (the catalogue's box, or
    // Refusal): what was shown before is shown again, with its entries.
    FillFailed,
};

struct TendonStep {
    TendonStepStatus Status = TendonStepStatus::Done;
    std::optional<Message> Refusal;         // for the window to show
    std::optional<TendonComboModel> Steels; // a rebuilt steel list (SteelsChanged)
    TendonMasterView View;                  // what the window shows afterwards
};

// An edit of a grid cell.
struct TendonCellEdit {
    bool Accepted = false;
    std::string CellText;           // what the cell shows afterwards (the kept value when refused)
    std::optional<Message> Refusal; // "入力エラー" of a refused value
    // Clearing a stored designation cleared the whole row (texts and tick).
    bool RowCleared = false;
    bool TickChanged = false; // column 1 of the row changed (typing a first designation ticks it)
    TendonGridRow Row;        // the row afterwards
};

// An edit of a per-strand box.
struct PerStrandEdit {
    bool Accepted = false;
    std::string BoxText; // what the box shows afterwards
    std::optional<Message> Refusal;
};

// OK.
struct TendonAccept {
    // True: the window closes. False: it stays open on what it shows
    // (Refusal to show, or the "ＤＢエラー" box has been shown).
    bool Close = false;
    TendonStepStatus Status = TendonStepStatus::Done;
    std::optional<Message> Refusal;
    std::string Reply; // CAD-link mode: the reply left for the CAD link
};

class TendonMasterSession {
public:
    TendonMasterSession(AnchorState& state, MessageSink& sink) : state_(state), sink_(sink) {}

    // Builds the editor for the method kind at position kindIndex of the
    // kind list (clsAnchor::mnuSKikaku) and shows its first steel.
    TendonMasterOpening Open(std::int16_t kindIndex);

    // The steel at position listIndex of the steel list. Unless busy, what
    // is shown is saved first (after the designation check, except for the
    // user kind); choosing the steel on display again does nothing, except
    // for the user kind (saved and read again). These operations are the
    // user's choices: a window painting a model (selecting the list entry or
    // the option it was given) does not call them.
    TendonStep ChooseSteel(std::int16_t listIndex);
    // Steel type t (0..6): what is shown is saved (no designation check),
    // then the type is read. The type on display again changes nothing.
    // While busy only the choice changes.
    TendonStep ChooseType(std::int16_t type);
    // The entry listIndex of the plate (nut) list: columns 7 to 9 (10) show
    // that plate (nut).
    TendonStep ChoosePlate(std::int16_t listIndex);
    TendonStep ChooseNut(std::int16_t listIndex);
    // The unit system (0 kgf, 1 N) whose loads are shown and edited; the
    // other system's stored values are never converted or touched.
    TendonStep SetUnit(std::int16_t unit);

    // The text the user left in cell (column 1..11, grid row 1..RowCount).
    // Column 1 takes "1" / "0". A refused value keeps the stored one.
    TendonCellEdit EditCell(int column, int row, std::string_view text);
    // The text the user left in a per-strand box.
    PerStrandEdit EditPerStrand(PerStrandBox box, std::string_view text);

    // The designation check of OK and a steel change: none when every row
    // that holds a stored tendon still has its designation, else the
    // message (information icon).
    std::optional<Message> CheckNames() const;

    // OK: normal mode checks the designations (not for the user kind) and
    // saves; CAD-link mode leaves the reply of activeRow (the grid's active
    // row, below 1 for none) instead.
    TendonAccept Accept(std::int16_t activeRow = 0);
    // Cancel (and the close box with cadLinkCancel false): drops what was
    // not saved; in CAD-link mode Cancel leaves "CANCELED".
    void Cancel(bool cadLinkCancel = true);
    // The CAD-link reply of grid row activeRow, stored as the library's
    // reply text: "CANCELED" below 1; seven fields each followed by ","
    // otherwise. When it cannot be built the message has been shown and the
    // reply is "CANCELED".
    std::string CadLinkReply(std::int16_t activeRow);

    // Saves the steel type on display: the method row (plate, nut,
    // per-strand loads) and the named tendons, renumbered from 0 in grid
    // order, with every stored number after them deleted; one transaction.
    // 0 saved; 1 not saved (Refusal, or the catalogue's box has been shown).
    struct SaveResult {
        std::int16_t Status = 0;
        std::optional<Message> Refusal;
    };
    SaveResult Save();

    // ---- sub-dialogs ----
    const TendonSubSetting& SubSetting() const noexcept { return view_.Sub; }
    // A copy of the tendon rows for a sub-dialog to edit.
    TendonRowArray Rows() const { return state_.TendonEditor.TendonRows; }
    // The steel type on display (cdlgS1_SEEE's argument).
    std::int16_t SelectedType() const noexcept { return state_.SelectedTendonType; }
    // Takes the rows a sub-dialog's OK handed back: only that dialog's
    // fields of the named slots (AcceptTendonEdits / AcceptSeeeEdits) enter
    // the tendon rows; saved with the rest when the type is left.
    TendonStep ApplySubDialogRows(const TendonRowArray& edited);
    // After the plate (nut) name editor saved (PlateNutNames::Save, which
    // refilled the list): the list it returned and the columns of the chosen
    // plate (nut).
    TendonStep NamesChanged(NameKind kind, const NameListModel& list);
    // After the steel registration dialog changed the steels of the kind:
    // the steel list is built again, keeping the steel on display (and
    // everything typed) when it still exists; otherwise the steel at the
    // same position is shown, without saving the one that is gone.
    TendonStep SteelsChanged();

    // ---- the editor's own state ----
    bool Busy() const noexcept { return loading_; }
    std::int16_t SubKind() const noexcept { return view_.Sub.Kind; }
    std::int16_t PrevListIndex() const noexcept { return prevListIndex_; }
    std::int16_t MethodFamily() const noexcept { return methodFamily_; }
    std::int16_t Unit() const noexcept { return unit_; }
    // The per-strand loads of the type on display, [unit 0 kgf / 1 N].
    const std::array<std::int32_t, 2>& SteelTenLd() const noexcept { return steelTenLd_; }
    const std::array<std::int32_t, 2>& SteelSurLd() const noexcept { return steelSurLd_; }
    // What the window shows.
    const TendonMasterView& View() const noexcept { return view_; }

private:
    friend class TendonMasterSessionAccess; // the steps' shared parts, in the source file

    AnchorState& state_;
    MessageSink& sink_;
    bool loading_ = false;
    bool opened_ = false; // a steel is on display (a kind without steels has none)
    std::int16_t prevListIndex_ = 0;
    std::int16_t methodFamily_ = 0;
    std::int16_t unit_ = 0;
    std::array<std::int32_t, 2> steelTenLd_{};
    std::array<std::int32_t, 2> steelSurLd_{};
    std::vector<std::string> steelNames_; // the steel list's entries
    TendonMasterView view_;
};

} // namespace tarvek::anchor
