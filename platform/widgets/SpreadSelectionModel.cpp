#include "platform/widgets/SpreadSelectionModel.h"

namespace tarvek::widgets {

SpreadSelectionModel::SpreadSelectionModel(QAbstractItemModel* model, QObject* parent)
    : QItemSelectionModel(model, parent)
{
}

void SpreadSelectionModel::setCurrentIndex(const QModelIndex& index, QItemSelectionModel::SelectionFlags command)
{
    if (gate_ && index.isValid() && index != currentIndex() && !gate_(index)) {
        return;
    }
    QItemSelectionModel::setCurrentIndex(index, command);
}

} // namespace tarvek::widgets
