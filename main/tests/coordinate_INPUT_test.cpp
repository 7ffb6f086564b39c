// The automatic-calculation window offscreen: typing a section into its
// tables, the flow's third button with a fake search, the lock while a
// search runs, and the result view without patterns.

#include "main/data/DesignCase.h"
#include "main/section/forms/Norimen_Select.h"
#include "main/section/forms/SectionView.h"
#include "main/section/forms/coordinate_INPUT.h"
#include "main/shell/AutoCalcWindowImpl.h"
#include "main/tests/ShellReportsTestSupport.h"
#include "platform/reports/forms/ReportPreviewWindow.h"
#include "platform/widgets/FlatButton.h"
#include "platform/widgets/NumberBox.h"
#include "platform/widgets/SpreadGrid.h"
#include "platform/widgets/tests/WidgetTestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace tarvek::section {
namespace {

using widgets::SpreadGrid;

// A search that finds `patterns` patterns; `during` runs while it is busy.
class FakeSearch : public LayoutSearch {
public:
    explicit FakeSearch(casedata::DesignCase& c) : case_(c) {}
    bool ShowConditions() override
    {
        case_.LayoutSearchStarted = -1;
        return true;
    }
    void Run(SearchProgress& progress, SearchProgressView& view) override
    {
        progress.SearchStopRequested() = 0;
        view.SetProgressRange(patterns);
        view.SetProgressBarVisible(true);
        case_.SearchTables.PatternResultsSaved.assign(static_cast<std::size_t>(patterns), anchor::TypKekka{});
        for (int i = 0; i < patterns; ++i) {
            case_.SearchTables.PatternResultsSaved[static_cast<std::size_t>(i)].Dansuu =
                static_cast<std::int16_t>(i + 1);
            case_.SearchTables.StoredResultCount = static_cast<std::int16_t>(i + 1);
            view.SetProgressValue(i + 1);
            if (showResults) {
                // each pattern's result, its last row raised to the lower limit
                view.ShowSearchResult(
                    {4.5 + i, i == 1, "SEL-" + std::to_string(i), "T" + std::to_string(i), 100.0 + i, i + 1});
                std::vector<PatternRow> rows(static_cast<std::size_t>(i + 1), PatternRow{6.0, 10.5, 20.0, 0});
                rows.back().FreeLengthColour = 0xFF0000u;
                view.ShowRowLengthGrids(rows, {6.0 * (i + 1), 10.5 * (i + 1), "", "", 20.0, "θ" + std::to_string(i)});
            }
            view.ProcessEvents();
            if (during)
                during();
            if (progress.StopRequested == -1)
                break;
        }
        view.SetProgressBarVisible(false);
    }
    bool DrawPattern(int index, const anchor::TypKekka&, bool, PatternDrawing& out) override
    {
        drawn.push_back(index);
        out.VerticalSpacing = 2.5;
        out.Rows = {{8.0, 15.0, 30.0}};
        if (showResults) {
            // 9.0 above the upper limit (red), 5.0 raised (blue), 7.0 within
            out.Rows = {{9.0, 14.0, 30.0, 255}, {7.0, 12.0, 29.0, 0}, {5.0, 10.0, 28.0, 0xFF0000u}};
            // spacing 2.5: 10 / 2.5 x 21.0 = 84.00, 10 / 2.5 x 36.0 = 144.00
            out.Totals = {21.0, 36.0, "84.00", "144.00", 30.13, "すべり面の平均"};
        }
        return true;
    }

    casedata::DesignCase& case_;
    bool showResults = false;
    int patterns = 3;
    std::function<void()> during;
    std::vector<int> drawn;
};

class CountingResults : public ResultsWindow {
public:
    void Show() override { ++shown; }
    int shown = 0;
};

// Recognition of a fixed number of strata, every class set.
StrataCheck TwoStrata(const SlopeSection& section, bool)
{
    StrataCheck c;
    c.StrataRowCount = section.SectionLineCounts[kGroundSurfaceLine] >= 2 ? 2 : 0;
    c.Usable = c.StrataRowCount > 0;
    return c;
}

class AutoCalcWindowTest : public ::testing::Test {
protected:
    AutoCalcWindowTest()
    {
        parts.Case = &c;
        parts.RunState = &run;
        parts.MainWindow = &owner;
        parts.Messages = &sink;
        parts.Search = &search;
        parts.Results = &results;
        parts.Strata = TwoStrata;
        owner.show();
        impl = std::make_unique<AutoCalcWindowImpl>(parts);
    }
    ~AutoCalcWindowTest() override { impl.reset(); }

    coordinate_INPUT& open()
    {
        owner.setEnabled(false); // as the main window's command does
        EXPECT_TRUE(impl->Show(false));
        QCoreApplication::processEvents();
        return *impl->Window();
    }

    SpreadGrid* grid(const char* name) { return impl->Window()->findChild<SpreadGrid*>(QString::fromLatin1(name)); }

    // Types `text` into a cell as the user does: F2, the text, Enter.
    void enter(SpreadGrid* g, int col, int row, const QString& text)
    {
        widgets::testing::typeIntoCell(g, col, row, text);
    }

    void typeLine(const char* gridName, SectionTab tab, const std::vector<std::pair<double, double>>& points)
    {
        impl->Window()->findChild<QTabWidget*>("SSTab1")->setCurrentIndex(static_cast<int>(tab));
        SpreadGrid* g = grid(gridName);
        ASSERT_NE(g, nullptr) << gridName;
        int row = 1;
        for (const auto& [x, y] : points) {
            enter(g, 1, row, QString::number(x));
            enter(g, 2, row, QString::number(y));
            ++row;
        }
    }

    QStringList boxes() const
    {
        QStringList t;
        for (const Message& m : sink.messages)
            t << QString::fromStdString(m.text);
        return t;
    }

    void clickFlow(int i)
    {
        auto* b = impl->Window()->findChild<widgets::FlatButton*>(QStringLiteral("TvFBFlow%1").arg(i));
        ASSERT_NE(b, nullptr);
        b->click();
        QCoreApplication::processEvents();
    }

    casedata::DesignCase c;
    shell::CaseRunState run;
    QWidget owner;
    RecordingMessageSink sink;
    FakeSearch search{c};
    CountingResults results;
    AutoCalcWindowParts parts;
    std::unique_ptr<AutoCalcWindowImpl> impl;
};

TEST_F(AutoCalcWindowTest, OpensModelessAboveTheDisabledMainWindow)
{
    coordinate_INPUT& w = open();
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.isEnabled()) << "the disabled main window must not disable it";
    EXPECT_FALSE(w.isModal());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("自動計算の地形条件"));
    w.findChild<QPushButton*>("CmdClose")->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(owner.isEnabled());
    EXPECT_EQ(c.AutoDesignChanged, -1);
}

TEST_F(AutoCalcWindowTest, TypedSectionThenTheThirdButtonsMessagesInOrder)
{
    open();
    clickFlow(2);
    typeLine("vaSpread3_0", SectionTab::Ground, {{0, 30}, {10, 30}, {30, 10}, {50, 10}});
    EXPECT_EQ(c.Section.SectionLineCounts[kGroundSurfaceLine], 4);
    EXPECT_EQ(c.Section.SectionLines(2, kGroundSurfaceLine), (typPoint2D{30.0, 10.0}));
    clickFlow(2);
    typeLine("vaSpread3_1", SectionTab::Slip, {{5, 30}, {40, 10}});
    EXPECT_EQ(grid("vaSpread3_1")->text(3, 2), QStringLiteral("直線")) << "a new slip point is straight";
    clickFlow(2);
    typeLine("vaSpread3_2", SectionTab::Anchorage, {{0, 20}, {50, 0}});
    clickFlow(2);
    // The range the slope-face dialog picks.
    c.Section.SlopeRanges[0].PointNo = {2, 3};
    clickFlow(2);
    EXPECT_EQ(
        boxes(),
        (QStringList{QStringLiteral("地表面が入力されていません。"), QStringLiteral("すべり面が入力されていません。"),
                     QStringLiteral("定着地盤が入力されていません。"),
                     QStringLiteral("のり面の設定が行なわれてません。[のり面指定]より指定してください。")}));
    EXPECT_EQ(results.shown, 1) << "the finished search opens the results window";
    EXPECT_EQ(c.SearchTables.StoredResultCount, 3);
    EXPECT_FALSE(impl->Window()->Busy());
    // The typed lines are drawn: four numbered ground points among them.
    EXPECT_GE(impl->Window()->Layers().Lines.size(), 8u);
}

// The strata recognised by the polygon library: a ground surface and one
// strata line across it give strata, which need their soil classes.
TEST_F(AutoCalcWindowTest, RecognisedStrataNeedTheirSoilClassesBeforeTheSearch)
{
    parts.Strata = nullptr; // the window's own recognition
    impl = std::make_unique<AutoCalcWindowImpl>(parts);
    coordinate_INPUT& w = open();
    typeLine("vaSpread3_0", SectionTab::Ground, {{0, 30}, {10, 30}, {30, 10}, {50, 10}});
    typeLine("vaSpread3_3", SectionTab::StrataLines, {{0, 20}, {50, 5}});
    EXPECT_EQ(c.Section.SectionLineCounts[kFirstStrataLine], 2);
    typeLine("vaSpread3_1", SectionTab::Slip, {{5, 30}, {40, 10}});
    typeLine("vaSpread3_2", SectionTab::Anchorage, {{0, 20}, {50, 0}});
    clickFlow(2);
    EXPECT_EQ(boxes(), QStringList{QStringLiteral("未設定の地質があります。地質の設定を行ってください。")});
    EXPECT_EQ(w.findChild<QTabWidget*>("SSTab1")->currentIndex(), static_cast<int>(SectionTab::Strata));
    ASSERT_GE(w.StrataRowCount(), 2);
    EXPECT_FALSE(w.Layers().Strata.empty()) << "the strata are drawn";

    sink.messages.clear();
    for (int i = 0; i < w.StrataRowCount(); ++i)
        c.Section.StrataSettings.SoilClass[static_cast<std::size_t>(i)] = 2;
    clickFlow(2);
    EXPECT_EQ(boxes(),
              QStringList{QStringLiteral("のり面の設定が行なわれてません。[のり面指定]より指定してください。")});
    sink.messages.clear();
    c.Section.SlopeRanges[0].PointNo = {2, 3};
    clickFlow(2);
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_EQ(results.shown, 1);
}

// The whole way as a user goes it: the ground and a strata line typed, the
// slip surface clicked on the view, the range picked in the slope-face
// dialog, the strata recognised by the polygon library; the third button
// then names what is missing until nothing is.
TEST_F(AutoCalcWindowTest, TypedAndClickedSectionPickedRangeAndStrataThenTheThirdButton)
{
    parts.Strata = nullptr; // the window's own recognition
    impl = std::make_unique<AutoCalcWindowImpl>(parts);
    coordinate_INPUT& w = open();
    auto* view = w.findChild<SectionView*>("vsDraw1");
    const auto click = [&](double x, double y) {
        const SectionViewTransform& t = view->transform();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->pixelOf(QPointF(t.ToDrawX(x), t.ToDrawY(y))).toPoint());
        QCoreApplication::processEvents();
    };
    typeLine("vaSpread3_0", SectionTab::Ground, {{0, 30}, {10, 30}, {30, 10}, {50, 10}});
    typeLine("vaSpread3_3", SectionTab::StrataLines, {{0, 20}, {50, 2}});

    w.findChild<QTabWidget*>("SSTab1")->setCurrentIndex(static_cast<int>(SectionTab::Slip));
    w.findChild<QCheckBox*>("Check2")->click();
    click(5.0, 30.0);
    click(40.0, 10.0);
    ASSERT_EQ(c.Section.SectionLineCounts[kSlipSurfaceLine], 2);
    EXPECT_NEAR(c.Section.SectionLines(0, kSlipSurfaceLine).X, 5.0, 0.1);
    EXPECT_NEAR(c.Section.SectionLines(1, kSlipSurfaceLine).Y, 10.0, 0.1);
    EXPECT_EQ(grid("vaSpread3_1")->text(3, 2), QStringLiteral("直線"));

    clickFlow(2);
    EXPECT_EQ(boxes(), QStringList{QStringLiteral("定着地盤が入力されていません。")});
    sink.messages.clear();
    typeLine("vaSpread3_2", SectionTab::Anchorage, {{0, 15}, {50, 0}});

    // The slope face from ground point 2 to 3, picked on the view.
    clickFlow(1);
    EXPECT_FALSE(w.findChild<QCheckBox*>("Check2")->isChecked()) << "the slope-face dialog ends the mouse input";
    auto* dialog = w.findChild<forms::Norimen_Select*>();
    ASSERT_NE(dialog, nullptr);
    click(10.2, 29.9);
    click(29.8, 10.1);
    dialog->findChild<QPushButton*>("CmdOK")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(c.Section.SlopeRanges[0].PointNo, (std::array<std::int16_t, 2>{2, 3}));
    EXPECT_TRUE(boxes().isEmpty()) << boxes().join(u'|').toStdString();

    clickFlow(2);
    EXPECT_EQ(boxes(), QStringList{QStringLiteral("未設定の地質があります。地質の設定を行ってください。")});
    EXPECT_EQ(w.findChild<QTabWidget*>("SSTab1")->currentIndex(), static_cast<int>(SectionTab::Strata));
    EXPECT_EQ(w.StrataRowCount(), 2) << "the ground closed at the bottom, cut by one strata line";
    EXPECT_FALSE(w.Layers().Strata.empty());

    sink.messages.clear();
    for (int i = 0; i < w.StrataRowCount(); ++i)
        c.Section.StrataSettings.SoilClass[static_cast<std::size_t>(i)] = 2;
    clickFlow(2);
    EXPECT_TRUE(boxes().isEmpty()) << boxes().join(u'|').toStdString();
    EXPECT_EQ(results.shown, 1) << "the finished search opens the results window";
}

// The buttons under a coordinate table edit the current line through the
// table rules and refill the table.
TEST_F(AutoCalcWindowTest, TableButtonsEditTheCurrentLine)
{
    for (int n = 1; n <= 3; ++n)
        StoreTypedPoint(c.Section, kGroundSurfaceLine, n, 10.0 * n, 5.0);
    coordinate_INPUT& w = open();
    SpreadGrid* g = grid("vaSpread3_0");
    EXPECT_EQ(g->text(1, 3), QStringLiteral("30.000"));
    const auto press = [&](int command) {
        w.findChild<QPushButton*>(QStringLiteral("TableCommand0_%1").arg(command))->click();
    };
    press(2); // 最後尾削除: no question
    EXPECT_EQ(c.Section.SectionLineCounts[kGroundSurfaceLine], 2);
    EXPECT_TRUE(g->text(1, 3).isEmpty());
    EXPECT_TRUE(sink.messages.empty());

    g->setActiveCell(1, 2);
    sink.answerWith = MessageAnswer::Yes;
    press(0); // 挿入: asks, then the midpoint of its neighbours
    EXPECT_EQ(boxes(), QStringList{QStringLiteral("2行目に座標を挿入します。")});
    EXPECT_EQ(c.Section.SectionLineCounts[kGroundSurfaceLine], 3);
    EXPECT_EQ(g->text(1, 2), QStringLiteral("15.000"));

    // The Delete key deletes the active row after asking; no other key does.
    sink.messages.clear();
    g->setActiveCell(1, 1);
    g->view()->setFocus();
    QTest::keyClick(g->view(), Qt::Key_Backspace);
    EXPECT_EQ(c.Section.SectionLineCounts[kGroundSurfaceLine], 3);
    QTest::keyClick(g->view(), Qt::Key_Delete);
    EXPECT_EQ(boxes(), QStringList{QStringLiteral("1行目の座標を削除してもいいですか？")});
    EXPECT_EQ(c.Section.SectionLineCounts[kGroundSurfaceLine], 2);
    EXPECT_EQ(g->text(1, 1), QStringLiteral("15.000"));

    // 全削除 after its question: every table empty, only the background drawn.
    w.findChild<QPushButton*>("CmdAllDelete")->click();
    EXPECT_EQ(c.Section.SectionLineCounts[kGroundSurfaceLine], 0);
    EXPECT_TRUE(g->text(1, 1).isEmpty());
    EXPECT_TRUE(w.Layers().Lines.empty());
    EXPECT_FALSE(w.Layers().Background.empty());
}

// A typed key replaces the coordinate the cell holds, a non-zero one and 0
// alike, whatever the grid's own setting was.
TEST_F(AutoCalcWindowTest, TypingIntoACoordinateReplacesIt)
{
    StoreTypedPoint(c.Section, kGroundSurfaceLine, 1, 12.5, 0.0);
    coordinate_INPUT& w = open();
    w.activateWindow();
    SpreadGrid* g = grid("vaSpread3_0");
    for (int col = 1; col <= 2; ++col) {
        g->setEditModeReplace(false);
        g->setActiveCell(col, 1);
        g->view()->setFocus();
        QTest::keyClick(g->view(), Qt::Key_5);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(g->text(col, 1), QStringLiteral("5.000")) << col;
    }
    EXPECT_EQ(c.Section.SectionLines(0, kGroundSurfaceLine), (typPoint2D{5.0, 5.0}));
}

// The mouse input's hint shows while "マウス入力" is ticked; it and the
// coordinate read-out are shown whole at the window's smallest size.
TEST_F(AutoCalcWindowTest, MouseInputHintKeepsTheReadOutWhole)
{
    coordinate_INPUT& w = open();
    auto* hint = w.findChild<QLabel*>("LblShiftHint");
    ASSERT_NE(hint, nullptr);
    EXPECT_FALSE(hint->isVisible());
    w.findChild<QCheckBox*>("Check2")->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(hint->isVisible());
    EXPECT_EQ(hint->text(), QStringLiteral("Shiftキーを押しながらクリックすると一番近い点を取得します"));
    auto* view = w.findChild<SectionView*>("vsDraw1");
    const SectionViewTransform& t = view->transform();
    const QPointF at = view->pixelOf(QPointF(t.ToDrawX(50.0), t.ToDrawY(14.3)));
    QMouseEvent move(QEvent::MouseMove, at, view->viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &move);
    QCoreApplication::processEvents();
    auto* readOut = w.findChild<QLabel*>("Label_ShowXY");
    ASSERT_TRUE(readOut->text().startsWith(QStringLiteral("( X , Y ) = ( ")));
    EXPECT_GE(readOut->width(), readOut->sizeHint().width()) << readOut->text().toStdString();
    EXPECT_GE(hint->width(), hint->sizeHint().width());
    w.findChild<QCheckBox*>("Check2")->click();
    EXPECT_FALSE(hint->isVisible());
}

TEST_F(AutoCalcWindowTest, StrataNamesShowWhole)
{
    coordinate_INPUT& w = open();
    SpreadGrid* strata = w.findChild<SpreadGrid*>("SpdTisou");
    const QFontMetrics metrics(strata->view()->font());
    EXPECT_GT(strata->columnWidth(2), metrics.horizontalAdvance(QStringLiteral("⑳層 中硬岩")));
}

TEST_F(AutoCalcWindowTest, TheReadOutFollowsThePointerOnTheViewOnly)
{
    coordinate_INPUT& w = open();
    auto* view = w.findChild<SectionView*>("vsDraw1");
    auto* readOut = w.findChild<QLabel*>("Label_ShowXY");
    const SectionViewTransform& t = view->transform();
    const QPointF at = view->pixelOf(QPointF(t.ToDrawX(20.0), t.ToDrawY(10.0)));
    QMouseEvent move(QEvent::MouseMove, at, view->viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &move);
    EXPECT_TRUE(readOut->text().startsWith(QStringLiteral("( X , Y ) = ( "))) << readOut->text().toStdString();
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(view->viewport(), &leave);
    EXPECT_TRUE(readOut->text().isEmpty()) << readOut->text().toStdString();
}

// The ground-surface tab carries the reports of the coordinate tables; they
// need no search result. Without the program's reports the buttons say so.
TEST_F(AutoCalcWindowTest, CoordinateTableReportsOnTheGroundTabWithoutReports)
{
    coordinate_INPUT& w = open();
    auto* groundPage = w.findChild<QTabWidget*>("SSTab1")->widget(static_cast<int>(SectionTab::Ground));
    for (const char* name : {"CmdZahyouPrint", "CmdZahyouWord"}) {
        sink.messages.clear();
        auto* b = groundPage->findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_NE(b, nullptr) << name;
        b->click();
        EXPECT_EQ(boxes(), QStringList{QStringLiteral("帳票出力はまだ使用できません。")}) << name;
        EXPECT_FALSE(w.Busy()) << name;
        EXPECT_TRUE(w.findChild<QWidget*>("vaSpread3_0")->isEnabled()) << name;
    }
}

// With them, the preview shows the tables of the section and the document
// breaks its pages where the preview does.
TEST_F(AutoCalcWindowTest, CoordinateTableReportsOfTheSection)
{
    struct Case {
        int points;
        int pages; // 96 points fill a page: three columns of 32 rows
    };
    for (const Case& k : {Case{6, 1}, Case{97, 2}, Case{300, 3}}) {
        SCOPED_TRACE(k.points);
        for (int p = 1; p <= k.points; ++p)
            StoreTypedPoint(c.Section, kGroundSurfaceLine, p, p, -p);
        test_support::KeepingDelivery kept;
        int previewPages = 0;
        bool waited = false;
        mainreports::forms::MainReportSources sources;
        sources.factoryDataDir = TARVEK_FACTORY_DATA_DIR;
        sources.designCase = [this]() -> casedata::DesignCase* { return &c; };
        sources.pageNumbers = [] { return true; };
        sources.window = [this]() -> QWidget* { return impl ? impl->Window() : nullptr; };
        sources.pumpEvents = [&waited] {
            for (QWidget* top : QApplication::topLevelWidgets())
                waited = waited || (top->objectName() == QStringLiteral("objWaitForm") && top->isVisible());
        };
        sources.delivery = [&kept](QWidget*, MessageSink&) {
            return std::make_unique<shell::reports_test::KeptDelivery>(kept);
        };
        sources.previewHooks.shown = [&previewPages](reports::ReportPreviewWindow& preview) {
            previewPages = preview.PageCount();
        };
        mainreports::forms::MainReportOutputs outputs(std::move(sources), sink);
        impl.reset();
        parts.Reports = &outputs;
        impl = std::make_unique<AutoCalcWindowImpl>(parts);
        coordinate_INPUT& w = open();
        auto* groundPage = w.findChild<QTabWidget*>("SSTab1")->widget(static_cast<int>(SectionTab::Ground));
        sink.messages.clear();
        groundPage->findChild<QPushButton*>(QStringLiteral("CmdZahyouPrint"))->click();
        groundPage->findChild<QPushButton*>(QStringLiteral("CmdZahyouWord"))->click();
        EXPECT_TRUE(boxes().isEmpty()) << boxes().join('|').toStdString();
        EXPECT_EQ(previewPages, k.pages);
        ASSERT_EQ(kept.calls, 1);
        EXPECT_TRUE(waited) << "the wait window is up while the document is written";
        EXPECT_EQ(shell::reports_test::PageBreaks(kept.bytes) + 1, previewPages);
        EXPECT_FALSE(w.Busy());
        EXPECT_TRUE(w.findChild<QWidget*>("vaSpread3_0")->isEnabled());
        w.close();
        impl.reset();
        parts.Reports = nullptr;
    }
}

// "のり面指定" opens the slope-face dialog modeless: the window is locked and
// refuses to close until the dialog closes.
TEST_F(AutoCalcWindowTest, SlopeFaceDialogLocksTheWindowUntilItCloses)
{
    StoreTypedPoint(c.Section, kGroundSurfaceLine, 1, 0.0, 10.0);
    coordinate_INPUT& w = open();
    clickFlow(1);
    EXPECT_EQ(w.findChildren<forms::Norimen_Select*>().size(), 0u) << "one ground point: nothing happens";
    StoreTypedPoint(c.Section, kGroundSurfaceLine, 2, 10.0, 0.0);
    clickFlow(1);
    auto* dialog = w.findChild<forms::Norimen_Select*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->isModal());
    EXPECT_TRUE(w.Busy());
    EXPECT_FALSE(w.close());
    // A click near ground point 2 on the view picks it for the range being
    // edited.
    auto* view = w.findChild<SectionView*>("vsDraw1");
    const SectionViewTransform& t = view->transform();
    const QPoint pixel = view->pixelOf(QPointF(t.ToDrawX(10.2), t.ToDrawY(0.1))).toPoint();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, pixel);
    EXPECT_EQ(c.Section.SlopeRangesWork[0].PointNo[0], 2);
    dialog->close();
    QCoreApplication::processEvents();
    EXPECT_FALSE(w.Busy());
    EXPECT_TRUE(w.findChild<QPushButton*>("CmdClose")->isEnabled());
}

TEST_F(AutoCalcWindowTest, LockedWhileTheSearchRunsAndCloseRefused)
{
    coordinate_INPUT& w = open();
    for (int line : {kGroundSurfaceLine, kSlipSurfaceLine, kAnchorageGroundLine}) {
        StoreTypedPoint(c.Section, line, 1, 0.0, 10.0);
        StoreTypedPoint(c.Section, line, 2, 10.0, 0.0);
    }
    c.Section.SlopeRanges[0].PointNo = {1, 2};
    bool checked = false;
    search.during = [&] {
        if (checked)
            return;
        checked = true;
        EXPECT_TRUE(w.Busy());
        EXPECT_TRUE(w.findChild<QProgressBar*>("ProgressBar1")->isVisible());
        EXPECT_TRUE(w.findChild<QPushButton*>("QuitCalcButton")->isVisible());
        EXPECT_FALSE(w.findChild<QPushButton*>("CmdClose")->isEnabled());
        EXPECT_FALSE(w.close()) << "the close box is refused while busy";
        EXPECT_TRUE(w.isVisible());
        // The stop button, answered Yes.
        sink.answerWith = MessageAnswer::Yes;
        w.findChild<QPushButton*>("QuitCalcButton")->click();
    };
    clickFlow(2);
    EXPECT_TRUE(checked);
    EXPECT_EQ(boxes(), QStringList{QStringLiteral("計算を中断してもよろしいですか？")});
    EXPECT_EQ(w.SearchState().StopRequested, -1);
    EXPECT_EQ(c.SearchTables.StoredResultCount, 1) << "stopped after the first pattern";
    EXPECT_EQ(results.shown, 0) << "a stopped search opens no results";
    EXPECT_FALSE(w.Busy());
    EXPECT_TRUE(w.findChild<QPushButton*>("CmdClose")->isEnabled());
    EXPECT_FALSE(w.findChild<QProgressBar*>("ProgressBar1")->isVisible());
    EXPECT_TRUE(w.close());
    EXPECT_TRUE(owner.isEnabled());
}

TEST_F(AutoCalcWindowTest, ResultSteppingWithoutPatternsShowsNothing)
{
    coordinate_INPUT& w = open();
    c.LayoutSearchStarted = -1;
    w.ClearKekkaList();
    for (const char* caption : {"》", "<", ">", "《", "再表示"}) {
        for (QPushButton* b : w.findChildren<QPushButton*>())
            if (b->text() == QString::fromUtf8(caption))
                b->click();
    }
    EXPECT_TRUE(search.drawn.empty());
    EXPECT_EQ(w.findChild<widgets::NumberBox*>("CounterTotal")->value(), 0.0);
    EXPECT_EQ(w.findChild<widgets::NumberBox*>("CounterCurrent")->value(), 0.0);
    EXPECT_TRUE(w.Layers().Result.empty());

    // With patterns the last one and the one before.
    c.SearchTables.StoredResultCount = 3;
    c.SearchTables.ResultCounter = 3;
    c.SearchTables.PatternResultsSaved.assign(3, anchor::TypKekka{});
    for (QPushButton* b : w.findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("》"))
            b->click();
    EXPECT_EQ(w.findChild<widgets::NumberBox*>("CounterCurrent")->value(), 3.0);
    EXPECT_EQ(search.drawn, std::vector<int>{2});

    // The simple report of the shown pattern goes to the report modules,
    // which are not there yet.
    sink.messages.clear();
    w.findChild<QPushButton*>("CmdPrint_0")->click();
    EXPECT_EQ(boxes(), QStringList{QStringLiteral("帳票出力はまだ使用できません。")});
    EXPECT_FALSE(w.Busy());
}

TEST_F(AutoCalcWindowTest, SearchAndSteppedResultsFillTheFiguresAndRowGrids)
{
    coordinate_INPUT& w = open();
    for (int line : {kGroundSurfaceLine, kSlipSurfaceLine, kAnchorageGroundLine}) {
        StoreTypedPoint(c.Section, line, 1, 0.0, 10.0);
        StoreTypedPoint(c.Section, line, 2, 10.0, 0.0);
    }
    c.Section.SlopeRanges[0].PointNo = {1, 2};
    search.showResults = true;
    QStringList seenWhileRunning;
    search.during = [&] { seenWhileRunning << w.findChild<QLabel*>("lblSyubetu")->text(); };
    clickFlow(2);
    EXPECT_EQ(seenWhileRunning, (QStringList{"SEL-0", "SEL-1", "SEL-2"})) << "each result is shown as it comes";

    // the last result of the search as it stands on the window
    SpreadGrid* list = grid("vaSpread1");
    SpreadGrid* totals = grid("vaSpread2");
    ASSERT_NE(list, nullptr);
    ASSERT_NE(totals, nullptr);
    EXPECT_EQ(w.findChild<widgets::NumberBox*>("imNumber9")->value(), 6.5);
    EXPECT_EQ(w.findChild<widgets::NumberBox*>("imNumber11")->value(), 102.0);
    EXPECT_EQ(w.findChild<QLabel*>("lblTendon")->text(), QStringLiteral("T2"));
    EXPECT_EQ(list->maxRows(), 3);
    EXPECT_EQ(list->text(1, 1), QStringLiteral("6.00"));
    EXPECT_EQ(list->foreColor(1, 3), QColor(0, 0, 255));
    EXPECT_EQ(totals->text(1, 1), QStringLiteral("18.00"));
    EXPECT_EQ(totals->text(2, 1), QStringLiteral("31.50"));
    EXPECT_EQ(totals->text(3, 2), QStringLiteral("θ2"));

    // a stored result stepped to: the grids of its drawing, colours and per-10 m texts
    c.LayoutSearchStarted = -1;
    c.SearchTables.ResultCounter = c.SearchTables.StoredResultCount;
    for (QPushButton* b : w.findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("《"))
            b->click();
    ASSERT_EQ(list->maxRows(), 3);
    const std::array<std::array<const char*, 3>, 3> rows{
        {{"9.00", "14.00", "30.00"}, {"7.00", "12.00", "29.00"}, {"5.00", "10.00", "28.00"}}};
    const std::array<QColor, 3> colours{QColor(255, 0, 0), QColor(0, 0, 0), QColor(0, 0, 255)};
    for (int r = 0; r < 3; ++r) {
        for (int col = 0; col < 3; ++col)
            EXPECT_EQ(list->text(col + 1, r + 1), QString::fromUtf8(rows[r][col])) << r << "," << col;
        EXPECT_EQ(list->foreColor(1, r + 1), colours[r]) << "row " << r + 1;
    }
    const std::array<std::array<const char*, 3>, 2> expected{
        {{"21.00", "36.00", "30.13"}, {"84.00", "144.00", "すべり面の平均"}}};
    for (int r = 0; r < 2; ++r)
        for (int col = 0; col < 3; ++col)
            EXPECT_EQ(totals->text(col + 1, r + 1), QString::fromUtf8(expected[r][col])) << r << "," << col;
}

} // namespace
} // namespace tarvek::section
