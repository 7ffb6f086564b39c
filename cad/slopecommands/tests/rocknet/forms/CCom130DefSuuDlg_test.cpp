// "数量設定": opens on the shared list's six settings, OK stores the edited
// ones there, cancel none, and Enter in a field moves on instead of closing.

#include "cad/slopecommands/forms/rocknet/CCom130DefSuuDlg.h"

#include "cad/slopecommands/forms/common/CT_Edit.h"
#include "cad/slopecommands/forms/rocknet/NetQuantitySettingsPanel.h"

#include "common/MessageSink.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>

#include <gtest/gtest.h>

namespace tarvek::cad::slope {
namespace {

TEST(RocknetQuantitySettingsDlgTest, OpensOnTheSharedSettingsAndOkStoresTheEdit)
{
    NetQuantityLibrary quantities;
    // 0.5 is not the 0.3 a new library starts with, so the field can only show it if the dialog
    // reads the list it was given.
    quantities.table.m_settings.overlap = 0.5;
    CCom130DefSuuDlg dlg(quantities);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("数量設定"));
    EXPECT_DOUBLE_EQ(dlg.Panel()->overlapEdit()->GetValueDouble(), 0.5);
    EXPECT_FALSE(dlg.Panel()->foldOnBox()->isChecked());
    // click() toggles the box, so foldOn goes from 0 to 1.
    dlg.Panel()->foldOnBox()->click();
    dlg.Panel()->gripsMainEdit()->SetIntValue(2);
    dlg.Panel()->topFoldEdit()->SetValueDouble(0.4);
    // The click runs the button's handler before it returns, so the result can be read without
    // exec().
    dlg.OkButton()->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(quantities.table.m_settings.foldOn, 1);
    EXPECT_EQ(quantities.table.m_settings.gripsMain, 2);
    EXPECT_DOUBLE_EQ(quantities.table.m_settings.topFold, 0.4);
    // This field was not touched, so its value has to come back from the panel unchanged.
    EXPECT_DOUBLE_EQ(quantities.table.m_settings.overlap, 0.5);
}

TEST(RocknetQuantitySettingsDlgTest, CancelStoresNothing)
{
    NetQuantityLibrary quantities;
    const NetQuantitySettings before = quantities.table.m_settings;
    CCom130DefSuuDlg dlg(quantities);
    // The 4 stays in the field: the shared list is written on OK, not while typing.
    dlg.Panel()->gripsSubEdit()->SetIntValue(4);
    dlg.CancelButton()->click();
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_EQ(quantities.table.m_settings, before);
}

TEST(RocknetQuantitySettingsDlgTest, EnterInAFieldMovesOn)
{
    NetQuantityLibrary quantities;
    CCom130DefSuuDlg dlg(quantities);
    RecordingMessageSink sink;
    dlg.SetMessageSink(&sink);
    dlg.show();
    // Qt gives the keyboard focus to a widget in the active window, so the dialog is shown and
    // activated before setFocus().
    QApplication::setActiveWindow(&dlg);
    QWidget* entry = dlg.Panel()->overlapEdit()->entry();
    entry->setFocus();
    // A Return that no child handles goes up to the dialog, where QDialog presses the default
    // button. The field has to use the key up itself for the dialog to stay open.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(entry, &enter);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_NE(QApplication::focusWidget(), entry);

    dlg.Panel()->foldOnBox()->setFocus();
    // The check box needs the same handling, as it would otherwise let Return through to the
    // dialog.
    QKeyEvent onBox(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(dlg.Panel()->foldOnBox(), &onBox);
    EXPECT_TRUE(dlg.isVisible()) << "a check box passes the focus on";
    dlg.close();
}

} // namespace
} // namespace tarvek::cad::slope
