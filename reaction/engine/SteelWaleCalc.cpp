/*
 * Checks steel wale members, H sections or channels, against an inclined anchor force.
 * CheckSettings vets the inputs, then BuildMemberRows sends each catalogue row marked for use
 * through CalcMember, which finds the eccentricity, shares the load between the two sides, derives
 * moments and shears, and compares the stresses with the allowables. Intermediate results are
 * rounded at once and the rounded values feed the next step, so moving or merging a rounding can
 * change a verdict close to a limit. typKHKekka gathers the values on the way, and unitType
 * selects digits and conversion factors.
 */
#include "reaction/engine/SteelWaleCalc.h"
#include "common/LibraryPi.h"
#include "reaction/engine/SteelRounding.h"

#include "common/CommonEvent.h"
#include "common/VbError.h"
#include "common/basKikaku.h"
#include "common/notentered.h"
#include "common/vbformat.h"

#include <cmath>

namespace tarvek::reaction::steelwale {

namespace {

constexpr double kPi = kLibraryPi;

float R(double x, int n)
{
    return steelrounding::RHU(x, n);
}

// Used for the stresses, which are rounded away from the favourable side: 123.41 is judged as
// 123.5 at one digit.
float U(double x, int n)
{
    return steelrounding::UP(x, n);
}

// Formatted with the picture and read back.
double F(double x, vb::PlainPicture picture)
{
    return vb::FormatPlainValue(x, picture);
}

// The first when it is greater than the second, else the second.
float Larger(float a, float b)
{
    return a > b ? a : b;
}

bool IsSi(std::int16_t unitType)
{
    return unitType == 1;
}

bool IsChannel(std::int16_t kouzai)
{
    // Any value other than 1 is handled as an H section.
    return kouzai == 1;
}

} // namespace

// ---- the settings dialog ---------------------------------------------------

void DeriveConcentratedSpacings(const typHanInf& rec, typHan2Inf& rec2)
{
    // Only concentrated loading uses these spacings; otherwise rec2 is left untouched.
    if (rec.KH_Sayou != 1)
        return;
    // A missing input is passed on as the not-entered marker instead of entering the subtraction.
    if (isNotEntered(rec.KH_l) || isNotEntered(rec.KH_ll)) {
        rec2.KH_S_lr = kNotEnteredSingle;
    } else {
        const float rest = rec.KH_l - rec.KH_ll;
        // A span of 3 with a left part of 1 leaves 2. A left part longer than the span leaves 0
        // here, and CheckSettings refuses such an input.
        rec2.KH_S_lr = rest < 0 ? 0.0f : rest;
    }
    rec2.KH_S_LB = isNotEntered(rec.KH_l) ? kNotEnteredSingle : rec.KH_l;
}

// An absent value is stored as a marker, not as zero, because CheckSettings tells them apart: a
// corrosion allowance of 0 is accepted, a missing one is refused.
void StoreEntry(float& field, std::optional<double> value)
{
    field = value ? static_cast<float>(*value) : kNotEnteredSingle;
}

void StoreEntry(std::int16_t& field, std::optional<double> value)
{
    // lround takes halves away from zero, so 2.5 is stored as 3.
    field = value ? static_cast<std::int16_t>(std::lround(*value)) : kNotEnteredInteger;
}

std::string InclinationRangeMessage(float lower, float upper)
{
    return "アンカー傾角が制限範囲を超えています。 \r入力範囲：  " + vb::Format(lower, "0.0") + "°～ " +
           vb::Format(upper, "0.0") +
           "° \r\r※アンカー傾角の制限はメニュー[アンカー情報]-[アンカー制限]-[アンカー傾角の制限]で変更できます。";
}

// Stops at the first failure, so the order decides which message appears. It also lets later
// checks rely on earlier ones: the left spacing is compared with the span only once both are known
// to be entered.
SettingsCheck CheckSettings(typHanInf& rec)
{
    const bool uniform = rec.KH_Sayou != 1;
    const auto refuse = [](const char* text) { return SettingsCheck{false, text}; };
    if (rec.KH_Td == 0 || isNotEntered(rec.KH_Td))
        return refuse("設計アンカー力が入力されていません。");
    // Demanded for H sections only, since CalcSection ignores corrosion for channels.
    if (rec.KH_Kouzai == 0 && isNotEntered(rec.KH_Sabishiro))
        return refuse("腐食しろが入力されていません。");
    if (uniform && (isNotEnteredInteger(rec.KH_ln) || rec.KH_ln < 1))
        return refuse("スパン数は1以上を入力してください");
    if (isNotEntered(rec.KH_l) || rec.KH_l <= 0)
        return refuse("スパン長を入力してください");
    if (!uniform) {
        if (isNotEntered(rec.KH_ll))
            return refuse("左間隔長が入力されていません。");
        if (rec.KH_ll > rec.KH_l)
            return refuse("左間隔長がスパン長を超えています。");
    } else {
        if (isNotEntered(rec.KH_ll))
            return refuse("左張出し長が入力されていません。");
        if (isNotEntered(rec.KH_lr))
            return refuse("右張出し長が入力されていません。");
        if (isNotEntered(rec.KH_LB))
            return refuse("ブラケット間隔が入力されていません。");
    }
    if (isNotEntered(rec.KH_alfa))
        return refuse("アンカー傾角が入力されていません。");
    // Both limits are inclusive; an inclination equal to either one passes.
    if (rec.KH_alfa < rec.AlfaLimit1 || rec.KH_alfa > rec.AlfaLimit2)
        return SettingsCheck{false, InclinationRangeMessage(rec.AlfaLimit1, rec.AlfaLimit2)};
    if (rec.KH_nmCalcType != 0 && (isNotEntered(rec.KH_n) || isNotEntered(rec.KH_m)))
        return refuse("作用点の偏心距離が入力されていません。");
    if (rec.KH_nmCalcType == 0 && isNotEntered(rec.KH_d3))
        return refuse("d3が入力されていません。");
    // This path changes the record and still succeeds, with a notice as its text. Callers must
    // therefore judge by the flag, not by whether the text is empty.
    if (rec.KH_Honsuu == 1) {
        rec.KH_Honsuu = 0;
        return SettingsCheck{true, kOneMemberNotice};
    }
    return SettingsCheck{true, {}};
}

// ---- one member -------------------------------------------------------------

CatalogueMember CatalogueMemberOf(const HanTables& tables, std::int16_t kouzai, int row)
{
    CatalogueMember c;
    const auto at = [](const auto& table, int r) -> const auto&
    {
        // Catalogue rows count from 1, so row 1 is element 0.
        return table.at(static_cast<std::size_t>(r - 1));
    };
    // Channel rows have no nominal sizes, so H is element 0 here but element 2 for H sections. The
    // second radius and the second moments are passed over because the calculation needs only the
    // moduli.
    if (IsChannel(kouzai)) {
        const auto& v = at(tables.ChannelTable, row).Values;
        c.H = static_cast<float>(v[0]);
        c.B = static_cast<float>(v[1]);
        c.t1 = static_cast<float>(v[2]);
        c.t2 = static_cast<float>(v[3]);
        c.r = static_cast<float>(v[4]);
        c.A = static_cast<float>(v[6]);
        c.W = static_cast<float>(v[7]);
        c.Zx = static_cast<float>(v[10]);
        c.Zy = static_cast<float>(v[11]);
    } else {
        const auto& v = at(tables.HSectionTable, row).Values;
        c.NominalHeight = static_cast<float>(v[0]);
        c.NominalSide = static_cast<float>(v[1]);
        c.H = static_cast<float>(v[2]);
        c.B = static_cast<float>(v[3]);
        c.t1 = static_cast<float>(v[4]);
        c.t2 = static_cast<float>(v[5]);
        c.r = static_cast<float>(v[6]);
        c.A = static_cast<float>(v[7]);
        c.W = static_cast<float>(v[8]);
        c.Zx = static_cast<float>(v[11]);
        c.Zy = static_cast<float>(v[12]);
    }
    return c;
}

// Tdx, n and m are taken from the result as already rounded, so a bracket calculation fed with
// them starts from the same figures.
BracketWaleMember BracketMemberOf(const typKHKekka& chosen)
{
    BracketWaleMember m;
    m.H = chosen.H;
    m.B = chosen.B;
    m.t1 = chosen.t1;
    m.t2 = chosen.t2;
    m.W = chosen.W;
    m.L = chosen.L;
    m.Tdx = chosen.Tdx;
    m.n = chosen.n;
    m.m = chosen.m;
    return m;
}

bool IsMarkedForUse(const HanTables& tables, std::int16_t kouzai, int row)
{
    const auto index = static_cast<std::size_t>(row - 1);
    return IsChannel(kouzai) ? tables.ChannelTable.at(index).IsSelect : tables.HSectionTable.at(index).IsSelect;
}

Eccentricity CalcEccentricity(std::int16_t kouzai, float H, float B, float t1, float d3, float alfa)
{
    Eccentricity e;
    // The offset gained over the member's depth: H = 200 at 15° gives 53.6, rounded to 54. With d3
    // = 100, d1 is then (100 - 54) / 2 = 23. A d2 larger than d3 makes d1 negative.
    e.d2 = R(H * std::tan(alfa * kPi / 180.0), 0);
    e.d1 = R((static_cast<double>(d3) - e.d2) / 2.0, 1);
    if (IsChannel(kouzai)) {
        // For channels the web thickness takes the place of the flange width.
        e.L = static_cast<float>(F(static_cast<double>(t1) + d3, "0"));
        e.n = static_cast<float>(F(t1 / 2.0 + e.d1, "0"));
    } else {
        e.L = B + d3;
        e.n = static_cast<float>(F(B / 2.0 + e.d1, "0"));
    }
    // Taken as the remainder, so n and m add up to L despite the rounding of n. With B = 200, d3 =
    // 100 and d1 = 23, L is 300, n 123 and m 177.
    e.m = e.L - e.n;
    return e;
}

// Selector 1 gives the moment at the support of the longer overhang, any other value the moment
// within the spans. Overhangs enter the span formula only for a single span; for more spans fixed
// continuous-beam coefficients apply.
float BeamMoment(int selector, std::int16_t spans, float w, float l, float ll, float lr)
{
    const double a = ll <= lr ? lr : ll;
    const double b = ll <= lr ? ll : lr;
    const double W = w;
    const double L = l;
    if (selector == 1)
        return static_cast<float>(W * a * a / 2.0);
    switch (spans) {
    case 1:
        // The overhangs relieve the span: w = 10, l = 4, a = 1 and b = 0.5 give 16.92, against 20
        // without overhangs.
        return static_cast<float>(W * ((L - a) * (L - a) - b * b) * ((L + a) * (L + a) - b * b) / (8.0 * L * L));
    case 2:
        return static_cast<float>(W * L * L / 8.0);
    case 3:
        return static_cast<float>(W * L * L / 10.0);
    default:
        return static_cast<float>(W * L * L / 9.0);
    }
}

// The selector runs the other way round from BeamMoment: here 0 is the overhang and the other
// values are the spans.
float BeamShear(int selector, std::int16_t spans, float w, float l, float ll, float lr)
{
    const double a = ll <= lr ? lr : ll;
    const double b = ll <= lr ? ll : lr;
    const double W = w;
    const double L = l;
    if (selector == 0)
        return static_cast<float>(W * a);
    switch (spans) {
    case 1:
        if (ll == lr)
            return static_cast<float>(W * L / 2.0);
        // The larger reaction-side shear, next to the longer overhang: w = 10, l = 4, a = 1 and b
        // = 0.5 give 20.94. With equal overhangs it reduces to the w * l / 2 above.
        return static_cast<float>((L * L + a * a - b * b) * W / (2.0 * L));
    case 2:
        return static_cast<float>(5.0 * W * L / 8.0);
    case 3:
        return static_cast<float>(3.0 * W * L / 5.0);
    default:
        return static_cast<float>(17.0 * W * L / 28.0);
    }
}

// m + n and the span length must not be zero, as both are divisors. The callers here ensure that m
// and n are positive before the call.
void CalcWaleForces(const typHanInf& rec, const typHan2Inf& rec2, std::int16_t unitType, float m, float n,
                    typKHKekka& k)
{
    const int j = IsSi(unitType) ? 2 : 3;
    const double alfa = rec.KH_alfa * kPi / 180.0;
    k.Tdx = R(rec.KH_Td * std::cos(alfa), j);
    k.Tdy = R(rec.KH_Td * std::sin(alfa), j);
    const double mn = static_cast<double>(m) + n;
    // Lever rule: the side closer to the load takes more. With m = 177 and n = 123 the first side
    // gets 0.59 of Tdx and the second 0.41.
    const double upper = m / mn;
    const double lower = n / mn;
    const float l = rec.KH_l;
    if (rec.KH_Sayou != 1) {
        const std::int16_t N = rec.KH_ln;
        const float ll = rec.KH_ll;
        const float lr = rec.KH_lr;
        // Turns N + 1 anchor loads into a uniform load over the full length, overhangs included:
        // two spans of 3 with overhangs of 1 give 3 / 8 = 0.375 loads per unit length.
        const double spread = (N + 1.0) / (static_cast<double>(N) * l + ll + lr);
        k.w1 = R(upper * k.Tdx * spread, j);
        k.w2 = R(lower * k.Tdx * spread, j);
        k.M1a = R(BeamMoment(0, N, k.w1, l, ll, lr), 2);
        k.M1b = R(BeamMoment(1, N, k.w1, l, ll, lr), 2);
        k.Mx1max = Larger(k.M1a, k.M1b);
        k.S1a = R(BeamShear(0, N, k.w1, l, ll, lr), 2);
        k.S1b = R(BeamShear(1, N, k.w1, l, ll, lr), 2);
        k.Sx1max = Larger(k.S1a, k.S1b);
        k.M2a = R(BeamMoment(0, N, k.w2, l, ll, lr), 2);
        k.M2b = R(BeamMoment(1, N, k.w2, l, ll, lr), 2);
        k.Mx2max = Larger(k.M2a, k.M2b);
        k.S2a = R(BeamShear(0, N, k.w2, l, ll, lr), 2);
        k.S2b = R(BeamShear(1, N, k.w2, l, ll, lr), 2);
        k.Sx2max = Larger(k.S2a, k.S2b);
        // Across the wale the load stays a point load at the middle of the bracket spacing, hence
        // a quarter of spacing times force: 2 and 200 give 100.
        k.Mymax = R(rec.KH_LB / 4.0 * k.Tdy, 2);
        k.SyA = R(k.Tdy / 2.0, 2);
        k.Symax = k.SyA;
        return;
    }
    const double a = rec.KH_ll;
    // Depends on DeriveConcentratedSpacings having run for the present span and left part, so that
    // a + b equals l.
    const double b = rec2.KH_S_lr;
    k.P1 = R(upper * k.Tdx, j);
    k.P2 = R(lower * k.Tdx, j);
    // Simple beam with one point load: l = 3, a = 1, b = 2 and P1 = 90 give a moment of 60, a left
    // shear of 60 and a right shear of 30. There is no overhang moment, so M1b is not set.
    k.M1a = R(a * b / l * k.P1, 2);
    k.Mx1max = k.M1a;
    k.S1a = R(b / l * k.P1, 2);
    k.S1b = R(a / l * k.P1, 2);
    k.Sx1max = Larger(k.S1a, k.S1b);
    k.M2a = R(a * b / l * k.P2, 2);
    k.Mx2max = k.M2a;
    k.S2a = R(b / l * k.P2, 2);
    k.S2b = R(a / l * k.P2, 2);
    k.Sx2max = Larger(k.S2a, k.S2b);
    k.Mymax = R(a * b / l * k.Tdy, 2);
    k.SyA = R(b / l * k.Tdy, 2);
    k.SyB = R(a / l * k.Tdy, 2);
    k.Symax = Larger(k.SyA, k.SyB);
}

SectionValues CalcSection(std::int16_t kouzai, const CatalogueMember& member, float corrosion, std::int16_t unitType)
{
    SectionValues s;
    const bool si = IsSi(unitType);
    // Channels, and H sections without corrosion, use the catalogue moduli. The negated comparison
    // sends a NaN this way too.
    if (IsChannel(kouzai) || !(corrosion > 0)) {
        // Areas leave this function in mm2 whatever the unit type; checkMember converts them. The
        // moduli already follow the unit type, with the factor 1000 turning cm3 into mm3.
        s.Aweb = R((static_cast<double>(member.H) - 2.0 * member.t2) * member.t1, 0);
        s.Afra = R(2.0 * member.t2 * member.B, 0);
        s.Zx = si ? member.Zx * 1000.0f : member.Zx;
        s.Zy = si ? member.Zy * 1000.0f : member.Zy;
        return s;
    }
    const double c = corrosion;
    s.Corroded = true;
    // Corrosion takes c off both faces, so H = 200, t1 = 8 and t2 = 12 become 198, 6 and 10 for c
    // = 1. The fillet radius grows by c instead, as its surface recedes.
    const double Bc = F(member.B - 2 * c, "0.0");
    const double Hc = F(member.H - 2 * c, "0.0");
    const double t1c = F(member.t1 - 2 * c, "0.0");
    const double t2c = F(member.t2 - 2 * c, "0.0");
    const double hw = F(Hc - 2 * t2c, "0.0");
    const double rc = F(member.r + c, "0.00");
    const double af = F(0.2146 * rc * rc, "0.000000");
    const double bo = Bc - t1c;
    const double fillet = 0.0075 * std::pow(rc, 4);
    // Outer rectangle less the voids beside the web, plus four fillets moved to the axis by the
    // parallel axis theorem: own second moment plus area times squared distance.
    double Ix = Bc * std::pow(Hc, 3) / 12.0 - bo * std::pow(hw, 3) / 12.0 +
                4.0 * (fillet + af * std::pow(hw / 2.0 - 0.2234 * rc, 2));
    // Here each void lies off the axis, so it needs its own shift of half the web plus half the
    // void's width.
    double Iy = Hc * std::pow(Bc, 3) / 12.0 -
                2.0 * (std::pow(bo / 2.0, 3) * hw / 12.0 + (bo / 2.0 * hw) * std::pow(t1c / 2.0 + bo / 4.0, 2)) +
                4.0 * (fillet + af * std::pow(t1c / 2.0 + 0.2234 * rc, 2));
    if (si) {
        Ix = F(Ix, "0");
        Iy = F(Iy, "0");
        s.Zx = static_cast<float>(F(Ix / (Hc / 2.0), "0"));
        s.Zy = static_cast<float>(F(Iy / (Bc / 2.0), "0"));
    } else {
        // From mm4 to cm4; the later factor 10 allows for a half depth still in mm. For example,
        // 45,000,000 mm4 becomes 4500 cm4, and 4500 * 10 / 99 gives 454.55 cm3.
        Ix = F(Ix / 10000.0, "0.00");
        Iy = F(Iy / 10000.0, "0.00");
        s.Zx = static_cast<float>(F(Ix * 10.0 / (Hc / 2.0), "0.00"));
        s.Zy = static_cast<float>(F(Iy * 10.0 / (Bc / 2.0), "0.00"));
    }
    s.Aweb = static_cast<float>(F((Hc - 2 * t2c) * t1c, "0"));
    s.Afra = static_cast<float>(F(2 * t2c * Bc, "0"));
    s.Bc = static_cast<float>(Bc);
    s.Hc = static_cast<float>(Hc);
    s.t1c = static_cast<float>(t1c);
    s.t2c = static_cast<float>(t2c);
    return s;
}

SteelAllowables WaleAllowables(const HanTables& tables, const typHanInf& rec, std::int16_t unitType)
{
    return PickSteelAllowables(SteelWaleAllowableTable(tables, rec.KH_KouzaiType), rec.KH_Kyoyou, unitType);
}

namespace {

MemberResult checkMember(const typHanInf& rec, const typHan2Inf& rec2, std::int16_t unitType,
                         const SteelAllowables& allowables, const CatalogueMember& member)
{
    MemberResult r;
    typKHKekka& k = r.Kekka;
    // Allowables and dimensions are stored ahead of the early returns, so a row that cannot be
    // computed still has them to show.
    k.SigmaSa = static_cast<float>(allowables.Sigma);
    k.TauSa = static_cast<float>(allowables.Tau);
    // With entered distances d1, d2 and L are not set, which is why the grid shows dashes for the
    // first two.
    if (rec.KH_nmCalcType == 1) {
        k.n = rec.KH_n;
        k.m = rec.KH_m;
    } else {
        const Eccentricity e = CalcEccentricity(rec.KH_Kouzai, member.H, member.B, member.t1, rec.KH_d3, rec.KH_alfa);
        k.d2 = e.d2;
        k.d1 = e.d1;
        k.L = e.L;
        k.n = e.n;
        k.m = e.m;
    }
    k.H = member.H;
    k.B = member.B;
    k.t1 = member.t1;
    k.t2 = member.t2;
    k.W = member.W;
    // A gap too small for the member's inclined depth leaves no lever arm on
    // one side: the share rule would divide by zero or turn a load around.
    if (!(k.n > 0) || !(k.m > 0)) {
        r.Computable = false;
        return r;
    }
    // m goes before n. Both are floats, so swapping them would compile and silently exchange the
    // two sides' loads.
    CalcWaleForces(rec, rec2, unitType, k.m, k.n, k);

    const bool si = IsSi(unitType);
    const SectionValues s = CalcSection(rec.KH_Kouzai, member, rec.KH_Sabishiro, unitType);
    k.Zx = s.Zx;
    k.Zy = s.Zy;
    if (si) {
        k.Awebmm = s.Aweb;
        k.Aframm = s.Afra;
    } else {
        k.Awebcm = s.Aweb / 100.0f;
        k.Afracm = s.Afra / 100.0f;
    }
    if (s.Corroded) {
        k.Bc = s.Bc;
        k.Hc = s.Hc;
        k.t1c = s.t1c;
        k.t2c = s.t2c;
    }
    const double aweb = si ? k.Awebmm : k.Awebcm;
    const double afra = si ? k.Aframm : k.Afracm;
    // Corrosion can use up a plate: c = 4 on a web of 8 leaves no web area, and the divisions
    // below would fail.
    if (!(k.Zx > 0) || !(k.Zy > 0) || !(aweb > 0) || !(afra > 0)) {
        r.Computable = false;
        return r;
    }
    // In SI, 1e6 takes kN·m to N·mm: a moment of 60 over a modulus of 472,000 mm3 gives 127.12,
    // rounded up to 127.2.
    const double kM = si ? 1e6 : 1e5;
    const int kd = si ? 2 : 1;
    k.Sigma1 = U(k.Mx1max * kM / k.Zx, 1);
    k.Tau1 = U(k.Sx1max * 1000.0 / aweb, kd);
    // Only the second side carries the bending across the wale, so its stress adds both axes.
    k.Sigma2 = U(k.Mx2max * kM / k.Zx + k.Mymax * kM / k.Zy, 1);
    k.TauX2 = U(k.Sx2max * 1000.0 / aweb, kd);
    k.TauY2 = U(k.Symax * 1000.0 / afra, kd);

    // The comparisons are strict: a stress equal to the allowable fails.
    r.Ok.Sigma1 = k.Sigma1 < k.SigmaSa;
    r.Ok.Sigma2 = k.Sigma2 < k.SigmaSa;
    r.Ok.Tau1 = k.Tau1 < k.TauSa;
    r.Ok.TauX2 = k.TauX2 < k.TauSa;
    r.Ok.TauY2 = k.TauY2 < k.TauSa;
    return r;
}

} // namespace

MemberResult CalcMember(const typHanInf& rec, const typHan2Inf& rec2, std::int16_t unitType,
                        const SteelAllowables& allowables, const CatalogueMember& member)
{
    try {
        return checkMember(rec, rec2, unitType, allowables, member);
    } catch (const VbError& e) {
        // A value beyond the rounding's range (an inclination near 90° makes
        // d2 grow without bound) cannot be checked.
        if (e.number() != VbError::kOverflow)
            throw;
        // The partly filled result was lost with the exception, so the dimensions and allowables
        // are set again.
        MemberResult r;
        r.Kekka.H = member.H;
        r.Kekka.B = member.B;
        r.Kekka.t1 = member.t1;
        r.Kekka.t2 = member.t2;
        r.Kekka.W = member.W;
        r.Kekka.SigmaSa = static_cast<float>(allowables.Sigma);
        r.Kekka.TauSa = static_cast<float>(allowables.Tau);
        r.Computable = false;
        return r;
    }
}

// ---- the result window's member grid ---------------------------------------

namespace {

GridCell Num(double v)
{
    GridCell c;
    c.Number = v;
    return c;
}

GridCell Text(std::string t)
{
    GridCell c;
    c.Text = std::move(t);
    return c;
}

GridCell Stress(double v, bool ok, bool computable)
{
    GridCell c = computable ? Num(v) : Text("-");
    // A value that could not be computed shows a dash and is also marked as out.
    c.Out = !computable || !ok;
    return c;
}

} // namespace

std::vector<MemberRow> BuildMemberRows(const HanTables& tables, const typHanInf& rec, const typHan2Inf& rec2,
                                       std::int16_t unitType, const SteelAllowables& allowables, bool showOut,
                                       std::vector<typKHKekka>& list)
{
    std::vector<MemberRow> rows;
    // `list` grows in step with the returned rows, so equal indexes belong together. Skipped
    // members are absent from both, and CatalogueRow leads back to the table.
    list.clear();
    const std::int16_t kouzai = rec.KH_Kouzai;
    const int count = tables.SteelSectionCount[IsChannel(kouzai) ? 1 : 0];
    const bool direct = rec.KH_nmCalcType == 1;
    for (int row = 1; row <= count; ++row) {
        if (!IsMarkedForUse(tables, kouzai, row))
            continue;
        const CatalogueMember member = CatalogueMemberOf(tables, kouzai, row);
        const MemberResult result = CalcMember(rec, rec2, unitType, allowables, member);
        const bool out = !result.Computable || !result.Ok.AllOk();
        if (out && !showOut)
            continue;
        const typKHKekka& k = result.Kekka;
        MemberRow r;
        r.CatalogueRow = row;
        // A member that merely fails its check can still be selected; one without computed values
        // cannot.
        r.Selectable = result.Computable;
        auto& c = r.Cells;
        if (!IsChannel(kouzai)) {
            c[2] = Num(member.NominalHeight);
            c[3] = Num(member.NominalSide);
        }
        c[4] = Num(member.H);
        c[5] = Num(member.B);
        c[6] = Num(member.t1);
        c[7] = Num(member.t2);
        c[8] = Text(direct ? "-" : vb::Format(k.d1, "0.0"));
        c[9] = Text(direct ? "-" : vb::Format(k.d2));
        // The sum is used instead of L because L is not set when the distances were entered
        // directly.
        c[10] = Num(static_cast<double>(k.n) + k.m);
        c[11] = Num(k.n);
        c[12] = Num(k.m);
        c[13] = Stress(k.Sigma1, result.Ok.Sigma1, result.Computable);
        c[14] = Stress(k.Tau1, result.Ok.Tau1, result.Computable);
        c[15] = Stress(k.Sigma2, result.Ok.Sigma2, result.Computable);
        c[16] = Stress(k.TauX2, result.Ok.TauX2, result.Computable);
        c[17] = Stress(k.TauY2, result.Ok.TauY2, result.Computable);
        c[18] = Num(member.W);
        rows.push_back(std::move(r));
        list.push_back(k);
    }
    return rows;
}

std::array<std::string, 6> MemberForceTexts(const typKHKekka* forces)
{
    // A null pointer means there are no forces to show, and the six dashes keep the array's size.
    if (forces == nullptr)
        return {"-  ", "-  ", "-  ", "-  ", "-  ", "-  "};
    const auto f = [](float v) { return vb::Format(v, "####0.00"); };
    return {f(forces->Mx1max), f(forces->Sx1max), f(forces->Mx2max),
            f(forces->Sx2max), f(forces->Mymax),  f(forces->Symax)};
}

typKHKekka DirectForces(const typHanInf& rec, const typHan2Inf& rec2, std::int16_t unitType)
{
    typKHKekka k;
    k.n = rec.KH_n;
    k.m = rec.KH_m;
    // The forces do not depend on a section, so none is needed here. If either distance is not
    // positive, the result carries only n and m.
    if (k.n > 0 && k.m > 0)
        CalcWaleForces(rec, rec2, unitType, k.m, k.n, k);
    return k;
}

} // namespace tarvek::reaction::steelwale
