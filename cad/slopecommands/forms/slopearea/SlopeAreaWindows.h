#pragma once
// What the slope-area dialogs share on the forms side: the box that tells
// the user a value is out of range or a name cannot be kept (one hook per
// dialog, so tests read the text instead of a modal box), the range text,
// and the name check every name field makes.

#include <QString>

#include <functional>

class QComboBox;
class QWidget;

namespace tarvek::cad {
class CLayerActivation;
}

namespace tarvek::cad::slope {

class CT_Edit;

// Shows a message over the dialog; the default is a warning box.
using SlopeAreaMessage = std::function<void(QWidget* parent, const QString& text)>;
SlopeAreaMessage DefaultSlopeAreaMessage();

// "lo から hi までの値を入力してください。", numbers written as the field shows
// them (no trailing zeros).
QString SlopeAreaRangeText(double lo, double hi);

// The message for a name the block text file (CP932) cannot hold.
inline constexpr const char* kSlopeAreaNameNotKept = "この名前には保存できない文字が含まれています。";

// A name as typed, trimmed of blanks at both ends (blanks inside are kept).
QString SlopeAreaTrimmedName(const QString& typed);
// True when CP932 holds every character of the name.
bool SlopeAreaNameKept(const QString& name);

// Fills a layer list: one item "[n] name" per layer of the drawing (n from 1,
// the layer's export name), so that the item index is the layer number.
// Null layers leave the list empty.
void FillSlopeAreaLayerList(QComboBox& list, const CLayerActivation* layers);

// A number field's value within lo .. hi: true, or false after the message
// (the range text) with the focus put back on the field.
bool SlopeAreaCheckRange(CT_Edit& field, double lo, double hi, const SlopeAreaMessage& message, QWidget* parent);

} // namespace tarvek::cad::slope
