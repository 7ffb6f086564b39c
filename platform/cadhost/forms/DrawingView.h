#pragma once
// The drawing window: shows the open drawing through its view, hands the
// mouse to the running command (or selects when none runs), and keeps the
// rubber bands on an overlay of its own. The main window puts it in its
// centre and answers the window-side requests of the drawing through it.

#include "platform/cadhost/engine/OpenDrawing.h"

#include "platform/cadcore/ViewInfo.h"

#include <QWidget>

namespace tarvek::cad {

class DrawingView : public QWidget {
    Q_OBJECT
public:
    explicit DrawingView(OpenDrawing& drawing, QWidget* parent = nullptr);
    ~DrawingView() override;

    CViewInfo& View() noexcept { return view_; }
    // The pen the rubber bands of commands are drawn with (1140).
    CanvasPen RubberPen() const;
    // The drawing changed: drawn again at the next paint.
    void Refresh();
    // "初期状態に戻す": the whole sheet.
    void FitSheet();
    // The view menu's zoom window: the next rectangle dragged is shown
    // whole (DrawingViewZoomWindow.cpp until the view's own lands).
    void StartZoomWindow();

signals:
    // The cursor over the drawing, in paper millimetres.
    void cursorMoved(double paperX, double paperY);

private:
    OpenDrawing& drawing_;
    CViewInfo view_;
};

} // namespace tarvek::cad
