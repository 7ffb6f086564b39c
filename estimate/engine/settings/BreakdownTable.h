#pragma once
// The breakdown table (内訳表) of one summary row of one step: the item lines
// of its general line, or on the other tabs the class lines of the items of
// one kind (labour, machine operation, material). The window frmUtiwake only
// shows what this model holds.

#include "estimate/engine/EstimateMarkers.h"
#include "estimate/engine/clsAmountCol.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvek::estimate {

// The cell texts both the summary and the breakdown tables show.
// A day value that was not calculated for its line.
inline constexpr std::string_view kDayNotCalculatedText = "-  \u3000";
inline constexpr std::string_view kCopiedMessage = "クリップボードにコピーしました。";

// The cell texts of the number columns: empty for the no-value markers, else
// the value in the column's picture.
std::string SingleCellText(float value, std::string_view picture);
std::string YenCellText(Yen value, std::string_view picture);
// A day value: "-  　" for -1.0, else as SingleCellText.
std::string DayCellText(float value, std::string_view picture);

// What a table hands the report of its cost or construction-day output, in
// the order the report takes them.
struct TableReportRequest {
    int RodoTableType = 0; // 1 summary, 2 breakdown, 3 day summary, 4 day breakdown, 5 and 6 of every step
    int RodoKind = 0;
    std::string AncAtari; // the summary's per-unit text; empty for a breakdown
    int TotalDan = 0;
    int CurDan = 0;                    // 0 for all steps
    int CurRow = 0;                    // the breakdown's general row; 0 for a summary
    std::optional<float> ExchangeRate; // day summaries only
};

// The tab captions (tab 1 to 4) and the keys an item line's name must contain
// on tabs 2 to 4.
inline constexpr std::array<std::string_view, 4> kBreakdownTabCaptions = {"工費内訳", "労務費", "機械運転費",
                                                                          "材料費(損耗費)"};
// Empty for tab 1, which lists every item line.
std::string_view BreakdownTabKey(int tab);

// Day columns are shown for site-cast bodies (7, 9, 10, 11) with days only.
bool BreakdownShowsDayColumns(int rodoKind, bool isDayConstruct);

class BreakdownTable {
public:
    static constexpr int kColumns = 9;
    // The grid's rows; a longer breakdown grows the grid.
    static constexpr int kGridRows = 30;
    using Row = std::array<std::string, kColumns>; // columns 1..9 at 0..8

    BreakdownTable(std::shared_ptr<const clsAmountCol> lines, int step, int stepCount, int row, int rodoKind,
                   bool isDayConstruct);

    bool DayColumns() const { return dayColumns_; }
    // lblHyoudai: the general line's name.
    const std::string& Title() const { return title_; }
    // 1 to 4; the table opens on tab 1.
    int Tab() const { return tab_; }
    void SelectTab(int tab);

    // At least kGridRows rows; rows past the written lines are empty.
    const std::vector<Row>& Rows() const { return rows_; }
    static const Row& HeadingRow();
    // lblKingaku: "金額 1,234 円", empty on a tab without matching lines.
    const std::string& AmountCaption() const { return amountCaption_; }
    // lblAtari: "(12.5 m 当り参考工費)".
    const std::string& AtariCaption() const { return atariCaption_; }

    // Everything the copy puts on the clipboard; none for an empty collection.
    std::optional<std::string> ClipboardText() const;

    // The breakdown (2) or its construction days (4).
    TableReportRequest CostReport() const;
    TableReportRequest DayReport() const;

    int Step() const { return step_; }
    int StepCount() const { return stepCount_; }
    int GeneralRow() const { return row_; }
    // The cost lines the table reads (the outputs print from them).
    const std::shared_ptr<const clsAmountCol>& Lines() const { return lines_; }

private:
    void fill();
    void writeLine(std::size_t gridRow, const clsAmount& line, bool closing, std::string_view quantityPicture);

    std::shared_ptr<const clsAmountCol> lines_;
    int step_;
    int stepCount_;
    int row_;
    bool dayConstruct_;
    int rodoKind_;
    bool dayColumns_;
    int tab_ = 1;
    std::shared_ptr<clsAmount> general_;
    std::string title_;
    std::vector<Row> rows_;
    std::string amountCaption_;
    std::string atariCaption_;
};

} // namespace tarvek::estimate
