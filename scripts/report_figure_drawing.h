// The drawing helpers of the report figure programs (included by
// draw_grasp_report_figures.cpp, draw_steelwale_report_figures.cpp and
// draw_anchor_method_figures.cpp, which are built by hand beside it): labels,
// dimension lines and the 8-bit image a drawing is saved as.

#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QString>

#include <cstdio>
#include <functional>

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

// Draws on white and saves the drawing as an 8-bit image in the format
// `format` names ("BMP", "PNG").
inline bool save(const QString& path, const char* format, const std::function<void(QPainter&)>& draw)
{
    const QImage indexed = render(kWidth, kHeight, draw);
    if (!indexed.save(path, format)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace figures
