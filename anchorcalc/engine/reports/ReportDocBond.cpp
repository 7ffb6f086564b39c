// The Word report: the bond between tendon and grout (ground friction and
// allowable bond stress, the tendon perimeter, the bond length lsa), the KTB
// values page, and for SEEE rows lsa' against the minimum anchor body length
// with the table of the minimum lengths of the type.
//
// The values are those the printed bond chapter prints (the same fields of
// the row, the tendon and the case), so the Word report and the printed one
// agree.
//
// One template serves both unit systems. Where a key differs by unit system
// ("#τ#", "#τ_SI#") the template holds both: the section fills its own and
// empties the other, and fills the unit texts the template shows beside the
// values ("#応力単位_1#" ...), so no key of the other unit system is left in
// the document.

#include "anchorcalc/engine/CatalogCache.h"
#include "anchorcalc/engine/basCal.h"
#include "anchorcalc/engine/reports/ReportDocRows.h"
#include "anchorcalc/engine/reports/ReportRows.h"
#include "anchorcalc/engine/reports/basReportDoc.h"
#include "common/VbError.h"
#include "common/basUnicode.h"
#include "common/vb.h"
#include "common/vbformat.h"

#include <array>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tarvek::anchor::basReportDoc {

namespace seee_bond_detail {

namespace ReportRows = basReport::ReportRows;

constexpr std::int16_t kSeee = 2;
constexpr std::int16_t kKtb = 3;
constexpr std::int16_t kSuperMc = 8;
constexpr std::int16_t kOpc = 11;
constexpr std::int16_t kFTa = 2;
constexpr std::int16_t kFUa = 3;

std::string Key(std::string_view name)
{
    return "#" + std::string(name) + "#";
}

// Entry `unit` of a value kept per unit system; a unit system that is
// neither 0 nor 1 has no entry and stops the section.
float ByUnit(const std::array<float, 2>& values, std::int16_t unit, const char* what)
{
    if (unit < 0 || unit > 1)
        throw VbError(VbError::kSubscriptOutOfRange,
                      std::string("インデックスが有効範囲にありません: ") + what + "(" + std::to_string(unit) + ")");
    return values[static_cast<std::size_t>(unit)];
}

const typCOND& Cond(const AnchorState& state, std::int16_t entry)
{
    const auto& conds = state.CurrentAncData.usrCond;
    if (entry < 0 || static_cast<std::size_t>(entry) >= conds.size())
        throw VbError(VbError::kSubscriptOutOfRange,
                      "インデックスが有効範囲にありません: usrCond(" + std::to_string(entry) + ")");
    return conds[static_cast<std::size_t>(entry)];
}

// Fills the key of the unit system ("name" or "name_SI") and empties the
// other one the template holds beside it.
void ByUnitKey(WordOutput& wd, std::string_view name, std::int16_t unit, const std::string& text)
{
    wd.ReplaceField(Key(AddUnitSuffix(name, unit)), text);
    wd.ReplaceField(Key(AddUnitSuffix(name, unit == 1 ? 0 : 1)), "");
}

// The unit texts shown beside the values of the newest template: the
// stress unit (before the template's "²"), the force and the length of the
// bond length formula (cm in gravitational units, mm in SI) where the
// template has that formula.
void UnitTexts(const AnchorState& state, WordOutput& wd, bool withFormula)
{
    std::string stress = state.ReportDoc.UnitTexts[1];
    stress.erase(0, stress.find_first_not_of(' '));
    wd.ReplaceField("#応力単位_*#", stress, true);
    if (!withFormula)
        return;
    wd.ReplaceField("#力単位#", state.ReportDoc.UnitTexts[0]);
    wd.ReplaceField("#長さ単位#", state.UnitFlag == 1 ? "mm" : "cm");
}

// "#dA#": the drilling diameter the case fixes, else the tendon's of the
// row's drilling column when it has one; else (a row without a
// specification among them) the page says there is none.
void DrillDiameter(const AnchorState& state, WordOutput& wd, const typTENDONINF& tendon)
{
    if (basCal::GetSakukouType(state) != 0) {
        wd.ReplaceField("#dA#", vb::Format(static_cast<int>(basCal::GetSakukou(state)), "##0"));
        return;
    }
    const std::int16_t d = ReportRows::StandardDrillDiameter(tendon, state.ReportDoc.TendonColumn);
    wd.ReplaceField("#dA#", d != 0 ? vb::Format(static_cast<int>(d), "##0") : std::string("－"));
}

// One bond length (lsa, or lsa' of a SEEE row) and its working.
struct BondLength {
    std::int16_t formula = 0; // 1 plain, 2 with the deduction beyond 3 m
    std::int32_t whole = 0;   // cm in gravitational units, mm in SI
    float metres = 0.0f;
    std::int16_t failed = 0;
};

// 共通P-1 / 共通P-2 with the working of one bond length. `td` is the text
// of the design anchor force as the caller writes it.
void WriteBondLength(AnchorState& state, WordOutput& wd, const typCALRES& res, const typTENDONINF& tendon,
                     const BondLength& bond, const char* lsaText, const std::string& td)
{
    const std::int16_t unit = state.UnitFlag;
    const bool si = unit == 1;
    if (bond.formula == 1)
        wd.InsertTemplate("共通P-1.doc");
    else if (bond.formula == 2)
        wd.InsertTemplate("共通P-2.doc");
    SetHeadingNumber(state, wd, 1, 2, "IND");
    wd.ReplaceField("#lsa#", lsaText);
    ByUnitKey(wd, "Td", unit, td);
    const std::string perimeter =
        si ? vb::CStr(tendon.sngSyutyou) : vb::Format(static_cast<float>(tendon.sngSyutyou / 10.0f), "0.00");
    wd.ReplaceField(
        "#分母#", perimeter + "×" +
                      vb::Format(ByUnit(res.usrTendon.sngStrsAdh, unit, "sngStrsAdh"), state.ReportDoc.UnitFormats[1]));
    std::string result;
    if (bond.formula == 2) {
        wd.ReplaceField("#minus#", si ? " - 3000" : " - 300");
        result = si ? " - 3000 = " : " - 300 = ";
    }
    if (bond.failed == 0)
        result += std::to_string(bond.whole) + (si ? " (mm) = " : " (cm) = ");
    result += bond.failed != 0 ? std::string("計算不可能") : vb::Format(bond.metres, "0.00") + " (m)";
    wd.ReplaceField("#Res#", result);
    UnitTexts(state, wd, true);
}

// The SEEE rows of sub-type 2 (F-TA) or 3 (F-UA): 0 read, 1 the catalogue
// could not be read, 2 no rows (the printed report reads them alike).
std::int16_t LoadSeeeCatalogue(AnchorState& state, std::int16_t subType, std::vector<typTENDONINF>& rows)
{
    return basReport::ReportRows::LoadSeeeSpecs(state, subType, rows);
}

// a + b + c of one restraint column, summed as the catalogue's 16-bit
// integers: a sum beyond them is an overflow that stops the report.
std::int16_t MinimumLength(const typTENDONMINLEN& parts)
{
    const int sum = parts.intMan + parts.intFix + parts.intRng;
    if (sum > std::numeric_limits<std::int16_t>::max() || sum < std::numeric_limits<std::int16_t>::min())
        throw VbError(VbError::kOverflow, "アンカー体最低長 a + b + c が大きすぎます: " + std::to_string(sum));
    return static_cast<std::int16_t>(sum);
}

// KTB (3) and SuperMC (8): the values page; the bearing-body sections follow
// on the same page.
void WriteKtbValues(AnchorState& state, WordOutput& wd, const typCALRES& res)
{
    const std::int16_t written = Writing(state) ? 1 : 0;
    if (written == 1) {
        const std::int16_t unit = state.UnitFlag;
        const std::string f = "##0.00"; // a stress to 0.01, as every page prints it
        const std::uint8_t standard = state.CurrentAncData.bytAssType;
        if (standard == 0) {
            wd.InsertTemplate("KTB2-1.doc");
            ByUnitKey(wd, "τ", unit, vb::Format(Cond(state, unit).sngResFri, f));
            wd.ReplaceField("#Fs#", vb::CStr(Cond(state, 0).sngDSafetyFac));
        } else if (standard == 1) {
            wd.InsertTemplate("KTB2-2.doc");
            ByUnitKey(wd, "τa", unit, vb::Format(Cond(state, unit).sngStrsFri, f));
        }
        DrillDiameter(state, wd, ReportRows::Tendon(state, res.intTendonNo));
        UnitTexts(state, wd, false);
    }
    SetHeadingNumber(state, wd, written, 1, "IND1");
    SetHeadingNumber(state, wd, written, 2, "IND2");
    SetHeadingNumber(state, wd, written, 2, "IND3");
}

bool BondLengthSections(AnchorState& state, WordOutput& wd, std::int16_t row)
{
    return Guarded(state, "テンドンの付着長", [&] {
        const typCALRES& res = ReportRows::Row(state, row);
        const std::int16_t method = res.intMethodKind;
        if (method == kKtb || method == kSuperMc) {
            WriteKtbValues(state, wd, res);
            return;
        }

        std::int16_t written = 0;
        if (!Writing(state)) {
            // The numbers the written pages take, the bond length's included,
            // so that later numbers come out the same as in a full report.
            SetHeadingNumber(state, wd, 0, 1, "IND1");
            SetHeadingNumber(state, wd, 0, 2, "IND2");
            SetHeadingNumber(state, wd, 0, 2, "IND");
        } else {
            written = 1;
            const std::int16_t unit = state.UnitFlag;
            const std::string f = "##0.00"; // a stress to 0.01, as every page prints it
            const typTENDONINF& tendon = ReportRows::Tendon(state, res.intTendonNo);

            const std::uint8_t standard = state.CurrentAncData.bytAssType;
            if (standard == 0) {
                wd.InsertTemplate("共通M-1.doc");
                SetHeadingNumber(state, wd, 1, 1, "IND1");
                SetHeadingNumber(state, wd, 1, 2, "IND2");
                ByUnitKey(wd, "τ", unit, vb::Format(Cond(state, unit).sngResFri, f));
                wd.ReplaceField("#Fs#", vb::Format(Cond(state, 0).sngDSafetyFac, "##0.0#"));
            } else if (standard == 1) {
                wd.InsertTemplate("共通M-2.doc");
                SetHeadingNumber(state, wd, 1, 1, "IND1");
                SetHeadingNumber(state, wd, 1, 2, "IND2");
                ByUnitKey(wd, "τa", unit, vb::Format(Cond(state, unit).sngStrsFri, f));
            }
            ByUnitKey(wd, "τb", unit, vb::Format(ByUnit(res.usrTendon.sngStrsAdh, unit, "sngStrsAdh"), f));
            UnitTexts(state, wd, false);
            wd.CloseBlock();

            wd.InsertTemplate("共通O.doc");
            wd.MoveToEnd();
            wd.ReplaceField("#TITLE#", method == kSeee ? "テンドンの定着体の周長" : "テンドンの周長");
            // A tendon without a perimeter: the page says there is none.
            wd.ReplaceField("#ds#",
                            tendon.sngSyutyou != 0.0f ? vb::Format(tendon.sngSyutyou, "##0.0#") : std::string("－"));
            DrillDiameter(state, wd, tendon);
            wd.CloseBlock();

            if (method == kSeee) {
                WriteSeeeBondSections(state, wd, row);
            } else {
                const std::string td = unit == 1 ? vb::Format(res.sngTd, "####0.0") : vb::Format(res.sngTd, "###0.00");
                WriteBondLength(state, wd, res, tendon, {res.intLsaCase, res.lngLsa, res.sngLsa, res.intLsaErr}, "sa",
                                td);
            }
        }
        if (method == kSeee || method == kOpc)
            InsertNewPage(state, wd, written);
    });
}

void SeeeBondSections(AnchorState& state, WordOutput& wd, std::int16_t row)
{
    const typCALRES& res = ReportRows::Row(state, row);
    const typTENDONINF& tendon = ReportRows::Tendon(state, res.intTendonNo);
    const typLsaGroup& g = res.usrLsaBond;

    // lsa' and its working; the force goes in as the number itself.
    WriteBondLength(state, wd, res, tendon, {g.intLsaCase, g.lngLsa, g.sngLsa, g.intLsaErr}, "sa'",
                    vb::CStr(res.sngTd));
    const std::int16_t subType = res.usrTendon.intStaNo;
    const std::string typeText = subType == kFTa ? "F-TA型" : subType == kFUa ? "F-UA型" : "";
    wd.CloseBlock();

    // lsa' against the minimum anchor body length of the tendon.
    const float lsa = g.sngLsa;
    const float minimum = res.sngLsaMin;
    if (lsa >= minimum) {
        wd.InsertTemplate("文seee1.doc");
        wd.ReplaceField("#文#", typeText);
        wd.InsertTemplate("文seee2.doc");
        wd.ReplaceField("#文_1#", vb::Format(lsa, "0.00") + " m");
        wd.ReplaceField("#文_2#", vb::Format(minimum, "0.00") + " m");
    } else {
        wd.InsertTemplate("文seee3.doc");
        wd.ReplaceField("#文#", typeText);
        wd.InsertTemplate("文seee4.doc");
        wd.ReplaceField("#文_1#", vb::Format(minimum, "0.00") + " m");
        wd.ReplaceField("#文_2#", vb::Format(lsa, "0.00") + " m");
    }
    wd.InsertTemplate("文.doc");
    wd.ReplaceField("#文#", "　とする。");

    // The minimum lengths of the type; without its catalogue rows the
    // section ends after the sentences.
    std::vector<typTENDONINF> specs;
    if ((subType == kFTa || subType == kFUa) && LoadSeeeCatalogue(state, subType, specs) != 0)
        return;

    wd.InsertTemplate("SEEE2.doc");
    if (subType == kFTa) {
        wd.ReplaceField("#TITLE1#", "F-TA型アンカー体最低長一覧表");
        wd.ReplaceField("#a#", "マンション");
    } else if (subType == kFUa) {
        wd.ReplaceField("#TITLE1#", "F-UA型アンカー体最低長一覧表");
        wd.ReplaceField("#a#", "下部マンション");
    }
    const std::uint8_t bind = state.CurrentAncData.bytBindType;
    if (bind == 0)
        wd.ReplaceField("#TITLE2#", "(大)");
    else if (bind == 1)
        wd.ReplaceField("#TITLE2#", "(小)");

    docx::TableRows rows;
    for (const typTENDONINF& spec : specs) {
        if (bind >= spec.usrMinLen.size())
            throw VbError(VbError::kSubscriptOutOfRange,
                          "インデックスが有効範囲にありません: usrMinLen(" + std::to_string(bind) + ")");
        const typTENDONMINLEN& parts = spec.usrMinLen[bind];
        const std::int16_t l = MinimumLength(parts);
        if (l == 0)
            continue;
        auto r = std::make_shared<clsAncDLLReport>();
        r->UseFileFlg(9);
        r->SetFieldText("#Mark#", spec.intNum == res.intTdNum ? std::string_view("★") : std::string_view("  "));
        r->SetFieldText("#規格#", basUnicode::AnsiLeft(spec.strName, 9));
        r->SetFieldText("#a#", static_cast<double>(parts.intMan));
        r->SetFieldText("#b#", static_cast<double>(parts.intFix));
        r->SetFieldText("#c#", static_cast<double>(parts.intRng));
        r->SetFieldText("#l#", static_cast<double>(static_cast<float>(l)));
        rows.push_back(std::move(r));
    }
    const int n = static_cast<int>(rows.size());
    wd.FillTable(rows, 6, n, 3, 0);
    // The top line of the list, and the closing line under its last row,
    // wherever the number of specifications put it.
    wd.SetTableBorder(3, docx::kEdgeTop, 4);
    wd.SetLastRowBorder(docx::kEdgeBottom, 4);
}

} // namespace seee_bond_detail

bool WriteBondLengthSections(AnchorState& state, WordOutput& wd, std::int16_t row)
{
    return seee_bond_detail::BondLengthSections(state, wd, row);
}

void WriteSeeeBondSections(AnchorState& state, WordOutput& wd, std::int16_t row)
{
    seee_bond_detail::SeeeBondSections(state, wd, row);
}

} // namespace tarvek::anchor::basReportDoc
