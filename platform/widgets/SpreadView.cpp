#include "platform/widgets/SpreadView.h"

#include "platform/widgets/SpreadDelegate.h"
#include "platform/widgets/SpreadGrid.h"
#include "platform/widgets/SpreadSelectionModel.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QToolTip>

namespace tarvek::widgets {

SpreadView::SpreadView(SpreadGrid* grid) : QTableView(grid), grid_(grid)
{
    setShowGrid(false); // the painter draws the lines in the grid's own colour
    setEditTriggers(DoubleClicked | EditKeyPressed | AnyKeyPressed);
    setSelectionBehavior(SelectItems);
    setSelectionMode(ContiguousSelection);
    setWordWrap(false);
    setCornerButtonEnabled(true);
}

void SpreadView::attach(QAbstractItemModel* model)
{
    setModel(model);
    QItemSelectionModel* old = selectionModel();
    auto* guarded = new SpreadSelectionModel(model, this);
    guarded->setGate([this](const QModelIndex& target) { return gate(target); });
    setSelectionModel(guarded);
    delete old;
}

bool SpreadView::gate(const QModelIndex& target)
{
    if (userActions_ == 0) {
        return true;
    }
    if (holdAnchor_) {
        return false;
    }
    if (approved_.isValid() && target == QModelIndex(approved_)) {
        return true;
    }
    return grid_->approveMove(target.column() + 1, target.row() + 1);
}

void SpreadView::moveByUser(Step step)
{
    CursorAction action = MoveNext;
    switch (step) {
    case Step::Up:
        action = MoveUp;
        break;
    case Step::Down:
        action = MoveDown;
        break;
    case Step::Next:
        action = MoveNext;
        break;
    case Step::Previous:
        action = MovePrevious;
        break;
    }
    ++userActions_;
    const QModelIndex next = moveCursor(action, Qt::NoModifier);
    if (next.isValid() && next != currentIndex()) {
        selectionModel()->setCurrentIndex(next, QItemSelectionModel::ClearAndSelect);
    }
    approved_ = QPersistentModelIndex();
    --userActions_;
}

QModelIndex SpreadView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex next = QTableView::moveCursor(action, modifiers);
    if (userActions_ == 0 || holdAnchor_ || !next.isValid() || next == currentIndex()) {
        return next;
    }
    if (!grid_->approveMove(next.column() + 1, next.row() + 1)) {
        return currentIndex();
    }
    approved_ = next;
    return next;
}

void SpreadView::actOnCell(const QModelIndex& index)
{
    const SpreadCell& cell = grid_->model().cellAt(index);
    if (!grid_->model().userCanEdit(cell)) {
        return;
    }
    switch (cell.format.type) {
    case CellType::Button:
    case CellType::CheckBox:
        grid_->userPress(index.column() + 1, index.row() + 1);
        break;
    case CellType::ComboBox:
        // A list cell opens its list at once, as a drop-down box does.
        if (index == currentIndex() && QTableView::edit(index, AllEditTriggers, nullptr)) {
            grid_->delegate_->showListOfLastEditor();
        }
        break;
    default:
        break;
    }
}

void SpreadView::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    pressed_ = QPersistentModelIndex();
    if (event->button() == Qt::RightButton) {
        // A right click opens the form's menu where the pointer is; the active cell stays.
        if (index.isValid()) {
            emit grid_->rightClicked(index.column() + 1, index.row() + 1, event->globalPosition().toPoint());
        }
        event->accept();
        return;
    }
    if (event->button() != Qt::LeftButton) {
        QTableView::mousePressEvent(event);
        return;
    }
    const bool extend = event->modifiers().testFlag(Qt::ShiftModifier);
    if (index.isValid() && index != currentIndex() && !extend) {
        if (!grid_->approveMove(index.column() + 1, index.row() + 1)) {
            event->accept();
            return;
        }
        approved_ = index;
    }
    ++userActions_;
    holdAnchor_ = extend;
    QTableView::mousePressEvent(event);
    holdAnchor_ = false;
    --userActions_;
    approved_ = QPersistentModelIndex();
    if (!index.isValid()) {
        return;
    }
    pressed_ = index;
    const SpreadCell& cell = grid_->model().cellAt(index);
    if (cell.format.type == CellType::Button && grid_->model().userCanEdit(cell)) {
        buttonDown_ = index;
        viewport()->update(visualRect(index));
    }
    emit grid_->clicked(index.column() + 1, index.row() + 1);
}

void SpreadView::mouseMoveEvent(QMouseEvent* event)
{
    if (!event->buttons().testFlag(Qt::LeftButton)) {
        QTableView::mouseMoveEvent(event);
        return;
    }
    // Dragging selects a block; the active cell stays where the press was.
    ++userActions_;
    holdAnchor_ = true;
    QTableView::mouseMoveEvent(event);
    holdAnchor_ = false;
    --userActions_;
}

void SpreadView::mouseReleaseEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    QTableView::mouseReleaseEvent(event);
    const QPersistentModelIndex pressed = pressed_;
    pressed_ = QPersistentModelIndex();
    if (buttonDown_.isValid()) {
        const QRect rect = visualRect(buttonDown_);
        buttonDown_ = QPersistentModelIndex();
        viewport()->update(rect);
    }
    if (event->button() == Qt::LeftButton && index.isValid() && index == QModelIndex(pressed)) {
        actOnCell(index);
    }
}

void SpreadView::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!index.isValid() || index != currentIndex() || event->button() != Qt::LeftButton) {
        // Treated as a press of its own (the first press may have been refused).
        QTableView::mouseDoubleClickEvent(event);
        return;
    }
    emit grid_->doubleClicked(index.column() + 1, index.row() + 1);
    pressed_ = index; // each click of a double click toggles a check box
    ++userActions_;
    QTableView::mouseDoubleClickEvent(event);
    --userActions_;
}

void SpreadView::keyPressEvent(QKeyEvent* event)
{
    emit grid_->keyPressed(event->key(), event->modifiers());
    if (event->matches(QKeySequence::Copy)) {
        grid_->copySelection();
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        grid_->paste();
        event->accept();
        return;
    }
    const QModelIndex current = currentIndex();
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier && current.isValid()) {
        const CellType type = grid_->model().cellAt(current).format.type;
        if (type == CellType::Button || type == CellType::CheckBox) {
            actOnCell(current);
            event->accept();
            return;
        }
    }
    if (current.isValid() && refuseTyping(current, event->text())) {
        event->accept();
        return;
    }
    ++userActions_;
    QTableView::keyPressEvent(event);
    approved_ = QPersistentModelIndex();
    --userActions_;
}

void SpreadView::inputMethodEvent(QInputMethodEvent* event)
{
    const QModelIndex current = currentIndex();
    if (current.isValid() && refuseTyping(current, event->commitString())) {
        event->accept();
        return;
    }
    QTableView::inputMethodEvent(event);
}

bool SpreadView::refuseTyping(const QModelIndex& index, const QString& text)
{
    // Qt's view answers typing into a cell it cannot edit by jumping to a
    // cell that begins with the letter typed, as if the entry had vanished.
    // Here the active cell stays; a form to fill says why.
    if (text.isEmpty() || !text.at(0).isPrint()) {
        return false;
    }
    const SpreadCell& cell = grid_->model().cellAt(index);
    if (grid_->model().userCanEdit(cell) || cell.format.type == CellType::Button ||
        cell.format.type == CellType::CheckBox) {
        return false;
    }
    if (grid_->model().takesEntries()) {
        const QRect rect = visualRect(index);
        QToolTip::showText(viewport()->mapToGlobal(rect.bottomLeft()), SpreadGrid::lockedCellNotice(), viewport(),
                           rect);
    }
    return true;
}

bool SpreadView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    const bool editing = QTableView::edit(index, trigger, event);
    if (editing && trigger != AnyKeyPressed) {
        grid_->delegate_->settleCaretOfLastEditor();
    }
    return editing;
}

void SpreadView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    // Tab out of an entry moves on like any other move (it may be refused)
    // and opens no entry in the next cell.
    if (hint == QAbstractItemDelegate::EditNextItem || hint == QAbstractItemDelegate::EditPreviousItem) {
        QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
        moveByUser(hint == QAbstractItemDelegate::EditNextItem ? Step::Next : Step::Previous);
        return;
    }
    QTableView::closeEditor(editor, hint);
}

void SpreadView::commitOpenEntry()
{
    if (state() != EditingState) {
        return;
    }
    if (QWidget* editor = indexWidget(currentIndex())) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

} // namespace tarvek::widgets
