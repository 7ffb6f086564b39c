// The estimate items of the PC frame, the PUC plate and the anchor panel:
// what each dialog opens on, what OK hands back (-1) and that Cancel or the
// close box hands back nothing (0, the value as it came).

#include "reaction/forms/designtables/ProductSettingDialogs.h"

#include "testsupport/CaseName.h"

#include <QApplication>
#include <QGroupBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace tarvek::reaction::forms {
namespace {

// Acts on the next modal dialog as soon as it is open.
void WhenModal(std::function<void(QDialog&)> act)
{
    // A zero timer fires only once an event loop runs. The loop that runs it is the one ShowForm
    // starts for its modal dialog, so WhenModal must be called before ShowForm, which blocks until
    // the dialog closes.
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // A fatal assertion here leaves only this lambda. The test body goes on and compares
        // whatever the captured variables held before.
        ASSERT_NE(dialog, nullptr) << "no modal dialog open";
        // The watchdog below can fire long after the dialog is gone. QPointer turns null when the
        // dialog is destroyed, so the late call then does nothing.
        QPointer<QDialog> guard(dialog);
        // Armed before act runs, so a click that fails to close the dialog ends as a test failure
        // after five seconds instead of blocking the run for good.
        QTimer::singleShot(5000, [guard] {
            if (guard && guard->isVisible()) {
                ADD_FAILURE() << "modal dialog still open";
                guard->reject();
            }
        });
        act(*dialog);
    });
}

enum class Close { Ok, Cancel, CloseBox };

// The buttons are found by object name and used unchecked, so each dialog must have an OKButton
// and a CancelButton.
void Finish(QDialog& d, Close how)
{
    if (how == Close::Ok)
        d.findChild<QPushButton*>(QStringLiteral("OKButton"))->click();
    else if (how == Close::Cancel)
        d.findChild<QPushButton*>(QStringLiteral("CancelButton"))->click();
    else
        d.close();
}

enum class Dialog { PC, PUC, APL };

struct Case {
    const char* description;
    Dialog dialog;
    // For APL this is a flag and not an option index: -1 opens on option 0, and both 0 and 1 open
    // on option 1.
    std::int16_t value; // the joint value, or the sheet flag of APL
    int openOn;         // the option checked when the dialog opens
    int choose;         // the option the user clicks (-1 none)
    Close how;
    std::int16_t result; // ShowForm's answer
    // On OK the value is written from the checked option even if nothing was clicked, so an APL
    // flag of 1 comes back as 0.
    std::int16_t after;  // the value afterwards
};

class ProductSettingDialog : public testing::TestWithParam<Case> {};

TEST_P(ProductSettingDialog, HandsBackOnlyOnOk)
{
    const Case& c = GetParam();
    // The radio buttons are named by this base and their index, as in OptJoint_0 and OptJoint_1.
    const QString options = c.dialog == Dialog::APL ? QStringLiteral("OptTousuiSheetType") : QStringLiteral("OptJoint");
    // Stays -1 if neither button is checked, which matches no openOn in the table.
    int checkedOnOpen = -1;
    QString title;
    QString frame;
    WhenModal([&](QDialog& d) {
        title = d.windowTitle();
        frame = d.findChild<QGroupBox*>()->title();
        for (int i = 0; i < 2; ++i)
            if (d.findChild<QRadioButton*>(QStringLiteral("%1_%2").arg(options).arg(i))->isChecked())
                checkedOnOpen = i;
        // The opening state is read above, before this click can change it.
        if (c.choose >= 0)
            d.findChild<QRadioButton*>(QStringLiteral("%1_%2").arg(options).arg(c.choose))->click();
        Finish(d, c.how);
    });
    // A copy, as the parameter is const and ShowForm writes its answer through this argument.
    std::int16_t value = c.value;
    std::int16_t result = 0;
    switch (c.dialog) {
    case Dialog::PC:
        result = frmSettingPC::ShowForm(nullptr, value);
        EXPECT_EQ(title, QStringLiteral("詳細設定(PCフレーム) "));
        break;
    case Dialog::PUC: {
        // Only the PUC dialog takes this extra number. It is const here, and just the joint value
        // after it is checked for changes.
        const std::int16_t first = 2;
        result = frmSettingPUC::ShowForm(nullptr, first, value);
        EXPECT_EQ(title, QStringLiteral("詳細設定(PUC受圧板) "));
        break;
    }
    case Dialog::APL:
        result = frmSettingAPL::ShowForm(nullptr, value);
        EXPECT_EQ(title, QStringLiteral("詳細設定(アンカーパネル）"));
        break;
    }
    // The handler has already run inside ShowForm, so title, frame and checkedOnOpen are filled by
    // now.
    EXPECT_EQ(frame, QStringLiteral("積算項目"));
    EXPECT_EQ(checkedOnOpen, c.openOn);
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(value, c.after);
}

// The description of a case also becomes its test name, so descriptions must stay distinct once
// CaseName has converted them.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, ProductSettingDialog,
    testing::Values(Case{"PC without joint work chosen", Dialog::PC, 0, 0, 1, Close::Ok, -1, 1},
                    Case{"PC OK untouched", Dialog::PC, 1, 1, -1, Close::Ok, -1, 1},
                    Case{"PC cancelled", Dialog::PC, 0, 0, 1, Close::Cancel, 0, 0},
                    Case{"PC close box", Dialog::PC, 1, 1, 0, Close::CloseBox, 0, 1},
                    Case{"PUC with joint work chosen", Dialog::PUC, 1, 1, 0, Close::Ok, -1, 0},
                    Case{"PUC cancelled", Dialog::PUC, 1, 1, 0, Close::Cancel, 0, 1},
                    Case{"APL laid opens on the first option", Dialog::APL, -1, 0, 1, Close::Ok, -1, 0},
                    Case{"APL not laid chosen laid", Dialog::APL, 0, 1, 0, Close::Ok, -1, -1},
                    Case{"APL OK untouched keeps True", Dialog::APL, -1, 0, -1, Close::Ok, -1, -1},
                    Case{"APL cancelled", Dialog::APL, -1, 0, 1, Close::Cancel, 0, -1},
                    // Only the stored True counts as laid.
                    Case{"APL odd flag opens on not laid", Dialog::APL, 1, 1, -1, Close::Ok, -1, 0}),
    [](const auto& info) { return test_support::CaseName(info.param.description); });

// The dialogs are built but not shown, so the captions must be in place once the constructor is
// done.
TEST(ProductSettingDialogs, OptionCaptions)
{
    frmSettingPC pc;
    frmSettingAPL apl;
    EXPECT_EQ(pc.findChild<QRadioButton*>(QStringLiteral("OptJoint_0"))->text(),
              QStringLiteral("ジョイント工(目地工)有り"));
    EXPECT_EQ(pc.findChild<QRadioButton*>(QStringLiteral("OptJoint_1"))->text(),
              QStringLiteral("ジョイント工(目地工)なし"));
    EXPECT_EQ(apl.findChild<QRadioButton*>(QStringLiteral("OptTousuiSheetType_0"))->text(),
              QStringLiteral("透水シート敷設工あり"));
    EXPECT_EQ(apl.findChild<QRadioButton*>(QStringLiteral("OptTousuiSheetType_1"))->text(),
              QStringLiteral("透水シート敷設工なし"));
    EXPECT_EQ(pc.findChild<QPushButton*>(QStringLiteral("CancelButton"))->text(), QStringLiteral("キャンセル"));
}

} // namespace
} // namespace tarvek::reaction::forms
