/*
 * Prints the simple report: page 1 with the names, the picture and the design sections, then the
 * pages of anchor rows, closed by the totals. MakeSimpleReport starts the run, lets a Builder draw
 * through Page1 and RowPages, and aborts the run when either fails. The control's margin is the
 * shared position: it moves on by the height of each section drawn, so a section that is left out
 * leaves no gap. Row adds up the lengths that Totals prints, so Totals has to come after the last
 * row. SimpleReportDataOf fills the data beforehand from the design case.
 */
#include "main/reports/engine/SimpleReportPages.h"

#include "common/VbError.h"
#include "common/vb.h"
#include "common/vbformat.h"
#include "main/data/DesignCase.h"
#include "platform/reports/engine/ReportError.h"

#include <algorithm>
#include <cmath>

namespace tarvek::mainreports {

namespace simple_pages {

using reports::ReportControl;
using reports::ReportError;

// The entries of the two-entry arrays that hold SI values.
constexpr std::size_t kSi = 1;

// The headings and the sentence of page 1 in the words of the Word report's
// templates. The section forms end in a blank of 450 or more (the landslide
// force's) and of 950 or more (the layout's): the sentence under the
// friction angle and the criteria heading sit in those blanks, only the
// layout heading takes room of its own, so the longest method (the repeated
// injection's) still ends above the page number.
struct LinePlace {
    int rise; // drawn this far above the margin reached
    int step; // then the margin moves on this far
};
// Line takes the rise back afterwards, so the margin moves by the step alone: the sentence is
// drawn 450 up and costs no room, the layout heading is drawn in place and costs 500.
constexpr LinePlace kSentencePlace{450, 0};
constexpr LinePlace kLayoutHeadingPlace{0, 500};
constexpr LinePlace kCriteriaHeadingPlace{500, 0};
constexpr std::string_view kClampSentence = "締め付け効果には、すべり面の内部摩擦角 φ を見込む。";
constexpr std::string_view kLayoutHeading = "■ アンカーの配置";
constexpr std::string_view kUltimateCriteriaHeading =
    "■ アンカーの仕様と設計基準（地盤工学会基準：周面摩擦抵抗と安全率）";
constexpr std::string_view kAllowableCriteriaHeading = "■ アンカーの仕様と設計基準（日本建築学会指針：許容摩擦応力度）";

// A text that does not fit its field is still printed, condensed; the
// report goes on (a long remark must not cost the whole report).
void SetText(ReportControl& rpt, std::string_view field, std::string_view text)
{
    try {
        rpt.SetFieldText(field, text);
    } catch (const ReportError& e) {
        if (e.number() != ReportError::kTextTooWide)
            throw;
    }
}

void SetNumber(ReportControl& rpt, std::string_view field, double value)
{
    try {
        rpt.SetFieldText(field, value);
    } catch (const ReportError& e) {
        if (e.number() != ReportError::kTextTooWide)
            throw;
    }
}

void SetInteger(ReportControl& rpt, std::string_view field, int value)
{
    try {
        rpt.SetFieldText(field, value);
    } catch (const ReportError& e) {
        if (e.number() != ReportError::kTextTooWide)
            throw;
    }
}

std::string AnchorForm(const PreviewSettings& settings, std::string_view name)
{
    // The values printed are SI values: the forms with SI captions.
    const std::filesystem::path folder = settings.anchorFormFolder / "SI";
    // Going through u8string makes path read the name as UTF-8 instead of in the system's narrow
    // encoding, which matters for the Japanese file names.
    return (folder / std::filesystem::path(std::u8string(name.begin(), name.end()))).string();
}

// Draws one report on a started run. It keeps references to the control, the settings and the
// data, with r_ and a_ referring into the data, so all of them must outlive it. The three sums
// start at 0 and are not cleared again, so one object serves one report.
class Builder {
public:
    Builder(ReportControl& rpt, const PreviewSettings& settings, const SimpleReportData& data)
        : rpt_(rpt), settings_(settings), data_(data), r_(data.result), a_(data.anchor)
    {
    }

    void Page1();
    void RowPages();

private:
    void Line(std::string_view field, std::string_view text, LinePlace place);
    void LandslideForce();
    void SafetyFactor();
    int Criteria(std::size_t t);
    void MethodSection();
    void Row(int index);
    void Totals();

    void Form(std::string_view name) { rpt_.FormName(FormFile(settings_, name)); }
    void Anchor(std::string_view name) { rpt_.FormName(AnchorForm(settings_, name)); }
    void Ell(std::string_view field) { DrawEllSymbol(field, rpt_, settings_); }

    ReportControl& rpt_;
    const PreviewSettings& settings_;
    const SimpleReportData& data_;
    const anchor::TypKekka& r_;
    const anchor::typANCINF& a_;
    double freeSum_ = 0.0;
    double bodySum_ = 0.0;
    double anchorSum_ = 0.0;
};

// The sections follow one another down the page. With bytEffClamp 1, bytCalType 0, bytAssType 0
// and result kind 5, the margin, counted from where the page form is drawn, goes 16500, 19000,
// 19500, 22000, 26500, 27000, and the last form is drawn at 28000.
void Builder::Page1()
{
    DrawPageNoStamp(rpt_, settings_, 1);
    Form(kSimpleReportForm1);
    SetText(rpt_, "地区名", a_.strDistName);
    SetText(rpt_, "測線名", a_.strLineName);
    SetText(rpt_, "備考", a_.strNote);
    rpt_.SetFieldImage("IMAGE", data_.picture.string());
    rpt_.DrawForm();
    MoveDown(rpt_, 16500);

    LandslideForce();
    // The anchor report's section forms leave their headings to the report,
    // so the page says them here as the Word report's templates do.
    if (a_.bytEffClamp == 1)
        Line("文", kClampSentence, kSentencePlace);
    // Tested for the same two values as in SafetyFactor, so no heading stands over a section that
    // is left out. The criteria heading below is tied to Criteria in the same way.
    if (a_.bytCalType == 0 || a_.bytCalType == 1)
        Line("見出し", kLayoutHeading, kLayoutHeadingPlace);
    SafetyFactor();
    const std::size_t t = SimpleReportMethodIndex(data_);
    if (a_.bytAssType == 0 || a_.bytAssType == 1)
        Line("見出し", a_.bytAssType == 0 ? kUltimateCriteriaHeading : kAllowableCriteriaHeading,
             kCriteriaHeadingPlace);
    // Criteria draws its form but leaves the margin where it was; the height it returns is applied
    // just before the next form is drawn. At 0 that form takes the place of the criteria.
    const int criteriaHeight = Criteria(t);
    Anchor("共通C.jfm");
    MoveDown(rpt_, criteriaHeight);
    rpt_.DrawForm();
    MoveDown(rpt_, 500);
    MethodSection();
    rpt_.NewPage();
}

void Builder::Line(std::string_view field, std::string_view text, LinePlace place)
{
    MoveDown(rpt_, -place.rise);
    Form(kSimpleReportHeadingForm);
    SetText(rpt_, field, text);
    rpt_.DrawForm();
    MoveDown(rpt_, place.rise + place.step);
}

void Builder::LandslideForce()
{
    int height = 0;
    if (a_.bytEffClamp == 0) {
        Anchor("地すべり1-1.jfm");
        height = 2000;
    } else if (a_.bytEffClamp == 1) {
        Anchor("地すべり1-2.jfm");
        height = 2500;
        SetNumber(rpt_, "tanφ", a_.sngAngFri);
        // sngAngFri holds the tangent, not the angle: 1.0 gives "(φ=45.000°)".
        const double degrees = std::atan(static_cast<double>(a_.sngAngFri)) * 180.0 / 3.14159265358979;
        SetText(rpt_, "φ", "(φ=" + vb::Format(degrees, "0.000") + "°)");
    } else {
        return; // no such form: nothing to fill
    }
    SetText(rpt_, "単位", "kN/m");
    SetNumber(rpt_, "Pr_SI", a_.sngGRest[kSi]);
    SetText(rpt_, "θ", vb::Format(r_.theta, "#0.00"));
    rpt_.DrawForm();
    MoveDown(rpt_, height);
}

// bytCalType 0 has one value more, PFs, and a form 500 higher; the values after the choice are
// common to both. Other types draw nothing and leave the margin alone.
void Builder::SafetyFactor()
{
    int height = 0;
    if (a_.bytCalType == 0) {
        Anchor("地すべり2-1.jfm");
        height = 2500;
        SetNumber(rpt_, "PFs", a_.sngPSafetyFac);
    } else if (a_.bytCalType == 1) {
        Anchor("地すべり2-2.jfm");
        height = 2000;
    } else {
        return;
    }
    SetNumber(rpt_, "a", r_.Kankaku);
    SetInteger(rpt_, "m", r_.Dansuu);
    SetNumber(rpt_, "α", r_.Anckeikaku);
    SetText(rpt_, "効果", r_.strKouka);
    rpt_.DrawForm();
    MoveDown(rpt_, height);
}

// The design criteria; returns the height of the form drawn (0: none).
int Builder::Criteria(std::size_t t)
{
    // One index picks both the tendon and its detail record, so the two arrays must be in the same
    // order.
    const anchor::typTENINF& tendon = a_.usrTENDON[t];
    const anchor::TypDetailItemInf& detail = a_.usrTENDONDetail[t];
    const anchor::typCOND& si = a_.usrCond[kSi];
    int height = 0;
    if (r_.intKekkaType == 5) {
        if (a_.bytAssType == 0) {
            Anchor("共通B-RSI1.jfm");
            height = 4500;
            SetText(rpt_, "アンカーランク", r_.strKasetuEikyu);
            // the product of two Singles in the figures it is worked with, as
            // the anchor report prints it (not 1.20000001788 for 0.8 × 1.5)
            SetText(rpt_, "τ",
                    vb::Format(static_cast<double>(si.sngResFri) * static_cast<double>(detail.RSI_TauR), "0.00"));
            SetNumber(rpt_, "Fs", a_.usrCond[0].sngDSafetyFac);
        } else if (a_.bytAssType == 1) {
            Anchor("共通B-RSI2.jfm");
            height = 4000;
            SetText(rpt_, "τa",
                    vb::Format(static_cast<double>(si.sngStrsFri) * static_cast<double>(detail.RSI_TauR), "0.00"));
        } else {
            return 0;
        }
        SetText(rpt_, "テンドンタイプ", r_.strAncSyubetu);
        for (const char* mark : {"記号1", "記号2", "記号3"})
            SetText(rpt_, mark, "N/mm²"); // the forms take the unit whole
        SetNumber(rpt_, "τb", tendon.sngStrsAdh[kSi]);
        SetNumber(rpt_, "τta", detail.RSI_TauTa);
        SetText(rpt_, "τR", "[増加率：" + vb::Format(detail.RSI_TauR, "0.0") + "]");
    } else {
        if (a_.bytAssType == 0) {
            Anchor("共通B-1.jfm");
            height = 3000;
            SetText(rpt_, "アンカーランク", r_.strKasetuEikyu);
            SetNumber(rpt_, "τ_SI", si.sngResFri);
            SetNumber(rpt_, "Fs", a_.usrCond[0].sngDSafetyFac);
        } else if (a_.bytAssType == 1) {
            Anchor("共通B-2.jfm");
            height = 2500;
            SetNumber(rpt_, "τa_SI", si.sngStrsFri);
        } else {
            return 0;
        }
        // A value of 0 prints "-" through a field of its own, so the page does not show 0 as a
        // stress.
        if (tendon.sngStrsAdh[kSi] != 0.0f)
            SetNumber(rpt_, "τb_SI", tendon.sngStrsAdh[kSi]);
        else
            SetText(rpt_, "τb_なし", "-");
        SetText(rpt_, "テンドンタイプ", r_.strAncSyubetu);
        SetText(rpt_, "記号1", "N/mm²");
        SetText(rpt_, "記号2", "N/mm²");
    }
    rpt_.DrawForm();
    return height;
}

// The result kind picks one of four layouts. Except for kind 0, each draws a lead-in form, moves
// 1000 down and fills the values on a second form. The DrawForm at the end draws the form named
// last in the branch, so a branch must not draw that one itself.
void Builder::MethodSection()
{
    const int kind = r_.intKekkaType;
    if (kind == 0) {
        Anchor("KTB1-2.jfm");
        Ell("エル");
        Ell("エル_2");
        SetText(rpt_, "単位", "Td (kN/本)");
        SetNumber(rpt_, "傾角", r_.Anckeikaku);
        SetNumber(rpt_, "Td_SI", r_.sngTd);
        SetText(rpt_, "規格", r_.strKekkaTendon);
        SetInteger(rpt_, "n", r_.intTaikataiNum);
        SetNumber(rpt_, "dA", r_.sakukoukei);
        // la 0: no value resulted; "0.00" would read as a length
        if (r_.Tei_la != 0.0f)
            SetNumber(rpt_, "la", r_.Tei_la);
        else
            SetText(rpt_, "laErr", "計算不能");
        SetNumber(rpt_, "La", r_.Kettei_La);
        SetNumber(rpt_, "lab", r_.Tei_lsa);
    } else if (kind == 1 || kind == 2 || kind == 7 || kind == 8) {
        Anchor("共通C-21.jfm");
        Ell("エル_2");
        SetText(rpt_, "周長", kind == 1 ? "周長" : "見かけ周長");
        // The subscript set here and the length printed below as "lsa" belong together: kind 7
        // shows L2 and prints sngL2, kind 8 shows L2+L3 and prints Tei_lsa, and kinds 1 and 2 show
        // the ell symbol with "sa", also for Tei_lsa.
        if (kind == 7)
            SetText(rpt_, "LsaSoeji2", "L2");
        else if (kind == 8)
            SetText(rpt_, "LsaSoeji2", "L2+L3");
        else {
            Ell("エル_1");
            SetText(rpt_, "LsaSoeji", "sa");
        }
        rpt_.DrawForm();
        MoveDown(rpt_, 1000);
        Anchor("共通C-22.jfm");
        SetNumber(rpt_, "傾角", r_.Anckeikaku);
        SetNumber(rpt_, "Td_SI", r_.sngTd);
        SetText(rpt_, "規格", r_.strKekkaTendon);
        if (r_.mikakekei != 0.0)
            SetText(rpt_, "ds", vb::Format(r_.mikakekei, "##0.0"));
        else
            SetText(rpt_, "ds_なし", "-");
        SetNumber(rpt_, "dA", r_.sakukoukei);
        SetText(rpt_, "lsa", vb::Format(kind == 7 ? r_.sngL2 : r_.Tei_lsa, "0.00"));
        SetText(rpt_, "la", vb::Format(r_.Tei_la, "0.00"));
        SetNumber(rpt_, "La", r_.Kettei_La);
    } else if (kind == 3 || kind == 4 || kind == 6) {
        Anchor("共通C-41.jfm");
        // Caption, length and decimals vary together: a sngShiatutai of 1.5 prints as LM1 1.500
        // for kind 3 and as Lp 1.5 for kind 4, while kind 6 prints Tei_la.
        SetText(rpt_, "支圧体長", kind == 3 ? "LM1" : kind == 4 ? "Lp" : "la");
        rpt_.DrawForm();
        MoveDown(rpt_, 1000);
        Anchor("共通C-42.jfm");
        SetNumber(rpt_, "傾角", r_.Anckeikaku);
        SetNumber(rpt_, "Td", r_.sngTd);
        SetText(rpt_, "規格", r_.strKekkaTendon);
        SetNumber(rpt_, "dA", r_.sakukoukei);
        SetNumber(rpt_, "hr", r_.snghr);
        if (kind == 3)
            SetText(rpt_, "Shiatu", vb::Format(r_.sngShiatutai, "0.000"));
        else if (kind == 4)
            SetText(rpt_, "Shiatu", vb::Format(r_.sngShiatutai, "0.0"));
        else
            SetText(rpt_, "Shiatu", vb::Format(r_.Tei_la, "0.0"));
        SetNumber(rpt_, "La", r_.Kettei_La);
    } else if (kind == 5) {
        Anchor("共通C-RSI1.jfm");
        Ell("エル_1");
        Ell("エル_2");
        Ell("エル_3");
        rpt_.DrawForm();
        Anchor("共通C-RSI2.jfm");
        MoveDown(rpt_, 1000);
        SetNumber(rpt_, "傾角", r_.Anckeikaku);
        SetNumber(rpt_, "Td", r_.sngTd);
        SetText(rpt_, "規格", r_.strKekkaTendon);
        // A mikakekei of 0 leaves the field unset here, where the layout of kinds 1, 2, 7 and 8
        // prints "-".
        if (r_.mikakekei != 0.0)
            SetText(rpt_, "ds", vb::Format(r_.mikakekei, "##0.0"));
        SetNumber(rpt_, "dA", r_.sakukoukei);
        SetNumber(rpt_, "lsa", r_.Tei_lsa);
        SetNumber(rpt_, "lsaDash", r_.Tei_lsaDash);
        SetNumber(rpt_, "la", r_.Tei_la);
        SetNumber(rpt_, "La", r_.Kettei_La);
    } else {
        // No method section: nothing more is drawn (the lead-in of the
        // results is not drawn a second time).
        return;
    }
    rpt_.DrawForm();
}

// Moves down before drawing, so the margin stays on the last row drawn, which is where Totals
// counts from. The printed number is index + 1 and runs on over the pages.
void Builder::Row(int index)
{
    const section::PatternRow& row = data_.shown.AnchorRows[static_cast<std::size_t>(index)];
    const double body = data_.shown.BodyLength;
    MoveDown(rpt_, 600);
    SetInteger(rpt_, "dansu", index + 1);
    SetNumber(rpt_, "jiyuutyou", vb::RoundHalfEven(row.FreeLength, 2));
    SetNumber(rpt_, "teityakutyou", body);
    SetNumber(rpt_, "Anc_tyou", vb::RoundHalfEven(row.AnchorLength, 2));
    SetNumber(rpt_, "suberi_koubai", vb::RoundHalfEven(row.SlipAngle, 2));
    // The sums take the unrounded lengths, so a total can differ from the sum of the printed rows:
    // three rows of 5.004 print as 5.00 each and total 15.01.
    freeSum_ += row.FreeLength;
    bodySum_ += body;
    anchorSum_ += row.AnchorLength;
    rpt_.DrawForm();
}

// Fills pages from number 2 on. The end is tested after a page is filled, so a full last page
// still takes the totals and no further page follows; with no rows, page 2 holds just the title
// and the totals. SimpleReportPageCount works out the returned count separately and has to agree
// with this loop.
void Builder::RowPages()
{
    const int n = static_cast<int>(data_.shown.AnchorRows.size());
    int page = 2;
    int next = 0;
    for (;;) {
        DrawPageNoStamp(rpt_, settings_, page);
        Form(kSimpleReportRowTitleForm);
        rpt_.DrawForm();
        Form(kSimpleReportRowForm);
        const int end = std::min(n, next + kSimpleReportPageRows);
        for (; next < end; ++next)
            Row(next);
        if (next >= n)
            break;
        rpt_.NewPage();
        ++page;
    }
    Totals();
    rpt_.NewPage();
}

// The place depends on the last row: with three rows the form is drawn 3 × 600 + 2540 + 600 = 4940
// below the margin the rows started from.
void Builder::Totals()
{
    // The 2540 is the row form's own offset and is not scaled.
    MoveDown(rpt_, 2540 + 600);
    Form(kSimpleReportTotalForm);
    SetNumber(rpt_, "jiyuutyou_kei", vb::RoundHalfEven(freeSum_, 2));
    SetNumber(rpt_, "teityakutyou_kei", vb::RoundHalfEven(bodySum_, 1));
    SetNumber(rpt_, "Anc_tyou_kei", vb::RoundHalfEven(anchorSum_, 2));
    SetText(rpt_, "suberi_koubai_kei", SimpleReportGradientText(data_.shown));
    const std::string method = SimpleReportMethodText(data_.shown);
    SetText(rpt_, "koubai_moji", method);
    // Two method names have an explanatory text; with another name, or none, both the text and its
    // ※ stay unset.
    if (method == kDrawnMeanName) {
        SetText(rpt_, "setumei", kDrawnMeanText);
        SetText(rpt_, "※", "※");
    } else if (method == kSimpleMeanName) {
        SetText(rpt_, "setumei", kSimpleMeanText);
        SetText(rpt_, "※", "※");
    }
    rpt_.DrawForm();
}

} // namespace simple_pages

SimpleReportData SimpleReportDataOf(const casedata::DesignCase& designCase, int resultCount,
                                    const section::SimpleReportValues& values, const std::filesystem::path& picture)
{
    // Pattern counts from 1. Its lower bound is tested first, so a negative number is not cast to
    // an unsigned size.
    const auto& saved = designCase.SearchTables.PatternResultsSaved;
    if (values.Pattern < 1 || static_cast<std::size_t>(values.Pattern) > saved.size())
        throw VbError(VbError::kSubscriptOutOfRange,
                      "簡易報告書: 結果 " + std::to_string(values.Pattern) + " は保存されていません。");
    SimpleReportData data;
    data.result = saved[static_cast<std::size_t>(values.Pattern) - 1];
    data.anchor = designCase.AnchorDesign;
    data.resultCount = resultCount;
    data.shown = values;
    data.picture = picture;
    return data;
}

// Finds the anchor method behind the shown result. The results are taken to repeat the methods in
// runs of resultCount: with 5 of them, result 7 gives (7 - 1) % 5 = 1, the second method. Without
// a result count the first method is taken.
std::size_t SimpleReportMethodIndex(const SimpleReportData& data)
{
    if (data.resultCount <= 0)
        return 0;
    const long index = (static_cast<long>(data.shown.Pattern) - 1) % data.resultCount;
    // The remainder keeps the sign in C++: Pattern 0 with 5 results gives -1, which is refused
    // here.
    if (index < 0 || static_cast<std::size_t>(index) >= data.anchor.usrTENDON.size())
        throw VbError(VbError::kSubscriptOutOfRange, "簡易報告書: 表示中の結果 " + std::to_string(data.shown.Pattern) +
                                                         " に対応するアンカー工法がありません。");
    return static_cast<std::size_t>(index);
}

int SimpleReportPageCount(int rowCount)
{
    if (rowCount <= kSimpleReportPageRows)
        return 2;
    // The rows beyond page 2 are divided by the page size and rounded up: one row too many gives 3
    // pages, and so does a full second page of rows.
    return 2 + (rowCount - kSimpleReportPageRows + kSimpleReportPageRows - 1) / kSimpleReportPageRows;
}

std::string SimpleReportGradientText(const section::SimpleReportValues& shown)
{
    // Blank when there are neither rows nor a method name; a gradient of 0 with rows prints
    // "0.00".
    if (shown.AnchorRows.empty() && shown.Totals.ThetaModeName.empty())
        return {};
    return vb::Format(shown.Totals.Theta, "0.00");
}

std::string SimpleReportMethodText(const section::SimpleReportValues& shown)
{
    return shown.Totals.ThetaModeName;
}

int MakeSimpleReport(reports::ReportControl& rpt, const PreviewSettings& settings, const SimpleReportData& data)
{
    SetUpOutput(rpt, PrinterMode::None, 0);
    StartRun(rpt, settings, kSimpleReportForm1);
    // The try begins after StartRun, so AbortDoc is called for a run that was opened. End stands
    // inside it, so a failing End also discards the report.
    try {
        simple_pages::Builder builder(rpt, settings, data);
        builder.Page1();
        builder.RowPages();
        rpt.End();
    } catch (...) {
        // nothing of a failed run is kept as the report
        rpt.AbortDoc();
        throw;
    }
    return SimpleReportPageCount(static_cast<int>(data.shown.AnchorRows.size()));
}

} // namespace tarvek::mainreports
