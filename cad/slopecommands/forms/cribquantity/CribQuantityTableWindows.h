#pragma once
// "のり枠数量表" as the program runs it for the quantity table command: the
// quantity dialog over the drawing window on the command's working copies of
// the conditions and the item rows.

#include "cad/slopecommands/engine/cribquantity/CribQuantityRecords.h"

class QWidget;

namespace tarvek::cad::slope {

// Runs "フレームの数量表" modally over `parent` (null: over none) on `input`
// and `rows`: true on OK with both overwritten by what the dialog accepted,
// false on cancel with both untouched. CribQuantityDialogWindows'
// RunQuantityTableDialog is this.
bool RunCribQuantityTableDialog(QWidget* parent, WAKU_INPUTDATA& input, CWakuSuuryouHyouData& rows);

} // namespace tarvek::cad::slope
