#pragma once
// The rules of the calendar-day conversion dialog (DlgDay) without its
// widgets: the derived rate it shows and the check of its OK. The rate the
// dialog shows is the one the estimate applies (basMath ExchangeRate), so
// both round the same way.

#include <cstdint>
#include <optional>
#include <string>

namespace tarvek::estimate {

// Rate types of the conditions record.
inline constexpr std::int16_t kRateFromDays = 0;  // "暦日／稼働日"
inline constexpr std::int16_t kRateSpecified = 1; // "指定する"

// Calendar days / working days as "0.000"; empty when a day count is
// missing or there are no working days, since no rate follows from them.
std::string DerivedRateText(std::optional<double> workDays, std::optional<double> calendarDays);

// The refusal of OK, or nullopt: a specified rate must be entered, and a
// rate from the days needs working days to divide by.
std::optional<std::string> CheckCalendarRate(std::int16_t rateType, std::optional<double> workDays,
                                             std::optional<double> rate);

} // namespace tarvek::estimate
