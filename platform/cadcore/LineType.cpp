/*
 * Converts colours to and from DXF palette indexes, pen widths to and from width numbers, and line
 * types to and from one-line profile texts, and keeps a drawing's numbered line-type table. A line
 * type built from a width number takes its millimetres and dashes from fixed tables, while one
 * built from explicit values has them checked first. Reading a profile parses into locals and
 * replaces a ready fallback only when the whole text fits. In the table a line type's number is
 * its position, and the id stored inside it is a copy that has to be renewed when positions are
 * filled without one.
 */
#include "platform/cadcore/LineType.h"

#include "platform/cadcore/CadError.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <type_traits>

namespace tarvek::cad {

namespace {

// Entry i belongs to width number i + 1. WidthNumberFromMm scans upward and keeps the last entry
// reached, so the values must stay in ascending order.
constexpr std::array<double, 9> kLineTypeWidthsMm{0.13, 0.18, 0.25, 0.35, 0.5, 0.7, 1.0, 1.4, 2.0};

// The AutoCAD Color Index palette, indexes 1 to 255 as 0xRRGGBB: the public
// standard table (as python3-ezdxf's colors.py DXF_DEFAULT_COLORS carries it,
// with its misprinted entries of the dark pastel columns set back to the
// columns' rule and the six greys 250 to 255 of AutoCAD's own palette).
constexpr std::array<std::uint32_t, 255> kAciPaletteRgb{
    0xFF0000, 0xFFFF00, 0x00FF00, 0x00FFFF, 0x0000FF, 0xFF00FF, 0xFFFFFF, 0x808080, 0xC0C0C0, 0xFF0000, 0xFF7F7F,
    0xA50000, 0xA55252, 0x7F0000, 0x7F3F3F, 0x4C0000, 0x4C2626, 0x260000, 0x261313, 0xFF3F00, 0xFF9F7F, 0xA52900,
    0xA56752, 0x7F1F00, 0x7F4F3F, 0x4C1300, 0x4C2F26, 0x260900, 0x261713, 0xFF7F00, 0xFFBF7F, 0xA55200, 0xA57C52,
    0x7F3F00, 0x7F5F3F, 0x4C2600, 0x4C3926, 0x261300, 0x261C13, 0xFFBF00, 0xFFDF7F, 0xA57C00, 0xA59152, 0x7F5F00,
    0x7F6F3F, 0x4C3900, 0x4C4226, 0x261C00, 0x262113, 0xFFFF00, 0xFFFF7F, 0xA5A500, 0xA5A552, 0x7F7F00, 0x7F7F3F,
    0x4C4C00, 0x4C4C26, 0x262600, 0x262613, 0xBFFF00, 0xDFFF7F, 0x7CA500, 0x91A552, 0x5F7F00, 0x6F7F3F, 0x394C00,
    0x424C26, 0x1C2600, 0x212613, 0x7FFF00, 0xBFFF7F, 0x52A500, 0x7CA552, 0x3F7F00, 0x5F7F3F, 0x264C00, 0x394C26,
    0x132600, 0x1C2613, 0x3FFF00, 0x9FFF7F, 0x29A500, 0x67A552, 0x1F7F00, 0x4F7F3F, 0x134C00, 0x2F4C26, 0x092600,
    0x172613, 0x00FF00, 0x7FFF7F, 0x00A500, 0x52A552, 0x007F00, 0x3F7F3F, 0x004C00, 0x264C26, 0x002600, 0x132613,
    0x00FF3F, 0x7FFF9F, 0x00A529, 0x52A567, 0x007F1F, 0x3F7F4F, 0x004C13, 0x264C2F, 0x002609, 0x132617, 0x00FF7F,
    0x7FFFBF, 0x00A552, 0x52A57C, 0x007F3F, 0x3F7F5F, 0x004C26, 0x264C39, 0x002613, 0x13261C, 0x00FFBF, 0x7FFFDF,
    0x00A57C, 0x52A591, 0x007F5F, 0x3F7F6F, 0x004C39, 0x264C42, 0x00261C, 0x132626, 0x00FFFF, 0x7FFFFF, 0x00A5A5,
    0x52A5A5, 0x007F7F, 0x3F7F7F, 0x004C4C, 0x264C4C, 0x002626, 0x132626, 0x00BFFF, 0x7FDFFF, 0x007CA5, 0x5291A5,
    0x005F7F, 0x3F6F7F, 0x00394C, 0x26424C, 0x001C26, 0x132626, 0x007FFF, 0x7FBFFF, 0x0052A5, 0x527CA5, 0x003F7F,
    0x3F5F7F, 0x00264C, 0x26394C, 0x001326, 0x131C26, 0x003FFF, 0x7F9FFF, 0x0029A5, 0x5267A5, 0x001F7F, 0x3F4F7F,
    0x00134C, 0x262F4C, 0x000926, 0x131726, 0x0000FF, 0x7F7FFF, 0x0000A5, 0x5252A5, 0x00007F, 0x3F3F7F, 0x00004C,
    0x26264C, 0x000026, 0x131326, 0x3F00FF, 0x9F7FFF, 0x2900A5, 0x6752A5, 0x1F007F, 0x4F3F7F, 0x13004C, 0x2F264C,
    0x090026, 0x171326, 0x7F00FF, 0xBF7FFF, 0x5200A5, 0x7C52A5, 0x3F007F, 0x5F3F7F, 0x26004C, 0x39264C, 0x130026,
    0x1C1326, 0xBF00FF, 0xDF7FFF, 0x7C00A5, 0x9152A5, 0x5F007F, 0x6F3F7F, 0x39004C, 0x42264C, 0x1C0026, 0x261326,
    0xFF00FF, 0xFF7FFF, 0xA500A5, 0xA552A5, 0x7F007F, 0x7F3F7F, 0x4C004C, 0x4C264C, 0x260026, 0x261326, 0xFF00BF,
    0xFF7FDF, 0xA5007C, 0xA55291, 0x7F005F, 0x7F3F6F, 0x4C0039, 0x4C2642, 0x26001C, 0x261326, 0xFF007F, 0xFF7FBF,
    0xA50052, 0xA5527C, 0x7F003F, 0x7F3F5F, 0x4C0026, 0x4C2639, 0x260013, 0x26131C, 0xFF003F, 0xFF7F9F, 0xA50029,
    0xA55267, 0x7F001F, 0x7F3F4F, 0x4C0013, 0x4C262F, 0x260009, 0x261317, 0x333333, 0x505050, 0x696969, 0x828282,
    0xBEBEBE, 0xFFFFFF,
};

// The finite test comes first because a NaN compares false with 0.0 and would slip past the sign
// test. Zero is accepted; minus infinity is reported as NonFinite, not as negative.
void ltRequireLength(double v, const char* what)
{
    if (!std::isfinite(v)) {
        throw CadError(CadError::Kind::NonFinite, std::string(what) + " is not finite");
    }
    if (v < 0.0) {
        throw CadError(CadError::Kind::InvalidArgument, std::string(what) + " is negative");
    }
}

// Reads one ';'-ended field of a profile string from pos; false at the end.
bool ltNextProfileField(std::string_view text, std::size_t& pos, std::string_view& field)
{
    // The field is a view into the caller's text, not a copy, and pos moves only on success. With
    // "2;1;" and pos 0 it yields "2" and leaves pos at 2. Two adjacent separators yield an empty
    // field and still count as success; the number parser is what refuses it.
    const std::size_t end = text.find(';', pos);
    if (end == std::string_view::npos) {
        return false;
    }
    field = text.substr(pos, end - pos);
    pos = end + 1;
    return true;
}

// Accepts a field only when the number fills it completely. from_chars skips no leading blanks and
// takes no plus sign, so " 3" and "+3" fail. The base serves integers alone. For a double the
// texts "nan" and "inf" do parse, so callers must test for finite values themselves.
template <typename T> bool ltParseProfileNumber(std::string_view field, T& out, int base = 10)
{
    if (field.empty()) {
        return false;
    }
    const char* first = field.data();
    const char* last = field.data() + field.size();
    std::from_chars_result r{};
    if constexpr (std::is_floating_point_v<T>) {
        r = std::from_chars(first, last, out);
    } else {
        r = std::from_chars(first, last, out, base);
    }
    // Both tests are needed: "12x" parses without an error but stops at the x, short of the end.
    return r.ec == std::errc() && r.ptr == last;
}

} // namespace

CLineType::CLineType(std::string name, int pattern, int width, ColorRef printColor, ColorRef dispColor)
    : name_(std::move(name)), pattern_(pattern), width_(width), printColor_(printColor), dispColor_(dispColor)
{
}

int CLineType::GetRGBToDxf(ColorRef color)
{
    // Black and white both give 7: AutoCAD shows 7 black on a white sheet and
    // white on its black screen, so neither colour vanishes against the
    // background, which the nearest grey (250) or white (255) would.
    if ((color & 0xFFFFFF) == 0x000000 || (color & 0xFFFFFF) == 0xFFFFFF) {
        return 7;
    }
    // A ColorRef holds red in its low byte, while the palette entries below hold red in the high
    // one, so the two are unpacked in opposite order. The top byte of the colour is ignored.
    const int r = static_cast<int>(color & 0xFF);
    const int g = static_cast<int>((color >> 8) & 0xFF);
    const int b = static_cast<int>((color >> 16) & 0xFF);
    int best = 7;
    // A negative distance means that no entry has been compared yet, so the first one is taken
    // whatever its distance.
    long bestDist = -1;
    for (std::size_t i = 0; i < kAciPaletteRgb.size(); ++i) {
        const std::uint32_t c = kAciPaletteRgb[i];
        const int cr = static_cast<int>((c >> 16) & 0xFF);
        const int cg = static_cast<int>((c >> 8) & 0xFF);
        const int cb = static_cast<int>(c & 0xFF);
        const long d = static_cast<long>(r - cr) * (r - cr) + static_cast<long>(g - cg) * (g - cg) +
                       static_cast<long>(b - cb) * (b - cb);
        // The strict comparison is what keeps the lower index on a tie. Red, 0x0000FF, matches
        // entries 1 and 10 with distance 0, and 1 stays.
        if (bestDist < 0 || d < bestDist) {
            bestDist = d;
            best = static_cast<int>(i) + 1;
        }
    }
    return best;
}

// Not a strict inverse of GetRGBToDxf, since the palette repeats colours: index 10 gives red,
// which maps back to 1, and 255 gives white, which maps back to 7.
ColorRef CLineType::GetDxfRGB(int index)
{
    // This must come before the lookup, because index - 1 would fall outside the array for 0 or
    // 256.
    if (index < 1 || index > 255) {
        return 0xFFFFFF;
    }
    const std::uint32_t c = kAciPaletteRgb[static_cast<std::size_t>(index - 1)];
    // Swaps the red and blue bytes and leaves green in place: index 5 is 0x0000FF in the palette
    // and comes out as 0xFF0000, blue as a ColorRef.
    return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

CLineType2::CLineType2(std::string name, int pattern, int width, ColorRef printColor, ColorRef dispColor,
                       int colorSwitch)
    : CLineType(std::move(name), pattern, width, printColor, dispColor), widthMm_(GetLogWidth(width - 1)),
      colorSwitch_(colorSwitch)
{
    // Reads the pattern that the base constructor has just stored, so it can run only after the
    // initialisers. For width number 3 they have already looked up index 2, which is 0.25 mm.
    SetDefaultSegment();
}

CLineType2::CLineType2(std::string name, int pattern, int width, double widthMm, ColorRef printColor,
                       ColorRef dispColor, int count, std::span<const double> segments, int colorSwitch)
    : CLineType(std::move(name), pattern, width, printColor, dispColor), colorSwitch_(colorSwitch)
{
    // Goes through the setter for its check; a bad width throws here and no object comes into
    // being.
    SetWidthMm(widthMm);
    // The count is clamped before the span is measured against it, so a count of 25 with 20
    // segments is accepted and takes all 20, while a count of 3 with 2 segments throws.
    const std::size_t n = static_cast<std::size_t>(std::clamp(count, 0, kMaxSegments));
    if (segments.size() < n) {
        throw CadError(CadError::Kind::InvalidArgument, "fewer segments than the count given");
    }
    for (std::size_t i = 0; i < n; ++i) {
        ltRequireLength(segments[i], "a segment of the line type");
        segments_[i] = segments[i];
    }
    // The places after the count keep the zeros of the member initialiser. The defaulted
    // comparison looks at the whole array, so two line types with the same dashes are equal only
    // if their unused places match too.
    segmentCount_ = n;
}

// Delegating first makes the object a complete fallback, so an early return below just leaves it
// as it is. The last step overwrites it. For example "1;2;0.18;000000;FFFFFF;0;2;10.5;2.1;A;B"
// gives pattern 1, width number 2, 0.18 mm, two segments and the name "A;B", because the rest of
// the text after the last counted field is the name.
CLineType2::CLineType2(const std::string& profile) : CLineType2(profile, 0, 1, 0x000000, 0xFFFFFF, 0)
{
    const std::string_view text(profile);
    std::size_t pos = 0;
    std::string_view f;
    int pattern = 0;
    int width = 0;
    double widthMm = 0.0;
    unsigned int print = 0;
    unsigned int disp = 0;
    int colorSwitch = 0;
    int count = 0;
    // The chain depends on left-to-right short-circuiting: each field is fetched just before it is
    // parsed, in the order MakeProfileString writes them. The range tests on the width matter
    // because the constructor called at the end throws on a non-finite or negative width, whereas
    // a bad text should end in the fallback.
    if (!ltNextProfileField(text, pos, f) || !ltParseProfileNumber(f, pattern) || !ltNextProfileField(text, pos, f) ||
        !ltParseProfileNumber(f, width) || !ltNextProfileField(text, pos, f) || !ltParseProfileNumber(f, widthMm) ||
        !std::isfinite(widthMm) || widthMm < 0.0 || !ltNextProfileField(text, pos, f) ||
        !ltParseProfileNumber(f, print, 16) || print > 0xFFFFFF || !ltNextProfileField(text, pos, f) ||
        !ltParseProfileNumber(f, disp, 16) || disp > 0xFFFFFF || !ltNextProfileField(text, pos, f) ||
        !ltParseProfileNumber(f, colorSwitch) || !ltNextProfileField(text, pos, f) || !ltParseProfileNumber(f, count) ||
        count < 0 || count > kMaxSegments) {
        return;
    }
    std::array<double, kMaxSegments> segs{};
    // Reads exactly as many fields as the count announces; a text that ends sooner, or holds a bad
    // length, also keeps the fallback. The count was limited to kMaxSegments above, so the index
    // stays inside segs.
    for (int i = 0; i < count; ++i) {
        if (!ltNextProfileField(text, pos, f) || !ltParseProfileNumber(f, segs[static_cast<std::size_t>(i)]) ||
            !std::isfinite(segs[static_cast<std::size_t>(i)]) || segs[static_cast<std::size_t>(i)] < 0.0) {
            return;
        }
    }
    *this = CLineType2(std::string(text.substr(pos)), pattern, width, widthMm, print, disp, count,
                       std::span<const double>(segs.data(), static_cast<std::size_t>(count)), colorSwitch);
}

double CLineType2::GetLogWidth(int index)
{
    // The clamp lets the constructor pass number - 1 without a check: width number 0, which is
    // kept as given, becomes index -1 and gets 0.13 mm.
    const int i = std::clamp(index, 0, static_cast<int>(kLineTypeWidthsMm.size()) - 1);
    return kLineTypeWidthsMm[static_cast<std::size_t>(i)];
}

// Each table value is the lower bound of its number, with no rounding to the nearest: 0.3 passes
// 0.18 and 0.25 but not 0.35 and gives 3. The scan skips the first entry because anything below
// 0.18, even zero, is number 1.
int CLineType2::WidthNumberFromMm(double widthMm)
{
    int number = 1;
    for (std::size_t i = 1; i < kLineTypeWidthsMm.size(); ++i) {
        if (widthMm >= kLineTypeWidthsMm[i]) {
            number = static_cast<int>(i) + 1;
        }
    }
    return number;
}

// The check precedes the store, so a throw leaves the old width. The width number is not adjusted;
// the two values are independent after construction.
void CLineType2::SetWidthMm(double widthMm)
{
    ltRequireLength(widthMm, "the width of the line type");
    widthMm_ = widthMm;
}

// Replaces whatever segments were set before. SetPattern does not call it, so after a change of
// pattern the old dashes remain until this runs.
void CLineType2::SetDefaultSegment()
{
    static constexpr std::array<double, 2> dashed{10.5, 2.1};
    static constexpr std::array<double, 2> dotted{4.0, 4.0};
    static constexpr std::array<double, 4> oneDot{31.5, 6.3, 6.3, 6.3};
    static constexpr std::array<double, 6> twoDot{29.0, 5.8, 5.8, 5.8, 5.8, 5.8};
    // Stays empty for a solid or unknown pattern, which then copies nothing and sets the count to
    // 0.
    std::span<const double> s;
    switch (GetPattern()) {
    case 1:
        s = dashed;
        break;
    case 2:
        s = dotted;
        break;
    case 3:
        s = oneDot;
        break;
    case 4:
        s = twoDot;
        break;
    default:
        break;
    }
    // Clears the places that the new pattern does not use. Going from six segments to two would
    // otherwise leave four old lengths behind, and the defaulted comparison would see them.
    segments_.fill(0.0);
    std::copy(s.begin(), s.end(), segments_.begin());
    segmentCount_ = s.size();
}

void CLineType2::SetSenSyakudo(double a, double b, double c, double d)
{
    // All four are tested before the store below, so a throw changes none of them. Zero and
    // negative values pass.
    for (double v : {a, b, c, d}) {
        if (!std::isfinite(v)) {
            throw CadError(CadError::Kind::NonFinite, "a line-type scale value is not finite");
        }
    }
    senSyakudo_ = {a, b, c, d};
}

std::string CLineType2::MakeProfileString() const
{
    // The shortest text that reads back as the same double: exact through
    // the text, and 0.13 stays "0.13" for a person reading a profile.
    auto number = [](double v) {
        // The shortest form of a double needs at most 24 characters, so 32 is enough and the error
        // code needs no test. to_chars writes no terminating zero, hence the string built from the
        // two pointers, and it uses a point as decimal sign in every locale, as from_chars
        // expects.
        char buf[32];
        const auto r = std::to_chars(buf, buf + sizeof buf, v);
        return std::string(buf, r.ptr);
    };
    char colors[32];
    // The mask keeps each colour to six digits; the reader refuses values above 0xFFFFFF. The
    // digits follow ColorRef order, so red is written 0000FF.
    std::snprintf(colors, sizeof colors, "%06X;%06X;", static_cast<unsigned>(GetPrintColor() & 0xFFFFFF),
                  static_cast<unsigned>(GetDispColor() & 0xFFFFFF));
    std::string out = std::to_string(GetPattern()) + ';' + std::to_string(GetWidth()) + ';' + number(widthMm_) + ';' +
                      colors + std::to_string(colorSwitch_) + ';' + std::to_string(segmentCount_) + ';';
    for (double s : GetSegments()) {
        out += number(s) + ';';
    }
    // The name comes last and gets no closing ';', because the reader takes everything left over
    // as the name.
    return out + GetName();
}

void CLTypeArray::SetDefaultLType()
{
    types_.clear();
    // The order of the entries is their numbering, so moving one changes what a stored number
    // refers to. Five entries share the first name, and a search by name alone finds number 0.
    // Colours are ColorRef: 0xFF0000 prints blue and 0xFFFF00 shows cyan.
    types_.reserve(9);
    types_.emplace_back("直線", 0, 3, 0x008000, 0x00FF00, 0);
    types_.emplace_back("直線", 0, 2, 0x000000, 0xFFFFFF, 0);
    types_.emplace_back("直線", 0, 1, 0xFF0000, 0xFFFF00, 0);
    types_.emplace_back("直線", 0, 1, 0xFF00FF, 0xFF00FF, 0);
    types_.emplace_back("点線", 2, 1, 0xFF0000, 0xFFFF00, 0);
    types_.emplace_back("破線", 1, 1, 0xFF0000, 0xFFFF00, 0);
    types_.emplace_back("1点鎖線", 3, 1, 0xFF0000, 0xFFFF00, 0);
    types_.emplace_back("2点鎖線", 4, 1, 0xFF0000, 0xFFFF00, 0);
    types_.emplace_back("直線", 0, 1, 0x000000, 0xFFFFFF, 0);
    // The constructor leaves each id at -1; this sets them to 0 to 8.
    SetSequentialID();
}

// A negative size empties the table. Line types added here have id -1 until SetSequentialID or
// SetAt gives them one. Growing may move the storage, which invalidates pointers obtained from
// GetLtype.
void CLTypeArray::SetSize(int n)
{
    types_.resize(static_cast<std::size_t>(std::max(n, 0)));
}

// The pointer leads into the table's own storage, so changes through it take effect in place. It
// must not be held across calls that add, drop or reset line types.
CLineType2* CLTypeArray::GetLtype(int index)
{
    if (index < 0 || index >= GetSize()) {
        return nullptr;
    }
    return &types_[static_cast<std::size_t>(index)];
}

const CLineType2* CLTypeArray::GetLtype(int index) const
{
    if (index < 0 || index >= GetSize()) {
        return nullptr;
    }
    return &types_[static_cast<std::size_t>(index)];
}

void CLTypeArray::SetAt(int index, CLineType2 type)
{
    CLineType2* slot = GetLtype(index);
    if (slot == nullptr) {
        throw CadError(CadError::Kind::InvalidArgument, "line type number outside the table");
    }
    // The id is set on the by-value parameter, so the caller's own object keeps the id it had.
    type.SetID(index);
    *slot = std::move(type);
}

// Does not look for an equal entry; a caller that wants to reuse one asks SerchIndex first.
int CLTypeArray::AddLineType(CLineType2 type)
{
    const int number = GetSize();
    type.SetID(number);
    types_.push_back(std::move(type));
    return number;
}

// A flag of 0 leaves its part out of the comparison. With all three at 0 the first entry matches,
// giving 0, or -1 for an empty table. The id, the scale values and the DXF colour kind are not
// compared.
int CLTypeArray::SerchIndex(const CLineType2& type, int byName, int byShape, int byColor) const
{
    for (int i = 0; i < GetSize(); ++i) {
        const CLineType2& t = types_[static_cast<std::size_t>(i)];
        if (byName != 0 && t.GetName() != type.GetName()) {
            continue;
        }
        // Lengths are compared exactly, without a tolerance, so widths that differ only in the
        // last bit count as different shapes.
        if (byShape != 0 &&
            (t.GetPattern() != type.GetPattern() || t.GetWidth() != type.GetWidth() ||
             t.GetWidthMm() != type.GetWidthMm() || !std::ranges::equal(t.GetSegments(), type.GetSegments()))) {
            continue;
        }
        if (byColor != 0 && (t.GetPrintColor() != type.GetPrintColor() || t.GetDispColor() != type.GetDispColor() ||
                             t.GetColorSwitch() != type.GetColorSwitch())) {
            continue;
        }
        return i;
    }
    return -1;
}

void CLTypeArray::SetSequentialID()
{
    for (int i = 0; i < GetSize(); ++i) {
        types_[static_cast<std::size_t>(i)].SetID(i);
    }
}

} // namespace tarvek::cad
