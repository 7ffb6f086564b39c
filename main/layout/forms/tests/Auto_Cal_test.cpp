#include "main/layout/forms/AutoCalWindows.h"
#include "main/layout/forms/Auto_Cal.h"

#include "main/data/CDataThicknessList.h"
#include "main/data/DesignCase.h"

#include "common/MessageSink.h"
#include "common/notentered.h"
#include "platform/widgets/NumberBox.h"
#include "platform/widgets/SpreadGrid.h"
#include "platform/widgets/TextBox.h"
#include "reaction/engine/clsHanryoku.h"
#include "reaction/forms/HanryokuForms.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvek::layout {
namespace {

using widgets::NumberBox;

class RecordingWindows : public AutoCalWindows {
public:
    void ShowExplanation(QWidget*, std::string_view form) override { opened.emplace_back(form); }
    void ShowPrExplanation(QWidget*, float, float) override { opened.emplace_back("frmHosokuDlg"); }
    bool ShowDrillReference(QWidget*, std::int32_t& diameter) override
    {
        opened.emplace_back("frmHosokuSakukou");
        diameter = 135;
        return drillAnswer;
    }
    bool ShowVirtualBeamWidth(QWidget*, std::int16_t&, std::int16_t&) override { return false; }
    QImage VirtualBeamPicture(int) override { return {}; }
    void ShowSelectPlate(QWidget*) override { opened.emplace_back("DlgSelectPlate"); }
    void ShowRSIRepeatPour(QWidget*) override { opened.emplace_back("DlgRSIRepeatPour"); }

    std::vector<std::string> opened;
    bool drillAnswer = true;
};

void acTypeText(QWidget* target, const QString& text)
{
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(target, &release);
    }
}

class AutoCalTest : public ::testing::Test {
public:
    AutoCalTest()
    {
        designCase = casedata::NewDesignCase(nullptr);
        designCase.AnchorDesign.intTendonNum = 1;
        designCase.AnchorDesign.sngGRest[1] = 120.0f;
        designCase.Layout.LayoutRanges.SpacingRange = {2.0, 3.0, 1.0};
        designCase.Layout.LayoutRanges.RowRange = {3.0, 5.0, 1.0};
        designCase.Layout.LayoutRanges.InclinationRange = {30.0, 45.0, 5.0};
        context.Case = &designCase;
        context.HanType = 1;
        context.KindName = "現場打コンクリートのり枠工";
        context.Windows = &windows;
        context.Messages = &messages;
    }

    Auto_Cal& open()
    {
        dialog = std::make_unique<Auto_Cal>(context);
        dialog->show();
        dialog->activateWindow();
        QCoreApplication::processEvents();
        return *dialog;
    }

    template <class T> T* child(const char* name) const
    {
        T* w = dialog->findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    void typeInto(const char* name, const QString& text)
    {
        NumberBox* box = child<NumberBox>(name);
        box->lineEdit()->setFocus();
        box->lineEdit()->selectAll();
        acTypeText(box->lineEdit(), text);
    }

    void clickCalc() { QTest::mouseClick(child<QPushButton>("CmdCalc"), Qt::LeftButton); }

    casedata::DesignCase designCase;
    RecordingWindows windows;
    RecordingMessageSink messages;
    AutoCalContext context;
    std::unique_ptr<Auto_Cal> dialog;
};

TEST_F(AutoCalTest, LoadsTheCaseIntoThePagesOfItsBodyType)
{
    Auto_Cal& d = open();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("配置条件　(現場打コンクリートのり枠工)"));
    auto* tabs = child<QTabWidget>("SSTab1");
    const bool expected[9] = {true, true, true, false, false, false, false, true, true};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(tabs->isTabVisible(i), expected[i]) << i;
    EXPECT_EQ(child<NumberBox>("imNumber1_0")->value(), 2.0);
    EXPECT_EQ(child<NumberBox>("imNPr")->value(), 120.0);
    // a fixed slip angle not entered shows empty; the mode "作図平均" greys it
    EXPECT_TRUE(child<NumberBox>("imnTheta")->isEmpty());
    EXPECT_FALSE(child<NumberBox>("imnTheta")->isEnabled());
    EXPECT_EQ(child<QLabel>("LblPttern")->text(), QStringLiteral("24"));
    // only the frame of the current page can take the focus
    EXPECT_TRUE(child<QWidget>("FrameWork_0")->isEnabled());
    EXPECT_FALSE(child<QWidget>("FrameWork_8")->isEnabled());
    // the film is never loaded
    EXPECT_FALSE(child<QCheckBox>("ChkAutoImage")->isChecked());
    EXPECT_FALSE(child<QWidget>("imText2")->isEnabled());
}

TEST_F(AutoCalTest, GraspShowsNeitherSectionsNorTheMinimumSizeFrame)
{
    context.HanType = 6;
    open();
    auto* tabs = child<QTabWidget>("SSTab1");
    EXPECT_FALSE(tabs->isTabVisible(1));
    EXPECT_TRUE(tabs->isTabVisible(6));
    EXPECT_TRUE(child<QWidget>("FrameMinSize")->isHidden());
}

TEST_F(AutoCalTest, CancelKeepsTheCasesConditions)
{
    const LayoutConditionSet before = designCase.Layout;
    open();
    typeInto("imNumber1_1", QStringLiteral("5.5"));
    child<QWidget>("imNumber2_0")->setFocus(); // leaves the end spacing
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog->WorkingCopy().Set.LayoutRanges.SpacingRange[1], 5.5);
    QTest::mouseClick(child<QPushButton>("CmdCancel"), Qt::LeftButton);
    EXPECT_FALSE(dialog->Started());
    EXPECT_EQ(designCase.Layout, before);
    EXPECT_EQ(designCase.AnchorDesign.sngGRest[1], 120.0f);
    EXPECT_EQ(designCase.LayoutSearchStarted, 0);
}

TEST_F(AutoCalTest, StartingWithoutLeavingTheLastBoxTakesTheTypedValue)
{
    // a precast product, so that the search's check passes on the fixture
    context.HanType = 7;
    designCase.HanDesign.IsSiji = 0;
    open();
    typeInto("imNPr", QStringLiteral("250.5"));
    clickCalc();
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_TRUE(dialog->Started());
    EXPECT_EQ(designCase.AnchorDesign.sngGRest[1], 250.5f);
    EXPECT_EQ(designCase.Layout.LayoutConditions.LayoutConditionsSet, -1);
    EXPECT_EQ(designCase.LayoutSearchStarted, -1);
}

TEST_F(AutoCalTest, ARefusedCheckKeepsTheDialogOpenOnThePageItNames)
{
    context.Check = [](AutoCalWorkingCopy&, const AutoCalControlValues&) {
        ConditionsCheckResult r;
        r.Passed = false;
        r.Box.text = "アンカー箱抜径が入力されていません。";
        r.Box.caption = "入力条件エラー";
        r.ShowPage = 2;
        r.FocusBoxOut = 0;
        return r;
    };
    const LayoutConditionSet before = designCase.Layout;
    open();
    typeInto("imNumber1_1", QStringLiteral("4"));
    clickCalc();
    EXPECT_FALSE(dialog->Started());
    EXPECT_TRUE(dialog->isVisible());
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].caption, "入力条件エラー");
    EXPECT_EQ(child<QTabWidget>("SSTab1")->currentIndex(), 2);
    EXPECT_EQ(designCase.Layout, before);
    // the entry the user left stays in the working copy
    EXPECT_EQ(dialog->WorkingCopy().Set.LayoutRanges.SpacingRange[1], 4.0);
}

TEST_F(AutoCalTest, TheSearchsCheckReadsTheEntriesAsShown)
{
    designCase.HanDesign.IsSiji = 0;
    context.HanType = 7;
    context.InclinationLimits = [] { return std::pair{0.0f, 90.0f}; };
    open();
    child<QTabWidget>("SSTab1")->setCurrentIndex(8);
    child<QCheckBox>("ChkAutoImage")->click();
    clickCalc();
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, "アンカー配置画像の保存先フォルダが指定されていません。");
    EXPECT_EQ(messages.messages[0].caption, "入力条件エラー");
    EXPECT_FALSE(dialog->Started());
    EXPECT_EQ(designCase.Layout.LayoutConditions.FilmEnabled, 0);
}

TEST_F(AutoCalTest, ThicknessGridRsiAndFilmReachTheCaseOnStart)
{
    context.HanType = 7;
    designCase.HanDesign.IsSiji = 0;
    designCase.AnchorDesign.intTendonNum = 2;
    designCase.AnchorDesign.usrTENDON[0].intMeCode = 17; // RSI
    designCase.DesignThicknessList = std::make_shared<casedata::CDataThicknessList>();
    designCase.DesignThicknessList->AddNew()->Thickness = 20;
    designCase.DesignThicknessList->AddNew()->Thickness = 35;
    context.TendonNames = [](auto, std::int16_t method, auto) {
        return std::optional<std::pair<std::string, std::string>>{{method == 17 ? "RSI" : "SSL", "spec"}};
    };
    float estimateType = -1;
    context.Hooks.RsiToEstimate = [&](std::int16_t type, std::int16_t) { estimateType = type; };
    open();
    auto* grid = child<widgets::SpreadGrid>("SprdOtherThickness");
    ASSERT_EQ(grid->maxRows(), 2);
    EXPECT_EQ(grid->text(1, 1), QStringLiteral("RSI"));
    EXPECT_EQ(grid->text(3, 2), QStringLiteral("35"));
    EXPECT_FALSE(grid->isEnabled()); // "プレート・台座厚さ等を考慮する" is off
    EXPECT_FALSE(child<QWidget>("FrameRSI")->isHidden());
    child<QTabWidget>("SSTab1")->setCurrentIndex(8);
    child<QComboBox>("CmbRSI")->setCurrentIndex(0);
    child<QCheckBox>("ChkAutoImage")->click();
    child<widgets::TextBox>("imText2")->setText(QStringLiteral("/tmp/search.avi"));
    grid->setText(3, 1, QString());
    clickCalc();
    EXPECT_TRUE(messages.messages.empty());
    ASSERT_TRUE(dialog->Started());
    EXPECT_EQ(designCase.DesignThicknessList->Item(1)->Thickness, kNotEnteredInteger);
    EXPECT_EQ(designCase.DesignThicknessList->Item(2)->Thickness, 35);
    EXPECT_EQ(designCase.Layout.LayoutConditions.RsiInjectionType, 0);
    EXPECT_EQ(estimateType, 0);
    EXPECT_EQ(designCase.Layout.LayoutConditions.FilmEnabled, -1);
    EXPECT_EQ(designCase.Layout.LayoutConditions.FilmPath, "/tmp/search.avi");
}

TEST_F(AutoCalTest, TheCheckSeesTheSectionListAndTheControls)
{
    AutoCalControlValues seen;
    context.Check = [&](AutoCalWorkingCopy&, const AutoCalControlValues& controls) {
        seen = controls;
        return ConditionsCheckResult{};
    };
    open();
    clickCalc();
    EXPECT_NE(seen.SectionList, nullptr);
    EXPECT_FALSE(seen.FilmChecked);
}

TEST_F(AutoCalTest, ZeroTextsOfPageZero)
{
    open();
    // a first "0" in the drilling diameter empties the field at once
    child<QRadioButton>("OptSakukou_1")->click();
    typeInto("imNSakukou", QStringLiteral("0"));
    EXPECT_TRUE(child<NumberBox>("imNSakukou")->text().isEmpty());
    EXPECT_EQ(dialog->WorkingCopy().Set.LayoutConditions.DrillDiameter, 0);
    // an inclination left empty is not entered; the count goes empty
    // (Delete empties an inclination field whole)
    child<NumberBox>("imNumber3_0")->lineEdit()->setFocus();
    QTest::keyClick(child<NumberBox>("imNumber3_0")->lineEdit(), Qt::Key_Delete);
    child<QWidget>("imNumber3_1")->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog->WorkingCopy().Set.LayoutRanges.InclinationRange[0], kNotEnteredDouble);
    EXPECT_EQ(child<QLabel>("LblPttern")->text(), QString());
    // Pr left with "0.0" is emptied and 0
    typeInto("imNPr", QStringLiteral("0.0"));
    child<QWidget>("imNumber1_0")->setFocus();
    QCoreApplication::processEvents();
    EXPECT_TRUE(child<NumberBox>("imNPr")->isEmpty());
    EXPECT_EQ(dialog->WorkingCopy().Pr, 0.0f);
}

TEST_F(AutoCalTest, AnInclinationAbove90IsRefusedWithItsRange)
{
    open();
    typeInto("imNumber3_1", QStringLiteral("95"));
    child<QWidget>("imNumber3_2")->setFocus();
    QCoreApplication::processEvents();
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, "範囲外の数値が入力されました。\r入力範囲：  0.0 ～ 90.0");
    EXPECT_EQ(dialog->WorkingCopy().Set.LayoutRanges.InclinationRange[1], 45.0);
}

TEST_F(AutoCalTest, OptionsOfPageZeroEnableTheirFields)
{
    open();
    child<QRadioButton>("OptTateType_1")->click();
    EXPECT_TRUE(child<NumberBox>("imNumber5")->isEnabled());
    EXPECT_FALSE(child<NumberBox>("imNumber4")->isEnabled());
    EXPECT_FALSE(child<QLabel>("LblTateHaiti_1")->isEnabled());
    child<QRadioButton>("OptSakukou_0")->click();
    EXPECT_FALSE(child<QPushButton>("CmdFai")->isEnabled());
    child<QComboBox>("CmbThetaType")->setCurrentIndex(0);
    EXPECT_TRUE(child<NumberBox>("imnTheta")->isEnabled());
    EXPECT_EQ(dialog->WorkingCopy().Set.LayoutConditions.SlipAngleMode, 0);
}

// The slip angle is taken as the case keeps it: each mode shows in its box
// and stays in the conditions the search reads.
TEST_F(AutoCalTest, TheSlipAngleModeOpensAsStored)
{
    const char* const captions[] = {"角度指定", "作図平均", "単純平均"};
    for (std::int16_t mode = 0; mode < 3; ++mode) {
        SCOPED_TRACE(mode);
        designCase.Layout.LayoutConditions.SlipAngleMode = mode;
        designCase.Layout.LayoutConditions.SlipAngleFixed = 25.0;
        open();
        EXPECT_EQ(child<QComboBox>("CmbThetaType")->currentText(), QString::fromUtf8(captions[mode]));
        EXPECT_EQ(dialog->WorkingCopy().Set.LayoutConditions.SlipAngleMode, mode);
        EXPECT_EQ(child<NumberBox>("imnTheta")->isEnabled(), mode == 0);
    }
}

TEST_F(AutoCalTest, ReferenceDiameterIsTakenOnlyWhenHandedBack)
{
    open();
    child<QRadioButton>("OptSakukou_1")->click();
    windows.drillAnswer = false;
    QTest::mouseClick(child<QPushButton>("CmdFai"), Qt::LeftButton);
    EXPECT_EQ(dialog->WorkingCopy().Set.LayoutConditions.DrillDiameter, 0);
    windows.drillAnswer = true;
    QTest::mouseClick(child<QPushButton>("CmdFai"), Qt::LeftButton);
    EXPECT_EQ(dialog->WorkingCopy().Set.LayoutConditions.DrillDiameter, 135);
}

TEST_F(AutoCalTest, TheRsiExplanationOpensTheEstimatesInjectionSettings)
{
    context.HanType = 7;
    designCase.AnchorDesign.usrTENDON[0].intMeCode = 17; // RSI
    context.TendonNames = [](auto, auto, auto) {
        return std::optional<std::pair<std::string, std::string>>{{"RSI", "spec"}};
    };
    open();
    ASSERT_FALSE(child<QWidget>("FrameRSI")->isHidden());
    child<QTabWidget>("SSTab1")->setCurrentIndex(8);
    child<QAbstractButton>("TvFlatBtnRSI")->click();
    EXPECT_EQ(windows.opened, std::vector<std::string>{"DlgRSIRepeatPour"});
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(AutoCalTest, SslSoilStaysAfterCancel)
{
    designCase.AnchorDesign.usrTENDON[0].intMeCode = 16;
    context.TendonNames = [](auto, auto, auto) {
        return std::optional<std::pair<std::string, std::string>>{{"SSL", "P300"}};
    };
    open();
    EXPECT_FALSE(child<QWidget>("FrameSSL")->isHidden());
    EXPECT_TRUE(child<QWidget>("FrameRSI")->isHidden());
    child<QTabWidget>("SSTab1")->setCurrentIndex(8);
    auto* soil = child<QComboBox>("CmbSSLDoshitu");
    soil->setCurrentIndex(2);
    emit soil->activated(2);
    QTest::mouseClick(child<QPushButton>("CmdCancel"), Qt::LeftButton);
    EXPECT_EQ(designCase.Layout.LayoutConditions.SslRestraintSoil, 2);
}

TEST_F(AutoCalTest, SlopeProtectionDailyOutputFollowsTheEstimate)
{
    designCase.RodoChoice.IsDayConstruct = 0;
    open();
    child<QTabWidget>("SSTab1")->setCurrentIndex(8);
    child<QCheckBox>("ChkNorimenHogo")->click();
    EXPECT_TRUE(child<QWidget>("imNNorimenHogoTanka")->isEnabled());
    EXPECT_FALSE(child<QWidget>("imTNorimenHogoDay")->isEnabled());
    EXPECT_EQ(dialog->WorkingCopy().Set.SlopeProtectionCost.Considered, 1);
}

TEST_F(AutoCalTest, CribFramePairsSwitchBetweenFixedAndFactor)
{
    open();
    child<QTabWidget>("SSTab1")->setCurrentIndex(2);
    child<QRadioButton>("OptionKon1_0")->click();
    EXPECT_TRUE(child<NumberBox>("imNum1_0")->isEnabled());
    EXPECT_FALSE(child<NumberBox>("imNum1_1")->isEnabled());
    EXPECT_EQ(dialog->WorkingCopy().Set.AutoCondAN.TopOverhangMode, 0);
    typeInto("imNumD1_0", QStringLiteral("120"));
    EXPECT_EQ(dialog->WorkingCopy().Set.AutoCondAN.BoxOutDiameter, 120.0f);
}

// The flat plate's and the cross block's layout methods: lengths apply to
// the first, gaps to the second; a pair that applies again shows its stored
// mode (fixed value or factor).
TEST_F(AutoCalTest, BlockLayoutMethodsDecideWhichPairsApply)
{
    struct Page {
        std::int16_t hanType;
        int page;
        const char* method;
        const char* field;
        const char* option;
    };
    for (const Page& p : {Page{3, 3, "OptHeibanHaichi", "imNumhei", "Optionhei"},
                          Page{4, 4, "OptJyujiHaichi", "imNumJyu", "OptionJyu"}}) {
        SCOPED_TRACE(p.method);
        context.HanType = p.hanType;
        designCase.Layout.AutoCondAH.VerticalGapMode = 1;
        designCase.Layout.AutoCondAJ.VerticalGapMode = 1;
        open();
        child<QTabWidget>("SSTab1")->setCurrentIndex(p.page);
        const auto name = [](const char* stem, int pair, int i) {
            return QStringLiteral("%1%2_%3").arg(QString::fromUtf8(stem)).arg(pair).arg(i).toStdString();
        };
        child<QRadioButton>((std::string(p.method) + "_1").c_str())->click();
        EXPECT_FALSE(child<QRadioButton>(name(p.option, 1, 0).c_str())->isEnabled()) << "a length is off";
        EXPECT_FALSE(child<NumberBox>(name(p.field, 1, 0).c_str())->isEnabled());
        EXPECT_TRUE(child<QRadioButton>(name(p.option, 3, 1).c_str())->isChecked()) << "the gap's stored factor";
        EXPECT_FALSE(child<NumberBox>(name(p.field, 3, 0).c_str())->isEnabled());
        EXPECT_TRUE(child<NumberBox>(name(p.field, 3, 1).c_str())->isEnabled());
        child<QRadioButton>((std::string(p.method) + "_0").c_str())->click();
        EXPECT_TRUE(child<QRadioButton>(name(p.option, 1, 0).c_str())->isEnabled());
        EXPECT_FALSE(child<QRadioButton>(name(p.option, 3, 0).c_str())->isEnabled()) << "a gap is off";
        EXPECT_FALSE(child<NumberBox>(name(p.field, 3, 1).c_str())->isEnabled());
        dialog.reset();
    }
}

TEST_F(AutoCalTest, CribFrameHeadingsHaveRowsOfTheirOwn)
{
    open();
    QWidget* page = child<QTabWidget>("SSTab1")->widget(2);
    auto* grid = qobject_cast<QGridLayout*>(page->layout());
    ASSERT_NE(grid, nullptr);
    auto rowOf = [&](const QString& text) {
        for (QLabel* label : page->findChildren<QLabel*>()) {
            if (label->text() == text) {
                int row = -1, col = -1, rowSpan = 0, colSpan = 0;
                grid->getItemPosition(grid->indexOf(label), &row, &col, &rowSpan, &colSpan);
                return row;
            }
        }
        return -1;
    };
    // 上側, 下側 under 縦梁; 左側, 右側 under 横梁, each on its own row.
    EXPECT_EQ(rowOf(QStringLiteral("下側")), rowOf(QStringLiteral("上側")) + 1);
    EXPECT_EQ(rowOf(QStringLiteral("横梁")), rowOf(QStringLiteral("下側")) + 1);
    EXPECT_EQ(rowOf(QStringLiteral("左側")), rowOf(QStringLiteral("横梁")) + 1);
    EXPECT_EQ(rowOf(QStringLiteral("右側")), rowOf(QStringLiteral("左側")) + 1);
    EXPECT_LT(rowOf(QStringLiteral("右側")), rowOf(QStringLiteral("アンカー箱抜径 D1")));
}

TEST_F(AutoCalTest, LaterWindowsAreNotAvailableYet)
{
    open();
    child<QTabWidget>("SSTab1")->setCurrentIndex(2);
    QTest::mouseClick(child<QPushButton>("CmdD1_0"), Qt::LeftButton);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, "この画面はまだ使用できません。");
}

// "規格一覧" opens the case's product catalogue read only; the context's
// HanType is Type_Han + 1.
class RecordingCatalogues : public reaction::forms::HanryokuForms {
public:
    void ShowProductCatalogueEditor(reaction::clsHanryoku&, std::int16_t index, bool editable,
                                    std::optional<std::int16_t> subType) override
    {
        opened.push_back({index, editable, subType});
    }
    struct Call {
        std::int16_t index;
        bool editable;
        std::optional<std::int16_t> subType;
        bool operator==(const Call&) const = default;
    };
    std::vector<Call> opened;
};

TEST_F(AutoCalTest, CatalogueListOpensTheCaseProductReadOnly)
{
    reaction::clsHanryoku lib(messages);
    RecordingCatalogues catalogues;
    lib.SetWindows(&catalogues);
    context.Hanryoku = &lib;
    context.HanType = 9; // FIT
    open();
    child<QTabWidget>("SSTab1")->setCurrentIndex(6);
    child<QPushButton>("CmdNijiList")->click();
    EXPECT_EQ(catalogues.opened, (std::vector<RecordingCatalogues::Call>{{8, false, std::int16_t{0}}}));
    EXPECT_TRUE(messages.messages.empty());
}

} // namespace
} // namespace tarvek::layout
