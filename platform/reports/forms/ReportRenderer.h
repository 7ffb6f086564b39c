#pragma once
// The one renderer of report documents: the screen, QPrinter, QPdfWriter
// and picture files all draw a sheet through Render. Faces come from the
// fonts table (ReportFonts); when no face of a font the document uses is
// installed, rendering stops before the first page with ReportError 1045
// naming the packages to install.

#include "platform/reports/engine/ReportDocument.h"
#include "platform/reports/engine/ReportFonts.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <filesystem>

class QPainter;
class QPagedPaintDevice;
class QPrinter;

namespace tarvek::reports {

class ReportRenderer {
public:
    // Draws a sheet with `painter`, `pixelsPerMm` device pixels to the
    // millimetre at the painter's origin.
    static void Render(const Sheet& sheet, QPainter& painter, double pixelsPerMm);

    // Every face the document needs is installed (else ReportError 1045).
    static void CheckFaces(const ReportDocument& document);

    // A sheet as a picture at `dpi` on white.
    static QImage ToImage(const Sheet& sheet, double dpi);

    // Writes the document as PDF: all or nothing (a temporary file renamed
    // over `file`). An empty document is refused ("印刷するページがありません。").
    static void WritePdf(const ReportDocument& document, const std::filesystem::path& file, int fromPage = 1,
                         int toPage = 0);

    // Writes sheet `page` as a picture, chosen by the extension: ".png",
    // ".jpg"/".jpeg", ".bmp"; ".emf" writes the ".png" of its stem. Returns
    // the file written.
    static std::filesystem::path WriteImage(const ReportDocument& document, int page, const std::filesystem::path& file,
                                            double dpi = 200);

    // Prints pages fromPage..toPage (0: to the end) at true size. A printer
    // set to PDF output writes the file atomically through WritePdf.
    static void Print(const ReportDocument& document, QPrinter& printer, int fromPage = 1, int toPage = 0);

    // The family drawing a font of the table (ReportError 1045 when none).
    static QString Family(const std::string& fontName);
    // The first face of `font` among `installed`; ReportError 1045 naming
    // the packages to install when there is none.
    static QString FamilyAmong(const ReportFont& font, const QStringList& installed);
};

// "印刷するページがありません。"
QString NoPagesText();

} // namespace tarvek::reports
