#pragma once
// What the automatic-calculation window works on and reaches: the case, the
// main window's run state and the parts of the program it opens, each given
// by the shell that assembles it.

#include "main/data/ShellSettingsFiles.h"
#include "main/section/engine/AutoCalcFlow.h"
#include "main/section/engine/SectionPartners.h"
#include "main/section/engine/SectionRedraw.h"
#include "main/section/engine/SectionReport.h"
#include "main/section/forms/SectionPartners.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class QWidget;

namespace tarvek::casedata {
struct DesignCase;
}

namespace tarvek::section {

// What the window works on and reaches.
struct AutoCalcWindowLinks {
    casedata::DesignCase* Case = nullptr;
    AutoDesignRunLinks Run;
    LayoutSearch* Search = nullptr;
    ResultsWindow* Results = nullptr;
    CadExport* Cad = nullptr;
    CaseCommands* Commands = nullptr;
    // Boxes go here; null: boxes of the window's own.
    MessageSink* Messages = nullptr;
    // Enabled again and activated when the window closes.
    QWidget* MainWindow = nullptr;
    // Strata recognition; empty: StandardStrataCheck.
    StrataChecker Strata;
    // The builders of the redraw; empty: StandardDrawingParts.
    std::optional<SectionDrawingParts> Drawing;
    // The strata colours (AnchorColors, AnchorColor.ini) and the window's
    // kept state and size; null: the default colours, nothing kept, no
    // colour scheme.
    shell::ShellSettingsFiles* Settings = nullptr;
    // Site texts read from a terrain file (district, survey line, note), as
    // the main window's fields take them; empty: only the anchor design takes
    // them.
    std::function<void(const std::string&, const std::string&, const std::string&)> TakeSiteTexts;
    // The main program's explanation window of that form name ("frmKekkaOUT",
    // "frmHosokuJyogaikukan"); empty: the stand-in's message.
    std::function<void(QWidget* parent, std::string_view form)> ShowExplanation;
    // The report modules; null: their stand-in.
    SectionReportOutput* Reports = nullptr;
    // The program's private temporary folder (the Word report's picture).
    std::filesystem::path TemporaryFolder;
    // The factory data's DedezoVovi folder, where the view bar's button
    // pictures are; empty: the buttons show their captions.
    std::filesystem::path PictureFolder;
};

} // namespace tarvek::section
