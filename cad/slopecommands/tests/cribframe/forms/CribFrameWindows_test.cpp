// The frame dialog as the command opens it: over the host's tables, OK
// answers true with the settings stored, cancel false with none.

#include "cad/slopecommands/forms/cribframe/CCom101_Dlg.h"
#include "cad/slopecommands/forms/cribframe/CribFrameWindows.h"

#include "platform/cadcmd/CommandRegistry.h"
#include "platform/cadcmd/HeadlessHost.h"
#include "platform/cadcore/LineType.h"
#include "platform/cadhost/forms/DrawingPanels.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace tarvek::cad::slope {
namespace {

// Answers the modal frame dialog once it is up.
void centreWindowsAnswer(const std::function<void(CCom101_Dlg&)>& answer)
{
    // Must be queued before the modal call, which does not return until the dialog is answered.
    // `answer` is captured by copy because this function has returned by the time the timer fires.
    QTimer::singleShot(0, [answer] {
        auto* dlg = qobject_cast<CCom101_Dlg*>(QApplication::activeModalWidget());
        if (!dlg) {
            ADD_FAILURE() << "no frame dialog";
            return;
        }
        answer(*dlg);
    });
}

TEST(CentreWindowsTest, OkStoresTheSettingsCancelNone)
{
    CommandRegistry registry;
    HeadlessHost host{registry};
    // Fills the host's line type table, from which the option dialog's list takes its rows.
    host.GetLineTypes()->SetDefaultLType();
    CribFrameLibrary library;
    CribFrameDialogWindows windows;

    centreWindowsAnswer([](CCom101_Dlg& dlg) {
        int rows = 0;
        // Stands in for running the option dialog: it counts the rows while the dialog exists and
        // hands back its result as it is, with nothing confirmed.
        dlg.SetOptionRunner([&rows](CCom101_Dlg2& options) {
            rows = options.AncLineTypeList()->count();
            return options.result();
        });
        dlg.OptionButton()->click();
        EXPECT_EQ(rows, 10) << "the host's nine line types after the -1 row";
        dlg.WidthBox()->setEditText(QStringLiteral("250"));
        dlg.AncMarkBox()->setChecked(true);
        dlg.OkButton()->click();
    });
    EXPECT_TRUE(windows.RunFrameDialog(library, host));
    EXPECT_EQ(library.settings.cFrameWidth, "250");
    EXPECT_EQ(library.settings.bAncMark, 1);

    // The library still holds 250 from the first run, so a 400 that slipped through the cancel
    // would be seen.
    centreWindowsAnswer([](CCom101_Dlg& dlg) {
        dlg.WidthBox()->setEditText(QStringLiteral("400"));
        dlg.CancelButton()->click();
    });
    EXPECT_FALSE(windows.RunFrameDialog(library, host));
    EXPECT_EQ(library.settings.cFrameWidth, "250");
}

} // namespace
} // namespace tarvek::cad::slope
