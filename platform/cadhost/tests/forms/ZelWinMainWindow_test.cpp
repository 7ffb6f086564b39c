/*
 * Drives the main window through its command line, menus, panels and toolbar, and reads back the
 * drawing, the running command and the texts shown. Small commands in the fixture's registry
 * record what reaches them, fail on purpose or show their own guide. Message boxes go to a hook
 * that records them and gives the answer a test has chosen, and file dialogs are mostly answered
 * by a hook as well. Where commands are registered, that happens before the window is built on the
 * registry. The last tests build their own window and profile to follow the window's size from one
 * start to the next.
 */
#include "platform/cadhost/forms/ZelWinMainWindow.h"

#include "platform/cadhost/forms/CommandLineBar.h"
#include "platform/cadhost/forms/DrawingPanels.h"
#include "platform/cadhost/forms/DrawingView.h"

#include "platform/cadhost/engine/DvxFile.h"

#include "platform/cadcmd/Com04.h"
#include "platform/cadcmd/SizeInput.h"
#include "platform/cadcore/CadError.h"
#include "platform/cadcore/Line.h"
#include "platform/cadcore/tests/RecordingCanvas.h"

#include "testsupport/LeftoverSaves.h"
#include "testsupport/ScratchDir.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace tarvek::cad {
namespace {

// Opens a value input as a dimensioned command does and keeps what reaches
// it.
class ZelWinValueCommand : public CComBase {
public:
    // The command objects are made by the factory and the tests hold none of them, so the values
    // go to a static that outlives each command. It is shared by all tests, which is why the
    // fixture clears it.
    static std::vector<double>& Values()
    {
        static std::vector<double> values;
        return values;
    }
    void OnCommandChoice() override
    {
        sizeInput_ = GetHostTargetWnd()->CreateSizeInput("長さ");
        // Once shown, this input is the one the command line offers as ShownInput, and a typed
        // number goes to it.
        sizeInput_->Show();
    }
    void OnInputParam(double value) override { Values().push_back(value); }
    std::string GetComCaption() const override { return "長さ入力"; }
};

// Throws out of its start, so a test can see that the error's text reaches a message box.
class ZelWinFailingCommand : public CComBase {
public:
    void OnCommandChoice() override { throw CadError(CadError::Kind::InvalidArgument, "開始できません"); }
};

// Shows its own guide and leaves the host's text as it is when asked.
class ZelWinOwnGuideCommand : public CComBase {
public:
    void OnCommandChoice() override { DispGuideString("線を引いてください"); }
    void OnInputParam(double) override { DispGuideString("3本に設定しました"); }
    // Leaves the string untouched, which tells the host to keep the guide already shown. Setting
    // it to an empty text would be a different answer.
    void GetGuideString(std::string&) const override {}
};

// Carries its own caption, so an entry registered with an empty one still has a name to show in
// the menu.
class ZelWinCaptionedCommand : public CComBase {
public:
    std::string GetComCaption() const override { return "円B"; }
};

// Sets the four fields the tests vary and leaves the rest at their defaults. A test that needs
// inMenu or beforeStart sets it on the returned entry before registering it.
CommandEntry MainWindowTestEntry(std::string name, std::string caption, std::string path,
                                 std::function<std::unique_ptr<CComBase>()> factory)
{
    CommandEntry e;
    e.className = std::move(name);
    e.caption = std::move(caption);
    e.menuPath = std::move(path);
    e.factory = std::move(factory);
    return e;
}

// Builds the window on a registry whose entries cover the cases of the menu, and records each
// message box. The window is not shown here; a test that needs it on the screen shows it itself.
class ZelWinMainWindowTest : public ::testing::Test {
protected:
    ZelWinMainWindowTest()
    {
        // An empty caption leaves the naming to the command, a path with a slash makes a submenu,
        // and an empty path puts the item under "コマンド".
        registry.Register(MainWindowTestEntry("CCom04", "", "作図", [] { return std::make_unique<CCom04>(); }));
        registry.Register(MainWindowTestEntry("CTestA", "線A", "作図/線", [] { return std::make_unique<CComBase>(); }));
        registry.Register(
            MainWindowTestEntry("CTestB", "", "作図/線", [] { return std::make_unique<ZelWinCaptionedCommand>(); }));
        registry.Register(
            MainWindowTestEntry("CValue", "", "文字", [] { return std::make_unique<ZelWinValueCommand>(); }));
        registry.Register(
            MainWindowTestEntry("COwnGuide", "", "文字", [] { return std::make_unique<ZelWinOwnGuideCommand>(); }));
        registry.Register(
            MainWindowTestEntry("CFail", "失敗", "文字", [] { return std::make_unique<ZelWinFailingCommand>(); }));
        registry.Register(MainWindowTestEntry("CNoPath", "無所属", "", [] { return std::make_unique<CComBase>(); }));
        CommandEntry typedOnly = MainWindowTestEntry("CTypedOnly", "名前だけ", "",
                                                     [] { return std::make_unique<ZelWinCaptionedCommand>(); });
        // Set before the entry is moved into the registry. The command then stays out of the menus
        // but can still be typed.
        typedOnly.inMenu = false;
        registry.Register(std::move(typedOnly));
        registry.Loaded();
        window = std::make_unique<ZelWinMainWindow>(registry, profile);
        // Reads answer at the moment a box comes up, so a test sets it before the action that
        // asks, and may change it between two actions.
        window->SetMessageHook([this](QMessageBox& box) {
            captions.push_back(box.windowTitle());
            texts.push_back(box.text());
            return answer;
        });
        // Values typed in an earlier test of the same run would otherwise still be there and spoil
        // the counts.
        ZelWinValueCommand::Values().clear();
    }

    // The top menu of that title, or the submenu of that title under menu.
    QMenu* MenuNamed(const QString& title, QMenu* under = nullptr)
    {
        // Looks at one level only, so a submenu is found in two calls: first its parent, then the
        // submenu under it. The title has to match in full, with its mnemonic, as in "ファイル(&F)".
        const QList<QAction*> actions = under ? under->actions() : window->menuBar()->actions();
        for (QAction* a : actions)
            if (a->menu() && a->text() == title)
                return a->menu();
        return nullptr;
    }
    // Passes over submenus, so an entry with the same text that opens a menu is not taken for a
    // command. Returns null when there is none.
    QAction* ItemNamed(QMenu* menu, const QString& text)
    {
        for (QAction* a : menu->actions())
            if (!a->menu() && a->text() == text)
                return a;
        return nullptr;
    }
    void Type(const QString& text)
    {
        QLineEdit* line = window->CommandLine().Edit();
        // Replaces whatever a read-out has left in the line; the Return key then submits it as a
        // user would.
        line->setText(text);
        QTest::keyClick(line, Qt::Key_Return);
    }
    void AddOneLine()
    {
        window->Drawing().AddEntity(CComBase::CreateOneLine(0, 0, 100, 50));
        // A failed ASSERT in a helper leaves only the helper, so the calling test would still go
        // on.
        ASSERT_TRUE(window->Drawing().IsModified());
    }

    CommandRegistry registry;
    AppProfile profile;
    // Declared after registry and profile, so it is destroyed before the two objects it was built
    // on.
    std::unique_ptr<ZelWinMainWindow> window;
    // Cancel is the answer that changes nothing, so a question a test did not foresee leaves its
    // drawing alone.
    QMessageBox::StandardButton answer = QMessageBox::Cancel;
    std::vector<QString> captions;
    std::vector<QString> texts;
};

TEST_F(ZelWinMainWindowTest, TheClosedPolylineStartedOnTheCommandLineIsDrawnAndUndone)
{
    Type("閉じ連続線");
    // The points go straight to the driver with a canvas of the test's own, so the window need not
    // be shown and no pixel rounding enters the coordinates.
    test_support::RecordingCanvas dc;
    CommandDriver& driver = window->Drawing().Driver();
    for (const CDPoint& p : {CDPoint(0, 0), CDPoint(100, 0), CDPoint(100, 50)})
        driver.PressAt(dc, p);
    // Enters the line with the three points given. Its closing is a flag of the stroke: the point
    // array still holds three points, with the first not repeated at the end.
    ASSERT_TRUE(driver.Entry());
    const CObjManage& manage = window->Drawing().Data().Manage();
    ASSERT_EQ(manage.GetLiveCount(), 1);
    const auto& line = dynamic_cast<const CLine&>(manage.GetStrokeList().GetAt(0));
    EXPECT_TRUE(line.IsClosed());
    EXPECT_EQ(line.GetPointArray(), (std::vector<CDPoint>{CDPoint(0, 0), CDPoint(100, 0), CDPoint(100, 50)}));
    EXPECT_TRUE(window->Drawing().IsModified());

    window->Undo();
    EXPECT_EQ(manage.GetLiveCount(), 0);
    window->Redo();
    EXPECT_EQ(manage.GetLiveCount(), 1);
}

TEST_F(ZelWinMainWindowTest, TheMenusHoldEveryRegisteredCommandUnderItsPath)
{
    struct Case {
        QString menu;
        QString submenu;
        QString item;
        QString className;
    };
    const Case cases[] = {
        {"作図", "", "閉じ連続線", "CCom04"}, {"作図", "線", "線A", "CTestA"},       {"作図", "線", "円B", "CTestB"},
        {"文字", "", "長さ入力", "CValue"},   {"コマンド", "", "無所属", "CNoPath"},
    };
    for (const Case& c : cases) {
        QMenu* menu = MenuNamed(c.menu);
        ASSERT_NE(menu, nullptr) << c.menu.toStdString();
        // An empty submenu means that the item hangs directly in the top menu.
        if (!c.submenu.isEmpty())
            menu = MenuNamed(c.submenu, menu);
        ASSERT_NE(menu, nullptr) << c.submenu.toStdString();
        QAction* item = ItemNamed(menu, c.item);
        ASSERT_NE(item, nullptr) << c.item.toStdString();
        // The command of the row before is still running here, so from the second row on this also
        // shows that a new start replaces it.
        item->trigger();
        ASSERT_TRUE(window->Drawing().Driver().IsRunning()) << c.item.toStdString();
        // CTestA and CNoPath run a plain CComBase, whose own caption is a single blank: their item
        // text comes from the entry. For the other rows the item and the command say the same.
        EXPECT_EQ(window->Drawing().Driver().Running()->GetComCaption(),
                  c.className == "CTestA" || c.className == "CNoPath" ? " " : c.item.toStdString());
    }
    // The "作図" menu is made once, however many entries name it.
    int drawMenus = 0;
    for (QAction* a : window->menuBar()->actions())
        drawMenus += a->text() == "作図" ? 1 : 0;
    EXPECT_EQ(drawMenus, 1);

    // A command reached by its class name only has no item anywhere, and the
    // command line still starts it.
    std::function<bool(QMenu*)> holdsTypedOnly = [&](QMenu* menu) {
        for (QAction* a : menu->actions())
            if ((a->menu() && holdsTypedOnly(a->menu())) || a->data().toString() == "CTypedOnly")
                return true;
        return false;
    };
    for (QAction* a : window->menuBar()->actions())
        if (a->menu())
            EXPECT_FALSE(holdsTypedOnly(a->menu())) << a->text().toStdString();
    Type("CTypedOnly");
    ASSERT_TRUE(window->Drawing().Driver().IsRunning());
    // The caption is the running command's own, "円B", not the entry's "名前だけ": the class name typed
    // has led to the right factory.
    EXPECT_EQ(window->Drawing().Driver().Running()->GetComCaption(), "円B");
}

TEST_F(ZelWinMainWindowTest, TheCommandLineStartsACommandByCaptionOrClassName)
{
    Type("閉じ連続線");
    ASSERT_TRUE(window->Drawing().Driver().IsRunning());
    EXPECT_EQ(window->Drawing().Driver().Running()->GetComCaption(), "閉じ連続線");
    EXPECT_EQ(window->GuideLabel().text(), "始点を指示してください") << "the command's first guide";

    // Ended first, so the next check cannot pass on the command started by its caption.
    window->Drawing().Driver().End();
    Type("CValue");
    ASSERT_TRUE(window->Drawing().Driver().IsRunning());
    EXPECT_EQ(window->Drawing().Driver().Running()->GetComCaption(), "長さ入力");

    // Not a command: the running one goes on.
    Type("存在しない");
    ASSERT_TRUE(window->Drawing().Driver().IsRunning());
    EXPECT_EQ(window->Drawing().Driver().Running()->GetComCaption(), "長さ入力");
}

TEST_F(ZelWinMainWindowTest, AValueTypedOnTheCommandLineReachesTheCommand)
{
    ASSERT_TRUE(window->StartCommand("CValue"));
    // A typed number is a value only while an input is shown, so the lines below depend on this.
    ASSERT_NE(window->CommandLine().ShownInput(), nullptr);
    Type("12.5");
    Type("-3");
    // Full-width digits, as a Japanese input method types them.
    Type("４２．５");
    // Order and count are compared as well, so a value delivered twice or dropped would fail.
    EXPECT_EQ(ZelWinValueCommand::Values(), (std::vector<double>{12.5, -3.0, 42.5}));
    EXPECT_DOUBLE_EQ(window->CommandLine().ShownInput()->GetValue(), 42.5);

    // The unit list's choice is the input's.
    window->CommandLine().UnitList()->setCurrentIndex(3);
    EXPECT_EQ(window->CommandLine().ShownInput()->GetTanni(), 3);

    // 1153 while the mouse moves: a paper length of 12.5 mm at 1/100 in
    // the unit chosen; an angle (scale 0) as it comes.
    struct Shown {
        int unit;
        double scale;
        const char* text;
    };
    // With unit 0 the text is 12.5 x 100 = 1250; units 1, 2 and 3 divide that by 1000, 100 and
    // 100000. A scale of 0 must not be multiplied in, or the angle would read 0.
    for (const Shown& c : {Shown{0, 100, "1250"}, Shown{1, 100, "1.25"}, Shown{2, 100, "12.5"}, Shown{3, 100, "0.0125"},
                           Shown{0, 0, "12.5"}}) {
        window->CommandLine().UnitList()->setCurrentIndex(c.unit);
        // ShowValue only writes the line. It must not hand a value to the command, which the count
        // of 3 further down confirms after five such calls.
        window->CommandLine().ShownInput()->ShowValue(12.5, c.scale);
        EXPECT_EQ(window->CommandLine().Edit()->text(), c.text) << c.unit << " " << c.scale;
    }

    // Nonsense while a value is awaited: said as a mistyped value, the
    // command goes on waiting.
    Type("abc");
    EXPECT_TRUE(window->statusBar()->currentMessage().startsWith(QStringLiteral("数値を入力してください")));
    EXPECT_NE(window->Drawing().Driver().Running(), nullptr);
    // Still the three values typed at the start: neither the read-outs nor "abc" came through as a
    // number.
    EXPECT_EQ(ZelWinValueCommand::Values().size(), 3u);

    // Once the command ended, a number is no value any more, and the last
    // read-out is gone from the line.
    window->CommandLine().ShownInput()->ShowValue(12.5, 0);
    window->Drawing().Driver().End();
    EXPECT_EQ(window->CommandLine().ShownInput(), nullptr);
    EXPECT_TRUE(window->CommandLine().Edit()->text().isEmpty()) << window->CommandLine().Edit()->text().toStdString();
    Type("7");
    // With no input shown, the "7" has no command to go to and the count stays.
    EXPECT_EQ(ZelWinValueCommand::Values().size(), 3u);
}

// The unit list showing with a command's value input takes no room that
// was not kept for it: the drawing keeps its size, so a paper point under
// the cursor stays where it was pressed.
TEST_F(ZelWinMainWindowTest, TheValueInputMovesNoPartOfTheDrawing)
{
    // A list taller than the line, as some fonts make it.
    window->CommandLine().UnitList()->setMinimumHeight(window->CommandLine().Edit()->sizeHint().height() + 11);
    window->resize(1000, 760);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // Lets the pending layout finish, so that the size taken next is the settled one. The same is
    // done after the start and the end of the command, as a change of layout may come only with
    // the events.
    QCoreApplication::processEvents();
    const QSize before = window->DrawingWindow().size();
    ASSERT_TRUE(window->StartCommand("CValue"));
    // Without the list in sight the equal sizes below would prove nothing.
    ASSERT_TRUE(window->CommandLine().UnitList()->isVisible());
    QCoreApplication::processEvents();
    EXPECT_EQ(window->DrawingWindow().size(), before);
    window->Drawing().Driver().End();
    QCoreApplication::processEvents();
    EXPECT_FALSE(window->CommandLine().UnitList()->isVisible());
    EXPECT_EQ(window->DrawingWindow().size(), before);
}

// A command whose guide leaves the text as it is keeps what it showed
// itself, at its start and after what it did; the end clears it.
TEST_F(ZelWinMainWindowTest, AGuideShownByTheCommandStaysWhenItLeavesTheText)
{
    ASSERT_TRUE(window->StartCommand("COwnGuide"));
    EXPECT_EQ(window->GuideLabel().text(), QStringLiteral("線を引いてください"));
    window->Drawing().Driver().InputParam(3);
    // Has the window refresh before the guide is read, so a text that only lasted until the next
    // refresh would fail.
    window->Invalidate();
    EXPECT_EQ(window->GuideLabel().text(), QStringLiteral("3本に設定しました"));
    window->Drawing().Driver().End();
    window->Invalidate();
    EXPECT_EQ(window->GuideLabel().text(), QString());
}

TEST_F(ZelWinMainWindowTest, TheLayerPanelHidesALayerAndMakesOneCurrent)
{
    LayerPanel& panel = window->Layers();
    // One row for each layer from 0 to 255, so a row number is the layer's number in all that
    // follows.
    ASSERT_EQ(panel.rowCount(), 256);
    ASSERT_EQ(window->Drawing().Data().layers.IsVisible(5), 1);
    panel.item(5, LayerPanel::kShown)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(window->Drawing().Data().layers.IsVisible(5), 0);
    // The neighbour shows that the change went to one layer and not to a range.
    EXPECT_EQ(window->Drawing().Data().layers.IsVisible(4), 1);
    EXPECT_TRUE(window->Drawing().IsModified());

    panel.item(5, LayerPanel::kEnabled)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(window->Drawing().Data().layers.IsEnable(5), 0);

    panel.item(255, LayerPanel::kName)->setText("基礎");
    EXPECT_EQ(window->Drawing().Data().layers.GetLayer(255)->GetName(), "基礎");
    // The export name is kept apart from the shown name, so renaming a layer must leave it alone.
    EXPECT_EQ(window->Drawing().Data().layers.GetLayer(255)->GetExportName(), "LAYER255");

    panel.item(7, LayerPanel::kCurrent)->setCheckState(Qt::Checked);
    EXPECT_EQ(window->Drawing().Data().layers.GetActive(), 7);
    // The current layer is held in two places, the layer table and the property given to new
    // strokes, and both have to follow the panel.
    EXPECT_EQ(window->Drawing().GetCurrentProperty(stroke_property::kLayer), 7);
    // Layer 0 gives up its mark when 7 takes it: the column works like a group of radio buttons.
    EXPECT_EQ(panel.item(0, LayerPanel::kCurrent)->checkState(), Qt::Unchecked);
    // The current layer cannot be unchecked away: one is always current.
    panel.item(7, LayerPanel::kCurrent)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(window->Drawing().Data().layers.GetActive(), 7);
    EXPECT_EQ(panel.item(7, LayerPanel::kCurrent)->checkState(), Qt::Checked);

    // An emptied name is refused.
    panel.item(3, LayerPanel::kName)->setText("");
    // The layer keeps the name it had, here its default one.
    EXPECT_EQ(window->Drawing().Data().layers.GetLayer(3)->GetName(), "LAYER3");

    // A layer's own line type: one of the drawing's nine, nothing else.
    panel.item(2, LayerPanel::kLineType)->setText("8");
    EXPECT_EQ(window->Drawing().Data().layers.GetLayer(2)->GetDependLinetypeId(), 8);
    // 9 is one past the last line type and -1 one before the first; the other two are no numbers.
    // After each, both the layer and the cell have to stand at 8 again, so the panel never shows a
    // value the drawing does not hold.
    for (const char* bad : {"9", "-1", "abc", ""}) {
        panel.item(2, LayerPanel::kLineType)->setText(bad);
        EXPECT_EQ(window->Drawing().Data().layers.GetLayer(2)->GetDependLinetypeId(), 8) << bad;
        EXPECT_EQ(panel.item(2, LayerPanel::kLineType)->text(), "8") << bad;
    }
}

TEST_F(ZelWinMainWindowTest, ChoosingAnotherCurrentLayerIsAChangeToSave)
{
    ASSERT_FALSE(window->Drawing().IsModified());
    window->Layers().item(9, LayerPanel::kCurrent)->setCheckState(Qt::Checked);
    EXPECT_TRUE(window->Drawing().IsModified()) << "the current layer is kept in the file";
    // Cleared by hand, so that a flag set by the second choice would be seen.
    window->Drawing().SetModified(false);
    window->Layers().item(9, LayerPanel::kCurrent)->setCheckState(Qt::Checked);
    EXPECT_FALSE(window->Drawing().IsModified()) << "the same layer again changes nothing";
}

TEST_F(ZelWinMainWindowTest, NewWithUnsavedChangesAsksAndCancelKeepsTheDrawing)
{
    AddOneLine();
    // Fetched once and triggered three times, with Cancel, Yes and No in turn. The first two have
    // to leave the line in place for the next.
    QAction* fresh = ItemNamed(MenuNamed("ファイル(&F)"), "新規(&N)");
    ASSERT_NE(fresh, nullptr);

    answer = QMessageBox::Cancel;
    fresh->trigger();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], "図面が変更されています。変更を保存しますか?");
    EXPECT_EQ(captions[0], "DROVA5");
    EXPECT_EQ(window->Drawing().Data().Manage().GetLiveCount(), 1);
    EXPECT_TRUE(window->Drawing().IsModified());

    // Yes tries to save; the save fails (the message shown) and nothing is
    // lost.
    answer = QMessageBox::Yes;
    // The folder does not exist, so the save that Yes leads to cannot succeed.
    window->SetFileDialogHook([](bool) { return QStringLiteral("/nonexistent/folder/a.dvx"); });
    fresh->trigger();
    EXPECT_EQ(window->Drawing().Data().Manage().GetLiveCount(), 1);
    // One text from the Cancel round, then the question again and the message of the failed save:
    // three in all.
    EXPECT_EQ(texts.size(), 3u) << "the question and the save's message";

    answer = QMessageBox::No;
    fresh->trigger();
    EXPECT_EQ(window->Drawing().Data().Manage().GetLiveCount(), 0);
    EXPECT_FALSE(window->Drawing().IsModified());
}

TEST_F(ZelWinMainWindowTest, ClosingWithUnsavedChangesAsksToo)
{
    window->show();
    AddOneLine();
    answer = QMessageBox::Cancel;
    // QWidget::close returns false when the window refuses the close event, which is how Cancel
    // shows here.
    EXPECT_FALSE(window->close());
    EXPECT_EQ(texts.size(), 1u);
    answer = QMessageBox::No;
    EXPECT_TRUE(window->close());
}

TEST_F(ZelWinMainWindowTest, ARenamedLayerIsRenamedInTheToolbarList)
{
    window->Layers().item(2, LayerPanel::kName)->setText("擁壁");
    // Found by its object name, so renaming "layerBox" in the window breaks this test.
    auto* box = window->findChild<QComboBox*>("layerBox");
    ASSERT_NE(box, nullptr);
    // The row's text is the layer's number, a blank and the name, and the list has to be refreshed
    // by the edit in the panel alone.
    EXPECT_EQ(box->itemText(2), "2 擁壁");
}

TEST_F(ZelWinMainWindowTest, AFailedOpenLeavesTheDrawingAsItWas)
{
    AddOneLine();
    EXPECT_FALSE(window->OpenDrawingFile("/nonexistent/b.dvx"));
    ASSERT_EQ(texts.size(), 1u);
    // Only the path is looked for, so the reason given beside it may be worded freely.
    EXPECT_TRUE(texts[0].contains("/nonexistent/b.dvx"));
    EXPECT_EQ(window->Drawing().Data().Manage().GetLiveCount(), 1);
    EXPECT_TRUE(window->Drawing().IsModified());
    // Still empty as the drawing was never saved: the path of the failed file must not be taken
    // over.
    EXPECT_EQ(window->Drawing().Path(), "");
}

// A save killed midway leaves its hidden file beside the drawing; opening
// or saving any drawing of that folder removes it (when its process has
// ended), not only the next save of the same drawing.
TEST_F(ZelWinMainWindowTest, OpenAndSaveRemoveTheHiddenFilesOfKilledSavesBesideTheDrawing)
{
    const ::tarvek::test_support::ScratchDir dir;
    const std::filesystem::path file = dir / "plan.dvx";
    // Gives the same path for saving and opening, so the open reads back the drawing just saved
    // and the count of 1 holds after both.
    window->SetFileDialogHook([&file](bool) { return QString::fromStdString(file.string()); });
    QMenu* menu = MenuNamed("ファイル(&F)");
    AddOneLine();
    ItemNamed(menu, "名前を付けて保存(&A)...")->trigger();
    ASSERT_TRUE(std::filesystem::exists(file));

    for (const char* item : {"開く(&O)...", "上書き保存(&S)"}) {
        SCOPED_TRACE(item);
        // Another drawing of the folder, whose save was killed.
        const std::vector<::tarvek::test_support::PlantedLeftover> planted =
            ::tarvek::test_support::PlantLeftovers(dir.path(), "old.dvx");
        ItemNamed(menu, QString::fromUtf8(item))->trigger();
        // GoogleTest evaluates the streamed part only on failure, that is when texts has an entry,
        // so texts[0] is not read from an empty vector.
        EXPECT_TRUE(texts.empty()) << texts[0].toStdString();
        for (const ::tarvek::test_support::PlantedLeftover& p : planted) {
            // Each planted file carries its own expectation, so the ones that must stay are
            // checked along with those that must go.
            EXPECT_EQ(!std::filesystem::exists(dir / p.name), p.removed) << p.name;
        }
        EXPECT_EQ(window->Drawing().Data().Manage().GetLiveCount(), 1);
        for (const ::tarvek::test_support::PlantedLeftover& p : planted) {
            // Clears away the files that were meant to stay, so the next round starts from the
            // same folder. Removing one that is already gone is no error.
            std::filesystem::remove(dir / p.name);
        }
    }
}

// Drawings that hold what the format cannot: each is refused with the
// reader's text, the file and the byte offset, and the open drawing stays.
// The open dialog is the program's own file dialog: its list names a folder
// in Japanese ("Folde…" was English and cut off), and Cancel opens nothing.
TEST_F(ZelWinMainWindowTest, TheOpenDialogListsFoldersInJapaneseAndCancelKeepsTheDrawing)
{
    ::tarvek::test_support::ScratchDir dir;
    // The folder whose kind the dialog's list is asked for.
    std::filesystem::create_directories(dir / "図面");
    const std::filesystem::path open = dir / "a.dvx";
    window->Drawing().AddEntity(CComBase::CreateOneLine(0, 0, 100, 50));
    window->SetFileDialogHook([&](bool) { return QString::fromStdString(open.string()); });
    QMenu* menu = MenuNamed("ファイル(&F)");
    ASSERT_NE(menu, nullptr);
    ItemNamed(menu, "名前を付けて保存(&A)...")->trigger();
    ASSERT_TRUE(std::filesystem::exists(open));
    // Without a hook the window opens its real file dialog, which is what is looked at here.
    window->SetFileDialogHook(nullptr);

    QString folderKind;
    bool seen = false;
    // The trigger below does not return while the modal dialog is open, so the look has to run
    // from a timer set beforehand. It is a std::function because it schedules itself again.
    std::function<void()> look = [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        // The dialog is not up yet: try again in 20 ms.
        if (dialog == nullptr) {
            QTimer::singleShot(20, look);
            return;
        }
        seen = true;
        auto* list = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        QAbstractItemModel* model = list != nullptr ? list->model() : nullptr;
        // Qt's file model fills its rows in the background, so the list is polled, at most 250
        // times 20 ms, about 5 seconds.
        for (int wait = 0; model != nullptr && wait < 250 && folderKind.isEmpty(); ++wait) {
            QTest::qWait(20);
            // Qt's file model has the name in column 0 and the kind in column 2.
            for (int r = 0; r < model->rowCount(list->rootIndex()); ++r)
                if (model->index(r, 0, list->rootIndex()).data().toString() == QStringLiteral("図面"))
                    folderKind = model->index(r, 2, list->rootIndex()).data().toString();
        }
        // Runs whether or not the folder was found; without it the dialog would stay open and the
        // trigger would never return.
        dialog->reject();
    };
    QTimer::singleShot(0, look);
    ItemNamed(menu, "開く(&O)...")->trigger();
    // Proves that the dialog came up at all, without which the empty folderKind would mislead.
    ASSERT_TRUE(seen);
    EXPECT_EQ(folderKind, QStringLiteral("ファイル フォルダー"));
    EXPECT_TRUE(texts.empty());
    EXPECT_EQ(window->Drawing().Path(), open.string());
    EXPECT_EQ(window->Drawing().Data().Manage().GetLiveCount(), 1);
}

TEST_F(ZelWinMainWindowTest, DamagedDrawingsAreRefusedNamingTheFileAndThePlace)
{
    const ::tarvek::test_support::ScratchDir dir;
    const std::filesystem::path open = dir / "open.dvx";
    QString chosen = QString::fromStdString(open.string());
    // Captures chosen by reference: the same hook serves the save at the start and then each
    // damaged file in turn.
    window->SetFileDialogHook([&chosen](bool) { return chosen; });
    QMenu* menu = MenuNamed("ファイル(&F)");
    AddOneLine();
    ItemNamed(menu, "名前を付けて保存(&A)...")->trigger();
    ASSERT_TRUE(texts.empty());

    // A new drawing's file starts with the length byte 30 and its version
    // text "DROVA5 ver6.00 DATE 2015/10/01" at offset 0.
    const std::string good = WriteDvxBytes(DrawingData());
    // The literal is split because a hex escape takes in all the hex digits that follow: in one
    // piece, the D of the text would be read as part of the escape.
    ASSERT_EQ(good.substr(0, 31), "\x1e"
                                  "DROVA5 ver6.00 DATE 2015/10/01");
    // Swaps the first 31 bytes, the length byte and its 30 characters, for another text with its
    // own length. "DROVA5 verX.YZ" gets the length byte 14 and the rest of the file follows
    // unchanged, so the version is the only thing wrong.
    const auto withVersion = [&good](const std::string& text) {
        return std::string(1, static_cast<char>(text.size())) + text + good.substr(31);
    };
    // Three versions that cannot be read, each reported at offset 0 where the text starts, and a
    // whole drawing with 1024 bytes after it. The last is reported at good.size(), the offset of
    // the first byte too many.
    const struct {
        const char* name;
        std::string bytes;
        std::string where;
    } cases[] = {
        {"x.dvx", withVersion("XROVA5 ver6.00 DATE 2015/10/01"),
         "位置 0: 図面ファイルの版「XROVA5 ver6.00 DATE 2015/10/01」は読めません"},
        {"later.dvx", withVersion("DROVA5 ver9.99 DATE 2030/01/01"),
         "位置 0: 図面ファイルの版「DROVA5 ver9.99 DATE 2030/01/01」は読めません"},
        {"no-digits.dvx", withVersion("DROVA5 verX.YZ"), "位置 0: 図面ファイルの版「DROVA5 verX.YZ」は読めません"},
        {"tail.dvx", good + std::string(1024, '\x55'),
         "位置 " + std::to_string(good.size()) + ": 図面の終わりの後に余分なデータがあります"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path path = dir.put(c.name, c.bytes);
        // Emptied so that the size of 1 below counts the messages of this file only.
        texts.clear();
        chosen = QString::fromStdString(path.string());
        ItemNamed(menu, "開く(&O)...")->trigger();
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].toStdString(), "図面ファイルを読み込めません: " + path.string() + " (" + c.where + ")");
        EXPECT_EQ(window->Drawing().Path(), open.string());
        EXPECT_EQ(window->Drawing().Data().Manage().GetLiveCount(), 1);
        // The drawing was saved before the loop, so the flag was clear and a refused open must not
        // set it.
        EXPECT_FALSE(window->Drawing().IsModified());
    }
}

TEST_F(ZelWinMainWindowTest, AFailingCommandIsShownAlsoAfterANewDrawing)
{
    window->StartCommand("CFail");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], "開始できません");
    // Nothing was changed, so no question comes up; the count of 2 further down would be 3 if it
    // did.
    ASSERT_TRUE(window->NewDrawing());
    window->StartCommand("CFail");
    ASSERT_EQ(texts.size(), 2u) << "the new drawing's driver reports too";
    EXPECT_EQ(captions[1], "DROVA5");
}

TEST_F(ZelWinMainWindowTest, TheTitleAndTheMessageBoxesSayDrova5)
{
    EXPECT_EQ(window->windowTitle(), "DROVA5");
    window->ShowMessage("テスト");
    ASSERT_EQ(captions.size(), 1u);
    EXPECT_EQ(captions[0], "DROVA5");
}

TEST_F(ZelWinMainWindowTest, TheBeforeStartHookGetsTheActiveSheetEachStart)
{
    CommandRegistry hooked;
    // Keeps addresses and not values, since the test is about which object the hook is given.
    std::vector<const CPaperSpec*> sheets;
    CommandEntry e = MainWindowTestEntry("CCom143", "用紙の原点", "作図", [] { return std::make_unique<CComBase>(); });
    e.beforeStart = [&sheets](CPaperSpec& paper) { sheets.push_back(&paper); };
    hooked.Register(std::move(e));
    ZelWinMainWindow own(hooked, profile);
    // The drawing's own sheet, which the command may move: not a copy.
    const CPaperSpec* active = &own.Drawing().Data().papers.GetActive();
    // Started once by caption and once by class name: the hook has to run on both ways and each
    // time.
    ASSERT_TRUE(own.StartCommand("用紙の原点"));
    ASSERT_TRUE(own.StartCommand("CCom143"));
    EXPECT_EQ(sheets, (std::vector<const CPaperSpec*>{active, active}));

    // A damaged file's sheet index names no sheet: the command still
    // starts, without one.
    own.Drawing().Data().papers.SetActiveId(7);
    EXPECT_TRUE(own.StartCommand("CCom143"));
    // Still the two calls from before: with no active sheet the hook is passed over.
    EXPECT_EQ(sheets.size(), 2u);
}

TEST_F(ZelWinMainWindowTest, TheToolbarSetsTheProperties)
{
    window->LineTypeBox().setCurrentIndex(3);
    // Row n of the list stands for line type n - 1, so row 3 sets 2 and row 0 sets -1.
    EXPECT_EQ(window->Drawing().GetCurrentProperty(stroke_property::kLineType), 2);
    window->LineTypeBox().setCurrentIndex(0);
    EXPECT_EQ(window->Drawing().GetCurrentProperty(stroke_property::kLineType), -1);
    EXPECT_EQ(window->LineTypeBox().count(), 10) << "row 0 and the nine default line types";
}

TEST_F(ZelWinMainWindowTest, DeleteAndUndoOfTheSelection)
{
    AddOneLine();
    // Ends the undo step that holds the new line. Left open, it would take in the deletion too,
    // and one undo would not bring the line back alone.
    window->Drawing().Driver().Steps().CloseStep();
    CObjManage& manage = window->Drawing().Data().Manage();
    // The box reaches a million each way, far beyond the line, so the query takes in the whole
    // drawing. SetSnap(1) puts a stroke into the selection that Copy and DeleteSelection work on.
    for (CStroke* stroke : manage.QueryBox(CVect(-1e6, -1e6, 1e6, 1e6)))
        stroke->SetSnap(1);
    // Copied before the deletion, while the line is still there to be copied; the paste further
    // down relies on it.
    window->Copy();
    window->DeleteSelection();
    EXPECT_EQ(manage.GetLiveCount(), 0);
    window->Undo();
    EXPECT_EQ(manage.GetLiveCount(), 1);
    window->Paste();
    EXPECT_EQ(manage.GetLiveCount(), 2);
    window->Undo();
    // One undo takes back the paste only, not the line restored before it.
    EXPECT_EQ(manage.GetLiveCount(), 1);
}

// ---- the size the window opens at ---------------------------------------------

// The room the window's content has on the test's screen: its available
// area, never more than 1366 x 768, less a frame of 8 x 30 px (borders and
// title bar).
QSize ZelWinContentRoom()
{
    const QSize available = QGuiApplication::primaryScreen()->availableGeometry().size();
    // On a screen with 1920 x 1040 available this gives 1358 x 738.
    return QSize(std::min(available.width(), 1366) - 8, std::min(available.height(), 768) - 30);
}

// One start of the window: the size found in the profile and the size it should ask for.
struct KeptSizeCase {
    const char* name;
    int width; // 0: nothing kept
    int height;
    QSize opened; // before the screen's room cuts it down
};

// GoogleTest finds this by its name and the argument's type; without it a failing case would be
// printed as raw bytes.
void PrintTo(const KeptSizeCase& c, std::ostream* os)
{
    *os << c.name;
}

// Holds nothing itself: each case needs its profile written before the window is built, so the
// test makes both.
class ZelWinWindowSizeTest : public ::testing::TestWithParam<KeptSizeCase> {};

TEST_P(ZelWinWindowSizeTest, TheWindowOpensAtItsKeptOrFirstSizeWithinTheScreen)
{
    const KeptSizeCase& c = GetParam();
    CommandRegistry registry;
    registry.Loaded();
    AppProfile profile;
    // For the first start the entries are not written at all, which is not the same as writing
    // zeros.
    if (c.width != 0) {
        profile.WriteProfileInt("MainWindow", "Width", c.width);
        profile.WriteProfileInt("MainWindow", "Height", c.height);
    }
    ZelWinMainWindow window(registry, profile);
    const QSize room = ZelWinContentRoom();
    // boundedTo takes the smaller value of each side on its own: in a room of 1358 x 738, the
    // first start's 1200 x 800 becomes 1200 x 738. The size is read before show, so it is the one
    // the constructor chose.
    EXPECT_EQ(window.size(), c.opened.boundedTo(room));
    window.show();
    QCoreApplication::processEvents();
    // The status bar with the cursor's place lies inside the window.
    const QLabel& cursor = window.CursorLabel();
    EXPECT_TRUE(cursor.isVisible());
    // Maps the label's lower edge into the window's coordinates, as its own position counts from
    // its parent.
    EXPECT_LE(cursor.mapTo(&window, QPoint(0, cursor.height())).y(), window.height());
}

INSTANTIATE_TEST_SUITE_P(ZelWin, ZelWinWindowSizeTest,
                         ::testing::Values(KeptSizeCase{"FirstStart", 0, 0, QSize(1200, 800)},
                                           // A size that fits the smallest screen is taken as it was.
                                           KeptSizeCase{"KeptSmall", 640, 480, QSize(640, 480)},
                                           // One kept on a larger screen is cut down to this one.
                                           KeptSizeCase{"KeptOnALargerScreen", 3000, 2000, QSize(3000, 2000)},
                                           // A damaged entry (a side under 200 px) counts as none.
                                           KeptSizeCase{"Damaged", 50, 40, QSize(1200, 800)}),
                         [](const ::testing::TestParamInfo<KeptSizeCase>& info) {
                             // Becomes part of the test's name, so the names in the table have to
                             // be unique and made of letters, digits and underscores only.
                             return std::string(info.param.name);
                         });

TEST(ZelWinWindowSize, TheSizeTheWindowClosesAtIsKeptForTheNextStart)
{
    CommandRegistry registry;
    registry.Loaded();
    AppProfile profile;
    {
        // In a block of its own, so the first window is gone before the profile is read and the
        // second one is built.
        ZelWinMainWindow window(registry, profile);
        window.show();
        window.resize(700, 500);
        QCoreApplication::processEvents();
        EXPECT_TRUE(window.close());
    }
    // The default of 0 can never equal the size sought, so a missing entry fails here.
    EXPECT_EQ(profile.GetProfileInt("MainWindow", "Width", 0), 700);
    EXPECT_EQ(profile.GetProfileInt("MainWindow", "Height", 0), 500);
    ZelWinMainWindow again(registry, profile);
    // Bounded to the room as well, so the test also holds on a screen too small for 700 x 500.
    EXPECT_EQ(again.size(), QSize(700, 500).boundedTo(ZelWinContentRoom()));
}

} // namespace
} // namespace tarvek::cad
