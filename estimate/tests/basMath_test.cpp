// The estimate arithmetic. Every expected value is worked by hand in the
// comment beside it, from the Single the argument really is.

#include "estimate/engine/basMath.h"

#include "common/VbError.h"
#include "estimate/engine/CondRecords.h"
#include "testsupport/CaseName.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <type_traits>

namespace tarvek::estimate {
namespace basmath_test {

// ---- Rounding ----------------------------------------------------------------

struct RoundCase {
    // CaseName turns this text into part of the test's name, so two rows of one table must not end
    // up with the same name: GoogleTest refuses duplicates.
    std::string name;
    std::uint8_t mode;
    float value;
    float unit;
    // Compared with EXPECT_EQ, so the result must be exactly the Single nearest to the decimal
    // written here, with no tolerance.
    float expected;
};

// Each row runs through both the function chosen by mode and the direct one. The unit is a step
// size, not a count of decimals: 0.01 keeps hundredths and 10 rounds to tens. A value equal to
// kNoSingle must come back unchanged in both modes.
const RoundCase kRoundCases[] = {
    // 12.345f = 12.3450002670; x100 = 1234.5000267 -> cleaned 1234.5 -> 1235.
    {"half up to a hundredth", kRoundHalfUp, 12.345f, 0.01f, 12.35f},
    // 0.3075f x 1000 = 307.50000477 -> 307.5 -> 308.
    {"half up to a thousandth", kRoundHalfUp, 0.3075f, 0.001f, 0.308f},
    // 0.3075f x 10 = 3.075 -> floor(3.575) = 3.
    {"to a tenth", kRoundHalfUp, 0.3075f, 0.1f, 0.3f},
    // 2.675f = 2.67499995; x100 = 267.499995 -> cleaned 267.5 -> 268: the
    // cleaning step is what lifts it.
    {"a single just below the half", kRoundHalfUp, 2.675f, 0.01f, 2.68f},
    // 2.0005f = 2.00049996; x1000 = 2000.49996 -> 2000.5 -> 2001.
    {"a thousandth just below the half", kRoundHalfUp, 2.0005f, 0.001f, 2.001f},
    // 2.0004f x 1000 = 2000.39997 -> 2000.4 -> 2000.
    {"a thousandth below the half", kRoundHalfUp, 2.0004f, 0.001f, 2.0f},
    // floor(-2.5 + 0.5) = -2: halves go up, toward plus infinity.
    {"a negative half", kRoundHalfUp, -2.5f, 1.0f, -2.0f},
    // Unit 10 scales by 0.1: 123.5 -> 124 -> 1240.
    {"to tens", kRoundHalfUp, 1235.0f, 10.0f, 1240.0f},
    // 12.349f x 10 = 123.49 -> floor = 123.
    {"down to a tenth", kRoundDown, 12.349f, 0.1f, 12.3f},
    // 0.9999f = 0.99989998; x1000 = 999.89998 -> 999.9 -> floor 999.
    {"down to a thousandth", kRoundDown, 0.9999f, 0.001f, 0.999f},
    // 1.9999999f = 1.99999988; x1000 = 1999.99988 -> cleaned 2000 -> floor
    // 2000: the cleaning lifts it to the whole number above.
    {"down from a single just below a whole", kRoundDown, 1.9999999f, 0.001f, 2.0f},
    // floor(-2.5) = -3: down is toward minus infinity.
    {"a negative value down", kRoundDown, -2.5f, 1.0f, -3.0f},
    {"no value half up", kRoundHalfUp, kNoSingle, 0.01f, kNoSingle},
    {"no value down", kRoundDown, kNoSingle, 1.0f, kNoSingle},
};

// Holds no state of its own. GoogleTest builds a new object for each row, and the row is read with
// GetParam.
class RoundByModeCases : public testing::TestWithParam<RoundCase> {};

TEST_P(RoundByModeCases, RoundsTheSingleAsPublished)
{
    const RoundCase& c = GetParam();
    EXPECT_EQ(RoundByMode(c.mode, c.value, c.unit), c.expected);
    // Any mode other than kRoundHalfUp is checked against RoundDown, so a row with a third mode
    // would need its own branch here.
    if (c.mode == kRoundHalfUp)
        EXPECT_EQ(RoundOff(c.value, c.unit), c.expected);
    else
        EXPECT_EQ(RoundDown(c.value, c.unit), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, RoundByModeCases, testing::ValuesIn(kRoundCases),
                         [](const auto& info) { return test_support::CaseName(info.param.name); });

TEST(RoundByMode, AUnitOfZeroOrLessAndAnUnknownModeAreErrors)
{
    // Zero and a negative unit are both tried, because neither gives a usable step to round to.
    for (const float unit : {0.0f, -0.1f}) {
        try {
            // The result is dropped, since the call has to throw. If it returns, FAIL records the
            // failure and leaves the test, so the next unit is not tried.
            RoundOff(1.0f, unit);
            FAIL() << "unit " << unit;
        } catch (const VbError& e) {
            EXPECT_EQ(e.number(), VbError::kInvalidArgument);
        }
    }
    // Value and unit are both valid here, so the mode 1 is the one argument left to refuse.
    EXPECT_THROW(RoundByMode(1, 1.0f, 1.0f), VbError);
}

TEST(RoundUpDigits, RoundsUpAtTheDecimalBeforeTheDigit)
{
    // The second argument names the first decimal place to be dropped: 2 keeps one decimal, 1
    // keeps none, 3 keeps two. With 1.231 and 3, 123.1 goes up to 124 and gives 1.24. The
    // comparison allows a few last-bit steps because the division by 10 or 100 need not be exact
    // in a double.
    EXPECT_DOUBLE_EQ(RoundUpDigits(2.301, 2), 2.4); // -floor(-23.01) / 10
    EXPECT_DOUBLE_EQ(RoundUpDigits(7.0, 1), 7.0);   // already whole
    EXPECT_DOUBLE_EQ(RoundUpDigits(2.3, 1), 3.0);
    EXPECT_DOUBLE_EQ(RoundUpDigits(-2.3, 1), -2.0); // up is toward plus infinity
    EXPECT_DOUBLE_EQ(RoundUpDigits(1.231, 3), 1.24);
}

// ---- Money ---------------------------------------------------------------------

struct KingakuCase {
    std::string name;
    float quantity;
    Yen unitPrice;
    Yen expected;
};

// The limit is tested on the amount, not on the factors: 1 000 000 x 1000 is 1 000 000 000, one
// yen above 999 999 999, and becomes kNoYen. A missing quantity or price also gives kNoYen, while
// an ordinary negative quantity is multiplied: -2.5 x 1000 = -2500.
const KingakuCase kKingakuCases[] = {
    {"a plain product", 12.5f, 3000, 37500},
    // 0.333f = 0.33300000429 -> 333.0000043 -> 333.
    {"a product just above a whole yen", 0.333f, 1000, 333},
    // 1.0005f = 1.00049996 -> 1000.49996 -> cleaned 1000.5 -> 1001.
    {"a half yen from a single below it", 1.0005f, 1000, 1001},
    // 1234.5 x 15125 = 18 671 812.5 exactly in double -> 18 671 813; a Single
    // product holds only even numbers there and would give 18 671 812.
    {"a half yen above two to the twenty fourth", 1234.5f, 15125, 18671813},
    // 999.99f = 999.989990234375; x 1 000 000 = 999 989 990.234 -> 999 989 990
    // (a Single product would be 999 989 952).
    {"nine hundred million yen keep every yen", 999.99f, 1000000, 999989990},
    {"the largest amount", 1.0f, 999999999, 999999999},
    {"one yen above the largest amount", 1.0f, 1000000000, kNoYen},
    {"a product above the largest amount", 1000000.0f, 1000, kNoYen},
    {"no quantity", kNoSingle, 1000, kNoYen},
    {"no unit price", 12.5f, kNoYen, kNoYen},
    // -0.5 + 0.5 = 0: halves go toward plus infinity.
    {"a negative half yen", -0.5f, 1, 0},
    {"a negative amount", -2.5f, 1000, -2500},
};

class CalcKingakuCases : public testing::TestWithParam<KingakuCase> {};

TEST_P(CalcKingakuCases, GivesTheAmountInYen)
{
    const KingakuCase& c = GetParam();
    EXPECT_EQ(CalcKingaku(c.quantity, c.unitPrice), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, CalcKingakuCases, testing::ValuesIn(kKingakuCases),
                         [](const auto& info) { return test_support::CaseName(info.param.name); });

// Which argument lists the money functions take: the swapped ones must not
// compile.
template <class A, class B>
concept CanCalcKingaku = requires(A a, B b)
{
    // The call is checked for validity but not run. Because the argument types are template
    // parameters, a refused call makes the concept false instead of stopping the build.
    CalcKingaku(a, b);
};
template <class A, class B>
concept CanDivRound = requires(A a, B b)
{
    DivRound(a, b);
};
template <class A, class B>
concept CanKoujiTanka = requires(A a, B b)
{
    KoujiTanka(a, b);
};

static_assert(CanCalcKingaku<float, Yen>);
static_assert(CanCalcKingaku<float, std::int32_t>);
// Plain C++ converts silently between float and integer types, so a swapped pair would compile and
// lose the fraction of the quantity. These asserts hold the overloads to refusing it.
static_assert(!CanCalcKingaku<Yen, float>);
static_assert(!CanCalcKingaku<std::int32_t, float>);

// The two wrapper types tell divisor and amount apart, which is why either order is allowed. Bare
// numbers are refused in both orders, and wrapping just one of them is not enough.
static_assert(CanDivRound<Divisor, YenAmount>);
static_assert(CanDivRound<YenAmount, Divisor>);
static_assert(!CanDivRound<float, Yen>);
static_assert(!CanDivRound<Yen, float>);
static_assert(!CanDivRound<float, std::int32_t>);
static_assert(!CanDivRound<Divisor, float>);
// Even an explicit construction from an integer type is refused, so an amount cannot be wrapped as
// a divisor by mistake. In the same way YenAmount refuses a float.
static_assert(!std::is_constructible_v<Divisor, int>);
static_assert(!std::is_constructible_v<Divisor, Yen>);
static_assert(!std::is_constructible_v<YenAmount, float>);
// A float has to be wrapped by name at the call, as an implicit conversion would let unmarked
// arguments back in.
static_assert(!std::is_convertible_v<float, Divisor>);

static_assert(CanKoujiTanka<Yen, float>);
// KoujiTanka takes the amount first and the quantity second, the reverse of CalcKingaku, so a
// mix-up between the two has to fail at compile time.
static_assert(!CanKoujiTanka<float, Yen>);
static_assert(!CanKoujiTanka<float, std::int32_t>);

struct DivRoundCase {
    std::string name;
    float divisor;
    Yen amount;
    Yen expected;
};

// Halves go up, as 1004 / 8 = 125.5 -> 126 shows. A divisor of zero or less answers kNoYen and
// does not throw, unlike the rounding unit of RoundOff.
const DivRoundCase kDivRoundCases[] = {
    {"a third", 3.0f, 1000, 333},                 // 333.33
    {"a half yen goes up", 8.0f, 1004, 126},      // 125.5
    {"a single divisor", 0.1f, 1000, 10000},      // 1000 / 0.100000001 = 9999.99985
    {"no divisor", 0.0f, 1000, kNoYen},           //
    {"a negative divisor", -2.0f, 1000, kNoYen},  //
    {"no amount", 3.0f, kNoYen, kNoYen},          //
    {"a half yen above two to the twenty fourth", // 25 000 000.5: a Single holds
     2.0f, 50000001, 25000001},                   // only even numbers there
};

class DivRoundCases : public testing::TestWithParam<DivRoundCase> {};

TEST_P(DivRoundCases, GivesTheAmountPerUnitInEitherOrder)
{
    const DivRoundCase& c = GetParam();
    // Both argument orders must agree on every row, including those without a value.
    EXPECT_EQ(DivRound(Divisor(c.divisor), YenAmount(c.amount)), c.expected);
    EXPECT_EQ(DivRound(YenAmount(c.amount), Divisor(c.divisor)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, DivRoundCases, testing::ValuesIn(kDivRoundCases),
                         [](const auto& info) { return test_support::CaseName(info.param.name); });

TEST(KoujiTanka, RoundsTheAmountPerUnitToTheEvenYen)
{
    // Unlike DivRound, a half goes to the even neighbour here: 2.5 gives 2, where half up would
    // give 3. The two functions are therefore not interchangeable on ties.
    EXPECT_EQ(KoujiTanka(1000, 3.0f), 333); // 333.33
    EXPECT_EQ(KoujiTanka(5, 2.0f), 2);      // 2.5 -> the even 2
    EXPECT_EQ(KoujiTanka(7, 2.0f), 4);      // 3.5 -> the even 4
    // Above 2^24: 33 554 435 / 2 = 16 777 217.5 -> the even 16 777 218;
    // 33 554 433 / 2 = 16 777 216.5 -> the even 16 777 216.
    EXPECT_EQ(KoujiTanka(33554435, 2.0f), 16777218);
    // This tie goes down while the one before it goes up, so neither plain half up nor cutting off
    // the fraction can satisfy both.
    EXPECT_EQ(KoujiTanka(33554433, 2.0f), 16777216);
    // Above the 32-bit range nothing wraps: 6 000 000 000 / 2.
    EXPECT_EQ(KoujiTanka(6000000000, 2.0f), 3000000000);
}

TEST(KoujiTanka, NoAmountNoQuantityOrNoneOfItHasNoValue)
{
    EXPECT_EQ(KoujiTanka(kNoYen, 3.0f), kNoYen);
    EXPECT_EQ(KoujiTanka(1000, kNoSingle), kNoYen);
    // A quantity of zero counts as no value, so no division error reaches the caller.
    EXPECT_EQ(KoujiTanka(1000, 0.0f), kNoYen);
}

TEST(StoredLong, KeepsTheMarkerAndRefusesWhatAStoredFieldCannotHold)
{
    // The marker for a missing amount changes from kNoYen to kNoLong on the way to a stored field.
    // Amounts beyond 32 bits get the same marker, so a reader of the field cannot tell too large
    // from missing.
    EXPECT_EQ(StoredLong(kNoYen), kNoLong);
    EXPECT_EQ(StoredLong(2147483647), 2147483647);
    // The lowest 32-bit value is written as a subtraction because 2147483648 does not fit an int
    // before the minus sign is applied.
    EXPECT_EQ(StoredLong(-2147483648LL), -2147483647 - 1);
    EXPECT_EQ(StoredLong(2147483648LL), kNoLong);
    EXPECT_EQ(StoredLong(-2147483649LL), kNoLong);
}

// ---- Days and quantities ---------------------------------------------------------

TEST(MulRound, RoundsTheProductHalfUpToTheUnit)
{
    // 2.5 x 0.123f = 0.3075000085 -> 0.3075f -> 0.308 / 0.3.
    EXPECT_EQ(MulRound(2.5f, 0.123f, 0.001f), 0.308f);
    // The same product with a coarser unit: 0.3075 x 10 = 3.075 goes to 3, which is 0.3.
    EXPECT_EQ(MulRound(2.5f, 0.123f, 0.1f), 0.3f);
    // 0.308f x 1.5 = 0.46199999749 -> cleaned 462.0 -> 0.462.
    EXPECT_EQ(MulRound2(0.308f, 1.5f, 0.001f), 0.462f);
}

TEST(MulRound, EachFormTestsItsOwnFactorForNoValue)
{
    // MulRound looks for the marker in its second argument, MulRound2 in its first. Calling the
    // wrong form turns a missing value into a large negative number.
    EXPECT_EQ(MulRound(2.5f, kNoSingle, 0.1f), kNoSingle);
    EXPECT_EQ(MulRound2(kNoSingle, 2.5f, 0.1f), kNoSingle);
    // The other factor is not tested: 2.5 x -9.0E+10 = -2.25E+11 stays a number.
    EXPECT_EQ(MulRound2(2.5f, kNoSingle, 1.0f), -2.25E+11f);
}

TEST(ExchangeRate, GivenRateOrCalendarDaysPerWorkDayToThreeDecimals)
{
    // The first argument picks the source: 1 and 2 return the rate passed in, 0 divides the
    // calendar days by the work days.
    EXPECT_EQ(ExchangeRate(1, 30, 20, 1.3f), 1.3f); // the rate given, whatever the days
    // With a given rate the days are not divided, so zero work days do no harm here, though they
    // are an error with 0 as the first argument.
    EXPECT_EQ(ExchangeRate(2, 0, 0, 1.3f), 1.3f);
    EXPECT_EQ(ExchangeRate(0, 30, 20, 1.3f), 1.5f);   // 30 / 20
    EXPECT_EQ(ExchangeRate(0, 30, 21, 0.0f), 1.429f); // 1.428571 -> "1.429"
    EXPECT_EQ(ExchangeRate(0, 20, 30, 0.0f), 0.667f); // 0.666667 -> "0.667"
    EXPECT_THROW(ExchangeRate(0, 30, 0, 0.0f), VbError);
}

TEST(SumRange, AddsTheEntriesWithAValueToThreeDecimals)
{
    // Both ends of the range are included and the entry without a value is passed over: 1.2 + 2.3
    // = 3.5. One missing entry does not make the whole sum missing.
    const std::array<float, 3> values{1.2f, kNoSingle, 2.3f};
    EXPECT_EQ(SumRange(values, 0, 2), 3.5f);
    // The fourth argument is the index given to the first element, so 1 to 3 covers the same
    // entries as 0 to 2 does without it.
    EXPECT_EQ(SumRange(values, 1, 3, 1), 3.5f); // the same array counted from 1
    EXPECT_EQ(SumRange(values, 2, 2), 2.3f);
    // 1.0005f has the 7-digit text 1.0005 -> "1.001".
    const std::array<float, 2> half{1.0005f, 0.0f};
    EXPECT_EQ(SumRange(half, 0, 1), 1.001f);
}

TEST(SumRange, ReadsAnArrayByItsStoredBounds)
{
    // VbArray carries its bounds 1 to 3 in its type, so the calls below pass no lower bound.
    VbArray<float, 1, 3> values;
    values[1] = 1.2f;
    values[2] = kNoSingle;
    values[3] = 2.3f;
    EXPECT_EQ(SumRange(values, 1, 3), 3.5f);
    // A range that starts too low is refused as a whole and not cut to the entries that exist,
    // which would have given 3.5.
    EXPECT_EQ(SumRange(values, 0, 3), 0.0f); // 0 is below the lower bound
}

TEST(SumRange, ARangeOutsideTheArrayOrBackwardsIsZero)
{
    // All three entries have a value, so a zero below can come from the range check alone.
    const std::array<float, 3> values{1.2f, 2.0f, 2.3f};
    EXPECT_EQ(SumRange(values, 0, 3), 0.0f);    // last above the upper bound
    EXPECT_EQ(SumRange(values, 0, 2, 1), 0.0f); // first below the lower bound
    EXPECT_EQ(SumRange(values, 2, 1), 0.0f);
}

TEST(MmToM, PassesTheMarkerOfItsModeThrough)
{
    // The marker depends on the second argument: -1 for 1, kNoSingle for 2. Under the other
    // setting the same number is an ordinary length and is multiplied by 0.001.
    EXPECT_EQ(MmToM(-1.0f, 1), -1.0f);
    EXPECT_EQ(MmToM(-1.0f, 2), -0.001f);
    EXPECT_EQ(MmToM(kNoSingle, 2), kNoSingle);
    // -89 999 998 976 x 0.001 = -89 999 998.976 -> the Single -9.0E+7.
    EXPECT_EQ(MmToM(kNoSingle, 1), -9.0E+7f);
    EXPECT_EQ(MmToM(1500.0f, 0), 1.5f);
}

TEST(Products, NoValueInAnyFactorGivesNoValue)
{
    EXPECT_EQ(MulNonNeg(2.0f, 3.0f), 6.0f);
    EXPECT_EQ(MulNonNeg(0.0f, 3.0f), 0.0f);
    // MulNonNeg treats any negative factor as missing, while zero is a real value and gives 0.
    // MulSgl below tests for kNoSingle instead, so it lets -2 x 3 = -6 through.
    EXPECT_EQ(MulNonNeg(-1.0f, 3.0f), kNoSingle);
    EXPECT_EQ(MulNonNeg(2.0f, kNoSingle), kNoSingle);

    EXPECT_EQ(MulSgl(2.0f, 3.0f), 6.0f);
    EXPECT_EQ(MulSgl(-2.0f, 3.0f), -6.0f); // a negative factor is multiplied
    EXPECT_EQ(MulSgl(kNoSingle, 3.0f), kNoSingle);
    EXPECT_EQ(MulSglVar(2.0f, 3.5f), 7.0f);
    EXPECT_EQ(MulSglVar(2.0f, kNoSingle), kNoSingle);
    EXPECT_EQ(MulSgl3(2.0f, 3.0f, 4.0f), 24.0f);
    EXPECT_EQ(MulSgl3(2.0f, 3.0f, kNoSingle), kNoSingle);
    EXPECT_EQ(FormArea(1.0f, 2.0f, 3.0f), 20.0f); // (1 + 2) x 2 x 3 + 1 x 2
    EXPECT_EQ(FormArea(1.0f, kNoSingle, 3.0f), kNoSingle);
    EXPECT_EQ(MulByFour(2.0f, 3.0f), 24.0f);
    EXPECT_EQ(MulByFour(kNoSingle, 3.0f), kNoSingle);
    EXPECT_EQ(Reciprocal(4.0f), 0.25f);
    EXPECT_EQ(Reciprocal(kNoSingle), kNoSingle);
    // A missing input gives the marker back, but zero is an error, unlike the zero divisor of
    // DivRound.
    EXPECT_THROW(Reciprocal(0.0f), VbError);
}

TEST(CylinderVolume, UsesPiAsASingle)
{
    // One cylinder of diameter 2 and length 1: 4 x 3.1415927 / 4 = the Single pi.
    EXPECT_EQ(CylinderVolume(2.0f, 1.0f, 1.0f), 3.1415927f);
    // 0.1^2 x 0.78539819 x 2 x 3 = 0.04712389.
    EXPECT_FLOAT_EQ(CylinderVolume(0.1f, 2.0f, 3.0f), 0.04712389f);
    // The marker is tested in the first and the last argument; a negative length also gives no
    // value instead of a negative volume.
    EXPECT_EQ(CylinderVolume(kNoSingle, 2.0f, 3.0f), kNoSingle);
    EXPECT_EQ(CylinderVolume(0.1f, 2.0f, kNoSingle), kNoSingle);
    EXPECT_EQ(CylinderVolume(0.1f, -1.0f, 3.0f), kNoSingle);
}

// ---- Texts -----------------------------------------------------------------------

TEST(Texts, TheEmptyTextIsNoValueBothWays)
{
    // An empty text is neither zero nor an error: it becomes the marker of its type, and that
    // marker is written back as an empty text.
    EXPECT_EQ(StrToSgl(""), kNoSingle);
    EXPECT_EQ(StrToLng(""), kNoYen);
    EXPECT_EQ(SglToStr(kNoSingle), "");
    EXPECT_EQ(LngToStr(kNoYen), "");
}

TEST(Texts, NumbersAreReadAndWrittenAsTheirText)
{
    EXPECT_EQ(StrToSgl("1.5"), 1.5f);
    EXPECT_EQ(StrToLng("1234.5"), 1234); // halves to even
    EXPECT_EQ(StrToLng("1235.5"), 1236);
    EXPECT_EQ(SglToStr(12.5f), "12.5");
    // The Single nearest 0.1 is about 0.100000001; the text must show the short form and not those
    // extra digits.
    EXPECT_EQ(SglToStr(0.1f), "0.1");
    EXPECT_EQ(LngToStr(18671813), "18671813");
    // Writing goes further than reading: this amount is written in full, but StrToLng refuses the
    // same text because it lies beyond 32 bits.
    EXPECT_EQ(LngToStr(3000000000), "3000000000");
}

TEST(Texts, ATextThatIsNoNumberIsAnError)
{
    try {
        StrToSgl("abc");
        FAIL();
    } catch (const VbError& e) {
        // The error number is checked as well as the type, since VbError also stands for other
        // failures such as an invalid argument.
        EXPECT_EQ(e.number(), VbError::kTypeMismatch);
    }
    EXPECT_THROW(StrToLng("x1"), VbError);
    EXPECT_THROW(StrToLng("3000000000"), VbError); // beyond a Long
}

// ---- Classes and names -------------------------------------------------------------

TEST(PlateSizeClass, ClassesByTheAreaInSquareMillimetres)
{
    // Sides are given in metres and turned into whole millimetres before the area is formed. The
    // upper limit belongs to its class: exactly 22 500 is still class 1.
    EXPECT_EQ(PlateSizeClass(0.15f, 0.15f), 1);  // 22 500 = 150^2
    EXPECT_EQ(PlateSizeClass(0.15f, 0.151f), 2); // 22 650 > 150^2
    EXPECT_EQ(PlateSizeClass(0.2f, 0.2f), 2);
    EXPECT_EQ(PlateSizeClass(0.3f, 0.25f), 3);
    EXPECT_EQ(PlateSizeClass(0.4f, 0.4f), 4);
    // 500 x 450 = 225 000, against 160 000 for the class 4 plate above. The class follows the
    // area, not the longer side alone.
    EXPECT_EQ(PlateSizeClass(0.5f, 0.45f), 5);
    EXPECT_EQ(PlateSizeClass(0.6f, 0.6f), 6);  // 360 000 = 600^2
    EXPECT_EQ(PlateSizeClass(0.6f, 0.61f), 0); // 366 000: too large
    EXPECT_EQ(PlateSizeClass(0.0f, 0.3f), 0);
    // A side of zero or less gives class 0, the same answer as a plate that is too large, so 0
    // does not tell which of the two it was.
    EXPECT_EQ(PlateSizeClass(0.3f, -0.1f), 0);
    // 0.0005 m is 0.5 mm: halves to even give 0 mm, so no class.
    EXPECT_EQ(PlateSizeClass(0.0005f, 0.3f), 0);
    // 100 000 mm x 100 000 mm is beyond a 32-bit area.
    EXPECT_THROW(PlateSizeClass(100.0f, 100.0f), VbError);
}

TEST(Names, SoilAndDiameterNamesWithTheEmptyTextOutsideTheTables)
{
    // Index 0 has a real name in this table, whereas DigFaiName starts at 1 and answers 0 with the
    // empty text. Past the last entry both give the empty text and do not throw.
    EXPECT_EQ(GeoName(0), "未設定");
    EXPECT_EQ(GeoName(3), "砂質土");
    EXPECT_EQ(GeoName(10), "硬岩");
    EXPECT_EQ(GeoName(11), "");
    EXPECT_EQ(DigFaiName(0), "");
    EXPECT_EQ(DigFaiName(1), "φ90");
    EXPECT_EQ(DigFaiName(6), "φ999");
    EXPECT_EQ(DigFaiName(7), "");
}

TEST(Names, GeneralItemsPerKindOfWorks)
{
    // Pairs of kind and expected count. Kinds 0 and 32 are expected to have no general items,
    // which is a count of 0 and not an error.
    const std::pair<std::uint8_t, std::uint8_t> counts[] = {
        {0, 0},  {1, 9},   {2, 11}, {3, 10}, {5, 12}, {9, 6},  {15, 5},
        {17, 6}, {18, 14}, {23, 8}, {27, 8}, {28, 4}, {31, 7}, {32, 0},
    };
    // The kind is cast to int because a std::uint8_t would be printed as a character in the
    // failure message.
    for (const auto& [kind, count] : counts)
        EXPECT_EQ(GeneralItemCount(kind), count) << "kind " << int(kind);
}

// ---- Record copies ------------------------------------------------------------------

TEST(RecordCopies, ConditionsAndCommonDataAreCopiedWhole)
{
    // The copy target starts as a separate object, and the fields changed here are a text, a
    // number of days and a fraction, so that a copy that passes over one of them can show up in
    // the comparison.
    typCOND_CHOICE choice = MakeDefaultCondChoice();
    choice.strFileNameT = "Mine.t140";
    choice.WorkDay = 21;
    choice.AshibaHaba = 1.2;
    typCOND_CHOICE choiceCopy;
    CopyCondChoice(choiceCopy, choice);
    EXPECT_EQ(choiceCopy, choice);

    typCOND_COMM comm;
    comm.bytBroadKind = 1;
    comm.intStepNumFrame = 4;
    comm.LiftoffZairyoumei = "治具";
    typCOND_COMM commCopy;
    CopyCondComm(commCopy, comm);
    EXPECT_EQ(commCopy, comm);
}

TEST(RecordCopies, AStepCopyLeavesTheConstructionStep)
{
    typCOND_COMM_STEP source;
    source.bytIsWork = 1;
    source.sglAncNum = 12.0f;
    source.sglHorzSpace = 2.5f;
    source.sglVertSpace = 3.0f;
    source.sglTd[0] = 40.0f;
    source.sglTd[1] = 392.0f;
    source.intSekouDan = 3;
    typCOND_COMM_STEP destination;
    // 7 differs from the source's 3, so overwriting this field would be noticed.
    destination.intSekouDan = 7;
    CopyCondCommStep(destination, source);
    EXPECT_EQ(destination.intSekouDan, 7);
    // Given the source's value by hand, the one field left out of the copy no longer differs, and
    // the full comparison then covers the copied fields, among them both entries of sglTd.
    destination.intSekouDan = 3;
    EXPECT_EQ(destination, source);
}

} // namespace basmath_test
} // namespace tarvek::estimate
