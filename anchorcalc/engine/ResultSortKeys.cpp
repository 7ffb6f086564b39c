#include "anchorcalc/engine/ResultSortKeys.h"

#include "common/basUnicode.h"
#include "common/vbformat.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace tarvek::anchor::ResultSort {

namespace {

// A key is "<grouping part>:<row index>". The index is written with four
// digits, but a run of more than 9999 rows writes five, so the index is
// read from everything after the colon rather than from a fixed width.
std::string_view IndexPart(std::string_view key)
{
    const auto colon = key.rfind(':');
    if (colon == std::string_view::npos)
        return key;
    return key.substr(colon + 1);
}

std::string_view GroupPart(std::string_view key)
{
    const auto colon = key.rfind(':');
    if (colon == std::string_view::npos)
        return {};
    return key.substr(0, colon);
}

} // namespace

std::string MakeSortKey(std::int16_t intCode, std::int16_t intMeCode, std::int16_t intStaNo, std::int16_t specNumber,
                        std::int16_t rowIndex)
{
    // Format with "000"-style pictures; non-negative numbers (all but a
    // damaged entry) are simply zero-padded, which the run does per row.
    const auto part = [](std::int16_t value, int width, std::string_view picture) {
        if (value < 0)
            return vb::Format(static_cast<int>(value), picture);
        std::string digits = std::to_string(value);
        if (static_cast<int>(digits.size()) < width)
            digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
        return digits;
    };
    return part(intCode, 3, "000") + part(intMeCode, 3, "000") + part(intStaNo, 2, "00") + part(specNumber, 4, "0000") +
           ":" + part(rowIndex, 4, "0000");
}

std::optional<std::int16_t> RowIndexOfKey(std::string_view key)
{
    std::string_view digits = IndexPart(key);
    std::string tail;
    if (digits.size() == key.size()) {
        // No colon: the last four bytes, as the keys were read originally.
        tail = basUnicode::AnsiRight(key, 4);
        digits = tail;
    }
    if (digits.empty())
        return std::nullopt;
    std::int32_t value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > std::numeric_limits<std::int16_t>::max())
            return std::nullopt;
    }
    return static_cast<std::int16_t>(value);
}

std::vector<std::string> SortedKeyList(std::vector<std::string> keys)
{
    // Text order of the grouping part; equal groups by their row index as a
    // number, so that a five-digit index does not sort before a four-digit one.
    std::stable_sort(keys.begin(), keys.end(), [](const std::string& a, const std::string& b) {
        const std::string_view ga = GroupPart(a);
        const std::string_view gb = GroupPart(b);
        if (ga != gb)
            return ga < gb;
        const auto ia = RowIndexOfKey(a);
        const auto ib = RowIndexOfKey(b);
        if (ia && ib && *ia != *ib)
            return *ia < *ib;
        return a < b;
    });
    return keys;
}

std::vector<std::int16_t> DisplayOrder(std::int16_t mode, const std::vector<std::string>& sortedKeys,
                                       std::int16_t rowCount)
{
    const int n = std::max<int>(rowCount, 0);
    std::vector<std::int16_t> order;
    order.reserve(static_cast<std::size_t>(n));
    std::vector<bool> shown(static_cast<std::size_t>(n), false);
    if (mode == 1) {
        for (const std::string& key : sortedKeys) {
            const auto index = RowIndexOfKey(key);
            if (!index || *index >= n || shown[static_cast<std::size_t>(*index)])
                continue;
            shown[static_cast<std::size_t>(*index)] = true;
            order.push_back(*index);
        }
    }
    for (int i = 0; i < n; ++i) {
        if (!shown[static_cast<std::size_t>(i)])
            order.push_back(static_cast<std::int16_t>(i));
    }
    return order;
}

} // namespace tarvek::anchor::ResultSort
