/*
 * Works out a sheet's size as it lies, loads picture files, finds and recognises their SVG
 * drawings, and looks up sheets by number. A picture that cannot be had comes back as a null
 * pointer or an empty path, while a bad page number throws.
 */
#include "platform/reports/engine/ReportDocument.h"

#include "common/AppPaths.h"
#include "common/FileError.h"
#include "common/VbError.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iterator>

namespace tarvek::reports {

int TenthMmToTwips(int tenthMm)
{
    // An inch is 254 tenths of a millimetre: 2100 gives 11905.51, rounded to 11906.
    return static_cast<int>(std::lround(tenthMm * 1440.0 / 254.0));
}

int Sheet::widthTenthMm() const noexcept
{
    // The paper is stored portrait, so landscape swaps the sides: A4 then lies 2970 wide.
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
    // Checked before reading, so an oversized file is never loaded; exactly 64 MB still passes.
    if (ec || size > kMaxBytes) {
        return nullptr;
    }
    try {
        return std::make_shared<const std::string>(readFileBytes(file));
    } catch (const VbError&) {
        return nullptr; // the caller notes the picture as missing
    }
}

std::filesystem::path PrintedPicture(const std::filesystem::path& file)
{
    std::string extension = file.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension.empty() || extension == ".svg") {
        return {};
    }
    std::filesystem::path svg = file;
    if (extension == ".emf" || extension == ".png") {
        svg.replace_extension(".svg");
    } else {
        svg += ".svg";
    }
    svg = AppPaths::matchCase(svg);
    std::error_code ec;
    // A directory of that name, or a failed lookup, also gives the empty path.
    return std::filesystem::is_regular_file(svg, ec) ? svg : std::filesystem::path();
}

bool IsSvg(std::string_view bytes)
{
    std::size_t at = 0;
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") {
        at = 3;
    }
    while (at < bytes.size() && (bytes[at] == ' ' || bytes[at] == '\t' || bytes[at] == '\r' || bytes[at] == '\n')) {
        ++at;
    }
    // `at` is at most the size, so empty or all-blank input gives an empty head and false. After
    // an XML declaration, "<svg" must lie within these 512 bytes.
    const std::string_view head = bytes.substr(at, 512);
    return head.substr(0, 4) == "<svg" || (head.substr(0, 5) == "<?xml" && head.find("<svg") != std::string_view::npos);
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
