#pragma once
// The two drawing tables of the anchor plan: the 規格一覧表 table of one
// row of the grid ("アンカー工規格一覧表") and the anchor type table
// ("アンカータイプ別集計表"). Each is a new entity group the caller owns, its
// extents set, with the top-left frame corner of its first block at the
// local origin (y up, so the table lies below it), in blocks of 20 entries
// set side by side 10 apart; the last block ends with the totals line.
// Every column comes from one column table (headings, width, the output
// flag that shows it, the rule for its cells); a hidden column takes no
// room. Entities keep the core's default properties.

#include "cad/slopecommands/engine/anchorplan/AncType.h"
#include "cad/slopecommands/engine/anchorplan/Anchor.h"
#include "cad/slopecommands/engine/anchorplan/CAncSettei.h"

#include "platform/cadcore/ObList.h"

#include <memory>

namespace tarvek::cad::slope {

// The 規格一覧表 table of grid row `row` (1-based), its columns by the
// settings' m_bAncCadOut: its anchors other
// than those set to 3, in column order. A row without such anchors gives
// an empty group.
std::unique_ptr<CMyObList> MakeAncHyouList(const CAncArray& anchors, const CAncSettei& settings, int row);

// The type table of every type, in array order, its columns by the
// settings' m_bTypeCadOut. No type gives an empty
// group.
std::unique_ptr<CMyObList> MakeAncTypeHyouList(const CAncTypeArray& types, const CAncSettei& settings);

} // namespace tarvek::cad::slope
