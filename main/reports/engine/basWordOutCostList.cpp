// The Word cost list.
#include "main/reports/engine/basWordOutCostList.h"

#include "common/vb.h"
#include "common/vbformat.h"

#include <memory>

namespace tarvek::mainreports {
namespace word_cost_detail {

// A Single of the design case as its decimal text reads (7 digits), then
// under the picture.
std::string WordCostSingle(float value, std::string_view picture)
{
    // Widening the float directly would bring its binary tail along: 0.1f becomes
    // 0.100000001490116 as a double, whereas its text "0.1" gives the double nearest 0.1. The
    // picture then rounds the digits a reader would see.
    return vb::Format(vb::CDbl(vb::CStr(value)), picture);
}

} // namespace word_cost_detail

using word_cost_detail::WordCostSingle;

// The suffixes go on in a fixed order, "0" for a list without maintenance and then "_Day", so Niji
// without maintenance but with days gives "List_Title_Niji0_Day.doc", 6 and 17. The layout number
// goes to every row item through UseFileFlg and the field count to FillTable, so both have to
// match the template named here.
CostListTemplate CostListTemplateOf(int typeHan, bool maintenance, int dayFlag)
{
    const bool days = dayFlag != 0;
    const auto name = [&](const char* family) {
        std::string file = std::string("List_Title_") + family;
        if (!maintenance)
            file += "0";
        if (days)
            file += "_Day";
        return file + ".doc";
    };
    switch (FamilyOf(typeHan)) {
    case CostListFamily::Niji:
        return {name("Niji"), days ? 6L : 2L, 17};
    case CostListFamily::GRASP:
        return {name("GRASP"), days ? 7L : 4L, 18};
    default:
        return {name("Genba"), days ? 5L : 1L, 19};
    }
}

WordRunOutcome WordCostList(WordRun& run, const std::string& title, int dayFlag, const CostListInputs& in)
{
    CheckedRowCount(in); // a snapshot that is not a list fails before a document begins
    // The lambda holds references to title and in, which stay valid because RunWordReport calls
    // the driver before it returns.
    return RunWordReport(run, "工事費一覧表", [&](WordRun& r) { BuildCostList(r, title, dayFlag, in); });
}

// The kind name and units of a page are filled in before the next page's template is inserted. An
// early return skips the clean-up and the page set-up; the output's status then tells
// RunWordReport whether the run was stopped or failed.
void BuildCostList(WordRun& run, const std::string& title, int dayFlag, const CostListInputs& in)
{
    docx::WordOutput& out = run.Out();
    const int patterns = CheckedRowCount(in);
    const int pages = CostListPageCount(patterns);
    const CostListTemplate tpl = CostListTemplateOf(in.typeHan, in.maintenance, dayFlag);

    for (int page = 1; page <= pages; ++page) {
        const CostListPageRows rows = PageRows(page, patterns);
        if (rows.header) {
            WriteCostListHeader(run, in);
            if (!run.Writing())
                return;
        }
        if (!run.InsertTemplate(tpl.file))
            return;
        WriteCostListUnits(out, in.typeHan);

        docx::TableRows items;
        // rows.first and rows.last count from 1, while FillCostListRow takes a row counted from 0
        // and prints it plus 1: j = 5 reads row 4 and is numbered 5.
        for (int j = rows.first; j <= rows.last; ++j) {
            auto item = std::make_shared<clsAnchorList>();
            item->UseFileFlg(tpl.layout);
            item->IsIjikanri(in.maintenance);
            FillCostListRow(*item, in, j - 1, dayFlag);
            items.push_back(std::move(item));
        }
        const int count = rows.last - rows.first + 1;
        // A page without rows keeps its template and borders but fills no table row.
        if (count > 0)
            out.FillTable(items, kCostListFirstTableRow, count, 0, 0, tpl.fields);
        // the last heading row and the last row closed by a 0.75 pt line
        out.SetRowBorder(kCostListFirstTableRow - 1, docx::kEdgeBottom, 6);
        out.SetLastRowBorder(docx::kEdgeBottom, 6);
        out.MoveToEnd();
        if (page < pages)
            out.InsertPageBreak();
        WriteCostListKindName(out, title, in);
    }
    // The header's alternatives ("#許容付着SI#" or "#なし4#" ...) leave one
    // placeholder of each pair unfilled, and so do the units of some body
    // types: none may stand in the document as "#...#".
    out.ClearFields(1);
    run.FinishPages(kLandscapeA4Setup);
}

// For most optional values, one that applies fills its own placeholder and one that does not puts
// "-" into a partner of another name, the unused one being left to ClearFields in BuildCostList.
// The design safety factor and the tendon type have a single placeholder that takes either.
void WriteCostListHeader(WordRun& run, const CostListInputs& in)
{
    // The automatic design works in SI: every value is the SI entry of its
    // pair, whatever unit flag the case carries, as the labels say.
    constexpr std::size_t si = 1;
    if (!run.InsertTemplate("List_Header.doc"))
        return;
    docx::WordOutput& out = run.Out();
    const anchor::typANCINF& a = in.slopeCase;
    out.ReplaceField("#地区名#", a.strDistName);
    out.ReplaceField("#測線名#", a.strLineName);
    out.ReplaceField("#備考#", a.strNote);
    out.ReplaceField("#抑止SI#", WordCostSingle(a.sngGRest[si], "###0.0"));
    // The value comes from the first tendon entry alone, so it is printed only for a single
    // result; with none or several the dash stands.
    if (in.resultCount == 1)
        out.ReplaceField("#許容付着SI#", WordCostSingle(a.usrTENDON[0].sngStrsAdh[si], "0.00"));
    else
        out.ReplaceField("#なし4#", "-");
    // bytAssType selects the label and the source of the friction value together: nonzero prints
    // sngStrsFri and adds the index "a", zero prints sngResFri and leaves "#τa#" to be cleared.
    // The design safety factor further down follows the same flag and has a number only for zero.
    if (a.bytAssType != 0) {
        out.ReplaceField("#τTitle#", "定着地盤の許容摩擦応力度");
        out.ReplaceField("#摩擦抵抗SI#", WordCostSingle(a.usrCond[1].sngStrsFri, "0.00"));
        out.ReplaceField("#τa#", "a");
    } else {
        out.ReplaceField("#τTitle#", "アンカー体の周面摩擦抵抗");
        out.ReplaceField("#摩擦抵抗SI#", WordCostSingle(a.usrCond[si].sngResFri, "0.00"));
    }
    // a fixed angle that was never entered prints as not applying
    if (in.slipAngleMode == 0 && in.slipAngleFixed > -1.0E+307)
        out.ReplaceField("#平均角度#", vb::Format(in.slipAngleFixed, "#0.00"));
    else
        out.ReplaceField("#なし3#", "-");
    if (a.bytEffClamp == 1)
        out.ReplaceField("#tanφ#", WordCostSingle(a.sngAngFri, "#0.00000"));
    else
        out.ReplaceField("#なし2#", "-");
    out.ReplaceField("#アンカー効果#", AnchorEffectText(a));
    if (a.bytCalType == 0)
        out.ReplaceField("#計画安全率#", WordCostSingle(a.sngPSafetyFac, "0.00"));
    else
        out.ReplaceField("#なし#", "-");
    if (a.bytAssType == 0)
        out.ReplaceField("#設計安全率#", WordCostSingle(a.usrCond[0].sngDSafetyFac, "#0.0"));
    else
        out.ReplaceField("#設計安全率#", "-");
    out.ReplaceField("#テンドンタイプ#", in.resultCount == 1 ? in.firstAnchorKind : std::string("-"));
    const std::string rank = AnchorRankText(a.bytTensType);
    if (!rank.empty())
        out.ReplaceField("#アンカーランク#", rank);
}

// The case numbers are one above typeHan, so typeHan 4 lands in case 5, the one that writes "2"
// into "#uetuki#". A placeholder a case does not mention stays in the text until ClearFields.
void WriteCostListUnits(docx::WordOutput& out, int typeHan)
{
    const int hanType = typeHan + 1;
    switch (hanType) {
    case 1:
    case 2:
        out.ReplaceField("#uetuki#", "");
        out.ReplaceField("#suuryou_tani#", "m");
        out.ReplaceField("#TateTitle#", "縦間隔");
        out.ReplaceField("#YokoTitle#", "横間隔");
        break;
    case 3:
    case 4:
        out.ReplaceField("#suuryou_tani#", "基");
        out.ReplaceField("#TateTitle#", "縦長");
        out.ReplaceField("#YokoTitle#", "横長");
        break;
    case 5:
        out.ReplaceField("#uetuki#", "2");
        out.ReplaceField("#suuryou_tani#", "m");
        out.ReplaceField("#TateTitle#", "縦間隔");
        out.ReplaceField("#YokoTitle#", "横間隔");
        break;
    case 6: // GRASP: its titles carry no units
        break;
    default:
        out.ReplaceField("#suuryou_tani#", "基");
        break;
    }
}

void WriteCostListKindName(docx::WordOutput& out, const std::string& title, const CostListInputs& in)
{
    out.ReplaceField("#反力体名#", title + in.kindSuffix);
}

// Two cells steer the row: column 14 decides whether amounts are printed, column 11 whether the
// fields of the body family are filled. ListCell takes the column before the row, which the local
// c hides.
void FillCostListRow(clsAnchorList& item, const CostListInputs& in, int row, int dayFlag)
{
    const bool days = dayFlag != 0;
    const auto c = [&](int column) -> const std::string& { return ListCell(in, column, row); };

    item.SetFieldText("#番号#", row + 1);
    item.SetFieldText("#DAN#", c(2));
    item.SetFieldText("#SUI#", c(3));
    item.SetFieldText("#kaku#", c(4));
    item.SetFieldText("#Td_SI#", c(5));
    item.SetFieldText("#ANCHOR8#", c(7));
    item.SetFieldText("#kettei#", c(10));
    if (!days) {
        item.SetFieldText("#danmen_jiyuu#", c(11));
        item.SetFieldText("#danmen_teityaku#", c(12));
        item.SetFieldText("#danmen_anchor#", c(13));
    }
    item.SetFieldText("#an_anchor#", c(14));

    const bool estimated = !c(14).empty();
    if (estimated) {
        item.SetFieldText("#an_kingaku#", c(15));
        if (days)
            item.SetFieldText("#AncDay#", c(28));
        if (BodyQuantityShown(in, row))
            item.SetFieldText("#han_suu#", FormatIfNumeric(c(16), "0.00"));
        else
            item.SetFieldText("#ba2#", "-"); // no quantity
        if (days) {
            item.SetFieldText("#HanDay#", c(29));
            item.SetFieldText("#TotalDay#", c(30));
        }
        item.SetFieldText("#han_kingaku#", c(17));
        // A numeric total is grouped by thousands: 1234567 prints as 1,234,567.
        item.SetFieldText("#goukei#", FormatIfNumeric(c(18), "#,###,###"));
    } else {
        for (const char* placeholder : {"#an_kingaku#", "#han_suu#", "#han_kingaku#", "#goukei#"})
            item.SetFieldText(placeholder, "");
    }
    if (in.maintenance)
        item.SetFieldText("#Iji_kingaku#", estimated ? c(26) : std::string());

    // Everything below describes the reaction body, so a row with column 11 empty ends here, after
    // its amounts are set.
    if (c(11).empty())
        return;
    switch (FamilyOf(in.typeHan)) {
    case CostListFamily::Niji:
        item.SetFieldText("#KikakuName#", c(25));
        break;
    case CostListFamily::GRASP:
        // The comparison is on text: only the exact "0" keeps column 31 whole under "#RC#", and
        // any other content has it split into plate and base plate.
        if (c(22) != "0") {
            const GraspDesignation d = SplitGraspDesignation(c(31));
            item.SetFieldText("#RC#", d.plate);
            item.SetFieldText("#BP#", d.basePlate);
        } else {
            item.SetFieldText("#RC#", c(31));
        }
        break;
    case CostListFamily::Genba:
        // a size the list holds as a word reads as no size
        if (NumberOrZero(c(20)) == 0.0 && NumberOrZero(c(21)) == 0.0)
            break;
        item.SetFieldText("#han_Tate#", c(20));
        item.SetFieldText("#han_Yoko#", c(21));
        // Columns 22 and 23 are joined, so "200" and "30" print as "200×30". When column 22 is
        // "0", the text of column 31 stands in; if that is empty too, "#ba#" shows a dash where
        // column 16 is numeric and nothing otherwise.
        if (c(22) != "0")
            item.SetFieldText("#han_Atusa#", FormatIfNumeric(c(22), "###") + "×" + FormatIfNumeric(c(23), "###"));
        else if (c(31).empty())
            item.SetFieldText("#ba#", vb::IsNumeric(c(16)) ? "-" : "");
        else
            item.SetFieldText("#han_Atusa#", c(31));
        break;
    }
}

} // namespace tarvek::mainreports
