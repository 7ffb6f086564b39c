#pragma once
// The steel registration's way into the library: the user-registered tendon
// kind (code 9) holds the steels the user names, each with up to seven
// tendon-type names. The window shows the list and one steel's names and
// hands OK to Accept; the session checks the entries, asks about a delete,
// and writes every change of a store or a delete in one catalogue
// transaction (the method row, the tendon rows of removed types or of the
// deleted steel, its plate and nut names). The method table in memory
// changes only after that transaction has been committed, so a failure
// leaves the files and the table as they were and the window keeps what the
// user typed. Every message is shown through the library's message sink.

#include "anchorcalc/engine/AnchorState.h"
#include "anchorcalc/engine/SteelUseQuery.h"
#include "common/MessageSink.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvek::anchor {

// The first entry of the steel list.
inline constexpr std::string_view kNewSteelEntry = "(新規登録)";
// Bytes (CP932) a steel name and a tendon-type name may take. The widest
// factory method name takes 29; a type name is as wide as the name a steel
// without types gives its first type.
inline constexpr std::size_t kSteelNameBytes = 40;
inline constexpr std::size_t kSteelTypeNameBytes = 12;

// The type rows of the grid: row t + 1 is tendon type t.
using SteelTypeNames = std::array<std::string, kTmstTypeCount>;

// What the name box and the grid show.
struct SteelEntryView {
    std::string Name;
    SteelTypeNames TypeNames; // right-trimmed; empty = no such type

    bool operator==(const SteelEntryView&) const = default;
};

struct SteelRegistrationOpening {
    // "(新規登録)", then the live steels in method-number order.
    std::vector<std::string> Items;
    // The entry shown; -1 nothing selected (the kind has no header row, the
    // message has been shown).
    std::int16_t SelectedIndex = 0;
    SteelEntryView Shown;
};

enum class SteelAcceptStatus {
    Stay,    // nothing stored or deleted; the window stays open
    Stored,  // a steel registered or renamed
    Deleted, // a steel deleted
};

struct SteelAcceptResult {
    SteelAcceptStatus Status = SteelAcceptStatus::Stay;
    // The name box takes the focus (the name was refused).
    bool FocusName = false;
    // The grid row of this tendon type (0..6) takes the focus (its name was
    // refused); -1 none.
    std::int16_t FocusTypeRow = -1;
    // After a change: the entry for basS1::FillTendonCombo to select in the
    // tendon editor's list (which lacks "(新規登録)"): the entry of the
    // steel list minus 1, which the fill brings into its list's range.
    std::int16_t EditorIndex = 0;
};

class SteelRegistrationSession {
public:
    SteelRegistrationSession(AnchorState& state, MessageSink& sink, const SteelUseQuery* use)
        : state_(state), sink_(sink), use_(use)
    {
    }

    // Lists the steels and shows the one the tendon editor shows.
    SteelRegistrationOpening Open();
    // Shows list entry `entry` (0 "(新規登録)": everything empty).
    SteelEntryView Select(std::int16_t entry);
    std::int16_t SelectedEntry() const noexcept { return selected_; }
    const std::vector<std::string>& Items() const noexcept { return items_; }

    // OK with the name box's text and the seven grid rows: a name stores
    // (registers or renames), an empty name with a steel selected deletes
    // it after the user confirmed, an empty name for a new steel is refused.
    SteelAcceptResult Accept(std::string_view name, const SteelTypeNames& typeRows);

    // Registers a new steel ("(新規登録)" selected) or renames the selected
    // one, with its type names. True when stored.
    bool Store(std::string_view name, const SteelTypeNames& typeRows);
    // Deletes the selected steel: its method row is marked deleted, its
    // tendon rows and plate and nut names are removed. True when deleted.
    bool Delete();

private:
    // Method-table row of the kind's header, or nullopt.
    std::optional<std::int16_t> headRow() const;
    // The broken-master message when the kind has no header; true when it
    // has one.
    bool checkHead();
    bool refuseName(const std::string& name, const SteelTypeNames& types);
    bool inUse(std::int16_t meCode, std::int16_t type) const;
    // Empties the tendon editor's rows when it shows method-table row `row`.
    void forgetShownTendons(std::int16_t row);
    void showMessage(std::string text, std::string_view caption, MessageIcon icon);

    AnchorState& state_;
    MessageSink& sink_;
    const SteelUseQuery* use_;
    // Method-table row of each list entry; entry 0 ("(新規登録)") holds -1.
    std::vector<std::int16_t> rows_;
    std::vector<std::string> items_;
    std::int16_t selected_ = -1;
    // Where the last refused store wants the focus.
    bool focusName_ = false;
    std::int16_t focusTypeRow_ = -1;
};

} // namespace tarvek::anchor
