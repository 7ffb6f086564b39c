#include "reaction/engine/BoxOutTable.h"

#include "common/TextTrim.h"
#include "common/VbError.h"
#include "reaction/engine/HanTables.h"

#include <charconv>
#include <cmath>

namespace tarvek::reaction {

namespace {

// Brings a sheet read from the file (or none) to the shape the dialog and
// its readers rely on. Cells the file has beyond three columns are dropped.
sheets::Sheet shaped(sheets::Sheet sheet)
{
    sheet.setColumnCount(kBoxOutColumns);
    sheet.setColumnType(1, sheets::CellType::Text);
    for (int c = 2; c <= kBoxOutColumns; ++c) {
        // A number column of the file stays one; a text column whose cells
        // are not numbers would not save as numbers, so it is emptied.
        if (sheet.columnType(c) != sheets::CellType::Number) {
            for (int r = 1; r <= sheet.rowCount(); ++r)
                if (!sheets::isNumberCell(sheet.cell(r, c)))
                    sheet.setCell(r, c, "");
            sheet.setColumnType(c, sheets::CellType::Number);
        }
    }
    if (sheet.rowCount() < kBoxOutRows)
        sheet.setRowCount(kBoxOutRows);
    if (sheet.headerRows().empty())
        sheet.addHeaderRow(std::vector<std::string>(kBoxOutColumns));
    for (int c = 1; c <= kBoxOutColumns; ++c)
        sheet.setHeader(1, c, std::string(kBoxOutHeaders[static_cast<std::size_t>(c - 1)]));
    return sheet;
}

} // namespace

sheets::Sheet LoadBoxOutTable(const std::filesystem::path& dataFolder, MessageSink& sink)
{
    try {
        return shaped(sheets::loadSheet(dataFolder / kBoxOutFileName));
    } catch (const VbError& e) {
        reportTableFileFailure(sink, kBoxOutFileName, e.what());
    }
    return shaped(sheets::Sheet(kBoxOutColumns, kBoxOutRows));
}

double BoxOutDiameter(const sheets::Sheet& table, int row)
{
    if (row < 1 || row > table.rowCount() || table.columnCount() < kBoxOutDiameterColumn)
        return 0.0;
    const std::string& text = table.cell(row, kBoxOutDiameterColumn);
    if (text.empty() || !sheets::isNumberCell(text))
        return 0.0;
    double value = 0.0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() ? value : 0.0;
}

BoxOutEntry CheckBoxOutEntry(std::string_view text)
{
    const std::string_view trimmed = text::TrimSpaces(text);
    if (trimmed.empty())
        return {std::nullopt, "値が入力されていません。", true};
    double value = 0.0;
    const auto [end, ec] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
    if (ec != std::errc() || end != trimmed.data() + trimmed.size() || !std::isfinite(value) || value < 0.0 ||
        value > 99999.0)
        return {std::nullopt, "アンカー箱抜径には 0 から 99999 までの数値を入力してください。"};
    return {static_cast<float>(value), {}};
}

void SaveBoxOutTable(const std::filesystem::path& dataFolder, const sheets::Sheet& table)
{
    sheets::saveSheet(dataFolder / kBoxOutFileName, table);
}

} // namespace tarvek::reaction
