#include "cad/slopecommands/forms/anchorplan/AnchorPlanPage.h"

namespace tarvek::cad::slope {
namespace {

// Until the page is built its tab is an empty panel.
class CCom120_Dlg_4_Empty final : public AnchorPlanPage {
public:
    using AnchorPlanPage::AnchorPlanPage;
    void SetAncData(CAncArray&, CAncTypeArray&, CAncSettei&) override {}
    void ExchangeAncData(int) override {}
};

} // namespace

AnchorPlanPage* MakePlacementPage(AnchorPlanPageHost& host, QWidget* parent)
{
    return new CCom120_Dlg_4_Empty(host, parent);
}

} // namespace tarvek::cad::slope
