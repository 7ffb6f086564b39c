#include "platform/cadcore/LTypeCombo.h"

namespace tarvek::cad {

std::vector<LTypeComboRow> LTypeComboRows(const CLTypeArray& table)
{
    std::vector<LTypeComboRow> rows;
    rows.reserve(static_cast<std::size_t>(table.GetSize()) + 1);
    rows.push_back({-1, kLTypeComboDefaultRow, false, {}});
    for (int i = 0; i < table.GetSize(); ++i) {
        const CLineType2& t = *table.GetLtype(i);
        rows.push_back({i, t.GetName(), true, t.GetDispPen()});
    }
    return rows;
}

int LTypeComboRowOf(const CLTypeArray& table, int lineType)
{
    return lineType >= 0 && lineType < table.GetSize() ? lineType + 1 : 0;
}

int LTypeComboLineTypeOf(const CLTypeArray& table, int row)
{
    return row >= 1 && row <= table.GetSize() ? row - 1 : -1;
}

} // namespace tarvek::cad
