// End to end offscreen, as the CAD export's dialog uses its preview: a
// control window fed the export's section drawing is shown, zoomed one wheel
// notch, panned with the middle button and reset from its menu; its drawing
// saved as .dvx and as DXF is loaded by a second window, which reads back
// every layer's count and every line's and arc's place; the kinds the
// control does not write answer 0 with their texts and leave no file.

#include "cad/drawingcontrol/forms/Ct_dr5gen6Window.h"
#include "cad/drawingcontrol/tests/ExportSequence.h"
#include "cad/drawingcontrol/tests/ExportSequenceCheck.h"

#include "testsupport/ScratchDir.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace tarvek::cad {
namespace {

using namespace export_sequence;

// On screen an entity by layer (line type -1) is drawn with line type 0's
// pen, green on the black ground; the radius lines of the slip circle, of
// the added line type 9, with its own RGB(255, 0, 255).
constexpr QRgb kExportE2eByLayerGreen = 0xFF00FF00;
constexpr QRgb kExportE2eArcTypeMagenta = 0xFFFF00FF;
// Line type 10's colour, RGB(255, 255, 0), solid.
constexpr QRgb kExportE2eFrameTypeYellow = 0xFFFFFF00;

class ExportE2eRecordingSink : public MessageSink {
public:
    void Tell(const std::string& text) override { told.push_back(text); }
    std::vector<std::string> told;
};

class ExportEndToEndTest : public ::testing::Test {
protected:
    ExportEndToEndTest()
    {
        // The dialog's preview: wheel zoom on, no scroll bars.
        window.Control().SetMouseWheel(-1);
        fed = FeedExportSequence(window.Control());
        window.resize(640, 480);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        // Failures are read here rather than shown in a box no one closes.
        window.Control().SetMessageSink(&sink);
        // The preview zooms to the drawing once it has its size.
        window.Control().ZoomSizeInit();
        Paint(window);
    }

    static void Paint(Ct_dr5gen6Window& w)
    {
        w.viewport()->repaint();
        QApplication::processEvents();
    }

    void Wheel(int delta, const QPoint& at)
    {
        QWheelEvent wheel(QPointF(at), QPointF(window.viewport()->mapToGlobal(at)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(window.viewport(), &wheel);
    }

    void Mouse(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, const QPoint& at)
    {
        QMouseEvent event(type, QPointF(at), QPointF(window.viewport()->mapToGlobal(at)), button, held, Qt::NoModifier);
        QApplication::sendEvent(window.viewport(), &event);
    }

    QPoint Device(const CDPoint& paper)
    {
        const CDPoint d = window.Control().View().PapToView(paper);
        return QPoint(static_cast<int>(std::lround(d.x)), static_cast<int>(std::lround(d.y)));
    }

    static int CountColour(const Ct_dr5gen6Window& w, QRgb colour)
    {
        const QImage& picture = w.Picture();
        int n = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                n += picture.pixel(x, y) == colour ? 1 : 0;
            }
        }
        return n;
    }

    // A pixel of the colour within two pixels of p: a line of four width
    // numbers is drawn a few pixels wide about its middle.
    bool ColourNear(const Ct_dr5gen6Window& w, const QPoint& p, QRgb colour) const
    {
        const QImage& picture = w.Picture();
        for (int dy = -2; dy <= 2; ++dy) {
            for (int dx = -2; dx <= 2; ++dx) {
                const QPoint q(p.x() + dx, p.y() + dy);
                if (picture.valid(q) && picture.pixel(q) == colour) {
                    return true;
                }
            }
        }
        return false;
    }

    ::tarvek::test_support::ScratchDir scratch;
    ExportE2eRecordingSink sink;
    Ct_dr5gen6Window window;
    ExportSequenceFed fed;
};

// The sheet's edge is the drawing's outermost entity (0, 0) to (841, 594)
// mm; zoomed to the drawing, the window is centred on the sheet's centre
// and fits it by the tighter of its two sides, all of it in the window.
TEST_F(ExportEndToEndTest, ThePreviewShowsTheWholeSheet)
{
    const CViewInfo& view = window.Control().View();
    const int w = view.GetClientWidth();
    const int h = view.GetClientHeight();
    ASSERT_GT(w, 0);
    ASSERT_GT(h, 0);
    EXPECT_NEAR(view.GetZoom(), std::min(w / 841.0, h / 594.0), 1e-12);
    EXPECT_NEAR(view.GetOrigin().x, 420.5, 1e-9);
    EXPECT_NEAR(view.GetOrigin().y, 297.0, 1e-9);
    for (const CDPoint& corner : {CDPoint(0.0, 0.0), CDPoint(841.0, 0.0), CDPoint(0.0, 594.0), CDPoint(841.0, 594.0)}) {
        const QPoint d = Device(corner);
        EXPECT_GE(d.x(), 0);
        EXPECT_LE(d.x(), w);
        EXPECT_GE(d.y(), 0);
        EXPECT_LE(d.y(), h);
    }
    EXPECT_TRUE(ColourNear(window, Device(CDPoint(0.0, 297.0)), kExportE2eByLayerGreen));
    EXPECT_TRUE(ColourNear(window, Device(CDPoint(420.5, 594.0)), kExportE2eByLayerGreen));
    EXPECT_GT(CountColour(window, kExportE2eArcTypeMagenta), 0);
    // The preview's wheel mode -1 zooms but gives the window no scroll bars.
    EXPECT_FALSE(window.horizontalScrollBar()->isVisible());
    EXPECT_FALSE(window.verticalScrollBar()->isVisible());
    EXPECT_TRUE(sink.told.empty());
}

TEST_F(ExportEndToEndTest, ZoomedPannedAndResetTheViewComesBack)
{
    const CViewInfo& view = window.Control().View();
    const double zoom0 = view.GetZoom();
    const CDPoint origin0 = view.GetOrigin();

    // One notch forward: 120 x 0.001 + 1.008 = 1.128, about the pointer
    // moved by (4, 4), whose sheet point stays where it was.
    const QPoint pointer(200, 150);
    const CDPoint underPointer = view.ViewToPap(CDPoint(204.0, 154.0));
    Wheel(120, pointer);
    EXPECT_NEAR(view.GetZoom(), zoom0 * 1.128, 1e-12 * zoom0);
    const CDPoint stillThere = view.ViewToPap(CDPoint(204.0, 154.0));
    EXPECT_NEAR(stillThere.x, underPointer.x, 1e-9);
    EXPECT_NEAR(stillThere.y, underPointer.y, 1e-9);
    Paint(window);

    // Middle button from (300, 200) to (340, 180): the sheet follows the
    // pointer at the same zoom.
    const double zoom1 = view.GetZoom();
    const CDPoint originBeforePan = view.GetOrigin();
    const CDPoint grabbed = view.ViewToPap(CDPoint(300.0, 200.0));
    Mouse(QEvent::MouseButtonPress, Qt::MiddleButton, Qt::MiddleButton, QPoint(300, 200));
    EXPECT_TRUE(window.Control().IsPanning());
    Mouse(QEvent::MouseMove, Qt::NoButton, Qt::MiddleButton, QPoint(340, 180));
    Mouse(QEvent::MouseButtonRelease, Qt::MiddleButton, Qt::NoButton, QPoint(340, 180));
    EXPECT_FALSE(window.Control().IsPanning());
    EXPECT_DOUBLE_EQ(view.GetZoom(), zoom1);
    const CDPoint followed = view.ViewToPap(CDPoint(340.0, 180.0));
    EXPECT_NEAR(followed.x, grabbed.x, 1e-9);
    EXPECT_NEAR(followed.y, grabbed.y, 1e-9);
    // 40 pixels right and 20 up move the origin as much of the sheet left
    // and down.
    EXPECT_NEAR(view.GetOrigin().x, originBeforePan.x - 40.0 / zoom1, 1e-9);
    EXPECT_NEAR(view.GetOrigin().y, originBeforePan.y - 20.0 / zoom1, 1e-9);
    Paint(window);

    // "初期状態に戻す" shows the whole drawing again.
    std::unique_ptr<QMenu> menu = window.MakeContextMenu();
    ASSERT_TRUE(menu);
    QAction* reset = nullptr;
    for (QAction* a : menu->actions()) {
        if (a->text() == QStringLiteral("初期状態に戻す")) {
            reset = a;
        }
    }
    ASSERT_NE(reset, nullptr);
    ASSERT_EQ(menu->actions().size(), 1);
    reset->trigger();
    EXPECT_NEAR(view.GetZoom(), zoom0, 1e-12 * zoom0);
    EXPECT_NEAR(view.GetOrigin().x, origin0.x, 1e-9);
    EXPECT_NEAR(view.GetOrigin().y, origin0.y, 1e-9);
    Paint(window);
    EXPECT_TRUE(ColourNear(window, Device(CDPoint(0.0, 297.0)), kExportE2eByLayerGreen));
    EXPECT_TRUE(sink.told.empty());
}

// The host changes the drawing through the control's members alone and
// then asks for UpdateView: the next paint shows the new entity.
TEST_F(ExportEndToEndTest, AnEntityAddedAfterShowingAppearsAtUpdateView)
{
    // Real (-15, 40) to (-5, 40) m: sheet (70.5, 547) to (170.5, 547) mm,
    // an empty corner of the sheet.
    const QPoint middle = Device(CDPoint(120.5, 547.0));
    EXPECT_FALSE(ColourNear(window, middle, kExportE2eFrameTypeYellow));
    window.Control().SetPropLayer(10);
    window.Control().SetPropLineType(fed.frameLineType);
    window.Control().CreateLine();
    window.Control().AddPoint(-15.0, 40.0);
    window.Control().AddPoint(-5.0, 40.0);
    window.Control().EntryShape();
    window.Control().UpdateView();
    QApplication::processEvents();
    EXPECT_TRUE(ColourNear(window, middle, kExportE2eFrameTypeYellow));
    std::int32_t count = 0;
    EXPECT_EQ(window.Control().GetLayerInfo(10, &count), "Paper");
    EXPECT_EQ(count, 2);
}

struct ExportE2eFile {
    const char* name;
    ExportSequenceLayerNumbers numbers;
};

// The dialog's round trip: the drawing saved by the shown control and loaded
// by a second window, which shows it too.
TEST_F(ExportEndToEndTest, SavedAndLoadedByASecondWindowTheDrawingIsTheSame)
{
    Wheel(120, QPoint(100, 100));
    const ExportE2eFile rows[] = {
        {"section.dvx", ExportSequenceLayerNumbers::Kept},
        {"section.dxf", ExportSequenceLayerNumbers::ByExportName},
    };
    for (const ExportE2eFile& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string path = scratch.file(row.name).string();
        ASSERT_EQ(window.Control().SaveFile(path), 1) << window.Control().LastFailure();

        ExportE2eRecordingSink secondSink;
        Ct_dr5gen6Window second;
        second.resize(640, 480);
        second.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&second));
        second.Control().SetMessageSink(&secondSink);
        if (row.numbers == ExportSequenceLayerNumbers::Kept) {
            ASSERT_EQ(second.Control().LoadFile(path), 1) << second.Control().LastFailure();
            // The file keeps the sheet's origins; the host sets the mode.
            EXPECT_DOUBLE_EQ(second.Control().GetFieldOrignX(), kExportSequenceRealX);
            EXPECT_DOUBLE_EQ(second.Control().GetFieldOrignY(), kExportSequenceRealY);
            second.Control().SetCoordSpacifyRealscale(1, kExportSequencePaperX, kExportSequencePaperY,
                                                      kExportSequenceRealX, kExportSequenceRealY);
        } else {
            // The DXF holds the section in metres and says so: read back in
            // metres, at the origins a DXF load leaves (0, 0).
            second.Control().SetCoordSpacifyRealscale(1, 0.0, 0.0, 0.0, 0.0);
            second.Control().SetPropScale(kExportSequenceScale);
            ASSERT_EQ(second.Control().LoadFile(path), 1) << second.Control().LastFailure();
            EXPECT_DOUBLE_EQ(second.Control().GetFieldOrignX(), 0.0);
            EXPECT_DOUBLE_EQ(second.Control().GetFieldOrignY(), 0.0);
        }
        second.Control().ZoomSizeInit();
        Paint(second);
        ExpectExportSequenceReadBack(second.Control(), fed, row.numbers);
        EXPECT_TRUE(secondSink.told.empty());
    }
    EXPECT_TRUE(sink.told.empty());
}

// The dialog's own round: its hidden engine composes and saves to the
// temporary file, the preview loads it and zooms to it; after a change of
// the title only (no zoom) both are emptied, the engine composes again with
// the same two line-type numbers, and the preview shows the new drawing
// alone at the zoom it had.
TEST_F(ExportEndToEndTest, TheDialogComposesAgainThroughItsTemporaryFile)
{
    ExportE2eRecordingSink engineSink;
    Ct_dr5gen6Ctrl engine;
    engine.SetMessageSink(&engineSink);
    ExportE2eRecordingSink previewSink;
    Ct_dr5gen6Window preview;
    preview.Control().Initialize();
    preview.Control().SetMouseWheel(-1);
    preview.resize(500, 400);
    preview.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
    preview.Control().SetMessageSink(&previewSink);
    const std::string temporary = scratch.file("tmpdr5.dvx").string();

    FeedExportSequence(engine);
    ASSERT_EQ(engine.SaveFile(temporary), 1) << engine.LastFailure();
    ASSERT_EQ(preview.Control().LoadFile(temporary), 1) << preview.Control().LastFailure();
    preview.Control().ZoomSizeInit();
    preview.Control().UpdateView();
    Paint(preview);
    const double zoom = preview.Control().View().GetZoom();

    preview.Control().DeleteAll();
    ExportSequenceOptions again;
    again.title = "B-B断面";
    again.initialise = false;
    const ExportSequenceFed fed2 = FeedExportSequence(engine, again);
    EXPECT_EQ(fed2.arcLineType, 9);
    EXPECT_EQ(fed2.frameLineType, 10);
    ASSERT_EQ(engine.SaveFile(temporary), 1) << engine.LastFailure();
    ASSERT_EQ(preview.Control().LoadFile(temporary), 1) << preview.Control().LastFailure();
    preview.Control().UpdateView();
    Paint(preview);
    EXPECT_DOUBLE_EQ(preview.Control().View().GetZoom(), zoom);

    preview.Control().SetCoordSpacifyRealscale(1, kExportSequencePaperX, kExportSequencePaperY, kExportSequenceRealX,
                                               kExportSequenceRealY);
    ExpectExportSequenceReadBack(preview.Control(), fed2, ExportSequenceLayerNumbers::Kept);
    ExpectExportSequenceReadBack(engine, fed2, ExportSequenceLayerNumbers::Kept);
    EXPECT_TRUE(engineSink.told.empty());
    EXPECT_TRUE(previewSink.told.empty());
}

struct ExportE2eRefusal {
    const char* name;
    const char* text;
};

TEST_F(ExportEndToEndTest, KindsNotWrittenAnswerZeroAndLeaveNoFile)
{
    // DWG where no converter is installed, and a kind the control has not.
    const ::tarvek::test_support::ScratchDir noConverters;
    DwgExchange exchange;
    exchange.searchPath = noConverters.path().string();
    exchange.temporaryFolder = noConverters.path();
    window.Control().SetDwgExchange(exchange);
    const ExportE2eRefusal rows[] = {
        {"section.dwg", "保存に失敗しました: DWG形式で保存するには変換プログラムが必要です。ODA File Converter か "
                        "LibreDWG（dxf2dwg）をインストールするか、設定の「DWG変換プログラムの設定」でその場所を指定して"
                        "ください。"},
        {"section.txt", "対応していないファイル形式です: section.txt"},
    };
    for (const ExportE2eRefusal& row : rows) {
        SCOPED_TRACE(row.name);
        sink.told.clear();
        const std::filesystem::path path = scratch.file(row.name);
        EXPECT_EQ(window.Control().SaveFile(path.string()), 0);
        EXPECT_EQ(window.Control().LastFailure(), row.text);
        EXPECT_EQ(sink.told, std::vector<std::string>{row.text});
        EXPECT_FALSE(std::filesystem::exists(path));
    }
    // The window still shows the drawing as composed.
    Paint(window);
    ExpectExportSequenceReadBack(window.Control(), fed, ExportSequenceLayerNumbers::Kept);
    EXPECT_TRUE(ColourNear(window, Device(CDPoint(0.0, 297.0)), kExportE2eByLayerGreen));
}

} // namespace
} // namespace tarvek::cad
