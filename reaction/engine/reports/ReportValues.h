#pragma once
// The values of the GRASP and steel-wale reports, taken from what the
// library keeps when a result window starts an output: the body record as
// the window's hand-over left it, the report data block and the steel-wale
// results. Both report drivers call these right before the body's writer,
// so the report shows exactly what the window showed.
//
// The section-check chapter the GRASP report shares with the crib frame
// comes with them: the RC plate's rebar stresses from the hand-over, in
// both targets.

#include "reaction/engine/reports/PageFormReport.h"
#include "reaction/engine/reports/ReportState.h"
#include "reaction/engine/reports/SectionCheckChapter.h"
#include "reaction/engine/reports/WordReport.h"
#include "reaction/engine/reports/basGra.h"
#include "reaction/engine/reports/basPrnHara.h"

#include <string>

namespace tarvek::reaction {
struct HanryokuState;
struct ResultReportData;
} // namespace tarvek::reaction

namespace tarvek::reaction::bodyreports {

// The GRASP report's values: texts, loads, allowables and switches of the
// body record; geometry, the RC plate's forces and the steel plate from the
// GRASP result window's hand-over (the record's section and force fields,
// ReportData.Grasp and the direction-1 rebar record); the bar diameter from
// the rebar table's D16 row.
GraspReportValues GraspReportValuesOf(const HanryokuState& lib);

// The steel-wale report's values: the case, the chosen member (KHKekkaSel),
// the member candidates in grid order (KHKekkaList), the bracket results
// and the pedestal results; the chapters by SteelWaleReportKind.
SteelWaleReportValues SteelWaleReportValuesOf(const HanryokuState& lib);

// The data folder as the writers join file names to it: ending in a
// separator.
std::string ReportDataFolder(const HanryokuState& lib);

// The GRASP report's section-check chapter on page forms: the rebar-stress
// pages of one common section, from the body record and the direction-1
// rebar record of `lib` (read when the chapter runs), with the section
// width the report sets in `section`.
class GraspSectionCheckPages final : public PrnNori {
public:
    GraspSectionCheckPages(PrnRtn& out, const ReportState& state, HanryokuState& lib,
                           const SectionCheckSettings& section);
    void WriteSectionCheck() override;

private:
    PrnRtn& out_;
    const ReportState& state_;
    HanryokuState& lib_;
    const SectionCheckSettings& section_;
};

// The same chapter in Word: the crib frame's Word section check on the
// report data block, whose selector codes the report's settings replace
// for the chapter (the block's copies are what the chapter reads).
class GraspSectionCheckDoc final : public PrnNoriDoc {
public:
    GraspSectionCheckDoc(PrnRtnDoc& out, const ReportState& state, HanryokuState& lib,
                         const SectionCheckSettings& section);
    void WriteSectionCheck() override;

private:
    PrnRtnDoc& out_;
    const ReportState& state_;
    HanryokuState& lib_;
    const SectionCheckSettings& section_;
};

} // namespace tarvek::reaction::bodyreports
