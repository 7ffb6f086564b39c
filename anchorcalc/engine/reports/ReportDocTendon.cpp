// The Word report: the tendon's allowable tensile force, and the body lengths
// of the wedge and the RSI anchor, which replace the general bond-length
// sections for those two methods.
//
// The values are the calculation's own (basCal::TensileFactorsOf, the row's
// fields, the drilling diameter of ReportRows), read as the printed chapters
// read them, so the document and the print show the same numbers.
#include "anchorcalc/engine/basCal.h"
#include "anchorcalc/engine/reports/ReportRows.h"
#include "anchorcalc/engine/reports/basReportDoc.h"
#include "common/TextTrim.h"
#include "common/basDraw.h"
#include "common/basUnicode.h"
#include "common/vb.h"
#include "common/vbformat.h"

#include <array>
#include <cstdint>
#include <string>

namespace tarvek::anchor::basReportDoc {

namespace tendon_doc_detail {

namespace Rows = basReport::ReportRows;

// ---- tendon allowable tensile force -----------------------------------------------

// The building standard's factors at tensioning (SK_5.ini "日本建築学会"
// "緊張力導入時"); the checking factors come from basCal::TensileFactorsOf.
constexpr std::size_t kBuildingStandard = 1;
constexpr std::size_t kAtTensioning = 1;

basCal::TensileFactorPair TensioningFactors(const AnchorState& state)
{
    const typIniSK5& building = state.Criteria.pusrIniSK5.at(kBuildingStandard);
    return {building.sngFactor[0][kAtTensioning], building.sngFactor[1][kAtTensioning]};
}

// A catalogue load (kgf or N, one entry per unit system) in tf or kN.
float TendonLoad(const std::array<std::int32_t, 2>& loads, std::int16_t unit)
{
    return static_cast<float>(static_cast<double>(loads.at(unit == 1 ? 1 : 0)) / 1000.0);
}

std::string F(float v, const char* picture)
{
    return vb::Format(v, picture);
}

// The strand count of a specification name: what follows its first "-",
// counted in Shift-JIS bytes and right-aligned in two; "**" without a "-".
// Trailing blanks of a padded name are not part of the count (they would
// push a one-digit count to the left).
std::string StrandCountText(const std::string& name)
{
    const std::string trimmed = text::RTrim(name);
    const int dash = basUnicode::AnsiInStr(trimmed, "-");
    const std::string count =
        dash == 0 ? std::string("**") : basUnicode::AnsiMid(trimmed, dash + 1, basUnicode::AnsiLen(trimmed) - dash);
    return basDraw::PadToByteWidth(basDraw::kAlignRight, count, 2);
}

bool StrandFormAtTensioning(const typCALRES& res)
{
    return res.usrTendon.intCode == 1 && res.intMethodKind != 3 && res.intMethodKind != 4;
}

const std::string kIndent10(10, ' ');

// The text of the check, one inserted "文" a line; counts the checks the
// tendon passes.
class TensileLines {
public:
    TensileLines(AnchorState& state, WordOutput& wd, const typCALRES& res)
        : wd_(wd), res_(res), unit_(state.ReportDoc.UnitTexts[0]),
          tdText_(vb::Format(res.sngTd, state.UnitFlag == 1 ? "##0.0" : "#0.00"))
    {
    }

    const std::string& Unit() const { return unit_; }

    // mark: the writer's insertion point is marked before the line is
    // filled, where the report did so between the lines of one formula.
    void Line(const std::string& line, bool mark = false)
    {
        wd_.InsertTemplate("文.doc");
        if (mark)
            wd_.MarkInsertPoint();
        wd_.ReplaceField("#文#", line);
    }

    // " (u) ≧ Td (u/本) ・・・ OK" after an allowable force; a force short of
    // Td states the true relation, " (u) ＜ Td (u/本) ・・・ OUT".
    std::string Verdict(float allowable)
    {
        const bool ok = allowable >= res_.sngTd;
        if (ok)
            ++passed_;
        return " (" + unit_ + ") " + (ok ? "≧" : "＜") + " " + tdText_ + " (" + unit_ + "/本) ・・・ " +
               (ok ? "OK" : "OUT");
    }

    void Conclusion(const typTENDONINF& tendon, int needed)
    {
        Line("以上より、" + text::RTrim(tendon.strName) + " は、設計アンカー力に対して安全で" +
             (passed_ == needed ? "ある。" : "ない。"));
    }

private:
    WordOutput& wd_;
    const typCALRES& res_;
    std::string unit_;
    std::string tdText_;
    int passed_ = 0;
};

// ---- wedge and RSI body lengths -------------------------------------------------

const typCOND& Cond(const AnchorState& state, int index)
{
    return state.CurrentAncData.usrCond.at(static_cast<std::size_t>(index));
}

void BodyLengthHeadings(AnchorState& state, WordOutput& wd, std::int16_t write)
{
    SetHeadingNumber(state, wd, write, 1, "節1");
    SetHeadingNumber(state, wd, write, 2, "節2");
    SetHeadingNumber(state, wd, write, 2, "節3");
}

void Put(WordOutput& wd, const char* key, const std::string& value)
{
    wd.ReplaceField(key, value);
}

// A Single handed over as a number: its own shortest text, as the old
// writer rendered a Single (not the digits of its double widening).
void PutNumber(WordOutput& wd, const char* key, float value)
{
    wd.ReplaceField(key, vb::CStr(value));
}

// The bounds of the wedge's restraint length la (m).
constexpr float kWedgeLaLow = 1.0f;
constexpr float kWedgeLaHigh = 3.0f;

// "1234  (mm)  =  1.24  (m)", or the mark of a length the calculation
// could not give.
std::string WedgeLengthText(float whole, float metres)
{
    if (whole > 0.0f)
        return vb::CStr(whole) + "  (mm)  =  " + F(metres, "0.00") + "  (m)";
    return "計算不可能";
}

std::string WedgeLaComment(const typCALRES& res)
{
    const float la = res.sngWedgeLaStep;
    const float laMax = res.sngWedgeLa;
    const std::string head = "アンカー体拘束具長(la)は、la = " + F(laMax, "0.00");
    const std::string range = head + " m となるが、1.0 m 以上 3.0 m 以下の範囲で 0.2 m 丸めとされているため、";
    if (la > kWedgeLaHigh)
        return range + "配置できない。";
    if (la < kWedgeLaLow || la != laMax)
        return range + F(la, "0.0") + " m とする。";
    return head + " とする。";
}

// A length of a whole number of the calculation's small unit, then in m.
// The ground bond length is whole centimetres in gravitational units (the
// tendon-side lengths of RSI are whole millimetres in both), and it is
// labelled so.
std::string WholeAndMetres(std::int32_t whole, const char* smallUnit, float metres)
{
    return std::to_string(whole) + "  (" + smallUnit + ")  =  " + F(metres, "0.00") + " (m)";
}

std::string RsiDecision(const AnchorState& state, const typCALRES& res)
{
    const float calc = res.sngLaReq;
    const float rounded = res.sngLaRnd;
    const std::string head = "アンカー体長（La）は ";
    if (calc == rounded)
        return head + "La = " + F(rounded, "##0.00") + " m とする。";
    const std::string s = head + "La = " + F(calc, "##0.00") + " m となるが、";
    const typM2l& limits = state.Criteria.pusrIniM2;
    if (state.IsLaSpecified == 1)
        return s + "余裕を考慮した上 " + F(state.ReportDoc.ReportLa, "##0.0") + " m とする。";
    if (calc >= limits.sngLow) {
        const float step = Cond(state, state.CurrentAncData.bytAssType).sngRndUnit;
        return s + F(step, "##0.0") + " m " + "単位で切り上げ " + F(rounded, "##0.0") + " m とする。";
    }
    return s + F(limits.sngLow, "##0.0") + " m 以上" + F(limits.sngUpp, "##0.0") + " m 以下" +
           "の範囲とされているため " + F(limits.sngLow, "##0.0") + " m とする。";
}

} // namespace tendon_doc_detail

bool WriteTendonSection(AnchorState& state, WordOutput& wd, std::int16_t row)
{
    namespace td = tendon_doc_detail;
    return Guarded(state, "テンドンの許容引張力", [&] {
        if (!Writing(state)) {
            SetHeadingNumber(state, wd, 0, 1, "IND");
            return;
        }
        const typCALRES& res = td::Rows::Row(state, row);
        const typTENDONINF& tendon = td::Rows::Tendon(state, res.intTendonNo);
        wd.InsertTemplate("共通I.doc");
        SetHeadingNumber(state, wd, 1, 1, "IND");
        wd.ReplaceField("#テンドン種類#", state.ReportDoc.TendonNameText);
        wd.ReplaceField("#テンドン規格#", tendon.strName);
        const std::int16_t code = res.usrTendon.intCode;
        if ((code == 4 || code == 5) && res.usrTendon.intMeCode == 1)
            WriteTensileTextTus(state, wd, row);
        else
            WriteTensileTextTusTys(state, wd, row);
    });
}

void WriteTensileTextTusTys(AnchorState& state, WordOutput& wd, std::int16_t row)
{
    namespace td = tendon_doc_detail;
    const typCALRES& res = td::Rows::Row(state, row);
    const typTENDONINF& tendon = td::Rows::Tendon(state, res.intTendonNo);
    const std::int16_t unit = state.UnitFlag;
    const std::uint8_t standard = state.CurrentAncData.bytAssType;
    td::TensileLines lines(state, wd, res);
    const std::string& u = lines.Unit();

    const float tus = td::TendonLoad(tendon.lngTenLd, unit);
    const float tys = td::TendonLoad(tendon.lngSurLd, unit);
    const basCal::TensileFactorPair f = basCal::TensileFactorsOf(state);
    const float allowTus = f.onTus * tus;
    const float allowTys = f.onTys * tys;
    const std::string a = td::F(f.onTus, "0.00");
    const std::string b = td::F(f.onTys, "0.00");

    if (standard == 0)
        lines.Line("上の場合の許容引張力は、引張強度 (Tus) 、降伏強度 (Tys) に対してそれぞれ以下のように計算できる。");
    else if (standard == 1)
        lines.Line(
            "上の場合の定着完了時における許容引張力は、引張強度 (Tus) 、降伏強度 (Tys) に対してそれぞれ以下のように"
            "計算できる。");

    if (basReport::ReportRows::StrandChecked(res)) {
        const typTMSTSTA& sub = td::Rows::SubType(td::Rows::Method(state, res.intTmstMethod), res.usrTendon.intStaNo);
        lines.Line("　" + a + "・(Tus・N) = " + a + "×" + td::F(tus, "##0.000") + " = " + td::F(allowTus, "##0.000") +
                       lines.Verdict(allowTus),
                   true);
        lines.Line("　" + b + "・(Tys・N) = " + b + "×" + td::F(tys, "##0.000") + " = " + td::F(allowTys, "##0.000") +
                       lines.Verdict(allowTys),
                   true);
        const std::string count = td::StrandCountText(tendon.strName);
        const std::size_t ui = unit == 1 ? 1 : 0;
        lines.Line(td::kIndent10 + "N  : PC鋼より線本数 (" + count + " 本)", true);
        lines.Line(td::kIndent10 + "Tus:引張強度       (より線1本あたり " +
                       basReport::ReportRows::StrandLoadText(sub.lngTenLd.at(ui), tendon.lngTenLd.at(ui), count) + " " +
                       u + ")",
                   true);
        lines.Line(td::kIndent10 + "Tys:降伏強度       (より線1本あたり " +
                   basReport::ReportRows::StrandLoadText(sub.lngSurLd.at(ui), tendon.lngSurLd.at(ui), count) + " " + u +
                   ")");
    } else {
        lines.Line("　" + a + "・Tus = " + a + "×" + td::F(tus, "0.000") + " = " + td::F(allowTus, "##0.000") +
                       lines.Verdict(allowTus),
                   true);
        lines.Line("　" + b + "・Tys = " + b + "×" + td::F(tys, "##0.000") + " = " + td::F(allowTys, "##0.000") +
                       lines.Verdict(allowTys),
                   true);
        lines.Line(td::kIndent10 + "Tus:引張強度 (= " + td::F(tus, "##0.000") + " " + u + ")", true);
        lines.Line(td::kIndent10 + "Tys:降伏強度 (= " + td::F(tys, "##0.000") + " " + u + ")");
    }
    lines.Conclusion(tendon, 2);
    if (standard != 1)
        return;

    // The building standard also limits the force the tendon is stressed to.
    const basCal::TensileFactorPair g = td::TensioningFactors(state);
    const std::string a2 = td::F(g.onTus, "0.00");
    const std::string b2 = td::F(g.onTys, "0.00");
    const float stressTus = g.onTus * tus;
    const float stressTys = g.onTys * tys;
    lines.Line("なお、緊張力導入時の許容引張力は以下のとおりである。");
    const bool strands = td::StrandFormAtTensioning(res);
    const char* onTus = strands ? "・(Tus・N) = " : "・Tus = ";
    const char* onTys = strands ? "・(Tys・N) = " : "・Tys = ";
    lines.Line("　" + a2 + onTus + a2 + "×" + td::F(tus, "##0.000") + " = " + td::F(stressTus, "##0.000") + " (" + u +
                   ")",
               true);
    lines.Line("　" + b2 + onTys + b2 + "×" + td::F(tys, "##0.000") + " = " + td::F(stressTys, "##0.000") + " (" + u +
               ")");
    lines.Line("したがって初期緊張力の上限は " + td::F(stressTys, "0.000") + " (" + u + "/本) となる。");
}

void WriteTensileTextTus(AnchorState& state, WordOutput& wd, std::int16_t row)
{
    namespace td = tendon_doc_detail;
    const typCALRES& res = td::Rows::Row(state, row);
    const typTENDONINF& tendon = td::Rows::Tendon(state, res.intTendonNo);
    const std::uint8_t standard = state.CurrentAncData.bytAssType;
    td::TensileLines lines(state, wd, res);
    const std::string& u = lines.Unit();

    const float tus = td::TendonLoad(tendon.lngTenLd, state.UnitFlag);
    const basCal::TensileFactorPair f = basCal::TensileFactorsOf(state);
    const float allowTus = f.onTus * tus;
    const std::string a = td::F(f.onTus, "0.00");

    if (standard == 0)
        lines.Line("上の場合の許容引張力は、引張強度(Tus)に対して以下のように計算できる。");
    else if (standard == 1)
        lines.Line("上の場合の定着完了時における許容引張力は、引張強度(Tus)に対して以下のように計算できる。");
    lines.Line("　" + a + "・Tus = " + a + "×" + td::F(tus, "##0.000") + " = " + td::F(allowTus, "##0.000") +
               lines.Verdict(allowTus));
    lines.Line(td::kIndent10 + "Tus:引張強度 (= " + td::F(tus, "##0.000") + " " + u + ")");
    lines.Conclusion(tendon, 1);
    if (standard != 1)
        return;

    const basCal::TensileFactorPair g = td::TensioningFactors(state);
    const std::string a2 = td::F(g.onTus, "0.00");
    const float stressTus = g.onTus * tus;
    lines.Line("なお、緊張力導入時の許容引張力は以下のとおりである。");
    lines.Line("　" + a2 + "・Tus = " + a2 + "×" + td::F(tus, "##0.000") + " = " + td::F(stressTus, "##0.000") + " (" +
               u + ")");
    lines.Line("したがって初期緊張力の上限は " + td::F(stressTus, "0.000") + " (" + u + "/本) となる。");
}

// A failure here is reported as the print-environment error, as the
// printed chapters do; the driver then ends the document and saves nothing,
// and the library's windows stay open.
bool WriteWedgeRestraintLength(AnchorState& state, WordOutput& wd, std::int16_t row)
{
    namespace td = tendon_doc_detail;
    return Guarded(
        state, "くさび型アンカーの拘束具長",
        [&] {
            if (!Writing(state)) {
                td::BodyLengthHeadings(state, wd, 0);
                return;
            }
            const typCALRES& res = td::Rows::Row(state, row);
            const typTENDONINF& tendon = td::Rows::Tendon(state, res.intTendonNo);
            const std::int16_t unit = state.UnitFlag;
            const bool kGiven = res.usrDetail.KUSABI_k_type != 0;
            const float dA = static_cast<float>(td::Rows::DrillDiameter(state, tendon, state.ReportDoc.TendonColumn));

            // la1 and la2 are worked in kN and N/mm2 in both unit systems (qu
            // is ten times the N/mm2 value): the page shows what they took.
            const td::Rows::BearingFormulaValues v =
                td::Rows::BearingFormula(state, res.sngTd, td::Cond(state, unit).sngResFri);
            const std::string fs = td::F(td::Cond(state, 0).sngDSafetyFac, "0.0");
            const std::string tdText = td::F(v.td, v.tdPicture);

            wd.InsertTemplate("KUSABI_La.doc");
            td::BodyLengthHeadings(state, wd, 1);
            td::Put(wd, "#τ#", td::F(v.tau, v.tauPicture));
            td::Put(wd, "#換算#", v.note);
            td::Put(wd, "#a#", td::F(res.sngWedgeC1, "0.0"));
            td::Put(wd, "#r#", td::F(res.sngWedgeC2, "0.000"));
            td::Put(wd, "#k#", td::F(kGiven ? res.usrDetail.KUSABI_k : res.sngWedgeK, "0.00"));
            // Without a given k the text says how k follows from qu.
            td::Put(wd, "#kShiki1#", kGiven ? "" : "[= 253.95・Ln(q");
            td::Put(wd, "#kShiki2#", kGiven ? "" : "u");
            td::Put(wd, "#kShiki3#", kGiven ? "" : ")+508.38]");
            td::Put(wd, "#q#", td::F(res.sngWedgeK375, "0.0"));
            for (const char* key : {"#Fs#", "#Fs_1#"})
                td::Put(wd, key, fs);
            for (const char* key : {"#Td#", "#Td_1#", "#Td_2#"})
                td::Put(wd, key, tdText);
            for (const char* key : {"#qu#", "#qu_1#"})
                td::Put(wd, key, td::F(res.sngTau10, "0.0"));
            for (const char* key : {"#τw#", "#τw_1#"})
                td::Put(wd, key, td::F(res.sngWedgeP, "0.00"));
            for (const char* key : {"#dA#", "#dA_1#", "#dA_2#"})
                td::PutNumber(wd, key, dA);
            td::Put(wd, "#Res_la1#", td::WedgeLengthText(res.sngWedgeLa1Mm, res.sngWedgeLa1));
            td::Put(wd, "#Res_la2#", td::WedgeLengthText(res.sngWedgeLa2Mm, res.sngWedgeLa2));
            td::Put(wd, "#la1#", td::F(res.sngWedgeLa1, "0.00"));
            td::Put(wd, "#la2#", td::F(res.sngWedgeLa2, "0.00"));
            td::Put(wd, "#Res_Max#", td::F(res.sngWedgeLa, "0.00") + "  (m)");
            td::Put(wd, "#laComment#", td::WedgeLaComment(res));

            const float la = res.sngWedgeLaStep;
            if (state.IsLaSpecified == 1) {
                const float reportLa = state.ReportDoc.ReportLa;
                const float hr = reportLa - la;
                td::Put(wd, "#Res_hr#",
                        "拘束具埋設区間長(hr)は、余裕を考慮した上、" + td::F(hr, "##0.0") + " m とする。");
                td::Put(wd, "#Res_La#",
                        "La       =  la  +  hr   =   " + td::F(la, "0.0") + "  +  " + td::F(hr, "0.0") + "   =  " +
                            td::F(reportLa, "0.0") + "  (m)");
            } else {
                const std::string note =
                    res.sngWedgeTipCalc < td::kWedgeLaLow ? "※ hr ≧ 1.0 m より、hr = 1.0 m とする。" : "";
                td::Put(wd, "#Res_hr#",
                        "hr       =  3.0  -  " + td::F(la, "0.0") + "  =  " + td::F(res.sngWedgeTipCalc, "0.0") +
                            " (m) " + note);
                td::Put(wd, "#Res_La#",
                        "La       =  la  +  hr   =   " + td::F(la, "0.0") + "  +  " + td::F(res.sngWedgeTip, "0.0") +
                            "   =  " + td::F(res.sngWedgeTotal, "0.0") + "  (m)");
            }
        },
        true);
}

// Fails as the wedge section does: the print-environment error, the
// document ended, the library kept.
bool WriteRsiBodyLength(AnchorState& state, WordOutput& wd, std::int16_t row)
{
    namespace td = tendon_doc_detail;
    return Guarded(
        state, "RSIアンカーのアンカー体長",
        [&] {
            if (!Writing(state)) {
                td::BodyLengthHeadings(state, wd, 0);
                SetHeadingNumber(state, wd, 0, 2, "節4");
                return;
            }
            const typCALRES& res = td::Rows::Row(state, row);
            const typTENDONINF& tendon = td::Rows::Tendon(state, res.intTendonNo);
            const std::int16_t unit = state.UnitFlag;
            const typANCINF& inf = state.CurrentAncData;
            const typCOND& cond = td::Cond(state, unit);
            const float tauR = res.usrDetail.RSI_TauR;
            const float friction = inf.bytAssType == 0 ? cond.sngResFri : cond.sngStrsFri;
            const float tau = tauR * friction;
            // lsa and lsa' are worked in kN and N/mm2 in both unit systems,
            // la in the case's own units with dA in cm in gravitational
            // units: each line shows what its length took.
            const td::Rows::BearingFormulaValues v = td::Rows::RsiBondFormula(state, res);
            const bool si = unit == 1;

            wd.InsertTemplate("RSI_La.doc");
            td::BodyLengthHeadings(state, wd, 1);
            SetHeadingNumber(state, wd, 1, 2, "節4");
            for (const char* key : {"#Td#", "#Td_2#"})
                td::Put(wd, key, td::F(v.td, v.tdPicture));
            td::Put(wd, "#Td_3#", td::F(res.sngTd, "###0.0"));
            td::Put(wd, "#換算#", v.note);
            for (const char* key : {"#Fs#", "#Fs_2#"})
                td::Put(wd, key, td::F(td::Cond(state, 0).sngDSafetyFac, "0.0"));
            for (const char* key : {"#U#", "#U_2#"})
                td::Put(wd, key, td::F(tendon.sngSyutyou, "0.0"));
            for (const char* key : {"#τb#", "#τb_2#"})
                td::Put(wd, key, td::F(v.tau, v.tauPicture));
            td::Put(wd, "#τR_2#", td::F(tauR, "0.0"));
            td::Put(wd, "#周面摩擦抵抗#", td::F(friction, "0.00"));
            for (const char* key : {"#τ#", "#τ_2#"})
                td::Put(wd, key, td::F(tau, "0.00"));
            for (const char* key : {"#τta#", "#τta_2#"})
                td::Put(wd, key, td::F(res.usrDetail.RSI_TauTa, "0.00"));
            for (const char* key : {"#dt#", "#dt_2#"})
                td::Put(wd, key, td::F(tendon.sngRsiDt, "0.0"));
            td::Put(wd, "#τR#", td::F(tauR, "0.0"));
            td::Put(wd, "#力単位_3#", si ? "kN" : "tf");
            for (const char* key : {"#応力単位_3#", "#応力単位_4#"})
                td::Put(wd, key, si ? "N/mm²" : "kgf/cm²");
            td::Put(wd, "#長さ単位_3#", si ? "mm" : "cm");
            // The case's own drilling diameter, else the specification's;
            // with neither the page says there is none.
            const bool given = basCal::GetSakukouType(state) != 0;
            const std::int16_t dA = given ? basCal::GetSakukou(state)
                                          : td::Rows::StandardDrillDiameter(tendon, state.ReportDoc.TendonColumn);
            const std::string diameter = !given && dA == 0 ? "－"
                                         : si              ? std::to_string(dA)
                                                           : td::F(static_cast<float>(dA) / 10.0f, "0.0");
            for (const char* key : {"#dA#", "#dA_2#"})
                td::Put(wd, key, diameter);
            td::Put(wd, "#Res_lsa#", td::WholeAndMetres(res.lngLsa, "mm", res.sngLsa));
            td::Put(wd, "#Res_lsaDash#", td::WholeAndMetres(res.lngLt, "mm", res.sngLt));
            td::Put(wd, "#Res_la#", td::WholeAndMetres(res.lngLa, unit == 1 ? "mm" : "cm", res.sngLa));
            td::Put(wd, "#Res_Maxla#",
                    td::F(res.sngLsa, "0.00") + " , " + td::F(res.sngLt, "0.00") + " , " + td::F(res.sngLa, "0.00"));
            td::Put(wd, "#Res_Max#", td::F(res.sngLaReq, "0.00") + " (m)");
            td::Put(wd, "#KekkaLa#", td::RsiDecision(state, res));
        },
        true);
}

} // namespace tarvek::anchor::basReportDoc
