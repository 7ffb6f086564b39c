#include "platform/cadhost/forms/DrawingView.h"

namespace tarvek::cad {

void DrawingView::StartZoomWindow()
{
    // Nothing yet: the rectangle drag belongs to the view's mouse handling.
}

} // namespace tarvek::cad
