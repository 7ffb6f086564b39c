#include "anchorcalc/engine/ResultSort.h"

#include "anchorcalc/engine/AnchorState.h"
#include "anchorcalc/engine/ResultTable.h"
#include "common/basUnicode.h"
#include "common/vbformat.h"

#include <algorithm>
#include <charconv>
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
    std::string key;
    key.reserve(20);
    const auto part = [&key](std::int16_t value, int width, std::string_view picture) {
        if (value < 0) {
            key += vb::Format(static_cast<int>(value), picture);
            return;
        }
        char digits[8];
        const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        for (auto n = end - digits; n < width; ++n)
            key += '0';
        key.append(digits, static_cast<std::size_t>(end - digits));
    };
    part(intCode, 3, "000");
    part(intMeCode, 3, "000");
    part(intStaNo, 2, "00");
    part(specNumber, 4, "0000");
    key += ':';
    part(rowIndex, 4, "0000");
    return key;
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
    // Each key is taken apart once, and the keys are moved into their order.
    struct Parts {
        std::string_view group;
        std::optional<std::int16_t> index;
        const std::string* key;
    };
    std::vector<Parts> parts;
    parts.reserve(keys.size());
    for (const std::string& key : keys)
        parts.push_back({GroupPart(key), RowIndexOfKey(key), &key});
    std::stable_sort(parts.begin(), parts.end(), [](const Parts& a, const Parts& b) {
        if (a.group != b.group)
            return a.group < b.group;
        if (a.index && b.index && *a.index != *b.index)
            return *a.index < *b.index;
        return *a.key < *b.key;
    });
    std::vector<std::string> sorted;
    sorted.reserve(keys.size());
    for (const Parts& p : parts)
        sorted.push_back(std::move(keys[static_cast<std::size_t>(p.key - keys.data())]));
    return sorted;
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

void RefreshSortedKeys(AnchorState& state)
{
    state.SortedKeys = SortedKeyList(state.SortKeys);
}

std::int16_t OptionOfMode(std::int16_t mode)
{
    if (mode == 0)
        return kOptionByAngle;
    if (mode == 1)
        return kOptionByMethod;
    return kOptionNone;
}

bool ApplyOption(AnchorState& state, std::int16_t option)
{
    bool refilled = false;
    if ((option == kOptionByAngle || option == kOptionByMethod) && state.ResultSortMode != option) {
        state.ResultSortMode = option;
        basCal::FillResultTable(state);
        refilled = true;
    }
    state.HasChangedFlag = false;
    return refilled;
}

} // namespace tarvek::anchor::ResultSort
