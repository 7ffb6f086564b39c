/*
 * Turns rows of the last calculation into the values, texts and page decisions that the printed
 * and Word reports share. Lookups into the state's lists pass through one bounds check that
 * throws, so a bad index ends in an error naming the list. Text helpers build on this:
 * FailedChecks words the failed checks, and ResultNote and ResultBodyLength derive their output
 * from it, so note and table mark agree. Rows with a negative intTenStatus are turned away before
 * their tendon entry is looked up. Apart from LoadSeeeSpecs, which refreshes and reads the
 * catalogue, and AdvanceHeading, which changes its caller's counters, the functions compute from
 * their arguments.
 */
#include "anchorcalc/engine/reports/ReportRows.h"

#include "anchorcalc/engine/CatalogCache.h"
#include "anchorcalc/engine/LengthReport.h"
#include "anchorcalc/engine/MethodKinds.h"
#include "anchorcalc/engine/basCal.h"
#include "common/VbError.h"
#include "common/vb.h"
#include "common/vbformat.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace tarvek::anchor::basReport::ReportRows {

namespace {

// Being noreturn, it lets At go straight on to the element access after the check. The message
// ends in the list name and index, such as "CalcRows(7)".
[[noreturn]] void OutOfRange(const char* list, int index)
{
    throw VbError(VbError::kSubscriptOutOfRange,
                  std::string("インデックスが有効範囲にありません: ") + list + "(" + std::to_string(index) + ")");
}

// Returns a reference into the list itself, so the result is valid only as long as the list is
// neither resized nor destroyed. With three entries, index 2 is the last one accepted; 3 and -1
// both throw.
template <class List> const auto& At(const List& list, int index, const char* name)
{
    if (index < 0 || static_cast<std::size_t>(index) >= list.size())
        OutOfRange(name, index);
    return list[static_cast<std::size_t>(index)];
}

} // namespace

AncResultRow ToAncResultRow(const typCALRES& r)
{
    AncResultRow a;
    a.intKekka = r.intTenStatus;
    a.intKeikakuIdx = r.intIncNo;
    a.intKouhouIdx0 = r.intTmstHead;
    a.intKouhouIdx = r.intTmstMethod;
    a.intTendonIdx = r.intTendonNo;
    a.intMethod = r.intMethodKind;
    a.intStaNo = r.usrTendon.intStaNo;
    a.intCode = r.usrTendon.intCode;
    a.sngTd = r.sngTd;
    a.sngLsa = r.sngLsa;
    a.intLsaErr = r.intLsaErr;
    // Watch the crossing names: the report's sngLaG takes the row's sngLa, while the report's
    // sngLA takes sngLaDes. Swapping them would still compile, as both are floats.
    a.sngLaG = r.sngLa;
    a.intLaErr = r.intLaErr;
    a.sngLA = r.sngLaDes;
    a.sngLf = r.sngFreeLen;
    return a;
}

const typCALRES& Row(const AnchorState& state, int row)
{
    return At(state.CalcRows, row, "CalcRows");
}

const typTMSTINF& Method(const AnchorState& state, int entry)
{
    return At(state.TmstCache, entry, "TmstCache");
}

const typTMSTSTA& SubType(const typTMSTINF& method, int staNo)
{
    return At(method.usrSta, staNo, "usrSta");
}

const typTENDONINF& Tendon(const AnchorState& state, int entry)
{
    return At(state.TendonCache, entry, "TendonCache");
}

float Angle(const AnchorState& state, int entry)
{
    return At(state.IncAngles, entry, "IncAngles");
}

// strtod reads the leading number and ignores what follows it. nearbyint in the default rounding
// mode takes halves to the even neighbour, so "2.5" gives 2 and "3.5" gives 4. The range is not
// tested here; StandardDrillDiameter does that when the class is used as an index.
std::int16_t DrillClass(const typTMSTSTA& sub)
{
    const double value = std::strtod(sub.strSakuF.c_str(), nullptr);
    return static_cast<std::int16_t>(std::nearbyint(value));
}

SslResultRow ToSslResultRow(const typCALRES& r)
{
    SslResultRow s;
    s.sngPmax = r.sngPuCalc;
    s.sngP0 = r.sngPa;
    s.sngShiatuMenseki = r.sngSslF;
    s.sngHr = r.sngExpLen;
    s.lngRes_la = r.lngLa;
    s.sngLaMax = r.sngLaReq;
    s.bytExtention = r.bytAddStep;
    s.sngGroutArea = r.sngBearArea;
    s.sngL2n = r.sngLreq;
    s.sngL2 = r.sngLbody;
    s.sngL2L3 = r.sngLtotal;
    return s;
}

// The guard also keeps a zero count from reaching the division.
float LoadPerBody(float whole, std::int16_t bodies)
{
    return bodies > 0 ? static_cast<float>(static_cast<double>(whole) / bodies) : whole;
}

std::string BodyLoadsText(float whole, std::int16_t bodies, float factor)
{
    if (bodies <= 0)
        return vb::Format(whole, "##0.000");
    return "(" + LoadShareText(whole, bodies, factor) + "×" + std::to_string(bodies) + ")";
}

// Tries 3, 4, 5, then 6 decimals and stops at the first printed share that multiplies back. For
// 55.982 in 3 parts the target is 55982 thousandths: 18.661 × 3 gives 55983 and is refused,
// 18.6607 × 3 = 55.9821 gives 55982, so "18.6607" is returned.
std::string LoadShareText(double whole, int parts, double factor)
{
    if (parts <= 0)
        return vb::Format(whole, "##0.000");
    // Both comparisons are made in whole thousandths, so floating-point noise in the products does
    // not decide them.
    const long long target = std::llround(whole * 1000.0);
    const long long product = std::llround(factor * whole * 1000.0);
    const double share = whole / parts;
    constexpr int kMostDecimals = 6;
    for (int decimals = 3; decimals <= kMostDecimals; ++decimals) {
        const double scale = std::pow(10.0, decimals);
        const double shown = std::round(share * scale) / scale;
        if (std::llround(shown * parts * 1000.0) == target &&
            (factor <= 0.0 || std::llround(factor * shown * parts * 1000.0) == product))
            return vb::Format(shown, "##0." + std::string(static_cast<std::size_t>(decimals), '0'));
    }
    // No tried precision multiplied back exactly; the share is printed with the most decimals
    // allowed.
    return vb::Format(share, "##0." + std::string(kMostDecimals, '0'));
}

// Example: strand 18661, whole 55982, count "3". 3 × 18661 = 55983 misses the whole, but 55982 / 3
// rounds to 18661, so the strand is a rounded share and LoadShareText prints "18.6607". Had the
// strand been 18700, it would be no such share and "18.700" would be printed.
std::string StrandLoadText(std::int32_t strand, std::int32_t whole, const std::string& strandCount)
{
    const std::string own = vb::Format(static_cast<double>(strand) / 1000.0, "0.000");
    std::size_t first = strandCount.find_first_not_of(' ');
    if (first == std::string::npos)
        return own;
    int n = 0;
    for (std::size_t i = first; i < strandCount.size(); ++i) {
        const char c = strandCount[i];
        // Leading spaces were skipped, but any other non-digit, a trailing space included, makes
        // the count unusable. The limit is tested before the multiplication, so n stays at 99999
        // or below and cannot overflow.
        if (c < '0' || c > '9' || n > 9999)
            return own;
        n = n * 10 + (c - '0');
    }
    // The product is formed in 64 bits because strand times count may exceed 32.
    if (n <= 0 || static_cast<long long>(strand) * n == whole)
        return own;
    if (std::llround(static_cast<double>(whole) / n) != strand)
        return own;
    return LoadShareText(static_cast<double>(whole) / 1000.0, n);
}

bool BondTableInSiOnly(const typIniSK03& table, std::size_t unit)
{
    if (unit != 0)
        return false;
    // A place counts as filled when either its strength text or its stress is set. Both arrays are
    // walked with the length of sngTau, so strKyodo must have at least as many places.
    const auto empty = [&table](std::size_t u) {
        for (std::size_t i = 0; i < table.sngTau[u].size(); ++i)
            if (!table.strKyodo[u][i].empty() || table.sngTau[u][i] != 0.0f)
                return false;
        return true;
    };
    return empty(0) && !empty(1);
}

const char* PerBodyText(std::int16_t method)
{
    return method == kKindSuperMc ? "耐荷体1個あたり" : "より線1対あたり";
}

std::vector<std::string> FailedChecks(const AnchorState& state, const typCALRES& row)
{
    std::vector<std::string> failed;
    // A row without a specification leaves here, before the QSA branch could look up its tendon
    // entry.
    if (row.intTenStatus < 0)
        return failed;
    const SslResultRow ssl = ToSslResultRow(row);
    const std::string force = state.UnitFlag == 1 ? "kN" : "tf";
    const char* const forcePicture = state.UnitFlag == 1 ? "##0.0" : "#0.00";
    switch (row.intMethodKind) {
    case kKindQsa: {
        const typTENDONINF& tendon = Tendon(state, row.intTendonNo);
        // Uses the same predicate that is offered to callers, so this phrase and a conclusion
        // chosen by QsaBondShort cannot disagree.
        if (QsaBondShort(state, row))
            failed.push_back("耐荷体付着長の検討で、必要耐荷体付着長 L2n ＝ " + vb::CStr(ssl.sngL2n) +
                             " mm ＞ 標準耐荷体付着長 L2s ＝ " + vb::CStr(static_cast<int>(tendon.intSslL3)) +
                             " mm ・・・ OUT（設計条件（設計アンカー力、削孔径など）を見直す必要がある）");
        break;
    }
    case kKindSslM:
    case kKindSslP:
        // The two expansion-anchor checks are independent: a row can fail both, and the phrases
        // then come in this order. P0 equal to Td passes.
        if (ssl.sngP0 < row.sngTd)
            failed.push_back("アンカー体の破壊荷重の検討で、P0 ＜ Td ＝ " + vb::Format(row.sngTd, forcePicture) + " " +
                             force + " となり定着不可能 ・・・ OUT");
        if (ssl.sngHr == 0.0f)
            failed.push_back("芯抜き閉塞長の検討で、芯抜き閉塞長 hr を採用できない ・・・ OUT");
        break;
    case kKindWedge:
        if (row.sngWedgeLaStep > 3.0f)
            failed.push_back("定着長の決定で、ℓa ＝ " + vb::Format(row.sngWedgeLaStep, "0.0") +
                             " m が 3.0 m を超え配置できない ・・・ OUT");
        break;
    default:
        break;
    }
    return failed;
}

bool QsaBondShort(const AnchorState& state, const typCALRES& row)
{
    // Both conditions must be ruled out before the lookup below, which throws for an index outside
    // the tendon list. L2n equal to L2s is not short.
    if (row.intMethodKind != kKindQsa || row.intTenStatus < 0)
        return false;
    return ToSslResultRow(row).sngL2n > static_cast<float>(Tendon(state, row.intTendonNo).intSslL3);
}

std::array<std::string, 3> QsaShortConclusion()
{
    return {"以上より、", "付着長が不足するため、", "設計条件を見直す必要がある。・・・ OUT"};
}

std::string QsaShortRemark()
{
    return "（同検討は L2n ＞ L2s ・・・ OUT）";
}

std::string ResultNote(const AnchorState& state, const typCALRES& row)
{
    if (row.intTenStatus < 0) {
        const char* const picture = state.UnitFlag == 1 ? "##0.0" : "#0.00";
        return "※ 規格なし：選んだテンドンの規格の中に、設計アンカー力（Td ＝ " + vb::Format(row.sngTd, picture) +
               (state.UnitFlag == 1 ? " kN/本" : " tf/本") +
               "）を満たすものがないため、規格、削孔径、拘束長およびアンカー体長は求まらない。";
    }
    std::string note;
    // The mark "※ " stands before the first check alone; later ones are set off by a full-width
    // space, and each ends with "。".
    for (const std::string& check : FailedChecks(state, row))
        note += (note.empty() ? "※ " : "　") + check + "。";
    return note;
}

std::string ResultBodyLength(const AnchorState& state, const typCALRES& row, float la)
{
    std::string text = vb::Format(la, "0.0");
    // FailedChecks is also empty for a row without a specification, so such a row gets no mark
    // here.
    if (!FailedChecks(state, row).empty())
        text += " OUT";
    return text;
}

// Each operand is formatted and parsed back, so the result is what a reader gets from the printed
// figures. With bytExtType 1, a force of 10.00 tf per metre, interval 2.00 and 30.0 degrees, raw
// is 20 / 0.8660 = 23.094; beside a Td of 23.1 the texts "23.09" and "23.10" differ and the note
// is given.
std::string AnchorForceRoundingNote(const AnchorState& state, const typCALRES& row)
{
    const typANCINF& inf = state.CurrentAncData;
    const bool si = state.UnitFlag == 1;
    // The operands as the formula prints them.
    const auto printed = [](double value, const char* picture) { return std::stod(vb::Format(value, picture)); };
    const double po = printed(row.sngForceM, si ? "0.0" : "0.00");
    double raw = 0.0;
    if (inf.bytExtType == 1) {
        const double cosAlpha = std::cos(printed(Angle(state, row.intIncNo), "0.0") * std::acos(-1.0) / 180.0);
        const std::uint8_t horUnit = inf.usrHor[0].bytHorUnit;
        // An unknown horizontal unit, or an angle past 90 degrees with its negative cosine, yields
        // no note instead of a meaningless force.
        if (cosAlpha <= 0.0 || horUnit > 1)
            return {};
        raw = (horUnit == 0 ? po * printed(inf.sngHInterval, "0.00") : po) / cosAlpha;
    } else if (inf.bytExtType == 0) {
        // A nonzero intPrType divides the force as it stands by sngAncNum; otherwise the force is
        // first multiplied by the interval and then divided by the plate count.
        const double divisor = inf.intPrType != 0 ? printed(inf.sngAncNum, "0.000") : inf.intGPlateNum;
        if (divisor <= 0.0)
            return {};
        raw = (inf.intPrType != 0 ? po : po * printed(inf.sngGHInterval, "0.00")) / divisor;
    } else {
        return {};
    }
    const std::string rawText = vb::Format(raw, "0.00");
    if (rawText == vb::Format(row.sngTd, "0.00"))
        return {};
    const std::string unit = si ? "kN" : "tf";
    // The wording follows the actual direction: rounding up is claimed only when Td is not below
    // the recomputed force.
    return "※ " + rawText + " " + unit + "/本 を 0.1 " + unit + " 単位に" +
           (static_cast<double>(row.sngTd) >= raw ? "切り上げ" : "丸める");
}

// The order matters: an entered diameter is printed even for a row without a specification, and
// the status is tested before the tendon lookup. A stored 0 means no diameter for the class.
DrillDiameterText DrillDiameterLine(const AnchorState& state, const typCALRES& row, int drillClass)
{
    if (basCal::GetSakukouType(state) != 0)
        return {vb::Format(static_cast<int>(basCal::GetSakukou(state)), "##0"), "mm"};
    if (row.intTenStatus < 0)
        return {"－", "（規格なしのため求まらない）"};
    const std::int16_t dA = StandardDrillDiameter(Tendon(state, row.intTendonNo), drillClass);
    if (dA == 0)
        return {"－", "（規格に削孔径の記載なし）"};
    return {vb::Format(static_cast<int>(dA), "##0"), "mm"};
}

bool FrictionGoesOnIntoAnchorForce(const AnchorState& state, const typCALRES& row)
{
    // A SuperMC row with Td given has no such chapter: its bond chapter
    // begins a page.
    const typANCINF& inf = state.CurrentAncData;
    return inf.bytExtType == 1 &&
           (row.intMethodKind == kKindKtb || (row.intMethodKind == kKindSuperMc && inf.IsFixTd == 0));
}

// SSL-M and SSL-P rows go on whatever their sngLaDes is; the other kinds need a positive one, and
// KTB and SuperMC never go on.
bool AnchorForceGoesOnIntoNextChapter(const AnchorState& state, const typCALRES& row)
{
    if (state.CurrentAncData.bytExtType != 1 || row.intTenStatus < 0)
        return false;
    const std::int16_t method = row.intMethodKind;
    if (method == kKindSslM || method == kKindSslP)
        return true;
    return row.sngLaDes > 0.0f && method != kKindKtb && method != kKindSuperMc;
}

bool RequiredForceGoesOnIntoFriction(const AnchorState& state, const typCALRES& row)
{
    const typANCINF& inf = state.CurrentAncData;
    if (inf.bytAssType != 0)
        return true;
    return (inf.bytExtType == 1 && row.intMethodKind == kKindWedge) || FrictionGoesOnIntoAnchorForce(state, row);
}

// Whenever this is true, RequiredForceGoesOnIntoFriction is true as well, since both rest on
// FrictionGoesOnIntoAnchorForce under standard 0.
bool FrictionTableEndsItsPage(const AnchorState& state, const typCALRES& row)
{
    return state.CurrentAncData.bytAssType == 0 && FrictionGoesOnIntoAnchorForce(state, row);
}

bool TendonCheckGoesOnIntoNextChapter(const typCALRES& row)
{
    return row.intMethodKind == kKindSslM || row.intMethodKind == kKindSslP;
}

std::string HorizontalForceLegend(std::uint8_t horUnit)
{
    if (horUnit == 0)
        return "ここに、Po：不足水平力（1 m 当り）、a：水平間隔(m)、α：アンカー傾角";
    return "ここに、Po：不足水平力（1本当り）、α：アンカー傾角";
}

// With an entered diameter drillClass is not looked at, so a class out of range throws only when
// the specification's value is needed.
std::int16_t DrillDiameter(const AnchorState& state, const typTENDONINF& tendon, int drillClass)
{
    if (basCal::GetSakukouType(state) != 0)
        return basCal::GetSakukou(state);
    return StandardDrillDiameter(tendon, drillClass);
}

std::int16_t StandardDrillDiameter(const typTENDONINF& tendon, int drillClass)
{
    return At(tendon.intSaku, drillClass, "intSaku");
}

// The specified La is used only if it can be shared among the tendon's intN bodies; when that
// helper gives no value, the row's own length stands.
float LengthPerBody(const AnchorState& state, const typCALRES& row, const typTENDONINF& tendon)
{
    if (state.IsLaSpecified == 1)
        if (const auto lab = LengthReport::LengthPerBody(state.SpecifiedLa, tendon.intN))
            return *lab;
    return row.sngLsa;
}

float RoundingUnit(const AnchorState& state)
{
    const typANCINF& inf = state.CurrentAncData;
    return At(inf.usrCond, inf.bytAssType, "usrCond").sngRndUnit;
}

// In SI the default pictures and the empty note remain, and symbol goes unused. Otherwise 8
// kgf/cm² becomes 0.784532 and is printed as 0.7845, while the note quotes the unconverted
// figures.
BearingFormulaValues BearingFormula(const AnchorState& state, float td, float tau, const char* symbol)
{
    BearingFormulaValues v;
    v.td = basCal::ForceInKilonewtons(state.UnitFlag, td);
    v.tau = basCal::StressInNewtonsPerMm2(state.UnitFlag, tau);
    if (state.UnitFlag != 1) {
        // Converted values are not round: Td takes one more decimal, the
        // stress two (x 0.0980665 gives 0.784532 for 8 kgf/cm2): to 0.001
        // the line's values gave a length some millimetres off its result
        // (3535 beside 3537).
        v.tdPicture = "###0.00";
        v.tauPicture = "###0.0000";
        v.note = "※ Td = " + vb::Format(td, "###0.0") + " tf、" + symbol + " = " + vb::Format(tau, "###0.00") +
                 " kgf/cm² を SI に換算して計算する（1 tf = 9.80665 kN、1 kgf/cm² = 0.0980665 N/mm²）。";
    }
    return v;
}

BearingFormulaValues RsiBondFormula(const AnchorState& state, const typCALRES& row)
{
    // The stress must come from the place of the case's own unit, because BearingFormula converts
    // it from that unit; taking the SI place in a gravitational case would convert twice.
    const std::size_t unit = state.UnitFlag == 1 ? 1 : 0;
    return BearingFormula(state, row.sngTd, row.usrTendon.sngStrsAdh.at(unit), "τb");
}

float ForceWorkedInKilonewtons(const AnchorState& state, float force)
{
    return basCal::ForceInKilonewtons(state.UnitFlag, force);
}

std::string ForceConversionNote(const AnchorState& state, float td)
{
    if (state.UnitFlag == 1)
        return {};
    return "※ Td = " + vb::Format(td, "###0.0") + " tf を SI に換算して計算する（1 tf = 9.80665 kN）。";
}

// The listed kinds answer false before the tendon's code is considered. These are literal kind
// numbers, as in AppliedStandard and SupportType, so renumbering the kinds means changing all
// three switches.
bool StrandChecked(const typCALRES& row)
{
    switch (row.intMethodKind) {
    case 3:
    case 4:
    case 17:
    case 18:
    case 20:
    case 22:
    case 23:
        return false;
    default:
        return row.usrTendon.intCode == 1;
    }
}

std::int16_t LoadSeeeSpecs(AnchorState& state, std::int16_t subType, std::vector<typTENDONINF>& rows)
{
    rows.clear();
    CatalogCache* catalog = state.Catalogs;
    if (catalog == nullptr || !catalog->Refresh())
        return 1;
    // The last key part runs from 0 to 9999, which takes in the sub-type's entries within that
    // span.
    const std::int16_t count = catalog->SelectTendons({2, 1, subType, 0}, {2, 1, subType, 9999});
    if (count < 0)
        return 1;
    if (count == 0)
        return 2;
    rows.reserve(static_cast<std::size_t>(count));
    for (std::int16_t i = 0; i < count; ++i) {
        const typTENDONINF* rec = nullptr;
        const std::int16_t status = catalog->ReadNextTendon(rec);
        if (status != 0) {
            // Rows read so far are dropped, so a caller never sees a partial list; the reader's
            // status is passed on unchanged.
            rows.clear();
            return status;
        }
        rows.push_back(*rec);
    }
    return 0;
}

// With both effects, "+" as plus, beta 30, sngAngFri 0.57735 and a factor of 1.2, the denominator
// reads "1.20×cos(30.00)+sin(30.00)×0.57735". The factor multiplies the cosine term alone and
// appears only for bytCalType 0.
RestraintFormula ChooseRestraintFormula(const typANCINF& inf, double beta, std::string_view plus)
{
    const std::string b = vb::Format(beta, "0.00");
    const std::string tanPhi = vb::Format(inf.sngAngFri, "0.00000");
    const std::string pfs = vb::Format(inf.sngPSafetyFac, "#0.00");
    const bool withPFs = inf.bytCalType == 0;
    const bool pull = inf.bytEffPul == 1;
    const bool clamp = inf.bytEffClamp == 1;
    if (pull && clamp) {
        const std::string both = "cos(" + b + ")" + std::string(plus) + "sin(" + b + ")×" + tanPhi;
        return withPFs ? RestraintFormula{"地すべり8-31", pfs + "×" + both} : RestraintFormula{"地すべり8-32", both};
    }
    if (pull)
        return withPFs ? RestraintFormula{"地すべり8-21", pfs + "×cos(" + b + ")"}
                       : RestraintFormula{"地すべり8-22", "cos(" + b + ")"};
    // With clamping alone there is no cosine term, so bytCalType makes no difference.
    if (clamp)
        return {"地すべり8-1", "sin(" + b + ")×" + tanPhi};
    return {};
}

std::string AppliedStandard(std::int16_t method, std::uint8_t assType)
{
    switch (method) {
    case 4:
    case 17:
    case 18:
        return "SSLアンカー協会";
    case 20:
    case 22:
    case 23:
        return "地盤工学会";
    default:
        return assType == 0 ? "地盤工学会" : assType == 1 ? "日本建築学会" : "";
    }
}

const char* SupportType(std::int16_t method)
{
    switch (method) {
    case 2:
        return "摩擦圧縮型";
    case 3:
    case 22:
        return "荷重分散型";
    case 4:
    case 23:
        return "周面摩擦先端圧縮型";
    case 8:
        return "スパイラル補強圧縮型";
    case 11:
        return "圧縮型";
    case 17:
    case 18:
        return "拡孔支圧型";
    default:
        return "摩擦引張型";
    }
}

// The counters belong to the caller and carry the numbering from call to call, so headings must be
// requested in page order. From {3, 1, 2}, level 1 gives "3．2" and leaves {3, 2, 0}; level 0 would
// give "4" and leave {4, 0, 0}. A subsection requested before any section shows a 0 in the middle.
std::optional<std::string> AdvanceHeading(std::array<std::int16_t, 3>& counters, std::int16_t level)
{
    auto& n = counters;
    switch (level) {
    case 0:
        ++n[0];
        n[1] = 0;
        n[2] = 0;
        return std::to_string(n[0]);
    case 1:
        ++n[1];
        n[2] = 0;
        return std::to_string(n[0]) + "．" + std::to_string(n[1]);
    case 2:
        ++n[2];
        return std::to_string(n[0]) + "．" + std::to_string(n[1]) + "．" + std::to_string(n[2]);
    default:
        return std::nullopt;
    }
}

} // namespace tarvek::anchor::basReport::ReportRows
