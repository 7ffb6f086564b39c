#pragma once
// The steel wale's brackets as the bracket windows work them out: the lever
// arms, angles and anchor loads of the conditions, their input and geometry
// checks, the weld preview, the member check of one bracket with one section
// (plate or angle) and the verdicts. Values go into BracketValues
// (HanryokuState::Bracket); element 0 is the upper bracket, 1 the lower,
// while the case record counts them 1 and 2.

#include "common/notentered.h"
#include "reaction/engine/BracketCalc.h"
#include "reaction/engine/HanRecords.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tarvek::reaction {

struct HanTables;

// The chosen wale member as the bracket and pedestal windows need it.
struct BracketWaleMember {
    float H = 0, B = 0, t1 = 0, t2 = 0; // section (mm)
    float W = 0;                        // mass per metre (kg/m)
    float L = 0;                        // centre distance of the two wales (mm)
    float Tdx = 0;                      // horizontal component of the anchor force (kN)
    float n = 0, m = 0;                 // eccentricities in effect (mm)
};

// One section as the member check takes it: an angle's H, B, t (mm), area A
// (mm2), mass W (kg/m) and radii ix, iy (mm); a plate's BC, AB, t and zeros.
struct BracketSection {
    float H = 0, B = 0, t = 0, A = 0, W = 0, ix = 0, iy = 0;
};

namespace bracket {

using ::tarvek::kNotEnteredInteger;
using ::tarvek::kNotEnteredSingle;

inline bool Entered(float v)
{
    return v != kNotEnteredSingle;
}

// DB1 and DB2 of bracket j (1 or 2): DB1 = H/2 + w with db1Type 1, H + w
// otherwise; DB2 = H + w; both 0 while w is not entered.
struct LeverArms {
    float DB1 = 0, DB2 = 0;
};
LeverArms BracketLeverArms(const typHanInf& rec, float waleHeight, int j);

// Pa of bracket j: share/100 · Td · sin α, to two decimals by the picture.
float BracketAnchorLoad(const typHanInf& rec, int j);

// τa of the weld before the factor: the SS400 shear row, long- or short-term
// by KH_Kyoyou, in the case's unit system.
float WeldTableShear(const HanTables& tables, std::int16_t kyoyou, std::int16_t unitType);
// τa' = τa · k to one decimal by the picture.
float WeldAllowable(float tableShear, float factor);

// The leg-length range of plate brackets: lower ≤ D < upper, with its text.
// Nothing for angle brackets or while the pile wall or the lower plate is
// not above 0.
struct LegLengthRange {
    float Lower = 0, Upper = 0;
    std::string Text;
};
std::optional<LegLengthRange> LegLengthRangeOf(const typHanInf& rec);
// Inside the range (or no range applies).
bool LegLengthInRange(const typHanInf& rec);

// Figure number of the bracket picture (1 to 8).
int BracketFigureNumber(std::int16_t kouzai, std::int16_t bracketSteel, std::int16_t db1Type);
// Figure number of the weld picture (1 to 4).
int WeldFigureNumber(std::int16_t bracketSteel, std::int16_t bothSides);
// The wale label: "腹起こし材:Ｈ－300 * 300 * 10.0 * 15.0".
std::string WaleMemberLabel(std::int16_t kouzai, const BracketWaleMember& member);
// "( のど厚  α ＝ 4 (mm) )", empty for a negative throat.
std::string ThroatLabel(float throat);

// The input check: the first failing message, nothing when all is there.
std::optional<std::string> BracketInputCheck(const typHanInf& rec);
// The geometry check's refusals 1 to 3 (the leg-length question aside).
std::optional<std::string> BracketGeometryCheck(const typHanInf& rec, const BracketWaleMember& member);
// The centre distance the geometry check uses: n + m when they are entered.
float BracketCentreDistance(const typHanInf& rec, const BracketWaleMember& member);
extern const char* const kLegLengthQuestion;

// Sets θ, DB1, DB2, Pa of both brackets and the weld's τa, τa' and a.
void SetBracketConditions(BracketValues& v, const typHanInf& rec, const BracketWaleMember& member,
                          const HanTables& tables, std::int16_t unitType);
// σsa and τsa of the bracket steel: SS400, SI, long- or short-term.
void SetBracketAllowables(BracketValues& v, const HanTables& tables, std::int16_t kyoyou);

// The weld check of the lower bracket, its stale values cleared first.
void CheckBracketWeld(BracketValues& v, const typHanInf& rec);
struct WeldVerdict {
    std::optional<float> Stress;   // τ (shear only) or the combined stress; empty when not computable
    std::optional<float> Required; // the required weld length
    bool Ok = false;               // stress ≤ τa'; not computable is OUT
};
WeldVerdict WeldVerdictOf(const BracketValues& v, std::int16_t shearOnly);
// "(mm)" or "(mm) (L'≧165.0)".
std::string WeldLengthLabel(const WeldVerdict& verdict);
// "τ ＝ 87.96 ≦ τa ＝ 96.0 ･･･ OK"; empty when not computable.
std::string WeldPreviewLine(const BracketValues& v, const WeldVerdict& verdict);
// The preview of the conditions window: the weld of the lower bracket when
// the input check passes, nothing otherwise.
std::optional<WeldVerdict> PreviewBracketWeld(BracketValues& v, const typHanInf& rec, const BracketWaleMember& member,
                                              std::int16_t unitType);

// σca of the diagonal from σ0 and λ.
float CompressionAllowableOf(float sigma0, float lambda);

// Checks bracket index (0 upper, 1 lower) with one section: its loads, then
// the plate or the angle, clearing what an earlier section left.
void CheckBracketMember(BracketValues& v, const typHanInf& rec, float waleMass, float sigma0, std::int16_t unitType,
                        std::int16_t index, const BracketSection& section);
// σ0: the SS400 long-term bending allowable, SI.
float BracketSigma0(const HanTables& tables);

// Verdicts of bracket index: plate bending and shear, angle chord and
// diagonal; a value not computed is OUT.
struct MemberVerdict {
    bool First = false;  // plate bending / angle chord
    bool Second = false; // plate shear / angle diagonal
    bool Ok() const { return First && Second; }
};
MemberVerdict MemberVerdictOf(const BracketValues& v, std::int16_t bracketSteel, std::int16_t index);

// The catalogue row as a section: A from cm2, ix and iy from cm, each by
// its picture.
BracketSection AngleSectionOf(const std::array<double, 11>& values);

// One row of the angle grid.
struct AngleGridRow {
    BracketSection Section;
    std::optional<float> ChordStress[2], DiagonalStress[2], AllowableUsed[2];
    bool ChordOk[2]{}, DiagonalOk[2]{};
    bool Ok = false;
    bool ThinLeg = false; // both-sided welds and t < D
};
// Checks every marked size of the table (false: equal legs, true: unequal)
// for both brackets and lists those that pass, or all with showOut; the
// weld check runs after. BracketValues then hold the last size's values.
std::vector<AngleGridRow> FillAngleGrid(BracketValues& v, const typHanInf& rec, const HanTables& tables, bool unequal,
                                        bool showOut, float waleMass, std::int16_t unitType);

// The leg-length question applies: angle brackets, both-sided welds and the
// lower angle thinner than D.
bool NeedsLegLengthQuestion(const typHanInf& rec, const BracketValues& v);
extern const char* const kThinLegQuestion;

} // namespace bracket
} // namespace tarvek::reaction
