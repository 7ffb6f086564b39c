#pragma once
// A line-type list box: the rows a dialog's line-type choice shows, and the
// list the host's window implements. Row 0 stands for -1, "the line type the
// entity is made with" (a command then keeps the line type it would have
// used); row n + 1 is line type n of the drawing's table, so a stored line
// type v selects row v + 1 and row r stores r - 1.

#include "platform/cadcore/LineType.h"

#include <string>
#include <vector>

namespace tarvek::cad {

// One row: the line type it stands for (-1 for row 0), the name shown and
// the pen it is painted with (the display pen; row 0 has none).
struct LTypeComboRow {
    int lineType = -1;
    std::string name;
    bool hasPen = false;
    LinePen pen;

    bool operator==(const LTypeComboRow&) const = default;
};

// The text of row 0.
inline constexpr const char* kLTypeComboDefaultRow = "既定";

// The rows for a table: row 0, then every line type in number order.
std::vector<LTypeComboRow> LTypeComboRows(const CLTypeArray& table);

// The row a stored line type selects: v + 1 for a line type of the table,
// row 0 for -1 and for a number the table does not hold (a drawing whose
// table has shrunk keeps a valid choice).
int LTypeComboRowOf(const CLTypeArray& table, int lineType);
// The line type a row stores: row - 1; -1 for row 0 and any row outside.
int LTypeComboLineTypeOf(const CLTypeArray& table, int row);

// The host's line-type list (an owner-drawn drop list in a dialog).
class CLTypeCombo {
public:
    virtual ~CLTypeCombo() = default;
    // Fills the list with LTypeComboRows(table), nothing selected.
    virtual void SetComboItems(const CLTypeArray& table) = 0;
    // -1: nothing selected.
    virtual int GetCurSel() const = 0;
    virtual void SetCurSel(int row) = 0;
};

} // namespace tarvek::cad
