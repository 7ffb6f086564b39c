#include "platform/reports/engine/ReportDocument.h"

#include "common/FileError.h"
#include "common/VbError.h"

#include <cmath>
#include <iterator>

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

std::shared_ptr<const std::string> ReadPictureBytes(const std::string& file)
{
    constexpr std::uintmax_t kMaxBytes = 64ULL * 1024 * 1024;
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec || size > kMaxBytes) {
        return nullptr;
    }
    try {
        return std::make_shared<const std::string>(readFileBytes(file));
    } catch (const VbError&) {
        return nullptr; // the caller notes the picture as missing
    }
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
