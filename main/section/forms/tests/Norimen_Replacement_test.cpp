#include "main/section/forms/Norimen_Replacement.h"

#include "anchorcalc/tests/forms/GridTyping.h"
#include "common/MessageSink.h"
#include "main/tests/ShellDialogsTestSupport.h"
#include "platform/widgets/SpreadGrid.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace tarvek::section::forms {
namespace {

using namespace tarvek::shell::dialog_test;
using anchor::forms::testing::EnterIntoCell;
using anchor::forms::testing::TypeIntoCell;

constexpr Norimen_Replacement::Order kStart{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
constexpr Norimen_Replacement::Lengths kLengths{12.5, 8.25, -1, -1, -1, -1, -1, -1, -1, -1};

widgets::SpreadGrid& Grid(QDialog& d)
{
    return *static_cast<Norimen_Replacement&>(d).grid();
}

TEST(Norimen_ReplacementTest, RowsShowRangeNumbersAndLengths)
{
    RecordingMessageSink sink;
    const Norimen_Replacement d(kStart, kLengths, sink);
    EXPECT_EQ(d.grid()->text(0, 10), QStringLiteral("範囲10"));
    EXPECT_EQ(d.grid()->number(1, 4), 4.0);
    EXPECT_EQ(d.grid()->text(2, 1), QStringLiteral("12.500"));
    EXPECT_EQ(d.grid()->text(2, 3), QString());
}

TEST(Norimen_ReplacementTest, TypingThreeIntoRangeOneExchangesWithRangeThree)
{
    RecordingMessageSink sink;
    onModal([](QDialog& d) {
        EnterIntoCell(Grid(d), 1, 1, QStringLiteral("3"));
        EXPECT_EQ(Grid(d).number(1, 3), 1.0);
        userClick(named<QPushButton>(d, "OKButton"));
    });
    Norimen_Replacement::Order order = kStart;
    EXPECT_EQ(Norimen_Replacement::ShowForm(nullptr, order, kLengths, &sink), -1);
    EXPECT_EQ(order[0], 2);
    EXPECT_EQ(order[2], 0);
    EXPECT_EQ(order[1], 1);
    EXPECT_TRUE(sink.messages.empty());
}

TEST(Norimen_ReplacementTest, OkWithoutLeavingTheCellTakesTheTypedNumber)
{
    RecordingMessageSink sink;
    onModal([](QDialog& d) {
        TypeIntoCell(Grid(d), 1, 2, QStringLiteral("5"));
        userClick(named<QPushButton>(d, "OKButton"));
    });
    Norimen_Replacement::Order order = kStart;
    EXPECT_EQ(Norimen_Replacement::ShowForm(nullptr, order, kLengths, &sink), -1);
    EXPECT_EQ(order[1], 4);
    EXPECT_EQ(order[4], 1);
}

TEST(Norimen_ReplacementTest, CancelAfterEditsKeepsTheOrder)
{
    RecordingMessageSink sink;
    onModal([](QDialog& d) {
        EnterIntoCell(Grid(d), 1, 1, QStringLiteral("7"));
        userClick(named<QPushButton>(d, "CancelButton"));
    });
    Norimen_Replacement::Order order = kStart;
    EXPECT_EQ(Norimen_Replacement::ShowForm(nullptr, order, kLengths, &sink), 0);
    EXPECT_EQ(order, kStart);
}

} // namespace
} // namespace tarvek::section::forms
