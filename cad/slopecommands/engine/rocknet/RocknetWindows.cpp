#include "cad/slopecommands/engine/rocknet/RocknetWindows.h"

#include "cad/slopecommands/engine/common/LibraryMessage.h"
#include "cad/slopecommands/engine/rocknet/RocknetLibrary.h"

#include "common/NotAvailable.h"

#include "platform/cadcmd/HostView.h"

namespace tarvek::cad::slope {

namespace {

void rocknetSayNotAvailable(HostView& host)
{
    host.ShowGuideText(std::string(kWindowNotAvailableText));
}

} // namespace

bool StandInRocknetWindows::RunMainDialog(CCom130Setting&, NetQuantityLibrary&, RocknetMainDialogChoice& out,
                                          HostView& host)
{
    // A refusal leaves `out` untouched, so it carries an answer only after a true result.
    if (!confirmMain) {
        rocknetSayNotAvailable(host);
        return false;
    }
    out = choice;
    return true;
}

bool StandInRocknetWindows::RunAccessorySettingsDialog(CCom130Setting&, HostView& host)
{
    rocknetSayNotAvailable(host);
    return false;
}

bool StandInRocknetWindows::RunQuantitySettingsDialog(NetQuantityLibrary&, HostView& host)
{
    rocknetSayNotAvailable(host);
    return false;
}

std::unique_ptr<RocknetAccessoryWindow>
StandInRocknetWindows::CreateAccessoryWindow(RocknetLibrary&, RocknetAccessoryCommand&, HostView& host)
{
    rocknetSayNotAvailable(host);
    return nullptr;
}

RocknetTotalsClose StandInRocknetWindows::RunTotalsDialog(NetQuantityLibrary&, const CMyObList&, HostView& host)
{
    rocknetSayNotAvailable(host);
    return RocknetTotalsClose::Closed;
}

RocknetWindows& RocknetWindowsOf(RocknetLibrary& library)
{
    if (library.windows)
        return *library.windows;
    // Built at the first call that needs it and kept until the program ends: libraries without
    // windows share it, along with whatever was set in its `confirmMain` and `choice`.
    static StandInRocknetWindows standIn;
    return standIn;
}

void SayRocknet(const RocknetLibrary& library, const std::string& text, HostView& host)
{
    ShowLibraryMessage(library.messages, MessageIcon::Information, text, &host);
}

} // namespace tarvek::cad::slope
