/*
 * Holds the state of one opening of the settings dialog, apart from its controls. The session
 * copies the library's tables when it is built, the page methods read and change that copy, and
 * Confirm commits it, so dropping the session discards the edits. The tab is the exception: it
 * goes straight to the library and survives a cancel. The quantity settings pass through a
 * temporary CCom132table in both directions.
 */
#include "cad/slopecommands/engine/rocknet/SettingsDialogRules.h"

#include "cad/slopecommands/engine/rocknet/CCom130Setting.h"

#include <algorithm>
#include <exception>

namespace tarvek::cad::slope {

namespace {

bool rocknetSettingsPatternValid(int pattern)
{
    return pattern >= 0 && pattern < kRocknetPatternCount;
}

// Said when the profile file kept some values back (the program's own
// wording at its end).
constexpr const char* kRocknetSettingsNotSavedLead = "次の設定は保存できませんでした:";

} // namespace

std::string RocknetPatternName(int pattern)
{
    return rocknetSettingsPatternValid(pattern) ? kRocknetPatternNames[static_cast<std::size_t>(pattern)] : "";
}

RocknetSettingsDialogSession::RocknetSettingsDialogSession(RocknetLibrary& library, int pattern)
    : library_(library), pattern_(pattern), edited_(library.tables)
{
}

// For a kind out of range the row comes back with null name pointers, so check the kind before
// showing the names.
RocknetRopePageRow RocknetSettingsDialogSession::RopeRow(int kind) const
{
    RocknetRopePageRow row;
    if (kind < 0 || kind >= kRocknetRopeKinds)
        return row;
    const auto p = static_cast<std::size_t>(rocknetSettingsPatternValid(pattern_) ? pattern_ : 0);
    const auto k = static_cast<std::size_t>(kind);
    // Either list must fit the row's four name slots, since the copy below checks no length.
    const auto& names = kind == 5 ? kNetKikaku : kRopeKikaku;
    std::copy(names.begin(), names.end(), row.names.begin());
    row.spec = edited_.kikakuId1[p][k];
    row.lineTypeRow = edited_.ltype[p][k] + 1;
    return row;
}

// Undoes the shift of RopeRow: row 0 is stored as line type -1, row 3 as 2. Unlike RopeRow it does
// not fall back to pattern 0, which would overwrite another pattern's values.
void RocknetSettingsDialogSession::SaveRopePage(const RocknetRopeSelections& specs,
                                                const RocknetRopeSelections& lineTypeRows)
{
    if (!rocknetSettingsPatternValid(pattern_))
        return;
    const auto p = static_cast<std::size_t>(pattern_);
    for (std::size_t k = 0; k < kRocknetRopeKinds; ++k) {
        if (specs[k] >= 0)
            edited_.kikakuId1[p][k] = specs[k];
        if (lineTypeRows[k] >= 0)
            edited_.ltype[p][k] = lineTypeRows[k] - 1;
    }
}

// Needs no valid pattern, as it writes every row of the copy; a kind with selection -1 keeps its
// own line type in each pattern.
void RocknetSettingsDialogSession::ApplyLinetypesToAll(const RocknetRopeSelections& lineTypeRows)
{
    for (auto& row : edited_.ltype)
        for (std::size_t k = 0; k < kRocknetRopeKinds; ++k)
            if (lineTypeRows[k] >= 0)
                row[k] = lineTypeRows[k] - 1;
}

void RocknetSettingsDialogSession::ResetToDefaults()
{
    edited_ = RocknetDefaultTables();
}

std::string RocknetSettingsDialogSession::Confirm()
{
    try {
        // A partial refusal is returned as a list of names, not thrown: two refused names give the
        // lead line and two more lines.
        const std::vector<std::string> refused = CommitRocknetTables(library_, edited_);
        if (refused.empty())
            return {};
        std::string text = kRocknetSettingsNotSavedLead;
        for (const std::string& name : refused)
            text += "\n" + name;
        return text;
    } catch (const std::exception& e) {
        // The tables and strings are the session's all the same; the profile
        // is written again when the program ends.
        return e.what();
    }
}

int RocknetSettingsDialogSession::OpeningTab() const
{
    // Any remembered value other than the parts tab opens the rope page.
    return library_.settingsDialogTab == kRocknetSettingsTabParts ? kRocknetSettingsTabParts : kRocknetSettingsTabRopes;
}

void RocknetSettingsDialogSession::TabShown(int tab)
{
    if (tab == kRocknetSettingsTabRopes || tab == kRocknetSettingsTabParts)
        library_.settingsDialogTab = tab;
}

NetQuantitySettings OpenRocknetQuantitySettings(const NetQuantityLibrary& library)
{
    CCom132table list;
    LoadQuantitySettings(library, list);
    return list.m_settings;
}

void ConfirmRocknetQuantitySettings(NetQuantityLibrary& library, const NetQuantitySettings& settings)
{
    CCom132table list;
    list.m_settings = settings;
    StoreQuantitySettings(library, list);
}

} // namespace tarvek::cad::slope
