#include "platform/reports/engine/ReportDocument.h"

#include "common/VbError.h"

#include <cmath>

namespace tarvek::reports {

int TenthMmToTwips(int tenthMm)
{
    return static_cast<int>(std::lround(tenthMm * 1440.0 / 254.0));
}

int Sheet::widthTenthMm() const noexcept
{
    return orientation == Orientation::Portrait ? paper.widthTenthMm : paper.heightTenthMm;
}

int Sheet::heightTenthMm() const noexcept
{
    return orientation == Orientation::Portrait ? paper.heightTenthMm : paper.widthTenthMm;
}

const Sheet& ReportDocument::Page(int number) const
{
    if (number < 1 || number > PageCount()) {
        throw VbError(VbError::kSubscriptOutOfRange, "ページ " + std::to_string(number) + " はありません (" +
                                                         std::to_string(PageCount()) + " ページ)。");
    }
    return sheets[static_cast<std::size_t>(number - 1)];
}

} // namespace tarvek::reports
