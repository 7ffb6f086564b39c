#include "platform/catalogdb/Value.h"

#include <gtest/gtest.h>

#include <limits>

#include "common/VbError.h"

namespace tarvek::catalogdb {
namespace {

// Expected VbError number of a conversion, or 0 when it succeeds.
int errorOf(auto&& conversion)
{
    try {
        conversion();
    } catch (const VbError& e) {
        return e.number();
    }
    return 0;
}

TEST(CatalogValue, NullGivesTheCallersDefault)
{
    const Value null;
    EXPECT_EQ(null.asInt16(-1), -1);
    EXPECT_EQ(null.asInt32(7), 7);
    EXPECT_EQ(null.asSingle(2.5f), 2.5f);
    EXPECT_EQ(null.asDouble(0.0), 0.0);
    EXPECT_EQ(null.asText("0"), "0");
    EXPECT_EQ(null.asText(""), "");
    // Without a default a Null is an error, as for a field that must hold a value.
    EXPECT_EQ(errorOf([&] { return null.asInt16(); }), Value::kInvalidUseOfNull);
    EXPECT_EQ(errorOf([&] { return null.asText(); }), Value::kInvalidUseOfNull);
}

struct Int16Case {
    Value value;
    int expected; // when error == 0
    int error;
};

TEST(CatalogValue, WholeNumberConversion)
{
    const Int16Case cases[] = {
        {Value(32767), 32767, 0},
        {Value(-32768), -32768, 0},
        {Value(32768), 0, VbError::kOverflow},
        {Value(2.5), 2, 0}, // half to even, as the runtime's integer conversion
        {Value(3.5), 4, 0},
        {Value(-2.5), -2, 0},
        {Value(2.6), 3, 0},
        {Value(32767.5), 0, VbError::kOverflow},
        {Value("12"), 12, 0},
        {Value(" -7 "), -7, 0},
        {Value("+3"), 3, 0},
        {Value("4.5"), 4, 0},
        {Value("abc"), 0, VbError::kTypeMismatch},
        {Value(""), 0, VbError::kTypeMismatch},
        {Value("12abc"), 0, VbError::kTypeMismatch},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.asText("Null"));
        EXPECT_EQ(errorOf([&] { return c.value.asInt16(0); }), c.error);
        if (c.error == 0) {
            EXPECT_EQ(c.value.asInt16(0), c.expected);
        }
    }
    EXPECT_EQ(Value(std::int64_t{1} << 40).asInt64(0), std::int64_t{1} << 40);
    EXPECT_EQ(errorOf([] { return Value(std::int64_t{1} << 40).asInt32(0); }), VbError::kOverflow);
    EXPECT_EQ(errorOf([] { return Value(1e300).asInt64(0); }), VbError::kOverflow);
}

TEST(CatalogValue, SingleIsStoredAsItsShortestDecimal)
{
    const Value v(79.8f);
    EXPECT_EQ(v.kind(), Value::Kind::Real);
    EXPECT_EQ(v.real(), 79.8); // not 79.80000305175781
    EXPECT_EQ(v.asSingle(0), 79.8f);
    EXPECT_EQ(Value(0.1f).asText(), "0.1");
    EXPECT_EQ(errorOf([] { return Value(1e39).asSingle(0); }), VbError::kOverflow);
    EXPECT_EQ(Value("217").asSingle(0), 217.0f);
}

TEST(CatalogValue, NumbersAsText)
{
    const std::pair<Value, const char*> cases[] = {
        {Value(0.1 + 0.2), "0.3"}, // 15 significant digits
        {Value(100.0), "100"},
        {Value(-0.5), "-0.5"},
        {Value(1e20), "1E+20"},
        {Value(-12), "-12"},
        {Value("x'); DROP TABLE t; --"), "x'); DROP TABLE t; --"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(value.asText(""), text);
}

TEST(CatalogValue, CompareOrdersAsTheEngine)
{
    // Null < numbers (whole and real by value) < texts (bytewise)
    EXPECT_LT(Value::compare(Value(), Value(-100)), 0);
    EXPECT_EQ(Value::compare(Value(5), Value(5.0)), 0);
    EXPECT_LT(Value::compare(Value(-1), Value(0.5)), 0);
    EXPECT_GT(Value::compare(Value(std::numeric_limits<std::int64_t>::max()), Value(9.2e18)), 0);
    EXPECT_LT(Value::compare(Value(99999), Value("0")), 0);
    EXPECT_LT(Value::compare(Value("B"), Value("a")), 0);
    EXPECT_LT(Value::compare(Value("z"), Value("é")), 0); // UTF-8 lead bytes sort after ASCII
    EXPECT_NE(Value(1), Value(1.0));                      // equality keeps the kind
}

} // namespace
} // namespace tarvek::catalogdb
