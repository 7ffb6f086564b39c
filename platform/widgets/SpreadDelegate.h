#pragma once
// Paints the cells of a SpreadGrid by their kind and look, and opens the
// entry of the kinds the user types into or chooses from.

#include <QPointer>
#include <QStyledItemDelegate>

namespace tarvek::widgets {

class SpreadGrid;
class SpreadView;
struct SpreadCell;

class SpreadDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    SpreadDelegate(SpreadGrid* grid, SpreadView* view);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

    // Replace or insert (the grid's edit mode) for an entry opened without a key.
    void settleCaretOfLastEditor();
    void showListOfLastEditor();

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void paintText(QPainter* painter, const QRect& rect, const SpreadCell& cell, const QColor& fore,
                   const QFont& font) const;
    void paintCheckBox(QPainter* painter, const QRect& rect, const SpreadCell& cell, const QColor& fore,
                       const QFont& font) const;
    void paintButton(QPainter* painter, const QRect& rect, const SpreadCell& cell, bool down) const;
    void paintListArrow(QPainter* painter, const QRect& rect) const;
    void settleCaret(QWidget* editor) const;

    SpreadGrid* grid_;
    SpreadView* view_;
    mutable QPointer<QWidget> lastEditor_;
};

} // namespace tarvek::widgets
