#include "reaction/engine/reports/PrnNoriPlates.h"

#include "common/TextTrim.h"
#include "common/vb.h"
#include "common/vbformat.h"
#include "reaction/engine/ProjectFormat.h"

#include <algorithm>
#include <string_view>

namespace tarvek::reaction::bodyreports {

namespace prnnori_plates_detail {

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
// single reinforcement's stresses, below the double reinforcement's. The two
// stresses pages are of one height (seven rows), so the shear stands at the
// same place under either; lower, it left a third of the sheet empty between
// the bending and the shear of the double reinforcement.
constexpr long kShearBelowSingle = 8500;
constexpr long kShearBelowDouble = 8500;

// The stresses page goes on the chapter of the section: on its sheet, with
// the shear page below it, when both fit there.
void StressesGoOn(PrnRtn& out, const ReportState& state, const CribCheckValues& v, std::int16_t k, long shearAt)
{
    out.ContinueWhenGroupFits({{FormFile(state, ShearForm(v, k)), "", shearAt}});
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
    out.SetUnitNumField("U", r.U, "#0.0", "###0");
    out.SetNumField("本数", r.TensionCount, "#0");
    out.SetUnitNumField("τo", r.TauO, "#0.00", "0.000");
    out.SetUnitNumField("τoa", v.TauOa, "#0.0", "0.00");
    Verdict(out, 2, r.TauO, v.TauOa);
    out.SetUnitLabelField("（kgf／cm");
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
    out.EndPage(0);
    out.PageBreak();
}

void Assoc(PrnRtn& out, const ReportState& state, const CribCheckValues& v, const std::string& page)
{
    NewSheet(out, state, page);
    out.SetTextField("節", ChapterText(state));
    const bool seee = v.PPlate == 1;
    const std::string figure = std::string(seee ? "SEEE" : "アンカー協会") + (v.Hosei == 0 ? "" : "'") + ".emf";
    out.SetImageField("IMAGE", v.DataPath + "BMP/Report/" + figure);
    out.SetUnitNumField("σsa", v.P_Ssa, "###0", "##0.0");
    // Each size in mm; the gravitational check works it in cm, which stands
    // beside it there (in SI the same mm again would only repeat it).
    const auto cmBeside = [&](std::string_view name, double mm) {
        out.SetTextField(name, state.Gravitational() ? "（" + vb::Format(mm / 10.0, "##0.0") + " cm）" : "");
    };
    out.SetNumField("u_1", v.u, "###0");
    cmBeside("u_2", v.u);
    for (const char* name : {"u_3", "u_4", "u_5"})
        out.SetUnitNumField(name, v.u, "##0.0", "###0");
    out.SetNumField("D1_1", v.D, "###0");
    cmBeside("D1_2", v.D);
    if (seee) {
        out.SetNumField("D2_1", v.PNut, "###0");
        out.SetNumField("c_1", v.PAna, "###0");
        cmBeside("D2_2", v.PNut);
        cmBeside("c_2", v.PAna);
    }
    out.SetUnitNumField("Td", v.HoseiAnchor, "##0.00", "###0.0");
    out.SetTextField("べき乗", "3");
    out.SetNumField("Px", v.P_p, "######0");
    out.SetNumField("M", v.P_M, "#######0");
    // t' comes out in cm where the moment is in kgf·cm.
    if (v.P_M > 0)
        out.SetTextField("tdash",
                         "   =   " + vb::Format(v.P_td, "##0.0") + (state.Gravitational() ? "  (cm)" : "  (mm)"));
    else
        out.SetTextField("tdash", "(D1－D2) ≦ 0 より、曲げモーメントは発生しない。");
    out.SetUnitNumField("t", v.PAtsusa, "##0.0", "###0");
    TdLabel(out, v);
    for (const char* label : {"（kgf／cm", "（kgf）", "（kgf・cm）"})
        out.SetUnitLabelField(label);
    out.EndPage(0);
    out.PageBreak();
}

void KtbCommon(PrnRtn& out, const CribCheckValues& v)
{
    out.SetNumField("Td", v.SekkeiAnchor, "###0.0");
    out.SetUnitNumField("σsa", v.P_Ssa, "###0  ", "##0.0");
    out.SetNumField("u", v.PHaba, "##0");
    out.SetNumField("t", v.PAtsusa, "##0");
    out.SetNumField("c", v.PAna, "##0");
    out.SetNumField("D1", v.D, "###0");
    out.SetNumField("D2", v.PNut, "###0");
    out.SetUnitLabelField("（tf）");
    out.SetUnitLabelField("（kgf／cm");
}

void Ktb(PrnRtn& out, const ReportState& state, const CribCheckValues& v)
{
    NewSheet(out, state, "N191_KTB");
    out.SetTextField("節", ChapterText(state));
    out.SetImageField("プレート図", v.DataPath + (v.Hosei == 0 ? "Form/KTB1.emf" : "Form/KTB2.emf"));
    KtbCommon(out, v);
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
        KtbCommon(out, v);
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
    // The forms carry the number twice with no "節_1" between, where the
    // copies of "節" stop: the second one is written by its name.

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
    out.SetNumField("phai", j.Phai, F::Phai.Text());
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
        out.SetNumField("phai", j.Phai, F::Phai.Text());
        out.SetNumField("At", j.StirrupAs, F::DanMenseki.Text());
        out.SetNumField("s", j.s, F::s.Text());
        out.SetNumField("kc", j.kc, F::kc.Text());
    } else {
        SameSheet(out, state, "NTugiteSeinou5", position);
        out.SetNumField("c", j.c, "##0");
        out.SetNumField("phai", j.Phai, F::Phai.Text());
        out.SetNumField("kc", j.kc, F::kc.Text());
    }
    out.EndPage(0);

    position += 3500;
    SameSheet(out, state, "NTugiteSeinou6", position);
    out.SetNumField("kc", j.kc, F::kc.Text());
    out.SetNumField("Alpha", j.Alpha, "0.0");
    out.SetNumField("phai", j.Phai, F::Phai.Text());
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
    out.SetNumField("b", v.b[k], "###0");
    out.SetNumField("d", v.d[k], "###0");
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
        out.SetTextField("べき乗", state.Gravitational() ? "5" : "6");
        out.SetUnitNumField("σc", r.SigmaC, "##0.0", "#0.00");
        out.SetUnitNumField("σca", v.SigmaCa, "##0", "#0.0");
        pd::Verdict(out, 1, r.SigmaC, v.SigmaCa);
        out.SetUnitNumField("σsdash", r.SigmaSDash, "###0.0", "##0.00");
        out.SetUnitNumField("σs", r.SigmaS, "####0.0", "###0.0");
        out.SetUnitNumField("σsa", v.SigmaSa, "###0", "##0.0");
        pd::Verdict(out, 2, r.SigmaS, v.SigmaSa);
        out.SetTextField("Mmax名", pd::MmaxLabel(v));
        out.SetUnitLabelField("（kgf／cm");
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

    pd::NewSheet(out, state, v.Type_Menseki == 0 ? "N171_1" : "N171_2");
    out.SetTextField("Titleσck", v.FrameMaterial + "の設計基準強度");
    out.SetTextField("TitleA", v.FrameMaterial + "面の全面積");
    out.SetTextField("節", pd::ChapterText(state));
    out.SetTextField("Kigou", kigou);
    out.SetUnitNumField("σck", v.SigmaCk, "##0", "##0.0");
    pd::NumberedNum(out, "u", 2, v.u, "###0");
    pd::NumberedNum(out, "D", 3, v.D, "###0");
    pd::NumberedNum(out, "b", 2, v.b[slot], "###0");
    pd::NumberedNum(out, "b1", 2, v.b[1], "###0");
    pd::NumberedNum(out, "b2", 2, v.b[2], "###0");
    out.SetNumField("A", v.S_A, "######0");
    out.SetUnitLabelField("（cm");
    out.EndPage(0);

    pd::SameSheet(out, state, v.PlateType == 0 ? "N172_1" : "N172_2", v.Type_Menseki == 0 ? 0 : 1400);
    out.SetNumField("u_1", v.u, "###0");
    out.SetNumField("D_1", v.D, "###0");
    out.SetUnitNumField("Aa", v.S_AA, "###0.00", "0");
    out.SetUnitLabelField("（cm");
    out.EndPage(0);

    pd::SameSheet(out, state, "N173", 0);
    out.SetTextField("Kigou", kigou);
    out.SetUnitNumField("σck", v.SigmaCk, "##0", "##0.0");
    out.SetUnitNumField("A", v.S_A, "###0.00", "######0");
    out.SetUnitNumField("Aa", v.S_AA, "###0.00", "0");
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
        out.SetNumField("φ", r.Phi, "#0");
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

} // namespace tarvek::reaction::bodyreports
