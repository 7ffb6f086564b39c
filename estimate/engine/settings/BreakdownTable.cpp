#include "estimate/engine/settings/BreakdownTable.h"

#include "common/vb.h"
#include "common/vbformat.h"
#include "estimate/engine/basMath.h"

namespace tarvek::estimate {

namespace breakdown_table_detail {
std::string FormattedNumberText(const std::string& text, std::string_view picture)
{
    // The number goes through its text first, as the line's value would be
    // shown, so a Single keeps its seven digits.
    return text.empty() ? text : vb::Format(vb::Val(text), picture);
}

constexpr char kCellSep = '\t';
constexpr char kRowEnd = '\n';

std::string AtariText(std::string_view quantity, std::string_view unit)
{
    return "(" + std::string(quantity) + " " + std::string(unit) + " 当り参考工費)";
}
} // namespace breakdown_table_detail

std::string SingleCellText(float value, std::string_view picture)
{
    return breakdown_table_detail::FormattedNumberText(SglToStr(value), picture);
}

std::string YenCellText(Yen value, std::string_view picture)
{
    return breakdown_table_detail::FormattedNumberText(LngToStr(value), picture);
}

std::string DayCellText(float value, std::string_view picture)
{
    if (value == -1.0f)
        return std::string(kDayNotCalculatedText);
    return SingleCellText(value, picture);
}

std::string_view BreakdownTabKey(int tab)
{
    switch (tab) {
    case 2:
        return "労";
    case 3:
        return "運転";
    case 4:
        return "材料";
    default:
        return {};
    }
}

bool BreakdownShowsDayColumns(int rodoKind, bool isDayConstruct)
{
    return isDayConstruct && (rodoKind == 7 || rodoKind == 9 || rodoKind == 10 || rodoKind == 11);
}

BreakdownTable::BreakdownTable(std::shared_ptr<const clsAmountCol> lines, int step, int stepCount, int row,
                               int rodoKind, bool isDayConstruct)
    : lines_(std::move(lines)), step_(step), stepCount_(stepCount), row_(row), dayConstruct_(isDayConstruct),
      rodoKind_(rodoKind), dayColumns_(BreakdownShowsDayColumns(rodoKind, isDayConstruct))
{
    rows_.assign(kGridRows, Row{});
    if (!lines_ || lines_->Count() == 0 || row_ > lines_->GeneCount(static_cast<std::int16_t>(step_)))
        return;
    general_ = lines_->SearchItem(static_cast<std::int16_t>(step_), static_cast<std::int16_t>(row_), 0, 0);
    // A row within the step's count may still have no general line of its
    // own (a gap in the codes): the grid stays empty.
    if (!general_)
        return;
    fill();
    title_ = general_->strName;
}

const BreakdownTable::Row& BreakdownTable::HeadingRow()
{
    static const Row row = {"名称", "規格", "単位", "数量", "単価(円)", "金額(円)", "単位日数", "施工日数", "摘要"};
    return row;
}

void BreakdownTable::SelectTab(int tab)
{
    if (tab < 1 || tab > 4 || tab == tab_)
        return;
    tab_ = tab;
    rows_.assign(kGridRows, Row{}); // nothing of the previous view stays
    amountCaption_.clear();
    atariCaption_.clear();
    if (general_)
        fill();
}

void BreakdownTable::writeLine(std::size_t gridRow, const clsAmount& line, bool closing,
                               std::string_view quantityPicture)
{
    if (rows_.size() <= gridRow)
        rows_.resize(gridRow + 1); // more lines than the grid holds grow it
    Row& cells = rows_[gridRow];
    cells[0] = line.strName;
    cells[1] = line.strKikaku;
    if (!closing) {
        cells[2] = line.strTani;
        cells[3] = SingleCellText(line.sglSuryo, quantityPicture);
    }
    cells[4] = YenCellText(line.lngTanka, "#,###,##0");
    cells[5] = YenCellText(line.lngKingaku, "###,###,##0");
    amountCaption_ = "金額 " + cells[5] + " 円";
    if (dayConstruct_) {
        cells[6] = DayCellText(line.sglDay, "#0.##0");
        cells[7] = DayCellText(line.sglConstruct, "#0.##0");
    }
    cells[8] = line.strBikou;
}

void BreakdownTable::fill()
{
    const auto s = static_cast<std::int16_t>(step_);
    const auto g = static_cast<std::int16_t>(row_);
    const int n = general_->intItemNum;
    if (tab_ == 1) {
        std::shared_ptr<clsAmount> closing;
        for (int i = 1; i <= n; ++i) {
            const auto item = lines_->SearchItem(s, g, static_cast<std::int16_t>(i), 0);
            if (!item)
                continue; // a missing item line leaves its row empty
            writeLine(static_cast<std::size_t>(i - 1), *item, i == n, "#0.##0");
            if (i == n)
                closing = item;
        }
        atariCaption_ = closing ? breakdown_table_detail::AtariText(SglToStr(closing->sglSuryo), closing->strTani)
                                : breakdown_table_detail::AtariText("", "");
        return;
    }
    // Every matching item lists its class lines after the previous one's, so
    // two labour items both show; the labels follow the last written line.
    amountCaption_.clear();
    const std::string_view key = BreakdownTabKey(tab_);
    std::size_t next = 0;
    std::string quantity;
    std::string unit;
    for (int i = 1; i <= n; ++i) {
        const auto item = lines_->SearchItem(s, g, static_cast<std::int16_t>(i), 0);
        if (!item || item->strName.find(key) == std::string::npos)
            continue;
        const int m = item->intItemNum;
        for (int c = 1; c <= m; ++c) {
            const auto line = lines_->SearchItem(s, g, static_cast<std::int16_t>(i), static_cast<std::int16_t>(c));
            if (line) {
                writeLine(next, *line, c == m, "###0.##0");
                quantity = SingleCellText(line->sglSuryo, "###0.##0");
                unit = line->strTani;
            }
            ++next;
        }
    }
    atariCaption_ = breakdown_table_detail::AtariText(quantity, unit);
}

TableReportRequest BreakdownTable::CostReport() const
{
    TableReportRequest request;
    request.RodoTableType = 2;
    request.RodoKind = rodoKind_;
    request.TotalDan = stepCount_;
    request.CurDan = step_;
    request.CurRow = row_;
    return request;
}

TableReportRequest BreakdownTable::DayReport() const
{
    TableReportRequest request = CostReport();
    request.RodoTableType = 4;
    return request;
}

std::optional<std::string> BreakdownTable::ClipboardText() const
{
    std::string text = title_ + " 内訳表";
    text += breakdown_table_detail::kRowEnd;
    text += kBreakdownTabCaptions[static_cast<std::size_t>(tab_ - 1)];
    text += breakdown_table_detail::kRowEnd;
    text.append(dayColumns_ ? 8 : 6, breakdown_table_detail::kCellSep);
    text += atariCaption_;
    text += breakdown_table_detail::kRowEnd;
    const auto appendRow = [&](const Row& row) {
        for (int c = 1; c <= kColumns; ++c) {
            if (!dayColumns_ && (c == 7 || c == 8))
                continue;
            text += row[static_cast<std::size_t>(c - 1)];
            text += breakdown_table_detail::kCellSep;
        }
        text += breakdown_table_detail::kRowEnd;
    };
    appendRow(HeadingRow());
    if (!lines_ || lines_->Count() == 0)
        return std::nullopt;
    for (const Row& row : rows_) {
        if (row[0].empty())
            break;
        appendRow(row);
    }
    return text;
}

} // namespace tarvek::estimate
