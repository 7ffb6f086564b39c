// The data-exchange chooser answers the choice of the button pressed, and
// -1 when it is closed any other way.

#include "main/section/forms/DlgXML.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace tarvek::section {
namespace {

// Acts on the next modal window once it is open.
void whenChooserOpens(std::function<void(QWidget*)> act, int attempts = 200)
{
    QTimer::singleShot(10, [act = std::move(act), attempts]() mutable {
        if (QWidget* modal = QApplication::activeModalWidget())
            act(modal);
        else if (attempts > 0)
            whenChooserOpens(std::move(act), attempts - 1);
    });
}

TEST(DlgXMLChooser, AnswersTheButtonPressed)
{
    struct Case {
        const char* button;
        int choice;
    };
    const Case cases[] = {{"CmdXML_0", 0}, {"CmdXML_1", 1}, {"CmdQuelstab", 2}, {"CmdDROVA5", 3}, {"cmdClose", -1}};
    for (const auto& c : cases) {
        DlgXML dialog;
        whenChooserOpens([&](QWidget* modal) { modal->findChild<QPushButton*>(c.button)->click(); });
        EXPECT_EQ(dialog.ShowForm(1500, 1500), c.choice) << c.button;
        EXPECT_EQ(dialog.Choice(), c.choice);
        EXPECT_EQ(dialog.pos(), QPoint(100, 100)); // twips / 15
    }
}

TEST(DlgXMLChooser, ClosingTheWindowAnswersMinusOneEvenAfterAnEarlierChoice)
{
    DlgXML dialog;
    whenChooserOpens([](QWidget* modal) { modal->findChild<QPushButton*>("CmdXML_1")->click(); });
    ASSERT_EQ(dialog.ShowForm(0, 0), 1);
    whenChooserOpens([](QWidget* modal) { modal->close(); });
    EXPECT_EQ(dialog.ShowForm(0, 0), -1);
}

TEST(DlgXMLChooser, ShowsTheCaptionsOfTheExchange)
{
    DlgXML dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("データ互換"));
    EXPECT_EQ(dialog.CmdXML(0)->text(), QStringLiteral("読み込み"));
    EXPECT_EQ(dialog.CmdXML(1)->text(), QStringLiteral("保存"));
    EXPECT_EQ(dialog.CmdClose()->text(), QStringLiteral("閉じる"));
}

// The export offers .dvx, DXF and SXF (.sfc) only: no STEP file is written.
TEST(DlgXMLChooser, TheCadButtonNamesTheKindsTheExportWrites)
{
    DlgXML dialog;
    EXPECT_EQ(dialog.findChild<QPushButton*>("CmdDROVA5")->toolTip(),
              QStringLiteral("地形図をCAD形式（dvx）、DXF、SXF（sfc）で出力します。"));
}

} // namespace
} // namespace tarvek::section
