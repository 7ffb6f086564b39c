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
    // One look-up of the entry sequence per entity, then a sort on plain
    // numbers: a paint runs on every scroll step, and sorting by looking the
    // sequence up in each comparison costs more than the drawing.
    std::vector<std::pair<std::uint64_t, const CStroke*>> ordered;
    for (const CStroke* s : index_.QueryBox(*area))
        if (!IsErased(*s) && (layers == nullptr || layers->IsVisible(s->GetLayer()) != 0))
            ordered.emplace_back(order_.at(s), s);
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
