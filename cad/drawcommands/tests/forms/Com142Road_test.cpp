// The GML import in the CAD program, offscreen: "作図" → "読込み" →
// "GMLから追加", the host's zone IX file queued in the settings window, the
// import undone and redone, the drawing saved and opened again: the same
// entities.

#include "cad/drawcommands/forms/DrawCommandDialogs.h"
#include "cad/drawcommands/forms/imports/Com142Dlg.h"

#include "platform/cadcore/Line.h"
#include "platform/cadcore/PointMark.h"
#include "platform/cadhost/forms/ZelWinMainWindow.h"

#include "testsupport/ScratchDir.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace tarvek::cad::draw {
namespace {

QAction* com142RoadItem(const QList<QAction*>& actions, const QStringList& path, int depth = 0)
{
    for (QAction* action : actions) {
        if (action->text() != path[depth])
            continue;
        if (depth + 1 == path.size())
            return action;
        if (QMenu* menu = action->menu())
            if (QAction* found = com142RoadItem(menu->actions(), path, depth + 1))
                return found;
    }
    return nullptr;
}

// The live entities as short texts: kind and points to 0.001 mm.
std::vector<std::string> com142RoadLive(const CObjManage& manage)
{
    const auto mm = [](double v) { return std::to_string(static_cast<long long>(std::llround(v * 1000.0))); };
    std::vector<std::string> out;
    for (const CStroke& s : manage.GetStrokeList()) {
        if (CObjManage::IsErased(s))
            continue;
        std::string text;
        if (const auto* line = dynamic_cast<const CLine*>(&s)) {
            text = "line";
            for (const CDPoint& p : line->GetPointArray())
                text += " " + mm(p.x) + "," + mm(p.y);
        } else if (const auto* mark = dynamic_cast<const CPointMark*>(&s)) {
            text = "mark " + mm(mark->GetPoint().x) + "," + mm(mark->GetPoint().y);
        } else {
            text = "other";
        }
        out.push_back(text);
    }
    return out;
}

TEST(Com142RoadTest, TheZoneNineFileIsImportedUndoneRedoneSavedAndOpenedAgain)
{
    ::tarvek::test_support::ScratchDir scratch;
    CommandRegistry registry;
    HostStrings strings;
    AppProfile profile;
    auto state = std::make_shared<DrawCommandsState>();
    RegisterDrawCommands(registry, strings, state);
    registry.Loaded();
    ZelWinMainWindow window(registry, profile);
    state->SetDialogs(std::make_shared<DrawCommandDialogWindows>(&window, QStringLiteral("DROVA5")));
    window.resize(900, 700);
    window.show();

    const QString fixture = QString::fromStdString(
        (std::filesystem::path(TARVEK_SOURCE_DIR) / "platform/cadhost/tests/data/gml/FG-GML-zone9-test.xml").string());
    // The user in the settings window: the file, IX, 1 : 500, OK.
    bool answered = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* settings = dynamic_cast<CCom142Dlg*>(QApplication::activeModalWidget());
        if (!settings || answered)
            return;
        answered = true;
        settings->SetFilePicker([fixture](QWidget*) { return QStringList{fixture}; });
        settings->FilesButton()->click();
        settings->ZoneBox()->setCurrentIndex(8);
        settings->ScaleBox()->setCurrentIndex(0);
        settings->accept();
    });
    poll.start();

    QAction* item = com142RoadItem(window.menuBar()->actions(), {"作図", "読込み", "GMLから追加"});
    ASSERT_NE(item, nullptr);
    item->trigger();
    poll.stop();
    ASSERT_TRUE(answered);
    EXPECT_FALSE(window.Drawing().Driver().IsRunning());

    // At 1 : 500 a metre is 2 mm from the lower-left corner (GSI's check
    // point): the zone's meridian 6837.3391 m east of it, the zone's origin
    // 33369.3352 m north of it, the meridian at 36.5 degrees 55476.2738 m
    // north of the origin; the point mark is the corner itself.
    const std::vector<std::string> imported = com142RoadLive(window.Drawing().Data().Manage());
    ASSERT_EQ(imported.size(), 3U);
    EXPECT_EQ(imported[2], "mark 0,0");
    EXPECT_EQ(imported[0].rfind("line 13674678,66738670 13674678,", 0), 0U) << imported[0];
    EXPECT_TRUE(window.Drawing().IsModified());

    window.Undo();
    EXPECT_TRUE(com142RoadLive(window.Drawing().Data().Manage()).empty());
    window.Redo();
    EXPECT_EQ(com142RoadLive(window.Drawing().Data().Manage()), imported);

    const std::filesystem::path dvx = scratch / "gml.dvx";
    ASSERT_TRUE(window.SaveTo(QString::fromStdString(dvx.string())));
    ASSERT_TRUE(window.OpenDrawingFile(QString::fromStdString(dvx.string())));
    EXPECT_EQ(com142RoadLive(window.Drawing().Data().Manage()), imported);
}

} // namespace
} // namespace tarvek::cad::draw
