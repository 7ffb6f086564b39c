#include "platform/cadcore/Drawing.h"
#include "platform/cadcore/ObjManage.h"

#include <algorithm>
#include <utility>

namespace tarvek::cad {

int CObjManage::DrawView(Canvas& canvas, const CViewInfo& view, const CLayerActivation* layers) const
{
    const std::optional<CVect> area = ViewPaperArea(view);
    if (!area)
        return 0;
    // The index hands the entry sequence back with each entity: a sort on
    // plain numbers, without a look-up per entity (a paint runs on every
    // scroll step, and the look-ups cost more than the sort).
    std::vector<std::pair<std::uint64_t, const CStroke*>> ordered = index_.QueryBoxKeyed(*area);
    std::erase_if(ordered, [layers](const auto& k) {
        return IsErased(*k.second) || (layers != nullptr && layers->IsVisible(k.second->GetLayer()) == 0);
    });
    std::sort(ordered.begin(), ordered.end());
    // A highlight marks a pick on screen; paper gets the plain drawing.
    const bool showHilight = view.GetDcType() == 0;
    for (const auto& [sequence, s] : ordered) {
        if (showHilight && s->IsHilight() != 0) {
            canvas.SelectPen(HilightPen(canvas, s->SelectPen(canvas, view, 0)));
            s->Draw(canvas, view, 0, CDPoint(), 0);
        } else {
            s->Draw(canvas, view, 0, CDPoint(), 1);
        }
    }
    return static_cast<int>(ordered.size());
}

} // namespace tarvek::cad
