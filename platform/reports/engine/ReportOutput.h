#pragma once
// The two outputs of the report control that need a device: a canvas for
// output device 1 (the window of a preview that draws one page per run) and
// print jobs for output device 2. Both are implemented by the report forms
// (Qt); tests give recorders.

#include "platform/reports/engine/ReportDocument.h"

namespace tarvek::reports {

// Output device 1. Receives each finished sheet, already scaled by the
// control's FormScale.
class PageCanvas {
public:
    virtual ~PageCanvas() = default;
    virtual void DrawSheet(const Sheet& sheet) = 0;
};

// Output device 2.
class PrintJobs {
public:
    virtual ~PrintJobs() = default;

    struct Range {
        int minPage = 0;
        int maxPage = 0;
        int fromPage = 0;
        int toPage = 0;
    };
    // Opens a job; may ask the user (print dialog) and change the range.
    // False when the user cancelled: the control raises error 1120.
    virtual bool Begin(Range& range) = 0;
    virtual void PrintSheet(const Sheet& sheet) = 0;
    virtual void Finish() = 0;
    virtual void Abort() = 0;
};

} // namespace tarvek::reports
