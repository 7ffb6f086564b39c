#include "anchorcalc/engine/ResultTable.h"
#include "anchorcalc/engine/basAnchor.h"
#include "anchorcalc/engine/reports/ReportRows.h"
#include "anchorcalc/engine/reports/basReport.h"
#include "common/VbError.h"
#include "common/basDraw.h"
#include "common/notentered.h"
#include "common/vbformat.h"

#include <string>

// The design conditions at the head of both documents (the site, the basis
// of the design force, the friction and bond basis), the required restraint
// force with the design conditions of the anchor, and the design anchor
// force derived from it.
//
// An error here (a form or field the control rejects, an index outside its
// list) is left to the run, which shows the print error once and ends.

namespace tarvek::anchor::basReport {

// Named, so that the helpers stay apart from other chapters' in a unity build.
namespace conditions {
namespace {

using ReportPages::Advance;

// The heading over the tendon and the design criteria (共通B見出し).
constexpr int kCriteriaHeadingHeight = 600;

// The unit system indexes every two-element value of the case and the row;
// anything but 0 and 1 would read past them.
int UnitOf(const AnchorState& state)
{
    if (state.UnitFlag != 0 && state.UnitFlag != 1) {
        throw VbError(VbError::kSubscriptOutOfRange,
                      "インデックスが有効範囲にありません: pintUnit(" + std::to_string(state.UnitFlag) + ")");
    }
    return state.UnitFlag;
}

void Put(reports::ReportControl& rpt, std::string_view field, float value)
{
    rpt.SetFieldText(field, static_cast<double>(value));
}

void Put(reports::ReportControl& rpt, std::string_view field, double value)
{
    rpt.SetFieldText(field, value);
}

void Put(reports::ReportControl& rpt, std::string_view field, std::int16_t value)
{
    rpt.SetFieldText(field, static_cast<int>(value));
}

float AngleOf(const AnchorState& state, const typCALRES& res)
{
    return ReportRows::Angle(state, res.intIncNo);
}

// "(φ=26.565°)": the friction angle whose tangent the case gives.
std::string FrictionAngleText(float tanPhi)
{
    return "(φ=" + vb::Format(basAnchor::AtnDeg(tanPhi), "0.000") + "°)";
}

// The slip-surface angle θ, blank while the case has none: the mark of a
// value not entered would print as a forty-digit number.
void PutSlipAngle(reports::ReportControl& rpt, float grade)
{
    if (!isNotEntered(grade))
        rpt.SetFieldText("θ", vb::Format(grade, "#0.00"));
}

// The per-metre suffix of a landslide force: none when one force is shared
// by n anchors.
std::string PerMetre(const typANCINF& inf)
{
    return inf.intPrType == 0 ? "/m" : "";
}

// ---- Design conditions ----------------------------------------------------

struct ConditionsContext {
    AnchorState& state;
    reports::ReportControl& rpt;
    const typANCINF& inf;
    const typCALRES& res;
    int unit;
    bool report; // the design report (else the list)
};

// The list shows no anchor angle: it covers rows of every angle.
void PutAngleField(const ConditionsContext& c)
{
    if (c.report)
        Put(c.rpt, "α", AngleOf(c.state, c.res));
    else
        c.rpt.SetFieldText("α_なし", "－");
}

// The list of several tendon kinds names none of them.
bool ShowsTendon(const ConditionsContext& c)
{
    return c.report || c.inf.intTendonNum < 2;
}

void PutTendonField(const ConditionsContext& c)
{
    if (ShowsTendon(c))
        c.rpt.SetFieldText("テンドンタイプ", c.state.ReportFrame.strTendonName);
    else
        c.rpt.SetFieldText("テンドンなし", "－");
}

// A stress of the criteria lines, to 0.01 as every page prints it (the
// forms' own format is the simple report's).
void PutStress(reports::ReportControl& rpt, std::string_view field, float value)
{
    rpt.SetFieldText(field, vb::Format(value, "0.00"));
}

// τb with its unit; a bond stress the method does not use is a dash alone.
void PutTaubField(const ConditionsContext& c, std::string_view unitField, const std::string& unit)
{
    if (ShowsTendon(c) && basCal::HasTaub(c.res.intMethodKind)) {
        PutStress(c.rpt, SiFormName("τb", static_cast<std::int16_t>(c.unit)),
                  c.res.usrTendon.sngStrsAdh[static_cast<std::size_t>(c.unit)]);
        c.rpt.SetFieldText(unitField, unit);
    } else {
        c.rpt.SetFieldText("τb_なし", "－");
    }
}

void DrawDesignForceBasis(const ConditionsContext& c)
{
    reports::ReportControl& rpt = c.rpt;
    const typANCINF& inf = c.inf;
    const ReportFrameState& f = c.state.ReportFrame;
    const std::int16_t u = static_cast<std::int16_t>(c.unit);
    const auto ui = static_cast<std::size_t>(c.unit);

    if (inf.bytExtType == 1) {
        const std::uint8_t horUnit = inf.usrHor[0].bytHorUnit;
        if (horUnit != 0 && horUnit != 1)
            return;
        rpt.FormName(horUnit == 0 ? "不足水平力1-1.jfm" : "不足水平力1-2.jfm");
        rpt.SetFieldText("単位", f.strUnit[0] + (horUnit == 0 ? "/m" : "/本"));
        Put(rpt, SiFormName("Po", u), inf.usrHor[ui].sngHori);
        PutAngleField(c);
        if (horUnit == 0)
            Put(rpt, "a", inf.sngHInterval);
        rpt.DrawForm();
        // The force per anchor takes no interval line.
        Advance(c.state, rpt, horUnit == 0 ? 3000 : 2400);
        return;
    }
    if (inf.bytExtType != 0)
        return;

    if (inf.IsFixTd != 0) {
        rpt.FormName("地すべり2-3.jfm");
        Put(rpt, "a", inf.sngGHInterval);
        Put(rpt, "m", inf.intGPlateNum);
        PutAngleField(c);
        rpt.DrawForm();
        Advance(c.state, rpt, 2500);
        return;
    }

    if (inf.bytEffClamp == 0 || inf.bytEffClamp == 1) {
        const bool clamp = inf.bytEffClamp == 1;
        rpt.FormName(clamp ? "地すべり1-2.jfm" : "地すべり1-1.jfm");
        rpt.SetFieldText("単位", f.strUnit[0] + PerMetre(inf));
        Put(rpt, SiFormName("Pr", u), inf.sngGRest[ui]);
        PutSlipAngle(rpt, inf.sngGrade);
        if (clamp) {
            Put(rpt, "tanφ", inf.sngAngFri);
            rpt.SetFieldText("φ", FrictionAngleText(inf.sngAngFri));
        }
        rpt.DrawForm();
        Advance(c.state, rpt, clamp ? 2500 : 2000);
    }

    if (inf.bytCalType != 0 && inf.bytCalType != 1)
        return;
    const bool withPFs = inf.bytCalType == 0;
    const bool shared = inf.intPrType != 0;
    if (withPFs)
        rpt.FormName(shared ? "地すべり2-1_n.jfm" : "地すべり2-1.jfm");
    else
        rpt.FormName(shared ? "地すべり2-2_n.jfm" : "地すべり2-2.jfm");
    // A force shared by n anchors needs no interval or row count; the
    // forms leave them blank rather than print a zero.
    if (!shared || inf.sngGHInterval != 0.0f)
        Put(rpt, "a", inf.sngGHInterval);
    if (!shared || inf.intGPlateNum != 0)
        Put(rpt, "m", inf.intGPlateNum);
    if (shared)
        Put(rpt, "n", inf.sngAncNum);
    PutAngleField(c);
    rpt.SetFieldText("効果", f.strEffectText);
    if (withPFs)
        Put(rpt, "PFs", inf.sngPSafetyFac);
    rpt.DrawForm();
    Advance(c.state, rpt, (withPFs ? 2500 : 2000) + (shared ? 500 : 0));
}

void DrawFrictionBasis(const ConditionsContext& c)
{
    reports::ReportControl& rpt = c.rpt;
    const typANCINF& inf = c.inf;
    const ReportFrameState& f = c.state.ReportFrame;
    const std::int16_t u = static_cast<std::int16_t>(c.unit);
    const auto ui = static_cast<std::size_t>(c.unit);
    const typCOND& cond = inf.usrCond[ui];
    const bool rsi = c.res.intMethodKind == 20;

    if (inf.bytAssType != 0 && inf.bytAssType != 1)
        return;
    const bool ultimate = inf.bytAssType == 0;
    // The stress units come whole, with their square.
    const std::string stress = f.strUnit[1] + "²";
    rpt.FormName("共通B見出し.jfm");
    rpt.SetFieldText("見出し", ultimate ? "■ アンカーの仕様と設計基準（地盤工学会基準：周面摩擦抵抗と安全率）"
                                        : "■ アンカーの仕様と設計基準（日本建築学会指針：許容摩擦応力度）");
    rpt.DrawForm();
    Advance(c.state, rpt, kCriteriaHeadingHeight);
    if (!rsi) {
        rpt.FormName(ultimate ? "共通B-1.jfm" : "共通B-2.jfm");
        PutTendonField(c);
        if (ultimate)
            rpt.SetFieldText("アンカーランク", f.strRankText);
        PutTaubField(c, "記号1", stress);
        rpt.SetFieldText("記号2", stress);
        if (ultimate) {
            PutStress(rpt, SiFormName("τ", u), cond.sngResFri);
            Put(rpt, "Fs", inf.usrCond[0].sngDSafetyFac);
        } else {
            PutStress(rpt, SiFormName("τa", u), cond.sngStrsFri);
        }
        rpt.DrawForm();
        Advance(c.state, rpt, ultimate ? 2500 : 2000);
        return;
    }

    // The repeated-injection method: its values keep their plain names in
    // both unit systems.
    const TypDetailItemInf& detail = c.res.usrDetail;
    rpt.FormName(ultimate ? "共通B-RSI1.jfm" : "共通B-RSI2.jfm");
    PutTendonField(c);
    if (ultimate)
        rpt.SetFieldText("アンカーランク", f.strRankText);
    // τta is entered and worked in N/mm2 in both unit systems.
    rpt.SetFieldText("記号1", stress);
    rpt.SetFieldText("記号2", "N/mm²");
    rpt.SetFieldText("記号3", stress);
    PutStress(rpt, "τb", c.res.usrTendon.sngStrsAdh[ui]);
    PutStress(rpt, "τta", detail.RSI_TauTa);
    if (ultimate) {
        const float tau = cond.sngResFri * detail.RSI_TauR;
        rpt.SetFieldText("τ", vb::Format(tau, "0.00"));
    } else {
        const float tauA = detail.RSI_TauR * cond.sngStrsFri;
        PutStress(rpt, "τa", tauA);
    }
    rpt.SetFieldText("τR", "[増加率：" + vb::Format(detail.RSI_TauR, "0.0") + "]");
    if (ultimate)
        Put(rpt, "Fs", inf.usrCond[0].sngDSafetyFac);
    rpt.DrawForm();
    Advance(c.state, rpt, ultimate ? 4000 : 3500);
}

// ---- Required restraint force --------------------------------------------

// The numbering steps of the chapter, in the order a drawn page makes them,
// so that a page that is not drawn leaves the counters as a drawn one.
void CountRequiredForce(AnchorState& state, reports::ReportControl& rpt)
{
    const typANCINF& inf = state.CurrentAncData;
    const auto step = [&](std::int16_t level) { SetSectionNumber(state, rpt, 0, level, ""); };
    if (inf.bytExtType == 0 || inf.bytExtType == 1) {
        step(0);
        step(1);
        step(2);
        if (inf.bytExtType == 0 && inf.IsFixTd == 0)
            step(2);
    }
    step(2);
}

// The tightening effect rests on the friction of the slip surface: its
// block closes the anchor layout form.
void PutFrictionBlock(reports::ReportControl& rpt, const typANCINF& inf, const char* number)
{
    rpt.SetFieldText("番号2", number);
    rpt.SetFieldText("タイトル2", "すべり面の内部摩擦角");
    rpt.SetFieldText("記号2", "tanφ");
    rpt.SetFieldText("等号2", "=");
    Put(rpt, "tanφ", inf.sngAngFri);
    rpt.SetFieldText("φ", FrictionAngleText(inf.sngAngFri));
}

void DrawRequiredForce(AnchorState& state, reports::ReportControl& rpt, const typCALRES& res, int unit)
{
    const typANCINF& inf = state.CurrentAncData;
    const ReportFrameState& f = state.ReportFrame;
    const std::int16_t u = static_cast<std::int16_t>(unit);
    const auto ui = static_cast<std::size_t>(unit);
    const auto number = [&](std::int16_t level, const char* field) { SetSectionNumber(state, rpt, 1, level, field); };
    const auto headings = [&] {
        number(0, "IND1");
        number(1, "IND2");
        number(2, "IND3");
    };

    if (inf.bytExtType == 1) {
        const std::uint8_t horUnit = inf.usrHor[0].bytHorUnit;
        rpt.FormName("不足水平力2.jfm");
        headings();
        Put(rpt, SiFormName("Po", u), inf.usrHor[ui].sngHori);
        rpt.SetFieldText("単位", horUnit == 0   ? "(" + f.strUnit[0] + "/m)"
                                 : horUnit == 1 ? "(" + f.strUnit[0] + "/本)"
                                                : std::string());
        rpt.DrawForm();
        Advance(state, rpt, 3800);
        if (horUnit == 0) {
            rpt.FormName("不足水平力3-1.jfm");
            Put(rpt, "a", inf.sngHInterval);
            Put(rpt, "α", AngleOf(state, res));
            rpt.DrawForm();
            Advance(state, rpt, 2200);
        } else if (horUnit == 1) {
            rpt.FormName("不足水平力3-2.jfm");
            Put(rpt, "α", AngleOf(state, res));
            rpt.DrawForm();
            Advance(state, rpt, 1400);
        }
    } else if (inf.bytExtType == 0 && inf.IsFixTd != 0) {
        rpt.FormName("地すべり4_Td指定.jfm");
        headings();
        Put(rpt, "a", inf.sngGHInterval);
        Put(rpt, "m", inf.intGPlateNum);
        Put(rpt, "α", AngleOf(state, res));
        rpt.DrawForm();
        Advance(state, rpt, 6000);
    } else if (inf.bytExtType == 0) {
        const bool withPFs = inf.bytCalType == 0;
        rpt.FormName("地すべり3.jfm");
        headings();
        Put(rpt, SiFormName("Pr", u), inf.sngGRest[ui]);
        rpt.SetFieldText("単位1", "(" + f.strUnit[0] + PerMetre(inf) + ")");
        PutSlipAngle(rpt, inf.sngGrade);
        if (withPFs) {
            rpt.SetFieldText("番号1", "（3）");
            rpt.SetFieldText("タイトル1", "計画安全率");
            rpt.SetFieldText("記号1", "PFs");
            rpt.SetFieldText("等号1", "=");
            Put(rpt, "PFs", inf.sngPSafetyFac);
        }
        rpt.DrawForm();
        Advance(state, rpt, withPFs ? 5800 : 5000);

        const bool shared = inf.intPrType != 0;
        const bool friction = inf.bytEffClamp == 1;
        rpt.FormName(shared ? "地すべり4_n.jfm" : "地すべり4.jfm");
        number(2, "IND4");
        if (!shared || inf.sngGHInterval != 0.0f)
            Put(rpt, "a", inf.sngGHInterval);
        if (!shared || inf.intGPlateNum != 0)
            Put(rpt, "m", inf.intGPlateNum);
        Put(rpt, "α", AngleOf(state, res));
        if (shared)
            Put(rpt, "n", inf.sngAncNum);
        Put(rpt, "β", res.dblAngle);
        rpt.SetFieldText("抑止機能", f.strEffectText);
        if (friction)
            PutFrictionBlock(rpt, inf, shared ? "（7）" : "（6）");
        rpt.DrawForm();
        Advance(state, rpt, (shared ? 6300 : 5500) + (friction ? 800 : 0));
    }
}

std::string Source(const std::string& text)
{
    return "出典：" + text;
}

std::string Numbered(const char* base, int i)
{
    return base + std::to_string(i);
}

// The reference table of allowable bond stresses of the row's method, from
// the design criteria in the run's unit system.
void DrawBondTable(AnchorState& state, reports::ReportControl& rpt, std::int16_t method, int unit)
{
    const CriteriaTables& t = state.Criteria;
    const ReportFrameState& f = state.ReportFrame;
    const auto u = static_cast<std::size_t>(unit);
    const std::string stressUnit = "(" + f.strUnit[1];
    // A blank cell says the criteria give no value for it.
    const auto putNonZero = [&](const std::string& field, float value) {
        if (value != 0.0f)
            Put(rpt, field, value);
    };

    switch (method) {
    case 2: {
        const typIniSK4& k = t.pusrIniSK4;
        rpt.FormName("SEEE1SI.jfm");
        rpt.SetFieldText("単位2", stressUnit);
        for (int i = 0; i <= 3; ++i) {
            rpt.SetFieldText(Numbered("TITLE", i), k.strKyodo[u][static_cast<std::size_t>(i)]);
            Put(rpt, Numbered("VAL", i), k.sngTau[static_cast<std::size_t>(i)][u]);
        }
        rpt.SetFieldText("文献1", Source(k.strRef[0]));
        rpt.SetFieldText("文献2", k.strRef[1]);
        break;
    }
    case 4:
    case 23: {
        const typIniSK03& k = method == 4 ? t.pusrIniSK03 : t.pusrIniSK09;
        // The QSA criteria file holds SI values only: a gravitational report
        // whose table would be empty shows them as they are, in N/mm².
        const bool siOnly = ReportRows::BondTableInSiOnly(k, u);
        const std::size_t tu = siOnly ? 1 : u;
        rpt.FormName(method == 4 ? "SSL1SI.jfm" : "QSATaub.jfm");
        rpt.SetFieldText("単位2", siOnly ? std::string("(N/mm") : stressUnit);
        for (int i = 0; i <= 4; ++i) {
            rpt.SetFieldText(Numbered("TITLE", i), k.strKyodo[tu][static_cast<std::size_t>(i)]);
            putNonZero(Numbered("VAL", i), k.sngTau[tu][static_cast<std::size_t>(i)]);
        }
        rpt.SetFieldText("文献1", Source(k.strRef[0]));
        rpt.SetFieldText("文献2", k.strRef[1]);
        break;
    }
    case 15: {
        const typIniSK06& k = t.pusrIniSK06;
        rpt.FormName("SHS付着表.jfm");
        rpt.SetFieldText("単位", stressUnit);
        for (std::size_t ground = 0; ground < 2; ++ground)
            for (std::size_t sheath = 0; sheath < 3; ++sheath)
                Put(rpt, Numbered("VAL", static_cast<int>(ground * 3 + sheath)), k.sngTau[u][sheath][ground]);
        rpt.SetFieldText("参考", Source(k.strRef[0]));
        rpt.SetFieldText("参考日付", k.strRef[1]);
        break;
    }
    case 20: {
        const typIniSK07& k = t.pusrIniSK07;
        rpt.FormName("RSI付着表.jfm");
        Put(rpt, "VAL1", k.sngTau[0]);
        Put(rpt, "VAL2", k.sngTau[1]);
        rpt.SetFieldText("文献1", Source(k.strRef[0]));
        rpt.SetFieldText("文献2", k.strRef[1]);
        break;
    }
    case 21: {
        const typIniSK08& k = t.pusrIniSK08;
        rpt.FormName("KP付着表.jfm");
        Put(rpt, "VAL1", k.sngTau);
        rpt.SetFieldText("文献1", Source(k.strRef[0]));
        rpt.SetFieldText("文献2", k.strRef[1]);
        break;
    }
    case 11:
        return;
    default: {
        // The general table: every method with a bond stress of its own but
        // no table of its own (the Word report shows the same).
        const typIniSK00& k = t.pusrIniSK00;
        rpt.FormName("共通E-1SI.jfm");
        rpt.SetFieldText("単位2", stressUnit);
        for (int i = 0; i <= 3; ++i) {
            const auto row = static_cast<std::size_t>(i);
            rpt.SetFieldText(Numbered("TITLE", i), k.strKyodo[u][row]);
            for (int j = 0; j <= 3; ++j)
                putNonZero("VAL" + std::to_string(i) + std::to_string(j),
                           k.sngTau[u][row][static_cast<std::size_t>(j)]);
        }
        rpt.SetFieldText("参考1", Source(k.strRef[0]));
        rpt.SetFieldText("参考2", k.strRef[1]);
        break;
    }
    }
    rpt.DrawForm();
}

void DrawAnchorConditions(AnchorState& state, reports::ReportControl& rpt, const typCALRES& res, int unit)
{
    const typANCINF& inf = state.CurrentAncData;
    const ReportFrameState& f = state.ReportFrame;
    const std::int16_t method = res.intMethodKind;
    const bool ultimate = inf.bytAssType == 0;

    rpt.FormName("共通D.jfm");
    SetSectionNumber(state, rpt, 1, 2, "IND");
    const std::string standard = basReport::ReportRows::AppliedStandard(method, inf.bytAssType);
    if (!standard.empty())
        rpt.SetFieldText("適用基準", standard);
    rpt.SetFieldText("支持方式", basReport::ReportRows::SupportType(method));
    rpt.SetFieldText("種別1", f.strTendonName);
    if (ultimate)
        rpt.SetFieldText("種別2", f.strRankText);
    rpt.DrawForm();
    // Without a standard there is no anchor rank line either.
    Advance(state, rpt, ultimate ? 3800 : 3400);

    if (!basCal::HasTaub(method))
        return;
    rpt.FormName("共通E.jfm");
    rpt.SetFieldText("番号", "（4）");
    Put(rpt, SiFormName("τb", static_cast<std::int16_t>(unit)),
        res.usrTendon.sngStrsAdh[static_cast<std::size_t>(unit)]);
    rpt.SetFieldText("単位1", "(" + f.strUnit[1]);
    rpt.DrawForm();
    Advance(state, rpt, 800);
    if (ultimate)
        DrawBondTable(state, rpt, method, unit);
}

// ---- Design anchor force --------------------------------------------------

void CountDesignAnchorForce(AnchorState& state, reports::ReportControl& rpt)
{
    const typANCINF& inf = state.CurrentAncData;
    const auto step = [&](std::int16_t level) { SetSectionNumber(state, rpt, 0, level, ""); };
    if (inf.bytExtType == 1) {
        step(2);
    } else if (inf.bytExtType == 0) {
        step(1);
        step(2);
        step(2);
    }
}

void DrawHorizontalAnchorForce(AnchorState& state, reports::ReportControl& rpt, const typCALRES& res, int unit)
{
    const typANCINF& inf = state.CurrentAncData;
    const ReportFrameState& f = state.ReportFrame;
    const std::int16_t u = static_cast<std::int16_t>(unit);
    const char* const force = unit == 1 ? "###0.0" : "##0.00";
    const std::uint8_t horUnit = inf.usrHor[0].bytHorUnit;

    rpt.FormName("不足水平力4.jfm");
    SetSectionNumber(state, rpt, 1, 2, "IND");
    if (horUnit == 0) {
        rpt.SetFieldText("式", "Po・a");
        rpt.SetFieldText("分子", vb::Format(res.sngForceM, force) + "×" + vb::Format(inf.sngHInterval, "#0.00"));
    } else if (horUnit == 1) {
        rpt.SetFieldText("式", "Po");
        rpt.SetFieldText("分子", vb::Format(res.sngForceM, force));
    }
    rpt.SetFieldText("分母", "cos(" + vb::Format(AngleOf(state, res), "0.0") + ")");
    Put(rpt, SiFormName("Td1", u), res.sngTd);
    Put(rpt, SiFormName("Td2", u), res.sngTd);
    rpt.SetFieldText("単位1", "(" + f.strUnit[0] + "/本)");
    rpt.SetFieldText("切り上げ", ReportRows::AnchorForceRoundingNote(state, res));
    rpt.SetFieldText("単位2", f.strUnit[0] + "/本");
    rpt.SetFieldText("凡例", basReport::ReportRows::HorizontalForceLegend(horUnit));
    rpt.DrawForm();
    Advance(state, rpt, 6500);
}

void DrawSentence(reports::ReportControl& rpt, const std::string& text)
{
    rpt.FormName("文.jfm");
    rpt.SetFieldText("文", text);
    rpt.DrawForm();
}

void DrawLandslideAnchorForce(AnchorState& state, reports::ReportControl& rpt, const typCALRES& res, int unit)
{
    const typANCINF& inf = state.CurrentAncData;
    const ReportFrameState& f = state.ReportFrame;
    const std::int16_t u = static_cast<std::int16_t>(unit);
    const char* const force = unit == 1 ? "##0.0" : "#0.00";
    const float po = res.sngForceM;
    const float poCalc = res.sngForceMCalc;

    // The tightening effect alone has no planned safety factor in its
    // formula: it takes the general mechanism.
    const bool general = inf.bytCalType != 0 || (inf.bytEffClamp == 1 && inf.bytEffPul == 0);
    rpt.FormName(general ? "地すべり7.jfm" : "地すべり7-1.jfm");
    SetSectionNumber(state, rpt, 1, 1, "IND1");
    SetSectionNumber(state, rpt, 1, 2, "IND2");
    rpt.DrawForm();
    Advance(state, rpt, general ? 11000 : 10500);

    const auto formula = basReport::ReportRows::ChooseRestraintFormula(inf, res.dblAngle, "＋");
    if (!formula.stem.empty()) {
        rpt.FormName(formula.stem + ".jfm");
        rpt.SetFieldText("分母", formula.denominator);
        rpt.SetFieldText(SiFormName("Pr", u), vb::Format(inf.sngGRest[static_cast<std::size_t>(unit)], "0.0"));
        Put(rpt, SiFormName("結果", u), poCalc);
        rpt.SetFieldText("単位", "(" + f.strUnit[0] + PerMetre(inf) + ")");
        rpt.DrawForm();
        Advance(state, rpt, 5000);
    }

    if (poCalc < po) {
        Advance(state, rpt, 500);
        DrawSentence(rpt, "　ここで Po＜Pr となるので、安全をみて Po = Pr = " + vb::Format(po, force) + " " +
                              f.strUnit[0] + "/m とする。");
        Advance(state, rpt, 500);
    }

    Advance(state, rpt, 500);
    if (inf.intPrType == 0) {
        rpt.FormName("地すべり10.jfm");
        SetSectionNumber(state, rpt, 1, 2, "IND");
        rpt.SetFieldText("分子", vb::Format(po, force) + "×" + vb::Format(inf.sngGHInterval, "#0.00"));
        Put(rpt, "施工段数", inf.intGPlateNum);
    } else {
        rpt.FormName("地すべり10_n.jfm");
        SetSectionNumber(state, rpt, 1, 2, "IND");
        rpt.SetFieldText("分子", vb::Format(po, force));
        rpt.SetFieldText("施工段数", vb::Format(inf.sngAncNum, "0.000"));
    }
    Put(rpt, SiFormName("Td1", u), res.sngTd);
    rpt.SetFieldText("単位1", "(" + f.strUnit[0] + "/本)");
    rpt.SetFieldText("切り上げ", ReportRows::AnchorForceRoundingNote(state, res));
    rpt.DrawForm();
    Advance(state, rpt, 5000);

    DrawSentence(rpt, "　以上より、１本当たりの設計アンカー力（Td）は、 " + vb::Format(res.sngTd, force) + " " +
                          f.strUnit[0] + "/本 となる。");
}

} // namespace
} // namespace conditions

std::int16_t WriteDesignConditions(AnchorState& state, reports::ReportControl& rpt, std::int16_t kind,
                                   std::int16_t& row)
{
    ReportFrameState& f = state.ReportFrame;
    const int unit = conditions::UnitOf(state);
    const typCALRES& res = ReportRows::Row(state, row);
    const conditions::ConditionsContext c{state, rpt, state.CurrentAncData, res, unit, kind == 1};

    f.intHeaderHeight = kHeaderHeight;
    // The report's run has already headed this sheet; a second header would
    // print its page number twice.
    if (f.intHeaderPage != f.intPageNo)
        ReportPages::DrawHeader(state, rpt, f.intPageNo);

    rpt.FormName("共通A.jfm");
    ReportPages::SetTop(state, rpt, f.intHeaderHeight);
    rpt.SetFieldText("TITLE", c.report ? "アンカーの設計計算報告書" : "アンカーの設計計算一覧表");
    rpt.SetFieldText("地区名", basDraw::PadToByteWidth(basDraw::kAlignLeft, c.inf.strDistName, 70));
    rpt.SetFieldText("測線名", basDraw::PadToByteWidth(basDraw::kAlignLeft, c.inf.strLineName, 70));
    rpt.SetFieldText("備考", basDraw::PadToByteWidth(basDraw::kAlignLeft, c.inf.strNote, 70));
    rpt.DrawForm();
    ReportPages::Advance(state, rpt, 4000);

    conditions::DrawDesignForceBasis(c);
    conditions::DrawFrictionBasis(c);

    ReportPages::Advance(state, rpt, 500);
    rpt.FormName("共通C.jfm");
    rpt.DrawForm();
    ReportPages::Advance(state, rpt, 510);
    return 0;
}

std::int16_t WriteRequiredForce(AnchorState& state, reports::ReportControl& rpt, std::int16_t& row)
{
    const int unit = conditions::UnitOf(state);
    const typCALRES& res = ReportRows::Row(state, row);
    const bool goesOn = ReportRows::RequiredForceGoesOnIntoFriction(state, res);
    if (!ReportPages::Drawing(state)) {
        conditions::CountRequiredForce(state, rpt);
        return goesOn ? 0 : BreakPage(state, rpt, 0);
    }
    conditions::DrawRequiredForce(state, rpt, res, unit);
    conditions::DrawAnchorConditions(state, rpt, res, unit);
    return goesOn ? 0 : BreakPage(state, rpt, 1);
}

std::int16_t WriteDesignAnchorForce(AnchorState& state, reports::ReportControl& rpt, std::int16_t& row)
{
    const int unit = conditions::UnitOf(state);
    const typCALRES& res = ReportRows::Row(state, row);
    const bool goesOn = ReportRows::AnchorForceGoesOnIntoNextChapter(state, res);
    if (!ReportPages::Drawing(state)) {
        conditions::CountDesignAnchorForce(state, rpt);
        return goesOn ? 0 : BreakPage(state, rpt, 0);
    }
    const std::uint8_t extType = state.CurrentAncData.bytExtType;
    if (extType == 1)
        conditions::DrawHorizontalAnchorForce(state, rpt, res, unit);
    else if (extType == 0)
        conditions::DrawLandslideAnchorForce(state, rpt, res, unit);
    if (goesOn) {
        ReportPages::Advance(state, rpt, 500);
        return 0;
    }
    return BreakPage(state, rpt, 1);
}

} // namespace tarvek::anchor::basReport
