#pragma once
// The DXF reader's input, private to its files: the file's lines
// (DxfRdInput) and its pairs of group code and value, each checked as it is
// read (DxfRdCursor). What every pair of a file goes through (FastPair, the
// cursor's Read) is here, inline into the sections' loops; the rest of the
// input, the full reading of a pair and the encoding are in
// DxfReaderInput.cpp.

#include "platform/cadhost/engine/CadFileError.h"
#include "platform/cadhost/engine/DxfDatabase.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tarvek::cad::dxfrd {

// The current pair: its value a view of the file's line where the line is
// the value as it stands (nearly every one), else of the text the cursor
// made of it; valid up to the next pair.
struct DxfRdPair {
    int code = 0;
    std::string_view value;
    std::size_t line = 0; // of the code line, from 1
};

// A pair kept beyond the next one (the groups of a table record, a block's
// head, an object).
struct DxfRdHeld {
    int code = 0;
    std::string value;
    std::size_t line = 0;
};

// An integer value as C's strtoll reads it (the reader has checked every
// integer group): its sign and digits, 0 for none.
inline long long dxfRdLong(std::string_view v)
{
    while (!v.empty() && (v.front() == ' ' || v.front() == '\t')) {
        v.remove_prefix(1);
    }
    if (!v.empty() && v.front() == '+') {
        v.remove_prefix(1);
    }
    long long n = 0;
    std::from_chars(v.data(), v.data() + v.size(), n);
    return n;
}

enum class DxfRdKind : std::uint8_t { Text, Real, Integer, Handle, Unknown };

constexpr DxfRdKind dxfRdKindOfCode(int code)
{
    if (code < 0) {
        return DxfRdKind::Unknown;
    }
    if (code <= 4 || (code >= 6 && code <= 9) || code == 999) {
        return DxfRdKind::Text;
    }
    if (code == 5 || code == 105) {
        return DxfRdKind::Handle;
    }
    if (code >= 10 && code <= 59) {
        return DxfRdKind::Real;
    }
    if (code >= 60 && code <= 99) {
        return DxfRdKind::Integer;
    }
    if (code >= 100 && code <= 104) {
        return DxfRdKind::Text;
    }
    if (code >= 110 && code <= 149) {
        return DxfRdKind::Real;
    }
    if (code >= 160 && code <= 179) {
        return DxfRdKind::Integer;
    }
    if (code >= 210 && code <= 239) {
        return DxfRdKind::Real;
    }
    if (code >= 270 && code <= 299) {
        return DxfRdKind::Integer;
    }
    if (code >= 300 && code <= 319) {
        return DxfRdKind::Text;
    }
    if (code >= 320 && code <= 369) {
        return DxfRdKind::Handle;
    }
    if (code >= 370 && code <= 389) {
        return DxfRdKind::Integer;
    }
    if (code >= 390 && code <= 399) {
        return DxfRdKind::Handle;
    }
    if (code >= 400 && code <= 409) {
        return DxfRdKind::Integer;
    }
    if (code >= 410 && code <= 419) {
        return DxfRdKind::Text;
    }
    if (code >= 420 && code <= 429) {
        return DxfRdKind::Integer;
    }
    if (code >= 430 && code <= 439) {
        return DxfRdKind::Text;
    }
    if (code >= 440 && code <= 459) {
        return DxfRdKind::Integer;
    }
    if (code >= 460 && code <= 469) {
        return DxfRdKind::Real;
    }
    if (code >= 470 && code <= 479) {
        return DxfRdKind::Text;
    }
    if (code >= 480 && code <= 481) {
        return DxfRdKind::Handle;
    }
    if (code >= 1000 && code <= 1004) {
        return DxfRdKind::Text;
    }
    if (code == 1005) {
        return DxfRdKind::Handle;
    }
    if (code >= 1010 && code <= 1059) {
        return DxfRdKind::Real;
    }
    if (code >= 1060 && code <= 1071) {
        return DxfRdKind::Integer;
    }
    return DxfRdKind::Unknown;
}

// The kinds of the codes DXF has, looked up rather than worked out: two
// look-ups for each of the millions of pairs of a large file.
inline constexpr int kDxfRdLastCode = 1071;

inline constexpr std::array<DxfRdKind, kDxfRdLastCode + 1> kDxfRdKinds = [] {
    std::array<DxfRdKind, kDxfRdLastCode + 1> kinds{};
    for (int code = 0; code <= kDxfRdLastCode; ++code) {
        kinds[static_cast<std::size_t>(code)] = dxfRdKindOfCode(code);
    }
    return kinds;
}();

inline DxfRdKind dxfRdKindOf(int code)
{
    return code >= 0 && code <= kDxfRdLastCode ? kDxfRdKinds[static_cast<std::size_t>(code)] : DxfRdKind::Unknown;
}

inline std::string_view dxfRdTrim(std::string_view s)
{
    // Most lines have no space or tab at either end.
    if (!s.empty() && s.front() != ' ' && s.front() != '\t' && s.back() != ' ' && s.back() != '\t') {
        return s;
    }
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) {
        s.remove_prefix(1);
    }
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) {
        s.remove_suffix(1);
    }
    return s;
}

class DxfRdFail {
public:
    explicit DxfRdFail(const std::string& name) : name_(name) {}
    [[noreturn]] void At(std::size_t line, const std::string& why) const
    {
        throw CadFileError(name_,
                           "DXFファイルを読み込めません: " + name_ + " の " + std::to_string(line) + " 行目: " + why);
    }

private:
    const std::string& name_;
};

enum class DxfRdEncoding { Utf8, Cp932, Latin1 };

#if defined(__SSE2__)
// Sixteen bytes at p looked at at once for DxfRdInput::FastPair, each set
// bit of the answer one of them: those that are no digit; those that end a
// plain text (a line's end, a byte beyond ASCII, "\\" or "^"); those that
// end a handle (a line's end, a space or a tab).
inline unsigned dxfRdNonDigits(const char* p)
{
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    // Compared as signed bytes: one beyond ASCII lies below '0'.
    const __m128i digit =
        _mm_and_si128(_mm_cmpgt_epi8(b, _mm_set1_epi8('0' - 1)), _mm_cmplt_epi8(b, _mm_set1_epi8('9' + 1)));
    return ~static_cast<unsigned>(_mm_movemask_epi8(digit)) & 0xFFFFu;
}

inline unsigned dxfRdTextStops(const char* p)
{
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i ends = _mm_or_si128(_mm_cmpeq_epi8(b, _mm_set1_epi8('\n')), _mm_cmpeq_epi8(b, _mm_set1_epi8('\r')));
    const __m128i escapes = _mm_or_si128(_mm_cmpeq_epi8(b, _mm_set1_epi8('\\')), _mm_cmpeq_epi8(b, _mm_set1_epi8('^')));
    // The byte's own high bit: beyond ASCII.
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(_mm_or_si128(ends, escapes), b)));
}

inline unsigned dxfRdHandleStops(const char* p)
{
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i ends = _mm_or_si128(_mm_cmpeq_epi8(b, _mm_set1_epi8('\n')), _mm_cmpeq_epi8(b, _mm_set1_epi8('\r')));
    const __m128i blanks = _mm_or_si128(_mm_cmpeq_epi8(b, _mm_set1_epi8(' ')), _mm_cmpeq_epi8(b, _mm_set1_epi8('\t')));
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(ends, blanks)));
}
#endif

// The bytes that end a plain value in DxfRdInput::FastPair: a line's end for both,
// for a handle a space or tab (trimmed by the full reading), for a text
// a byte beyond ASCII and the escapes' "\\" and "^" (decoded by it).
struct DxfRdStop {
    bool handle = false;
    bool text = false;
};

inline constexpr std::array<DxfRdStop, 256> kDxfRdStops = [] {
    std::array<DxfRdStop, 256> stops{};
    for (int c = 0; c < 256; ++c) {
        const bool end = c == '\n' || c == '\r';
        stops[static_cast<std::size_t>(c)] = {end || c == ' ' || c == '\t', end || c >= 0x80 || c == '\\' || c == '^'};
    }
    return stops;
}();

// The lines of a file in turn: a line ends at "\n", its "\r" dropped; a file
// ending in "\n" has no empty line after it; a UTF-8 byte-order mark at the
// start is passed over. The bytes are either all in memory or read from the
// file in blocks into one buffer, so that a load never holds the file whole
// (fresh memory costs more than reading the file a second time). A line
// given is a view of the bytes, valid up to the next line.
class DxfRdInput {
public:
    explicit DxfRdInput(std::string_view bytes) : bytes_(bytes) { SkipMark(); }

    // The open file, read from its start; its path names it in the errors.
    DxfRdInput(std::FILE* file, const std::string& path) : file_(file), path_(&path), buffer_(kBlock) { Rewind(); }

    void Rewind();

    bool StartsWith(std::string_view s) const { return bytes_.substr(pos_, s.size()) == s; }

    bool Next(std::string_view& line)
    {
        for (;;) {
            const std::size_t left = bytes_.size() - std::min(pos_, bytes_.size());
            const char* from = bytes_.data() + pos_;
            const std::size_t length = left == 0 ? 0 : LineLength(from, left);
            if (length == left && !atEnd_ && file_ != nullptr) {
                // The line runs past the block: the next one brings its end.
                Fill();
                continue;
            }
            if (left == 0) {
                return false;
            }
            pos_ += length + 1;
            line = std::string_view(from, length != 0 && from[length - 1] == '\r' ? length - 1 : length);
            return true;
        }
    }

    // The pair at the position when both its lines stand whole within the
    // next kFastReach bytes in hand, in the forms nearly every pair of a
    // file has: up to four digits of a code after up to four spaces, and a
    // plain decimal, a short integer, a handle or a plain ASCII text as
    // dxfRdFastValue takes them. Its code and value, the position after it;
    // false, with nothing moved, for any other, which Next reads line by
    // line. Each byte is looked at once, where reading the lines first and
    // their values after looked at it twice.
    [[gnu::always_inline]] bool FastPair(int& code, std::string_view& value)
    {
        if (pos_ >= bytes_.size() || bytes_.size() - pos_ < kFastReach) {
            return false;
        }
        const char* q = bytes_.data() + pos_;
        int spaces = 0;
        while (spaces < 4 && q[spaces] == ' ') {
            ++spaces;
        }
        q += spaces;
        int n = 0;
        int digits = 0;
        for (; digits < 5 && Digit(q[digits]); ++digits) {
            n = n * 10 + (q[digits] - '0');
        }
        if (digits == 0 || digits > 4) {
            return false;
        }
        q += digits;
        if (!LineEnd(q)) {
            return false;
        }
        // The value within the reach: the code's line took at most ten bytes.
        const char* const v = q;
        const char* const limit = q + (kFastReach - 16);
        switch (dxfRdKindOf(n)) {
        case DxfRdKind::Real: {
            q += *q == '-' || *q == '+' ? 1 : 0;
            const char* const whole = q;
            bool any = false;
            bool found = false;
#if defined(__SSE2__)
            // The digits, a point and digits in one look where they are
            // fewer than sixteen (nearly always).
            if (unsigned others = dxfRdNonDigits(q); others != 0) {
                const int first = std::countr_zero(others);
                if (q[first] != '.') {
                    any = first > 0;
                    q += first;
                    found = true;
                } else if ((others &= others - 1) != 0) {
                    const int second = std::countr_zero(others);
                    any = first > 0 || second > first + 1;
                    q += second;
                    found = true;
                }
            }
#endif
            if (!found) {
                while (q < limit && Digit(*q)) {
                    ++q;
                }
                any = q != whole;
                if (*q == '.') {
                    const char* const fraction = ++q;
                    while (q < limit && Digit(*q)) {
                        ++q;
                    }
                    any = any || q != fraction;
                }
            }
            if (!any) {
                return false;
            }
            break;
        }
        case DxfRdKind::Integer: {
            q += *q == '-' ? 1 : 0;
            const char* const first = q;
            while (q - first < 5 && Digit(*q)) {
                ++q;
            }
            // Up to four digits (within any integer group's width), no
            // leading zero (kept without it) and no "-0".
            if (q == first || q - first > 4 || (*first == '0' && q - v != 1)) {
                return false;
            }
            break;
        }
        case DxfRdKind::Handle:
#if defined(__SSE2__)
            for (unsigned stops = 0; q + 16 <= limit; q += 16) {
                if ((stops = dxfRdHandleStops(q)) != 0) {
                    q += std::countr_zero(stops);
                    break;
                }
            }
#endif
            while (q < limit && !kDxfRdStops[static_cast<unsigned char>(*q)].handle) {
                ++q;
            }
            if (q == v) {
                return false;
            }
            break;
        case DxfRdKind::Text:
#if defined(__SSE2__)
            for (unsigned stops = 0; q + 16 <= limit; q += 16) {
                if ((stops = dxfRdTextStops(q)) != 0) {
                    q += std::countr_zero(stops);
                    break;
                }
            }
#endif
            while (q < limit && !kDxfRdStops[static_cast<unsigned char>(*q)].text) {
                ++q;
            }
            break;
        case DxfRdKind::Unknown:
            return false;
        }
        const char* const valueEnd = q;
        if (!LineEnd(q)) {
            return false;
        }
        code = n;
        value = std::string_view(v, static_cast<std::size_t>(valueEnd - v));
        pos_ = static_cast<std::size_t>(q - bytes_.data());
        return true;
    }

    std::size_t CountLines();

private:
    static constexpr std::size_t kBlock = std::size_t{1} << 18;
    // The most bytes FastPair looks at: the two lines of a pair and more.
    static constexpr std::size_t kFastReach = 128;

    static bool Digit(char c)
    {
        return static_cast<unsigned>(static_cast<unsigned char>(c) - '0') <= 9;
    }

    // A line's end at q, "\r\n" or "\n", passed over (FastPair's reach
    // holds both bytes).
    static bool LineEnd(const char*& q)
    {
        q += *q == '\r' ? 1 : 0;
        if (*q != '\n') {
            return false;
        }
        ++q;
        return true;
    }

    void SkipMark()
    {
        if (pos_ == 0 && bytes_.substr(0, 3) == "\xEF\xBB\xBF") {
            pos_ = 3;
        }
    }

    void Fill();
    [[noreturn]] void Unreadable() const;
    static std::size_t CountEnds(std::string_view b);

    // The bytes up to the first "\n" of the n at p (n when there is none):
    // eight at a time, the lines of a DXF file being mostly shorter, where
    // a call of memchr for each took longer than the line.
    static std::size_t LineLength(const char* p, std::size_t n)
    {
        constexpr std::uint64_t ones = 0x0101010101010101ULL;
        constexpr std::uint64_t highs = 0x8080808080808080ULL;
        std::size_t i = 0;
        for (; i + 8 <= n; i += 8) {
            std::uint64_t w = 0;
            std::memcpy(&w, p + i, 8);
            w ^= 0x0A * ones;
            // The lowest byte found is the first "\n" (little-endian): a
            // borrow only runs up from a byte that is zero.
            if (const std::uint64_t z = (w - ones) & ~w & highs; z != 0) {
                return i + static_cast<std::size_t>(std::countr_zero(z) / 8);
            }
        }
        for (; i < n; ++i) {
            if (p[i] == '\n') {
                return i;
            }
        }
        return n;
    }

    std::FILE* file_ = nullptr;
    const std::string* path_ = nullptr;
    std::vector<char> buffer_;
    // The bytes in hand: the whole text, or the buffer's filled part.
    std::string_view bytes_;
    std::size_t pos_ = 0;
    bool atEnd_ = false;
    // Of the file: the bytes read since its start, and those the count read.
    std::uint64_t read_ = 0;
    std::uint64_t counted_ = 0;
};

// The encoding the file's header names (DxfReader.h); the input is at its
// start again after.
DxfRdEncoding dxfRdEncoding(DxfRdInput& in, std::size_t count);

// The pairs of the file one at a time, each checked as it is read: the
// current one, which the next replaces.
class DxfRdCursor {
public:
    DxfRdCursor(DxfRdInput& in, std::size_t count, DxfRdEncoding enc, const DxfRdFail& fail)
        : in_(in), count_(count), enc_(enc), fail_(fail)
    {
        Read();
    }

    bool End() const { return index_ >= count_; }
    // The pair's number from 0, for the progress.
    std::size_t Index() const { return index_; }
    DxfRdPair& Pair() { return pair_; }
    void Next()
    {
        ++index_;
        Read();
    }

private:
    void Read()
    {
        if (index_ >= count_) {
            return;
        }
        pair_.line = 2 * index_ + 1;
        if (!in_.FastPair(pair_.code, pair_.value)) {
            ReadLines();
        }
    }

    [[gnu::noinline]] void ReadLines();

    DxfRdInput& in_;
    std::size_t count_;
    DxfRdEncoding enc_;
    const DxfRdFail& fail_;
    std::size_t index_ = 0;
    DxfRdPair pair_;
    // The value of the pair when it is not the line as it stands.
    std::string text_;
};

} // namespace tarvek::cad::dxfrd
