// The Word calculation list: which template its table comes from, one row
// object per result row in the result list's order, and the texts around the
// table of the one-tendon template.
#include "anchorcalc/engine/ResultTable.h"
#include "anchorcalc/engine/basCal.h"
#include "anchorcalc/engine/reports/ReportDocRows.h"
#include "anchorcalc/engine/reports/ReportRows.h"
#include "anchorcalc/engine/reports/basReportDoc.h"
#include "common/basUnicode.h"
#include "common/vb.h"
#include "common/vbformat.h"

#include <memory>
#include <string>

namespace tarvek::anchor::basReportDoc::doc_list_detail {

namespace rows = basReport::ReportRows;

// Whether the list shows free lengths: some row's Lf, written as text and
// read back, is above 0.
inline bool AnyFreeLength(const AnchorState& state)
{
    for (const typCALRES& r : state.CalcRows)
        if (vb::Val(vb::Format(rows::ToAncResultRow(r).sngLf)) > 0.0)
            return true;
    return false;
}

// A Single as its text (7 significant digits), so the row object rounds the
// value the calculation holds, not its binary neighbour.
inline std::string SingleText(float value)
{
    return vb::Format(value);
}

} // namespace tarvek::anchor::basReportDoc::doc_list_detail

namespace tarvek::anchor::basReportDoc {

ListTemplate ChooseListTemplate(const AnchorState& state, bool withFreeLength)
{
    const bool several = state.CurrentAncData.intTendonNum >= 2;
    if (several)
        return withFreeLength ? ListTemplate{"一覧C-11.doc", 8, 1} : ListTemplate{"一覧C-21.doc", 9, 2};
    return withFreeLength ? ListTemplate{"一覧C-31.doc", 7, 3} : ListTemplate{"共通C-21.doc", 7, 4};
}

docx::TableRows BuildListRows(const AnchorState& state, long layout)
{
    const bool freeLength = layout == 1 || layout == 3;
    const std::int16_t unit = state.UnitFlag;
    const bool several = state.CurrentAncData.intTendonNum > 1;
    const std::string tdKey = "#" + AddUnitSuffix("Td", unit) + "#";
    const char* tdPicture = unit == 1 ? "####0.0" : "###0.00";

    docx::TableRows out;
    const int count = static_cast<int>(state.CalcRows.size());
    for (int i = 1; i <= count; ++i) {
        const std::int16_t index = basCal::GetResultIndex(state, state.ResultSortMode, static_cast<std::int16_t>(i));
        const typCALRES& res = doc_list_detail::rows::Row(state, index);
        const doc_list_detail::rows::AncResultRow r = doc_list_detail::rows::ToAncResultRow(res);
        const typTMSTSTA& sub =
            doc_list_detail::rows::SubType(doc_list_detail::rows::Method(state, r.intKouhouIdx), r.intStaNo);
        const std::int16_t column = doc_list_detail::rows::DrillClass(sub);

        auto row = std::make_shared<clsAncDLLALLList>();
        row->UseFileFlg(layout);
        row->SetFieldText("#傾角#", doc_list_detail::SingleText(doc_list_detail::rows::Angle(state, r.intKeikakuIdx)));
        row->SetFieldText(tdKey, vb::Format(r.sngTd, tdPicture));
        const bool satisfied = r.intKekka >= 0;
        const typTENDONINF* tendon = satisfied ? &doc_list_detail::rows::Tendon(state, r.intTendonIdx) : nullptr;
        row->SetFieldText("#規格#", basUnicode::AnsiLeft(satisfied ? tendon->strName : std::string("規格なし"), 9));
        if (several)
            row->SetFieldText("#種別#", basUnicode::AnsiLeft(sub.strStaTitl, 10));

        if (freeLength) {
            if (satisfied) {
                if (r.intLsaErr != 0)
                    row->SetFieldText("#lsaErr#", "計算不能");
                else if (basCal::HasLsa(r.intMethod))
                    row->SetFieldText("#lsa#", doc_list_detail::SingleText(r.sngLsa));
                else
                    row->SetFieldText("#lsaErr#", "-");
                if (r.intLaErr != 0)
                    row->SetFieldText("#laErr#", "計算不能");
                else
                    row->SetFieldText("#la#", doc_list_detail::SingleText(r.sngLaG));
                row->SetFieldText("#La#", doc_list_detail::SingleText(r.sngLA));
                if (r.sngLf != 0.0f) {
                    row->SetFieldText("#Lf#", doc_list_detail::SingleText(r.sngLf));
                    const float total = r.sngLf + r.sngLA;
                    row->SetFieldText("#L#", vb::Format(total, "0.00"));
                }
            }
        } else {
            if (several) {
                if (basCal::HasTaub(r.intMethod))
                    row->SetFieldText("#τb#", doc_list_detail::SingleText(
                                                  res.usrTendon.sngStrsAdh.at(static_cast<std::size_t>(unit))));
                else
                    row->SetFieldText("#τb_なし#", "-");
            }
            if (satisfied) {
                if (!basCal::HasDs(r.intMethod))
                    row->SetFieldText("#ds_なし#", "-");
                else if (tendon->sngSyutyou != 0.0f)
                    // The column is the tendon's perimeter U, not a diameter.
                    row->SetFieldText("#ds#", doc_list_detail::SingleText(tendon->sngSyutyou));
                if (basCal::GetSakukouType(state) != 0) {
                    row->SetFieldText("#dA#", static_cast<double>(basCal::GetSakukou(state)));
                } else {
                    const std::int16_t dA = doc_list_detail::rows::StandardDrillDiameter(*tendon, column);
                    if (dA != 0)
                        row->SetFieldText("#dA#", static_cast<double>(dA));
                }
                if (!basCal::HasLsaCheck(r.intMethod))
                    row->SetFieldText("#lsaErr#", "-");
                else if (r.intLsaErr != 0)
                    row->SetFieldText("#lsaErr#", "計算不能");
                else
                    row->SetFieldText("#lsa#", doc_list_detail::SingleText(r.sngLsa));
                if (!basCal::HasLa(r.intMethod))
                    row->SetFieldText("#laErr#", "-");
                else if (r.intLaErr != 0)
                    row->SetFieldText("#laErr#", "計算不能");
                else
                    row->SetFieldText("#la#", doc_list_detail::SingleText(r.sngLaG));
                row->SetFieldText("#La#", doc_list_detail::SingleText(r.sngLA));
            }
        }
        out.push_back(std::move(row));
    }
    return out;
}

void FillListPerimeter(const AnchorState& state, WordOutput& wd)
{
    // The list templates name the force unit of Td's column; the one-tendon
    // template without free lengths has its own texts.
    if (state.CurrentAncData.intTendonNum > 1 || doc_list_detail::AnyFreeLength(state)) {
        wd.ReplaceField("#単位#", "(" + state.ReportDoc.UnitTexts[0] + "/本)", false);
        return;
    }
    wd.ReplaceField("#エル_1#", "l", false);
    wd.ReplaceField("#エル_2#", "l", false);
    // Result row 0 of the calculation, whatever the list's order.
    const typCALRES& first = doc_list_detail::rows::Row(state, 0);
    wd.ReplaceField("#周長#", doc_list_detail::rows::ToAncResultRow(first).intCode == 2 ? "周長" : "見かけ周長", false);
    wd.ReplaceField("#単位#", "Td (" + state.ReportDoc.UnitTexts[0] + "/本)", false);
    // The report's result table shares this template and names its
    // tendon-side length by method there ("L2", "L2+L3"); the list's column
    // holds lsa for every method, and must not show the placeholder.
    wd.ReplaceField("#lsaKigou#", "lsa", false);
}

} // namespace tarvek::anchor::basReportDoc
