#include "platform/catalogdb/Value.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>

#include "common/TextTrim.h"
#include "common/VbError.h"

namespace tarvek::catalogdb {

namespace {

[[noreturn]] void throwOverflow()
{
    throw VbError(VbError::kOverflow, "オーバーフローしました。");
}

[[noreturn]] void throwTypeMismatch()
{
    throw VbError(VbError::kTypeMismatch, "型が一致しません。");
}

[[noreturn]] void throwNull()
{
    throw VbError(Value::kInvalidUseOfNull, "Null の使い方が不正です。");
}

// A text read into a number field: blanks around it are allowed, a leading
// "+" too; anything else that is not a complete number is a type mismatch.
// Whole numbers are parsed exactly so that 64-bit values keep every digit.
struct ParsedNumber {
    bool isInteger;
    std::int64_t integer;
    double real;
};

ParsedNumber parseNumber(std::string_view text)
{
    std::string_view s = text::TrimAny(text, text::kSpaceTab);
    if (!s.empty() && s.front() == '+')
        s.remove_prefix(1);
    if (s.empty())
        throwTypeMismatch();
    const char* end = s.data() + s.size();
    std::int64_t i = 0;
    auto ri = std::from_chars(s.data(), end, i);
    if (ri.ec == std::errc() && ri.ptr == end)
        return {true, i, 0.0};
    double d = 0.0;
    auto rd = std::from_chars(s.data(), end, d);
    if (rd.ec == std::errc::result_out_of_range)
        throwOverflow();
    if (rd.ec != std::errc() || rd.ptr != end || !std::isfinite(d))
        throwTypeMismatch();
    return {false, 0, d};
}

// Real to whole number the way the runtime's integer conversions do it:
// round half to even, then check the range.
template <typename Int> Int roundToInt(double d)
{
    if (!std::isfinite(d))
        throwOverflow();
    const double r = std::nearbyint(d); // default rounding mode: half to even
    // The upper bound of Int as a double is exact for 16 and 32 bits and
    // rounds up to 2^63 for 64 bits, hence ">=" against max + 1.
    constexpr double lo = static_cast<double>(std::numeric_limits<Int>::min());
    constexpr double hiExclusive = -lo;
    if (r < lo || r >= hiExclusive)
        throwOverflow();
    return static_cast<Int>(r);
}

template <typename Int> Int narrow(std::int64_t v)
{
    if (v < std::numeric_limits<Int>::min() || v > std::numeric_limits<Int>::max())
        throwOverflow();
    return static_cast<Int>(v);
}

template <typename Int> Int toInt(const Value& value)
{
    switch (value.kind()) {
    case Value::Kind::Integer:
        return narrow<Int>(value.integer());
    case Value::Kind::Real:
        return roundToInt<Int>(value.real());
    case Value::Kind::Text: {
        const ParsedNumber n = parseNumber(value.text());
        return n.isInteger ? narrow<Int>(n.integer) : roundToInt<Int>(n.real);
    }
    case Value::Kind::Null:
        break;
    }
    throwNull();
}

double toDouble(const Value& value)
{
    switch (value.kind()) {
    case Value::Kind::Integer:
        return static_cast<double>(value.integer());
    case Value::Kind::Real:
        return value.real();
    case Value::Kind::Text: {
        const ParsedNumber n = parseNumber(value.text());
        return n.isInteger ? static_cast<double>(n.integer) : n.real;
    }
    case Value::Kind::Null:
        break;
    }
    throwNull();
}

float toSingle(const Value& value)
{
    const double d = toDouble(value);
    if (std::isfinite(d) && std::fabs(d) > std::numeric_limits<float>::max())
        throwOverflow();
    return static_cast<float>(d);
}

std::string toText(const Value& value)
{
    switch (value.kind()) {
    case Value::Kind::Integer:
        return std::to_string(value.integer());
    case Value::Kind::Real: {
        char buf[40];
        std::snprintf(buf, sizeof buf, "%.15G", value.real());
        return buf;
    }
    case Value::Kind::Text:
        return value.text();
    case Value::Kind::Null:
        break;
    }
    throwNull();
}

} // namespace

Value::Value(float v)
{
    if (!std::isfinite(v)) {
        data_ = static_cast<double>(v);
        return;
    }
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    double d = 0.0;
    std::from_chars(buf, r.ptr, d);
    // The shortest decimal names exactly this float; should rounding the
    // nearest double ever land on a neighbour, keep the float's own value.
    data_ = (static_cast<float>(d) == v) ? d : static_cast<double>(v);
}

std::int16_t Value::asInt16(std::int16_t nullValue) const
{
    return isNull() ? nullValue : toInt<std::int16_t>(*this);
}
std::int16_t Value::asInt16() const
{
    return toInt<std::int16_t>(*this);
}
std::int32_t Value::asInt32(std::int32_t nullValue) const
{
    return isNull() ? nullValue : toInt<std::int32_t>(*this);
}
std::int32_t Value::asInt32() const
{
    return toInt<std::int32_t>(*this);
}
std::int64_t Value::asInt64(std::int64_t nullValue) const
{
    return isNull() ? nullValue : toInt<std::int64_t>(*this);
}
std::int64_t Value::asInt64() const
{
    return toInt<std::int64_t>(*this);
}
float Value::asSingle(float nullValue) const
{
    return isNull() ? nullValue : toSingle(*this);
}
float Value::asSingle() const
{
    return toSingle(*this);
}
double Value::asDouble(double nullValue) const
{
    return isNull() ? nullValue : toDouble(*this);
}
double Value::asDouble() const
{
    return toDouble(*this);
}
std::string Value::asText(std::string_view nullValue) const
{
    return isNull() ? std::string(nullValue) : toText(*this);
}
std::string Value::asText() const
{
    return toText(*this);
}

int Value::compare(const Value& a, const Value& b)
{
    auto rank = [](Kind k) {
        switch (k) {
        case Kind::Null:
            return 0;
        case Kind::Integer:
        case Kind::Real:
            return 1;
        case Kind::Text:
            return 2;
        }
        return 3;
    };
    const int ra = rank(a.kind());
    const int rb = rank(b.kind());
    if (ra != rb)
        return ra < rb ? -1 : 1;
    if (ra == 0)
        return 0;
    if (ra == 2) {
        const int c = a.text().compare(b.text()); // bytewise, as the BINARY collation
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    if (a.kind() == Kind::Integer && b.kind() == Kind::Integer)
        return a.integer() < b.integer() ? -1 : (a.integer() > b.integer() ? 1 : 0);
    // long double holds every 64-bit integer exactly on the platforms we build for.
    auto num = [](const Value& v) {
        return v.kind() == Kind::Integer ? static_cast<long double>(v.integer()) : static_cast<long double>(v.real());
    };
    const long double x = num(a);
    const long double y = num(b);
    return x < y ? -1 : (x > y ? 1 : 0);
}

} // namespace tarvek::catalogdb
