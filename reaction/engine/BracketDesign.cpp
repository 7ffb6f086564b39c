#include "reaction/engine/BracketDesign.h"

#include "common/LibraryPi.h"
#include "common/vbformat.h"
#include "reaction/engine/HanTables.h"
#include "reaction/engine/SteelRounding.h"

#include <cmath>

namespace tarvek::reaction::bracket {

namespace {

using steelrounding::DOWN;
using steelrounding::RHU;
using steelrounding::UP;

double Radians(double degrees)
{
    return degrees * kLibraryPi / 180.0;
}

bool IsPlate(const typHanInf& rec)
{
    return rec.BR_KouzaiType == 1;
}

std::string Missing(const char* item)
{
    return std::string(item) + "が入力されていません。";
}

bool BelowOrMissing(float v, float limit)
{
    return !Entered(v) || v < limit;
}

// Everything the member check of one bracket writes, back to "not computed".
void ClearMember(BracketValues& v, std::int16_t i)
{
    v.PlateModulus[i] = v.PlateArea[i] = v.PlateMoment[i] = v.PlateShear[i] = 0;
    v.PlateBending[i].reset();
    v.PlateShearStress[i].reset();
    v.EndForce[i] = v.ChordForce[i] = v.DiagonalForce[i] = v.DiagonalLength[i] = 0;
    v.ChordStress[i].reset();
    v.Slenderness[i].reset();
    v.CompressionAllowable[i].reset();
    v.CompressionAllowableShort[i].reset();
    v.CompressionAllowableUsed[i].reset();
    v.DiagonalStress[i].reset();
}

} // namespace

const char* const kLegLengthQuestion = "以下の条件が満足していません。\n\n--------------------\nD：脚長 "
                                       "\n--------------------\n\n計算を続けますか？";
const char* const kThinLegQuestion =
    "両側溶接で下部ブラケットの部材厚が t ＜ D (脚長)となっていますが、このまま計算してもよろしいですか？";

LeverArms BracketLeverArms(const typHanInf& rec, float waleHeight, int j)
{
    const float w = rec.BR_W[j];
    if (!Entered(w))
        return {};
    const double h = waleHeight;
    LeverArms arms;
    arms.DB1 = static_cast<float>((rec.BR_DB1Type == 1 ? h / 2.0 : h) + w);
    arms.DB2 = static_cast<float>(h + w);
    return arms;
}

float BracketAnchorLoad(const typHanInf& rec, int j)
{
    const double load = rec.BR_Futanritu[j] / 100.0 * (rec.KH_Td * std::sin(Radians(rec.KH_alfa)));
    return static_cast<float>(vb::FormatPlainValue(load, "0.00"));
}

float WeldTableShear(const HanTables& tables, std::int16_t kyoyou, std::int16_t unitType)
{
    return static_cast<float>(PickSteelAllowables(tables.SteelAllowableSS400, kyoyou, unitType).Tau);
}

float WeldAllowable(float tableShear, float factor)
{
    if (!Entered(factor))
        return 0;
    return static_cast<float>(vb::FormatPlainValue(static_cast<double>(tableShear) * factor, "0.0"));
}

std::optional<LegLengthRange> LegLengthRangeOf(const typHanInf& rec)
{
    const float pile = rec.BR_KuiAtu;
    const float plate = rec.BR_PLt[2];
    if (!IsPlate(rec) || !(pile > 0) || !(plate > 0))
        return std::nullopt;
    // The plate counts as the thinner when both are equal.
    const float t1 = plate <= pile ? plate : pile;
    const float t2 = plate <= pile ? pile : plate;
    const float s = static_cast<float>(std::sqrt(2.0 * t2));
    LegLengthRange r;
    if (s < t1) {
        r.Lower = s;
        r.Upper = t1;
        r.Text = "(" + vb::Format(s, "0.0") + " ≦ D ＜ " + vb::Format(t1, "0.0") + ")";
    } else {
        r.Lower = 2;
        r.Upper = s;
        r.Text = "(D ＜ " + vb::Format(s, "0.0") + ")";
    }
    return r;
}

bool LegLengthInRange(const typHanInf& rec)
{
    const auto range = LegLengthRangeOf(rec);
    if (!range)
        return true;
    const float d = rec.BR_Kyokutyou;
    return d >= range->Lower && d < range->Upper;
}

int BracketFigureNumber(std::int16_t kouzai, std::int16_t bracketSteel, std::int16_t db1Type)
{
    return 1 + 4 * (kouzai != 0 ? 1 : 0) + 2 * (bracketSteel == 1 ? 1 : 0) + (db1Type == 1 ? 1 : 0);
}

int WeldFigureNumber(std::int16_t bracketSteel, std::int16_t bothSides)
{
    return 1 + 2 * (bracketSteel == 1 ? 1 : 0) + (bothSides != 0 ? 1 : 0);
}

std::string WaleMemberLabel(std::int16_t kouzai, const BracketWaleMember& m)
{
    return std::string("腹起こし材:") + (kouzai == 0 ? "Ｈ－" : "溝－") + vb::Format(m.H) + " * " + vb::Format(m.B) +
           " * " + vb::Format(m.t1, "##0.0") + " * " + vb::Format(m.t2, "##0.0");
}

std::string ThroatLabel(float throat)
{
    if (throat < 0)
        return {};
    return "( のど厚  α ＝ " + vb::Format(throat) + " (mm) )";
}

std::optional<std::string> BracketInputCheck(const typHanInf& rec)
{
    if (rec.BR_NB1 < 1)
        return Missing("腹起こし自重を負担するブラケット枚数(アンカー1スパン分)");
    if (rec.BR_NB2 < 1)
        return Missing("アンカー荷重を負担するブラケット枚数(アンカー1スパン分)");
    if (!Entered(rec.BR_W[1]) || !Entered(rec.BR_W[2]))
        return Missing("充填材の厚さ");
    if (BelowOrMissing(rec.BR_AB[1], 1) || BelowOrMissing(rec.BR_AB[2], 1))
        return Missing("上弦材の長さ");
    if (BelowOrMissing(rec.BR_BC[1], 1) || BelowOrMissing(rec.BR_BC[2], 1))
        return Missing(IsPlate(rec) ? "鋼板の長さ" : "縦材の長さ");
    if (IsPlate(rec) && (BelowOrMissing(rec.BR_PLt[1], 1) || BelowOrMissing(rec.BR_PLt[2], 1)))
        return Missing("鋼板の厚さ");
    if (IsPlate(rec) && BelowOrMissing(rec.BR_KuiAtu, 1))
        return Missing("鋼管杭の厚さ");
    if (rec.BR_Kyokutyou == 0 || !Entered(rec.BR_Kyokutyou))
        return Missing("脚長");
    if (BelowOrMissing(rec.BR_TdKeiSuu, 0.1f))
        return Missing("見込み許容せん断応力度の係数");
    if (rec.KH_Sayou != 0 && !Entered(rec.KH_YoyuuNaga))
        return Missing("腹起こし余裕長(片側)");
    if (!Entered(rec.BR_InputYousetsu))
        return Missing("溶接長");
    if (rec.BR_IsSameBC == 0 && rec.BR_InputYousetsu > rec.BR_BC[2])
        return std::string("溶接長が入力範囲を超えています。見直してください。");
    return std::nullopt;
}

float BracketCentreDistance(const typHanInf& rec, const BracketWaleMember& member)
{
    return rec.KH_nmCalcType != 0 ? rec.KH_n + rec.KH_m : member.L;
}

std::optional<std::string> BracketGeometryCheck(const typHanInf& rec, const BracketWaleMember& member)
{
    const std::string p = IsPlate(rec) ? "鋼板の幅" : "上弦材の長さ";
    const std::string q = IsPlate(rec) ? "鋼板の高さ" : "縦材の長さ";
    if (member.H + rec.BR_W[1] > rec.BR_AB[1])
        return p + "(上部)AB≧DB2となるように入力してください。";
    if (member.H + rec.BR_W[2] > rec.BR_AB[2])
        return p + "(下部)AB≧DB2となるように入力してください。";
    const float l = BracketCentreDistance(rec, member);
    if (rec.BR_BC[1] > l - member.B)
        return q + "(上部)BCは、BC≦(L-B)となるように入力してください。\n\n  L ： H鋼の中心間隔 " + vb::Format(l) +
               "(mm)    B ： H鋼幅 " + vb::Format(member.B) + "(mm)";
    return std::nullopt;
}

void SetBracketAllowables(BracketValues& v, const HanTables& tables, std::int16_t kyoyou)
{
    // The bracket steel is SS400 whatever the wale's grade, and its
    // allowables are the SI ones: the bracket windows open in SI only.
    const SteelAllowables a = PickSteelAllowables(tables.SteelAllowableSS400, kyoyou, 1);
    v.BendingAllowable = static_cast<float>(a.Sigma);
    v.ShearAllowable = static_cast<float>(a.Tau);
}

void SetBracketConditions(BracketValues& v, const typHanInf& rec, const BracketWaleMember& member,
                          const HanTables& tables, std::int16_t unitType)
{
    for (int j = 1; j <= 2; ++j) {
        const auto i = static_cast<std::int16_t>(j - 1);
        const LeverArms arms = BracketLeverArms(rec, member.H, j);
        v.WeightLeverArm[i] = arms.DB1;
        v.AnchorLeverArm[i] = arms.DB2;
        v.Angle[i] = Entered(rec.BR_BC[j]) ? mSubHanryoku::CalcAngleDeg(rec.BR_AB[j], rec.BR_BC[j]) : 0.0f;
        v.AnchorLoad[i] = BracketAnchorLoad(rec, j);
    }
    v.WeldTableShear = WeldTableShear(tables, rec.KH_Kyoyou, unitType);
    const float allowable = WeldAllowable(v.WeldTableShear, rec.BR_TdKeiSuu);
    v.WeldAllowableShear[0] = v.WeldAllowableShear[1] = allowable;
    v.WeldThroat = Entered(rec.BR_Kyokutyou) ? mSubHanryoku::WeldThroat(rec.BR_Kyokutyou) : 0.0f;
}

void CheckBracketWeld(BracketValues& v, const typHanInf& rec)
{
    // An earlier size's weld values must not stand in for values this
    // check cannot compute.
    v.WeldSectionModulus = v.WeldThroatArea = v.WeldMoment = v.WeldShear = 0;
    v.WeldBendingStress = v.WeldShearStress = v.WeldCombinedStress = v.WeldRequiredLength = 0;
    if (!Entered(rec.BR_InputYousetsu) || !Entered(rec.BR_Kyokutyou))
        return;
    v.WeldThroat = mSubHanryoku::WeldThroat(rec.BR_Kyokutyou);
    mSubHanryoku::CalcBracketWeld(v, rec.BR_typYousetsu, rec.BR_InputYousetsu, rec.BR_Kyokutyou, rec.BR_SyousaType);
}

WeldVerdict WeldVerdictOf(const BracketValues& v, std::int16_t shearOnly)
{
    WeldVerdict r;
    if (shearOnly == 1) {
        if (v.WeldThroatArea > 0)
            r.Stress = v.WeldShearStress;
    } else if (v.WeldThroatArea > 0 && v.WeldSectionModulus > 0) {
        r.Stress = v.WeldCombinedStress;
    }
    if (v.WeldThroat > 0 && v.WeldAllowableShear[1] > 0)
        r.Required = v.WeldRequiredLength;
    r.Ok = r.Stress && *r.Stress <= v.WeldAllowableShear[1];
    return r;
}

std::string WeldLengthLabel(const WeldVerdict& verdict)
{
    if (!verdict.Required)
        return "(mm)";
    return "(mm) (L'≧" + vb::Format(*verdict.Required, "0.0") + ")";
}

std::string WeldPreviewLine(const BracketValues& v, const WeldVerdict& verdict)
{
    if (!verdict.Stress)
        return {};
    return "τ ＝ " + vb::Format(*verdict.Stress, "0.00") + " " + (verdict.Ok ? "≦" : "＞") + " τa ＝ " +
           vb::Format(v.WeldAllowableShear[1], "0.0") + " ･･･ " + (verdict.Ok ? "OK" : "OUT");
}

std::optional<WeldVerdict> PreviewBracketWeld(BracketValues& v, const typHanInf& rec, const BracketWaleMember& member,
                                              std::int16_t unitType)
{
    if (BracketInputCheck(rec))
        return std::nullopt;
    mSubHanryoku::CalcBracketLoads(v, unitType, rec.KH_Sayou, 1, member.W, rec.KH_l, rec.BR_NB1, rec.BR_NB2,
                                   v.AnchorLoad[1], rec.KH_YoyuuNaga);
    CheckBracketWeld(v, rec);
    return WeldVerdictOf(v, rec.BR_SyousaType);
}

float CompressionAllowableOf(float sigma0, float lambda)
{
    if (lambda <= 18)
        return sigma0;
    if (lambda <= 92)
        return DOWN(sigma0 - 0.82 * (lambda - 18.0), 1);
    return DOWN(1200000.0 / (6700.0 + static_cast<double>(lambda) * lambda), 1);
}

float BracketSigma0(const HanTables& tables)
{
    return static_cast<float>(tables.SteelAllowableSS400[0].SIValue1);
}

void CheckBracketMember(BracketValues& v, const typHanInf& rec, float waleMass, float sigma0, std::int16_t unitType,
                        std::int16_t index, const BracketSection& s)
{
    const std::int16_t i = index;
    const int j = i + 1;
    v.H[i] = s.H;
    v.B[i] = s.B;
    v.t[i] = s.t;
    v.A[i] = s.A;
    v.W[i] = s.W;
    v.ix[i] = s.ix;
    v.iy[i] = s.iy;
    ClearMember(v, i);
    mSubHanryoku::CalcBracketLoads(v, unitType, rec.KH_Sayou, i, waleMass, rec.KH_l, rec.BR_NB1, rec.BR_NB2,
                                   v.AnchorLoad[i], rec.KH_YoyuuNaga);
    const double n1 = v.WaleWeightShare[i];
    const double n2 = v.AnchorLoadShare[i];
    const double moment = static_cast<double>(v.AnchorLeverArm[i]) * n2 + static_cast<double>(v.WeightLeverArm[i]) * n1;

    if (IsPlate(rec)) {
        const double bc = s.H;
        const double t = s.t;
        v.PlateModulus[i] = RHU(bc * bc * t / 6.0, 0);
        v.PlateArea[i] = RHU(bc * t, 0);
        v.PlateMoment[i] = RHU(moment, 0);
        v.PlateShear[i] = RHU(n2 + n1, 1);
        if (v.PlateModulus[i] > 0)
            v.PlateBending[i] = RHU(v.PlateMoment[i] * 1000.0 / v.PlateModulus[i], 1);
        if (v.PlateArea[i] > 0)
            v.PlateShearStress[i] = RHU(v.PlateShear[i] * 1000.0 / v.PlateArea[i], 1);
        return;
    }

    // The truss: the loads act on the upper chord, the diagonal carries the
    // vertical force at the outer end. A zero chord, angle, area or radius
    // leaves what depends on it not computed (OUT) instead of dividing by 0.
    const double ab = rec.BR_AB[j];
    const double theta = Radians(v.Angle[i]);
    const double sinT = std::sin(theta);
    const double cosT = std::cos(theta);
    if (!(ab > 0) || !(sinT > 0) || !(cosT > 0))
        return;
    v.EndForce[i] = RHU(moment / ab, 1);
    v.ChordForce[i] = RHU(v.EndForce[i] / sinT * cosT, 1);
    v.DiagonalForce[i] = RHU(v.EndForce[i] / sinT, 1);
    v.DiagonalLength[i] = RHU(ab / cosT, 0);
    if (s.A > 0) {
        v.ChordStress[i] = UP(v.ChordForce[i] * 1000.0 / s.A, 1);
        v.DiagonalStress[i] = UP(v.DiagonalForce[i] * 1000.0 / s.A, 1);
    }
    if (s.ix > 0) {
        const float lambda = RHU(v.DiagonalLength[i] / s.ix, 1);
        v.Slenderness[i] = lambda;
        const float sca = CompressionAllowableOf(sigma0, lambda);
        v.CompressionAllowable[i] = sca;
        v.CompressionAllowableUsed[i] = sca;
        if (rec.KH_Kyoyou != 0) {
            const float scas = DOWN(sca * 1.5, 1);
            v.CompressionAllowableShort[i] = scas;
            v.CompressionAllowableUsed[i] = scas;
        }
    }
}

MemberVerdict MemberVerdictOf(const BracketValues& v, std::int16_t bracketSteel, std::int16_t i)
{
    MemberVerdict r;
    if (bracketSteel == 1) {
        r.First = v.PlateBending[i] && *v.PlateBending[i] < v.BendingAllowable;
        r.Second = v.PlateShearStress[i] && *v.PlateShearStress[i] < v.ShearAllowable;
    } else {
        r.First = v.ChordStress[i] && *v.ChordStress[i] < v.BendingAllowable;
        r.Second = v.DiagonalStress[i] && v.CompressionAllowableUsed[i] &&
                   *v.DiagonalStress[i] < *v.CompressionAllowableUsed[i];
    }
    return r;
}

BracketSection AngleSectionOf(const std::array<double, 11>& values)
{
    BracketSection s;
    s.H = static_cast<float>(values[0]);
    s.B = static_cast<float>(values[1]);
    s.t = static_cast<float>(values[2]);
    s.A = static_cast<float>(vb::FormatPlainValue(values[3] * 100.0, "0.0"));
    s.W = static_cast<float>(values[4]);
    s.ix = static_cast<float>(vb::FormatPlainValue(values[7] * 10.0, "0.0"));
    s.iy = static_cast<float>(vb::FormatPlainValue(values[8] * 10.0, "0.0"));
    return s;
}

std::vector<AngleGridRow> FillAngleGrid(BracketValues& v, const typHanInf& rec, const HanTables& tables, bool unequal,
                                        bool showOut, float waleMass, std::int16_t unitType)
{
    std::vector<AngleGridRow> rows;
    const float sigma0 = BracketSigma0(tables);
    const auto& table = unequal ? tables.UnequalAngleTable : tables.EqualAngleTable;
    for (const AngleRow& row : table) {
        if (!row.IsSelect)
            continue;
        AngleGridRow g;
        g.Section = AngleSectionOf(row.Values);
        g.Ok = true;
        for (std::int16_t i = 0; i < 2; ++i) {
            CheckBracketMember(v, rec, waleMass, sigma0, unitType, i, g.Section);
            const MemberVerdict verdict = MemberVerdictOf(v, 0, i);
            g.ChordStress[i] = v.ChordStress[i];
            g.DiagonalStress[i] = v.DiagonalStress[i];
            g.AllowableUsed[i] = v.CompressionAllowableUsed[i];
            g.ChordOk[i] = verdict.First;
            g.DiagonalOk[i] = verdict.Second;
            g.Ok = g.Ok && verdict.Ok();
        }
        g.ThinLeg = rec.BR_typYousetsu != 0 && g.Section.t < rec.BR_Kyokutyou;
        if (g.Ok || showOut)
            rows.push_back(g);
    }
    CheckBracketWeld(v, rec);
    return rows;
}

bool NeedsLegLengthQuestion(const typHanInf& rec, const BracketValues& v)
{
    return rec.BR_KouzaiType == 0 && rec.BR_typYousetsu != 0 && v.t[1] < rec.BR_Kyokutyou;
}

} // namespace tarvek::reaction::bracket
