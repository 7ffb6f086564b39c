#pragma once
// The one door through which the active cell of a SpreadGrid moves, so that
// a refused move (leaveCell) holds whatever moved it: a click, a key, an
// entry closed with Tab, a drag.

#include <QItemSelectionModel>

#include <functional>

namespace tarvek::widgets {

class SpreadSelectionModel : public QItemSelectionModel {
    Q_OBJECT
public:
    using Gate = std::function<bool(const QModelIndex& target)>;

    SpreadSelectionModel(QAbstractItemModel* model, QObject* parent);

    void setGate(Gate gate) { gate_ = std::move(gate); }

    void setCurrentIndex(const QModelIndex& index, QItemSelectionModel::SelectionFlags command) override;

private:
    Gate gate_;
};

} // namespace tarvek::widgets
