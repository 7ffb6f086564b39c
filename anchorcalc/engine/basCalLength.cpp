// Design anchor force Td and the lengths every anchor method shares: the
// tendon bond length lsa, the ground bond length la and the anchor body
// length La, with the strength check of a specification and the rounding
// rules of the design.

#include "anchorcalc/engine/AnchorState.h"
#include "anchorcalc/engine/MethodKinds.h"
#include "anchorcalc/engine/basAnchor.h"
#include "anchorcalc/engine/basCal.h"
#include "anchorcalc/engine/basCalInternal.h"
#include "common/notentered.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace tarvek::anchor::basCal {

using detail::at;
using detail::formatAndReadBack;
using detail::formatAndReadBackSingle;

namespace {

// The largest valid Td, compared as the Single it is stored in.
constexpr float kTdMaximum = 9999.9f;

int unitOf(const AnchorState& state)
{
    if (state.UnitFlag != 0 && state.UnitFlag != 1)
        detail::subscriptError();
    return state.UnitFlag;
}

// cm (gravitational units) or mm (SI) per metre.
int lengthDivisor(int u)
{
    return u == 0 ? 100 : 1000;
}

// A computed length in cm or mm to a whole number: to the nearest mm, or up
// to the next whole cm.
std::int32_t wholeLength(float L, int u)
{
    if (u == 1)
        return vb::CLng(formatAndReadBack(L, "0"));
    std::int32_t n = vb::CLng(formatAndReadBack(static_cast<double>(L) + 0.4, "0"));
    if (static_cast<double>(L) - n > 0)
        ++n;
    return n;
}

// The last results of a rounding that depends on its arguments alone. The
// lengths it rounds are whole centimetres or hundredths of a metre, so the
// same few hundred values come back for every specification, inclination
// and pattern; each slot holds one argument and its result, and a value
// that throws is never kept.
template <std::size_t Slots> class RoundingMemo {
public:
    template <class Compute> float operator()(std::uint64_t key, Compute&& compute)
    {
        Slot& slot = slots_[static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 55) % Slots];
        if (slot.used && slot.key == key)
            return slot.result;
        const float result = compute();
        slot = Slot{key, result, true};
        return result;
    }

private:
    struct Slot {
        std::uint64_t key = 0;
        float result = 0.0f;
        bool used = false;
    };
    std::array<Slot, Slots> slots_{};
};

} // namespace

// ---- Helpers -------------------------------------------------------------------

const typTENDONINF& SpecOf(const AnchorState& state, const typCALRES& row)
{
    return at(state.TendonCache, row.intTendonNo);
}

const typTMSTINF& MethodRowOf(const AnchorState& state, const typCALRES& row)
{
    return at(state.TmstCache, row.intTmstMethod);
}

std::int16_t GetSakukouType(const AnchorState& state)
{
    return SakukouTypeOf(state.CurrentAncData, state.AutoCalcMode);
}

std::int16_t GetSakukou(const AnchorState& state)
{
    return SakukouOf(state.CurrentAncData, state.AutoCalcMode);
}

double DrillKindOf(const AnchorState& state, const typCALRES& row)
{
    const typTMSTINF& method = MethodRowOf(state, row);
    return detail::digitValue(at(method.usrSta, row.usrTendon.intStaNo).strSakuF);
}

float DrillDiameterMm(const AnchorState& state, const typCALRES& row)
{
    if (GetSakukouType(state) != 0)
        return static_cast<float>(GetSakukou(state));
    const double k = DrillKindOf(state, row);
    // The kinds are whole numbers "0".."4"; a fraction names the column the
    // old runtime's rounding of the subscript named.
    return static_cast<float>(at(SpecOf(state, row).intSaku, vb::CLng(k)));
}

float RoundUpHundredth(float x)
{
    thread_local RoundingMemo<512> known;
    return known(std::bit_cast<std::uint32_t>(x), [x] {
        float r = formatAndReadBackSingle(static_cast<double>(x) + 0.004, "0.00");
        if (x - r > 0)
            r = formatAndReadBackSingle(static_cast<double>(r) + 0.01, "0.00");
        return r;
    });
}

float RoundUpForce(float td)
{
    return formatAndReadBackSingle(static_cast<double>(td) + 0.04, "0000.0");
}

namespace {

float roundUpToStepOnce(float x, float step)
{
    const float quotient = x / step;
    if (!std::isfinite(quotient))
        throw VbError(VbError::kOverflow, "Overflow");
    const std::int16_t n = detail::toInteger(static_cast<long>(std::floor(quotient)));
    std::int16_t m = n;
    const float lower = static_cast<float>(n) * step;
    if (vb::Currency(x) - vb::Currency(lower) > vb::Currency())
        m = detail::toInteger(static_cast<long>(n) + 1);
    return formatAndReadBackSingle(static_cast<float>(m) * step, "0.00");
}

} // namespace

float RoundUpToStep(float x, float step)
{
    thread_local RoundingMemo<512> known;
    const std::uint64_t key =
        (std::uint64_t{std::bit_cast<std::uint32_t>(x)} << 32) | std::bit_cast<std::uint32_t>(step);
    return known(key, [x, step] { return roundUpToStepOnce(x, step); });
}

float RoundBodyLength(const AnchorState& state, float x)
{
    const typCOND& cond = at(state.CurrentAncData.usrCond, state.CurrentAncData.bytAssType);
    if (cond.sngRndUnit > 0)
        return RoundUpToStep(x, cond.sngRndUnit);
    return x;
}

float RoundProduct2(float a, float b)
{
    return formatAndReadBackSingle(a * b, "0.00");
}

// ---- Design force --------------------------------------------------------------

std::int16_t CalcDesignForce(const AnchorState& state, typCALRES& row)
{
    const typANCINF& c = state.CurrentAncData;
    const int u = unitOf(state);
    const float alpha = at(state.IncAngles, row.intIncNo);
    float td = 0.0f;
    // A division the old runtime could not carry out leaves Td invalid.
    bool computable = true;

    if (c.bytExtType != 0) {
        const float h = at(c.usrHor, u).sngHori;
        row.sngForceM = h;
        const double cosAlpha = basAnchor::CosDeg(alpha);
        if (c.usrHor[0].bytHorUnit == 0 && cosAlpha > 0)
            td = static_cast<float>(static_cast<double>(h * c.sngHInterval) / cosAlpha);
        else if (c.usrHor[0].bytHorUnit == 1 && cosAlpha > 0)
            td = static_cast<float>(h / cosAlpha);
    } else if (c.IsFixTd == -1 && c.intPrType != 1 && !state.AutoCalcMode) {
        td = c.sngFixTd;
    } else {
        // Without a slip-surface angle the force would come from a
        // meaningless beta; such a row has no Td.
        if (isNotEntered(c.sngGrade))
            return kTdInvalid;
        const float beta = formatAndReadBackSingle(alpha + c.sngGrade, "000.00");
        row.dblAngle = beta;
        const double f = c.sngAngFri;
        const double s = c.sngPSafetyFac;
        const double sinB = basAnchor::SinDeg(beta);
        const double cosB = basAnchor::CosDeg(beta);
        const bool calc0 = c.bytCalType == 0;
        const bool calc1 = c.bytCalType == 1;
        double d = 0.0;
        if (c.bytEffPul == 1 && c.bytEffClamp == 1)
            d = calc0 ? f * sinB + s * cosB : calc1 ? cosB + f * sinB : 0.0;
        else if (c.bytEffPul == 1)
            d = calc0 ? s * cosB : calc1 ? cosB : 0.0;
        else if (c.bytEffClamp == 1)
            d = f * sinB;
        if (!(d > 0))
            return kTdInvalid;

        const float pr = at(c.sngGRest, u);
        float t = static_cast<float>(pr / d);
        t = RoundUpForce(t);
        row.sngForceMCalc = t;
        if (t < pr && state.Criteria.pintIniM1 == 1)
            t = pr;
        row.sngForceM = t;
        if (c.intPrType != 0) {
            if (c.sngAncNum != 0)
                td = t / c.sngAncNum;
            else
                computable = false;
        } else if (c.intGPlateNum > 0) {
            td = t * c.sngGHInterval / static_cast<float>(c.intGPlateNum);
        }
    }

    if (!computable || !std::isfinite(td) || std::fabs(td) > 1.0e30f)
        return kTdInvalid;
    td = RoundUpForce(td);
    row.sngTd = td;
    if (!(td > 0 && td <= kTdMaximum))
        return kTdInvalid;
    if (state.AutoCalcMode && c.IsTdLimit == -1 && td > c.sngTdLimit)
        return kTdOverLimit;
    return kTdOk;
}

// ---- Bond lengths ------------------------------------------------------------

typLsaGroup CalcTendonBondLength(const AnchorState& state, const typCALRES& row)
{
    const typANCINF& c = state.CurrentAncData;
    const int u = unitOf(state);
    const int b = lengthDivisor(u);
    const typTENDONINF& spec = SpecOf(state, row);
    const float td = row.sngTd;
    typLsaGroup g{};
    float lengthM = 0.0f;

    if (MethodCodeOf(row.usrTendon.intCode, row.usrTendon.intMeCode) == kMethodSslCe) {
        // SSL-CE: the specification gives its bond length.
        g.intLsaCase = 0;
        lengthM = static_cast<float>(spec.intSslLsa) / 1000.0f;
    } else {
        g.intLsaCase = 1;
        const float perimeter = spec.sngSyutyou;
        const float tauBa = at(row.usrTendon.sngStrsAdh, u);
        if (perimeter > 0 && tauBa > 0) {
            const float up = u == 0 ? perimeter / 10.0f : perimeter;
            float L = 1000.0f * td / (up * tauBa);
            if (L / static_cast<float>(b) > 3 && c.bytAssType == 1) {
                // Building basis: beyond 3 m the bond counts at half.
                g.intLsaCase = 2;
                L = 2000.0f * td / (up * tauBa) - static_cast<float>(3 * b);
            }
            g.lngLsa = wholeLength(L, u);
            lengthM = static_cast<float>(static_cast<double>(g.lngLsa) / b);
        } else {
            g.intLsaErr = 1;
            lengthM = 0.0f;
        }
    }
    g.sngLsa = RoundUpHundredth(lengthM);
    return g;
}

void CalcGroundBondLength(const AnchorState& state, typCALRES& row, float p)
{
    const typANCINF& c = state.CurrentAncData;
    const int u = unitOf(state);
    const int b = lengthDivisor(u);
    const float td = row.sngTd;
    // Each specification tried starts clean: a mark left by a rejected one
    // must not stick to the one adopted after it.
    row.intLaErr = 0;
    float L = 0.0f;

    if (DrillKindOf(state, row) < 0) {
        row.intLaErr = 1;
    } else {
        float dA = DrillDiameterMm(state, row);
        if (u == 0)
            dA = dA / 10.0f;
        if (c.bytAssType == 0) {
            row.intLaCase = 1;
            const float tau = at(c.usrCond, u).sngResFri;
            const float fs = c.usrCond[0].sngDSafetyFac;
            if (dA > 0 && tau > 0 && p > 0) {
                L = static_cast<float>(static_cast<double>(1000.0f * td * fs) / (tau * basAnchor::kPi * dA * p));
            } else {
                row.intLaErr = 1;
            }
        } else if (c.bytAssType == 1) {
            row.intLaCase = 2;
            const float tauA = at(c.usrCond, u).sngStrsFri;
            if (dA > 0 && tauA > 0 && p > 0) {
                L = static_cast<float>(static_cast<double>(1000.0f * td) / (tauA * basAnchor::kPi * dA * p));
                if (L / static_cast<float>(b) >= 3) {
                    // Building basis: beyond 3 m the friction counts at 60 %.
                    row.intLaCase = 3;
                    L = static_cast<float>(static_cast<double>(5000.0f * td) / (tauA * 3 * basAnchor::kPi * dA * p) -
                                           2 * b);
                }
            } else {
                row.intLaErr = 1;
            }
        }
    }

    row.lngLa = wholeLength(L, u);
    const float laM = static_cast<float>(static_cast<double>(row.lngLa) / b);
    row.sngLa = RoundUpHundredth(laM);
}

std::int16_t CalcBodyLength(const AnchorState& state, typCALRES& row, bool laOnly)
{
    CalcGroundBondLength(state, row, 1.0f);
    float la = 0.0f;
    if (laOnly) {
        la = row.sngLa;
    } else {
        if (state.Criteria.pusrIniM2.intReCal == 1 && row.sngLsa >= row.sngLa)
            return kSpecRejected;
        la = std::max(row.sngLsa, row.sngLa);
    }
    row.sngLaReq = la;
    row.sngLaRnd = RoundBodyLength(state, la);
    row.sngLaDes = std::max(row.sngLaRnd, state.Criteria.pusrIniM2.sngLow);
    return kSpecAdopted;
}

// ---- Strength ----------------------------------------------------------------

namespace {

float loadOf(const std::array<std::int32_t, 2>& loads, int u)
{
    return static_cast<float>(static_cast<double>(at(loads, u)) / 1000.0);
}

} // namespace

TensileFactorPair TensileFactorsOf(const AnchorState& state)
{
    const typANCINF& c = state.CurrentAncData;
    const auto& sk5 = state.Criteria.pusrIniSK5;
    if (c.bytAssType == 0 && c.bytTensType <= 2)
        return {sk5[0].sngFactor[0][c.bytTensType], sk5[0].sngFactor[1][c.bytTensType]};
    if (c.bytAssType == 1)
        return {sk5[1].sngFactor[0][2], sk5[1].sngFactor[1][2]};
    return {};
}

std::int16_t CheckTensileForce(const AnchorState& state, const typCALRES& row)
{
    const int u = unitOf(state);
    const typTENDONINF& spec = SpecOf(state, row);
    const TensileFactorPair k = TensileFactorsOf(state);
    const float pu = loadOf(spec.lngTenLd, u);
    const float py = loadOf(spec.lngSurLd, u);
    return (pu * k.onTus >= row.sngTd && py * k.onTys >= row.sngTd) ? 0 : 1;
}

std::int16_t CheckUltimateForce(const AnchorState& state, const typCALRES& row)
{
    const int u = unitOf(state);
    const typTENDONINF& spec = SpecOf(state, row);
    const float pu = loadOf(spec.lngTenLd, u);
    return pu * TensileFactorsOf(state).onTus >= row.sngTd ? 0 : 1;
}

std::int16_t CheckStandardAnchor(const AnchorState& state, typCALRES& row)
{
    const bool tusOnly = row.intMethodKind == kKindNm || row.intMethodKind == kKindAramid;
    if ((tusOnly ? CheckUltimateForce(state, row) : CheckTensileForce(state, row)) != 0)
        return kSpecRejected;
    SetLsaGroup(row, CalcTendonBondLength(state, row));
    return CalcBodyLength(state, row, false);
}

} // namespace tarvek::anchor::basCal
