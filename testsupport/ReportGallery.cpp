#include "testsupport/ReportGallery.h"

#include "testsupport/GalleryRaster.h"
#include "testsupport/OfficePdf.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <regex>
#include <sstream>
#include <tuple>

#ifndef TARVEK_GALLERY_BUILD_DIR
#define TARVEK_GALLERY_BUILD_DIR "."
#endif

namespace tarvek::test_support::gallery {

namespace fs = std::filesystem;

fs::path Folder(const std::string& family)
{
    const char* root = std::getenv("TARVEK_REPORT_GALLERY");
    const fs::path base =
        root != nullptr && *root != '\0' ? fs::path(root) : fs::path(TARVEK_GALLERY_BUILD_DIR) / "report-gallery";
    const fs::path folder = base / family;
    fs::create_directories(folder);
    return folder;
}

fs::path Write(const fs::path& file, std::string_view bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return file;
}

std::vector<std::string> PageTexts(const fs::path& pdf)
{
    const int pages = PdfPages(pdf);
    if (pages <= 0)
        return {};
    // pdftotext ends every page with a form feed.
    const std::string all = PdfText(pdf);
    std::vector<std::string> texts;
    std::size_t at = 0;
    while (static_cast<int>(texts.size()) < pages) {
        const std::size_t end = all.find('\f', at);
        texts.push_back(all.substr(at, end == std::string::npos ? std::string::npos : end - at));
        if (end == std::string::npos)
            break;
        at = end + 1;
    }
    texts.resize(static_cast<std::size_t>(pages));
    return texts;
}

namespace {

// One character of a UTF-8 text, as its code point, and how many bytes it
// takes.
struct Char {
    char32_t code = 0;
    std::size_t size = 0;
};

Char At(std::string_view s, std::size_t i)
{
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[i + k]); };
    const unsigned char c = b(0);
    if (c < 0x80)
        return {c, 1};
    if ((c & 0xE0) == 0xC0 && i + 1 < s.size())
        return {static_cast<char32_t>(((c & 0x1F) << 6) | (b(1) & 0x3F)), 2};
    if ((c & 0xF0) == 0xE0 && i + 2 < s.size())
        return {static_cast<char32_t>(((c & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F)), 3};
    if ((c & 0xF8) == 0xF0 && i + 3 < s.size())
        return {
            static_cast<char32_t>(((c & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F)),
            4};
    return {c, 1};
}

// The code points of `s`, full-width digits, dots, equals signs and the
// ideographic blank taken to their half-width forms.
std::u32string Folded(std::string_view s, std::vector<std::size_t>* offsets = nullptr)
{
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        if (offsets != nullptr)
            offsets->push_back(i);
        const Char c = At(s, i);
        i += c.size;
        char32_t code = c.code;
        if (code >= U'０' && code <= U'９')
            code = U'0' + (code - U'０');
        else if (code == U'．')
            code = U'.';
        else if (code == U'＝')
            code = U'=';
        else if (code == U'\u3000' || code == U'\t')
            code = U' ';
        out += code;
    }
    if (offsets != nullptr)
        offsets->push_back(s.size());
    return out;
}

bool IsDigit(char32_t c)
{
    return c >= U'0' && c <= U'9';
}
bool IsLatin(char32_t c)
{
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

// Whether a heading's title may begin with `c`: kana, an ideograph or a
// full-width letter; a value's unit, an operator or a digit may not.
bool StartsATitle(char32_t c)
{
    return (c >= 0x3040 && c <= 0x30FF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xFF21 && c <= 0xFF5A);
}

// A title that opens with a product's or a material's Latin name: two
// capitals or more, then (after a blank perhaps) a Japanese word: "RC受圧板",
// "KTB プレートの検討"; a unit ("MN 以下", "N/mm2") is none.
bool IsProductName(std::u32string_view title)
{
    std::size_t i = 0;
    while (i < title.size() && title[i] >= U'A' && title[i] <= U'Z')
        ++i;
    if (i < 2 || title.substr(0, i) == U"MN" || title.substr(0, i) == U"KN" || title.substr(0, i) == U"GN")
        return false;
    if (i < title.size() && title[i] == U' ')
        ++i;
    return i < title.size() && StartsATitle(title[i]);
}

std::u32string Trimmed(std::u32string_view s)
{
    std::size_t a = 0, b = s.size();
    while (a < b && s[a] == U' ')
        ++a;
    while (b > a && (s[b - 1] == U' ' || s[b - 1] == U'\r'))
        --b;
    return std::u32string(s.substr(a, b - a));
}

// A number of a heading: one or two digits, no leading zero.
std::optional<int> Component(std::u32string_view s, std::size_t& at)
{
    std::size_t end = at;
    while (end < s.size() && IsDigit(s[end]))
        ++end;
    const std::size_t n = end - at;
    if (n == 0 || n > 2 || s[at] == U'0')
        return std::nullopt;
    int value = 0;
    for (std::size_t k = at; k < end; ++k)
        value = value * 10 + static_cast<int>(s[k] - U'0');
    at = end;
    return value;
}

// How headings are written: "第６．断面の照査", "１．設計条件", "１．４ 荷重",
// "1.4.2 断面力". A heading of one number needs its dot (a table's row
// number has none); the title begins with a Japanese character.
struct HeadingForm {
    std::u32string_view prefix; // before the first number
    bool dotAfterSingle;        // "１．" needs the dot, "第１" does not
    bool emptyTitle;            // "第５．" alone is a heading (without its title)
};

constexpr HeadingForm kHeadingForms[] = {
    {U"第", false, true},
    {U"", true, false},
};

} // namespace

std::optional<Heading> ParseHeading(std::string_view line)
{
    std::vector<std::size_t> offsets;
    const std::u32string s = Folded(line, &offsets);
    std::size_t first = 0;
    while (first < s.size() && s[first] == U' ')
        ++first;
    for (const HeadingForm& form : kHeadingForms) {
        if (s.compare(first, form.prefix.size(), form.prefix) != 0)
            continue;
        std::size_t at = first + form.prefix.size();
        Heading h;
        bool dot = false;
        while (true) {
            const auto n = Component(s, at);
            if (!n)
                break;
            h.number.push_back(*n);
            // pdftotext may set the dot a box apart ("3 ．", "４   .1").
            std::size_t past = at;
            while (past < s.size() && s[past] == U' ')
                ++past;
            dot = past < s.size() && s[past] == U'.';
            if (dot)
                at = past;
            if (!dot)
                break;
            ++at;
            if (at >= s.size() || !IsDigit(s[at]))
                break;
        }
        if (h.number.empty() || (h.number.size() == 1 && form.dotAfterSingle && !dot))
            continue;
        if (!form.prefix.empty() && at < s.size() && (s[at] == U'章' || s[at] == U'節'))
            ++at;
        const std::u32string title = Trimmed(std::u32string_view(s).substr(at));
        if (title.empty() ? !form.emptyTitle : !StartsATitle(title.front()) && !IsProductName(title))
            continue;
        // The title as the page prints it (its full-width signs kept).
        std::size_t from = at;
        while (from < s.size() && s[from] == U' ')
            ++from;
        std::size_t to = s.size();
        while (to > from && (s[to - 1] == U' ' || s[to - 1] == U'\r'))
            --to;
        h.title = std::string(line.substr(offsets[from], offsets[to] - offsets[from]));
        return h;
    }
    return std::nullopt;
}

namespace {

std::string Numbered(const std::vector<int>& number)
{
    std::string out;
    for (std::size_t k = 0; k < number.size(); ++k)
        out += (k ? "." : "") + std::to_string(number[k]);
    return out;
}

} // namespace

std::string SequenceFault(const std::optional<Heading>& previous, const Heading& next)
{
    const std::vector<int>& n = next.number;
    if (!previous) {
        for (const int v : n)
            if (v != 1)
                return "the first heading is " + Numbered(n) + ", not 1";
        return {};
    }
    const std::vector<int>& p = previous->number;
    if (n == p)
        return "heading " + Numbered(n) + " repeats";
    // The first child: 1.2 → 1.2.1.
    if (n.size() == p.size() + 1 && std::equal(p.begin(), p.end(), n.begin()) && n.back() == 1)
        return {};
    // The next at its own level or one above: 1.2.3 → 1.2.4, 1.3 or 2.
    if (n.size() <= p.size() && std::equal(n.begin(), n.end() - 1, p.begin()) && n.back() == p[n.size() - 1] + 1)
        return {};
    return "heading " + Numbered(n) + " does not follow " + Numbered(p);
}

namespace {

struct Symbol {
    std::u32string_view name;
    bool stress; // σ, τ: a force per area; Td: a force
};

constexpr Symbol kSymbols[] = {{U"Td", false}, {U"σ", true}, {U"τ", true}};

// Where each "Td ＝", "σck ＝", "τa ＝" of `s` starts, its symbol, and where
// its value begins (after the equals sign).
struct Statement {
    std::size_t start;
    std::size_t value;
    const Symbol* symbol;
};

std::vector<Statement> Statements(const std::u32string& s)
{
    std::vector<Statement> out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        for (const Symbol& sym : kSymbols) {
            if (s.compare(i, sym.name.size(), sym.name) != 0)
                continue;
            if (i > 0 && (IsLatin(s[i - 1]) || IsDigit(s[i - 1])))
                continue;
            // A symbol inside an expression ("qu = 10 × τ = 7.8") is no
            // statement of its own.
            std::size_t before = i;
            while (before > 0 && s[before - 1] == U' ')
                --before;
            if (before > 0 && std::u32string_view(U"×*/／+-－・").find(s[before - 1]) != std::u32string_view::npos)
                continue;
            // Its subscript ("ck", "'ba", "a1"), then the equals sign.
            std::size_t at = i + sym.name.size();
            std::size_t sub = 0;
            while (at < s.size() && sub < 6 && (IsLatin(s[at]) || IsDigit(s[at]) || s[at] == U'\'' || s[at] == U'’')) {
                ++at;
                ++sub;
            }
            if (sym.name == U"Td" && sub > 0)
                continue; // "Tdx" is another value
            while (at < s.size() && s[at] == U' ')
                ++at;
            if (at < s.size() && s[at] == U'=')
                out.push_back({i, at + 1, &sym});
        }
    }
    return out;
}

bool IsUnitOf(const Symbol& symbol, std::u32string_view unit)
{
    // "／Zx" divides by a symbol: the formula goes on, no unit.
    if (unit.empty() || unit.front() == U'/' || unit.front() == U'／')
        return false;
    if (symbol.stress) {
        return unit.find(U'/') != std::u32string_view::npos || unit.find(U'／') != std::u32string_view::npos ||
               unit.find(U"Pa") != std::u32string_view::npos || unit.find(U'㎫') != std::u32string_view::npos;
    }
    for (const std::u32string_view force : {U"kN", U"MN", U"N", U"tf", U"kgf", U"t", U"ｋＮ", U"ｔｆ", U"Ｎ"})
        if (unit.substr(0, force.size()) == force)
            return true;
    return false;
}

} // namespace

std::string UnitFault(std::string_view line)
{
    std::vector<std::size_t> offsets;
    const std::u32string s = Folded(line, &offsets);
    const std::vector<Statement> statements = Statements(s);
    for (std::size_t k = 0; k < statements.size(); ++k) {
        const Statement& st = statements[k];
        const std::size_t next = k + 1 < statements.size() ? statements[k + 1].start : s.size();
        // The statement ends where the line goes on with something else: a
        // bracketed remark, a comma, a sentence, or the next column of the
        // page (a gap of blanks), once a number has been written.
        // A gap between an operator and its operand ("=      1.94", "1.5    ×")
        // is the page's boxes, not a new column.
        const auto isOperator = [](char32_t c) {
            return std::u32string_view(U"=×*/／+＋-－≦≧＜＞<>").find(c) != std::u32string_view::npos;
        };
        // The next symbol of its own with its equals sign ("N/mm2 j ＝ 0.868",
        // "kN α ＝ 30.0") begins the next statement; a unit before an
        // equals sign ("200.0 kN ＝ 20.4 tf") does not.
        const auto beginsAStatement = [&](std::size_t at) {
            std::size_t w = at;
            while (w < next && s[w] != U' ' && s[w] != U'=' && !isOperator(s[w]))
                ++w;
            const bool letter = IsLatin(s[at]) || (s[at] >= U'\u0370' && s[at] <= U'\u03FF');
            if (w == at || !letter || IsUnitOf(*st.symbol, std::u32string_view(s).substr(at, w - at)))
                return false;
            while (w < next && s[w] == U' ')
                ++w;
            return w < next && s[w] == U'=';
        };
        std::size_t end = st.value;
        bool number = false;
        char32_t lastNonBlank = U'=';
        for (int blanks = 0; end < next; ++end) {
            const char32_t c = s[end];
            if (c == U' ') {
                ++blanks;
                continue;
            }
            if (c == U'[' || c == U'［' || c == U'、' || c == U'，' || c == U'。' || c == U',')
                break;
            if (number && blanks >= 1 && !isOperator(lastNonBlank) && lastNonBlank != U'(' && lastNonBlank != U'（' &&
                beginsAStatement(end))
                break;
            if (number && blanks >= 3 && !isOperator(lastNonBlank) && lastNonBlank != U'(' && lastNonBlank != U'（' &&
                !isOperator(c))
                break;
            if (number && c != U'㎜' && c != U'㎟' && c != U'㎠' && StartsATitle(c))
                break;
            if (IsDigit(c))
                number = true;
            blanks = 0;
            lastNonBlank = c;
        }
        // The statement's result: the last number after its last equals
        // sign. A digit after a letter belongs to a symbol or a unit ("mm2",
        // "LM1").
        std::size_t from = st.value;
        for (std::size_t i = st.value; i < end; ++i)
            if (s[i] == U'=')
                from = i + 1;
        std::size_t lastEnd = std::u32string::npos;
        for (std::size_t i = from; i < end; ++i) {
            if (!IsDigit(s[i]) || (i > 0 && (IsLatin(s[i - 1]) || s[i - 1] == U'.' || IsDigit(s[i - 1]))))
                continue;
            std::size_t j = i;
            while (j < end && (IsDigit(s[j]) || (s[j] == U'.' && j + 1 < end && IsDigit(s[j + 1]))))
                ++j;
            // A raised square or cube that pdftotext set apart from its unit
            // ("N/mm 2") belongs to the unit, not to the values.
            std::size_t before = i;
            while (before > from && s[before - 1] == U' ')
                --before;
            if (j == i + 1 && (s[i] == U'2' || s[i] == U'3') && before < i && before > from && IsLatin(s[before - 1])) {
                i = j - 1;
                continue;
            }
            lastEnd = j;
            i = j - 1;
        }
        if (lastEnd == std::u32string::npos)
            continue; // in symbols only
        // Its unit: after blanks or an opening bracket, and perhaps in a box
        // of its own ("1.0     ( N /mm²)"), up to its closing bracket or the
        // next column; the blanks pdftotext puts between boxes taken out.
        std::size_t u = lastEnd;
        while (u < next && (s[u] == U' ' || s[u] == U'(' || s[u] == U'（' || s[u] == U'['))
            ++u;
        std::u32string unit;
        for (std::size_t ue = u, blanks = 0; ue < next; ++ue) {
            const char32_t c = s[ue];
            if (c == U')' || c == U'）' || c == U']' || c == U'、' || (blanks = c == U' ' ? blanks + 1 : 0) >= 3)
                break;
            if (c != U' ')
                unit += c;
        }
        if (!IsUnitOf(*st.symbol, unit)) {
            // The statement as the page prints it, up to its last number.
            return std::string(line.substr(offsets[st.start], offsets[lastEnd] - offsets[st.start])) + " has no unit";
        }
    }
    return {};
}

namespace {

// A character of a Japanese word: kana, the long-vowel mark, an ideograph.
bool IsJapanese(char32_t c)
{
    return ((c >= 0x3041 && c <= 0x30FF) && c != U'・') || (c >= 0x4E00 && c <= 0x9FFF) || c == U'々';
}

bool IsDash(char32_t c)
{
    return c == U'－' || c == U'-' || c == U'—' || c == U'―' || c == U'‐' || c == U'ー';
}

// The units a value of the reports is printed with, longest first, as the
// page prints them (pdftotext sets a raised square a line above: "mm ").
constexpr std::u32string_view kUnits[] = {
    U"kgf/cm²", U"kgf/cm2", U"kgf/cm", U"N/mm²", U"N/mm2", U"N/mm",  U"kN/m²", U"kN/m2", U"kN/本", U"kN/m", U"tf/m²",
    U"tf/m2",   U"tf/本",   U"kN·m",   U"kN・m", U"tf·m",  U"tf・m", U"N·mm",  U"N・mm", U"mm²",   U"mm2",  U"cm²",
    U"cm2",     U"m²",      U"m2",     U"mm",    U"cm",    U"kgf",   U"kN",    U"tf",    U"千円",  U"m",    U"N",
    U"°",       U"度",      U"本",     U"枚",    U"個",    U"基",    U"円",    U"%",
};

} // namespace

std::string MissingWordFault(std::string_view line)
{
    std::vector<std::size_t> offsets;
    const std::u32string s = Folded(line, &offsets);
    for (std::size_t i = 0; i + 2 < s.size(); ++i) {
        if (!IsJapanese(s[i]) || s[i + 1] != U' ')
            continue;
        std::size_t j = i + 1;
        while (j < s.size() && s[j] == U' ')
            ++j;
        // A particle that takes the word before it, then the sentence going
        // on: "を", "は", "が", "で", "へ", "も", "から", "より".
        std::size_t particle = 0;
        for (const std::u32string_view p : {U"から", U"より", U"を", U"は", U"が", U"で", U"へ", U"も"})
            if (s.compare(j, p.size(), p) == 0) {
                particle = p.size();
                break;
            }
        if (particle == 0 || j + particle >= s.size())
            continue;
        const char32_t after = s[j + particle];
        if (!IsJapanese(after) && after != U'、')
            continue;
        return "a word is missing before \"" +
               std::string(line.substr(offsets[j], offsets[j + particle] - offsets[j])) + "\": " +
               std::string(line.substr(offsets[i], offsets[std::min(s.size(), j + particle + 4)] - offsets[i]));
    }
    return {};
}

std::string MissingValueFault(std::string_view line)
{
    std::vector<std::size_t> offsets;
    const std::u32string s = Folded(line, &offsets);
    for (std::size_t e = 0; e < s.size(); ++e) {
        if (s[e] != U'=')
            continue;
        std::size_t at = e + 1;
        const auto blanks = [&] {
            while (at < s.size() && s[at] == U' ')
                ++at;
        };
        blanks();
        if (at < s.size() && IsDash(s[at])) {
            ++at;
            blanks();
        }
        bool bracket = false;
        if (at < s.size() && (s[at] == U'(' || s[at] == U'（')) {
            bracket = true;
            ++at;
            blanks();
        }
        std::size_t unit = 0;
        for (const std::u32string_view u : kUnits)
            if (s.compare(at, u.size(), u) == 0) {
                unit = u.size();
                break;
            }
        if (unit == 0)
            continue;
        at += unit;
        if (at < s.size() && (IsLatin(s[at]) || IsDigit(s[at]) ||
                              std::u32string_view(U"/／・·×*＊+＋-－^").find(s[at]) != std::u32string_view::npos))
            continue; // a longer name ("mmax", "m/s") or a symbol in a formula ("m・σs")
        blanks();
        if (bracket) {
            if (at >= s.size() || (s[at] != U')' && s[at] != U'）'))
                continue;
            ++at;
        }
        // Nothing more of the statement: the line's end, the next column, the
        // next caption.
        std::size_t gap = at;
        while (gap < s.size() && s[gap] == U' ')
            ++gap;
        if (gap < s.size() && gap - at < 2 && !IsJapanese(s[gap]) && s[gap] != U'、' && s[gap] != U'。')
            continue;
        std::size_t from = e;
        while (from > 0 && s[from - 1] == U' ')
            --from;
        std::size_t name = from;
        while (name > 0 && s[name - 1] != U' ')
            --name;
        return "no value before its unit: " + std::string(line.substr(offsets[name], offsets[at] - offsets[name]));
    }
    return {};
}

namespace {

// A page number alone on its line: "3", "- 3 -", "3 / 9".
bool IsPageNumber(const std::u32string& line)
{
    bool digit = false;
    for (const char32_t c : line) {
        if (IsDigit(c))
            digit = true;
        else if (c != U' ' && c != U'-' && c != U'－' && c != U'/' && c != U'P' && c != U'.')
            return false;
    }
    return digit;
}

// A line of raised signs alone, which pdftotext sets apart from the line
// they belong to ("2      2" above "(N/mm    )"): single digits and blanks.
bool IsRaisedMarks(const std::u32string& line)
{
    if (line.empty())
        return false;
    for (std::size_t i = 0; i < line.size(); ++i)
        if (line[i] != U' ' &&
            !(IsDigit(line[i]) && (i == 0 || line[i - 1] == U' ') && (i + 1 == line.size() || line[i + 1] == U' ')))
            return false;
    return true;
}

// The first template field of `line` ("#ds#"), or empty.
std::string TemplateField(std::string_view line)
{
    for (std::size_t a = line.find('#'); a != std::string_view::npos; a = line.find('#', a + 1)) {
        std::size_t b = a + 1;
        while (b < line.size() && line[b] != '#' && line[b] != ' ' && line[b] != '\t')
            ++b;
        if (b < line.size() && line[b] == '#' && b > a + 1)
            return std::string(line.substr(a, b - a + 1));
    }
    return {};
}

} // namespace

namespace {

// The lines of a page's text, numbered from 1, blanks at the ends trimmed.
struct PageLine {
    int number;
    std::u32string folded; // Folded and trimmed
    std::string text;      // as printed
};

std::vector<PageLine> LinesOf(const std::string& page)
{
    std::vector<PageLine> lines;
    std::istringstream in(page);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        std::u32string folded = Trimmed(Folded(line));
        if (!folded.empty())
            lines.push_back({number, std::move(folded), line});
    }
    return lines;
}

// A verdict of a check: "OUT" or "NG" as a word of its own.
bool SaysOut(const std::u32string& line)
{
    for (const std::u32string_view word : {U"OUT", U"NG", U"ＯＵＴ", U"ＮＧ"}) {
        for (std::size_t at = line.find(word); at != std::u32string::npos; at = line.find(word, at + 1)) {
            const std::size_t end = at + word.size();
            const auto letter = [](char32_t c) { return IsLatin(c) || (c >= U'Ａ' && c <= U'ｚ'); };
            if ((at == 0 || !letter(line[at - 1])) && (end == line.size() || !letter(line[end])))
                return true;
        }
    }
    return false;
}

// A sentence saying the design (or a part of it) satisfies: "…を満足する",
// "…は安全である", "…使用できる"; its denials excluded.
bool SaysSatisfied(const std::u32string& line)
{
    for (const std::u32string_view no : {U"満足しない", U"満足できない", U"満足していない", U"満足しな", U"満たさない",
                                         U"満たしていない", U"使用できない", U"安全でない", U"安全ではない"})
        if (line.find(no) != std::u32string::npos)
            return false;
    for (const std::u32string_view yes : {U"満足する", U"満足して", U"満足でき", U"満足すること", U"を満たす",
                                          U"満たしている", U"安全である", U"使用できる", U"問題ない", U"問題はない"})
        if (line.find(yes) != std::u32string::npos)
            return true;
    return false;
}

std::string Trimmed(const std::string& text)
{
    const std::size_t a = text.find_first_not_of(" \t\r");
    const std::size_t b = text.find_last_not_of(" \t\r");
    return a == std::string::npos ? std::string() : text.substr(a, b - a + 1);
}

std::vector<Fault> SummaryFaults(const std::string& name, const std::vector<std::string>& pages)
{
    // Where the document states its verdict as a whole: the summary page
    // ("設計概要") and a chapter of conclusions ("まとめ", "結論") up to the
    // next numbered heading.
    struct At {
        int page;
        const PageLine* line;
    };
    std::vector<std::vector<PageLine>> lines;
    for (const std::string& page : pages)
        lines.push_back(LinesOf(page));
    std::optional<At> out;
    std::vector<At> satisfied;
    for (std::size_t p = 0; p < lines.size(); ++p) {
        const bool summaryPage = pages[p].find("設計概要") != std::string::npos;
        bool conclusions = false;
        for (const PageLine& l : lines[p]) {
            if (const auto h = ParseHeading(l.text))
                conclusions =
                    h->title.find("まとめ") != std::string::npos || h->title.find("結論") != std::string::npos;
            else if (l.folded == U"まとめ" || l.folded.ends_with(U"まとめ"))
                conclusions = true;
            if (!out && SaysOut(l.folded))
                out = At{static_cast<int>(p) + 1, &l};
            if ((summaryPage || conclusions) && SaysSatisfied(l.folded))
                satisfied.push_back(At{static_cast<int>(p) + 1, &l});
        }
    }
    std::vector<Fault> faults;
    if (!out)
        return faults;
    for (const At& s : satisfied)
        faults.push_back({name, s.page, s.line->number, s.line->text,
                          "the summary says the design satisfies while a check is OUT: " + Trimmed(out->line->text)});
    return faults;
}

// A number of a check line, to its thousandths: "55.982" as 55982.
long long Thousandths(const std::string& number)
{
    return std::llround(std::stod(number) * 1000.0);
}

std::vector<Fault> TensionShareFaults(const std::string& name, const std::vector<std::string>& pages)
{
    // The tendon's allowable tension: "0.60・(Tus・N) = 0.60×55.982 = 33.589"
    // puts in the whole tendon's load, which the legend gives as N strands
    // of "より線1本あたり 18.661"; a bearing body's check puts its shares in,
    // "0.60×(37.3215×2) = 44.786". A product that does not give the value
    // the page states beside it is a fault. (A bracket class would match
    // one byte of a full-width sign: alternatives spell them whole.)
    static const std::regex whole(R"(([0-9.]+)・\((Tus|Tys)・N\) = [0-9.]+×([0-9.]+) = ([0-9.]+))");
    static const std::regex shares(R"(([0-9.]+)・\((Tus|Tys)・n\) = [0-9.]+×\(([0-9.]+)×([0-9]+)\) = ([0-9.]+))");
    static const std::regex count(R"(鋼より線本数 *(?:（|\() *([0-9]+) *本)");
    static const std::regex legend(R"((Tus|Tys) *(?:：|:).*あたり *([0-9.]+))");
    std::vector<Fault> faults;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const int page = static_cast<int>(p) + 1;
        struct Whole {
            int line;
            std::string text;
            long long load;
        };
        std::map<std::string, Whole> wholes; // by Tus, Tys
        std::map<std::string, std::pair<int, std::string>> perStrand;
        int strands = 0;
        for (const PageLine& l : LinesOf(pages[p])) {
            std::smatch m;
            if (std::regex_search(l.text, m, whole)) {
                wholes[m[2]] = {l.number, l.text, Thousandths(m[3])};
                if (std::llround(std::stod(m[1]) * std::stod(m[3]) * 1000.0) != Thousandths(m[4]))
                    faults.push_back({name, page, l.number, l.text, "the factor times the load is not " + m[4].str()});
            } else if (std::regex_search(l.text, m, shares)) {
                const double product = std::stod(m[1]) * std::stod(m[3]) * std::stod(m[4]);
                if (std::llround(product * 1000.0) != Thousandths(m[5]))
                    faults.push_back(
                        {name, page, l.number, l.text, "the factor times the shares put in is not " + m[5].str()});
            } else if (std::regex_search(l.text, m, count)) {
                strands = std::stoi(m[1]);
            } else if (std::regex_search(l.text, m, legend)) {
                perStrand[m[1]] = {l.number, m[2]};
            }
        }
        if (strands <= 0)
            continue;
        for (const auto& [load, strand] : perStrand) {
            const auto w = wholes.find(load);
            if (w == wholes.end())
                continue;
            if (std::llround(std::stod(strand.second) * strands * 1000.0) != w->second.load)
                faults.push_back({name, page, strand.first, w->second.text,
                                  std::to_string(strands) + " strands of " + strand.second + " are not the " + load +
                                      " the check puts in"});
        }
    }
    return faults;
}

std::vector<Fault> RepeatedHeadingFaults(const std::string& name, const std::vector<std::string>& pages)
{
    // The same heading where one page ends and the next begins, or at the
    // top of both: a heading left at the foot of its page, or printed again
    // over what follows it. Page numbers and the running header (a line at
    // the top of most pages, a table's heading rows repeated on each page)
    // are not the page's own lines.
    std::vector<std::vector<PageLine>> lines;
    for (const std::string& page : pages) {
        std::vector<PageLine> own;
        for (PageLine& l : LinesOf(page))
            if (!IsPageNumber(l.folded))
                own.push_back(std::move(l));
        lines.push_back(std::move(own));
    }
    std::map<std::u32string, int> tops;
    for (const auto& page : lines) {
        std::set<std::u32string> seen;
        for (std::size_t k = 0; k < page.size() && k < 6; ++k)
            if (seen.insert(page[k].folded).second)
                ++tops[page[k].folded];
    }
    const auto header = [&](const std::u32string& line) {
        return lines.size() >= 3 && tops[line] * 5 >= static_cast<int>(lines.size()) * 4;
    };
    // The first line of a page that is its own, not the running header.
    const auto first = [&](const std::vector<PageLine>& page) -> const PageLine* {
        for (std::size_t k = 0; k < page.size() && k < 4; ++k)
            if (!header(page[k].folded))
                return &page[k];
        return nullptr;
    };
    // A heading by its mark: a number ("１．２"), a square or a bracket.
    const auto marked = [](const PageLine& l) {
        return ParseHeading(l.text).has_value() ||
               std::u32string_view(U"■□◆◇●○【").find(l.folded.front()) != std::u32string_view::npos;
    };
    // Or a line alone that reads as a title: words, no value, no columns.
    const auto headingLike = [&](const PageLine& l) {
        return marked(l) ||
               (l.folded.size() >= 3 && l.folded.size() <= 40 && l.folded.find(U'=') == std::u32string::npos &&
                std::none_of(l.folded.begin(), l.folded.end(), [](char32_t c) { return IsDigit(c); }) &&
                StartsATitle(l.folded.front()) && l.folded.find(U"  ") == std::u32string::npos);
    };
    std::vector<Fault> faults;
    for (std::size_t p = 0; p + 1 < lines.size(); ++p) {
        const PageLine* next = first(lines[p + 1]);
        if (next == nullptr || !headingLike(*next))
            continue;
        const PageLine* foot = lines[p].empty() ? nullptr : &lines[p].back();
        const PageLine* top = first(lines[p]);
        const bool atFoot = foot != nullptr && foot->folded == next->folded && foot != top;
        const bool atTop = top != nullptr && top->folded == next->folded && marked(*next);
        if (atFoot || atTop)
            faults.push_back({name, static_cast<int>(p) + 2, next->number, next->text,
                              std::string(atFoot ? "the heading at the foot of the page before is printed again"
                                                 : "the heading at the top of the page before is printed again")});
    }
    return faults;
}

} // namespace

std::vector<Fault> CheckPages(const fs::path& file, const std::vector<std::string>& pages, const CheckOptions& options)
{
    std::vector<Fault> faults;
    // The folder too: a printed PDF and the PDF of its .docx share a name.
    const std::string folder = file.parent_path().filename().string();
    const std::string name = (folder.empty() ? "" : folder + "/") + file.filename().string();
    if (pages.empty())
        faults.push_back({name, 0, 0, {}, "no pages"});
    std::optional<Heading> previous;
    bool summaryDone = false;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const int page = static_cast<int>(p) + 1;
        std::vector<std::string> lines;
        {
            std::istringstream in(pages[p]);
            for (std::string line; std::getline(in, line);)
                lines.push_back(line);
        }
        // The lines that go on a statement above, checked with it.
        std::vector<bool> continued(lines.size(), false);
        bool content = false;
        for (std::size_t k = 0; k < lines.size(); ++k) {
            const std::string& line = lines[k];
            const int number = static_cast<int>(k) + 1;
            const std::u32string folded = Trimmed(Folded(line));
            if (folded.empty())
                continue;
            if (!IsPageNumber(folded))
                content = true;
            if (const std::string field = TemplateField(line); !field.empty())
                faults.push_back({name, page, number, line, "template field " + field});
            if (std::string why = MissingWordFault(line); !why.empty())
                faults.push_back({name, page, number, line, std::move(why)});
            if (std::string why = MissingValueFault(line); !why.empty())
                faults.push_back({name, page, number, line, std::move(why)});
            if (options.units && !continued[k])
                if (std::string why = UnitFault(line); !why.empty()) {
                    // A formula whose result the page sets below, on lines
                    // that open with the equals sign.
                    std::string statement = line;
                    bool goesOn = false;
                    for (std::size_t j = k + 1; j < lines.size(); ++j) {
                        std::size_t at = j;
                        while (at < lines.size() && IsRaisedMarks(Trimmed(Folded(lines[at]))))
                            ++at;
                        if (at == lines.size() || !Trimmed(Folded(lines[at])).starts_with(U'='))
                            break;
                        statement += " " + lines[at];
                        continued[at] = true;
                        goesOn = true;
                        j = at;
                    }
                    if (goesOn)
                        why = UnitFault(statement);
                    if (!why.empty())
                        faults.push_back({name, page, number, goesOn ? statement : line, why});
                }
            if (!options.headings)
                continue;
            if (const auto h = ParseHeading(line)) {
                if (h->title.empty())
                    faults.push_back({name, page, number, line, "heading " + Numbered(h->number) + " has no title"});
                if (const std::string why = SequenceFault(previous, *h); !why.empty())
                    faults.push_back({name, page, number, line, why});
                previous = h;
            }
        }
        if (!content)
            faults.push_back({name, page, 0, {}, "empty page"});
        // The summary page ("設計概要") the reports open with is a document of
        // its own: the report's numbering starts again after it, once.
        if (!summaryDone && pages[p].find("設計概要") != std::string::npos) {
            summaryDone = true;
            previous.reset();
        }
    }
    for (Fault& f : SummaryFaults(name, pages))
        faults.push_back(std::move(f));
    for (Fault& f : RepeatedHeadingFaults(name, pages))
        faults.push_back(std::move(f));
    for (Fault& f : TensionShareFaults(name, pages))
        faults.push_back(std::move(f));
    std::stable_sort(faults.begin(), faults.end(), [](const Fault& a, const Fault& b) {
        return std::tie(a.page, a.line) < std::tie(b.page, b.line);
    });
    return faults;
}

std::vector<Fault> CheckLooks(const fs::path& file, const std::vector<std::string>& pages,
                              const std::vector<PageLook>& looks)
{
    const std::string folder = file.parent_path().filename().string();
    const std::string name = (folder.empty() ? "" : folder + "/") + file.filename().string();
    // Whether a page opens a chapter: a heading of one number, or the summary
    // or title a report opens with, among its first lines (under its running
    // header).
    const auto opensAChapter = [](const std::string& page) {
        int seen = 0;
        for (const PageLine& l : LinesOf(page)) {
            if (IsPageNumber(l.folded))
                continue;
            if (const auto h = ParseHeading(l.text); h && h->number.size() == 1)
                return true;
            if (l.text.find("設計概要") != std::string::npos || l.text.find("報告書") != std::string::npos ||
                l.text.find("計算書") != std::string::npos)
                return true;
            if (++seen == 4)
                break;
        }
        return false;
    };
    std::vector<Fault> faults;
    for (std::size_t p = 0; p < looks.size(); ++p) {
        const int page = static_cast<int>(p) + 1;
        const PageLook& look = looks[p];
        const auto percent = [](double share) { return std::to_string(static_cast<int>(share * 100 + 0.5)) + " %"; };
        const bool last = p + 1 >= looks.size() || p + 1 >= pages.size();
        if (look.writtenShare < 0.2 && !last && !opensAChapter(pages[p + 1]))
            faults.push_back({name, page, 0, "written on " + percent(look.writtenShare) + " of its height",
                              "the page is mostly empty while its chapter goes on over the page"});
        if (look.largestEmptyBlock > 0.15)
            faults.push_back({name, page, 0, "an empty block of " + percent(look.largestEmptyBlock) + " of its height",
                              "an empty block inside the page (a figure or text missing, or the flow broken)"});
        for (int k = 0; k < look.picturesWithoutDrawing; ++k)
            faults.push_back({name, page, 0, {}, "a picture without a drawing in it (a stand-in for the figure)"});
    }
    return faults;
}

std::vector<Fault> CheckPdf(const fs::path& pdf, const CheckOptions& options)
{
    const std::vector<std::string> texts = PageTexts(pdf);
    std::vector<Fault> faults = CheckPages(pdf, texts, options);
    if (!options.looks || texts.empty())
        return faults;
    // 30 dots to the inch tells a written row from an empty one; the pages
    // kept for a person are sharper.
    constexpr double kDpi = 30;
    const std::vector<Raster> rasters = PageRasters(pdf, kDpi);
    const std::vector<std::vector<Raster>> pictures = PagePictures(pdf, static_cast<int>(rasters.size()));
    std::vector<PageLook> looks;
    for (std::size_t p = 0; p < rasters.size(); ++p) {
        PageLook look{WrittenShare(rasters[p], kDpi), LargestEmptyBlock(rasters[p]), 0};
        for (const Raster& picture : pictures[p])
            look.picturesWithoutDrawing += HoldsADrawing(picture) ? 0 : 1;
        looks.push_back(look);
    }
    for (Fault& f : CheckLooks(pdf, texts, looks))
        faults.push_back(std::move(f));
    std::stable_sort(faults.begin(), faults.end(), [](const Fault& a, const Fault& b) { return a.page < b.page; });
    KeepPagePictures(pdf, pdf.parent_path() / "pages", 60);
    return faults;
}

std::string Describe(const std::vector<Fault>& faults)
{
    std::string out;
    for (const Fault& f : faults) {
        out += f.file + " page " + std::to_string(f.page);
        if (f.line > 0)
            out += " line " + std::to_string(f.line);
        out += ": " + f.what;
        if (!f.text.empty())
            out += "\n    | " + f.text;
        out += "\n";
    }
    return out;
}

std::string FaultKey(const std::string& file, const std::string& what)
{
    std::string key = file + "\t";
    bool blank = false;
    for (const char c : what) {
        if (c == ' ' || c == '\t') {
            blank = true;
            continue;
        }
        if (blank && key.back() != '\t')
            key += ' ';
        blank = false;
        key += c;
    }
    return key;
}

std::multiset<std::string> ReadFaultsLeft(const std::filesystem::path& list)
{
    std::multiset<std::string> keys;
    std::ifstream in(list);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line.front() == '#')
            continue;
        if (const std::size_t tab = line.find('\t'); tab != std::string::npos)
            keys.insert(FaultKey(line.substr(0, tab), line.substr(tab + 1)));
    }
    return keys;
}

FaultsLeftCheck CheckAgainstFaultsLeft(const std::filesystem::path& pdf, const std::multiset<std::string>& left,
                                       const CheckOptions& options)
{
    const std::string file = pdf.parent_path().filename().string() + "/" + pdf.filename().string();
    std::multiset<std::string> expected;
    for (const std::string& key : left)
        if (key.compare(0, file.size() + 1, file + "\t") == 0)
            expected.insert(key);
    FaultsLeftCheck check;
    std::ofstream found(std::filesystem::path(pdf).replace_extension(".faults.txt"));
    for (const Fault& f : CheckPdf(pdf, options)) {
        const std::string key = FaultKey(file, f.what);
        found << key << "\n";
        if (const auto known = expected.find(key); known != expected.end())
            expected.erase(known);
        else
            check.fresh.push_back(f);
    }
    check.gone.assign(expected.begin(), expected.end());
    return check;
}

std::string FaultsLeftFailure(const fs::path& pdf, const fs::path& list, const CheckOptions& options)
{
    // Each list is read once a program, however many files it answers for.
    static std::mutex mutex;
    static std::map<fs::path, std::multiset<std::string>> lists;
    std::multiset<std::string> left;
    {
        const std::lock_guard<std::mutex> lock(mutex);
        auto it = lists.find(list);
        if (it == lists.end())
            it = lists.emplace(list, ReadFaultsLeft(list)).first;
        left = it->second;
    }
    const FaultsLeftCheck check = CheckAgainstFaultsLeft(pdf, left, options);
    std::string out = Describe(check.fresh);
    for (const std::string& gone : check.gone)
        out += "no longer on the pages (take it off " + list.filename().string() + "): " + gone + "\n";
    return out;
}

} // namespace tarvek::test_support::gallery
