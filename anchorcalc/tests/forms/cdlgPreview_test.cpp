// The preview dialog on a page source that records every run: the first
// showing draws page 1 at the whole-page fit, paging enables the buttons by
// the page, the typed zoom is checked (an empty one refused as well), a
// click toggles 100 %, the scroll steps follow the range, and printing runs
// every page at 100 % and returns to the zoom and page shown.

#include "anchorcalc/forms/cdlgPreview.h"

#include "common/MessageSink.h"
#include "platform/reports/engine/ReportControl.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvek::anchor::forms::preview_dialog_test {
namespace {

// Runs the preview dialog against a fake page source, so each test reads what the dialog asked for
// instead of looking at drawn output. The fixture's open() builds a new source and dialog and lets
// the pending events run. A test then drives the buttons, the zoom box or the scroll bars. What
// the dialog did shows in its own getters, in the runs the source recorded and in the messages
// left in the sink. A refused action must leave the zoom and the number of runs as they were.
struct RunSeen {
    int kind;
    int startPage;
    int outputMode;
    int zoom;
    int outDevice;
    int formScale;
};

// Draws nothing: it answers with a fixed page count and notes each request in call order, so the
// last element is the latest drawing or print.
class RecordingPages : public PreviewPageSource {
public:
    explicit RecordingPages(int pages) : pages_(pages) {}
    int PageCount(reports::ReportControl&, int kind) override
    {
        counted.push_back(kind);
        return pages_;
    }
    void Run(reports::ReportControl& control, int kind, int startPage, int outputMode, int zoom) override
    {
        // The device and scale are read from the control during the call, because the dialog
        // changes them between runs; read later, they would show only the latest setting.
        runs.push_back({kind, startPage, outputMode, zoom, control.OutDevice(), control.FormScale()});
    }
    std::vector<int> counted;
    std::vector<RunSeen> runs;

private:
    int pages_;
};

class cdlgPreviewTest : public ::testing::Test {
protected:
    void open(int pages, int kind = 1)
    {
        source = std::make_unique<RecordingPages>(pages);
        dialog = std::make_unique<cdlgPreview>(*source, kind, sink);
        dialog->show();
        // Showing a window queues events, so they are worked off here before a test looks at the
        // runs or the fitted zoom.
        QApplication::processEvents();
    }
    void typeZoom(const QString& text)
    {
        // Keys go to the box, which has the focus in the running program and
        // hands them on to its line edit.
        dialog->ZoomBox()->lineEdit()->clear();
        QTest::keyClicks(dialog->ZoomBox(), text);
        QTest::keyClick(dialog->ZoomBox(), Qt::Key_Return);
    }
    // Needs at least one run, as back() on an empty vector is undefined. The reference points into
    // the vector and may dangle once another run is added, so finish with it before paging on.
    const RunSeen& lastRun() const { return source->runs.back(); }

    RecordingMessageSink sink;
    // Declared before the dialog that is built on it: members are destroyed in reverse order, so
    // the dialog goes first.
    std::unique_ptr<RecordingPages> source;
    std::unique_ptr<cdlgPreview> dialog;
};

TEST_F(cdlgPreviewTest, OpeningDrawsPageOneAtTheWholePageFit)
{
    open(3, 1);
    EXPECT_EQ(source->counted, std::vector<int>{1});
    ASSERT_FALSE(source->runs.empty());
    EXPECT_EQ(dialog->ZoomChoice(), 8);
    // The fit depends on the window's size, so it is compared with what the dialog calculates and
    // not with a fixed percentage.
    EXPECT_EQ(dialog->Zoom(), dialog->FitZoom(2));
    const RunSeen& run = lastRun();
    EXPECT_EQ(run.kind, 1);
    EXPECT_EQ(run.startPage, 1);
    EXPECT_EQ(run.outputMode, 0);
    EXPECT_EQ(run.outDevice, 1);
    EXPECT_EQ(run.formScale, dialog->Zoom());
    EXPECT_EQ(dialog->PageLabel()->text(), QStringLiteral("P.1"));
    EXPECT_EQ(dialog->ZoomBox()->currentText(), QString::number(dialog->Zoom()) + "%");
}

TEST_F(cdlgPreviewTest, PageButtonsFollowThePage)
{
    open(1);
    EXPECT_FALSE(dialog->PreviousButton()->isEnabled());
    EXPECT_FALSE(dialog->NextButton()->isEnabled());

    open(3, 0);
    EXPECT_FALSE(dialog->PreviousButton()->isEnabled());
    EXPECT_TRUE(dialog->NextButton()->isEnabled());
    // A fixed zoom, unlike the fit, gives the check after paging a known number to find.
    dialog->SelectZoomChoice(4); // 50 %
    // Two clicks lead from page 1 to page 3 of 3, where the next button must go grey and the
    // previous one come alive.
    dialog->NextButton()->click();
    dialog->NextButton()->click();
    EXPECT_EQ(dialog->Page(), 3);
    EXPECT_EQ(lastRun().startPage, 3);
    EXPECT_EQ(lastRun().kind, 0);
    EXPECT_EQ(dialog->PageLabel()->text(), QStringLiteral("P.3"));
    EXPECT_TRUE(dialog->PreviousButton()->isEnabled());
    EXPECT_FALSE(dialog->NextButton()->isEnabled());
    EXPECT_EQ(dialog->Zoom(), 50); // paging keeps the zoom
    dialog->PreviousButton()->click();
    EXPECT_EQ(dialog->Page(), 2);
    EXPECT_EQ(lastRun().startPage, 2);
}

TEST_F(cdlgPreviewTest, TypedZoomIsCheckedAgainstItsRange)
{
    struct Case {
        const char* typed;
        bool taken;
        int zoom;
    };
    // A percent sign and a trailing blank are accepted; 5 and 250 lie outside the range, and the
    // last two are not numbers at all.
    const Case cases[] = {
        {"50%", true, 50}, {"50", true, 50}, {"75 ", true, 75}, {"5", false, 0},
        {"250", false, 0}, {"", false, 0},   {"abc", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Each case starts on a new dialog, so an accepted zoom cannot become the starting value
        // of the next case.
        open(2);
        const int before = dialog->Zoom();
        const std::size_t runsBefore = source->runs.size();
        sink.messages.clear();
        typeZoom(QString::fromUtf8(c.typed));
        if (c.taken) {
            EXPECT_TRUE(sink.messages.empty());
            EXPECT_EQ(dialog->Zoom(), c.zoom);
            // A typed zoom never counts as a list choice: 50 gives -1 although the list has 50 %
            // as choice 4.
            EXPECT_EQ(dialog->ZoomChoice(), -1);
            EXPECT_EQ(dialog->LastZoom(), c.zoom);
            EXPECT_EQ(lastRun().formScale, c.zoom);
            EXPECT_EQ(dialog->ZoomBox()->currentText(), QString::number(c.zoom) + "%");
        } else {
            ASSERT_EQ(sink.messages.size(), 1u);
            EXPECT_NE(sink.messages[0].text.find("倍率"), std::string::npos);
            EXPECT_EQ(dialog->Zoom(), before);
            // A refused entry must not even redraw the page at the old zoom.
            EXPECT_EQ(source->runs.size(), runsBefore);
        }
    }
}

TEST_F(cdlgPreviewTest, AnEmptyZoomGetsTheRangeMessage)
{
    open(2);
    typeZoom("5");
    ASSERT_EQ(sink.messages.size(), 1u);
    // Copied, because clearing the messages would destroy the text that the second one is compared
    // with.
    const std::string rangeMessage = sink.messages[0].text;
    sink.messages.clear();
    typeZoom("");
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, rangeMessage);
    // An empty text read as the number 0 must not reach the zoom.
    EXPECT_NE(dialog->Zoom(), 0);
}

TEST_F(cdlgPreviewTest, ClickingThePageTogglesFullSizeAndResizingKeepsIt)
{
    open(2);
    dialog->SelectZoomChoice(5); // 25 %
    QTest::mouseClick(dialog->DrawingBox(), Qt::LeftButton);
    EXPECT_EQ(dialog->Zoom(), 100);
    EXPECT_EQ(dialog->ZoomBox()->currentText(), QStringLiteral("100%"));
    QTest::mouseClick(dialog->DrawingBox(), Qt::LeftButton);
    EXPECT_EQ(dialog->Zoom(), 25);

    dialog->SelectZoomChoice(8);
    const int fit = dialog->Zoom();
    // If the fit happened to be 100, the click below would prove nothing.
    ASSERT_NE(fit, 100);
    dialog->ClickPage();
    EXPECT_EQ(dialog->Zoom(), 100);
    // Resizing would recalculate a fitted zoom; after the click the page is at full size and has
    // to stay there.
    dialog->resize(dialog->width() + 80, dialog->height() + 80);
    QApplication::processEvents();
    EXPECT_EQ(dialog->Zoom(), 100);

    dialog->SelectZoomChoice(2); // 100 % from the list: a click changes nothing
    const std::size_t runs = source->runs.size();
    dialog->ClickPage();
    EXPECT_EQ(dialog->Zoom(), 100);
    EXPECT_EQ(source->runs.size(), runs);
}

TEST_F(cdlgPreviewTest, ScrollStepsFollowTheRange)
{
    open(1);
    dialog->SelectZoomChoice(6); // 10 %: smaller than the viewport
    EXPECT_EQ(dialog->HorizontalBar()->maximum(), 0);
    EXPECT_EQ(dialog->VerticalBar()->maximum(), 0);
    // With a range of 0 a tenth and a fiftieth are 0 too, so the steps are held at 1.
    EXPECT_EQ(dialog->HorizontalBar()->pageStep(), 1);
    EXPECT_EQ(dialog->VerticalBar()->singleStep(), 1);

    dialog->SelectZoomChoice(0); // 200 %
    QScrollBar* bar = dialog->VerticalBar();
    // The bars count in twips, 15 to a pixel: a viewport 400 pixels high covers 6000 twips of the
    // doubled page height.
    const int range = 2 * cdlgPreview::kPageHeightTwips - dialog->Viewport()->height() * 15;
    EXPECT_NEAR(bar->maximum(), range, 15);
    // A maximum of 30000, for example, gives a page step of 3000 and a single step of 600.
    EXPECT_NEAR(bar->pageStep(), bar->maximum() / 10, 1);
    EXPECT_NEAR(bar->singleStep(), bar->maximum() / 50, 1);
    bar->setValue(bar->maximum());
    // The box moves up by the bar's value turned back into pixels: 30000 twips put it at -2000.
    EXPECT_EQ(dialog->DrawingBox()->y(), -static_cast<int>(std::lround(bar->maximum() / 15.0)));
}

TEST_F(cdlgPreviewTest, PrintingRunsAtFullSizeAndReturnsToTheZoomAndPage)
{
    open(3);
    dialog->SelectZoomChoice(5); // 25 %
    dialog->NextButton()->click();
    dialog->PrintButton()->click();
    // Without print jobs given the print dialog would ask: the recording
    // source stands in for the run, so none opens.
    const RunSeen& printed = lastRun();
    // The print has to be the last run recorded, so going back to 25 % and page 2 may not add a
    // drawing of its own.
    EXPECT_EQ(printed.startPage, 0);
    EXPECT_EQ(printed.outputMode, 1);
    EXPECT_EQ(printed.zoom, 100);
    EXPECT_EQ(printed.outDevice, 2);
    EXPECT_EQ(printed.formScale, 100);
    EXPECT_EQ(dialog->Zoom(), 25);
    EXPECT_EQ(dialog->Page(), 2);
    EXPECT_TRUE(dialog->isVisible());
    // Paging on shows that the screen device and the 25 % scale are in force again for the next
    // drawing, not just in the dialog's getters.
    dialog->NextButton()->click();
    EXPECT_EQ(lastRun().outDevice, 1);
    EXPECT_EQ(lastRun().formScale, 25);
    EXPECT_EQ(lastRun().outputMode, 0);
    EXPECT_EQ(lastRun().startPage, 3);
}

} // namespace
} // namespace tarvek::anchor::forms::preview_dialog_test
