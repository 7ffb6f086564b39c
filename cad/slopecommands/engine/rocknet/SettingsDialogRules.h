#pragma once
// The rules of the drawing command's two settings dialogs as plain values.
//
// "防護網付属品 設定" edits the shared tables for one net pattern: the "ロープ"
// page the rope and net specifications and line types, the "付属品" page the
// accessory parts. The dialog works on a copy of the tables: "初期設定に戻す"
// and "すべての防護網形式に線種を適用" change the copy, the pages save into it,
// and only OK makes it the library's, rebuilds the profile strings and saves
// the profile file at once. Cancel leaves the tables as they were.
//
// "数量設定" edits the six quantity settings of the net quantity list: it
// opens on the shared list's and OK stores them there.

#include "cad/slopecommands/engine/rocknet/CCom132Table.h"
#include "cad/slopecommands/engine/rocknet/RocknetLibrary.h"

#include <array>
#include <string>

namespace tarvek::cad::slope {

inline constexpr const char* kRocknetSettingsDialogCaption = "防護網付属品 設定";
inline constexpr const char* kRocknetQuantitySettingsCaption = "数量設定";
inline constexpr const char* kRocknetResetQuestion = "全種類の落石防護網を初期状態にします。";
inline constexpr int kRocknetSettingsTabRopes = 0;
inline constexpr int kRocknetSettingsTabParts = 1;

// The names of the six patterns, as the dialog labels them.
inline constexpr std::array<const char*, kRocknetPatternCount> kRocknetPatternNames = {
    "覆式 500型（Ｌ型）",       "覆式 1000型（Ｍ型）",        "覆式 1500型（Ｈ型）",
    "ポケット式 500型（Ｌ型）", "ポケット式　1000型（Ｍ型）", "ポケット式 1500型（Ｈ型）"};
// The pattern's name; "" for a pattern outside 0..5 (the label keeps its
// text).
std::string RocknetPatternName(int pattern);

// The rope page's rows by rope kind.
inline constexpr std::array<const char*, kRocknetRopeKinds> kRocknetRopeRowLabels = {
    "吊りロープ", "主ロープ　（縦）", "主ロープ　（横）", "補助ロープ（縦）", "補助ロープ（横）", "金網"};

// What one row of the rope page shows: the four specification names (the
// rope names, the net's for kind 5), the selected one, and the row of the
// line-type list (row 0 is line type -1, row n line type n - 1).
struct RocknetRopePageRow {
    std::array<const char*, 4> names{};
    int spec = 0;
    int lineTypeRow = 0;
    bool operator==(const RocknetRopePageRow&) const = default;
};

// The selections of the rope page's lists by rope kind; -1: nothing
// selected (the entry keeps its value).
using RocknetRopeSelections = std::array<int, kRocknetRopeKinds>;

// One opening of "防護網付属品 設定" on the pattern of the settings.
class RocknetSettingsDialogSession {
public:
    RocknetSettingsDialogSession(RocknetLibrary& library, int pattern);

    int Pattern() const noexcept { return pattern_; }
    // The copy the pages show and save into.
    RocknetTables& Edited() noexcept { return edited_; }
    const RocknetTables& Edited() const noexcept { return edited_; }

    // Loading the rope page: the row of a rope kind 0..5 for the pattern (a
    // pattern outside 0..5 shows pattern 0's).
    RocknetRopePageRow RopeRow(int kind) const;
    // Saving the rope page: the specifications and line types of the pattern
    // from the lists' selections (nothing for a pattern outside 0..5).
    void SaveRopePage(const RocknetRopeSelections& specs, const RocknetRopeSelections& lineTypeRows);
    // "すべての防護網形式に線種を適用": the chosen line types into every
    // pattern's row.
    void ApplyLinetypesToAll(const RocknetRopeSelections& lineTypeRows);
    // "初期設定に戻す" answered OK: every table of the copy back to its
    // defaults (the pages load again from it).
    void ResetToDefaults();

    // OK (the pages saved): the copy becomes the library's tables, the
    // strings are rebuilt, written to the profile and the profile file saved.
    // What to tell the user when the save failed ("" when it did not).
    std::string Confirm();

    // The tab shown at the opening (the last one shown); remembers `tab`.
    int OpeningTab() const;
    void TabShown(int tab);

private:
    RocknetLibrary& library_;
    int pattern_;
    RocknetTables edited_;
};

// "数量設定": the six settings it opens with (the shared list's), and OK.
NetQuantitySettings OpenRocknetQuantitySettings(const NetQuantityLibrary& library);
void ConfirmRocknetQuantitySettings(NetQuantityLibrary& library, const NetQuantitySettings& settings);

} // namespace tarvek::cad::slope
