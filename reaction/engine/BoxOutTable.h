#pragma once
// The pipe sizes the anchor box-out is formed with (Hakonuki.dat of the data
// folder): name, approximate inner diameter and outer diameter in three
// columns, the thin-walled pipes in rows 1-8, the thick-walled pipes in rows
// 9-16 and the small void tubes in rows 17-23. The outer diameter is what the
// bearing-pressure and anchor-plate checks take as the box-out diameter D1.

#include "platform/sheets/Sheet.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tarvek {
class MessageSink;
}

namespace tarvek::reaction {

inline constexpr std::string_view kBoxOutFileName = "Hakonuki.dat";
inline constexpr int kBoxOutColumns = 3;
inline constexpr int kBoxOutRows = 23;
inline constexpr int kBoxOutDiameterColumn = 3;

// One pipe type: its rows of the table and its entry of the type list.
struct BoxOutPipeType {
    int FirstRow;
    int RowCount;
    std::string_view Name;
};
inline constexpr std::array<BoxOutPipeType, 3> kBoxOutPipeTypes{{
    {1, 8, "VU(薄肉管)"},
    {9, 8, "VP（厚肉管)"},
    {17, 7, "ボイド管（小口径)"},
}};

// The column captions the dialog shows, whatever the file's header holds.
inline constexpr std::array<std::string_view, kBoxOutColumns> kBoxOutHeaders{"呼び名", "近似内径\n(mm)", "外径\n(mm)"};

// Reads the table from `dataFolder`. A missing, unreadable or malformed file
// is told through `sink` like every other table file and gives an empty
// table of the full size: never rows kept from elsewhere. The result always
// has three columns (text, number, number) and at least 23 rows, headed by
// the dialog's captions.
sheets::Sheet LoadBoxOutTable(const std::filesystem::path& dataFolder, MessageSink& sink);

// The outer diameter of a row: the number in column 3, 0 when the cell holds
// no number or the row lies outside the table.
double BoxOutDiameter(const sheets::Sheet& table, int row);

// What the D1 box holds when the user confirms it: nullopt with the message
// to show when it is empty or not a number, else the diameter.
struct BoxOutEntry {
    std::optional<float> Diameter;
    std::string Message;
    bool Empty = false; // nothing typed: refused in both modes of the dialog
};
BoxOutEntry CheckBoxOutEntry(std::string_view text);

// Saves the table atomically into `dataFolder` (a failed save leaves the old
// file and throws).
void SaveBoxOutTable(const std::filesystem::path& dataFolder, const sheets::Sheet& table);

} // namespace tarvek::reaction
