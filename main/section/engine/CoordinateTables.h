#pragma once
// The coordinate tables of the automatic-calculation window: which line a tab
// edits, what its grid shows, and the commands on it (insert, delete, delete
// last, the slip surface into the anchorage ground, delete everything). The
// commands ask their questions and show their refusals through a
// MessageSink and tell the window where to put the cursor afterwards; the
// window refreshes its grid and redraws.

#include "common/MessageSink.h"
#include "main/data/SectionData.h"

#include <string>
#include <vector>

namespace tarvek::section {

// The coordinate tabs.
inline constexpr int kGroundTab = 0;      // "地表面"
inline constexpr int kStrataTab = 1;      // "地層線"
inline constexpr int kSlipTab = 2;        // "すべり面"
inline constexpr int kAnchorageTab = 3;   // "定着地盤"
inline constexpr int kStrataTableTab = 4; // "地質"

// The line a tab edits: tab 0 the ground surface, tab 1 strata line
// 3 + strataChoice (the index chosen in the strata-line list, 0..19), tab 2
// the slip surface, tab 3 the anchorage ground, any other tab 0.
int CurrentLineIndex(int tab, int strataChoice);

// The grid that shows a line: 0, 1, 2 for the first three lines, 3 for every
// strata line.
int GridOfLine(int line);

// One row of a coordinate grid: x and y as "0.000", and on the slip surface
// and the anchorage ground the name of the point's kind.
struct GridRow {
    std::string X;
    std::string Y;
    std::string Kind;
};
std::vector<GridRow> GridRows(const SlopeSection& section, int line);

// What a command asks the window to do afterwards.
struct TableCommandOutcome {
    bool Changed = false;   // refresh the grid and redraw
    int CursorRow = 0;      // > 0: the grid's cursor to column 1 of this row
    bool FocusGrid = false; // the focus to the grid
    int MarkRow = 0;        // > 0: the point of this row marked on the view
};

// "挿入": asks "<row>行目に座標を挿入します。" (Yes by default), then inserts.
TableCommandOutcome InsertByButton(SlopeSection& section, int line, int activeRow, MessageSink& sink);
// The grid menu's "挿入": no question, the cursor stays.
TableCommandOutcome InsertByMenu(SlopeSection& section, int line, int activeRow, MessageSink& sink);

// "削除" on the rows firstRow..lastRow (one row: both the same): asks (No by
// default), then deletes the point at firstRow once per row.
TableCommandOutcome DeleteByButton(SlopeSection& section, int line, int firstRow, int lastRow, MessageSink& sink);
// The grid menu's "削除": no question.
TableCommandOutcome DeleteByMenu(SlopeSection& section, int line, int firstRow, int lastRow);

// "最後尾削除": no question.
TableCommandOutcome DeleteLast(SlopeSection& section, int line);

// "すべり面座標を代入": asks, then copies; true when copied.
bool CopySlipSurfaceByButton(SlopeSection& section, MessageSink& sink);

// "全削除": asks; true when the user agreed and the section was deleted (the
// window then clears its results and resets the layout conditions).
bool DeleteAllByButton(SlopeSection& section, MessageSink& sink);

// The questions, as the window shows them.
Message InsertQuestion(int row);
Message DeleteQuestion(int firstRow, int lastRow);
Message CopySlipSurfaceQuestion();
Message DeleteAllQuestion();

} // namespace tarvek::section
