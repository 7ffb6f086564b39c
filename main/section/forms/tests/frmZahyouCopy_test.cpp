#include "main/section/forms/frmZahyouCopy.h"

#include "common/MessageSink.h"
#include "main/tests/ShellDialogsTestSupport.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace tarvek::section::forms {
namespace {

using namespace tarvek::shell::dialog_test;

TEST(frmZahyouCopyTest, FromTheAnchorageTabTheSlipSurfaceIsCopiedIntoIt)
{
    RecordingMessageSink sink;
    onModal([](QDialog& d) {
        auto* list = named<QComboBox>(d, "Combo1");
        EXPECT_EQ(list->count(), 23);
        EXPECT_EQ(list->currentText(), QStringLiteral("定着地盤"));
        EXPECT_EQ(named<QLabel>(d, "Label8")->text(), QStringLiteral("定着地盤"));
        list->setCurrentIndex(1);
        emit list->activated(1);
        userClick(named<QPushButton>(d, "Command1_0"));
    });
    int moto = -5;
    int saki = -5;
    EXPECT_EQ(frmZahyouCopy::ShowForm(nullptr, moto, saki, 3, 0, &sink), -1);
    EXPECT_EQ(moto, 1);
    EXPECT_EQ(saki, 2);
    EXPECT_TRUE(sink.messages.empty());
}

TEST(frmZahyouCopyTest, TheThirdStrataLineIsItsOwnSourceUntilChanged)
{
    RecordingMessageSink sink;
    onModal([](QDialog& d) {
        EXPECT_EQ(named<QLabel>(d, "Label8")->text(), QStringLiteral("地層線 ③"));
        userClick(named<QPushButton>(d, "Command1_0"));
    });
    int moto = 0;
    int saki = 0;
    EXPECT_EQ(frmZahyouCopy::ShowForm(nullptr, moto, saki, 1, 2, &sink), -1);
    EXPECT_EQ(moto, 5);
    EXPECT_EQ(saki, 5);
}

TEST(frmZahyouCopyTest, CancelReturnsZeroAndKeepsTheSource)
{
    RecordingMessageSink sink;
    onModal([](QDialog& d) {
        named<QComboBox>(d, "Combo1")->setCurrentIndex(4);
        userClick(named<QPushButton>(d, "Command1_1"));
    });
    int moto = 7;
    int saki = 0;
    EXPECT_EQ(frmZahyouCopy::ShowForm(nullptr, moto, saki, 0, 0, &sink), 0);
    EXPECT_EQ(moto, 7);
}

} // namespace
} // namespace tarvek::section::forms
