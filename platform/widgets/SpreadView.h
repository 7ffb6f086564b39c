#pragma once
// The table view inside a SpreadGrid: turns mouse and keyboard into the
// grid's events and guards every user move of the active cell.

#include <QPersistentModelIndex>
#include <QTableView>

namespace tarvek::widgets {

class SpreadGrid;

class SpreadView : public QTableView {
    Q_OBJECT
public:
    explicit SpreadView(SpreadGrid* grid);

    // Shows the model and puts the guard on every move of the active cell.
    void attach(QAbstractItemModel* model);

    // The cell a push button is held down in, for painting it pressed.
    QModelIndex pressedButton() const { return buttonDown_; }

    enum class Step { Up, Down, Next, Previous };
    // Moves the active cell as the user's key would (from an open entry).
    void moveByUser(Step step);
    // Takes the text of an open entry into its cell and closes the entry.
    void commitOpenEntry();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    // A key's move is asked for before the view acts on it: the view moves
    // the selection along with the active cell, so a refusal must come first.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

protected slots:
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    bool gate(const QModelIndex& target);
    void actOnCell(const QModelIndex& index);
    // True when `text` typed into the cell is refused: a cell the user
    // cannot change (locked, static text); it is then consumed.
    bool refuseTyping(const QModelIndex& index, const QString& text);

    SpreadGrid* grid_;
    int userActions_ = 0;     // > 0 while a user's action runs
    bool holdAnchor_ = false; // a drag or Shift+click extends the block, the active cell stays
    QPersistentModelIndex approved_;
    QPersistentModelIndex pressed_;
    QPersistentModelIndex buttonDown_;
};

} // namespace tarvek::widgets
