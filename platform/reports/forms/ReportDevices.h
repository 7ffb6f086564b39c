#pragma once
// The report control's devices on Qt: a canvas for output device 1 that
// paints each sheet into a picture (the preview of one page per run), and
// print jobs for output device 2 on a QPrinter.

#include "platform/reports/engine/ReportOutput.h"

#include <QImage>

#include <functional>
#include <memory>

class QPrinter;
class QWidget;

namespace tarvek::reports {

class ImageCanvas : public PageCanvas {
public:
    // `dpi` of the picture at the sheets' own scale (true size at the
    // screen's logical DPI when FormScale is 100).
    explicit ImageCanvas(double dpi = 96) : dpi_(dpi) {}
    void DrawSheet(const Sheet& sheet) override;
    const QImage& Image() const noexcept { return image_; }
    int SheetsDrawn() const noexcept { return sheets_; }

private:
    double dpi_;
    QImage image_;
    int sheets_ = 0;
};

class QtPrintJobs : public PrintJobs {
public:
    // `chooser` fills the printer and may change the range; false cancels.
    // Without one the print dialog asks, over `parent`.
    explicit QtPrintJobs(QWidget* parent = nullptr, std::function<bool(QPrinter&)> chooser = {});
    ~QtPrintJobs() override;

    bool Begin(Range& range) override;
    void PrintSheet(const Sheet& sheet) override;
    void Finish() override;
    void Abort() override;

private:
    QWidget* parent_;
    std::function<bool(QPrinter&)> chooser_;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<ReportDocument> pending_; // PDF output is written whole at Finish
};

} // namespace tarvek::reports
