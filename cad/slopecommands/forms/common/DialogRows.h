#pragma once
// Pieces every command dialog of the library builds alike: the layer lists
// and the row of OK and cancel buttons.

#include <QString>

class QComboBox;
class QHBoxLayout;
class QPushButton;
class QWidget;

namespace tarvek::cad {
class CLayerActivation;
}

namespace tarvek::cad::slope {

// How a layer list names its items; either way the item index is the layer
// number (from 0).
enum class LayerListStyle {
    // One item "[n] export name" per layer of the drawing (n from 1); null
    // layers leave the list empty. The slope-area dialogs.
    DrawingLayers,
    // Always the 256 layer numbers, item i "i + 1 [ name ]" with the name of
    // layer i, empty where the drawing has no such layer (or no layers), so
    // that any stored layer 0 to 255 has its item. The crib-frame dialogs.
    AllLayerNumbers,
};
inline constexpr int kLayerNumberCount = 256;

// Empties `list` and fills it with the drawing's layers in `style`.
void FillLayerList(QComboBox& list, const CLayerActivation* layers, LayerListStyle style);

// The OK and cancel buttons ("OK" unless `okText` says otherwise, "ｷｬﾝｾﾙ"),
// children of `dialog`, OK the default button, in a row pushed to the right.
// The row is the caller's to add to its layout; the buttons are not
// connected.
QHBoxLayout* MakeOkCancelRow(QWidget* dialog, QPushButton*& ok, QPushButton*& cancel,
                             const QString& okText = QStringLiteral("OK"));

} // namespace tarvek::cad::slope
