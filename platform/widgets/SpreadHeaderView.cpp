/*
 * Lays out and paints the headers of a grid, with one class serving both orientations. Captions,
 * spans and colours are read from the grid's model when needed; only the set row heights and a
 * fixed width are kept here. Heights flow from autoRowHeight through headerRowHeight into both
 * totalHeight, which sizes the header, and paintEvent, which places the cells, so the two agree.
 * Nothing here listens to the model, so refreshLayout has to be called after header rows, spans or
 * texts change.
 */
#include "platform/widgets/SpreadHeaderView.h"

#include "platform/widgets/SpreadGrid.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace tarvek::widgets {

SpreadHeaderView::SpreadHeaderView(Qt::Orientation orientation, SpreadGrid* grid)
    : QHeaderView(orientation), grid_(grid)
{
    // A QHeaderView made directly does not react to clicks until this is set, unlike the headers a
    // QTableView makes for itself.
    setSectionsClickable(true);
    setHighlightSections(false);
}

void SpreadHeaderView::setHeaderRowHeight(int headerRow, int pixels)
{
    if (headerRow < 0 || headerRow >= grid_->model().headerRows()) {
        return;
    }
    // Header rows may have been added since the last layout, so the list is brought to the model's
    // count before it is indexed.
    rowHeights_.resize(static_cast<std::size_t>(grid_->model().headerRows()), -1);
    rowHeights_[static_cast<std::size_t>(headerRow)] = pixels;
    refreshLayout();
}

int SpreadHeaderView::headerRowHeight(int headerRow) const
{
    // A negative row becomes a huge unsigned index, so the size test covers it too.
    const auto i = static_cast<std::size_t>(headerRow);
    if (i < rowHeights_.size() && rowHeights_[i] >= 0) {
        return rowHeights_[i];
    }
    return autoRowHeight(headerRow);
}

// Works in two passes: first the captions that live in this row alone, then those that span
// several rows and end in this one. The second pass asks headerRowHeight about the rows above,
// which may lead back here, but with a smaller row number, so the recursion ends at row 0.
int SpreadHeaderView::autoRowHeight(int headerRow) const
{
    const SpreadModel& model = grid_->model();
    const auto linesOf = [&](int row, int col) {
        return displayLines(model.headerText(row, col)).count(QLatin1Char('\n')) + 1;
    };
    qsizetype lines = 1;
    for (int col = 0; col <= model.maxCols(); ++col) {
        if (model.headerAnchor(headerRow, col) == std::pair{headerRow, col} &&
            model.headerSpan(headerRow, col).rowSpan == 1) {
            lines = std::max(lines, linesOf(headerRow, col));
        }
    }
    const int spacing = fontMetrics().lineSpacing();
    int height = static_cast<int>(lines) * spacing + 6;
    // A caption over several header rows ("構造解析\n係数\nγa") gets what
    // those rows lack in the last of them.
    for (int first = 0; first < headerRow; ++first) {
        for (int col = 0; col <= model.maxCols(); ++col) {
            if (model.headerAnchor(first, col) != std::pair{first, col} ||
                first + model.headerSpan(first, col).rowSpan - 1 != headerRow) {
                continue;
            }
            // With a line spacing of 15, a three-line caption over two one-line rows needs 3 * 15
            // + 6 = 51. The row above gives 21 and this one has 21, so 9 are added and this row
            // becomes 30. Starting from the height already grown lets a second caption ending here
            // add only what is still missing.
            int have = height;
            for (int r = first; r < headerRow; ++r) {
                have += headerRowHeight(r);
            }
            const int needed = static_cast<int>(linesOf(first, col)) * spacing + 6;
            height += std::max(0, needed - have);
        }
    }
    return height;
}

int SpreadHeaderView::totalHeight() const
{
    int total = 0;
    for (int hr = 0; hr < grid_->model().headerRows(); ++hr) {
        total += headerRowHeight(hr);
    }
    return total;
}

void SpreadHeaderView::setFixedExtent(int pixels)
{
    fixedExtent_ = pixels;
    refreshLayout();
}

QSize SpreadHeaderView::sizeHint() const
{
    if (orientation() == Qt::Horizontal) {
        return QSize(100, totalHeight());
    }
    if (fixedExtent_ >= 0) {
        return QSize(fixedExtent_, 20);
    }
    const SpreadModel& model = grid_->model();
    // Room for three digits is the least width, so the header does not change size while row
    // numbers grow from one digit to three.
    int width = fontMetrics().horizontalAdvance(QStringLiteral("000"));
    for (int row = 1; row <= model.maxRows(); ++row) {
        width = std::max(width, fontMetrics().horizontalAdvance(model.rowHeaderText(row)));
    }
    return QSize(width + 12, 20);
}

void SpreadHeaderView::refreshLayout()
{
    // Heights set for rows that remain are kept, and rows that are new start out fitted to their
    // text.
    rowHeights_.resize(static_cast<std::size_t>(grid_->model().headerRows()), -1);
    updateGeometry();
    emit geometriesChanged();
    viewport()->update();
}

void SpreadHeaderView::paintHeaderCell(QPainter* painter, const QRect& rect, const QString& text) const
{
    const SheetStyle& sheet = grid_->model().style();
    painter->save();
    painter->fillRect(rect, sheet.headerBack);
    painter->setPen(QColor(255, 255, 255));
    painter->drawLine(rect.topLeft(), rect.topRight());
    painter->drawLine(rect.topLeft(), rect.bottomLeft());
    // The shadow lines come after the white ones and so take over the two corners they share, top
    // right and bottom left.
    painter->setPen(sheet.headerShadow);
    painter->drawLine(rect.topRight(), rect.bottomRight());
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    painter->setPen(sheet.headerText);
    painter->setFont(font());
    painter->drawText(rect.adjusted(2, 1, -2, -1), Qt::AlignCenter, displayLines(text));
    painter->restore();
}

void SpreadHeaderView::paintEvent(QPaintEvent* event)
{
    if (orientation() == Qt::Vertical) {
        // The base class paints the rows through paintSection, covered ones included. The spans
        // have to follow, or the captions of covered rows would show on top of them.
        QHeaderView::paintEvent(event);
        // A header over several rows is drawn once over the cells of the
        // rows it covers.
        const SpreadModel& model = grid_->model();
        QPainter painter(viewport());
        for (const auto& [row, rowSpan] : model.rowHeaderSpans()) {
            const int first = row - 1;
            const int last = first + rowSpan - 1;
            const int top = sectionViewportPosition(first);
            const int bottom = sectionViewportPosition(last) + sectionSize(last);
            paintHeaderCell(&painter, QRect(0, top, viewport()->width(), bottom - top).adjusted(0, 0, -1, -1),
                            model.rowHeaderText(row));
        }
        return;
    }
    const SpreadModel& model = grid_->model();
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), palette().window());
    // Holds one entry more than there are header rows: heights 21 and 30 give 0, 21, 51, so a cell
    // over both rows runs from tops[0] to tops[2].
    std::vector<int> tops{0};
    for (int hr = 0; hr < model.headerRows(); ++hr) {
        tops.push_back(tops.back() + headerRowHeight(hr));
    }
    for (int hr = 0; hr < model.headerRows(); ++hr) {
        for (int col = 1; col <= model.maxCols(); ++col) {
            if (model.headerAnchor(hr, col) != std::pair{hr, col}) {
                continue;
            }
            const HeaderSpan span = model.headerSpan(hr, col);
            int left = -1;
            int right = -1;
            for (int c = col; c < col + span.colSpan; ++c) {
                if (isSectionHidden(c - 1)) {
                    continue;
                }
                const int x = sectionViewportPosition(c - 1);
                if (left < 0) {
                    left = x;
                }
                right = x + sectionSize(c - 1);
            }
            if (left < 0 || right < 0 || right < event->rect().left() || left > event->rect().right()) {
                continue;
            }
            const int bottom = tops[static_cast<std::size_t>(hr + span.rowSpan)];
            const int top = tops[static_cast<std::size_t>(hr)];
            paintHeaderCell(&painter, QRect(left, top, right - left, bottom - top), model.headerText(hr, col));
        }
    }
}

void SpreadHeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    paintHeaderCell(painter, rect, grid_->model().rowHeaderText(logicalIndex + 1));
}

void SpreadHeaderView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        const int section = logicalIndexAt(event->position().toPoint());
        if (section >= 0) {
            const bool columns = orientation() == Qt::Horizontal;
            // Sections count from 0 but the signal counts from 1, with 0 for the other axis: a
            // right click on the third column sends (3, 0), on the third row (0, 3).
            emit grid_->rightClicked(columns ? section + 1 : 0, columns ? 0 : section + 1,
                                     event->globalPosition().toPoint());
        }
        // The base class does not get to see a right press, so it neither presses nor selects a
        // section.
        event->accept();
        return;
    }
    QHeaderView::mousePressEvent(event);
}

} // namespace tarvek::widgets
