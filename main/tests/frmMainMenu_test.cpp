// The main window of a started program, offscreen: its menus, its fields
// and buttons, the recent-file list and the settings files, and closing.

#include "common/MessageSink.h"
#include "common/forms/OpenWithShell.h"
#include "common/notentered.h"
#include "main/quantity/engine/tests/OldJetInstallation.h"
#include "main/section/forms/coordinate_INPUT.h"
#include "main/shell/AnchorSession.h"
#include "main/shell/AutoCalcWindowImpl.h"
#include "main/shell/MainWindowPieces.h"
#include "main/shell/ProgramCase.h"
#include "main/shell/Startup.h"
#include "main/shell/frmMainMenu.h"
#include "platform/catalogdb/CatalogDatabase.h"
#include "platform/widgets/NumberBox.h"
#include "platform/widgets/TextBox.h"
#include "testsupport/ScratchDir.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <vector>

namespace tarvek::shell {
namespace {

namespace fs = std::filesystem;

class MainWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        prepareApplication();
        paths_.emplace(root_ / "bin", TARVEK_FACTORY_DATA_DIR, root_ / "user", root_.path());
        started_ = startProgram(*paths_);
        ASSERT_TRUE(started_.mainWindow) << started_.environmentError.toStdString();
        window().setCommandMessages(&sink_);
        window().setConfirmClose([this](QWidget*) {
            ++exitQuestions_;
            return true;
        });
        watchModals();
    }

    frmMainMenu& window() { return *started_.mainWindow; }
    casedata::DesignCase& designCase() { return started_.programCase->Case(); }
    QAction* item(const char* name) { return window().findChild<QAction*>(QString::fromLatin1(name)); }

    // The captions of a menu, "-" for a separator, hidden ones in brackets.
    QStringList entries(const QMenu& menu)
    {
        QStringList out;
        for (const QAction* a : menu.actions()) {
            const QString text = a->isSeparator() ? QStringLiteral("-") : a->text();
            out << (a->isVisible() ? text : QStringLiteral("[") + text + QStringLiteral("]"));
        }
        return out;
    }

    // The texts of the boxes `act` shows.
    QStringList boxesOf(const std::function<void()>& act)
    {
        sink_.messages.clear();
        act();
        QStringList texts;
        for (const Message& m : sink_.messages)
            texts << QString::fromStdString(m.text);
        return texts;
    }

    // Runs `act` on the next modal window once its loop runs and notes its
    // title.
    void onModal(const std::function<void(QWidget&)>& act)
    {
        QTimer::singleShot(0, [this, act] {
            QWidget* w = QApplication::activeModalWidget();
            ASSERT_NE(w, nullptr);
            modalTitles_ << w->windowTitle();
            act(*w);
        });
    }
    static void cancel(QWidget& w)
    {
        auto* button = w.findChild<QAbstractButton*>(QStringLiteral("CancelButton"));
        ASSERT_NE(button, nullptr);
        button->click();
    }
    // While set, every modal window that opens is noted and closed.
    void watchModals()
    {
        auto* timer = new QTimer(&window());
        QObject::connect(timer, &QTimer::timeout, [this] {
            if (!closeEveryModal_)
                return;
            if (QWidget* w = QApplication::activeModalWidget()) {
                modalTitles_ << w->windowTitle();
                w->close();
            }
        });
        timer->start(20);
    }

    test_support::ScratchDir root_;
    std::optional<AppPaths> paths_;
    QStringList modalTitles_;
    bool closeEveryModal_ = false;
    StartResult started_;
    RecordingMessageSink sink_;
    int exitQuestions_ = 0;
};

TEST_F(MainWindow, TheFileAndHelpMenusHoldTheirItemsInOrderWithTheHiddenOnesHidden)
{
    auto* file = window().findChild<QMenu*>(QStringLiteral("mnuFile"));
    ASSERT_NE(file, nullptr);
    QStringList expected{QStringLiteral("新規作成(&N)"),
                         QStringLiteral("開く(&O)"),
                         QStringLiteral("-"),
                         QStringLiteral("上書き保存(&S)"),
                         QStringLiteral("名前を付けて保存(&A)"),
                         QStringLiteral("-"),
                         QStringLiteral("自動保存（&M）"),
                         QStringLiteral("-"),
                         QStringLiteral("印刷設定"),
                         QStringLiteral("[-]")};
    for (int n = 1; n <= 10; ++n)
        expected << QStringLiteral("[RecentFile%1(&%1)]").arg(n);
    expected << QStringLiteral("-") << QStringLiteral("履歴ファイルリストの削除(&R)") << QStringLiteral("-")
             << QStringLiteral("終了(&X)");
    EXPECT_EQ(entries(*file), expected);

    auto* help = window().findChild<QMenu*>(QStringLiteral("mnuHelp"));
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(entries(*help),
              (QStringList{QStringLiteral("取り扱い説明書(PDF)"), QStringLiteral("プログラム概要"), QStringLiteral("-"),
                           QStringLiteral("サポートページ"), QStringLiteral("技術情報サービス"), QStringLiteral("-"),
                           QStringLiteral("アップデート確認"), QStringLiteral("-"), QStringLiteral("バージョン情報")}));

    auto* rates = window().findChild<QMenu*>(QStringLiteral("mnuBuga"));
    ASSERT_NE(rates, nullptr);
    EXPECT_EQ(entries(*rates),
              (QStringList{QStringLiteral("国土交通省基準(&C)"), QStringLiteral("[日本ｱﾝｶｰ協会基準(&S)]"),
                           QStringLiteral("RSIグラウンドアンカー工(&R)"), QStringLiteral("SSL、QSAアンカー工(&S)"),
                           QStringLiteral("NMグラウンドアンカー工(&N)"), QStringLiteral("[ｱﾗﾐﾄﾞFRPｸﾞﾗｳﾝﾄﾞｱﾝｶｰ工(&A)]"),
                           QStringLiteral("-"), QStringLiteral("反力体工(&F)"), QStringLiteral("-"),
                           QStringLiteral("日本アンカー協会 維持管理編(&I)")}));
    // The calculation commands are the window's buttons, no menu.
    EXPECT_EQ(window().findChild<QMenu*>(QStringLiteral("mnuCalc")), nullptr);
}

// Buttons and items whose window is not built yet say so; the others reach
// their command's own answer.
TEST_F(MainWindow, EachButtonAndItemReachesItsCommand)
{
    const QString notThere = QStringLiteral("この画面はまだ使用できません。");
    const auto click = [this](const char* name) {
        auto* b = window().findChild<QAbstractButton*>(QString::fromLatin1(name));
        ASSERT_NE(b, nullptr) << name;
        b->click();
    };
    // "数量計算 (アンカー工)": the quantity conditions, cancelled.
    onModal([](QWidget& w) { w.findChild<QAbstractButton*>(QStringLiteral("CmdCancel"))->click(); });
    EXPECT_EQ(boxesOf([&] { click("cmdSuuryouList"); }), QStringList{});
    // The estimate settings of a case without tendons: the conditions form,
    // cancelled.
    onModal([](QWidget& w) { cancel(w); });
    EXPECT_EQ(boxesOf([&] { click("cmdCommon_2"); }), QStringList{});
    EXPECT_EQ(modalTitles_, (QStringList{QStringLiteral("数量計算の条件"), QStringLiteral("概算工事費設定")}));
    // The price file of a new case is installed: "その他(&O)" opens the price
    // editor on it at page 3, closed again.
    QStringList kinds;
    onModal([&kinds](QWidget& w) {
        auto* combo = w.findChild<QComboBox*>(QStringLiteral("cboKind"));
        ASSERT_NE(combo, nullptr);
        kinds << QString::number(combo->count()) << combo->itemText(0);
        auto* button = w.findChild<QAbstractButton*>(QStringLiteral("CmdCancel"));
        ASSERT_NE(button, nullptr);
        button->click();
    });
    EXPECT_EQ(item("mnuTankaItem_2")->text(), QStringLiteral("その他(&O)"));
    EXPECT_EQ(boxesOf([&] { item("mnuTankaItem_2")->trigger(); }), QStringList{});
    EXPECT_EQ(modalTitles_.last(), QStringLiteral("単価設定"));
    EXPECT_EQ(kinds, (QStringList{QStringLiteral("6"), QStringLiteral("労務費")}));
    // "材料情報(&Z)" opens the material editor on the same file.
    onModal([](QWidget& w) {
        auto* button = w.findChild<QAbstractButton*>(QStringLiteral("CmdCancel"));
        ASSERT_NE(button, nullptr);
        button->click();
    });
    EXPECT_EQ(boxesOf([&] { item("mnuInfo")->trigger(); }), QStringList{});
    EXPECT_EQ(modalTitles_.last(), QStringLiteral("材料情報設定"));
    // "印刷設定": the print settings, cancelled.
    onModal([](QWidget& w) { w.findChild<QAbstractButton*>(QStringLiteral("CancelButton"))->click(); });
    EXPECT_EQ(boxesOf([&] { item("mnuPrint")->trigger(); }), QStringList{});
    EXPECT_EQ(modalTitles_.last(), QStringLiteral("印刷設定"));
    EXPECT_EQ(boxesOf([&] { item("mnuHelpX_3")->trigger(); }),
              QStringList{QStringLiteral("このページのアドレスはまだ設定されていません。")});
    EXPECT_EQ(boxesOf([&] { item("mnuHelpX_6")->trigger(); }),
              QStringList{QStringLiteral("アップデートプログラムはインストールされていません。")});
    // A new case relocates the boring machine without a length: the
    // calculation sends the user to the estimate settings first.
    // An interval typed and then cancelled is not kept.
    onModal([](QWidget& w) {
        auto* interval = w.findChild<widgets::NumberBox*>(QStringLiteral("imNIsetuEntyou"));
        ASSERT_NE(interval, nullptr);
        interval->setValue(30.0);
        cancel(w);
    });
    EXPECT_EQ(boxesOf([&] { click("cmdAnchor_2"); }),
              (QStringList{QStringLiteral("移設工の施工延長が未入力です。\r設定しなおしてください。")}));
    EXPECT_EQ(modalTitles_.size(), 6);
    EXPECT_TRUE(isNotEntered(designCase().RodoChoice.IsetuEntyou));
    // The maintenance settings open from the conditions form, not the menu.
    EXPECT_EQ(item("mnuIjikanriSettings"), nullptr);
}

// "ﾃﾞｰﾀ変換(&C)" shows "ﾃﾝﾄﾞﾝ規格・削孔径の読み込み(&R)", the only way to the
// restore and import of the anchor catalogues.
TEST_F(MainWindow, TheCatalogueImportOpensFromTheDataConversionMenu)
{
    QAction* entry = item("mnuJyoukenDataConv");
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isVisible());
    EXPECT_EQ(entry->text(), QStringLiteral("ﾃﾝﾄﾞﾝ規格・削孔径の読み込み(&R)"));
    onModal([](QWidget& w) { cancel(w); });
    EXPECT_EQ(boxesOf([&] { entry->trigger(); }), QStringList{});
    EXPECT_EQ(modalTitles_, QStringList{QStringLiteral("テンドン規格・削孔径の取り込み")});
}

// The Jet databases an older installation left in DividoDova come in by
// "取り込み" of that dialog: after the question the dialog closes, the
// catalogues load again without a complaint, and the working catalogues
// hold the old rows and the KP anchor the upgrade adds.
TEST_F(MainWindow, AnOlderInstallationsJetDatabasesComeInThroughTheImportDialog)
{
    const fs::path old = paths_->userDataDir() / "DividoDova";
    quantity::jet_fixture::WriteOldInstallation(old, quantity::jet_fixture::OldInstallation());
    bool closed = false;
    onModal([this, &closed](QWidget& w) {
        auto* import = w.findChild<QAbstractButton*>(QStringLiteral("OKButton"));
        ASSERT_NE(import, nullptr);
        EXPECT_EQ(import->text(), QStringLiteral("取り込み"));
        // A box the reload of the catalogues would show is noted and closed.
        closeEveryModal_ = true;
        import->click();
        closeEveryModal_ = false;
        closed = !w.isVisible();
        if (!closed)
            cancel(w);
    });
    EXPECT_EQ(boxesOf([&] { item("mnuJyoukenDataConv")->trigger(); }),
              QStringList{QStringLiteral("旧バージョンのデータを取り込みます。\r実行してもよろしいですか？")});
    EXPECT_TRUE(closed);
    EXPECT_EQ(modalTitles_, QStringList{QStringLiteral("テンドン規格・削孔径の取り込み")});
    catalogdb::CatalogDatabase name(old / "AncDB00" / "dbNAME.sqlite");
    catalogdb::Recordset rows = name.openQuery("SELECT NM_MECODE, NM_PLATE1 FROM NAME ORDER BY NM_MECODE");
    std::vector<std::pair<int, std::string>> plates;
    for (; !rows.eof(); rows.moveNext())
        plates.emplace_back(rows.field("NM_MECODE").asInt32(), rows.field("NM_PLATE1").asText());
    EXPECT_EQ(plates, (std::vector<std::pair<int, std::string>>{{1, "18N/mm2"}, {18, "18N/mm2"}}));
}

// A new user sets the relocation interval in the estimate settings the
// calculation sends him to, and the calculation then goes on past that
// check.
TEST_F(MainWindow, TheRelocationIntervalSetInTheConditionsFormLetsTheAnchorCalculationGoOn)
{
    const auto click = [this](const char* name) {
        auto* b = window().findChild<QAbstractButton*>(QString::fromLatin1(name));
        ASSERT_NE(b, nullptr) << name;
        b->click();
    };
    onModal([](QWidget& w) {
        auto* interval = w.findChild<widgets::NumberBox*>(QStringLiteral("imNIsetuEntyou"));
        ASSERT_NE(interval, nullptr);
        interval->lineEdit()->setFocus();
        QTest::keyClicks(interval->lineEdit(), QStringLiteral("30"));
        QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("OKButton")), Qt::LeftButton);
    });
    EXPECT_EQ(boxesOf([&] { click("cmdAnchor_2"); }),
              (QStringList{QStringLiteral("移設工の施工延長が未入力です。\r設定しなおしてください。")}));
    EXPECT_EQ(designCase().RodoChoice.IsetuEntyou, 30.0);
    EXPECT_EQ(designCase().DesignChanged, -1);

    // The calculation now goes on to the anchor library's check of the
    // (still empty) anchor data, whose box is closed again.
    modalTitles_.clear();
    closeEveryModal_ = true;
    const QStringList boxes = boxesOf([&] { click("cmdAnchor_2"); });
    closeEveryModal_ = false;
    EXPECT_FALSE(boxes.contains(QStringLiteral("移設工の施工延長が未入力です。\r設定しなおしてください。")));
    EXPECT_EQ(modalTitles_, QStringList{QStringLiteral("入力条件エラー")});
}

// Typing a site text marks the case changed and keeps every copy of the
// three texts; filling the fields from the case is no edit.
TEST_F(MainWindow, TheSiteFieldsAndPrFollowTheCase)
{
    window().show();
    designCase().AnchorDesign.strDistName = "北斜面";
    designCase().AnchorDesign.sngGRest[1] = 0.0f;
    designCase().DesignChanged = 0;
    window().RefreshMainFields(designCase());
    EXPECT_EQ(designCase().DesignChanged, 0);
    auto* district = window().findChild<widgets::TextBox*>(QStringLiteral("imTxtGenba_0"));
    auto* line = window().findChild<widgets::TextBox*>(QStringLiteral("imTxtGenba_1"));
    auto* pr = window().findChild<widgets::NumberBox*>(QStringLiteral("imNumAnchor"));
    ASSERT_TRUE(district && line && pr);
    EXPECT_EQ(district->text(), QStringLiteral("北斜面"));
    EXPECT_TRUE(pr->isEmpty());

    line->setFocus();
    QTest::keyClicks(line, QStringLiteral("No.3"));
    EXPECT_EQ(designCase().DesignChanged, -1);
    EXPECT_EQ(designCase().AnchorDesign.strLineName, "No.3");
    EXPECT_EQ(designCase().HanDesign.Chikumei, "北斜面");
    EXPECT_EQ(designCase().HanDesign.Sokusenmei, "No.3");
    EXPECT_EQ(designCase().RetainingDesign.strDistName, "北斜面");
    EXPECT_EQ(started_.programCase->RunState().AnchorDesignSnapshot.strLineName, "No.3");

    pr->lineEdit()->setFocus();
    QTest::keyClicks(pr->lineEdit(), QStringLiteral("123.4"));
    EXPECT_FLOAT_EQ(designCase().AnchorDesign.sngGRest[1], 123.4f);
}

// Closing a changed case first offers to save it; cancelling keeps the
// program, and the settings files are written all the same.
TEST_F(MainWindow, ClosingWithEditsAsksToSaveFirst)
{
    window().show();
    designCase().DesignChanged = -1;
    sink_.answerWith = MessageAnswer::Cancel;
    EXPECT_FALSE(window().close());
    ASSERT_EQ(sink_.messages.size(), 1u);
    EXPECT_EQ(sink_.messages[0].text, "終了する前に保存しますか？");
    EXPECT_EQ(exitQuestions_, 0);
    EXPECT_TRUE(window().isVisible());
    EXPECT_TRUE(fs::exists(root_ / "user" / "AncSystem.ini"));
    EXPECT_TRUE(fs::exists(root_ / "user" / "Tarvekwin.ini"));

    // No: the case is dropped, and the exit question follows.
    sink_.answerWith = MessageAnswer::No;
    EXPECT_TRUE(window().close());
    EXPECT_EQ(exitQuestions_, 1);
}

// A case whose automatic-calculation window was used and closed is written
// by Save As: quitting then asks no save question (only the exit question),
// and the window would still come back as it was. A change after the save
// brings the question back.
TEST_F(MainWindow, QuittingRightAfterASaveAsksNothingEvenOnceTheAutomaticWindowWasClosed)
{
    window().show();
    section::AutoCalcWindowImpl& partner = started_.windowPieces->AutoCalcPartner();
    partner.SetMessages(&sink_);
    ASSERT_TRUE(partner.Show(false));
    window().setEnabled(false);
    section::coordinate_INPUT* autoCalc = partner.Window();
    ASSERT_NE(autoCalc, nullptr);
    autoCalc->findChild<QPushButton*>(QStringLiteral("CmdClose"))->click();
    ASSERT_TRUE(window().isEnabled());
    ASSERT_EQ(designCase().AutoDesignChanged, -1);

    const fs::path file = root_ / "cases" / "auto.tw14";
    fs::create_directories(file.parent_path());
    window().setFileDialogs([&](QWidget*, const std::string&) -> std::optional<std::string> { return file.string(); },
                            [&](QWidget*, const std::string&) -> std::optional<std::string> { return file.string(); });
    item("mnuFileX_5")->trigger();
    ASSERT_TRUE(fs::exists(file)) << (sink_.messages.empty() ? "" : sink_.messages[0].text);
    // The window's own job of the flag: it is shown again as it was.
    EXPECT_EQ(designCase().AutoDesignChanged, -1);

    // "終了します。よろしいですか？" answered No, so the program stays.
    window().setConfirmClose([this](QWidget*) {
        ++exitQuestions_;
        return false;
    });
    sink_.messages.clear();
    EXPECT_FALSE(window().close());
    EXPECT_TRUE(sink_.messages.empty()) << sink_.messages[0].text;
    EXPECT_EQ(exitQuestions_, 1);

    // The same after an overwrite save.
    item("mnuFileX_4")->trigger();
    sink_.messages.clear();
    EXPECT_FALSE(window().close());
    EXPECT_TRUE(sink_.messages.empty()) << sink_.messages[0].text;
    EXPECT_EQ(exitQuestions_, 2);

    // A change: the question comes back.
    auto* line = window().findChild<widgets::TextBox*>(QStringLiteral("imTxtGenba_1"));
    ASSERT_NE(line, nullptr);
    line->setFocus();
    QTest::keyClicks(line, QStringLiteral("No.5"));
    sink_.answerWith = MessageAnswer::Cancel;
    EXPECT_FALSE(window().close());
    ASSERT_EQ(sink_.messages.size(), 1u);
    EXPECT_EQ(sink_.messages[0].text, "終了する前に保存しますか？");
    EXPECT_EQ(exitQuestions_, 2);
}

TEST_F(MainWindow, AStartWritesThePrintAndColourSettings)
{
    EXPECT_EQ(test_support::ScratchDir::read(root_ / "user" / "PrintSet.ini"), "[PrintSet]\r\nPageNo=True\r\n");
    EXPECT_TRUE(fs::exists(root_ / "user" / "AnchorColor.ini"));
    EXPECT_EQ(window().SettingsFiles().Values().AnchorColors[1], 13158600);
    EXPECT_TRUE(started_.anchors->Library().State().PrintPageNumbers);
}

// A saved file goes to the top of the recent list and shows in the menu,
// its "&" shown as such; the list outlives the run; clearing hides it.
TEST_F(MainWindow, PrintSettingsSwitchPageNumbersForTheFileAndBothLibraries)
{
    const auto item = [this](const char* name) { return window().findChild<QAction*>(QString::fromLatin1(name)); };
    const auto answer = [this, &item](bool tick, const char* button) {
        onModal([tick, button](QWidget& w) {
            auto* box = w.findChild<QAbstractButton*>(QStringLiteral("ChkPageNO"));
            ASSERT_NE(box, nullptr);
            if (box->isChecked() != tick)
                box->click();
            w.findChild<QAbstractButton*>(QString::fromLatin1(button))->click();
        });
        EXPECT_EQ(boxesOf([&] { item("mnuPrint")->trigger(); }), QStringList{});
    };
    answer(false, "OKButton");
    EXPECT_EQ(test_support::ScratchDir::read(root_ / "user" / "PrintSet.ini"), "[PrintSet]\r\nPageNo=False\r\n");
    EXPECT_FALSE(started_.anchors->Library().State().PrintPageNumbers);
    // A cancelled change leaves everything as it was.
    answer(true, "CancelButton");
    EXPECT_EQ(test_support::ScratchDir::read(root_ / "user" / "PrintSet.ini"), "[PrintSet]\r\nPageNo=False\r\n");
    EXPECT_FALSE(started_.anchors->Library().State().PrintPageNumbers);
    answer(true, "OKButton");
    EXPECT_EQ(test_support::ScratchDir::read(root_ / "user" / "PrintSet.ini"), "[PrintSet]\r\nPageNo=True\r\n");
    EXPECT_TRUE(started_.anchors->Library().State().PrintPageNumbers);
}

TEST_F(MainWindow, ASavedFileJoinsTheRecentListAndClearingHidesIt)
{
    const fs::path file = root_ / "D&S" / "slope.tw14";
    fs::create_directories(file.parent_path());
    window().setFileDialogs([&](QWidget*, const std::string&) -> std::optional<std::string> { return file.string(); },
                            [&](QWidget*, const std::string&) -> std::optional<std::string> { return file.string(); });
    item("mnuFileX_5")->trigger();
    ASSERT_TRUE(fs::exists(file));
    EXPECT_EQ(test_support::ScratchDir::read(root_ / "user" / "RecentFiles.txt"), file.string() + "\n");
    EXPECT_TRUE(item("mnuRecentFile_0")->isVisible());
    EXPECT_TRUE(item("mnuRecentFile_1")->isVisible());
    EXPECT_EQ(item("mnuRecentFile_1")->text().toStdString(), (root_ / "D&&S" / "slope.tw14").string());
    EXPECT_FALSE(item("mnuRecentFile_2")->isVisible());

    // The item opens its file.
    designCase().AnchorDesign.strDistName = "changed";
    designCase().DesignChanged = 0;
    item("mnuRecentFile_1")->trigger();
    EXPECT_EQ(designCase().AnchorDesign.strDistName, "");
    EXPECT_EQ(designCase().CurrentProjectFile, file.string());

    sink_.answerWith = MessageAnswer::Ok;
    item("mnuReacentFileDelete")->trigger();
    EXPECT_FALSE(item("mnuRecentFile_0")->isVisible());
    EXPECT_FALSE(item("mnuRecentFile_1")->isVisible());
    EXPECT_FALSE(fs::exists(root_ / "user" / "RecentFiles.txt"));
}

TEST_F(MainWindow, AutoSaveOnInTheSettingsStartsTheTimer)
{
    EXPECT_FALSE(window().AutoSaveTimerRunning());
    casedata::WriteTarvekwinIni(root_ / "user" / "Tarvekwin.ini", casedata::AutoSaveSettings{1, 5, 1, 1});
    window().ReadSettingsFiles(false);
    EXPECT_TRUE(window().AutoSaveTimerRunning());
}

// Records what the desktop would be asked to open, for as long as it lives.
class OpenedDocuments {
public:
    OpenedDocuments()
    {
        forms::SetShellOpener([this](const QUrl& url) {
            urls.push_back(url);
            return true;
        });
    }
    ~OpenedDocuments() { forms::SetShellOpener(nullptr); }
    OpenedDocuments(const OpenedDocuments&) = delete;
    OpenedDocuments& operator=(const OpenedDocuments&) = delete;

    std::vector<QUrl> urls;
};

std::string FirstBytes(const fs::path& file, std::size_t count)
{
    std::ifstream in(file, std::ios::binary);
    std::string bytes(count, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(count));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

// The two items of "取り扱い説明書(PDF)" open the manuals the build renders
// into the factory data, and those are PDF documents.
TEST_F(MainWindow, TheManualItemsOpenTheRenderedManuals)
{
    OpenedDocuments opened;
    EXPECT_TRUE(boxesOf([&] {
                    item("mnuHelpXpdf_1")->trigger();
                    item("mnuHelpXpdf_2")->trigger();
                }).isEmpty());
    ASSERT_EQ(opened.urls.size(), 2u);
    const fs::path manuals = fs::path(TARVEK_FACTORY_DATA_DIR) / "Manual";
    const fs::path expected[] = {manuals / "ManualSousa.pdf", manuals / "ManualGaisan.pdf"};
    for (std::size_t i = 0; i < 2; ++i) {
        ASSERT_TRUE(opened.urls[i].isLocalFile()) << opened.urls[i].toString().toStdString();
        EXPECT_EQ(fs::path(opened.urls[i].toLocalFile().toStdU16String()), fs::canonical(expected[i]));
        EXPECT_EQ(FirstBytes(expected[i], 5), "%PDF-") << expected[i];
    }
}

// A program whose manuals are missing opens nothing and names the file it lacks.
TEST(MainWindowWithoutManuals, AManualItemNamesTheMissingFile)
{
    prepareApplication();
    test_support::ScratchDir root;
    fs::copy(TARVEK_FACTORY_DATA_DIR, root / "share", fs::copy_options::recursive);
    fs::remove_all(root / "share" / "Manual");
    const AppPaths paths(root / "bin", root / "share", root / "user", root.path());
    StartResult started = startProgram(paths);
    ASSERT_TRUE(started.mainWindow) << started.environmentError.toStdString();
    RecordingMessageSink sink;
    started.mainWindow->setCommandMessages(&sink);

    OpenedDocuments opened;
    started.mainWindow->findChild<QAction*>(QStringLiteral("mnuHelpXpdf_1"))->trigger();
    EXPECT_TRUE(opened.urls.empty());
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "取り扱い説明書のファイルが見つかりません。\r" +
                                         (root / "share" / "Manual" / "ManualSousa.pdf").string());
}

} // namespace
} // namespace tarvek::shell
