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

constexpr std::array<double, 9> kLineTypeWidthsMm{0.13, 0.18, 0.25, 0.35, 0.5, 0.7, 1.0, 1.4, 2.0};

struct LtDxfColor {
    int index;
    int r, g, b;
};
constexpr std::array<LtDxfColor, 10> kLineTypeDxfColors{{
    {1, 255, 0, 0},
    {2, 255, 255, 0},
    {3, 0, 255, 0},
    {4, 0, 255, 255},
    {5, 0, 0, 255},
    {6, 255, 0, 255},
    {7, 0, 0, 0},
    {7, 255, 255, 255},
    {8, 128, 128, 128},
    {9, 192, 192, 192},
}};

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
    const std::size_t end = text.find(';', pos);
    if (end == std::string_view::npos) {
        return false;
    }
    field = text.substr(pos, end - pos);
    pos = end + 1;
    return true;
}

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
    return r.ec == std::errc() && r.ptr == last;
}

} // namespace

CLineType::CLineType(std::string name, int pattern, int width, ColorRef printColor, ColorRef dispColor)
    : name_(std::move(name)), pattern_(pattern), width_(width), printColor_(printColor), dispColor_(dispColor)
{
}

int CLineType::GetRGBToDxf(ColorRef color)
{
    const int r = static_cast<int>(color & 0xFF);
    const int g = static_cast<int>((color >> 8) & 0xFF);
    const int b = static_cast<int>((color >> 16) & 0xFF);
    int best = 7;
    long bestDist = -1;
    for (const LtDxfColor& c : kLineTypeDxfColors) {
        const long d = static_cast<long>(r - c.r) * (r - c.r) + static_cast<long>(g - c.g) * (g - c.g) +
                       static_cast<long>(b - c.b) * (b - c.b);
        if (bestDist < 0 || d < bestDist) {
            bestDist = d;
            best = c.index;
        }
    }
    return best;
}

CLineType2::CLineType2(std::string name, int pattern, int width, ColorRef printColor, ColorRef dispColor,
                       int colorSwitch)
    : CLineType(std::move(name), pattern, width, printColor, dispColor), widthMm_(GetLogWidth(width - 1)),
      colorSwitch_(colorSwitch)
{
    SetDefaultSegment();
}

CLineType2::CLineType2(std::string name, int pattern, int width, double widthMm, ColorRef printColor,
                       ColorRef dispColor, int count, std::span<const double> segments, int colorSwitch)
    : CLineType(std::move(name), pattern, width, printColor, dispColor), colorSwitch_(colorSwitch)
{
    SetWidthMm(widthMm);
    const std::size_t n = static_cast<std::size_t>(std::clamp(count, 0, kMaxSegments));
    if (segments.size() < n) {
        throw CadError(CadError::Kind::InvalidArgument, "fewer segments than the count given");
    }
    for (std::size_t i = 0; i < n; ++i) {
        ltRequireLength(segments[i], "a segment of the line type");
        segments_[i] = segments[i];
    }
    segmentCount_ = n;
}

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
    const int i = std::clamp(index, 0, static_cast<int>(kLineTypeWidthsMm.size()) - 1);
    return kLineTypeWidthsMm[static_cast<std::size_t>(i)];
}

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

void CLineType2::SetWidthMm(double widthMm)
{
    ltRequireLength(widthMm, "the width of the line type");
    widthMm_ = widthMm;
}

void CLineType2::SetDefaultSegment()
{
    static constexpr std::array<double, 2> dashed{10.5, 2.1};
    static constexpr std::array<double, 2> dotted{4.0, 4.0};
    static constexpr std::array<double, 4> oneDot{31.5, 6.3, 6.3, 6.3};
    static constexpr std::array<double, 6> twoDot{29.0, 5.8, 5.8, 5.8, 5.8, 5.8};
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
    segments_.fill(0.0);
    std::copy(s.begin(), s.end(), segments_.begin());
    segmentCount_ = s.size();
}

void CLineType2::SetSenSyakudo(double a, double b, double c, double d)
{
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
        char buf[32];
        const auto r = std::to_chars(buf, buf + sizeof buf, v);
        return std::string(buf, r.ptr);
    };
    char colors[32];
    std::snprintf(colors, sizeof colors, "%06X;%06X;", static_cast<unsigned>(GetPrintColor() & 0xFFFFFF),
                  static_cast<unsigned>(GetDispColor() & 0xFFFFFF));
    std::string out = std::to_string(GetPattern()) + ';' + std::to_string(GetWidth()) + ';' + number(widthMm_) + ';' +
                      colors + std::to_string(colorSwitch_) + ';' + std::to_string(segmentCount_) + ';';
    for (double s : GetSegments()) {
        out += number(s) + ';';
    }
    return out + GetName();
}

void CLTypeArray::SetDefaultLType()
{
    types_.clear();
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
    SetSequentialID();
}

void CLTypeArray::SetSize(int n)
{
    types_.resize(static_cast<std::size_t>(std::max(n, 0)));
}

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
    type.SetID(index);
    *slot = std::move(type);
}

int CLTypeArray::AddLineType(CLineType2 type)
{
    const int number = GetSize();
    type.SetID(number);
    types_.push_back(std::move(type));
    return number;
}

int CLTypeArray::SerchIndex(const CLineType2& type, int byName, int byShape, int byColor) const
{
    for (int i = 0; i < GetSize(); ++i) {
        const CLineType2& t = types_[static_cast<std::size_t>(i)];
        if (byName != 0 && t.GetName() != type.GetName()) {
            continue;
        }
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
