#include "reaction/engine/basCalcGRASP.h"

#include "common/CommonEvent.h"
#include "common/basKikaku.h"
#include "common/vb.h"
#include "common/vbformat.h"
#include "reaction/engine/CalcPrep.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace tarvek::reaction::basCalcGRASP {

float OverhangLength(float rcSide, float baseSide)
{
    return (rcSide - baseSide - 80.0f - 320.0f) / 2.0f;
}

bool BarCountsForLoad(float x, std::int16_t& smallest, std::int16_t& largest)
{
    smallest = 0;
    largest = 0;
    if (x <= 50.0f)
        return false;
    if (x <= 100.0f) {
        smallest = 4;
        largest = 4;
        return true;
    }
    // The ceiling is the shared one, which takes a quotient within 0.00005 of
    // a whole number as that number. The counts go through the 16-bit
    // conversion, so a huge or missing overhang is an overflow rather than a
    // wrapped count.
    const auto bars = [](float overhang, float spacing) {
        return vb::CInt(2.0 * CommonEvent::RoundUpDigits(overhang / spacing, 0) + 4.0);
    };
    smallest = bars(x, 300.0f);
    largest = bars(x, 200.0f);
    return true;
}

namespace {

// The D16 bar is the third row of the rebar table.
constexpr std::size_t kD16Row = 2;

// Both roundings take and give the stored single-precision value; every
// value of the check is stored rounded, and later steps use it as stored.
float halfUp(double v, int decimals)
{
    return basKikaku::RoundHalfUp(static_cast<float>(v), decimals);
}

float upTo(double v, int decimals)
{
    return CommonEvent::RoundUpDigits(static_cast<float>(v), decimals);
}

const RebarRow* d16Of(const std::vector<RebarRow>& table)
{
    if (table.size() <= kD16Row)
        return nullptr;
    const RebarRow& bar = table[kD16Row];
    return bar.As > 0 && bar.Perimeter > 0 ? &bar : nullptr;
}

// What every check of a case reads besides the sizes.
struct CheckInputs {
    const typHanInf& han;
    const typHan2Inf& han2;
    int s;               // 1 SI, 0 gravitational units
    double u;            // 10 in SI (mm), 1 in gravitational units (cm)
    const RebarRow* d16; // null when the rebar table has no D16
};

CheckInputs inputsOf(const GraspCase& c)
{
    const int s = c.UnitType == 1 ? 1 : 0;
    return CheckInputs{c.Han, c.Han2, s, s == 0 ? 1.0 : 10.0, d16Of(c.RebarTable)};
}

void setGeometry(GraspCheckResult& r, const CheckInputs& in, float rcSide, float rcThickness, float plateSide,
                 float plateThickness, float lowerPlateSide)
{
    const double phi = in.d16 != nullptr ? in.d16->Phai : 0.0;
    r.RcSide = rcSide / 1000.0f;
    r.RcThickness = rcThickness / 1000.0f;
    const double depthMm =
        static_cast<double>(r.RcThickness * 1000.0f) - in.han2.Grasp_c - (in.han2.Grasp_dType == 0 ? phi : 0.0);
    r.EffectiveDepth = static_cast<float>(vb::FormatPlainValue(depthMm / 1000.0, "0.000"));
    r.PlateSide = plateSide / 1000.0f;
    r.PlateThickness = plateThickness / 1000.0f;
    r.LowerPlateSide = lowerPlateSide / 1000.0f;
    r.LowerPlateHalf = (lowerPlateSide / 2.0f) / 1000.0f;
    r.RcOverhang = (r.RcSide - r.PlateSide) / 2.0f;
    r.PlateOverhang = r.PlateSide / 2.0f - r.LowerPlateHalf;
}

// The RC plate and its bars: the bearing pressure, the loads, the required
// and provided rebar and the stresses, with verdicts 0 to 4. False when a
// value cannot be worked out (every divisor is checked first). Nothing here
// depends on the steel plate's thickness.
bool checkRcPlate(GraspCheckResult& r, GraspVerdicts& ng, const CheckInputs& in, std::int16_t n)
{
    const typHanInf& han = in.han;
    const int s = in.s;
    const double B = r.RcSide;
    const double d = r.EffectiveDepth;
    const double a1 = r.RcOverhang;
    const double sigmaSa = han.Kyoyou[6];
    if (!(B > 0) || !(r.RcThickness > 0) || !(d > 0) || !(sigmaSa > 0) || in.d16 == nullptr || n < 0)
        return false;
    const double tdDash = han.HoseiAnchor;

    r.RcArea = halfUp(B * B, 2);
    if (!(r.RcArea > 0))
        return false;
    r.RcPressure = upTo(tdDash / r.RcArea, 1 - s);
    ng[0] = han.IsSiji != 0 && r.RcPressure > han.Siji;
    r.RcLineLoad = halfUp(tdDash / B, 3 - s);
    r.RcMoment = halfUp(a1 * a1 * r.RcLineLoad / 2.0, 3 - s);
    r.RcShear = halfUp(r.RcLineLoad * a1, 3 - s);
    const double m1 = r.RcMoment;
    r.RequiredRebarArea = upTo(1000.0 * m1 / (sigmaSa * 7.0 / 8.0 * d), s == 1 ? 1 : 3);

    r.BarCount = n;
    r.RebarArea = halfUp(n * in.u * in.u * in.d16->As, 3 - 2 * s);
    if (n == 0) {
        // No bars: nothing carries the plate's tension. The ratios that
        // need bars read 0 rather than an earlier check's.
        r.RebarRatio = 0;
        r.NeutralAxisRatio = 0;
        r.LeverArmRatio = 0;
        r.StressRatio = 0;
        r.RebarStress = 0;
        r.ConcreteStress = 0;
        r.ShearStress = 0;
        r.BondStress = 0;
        ng[1] = ng[2] = ng[3] = ng[4] = true;
        return true;
    }
    const double as = r.RebarArea;
    r.RebarRatio = halfUp(as / (std::pow(10.0, 2 * s + 4) * d * B), 4);
    const double p = r.RebarRatio;
    if (!(p > 0))
        return false;
    r.NeutralAxisRatio = halfUp(std::sqrt((15.0 * p) * (15.0 * p) + 30.0 * p) - 15.0 * p, 3);
    r.LeverArmRatio = halfUp(1.0 - r.NeutralAxisRatio / 3.0, 3);
    r.StressRatio = halfUp(r.NeutralAxisRatio / (2.0 * p), 2);
    const double j = r.LeverArmRatio;
    if (!(r.StressRatio > 0) || !(j > 0))
        return false;
    r.RebarStress = upTo(1000.0 * m1 / (j * as * d), 1);
    ng[1] = r.RebarStress > han.Kyoyou[6];
    r.ConcreteStress = upTo(r.RebarStress / r.StressRatio, s + 1);
    ng[2] = r.ConcreteStress > han.Kyoyou[2];
    const double perimeter = in.u * in.d16->Perimeter;
    if (s == 1) {
        double tau = r.RcShear / (1000.0 * d * B);
        if (han.Type_SendanOuryoku == 1)
            tau /= j;
        r.ShearStress = upTo(tau, 3);
        r.BondStress = upTo(r.RcShear / (n * perimeter * d * j), 3);
    } else {
        double tau = r.RcShear / (d * B * 10.0);
        if (han.Type_SendanOuryoku == 1)
            tau /= j;
        r.ShearStress = upTo(tau, 2);
        r.BondStress = upTo(10.0 * r.RcShear / (n * perimeter * d * j), 2);
    }
    ng[3] = r.ShearStress > han.Kyoyou[3];
    ng[4] = r.BondStress > han.Kyoyou[5];
    return true;
}

// The steel base plate: its bearing pressure, loads and stresses, with
// verdicts 5 to 7. False when a value cannot be worked out. Nothing here
// depends on the RC plate's thickness or the bars.
bool checkSteelPlate(GraspCheckResult& r, GraspVerdicts& ng, const CheckInputs& in)
{
    const typHanInf& han = in.han;
    const int s = in.s;
    const double b = r.PlateSide;
    const double t = r.PlateThickness;
    const double a2 = r.PlateOverhang;
    if (!(b > 0) || !(t > 0))
        return false;
    const double tt = han.G_TL;

    r.PlateArea = halfUp(b * b, 3);
    if (!(r.PlateArea > 0))
        return false;
    r.PlatePressure = upTo(tt / r.PlateArea, 1 - s);
    ng[5] = r.PlatePressure > han.G_Jiban;
    r.PlateLineLoad = halfUp(tt / b, 3 - s);
    r.PlateMoment = halfUp(a2 * a2 * r.PlateLineLoad / 2.0, 3 - s);
    r.PlateShear = halfUp(r.PlateLineLoad * a2, 3 - s);
    const double m2 = r.PlateMoment;
    if (s == 1) {
        r.PlateBendingStress = upTo(6.0 * m2 / (t * t * b * 1000.0), 1);
        r.PlateShearStress = upTo(r.PlateShear / (b * t * 1000.0), 2);
    } else {
        r.PlateBendingStress = upTo(6.0 * m2 / (t * t * (b * 10.0)), 1);
        r.PlateShearStress = upTo(r.PlateShear / (b * 10.0 * t), 1);
    }
    ng[6] = r.PlateBendingStress > han.G_Ouryokudo[1];
    ng[7] = r.PlateShearStress > han.G_Ouryokudo[2];
    return true;
}

// A check that cannot be worked out: the geometry stays, the rest reads 0
// and nothing passes.
bool notComputed(GraspCase& c)
{
    GraspCheckResult& r = c.Result;
    GraspCheckResult geometry;
    geometry.RcSide = r.RcSide;
    geometry.RcThickness = r.RcThickness;
    geometry.EffectiveDepth = r.EffectiveDepth;
    geometry.PlateSide = r.PlateSide;
    geometry.LowerPlateHalf = r.LowerPlateHalf;
    geometry.LowerPlateSide = r.LowerPlateSide;
    geometry.PlateThickness = r.PlateThickness;
    geometry.RcOverhang = r.RcOverhang;
    geometry.PlateOverhang = r.PlateOverhang;
    r = geometry;
    for (int i = 0; i <= 7; ++i)
        c.Verdicts[static_cast<std::size_t>(i)] = true;
    return false;
}

bool anyOf(const GraspVerdicts& ng, int first, int last)
{
    for (int i = first; i <= last; ++i) {
        if (ng[static_cast<std::size_t>(i)])
            return true;
    }
    return false;
}

} // namespace

bool CalcGrasp(GraspCase& c, float rcSide, float rcThickness, float plateSide, float plateThickness,
               float lowerPlateSide, std::int16_t barCount)
{
    GraspCheckResult& r = c.Result;
    GraspVerdicts& ng = c.Verdicts;
    const CheckInputs in = inputsOf(c);
    ng.fill(false);
    r.Computed = false;
    setGeometry(r, in, rcSide, rcThickness, plateSide, plateThickness, lowerPlateSide);
    if (!checkRcPlate(r, ng, in, barCount) || !checkSteelPlate(r, ng, in))
        return notComputed(c);
    // Without bars the steel plate's stresses are not taken as passing either.
    if (barCount == 0)
        ng[6] = ng[7] = true;
    r.Computed = true;
    c.Han.G_Tekkin[1] = r.RebarArea;
    c.Han.G_Space[1] = 0;

    if (c.AutoG.AnchorPow == 0)
        return false;
    // Inside the sizing HanOK says the combination was checked, whatever its
    // verdict (the return value); the sizing sets the final HanOK itself.
    const bool ok = !anyOf(ng, 0, 7);
    typHanAutoG& a = c.AutoG;
    a.HanOK = -1;
    a.HanIndex = 1;
    a.HanHaba = r.RcSide;
    a.HanTakasa = r.RcThickness;
    a.Bars = "D16";
    a.BarCnt = barCount;
    a.Stirrup.clear();
    a.StirrupSpc = 0;
    return ok;
}

namespace {

// The base plates the search walks: row k of the base-plate table is the
// plate of side 300 + 100·k mm.
constexpr int kBasePlateCount = 5;

std::string whyNotSized(const typHanInf& han, const typHanAutoG& autoG, const GraspMemberTables& members,
                        const std::vector<RebarRow>& rebar)
{
    if (!(autoG.AnchorPow > 0))
        return "設計アンカー力が0以下のため、GRASPの寸法を決められません。";
    if (han.IsSiji != 0 && !(han.Siji > 0))
        return "地盤の許容支持力が0以下のため、GRASPの寸法を決められません。";
    if (members.RCPlateTable.empty())
        return "RC受圧板の規格がないため、GRASPの寸法を決められません。";
    if (members.BasePlateTable.size() < kBasePlateCount)
        return "鋼製支圧板の規格が5行に満たないため、GRASPの寸法を決められません。";
    if (han.G_Type_Saku < 0 || han.G_Type_Saku >= static_cast<int>(members.LowerBasePlateTable.size()))
        return "削孔タイプの下部敷板がないため、GRASPの寸法を決められません。";
    if (d16Of(rebar) == nullptr)
        return "鉄筋表のD16（3行目）がないため、GRASPの寸法を決められません。";
    if (!(han.Kyoyou[6] > 0))
        return "鉄筋の許容引張応力度が0以下のため、GRASPの寸法を決められません。";
    return {};
}

} // namespace

std::string SizeGraspBody(GraspCase& c, const GraspMemberTables& members)
{
    typHanInf& han = c.Han;
    typHanAutoG& a = c.AutoG;
    // Nothing of an earlier pattern stays in the results.
    a.HanOK = 0;
    a.HanIndex = 0;
    a.HanHaba = 0;
    a.HanTakasa = 0;
    a.Bars.clear();
    a.BarCnt = 0;
    a.Stirrup.clear();
    a.StirrupSpc = 0;
    a.BasePlateHaba = 0;
    a.BasePlateAtusa = 0;

    han.SekkeiAnchor = a.AnchorPow;
    han.HoseiAnchor = han.Hosei == 1
                          ? calcprep::CorrectAnchorForce(han.SekkeiAnchor, han.Hosei_H, han.Hosei_V, c.UnitType)
                          : han.SekkeiAnchor;
    han.G_TL = han.G_TL_X != 0 ? vb::CSng(static_cast<double>(han.HoseiAnchor) * han.G_TL_X / 100.0) : han.HoseiAnchor;

    if (std::string why = whyNotSized(han, a, members, c.RebarTable); !why.empty())
        return why;

    // The side on which the anchor force meets the allowable bearing
    // capacity, to 0.1 m upward; else the smallest RC plate.
    float side =
        han.IsSiji != 0
            ? CommonEvent::RoundUpDigits(vb::CSng(std::sqrt(static_cast<double>(han.SekkeiAnchor) / han.Siji)), 1)
            : members.RCPlateTable.front().Hen / 1000.0f;
    if (!CommonEvent::CompareWithOperator(side, "<=", a.value[1]) &&
        !CommonEvent::CompareWithOperator(side, "<=", a.value[2]))
        return {};

    side = std::max(a.value[1], a.value[2]);
    a.HanHaba = side;
    const float sideMm = side * 1000.0f;
    const double wanted = vb::FormatPlainValue(sideMm, "0");
    const auto rc = std::find_if(members.RCPlateTable.begin(), members.RCPlateTable.end(),
                                 [&](const RCPlateRow& row) { return row.Hen >= wanted; });
    if (rc == members.RCPlateTable.end())
        return {};

    struct Candidate {
        float side;
        int row;
        std::int16_t fewest;
        std::int16_t most;
    };
    std::array<Candidate, kBasePlateCount> candidates{};
    int count = 0;
    for (int k = 1; k <= kBasePlateCount; ++k) {
        const float plate = 300.0f + 100.0f * static_cast<float>(k);
        std::int16_t fewest = 0;
        std::int16_t most = 0;
        if (BarCountsForLoad(OverhangLength(rc->Hen, plate), fewest, most))
            candidates[static_cast<std::size_t>(count++)] = {plate, k, fewest, most};
    }

    // The first combination that passes, in the order that prefers the
    // smallest base plate, then the thinnest RC plate, the first base-plate
    // thickness and the fewest bars. The RC plate's half of the check does
    // not depend on the base plate's thickness and the steel plate's half
    // not on the RC plate or the bars, so each half is worked out once per
    // combination it depends on (on a scratch result), and only a
    // combination whose halves both pass is checked in full; the search
    // ends on the check of the last combination as a full walk would.
    const float lowerSide = members.LowerBasePlateTable[static_cast<std::size_t>(han.G_Type_Saku)].Hen;
    const CheckInputs in = inputsOf(c);
    GraspCheckResult scratch;
    GraspVerdicts scratchNg{};
    enum : std::int8_t { Unknown, Passes, Fails };
    std::vector<std::int8_t> rcHalf;
    struct Combination {
        float plate = 0, h = 0, thickness = 0;
        std::int16_t n = 0;
    };
    std::optional<Combination> last;
    const auto firstPassing = [&]() -> bool {
        for (int i = 0; i < count; ++i) {
            const Candidate& cand = candidates[static_cast<std::size_t>(i)];
            const BasePlateRow& plate = members.BasePlateTable[static_cast<std::size_t>(cand.row - 1)];
            const std::array<float, 3> thicknesses{plate.Atsusa1, plate.Atsusa2, plate.Atsusa3};
            std::array<std::int8_t, 3> steelHalf{};
            const int counts = cand.most >= cand.fewest ? (cand.most - cand.fewest) / 2 + 1 : 0;
            for (const float h : {300.0f, 400.0f, 500.0f, 600.0f}) {
                rcHalf.assign(static_cast<std::size_t>(counts), Unknown);
                for (std::size_t ti = 0; ti < thicknesses.size(); ++ti) {
                    const float thickness = thicknesses[ti];
                    for (int ni = 0; ni < counts; ++ni) {
                        const auto n = static_cast<std::int16_t>(cand.fewest + 2 * ni);
                        last = Combination{cand.side, h, thickness, n};
                        std::int8_t& rc = rcHalf[static_cast<std::size_t>(ni)];
                        if (rc == Unknown) {
                            scratchNg.fill(false);
                            setGeometry(scratch, in, sideMm, h, cand.side, thickness, lowerSide);
                            rc = checkRcPlate(scratch, scratchNg, in, n) && !anyOf(scratchNg, 0, 4) ? Passes : Fails;
                        }
                        if (rc == Fails)
                            continue;
                        std::int8_t& steel = steelHalf[ti];
                        if (steel == Unknown) {
                            scratchNg.fill(false);
                            setGeometry(scratch, in, sideMm, h, cand.side, thickness, lowerSide);
                            steel = checkSteelPlate(scratch, scratchNg, in) && !anyOf(scratchNg, 5, 7) ? Passes : Fails;
                        }
                        if (steel == Fails)
                            continue;
                        if (!CalcGrasp(c, sideMm, h, cand.side, thickness, lowerSide, n))
                            continue;
                        a.HanTakasa = h / 1000.0f;
                        a.BasePlateHaba = plate.Hen / 1000.0f;
                        a.BasePlateAtusa = thickness / 1000.0f;
                        a.BarCnt = n;
                        return true;
                    }
                }
            }
        }
        if (last)
            CalcGrasp(c, sideMm, last->h, last->plate, last->thickness, lowerSide, last->n);
        return false;
    };
    // A body has all four sizes: a base-plate row without its side is none.
    if (firstPassing() && a.HanTakasa != 0 && a.BasePlateHaba != 0 && a.BasePlateAtusa != 0) {
        a.HanOK = -1;
        han.G_TekkinNum = std::to_string(a.BarCnt);
        return {};
    }
    // The checks tried have left their bars in the record: no body passed.
    a.HanOK = 0;
    a.HanIndex = 0;
    a.HanTakasa = 0;
    a.Bars.clear();
    a.BarCnt = 0;
    a.Stirrup.clear();
    a.StirrupSpc = 0;
    a.BasePlateHaba = 0;
    a.BasePlateAtusa = 0;
    return {};
}

} // namespace tarvek::reaction::basCalcGRASP
