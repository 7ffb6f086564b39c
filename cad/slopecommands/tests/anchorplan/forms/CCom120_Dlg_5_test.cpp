// The common settings page in the plan dialog (offscreen): its fields found
// by their captions, a change stored at once, a plan loaded while the page
// shows, the tendon taken over from a test TARVEK14, and the types handed
// to a test TARVEK14 through the partner window.

#include "cad/slopecommands/forms/anchorplan/CCom120_Dlg_5.h"

#include "cad/slopecommands/forms/anchorplan/AnchorPlanPartnerWindows.h"
#include "cad/slopecommands/forms/anchorplan/CCom120_Dlg.h"
#include "cad/slopecommands/tests/anchorplan/LinkFixtures.h"
#include "cad/slopecommands/tests/anchorplan/PlanFixtures.h"

#include "cad/slopecommands/engine/anchorplan/AnchorPlanLibrary.h"
#include "cad/slopecommands/engine/anchorplan/AnchorPlanPartners.h"
#include "cad/slopecommands/engine/anchorplan/DakFile.h"
#include "cad/slopecommands/engine/anchorplan/QuantityXmlWriter.h"
#include "cad/slopecommands/forms/common/CT_Edit.h"

#include "platform/cadcmd/CommandRegistry.h"
#include "platform/cadcmd/HeadlessHost.h"
#include "platform/cadhost/engine/ProgramServices.h"

#include "testsupport/ScratchDir.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

namespace tarvek::cad::slope {
namespace {

using ::tarvek::test_support::ScratchDir;

class CommonPageTestPartners : public AnchorPlanPartners {
public:
    void SendToTarvek(CAncArray&, CAncTypeArray&, CAncSettei&) override {}
    void OpenCheckSheet(CAncArray&, CAncSettei&) override {}
    void OpenOutputSettings(int, CAncSettei&) override {}
};

class CommonPageTestDialog : public CCom120_Dlg {
public:
    CommonPageTestDialog(AnchorPlanLibrary& library, HostView& host, AnchorPlanPartners& partners)
        : CCom120_Dlg(library, host, partners, nullptr, [this] { return ++seconds; })
    {
    }
    CCom120_Dlg_5& CommonPage() { return *static_cast<CCom120_Dlg_5*>(Page(0)); }
    std::int64_t seconds = 0;
    std::vector<std::string> messages;
    QString path;

protected:
    void ShowMessage(const QString& text, const QString&) override { messages.push_back(text.toStdString()); }
    int Ask(const QString&, const QString&, int) override { return 1; }
    QString ChooseFile(bool, const QString&) override { return path; }
};

// The input a caption names, as tools find it.
QWidget* commonPageBuddy(QWidget& page, const char* caption)
{
    for (QLabel* label : page.findChildren<QLabel*>()) {
        if (label->text() == QString::fromUtf8(caption))
            return label->buddy();
    }
    return nullptr;
}

class CommonPageTest : public ::testing::Test {
protected:
    CommonPageTest()
    {
        plan_fixtures::FillTwoColumnPlan(library.m_anchor, 2);
        plan_fixtures::PlainTypeNaming(library.m_ancSettei);
        library.m_anchor.m_strKouzai = "PC鋼より線";
        library.dlgNo = 0;
    }
    CommandRegistry registry;
    HeadlessHost host{registry};
    CommonPageTestPartners partners;
    AnchorPlanLibrary library;
    ScratchDir scratch;
};

TEST_F(CommonPageTest, EveryFieldIsTheBuddyOfItsCaptionAndShowsThePlan)
{
    CommonPageTestDialog dialog(library, host, partners);
    CCom120_Dlg_5& page = dialog.CommonPage();
    EXPECT_EQ(page.MaterialGroup()->title().toStdString(), "アンカー材料");
    EXPECT_EQ(page.LimitGroup()->title().toStdString(), "自由長制限");
    EXPECT_EQ(page.TendonButton()->text().toStdString(), "TARVEKから代入");
    for (const CommonSettingsField& f : kCommonSettingsFields) {
        SCOPED_TRACE(f.caption);
        CT_Edit* field = page.Field(f.id);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(commonPageBuddy(page, f.caption), field->entry());
    }
    bool units = true;
    for (const char* unit : {"(kN)", "(°)", "(mm)", "(m)"}) {
        bool found = false;
        for (QLabel* label : page.findChildren<QLabel*>())
            found = found || label->text() == QString::fromUtf8(unit);
        units = units && found;
    }
    EXPECT_TRUE(units);
    EXPECT_EQ(page.Field(1256)->GetValueText().toStdString(), "PC鋼より線");
    EXPECT_EQ(page.Field(1200)->GetValueDouble(), 1.5);
    EXPECT_EQ(page.Field(1156)->GetValueDouble(), 4.5);
    EXPECT_EQ(page.Field(1160)->GetIntValue(), kUnsetInt);
    EXPECT_EQ(page.Field(1157)->GetValueDouble(), 0.5);
    EXPECT_EQ(page.Field(1158)->GetValueDouble(), 30.0);
    EXPECT_EQ(page.Field(1159)->GetValueDouble(), 4.0);
}

TEST_F(CommonPageTest, EnterMovesThroughTheFieldsInTheirOrderToTheButton)
{
    CommonPageTestDialog dialog(library, host, partners);
    dialog.show();
    dialog.activateWindow();
    QCoreApplication::processEvents();
    if (QApplication::activeWindow() != &dialog)
        GTEST_SKIP() << "the platform gives the window no focus";
    CCom120_Dlg_5& page = dialog.CommonPage();
    page.Field(1256)->setFocus();
    for (std::size_t i = 0; i + 1 < kCommonFieldCount; ++i) {
        SCOPED_TRACE(kCommonSettingsFields[i].caption);
        QTest::keyClick(page.Field(kCommonSettingsFields[i].id)->entry(), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), page.Field(kCommonSettingsFields[i + 1].id)->entry());
    }
    QTest::keyClick(page.Field(1159)->entry(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), page.TendonButton());
    EXPECT_TRUE(dialog.isVisible()) << "Enter never closes the dialog";
}

TEST_F(CommonPageTest, AChangeIsStoredAtOnceAndOnlyANewLengthClearsTheMark)
{
    CommonPageTestDialog dialog(library, host, partners);
    CCom120_Dlg_5& page = dialog.CommonPage();
    CAncArray& anchors = dialog.Session().Anchors();
    ASSERT_EQ(anchors.m_bHokanOK, 1);

    page.Field(1259)->SetValueText(QStringLiteral("F70TA"));
    EXPECT_EQ(anchors.m_strYobina, "F70TA");
    EXPECT_EQ(anchors.m_bHokanOK, 1) << "the designation";

    page.Field(1200)->SetValueDouble(1.5);
    EXPECT_EQ(anchors.m_bHokanOK, 1) << "the same extra length";

    page.Field(1200)->SetValueDouble(2.0);
    EXPECT_EQ(anchors.m_bHokanOK, 0);
    EXPECT_EQ(anchors.m_dYotyou, 2.0);
    for (int i = 0; i < anchors.GetSize(); ++i)
        EXPECT_EQ(anchors.GetAnc(i).m_dZentyou, 14.0) << i;
}

TEST_F(CommonPageTest, APlanLoadedWhileThePageShowsKeepsItsOwnValues)
{
    CAncArray other;
    plan_fixtures::FillTwoColumnPlan(other, 3);
    other.m_dYotyou = 2.0;
    other.m_dAncTaityou = 5.0;
    other.m_dJiyuuMax = 20.0;
    other.m_strKouzai = "異形棒鋼";
    for (int i = 0; i < other.GetSize(); ++i)
        other.CalcAnchor(i);
    CAncTypeArray types;
    const std::string file = (scratch / "other.dak").string();
    DakFile::Write(file, other, types);

    CommonPageTestDialog dialog(library, host, partners);
    dialog.path = QString::fromStdString(file);
    dialog.LoadButton()->click();
    ASSERT_TRUE(dialog.messages.empty()) << dialog.messages[0];
    const CAncArray& anchors = dialog.Session().Anchors();
    EXPECT_TRUE(anchors.IsSame(other)) << "nothing of the previous plan written into it";
    EXPECT_EQ(anchors.m_bHokanOK, 1);
    CCom120_Dlg_5& page = dialog.CommonPage();
    EXPECT_EQ(page.Field(1200)->GetValueDouble(), 2.0);
    EXPECT_EQ(page.Field(1158)->GetValueDouble(), 20.0);
    EXPECT_EQ(page.Field(1256)->GetValueText().toStdString(), "異形棒鋼");

    dialog.NewButton()->click();
    EXPECT_EQ(dialog.Session().Anchors().m_strKouzai, "");
    EXPECT_EQ(page.Field(1256)->GetValueText().toStdString(), "");
}

TEST_F(CommonPageTest, TheTendonButtonTakesTheTendonOverFromTarvek)
{
    ScratchDir data;
    ProgramServices services(data.path(), data.path());
    auto owned = std::make_unique<link_fixtures::LinkTestPeers>();
    link_fixtures::LinkTestPeers& peers = *owned;
    services.SetLink(std::move(owned));
    const std::filesystem::path tarvek = scratch.put("TARVEK14", "#!/bin/sh\n");
    services.SetRegistratedTarvekPath(tarvek.string());
    const ProgramServices::Scope scope(services);
    peers.windows = {"TARVEK Version 14.0"};

    CommonPageTestDialog dialog(library, host, partners);
    CCom120_Dlg_5& page = dialog.CommonPage();
    std::vector<std::string> calls;
    link_fixtures::LinkTestDde::Script script;
    script.pollsBeforeAnswer = 2;
    script.answer = "PC鋼より線 , SEEE工法 , 規格A , F70TA , 1500 , 41.9 , 2610000 , 2220000 , 135 , ";
    std::vector<bool> enabledWhileWaiting;
    TendonTakeOverEnv env;
    env.makeClient = [&] { return std::make_unique<link_fixtures::LinkTestDde>(script, calls); };
    env.clock = [] { return std::int64_t{0}; };
    env.pause = [] {};
    env.doEvents = [&] { enabledWhileWaiting.push_back(dialog.isEnabled()); };
    page.SetTendonEnvironment(env);

    page.Field(1258)->SetValueText(QStringLiteral("旧規格"));
    page.TendonButton()->click();
    EXPECT_TRUE(dialog.messages.empty());
    EXPECT_EQ(enabledWhileWaiting, (std::vector<bool>{false, false}));
    EXPECT_TRUE(dialog.isEnabled());
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls[0].rfind("create " + tarvek.string() + " /DDE#", 0), 0u) << calls[0];
    EXPECT_NE(std::find(calls.begin(), calls.end(), "poke SET_TENDON PC鋼より線,,旧規格,,"), calls.end());
    EXPECT_EQ(page.Field(1256)->GetValueText().toStdString(), "PC鋼より線");
    EXPECT_EQ(page.Field(1257)->GetValueText().toStdString(), "SEEE工法");
    EXPECT_EQ(page.Field(1258)->GetValueText().toStdString(), "規格A");
    EXPECT_EQ(page.Field(1259)->GetValueText().toStdString(), "F70TA");
    EXPECT_EQ(page.Field(1200)->GetValueDouble(), 1.5);
    EXPECT_EQ(page.Field(1160)->GetIntValue(), 135);
    const CAncArray& anchors = dialog.Session().Anchors();
    EXPECT_EQ(anchors.m_strKikaku, "規格A");
    EXPECT_EQ(anchors.m_nSakukoukei, 135);
    EXPECT_EQ(anchors.m_bHokanOK, 1) << "the extra length stayed 1.5";
    EXPECT_FALSE(page.TakeOver().Active());
}

TEST_F(CommonPageTest, WithoutALinkTheTendonButtonSaysHowToSetOne)
{
    ScratchDir data;
    ProgramServices services(data.path(), data.path());
    services.SetRegistratedTarvekPath("");
    const ProgramServices::Scope scope(services);
    CommonPageTestDialog dialog(library, host, partners);
    dialog.CommonPage().TendonButton()->click();
    EXPECT_EQ(dialog.messages, std::vector<std::string>{kTarvekNoLinkText});
    EXPECT_TRUE(dialog.isEnabled());
}

// The link's folder of this test: $XDG_RUNTIME_DIR in a scratch folder, put
// back afterwards for the other tests.
class CommonPageRuntimeDir {
public:
    explicit CommonPageRuntimeDir(const std::filesystem::path& dir)
    {
        if (const char* old = std::getenv("XDG_RUNTIME_DIR"))
            old_ = old;
        ::setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
    }
    ~CommonPageRuntimeDir()
    {
        if (old_)
            ::setenv("XDG_RUNTIME_DIR", old_->c_str(), 1);
        else
            ::unsetenv("XDG_RUNTIME_DIR");
    }
    CommonPageRuntimeDir(const CommonPageRuntimeDir&) = delete;
    CommonPageRuntimeDir& operator=(const CommonPageRuntimeDir&) = delete;

private:
    std::optional<std::string> old_;
};

TEST_F(CommonPageTest, TheTypesGoToTheRunningTarvekThroughTheLinksFolder)
{
    const CommonPageRuntimeDir runtime(scratch.path());
    ScratchDir data;
    ProgramServices services(data.path(), data.path());
    auto owned = std::make_unique<link_fixtures::LinkTestPeers>();
    link_fixtures::LinkTestPeers& peers = *owned;
    services.SetLink(std::move(owned));
    const ProgramServices::Scope scope(services);
    peers.windows = {"TARVEK Version14"};
    peers.listening = true;

    CAncArray anchors;
    CAncTypeArray types;
    link_fixtures::FillQuantityPlan(anchors, types);
    CAncSettei settings;
    forms::AnchorPlanPartnerWindows windows(nullptr, QStringLiteral("DROVA5"));
    windows.SendToTarvek(anchors, types, settings);
    const std::filesystem::path file = scratch / "tarvek14" / "tmpDR5.xml";
    ASSERT_EQ(peers.mail.size(), 1u);
    EXPECT_EQ(peers.mail[0].bytes, EncodeMailSlotMessage("DROVA5_XML", file.string()));
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    EXPECT_EQ(bytes.str(), QuantityXmlBytes(anchors, types));
}

} // namespace
} // namespace tarvek::cad::slope
