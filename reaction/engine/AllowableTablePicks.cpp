#include "reaction/engine/AllowableTablePicks.h"

#include "reaction/engine/UnitTexts.h"

#include <charconv>
#include <system_error>

namespace tarvek::reaction {

std::optional<double> TableCellNumber(const sheets::Sheet& sheet, int row, int column)
{
    if (row < 1 || column < 1 || column > sheet.columnCount())
        return std::nullopt;
    const std::string& text = sheet.cell(row, column);
    if (text.empty() || !sheets::isNumberCell(text))
        return std::nullopt;
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::optional<SteelAllowablePick> PickSteelAllowables(const sheets::Sheet& ss400, int column, std::int16_t unitType,
                                                      MessageSink& messages)
{
    if (column != 1 && column != 2)
        return std::nullopt;
    if (!CheckUnitSystem(kSteelAllowableTableUnit, unitType, messages))
        return std::nullopt;
    return SteelAllowablePick{static_cast<float>(TableCellNumber(ss400, 1, column).value_or(0.0)),
                              static_cast<float>(TableCellNumber(ss400, 2, column).value_or(0.0))};
}

std::optional<double> PickGroundBearing(const sheets::Sheet& sheet, int row, int column, std::int16_t unitType,
                                        MessageSink& messages)
{
    if (!CheckUnitSystem(kGroundBearingTableUnit, unitType, messages))
        return std::nullopt;
    if (column != 1 && column != 2)
        return 0.0;
    return TableCellNumber(sheet, row, column).value_or(0.0);
}

std::optional<ConcreteAllowablePick> PickConcreteAllowables(const sheets::Sheet& sheet, int row, std::int16_t unitType)
{
    if (row < 1)
        return std::nullopt;
    const int first = unitType == 1 ? 8 : 1;
    ConcreteAllowablePick values{};
    for (int i = 0; i < 6; ++i)
        values[static_cast<std::size_t>(i)] = static_cast<float>(TableCellNumber(sheet, row, first + i).value_or(0.0));
    return values;
}

} // namespace tarvek::reaction
