#pragma once
// The frame every report page of the main program is built on: where the
// page forms lie, how a run is set up on the print preview's report
// control, the two page-number stamps and the script letter l.
//
// A builder is given the preview's ReportControl and these settings; it
// neither keeps the control nor converts units: every value reaches the
// page as the text or number its source holds. The finished pages stay in
// the report image store under kWorkFile ("ANC_SET.rdf"), which is the
// store's in-memory image and never a file; the preview shows them and
// removes them (DeleteReportSettingsFile).

#include "platform/reports/engine/ReportControl.h"
#include "platform/reports/engine/ScriptEll.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace tarvek::mainreports {

// The name the pages of a run are kept under in the report image store.
inline constexpr std::string_view kWorkFile = "ANC_SET.rdf";

struct PreviewSettings {
    // The page forms: the factory data's DedezoVovi/Form.
    std::filesystem::path formFolder;
    // PageNoSetting -1: the stamps carry the page number.
    bool pageNumbers = true;
    // The faces the report control draws the letter l in.
    reports::EllFontFlags fonts;
    // The anchor report's page forms the simple report shares: the factory
    // data's DividoDova/Form.
    std::filesystem::path anchorFormFolder;
};

// The full name of a page form of the template folder.
std::string FormFile(const PreviewSettings& settings, std::string_view formName);

enum class PrinterMode {
    // Placement-range sheets and the cost list: A4 landscape for every sheet.
    Landscape,
    // The other reports: each sheet takes its first form's paper.
    None,
};

// The first steps of every entry: device 5 into the work image, margins,
// and the printer mode when asked (placement-range sheets, cost list).
void SetUpOutput(reports::ReportControl& rpt, PrinterMode mode, int topMargin = 0);

// FormName the first form, CharOverFlow 1, PrintMode 2, Start.
void StartRun(reports::ReportControl& rpt, const PreviewSettings& settings, std::string_view firstForm);

// Moves the next form down by `step` from the margin last set.
inline void MoveDown(reports::ReportControl& rpt, int step)
{
    rpt.TopMargin(rpt.TopMargin() + step);
}

// "ページ.jfm" at the current margins, its field "ページ" set to the page
// number only with page numbers on (the cost list).
void DrawPageStamp(reports::ReportControl& rpt, const PreviewSettings& settings, int page);

// "PageNo.jfm" at top margin 0, its field "Page" set to the page number only
// with page numbers on (the simple report).
void DrawPageNoStamp(reports::ReportControl& rpt, const PreviewSettings& settings, int page);

// The length symbol in `field` of the current form; returns 0.
int DrawEllSymbol(std::string_view field, reports::ReportControl& rpt, const PreviewSettings& settings);

} // namespace tarvek::mainreports
