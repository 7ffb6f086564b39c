#pragma once
// The placement-range sheet as a Word document: the sheet's one template
// ("設置範囲N.doc" with the maintenance costs, "設置範囲N_1.doc" without),
// its placeholders filled from the record the list window stored, every
// placeholder left over cleared. The sheet sets no page numbers and no page
// of its own: it keeps the page its template has.

#include "main/reports/engine/basWordOut.h"
#include "main/results/engine/RangeBodies.h"

#include <string>

namespace tarvek::mainreports {

// "アンカー取付角の制限値 =　± " + limit + "  (°)", the document's limit line.
std::string WordPlacementLimitText(const std::string& limit);

// The one template of sheet `sheetType` (1..4) filled in; any other sheet
// writes nothing. Stops quietly when the run was stopped before the template.
void WritePlacementRangeSheet(WordRun& run, int sheetType, const results::RangeReportData& data, bool isIjikanri);

// The body of the run: the template folder, the sheet, ClearFields.
void BuildPlacementRangeSheet(WordRun& run, int sheetType, const results::RangeReportData& data, bool isIjikanri);

// The entry of the list window's Word button: one run of the sheet (see
// RunWordReport for its three endings). A sheet type outside 1..4 throws
// VbError before anything is begun: an empty document is not handed over.
WordRunOutcome WordPlacementRangeSheet(WordRun& run, int sheetType, const results::RangeReportData& data,
                                       bool isIjikanri);

} // namespace tarvek::mainreports
