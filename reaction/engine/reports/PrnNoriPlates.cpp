#include "reaction/engine/reports/PrnNoriPlates.h"

#include "common/TextTrim.h"
#include "common/vb.h"
#include "common/vbformat.h"
#include "reaction/engine/ProjectFormat.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string_view>

namespace tarvek::reaction::bodyreports {

namespace prnnori_plates_detail {

// A bar's diameter as the formulas take it (D13 is 12.7 mm): the whole mm
// would not give their results.
constexpr const char* kBarDiameter = "#0.0";

std::string FormFile(const ReportState& state, std::string_view page)
{
    return state.FormPath + std::string(page) + ".jfm";
}

void NewSheet(PrnRtn& out, const ReportState& state, std::string_view page)
{
    out.StartPage(FormFile(state, page), "", 0, 0);
}

// Continues the current sheet; position 0 leaves the form where the report
// object stands.
void SameSheet(PrnRtn& out, const ReportState& state, std::string_view page, long position)
{
    out.StartPage(FormFile(state, page), "", -1, position);
}

std::string ChapterText(const ReportState& state)
{
    return FullWidthDigits(state.ChapterNo);
}

// "≦" / "OK" when the value is within its limit (equal passes), else "＞" /
// "OUT"; plain comparison of the doubles.
void Verdict(PrnRtn& out, int index, double value, double limit)
{
    const bool ok = !(value > limit);
    out.SetTextField("比較" + std::to_string(index), ok ? "≦" : "＞");
    out.SetTextField("判定" + std::to_string(index), ok ? "OK" : "OUT");
}

void TdLabel(PrnRtn& out, const CribCheckValues& v)
{
    out.SetTextField("Td名", v.Hosei == 0 ? "Td" : "Td'");
}

// Lengths the conventional forms print in cm with one decimal and the SI
// forms in mm.
void LengthCmOrMm(PrnRtn& out, const ReportState& state, std::string_view name, double mm)
{
    if (state.Gravitational())
        out.SetNumField(name, mm / 10.0, "##0.0");
    else
        out.SetNumField(name, mm, "###0");
}

// The moment's name: primed when the moment is corrected.
std::string MmaxLabel(const CribCheckValues& v)
{
    return v.MmaxHosei == 1 ? "M'max" : "Mmax";
}

// The numbered copies a form carries, each by its own name: name_1 .. name_n.
void NumberedNum(PrnRtn& out, std::string_view name, int count, double value, std::string_view picture)
{
    for (int i = 1; i <= count; ++i)
        out.SetNumField(std::string(name) + "_" + std::to_string(i), value, picture);
}

std::string BeamWord(std::int16_t k)
{
    return std::string("（") + (k == 1 ? "縦" : "横") + "梁）";
}

// The shear page's form: by the shear stress case, with or without stirrups.
std::string ShearForm(const CribCheckValues& v, std::int16_t k)
{
    const bool stirrups = !tarvek::text::TrimSpaces(v.RebarOfSlot(k).StirrupName).empty();
    const int digit = (v.Type_SendanOuryoku == 0 ? 1 : 3) + (stirrups ? 0 : 1);
    return "N15X_" + std::to_string(digit);
}

// Where the shear page stands on the sheet of the stresses: below the
// single reinforcement's stresses (their page ends 5730 below the sheet's
// top of 800), below the double reinforcement's, whose page holds the stress
// distribution's figure (it ends 12310 below): the gap of a page continued
// on its sheet under it (400). Higher it was printed over the lower half of
// the stresses; lower, three empty rows stood above its heading.
constexpr long kShearBelowSingle = 6930;
constexpr long kShearBelowDouble = 13500;

// The stresses page goes on the chapter of the section: on its sheet, with
// the shear page below it, when both fit there.
void StressesGoOn(PrnRtn& out, const ReportState& state, const CribCheckValues& v, std::int16_t k, long shearAt)
{
    out.ContinueWhenGroupFits({{FormFile(state, ShearForm(v, k)), "", shearAt}});
}

// The unit labels of a page, in the run's unit system.
void Units(PrnRtn& out, std::initializer_list<const char*> keys)
{
    for (const char* key : keys)
        out.SetUnitLabelField(key);
}

void ShearPage(PrnRtn& out, const ReportState& state, const CribCheckValues& v, std::int16_t k, long position)
{
    const RebarCheckValues& r = v.RebarOfSlot(k);
    SameSheet(out, state, ShearForm(v, k), position);
    // The section headings of the chapter carry its number.
    out.SetTextField("節", ChapterText(state));
    out.SetTextField("Titleτc", v.FrameMaterial + "のせん断応力度");
    out.SetTextField("Titleτo", "鉄筋と" + v.FrameMaterial + "の付着応力度");
    LengthCmOrMm(out, state, "b", v.b[k]);
    LengthCmOrMm(out, state, "d", v.d[k]);
    out.SetUnitNumField("Smax", v.Smax[k], "##0.000", "###0.00");
    out.SetTextField("べき乗", "3");
    out.SetNumField("j", r.J, "0.000");
    out.SetUnitNumField("τc", r.TauC, "#0.00", "0.000");
    out.SetUnitNumField("τca", v.TauCa, "#0.00", "0.000");
    Verdict(out, 1, r.TauC, v.TauCa);
    // With stirrups the shear beyond the concrete's allowable goes to them
    // (the next section proves them): the stress is no failure.
    if (r.TauC > v.TauCa && !tarvek::text::TrimSpaces(r.StirrupName).empty())
        out.SetTextField("判定1", kStirrupsCarry);
    out.SetUnitNumField("U", r.U, "#0.0", "###0");
    out.SetNumField("本数", r.TensionCount, "#0");
    out.SetUnitNumField("τo", r.TauO, "#0.00", "0.000");
    out.SetUnitNumField("τoa", v.TauOa, "#0.0", "0.00");
    Verdict(out, 2, r.TauO, v.TauOa);
    out.SetUnitLabelField("（kgf／cm");
    Units(out, {"（cm）", "（tf）", "（kgf）"});
    out.EndPage(0);
    out.NewPage();
}

void StirrupPage(PrnRtn& out, const ReportState& state, const CribCheckValues& v, std::int16_t k)
{
    const RebarCheckValues& r = v.RebarOfSlot(k);
    // The last section of the section check: under the shear page when it
    // fits there.
    out.ContinueWhenFits();
    NewSheet(out, state, v.Type_Sendan == 0 ? "N15y_1" : "N15y_2");
    out.SetTextField("節", ChapterText(state));
    out.SetTextField("段", "３");
    out.SetTextField("TitleSc", v.FrameMaterial + "の負担するせん断力");
    LengthCmOrMm(out, state, "b", v.b[k]);
    LengthCmOrMm(out, state, "d", v.d[k]);
    out.SetUnitNumField("τca", v.TauCa, "#0.00", "0.000");
    out.SetNumField("j", r.J, "0.000");
    out.SetUnitNumField("Sc", r.Sc, "####0.0", "#####0");
    out.SetUnitNumField("Smax", v.Smax[k], "##0.000", "###0.00");
    out.SetTextField("べき乗", "3");
    out.SetUnitNumField("Sv", r.Sv, "####0.0", "#####0");
    // The spacing in the section's length (cm, mm), as the required area
    // takes it.
    out.SetNumField("Sp", r.Sp, "#0");
    out.SetUnitNumField("σsa", v.SigmaSa, "###0", "##0.0");
    out.SetUnitNumField("asbar", r.AsBar, "#0.0000", "###0.00");
    out.SetTextField("鉄筋径", r.StirrupName);
    out.SetUnitNumField("as", r.StirrupBarArea, "##0.0000", "####0.00");
    out.SetNumField("本数", r.StirrupLegs, "#0");
    const double area = r.StirrupLegs * r.StirrupBarArea;
    out.SetUnitNumField("As", area, "##0.0000", "####0.00");
    const bool enough = area >= r.AsBar;
    out.SetTextField("比較1", enough ? "≧" : "＜");
    out.SetTextField("判定1", enough ? "OK" : "OUT");
    out.SetUnitLabelField("（kgf）");
    out.SetUnitLabelField("cm");
    out.SetUnitLabelField("（cm");
    out.SetUnitLabelField("（kgf／cm");
    Units(out, {"（cm）"});
    out.EndPage(0);
    out.PageBreak();
}

// A length of the plate in the length its formulas work in: cm in
// gravitational units (where Px is in kgf and M in kgf·cm), mm in SI.
std::string WorkingLength(const ReportState& state, double mm)
{
    return state.Gravitational() ? vb::Format(mm / 10.0, "##0.0") : vb::Format(mm, "###0");
}

void Assoc(PrnRtn& out, const ReportState& state, const CribCheckValues& v, const std::string& page)
{
    const bool grav = state.Gravitational();
    NewSheet(out, state, page);
    out.SetTextField("節", ChapterText(state));
    const bool seee = v.PPlate == 1;
    const std::string figure = std::string(seee ? "SEEE" : "アンカー協会") + (v.Hosei == 0 ? "" : "'") + ".emf";
    out.SetImageField("IMAGE", v.DataPath + "BMP/Report/" + figure);
    out.SetUnitNumField("σsa", v.P_Ssa, "###0", "##0.0");
    // Each size in mm; the gravitational check works it in cm, which stands
    // beside it there (in SI the same mm again would only repeat it).
    out.SetNumField("u_1", v.u, "###0");
    out.SetTextField("u_2", CmBeside(state, v.u));
    for (const char* name : {"u_3", "u_4", "u_5"})
        out.SetNumField(name, v.u, "###0");
    out.SetNumField("D1_1", v.D, "###0");
    out.SetTextField("D1_2", CmBeside(state, v.D));
    out.SetTextField("D1w", WorkingLength(state, v.D));
    if (seee) {
        out.SetNumField("D2_1", v.PNut, "###0");
        out.SetNumField("c_1", v.PAna, "###0");
        out.SetTextField("D2_2", CmBeside(state, v.PNut));
        out.SetTextField("c_2", CmBeside(state, v.PAna));
        out.SetTextField("D2w", WorkingLength(state, v.PNut));
    }
    out.SetUnitNumField("Td", v.HoseiAnchor, "##0.00", "###0.0");
    out.SetTextField("べき乗", "3");
    out.SetNumField("Px", v.P_p, "######0");
    out.SetNumField("M", v.P_M, "#######0");
    const PlateThickness t = AssocThicknessOf(state, v);
    out.SetTextField("tdash式", t.formula);
    out.SetTextField("tdash", t.result);
    out.SetNumField("t", v.PAtsusa, "###0");
    out.SetTextField("比較1", t.sign);
    out.SetTextField("t'", t.required);
    out.SetTextField("判定1", t.verdict);
    TdLabel(out, v);
    for (const char* label : {"（kgf／cm", "（kgf）", "（kgf・cm）"})
        out.SetUnitLabelField(label);
    Units(out, {"（tf）"});
    out.EndPage(0);
    out.PageBreak();
}

void KtbCommon(PrnRtn& out, const ReportState& state, const CribCheckValues& v)
{
    out.SetNumField("Td", v.SekkeiAnchor, "###0.0");
    out.SetUnitNumField("σsa", v.P_Ssa, "###0  ", "##0.0");
    out.SetNumField("u", v.PHaba, "##0");
    out.SetNumField("t", v.PAtsusa, "##0");
    out.SetNumField("c", v.PAna, "##0");
    out.SetNumField("D1", v.D, "###0");
    out.SetNumField("D2", v.PNut, "###0");
    out.SetUnitLabelField("（kgf／cm");
}

void Ktb(PrnRtn& out, const ReportState& state, const CribCheckValues& v)
{
    NewSheet(out, state, "N191_KTB");
    out.SetTextField("節", ChapterText(state));
    out.SetImageField("プレート図", v.DataPath + (v.Hosei == 0 ? "Form/KTB1.emf" : "Form/KTB2.emf"));
    KtbCommon(out, state, v);
    out.SetUnitLabelField("（tf）");
    // The powers of ten of the plate's formulas in mm (see KtbFactorsOf).
    out.SetTextField("τ換算", KtbFactorsOf(state).shear);
    out.SetUnitNumField("τsa", v.P_Tsa, "###0  ", "##0.0");
    out.SetNumField("U", v.P_Ss, "#0.0");
    out.SetNumField("As", v.PKTB_As, "##0");
    out.SetNumField("tau_1", v.PKTB_Tau, "##0.0");
    const bool tauOut = v.PKTB_Tau > v.P_Tsa;
    out.SetTextField("FugouTau", tauOut ? "＞" : "≦");
    out.SetTextField("HanteiTau", tauOut ? "OUT" : "OK");
    out.EndPage(0);
    if (v.D > v.PNut) {
        SameSheet(out, state, "N191_KTB_1", 0);
        KtbCommon(out, state, v);
        out.SetTextField("M換算", KtbFactorsOf(state).moment);
        out.SetTextField("σ換算", KtbFactorsOf(state).stress);
        out.SetNumField("M", v.PKTB_M, "##0");
        out.SetNumField("Z", v.PKTB_Z, "##0");
        out.SetUnitLabelField("（kgf・cm）");
        out.SetNumField("Sigma_1", v.PKTB_Sigma, "##0.0");
        const bool sigmaOut = v.PKTB_Sigma > v.P_Ssa;
        out.SetTextField("FugouSigma", sigmaOut ? "＞" : "≦");
        out.SetTextField("HanteiSigma", sigmaOut ? "OUT" : "OK");
    } else {
        SameSheet(out, state, "N191_KTB_2", 0);
    }
    out.EndPage(0);
    out.PageBreak();
}

void Ssl(PrnRtn& out, const ReportState& state, const CribCheckValues& v)
{
    const std::string chapter = ChapterText(state);
    // The radii as the calculation takes them: half the diameter in whole
    // mm, rounded half to even (93 mm gives 46).
    const double radiusA = vb::CInt(v.D / 2.0);
    const double radiusB = vb::CInt(v.PAncplateAna / 2.0);
    // The forms carry the number more than once with no "節_1" between,
    // where the copies of "節" stop: the others are written by their names.

    NewSheet(out, state, "N191_SSLAncPlate2");
    out.SetTextField("節", chapter);
    out.SetField("節_2", chapter);
    out.SetNumField("作用範囲", v.PSayou, "###0");
    out.SetNumField("等分布荷重", v.P_Ps, "###0.000");
    out.SetNumField("ポアソン比", v.PPoason, "0.00");
    out.SetNumField("a", v.D, "###0");
    out.SetNumField("b", v.PAncplateAna, "###0");
    out.SetNumField("aPer2", radiusA, "###0");
    out.SetNumField("bPer2", radiusB, "###0");
    out.SetNumField("辺長", v.PHaba, "###0");
    out.SetNumField("鋼材の許容曲げ応力度", v.P_Ssa, "###0");
    out.SetUnitLabelField("（kgf／cm");
    out.SetImageField("プレート図", v.DataPath + "Form/SSL.emf");
    out.EndPage(0);
    out.PageBreak();

    // The moment formulas take the radii of the plate and of its hole.
    NewSheet(out, state, "N191_SSLAncPlate3");
    out.SetTextField("節", chapter);
    out.SetTextField("節_2", chapter);
    out.SetField("節_3", chapter);
    const std::string lead = "  最大曲げモーメントの発生位置(プレート抜き穴中心からの距離) r は、";
    out.SetTextField("HankeiHoukou",
                     lead + vb::Format(v.P_MaxMrR, "0") + " mm であり、その時(Mr)maxは次式の通りである。");
    out.SetTextField("EnsyuHoukou",
                     lead + vb::Format(v.P_MaxMtR, "0") + " mm であり、その時(Mt)maxは次式の通りである。");
    NumberedNum(out, "Ps", 7, v.P_Ps, "###0.000");
    NumberedNum(out, "nus", 8, v.PPoason, "0.00");
    // p is per cm2 in gravitational units: the formulas take the radii in
    // cm there (the whole mm the calculation takes, half the diameter
    // rounded as it rounds it), so that they give the moments printed.
    const bool grav = state.Gravitational();
    const auto working = [grav](double mm) { return grav ? mm / 10 : mm; };
    const auto radius = [grav](std::string_view siPicture) { return grav ? std::string_view("##0.0") : siPicture; };
    NumberedNum(out, "MrR", 6, working(v.P_MaxMrR), radius("##0"));
    NumberedNum(out, "a", 11, working(radiusA), radius("###0"));
    NumberedNum(out, "b", 12, working(radiusB), radius("###0"));
    NumberedNum(out, "MtR", 6, working(v.P_MaxMtR), radius("##0"));
    const SslWorked w = SslWorkedOf(state, v);
    NumberedNum(out, "kr", 2, w.kr, "0.000");
    NumberedNum(out, "kt", 2, w.kt, "0.000");
    out.SetNumField("Mr_1", w.mr, "##0");
    out.SetNumField("Mt_1", w.mt, "##0");
    out.SetUnitLabelField("（cm）");
    out.SetNumField("Mrmax", v.P_MaxMr, "##0");
    out.SetNumField("Mtmax", v.P_MaxMt, "##0");
    out.SetUnitLabelField("（kgf・cm");
    out.SetUnitLabelField("cm");
    out.EndPage(0);
    out.PageBreak();

    NewSheet(out, state, "N191_SSLAncPlate4");
    out.SetTextField("節", chapter);
    out.SetNumField("Mrmax", v.P_MaxMr, "##0");
    out.SetNumField("Mtmax", v.P_MaxMt, "##0");
    const bool radial = v.P_MaxMr >= v.P_MaxMt;
    out.SetTextField("判定", radial ? "≧" : "＜");
    const double mmax = radial ? v.P_MaxMr : v.P_MaxMt;
    out.SetNumField("Mmax", mmax, "##0");
    out.SetTextField("Bunshi", "6 × " + vb::Format(mmax, "#0") + "　×　1.5");
    out.SetNumField("鋼材の許容曲げ応力度", v.P_Ssa, "##0");
    // Worked in cm in gravitational units, rounded up to the whole mm.
    out.SetUnitNumField("計算厚さ", v.p_Needh, "##0.0", "##0");
    out.SetNumField("決定厚", v.PAtsusa, "##0");
    const PlateThickness t = SslThicknessOf(state, v);
    out.SetTextField("比較1", t.sign);
    out.SetTextField("必要厚", t.required);
    out.SetTextField("判定1", t.verdict);
    out.SetUnitLabelField("（kgf・cm");
    out.SetUnitLabelField("cm");
    out.EndPage(0);
    out.PageBreak();
}

void JointLimitState(PrnRtn& out, const ReportState& state, const CribCheckValues& v)
{
    using F = ProjectFormat;
    const JointLimitStateValues& j = v.Joint;
    NewSheet(out, state, "NTugiteSeinou1");
    out.SetTextField("節", ChapterText(state));
    out.SetTextField("TekkinName", j.TekkinName);
    out.SetNumField("n", j.n, F::Honsuu.Text());
    out.SetNumField("phai", j.Phai, kBarDiameter);
    out.SetNumField("c", j.c, "##0");
    out.SetNumField("a", j.a, "##0");
    out.SetNumField("fyd", j.fyd, F::fyd.Text());
    out.SetNumField("fck", j.fck, F::fck.Text());
    out.SetNumField("Gammac", j.GammaC, F::Gamma.Text());
    out.SetNumField("fbod", j.fbodCalc, F::fbod.Text());
    // The bond strength is capped at 3.2 N/mm2; the cap line shows only when
    // the computed value exceeds it as the result holds it (single precision).
    if (static_cast<float>(j.fbodCalc) > 3.2f) {
        out.SetTextField("f", "∴f");
        out.SetTextField("Soeji", "bod");
        out.SetTextField("fbod_Ans", "= 3.2");
    }
    out.SetTextField("Titlefck", v.FrameMaterial + "の設計基準強度");
    out.SetTextField("TitleGammac", v.FrameMaterial + "の材料係数");
    out.SetTextField("Titlefbod", v.FrameMaterial + "の設計付着強度");
    out.EndPage(0);

    long position = 6900;
    if (j.StirrupsPlaced) {
        position += 2500;
        SameSheet(out, state, "NTugiteSeinou2", position);
        out.SetTextField("StirrupName", j.StirrupName);
        out.SetNumField("nw", j.nw, F::Honsuu.Text());
        out.SetNumField("As", j.StirrupAs, F::DanMenseki.Text());
        out.SetNumField("s", j.s, F::s.Text());
        out.EndPage(0);
    }
    position += 2900;
    SameSheet(out, state, "NTugiteSeinou3", position);
    out.SetNumField("c", j.c, "##0");
    out.SetNumField("a", j.a, "##0");
    out.SetNumField("TugiteC", j.TugiteC, "##0");
    out.EndPage(0);

    position += 3000;
    if (j.StirrupsPlaced) {
        SameSheet(out, state, "NTugiteSeinou4", position);
        out.SetNumField("cMin", j.TugiteC, "##0");
        out.SetNumField("phai", j.Phai, kBarDiameter);
        out.SetNumField("At", j.StirrupAs, F::DanMenseki.Text());
        out.SetNumField("s", j.s, F::s.Text());
        out.SetNumField("kc", j.kc, F::kc.Text());
    } else {
        SameSheet(out, state, "NTugiteSeinou5", position);
        // kc is worked from the joint's c, the smaller of the cover and half
        // the bars' clear spacing: the cover printed here would not give kc.
        out.SetNumField("c", j.TugiteC, "##0");
        out.SetNumField("phai", j.Phai, kBarDiameter);
        out.SetNumField("kc", j.kc, F::kc.Text());
    }
    out.EndPage(0);

    position += 3500;
    SameSheet(out, state, "NTugiteSeinou6", position);
    out.SetNumField("kc", j.kc, F::kc.Text());
    out.SetNumField("Alpha", j.Alpha, "0.0");
    out.SetNumField("phai", j.Phai, kBarDiameter);
    out.SetNumField("fbod", j.fbod, F::fbod.Text());
    out.SetNumField("fyd", j.fyd, F::fyd.Text());
    out.SetNumField("ld", j.ld, "0");
}

} // namespace prnnori_plates_detail

namespace pd = prnnori_plates_detail;

void FillFromRecord(const typHanInf& rec, const typHan2Inf& rec2, CribCheckValues& v)
{
    v.Type_Han = rec.Type_Han;
    v.WakuCalcType = rec.WakuCalcType;
    v.Buntan = rec.Buntan;
    v.Type_Haikin = rec.Type_Haikin;
    v.Type_SendanOuryoku = rec.Type_SendanOuryoku;
    v.Type_Sendan = rec.Type_Sendan;
    v.Type_Menseki = rec.Type_Menseki;
    v.Hosei = rec.Hosei;
    v.MmaxHosei = rec.MmaxHosei;
    v.PPlate = rec.PPlate;
    v.PlateType = rec2.PlateType;
    v.SekkeiAnchor = rec.SekkeiAnchor;
    v.HoseiAnchor = rec.HoseiAnchor;
    for (int slot = 0; slot < 3; ++slot) {
        const int direction = slot == 0 ? (rec.Buntan == 2 ? 2 : 1) : slot;
        v.b[slot] = rec.DanmenKeijou(direction, 1);
        v.h[slot] = rec.DanmenKeijou(direction, 2);
        v.d[slot] = rec.DanmenKeijou(direction, 3);
        v.dDash[slot] = rec.DanmenKeijou(direction, 4);
    }
    v.SigmaCa = rec.Kyoyou[2];
    v.TauCa = rec.Kyoyou[3];
    v.TauOa = rec.Kyoyou[5];
    v.SigmaSa = rec.Kyoyou[6];
    v.SigmaCk = rec.Shiatsu[1];
    v.u = rec.Shiatsu[2];
    v.D = rec.Shiatsu[3];
    v.S_A = rec.S_A, v.S_AA = rec.S_AA, v.S_Sba1 = rec.S_Sba1, v.S_Sba2 = rec.S_Sba2, v.S_Sba = rec.S_Sba;
    v.S_Sb = rec.S_Sb;
    v.PHaba = rec.PHaba, v.PAtsusa = rec.PAtsusa, v.PAna = rec.PAna, v.PNut = rec.PNut;
    v.P_Ssa = rec.P_Ssa, v.P_Tsa = rec.P_Tsa, v.P_p = rec.P_p, v.P_M = rec.P_M, v.P_td = rec.P_td;
    v.P_Ss = rec.P_Ss;
    v.PKTB_As = rec.PKTB_As, v.PKTB_Tau = rec.PKTB_Tau, v.PKTB_M = rec.PKTB_M, v.PKTB_Z = rec.PKTB_Z;
    v.PKTB_Sigma = rec.PKTB_Sigma;
    v.PSayou = rec.PSayou, v.P_Ps = rec.P_Ps, v.PPoason = rec.PPoason, v.PAncplateAna = rec.PAncplateAna;
    v.P_MaxMr = rec.P_MaxMr, v.P_MaxMt = rec.P_MaxMt, v.P_MaxMrR = rec.P_MaxMrR, v.P_MaxMtR = rec.P_MaxMtR;
    v.p_Needh = rec.p_Needh;
}

bool BearingChapterApplies(bool autoCalcPrint, std::int16_t pPlate, std::int16_t pIsCalc)
{
    return !autoCalcPrint && !(pPlate == 3 && pIsCalc == -1);
}

bool AnchorPlateChapterApplies(const std::string& autoRebarText, std::int16_t pIsCalc)
{
    return autoRebarText.empty() && pIsCalc == -1;
}

long WriteN152_3(PrnRtn& out, const ReportState& state, const CribCheckValues& v, std::int16_t k)
{
    const RebarCheckValues& r = v.RebarOfSlot(k);
    pd::StressesGoOn(out, state, v, k, pd::kShearBelowSingle);
    pd::NewSheet(out, state, "N152_3");
    out.SetTextField("節", pd::ChapterText(state));
    // The sizes in the length of the area beside them, as σs = M／(As・j・d)
    // takes them (cm where the area is in cm2).
    pd::LengthCmOrMm(out, state, "b", v.b[k]);
    pd::LengthCmOrMm(out, state, "d", v.d[k]);
    out.SetUnitNumField("As", r.As, "##0.000", "###0.0");
    out.SetNumField("j", r.J, "0.000");
    out.SetNumField("m", r.M, "#0.00");
    out.SetUnitNumField("Mmax", v.Mmax[k], "##0.000", "###0.00");
    out.SetTextField("べき乗", state.Gravitational() ? "5" : "6");
    out.SetUnitNumField("σs", r.SigmaS, "###0.0", "##0.0");
    out.SetUnitNumField("σsa", v.SigmaSa, "###0", "##0.0");
    pd::Verdict(out, 1, r.SigmaS, v.SigmaSa);
    out.SetTextField("Titleσc", v.FrameMaterial + "の圧縮応力度");
    out.SetUnitNumField("σc", r.SigmaC, "##0.0", "#0.00");
    out.SetUnitNumField("σca", v.SigmaCa, "##0", "#0.0");
    pd::Verdict(out, 2, r.SigmaC, v.SigmaCa);
    out.SetTextField("Mmax名", pd::MmaxLabel(v));
    out.SetUnitLabelField("（kgf／cm");
    out.SetUnitLabelField("（cm");
    out.SetUnitLabelField("（cm）");
    pd::Units(out, {"（tf・m）", "（kgf・cm）"});
    out.EndPage(0);
    return pd::kShearBelowSingle;
}

void Write152(PrnRtn& out, const ReportState& state, const CribCheckValues& v, std::int16_t k, std::int16_t s)
{
    if (k < 0 || k > 2)
        return;
    const RebarCheckValues& r = v.RebarOfSlot(k);
    long shearAt = 0;
    if (v.Type_Haikin == 0) {
        pd::NewSheet(out, state, "N152_1");
        out.SetTextField("枠1", s == 1 ? "" : pd::BeamWord(k));
        out.SetTextField("節", pd::ChapterText(state));
        out.SetNumField("b", v.b[k], "###0");
        out.SetNumField("d", v.d[k], "###0");
        out.SetNumField("h", v.h[k], "###0");
        out.SetTextField("引張鉄筋径", r.TensionName);
        out.SetNumField("引張本数", r.TensionCount, "#0");
        out.SetUnitNumField("As", r.As, "##0.000", "###0.0");
        out.SetUnitNumField("引張as", r.TensionBarArea, "#0.0000", "###0.00");
        out.SetNumField("p", r.Ps, "0.0000");
        out.SetNumField("k", r.K, "0.000");
        out.SetNumField("j", r.J, "0.000");
        out.SetNumField("m", r.M, "#0.00");
        SetFigureField(out, state, "SectionFigure", SectionFigure(SectionFigureOf(v, k, false), 150, 59));
        pd::Units(out, {"（cm"});
        out.EndPage(0);
        out.PageBreak();
        shearAt = WriteN152_3(out, state, v, k);
    } else {
        pd::NewSheet(out, state, "N152_2");
        out.SetTextField("節", pd::ChapterText(state));
        if (s == 0)
            out.SetTextField("枠1", pd::BeamWord(k));
        out.SetNumField("b", v.b[k], "###0");
        out.SetNumField("d", v.d[k], "###0");
        out.SetNumField("h", v.h[k], "###0");
        out.SetNumField("ddash", v.dDash[k], "###0");
        out.SetTextField("圧縮鉄筋径", r.CompressionName);
        out.SetNumField("圧縮本数", r.CompressionCount, "#0");
        out.SetUnitNumField("Asdash", r.AsDash, "##0.000", "###0.0");
        out.SetUnitNumField("圧縮as", r.CompressionBarArea, "#0.0000", "###0.00");
        out.SetTextField("引張鉄筋径", r.TensionName);
        out.SetNumField("引張本数", r.TensionCount, "#0");
        out.SetUnitNumField("As", r.As, "##0.000", "###0.0");
        out.SetUnitNumField("引張as", r.TensionBarArea, "#0.0000", "###0.00");
        out.SetNumField("比率", r.As != 0 ? r.AsDash / r.As : 0.0, "0.00");
        out.SetNumField("pdash", r.Ps, "0.0000");
        out.SetNumField("p", r.Pd, "0.0000");
        out.SetNumField("k", r.K, "0.000");
        out.SetNumField("j", r.J, "0.000");
        out.SetUnitNumField("x", r.X, "#0.00", "##0.0");
        SetFigureField(out, state, "SectionFigure", SectionFigure(SectionFigureOf(v, k, true), 150, 59));
        out.SetUnitLabelField("（cm");
        out.SetUnitLabelField("（cm）");
        out.EndPage(0);
        out.PageBreak();

        // The stresses go on the chapter's sheet below the section, with the
        // shear at its place under them, when both fit there (as the single
        // reinforcement's do): the section's sheet alone held six rows.
        pd::StressesGoOn(out, state, v, k, pd::kShearBelowDouble);
        pd::NewSheet(out, state, "N153_1");
        out.SetTextField("節", pd::ChapterText(state));
        out.SetTextField("Titleσc", v.FrameMaterial + "の圧縮応力度");
        pd::LengthCmOrMm(out, state, "b", v.b[k]);
        pd::LengthCmOrMm(out, state, "d", v.d[k]);
        pd::LengthCmOrMm(out, state, "ddash", v.dDash[k]);
        out.SetUnitNumField("Mmax", v.Mmax[k], "##0.000", "###0.00");
        out.SetNumField("p", r.Pd, "0.0000");
        out.SetNumField("pdash", r.Ps, "0.0000");
        out.SetNumField("k", r.K, "0.000");
        out.SetNumField("j", r.J, "0.000");
        out.SetNumField("L", DoubleRebarLever(r, v.d[k], v.dDash[k]), "0.0000");
        out.SetTextField("べき乗", state.Gravitational() ? "5" : "6");
        out.SetUnitNumField("σc", r.SigmaC, "##0.0", "#0.00");
        out.SetUnitNumField("σca", v.SigmaCa, "##0", "#0.0");
        pd::Verdict(out, 1, r.SigmaC, v.SigmaCa);
        out.SetUnitNumField("σsdash", r.SigmaSDash, "###0.0", "##0.00");
        out.SetUnitNumField("σs", r.SigmaS, "####0.0", "###0.0");
        out.SetUnitNumField("σsa", v.SigmaSa, "###0", "##0.0");
        pd::Verdict(out, 2, r.SigmaS, v.SigmaSa);
        out.SetTextField("Mmax名", pd::MmaxLabel(v));
        SetFigureField(out, state, "StressFigure", StressFigure(StressFigureOf(v, k), 150, 39));
        out.SetUnitLabelField("（kgf／cm");
        pd::Units(out, {"（cm）", "（tf・m）", "（kgf・cm）"});
        out.EndPage(0);
        shearAt = pd::kShearBelowDouble;
    }
    pd::ShearPage(out, state, v, k, shearAt);
    if (!tarvek::text::TrimSpaces(r.StirrupName).empty())
        pd::StirrupPage(out, state, v, k);
}

void Write171(PrnRtn& out, const ReportState& state, const CribCheckValues& v)
{
    const std::string kigou = (v.Type_Han > 1 || v.WakuCalcType != 0) ? "σ" : "f'";
    const int slot = v.Buntan == 1 ? 1 : v.Buntan == 2 ? 2 : 0;
    // The areas come in the case's unit system: cm2 in gravitational units,
    // where σb = Td'·10³／Aa comes out in kgf/cm2, mm2 in SI.
    const auto area = [&](std::string_view name, double value) {
        out.SetUnitNumField(name, value, "###0.00", "######0");
    };

    pd::NewSheet(out, state, v.Type_Menseki == 0 ? "N171_1" : "N171_2");
    out.SetTextField("Titleσck", v.FrameMaterial + "の設計基準強度");
    out.SetTextField("TitleA", v.FrameMaterial + "面の全面積");
    out.SetTextField("節", pd::ChapterText(state));
    out.SetTextField("Kigou", kigou);
    out.SetUnitNumField("σck", v.SigmaCk, "##0", "##0.0");
    // Each size by its name and its copies (u, u_1 ...).
    out.SetNumField("u", v.u, "###0");
    out.SetNumField("D", v.D, "###0");
    out.SetNumField("b", v.b[slot], "###0");
    out.SetNumField("b1", v.b[1], "###0");
    out.SetNumField("b2", v.b[2], "###0");
    out.SetTextField("A説明", BearingAreaText(v.Type_Han, v.Type_Menseki));
    // The area's formula takes the sizes in the length the area is in.
    out.SetTextField("b1w", pd::WorkingLength(state, v.b[1]));
    out.SetTextField("b2w", pd::WorkingLength(state, v.b[2]));
    // Only the area with the hole taken off works with D.
    if (v.Type_Menseki != 0)
        out.SetTextField("Dw", pd::WorkingLength(state, v.D));
    area("A", v.S_A);
    out.SetUnitLabelField("（cm");
    pd::Units(out, {"（kgf／cm"});
    out.EndPage(0);

    pd::SameSheet(out, state, v.PlateType == 0 ? "N172_1" : "N172_2", v.Type_Menseki == 0 ? 0 : 1400);
    out.SetTextField("uw", pd::WorkingLength(state, v.u));
    out.SetTextField("Dw", pd::WorkingLength(state, v.D));
    area("Aa", v.S_AA);
    out.SetUnitLabelField("（cm");
    out.EndPage(0);

    pd::SameSheet(out, state, "N173", 0);
    out.SetTextField("Kigou", kigou);
    out.SetUnitNumField("σck", v.SigmaCk, "##0", "##0.0");
    area("A", v.S_A);
    area("Aa", v.S_AA);
    out.SetUnitNumField("σba1", v.S_Sba1, "##0.0", "##0.00");
    out.SetUnitNumField("σba2", v.S_Sba2, "##0.0", "##0.00");
    out.SetUnitNumField("σba", v.S_Sba, "##0.0", "##0.00");
    out.SetTextField("節", pd::ChapterText(state));
    out.SetUnitNumField("Td", v.HoseiAnchor, "##0.00", "###0.0");
    out.SetTextField("べき乗", "3");
    out.SetUnitNumField("σb", v.S_Sb, "##0.0", "##0.00");
    pd::Verdict(out, 1, v.S_Sb, v.S_Sba);
    pd::TdLabel(out, v);
    out.SetUnitLabelField("（kgf／cm");
    out.SetUnitLabelField("（cm");
    out.SetUnitLabelField("（kgf）");
    out.SetImageField("Zu", v.DataPath + (v.PlateType != 0 ? "Form/PlateC.emf" : "Form/PlateS.emf"));
    out.EndPage(0);
    out.PageBreak();
}

void Write191Assoc(PrnRtn& out, const ReportState& state, const CribCheckValues& v, std::string& page)
{
    const std::string name = page;
    page = pd::ChapterText(state);
    pd::Assoc(out, state, v, name);
}

void Write191KTB(PrnRtn& out, const ReportState& state, const CribCheckValues& v, std::string& chapter)
{
    chapter = pd::ChapterText(state);
    pd::Ktb(out, state, v);
}

void Write191SSL(PrnRtn& out, const ReportState& state, const CribCheckValues& v, std::string& chapter)
{
    chapter = pd::ChapterText(state);
    pd::Ssl(out, state, v);
}

void Write191(PrnRtn& out, const ReportState& state, const CribCheckValues& v)
{
    std::string text;
    switch (v.PPlate) {
    case 0:
        text = "N191_1";
        Write191Assoc(out, state, v, text);
        break;
    case 1:
        text = "N191_2";
        Write191Assoc(out, state, v, text);
        break;
    case 2:
        Write191KTB(out, state, v, text);
        break;
    case 3:
        Write191SSL(out, state, v, text);
        break;
    default:
        break;
    }
}

void WriteTugite(PrnRtn& out, const ReportState& state, const CribCheckValues& v)
{
    if (v.WakuCalcType != 0) {
        const RebarCheckValues& r = v.Rebar[v.Buntan == 2 ? 1 : 0];
        pd::NewSheet(out, state, "NTugite");
        out.SetTextField("節", pd::ChapterText(state));
        out.SetTextField("Titleτoa", "鉄筋と" + v.FrameMaterial + "の許容付着応力度");
        out.SetNumField("φ", r.Phi, pd::kBarDiameter);
        out.SetNumField("σsa", v.SigmaSa, "###0.0");
        out.SetNumField("τoa", v.TauOa, "#0.00");
        out.SetNumField("ld", r.Ld, "###0");
        out.SetUnitLabelField("（kgf／cm");
    } else {
        pd::JointLimitState(out, state, v);
    }
    out.SetEllField("エル");
    out.EndPage(0);
    out.PageBreak();
}

// ---- What the pages work out of the printed values ---------------------------

double DoubleRebarLever(const RebarCheckValues& r, double d, double dDash)
{
    if (!(r.K > 0) || !(d > 0))
        return 0;
    const double dd = dDash / d;
    // The modular ratio n is 15, as the check takes it.
    return (r.K - dd) * (15.0 * r.Ps / r.K) * (1.0 - dd) + r.K / 2.0 * r.J;
}

double SslFactorK(double p, double nu, double ra, double rb, double r)
{
    if (!(ra > 0) || !(rb > 0) || !(r > 0) || ra == rb)
        return 0;
    const double a2 = ra * ra;
    const double b2 = rb * rb;
    return (nu + 1) * p * b2 * std::log(ra / rb) / (4 * r * r * ((a2 / b2) - 1));
}

double SslRadialMoment(double p, double nu, double ra, double rb, double r)
{
    if (!(r > 0))
        return 0;
    const double a2 = ra * ra;
    const double b2 = rb * rb;
    const double r2 = r * r;
    const double k = SslFactorK(p, nu, ra, rb, r);
    return -(nu + 3) * p * (r2 - b2) * (r2 - a2) / (16 * r2) - (nu + 1) * p * b2 / 4 * std::log(ra / r) - k * (r2 - a2);
}

double SslTangentialMoment(double p, double nu, double ra, double rb, double r)
{
    if (!(r > 0))
        return 0;
    const double a2 = ra * ra;
    const double b2 = rb * rb;
    const double r2 = r * r;
    const double k = SslFactorK(p, nu, ra, rb, r);
    return -p * ((3 * nu + 1) * r2 * r2 - (a2 * b2 + r2 * (a2 + b2)) * (nu + 3)) / (16 * r2) -
           (nu + 1) * p * b2 / 4 * std::log(ra / r) - (1 - nu) * p * b2 / 4 - k * (r2 + a2);
}

SectionFigureValues SectionFigureOf(const CribCheckValues& v, int slot, bool doubleBars)
{
    const RebarCheckValues& r = v.RebarOfSlot(slot);
    SectionFigureValues f;
    f.B = v.b[static_cast<std::size_t>(slot)];
    f.H = v.h[static_cast<std::size_t>(slot)];
    f.D = v.d[static_cast<std::size_t>(slot)];
    f.DDash = doubleBars ? v.dDash[static_cast<std::size_t>(slot)] : 0;
    f.TensionName = r.TensionName;
    f.TensionCount = r.TensionCount;
    f.CompressionName = doubleBars ? r.CompressionName : "";
    f.CompressionCount = doubleBars ? r.CompressionCount : 0;
    f.StirrupName = std::string(tarvek::text::TrimSpaces(r.StirrupName));
    return f;
}

StressFigureValues StressFigureOf(const CribCheckValues& v, int slot)
{
    const RebarCheckValues& r = v.RebarOfSlot(slot);
    StressFigureValues f;
    f.H = v.h[static_cast<std::size_t>(slot)];
    f.D = v.d[static_cast<std::size_t>(slot)];
    f.DDash = v.dDash[static_cast<std::size_t>(slot)];
    f.X = r.K * f.D;
    return f;
}

std::string BearingAreaText(std::int16_t typeHan, std::int16_t typeMenseki)
{
    const std::string hole = typeMenseki == 0 ? "とし、孔は差し引かない。" : "から孔（D）を差し引く。";
    if (typeHan <= 1)
        return "A は縦梁（b1）と横梁（b2）の交差部の面積" + hole;
    return "A は仮想梁（b1，b2）の交差部の面積" + hole;
}

std::string CmBeside(const ReportState& state, double mm)
{
    return state.Gravitational() ? "（" + vb::Format(mm / 10.0, "##0.0") + " cm）" : std::string();
}

PlateThickness AssocThicknessOf(const ReportState& state, const CribCheckValues& v)
{
    const bool grav = state.Gravitational();
    const auto working = [&](double mm) { return pd::WorkingLength(state, mm); };
    PlateThickness t;
    const bool seee = v.PPlate == 1;
    if (v.P_M > 0) {
        const std::string width = seee ? "(" + working(v.u) + "－" + working(v.PAna) + ")" : working(v.u);
        t.formula = " ＝ √(6×" + vb::Format(v.P_M, "#######0") + "／(" + width + "×" +
                    vb::Format(v.P_Ssa, grav ? "###0" : "##0.0") + "))";
    }
    // t' in cm where the moment is in kgf·cm; the plate's t is in mm. The
    // plate under the nut bends over D1－D2, the association's plate over
    // the hole D1.
    if (v.P_M > 0)
        // In cm with the two decimals it is rounded up to, so that it reads
        // as the mm it is compared in below.
        t.result = "＝ " + vb::Format(v.P_td, grav ? "#0.00" : "##0.0") + (grav ? " (cm)" : " (mm)");
    else
        t.result =
            seee ? "(D1－D2) ≦ 0 より、曲げモーメントは発生しない。" : "D1 ＝ 0 より、曲げモーメントは発生しない。";
    const double required = v.P_M > 0 ? v.P_td * (grav ? 10.0 : 1.0) : 0.0;
    const bool enough = v.PAtsusa >= required;
    t.sign = enough ? "≧" : "＜";
    // Compared in the plate's mm, as t stands beside it.
    t.required = vb::Format(required, "##0.0") + " mm";
    t.verdict = enough ? "OK" : "OUT";
    return t;
}

PlateThickness SslThicknessOf(const ReportState& state, const CribCheckValues& v)
{
    const bool grav = state.Gravitational();
    PlateThickness t;
    // h' in cm in gravitational units (to the whole mm), in mm in SI.
    const double required = v.p_Needh * (grav ? 10.0 : 1.0);
    const bool enough = v.PAtsusa >= required;
    t.sign = enough ? "≧" : "＜";
    t.required = vb::Format(required, "##0") + " mm";
    t.verdict = enough ? "OK" : "OUT";
    return t;
}

KtbFactors KtbFactorsOf(const ReportState& state)
{
    // The sizes are in mm: in SI τ = Td·10³／As is in N/mm2 and σ = M／Z;
    // in gravitational units τ in kgf/cm2 is Td·10⁵／As, M in kgf·cm a tenth
    // of Td·10³·mm, σ in kgf/cm2 M·10³／Z.
    if (state.Gravitational())
        return {"×10⁵", "／10", "×10³"};
    return {"×10³", "", ""};
}

SslWorked SslWorkedOf(const ReportState& state, const CribCheckValues& v)
{
    const double f = state.Gravitational() ? 10.0 : 1.0;
    const double ra = vb::CInt(v.D / 2.0) / f;
    const double rb = vb::CInt(v.PAncplateAna / 2.0) / f;
    const double rr = v.P_MaxMrR / f;
    const double rt = v.P_MaxMtR / f;
    SslWorked w;
    w.kr = SslFactorK(v.P_Ps, v.PPoason, ra, rb, rr);
    w.kt = SslFactorK(v.P_Ps, v.PPoason, ra, rb, rt);
    w.mr = SslRadialMoment(v.P_Ps, v.PPoason, ra, rb, rr);
    w.mt = SslTangentialMoment(v.P_Ps, v.PPoason, ra, rb, rt);
    return w;
}

} // namespace tarvek::reaction::bodyreports
