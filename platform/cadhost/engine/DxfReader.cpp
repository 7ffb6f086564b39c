#include "platform/cadhost/engine/DxfReader.h"

#include "common/Utf8.h"
#include "common/cp932.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <thread>
#include <utility>
#include <vector>

namespace tarvek::cad {

namespace {

struct DxfRdPair {
    int code;
    std::string value;
    std::size_t line; // of the code line, from 1
};

enum class DxfRdKind { Text, Real, Integer, Handle, Unknown };

DxfRdKind dxfRdKindOf(int code)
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

std::string_view dxfRdTrim(std::string_view s)
{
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

// One pair from its two lines, the value checked against its code's kind.
DxfRdPair dxfRdPairOf(std::string_view codeLine, std::string_view raw, std::size_t lineNo, DxfRdEncoding enc,
                      const DxfRdFail& fail)
{
    const std::string_view codeText = dxfRdTrim(codeLine);
    int code = 0;
    const auto r = std::from_chars(codeText.data(), codeText.data() + codeText.size(), code);
    if (codeText.empty() || r.ec != std::errc() || r.ptr != codeText.data() + codeText.size()) {
        fail.At(lineNo, "グループコード \"" + std::string(codeText) + "\" が数ではありません");
    }
    switch (dxfRdKindOf(code)) {
    case DxfRdKind::Unknown:
        break;
    case DxfRdKind::Text:
        return {code, dxfRdDecode(raw, enc, fail, lineNo + 1), lineNo};
    case DxfRdKind::Real: {
        const std::string_view v = dxfRdTrim(raw);
        if (!DxfParseNumber(v)) {
            fail.At(lineNo + 1,
                    "グループ " + std::to_string(code) + " の値 \"" + std::string(v) + "\" が数ではありません");
        }
        return {code, std::string(v), lineNo};
    }
    case DxfRdKind::Integer: {
        const std::string_view v = dxfRdTrim(raw);
        long long n = 0;
        const char* first = v.data();
        if (!v.empty() && v.front() == '+') {
            ++first;
        }
        const auto rr = std::from_chars(first, v.data() + v.size(), n);
        if (v.empty() || rr.ec != std::errc() || rr.ptr != v.data() + v.size()) {
            fail.At(lineNo + 1,
                    "グループ " + std::to_string(code) + " の値 \"" + std::string(v) + "\" が整数ではありません");
        }
        return {code, std::to_string(n), lineNo};
    }
    case DxfRdKind::Handle:
        // Not checked as hexadecimal: R12's DIMSTYLE writes block names
        // under code 5, and a handle is only ever looked up, never
        // computed with.
        return {code, std::string(dxfRdTrim(raw)), lineNo};
    }
    fail.At(lineNo, "グループコード " + std::to_string(code) + " は DXF にありません");
}

// The pairs of a file. The storage for all of them is taken at once and
// left untouched; each pair is made in place by the thread that reads it,
// so that a large file's pairs (hundreds of megabytes) are first written
// side by side.
class DxfRdPairList {
public:
    DxfRdPairList() = default;
    explicit DxfRdPairList(std::size_t n) : data_(n == 0 ? nullptr : std::allocator<DxfRdPair>().allocate(n)), size_(n)
    {
    }
    DxfRdPairList(DxfRdPairList&& other) noexcept
        : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)),
          built_(std::exchange(other.built_, false))
    {
    }
    DxfRdPairList& operator=(DxfRdPairList&&) = delete;
    ~DxfRdPairList()
    {
        if (data_ != nullptr) {
            if (built_) {
                std::destroy_n(data_, size_);
            }
            std::allocator<DxfRdPair>().deallocate(data_, size_);
        }
    }

    std::size_t size() const noexcept { return size_; }
    bool empty() const noexcept { return size_ == 0; }
    DxfRdPair& operator[](std::size_t i) noexcept { return data_[i]; }
    const DxfRdPair& operator[](std::size_t i) const noexcept { return data_[i]; }
    const DxfRdPair& back() const noexcept { return data_[size_ - 1]; }
    // Pair i made in place; every one of them must be made before Built.
    void Make(std::size_t i, DxfRdPair pair) { std::construct_at(data_ + i, std::move(pair)); }
    void Unmake(std::size_t first, std::size_t last) noexcept { std::destroy(data_ + first, data_ + last); }
    void Built() noexcept { built_ = true; }

private:
    DxfRdPair* data_ = nullptr;
    std::size_t size_ = 0;
    bool built_ = false;
};

// Lines one after another from pos on: a line ends at "\n", its "\r"
// dropped.
struct DxfRdLines {
    std::string_view bytes;
    std::size_t pos = 0;

    std::string_view Next()
    {
        const std::size_t end = bytes.find('\n', pos);
        std::string_view line = end == std::string_view::npos ? bytes.substr(pos) : bytes.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        pos = end == std::string_view::npos ? bytes.size() : end + 1;
        return line;
    }
};

// From this many pairs on, a file's pairs are read on several threads.
constexpr std::size_t kDxfRdSideBySideFrom = 200000;
constexpr std::size_t kDxfRdSideBySideThreads = 4;
// From this many bytes on, a file's line ends are counted side by side.
constexpr std::size_t kDxfRdCountSideBySideFrom = std::size_t{8} << 20;

// Pairs first to last - 1, their lines starting at byte pos, made in
// place; the first that fails is unmade with the others and its failure
// is thrown.
void dxfRdMakePairs(DxfRdPairList& pairs, std::string_view bytes, std::size_t pos, std::size_t first, std::size_t last,
                    DxfRdEncoding enc, const DxfRdFail& fail)
{
    DxfRdLines lines{bytes, pos};
    std::size_t k = first;
    try {
        for (; k < last; ++k) {
            const std::string_view codeLine = lines.Next();
            const std::string_view raw = lines.Next();
            pairs.Make(k, dxfRdPairOf(codeLine, raw, 2 * k + 1, enc, fail));
        }
    } catch (...) {
        pairs.Unmake(first, k);
        throw;
    }
}

// The pairs of the file with their numbers checked.
DxfRdPairList dxfRdPairs(std::string_view bytes, const DxfRdFail& fail)
{
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") {
        bytes.remove_prefix(3);
    }
    if (bytes.substr(0, 18) == "AutoCAD Binary DXF") {
        fail.At(1, "バイナリ形式の DXF は読み込めません");
    }
    // The lines are taken one after another from the bytes: a list of all of
    // them (13 million in a file of 100,000 entities) cost more than reading
    // them. A line ends at "\n", its "\r" dropped; a file ending in "\n"
    // has no empty line after it.
    // The line ends are counted in four quarters of the bytes, side by side
    // for a large file; the counts also tell where the chunks read side by
    // side begin.
    constexpr std::size_t quarters = kDxfRdSideBySideThreads;
    std::array<std::size_t, quarters + 1> bounds{};
    std::array<std::size_t, quarters + 1> linesBefore{};
    for (std::size_t c = 0; c <= quarters; ++c) {
        bounds[c] = bytes.size() * c / quarters;
    }
    std::array<std::size_t, quarters> ends{};
    auto countEnds = [&bytes, &bounds, &ends](std::size_t c) {
        ends[c] =
            static_cast<std::size_t>(std::count(bytes.begin() + static_cast<std::ptrdiff_t>(bounds[c]),
                                                bytes.begin() + static_cast<std::ptrdiff_t>(bounds[c + 1]), '\n'));
    };
    if (bytes.size() >= kDxfRdCountSideBySideFrom) {
        std::vector<std::jthread> counters;
        for (std::size_t c = 1; c < quarters; ++c) {
            counters.emplace_back(countEnds, c);
        }
        countEnds(0);
    } else {
        for (std::size_t c = 0; c < quarters; ++c) {
            countEnds(c);
        }
    }
    for (std::size_t c = 0; c < quarters; ++c) {
        linesBefore[c + 1] = linesBefore[c] + ends[c];
    }
    std::size_t total = linesBefore[quarters];
    if (!bytes.empty() && bytes.back() != '\n') {
        ++total;
    }
    // A blank line left over at the end after the last pair is dropped.
    if (total % 2 == 1) {
        std::string_view body = bytes;
        if (!body.empty() && body.back() == '\n') {
            body.remove_suffix(1);
        }
        const std::size_t nl = body.rfind('\n');
        std::string_view last = nl == std::string_view::npos ? body : body.substr(nl + 1);
        if (!last.empty() && last.back() == '\r') {
            last.remove_suffix(1);
        }
        if (dxfRdTrim(last).empty()) {
            --total;
        }
    }
    if (total % 2 != 0) {
        fail.At(total, "グループコードの値がないままファイルが終わっています");
    }
    DxfRdLines header{bytes};

    // The encoding from the header, read before any text is decoded.
    DxfRdEncoding enc = DxfRdEncoding::Cp932;
    std::string version;
    std::string codePage;
    if (total >= 4) {
        std::string_view c = header.Next();
        std::string_view v = header.Next();
        for (std::size_t i = 0; i + 3 < total; i += 2) {
            const std::string_view tc = dxfRdTrim(c);
            const std::string_view tv = dxfRdTrim(v);
            if (tc == "0" && tv == "ENDSEC") {
                break;
            }
            // The next pair: its value is the variable's.
            const std::string_view nc = header.Next();
            const std::string_view nv = header.Next();
            if (tc == "9" && tv == "$ACADVER") {
                version = std::string(dxfRdTrim(nv));
            }
            if (tc == "9" && tv == "$DWGCODEPAGE") {
                codePage = std::string(dxfRdTrim(nv));
            }
            c = nc;
            v = nv;
        }
    }
    const std::optional<DxfVersion> ver = DxfVersionFromName(version);
    if (ver && *ver >= DxfVersion::AC1021) {
        enc = DxfRdEncoding::Utf8;
    } else if (DxfNameEqual(codePage, "ANSI_1252") || DxfNameEqual(codePage, "ISO8859-1")) {
        enc = DxfRdEncoding::Latin1;
    }

    // The pairs in chunks that start at a code line, each chunk read by a
    // thread of its own for a large file. A failure is the one of the first
    // pair that fails, as when they are read in turn.
    const std::size_t count = total / 2;
    struct Chunk {
        std::size_t first;
        std::size_t pos;
    };
    std::vector<Chunk> chunks{{0, 0}};
    if (count >= kDxfRdSideBySideFrom) {
        for (std::size_t c = 1; c < quarters; ++c) {
            // The first line that starts after the quarter's bound, and the
            // number of lines before it.
            std::size_t at = bytes.find('\n', bounds[c]);
            if (at == std::string_view::npos) {
                break;
            }
            ++at;
            std::size_t counted = linesBefore[c] + 1;
            if (counted % 2 == 1) {
                // A value line: the chunk starts at the code line after it.
                at = bytes.find('\n', at);
                if (at == std::string_view::npos) {
                    break;
                }
                ++at;
                ++counted;
            }
            const std::size_t first = counted / 2;
            if (first >= count || first <= chunks.back().first) {
                break;
            }
            chunks.push_back({first, at});
        }
    }
    DxfRdPairList pairs(count);
    if (chunks.size() == 1) {
        dxfRdMakePairs(pairs, bytes, 0, 0, count, enc, fail);
        pairs.Built();
        return pairs;
    }
    std::vector<std::exception_ptr> failures(chunks.size());
    auto read = [&](std::size_t c) {
        const std::size_t last = c + 1 < chunks.size() ? chunks[c + 1].first : count;
        try {
            dxfRdMakePairs(pairs, bytes, chunks[c].pos, chunks[c].first, last, enc, fail);
        } catch (...) {
            failures[c] = std::current_exception();
        }
    };
    {
        std::vector<std::jthread> readers;
        for (std::size_t c = 1; c < chunks.size(); ++c) {
            readers.emplace_back(read, c);
        }
        read(0);
    }
    for (std::size_t c = 0; c < chunks.size(); ++c) {
        if (failures[c]) {
            // The chunks that were read whole are unmade before the first
            // failure is thrown; the failed ones unmade their own.
            for (std::size_t d = 0; d < chunks.size(); ++d) {
                if (!failures[d]) {
                    pairs.Unmake(chunks[d].first, d + 1 < chunks.size() ? chunks[d + 1].first : count);
                }
            }
            std::rethrow_exception(failures[c]);
        }
    }
    pairs.Built();
    return pairs;
}

class DxfRdParser {
public:
    DxfRdParser(DxfRdPairList pairs, const DxfRdFail& fail, DxfDatabase& db, LoadProgress& progress)
        : p_(std::move(pairs)), fail_(fail), db_(db), progress_(progress)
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
            if (i_ >= p_.size()) {
                fail_.At(LastLine(), "EOF がないままファイルが終わっています");
            }
            const DxfRdPair& pr = p_[i_];
            if (pr.code == 0 && pr.value == "EOF") {
                break;
            }
            if (pr.code != 0 || pr.value != "SECTION") {
                fail_.At(pr.line, "SECTION のあるべきところに \"" + pr.value + "\" があります");
            }
            ++i_;
            SkipComments();
            if (i_ >= p_.size() || p_[i_].code != 2) {
                fail_.At(i_ < p_.size() ? p_[i_].line : LastLine(), "セクションの名前がありません");
            }
            const std::string name(dxfRdTrim(p_[i_].value));
            const std::size_t sectionLine = p_[i_].line;
            ++i_;
            if (name == "HEADER") {
                Header(sectionLine);
            } else if (name == "TABLES") {
                Tables(sectionLine);
            } else if (name == "BLOCKS") {
                Blocks(sectionLine);
            } else if (name == "ENTITIES") {
                Entities(db_.entities, sectionLine, "ENDSEC", false);
                ++i_;
            } else if (name == "OBJECTS") {
                Objects(sectionLine);
            } else {
                SkipSection(name, sectionLine);
            }
        }
        ResolveImages(db_.entities);
        for (DxfBlock& b : db_.blocks) {
            ResolveImages(b.entities);
        }
        progress_.Finish();
    }

private:
    std::size_t LastLine() const { return p_.empty() ? 1 : p_.back().line + 1; }

    void SkipComments()
    {
        while (i_ < p_.size() && p_[i_].code == 999) {
            ++i_;
        }
    }

    [[noreturn]] void EndsInside(const std::string& what, std::size_t line)
    {
        fail_.At(LastLine(), std::to_string(line) + " 行目からの " + what + " の途中でファイルが終わっています");
    }

    bool AtEndSec() const { return i_ < p_.size() && p_[i_].code == 0 && p_[i_].value == "ENDSEC"; }

    void SkipSection(const std::string& name, std::size_t line)
    {
        while (i_ < p_.size() && !AtEndSec()) {
            ++i_;
        }
        if (i_ >= p_.size()) {
            EndsInside("セクション " + name, line);
        }
        ++i_;
    }

    void Header(std::size_t line)
    {
        DxfHeaderVariable* current = nullptr;
        for (;; ++i_) {
            if (i_ >= p_.size()) {
                EndsInside("セクション HEADER", line);
            }
            const DxfRdPair& pr = p_[i_];
            if (pr.code == 0) {
                if (pr.value != "ENDSEC") {
                    fail_.At(pr.line, "HEADER セクションに \"" + pr.value + "\" があります");
                }
                ++i_;
                return;
            }
            if (pr.code == 999) {
                continue;
            }
            if (pr.code == 9) {
                const std::string name(dxfRdTrim(pr.value));
                if (DxfNameEqual(name, "$ACADVER") || DxfNameEqual(name, "$DWGCODEPAGE") ||
                    DxfNameEqual(name, "$HANDSEED")) {
                    current = nullptr;
                    if (i_ + 1 < p_.size() && p_[i_ + 1].code != 0 && p_[i_ + 1].code != 9) {
                        const std::string v(dxfRdTrim(p_[i_ + 1].value));
                        if (DxfNameEqual(name, "$ACADVER")) {
                            const std::optional<DxfVersion> ver = DxfVersionFromName(v);
                            if (!ver) {
                                fail_.At(p_[i_ + 1].line + 1, "版 \"" + v + "\" を知りません");
                            }
                            db_.version = *ver;
                        } else if (DxfNameEqual(name, "$DWGCODEPAGE")) {
                            db_.codePage = v;
                        }
                        ++i_;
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
            current->values.push_back({pr.code, pr.value});
        }
    }

    // The groups of one record or entity from i_ (its 0 pair) to the next 0
    // pair, which i_ is left at.
    // Record without the copy: past the record's groups, to its end.
    void Skip(const std::string& inside, std::size_t line)
    {
        ++i_;
        while (i_ < p_.size() && p_[i_].code != 0) {
            ++i_;
        }
        if (i_ >= p_.size()) {
            EndsInside(inside, line);
        }
    }

    std::vector<DxfRdPair> Record(const std::string& inside, std::size_t line)
    {
        std::vector<DxfRdPair> g;
        ++i_;
        while (i_ < p_.size() && p_[i_].code != 0) {
            g.push_back(p_[i_]);
            ++i_;
        }
        if (i_ >= p_.size()) {
            EndsInside(inside, line);
        }
        return g;
    }

    void Tables(std::size_t line)
    {
        for (;;) {
            SkipComments();
            if (i_ >= p_.size()) {
                EndsInside("セクション TABLES", line);
            }
            const DxfRdPair& pr = p_[i_];
            if (pr.code == 0 && pr.value == "ENDSEC") {
                ++i_;
                return;
            }
            if (pr.code != 0 || pr.value != "TABLE") {
                fail_.At(pr.line, "TABLE のあるべきところに \"" + pr.value + "\" があります");
            }
            const std::size_t tableLine = pr.line;
            const std::vector<DxfRdPair> head = Record("表", tableLine);
            std::string table;
            for (const DxfRdPair& g : head) {
                if (g.code == 2) {
                    table = std::string(dxfRdTrim(g.value));
                    break;
                }
            }
            for (;;) {
                if (i_ >= p_.size()) {
                    EndsInside("表 " + table, tableLine);
                }
                const DxfRdPair& entry = p_[i_];
                if (entry.value == "ENDTAB") {
                    ++i_;
                    break;
                }
                if (entry.value == "ENDSEC") {
                    fail_.At(entry.line, "表 " + table + " に ENDTAB がありません");
                }
                const std::string type = entry.value;
                const std::vector<DxfRdPair> g = Record("表 " + table, tableLine);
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

    static double Real(const DxfRdPair& g) { return DxfParseNumber(g.value).value_or(0.0); }
    static long long Int(const DxfRdPair& g) { return std::strtoll(g.value.c_str(), nullptr, 10); }

    void LineType(const std::vector<DxfRdPair>& g)
    {
        DxfLineType lt;
        for (const DxfRdPair& x : g) {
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

    void Layer(const std::vector<DxfRdPair>& g)
    {
        DxfLayer l;
        l.lineType.clear();
        for (const DxfRdPair& x : g) {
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

    void Style(const std::vector<DxfRdPair>& g)
    {
        DxfTextStyle s;
        s.font.clear();
        std::string app;
        for (const DxfRdPair& x : g) {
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
            if (i_ >= p_.size()) {
                EndsInside("セクション BLOCKS", line);
            }
            const DxfRdPair& pr = p_[i_];
            if (pr.code == 0 && pr.value == "ENDSEC") {
                ++i_;
                return;
            }
            if (pr.code != 0 || pr.value != "BLOCK") {
                fail_.At(pr.line, "BLOCK のあるべきところに \"" + pr.value + "\" があります");
            }
            const std::size_t blockLine = pr.line;
            const std::vector<DxfRdPair> g = Record("ブロック", blockLine);
            DxfBlock b;
            for (const DxfRdPair& x : g) {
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
            Entities(b.entities, blockLine, "ENDBLK", true);
            // The ENDBLK record itself.
            Record("ブロック " + b.name, blockLine);
            if (!IsSpaceBlock(b.name)) {
                db_.blocks.push_back(std::move(b));
            }
        }
    }

    // Reads entities up to the 0 pair `end` (left at i_); in a block the
    // section's end before it is an error.
    void Entities(std::vector<DxfEntity>& out, std::size_t line, const char* end, bool inBlock)
    {
        for (;;) {
            SkipComments();
            if (i_ >= p_.size()) {
                EndsInside(inBlock ? "ブロック" : "セクション ENTITIES", line);
            }
            const DxfRdPair& pr = p_[i_];
            if (pr.code != 0) {
                fail_.At(pr.line, "図形のあるべきところにグループ " + std::to_string(pr.code) + " があります");
            }
            if (pr.value == end) {
                return;
            }
            if (pr.value == "ENDSEC" || pr.value == "EOF") {
                fail_.At(pr.line, std::string(end) + " がないまま " + pr.value + " があります");
            }
            progress_.At(i_);
            bool paper = false;
            DxfEntity e = Entity(paper);
            if (e.type == "POLYLINE" || (e.type == "INSERT" && e.GetInt(66, 0) == 1)) {
                const std::size_t seqLine = pr.line;
                for (;;) {
                    if (i_ >= p_.size()) {
                        EndsInside(e.type, seqLine);
                    }
                    const std::string v = p_[i_].value;
                    if (v == "SEQEND") {
                        bool unused = false;
                        Entity(unused);
                        break;
                    }
                    if (v != "VERTEX" && v != "ATTRIB") {
                        fail_.At(p_[i_].line, e.type + " に SEQEND がありません");
                    }
                    bool childPaper = false;
                    e.children.push_back(Entity(childPaper));
                }
            }
            if (!paper) {
                out.push_back(std::move(e));
            }
        }
    }

    // The record's groups are moved out of the pairs, not copied: each pair
    // is read once, and the entities of a large file hold millions.
    DxfEntity Entity(bool& paper)
    {
        DxfEntity e;
        e.type = p_[i_].value;
        const std::size_t line = p_[i_].line;
        const std::size_t first = i_ + 1;
        Skip(e.type, line);
        e.groups.reserve(i_ - first);
        bool inReactors = false;
        bool inXdata = false;
        for (std::size_t k = first; k < i_; ++k) {
            DxfRdPair& x = p_[k];
            if (x.code == 1001) {
                inXdata = true;
            }
            if (inXdata) {
                e.groups.push_back({x.code, std::move(x.value)});
                continue;
            }
            if (x.code == 102) {
                inReactors = !x.value.empty() && x.value.front() == '{';
                continue;
            }
            if (inReactors) {
                continue;
            }
            switch (x.code) {
            case 5:
            case 330:
                break;
            case 8:
                e.layer = std::move(x.value);
                break;
            case 6:
                e.lineType = DxfNameEqual(x.value, "BYLAYER") ? std::string() : std::move(x.value);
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
                    e.groups.push_back({x.code, std::move(x.value)});
                }
                break;
            default:
                e.groups.push_back({x.code, std::move(x.value)});
                break;
            }
        }
        return e;
    }

    void Objects(std::size_t line)
    {
        for (;;) {
            SkipComments();
            if (i_ >= p_.size()) {
                EndsInside("セクション OBJECTS", line);
            }
            const DxfRdPair& pr = p_[i_];
            if (pr.code == 0 && pr.value == "ENDSEC") {
                ++i_;
                return;
            }
            if (pr.code != 0) {
                fail_.At(pr.line, "オブジェクトのあるべきところにグループ " + std::to_string(pr.code) + " があります");
            }
            const std::string type = pr.value;
            const std::vector<DxfRdPair> g = Record("セクション OBJECTS", line);
            if (type == "IMAGEDEF") {
                DxfImageDef d;
                std::string handle;
                for (const DxfRdPair& x : g) {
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

    DxfRdPairList p_;
    const DxfRdFail& fail_;
    DxfDatabase& db_;
    LoadProgress& progress_;
    std::size_t i_ = 0;
    std::map<std::string, int> imageDefByHandle_;
};

} // namespace

std::unique_ptr<DxfDatabase> ReadDxfText(std::string_view bytes, const std::string& name, CProgressDlg* progress)
{
    const DxfRdFail fail(name);
    auto db = std::make_unique<DxfDatabase>();
    db->version = DxfVersion::AC1009;
    DxfRdPairList pairs = dxfRdPairs(bytes, fail);
    LoadProgress shown(progress, name, "DXFファイルを読み込んでいます: " + name, pairs.size());
    DxfRdParser parser(std::move(pairs), fail, *db, shown);
    parser.Run();
    return db;
}

std::unique_ptr<DxfDatabase> ReadDxfFile(const std::string& path, CProgressDlg* progress)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw CadFileError(path, "DXFファイルを開けません: " + path);
    }
    // Straight into one text, room made for the file's size: through a
    // string stream the bytes of a large file were copied twice more.
    std::string bytes;
    std::error_code sizeError;
    const std::uintmax_t size = std::filesystem::file_size(path, sizeError);
    if (!sizeError) {
        bytes.reserve(static_cast<std::size_t>(size));
    }
    std::vector<char> block(1 << 16);
    while (in.read(block.data(), static_cast<std::streamsize>(block.size())) || in.gcount() > 0) {
        bytes.append(block.data(), static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad()) {
        throw CadFileError(path, "DXFファイルを読めません: " + path);
    }
    return ReadDxfText(bytes, path, progress);
}

} // namespace tarvek::cad
