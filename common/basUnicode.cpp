#include "common/basUnicode.h"

#include "common/Utf8.h"
#include "common/VbError.h"
#include "common/cp932.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tarvek::basUnicode {
namespace {

// One character of the UTF-8 text and the CP932 bytes it takes.
struct CharSpan {
    std::size_t begin;  // byte offset in the UTF-8 text
    std::size_t length; // UTF-8 bytes
    int width;          // CP932 bytes
    bool mapped;        // false: CP932 lacks it, it stands as "?"
};

bool isAscii(std::string_view s)
{
    return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Splits the text into characters with their CP932 widths; `ansi`, when
// given, receives the CP932 bytes with "?" for what CP932 lacks.
std::vector<CharSpan> segmentUncached(std::string_view text, std::string* ansi);

struct Segmented {
    std::vector<CharSpan> chars;
    std::string ansi;
};

// Looked up by the text itself, so that a text found costs no copy of it.
struct SegmentedKeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};

// Tables and reports measure the same method and tendon names over and over,
// and a drawing the same texts; their segmentation is kept per thread. For a
// short text that is not ASCII; the entry lasts until the next call.
const Segmented& cachedSegment(std::string_view text)
{
    thread_local std::unordered_map<std::string, Segmented, SegmentedKeyHash, std::equal_to<>> cache;
    auto found = cache.find(text);
    if (found == cache.end()) {
        if (cache.size() >= 1024) {
            cache.clear();
        }
        Segmented fresh;
        fresh.chars = segmentUncached(text, &fresh.ansi);
        found = cache.emplace(std::string(text), std::move(fresh)).first;
    }
    return found->second;
}

bool segmentCached(std::string_view text)
{
    return text.size() <= 256 && !isAscii(text);
}

std::vector<CharSpan> segment(std::string_view text, std::string* ansi = nullptr)
{
    if (!segmentCached(text)) {
        return segmentUncached(text, ansi);
    }
    const Segmented& found = cachedSegment(text);
    if (ansi != nullptr) {
        *ansi = found.ansi;
    }
    return found.chars;
}

std::vector<CharSpan> segmentUncached(std::string_view text, std::string* ansi)
{
    std::vector<CharSpan> chars;
    chars.reserve(text.size());
    if (isAscii(text)) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            chars.push_back({i, 1, 1, true});
        }
        if (ansi != nullptr) {
            ansi->assign(text);
        }
        return chars;
    }

    // Usually the whole text converts in one go; its characters then map one
    // to one onto the CP932 characters, whose lead bytes give the widths.
    std::string whole;
    bool converted = false;
    try {
        whole = cp932::fromUtf8(text);
        converted = true;
    } catch (const cp932::ConversionError&) {
    }
    if (converted) {
        std::size_t u = 0;
        std::size_t a = 0;
        bool inStep = true;
        while (u < text.size()) {
            const std::size_t len = utf8::sequenceLength(text, u);
            if (len == 0 || a >= whole.size()) {
                inStep = false;
                break;
            }
            const bool twoBytes = cp932::isLeadByte(static_cast<unsigned char>(whole[a])) && a + 1 < whole.size();
            const int width = twoBytes ? 2 : 1;
            chars.push_back({u, len, width, true});
            u += len;
            a += static_cast<std::size_t>(width);
        }
        if (inStep && a == whole.size()) {
            if (ansi != nullptr) {
                *ansi = std::move(whole);
            }
            return chars;
        }
        chars.clear();
    }

    // Character by character, so that one unmappable character costs only
    // itself.
    std::string bytes;
    std::size_t u = 0;
    while (u < text.size()) {
        const std::size_t len = utf8::sequenceLength(text, u);
        if (len == 0) {
            chars.push_back({u, 1, 1, false});
            bytes += '?';
            ++u;
            continue;
        }
        std::string one;
        try {
            one = cp932::fromUtf8(text.substr(u, len));
        } catch (const cp932::ConversionError&) {
        }
        if (one.empty()) {
            chars.push_back({u, len, 1, false});
            bytes += '?';
        } else {
            chars.push_back({u, len, static_cast<int>(one.size()), true});
            bytes += one;
        }
        u += len;
    }
    if (ansi != nullptr) {
        *ansi = std::move(bytes);
    }
    return chars;
}

void appendChar(std::string& out, std::string_view text, const CharSpan& p)
{
    if (p.mapped) {
        out.append(text.substr(p.begin, p.length));
    } else {
        out += '?';
    }
}

// The characters whose both bytes lie in the byte range [from, to).
std::string bytesBetween(std::string_view text, std::int64_t from, std::int64_t to)
{
    if (isAscii(text)) {
        const auto size = static_cast<std::int64_t>(text.size());
        const std::int64_t begin = std::min(from, size);
        const std::int64_t end = std::clamp(to, begin, size);
        return std::string(text.substr(static_cast<std::size_t>(begin), static_cast<std::size_t>(end - begin)));
    }
    std::string out;
    std::int64_t offset = 0;
    for (const CharSpan& p : segment(text)) {
        if (offset >= to) {
            break;
        }
        if (offset >= from && offset + p.width <= to) {
            appendChar(out, text, p);
        }
        offset += p.width;
    }
    return out;
}

void requireNonNegative(int n, const char* what)
{
    if (n < 0) {
        throw VbError(VbError::kInvalidArgument, std::string(what) + " に負の長さが渡されました");
    }
}

} // namespace

int AnsiLen(std::string_view text)
{
    if (isAscii(text)) {
        return static_cast<int>(text.size());
    }
    // A drawing's texts are measured at every entry: a text found in the
    // cache is summed where it stands, not copied.
    int length = 0;
    if (segmentCached(text)) {
        for (const CharSpan& p : cachedSegment(text).chars) {
            length += p.width;
        }
        return length;
    }
    for (const CharSpan& p : segmentUncached(text, nullptr)) {
        length += p.width;
    }
    return length;
}

std::string AnsiLeft(std::string_view text, int n)
{
    requireNonNegative(n, "AnsiLeft");
    return bytesBetween(text, 0, n);
}

std::string AnsiRight(std::string_view text, int n)
{
    requireNonNegative(n, "AnsiRight");
    const std::int64_t length = AnsiLen(text);
    return bytesBetween(text, std::max<std::int64_t>(0, length - n), length);
}

std::string AnsiMid(std::string_view text, int start, int length)
{
    if (start < 1) {
        throw VbError(VbError::kInvalidArgument, "AnsiMid の開始位置は 1 以上です");
    }
    requireNonNegative(length, "AnsiMid");
    const std::int64_t from = start - 1;
    return bytesBetween(text, from, from + length);
}

std::string AnsiMid(std::string_view text, int start)
{
    if (start < 1) {
        throw VbError(VbError::kInvalidArgument, "AnsiMid の開始位置は 1 以上です");
    }
    return bytesBetween(text, start - 1, INT64_MAX);
}

int AnsiInStr(std::string_view text, std::string_view find)
{
    if (text.empty()) {
        return 0;
    }
    if (find.empty()) {
        return 1;
    }
    std::string haystack;
    const std::vector<CharSpan> chars = segment(text, &haystack);
    std::string needle;
    segment(find, &needle);

    std::vector<bool> startsCharacter(haystack.size() + 1, false);
    std::size_t offset = 0;
    for (const CharSpan& p : chars) {
        startsCharacter[offset] = true;
        offset += static_cast<std::size_t>(p.width);
    }

    const std::string_view hay(haystack);
    for (std::size_t pos = hay.find(needle); pos != std::string_view::npos; pos = hay.find(needle, pos + 1)) {
        if (startsCharacter[pos]) {
            return static_cast<int>(pos) + 1;
        }
    }
    return 0;
}

} // namespace tarvek::basUnicode
