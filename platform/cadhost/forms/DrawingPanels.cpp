/*
 * Paints the line-type list and fills, checks and writes back the layer table. The combo keeps its
 * rows in rows_, and its delegate reads them by index each time a row is painted, so items and
 * rows_ must stay in step. The layer panel copies the state of layers_ into cells in Reload; a
 * user's change comes back through Edited, which writes it to layers_ or calls Reload to restore
 * the cell. While loading_ is set, Edited ignores the changes that Reload itself makes.
 */
#include "platform/cadhost/forms/DrawingPanels.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

namespace tarvek::cad {

namespace {

// Paints a line-type row as its name beside a stroke in the line type's
// display pen; row 0 ("既定") has no pen and shows its name only.
class DrawingPanelsLTypeDelegate : public QStyledItemDelegate {
public:
    DrawingPanelsLTypeDelegate(const CLTypeComboBox& combo, QObject* parent)
        : QStyledItemDelegate(parent), combo_(combo)
    {
    }

    // A row outside the combo's rows, or one without a pen, takes the stock painting. The other
    // rows are painted whole here: highlight, sample, then the name.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Only the copy is filled in, and only its text is used below; geometry, state and palette
        // come from the option as passed.
        QStyleOptionViewItem text(option);
        initStyleOption(&text, index);
        const int row = index.row();
        const auto& rows = combo_.Rows();
        if (row < 0 || row >= static_cast<int>(rows.size()) || !rows[static_cast<std::size_t>(row)].hasPen) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        const LinePen& pen = rows[static_cast<std::size_t>(row)].pen;
        painter->save();
        if (option.state & QStyle::State_Selected)
            painter->fillRect(option.rect, option.palette.highlight());
        // The display pens are drawn on the black drawing: the sample keeps
        // that background so a white pen stays visible.
        const QRect sample(option.rect.left() + 4, option.rect.top() + 2, 60, option.rect.height() - 4);
        painter->fillRect(sample, Qt::black);
        // The colour is held with red in the low byte: 0x0000FF gives pure red, 0xFF0000 pure
        // blue.
        QPen qpen(QColor(static_cast<int>(pen.color & 0xFF), static_cast<int>((pen.color >> 8) & 0xFF),
                         static_cast<int>((pen.color >> 16) & 0xFF)));
        // Four pixels per millimetre, held between 1 and 4: 0.13 mm gives 0.52 and is drawn 1
        // wide, 0.5 mm gives 2, 2 mm stops at 4.
        qpen.setWidthF(std::clamp(pen.widthMm * 4.0, 1.0, 4.0));
        static const Qt::PenStyle kPatterns[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                                 Qt::DashDotDotLine};
        // A pattern number beyond the five styles wraps round, and the sign is dropped so that the
        // index cannot be negative: 6 gives 1, a dashed line, and -2 gives 2, a dotted one.
        qpen.setStyle(kPatterns[static_cast<std::size_t>(std::abs(pen.pattern)) % std::size(kPatterns)]);
        painter->setPen(qpen);
        const int y = sample.center().y();
        painter->drawLine(sample.left() + 4, y, sample.right() - 4, y);
        painter->setPen(
            option.palette.color((option.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text));
        // The text starts 70 pixels in, clear of the sample, which ends at 64.
        painter->drawText(option.rect.adjusted(70, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, text.text);
        painter->restore();
    }

private:
    // The combo is also this delegate's parent and deletes it, so the reference holds as long as
    // the delegate does.
    const CLTypeComboBox& combo_;
};

} // namespace

CLTypeComboBox::CLTypeComboBox(QWidget* parent) : QComboBox(parent)
{
    setItemDelegate(new DrawingPanelsLTypeDelegate(*this, this));
    setMinimumWidth(160);
}

void CLTypeComboBox::SetComboItems(const CLTypeArray& table)
{
    // Clearing and refilling would otherwise emit index changes, which listeners would take for a
    // choice by the user.
    const QSignalBlocker block(this);
    rows_ = LTypeComboRows(table);
    clear();
    for (const LTypeComboRow& row : rows_)
        addItem(QString::fromStdString(row.name));
    // Qt selects the first item added to an empty combo; the list is left with no row chosen until
    // SetCurSel is called.
    setCurrentIndex(-1);
}

LayerPanel::LayerPanel(QWidget* parent) : QTableWidget(0, kColumnCount, parent)
{
    setHorizontalHeaderLabels({QStringLiteral("名前"), QStringLiteral("出力名"), QStringLiteral("線種"),
                               QStringLiteral("表示"), QStringLiteral("有効"), QStringLiteral("現在")});
    verticalHeader()->setDefaultSectionSize(20);
    horizontalHeader()->setStretchLastSection(false);
    // Names take the room; the number and the three marks need little.
    setColumnWidth(kName, 90);
    setColumnWidth(kExportName, 90);
    for (int column : {kLineType, kShown, kEnabled, kCurrent})
        setColumnWidth(column, 40);
    connect(this, &QTableWidget::itemChanged, this, &LayerPanel::Edited);
}

void LayerPanel::SetLayers(CLayerActivation* layers, const CLTypeArray* lineTypes)
{
    layers_ = layers;
    lineTypes_ = lineTypes;
    Reload();
}

// Rebuilds every cell from layers_; with no layers the table has zero rows. setItem deletes the
// item it replaces, so an item pointer taken before this call must not be used after it.
void LayerPanel::Reload()
{
    loading_ = true;
    const int count = layers_ ? layers_->GetCount() : 0;
    setRowCount(count);
    QStringList numbers;
    for (int i = 0; i < count; ++i) {
        const CLayer& layer = *layers_->GetLayer(i);
        numbers << QString::number(i);
        auto text = [&](int column, const std::string& value) {
            auto* item = new QTableWidgetItem(QString::fromStdString(value));
            setItem(i, column, item);
        };
        text(kName, layer.GetName());
        text(kExportName, layer.GetExportName());
        text(kLineType, std::to_string(layer.GetDependLinetypeId()));
        // The flags leave out ItemIsEditable: the cell can be ticked but takes no text.
        auto check = [&](int column, bool on) {
            auto* item = new QTableWidgetItem;
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
            item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
            setItem(i, column, item);
        };
        check(kShown, layers_->IsVisible(i) != 0);
        check(kEnabled, layers_->IsEnable(i) != 0);
        check(kCurrent, layers_->GetActive() == i);
    }
    setVerticalHeaderLabels(numbers);
    loading_ = false;
}

void LayerPanel::Edited(QTableWidgetItem* item)
{
    if (loading_ || !layers_ || !item)
        return;
    const int i = item->row();
    CLayer* layer = layers_->GetLayer(i);
    if (!layer)
        return;
    const bool on = item->checkState() == Qt::Checked;
    switch (item->column()) {
    case kName:
    case kExportName: {
        // SetLayerName takes both names at once, so both cells are read whichever one was edited.
        const std::string name = this->item(i, kName)->text().trimmed().toStdString();
        const std::string exportName = this->item(i, kExportName)->text().trimmed().toStdString();
        // A layer keeps a name: an emptied cell shows the old one again.
        if (name.empty() || exportName.empty()) {
            Reload();
            return;
        }
        layers_->SetLayerName(i, name, exportName);
        break;
    }
    case kLineType: {
        bool ok = false;
        // With a table of 8 line types, 0 to 7 are taken; 8, -1 and "abc" are refused.
        const int lineType = item->text().trimmed().toInt(&ok);
        // A number the drawing's table holds; anything else shows the old one.
        if (!ok || lineType < 0 || !lineTypes_ || lineType >= lineTypes_->GetSize()) {
            Reload();
            return;
        }
        layers_->SetDependLinetypeId(i, lineType);
        break;
    }
    case kShown:
        layers_->SetVisible(i, on ? 1 : 0);
        break;
    case kEnabled:
        layers_->SetEnable(i, on ? 1 : 0);
        break;
    case kCurrent:
        // One layer is always current: unchecking it is undone, checking
        // another moves the mark.
        if (on)
            layers_->SetActive(i);
        // Every row's mark is written again from GetActive: ticking row 7 while row 2 is current
        // clears row 2. This column reports through currentLayerChanged and does not emit
        // layersEdited.
        Reload();
        emit currentLayerChanged(layers_->GetActive());
        return;
    default:
        return;
    }
    emit layersEdited();
}

} // namespace tarvek::cad
