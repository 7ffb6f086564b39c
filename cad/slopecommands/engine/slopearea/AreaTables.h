#pragma once
// The area summary table (求積表) of a block group as drawing entities: one
// line per row with its number, sides, half perimeter and area, optionally a
// bracketed second line of design values, the totals at the end; in pages of
// at most maxRow rows standing side by side, the first page's top-left corner
// at (0, 0), the table running down to negative y.
//
// The table is the group of the current block's head: the head block and
// every block whose blockGroup names it, in block order. A member block
// chosen as current gives its head's whole table, and the rows counted are
// the rows taken, wherever the members stand in the list.

#include "cad/slopecommands/engine/slopearea/DevelopmentDrawing.h"
#include "cad/slopecommands/engine/slopearea/SlopeBlocks.h"

#include "platform/cadcore/ObList.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tarvek::cad::slope {

// The rows a page may hold: the range the table settings accept.
inline constexpr int kAreaTableMinRows = 1;
inline constexpr int kAreaTableMaxRows = 500;
// The answer when the rows per page lie outside that range.
inline constexpr const char* kAreaTableRowsMessage = "1 から 500 までの整数を入力してください。";

// The half-perimeter column's heading for cellTytle 0..4; empty for 5 (the
// column is left out) and anything else.
std::string AreaTableHalfHeading(int cellTytle);

// The index of the block whose table `block` belongs to: its blockGroup when
// that names another block, else itself; -1 when `block` names none.
int AreaTableHead(const CBlockArray& list, int block);

// The rows of the head's table in table order, as (block index, row index).
std::vector<std::pair<int, int>> AreaTableRows(const CBlockArray& list, int head);

// The totals of measured and bracketed areas carried across the pages of one
// table.
struct AreaTableTotals {
    double areaTotal = 0.0;
    double kakkoTotal = 0.0;
};

// Page `page` of the current block's table with `rowsPerPage` rows a page,
// appended to `list`, the page's areas added to `totals`: 1 when the page was
// built, 0 when it has no rows (or rowsPerPage is below 1).
int MakeAreaTablePage(CMyObList& list, const CBlockArray& blocks, int rowsPerPage, int page, AreaTableTotals& totals,
                      const SlopeAreaLayers& layers);

// Every page of the current block's table as a new list the caller owns, its
// extents set; empty when there are no rows. Null, with kAreaTableRowsMessage
// in `refusal`, when maxRow lies outside 1 .. 500 (no page could hold a row).
std::unique_ptr<CMyObList> MakeAreaTables(const CBlockArray& blocks, const SlopeAreaLayers& layers,
                                          std::string* refusal = nullptr);

} // namespace tarvek::cad::slope
