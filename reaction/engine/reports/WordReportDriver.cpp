// The Word report driver: the page-filling operations on WordOutput and the
// run of one report (start, dispatch by body, page set-up, end).

#include "reaction/engine/reports/WordReportDriver.h"

#include "reaction/engine/reports/basCrossDoc.h"
#include "reaction/engine/reports/basHei.h"
#include "reaction/engine/reports/basRen.h"
#include "reaction/engine/reports/basSec.h"

#include "common/VbError.h"
#include "common/vbformat.h"
#include "reaction/engine/reports/ReportValues.h"

#include <utility>

namespace tarvek::reaction::bodyreports {

namespace wordReportDriver_detail {

std::string Single(std::string_view name)
{
    return "#" + std::string(name) + "#";
}

std::string Numbered(std::string_view name)
{
    return "#" + std::string(name) + "_*#";
}

// Counts the messages a writer showed itself, so the driver knows that a
// writer that returned quietly has failed and its pages must not go out.
class CountingSink : public MessageSink {
public:
    explicit CountingSink(MessageSink& inner) : inner_(inner) {}
    MessageAnswer show(const Message& message) override
    {
        ++shown;
        return inner_.show(message);
    }
    int shown = 0;

private:
    MessageSink& inner_;
};

// The message has been shown by the writer or by the stand-in: the run ends
// without delivering and without a second message.
void EndShown(docx::WordOutput& out)
{
    if (out.Status() == docx::status::kRunning)
        out.SetStatus(docx::status::kMissingFileShown);
}

} // namespace wordReportDriver_detail

std::string WordNumberText(double value, std::string_view picture)
{
    return vb::Format(value, picture);
}

WordReportDriver::WordReportDriver(docx::WordOutput& out, std::function<bool()> stopRequested)
    : out_(out), stopRequested_(std::move(stopRequested))
{
}

bool WordReportDriver::InsertWordTemplate(std::string_view file)
{
    // The one point between two pages where a stop is taken: a stopped
    // output writes nothing more and ends as a cancel.
    if (stopRequested_ && out_.Status() == docx::status::kRunning && stopRequested_())
        out_.SetStatus(docx::status::kCancelled);
    out_.InsertTemplate(file);
    return out_.ErrorText().empty();
}

void WordReportDriver::SetWordNum(std::string_view name, double value, std::string_view picture)
{
    out_.ReplaceField(wordReportDriver_detail::Single(name), WordNumberText(value, picture), false);
}

void WordReportDriver::SetWordNumAll(std::string_view name, double value, std::string_view picture)
{
    out_.ReplaceField(wordReportDriver_detail::Numbered(name), WordNumberText(value, picture), true);
}

void WordReportDriver::SetWordNumBoth(std::string_view name, double value, std::string_view picture)
{
    const std::string text = WordNumberText(value, picture);
    out_.ReplaceField(wordReportDriver_detail::Single(name), text, false);
    out_.ReplaceField(wordReportDriver_detail::Numbered(name), text, true);
}

void WordReportDriver::SetWordNumAllRound(std::string_view name, double value, std::string_view picture)
{
    SetWordNumAll(name, value, picture);
}

void WordReportDriver::SetWordField(std::string_view name, std::string_view text)
{
    out_.ReplaceField(wordReportDriver_detail::Single(name), text, false);
}

void WordReportDriver::SetWordFieldAll(std::string_view name, std::string_view text)
{
    out_.ReplaceField(wordReportDriver_detail::Numbered(name), text, true);
}

void WordReportDriver::SetWordPicture(std::string_view name, const std::string& pictureFile, double size1, double size2)
{
    out_.ReplacePicture(wordReportDriver_detail::Single(name), pictureFile, size1, size2);
}

void WordReportDriver::ReplaceLabel(std::string_view placeholder, std::string_view text)
{
    out_.ReplaceField(placeholder, text, false);
}

void WordReportDriver::NewPage()
{
    out_.InsertPageBreak();
}

void WordReportDriver::ContinueWhenFits()
{
    out_.ContinueOnPage();
}

void WordReportDriver::ContinueWithPrevious()
{
    out_.ContinueOnPageWithPrevious();
}

void WordReportDriver::CloseBlock(int mode)
{
    out_.CloseBlock(mode);
}

void WordReportDriver::SetPageNumbers(int first, int mode)
{
    out_.SetPageNumbers(first, mode);
}

void DispatchWordReport(WordReportRun& run, WordReportDriver& driver)
{
    using namespace wordReportDriver_detail;
    docx::WordOutput& out = run.out;
    CountingSink sink(run.sink);
    const std::string dataPath = run.lib.DataPath.string();

    run.state.SteelWaleReport = run.lib.IsSteelWaleReport ? -1 : 0;
    if (run.state.SteelWaleReport != 0) {
        const SteelWaleReportValues values =
            run.steelWaleValues ? run.steelWaleValues() : SteelWaleReportValuesOf(run.lib);
        if (!basPrnHaraDoc::PrintSteelWaleReport(driver, run.state, values, dataPath, sink))
            EndShown(out);
    } else {
        if (run.loadReportData)
            run.loadReportData();
        const int typeHan = run.lib.HanInf.Type_Han;
        if (typeHan == 0 || typeHan == 1) {
            if (run.cribFrameReport)
                run.cribFrameReport(driver, run.state);
            else
                PrnNoriDocReport::PrintCribFrameReport(driver, run.state, run.lib, sink);
        } else if (typeHan == 5) {
            // Unset parts: the result window's hand-over as the library
            // holds it, and the section check on the report data block.
            SectionCheckSettings ownSettings;
            SectionCheckSettings& settings = run.sectionSettings != nullptr ? *run.sectionSettings : ownSettings;
            GraspSectionCheckDoc ownChapter(driver, run.state, run.lib, settings);
            PrnNoriDoc& chapter = run.sectionCheck != nullptr ? *run.sectionCheck : ownChapter;
            const GraspReportValues values = run.graspValues ? run.graspValues() : GraspReportValuesOf(run.lib);
            basGraDoc::PrintGraspReport(driver, chapter, run.state, settings, values, sink);
        } else if (typeHan >= 6 && typeHan <= 23) {
            if (run.selectionReport)
                run.selectionReport(driver, run.state);
            else
                basSecDoc::PrintSelectionReport(driver, run.state, run.lib, sink);
        } else if (typeHan >= 2 && typeHan <= 4 && run.blockReport) {
            run.blockReport(driver, run.state);
        } else if (typeHan == 2) {
            basHeiDoc::PrintFlatPlateBlockReport(driver, run.state, run.lib, sink);
        } else if (typeHan == 3) {
            basCrossDoc::PrintCrossBlockReport(driver, run.state, run.lib, sink);
        } else if (typeHan == 4) {
            basRenDoc::PrintContinuousPlateReport(driver, run.state, run.lib, sink);
        }
        // Any other type writes nothing.
        if (sink.shown != 0)
            EndShown(out);
    }

    // A stop asked for while the last template was being filled still
    // counts: the report ends as a cancel.
    if (out.Status() == docx::status::kRunning && run.stopRequested && run.stopRequested())
        out.SetStatus(docx::status::kCancelled);
    if (out.Status() == docx::status::kRunning) {
        // A field a layout does not use (the other direction's rows, the
        // compressive rebar of a single reinforcement) is left blank.
        out.ClearFields(1);
        out.SetPageSetup(kWordPageSetup[0], kWordPageSetup[1], kWordPageSetup[2], kWordPageSetup[3], kWordPageSetup[4],
                         kWordPageSetup[5], kWordPageSetup[6], kWordPageSetup[7]);
    }
}

void StartWordReport(WordReportRun& run, int kind)
{
    docx::WordOutput& out = run.out;
    run.state.PrintUnit = static_cast<std::int16_t>(run.lib.UnitType == 1 ? 2 : 1);
    run.state.PrintKind = static_cast<std::int16_t>(kind);
    // The writers number the pages themselves at their end when asked.
    run.state.PrintPageNo = run.lib.IsPrintPageNo ? -1 : 0;
    run.state.WordCanceled = 0;

    out.BeginDocument();
    std::string failure; // what the user is told; empty: no message
    bool threw = false;
    const int begun = out.Status();
    if (begun == docx::status::kCannotStart || begun == docx::status::kNotPrepared) {
        failure = out.ErrorText();
    } else {
        const std::filesystem::path folder = run.lib.DataPath / "Form";
        run.state.FormPath = (folder / "").string();
        out.SetTemplateFolder(folder);
        WordReportDriver driver(out, run.stopRequested);
        std::string writerText;
        try {
            DispatchWordReport(run, driver);
        } catch (const std::exception& e) {
            threw = true;
            writerText = e.what();
        }
        const int status = out.Status();
        if (status == docx::status::kCancelled && !out.ErrorText().empty()) {
            run.state.WordCanceled = -1;
        } else if (status == docx::status::kMissingFileShown && !threw) {
            // The writer or the stand-in has said what went wrong.
        } else if (status == docx::status::kFileMissing ||
                   (threw && (status == docx::status::kRunning || out.ErrorText().empty()))) {
            // A template or figure is missing, or a writer failed on its
            // own: the installation is incomplete. The failing file or the
            // writer's error follows, so the user can name it.
            const std::string detail = status == docx::status::kFileMissing ? out.ErrorText() : writerText;
            failure = std::string(kWordFilesMissingText);
            if (!detail.empty())
                failure += "\r\n" + detail;
            out.SetStatus(docx::status::kMissingFileShown);
        } else if (status != docx::status::kRunning) {
            failure = out.ErrorText().empty() ? std::string(kWordFilesMissingText) : out.ErrorText();
            out.SetStatus(docx::status::kErrorReported);
        }
    }

    if (run.pumpEvents)
        run.pumpEvents();
    // Hands the document over only when every page arrived (status 0).
    out.EndDocument();
    if (failure.empty() && run.state.WordCanceled == 0) {
        if (out.Status() == docx::status::kCancelled)
            run.state.WordCanceled = -1; // the save was cancelled
        else if (out.Status() == docx::status::kCannotWrite || out.Status() == docx::status::kCannotStart)
            failure = out.ErrorText();
    }
    if (!failure.empty())
        throw VbError(out.Status() == docx::status::kMissingFileShown ? 53 : 5, failure);
}

} // namespace tarvek::reaction::bodyreports
