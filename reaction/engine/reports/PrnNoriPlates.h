#pragma once
// The check chapters that close a reaction-body report on page forms: the
// rebar stresses of a beam section (152, 153 and the shear, bond and stirrup
// pages), the bearing stress under the bearing plate (171 to 173), the
// anchor plate (191, by plate type) and the rebar joints. The crib-frame
// report calls them in its chapter order and the block reports share them;
// the caller decides whether a chapter applies (BearingChapterApplies,
// AnchorPlateChapterApplies) and moves ReportState::ChapterNo between
// chapters. The writers read only CribCheckValues, which the report filler
// takes from the report data block.

#include "reaction/engine/HanRecords.h"
#include "reaction/engine/reports/CribFigures.h"
#include "reaction/engine/reports/PageFormReport.h"
#include "reaction/engine/reports/ReportState.h"

#include <array>
#include <cstdint>
#include <string>

namespace tarvek::reaction::bodyreports {

// The chosen rebar arrangement of one beam direction with its stresses.
struct RebarCheckValues {
    std::string TensionName;
    double TensionCount = 0;
    double As = 0;
    double TensionBarArea = 0; // one tension bar
    double U = 0;              // perimeter of the tension bars
    std::string CompressionName;
    double CompressionCount = 0;
    double AsDash = 0;
    double CompressionBarArea = 0;
    double SigmaS = 0, SigmaSDash = 0, SigmaC = 0;
    double TauC = 0, TauO = 0;
    std::string StirrupName; // blank: no stirrups placed
    double StirrupLegs = 0;
    double StirrupBarArea = 0; // one stirrup bar
    double Sp = 0;             // stirrup spacing
    double Sc = 0, Sv = 0;     // shear of the concrete, shear left to the stirrups
    double AsBar = 0;          // required stirrup area
    double Pd = 0;             // steel ratio printed p on the double pages
    double Ps = 0;             // printed p (single) and p' (double)
    double K = 0, J = 0, M = 0, X = 0;
    double Phi = 0; // bar diameter of the joint chapter
    double Ld = 0;  // lap length
};

// The limit-state joint values of the chosen result item.
struct JointLimitStateValues {
    std::string TekkinName; // ResTekkinInf.Yobikei
    double n = 0, Phai = 0, c = 0, a = 0;
    std::string StirrupName; // ResStirrupInf.Yobikei
    double nw = 0, StirrupAs = 0, s = 0;
    double fyd = 0;
    double fbodCalc = 0, fbod = 0, TugiteC = 0, kc = 0, Alpha = 0, ld = 0;
    double fck = 0;
    double GammaC = 0;           // material factor of the ultimate state
    bool StirrupsPlaced = false; // CDataStirrupRange.IsSelect -1
};

// What the chapters read, named after the body record's fields; selectors
// hold the record's values (not plus one). Forces and stresses are in the
// case's unit system, lengths of sections and plates in mm.
struct CribCheckValues {
    std::string DataPath;      // the data folder, ending in a separator
    std::string FrameMaterial; // W
    std::int16_t Type_Han = 0;
    std::int16_t WakuCalcType = 1; // 0 limit state
    std::int16_t Buntan = 0;
    std::int16_t Type_Haikin = 0;
    std::int16_t Type_SendanOuryoku = 0;
    std::int16_t Type_Sendan = 0;
    std::int16_t Type_Menseki = 0;
    std::int16_t Hosei = 0;
    std::int16_t MmaxHosei = 0; // 1: the moment is corrected (M'max)
    std::int16_t PPlate = 0;
    std::int16_t PlateType = 0; // typHan2Inf: 0 square bearing plate
    double SekkeiAnchor = 0, HoseiAnchor = 0;
    // slots: 0 the computed beams' section, 1 direction 1, 2 direction 2
    std::array<double, 3> b{}, h{}, d{}, dDash{}, Mmax{}, Smax{};
    std::array<RebarCheckValues, 2> Rebar{}; // directions 1 and 2
    // Kyoyou 2, 3, 5, 6; Shiatsu 1, 2, 3
    double SigmaCa = 0, TauCa = 0, TauOa = 0, SigmaSa = 0;
    double SigmaCk = 0, u = 0, D = 0;
    // bearing check
    double S_A = 0, S_AA = 0, S_Sba1 = 0, S_Sba2 = 0, S_Sba = 0, S_Sb = 0;
    // anchor plate
    double PHaba = 0, PAtsusa = 0, PAna = 0, PNut = 0;
    double P_Ssa = 0, P_Tsa = 0, P_p = 0, P_M = 0, P_td = 0, P_Ss = 0;
    double PKTB_As = 0, PKTB_Tau = 0, PKTB_M = 0, PKTB_Z = 0, PKTB_Sigma = 0;
    double PSayou = 0, P_Ps = 0, PPoason = 0, PAncplateAna = 0;
    double P_MaxMr = 0, P_MaxMt = 0, P_MaxMrR = 0, P_MaxMtR = 0, p_Needh = 0;
    JointLimitStateValues Joint;

    // The rebar record of slot k: slot 2 reads direction 2, the others
    // direction 1 (the section slots b ... already follow Buntan).
    const RebarCheckValues& RebarOfSlot(int k) const { return Rebar[k == 2 ? 1 : 0]; }
};

// The body record's part of the values: selectors, anchor forces, the
// section slots (slot 0 the computed beams' section: direction 2 when Buntan
// is 2), allowables, the bearing check and the anchor plate. The moments,
// the rebar records and the limit-state joint values come from the results.
void FillFromRecord(const typHanInf& rec, const typHan2Inf& rec2, CribCheckValues& v);

// The bearing-stress chapter is left out after the automatic-calculation
// caution and for a checked SSL plate, whose own pages prove the bearing.
bool BearingChapterApplies(bool autoCalcPrint, std::int16_t pPlate, std::int16_t pIsCalc);
// The anchor-plate chapter needs the plate check and a case not opened from
// the automatic design.
bool AnchorPlateChapterApplies(const std::string& autoRebarText, std::int16_t pIsCalc);

// Rebar stresses of slot k; s 1 when one section serves both directions.
void Write152(PrnRtn& out, const ReportState& state, const CribCheckValues& v, std::int16_t k, std::int16_t s);
// Page N152_3; returns the position the shear page continues at.
long WriteN152_3(PrnRtn& out, const ReportState& state, const CribCheckValues& v, std::int16_t k);
// Bearing stress under the bearing plate.
void Write171(PrnRtn& out, const ReportState& state, const CribCheckValues& v);
// Anchor plate by PPlate; other plate types write nothing.
void Write191(PrnRtn& out, const ReportState& state, const CribCheckValues& v);
// `page` names the page ("N191_1" or "N191_2") and comes back as the chapter
// number text, as for the two others.
void Write191Assoc(PrnRtn& out, const ReportState& state, const CribCheckValues& v, std::string& page);
void Write191KTB(PrnRtn& out, const ReportState& state, const CribCheckValues& v, std::string& chapter);
void Write191SSL(PrnRtn& out, const ReportState& state, const CribCheckValues& v, std::string& chapter);
// Rebar joints, by allowable stress or by limit state.
void WriteTugite(PrnRtn& out, const ReportState& state, const CribCheckValues& v);

// ---- What the pages work out of the printed values, the same in both
// targets, so that each formula put in with its values gives its result.

// The lever factor L of the double reinforcement's concrete stress,
// σc = M／(b・d²・L), out of k, j, p' and d'／d as the check takes them.
double DoubleRebarLever(const RebarCheckValues& r, double d, double dDash);
// The SSL plate's moments at the distance r from the hole's centre (the
// radii ra, rb and r in the working length: cm in gravitational units,
// where p is per cm²), per unit width, and the factor k of both.
double SslFactorK(double p, double nu, double ra, double rb, double r);
double SslRadialMoment(double p, double nu, double ra, double rb, double r);
double SslTangentialMoment(double p, double nu, double ra, double rb, double r);
// The figures of the section check: the section with its bars and the
// stresses over it.
SectionFigureValues SectionFigureOf(const CribCheckValues& v, int slot, bool doubleBars);
StressFigureValues StressFigureOf(const CribCheckValues& v, int slot);
// What a shear stress beyond the concrete's allowable is called where
// stirrups carry that shear.
inline constexpr const char* kStirrupsCarry = "スターラップで受ける";

// What the anchor plate's thickness check states, alike in both targets:
// the formula put in with its values (empty without a moment), the
// comparison of the chosen thickness with the one required, that one with
// its unit (cm in gravitational units, where the moment is in kgf·cm), and
// the verdict.
struct PlateThickness {
    std::string formula;
    // The line under the formula: t' worked out, or why no moment arises.
    std::string result;
    std::string sign;
    std::string required;
    std::string verdict;
};
PlateThickness AssocThicknessOf(const ReportState& state, const CribCheckValues& v);
PlateThickness SslThicknessOf(const ReportState& state, const CribCheckValues& v);
// The powers of ten of the KTB plate's formulas, by the unit system (the
// plate's sizes are in mm, the force in kN or tf).
struct KtbFactors {
    std::string shear;  // τ = Td·…／As
    std::string moment; // M = Td·10³／4·(D1－D2)／2 …
    std::string stress; // σ = M…／Z
};
KtbFactors KtbFactorsOf(const ReportState& state);
// The SSL plate's k and moments at the distances the calculation found.
struct SslWorked {
    double kr = 0, kt = 0, mr = 0, mt = 0;
};
SslWorked SslWorkedOf(const ReportState& state, const CribCheckValues& v);
// A size in mm with the cm the gravitational check works it in beside it
// ("（9.5 cm）"); nothing in SI.
std::string CmBeside(const ReportState& state, double mm);
// The text of A's area on the bearing page: the crossing of the frame's
// beams, the virtual beam's square of a plate.
std::string BearingAreaText(std::int16_t typeHan, std::int16_t typeMenseki);

} // namespace tarvek::reaction::bodyreports
