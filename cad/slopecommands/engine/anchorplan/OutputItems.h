#pragma once
// "出力項目の設定": which items the two drawn tables carry. The list tab's
// dialog edits the specification table's 20 switches of CAncSettei, the type
// tab's the type table's 10; both are the same window over a table of their
// entries. Each dialog works on a copy of the settings and stores it only on
// OK; the five soil classes are greyed (keeping their ticks) while "存在する
// 土質のみ出力する" is on.

#include "cad/slopecommands/engine/anchorplan/CAncSettei.h"

#include <optional>
#include <span>

namespace tarvek::cad::slope {

enum class OutputItemsKind {
    Kikaku, // 規格一覧表: CAncSettei::m_bAncCadOut
    Type,   // タイプ別集計表: CAncSettei::m_bTypeCadOut
};

// One check box: the switch's entry (from 1), the control's number, its
// caption, the group box it stands in and the switch's default.
struct OutputItem {
    int entry;
    int id;
    const char* caption;
    const char* group;
    int defaultValue;
};

struct OutputItemsTable {
    OutputItemsKind kind;
    const char* caption;   // the window's
    const char* frame;     // the group box around every group
    const char* resetText; // the button that restores the defaults
    std::span<const OutputItem> items;
    int soilOnlyEntry;                // "存在する土質のみ出力する"
    std::span<const int> soilEntries; // greyed while soilOnlyEntry is on
};

const OutputItemsTable& OutputItemsOf(OutputItemsKind kind);

// The dialog the output settings button opens on a tab of the plan dialog:
// the list tab's and the type tab's; none on the others.
std::optional<OutputItemsKind> OutputItemsForTab(int tab);

// A switch of the kind's table (entry from 1); CadError for an entry the
// table does not have.
int& OutputItemFlag(CAncSettei& settings, OutputItemsKind kind, int entry);
int OutputItemFlag(const CAncSettei& settings, OutputItemsKind kind, int entry);

// One use of the dialog: the settings it was given and the working copy
// its check boxes show.
class OutputItemsEdit {
public:
    OutputItemsEdit(OutputItemsKind kind, CAncSettei& settings);

    const OutputItemsTable& Table() const noexcept { return table_; }
    const CAncSettei& Working() const noexcept { return working_; }

    bool IsOn(int entry) const;
    void Set(int entry, bool on);
    // The soil classes are greyed while "存在する土質のみ出力する" is on;
    // every other box is always enabled.
    bool IsEnabled(int entry) const;
    // "初期状態にする": this table's switches of the copy to their defaults;
    // nothing is stored yet.
    void Reset();
    // OK: the whole copy into the settings, each switch of this table 1 or 0
    // as its box shows it.
    void Apply();

private:
    const OutputItemsTable& table_;
    CAncSettei& settings_;
    CAncSettei working_;
};

} // namespace tarvek::cad::slope
