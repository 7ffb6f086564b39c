#pragma once
// The Word report driver: one call of StartWordReport is one Word report of
// the current body (or the steel-wale report), assembled by the document
// platform's WordOutput and handed to the user only when every page of it
// arrived. WordReportDriver is the PrnRtnDoc every Word writer fills pages
// through.
//
// A run ends in one of three ways:
//  - complete: the page set-up is applied and the document is delivered;
//  - stopped by the user (WordOutput status 2, asked between templates
//    through stopRequested, or a cancelled save): ReportState::WordCanceled
//    is -1, nothing is delivered, no message;
//  - failed (a missing template or picture, a document that cannot be
//    started or written, an error of a writer): nothing is delivered and
//    StartWordReport throws tarvek::VbError with the text to show (the
//    missing-file text when the library has none of its own), so the
//    window's output runner shows it. A partial report is never delivered.

#include "common/MessageSink.h"
#include "platform/docx/WordOutput.h"
#include "reaction/engine/HanryokuState.h"
#include "reaction/engine/reports/PrnNoriDocEntry.h"
#include "reaction/engine/reports/ReportState.h"
#include "reaction/engine/reports/SectionCheckChapter.h"
#include "reaction/engine/reports/WordReport.h"
#include "reaction/engine/reports/basGra.h"
#include "reaction/engine/reports/basPrnHara.h"

#include <functional>
#include <string>
#include <string_view>

namespace tarvek::reaction::bodyreports {

// The text of a Word output whose template installation is incomplete.
inline constexpr std::string_view kWordFilesMissingText =
    "Word出力に必要なファイルがありません。\r\nアプリケーションの再インストールを行ってください。";

// Page set-up of every reaction-body Word report, millimetres: six margins,
// then A4 portrait.
inline constexpr double kWordPageSetup[8] = {20, 20, 15, 15, 10, 10, 210, 297};

// The page-filling operations on a WordOutput. Between two templates the
// driver asks stopRequested (when set); true sets the output's status 2, so
// the remaining calls write nothing and the run ends as a cancel.
class WordReportDriver : public PrnRtnDoc {
public:
    explicit WordReportDriver(docx::WordOutput& out, std::function<bool()> stopRequested = {});

    bool InsertWordTemplate(std::string_view file) override;
    void SetWordNum(std::string_view name, double value, std::string_view picture) override;
    void SetWordNumAll(std::string_view name, double value, std::string_view picture) override;
    void SetWordNumBoth(std::string_view name, double value, std::string_view picture) override;
    void SetWordNumAllRound(std::string_view name, double value, std::string_view picture) override;
    void SetWordField(std::string_view name, std::string_view text) override;
    void SetWordFieldAll(std::string_view name, std::string_view text) override;
    void SetWordPicture(std::string_view name, const std::string& pictureFile, double size1, double size2) override;
    void ReplaceLabel(std::string_view placeholder, std::string_view text) override;
    void NewPage() override;
    void ContinueWhenFits() override;
    void ContinueWithPrevious() override;
    void CloseBlock(int mode) override;
    void SetPageNumbers(int first, int mode) override;

    docx::WordOutput& Output() noexcept { return out_; }

private:
    docx::WordOutput& out_;
    std::function<bool()> stopRequested_;
};

// A number as the Word pages print it: the value rounded half away from
// zero to the picture's decimals ("###0.0", "0.00", "#0").
std::string WordNumberText(double value, std::string_view picture);

// What one Word report run works with. The report data block is filled by
// the caller's hook right before the writer runs; the steel-wale and GRASP
// values are read from the library (ReportValues.h) unless a hook gives
// them.
struct WordReportRun {
    HanryokuState& lib;
    ReportState& state;
    docx::WordOutput& out;
    MessageSink& sink;
    // Asked between templates; true stops the report as a cancel.
    std::function<bool()> stopRequested{};
    // Lets the window's pending events run (the wait window's cancel).
    std::function<void()> pumpEvents{};
    // Fills the report data block (not for the steel-wale report).
    std::function<void()> loadReportData{};
    // The crib-frame writer; unset: PrnNoriDocReport::PrintCribFrameReport.
    std::function<void(PrnRtnDoc&, ReportState&)> cribFrameReport{};
    // The precast products' selection report; unset: basSecDoc::PrintSelectionReport.
    std::function<void(PrnRtnDoc&, ReportState&)> selectionReport{};
    // The block and plate reports (Type_Han 2 to 4); unset: basHeiDoc, basCrossDoc, basRenDoc.
    std::function<void(PrnRtnDoc&, ReportState&)> blockReport{};
    // The steel-wale report's values; unset: SteelWaleReportValuesOf(lib).
    std::function<SteelWaleReportValues()> steelWaleValues{};
    // The GRASP report's values (unset: GraspReportValuesOf(lib)) and its
    // section-check chapter with its settings (null: GraspSectionCheckDoc
    // on lib's report data block, with settings of the run's own).
    std::function<GraspReportValues()> graspValues{};
    PrnNoriDoc* sectionCheck = nullptr;
    SectionCheckSettings* sectionSettings = nullptr;
};

// The entry of the result windows: kind 1 the design report, 2 the list.
// Sets PrintUnit (from the case's unit system), PrintKind, PrintPageNo, FormPath
// (DataPath + "Form/", the installed folder), clears WordCanceled, runs DispatchWordReport and
// ends the document. Throws VbError on a failure (see above).
void StartWordReport(WordReportRun& run, int kind);

// Chooses and runs the writer of the current body (or the steel-wale
// report), then applies the page set-up when the output is still well.
// Errors of the writers reach the caller.
void DispatchWordReport(WordReportRun& run, WordReportDriver& driver);

} // namespace tarvek::reaction::bodyreports
