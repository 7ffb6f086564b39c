// The calendar-day conversion rules: the rate shown from the day counts and
// what OK refuses.

#include "estimate/engine/settings/CalendarRate.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tarvek::estimate {
namespace {

struct DerivedCase {
    const char* name;
    std::optional<double> work;
    std::optional<double> calendar;
    const char* shown;
};

class DerivedRate : public ::testing::TestWithParam<DerivedCase> {};

TEST_P(DerivedRate, ShowsCalendarOverWorkingDaysOrNothing)
{
    const DerivedCase& c = GetParam();
    EXPECT_EQ(DerivedRateText(c.work, c.calendar), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Days, DerivedRate,
                         ::testing::Values(DerivedCase{"Default20And30", 20.0, 30.0, "1.500"},
                                           DerivedCase{"ThirtyOneCalendarDays", 20.0, 31.0, "1.550"},
                                           // 30 / 7 = 4.2857...: three decimals, rounded up.
                                           DerivedCase{"RoundsToThreeDecimals", 7.0, 30.0, "4.286"},
                                           DerivedCase{"NoWorkingDays", 0.0, 30.0, ""},
                                           DerivedCase{"WorkingDaysEmpty", std::nullopt, 30.0, ""},
                                           DerivedCase{"CalendarDaysEmpty", 20.0, std::nullopt, ""}),
                         [](const ::testing::TestParamInfo<DerivedCase>& info) {
                             return std::string(info.param.name);
                         });

struct CheckCase {
    const char* name;
    std::int16_t type;
    std::optional<double> work;
    std::optional<double> rate;
    std::optional<std::string> refusal;
};

class CalendarRateCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CalendarRateCheck, RefusesWhatGivesNoRate)
{
    const CheckCase& c = GetParam();
    EXPECT_EQ(CheckCalendarRate(c.type, c.work, c.rate), c.refusal);
}

INSTANTIATE_TEST_SUITE_P(Ok, CalendarRateCheck,
                         ::testing::Values(CheckCase{"FromDaysWithoutRate", 0, 20.0, std::nullopt, std::nullopt},
                                           CheckCase{"SpecifiedRate", 1, 20.0, 1.2, std::nullopt},
                                           CheckCase{"SpecifiedWithoutRate", 1, 20.0, std::nullopt,
                                                     std::string("暦日換算率の指定値が入力されていません。")},
                                           CheckCase{"FromZeroWorkingDays", 0, 0.0, std::nullopt,
                                                     std::string("稼動日を入力してください。")},
                                           CheckCase{"FromEmptyWorkingDays", 0, std::nullopt, 1.2,
                                                     std::string("稼動日を入力してください。")},
                                           // A specified rate needs no working days.
                                           CheckCase{"SpecifiedWithZeroWorkingDays", 1, 0.0, 1.2, std::nullopt}),
                         [](const ::testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace tarvek::estimate
