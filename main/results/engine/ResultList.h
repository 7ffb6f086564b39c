#pragma once
// The list of a layout search's patterns as the results window shows it:
// the pattern list (31 columns: 7 shown, 23 hidden working columns holding
// every other value as display text, and the reaction-body column 31), the
// detail list (13 columns) and the total list (2 columns), which mirror
// cells of the pattern list row by row. Everything the window does with the
// list (picking one row, sorting, the highlight, the clipboard text, the
// snapshot the list outputs read) is an operation here, so it is tested
// without a display and the window only paints.
//
// Rows and columns are 1-based as in the window; row r of a fresh list holds
// pattern index r - 1, and column 19 keeps that index through every sort.

#include "common/MessageSink.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tarvek::layout {
class LayoutSearchTables;
}

namespace tarvek::results {

inline constexpr int kPatternColumns = 31;
inline constexpr int kDetailColumns = 13;
inline constexpr int kTotalColumns = 2;
inline constexpr int kHeaderRows = 4;

inline constexpr int kCheckColumn = 1;
inline constexpr int kPatternIndexColumn = 19;
inline constexpr int kBodySpecColumn = 31;

inline constexpr float kNotComputed = -9.0E+10f; // days the estimate did not compute

enum class ListKind { Pattern, Detail, Total };

enum class CellColour { Black, Red };
enum class CellAlign { Default, Left, Right, Centre };

struct ListCell {
    std::string text;
    CellColour colour = CellColour::Black;
    CellAlign align = CellAlign::Default;

    bool operator==(const ListCell&) const = default;
};

// What the list takes from the case: the estimate options and the
// reaction-body type (Type_Han, 0..23).
struct ResultListOptions {
    bool maintenance = false; // the estimate conditions' IsIjikanri
    bool days = false;        // IsDayConstruct
    int typeHan = 0;
    bool afterSearch = false; // opened right after a finished search: the first row is checked
};

// One column of one list: header rows 1..4, width in characters, hidden.
struct ColumnSpec {
    std::array<std::string, kHeaderRows> header;
    double width = 0.0;
    bool hidden = false;
};

// The columns of a list for these options, index 0 = column 1.
std::vector<ColumnSpec> ListColumns(ListKind kind, const ResultListOptions& options);

// The last shown detail column (13, 12 or 11).
int LastDetailColumn(const ResultListOptions& options);

// The pattern-list column a detail or total column shows (detail 9 shows 28,
// or "-" when column 27 reads -1).
int MirroredColumn(ListKind kind, int col);

// A text with every line feed removed (carriage returns stay).
std::string RemoveLineFeeds(const std::string& text);

// Thousand yen of an amount in yen: truncated (anchor works and reaction
// body) or rounded with halves to the even number (maintenance).
std::int32_t ThousandsTruncated(std::int32_t yen);
std::int32_t ThousandsRounded(std::int32_t yen);

// Whether a result code marks an anchor error (1 to 6).
bool IsAnchorError(std::int16_t code);
// The body error text of codes 8, 9 and 10; empty for any other code.
std::string BodyErrorText(std::int16_t code);

// One sort key: a pattern-list column, descending or not.
struct SortKey {
    int column = 0;
    bool descending = false;
};

// The keys the stored choice gives: key k when its column is not 99,
// descending when its order is not 0.
std::vector<SortKey> SortKeysOf(const std::array<std::int16_t, 3>& columns, const std::array<std::int16_t, 3>& orders);

// The comparison of two cell texts under one key: numbers by value, other
// texts as texts (numbers before texts), an empty text after every other
// whichever the order. Negative, 0 or positive.
int CompareCellTexts(const std::string& a, const std::string& b, bool descending);

class ResultList {
public:
    ResultList() = default;

    // The list of the stored patterns of `tables`. It writes what the old
    // window wrote into the working records while filling: an anchor error's
    // free, total and per-10 m lengths become 0, an anchor amount that is not
    // shown becomes -1, and the body text of codes 8 to 10 their error texts.
    static ResultList Build(layout::LayoutSearchTables& tables, const ResultListOptions& options);

    const ResultListOptions& options() const { return options_; }
    int RowCount() const { return static_cast<int>(rows_.size()); }

    // Cells (1-based); an index outside is run-time error 9.
    const ListCell& Cell(int col, int row) const;
    ListCell DetailCell(int col, int row) const;
    ListCell TotalCell(int col, int row) const;
    ListCell CellOf(ListKind kind, int col, int row) const;

    // Check boxes of column 1.
    bool IsChecked(int row) const;
    int CheckedRow() const { return checkedRow_; }
    int FirstCheckedRow() const;
    // A click in the check column: the clicked row becomes the one ticked
    // row (a click on the chosen row keeps it ticked). Other columns: nothing.
    void Click(int col, int row);
    // A change of a box that came without a click (keyboard).
    void SetChecked(int row, bool checked);

    // The highlighted row (0 for none) and the painting rule: light green
    // over the highlighted row except the check column, white elsewhere.
    int HighlightedRow() const { return highlightedRow_; }
    void HighlightRows(int oldRow, int newRow);
    void ClearHighlights() { highlightedRow_ = 0; }
    bool IsPainted(ListKind kind, int col, int row) const;

    // Sorts whole rows by the keys (stable); afterwards the checked row is
    // the last ticked one. Highlights are cleared; the window highlights the
    // checked row again.
    void Sort(const std::vector<SortKey>& keys);

    // The pattern index of a row (column 19); -1 when it does not read as one.
    int PatternIndexOfRow(int row) const;

    // The list as tab-separated text: four header lines and one line per
    // row, shown columns only, every field followed by a tab, lines ended by
    // a line feed. Empty for an empty list.
    std::string ClipboardText() const;

    // The snapshot the list outputs read: entry [c][i - 1] is the text of
    // pattern-list column c (2..31) of row i; columns 0 and 1 stay empty.
    std::vector<std::vector<std::string>> CollectListTexts() const;

    // The opening of the window: right after a search the first row (after
    // sorting) is checked; the list is sorted by the kept keys and the
    // checked row is ticked and highlighted.
    void Open(const std::vector<SortKey>& keys);

private:
    struct Row {
        std::array<ListCell, kPatternColumns + 1> cells; // [0] unused
        bool checked = false;
    };
    const Row& RowAt(int row) const;
    Row& RowAt(int row);

    ResultListOptions options_;
    std::vector<Row> rows_;
    int checkedRow_ = 0;
    int highlightedRow_ = 0;
};

// ----- Command refusals shared by the onward commands -----

Message SelectionErrorMessage();

// The pattern index of the first ticked row, or nothing after showing the
// selection error.
std::optional<int> SelectedPattern(const ResultList& list, MessageSink& sink);

// The refusals of a pattern that cannot go on (AncRyoku or Kettei_La 0).
enum class OnwardStep { DetailedCalculation, Quantity, RangeBodies };
// Nothing when the step may go on, else its message.
std::optional<Message> RefuseOnward(OnwardStep step, const layout::LayoutSearchTables& tables, int patternIndex);

// The question before the hand-over to the detailed calculation.
Message DetailedCalculationQuestion();

// The row of the anchor library's last calculation that is pattern
// `patternIndex` among the `tendonCount` tendons of its layout (1-based);
// nothing with a message when the case has no tendon.
std::optional<int> AnchorReportRow(int patternIndex, int tendonCount, MessageSink& sink);

// What "閉じる" shows: the pattern index of the checked row (0 when its
// cell is empty or negative), nothing with no checked row.
std::optional<int> PatternShownOnClose(const ResultList& list);

} // namespace tarvek::results
