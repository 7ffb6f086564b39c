#include "platform/cadcore/Drawing.h"
#include "platform/cadcore/ObjManage.h"

namespace tarvek::cad {

int CObjManage::DrawView(Canvas& canvas, const CViewInfo& view, const CLayerActivation* layers) const
{
    const std::optional<CVect> area = ViewPaperArea(view);
    if (!area)
        return 0;
    int drawn = 0;
    for (const CStroke* s : QueryBox(*area)) {
        if (layers != nullptr && layers->IsVisible(s->GetLayer()) == 0)
            continue;
        if (s->IsHilight() != 0) {
            canvas.SelectPen(HilightPen(canvas, s->SelectPen(canvas, view, 0)));
            s->Draw(canvas, view, 0, CDPoint(), 0);
        } else {
            s->Draw(canvas, view, 0, CDPoint(), 1);
        }
        ++drawn;
    }
    return drawn;
}

} // namespace tarvek::cad
