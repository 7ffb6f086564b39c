/*
 * Carries out the report and picture commands by asking the host for what is shown and handing it
 * to the host's report output. The simple report goes through one sequence for preview, print and
 * Word: refuse without a result, copy the shown values, write the picture, call the output with
 * the PNG path. Small guard objects undo the temporary state in their destructors, so early
 * returns and exceptions leave no picture files, busy state or disabled window behind. The
 * coordinate tables need neither values nor picture.
 */
#include "main/section/engine/SectionReport.h"

#include "common/VbError.h"

#include <system_error>

namespace tarvek::section {

namespace {

Message information(std::string_view text)
{
    Message m;
    m.text = std::string(text);
    m.icon = MessageIcon::Information;
    return m;
}

// True means the caller must stop; the user has then already been told why.
bool refuseWithoutResult(SectionReportHost& host)
{
    if (host.ShownPattern() != 0)
        return false;
    host.Messages().show(information(kNoResultShown));
    return true;
}

// Removes the picture files whatever happened to the output.
class TemporaryPicture {
public:
    // Only builds the two paths and creates nothing. The shared stem matters, because SavePicture
    // is given the SVG path while the reports are given the PNG path.
    explicit TemporaryPicture(const std::filesystem::path& folder)
        : svg_(folder / (std::string(kWordPictureStem) + ".svg")),
          png_(folder / (std::string(kWordPictureStem) + ".png"))
    {
    }
    ~TemporaryPicture()
    {
        // The error_code overloads keep the destructor from throwing when a file cannot be
        // removed. A file that was never written is no error, and a failure on the SVG does not
        // stop the removal of the PNG.
        std::error_code ec;
        std::filesystem::remove(svg_, ec);
        std::filesystem::remove(png_, ec);
    }
    TemporaryPicture(const TemporaryPicture&) = delete;
    TemporaryPicture& operator=(const TemporaryPicture&) = delete;

    const std::filesystem::path& svg() const { return svg_; }
    const std::filesystem::path& png() const { return png_; }

private:
    std::filesystem::path svg_;
    std::filesystem::path png_;
};

// Ends the busy state however the output ends.
class BusyWhile {
public:
    explicit BusyWhile(SectionReportHost& host) : host_(host) { host_.SetBusy(true); }
    ~BusyWhile() { host_.SetBusy(false); }
    // A copy would call SetBusy(false) a second time, possibly while the output is still running.
    BusyWhile(const BusyWhile&) = delete;
    BusyWhile& operator=(const BusyWhile&) = delete;

private:
    SectionReportHost& host_;
};

// Disables the window for its own lifetime. The destructor enables it without looking at the
// earlier state, so nested use would enable the window when the inner guard ends.
class EnabledAfter {
public:
    explicit EnabledAfter(SectionReportHost& host) : host_(host) { host_.SetWindowEnabled(false); }
    ~EnabledAfter() { host_.SetWindowEnabled(true); }
    EnabledAfter(const EnabledAfter&) = delete;
    EnabledAfter& operator=(const EnabledAfter&) = delete;

private:
    SectionReportHost& host_;
};

} // namespace

void UnavailableSectionReports::say()
{
    ShowNotAvailable(messages_, kReportsNotAvailableText);
}

void UnavailableSectionReports::PreviewSimpleReport(const SimpleReportValues& /*values*/,
                                                    const std::filesystem::path& /*picturePng*/)
{
    say();
}

void UnavailableSectionReports::PrintSimpleReport(const SimpleReportValues& /*values*/,
                                                  const std::filesystem::path& /*picturePng*/)
{
    say();
}

WordOutcome UnavailableSectionReports::WordSimpleReport(const SimpleReportValues& /*values*/,
                                                        const std::filesystem::path& /*picturePng*/)
{
    say();
    return WordOutcome::Done;
}

void UnavailableSectionReports::PreviewCoordinateTables()
{
    say();
}

WordOutcome UnavailableSectionReports::WordCoordinateTables()
{
    // Nothing reached Word: the window, not Word, comes back to the front.
    say();
    return WordOutcome::Cancelled;
}

namespace {

// What the simple report is built from: the figures with the row list and
// the totals grid.
SimpleReportValues shownReportValues(const SectionReportHost& host)
{
    // ShownValues leaves the rows and totals empty, so both are filled in here. The result is a
    // copy that the output can use independently of the host's later state.
    SimpleReportValues values = host.ShownValues();
    values.AnchorRows = host.ShownRows();
    values.Totals = host.ShownTotals();
    return values;
}

// The section picture into the private folder; false (after saying why)
// when it cannot be written.
bool saveReportPicture(SectionReportHost& host, const TemporaryPicture& picture)
{
    // Only VbError becomes a message. Other exceptions pass through, and the caller's
    // TemporaryPicture still removes the files while unwinding.
    try {
        host.SavePicture(picture.svg());
    } catch (const VbError& e) {
        Message m;
        m.text = e.what();
        m.icon = MessageIcon::Exclamation;
        host.Messages().show(m);
        return false;
    }
    return true;
}

} // namespace

void PrintSimpleReport(SectionReportHost& host, int index)
{
    // Tested before the result check, so another index stays silent even when no pattern is shown.
    if (index != 0 && index != 1)
        return;
    if (refuseWithoutResult(host))
        return;
    const SimpleReportValues values = shownReportValues(host);
    // Created before the picture is written, so that a save which fails halfway is cleaned up too.
    TemporaryPicture picture(host.TemporaryFolder());
    if (!saveReportPicture(host, picture))
        return;
    if (index == 0) {
        host.Reports().PreviewSimpleReport(values, picture.png());
        return;
    }
    host.Reports().DeleteReportSettingsFile();
    // Declared after the picture, hence destroyed first: the window is enabled again, then the
    // files are removed.
    EnabledAfter enabled(host);
    host.Reports().PrintSimpleReport(values, picture.png());
}

void WordSimpleReport(SectionReportHost& host)
{
    if (refuseWithoutResult(host))
        return;
    const SimpleReportValues values = shownReportValues(host);
    TemporaryPicture picture(host.TemporaryFolder());
    if (!saveReportPicture(host, picture))
        return;
    WordOutcome outcome = WordOutcome::Done;
    {
        // The inner block ends the busy state before BringToFront runs. If the output throws, the
        // busy state still ends but BringToFront is skipped.
        BusyWhile busy(host);
        outcome = host.Reports().WordSimpleReport(values, picture.png());
    }
    host.BringToFront(outcome);
}

void PreviewCoordinateTables(SectionReportHost& host)
{
    host.Reports().PreviewCoordinateTables();
}

void WordCoordinateTables(SectionReportHost& host)
{
    WordOutcome outcome = WordOutcome::Done;
    {
        BusyWhile busy(host);
        outcome = host.Reports().WordCoordinateTables();
    }
    host.BringToFront(outcome);
}

void SavePictureFile(SectionReportHost& host)
{
    const auto path = host.AskPictureFile();
    if (!path)
        return;
    try {
        host.SavePicture(*path);
    } catch (const VbError& e) {
        Message m;
        m.text = e.what();
        m.icon = MessageIcon::Exclamation;
        host.Messages().show(m);
    }
}

void CopyPicture(SectionReportHost& host)
{
    // The confirmation follows the copy, so an exception from CopyPicture prevents it from being
    // shown.
    host.CopyPicture();
    host.Messages().show(information(kPictureCopied));
}

} // namespace tarvek::section
