#pragma once
// The SI face of the reaction-body library's windows, which are laid out in
// gravitational units, and the number-box helpers of their load handlers.
//
// Controls are recognised by the beginning of their object name (any case):
// "imn" number boxes (NumberBox), "lbl" or "label" labels (QLabel), "spd"
// grids (SpreadGrid). What the old controls kept in their Tag is the dynamic
// property "tag" (a QString); a control of a control array carries its
// index in the property "index" (an int).

#include "platform/widgets/NumberText.h"

#include <concepts>
#include <optional>

class QWidget;

namespace tarvek::widgets {
class NumberBox;
}

namespace tarvek::reaction::forms {

// Rewrites the form's controls for SI, each control once in the form's
// order: a number box with a tag ("41": four integer digits, one decimal)
// gets that entry and display picture and the limits 0 to 9999.9; a label
// gets its units replaced (SiUnitCaption) and, when it has a tag, the tag as
// its caption; the grids that show allowable stresses, GRASP members, plate
// and frame values and two result grids get the extra decimals SI values
// need. A control named as one kind that is not of that kind is a layout
// fault: VbError 438, for the calling window to show.
void SetUnitCaptions(QWidget& form);

// Gives the box the value as it can hold it: raised to its minimum or
// lowered to its maximum, rounded through its entry picture. No value
// (nullopt) leaves the box as it is.
void SetNumberBoxValue(widgets::NumberBox& box, std::optional<double> value);
// A Single field as it was typed (widgets::NumberText::fromSingle).
template <std::same_as<float> F> void SetNumberBoxValue(widgets::NumberBox& box, F value)
{
    SetNumberBoxValue(box, std::optional<double>(widgets::NumberText::fromSingle(value)));
}

} // namespace tarvek::reaction::forms
