#include "main/section/forms/Enko_type.h"
#include "main/section/forms/frmTanenko.h"
#include "main/section/forms/frmTanenkoList.h"

#include "common/MessageSink.h"
#include "common/notentered.h"
#include "main/geometry/DisplayList.h"
#include "platform/widgets/NumberBox.h"
#include "platform/widgets/SpreadGrid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

namespace tarvek::section {
namespace {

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

namespace {

// Clicks a button of the modal dialog that is open next time the event loop
// runs, then hands on to `then`.
void clickInModal(const char* button, std::function<void()> then = {})
{
    QTimer::singleShot(0, [button, then] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        if (then)
            then();
        namedButton(*modal, button)->click();
    });
}

SlopeSection sectionWithGround(std::initializer_list<typPoint2D> ground)
{
    SlopeSection s;
    int i = 0;
    for (const typPoint2D& p : ground)
        s.SectionLines(i++, kGroundSurfaceLine) = p;
    s.SectionLineCounts[kGroundSurfaceLine] = static_cast<std::int16_t>(i);
    s.SectionLines(0, kSlipSurfaceLine) = {1, 9};
    s.SectionLines(1, kSlipSurfaceLine) = {19, 1};
    s.SectionLineCounts[kSlipSurfaceLine] = 2;
    return s;
}

TEST(RunSingleCircleCommand, TwoCrossingsPlaceTheArcWithoutOverlay)
{
    SlopeSection s = sectionWithGround({{0, 0}, {20, 0}});
    s.SingleCircle = {10, 3, 5};
    tarvek::RecordingMessageSink sink;
    int overlays = 0;
    clickInModal("OKButton");
    EXPECT_TRUE(RunSingleCircleCommand(nullptr, {}, s, sink, [&](const DisplayList&) { ++overlays; }));
    EXPECT_EQ(s.SectionLineCounts[kSlipSurfaceLine], 3);
    EXPECT_EQ(s.SectionLines(1, kSlipSurfaceLine), (typPoint2D{10, -2}));
    EXPECT_EQ(overlays, 0);
    EXPECT_TRUE(sink.messages.empty());
}

TEST(RunSingleCircleCommand, NoCrossingWarnsOverTheCircleAndKeepsTheSlipSurface)
{
    SlopeSection s = sectionWithGround({{0, 0}, {20, 0}});
    s.SingleCircle = {10, 30, 5};
    tarvek::RecordingMessageSink sink;
    int overlays = 0;
    clickInModal("OKButton");
    EXPECT_TRUE(RunSingleCircleCommand(nullptr, {}, s, sink, [&](const DisplayList& l) { overlays += !l.empty(); }));
    EXPECT_EQ(overlays, 1);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].icon, tarvek::MessageIcon::Exclamation);
    EXPECT_EQ(s.SectionLineCounts[kSlipSurfaceLine], 2);
    EXPECT_EQ(s.SectionLines(1, kSlipSurfaceLine), (typPoint2D{19, 1}));
}

TEST(RunSingleCircleCommand, CancelInTheArcListKeepsTheSlipSurfaceAndRowTwoIsTaken)
{
    SlopeSection s = sectionWithGround({{0, 0}, {20, 0}, {20, 2}, {0, 2}});
    s.SingleCircle = {10, 1, 5};
    tarvek::RecordingMessageSink sink;
    clickInModal("OKButton", [] { clickInModal("CancelButton"); });
    EXPECT_TRUE(RunSingleCircleCommand(nullptr, {}, s, sink, [](const DisplayList&) {}));
    EXPECT_EQ(s.SectionLineCounts[kSlipSurfaceLine], 2);
    EXPECT_EQ(s.SectionLines(0, kSlipSurfaceLine), (typPoint2D{1, 9}));

    clickInModal("OKButton", [] {
        QTimer::singleShot(0, [] {
            auto* list = qobject_cast<frmTanenkoList*>(QApplication::activeModalWidget());
            ASSERT_NE(list, nullptr);
            list->grid()->setActiveCell(1, 2);
            namedButton(*list, "OKButton")->click();
        });
    });
    EXPECT_TRUE(RunSingleCircleCommand(nullptr, {}, s, sink, [](const DisplayList&) {}));
    EXPECT_EQ(s.SectionLines(0, kSlipSurfaceLine), (typPoint2D{14.899, 0}));
    EXPECT_EQ(s.SectionLines(1, kSlipSurfaceLine), (typPoint2D{15, 1}));
}

TEST(RunSingleCircleCommand, CancelChangesNothing)
{
    SlopeSection s = sectionWithGround({{0, 0}, {20, 0}});
    const SlopeSection before = s;
    tarvek::RecordingMessageSink sink;
    clickInModal("CancelButton");
    EXPECT_FALSE(RunSingleCircleCommand(nullptr, {}, s, sink, [](const DisplayList&) {}));
    EXPECT_EQ(s, before);
}

} // namespace
} // namespace tarvek::section
