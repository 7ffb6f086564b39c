// End to end in the CAD program's window (offscreen): three main ropes and a
// grip drawn, selected, "のり面・のり枠" → "落石防護網" → "防護網の数量集計",
// the totals dialog shows them (the grip in its own row) and "図面に追加",
// a click places the table; undo takes it away, the saved drawing keeps it.

#include "cad/slopecommands/engine/SlopeCommands.h"
#include "cad/slopecommands/forms/rocknet/CCom132Dlg.h"
#include "cad/slopecommands/forms/rocknet/RocknetDialogWindows.h"

#include "platform/cadcore/Block.h"
#include "platform/cadcore/Line.h"
#include "platform/cadcore/ObjManage.h"
#include "platform/cadcore/Text.h"
#include "platform/cadhost/forms/DrawingView.h"
#include "platform/cadhost/forms/ZelWinMainWindow.h"
#include "platform/widgets/SpreadGrid.h"
#include "testsupport/ScratchDir.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>

namespace tarvek::cad::slope {
namespace {

// Waits for the totals dialog by polling: each shot comes 10 ms after the last, and with 300
// further attempts it gives up after roughly three seconds. It must be called before the step that
// opens the dialog, since that step blocks. Giving up is silent, so the caller has to check for
// itself that act ran.
void netTotalsE2eWhenModal(std::function<void(CCom132Dlg&)> act, int attempts = 300)
{
    // The lambda is mutable because act is moved on into the next attempt; in a const closure that
    // move would turn into a copy.
    QTimer::singleShot(10, [act = std::move(act), attempts]() mutable {
        if (auto* window = qobject_cast<CCom132Dlg*>(QApplication::activeModalWidget()))
            act(*window);
        else if (attempts > 0)
            netTotalsE2eWhenModal(std::move(act), attempts - 1);
    });
}

// Collects the texts standing directly in the drawing. Strokes marked as erased can still be in
// the list and are skipped, or undone texts would be reported. Being a set, it tells whether a
// text is present but not how often.
std::set<std::string> netTotalsE2eTexts(ZelWinMainWindow& window)
{
    std::set<std::string> texts;
    for (const CStroke& s : window.Drawing().Data().Manage().GetStrokeList())
        if (!CObjManage::IsErased(s))
            if (const auto* t = dynamic_cast<const CText*>(&s))
                texts.insert(t->GetString());
    return texts;
}

TEST(CCom132EndToEnd, SelectedRopesAndAGripAreTotalledAndTheTablePlaced)
{
    CommandRegistry registry;
    HostStrings strings;
    AppProfile profile;
    auto state = std::make_shared<SlopeLibraryState>();
    RegisterSlopeCommands(registry, strings, profile, state);
    registry.Loaded();

    ZelWinMainWindow window(registry, profile);
    // Done after the window exists, because the dialogs are handed that window.
    state->SetRocknetWindows(std::make_shared<RocknetDialogWindows>(&window));
    window.resize(900, 700);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    DrawingView& view = window.DrawingWindow();

    // Three vertical main ropes of 10 m at 1:200 and one grip.
    for (const double x : {0.0, 20.0, 40.0}) {
        auto line = std::make_unique<CLine>();
        line->AddPt(CDPoint(x, 0));
        line->AddPt(CDPoint(x, 50));
        // Scale and length together give the quantity: 50 units at 1:200 are 10000 mm, or 10 m,
        // and the three ropes add up to the 30.0 expected in the grid.
        line->SetScale(200);
        line->SetEntName("ROPE#φ12#MAIN");
        window.Drawing().AddEntity(std::move(line));
    }
    // The grip is a block around one short line. That line must not add to the rope length, and
    // the block counts as one piece; its name, split at "#", gives the first two columns of its
    // row.
    auto grip = std::make_unique<CBlock>("grip");
    auto member = std::make_unique<CLine>();
    member->AddPt(CDPoint(0, 0));
    member->AddPt(CDPoint(1, 1));
    grip->AddTail(std::move(member));
    grip->SetScale(200);
    grip->SetEntName("グリップ#A（主・吊）#MAIN");
    window.Drawing().AddEntity(std::move(grip));
    // Selected, as the user's picks leave them.
    for (const char* name : {"ROPE#φ12#MAIN", "グリップ#A（主・吊）#MAIN"})
        window.Drawing().Data().Manage().SetSnapFromName(name);
    // Taken after the ropes and the grip are in, so later counts differ from it only by the table.
    const int before = window.Drawing().Data().Manage().GetLiveCount();

    // Counts the runs of the callback: if the dialog never came up, the expectations inside would
    // not run at all and could not fail.
    int reached = 0;
    netTotalsE2eWhenModal([&](CCom132Dlg& d) {
        ++reached;
        EXPECT_EQ(d.Grid()->text(1, 1), QStringLiteral("主ロープ"));
        EXPECT_EQ(d.Grid()->text(3, 1), QStringLiteral("30.0"));
        EXPECT_EQ(d.Grid()->text(1, 2), QStringLiteral("グリップ"));
        EXPECT_EQ(d.Grid()->text(2, 2), QStringLiteral("A（主・吊）"));
        EXPECT_EQ(d.Grid()->text(3, 2), QStringLiteral("1"));
        EXPECT_EQ(d.Grid()->text(4, 2), QStringLiteral("個"));
        d.AddButton()->setFocus();
        d.AddButton()->click();
    });

    // The command is looked up through the menus by caption, as a user would find it. The top menu
    // and the item are matched by how their captions begin, the submenu by its whole caption.
    QAction* item = nullptr;
    for (QAction* top : window.menuBar()->actions())
        if (top->menu() && top->text().startsWith(QStringLiteral("のり面・のり枠")))
            for (QAction* sub : top->menu()->actions())
                if (sub->menu() && sub->text() == QStringLiteral("落石防護網"))
                    for (QAction* a : sub->menu()->actions())
                        if (a->text().startsWith(QStringLiteral("防護網の数量集計")))
                            item = a;
    ASSERT_NE(item, nullptr);
    // Returns only after the callback has pressed the button and the dialog is gone, so the count
    // can be checked on the next line.
    item->trigger();
    EXPECT_EQ(reached, 1);

    // The target is given in drawing coordinates and converted to view pixels, since the mouse
    // events need a whole-numbered position in the widget.
    const CDPoint at = view.View().PapToView(CDPoint(60, 150));
    const QPoint p(static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y)));
    QTest::mouseMove(&view, p);
    QTest::mouseClick(&view, Qt::LeftButton, {}, p);

    // Header and two rows: 4 + 6 lines, 5 + 4 + 4 texts.
    EXPECT_EQ(window.Drawing().Data().Manage().GetLiveCount(), before + 23);
    const std::set<std::string> placed = netTotalsE2eTexts(window);
    for (const char* expected : {"部材", "主ロープ", "φ12", "30.0", "m", "グリップ", "A（主・吊）", "1", "個"})
        EXPECT_EQ(placed.count(expected), 1u) << expected;

    ::tarvek::test_support::ScratchDir dir;
    const QString path = QString::fromStdString(dir.file("net.dvx").string());
    // Saved before the undo, so the file holds the table while the open drawing loses it.
    ASSERT_TRUE(window.SaveTo(path));
    window.Undo();
    EXPECT_EQ(window.Drawing().Data().Manage().GetLiveCount(), before);
    EXPECT_EQ(netTotalsE2eTexts(window).count("主ロープ"), 0u);
    // Clears the modified mark left by the edits and the undo, so the file is opened from a
    // drawing without pending changes.
    window.Drawing().SetModified(false);
    ASSERT_TRUE(window.OpenDrawingFile(path));
    EXPECT_EQ(window.Drawing().Data().Manage().GetLiveCount(), before + 23);
    EXPECT_EQ(netTotalsE2eTexts(window), placed);
}

} // namespace
} // namespace tarvek::cad::slope
