#pragma once
// The steel wale (鋼製腹起こし): a set of two members of one section, an
// upper and a lower wale, with the anchor passing between them. The
// horizontal component of the anchor force is shared by the lever rule on
// the eccentricities n and m; the vertical component bends the lower wale
// about its weak axis between the brackets.
//
// This unit holds the settings dialog's rules (derived spacings, the order
// of its checks) and the check of one catalogue member: eccentricities,
// forces by the beam model of the load kind, section values (reduced by the
// corrosion allowance for an H-section), stresses and verdicts, and the
// member grid's rows and force texts of the result window. Every rounding
// step is the one the reports print, so that a figure read off the window
// or the report reproduces the next step by hand.

#include "reaction/engine/BracketDesign.h"
#include "reaction/engine/HanRecords.h"
#include "reaction/engine/HanTables.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tarvek::reaction {

// The results of one wale member. Lengths mm, forces kN, moments kN·m,
// stresses N/mm² in SI; tf, tf·m, kgf/cm² and cm-based section values in
// gravitational units.
struct typKHKekka {
    float H = 0, B = 0, t1 = 0, t2 = 0;     // catalogue dimensions
    float W = 0;                            // unit mass (kg/m)
    float SigmaSa = 0, TauSa = 0;           // allowable bending and shear stress
    float n = 0, m = 0;                     // action point to upper / lower wale centre
    float d2 = 0, d1 = 0, L = 0;            // automatic n and m only
    float Bc = 0, Hc = 0, t1c = 0, t2c = 0; // corroded H-section only
    float Zx = 0, Zy = 0;                   // section moduli of the check (mm³, cm³)
    float Awebmm = 0, Aframm = 0;           // shear areas (mm², SI)
    float Awebcm = 0, Afracm = 0;           // shear areas (cm², gravitational units)
    float Tdx = 0, Tdy = 0;
    float w1 = 0, P1 = 0, M1a = 0, M1b = 0, S1a = 0, S1b = 0;
    float w2 = 0, P2 = 0, M2a = 0, M2b = 0, S2a = 0, S2b = 0;
    float SyA = 0, SyB = 0;
    float Mx1max = 0, Mx2max = 0, Sx1max = 0, Sx2max = 0, Mymax = 0, Symax = 0;
    float Sigma1 = 0, Tau1 = 0, Sigma2 = 0, TauX2 = 0, TauY2 = 0;
    bool operator==(const typKHKekka&) const = default;
};

namespace steelwale {

// The chosen wale member as the bracket windows take it: its section, the
// centre distance of the two wales, Tdx and the eccentricities in effect.
BracketWaleMember BracketMemberOf(const typKHKekka& chosen);

// ---- the settings dialog ---------------------------------------------------

// Under a concentrated load the right spacing and the bracket spacing follow
// the span and the left spacing: KH_S_lr = KH_l − KH_ll (0 when negative),
// KH_S_LB = KH_l; unset where what they follow is unset. Nothing under a
// uniform load.
void DeriveConcentratedSpacings(const typHanInf& rec, typHan2Inf& rec2);

// What a number box stores into its field: its value, or the not-entered
// marker when it is empty.
void StoreEntry(float& field, std::optional<double> value);
void StoreEntry(std::int16_t& field, std::optional<double> value);

struct SettingsCheck {
    bool Passed = false;
    std::string Message; // the refusal, or the one-member notice when it passed
};

// The message when the inclination lies outside the anchor limits.
std::string InclinationRangeMessage(float lower, float upper);
inline constexpr const char* kOneMemberNotice =
    "この設定データは腹起こし材本数が1本で指定されていますが、\r現バージョンでは2本1組のみ対応になっておりま"
    "すので、\r腹起こし材本数指定を2本に変更して計算を続行します。";

// The checks before a calculation, in their order; the first that fails
// names the missing value. Stored values are not clamped to the boxes'
// ranges, so a span length of 0 or below, a span count below 1 and a left
// spacing beyond the span are refused as well (each would divide by zero or
// put the anchor outside the piles). Data of a single member is converted to
// a set of two in rec (KH_Honsuu 0) with the notice as Message.
SettingsCheck CheckSettings(typHanInf& rec);

// ---- one member -------------------------------------------------------------

// The catalogue row of a member as the check reads it.
struct CatalogueMember {
    float NominalHeight = 0, NominalSide = 0; // H-sections only
    float H = 0, B = 0, t1 = 0, t2 = 0, r = 0;
    float A = 0, W = 0, Zx = 0, Zy = 0; // cm², kg/m, cm³
};
// Row `row` (1-based) of the H-section (kouzai 0) or channel table.
CatalogueMember CatalogueMemberOf(const HanTables& tables, std::int16_t kouzai, int row);
bool IsMarkedForUse(const HanTables& tables, std::int16_t kouzai, int row);

struct Eccentricity {
    float d2 = 0, d1 = 0, L = 0, n = 0, m = 0;
};
// n and m from the gap d3 and the inclination (degrees) for a member of
// type kouzai (0 H-section, 1 channel).
Eccentricity CalcEccentricity(std::int16_t kouzai, float H, float B, float t1, float d3, float alfa);

// The uniform-load beam of N spans of length l with overhangs ll and lr.
// Moment: selector 0 the span (support) moment, 1 the cantilever moment of
// the larger overhang. Shear: selector 0 the cantilever shear, 1 the span
// shear at a support.
float BeamMoment(int selector, std::int16_t spans, float w, float l, float ll, float lr);
float BeamShear(int selector, std::int16_t spans, float w, float l, float ll, float lr);

// Loads, moments and shears of both wales for the eccentricities m and n
// (both above 0) into k; unitType 1 SI, 0 gravitational units.
void CalcWaleForces(const typHanInf& rec, const typHan2Inf& rec2, std::int16_t unitType, float m, float n,
                    typKHKekka& k);

struct SectionValues {
    float Zx = 0, Zy = 0;     // mm³ in SI, cm³ in gravitational units
    float Aweb = 0, Afra = 0; // mm²
    bool Corroded = false;
    float Bc = 0, Hc = 0, t1c = 0, t2c = 0;
};
// The catalogue's moduli for a channel or an H-section without corrosion;
// for an H-section with corrosion c per face the section worked out again
// (each step formatted and read back as the report prints it).
SectionValues CalcSection(std::int16_t kouzai, const CatalogueMember& member, float corrosion, std::int16_t unitType);

// Verdicts: true is OK (strictly below the allowable).
struct MemberVerdicts {
    bool Sigma1 = false, Tau1 = false, Sigma2 = false, TauX2 = false, TauY2 = false;
    bool AllOk() const { return Sigma1 && Tau1 && Sigma2 && TauX2 && TauY2; }
};

struct MemberResult {
    typKHKekka Kekka;
    MemberVerdicts Ok;
    // False when the member cannot be checked: n or m not above 0 (a gap d3
    // too small for the member's inclined depth), or a section value not
    // above 0. Its stresses are not worked out and count as OUT.
    bool Computable = true;
};

// The check of one member with the allowables in force.
MemberResult CalcMember(const typHanInf& rec, const typHan2Inf& rec2, std::int16_t unitType,
                        const SteelAllowables& allowables, const CatalogueMember& member);

// The allowables of the wale's grade and stress level in the case's unit
// system.
SteelAllowables WaleAllowables(const HanTables& tables, const typHanInf& rec, std::int16_t unitType);

// ---- the result window's member grid ---------------------------------------

inline constexpr int kGridColumns = 18;

struct GridCell {
    std::optional<double> Number; // a number cell
    std::string Text;             // a text cell (d1, d2, "-")
    bool Out = false;             // a stress cell with an OUT verdict
};

struct MemberRow {
    int CatalogueRow = 0;                           // 1-based
    std::array<GridCell, kGridColumns + 1> Cells{}; // [1] .. [18]; [1] the choice
    bool Selectable = false;                        // not for a member that cannot be checked
};

// The rows of the marked members of the case's catalogue, in catalogue
// order; a member with an OUT verdict (or not computable) only when showOut.
// list receives one record per row written (element i is row i + 1).
std::vector<MemberRow> BuildMemberRows(const HanTables& tables, const typHanInf& rec, const typHan2Inf& rec2,
                                       std::int16_t unitType, const SteelAllowables& allowables, bool showOut,
                                       std::vector<typKHKekka>& list);

// The six design forces as the window shows them (upper Mxmax, Sxmax; lower
// Mxmax, Sxmax, Mymax, Symax): with n and m entered directly from forces
// (the same for every member), otherwise from the chosen member, "-  " when
// none is chosen.
std::array<std::string, 6> MemberForceTexts(const typKHKekka* forces);

// The forces with n and m entered directly (the same for every member).
typKHKekka DirectForces(const typHanInf& rec, const typHan2Inf& rec2, std::int16_t unitType);

} // namespace steelwale

} // namespace tarvek::reaction
