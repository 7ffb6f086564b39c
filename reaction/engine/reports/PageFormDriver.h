#pragma once
// The page-form report driver of the reaction bodies: PrnRtn on the report
// platform's ReportControl. One run (RunReport) prepares the control, hands
// the current body to its report writer (DispatchReport), ends the document
// and keeps it in the ReportImageStore under the work file's name, where the
// preview window and the print path take it. Nothing is written to disk.
//
// Errors throw (ReportError of the control, VbError, std::exception of a
// writer): the result windows' RunReportOutput shows the text, and a run that
// failed keeps no document, so a partial report is never shown as the
// report. Values a page form has no field for are left to the control's
// problem list (ReportDocument problems) rather than ending the run.

#include "platform/reports/engine/ReportControl.h"
#include "platform/reports/engine/ReportDocument.h"
#include "platform/reports/engine/ReportImageStore.h"
#include "platform/reports/engine/ScriptEll.h"
#include "reaction/engine/reports/PageFormReport.h"
#include "reaction/engine/reports/ReportState.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace tarvek {
class MessageSink;
}
namespace tarvek::reaction {
struct HanryokuState;
}

namespace tarvek::reaction::bodyreports {

// The name the finished document is kept under in the ReportImageStore.
inline constexpr const char* kReportWorkFile = "jfmWork.rdf";

namespace basPrnNori {
// The crib-frame report (Type_Han 0 and 1) onto page forms, on the report
// data block of `lib` (LoadReportData has run) and lib's ReportState.
// Errors throw.
void PrintCribFrameReport(PrnRtn& out, HanryokuState& lib);
} // namespace basPrnNori

// The writers the dispatch hands a body to; tests put recorders in. An
// empty one means the program's writer: basPrnNori::PrintCribFrameReport,
// basGra::PrintGraspReport and basPrnHara::PrintSteelWaleReport on the
// values the result windows left in the library (ReportValues.h).
struct PageFormWriters {
    std::function<void(PrnRtn&, HanryokuState&)> CribFrame;
    std::function<void(PrnRtn&, HanryokuState&)> Grasp;
    // The precast products' selection report; empty: basSec::PrintSelectionReport.
    std::function<void(PrnRtn&, HanryokuState&)> Selection;
    // The block and plate reports (Type_Han 2 to 4); empty: basHei, basCross, basRen.
    std::function<void(PrnRtn&, HanryokuState&)> Blocks;
    // False: the writer showed its failure and no report is to be shown.
    std::function<bool(PrnRtn&, HanryokuState&, MessageSink&)> SteelWale;
};

class PageFormDriver : public PrnRtn {
public:
    // `control` draws the pages (the driver sets it up for output device 5);
    // `sink` takes the stand-in's message.
    // `store` is the one the control keeps its documents in.
    PageFormDriver(reports::ReportControl& control, HanryokuState& lib, MessageSink& sink,
                   reports::ReportImageStore& store = reports::ReportImageStore::Process());

    // The report settings: the form folder (DataPath + "form" + separator),
    // the unit system (UnitType + 1) and the report kind (1 report, 2 list).
    void SetReportSettings(int reportKind);

    // One whole run: InitReportWork, DispatchReport, the end of the document.
    // Returns the finished document (also kept in the image store under
    // kReportWorkFile), or nullptr when the body's report said it is not
    // available or its writer reported a failure itself: nothing to show.
    std::shared_ptr<const reports::ReportDocument> RunReport(const PageFormWriters& writers = {});

    // Chooses and runs the report: the steel wale when IsSteelWaleReport is
    // set (the report data block is left as it is), else LoadReportData and
    // by Type_Han. False when there is nothing to show.
    bool DispatchReport(const PageFormWriters& writers = {});

    // The number of sheets begun since InitReportWork.
    int PageCount() const noexcept { return pageCount_; }
    // The sheet of the first page form in twips, for the preview's fit zoom.
    int FormWidthTwips() const noexcept { return formWidthTwips_; }
    int FormHeightTwips() const noexcept { return formHeightTwips_; }
    // The faces the script l is drawn in (from ReportFonts::Has); tests set them.
    reports::EllFontFlags& EllFonts() noexcept { return ellFonts_; }

    // ---- PrnRtn
    void StartPage(const std::string& formPath, const std::string& formPage, int continued, long topOffset) override;
    void EndPage(int continued) override;
    void NewPage() override;
    void PageBreak() override;
    void ContinueWhenFits() override;
    void ContinueWhenGroupFits(const std::vector<FormBelow>& below) override;
    void InitReportWork() override;
    bool SetField(std::string_view name, std::string_view text) override;
    void SetNumField(std::string_view name, double value, std::string_view picture) override;
    void SetUnitNumField(std::string_view name, double value, std::string_view gravity, std::string_view si) override;
    void SetUnitNumFieldRound(std::string_view name, double& value, std::string_view gravity,
                              std::string_view si) override;
    void SetTextField(std::string_view name, std::string_view text) override;
    void SetUnitLabelField(std::string_view name) override;
    void SetEllField(std::string_view name) override;
    bool SetImageField(std::string_view name, const std::string& pictureFile) override;

private:
    // Writes into the field and its numbered copies ("_1", "_2", ...) until
    // the first copy the form lacks; `write` gives true when it failed.
    void WriteCopies(std::string_view name, const std::function<bool(const std::string&)>& write);
    ReportState& State();
    // A break asked for is made when the next page starts, so that a page
    // of the same chapter can take the room left on the sheet instead.
    void MakePendingBreak();

    bool breakPending_ = false;
    bool continueWhenFits_ = false;
    // How far the forms placed below the next page reach below its top.
    long groupBelow_ = 0;
    // How far the pages of the sheet stand below the positions their
    // writers give (a page that went on a sheet takes its followers along).
    long sheetShift_ = 0;
    // The foot of what is drawn on the current sheet.
    long drawnTo_ = 0;

    reports::ReportControl& control_;
    HanryokuState& lib_;
    MessageSink& sink_;
    reports::ReportImageStore& store_;
    reports::EllFontFlags ellFonts_;
    int pageCount_ = 0;
    int formWidthTwips_ = 0;
    int formHeightTwips_ = 0;
};

// The unit label of `name` (a gravitational unit text such as "（tf／m）")
// for the unit system: PrintUnit 1 gravitational, else SI. Empty for a name
// outside the table.
std::string UnitLabel(std::string_view name, int printUnit);

} // namespace tarvek::reaction::bodyreports
