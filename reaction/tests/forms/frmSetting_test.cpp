// The reaction-body settings dialog on a library case: how it opens for a
// body type (caption, tabs, lists, overview), the body-type and group
// choices, the checks of the accepting buttons with the return flags, and
// that nothing reaches the caller's records or objects before acceptance.

#include "reaction/tests/forms/frmSettingFixture.h"

namespace tarvek::reaction::forms::setting_test {
namespace {

TEST_F(SettingTest, ANewCaseOpensOnTheSprayedFrame)
{
    ASSERT_EQ(rec.Type_Han, 1);
    open();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("反力体設定 - 吹付枠"));
    EXPECT_TRUE(child<QRadioButton>(QStringLiteral("OptHanType0"))->isChecked());
    EXPECT_TRUE(child<QRadioButton>(QStringLiteral("optHanSyubetu1"))->isChecked());
    EXPECT_TRUE(shown(QStringLiteral("FrameType0")));
    EXPECT_FALSE(shown(QStringLiteral("FrameType1")));
    EXPECT_FALSE(shown(QStringLiteral("NijiFrame")));
    EXPECT_TRUE(shown(QStringLiteral("CmbFukituke")));
    EXPECT_TRUE(child<QGroupBox>(QStringLiteral("FrameCalcType"))->isEnabled());
    EXPECT_EQ(dialog->Tabs().tabText(1), QStringLiteral("構造ﾓﾃﾞﾙ"));
    EXPECT_EQ(dialog->Tabs().tabText(6), QStringLiteral("曲げﾓｰﾒﾝﾄ・せん断力"));
    EXPECT_EQ(dialog->Tabs().currentIndex(), 0);
    const std::vector<int> expected =
        rec.WakuCalcType == 0 ? std::vector<int>{0, 1, 3, 6, 8, 9, 10, 12} : std::vector<int>{0, 1, 3, 6, 7, 10, 12};
    EXPECT_EQ(visibleTabs(), expected);
    EXPECT_EQ(lib.ReturnFlag(), 0);
}

TEST_F(SettingTest, ATypeOutsideTheListOpensOnTheCribFrame)
{
    rec.Type_Han = 24;
    open();
    EXPECT_EQ(dialog->Session().Rec.Type_Han, 0);
    EXPECT_TRUE(child<QRadioButton>(QStringLiteral("optHanSyubetu0"))->isChecked());
    EXPECT_EQ(dialog->Session().Memory.Last, (std::array<std::int16_t, 3>{0, 5, 14}));
    EXPECT_FALSE(shown(QStringLiteral("CmbFukituke")));
}

TEST_F(SettingTest, EsconOpensWithItsListAloneEnabled)
{
    rec.Type_Han = 23;
    rec2.Type_ESCON = 1;
    open();
    EXPECT_TRUE(child<QRadioButton>(QStringLiteral("OptHanType1"))->isChecked());
    EXPECT_TRUE(shown(QStringLiteral("FrameTypeNiji0")));
    EXPECT_FALSE(shown(QStringLiteral("FrameTypeNiji1")));
    auto* escon = child<QComboBox>(QStringLiteral("CmbESCON"));
    EXPECT_TRUE(escon->isEnabled());
    EXPECT_EQ(escon->currentText(), QStringLiteral("セミスクエア"));
    for (const char* other : {"cmbPC", "cmbPUC", "cmbFIT", "cmbFFU", "cmbKTB", "cmbACR", "cmbKoala", "cmbRCC", "cmbKIT",
                              "cmbDSC", "CmbASRC", "CmdKoala", "CmdAPL"})
        EXPECT_FALSE(child<QWidget>(QString::fromUtf8(other))->isEnabled()) << other;
    EXPECT_EQ(child<QGroupBox>(QStringLiteral("NijiFrame"))->title(), QStringLiteral("概要 (ESCON受圧板)"));
    EXPECT_EQ(visibleTabs(), (std::vector<int>{0, 10, 12}));
}

TEST_F(SettingTest, OverviewOfTheChosenProduct)
{
    rec.Type_Han = 6;
    rec.Type_PC[0] = 2;
    open();
    auto& table = *child<widgets::SpreadGrid>(QStringLiteral("SprdTypeTable"));
    EXPECT_EQ(table.text(0, 1), QStringLiteral("クロス"));
    EXPECT_EQ(table.text(1, 1), QStringLiteral("330～1100"));
    EXPECT_EQ(table.text(3, 3), QStringLiteral("1500～5200"));
    EXPECT_EQ(table.text(0, 4), QStringLiteral("-"));
    EXPECT_EQ(dialog->findChild<ProductOverviewPanel*>()->PictureFile(), QStringLiteral("PCスクエア.bmp"));

    // FFU: four rows and the note; another product afterwards resets both.
    clickGroup(2);
    clickOption(11);
    EXPECT_EQ(table.text(0, 4), QStringLiteral("スクエア(複合タイプ)"));
    EXPECT_FALSE(child<QLabel>(QStringLiteral("LblTokutyou5"))->text().isEmpty());
    clickOption(15);
    EXPECT_EQ(table.text(0, 4), QStringLiteral("-"));
    EXPECT_EQ(table.text(1, 4), QStringLiteral("-"));
    EXPECT_TRUE(child<QLabel>(QStringLiteral("LblTokutyou5"))->text().isEmpty());
}

TEST_F(SettingTest, GetAndDuctilePicturesFollowTheirStoredSubTypes)
{
    rec.Type_Han = 15;
    rec.Type_GET = 1;
    open();
    EXPECT_EQ(dialog->findChild<ProductOverviewPanel*>()->PictureFile(), QStringLiteral("GETスター.bmp"));
    rec.Type_Han = 13;
    rec.Type_DCR = 3;
    open();
    EXPECT_EQ(dialog->findChild<ProductOverviewPanel*>()->PictureFile(), QStringLiteral("DCRスクエアミニ.bmp"));
    // No visible option is selected for a type that is not offered.
    for (int t = 0; t < 24; ++t) {
        auto* option = child<QRadioButton>(QStringLiteral("optHanSyubetu%1").arg(t));
        if (option->isVisibleTo(dialog.get())) {
            EXPECT_FALSE(option->isChecked()) << t;
        }
    }
    EXPECT_TRUE(shown(QStringLiteral("NijiFrame")));
}

// An older case on a type that is no longer offered: its overview shows, no
// visible option is selected, and once another type is picked it cannot be
// picked again.
TEST_F(SettingTest, AClosedBeamCaseOpensOnItsOverviewAndKeepsTheNewChoice)
{
    rec.Type_Han = 9;
    open();
    EXPECT_TRUE(child<QRadioButton>(QStringLiteral("OptHanType1"))->isChecked());
    EXPECT_EQ(child<QGroupBox>(QStringLiteral("NijiFrame"))->title(), QStringLiteral("概要 (クロースビーム)"));
    EXPECT_FALSE(shown(QStringLiteral("optHanSyubetu9")));
    EXPECT_FALSE(shown(QStringLiteral("FrameHpAddress")));
    clickOption(17);
    EXPECT_FALSE(shown(QStringLiteral("optHanSyubetu9")));
    press(0);
    EXPECT_EQ(lib.State().HanInf.Type_Han, 17);
    EXPECT_EQ(lib.State().HanInf.Han_Title, "RCクロアブロック");
}

TEST_F(SettingTest, FirstGroupSwitchesBringAcrAndGraspAndSiteCastComesBack)
{
    rec.Type_Han = 3;
    open();
    clickGroup(2);
    EXPECT_EQ(dialog->Session().Rec.Type_Han, 14);
    clickGroup(1);
    EXPECT_EQ(dialog->Session().Rec.Type_Han, 5);
    EXPECT_EQ(visibleTabs(), (std::vector<int>{0, 7, 10, 11, 12}));
    clickGroup(0);
    EXPECT_EQ(dialog->Session().Rec.Type_Han, 3);
}

TEST_F(SettingTest, AStoredSubTypeOutsideItsListKeepsItsValue)
{
    rec.Type_Han = 14;
    rec.Type_ACR = 5;
    open();
    EXPECT_EQ(child<QComboBox>(QStringLiteral("cmbACR"))->currentIndex(), -1);
    press(0);
    EXPECT_EQ(dialog->Result(), -1);
    EXPECT_EQ(lib.State().HanInf.Type_ACR, 5);
}

TEST_F(SettingTest, CatalogueOpensReadOnlyOnTheWorkingSubTypeAndNotForTheDuctileFrame)
{
    rec.Type_Han = 7;
    rec.Type_PUC[0] = 1;
    open();
    pick("cmbPUC", 2);
    child<QPushButton>(QStringLiteral("CmdKikaku"))->click();
    ASSERT_EQ(partners.catalogues.size(), 1u);
    EXPECT_EQ(partners.catalogues[0].first, 7);
    EXPECT_EQ(partners.catalogues[0].second, 2);
    rec.Type_Han = 13;
    open();
    child<QPushButton>(QStringLiteral("CmdKikaku"))->click();
    EXPECT_EQ(partners.catalogues.size(), 1u);
}

TEST_F(SettingTest, AnchorPanelDetailCancelledChangesNothing)
{
    rec.Type_Han = 20;
    rec.IsAPLSheetRodo = -1;
    open();
    child<QPushButton>(QStringLiteral("CmdAPL"))->click();
    EXPECT_EQ(dialog->Session().Rec.IsAPLSheetRodo, -1);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, kWindowNotAvailableText);
}

// The joint work of the PC frame and the PUC plate: each "詳細設定" is
// enabled with its product only and stores the answer only on OK.
TEST_F(SettingTest, PcAndPucDetailsStoreTheJointWorkOnlyOnOk)
{
    rec.Type_Han = 6;
    rec.Type_PC[1] = 0;
    rec.Type_PUC[1] = 3;
    rec.Type_PUC[2] = 0;
    open();
    EXPECT_TRUE(child<QPushButton>(QStringLiteral("CmdPC"))->isEnabled());
    EXPECT_FALSE(child<QPushButton>(QStringLiteral("CmdPUC"))->isEnabled());
    EXPECT_FALSE(child<QPushButton>(QStringLiteral("CmdAPL"))->isEnabled());
    partners.detailAnswer = 0;
    child<QPushButton>(QStringLiteral("CmdPC"))->click();
    EXPECT_EQ(dialog->Session().Rec.Type_PC[1], 0);
    partners.detailAnswer = -1;
    child<QPushButton>(QStringLiteral("CmdPC"))->click();
    EXPECT_EQ(dialog->Session().Rec.Type_PC[1], 1);

    clickOption(7);
    EXPECT_FALSE(child<QPushButton>(QStringLiteral("CmdPC"))->isEnabled());
    EXPECT_TRUE(child<QPushButton>(QStringLiteral("CmdPUC"))->isEnabled());
    partners.detailAnswer = 0;
    child<QPushButton>(QStringLiteral("CmdPUC"))->click();
    EXPECT_EQ(dialog->Session().Rec.Type_PUC[2], 0);
    partners.detailAnswer = -1;
    child<QPushButton>(QStringLiteral("CmdPUC"))->click();
    EXPECT_EQ(dialog->Session().Rec.Type_PUC[2], 1);
    EXPECT_EQ(dialog->Session().Rec.Type_PUC[1], 3);
    EXPECT_EQ(partners.details, (std::vector<std::pair<std::int16_t, std::int16_t>>{{-1, 0}, {-1, 0}, {3, 0}, {3, 0}}));
}

// The library's partners open the product dialogs and the explanations: a
// PUC joint work chosen in its dialog reaches the caller on OK, an
// explanation opens modally, and the registered prices without a cost
// estimate say that they could not be opened.
TEST_F(SettingTest, TheLibraryPartnersOpenTheProductDialogsAndExplanations)
{
    lib.SetWindows(&windows);
    const ContenerObjects objects{nullptr, nullptr, nullptr, seinou, uragome};
    rec.Type_Han = 7;
    rec.Type_PUC[1] = 2;
    rec.Type_PUC[2] = 0;
    QString detailTitle;
    QString explanationTitle;
    QTimer::singleShot(0, [&] {
        auto* shown = qobject_cast<frmSetting*>(QApplication::activeModalWidget());
        ASSERT_NE(shown, nullptr);
        QTimer::singleShot(0, [&] {
            auto* detail = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(detail, nullptr);
            detailTitle = detail->windowTitle();
            detail->findChild<QRadioButton*>(QStringLiteral("OptJoint_1"))->click();
            detail->findChild<QPushButton*>(QStringLiteral("OKButton"))->click();
        });
        shown->findChild<QPushButton*>(QStringLiteral("CmdPUC"))->click();
        QTimer::singleShot(0, [&] {
            auto* explanation = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(explanation, nullptr);
            explanationTitle = explanation->windowTitle();
            explanation->close();
        });
        shown->findChild<QAbstractButton*>(QStringLiteral("TvFlatBtnMmax"))->click();
        shown->findChild<QCheckBox*>(QStringLiteral("ChkZabuton"))->setChecked(true);
        shown->findChild<QAbstractButton*>(QStringLiteral("TvFlatBtnZabuton"))->click();
        shown->findChild<QCheckBox*>(QStringLiteral("ChkZabuton"))->setChecked(false);
        shown->findChild<QPushButton*>(QStringLiteral("cmdButton2"))->click();
    });
    typHanInf caller = rec;
    typHan2Inf caller2 = rec2;
    EXPECT_TRUE(lib.ShowfrmSetting(caller, caller2, objects));
    EXPECT_EQ(detailTitle, QStringLiteral("詳細設定(PUC受圧板) "));
    EXPECT_EQ(explanationTitle, QStringLiteral("最大曲げモーメント力の補正について"));
    EXPECT_EQ(caller.Type_PUC[2], 1);
    EXPECT_EQ(caller.Type_PUC[1], 2);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_NE(sink.messages[0].text.find("登録単価についての説明を開けませんでした。"), std::string::npos);
}

// A new case through the built pages to OK, then the same edits cancelled.
TEST_F(SettingTest, OkStoresTheEditsAndCancelLeavesTheCallerAlone)
{
    for (const bool accept : {false, true}) {
        open();
        clickGroup(1);
        clickOption(6);
        pick("cmbPC", 2);
        clickGroup(2);
        clickOption(14);
        dialog->Session().Seinou.fck = 27.0f;
        dialog->Session().Uragome.Ritu = 80;
        press(accept ? 0 : 1);
        const typHanInf& stored = lib.State().HanInf;
        if (accept) {
            EXPECT_EQ(dialog->Result(), -1);
            EXPECT_EQ(stored.Type_Han, 14);
            EXPECT_EQ(stored.Type_PC[0], 2);
            EXPECT_EQ(stored.Han_Title, "ACRフレーム");
            EXPECT_EQ(seinou->fck, 27.0f);
            EXPECT_EQ(uragome->Ritu, 80);
            EXPECT_EQ(lib.State().CurSeinouKeisuu.get(), seinou.get());
        } else {
            EXPECT_EQ(dialog->Result(), 0);
            EXPECT_EQ(stored, rec);
            EXPECT_EQ(lib.State().Han2Inf, rec2);
            EXPECT_EQ(seinou->fck, kNotEnteredSingle);
            EXPECT_EQ(uragome->Ritu, CDataUragome().Ritu);
        }
        EXPECT_EQ(lib.ReturnFlag(), 0);
    }
}

// A site-cast crib frame through every tab it shows, then OK; the same edits
// cancelled leave the caller's records and objects as they were.
TEST_F(SettingTest, EveryTabOfACribFrameToOkAndToCancel)
{
    rec.Type_Han = 0;
    rec.WakuCalcType = 0;
    rec.Kouzou = 0;
    for (const bool accept : {false, true}) {
        open();
        ASSERT_EQ(visibleTabs(), (std::vector<int>{0, 1, 3, 6, 8, 9, 10, 12}));
        child<QRadioButton>(QStringLiteral("optKajuuBuntan1_1"))->click();           // tab 1
        child<QRadioButton>(QStringLiteral("optTypeLh1"))->click();                  // tab 3
        child<QRadioButton>(QStringLiteral("optKM1"))->click();                      // tab 6
        child<QCheckBox>(QStringLiteral("chkMHosei"))->setChecked(true);             // tab 6
        child<widgets::NumberBox>(QStringLiteral("imNfck"))->setValue(27.0);         // tab 8
        child<widgets::NumberBox>(QStringLiteral("imNTekkin_fyk"))->setValue(345.0); // tab 8
        child<QRadioButton>(QStringLiteral("OptWaType2"))->click();                  // tab 9
        child<widgets::NumberBox>(QStringLiteral("imNSigmaa"))->setValue(100.0);     // tab 9
        child<QCheckBox>(QStringLiteral("chkHosei"))->click();                       // tab 10
        child<widgets::NumberBox>(QStringLiteral("imnHosei0"))->setValue(15.0);      // tab 10
        child<widgets::NumberBox>(QStringLiteral("imnSiji"))->setValue(300.0);       // tab 10
        child<QCheckBox>(QStringLiteral("ChkZabuton"))->setChecked(true);            // tab 12
        child<QComboBox>(QStringLiteral("CmbMortarHIndex"))->setCurrentIndex(2);     // tab 12
        press(accept ? 0 : 1);
        const typHanInf& stored = lib.State().HanInf;
        if (!accept) {
            EXPECT_EQ(dialog->Result(), 0);
            EXPECT_EQ(stored, rec);
            EXPECT_EQ(lib.State().Han2Inf, rec2);
            EXPECT_FALSE(seinou->CheckModify(CDataSeinouKeisuu()));
            EXPECT_FALSE(uragome->CheckModify(CDataUragome()));
            continue;
        }
        EXPECT_EQ(dialog->Result(), -1);
        EXPECT_EQ(stored.Buntan, 1);
        EXPECT_EQ(stored.Type_w, 2);
        EXPECT_EQ(stored.Type_lh, 1);
        EXPECT_EQ(stored.Type_Mmax, 1);
        EXPECT_EQ(stored.Type_Smax, 1);
        EXPECT_EQ(stored.MmaxHosei, 1);
        EXPECT_EQ(stored.Hosei, 1);
        EXPECT_EQ(stored.Hosei_H, 15.0f);
        EXPECT_EQ(stored.Siji, 300.0f);
        // Limit-state crib frame: the bearing-pressure strength is fck.
        EXPECT_EQ(stored.Shiatsu[1], 27.0f);
        EXPECT_EQ(seinou->fck, 27.0f);
        EXPECT_EQ(seinou->fyk, 345.0f);
        EXPECT_EQ(seinou->TypeWa, 2);
        EXPECT_EQ(seinou->Sigmaa, 100.0f);
        EXPECT_EQ(uragome->IsUragome, -1);
        EXPECT_EQ(uragome->RegMortarHIndex, 2);
    }
}

TEST_F(SettingTest, CancelWithTheElasticModelLeavesTheBeamConstants)
{
    rec.Type_Han = 0;
    rec.Kouzou = 1;
    rec.Jiban = 5.0f;
    rec.HariDan = 2.5f;
    rec.DanmenKeijou(1, 1) = 500.0f;
    rec.DanmenKeijou(1, 2) = 500.0f;
    open();
    press(1);
    EXPECT_EQ(lib.State().HanInf, rec);
}

TEST_F(SettingTest, AFailedCheckKeepsTheDialogOpenAndSetsNoFlag)
{
    rec.IsSiji = -1;
    rec.Siji = 0.0f;
    open();
    press(2);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "地盤の許容支持力が未入力です。");
    EXPECT_EQ(dialog->Result(), 0);
    EXPECT_EQ(lib.ReturnFlag(), 0);
    EXPECT_EQ(lib.State().HanInf, rec);
    dialog->Session().Rec.Siji = 300.0f;
    press(2);
    EXPECT_EQ(dialog->Result(), -1);
    EXPECT_EQ(lib.ReturnFlag(), 1);
    EXPECT_EQ(lib.State().HanInf.Siji, 300.0f);
}

TEST_F(SettingTest, AutomaticCalculationButtonSetsBitOne)
{
    open();
    press(3);
    EXPECT_EQ(lib.ReturnFlag(), 2);
}

// The program's path: the library's member opens the dialog through its windows.
TEST_F(SettingTest, TheLibraryOpensTheDialogAndTakesItsResult)
{
    lib.SetWindows(&windows);
    const ContenerObjects objects{nullptr, nullptr, nullptr, seinou, uragome};
    for (const int button : {1, 2}) {
        QTimer::singleShot(0, [button] {
            auto* shown = qobject_cast<frmSetting*>(QApplication::activeModalWidget());
            ASSERT_NE(shown, nullptr);
            shown->Session().ChooseBodyType(4);
            shown->findChild<QPushButton*>(QStringLiteral("cmdButton%1").arg(button))->click();
        });
        typHanInf caller = rec;
        typHan2Inf caller2 = rec2;
        const bool stored = lib.ShowfrmSetting(caller, caller2, objects);
        EXPECT_EQ(stored, button == 2);
        EXPECT_EQ(caller.Type_Han, button == 2 ? 4 : rec.Type_Han);
        EXPECT_EQ(lib.ReturnFlag(), button == 2 ? 1 : 0);
    }
}

// The link label offers the product's page where one is set up; the pairs of
// products share one address, and RCC has none.
TEST_F(SettingTest, LinkPanelShowsTheProductPage)
{
    test_support::ScratchDir scratch;
    std::filesystem::create_directories(scratch.path() / "Explanations");
    std::ofstream(scratch.path() / "Explanations" / "links.json")
        << R"({"portalServiceName": "技術情報サービス", "productPages": {"kit-escon": "https://example.org/kit"}})";
    lib.MainEXEPath(scratch.path());
    std::vector<QUrl> opened;
    tarvek::forms::WebLink::SetOpener([&opened](const QUrl& url) {
        opened.push_back(url);
        return true;
    });
    rec.Type_Han = 17;
    open();
    EXPECT_FALSE(shown(QStringLiteral("FrameHpAddress")));
    clickOption(23);
    EXPECT_TRUE(shown(QStringLiteral("FrameHpAddress")));
    EXPECT_EQ(child<QLabel>(QStringLiteral("LblHpAddress"))->text(), QStringLiteral("技術情報サービス"));
    clickGroup(2);
    clickOption(18);
    EXPECT_TRUE(shown(QStringLiteral("FrameHpAddress")));
    auto* label = child<QLabel>(QStringLiteral("LblHpAddress"));
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(1, 1), label->mapToGlobal(QPointF(1, 1)), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(label, &release);
    // A product whose address is not set up shows no link.
    clickOption(12);
    EXPECT_FALSE(shown(QStringLiteral("FrameHpAddress")));
    tarvek::forms::WebLink::SetOpener(nullptr);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].toString(), QStringLiteral("https://example.org/kit"));
}

} // namespace
} // namespace tarvek::reaction::forms::setting_test
