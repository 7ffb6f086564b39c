#pragma once
// The column and row headers of a SpreadGrid in the grid's header colours.
// The column header may have several rows whose cells span columns and
// rows, which a plain header cannot show, so it paints its cells itself.

#include <QHeaderView>

#include <vector>

namespace tarvek::widgets {

class SpreadGrid;

class SpreadHeaderView : public QHeaderView {
    Q_OBJECT
public:
    SpreadHeaderView(Qt::Orientation orientation, SpreadGrid* grid);

    // Column header: the height of one header row; < 0 fits it to its text.
    void setHeaderRowHeight(int headerRow, int pixels);
    int headerRowHeight(int headerRow) const;
    // Row header: a fixed width; < 0 fits it to the row captions.
    void setFixedExtent(int pixels);
    int fixedExtent() const { return fixedExtent_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    // Paints one header cell; the corner of the grid uses it too.
    void paintHeaderCell(QPainter* painter, const QRect& rect, const QString& text) const;

    // Takes the new header layout of the model (rows, spans, texts).
    void refreshLayout();

protected:
    void paintEvent(QPaintEvent* event) override;
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int autoRowHeight(int headerRow) const;
    int totalHeight() const;

    SpreadGrid* grid_;
    std::vector<int> rowHeights_; // column header: set heights, -1 = fit
    int fixedExtent_ = -1;
};

} // namespace tarvek::widgets
