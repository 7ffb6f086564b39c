// The drawing commands' road in the CAD program, offscreen, by clicks and
// keys: "作図" → "線" → "連続線", three clicks and Return (確定), the
// polyline taken back and brought again from "編集", the drawing saved and
// opened again: the same line.

#include "cad/drawcommands/engine/DrawCommands.h"
#include "main/tests/RoadDriver.h"
#include "platform/cadcmd/CommandRegistry.h"
#include "platform/cadcmd/HostStrings.h"
#include "platform/cadcore/Line.h"
#include "platform/cadhost/forms/DrawingView.h"
#include "platform/cadhost/forms/ZelWinMainWindow.h"
#include "testsupport/ScratchDir.h"

#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace tarvek::shell {
namespace {

namespace fs = std::filesystem;
using namespace road;

void drawRoadClick(cad::DrawingView& view, const cad::CDPoint& paper)
{
    const cad::CDPoint at = view.View().PapToView(paper);
    const QPoint p(static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y)));
    QTest::mouseMove(&view, p);
    QTest::mouseClick(&view, Qt::LeftButton, {}, p);
}

QString drawRoadPlain(QString caption)
{
    caption.remove(QRegularExpression(QStringLiteral("\\(&.\\)")));
    caption.remove(QLatin1Char('&'));
    return caption;
}

// A menu bar's menu, its submenu and the item there, as the user clicks
// them.
void drawRoadPickSubmenu(QMainWindow& window, const QString& menu, const QString& submenu, const QString& item)
{
    QMenuBar* bar = window.menuBar();
    for (QAction* top : bar->actions()) {
        if (drawRoadPlain(top->text()) != menu)
            continue;
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(top).center());
        QMenu* popup = top->menu();
        ASSERT_TRUE(QTest::qWaitFor([popup] { return popup->isVisible(); }));
        for (QAction* sub : popup->actions()) {
            if (!sub->menu() || drawRoadPlain(sub->text()) != submenu)
                continue;
            QMenu* inner = sub->menu();
            QTest::mouseMove(popup, popup->actionGeometry(sub).center());
            QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(sub).center());
            ASSERT_TRUE(QTest::qWaitFor([inner] { return inner->isVisible(); }));
            for (QAction* a : inner->actions()) {
                if (a->isVisible() && drawRoadPlain(a->text()) == item) {
                    QTest::mouseMove(inner, inner->actionGeometry(a).center());
                    QTest::mouseClick(inner, Qt::LeftButton, {}, inner->actionGeometry(a).center());
                    return;
                }
            }
            ADD_FAILURE() << "no item " << item.toStdString();
            popup->close();
            return;
        }
        ADD_FAILURE() << "no submenu " << submenu.toStdString();
        popup->close();
        return;
    }
    ADD_FAILURE() << "no menu " << menu.toStdString();
}

using DrawRoadLines = std::vector<std::vector<cad::CDPoint>>;

DrawRoadLines drawRoadLines(const cad::CObjManage& manage)
{
    DrawRoadLines out;
    for (const cad::CStroke& s : manage.GetStrokeList())
        if (!cad::CObjManage::IsErased(s))
            if (const auto* line = dynamic_cast<const cad::CLine*>(&s))
                out.push_back(line->GetPointArray());
    return out;
}

TEST(DrawCommandsRoad, APolylineOfThreeClicksIsUndoneRedoneAndKept)
{
    test_support::ScratchDir scratch;
    cad::CommandRegistry registry;
    cad::HostStrings strings;
    cad::AppProfile profile;
    auto state = std::make_shared<cad::draw::DrawCommandsState>();
    cad::draw::RegisterDrawCommands(registry, strings, state);
    registry.Loaded();
    cad::ZelWinMainWindow window(registry, profile);
    window.resize(1000, 760);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    cad::DrawingView& view = window.DrawingWindow();
    view.View().SetOrigin(cad::CDPoint(0.0, 0.0));
    view.View().SetZoom(1.0);
    view.ViewChanged();

    drawRoadPickSubmenu(window, QStringLiteral("作図"), QStringLiteral("線"), QStringLiteral("連続線"));
    ASSERT_TRUE(window.Drawing().Driver().IsRunning());
    EXPECT_EQ(window.Drawing().Driver().Running()->GetComCaption(), "連続線");
    for (const cad::CDPoint& p : {cad::CDPoint(0, 0), cad::CDPoint(40, 0), cad::CDPoint(40, 30)})
        drawRoadClick(view, p);
    QTest::keyClick(&view, Qt::Key_Return);

    const DrawRoadLines drawn = drawRoadLines(window.Drawing().Data().Manage());
    ASSERT_EQ(drawn.size(), 1u);
    ASSERT_EQ(drawn[0].size(), 3u);
    const cad::CDPoint expected[] = {{0, 0}, {40, 0}, {40, 30}};
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_NEAR(drawn[0][k].x, expected[k].x, 1e-9) << k;
        EXPECT_NEAR(drawn[0][k].y, expected[k].y, 1e-9) << k;
    }
    EXPECT_TRUE(window.Drawing().IsModified());

    pickMenu(window, QStringLiteral("編集"), QStringLiteral("元に戻す"));
    EXPECT_TRUE(drawRoadLines(window.Drawing().Data().Manage()).empty());
    pickMenu(window, QStringLiteral("編集"), QStringLiteral("やり直し"));
    EXPECT_EQ(drawRoadLines(window.Drawing().Data().Manage()), drawn);

    const fs::path dvx = scratch.path() / "lines.dvx";
    ASSERT_TRUE(window.SaveTo(QString::fromStdString(dvx.string())));
    ASSERT_TRUE(window.OpenDrawingFile(QString::fromStdString(dvx.string())));
    EXPECT_EQ(drawRoadLines(window.Drawing().Data().Manage()), drawn);
}

} // namespace
} // namespace tarvek::shell
