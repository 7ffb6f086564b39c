// The results window of a started program, offscreen: after a search its
// tables are in the case, the fourth flow step of the automatic-calculation
// window opens frmKekka over that window with the patterns, closing it comes
// back to the window, and a results window opened right after a search shows
// its first row's pattern on the section view. A cleared list, a new case
// and an opened file list none of the patterns.

#include "anchorcalc/engine/AncRecords.h"
#include "common/MessageSink.h"
#include "common/forms/WebLink.h"
#include "main/data/DesignCase.h"
#include "main/data/ProjectFileCommands.h"
#include "main/data/SectionData.h"
#include "main/reports/engine/basWordOutCostList.h"
#include "main/results/engine/tests/ResultsFixture.h"
#include "main/results/forms/frmHanRept.h"
#include "main/results/forms/frmHikakuReport.h"
#include "main/results/forms/frmKekka.h"
#include "main/section/engine/tests/SectionLineSupport.h"
#include "main/shell/AnchorSession.h"
#include "main/shell/AutoCalcWindowImpl.h"
#include "main/shell/MainWindowPieces.h"
#include "main/shell/ProgramCase.h"
#include "main/shell/ShellLayoutSearch.h"
#include "main/shell/ShellResultsWindow.h"
#include "main/shell/Startup.h"
#include "main/shell/engine/ProgramNelvoData.h"
#include "main/shell/frmMainMenu.h"
#include "main/tests/ShellReportsTestSupport.h"
#include "platform/reports/engine/ReportDocument.h"
#include "platform/reports/forms/ReportPreviewWindow.h"
#include "platform/widgets/NumberBox.h"
#include "platform/widgets/SpreadGrid.h"
#include "platform/xlsx/tests/XlsxTestKit.h"
#include "testsupport/ScratchDir.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QEvent>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QStringList>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <vector>

namespace tarvek::shell {
namespace {

// Starts the program on scratch folders, puts a finished search of three patterns into the case
// and opens the automatic-calculation window over the disabled main window. The results window
// runs modally, so the call that opens it returns only after it has closed. Each test therefore
// posts a zero timer first and does its looking and clicking in there, then checks the case, the
// run state and the messages in sink_ afterwards.
class ResultsFromAutoCalc : public ::testing::Test {
protected:
    void SetUp() override
    {
        prepareApplication();
        paths_.emplace(root_ / "bin", TARVEK_FACTORY_DATA_DIR, root_ / "user", root_.path());
        started_ = startProgram(*paths_);
        ASSERT_TRUE(started_.mainWindow) << started_.environmentError.toStdString();
        // The main window, the automatic calculation and the results window each get the recording
        // sink, so a message from any of them lands in sink_ instead of in a box that would wait
        // for an answer.
        window().setCommandMessages(&sink_);
        started_.windowPieces->AutoCalcPartner().SetMessages(&sink_);
        ASSERT_NE(started_.windowPieces->ResultsWindowPartner(), nullptr);
        started_.windowPieces->ResultsWindowPartner()->SetMessages(&sink_);
        ASSERT_NE(started_.windowPieces->LayoutSearchPartner(), nullptr);

        // Three patterns as a finished search leaves them in the case, the
        // second without a tendon.
        std::vector<results::test::FixturePattern> patterns(3);
        // Index 1 is the second pattern. Its code 5 is what the first test reads back from the
        // list as "ﾃﾝﾄﾞﾝなし".
        patterns[1].code = 5;
        patterns[2].spacing = 3.0f;
        results::test::MakeSearch(started_.programCase->Case().SearchTables, patterns, false);
        // Marks the costs as still to be asked for, the state a search leaves. Opening the results
        // has to bring this back to 0.
        started_.programCase->RunState().PatternCostsPending = 1;

        // The window is shown first, then the main window is disabled, then pending events are
        // handled so that the window is really up before it is made active. The results window is
        // expected to take this active window as its parent.
        ASSERT_TRUE(started_.windowPieces->AutoCalcPartner().Show(false));
        window().setEnabled(false);
        QCoreApplication::processEvents();
        ASSERT_NE(autoCalc(), nullptr);
        autoCalc()->activateWindow();
        QApplication::setActiveWindow(autoCalc());
    }

    frmMainMenu& window() { return *started_.mainWindow; }
    section::coordinate_INPUT* autoCalc() { return started_.windowPieces->AutoCalcPartner().Window(); }
    // Gives -1 both for a box that is missing and for one that is empty. The counters are compared
    // with positive numbers, so either case fails the comparison instead of ending the test
    // program.
    double counter(const char* name)
    {
        auto* box = autoCalc()->findChild<widgets::NumberBox*>(QString::fromLatin1(name));
        return box != nullptr ? box->value().value_or(-1.0) : -1.0;
    }

    // Looks at the results window once it is up and closes it by "閉じる".
    struct Seen {
        // Stays false when the timer found no results window. Check it before the other members,
        // whose defaults are no readings: an empty list gives 0 rows, an unread one keeps -1.
        bool opened = false;
        QWidget* parent = nullptr;
        int rows = -1;
        QString firstPattern;
        QString tendonOfSecond;
    };
    // Call this before the window is opened, since the opening call blocks. The timer writes into
    // seen by reference, so seen has to live until that call has returned.
    void closeWhenUp(Seen& seen)
    {
        QTimer::singleShot(0, [&seen] {
            auto* kekka = qobject_cast<results::frmKekka*>(QApplication::activeModalWidget());
            // Some other window, or none, is in front. Nothing is read or closed and opened stays
            // false.
            if (kekka == nullptr)
                return;
            seen.opened = true;
            seen.parent = kekka->parentWidget();
            widgets::SpreadGrid& list = kekka->SpreadBaseList();
            seen.rows = list.maxRows();
            seen.firstPattern = list.text(19, 1); // the pattern's index in the search
            // The list follows its sort keys, not the order of the search, so the row of the
            // second pattern is looked up by its index 1 in column 19 and not taken to be row 2.
            for (int row = 1; row <= list.maxRows(); ++row)
                if (list.text(19, row) == QStringLiteral("1"))
                    seen.tendonOfSecond = list.text(7, row);
            // Ends the window's event loop, which lets the blocked call in the test return.
            kekka->findChild<QPushButton*>(QStringLiteral("CmdClose"))->click();
        });
    }

    test_support::ScratchDir root_;
    // Filled in SetUp. It is declared before started_, so it is destroyed after the program that
    // was started on it.
    std::optional<AppPaths> paths_;
    StartResult started_;
    RecordingMessageSink sink_;
};

TEST_F(ResultsFromAutoCalc, TheFourthFlowStepOpensThePatternsOverTheWindowAndClosingReturns)
{
    // the window shows a result of the search, as it does after one
    autoCalc()->Index_Set(0);
    // Makes sure the search from SetUp has reached the window before anything is clicked.
    ASSERT_EQ(counter("CounterTotal"), 3.0);
    Seen seen;
    closeWhenUp(seen);
    // The flow buttons count from 0, so 3 is the fourth step. By the time this returns the results
    // window has been opened, read and closed.
    autoCalc()->ClickFlowButton(3);

    ASSERT_TRUE(seen.opened) << (sink_.messages.empty() ? std::string("no window") : sink_.messages[0].text);
    EXPECT_EQ(seen.parent, autoCalc()) << "under the disabled main window it could not be used";
    EXPECT_EQ(seen.rows, 3);
    EXPECT_EQ(seen.tendonOfSecond, QStringLiteral("ﾃﾝﾄﾞﾝなし"));
    EXPECT_TRUE(sink_.messages.empty()) << sink_.messages[0].text;
    // the costs were asked for once after the search (no bridge yet: none)
    EXPECT_EQ(started_.programCase->RunState().PatternCostsPending, 0);
    // Closing the results leads back one window only: the automatic calculation is still up, and
    // the main window below it is still disabled.
    EXPECT_TRUE(autoCalc()->isVisible());
    EXPECT_FALSE(window().isEnabled());
}

// Notes every window that is shown while it watches.
class ShownWindows : public QObject {
public:
    // Installed on the application object, the filter sees the events of every widget in the GUI
    // thread, whichever window it belongs to. The lifetime of this object is the time it watches.
    ShownWindows() { qApp->installEventFilter(this); }
    ~ShownWindows() override { qApp->removeEventFilter(this); }
    QStringList names;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Child widgets get a Show event too when their parent appears, and isWindow() drops
        // those. A piece that is shown before it has been given its parent counts as a window at
        // that moment and is noted, even if it is moved into the form right after.
        if (event->type() == QEvent::Show) {
            auto* w = qobject_cast<QWidget*>(watched);
            if (w != nullptr && w->isWindow())
                names << QString::fromLatin1(w->metaObject()->className()) + u' ' + w->objectName();
        }
        // False passes the event on. True would swallow it, and the windows being watched would
        // behave differently.
        return false;
    }
};

// The comment under the lists and the selection-condition buttons are shown
// in the window itself: none of its pieces is ever shown as a window of its
// own, not even for a moment while the window is being built.
TEST_F(ResultsFromAutoCalc, EveryPieceOfThePatternsWindowIsInsideIt)
{
    autoCalc()->Index_Set(0);
    bool opened = false;
    QStringList outside;
    QStringList shown;
    {
        // The block limits the watching to the opening and closing of the results window. Windows
        // already up from SetUp are not noted.
        ShownWindows watch;
        QTimer::singleShot(0, [&] {
            auto* kekka = qobject_cast<results::frmKekka*>(QApplication::activeModalWidget());
            if (kekka == nullptr)
                return;
            opened = true;
            // Taken before anything is clicked, so the names are those of the opening alone.
            shown = watch.names;
            for (const char* name : {"LblGenbaComment", "CmdAncJyouken0", "CmdAncJyouken1", "CmdAncJyouken2"}) {
                QWidget* piece = kekka->findChild<QWidget*>(QString::fromLatin1(name));
                // A piece counts as outside when it is missing, when its top-level window is
                // another one than the form (a piece that is its own window returns itself), or
                // when it is there but hidden.
                if (piece == nullptr || piece->window() != kekka || !piece->isVisible())
                    outside << QString::fromLatin1(name);
            }
            kekka->findChild<QPushButton*>(QStringLiteral("CmdClose"))->click();
        });
        autoCalc()->ClickFlowButton(3);
    }

    ASSERT_TRUE(opened) << (sink_.messages.empty() ? std::string("no window") : sink_.messages[0].text);
    // One entry only, the class name and the object name with a space between. A second window
    // shown on the way would add a comma and another pair, so the message names the piece that
    // escaped.
    EXPECT_EQ(shown.join(QStringLiteral(", ")).toStdString(), "tarvek::results::frmKekka frmKekka");
    // the case's body is a cast-in-place crib: the comment on "－" shows, and
    // so do the three buttons of the selection conditions
    EXPECT_TRUE(outside.isEmpty()) << outside.join(QStringLiteral(", ")).toStdString();
}

TEST_F(ResultsFromAutoCalc, RightAfterASearchTheFirstRowIsShownOnTheSection)
{
    // The value 1 stands for results that have just come out of a search. With it the window puts
    // the pattern of its first row on the section view when it opens, and this is what the
    // counters below show.
    started_.programCase->Case().AutoResultsShowing = 1;
    Seen seen;
    closeWhenUp(seen);
    started_.windowPieces->ResultsWindowPartner()->Show();

    ASSERT_TRUE(seen.opened);
    // The index in column 19 counts from 0 while CounterCurrent counts from 1. If the first row
    // holds index 2, the counter has to read 3. An empty text would turn into 0 and could pass by
    // chance, so it is ruled out here.
    ASSERT_FALSE(seen.firstPattern.isEmpty());
    // the row checked on opening, then again on "閉じる", is the one shown
    EXPECT_EQ(counter("CounterCurrent"), seen.firstPattern.toDouble() + 1.0);
    EXPECT_EQ(counter("CounterTotal"), 3.0);
    EXPECT_TRUE(sink_.messages.empty()) << sink_.messages[0].text;
}

TEST_F(ResultsFromAutoCalc, TheSortKeysChosenInTheWindowStayWithTheCase)
{
    // keys 18, 5, 6 ascending from the new case; the dialog's default
    // button puts them back, OK keeps them
    casedata::DesignCase& c = started_.programCase->Case();
    // Index 1 holds the first key, which is 18 in ascending order by default. Key 5 and order 1
    // differ from that on purpose, so the checks at the end can only pass if the dialog's values
    // have come back into the case.
    c.ResultSortKeys[1] = 5;
    c.ResultSortOrders[1] = 1;
    bool sorted = false;
    QTimer::singleShot(0, [&] {
        auto* kekka = qobject_cast<results::frmKekka*>(QApplication::activeModalWidget());
        if (kekka == nullptr)
            return;
        // Posted before CmdSort is clicked, so it runs inside the sort dialog's own loop. The
        // outer timer is held at that click until the dialog has been answered, and only then goes
        // on to CmdClose.
        QTimer::singleShot(0, [&sorted] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (dialog == nullptr || dialog->objectName() != QStringLiteral("frmSort"))
                return;
            dialog->findChild<QPushButton*>(QStringLiteral("CmdDefault"))->click();
            dialog->findChild<QPushButton*>(QStringLiteral("OKButton"))->click();
            sorted = true;
        });
        kekka->findChild<QPushButton*>(QStringLiteral("CmdSort"))->click();
        kekka->findChild<QPushButton*>(QStringLiteral("CmdClose"))->click();
    });
    started_.windowPieces->ResultsWindowPartner()->Show();
    // Set only after both buttons of the dialog were pressed. Without it a dialog that never came
    // up would show only as a wrong key further down.
    ASSERT_TRUE(sorted);
    EXPECT_EQ(c.ResultSortKeys[1], 18);
    EXPECT_EQ(c.ResultSortOrders[1], 0);
    EXPECT_TRUE(sink_.messages.empty()) << sink_.messages[0].text;
}

TEST_F(ResultsFromAutoCalc, TheMaintenancePageSaysWhenNoAddressIsSetUp)
{
    int browsers = 0;
    // The opener is set for the whole class, not for one window. This one counts the calls and
    // starts no browser.
    forms::WebLink::SetOpener([&browsers](const QUrl&) { return ++browsers > 0; });
    QTimer::singleShot(0, [] {
        auto* kekka = qobject_cast<results::frmKekka*>(QApplication::activeModalWidget());
        if (kekka == nullptr)
            return;
        kekka->findChild<QPushButton*>(QStringLiteral("TvFlatBtnIjikanri"))->click();
        kekka->findChild<QPushButton*>(QStringLiteral("CmdClose"))->click();
    });
    started_.windowPieces->ResultsWindowPartner()->Show();
    // Put back before the test ends, because the opener refers to the local counter and would
    // otherwise be left behind for later tests.
    forms::WebLink::SetOpener(nullptr);
    // the factory settings leave the address empty
    ASSERT_EQ(sink_.messages.size(), 1u);
    EXPECT_EQ(sink_.messages[0].text, "リンク先のアドレスが設定されていません。");
    // The message takes the place of the page: the opener was not called even once.
    EXPECT_EQ(browsers, 0);
}

TEST_F(ResultsFromAutoCalc, TheDetailedCalculationClosesBothWindowsKeepsThePatternAndOpensTheAnchorConditions)
{
    casedata::DesignCase& c = started_.programCase->Case();
    c.AutoResultsShowing = 1;
    // The command asks before it closes anything. This answer lets it go on.
    sink_.answerWith = MessageAnswer::Yes;
    bool closedByTheCommand = false;
    QTimer::singleShot(0, [&closedByTheCommand] {
        auto* kekka = qobject_cast<results::frmKekka*>(QApplication::activeModalWidget());
        if (kekka == nullptr)
            return;
        kekka->findChild<QPushButton*>(QStringLiteral("CmdSettingAnchor"))->click();
        // On Yes the command closes the window by itself. If it did not, the button below closes
        // it, so that a failing command ends in a failed check and not in a test that waits for
        // ever.
        closedByTheCommand = !kekka->isVisible();
        if (!closedByTheCommand)
            kekka->findChild<QPushButton*>(QStringLiteral("CmdClose"))->click();
    });
    started_.windowPieces->ResultsWindowPartner()->Show();
    ASSERT_TRUE(closedByTheCommand) << (sink_.messages.empty() ? std::string() : sink_.messages.back().text);
    ASSERT_EQ(sink_.messages.size(), 1u) << "the question only";
    EXPECT_EQ(sink_.messages[0].text, "今すぐ計算結果を閉じ、選択している配置条件でアンカーの詳細計算を行いますか？\r");
    // Either the window object is gone or it is only hidden. Both count as closed.
    EXPECT_TRUE(autoCalc() == nullptr || !autoCalc()->isVisible()) << "the automatic-calculation window closed";
    EXPECT_EQ(started_.programCase->RunState().AnchorAdopted, 0) << "cleared by the window's closing";
    EXPECT_EQ(c.AnchorDesign.intGPlateNum, 3) << "the redrawn pattern's rows stay";
    // The run state keeps a copy of the anchor design beside the one in the case. Both have to
    // carry the 3 of the chosen pattern.
    EXPECT_EQ(started_.programCase->RunState().AnchorDesignSnapshot.intGPlateNum, 3);

    // then the main window opens the anchor conditions
    QString opened;
    // The next dialog does not open within Show() but later, from the event loop. The timer waits
    // a little for it, notes its name and closes it, since an open modal dialog would hold up the
    // wait below.
    QTimer::singleShot(50, [&opened] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            opened = dialog->objectName();
            dialog->close();
        }
    });
    // Handles events for at most five waits of 30 ms and stops as soon as a name has been noted.
    // If no dialog comes, opened stays empty and the check fails.
    for (int i = 0; i < 5 && opened.isEmpty(); ++i)
        QTest::qWait(30);
    EXPECT_EQ(opened, QStringLiteral("frmAnchor"));
}

// The report buttons hand the ticked pattern's row of its layout to the
// anchor library: pattern 7 of a case of three tendons is row 2.
TEST_F(ResultsFromAutoCalc, TheAnchorReportHandsTheRowOfThePatternToTheAnchorLibrary)
{
    casedata::DesignCase& c = started_.programCase->Case();
    // Replaces the three patterns from SetUp by nine, so that index 7 exists. With three tendons
    // it has to arrive as row 2, which differs from the plain index and so shows that the
    // conversion took place.
    results::test::MakeSearch(c.SearchTables, std::vector<results::test::FixturePattern>(9), false);
    c.AutoResultsShowing = 1;
    c.AnchorDesign.intTendonNum = 3;
    struct Call {
        std::int16_t tendons;
        std::int16_t row;
        std::vector<double> freeLengths;
        std::int16_t kind;
    };
    std::vector<Call> calls;
    // Takes the place of the anchor library, so the buttons open no window here and no further
    // timer is needed. The free lengths come in by reference and are copied into the record.
    started_.windowPieces->ResultsWindowPartner()->SetAnchorReport(
        [&calls](const anchor::typANCINF& design, std::int16_t row, const std::vector<double>& freeLengths,
                 std::int16_t kind) {
            calls.push_back({design.intTendonNum, row, freeLengths, kind});
        });
    bool ticked = false;
    QTimer::singleShot(0, [&ticked] {
        auto* kekka = qobject_cast<results::frmKekka*>(QApplication::activeModalWidget());
        if (kekka == nullptr)
            return;
        widgets::SpreadGrid& list = kekka->SpreadBaseList();
        for (int row = 1; row <= list.maxRows(); ++row) {
            if (list.text(19, row) == QStringLiteral("7")) {
                // Sets the box in the cell and then sends the click signal by hand, so that the
                // results window takes the row as its choice just as after a click by the user.
                list.setChecked(1, row, true);
                emit list.buttonClicked(1, row);
                ticked = true;
            }
        }
        // The last digit of each button's name is the kind of report it asks for. The calls have
        // to come in the order of the clicks, so the kind can be compared with the position in
        // calls.
        for (const char* button : {"CmdAnchorReport0", "CmdAnchorReport1", "CmdAnchorReport2"})
            kekka->findChild<QPushButton*>(QString::fromLatin1(button))->click();
        kekka->findChild<QPushButton*>(QStringLiteral("CmdClose"))->click();
    });
    started_.windowPieces->ResultsWindowPartner()->Show();
    // Shows that index 7 was in the list. Without it a missing pattern would look like a fault of
    // the report buttons.
    ASSERT_TRUE(ticked);
    ASSERT_EQ(calls.size(), 3u) << (sink_.messages.empty() ? std::string() : sink_.messages.back().text);
    for (std::int16_t kind = 0; kind < 3; ++kind) {
        const Call& call = calls[static_cast<std::size_t>(kind)];
        EXPECT_EQ(call.tendons, 3);
        EXPECT_EQ(call.row, 2);
        // One free length is handed over, and it is 0 here.
        EXPECT_EQ(call.freeLengths, std::vector<double>{0.0});
        EXPECT_EQ(call.kind, kind);
    }
}

// The program's own hand-over: the anchor library takes the row.
TEST_F(ResultsFromAutoCalc, TheProgramHandsTheReportToTheAnchorLibrary)
{
    casedata::DesignCase& c = started_.programCase->Case();
    // The same nine patterns and three tendons as in the test before, but the report hook is left
    // as the program set it at its start.
    results::test::MakeSearch(c.SearchTables, std::vector<results::test::FixturePattern>(9), false);
    c.AutoResultsShowing = 1;
    c.AnchorDesign.intTendonNum = 3;
    QStringList opened;
    QTimer::singleShot(0, [&opened] {
        auto* kekka = qobject_cast<results::frmKekka*>(QApplication::activeModalWidget());
        if (kekka == nullptr)
            return;
        widgets::SpreadGrid& list = kekka->SpreadBaseList();
        for (int row = 1; row <= list.maxRows(); ++row) {
            if (list.text(19, row) == QStringLiteral("7")) {
                list.setChecked(1, row, true);
                emit list.buttonClicked(1, row);
            }
        }
        // The library answers with a window of its own (here, without a
        // calculation of its own, the box saying so); it is closed.
        QTimer::singleShot(0, [&opened] {
            // Runs inside the window that the library opens. Closing it lets the click on
            // CmdAnchorReport1 return, and only then is CmdClose reached. The class name is noted
            // so that one window can be counted.
            if (QWidget* dialog = QApplication::activeModalWidget()) {
                opened << QString::fromLatin1(dialog->metaObject()->className());
                dialog->close();
            }
        });
        kekka->findChild<QPushButton*>(QStringLiteral("CmdAnchorReport1"))->click();
        kekka->findChild<QPushButton*>(QStringLiteral("CmdClose"))->click();
    });
    started_.windowPieces->ResultsWindowPartner()->Show();
    // The library keeps the row it was given in its state: 2 for pattern 7, as the recorded calls
    // showed.
    EXPECT_EQ(started_.anchors->Library().State().PosCheckNo, 2);
    EXPECT_EQ(opened.size(), 1);
    // Handing over a report must not leave the library in its automatic-calculation mode.
    EXPECT_FALSE(started_.anchors->Library().State().AutoCalcMode);
}

// Without a library to hand it to, the button says the reports are not there.
TEST_F(ResultsFromAutoCalc, WithoutTheAnchorLibraryTheReportSaysItIsNotThere)
{
    casedata::DesignCase& c = started_.programCase->Case();
    c.AutoResultsShowing = 1;
    c.AnchorDesign.intTendonNum = 1;
    // An empty function stands for a missing library. The button then has to answer with a message
    // instead of calling it.
    started_.windowPieces->ResultsWindowPartner()->SetAnchorReport({});
    QTimer::singleShot(0, [] {
        auto* kekka = qobject_cast<results::frmKekka*>(QApplication::activeModalWidget());
        if (kekka == nullptr)
            return;
        kekka->findChild<QPushButton*>(QStringLiteral("CmdAnchorReport1"))->click();
        kekka->findChild<QPushButton*>(QStringLiteral("CmdClose"))->click();
    });
    started_.windowPieces->ResultsWindowPartner()->Show();
    ASSERT_EQ(sink_.messages.size(), 1u);
    EXPECT_EQ(sink_.messages[0].text, "帳票出力はまだ使用できません。");
    // The message changes nothing else: only the results window has closed, by its own button.
    EXPECT_TRUE(autoCalc()->isVisible());
}

TEST_F(ResultsFromAutoCalc, TheProductCatalogueIsTheReactionBodyLibrarys)
{
    casedata::DesignCase& c = started_.programCase->Case();
    c.HanDesign.Type_Han = 6; // PC frames
    std::vector<std::string> seen;
    QTimer::singleShot(0, [&seen] {
        auto* kekka = qobject_cast<results::frmKekka*>(QApplication::activeModalWidget());
        if (kekka == nullptr)
            return;
        // the library's catalogue window, read only
        QTimer::singleShot(0, [&seen] {
            // Runs one level deeper, inside the catalogue's loop. The window is noted by its
            // object name and by the text of its cmdCancel button, which reads "閉じる" here.
            auto* shown = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (shown == nullptr)
                return;
            seen.push_back(shown->objectName().toStdString());
            if (auto* close = shown->findChild<QPushButton*>(QStringLiteral("cmdCancel")))
                seen.push_back(close->text().toStdString());
            // Closes the catalogue whether or not the button was found, so the click that opened
            // it can return.
            shown->reject();
        });
        QPushButton* catalogue = kekka->findChild<QPushButton*>(QStringLiteral("CmdNijiList"));
        // Asks whether the button itself is shown within the form, which is expected for this body
        // type.
        EXPECT_TRUE(catalogue->isVisibleTo(kekka));
        catalogue->click();
        kekka->findChild<QPushButton*>(QStringLiteral("CmdClose"))->click();
    });
    started_.windowPieces->ResultsWindowPartner()->Show();
    // Both entries are needed: the first tells which catalogue came up, the second that it has
    // nothing to cancel and is only closed.
    EXPECT_EQ(seen, (std::vector<std::string>{"frmNijiPC", "閉じる"}));
    EXPECT_TRUE(sink_.messages.empty()) << sink_.messages.front().text;
}

TEST_F(ResultsFromAutoCalc, TheComparisonOpensOnTheListedPatternsAndWritesItsWorkbook)
{
    const std::filesystem::path book = root_ / "比較表.xlsx";
    QString opened;
    results::WorkbookOutput output;
    // Stands for the save dialog. It checks the file name the window proposes and answers with a
    // path in the scratch folder, so nothing waits for the user.
    output.chooseFile = [&book](QWidget*, const QString& proposed) {
        EXPECT_EQ(proposed, QStringLiteral("比較表.xlsx"));
        return QString::fromStdString(book.string());
    };
    // Notes the path instead of starting a program that shows the workbook.
    output.openFile = [&opened](const QString& file) { opened = file; };
    started_.windowPieces->ResultsWindowPartner()->SetWorkbookOutput(output);
    // The fixture's patterns are not priced: without a cost source the
    // comparison writes no cost lines (a source whose estimate gives none is
    // refused, as the workbook tests show).
    started_.windowPieces->ResultsWindowPartner()->SetPatternCosts(nullptr);
    casedata::DesignCase& c = started_.programCase->Case();
    c.ComparisonTitle = "法面A";
    layout::LayoutSearchTables& tables = started_.programCase->Case().SearchTables;
    // A value that can be recognised. The drawings for the workbook work on the patterns of this
    // search, and this record must come out of them unchanged.
    tables.PatternAnchorRows[0].Int_StepNumAnc = 7; // what the search stored for its first result
    // A copy of the whole table, not a reference, so it can be compared with the table after the
    // workbook has been written.
    const auto storedRows = tables.PatternAnchorRows;
    int rows = -1;
    QString title;
    QTimer::singleShot(0, [&] {
        auto* kekka = qobject_cast<results::frmKekka*>(QApplication::activeModalWidget());
        if (kekka == nullptr)
            return;
        QTimer::singleShot(0, [&] {
            auto* hikaku = qobject_cast<results::frmHikakuReport*>(QApplication::activeModalWidget());
            if (hikaku == nullptr)
                return;
            widgets::SpreadGrid& grid = hikaku->SpreadBaseList();
            rows = grid.maxRows();
            title = hikaku->findChild<QLineEdit*>(QStringLiteral("imTTitle"))->text();
            // Ticks the first and the third pattern with real mouse clicks in the middle of the
            // cell, so the grid's own handling of a tick is tested too. The list counts rows from
            // 1 and the model from 0, hence row - 1.
            for (int row : {1, 3}) {
                const QRect box = grid.view()->visualRect(grid.view()->model()->index(row - 1, 1));
                QTest::mouseClick(grid.view()->viewport(), Qt::LeftButton, {}, box.center());
            }
            hikaku->findChild<QPushButton*>(QStringLiteral("CmdExcel"))->click();
            hikaku->findChild<QPushButton*>(QStringLiteral("CmdClose"))->click();
        });
        kekka->findChild<QPushButton*>(QStringLiteral("CmdHikakuTable"))->click();
        kekka->findChild<QPushButton*>(QStringLiteral("CmdClose"))->click();
    });
    started_.windowPieces->ResultsWindowPartner()->Show();
    EXPECT_EQ(rows, 3);
    EXPECT_EQ(title, QStringLiteral("法面A"));
    // Counts the listed patterns, not the ticked ones, so it is 3 although only two go into the
    // workbook.
    EXPECT_EQ(started_.windowPieces->ResultsWindowPartner()->Proposals().Count(), 3);
    ASSERT_TRUE(std::filesystem::exists(book)) << (sink_.messages.empty() ? std::string() : sink_.messages[0].text);
    // The finished file is opened from the very path that was chosen.
    EXPECT_EQ(opened.toStdString(), book.string());
    const auto sheet = xlsx::test_kit::ReadSheetXml(xlsx::test_kit::Unzip(book), 1);
    EXPECT_EQ(sheet.values.at("A1"), "法面A");
    // The proposals are numbered by their place among the ticked rows, not by their row in the
    // list: row 3 becomes "第2案" because row 2 was left out.
    EXPECT_EQ(sheet.values.at("D3"), "第1案");
    EXPECT_EQ(sheet.values.at("L3"), "第2案");
    EXPECT_FALSE(sheet.drawingRel.empty()) << "the layouts drawn on the section";
    EXPECT_TRUE(tables.PatternAnchorRows == storedRows) << "the drawings store no anchor records";
}

} // namespace
} // namespace tarvek::shell

namespace tarvek::shell {
namespace {

// The list outputs of the results window reach the program's reports: the
// cost list's preview over the window, the cost list and the selection
// conditions as documents.
TEST_F(ResultsFromAutoCalc, TheListButtonsReachTheProgramsReports)
{
    casedata::DesignCase& c = started_.programCase->Case();
    c.AutoResultsShowing = 1;
    c.HanDesign.Type_Han = 0; // crib frame: "吹付枠"
    c.AnchorDesign.strDistName = "北地区";
    // One tendon is enough for the conditions document. The names set below have to come back in
    // it, first the anchor's name and then the type in brackets.
    c.AnchorDesign.intTendonNum = 1;
    c.AnchorDesign.usrTENDON[0].intCode = 1;
    c.AnchorDesign.usrTENDON[0].intMeCode = 1;
    c.AnchorDesign.usrTENDON[0].strAncName = "SEEEグラウンドアンカー";
    c.AnchorDesign.usrTENDON[0].strStaName = "F-TA";
    test_support::KeepingDelivery kept;
    // Both the list and the conditions go through the same report object, so one kept delivery
    // catches them in the order in which the buttons are clicked.
    reports_test::KeepDocuments(started_.windowPieces->ReportsPartner().Outputs(), kept);
    int listRows = -1;
    int previewPages = -1;
    QString previewName;
    std::string costList;
    std::string conditions;
    QTimer::singleShot(0, [&] {
        auto* kekka = qobject_cast<results::frmKekka*>(QApplication::activeModalWidget());
        if (kekka == nullptr)
            return;
        listRows = kekka->SpreadBaseList().maxRows();
        // Waits for the preview of the first button. The preview is modal, so the two document
        // buttons below are reached only after it has been closed here.
        QTimer::singleShot(0, [&] {
            auto* preview = qobject_cast<reports::ReportPreviewWindow*>(QApplication::activeModalWidget());
            if (preview == nullptr)
                return;
            previewName = preview->objectName();
            previewPages = preview->PageCount();
            preview->close();
        });
        kekka->findChild<QPushButton*>(QStringLiteral("CmdIchiranPreview"))->click();
        kekka->findChild<QPushButton*>(QStringLiteral("CmdIchiranWord"))->click();
        // Taken at once, because the next document is delivered to the same place. The count makes
        // sure that the bytes are those of this button and not of a later one.
        if (kept.calls == 1)
            costList = kept.bytes;
        kekka->findChild<QPushButton*>(QStringLiteral("CmdAncJyouken0"))->click();
        // The second delivery in all. If the cost list had failed, the count would be 1 here and
        // conditions would stay empty instead of holding the wrong document.
        if (kept.calls == 2)
            conditions = kept.bytes;
        kekka->findChild<QPushButton*>(QStringLiteral("CmdClose"))->click();
    });
    started_.windowPieces->ResultsWindowPartner()->Show();
    EXPECT_TRUE(sink_.messages.empty()) << sink_.messages.front().text;
    ASSERT_EQ(listRows, 3);
    EXPECT_EQ(previewName, QStringLiteral("frmPreview"));
    EXPECT_EQ(previewPages, 1) << "three patterns fit the first page";
    ASSERT_EQ(kept.calls, 2);
    ASSERT_FALSE(costList.empty());
    const test_support::ReadBack list(costList);
    // The document is read back as a Word reader would find it. The first table is the header, the
    // second holds the rows.
    const auto tables = list.Tables();
    ASSERT_EQ(tables.size(), 2u) << "the header and one page of rows";
    int rows = 0;
    for (auto tr = tables[1].child("w:tr"); tr; tr = tr.next_sibling("w:tr"))
        ++rows;
    // The rows of the table count from 1, so kCostListFirstTableRow - 1 of them are headings above
    // the first pattern. What is left has to be the three patterns.
    EXPECT_EQ(rows - (mainreports::kCostListFirstTableRow - 1), 3) << "one row a listed pattern";
    EXPECT_NE(reports_test::DocumentText(costList).find("北地区"), std::string::npos);
    EXPECT_NE(reports_test::DocumentText(costList).find("吹付枠"), std::string::npos) << "the body's name";
    EXPECT_NE(reports_test::DocumentText(conditions).find("・SEEEグラウンドアンカー [F-TA]"), std::string::npos);
}

TEST_F(ResultsFromAutoCalc, TheListByRangeTakesTheTickedRangeIntoTheCaseAndClosesTheAutomaticDesign)
{
    casedata::DesignCase& c = started_.programCase->Case();
    c.AutoResultsShowing = 1;
    c.HanDesign.Type_Han = 0; // crib frame
    sink_.answerWith = MessageAnswer::Yes;
    // pattern 0 over three ranges, the middle one without rows
    layout::LayoutSearchTables& tables = started_.programCase->Case().SearchTables;
    // The first number is the pattern and the second the range. The -1 marks a range without rows,
    // which the list leaves out, so row 2 of the list belongs to range index 2.
    tables.RangeRowCount(0, 0) = 3;
    tables.RangeRowCount(0, 1) = -1;
    tables.RangeRowCount(0, 2) = 2;
    layout::RangeBodyTable& bodies = tables.RangeBodies(0);
    // The two filled bodies differ in every value, so each check below can tell which range was
    // taken. The entry of the middle range is left as it is.
    bodies[0].VertSpanCount = 2;
    bodies[0].BodyWidth = 300;
    bodies[0].Bars = "D13";
    bodies[2].VertSpanCount = 1;
    bodies[2].BodyWidth = 400;
    bodies[2].Bars = "D19";

    test_support::KeepingDelivery kept;
    reports_test::KeepDocuments(started_.windowPieces->ReportsPartner().Outputs(), kept);
    QString secondRowWidth;
    QString bodyCost = QStringLiteral("unread");
    std::string sheetAnswer;
    bool listClosed = false;
    bool resultsClosed = false;
    QTimer::singleShot(0, [&] {
        auto* kekka = qobject_cast<results::frmKekka*>(QApplication::activeModalWidget());
        if (kekka == nullptr)
            return;
        QTimer::singleShot(0, [&] {
            auto* list = qobject_cast<results::frmHanRept*>(QApplication::activeModalWidget());
            if (list == nullptr)
                return;
            // Column 6 is the body width. It would not read 400 if the list counted the empty
            // middle range as a row.
            secondRowWidth = list->sprdList().text(6, 2);
            // amounts the estimate gives no range for stay empty, not 0 yen
            bodyCost = list->sprdList().text(15, 1);
            // the sheet's document comes from the program's reports
            list->findChild<QPushButton*>(QStringLiteral("CmdWordOut"))->click();
            // Read before the next command adds its question, so an error from writing the sheet
            // cannot be hidden behind it.
            if (!sink_.messages.empty())
                sheetAnswer = sink_.messages.back().text;
            // Moves the choice from the first row to the second, that is from the first range to
            // the third. If the tick were ignored, the width taken into the case would be 300 and
            // not 400.
            list->sprdList().setChecked(1, 1, false);
            list->Session().ClickCheck(2);
            list->findChild<QPushButton*>(QStringLiteral("Command4"))->click();
            listClosed = !list->isVisible();
            // Closes the list by hand if the command did not, so that the outer click can return
            // and the test can report the failure.
            if (!listClosed)
                list->reject();
        });
        kekka->findChild<QPushButton*>(QStringLiteral("CmdHanryokutai"))->click();
        // Taking over a range closes the results window along with the list. CmdClose is only
        // there for the case that it did not.
        resultsClosed = !kekka->isVisible();
        if (!resultsClosed)
            kekka->findChild<QPushButton*>(QStringLiteral("CmdClose"))->click();
    });
    started_.windowPieces->ResultsWindowPartner()->Show();
    EXPECT_EQ(secondRowWidth, QStringLiteral("400")) << "the second listed row is the third range";
    EXPECT_EQ(bodyCost, QString());
    EXPECT_EQ(sheetAnswer, "");
    ASSERT_EQ(kept.calls, 1);
    {
        const std::string sheet = reports_test::DocumentText(kept.bytes);
        // the crib frame's sheet 1 with the two listed ranges: the third
        // range's width and bars on the second line
        EXPECT_NE(sheet.find("400"), std::string::npos) << sheet;
        EXPECT_NE(sheet.find("D19"), std::string::npos) << sheet;
        EXPECT_NE(sheet.find("D13"), std::string::npos) << sheet;
    }
    ASSERT_TRUE(listClosed) << (sink_.messages.empty() ? std::string() : sink_.messages.back().text);
    EXPECT_TRUE(resultsClosed);
    ASSERT_FALSE(sink_.messages.empty());
    EXPECT_EQ(sink_.messages.back().text, "今すぐ計算結果を閉じ、選択している条件で反力体の詳細計算を行いますか？\r");
    EXPECT_EQ(c.HanDesign.DanmenKeijou(1, 1), 400.0f) << "the third range's body went into the case";
    // The vertical span count of the third range is 1, while the first range has 2. Together with
    // the width this shows that the whole body was taken from the same range.
    EXPECT_EQ(c.HanDesign.WakuKeijou(1, 1), 1.0f);
    EXPECT_TRUE(autoCalc() == nullptr || !autoCalc()->isVisible()) << "the automatic-calculation window closed";

    // then the main window opens the reaction-body settings
    QString opened;
    // As with the anchor conditions, the settings open from the event loop after Show() has
    // returned. A dialog without an object name is noted by its class, and a message box also by
    // its text, so a failed check says what came up instead.
    QTimer::singleShot(50, [&opened] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            opened = dialog->objectName().isEmpty() ? QString::fromLatin1(dialog->metaObject()->className())
                                                    : dialog->objectName();
            if (auto* box = qobject_cast<QMessageBox*>(dialog))
                opened += QStringLiteral(": ") + box->text();
            dialog->close();
        }
    });
    // Waits up to ten times 30 ms, which leaves more time than the timer above needs, and stops at
    // the first dialog noted.
    for (int i = 0; i < 10 && opened.isEmpty(); ++i)
        QTest::qWait(30);
    EXPECT_EQ(opened, QStringLiteral("frmSetting"))
        << (sink_.messages.empty() ? std::string() : sink_.messages.back().text);
}

} // namespace
} // namespace tarvek::shell

namespace tarvek::shell {
namespace {

// The range window's preview and print buttons reach the program's reports
// with the sheet of the body type: the crib frame's sheet 1.
TEST_F(ResultsFromAutoCalc, TheRangeSheetPreviewAndPrintReachTheProgramsReports)
{
    casedata::DesignCase& c = started_.programCase->Case();
    c.AutoResultsShowing = 1;
    c.HanDesign.Type_Han = 0; // crib frame
    layout::LayoutSearchTables& tables = started_.programCase->Case().SearchTables;
    // Pattern 0 over two ranges, both with rows, so both stand on the sheet.
    tables.RangeRowCount(0, 0) = 3;
    tables.RangeRowCount(0, 1) = 2;
    layout::RangeBodyTable& bodies = tables.RangeBodies(0);
    bodies[0].VertSpanCount = 2;
    bodies[0].BodyWidth = 300;
    bodies[0].Bars = "D13";
    bodies[1].VertSpanCount = 1;
    bodies[1].BodyWidth = 400;
    bodies[1].Bars = "D19";
    mainreports::forms::MainReportSources& reports = started_.windowPieces->ReportsPartner().Outputs().Sources();
    std::vector<std::string> shownTexts;
    int shownPages = 0;
    int printed = 0;
    // Called with the finished preview in place of running it modally, so no timer has to close
    // it. What the checks need is copied out here.
    reports.previewHooks.shown = [&](reports::ReportPreviewWindow& preview) {
        shownPages = preview.PageCount();
        // Pages count from 1. A page holds items of several kinds, and only the texts can be
        // compared with what the sheet should say.
        for (const auto& item : preview.Document()->Page(1).items)
            if (const auto* t = std::get_if<reports::TextItem>(&item))
                shownTexts.push_back(t->text);
    };
    // Stands for the printer dialog. The output is turned into a PDF file in the scratch folder,
    // so no printer is needed, and true lets the printing go ahead.
    reports.previewHooks.chooser = [&](QPrinter& printer) {
        ++printed;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString((root_ / "range.pdf").string()));
        return true;
    };
    QTimer::singleShot(0, [&] {
        auto* kekka = qobject_cast<results::frmKekka*>(QApplication::activeModalWidget());
        if (kekka == nullptr)
            return;
        QTimer::singleShot(0, [&] {
            auto* list = qobject_cast<results::frmHanRept*>(QApplication::activeModalWidget());
            if (list == nullptr)
                return;
            // The first button shows the preview, the second prints. Neither closes the list, so
            // it is closed here.
            list->findChild<QPushButton*>(QStringLiteral("CmdPrint0"))->click();
            list->findChild<QPushButton*>(QStringLiteral("CmdPrint1"))->click();
            list->reject();
        });
        kekka->findChild<QPushButton*>(QStringLiteral("CmdHanryokutai"))->click();
        kekka->findChild<QPushButton*>(QStringLiteral("CmdClose"))->click();
    });
    started_.windowPieces->ResultsWindowPartner()->Show();
    EXPECT_TRUE(sink_.messages.empty()) << sink_.messages.front().text;
    // Two ranges fit one page, so the texts of page 1 are all there is to look at.
    EXPECT_EQ(shownPages, 1);
    const auto shows = [&shownTexts](const std::string& text) {
        return std::find(shownTexts.begin(), shownTexts.end(), text) != shownTexts.end();
    };
    EXPECT_TRUE(shows("反力体設置範囲別一覧表"));
    EXPECT_TRUE(shows("上張出長")) << "the crib frame's sheet";
    EXPECT_TRUE(shows("D19"));
    EXPECT_TRUE(shows("400"));
    // The chooser ran once for the two buttons, so the preview asked for no printer.
    EXPECT_EQ(printed, 1);
    EXPECT_TRUE(std::filesystem::exists(root_ / "range.pdf"));
}

TEST_F(ResultsFromAutoCalc, TheListByRangeShowsTheTickedRangesResultAndStaysOpen)
{
    casedata::DesignCase& c = started_.programCase->Case();
    c.AutoResultsShowing = 1;
    c.HanDesign.Type_Han = 0; // crib frame
    layout::LayoutSearchTables& tables = started_.programCase->Case().SearchTables;
    // The middle range again has no rows, so row 2 of the list is the third range with the width
    // 400.
    tables.RangeRowCount(0, 0) = 3;
    tables.RangeRowCount(0, 1) = -1;
    tables.RangeRowCount(0, 2) = 2;
    tables.RangeBodies(0)[0].BodyWidth = 300;
    tables.RangeBodies(0)[2].BodyWidth = 400;
    tables.RangeBodies(0)[2].Bars = "D19";
    // the third range falls 1 : 2.0 down to the right, as the slip surface does
    section::SlopeSection& sec = c.Section;
    // These are the points that the third range runs between: 20 across and 10 down, which is the
    // gradient 1 : 2.0.
    sec.SectionLines(4, section::kGroundSurfaceLine) = {20.0, 10.0};
    sec.SectionLines(5, section::kGroundSurfaceLine) = {40.0, 0.0};
    sec.SectionLines(0, section::kSlipSurfaceLine) = {0.0, 20.0};
    sec.SectionLines(1, section::kSlipSurfaceLine) = {40.0, -5.0};
    // The points and their number are stored apart. Without the count the two slip points set
    // above would not be taken as the whole line.
    sec.SectionLineCounts[section::kSlipSurfaceLine] = 2;
    // The point numbers count from 1 while the array counts from 0, so points 5 and 6 are the
    // entries 4 and 5 set above.
    sec.SlopeRanges[2].PointNo = {5, 6};

    QString resultWindow;
    bool listStayed = false;
    QTimer::singleShot(0, [&] {
        auto* kekka = qobject_cast<results::frmKekka*>(QApplication::activeModalWidget());
        if (kekka == nullptr)
            return;
        QTimer::singleShot(0, [&] {
            auto* list = qobject_cast<results::frmHanRept*>(QApplication::activeModalWidget());
            if (list == nullptr)
                return;
            list->Session().ClickCheck(2);
            // the reaction-body library's result window of the range, closed
            // at once
            QTimer::singleShot(0, [&resultWindow] {
                // The third level of windows: results, list and now the result of the range. Each
                // timer is posted just before the click that opens its window, so it runs in that
                // window's loop.
                if (QWidget* shown = QApplication::activeModalWidget()) {
                    resultWindow = QString::fromLatin1(shown->metaObject()->className());
                    shown->close();
                }
            });
            list->findChild<QPushButton*>(QStringLiteral("CmdHanReportOut"))->click();
            // Read before CmdClose is pressed. Unlike the command that takes a range over, showing
            // its result must leave the list open.
            listStayed = list->isVisible();
            list->findChild<QPushButton*>(QStringLiteral("CmdClose"))->click();
        });
        kekka->findChild<QPushButton*>(QStringLiteral("CmdHanryokutai"))->click();
        kekka->findChild<QPushButton*>(QStringLiteral("CmdClose"))->click();
    });
    started_.windowPieces->ResultsWindowPartner()->Show();
    // Only the start of the class name is compared, so the check does not depend on which of the
    // library's result windows belongs to this body type.
    EXPECT_TRUE(resultWindow.startsWith(QStringLiteral("tarvek::reaction::forms::frmRes")))
        << resultWindow.toStdString() << (sink_.messages.empty() ? std::string() : sink_.messages.back().text);
    EXPECT_TRUE(listStayed);
    EXPECT_EQ(c.HanDesign.DanmenKeijou(1, 1), 400.0f) << "the third range's body went into the case";
    // The body has been written into the case so that it can be calculated, but looking at the
    // result does not count as adopting it.
    EXPECT_EQ(started_.programCase->RunState().HanAdopted, 0);
    // The run state holds the data through its base type, and the gradient can only be read from
    // the program's own type. A null pointer means that the data is missing or of another type.
    auto* nelvo = dynamic_cast<ProgramNelvoData*>(started_.programCase->RunState().DesignNelvoData.get());
    ASSERT_NE(nelvo, nullptr);
    // Worked out from the third range: 20 / 10 gives 2, written with two decimals.
    EXPECT_EQ(nelvo->SlopeGradient(), "2.00");
}

// The results list shows the open case's search and nothing else: what the
// list held before it was cleared, or before another case took the place of
// the one searched, is gone from every window that reads the results.
class ResultsOfTheOpenCase : public ResultsFromAutoCalc {
protected:
    // The rows the results window lists when the shell opens it.
    int listedRows()
    {
        // Opens and closes the window anew on each call, so a test can compare the list before and
        // after a command.
        Seen seen;
        closeWhenUp(seen);
        started_.windowPieces->ResultsWindowPartner()->Show();
        // An ASSERT returns without a value and cannot be used in a function that returns one. If
        // the window did not open, the result is -1, which matches none of the expected counts.
        EXPECT_TRUE(seen.opened);
        return seen.rows;
    }
    void trigger(const char* name)
    {
        QAction* item = window().findChild<QAction*>(QString::fromLatin1(name));
        ASSERT_NE(item, nullptr) << name;
        item->trigger();
    }
};

TEST_F(ResultsOfTheOpenCase, AfterTheListIsClearedTheResultsButtonListsNothing)
{
    // a section the results step takes without a search: ground, slip
    // surface, anchorage, a soil class for every stratum and one slope range
    section::SlopeSection& s = started_.programCase->Case().Section;
    for (auto& soil : s.StrataSettings.SoilClass)
        soil = 3;
    using section::testlines::SetSectionLine;
    SetSectionLine(s, section::kGroundSurfaceLine, {{-30, 20}, {0, 20}, {20, 0}, {50, 0}});
    SetSectionLine(s, section::kSlipSurfaceLine, {{-50, 17}, {50, 7}});
    SetSectionLine(s, section::kAnchorageGroundLine, {{-50, 13}, {50, 3}});
    // Points 2 and 3, counted from 1, are (0, 20) and (20, 0), the falling stretch of the ground.
    s.SlopeRanges[0].PointNo = {2, 3};
    // Checks first that there is something to clear. Otherwise the 0 at the end would prove
    // nothing.
    ASSERT_EQ(listedRows(), 3);

    // Clears through the window itself and not by emptying the tables directly, so what is tested
    // is what the command leaves behind for the other windows.
    autoCalc()->ClearKekkaList();
    Seen seen;
    closeWhenUp(seen);
    autoCalc()->ClickFlowButton(3); // "概算工事費結果一覧"
    ASSERT_TRUE(seen.opened) << (sink_.messages.empty() ? std::string("no window") : sink_.messages[0].text);
    EXPECT_EQ(seen.rows, 0);
}

TEST_F(ResultsOfTheOpenCase, ANewCaseListsNothingOfTheCaseBefore)
{
    // With no changes pending there is nothing to ask before the case is replaced, and the empty
    // sink below confirms that no question came.
    started_.programCase->Case().DesignChanged = 0;
    trigger("mnuFileX_0"); // 新規作成
    EXPECT_TRUE(sink_.messages.empty()) << sink_.messages[0].text;
    // The search from SetUp had three patterns, so any row here would come from the case before.
    EXPECT_EQ(listedRows(), 0);
}

TEST_F(ResultsOfTheOpenCase, SavingKeepsTheListAndAnOpenedFileListsNoSearchOfTheCaseBefore)
{
    const std::filesystem::path file = root_ / "slope.tw14";
    // Serves as both the save and the open dialog, so the file opened later is the one just
    // written.
    auto chosen = [&file](QWidget*, const std::string&) -> std::optional<std::string> { return file.string(); };
    window().setFileDialogs(chosen, chosen);
    trigger("mnuFileX_5"); // 名前を付けて保存
    ASSERT_TRUE(std::filesystem::exists(file)) << (sink_.messages.empty() ? std::string() : sink_.messages[0].text);
    EXPECT_EQ(listedRows(), 3) << "saving leaves the results";

    // The project file holds no search results: the case read from it has none.
    trigger("mnuFileX_1"); // 開く
    EXPECT_TRUE(sink_.messages.empty()) << sink_.messages[0].text;
    // Shows that the file was really opened. An empty list alone would not tell an opened case
    // from a failed one.
    EXPECT_EQ(started_.programCase->Case().CurrentProjectFile, file.string());
    EXPECT_EQ(listedRows(), 0);
}

} // namespace
} // namespace tarvek::shell

namespace tarvek::shell {
namespace {

// Opens the comparison from the results window, hands it to `look` and
// closes both windows.
void WithComparison(ShellResultsWindow& results, const std::function<void(results::frmHikakuReport&)>& look)
{
    // Both timers refer to the arguments of this function, which holds because results.Show()
    // returns only after the windows have closed. If the comparison does not come up, look is not
    // called, so a caller has to check something that look sets or writes.
    QTimer::singleShot(0, [&] {
        auto* kekka = qobject_cast<results::frmKekka*>(QApplication::activeModalWidget());
        if (kekka == nullptr)
            return;
        QTimer::singleShot(0, [&] {
            auto* hikaku = qobject_cast<results::frmHikakuReport*>(QApplication::activeModalWidget());
            if (hikaku == nullptr)
                return;
            look(*hikaku);
            hikaku->findChild<QPushButton*>(QStringLiteral("CmdClose"))->click();
        });
        kekka->findChild<QPushButton*>(QStringLiteral("CmdHikakuTable"))->click();
        kekka->findChild<QPushButton*>(QStringLiteral("CmdClose"))->click();
    });
    results.Show();
}

TEST_F(ResultsFromAutoCalc, TheComparisonsPageChoiceIsTheOneTheSettingsFileKeeps)
{
    casedata::ProjectFileCommands* files = window().FileCommands();
    ASSERT_NE(files, nullptr);
    // Starts from 0, the local page, so that one click has to end at 1.
    files->WebPageFlag() = 0; // as the settings file read at the start said
    // no browser is started, whatever the page's address
    forms::WebLink::SetOpener([](const QUrl&) { return true; });
    bool shownLocal = false;
    // The box has to come up unticked for the flag 0. It is then clicked rather than set, so that
    // the window handles it like a click by the user.
    WithComparison(*started_.windowPieces->ResultsWindowPartner(), [&](results::frmHikakuReport& hikaku) {
        auto* internet = hikaku.findChild<QCheckBox*>(QStringLiteral("ChkInternet"));
        shownLocal = !internet->isChecked();
        internet->click();
    });
    forms::WebLink::SetOpener(nullptr);
    EXPECT_TRUE(shownLocal);
    // what the program writes into the settings file at its end
    EXPECT_EQ(files->Settings().WebPageFlag, 1);
}

// The picture of a proposal is the section as the window shows it: its
// strata filled in their colours under the pattern.
TEST_F(ResultsFromAutoCalc, TheComparisonsPictureFillsTheStrataInTheirColours)
{
    const std::filesystem::path book = root_ / "比較表.xlsx";
    results::WorkbookOutput output;
    output.chooseFile = [&book](QWidget*, const QString&) { return QString::fromStdString(book.string()); };
    output.openFile = [](const QString&) {};
    ShellResultsWindow& results = *started_.windowPieces->ResultsWindowPartner();
    results.SetWorkbookOutput(output);
    // The patterns have no prices here either, so the workbook is written without cost lines.
    results.SetPatternCosts(nullptr);
    section::SlopeSection& s = started_.programCase->Case().Section;
    // Writes the points from index 0 on and then sets the line's count to match, so no old point
    // beyond the new ones counts as part of the line.
    const auto line = [&s](int index, std::initializer_list<section::typPoint2D> points) {
        int i = 0;
        for (const section::typPoint2D& p : points)
            s.SectionLines(i++, index) = p;
        s.SectionLineCounts[static_cast<std::size_t>(index)] = static_cast<std::int16_t>(i);
    };
    line(section::kGroundSurfaceLine, {{0, 80}, {40, 80}, {60, 60}, {100, 60}});
    // Lies at height 40 and runs from -5 to 105, past both ends of the ground line at 0 and 100,
    // so it divides the whole width into an upper and a lower stratum.
    line(section::kFirstStrataLine, {{-5, 40}, {105, 40}});
    s.StrataSettings.Colour[0] = 200 * 256;       // green (a VB colour: red + 256 green + 65536 blue)
    s.StrataSettings.Colour[1] = 200 * 256 * 256; // blue
    // Only the first listed pattern is ticked, so one proposal is enough to show the colours.
    WithComparison(results, [](results::frmHikakuReport& hikaku) {
        widgets::SpreadGrid& grid = hikaku.SpreadBaseList();
        const QRect box = grid.view()->visualRect(grid.view()->model()->index(0, 1));
        QTest::mouseClick(grid.view()->viewport(), Qt::LeftButton, {}, box.center());
        hikaku.findChild<QPushButton*>(QStringLiteral("CmdExcel"))->click();
    });
    ASSERT_TRUE(std::filesystem::exists(book)) << (sink_.messages.empty() ? std::string() : sink_.messages[0].text);
    int green = 0;
    int blue = 0;
    // The workbook is a zip package with its pictures under xl/media/. All of them are searched,
    // so the names of the pictures do not matter.
    for (const auto& [name, bytes] : xlsx::test_kit::Unzip(book)) {
        if (!name.starts_with("xl/media/"))
            continue;
        // In this format each pixel is fully opaque, as are the values of qRgb, so the colours can
        // be compared as whole numbers.
        const QImage image = QImage::fromData(QByteArray::fromStdString(bytes)).convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                // Only exact matches count: 200 * 256 has to come out as green 200 and 200 * 256 *
                // 256 as blue 200. With red and blue swapped, the lower stratum would be red and
                // its count 0.
                const QRgb p = image.pixel(x, y);
                green += p == qRgb(0, 200, 0) ? 1 : 0;
                blue += p == qRgb(0, 0, 200) ? 1 : 0;
            }
    }
    // More than 100 exact pixels point to a filled area. Blended pixels along an edge have other
    // values and are not counted.
    EXPECT_GT(green, 100) << "the upper stratum";
    EXPECT_GT(blue, 100) << "the lower stratum";
}

} // namespace
} // namespace tarvek::shell
