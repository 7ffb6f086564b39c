#pragma once
// The simple report (簡易報告書) of the shown pattern as a Word document:
// page 1 from "簡易報告書1.doc" and the anchor report's own templates of the
// landslide, the common criteria and the anchor method (from
// WordSettings::anchorTemplateFolder), page 2 and after from
// "簡易報告書2.doc", whose table takes 37 anchor rows from row 2 on with the
// totals in the row after them.
//
// As the page report (SimpleReportPages.h): SI entries beside SI labels, no
// row or length limits, halves rounded to even on doubles. The shared
// templates carry placeholders of the anchor report this report has no
// value for ("#Pr#", "#Tani#", ...); they are cleared after the last
// content, so no "#name#" reaches the document.

#include "main/reports/engine/SimpleReportPages.h"
#include "main/reports/engine/basWordOut.h"
#include "main/reports/engine/clsAnchorList.h"

#include <memory>

namespace tarvek::mainreports {

inline constexpr std::string_view kSimpleReportDocumentName = "簡易報告書";

// A row of the table of page 2 (the Word tables' row object, layout 3):
// row number, free length, anchor body length, anchor length and
// slip-surface gradient in columns 1 to 5; the lengths and the gradient
// rounded half to even to two places first.
std::shared_ptr<clsAnchorList> SimpleReportRow(int number, double freeLength, double bodyLength, double anchorLength,
                                               double slipGradient);

// The body of the run: both pages, then page numbers and the portrait A4
// set-up. Stops quietly when the output no longer writes.
void BuildSimpleReport(WordRun& run, const SimpleReportData& data);

// The whole run through RunWordReport: Done, or Cancelled after the wait
// window's cancel or a cancelled save; throws VbError for a failed run.
WordRunOutcome WordSimpleReport(WordRun& run, const SimpleReportData& data);

} // namespace tarvek::mainreports
