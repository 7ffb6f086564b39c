#pragma once
// What the two limit-state pages share: a number box of a limit-state value
// (zero shows as an empty box; empty or 0 stores not entered) bound to a
// field of the working limit-state object.

#include "platform/widgets/NumberBox.h"

#include <QString>

#include <functional>

namespace tarvek::reaction::forms {

// A box with its format: decimals, minimum and maximum; `store` takes the
// value (the not-entered marker for an empty or zero box).
widgets::NumberBox* LimitStateBox(QWidget* parent, const QString& name, int decimals, double minimum, double maximum,
                                  std::function<void(float)> store);
// Puts a stored value into its box; a not-entered value leaves it empty.
void ShowLimitStateValue(widgets::NumberBox& box, float value);

} // namespace tarvek::reaction::forms
