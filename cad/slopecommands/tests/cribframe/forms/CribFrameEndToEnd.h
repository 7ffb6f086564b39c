#pragma once
// What the crib-frame commands' end-to-end tests share: the library
// registered on a fresh state, the CAD program's window shown (offscreen)
// with paper (0, 0) at the view's origin at zoom 2, clicks at paper points
// and the items of the library's menu by caption.

#include "cad/slopecommands/engine/SlopeCommands.h"

#include "platform/cadcore/Drawing.h"
#include "platform/cadhost/forms/DrawingView.h"
#include "platform/cadhost/forms/ZelWinMainWindow.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <cmath>
#include <memory>

namespace tarvek::cad::slope {

class CribFrameE2e {
public:
    CribFrameE2e()
    {
        RegisterSlopeCommands(registry, strings, profile, state);
        registry.Loaded();
    }

    // Makes and shows the window; false when it is never exposed.
    bool ShowWindow()
    {
        window = std::make_unique<ZelWinMainWindow>(registry, profile);
        window->resize(900, 700);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            return false;
        DrawingView& view = window->DrawingWindow();
        view.View().SetOrigin(CDPoint(0.0, 0.0));
        view.View().SetZoom(2.0);
        view.ViewChanged();
        return true;
    }

    DrawingView& View() { return window->DrawingWindow(); }
    CObjManage& Manage() { return window->Drawing().Data().Manage(); }

    // A click at a paper point, the pointer moved there first.
    void Click(const CDPoint& paper)
    {
        DrawingView& view = View();
        const CDPoint at = view.View().PapToView(paper);
        const QPoint p(static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y)));
        QTest::mouseMove(&view, p);
        QTest::mouseClick(&view, Qt::LeftButton, {}, p);
    }

    // The item of the library's menu whose text starts with `caption`; null
    // when there is none.
    QAction* MenuItem(const QString& caption) const
    {
        QAction* item = nullptr;
        for (QAction* top : window->menuBar()->actions())
            if (top->menu() && top->text().startsWith(QString::fromUtf8(kSlopeMenu)))
                for (QAction* a : top->menu()->actions())
                    if (a->text().startsWith(caption))
                        item = a;
        return item;
    }

    CommandRegistry registry;
    HostStrings strings;
    AppProfile profile;
    std::shared_ptr<SlopeLibraryState> state = std::make_shared<SlopeLibraryState>();
    std::unique_ptr<ZelWinMainWindow> window;
};

} // namespace tarvek::cad::slope
