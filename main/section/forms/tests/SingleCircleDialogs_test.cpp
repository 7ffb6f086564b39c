#include "main/section/forms/Enko_type.h"
#include "main/section/forms/frmTanenko.h"
#include "main/section/forms/frmTanenkoList.h"

#include "common/notentered.h"
#include "platform/widgets/NumberBox.h"
#include "platform/widgets/SpreadGrid.h"

#include <QAbstractButton>
#include <QPixmap>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using namespace tarvek::section;

QAbstractButton* namedButton(QWidget& dialog, const char* name)
{
    auto* button = dialog.findChild<QAbstractButton*>(QString::fromUtf8(name));
    EXPECT_NE(button, nullptr) << name;
    return button;
}

TEST(frmTanenko, ShowsTheValuesWithUnsetOnesEmpty)
{
    frmTanenko dialog({12.5, tarvek::kNotEnteredDouble, 30});
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("単円弧の設定"));
    EXPECT_EQ(dialog.field(0)->value(), 12.5);
    EXPECT_TRUE(dialog.field(1)->isEmpty());
    EXPECT_EQ(dialog.field(2)->value(), 30);
}

TEST(frmTanenko, OkReadsEmptyFieldsAsUnsetAndCancelKeepsNothing)
{
    frmTanenko dialog({12.5, 8, 30});
    dialog.field(1)->clear();
    dialog.field(2)->setValue(25.25);
    namedButton(dialog, "OKButton")->click();
    EXPECT_EQ(dialog.okFlag(), -1);
    EXPECT_EQ(dialog.values(), (SingleCircleValues{12.5, tarvek::kNotEnteredDouble, 25.25}));

    frmTanenko cancelled({1, 2, 3});
    namedButton(cancelled, "CancelButton")->click();
    EXPECT_EQ(cancelled.okFlag(), 0);
}

const std::vector<typPoint2D> kFour{{5.101, 0}, {14.899, 0}, {14.899, 2}, {5.101, 2}};

TEST(frmTanenkoList, OneRowPerArcWithBothEnds)
{
    frmTanenkoList dialog(kFour);
    auto* grid = dialog.grid();
    ASSERT_EQ(grid->maxRows(), 3);
    EXPECT_EQ(grid->headerText(0, 1), QStringLiteral("左端座標"));
    EXPECT_EQ(grid->headerText(0, 3), QStringLiteral("右端座標"));
    EXPECT_EQ(grid->headerText(1, 2), QStringLiteral("Y座標(m)"));
    EXPECT_EQ(grid->text(0, 2), QStringLiteral("円弧2"));
    EXPECT_EQ(grid->text(1, 2), QStringLiteral("14.899"));
    EXPECT_EQ(grid->text(2, 2), QStringLiteral("0.000"));
    EXPECT_EQ(grid->text(3, 2), QStringLiteral("14.899"));
    EXPECT_EQ(grid->text(4, 2), QStringLiteral("2.000"));
}

TEST(frmTanenkoList, OkTakesTheActiveRowAndTheFirstWhenNothingWasChosen)
{
    frmTanenkoList untouched(kFour);
    namedButton(untouched, "OKButton")->click();
    EXPECT_EQ(untouched.okFlag(), -1);
    EXPECT_EQ(untouched.chosenRow(), 1);

    frmTanenkoList chosen(kFour);
    chosen.grid()->setActiveCell(2, 2);
    namedButton(chosen, "OKButton")->click();
    EXPECT_EQ(chosen.chosenRow(), 2);

    frmTanenkoList cancelled(kFour);
    namedButton(cancelled, "CancelButton")->click();
    EXPECT_EQ(cancelled.okFlag(), 0);
}

TEST(Enko_type, EachPictureButtonAnswersItsCode)
{
    for (int code = 0; code < 6; ++code) {
        Enko_type dialog;
        dialog.button(code)->click();
        EXPECT_EQ(dialog.okFlag(), -1);
        EXPECT_EQ(dialog.chosenCode(), code);
    }
    Enko_type cancelled;
    namedButton(cancelled, "CancelButton")->click();
    EXPECT_EQ(cancelled.okFlag(), 0);
}

TEST(Enko_type, PicturesDifferPerCode)
{
    QImage previous;
    for (int code = 0; code < 6; ++code) {
        const QImage picture = Enko_type::ShapePicture(code).toImage();
        EXPECT_EQ(picture.size(), QSize(110, 100));
        EXPECT_NE(picture, previous) << code;
        previous = picture;
    }
}

} // namespace
