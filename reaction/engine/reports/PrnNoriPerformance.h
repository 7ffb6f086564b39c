#pragma once
// The limit-state section check of a crib-frame beam on page forms: the
// performance-check sheets (section and materials, partial safety factors,
// design forces, rebar ratio, bending capacity, shear) and the
// serviceability sheets (bending crack width, shear cracking), for the one
// rebar arrangement the user ticked in the limit-state result window.
//
// The crib-frame report calls WriteN15S as its whole section-check chapter
// when the body is a crib frame designed by limit state. The writer reads
// only what PerformanceSheetSource hands it, so the caller gathers it from
// the report data block and the case's limit-state data once.

#include "reaction/engine/CDataSeinouKeisuu.h"
#include "reaction/engine/CResSeinou.h"
#include "reaction/engine/reports/PageFormReport.h"
#include "reaction/engine/reports/ReportState.h"

#include <cstdint>
#include <string>

namespace tarvek::reaction {
struct HanryokuState;
}

namespace tarvek::reaction::bodyreports {

// The eight design forces of the check run (kN·m, kN), as CResSeinou holds
// them: M'd/V'd with γf, Md/Vd with γa; ultimate (Moment, Sendan) and
// serviceability (MageHibi, SendanHibi).
struct PerformanceSectionForces {
    double Mdash_Moment = 0;
    double Vdash_Sendan = 0;
    double Mdash_MageHibi = 0;
    double Vdash_SendanHibi = 0;
    double Md_Moment = 0;
    double Vd_Sendan = 0;
    double Md_MageHibi = 0;
    double Vd_SendanHibi = 0;

    static PerformanceSectionForces Of(const CResSeinou& run);
};

struct PerformanceSheetSource {
    // The chapter number printed in the "節" fields.
    std::int16_t ChapterNo = 0;
    // The frame material's name (GetWakuzaiName): "コンクリート" for a
    // site-cast frame, the shotcrete material's name for a shotcrete frame.
    std::string Wakuzai;
    // The body type (0 site-cast, 1 shotcrete) and the shotcrete material's
    // index (0 mortar): a mortar frame prints its design strengths with the
    // mortar subscripts.
    std::int16_t Type_Han = 0;
    std::int16_t FukitukeZaiIndex = 0;
    // The box-out diameter D1 of the bearing-stress input (mm).
    double D1 = 0;
    // Stirrups are placed (the stirrup range's IsSelect is -1).
    bool StirrupsPlaced = false;
    // The form folder (page forms FormPath + page + ".jfm") and the data
    // folder the figures lie under, both ending in a separator.
    std::string FormPath;
    std::string DataPath;
    // Where the drawings of the case go as pictures (none: no drawings).
    ReportFigureSink* Figures = nullptr;

    // Not owned; all must be set.
    const CResSeinouItem* Item = nullptr;
    const CResWakuInf* Waku = nullptr;
    const CDataSeinouKeisuu* Keisuu = nullptr;
    PerformanceSectionForces Forces;

    // A mortar shotcrete frame's shear crack check says it takes the
    // mortar's design shear strength (N15S11_Mor), any other the concrete's.
    bool MortarShearStrength() const noexcept { return Type_Han == 1 && FukitukeZaiIndex == 0; }
};

// The size (mm) of the first sheet's drawing of the section, as the sheet
// reserves room for it and as the Word report shows it.
inline constexpr double kSectionFigureWidthMm = 150.0;
inline constexpr double kSectionFigureHeightMm = 42.0;

// The source of the current case: the item the limit-state result window
// ticked (the report data block's SeinouItem), the check run's section and
// forces, the case's limit-state values and stirrup choice, the body
// record's type, material and box-out diameter, and the run's ChapterNo and
// FormPath. Objects the case lacks stay null (WriteN15S then refuses).
PerformanceSheetSource PerformanceSheetSourceOf(const HanryokuState& state, const ReportState& report);

// The sheets N15S01 to N15S11 in order, each sheet ending with a page break.
// Throws VbError 91 when the source lacks an object it needs (nothing is
// written then); errors of the driver pass through.
void WriteN15S(PrnRtn& rtn, const PerformanceSheetSource& source);

// The parts, in the order WriteN15S runs them: sheets N15S01 to N15S08, then
// the serviceability sheets N15S09 to N15S11.
void WritePerformanceSheets(PrnRtn& rtn, const PerformanceSheetSource& source);
void WriteServiceabilitySheets(PrnRtn& rtn, const PerformanceSheetSource& source);

// The cover as the crack-width sheet prints it in its title: the shortest
// decimal form of the single-precision value ("40", "42.5").
std::string PlainCoverText(float cover);

} // namespace tarvek::reaction::bodyreports
