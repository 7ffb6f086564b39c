// The wedge and RSI anchor body lengths and the tendon bond length.
//
// Every error (of the report control, or an index of the row outside its
// list) leaves the writer as it comes: the report run shows the print error
// once and ends there.

#include "anchorcalc/engine/CatalogCache.h"
#include "anchorcalc/engine/basCal.h"
#include "anchorcalc/engine/reports/ReportRows.h"
#include "anchorcalc/engine/reports/basReport.h"
#include "common/basUnicode.h"
#include "common/vb.h"
#include "common/vbformat.h"
#include "platform/reports/engine/ScriptEll.h"

#include <optional>
#include <string>
#include <vector>

namespace tarvek::anchor::basReport {

namespace {

// Kinds of the rows these chapters tell apart.
constexpr std::int16_t kSeeeTaUa = 2;
constexpr std::int16_t kKtb = 3;
constexpr std::int16_t kSuperMc = 8;
constexpr std::int16_t kOpc = 11;

void Ell(const AnchorState& state, reports::ReportControl& rpt, const std::string& field)
{
    reports::SetEllField(rpt, field, reports::EllFontFlags{state.MtExtraFlag != 0, state.TimesFontFlag != 0});
}

void Number(reports::ReportControl& rpt, const std::string& field, float value)
{
    rpt.SetFieldText(field, static_cast<double>(value));
}

// The same number into field_1 .. field_n.
void Numbers(reports::ReportControl& rpt, const std::string& field, int n, float value)
{
    for (int k = 1; k <= n; ++k)
        Number(rpt, field + "_" + std::to_string(k), value);
}

void Texts(reports::ReportControl& rpt, const std::string& field, int n, const std::string& text)
{
    for (int k = 1; k <= n; ++k)
        rpt.SetFieldText(field + "_" + std::to_string(k), text);
}

// The drilling diameter of the row in mm: the one the case gives, else the
// specification's standard one of the row's drilling class; none when that
// is 0.
std::optional<std::int16_t> DrillDiameter(const AnchorState& state, const typTENDONINF& tendon)
{
    const std::int16_t d = ReportRows::DrillDiameter(state, tendon, state.ReportFrame.intDrillClass);
    if (d == 0)
        return std::nullopt;
    return d;
}

const typCOND& Cond(const AnchorState& state, int index)
{
    return state.CurrentAncData.usrCond.at(static_cast<std::size_t>(index));
}

float Stress(const std::array<float, 2>& values, std::int16_t unit)
{
    return values.at(static_cast<std::size_t>(unit));
}

// The three numbers of a body-length chapter, written or only advanced.
void BodyLengthNumbers(AnchorState& state, reports::ReportControl& rpt, std::int16_t write)
{
    SetSectionNumber(state, rpt, write, 1, "IND1");
    SetSectionNumber(state, rpt, write, 2, "IND2");
    SetSectionNumber(state, rpt, write, 2, "IND3");
}

// ---- Wedge type -----------------------------------------------------------------

void WedgeLaSentence(reports::ReportControl& rpt, const typCALRES& res)
{
    const float la = res.sngWedgeLaStep;
    const char* range = "m となるが、1.0 m 以上 3.0 m 以下の範囲で";
    const char* step = "0.2 m 丸めとされているため";
    if (la > 3.0f) {
        rpt.SetFieldText("laCommentRange", range);
        rpt.SetFieldText("laCommentMarume", step);
        rpt.SetFieldText("laComment", "配置できない。");
    } else if (la >= 1.0f && la == res.sngWedgeLa) {
        rpt.SetFieldText("laCommentRange", "m とする。");
    } else {
        rpt.SetFieldText("laCommentRange", range);
        rpt.SetFieldText("laCommentMarume", step);
        rpt.SetFieldText("laComment", vb::Format(la, "0.0") + " m とする。");
    }
}

// "1234  (mm)  =  1.24  (m)", or the mark of a length the calculation could
// not give.
std::string WedgeLength(float mm, float m)
{
    if (mm > 0.0f)
        return vb::CStr(mm) + "  (mm)  =  " + vb::Format(m, "0.00") + "  (m)";
    return "計算不可能";
}

// ---- Tendon bond length ---------------------------------------------------------

// One bond-length block of a row as the bond-length page prints it.
struct BondBlock {
    std::int16_t form = 1; // 1 plain, 2 with the deduction beyond 3 m
    std::int32_t whole = 0;
    float metres = 0.0f;
    std::int16_t error = 0;
};

void DrawBondLength(AnchorState& state, reports::ReportControl& rpt, const typCALRES& res, const typTENDONINF& tendon,
                    const BondBlock& block, bool seee)
{
    const std::int16_t unit = state.UnitFlag;
    const bool si = unit == 1;
    rpt.FormName(block.form == 2 ? "共通P-2.jfm" : "共通P-1.jfm");
    SetSectionNumber(state, rpt, 1, 2, "IND");
    rpt.SetFieldText("lsa", seee ? "sa'" : "sa");
    Ell(state, rpt, "エル");
    Number(rpt, SiFormName("Td", unit), res.sngTd);
    const std::string perimeter =
        si ? vb::CStr(tendon.sngSyutyou) : vb::Format(static_cast<float>(tendon.sngSyutyou / 10.0f), "0.00");
    rpt.SetFieldText("分母", perimeter + "×" +
                                 vb::Format(Stress(res.usrTendon.sngStrsAdh, unit), state.ReportFrame.strFormat[1]));
    std::string result;
    if (block.form == 2) {
        rpt.SetFieldText("minus", si ? " - 3000" : " - 300");
        result = si ? " - 3000 = " : " - 300 = ";
    }
    if (block.error == 0) {
        result += std::to_string(block.whole);
        if (seee)
            result += si ? " (mm) 　= 　" : " (cm) 　= 　";
        else
            result += si ? " (mm) = " : " (cm) = ";
    }
    result += block.error != 0 ? std::string("計算不可能") : vb::Format(block.metres, "0.00") + " (m)";
    rpt.SetFieldText("Res", result);
    rpt.DrawForm();
    // The heading, the formula and its values, the legend's two lines and,
    // with the deduction, its note.
    ReportPages::Advance(state, rpt, block.form == 2 ? 4000 : 3400);
}

void DrawSentence(AnchorState& state, reports::ReportControl& rpt, const char* form, double height)
{
    rpt.FormName(form);
    rpt.DrawForm();
    ReportPages::Advance(state, rpt, height);
}

// The SEEE pages: lsa' against the minimum body length of the specification
// and the table of the minimum lengths of the type.
void WriteBondLength(AnchorState& state, reports::ReportControl& rpt, const typCALRES& res, const typTENDONINF& tendon)
{
    const typLsaGroup& g = res.usrLsaBond;
    DrawBondLength(state, rpt, res, tendon, {g.intLsaCase, g.lngLsa, g.sngLsa, g.intLsaErr}, true);

    const std::int16_t subType = res.usrTendon.intStaNo;
    const std::string typeName = subType == 2 ? "Ｆ－ＴＡ型" : subType == 3 ? "Ｆ－ＵＡ型" : "";
    const float lsa = g.sngLsa;
    const float minimum = res.sngLsaMin;
    if (lsa >= minimum) {
        rpt.FormName("文seee1.jfm");
        for (const char* ell : {"エル_1", "エル_2", "エル_3"})
            Ell(state, rpt, ell);
        rpt.SetFieldText("文", typeName);
        rpt.DrawForm();
        ReportPages::Advance(state, rpt, 800);
        rpt.FormName("文seee2.jfm");
        Ell(state, rpt, "エル_1");
        Ell(state, rpt, "エル_2");
        rpt.SetFieldText("文_1", vb::Format(lsa, "0.00") + " m");
        rpt.SetFieldText("文_2", vb::Format(minimum, "0.00") + " m");
        rpt.DrawForm();
        ReportPages::Advance(state, rpt, 800);
    } else {
        rpt.FormName("文seee3.jfm");
        Ell(state, rpt, "エル_1");
        rpt.SetFieldText("文", typeName);
        rpt.DrawForm();
        ReportPages::Advance(state, rpt, 800);
        rpt.FormName("文seee4.jfm");
        for (const char* ell : {"エル_1", "エル_2", "エル_3"})
            Ell(state, rpt, ell);
        rpt.SetFieldText("文_1", vb::Format(minimum, "0.00") + " m");
        rpt.SetFieldText("文_2", vb::Format(lsa, "0.00") + " m");
        rpt.DrawForm();
        ReportPages::Advance(state, rpt, 800);
    }
    rpt.FormName("文.jfm");
    rpt.SetFieldText("文", "とする。");
    rpt.DrawForm();
    ReportPages::Advance(state, rpt, 1000);

    std::vector<typTENDONINF> specs;
    if ((subType == 2 || subType == 3) && ReportRows::LoadSeeeSpecs(state, subType, specs) != 0)
        return;

    const std::uint8_t bind = state.CurrentAncData.bytBindType;
    rpt.FormName("SEEE2.jfm");
    Ell(state, rpt, "エル_2");
    if (subType == 2) {
        rpt.SetFieldText("TITLE1", "Ｆ－ＴＡ型アンカー体最低長一覧表");
        rpt.SetFieldText("a", "マンション");
    } else if (subType == 3) {
        rpt.SetFieldText("TITLE1", "Ｆ－ＵＡ型アンカー体最低長一覧表");
        rpt.SetFieldText("a", "下部マンション");
    }
    if (bind == 0)
        rpt.SetFieldText("TITLE2", "（大）");
    else if (bind == 1)
        rpt.SetFieldText("TITLE2", "（小）");
    rpt.DrawForm();
    ReportPages::Advance(state, rpt, 2000);

    for (const typTENDONINF& spec : specs) {
        const typTENDONMINLEN& parts = spec.usrMinLen.at(bind);
        const int l = parts.intMan + parts.intFix + parts.intRng;
        if (l == 0)
            continue;
        rpt.FormName("SEEE2-1.jfm");
        rpt.SetFieldText("Mark", spec.intNum == res.intTdNum ? "★" : "  ");
        rpt.SetFieldText("規格", basUnicode::AnsiLeft(spec.strName, 9));
        rpt.SetFieldText("a", static_cast<int>(parts.intMan));
        rpt.SetFieldText("b", static_cast<int>(parts.intFix));
        rpt.SetFieldText("c", static_cast<int>(parts.intRng));
        rpt.SetFieldText("l", l);
        rpt.DrawForm();
        ReportPages::Advance(state, rpt, 500);
    }
    DrawSentence(state, rpt, "SEEE2-2.jfm", 500);
}

// KTB and SuperMC: one page of the ground-side values; the load-bearing
// bodies follow in the body length chapter on the same page.
std::int16_t WriteKtbBond(AnchorState& state, reports::ReportControl& rpt, const typCALRES& res)
{
    if (!ReportPages::Drawing(state)) {
        BodyLengthNumbers(state, rpt, 0);
        return 0;
    }
    const typTENDONINF& tendon = ReportRows::Tendon(state, res.intTendonNo);
    const std::int16_t unit = state.UnitFlag;
    const bool geotechnical = state.CurrentAncData.bytAssType == 0;
    rpt.FormName(geotechnical ? "KTB2-1.jfm" : "KTB2-2.jfm");
    if (geotechnical) {
        Number(rpt, SiFormName("τ", unit), Cond(state, unit).sngResFri);
        Number(rpt, "Fs", Cond(state, 0).sngDSafetyFac);
    } else {
        Number(rpt, SiFormName("τa", unit), Cond(state, unit).sngStrsFri);
    }
    rpt.SetFieldText("単位2", "(" + state.ReportFrame.strUnit[1]);
    if (const auto dA = DrillDiameter(state, tendon))
        rpt.SetFieldText("dA", static_cast<int>(*dA));
    BodyLengthNumbers(state, rpt, 1);
    rpt.DrawForm();
    // The values and the heading of the load-bearing bodies' check (its foot
    // at 4300 or 3700), with the gap the form leaves under its other headings.
    ReportPages::Advance(state, rpt, geotechnical ? 4500 : 3900);
    return 0;
}

} // namespace

std::int16_t WriteWedgeBodyLength(AnchorState& state, reports::ReportControl& rpt, std::int16_t& row)
{
    const typCALRES& res = ReportRows::Row(state, row);
    if (!ReportPages::Drawing(state)) {
        BodyLengthNumbers(state, rpt, 0);
        return BreakPage(state, rpt, 0);
    }
    const typTENDONINF& tendon = ReportRows::Tendon(state, res.intTendonNo);
    const std::int16_t unit = state.UnitFlag;
    const ReportFrameState& f = state.ReportFrame;
    const bool fixedLa = state.IsLaSpecified == 1;
    const float dA = static_cast<float>(DrillDiameter(state, tendon).value_or(0));
    const float la = res.sngWedgeLaStep;
    const bool kGiven = res.usrDetail.KUSABI_k_type != 0;

    rpt.FormName("KUSABI_La.jfm");
    BodyLengthNumbers(state, rpt, 1);
    for (int k = 1; k <= 8; ++k)
        Ell(state, rpt, "エル_" + std::to_string(k));
    // la1 and la2 are worked in kN and N/mm2 in both unit systems (qu is ten
    // times the N/mm2 value): the page prints what they took.
    const ReportRows::BearingFormulaValues v =
        ReportRows::BearingFormula(state, res.sngTd, Cond(state, unit).sngResFri);
    rpt.SetFieldText("τ", vb::Format(v.tau, v.tauPicture));
    rpt.SetFieldText("換算", v.note);
    Number(rpt, "a", res.sngWedgeC1);
    Number(rpt, "r", res.sngWedgeC2);
    Number(rpt, "k", kGiven ? res.usrDetail.KUSABI_k : res.sngWedgeK);
    Number(rpt, "q", res.sngWedgeK375);
    Numbers(rpt, "Fs", 2, Cond(state, 0).sngDSafetyFac);
    Texts(rpt, "Td", 3, vb::Format(v.td, v.tdPicture));
    Texts(rpt, "qu", 2, vb::Format(res.sngTau10, "0.0"));
    Texts(rpt, "τw", 2, vb::Format(res.sngWedgeP, "0.00"));
    Numbers(rpt, "dA", 3, dA);
    rpt.SetFieldText("Res_la1", WedgeLength(res.sngWedgeLa1Mm, res.sngWedgeLa1));
    rpt.SetFieldText("Res_la2", WedgeLength(res.sngWedgeLa2Mm, res.sngWedgeLa2));
    Number(rpt, "la1", res.sngWedgeLa1);
    Number(rpt, "la2", res.sngWedgeLa2);
    rpt.SetFieldText("Res_Max", vb::Format(res.sngWedgeLa, "0.00") + "  (m)");
    Number(rpt, "la", res.sngWedgeLa);
    WedgeLaSentence(rpt, res);
    if (fixedLa)
        rpt.SetFieldText("Res_La", vb::Format(la, "0.0") + "  +  " +
                                       vb::Format(static_cast<float>(f.sngPrintLa - la), "##0.0") + "   =  " +
                                       vb::Format(f.sngPrintLa, "0.0") + "  (m)");
    else
        rpt.SetFieldText("Res_La", vb::Format(la, "0.0") + "  +  " + vb::Format(res.sngWedgeTip, "0.0") + "   =  " +
                                       vb::Format(res.sngWedgeTotal, "0.0") + "  (m)");
    rpt.DrawForm();
    if (!kGiven) {
        rpt.FormName("KUSABI_La_k.jfm");
        rpt.DrawForm();
    }
    // The hr block follows the sentence that announces it ("hr は次のとおり"),
    // a line below the body length's last line.
    ReportPages::Advance(state, rpt, 15500);

    if (!fixedLa) {
        rpt.FormName("KUSABI_La_hr1.jfm");
        Ell(state, rpt, "エル_1");
        rpt.SetFieldText("Res_hr", "3.0  -  " + vb::Format(la, "0.0") + "  =  " +
                                       vb::Format(res.sngWedgeTipCalc, "0.0") + " (m) ");
        rpt.SetFieldText("kome", res.sngWedgeTipCalc < 1.0f ? "※ hr ≧ 1.0 m より、hr = 1.0 m とする。" : "");
    } else {
        rpt.FormName("KUSABI_La_hr2.jfm");
        rpt.SetFieldText("Res_hr", "拘束具埋設区間長(hr)は、余裕を考慮した上、" +
                                       vb::Format(static_cast<float>(f.sngPrintLa - la), "##0.0") + " m とする。");
    }
    rpt.DrawForm();
    return BreakPage(state, rpt, 1);
}

std::int16_t WriteRsiBodyLength(AnchorState& state, reports::ReportControl& rpt, std::int16_t& row)
{
    const typCALRES& res = ReportRows::Row(state, row);
    if (!ReportPages::Drawing(state)) {
        BodyLengthNumbers(state, rpt, 0);
        SetSectionNumber(state, rpt, 0, 2, "IND4");
        return BreakPage(state, rpt, 0);
    }
    const typTENDONINF& tendon = ReportRows::Tendon(state, res.intTendonNo);
    const std::int16_t unit = state.UnitFlag;
    const typANCINF& inf = state.CurrentAncData;
    const ReportFrameState& f = state.ReportFrame;
    const typCOND& cond = Cond(state, unit);
    const float friction = inf.bytAssType == 0 ? cond.sngResFri : cond.sngStrsFri;
    const float tau = res.usrDetail.RSI_TauR * friction;

    // lsa and lsa' are worked in kN and N/mm2 in both unit systems, la in
    // the case's own units (dA in cm in gravitational units): each line
    // prints what its length took.
    const ReportRows::BearingFormulaValues v = ReportRows::RsiBondFormula(state, res);

    rpt.FormName("RSI_La.jfm");
    BodyLengthNumbers(state, rpt, 1);
    SetSectionNumber(state, rpt, 1, 2, "IND4");
    for (int k = 1; k <= 6; ++k)
        Ell(state, rpt, "エル_" + std::to_string(k));
    Texts(rpt, "Td", 2, vb::Format(v.td, v.tdPicture));
    rpt.SetFieldText("Td_3", vb::Format(res.sngTd, "###0.0"));
    rpt.SetFieldText("換算", v.note);
    Numbers(rpt, "Fs", 2, Cond(state, 0).sngDSafetyFac);
    Texts(rpt, "U", 2, vb::Format(tendon.sngSyutyou, "0.0"));
    Texts(rpt, "τb", 2, vb::Format(v.tau, v.tauPicture));
    Texts(rpt, "τ", 2, vb::Format(tau, "0.00"));
    rpt.SetFieldText("周面摩擦抵抗", vb::Format(friction, "0.00"));
    Numbers(rpt, "τta", 2, res.usrDetail.RSI_TauTa);
    Numbers(rpt, "dt", 2, tendon.sngRsiDt);
    Number(rpt, "τR_1", res.usrDetail.RSI_TauR);
    if (const auto dA = DrillDiameter(state, tendon)) {
        const std::string diameter =
            unit == 1 ? std::to_string(*dA) : vb::Format(static_cast<float>(*dA) / 10.0f, "0.0");
        for (const char* field : {"dA", "dA_2"})
            rpt.SetFieldText(field, diameter);
    }
    // The tendon-side lengths are whole millimetres in both unit systems; the
    // ground bond length is whole centimetres in gravitational units.
    const char* laUnit = unit == 1 ? "  (mm)  =  " : "  (cm)  =  ";
    rpt.SetFieldText("Res_lsa", std::to_string(res.lngLsa) + "  (mm)  =  " + vb::Format(res.sngLsa, "0.00") + " (m)");
    rpt.SetFieldText("Res_lsaDash", std::to_string(res.lngLt) + "  (mm)  =  " + vb::Format(res.sngLt, "0.00") + " (m)");
    // la to the centimetre, as the result table and the other two lengths.
    rpt.SetFieldText("Res_la", std::to_string(res.lngLa) + laUnit + vb::Format(res.sngLa, "0.00") + " (m)");
    rpt.SetFieldText("Res_Maxla", vb::Format(res.sngLsa, "0.00") + " , " + vb::Format(res.sngLt, "0.00") + " , " +
                                      vb::Format(res.sngLa, "0.00"));
    rpt.SetFieldText("Res_Max", vb::Format(res.sngLaReq, "0.00") + " (m)");

    std::string sentence = "アンカー体長（La）は ";
    if (res.sngLaReq == res.sngLaRnd) {
        sentence += "La = " + vb::Format(res.sngLaRnd, "##0.00") + " m とする。";
    } else {
        sentence += "La = " + vb::Format(res.sngLaReq, "##0.00") + " m となるが、";
        const typM2l& limits = state.Criteria.pusrIniM2;
        if (state.IsLaSpecified == 1)
            sentence += "余裕を考慮した上 " + vb::Format(f.sngPrintLa, "##0.0") + " m とする。";
        else if (res.sngLaReq >= limits.sngLow)
            sentence += vb::Format(Cond(state, inf.bytAssType).sngRndUnit, "##0.0") + " m " + "単位で切り上げ " +
                        vb::Format(res.sngLaRnd, "##0.0") + " m とする。";
        else
            sentence += vb::Format(limits.sngLow, "##0.0") + " m 以上" + vb::Format(limits.sngUpp, "##0.0") +
                        " m 以下" + "の範囲とされているため " + vb::Format(limits.sngLow, "##0.0") + " m とする。";
    }
    rpt.SetFieldText("KekkaLa", sentence);
    rpt.DrawForm();
    return BreakPage(state, rpt, 1);
}

std::int16_t WriteTendonBond(AnchorState& state, reports::ReportControl& rpt, std::int16_t& row)
{
    const typCALRES& res = ReportRows::Row(state, row);
    const std::int16_t m = res.intMethodKind;
    if (m == kKtb || m == kSuperMc)
        return WriteKtbBond(state, rpt, res);

    std::int16_t drawn = 0;
    if (!ReportPages::Drawing(state)) {
        // The numbers the drawn pages write, the bond length page's included,
        // so that later numbers come out the same in every mode.
        SetSectionNumber(state, rpt, 0, 1, "IND1");
        SetSectionNumber(state, rpt, 0, 2, "IND2");
        SetSectionNumber(state, rpt, 0, 2, "IND");
    } else {
        drawn = 1;
        const typTENDONINF& tendon = ReportRows::Tendon(state, res.intTendonNo);
        const std::int16_t unit = state.UnitFlag;
        const ReportFrameState& f = state.ReportFrame;
        const bool geotechnical = state.CurrentAncData.bytAssType == 0;

        rpt.FormName(geotechnical ? "共通M-1.jfm" : "共通M-2.jfm");
        SetSectionNumber(state, rpt, 1, 1, "IND1");
        SetSectionNumber(state, rpt, 1, 2, "IND2");
        if (geotechnical) {
            Number(rpt, SiFormName("τ", unit), Cond(state, unit).sngResFri);
            Number(rpt, "Fs", Cond(state, 0).sngDSafetyFac);
        } else {
            Number(rpt, SiFormName("τa", unit), Cond(state, unit).sngStrsFri);
        }
        rpt.SetFieldText("単位2", "(" + f.strUnit[1]);
        Number(rpt, SiFormName("τb", unit), Stress(res.usrTendon.sngStrsAdh, unit));
        rpt.SetFieldText("単位1", "(" + f.strUnit[1]);
        rpt.DrawForm();
        // The headings and the stress lines, no more.
        ReportPages::Advance(state, rpt, geotechnical ? 3400 : 2800);

        rpt.FormName("共通O.jfm");
        rpt.SetFieldText("TITLE", m == kSeeeTaUa ? "テンドンの定着体の周長" : "テンドンの周長");
        if (tendon.sngSyutyou != 0.0f)
            Number(rpt, "ds", tendon.sngSyutyou);
        if (const auto dA = DrillDiameter(state, tendon))
            rpt.SetFieldText("dA", static_cast<int>(*dA));
        rpt.DrawForm();
        ReportPages::Advance(state, rpt, 2200);

        if (m == kSeeeTaUa)
            WriteBondLength(state, rpt, res, tendon);
        else
            DrawBondLength(state, rpt, res, tendon, {res.intLsaCase, res.lngLsa, res.sngLsa, res.intLsaErr}, false);
    }
    if (m == kSeeeTaUa || m == kOpc)
        return BreakPage(state, rpt, drawn);
    return 0;
}

} // namespace tarvek::anchor::basReport
