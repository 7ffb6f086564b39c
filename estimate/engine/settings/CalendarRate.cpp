#include "estimate/engine/settings/CalendarRate.h"

#include "estimate/engine/basMath.h"

#include "common/vb.h"
#include "common/vbformat.h"

namespace tarvek::estimate {

std::string DerivedRateText(std::optional<double> workDays, std::optional<double> calendarDays)
{
    if (!workDays || !calendarDays || *workDays == 0.0)
        return {};
    // The estimate's own derivation, so that the dialog shows what is applied.
    const float rate = ExchangeRate(kRateFromDays, vb::CInt(*calendarDays), vb::CInt(*workDays), 0.0f);
    return vb::Format(static_cast<double>(rate), "0.000");
}

std::optional<std::string> CheckCalendarRate(std::int16_t rateType, std::optional<double> workDays,
                                             std::optional<double> rate)
{
    if (rateType == kRateSpecified && !rate)
        return std::string("暦日換算率の指定値が入力されていません。");
    if (rateType == kRateFromDays && (!workDays || *workDays == 0.0))
        return std::string("稼動日を入力してください。");
    return std::nullopt;
}

} // namespace tarvek::estimate
