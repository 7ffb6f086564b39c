#include "platform/reports/engine/ReportDocument.h"

#include "common/VbError.h"

#include <cmath>
#include <fstream>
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
    constexpr std::streamoff kMaxBytes = 64LL * 1024 * 1024;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return nullptr;
    }
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size < 0 || size > kMaxBytes) {
        return nullptr;
    }
    in.seekg(0);
    auto bytes = std::make_shared<std::string>();
    bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) {
        return nullptr;
    }
    return bytes;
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
