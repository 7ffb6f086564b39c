// The cost list's report pages.
#include "main/reports/engine/CostListPages.h"

#include "common/vb.h"
#include "main/reports/engine/clsAnchorList.h"
#include "platform/reports/engine/ReportError.h"

#include <string>

namespace tarvek::mainreports {
namespace cost_pages_detail {

// A value into a field of the current form. A text too wide for its field
// is printed condensed and listed among the document's problems; every
// other failure (a field the form lacks above all) ends the run.
template <class Value> void CostPagesSet(reports::ReportControl& rpt, std::string_view field, const Value& value)
{
    try {
        rpt.SetFieldText(field, value);
    } catch (const reports::ReportError& e) {
        if (e.number() != reports::ReportError::kTextTooWide)
            throw;
    }
}

// A cell of a row, printed as the Word list's row stores it under the same
// placeholder: one value reads alike on paper and in the document.
void CostPagesCell(reports::ReportControl& rpt, std::string_view field, const std::string& text)
{
    // The field "DAN" is looked up as "#DAN#", so a change to the Word list's rule for a
    // placeholder changes the printed cell too.
    CostPagesSet(rpt, field, clsAnchorList::StoredText("#" + std::string(field) + "#", text));
}

// A Single of the design case handed over as the number its decimal text
// reads (7 digits), so the form's picture rounds it as the case shows it.
double CostPagesSingle(float value)
{
    // Widening 1.2f directly would give 1.2000000476837158; going through the text gives 1.2.
    return vb::CDbl(vb::CStr(value));
}

// The value, or "-" into the alternative field at the same place.
void CostPagesNumberOrDash(reports::ReportControl& rpt, bool applies, std::string_view field, double value,
                           std::string_view dashField)
{
    // Exactly one of the two fields is written, so the form has to carry both, the number and its
    // dash, at the same spot.
    if (applies)
        CostPagesSet(rpt, field, value);
    else
        CostPagesSet(rpt, dashField, std::string_view("-"));
}

const char* CostPagesFamilyName(CostListFamily family)
{
    switch (family) {
    case CostListFamily::Niji:
        return "Niji";
    case CostListFamily::GRASP:
        return "GRASP";
    default:
        return "Genba";
    }
}

std::string CostPagesFormName(const char* kind, CostListFamily family, bool maintenance, bool days)
{
    // The pieces follow a fixed order that the form files' names must match: "List_Row_", GRASP,
    // no maintenance and days give "List_Row_GRASP0_Day.jfm". The "0" stands for a form without
    // the maintenance column.
    std::string name = std::string(kind) + CostPagesFamilyName(family);
    if (!maintenance)
        name += "0";
    if (days)
        name += "_Day";
    return name + ".jfm";
}

} // namespace cost_pages_detail

using cost_pages_detail::CostPagesCell;
using cost_pages_detail::CostPagesFormName;
using cost_pages_detail::CostPagesNumberOrDash;
using cost_pages_detail::CostPagesSet;
using cost_pages_detail::CostPagesSingle;

std::string CostListTitleForm(CostListFamily family, bool maintenance, bool days)
{
    return CostPagesFormName("List_Title_", family, maintenance, days);
}

std::string CostListRowForm(CostListFamily family, bool maintenance, bool days)
{
    return CostPagesFormName("List_Row_", family, maintenance, days);
}

std::string CostListEndLineForm(CostListFamily family)
{
    // GRASP has no closing rule of its own and shares the precast one, unlike its title and row
    // forms.
    return family == CostListFamily::Genba ? "List_EndLine_Genba.jfm" : "List_EndLine_Niji.jfm";
}

int MakeCostListReport(reports::ReportControl& rpt, const PreviewSettings& settings, const CostListInputs& in,
                       int /*scalePercent*/, int daysOption)
{
    // Checked before the run starts, so a bad snapshot throws while there is still nothing to
    // abort.
    const int rows = CheckedRowCount(in);
    // At least 1 even for an empty list, which then prints the stamp, the header, the title and
    // the closing rule.
    const int pages = CostListPageCount(rows);
    SetUpOutput(rpt, PrinterMode::Landscape);
    StartRun(rpt, settings, "List_Title_Niji.jfm");
    try {
        for (int page = 1; page <= pages; ++page)
            CostListPage(rpt, settings, in, page, daysOption);
        rpt.End();
    } catch (...) {
        // nothing of a run that failed half-way is shown or printed
        rpt.AbortDoc();
        // Rethrown after the abort, so the caller gets the original error and never a page count
        // for a run that was dropped.
        throw;
    }
    return pages;
}

void CostListPage(reports::ReportControl& rpt, const PreviewSettings& settings, const CostListInputs& in, int page,
                  int daysOption)
{
    const bool days = daysOption != 0;
    // Page 1 moves the margin down to its title, so each page starts again from the top before the
    // stamp and the header are placed.
    rpt.TopMargin(0);
    DrawPageStamp(rpt, settings, page);

    // The snapshot is checked again here because a page can also be built by itself, without
    // MakeCostListReport.
    const CostListPageRows rows = PageRows(page, CheckedRowCount(in));
    int titleTop = 0;
    if (rows.header) {
        CostListHeader(rpt, settings, in);
        titleTop = kCostListTitleTop;
    }

    const CostListFamily family = FamilyOf(in.typeHan);
    // On page 1 the title goes below the header; on later pages titleTop is still 0 and the title
    // takes the header's place.
    rpt.TopMargin(titleTop);
    rpt.FormName(FormFile(settings, CostListTitleForm(family, in.maintenance, days)));
    // The GRASP title is drawn as it stands; the other families share a form between body types
    // whose unit and size captions differ, so theirs is filled first.
    if (family == CostListFamily::GRASP)
        rpt.DrawForm();
    else
        CostListUnitTitles(rpt, in);

    // Selected once for the whole loop, because CostListRow fills and draws whatever form is
    // current. It has to come after the title is drawn.
    rpt.FormName(FormFile(settings, CostListRowForm(family, in.maintenance, days)));
    // k counts report rows from 1 while CostListRow takes a 0-based row: page 2 of 40 patterns
    // runs k from 11 to 35 and reads rows 10 to 34. With no patterns the range is 1 to 0 and the
    // loop is skipped.
    for (int k = rows.first; k <= rows.last; ++k) {
        // The step comes before the row, so the first row lands one step below the title and the
        // position after the loop is that of the last row, where the closing rule belongs.
        MoveDown(rpt, kCostListRowStep);
        CostListRow(rpt, in, k - 1, daysOption);
    }

    // the closing rule at the last row (under the title when there is none)
    rpt.FormName(FormFile(settings, CostListEndLineForm(family)));
    rpt.DrawForm();
    rpt.NewPage();
}

void CostListUnitTitles(reports::ReportControl& rpt, const CostListInputs& in)
{
    // The comparisons below use the 1-based number: typeHan 4 is hanType 5 and is counted in
    // square metres.
    const int hanType = in.typeHan + 1;
    std::string_view unit = "(基)";
    if (hanType == 1 || hanType == 2)
        unit = "(m)";
    else if (hanType == 5)
        unit = "(㎡)";
    CostPagesSet(rpt, "suuryou_tani", unit);
    // Types 1, 2 and 5 are captioned by spacing, 3 and 4 by the body's own height and width. For
    // the precast products, hanType 7 and up, neither caption is set.
    if (hanType == 1 || hanType == 2 || hanType == 5) {
        CostPagesSet(rpt, "TateTitle", std::string_view("縦間隔"));
        CostPagesSet(rpt, "YokoTitle", std::string_view("横間隔"));
    } else if (hanType == 3 || hanType == 4) {
        CostPagesSet(rpt, "TateTitle", std::string_view("縦長"));
        CostPagesSet(rpt, "YokoTitle", std::string_view("横長"));
    }
    rpt.DrawForm();
}

void CostListRow(reports::ReportControl& rpt, const CostListInputs& in, int row, int daysOption)
{
    const bool days = daysOption != 0;
    const auto c = [&](int column) -> const std::string& { return ListCell(in, column, row); };

    // Numbered by position in the whole list, so the count runs on across pages.
    CostPagesSet(rpt, "番号", row + 1);
    CostPagesCell(rpt, "DAN", c(2));
    CostPagesCell(rpt, "SUI", c(3));
    CostPagesCell(rpt, "kaku", c(4));
    CostPagesCell(rpt, "Td_SI", c(5));
    CostPagesCell(rpt, "ANCHOR8", c(7));
    CostPagesCell(rpt, "kettei", c(10));
    // The days layout gives up these three columns and fills AncDay, HanDay and TotalDay instead;
    // the row form was chosen by the same option, so both must follow daysOption together.
    if (!days) {
        CostPagesCell(rpt, "danmen_jiyuu", c(11));
        CostPagesCell(rpt, "danmen_teityaku", c(12));
        CostPagesCell(rpt, "danmen_anchor", c(13));
    }
    CostPagesCell(rpt, "an_anchor", c(14));

    // An empty column 14 means the pattern has no estimate: the amounts below are then blanked,
    // and the maintenance amount with them.
    const bool estimated = !c(14).empty();
    if (estimated) {
        if (days)
            CostPagesCell(rpt, "AncDay", c(28));
        CostPagesCell(rpt, "an_kingaku", c(15));
        if (BodyQuantityShown(in, row)) {
            // A numeric text such as "12.5" prints as "12.50"; a word passes through unchanged.
            CostPagesSet(rpt, "han_suu", FormatIfNumeric(c(16), "0.00"));
        } else {
            // a body without section dimensions that has an amount
            CostPagesSet(rpt, "ba2", std::string_view("-"));
            CostPagesSet(rpt, "han_suu", std::string_view(""));
        }
        CostPagesCell(rpt, "han_kingaku", c(17));
        CostPagesCell(rpt, "goukei", c(18));
        if (days) {
            CostPagesCell(rpt, "HanDay", c(29));
            CostPagesCell(rpt, "TotalDay", c(30));
        }
    } else {
        // The day fields are not touched in this branch.
        for (const char* field : {"an_kingaku", "han_suu", "han_kingaku", "goukei"})
            CostPagesSet(rpt, field, std::string_view(""));
    }
    if (in.maintenance)
        CostPagesCell(rpt, "Iji_kingaku", estimated ? c(26) : std::string());

    // Column 11 decides about the body's size, apart from column 14 above, so a row can show its
    // size while its amounts stay blank.
    if (!c(11).empty()) {
        switch (FamilyOf(in.typeHan)) {
        case CostListFamily::Niji:
            CostPagesCell(rpt, "KikakuName", c(25));
            break;
        case CostListFamily::GRASP:
            // With a section, "P,B" in column 31 fills RC with "P" and BP with "B", and a text
            // without a comma leaves both empty. With section "0" the whole text goes into RC
            // unsplit.
            if (c(22) != "0") {
                const GraspDesignation d = SplitGraspDesignation(c(31));
                CostPagesSet(rpt, "RC", d.plate);
                CostPagesSet(rpt, "BP", d.basePlate);
            } else {
                CostPagesSet(rpt, "RC", c(31));
            }
            break;
        case CostListFamily::Genba:
            // One non-zero size is enough. Words and empty cells read as 0, so a row holding only
            // those prints no size at all.
            if (NumberOrZero(c(20)) != 0.0 || NumberOrZero(c(21)) != 0.0) {
                CostPagesCell(rpt, "han_Tate", c(20));
                CostPagesCell(rpt, "han_Yoko", c(21));
                // A section of "300" and "400" prints as 300 × 400. For section "0" the text of
                // column 31 takes its place, and without one a "-" appears if the quantity is a
                // number.
                if (c(22) != "0") {
                    CostPagesSet(rpt, "han_Atusa", FormatIfNumeric(c(22), "###"));
                    CostPagesSet(rpt, "ba", std::string_view("×"));
                    CostPagesSet(rpt, "Haba", FormatIfNumeric(c(23), "###"));
                } else if (!c(31).empty()) {
                    CostPagesSet(rpt, "han_suu_2", c(31));
                } else {
                    CostPagesSet(rpt, "ba", std::string_view(vb::IsNumeric(c(16)) ? "-" : ""));
                }
            }
            break;
        }
    }
    rpt.DrawForm();
}

void CostListHeader(reports::ReportControl& rpt, const PreviewSettings& settings, const CostListInputs& in)
{
    // The automatic design works in SI: every value is the SI entry of its
    // pair, whatever unit flag the case carries, as the form's labels say.
    constexpr std::size_t si = 1;
    const anchor::typANCINF& a = in.slopeCase;
    rpt.FormName(FormFile(settings, "List_Header.jfm"));
    CostPagesSet(rpt, "地区名", a.strDistName);
    CostPagesSet(rpt, "測線名", a.strLineName);
    CostPagesSet(rpt, "備考", a.strNote);
    CostPagesSet(rpt, "抑止SI", CostPagesSingle(a.sngGRest[si]));
    // The tendon's adhesion stress prints only if the library's last calculation left exactly one
    // row; with none or several a dash stands here and at the tendon type below.
    CostPagesNumberOrDash(rpt, in.resultCount == 1, "許容付着ＳＩ", CostPagesSingle(a.usrTENDON[0].sngStrsAdh[si]),
                          "なし４");
    // One value field serves both assessment types, so its title has to change with the source: an
    // allowable friction stress with the "a" subscript, or the friction resistance of the anchor
    // body. The design safety factor further down prints only for type 0.
    if (a.bytAssType != 0) {
        CostPagesSet(rpt, "τTitle", std::string_view("定着地盤の許容摩擦応力度"));
        CostPagesSet(rpt, "τa", std::string_view("a"));
        CostPagesSet(rpt, "摩擦抵抗ＳＩ", CostPagesSingle(a.usrCond[si].sngStrsFri));
    } else {
        CostPagesSet(rpt, "τTitle", std::string_view("アンカー体の周面摩擦抵抗"));
        CostPagesSet(rpt, "摩擦抵抗ＳＩ", CostPagesSingle(a.usrCond[si].sngResFri));
    }
    // a fixed angle that was never entered prints as not applying
    const bool fixedAngle = in.slipAngleMode == 0 && in.slipAngleFixed > -1.0E+307;
    CostPagesNumberOrDash(rpt, fixedAngle, "平均角度", in.slipAngleFixed, "なし３");
    CostPagesNumberOrDash(rpt, a.bytEffClamp == 1, "tanφ", CostPagesSingle(a.sngAngFri), "なし２");
    CostPagesSet(rpt, "アンカー効果", AnchorEffectText(a));
    CostPagesNumberOrDash(rpt, a.bytCalType == 0, "計画安全率", CostPagesSingle(a.sngPSafetyFac), "なし");
    CostPagesNumberOrDash(rpt, a.bytAssType == 0, "設計安全率", CostPagesSingle(a.usrCond[0].sngDSafetyFac), "なし5");
    CostPagesSet(rpt, "テンドンタイプ", in.resultCount == 1 ? in.firstAnchorKind : std::string("-"));
    const std::string rank = AnchorRankText(a.bytTensType);
    // For a tension type outside 0 to 2 the rank field is not written at all, not even with a
    // dash.
    if (!rank.empty())
        CostPagesSet(rpt, "アンカーランク", rank);
    CostPagesSet(rpt, "反力体名", in.kindName + in.kindSuffix);
    rpt.DrawForm();
}

} // namespace tarvek::mainreports
