#pragma once
// The drawing's property controls: the line-type list (each row painted
// with its line type's pen) and the layer panel, where every one of the 256
// layers is named, given its own line type, shown or hidden, enabled or
// locked, and made current.

#include "platform/cadcore/LTypeCombo.h"
#include "platform/cadcore/Layer.h"

#include <QComboBox>
#include <QTableWidget>

#include <vector>

namespace tarvek::cad {

class CLTypeComboBox : public QComboBox, public CLTypeCombo {
    Q_OBJECT
public:
    explicit CLTypeComboBox(QWidget* parent = nullptr);
    void SetComboItems(const CLTypeArray& table) override;
    int GetCurSel() const override { return currentIndex(); }
    void SetCurSel(int row) override { setCurrentIndex(row); }
    const std::vector<LTypeComboRow>& Rows() const noexcept { return rows_; }

private:
    std::vector<LTypeComboRow> rows_;
};

class LayerPanel : public QTableWidget {
    Q_OBJECT
public:
    enum Column { kName, kExportName, kLineType, kShown, kEnabled, kCurrent, kColumnCount };

    explicit LayerPanel(QWidget* parent = nullptr);
    // The layers shown and edited; null empties the panel. They must outlive
    // the panel or the next call.
    // `lineTypes` (may be null: any line type is refused) bounds the line
    // type a layer may take.
    void SetLayers(CLayerActivation* layers, const CLTypeArray* lineTypes = nullptr);
    // Shows the layers' state again (after a command or a load changed it).
    void Reload();

signals:
    // A layer's name, line type, display or enabled state changed: the
    // drawing is to be drawn again and counts as modified.
    void layersEdited();
    void currentLayerChanged(int layer);

private:
    void Edited(QTableWidgetItem* item);

    CLayerActivation* layers_ = nullptr;
    const CLTypeArray* lineTypes_ = nullptr;
    bool loading_ = false;
};

} // namespace tarvek::cad
