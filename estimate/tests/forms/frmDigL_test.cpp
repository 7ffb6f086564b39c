// The drilling-length form offscreen: the grid it shows, the checks of OK,
// the one-anchor and automatic-design modes, the scaffold fields, the SSL
// soil codes it stores, and that only OK answers.

#include "estimate/forms/frmDigL.h"

#include "estimate/forms/EstimateForms.h"

#include "common/MessageSink.h"
#include "common/notentered.h"
#include "estimate/engine/RodoState.h"
#include "platform/widgets/NumberBox.h"
#include "platform/widgets/SpreadGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

namespace tarvek::estimate::forms {
namespace {

using widgets::NumberBox;
using widgets::SpreadGrid;

constexpr float kNo = kNotEnteredCostSingle;

DrillLengthStep Step(float thickness, float clay, float softRock)
{
    DrillLengthStep step;
    for (int i = 0; i <= 12; ++i)
        step.DigL.sglLength[i] = kNo;
    step.DigL.sglLength[2] = clay;     // 粘性土
    step.DigL.sglLength[8] = softRock; // 軟岩
    step.FrameThick = thickness;
    return step;
}

class DrillLengthForm : public ::testing::Test {
protected:
    DrillLengthForm()
    {
        request.Steps = {Step(0.5f, 2.0f, 6.0f), Step(kNo, kNo, kNo), Step(0.5f, 3.0f, 7.0f)};
        request.Comm.intStepNumAnc = 3;
        request.Comm.bytSI = 1;
        request.CommStep.sglHorzSpace = 2.0f;
        request.CommStep.sglTd[1] = 300.0f;
        request.FixL = 5.0f;
        state.DataKeeper.TargetRangeOfAnchor = 1;
        state.DataKeeper.AshibaAreaValue = kNotEnteredDouble;
    }
    frmDigL& open()
    {
        form.emplace(nullptr, state, request, sink);
        form->show();
        QApplication::setActiveWindow(&*form);
        QTest::qWait(30);
        return *form;
    }
    template <class W> W* find(const char* name)
    {
        W* w = form->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    SpreadGrid& grid() { return *find<SpreadGrid>("sprDigDepth"); }
    void pressOk() { QTest::mouseClick(find<QPushButton>("OKButton"), Qt::LeftButton); }
    std::vector<std::string> texts() const
    {
        std::vector<std::string> out;
        for (const Message& m : sink.messages)
            out.push_back(m.text);
        return out;
    }

    RodoState state;
    RecordingMessageSink sink;
    DrillLengthRequest request;
    std::optional<frmDigL> form;
};

TEST_F(DrillLengthForm, ShowsTheStepsTheirLengthsAndTheAnchorLength)
{
    frmDigL& f = open();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("アンカー長(削孔長)の設定"));
    SpreadGrid& shogen = *find<SpreadGrid>("sprShogen");
    EXPECT_EQ(shogen.text(1, 1), QStringLiteral("3"));
    EXPECT_EQ(shogen.text(2, 1), QStringLiteral("2.00"));
    EXPECT_EQ(shogen.text(3, 1), QStringLiteral("300.0"));
    EXPECT_EQ(grid().maxRows(), 3);
    EXPECT_EQ(grid().headerText(0, 1), QStringLiteral("アンカー長"));
    EXPECT_EQ(grid().headerText(0, 4), QStringLiteral("粘性土"));
    EXPECT_EQ(grid().headerText(0, 12), QStringLiteral("硬岩"));
    // Every heading is read whole, not cut by its column.
    const QFontMetrics metrics(shogen.font());
    EXPECT_GE(shogen.columnWidth(3), metrics.horizontalAdvance(QStringLiteral("設計アンカー力 (kN/本)")));
    EXPECT_GE(grid().columnWidth(2), metrics.horizontalAdvance(QStringLiteral("反力体厚さ等")));
    // 0.5 + 2.0 + 6.0; the empty cells count nothing and show empty.
    EXPECT_EQ(grid().number(1, 1), 8.5);
    EXPECT_TRUE(grid().isLocked(1, 1));
    EXPECT_FALSE(grid().number(3, 1).has_value());
    EXPECT_FALSE(grid().number(2, 2).has_value());
    EXPECT_EQ(grid().number(1, 2), 0.0);
    EXPECT_TRUE(find<QRadioButton>("optStepObj1")->isChecked());
    EXPECT_FALSE(grid().isLocked(4, 2));
    EXPECT_TRUE(find<QLabel>("lblAutoOwabi")->isHidden());
    EXPECT_TRUE(find<QGroupBox>("FrameAshiba")->isHidden());
    EXPECT_TRUE(find<QGroupBox>("FrameSSLP300")->isHidden());
    EXPECT_TRUE(find<QGroupBox>("FrameRSI")->isHidden());
}

TEST_F(DrillLengthForm, AnAnchorShorterThanItsBodyIsRefusedUnlessItHasAFreeLength)
{
    request.FixL = 9.0f;
    request.Steps = {Step(0.5f, 2.0f, 6.0f)};
    frmDigL& f = open();
    pressOk();
    EXPECT_EQ(texts(), std::vector<std::string>{"削孔長≧アンカー体長となるように、入力してください。"});
    EXPECT_EQ(f.Result(), 0);
    EXPECT_TRUE(f.isVisible());

    sink.messages.clear();
    request.ExistFreeL = true;
    frmDigL& g = open();
    pressOk();
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(g.Result(), -1);
}

TEST_F(DrillLengthForm, AllStepsNeedALengthAndOneAnchorChecksOnlyTheFirst)
{
    frmDigL& f = open();
    pressOk();
    EXPECT_EQ(texts(), std::vector<std::string>{"削孔長を入力してください。"});
    EXPECT_EQ(f.Result(), 0);

    sink.messages.clear();
    find<QRadioButton>("optStepObj0")->click();
    EXPECT_TRUE(grid().isLocked(2, 2));
    EXPECT_TRUE(grid().isLocked(12, 3));
    EXPECT_FALSE(grid().isLocked(2, 1));
    pressOk();
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(f.Result(), -1);
    EXPECT_EQ(f.Answer().Unit, kDrillUnitOneAnchor);
    EXPECT_EQ(state.DataKeeper.TargetRangeOfAnchor, 0);
}

TEST_F(DrillLengthForm, FromTheRetainingWallDesignOnlyOneAnchorIsEstimated)
{
    state.DataKeeper.OnerFormtype = 2;
    request.Steps = {Step(0.5f, 2.0f, 6.0f), Step(kNo, kNo, kNo)};
    frmDigL& f = open();
    EXPECT_TRUE(find<QRadioButton>("optStepObj0")->isChecked());
    EXPECT_FALSE(find<QRadioButton>("optStepObj1")->isEnabled());
    EXPECT_TRUE(find<QGroupBox>("FrameAncUnit")->isHidden());
    EXPECT_TRUE(grid().isLocked(2, 2));
    pressOk();
    EXPECT_TRUE(sink.messages.empty());
    ASSERT_EQ(f.Result(), -1);
    EXPECT_EQ(f.Answer().Unit, kDrillUnitOneAnchor);
}

TEST_F(DrillLengthForm, TheRsiSettingsAreKeptOnOk)
{
    request.AncNo = 77;
    request.RSIInjectionType = 1;
    request.RSIRepeatPourNum = 3;
    request.Steps = {Step(0.5f, 2.0f, 6.0f)};
    frmDigL& f = open();
    EXPECT_TRUE(find<QGroupBox>("FrameRSI")->isVisible());
    EXPECT_EQ(find<QComboBox>("CmbRSI")->currentIndex(), 1);
    EXPECT_EQ(find<NumberBox>("imNRSIRepeatPourNum")->value(), 3.0);
    find<QComboBox>("CmbRSI")->setCurrentIndex(0);
    pressOk();
    ASSERT_EQ(f.Result(), -1);
    EXPECT_EQ(state.DataKeeper.RSIInjectionType, 0);
    EXPECT_EQ(state.DataKeeper.RSIRepeatPourNum, 3);
}

TEST_F(DrillLengthForm, OkWithoutLeavingTheCellTakesTheTypedLength)
{
    request.Steps = {Step(0.5f, 2.0f, 6.0f)};
    frmDigL& f = open();
    grid().setActiveCell(4, 1);
    QTest::keyClick(grid().view(), '3');
    pressOk();
    EXPECT_TRUE(sink.messages.empty());
    ASSERT_EQ(f.Result(), -1);
    ASSERT_EQ(f.Answer().Steps.size(), 1u);
    const DrillLengthStep& stored = f.Answer().Steps[0];
    EXPECT_EQ(stored.DigL.sglLength[2], 3.0f);
    EXPECT_EQ(stored.DigL.sglLength[8], 6.0f);
    EXPECT_EQ(stored.FrameThick, 0.5f);
    // An empty cell goes back as no value.
    EXPECT_EQ(stored.DigL.sglLength[3], kNo);
    EXPECT_EQ(f.Answer().Unit, kDrillUnitAllSteps);
}

TEST_F(DrillLengthForm, TheScaffoldAreaPerStepGivesAllStepsAndTheQuantity)
{
    request.Steps = {Step(0.5f, 2.0f, 6.0f), Step(0.5f, 2.0f, 6.0f), Step(0.5f, 2.0f, 6.0f), Step(0.5f, 2.0f, 6.0f)};
    request.IsAshiba = -1;
    state.DataKeeper.AshibaAreaType = 0;
    state.DataKeeper.AshibaAreaValue = 2.5;
    frmDigL& f = open();
    EXPECT_TRUE(find<QGroupBox>("FrameAshiba")->isVisible());
    EXPECT_TRUE(find<QRadioButton>("OptAshibaUnit0")->isChecked());
    EXPECT_EQ(find<NumberBox>("imNAshiba1")->text(), QStringLiteral("10.000"));
    EXPECT_EQ(find<QLabel>("LblAshibaSuryou")->text(), QStringLiteral("5.000"));
    EXPECT_TRUE(find<NumberBox>("imNAshiba1")->isReadOnly());
    pressOk();
    ASSERT_EQ(f.Result(), -1);
    EXPECT_EQ(f.Answer().AshibaOneArea, 2.5);
    EXPECT_EQ(f.Answer().AshibaSuryou, 5.0); // 2.5 m2 x 2.0 m spacing
    EXPECT_EQ(state.DataKeeper.AshibaAreaType, 0);
    EXPECT_EQ(state.DataKeeper.AshibaAreaValue, 2.5);
}

TEST_F(DrillLengthForm, TheAreaOfAllStepsTypedWithoutLeavingGivesTheAreaPerStep)
{
    request.Steps = {Step(0.5f, 2.0f, 6.0f), Step(0.5f, 2.0f, 6.0f), Step(0.5f, 2.0f, 6.0f), Step(0.5f, 2.0f, 6.0f)};
    request.IsAshiba = -1;
    frmDigL& f = open();
    find<QRadioButton>("OptAshibaUnit1")->click();
    EXPECT_TRUE(find<NumberBox>("imNAshiba0")->isReadOnly());
    EXPECT_FALSE(find<NumberBox>("imNAshiba1")->isReadOnly());
    QLineEdit* edit = find<NumberBox>("imNAshiba1")->lineEdit();
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("12"));
    pressOk();
    EXPECT_TRUE(sink.messages.empty());
    ASSERT_EQ(f.Result(), -1);
    EXPECT_EQ(f.Answer().AshibaOneArea, 3.0);
    EXPECT_EQ(state.DataKeeper.AshibaAreaType, 1);
    EXPECT_EQ(state.DataKeeper.AshibaAreaValue, 12.0);
}

TEST_F(DrillLengthForm, AnEmptyScaffoldAreaIsAskedFor)
{
    request.IsAshiba = -1;
    request.Steps = {Step(0.5f, 2.0f, 6.0f)};
    frmDigL& f = open();
    EXPECT_TRUE(find<NumberBox>("imNAshiba0")->isEmpty());
    pressOk();
    EXPECT_EQ(texts(), std::vector<std::string>{"足場面積の設定を入力してください。"});
    EXPECT_EQ(f.Result(), 0);
}

struct SoilCase {
    const char* name;
    std::int16_t product;
    std::int16_t standard;
    int comboIndex;
    bool sslFrame;
    std::int16_t stored;
};

class DrillLengthSoilCode : public DrillLengthForm, public ::testing::WithParamInterface<SoilCase> {};

TEST_P(DrillLengthSoilCode, StoresTheRestraintZoneSoilOfTheProduct)
{
    const SoilCase& c = GetParam();
    request.AncNo = c.product;
    request.StrandType = c.standard;
    request.SSLDoshitu = 5; // the code step 1 had
    request.Steps = {Step(0.5f, 2.0f, 6.0f)};
    frmDigL& f = open();
    EXPECT_EQ(find<QGroupBox>("FrameSSLP300")->isVisible(), c.sslFrame);
    find<QComboBox>("CmbSSLDoshitu")->setCurrentIndex(c.comboIndex);
    pressOk();
    ASSERT_EQ(f.Result(), -1);
    EXPECT_EQ(f.Answer().SSLDoshitu, c.stored);
}

INSTANTIATE_TEST_SUITE_P(Products, DrillLengthSoilCode,
                         ::testing::Values(SoilCase{"P300Clay", 71, 1, 0, true, 2},
                                           SoilCase{"P300Sand", 71, 1, 1, true, 3},
                                           SoilCase{"P300SoftRock", 71, 1, 2, true, 8},
                                           SoilCase{"Product71OtherStandard", 71, 2, 1, false, 2},
                                           SoilCase{"Product70", 70, 1, 0, false, 8},
                                           SoilCase{"OtherProductKeepsItsCode", 4, 1, 0, false, 5}),
                         [](const ::testing::TestParamInfo<SoilCase>& info) { return std::string(info.param.name); });

TEST_F(DrillLengthForm, FromTheAutomaticDesignEverythingIsReadOnlyAndOkShowsTheEstimate)
{
    state.DataKeeper.OnerFormtype = 1;
    state.DataKeeper.TargetRangeOfAnchor = 0;
    request.IsAshiba = -1;
    request.AshibaOneArea = 2.0;
    frmDigL& f = open();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("アンカー長(削孔長)の一覧"));
    EXPECT_TRUE(find<QLabel>("lblAutoOwabi")->isVisible());
    EXPECT_TRUE(find<QGroupBox>("FrameAncUnit")->isHidden());
    for (int row = 1; row <= 3; ++row) {
        for (int col = 2; col <= 12; ++col)
            EXPECT_TRUE(grid().isLocked(col, row)) << col << "," << row;
    }
    // Per 10 m of slope: 2.0 x 10.
    EXPECT_EQ(find<NumberBox>("imNAshiba1")->text(), QStringLiteral("6.000"));
    EXPECT_EQ(find<QLabel>("LblAshibaSuryou")->text(), QStringLiteral("20.000"));
    EXPECT_EQ(find<QPushButton>("OKButton")->text(), QStringLiteral("積算表示"));
    EXPECT_EQ(find<QPushButton>("CancelButton")->text(), QStringLiteral("閉じる"));
    // Step 2 has no length, but nothing here can be edited or checked.
    pressOk();
    EXPECT_TRUE(sink.messages.empty());
    ASSERT_EQ(f.Result(), -1);
    EXPECT_EQ(f.Answer().Unit, kDrillUnitAllSteps);
    EXPECT_EQ(f.Answer().AshibaOneArea, 2.0);
}

TEST_F(DrillLengthForm, CancelAnswersNothingAndKeepsTheSettings)
{
    const DataKeeperValues before = state.DataKeeper;
    QTimer::singleShot(0, [] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        modal->findChild<QRadioButton*>(QStringLiteral("optStepObj0"))->click();
        QTest::mouseClick(modal->findChild<QPushButton*>(QStringLiteral("CancelButton")), Qt::LeftButton);
    });
    EXPECT_FALSE(frmDigL::ShowForm(nullptr, state, request, sink).has_value());
    EXPECT_EQ(state.DataKeeper, before);
}

TEST_F(DrillLengthForm, TheEstimateWindowsOpenTheForm)
{
    EstimateForms windows(sink);
    QTimer::singleShot(0, [] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        EXPECT_EQ(modal->windowTitle(), QStringLiteral("アンカー長(削孔長)の設定"));
        modal->findChild<QRadioButton*>(QStringLiteral("optStepObj0"))->click();
        QTest::mouseClick(modal->findChild<QPushButton*>(QStringLiteral("OKButton")), Qt::LeftButton);
    });
    const std::optional<DrillLengthAnswer> answer = windows.ShowDrillLengths(state, request);
    EXPECT_TRUE(sink.messages.empty());
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->Unit, kDrillUnitOneAnchor);
}

TEST(SoilDisplayChoice, OkShowsTheSoilsSetToShowAndKeepsTheCodesWithoutARow)
{
    std::array<bool, 13> shown{};
    shown.fill(true);
    shown[12] = false;
    frmGeoChoice dialog(nullptr, shown);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("土質表示選択"));
    auto& grid = *dialog.findChild<SpreadGrid*>(QStringLiteral("sprGeoDisp"));
    EXPECT_EQ(grid.maxRows(), 10);
    EXPECT_EQ(grid.headerText(0, 0), QStringLiteral("土質"));
    EXPECT_EQ(grid.text(0, 2), QStringLiteral("粘性土"));
    EXPECT_EQ(grid.text(1, 2), QStringLiteral("する"));
    grid.setListIndex(1, 2, 1); // 粘性土: しない
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    ASSERT_TRUE(dialog.Confirmed());
    std::array<bool, 13> expected = shown;
    expected[2] = false;
    EXPECT_EQ(dialog.Shown(), expected);
}

TEST_F(DrillLengthForm, TheSoilChoiceHidesTheColumnsNotShown)
{
    open();
    QTimer::singleShot(0, [] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        auto& geo = *modal->findChild<SpreadGrid*>(QStringLiteral("sprGeoDisp"));
        geo.setListIndex(1, 8, 1); // 軟岩: しない
        QTest::mouseClick(modal->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    });
    find<QPushButton>("CmdDoshituSelect")->click();
    EXPECT_TRUE(grid().isColumnHidden(10));
    EXPECT_FALSE(grid().isColumnHidden(4));
    // Hidden lengths still count in the anchor length.
    EXPECT_EQ(grid().number(1, 1), 8.5);
}

TEST_F(DrillLengthForm, FromTheAutomaticDesignALengthOfZeroIsNotShown)
{
    state.DataKeeper.OnerFormtype = 1;
    request.Steps = {Step(0.5f, 0.0f, 6.0f)};
    open();
    EXPECT_EQ(grid().foreColor(4, 1), grid().backColor(4, 1));
    EXPECT_NE(grid().foreColor(10, 1), grid().backColor(10, 1));
}

} // namespace
} // namespace tarvek::estimate::forms
