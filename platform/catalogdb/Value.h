#pragma once
// One cell of a catalogue table: Null, a whole number, a real or a text
// (UTF-8), as SQLite stores them. The typed getters convert the way the
// in-memory records of the catalogues expect: a Null gives the caller's
// default (each catalogue field has its own "value on Null"), a real read
// into a whole-number field rounds half to even, a value that does not fit
// is an overflow and a text that is not a number a type mismatch.

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace tarvek::catalogdb {

class Value {
public:
    // Raised by the getters without a default when the value is Null.
    static constexpr int kInvalidUseOfNull = 94;

    enum class Kind { Null, Integer, Real, Text };

    Value() = default; // Null
    Value(std::nullptr_t) {}
    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>) Value(T v) : data_(static_cast<std::int64_t>(v)) {}
    Value(double v) : data_(v) {}
    // A single-precision value is kept as the double of its shortest
    // decimal form (79.8f is stored as 79.8, not 79.80000305175781), so that
    // SQL comparisons and other readers see the number that was meant;
    // asSingle() gives back exactly the same float.
    Value(float v);
    Value(std::string v) : data_(std::move(v)) {}
    Value(std::string_view v) : data_(std::string(v)) {}
    Value(const char* v) : data_(std::string(v)) {}
    Value(bool) = delete; // say 0/1 or -1 explicitly

    Kind kind() const noexcept { return static_cast<Kind>(data_.index()); }
    bool isNull() const noexcept { return kind() == Kind::Null; }

    // Typed reads. With an argument: Null gives that argument. Without:
    // Null is an error (VbError 94), as for a field that must hold a value.
    // Out of range: VbError kOverflow; a text that is not a number:
    // VbError kTypeMismatch.
    std::int16_t asInt16(std::int16_t nullValue) const;
    std::int16_t asInt16() const;
    std::int32_t asInt32(std::int32_t nullValue) const;
    std::int32_t asInt32() const;
    std::int64_t asInt64(std::int64_t nullValue) const;
    std::int64_t asInt64() const;
    float asSingle(float nullValue) const;
    float asSingle() const;
    double asDouble(double nullValue) const;
    double asDouble() const;
    // Numbers become text as the old runtime wrote them: whole numbers in
    // plain decimal, reals with up to 15 significant digits ("0.3", "1E+20").
    std::string asText(std::string_view nullValue) const;
    std::string asText() const;

    // Raw access for code that dispatches on kind().
    std::int64_t integer() const { return std::get<std::int64_t>(data_); }
    double real() const { return std::get<double>(data_); }
    const std::string& text() const { return std::get<std::string>(data_); }

    // Same kind and same content (1 and 1.0 differ); for tests and caches.
    friend bool operator==(const Value&, const Value&) = default;

    // Ordering of the engine for values without a collation: Null first,
    // then numbers by value (whole and real compared as numbers), then
    // texts byte by byte. Returns <0, 0 or >0.
    static int compare(const Value& a, const Value& b);

private:
    std::variant<std::monostate, std::int64_t, double, std::string> data_;
};

} // namespace tarvek::catalogdb
