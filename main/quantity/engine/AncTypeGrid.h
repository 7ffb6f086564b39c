#pragma once
// The anchor-type grid of the quantity-conditions form and the fill of the
// whole form from its working conditions: the computed columns (tendon
// length, free length, grout per anchor) and the total number of anchors,
// the row commands 追加, 挿入, 削除 and 全削除, and the pop-up menu's items.

#include "main/quantity/engine/ConditionsForm.h"

#include <string>
#include <string_view>

namespace tarvek {
class MessageSink;
}

namespace tarvek::quantity {

inline constexpr std::string_view kAncTypeLimitText = "アンカータイプ数は、100までです。";
inline constexpr std::string_view kClearAllQuestion = "数量計算の条件を全て削除しますか？";

// Every control of the form, the grid included, from form.Working; then
// RecalcAncGrid. A name sent by the CAD program that its pick list does not
// hold sets that code to -1.
void DisplayConditions(ConditionsForm& form, ConditionsFormParts& parts);

// Columns 3, 5 and 13 of every row and the total number of anchors.
void RecalcAncGrid(ConditionsForm& form);

// The number pattern the tendon length takes after the extra length's
// decimals: "0.0", "0.00" or "0.000" (1.5 "0.0", 1.25 "0.00", 1.125 "0.000").
std::string ExtraLengthFormat(const std::string& extraLengthText);

// The row commands. At 100 rows 追加 and 挿入 say kAncTypeLimitText and add
// nothing; each ends with the selection cleared and the grid recalculated.
void AppendAncRow(ConditionsForm& form, ConditionsFormParts& parts, MessageSink& sink);
void InsertAncRow(ConditionsForm& form, ConditionsFormParts& parts, MessageSink& sink);
void DeleteAncRow(ConditionsForm& form);
// The texts of every column moved one row: down from the active row (which
// is emptied), or up onto the active row.
void ShiftRowsDown(ConditionsForm& form);
void ShiftRowsUp(ConditionsForm& form);

// 全削除: asks kClearAllQuestion; on Yes the working conditions become new
// defaults and the form is filled again. True when cleared.
bool ClearAllConditions(ConditionsForm& form, ConditionsFormParts& parts, MessageSink& sink);

// Which items of the grid's pop-up menu a right click offers: the row items
// (↑, ↓, 追加, 挿入, 削除 with the separator) for a one-row selection, only
// "アンカー長を統合" for a block.
struct PopupItems {
    bool RowItems = true;
    bool Merge = false;
};
PopupItems PopupItemsOf(const ConditionsForm& form);

} // namespace tarvek::quantity
