// The SSL chapters of the design report: the fracture load of SSL-M and
// SSL-P, the three restraint-length pages of SSL-CE and QSA, and the closure
// length of SSL-M and SSL-P with the anchor body length that follows from it.
//
// The values are the calculation's; these pages only choose, format and
// phrase them. An error (a row, method, tendon or drilling-class index
// outside its list, a missing form, field or picture) is left to the frame,
// which shows the print error once and ends the run.

#include "anchorcalc/engine/reports/ReportRows.h"
#include "anchorcalc/engine/reports/basReport.h"
#include "common/TextTrim.h"
#include "common/VbError.h"
#include "common/vb.h"
#include "common/vbformat.h"
#include "platform/reports/engine/ScriptEll.h"

#include <string>

namespace tarvek::anchor::basReport {

namespace {

constexpr std::int16_t kSslCe = 4;

std::string F(float value, std::string_view picture)
{
    return vb::Format(value, picture);
}

std::string F(int value, std::string_view picture)
{
    return vb::Format(value, picture);
}

// The page form: the run reads the forms of its unit system's folder.
std::string Form(const AnchorState& /*state*/, std::string_view base)
{
    return std::string(base) + ".jfm";
}

reports::EllFontFlags EllFonts(const AnchorState& state)
{
    return {state.MtExtraFlag != 0, state.TimesFontFlag != 0};
}

// What the restraint-length pages 1 and 3 read of the case and the row's
// lists; Td and τ as the formulas took them.
struct BondInputs {
    ReportRows::BearingFormulaValues formula;
    float fs = 0.0f;
    int dA = 0;
};

BondInputs ReadBondInputs(const AnchorState& state, const typCALRES& res)
{
    const typANCINF& inf = state.CurrentAncData;
    const typTMSTSTA& sub = ReportRows::SubType(ReportRows::Method(state, res.intTmstMethod), res.usrTendon.intStaNo);
    const typTENDONINF& tendon = ReportRows::Tendon(state, res.intTendonNo);
    BondInputs in;
    in.formula = ReportRows::BearingFormula(state, res.sngTd, inf.usrCond[state.UnitFlag == 1 ? 1 : 0].sngResFri);
    in.fs = inf.usrCond[0].sngDSafetyFac;
    in.dA = ReportRows::DrillDiameter(state, tendon, ReportRows::DrillClass(sub));
    return in;
}

// The sentence that says how La was fixed.
std::string LaSentence(const AnchorState& state, const typCALRES& res, const ReportRows::SslResultRow& ssl)
{
    const typM2l& limits = state.Criteria.pusrIniM2;
    std::string s = "アンカー体長(La)は ";
    if (state.IsLaSpecified == 1) {
        s += "La = " + F(ssl.sngLaMax, "##0.00") + " (m) となるが、余裕を考慮した上 " + F(res.sngLaDes, "##0.0") +
             " (m) とする。";
    } else if (ssl.sngLaMax == res.sngLaDes) {
        s += "La = " + F(res.sngLaDes, "##0.00") + " (m) とする。";
    } else {
        s += "La = " + F(ssl.sngLaMax, "##0.00") + " (m) となるが、";
        if (ssl.sngLaMax >= limits.sngLow) {
            s += F(basReport::ReportRows::RoundingUnit(state), "##0.0") + " (m) 単位で切り上げ " +
                 F(state.ReportFrame.sngPrintLa, "##0.0") + " (m) とする。";
        } else {
            s += F(limits.sngLow, "##0.0") + " (m) 以上 " + F(limits.sngUpp, "##0.0") + " (m) 以下 " +
                 "の範囲とされているため " + F(limits.sngLow, "##0.0") + " (m) とする。";
        }
    }
    return s;
}

// Td, τ and their note on a restraint-length page.
void SetFormulaValues(reports::ReportControl& rpt, const BondInputs& in)
{
    const ReportRows::BearingFormulaValues& v = in.formula;
    for (const char* field : {"設計アンカー力", "設計アンカー力2"})
        rpt.SetFieldText(field, F(v.td, v.tdPicture));
    for (const char* field : {"周面摩擦抵抗", "周面摩擦抵抗2"})
        rpt.SetFieldText(field, F(v.tau, v.tauPicture));
    rpt.SetFieldText("換算", v.note);
}

// Where L2+L3 (SSL-CE) or L2 (QSA) is found: the bond check of the third
// page, under its own title.
// The upper half of the restraint length's first page, to the end of its
// last sentence.
constexpr int kRestraintUpperHeight = 9200;

std::string BondLengthSource(bool ce)
{
    return ce ? "後述の「固定金具付着長の検討」より求まる、アンカー体長の長さ ("
              : "後述の「耐荷体付着長の検討」より求まる、耐荷体の長さ (";
}

// The closure page's ground data (both SSL-M and SSL-P). hr is worked with
// Td in kN (qu is N/mm2 in both systems): the page prints that Td, and in
// gravitational units the note that says so.
void SetGroundData(const AnchorState& state, reports::ReportControl& rpt, const typCALRES& res)
{
    const TypDetailItemInf& d = res.usrDetail;
    for (const char* field : {"設計アンカー力", "設計アンカー力_2"})
        rpt.SetFieldText(field, F(ReportRows::ForceWorkedInKilonewtons(state, res.sngTd), "###0.00"));
    rpt.SetFieldText("換算", ReportRows::ForceConversionNote(state, res.sngTd));
    for (const char* field : {"一軸圧縮強度", "一軸圧縮強度_2"})
        rpt.SetFieldText(field, F(d.sngqu, "0.000"));
    for (const char* field : {"安全率", "安全率_2"})
        rpt.SetFieldText(field, F(d.sngHeisokuAnzenritu, "0.0"));
    for (const char* field : {"k0", "k0_2"})
        rpt.SetFieldText(field, F(d.sngk0, "0.000"));
    rpt.SetFieldText("ポアソン比", F(d.sngPoason, "0.00"));
    for (const char* field : {"内部摩擦角", "内部摩擦角_2"})
        rpt.SetFieldText(field, F(d.sngFai, "0.00"));
    rpt.SetFieldText("計算閉塞長", F(res.sngLa, "0.00"));
}

// "よって、採用する…" when a closure length was adopted, else the method's
// limit text.
std::string ClosureSentence(float hr, const char* limitText)
{
    if (hr != 0.0f)
        return "よって、採用する芯抜き閉塞長 hr は、" + F(hr, "0.0") + " m とする。";
    return limitText;
}

// The rounding sentence of the closure chapter's body length.
std::string RoundingSentence(const AnchorState& state, const typCALRES& res)
{
    return F(basReport::ReportRows::RoundingUnit(state), "##0.0") + " m " + "単位で切り上げ " + F(res.sngLaDes, "0.0") +
           " m とする。";
}

// How far below the closure page's top its body length is drawn: just
// under the page's last line, on rock (SSLHeisoku1) and on clay
// (SSLHeisoku2, one line more).
constexpr int kClosureRockHeight = 12500;
constexpr int kClosureClayHeight = 13300;

void ClosureSectionNumbers(AnchorState& state, reports::ReportControl& rpt)
{
    SetSectionNumber(state, rpt, 1, 1, "節1");
    SetSectionNumber(state, rpt, 1, 2, "節2");
    SetSectionNumber(state, rpt, 1, 2, "節3");
}

} // namespace

std::int16_t WriteSslFractureLoad(AnchorState& state, reports::ReportControl& rpt, std::int16_t& row)
{
    if (!ReportPages::Drawing(state)) {
        SetSectionNumber(state, rpt, 0, 1, "節1");
        return BreakPage(state, rpt, 0);
    }
    const typCALRES& res = ReportRows::Row(state, row);
    const ReportRows::SslResultRow ssl = ReportRows::ToSslResultRow(res);
    const TypDetailItemInf& d = res.usrDetail;
    const bool pullOut = d.IntGenbaHikinuki != 0;
    rpt.FormName(Form(state, pullOut ? "SSLHakaiKajyuuHikinuki" : "SSLHakaiKajyuu"));
    ReportPages::Advance(state, rpt, 80);
    SetSectionNumber(state, rpt, 1, 1, "節1");
    SetSectionNumber(state, rpt, 1, 2, "節2");
    SetSectionNumber(state, rpt, 1, 2, "節3");

    // Pmax, P0 and the test load are kN in both systems (qu is N/mm2), and
    // so is Td beside them; a gravitational page says it was converted.
    const auto kN = [&state](float force) { return ReportRows::ForceWorkedInKilonewtons(state, force); };
    rpt.SetFieldText("設計アンカー力", F(kN(res.sngTd), "0.00"));
    rpt.SetFieldText("換算", ReportRows::ForceConversionNote(state, res.sngTd));
    if (!pullOut) {
        for (const char* field : {"一軸圧縮強度", "一軸圧縮強度_2"})
            rpt.SetFieldText(field, F(d.sngqu, "0.000"));
        for (const char* field : {"支圧面積", "支圧面積_2"})
            rpt.SetFieldText(field, F(ssl.sngShiatuMenseki, "0.00"));
    } else {
        for (const char* field : {"最大試験荷重", "最大試験荷重_2"})
            rpt.SetFieldText(field, F(d.sngMaxKajyuu, "0.00"));
    }
    for (const char* field : {"安全率", "安全率_2"})
        rpt.SetFieldText(field, F(d.sngHakaiAnzenritu, "0.0"));
    if (pullOut)
        rpt.SetFieldText("定着土質コメント",
                         d.IntKyokugen != 0 ? "(極限引抜き力を得ていない)" : "(極限引抜き力を得ている)");
    if (!pullOut) {
        // To the 0.001 kN the calculation keeps it: rounded again to 0.01 it
        // could read 1548.03 where its formula gives 1548.0247.
        for (const char* field : {"Pmax_1", "Pmax_2"})
            rpt.SetFieldText(field, F(kN(ssl.sngPmax), "0.000"));
    }
    rpt.SetFieldText("P0", F(kN(ssl.sngP0), "0.00"));
    // The verdict line compares the two forces with their values.
    rpt.SetFieldText("P0判定", "P0 = " + F(kN(ssl.sngP0), "0.00") + " (kN)");
    rpt.SetFieldText("Td判定", "Td = " + F(kN(res.sngTd), "0.00") + " (kN)");

    // The stored values decide, not the printed ones.
    if (ssl.sngP0 >= res.sngTd) {
        rpt.SetFieldText("符号", "≧");
        rpt.SetFieldText("結果", "となるため定着可能。 ・・・　OK");
    } else {
        rpt.SetFieldText("符号", "＜");
        rpt.SetFieldText("結果", pullOut ? "となるため定着不可能。・・・　OUT" : "となるため定着不可能。 ・・・　OUT");
    }
    rpt.DrawForm();
    return BreakPage(state, rpt, 1);
}

std::int16_t WriteSslRestraintLength1(AnchorState& state, reports::ReportControl& rpt, std::int16_t& row)
{
    if (!ReportPages::Drawing(state)) {
        SetSectionNumber(state, rpt, 0, 1, "節1");
        return BreakPage(state, rpt, 0);
    }
    const typCALRES& res = ReportRows::Row(state, row);
    const ReportRows::SslResultRow ssl = ReportRows::ToSslResultRow(res);
    const BondInputs in = ReadBondInputs(state, res);
    const bool ce = res.intMethodKind == kSslCe;

    rpt.FormName(Form(state, "SSLKousoku1"));
    SetSectionNumber(state, rpt, 1, 1, "節1");
    SetSectionNumber(state, rpt, 1, 2, "節2");
    SetSectionNumber(state, rpt, 1, 2, "節3");
    reports::SetEllField(rpt, "エル_1", EllFonts(state));
    SetFormulaValues(rpt, in);
    for (const char* field : {"安全率", "安全率2"})
        rpt.SetFieldText(field, F(in.fs, "0.0"));
    for (const char* field : {"削孔径", "削孔径3"})
        rpt.SetFieldText(field, F(in.dA, "###0"));
    rpt.SetFieldText("アンカー体長mm", F(static_cast<int>(ssl.lngRes_la), "0"));
    rpt.SetFieldText("アンカー体長", F(res.sngLa, "###0.00"));
    rpt.DrawForm();
    // The lower half goes on right under the upper one.
    ReportPages::Advance(state, rpt, kRestraintUpperHeight);

    rpt.FormName(Form(state, "SSLKousoku11"));
    const std::string symbol = ce ? "L2+L3" : "L2";
    const std::string length = F(res.sngLsa, "##0.00");
    rpt.SetFieldText("bun1", BondLengthSource(ce) + symbol + ") = " + length + " (m)" +
                                 (ReportRows::QsaBondShort(state, res) ? ReportRows::QsaShortRemark() : ""));
    reports::SetEllField(rpt, "エル_1", EllFonts(state));
    rpt.SetFieldText("la", F(res.sngLa, "###0.00"));
    rpt.SetFieldText("L2", length);
    rpt.SetFieldText("Fugou", res.sngLa > res.sngLsa ? "＞" : "≦");
    rpt.SetFieldText("Kigou", symbol);
    rpt.SetFieldText("bun2", LaSentence(state, res, ssl));
    rpt.DrawForm();
    return BreakPage(state, rpt, 1);
}

std::int16_t WriteSslRestraintLength2(AnchorState& state, reports::ReportControl& rpt, std::int16_t& row)
{
    if (!ReportPages::Drawing(state)) {
        SetSectionNumber(state, rpt, 0, 1, "節");
        return BreakPage(state, rpt, 0);
    }
    const typCALRES& res = ReportRows::Row(state, row);
    const typTMSTINF& method = ReportRows::Method(state, res.intTmstMethod);
    const typTENDONINF& tendon = ReportRows::Tendon(state, res.intTendonNo);
    const std::string folder = (state.DataPath / "Form").string() + "/";
    std::string kind;
    if (res.intMethodKind == kSslCe) {
        const typTMSTSTA& sub = ReportRows::SubType(method, res.usrTendon.intStaNo);
        rpt.FormName(Form(state, "SSLKousoku2"));
        SetSectionNumber(state, rpt, 1, 1, "節");
        rpt.SetFieldImage("破壊形状", folder + "破壊形状図.bmp");
        rpt.SetFieldText("L2", static_cast<int>(tendon.intSslL2));
        rpt.SetFieldText("L3", static_cast<int>(tendon.intSslL3));
        kind = text::RTrim(method.strMeName) + " " + text::RTrim(sub.strStaTitl);
    } else {
        rpt.FormName(Form(state, "QSA1"));
        SetSectionNumber(state, rpt, 1, 1, "節");
        rpt.SetFieldImage("破壊形状", folder + "破壊形状図QSA.bmp");
        rpt.SetFieldText("L2", static_cast<int>(tendon.intSslL3));
        kind = text::RTrim(method.strMeName) + " ";
    }
    rpt.SetFieldText("アンカー種別", kind + "  " + "周面摩擦先端圧縮型");
    rpt.SetFieldText("テンドン規格", tendon.strName + " (アンカー材：アンボンドPC鋼より線)");
    rpt.SetFieldText("文", F(res.usrDetail.sngSigmaca, "0.0"));
    rpt.DrawForm();
    return BreakPage(state, rpt, 1);
}

std::int16_t WriteSslRestraintLength3(AnchorState& state, reports::ReportControl& rpt, std::int16_t& row)
{
    // The bond check is a section of its own.
    if (!ReportPages::Drawing(state)) {
        SetSectionNumber(state, rpt, 0, 1, "節");
        return BreakPage(state, rpt, 0);
    }
    const typCALRES& res = ReportRows::Row(state, row);
    const ReportRows::SslResultRow ssl = ReportRows::ToSslResultRow(res);
    const BondInputs in = ReadBondInputs(state, res);
    const typTENDONINF& tendon = ReportRows::Tendon(state, res.intTendonNo);

    if (res.intMethodKind == kSslCe) {
        const int l2s = tendon.intSslL2;
        rpt.FormName(Form(state, "SSLKousoku3"));
        SetSectionNumber(state, rpt, 1, 1, "節");
        for (const char* field : {"シース直径", "シース直径2"})
            rpt.SetFieldText(field, F(tendon.sngSslDs, "###0"));
        rpt.SetFieldText("L2", F(ssl.sngL2, "###0"));
        rpt.SetFieldText("L2n", F(ssl.sngL2n, "###0"));
        for (const char* field : {"L3", "L32", "L33"})
            rpt.SetFieldText(field, F(static_cast<int>(tendon.intSslL3), "###0"));
        std::string sentence = "この結果、標準固定金具付着長 L2sが " + vb::CStr(l2s) + " (mm) であるから ";
        if (ssl.sngL2n > static_cast<float>(l2s)) {
            sentence += std::string("L2n ＞ L2sとなり、") +
                        "必要固定金具付着長 L2n よりも不足しているため、500 (mm) 単位で加算を行う。" +
                        "よって、エキステンションキットを" + vb::CStr(static_cast<int>(ssl.bytExtention)) +
                        " (本) 使用し、L2 は " + vb::CStr(ssl.sngL2) + " (mm) とする。";
        } else {
            sentence += std::string("L2n ≦ L2sとなり、") + "必要固定金具付着長 L2n を満たしている。よって、L2 は " +
                        vb::CStr(l2s) + " (mm) とする。";
        }
        rpt.SetFieldText("文", sentence);
        rpt.SetFieldText("耐荷体の長さ", F(ssl.sngL2L3, "###0"));
    } else {
        const int l2s = tendon.intSslL3;
        rpt.FormName(Form(state, "QSA2"));
        SetSectionNumber(state, rpt, 1, 1, "節");
        for (const char* field : {"シース直径", "シース直径2"})
            rpt.SetFieldText(field, F(tendon.sngSslDs, "##0.0"));
        const std::string head = "この結果、標準耐荷体付着長 L2sが " + vb::CStr(l2s) + " (mm) であるから ";
        if (ssl.sngL2n > static_cast<float>(l2s)) {
            rpt.SetFieldText("文", head + "L2n ＞ L2s となり、" +
                                       "必要耐荷体付着長 L2n よりも不足しているため、設計条件（設計アンカー力、"
                                       "削孔径など）を見直す必要がある。");
            rpt.SetFieldText("L2nHantei", vb::CStr(ssl.sngL2n) + "   (mm)    ＞  L2s  =  " + vb::CStr(l2s) +
                                              "   (mm)   ・・・　OUT");
            // The conclusion says OUT too, where an OK one adopts L2. It
            // reads as one sentence on the line of "以上より、": split over
            // the boxes of L2's name and value it stood with a gap inside.
            const auto conclusion = ReportRows::QsaShortConclusion();
            rpt.SetFieldText("L2OK1", conclusion[0] + conclusion[1] + conclusion[2]);
            rpt.SetFieldText("L2OK2", "");
            rpt.SetFieldText("L2OK3", "");
        } else {
            rpt.SetFieldText("文", head + "L2n ≦ L2s となり、" +
                                       "必要耐荷体付着長 L2n を満たしている。よって、耐荷体の長さ L2 は " +
                                       vb::CStr(l2s) + " (mm) とする。");
            rpt.SetFieldText("L2nHantei",
                             vb::CStr(ssl.sngL2n) + "   (mm)    ≦  L2s  =  " + vb::CStr(l2s) + "   (mm)   ・・・　OK");
            rpt.SetFieldText("L2OK1", "以上より、");
            rpt.SetFieldText("L2OK2", "耐荷体の長さ　=　L2");
            rpt.SetFieldText("L2OK3", "=  " + vb::CStr(ssl.sngL2L3) + "  (mm)");
        }
    }
    SetFormulaValues(rpt, in);
    for (const char* field : {"削孔径", "削孔径2", "削孔径3"})
        rpt.SetFieldText(field, F(in.dA, "###0"));
    for (const char* field : {"圧縮応力度", "圧縮応力度2"})
        rpt.SetFieldText(field, F(res.usrDetail.sngSigmaca, "0.0"));
    for (const char* field : {"断面積", "断面積2"})
        rpt.SetFieldText(field, F(ssl.sngGroutArea, "0"));
    rpt.DrawForm();
    return BreakPage(state, rpt, 1);
}

std::int16_t WriteSslClosureLengthM(AnchorState& state, reports::ReportControl& rpt, std::int16_t& row)
{
    if (!ReportPages::Drawing(state)) {
        SetSectionNumber(state, rpt, 0, 1, "節1");
        return BreakPage(state, rpt, 0);
    }
    const typCALRES& res = ReportRows::Row(state, row);
    const ReportRows::SslResultRow ssl = ReportRows::ToSslResultRow(res);
    rpt.FormName(Form(state, "SSLHeisoku1"));
    ReportPages::Advance(state, rpt, 80);
    ClosureSectionNumbers(state, rpt);
    rpt.SetFieldText("hrコメント",
                     "ただし、SSL-M型の標準芯抜き閉塞長は 1.0m であるが､算出した芯抜き閉塞長が標準タイプに"
                     "満たない場合は hr = 1.0m とする。また、標準タイプを超える場合は、0.5m単位で増すもの"
                     "とする。");
    rpt.SetFieldText("式のコメント", "");
    SetGroundData(state, rpt, res);
    rpt.SetFieldText(
        "閉塞長", ClosureSentence(ssl.sngHr, res.usrTendon.intStaNo == 0
                                                 ? "芯抜き閉塞長 hr は 1.5 m 以下とするため採用できない。・・・ OUT"
                                                 : "芯抜き閉塞長 hr は 2.0 m 以下とするため採用できない。・・・ OUT"));
    rpt.DrawForm();
    if (ssl.sngHr != 0.0f) {
        const typTENDONINF& tendon = ReportRows::Tendon(state, res.intTendonNo);
        rpt.FormName(Form(state, "SSL_LaM"));
        ReportPages::Advance(state, rpt, kClosureRockHeight);
        SetSectionNumber(state, rpt, 1, 2, "節4");
        for (const char* field : {"hr", "hr_2"})
            rpt.SetFieldText(field, F(ssl.sngHr, "0.0"));
        for (const char* field : {"LM1_1", "LM1_2"})
            rpt.SetFieldText(field, F(tendon.sngSslShiatutai, "0.000"));
        rpt.SetFieldText("CalcLa", F(tendon.sngSslShiatutai + ssl.sngHr, "0.000"));
        rpt.SetFieldText("La", RoundingSentence(state, res));
        rpt.DrawForm();
    }
    return BreakPage(state, rpt, 1);
}

std::int16_t WriteSslClosureLengthP(AnchorState& state, reports::ReportControl& rpt, std::int16_t& row)
{
    if (!ReportPages::Drawing(state)) {
        SetSectionNumber(state, rpt, 0, 1, "節1");
        return BreakPage(state, rpt, 0);
    }
    const typCALRES& res = ReportRows::Row(state, row);
    const ReportRows::SslResultRow ssl = ReportRows::ToSslResultRow(res);
    const TypDetailItemInf& d = res.usrDetail;
    const bool clay = d.intDoshitu == 0;
    rpt.FormName(Form(state, clay ? "SSLHeisoku2" : "SSLHeisoku1"));
    ReportPages::Advance(state, rpt, 80);
    ClosureSectionNumbers(state, rpt);
    // Above the standard the calculation takes hr in 0.5 m steps on either
    // ground (2.0 m after 1.5 m), as the Word report says for both.
    rpt.SetFieldText("式のコメント",
                     clay ? "◆ 定着地盤が完全に粘土状の場合" : "◆ 定着地盤が風化岩で岩芯が残っている場合");
    rpt.SetFieldText("hrコメント",
                     "ただし、SSL-P型の標準芯抜き閉塞長は 1.5m であるが､算出した芯抜き閉塞長が標準タイプに"
                     "満たない場合は hr = 1.5m とする。また、標準タイプを超える場合は、0.5m単位で増すもの"
                     "とする。");
    SetGroundData(state, rpt, res);
    if (clay) {
        for (const char* field : {"粘着力", "粘着力_2"})
            rpt.SetFieldText(field, F(d.sngC, "0.0"));
        for (const char* field : {"内部摩擦角_3", "内部摩擦角_4", "内部摩擦角_5"})
            rpt.SetFieldText(field, F(d.sngFai, "0.00"));
    }
    rpt.SetFieldText("閉塞長",
                     ClosureSentence(ssl.sngHr, "芯抜き閉塞長 hr は 2.0 m 以下とするため採用できない。・・・ OUT"));
    rpt.DrawForm();
    if (ssl.sngHr != 0.0f) {
        const typTENDONINF& tendon = ReportRows::Tendon(state, res.intTendonNo);
        rpt.FormName(Form(state, "SSL_LaP"));
        ReportPages::Advance(state, rpt, clay ? kClosureClayHeight : kClosureRockHeight);
        SetSectionNumber(state, rpt, 1, 2, "節4");
        for (const char* field : {"hr", "hr_2"})
            rpt.SetFieldText(field, F(ssl.sngHr, "0.0"));
        for (const char* field : {"lp", "lp_2"})
            rpt.SetFieldText(field, F(tendon.sngSslShiatutai, "0.0"));
        rpt.SetFieldText("La", F(tendon.sngSslShiatutai + ssl.sngHr, "0.0"));
        rpt.SetFieldText("La_2", RoundingSentence(state, res));
        rpt.DrawForm();
    }
    return BreakPage(state, rpt, 1);
}

} // namespace tarvek::anchor::basReport
