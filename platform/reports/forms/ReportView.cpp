/*
 * Shows one sheet of a report document in a scroll area and sends the document to a printer. The
 * view holds the document, a 1-based page and a zoom; Refresh hands the chosen sheet to the page
 * widget, which resizes itself and paints through ReportRenderer. Page emits pageChanged after
 * refreshing, while SetDocument and Zoom do not. Both print entries set up a high-resolution
 * printer and end in PrintTo, which turns exceptions into a message box.
 */
#include "platform/reports/forms/ReportView.h"

#include "platform/reports/engine/ReportError.h"
#include "platform/reports/forms/ReportRenderer.h"

#include <QLabel>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace tarvek::reports {

// The sheet on display, sized to the zoom.
class ReportPageWidget : public QWidget {
public:
    // Qt does not erase the background under this attribute, so paintEvent has to fill the whole
    // rectangle before anything else.
    explicit ReportPageWidget(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

    // Borrows the sheet without owning it. The widget takes the sheet's size in pixels: an A4
    // width of 2100 tenths of a millimetre at 96 dpi and 100 % is 210 * 3.78, rounded to 794.
    void Show(const Sheet* sheet, int zoom)
    {
        sheet_ = sheet;
        zoom_ = zoom;
        if (sheet_ == nullptr) {
            resize(1, 1);
        } else {
            const double ppm = PixelsPerMm();
            resize(static_cast<int>(std::lround(sheet_->widthTenthMm() / 10.0 * ppm)),
                   static_cast<int>(std::lround(sheet_->heightTenthMm() / 10.0 * ppm)));
        }
        update();
    }

    // At 96 dpi and 50 % this is 96 / 25.4 * 0.5 = 1.89. The horizontal DPI serves both
    // directions, which keeps the sheet's proportions, and sizing and painting share the value so
    // that the drawing fits the widget.
    double PixelsPerMm() const { return logicalDpiX() / 25.4 * zoom_ / 100.0; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        if (sheet_ == nullptr) {
            return;
        }
        try {
            ReportRenderer::Render(*sheet_, painter, PixelsPerMm());
        } catch (const std::exception& e) {
            // A paint event cannot hand an error on; the page says it.
            painter.setPen(Qt::red);
            painter.drawText(rect().adjusted(8, 8, -8, -8), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                             QString::fromStdString(e.what()));
        }
    }

private:
    const Sheet* sheet_ = nullptr;
    int zoom_ = 100;
};

ReportView::ReportView(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    scroll_ = new QScrollArea(this);
    scroll_->setBackgroundRole(QPalette::Dark);
    scroll_->setAlignment(Qt::AlignCenter);
    pageWidget_ = new ReportPageWidget(scroll_);
    scroll_->setWidget(pageWidget_);
    // The page widget sets its own size from the zoom; a resizable one would be stretched to the
    // viewport.
    scroll_->setWidgetResizable(false);
    layout->addWidget(scroll_, 1);
    problems_ = new QLabel(this);
    problems_->setObjectName(QStringLiteral("lblProblems"));
    problems_->setStyleSheet(QStringLiteral("color: #a00000"));
    problems_->setWordWrap(false);
    problems_->setVisible(false);
    layout->addWidget(problems_);
}

ReportView::~ReportView() = default;

void ReportView::SetDocument(std::shared_ptr<const ReportDocument> document)
{
    document_ = std::move(document);
    page_ = PageCount() > 0 ? 1 : 0;
    if (document_ != nullptr) {
        ReportRenderer::CheckFaces(*document_);
    }
    const QString text = ProblemText();
    problems_->setText(text);
    // The label does not wrap, so the tooltip gives the part that is cut off.
    problems_->setToolTip(text);
    problems_->setVisible(!text.isEmpty());
    Refresh();
}

int ReportView::PageCount() const
{
    return document_ == nullptr ? 0 : document_->PageCount();
}

void ReportView::Zoom(int percent)
{
    zoom_ = std::clamp(percent, 1, 1000);
    Refresh();
}

void ReportView::Page(int number)
{
    // std::clamp needs a lower bound no greater than the upper one, so zero pages cannot go
    // through it.
    if (PageCount() == 0) {
        page_ = 0;
    } else {
        page_ = std::clamp(number, 1, PageCount());
    }
    Refresh();
    emit pageChanged(page_);
}

void ReportView::NextPage()
{
    if (page_ < PageCount()) {
        Page(page_ + 1);
    }
}

void ReportView::PreviousPage()
{
    if (page_ > 1) {
        Page(page_ - 1);
    }
}

void ReportView::Refresh()
{
    // page_ is above 0 only while document_ is set and has sheets, so the dereference is valid.
    pageWidget_->Show(page_ > 0 ? &document_->Page(page_) : nullptr, zoom_);
}

double ReportView::ViewportWidthTwips() const
{
    // An inch is 1440 twips: 960 pixels at 96 dpi give 14400.
    return scroll_->viewport()->width() * 1440.0 / logicalDpiX();
}

double ReportView::ViewportHeightTwips() const
{
    return scroll_->viewport()->height() * 1440.0 / logicalDpiY();
}

QString ReportView::ProblemText() const
{
    if (document_ == nullptr || document_->problems.empty()) {
        return {};
    }
    QStringList parts;
    for (const Problem& problem : document_->problems) {
        QString text = QString::fromStdString(problem.text);
        if (problem.sheet > 0) {
            text = QStringLiteral("P.%1: ").arg(problem.sheet) + text;
        }
        parts << text;
    }
    // Two problems, the first on sheet 3, read "注意 (2 件): P.3: ... / ...". The count is filled in
    // before the texts are appended, so a "%1" inside a problem is left alone.
    return QStringLiteral("注意 (%1 件): ").arg(parts.size()) + parts.join(QStringLiteral(" / "));
}

// Callers check PageCount() first, since document_ is dereferenced here. An unset range reads as 0
// and 0 and becomes 1 and 0, first page to the end.
bool ReportView::PrintTo(QPrinter& printer)
{
    try {
        const int from = printer.fromPage();
        const int to = printer.toPage();
        ReportRenderer::Print(*document_, printer, from > 0 ? from : 1, to > 0 ? to : 0);
        return true;
    } catch (const std::exception& e) {
        QMessageBox::warning(this, QStringLiteral("印刷"), QString::fromStdString(e.what()));
        return false;
    }
}

bool ReportView::PrintDialog()
{
    if (PageCount() == 0) {
        QMessageBox::information(this, QStringLiteral("印刷"), NoPagesText());
        return false;
    }
    QPrinter printer(QPrinter::HighResolution);
    // Cleared before the choice, so a range picked in the dialog or by the chooser survives, and
    // none picked means all pages.
    printer.setFromTo(0, 0);
    if (chooser_) {
        if (!chooser_(printer)) {
            return false;
        }
    } else {
        QPrintDialog dialog(&printer, this);
        dialog.setMinMax(1, PageCount());
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
        if (dialog.exec() != QDialog::Accepted) {
            return false;
        }
    }
    return PrintTo(printer);
}

bool ReportView::PrintDefault()
{
    if (PageCount() == 0) {
        QMessageBox::information(this, QStringLiteral("印刷"), NoPagesText());
        return false;
    }
    QPrinter printer(QPrinter::HighResolution);
    if (chooser_) {
        if (!chooser_(printer)) {
            return false;
        }
    } else if (printer.outputFormat() == QPrinter::NativeFormat && printer.printerName().isEmpty()) {
        QMessageBox::warning(this, QStringLiteral("印刷"), QStringLiteral("使用できるプリンタがありません。"));
        return false;
    }
    // Cleared after the chooser has run, so a range it set is dropped and every page prints.
    printer.setFromTo(0, 0);
    return PrintTo(printer);
}

} // namespace tarvek::reports
