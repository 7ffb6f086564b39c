/*
 * Draws a report figure with Qt and stores it as a numbered PNG whose path goes back to the
 * caller. PictureFile lets PaintFigure make the image; that walks the figure's items in order,
 * draws lines on the spot and hands shapes and texts to their helpers. Positions, line widths and
 * text sizes come in millimetres and are all multiplied by the same scale s. The PNGs lie in the
 * object's temporary folder, so a path is good only while the object lives.
 */
#include "reaction/forms/reports/FigurePictures.h"

#include "common/forms/QtText.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <variant>

namespace tarvek::reaction::forms {

namespace {

using namespace bodyreports;

// About 300 dots per inch: the figures print as sharp as the page's text.
constexpr double kPixelsPerMm = 12.0;

QPointF At(FigurePoint p, double s)
{
    return {p.x * s, p.y * s};
}

QPen PenOf(const FigureStroke& stroke, double s)
{
    // A line thinner than one pixel is widened to one: at 12 pixels per mm, 0.25 mm gives 3
    // pixels, but 0.05 mm gives 1 instead of 0.6.
    QPen pen(Qt::black, std::max(1.0, stroke.width * s));
    pen.setCapStyle(Qt::FlatCap);
    if (stroke.dashed)
        pen.setStyle(Qt::DashLine);
    return pen;
}

QFont FontOf(double sizeMm, double s)
{
    // The mincho the report's pages print in.
    QFont font(QStringLiteral("IPAMincho"));
    // A pixel size ties the text to the figure's scale, where a point size would also depend on
    // the image's resolution. Qt takes no size below 1, hence the floor; 3 mm at 12 gives 36.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(sizeMm * s))));
    return font;
}

void DrawText(QPainter& p, const FigureText& t, double s)
{
    const QFont main = FontOf(t.size, s);
    const QFont sub = FontOf(t.size * 0.7, s);
    const QString text = tarvek::forms::qs(t.text);
    const QString subscript = tarvek::forms::qs(t.subscript);
    const QFontMetricsF mm(main);
    const QFontMetricsF sm(sub);
    // Caption and subscript are measured as one run, so centring or right alignment places the
    // pair and not the caption alone.
    const double width = mm.horizontalAdvance(text) + (subscript.isEmpty() ? 0 : sm.horizontalAdvance(subscript));
    const double height = mm.ascent() + mm.descent();
    const QPointF at = At(t.at, s);
    double left = at.x();
    if (t.horizontal == FigureAlign::Centre)
        left -= width / 2;
    else if (t.horizontal == FigureAlign::End)
        left -= width;
    double top = at.y();
    if (t.vertical == FigureAlign::Centre)
        top -= height / 2;
    else if (t.vertical == FigureAlign::End)
        top -= height;
    // The white ground reaches 0.4 mm past the text on both sides. It hides what earlier items
    // painted there, so the item order matters.
    if (t.clear)
        p.fillRect(QRectF(left - 0.4 * s, top, width + 0.8 * s, height), Qt::white);
    p.setPen(Qt::black);
    p.setFont(main);
    const double baseline = top + mm.ascent();
    p.drawText(QPointF(left, baseline), text);
    if (!subscript.isEmpty()) {
        p.setFont(sub);
        p.drawText(QPointF(left + mm.horizontalAdvance(text), baseline + sm.ascent() * 0.35), subscript);
    }
}

void DrawShape(QPainter& p, const FigureShape& shape, double s)
{
    p.setPen(shape.outline ? PenOf(shape.stroke, s) : QPen(Qt::NoPen));
    // A negative fill leaves the inside open; otherwise the value is a grey level, 0 black to 255
    // white.
    p.setBrush(shape.fill < 0 ? QBrush(Qt::NoBrush) : QBrush(QColor(shape.fill, shape.fill, shape.fill)));
    if (shape.kind == FigureShape::Kind::Ellipse) {
        // The two points are opposite corners of the ellipse's box; with any other count nothing
        // is drawn.
        if (shape.points.size() == 2)
            p.drawEllipse(QRectF(At(shape.points[0], s), At(shape.points[1], s)));
        return;
    }
    QPolygonF polygon;
    for (const FigurePoint& point : shape.points)
        polygon << At(point, s);
    p.drawPolygon(polygon);
}

} // namespace

QImage PaintFigure(const ReportFigure& figure, double pixelsPerMm)
{
    const int w = std::max(1, static_cast<int>(std::lround(figure.Width() * pixelsPerMm)));
    const int h = std::max(1, static_cast<int>(std::lround(figure.Height() * pixelsPerMm)));
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    // The picture's own size is the figure's in millimetres.
    image.setDotsPerMeterX(static_cast<int>(std::lround(pixelsPerMm * 1000)));
    image.setDotsPerMeterY(static_cast<int>(std::lround(pixelsPerMm * 1000)));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    for (const FigureItem& item : figure.Items()) {
        if (const auto* line = std::get_if<FigureLine>(&item)) {
            p.setPen(PenOf(line->stroke, pixelsPerMm));
            p.drawLine(At(line->from, pixelsPerMm), At(line->to, pixelsPerMm));
        } else if (const auto* shape = std::get_if<FigureShape>(&item)) {
            DrawShape(p, *shape, pixelsPerMm);
        } else if (const auto* text = std::get_if<FigureText>(&item)) {
            DrawText(p, *text, pixelsPerMm);
        }
    }
    p.end();
    return image;
}

FigurePictures::FigurePictures() = default;

std::string FigurePictures::PictureFile(const ReportFigure& figure, std::string_view name)
{
    if (!folder_.isValid())
        return {};
    // The serial goes up before use, so the first file starts with "1-" and two figures of the
    // same name get separate files.
    const QString file = folder_.filePath(QStringLiteral("%1-%2.png").arg(++serial_).arg(tarvek::forms::qs(name)));
    if (!PaintFigure(figure, kPixelsPerMm).save(file, "PNG"))
        return {};
    return file.toStdString();
}

} // namespace tarvek::reaction::forms
