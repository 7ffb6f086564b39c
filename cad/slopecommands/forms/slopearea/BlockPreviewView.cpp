#include "cad/slopecommands/forms/slopearea/BlockPreviewView.h"

#include "cad/slopecommands/engine/slopearea/BlockPreview.h"
#include "cad/slopecommands/engine/slopearea/SlopeBlocks.h"

#include <QFont>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

namespace tarvek::cad::slope {

BlockPreviewView::BlockPreviewView(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("BlockPreviewView"));
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setMinimumSize(200, 120);
    setMouseTracking(false);
}

void BlockPreviewView::SetBlock(const CTriangleBlock* block, int stopIndex, const QString& stopText)
{
    block_ = block;
    stopIndex_ = stopIndex;
    stopText_ = stopText;
    update();
}

int BlockPreviewView::PictureWidth() const
{
    return contentsRect().width();
}

int BlockPreviewView::PictureHeight() const
{
    return contentsRect().height();
}

int BlockPreviewView::PickTriangle(int x, int y) const
{
    if (!block_) {
        return -1;
    }
    const QRect r = contentsRect();
    return slope::PickTriangle(*block_, x - r.left(), y - r.top(), r.width(), r.height());
}

void BlockPreviewView::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    const QRect area = contentsRect();
    QPainter p(this);
    p.setClipRect(area);
    p.translate(area.topLeft());
    if (!block_) {
        p.fillRect(QRect(1, 1, area.width() - 2, area.height() - 2), Qt::white);
        return;
    }
    const PreviewPicture picture = MakeBlockPreview(*block_, area.width(), area.height(), stopIndex_);
    p.fillRect(QRect(picture.left, picture.top, picture.width, picture.height), Qt::white);
    QPen solid(Qt::black, 1, Qt::SolidLine);
    QPen dotted(Qt::black, 1, Qt::DotLine);
    QFont font(QString::fromUtf8(kPreviewFontFace));
    font.setPixelSize(kPreviewFontHeight);
    font.setBold(true);
    p.setFont(font);
    const QColor grey(kPreviewFillGrey, kPreviewFillGrey, kPreviewFillGrey);
    for (const PreviewPrimitive& item : picture.items) {
        switch (item.kind) {
        case PreviewPrimitive::Kind::Fill: {
            QPolygon poly;
            for (const PreviewPixel& px : item.pts) {
                poly << QPoint(px.x, px.y);
            }
            p.setPen(item.dotted ? dotted : solid);
            p.setBrush(grey);
            p.drawPolygon(poly);
            p.setBrush(Qt::NoBrush);
            break;
        }
        case PreviewPrimitive::Kind::Line:
            p.setPen(item.dotted ? dotted : solid);
            p.drawLine(item.pts[0].x, item.pts[0].y, item.pts[1].x, item.pts[1].y);
            break;
        case PreviewPrimitive::Kind::Text: {
            p.setPen(Qt::red);
            const QFontMetrics fm(font);
            p.drawText(item.pts[0].x, item.pts[0].y + fm.ascent(), QString::fromStdString(item.text));
            break;
        }
        }
    }
    if (!stopText_.isEmpty()) {
        // Opaque, as the message over a picture that ends early.
        const QFontMetrics fm(font);
        const QRect box(0, 0, fm.horizontalAdvance(stopText_), fm.height());
        p.fillRect(box, Qt::white);
        p.setPen(Qt::red);
        p.drawText(0, fm.ascent(), stopText_);
    }
}

void BlockPreviewView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        const QPoint at = event->position().toPoint();
        emit pressed(at.x(), at.y());
    }
    QFrame::mousePressEvent(event);
}

void BlockPreviewView::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons().testFlag(Qt::LeftButton)) {
        const QPoint at = event->position().toPoint();
        emit dragged(at.x(), at.y());
    }
    QFrame::mouseMoveEvent(event);
}

void BlockPreviewView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        const QPoint at = event->position().toPoint();
        emit released(at.x(), at.y());
    }
    QFrame::mouseReleaseEvent(event);
}

} // namespace tarvek::cad::slope
