// The output item settings window of both tables: boxes from a copy, the
// greyed soils, 初期状態にする, OK and Cancel, and its opening from the plan
// dialog's tabs.

#include "cad/slopecommands/forms/anchorplan/CCom120_SetteiDlg.h"

#include "cad/slopecommands/engine/anchorplan/CAncSettei.h"
#include "cad/slopecommands/forms/anchorplan/AnchorPlanPartnerWindows.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace tarvek::cad::slope {
namespace {

// Acts on the next modal window once it is open (polling up to two seconds).
void setteiDlgWhenModal(std::function<void(QWidget*)> act, int attempts = 200)
{
    QTimer::singleShot(10, [act = std::move(act), attempts]() mutable {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            act(modal);
        } else if (attempts > 0) {
            setteiDlgWhenModal(std::move(act), attempts - 1);
        }
    });
}

TEST(SetteiDlgTest, TheBoxesShowTheSettingsInTheirGroups)
{
    CAncSettei settings;
    settings.m_bAncCadOut[4] = 1; // 打設角
    settings.m_bAncCadOut[0] = 0; // 工法名
    CCom120_SetteiDlg dialog(OutputItemsKind::Kikaku);
    dialog.SetSettei(settings);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("出力項目の設定"));
    ASSERT_NE(dialog.CheckBox(1), nullptr);
    EXPECT_EQ(dialog.CheckBox(21), nullptr);
    EXPECT_EQ(dialog.CheckBox(1)->text(), QStringLiteral("工法名"));
    EXPECT_FALSE(dialog.CheckBox(1)->isChecked());
    EXPECT_TRUE(dialog.CheckBox(5)->isChecked());
    EXPECT_FALSE(dialog.CheckBox(6)->isChecked());
    EXPECT_EQ(dialog.CheckBox(12)->text(), QStringLiteral("アンカー体長"));

    auto* group = qobject_cast<QGroupBox*>(dialog.CheckBox(12)->parentWidget());
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->title(), QStringLiteral("アンカー諸元"));
    auto* frame = qobject_cast<QGroupBox*>(group->parentWidget());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->title(), QStringLiteral("規格一覧表"));
    EXPECT_EQ(dialog.DefaultButton()->text(), QStringLiteral("初期状態にする"));
    EXPECT_EQ(dialog.OkButton()->text(), QStringLiteral("OK"));
    EXPECT_TRUE(dialog.OkButton()->isDefault());
    EXPECT_EQ(dialog.CancelButton()->text(), QStringLiteral("キャンセル"));
}

TEST(SetteiDlgTest, SoilOnlyGreysTheSoilsWhichKeepAndStoreTheirTicks)
{
    CAncSettei settings; // 存在する土質のみ出力する on
    CCom120_SetteiDlg dialog(OutputItemsKind::Kikaku);
    dialog.SetSettei(settings);
    for (int entry = 16; entry <= 20; ++entry) {
        EXPECT_FALSE(dialog.CheckBox(entry)->isEnabled()) << entry;
        EXPECT_TRUE(dialog.CheckBox(entry)->isChecked()) << entry;
    }
    EXPECT_TRUE(dialog.CheckBox(14)->isEnabled());

    dialog.CheckBox(15)->click();
    for (int entry = 16; entry <= 20; ++entry) {
        EXPECT_TRUE(dialog.CheckBox(entry)->isEnabled()) << entry;
    }
    dialog.CheckBox(17)->click();
    dialog.CheckBox(15)->click();
    EXPECT_FALSE(dialog.CheckBox(17)->isEnabled());
    EXPECT_FALSE(dialog.CheckBox(17)->isChecked()) << "greyed, the tick stays off";
    dialog.OkButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(settings.m_bAncCadOut[16], 0);
    EXPECT_EQ(settings.m_bAncCadOut[14], 1);
}

TEST(SetteiDlgTest, ResetThenCancelLeavesTheSettingsUnchanged)
{
    CAncSettei settings;
    settings.m_bAncCadOut.fill(0);
    const CAncSettei before = settings;
    CCom120_SetteiDlg dialog(OutputItemsKind::Kikaku);
    dialog.SetSettei(settings);
    dialog.DefaultButton()->click();
    EXPECT_TRUE(dialog.CheckBox(1)->isChecked());
    EXPECT_FALSE(dialog.CheckBox(13)->isChecked());
    EXPECT_FALSE(dialog.CheckBox(20)->isEnabled()) << "the enable rule follows the reset";
    dialog.CancelButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(settings, before);
}

TEST(SetteiDlgTest, ResetOfTheTypeTableTurnsTwoItemsOffAndStoresOnOk)
{
    CAncSettei settings;
    settings.m_bTypeCadOut = {0, 1, 1, 0, 0, 0, 0, 0, 0, 0};
    CCom120_SetteiDlg dialog(OutputItemsKind::Type);
    dialog.SetSettei(settings);
    auto* frame = qobject_cast<QGroupBox*>(dialog.CheckBox(1)->parentWidget()->parentWidget());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->title(), QStringLiteral("タイプ別集計表"));
    EXPECT_EQ(dialog.CheckBox(11), nullptr);
    dialog.DefaultButton()->click();
    dialog.OkButton()->click();
    const std::array<int, 10> expected{1, 0, 0, 1, 1, 1, 1, 1, 1, 1};
    EXPECT_EQ(settings.m_bTypeCadOut, expected);
}

TEST(SetteiDlgTest, ThePlanDialogsButtonOpensTheTablesOfTheListAndTypeTabs)
{
    struct Case {
        int tab;
        QString frame;
        int entry; // the box the test unticks before OK
    };
    const std::vector<Case> cases{{2, QStringLiteral("規格一覧表"), 1}, {3, QStringLiteral("タイプ別集計表"), 1}};
    for (const Case& c : cases) {
        CAncSettei settings;
        forms::AnchorPlanPartnerWindows partners(nullptr, QStringLiteral("DROVA5"));
        QString frame;
        setteiDlgWhenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<CCom120_SetteiDlg*>(modal);
            if (!dialog) {
                modal->close();
                return;
            }
            frame = qobject_cast<QGroupBox*>(dialog->CheckBox(1)->parentWidget()->parentWidget())->title();
            dialog->CheckBox(c.entry)->click();
            dialog->OkButton()->click();
        });
        partners.OpenOutputSettings(c.tab, settings);
        EXPECT_EQ(frame, c.frame);
        if (c.tab == 2) {
            EXPECT_EQ(settings.m_bAncCadOut[0], 0);
            EXPECT_EQ(settings.m_bTypeCadOut[0], 1);
        } else {
            EXPECT_EQ(settings.m_bTypeCadOut[0], 0);
            EXPECT_EQ(settings.m_bAncCadOut[0], 1);
        }
    }
}

TEST(SetteiDlgTest, OtherTabsOpenNothing)
{
    CAncSettei settings;
    const CAncSettei before = settings;
    forms::AnchorPlanPartnerWindows partners(nullptr, QStringLiteral("DROVA5"));
    partners.OpenOutputSettings(0, settings);
    partners.OpenOutputSettings(1, settings);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(settings, before);
}

} // namespace
} // namespace tarvek::cad::slope
