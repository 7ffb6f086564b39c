#include "platform/widgets/SheetGrid.h"

#include "platform/widgets/SpreadGrid.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

namespace tarvek::widgets {

namespace {

// Wide enough for every value of the table files (moduli of section in mm^3
// included) without letting a typing slip run to infinity.
constexpr double kNumberLimit = 1.0e12;

int decimalsOf(const std::string& number)
{
    const std::size_t point = number.find('.');
    if (point == std::string::npos || number.find_first_of("eE") != std::string::npos)
        return 0;
    return static_cast<int>(number.size() - point - 1);
}

bool sameNumber(const std::string& stored, std::optional<double> shown)
{
    if (stored.empty() || !shown)
        return false;
    // from_chars, not strtod: the application's locale may write decimals
    // with a comma, the files never do.
    double value = 0.0;
    const char* last = stored.data() + stored.size();
    const auto [end, ec] = std::from_chars(stored.data(), last, value);
    return ec == std::errc() && end == last && value == *shown;
}

QString q(const std::string& s)
{
    return QString::fromStdString(s);
}

} // namespace

void ShowSheet(SpreadGrid& grid, const sheets::Sheet& sheet)
{
    const bool redraw = grid.redraw();
    grid.setRedraw(false);
    grid.setMaxCols(sheet.columnCount());
    grid.setMaxRows(sheet.rowCount());
    for (int c = 1; c <= sheet.columnCount(); ++c) {
        switch (sheet.columnType(c)) {
        case sheets::CellType::Number: {
            int decimals = 0;
            for (int r = 1; r <= sheet.rowCount(); ++r)
                decimals = std::max(decimals, decimalsOf(sheet.cell(r, c)));
            grid.setCellType(c, -1, CellType::Float);
            grid.setNumberFormat(c, -1, decimals, -kNumberLimit, kNumberLimit);
            break;
        }
        case sheets::CellType::Flag:
            grid.setCellType(c, -1, CellType::CheckBox);
            break;
        case sheets::CellType::Text:
            grid.setCellType(c, -1, CellType::Edit);
            break;
        }
    }
    const auto& headers = sheet.headerRows();
    grid.setColumnHeaderRows(std::max<int>(1, static_cast<int>(headers.size())));
    for (std::size_t h = 0; h < headers.size(); ++h)
        for (int c = 1; c <= sheet.columnCount(); ++c)
            grid.setHeaderText(static_cast<int>(h), c, q(headers[h][static_cast<std::size_t>(c - 1)]));
    for (int r = 1; r <= sheet.rowCount(); ++r)
        for (int c = 1; c <= sheet.columnCount(); ++c) {
            const std::string& text = sheet.cell(r, c);
            if (sheet.columnType(c) == sheets::CellType::Flag)
                grid.setChecked(c, r, !text.empty() && text != "0");
            else
                grid.setText(c, r, q(text));
        }
    grid.setRedraw(redraw);
}

void ReadSheet(const SpreadGrid& grid, sheets::Sheet& sheet)
{
    sheet.setRowCount(grid.maxRows());
    for (int r = 1; r <= sheet.rowCount(); ++r)
        for (int c = 1; c <= sheet.columnCount(); ++c) {
            if (sheet.columnType(c) == sheets::CellType::Flag) {
                sheet.setCell(r, c, grid.isChecked(c, r) ? "1" : "0");
            } else if (sheet.columnType(c) == sheets::CellType::Number &&
                       sameNumber(sheet.cell(r, c), grid.number(c, r))) {
                // "1.267" shown with four decimals is still "1.267" in the file.
            } else {
                sheet.setCell(r, c, grid.text(c, r).toStdString());
            }
        }
}

} // namespace tarvek::widgets
