#pragma once

// The rows the quantity lists and the quantity overview write alike: one way
// to append a row and one way to show a quantity, so that both lists print
// the same texts for the same values.

#include "estimate/engine/SuuryouList.h"

#include <string>
#include <string_view>

namespace tarvek::quantity {

// What a list shows for a quantity that is not entered.
inline constexpr std::string_view kQuantityDash = "－";

// Appends a row to `group` and returns it for any further fields.
estimate::clsSuuryouItem& AddQuantityRow(estimate::clsSuuryouCollect& group, std::string koumoku, std::string kikaku,
                                         std::string tani, float suryou, std::string text, std::string bikou);

// A quantity shown with its pattern, or "－" for one not entered.
std::string QuantityText(float v, std::string_view picture);

// The grout row's remark: the loss rate K.
std::string LossRemark(float loss);

} // namespace tarvek::quantity
