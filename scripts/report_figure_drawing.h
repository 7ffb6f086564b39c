// The drawing helpers of the report figure programs (the
// scripts/draw_*_report_figures.cpp and draw_anchor_method_figures.cpp, which
// are built by hand beside it): labels, dimension lines and the 8-bit image a
// drawing is saved as (PNG, or a run-length compressed bitmap), with the same
// drawing as an SVG beside it, which the printed reports draw as vectors
// (the Word documents take the bitmap). Build with Qt6Gui and Qt6Svg:
//   g++ -std=c++20 -fPIC scripts/draw_X.cpp $(pkg-config --cflags --libs Qt6Gui Qt6Svg) -o /tmp/draw_X

#pragma once

#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QString>
#include <QSvgGenerator>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <vector>

namespace figures {

constexpr int kWidth = 800;
constexpr int kHeight = 560;

inline void text(QPainter& p, const QRectF& box, const QString& s, int pixels = 18,
                 Qt::Alignment align = Qt::AlignCenter)
{
    QFont f = p.font();
    f.setPixelSize(pixels);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(box, align, s);
}

// Where a dimension line's label stands: on a horizontal line a white box
// `across` wide centred above (or below) it, so a line behind it does not run
// through the letters; on a vertical line a box `beside` wide to its right.
struct LabelBox {
    double across;
    double beside;
    bool above = true;
};

// A dimension line with arrows at both ends and its label beside it.
inline void dimension(QPainter& p, QPointF a, QPointF b, const QString& label, LabelBox box)
{
    p.setPen(QPen(Qt::black, 1.2));
    p.drawLine(a, b);
    const bool horizontal = a.y() == b.y();
    const auto arrow = [&](QPointF tip, double dir) {
        QPolygonF head;
        if (horizontal)
            head << tip << QPointF(tip.x() + dir * 10, tip.y() - 4) << QPointF(tip.x() + dir * 10, tip.y() + 4);
        else
            head << tip << QPointF(tip.x() - 4, tip.y() + dir * 10) << QPointF(tip.x() + 4, tip.y() + dir * 10);
        p.setBrush(Qt::black);
        p.drawPolygon(head);
    };
    arrow(a, 1);
    arrow(b, -1);
    const QPointF mid = (a + b) / 2;
    if (horizontal) {
        const QRectF white(mid.x() - box.across / 2, box.above ? mid.y() - 26 : mid.y() + 2, box.across, 24);
        p.fillRect(white, Qt::white);
        text(p, white, label);
    } else {
        text(p, QRectF(mid.x() + 6, mid.y() - 12, box.beside, 24), label, 18, Qt::AlignLeft | Qt::AlignVCenter);
    }
}

// Draws on white, `width` x `height` pixels, into an 8-bit image.
inline QImage render(int width, int height, const std::function<void(QPainter&)>& draw)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        draw(p);
    }
    return image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
}

// The drawing as vectors, `width` x `height` units, into the SVG beside
// `path`. Labels name a face every machine
// with the program has (fonts-ipaexfont), so the SVG prints as drawn.
inline bool saveVector(const QString& path, int width, int height, const std::function<void(QPainter&)>& draw)
{
    // As the printed report looks for it: "X.emf" and "X.png" as "X.svg",
    // a bitmap "X.bmp" as "X.bmp.svg" (a sheet may show both of one name).
    QString svg = path;
    const qsizetype dot = svg.lastIndexOf(QLatin1Char('.'));
    const QString extension = dot > svg.lastIndexOf(QLatin1Char('/')) ? svg.mid(dot).toLower() : QString();
    if (extension == QLatin1String(".emf") || extension == QLatin1String(".png"))
        svg.truncate(dot);
    svg += QStringLiteral(".svg");
    QSvgGenerator generator;
    generator.setFileName(svg);
    generator.setSize(QSize(width, height));
    generator.setViewBox(QRect(0, 0, width, height));
    generator.setTitle(QFileInfo(svg).completeBaseName());
    {
        QPainter p;
        if (!p.begin(&generator)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(svg));
            return false;
        }
        p.setRenderHint(QPainter::Antialiasing);
        p.setFont(QFont(QStringLiteral("IPAexGothic")));
        draw(p);
    }
    if (!QFileInfo(svg).isFile() || QFileInfo(svg).size() == 0) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(svg));
        return false;
    }
    return true;
}

// Draws on white and saves the drawing as an 8-bit image in the format
// `format` names ("BMP", "PNG"), and as vectors beside it.
inline bool save(const QString& path, const char* format, const std::function<void(QPainter&)>& draw)
{
    const QImage indexed = render(kWidth, kHeight, draw);
    if (!indexed.save(path, format)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return saveVector(path, kWidth, kHeight, draw);
}

// An 8-bit bitmap, each row run-length compressed (BI_RLE8).
inline bool saveBitmap(const QString& path, const QImage& indexed)
{
    std::vector<std::uint8_t> bits;
    for (int y = indexed.height() - 1; y >= 0; --y) {
        const uchar* row = indexed.constScanLine(y);
        for (int x = 0; x < indexed.width();) {
            int run = 1;
            while (x + run < indexed.width() && run < 255 && row[x + run] == row[x])
                ++run;
            bits.push_back(static_cast<std::uint8_t>(run));
            bits.push_back(row[x]);
            x += run;
        }
        bits.push_back(0);
        bits.push_back(y == 0 ? 1 : 0);
    }
    const int colours = indexed.colorCount();
    const std::uint32_t offset = 14 + 40 + 4 * colours;
    std::vector<std::uint8_t> out;
    const auto put = [&](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    out.push_back('B');
    out.push_back('M');
    put(offset + bits.size(), 4);
    put(0, 4);
    put(offset, 4);
    put(40, 4);
    put(indexed.width(), 4);
    put(indexed.height(), 4);
    put(1, 2);
    put(8, 2);
    put(1, 4); // BI_RLE8
    put(bits.size(), 4);
    put(3780, 4);
    put(3780, 4);
    put(colours, 4);
    put(0, 4);
    for (int i = 0; i < colours; ++i) {
        const QRgb c = indexed.color(i);
        out.push_back(static_cast<std::uint8_t>(qBlue(c)));
        out.push_back(static_cast<std::uint8_t>(qGreen(c)));
        out.push_back(static_cast<std::uint8_t>(qRed(c)));
        out.push_back(0);
    }
    out.insert(out.end(), bits.begin(), bits.end());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(reinterpret_cast<const char*>(out.data()), static_cast<qint64>(out.size())) !=
            static_cast<qint64>(out.size())) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    file.close();
    // What we wrote must read back as what we drew.
    const QImage back(path);
    if (back.size() != indexed.size() ||
        back.convertToFormat(QImage::Format_RGB32) != indexed.convertToFormat(QImage::Format_RGB32)) {
        std::fprintf(stderr, "%s does not read back\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace figures
