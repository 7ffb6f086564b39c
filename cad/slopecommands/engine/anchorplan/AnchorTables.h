#pragma once
// The two drawing tables of the anchor plan: the specification table of one
// row of the grid ("アンカー工規格一覧表") and the anchor type table
// ("アンカータイプ別集計表"). Each is a new entity group the caller owns, its
// extents set, with the top-left frame corner of its first block at the
// local origin (y up, so the table lies below it), in blocks of 20 entries
// set side by side 10 apart; the last block ends with the totals line.
// Every column comes from one column table (headings, width, the output
// flag that shows it, the rule for its cells); a hidden column takes no
// room. Entities keep the core's default properties.

#include "cad/slopecommands/engine/anchorplan/AncArray.h"
#include "cad/slopecommands/engine/anchorplan/AncTypeArray.h"

#include "platform/cadcore/ObList.h"

#include <array>
#include <memory>

namespace tarvek::cad::slope {

// The specification table's output flags, as the settings keep them
// (ancCad1_1 .. ancCad3_6).
using AncCadFlags = std::array<int, 20>;
// The type table's (TypeCad1_1 .. TypeCad2_6).
using TypeCadFlags = std::array<int, 10>;

// The specification table of grid row `row` (1-based): its anchors other
// than those set to 3, in column order. A row without such anchors gives
// an empty group.
std::unique_ptr<CMyObList> MakeAncHyouList(const CAncArray& anchors, const AncCadFlags& flags, int row);

// The type table of every type, in array order. No type gives an empty
// group.
std::unique_ptr<CMyObList> MakeAncTypeHyouList(const CAncTypeArray& types, const TypeCadFlags& flags);

} // namespace tarvek::cad::slope
