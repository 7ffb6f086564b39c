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
// The placeholder of each RowField.
constexpr std::array<std::string_view, 9> kFieldPlaceholders = {
    "#NAME_#", "#KIKAKU_#", "#RUBI_#", "#TAN_#", "#RYO_#", "#TANKA_#", "#PRICE_#", "#PRICE2_#", "#MEMO_#"};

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

clsPrintAmountDoc::clsPrintAmountDoc(RodoState& state, MessageSink& sink) : state_(state), messages_(sink) {}

void clsPrintAmountDoc::pump()
{
    if (ProcessEvents)
        ProcessEvents();
}

void clsPrintAmountDoc::setTableHead()
{
    head_ = StartTableHead(RodoKind, state_);
}

clsAmount clsPrintAmountDoc::line(int step, int row, int item, int cls) const
{
    const auto found = lines_->SearchItem(static_cast<std::int16_t>(step), static_cast<std::int16_t>(row),
                                          static_cast<std::int16_t>(item), static_cast<std::int16_t>(cls));
    return found ? *found : clsAmount();
}

void clsPrintAmountDoc::fillRow(CListItemforDoc& row, const clsAmount& l) const
{
    for (const auto& [field, text] : TableRowFields(l, RodoTableType, true))
        row.SetFieldText(kFieldPlaceholders[static_cast<std::size_t>(field)], text);
}

void clsPrintAmountDoc::GiveTitle(WordOutputSink& out, int /*flag*/, const std::string& subAtari)
{
    out.InsertTemplate("TITLE.doc");
    for (const TitleField& field :
         TableTitleFields(RodoTableType, CurDan, TotalDan, head_, state_.ReportProductName, true))
        out.Replace("#" + std::string(field.Name) + "#", field.Text);
    out.Replace("#ATARI#", subAtari);
    out.Replace("#AtariBikou#", ShowsDays(RodoTableType) ? "施工日数" : "参考工費");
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
                std::string stepHead;
                ForEachStepTable(
                    *lines_, RodoTableType, CurDan, TotalDan,
                    [&](int step) {
                        CurDan = step;
                        setTableHead();
                        stepHead = head_;
                        writeSummary(out);
                        out.PageBreak();
                    },
                    [&](int, int row) {
                        CurRow = row;
                        writeBreakdown(out, stepHead);
                        out.PageBreak();
                    });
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
