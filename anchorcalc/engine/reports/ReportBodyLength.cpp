// The anchor body length chapter: the ground-bond formula and the decision
// of La, and for the unit-type methods (KTB, SuperMC) the check of the
// load-bearing bodies that may lengthen La or change the tendon.
//
// What the chapter reads of a result row, where the calculation keeps it:
//   formula form n         intLaCase (1 tau and Fs, 2 tau_a, 3 tau_a beyond 3 m)
//   la, whole small units  lngLa (cm in gravitational units, mm in SI)
//   la in m                sngLa, intLaErr its not-computable mark
//   La before the decision sngLaReq;  adopted La  sngLaDes
//   unit types:            intAdjust (0 within the body spacing, 1 La
//                          lengthened, 2 another tendon), intTendonNoOrg the
//                          tendon tried first, usrLaOrg the ground-bond group
//                          of the first try, usrLsaOrg.sngLsa its length per
//                          body lab (a unit type's sngLsa is lab)
//   the dialog's lab       the lab of the La the report prints: of the
//                          length dialog's La when it was specified, else
//                          the row's own

#include "anchorcalc/engine/LengthReport.h"
#include "anchorcalc/engine/MethodKinds.h"
#include "anchorcalc/engine/basCal.h"
#include "anchorcalc/engine/reports/ReportRows.h"
#include "anchorcalc/engine/reports/basReport.h"
#include "common/TextTrim.h"
#include "common/VbError.h"
#include "common/vbformat.h"
#include "platform/reports/engine/ScriptEll.h"

#include <string>

namespace tarvek::anchor::basReport {

namespace {

constexpr std::int16_t kContinuation = -1; // the record after a change of tendon

// The ground-bond formula form: the formula, the values put in and the two
// lines of its legend; form 3 adds the note on its deduction.
int FormulaHeight(std::int16_t form)
{
    return form == 3 ? 4700 : 4200;
}

bool IsUnitType(std::int16_t method)
{
    return method == kKindKtb || method == kKindSuperMc;
}

reports::EllFontFlags Fonts(const AnchorState& state)
{
    return {state.MtExtraFlag != 0, state.TimesFontFlag != 0};
}

std::string Name(const AnchorState& state, int tendon)
{
    return text::RTrim(ReportRows::Tendon(state, tendon).strName);
}

// The small length unit of the calculation: la comes in whole centimetres
// under gravitational units, in millimetres in SI, and form 3 deducts 2 m
// in that unit.
const char* SmallUnit(const AnchorState& state)
{
    return state.UnitFlag == 1 ? " (mm) " : " (cm) ";
}

const char* Deduction(const AnchorState& state)
{
    return state.UnitFlag == 1 ? " - 2000" : " - 200";
}

// The drilling diameter D of the formula, in the length unit la comes in
// (so that the formula works out): mm in SI, cm under gravitational units.
// One entered for the case is written with a leading blank, as a number
// turned to text, a catalogue one without.
std::string DrillText(const AnchorState& state, const typTENDONINF& tendon)
{
    const bool si = state.UnitFlag == 1;
    const auto inUnit = [si](double mm) { return si ? vb::Format(mm, "##0") : vb::Format(mm / 10.0, "##0.0"); };
    if (basCal::GetSakukouType(state) != 0)
        return " " + inUnit(basCal::GetSakukou(state));
    return inUnit(ReportRows::StandardDrillDiameter(tendon, state.ReportFrame.intDrillClass));
}

// The two headings of a record: numbered (1) to (4) under the section of
// the load-bearing bodies for the unit types, numbered on as the subsections
// after the tendon bond length's for every other method (the bond length is
// 1．3．2, these 1．3．3 and 1．3．4).
struct Headings {
    const char* formula; // nullptr: the next subsection number
    bool gap;            // a blank line and the formula's own title before it
    const char* decision;
};

Headings HeadingsOf(std::int16_t method)
{
    if (IsUnitType(method))
        return {"（1）", true, "（2）"};
    if (method == kContinuation)
        return {"（3）", false, "（4）"};
    return {nullptr, true, nullptr};
}

void WriteHeadingNumber(AnchorState& state, reports::ReportControl& rpt, const char* number)
{
    if (number != nullptr)
        rpt.SetFieldText("No", number);
    else
        SetSectionNumber(state, rpt, 1, 2, "No");
}

// The decision sentence: L the length before the decision, A the decided
// one.
std::string DecisionText(const AnchorState& state, float l, float a)
{
    std::string s = "　アンカー体長（La）は La = " + vb::Format(l, "##0.00") + " m ";
    if (l == a)
        return s + "とする。";
    s += "となるが、";
    const typM2l& limits = state.Criteria.pusrIniM2;
    if (state.IsLaSpecified == 1)
        return s + "余裕を考慮した上 " + vb::Format(a, "##0.0") + " m とする。";
    if (l < limits.sngLow)
        return s + vb::Format(limits.sngLow, "##0.0") + " m 以上" + vb::Format(limits.sngUpp, "##0.0") +
               " m 以下の範囲とされているため " + vb::Format(limits.sngLow, "##0.0") + " m とする。";
    return s + vb::Format(basReport::ReportRows::RoundingUnit(state), "##0.0") + " m 単位で切り上げ " +
           vb::Format(a, "##0.0") + " m とする。";
}

// ---- the load-bearing body check ----------------------------------------------

void Line(const AnchorState& state, reports::ReportControl& rpt, const std::string& text, int height)
{
    rpt.FormName("文.jfm");
    rpt.SetFieldText("文", text);
    rpt.DrawForm();
    ReportPages::Advance(state, rpt, height);
}

// The lab the length dialog shows for the row: of the La typed there when
// it was specified, else the calculation's.
float DialogLab(const AnchorState& state, const typCALRES& row)
{
    return ReportRows::LengthPerBody(state, row, ReportRows::Tendon(state, row.intTendonNo));
}

void DrawUnitLengths(const AnchorState& state, reports::ReportControl& rpt, float la, std::int16_t n, float lab,
                     int height)
{
    rpt.FormName("KTB6.jfm");
    reports::SetEllField(rpt, "エル", Fonts(state));
    rpt.SetFieldText("La", static_cast<double>(la));
    rpt.SetFieldText("n", static_cast<int>(n));
    rpt.SetFieldText("lab", static_cast<double>(lab));
    rpt.DrawForm();
    ReportPages::Advance(state, rpt, height);
}

// One line of the allowable tensile force: factor × the whole tendon's load
// against Td, with its verdict. An allowable force below Td is written with
// "＜", not with the "≧" that a passed check reads with.
// The load is put in as a body's times the bodies, the Tus and n of the
// legend.
std::string TensionLine(const AnchorState& state, const char* load, float factor, float whole, std::int16_t bodies,
                        float td)
{
    const std::string& u = state.ReportFrame.strUnit[0];
    const float allowable = factor * whole;
    const bool ok = allowable >= td;
    return "　" + vb::Format(factor, "0.00") + "・(" + load + "・n) = " + vb::Format(factor, "0.00") + "×" +
           ReportRows::BodyLoadsText(whole, bodies, factor) + " = " + vb::Format(allowable, "0.000") + " (" + u + ") " +
           (ok ? "≧" : "＜") + " " + vb::Format(td, state.UnitFlag == 1 ? "##0.0" : "#0.00") + " (" + u + "/本)・・・" +
           (ok ? "OK" : "OUT");
}

float Kilo(std::int32_t load)
{
    return static_cast<float>(static_cast<double>(load) / 1000.0);
}

void DrawFirstPart(AnchorState& state, reports::ReportControl& rpt, const typCALRES& row, std::int16_t method)
{
    const std::int16_t u = state.UnitFlag;
    const std::int16_t labCase = row.intAdjust;
    const int w = labCase == 2 ? row.intTendonNoOrg : row.intTendonNo;
    const typTENDONINF& tendon = ReportRows::Tendon(state, w);
    const std::string name = text::RTrim(tendon.strName);
    const std::string& unitText = state.ReportFrame.strUnit[0];
    const typIniTaikatai& spacing = method == kKindSuperMc ? state.Criteria.pusrIniSUPERMC : state.Criteria.pusrIniKTB;
    const basCal::TensileFactorPair factors = basCal::TensileFactorsOf(state);
    const float tus = Kilo(tendon.lngTenLd.at(static_cast<std::size_t>(u)));
    const float tys = Kilo(tendon.lngSurLd.at(static_cast<std::size_t>(u)));
    const bool ok = factors.onTus * tus >= row.sngTd && factors.onTys * tys >= row.sngTd;
    const std::string per = std::string("（") + ReportRows::PerBodyText(method) + " ";
    const std::string sp10(10, ' ');

    ReportPages::Advance(state, rpt, 200);
    // Broken where the line is full, each line indented as the page's text.
    Line(state, rpt, "　なお、本アンカーでは耐荷体からグラウトへは支圧と付着によりテンドンの引張力が伝達されるから、",
         500);
    Line(state, rpt, "　グラウトとテンドンの間の付着によるアンカー体長は計算しない。", 700);
    Line(state, rpt, "　" + name + "の許容引張力は、引張強度（Tus）、降伏強度（Tys）に対して以下のように計算できる。",
         700);
    Line(state, rpt, TensionLine(state, "Tus", factors.onTus, tus, tendon.intN, row.sngTd), 500);
    Line(state, rpt, TensionLine(state, "Tys", factors.onTys, tys, tendon.intN, row.sngTd), 800);
    Line(state, rpt, sp10 + "n  ：耐荷体配置数（ " + std::to_string(tendon.intN) + " 個）", 500);
    Line(state, rpt,
         sp10 + "Tus：引張強度　　" + per + ReportRows::LoadShareText(tus, tendon.intN, factors.onTus) + " " +
             unitText + "）",
         500);
    Line(state, rpt,
         sp10 + "Tys：降伏強度　　" + per + ReportRows::LoadShareText(tys, tendon.intN, factors.onTys) + " " +
             unitText + "）",
         1000);
    Line(state, rpt, "　以上より、" + name + "は、設計アンカー力に対して安全で" + (ok ? "ある。" : "ない。"), 500);

    const bool first = labCase == 1 || labCase == 2;
    const float la1 = first ? row.usrLaOrg.sngLaDes : state.ReportFrame.sngPrintLa;
    const float lab1 = first ? row.usrLsaOrg.sngLsa : DialogLab(state, row);
    DrawUnitLengths(state, rpt, la1, tendon.intN, lab1, 4200);
    if (!first)
        return;

    rpt.FormName("KTB7.jfm");
    rpt.SetFieldText("文1", "　耐荷体1個当りのアンカー体長の制限値は、" + vb::Format(spacing.sngMinSpace, "0.0") +
                                " m ≦ lab ≦ " + vb::Format(spacing.sngMaxSpace, "0.0") + " m であり、");
    rpt.SetFieldText("文2", "これを満足しない。");
    if (labCase == 1) {
        rpt.SetFieldText("文3", "　したがって、lab ≧ " + vb::Format(spacing.sngMinSpace, "0.0") +
                                    " m となるように、アンカー体長（La）を伸ばすこととする。");
        rpt.SetFieldText("式1", "La = n・lab");
        rpt.SetFieldText("式2", "   = " + std::to_string(tendon.intN) + "×" + vb::Format(spacing.sngMinSpace, "0.00") +
                                    " = " + vb::Format(row.sngLaDes, "0.0") + " m");
    } else {
        rpt.SetFieldText("文3", "　したがって、lab ≦ " + vb::Format(spacing.sngMaxSpace, "0.0") + " m となるように、" +
                                    Name(state, row.intTendonNo) + "を使用する。");
    }
    rpt.DrawForm();
    ReportPages::Advance(state, rpt, labCase == 1 ? 4000 : 2500);

    if (labCase == 1 && row.sngLaDes != state.ReportFrame.sngPrintLa)
        Line(state, rpt,
             "　アンカー体長（la）より La = " + vb::Format(row.sngLaDes, "0.0") + " m となるが、安全を考慮し " +
                 vb::Format(state.ReportFrame.sngPrintLa, "0.0") + " m とする。",
             1000);
}

} // namespace

std::int16_t WriteBodyLength(AnchorState& state, reports::ReportControl& rpt, std::int16_t& row)
{
    const typCALRES& res = ReportRows::Row(state, row);
    const bool unitType = IsUnitType(res.intMethodKind);
    std::int16_t drawn = 0;
    if (!ReportPages::Drawing(state) && !unitType) {
        // The two subsections a drawn page numbers.
        SetSectionNumber(state, rpt, 0, 2, "No");
        SetSectionNumber(state, rpt, 0, 2, "No");
    }
    if (ReportPages::Drawing(state)) {
        drawn = 1;
        typCALRES record = res;
        if (unitType && res.intAdjust != 0) {
            // The first try, before the body spacing changed La or the tendon.
            SetLaGroup(record, res.usrLaOrg);
            if (res.intAdjust == 2)
                record.intTendonNo = res.intTendonNoOrg;
            WriteBodyLengthDecision(state, rpt, record, res.usrLaOrg.sngLaDes);
        } else {
            WriteBodyLengthDecision(state, rpt, record, state.ReportFrame.sngPrintLa);
        }
    }
    if (unitType) {
        // Run while only counting too: its page break is counted.
        const std::int16_t r = WriteBearingBodyCheck(state, rpt, row, res.intMethodKind);
        drawn = r;
        if (state.DialogMode == kModePreview && r == 2)
            return 1;
    }
    return BreakPage(state, rpt, drawn);
}

void WriteBodyLengthDecision(AnchorState& state, reports::ReportControl& rpt, const typCALRES& record, float decidedLa)
{
    const std::int16_t u = state.UnitFlag;
    const typTENDONINF& tendon = ReportRows::Tendon(state, record.intTendonNo);
    const std::string name = text::RTrim(tendon.strName);
    const std::string d = DrillText(state, tendon);
    const Headings h = HeadingsOf(record.intMethodKind);
    const typANCINF& c = state.CurrentAncData;
    const typCOND& cond = c.usrCond.at(u == 1 ? 1 : 0);
    const std::string& tauFormat = state.ReportFrame.strFormat[1];

    rpt.FormName("共通Q.jfm");
    WriteHeadingNumber(state, rpt, h.formula);
    const bool unitRecord = IsUnitType(record.intMethodKind) || record.intMethodKind == kContinuation;
    rpt.SetFieldText("TITLE1", unitRecord ? name + "を使用した場合" : std::string("アンカー体長の算出"));
    rpt.DrawForm();

    // Forms 1 to 3 show their formula; any other form the bare result.
    const std::int16_t n = record.intLaCase;
    const std::string form = "共通Q-" + std::to_string(n >= 1 && n <= 3 ? n : 0) + ".jfm";
    if (h.gap) {
        ReportPages::Advance(state, rpt, 1000);
        rpt.FormName(form);
        rpt.SetFieldText("TITLE2", "グラウトと地盤の摩擦から求まるアンカー体長");
    } else {
        rpt.FormName(form);
    }
    if (n == 1)
        rpt.SetFieldText("Fs", static_cast<double>(c.usrCond[0].sngDSafetyFac));
    if (n == 1)
        rpt.SetFieldText("分母", "π×" + d + "×" + vb::Format(cond.sngResFri, tauFormat));
    else if (n == 2)
        rpt.SetFieldText("分母", "π×" + d + "×" + vb::Format(cond.sngStrsFri, tauFormat));
    else if (n == 3)
        rpt.SetFieldText("分母", "3×π×" + d + "×" + vb::Format(cond.sngStrsFri, tauFormat));
    reports::SetEllField(rpt, "エル", Fonts(state));
    rpt.SetFieldText(SiFormName("Td", u), static_cast<double>(record.sngTd));
    if (n == 3)
        rpt.SetFieldText("minus", Deduction(state));

    std::string res = n == 3 ? std::string(Deduction(state)) + " = " : std::string();
    if (record.intLaErr != 0) {
        rpt.SetFieldText("Res", res + "計算不可能");
        rpt.DrawForm();
        // The decision's number is taken all the same, so that the numbers
        // do not depend on what was computed.
        if (h.decision == nullptr)
            SetSectionNumber(state, rpt, 0, 2, "No");
        return;
    }
    res += std::to_string(record.lngLa) + SmallUnit(state) + "　= 　" + vb::Format(record.sngLa, "0.00") + " (m)";
    rpt.SetFieldText("Res", res);
    rpt.DrawForm();
    ReportPages::Advance(state, rpt, FormulaHeight(n));

    rpt.FormName("共通Q.jfm");
    WriteHeadingNumber(state, rpt, h.decision);
    rpt.SetFieldText("TITLE1", "アンカー体長の決定");
    rpt.DrawForm();
    ReportPages::Advance(state, rpt, 1000);

    if (unitRecord) {
        rpt.FormName("文l.jfm");
    } else {
        rpt.FormName("文l2.jfm");
        reports::SetEllField(rpt, "エル1", Fonts(state));
        reports::SetEllField(rpt, "エル2", Fonts(state));
        rpt.SetFieldText("符号", record.sngLsa >= record.sngLa ? " ≧ " : " ＜ ");
        rpt.SetFieldText("lsa", vb::Format(record.sngLsa, "##0.00"));
        rpt.SetFieldText("la", vb::Format(record.sngLa, "0.00"));
    }
    rpt.SetFieldText("文", DecisionText(state, record.sngLaReq, decidedLa));
    rpt.DrawForm();
    ReportPages::Advance(state, rpt, 1000);
}

std::int16_t WriteBearingBodyCheck(AnchorState& state, reports::ReportControl& rpt, std::int16_t& row,
                                   std::int16_t method)
{
    const typCALRES& res = ReportRows::Row(state, row);
    std::int16_t drawn = 0;
    if (ReportPages::Drawing(state)) {
        drawn = 1;
        DrawFirstPart(state, rpt, res, method);
    }
    if (res.intAdjust != 0) {
        // The final choice on a page of its own.
        BreakPage(state, rpt, drawn);
        if (state.DialogMode == kModePreview && drawn == 1)
            return 2;
        if (state.DialogMode == kModePrint && state.ReportFrame.intPageNo > rpt.ToPage())
            return 0;
        if (ReportPages::Drawing(state)) {
            drawn = 1;
            if (res.intAdjust == 2) {
                typCALRES record = res;
                record.intMethodKind = kContinuation;
                WriteBodyLengthDecision(state, rpt, record, state.ReportFrame.sngPrintLa);
            }
            DrawUnitLengths(state, rpt, state.ReportFrame.sngPrintLa, ReportRows::Tendon(state, res.intTendonNo).intN,
                            DialogLab(state, res), 4500);
        }
    }
    if (ReportPages::Drawing(state)) {
        drawn = 1;
        rpt.FormName("文.jfm");
        rpt.SetFieldText("文", "　したがって、" + Name(state, res.intTendonNo) + " を使用する。");
        rpt.DrawForm();
    }
    return drawn;
}

} // namespace tarvek::anchor::basReport
