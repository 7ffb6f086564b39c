// The CAD program's side of the road tests: the registry a command library
// goes into (the slope library's registered and loaded), the main window
// shown at its road size over the paper, clicks and window drags at paper
// points of the drawing view, what the drawing holds counted by group and
// name, and the drawing saved and opened again.
#pragma once

#include "cad/slopecommands/engine/SlopeCommands.h"
#include "platform/cadcmd/CommandRegistry.h"
#include "platform/cadcmd/HostStrings.h"
#include "platform/cadcore/Drawing.h"
#include "platform/cadhost/forms/DrawingView.h"
#include "platform/cadhost/forms/ZelWinMainWindow.h"

#include <QPoint>
#include <QString>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tarvek::shell::road {

// The registry and what the program hands a command library it registers.
// Declared before the window, it outlives it.
struct ZelWinCommands {
    cad::CommandRegistry registry;
    cad::HostStrings strings;
    cad::AppProfile profile;
};

// The slope and crib-frame commands registered and loaded, with their state.
struct SlopeRoadCommands : ZelWinCommands {
    std::shared_ptr<cad::slope::SlopeLibraryState> state = std::make_shared<cad::slope::SlopeLibraryState>();

    SlopeRoadCommands()
    {
        cad::slope::RegisterSlopeCommands(registry, strings, profile, state);
        registry.Loaded();
    }
};

// The window at its road size, shown and exposed, its drawing view at the
// paper point `origin` (the paper's origin unless told), at `zoom` (one to
// one unless told). False when the window never came on screen.
[[nodiscard]] inline bool showOnPaper(cad::ZelWinMainWindow& window,
                                      const cad::CDPoint& origin = cad::CDPoint(0.0, 0.0), double zoom = 1.0)
{
    window.resize(1000, 760);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return false;
    cad::DrawingView& view = window.DrawingWindow();
    view.View().SetOrigin(origin);
    view.View().SetZoom(zoom);
    view.ViewChanged();
    return true;
}

// The pixel of the drawing view nearest to the paper point.
inline QPoint paperPixel(cad::DrawingView& view, const cad::CDPoint& paper)
{
    const cad::CDPoint at = view.View().PapToView(paper);
    return {static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y))};
}

// Clicks the pixel nearest to the paper point and answers the paper point
// of that pixel, where the press lands (the client area's centre may lie
// between pixels).
inline cad::CDPoint clickPaper(cad::DrawingView& view, const cad::CDPoint& paper)
{
    const QPoint p = paperPixel(view, paper);
    QTest::mouseMove(&view, p);
    QTest::mouseClick(&view, Qt::LeftButton, {}, p);
    return view.View().ViewToPap(cad::CDPoint(p.x(), p.y()));
}

// A window pick from one corner to the other, as a user drags it: the press,
// `moves` even steps of the mouse, the release.
inline void dragPaper(cad::DrawingView& view, const cad::CDPoint& from, const cad::CDPoint& to, int moves = 4)
{
    const QPoint a = paperPixel(view, from);
    const QPoint b = paperPixel(view, to);
    QTest::mousePress(&view, Qt::LeftButton, {}, a);
    for (int k = 1; k <= moves; ++k)
        QTest::mouseMove(&view, a + (b - a) * k / moves);
    QTest::mouseRelease(&view, Qt::LeftButton, {}, b);
}

// The live entities by name: how many of each.
inline std::map<std::string, int> liveNames(const cad::CObjManage& manage)
{
    std::map<std::string, int> names;
    for (const cad::CStroke& s : manage.GetStrokeList())
        if (!cad::CObjManage::IsErased(s))
            ++names[s.GetEntName()];
    return names;
}

// Per group, the live entities by name (the unnamed under "") and how many.
using GroupNames = std::map<int, std::map<std::string, int>>;

inline GroupNames groupNames(const cad::CObjManage& manage)
{
    GroupNames groups;
    for (const cad::CStroke& s : manage.GetStrokeList())
        if (!cad::CObjManage::IsErased(s))
            ++groups[s.GetGroupID()][s.GetEntName()];
    return groups;
}

inline bool holdsText(const std::vector<std::string>& texts, const std::string& text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The drawing saved to the file, and the file opened again.
[[nodiscard]] inline bool saveDrawing(cad::ZelWinMainWindow& window, const std::filesystem::path& file)
{
    return window.SaveTo(QString::fromStdString(file.string()));
}

[[nodiscard]] inline bool openDrawing(cad::ZelWinMainWindow& window, const std::filesystem::path& file)
{
    return window.OpenDrawingFile(QString::fromStdString(file.string()));
}

} // namespace tarvek::shell::road
