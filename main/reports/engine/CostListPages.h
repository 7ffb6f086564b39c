#pragma once
// The cost list (工事費一覧表) as report pages, report kind 4 of the print
// preview: one line per listed pattern, A4 landscape; page 1 carries the
// header list and 10 lines, every further page 25. The forms are the
// DedezoVovi folder's List_Header, List_Title_*, List_Row_*, List_EndLine_*
// and the page stamp "ページ.jfm".
//
// The pages are always built at full size: the preview's zoom is the
// viewer's business, not the layout's. A failing step ends the run with the
// error thrown and nothing kept (a list with rows missing is no cost list);
// only a text too wide for its field goes on, printed condensed and noted
// among the document's problems.

#include "main/reports/engine/CostListInputs.h"
#include "main/reports/engine/basPreview.h"

namespace tarvek::mainreports {

// Vertical steps of the page, hundredths of a millimetre.
inline constexpr int kCostListTitleTop = 8700; // the title below the header on page 1
inline constexpr int kCostListRowStep = 520;

// Builds every page into the work image and returns the page count.
// `scalePercent` is the preview's zoom and does not change the pages;
// `daysOption` 1 adds the construction days (amounts only otherwise).
int MakeCostListReport(reports::ReportControl& rpt, const PreviewSettings& settings, const CostListInputs& in,
                       int scalePercent, int daysOption);

// One page (1-based).
void CostListPage(reports::ReportControl& rpt, const PreviewSettings& settings, const CostListInputs& in, int page,
                  int daysOption);
// Fills and draws the row form of report row `row` (0-based); the row form
// is the current form.
void CostListRow(reports::ReportControl& rpt, const CostListInputs& in, int row, int daysOption);
// Fills and draws the Niji or Genba title form (the current form).
void CostListUnitTitles(reports::ReportControl& rpt, const CostListInputs& in);
// Fills and draws the header list at the current margins.
void CostListHeader(reports::ReportControl& rpt, const PreviewSettings& settings, const CostListInputs& in);

// The form names of a family and its options ("List_Title_Genba0_Day.jfm").
std::string CostListTitleForm(CostListFamily family, bool maintenance, bool days);
std::string CostListRowForm(CostListFamily family, bool maintenance, bool days);
std::string CostListEndLineForm(CostListFamily family);

} // namespace tarvek::mainreports
