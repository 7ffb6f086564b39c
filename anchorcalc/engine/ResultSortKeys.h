#pragma once
// The two display orders of the result table.
//
// Calculation order (ResultSortMode 0) is the order in which the run appended
// the rows: by inclination, and within one inclination the case's tendon
// entries in their selection order. Sort-key order (ResultSortMode 1) groups
// the rows by anchor method: every row gets a key of fixed-width parts
// "ccc" "mmm" "ss" "nnnn" ":" "rrrr" (method class, method, tendon type,
// specification number or 9999 without one, row index), and sorting the
// texts sorts by those parts in turn - a method's rows by tendon type, then
// by specification number, rows without specification after those of their
// type, equal ones by inclination. The row index at the end of a key leads
// back to the row.
//
// The run keeps its keys in calculation order in AnchorState::SortKeys; the
// result table fill derives the sorted list from them before it maps display
// rows to result rows. Nothing here reads the library state, so the fill
// and the sort dialog (ResultSort.h) both build on it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvek::anchor::ResultSort {

// The specification number of a key for a row without specification.
inline constexpr std::int16_t kNoSpecNumber = 9999;

// The key of one row: intCode "000", intMeCode "000", intStaNo "00",
// specification number "0000", ":", row index "0000".
std::string MakeSortKey(std::int16_t intCode, std::int16_t intMeCode, std::int16_t intStaNo, std::int16_t specNumber,
                        std::int16_t rowIndex);
// The same written into key (its room is reused).
void AssignSortKey(std::string& key, std::int16_t intCode, std::int16_t intMeCode, std::int16_t intStaNo,
                   std::int16_t specNumber, std::int16_t rowIndex);

// The keys in sorted text order.
std::vector<std::string> SortedKeyList(std::vector<std::string> keys);
// The same as the positions in keys of the sorted keys.
std::vector<std::size_t> SortedKeyOrder(const std::vector<std::string>& keys);

// The row index named by the last four bytes of a key; none when they are
// not a number or the number does not fit a row index.
std::optional<std::int16_t> RowIndexOfKey(std::string_view key);

// The CalcRows index of every display row, display row 1 first: mode 1
// follows the sorted keys, every other mode the calculation order. Keys that
// name no row of 0..rowCount - 1, or a row already named, are passed over;
// rows no key names follow in calculation order, so the result always shows
// every row once.
std::vector<std::int16_t> DisplayOrder(std::int16_t mode, const std::vector<std::string>& sortedKeys,
                                       std::int16_t rowCount);

} // namespace tarvek::anchor::ResultSort
