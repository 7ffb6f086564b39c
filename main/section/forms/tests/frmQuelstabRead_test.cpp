// The geology dialog of the slope-stability import: one row per file
// stratum (at most 20) with the file's names and colour, every row starting
// "未設定", and the chosen soil classes handed back only on OK.

#include "main/section/forms/frmQuelstabRead.h"

#include "platform/widgets/SpreadGrid.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace tarvek::section {
namespace {

void whenGeologyOpens(std::function<void(QWidget*)> act, int attempts = 200)
{
    QTimer::singleShot(10, [act = std::move(act), attempts]() mutable {
        if (QWidget* modal = QApplication::activeModalWidget())
            act(modal);
        else if (attempts > 0)
            whenGeologyOpens(std::move(act), attempts - 1);
    });
}

const std::vector<QuelstabGeologyRow> kRows = {{"表土", "砂質土", 0x00FF00u}, {"岩盤", "軟岩", 0x0000FFu}};

TEST(frmQuelstabReadTest, ShowsTheFilesStrataUnset)
{
    frmQuelstabRead dialog(kRows);
    widgets::SpreadGrid* g = dialog.Grid();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("地質設定"));
    ASSERT_EQ(g->maxRows(), 2);
    EXPECT_EQ(g->text(1, 2), QStringLiteral("岩盤"));
    EXPECT_EQ(g->text(2, 2), QStringLiteral("軟岩"));
    EXPECT_EQ(g->backColor(3, 1), QColor(0, 255, 0));
    EXPECT_EQ(g->text(4, 1), QStringLiteral("表土"));
    EXPECT_EQ(g->listIndex(5, 1), 0);
    EXPECT_EQ(g->headerText(1, 5), QStringLiteral("地質"));
    EXPECT_EQ(g->activeCol(), 4);
    EXPECT_EQ(g->activeRow(), 1);
}

TEST(frmQuelstabReadTest, OkHandsBackTheChosenClasses)
{
    frmQuelstabRead dialog(kRows);
    whenGeologyOpens([&](QWidget* w) {
        dialog.Grid()->setListIndex(5, 2, 8);
        w->findChild<QPushButton*>(QStringLiteral("OKButton"))->click();
    });
    EXPECT_EQ(dialog.ShowForm(), -1);
    EXPECT_EQ(dialog.ChosenClasses(), (std::vector<std::int16_t>{0, 8}));
}

TEST(frmQuelstabReadTest, CancelAnswersZero)
{
    frmQuelstabRead dialog(kRows);
    whenGeologyOpens([](QWidget* w) { w->findChild<QPushButton*>(QStringLiteral("CancelButton"))->click(); });
    EXPECT_EQ(dialog.ShowForm(), 0);
    EXPECT_TRUE(dialog.ChosenClasses().empty());
}

TEST(frmQuelstabReadTest, ShowsAtMostTwentyRows)
{
    const std::vector<QuelstabGeologyRow> many(23, QuelstabGeologyRow{"層", "土", 0});
    frmQuelstabRead dialog(many);
    EXPECT_EQ(dialog.Grid()->maxRows(), 20);
}

} // namespace
} // namespace tarvek::section
