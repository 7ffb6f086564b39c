#include "cad/slopecommands/engine/cribframe/CribFrameSettings.h"

#include "cad/slopecommands/engine/common/LibraryMessage.h"

#include "common/NotAvailable.h"

#include "platform/cadcmd/HostView.h"

#include <cstdlib>

namespace tarvek::cad::slope {

namespace {

std::string cribLeadingNumber(const std::string& text)
{
    std::size_t n = 0;
    while (n < text.size() && ((text[n] >= '0' && text[n] <= '9') || text[n] == '.'))
        ++n;
    return text.substr(0, n);
}

} // namespace

double FrameWidthOf(const std::string& text)
{
    const std::string run = cribLeadingNumber(text);
    // Only the first decimal number of the run counts ("1.2.3" is 1.2).
    std::string number;
    bool point = false;
    for (char c : run) {
        if (c == '.') {
            if (point)
                break;
            point = true;
        }
        number += c;
    }
    // A lone point passes the scan but holds no digit, so it counts as 0; "300mm" gives 300 and
    // ".5" gives 0.5.
    if (number.empty() || number == ".")
        return 0.0;
    return std::strtod(number.c_str(), nullptr);
}

std::string FrameWidthRefusal(const std::string& text)
{
    if (cribLeadingNumber(text).empty())
        return kFrameWidthNotNumeric;
    if (!(FrameWidthOf(text) > 0.0))
        return kFrameWidthNotSet;
    return {};
}

bool AncSizeInRange(double d) noexcept
{
    return d >= kAncSizeMin && d <= kAncSizeMax;
}

bool MizukiriHeightInRange(double h) noexcept
{
    return h >= kMizukiriHeightMin && h <= kMizukiriHeightMax;
}

bool HantiSizeInRange(double h) noexcept
{
    // The lower bound is exclusive, unlike those of the two checks above, so 0 is refused while
    // 1000 is taken.
    return h > 0.0 && h <= kHantiSizeMax;
}

bool StandInCribFrameWindows::RunFrameDialog(CribFrameLibrary&, HostView& host)
{
    host.ShowGuideText(std::string(kWindowNotAvailableText));
    return false;
}

std::unique_ptr<RangeMoveWindow> StandInCribFrameWindows::CreateMoveWindow(HostView&)
{
    auto window = std::make_unique<StandInRangeMoveWindow>();
    // This pointer only observes: the caller owns the window, and reading through it after the
    // window is destroyed is invalid.
    lastWindow = window.get();
    return window;
}

CribFrameLibrary::CribFrameLibrary() : windows(std::make_shared<StandInCribFrameWindows>()) {}

void CribFrameLibrary::PublishBuiltFrame(double widthMm, double drainHeightMm, bool drainLines, bool anchorMarks,
                                         double anchorDiameterMm) noexcept
{
    com106.FrameSize = widthMm / 1000.0;
    com106.MizukiriSize = drainHeightMm / 1000.0;
    com106.MizukiriOn = drainLines ? 1 : 0;
    // Without anchor marks the diameter of an earlier frame stays, while the three values above
    // are overwritten on each call.
    if (anchorMarks)
        dAncDiameter = anchorDiameterMm;
}

void CribFrameLibrary::Say(const std::string& text, HostView& host) const
{
    ShowLibraryMessage(messages, MessageIcon::Information, text, &host);
}

} // namespace tarvek::cad::slope
