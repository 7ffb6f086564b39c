#pragma once
// The report viewer: shows one sheet of a document at a zoom, with scroll
// bars, pages to move through, a line naming the document's problems, and
// printing (true size) through the print dialog or the default printer.

#include "platform/reports/engine/ReportDocument.h"

#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QPrinter;
class QScrollArea;

namespace tarvek::reports {

class ReportPageWidget;

class ReportView : public QWidget {
    Q_OBJECT
public:
    explicit ReportView(QWidget* parent = nullptr);
    ~ReportView() override;

    void SetDocument(std::shared_ptr<const ReportDocument> document);
    const ReportDocument* Document() const noexcept { return document_.get(); }

    // Zoom in percent; 100 is true size on a screen of the logical DPI.
    int Zoom() const noexcept { return zoom_; }
    void Zoom(int percent);
    // Current page, 1-based (0 when the document has none).
    int Page() const noexcept { return page_; }
    void Page(int number);
    int PageCount() const;
    void NextPage();
    void PreviousPage();

    // The visible area in twips, what the fit zooms divide.
    double ViewportWidthTwips() const;
    double ViewportHeightTwips() const;

    // The problems of the document in one line (empty when none).
    QString ProblemText() const;

    // Prints at 100 %: the print dialog (or the chooser set for tests) picks
    // printer and range. False when cancelled or nothing was printed; an
    // empty document says "印刷するページがありません。".
    bool PrintDialog();
    // Prints every page on the default printer without a dialog.
    bool PrintDefault();
    // Replaces the print dialog (tests): fills the printer, false = cancel.
    void SetPrinterChooser(std::function<bool(QPrinter&)> chooser) { chooser_ = std::move(chooser); }

signals:
    void pageChanged(int page);

private:
    bool PrintTo(QPrinter& printer);
    void Refresh();

    std::shared_ptr<const ReportDocument> document_;
    int zoom_ = 100;
    int page_ = 0;
    QScrollArea* scroll_ = nullptr;
    ReportPageWidget* pageWidget_ = nullptr;
    QLabel* problems_ = nullptr;
    std::function<bool(QPrinter&)> chooser_;
};

} // namespace tarvek::reports
