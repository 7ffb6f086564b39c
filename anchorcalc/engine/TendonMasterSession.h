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
#include "anchorcalc/engine/TendonMasterView.h"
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
