// The main road of a new user, offscreen: the program starts as main() starts
// it, on an empty user-data folder, and from its first window on the test only
// clicks and types. Site texts and Pr, the anchor conditions, the anchor-works
// calculation over five inclinations with a hand-over to a crib frame, that
// frame's settings and calculation, the section of the automatic design, its
// layout conditions and search, the results list with its costs, the summary
// of the reaction-body works, the comparison workbook, the save, and a second
// start on the saved project that shows everything again.
//
// Modal windows are worked from the event loop by `ModalDriver` (RoadDriver.h): each step
// waits for the window it names to become the active modal window and acts
// on it as a user would; a message box nobody expected fails the test with
// its text, and a window that never comes fails it after a while instead of
// hanging.

#include "common/AppPaths.h"
#include "main/shell/Startup.h"
#include "main/shell/engine/CommandLine.h"
#include "main/shell/frmMainMenu.h"
#include "main/tests/RoadDriver.h"
#include "platform/widgets/NumberBox.h"
#include "platform/widgets/SpreadGrid.h"
#include "testsupport/ScratchDir.h"
#include "testsupport/ZipParts.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tarvek::shell {
namespace {

namespace fs = std::filesystem;
using widgets::NumberBox;
using widgets::SpreadGrid;

using namespace road;

// ---- the program as main() starts it ----------------------------------------------------

class EnvironmentVariable {
public:
    // Sets the variable for the lifetime of the object, or removes it when value is nullopt. The
    // name is kept as a bare pointer, so it must outlive the object; the fixture passes string
    // literals.
    EnvironmentVariable(const char* name, const std::optional<std::string>& value) : name_(name)
    {
        // The old value is copied into a string before the change, because a later setenv or
        // unsetenv may invalidate the pointer that getenv returned.
        if (const char* old = std::getenv(name))
            old_ = old;
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
    ~EnvironmentVariable()
    {
        // A variable that did not exist before is removed again instead of being left empty, since
        // a program can tell the two apart.
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    // A copy would restore the old value a second time, possibly while the first object is still
    // meant to be in force.
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

// Runs the program in the test process, on folders below scratch_. The order of the members
// matters: the environment is set before any test body calls start(), and on destruction, in
// reverse order, the driver and the window go before the paths, then the environment is restored,
// and the scratch folder goes last.
class NewUserRoad : public ::testing::Test {
protected:
    // The program's start, as main() does it, with the given arguments
    // after the program's name.
    void start(const std::vector<std::string>& arguments = {})
    {
        prepareApplication();
        // argv[0] is the program's name, as in main(). The pointers refer to the strings in
        // arguments, which live until start() returns.
        std::vector<const char*> argv{"TARVEK14"};
        for (const std::string& a : arguments)
            argv.push_back(a.c_str());
        const CommandLine commandLine = ReadCommandLine(JoinArguments(static_cast<int>(argv.size()), argv.data()));
        // The environment is read here and not when the fixture is built, so the variables must
        // already hold the scratch folders. emplace builds new paths for each start.
        paths_.emplace(AppPaths::fromEnvironment());
        started_ = startProgram(*paths_, commandLine);
        ASSERT_TRUE(started_.mainWindow) << started_.environmentError.toStdString();
        showFirstWindow(started_, *paths_);
        // The window must be exposed and active before the test goes on, because typed keys go to
        // the active window and input to a window not yet on screen can be lost.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(started_.mainWindow.get()));
        started_.mainWindow->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(started_.mainWindow.get()));
    }

    // The user ends the program: "終了(&X)", the save question when the case
    // counts as changed, the confirmation.
    void quit()
    {
        // Both answers are queued before the menu is picked, since the questions are asked while
        // that pick is still running. The save question may stay away; the confirmation is a step
        // that has to come, or finish() fails.
        driver_.maybe("the save question", ModalDriver::box(QStringLiteral("終了する前に保存しますか？")),
                      ModalDriver::answer(QMessageBox::No));
        driver_.step("the confirmation", ModalDriver::box(QStringLiteral("終了します。よろしいですか？")),
                     ModalDriver::answer(QMessageBox::Yes));
        pickMenu(main(), QStringLiteral("ファイル"), QStringLiteral("終了"));
        ASSERT_TRUE(driver_.finish());
        EXPECT_FALSE(main().isVisible());
        // The window is released before the paths it was started with, so nothing in it can use
        // them after they are gone. The fixture is then ready for another start().
        started_ = StartResult();
        paths_.reset();
    }

    // Valid between a successful start() and the end of quit(); outside that span there is no
    // window to refer to.
    frmMainMenu& main() { return *started_.mainWindow; }

    test_support::ScratchDir scratch_;
    // Kept unset, so that a value from the environment of the test run cannot lead the program to
    // other user data than the folder below XDG_DATA_HOME.
    EnvironmentVariable dataHome_{"TARVEK14_DATA_HOME", std::nullopt};
    // The folder is not created by the test, so the first start finds no user data.
    EnvironmentVariable xdg_{"XDG_DATA_HOME", (scratch_ / "xdg").string()};
    EnvironmentVariable factory_{"TARVEK14_FACTORY_DATA", std::string(TARVEK_FACTORY_DATA_DIR)};
    EnvironmentVariable home_{"HOME", (scratch_ / "home").string()};
    // Optional because the paths can be built only after the environment is set, and are built
    // anew for the second start.
    std::optional<AppPaths> paths_;
    StartResult started_;
    ModalDriver driver_;
};

// Each stage follows one pattern: queue the steps for the modal windows to come, make the click
// that opens the first of them, then call finish() to wait for the queue. A step must be queued
// before its click, because the click does not return while a modal window is open. Windows opened
// from inside another one are queued in the outer step. The lambdas capture locals by reference,
// so finish() has to be reached while those are in scope.
TEST_F(NewUserRoad, FromFirstStartToComparisonAndBack)
{
    // The project and the workbook are saved here later, and a file dialog needs an existing
    // folder.
    fs::create_directories(scratch_ / "home");
    const fs::path project = scratch_ / "home" / "road.tw14";
    const fs::path workbook = scratch_ / "home" / "hikaku.xlsx";
    start();
    EXPECT_TRUE(fs::exists(scratch_ / "xdg" / "tarvek14" / "DividoDova")) << "the user data come from the factory";

    // ---- site texts and Pr ----
    type(main(), QStringLiteral("imTxtGenba_0"), QStringLiteral("北地区"));
    type(main(), QStringLiteral("imTxtGenba_1"), QStringLiteral("A-1測線"));
    type(main(), QStringLiteral("imTxtGenba_2"), QStringLiteral("新規利用者の道"));
    type(main(), QStringLiteral("imNumAnchor"), QStringLiteral("150"));
    // The box formats what was typed, so the comparison is with its one-decimal text and not with
    // "150".
    EXPECT_EQ((shown(main(), QStringLiteral("imNumAnchor"))).toStdString(), "150.0");

    // ---- "アンカー設定": τ, Fs, a method and its tendon, OK ----
    driver_.step("the anchor conditions", ModalDriver::titled(QStringLiteral("アンカー設定")), [&](QWidget& form) {
        pickTab(form, QStringLiteral("SSTabAnchor"), QStringLiteral("アンカー種別"));
        type(form, QStringLiteral("imTxt051"), QStringLiteral("0.5"));
        type(form, QStringLiteral("imTxt053"), QStringLiteral("2.5"));
        click(form, QStringLiteral("複数の工法を任意に選定する【永久・仮設】"));
        // Nested step: it is queued while the conditions window is being worked, ahead of the
        // click on アンカー工法選択 that opens the list.
        driver_.step("the method choice", ModalDriver::titled(QStringLiteral("アンカー工法")), [&](QWidget& pick) {
            SpreadGrid* list = named<SpreadGrid>(pick, QStringLiteral("SprdAncSelect"));
            ASSERT_NE(list, nullptr);
            int kp5 = 0;
            // The row is looked up by its text, so the test does not depend on the order of the
            // list. Rows count from 1, which leaves 0 free for "not found".
            for (int r = 1; r <= list->maxRows() && kp5 == 0; ++r) {
                for (int c = 1; c <= list->maxCols(); ++c) {
                    if (list->text(c, r) == QStringLiteral("KP5"))
                        kp5 = r;
                }
            }
            ASSERT_GT(kp5, 0) << "no KP5 in the method list";
            // The column is found by its heading; a result of 0 means that no column has it.
            const int tick = columnHeaded(list, QStringLiteral("選択"));
            ASSERT_GT(tick, 0);
            clickCell(list, tick, kp5);
            click(pick, QStringLiteral("決定"));
        });
        click(form, QStringLiteral("アンカー工法選択"));
        SpreadGrid* methods = named<SpreadGrid>(form, QStringLiteral("sprTen2"));
        ASSERT_NE(methods, nullptr);
        // The list has closed by now, and the chosen method must have arrived in row 1 of this
        // form's own grid.
        EXPECT_EQ((methods->text(2, 1)).toStdString(), "KP5");
        // Typed as 1.0; the second start reads the same cell back as "1.00".
        enterCell(methods, 3, 1, QStringLiteral("1.0"));
        click(form, QStringLiteral("OK"));
    });
    click(named<QAbstractButton>(main(), QStringLiteral("cmdCommon_0")));
    ASSERT_TRUE(driver_.finish()) << driver_.stoppedAt();

    // ---- "アンカー工計算": the new case asks for the relocation length first ----
    driver_.step("the relocation length is missing", ModalDriver::box(QStringLiteral("移設工の施工延長が未入力です。")),
                 ModalDriver::answer(QMessageBox::Ok));
    // Queued behind the message box: once that is answered, the settings with the missing length
    // open, and the step fills it in.
    driver_.step("the estimate settings", ModalDriver::titled(QStringLiteral("概算工事費設定")), [&](QWidget& form) {
        type(form, QStringLiteral("imNIsetuEntyou"), QStringLiteral("10"));
        click(form, QStringLiteral("OK"));
    });
    // This first click ends in the settings and does not reach the calculation window, so the same
    // button is clicked again further down.
    click(named<QAbstractButton>(main(), QStringLiteral("cmdAnchor_2")));
    ASSERT_TRUE(driver_.finish()) << driver_.stoppedAt();

    // ... and a second click opens the window on the inclinations, spacing, rows and slip angle; the
    // result table holds a row per inclination; the 20° row is handed over.
    bool handedOver = false;
    driver_.step("the anchor-works window", ModalDriver::titled(QStringLiteral("アンカー工計算")), [&](QWidget& calc) {
        type(calc, QStringLiteral("imNSuiheiKankaku"), QStringLiteral("2.0"));
        type(calc, QStringLiteral("imNDan"), QStringLiteral("3"));
        // Start, end and step of the inclinations: (30 - 10) / 5 + 1 = 5, the number of rows
        // expected in the results.
        type(calc, QStringLiteral("imNAncKeikaku_0"), QStringLiteral("10"));
        type(calc, QStringLiteral("imNAncKeikaku_1"), QStringLiteral("30"));
        type(calc, QStringLiteral("imNAncKeikaku_2"), QStringLiteral("5"));
        type(calc, QStringLiteral("imNKoubai"), QStringLiteral("30"));
        driver_.step(
            "the anchor results", ModalDriver::titled(QStringLiteral("アンカー工計算結果")), [&](QWidget& res) {
                SpreadGrid* rows = named<SpreadGrid>(res, QStringLiteral("sprRes"));
                ASSERT_NE(rows, nullptr);
                ASSERT_EQ(rows->maxRows(), 5);
                for (int r = 1; r <= 5; ++r) {
                    SCOPED_TRACE(r);
                    // Row r holds 5 + 5r degrees: row 1 is 10, row 3 is 20 and row 5 is 30.
                    EXPECT_EQ(number(rows->text(2, r)), 5.0 + 5.0 * r) << "the inclinations 10 to 30 by 5";
                    EXPECT_GT(number(rows->text(3, r)), 0.0) << "a design anchor force";
                    EXPECT_FALSE(rows->text(5, r).isEmpty());
                    // This text in the tendon column would mean that no standard size fits the
                    // force of that row.
                    EXPECT_NE(rows->text(5, r), QStringLiteral("該当規格なし")) << "a tendon carries every row";
                    EXPECT_GT(number(rows->text(8, r)), 0.0) << "an anchor body length";
                }
                // Row 3 is the 20° row (5 + 5 * 3). Its tick selects what the hand-over passes on.
                clickCell(rows, 1, 3);
                EXPECT_TRUE(rows->isChecked(1, 3));
                // This window is recognised by its object name instead of its title. The flag set
                // inside proves after finish() that the step really ran.
                driver_.step("the hand-over", ModalDriver::object(QStringLiteral("cdlgOppCal")), [&](QWidget& hand) {
                    handedOver = true;
                    click(hand, QStringLiteral("代入"));
                });
                click(res, QStringLiteral("反力体計算へ"));
            });
        // Starts the calculation. It comes last in the step because the results window and the
        // hand-over are worked while this click is still running.
        click(named<QAbstractButton>(calc, QStringLiteral("cmdButton_2")));
    });
    // The hand-over goes on to the reaction body, whose new case has no
    // ground bearing capacity yet: its settings open.
    driver_.step("the bearing capacity is missing",
                 ModalDriver::box(QStringLiteral("地盤の許容支持力が入力されていません。")),
                 ModalDriver::answer(QMessageBox::Ok));
    // Declared out here because it is set two windows deep and checked after finish().
    bool bodyVerdict = false;
    driver_.step("the reaction-body settings", ModalDriver::titled(QStringLiteral("反力体設定")), [&](QWidget& set) {
        click(set, QStringLiteral("現場打コンクリート枠"));
        click(set, QStringLiteral("許容応力度法（仕様規定型）"));
        pickTab(set, QStringLiteral("SSTab1"), QStringLiteral("許容応力度"));
        SpreadGrid* stresses = named<SpreadGrid>(set, QStringLiteral("spdKyoyou"));
        // Column first, then row: the values go into row 1, and column 4 is left as the grid shows
        // it.
        enterCell(stresses, 1, 1, QStringLiteral("18"));
        enterCell(stresses, 2, 1, QStringLiteral("6"));
        enterCell(stresses, 3, 1, QStringLiteral("0.33"));
        enterCell(stresses, 5, 1, QStringLiteral("1.2"));
        enterCell(stresses, 6, 1, QStringLiteral("180"));
        pickTab(set, QStringLiteral("SSTab1"), QStringLiteral("地盤支持力・Tdの補正"));
        // The value whose absence the message box reported. It is also the limit for the ground
        // pressure in the verdict below.
        type(set, QStringLiteral("imnSiji"), QStringLiteral("300"));
        driver_.step("the crib-frame calculation", ModalDriver::titled(QStringLiteral("反力体計算")),
                     [&](QWidget& calc) {
                         // Read before anything is typed in this window, so the force can have
                         // come only from the 20° row ticked in the anchor results. The text is
                         // trimmed because the box may pad it.
                         EXPECT_EQ((shown(calc, QStringLiteral("imnSekkeiAnchor")).trimmed()).toStdString(), "155.6")
                             << "the handed-over design anchor force";
                         driver_.step("the standard sections", ModalDriver::titled(QStringLiteral("標準断面")),
                                      [&](QWidget& std) { click(std, QStringLiteral("代入")); });
                         // The standard section is taken over before the shape cells are typed, so
                         // that the typed values are the ones that stand when the calculation
                         // starts.
                         click(calc, QStringLiteral("標準断面"));
                         SpreadGrid* shape = gridIn(calc, QStringLiteral("のり枠の形状"));
                         enterCell(shape, 1, 2, QStringLiteral("2.0"));
                         enterCell(shape, 1, 3, QStringLiteral("0.5"));
                         enterCell(shape, 2, 3, QStringLiteral("0.5"));
                         enterCell(shape, 1, 4, QStringLiteral("0.5"));
                         enterCell(shape, 2, 4, QStringLiteral("0.5"));
                         enterCell(named<SpreadGrid>(calc, QStringLiteral("SprdTekkin")), 3, 1, QStringLiteral("4"));
                         pickTab(calc, QStringLiteral("SSTab1"), QStringLiteral("支圧応力度"));
                         type(calc, QStringLiteral("imND1"), QStringLiteral("100"));
                         type(calc, QStringLiteral("imNu"), QStringLiteral("200"));
                         driver_.step("the crib-frame results", ModalDriver::titled(QStringLiteral("反力体計算結果")),
                                      [&](QWidget& res) {
                                          // Takes the first grid in the results window, whatever
                                          // its name. One row whose second column starts with D,
                                          // as a rebar size such as D22 does, is enough.
                                          SpreadGrid* bars = res.findChild<SpreadGrid*>();
                                          ASSERT_NE(bars, nullptr);
                                          bool anyRow = false;
                                          for (int r = 1; r <= bars->maxRows(); ++r)
                                              anyRow = anyRow || bars->text(2, r).startsWith(QLatin1Char('D'));
                                          EXPECT_TRUE(anyRow) << "a rebar arrangement with its stresses";
                                          click(res, QStringLiteral("閉じる"));
                                      });
                         click(calc, QStringLiteral("計算"));
                         // Returns to the shape tab, where the verdict label is read after the
                         // results window has closed.
                         pickTab(calc, QStringLiteral("SSTab1"), QStringLiteral("形状寸法"));
                         const QString verdict = shown(calc, QStringLiteral("LblJibanshijiHantei"));
                         // Records that the label holds a verdict at all, OK or OUT, whereas the
                         // next check wants OK itself: the pressure of 141 lies below the 300
                         // typed in the settings.
                         bodyVerdict = verdict == QStringLiteral("OK") || verdict == QStringLiteral("OUT");
                         EXPECT_EQ((verdict).toStdString(), "OK") << "q = 141 kN/m2 against qa = 300";
                         click(calc, QStringLiteral("OK"));
                     });
        // Opens the calculation window queued above and returns when that has been closed with OK.
        click(set, QStringLiteral("反力体計算へ"));
    });
    // The second click on the same button. The relocation length is there now, so the chain runs
    // from the anchor-works window to the crib frame without a break.
    click(named<QAbstractButton>(main(), QStringLiteral("cmdAnchor_2")));
    // A longer limit than the default, because this one wait covers two calculations and all the
    // windows between them.
    ASSERT_TRUE(driver_.finish(60000)) << driver_.stoppedAt();
    EXPECT_TRUE(handedOver);
    EXPECT_TRUE(bodyVerdict);

    // ---- "自動計算": ground line, slip surface, anchorage ground, strata ----
    click(named<QAbstractButton>(main(), QStringLiteral("cmdAnchor_0")));
    // This window is not worked through the driver: the click returns while it is open, so the
    // test finds it and acts on it directly. The main window is disabled in the meantime.
    QWidget* autoCalc = shownWindow(QStringLiteral("自動計算の地形条件"));
    ASSERT_NE(autoCalc, nullptr);
    bringToFront(autoCalc);
    EXPECT_FALSE(main().isEnabled());
    // Enters one line of the section. The tab is brought to the front first, since a user could
    // not type into a hidden grid; then each point takes one row from row 1 down, with x in column
    // 1 and y in column 2.
    const auto line = [&](const char* tab, const QString& grid,
                          std::initializer_list<std::pair<const char*, const char*>> points) {
        pickTab(*autoCalc, QStringLiteral("SSTab1"), QString::fromUtf8(tab));
        SpreadGrid* g = named<SpreadGrid>(*autoCalc, grid);
        int r = 1;
        for (const auto& [x, y] : points) {
            enterCell(g, 1, r, QString::fromUtf8(x));
            enterCell(g, 2, r, QString::fromUtf8(y));
            ++r;
        }
    };
    // Level at 20 up to x = 0, then falling at 45° to 0 at x = 20, then level again.
    line("地表面", QStringLiteral("vaSpread3_0"), {{"-30", "20"}, {"0", "20"}, {"20", "0"}, {"50", "0"}});
    // The line falls by 0.5 per unit of x: at x = 0 it lies at y = 9, which is 11 below the ground
    // line.
    line("すべり面", QStringLiteral("vaSpread3_1"), {{"-30", "24"}, {"30", "-6"}});
    // Parallel to the slip surface and 4 below it at both ends: 24 - 20 and -6 - (-10).
    line("定着地盤", QStringLiteral("vaSpread3_2"), {{"-30", "20"}, {"30", "-10"}});

    // The slope face from the top of the slope to its toe, in the window
    // that stays beside the section (not modal).
    click(named<QAbstractButton>(*autoCalc, QStringLiteral("TvFBFlow1")));
    QWidget* face = shownWindow(QStringLiteral("配置のり面指定"));
    ASSERT_NE(face, nullptr);
    bringToFront(face);
    SpreadGrid* ends = named<SpreadGrid>(*face, QStringLiteral("vaSpread1"));
    // Row 1 is the top of the slope (0, 20) and row 2 its toe (20, 0), both of them points of the
    // ground line entered before.
    enterCell(ends, 1, 1, QStringLiteral("0"));
    enterCell(ends, 2, 1, QStringLiteral("20"));
    enterCell(ends, 1, 2, QStringLiteral("20"));
    enterCell(ends, 2, 2, QStringLiteral("0"));
    // Row 3 is worked out by the window: the square root of 20² + 20² is 28.284. The exact
    // comparison holds because the cell shows the value rounded to three decimals.
    EXPECT_EQ(number(ends->text(1, 3)), 28.284) << "the slope length";
    click(*face, QStringLiteral("OK"));
    // Waits for both effects of OK: the face window goes away and the section window takes input
    // again. The clicks that follow need the latter.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !face->isVisible() && autoCalc->isEnabled(); }));

    // The search wants every stratum's soil.
    driver_.step("the soil is missing", ModalDriver::box(QStringLiteral("未設定の地質があります。")),
                 ModalDriver::answer(QMessageBox::Ok));
    // The soil has been left out so far, so this click must end in the message and not in the
    // layout conditions.
    click(named<QAbstractButton>(*autoCalc, QStringLiteral("TvFBFlow2")));
    ASSERT_TRUE(driver_.finish()) << driver_.stoppedAt();
    pickTab(*autoCalc, QStringLiteral("SSTab1"), QStringLiteral("地質"));
    // The soil is picked from the cell's list of choices instead of being typed: column 3 of the
    // first stratum.
    chooseCell(named<SpreadGrid>(*autoCalc, QStringLiteral("SpdTisou")), 3, 1, QStringLiteral("砂質土"));

    // ---- "配置条件": ranges, section, slope protection; the search ----
    driver_.step("the layout conditions", ModalDriver::titled(QStringLiteral("配置条件")), [&](QWidget& cond) {
        // The Pr typed in the main window must have reached this window without being entered
        // again.
        EXPECT_EQ((shown(cond, QStringLiteral("imNPr"))).toStdString(), "150.0");
        // Each group is from, to and step. Spacing 2.0 to 2.0 gives one value, rows 3 to 3 give
        // one, and inclinations 20 to 40 by 10 give three, so the pattern label must show 1 * 1 *
        // 3 = 3.
        type(cond, QStringLiteral("imNumber1_0"), QStringLiteral("2.0"));
        type(cond, QStringLiteral("imNumber1_1"), QStringLiteral("2.0"));
        type(cond, QStringLiteral("imNumber1_2"), QStringLiteral("1.0"));
        type(cond, QStringLiteral("imNumber2_0"), QStringLiteral("3"));
        type(cond, QStringLiteral("imNumber2_1"), QStringLiteral("3"));
        type(cond, QStringLiteral("imNumber2_2"), QStringLiteral("1"));
        type(cond, QStringLiteral("imNumber3_0"), QStringLiteral("20"));
        type(cond, QStringLiteral("imNumber3_1"), QStringLiteral("40"));
        type(cond, QStringLiteral("imNumber3_2"), QStringLiteral("10"));
        EXPECT_EQ((named<QComboBox>(cond, QStringLiteral("CmbThetaType"))->currentText()).toStdString(), "作図平均")
            << "a new case's slip angle is the drawn average";
        EXPECT_EQ((shown(cond, QStringLiteral("LblPttern"))).toStdString(), "3");
        // A section strong enough for the design anchor forces of the search.
        pickTab(cond, QStringLiteral("SSTab1"), QStringLiteral("反力体の検討規格"));
        SpreadGrid* sections = named<SpreadGrid>(cond, QStringLiteral("DanmenGrid"));
        ASSERT_NE(sections, nullptr);
        enterCell(sections, 2, 1, QStringLiteral("500"));
        enterCell(sections, 3, 1, QStringLiteral("500"));
        enterCell(sections, 4, 1, QStringLiteral("420"));
        enterCell(sections, 5, 1, QStringLiteral("400"));
        // Column 8 is a list of sizes, so it is chosen where its neighbours are typed. Columns 6
        // and 7 are not touched.
        chooseCell(sections, 8, 1, QStringLiteral("D22"));
        enterCell(sections, 9, 1, QStringLiteral("4"));
        pickTab(cond, QStringLiteral("SSTab1"), QStringLiteral("反力体形状"));
        // The boxes are found by the start of their name, and the hidden ones are passed over,
        // because a user can type only into those on view.
        for (NumberBox* d1 : cond.findChildren<NumberBox*>()) {
            if (d1->objectName().startsWith(QStringLiteral("imNumD1_")) && d1->isVisible())
                type(d1->lineEdit(), QStringLiteral("100"));
        }
        pickTab(cond, QStringLiteral("SSTab1"), QStringLiteral("その他の設定"));
        // Switches the slope protection on. The price and the days below belong to it, and the
        // summary of the results must later show a line for it.
        click(cond, QStringLiteral("のり面保護工考慮"));
        type(cond, QStringLiteral("imNNorimenHogoTanka"), QStringLiteral("5"));
        type(cond, QStringLiteral("imTNorimenHogoDay"), QStringLiteral("100"));
        // Ends the work in this window and starts the search; the results window is handled by the
        // next step in the queue.
        click(cond, QStringLiteral("計算開始"));
    });
    // The search runs on its worker; the results window opens when it is done.
    QString protectionCost;
    // protectionCost is filled inside the nested summary step and checked after finish(). This
    // step has its own long limit, because the search has to end before its window can appear.
    driver_.step(
        "the results", ModalDriver::titled(QStringLiteral("自動計算結果")),
        [&](QWidget& results) {
            SpreadGrid* base = named<SpreadGrid>(results, QStringLiteral("SpreadBaseList"));
            SpreadGrid* costs = named<SpreadGrid>(results, QStringLiteral("SpreadKekka"));
            SpreadGrid* total = named<SpreadGrid>(results, QStringLiteral("SpreadTotal"));
            ASSERT_TRUE(base && costs && total);
            int patterns = 0;
            for (int r = 1; r <= base->maxRows(); ++r) {
                // Rows with an empty column 4 hold no pattern and are not counted. The same row
                // number in SpreadTotal belongs to the same pattern.
                if (base->text(4, r).isEmpty())
                    continue;
                ++patterns;
                SCOPED_TRACE(r);
                // A text starting with 配置不可 marks a pattern whose anchors could not be placed; the
                // row's text is printed if the check fails.
                EXPECT_FALSE(base->text(7, r).startsWith(QStringLiteral("配置不可"))) << base->text(7, r).toStdString();
                EXPECT_FALSE(base->text(8, r).isEmpty())
                    << "a reaction-body section: " << base->text(8, r).toStdString();
                EXPECT_GT(number(total->text(1, r)), 0.0) << "a total cost";
            }
            EXPECT_EQ(patterns, 3) << "three inclinations of one spacing and row count";
            // The summary of the reaction-body works of the first pattern.
            driver_.step("the reaction-body summary", ModalDriver::titled(QStringLiteral("総括表")), [&](QWidget& sum) {
                SpreadGrid* items = named<SpreadGrid>(sum, QStringLiteral("sprSou1"));
                ASSERT_NE(items, nullptr);
                const int name = columnHeaded(items, QStringLiteral("名称"));
                const int amount = columnHeaded(items, QStringLiteral("金額"));
                ASSERT_TRUE(name > 0 && amount > 0);
                for (int r = 1; r <= items->maxRows(); ++r) {
                    // The line is found by its name, so it may stand in any row; if the name came
                    // twice, the last amount would be kept.
                    if (items->text(name, r) == QStringLiteral("のり枠")) // the protection's name in the conditions
                        protectionCost = items->text(amount, r);
                }
                EXPECT_FALSE(protectionCost.isEmpty()) << "a line of the slope protection";
                click(sum, QStringLiteral("閉じる"));
            });
            click(results, QStringLiteral("反力体工"));
            // "比較表": two patterns into a workbook.
            driver_.step("the comparison", ModalDriver::titled(QStringLiteral("比較表作成")), [&](QWidget& cmp) {
                SpreadGrid* list = named<SpreadGrid>(cmp, QStringLiteral("SpreadBaseList"));
                ASSERT_NE(list, nullptr);
                const int tick = columnHeaded(list, QStringLiteral("選択"));
                ASSERT_GT(tick, 0);
                // Ticks two of the three patterns and then checks that the second tick has not
                // cleared the first.
                clickCell(list, tick, 1);
                clickCell(list, tick, 2);
                EXPECT_TRUE(list->isChecked(tick, 1) && list->isChecked(tick, 2));
                driver_.step("the workbook's name", ModalDriver::fileDialog(), [&](QWidget& dlg) {
                    // fileNameEdit is the name field of Qt's own file dialog. The full path is
                    // typed, so the folder in which the dialog opens does not matter.
                    type(named<QLineEdit>(dlg, QStringLiteral("fileNameEdit")),
                         QString::fromStdString(workbook.string()));
                    click(dlg, QStringLiteral("保存"));
                });
                // A box that names the written file is accepted but not demanded; any other
                // message box would still fail the test.
                driver_.maybe("where the workbook went", ModalDriver::box(QString::fromStdString(workbook.string())),
                              ModalDriver::answer(QMessageBox::Ok));
                click(cmp, QStringLiteral("Excel出力"));
                // Waits for the file to exist before the comparison window is closed.
                ASSERT_TRUE(QTest::qWaitFor([&] { return fs::exists(workbook); }));
                click(cmp, QStringLiteral("閉じる"));
            });
            click(results, QStringLiteral("比較表"));
            click(results, QStringLiteral("閉じる"));
        },
        180000);
    // The second click on this button: the stratum has its soil now, so the layout conditions
    // open, followed by the search and its results.
    click(named<QAbstractButton>(*autoCalc, QStringLiteral("TvFBFlow2")));
    // The limit for the whole queue is larger than the 180000 given to the results step, leaving
    // time for the windows before and after the search.
    ASSERT_TRUE(driver_.finish(240000)) << driver_.stoppedAt();
    // Checked as a number here; inside the summary step the cell merely had to be filled.
    EXPECT_GT(number(protectionCost), 0.0) << "the slope protection is priced on the frame's slope area";
    ASSERT_TRUE(fs::exists(workbook));
    // An xlsx workbook is a zip archive, and xl/workbook.xml is its main part. Unpacking it shows
    // more than that a file of that name exists.
    const auto book = test_support::UnzipBytes(test_support::ScratchDir::read(workbook));
    EXPECT_TRUE(book.count("xl/workbook.xml")) << "an Office workbook";

    // "概算工事費結果一覧" lists the same patterns again, in the search's order.
    int listedAgain = 0;
    driver_.step("the results again", ModalDriver::titled(QStringLiteral("自動計算結果")), [&](QWidget& results) {
        SpreadGrid* base = named<SpreadGrid>(results, QStringLiteral("SpreadBaseList"));
        SpreadGrid* total = named<SpreadGrid>(results, QStringLiteral("SpreadTotal"));
        ASSERT_TRUE(base && total);
        for (int r = 1; r <= base->maxRows(); ++r) {
            // A row counts if it has both a pattern and a total above zero, so the 3 expected
            // below means that all patterns kept their costs.
            if (!base->text(4, r).isEmpty() && number(total->text(1, r)) > 0.0)
                ++listedAgain;
        }
        click(results, QStringLiteral("閉じる"));
    });
    click(named<QAbstractButton>(*autoCalc, QStringLiteral("TvFBFlow3")));
    ASSERT_TRUE(driver_.finish()) << driver_.stoppedAt();
    EXPECT_EQ(listedAgain, 3);

    // ---- back to the main window; save; end ----
    click(autoCalc->findChild<QAbstractButton*>(QStringLiteral("CmdClose")));
    // The main window takes input again after the section window has closed; without the wait the
    // menu pick below could meet a disabled window.
    ASSERT_TRUE(QTest::qWaitFor([&] { return main().isEnabled(); }));
    // The typed name carries the .tw14 ending and the full path, and the second start is given
    // exactly this file.
    driver_.step("the project's name", ModalDriver::fileDialog(), [&](QWidget& dlg) {
        type(named<QLineEdit>(dlg, QStringLiteral("fileNameEdit")), QString::fromStdString(project.string()));
        click(dlg, QStringLiteral("保存"));
    });
    pickMenu(main(), QStringLiteral("ファイル"), QStringLiteral("名前を付けて保存"));
    ASSERT_TRUE(driver_.finish()) << driver_.stoppedAt();
    ASSERT_TRUE(fs::exists(project));
    quit();

    // ---- the program started on the project: everything is back ----
    start({project.string()});
    // The window, the paths and the command line are new in this second start, so the texts must
    // come from the saved project.
    EXPECT_EQ((shown(main(), QStringLiteral("imTxtGenba_0"))).toStdString(), "北地区");
    EXPECT_EQ((shown(main(), QStringLiteral("imTxtGenba_1"))).toStdString(), "A-1測線");
    EXPECT_EQ((shown(main(), QStringLiteral("imTxtGenba_2"))).toStdString(), "新規利用者の道");
    EXPECT_EQ((shown(main(), QStringLiteral("imNumAnchor"))).toStdString(), "150.0");
    driver_.step("the anchor conditions again", ModalDriver::titled(QStringLiteral("アンカー設定")),
                 [&](QWidget& form) {
                     // 0.5 was typed; this field shows two decimals and the next one shows one.
                     // The comparison is with the formatted text.
                     EXPECT_EQ((shown(form, QStringLiteral("imTxt051"))).toStdString(), "0.50");
                     EXPECT_EQ((shown(form, QStringLiteral("imTxt053"))).toStdString(), "2.5");
                     SpreadGrid* methods = named<SpreadGrid>(form, QStringLiteral("sprTen2"));
                     EXPECT_EQ((methods->text(2, 1)).toStdString(), "KP5");
                     EXPECT_EQ((methods->text(3, 1)).toStdString(), "1.00");
                     // The windows of this second pass are left with Cancel, so that looking at
                     // the values changes nothing in the case.
                     click(form, QStringLiteral("キャンセル"));
                 });
    click(named<QAbstractButton>(main(), QStringLiteral("cmdCommon_0")));
    ASSERT_TRUE(driver_.finish()) << driver_.stoppedAt();
    // No message about the relocation length is queued this time. If the length had not been
    // saved, that message box would come up unexpected and fail the test.
    driver_.step("the anchor-works window again", ModalDriver::titled(QStringLiteral("アンカー工計算")),
                 [&](QWidget& calc) {
                     EXPECT_EQ((shown(calc, QStringLiteral("imNSuiheiKankaku"))).toStdString(), "2.00");
                     EXPECT_EQ((shown(calc, QStringLiteral("imNDan"))).toStdString(), "3");
                     EXPECT_EQ((shown(calc, QStringLiteral("imNAncKeikaku_0"))).toStdString(), "10.0");
                     EXPECT_EQ((shown(calc, QStringLiteral("imNAncKeikaku_1"))).toStdString(), "30.0");
                     EXPECT_EQ((shown(calc, QStringLiteral("imNAncKeikaku_2"))).toStdString(), "5.0");
                     EXPECT_EQ((shown(calc, QStringLiteral("imNKoubai"))).toStdString(), "30.00");
                     click(calc, QStringLiteral("キャンセル"));
                 });
    click(named<QAbstractButton>(main(), QStringLiteral("cmdAnchor_2")));
    ASSERT_TRUE(driver_.finish()) << driver_.stoppedAt();
    // Opened by its own button this time, and not through the message about the missing bearing
    // capacity.
    driver_.step("the reaction-body settings again", ModalDriver::titled(QStringLiteral("反力体設定")),
                 [&](QWidget& set) {
                     EXPECT_TRUE(button(set, QStringLiteral("現場打コンクリート枠"))->isChecked());
                     EXPECT_TRUE(button(set, QStringLiteral("許容応力度法（仕様規定型）"))->isChecked());
                     pickTab(set, QStringLiteral("SSTab1"), QStringLiteral("地盤支持力・Tdの補正"));
                     EXPECT_EQ((shown(set, QStringLiteral("imnSiji"))).toStdString(), "300");
                     click(set, QStringLiteral("キャンセル"));
                 });
    click(named<QAbstractButton>(main(), QStringLiteral("cmdCommon_1")));
    ASSERT_TRUE(driver_.finish()) << driver_.stoppedAt();
    click(named<QAbstractButton>(main(), QStringLiteral("cmdAnchor_0")));
    autoCalc = shownWindow(QStringLiteral("自動計算の地形条件"));
    ASSERT_NE(autoCalc, nullptr);
    bringToFront(autoCalc);
    SpreadGrid* ground = named<SpreadGrid>(*autoCalc, QStringLiteral("vaSpread3_0"));
    // Row 4 is the last point of the ground line (50, 0), so finding it shows that the line came
    // back to its end and not just its start.
    EXPECT_EQ((ground->text(1, 4)).toStdString(), "50.000");
    pickTab(*autoCalc, QStringLiteral("SSTab1"), QStringLiteral("すべり面"));
    // Column 2 of row 2 is the y of the slip surface's second point, typed as -6 and shown with
    // three decimals.
    EXPECT_EQ((named<SpreadGrid>(*autoCalc, QStringLiteral("vaSpread3_1"))->text(2, 2)).toStdString(), "-6.000");
    pickTab(*autoCalc, QStringLiteral("SSTab1"), QStringLiteral("定着地盤"));
    EXPECT_EQ((named<SpreadGrid>(*autoCalc, QStringLiteral("vaSpread3_2"))->text(2, 2)).toStdString(), "-10.000");
    // The strata are listed again once recognised.
    click(*autoCalc, QStringLiteral("地層認識"));
    pickTab(*autoCalc, QStringLiteral("SSTab1"), QStringLiteral("地質"));
    // The soil chosen in the first run must be attached to the stratum again after the
    // recognition.
    EXPECT_EQ((named<SpreadGrid>(*autoCalc, QStringLiteral("SpdTisou"))->text(3, 1)).toStdString(), "砂質土");
    // The window has to open straight away: a stratum without soil would bring up the message of
    // the first run instead, and the step would fail.
    driver_.step("the layout conditions again", ModalDriver::titled(QStringLiteral("配置条件")), [&](QWidget& cond) {
        EXPECT_EQ((shown(cond, QStringLiteral("imNumber3_1"))).toStdString(), "40.0");
        EXPECT_EQ((named<QComboBox>(cond, QStringLiteral("CmbThetaType"))->currentText()).toStdString(), "作図平均");
        pickTab(cond, QStringLiteral("SSTab1"), QStringLiteral("その他の設定"));
        EXPECT_TRUE(button(cond, QStringLiteral("のり面保護工考慮"))->isChecked());
        EXPECT_EQ((shown(cond, QStringLiteral("imNNorimenHogoTanka"))).toStdString(), "5");
        // Cancel instead of 計算開始, so that no second search starts and no results window has to be
        // waited for.
        click(cond, QStringLiteral("キャンセル"));
    });
    click(named<QAbstractButton>(*autoCalc, QStringLiteral("TvFBFlow2")));
    ASSERT_TRUE(driver_.finish()) << driver_.stoppedAt();
    click(autoCalc->findChild<QAbstractButton*>(QStringLiteral("CmdClose")));
    // quit() works through the main window's menu, so that window must be enabled again first.
    ASSERT_TRUE(QTest::qWaitFor([&] { return main().isEnabled(); }));
    quit();
}

} // namespace
} // namespace tarvek::shell
