#include "main/cadlink/server/DdeLibraryLinks.h"

#include "anchorcalc/engine/clsAnchor.h"
#include "estimate/engine/settings/clsFrmSet.h"

namespace tarvek::cadlink {

void DdeLibraryLinks::SetDDEanchor(bool ddeswitch)
{
    anchors_.SetDDEanchor(ddeswitch);
}

std::string DdeLibraryLinks::AnchorReplyText() const
{
    return anchors_.GetDDEreturnText();
}

void DdeLibraryLinks::SetAnchorReplyText(std::string_view text)
{
    anchors_.SetDDEreturnText(text);
}

void DdeLibraryLinks::mnuSKikaku(std::int16_t family)
{
    anchors_.mnuSKikaku(family);
}

void DdeLibraryLinks::SetDDEesty(bool ddeswitch)
{
    settings_.SetDDEesty(ddeswitch);
}

std::string DdeLibraryLinks::EstimateReplyText() const
{
    return settings_.GetDDEreturnText();
}

void DdeLibraryLinks::SetEstimateReplyText(std::string_view text)
{
    settings_.SetDDEreturnText(text);
}

void DdeLibraryLinks::DataInit(estimate::typCOND_CHOICE& choice, bool quel3dFlag)
{
    settings_.DataInit(choice, quel3dFlag);
}

void DdeLibraryLinks::SetCondChoice(const estimate::typCOND_CHOICE& choice)
{
    settings_.SetCondChoice(choice);
}

estimate::typCOND_CHOICE DdeLibraryLinks::GetCondChoice() const
{
    return settings_.GetCondChoice();
}

void DdeLibraryLinks::SetCondAnclist(const std::vector<estimate::typCOND_ANCLIST>& slope,
                                     const std::vector<estimate::typCOND_ANCLIST>& retaining)
{
    settings_.SetCondAnclist(slope, retaining);
}

std::int16_t DdeLibraryLinks::Jouken_Show()
{
    return settings_.Jouken_Show();
}

} // namespace tarvek::cadlink
