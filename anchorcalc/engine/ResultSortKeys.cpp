#include "anchorcalc/engine/ResultSortKeys.h"

#include "common/basUnicode.h"
#include "common/vbformat.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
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

// The key of non-negative parts, zero-padded, into key; false (key
// untouched) when a part is negative.
bool plainSortKey(std::string& key, std::int16_t intCode, std::int16_t intMeCode, std::int16_t intStaNo,
                  std::int16_t specNumber, std::int16_t rowIndex)
{
    if (intCode < 0 || intMeCode < 0 || intStaNo < 0 || specNumber < 0 || rowIndex < 0)
        return false;
    // Every place starts as "0"; the digits are written over them.
    char text[32] = "00000000000000000000000000000";
    char* out = text;
    // "00" .. "99": two digits a step.
    static constexpr char kPairs[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                                     "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                                     "8081828384858687888990919293949596979899";
    // At least `width` digits, more when the value needs them.
    const auto put = [&out](std::int16_t part, int width) {
        auto value = static_cast<unsigned>(part);
        const int digits = value >= 10000 ? 5 : value >= 1000 ? 4 : value >= 100 ? 3 : value >= 10 ? 2 : 1;
        char* const end = out + std::max(digits, width);
        char* p = end;
        for (; value >= 10; value /= 100) {
            p -= 2;
            p[0] = kPairs[(value % 100) * 2];
            p[1] = kPairs[(value % 100) * 2 + 1];
        }
        if (value > 0)
            *--p = static_cast<char>('0' + value);
        out = end;
    };
    put(intCode, 3);
    put(intMeCode, 3);
    put(intStaNo, 2);
    put(specNumber, 4);
    *out++ = ':';
    put(rowIndex, 4);
    // A run after a run mostly writes the keys its strings hold already.
    const std::string_view written(text, static_cast<std::size_t>(out - text));
    if (std::string_view(key) != written)
        key.assign(written);
    return true;
}

} // namespace

void AssignSortKey(std::string& key, std::int16_t intCode, std::int16_t intMeCode, std::int16_t intStaNo,
                   std::int16_t specNumber, std::int16_t rowIndex)
{
    // Format with "000"-style pictures; non-negative numbers (all but a
    // damaged entry) are simply zero-padded.
    if (plainSortKey(key, intCode, intMeCode, intStaNo, specNumber, rowIndex))
        return;
    key = vb::Format(static_cast<int>(intCode), "000");
    key += vb::Format(static_cast<int>(intMeCode), "000");
    key += vb::Format(static_cast<int>(intStaNo), "00");
    key += vb::Format(static_cast<int>(specNumber), "0000");
    key += ':';
    key += vb::Format(static_cast<int>(rowIndex), "0000");
}

std::string MakeSortKey(std::int16_t intCode, std::int16_t intMeCode, std::int16_t intStaNo, std::int16_t specNumber,
                        std::int16_t rowIndex)
{
    std::string key;
    AssignSortKey(key, intCode, intMeCode, intStaNo, specNumber, rowIndex);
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

namespace {

std::vector<std::size_t> generalKeyOrder(const std::vector<std::string>& keys)
{
    // Each key is taken apart once; a grouping part of the usual twelve
    // digits compares as its number, which orders such parts as their text.
    struct Parts {
        std::string_view group;
        std::optional<std::uint64_t> number;
        std::optional<std::int16_t> index;
        std::size_t position;
    };
    std::vector<Parts> parts;
    parts.reserve(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::string_view group = GroupPart(keys[i]);
        std::optional<std::uint64_t> number;
        if (group.size() == 12) {
            std::uint64_t v = 0;
            const auto [end, ec] = std::from_chars(group.data(), group.data() + group.size(), v);
            if (ec == std::errc() && end == group.data() + group.size())
                number = v;
        }
        parts.push_back({group, number, RowIndexOfKey(keys[i]), i});
    }
    std::stable_sort(parts.begin(), parts.end(), [&keys](const Parts& a, const Parts& b) {
        if (a.number && b.number) {
            if (*a.number != *b.number)
                return *a.number < *b.number;
        } else if (a.group != b.group) {
            return a.group < b.group;
        }
        if (a.index && b.index && *a.index != *b.index)
            return *a.index < *b.index;
        return keys[a.position] < keys[b.position];
    });
    std::vector<std::size_t> order;
    order.reserve(parts.size());
    for (const Parts& p : parts)
        order.push_back(p.position);
    return order;
}

// Eight decimal digits as their number, all eight at once; nullopt when a
// byte is not a digit.
std::optional<std::uint64_t> eightDigits(const char* p)
{
    std::uint64_t v = 0;
    std::memcpy(&v, p, sizeof v);
    // Every byte 0x30..0x39: its high half 3, and still 3 after adding 6.
    constexpr std::uint64_t kHigh = 0xF0F0F0F0F0F0F0F0ull;
    if ((v & kHigh) != 0x3030303030303030ull || ((v + 0x0606060606060606ull) & kHigh) != 0x3030303030303030ull)
        return std::nullopt;
    // The first digit is the lowest byte: pairs, then fours, then all eight.
    v -= 0x3030303030303030ull;
    v = (v * 10) + (v >> 8);
    v = (((v & 0x000000FF000000FFull) * (100 + (1000000ull << 32))) +
         (((v >> 16) & 0x000000FF000000FFull) * (1 + (10000ull << 32)))) >>
        32;
    return v;
}

// A key as the run writes it: twelve digits, ":", four digits. Its
// grouping part and row index packed into one number that sorts as the key.
std::optional<std::uint64_t> packedUsualKey(std::string_view key)
{
    if (key.size() != 17 || key[12] != ':')
        return std::nullopt;
    std::uint64_t group = 0;
    std::size_t first = 0;
    if constexpr (std::endian::native == std::endian::little) {
        const auto high = eightDigits(key.data());
        if (!high)
            return std::nullopt;
        group = *high;
        first = 8;
    }
    for (std::size_t i = first; i < 12; ++i) {
        const auto d = static_cast<unsigned>(key[i] - '0');
        if (d > 9)
            return std::nullopt;
        group = group * 10 + d;
    }
    std::uint64_t index = 0;
    for (std::size_t i = 13; i < 17; ++i) {
        const auto d = static_cast<unsigned>(key[i] - '0');
        if (d > 9)
            return std::nullopt;
        index = index * 10 + d;
    }
    return group << 16 | index;
}

} // namespace

std::vector<std::size_t> SortedKeyOrder(const std::vector<std::string>& keys)
{
    // Text order of the grouping part; equal groups by their row index as a
    // number, so that a five-digit index does not sort before a four-digit one.
    // When every key is of the usual form, two keys with the same packed
    // number are the same text, so ordering by the number and then by
    // position is that order.
    std::vector<std::pair<std::uint64_t, std::size_t>> packed;
    packed.reserve(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const auto number = packedUsualKey(keys[i]);
        if (!number)
            return generalKeyOrder(keys);
        packed.emplace_back(*number, i);
    }
    std::sort(packed.begin(), packed.end());
    std::vector<std::size_t> order;
    order.reserve(packed.size());
    for (const auto& p : packed)
        order.push_back(p.second);
    return order;
}

std::vector<std::string> SortedKeyList(std::vector<std::string> keys)
{
    std::vector<std::string> sorted;
    sorted.reserve(keys.size());
    for (std::size_t i : SortedKeyOrder(keys))
        sorted.push_back(std::move(keys[i]));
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

} // namespace tarvek::anchor::ResultSort
