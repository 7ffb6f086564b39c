/*
 * Paints the sheets of a report with a QPainter, into a picture, a PDF or a printer. Each way ends
 * in Render, which draws the items of one sheet; PDF and printer reach it through RenderSheetsTo,
 * which also changes the paper from page to page. The functions that take a whole document to
 * write or print refuse an empty one and look up its fonts before they paint. Files are built in
 * memory first and handed to AtomicFile when complete. The caches for families, pictures and
 * figures are statics without a lock, so painting belongs on one thread.
 */
#include "platform/reports/forms/ReportRenderer.h"

#include "common/AtomicFile.h"
#include "platform/reports/engine/ReportError.h"
#include "platform/reports/engine/ReportFonts.h"

#include <QBuffer>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSvgRenderer>

#include <algorithm>
#include <map>
#include <set>
#include <string>

namespace tarvek::reports {

namespace {

// One unit of the painter is a hundredth of a millimetre.
constexpr double kUnitsPerMm = 100.0;

// The paper is given upright and the orientation turns it. Margins are zero because item positions
// count from the edge of the paper, not from a printable area.
QPageLayout LayoutOf(const Sheet& sheet)
{
    QPageSize size;
    if (sheet.paper == kPaperA4) {
        size = QPageSize(QPageSize::A4);
    } else if (sheet.paper == kPaperA3) {
        size = QPageSize(QPageSize::A3);
    } else if (sheet.paper == kPaperB4) {
        size = QPageSize(QPageSize::B4);
    } else {
        // Tenths of a millimetre become millimetres, 2100 giving 210. ExactMatch keeps Qt from
        // replacing an odd size with a standard one close to it.
        size = QPageSize(QSizeF(sheet.paper.widthTenthMm / 10.0, sheet.paper.heightTenthMm / 10.0),
                         QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    }
    return QPageLayout(size,
                       sheet.orientation == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

QImage Picture(const PictureItem& picture)
{
    // Pictures repeat on every sheet and every repaint; each is decoded once
    // while its document holds its bytes.
    struct Decoded {
        std::weak_ptr<const std::string> bytes;
        QImage image;
    };
    static std::map<const std::string*, Decoded> cache;
    // A picture without bytes is read from its file on each call and is not cached; an unreadable
    // file gives a null image.
    if (picture.bytes == nullptr) {
        return QImage(QString::fromStdString(picture.file));
    }
    // The key is the address of the bytes, and a freed address can be used again by another
    // picture. Expired entries must therefore go before the lookup, or the old image could be
    // returned for the new bytes. The weak pointer keeps no closed document in memory.
    for (auto it = cache.begin(); it != cache.end();) {
        it = it->second.bytes.expired() ? cache.erase(it) : std::next(it);
    }
    auto it = cache.find(picture.bytes.get());
    if (it == cache.end()) {
        // fromRawData only borrows the bytes, and copy gives the cached image pixels of its own.
        // Bytes that do not decode are cached as a null image.
        const QImage image = QImage::fromData(
            QByteArray::fromRawData(picture.bytes->data(), static_cast<qsizetype>(picture.bytes->size())));
        it = cache.emplace(picture.bytes.get(), Decoded{picture.bytes, image.copy()}).first;
    }
    return it->second.image;
}

// A vector figure, parsed once while its document holds its bytes; null
// when the bytes are no SVG or do not parse (the caller then shows the
// crossed box of a picture that does not read).
std::shared_ptr<QSvgRenderer> Drawing(const PictureItem& picture)
{
    struct Parsed {
        std::weak_ptr<const std::string> bytes;
        std::shared_ptr<QSvgRenderer> drawing;
    };
    static std::map<const std::string*, Parsed> cache;
    if (picture.bytes == nullptr || !IsSvg(*picture.bytes)) {
        return nullptr;
    }
    // Swept before the lookup for the same reason as in Picture: the key is only an address.
    for (auto it = cache.begin(); it != cache.end();) {
        it = it->second.bytes.expired() ? cache.erase(it) : std::next(it);
    }
    auto it = cache.find(picture.bytes.get());
    if (it == cache.end()) {
        auto drawing = std::make_shared<QSvgRenderer>(
            QByteArray(picture.bytes->data(), static_cast<qsizetype>(picture.bytes->size())));
        if (!drawing->isValid()) {
            // The failure is cached as null, so a broken figure is not parsed again on each
            // repaint.
            drawing.reset();
        }
        it = cache.emplace(picture.bytes.get(), Parsed{picture.bytes, std::move(drawing)}).first;
    }
    return it->second.drawing;
}

// Draws one line of text in its box: it measures the text in the installed face, narrows it if
// needed, then places the baseline by the two alignments.
void DrawText(QPainter& painter, const TextItem& item)
{
    if (item.text.empty()) {
        return;
    }
    QFont font(ReportRenderer::Family(item.font));
    // The pixel of the font is a painter unit here, a hundredth of a millimetre: 10 pt is stored
    // as 100 and gives 352.8, rounded to 353. The lower limit of 1 is there because Qt refuses a
    // pixel size of 0.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(item.sizeTenthPt * 2540.0 / 720.0))));
    font.setBold(item.bold);
    font.setItalic(item.italic);
    // Hinting and kerning would shift the advances of single letters and upset columns that rely
    // on a fixed pitch.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    const QString text = QString::fromStdString(item.text);
    const QFontMetricsF metrics(font);
    const double drawn = metrics.horizontalAdvance(text);
    const double boxWidth = item.box.width();
    double factor = item.condense;
    // The item's own factor stands unless the installed face still runs past the box. Text 4000
    // wide with factor 1 in a box of 3000 gets 0.75; with factor 0.7 it takes 2800 and is left
    // alone. The tests for zero avoid a division by zero and a factor of 0.
    if (drawn * factor > boxWidth && drawn > 0 && boxWidth > 0) {
        factor = boxWidth / drawn;
    }
    const double width = drawn * factor;
    double x = item.box.left;
    if (item.align == HAlign::Center) {
        x = item.box.left + (boxWidth - width) / 2;
    } else if (item.align == HAlign::Right) {
        x = item.box.right - width;
    }
    const double height = metrics.ascent() + metrics.descent();
    // drawText places the baseline, not the top, so the ascent is added. In a box 600 high, an
    // ascent of 300 and a descent of 60 put a centred baseline at 120 + 300 = 420.
    double y = item.box.top + metrics.ascent();
    if (item.valign == VAlign::Middle) {
        y = item.box.top + (item.box.height() - height) / 2 + metrics.ascent();
    } else if (item.valign == VAlign::Bottom) {
        y = item.box.bottom - metrics.descent();
    }
    painter.save();
    painter.setFont(font);
    // Moving before scaling makes the text shrink towards its own start; the other way round, its
    // position on the sheet would be squeezed as well.
    painter.translate(x, y);
    painter.scale(factor, 1.0);
    painter.drawText(QPointF(0, 0), text);
    painter.restore();
}

QPen Pen(int width)
{
    QPen pen(Qt::black);
    // Qt takes a width of 0 as one device pixel at whatever scale, so such a line would differ
    // between screen and printer. The least width is one unit, 0.01 mm.
    pen.setWidthF(std::max(width, 1) * 1.0);
    // Flat caps end a line exactly at its coordinates.
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

// Qt writes each page's media box in whole points (A4 as 595 x 842). The
// exact size (595.28 x 841.89) is put back in place, digit for digit, so
// that no offset of the file moves; a size whose text would change length
// stays as Qt wrote it.
void ExactMediaBoxes(QByteArray& pdf, const ReportDocument& document, int first, int last)
{
    qsizetype from = 0;
    for (int page = first; page <= last; ++page) {
        const Sheet& sheet = document.Page(page);
        // Hundredths of a point, as PDF writers commonly give A4.
        const double width = std::round(sheet.widthTenthMm() * 7200.0 / 254.0) / 100.0;
        const double height = std::round(sheet.heightTenthMm() * 7200.0 / 254.0) / 100.0;
        const QByteArray written = "/MediaBox [0 0 " + QByteArray::number(std::lround(width)) + ".000000 " +
                                   QByteArray::number(std::lround(height)) + ".000000]";
        const QByteArray exact =
            "/MediaBox [0 0 " + QByteArray::number(width, 'f', 6) + " " + QByteArray::number(height, 'f', 6) + "]";
        const qsizetype at = pdf.indexOf(written, from);
        // Boxes are searched in page order, so once one is not found the later pages keep what Qt
        // wrote.
        if (at < 0) {
            return;
        }
        // The cross-reference table of a PDF holds byte offsets, so only a text of equal length
        // may be swapped in: "595.280000" for "595.000000" is, "999.600000" for "1000.000000" is
        // not.
        if (exact.size() == written.size()) {
            pdf.replace(at, written.size(), exact);
        }
        from = at + written.size();
    }
}

void RenderSheetsTo(const ReportDocument& document, QPagedPaintDevice& device, int fromPage, int toPage)
{
    // A toPage of 0 or less means the last page, and a range is cut to the document: of five
    // pages, 0 to 0 prints 1 to 5, and 2 to 9 prints 2 to 5.
    const int last = toPage <= 0 ? document.PageCount() : std::min(toPage, document.PageCount());
    const int first = std::max(1, fromPage);
    // The layout has to be set before begin, which opens the first page. Later pages get theirs
    // before newPage for the same reason.
    device.setPageLayout(LayoutOf(document.Page(first)));
    QPainter painter;
    if (!painter.begin(&device)) {
        throw ReportError(ReportError::kOutOfOrder, "印刷を始められません。");
    }
    for (int page = first; page <= last; ++page) {
        const Sheet& sheet = document.Page(page);
        if (page != first) {
            device.setPageLayout(LayoutOf(sheet));
            if (!device.newPage()) {
                throw ReportError(ReportError::kOutOfOrder,
                                  "印刷の " + std::to_string(page) + " ページ目を始められません。");
            }
        }
        // The device's resolution becomes pixels per millimetre; 600 dpi gives about 23.6.
        ReportRenderer::Render(sheet, painter, device.logicalDpiX() / 25.4);
    }
    painter.end();
}

} // namespace

QString NoPagesText()
{
    return QStringLiteral("印刷するページがありません。");
}

// Looks a form's font name up once and remembers the installed family. A failed lookup throws
// before anything is stored, so the next call asks the installed fonts again.
QString ReportRenderer::Family(const std::string& fontName)
{
    static std::map<std::string, QString> found;
    if (const auto it = found.find(fontName); it != found.end()) {
        return it->second;
    }
    const QString family = FamilyAmong(ReportFonts::Drawing(fontName), QFontDatabase::families());
    found.emplace(fontName, family);
    return family;
}

QString ReportRenderer::FamilyAmong(const ReportFont& font, const QStringList& installed)
{
    // The order of the table decides, not that of the installed list: with IPAexGothic and Noto
    // Sans Mono CJK JP present, "ＭＳ ゴシック" gets IPAexGothic. An entry without faces ends in the
    // error, which is why Family passes the result of ReportFonts::Drawing.
    for (std::string_view face : font.faces) {
        const QString family = QString::fromUtf8(face.data(), static_cast<qsizetype>(face.size()));
        if (installed.contains(family)) {
            return family;
        }
    }
    throw ReportError(ReportError::kNoFace,
                      "フォント \"" + std::string(font.name) + "\" を描く書体がインストールされていません。" +
                          "次のパッケージのいずれかをインストールしてください: " + std::string(font.packages));
}

void ReportRenderer::CheckFaces(const ReportDocument& document)
{
    // The set makes each font name count once, however many texts use it.
    std::set<std::string> fonts;
    for (const Sheet& sheet : document.sheets) {
        for (const SheetItem& item : sheet.items) {
            if (const auto* text = std::get_if<TextItem>(&item)) {
                fonts.insert(text->font);
            }
        }
    }
    for (const std::string& font : fonts) {
        // Called for its exception: a missing face stops the work here, before a page is begun.
        // The families found stay cached for the painting.
        Family(font);
    }
}

// Draws the items in their stored order, so later ones cover earlier ones. The painter gets its
// old state back at the end.
void ReportRenderer::Render(const Sheet& sheet, QPainter& painter, double pixelsPerMm)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // Brings hundredths of a millimetre to device pixels; at 96 dpi one unit is about 0.038 pixel.
    // It multiplies any scale the painter already has.
    painter.scale(pixelsPerMm / kUnitsPerMm, pixelsPerMm / kUnitsPerMm);
    // Without a brush drawRect leaves only the frame, and what lies beneath stays visible.
    painter.setBrush(Qt::NoBrush);
    for (const SheetItem& item : sheet.items) {
        if (const auto* text = std::get_if<TextItem>(&item)) {
            painter.setPen(Qt::black);
            DrawText(painter, *text);
        } else if (const auto* line = std::get_if<LineItem>(&item)) {
            painter.setPen(Pen(line->width));
            painter.drawLine(QPointF(line->x1, line->y1), QPointF(line->x2, line->y2));
        } else if (const auto* rect = std::get_if<RectItem>(&item)) {
            const QRectF r(rect->box.left, rect->box.top, rect->box.width(), rect->box.height());
            if (rect->filled) {
                painter.fillRect(r, Qt::black);
            } else {
                painter.setPen(Pen(rect->width));
                painter.drawRect(r);
            }
        } else if (const auto* picture = std::get_if<PictureItem>(&item)) {
            const QRectF r(picture->box.left, picture->box.top, picture->box.width(), picture->box.height());
            const std::shared_ptr<QSvgRenderer> drawing = Drawing(*picture);
            // A figure that is no SVG, or does not parse as one, still gets a try as an ordinary
            // picture before the crossed box is drawn.
            const QImage image = drawing == nullptr ? Picture(*picture) : QImage();
            if (drawing != nullptr) {
                // In its proportions, centred in its box: a box wider than
                // the drawing must not stretch its letters.
                drawing->setAspectRatioMode(Qt::KeepAspectRatio);
                // Shields the items that follow from changes the SVG renderer makes to the
                // painter.
                painter.save();
                drawing->render(&painter, r);
                painter.restore();
            } else if (!image.isNull()) {
                painter.drawImage(r, image);
            } else {
                // A picture that does not read shows as a crossed box, not as
                // an empty place nobody notices.
                painter.setPen(Pen(10));
                painter.drawRect(r);
                painter.drawLine(r.topLeft(), r.bottomRight());
                painter.drawLine(r.topRight(), r.bottomLeft());
            }
        }
    }
    painter.restore();
}

QImage ReportRenderer::ToImage(const Sheet& sheet, double dpi)
{
    const double pixelsPerMm = dpi / 25.4;
    // An A4 sheet at 96 dpi becomes 794 x 1123 pixels.
    const QSize size(static_cast<int>(std::lround(sheet.widthTenthMm() / 10.0 * pixelsPerMm)),
                     static_cast<int>(std::lround(sheet.heightTenthMm() / 10.0 * pixelsPerMm)));
    QImage image(size, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so the paper has to be painted white first.
    image.fill(Qt::white);
    // Stores the resolution in the image, 3780 dots per metre at 96 dpi, so that a saved file
    // keeps its true size.
    image.setDotsPerMeterX(static_cast<int>(std::lround(pixelsPerMm * 1000)));
    image.setDotsPerMeterY(static_cast<int>(std::lround(pixelsPerMm * 1000)));
    QPainter painter(&image);
    Render(sheet, painter, pixelsPerMm);
    painter.end();
    return image;
}

void ReportRenderer::WritePdf(const ReportDocument& document, const std::filesystem::path& file, int fromPage,
                              int toPage)
{
    if (document.Empty()) {
        throw ReportError(ReportError::kNoPages, NoPagesText().toStdString());
    }
    CheckFaces(document);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer works on the buffer through a pointer, so the block ends its life before the
        // buffer is closed and read.
        QPdfWriter writer(&buffer);
        writer.setResolution(600);
        writer.setCreator(QStringLiteral("TARVEK14"));
        writer.setTitle(QString::fromStdString(file.stem().string()));
        RenderSheetsTo(document, writer, fromPage, toPage);
    }
    buffer.close();
    QByteArray pdf = buffer.data();
    // The range is cut here just as RenderSheetsTo cuts it; if the two differed, boxes would be
    // matched with the wrong sheets.
    ExactMediaBoxes(pdf, document, std::max(1, fromPage),
                    toPage <= 0 ? document.PageCount() : std::min(toPage, document.PageCount()));
    // Reached only when all pages are drawn, so an earlier error leaves an existing file as it
    // was.
    AtomicFile::write(file, std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
}

// Saves one page as a picture in the format its extension names, and returns the path really
// written.
std::filesystem::path ReportRenderer::WriteImage(const ReportDocument& document, int page,
                                                 const std::filesystem::path& file, double dpi)
{
    if (document.Empty()) {
        throw ReportError(ReportError::kNoPages, NoPagesText().toStdString());
    }
    CheckFaces(document);
    std::filesystem::path target = file;
    QString extension = QString::fromStdString(file.extension().string()).toLower();
    // Enhanced metafiles are not written: "a.emf" becomes "a.png", and the caller must go on with
    // the returned path. Case does not matter, as the extension was lowered above.
    if (extension == QLatin1String(".emf")) {
        target.replace_extension(".png");
        extension = QStringLiteral(".png");
    }
    const char* format = nullptr;
    if (extension == QLatin1String(".png")) {
        format = "PNG";
    } else if (extension == QLatin1String(".jpg") || extension == QLatin1String(".jpeg")) {
        format = "JPEG";
    } else if (extension == QLatin1String(".bmp")) {
        format = "BMP";
    } else {
        // A name without an extension ends here too.
        throw ReportError(ReportError::kPictureError,
                          "画像の形式 \"" + file.extension().string() + "\" では保存できません。");
    }
    const QImage image = ToImage(document.Page(page), dpi);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format)) {
        throw ReportError(ReportError::kPictureError, "画像 \"" + target.string() + "\" を作れません。");
    }
    AtomicFile::write(target, std::string_view(buffer.data().constData(), static_cast<std::size_t>(buffer.size())));
    return target;
}

void ReportRenderer::Print(const ReportDocument& document, QPrinter& printer, int fromPage, int toPage)
{
    if (document.Empty()) {
        throw ReportError(ReportError::kNoPages, NoPagesText().toStdString());
    }
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        // Print to file: the PDF appears whole or not at all.
        WritePdf(document, printer.outputFileName().toStdString(), fromPage, toPage);
        return;
    }
    CheckFaces(document);
    // Positions on a sheet count from the edge of the paper rather than from the printable area.
    printer.setFullPage(true);
    RenderSheetsTo(document, printer, fromPage, toPage);
}

} // namespace tarvek::reports
