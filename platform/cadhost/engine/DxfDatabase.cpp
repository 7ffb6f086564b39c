#include "platform/cadhost/engine/DxfDatabase.h"

#include "common/AtomicFile.h"
#include "common/Utf8.h"
#include "common/VbError.h"
#include "common/cp932.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <thread>

namespace tarvek::cad {

namespace {

struct DxfDbVersionName {
    DxfVersion version;
    const char* name;
};
constexpr std::array<DxfDbVersionName, 9> kDxfDbVersionNames{{
    {DxfVersion::AC1009, "AC1009"},
    {DxfVersion::AC1012, "AC1012"},
    {DxfVersion::AC1014, "AC1014"},
    {DxfVersion::AC1015, "AC1015"},
    {DxfVersion::AC1018, "AC1018"},
    {DxfVersion::AC1021, "AC1021"},
    {DxfVersion::AC1024, "AC1024"},
    {DxfVersion::AC1027, "AC1027"},
    {DxfVersion::AC1032, "AC1032"},
}};

char dxfDbLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

template <typename T> T* dxfDbFindByName(std::vector<T>& items, std::string_view name)
{
    for (T& item : items) {
        if (DxfNameEqual(item.name, name)) {
            return &item;
        }
    }
    return nullptr;
}

// The UTF-8 code point at s[i] (well-formed, of length n).

// Control characters in the caret form DXF writes them in (line feed "^J"),
// a caret before a space "^ ", so that no value ever breaks its line.
std::string dxfDbCaret(std::string_view s)
{
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20) {
            out += '^';
            out += static_cast<char>(u + 0x40);
        } else if (c == '^') {
            out += "^ ";
        } else {
            out += c;
        }
    }
    return out;
}

// A value in the file's code page. CP932 has no room for some characters
// (accented Latin letters, many symbols): those are written as \U+XXXX, the
// escape AutoCAD itself writes and reads, rather than lost.
std::string dxfDbEncode(std::string_view utf8, bool toCp932)
{
    const std::string caret = dxfDbCaret(utf8);
    if (!toCp932) {
        return caret;
    }
    try {
        return cp932::fromUtf8(caret);
    } catch (const cp932::ConversionError&) {
    }
    std::string out;
    std::size_t i = 0;
    while (i < caret.size()) {
        std::size_t n = utf8::sequenceLength(caret, i);
        if (n == 0) {
            throw CadFileError({}, "UTF-8 でない文字は書き出せません");
        }
        const std::string_view ch(caret.data() + i, n);
        try {
            out += cp932::fromUtf8(ch);
        } catch (const cp932::ConversionError&) {
            char buf[32];
            const std::uint32_t cp = utf8::codePointAt(caret, i, n);
            if (cp > 0xFFFF) {
                // Beyond the 16 bits of the escape: its UTF-16 surrogates.
                const std::uint32_t v = cp - 0x10000;
                std::snprintf(buf, sizeof buf, "\\U+%04X\\U+%04X", static_cast<unsigned>(0xD800 + (v >> 10)),
                              static_cast<unsigned>(0xDC00 + (v & 0x3FF)));
            } else {
                std::snprintf(buf, sizeof buf, "\\U+%04X", static_cast<unsigned>(cp));
            }
            out += buf;
        }
        i += n;
    }
    return out;
}

// The output of one file: pairs of lines, handles given out in order.
} // namespace

// The writer's own parts that a streamed file keeps between its calls.
namespace dxfdb {

char* dxfDbNumber(double value, char* buf);
void dxfDbCheckInt(int code, long long value);

class DxfDbOut {
public:
    DxfDbOut(bool cp932, unsigned long long& counter) : cp932_(cp932), next_(counter) {}

    void Pair(int code, std::string_view value)
    {
        // Every pair of a file of 100,000 entities comes through here: the
        // code right-aligned in three places as AutoCAD writes it, and a
        // value of plain ASCII (numbers, handles, most names) copied as it
        // is checked, straight into the text, which is kept larger than
        // what is written so that no pair grows it piece by piece. Anything
        // else is written by PairOther, apart, so that this stays small.
        if (code < 0 || code >= 10000) {
            PairOther(code, value);
            return;
        }
        char* p = Code(Room(value.size() + 32), code);
        if (!CopyPlain(value, p)) {
            PairOther(code, value);
            return;
        }
        p += value.size();
        *p++ = '\r';
        *p++ = '\n';
        used_ = static_cast<std::size_t>(p - out_.data());
    }
    // The numbers, integers and handles, most pairs of a file, are written
    // in their place in the text, which needs neither a copy nor a check:
    // they are plain ASCII.
    void Num(int code, double v)
    {
        PairMade(code, [v](char* p) { return dxfDbNumber(v, p); });
    }
    void Int(int code, long long v)
    {
        PairMade(code, [v](char* p) { return std::to_chars(p, p + 24, v).ptr; });
    }
    void Point(int code, double x, double y, double z)
    {
        Num(code, x);
        Num(code + 10, y);
        Num(code + 20, z);
    }
    void Handle(int code, unsigned long long h)
    {
        PairMade(code, [h](char* p) {
            char* const end = std::to_chars(p, p + 24, h, 16).ptr;
            for (char* c = p; c != end; ++c) {
                if (*c >= 'a' && *c <= 'f') {
                    *c = static_cast<char>(*c - 'a' + 'A');
                }
            }
            return end;
        });
    }
    unsigned long long Next() { return next_++; }
    unsigned long long Seed() const { return next_; }
    // The bytes written so far.
    std::size_t Size() const { return used_; }
    // Room for about n bytes at once (taken, not yet touched).
    void Reserve(std::size_t n) { out_.reserve(n); }
    // The text written so far; the output starts empty again.
    std::string Take()
    {
        out_.resize(used_);
        std::string text = std::move(out_);
        out_ = std::string();
        used_ = 0;
        return text;
    }

private:
    // The code of 0 to 9999 right-aligned in three places as AutoCAD writes
    // it, and its line end, at p; where the value goes.
    static char* Code(char* p, int code)
    {
        std::size_t width = 3;
        if (code < 1000) {
            std::memcpy(p, kCodes[static_cast<std::size_t>(code)].data(), 3);
        } else {
            // The extended data's codes (1000 to 1071) of every entity.
            p[0] = static_cast<char>('0' + code / 1000);
            p[1] = static_cast<char>('0' + code / 100 % 10);
            p[2] = static_cast<char>('0' + code / 10 % 10);
            p[3] = static_cast<char>('0' + code % 10);
            width = 4;
        }
        p[width] = '\r';
        p[width + 1] = '\n';
        return p + width + 2;
    }
    // The pair of a value that make(p) writes at p, plain ASCII of at most
    // 40 bytes, returning its end; nothing is written when make throws.
    template <class Make> void PairMade(int code, Make make)
    {
        if (code < 0 || code >= 10000) {
            char buf[48];
            Pair(code, std::string_view(buf, static_cast<std::size_t>(make(buf) - buf)));
            return;
        }
        char* p = make(Code(Room(64), code));
        *p++ = '\r';
        *p++ = '\n';
        used_ = static_cast<std::size_t>(p - out_.data());
    }

    // A pair of a code of five digits or more, or of a value with control
    // characters, carets or what lies beyond ASCII (in the file's code
    // page).
    [[gnu::noinline]] void PairOther(int code, std::string_view value)
    {
        char* p = Room(value.size() + 32);
        char* const first = p;
        if (code >= 0 && code < 1000) {
            std::memcpy(p, kCodes[static_cast<std::size_t>(code)].data(), 3);
            p += 3;
        } else {
            char digits[16];
            const auto size =
                static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, code).ptr - digits);
            for (std::size_t pad = size; pad < 3; ++pad) {
                *p++ = ' ';
            }
            std::memcpy(p, digits, size);
            p += size;
        }
        *p++ = '\r';
        *p++ = '\n';
        if (!CopyPlain(value, p)) {
            const std::size_t head = static_cast<std::size_t>(p - first);
            const std::string encoded = dxfDbEncode(value, cp932_);
            p = Room(head + encoded.size() + 2) + head;
            std::memcpy(p, encoded.data(), encoded.size());
            p += encoded.size();
        } else {
            p += value.size();
        }
        *p++ = '\r';
        *p++ = '\n';
        used_ = static_cast<std::size_t>(p - out_.data());
    }

    // The codes below 1000 right-aligned in three places, looked up.
    static constexpr std::array<std::array<char, 3>, 1000> kCodes = [] {
        std::array<std::array<char, 3>, 1000> codes{};
        for (int c = 0; c < 1000; ++c) {
            codes[static_cast<std::size_t>(c)] = {c >= 100 ? static_cast<char>('0' + c / 100) : ' ',
                                                  c >= 10 ? static_cast<char>('0' + c / 10 % 10) : ' ',
                                                  static_cast<char>('0' + c % 10)};
        }
        return codes;
    }();

    // The value copied to p when it is printable ASCII without a caret,
    // which stands as it is (p has room for it); false, what was copied to be
    // written over, for any other. Eight bytes at a time (a byte below 0x20,
    // at 0x7F or above, or a caret in a word marks it), the rest one by one:
    // a call of memcpy for each short value took longer than the copy.
    static bool CopyPlain(std::string_view v, char* p)
    {
        constexpr std::uint64_t ones = 0x0101010101010101ULL;
        constexpr std::uint64_t highs = 0x8080808080808080ULL;
        auto zeroByte = [](std::uint64_t w) { return (w - ones) & ~w & highs; };
        std::size_t i = 0;
        for (; i + 8 <= v.size(); i += 8) {
            std::uint64_t w = 0;
            std::memcpy(&w, v.data() + i, 8);
            // Below 0x20: (w - 0x20 in each byte) borrows into the high bit
            // where w's own is clear.
            const std::uint64_t low = (w - 0x20 * ones) & ~w & highs;
            if ((w & highs) != 0 || low != 0 || zeroByte(w ^ (0x7F * ones)) != 0 || zeroByte(w ^ (0x5E * ones)) != 0) {
                return false;
            }
            std::memcpy(p + i, &w, 8);
        }
        for (; i < v.size(); ++i) {
            const char c = v[i];
            if (static_cast<unsigned char>(c - 0x20) >= 0x5F || c == '^') {
                return false;
            }
            p[i] = c;
        }
        return true;
    }

    // At least n bytes writable after what is written: the text is made
    // longer a step at a time within its capacity, which doubles when
    // it runs out.
    char* Room(std::size_t n)
    {
        if (out_.size() - used_ < n) {
            Grow(n);
        }
        return out_.data() + used_;
    }
    // Apart, so that Room, in every pair, stays one comparison.
    [[gnu::noinline]] void Grow(std::size_t n)
    {
        const std::size_t want = used_ + n + 65536;
        if (want > out_.capacity()) {
            out_.reserve(std::max(want, 2 * out_.capacity()));
        }
        out_.resize(want);
    }

    bool cp932_;
    // Written up to used_; the rest is room.
    std::string out_;
    std::size_t used_ = 0;
    unsigned long long& next_;
};

// An IMAGEDEF_REACTOR: its handle, the image's and the picture definition's
// index.
struct DxfDbReactor {
    unsigned long long handle;
    unsigned long long image;
    std::size_t def;
};

// Handles of the fixed objects, given before anything is written so that
// every owner handle is known where it is written.
struct DxfDbHandles {
    unsigned long long vportTable, ltypeTable, layerTable, styleTable, viewTable, ucsTable, appidTable, dimstyleTable,
        brTable;
    unsigned long long vportActive, appidAcad, appidOurs, dimstyleStandard;
    unsigned long long modelRecord, paperRecord, modelBlock, modelEnd, paperBlock, paperEnd;
    unsigned long long rootDict, groupDict, layoutDict, modelLayout, paperLayout, imageDict, imageVars;
    std::vector<unsigned long long> ltypes, layers, styles, blockRecords, blockBegins, blockEnds, imageDefs,
        imageDefReactorsOwner;
};

} // namespace dxfdb

using namespace dxfdb;

namespace {

void dxfDbTableStart(DxfDbOut& o, const char* name, unsigned long long handle, std::size_t count)
{
    o.Pair(0, "TABLE");
    o.Pair(2, name);
    o.Handle(5, handle);
    o.Pair(330, "0");
    o.Pair(100, "AcDbSymbolTable");
    // The most entries the table holds, in the 16 bits the group has: a
    // drawing of 40,000 dimensions has as many block records, and a larger
    // number is one no reader takes.
    o.Int(70, static_cast<long long>(std::min<std::size_t>(count, 32767)));
}

void dxfDbRecordStart(DxfDbOut& o, const char* type, unsigned long long handle, unsigned long long owner,
                      const char* subclass, int handleCode = 5)
{
    o.Pair(0, type);
    o.Handle(handleCode, handle);
    o.Handle(330, owner);
    o.Pair(100, "AcDbSymbolTableRecord");
    o.Pair(100, subclass);
}

// The entity and, for an IMAGE, its picture's reactor handle given by the
// caller.
// The groups every entity has, its handle the next.
unsigned long long dxfDbEntityHead(DxfDbOut& o, std::string_view type, std::string_view layer,
                                   std::string_view lineType, int color, int lineWeight, unsigned long long owner)
{
    const unsigned long long handle = o.Next();
    o.Pair(0, type);
    o.Handle(5, handle);
    o.Handle(330, owner);
    o.Pair(100, "AcDbEntity");
    o.Pair(8, layer.empty() ? std::string_view("0") : layer);
    if (!lineType.empty()) {
        o.Pair(6, lineType);
    }
    if (color != 256) {
        o.Int(62, color);
    }
    if (lineWeight != -1) {
        o.Int(370, lineWeight);
    }
    return handle;
}

void dxfDbEntity(DxfDbOut& o, const DxfEntity& e, unsigned long long owner, const DxfDbHandles& h,
                 std::vector<DxfDbReactor>& imageReactors)
{
    const bool image = e.type == "IMAGE";
    const unsigned long long handle = dxfDbEntityHead(o, e.type, e.layer, e.lineType, e.color, e.lineWeight, owner);
    for (const DxfGroup& g : e.groups) {
        if (image && g.code == 340) {
            const long long index = std::strtoll(g.value.c_str(), nullptr, 10);
            if (index < 0 || static_cast<std::size_t>(index) >= h.imageDefs.size()) {
                throw CadFileError({}, "画像の定義がありません");
            }
            o.Handle(340, h.imageDefs[static_cast<std::size_t>(index)]);
            const unsigned long long reactor = o.Next();
            imageReactors.push_back({reactor, handle, static_cast<std::size_t>(index)});
            // The reactor's handle stands in the image's 360 group, which the
            // kind writes after 340 with an empty value.
            continue;
        }
        if (image && g.code == 360) {
            if (imageReactors.empty()) {
                throw CadFileError({}, "画像の定義がありません");
            }
            o.Handle(360, imageReactors.back().handle);
            continue;
        }
        o.Pair(g.code, g.value);
    }
    if (e.children.empty()) {
        return;
    }
    // An INSERT's attributes (or a POLYLINE's vertices), owned by it, and
    // the SEQEND that ends them.
    for (const DxfEntity& child : e.children) {
        dxfDbEntity(o, child, handle, h, imageReactors);
    }
    dxfDbEntityHead(o, "SEQEND", e.layer, {}, 256, -1, handle);
}

void dxfDbPlotSettings(DxfDbOut& o)
{
    o.Pair(100, "AcDbPlotSettings");
    o.Pair(1, "");
    o.Pair(2, "none_device");
    o.Pair(4, "");
    o.Pair(6, "");
    for (int code : {40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 140, 141}) {
        o.Num(code, 0.0);
    }
    o.Num(142, 1.0);
    o.Num(143, 1.0);
    o.Int(70, 688);
    o.Int(72, 1);
    o.Int(73, 0);
    o.Int(74, 5);
    o.Pair(7, "");
    o.Int(75, 16);
    o.Num(147, 1.0);
    o.Int(76, 0);
    o.Int(77, 2);
    o.Int(78, 300);
    o.Num(148, 0.0);
    o.Num(149, 0.0);
}

void dxfDbLayout(DxfDbOut& o, unsigned long long handle, unsigned long long owner, const char* name, int order,
                 unsigned long long record)
{
    o.Pair(0, "LAYOUT");
    o.Handle(5, handle);
    o.Pair(102, "{ACAD_REACTORS");
    o.Handle(330, owner);
    o.Pair(102, "}");
    o.Handle(330, owner);
    dxfDbPlotSettings(o);
    o.Pair(100, "AcDbLayout");
    o.Pair(1, name);
    o.Int(70, 1);
    o.Int(71, order);
    o.Num(10, 0.0);
    o.Num(20, 0.0);
    o.Num(11, 420.0);
    o.Num(21, 297.0);
    o.Point(12, 0.0, 0.0, 0.0);
    o.Point(14, 0.0, 0.0, 0.0);
    o.Point(15, 0.0, 0.0, 0.0);
    o.Num(146, 0.0);
    o.Point(13, 0.0, 0.0, 0.0);
    o.Point(16, 1.0, 0.0, 0.0);
    o.Point(17, 0.0, 1.0, 0.0);
    o.Int(76, 1);
    o.Handle(330, record);
}

} // namespace

const char* DxfVersionName(DxfVersion version)
{
    for (const DxfDbVersionName& v : kDxfDbVersionNames) {
        if (v.version == version) {
            return v.name;
        }
    }
    return "AC1021";
}

std::optional<DxfVersion> DxfVersionFromName(std::string_view name)
{
    for (const DxfDbVersionName& v : kDxfDbVersionNames) {
        if (name == v.name) {
            return v.version;
        }
    }
    // The releases before R12 that wrote DXF with a $ACADVER: R2.5, R2.6,
    // R9 and R10.
    for (std::string_view older : {"AC1002", "AC1003", "AC1004", "AC1006"}) {
        if (name == older) {
            return DxfVersion::AC1009;
        }
    }
    return std::nullopt;
}

int DxfIntegerBits(int code)
{
    if ((code >= 60 && code <= 79) || (code >= 170 && code <= 179) || (code >= 270 && code <= 299) ||
        (code >= 370 && code <= 389) || (code >= 400 && code <= 409) || (code >= 1060 && code <= 1070)) {
        return 16;
    }
    if ((code >= 90 && code <= 99) || (code >= 420 && code <= 429) || (code >= 440 && code <= 459) || code == 1071) {
        return 32;
    }
    if (code >= 160 && code <= 169) {
        return 64;
    }
    return 0;
}

bool DxfIntegerFits(int code, long long value)
{
    switch (DxfIntegerBits(code)) {
    case 16:
        return value >= -32768 && value <= 32767;
    case 32:
        return value >= -2147483648LL && value <= 2147483647LL;
    default:
        return true;
    }
}

std::string DxfIntegerRange(int code)
{
    switch (DxfIntegerBits(code)) {
    case 16:
        return "16 ビットの整数（-32768 から 32767 まで）";
    case 32:
        return "32 ビットの整数（-2147483648 から 2147483647 まで）";
    default:
        return "64 ビットの整数";
    }
}

void DxfEntity::AddInt(int code, long long value)
{
    dxfdb::dxfDbCheckInt(code, value);
    groups.push_back({code, std::to_string(value)});
}

namespace {

// The shortest text of a value below 1e10 that is a decimal of at most
// fourteen digits and twelve places (most numbers of a drawing: 12.5, 0.35,
// 1200, the coordinates of a sheet in metres, 123.456789), as std::to_chars
// writes it, fixed or scientific, whichever is shorter, fixed on a tie
// ("1200", "1e+05", "0.001", "1e-04"); into buf, its end, or null for any
// other value. Such a decimal has fewer digits than any two neighbouring
// doubles need to be told apart: it is the one decimal of its length that
// reads back as the value, a whole number scaled by a power of ten that
// divides back to the value (both exact, the division correctly rounded).
// The general search for the shortest digits was much of writing a large
// drawing.
char* dxfDbShortDecimal(double value, char* buf)
{
    static constexpr double kTens[] = {1.0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12};
    const double a = std::fabs(value);
    if (!(a < 1e10)) {
        return nullptr;
    }
    // The most places after the point that keep the scaled value below
    // 1e14: there the half added is exact and the whole number it truncates
    // to is the nearest (one instruction, where a rounding call of the
    // library was most of the time). A decimal of fewer places that reads
    // back as the value is this one with zeros at its end (the scaled value
    // lies within half a unit of it), so one division tells whether any
    // does, and dropping the zeros finds the fewest places; trying each
    // number of places in turn took a division each. The places are
    // counted down from twelve: the scaled value grows with them (each
    // product rounded, never smaller for more places), and a drawing's
    // numbers mostly keep eight or more.
    int k = 12;
    while (k > 0 && !(a * kTens[k] < 1e14)) {
        --k;
    }
    unsigned long long m = static_cast<unsigned long long>(a * kTens[k] + 0.5);
    if (m == 0 || static_cast<double>(m) / kTens[k] != a) {
        return nullptr;
    }
    // The zeros at the end, four at a time while there are that many.
    while (k >= 4 && m % 10000 == 0) {
        m /= 10000;
        k -= 4;
    }
    while (k > 0 && m % 10 == 0) {
        m /= 10;
        --k;
    }
    char digits[24];
    const int d = static_cast<int>(std::to_chars(digits, digits + sizeof digits, m).ptr - digits);
    // The decimal exponent of the first digit, and the significant digits
    // without the zeros a whole number ends in.
    const int x = d - 1 - k;
    int n = d;
    while (n > 1 && digits[n - 1] == '0') {
        --n;
    }
    const int fixedSize = x >= 0 ? (x + 1) + (k > 0 ? k + 1 : 0) : 2 + k;
    const int ax = x < 0 ? -x : x;
    const int sciSize = n + (n > 1 ? 1 : 0) + 2 + (ax >= 100 ? 3 : 2);
    char* p = buf;
    if (value < 0.0) {
        *p++ = '-';
    }
    if (fixedSize <= sciSize) {
        if (x >= 0) {
            std::memcpy(p, digits, static_cast<std::size_t>(d - k));
            p += d - k;
            if (k > 0) {
                *p++ = '.';
                std::memcpy(p, digits + (d - k), static_cast<std::size_t>(k));
                p += k;
            }
        } else {
            *p++ = '0';
            *p++ = '.';
            for (int z = 0; z < k - d; ++z) {
                *p++ = '0';
            }
            std::memcpy(p, digits, static_cast<std::size_t>(d));
            p += d;
        }
        return p;
    }
    *p++ = digits[0];
    if (n > 1) {
        *p++ = '.';
        std::memcpy(p, digits + 1, static_cast<std::size_t>(n - 1));
        p += n - 1;
    }
    *p++ = 'e';
    *p++ = x < 0 ? '-' : '+';
    *p++ = static_cast<char>('0' + ax / 10);
    *p++ = static_cast<char>('0' + ax % 10);
    return p;
}

} // namespace

namespace dxfdb {

// DxfNumber's text into buf (room for 40 bytes), its end: the writer's own
// pairs and a streamed entity's numbers are written from the stack, never
// made into a string each.
char* dxfDbNumber(double value, char* buf)
{
    if (!std::isfinite(value)) {
        throw CadFileError({}, "有限でない数は書き出せません");
    }
    if (value == 0.0) {
        std::memcpy(buf, "0.0", 3);
        return buf + 3;
    }
    if (char* shortEnd = dxfDbShortDecimal(value, buf)) {
        // At most fourteen digits: the shortest text stands.
        if (std::find_if(buf, shortEnd, [](char c) { return c == '.' || c == 'e'; }) == shortEnd) {
            *shortEnd++ = '.';
            *shortEnd++ = '0';
        }
        return shortEnd;
    }
    // At most sixteen significant digits, as CAD programs write DXF: the
    // seventeenth that the exact text of some doubles needs is below what
    // any drawing holds (0.1 + 0.2 is 0.30000000000000004), and made the
    // files longer and slower to write and to read. The exact text when it
    // is shorter (1e-20, not 9.999999999999999e-21).
    char* end = std::to_chars(buf, buf + 38, value).ptr;
    int digits = 0;
    bool leading = true;
    for (const char* c = buf; c != end && *c != 'e'; ++c) {
        leading = leading && (*c < '1' || *c > '9');
        digits += (*c >= '0' && *c <= '9' && !leading) ? 1 : 0;
    }
    if (digits > 16) {
        end = std::to_chars(buf, buf + 38, value, std::chars_format::general, 16).ptr;
    }
    // Some readers take a group of a real type only with a decimal point.
    if (std::find_if(buf, end, [](char c) { return c == '.' || c == 'e'; }) == end) {
        *end++ = '.';
        *end++ = '0';
    }
    return end;
}

// What DxfEntity::AddInt refuses: a value the code's width cannot hold.
void dxfDbCheckInt(int code, long long value)
{
    if (!DxfIntegerFits(code, value)) {
        throw CadFileError({}, "グループ " + std::to_string(code) + " の値 " + std::to_string(value) + " は " +
                                   DxfIntegerRange(code) + "に収まりません");
    }
}

} // namespace dxfdb

std::string DxfNumber(double value)
{
    char buf[40];
    return std::string(buf, dxfdb::dxfDbNumber(value, buf));
}

std::optional<double> DxfParseNumber(std::string_view text)
{
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    // A decimal of at most fifteen digits without exponent, as nearly every
    // number of a file is: its digits as a whole number and a power of ten
    // are both exact, so one correctly rounded division is the double
    // nearest the decimal, the one the full parse gives.
    {
        static constexpr double kTens[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                           1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
        std::size_t i = !text.empty() && text.front() == '-' ? 1 : 0;
        unsigned long long m = 0;
        int digits = 0;
        int places = -1;
        for (; i < text.size() && digits <= 15; ++i) {
            const char c = text[i];
            if (c >= '0' && c <= '9') {
                m = m * 10 + static_cast<unsigned>(c - '0');
                ++digits;
                places += places >= 0 ? 1 : 0;
            } else if (c == '.' && places < 0) {
                places = 0;
            } else {
                break;
            }
        }
        if (i == text.size() && digits > 0 && digits <= 15) {
            const double v = static_cast<double>(m) / kTens[places < 0 ? 0 : places];
            return text.front() == '-' ? -v : v;
        }
    }
    double v = 0.0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size() || !std::isfinite(v)) {
        return std::nullopt;
    }
    return v;
}

const DxfGroup* DxfEntity::Find(int code) const
{
    for (const DxfGroup& g : groups) {
        if (g.code == code) {
            return &g;
        }
    }
    return nullptr;
}

double DxfEntity::GetDouble(int code, double def) const
{
    const DxfGroup* g = Find(code);
    return g ? DxfParseNumber(g->value).value_or(def) : def;
}

long long DxfEntity::GetInt(int code, long long def) const
{
    const DxfGroup* g = Find(code);
    return g ? DxfLeadingInt(g->value) : def;
}

long long DxfLeadingInt(const std::string& text)
{
    // Digits alone, a minus before or not, as the reader leaves every
    // integer: read straight; anything else as strtoll reads it.
    const std::size_t lead = !text.empty() && text.front() == '-' ? 1 : 0;
    if (text.size() > lead && text.size() - lead <= 18) {
        long long n = 0;
        std::size_t i = lead;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
            n = n * 10 + (text[i] - '0');
        }
        if (i == text.size()) {
            return lead != 0 ? -n : n;
        }
    }
    return std::strtoll(text.c_str(), nullptr, 10);
}

std::string DxfEntity::GetString(int code, std::string def) const
{
    const DxfGroup* g = Find(code);
    return g ? g->value : def;
}

std::string DxfNameKey(std::string_view name)
{
    std::string key(name);
    for (char& c : key) {
        c = dxfDbLower(c);
    }
    return key;
}

bool DxfNameEqual(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (dxfDbLower(a[i]) != dxfDbLower(b[i])) {
            return false;
        }
    }
    return true;
}

DxfDatabase::DxfDatabase()
{
    lineTypes.push_back({"ByBlock", "", {}});
    lineTypes.push_back({"ByLayer", "", {}});
    lineTypes.push_back({"Continuous", "Solid line", {}});
    DxfLayer zero;
    zero.name = "0";
    layers.push_back(zero);
    DxfTextStyle standard;
    standard.name = "Standard";
    styles.push_back(standard);
}

const DxfHeaderVariable* DxfDatabase::FindHeader(std::string_view name) const
{
    for (const DxfHeaderVariable& v : header) {
        if (DxfNameEqual(v.name, name)) {
            return &v;
        }
    }
    return nullptr;
}

void DxfDatabase::SetHeader(std::string name, std::vector<DxfGroup> values)
{
    for (DxfHeaderVariable& v : header) {
        if (DxfNameEqual(v.name, name)) {
            v.values = std::move(values);
            return;
        }
    }
    header.push_back({std::move(name), std::move(values)});
}

void DxfDatabase::SetHeaderPoint(std::string name, double x, double y)
{
    SetHeader(std::move(name), {{10, DxfNumber(x)}, {20, DxfNumber(y)}});
}

void DxfDatabase::SetHeaderPoint3(std::string name, double x, double y, double z)
{
    SetHeader(std::move(name), {{10, DxfNumber(x)}, {20, DxfNumber(y)}, {30, DxfNumber(z)}});
}

DxfLineType* DxfDatabase::FindLineType(std::string_view name)
{
    return dxfDbFindByName(lineTypes, name);
}
const DxfLineType* DxfDatabase::FindLineType(std::string_view name) const
{
    return dxfDbFindByName(const_cast<std::vector<DxfLineType>&>(lineTypes), name);
}
DxfLayer* DxfDatabase::FindLayer(std::string_view name)
{
    return dxfDbFindByName(layers, name);
}
const DxfLayer* DxfDatabase::FindLayer(std::string_view name) const
{
    return dxfDbFindByName(const_cast<std::vector<DxfLayer>&>(layers), name);
}
DxfTextStyle* DxfDatabase::FindStyle(std::string_view name)
{
    return dxfDbFindByName(styles, name);
}
const DxfTextStyle* DxfDatabase::FindStyle(std::string_view name) const
{
    return dxfDbFindByName(const_cast<std::vector<DxfTextStyle>&>(styles), name);
}
DxfBlock* DxfDatabase::FindBlock(std::string_view name)
{
    return const_cast<DxfBlock*>(FindBlockIndexed(name));
}
const DxfBlock* DxfDatabase::FindBlock(std::string_view name) const
{
    return FindBlockIndexed(name);
}

const DxfBlock* DxfDatabase::FindBlockIndexed(std::string_view name) const
{
    const auto take = [&] {
        if (blocks.size() < blockIndexed_) {
            blockIndex_.clear();
            blockIndexed_ = 0;
        }
        for (; blockIndexed_ < blocks.size(); ++blockIndexed_) {
            blockIndex_.emplace(DxfNameKey(blocks[blockIndexed_].name), blockIndexed_);
        }
    };
    const std::string key = DxfNameKey(name);
    for (int attempt = 0; attempt < 2; ++attempt) {
        take();
        const auto it = blockIndex_.find(key);
        if (it == blockIndex_.end()) {
            return nullptr;
        }
        if (it->second < blocks.size() && DxfNameEqual(blocks[it->second].name, name)) {
            return &blocks[it->second];
        }
        // Changed in place since it was taken in: built again.
        blockIndex_.clear();
        blockIndexed_ = 0;
    }
    return nullptr;
}

DxfLineType& DxfDatabase::AddLineType(DxfLineType lineType)
{
    if (DxfLineType* existing = FindLineType(lineType.name)) {
        lineType.name = existing->name;
        *existing = std::move(lineType);
        return *existing;
    }
    lineTypes.push_back(std::move(lineType));
    return lineTypes.back();
}

DxfLayer& DxfDatabase::AddLayer(DxfLayer layer)
{
    if (DxfLayer* existing = FindLayer(layer.name)) {
        layer.name = existing->name;
        *existing = std::move(layer);
        return *existing;
    }
    layers.push_back(std::move(layer));
    return layers.back();
}

DxfBlock& DxfDatabase::AddBlock(DxfBlock block)
{
    const std::string stem = block.name.empty() ? std::string("BLOCK") : block.name;
    std::string name = stem;
    for (int n = 2; FindBlock(name) != nullptr || name.empty(); ++n) {
        name = stem + "_" + std::to_string(n);
    }
    block.name = name;
    blocks.push_back(std::move(block));
    return blocks.back();
}

int DxfDatabase::AddImageDef(DxfImageDef def)
{
    imageDefs.push_back(std::move(def));
    return static_cast<int>(imageDefs.size()) - 1;
}

DxfTextStyle& addStyle(DxfDatabase& db, DxfTextStyle style)
{
    if (DxfTextStyle* existing = db.FindStyle(style.name)) {
        style.name = existing->name;
        *existing = std::move(style);
        return *existing;
    }
    db.styles.push_back(std::move(style));
    return db.styles.back();
}

namespace {

// Room for the text of the entities: a file of 100,000 entities grew its
// texts by doubling, copying tens of megabytes each time. Space reserved
// but not written costs nothing, so the guess errs on the large side.
std::size_t dxfDbRoomFor(const std::vector<DxfEntity>& entities)
{
    std::size_t groups = 0;
    for (const DxfEntity& e : entities) {
        groups += e.groups.size() + 8;
    }
    return groups * 24;
}

void dxfDbBlockBegin(DxfDbOut& b, unsigned long long hb, unsigned long long owner, const std::string& name, double x,
                     double y, int flags, bool paper)
{
    b.Pair(0, "BLOCK");
    b.Handle(5, hb);
    b.Handle(330, owner);
    b.Pair(100, "AcDbEntity");
    if (paper) {
        b.Int(67, 1);
    }
    b.Pair(8, "0");
    b.Pair(100, "AcDbBlockBegin");
    b.Pair(2, name);
    b.Int(70, flags);
    b.Point(10, x, y, 0.0);
    b.Pair(3, name);
    b.Pair(1, "");
}

void dxfDbBlockEnd(DxfDbOut& b, unsigned long long he, unsigned long long owner, bool paper)
{
    b.Pair(0, "ENDBLK");
    b.Handle(5, he);
    b.Handle(330, owner);
    b.Pair(100, "AcDbEntity");
    if (paper) {
        b.Int(67, 1);
    }
    b.Pair(8, "0");
    b.Pair(100, "AcDbBlockEnd");
}

// The handles dxfDbEntity gives out for the entity: its own, and an
// image's reactor for each picture it shows.
std::size_t dxfDbHandlesOf(const DxfEntity& e)
{
    std::size_t n = 1;
    if (e.type == "IMAGE") {
        for (const DxfGroup& g : e.groups) {
            n += g.code == 340 ? 1 : 0;
        }
    }
    if (!e.children.empty()) {
        for (const DxfEntity& child : e.children) {
            n += dxfDbHandlesOf(child);
        }
        ++n;
    }
    return n;
}

// From this many entities on, a file's blocks and entities are formatted
// on several threads: each chunk's handles start where the ones before it
// end, so the text is the one a single pass writes.
constexpr std::size_t kDxfDbSideBySideFrom = 20000;
constexpr std::size_t kDxfDbSideBySideThreads = 4;

// Units 0 to n - 1 (blocks, or entities) formatted in order, handles taken
// from counter, as chunks of text that follow one another. handles(i) tells
// how many handles unit i takes, room(i) about how long its text is, and
// unit(i, out, reactors) writes it. A failure is the one of the first unit
// that fails, as in a single pass.
template <class Handles, class Room, class Unit>
std::vector<std::string> dxfDbFormatInChunks(std::size_t n, bool cp932, unsigned long long& counter,
                                             std::vector<DxfDbReactor>& reactors, bool sideBySide, Handles handles,
                                             Room room, Unit unit)
{
    std::size_t chunkCount = 1;
    if (sideBySide) {
        chunkCount = std::min<std::size_t>(kDxfDbSideBySideThreads, std::max(1u, std::thread::hardware_concurrency()));
        chunkCount = std::max<std::size_t>(1, std::min(chunkCount, n / 1000));
    }
    std::vector<std::size_t> firsts(chunkCount + 1);
    for (std::size_t c = 0; c <= chunkCount; ++c) {
        firsts[c] = n * c / chunkCount;
    }
    std::vector<unsigned long long> bases(chunkCount);
    unsigned long long next = counter;
    for (std::size_t c = 0; c < chunkCount; ++c) {
        bases[c] = next;
        for (std::size_t i = firsts[c]; i < firsts[c + 1]; ++i) {
            next += handles(i);
        }
    }
    std::vector<std::string> chunks(chunkCount);
    std::vector<std::vector<DxfDbReactor>> made(chunkCount);
    std::vector<std::exception_ptr> failures(chunkCount);
    auto format = [&](std::size_t c) {
        try {
            unsigned long long local = bases[c];
            DxfDbOut out(cp932, local);
            std::size_t size = 0;
            for (std::size_t i = firsts[c]; i < firsts[c + 1]; ++i) {
                size += room(i);
            }
            out.Reserve(size);
            for (std::size_t i = firsts[c]; i < firsts[c + 1]; ++i) {
                unit(i, out, made[c]);
            }
            chunks[c] = out.Take();
        } catch (...) {
            failures[c] = std::current_exception();
        }
    };
    if (chunkCount == 1) {
        // One chunk: the counter is the caller's, as the units go.
        DxfDbOut out(cp932, counter);
        out.Reserve(n == 0 ? 0 : [&] {
            std::size_t size = 0;
            for (std::size_t i = 0; i < n; ++i) {
                size += room(i);
            }
            return size;
        }());
        for (std::size_t i = 0; i < n; ++i) {
            unit(i, out, reactors);
        }
        chunks[0] = out.Take();
        return chunks;
    }
    {
        std::vector<std::jthread> workers;
        for (std::size_t c = 1; c < chunkCount; ++c) {
            workers.emplace_back(format, c);
        }
        format(0);
    }
    for (std::size_t c = 0; c < chunkCount; ++c) {
        if (failures[c]) {
            std::rethrow_exception(failures[c]);
        }
        reactors.insert(reactors.end(), made[c].begin(), made[c].end());
    }
    counter = next;
    return chunks;
}

// The file in chunks (the sections before the blocks, the blocks, the
// tables between, the entities, the rest), so that a save streams them to
// the file without joining 80 megabytes first.
// The releases written: AC1015, AC1018, and AC1021 for any other.
DxfVersion dxfDbWritten(DxfVersion version)
{
    return version == DxfVersion::AC1015 || version == DxfVersion::AC1018 ? version : DxfVersion::AC1021;
}

// The handles of the fixed objects, the first of a file.
void dxfDbFixedHandles(DxfDbOut& o, DxfDbHandles& h)
{
    h.vportTable = o.Next();
    h.ltypeTable = o.Next();
    h.layerTable = o.Next();
    h.styleTable = o.Next();
    h.viewTable = o.Next();
    h.ucsTable = o.Next();
    h.appidTable = o.Next();
    h.dimstyleTable = o.Next();
    h.brTable = o.Next();
    h.vportActive = o.Next();
    h.appidAcad = o.Next();
    h.appidOurs = o.Next();
    h.dimstyleStandard = o.Next();
    h.modelRecord = o.Next();
    h.paperRecord = o.Next();
    h.modelBlock = o.Next();
    h.modelEnd = o.Next();
    h.paperBlock = o.Next();
    h.paperEnd = o.Next();
    h.rootDict = o.Next();
    h.groupDict = o.Next();
    h.layoutDict = o.Next();
    h.modelLayout = o.Next();
    h.paperLayout = o.Next();
    h.imageDict = o.Next();
    h.imageVars = o.Next();
}

// The handles of the line types, layers and text styles, in table order,
// after the fixed ones.
void dxfDbTableHandles(DxfDbOut& o, const DxfDatabase& db, DxfDbHandles& h)
{
    for (std::size_t i = 0; i < db.lineTypes.size(); ++i) {
        h.ltypes.push_back(o.Next());
    }
    for (std::size_t i = 0; i < db.layers.size(); ++i) {
        h.layers.push_back(o.Next());
    }
    for (std::size_t i = 0; i < db.styles.size(); ++i) {
        h.styles.push_back(o.Next());
    }
}

void dxfDbFormatAround(DxfDbOut& o, const DxfDatabase& db, DxfVersion version, const DxfDbHandles& h,
                       std::vector<std::string>& blockChunks, std::vector<std::string>& entityChunks,
                       const std::vector<DxfDbReactor>& imageReactors, std::vector<std::string>& chunks);

std::vector<std::string> dxfDbFormatChunks(const DxfDatabase& db, DxfVersion version)
{
    std::vector<std::string> chunks;
    version = dxfDbWritten(version);
    const bool cp932 = version != DxfVersion::AC1021;
    unsigned long long counter = 1;
    DxfDbOut o(cp932, counter);

    DxfDbHandles h{};
    dxfDbFixedHandles(o, h);
    dxfDbTableHandles(o, db, h);
    for (std::size_t i = 0; i < db.blocks.size(); ++i) {
        h.blockRecords.push_back(o.Next());
        h.blockBegins.push_back(o.Next());
        h.blockEnds.push_back(o.Next());
    }
    for (std::size_t i = 0; i < db.imageDefs.size(); ++i) {
        h.imageDefs.push_back(o.Next());
    }

    // The blocks and entities go into their own texts first: their handles
    // come after the fixed ones, and $HANDSEED, written first, must lie above
    // them all.
    std::vector<DxfDbReactor> imageReactors;
    // A picture's reactor is the one its image made last, whichever entity
    // that was: a file with images is written in one chunk, in order.
    bool anyImage = false;
    std::size_t entityCount = db.entities.size();
    for (const DxfEntity& e : db.entities) {
        anyImage = anyImage || e.type == "IMAGE";
    }
    for (const DxfBlock& blk : db.blocks) {
        entityCount += blk.entities.size();
        for (const DxfEntity& e : blk.entities) {
            anyImage = anyImage || e.type == "IMAGE";
        }
    }
    const bool sideBySide = !anyImage && entityCount >= kDxfDbSideBySideFrom;
    std::vector<std::string> blockChunks = dxfDbFormatInChunks(
        db.blocks.size(), cp932, counter, imageReactors, sideBySide,
        [&db](std::size_t i) {
            std::size_t n = 0;
            for (const DxfEntity& e : db.blocks[i].entities) {
                n += dxfDbHandlesOf(e);
            }
            return n;
        },
        [&db](std::size_t i) { return dxfDbRoomFor(db.blocks[i].entities) + 256; },
        [&db, &h](std::size_t i, DxfDbOut& out, std::vector<DxfDbReactor>& reactors) {
            const DxfBlock& blk = db.blocks[i];
            dxfDbBlockBegin(out, h.blockBegins[i], h.blockRecords[i], blk.name, blk.baseX, blk.baseY, blk.flags, false);
            for (const DxfEntity& e : blk.entities) {
                dxfDbEntity(out, e, h.blockRecords[i], h, reactors);
            }
            dxfDbBlockEnd(out, h.blockEnds[i], h.blockRecords[i], false);
        });
    std::vector<std::string> entityChunks = dxfDbFormatInChunks(
        db.entities.size(), cp932, counter, imageReactors, sideBySide,
        [&db](std::size_t i) { return dxfDbHandlesOf(db.entities[i]); },
        [&db](std::size_t i) { return (db.entities[i].groups.size() + 8) * 24; },
        [&db, &h](std::size_t i, DxfDbOut& out, std::vector<DxfDbReactor>& reactors) {
            dxfDbEntity(out, db.entities[i], h.modelRecord, h, reactors);
        });
    dxfDbFormatAround(o, db, version, h, blockChunks, entityChunks, imageReactors, chunks);
    return chunks;
}

// The file around its blocks and entities, formatted already, into chunks:
// the header, classes and tables, the model and paper space blocks, the
// blocks, the entities, the objects.
void dxfDbFormatAround(DxfDbOut& o, const DxfDatabase& db, DxfVersion version, const DxfDbHandles& h,
                       std::vector<std::string>& blockChunks, std::vector<std::string>& entityChunks,
                       const std::vector<DxfDbReactor>& imageReactors, std::vector<std::string>& chunks)
{
    const bool images = !db.imageDefs.empty();
    // HEADER
    o.Pair(0, "SECTION");
    o.Pair(2, "HEADER");
    o.Pair(9, "$ACADVER");
    o.Pair(1, DxfVersionName(version));
    o.Pair(9, "$ACADMAINTVER");
    o.Int(70, 6);
    o.Pair(9, "$DWGCODEPAGE");
    o.Pair(3, "ANSI_932");
    o.Pair(9, "$HANDSEED");
    o.Handle(5, o.Seed());
    for (const DxfHeaderVariable& v : db.header) {
        if (DxfNameEqual(v.name, "$ACADVER") || DxfNameEqual(v.name, "$DWGCODEPAGE") ||
            DxfNameEqual(v.name, "$HANDSEED") || DxfNameEqual(v.name, "$ACADMAINTVER")) {
            continue;
        }
        o.Pair(9, v.name);
        for (const DxfGroup& g : v.values) {
            o.Pair(g.code, g.value);
        }
    }
    o.Pair(0, "ENDSEC");

    // CLASSES: the picture classes, which the readers need to know IMAGE.
    o.Pair(0, "SECTION");
    o.Pair(2, "CLASSES");
    if (images) {
        struct ClassRow {
            const char* record;
            const char* cpp;
            int flags;
            int entity;
        };
        const ClassRow rows[] = {
            {"IMAGEDEF", "AcDbRasterImageDef", 0, 0},
            {"IMAGEDEF_REACTOR", "AcDbRasterImageDefReactor", 1, 0},
            {"RASTERVARIABLES", "AcDbRasterVariables", 0, 0},
            {"IMAGE", "AcDbRasterImage", 127, 1},
        };
        for (const ClassRow& r : rows) {
            o.Pair(0, "CLASS");
            o.Pair(1, r.record);
            o.Pair(2, r.cpp);
            o.Pair(3, "ISM");
            o.Int(90, r.flags);
            if (version != DxfVersion::AC1015) {
                o.Int(91, 0);
            }
            o.Int(280, 0);
            o.Int(281, r.entity);
        }
    }
    o.Pair(0, "ENDSEC");

    // TABLES
    o.Pair(0, "SECTION");
    o.Pair(2, "TABLES");
    dxfDbTableStart(o, "VPORT", h.vportTable, 1);
    dxfDbRecordStart(o, "VPORT", h.vportActive, h.vportTable, "AcDbViewportTableRecord");
    o.Pair(2, "*Active");
    o.Int(70, 0);
    o.Num(10, 0.0);
    o.Num(20, 0.0);
    o.Num(11, 1.0);
    o.Num(21, 1.0);
    o.Num(12, 0.0);
    o.Num(22, 0.0);
    o.Num(13, 0.0);
    o.Num(23, 0.0);
    o.Num(14, 10.0);
    o.Num(24, 10.0);
    o.Num(15, 10.0);
    o.Num(25, 10.0);
    o.Point(16, 0.0, 0.0, 1.0);
    o.Point(17, 0.0, 0.0, 0.0);
    o.Num(40, 1000.0);
    o.Num(41, 1.5);
    o.Num(42, 50.0);
    o.Num(43, 0.0);
    o.Num(44, 0.0);
    o.Num(50, 0.0);
    o.Num(51, 0.0);
    o.Int(71, 0);
    o.Int(72, 1000);
    o.Int(73, 1);
    o.Int(74, 3);
    o.Int(75, 0);
    o.Int(76, 0);
    o.Int(77, 0);
    o.Int(78, 0);
    o.Pair(0, "ENDTAB");

    dxfDbTableStart(o, "LTYPE", h.ltypeTable, db.lineTypes.size());
    for (std::size_t i = 0; i < db.lineTypes.size(); ++i) {
        const DxfLineType& lt = db.lineTypes[i];
        dxfDbRecordStart(o, "LTYPE", h.ltypes[i], h.ltypeTable, "AcDbLinetypeTableRecord");
        o.Pair(2, lt.name);
        o.Int(70, 0);
        o.Pair(3, lt.description);
        o.Int(72, 65);
        o.Int(73, static_cast<long long>(lt.dashes.size()));
        double length = 0.0;
        for (double d : lt.dashes) {
            length += std::fabs(d);
        }
        o.Num(40, length);
        for (double d : lt.dashes) {
            o.Num(49, d);
            o.Int(74, 0);
        }
    }
    o.Pair(0, "ENDTAB");

    dxfDbTableStart(o, "LAYER", h.layerTable, db.layers.size());
    for (std::size_t i = 0; i < db.layers.size(); ++i) {
        const DxfLayer& l = db.layers[i];
        dxfDbRecordStart(o, "LAYER", h.layers[i], h.layerTable, "AcDbLayerTableRecord");
        o.Pair(2, l.name);
        o.Int(70, (l.frozen ? 1 : 0) | (l.locked ? 4 : 0));
        const int colour = (l.color >= 1 && l.color <= 255) ? l.color : 7;
        o.Int(62, l.off ? -colour : colour);
        o.Pair(6, l.lineType.empty() ? std::string("Continuous") : l.lineType);
        o.Int(290, l.plottable ? 1 : 0);
        o.Int(370, l.lineWeight);
    }
    o.Pair(0, "ENDTAB");

    dxfDbTableStart(o, "STYLE", h.styleTable, db.styles.size());
    for (std::size_t i = 0; i < db.styles.size(); ++i) {
        const DxfTextStyle& s = db.styles[i];
        dxfDbRecordStart(o, "STYLE", h.styles[i], h.styleTable, "AcDbTextStyleTableRecord");
        o.Pair(2, s.name);
        o.Int(70, s.flags);
        o.Num(40, s.fixedHeight);
        o.Num(41, s.widthFactor);
        o.Num(50, s.oblique);
        o.Int(71, s.generation);
        o.Num(42, s.lastHeight);
        o.Pair(3, s.font);
        o.Pair(4, s.bigFont);
        if (!s.trueTypeFace.empty()) {
            o.Pair(1001, "ACAD");
            o.Pair(1000, s.trueTypeFace);
            const long long flags = (s.italic ? 0x01000000LL : 0) | (s.bold ? 0x02000000LL : 0) |
                                    (static_cast<long long>(s.charset & 0xFF) << 8) | (s.pitchAndFamily & 0xFF);
            o.Int(1071, flags);
        }
    }
    o.Pair(0, "ENDTAB");

    dxfDbTableStart(o, "VIEW", h.viewTable, 0);
    o.Pair(0, "ENDTAB");
    dxfDbTableStart(o, "UCS", h.ucsTable, 0);
    o.Pair(0, "ENDTAB");

    dxfDbTableStart(o, "APPID", h.appidTable, 2);
    dxfDbRecordStart(o, "APPID", h.appidAcad, h.appidTable, "AcDbRegAppTableRecord");
    o.Pair(2, "ACAD");
    o.Int(70, 0);
    dxfDbRecordStart(o, "APPID", h.appidOurs, h.appidTable, "AcDbRegAppTableRecord");
    o.Pair(2, "TARVEK");
    o.Int(70, 0);
    o.Pair(0, "ENDTAB");

    dxfDbTableStart(o, "DIMSTYLE", h.dimstyleTable, 1);
    o.Pair(100, "AcDbDimStyleTable");
    o.Int(71, 0);
    dxfDbRecordStart(o, "DIMSTYLE", h.dimstyleStandard, h.dimstyleTable, "AcDbDimStyleTableRecord", 105);
    o.Pair(2, "Standard");
    o.Int(70, 0);
    o.Pair(0, "ENDTAB");

    dxfDbTableStart(o, "BLOCK_RECORD", h.brTable, 2 + db.blocks.size());
    dxfDbRecordStart(o, "BLOCK_RECORD", h.modelRecord, h.brTable, "AcDbBlockTableRecord");
    o.Pair(2, "*Model_Space");
    o.Handle(340, h.modelLayout);
    dxfDbRecordStart(o, "BLOCK_RECORD", h.paperRecord, h.brTable, "AcDbBlockTableRecord");
    o.Pair(2, "*Paper_Space");
    o.Handle(340, h.paperLayout);
    for (std::size_t i = 0; i < db.blocks.size(); ++i) {
        dxfDbRecordStart(o, "BLOCK_RECORD", h.blockRecords[i], h.brTable, "AcDbBlockTableRecord");
        o.Pair(2, db.blocks[i].name);
        o.Pair(340, "0");
    }
    o.Pair(0, "ENDTAB");
    o.Pair(0, "ENDSEC");

    o.Pair(0, "SECTION");
    o.Pair(2, "BLOCKS");
    dxfDbBlockBegin(o, h.modelBlock, h.modelRecord, "*Model_Space", 0.0, 0.0, 0, false);
    dxfDbBlockEnd(o, h.modelEnd, h.modelRecord, false);
    dxfDbBlockBegin(o, h.paperBlock, h.paperRecord, "*Paper_Space", 0.0, 0.0, 0, true);
    dxfDbBlockEnd(o, h.paperEnd, h.paperRecord, true);
    chunks.push_back(o.Take());
    for (std::string& chunk : blockChunks) {
        chunks.push_back(std::move(chunk));
    }
    o.Pair(0, "ENDSEC");

    o.Pair(0, "SECTION");
    o.Pair(2, "ENTITIES");
    chunks.push_back(o.Take());
    for (std::string& chunk : entityChunks) {
        chunks.push_back(std::move(chunk));
    }
    o.Pair(0, "ENDSEC");

    // OBJECTS: the root dictionary with the groups, the layouts and the
    // pictures.
    o.Pair(0, "SECTION");
    o.Pair(2, "OBJECTS");
    o.Pair(0, "DICTIONARY");
    o.Handle(5, h.rootDict);
    o.Pair(330, "0");
    o.Pair(100, "AcDbDictionary");
    o.Int(281, 1);
    o.Pair(3, "ACAD_GROUP");
    o.Handle(350, h.groupDict);
    if (images) {
        o.Pair(3, "ACAD_IMAGE_DICT");
        o.Handle(350, h.imageDict);
        o.Pair(3, "ACAD_IMAGE_VARS");
        o.Handle(350, h.imageVars);
    }
    o.Pair(3, "ACAD_LAYOUT");
    o.Handle(350, h.layoutDict);

    o.Pair(0, "DICTIONARY");
    o.Handle(5, h.groupDict);
    o.Handle(330, h.rootDict);
    o.Pair(100, "AcDbDictionary");
    o.Int(281, 1);

    o.Pair(0, "DICTIONARY");
    o.Handle(5, h.layoutDict);
    o.Handle(330, h.rootDict);
    o.Pair(100, "AcDbDictionary");
    o.Int(281, 1);
    o.Pair(3, "Layout1");
    o.Handle(350, h.paperLayout);
    o.Pair(3, "Model");
    o.Handle(350, h.modelLayout);

    dxfDbLayout(o, h.modelLayout, h.layoutDict, "Model", 0, h.modelRecord);
    dxfDbLayout(o, h.paperLayout, h.layoutDict, "Layout1", 1, h.paperRecord);

    if (images) {
        o.Pair(0, "DICTIONARY");
        o.Handle(5, h.imageDict);
        o.Handle(330, h.rootDict);
        o.Pair(100, "AcDbDictionary");
        o.Int(281, 1);
        for (std::size_t i = 0; i < db.imageDefs.size(); ++i) {
            o.Pair(3, "IMAGE" + std::to_string(i + 1));
            o.Handle(350, h.imageDefs[i]);
        }
        o.Pair(0, "RASTERVARIABLES");
        o.Handle(5, h.imageVars);
        o.Handle(330, h.rootDict);
        o.Pair(100, "AcDbRasterVariables");
        o.Int(90, 0);
        o.Int(70, 0);
        o.Int(71, 1);
        o.Int(72, 0);
        for (std::size_t i = 0; i < db.imageDefs.size(); ++i) {
            const DxfImageDef& d = db.imageDefs[i];
            o.Pair(0, "IMAGEDEF");
            o.Handle(5, h.imageDefs[i]);
            o.Pair(102, "{ACAD_REACTORS");
            o.Handle(330, h.imageDict);
            for (const DxfDbReactor& r : imageReactors) {
                if (r.def == i) {
                    o.Handle(330, r.handle);
                }
            }
            o.Pair(102, "}");
            o.Handle(330, h.imageDict);
            o.Pair(100, "AcDbRasterImageDef");
            o.Int(90, 0);
            o.Pair(1, d.path);
            o.Num(10, d.pixelsU);
            o.Num(20, d.pixelsV);
            o.Num(11, 1.0);
            o.Num(21, 1.0);
            o.Int(280, 1);
            o.Int(281, 0);
        }
        for (const DxfDbReactor& r : imageReactors) {
            o.Pair(0, "IMAGEDEF_REACTOR");
            o.Handle(5, r.handle);
            o.Handle(330, r.image);
            o.Pair(100, "AcDbRasterImageDefReactor");
            o.Int(90, 2);
            o.Handle(330, r.image);
        }
    }
    o.Pair(0, "ENDSEC");
    o.Pair(0, "EOF");
    chunks.push_back(o.Take());
}

} // namespace

std::string FormatDxf(const DxfDatabase& db, DxfVersion version)
{
    std::vector<std::string> chunks = dxfDbFormatChunks(db, version);
    std::size_t size = 0;
    for (const std::string& chunk : chunks) {
        size += chunk.size();
    }
    std::string text;
    text.reserve(size);
    for (const std::string& chunk : chunks) {
        text += chunk;
    }
    return text;
}

std::vector<std::string> FormatDxfForFile(const DxfDatabase& db, DxfVersion version, const std::string& path)
{
    try {
        return dxfDbFormatChunks(db, version);
    } catch (const CadFileError& e) {
        throw CadFileError(path, "DXFファイルを保存できません: " + path + ": " + e.what());
    }
}

void WriteDxfChunks(const std::vector<std::string>& chunks, const std::string& path)
{
    try {
        AtomicFile file(path);
        for (const std::string& chunk : chunks) {
            file.append(chunk);
        }
        file.commit();
    } catch (const VbError& e) {
        throw CadFileError(path, e.what());
    }
}

void WriteDxfFile(const DxfDatabase& db, DxfVersion version, const std::string& path)
{
    WriteDxfChunks(FormatDxfForFile(db, version, path), path);
}

// What a streamed file holds until it is written: the handles given, the
// text of the entities and blocks formatted, in chunks of about
// kStreamChunk bytes (one text of the whole was copied every time it
// doubled).
struct DxfStreamWriter::State {
    static constexpr std::size_t kStreamChunk = std::size_t{4} << 20;

    explicit State(DxfVersion v) : version(dxfDbWritten(v)), cp932(version != DxfVersion::AC1021) {}

    void Spill(DxfDbOut& out, std::vector<std::string>& chunks)
    {
        if (out.Size() >= kStreamChunk) {
            chunks.push_back(out.Take());
            out.Reserve(kStreamChunk + (std::size_t{1} << 17));
        }
    }
    // A handle for each picture the database has by now.
    void ImageDefs(const DxfDatabase& db)
    {
        while (h.imageDefs.size() < db.imageDefs.size()) {
            h.imageDefs.push_back(counter++);
        }
    }

    DxfVersion version;
    bool cp932;
    unsigned long long counter = 1;
    DxfDbHandles h{};
    DxfDbOut entities{cp932, counter};
    DxfDbOut blocks{cp932, counter};
    std::vector<std::string> entityChunks;
    std::vector<std::string> blockChunks;
    std::vector<DxfDbReactor> reactors;
    // The record, BLOCK and ENDBLK handles of the blocks given, by their
    // index in db.blocks; 0 for one not given.
    std::vector<std::array<unsigned long long, 3>> given;
    std::size_t entityCount = 0;
    // The handles kept for the blocks: from reserveFirst, reserveCount
    // blocks' worth, of which reserveUsed are given.
    unsigned long long reserveFirst = 0;
    std::size_t reserveCount = 0;
    std::size_t reserveUsed = 0;
    // The first failure to format what was given, for Write to report.
    std::exception_ptr failure;
    // The entity begun by BeginEntity: the text it goes into, null when its
    // groups are not written (none begun, or a failure before it).
    DxfDbOut* open = nullptr;
    // The record and ENDBLK handles of the block begun by BeginBlock.
    unsigned long long blockRecord = 0;
    unsigned long long blockEnd = 0;

    // A failure of formatting a group taken for Write, the rest of the
    // entity and all after it left unwritten.
    void Fail()
    {
        failure = std::current_exception();
        open = nullptr;
    }
};

DxfStreamWriter::DxfStreamWriter(DxfVersion version) : s_(std::make_unique<State>(version))
{
    DxfDbOut o(s_->cp932, s_->counter);
    dxfDbFixedHandles(o, s_->h);
    s_->entities.Reserve(State::kStreamChunk + (std::size_t{1} << 17));
    s_->blocks.Reserve(State::kStreamChunk + (std::size_t{1} << 17));
}

DxfStreamWriter::~DxfStreamWriter() = default;

void DxfStreamWriter::Entity(const DxfEntity& entity, const DxfDatabase& db)
{
    State& s = *s_;
    ++s.entityCount;
    if (s.failure) {
        return;
    }
    try {
        s.ImageDefs(db);
        dxfDbEntity(s.entities, entity, s.h.modelRecord, s.h, s.reactors);
        s.Spill(s.entities, s.entityChunks);
    } catch (...) {
        s.failure = std::current_exception();
    }
}

void DxfStreamWriter::Block(const DxfBlock& block, const DxfDatabase& db)
{
    BeginBlock(block, db);
    State& s = *s_;
    if (!s.failure) {
        try {
            for (const DxfEntity& e : block.entities) {
                dxfDbEntity(s.blocks, e, s.blockRecord, s.h, s.reactors);
            }
        } catch (...) {
            s.Fail();
        }
    }
    EndBlock();
}

void DxfStreamWriter::BeginBlock(const DxfBlock& block, const DxfDatabase& db)
{
    State& s = *s_;
    const std::size_t index = db.blocks.size();
    if (s.given.size() <= index) {
        s.given.resize(index + 1, {0, 0, 0});
    }
    unsigned long long first = s.counter;
    if (s.reserveUsed < s.reserveCount) {
        first = s.reserveFirst + 3 * s.reserveUsed++;
    } else {
        s.counter += 3;
    }
    const std::array<unsigned long long, 3> handles{first, first + 1, first + 2};
    s.given[index] = handles;
    s.blockRecord = handles[0];
    s.blockEnd = handles[2];
    if (s.failure) {
        return;
    }
    try {
        s.ImageDefs(db);
        dxfDbBlockBegin(s.blocks, handles[1], handles[0], block.name, block.baseX, block.baseY, block.flags, false);
    } catch (...) {
        s.Fail();
    }
}

void DxfStreamWriter::EndBlock()
{
    State& s = *s_;
    if (s.failure) {
        return;
    }
    try {
        dxfDbBlockEnd(s.blocks, s.blockEnd, s.blockRecord, false);
        s.Spill(s.blocks, s.blockChunks);
    } catch (...) {
        s.Fail();
    }
}

void DxfStreamWriter::BeginEntity(std::string_view type, std::string_view layer, std::string_view lineType, int color,
                                  int lineWeight, bool inBlock, const DxfDatabase& db)
{
    State& s = *s_;
    s.open = nullptr;
    if (!inBlock) {
        ++s.entityCount;
    }
    if (s.failure) {
        return;
    }
    try {
        DxfDbOut& out = inBlock ? s.blocks : s.entities;
        if (!inBlock) {
            s.ImageDefs(db);
        }
        dxfDbEntityHead(out, type, layer, lineType, color, lineWeight, inBlock ? s.blockRecord : s.h.modelRecord);
        s.open = &out;
    } catch (...) {
        s.Fail();
    }
}

void DxfStreamWriter::Group(int code, std::string_view value)
{
    State& s = *s_;
    if (s.open != nullptr) {
        try {
            s.open->Pair(code, value);
        } catch (...) {
            s.Fail();
        }
    }
}

void DxfStreamWriter::Number(int code, double value)
{
    // A number that cannot be written throws here as DxfNumber throws
    // while the entity is made, never as a failure of the file.
    if (s_->open != nullptr) {
        s_->open->Num(code, value);
    } else {
        char buf[40];
        dxfDbNumber(value, buf);
    }
}

void DxfStreamWriter::Integer(int code, long long value)
{
    dxfDbCheckInt(code, value);
    if (s_->open != nullptr) {
        s_->open->Int(code, value);
    }
}

void DxfStreamWriter::EndEntity()
{
    State& s = *s_;
    if (s.open == &s.entities) {
        try {
            s.Spill(s.entities, s.entityChunks);
        } catch (...) {
            s.Fail();
        }
    }
    s.open = nullptr;
}

void DxfStreamWriter::ReserveBlocks(std::size_t count)
{
    State& s = *s_;
    s.reserveFirst = s.counter;
    s.reserveCount = count;
    s.counter += 3 * static_cast<unsigned long long>(count);
}

std::size_t DxfStreamWriter::EntityCount() const
{
    return s_->entityCount;
}

void DxfStreamWriter::Write(const DxfDatabase& db, const std::string& path)
{
    State& s = *s_;
    std::vector<std::string> chunks;
    try {
        if (s.failure) {
            std::rethrow_exception(s.failure);
        }
        DxfDbOut o(s.cp932, s.counter);
        DxfDbHandles& h = s.h;
        dxfDbTableHandles(o, db, h);
        std::vector<bool> given(db.blocks.size(), false);
        for (std::size_t i = 0; i < db.blocks.size(); ++i) {
            if (i < s.given.size() && s.given[i][0] != 0) {
                given[i] = true;
                h.blockRecords.push_back(s.given[i][0]);
                h.blockBegins.push_back(s.given[i][1]);
                h.blockEnds.push_back(s.given[i][2]);
            } else {
                h.blockRecords.push_back(o.Next());
                h.blockBegins.push_back(o.Next());
                h.blockEnds.push_back(o.Next());
            }
        }
        s.ImageDefs(db);
        for (std::size_t i = 0; i < db.blocks.size(); ++i) {
            if (given[i]) {
                continue;
            }
            const DxfBlock& blk = db.blocks[i];
            dxfDbBlockBegin(s.blocks, h.blockBegins[i], h.blockRecords[i], blk.name, blk.baseX, blk.baseY, blk.flags,
                            false);
            for (const DxfEntity& e : blk.entities) {
                dxfDbEntity(s.blocks, e, h.blockRecords[i], h, s.reactors);
            }
            dxfDbBlockEnd(s.blocks, h.blockEnds[i], h.blockRecords[i], false);
        }
        s.blockChunks.push_back(s.blocks.Take());
        s.entityChunks.push_back(s.entities.Take());
        dxfDbFormatAround(o, db, s.version, h, s.blockChunks, s.entityChunks, s.reactors, chunks);
    } catch (const CadFileError& e) {
        throw CadFileError(path, "DXFファイルを保存できません: " + path + ": " + e.what());
    }
    s.blockChunks.clear();
    s.entityChunks.clear();
    WriteDxfChunks(chunks, path);
}

} // namespace tarvek::cad
