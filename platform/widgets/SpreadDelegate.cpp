#include "platform/widgets/SpreadDelegate.h"

#include "platform/widgets/ByteLengthValidator.h"
#include "platform/widgets/NumberText.h"
#include "platform/widgets/NumberValidator.h"
#include "platform/widgets/SpreadGrid.h"
#include "platform/widgets/SpreadView.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

namespace tarvek::widgets {
namespace {

// Set on a line entry until its caret has been placed by the grid's edit
// mode: the view selects the whole text of a new entry before the first key
// reaches it.
constexpr char kCaretPending[] = "tarvekCaretPending";

Qt::Alignment alignmentOf(const CellFormat& format)
{
    Qt::Alignment a = format.alignment;
    if (!(a & Qt::AlignHorizontal_Mask)) {
        switch (format.type) {
        case CellType::Float:
        case CellType::Integer:
            a |= Qt::AlignRight;
            break;
        case CellType::CheckBox:
            a |= format.caption.isEmpty() ? Qt::AlignHCenter : Qt::AlignLeft;
            break;
        default:
            a |= Qt::AlignLeft;
            break;
        }
    }
    if (!(a & Qt::AlignVertical_Mask)) {
        a |= Qt::AlignVCenter;
    }
    return a;
}

} // namespace

SpreadDelegate::SpreadDelegate(SpreadGrid* grid, SpreadView* view) : QStyledItemDelegate(view), grid_(grid), view_(view)
{
}

void SpreadDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const SpreadModel& model = grid_->model();
    const SpreadCell& cell = model.cellAt(index);
    const SheetStyle& sheet = model.style();
    const QRect rect = option.rect;
    const bool current = index == view_->currentIndex();
    // The active cell shows its own colours inside its frame, as in a spreadsheet.
    const bool selected = option.state.testFlag(QStyle::State_Selected) && !current;
    QColor back = model.backOf(cell);
    QColor fore = model.foreOf(cell);
    if (selected) {
        back = sheet.selectionBack;
        fore = sheet.selectionText;
    }
    QFont font = option.font;
    font.setBold(cell.format.bold);

    painter->save();
    painter->setClipRect(rect);
    painter->fillRect(rect, back);
    switch (cell.format.type) {
    case CellType::CheckBox:
        paintCheckBox(painter, rect, cell, fore, font);
        break;
    case CellType::Button:
        painter->setFont(font);
        paintButton(painter, rect, cell, index == view_->pressedButton());
        break;
    case CellType::ComboBox: {
        const int arrow = std::min(rect.height(), 16);
        paintText(painter, rect.adjusted(0, 0, -arrow, 0), cell, fore, font);
        paintListArrow(painter, QRect(rect.right() - arrow + 1, rect.top(), arrow, rect.height()));
        break;
    }
    default:
        paintText(painter, rect, cell, fore, font);
        break;
    }
    painter->setPen(sheet.gridLine);
    painter->drawLine(rect.topRight(), rect.bottomRight());
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    if (cell.format.bottomLine) {
        painter->setPen(QPen(*cell.format.bottomLine, 1, Qt::SolidLine));
        painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    }
    if (current) {
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QPen(QColor(0, 0, 0), view_->hasFocus() ? 2 : 1));
        painter->drawRect(rect.adjusted(1, 1, -2, -2));
    }
    painter->restore();
}

void SpreadDelegate::paintText(QPainter* painter, const QRect& rect, const SpreadCell& cell, const QColor& fore,
                               const QFont& font) const
{
    if (cell.text.isEmpty()) {
        return;
    }
    int flags = static_cast<int>(alignmentOf(cell.format));
    if (cell.format.multiLine) {
        flags |= Qt::TextWordWrap;
    }
    painter->setFont(font);
    painter->setPen(fore);
    painter->drawText(rect.adjusted(3, 1, -3, -1), flags, displayLines(shownCellText(cell)));
}

void SpreadDelegate::paintCheckBox(QPainter* painter, const QRect& rect, const SpreadCell& cell, const QColor& fore,
                                   const QFont& font) const
{
    QStyle* style = view_->style();
    const int w = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, view_);
    const int h = style->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, view_);
    const Qt::Alignment align = alignmentOf(cell.format);
    const QRect inner = rect.adjusted(3, 0, -3, 0);
    int x = inner.left();
    if (align & Qt::AlignHCenter) {
        x = inner.left() + (inner.width() - w) / 2;
    } else if (align & Qt::AlignRight) {
        x = inner.right() - w + 1;
    }
    QStyleOptionButton box;
    box.rect = QRect(x, rect.top() + (rect.height() - h) / 2, w, h);
    box.state = QStyle::State_Enabled | (cell.text == QLatin1String("1") ? QStyle::State_On : QStyle::State_Off);
    box.palette = view_->palette();
    style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, view_);
    if (!cell.format.caption.isEmpty()) {
        painter->setFont(font);
        painter->setPen(fore);
        painter->drawText(QRect(box.rect.right() + 4, rect.top(), rect.right() - box.rect.right() - 4, rect.height()),
                          Qt::AlignLeft | Qt::AlignVCenter, displayLines(cell.format.caption));
    }
}

void SpreadDelegate::paintButton(QPainter* painter, const QRect& rect, const SpreadCell& cell, bool down) const
{
    QStyleOptionButton button;
    button.rect = rect.adjusted(1, 1, -2, -2);
    button.text = displayLines(cell.format.caption);
    button.state = QStyle::State_Enabled | (down ? QStyle::State_Sunken : QStyle::State_Raised);
    button.palette = view_->palette();
    button.fontMetrics = QFontMetrics(painter->font());
    view_->style()->drawControl(QStyle::CE_PushButton, &button, painter, view_);
}

void SpreadDelegate::paintListArrow(QPainter* painter, const QRect& rect) const
{
    painter->fillRect(rect.adjusted(1, 1, -1, -1), QColor(240, 240, 240));
    QStyleOption arrow;
    arrow.rect = rect.adjusted(3, 3, -3, -3);
    arrow.state = QStyle::State_Enabled;
    arrow.palette = view_->palette();
    arrow.palette.setColor(QPalette::ButtonText, QColor(0, 0, 0));
    view_->style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, painter, view_);
}

QWidget* SpreadDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const
{
    const SpreadCell& cell = grid_->model().cellAt(index);
    QWidget* editor = nullptr;
    switch (cell.format.type) {
    case CellType::Edit: {
        auto* line = new QLineEdit(parent);
        if (cell.format.maxBytes >= 0) {
            line->setValidator(new ByteLengthValidator(cell.format.maxBytes, line));
        }
        editor = line;
        break;
    }
    case CellType::Float:
    case CellType::Integer: {
        auto* line = new QLineEdit(parent);
        const int decimals = cell.format.type == CellType::Integer ? 0 : cell.format.decimals;
        line->setValidator(new NumberValidator(NumberText::wholeDigits(cell.format.minimum, cell.format.maximum),
                                               decimals, cell.format.minimum < 0, line));
        line->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        editor = line;
        break;
    }
    case CellType::ComboBox: {
        auto* list = new QComboBox(parent);
        list->addItems(cell.format.items);
        auto* self = const_cast<SpreadDelegate*>(this);
        connect(list, &QComboBox::activated, self, [self, list] {
            emit self->commitData(list);
            emit self->closeEditor(list);
        });
        editor = list;
        break;
    }
    default:
        return nullptr;
    }
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        line->setFrame(false);
        line->setProperty(kCaretPending, true);
        QFont font = option.font;
        font.setBold(cell.format.bold);
        line->setFont(font);
    }
    lastEditor_ = editor;
    grid_->notifyEditMode(index.column() + 1, index.row() + 1, true);
    return editor;
}

void SpreadDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const
{
    grid_->notifyEditMode(index.column() + 1, index.row() + 1, false);
    QStyledItemDelegate::destroyEditor(editor, index);
}

void SpreadDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const SpreadCell& cell = grid_->model().cellAt(index);
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        line->setText(cell.text);
    } else if (auto* list = qobject_cast<QComboBox*>(editor)) {
        list->setCurrentIndex(cell.listIndex);
    }
}

void SpreadDelegate::setModelData(QWidget* editor, QAbstractItemModel* /*model*/, const QModelIndex& index) const
{
    const int col = index.column() + 1;
    const int row = index.row() + 1;
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        grid_->userText(col, row, line->text());
    } else if (auto* list = qobject_cast<QComboBox*>(editor)) {
        grid_->userListIndex(col, row, list->currentIndex());
    }
}

void SpreadDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                          const QModelIndex& /*index*/) const
{
    editor->setGeometry(qobject_cast<QComboBox*>(editor) ? option.rect : option.rect.adjusted(1, 1, -1, -1));
}

void SpreadDelegate::settleCaret(QWidget* editor) const
{
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (!line || !line->property(kCaretPending).toBool()) {
        return;
    }
    line->setProperty(kCaretPending, false);
    if (grid_->editModeReplace()) {
        line->selectAll();
    } else {
        line->deselect();
        line->end(false);
    }
}

void SpreadDelegate::settleCaretOfLastEditor()
{
    settleCaret(lastEditor_);
}

void SpreadDelegate::showListOfLastEditor()
{
    if (auto* list = qobject_cast<QComboBox*>(lastEditor_.data())) {
        list->showPopup();
    }
}

bool SpreadDelegate::eventFilter(QObject* object, QEvent* event)
{
    auto* editor = qobject_cast<QWidget*>(object);
    if (editor && event->type() == QEvent::KeyPress) {
        settleCaret(editor);
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (grid_->arrowsExitEditMode() && (key == Qt::Key_Up || key == Qt::Key_Down) &&
            qobject_cast<QLineEdit*>(editor)) {
            emit commitData(editor);
            emit closeEditor(editor, NoHint);
            view_->moveByUser(key == Qt::Key_Up ? SpreadView::Step::Up : SpreadView::Step::Down);
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

} // namespace tarvek::widgets
