#pragma once
// Report-control devices that keep what they were given, for tests of the
// report builders: a window canvas that keeps every sheet and a print job
// that answers its range question as told and counts the sheets printed.

#include "platform/reports/engine/ReportOutput.h"

#include <optional>
#include <vector>

namespace tarvek::test_support {

// Output device 1: every finished sheet.
class RecordingCanvas : public reports::PageCanvas {
public:
    void DrawSheet(const reports::Sheet& sheet) override { sheets.push_back(sheet); }
    std::vector<reports::Sheet> sheets;
};

// Output device 2: the range asked; the dialog answers fromPage/toPage
// (pages 3 to 4 unless told), or cancels.
class RecordingJobs : public reports::PrintJobs {
public:
    bool Begin(Range& range) override
    {
        asked = range;
        if (cancel) {
            return false;
        }
        range.fromPage = fromPage;
        range.toPage = toPage;
        return true;
    }
    void PrintSheet(const reports::Sheet& sheet) override
    {
        ++printed;
        sheets.push_back(sheet);
    }
    void Finish() override { finished = true; }
    void Abort() override { aborted = true; }
    Range asked;
    bool cancel = false;
    int fromPage = 3;
    int toPage = 4;
    int printed = 0;
    std::vector<reports::Sheet> sheets;
    bool finished = false;
    bool aborted = false;
};

} // namespace tarvek::test_support
