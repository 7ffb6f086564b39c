#include "main/section/forms/landform_M.h"

#include "common/MessageSink.h"
#include "main/data/SectionData.h"
#include "main/tests/ShellDialogsTestSupport.h"
#include "platform/widgets/NumberBox.h"

#include <QCheckBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace tarvek::section::forms {
namespace {

using namespace tarvek::shell::dialog_test;

QLineEdit* Box(QDialog& d, const char* name)
{
    return named<widgets::NumberBox>(d, name)->lineEdit();
}

struct RangeRun {
    typDrawRange range;
    RecordingMessageSink sink;
    int show() { return landform_M::ShowForm(nullptr, range, &sink); }
};

TEST(landform_MTest, OkWithoutLeavingTheLastBoxStoresTheTypedBound)
{
    RangeRun run;
    onModal([](QDialog& d) {
        EXPECT_EQ(named<widgets::NumberBox>(d, "imNumber1_2")->value(), 100.0);
        typeText(Box(d, "imNumber1_4"), QStringLiteral("40"));
        userClick(named<QPushButton>(d, "cmdOK"));
    });
    EXPECT_EQ(run.show(), -1);
    EXPECT_EQ(run.range.YBoundB, 40.0);
    EXPECT_EQ(run.range.XBoundB, 100.0);
    EXPECT_TRUE(run.sink.messages.empty());
}

TEST(landform_MTest, ReversedBoundsAreAcceptedAsTyped)
{
    RangeRun run;
    onModal([](QDialog& d) {
        typeText(Box(d, "imNumber1_0"), QStringLiteral("100"));
        typeText(Box(d, "imNumber1_1"), QStringLiteral("0"));
        Box(d, "imNumber1_3")->setFocus();
        EXPECT_EQ(named<widgets::NumberBox>(d, "imNumber1_2")->value(), 100.0);
        userClick(named<QPushButton>(d, "cmdOK"));
    });
    EXPECT_EQ(run.show(), -1);
    EXPECT_EQ(run.range.XBoundA, 100.0);
    EXPECT_EQ(run.range.XBoundB, 0.0);
}

TEST(landform_MTest, ZeroWidthOrIntervalIsRefusedAndTheDialogStays)
{
    for (const char* field : {"imNumber1_1", "imNInterval_1", "imNScale_0"}) {
        RangeRun run;
        onModal([field](QDialog& d) {
            typeText(Box(d, field), QStringLiteral("0"));
            userClick(named<QPushButton>(d, "cmdOK"));
            EXPECT_TRUE(d.isVisible()) << field;
            userClick(named<QPushButton>(d, "CmdCancel"));
        });
        EXPECT_EQ(run.show(), 0) << field;
        ASSERT_EQ(run.sink.messages.size(), 1u) << field;
        EXPECT_EQ(run.sink.messages[0].text, "間違った値が入力されています。設定しなおしてください。");
        EXPECT_EQ(run.range, typDrawRange{}) << field;
    }
}

TEST(landform_MTest, CancelAfterChangesLeavesTheRange)
{
    RangeRun run;
    onModal([](QDialog& d) {
        typeText(Box(d, "imNInterval_0"), QStringLiteral("5"));
        userClick(named<QCheckBox>(d, "ChkGrid"));
        userClick(named<QPushButton>(d, "CmdCancel"));
    });
    EXPECT_EQ(run.show(), 0);
    EXPECT_EQ(run.range, typDrawRange{});
}

TEST(landform_MTest, GridOffKeepsTheIntervalsAndTheSwitches)
{
    RangeRun run;
    onModal([](QDialog& d) {
        userClick(named<QCheckBox>(d, "ChkGrid"));
        typeText(Box(d, "imNScale_1"), QStringLiteral("25"));
        userClick(named<QPushButton>(d, "cmdOK"));
    });
    EXPECT_EQ(run.show(), -1);
    EXPECT_EQ(run.range.ShowGrid, 0);
    EXPECT_EQ(run.range.ShowAxes, 1);
    EXPECT_EQ(run.range.GridX, 10.0);
    EXPECT_EQ(run.range.LabelY, 25.0);
}

} // namespace
} // namespace tarvek::section::forms
