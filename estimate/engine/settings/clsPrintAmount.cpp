#include "estimate/engine/settings/clsPrintAmount.h"

#include "common/ErrorReport.h"
#include "common/MessageSink.h"
#include "common/VbError.h"
#include "common/basUnicode.h"
#include "common/vb.h"
#include "common/vbformat.h"
#include "estimate/engine/RodoState.h"
#include "estimate/engine/basDirOrov.h"
#include "estimate/engine/basMath.h"
#include "estimate/engine/clsAmount.h"
#include "estimate/engine/clsAmountCol.h"
#include "estimate/engine/settings/PageFormSink.h"
#include "estimate/engine/settings/ReportForms.h"

#include <algorithm>
#include <array>
#include <climits>
#include <exception>

namespace tarvek::estimate {

namespace print_amount_detail {

constexpr int kTitleTop = 700;
constexpr int kHeaderTop = 400;
constexpr int kRowStep = 700;
constexpr int kHeadingGap = 2200;
constexpr int kRowsStart = 100;
constexpr int kSubTableHeight = 3200;
constexpr int kPageBottom = 27000;
constexpr int kRowsPerPage = 32;

} // namespace print_amount_detail

using namespace print_amount_detail;

std::string PrintQuantityText(float value)
{
    if (value == kNoSingle)
        return {};
    if (value > 9999.999f || value < -999.999f)
        return "####.###";
    std::string text = vb::Format(value, "###0.000");
    if (text.size() < 8)
        text.insert(0, 8 - text.size(), ' ');
    return text;
}

std::string DocQuantityText(float value)
{
    if (value == kNoSingle || value > 9999.999f || value < -999.999f)
        return {};
    return vb::Format(value, "###0.000");
}

std::string PrintUnitPriceText(Yen value)
{
    if (value == kNoYen)
        return {};
    if (value > 9999999 || value < -999999)
        return "#,###,###";
    return vb::Format(static_cast<double>(value), "#,###,##0");
}

std::string PrintAmountText(Yen value)
{
    if (value == kNoYen)
        return {};
    if (value > 999999999 || value < -99999999)
        return "###,###,###";
    return vb::Format(static_cast<double>(value), "###,###,##0");
}

std::string PrintDayText(float value, std::string_view picture, std::string_view notApplied)
{
    if (value == -1.0f)
        return std::string(notApplied);
    if (value == kNoSingle)
        return {};
    return vb::Format(value, picture);
}

TableHead TableHeadOf(int rodoKind)
{
    switch (rodoKind) {
    case 1:
    case 2:
    case 5:
    case 6:
        return {"アンカー工 ", false, {}};
    case 3:
        return {"アンカー工 ", true, "NMグラウンドアンカー"};
    case 4:
        return {"アンカー工 ", true, "アラミドFRPグラウンドアンカー"};
    case 28:
        return {"維持管理工 ", true, {}};
    default:
        return {"反力体工 ", true, FrameKindName(static_cast<std::int16_t>(rodoKind))};
    }
}

std::string StepSuffix(int curDan, int totalDan)
{
    if (totalDan == 1)
        return {};
    return "(" + std::to_string(curDan) + "段/" + std::to_string(totalDan) + "段)";
}

std::string StartTableHead(int rodoKind, RodoState& state)
{
    const TableHead head = TableHeadOf(rodoKind);
    if (head.SetsProductName)
        state.ReportProductName = head.ProductName;
    return head.Head;
}

bool ShowsDays(int tableType)
{
    return tableType == 3 || tableType == 4 || tableType == 6;
}

std::vector<TitleField> TableTitleFields(int tableType, int curDan, int totalDan, const std::string& head,
                                         const std::string& productName, bool pageHeading)
{
    const bool summary = tableType == 1 || tableType == 3 || tableType == 5 || tableType == 6;
    if (summary && curDan > 0) {
        if (pageHeading)
            return {{"TITLE", head + StepSuffix(curDan, totalDan)}, {"SUBTITLE", productName}};
        return {{"UtiwakeTitle", head}};
    }
    if (tableType == 2 || tableType == 4)
        return {{"UtiwakeTitle", head}};
    return {{"TITLE", head + " 総括表"}, {"SUBTITLE", productName}};
}

std::vector<RowFieldText> TableRowFields(const clsAmount& line, int tableType, bool document)
{
    const std::string_view notApplied = document ? "-    " : "  -  ";
    std::vector<RowFieldText> fields;
    fields.push_back({RowField::Name, line.strName});
    fields.push_back({RowField::Kikaku, line.strKikaku});
    if (line.strName != kTotalLineName) {
        const std::size_t caret = line.strTani.find('^');
        if (caret != std::string::npos) {
            fields.push_back({RowField::Rubi, line.strTani.substr(caret + 1)});
            fields.push_back({RowField::Tan, line.strTani.substr(0, caret)});
        } else {
            fields.push_back({RowField::Tan, line.strTani});
        }
        fields.push_back({RowField::Ryo, document ? DocQuantityText(line.sglSuryo) : PrintQuantityText(line.sglSuryo)});
    }
    if (tableType == 3 || tableType == 6) {
        fields.push_back({RowField::Tanka, PrintDayText(line.sglDay, "0.000", notApplied)});
        fields.push_back({RowField::Price, PrintDayText(line.sglConstruct, "0.0", notApplied)});
        fields.push_back({RowField::Price2, PrintDayText(line.sglCalendar, "0.0", notApplied)});
    } else if (tableType == 4) {
        fields.push_back({RowField::Tanka, PrintDayText(line.sglDay, "0.000", notApplied)});
        fields.push_back({RowField::Price, PrintDayText(line.sglConstruct, "0.000", notApplied)});
    } else {
        fields.push_back({RowField::Tanka, PrintUnitPriceText(line.lngTanka)});
        fields.push_back({RowField::Price, PrintAmountText(line.lngKingaku)});
    }
    fields.push_back({RowField::Memo, line.strBikou});
    return fields;
}

void ForEachStepTable(const clsAmountCol& lines, int tableType, int curDan, int totalDan,
                      const std::function<void(int step)>& summary,
                      const std::function<void(int step, int row)>& breakdown)
{
    int first = curDan;
    int last = curDan;
    if (curDan == 0) {
        first = totalDan == 1 ? 1 : 0;
        last = totalDan;
    }
    for (int d = first; d <= last; ++d) {
        summary(d);
        if (tableType != 5 || d == 0)
            continue;
        const auto step = static_cast<std::int16_t>(d);
        const int rows = lines.GeneCount(step) - 2;
        for (int r = 1; r <= rows; ++r) {
            const auto line = lines.SearchItem(step, static_cast<std::int16_t>(r), 0, 0);
            if (line && line->intItemNum > 0)
                breakdown(d, r);
        }
    }
}

clsPrintAmount::clsPrintAmount(RodoState& state, MessageSink& sink) : state_(state), messages_(sink) {}

std::size_t clsPrintAmount::LenMbcs(std::string_view text)
{
    return static_cast<std::size_t>(basUnicode::AnsiLen(text));
}

std::string clsPrintAmount::LeftMbcs(std::string_view text, std::size_t length)
{
    return basUnicode::AnsiLeft(text, static_cast<int>(std::min<std::size_t>(length, INT_MAX)));
}

std::string clsPrintAmount::RowFormName(const clsAmount& line) const
{
    std::string name = dayTable() ? "Day" : "";
    if (line.strTani.find('^') != std::string::npos)
        name += "R";
    name += LenMbcs(line.strName) > 22 ? "2_" : "1_";
    name += LenMbcs(line.strKikaku) > 12 ? "2_" : "1_";
    name += LenMbcs(line.strBikou) > 20 ? "2" : "1";
    return name + ".jfm";
}

void clsPrintAmount::setTableHead()
{
    head_ = StartTableHead(RodoKind, state_);
}

int clsPrintAmount::place(PageFormSink& sink, std::string_view form, int position)
{
    sink.FormName(form);
    sink.TopMargin(position);
    return sink.TopMargin();
}

void clsPrintAmount::printPageNumber(PageFormSink& sink)
{
    if (RodoTableType != 5 && RodoTableType != 6)
        return;
    ++pageCounter_;
    place(sink, "Page.jfm", 0);
    sink.SetFieldText("Page", std::to_string(pageCounter_));
    sink.DrawForm();
}

void clsPrintAmount::printPageHeader(PageFormSink& sink, const std::string& head)
{
    printPageNumber(sink);
    place(sink, "TITLE.jfm", kHeaderTop);
    sink.SetFieldText("TITLE", head + StepSuffix(CurDan, TotalDan));
    sink.SetFieldText("SUBTITLE", state_.ReportProductName);
    sink.DrawForm();
    position_ = kHeaderTop + kHeaderTop;
}

void clsPrintAmount::printTitleBlock(PageFormSink& sink, bool header, const std::string& perText)
{
    const bool summary = RodoTableType == 1 || RodoTableType == 3 || RodoTableType == 5 || RodoTableType == 6;
    // A summary of a step numbers its page when it heads it, the whole
    // estimate's always, a breakdown's title never (its page header does).
    const bool breakdown = RodoTableType == 2 || RodoTableType == 4;
    if (summary && CurDan > 0 ? header : !breakdown)
        printPageNumber(sink);
    position_ = place(sink, "TITLE.jfm", position_);
    for (const TitleField& field :
         TableTitleFields(RodoTableType, CurDan, TotalDan, head_, state_.ReportProductName, header))
        sink.SetFieldText(field.Name, field.Text);
    sink.SetFieldText("ATARI", perText + (ShowsDays(RodoTableType) ? "当り施工日数)" : "当り参考工費)"));
    sink.DrawForm();
}

void clsPrintAmount::printColumnHeading(PageFormSink& sink)
{
    const char* form = dayTable() ? "RowTitleCalenderDay.jfm" : RodoTableType == 4 ? "RowTitleDay.jfm" : "RowTitle.jfm";
    position_ = place(sink, form, position_ + kHeadingGap);
    sink.DrawForm();
}

void clsPrintAmount::UnderLine(PageFormSink& sink)
{
    position_ = place(sink, "Sen.jfm", position_ + kRowStep);
    if (dayTable())
        sink.SetFieldText("Comment", "暦日換算率：" + vb::Format(ExchangeRate, "0.000"));
    sink.DrawForm();
}

void clsPrintAmount::printRow(PageFormSink& sink, const clsAmount& line)
{
    sink.FormName(RowFormName(line));
    sink.TopMargin(position_ + kRowStep);
    position_ = sink.TopMargin();
    static constexpr std::array<std::string_view, 9> kFieldNames = {"NAME_1",  "KIKAKU_1", "RUBI_1",  "TAN_1", "RYO_1",
                                                                    "TANKA_1", "PRICE_1",  "PRICE_2", "MEMO_1"};
    try {
        for (const auto& [field, text] : TableRowFields(line, RodoTableType, false)) {
            try {
                sink.SetFieldText(kFieldNames[static_cast<std::size_t>(field)], text);
            } catch (const VbError& e) {
                // A field the row form lacks, or a text wider than its
                // field (set all the same): the next field goes on.
                if (e.number() != 1042 && e.number() != 1043)
                    throw;
            }
        }
    } catch (const VbError&) {
        return; // the row is left out; the table goes on
    }
    sink.DrawForm();
}

void clsPrintAmount::printSummary(PageFormSink& sink)
{
    position_ = kTitleTop;
    printTitleBlock(sink, true, AncAtari);
    printColumnHeading(sink);
    position_ += kRowsStart;
    const auto d = static_cast<std::int16_t>(CurDan);
    const int n = lines_->GeneCount(d);
    int onPage = 0;
    for (int i = 1; i <= n; ++i) {
        const auto g = static_cast<std::int16_t>(i);
        const auto found = d != 0 ? lines_->SearchItem(d, g, 0, 0) : lines_->SearchItemDown(0, g, 0, 0);
        printRow(sink, found ? *found : clsAmount());
        // A full page goes on under a heading of its own, when rows follow.
        if (++onPage == kRowsPerPage && i < n) {
            UnderLine(sink);
            sink.NewPage();
            position_ = 0;
            printColumnHeading(sink);
            position_ += kRowsStart;
            onPage = 0;
        }
    }
    UnderLine(sink);
    sink.NewPage();
}

std::string clsPrintAmount::perTextOf(int step, int row, int item, int cls) const
{
    const auto line = lines_->SearchItem(static_cast<std::int16_t>(step), static_cast<std::int16_t>(row),
                                         static_cast<std::int16_t>(item), static_cast<std::int16_t>(cls));
    const clsAmount shown = line ? *line : clsAmount();
    const std::string unit = shown.strTani == "m^2" ? std::string("㎡") : shown.strTani;
    return "(" + SglToStr(shown.sglSuryo) + unit;
}

void clsPrintAmount::printBreakdown(PageFormSink& sink, std::string head)
{
    printPageHeader(sink, head);
    const auto d = static_cast<std::int16_t>(CurDan);
    const auto r = static_cast<std::int16_t>(CurRow);
    const auto general = lines_->SearchItem(d, r, 0, 0);
    const clsAmount g = general ? *general : clsAmount();
    const int n = g.intItemNum;
    head_ = g.strName;
    printTitleBlock(sink, false, perTextOf(d, r, n, 0));
    printColumnHeading(sink);
    position_ += kRowsStart;
    for (int k = 1; k <= n; ++k) {
        const auto item = lines_->SearchItem(d, r, static_cast<std::int16_t>(k), 0);
        printRow(sink, item ? *item : clsAmount());
    }
    UnderLine(sink);
    for (int k = 1; k <= n; ++k) {
        const auto item = lines_->SearchItem(d, r, static_cast<std::int16_t>(k), 0);
        const int m = item ? item->intItemNum : -1;
        if (m <= 0)
            continue;
        const std::string perText = perTextOf(d, r, k, m);
        if (position_ + kRowStep * m + kSubTableHeight > kPageBottom) {
            position_ = 0;
            sink.NewPage();
            printPageHeader(sink, head);
        }
        head_ = item->strName;
        printTitleBlock(sink, false, perText);
        printColumnHeading(sink);
        position_ += kRowsStart;
        for (int c = 1; c <= m; ++c) {
            const auto sub = lines_->SearchItem(d, r, static_cast<std::int16_t>(k), static_cast<std::int16_t>(c));
            printRow(sink, sub ? *sub : clsAmount());
        }
        UnderLine(sink);
    }
}

bool clsPrintAmount::Indicate(PageFormSink& sink)
{
    if (lines_ == nullptr)
        throw VbError(91, "印刷する工事費がありません。");
    try {
        sink.Start(ReportFormFolder(state_).string(), "Title.jfm", std::string(kImageFile));
        pageCounter_ = 0;
        setTableHead();
        switch (RodoTableType) {
        case 1:
        case 3:
            printSummary(sink);
            break;
        case 2:
        case 4:
            printBreakdown(sink, head_);
            sink.NewPage();
            break;
        case 5:
        case 6: {
            std::string stepHead;
            ForEachStepTable(
                *lines_, RodoTableType, CurDan, TotalDan,
                [&](int step) {
                    CurDan = step;
                    setTableHead();
                    stepHead = head_;
                    printSummary(sink);
                },
                [&](int, int row) {
                    CurRow = row;
                    printBreakdown(sink, stepHead);
                    sink.NewPage();
                });
            break;
        }
        default:
            throw VbError(5, "帳票の種類が正しくありません。(" + std::to_string(RodoTableType) + ")");
        }
        sink.End();
        return true;
    } catch (const std::exception& e) {
        ShowRunError(messages_, "工事費の帳票を作成できませんでした。", e);
        return false;
    }
}

} // namespace tarvek::estimate
