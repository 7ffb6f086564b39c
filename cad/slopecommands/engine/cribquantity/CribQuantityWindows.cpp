/*
 * Answers window requests without opening a window: every dialog reports cancel or false and
 * leaves its arguments unedited. The two command dialogs also notify through SayNotAvailable; the
 * inner ones stay silent.
 */
#include "cad/slopecommands/engine/cribquantity/CribQuantityWindows.h"

#include "cad/slopecommands/engine/cribquantity/FrameQuantitySession.h"

#include "common/NotAvailable.h"

#include "platform/cadcmd/HostView.h"

namespace tarvek::cad::slope {

void StandInCribQuantityWindows::SayNotAvailable()
{
    // The sink is optional and null by default.
    if (messages_)
        ShowNotAvailable(*messages_);
}

FrameQuantityDialogResult StandInCribQuantityWindows::RunFrameQuantityDialog(FrameQuantitySession& session)
{
    // Goes through the session's host, so it is sent even without a message sink.
    session.Host().ShowGuideText(std::string(kWindowNotAvailableText));
    SayNotAvailable();
    return FrameQuantityDialogResult::Cancel;
}

bool StandInCribQuantityWindows::RunRenameDialog(std::string&)
{
    return false;
}

bool StandInCribQuantityWindows::RunLabelStylesDialog(FrameLabelStyles&, const CLTypeArray*)
{
    return false;
}

MessageAnswer StandInCribQuantityWindows::Ask(const Message& message)
{
    return message.defaultAnswer;
}

bool StandInCribQuantityWindows::RunQuantityTableDialog(WAKU_INPUTDATA&, CWakuSuuryouHyouData&)
{
    SayNotAvailable();
    return false;
}

} // namespace tarvek::cad::slope
