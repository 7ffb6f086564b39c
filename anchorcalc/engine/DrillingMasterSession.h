#pragma once
// The drilling-diameter master's way into the library: for every tendon of a
// tendon kind the diameter each of the five drilling types needs, per tendon
// type of a method the drilling type that applies, and the names of the five
// drilling types. The window keeps nothing of its own: the session holds what
// the grid shows (the one-of-five choice of row 1 and the diameter cells),
// checks every entry, and saves the method row and its tendon rows together
// through one catalogue transaction. The method table in memory changes only
// after that transaction has been committed.

#include "anchorcalc/engine/AnchorState.h"
#include "anchorcalc/engine/basS1.h"
#include "common/MessageSink.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvek::anchor {

inline constexpr int kDrillingTypeCount = kTmstDrillKindCount; // columns 4 to 8
inline constexpr int kDrillingNameLines = kTmstDrillTextCount; // lines of one drilling-type name
inline constexpr std::int16_t kDrillingDiameterMinimum = 1;    // mm
inline constexpr std::int16_t kDrillingDiameterMaximum = 999;  // mm
// Bytes (CP932) one line of a drilling-type name may take in the method
// master's text field.
inline constexpr std::size_t kDrillingNameLineBytes = 50;

// The tendon-type options of the frame "鋼材種別".
struct TendonTypeOptions {
    std::array<std::string, kTmstTypeCount> Captions; // right-trimmed type names
    std::array<bool, kTmstTypeCount> Visible{};
    std::int16_t Selected = 0;

    bool operator==(const TendonTypeOptions&) const = default;
};

// Row 1: one check box per drilling type (index d = type d + 1).
using DrillingChoiceRow = std::array<bool, kDrillingTypeCount>;

// What the grid and the frame show after a method or type was shown.
struct DrillingView {
    TendonTypeOptions Types;
    TendonSpreadModel Grid; // from basS1::FillTendonSpread mode 2
    SakuHeadersModel Headings;
};

struct DrillingOpening {
    // The load failed (the tag text "ERR"): the window is not shown. The
    // catalogue's box has been shown, or Grid.Refusal says why.
    bool Failed = false;
    std::string Caption; // "削孔径－" and the kind's name
    TendonComboModel Steels;
    DrillingView View;
};

enum class DrillingStepStatus {
    Done,
    // Saving what was shown failed before the switch (its box has been
    // shown): nothing was saved or switched, and what was shown (View) is
    // shown on, with every entry.
    SaveFailed,
    // Row 1 has no single drilling type ticked (Refusal): nothing was saved
    // or switched, the window shows the message and keeps what it shows.
    ChoiceRefused,
    // The new method or type could not be shown; the previous one is shown
    // again (View) and nothing was lost.
    FillFailed,
};

struct DrillingStep {
    DrillingStepStatus Status = DrillingStepStatus::Done;
    std::optional<Message> Refusal; // a type the grid cannot hold, or the refused choice, to show
    DrillingView View;
    DrillingChoiceRow Row{}; // row 1 afterwards
};

// An edit of a diameter cell.
struct DiameterEdit {
    bool Accepted = false;
    std::string CellText;           // what the cell shows afterwards (the value kept when refused)
    std::optional<Message> Refusal; // the message of a refused value, "入力エラー"
};

// The check of row 1 (and the first step of a save).
struct DrillingChoiceCheck {
    std::int16_t Result = 0; // 1..5 the ticked type, -1 none ticked, -2 several
    std::optional<Message> Refusal;
    DrillingChoiceRow Row{}; // row 1 afterwards (the last selected type ticked again after a refusal)
};

// The names of the five drilling types, [type][line].
using DrillingTypeNames = std::array<std::array<std::string, kDrillingNameLines>, kDrillingTypeCount>;

class DrillingMasterSession {
public:
    DrillingMasterSession(AnchorState& state, MessageSink& sink) : state_(state), sink_(sink) {}

    // Loads the master for the tendon kind at position kindIndex of the kind
    // list and shows its first method.
    DrillingOpening Open(std::int16_t kindIndex);
    // The method at position listIndex of the steel list. Unless the window
    // is still busy showing one, what was shown is saved first.
    DrillingStep ChooseMethod(std::int16_t listIndex);
    // Tendon type t (0..6). While busy (loading, showing a new method) only
    // the choice changes; otherwise what was shown is saved and the type's
    // rows are shown.
    DrillingStep ChooseTendonType(std::int16_t type);
    bool Busy() const noexcept { return busy_; }

    // The user ticked (or unticked) the box of drilling type d (0..4) in
    // row 1; row 1 works as a one-of-five choice.
    DrillingChoiceRow TickDrillingType(std::int16_t d, bool ticked);
    const DrillingChoiceRow& ChoiceRow() const noexcept { return choice_; }

    // The text the user left in the diameter cell of tendon slot `slot`
    // (grid row slot + 2), drilling type d (0..4). Blank or a value that
    // rounds to 0 empties the cell; a value outside 1..999 or no number is
    // refused and the cell keeps its value.
    DiameterEdit EditDiameter(std::int16_t slot, std::int16_t d, std::string_view text);
    // Diameters of the shown tendons, 0 = none; index = tendon slot.
    const std::vector<std::array<std::int16_t, kDrillingTypeCount>>& Diameters() const noexcept { return diameters_; }

    // The single ticked drilling type (1..5), or -1 / -2 with the message.
    DrillingChoiceCheck CheckDrillingChoice();

    // Saves what is shown (the drilling type of the shown tendon type and
    // the diameters of its tendons) in one transaction over the method
    // master and the tendon catalogue. 0 saved (or nothing shown to save);
    // 1 nothing saved (Refusal from the check, or the catalogue's box has
    // been shown).
    struct SaveResult {
        std::int16_t Status = 0;
        std::optional<Message> Refusal;
        DrillingChoiceRow Row{};
    };
    SaveResult Save();

    // The drilling-type names of the shown method, right-trimmed, for the
    // name dialog.
    DrillingTypeNames TypeNames() const;
    // Stores the names (each line right-trimmed) in the method master and
    // the method table. A line that CP932 cannot write or that is wider than
    // the field is refused (nothing saved); a catalogue failure has shown
    // its box. The new headings on success.
    struct RenameResult {
        bool Saved = false;
        std::optional<Message> Refusal;
        SakuHeadersModel Headings;
    };
    RenameResult RenameDrillingTypes(const DrillingTypeNames& names);

private:
    TendonTypeOptions typeOptions() const;
    // Fills the grid for the current method and type; false when the fill
    // failed.
    bool fill(DrillingView& view, std::optional<Message>& refusal);
    void takeGrid();
    // Saves before a switch; false (step filled in) when the switch must not
    // happen.
    bool saveBeforeSwitch(DrillingStep& step);
    DrillingChoiceRow storedChoice() const;

    AnchorState& state_;
    MessageSink& sink_;
    bool busy_ = false;
    std::int16_t lastTicked_ = 0; // 1..5 the type last ticked by the user, 0 none since the fill
    DrillingChoiceRow choice_{};
    std::vector<std::array<std::int16_t, kDrillingTypeCount>> diameters_;
    std::int16_t rowCount_ = 0; // the grid's row count
    DrillingView view_;         // what is shown
    bool shown_ = false;        // a method's rows are shown (a kind without steels shows none)
};

} // namespace tarvek::anchor
