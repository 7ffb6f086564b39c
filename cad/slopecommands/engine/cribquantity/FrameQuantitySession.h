#pragma once
// The rules of the dialog "ﾌﾚｰﾑの数量集計" as a session the window only
// shows: the session keeps a model of the dialog's controls (the table
// selector, the frame list and counts grids as rows of cell texts, the radio
// buttons, check boxes, summary and selection message), the window paints
// the model and forwards every user action to the operation named after it,
// then paints again. The rules thus run, and are tested, without a window.
//
// The session works on the library's dialog state, the frame-length texts'
// settings (decimals and rounding), the anchor diameter, the quantity
// conditions it registers into, and the host of the drawing. It is cheap:
// a command makes one whenever it needs one; whatever must last is in the
// libraries.
//
// Every change of the drawing's tables marks the drawing modified (the
// host's table-modified notice with 1), so that closing the drawing asks
// before the tables are lost.

#include "cad/slopecommands/engine/cribquantity/CribQuantityWindows.h"
#include "cad/slopecommands/engine/cribquantity/FrameQuantityLibrary.h"
#include "cad/slopecommands/engine/cribquantity/FrameTable.h"

#include "platform/cadcore/Com105Table.h"

#include <array>
#include <string>
#include <vector>

namespace tarvek::cad {
class CMyObList;
class HostView;
} // namespace tarvek::cad

namespace tarvek::cad::slope {

struct CribFrameLibrary;
struct CribQuantityLibrary;
struct FrameLengthLibrary;

// The grids' heading texts: the corner first, then the columns; the counts
// grid's row headings.
inline constexpr std::array<const char*, 5> kFrameListHeadings = {"No.", "番号文字", "長さ", "( 長さ ）", "登録"};
inline constexpr std::array<const char*, 3> kFrameCountHeadings = {"項目名", "数量", "登録"};
inline constexpr std::array<const char*, 3> kFrameCountRows = {"格子点数", "主アンカー個数", "補助アンカー個数"};
// A counted frame or a registered count, and the other mark.
inline constexpr const char* kFrameMarkOn = "●";
inline constexpr const char* kFrameMarkOff = "-";

// The questions of "集計表削除" and "全てクリア" ("%s" the table's name).
inline constexpr const char* kFrameDeleteQuestion = "「%s」を削除します。\nよろしいですか？";
inline constexpr const char* kFrameDeleteCaption = "削除";
inline constexpr const char* kFrameClearQuestion = "全ての表のデータを削除します。\nよろしいですか？";
inline constexpr const char* kFrameClearCaption = "全てクリア";

// What the window does after an action.
enum class FrameDialogStep {
    Stay,        // stays open
    CloseOk,     // closes with OK
    CloseCancel, // closes with cancel
};

// The controls as the window shows them.
struct FrameQuantityModel {
    // 1352: the tables' names and the current one.
    std::vector<std::string> tableNames;
    int currentTable = 0;
    // 1136: row r (from 1) is list[r - 1]; its columns 1 to 4 (number,
    // length, bracketed length, "●"/"-").
    std::vector<std::array<std::string, 4>> list;
    // 1137: rows 1 to 3 (grid points, main anchors, auxiliary anchors), its
    // columns 1 (count) and 2 ("●"/"-").
    std::array<std::array<std::string, 2>, 3> counts{};
    // The set radio button among 1133, 1134, 1135, 1139 (0 to 3), -1 none.
    int radio = -1;
    // 1144 "(長さ) あり" and 1145 "図面に表を追加する" (hidden).
    int bracketCheck = 0;
    int addTableCheck = 1;
    // Column 3 of the list hidden; 1141 "長さ→(長さ)　コピー" enabled.
    bool bracketColumnHidden = true;
    bool copyToBracketsEnabled = false;
    // 1138 and 1084.
    std::string summary;
    std::string message;
};

class FrameQuantitySession {
public:
    // All must outlive the session. Takes the drawing's tables from the
    // host (as the opening and each reading do again).
    FrameQuantitySession(FrameQuantityLibrary& library, FrameLengthLibrary& frameLength, CribFrameLibrary& cribFrame,
                         CribQuantityLibrary& conditions, HostView& host);

    FrameQuantityLibrary& Library() noexcept { return library_; }
    HostView& Host() noexcept { return host_; }
    const FrameQuantityDialogState& State() const noexcept { return library_.dialog; }
    const FrameQuantityModel& Model() const noexcept { return model_; }

    // --- what the command uses ------------------------------------------------
    // Opens the dialog: takes the drawing's tables, fills the controls,
    // selects the current table's balloons, then runs the window; the
    // window's answer.
    FrameQuantityDialogResult Run();
    // The opening alone (Run does it before the window shows).
    void Open();
    // Reads a group of copies of the selected entities (the picks, counts,
    // totals, kind and the most decimals); takes the drawing's tables again.
    void ReadSelection(const CMyObList& group);
    // Forgets the picks.
    void ClearPicks();
    // After the dialog closed with OK: the flagged counts, and the length
    // total by the current table's kind unless the dialog's kind is 3, into
    // the quantity conditions (the separate-lengths switch is left alone).
    void RegisterAfterOk();
    // The drawing's tables (the dialog's own list while the host has none)
    // and the current table, kept valid (never empty, the selection inside).
    CCom105table& Tables();
    CCom105data& CurrentTable();
    // What the frame-length table builders read.
    FrameTableSource TableSource();

    // --- the dialog's actions -------------------------------------------------
    // 1353 "新規の集計表".
    void NewTable();
    // 1352: the selector chose table `index` (one outside the list is ignored).
    void SelectTable(int index);
    // 1354 "名称変更".
    void RenameTable();
    // 1355 "集計表削除", after the question.
    void DeleteTable();
    // 1360 "全てクリア", after the question.
    void ClearAll();
    // 1356 "図面から\n数量を取得".
    FrameDialogStep PickFromDrawing();
    // 1 "CADへ\n一覧表追加".
    FrameDialogStep Ok();
    // 2 (cancel, the close box) and 1357 "閉じる".
    FrameDialogStep Close();
    // 1358 "枠長合計を登録".
    void RegisterLengthTotal();
    // 1359 "アンカー個数を登録".
    void RegisterCounts();
    // 1143 "クリップボード へコピー": the list from column 1, row 0 (the
    // headings) to column 4, the last row, tab-separated, each row ended by a
    // line feed, a hidden column left out (as the grid copies it).
    std::string ClipboardText() const;
    // 1141 "長さ→(長さ)　コピー".
    void CopyLengthsToBrackets();
    // 1142 "設定".
    void LabelSettings();
    // 1144 "(長さ) あり" and 1145 "図面に表を追加する" clicked.
    void SetBracket(bool on);
    void SetAddTable(bool on);
    // 1133, 1134, 1135, 1139: the radio button of `kind` (0 to 3) set.
    void ChooseKind(int kind);
    // The list grid: a click on a cell; a cell's text changed by the user.
    void ListCellClicked(int col, int row);
    void ListCellChanged(int col, int row, const std::string& text);
    // The counts grid: a click on a cell; a count typed (column 1).
    void CountCellClicked(int col, int row);
    void CountCellChanged(int col, int row, const std::string& text);

    // --- the dialog's rules, open for tests ------------------------------------
    void FillFromTable();
    void FillList();
    void StoreToTable();
    void UpdateTotals();
    void SelectTableBalloons();

private:
    // Takes the drawing's tables from the host (or the dialog's own list).
    void TakeTables();
    void ShowSelectionMessage();
    void SumCountedRows(bool raiseDecimals);
    void TakeTableShown();
    void ShowCurrentTable();
    void LoadControls();
    void MarkModifiedSince(const CCom105table& before);

    FrameQuantityLibrary& library_;
    FrameLengthLibrary& frameLength_;
    CribFrameLibrary& cribFrame_;
    CribQuantityLibrary& conditions_;
    HostView& host_;
    FrameQuantityModel model_;
    // Open has filled the model: only then has StoreToTable anything to
    // store.
    bool opened_ = false;
};

} // namespace tarvek::cad::slope
