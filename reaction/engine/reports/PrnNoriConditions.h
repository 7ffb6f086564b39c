#pragma once
// The opening chapters of the crib-frame report in the page-form target:
// design conditions and method (111, 113), shape (121), materials (123),
// the ground of the elastic-foundation beam (124), the ground's bearing
// (131), and the loads, moments and shears of the beams (141, NS141, 142,
// N142_5, NS142, NS143). The flat plate block, cross block and continuous
// plate reports share some of them.
//
// The writers read the body's values from NoriChapterValues, which the
// report structure fills from the report data block before the first page
// (named after the body record's fields the pages print); they hold no state.

#include "reaction/engine/reports/PageFormReport.h"
#include "reaction/engine/reports/ReportState.h"

#include <array>
#include <cstdint>
#include <string>

namespace tarvek::reaction::bodyreports {

// The body record's values as the chapters print them (the body's unit
// system). Arrays of a direction are indexed 1 (vertical beams) and 2
// (horizontal beams); index 0 of Mmax/Smax is the governing value.
struct NoriChapterValues {
    // switches (the body record's values, not the data block's codes)
    std::int16_t Type_Han = 0;
    std::int16_t WakuCalcType = 1; // 0 limit state
    std::int16_t Kouzou = 0;       // 0 continuous beam, 1 elastic foundation
    std::int16_t Buntan = 0;       // 0 both, 1 vertical only, 2 horizontal only
    std::int16_t Type_Danmen = 0;  // 0 one section, 1 one per direction
    std::int16_t Type_Haikin = 0;  // 0 single, 1 double reinforcement
    std::int16_t Type_w = 0;
    std::int16_t Type_lh = 0;
    std::int16_t Type_lw = 0;
    std::int16_t KajuuBuntan = 0;
    std::int16_t Hosei = 0;
    std::int16_t IsSiji = 0; // -1 bearing check on
    std::int16_t Type_Mmax = 0;
    std::int16_t Type_Smax = 0;
    std::int16_t MmaxHosei = 0;
    std::int16_t MmaxHoseiLimit = 0;
    // the frame material word W
    std::string FrameMaterial;
    // geometry per direction (WakuKeijou), m
    std::array<double, 3> Spans{}, L{}, La{}, Lb{}, Length{};
    // sections per direction (DanmenKeijou): mm, I, beta
    std::array<double, 3> B{}, H{}, D{}, Dc{}, I{}, Beta{};
    // loads and forces
    double Td = 0, TdDash = 0, HoseiH = 0, HoseiV = 0;
    double SigmaCk = 0, SigmaCa = 0, TauCa = 0, TauOa = 0, SigmaSa = 0;
    double Jiban = 0, HariDan = 0, J_Av = 0, J_Bv = 0, J_Eo = 0, J_Alfa = 0;
    double Siji = 0, Q = 0, Sekimen = 0;
    double Lh = 0, Lw = 0;
    std::array<double, 3> W{}, P{}, BuntanRitsu{};
    std::array<double, 3> Mmax{}, Smax{}, Mmaxc{}, Mmaxa{}, Smaxc{}, Smaxa{}, SmaxX{};
    std::array<double, 3> MmaxHoseiMae{}, MmaxHoseichiHari{}, MmaxHoseichi10{}, MmaxHoseichi{};
    // 1/beta of direction 1, m (two decimals), for KajuuBuntan 0
    double InvBeta = 0;
};

// What every chapter writer gets: the driver, the run's state (form folder,
// unit system, chapter number, body word B in BodyName, section word F in
// PlateName) and the values.
struct NoriChapterContext {
    PrnRtn& Rtn;
    const ReportState& State;
    const NoriChapterValues& Values;
};

// design conditions
void Write111(NoriChapterContext& c);
// The member the design conditions name as calculated: the body word, with
// the frame's kind after it for the crib frames (Type_Han 0 site-cast, 1
// shotcrete), whose body word does not tell them apart.
std::string CalculatedMember(const std::string& bodyName, int typeHan);
void Write113(NoriChapterContext& c, long& position);
void Write121(NoriChapterContext& c);
void Write123(NoriChapterContext& c);
void Write124(NoriChapterContext& c);
void Write131(NoriChapterContext& c);
void SetTdLabel(NoriChapterContext& c);
// How the ground pressure q is rounded up, as the bearing page says it
// after "（q は".
std::string GroundPressureRounding(bool gravitational);
// βx of the shear at x on the elastic floor from β per m as the page prints
// it (two decimals), so that the product stands checkable beside them.
double BetaX(double betaPerMetre, double x);

// loads, moments and shears
void Write141(NoriChapterContext& c);
void WriteNS141(NoriChapterContext& c);
void Write142_1(NoriChapterContext& c);
void Write142_3(NoriChapterContext& c);
// The governing forces of both beams. `section` 0: the heading goes on
// from the beams' "(1)" and "(2)" as "(3)"; else it is the chapter's section
// of that number, after the beams' numbered sections.
void WriteN142_5(NoriChapterContext& c, int section = 0);
// The heading of the governing forces, as the page form prints it ("(3) …",
// "６．３ …") and as Word does ("(3) …", "6.3　…").
std::string GoverningForcesHeading(int chapter, int section, bool word);
void WriteNS142(NoriChapterContext& c, std::int16_t& k, std::int16_t& sub);
void WriteNS143(NoriChapterContext& c, std::int16_t& k);
void SetBeamCoefficients(NoriChapterContext& c, std::int16_t& d);
void SetMmaxLabel(NoriChapterContext& c);

} // namespace tarvek::reaction::bodyreports
