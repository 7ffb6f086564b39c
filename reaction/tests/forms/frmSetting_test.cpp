// The reaction-body settings dialog on a library case: how it opens for a
// body type (caption, tabs, lists, overview), the body-type and group
// choices, the checks of the accepting buttons with the return flags, and
// that nothing reaches the caller's records or objects before acceptance.

#include "reaction/forms/settings/frmSetting.h"

#include "common/MessageSink.h"
#include "common/NotAvailable.h"
#include "common/forms/WebLink.h"
#include "common/notentered.h"
#include "platform/widgets/NumberBox.h"
#include "platform/widgets/SpreadGrid.h"
#include "reaction/engine/HanDefaults.h"
#include "reaction/engine/clsHanryoku.h"
#include "reaction/forms/HanryokuForms.h"
#include "reaction/forms/settings/ProductOverviewPanel.h"
#include "reaction/forms/settings/SettingFigures.h"
#include "reaction/forms/settings/SettingPartners.h"
#include "reaction/forms/settings/frmSettingContact.h"
#include "reaction/forms/settings/frmSettingKoala.h"
#include "reaction/tests/HanryokuStateAccess.h"
#include "testsupport/ScratchDir.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>

#include <fstream>

#include <gtest/gtest.h>

namespace tarvek::reaction::forms::setting_test {
namespace {

// Records which partner windows the dialog asked for.
class RecordingPartners : public StandInSettingPartners {
public:
    using StandInSettingPartners::StandInSettingPartners;
    // Logs the body type with the sub-type, which is optional and so is kept as an optional; a
    // test can then tell a request without a sub-type from one for sub-type 0.
    void ShowCatalogue(QWidget*, std::int16_t hanType, std::optional<std::int16_t> subType) override
    {
        catalogues.emplace_back(hanType, subType);
    }
    // Answers as if the user had accepted a row, filling all three outputs before it returns -1.
    // The dialog gets more than it may keep, so a test can check which of the values it takes
    // over.
    std::int16_t ShowRebarValues(QWidget*, std::string& name, float& fyk, float& es) override
    {
        name = "SD345";
        fyk = 345.0f;
        // Differs on purpose from the 190 that the stirrup test puts into Es, so an unwanted
        // takeover of this value would show there.
        es = 200.0f;
        return -1;
    }
    void ShowBackFillPrices(QWidget*, std::int16_t shape) override { shapes.push_back(shape); }
    std::int16_t ShowConcreteAllowables(QWidget*, std::int16_t bodyType, std::array<float, 6>& values) override
    {
        // Logged before the cancel branch, so a request that ends in a cancel is recorded as well;
        // two clicks, the first cancelled, leave {2, 2} for body type 2.
        concreteBodyTypes.push_back(bodyType);
        if (!concreteRow)
            return 0;
        values = *concreteRow;
        return -1;
    }
    // The product details answer `detailAnswer` after choosing `detailChoice`.
    std::int16_t ShowPCSettings(QWidget*, std::int16_t& joint) override
    {
        // The joint is logged as it came in, before the answer can overwrite it. The -1 fills the
        // place of the first value, which this product's call does not have.
        details.push_back({-1, joint});
        // The choice is written on the answer -1 alone; with 0 the caller's joint keeps the value
        // it was passed, as after a cancel.
        if (detailAnswer == -1)
            joint = detailChoice;
        return detailAnswer;
    }
    std::int16_t ShowPUCSettings(QWidget*, std::int16_t first, std::int16_t& joint) override
    {
        details.push_back({first, joint});
        if (detailAnswer == -1)
            joint = detailChoice;
        return detailAnswer;
    }
    std::vector<std::pair<std::int16_t, std::optional<std::int16_t>>> catalogues;
    std::vector<std::int16_t> shapes;
    std::vector<std::pair<std::int16_t, std::int16_t>> details; // (PUC's first value or -1, joint)
    std::int16_t detailAnswer = -1;
    std::int16_t detailChoice = 1;
    std::optional<std::array<float, 6>> concreteRow; // nullopt: the user cancels
    std::vector<std::int16_t> concreteBodyTypes;
};

// Fixture that builds the dialog directly on a library state, without showing it or running a
// modal loop. A test edits rec and rec2, calls open(), works the controls by their object names
// and then compares the working copies in Session() with the stored copies in lib.State().
class SettingTest : public ::testing::Test {
protected:
    SettingTest()
    {
        MakeDefaultRecords(rec, rec2);
        // With IsSiji at -1 a bearing of 0 is refused at acceptance, so a nonzero value here lets
        // tests press OK without entering one first.
        rec.Siji = 250.0f;
        auto& state = MutableState(lib);
        // The state shares these two objects with the fixture. Tests can therefore read through
        // seinou and uragome what an accepted dialog wrote, and that a cancelled one wrote
        // nothing.
        state.CurSeinouKeisuu = seinou;
        state.CurUragome = uragome;
        // 1 selects SI units, shown as N/mm2; with 0 the dialog labels the stresses kgf/cm2.
        state.UnitType = 1;
    }

    // Copies rec and rec2 into the state again on every call, which discards records stored by an
    // earlier acceptance. The objects behind seinou and uragome are not reset and carry their
    // values into the next dialog. The previous dialog is destroyed by the assignment, so widget
    // pointers taken from it must be fetched again.
    frmSetting& open()
    {
        auto& state = MutableState(lib);
        state.HanInf = rec;
        state.Han2Inf = rec2;
        dialog = std::make_unique<frmSetting>(lib, partners);
        return *dialog;
    }
    // Yields null when no child has both this type and this object name. The callers use the
    // result without a check, so a renamed widget ends the test run rather than failing one
    // expectation.
    template <typename T> T* child(const QString& name) { return dialog->findChild<T*>(name); }
    // Asks whether the widget would be visible if the dialog were shown, because isVisible() is
    // false for everything in a dialog that was not shown. A widget on a tab page that is not
    // current also counts as not visible here; tests on such pages ask isHidden() of the widget
    // itself.
    bool shown(const QString& name) { return child<QWidget>(name)->isVisibleTo(dialog.get()); }
    // Button 0 is OK and 1 is cancel; 2 and 3 accept as well and leave the return flags 1 and 2.
    void press(int button) { child<QPushButton>(QStringLiteral("cmdButton%1").arg(button))->click(); }
    void clickOption(int type) { child<QRadioButton>(QStringLiteral("optHanSyubetu%1").arg(type))->click(); }
    void clickGroup(int group) { child<QRadioButton>(QStringLiteral("OptHanType%1").arg(group))->click(); }
    // Selects an entry the way a user would. QComboBox does not emit activated for an index set by
    // code, so the signal is emitted by hand for handlers connected to it.
    void pick(const char* list, int position)
    {
        auto* box = child<QComboBox>(QString::fromUtf8(list));
        box->setCurrentIndex(position);
        emit box->activated(position);
    }
    // Collects tab positions, not a count. A hidden tab keeps its index in the QTabWidget, so the
    // numbers stay the same for every body type and can be compared with fixed lists.
    std::vector<int> visibleTabs()
    {
        std::vector<int> tabs;
        for (int i = 0; i < dialog->Tabs().count(); ++i) {
            if (dialog->Tabs().isTabVisible(i))
                tabs.push_back(i);
        }
        return tabs;
    }

    // The order of these members matters: the sink and the windows come before the library, which
    // is built with the one and may be given the address of the other, so both outlive it on
    // destruction.
    RecordingMessageSink sink;
    HanryokuForms windows;
    clsHanryoku lib{sink};
    RecordingPartners partners{sink};
    typHanInf rec;
    typHan2Inf rec2;
    std::shared_ptr<CDataSeinouKeisuu> seinou = std::make_shared<CDataSeinouKeisuu>();
    std::shared_ptr<CDataUragome> uragome = std::make_shared<CDataUragome>();
    // Declared last and therefore destroyed first, while the library and the partners it was built
    // with still exist.
    std::unique_ptr<frmSetting> dialog;
};

TEST_F(SettingTest, ANewCaseOpensOnTheSprayedFrame)
{
    // Guards the premise: the default records must describe body type 1, otherwise the
    // expectations below would test another type.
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
    // The default design method is not fixed by this test. WakuCalcType 0 brings the limit-state
    // tabs 8 and 9, another value the allowable-stress tab 7; the remaining tabs are the same in
    // both lists.
    const std::vector<int> expected =
        rec.WakuCalcType == 0 ? std::vector<int>{0, 1, 3, 6, 8, 9, 10, 12} : std::vector<int>{0, 1, 3, 6, 7, 10, 12};
    EXPECT_EQ(visibleTabs(), expected);
    EXPECT_EQ(lib.ReturnFlag(), 0);
}

// Valid body types run from 0 to 23, so 24 is the first value past the end. The dialog must
// replace it by 0 in its working record instead of using it as an index.
TEST_F(SettingTest, ATypeOutsideTheListOpensOnTheCribFrame)
{
    rec.Type_Han = 24;
    open();
    EXPECT_EQ(dialog->Session().Rec.Type_Han, 0);
    EXPECT_TRUE(child<QRadioButton>(QStringLiteral("optHanSyubetu0"))->isChecked());
    // One remembered body type for each of the three groups. These are the types a group switch
    // goes to as long as the user has not chosen another one in that group.
    EXPECT_EQ(dialog->Session().Memory.Last, (std::array<std::int16_t, 3>{0, 5, 14}));
    EXPECT_FALSE(shown(QStringLiteral("CmbFukituke")));
}

TEST_F(SettingTest, EsconOpensWithItsListAloneEnabled)
{
    rec.Type_Han = 23;
    // List positions count from 0, so 1 is the second entry of the ESCON list.
    rec2.Type_ESCON = 1;
    open();
    EXPECT_TRUE(child<QRadioButton>(QStringLiteral("OptHanType1"))->isChecked());
    EXPECT_TRUE(shown(QStringLiteral("FrameTypeNiji0")));
    EXPECT_FALSE(shown(QStringLiteral("FrameTypeNiji1")));
    auto* escon = child<QComboBox>(QStringLiteral("CmbESCON"));
    EXPECT_TRUE(escon->isEnabled());
    EXPECT_EQ(escon->currentText(), QStringLiteral("セミスクエア"));
    // Sub-type lists and detail buttons of the other products have to be disabled, so that a
    // sub-type cannot be changed for a product that is not selected. The name is streamed into the
    // message because the failing line is the same for all of them.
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
    // SpreadGrid cells are addressed column first, then row, with 0 for the header column or row.
    // So (0, 1) is the header of the first row and (3, 3) the third column of the third row. The
    // same order holds for the grids in the later tests.
    EXPECT_EQ(table.text(0, 1), QStringLiteral("クロス"));
    EXPECT_EQ(table.text(1, 1), QStringLiteral("330～1100"));
    EXPECT_EQ(table.text(3, 3), QStringLiteral("1500～5200"));
    // A product with fewer than four rows shows a dash in the unused one, not an empty cell.
    EXPECT_EQ(table.text(0, 4), QStringLiteral("-"));
    EXPECT_EQ(dialog->findChild<ProductOverviewPanel*>()->PictureFile(), QStringLiteral("PCスクエア.bmp"));

    // FFU: four rows and the note; another product afterwards resets both.
    clickGroup(2);
    clickOption(11);
    EXPECT_EQ(table.text(0, 4), QStringLiteral("スクエア(複合タイプ)"));
    EXPECT_FALSE(child<QLabel>(QStringLiteral("LblTokutyou5"))->text().isEmpty());
    // Going from four rows to fewer is the case that could leave old text behind: both the row and
    // the note under the table have to be rewritten.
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
    // Reopens on another product so that the picture is chosen from Type_DCR. The Type_GET set
    // above remains in the record and must have no influence.
    rec.Type_Han = 13;
    rec.Type_DCR = 3;
    open();
    EXPECT_EQ(dialog->findChild<ProductOverviewPanel*>()->PictureFile(), QStringLiteral("DCRスクエアミニ.bmp"));
    // No visible option is selected for a type that is not offered.
    for (int t = 0; t < 24; ++t) {
        auto* option = child<QRadioButton>(QStringLiteral("optHanSyubetu%1").arg(t));
        // The option of a type that is not offered is hidden and may be checked; the rule concerns
        // the visible ones.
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

// Each group remembers its own last body type. Opening on 3 puts 3 into the first group's place,
// the other two start at 5 and 14, so switching to group 2, then 1, then 0 gives 14, 5 and again
// 3.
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

// A stored 5 has no entry in the list, so the box shows no selection, index -1. On OK the dialog
// must leave the field alone; writing the box's index back would turn the 5 into -1.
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
    // The choice is not accepted yet, so the record in the library still says 1. The catalogue has
    // to receive the working value 2.
    pick("cmbPUC", 2);
    child<QPushButton>(QStringLiteral("CmdKikaku"))->click();
    ASSERT_EQ(partners.catalogues.size(), 1u);
    EXPECT_EQ(partners.catalogues[0].first, 7);
    EXPECT_EQ(partners.catalogues[0].second, 2);
    rec.Type_Han = 13;
    open();
    child<QPushButton>(QStringLiteral("CmdKikaku"))->click();
    // The count is still 1 from the first dialog, because the partners object outlives it: the
    // click for body type 13 asked for no catalogue.
    EXPECT_EQ(partners.catalogues.size(), 1u);
}

TEST_F(SettingTest, AnchorPanelDetailCancelledChangesNothing)
{
    rec.Type_Han = 20;
    // Starts at -1 so that a handler which stored an answer of 0 after the cancel would be
    // noticed.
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
    // An unusual value that is handed to the PUC window as its first argument and must come back
    // unchanged, since the window may alter the joint work alone.
    rec.Type_PUC[1] = 3;
    rec.Type_PUC[2] = 0;
    open();
    EXPECT_TRUE(child<QPushButton>(QStringLiteral("CmdPC"))->isEnabled());
    EXPECT_FALSE(child<QPushButton>(QStringLiteral("CmdPUC"))->isEnabled());
    EXPECT_FALSE(child<QPushButton>(QStringLiteral("CmdAPL"))->isEnabled());
    // Each product is tried with a refusal first and an acceptance second. In the other order the
    // joint would already be 1 and a value stored wrongly on the refusal could not be seen.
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
    // All four calls were passed joint 0: the refused one left it at 0, so the accepted one
    // started from 0 again. The first number is -1 for the PC calls and the stored 3 for the PUC
    // calls.
    EXPECT_EQ(partners.details, (std::vector<std::pair<std::int16_t, std::int16_t>>{{-1, 0}, {-1, 0}, {3, 0}, {3, 0}}));
}

// The library's partners open the product dialogs and the explanations: a
// PUC joint work chosen in its dialog reaches the caller on OK, an
// explanation opens modally, and the registered prices without a cost
// estimate say that they could not be opened.
TEST_F(SettingTest, TheLibraryPartnersOpenTheProductDialogsAndExplanations)
{
    // Connects the library to the real windows. The recording partners of the fixture are not used
    // on this path.
    lib.SetWindows(&windows);
    const ContenerObjects objects{nullptr, nullptr, nullptr, seinou, uragome};
    rec.Type_Han = 7;
    rec.Type_PUC[1] = 2;
    rec.Type_PUC[2] = 0;
    QString detailTitle;
    QString explanationTitle;
    // ShowfrmSetting blocks in its modal loop until the dialog closes, so the user's actions are
    // queued beforehand and run inside that loop, where the dialog is the active modal widget.
    QTimer::singleShot(0, [&] {
        auto* shown = qobject_cast<frmSetting*>(QApplication::activeModalWidget());
        ASSERT_NE(shown, nullptr);
        // Has to be queued before the click below. The click does not return until the detail
        // dialog is closed, and this callback is what closes it.
        QTimer::singleShot(0, [&] {
            auto* detail = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(detail, nullptr);
            detailTitle = detail->windowTitle();
            detail->findChild<QRadioButton*>(QStringLiteral("OptJoint_1"))->click();
            detail->findChild<QPushButton*>(QStringLiteral("OKButton"))->click();
        });
        shown->findChild<QPushButton*>(QStringLiteral("CmdPUC"))->click();
        // Queued after the detail dialog has closed. Queued together with the first callback, it
        // could run in that dialog's loop and close the wrong window.
        QTimer::singleShot(0, [&] {
            auto* explanation = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(explanation, nullptr);
            explanationTitle = explanation->windowTitle();
            explanation->close();
        });
        shown->findChild<QAbstractButton*>(QStringLiteral("TvFlatBtnMmax"))->click();
        shown->findChild<QCheckBox*>(QStringLiteral("ChkZabuton"))->setChecked(true);
        shown->findChild<QAbstractButton*>(QStringLiteral("TvFlatBtnZabuton"))->click();
        // The back-fill is switched off again before acceptance, because with it on the dialog
        // also checks the back-fill entries, and a missing one would keep the modal dialog open.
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
    // Cancel runs first. open() renews the records but not the objects behind seinou and uragome,
    // so an acceptance in the first pass would leave 27 and 80 in them, and the cancel pass could
    // not show that they were untouched.
    for (const bool accept : {false, true}) {
        open();
        clickGroup(1);
        clickOption(6);
        pick("cmbPC", 2);
        clickGroup(2);
        clickOption(14);
        // Session() holds working copies. Changing them here stands for edits on the pages and
        // must not reach seinou or uragome before the OK.
        dialog->Session().Seinou.fck = 27.0f;
        dialog->Session().Uragome.Ritu = 80;
        press(accept ? 0 : 1);
        const typHanInf& stored = lib.State().HanInf;
        if (accept) {
            EXPECT_EQ(dialog->Result(), -1);
            EXPECT_EQ(stored.Type_Han, 14);
            // The PC sub-type is stored although the dialog ends on body type 14, because the
            // record keeps the sub-types of all products side by side and a change of type does
            // not clear them.
            EXPECT_EQ(stored.Type_PC[0], 2);
            EXPECT_EQ(stored.Han_Title, "ACRフレーム");
            EXPECT_EQ(seinou->fck, 27.0f);
            EXPECT_EQ(uragome->Ritu, 80);
            // The accepted values are written into the caller's object. The pointer in the state
            // must not be exchanged for a new object, since the caller would keep looking at the
            // old one.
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
    // Cancel comes first again, because the two shared objects keep what an acceptance writes into
    // them.
    for (const bool accept : {false, true}) {
        open();
        ASSERT_EQ(visibleTabs(), (std::vector<int>{0, 1, 3, 6, 8, 9, 10, 12}));
        // Choosing this load distribution also forces the load formula to 2, which is why Type_w
        // is expected to be 2 below although no control for it is touched.
        child<QRadioButton>(QStringLiteral("optKajuuBuntan1_1"))->click();           // tab 1
        child<QRadioButton>(QStringLiteral("optTypeLh1"))->click();                  // tab 3
        // One option for two fields: the source of the moment coefficients also sets that of the
        // shear coefficients, so Type_Mmax and Type_Smax both become 1.
        child<QRadioButton>(QStringLiteral("optKM1"))->click();                      // tab 6
        child<QCheckBox>(QStringLiteral("chkMHosei"))->setChecked(true);             // tab 6
        child<widgets::NumberBox>(QStringLiteral("imNfck"))->setValue(27.0);         // tab 8
        child<widgets::NumberBox>(QStringLiteral("imNTekkin_fyk"))->setValue(345.0); // tab 8
        child<QRadioButton>(QStringLiteral("OptWaType2"))->click();                  // tab 9
        child<widgets::NumberBox>(QStringLiteral("imNSigmaa"))->setValue(100.0);     // tab 9
        // A click toggles the box, so the new case must start with the correction off. It has to
        // come before the angle, whose box is disabled while the correction is off.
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
            // CheckModify compares with a newly built object. False means no difference, so a
            // cancel has left the defaults in place field by field.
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

// The model with Kouzou 1 works with constants of the beam and the ground. Filling the pages for
// it and cancelling must not store values derived on the way, so the whole record is compared
// rather than single fields.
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
    // -1 switches the bearing check on. Together with the 0 below this is the combination that
    // acceptance refuses.
    rec.IsSiji = -1;
    rec.Siji = 0.0f;
    open();
    press(2);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "地盤の許容支持力が未入力です。");
    // After a refusal the dialog looks untouched from outside: no result, no return flag and the
    // old record in the library, although an accepting button was pressed.
    EXPECT_EQ(dialog->Result(), 0);
    EXPECT_EQ(lib.ReturnFlag(), 0);
    EXPECT_EQ(lib.State().HanInf, rec);
    // Corrects the working record directly. The same dialog is then accepted by the same button,
    // so a refusal must not leave anything behind that blocks the next attempt.
    dialog->Session().Rec.Siji = 300.0f;
    press(2);
    EXPECT_EQ(dialog->Result(), -1);
    EXPECT_EQ(lib.ReturnFlag(), 1);
    EXPECT_EQ(lib.State().HanInf.Siji, 300.0f);
}

// The return flags are bits: button 2 sets bit 0, which reads as 1, and button 3 sets bit 1, which
// reads as 2. Plain OK leaves 0.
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
    // Button 1 cancels and button 2 accepts with flag 1. Both runs change the body type to 4
    // first, so the difference in the caller's record comes from the button alone.
    for (const int button : {1, 2}) {
        QTimer::singleShot(0, [button] {
            auto* shown = qobject_cast<frmSetting*>(QApplication::activeModalWidget());
            ASSERT_NE(shown, nullptr);
            shown->Session().ChooseBodyType(4);
            shown->findChild<QPushButton*>(QStringLiteral("cmdButton%1").arg(button))->click();
        });
        // Fresh copies for each run, so that a change stored by one run does not become the
        // starting point of the other.
        typHanInf caller = rec;
        typHan2Inf caller2 = rec2;
        const bool stored = lib.ShowfrmSetting(caller, caller2, objects);
        // The return value tells whether the caller's records were changed; after a cancel it is
        // false and the copy still has its old body type.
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
    // The links are looked up below the program folder, so the folder and its file are prepared
    // before the dialog is opened.
    lib.MainEXEPath(scratch.path());
    std::vector<QUrl> opened;
    // Replaces the opening of a browser by a list of the requested addresses. Returning true
    // reports the page as opened.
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
    // Body types 23 and 18 are a pair that uses the one entry set up in the file, so the link
    // stays visible although the product changes.
    clickOption(18);
    EXPECT_TRUE(shown(QStringLiteral("FrameHpAddress")));
    auto* label = child<QLabel>(QStringLiteral("LblHpAddress"));
    // Built by hand and sent straight to the label, which handles it before sendEvent returns; a
    // released left button inside the label counts as the click on the link.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(1, 1), label->mapToGlobal(QPointF(1, 1)), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(label, &release);
    // A product whose address is not set up shows no link.
    clickOption(12);
    EXPECT_FALSE(shown(QStringLiteral("FrameHpAddress")));
    // The opener is set for the whole program and refers to a local variable of this test. It is
    // reset before the ASSERT below, which could leave the function early and keep the reference
    // alive for later tests.
    tarvek::forms::WebLink::SetOpener(nullptr);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].toString(), QStringLiteral("https://example.org/kit"));
}

TEST_F(SettingTest, PunchingShearEditableOnlyForPlatesAndGrasp)
{
    rec.Type_Han = 4;
    rec.Kyoyou[4] = 0.9f;
    open();
    auto& grid = *child<widgets::SpreadGrid>(QStringLiteral("spdKyoyou"));
    // Column 4 of row 1 shows Kyoyou[4]; the columns of this grid have the same numbers as the
    // elements of the array.
    EXPECT_FALSE(grid.isLocked(4, 1));
    EXPECT_EQ(grid.backColor(4, 1), QColor(255, 255, 255));
    clickOption(3);
    EXPECT_TRUE(grid.isLocked(4, 1));
    // The locked cell keeps its number but draws it in the background colour, so it looks empty.
    // Returning to a type that uses the value brings it back without a new entry.
    EXPECT_EQ(grid.foreColor(4, 1), grid.backColor(4, 1));
    // The value stays in the record.
    EXPECT_EQ(dialog->Session().Rec.Kyoyou[4], 0.9f);
    EXPECT_NEAR(grid.number(4, 1).value_or(0.0), 0.9, 1e-6);
}

TEST_F(SettingTest, AllowableStressesShowOneMoreDecimalInSi)
{
    rec.Kyoyou[3] = 0.39f;
    rec.Kyoyou[5] = 1.4f;
    open();
    auto& grid = *child<widgets::SpreadGrid>(QStringLiteral("spdKyoyou"));
    // Shown to the cell's decimals, not the single's binary tail (0.38999998).
    EXPECT_EQ(grid.text(3, 1), QStringLiteral("0.390"));
    EXPECT_EQ(grid.text(5, 1), QStringLiteral("1.40"));
    // The number of decimals depends on the column as well as the unit: in SI, column 1 has two
    // and column 2 has one. In the old unit column 1 drops to one, as the end of this test shows.
    EXPECT_EQ(grid.cell(1, 1)->format.decimals, 2);
    EXPECT_EQ(grid.cell(2, 1)->format.decimals, 1);
    EXPECT_EQ(child<QLabel>(QStringLiteral("lblKyoyouUnit"))->text(), QStringLiteral(" ( N/mm2)"));
    // open() does not touch the unit, so this setting reaches the second dialog. The grid must be
    // fetched again there, as the first one went away with its dialog.
    MutableState(lib).UnitType = 0;
    open();
    EXPECT_EQ(child<widgets::SpreadGrid>(QStringLiteral("spdKyoyou"))->cell(1, 1)->format.decimals, 1);
    EXPECT_EQ(child<QLabel>(QStringLiteral("lblKyoyouUnit"))->text(), QStringLiteral("(kgf/cm2)"));
}

TEST_F(SettingTest, AllowableStressEditsReachKyoyouAndTheBearingStrength)
{
    rec.Type_Han = 2;
    open();
    auto& grid = *child<widgets::SpreadGrid>(QStringLiteral("spdKyoyou"));
    // Two cells are changed but the signal is emitted for the first one alone. Kyoyou[6] is still
    // expected to follow, so the handler has to read the whole row and not just the reported cell.
    grid.setNumber(1, 1, 24.0);
    grid.setNumber(6, 1, 180.0);
    emit grid.changed(1, 1);
    EXPECT_EQ(dialog->Session().Rec.Kyoyou[1], 24.0f);
    EXPECT_EQ(dialog->Session().Rec.Kyoyou[6], 180.0f);
    // For this body type the bearing strength follows the first allowable stress: 24 in the cell
    // gives 24 in Shiatsu[1], and emptying the cell sets both to 0.
    EXPECT_EQ(dialog->Session().Rec.Shiatsu[1], 24.0f);
    grid.setNumber(1, 1, std::nullopt);
    emit grid.changed(1, 1);
    EXPECT_EQ(dialog->Session().Rec.Kyoyou[1], 0.0f);
    EXPECT_EQ(dialog->Session().Rec.Shiatsu[1], 0.0f);
    // The page is not the current tab: ask whether the frame itself is hidden.
    EXPECT_FALSE(child<QWidget>(QStringLiteral("FrameSc"))->isHidden());
    clickGroup(1); // GRASP: no Sc choice
    EXPECT_TRUE(child<QWidget>(QStringLiteral("FrameSc"))->isHidden());
}

// "参考値" of the allowable stresses: the row taken from the concrete table
// arrives as typed values, with the body type on show; a cancel there
// changes nothing.
TEST_F(SettingTest, ConcreteReferenceRowFillsTheAllowableStresses)
{
    rec.Type_Han = 2;
    rec.Kyoyou[4] = 0.9f;
    open();
    auto& grid = *child<widgets::SpreadGrid>(QStringLiteral("spdKyoyou"));
    auto* reference = child<QPushButton>(QStringLiteral("cmdKyoyoCon"));
    ASSERT_NE(reference, nullptr);
    EXPECT_EQ(reference->text(), QStringLiteral("参考値"));
    reference->click();
    // The first click finds no row in the partners, which answer 0 like a cancelled window, and
    // the old 0.9 has to survive it.
    EXPECT_EQ(dialog->Session().Rec.Kyoyou[4], 0.9f);

    // The array counts from 0 and Kyoyou from 1, so element i arrives in Kyoyou[i + 1]: 24 in [1],
    // 0.39 in [3], the 0 in [4] and 180 in [6].
    partners.concreteRow = std::array<float, 6>{24, 8, 0.39f, 0, 1.6f, 180};
    reference->click();
    EXPECT_EQ(partners.concreteBodyTypes, (std::vector<std::int16_t>{2, 2}));
    const typHanInf& r = dialog->Session().Rec;
    EXPECT_EQ(r.Kyoyou[1], 24.0f);
    EXPECT_EQ(r.Kyoyou[3], 0.39f);
    EXPECT_EQ(r.Kyoyou[4], 0.0f); // the guideline gives no τpa: the old value goes
    EXPECT_EQ(r.Kyoyou[6], 180.0f);
    EXPECT_EQ(r.Shiatsu[1], 24.0f);
    // A stress of 0 means that there is none, and its cell is shown empty rather than as a number.
    EXPECT_EQ(grid.text(4, 1), QString());
}

TEST_F(SettingTest, MortarSprayedFrameNamesItsMaterial)
{
    rec.Type_Han = 1;
    rec.FukitukeZaiIndex = 0;
    rec.FukitukeZai = "モルタル";
    rec.WakuCalcType = 0;
    open();
    auto& factors = *child<widgets::SpreadGrid>(QStringLiteral("SprdAnzenKeisuu"));
    EXPECT_EQ(factors.headerText(1, 1), QStringLiteral("モルタルγc"));
    EXPECT_EQ(factors.text(3, 2), QStringLiteral("モルタルが負担するせん断耐力"));
    EXPECT_EQ(child<QGroupBox>(QStringLiteral("FrameWaku"))->title(), QStringLiteral("モルタル"));
    EXPECT_EQ(child<QGroupBox>(QStringLiteral("FrameSc"))->title(),
              QStringLiteral("モルタルの負担するせん断力 Sc の算出式"));
    // Body type 0 is not sprayed, so the stored mortar name must no longer appear in the captions,
    // although the record still holds it.
    clickOption(0);
    EXPECT_EQ(factors.headerText(1, 1), QStringLiteral("コンクリートγc"));
    // The design method switches between the allowable-stress and limit-state tabs.
    child<QRadioButton>(QStringLiteral("OptSyousaType1"))->click();
    EXPECT_EQ(visibleTabs(), (std::vector<int>{0, 1, 3, 6, 7, 10, 12}));
    child<QRadioButton>(QStringLiteral("OptSyousaType0"))->click();
    EXPECT_EQ(visibleTabs(), (std::vector<int>{0, 1, 3, 6, 8, 9, 10, 12}));
}

// A new case knows the list position of its sprayed material, not its name:
// the window names the material it shows, in the captions and in what OK
// stores.
TEST_F(SettingTest, ANewSprayedFrameNamesTheMaterialItsListShows)
{
    ASSERT_EQ(rec.Type_Han, 1);
    ASSERT_EQ(rec.FukitukeZaiIndex, 0);
    ASSERT_TRUE(rec.FukitukeZai.empty());
    open();
    auto& factors = *child<widgets::SpreadGrid>(QStringLiteral("SprdAnzenKeisuu"));
    EXPECT_EQ(factors.headerText(1, 1), QStringLiteral("モルタルγc"));
    EXPECT_EQ(factors.text(3, 2), QStringLiteral("モルタルが負担するせん断耐力"));
    // The name is in the working record as soon as the dialog is open, not first at acceptance, so
    // the captions and the stored text come from one place.
    EXPECT_EQ(dialog->Session().Rec.FukitukeZai, "モルタル");
}

TEST_F(SettingTest, LimitStateBoxesStoreZeroAsNotEntered)
{
    // Has to be set before open(), because the dialog works on its own copy of the object, and a
    // later change here would not reach it.
    seinou->fck = 24.0f;
    open();
    auto* fck = child<widgets::NumberBox>(QStringLiteral("imNfck"));
    EXPECT_EQ(fck->value(), 24.0);
    fck->setValue(0.0);
    // A strength of 0 has no meaning, so the box stores the marker for a missing value. Typing 0
    // and emptying the box therefore end in the same state.
    EXPECT_EQ(dialog->Session().Seinou.fck, kNotEnteredSingle);
    fck->setValue(30.0);
    EXPECT_EQ(dialog->Session().Seinou.fck, 30.0f);
    fck->clear();
    EXPECT_EQ(dialog->Session().Seinou.fck, kNotEnteredSingle);

    auto& factors = *child<widgets::SpreadGrid>(QStringLiteral("SprdAnzenKeisuu"));
    factors.setNumber(6, 2, 1.2);
    emit factors.changed(6, 2);
    // The sixth column of the second row belongs to Gammaf(1). The comparison allows for rounding,
    // as the cell holds a double and the field a single.
    EXPECT_FLOAT_EQ(dialog->Session().Seinou.GammaKeisuu()->Gammaf(1), 1.2f);
    factors.setNumber(6, 2, 0.0);
    emit factors.changed(6, 2);
    EXPECT_EQ(dialog->Session().Seinou.GammaKeisuu()->Gammaf(1), kNotEnteredSingle);
    // The typed 0 is also removed from the cell, so the grid shows the same missing value that the
    // record now holds.
    EXPECT_EQ(factors.text(6, 2), QString());
}

TEST_F(SettingTest, StirrupReferenceStoresNameAndStrengthOnly)
{
    // The partner offers 200 for this value. Finding 190 afterwards proves that only the name and
    // the strength were taken; the strength goes to the stirrup field fwyk.
    seinou->Es = 190.0f;
    open();
    child<QPushButton>(QStringLiteral("CmdTekkin1"))->click();
    EXPECT_EQ(dialog->Session().Seinou.Stirrup, "SD345");
    EXPECT_EQ(dialog->Session().Seinou.fwyk, 345.0f);
    EXPECT_EQ(dialog->Session().Seinou.Es, 190.0f);
}

TEST_F(SettingTest, CrackWidthCoefficientFollowsTheEnvironment)
{
    seinou->TypeWa = 3;
    // Only environment 3 lets the user enter the coefficient. A value other than the fixed 0.0040
    // of option 1 makes visible whether the user's own number is kept or replaced.
    seinou->k4 = 0.0042f;
    open();
    auto* k4 = child<widgets::NumberBox>(QStringLiteral("imNk4"));
    EXPECT_FALSE(k4->isReadOnly());
    EXPECT_NEAR(k4->value().value_or(0.0), 0.0042, 1e-9);
    child<QRadioButton>(QStringLiteral("OptWaType1"))->click();
    EXPECT_TRUE(k4->isReadOnly());
    EXPECT_EQ(k4->text(), QStringLiteral("0.0040"));
    // The box shows the fixed coefficient while the record keeps the user's 0.0042. That is why
    // choosing option 3 again can bring the old number back.
    EXPECT_EQ(dialog->Session().Seinou.k4, 0.0042f);
    child<QRadioButton>(QStringLiteral("OptWaType3"))->click();
    EXPECT_NEAR(k4->value().value_or(0.0), 0.0042, 1e-9);

    seinou->TypeWa = kNotEnteredInteger;
    open();
    // The pointer from the first dialog is no longer valid after open(), so the box is looked up
    // again.
    k4 = child<widgets::NumberBox>(QStringLiteral("imNk4"));
    EXPECT_TRUE(k4->isReadOnly());
    EXPECT_TRUE(k4->isEmpty());
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(child<QRadioButton>(QStringLiteral("OptWaType%1").arg(i))->isChecked());
}

TEST_F(SettingTest, BackFillPageOfANewCaseIsOffButItsSwitch)
{
    open();
    EXPECT_TRUE(child<QCheckBox>(QStringLiteral("ChkZabuton"))->isEnabled());
    for (const char* name : {"imNRitu", "CmbMortarHIndex", "CmdTanka", "ChkAddPlate", "imNMortarH", "OptAddType0"})
        EXPECT_FALSE(child<QWidget>(QString::fromUtf8(name))->isEnabled()) << name;
    // With the back-fill switched off its missing entries are not checked, so a new case can be
    // accepted without opening that page.
    press(0);
    EXPECT_EQ(dialog->Result(), -1);
}

TEST_F(SettingTest, BackFillRegisteredPricesNeedAThickness)
{
    open();
    child<QCheckBox>(QStringLiteral("ChkZabuton"))->setChecked(true);
    // Registered prices use the thickness list and disable the grid for the user's own prices; the
    // other option does the reverse, as the next grid test shows.
    child<QRadioButton>(QStringLiteral("OptZabutonTanka0"))->setChecked(true);
    EXPECT_TRUE(child<QWidget>(QStringLiteral("CmbMortarHIndex"))->isEnabled());
    EXPECT_FALSE(child<widgets::SpreadGrid>(QStringLiteral("SprdSet"))->isEnabled());
    press(0);
    // The first refusal gives exactly one message. The checks stop at the missing thickness, and
    // the dialog stays open for the correction made below.
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "概算工事費設定のモルタルの平均厚さが未選択です。");
    child<QComboBox>(QStringLiteral("CmbMortarHIndex"))->setCurrentIndex(4);
    EXPECT_EQ(dialog->Session().Uragome.RegMortarHIndex, 4);
    // Emptying the rate blocks acceptance.
    child<widgets::NumberBox>(QStringLiteral("imNRitu"))->clear();
    EXPECT_EQ(dialog->Session().Uragome.Ritu, kNotEnteredInteger);
    press(0);
    EXPECT_EQ(sink.messages.back().text, "概算工事費設定の裏込め工の施工率が未入力です。");
    child<widgets::NumberBox>(QStringLiteral("imNRitu"))->setValue(90);
    press(0);
    EXPECT_EQ(dialog->Result(), -1);
    // The caller's object gets the thickness and the rate on the third press, the first one that
    // passes all checks.
    EXPECT_EQ(uragome->RegMortarHIndex, 4);
    EXPECT_EQ(uragome->Ritu, 90);
}

// Cancel runs before the acceptance because uragome is shared by both passes. In each pass the
// sizes 30 and 20 are refused first, as they must increase from left to right.
TEST_F(SettingTest, BackFillGridEditsReachTheCallerOnlyOnOk)
{
    for (const bool accept : {false, true}) {
        open();
        child<QCheckBox>(QStringLiteral("ChkZabuton"))->setChecked(true);
        child<QRadioButton>(QStringLiteral("OptZabutonTanka1"))->setChecked(true);
        auto& grid = *child<widgets::SpreadGrid>(QStringLiteral("SprdSet"));
        EXPECT_TRUE(grid.isEnabled());
        EXPECT_FALSE(child<QWidget>(QStringLiteral("CmbMortarHIndex"))->isEnabled());
        grid.setNumber(3, 2, 30.0);
        grid.setNumber(5, 2, 20.0);
        emit grid.changed(5, 2);
        press(0);
        if (accept) {
            EXPECT_EQ(sink.messages.back().text, "裏込め工の単価設定の受圧板寸法が間違っています。\n\n※左側から順に数値"
                                                 "を入力してください。空白はOKです。");
            // Now the sizes read 10, empty, 20, which is in order, since an empty cell between two
            // sizes is allowed. The 10 in column 3 is expected as item 1 of the size list and the
            // 20 in column 5 as item 3.
            grid.setNumber(3, 2, 10.0);
            grid.setNumber(1, 4, 20.0);
            grid.setNumber(3, 4, 1500.0);
            // Three cells were changed and one signal follows, so the handler has to take in the
            // whole grid for the size and the mortar height to arrive as well.
            emit grid.changed(3, 4);
            press(0);
            EXPECT_EQ(dialog->Result(), -1);
            EXPECT_EQ(uragome->SetSizeList()->item(1), 10);
            EXPECT_EQ(uragome->SetSizeList()->item(3), 20);
            EXPECT_EQ(uragome->SetPriceList()->item(1), 1500);
            EXPECT_EQ(uragome->SetMortarH, 20);
        } else {
            press(1);
            EXPECT_EQ(uragome->SetSizeList()->item(1), kNotEnteredLong);
            EXPECT_EQ(uragome->IsUragome, 0);
        }
    }
}

// The price window is told a shape instead of a body type. Type 12 with sub-type 3 gives shape 1;
// type 9 has no shape of its own and gives -1.
TEST_F(SettingTest, BackFillViewersGetTheFrameShape)
{
    rec.Type_Han = 12;
    rec.Type_KTB = 3;
    open();
    child<QCheckBox>(QStringLiteral("ChkZabuton"))->setChecked(true);
    child<QPushButton>(QStringLiteral("CmdTanka"))->click();
    rec.Type_Han = 9;
    open();
    child<QCheckBox>(QStringLiteral("ChkZabuton"))->setChecked(true);
    child<QPushButton>(QStringLiteral("CmdTanka"))->click();
    EXPECT_EQ(partners.shapes, (std::vector<std::int16_t>{1, -1}));
}

TEST_F(SettingTest, CorrectionAnglesAndTheirSwitch)
{
    rec.Hosei = 1;
    rec.Hosei_H = 60.0f;
    rec.Hosei_V = 0.0f;
    open();
    auto* zeta = child<widgets::NumberBox>(QStringLiteral("imnHosei0"));
    auto* psi = child<widgets::NumberBox>(QStringLiteral("imnHosei1"));
    // The stored 60 lies above the range of the box, which shows its upper limit of 45. The other
    // angle is 0 and is shown as an empty box.
    EXPECT_EQ(zeta->value(), 45.0);
    EXPECT_TRUE(psi->isEmpty());
    EXPECT_TRUE(zeta->isEnabled());
    zeta->setValue(30.0);
    EXPECT_EQ(dialog->Session().Rec.Hosei_H, 30.0f);
    // An emptied angle is 0, never the old angle the box no longer shows.
    zeta->clear();
    EXPECT_EQ(dialog->Session().Rec.Hosei_H, 0.0f);
    zeta->setValue(30.0);
    // Switching the correction off disables the boxes but keeps the angle of 30, so it is there
    // again when the correction is switched back on.
    child<QCheckBox>(QStringLiteral("chkHosei"))->click();
    EXPECT_EQ(dialog->Session().Rec.Hosei, 0);
    EXPECT_FALSE(zeta->isEnabled());
    EXPECT_EQ(dialog->Session().Rec.Hosei_H, 30.0f);
}

TEST_F(SettingTest, BearingSwitchAndValue)
{
    rec.IsSiji = -1;
    rec.Siji = 250.0f;
    open();
    auto* qa = child<widgets::NumberBox>(QStringLiteral("imnSiji"));
    EXPECT_EQ(qa->value(), 250.0);
    qa->setValue(0.0);
    EXPECT_EQ(dialog->Session().Rec.Siji, 0.0f);
    // The click turns the switch from -1 to 0. From then on the bearing is not needed, so its box
    // and the reference button beside it are disabled.
    child<QCheckBox>(QStringLiteral("ChkSiji"))->click();
    EXPECT_EQ(dialog->Session().Rec.IsSiji, 0);
    EXPECT_FALSE(qa->isEnabled());
    EXPECT_FALSE(child<QPushButton>(QStringLiteral("cmdKyoyoJi"))->isEnabled());
    // Without the check a bearing of 0 passes.
    press(0);
    EXPECT_EQ(dialog->Result(), -1);
}

TEST_F(SettingTest, ElasticModelHidesTheBeamsAndSwitchesTheLoadTabs)
{
    rec.Type_Han = 0;
    rec.WakuCalcType = 0;
    rec.Kouzou = 0;
    rec.Buntan = 1;
    open();
    // Happens on opening: a stored distribution of 1 permits only load formula 2, so the dialog
    // corrects the working record and disables the other formulas before any click.
    EXPECT_EQ(dialog->Session().Rec.Type_w, 2);
    EXPECT_FALSE(child<QWidget>(QStringLiteral("optSayouKajuu1_0"))->isEnabled());
    EXPECT_FALSE(child<QWidget>(QStringLiteral("FrameMmaxFormula"))->isHidden());
    // The model choice exists on two pages, and the option with the same number on the other page
    // must follow. The elastic model has no load distribution, so Buntan falls back to 0 and its
    // frames disappear.
    child<QRadioButton>(QStringLiteral("optKouzou2_1"))->click();
    const typHanInf& r = dialog->Session().Rec;
    EXPECT_EQ(r.Kouzou, 1);
    EXPECT_EQ(r.Buntan, 0);
    EXPECT_TRUE(child<QWidget>(QStringLiteral("FrameBuntan1"))->isHidden());
    EXPECT_TRUE(child<QWidget>(QStringLiteral("FrameBuntan2"))->isHidden());
    EXPECT_TRUE(child<QRadioButton>(QStringLiteral("optKouzou1_1"))->isChecked());
    // The elastic model shows tab 5 where the beam model has tab 3; the remaining tabs stay, and
    // the way back restores the first list.
    EXPECT_EQ(visibleTabs(), (std::vector<int>{0, 1, 5, 6, 8, 9, 10, 12}));
    EXPECT_FALSE(child<QWidget>(QStringLiteral("fraMmax0"))->isHidden());
    EXPECT_TRUE(child<QWidget>(QStringLiteral("FrameMmaxFormula"))->isHidden());
    child<QRadioButton>(QStringLiteral("optKouzou1_0"))->click();
    EXPECT_EQ(visibleTabs(), (std::vector<int>{0, 1, 3, 6, 8, 9, 10, 12}));
    EXPECT_FALSE(child<QWidget>(QStringLiteral("FrameBuntan1"))->isHidden());
}

// With distribution 1 formula 2 is the only one permitted: it is selected on both pages and 0, 1
// and 3 are disabled. Going back to distribution 0 enables them again but does not bring back the
// earlier choice of 1.
TEST_F(SettingTest, VerticalOnlyForcesTheOneWayFormula)
{
    rec.Type_Han = 0;
    rec.Kouzou = 0;
    rec.Buntan = 0;
    rec.Type_w = 1;
    open();
    child<QRadioButton>(QStringLiteral("optKajuuBuntan1_1"))->click();
    EXPECT_EQ(dialog->Session().Rec.Type_w, 2);
    EXPECT_TRUE(child<QRadioButton>(QStringLiteral("optSayouKajuu1_2"))->isChecked());
    EXPECT_TRUE(child<QRadioButton>(QStringLiteral("optSayouKajuu2_2"))->isChecked());
    EXPECT_TRUE(child<QRadioButton>(QStringLiteral("optKajuuBuntan2_1"))->isChecked());
    for (int i : {0, 1, 3})
        EXPECT_FALSE(child<QWidget>(QStringLiteral("optSayouKajuu1_%1").arg(i))->isEnabled()) << i;
    child<QRadioButton>(QStringLiteral("optKajuuBuntan1_0"))->click();
    EXPECT_EQ(dialog->Session().Rec.Type_w, 2);
    EXPECT_TRUE(child<QWidget>(QStringLiteral("optSayouKajuu1_0"))->isEnabled());
}

TEST_F(SettingTest, CoefficientSourceIsOneForMomentAndShear)
{
    rec.Type_Han = 0;
    rec.Kouzou = 0;
    rec.Type_Mmax = 2;
    rec.Type_Smax = 2;
    open();
    auto& table = *child<widgets::SpreadGrid>(QStringLiteral("SprdMmax"));
    const QColor green(225, 255, 225);
    EXPECT_EQ(table.backColor(2, 5), green);
    EXPECT_EQ(table.text(4, 5), QStringLiteral("-3/28"));
    EXPECT_EQ(table.text(0, 5), QStringLiteral("土木学会構造力学公式集"));
    EXPECT_EQ(table.text(0, 6), QString()); // its Ks row, not row "6"
    const QFontMetrics header(table.font());
    // The column must be wide enough for its longest header in the font of the table, measured
    // here because the font differs between systems.
    EXPECT_GE(table.columnWidth(4), header.horizontalAdvance(QStringLiteral("4スパン以上")));
    child<QRadioButton>(QStringLiteral("optKM0"))->click();
    EXPECT_EQ(dialog->Session().Rec.Type_Mmax, 0);
    EXPECT_EQ(dialog->Session().Rec.Type_Smax, 0);
    // The green cells mark the coefficients of the chosen source. After the change the mark has to
    // leave the old row 5 and appear in row 1, so both are checked.
    EXPECT_EQ(table.backColor(3, 1), green);
    EXPECT_NE(table.backColor(3, 5), green);
    child<QRadioButton>(QStringLiteral("optKM0"))->click();
    EXPECT_EQ(table.backColor(4, 2), green);
}

// Body type 2 shows frame 1 of the moment page. The formula frame belongs to the beam model of the
// crib frame, and frame 0 appears there with the elastic model.
TEST_F(SettingTest, FlatPlateShowsTheBlockMomentPositionNotTheFormula)
{
    rec.Type_Han = 2;
    rec.Kouzou = 0;
    open();
    EXPECT_FALSE(child<QWidget>(QStringLiteral("fraMmax1"))->isHidden());
    EXPECT_TRUE(child<QWidget>(QStringLiteral("FrameMmaxFormula"))->isHidden());
    EXPECT_TRUE(child<QWidget>(QStringLiteral("fraMmax0"))->isHidden());
    EXPECT_EQ(child<QGroupBox>(QStringLiteral("FrameKouzou2"))->title(),
              QStringLiteral("板の中に仮想梁を想定するモデルとして検討"));
}

TEST_F(SettingTest, GroundReactionCoefficientEntries)
{
    rec.Type_Han = 0;
    rec.Kouzou = 1;
    rec.Jiban = 0.0f;
    rec.HariDan = 0.0f;
    rec.J_Av = 3.0f;
    open();
    auto* k = child<widgets::NumberBox>(QStringLiteral("imnK"));
    auto* e = child<widgets::NumberBox>(QStringLiteral("imnE"));
    EXPECT_TRUE(k->isEmpty());
    // The box offers 0.1 although the record holds 0. Showing this starting value must not count
    // as an entry, so the record stays at 0 until the user edits it.
    EXPECT_EQ(e->value(), 0.1);
    EXPECT_EQ(dialog->Session().Rec.HariDan, 0.0f);
    k->setValue(5.0);
    EXPECT_TRUE(k->checkEntry());
    EXPECT_EQ(dialog->Session().Rec.Jiban, 5.0f);
    // J_Av held 3 before. Entering the coefficient directly replaces the value it could be derived
    // from, so that one is reset to 0 and the two cannot contradict each other.
    EXPECT_EQ(dialog->Session().Rec.J_Av, 0.0f);
    k->clear();
    EXPECT_TRUE(k->checkEntry());
    EXPECT_EQ(dialog->Session().Rec.Jiban, 0.0f);
}

TEST_F(SettingTest, GraspDefaultsTakeTheShortTermSteelStresses)
{
    auto& tables = MutableState(lib).Tables;
    // The first two rows of the steel table supply the second and third element of G_Ouryokudo:
    // row 0 gives 210 for [1] and row 1 gives 120 for [2].
    tables.SteelAllowableSS400[0].SIValue2 = 210.0;
    tables.SteelAllowableSS400[1].SIValue2 = 120.0;
    rec.Type_Han = 5;
    rec.G_Ouryokudo[1] = 0.0f;
    rec.G_Ouryokudo[2] = 0.0f;
    open();
    auto& grid = *child<widgets::SpreadGrid>(QStringLiteral("spdGrasp"));
    EXPECT_EQ(grid.number(1, 1), 210.0);
    EXPECT_EQ(grid.number(1, 2), 120.0);
    // One stress entered and one missing. Each element is filled separately, so the user's 150
    // stays and only the 0 in [2] is replaced by the 120 of the table.
    rec.G_Ouryokudo[1] = 150.0f;
    open();
    EXPECT_EQ(dialog->Session().Rec.G_Ouryokudo[1], 150.0f);
    EXPECT_EQ(dialog->Session().Rec.G_Ouryokudo[2], 120.0f);
}

// Without a readable steel table nothing is invented: the stresses stay 0.
TEST_F(SettingTest, GraspStressesStayZeroWithoutTheTable)
{
    rec.Type_Han = 5;
    open();
    EXPECT_EQ(dialog->Session().Rec.G_Ouryokudo[1], 0.0f);
    EXPECT_FALSE(child<widgets::SpreadGrid>(QStringLiteral("spdGrasp"))->number(1, 1).has_value());
}

TEST_F(SettingTest, GraspEntriesAndTheirChecks)
{
    rec.Type_Han = 5;
    rec.SekkeiAnchor = 123.4f;
    rec.G_Jiban = 500.0f;
    open();
    // The box holds a percentage of the design anchor force: 123.4 times 40 / 100 gives 49.36.
    child<widgets::NumberBox>(QStringLiteral("txtG1_5"))->setValue(40);
    EXPECT_EQ(dialog->Session().Rec.G_TL_X, 40);
    EXPECT_FLOAT_EQ(dialog->Session().Rec.G_TL, 49.36f); // unrounded, unlike the calculation dialog
    child<QRadioButton>(QStringLiteral("OptGraspd1"))->click();
    EXPECT_EQ(dialog->Session().Rec2.Grasp_dType, 1);
    EXPECT_EQ(dialog->findChild<DepthRuleFigure*>()->image(), 2);
    child<widgets::NumberBox>(QStringLiteral("imnG1_8"))->setValue(0.0);
    EXPECT_EQ(dialog->Session().Rec.G_Jiban, 0.0f);
    child<widgets::NumberBox>(QStringLiteral("imnG1_8"))->setValue(400.0);
    child<widgets::NumberBox>(QStringLiteral("imNGraspc"))->clear();
    // An emptied cover is stored as the marker for a missing value, not as 0, and this marker is
    // what the acceptance check reports.
    EXPECT_EQ(dialog->Session().Rec2.Grasp_c, kNotEnteredDouble);
    press(0);
    EXPECT_EQ(sink.messages.back().text, "GRASP詳細設定の芯かぶりが未入力です。");
    child<widgets::NumberBox>(QStringLiteral("imNGraspc"))->setValue(90);
    press(0);
    EXPECT_EQ(dialog->Result(), -1);
    EXPECT_EQ(lib.State().Han2Inf.Grasp_dType, 1);
    EXPECT_EQ(lib.State().Han2Inf.Grasp_c, 90.0);
    // Reopened: the option and its figure come back.
    rec = lib.State().HanInf;
    rec2 = lib.State().Han2Inf;
    open();
    EXPECT_TRUE(child<QRadioButton>(QStringLiteral("OptGraspd1"))->isChecked());
    EXPECT_EQ(dialog->findChild<DepthRuleFigure*>()->image(), 2);
}

// The dialog opens on every body type, with the type's name in its title and
// the tabs of the rule (the selection, Td correction and back-fill always).
TEST_F(SettingTest, OpensOnEveryBodyType)
{
    for (std::int16_t t = 0; t < 24; ++t) {
        rec.Type_Han = t;
        open();
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("反力体設定 - ") +
                                             QString::fromStdString(BodyTypeNames()[static_cast<std::size_t>(t)]))
            << t;
        const auto tabs = visibleTabs();
        EXPECT_EQ(tabs.front(), 0) << t;
        EXPECT_TRUE(dialog->Tabs().isTabVisible(10) && dialog->Tabs().isTabVisible(12)) << t;
        // Tab 11 holds the GRASP details and belongs to body type 5 alone. The type number is
        // streamed into the message, since all 24 types share these lines.
        EXPECT_EQ(dialog->Tabs().isTabVisible(11), t == 5) << t;
        EXPECT_EQ(shown(QStringLiteral("NijiFrame")), t >= 5) << t;
    }
}

TEST(SettingKoala, DefaultsAndTheOneTickPerTable)
{
    RecordingMessageSink sink;
    typHanInf rec;
    typHan2Inf rec2;
    MakeDefaultRecords(rec, rec2);
    rec.Type_KAL[0] = 1;
    frmSettingKoala dialog(sink, rec);
    EXPECT_TRUE(dialog.Carrying().isChecked(1, 1));
    EXPECT_NEAR(dialog.Carrying().number(3, 2).value_or(0), 1.4, 1e-6);
    EXPECT_NEAR(dialog.Gradient().number(3, 2).value_or(0), 1.5, 1e-6);
    EXPECT_TRUE(dialog.findChild<QRadioButton*>(QStringLiteral("OpnDoshitu0"))->isChecked());
    EXPECT_TRUE(dialog.Gradient().isEnabled());
    // A click on the third tick box of row 1. The table permits one tick, so the one in column 1
    // has to go, and the number of the ticked column, 3, is what OK stores.
    emit dialog.Gradient().buttonClicked(3, 1);
    EXPECT_FALSE(dialog.Gradient().isChecked(1, 1));
    dialog.PressOk();
    EXPECT_EQ(dialog.Result(), -1);
    EXPECT_EQ(dialog.Record().intKoalaKoubaiCheck, 3);
    EXPECT_TRUE(sink.messages.empty());
}

TEST(SettingKoala, OneOtherSubTypeLocksTheTablesAndAnEmptyFactorRefusesOk)
{
    RecordingMessageSink sink;
    typHanInf rec;
    typHan2Inf rec2;
    MakeDefaultRecords(rec, rec2);
    // Sub-type 0 does not use the factors: both tables are off, and OK returns the record exactly
    // as it came in.
    rec.Type_KAL[0] = 0;
    {
        frmSettingKoala dialog(sink, rec);
        EXPECT_FALSE(dialog.Carrying().isEnabled());
        dialog.PressOk();
        EXPECT_EQ(dialog.Record(), rec);
    }
    rec.Type_KAL[0] = 1;
    frmSettingKoala dialog(sink, rec);
    // Empties one factor in a table that is in use. OK must then name the table in its message and
    // keep the dialog open, with the result still 0.
    dialog.Carrying().setNumber(2, 2, std::nullopt);
    dialog.PressOk();
    EXPECT_EQ(dialog.Result(), 0);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "横持ち運搬距離の補正係数が入力されていません。");
}

// Without a cost estimate the back-fill viewers report it and the dialog stays usable.
TEST_F(SettingTest, BackFillViewerWithoutAnEstimateReportsIt)
{
    lib.SetWindows(&windows);
    const ContenerObjects objects{nullptr, nullptr, nullptr, seinou, uragome};
    QTimer::singleShot(0, [] {
        auto* shown = qobject_cast<frmSetting*>(QApplication::activeModalWidget());
        ASSERT_NE(shown, nullptr);
        // Ticked first because the price button is disabled while the back-fill is off. The tick
        // is an edit of the working copy, so after the cancel below IsUragome is still 0 in the
        // caller's object.
        shown->findChild<QCheckBox*>(QStringLiteral("ChkZabuton"))->setChecked(true);
        shown->findChild<QPushButton*>(QStringLiteral("CmdTanka"))->click();
        shown->findChild<QPushButton*>(QStringLiteral("cmdButton1"))->click();
    });
    typHanInf caller = rec;
    typHan2Inf caller2 = rec2;
    EXPECT_FALSE(lib.ShowfrmSetting(caller, caller2, objects));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_NE(sink.messages[0].text.find("登録単価を開けませんでした。"), std::string::npos);
    EXPECT_EQ(uragome->IsUragome, 0);
}

TEST(SettingContact, EmptyForSiteCastTwoColumnsForTheAnchorPanel)
{
    frmSettingContact none(0);
    // Body type 0 has no supplier to show. The cells are empty, but the row headings, such as the
    // one in row 7, are still there.
    EXPECT_EQ(none.Table().text(1, 1), QString());
    EXPECT_EQ(none.Table().text(0, 7), QStringLiteral("E-mail"));
    frmSettingContact panel(20);
    EXPECT_EQ(panel.Table().maxCols(), 2);
    EXPECT_EQ(panel.Table().text(1, 1), QStringLiteral("アンカーパネル"));
    EXPECT_EQ(panel.Table().text(2, 1), QString());
    // The width is shared between the two columns, and together they must still fill the 420 of
    // the table.
    EXPECT_EQ(panel.Table().columnWidth(1) + panel.Table().columnWidth(2), 420);
    frmSettingContact as(21);
    frmSettingContact asrc(22);
    EXPECT_EQ(as.Table().text(1, 1), QStringLiteral("AS鋼製受圧板"));
    EXPECT_EQ(asrc.Table().text(1, 1), QStringLiteral("ASRC受圧板"));
    // Body types 21 and 22 differ in the product name in the first row but have the same entry in
    // the second.
    EXPECT_EQ(as.Table().text(1, 2), asrc.Table().text(1, 2));
}

} // namespace
} // namespace tarvek::reaction::forms::setting_test
