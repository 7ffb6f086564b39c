// End to end in the CAD program's window (offscreen): the frame lengths and
// counts as the quantity setting left them, "のり面・のり枠" → "のり枠数量表",
// the rest typed, the anchors from "参考値", "解説" looked at, OK, a click:
// the quantity table with the hand-checked quantities is in the drawing.

#include "cad/slopecommands/engine/SlopeCommands.h"
#include "cad/slopecommands/forms/common/CColorTextButton.h"
#include "cad/slopecommands/forms/common/CT_Edit.h"
#include "cad/slopecommands/forms/cribquantity/CCom106_Dlg3.h"
#include "cad/slopecommands/forms/cribquantity/CCom106_Kaisetu.h"
#include "cad/slopecommands/forms/cribquantity/CribQuantityDialogWindows.h"
#include "cad/slopecommands/forms/cribquantity/ReferenceTableDialog.h"

#include "platform/cadcore/Drawing.h"
#include "platform/cadcore/Text.h"
#include "platform/cadhost/forms/DrawingView.h"
#include "platform/cadhost/forms/ZelWinMainWindow.h"
#include "platform/widgets/SpreadGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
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

// Acts on the modal window of type W once it runs.
template <typename W> void qtyE2eWhenModal(std::function<void(W&)> act, int attempts = 300)
{
    // Polls every 10 ms through a one-shot timer, which still fires inside the nested event loop
    // of a modal window. That lets the action run while the call that opened the window is
    // blocked. With 300 attempts it waits about three seconds, then stops without a word, so
    // callers count the actions that ran.
    QTimer::singleShot(10, [act = std::move(act), attempts]() mutable {
        // The cast gives null both when no modal window is up and when the top one has another
        // type. A watcher for an inner dialog therefore keeps waiting while the outer dialog is
        // still on top.
        if (auto* window = qobject_cast<W*>(QApplication::activeModalWidget())) {
            act(*window);
        } else if (attempts > 0) {
            qtyE2eWhenModal<W>(std::move(act), attempts - 1);
        }
    });
}

TEST(Com106EndToEnd, TheTableOfTheHandCheckedFrameIsPlaced)
{
    CommandRegistry registry;
    HostStrings strings;
    AppProfile profile;
    // Shared between the registered commands and the test, so the test can preset the library's
    // records and read them back afterwards.
    auto state = std::make_shared<SlopeLibraryState>();
    RegisterSlopeCommands(registry, strings, profile, state);
    registry.Loaded();

    ZelWinMainWindow window(registry, profile);
    // Set after the main window is built, because the dialog windows take its address.
    state->SetCribQuantityWindows(std::make_shared<CribQuantityDialogWindows>(&window));
    window.resize(900, 700);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    DrawingView& view = window.DrawingWindow();

    // What the quantity setting registers: both lengths, N, Na, Nb.
    WAKU_INPUTDATA& kept = state->CribQuantity().m_inputData;
    // `kept` is a reference into the library's state, so the values set here are what the command
    // finds, and the checks at the end read what it stored.
    kept.verticalLength = 120.5;
    kept.horizontalLength = 80.0;
    kept.totalLength = 200.5;
    kept.gridPoints = 50;
    kept.mainAnchors = 50;
    kept.subAnchors = 100;

    int reached = 0;
    // Must be armed before the menu item is triggered, because the trigger does not return until
    // the dialog has closed.
    qtyE2eWhenModal<CCom106_Dlg3>([&](CCom106_Dlg3& d) {
        ++reached;
        // The preset values must already stand in the fields before anything is typed.
        EXPECT_EQ(d.Field(QuantityInput::TotalLength)->GetValueDouble(), 200.5);
        EXPECT_EQ(d.Field(QuantityInput::GridPoints)->GetIntValue(), 50);
        d.Field(QuantityInput::FrameWidth)->SetIntValue(200);
        d.Field(QuantityInput::FrameHeight)->SetIntValue(200);
        d.ShotcreteBox()->click();
        // In Qt, setCurrentIndex does not emit activated, which is reserved for a user's choice.
        // The signal is emitted by hand so that whatever listens to it runs as it would for a real
        // pick.
        d.RebarDiameterBox()->setCurrentIndex(1);
        emit d.RebarDiameterBox()->activated(1); // D13: Wm 0.995
        // Two bars per side in two layers make four bars: 200.5 × 4 × 0.995 = 797.99, the expected
        // W. It uses the full length, not the length reduced at the grid points.
        d.Field(QuantityInput::RebarsPerSide)->SetIntValue(2);
        d.AnchorsBox()->click();
        // F150: D16-500 and D10-300.
        qtyE2eWhenModal<ReferenceTableDialog>([&](ReferenceTableDialog& r) {
            ++reached;
            EXPECT_EQ(r.windowTitle(), QStringLiteral("主・補助アンカーの参考値"));
            r.OkButton()->click();
        });
        // Blocks until the reference dialog has been accepted, so its watcher had to be armed
        // first.
        d.AnchorReferenceButton()->click();
        d.InnerAreaBox()->click();
        d.Field(QuantityInput::SlopeArea)->SetValueDouble(350.0);
        d.DrainCutBox()->click();
        // With the 0.200 frame height, 1.5 gives hw = 0.200 × 1.5 = 0.300.
        d.Field(QuantityInput::Gradient)->SetValueDouble(1.5);
        // Lw takes the grid points and this length off the horizontal length: 80.0 - 50 × 0.200 -
        // 12.0 = 58.00. The volume is then 58.00 × 0.200 × 0.300 / 2 = 1.74.
        d.Field(QuantityInput::DeductedLength)->SetValueDouble(12.0);
        qtyE2eWhenModal<CCom106_Kaisetu>([&](CCom106_Kaisetu& k) {
            ++reached;
            EXPECT_EQ(k.windowTitle(), QStringLiteral("控除延長の解説"));
            k.closeButton()->click();
        });
        d.ExplanationButton()->click();
        // Neither value was typed; both come from the accepted reference row.
        EXPECT_EQ(d.Field(QuantityInput::MainAnchorLength)->GetIntValue(), 500);
        EXPECT_EQ(d.SubAnchorDiameterBox()->currentText(), QStringLiteral("D10"));
        QStringList refusals;
        // Collects refusal texts in a list, so a rejected input shows up as a test failure with
        // its wording.
        d.SetMessage([&](QWidget*, const QString& text) { refusals << text; });
        d.OkButton()->click();
        EXPECT_TRUE(refusals.isEmpty()) << refusals.join(QStringLiteral("|")).toStdString();
        // A refused OK leaves the dialog open. Rejecting it ends the modal loop, without which the
        // trigger below would never return.
        if (!refusals.isEmpty())
            d.reject();
    });

    QAction* item = nullptr;
    // Matches by the start of the text, so anything that follows the name in a menu entry does not
    // matter.
    for (QAction* top : window.menuBar()->actions())
        if (top->menu() && top->text().startsWith(QStringLiteral("のり面・のり枠")))
            for (QAction* a : top->menu()->actions())
                if (a->text().startsWith(QStringLiteral("のり枠数量表")))
                    item = a;
    ASSERT_NE(item, nullptr);
    // Runs the whole dialog sequence before returning, which is why the counter can be checked
    // straight after.
    item->trigger();
    EXPECT_EQ(reached, 3) << "the dialog, the anchors' reference values, the explanation";

    const CDPoint at = view.View().PapToView(CDPoint(20, 150));
    const QPoint p(static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y)));
    // The table follows the cursor until it is placed, so the pointer is moved to the spot before
    // the click.
    QTest::mouseMove(&view, p);
    QTest::mouseClick(&view, Qt::LeftButton, {}, p);

    std::set<std::string> texts;
    // Erased strokes can still be in the list and must be skipped, or a discarded text could
    // satisfy the check.
    for (const CStroke& s : window.Drawing().Data().Manage().GetStrokeList())
        if (!CObjManage::IsErased(s))
            if (const auto* t = dynamic_cast<const CText*>(&s))
                texts.insert(t->GetString());
    // L 190.50, V 7.620, W 797.99, Lw 58.00, hw 0.300, Vw 1.74, A 294.50.
    for (const char* expected : {"190.50", "7.620", "797.99", "58.00", "0.300", "1.74", "294.50", "D16-500", "D10-300",
                                 "D13-2×2段", "200×200用"}) {
        // Looks for a part of a text, since cells may carry padding or longer wording. L is 200.5
        // - 50 × 0.200 = 190.50, V is 190.50 × 0.200 × 0.200 = 7.620, and A is 350.0 - 190.50 ×
        // 0.200 - 58.00 × 0.300 = 294.50.
        bool found = false;
        for (const std::string& t : texts)
            found = found || t.find(expected) != std::string::npos;
        EXPECT_TRUE(found) << expected;
    }
    EXPECT_EQ(kept.mainAnchorLength, 500);
    // The diameter is kept as a list index, not in millimetres: 0 is D10.
    EXPECT_EQ(kept.subAnchorDiameter, 0);
}

} // namespace
} // namespace tarvek::cad::slope
