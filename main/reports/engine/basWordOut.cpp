/*
 * Runs a driver that fills a Word document and turns the way it ended into an outcome or a
 * VbError. The output's status is the state everything shares: InsertTemplate sets it on a stop
 * request, Writing reads it, and RunWordReport judges the run by it. Once it is no longer
 * kRunning, InsertTemplate and FinishPages do nothing more to the document.
 */
#include "main/reports/engine/basWordOut.h"

#include "common/VbError.h"

#include <utility>

namespace tarvek::mainreports {

// The run holds only a reference to the output, which must outlive it. Both callbacks may be
// empty.
WordRun::WordRun(docx::WordOutput& out, WordSettings settings, std::function<bool()> stopRequested,
                 std::function<void()> pumpEvents)
    : out_(out), settings_(std::move(settings)), stopRequested_(std::move(stopRequested)),
      pumpEvents_(std::move(pumpEvents))
{
}

void WordRun::PumpEvents() const
{
    if (pumpEvents_)
        pumpEvents_();
}

bool WordRun::Writing() const noexcept
{
    return out_.Status() == docx::status::kRunning;
}

bool WordRun::InsertTemplate(std::string_view file)
{
    // Events are pumped first so that a pending cancel is seen by the question that follows.
    // Writing() is asked before stopRequested_, which keeps an earlier failure from being
    // overwritten with kCancelled.
    PumpEvents();
    if (Writing() && stopRequested_ && stopRequested_())
        out_.SetStatus(docx::status::kCancelled);
    if (!Writing())
        return false;
    out_.InsertTemplate(file);
    // The status is read again because the insertion itself can fail, for instance on a missing
    // template.
    return Writing();
}

void WordRun::FinishPages(const PageSetup& setup)
{
    if (!Writing())
        return;
    if (settings_.pageNumbers)
        out_.SetPageNumbers(1, 0);
    out_.SetPageSetup(setup.margins[0], setup.margins[1], setup.margins[2], setup.margins[3], setup.margins[4],
                      setup.margins[5], setup.width, setup.height);
}

WordRunOutcome RunWordReport(WordRun& run, std::string_view documentName, const std::function<void(WordRun&)>& driver)
{
    docx::WordOutput& out = run.Out();
    out.SetDocumentName(documentName);
    out.BeginDocument();
    std::string failure; // what the user is told; empty: no message
    int errorNumber = VbError::kInvalidArgument;
    const int begun = out.Status();
    if (begun == docx::status::kCannotStart || begun == docx::status::kNotPrepared) {
        failure = out.ErrorText();
        if (failure.empty())
            failure = "文書を出力できません。";
    } else {
        out.SetTemplateFolder(run.Settings().templateFolder);
        std::string driverText;
        bool threw = false;
        try {
            driver(run);
        } catch (const std::exception& e) {
            threw = true;
            driverText = e.what();
        }
        const int status = out.Status();
        // A missing file is tested before the exception, so a driver that threw as a result of it
        // still reports kFileNotFound and the installation text.
        if (status == docx::status::kFileMissing) {
            failure = std::string(kWordFilesMissingText);
            errorNumber = VbError::kFileNotFound;
            if (!out.ErrorText().empty())
                failure += "\r\n" + out.ErrorText();
        } else if (status == docx::status::kCancelled && !threw) {
            // stopped between two templates: no message
        } else if (threw) {
            // An exception outranks a cancelled status: a driver that throws after a stop ends as
            // a failure.
            failure = driverText.empty() ? std::string("Word出力に失敗しました。") : driverText;
        } else if (status != docx::status::kRunning) {
            failure = out.ErrorText().empty() ? std::string("Word出力に失敗しました。") : out.ErrorText();
        }
        if (!failure.empty() && out.Status() == docx::status::kRunning)
            out.SetStatus(docx::status::kErrorReported); // nothing of a failed run is saved
    }
    run.PumpEvents();
    // Taken before EndDocument, since the save can set kCancelled too; this tells a stop during
    // filling from a cancelled save.
    const bool stopped = out.Status() == docx::status::kCancelled;
    out.EndDocument();
    if (failure.empty() && !stopped) {
        if (out.Status() == docx::status::kCancelled)
            return WordRunOutcome::Cancelled; // the save was cancelled
        if (out.Status() != docx::status::kRunning)
            failure = out.ErrorText().empty() ? std::string("Word出力に失敗しました。") : out.ErrorText();
    }
    if (!failure.empty())
        throw VbError(errorNumber, failure);
    return stopped ? WordRunOutcome::Cancelled : WordRunOutcome::Done;
}

} // namespace tarvek::mainreports
