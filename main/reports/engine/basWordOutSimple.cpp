/*
 * Writes a report of one calculated pattern by inserting Word templates and replacing their
 * "#name#" places. Page1 chooses its templates from the case's type codes and the result kind;
 * Page2 fills the table of anchor rows, over as many pages as the rows need, and closes with the
 * totals. Both work on one Writer, whose running sums are gathered while rows are written and
 * printed at the end, so the rows have to come before the totals. A stopped output shows as a
 * refused insert or through Writing(), and the remaining steps are then skipped.
 */
#include "main/reports/engine/basWordOutSimple.h"

#include "common/vb.h"
#include "common/vbformat.h"

#include <algorithm>
#include <cmath>

namespace tarvek::mainreports {

namespace simple_word {

using docx::WordOutput;

// Index of the array entries printed beside the kN/m and N/mm² labels; the safety factor is read
// from entry 0 instead.
constexpr std::size_t kSi = 1;
constexpr int kBorderWidth = 6; // 3/4 pt

// The rows of the page template's table below its 37 data rows: the totals
// and the mean gradient's method.
constexpr int kSimpleTotalRows = 2;

// Holds references only, so the run and the report data must outlive it. One object serves one
// report, because the sums start at zero and are not reset.
class Writer {
public:
    Writer(WordRun& run, const SimpleReportData& data)
        : run_(run), out_(run.Out()), data_(data), r_(data.result), a_(data.anchor)
    {
    }

    bool Page1();
    void Page2();

private:
    void Put(std::string_view key, std::string_view value) { out_.ReplaceField(key, value); }
    void Criteria(std::size_t i);
    bool MethodPage();
    // The rows from `first` on, at most one page of them, written into the
    // table of the template just inserted; returns the count written.
    int WriteRows(int first);
    void EndBorders();
    void DropTotals(int written);
    void DropUnusedRows(int written);
    bool Continuation(int first);
    void Totals();

    WordRun& run_;
    WordOutput& out_;
    const SimpleReportData& data_;
    const anchor::TypKekka& r_;
    const anchor::typANCINF& a_;
    // Sums over the rows of all table pages, added to by WriteRows and printed by Totals.
    double freeTotal_ = 0.0;
    double bodyTotal_ = 0.0;
    double anchorTotal_ = 0.0;
};

// Returns false when the output stopped, which keeps page 2 from being started. A result kind
// without a method page is no failure: the page then ends after the common block.
bool Writer::Page1()
{
    out_.SetTemplateFolder(run_.Settings().templateFolder);
    if (!run_.InsertTemplate("簡易報告書1.doc"))
        return false;
    Put("#地区名#", a_.strDistName);
    Put("#測線名#", a_.strLineName);
    Put("#備考#", a_.strNote);
    out_.ReplacePicture("#IMAGE#", data_.picture, 92.0, 102.0);

    // The blocks from here on come from the anchor report's folder; Page2 switches back before
    // inserting its own template.
    out_.SetTemplateFolder(run_.Settings().anchorTemplateFolder);
    if (a_.bytEffClamp == 0) {
        if (!run_.InsertTemplate("地すべり1-1.doc"))
            return false;
    } else if (a_.bytEffClamp == 1) {
        if (!run_.InsertTemplate("地すべり1-2.doc"))
            return false;
        Put("#tanφ#", vb::CStr(a_.sngAngFri));
        // The entry is the tangent, so the angle is worked back from it: 0.5 prints as
        // "(φ=26.565°)".
        const double degrees = std::atan(static_cast<double>(a_.sngAngFri)) * 180.0 / 3.14159265358979;
        Put("#φ#", "(φ=" + vb::Format(degrees, "0.000") + "°)");
    }
    Put("#単位#", "kN/m");
    Put("#Pr_SI#", vb::Format(a_.sngGRest[kSi], "0.0"));
    Put("#θ#", vb::Format(r_.theta, "0.00"));

    if (a_.bytCalType == 0) {
        if (!run_.InsertTemplate("地すべり2-1.doc"))
            return false;
        Put("#PFs#", vb::Format(a_.sngPSafetyFac, "0.0"));
    } else if (a_.bytCalType == 1) {
        if (!run_.InsertTemplate("地すべり2-2.doc"))
            return false;
    }
    Put("#a#", vb::Format(r_.Kankaku, "0.00"));
    Put("#m#", vb::CStr(static_cast<int>(r_.Dansuu)));
    Put("#α#", vb::Format(r_.Anckeikaku, "0.0"));
    Put("#効果#", r_.strKouka);

    const std::size_t i = SimpleReportMethodIndex(data_);
    out_.CloseBlock();
    Criteria(i);
    // Criteria returns nothing, so a stop inside it has to be asked for here.
    if (!run_.Writing())
        return false;
    out_.CloseBlock();
    if (!run_.InsertTemplate("共通C.doc"))
        return false;
    // The borders of row 4 belong to the method page's table: without a
    // method page there is no such table to draw them on.
    if (MethodPage()) {
        out_.SetRowBorder(4, docx::kEdgeTop, kBorderWidth);
        out_.SetRowBorder(4, docx::kEdgeBottom, kBorderWidth);
    }
    out_.CloseBlock();
    out_.InsertPageBreak();
    return run_.Writing();
}

// Fills the criteria block. Result kind 5 has its own pair of templates, in which the ground
// values are multiplied by RSI_TauR; the other kinds print them unmultiplied. Within each pair
// bytAssType chooses between the form with a safety factor (0) and the one with an allowable value
// (1).
void Writer::Criteria(std::size_t i)
{
    const anchor::typTENINF& tendon = a_.usrTENDON[i];
    const anchor::TypDetailItemInf& detail = a_.usrTENDONDetail[i];
    const anchor::typCOND& si = a_.usrCond[kSi];
    if (r_.intKekkaType == 5) {
        if (a_.bytAssType == 0) {
            if (!run_.InsertTemplate("共通B-RSI1.doc"))
                return;
            Put("#アンカーランク#", r_.strKasetuEikyu);
            // Each factor is brought to two places before the multiplication, and the product is
            // printed without padding: 0.50 times 1.20 gives "0.6".
            Put("#τ#", vb::CStr(vb::FormatValue(si.sngResFri, "0.00") * vb::FormatValue(detail.RSI_TauR, "0.00")));
            Put("#Fs#", vb::Format(a_.usrCond[0].sngDSafetyFac, "0.0"));
        } else if (a_.bytAssType == 1) {
            if (!run_.InsertTemplate("共通B-RSI2.doc"))
                return;
            Put("#τa#", vb::CStr(vb::FormatValue(si.sngStrsFri, "0.0") * vb::FormatValue(detail.RSI_TauR, "0.00")));
        }
        Put("#テンドンタイプ#", r_.strAncSyubetu);
        // Zero stands for no value and prints as a dash.
        Put("#τb#", tendon.sngStrsAdh[kSi] != 0.0f ? vb::Format(tendon.sngStrsAdh[kSi], "0.00") : std::string("-"));
        Put("#τta#", vb::Format(detail.RSI_TauTa, "0.00"));
        Put("#τR#", "[増加率：" + vb::Format(detail.RSI_TauR, "0.0") + "]");
        for (const char* mark : {"#記号1#", "#記号2#", "#記号3#"})
            Put(mark, "N/mm²"); // the templates take the unit whole
        // Leaves here so that the common criteria template is not added below this one.
        return;
    }
    if (a_.bytAssType == 0) {
        if (!run_.InsertTemplate("共通B-1.doc"))
            return;
        Put("#アンカーランク#", r_.strKasetuEikyu);
        Put("#τ_SI#", vb::Format(si.sngResFri, "0.00"));
        Put("#Fs#", vb::Format(a_.usrCond[0].sngDSafetyFac, "0.0"));
    } else if (a_.bytAssType == 1) {
        if (!run_.InsertTemplate("共通B-2.doc"))
            return;
        Put("#τa_SI#", vb::Format(si.sngStrsFri, "0.0"));
    }
    // This template has a separate place for the dash. Whichever of the two places stays unfilled
    // is emptied by ClearFields at the end of the report.
    if (tendon.sngStrsAdh[kSi] != 0.0f)
        Put("#τb_SI#", vb::Format(tendon.sngStrsAdh[kSi], "0.00"));
    else
        Put("#τb_なし#", "-");
    Put("#テンドンタイプ#", r_.strAncSyubetu);
    Put("#記号1#", "N/mm²");
    Put("#記号2#", "N/mm²");
}

// The anchor-method page; false when the result kind has none.
bool Writer::MethodPage()
{
    // Kinds 1, 2, 7 and 8 share one template and kinds 3, 4 and 6 another, told apart by the
    // labels put in; 0 and 5 have their own. False also comes back when the output stopped, and
    // Page1 separates the two cases by its closing Writing() test.
    const int kind = r_.intKekkaType;
    const std::string ds = r_.mikakekei != 0.0 ? vb::Format(r_.mikakekei, "##0.0") : std::string("-");
    if (kind == 0) {
        if (!run_.InsertTemplate("KTB1-2.doc"))
            return false;
        Put("#単位#", "Td (kN/本)");
        Put("#傾角#", vb::Format(r_.Anckeikaku, "0.0"));
        Put("#Td_SI#", vb::Format(r_.sngTd, "0.0"));
        Put("#規格#", r_.strKekkaTendon);
        Put("#n#", vb::CStr(static_cast<int>(r_.intTaikataiNum)));
        Put("#dA#", vb::CStr(r_.sakukoukei));
        // A length of zero means there is no result, so the message goes into its own place and
        // "#sla#" is left for the final clearing.
        if (r_.Tei_la != 0.0f)
            Put("#sla#", vb::Format(r_.Tei_la, "0.00"));
        else
            Put("#laErr#", "計算不能");
        Put("#La#", vb::Format(r_.Kettei_La, "0.0"));
        Put("#lab#", vb::Format(r_.Tei_lsa, "0.00"));
    } else if (kind == 1 || kind == 2 || kind == 7 || kind == 8) {
        if (!run_.InsertTemplate("共通C-21.doc"))
            return false;
        // These labels and the value put into "#lsa#" below depend on the same kind and must be
        // changed together: kind 7 is labelled L2 and prints sngL2, while kind 8 is labelled L2+L3
        // and prints Tei_lsa.
        Put("#周長#", kind == 1 ? "周長" : "見かけ周長");
        Put("#lsaKigou#", kind == 7 ? "L2" : kind == 8 ? "L2+L3" : "lsa");
        // the shared template's own unit head and script letters
        Put("#単位#", "Td (kN/本)");
        Put("#エル_1#", "l");
        Put("#エル_2#", "l");
        Put("#傾角#", vb::Format(r_.Anckeikaku, "0.0"));
        Put("#Td#", vb::Format(r_.sngTd, "0.0"));
        Put("#規格#", r_.strKekkaTendon);
        Put("#ds#", ds);
        Put("#dA#", vb::CStr(r_.sakukoukei));
        Put("#lsa#", vb::Format(kind == 7 ? r_.sngL2 : r_.Tei_lsa, "0.00"));
        Put("#la#", vb::Format(r_.Tei_la, "0.00"));
        Put("#LargeLa#", vb::Format(r_.Kettei_La, "0.0"));
    } else if (kind == 3 || kind == 4 || kind == 6) {
        if (!run_.InsertTemplate("共通C-41.doc"))
            return false;
        Put("#支圧体長#", kind == 3 ? "LM1" : kind == 4 ? "Lp" : "la");
        Put("#単位#", "Td (kN/本)");
        // CStr adds no trailing zeros: an angle of 30 prints as "30" here, but as "30.0" in the
        // templates that use Format.
        Put("#傾角#", vb::CStr(r_.Anckeikaku));
        Put("#Td_SI#", vb::CStr(r_.sngTd));
        Put("#規格#", r_.strKekkaTendon);
        Put("#dA#", vb::CStr(r_.sakukoukei));
        Put("#hr#", vb::CStr(r_.snghr));
        // The value and its number of places follow the label chosen above: LM1 has three places,
        // Lp one, and la is read from Tei_la instead of sngShiatutai.
        if (kind == 3)
            Put("#Shiatu#", vb::Format(r_.sngShiatutai, "0.000"));
        else if (kind == 4)
            Put("#Shiatu#", vb::Format(r_.sngShiatutai, "0.0"));
        else
            Put("#Shiatu#", vb::Format(r_.Tei_la, "0.0"));
        Put("#La#", vb::Format(r_.Kettei_La, "0.0"));
    } else if (kind == 5) {
        if (!run_.InsertTemplate("共通C-RSI.doc"))
            return false;
        Put("#単位#", "Td (kN/本)");
        Put("#傾角#", vb::CStr(r_.Anckeikaku));
        Put("#Td#", vb::CStr(r_.sngTd));
        Put("#規格#", r_.strKekkaTendon);
        Put("#ds#", ds);
        Put("#dA#", vb::CStr(r_.sakukoukei));
        Put("#lsa#", vb::Format(r_.Tei_lsa, "0.00"));
        Put("#lsaDash#", vb::Format(r_.Tei_lsaDash, "0.00"));
        Put("#la#", vb::Format(r_.Tei_la, "0.00"));
        Put("#LargeLa#", vb::Format(r_.Kettei_La, "0.0"));
    } else {
        return false;
    }
    return run_.Writing();
}

// Takes what is left, up to one page: with 80 rows and `first` at 74, min(37, 6) gives 6. An empty
// list gives 0 and leaves the table untouched. Each call adds its rows to the sums, so a row
// written twice would be counted twice.
int Writer::WriteRows(int first)
{
    const auto& rows = data_.shown.AnchorRows;
    const int n = static_cast<int>(rows.size());
    const int count = std::min(kSimpleReportPageRows, n - first);
    docx::TableRows collection;
    for (int k = first; k < first + count; ++k) {
        const section::PatternRow& row = rows[static_cast<std::size_t>(k)];
        // Numbering runs on over the pages: the first row of the second table page is 38.
        collection.push_back(
            SimpleReportRow(k + 1, row.FreeLength, data_.shown.BodyLength, row.AnchorLength, row.SlipAngle));
        // The unrounded lengths are summed, so a total can differ from the sum of the printed
        // figures: two rows of 10.004 print as 10.00 each, but total 20.01.
        freeTotal_ += row.FreeLength;
        bodyTotal_ += data_.shown.BodyLength;
        anchorTotal_ += row.AnchorLength;
    }
    if (count > 0)
        out_.FillTable(collection, 2, count, 0, 0, 5);
    return count;
}

// Finds the first totals row by counting back from the table's end, so it needs both totals rows
// still in place. A full table has 1 + 37 + 2 = 40 rows, which puts the line on top of row 39.
void Writer::EndBorders()
{
    out_.SetRowBorder(2, docx::kEdgeTop, kBorderWidth);
    out_.SetRowBorder(out_.CurrentTableRowCount() - kSimpleTotalRows + 1, docx::kEdgeTop, kBorderWidth);
    out_.SetLastRowBorder(docx::kEdgeBottom, kBorderWidth);
    out_.MoveToEnd();
}

void Writer::Page2()
{
    out_.SetTemplateFolder(run_.Settings().templateFolder);
    if (!run_.InsertTemplate("簡易報告書2.doc"))
        return;
    const int n = static_cast<int>(data_.shown.AnchorRows.size());
    const int written = WriteRows(0);
    // Up to 37 rows the totals stay on this page; from 38 on they move to the last continuation
    // page.
    if (n <= kSimpleReportPageRows)
        DropUnusedRows(written);
    EndBorders();
    if (n > kSimpleReportPageRows) {
        DropTotals(written);
        // Emptied before the next copy of the template brings the same place again, so that the
        // note of Totals lands on the page with the totals.
        Put("#setumei#", "");
        out_.InsertPageBreak();
        if (!Continuation(written))
            return;
    }
    Totals();
}

// A page that continues: the totals rows after its written rows go.
void Writer::DropTotals(int written)
{
    // The same row number is deleted twice because the rows below move up: after 37 written rows,
    // 39 is the first totals row and then the second.
    for (int i = 0; i < kSimpleTotalRows; ++i)
        out_.DeleteTableRow(written + 2);
}

// The page of the totals: the data rows it leaves empty go, so that the
// totals follow its last anchor row (the table stood over the page with
// its empty rows).
void Writer::DropUnusedRows(int written)
{
    // With 10 rows written the table shrinks from 40 rows to 13, by deleting row 12 again and
    // again until the totals follow row 11.
    while (out_.CurrentTableRowCount() > 1 + written + kSimpleTotalRows)
        out_.DeleteTableRow(written + 2);
}

// The table pages after page 2, 37 rows each; false when stopped.
bool Writer::Continuation(int first)
{
    const int n = static_cast<int>(data_.shown.AnchorRows.size());
    // For 80 rows, page 2 took 37, and this loop writes 37 and then 6. A page with more to follow
    // loses its totals rows; the last one keeps them and loses its empty rows instead.
    while (first < n) {
        if (!run_.InsertTemplate("簡易報告書2.doc"))
            return false;
        const int written = WriteRows(first);
        out_.MoveToEnd();
        first += written;
        if (first < n) {
            DropTotals(written);
            Put("#setumei#", "");
            out_.InsertPageBreak();
        } else {
            DropUnusedRows(written);
            EndBorders();
        }
    }
    return run_.Writing();
}

// Runs once, after the last table page, when the sums are complete. Each sum is rounded half to
// even before it is formatted: 12.125 becomes 12.12.
void Writer::Totals()
{
    Put("#jiyuutyou_kei#", vb::Format(vb::RoundHalfEven(freeTotal_, 2), "###0.00"));
    Put("#teityakutyou_kei#", vb::Format(vb::RoundHalfEven(bodyTotal_, 1), "##0.0"));
    Put("#Anc_tyou_kei#", vb::Format(vb::RoundHalfEven(anchorTotal_, 2), "###0.00"));
    const std::string gradient = SimpleReportGradientText(data_.shown);
    Put("#suberi_koubai_kei#", gradient.empty() ? std::string("0.00") : vb::Format(vb::Val(gradient), "####0.00"));
    const std::string method = SimpleReportMethodText(data_.shown);
    Put("#koubai_moji#", method);
    // Only the two mean methods have an explanatory note and its mark; for the others both places
    // stay unfilled until ClearFields.
    if (method == kDrawnMeanName || method == kSimpleMeanName) {
        Put("#setumei#", method == kDrawnMeanName ? kDrawnMeanText : kSimpleMeanText);
        Put("#※#", "　※");
    }
}

} // namespace simple_word

std::shared_ptr<clsAnchorList> SimpleReportRow(int number, double freeLength, double bodyLength, double anchorLength,
                                               double slipGradient)
{
    auto row = std::make_shared<clsAnchorList>();
    // Selects the row layout that the field names below belong to.
    row->UseFileFlg(3);
    row->SetFieldText("#dansu#", vb::CStr(number));
    row->SetFieldText("#jiyuutyou#", vb::RoundHalfEven(freeLength, 2));
    // Handed over as it is, while the other lengths and the gradient are rounded to two places.
    row->SetFieldText("#teityakutyou#", bodyLength);
    row->SetFieldText("#Anc_tyou#", vb::RoundHalfEven(anchorLength, 2));
    row->SetFieldText("#suberi_koubai#", vb::RoundHalfEven(slipGradient, 2));
    return row;
}

void BuildSimpleReport(WordRun& run, const SimpleReportData& data)
{
    docx::WordOutput& out = run.Out();
    out.SetTemplateFolder(run.Settings().templateFolder);
    if (!run.Writing())
        return;
    simple_word::Writer writer(run, data);
    if (!writer.Page1())
        return;
    // Returns nothing, so the output is asked whether it still writes before places are cleared
    // and the pages finished.
    writer.Page2();
    if (!run.Writing())
        return;
    // the shared templates' placeholders this report has no value for
    out.ClearFields(1);
    run.FinishPages(kPortraitA4Setup);
}

WordRunOutcome WordSimpleReport(WordRun& run, const SimpleReportData& data)
{
    return RunWordReport(run, kSimpleReportDocumentName, [&](WordRun& r) { BuildSimpleReport(r, data); });
}

} // namespace tarvek::mainreports
