#include "estimate/engine/settings/SummaryTable.h"

#include "common/vbformat.h"
#include "estimate/engine/RateInput.h"
#include "estimate/engine/basMath.h"
#include "estimate/engine/clsAmountCol.h"

#include <cmath>
#include <vector>

namespace tarvek::estimate {

namespace summary_table_detail {

constexpr char kCellEnd = '\t';
constexpr char kLineEnd = '\n';

struct KindRow {
    std::vector<int> kinds;
    std::string_view title;
    std::string_view bugaRef;
};

constexpr std::string_view kAnchorTitle = "アンカー工";
constexpr std::string_view kBodyTitle = "反力体工";

// Kinds 1, 3 and 28 add to their row in SummaryTitlesOf.
const std::vector<KindRow>& KindRows()
{
    static const std::vector<KindRow> rows = {
        {{0}, "未対応材料", ""},
        {{1}, kAnchorTitle, "歩掛:国土交通省積算基準"},
        {{2}, kAnchorTitle, "歩掛:日本アンカー協会"},
        {{3}, "NMアンカー工", "歩掛:NMアンカー協会"},
        {{4}, "アラミドFRPアンカー工", "歩掛:STARアンカー研究会"},
        {{5}, "SSLアンカー工", "歩掛:SSLアンカー協会"},
        {{6}, "RSIグラウンドアンカー工", "歩掛:RSIアンカー協会"},
        {{28}, "維持管理工", "歩掛:日本アンカー協会 維持管理編"},
        {{7, 8, 9, 10, 11}, kBodyTitle, "歩掛:材料数量のみ"},
        {{12}, kBodyTitle, "歩掛:PCフレーム協会"},
        {{13, 22}, kBodyTitle, "歩掛:斜面受圧板協会"},
        {{14}, kBodyTitle, "歩掛:フィットフレーム協会"},
        {{15, 16}, kBodyTitle, "歩掛:斜面安定協会"},
        {{17}, kBodyTitle, "歩掛:NMアンカー協会"},
        {{18}, kBodyTitle, "歩掛:GRASP工法協会"},
        {{19}, kBodyTitle, "歩掛:KTBスーパーフレーム工法研究会"},
        {{20}, kBodyTitle, "歩掛:株式会社クボタ"},
        {{21}, kBodyTitle, "歩掛:ACRフレーム研究会"},
        {{23}, kBodyTitle, "歩掛:コアラ受圧板研究会"},
        {{24}, kBodyTitle, "歩掛:国土交通省積算基準"},
        {{25, 31}, kBodyTitle, "歩掛:株式会社エスイー"},
        {{29, 30}, kBodyTitle, "歩掛:アスザック株式会社"},
    };
    return rows;
}

constexpr std::string_view kPerAnchor = "(アンカー1本";
constexpr std::string_view kPerLength = "(施工延長10.0m";
constexpr std::string_view kPerSection = "(1断面";

} // namespace summary_table_detail

SummaryTitles SummaryTitlesOf(int rodoKind, bool isDayConstruct, bool isIsetu, bool isAshiba, int assembleType)
{
    SummaryTitles titles;
    titles.Title = std::string(summary_table_detail::kBodyTitle); // 26, 27 and unknown kinds: no rate source
    for (const summary_table_detail::KindRow& row : summary_table_detail::KindRows())
        for (int kind : row.kinds)
            if (kind == rodoKind) {
                titles.Title = std::string(row.title);
                titles.BugaRef = std::string(row.bugaRef);
            }
    if (rodoKind == 1) {
        if (assembleType == 1)
            titles.BugaRef += " (工場組立加工品)";
        else if (assembleType == 0)
            titles.BugaRef += " (現場組立加工品)";
    } else if (rodoKind == 3) {
        if (isDayConstruct || isIsetu || isAshiba)
            titles.Note = "※NMグラウンドアンカー工の移設（上下）・足場工、施工日数は対応しておりません。";
    } else if (rodoKind == 28) {
        titles.ShowsIjikanriButton = true;
        if (isDayConstruct)
            titles.Note = "※維持管理工の施工日数は対応しておりません。";
    }
    return titles;
}

bool SummaryShowsDayColumns(int rodoKind, bool isDayConstruct)
{
    return rodoKind != 3 && rodoKind != 28 && isDayConstruct;
}

SummaryTable::SummaryTable(const SummaryView& view, int assembleType) : view_(view)
{
    titles_ =
        SummaryTitlesOf(view.RodoKind, view.IsDayConstruct != 0, view.IsIsetu != 0, view.IsAshiba != 0, assembleType);
    dayColumns_ = SummaryShowsDayColumns(view.RodoKind, view.IsDayConstruct != 0);
    switch (view.bytUnit) {
    case 0:
        perUnit_ = summary_table_detail::kPerAnchor;
        break;
    case 1:
        perUnit_ = summary_table_detail::kPerLength;
        break;
    default:
        perUnit_ = summary_table_detail::kPerSection;
        break;
    }
    empty_ = !view_.SoukatuAmountCol || view_.SoukatuAmountCol->Count() == 0;
    if (empty_)
        return;
    stepCount_ = view_.SoukatuAmountCol->StepNum();
    nextEnabled_ = stepCount_ != 1;
    if (stepCount_ == 1) {
        fill();
        ChooseRow(currentRow_); // the activation's row choice
    } else {
        SetAllSteps(true);
    }
}

void SummaryTable::fill()
{
    rows_.clear();
    const clsAmountCol& col = *view_.SoukatuAmountCol;
    const auto s = static_cast<std::int16_t>(currentStep_);
    const int n = col.GeneCount(s);
    for (int r = 1; r <= n; ++r) {
        const auto g = static_cast<std::int16_t>(r);
        const auto line = s != 0 ? col.SearchItem(s, g, 0, 0) : col.SearchItemDown(0, g, 0, 0);
        // A general code without its line is an empty row, not a stop.
        rows_.push_back(rowOf(line.get()));
    }
}

SummaryTable::Row SummaryTable::rowOf(const clsAmount* line) const
{
    Row row;
    if (!line)
        return row;
    row[1] = line->strName;
    row[2] = line->strKikaku;
    row[3] = line->strTani;
    row[4] = SingleCellText(line->sglSuryo, "#0.##0");
    row[5] = YenCellText(line->lngTanka, "#,###,##0");
    row[6] = YenCellText(line->lngKingaku, "###,###,##0");
    if (view_.IsDayConstruct != 0) {
        row[7] = DayCellText(line->sglDay, "#0.##0");
        row[8] = DayCellText(line->sglConstruct, "#0.0");
        row[9] = DayCellText(line->sglCalendar, "#0.0");
    }
    row[10] = line->strBikou;
    return row;
}

void SummaryTable::updateArrows()
{
    nextEnabled_ = stepField_ < stepCount_;
    previousEnabled_ = stepField_ != 1;
}

void SummaryTable::SetAllSteps(bool on)
{
    if (empty_ || stepCount_ == 1)
        return;
    std::string_view basis;
    if (on) {
        previousEnabled_ = false;
        nextEnabled_ = false;
        currentStep_ = 0;
        breakdownEnabled_ = false;
        basis = summary_table_detail::kPerSection;
    } else {
        currentStep_ = stepField_;
        updateArrows();
        basis = summary_table_detail::kPerAnchor;
    }
    if (view_.bytUnit == 2)
        perUnit_ = basis;
    fill();
    if (!on)
        ChooseRow(currentRow_);
}

void SummaryTable::PreviousStep()
{
    if (AllSteps() || !previousEnabled_)
        return;
    stepField_ -= 1;
    currentStep_ = stepField_;
    fill();
    if (stepField_ == 1)
        previousEnabled_ = false;
    if (stepField_ < stepCount_)
        nextEnabled_ = true;
}

void SummaryTable::NextStep()
{
    if (AllSteps() || !nextEnabled_)
        return;
    stepField_ += 1;
    currentStep_ = stepField_;
    fill();
    previousEnabled_ = true;
    if (stepField_ == stepCount_)
        nextEnabled_ = false;
}

std::optional<std::string> SummaryTable::EnterStep(std::string_view text)
{
    if (!StepFieldEnabled())
        return std::nullopt;
    const RateInputCheck check = CheckInputRange("段数", text, 1.0f, static_cast<float>(stepCount_), "0");
    if (check.result != 0)
        return check.message; // the field keeps the current step
    const auto step = static_cast<int>(std::nearbyint(TextToSingle(text)));
    if (step != currentStep_) {
        stepField_ = step;
        currentStep_ = step;
        fill();
    }
    updateArrows();
    return std::nullopt;
}

std::string SummaryTable::AtariCaption() const
{
    return empty_ ? std::string() : perUnit_ + " 当り参考工費)";
}

std::string SummaryTable::PrintTypeCaption() const
{
    if (AllSteps())
        return "内訳表も一括印刷 (全段分)";
    return "内訳表も一括印刷 (" + std::to_string(stepField_) + "段目のみ)";
}

std::string SummaryTable::StepCountText() const
{
    return empty_ ? std::string() : std::to_string(stepCount_);
}

std::string SummaryTable::ExchangeRateText() const
{
    return "暦日換算率： " + vb::Format(view_.ExchangeRate, "0.000");
}

const SummaryTable::Row& SummaryTable::HeadingRow1()
{
    static const Row row = {"印刷",      "名称",     "規格",     "単位", "数量", "単価 (円)",
                            "金額 (円)", "単位日数", "施工日数", "",     "摘要"};
    return row;
}

const SummaryTable::Row& SummaryTable::HeadingRow2()
{
    static const Row row = {"", "", "", "", "", "", "", "", "稼動日数", "暦日数", ""};
    return row;
}

void SummaryTable::ChooseRow(int row)
{
    if (empty_ || row <= 0 || AllSteps())
        return;
    currentRow_ = row;
    const clsAmountCol& col = *view_.SoukatuAmountCol;
    const auto s = static_cast<std::int16_t>(currentStep_);
    breakdownEnabled_ = false;
    if (row <= col.GeneCount(s) - 2) {
        const auto line = col.SearchItem(s, static_cast<std::int16_t>(row), 0, 0);
        breakdownEnabled_ = line && line->intItemNum > 0;
    }
}

std::optional<BreakdownTable> SummaryTable::Breakdown() const
{
    if (!breakdownEnabled_)
        return std::nullopt;
    return BreakdownTable(view_.SoukatuAmountCol, currentStep_, stepCount_, currentRow_, view_.RodoKind,
                          view_.IsDayConstruct != 0);
}

TableReportRequest SummaryTable::CostReport(bool withBreakdowns) const
{
    TableReportRequest request;
    request.RodoTableType = withBreakdowns ? 5 : 1;
    request.RodoKind = view_.RodoKind;
    request.AncAtari = perUnit_;
    request.TotalDan = stepCount_;
    request.CurDan = currentStep_;
    return request;
}

TableReportRequest SummaryTable::DayReport(bool withBreakdowns) const
{
    TableReportRequest request = CostReport(withBreakdowns);
    request.RodoTableType = withBreakdowns ? 6 : 3;
    request.ExchangeRate = view_.ExchangeRate;
    return request;
}

std::optional<std::string> SummaryTable::ClipboardText() const
{
    if (empty_)
        return std::nullopt;
    std::string text = titles_.Title;
    if (AllSteps())
        text += " 総括表";
    else
        text += " (" + std::to_string(currentStep_) + "段/" + std::to_string(stepCount_) + "段)";
    text += summary_table_detail::kLineEnd;
    text.append(dayColumns_ ? 9 : 6, summary_table_detail::kCellEnd);
    text += AtariCaption();
    text += summary_table_detail::kLineEnd;
    const auto appendRow = [&](const Row& row) {
        for (int c = 2; c <= kColumns; ++c) {
            if (!dayColumns_ && c >= 8 && c <= 10)
                continue;
            text += row[static_cast<std::size_t>(c - 1)];
            text += summary_table_detail::kCellEnd;
        }
        text += summary_table_detail::kLineEnd;
    };
    appendRow(HeadingRow1());
    if (dayColumns_)
        appendRow(HeadingRow2());
    for (const Row& row : rows_)
        appendRow(row);
    if (dayColumns_) {
        text.append(7, summary_table_detail::kCellEnd);
        text += "暦日換算率：";
        text += summary_table_detail::kCellEnd;
        text += vb::Format(view_.ExchangeRate, "0.000");
    }
    return text;
}

} // namespace tarvek::estimate
