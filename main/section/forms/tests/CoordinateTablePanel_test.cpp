// The tables of the automatic-calculation window on their own: a typed point
// goes into the section and asks for its line to be drawn again, the strata
// tab asks the window for a recognition and shows the rows of the count it
// set, and "全削除" leaves the tables empty on the ground tab.

#include "main/section/forms/CoordinateTablePanel.h"

#include "common/MessageSink.h"
#include "main/data/SectionData.h"
#include "platform/widgets/SpreadGrid.h"
#include "platform/widgets/tests/WidgetTestSupport.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace tarvek::section {
namespace {

using widgets::SpreadGrid;

class CoordinateTablePanelTest : public ::testing::Test {
protected:
    CoordinateTablePanelTest()
    {
        panel.Load();
        panel.show();
    }

    SpreadGrid* grid(const char* name) { return panel.findChild<SpreadGrid*>(QString::fromLatin1(name)); }

    // Types `text` into a cell as the user does: F2, the text, Enter.
    void enter(SpreadGrid* g, int col, int row, const QString& text)
    {
        widgets::testing::typeIntoCell(g, col, row, text);
    }

    SlopeSection section;
    RecordingMessageSink sink;
    CoordinateTablePanel panel{section, sink, [] { return SoilClassColours{}; }, nullptr};
};

TEST_F(CoordinateTablePanelTest, ATypedPointIsStoredAndItsLineDrawnAgain)
{
    QSignalSpy edited(&panel, &CoordinateTablePanel::lineEdited);
    SpreadGrid* ground = grid("vaSpread3_0");
    ASSERT_NE(ground, nullptr);
    enter(ground, 1, 1, QStringLiteral("12.5"));
    EXPECT_EQ(edited.count(), 0) << "a point needs both coordinates";
    enter(ground, 2, 1, QStringLiteral("3.25"));
    ASSERT_EQ(edited.count(), 1);
    EXPECT_EQ(edited.front().front().toInt(), kGroundSurfaceLine);
    EXPECT_EQ(section.SectionLineCounts[kGroundSurfaceLine], 1);
    EXPECT_DOUBLE_EQ(section.SectionLines(0, kGroundSurfaceLine).X, 12.5);
    EXPECT_DOUBLE_EQ(section.SectionLines(0, kGroundSurfaceLine).Y, 3.25);
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(CoordinateTablePanelTest, TheStrataTabShowsTheRowsOfTheRecognitionItAskedFor)
{
    // The window answers the request with a recognition that found two strata.
    int asked = 0;
    QObject::connect(&panel, &CoordinateTablePanel::strataCheckRequested, [&] {
        ++asked;
        panel.SetStrataCount(2);
    });
    section.StrataSettings.Name[1] = "粘土";
    panel.SelectTab(static_cast<int>(SectionTab::Strata));
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(panel.StrataTabShown());
    SpreadGrid* strata = grid("SpdTisou");
    ASSERT_EQ(strata->maxRows(), 2);
    EXPECT_EQ(strata->text(1, 2), QStringLiteral("2"));
    EXPECT_EQ(strata->text(2, 2), QStringLiteral("粘土"));
}

TEST_F(CoordinateTablePanelTest, ClearingLeavesEmptyTablesOnTheGroundTab)
{
    enter(grid("vaSpread3_0"), 1, 1, QStringLiteral("1"));
    panel.SetStrataCount(3);
    panel.ShowStrataRows();
    panel.SelectTab(static_cast<int>(SectionTab::Slip));
    panel.ClearTables();
    EXPECT_EQ(panel.findChild<QTabWidget*>("SSTab1")->currentIndex(), static_cast<int>(SectionTab::Ground));
    EXPECT_EQ(panel.CurrentLine(), kGroundSurfaceLine);
    EXPECT_TRUE(grid("vaSpread3_0")->text(1, 1).isEmpty());
    EXPECT_EQ(panel.StrataRowCount(), 0);
    EXPECT_EQ(grid("SpdTisou")->maxRows(), 0);
}

} // namespace
} // namespace tarvek::section
