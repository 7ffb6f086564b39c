// The Word report's SSL sections: the fracture load of the anchorage ground
// and the closure length of SSL-M and SSL-P (with the anchor body length
// that follows from it), and the three restraint-length sections of SSL-CE
// and QSA.
//
// The values are the calculation's, read from the result row through the
// same mapping as the printed chapters (ReportRows), so Word and print show
// the same numbers; these sections only choose, format and phrase them.
// One template serves both unit systems: its unit texts are placeholders
// filled from the frame's UnitTexts.

#include "anchorcalc/engine/reports/ReportRows.h"
#include "anchorcalc/engine/reports/basReportDoc.h"
#include "common/TextTrim.h"
#include "common/VbError.h"
#include "common/vb.h"
#include "common/vbformat.h"

#include <string>

namespace tarvek::anchor::basReportDoc {

namespace ssl_doc_detail {

namespace Rows = basReport::ReportRows;

constexpr std::int16_t kSslCe = 4;
constexpr std::int16_t kQsa = 23;

constexpr std::string_view kVerdictOk = "となるため定着可能。・・・　OK";
constexpr std::string_view kVerdictOut = "となるため定着不可能。・・・OUT";
constexpr std::string_view kHrCommentM =
    "ただし、SSL-M型の標準芯抜き閉塞長は 1.0m であるが､算出した芯抜き閉塞長が標準タイプに満たない場合は hr = "
    "1.0m とする。また、標準タイプを超える場合は、0.5m単位で増すものとする。";
constexpr std::string_view kHrCommentP =
    "ただし、SSL-P型の標準芯抜き閉塞長は 1.5m であるが､算出した芯抜き閉塞長が標準タイプに満たない場合は hr = "
    "1.5m とする。また、標準タイプを超える場合は、0.5m単位で増すものとする。";
constexpr std::string_view kOut15 = "芯抜き閉塞長 hr は 1.5 m 以下とするため採用できない。・・・ OUT";
constexpr std::string_view kOut20 = "芯抜き閉塞長 hr は 2.0 m 以下とするため採用できない。・・・ OUT";

std::string F(float value, std::string_view picture)
{
    return vb::Format(value, picture);
}

std::string F(int value, std::string_view picture)
{
    return vb::Format(value, picture);
}

void Put(WordOutput& wd, std::string_view key, std::string_view value)
{
    wd.ReplaceField(key, value, false);
}

const typCOND& CondEntry(const typANCINF& inf, int k)
{
    if (k < 0 || static_cast<std::size_t>(k) >= inf.usrCond.size())
        throw VbError(VbError::kSubscriptOutOfRange,
                      "インデックスが有効範囲にありません: usrCond(" + std::to_string(k) + ")");
    return inf.usrCond[static_cast<std::size_t>(k)];
}

// The three headings of the first template of an SSL-M/P section.
void SectionHeadings(AnchorState& state, WordOutput& wd)
{
    SetHeadingNumber(state, wd, 1, 1, "節1");
    SetHeadingNumber(state, wd, 1, 2, "節2");
    SetHeadingNumber(state, wd, 1, 2, "節3");
}

std::string AdoptedClosure(float hr)
{
    return "よって、採用する芯抜き閉塞長 hr は、" + F(hr, "0.0") + " m とする。";
}

// The sentence that rounds the row's La up (also when the user gave La).
std::string CeilingSentence(const AnchorState& state, const typCALRES& res)
{
    return F(basReport::ReportRows::RoundingUnit(state), "##0.0") + " m " + "単位で切り上げ " + F(res.sngLaDes, "0.0") +
           " m とする。";
}

// The closure section's ground data, common to both templates: Td in the
// kN hr is worked with (qu is N/mm2 in both systems), and in gravitational
// units the note that says so.
void PutClosureData(const AnchorState& state, WordOutput& wd, const typCALRES& res)
{
    const TypDetailItemInf& d = res.usrDetail;
    Put(wd, "#設計アンカー力#", F(Rows::ForceWorkedInKilonewtons(state, res.sngTd), "###0.00"));
    Put(wd, "#換算#", Rows::ForceConversionNote(state, res.sngTd));
    Put(wd, "#一軸圧縮強度#", F(d.sngqu, "0.000"));
    Put(wd, "#安全率#", F(d.sngHeisokuAnzenritu, "0.0"));
    Put(wd, "#k0#", F(d.sngk0, "0.000"));
    Put(wd, "#ポアソン比#", F(d.sngPoason, "0.00"));
    Put(wd, "#内部摩擦角#", F(d.sngFai, "0.00"));
    // The formula with its values put in, as the printed page shows it.
    Put(wd, "#設計アンカー力_2#", F(Rows::ForceWorkedInKilonewtons(state, res.sngTd), "###0.00"));
    Put(wd, "#一軸圧縮強度_2#", F(d.sngqu, "0.000"));
    Put(wd, "#安全率_2#", F(d.sngHeisokuAnzenritu, "0.0"));
    Put(wd, "#k0_2#", F(d.sngk0, "0.000"));
    Put(wd, "#内部摩擦角_2#", F(d.sngFai, "0.00"));
}

// What the restraint-length and bond-check sections read of the case and
// the row's lists: Td and τ of the unit system as the formulas took them,
// Fs, dA, the rounding unit.
struct BondInputs {
    Rows::BearingFormulaValues formula;
    float fs = 0.0f;
    int dA = 0;
    float roundingUnit = 0.0f;
};

BondInputs ReadBondInputs(const AnchorState& state, const typCALRES& res)
{
    const typANCINF& inf = state.CurrentAncData;
    const typTMSTSTA& sub = Rows::SubType(Rows::Method(state, res.intTmstMethod), res.usrTendon.intStaNo);
    const typTENDONINF& tendon = Rows::Tendon(state, res.intTendonNo);
    BondInputs in;
    in.dA = Rows::DrillDiameter(state, tendon, Rows::DrillClass(sub));
    // A unit system other than 0 and 1 has no entry: the lookup fails.
    in.formula = Rows::BearingFormula(state, res.sngTd, CondEntry(inf, state.UnitFlag).sngResFri);
    in.fs = CondEntry(inf, 0).sngDSafetyFac;
    in.roundingUnit = basReport::ReportRows::RoundingUnit(state);
    return in;
}

// Td, τ, their units and the note of a gravitational case on a
// restraint-length or bond-check section: the formulas' SI in both systems.
void PutFormulaValues(WordOutput& wd, const BondInputs& in)
{
    const Rows::BearingFormulaValues& v = in.formula;
    for (const char* key : {"#設計アンカー力#", "#設計アンカー力2#"})
        Put(wd, key, F(v.td, v.tdPicture));
    for (const char* key : {"#周面摩擦抵抗#", "#周面摩擦抵抗2#"})
        Put(wd, key, F(v.tau, v.tauPicture));
    Put(wd, "#力単位_1#", "kN");
    Put(wd, "#応力単位_1#", "N/mm²");
    Put(wd, "#換算#", v.note);
}

// How La was fixed: the specified La, the calculated one as it is, rounded
// up, or raised to the lower limit.
std::string LaDecision(const AnchorState& state, const typCALRES& res, const Rows::SslResultRow& ssl,
                       float roundingUnit)
{
    const typM2l& limits = state.Criteria.pusrIniM2;
    std::string s = "アンカー体長(La)は La = ";
    if (state.IsLaSpecified == 1)
        return s + F(ssl.sngLaMax, "##0.00") + " (m) となるが、余裕を考慮した上 " + F(res.sngLaDes, "##0.0") +
               " (m) とする。";
    if (ssl.sngLaMax == res.sngLaDes)
        return s + F(res.sngLaDes, "##0.00") + " (m) とする。";
    s += F(ssl.sngLaMax, "##0.00") + " (m) となるが、";
    if (ssl.sngLaMax >= limits.sngLow)
        return s + F(roundingUnit, "##0.0") + " (m) " + "単位で切り上げ " + F(state.ReportDoc.ReportLa, "##0.0") +
               " (m) とする。";
    return s + F(limits.sngLow, "##0.0") + " (m) 以上 " + F(limits.sngUpp, "##0.0") + " (m) 以下 " +
           "の範囲とされているため " + F(limits.sngLow, "##0.0") + " (m) とする。";
}

} // namespace ssl_doc_detail

bool WriteSslFractureLoad(AnchorState& state, WordOutput& wd, std::int16_t row)
{
    using namespace ssl_doc_detail;
    return Guarded(
        state, "定着地盤の破壊荷重",
        [&] {
            // The tendon's allowable tension, a few lines, goes on under it
            // on its page: no page break after the section.
            if (!Writing(state)) {
                SetHeadingNumber(state, wd, 0, 1, "節1");
                return;
            }
            const typCALRES& res = Rows::Row(state, row);
            const Rows::SslResultRow ssl = Rows::ToSslResultRow(res);
            const TypDetailItemInf& d = res.usrDetail;
            const bool pullOut = d.IntGenbaHikinuki != 0;
            wd.InsertTemplate(pullOut ? "SSLHakaiKajyuuHikinuki.doc" : "SSLHakaiKajyuu.doc");
            SectionHeadings(state, wd);
            // Pmax, P0 and the test load are kN in both systems, and so is Td
            // beside them; a gravitational page says it was converted.
            const auto kN = [&state](float force) { return Rows::ForceWorkedInKilonewtons(state, force); };
            Put(wd, "#設計アンカー力#", F(kN(res.sngTd), "0.00"));
            Put(wd, "#換算#", Rows::ForceConversionNote(state, res.sngTd));
            // The formulas with their values put in, as the printed page
            // shows them.
            for (const char* key : {"#安全率#", "#安全率_2#"})
                Put(wd, key, F(d.sngHakaiAnzenritu, "0.0"));
            if (!pullOut) {
                for (const char* key : {"#一軸圧縮強度#", "#一軸圧縮強度_2#"})
                    Put(wd, key, F(d.sngqu, "0.000"));
                for (const char* key : {"#支圧面積#", "#支圧面積_2#"})
                    Put(wd, key, F(ssl.sngShiatuMenseki, "0.00"));
                // To the 0.001 kN the calculation keeps it: rounded again to
                // 0.01 it could read 1548.03 where its formula gives 1548.0247.
                for (const char* key : {"#Pmax#", "#Pmax_2#"})
                    Put(wd, key, F(kN(ssl.sngPmax), "0.000"));
            } else {
                for (const char* key : {"#最大試験荷重#", "#最大試験荷重_2#"})
                    Put(wd, key, F(d.sngMaxKajyuu, "0.00"));
                Put(wd, "#定着土質コメント#",
                    d.IntKyokugen == 0 ? "(極限引抜き力を得ている)" : "(極限引抜き力を得ていない)");
            }
            // The verdict line compares the two forces with their values.
            for (const char* key : {"#P0#", "#P0_2#"})
                Put(wd, key, F(kN(ssl.sngP0), "0.00"));
            Put(wd, "#設計アンカー力_2#", F(kN(res.sngTd), "0.00"));
            // The stored values decide, not the printed ones.
            const bool anchored = ssl.sngP0 >= res.sngTd;
            Put(wd, "#符号#", anchored ? "≧" : "＜");
            Put(wd, "#結果#", anchored ? kVerdictOk : kVerdictOut);
        },
        true);
}

bool WriteSslmClosureLength(AnchorState& state, WordOutput& wd, std::int16_t row)
{
    using namespace ssl_doc_detail;
    return Guarded(
        state, "SSL-Mの芯抜き閉塞長",
        [&] {
            if (!Writing(state)) {
                SetHeadingNumber(state, wd, 0, 1, "節1");
                return;
            }
            const typCALRES& res = Rows::Row(state, row);
            const Rows::SslResultRow ssl = Rows::ToSslResultRow(res);
            wd.InsertTemplate("SSLHeisoku1.doc");
            SectionHeadings(state, wd);
            Put(wd, "#hrコメント#", kHrCommentM);
            Put(wd, "#式のコメント#", "");
            PutClosureData(state, wd, res);
            // In SSL rows the ground-bond field holds the calculated closure length.
            Put(wd, "#計算閉塞長#", F(res.sngLa, "0.00"));
            if (ssl.sngHr != 0.0f)
                Put(wd, "#閉塞長#", AdoptedClosure(ssl.sngHr));
            else
                Put(wd, "#閉塞長#", res.usrTendon.intStaNo == 0 ? kOut15 : kOut20);
            if (ssl.sngHr == 0.0f)
                return;
            const typTENDONINF& tendon = Rows::Tendon(state, res.intTendonNo);
            wd.InsertTemplate("SSL_LaM.doc");
            SetHeadingNumber(state, wd, 1, 2, "節4");
            // The sum is shown with both its terms.
            for (const char* key : {"#hr#", "#hr_2#"})
                Put(wd, key, F(ssl.sngHr, "0.0"));
            for (const char* key : {"#LM1#", "#LM1_2#"})
                Put(wd, key, F(tendon.sngSslShiatutai, "0.000"));
            Put(wd, "#CalcLa#", F(tendon.sngSslShiatutai + ssl.sngHr, "0.000"));
            Put(wd, "#La#", CeilingSentence(state, res));
        },
        true);
}

bool WriteSslpClosureLength(AnchorState& state, WordOutput& wd, std::int16_t row)
{
    using namespace ssl_doc_detail;
    return Guarded(
        state, "SSL-Pの芯抜き閉塞長",
        [&] {
            if (!Writing(state)) {
                SetHeadingNumber(state, wd, 0, 1, "節1");
                return;
            }
            const typCALRES& res = Rows::Row(state, row);
            const Rows::SslResultRow ssl = Rows::ToSslResultRow(res);
            const TypDetailItemInf& d = res.usrDetail;
            if (d.intDoshitu == 0) {
                wd.InsertTemplate("SSLHeisoku2.doc");
                SectionHeadings(state, wd);
                Put(wd, "#式のコメント#", "◆ 定着地盤が完全に粘土状の場合");
                PutClosureData(state, wd, res);
                Put(wd, "#粘着力#", F(d.sngC, "0.0"));
                Put(wd, "#粘着力_2#", F(d.sngC, "0.0"));
                for (const char* key : {"#内部摩擦角_3#", "#内部摩擦角_4#", "#内部摩擦角_5#"})
                    Put(wd, key, F(d.sngFai, "0.00"));
                Put(wd, "#計算閉塞長#", F(res.sngLa, "0.00"));
            } else {
                wd.InsertTemplate("SSLHeisoku1.doc");
                SectionHeadings(state, wd);
                Put(wd, "#式のコメント#", "◆ 定着地盤が風化岩で岩芯が残っている場合");
                PutClosureData(state, wd, res);
                Put(wd, "#計算閉塞長#", F(res.sngLa, "0.00"));
                // The template's one "#閉塞長#" is the conclusion; the bare hr
                // would take it and lose the sentence below, which states hr
                // anyway, so only the sentence is written.
            }
            Put(wd, "#hrコメント#", kHrCommentP);
            Put(wd, "#閉塞長#", ssl.sngHr != 0.0f ? AdoptedClosure(ssl.sngHr) : std::string(kOut20));
            if (ssl.sngHr == 0.0f)
                return;
            const typTENDONINF& tendon = Rows::Tendon(state, res.intTendonNo);
            wd.InsertTemplate("SSL_LaP.doc");
            SetHeadingNumber(state, wd, 1, 2, "節4");
            for (const char* key : {"#hr#", "#hr_2#"})
                Put(wd, key, F(ssl.sngHr, "0.0"));
            for (const char* key : {"#lp#", "#lp_2#"})
                Put(wd, key, F(tendon.sngSslShiatutai, "0.0"));
            Put(wd, "#La#", F(tendon.sngSslShiatutai + ssl.sngHr, "0.0"));
            Put(wd, "#La_2#", CeilingSentence(state, res));
        },
        true);
}

bool WriteSslRestraintLength(AnchorState& state, WordOutput& wd, std::int16_t row)
{
    using namespace ssl_doc_detail;
    return Guarded(state, "アンカー体長の検討（SSL-CE・QSA）", [&] {
        if (!Writing(state)) {
            // Only the section's own number counts: its two sub-headings
            // are numbered inside it.
            SetHeadingNumber(state, wd, 0, 1, "節1");
            wd.CloseBlock();
            return;
        }
        const typCALRES& res = Rows::Row(state, row);
        const Rows::SslResultRow ssl = Rows::ToSslResultRow(res);
        const BondInputs in = ReadBondInputs(state, res);

        wd.InsertTemplate("SSLKousoku1.doc");
        SectionHeadings(state, wd);
        PutFormulaValues(wd, in);
        Put(wd, "#安全率#", F(in.fs, "0.0"));
        Put(wd, "#安全率2#", F(in.fs, "0.0"));
        Put(wd, "#削孔径#", F(in.dA, "###0"));
        Put(wd, "#削孔径3#", F(in.dA, "###0"));
        Put(wd, "#アンカー体長mm#", F(static_cast<int>(ssl.lngRes_la), "0"));
        Put(wd, "#アンカー体長#", F(res.sngLa, "###0.00"));

        wd.InsertTemplate("SSLKousoku11.doc");
        const std::string lsa = F(res.sngLsa, "##0.00");
        std::string symbol;
        if (res.intMethodKind == kSslCe) {
            symbol = "L2+L3";
            // L2+L3 comes from the bond check of the third section.
            Put(wd, "#bun1#",
                "後述の「固定金具付着長の検討」より求まる、アンカー体長の長さ (" + symbol + ") = " + lsa + " (m)");
        } else if (res.intMethodKind == kQsa) {
            symbol = "L2";
            Put(wd, "#bun1#",
                "後述の「耐荷体付着長の検討」より求まる、耐荷体の長さ (" + symbol + ") = " + lsa + " (m)" +
                    (Rows::QsaBondShort(state, res) ? Rows::QsaShortRemark() : ""));
        }
        Put(wd, "#la#", F(res.sngLa, "###0.00"));
        Put(wd, "#L2#", lsa);
        Put(wd, "#Fugou#", res.sngLa > res.sngLsa ? "＞" : "≦");
        Put(wd, "#Kigou#", symbol);
        Put(wd, "#bun2#", LaDecision(state, res, ssl, in.roundingUnit));
        wd.CloseBlock();
    });
}

bool WriteSslAnchorType(AnchorState& state, WordOutput& wd, std::int16_t row)
{
    using namespace ssl_doc_detail;
    return Guarded(state, "アンカー体の構造と破壊形状", [&] {
        if (!Writing(state)) {
            SetHeadingNumber(state, wd, 0, 1, "節");
            wd.CloseBlock();
            return;
        }
        const typCALRES& res = Rows::Row(state, row);
        const typTMSTINF& method = Rows::Method(state, res.intTmstMethod);
        const typTENDONINF& tendon = Rows::Tendon(state, res.intTendonNo);
        std::string kind;
        if (res.intMethodKind == kSslCe) {
            const typTMSTSTA& sub = Rows::SubType(method, res.usrTendon.intStaNo);
            wd.InsertTemplate("SSLKousoku2.doc");
            SetHeadingNumber(state, wd, 1, 1, "節");
            kind =
                std::string(text::TrimSpaces(method.strMeName)) + " " + std::string(text::TrimSpaces(sub.strStaTitl));
            Put(wd, "#L2#", F(static_cast<int>(tendon.intSslL2), "###0"));
            Put(wd, "#L3#", F(static_cast<int>(tendon.intSslL3), "###0"));
        } else {
            wd.InsertTemplate("QSA1.doc");
            SetHeadingNumber(state, wd, 1, 1, "節");
            kind = std::string(text::TrimSpaces(method.strMeName)) + " ";
            // QSA keeps its bearing body's catalogue length in the L3 column.
            Put(wd, "#L2#", F(static_cast<int>(tendon.intSslL3), "###0"));
        }
        Put(wd, "#アンカー種別#", kind + "  " + "周面摩擦先端圧縮型");
        Put(wd, "#テンドン規格#", tendon.strName + " (アンカー材:アンボンドPC鋼より線)");
        Put(wd, "#文#", F(res.usrDetail.sngSigmaca, "0.0"));
        wd.CloseBlock();
    });
}

bool WriteSslBondCheck(AnchorState& state, WordOutput& wd, std::int16_t row)
{
    using namespace ssl_doc_detail;
    return Guarded(state, "付着長の検討（SSL-CE・QSA）", [&] {
        // The bond check is a section of its own.
        if (!Writing(state)) {
            SetHeadingNumber(state, wd, 0, 1, "節");
            wd.CloseBlock();
            return;
        }
        const typCALRES& res = Rows::Row(state, row);
        const Rows::SslResultRow ssl = Rows::ToSslResultRow(res);
        const BondInputs in = ReadBondInputs(state, res);
        const typTENDONINF& tendon = Rows::Tendon(state, res.intTendonNo);

        if (res.intMethodKind == kSslCe) {
            const int l2s = tendon.intSslL2;
            wd.InsertTemplate("SSLKousoku3.doc");
            SetHeadingNumber(state, wd, 1, 1, "節");
            Put(wd, "#シース直径#", F(tendon.sngSslDs, "###0"));
            Put(wd, "#シース直径2#", F(tendon.sngSslDs, "###0"));
            Put(wd, "#L2#", F(ssl.sngL2, "###0"));
            Put(wd, "#L2n#", F(ssl.sngL2n, "###0"));
            for (const char* key : {"#L3#", "#L32#", "#L33#"})
                Put(wd, key, F(static_cast<int>(tendon.intSslL3), "###0"));
            const std::string head = "この結果、標準固定金具付着長 L2sが " + vb::CStr(l2s) + " (mm) であるから ";
            if (ssl.sngL2n > static_cast<float>(l2s))
                Put(wd, "#文#",
                    head + "L2n ＞ L2sとなり、" +
                        "必要固定金具付着長 L2n よりも不足しているため、500 (mm) 単位で加算を行う。" +
                        "よって、エキステンションキットを" + vb::CStr(static_cast<int>(ssl.bytExtention)) +
                        " (本) 使用し、L2 は " + vb::CStr(ssl.sngL2) + " (mm) とする。");
            else
                Put(wd, "#文#",
                    head + "L2n ≦ L2sとなり、" + "必要固定金具付着長 L2n を満たしている。よって、L2 は " +
                        vb::CStr(l2s) + " (mm) とする。");
            Put(wd, "#耐荷体の長さ#", F(ssl.sngL2L3, "###0"));
        } else {
            const int l2s = tendon.intSslL3;
            wd.InsertTemplate("QSA2.doc");
            SetHeadingNumber(state, wd, 1, 1, "節");
            Put(wd, "#シース直径#", F(tendon.sngSslDs, "##0.0"));
            Put(wd, "#シース直径2#", F(tendon.sngSslDs, "##0.0"));
            const std::string head = "この結果、標準耐荷体付着長 L2sが " + vb::CStr(l2s) + " (mm) であるから ";
            std::string sentence;
            if (ssl.sngL2n > static_cast<float>(l2s)) {
                sentence = head + "L2n ＞ L2s となり、" +
                           "必要耐荷体付着長 L2n よりも不足しているため、設計条件（設計アンカー力、削孔径など）を見直す"
                           "必要がある。";
                Put(wd, "#L2nHantei#",
                    vb::CStr(ssl.sngL2n) + "  (mm)  ＞  L2s  =  " + vb::CStr(l2s) + "  (mm)   ・・・　OUT");
                // No bearing length is adopted: the conclusion says OUT.
                const auto conclusion = Rows::QsaShortConclusion();
                Put(wd, "#L2nOK1#", conclusion[0]);
                Put(wd, "#L2nOK2#", conclusion[1]);
                Put(wd, "#L2nOK3#", conclusion[2]);
            } else {
                sentence = head + "L2n ≦ L2s となり、" +
                           "必要耐荷体付着長 L2n を満たしている。よって、耐荷体の長さ L2 は " + vb::CStr(l2s) +
                           " (mm) とする。";
                Put(wd, "#L2nHantei#",
                    vb::CStr(ssl.sngL2n) + "  (mm)  ≦  L2s  =  " + vb::CStr(l2s) + "  (mm)   ・・・　OK");
                Put(wd, "#L2nOK1#", "以上より、");
                Put(wd, "#L2nOK2#", "耐荷体の長さ　=　L2");
                Put(wd, "#L2nOK3#", "=  " + vb::CStr(ssl.sngL2L3) + "  (mm)");
            }
            Put(wd, "#文#", sentence);
        }
        PutFormulaValues(wd, in);
        for (const char* key : {"#削孔径#", "#削孔径2#", "#削孔径3#"})
            Put(wd, key, F(in.dA, "###0"));
        for (const char* key : {"#圧縮応力度#", "#圧縮応力度2#"})
            Put(wd, key, F(res.usrDetail.sngSigmaca, "0.0"));
        for (const char* key : {"#断面積#", "#断面積2#"})
            Put(wd, key, F(ssl.sngGroutArea, "0"));
        wd.CloseBlock();
    });
}

} // namespace tarvek::anchor::basReportDoc
