// The DXF reader's input: the file read in blocks and its lines counted,
// the encoding from its header, and a pair read line by line and checked in
// full where the fast path of DxfReaderInput.h does not take it.

#include "platform/cadhost/engine/DxfReaderInput.h"

#include "common/Utf8.h"
#include "common/cp932.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace tarvek::cad::dxfrd {

namespace {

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

} // namespace

void DxfRdInput::Rewind()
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

// The number of lines of the file, one blank line left over at the end
// after the last pair not counted; the input is at its start after.
// A file read again later must hold the bytes counted here.
std::size_t DxfRdInput::CountLines()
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

// The bytes not yet given moved to the buffer's front, and the file's
// next bytes after them; a line longer than the buffer doubles it.
void DxfRdInput::Fill()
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

void DxfRdInput::Unreadable() const
{
    throw CadFileError(*path_, "DXFファイルを読めません: " + *path_);
}

// The "\n" of the bytes, eight at a time: in each word the bytes that
// are "\n" get their high bit, exactly (no carry crosses a byte), and
// are counted.
std::size_t DxfRdInput::CountEnds(std::string_view b)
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

// The pair line by line, each checked in full (a pair FastPair does
// not take): kept out of Read, which is small enough to be inlined.
void DxfRdCursor::ReadLines()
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

} // namespace tarvek::cad::dxfrd
