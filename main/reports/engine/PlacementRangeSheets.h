#pragma once
// The placement-range sheet of the reaction bodies (report kind 1): one A4
// landscape page of the list by placement range, printed from the record the
// list window stores just before it asks (results::StoreReportData). The
// layout follows the body family: 1 crib frames and the continuous plate, 2
// blocks, 3 precast products, 4 GRASP; each layout has a page form with the
// maintenance-cost column ("設置範囲N.jfm") and one without ("設置範囲N_1.jfm").
//
// The Word sheet (basWordOutPlacement.h) fills the same fields by the same
// table (PlacementRangeFields).

#include "main/reports/engine/basPreview.h"
#include "main/results/engine/RangeBodies.h"

#include <string>
#include <string_view>
#include <vector>

namespace tarvek::mainreports {

// The range number of the totals row's cost fields.
inline constexpr int kPlacementTotalsNumber = 11;

// One numbered field of the ranges: its label, the range text it takes and
// whether it is the maintenance cost (set only when maintenance is
// estimated).
struct PlacementRangeField {
    std::string_view label;
    std::string results::typRangeReportRow::*text;
    bool maintenance = false;
};

// The numbered fields of sheet 1..4, in the order they are filled; empty for
// any other sheet.
const std::vector<PlacementRangeField>& PlacementRangeFields(int sheet);

// The form (page form ".jfm" or template ".doc") of a sheet: with the
// maintenance column when maintenance is estimated, else the "_1" variant.
std::string PlacementRangeFormName(int sheet, bool isIjikanri, std::string_view extension);

// "アンカー取付角の制限値 ＝　± " + limit + "  (°)", the page's limit line.
std::string PlacementLimitText(const std::string& limit);

// The note of a precast product set tilted by 45° (sheet 3 only).
inline constexpr std::string_view kTilt45Note = "※反力体は45°傾ける";

// Report kind 1: the output set up with printer mode, then the sheet of
// `sheetNumber`; returns the page count, 1. A number outside 1..4 builds
// nothing at all and returns 0, so the preview has no page to show rather
// than an empty run it would take for one page.
int MakePlacementRangeReport(reports::ReportControl& rpt, const PreviewSettings& settings, int sheetNumber,
                             const results::RangeReportData& data, bool isIjikanri);

// The one page of each layout, on a control whose output is set up.
void PlacementRangeSheet1(reports::ReportControl& rpt, const PreviewSettings& settings,
                          const results::RangeReportData& data, bool isIjikanri);
void PlacementRangeSheet2(reports::ReportControl& rpt, const PreviewSettings& settings,
                          const results::RangeReportData& data, bool isIjikanri);
void PlacementRangeSheet3(reports::ReportControl& rpt, const PreviewSettings& settings,
                          const results::RangeReportData& data, bool isIjikanri);
void PlacementRangeSheet4(reports::ReportControl& rpt, const PreviewSettings& settings,
                          const results::RangeReportData& data, bool isIjikanri);

} // namespace tarvek::mainreports
