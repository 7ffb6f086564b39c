/*
 * Works out the sizes a pedestal and its bearing plate need, compares the entered sizes with them,
 * and derives dimensions from an outline. The height and plate calculations write to one shared
 * PedestalResults, which the validation and the unmet list read back, so both must have run on the
 * current record first. Many intermediate values are rounded before the next formula uses them, so
 * regrouping a formula can change results. The dimension part stands apart and uses only its own
 * inputs.
 */
#include "reaction/engine/PedestalCalc.h"

#include "common/LibraryPi.h"
#include "common/vbformat.h"
#include "reaction/engine/SteelRounding.h"

#include <cmath>
#include <limits>

namespace tarvek::reaction::pedestal {

namespace {

using steelrounding::RHU;
using steelrounding::UP;

float Fmt0(double v)
{
    return static_cast<float>(vb::FormatPlainValue(v, "0"));
}

float Fmt1(double v)
{
    return static_cast<float>(vb::FormatPlainValue(v, "0.0"));
}

bool Positive(float v)
{
    // NaN fails too, since comparing it with 0 is false.
    return v > 0;
}

std::string Requirement(const char* name, float value)
{
    return std::string("(mm) (") + name + vb::Format(value, "###0.0") + ")";
}

const char* const kMissing = "未入力の項目があります。入力して下さい。";
const char* const kWrong = "間違った入力項目があります。入力値を見直して下さい。";
const char* const kNotComputable = "計算不能の値があります。入力し直して下さい。";
const char* const kSideUnknown = "(mm) (u ≧***)";
const char* const kThicknessUnknown = "(mm) (t2≧***)";

} // namespace

const char* const kNoForceMessage = "X≦0より、せん断力・曲げモーメントは発生しない。";
const char* const kNegativeDimensionMessage = "マイナスの値は代入できません。入力し直してください。";

float PointB(float a, float n, float m)
{
    const float l = n + m;
    // With n 100 and m 150, a = 80 gives 170. a = 250 gives 0, which the height calculation then
    // declines because it wants b above 0.
    if (a > 0 && a <= l)
        return l - a;
    return kNotEnteredSingle;
}

HeightLabels CalcPedestalHeights(PedestalResults& r, const typHanInf& rec, float tdx, float sigmaSa, float tauSa,
                                 std::int16_t unitType)
{
    const float t1 = rec.KD_t1, a = rec.KD_a, b = rec.KD_b;
    // Requirements that cannot be worked out show nothing, rather than the
    // last ones for values no longer in the boxes.
    r.h1Req.reset();
    r.h2Req.reset();
    r.h3Req.reset();
    HeightLabels labels;
    if (!Positive(t1) || !Positive(a) || !Positive(b) || !Positive(sigmaSa) || !Positive(tauSa))
        return labels;
    const double p = tdx;
    // This is a beam on two supports with a point load at distances a and b. For p = 100, a = 100
    // and b = 150, k is 60, Mmax 6,000,000, SA 60,000 and SB 40,000.
    const float k = static_cast<float>(static_cast<double>(a) * b / (static_cast<double>(a) + b));
    r.Mmax = static_cast<std::int32_t>(std::nearbyint(static_cast<double>(k) * p * 1000.0));
    r.SA = RHU(p * 1000.0 * b / (static_cast<double>(a) + b), 0);
    r.SB = RHU(p * 1000.0 * a / (static_cast<double>(a) + b), 0);
    // The factor 2 shares the shear between two plates of thickness t1: 60,000 / (2 * 10 * 80) =
    // 37.5.
    r.h1Req = RHU(r.SA / (2.0 * t1 * tauSa), 1);
    r.h2Req = RHU(r.SB / (2.0 * t1 * tauSa), 1);
    // Two plates have the section modulus t1 * h² / 3, which is solved here for h. With Mmax
    // 6,000,000, sigmaSa 140 and t1 10 the height is about 113.4. The quotient is rounded to two
    // places before the root is taken.
    r.h3Req = RHU(std::sqrt(RHU(3.0 * r.Mmax / (static_cast<double>(sigmaSa) * t1), 2)), 1);
    const auto label = [unitType](const char* name, float v) {
        return unitType == 1 ? std::string("(mm) (") + name + vb::Format(v, "###0.0") + ")"
                             : std::string("(") + name + vb::Format(v, "##0.00") + ")(cm)";
    };
    labels.h1 = label("h1≧", *r.h1Req);
    labels.h2 = label("h2≧", *r.h2Req);
    labels.h3 = label("h3≧", *r.h3Req);
    return labels;
}

namespace {

PlateOutcome PlateByModel0(PedestalResults& r, const typHanInf& rec, float sigmaSa, float tauSa, std::int16_t unitType)
{
    PlateOutcome out;
    const float dr = rec.KD_Dr, g = rec.KD_G, d = rec.KD_D;
    // The flags keep their defaults on this exit, so the size boxes stay enabled and the message
    // stays hidden.
    if (!Positive(dr) || !Positive(g) || !Positive(d)) {
        out.xLabel = "***";
        out.uLabel = kSideUnknown;
        out.t2Label = kThicknessUnknown;
        return out;
    }
    const int p = unitType == 1 ? 1 : 2;
    const double td = rec.KH_Td;
    const float x = RHU((static_cast<double>(g) - dr) / 2.0, 1);
    r.KeptX = x;
    r.X = x;
    r.bes = dr + 2 * x;
    r.bes2 = 2 * r.bes;
    r.lr = RHU(dr * kLibraryPi, 0);
    // The shorter length governs punching. With dr 60 and g 100, x is 20 and bes 100, so the
    // circumference of about 188 is taken rather than 200.
    const float l = r.lr < r.bes2 ? r.lr : r.bes2;
    // A nut so small that its circumference rounds to 0 leaves the punching
    // check without a length: not computable rather than a division by 0.
    if (l > 0 && Positive(tauSa))
        r.t2ShearReq0 = UP(1000.0 * td / (static_cast<double>(tauSa) * l), p);
    else
        r.t2ShearReq0.reset();
    r.XDash = g / 2;
    r.DrXDash = dr + r.XDash;
    // The side must cover both widths: for dr 60 and g 100 they are 100 and 110, so 110 is
    // required.
    const float uReq = r.bes > r.DrXDash ? r.bes : r.DrXDash;
    r.RequiredSide = uReq;
    r.beM = r.DrXDash - d;
    if (x > 0) {
        const float td1 = Fmt1(td);
        // Half the force acts at the lever arm x: a force of 300 and x = 20 give 3,000,000.
        r.MmaxPlate = Fmt0(td1 * 1000.0 / 2.0 * x);
        r.t2BendReq0 = 0;
        if (r.beM > 0 && Positive(sigmaSa)) {
            r.t2BendReq0 = UP(std::sqrt(6.0 * r.MmaxPlate / (static_cast<double>(sigmaSa) * r.beM)), p);
            // A required thickness needs both the shear and the bending value. If either is
            // lacking, RequiredThickness stays empty, and ValidateInputs reports that as not
            // computable.
            if (r.t2ShearReq0) {
                const float t2 = *r.t2ShearReq0 > r.t2BendReq0 ? *r.t2ShearReq0 : r.t2BendReq0;
                r.RequiredThickness = t2;
                out.t2Label = Requirement("t2≧", t2);
            } else {
                out.t2Label = kThicknessUnknown;
            }
        } else {
            out.t2Label = kThicknessUnknown;
        }
        out.uLabel = Requirement("u ≧", uReq);
    } else {
        out.uLabel = kSideUnknown;
        out.t2Label = kThicknessUnknown;
        // Without an overhang there is no bending. The zeros keep ListUnmetConditions from
        // comparing against the bending value of an earlier run.
        r.MmaxPlate = 0;
        r.t2BendReq0 = 0;
    }
    out.xLabel = vb::Format(x, "0.0");
    out.messageVisible = x <= 0;
    out.sizeEnabled = x > 0;
    return out;
}

PlateOutcome PlateByModel12(PedestalResults& r, const typHanInf& rec, float sigmaSa, float tauSa)
{
    PlateOutcome out;
    out.uLabel = "(mm)";
    out.t2Label = kThicknessUnknown;
    const float u = rec.KD_u, g = rec.KD_G, t2 = rec.KD_t2, uDash = rec.KD_uDash;
    const double td = rec.KH_Td;
    if (!Positive(u) || !Positive(g))
        return out;
    bool loaded = false;
    if (rec.KD_CalcType == 1) {
        if (Positive(uDash)) {
            // The force is spread over uDash, and the part beyond the span g is cut off. With a
            // force of 300, uDash 150 and g 200, w is 2000, Bload 150, M 125 * 75,000 = 9,375,000
            // and S 150,000.
            r.w = Fmt1(1000.0 * td / uDash);
            r.Bload = uDash < g ? uDash : g;
            r.M = Fmt0((g - r.Bload / 2.0) * (r.Bload * static_cast<double>(r.w) / 4.0));
            r.S = Fmt0(r.Bload * static_cast<double>(r.w) / 2.0);
            loaded = true;
        }
    } else {
        // Here the force acts as a point load at mid-span, so a force of 300 and g = 200 give M =
        // 15,000,000, more than the spread load gives.
        r.M = Fmt0(1000.0 * td * g / 4.0);
        r.S = Fmt0(1000.0 * td / 2.0);
        loaded = true;
    }
    if (!loaded || !Positive(sigmaSa) || !Positive(tauSa))
        return out;
    // The stresses describe the entered thickness. The required thickness below does not depend on
    // it and is offered even before t2 is entered.
    if (Positive(t2)) {
        r.Z = Fmt0(static_cast<double>(u) * t2 * t2 / 6.0);
        r.A = Fmt0(static_cast<double>(t2) * u);
        // Z and A are rounded to whole numbers and can become 0 for tiny sizes, hence the tests
        // before dividing.
        if (r.Z > 0)
            r.sigma = Fmt1(r.M / static_cast<double>(r.Z));
        if (r.A > 0)
            r.tau = Fmt1(r.S / static_cast<double>(r.A));
    }
    // The bending and shear formulas are solved for the thickness, and the larger result governs.
    // M 9,375,000, S 150,000, u 200 and limits of 140 and 80 give about 44.8 for bending and 9.4
    // for shear.
    const float bend = UP(std::sqrt(6.0 * r.M / (static_cast<double>(sigmaSa) * u)), 1);
    const float shear = UP(r.S / (static_cast<double>(tauSa) * u), 1);
    r.t2Req = bend > shear ? bend : shear;
    r.RequiredThickness = r.t2Req;
    if (r.t2Req > 0)
        out.t2Label = std::string("(mm) ") + "(t2≧" + vb::Format(r.t2Req, "###0.0") + ")";
    return out;
}

} // namespace

PlateOutcome CalcBearingPlate(PedestalResults& r, const typHanInf& rec, float sigmaSa, float tauSa,
                              std::int16_t unitType)
{
    // Emptied before either model runs, so an early return cannot leave the side or thickness of a
    // previous calculation.
    r.RequiredSide.reset();
    r.RequiredThickness.reset();
    if (rec.KD_CalcType == 0)
        return PlateByModel0(r, rec, sigmaSa, tauSa, unitType);
    r.KeptX.reset();
    // unitType is not passed on: these models round the thickness to one decimal and label it in
    // mm whatever the unit.
    return PlateByModel12(r, rec, sigmaSa, tauSa);
}

std::optional<std::string> ValidateInputs(const typHanInf& rec, const PedestalResults& r)
{
    for (float v : {rec.KD_t1, rec.KD_a, rec.KD_b, rec.KD_h1, rec.KD_h2, rec.KD_h3})
        if (!Positive(v))
            return std::string(kMissing);
    switch (rec.KD_CalcType) {
    case 1:
        for (float v : {rec.KD_G, rec.KD_u, rec.KD_uDash, rec.KD_t2})
            if (!Positive(v))
                return std::string(kMissing);
        // The loaded width must fit on the plate; equal widths pass.
        if (rec.KD_u < rec.KD_uDash)
            return std::string(kWrong);
        break;
    case 2:
        for (float v : {rec.KD_G, rec.KD_u, rec.KD_t2})
            if (!Positive(v))
                return std::string(kMissing);
        break;
    default:
        for (float v : {rec.KD_Dr, rec.KD_G, rec.KD_D})
            if (!Positive(v))
                return std::string(kMissing);
        // The plate size is demanded only when KD_G exceeds KD_Dr; otherwise there is no overhang
        // to check, and u and t2 may stay blank.
        if (rec.KD_Dr < rec.KD_G) {
            if (!Positive(rec.KD_u) || !Positive(rec.KD_t2))
                return std::string(kMissing);
            // X is rounded to one decimal, so a KD_G barely above KD_Dr can still give 0. No
            // requirements exist then, and their absence is not an error.
            const bool xPositive = r.KeptX && *r.KeptX > 0;
            if (xPositive &&
                (!r.RequiredSide || !(*r.RequiredSide > 0) || !r.RequiredThickness || !(*r.RequiredThickness > 0)))
                return std::string(kNotComputable);
        }
        break;
    }
    return std::nullopt;
}

std::string ListUnmetConditions(const typHanInf& rec, const PedestalResults& r)
{
    std::string list;
    // A requirement that is absent counts as met, and so does a size exactly equal to it.
    const auto below = [](float value, const std::optional<float>& req) { return req && value < *req; };
    if (below(rec.KD_h1, r.h1Req))
        list += "・h1 ： A点の部材高\r";
    if (below(rec.KD_h2, r.h2Req))
        list += "・h2 ： B点の部材高\r";
    if (below(rec.KD_h3, r.h3Req))
        list += "・h3 ： 荷重作用点の部材高\r";
    if (rec.KD_CalcType == 0) {
        if (rec.KD_Dr < rec.KD_G) {
            const float side = r.bes > r.DrXDash ? r.bes : r.DrXDash;
            if (rec.KD_u < side)
                list += "・u  ： プレート辺長\r";
            // Without a shear requirement the bending value alone decides.
            const float shear = r.t2ShearReq0.value_or(0);
            const float thick = shear > r.t2BendReq0 ? shear : r.t2BendReq0;
            if (rec.KD_t2 < thick)
                list += "・t2 ： プレート厚さ\r";
        }
    } else if (rec.KD_t2 < r.t2Req) {
        list += "・t2 ： プレート厚さ\r";
    }
    return list;
}

std::string UnmetQuestion(const std::string& list)
{
    const std::string rule = "-----------------------";
    // The closing rule starts on its own line only because each list entry ends in "\r".
    return "以下の条件が満足していません。\r\r" + rule + "\r" + list + rule + "\r\r計算を続けますか？";
}

std::optional<DaizaDimensions> CalcDimensions(const DaizaInputs& in)
{
    // Only these five must be non-zero; n, m and alpha may be 0.
    for (float v : {in.G1, in.G2, in.E1, in.E2, in.D})
        if (v == 0 || v == kNotEnteredSingle)
            return std::nullopt;
    const auto picture = in.rounding == 1 ? std::string_view("0.0") : std::string_view("0");
    // The angle is narrowed to Single before the sine, cosine and tangent are taken, which affects
    // the last digits of the results.
    const float thetaSingle = static_cast<float>(in.alpha * kLibraryPi / 180.0);
    const double th = thetaSingle;
    const double s = std::sin(th), c = std::cos(th), t = std::tan(th);
    const double g1 = in.G1, g2 = in.G2, e1 = in.E1, e2 = in.E2, d = in.D, n = in.n, m = in.m;
    const double span = n + g1 + m;
    const double den2 = g2 + span - d * c;
    const double den3 = t * s + 2.0 * c;
    // An inclination or outline that puts a denominator at 0 has no
    // dimensions to offer.
    if (den2 == 0 || den3 == 0 || !std::isfinite(den2) || !std::isfinite(den3))
        return std::nullopt;
    // For G1 100, G2 80, E1 50, E2 60, D 40, n 50, m 50 and alpha 0, den2 is 240 and den3 is 2.
    // That gives h1 = 50, h2 = 13,600 / 240 = 56.67, h3 = 50 and a = 50; h2 is then shown as 57 or
    // 56.7.
    const double h1 = g1 * t + e1;
    const double h2 = (span * e2 - e2 * d * c + (d * s + e1) * g2) / den2;
    const double h3 = (2.0 * (n + g1) * s + 2.0 * e1 * c) / den3;
    const double a = ((2.0 * n - e1 * t) * c - g1 * s * t) / den3;
    for (double v : {h1, h2, h3, a})
        if (!std::isfinite(v))
            return std::nullopt;
    const double aRounded = std::nearbyint(a);
    // The range is tested before the cast because converting a floating value that does not fit
    // the integer type is undefined. a is a whole number whichever rounding is chosen.
    if (aRounded < std::numeric_limits<std::int16_t>::min() || aRounded > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    DaizaDimensions out;
    out.h1 = static_cast<float>(vb::FormatValue(h1, picture));
    out.h2 = static_cast<float>(vb::FormatValue(h2, picture));
    out.h3 = static_cast<float>(vb::FormatValue(h3, picture));
    out.a = static_cast<std::int16_t>(aRounded);
    return out;
}

bool DimensionsAcceptable(const DaizaDimensions& d)
{
    // The test sees rounded values, so a height of 0.4 in whole-number rounding has become 0 and
    // is refused.
    return d.a > 0 && d.h1 > 0 && d.h2 > 0 && d.h3 > 0;
}

} // namespace tarvek::reaction::pedestal
