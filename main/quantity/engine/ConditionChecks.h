#pragma once
// Between the quantity-conditions form and the case's conditions: the
// checks before the quantity lists are built (CheckInputs) and the writing
// of the controls and the grid into the working conditions
// (StoreConditions), which OK runs without any check.

#include "estimate/engine/CondRecords.h"
#include "main/quantity/engine/ConditionsForm.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tarvek {
class MessageSink;
}

namespace tarvek::quantity {

// The estimate settings the checks ask (the program's clsFrmSet).
class CostFileSettings {
public:
    virtual ~CostFileSettings() = default;
    virtual void SetCondChoice(const estimate::typCOND_CHOICE& choice) = 0;
    // 1 when the unit-price (labour-rate) file named in the kept conditions
    // is among the current files of its kind, else 0.
    virtual std::uint8_t MTFileListExist() = 0;
    virtual std::uint8_t BugaFileListExist() = 0;
};

inline constexpr std::string_view kMissingInputSuffix = "が入力されていません。入力して下さい。";
inline constexpr std::string_view kNegativeFreeLengthText = "アンカー長情報の自由長がマイナスの値になっています。";

// The checks in their order; the first that fails shows its one message
// (information box) and the result is false. The conditions go to
// `settings` first, whatever follows. Changes nothing on the form.
bool CheckInputs(const ConditionsForm& form, const estimate::typCOND_CHOICE& choice, CostFileSettings& settings,
                 MessageSink& sink);

// The controls and the grid into form.Working: empty numbers become the
// not-entered values, lists without a choice -1; the anchor-length rows are
// replaced by one new row per grid row.
void StoreConditions(ConditionsForm& form);

} // namespace tarvek::quantity
