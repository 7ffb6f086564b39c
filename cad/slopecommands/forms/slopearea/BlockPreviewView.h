#pragma once
// The preview of the slope-area dialog: paints the picture of the current
// block (MakeBlockPreview) with a painter, the stop text in red over it, and
// reports presses, drags and releases in its client pixels so the dialog can
// pick a row or turn the block. It keeps nothing of the block: every paint
// asks for the picture afresh.

#include <QFrame>
#include <QString>

namespace tarvek::cad::slope {

class CTriangleBlock;

class BlockPreviewView : public QFrame {
    Q_OBJECT
public:
    explicit BlockPreviewView(QWidget* parent = nullptr);

    // The block shown (not owned; null: a white picture), the first row not
    // drawn (-1 all) and the text written at the top-left corner.
    void SetBlock(const CTriangleBlock* block, int stopIndex, const QString& stopText);
    // The row under the client pixel, or -1.
    int PickTriangle(int x, int y) const;
    // The client area the picture is fitted into.
    int PictureWidth() const;
    int PictureHeight() const;
    int StopIndex() const { return stopIndex_; }
    const QString& StopText() const { return stopText_; }

signals:
    void pressed(int x, int y);
    void dragged(int x, int y);
    void released(int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    const CTriangleBlock* block_ = nullptr;
    int stopIndex_ = -1;
    QString stopText_;
};

} // namespace tarvek::cad::slope
