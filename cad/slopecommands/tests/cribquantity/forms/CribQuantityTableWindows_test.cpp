// "のり枠数量表" run for the quantity table command: the dialog opens on the
// command's copies, OK hands the accepted records to the library, Cancel
// leaves it as it was.

#include "cad/slopecommands/forms/cribquantity/CribQuantityTableWindows.h"

#include "cad/slopecommands/engine/SlopeCommands.h"
#include "cad/slopecommands/engine/cribquantity/Com106.h"
#include "cad/slopecommands/engine/cribquantity/CribQuantityWindows.h"
#include "cad/slopecommands/forms/common/CT_Edit.h"
#include "cad/slopecommands/forms/cribquantity/CCom106_Dlg3.h"

#include "platform/cadcmd/HeadlessHost.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace tarvek::cad::slope {
namespace {

// Acts on the dialog once it runs modally.
void qtyWinTestWhenModal(std::function<void(CCom106_Dlg3&)> act, int attempts = 200)
{
    // Retries every 10 ms for about two seconds. The timer fires within the dialog's own event
    // loop, so it must be started before the command, whose start blocks while the dialog is open.
    QTimer::singleShot(10, [act = std::move(act), attempts]() mutable {
        if (auto* dialog = qobject_cast<CCom106_Dlg3*>(QApplication::activeModalWidget())) {
            act(*dialog);
        } else if (attempts > 0) {
            qtyWinTestWhenModal(std::move(act), attempts - 1);
        }
    });
}

// The program's quantity dialog behind the command's windows.
class QtyWinTestWindows : public StandInCribQuantityWindows {
public:
    bool RunQuantityTableDialog(WAKU_INPUTDATA& input, CWakuSuuryouHyouData& rows) override
    {
        return RunCribQuantityTableDialog(nullptr, input, rows);
    }
};

class QtyWinTest : public ::testing::Test {
protected:
    QtyWinTest()
    {
        // The members below are already constructed when this body runs, so the registry and the
        // state exist, and the host already refers to the registry that is filled here.
        RegisterSlopeCommands(registry, strings, profile, state);
        state->SetCribQuantityWindows(std::make_shared<QtyWinTestWindows>());
    }

    std::shared_ptr<SlopeLibraryState> state = std::make_shared<SlopeLibraryState>();
    CommandRegistry registry;
    HostStrings strings;
    AppProfile profile;
    // Declared after the registry because it is built on a reference to it, and so it is also
    // destroyed first.
    HeadlessHost host{registry};
};

TEST_F(QtyWinTest, OkHandsTheTypedConditionsAndRowsToTheLibrary)
{
    // N as the quantity setting left it; the rest typed.
    state->CribQuantity().m_inputData.gridPoints = 50;
    int opened = 0;
    qtyWinTestWhenModal([&](CCom106_Dlg3& d) {
        ++opened;
        EXPECT_EQ(d.Field(QuantityInput::GridPoints)->GetIntValue(), 50);
        // Leaves separateLengths at 0, so the single total length typed next is the one that
        // counts.
        d.SeparateBox()->click();
        d.Field(QuantityInput::TotalLength)->SetValueDouble(100.0);
        d.Field(QuantityInput::FrameWidth)->SetIntValue(200);
        d.Field(QuantityInput::FrameHeight)->SetIntValue(200);
        d.OkButton()->click();
    });
    // Returns only after the dialog has closed, so the records can be checked directly afterwards.
    ASSERT_TRUE(host.Driver().Start("CCom106"));
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(host.Driver().IsRunning()) << "the table follows the cursor";
    const WAKU_INPUTDATA& kept = state->CribQuantity().m_inputData;
    EXPECT_EQ(kept.separateLengths, 0);
    EXPECT_EQ(kept.totalLength, 100.0);
    EXPECT_EQ(kept.frameWidth, 200);
    const CWakuSuuryouHyouData& rows = state->CribQuantity().m_Suuryouhyoudata;
    // L = 100.00 - 50 × 0.200 = 90.00.
    EXPECT_EQ(rows.GetItemText(5, 4), "90.00 ");
    EXPECT_EQ(rows.GetItemText(1, 4), "のり枠長");
    // The count is not the highest row index: row 4 is filled although three rows are in use.
    EXPECT_EQ(rows.GetUseRowCount(), 3);
    // The command is still waiting for a position, so it is ended here before the fixture goes
    // away.
    host.Driver().End();
}

TEST_F(QtyWinTest, CancelLeavesTheLibraryAsItWas)
{
    state->CribQuantity().m_inputData.gridPoints = 50;
    // A copy, not a reference; a reference would compare the record with itself and could not show
    // a change.
    const WAKU_INPUTDATA before = state->CribQuantity().m_inputData;
    qtyWinTestWhenModal([](CCom106_Dlg3& d) {
        // Changes a number and a box first, so that a dialog writing straight into the library
        // would be noticed.
        d.Field(QuantityInput::GridPoints)->SetIntValue(3);
        d.ShotcreteBox()->click();
        d.CancelButton()->click();
    });
    // Start succeeds even when the dialog is cancelled; it is IsRunning that tells that no table
    // is left to place.
    ASSERT_TRUE(host.Driver().Start("CCom106"));
    EXPECT_FALSE(host.Driver().IsRunning());
    EXPECT_EQ(state->CribQuantity().m_inputData, before);
    // No quantity setting filled the rows here, so they must still equal a freshly constructed
    // table.
    EXPECT_EQ(state->CribQuantity().m_Suuryouhyoudata, CWakuSuuryouHyouData{});
}

} // namespace
} // namespace tarvek::cad::slope
