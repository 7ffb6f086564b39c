// The Word report's sections on the design force: the external force with the
// anchor's design conditions and the reference table of its bond stress, the
// ground friction with the safety factor and the drilling diameter, and the
// design anchor force Td derived from the force. They write the numbers of
// the chosen result row as the printed report's chapters do (ReportConditions,
// ReportResultTables), so both documents show the same values.
#include "anchorcalc/engine/ResultTable.h"
#include "anchorcalc/engine/basAnchor.h"
#include "anchorcalc/engine/basCal.h"
#include "anchorcalc/engine/reports/ReportRows.h"
#include "anchorcalc/engine/reports/basReportDoc.h"
#include "common/VbError.h"
#include "common/notentered.h"
#include "common/vb.h"
#include "common/vbformat.h"

#include <array>
#include <string>

namespace tarvek::anchor::basReportDoc::forces_detail {
namespace {

using basReport::ReportRows::Angle;
using basReport::ReportRows::Row;
using basReport::ReportRows::Tendon;

// The unit system indexes every two-entry value of the case and the row;
// anything but 0 and 1 would read past them.
std::int16_t UnitOf(const AnchorState& state)
{
    if (state.UnitFlag != 0 && state.UnitFlag != 1)
        throw VbError(VbError::kSubscriptOutOfRange,
                      "インデックスが有効範囲にありません: pintUnit(" + std::to_string(state.UnitFlag) + ")");
    return state.UnitFlag;
}

std::string Key(std::string_view name)
{
    return "#" + std::string(name) + "#";
}

void Put(WordOutput& wd, std::string_view name, const std::string& text)
{
    wd.ReplaceField(Key(name), text, false);
}

// A value whose key follows the unit system ("Pr" or "Pr_SI"). The
// templates carry both keys side by side so that one template serves both
// systems; the other system's key is emptied, or it would print as "#Pr_SI#".
void PutUnitKey(WordOutput& wd, std::string_view name, std::int16_t unit, const std::string& text)
{
    Put(wd, AddUnitSuffix(name, unit), text);
    Put(wd, AddUnitSuffix(name, static_cast<std::int16_t>(1 - unit)), "");
}

// "kgf/cm²" or "N/mm²": the stress unit the tables and values are given in.
std::string StressUnit(const AnchorState& state)
{
    std::string text = state.ReportDoc.UnitTexts[1];
    while (!text.empty() && text.front() == ' ')
        text.erase(text.begin());
    return text + "²";
}

std::string Number(int n)
{
    return "(" + std::to_string(n) + ")";
}

std::string Source(const std::string& text)
{
    return "出典:" + text;
}

// The criteria leave a cell without a value as 0: the table shows it empty.
std::string NonZero(float value, std::string_view picture)
{
    return value == 0.0f ? std::string() : vb::Format(value, picture);
}

// ---- design external force and criteria ----------------------------------------

void CountExternalForce(AnchorState& state, WordOutput& wd)
{
    const std::uint8_t extType = state.CurrentAncData.bytExtType;
    const auto step = [&](std::int16_t level, std::string_view key) { SetHeadingNumber(state, wd, 0, level, key); };
    if (extType == 0 || extType == 1) {
        step(0, "IND1");
        step(1, "IND2");
        step(2, "IND3");
        if (extType == 0)
            step(2, "IND4");
    }
    step(2, "IND");
}

void ForceHeadings(AnchorState& state, WordOutput& wd)
{
    SetHeadingNumber(state, wd, 1, 0, "IND1");
    SetHeadingNumber(state, wd, 1, 1, "IND2");
    SetHeadingNumber(state, wd, 1, 2, "IND3");
}

void WriteFixedTdLayout(AnchorState& state, WordOutput& wd, float alpha)
{
    const typANCINF& inf = state.CurrentAncData;
    wd.InsertTemplate("地すべり4_Td指定.doc");
    ForceHeadings(state, wd);
    Put(wd, "a", vb::Format(inf.sngGHInterval, "###0.00"));
    Put(wd, "m", vb::Format(static_cast<int>(inf.intGPlateNum), "###0"));
    Put(wd, "α", vb::Format(alpha, "###0.0"));
    wd.CloseBlock();
}

void WriteLandslideForce(AnchorState& state, WordOutput& wd, const typCALRES& res, float alpha, std::int16_t unit)
{
    const typANCINF& inf = state.CurrentAncData;
    const ReportDocState& d = state.ReportDoc;
    const bool withPFs = inf.bytCalType == 0;
    wd.InsertTemplate(withPFs ? "地すべり3.doc" : "地すべり3_2.doc");
    ForceHeadings(state, wd);
    PutUnitKey(wd, "Pr", unit, vb::Format(inf.sngGRest[static_cast<std::size_t>(unit)], "###0.0"));
    Put(wd, "Tani", "(" + d.UnitTexts[0] + (inf.intPrType == 0 ? "/m" : "") + ")");
    // A slip surface not entered would print as a forty-digit number; the
    // printed report leaves it blank too.
    Put(wd, "θ", isNotEntered(inf.sngGrade) ? std::string() : vb::Format(inf.sngGrade, "#0.00"));
    if (withPFs) {
        Put(wd, "番号1", "(3)");
        Put(wd, "タイトル1", "計画安全率");
        Put(wd, "記号1", "PFs");
        Put(wd, "等号1", "=");
        Put(wd, "PFs", vb::Format(inf.sngPSafetyFac, "###0.00"));
    }
    wd.CloseBlock();

    // A force shared by n anchors needs no spacing or row count: a zero
    // there is left blank rather than printed.
    const bool shared = inf.intPrType != 0;
    wd.InsertTemplate(shared ? "地すべり4_n.doc" : "地すべり4.doc");
    SetHeadingNumber(state, wd, 1, 2, "IND4");
    Put(wd, "a", shared && inf.sngGHInterval == 0.0f ? std::string() : vb::Format(inf.sngGHInterval, "###0.00"));
    Put(wd, "m",
        shared && inf.intGPlateNum == 0 ? std::string() : vb::Format(static_cast<int>(inf.intGPlateNum), "###0"));
    if (shared)
        Put(wd, "n", vb::Format(inf.sngAncNum, "###0.000"));
    Put(wd, "α", vb::Format(alpha, "###0.0"));
    Put(wd, "β", vb::Format(res.dblAngle, "##0.00"));
    Put(wd, "抑止機能", d.EffectText);
    wd.CloseBlock();

    // The tightening effect rests on the friction of the slip surface.
    if (inf.bytEffClamp == 1) {
        wd.InsertTemplate("地すべり4_X.doc");
        wd.MoveToEnd();
        Put(wd, "番号2", shared ? "(7)" : "(6)");
        Put(wd, "タイトル2", "すべり面の内部摩擦角");
        Put(wd, "記号2", "tanφ");
        Put(wd, "等号2", "=");
        Put(wd, "tanφ", vb::Format(inf.sngAngFri, "##0.00000"));
        Put(wd, "φ", "(φ=" + vb::Format(basAnchor::AtnDeg(inf.sngAngFri), "0.000") + "°)");
        wd.CloseBlock();
    }
    wd.CloseBlock();
}

void WriteHorizontalForce(AnchorState& state, WordOutput& wd, float alpha, std::int16_t unit)
{
    const typANCINF& inf = state.CurrentAncData;
    const ReportDocState& d = state.ReportDoc;
    const std::uint8_t horUnit = inf.usrHor[0].bytHorUnit;
    wd.InsertTemplate("不足水平力2.doc");
    ForceHeadings(state, wd);
    PutUnitKey(wd, "Po", unit,
               vb::Format(inf.usrHor[static_cast<std::size_t>(unit)].sngHori, unit == 1 ? "###0.0#" : "###0.00"));
    Put(wd, "単位",
        horUnit == 0   ? "(" + d.UnitTexts[0] + "/m)"
        : horUnit == 1 ? "(" + d.UnitTexts[0] + "/本)"
                       : std::string());
    wd.CloseBlock();
    if (horUnit == 0) {
        wd.InsertTemplate("不足水平力3-1.doc");
        wd.MoveToEnd();
        Put(wd, "a", vb::Format(inf.sngHInterval, "###0.00"));
        Put(wd, "α", vb::Format(alpha, "###0.0"));
    } else if (horUnit == 1) {
        wd.InsertTemplate("不足水平力3-2.doc");
        wd.MoveToEnd();
        Put(wd, "α", vb::Format(alpha, "###0.0"));
    }
    wd.CloseBlock();
}

void WriteCriteria(AnchorState& state, WordOutput& wd, std::int16_t method)
{
    const std::uint8_t assType = state.CurrentAncData.bytAssType;
    const ReportDocState& d = state.ReportDoc;
    if (assType == 0)
        wd.InsertTemplate("共通D.doc");
    else if (assType == 1)
        wd.InsertTemplate("共通D_2.doc");
    SetHeadingNumber(state, wd, 1, 2, "IND");
    // Under neither standard the common methods name none.
    const std::string standard = basReport::ReportRows::AppliedStandard(method, assType);
    if (!standard.empty())
        Put(wd, "適用基準", standard);
    Put(wd, "支持方式", basReport::ReportRows::SupportType(method));
    Put(wd, "種別1", d.TendonNameText);
    if (assType == 0)
        Put(wd, "種別2", d.AnchorRankText);
    wd.CloseBlock();
}

void WriteTendonBond(AnchorState& state, WordOutput& wd, const typCALRES& res, std::int16_t unit)
{
    wd.InsertTemplate("共通E.doc");
    Put(wd, "番号", "(4)");
    PutUnitKey(wd, "τb", unit, vb::Format(res.usrTendon.sngStrsAdh[static_cast<std::size_t>(unit)], "##0.00"));
    Put(wd, "応力単位", StressUnit(state));
    wd.CloseBlock();
}

// Columns of a grout-strength table: the strength titles and one value each.
template <class Value>
void PutStrengthColumns(WordOutput& wd, int columns, const std::array<std::string, 5>& titles, Value value,
                        bool zeroShown)
{
    for (int c = 0; c < columns; ++c) {
        const auto ci = static_cast<std::size_t>(c);
        Put(wd, "TITLE" + std::to_string(c), titles[ci]);
        const float v = value(ci);
        Put(wd, "VAL" + std::to_string(c), zeroShown ? vb::Format(v, "#0.00") : NonZero(v, "#0.00"));
    }
}

void WriteBondTable(AnchorState& state, WordOutput& wd, std::int16_t method, std::int16_t unit)
{
    const CriteriaTables& t = state.Criteria;
    const auto u = static_cast<std::size_t>(unit);
    const std::string stressUnit = StressUnit(state);
    switch (method) {
    case 2: {
        const typIniSK4& k = t.pusrIniSK4;
        wd.InsertTemplate("SEEE1SI.doc");
        std::array<std::string, 5> titles;
        for (std::size_t c = 0; c < 4; ++c)
            titles[c] = k.strKyodo[u][c];
        PutStrengthColumns(
            wd, 4, titles, [&](std::size_t c) { return k.sngTau[c][u]; }, true);
        Put(wd, "文献1", Source(k.strRef[0]));
        Put(wd, "文献2", k.strRef[1]);
        Put(wd, "応力単位", stressUnit);
        wd.CloseBlock();
        return;
    }
    case 4:
    case 23: {
        const typIniSK03& k = method == 4 ? t.pusrIniSK03 : t.pusrIniSK09;
        // The QSA criteria file holds SI values only: a gravitational report
        // whose table would be empty shows them as they are, in N/mm².
        const bool siOnly = basReport::ReportRows::BondTableInSiOnly(k, u);
        const std::size_t tu = siOnly ? 1 : u;
        wd.InsertTemplate(method == 4 ? "SSL1SI.doc" : "QSATaub.doc");
        PutStrengthColumns(
            wd, 5, k.strKyodo[tu], [&](std::size_t c) { return k.sngTau[tu][c]; }, false);
        Put(wd, "文献1", Source(k.strRef[0]));
        Put(wd, "文献2", k.strRef[1]);
        Put(wd, "応力単位", siOnly ? std::string("N/mm²") : stressUnit);
        wd.CloseBlock();
        return;
    }
    case 11:
        return;
    case 15: {
        // Values k 0..2 the soil row, 3..5 the rock row, each by sheath kind.
        const typIniSK06& k = t.pusrIniSK06;
        wd.InsertTemplate("SHS付着表.doc");
        for (std::size_t ground = 0; ground < 2; ++ground)
            for (std::size_t sheath = 0; sheath < 3; ++sheath)
                Put(wd, "VAL" + std::to_string(ground * 3 + sheath), vb::Format(k.sngTau[u][sheath][ground], "#0.0"));
        Put(wd, "参考", Source(k.strRef[0]));
        Put(wd, "参考日付", k.strRef[1]);
        Put(wd, "応力単位", stressUnit);
        return;
    }
    case 20: {
        const typIniSK07& k = t.pusrIniSK07;
        wd.InsertTemplate("RSI付着表.doc");
        Put(wd, "Val1", vb::Format(k.sngTau[0], "#0.00"));
        Put(wd, "Val2", vb::Format(k.sngTau[1], "#0.00"));
        Put(wd, "文献1", Source(k.strRef[0]));
        Put(wd, "文献2", k.strRef[1]);
        return;
    }
    case 21: {
        const typIniSK08& k = t.pusrIniSK08;
        wd.InsertTemplate("KP付着表.doc");
        Put(wd, "Val1", vb::Format(k.sngTau, "#0.00"));
        Put(wd, "文献1", Source(k.strRef[0]));
        Put(wd, "文献2", k.strRef[1]);
        return;
    }
    default: {
        // Rows r of a strength c: temporary PC, temporary deformed PC,
        // permanent PC, permanent deformed PC. The fifth strength is not shown.
        const typIniSK00& k = t.pusrIniSK00;
        wd.InsertTemplate("共通E-1SI.doc");
        for (std::size_t c = 0; c < 4; ++c)
            Put(wd, "TITLE" + std::to_string(c), k.strKyodo[u][c]);
        for (std::size_t c = 0; c < 4; ++c)
            for (std::size_t r = 0; r < 4; ++r)
                Put(wd, "VAL" + std::to_string(c) + std::to_string(r), NonZero(k.sngTau[u][c][r], "#0.00"));
        Put(wd, "参考1", Source(k.strRef[0]));
        Put(wd, "参考2", k.strRef[1]);
        Put(wd, "応力単位", stressUnit);
        wd.CloseBlock();
        return;
    }
    }
}

// ---- ground friction and safety factors ------------------------------------------

// The local sub-section number "(n)".
class SubNumber {
public:
    explicit SubNumber(int first) : n_(first) {}
    void Write(WordOutput& wd) const { Put(wd, "番号", Number(n_)); }
    void Next() { ++n_; }

private:
    int n_;
};

constexpr std::int16_t kRsiMethod = 20;

std::string IncreaseRateText(float rate)
{
    return "[増加率：" + vb::Format(rate, "0.0") + "]";
}

void WriteNote(WordOutput& wd, const std::string& text)
{
    wd.InsertTemplate("文.doc");
    Put(wd, "文", text);
}

// The skin friction of the ground types, in the run's unit system; the
// source is the SI edition's in both systems.
void WriteFrictionTable(const AnchorState& state, WordOutput& wd, std::size_t u)
{
    const typIniSK1& sk = state.Criteria.pusrIniSK1;
    wd.InsertTemplate("共通F-1表SI.doc");
    for (std::size_t c = 0; c < 5; ++c)
        for (int g = 0; g < 2; ++g)
            Put(wd, "N" + std::to_string(g) + std::to_string(c), vb::Format(static_cast<int>(sk.intN[c]), "##"));
    // Rows of the criteria: 0..3 rock, 4..8 gravel, 9..13 sand.
    const auto range = [&](const std::string& key, std::size_t row) {
        Put(wd, key + "L", vb::Format(sk.sngFric[0][row][u], "#0.00"));
        Put(wd, key + "U", vb::Format(sk.sngFric[1][row][u], "#0.00"));
    };
    for (std::size_t r = 0; r < 4; ++r)
        range("VAL0" + std::to_string(r), r);
    for (std::size_t c = 0; c < 5; ++c)
        range("VAL1" + std::to_string(c), 4 + c);
    for (std::size_t c = 0; c < 5; ++c)
        range("VAL2" + std::to_string(c), 9 + c);
    Put(wd, "VAL30", vb::Format(sk.sngCohesion, "#0.0#"));
    Put(wd, "Bunken", Source(sk.strRef[1][0] + sk.strRef[1][1]));
    Put(wd, "応力単位", StressUnit(state));
}

void WriteSkinFriction(AnchorState& state, WordOutput& wd, const typCALRES& res, std::size_t u, SubNumber& n)
{
    const typANCINF& inf = state.CurrentAncData;
    const char* const stress = "##0.00"; // every page prints a stress to 0.01
    const float tau = inf.usrCond[u].sngResFri;
    wd.InsertTemplate("共通F-1.doc");
    n.Write(wd);
    if (res.intMethodKind == kRsiMethod) {
        const vb::Single raised = res.usrDetail.RSI_TauR * tau;
        Put(wd, "τ", vb::Format(raised, stress));
        Put(wd, "応力単位", StressUnit(state));
        Put(wd, "τR", IncreaseRateText(res.usrDetail.RSI_TauR));
        WriteNote(wd, "※ 周面摩擦抵抗は、下表から地盤の種類によって求められる数値に、繰り返し注入による増加率を乗じ"
                      "た数値である。");
    } else {
        Put(wd, "τ", vb::Format(tau, stress));
        Put(wd, "応力単位", StressUnit(state));
        Put(wd, "τR", "");
    }
    WriteFrictionTable(state, wd, u);
    wd.CloseBlock();
    n.Next();

    const float fs = inf.usrCond[0].sngDSafetyFac;
    wd.InsertTemplate("共通G.doc");
    n.Write(wd);
    Put(wd, "Fs", vb::Format(fs, "##0.0"));
    n.Next();
    // A factor at or below the standard's shows the standard's factors.
    if (fs <= 2.5f) {
        const typIniSK3& sk = state.Criteria.pusrIniSK3;
        wd.InsertTemplate("共通G'.doc");
        Put(wd, "VAL0", vb::Format(sk.sngFs[0], "0.0"));
        Put(wd, "VAL1", vb::Format(sk.sngFs[1], "0.0"));
        Put(wd, "VAL20", vb::Format(sk.sngFs[2], "0.0"));
        Put(wd, "VAL21", vb::Format(sk.sngFs[3], "0.0"));
        Put(wd, "Bunken", Source(sk.strRef[0] + sk.strRef[1]));
    }
    wd.CloseBlock();
}

void WriteAllowableStress(AnchorState& state, WordOutput& wd, const typCALRES& res, std::size_t u, SubNumber& n)
{
    const char* const stress = "##0.00"; // every page prints a stress to 0.01
    const float tauA = state.CurrentAncData.usrCond[u].sngStrsFri;
    wd.InsertTemplate("共通F-2.doc");
    wd.MoveToEnd();
    n.Write(wd);
    if (res.intMethodKind == kRsiMethod) {
        const vb::Single raised = res.usrDetail.RSI_TauR * tauA;
        Put(wd, "τa", vb::Format(raised, stress));
        Put(wd, "応力単位", StressUnit(state));
        Put(wd, "τR", IncreaseRateText(res.usrDetail.RSI_TauR));
        WriteNote(wd, "※ 許容摩擦応力度は、下表から地盤の種類によって求められる数値に、繰り返し注入による増加率を乗"
                      "じた数値である。");
    } else {
        Put(wd, "τa", vb::Format(tauA, stress));
        Put(wd, "応力単位", StressUnit(state));
        Put(wd, "τR", "");
    }
    n.Next();
    wd.CloseBlock();
}

void WriteDrillDiameter(AnchorState& state, WordOutput& wd, const typCALRES& res, SubNumber& n)
{
    wd.InsertTemplate("共通H.doc");
    if (state.CurrentAncData.bytAssType == 1)
        wd.MoveToEnd();
    n.Write(wd);
    // Without a chosen tendon, or a tendon without a diameter in its
    // column, there is no diameter to take: the page says so.
    const basReport::ReportRows::DrillDiameterText dA =
        basReport::ReportRows::DrillDiameterLine(state, res, state.ReportDoc.TendonColumn);
    Put(wd, "dA", dA.value);
    Put(wd, "dA単位", dA.unit);
    n.Next();
}

// ---- design anchor force ------------------------------------------------------------

void CountAnchorForce(AnchorState& state, WordOutput& wd)
{
    const std::uint8_t extType = state.CurrentAncData.bytExtType;
    if (extType == 0) {
        SetHeadingNumber(state, wd, 0, 1, "IND1");
        SetHeadingNumber(state, wd, 0, 2, "IND2");
        SetHeadingNumber(state, wd, 0, 2, "IND");
    } else if (extType == 1) {
        SetHeadingNumber(state, wd, 0, 2, "IND");
    }
}

void WriteHorizontalAnchorForce(AnchorState& state, WordOutput& wd, const typCALRES& res, std::int16_t unit)
{
    const typANCINF& inf = state.CurrentAncData;
    const char* const force = unit == 1 ? "####0.0" : "##0.00";
    const std::string po = vb::Format(res.sngForceM, force);
    const std::uint8_t horUnit = inf.usrHor[0].bytHorUnit;
    wd.InsertTemplate("不足水平力4.doc");
    SetHeadingNumber(state, wd, 1, 2, "IND");
    if (horUnit == 1) {
        Put(wd, "式", "Po");
        Put(wd, "分子", po);
    } else if (horUnit == 0) {
        Put(wd, "式", "Po・a");
        Put(wd, "分子", po + "×" + vb::Format(inf.sngHInterval, "#0.00"));
    }
    Put(wd, "分母", "cos(" + vb::Format(Angle(state, res.intIncNo), "0.0") + ")");
    PutUnitKey(wd, "Td1", unit, vb::Format(res.sngTd, force));
    PutUnitKey(wd, "Td2", unit, vb::Format(res.sngTd, force));
    const std::string perAnchor = state.ReportDoc.UnitTexts[0] + "/本";
    Put(wd, "単位1", perAnchor);
    Put(wd, "切り上げ", basReport::ReportRows::AnchorForceRoundingNote(state, res));
    Put(wd, "単位2", perAnchor);
    Put(wd, "凡例", basReport::ReportRows::HorizontalForceLegend(horUnit));
}

void WriteLandslideAnchorForce(AnchorState& state, WordOutput& wd, const typCALRES& res, std::int16_t unit)
{
    const typANCINF& inf = state.CurrentAncData;
    const std::string& forceUnit = state.ReportDoc.UnitTexts[0];
    const char* const f1 = unit == 1 ? "####0.0" : "###0.00";
    const char* const f2 = unit == 1 ? "##0.0" : "#0.00";

    // The tightening effect alone has no planned safety factor in its
    // formula: it takes the general mechanism.
    const bool general = inf.bytCalType != 0 || (inf.bytEffClamp == 1 && inf.bytEffPul == 0);
    wd.InsertTemplate(general ? "地すべり7.doc" : "地すべり7-1.doc");
    SetHeadingNumber(state, wd, 1, 1, "IND1");
    SetHeadingNumber(state, wd, 1, 2, "IND2");

    const auto formula = basReport::ReportRows::ChooseRestraintFormula(inf, res.dblAngle, "+");
    if (!formula.stem.empty()) {
        wd.InsertTemplate(formula.stem + ".doc");
        PutUnitKey(wd, "Pr", unit, vb::Format(inf.sngGRest[static_cast<std::size_t>(unit)], f1));
        Put(wd, "分母", formula.denominator);
        PutUnitKey(wd, "結果", unit, vb::Format(res.sngForceMCalc, f1));
        Put(wd, "Tani", "(" + forceUnit + (inf.intPrType == 0 ? "/m" : "") + ")");
    }

    // The calculation raised the force to Pr.
    if (res.sngForceMCalc < res.sngForceM)
        WriteNote(wd, "　ここで Po<Pr となるので、安全をみて Po = Pr = " + vb::Format(res.sngForceM, f2) + " " +
                          forceUnit + "/m とする。");

    if (inf.intPrType != 0) {
        wd.InsertTemplate("地すべり10_n.doc");
        SetHeadingNumber(state, wd, 1, 2, "IND");
        Put(wd, "分子", vb::Format(res.sngForceM, f2));
        Put(wd, "施工段数", vb::Format(inf.sngAncNum, "0.000"));
    } else {
        wd.InsertTemplate("地すべり10.doc");
        SetHeadingNumber(state, wd, 1, 2, "IND");
        Put(wd, "分子", vb::Format(res.sngForceM, f2) + "×" + vb::Format(inf.sngGHInterval, "#0.00"));
        Put(wd, "施工段数", std::to_string(inf.intGPlateNum));
    }
    PutUnitKey(wd, "Td1", unit, vb::Format(res.sngTd, f2));
    Put(wd, "単位1", forceUnit + "/本");
    Put(wd, "切り上げ", basReport::ReportRows::AnchorForceRoundingNote(state, res));

    WriteNote(wd, "以上より、1本当たりの設計アンカー力 (Td) は、 " + vb::Format(res.sngTd, f2) + " " + forceUnit +
                      "/本 となる。");
}

// ---- the three sections --------------------------------------------------------------

void ExternalForce(AnchorState& state, WordOutput& wd, std::int16_t row)
{
    if (!Writing(state)) {
        CountExternalForce(state, wd);
        return;
    }
    const typANCINF& inf = state.CurrentAncData;
    const typCALRES& res = Row(state, row);
    const std::int16_t unit = UnitOf(state);
    if (inf.bytExtType == 0) {
        const float alpha = Angle(state, res.intIncNo);
        if (inf.IsFixTd != 0)
            WriteFixedTdLayout(state, wd, alpha);
        else
            WriteLandslideForce(state, wd, res, alpha, unit);
    } else if (inf.bytExtType == 1) {
        WriteHorizontalForce(state, wd, Angle(state, res.intIncNo), unit);
    }

    const std::int16_t method = res.intMethodKind;
    WriteCriteria(state, wd, method);
    if (!basCal::HasTaub(method))
        return;
    WriteTendonBond(state, wd, res, unit);
    if (inf.bytAssType == 0)
        WriteBondTable(state, wd, method, unit);
}

void FrictionSections(AnchorState& state, WordOutput& wd, std::int16_t row)
{
    const typANCINF& inf = state.CurrentAncData;
    const typCALRES& res = Row(state, row);
    const std::int16_t method = res.intMethodKind;
    SubNumber n(basCal::HasTaub(method) ? 5 : 4);
    std::int16_t written = 0;
    if (Writing(state)) {
        written = 1;
        const auto u = static_cast<std::size_t>(UnitOf(state));
        if (inf.bytAssType == 0)
            WriteSkinFriction(state, wd, res, u, n);
        else if (inf.bytAssType == 1)
            WriteAllowableStress(state, wd, res, u, n);
        WriteDrillDiameter(state, wd, res, n);
        if (method == kRsiMethod) {
            wd.InsertTemplate("共通RSITauta.doc");
            n.Write(wd);
            n.Next();
            Put(wd, "τta", vb::Format(res.usrDetail.RSI_TauTa, "0.00"));
            // τta is entered and worked in N/mm2 in both unit systems.
            Put(wd, "応力単位", "N/mm²");
        }
    }
    // An insufficient-horizontal-force KTB or SuperMC row goes on with the
    // next section on this page; any other's goes on under it where its
    // first block fits, as the chapters after it do.
    if (!basReport::ReportRows::FrictionGoesOnIntoAnchorForce(state, res) && InsertNewPage(state, wd, written))
        wd.ContinueOnPage();
}

void AnchorForce(AnchorState& state, WordOutput& wd, std::int16_t row)
{
    if (!Writing(state)) {
        CountAnchorForce(state, wd);
        return;
    }
    const std::uint8_t extType = state.CurrentAncData.bytExtType;
    if (extType != 0 && extType != 1)
        return;
    const typCALRES& res = Row(state, row);
    const std::int16_t unit = UnitOf(state);
    if (extType == 1)
        WriteHorizontalAnchorForce(state, wd, res, unit);
    else
        WriteLandslideAnchorForce(state, wd, res, unit);
}

} // namespace
} // namespace tarvek::anchor::basReportDoc::forces_detail

namespace tarvek::anchor::basReportDoc {

bool OutputExternalForceDoc(AnchorState& state, WordOutput& wd, std::int16_t row)
{
    return Guarded(state, "設計外力と設計条件", [&] { forces_detail::ExternalForce(state, wd, row); });
}

bool WriteFrictionSections(AnchorState& state, WordOutput& wd, std::int16_t row)
{
    return Guarded(state, "周面摩擦抵抗と安全率", [&] { forces_detail::FrictionSections(state, wd, row); });
}

bool OutputAnchorForceDoc(AnchorState& state, WordOutput& wd, std::int16_t row)
{
    return Guarded(state, "設計アンカー力", [&] { forces_detail::AnchorForce(state, wd, row); });
}

} // namespace tarvek::anchor::basReportDoc
