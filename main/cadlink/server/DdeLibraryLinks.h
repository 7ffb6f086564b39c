#pragma once
// The DDE window's libraries as the program holds them: the anchor library
// object and one estimate settings object of the estimate library (whose
// CAD-link switch and reply text are the library's, shared by every object).

#include "main/cadlink/server/DdeServerWindow.h"

namespace tarvek::anchor {
class clsAnchor;
}
namespace tarvek::estimate {
class clsFrmSet;
}

namespace tarvek::cadlink {

class DdeLibraryLinks final : public DdeLibraries {
public:
    DdeLibraryLinks(anchor::clsAnchor& anchors, estimate::clsFrmSet& settings) : anchors_(anchors), settings_(settings)
    {
    }

    void SetDDEanchor(bool ddeswitch) override;
    std::string AnchorReplyText() const override;
    void SetAnchorReplyText(std::string_view text) override;
    void mnuSKikaku(std::int16_t family) override;

    void SetDDEesty(bool ddeswitch) override;
    std::string EstimateReplyText() const override;
    void SetEstimateReplyText(std::string_view text) override;
    void DataInit(estimate::typCOND_CHOICE& choice, bool quel3dFlag) override;
    void SetCondChoice(const estimate::typCOND_CHOICE& choice) override;
    estimate::typCOND_CHOICE GetCondChoice() const override;
    void SetCondAnclist(const std::vector<estimate::typCOND_ANCLIST>& slope,
                        const std::vector<estimate::typCOND_ANCLIST>& retaining) override;
    std::int16_t Jouken_Show() override;

private:
    anchor::clsAnchor& anchors_;
    estimate::clsFrmSet& settings_;
};

} // namespace tarvek::cadlink
