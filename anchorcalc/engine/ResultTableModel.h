#pragma once
// What the result table shows, without any widget: per cell the text, text
// colour, bold face and whether the user may edit it, plus the header
// captions and the rows in display order. The library state holds one; the
// fill that builds it is in ResultTable.h.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tarvek::anchor {

// Text colours of the table as the old grid took them (R + 256 G + 65536 B).
inline constexpr std::int32_t kResultBlack = 0x000000; // RGB(0, 0, 0)
inline constexpr std::int32_t kResultRed = 0x0000FF;   // RGB(255, 0, 0)
inline constexpr std::int32_t kResultBlue = 0xFF0000;  // RGB(0, 0, 255)

// Columns of the table (1-based, as the captions below number them).
enum ResultColumn : int {
    kColCheck = 1,     // check mark "1" / "0"; the user ticks it
    kColAngle = 2,     // inclination alpha
    kColTd = 3,        // design anchor force Td
    kColType = 4,      // tendon-type title
    kColSpec = 5,      // tendon specification
    kColLsa = 6,       // tendon bond length lsa
    kColLa = 7,        // ground bond length la
    kColLaDes = 8,     // anchor body length La
    kColFreeLen = 9,   // free length Lf; the user may type it
    kColTotalLen = 10, // anchor length L = Lf + La
};
inline constexpr int kResultColumnCount = 10;

struct ResultCell {
    std::string text;
    std::int32_t colour = kResultBlack;
    bool bold = false;
    bool locked = true; // true: the user cannot type into the cell

    bool operator==(const ResultCell&) const = default;
};

// One display row.
struct ResultTableRow {
    std::int16_t resultIndex = 0; // index into CalcRows of the result shown
    std::array<ResultCell, kResultColumnCount> cells;

    // Column 1..10.
    ResultCell& cell(int column) { return cells.at(static_cast<std::size_t>(column - 1)); }
    const ResultCell& cell(int column) const { return cells.at(static_cast<std::size_t>(column - 1)); }
};

struct ResultTableModel {
    // Header row 0, columns 1..10 at [0..9]; a line break inside a caption
    // is a carriage return.
    std::array<std::string, kResultColumnCount> captions;
    // Display rows 1..n at [0..n - 1].
    std::vector<ResultTableRow> rows;
    // Counts the fills; a view redraws when it changes.
    std::uint32_t fillCount = 0;

    // Display row 1..n, column 1..10.
    const ResultCell& cell(int displayRow, int column) const
    {
        return rows.at(static_cast<std::size_t>(displayRow - 1)).cell(column);
    }
};

} // namespace tarvek::anchor
