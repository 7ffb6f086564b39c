#include "estimate/engine/settings/clsPrintAmountDoc.h"

#include "common/MessageSink.h"
#include "common/Utf8.h"
#include "common/VbError.h"
#include "common/vb.h"
#include "common/vbformat.h"
#include "estimate/engine/EstimateMarkers.h"
#include "estimate/engine/RodoState.h"
#include "estimate/engine/basMath.h"
#include "estimate/engine/clsAmount.h"
#include "estimate/engine/clsAmountCol.h"
#include "estimate/engine/settings/ReportForms.h"
#include "estimate/engine/settings/WordOutputSink.h"
#include "estimate/engine/settings/clsPrintAmount.h"

#include <algorithm>
#include <array>
#include <exception>
#include <vector>

namespace tarvek::estimate {

namespace print_amount_doc_detail {

constexpr int kLinesPerPage = 42;
constexpr int kEdgeBottom = -3;

constexpr std::array<std::string_view, 8> kCostPlaceholders = {"#NAME_#", "#KIKAKU_#", "#TAN_#",   "#RUBI_#",
                                                               "#RYO_#",  "#TANKA_#",  "#PRICE_#", "#MEMO_#"};
constexpr std::array<std::string_view, 9> kDayPlaceholders = {"#NAME_#",  "#KIKAKU_#", "#TAN_#",    "#RUBI_#", "#RYO_#",
                                                              "#TANKA_#", "#PRICE_#",  "#PRICE2_#", "#MEMO_#"};

std::string DocDayText(float value, std::string_view picture)
{
    return PrintDayText(value, picture, "-    ");
}

} // namespace print_amount_doc_detail

using namespace print_amount_doc_detail;

CListItemforDoc::CListItemforDoc(bool dayRow) : day_(dayRow) {}

void CListItemforDoc::SetFieldText(std::string_view placeholder, std::string_view value)
{
    const std::size_t n = day_ ? kDayPlaceholders.size() : kCostPlaceholders.size();
    for (std::size_t i = 0; i < n; ++i) {
        const std::string_view name = day_ ? kDayPlaceholders[i] : kCostPlaceholders[i];
        if (name == placeholder) {
            cells_[i] = value;
            return;
        }
    }
}

long CListItemforDoc::Colums(long index) const
{
    const long n = day_ ? 9 : 8;
    return index >= 0 && index < n ? index + 1 : 0;
}

std::string CListItemforDoc::Values(long index) const
{
    return Colums(index) != 0 ? cells_[index] : std::string();
}

WordTableRow CListItemforDoc::Row() const
{
    WordTableRow row;
    for (long i = 0; Colums(i) != 0; ++i)
        row.Cells.push_back(cells_[i]);
    return row;
}

std::string DocQuantityText(float value)
{
    if (value == kNoSingle || value > 9999.999f || value < -999.999f)
        return {};
    return vb::Format(value, "###0.000");
}

clsPrintAmountDoc::clsPrintAmountDoc(RodoState& state, MessageSink& sink) : state_(state), messages_(sink) {}

void clsPrintAmountDoc::pump()
{
    if (ProcessEvents)
        ProcessEvents();
}

void clsPrintAmountDoc::setTableHead()
{
    const TableHead head = TableHeadOf(RodoKind);
    head_ = head.Head;
    if (head.SetsProductName)
        state_.ReportProductName = head.ProductName;
}

clsAmount clsPrintAmountDoc::line(int step, int row, int item, int cls) const
{
    const auto found = lines_->SearchItem(static_cast<std::int16_t>(step), static_cast<std::int16_t>(row),
                                          static_cast<std::int16_t>(item), static_cast<std::int16_t>(cls));
    return found ? *found : clsAmount();
}

void clsPrintAmountDoc::fillRow(CListItemforDoc& row, const clsAmount& l) const
{
    row.SetFieldText("#NAME_#", l.strName);
    row.SetFieldText("#KIKAKU_#", l.strKikaku);
    // The total line prints no unit and no quantity.
    if (l.strName != kTotalLineName) {
        const std::size_t caret = l.strTani.find('^');
        if (caret != std::string::npos) {
            row.SetFieldText("#TAN_#", l.strTani.substr(0, caret));
            row.SetFieldText("#RUBI_#", l.strTani.substr(caret + 1));
        } else {
            row.SetFieldText("#TAN_#", l.strTani);
        }
        row.SetFieldText("#RYO_#", DocQuantityText(l.sglSuryo));
    }
    if (dayTable()) {
        row.SetFieldText("#TANKA_#", DocDayText(l.sglDay, "0.000"));
        row.SetFieldText("#PRICE_#", DocDayText(l.sglConstruct, "0.0"));
        row.SetFieldText("#PRICE2_#", DocDayText(l.sglCalendar, "0.0"));
    } else if (RodoTableType == 4) {
        row.SetFieldText("#TANKA_#", DocDayText(l.sglDay, "0.000"));
        row.SetFieldText("#PRICE_#", DocDayText(l.sglConstruct, "0.000"));
    } else {
        row.SetFieldText("#TANKA_#", PrintUnitPriceText(l.lngTanka));
        row.SetFieldText("#PRICE_#", PrintAmountText(l.lngKingaku));
    }
    row.SetFieldText("#MEMO_#", l.strBikou);
}

void clsPrintAmountDoc::GiveTitle(WordOutputSink& out, int /*flag*/, const std::string& subAtari)
{
    out.InsertTemplate("TITLE.doc");
    const bool summary = RodoTableType == 1 || RodoTableType == 3 || RodoTableType == 5 || RodoTableType == 6;
    if (summary && CurDan > 0) {
        out.Replace("#TITLE#", head_ + StepSuffix(CurDan, TotalDan));
        out.Replace("#SUBTITLE#", state_.ReportProductName);
    } else if (RodoTableType == 2 || RodoTableType == 4) {
        out.Replace("#UtiwakeTitle#", head_);
    } else {
        out.Replace("#TITLE#", head_ + " 総括表");
        out.Replace("#SUBTITLE#", state_.ReportProductName);
    }
    out.Replace("#ATARI#", subAtari);
    const bool days = RodoTableType == 3 || RodoTableType == 4 || RodoTableType == 6;
    out.Replace("#AtariBikou#", days ? "施工日数" : "参考工費");
}

void clsPrintAmountDoc::UnderLine(WordOutputSink& out)
{
    out.TableBorder(kEdgeBottom, 8);
}

void clsPrintAmountDoc::writeSummary(WordOutputSink& out)
{
    GiveTitle(out, RodoKind >= 1 && RodoKind <= 4 ? 3 : 0, AncAtari);
    const auto d = static_cast<std::int16_t>(CurDan);
    const int n = lines_->GeneCount(d);
    out.InsertTemplate(dayTable()           ? "RowTitleCalenderDay.doc"
                       : RodoTableType == 4 ? "RowTitleDay.doc"
                                            : "RowTitle.doc");
    if (dayTable())
        out.Replace("#Comment#", "暦日換算率：" + vb::Format(ExchangeRate, "0.000"));
    std::vector<WordTableRow> rows;
    for (int i = 1; i <= n; ++i) {
        const auto g = static_cast<std::int16_t>(i);
        const auto found = d != 0 ? lines_->SearchItem(d, g, 0, 0) : lines_->SearchItemDown(0, g, 0, 0);
        CListItemforDoc row(dayTable());
        fillRow(row, found ? *found : clsAmount());
        rows.push_back(row.Row());
    }
    // A day row has its remarks in a ninth column: every cell is written.
    out.FillTable(rows, dayTable() ? 9 : 8, n, dayTable() ? 3 : 2);
    out.TableBorder(kEdgeBottom, 8);
    pump();
}

void clsPrintAmountDoc::writePageTitle(WordOutputSink& out, const std::string& head)
{
    out.InsertTemplate("TITLE.doc");
    out.Replace("#TITLE#", head + StepSuffix(CurDan, TotalDan));
    out.Replace("#SUBTITLE#", state_.ReportProductName);
}

void clsPrintAmountDoc::writeAtari(WordOutputSink& out, const clsAmount& l)
{
    const std::string text = "(" + SglToStr(l.sglSuryo) + l.strTani;
    const std::size_t caret = text.find('^');
    if (caret != std::string::npos) {
        out.Replace("#ATARI#", text.substr(0, caret));
        // The one character after the caret.
        const std::size_t width =
            caret + 1 < text.size() ? std::max<std::size_t>(utf8::sequenceLength(text, caret + 1), 1) : 0;
        out.Replace("#ATARIRubi#", text.substr(caret + 1, width));
    } else {
        out.Replace("#ATARI#", text);
    }
    out.Replace("#AtariBikou#", RodoTableType == 3 || RodoTableType == 4 ? "施工日数" : "参考工費");
}

void clsPrintAmountDoc::writeBreakdownTable(WordOutputSink& out, int item, bool subLines)
{
    const int m = line(CurDan, CurRow, item, 0).intItemNum;
    out.InsertTemplate(RodoTableType == 4 ? "RowTitleDay.doc" : "RowTitle.doc");
    std::vector<WordTableRow> rows;
    for (int b = 1; b <= m; ++b) {
        CListItemforDoc row;
        fillRow(row, subLines ? line(CurDan, CurRow, item, b) : line(CurDan, CurRow, b, 0));
        rows.push_back(row.Row());
    }
    out.FillTable(rows, 8, m, 2);
    out.TableBorder(kEdgeBottom, 8);
    pump();
}

void clsPrintAmountDoc::writeBreakdown(WordOutputSink& out, std::string head)
{
    writePageTitle(out, head);
    const clsAmount g = line(CurDan, CurRow, 0, 0);
    const int n = g.intItemNum;
    head_ = g.strName;
    out.Replace("#UtiwakeTitle#", head_);
    writeAtari(out, line(CurDan, CurRow, n, 0));
    int count = n + 5;
    writeBreakdownTable(out, 0, false);
    out.TableBorder(kEdgeBottom, 6);
    count += 4;
    for (int k = 1; k <= n; ++k) {
        const clsAmount item = line(CurDan, CurRow, k, 0);
        const int m = item.intItemNum;
        if (m <= 0)
            continue;
        count += m + 1;
        if (count > kLinesPerPage) {
            out.PageBreak();
            writePageTitle(out, head);
            count = 0;
        } else {
            out.InsertTemplate("UtiwakeTitle.doc");
        }
        head_ = item.strName;
        out.Replace("#UtiwakeTitle#", head_);
        writeAtari(out, line(CurDan, CurRow, k, m));
        writeBreakdownTable(out, k, true);
        UnderLine(out);
        count += 4;
    }
    out.CloseBlock(2);
    out.PageNumbers(1, 0);
}

bool clsPrintAmountDoc::Indicate(WordOutputSink& out)
{
    if (lines_ == nullptr)
        throw VbError(91, "出力する工事費がありません。");
    LBoNormalEndFlg = false;
    try {
        out.Begin();
        const int first = out.State();
        const int second = out.State();
        if (first != 3 && second != 4) {
            out.TemplateFolder(ReportFormFolder(state_));
            setTableHead();
            switch (RodoTableType) {
            case 1:
            case 3:
                writeSummary(out);
                break;
            case 2:
            case 4:
                writeBreakdown(out, head_);
                break;
            case 5:
            case 6: {
                int from = CurDan;
                int to = CurDan;
                if (CurDan == 0) {
                    from = TotalDan == 1 ? 1 : 0;
                    to = TotalDan;
                }
                for (int d = from; d <= to; ++d) {
                    CurDan = d;
                    setTableHead();
                    const std::string stepHead = head_;
                    writeSummary(out);
                    out.PageBreak();
                    if (RodoTableType != 5 || d == 0)
                        continue;
                    const int rows = lines_->GeneCount(static_cast<std::int16_t>(d)) - 2;
                    for (int r = 1; r <= rows; ++r) {
                        if (line(d, r, 0, 0).intItemNum <= 0)
                            continue;
                        CurRow = r;
                        writeBreakdown(out, stepHead);
                        out.PageBreak();
                    }
                }
                break;
            }
            default:
                throw VbError(5, "帳票の種類が正しくありません。(" + std::to_string(RodoTableType) + ")");
            }
            // A title's superscript that no step filled is not left standing.
            out.ClearLeftovers();
            out.PageSetup(20, 20, 15, 15, 10, 10, 210, 297);
        }
        pump();
        out.End();
        return true;
    } catch (const std::exception& e) {
        const std::string text = out.ErrorText();
        const int state = out.State();
        if (text.empty() && state != 3) {
            Message m;
            m.text = "Word出力に必要なファイルがありません。\rアプリケーションの再インストールを行ってください。";
            m.icon = MessageIcon::Critical;
            messages_.show(m);
            out.CompletionCode(1);
        } else if (state != 2 && state != 3) {
            // What the document platform knows of the failure.
            Message m;
            m.text = "Word出力ができませんでした。\r" + text;
            m.icon = MessageIcon::Exclamation;
            messages_.show(m);
        }
        LBoNormalEndFlg = out.State() == 2;
        pump();
        out.End();
        out.CompletionCode(0);
        return false;
    }
}

} // namespace tarvek::estimate
