// The rebar change dialog: the values it starts with, the compression side
// hidden for single reinforcement, OK and cancel with the values written
// back in both cases, and a count of 0 passed on as "find it again".

#include "reaction/forms/results/frmRes7.h"

#include "platform/widgets/SpreadGrid.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace tarvek::reaction::forms::res7_test {
namespace {

const std::vector<std::string> kNames = {"D10", "D13", "D16"};

void whileOpen(const std::function<void(frmRes7&)>& act)
{
    QTimer::singleShot(0, [act] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<frmRes7*>(top); d != nullptr && d->isVisible())
                act(*d);
    });
}

TEST(Res7, StartsWithTheRowsValuesAndHidesTheCompressionSideForSingleBars)
{
    frmRes7 single(kNames, false);
    single.setValues(2, 4, 3, 2);
    auto& g = *single.findChild<widgets::SpreadGrid*>("spd1");
    EXPECT_TRUE(g.isColumnHidden(2));
    EXPECT_EQ(g.listIndex(1, 1), 1);
    EXPECT_EQ(g.number(1, 2), 4.0);
    EXPECT_EQ(g.text(0, 1), QStringLiteral("呼び径"));
    frmRes7 twoSides(kNames, true);
    EXPECT_FALSE(twoSides.findChild<widgets::SpreadGrid*>("spd1")->isColumnHidden(2));
}

TEST(Res7, OkReturnsTheEditedValuesAndCancelReturnsZero)
{
    std::int16_t size = 2, count = 4, size2 = 3, count2 = 2;
    whileOpen([](frmRes7& d) {
        auto& g = *d.findChild<widgets::SpreadGrid*>("spd1");
        g.setListIndex(1, 1, 2);
        g.setNumber(1, 2, 0);
        // the grid reports a user's entry; code stands in for it here
        QMetaObject::invokeMethod(&g, "changed", Q_ARG(int, 1), Q_ARG(int, 1));
        QMetaObject::invokeMethod(&g, "changed", Q_ARG(int, 1), Q_ARG(int, 2));
        d.findChild<QPushButton*>("cmdButton_0")->click();
    });
    EXPECT_EQ(frmRes7::ShowForm(nullptr, kNames, false, size, count, size2, count2), -1);
    EXPECT_EQ(size, 3);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(size2, 3); // passed through unchanged
    EXPECT_EQ(count2, 2);
    whileOpen([](frmRes7& d) { d.findChild<QPushButton*>("cmdButton_1")->click(); });
    EXPECT_EQ(frmRes7::ShowForm(nullptr, kNames, false, size, count, size2, count2), 0);
    EXPECT_EQ(size, 3);
}

} // namespace
} // namespace tarvek::reaction::forms::res7_test
