#include "platform/cadhost/forms/DrawingView.h"

namespace tarvek::cad {

DrawingView::DrawingView(OpenDrawing& drawing, QWidget* parent) : QWidget(parent), drawing_(drawing)
{
    view_.SetPaper(drawing_.Data().papers.GetActive());
}

DrawingView::~DrawingView() = default;

CanvasPen DrawingView::RubberPen() const
{
    return CanvasPen{0xFFFFFF, 0.0, {}};
}

void DrawingView::Refresh()
{
    update();
}

void DrawingView::FitSheet()
{
    view_.SetClientSize(width(), height());
    view_.InitZoom();
    update();
}

} // namespace tarvek::cad
