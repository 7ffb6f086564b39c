#include "platform/cadhost/engine/DxfReader.h"

#include "common/Utf8.h"
#include "common/cp932.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tarvek::cad {

namespace {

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
long long dxfRdLong(std::string_view v)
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
constexpr int kDxfRdLastCode = 1071;
constexpr std::array<DxfRdKind, kDxfRdLastCode + 1> kDxfRdKinds = [] {
    std::array<DxfRdKind, kDxfRdLastCode + 1> kinds{};
    for (int code = 0; code <= kDxfRdLastCode; ++code) {
        kinds[static_cast<std::size_t>(code)] = dxfRdKindOfCode(code);
    }
    return kinds;
}();

DxfRdKind dxfRdKindOf(int code)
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

// A \U+XXXX escape at s[i]: its value into cp.
bool dxfRdEscape(std::string_view s, std::size_t i, unsigned& cp)
{
    if (i + 7 > s.size() || s[i] != '\\' || (s[i + 1] != 'U' && s[i + 1] != 'u') || s[i + 2] != '+') {
        return false;
    }
    const auto r = std::from_chars(s.data() + i + 3, s.data() + i + 7, cp, 16);
    return r.ec == std::errc() && r.ptr == s.data() + i + 7 && cp != 0;
}

// Every text value: \U+XXXX escapes into their characters, the caret form
// of control characters back. A caret before anything else stays as it is.
std::string dxfRdUnescape(std::string_view s)
{
    if (s.find('\\') == std::string_view::npos && s.find('^') == std::string_view::npos) {
        return std::string(s);
    }
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        unsigned cp = 0;
        if (dxfRdEscape(s, i, cp)) {
            std::size_t used = 7;
            if (cp >= 0xD800 && cp <= 0xDBFF) {
                unsigned low = 0;
                if (!dxfRdEscape(s, i + 7, low) || low < 0xDC00 || low > 0xDFFF) {
                    out += s[i];
                    continue;
                }
                cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                used = 14;
            } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
                out += s[i];
                continue;
            }
            utf8::appendCodePoint(out, cp);
            i += used - 1;
            continue;
        }
        if (s[i] == '^' && i + 1 < s.size()) {
            const char n = s[i + 1];
            if (n == ' ') {
                out += '^';
                ++i;
                continue;
            }
            if (n >= '@' && n <= '_') {
                out += static_cast<char>(n - 0x40);
                ++i;
                continue;
            }
        }
        out += s[i];
    }
    return out;
}

enum class DxfRdEncoding { Utf8, Cp932, Latin1 };

std::string dxfRdDecode(std::string_view raw, DxfRdEncoding enc, const DxfRdFail& fail, std::size_t line)
{
    bool ascii = true;
    for (char c : raw) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            ascii = false;
            break;
        }
    }
    std::string text;
    if (ascii) {
        // Most values of a file: plain ASCII, unescaped straight from the
        // file's bytes rather than copied first.
        return dxfRdUnescape(raw);
    } else if (enc == DxfRdEncoding::Utf8) {
        if (!utf8::isWellFormed(raw)) {
            fail.At(line, "UTF-8 でない文字があります");
        }
        text.assign(raw);
    } else if (enc == DxfRdEncoding::Cp932) {
        try {
            text = cp932::toUtf8(raw);
        } catch (const cp932::ConversionError&) {
            fail.At(line, "CP932 でない文字があります");
        }
    } else {
        for (char c : raw) {
            const auto u = static_cast<unsigned char>(c);
            if (u < 0x80) {
                text += c;
            } else {
                text += static_cast<char>(0xC0 | (u >> 6));
                text += static_cast<char>(0x80 | (u & 0x3F));
            }
        }
    }
    return dxfRdUnescape(text);
}

// The code of a pair from its code line, checked to be one DXF has.
// The code as writers write it, nearly always: up to four digits after
// spaces, of a code DXF has; false for anything else, which dxfRdCode reads
// (or refuses).
inline bool dxfRdFastCode(std::string_view codeLine, int& code)
{
    std::size_t i = 0;
    while (i < codeLine.size() && codeLine[i] == ' ') {
        ++i;
    }
    const std::size_t digits = codeLine.size() - i;
    if (digits < 1 || digits > 4) {
        return false;
    }
    int n = 0;
    for (; i < codeLine.size(); ++i) {
        const auto d = static_cast<unsigned>(static_cast<unsigned char>(codeLine[i]) - '0');
        if (d > 9) {
            return false;
        }
        n = n * 10 + static_cast<int>(d);
    }
    if (dxfRdKindOf(n) == DxfRdKind::Unknown) {
        return false;
    }
    code = n;
    return true;
}

int dxfRdCode(std::string_view codeLine, std::size_t lineNo, const DxfRdFail& fail)
{
    const std::string_view codeText = dxfRdTrim(codeLine);
    int code = 0;
    const auto r = std::from_chars(codeText.data(), codeText.data() + codeText.size(), code);
    if (codeText.empty() || r.ec != std::errc() || r.ptr != codeText.data() + codeText.size()) {
        fail.At(lineNo, "グループコード \"" + std::string(codeText) + "\" が数ではありません");
    }
    if (dxfRdKindOf(code) == DxfRdKind::Unknown) {
        fail.At(lineNo, "グループコード " + std::to_string(code) + " は DXF にありません");
    }
    return code;
}

// A decimal without exponent ("-12.5", "3", ".5", "7."), short enough that
// it is always a finite double: what a writer writes for nearly every real
// group, known good without the full parse of DxfParseNumber, which the
// readers of the entity's kind make anyway.
bool dxfRdPlainDecimal(std::string_view v)
{
    if (v.size() > 300) {
        return false;
    }
    std::size_t i = !v.empty() && (v.front() == '-' || v.front() == '+') ? 1 : 0;
    bool digit = false;
    bool point = false;
    for (; i < v.size(); ++i) {
        const char c = v[i];
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digit;
}

// The value as nearly every value of a file stands, known good without
// more: a text of plain ASCII without escapes, a plain decimal, an integer
// of up to four digits without a leading zero, a handle; false for any
// other, which dxfRdValue reads (or refuses).
inline bool dxfRdFastValue(DxfRdPair& pair, std::string_view raw)
{
    switch (dxfRdKindOf(pair.code)) {
    case DxfRdKind::Unknown:
    case DxfRdKind::Text:
        for (const char c : raw) {
            if (static_cast<unsigned char>(c) >= 0x80 || c == '\\' || c == '^') {
                return false;
            }
        }
        pair.value = raw;
        return true;
    case DxfRdKind::Real: {
        const std::string_view v = dxfRdTrim(raw);
        if (!dxfRdPlainDecimal(v)) {
            return false;
        }
        pair.value = v;
        return true;
    }
    case DxfRdKind::Integer: {
        const std::string_view v = dxfRdTrim(raw);
        const std::size_t lead = !v.empty() && v.front() == '-' ? 1 : 0;
        if (v.size() <= lead || v.size() - lead > 4 || (v[lead] == '0' && v.size() != 1)) {
            return false;
        }
        for (std::size_t k = lead; k < v.size(); ++k) {
            if (v[k] < '0' || v[k] > '9') {
                return false;
            }
        }
        pair.value = v;
        return true;
    }
    case DxfRdKind::Handle:
        pair.value = dxfRdTrim(raw);
        return true;
    }
    return false;
}

// The value of a pair from its value line, checked against its code's
// kind, into pair (whose code and line are set).
void dxfRdValue(DxfRdPair& pair, std::string_view raw, DxfRdEncoding enc, const DxfRdFail& fail, std::string& text)
{
    const int code = pair.code;
    const std::size_t valueLine = pair.line + 1;
    auto said = [code](std::string_view v) {
        return "グループ " + std::to_string(code) + " の値 \"" + std::string(v) + "\" ";
    };
    switch (dxfRdKindOf(code)) {
    case DxfRdKind::Unknown:
    case DxfRdKind::Text:
        // Plain ASCII without escapes, most texts of a file, stands as it is
        // in the file.
        if (std::all_of(raw.begin(), raw.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x80 && c != '\\' && c != '^'; })) {
            pair.value = raw;
            return;
        }
        text = dxfRdDecode(raw, enc, fail, valueLine);
        pair.value = text;
        return;
    case DxfRdKind::Real: {
        const std::string_view v = dxfRdTrim(raw);
        if (!dxfRdPlainDecimal(v) && !DxfParseNumber(v)) {
            // Told apart for the user: digits beyond any double, a value
            // not finite, and text.
            const char* first = v.data() + (!v.empty() && v.front() == '+' ? 1 : 0);
            double x = 0.0;
            const auto r = std::from_chars(first, v.data() + v.size(), x);
            if (!v.empty() && r.ptr == v.data() + v.size()) {
                fail.At(valueLine,
                        said(v) + (r.ec == std::errc::result_out_of_range ? "が倍精度の数の範囲を超えています"
                                                                          : "が有限の数ではありません"));
            }
            fail.At(valueLine, said(v) + "が数ではありません");
        }
        pair.value = v;
        return;
    }
    case DxfRdKind::Integer: {
        const std::string_view v = dxfRdTrim(raw);
        long long n = 0;
        const char* first = v.data();
        if (!v.empty() && v.front() == '+') {
            ++first;
        }
        const auto r = std::from_chars(first, v.data() + v.size(), n);
        if (!v.empty() && r.ptr == v.data() + v.size() && r.ec == std::errc::result_out_of_range) {
            fail.At(valueLine, said(v) + "が " + DxfIntegerRange(code) + "に収まりません");
        }
        if (v.empty() || r.ec != std::errc() || r.ptr != v.data() + v.size()) {
            fail.At(valueLine, said(v) + "が整数ではありません");
        }
        if (!DxfIntegerFits(code, n)) {
            fail.At(valueLine, said(v) + "が " + DxfIntegerRange(code) + "に収まりません");
        }
        // Kept as written when that is already how the number is written
        // (no sign '+', no leading zero), as nearly every integer is.
        const std::size_t lead = v.front() == '-' ? 1 : 0;
        if (v.front() != '+' && (v[lead] != '0' || v == "0")) {
            pair.value = v;
        } else {
            text = std::to_string(n);
            pair.value = text;
        }
        return;
    }
    case DxfRdKind::Handle:
        // Not checked as hexadecimal: R12's DIMSTYLE writes block names
        // under code 5, and a handle is only ever looked up, never
        // computed with.
        pair.value = dxfRdTrim(raw);
        return;
    }
}

// Whether a line is blank once its "\r" is dropped and its spaces and tabs
// trimmed, fed a piece at a time.
class DxfRdBlank {
public:
    void Feed(const char* first, const char* last)
    {
        for (; first != last; ++first) {
            if (cr_) {
                // A "\r" inside the line is no line end.
                blank_ = false;
                cr_ = false;
            }
            if (*first == '\r') {
                cr_ = true;
            } else if (*first != ' ' && *first != '\t') {
                blank_ = false;
            }
        }
    }
    bool Blank() const { return blank_; }

private:
    bool blank_ = true;
    bool cr_ = false;
};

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
constexpr std::array<DxfRdStop, 256> kDxfRdStops = [] {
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

    void Rewind()
    {
        pos_ = 0;
        if (file_ != nullptr) {
            if (std::fseek(file_, 0, SEEK_SET) != 0) {
                Unreadable();
            }
            std::clearerr(file_);
            bytes_ = {};
            atEnd_ = false;
            read_ = 0;
            Fill();
        }
        SkipMark();
    }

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

    // The number of lines of the file, one blank line left over at the end
    // after the last pair not counted; the input is at its start after.
    // A file read again later must hold the bytes counted here.
    std::size_t CountLines()
    {
        std::size_t ends = 0;
        std::uint64_t bytes = 0;
        // The line after the last "\n" so far, and the one that "\n" ends.
        DxfRdBlank open;
        DxfRdBlank ended;
        bool anyEnd = false;
        char lastByte = 0;
        std::size_t from = pos_;
        for (;;) {
            const std::string_view b = bytes_.substr(from);
            bytes += b.size();
            ends += CountEnds(b);
            const std::size_t last = b.rfind('\n');
            if (last == std::string_view::npos) {
                open.Feed(b.data(), b.data() + b.size());
            } else {
                const std::size_t before = b.rfind('\n', last == 0 ? 0 : last - 1);
                if (last != 0 && before != std::string_view::npos && before < last) {
                    ended = DxfRdBlank();
                    ended.Feed(b.data() + before + 1, b.data() + last);
                } else {
                    open.Feed(b.data(), b.data() + last);
                    ended = open;
                }
                anyEnd = true;
                open = DxfRdBlank();
                open.Feed(b.data() + last + 1, b.data() + b.size());
            }
            lastByte = b.empty() ? lastByte : b.back();
            if (file_ == nullptr || atEnd_) {
                break;
            }
            pos_ = bytes_.size();
            Fill();
            from = pos_;
        }
        if (bytes == 0) {
            Rewind();
            return 0;
        }
        std::size_t total = ends + (lastByte != '\n' ? 1 : 0);
        // The last line: the one the last "\n" ends, or the one after it.
        const bool lastBlank = lastByte == '\n' ? (anyEnd && ended.Blank()) : open.Blank();
        if (total % 2 == 1 && lastBlank) {
            --total;
        }
        counted_ = read_;
        Rewind();
        return total;
    }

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

    // The bytes not yet given moved to the buffer's front, and the file's
    // next bytes after them; a line longer than the buffer doubles it.
    void Fill()
    {
        const std::size_t keep = bytes_.size() - std::min(pos_, bytes_.size());
        if (keep != 0) {
            std::memmove(buffer_.data(), bytes_.data() + pos_, keep);
        }
        if (keep == buffer_.size()) {
            buffer_.resize(buffer_.size() * 2);
        }
        std::size_t have = keep;
        while (have < buffer_.size()) {
            const std::size_t got = std::fread(buffer_.data() + have, 1, buffer_.size() - have, file_);
            have += got;
            read_ += got;
            if (got == 0) {
                if (std::ferror(file_) != 0) {
                    Unreadable();
                }
                atEnd_ = true;
                break;
            }
        }
        if ((counted_ != 0 && read_ > counted_) || (atEnd_ && counted_ != 0 && read_ != counted_)) {
            throw CadFileError(*path_, "DXFファイルが読み込みの途中で変わりました: " + *path_);
        }
        bytes_ = std::string_view(buffer_.data(), have);
        pos_ = 0;
    }

    [[noreturn]] void Unreadable() const
    {
        throw CadFileError(*path_, "DXFファイルを読めません: " + *path_);
    }

    // The "\n" of the bytes, eight at a time: in each word the bytes that
    // are "\n" get their high bit, exactly (no carry crosses a byte), and
    // are counted.
    static std::size_t CountEnds(std::string_view b)
    {
        constexpr std::uint64_t ones = 0x0101010101010101ULL;
        constexpr std::uint64_t lows = 0x7F7F7F7F7F7F7F7FULL;
        std::size_t n = 0;
        std::size_t i = 0;
        for (; i + 8 <= b.size(); i += 8) {
            std::uint64_t w = 0;
            std::memcpy(&w, b.data() + i, 8);
            w ^= 0x0A * ones;
            const std::uint64_t nonzero = ((w & lows) + lows) | w;
            // The high bits summed into the top byte by one multiplication
            // (the processor's own count is not assumed).
            n += static_cast<std::size_t>((((~nonzero & ~lows) >> 7) * ones) >> 56);
        }
        for (; i < b.size(); ++i) {
            n += b[i] == '\n' ? 1 : 0;
        }
        return n;
    }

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

// The encoding from the header, read before any text is decoded: the
// pairs from the start up to the first ENDSEC, their values as they stand.
DxfRdEncoding dxfRdEncoding(DxfRdInput& in, std::size_t count)
{
    std::string version;
    std::string codePage;
    std::string* wanted = nullptr;
    std::string_view c;
    std::string_view v;
    for (std::size_t k = 0; k < count && in.Next(c); ++k) {
        const bool isVariable = dxfRdTrim(c) == "9";
        const bool isEnd = dxfRdTrim(c) == "0";
        in.Next(v);
        const std::string_view tv = dxfRdTrim(v);
        if (wanted != nullptr) {
            *wanted = std::string(tv);
            wanted = nullptr;
        }
        if (k + 1 >= count || (isEnd && tv == "ENDSEC")) {
            break;
        }
        if (isVariable && tv == "$ACADVER") {
            wanted = &version;
        } else if (isVariable && tv == "$DWGCODEPAGE") {
            wanted = &codePage;
        }
    }
    in.Rewind();
    const std::optional<DxfVersion> ver = DxfVersionFromName(version);
    if (ver && *ver >= DxfVersion::AC1021) {
        return DxfRdEncoding::Utf8;
    }
    if (DxfNameEqual(codePage, "ANSI_1252") || DxfNameEqual(codePage, "ISO8859-1")) {
        return DxfRdEncoding::Latin1;
    }
    return DxfRdEncoding::Cp932;
}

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

    // The pair line by line, each checked in full (a pair FastPair does
    // not take): kept out of Read, which is small enough to be inlined.
    [[gnu::noinline]] void ReadLines()
    {
        std::string_view line;
        in_.Next(line);
        if (!dxfRdFastCode(line, pair_.code)) {
            pair_.code = dxfRdCode(line, pair_.line, fail_);
        }
        in_.Next(line);
        if (!dxfRdFastValue(pair_, line)) {
            dxfRdValue(pair_, line, enc_, fail_, text_);
        }
    }

    DxfRdInput& in_;
    std::size_t count_;
    DxfRdEncoding enc_;
    const DxfRdFail& fail_;
    std::size_t index_ = 0;
    DxfRdPair pair_;
    // The value of the pair when it is not the line as it stands.
    std::string text_;
};

// Thrown when a header, tables or blocks section comes after entities were
// handed to the sink: the file is read again, keeping them.
struct DxfRdAgain {};

// The count groups of an entity or table record and the groups they count
// (of the record's own, before its extended data).
struct DxfRdCounted {
    const char* type;
    int count;
    int item;
    const char* what;
};
constexpr DxfRdCounted kDxfRdCounted[] = {
    {"LWPOLYLINE", 90, 10, "頂点"}, {"MLINE", 72, 11, "頂点"},    {"LEADER", 76, 10, "頂点"},
    {"SPLINE", 72, 40, "ノット"},   {"SPLINE", 73, 10, "制御点"}, {"SPLINE", 74, 11, "通過点"},
    {"LTYPE", 73, 49, "線分"},
};
// A HATCH's counts (paths, edges or vertices, source objects, pattern
// lines, dashes, seed points, knots, control points, fit points) nest, so
// each is held only to lie between 0 and the number of groups after it.
constexpr std::array<int, 8> kDxfRdHatchCounts{91, 93, 97, 78, 79, 98, 95, 96};
// The codes any of the checks below looks at: the counts and what they
// count, the hatch's counts, the text sizes.
constexpr std::array<bool, 100> kDxfRdChecked = [] {
    std::array<bool, 100> checked{};
    for (const DxfRdCounted& rule : kDxfRdCounted) {
        checked[static_cast<std::size_t>(rule.count)] = true;
        checked[static_cast<std::size_t>(rule.item)] = true;
    }
    for (const int code : kDxfRdHatchCounts) {
        checked[static_cast<std::size_t>(code)] = true;
    }
    for (const int code : {40, 41, 42}) {
        checked[static_cast<std::size_t>(code)] = true;
    }
    return checked;
}();

// The checks of one record's own groups (up to its extended data) as they
// are read: its counts against the groups they count, its text sizes
// against the largest there is.
class DxfRdRecordCheck {
public:
    DxfRdRecordCheck(std::string_view type, const DxfRdFail& fail) : fail_(fail)
    {
        for (const DxfRdCounted& rule : kDxfRdCounted) {
            if (type == rule.type && rules_ < counts_.size()) {
                counts_[rules_++].rule = &rule;
            }
        }
        hatch_ = type == "HATCH";
        if (type == "TEXT" || type == "ATTRIB" || type == "ATTDEF") {
            sizes_ = {40, 41, 0};
        } else if (type == "MTEXT") {
            sizes_ = {40, 0, 0};
        } else if (type == "STYLE") {
            sizes_ = {40, 41, 42};
        }
        if (rules_ > 0 || hatch_ || sizes_[0] != 0) {
            type_ = type;
        }
    }

    void Group(const DxfRdPair& g)
    {
        if (g.code == 1001) {
            ownDone_ = true;
        }
        if (ownDone_ || type_.empty()) {
            return;
        }
        ++groups_;
        // Most groups are none that any check looks at (a vertex's y, a
        // layer, a subclass).
        if (g.code >= 0 && g.code < static_cast<int>(kDxfRdChecked.size()) &&
            kDxfRdChecked[static_cast<std::size_t>(g.code)]) {
            Checked(g);
        }
    }

    // At the record's end.
    void End() const
    {
        for (std::size_t i = 0; i < rules_; ++i) {
            const Count& c = counts_[i];
            if (c.line != 0 && (c.value < 0 || c.value != c.seen)) {
                fail_.At(c.line + 1, type_ + " の" + c.rule->what + "の数（グループ " + std::to_string(c.rule->count) +
                                         "）が " + std::to_string(c.value) + " ですが、" + c.rule->what + "は " +
                                         std::to_string(c.seen) + " 個です");
            }
        }
        for (const HatchCount& h : hatchCounts_) {
            const auto after = static_cast<long long>(groups_ - h.at);
            if (h.value < 0 || h.value > after) {
                fail_.At(h.line + 1, "HATCH のグループ " + std::to_string(h.code) + " の数 " + std::to_string(h.value) +
                                         " は、後に続くグループ " + std::to_string(after) + " 個では数えられません");
            }
        }
    }

private:
    void Checked(const DxfRdPair& g)
    {
        for (std::size_t i = 0; i < rules_; ++i) {
            Count& c = counts_[i];
            if (g.code == c.rule->item) {
                ++c.seen;
            }
            if (g.code == c.rule->count && c.line == 0) {
                c.value = Number(g);
                c.line = g.line;
            }
        }
        if (hatch_ &&
            std::find(kDxfRdHatchCounts.begin(), kDxfRdHatchCounts.end(), g.code) != kDxfRdHatchCounts.end()) {
            hatchCounts_.push_back({g.code, Number(g), g.line, groups_});
        }
        if (g.code != 0 && std::find(sizes_.begin(), sizes_.end(), g.code) != sizes_.end() &&
            std::fabs(DxfParseNumber(g.value).value_or(0.0)) > kDxfLargestTextSize) {
            fail_.At(g.line + 1, type_ + " のグループ " + std::to_string(g.code) + " の値 " + std::string(g.value) +
                                     " は文字の大きさとして大きすぎます");
        }
    }

    static long long Number(const DxfRdPair& g) { return dxfRdLong(g.value); }

    struct Count {
        const DxfRdCounted* rule = nullptr;
        long long value = 0;
        std::size_t line = 0; // of the count group; 0 while there is none
        long long seen = 0;
    };
    struct HatchCount {
        int code;
        long long value;
        std::size_t line;
        std::size_t at; // the record's groups up to it
    };
    const DxfRdFail& fail_;
    std::string type_; // empty: nothing to check
    std::array<Count, 3> counts_{};
    std::size_t rules_ = 0;
    bool hatch_ = false;
    std::array<int, 3> sizes_{};
    bool ownDone_ = false;
    std::size_t groups_ = 0;
    std::vector<HatchCount> hatchCounts_;
};

class DxfRdParser {
public:
    DxfRdParser(DxfRdCursor& cursor, std::size_t lastLine, const DxfRdFail& fail, DxfDatabase& db,
                LoadProgress& progress, DxfEntitySink* sink)
        : c_(cursor), lastLine_(lastLine), fail_(fail), db_(db), progress_(progress), sink_(sink)
    {
    }

    void Run()
    {
        // Whatever a new database holds, the file's tables replace.
        db_.lineTypes.clear();
        db_.layers.clear();
        db_.styles.clear();
        for (;;) {
            SkipComments();
            if (c_.End()) {
                fail_.At(lastLine_, "EOF がないままファイルが終わっています");
            }
            const DxfRdPair& pr = c_.Pair();
            if (pr.code == 0 && pr.value == "EOF") {
                break;
            }
            if (pr.code != 0 || pr.value != "SECTION") {
                fail_.At(pr.line, "SECTION のあるべきところに \"" + std::string(pr.value) + "\" があります");
            }
            c_.Next();
            SkipComments();
            if (c_.End() || c_.Pair().code != 2) {
                fail_.At(c_.End() ? lastLine_ : c_.Pair().line, "セクションの名前がありません");
            }
            const std::string name(dxfRdTrim(c_.Pair().value));
            const std::size_t sectionLine = c_.Pair().line;
            c_.Next();
            if (handedOver_ && (name == "HEADER" || name == "TABLES" || name == "BLOCKS")) {
                throw DxfRdAgain{};
            }
            if (name == "HEADER") {
                Header(sectionLine);
            } else if (name == "TABLES") {
                Tables(sectionLine);
            } else if (name == "BLOCKS") {
                Blocks(sectionLine);
            } else if (name == "ENTITIES") {
                Entities(db_.entities, sectionLine, "ENDSEC", false);
                c_.Next();
            } else if (name == "OBJECTS") {
                Objects(sectionLine);
            } else {
                SkipSection(name, sectionLine);
            }
        }
        // What follows EOF is read too: a damaged pair there is damage.
        while (!c_.End()) {
            c_.Next();
        }
        ResolveImages(db_.entities);
        for (DxfBlock& b : db_.blocks) {
            ResolveImages(b.entities);
        }
        progress_.Finish();
    }

private:
    void SkipComments()
    {
        while (!c_.End() && c_.Pair().code == 999) {
            c_.Next();
        }
    }

    [[noreturn]] void EndsInside(const std::string& what, std::size_t line)
    {
        fail_.At(lastLine_, std::to_string(line) + " 行目からの " + what + " の途中でファイルが終わっています");
    }

    bool AtEndSec() { return !c_.End() && c_.Pair().code == 0 && c_.Pair().value == "ENDSEC"; }

    void SkipSection(const std::string& name, std::size_t line)
    {
        while (!c_.End() && !AtEndSec()) {
            c_.Next();
        }
        if (c_.End()) {
            EndsInside("セクション " + name, line);
        }
        c_.Next();
    }

    // A text size of the header: $TEXTSIZE and $DIMTXT are the heights new
    // texts and dimensions are given.
    void HeaderSize(const std::string& variable, const DxfRdPair& g) const
    {
        if ((DxfNameEqual(variable, "$TEXTSIZE") || DxfNameEqual(variable, "$DIMTXT")) && g.code == 40 &&
            std::fabs(DxfParseNumber(g.value).value_or(0.0)) > kDxfLargestTextSize) {
            fail_.At(g.line + 1,
                     variable + " のグループ 40 の値 " + std::string(g.value) + " は文字の大きさとして大きすぎます");
        }
    }

    void Header(std::size_t line)
    {
        DxfHeaderVariable* current = nullptr;
        for (;;) {
            if (c_.End()) {
                EndsInside("セクション HEADER", line);
            }
            DxfRdPair& pr = c_.Pair();
            if (pr.code == 0) {
                if (pr.value != "ENDSEC") {
                    fail_.At(pr.line, "HEADER セクションに \"" + std::string(pr.value) + "\" があります");
                }
                c_.Next();
                return;
            }
            if (pr.code == 999) {
                c_.Next();
                continue;
            }
            if (pr.code == 9) {
                const std::string name(dxfRdTrim(pr.value));
                c_.Next();
                if (DxfNameEqual(name, "$ACADVER") || DxfNameEqual(name, "$DWGCODEPAGE") ||
                    DxfNameEqual(name, "$HANDSEED")) {
                    current = nullptr;
                    if (!c_.End() && c_.Pair().code != 0 && c_.Pair().code != 9) {
                        const std::string v(dxfRdTrim(c_.Pair().value));
                        if (DxfNameEqual(name, "$ACADVER")) {
                            const std::optional<DxfVersion> ver = DxfVersionFromName(v);
                            if (!ver) {
                                fail_.At(c_.Pair().line + 1, "$ACADVER の版 \"" + v + "\" は DXF にありません");
                            }
                            db_.version = *ver;
                        } else if (DxfNameEqual(name, "$DWGCODEPAGE")) {
                            db_.codePage = v;
                        }
                        c_.Next();
                    }
                    continue;
                }
                db_.header.push_back({name, {}});
                current = &db_.header.back();
                continue;
            }
            if (current == nullptr) {
                fail_.At(pr.line, "変数名のない値があります");
            }
            HeaderSize(current->name, pr);
            current->values.push_back({pr.code, std::string(pr.value)});
            c_.Next();
        }
    }

    // The groups of one record from its 0 pair (the current one) to the
    // next 0 pair, which is left current; checked as DxfRdRecordCheck
    // checks them.
    std::vector<DxfRdHeld> Record(const std::string& inside, std::size_t line)
    {
        DxfRdRecordCheck check(c_.Pair().value, fail_);
        std::vector<DxfRdHeld> g;
        c_.Next();
        while (!c_.End() && c_.Pair().code != 0) {
            const DxfRdPair& x = c_.Pair();
            check.Group(x);
            g.push_back({x.code, std::string(x.value), x.line});
            c_.Next();
        }
        if (c_.End()) {
            EndsInside(inside, line);
        }
        check.End();
        return g;
    }

    void Tables(std::size_t line)
    {
        for (;;) {
            SkipComments();
            if (c_.End()) {
                EndsInside("セクション TABLES", line);
            }
            const DxfRdPair& pr = c_.Pair();
            if (pr.code == 0 && pr.value == "ENDSEC") {
                c_.Next();
                return;
            }
            if (pr.code != 0 || pr.value != "TABLE") {
                fail_.At(pr.line, "TABLE のあるべきところに \"" + std::string(pr.value) + "\" があります");
            }
            const std::size_t tableLine = pr.line;
            const std::vector<DxfRdHeld> head = Record("表", tableLine);
            std::string table;
            for (const DxfRdHeld& g : head) {
                if (g.code == 2) {
                    table = std::string(dxfRdTrim(g.value));
                    break;
                }
            }
            for (;;) {
                if (c_.End()) {
                    EndsInside("表 " + table, tableLine);
                }
                const DxfRdPair& entry = c_.Pair();
                if (entry.value == "ENDTAB") {
                    c_.Next();
                    break;
                }
                if (entry.value == "ENDSEC") {
                    fail_.At(entry.line, "表 " + table + " に ENDTAB がありません");
                }
                const std::string type(entry.value);
                const std::vector<DxfRdHeld> g = Record("表 " + table, tableLine);
                if (type == "LTYPE") {
                    LineType(g);
                } else if (type == "LAYER") {
                    Layer(g);
                } else if (type == "STYLE") {
                    Style(g);
                }
            }
        }
    }

    template <class P> static double Real(const P& g) { return DxfParseNumber(g.value).value_or(0.0); }
    template <class P> static long long Int(const P& g) { return dxfRdLong(g.value); }

    void LineType(const std::vector<DxfRdHeld>& g)
    {
        DxfLineType lt;
        for (const DxfRdHeld& x : g) {
            if (x.code == 1001) {
                break;
            }
            switch (x.code) {
            case 2:
                lt.name = x.value;
                break;
            case 3:
                lt.description = x.value;
                break;
            case 49:
                lt.dashes.push_back(Real(x));
                break;
            default:
                break;
            }
        }
        db_.lineTypes.push_back(std::move(lt));
    }

    void Layer(const std::vector<DxfRdHeld>& g)
    {
        DxfLayer l;
        l.lineType.clear();
        for (const DxfRdHeld& x : g) {
            if (x.code == 1001) {
                break;
            }
            switch (x.code) {
            case 2:
                l.name = x.value;
                break;
            case 6:
                l.lineType = x.value;
                break;
            case 62: {
                const long long c = Int(x);
                l.off = c < 0;
                l.color = static_cast<int>(c < 0 ? -c : c);
                break;
            }
            case 70:
                l.frozen = (Int(x) & 1) != 0;
                l.locked = (Int(x) & 4) != 0;
                break;
            case 290:
                l.plottable = Int(x) != 0;
                break;
            case 370:
                l.lineWeight = static_cast<int>(Int(x));
                break;
            default:
                break;
            }
        }
        db_.layers.push_back(std::move(l));
    }

    void Style(const std::vector<DxfRdHeld>& g)
    {
        DxfTextStyle s;
        s.font.clear();
        std::string app;
        for (const DxfRdHeld& x : g) {
            if (x.code == 1001) {
                app = x.value;
                continue;
            }
            if (!app.empty()) {
                if (app == "ACAD" && x.code == 1000) {
                    s.trueTypeFace = x.value;
                } else if (app == "ACAD" && x.code == 1071) {
                    const long long f = Int(x);
                    s.italic = (f & 0x01000000LL) != 0;
                    s.bold = (f & 0x02000000LL) != 0;
                    s.charset = static_cast<int>((f >> 8) & 0xFF);
                    s.pitchAndFamily = static_cast<int>(f & 0xFF);
                }
                continue;
            }
            switch (x.code) {
            case 2:
                s.name = x.value;
                break;
            case 3:
                s.font = x.value;
                break;
            case 4:
                s.bigFont = x.value;
                break;
            case 40:
                s.fixedHeight = Real(x);
                break;
            case 41:
                s.widthFactor = Real(x);
                break;
            case 42:
                s.lastHeight = Real(x);
                break;
            case 50:
                s.oblique = Real(x);
                break;
            case 70:
                s.flags = static_cast<int>(Int(x));
                break;
            case 71:
                s.generation = static_cast<int>(Int(x));
                break;
            default:
                break;
            }
        }
        db_.styles.push_back(std::move(s));
    }

    static bool IsSpaceBlock(std::string_view name)
    {
        return DxfNameEqual(name, "*Model_Space") || DxfNameEqual(name, "*Paper_Space") ||
               (name.size() > 12 && DxfNameEqual(name.substr(0, 12), "*Paper_Space")) ||
               DxfNameEqual(name, "$MODEL_SPACE") || DxfNameEqual(name, "$PAPER_SPACE");
    }

    void Blocks(std::size_t line)
    {
        for (;;) {
            SkipComments();
            if (c_.End()) {
                EndsInside("セクション BLOCKS", line);
            }
            const DxfRdPair& pr = c_.Pair();
            if (pr.code == 0 && pr.value == "ENDSEC") {
                c_.Next();
                return;
            }
            if (pr.code != 0 || pr.value != "BLOCK") {
                fail_.At(pr.line, "BLOCK のあるべきところに \"" + std::string(pr.value) + "\" があります");
            }
            const std::size_t blockLine = pr.line;
            const std::vector<DxfRdHeld> g = Record("ブロック", blockLine);
            DxfBlock b;
            for (const DxfRdHeld& x : g) {
                if (x.code == 2) {
                    b.name = x.value;
                } else if (x.code == 70) {
                    b.flags = static_cast<int>(Int(x));
                } else if (x.code == 10) {
                    b.baseX = Real(x);
                } else if (x.code == 20) {
                    b.baseY = Real(x);
                }
            }
            // A caller that takes the entities as they come reads dimensions
            // from their own groups, never from their pictures: half the
            // entities of a drawing of many dimensions, read and not kept.
            const bool picture = sink_ != nullptr && (b.flags & 1) != 0 && b.name.size() > 2 &&
                                 DxfNameEqual(std::string_view(b.name).substr(0, 2), "*D");
            Entities(b.entities, blockLine, "ENDBLK", true, !picture);
            // The ENDBLK record itself.
            Record("ブロック " + b.name, blockLine);
            if (!IsSpaceBlock(b.name)) {
                db_.blocks.push_back(std::move(b));
            }
        }
    }

    // Whether the model space's entities go to the sink as they come: not
    // once one of them, or of a block, is an IMAGE.
    bool Handing(const DxfEntity& e)
    {
        if (sink_ == nullptr || !handing_) {
            return false;
        }
        if (!blocksLooked_) {
            blocksLooked_ = true;
            for (const DxfBlock& b : db_.blocks) {
                for (const DxfEntity& m : b.entities) {
                    if (m.type == "IMAGE") {
                        handing_ = false;
                    }
                }
            }
        }
        if (e.type == "IMAGE") {
            handing_ = false;
        }
        return handing_;
    }

    // Reads entities up to the 0 pair `end` (left current); in a block the
    // section's end before it is an error.
    // keep false: the entities are read and checked, and dropped.
    void Entities(std::vector<DxfEntity>& out, std::size_t line, const char* end, bool inBlock, bool keep = true)
    {
        for (;;) {
            SkipComments();
            if (c_.End()) {
                EndsInside(inBlock ? "ブロック" : "セクション ENTITIES", line);
            }
            const DxfRdPair& pr = c_.Pair();
            if (pr.code != 0) {
                fail_.At(pr.line, "図形のあるべきところにグループ " + std::to_string(pr.code) + " があります");
            }
            if (pr.value == end) {
                return;
            }
            if (pr.value == "ENDSEC" || pr.value == "EOF") {
                fail_.At(pr.line, std::string(end) + " がないまま " + std::string(pr.value) + " があります");
            }
            progress_.At(c_.Index());
            const std::size_t seqLine = pr.line;
            bool paper = false;
            DxfEntity e = Entity(paper, keep);
            if (e.type == "POLYLINE" || (e.type == "INSERT" && e.GetInt(66, 0) == 1)) {
                for (;;) {
                    if (c_.End()) {
                        EndsInside(e.type, seqLine);
                    }
                    const std::string_view v = c_.Pair().value;
                    if (v == "SEQEND") {
                        bool unused = false;
                        Entity(unused);
                        break;
                    }
                    if (v != "VERTEX" && v != "ATTRIB") {
                        fail_.At(c_.Pair().line, e.type + " に SEQEND がありません");
                    }
                    bool childPaper = false;
                    e.children.push_back(Entity(childPaper, keep));
                }
            }
            if (paper || !keep) {
                Recycle(std::move(e));
                continue;
            }
            if (!inBlock && Handing(e)) {
                sink_->Take(e, db_);
                handedOver_ = true;
                Recycle(std::move(e));
            } else {
                out.push_back(std::move(e));
            }
        }
    }

    // An entity that was handed over or dropped, kept with its buffers for
    // the next one: the groups of 100,000 entities made and freed one by
    // one, each with its own list and texts, were much of a load.
    void Recycle(DxfEntity&& e)
    {
        spare_ = std::move(e);
        spare_.children.clear();
    }

    // The group after the first n of the list, its text copied into the
    // room a recycled group has.
    void Put(std::vector<DxfGroup>& g, std::size_t& n, int code, std::string_view value)
    {
        if (n == g.size()) {
            if (!surplus_.empty()) {
                g.push_back(std::move(surplus_.back()));
                surplus_.pop_back();
            } else {
                g.emplace_back();
            }
        }
        g[n].code = code;
        // Appended into the room the text has (nearly always), which takes a
        // copy alone where an assignment weighs every overlap.
        std::string& text = g[n].value;
        if (value.size() <= text.capacity()) {
            text.clear();
            text.append(value.data(), value.size());
        } else {
            text.assign(value);
        }
        ++n;
    }

    // The record's groups are copied out of the pairs as they are read,
    // into the list and texts of a recycled entity where there is one; the
    // groups it had beyond this one's are kept for the next. Not kept, the
    // entity is only checked: of its groups it holds its 66 alone (whether
    // attributes follow an insert).
    DxfEntity Entity(bool& paper, bool keep = true)
    {
        DxfEntity e = std::move(spare_);
        spare_ = DxfEntity();
        e.type.assign(c_.Pair().value);
        e.layer.assign("0");
        e.lineType.clear();
        e.color = 256;
        e.lineWeight = -1;
        e.children.clear();
        std::vector<DxfGroup>& groups = e.groups;
        std::size_t n = 0;
        const std::size_t line = c_.Pair().line;
        DxfRdRecordCheck check(e.type, fail_);
        bool inReactors = false;
        bool inXdata = false;
        for (c_.Next(); !c_.End() && c_.Pair().code != 0; c_.Next()) {
            DxfRdPair& x = c_.Pair();
            check.Group(x);
            if (x.code == 1001) {
                inXdata = true;
            }
            if (inXdata) {
                if (keep) {
                    Put(groups, n, x.code, x.value);
                }
                continue;
            }
            if (x.code == 102) {
                inReactors = !x.value.empty() && x.value.front() == '{';
                continue;
            }
            if (inReactors) {
                continue;
            }
            if (!keep) {
                if (x.code == 67) {
                    paper = Int(x) != 0;
                } else if (x.code == 66) {
                    Put(groups, n, x.code, x.value);
                }
                continue;
            }
            switch (x.code) {
            case 5:
            case 330:
                break;
            case 8:
                e.layer.assign(x.value);
                break;
            case 6:
                if (DxfNameEqual(x.value, "BYLAYER")) {
                    e.lineType.clear();
                } else {
                    e.lineType.assign(x.value);
                }
                break;
            case 62:
                e.color = static_cast<int>(Int(x));
                break;
            case 370:
                e.lineWeight = static_cast<int>(Int(x));
                break;
            case 67:
                paper = Int(x) != 0;
                break;
            case 100:
                if (x.value != "AcDbEntity") {
                    Put(groups, n, x.code, x.value);
                }
                break;
            default:
                Put(groups, n, x.code, x.value);
                break;
            }
        }
        while (groups.size() > n) {
            surplus_.push_back(std::move(groups.back()));
            groups.pop_back();
        }
        if (c_.End()) {
            EndsInside(e.type, line);
        }
        check.End();
        return e;
    }

    void Objects(std::size_t line)
    {
        for (;;) {
            SkipComments();
            if (c_.End()) {
                EndsInside("セクション OBJECTS", line);
            }
            const DxfRdPair& pr = c_.Pair();
            if (pr.code == 0 && pr.value == "ENDSEC") {
                c_.Next();
                return;
            }
            if (pr.code != 0) {
                fail_.At(pr.line, "オブジェクトのあるべきところにグループ " + std::to_string(pr.code) + " があります");
            }
            const std::string type(pr.value);
            const std::vector<DxfRdHeld> g = Record("セクション OBJECTS", line);
            if (type == "IMAGEDEF") {
                DxfImageDef d;
                std::string handle;
                for (const DxfRdHeld& x : g) {
                    if (x.code == 5) {
                        handle = x.value;
                    } else if (x.code == 1) {
                        d.path = x.value;
                    } else if (x.code == 10) {
                        d.pixelsU = Real(x);
                    } else if (x.code == 20) {
                        d.pixelsV = Real(x);
                    }
                }
                imageDefByHandle_[Upper(handle)] = db_.AddImageDef(std::move(d));
            }
        }
    }

    static std::string Upper(std::string s)
    {
        for (char& c : s) {
            if (c >= 'a' && c <= 'z') {
                c = static_cast<char>(c - 'a' + 'A');
            }
        }
        return s;
    }

    // An IMAGE's 340 names its definition by handle in the file and by index
    // in the database; -1 for a definition the file does not have.
    void ResolveImages(std::vector<DxfEntity>& list)
    {
        for (DxfEntity& e : list) {
            if (e.type != "IMAGE") {
                continue;
            }
            for (DxfGroup& g : e.groups) {
                if (g.code == 340) {
                    const auto it = imageDefByHandle_.find(Upper(g.value));
                    g.value = std::to_string(it == imageDefByHandle_.end() ? -1 : it->second);
                }
            }
        }
    }

    DxfRdCursor& c_;
    std::size_t lastLine_;
    const DxfRdFail& fail_;
    DxfDatabase& db_;
    LoadProgress& progress_;
    DxfEntitySink* sink_;
    bool handing_ = true;
    bool blocksLooked_ = false;
    bool handedOver_ = false;
    DxfEntity spare_;
    std::vector<DxfGroup> surplus_;
    std::map<std::string, int> imageDefByHandle_;
};

std::unique_ptr<DxfDatabase> dxfRdRead(DxfRdInput& in, const std::string& name, CProgressDlg* progress,
                                       DxfEntitySink* sink)
{
    const DxfRdFail fail(name);
    if (in.StartsWith("AutoCAD Binary DXF")) {
        fail.At(1, "バイナリ形式の DXF は読み込めません");
    }
    const std::size_t lines = in.CountLines();
    if (lines % 2 != 0) {
        fail.At(lines, "グループコードの値がないままファイルが終わっています");
    }
    const std::size_t count = lines / 2;
    const DxfRdEncoding enc = dxfRdEncoding(in, count);
    LoadProgress shown(progress, name, "DXFファイルを読み込んでいます: " + name, count);
    for (DxfEntitySink* handTo = sink;; handTo = nullptr) {
        auto db = std::make_unique<DxfDatabase>();
        db->version = DxfVersion::AC1009;
        try {
            DxfRdCursor cursor(in, count, enc, fail);
            DxfRdParser parser(cursor, count == 0 ? 1 : 2 * count, fail, *db, shown, handTo);
            parser.Run();
            return db;
        } catch (const DxfRdAgain&) {
            handTo->Drop();
            in.Rewind();
        }
    }
}

} // namespace

std::unique_ptr<DxfDatabase> ReadDxfText(std::string_view bytes, const std::string& name, CProgressDlg* progress,
                                         DxfEntitySink* sink)
{
    DxfRdInput in(bytes);
    return dxfRdRead(in, name, progress, sink);
}

std::unique_ptr<DxfDatabase> ReadDxfFile(const std::string& path, CProgressDlg* progress, DxfEntitySink* sink)
{
    struct Close {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    const std::unique_ptr<std::FILE, Close> file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        throw CadFileError(path, "DXFファイルを開けません: " + path);
    }
    // The input's own buffer is the only one: reads go straight into it.
    std::setvbuf(file.get(), nullptr, _IONBF, 0);
    DxfRdInput in(file.get(), path);
    return dxfRdRead(in, path, progress, sink);
}

} // namespace tarvek::cad
