#pragma once
// What the crib-frame quantity setting command keeps while the library is
// loaded: the exit action its dialog leaves for it, the remembered add-table
// flag, the most decimals of the lengths read, and the state of the one
// dialog "ﾌﾚｰﾑの数量集計" (every run shows the same dialog, so its picks,
// counts, totals, kind, flags and copies carry over from one run to the
// next). Also the windows of both crib-frame quantity commands.
//
// The drawing's tables are the document's, never the library's: the dialog
// takes them from the host each time it opens and each time it reads a
// selection, and forgets them when the host has none or the command ends, so
// no run reaches the tables of a drawing that has since been closed.

#include "cad/slopecommands/engine/cribquantity/CribQuantityWindows.h"

#include "platform/cadcore/Com105Table.h"

#include <memory>
#include <string>
#include <vector>

namespace tarvek::cad::slope {

// The exit action: what the command does once the dialog has closed.
inline constexpr int kFrameExitNone = 0;
inline constexpr int kFrameExitPick = 1;     // "図面から\n数量を取得": pick in the drawing
inline constexpr int kFrameExitAddTable = 2; // "CADへ\n一覧表追加": place the table
inline constexpr int kFrameExitClose = 3;    // "閉じる", the close box

// The registration kinds of a table (CCom105data::nKind) and of the dialog's
// radio buttons: how its length total goes into the quantity conditions.
inline constexpr int kFrameKindHorizontal = 0; // "横枠長の合計として登録": Lb
inline constexpr int kFrameKindVertical = 1;   // "縦枠長の合計として登録": La
inline constexpr int kFrameKindTotal = 2;      // "総枠長として登録": Lo
inline constexpr int kFrameKindNone = 3;       // "登録しない"

// A balloon accepted from the last selection read: the texts the dialog
// takes from it (the group of copies it was read from is gone by the time the
// dialog uses them).
struct FrameQuantityPick {
    std::string lineText;    // the leader's text: length, and "\r\n" + the bracketed length
    std::string balloonText; // the frame's number
    std::string entName;     // the drawing balloon's entity name

    bool operator==(const FrameQuantityPick&) const = default;
};

// The dialog's members beyond its controls.
struct FrameQuantityDialogState {
    // The drawing's tables while a command runs (the host's, not owned);
    // null when the host gave none.
    CCom105table* table = nullptr;
    // The balloons accepted from the last selection read, in pick order.
    std::vector<FrameQuantityPick> picks;
    // Counts of the last selection read, replaced by the current table's
    // when a table is shown.
    int circles = 0;
    int gridPoints = 0;
    int mainAnchors = 0;
    int subAnchors = 0;
    int pullouts = 0;
    int accepted = 0;
    // The sums the dialog shows.
    double lengthTotal = 0.0;
    double kakkoTotal = 0.0;
    // Chosen with the radio buttons (kFrameKind…).
    int kind = kFrameKindHorizontal;
    // The counts grid's "●" marks.
    int registerGridPoints = 0;
    int registerMainAnchors = 0;
    int registerSubAnchors = 0;
    // "(長さ) あり": bracketed lengths shown and drawn.
    int bracket = 0;
    // "図面に表を追加する" (hidden).
    int addTable = 1;
    // Working copies of the frame-length texts' decimals and rounding,
    // taken at each opening; the line types live only here.
    int digits1 = 2;
    int digits2 = 2;
    int rounding1 = 1;
    int rounding2 = 1;
    int lineType1 = 0;
    int lineType2 = 0;
};

struct FrameQuantityLibrary {
    FrameQuantityLibrary();
    FrameQuantityLibrary(const FrameQuantityLibrary&) = delete;
    FrameQuantityLibrary& operator=(const FrameQuantityLibrary&) = delete;

    // Set by the dialog's buttons; reset by each new command.
    int exitAction = kFrameExitNone;
    // The add-table flag as the last OK left it.
    int rememberedAddTable = 1;
    // The most decimals of the lengths read or counted (never lowered).
    int maxDecimals = 0;

    FrameQuantityDialogState dialog;

    // What the dialog works on while the host has no tables: a list of its
    // own, which no drawing keeps.
    CCom105table detached;

    // Both crib-frame quantity commands' windows (the stand-in until the
    // forms install theirs).
    std::shared_ptr<CribQuantityWindows> windows;

    // Forgets the drawing's tables (the command calls it when it ends).
    void ForgetTable() noexcept { dialog.table = nullptr; }
};

} // namespace tarvek::cad::slope
