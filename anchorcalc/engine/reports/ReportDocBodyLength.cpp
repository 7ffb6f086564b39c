// The Word report: the anchor body length from the friction between grout
// and ground, the load-bearing bodies of KTB and SuperMC, and the anchor
// length L = La + Lf by row.
//
// The same values as the printed chapters (ReportBodyLength.cpp,
// ReportTendon.cpp), read from the same result-row fields:
//   formula form n            intLaCase (1 tau and Fs, 2 tau_a, 3 tau_a beyond 3 m)
//   la, whole small units     lngLa (cm in gravitational units, mm in SI)
//   la in m                   sngLa, intLaErr its not-computable mark
//   La before the decision    sngLaReq;  adopted La  sngLaDes
//   unit types (KTB, SuperMC) intAdjust (0 within the body spacing, 1 La
//                             lengthened, 2 another tendon), intTendonNoOrg the
//                             tendon tried first, usrLaOrg the ground-bond group
//                             of the first try, usrLsaOrg.sngLsa its length per
//                             body lab (a unit type's sngLsa is lab)
//   the dialog's lab          ReportRows::LengthPerBody
#include "anchorcalc/engine/MethodKinds.h"
#include "anchorcalc/engine/basCal.h"
#include "anchorcalc/engine/reports/ReportDocRows.h"
#include "anchorcalc/engine/reports/ReportRows.h"
#include "anchorcalc/engine/reports/basReportDoc.h"
#include "common/TextTrim.h"
#include "common/VbError.h"
#include "common/vb.h"
#include "common/vbformat.h"

#include <memory>
#include <string>

namespace tarvek::anchor::basReportDoc {

namespace body_length_detail {

namespace ReportRows = basReport::ReportRows;

// The record WriteFrictionBodyLength is given for the second body-length
// section of a unit type, the one for the tendon finally used.
constexpr std::int16_t kFinalTendonRecord = -1;

// Lines of the free-length table on one page.
constexpr int kLengthLinesPerPage = 40;

bool IsUnitType(std::int16_t method)
{
    return method == kKindKtb || method == kKindSuperMc;
}

// The unit system as an index of the two-entry records; any other value of
// the flag has no entry to read.
std::size_t UnitIndex(const AnchorState& state)
{
    const std::int16_t u = state.UnitFlag;
    if (u != 0 && u != 1)
        throw VbError(VbError::kSubscriptOutOfRange,
                      "インデックスが有効範囲にありません: 単位系(" + std::to_string(u) + ")");
    return static_cast<std::size_t>(u);
}

// The drilling diameter D of the formula in the length unit la comes in
// (cm under gravitational units, mm in SI), so that the formula works out.
// A diameter the case fixes is given in mm like the catalogue's, and is
// converted the same way.
std::string DrillText(const AnchorState& state, const typTENDONINF& tendon)
{
    const bool si = UnitIndex(state) == 1;
    const auto inUnit = [si](double mm) { return si ? vb::Format(mm, "##0") : vb::Format(mm / 10.0, "##0.0"); };
    if (basCal::GetSakukouType(state) != 0)
        return inUnit(basCal::GetSakukou(state));
    return inUnit(ReportRows::StandardDrillDiameter(tendon, state.ReportDoc.TendonColumn));
}

// la comes in whole centimetres under gravitational units and in whole
// millimetres in SI; the third formula deducts 2 m in that unit.
const char* SmallUnit(std::size_t u)
{
    return u == 1 ? " (mm) = " : " (cm) = ";
}

const char* Deduction(std::size_t u)
{
    return u == 1 ? " - 2000" : " - 200";
}

// The decision sentence: `calculated` the length before the decision,
// `reference` the one decided. For the first try of a unit type whose La
// was changed afterwards the reference is the La that try decided: the
// sentence tells how that try came to it, the later pages how it changed.
std::string DecisionText(const AnchorState& state, float calculated, float reference)
{
    const std::string la = "アンカー体長(La)は La = " + vb::Format(calculated, "##0.00");
    if (calculated == reference)
        return "　" + la + " m とする。";
    const std::string s = la + " m となるが、";
    if (state.IsLaSpecified == 1)
        return s + "余裕を考慮した上 " + vb::Format(reference, "##0.0") + " m とする。";
    const typM2l& limits = state.Criteria.pusrIniM2;
    if (calculated < limits.sngLow)
        return s + vb::Format(limits.sngLow, "##0.0") + " m 以上" + vb::Format(limits.sngUpp, "##0.0") +
               " m 以下の範囲とされているため " + vb::Format(limits.sngLow, "##0.0") + " m とする。";
    return s + vb::Format(basReport::ReportRows::RoundingUnit(state), "##0.0") + " m 単位で切り上げ " +
           vb::Format(reference, "##0.0") + " m とする。";
}

float Kilo(std::int32_t load)
{
    return static_cast<float>(static_cast<double>(load) / 1000.0);
}

void Sentence(WordOutput& wd, const char* templateName, const std::string& text)
{
    wd.InsertTemplate(templateName);
    wd.ReplaceField("#文#", text);
}

// One line of the allowable tensile force: factor × the whole tendon's load
// against Td, with its verdict. An allowable force below Td reads "＜", not
// the "≧" of a passed check.
// The load is put in as a body's times the bodies, the Tus and n of the
// legend.
std::string TensionLine(const AnchorState& state, const char* load, float factor, float whole, std::int16_t bodies,
                        float td)
{
    const std::string& unit = state.ReportDoc.UnitTexts[0];
    const float allowable = factor * whole;
    const bool ok = allowable >= td;
    return "　" + vb::Format(factor, "0.00") + "・(" + load + "・n) = " + vb::Format(factor, "0.00") + "×" +
           ReportRows::BodyLoadsText(whole, bodies, factor) + " = " + vb::Format(allowable, "0.000") + " (" + unit +
           ") " + (ok ? "≧ " : "＜ ") + vb::Format(td, state.UnitFlag == 1 ? "##0.0" : "#0.00") + " (" + unit +
           "/本) ・・・ " + (ok ? "OK" : "OUT");
}

// lab = La / n. La is a whole number of decimetres unless the user gave it
// to the centimetre: then its second decimal is shown too, so that the
// division reads right.
void UnitLengths(WordOutput& wd, float la, std::int16_t bodies, float lab)
{
    wd.InsertTemplate("KTB6.doc");
    wd.ReplaceField("#エル#", "l");
    wd.ReplaceField("#La#", vb::Format(la, "0.0#"));
    wd.ReplaceField("#n#", static_cast<double>(bodies));
    wd.ReplaceField("#lab#", vb::Format(lab, "0.00"));
}

// The first part of the bearing-body pages: the tensile check of the tendon
// examined first, the lab it gives and, when lab was outside its limits,
// what was done about it.
void BearingBodyCheck(AnchorState& state, WordOutput& wd, const typCALRES& res, std::int16_t method, float shownLa,
                      float shownLab)
{
    const std::size_t u = UnitIndex(state);
    const typTENDONINF& tendon = ReportRows::Tendon(state, res.intAdjust == 2 ? res.intTendonNoOrg : res.intTendonNo);
    const std::string name = text::RTrim(tendon.strName);
    const std::string& unit = state.ReportDoc.UnitTexts[0];
    const typIniTaikatai& limits = method == kKindSuperMc ? state.Criteria.pusrIniSUPERMC : state.Criteria.pusrIniKTB;
    const basCal::TensileFactorPair factors = basCal::TensileFactorsOf(state);
    const float tus = Kilo(tendon.lngTenLd.at(u));
    const float tys = Kilo(tendon.lngSurLd.at(u));
    const float tu = tus * factors.onTus;
    const float ty = tys * factors.onTys;
    const std::string sp10(10, ' ');
    const std::string per = std::string("(") + ReportRows::PerBodyText(method) + " ";

    Sentence(wd, "文l.doc",
             "なお、本アンカーでは耐荷体からグラウトへは支圧と付着によりテンドンの引張力が伝達されるから、グラウトと"
             "テンドンの間の付着によるアンカー体長は計算しない。");
    Sentence(wd, "文.doc",
             "　" + name + "の許容引張力は、引張強度(Tus)、降伏強度(Tys)に対して以下のように計算できる。");
    Sentence(wd, "文.doc", TensionLine(state, "Tus", factors.onTus, tus, tendon.intN, res.sngTd));
    wd.InsertTemplate("文.doc");
    wd.MoveToEnd();
    wd.ReplaceField("#文#", TensionLine(state, "Tys", factors.onTys, tys, tendon.intN, res.sngTd));
    Sentence(wd, "文.doc", sp10 + "n   : 耐荷体配置数(" + std::to_string(tendon.intN) + " 個)");
    wd.InsertTemplate("文.doc");
    wd.MoveToEnd();
    wd.ReplaceField("#文#", sp10 + "Tus : 引張強度　　" + per +
                                ReportRows::LoadShareText(tus, tendon.intN, factors.onTus) + " " + unit + ")");
    wd.InsertTemplate("文.doc");
    wd.MoveToEnd();
    wd.ReplaceField("#文#", sp10 + "Tys : 降伏強度　　" + per +
                                ReportRows::LoadShareText(tys, tendon.intN, factors.onTys) + " " + unit + ")");
    // Safe only when both checks above pass: a tendon whose tensile
    // strength falls short is not safe for its yield strength alone.
    const bool safe = tu >= res.sngTd && ty >= res.sngTd;
    Sentence(wd, "文.doc", "　以上より、" + name + "は、設計アンカー力に対して安全で" + (safe ? "ある。" : "ない。"));
    UnitLengths(wd, shownLa, tendon.intN, shownLab);

    if (res.intAdjust != 1 && res.intAdjust != 2)
        return;
    wd.InsertTemplate("KTB7.doc");
    wd.ReplaceField("#文1#", "耐荷体1個当りのアンカー体長の制限値は、");
    wd.ReplaceField("#範囲#", vb::Format(limits.sngMinSpace, "0.0") + " m ≦ lab ≦ " +
                                  vb::Format(limits.sngMaxSpace, "0.0") + " m");
    wd.ReplaceField("#文2#", "であり、これを満足しない。");
    if (res.intAdjust == 1) {
        wd.ReplaceField("#文3#", "したがって、lab ≧ " + vb::Format(limits.sngMinSpace, "0.0") +
                                     " m となるように、アンカー体長(La)を伸ばすこととする。");
        wd.ReplaceField("#式1#", "La   =  n・lab");
        wd.ReplaceField("#式2#", "  =  " + std::to_string(tendon.intN) + "×" + vb::Format(limits.sngMinSpace, "0.00") +
                                     "  =  " + vb::Format(res.sngLaDes, "0.0") + " m");
        if (res.sngLaDes != state.ReportDoc.ReportLa)
            Sentence(wd, "文.doc",
                     "アンカー体長(la)より La = " + vb::Format(res.sngLaDes, "0.0") + " m となるが、安全を考慮し " +
                         vb::Format(state.ReportDoc.ReportLa, "0.0") + " m とする。");
    } else {
        wd.ReplaceField("#文3#", "したがって、lab ≦ " + vb::Format(limits.sngMaxSpace, "0.0") + " m となるように、" +
                                     text::RTrim(ReportRows::Tendon(state, res.intTendonNo).strName) + "を使用する。");
        // No lengthening formula with another tendon: its lines stay empty
        // rather than show their placeholders.
        wd.ReplaceField("#式1#", "");
        wd.ReplaceField("#式2#", "");
    }
}

// One line of the free-length table.
std::shared_ptr<docx::TableRow> LengthLine(const typFreeLengthRow& entry, float la)
{
    auto line = std::make_shared<clsAncDLLReport>();
    line->UseFileFlg(8);
    line->SetFieldText("#段#", static_cast<double>(entry.intRow));
    line->SetFieldText("#Lf#", static_cast<double>(entry.sngLf));
    line->SetFieldText("#La#", static_cast<double>(la));
    line->SetFieldText("#L#", static_cast<double>(static_cast<float>(la + entry.sngLf)));
    return line;
}

void WriteLengthFormula(AnchorState& state, WordOutput& wd, const typCALRES& res)
{
    const float lf = res.sngFreeLen;
    if (!(lf > 0.0f) || !Writing(state))
        return;
    const float la = state.ReportDoc.ReportLa;
    wd.InsertTemplate("地すべり11.doc");
    SetHeadingNumber(state, wd, 1, 1, "IND");
    Sentence(wd, "文.doc",
             "アンカー自由長(Lf)を " + vb::Format(lf, "0.00") + " m とすると、アンカー長(L)[余長を除く] は、");
    // La is a whole number of decimetres unless the user gave it to the
    // centimetre: then its second decimal is shown too, so that the sum
    // reads right.
    Sentence(wd, "文.doc",
             "　　　L = La + Lf = " + vb::Format(la, "0.0#") + " + " + vb::Format(lf, "0.00") + " = " +
                 vb::Format(static_cast<float>(la + lf), "0.00") + " (m)");
    Sentence(wd, "文.doc", "となる。");
}

void WriteLengthTable(AnchorState& state, WordOutput& wd, const typCALRES& res)
{
    const float la = state.ReportDoc.ReportLa;
    const auto& entries = state.FreeLengthRows;
    const std::size_t count = entries.size();
    // Whether the section has written anything: page breaks are written
    // from then on, only counted before.
    std::int16_t wrote = 0;
    if (Writing(state)) {
        wd.InsertTemplate("地すべり11.doc");
        SetHeadingNumber(state, wd, 1, 1, "IND");
        Sentence(wd, "文.doc", "各段の自由長を考慮した場合のアンカー長は以下の通りとなる。");
        wrote = 1;
    }
    float total = 0.0f;
    int k = 0;
    bool tablePage = false; // a table page was inserted
    docx::TableRows lines;
    for (std::size_t i = 0; i < count; ++i) {
        const typFreeLengthRow& entry = entries[i];
        if (k % kLengthLinesPerPage == 0) {
            // Counted by lines: the running total says nothing for lines of
            // no length.
            if (i > 0)
                InsertNewPage(state, wd, wrote);
            if (Writing(state)) {
                wd.InsertTemplate("地すべり11-0.doc");
                tablePage = true;
                wrote = 1;
            }
        }
        if (Writing(state))
            lines.push_back(LengthLine(entry, la));
        ++k;
        // The total is kept to two decimals as it grows, as the sum of the
        // lengths shown.
        total = static_cast<float>(vb::FormatPlainValue(static_cast<float>(total + entry.sngL), "0.00"));
        if (k == kLengthLinesPerPage) {
            if (Writing(state) && tablePage) {
                // The lines this page holds, whatever the count of rows
                // handed to the report says.
                wd.FillTable(lines, 4, static_cast<int>(lines.size()), 2, 0);
                wd.MoveToEnd();
                if (i + 1 < count)
                    wd.ReplaceField("#Total#", "次頁に続く");
                lines.clear();
                if (count != static_cast<std::size_t>(kLengthLinesPerPage))
                    wd.SetTableRows(42);
            }
            k = 0;
        }
    }
    if (Writing(state) && tablePage) {
        wd.FillTable(lines, 4, static_cast<int>(lines.size()), 2, 0);
        DrawTableLines(wd, 2, 4);
        wd.MoveToEnd();
        wd.ReplaceField("#Total#", vb::Format(total, "###0.00"));
    }
    if (Writing(state) && res.intMethodKind == kKindWedge) {
        const typTENDONINF& tendon = ReportRows::Tendon(state, res.intTendonNo);
        Sentence(wd, "文.doc",
                 "   ※削孔長は別途、先端固定長(" + vb::CStr(tendon.sngKusabiSentanLen) + " mm)を考慮する必要がある。");
    }
}

} // namespace body_length_detail

bool WriteBodyLengthSections(AnchorState& state, WordOutput& wd, std::int16_t row)
{
    return Guarded(state, "アンカー体長", [&] {
        const typCALRES& res = basReport::ReportRows::Row(state, row);
        const bool unitType = body_length_detail::IsUnitType(res.intMethodKind);
        if (!Writing(state) && !unitType) {
            // The two subsections a written section numbers.
            SetHeadingNumber(state, wd, 0, 2, "No");
            SetHeadingNumber(state, wd, 0, 2, "No");
        }
        if (Writing(state)) {
            typCALRES record = res;
            if (unitType && res.intAdjust != 0) {
                // The first try, before the body spacing changed La or the
                // tendon.
                if (res.intAdjust == 2)
                    record.intTendonNo = res.intTendonNoOrg;
                SetLaGroup(record, res.usrLaOrg);
                float reference = res.usrLaOrg.sngLaDes;
                WriteFrictionBodyLength(state, wd, record, reference);
            } else {
                float reference = state.ReportDoc.ReportLa;
                WriteFrictionBodyLength(state, wd, record, reference);
            }
        }
        if (unitType)
            WriteBearingBodySections(state, wd, row, res.intMethodKind);
    });
}

void WriteFrictionBodyLength(AnchorState& state, WordOutput& wd, const typCALRES& record, float& referenceLa)
{
    const std::size_t u = body_length_detail::UnitIndex(state);
    const typTENDONINF& tendon = basReport::ReportRows::Tendon(state, record.intTendonNo);
    const std::string d = body_length_detail::DrillText(state, tendon);
    const typANCINF& c = state.CurrentAncData;
    const typCOND& cond = c.usrCond[u];
    const std::string& tauFormat = state.ReportDoc.UnitFormats[1];
    const std::int16_t method = record.intMethodKind;
    const std::int16_t n = record.intLaCase;
    const std::string formula = AddUnitSuffix("共通Q-" + std::to_string(n), static_cast<std::int16_t>(u)) + ".doc";

    wd.InsertTemplate("共通Q.doc");
    if (body_length_detail::IsUnitType(method) || method == body_length_detail::kFinalTendonRecord) {
        wd.ReplaceField("#No#", body_length_detail::IsUnitType(method) ? "(1)" : "(3)");
        wd.ReplaceField("#TITLE1#", text::RTrim(tendon.strName) + "を使用した場合");
    } else {
        // Numbered on after the tendon bond length's subsection.
        SetHeadingNumber(state, wd, 1, 2, "No");
        wd.ReplaceField("#TITLE1#", "アンカー体長の算出");
    }
    wd.InsertTemplate(formula);
    // The section for the tendon finally used follows the first one on the
    // same subject: its title line stays empty rather than show its
    // placeholder.
    wd.ReplaceField("#TITLE2#", method == body_length_detail::kFinalTendonRecord
                                    ? ""
                                    : "グラウトと地盤の摩擦から求まるアンカー体長");

    if (n == 1) {
        wd.ReplaceField("#Fs#", vb::Format(c.usrCond[0].sngDSafetyFac, "#0.0"));
        wd.ReplaceField("#分母#", "π×" + d + "×" + vb::Format(cond.sngResFri, tauFormat));
    } else if (n == 2) {
        wd.ReplaceField("#分母#", "π×" + d + "×" + vb::Format(cond.sngStrsFri, tauFormat));
    } else if (n == 3) {
        wd.ReplaceField("#分母#", "3×π×" + d + "×" + vb::Format(cond.sngStrsFri, tauFormat));
    }
    wd.ReplaceField("#" + AddUnitSuffix("Td", static_cast<std::int16_t>(u)) + "#",
                    vb::Format(record.sngTd, u == 1 ? "####0.0" : "###0.00"));

    std::string prefix;
    if (n == 3) {
        wd.ReplaceField("#minus#", body_length_detail::Deduction(u));
        prefix = std::string(body_length_detail::Deduction(u)) + " = ";
    }
    if (record.intLaErr != 0) {
        wd.ReplaceField("#Res#", prefix + "計算不可能");
        // The decision's number is taken all the same.
        if (!body_length_detail::IsUnitType(method) && method != body_length_detail::kFinalTendonRecord)
            SetHeadingNumber(state, wd, 0, 2, "No");
        return;
    }
    wd.ReplaceField("#Res#", prefix + std::to_string(record.lngLa) + body_length_detail::SmallUnit(u) +
                                 vb::Format(record.sngLa, "0.00") + " (m)");

    wd.InsertTemplate("共通Q.doc");
    if (body_length_detail::IsUnitType(method))
        wd.ReplaceField("#No#", "(2)");
    else if (method == body_length_detail::kFinalTendonRecord)
        wd.ReplaceField("#No#", "(4)");
    else
        SetHeadingNumber(state, wd, 1, 2, "No");
    wd.ReplaceField("#TITLE1#", "アンカー体長の決定");
    if (body_length_detail::IsUnitType(method) || method == body_length_detail::kFinalTendonRecord) {
        wd.InsertTemplate("文l.doc");
    } else {
        wd.InsertTemplate("文l2.doc");
        wd.ReplaceField("#符号#", record.sngLsa >= record.sngLa ? " ≧ " : " ＜ ");
        wd.ReplaceField("#lsa#", vb::Format(record.sngLsa, "#0.00"));
        wd.ReplaceField("#la#", vb::Format(record.sngLa, "#0.00"));
    }
    wd.ReplaceField("#文#", body_length_detail::DecisionText(state, record.sngLaReq, referenceLa));
}

std::int16_t WriteBearingBodySections(AnchorState& state, WordOutput& wd, std::int16_t row, std::int16_t method)
{
    const typCALRES& res = basReport::ReportRows::Row(state, row);
    const float reportLa = state.ReportDoc.ReportLa;
    const typTENDONINF& finalTendon = basReport::ReportRows::Tendon(state, res.intTendonNo);
    const float reportLab = basReport::ReportRows::LengthPerBody(state, res, finalTendon);
    const bool adjusted = res.intAdjust != 0;
    std::int16_t written = 0;

    if (Writing(state)) {
        written = 1;
        body_length_detail::BearingBodyCheck(state, wd, res, method, adjusted ? res.usrLaOrg.sngLaDes : reportLa,
                                             adjusted ? res.usrLsaOrg.sngLsa : reportLab);
    }
    if (adjusted) {
        // The final state on a page of its own.
        InsertNewPage(state, wd, written);
        if (Writing(state)) {
            written = 1;
            if (res.intAdjust == 2) {
                typCALRES record = res;
                record.intMethodKind = body_length_detail::kFinalTendonRecord;
                float reference = reportLa;
                WriteFrictionBodyLength(state, wd, record, reference);
            }
            body_length_detail::UnitLengths(wd, reportLa, finalTendon.intN, reportLab);
        }
    }
    if (Writing(state)) {
        written = 1;
        body_length_detail::Sentence(wd, "文.doc",
                                     "　したがって、" + text::RTrim(finalTendon.strName) + " を使用する。");
    }
    return written;
}

bool OutputAnchorLengthDoc(AnchorState& state, WordOutput& wd, std::int16_t row)
{
    return Guarded(state, "アンカー長", [&] {
        const typCALRES& res = basReport::ReportRows::Row(state, row);
        if (state.IsFreeLengthInput == 1)
            body_length_detail::WriteLengthTable(state, wd, res);
        else
            body_length_detail::WriteLengthFormula(state, wd, res);
    });
}

} // namespace tarvek::anchor::basReportDoc
