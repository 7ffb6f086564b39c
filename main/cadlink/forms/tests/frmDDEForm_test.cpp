#include "main/cadlink/forms/frmDDEForm.h"

#include "common/forms/ApplicationTitle.h"
#include "main/cadlink/server/tests/DdeServerFakes.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace tarvek::cadlink::forms {
namespace {

using locallink::DdeTransactionType;

class DdeForm : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = std::make_unique<frmDDEForm>(rig.window, rig.server);
        ASSERT_TRUE(rig.Load());
        rig.link.Send(DdeTransactionType::Connect);
    }
    void TearDown() override { tarvek::forms::SetApplicationTitle(QStringLiteral("TARVEK Version14")); }

    QPushButton* button(const QString& name) const { return form->findChild<QPushButton*>(name); }
    QString label(const QString& name) const
    {
        const auto* l = form->findChild<QLabel*>(name);
        return l != nullptr ? l->text() : QStringLiteral("<none>");
    }
    bool shown(const QString& name) const
    {
        const auto* w = form->findChild<QWidget*>(name);
        return w != nullptr && !w->isHidden();
    }

    ddefakes::DdeServerRig rig;
    std::unique_ptr<frmDDEForm> form;
};

TEST_F(DdeForm, StartsHiddenWithItsCaptionAndButtons)
{
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("テンドン規格の選択"));
    EXPECT_EQ(tarvek::forms::ApplicationTitle(), QStringLiteral("TARVEK Version 14.04"));
    ASSERT_NE(button(QStringLiteral("CommandClose")), nullptr);
    EXPECT_EQ(button(QStringLiteral("CommandClose"))->text(), QStringLiteral("OK"));
    EXPECT_EQ(button(QStringLiteral("CommandCancel"))->text(), QStringLiteral("キャンセル"));
    for (int i = 0; i < 6; ++i)
        EXPECT_FALSE(shown(QStringLiteral("CmdSelect_%1").arg(i))) << i;
    EXPECT_FALSE(shown(QStringLiteral("LabelInfoMain")));
    // 5250 x (3660 + 375 + 120) twips at 15 a pixel.
    EXPECT_EQ(form->size(), QSize(350, 277));
    EXPECT_TRUE(form->EndTimer().isActive());
    EXPECT_EQ(form->EndTimer().interval(), 1000);
}

TEST_F(DdeForm, TheTendonMenuShowsThreeFamilies)
{
    rig.link.Execute("TENDON_KIKAKU");
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(label(QStringLiteral("LabelNowTitle")), QStringLiteral("テンドン規格 (選択)"));
    const QString families[3] = {QStringLiteral("PC鋼線より線"), QStringLiteral("複合PC鋼より線束"),
                                 QStringLiteral("炭素繊維より線")};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(shown(QStringLiteral("CmdSelect_%1").arg(i))) << i;
        EXPECT_EQ(button(QStringLiteral("CmdSelect_%1").arg(i))->text(), families[i]);
    }
    for (int i = 3; i < 6; ++i)
        EXPECT_FALSE(shown(QStringLiteral("CmdSelect_%1").arg(i))) << i;
    // The remark 120 twips below CmdSelect (5): 480 + 2400 + 375 + 120.
    EXPECT_EQ(form->findChild<QLabel*>(QStringLiteral("LabelRemark"))->y(), 225);
}

TEST_F(DdeForm, AConfirmedPickFillsTheLabels)
{
    rig.link.Execute("TENDON_KIKAKU");
    rig.libraries.editorReply = "PC鋼より線,SWPR7BL,1S15.2,47.8,90,261,222,";
    button(QStringLiteral("CmdSelect_2"))->click();
    EXPECT_EQ(rig.libraries.families, (std::vector<std::int16_t>{3}));
    EXPECT_TRUE(shown(QStringLiteral("LabelInfoMain")));
    EXPECT_EQ(form->findChild<QGroupBox*>(QStringLiteral("LabelInfoMain"))->title(), QStringLiteral("現在の選択内容"));
    EXPECT_EQ(label(QStringLiteral("LabelInfoSub_0")), QStringLiteral("鋼材名：PC鋼より線"));
    EXPECT_EQ(label(QStringLiteral("LabelInfoSub_3")), QStringLiteral("周長 U"));
    EXPECT_EQ(label(QStringLiteral("LabelInfoValue_3")), QStringLiteral("47.8 (mm)"));
    EXPECT_EQ(label(QStringLiteral("LabelInfoValue_6")), QStringLiteral("222  (kN)"));
    EXPECT_FALSE(shown(QStringLiteral("LabelInfoValue_0")));
}

TEST_F(DdeForm, TheCostMenuStaysHiddenAndItsButtonFollowsTheClient)
{
    rig.link.Execute("GAISAN_KOHI");
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(button(QStringLiteral("CmdSelect_0"))->text(), QStringLiteral("概算工事費設定"));
    rig.link.Execute("CALC_GAISAN_KOHI");
    EXPECT_FALSE(button(QStringLiteral("CmdSelect_0"))->isEnabled());
    rig.link.Execute("FINISH_GAISAN_KOHI");
    EXPECT_TRUE(button(QStringLiteral("CmdSelect_0"))->isEnabled());
}

TEST_F(DdeForm, OkEndsTheProgram)
{
    rig.link.Execute("TENDON_KIKAKU");
    button(QStringLiteral("CommandClose"))->click();
    EXPECT_EQ(rig.endStatus, (std::vector<int>{0}));
}

TEST_F(DdeForm, DeferredWorkRunsFromTheEventLoop)
{
    int ran = 0;
    frmDDEForm::DeferToEventLoop(form.get())([&] { ++ran; });
    EXPECT_EQ(ran, 0);
    QTest::qWait(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(ran, 1);
}

} // namespace
} // namespace tarvek::cadlink::forms
