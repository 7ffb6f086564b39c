#pragma once
// The reaction-body reports as the result windows start them: the page-form
// report shown in "印刷プレビュー" (frmPreview) or printed through the print
// dialog, and the Word report handed to the user through the save dialog.
//
// The reports themselves are the engine's: how the report data block is
// filled, how a page-form run draws its sheets and how the Word report
// writes its templates. They come in as ReportEntries so that the windows'
// side is tested with fakes and the program connects the engine's drivers.

#include "platform/docx/forms/SaveDocumentDelivery.h"
#include "platform/reports/engine/ReportDocument.h"
#include "platform/reports/forms/ReportPreviewWindow.h"
#include "reaction/forms/results/ResultOutputs.h"

#include <functional>
#include <memory>
#include <string_view>

class QPrinter;

namespace tarvek::docx {
class WordOutput;
}

namespace tarvek::reaction::forms {

struct ReportEntries {
    // Fills the report data block from the library.
    std::function<void(clsHanryoku&, ResultReportData&)> loadReportData;
    // One whole page-form run of kind (1 report, 2 list): the finished
    // document. Throws when the report cannot be made; a partial document
    // is never returned.
    std::function<std::shared_ptr<const reports::ReportDocument>(clsHanryoku&, int kind)> runReport;
    // The Word report of kind on `word`, from BeginDocument to EndDocument.
    // `betweenTemplates` is called before every template; it may set the
    // output's status to 2 (stop).
    std::function<void(clsHanryoku&, int kind, docx::WordOutput& word, const std::function<void()>& betweenTemplates)>
        startWordReport;
};

// Entries that say "帳票出力はまだ使用できません。" for what the engine does not
// drive yet; the data block is left as the windows filled it.
ReportEntries ReportEntriesNotAvailable();

// The engine's report drivers as the program runs them (ReactionReportEntries.cpp),
// through the library's report operations; a body whose report the engine
// does not write yet says that it is not available.
ReportEntries ReactionReportEntries();

// The preview's zoom list and fit: the standard list, the fits on the
// report's own first sheet, within 25 to 150 %, opening on the whole page.
reports::PreviewOptions BodyReportPreviewOptions();

// The names the save dialog offers the Word report (kind 1) and list (2) under.
inline constexpr std::string_view kReportDocumentName = "反力体の設計計算書.docx";
inline constexpr std::string_view kListDocumentName = "反力体の設計計算一覧表.docx";

class BodyReports final : public ResultReports {
public:
    // What tests put in place of the screen, the printer and the desktop.
    struct Hooks {
        // The preview once it is up (instead of running it modally).
        std::function<void(reports::ReportPreviewWindow&)> shown;
        // The print dialog's choice of printer; false cancels.
        std::function<bool(QPrinter&)> chooser;
        // The save dialog and the desktop's program of the Word output.
        docx::forms::SaveDocumentDelivery::Desktop desktop;
    };

    BodyReports(clsHanryoku& lib, ReportEntries entries, Hooks hooks = {});

    void LoadReportData(clsHanryoku& lib, ResultReportData& data) override;
    void PrintReport(QWidget* window, int buttonIndex, int kind) override;
    void StartWordReport(QWidget* window, int kind, ResultReportData& data,
                         const std::function<bool()>& stopRequested) override;

private:
    clsHanryoku& lib_;
    ReportEntries entries_;
    Hooks hooks_;
    QString wordFolder_; // the folder the last Word report was saved to
};

} // namespace tarvek::reaction::forms
