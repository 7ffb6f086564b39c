#include "platform/reports/engine/PreviewZoom.h"

#include "common/vb.h"

#include <algorithm>
#include <cmath>

namespace tarvek::reports {

std::vector<ZoomChoice> StandardZoomChoices()
{
    using K = ZoomChoice::Kind;
    return {{"150%", K::Percent, 150},
            {"100%", K::Percent, 100},
            {"75%", K::Percent, 75},
            {"50%", K::Percent, 50},
            {"25%", K::Percent, 25},
            {"ページ幅を基準に", K::PageWidth, 0},
            {"ページ全体を表示", K::WholePage, 0}};
}

int FitZoom(double viewerWidthTwips, double viewerHeightTwips, const PreviewFit& fit, ZoomChoice::Kind kind)
{
    // The limits are whole percents, so holding before rounding gives what
    // rounding first gave, and the rounding cannot overflow.
    const auto limit = [&](double z) {
        return static_cast<int>(
            vb::CLng(std::clamp(z, static_cast<double>(fit.minZoom), static_cast<double>(fit.maxZoom))));
    };
    if (kind == ZoomChoice::Kind::Percent) {
        return 100;
    }
    if (!(fit.paperWidthTwips > 0) || !(fit.paperHeightTwips > 0)) {
        return limit(100);
    }
    // Half to even, as the windows' integer conversion rounded (in limit).
    const double width = 100.0 * viewerWidthTwips / fit.paperWidthTwips;
    const double height = 100.0 * viewerHeightTwips / fit.paperHeightTwips;
    return limit(kind == ZoomChoice::Kind::PageWidth ? width : std::min(width, height));
}

std::string PageText(int page, int pages)
{
    return "P." + std::to_string(page) + "/" + std::to_string(pages);
}

} // namespace tarvek::reports
