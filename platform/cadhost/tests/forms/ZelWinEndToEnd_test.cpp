// End to end in the CAD program's window (offscreen): a line drawn by mouse,
// undone and redone, saved, a new drawing, the file opened again; and the
// open of a large file with its progress window, cancelled.

#include "platform/cadhost/forms/ZelWinMainWindow.h"

#include "platform/cadhost/engine/DvxFile.h"
#include "platform/cadhost/forms/DrawingView.h"
#include "platform/cadhost/tests/EveryKindFixture.h"
#include "platform/cadhost/tests/forms/ViewTestLineCommand.h"

#include "platform/cadcore/Drawing.h"
#include "testsupport/ScratchDir.h"

#include <QMenuBar>
#include <QProgressDialog>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>

namespace tarvek::cad {
namespace {

// QRgb is laid out as 0xAARRGGBB, so the leading FF is the full opacity that a picture's pixel has
// to match as well.
constexpr QRgb kZelWinE2eGreen = 0xFF00FF00; // line type 0's display colour
constexpr QRgb kZelWinE2eBlack = 0xFF000000;

// Runs the whole window with one registered command. The hooks answer the message boxes and file
// dialogs, so no test waits for a user, and the helpers turn paper points into pixels and strokes
// into text for comparison.
class ZelWinEndToEndTest : public ::testing::Test {
protected:
    ZelWinEndToEndTest()
    {
        CommandEntry line;
        line.className = "CE2eLine";
        line.caption = "試験の直線";
        line.menuPath = "試験";
        line.factory = [] { return std::make_unique<view_test::ViewTestLineCommand>(); };
        registry.Register(std::move(line));
        registry.Loaded();
        window = std::make_unique<ZelWinMainWindow>(registry, profile);
        // The text is kept before the answer, so a test can prove that nothing was asked by
        // finding texts empty.
        window->SetMessageHook([this](QMessageBox& box) {
            texts.push_back(box.text());
            return QMessageBox::No;
        });
        // The paths are read when the dialog would open, so a test sets saveAs or openPath before
        // it triggers the menu item.
        window->SetFileDialogHook([this](bool save) { return save ? saveAs : openPath; });
        window->resize(900, 700);
        window->show();
        // An EXPECT, since GoogleTest's ASSERT macros return from the function and cannot stand in
        // a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    // Compares only the start of the text, so a mnemonic or dots after the name do not matter.
    // Returns null when no item fits.
    QAction* FileItem(const QString& startsWith)
    {
        for (QAction* top : window->menuBar()->actions())
            if (top->menu() && top->text().startsWith(QStringLiteral("ファイル")))
                for (QAction* a : top->menu()->actions())
                    if (a->text().startsWith(startsWith))
                        return a;
        return nullptr;
    }
    // Uses the view as it is at the call. A pixel worked out before the view changes is stale, so
    // the tests ask again after a new drawing or an open.
    QPoint Device(const CDPoint& paper)
    {
        const CDPoint d = window->DrawingWindow().View().PapToView(paper);
        return QPoint(static_cast<int>(std::lround(d.x)), static_cast<int>(std::lround(d.y)));
    }
    // A pixel of the colour within one pixel of p: a line on whole device
    // coordinates may fall on either neighbouring row.
    bool ColourNear(const QPoint& p, QRgb colour)
    {
        // The pixels around p are read too, so p has to lie at least one pixel inside the picture.
        const QImage& picture = window->DrawingWindow().Picture();
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (picture.pixel(p.x() + dx, p.y() + dy) == colour)
                    return true;
        return false;
    }
    bool GreenNear(const QPoint& p) { return ColourNear(p, kZelWinE2eGreen); }
    std::vector<std::string> Described()
    {
        std::vector<std::string> out;
        // Erased strokes can still stand in the list, so they are skipped; otherwise an undone
        // line would count as part of the drawing.
        for (const CStroke& s : window->Drawing().Data().Manage().GetStrokeList())
            if (!CObjManage::IsErased(s))
                out.push_back(test_support::DescribeStroke(s));
        return out;
    }

    CommandRegistry registry;
    AppProfile profile;
    // Declared after registry and profile, which its constructor takes: members are destroyed in
    // reverse order, so the window goes before them.
    std::unique_ptr<ZelWinMainWindow> window;
    std::vector<QString> texts;
    QString saveAs;
    QString openPath;
    tarvek::test_support::ScratchDir dir;
};

TEST_F(ZelWinEndToEndTest, ALineDrawnByMouseIsUndoneRedoneSavedAndOpenedAgainEqual)
{
    DrawingView& view = window->DrawingWindow();
    // 2 pixels a millimetre about the sheet's centre.
    view.View().SetOrigin(CDPoint(0.0, 0.0));
    view.View().SetZoom(2.0);
    view.ViewChanged();
    ASSERT_TRUE(window->StartCommand("試験の直線"));
    const QPoint start = Device(CDPoint(0, 0));
    const QPoint end = Device(CDPoint(40, 20));
    QTest::mouseMove(&view, start);
    QTest::mouseClick(&view, Qt::LeftButton, {}, start);
    // The first click brought the command's count to 1, so this move draws the rubber band. The
    // second click then sets the end and enters the line through EntryCommand.
    QTest::mouseMove(&view, end);
    QTest::mouseClick(&view, Qt::LeftButton, {}, end);

    const CObjManage& manage = window->Drawing().Data().Manage();
    ASSERT_EQ(manage.GetLiveCount(), 1);
    // A cast to a reference throws when the stroke is no CLine, which fails the test here.
    const auto& line = dynamic_cast<const CLine&>(manage.GetStrokeList().GetAt(0));
    ASSERT_EQ(line.GetSize(), 2);
    // Half a pixel of rounding is a quarter of a millimetre.
    EXPECT_NEAR(line.GetPt(0).x, 0.0, 0.25);
    EXPECT_NEAR(line.GetPt(0).y, 0.0, 0.25);
    EXPECT_NEAR(line.GetPt(1).x, 40.0, 0.25);
    EXPECT_NEAR(line.GetPt(1).y, 20.0, 0.25);
    const QPoint middle = Device(CDPoint(20, 10));
    EXPECT_TRUE(GreenNear(middle));

    window->Undo();
    EXPECT_EQ(manage.GetLiveCount(), 0);
    // The picture is read as well as the count, so an undo that left the old line painted would
    // fail.
    EXPECT_FALSE(GreenNear(middle));
    window->Redo();
    ASSERT_EQ(manage.GetLiveCount(), 1);
    EXPECT_TRUE(GreenNear(middle));
    const std::vector<std::string> drawn = Described();

    saveAs = QString::fromStdString(dir.file("line.dvx").string());
    FileItem(QStringLiteral("名前を付けて保存"))->trigger();
    ASSERT_TRUE(std::filesystem::exists(dir.file("line.dvx")));
    // The save has to clear the flag, or the new drawing below would ask about changes and texts
    // would not stay empty.
    EXPECT_FALSE(window->Drawing().IsModified());

    FileItem(QStringLiteral("新規"))->trigger();
    EXPECT_EQ(window->Drawing().Data().Manage().GetLiveCount(), 0);
    EXPECT_EQ(window->Drawing().Path(), "");
    EXPECT_FALSE(GreenNear(Device(CDPoint(20, 10))));

    openPath = saveAs;
    FileItem(QStringLiteral("開く"))->trigger();
    EXPECT_TRUE(texts.empty()) << "nothing was asked or refused";
    EXPECT_EQ(window->Drawing().Path(), saveAs.toStdString());
    EXPECT_EQ(Described(), drawn);
    EXPECT_TRUE(GreenNear(Device(CDPoint(20, 10)))) << "the opened drawing shows the line";
    // (-20, -10) lies on the same straight line, mirrored about the start, so a line drawn too
    // long would show there.
    EXPECT_TRUE(ColourNear(Device(CDPoint(-20, -10)), kZelWinE2eBlack)) << "and nothing beyond its start";
}

TEST_F(ZelWinEndToEndTest, ACancelledOpenOfALargeFileLeavesDrawingPathAndTitleAsTheyWere)
{
    // Enough lines for a file above the size that shows the progress.
    DrawingData large;
    // Lays unit lines in 100 rows of 200: i = 401 gives (1, 2)-(2, 2).
    for (int i = 0; i < 20000; ++i)
        large.Manage().AddTail(CComBase::CreateOneLine(i % 200, i / 200, i % 200 + 1, i / 200));
    const std::string path = dir.file("large.dvx").string();
    WriteDvxFile(large, path);
    // Below this size no progress window would appear and the cancel would have nothing to press.
    ASSERT_GT(std::filesystem::file_size(path), kOpenProgressFromBytes);

    saveAs = QString::fromStdString(dir.file("open.dvx").string());
    window->Drawing().AddEntity(CComBase::CreateOneLine(0, 0, 10, 10));
    ASSERT_TRUE(window->SaveAs());
    // Added after the save, so the drawing has a path and unsaved changes at once, and a cancelled
    // open could spoil either.
    window->Drawing().AddEntity(CComBase::CreateOneLine(0, 10, 10, 0));
    const QString title = window->windowTitle();
    const std::vector<std::string> before = Described();
    ASSERT_TRUE(window->Drawing().IsModified());

    // The press of the progress window's cancel, as soon as it is shown.
    int presses = 0;
    QTimer cancel;
    QObject::connect(&cancel, &QTimer::timeout, [&] {
        if (auto* progress = window->findChild<QProgressDialog*>()) {
            progress->cancel();
            ++presses;
        }
    });
    // An interval of 0 fires whenever events are processed. OpenDrawingFile returns only when it
    // is done, so the press has to come from the events it handles while reading.
    cancel.start(0);
    EXPECT_FALSE(window->OpenDrawingFile(QString::fromStdString(path)));
    // Stopped before the second open, which the timer would cancel too.
    cancel.stop();
    EXPECT_GE(presses, 1) << "the open showed its progress";
    EXPECT_TRUE(texts.empty()) << "a cancel says nothing";
    EXPECT_EQ(Described(), before);
    EXPECT_TRUE(window->Drawing().IsModified());
    EXPECT_EQ(window->Drawing().Path(), saveAs.toStdString());
    EXPECT_EQ(window->windowTitle(), title);

    // Not cancelled, the same file opens.
    window->Drawing().SetModified(false);
    EXPECT_TRUE(window->OpenDrawingFile(QString::fromStdString(path)));
    EXPECT_EQ(window->Drawing().Data().Manage().GetLiveCount(), 20000);
    EXPECT_EQ(window->Drawing().Path(), path);
}

} // namespace
} // namespace tarvek::cad
