#include "common/AtomicFile.h"
#include "common/forms/ApplicationTitle.h"
#include "main/shell/AnchorSession.h"
#include "main/shell/EstimateSession.h"
#include "main/shell/ProgramCase.h"
#include "main/shell/ReactionSession.h"
#include "main/shell/Startup.h"
#include "main/shell/engine/MainCommands.h"
#include "main/shell/forms/ProgramTitle.h"
#include "main/shell/frmMainMenu.h"
#include "platform/sheets/Sheet.h"
#include "reaction/engine/CDataGenbaFrameList.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <gtest/gtest.h>

#include <iterator>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace tarvek::shell {
namespace {

namespace fs = std::filesystem;

class StartupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        root_ = fs::temp_directory_path() / ("tarvek-startup-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(root_);
        prepareApplication();
    }
    void TearDown() override { fs::remove_all(root_); }

    // The shipped factory data, so that the anchor library starts as it does
    // for a user.
    AppPaths paths() const { return AppPaths(root_ / "bin", TARVEK_FACTORY_DATA_DIR, root_ / "user", root_); }

    fs::path root_;
};

// Qt's standard buttons speak Japanese like the rest of the screen, when
// Qt's translations are installed (Debian: qt6-translations-l10n).
TEST_F(StartupTest, StandardButtonsReadJapanese)
{
    const fs::path file = fs::path(QLibraryInfo::path(QLibraryInfo::TranslationsPath).toStdString()) / "qtbase_ja.qm";
    if (!fs::exists(file)) {
        GTEST_SKIP() << "Qt's Japanese translations are not installed: " << file;
    }
    EXPECT_TRUE(installQtTranslations());
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_TRUE(box.button(QMessageBox::Yes)->text().startsWith(QStringLiteral("はい")))
        << box.button(QMessageBox::Yes)->text().toStdString();
    EXPECT_TRUE(box.button(QMessageBox::No)->text().startsWith(QStringLiteral("いいえ")))
        << box.button(QMessageBox::No)->text().toStdString();
}

// Qt's own dialogs write numbers, months and file kinds by the default
// locale: Japanese, like every other text on the screen.
TEST_F(StartupTest, QtWritesJapanese)
{
    EXPECT_EQ(QLocale().language(), QLocale::Japanese);
    EXPECT_EQ(QLocale().monthName(12, QLocale::ShortFormat), QStringLiteral("12月"));
}

// The desktop shows a caption followed by Qt's application display name
// unless the caption ends with it; the main window's caption begins with
// the program's title, so no display name is set, and the message boxes of
// the libraries still read the program's title.
TEST_F(StartupTest, TheProgramIsNamedOnceInTheCaption)
{
    EXPECT_NE(QApplication::applicationDisplayName(), ProgramTitle());
    EXPECT_EQ(forms::ApplicationTitle(), ProgramTitle());
}

TEST_F(StartupTest, FirstStartCopiesFactoryDataAndOpensTheMainWindow)
{
    auto app = paths();
    auto started = startProgram(app);
    ASSERT_TRUE(started.mainWindow) << started.environmentError.toStdString();
    EXPECT_TRUE(fs::exists(root_ / "user" / "DividoDova" / "SK_00.ini"));
    EXPECT_TRUE(fs::exists(root_ / "user" / "DividoDova" / "AncDB00" / "dbTMST.sqlite"));
    ASSERT_TRUE(started.anchors);
    EXPECT_GT(started.anchors->Library().State().Methods.MethodTableCount, 0);

    auto& window = *started.mainWindow;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("TARVEK Version14"));
    window.show();
    QStringList menus;
    for (const QAction* menu : window.menuBar()->actions())
        menus << menu->text();
    EXPECT_EQ(menus, (QStringList{QStringLiteral("ファイル(&F)"), QStringLiteral("アンカー情報(&A)"),
                                  QStringLiteral("反力体情報(&P)"), QStringLiteral("概算工事費(&E)"),
                                  QStringLiteral("ﾃﾞｰﾀ変換(&C)"), QStringLiteral("ヘルプ(&H)")}));
    ASSERT_TRUE(started.reactions);
    EXPECT_EQ(started.reactions->Library().State().DataPath, root_ / "user" / "HanData");
    EXPECT_TRUE(started.reactions->Library().SIunit());
    EXPECT_EQ(started.reactions->Library().State().Tables.RebarTable.size(), 12u);
    ASSERT_TRUE(started.reactions->Library().State().StandardFrameList);
    EXPECT_EQ(started.reactions->Library().State().StandardFrameList->Count(), 5);
    // The result windows' "概算工事費" reaches the estimate's summary object.
    EXPECT_NE(started.reactions->Library().clsGaisan(), nullptr);
}

// "反力体情報" carries every editor of the reaction-body library, in the
// order and with the captions and nesting the engineer knows.
TEST_F(StartupTest, TheReactionBodyMenuOffersEveryEditor)
{
    auto app = paths();
    auto started = startProgram(app);
    ASSERT_TRUE(started.mainWindow);
    auto* menu = started.mainWindow->findChild<QMenu*>(QStringLiteral("mnuHSet"));
    ASSERT_NE(menu, nullptr);
    // Each entry: its caption, with the items of a submenu after "▸".
    std::function<QStringList(const QMenu&)> entries = [&entries](const QMenu& m) {
        QStringList out;
        for (QAction* a : m.actions()) {
            if (a->isSeparator())
                out << QStringLiteral("-");
            else if (a->menu() != nullptr)
                out << a->text() + QStringLiteral("▸") + entries(*a->menu()).join(QLatin1Char('|'));
            else
                out << a->text();
        }
        return out;
    };
    EXPECT_EQ(
        entries(*menu),
        (QStringList{
            QStringLiteral("標準断面(&N)"),
            QStringLiteral("異形鉄筋(&B)"),
            QStringLiteral("アンカー箱抜径(&D)"),
            QStringLiteral("-"),
            QStringLiteral("許容応力度法(仕様規定型)(&R)▸コンクリートの許容応力度(&S)"),
            QStringLiteral("限界状態設計法(性能照査型)(&F)▸安全係数(&A)"),
            QStringLiteral("-"),
            QStringLiteral("鋼材の許容応力度(&O)"),
            QStringLiteral("地盤の許容支持力(&G)"),
            QStringLiteral("-"),
            QStringLiteral("二次製品の規格(&S)▸ACRフレーム(&A)|AS鋼製受圧板(&T)|ASRC受圧板(&C)|D&&S円形受圧板(&D)|"
                           "ESCON受圧板(&E)|FFU受圧板(&F)|GET受圧板(&G)|KIT受圧板(&K)|PCフレーム(&P)|"
                           "PUC受圧板(&U)|RCクロアブロック(&R)|アンカーパネル(&N)|コアラ受圧板(&L)|"
                           "スーパーメタルフレーム(&M)|フィットフレーム(&I)|-|GRASP(&S)|-|"
                           "二次製品の規格を初期設定に戻す(&B)"),
            QStringLiteral("-"),
            QStringLiteral("土留め用の鋼材(&M)▸Ｈ形鋼(&H)|溝形鋼(&M)|等辺山形鋼(&T)|不等辺山形鋼(&F)"),
        }));
}

// A save killed midway in an earlier run left its temporary file; the next
// start clears it away and leaves every other file.
TEST_F(StartupTest, AStartRemovesTheLeftoversOfSavesKilledMidway)
{
    // A file no start saves, so that only the sweep can take its leftover.
    const fs::path ini = root_ / "user" / "DividoDova" / "Killed.ini";
    {
        auto app = paths();
        ASSERT_TRUE(startProgram(app).mainWindow);
    }
    const pid_t child = ::fork();
    if (child == 0) {
        AtomicFile save(ini);
        save.append("half a file");
        ::raise(SIGKILL);
    }
    ::waitpid(child, nullptr, 0);
    const auto hiddenFiles = [&] {
        int count = 0;
        for (const auto& entry : fs::directory_iterator(ini.parent_path())) {
            count += entry.path().filename().string().front() == '.' ? 1 : 0;
        }
        return count;
    };
    std::ofstream(ini.parent_path() / ".mine.ini.a1B2c3") << "not ours";
    ASSERT_EQ(hiddenFiles(), 2);

    auto app = paths();
    ASSERT_TRUE(startProgram(app).mainWindow);
    EXPECT_EQ(hiddenFiles(), 1);
    EXPECT_TRUE(fs::exists(ini.parent_path() / ".mine.ini.a1B2c3"));
}

TEST_F(StartupTest, ANewCaseStartsFromTheLibraryDefaults)
{
    auto app = paths();
    auto started = startProgram(app);
    ASSERT_TRUE(started.mainWindow);
    started.anchors->Case().strDistName = "地区A";
    started.anchors->Case().intTendonNum = 2;
    started.mainWindow->findChild<QAction*>(QStringLiteral("mnuFileX_0"))->trigger();
    EXPECT_TRUE(started.anchors->Case().strDistName.empty());
    EXPECT_EQ(started.anchors->Case().intTendonNum, 0);
    EXPECT_EQ(started.anchors->Case().bytTensType, 1);
}

// The libraries work on the program's one case: what the anchor calculation
// hands over to the reaction body, or the standard sections the user
// confirms, is what the project file saves.
TEST_F(StartupTest, TheLibrariesWorkOnTheProgramsOneCase)
{
    auto app = paths();
    auto started = startProgram(app);
    ASSERT_TRUE(started.mainWindow);
    ASSERT_TRUE(started.programCase);
    casedata::DesignCase& c = started.programCase->Case();
    started.reactions->Case().PPlate = 3;
    started.reactions->Case2().SelectAncIndex.IndexKikaku = 7;
    started.anchors->Case().intTendonNum = 2;
    EXPECT_EQ(c.HanDesign.PPlate, 3);
    EXPECT_EQ(c.HanDesign2.SelectAncIndex.IndexKikaku, 7);
    EXPECT_EQ(c.AnchorDesign.intTendonNum, 2);
    EXPECT_EQ(started.reactions->DesignGenbaFrameList(), c.DesignGenbaFrameList);
}

TEST_F(StartupTest, ClosingAsksFirstAndNoKeepsTheWindowOpen)
{
    auto app = paths();
    auto started = startProgram(app);
    ASSERT_TRUE(started.mainWindow);
    auto& window = *started.mainWindow;
    int asked = 0;
    bool answer = false;
    window.setConfirmClose([&](QWidget*) {
        ++asked;
        return answer;
    });
    window.show();

    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    answer = true;
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(asked, 2);
}

// "アンカー情報" offers the tendon-specification editor and the
// drilling-diameter master for the tendon kinds the menu shows (the user's
// own steels among them); each item opens the editor of its own kind.
TEST_F(StartupTest, TheAnchorInformationItemsOpenTheEditorOfTheirKind)
{
    auto app = paths();
    auto started = startProgram(app);
    ASSERT_TRUE(started.mainWindow);
    auto& window = *started.mainWindow;
    window.show();
    const QStringList kinds{QStringLiteral("PC鋼線より線(&P)"), QStringLiteral("複合PC鋼線より線束(&M)"),
                            QStringLiteral("炭素繊維より線(&C)"), QStringLiteral("ﾕｰｻﾞｰ登録(&U)")};
    const std::pair<const char*, const char*> menus[] = {{"mnuAKikaku", "テンドン規格(&T)"},
                                                         {"mnuASaku", "削孔径の登録(&S)"}};
    for (const auto& [name, title] : menus) {
        auto* menu = window.findChild<QMenu*>(QString::fromUtf8(name));
        ASSERT_NE(menu, nullptr) << name;
        EXPECT_EQ(menu->title(), QString::fromUtf8(title));
        QStringList items;
        QStringList hidden;
        for (const QAction* item : menu->actions())
            (item->isVisible() ? items : hidden) << item->text();
        EXPECT_EQ(items, kinds) << name;
        // Bars and organic composites keep their indexes, hidden.
        EXPECT_EQ(hidden, (QStringList{QStringLiteral("PC鋼棒(&D)"), QStringLiteral("有機複合材(&O)")})) << name;
    }

    const std::pair<const char*, const char*> cases[] = {
        {"mnuAKikaku_0", "テンドン規格－PC鋼線より線"},   {"mnuAKikaku_1", "テンドン規格－複合PC鋼線より線束"},
        {"mnuAKikaku_3", "テンドン規格－炭素繊維より線"}, {"mnuAKikaku_5", "テンドン規格－ユーザ登録"},
        {"mnuASaku_0", "削孔径－PC鋼線より線"},           {"mnuASaku_1", "削孔径－複合PC鋼線より線束"},
        {"mnuASaku_3", "削孔径－炭素繊維より線"},         {"mnuASaku_5", "削孔径－ユーザ登録"},
    };
    for (const auto& [name, caption] : cases) {
        QString title;
        // Cancels the editor as soon as it is open (polling for up to two
        // seconds, so that an editor that never opens leaves nothing behind).
        std::function<void(int)> whenOpen = [&](int attempts) {
            QTimer::singleShot(10, [&, attempts] {
                if (QWidget* modal = QApplication::activeModalWidget()) {
                    title = modal->windowTitle();
                    if (auto* cancel = modal->findChild<QPushButton*>(QStringLiteral("CancelButton")))
                        cancel->click();
                    else
                        modal->close();
                } else if (attempts > 0) {
                    whenOpen(attempts - 1);
                }
            });
        };
        whenOpen(200);
        auto* item = window.findChild<QAction*>(QString::fromUtf8(name));
        ASSERT_NE(item, nullptr) << name;
        item->trigger();
        EXPECT_EQ(title, QString::fromUtf8(caption)) << name;
    }
}

// "標準断面(&N)" opens the standard-section dialog on the factory frames;
// after OK the case keeps its own copy of them.
TEST_F(StartupTest, TheStandardSectionItemOpensTheDialogOnTheFactoryFrames)
{
    auto app = paths();
    auto started = startProgram(app);
    ASSERT_TRUE(started.mainWindow);
    started.mainWindow->show();
    QString title;
    int frames = -1;
    std::function<void(int)> whenOpen = [&](int attempts) {
        QTimer::singleShot(10, [&, attempts] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                title = modal->windowTitle();
                if (auto* combo = modal->findChild<QComboBox*>(QStringLiteral("CmbFrameType")))
                    frames = combo->count();
                modal->findChild<QPushButton*>(QStringLiteral("OKButton"))->click();
            } else if (attempts > 0) {
                whenOpen(attempts - 1);
            }
        });
    };
    whenOpen(200);
    // A new case starts with its own copy of the standard frames.
    const std::shared_ptr<reaction::CDataGenbaFrameList> before = started.reactions->DesignGenbaFrameList();
    ASSERT_TRUE(before);
    EXPECT_NE(before, started.reactions->Library().State().StandardFrameList);
    auto* item = started.mainWindow->findChild<QAction*>(QStringLiteral("mnuHDanmen"));
    ASSERT_NE(item, nullptr);
    item->trigger();
    EXPECT_EQ(title, QStringLiteral("標準断面"));
    EXPECT_EQ(frames, 5);
    // Confirmed: the case designs with a new copy of the frames.
    ASSERT_TRUE(started.reactions->DesignGenbaFrameList());
    EXPECT_NE(started.reactions->DesignGenbaFrameList(), before);
    EXPECT_EQ(started.reactions->DesignGenbaFrameList()->Count(), 5);
    EXPECT_NE(started.reactions->DesignGenbaFrameList(), started.reactions->Library().State().StandardFrameList);
}

// At start-up, once the factory data are in place, a rate file of the
// earlier content of version 14 in the user's DirOrov folder is brought up
// to the current one, before any library reads it.
TEST_F(StartupTest, TheStartConvertsEarlierRateFilesOfTheUsersFolder)
{
    const fs::path factory = fs::path(TARVEK_FACTORY_DATA_DIR) / "DirOrov" / "Bugakari.b140";
    std::ifstream in(factory, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    bytes.replace(0, bytes.find("\r\n"), "\"DirOrov BUGAFILE H28_06\"");
    fs::create_directories(root_ / "user" / "DirOrov");
    std::ofstream(root_ / "user" / "DirOrov" / "Mine.b140", std::ios::binary) << bytes;

    auto app = paths();
    auto started = startProgram(app);
    ASSERT_TRUE(started.mainWindow) << started.environmentError.toStdString();
    std::ifstream converted(root_ / "user" / "DirOrov" / "Mine.b140", std::ios::binary);
    std::string firstLine;
    std::getline(converted, firstLine);
    EXPECT_EQ(firstLine, "\"DirOrov BUGAFILE H29_09\"\r");
    ASSERT_TRUE(started.estimates);
    EXPECT_EQ(started.estimates->State().MainEXEPath, root_ / "user");
}

// A unit-price file of version 13 in the user's folder stays as it is: the
// start makes no .t140 twin of it.
TEST_F(StartupTest, TheStartMakesNoTwinOfAVersion13PriceFile)
{
    const fs::path factory = fs::path(TARVEK_FACTORY_DATA_DIR) / "DirOrov" / "Tanka.t140";
    std::ifstream in(factory, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    bytes.replace(0, bytes.find("\r\n"), "\"DirOrov PRICEINFOFILE H25_12\"");
    fs::create_directories(root_ / "user" / "DirOrov");
    std::ofstream(root_ / "user" / "DirOrov" / "Old.t130", std::ios::binary) << bytes;

    auto app = paths();
    auto started = startProgram(app);
    ASSERT_TRUE(started.mainWindow) << started.environmentError.toStdString();
    EXPECT_FALSE(fs::exists(root_ / "user" / "DirOrov" / "Old.t140"));
    std::ifstream kept(root_ / "user" / "DirOrov" / "Old.t130", std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>()), bytes);
}

// "ﾃﾞｰﾀ変換" → "歩掛・単価ファイルの変換" opens the conversion dialog on the
// user's DirOrov folder, on the labour-rate files first; the original kept
// the menu hidden, which left version-11 files without a way to convert.
TEST_F(StartupTest, TheDataConversionItemOpensTheConversionDialog)
{
    auto app = paths();
    auto started = startProgram(app);
    ASSERT_TRUE(started.mainWindow);
    ASSERT_TRUE(started.estimates);
    started.mainWindow->show();
    QString title;
    QString folder;
    QString extension;
    std::function<void(int)> whenOpen = [&](int attempts) {
        QTimer::singleShot(10, [&, attempts] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                title = modal->windowTitle();
                if (auto* box = modal->findChild<QLineEdit*>(QStringLiteral("txtFolder")))
                    folder = box->text();
                if (auto* label = modal->findChild<QLabel*>(QStringLiteral("lblExt")))
                    extension = label->text();
                modal->findChild<QPushButton*>(QStringLiteral("cmdClose"))->click();
            } else if (attempts > 0) {
                whenOpen(attempts - 1);
            }
        });
    };
    whenOpen(200);
    auto* menu = started.mainWindow->findChild<QMenu*>(QStringLiteral("mnuDataConv"));
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->menuAction()->isVisible());
    auto* item = started.mainWindow->findChild<QAction*>(QStringLiteral("mnuConvertFile"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("歩掛・単価ファイルの変換(&E)"));
    item->trigger();
    EXPECT_EQ(title, QStringLiteral("歩掛・単価ファイルの変換"));
    EXPECT_EQ(folder.toStdString(), (root_ / "user" / "DirOrov").string());
    EXPECT_EQ(extension, QStringLiteral(".b140"));
}

// Answers the boxes the program shows while `act` runs: yes to a question,
// OK to anything else. Returns their texts.
QStringList answerBoxes(const std::function<void()>& act)
{
    QStringList texts;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&texts] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            texts << box->text();
            if (QAbstractButton* yes = box->button(QMessageBox::Yes))
                yes->click();
            else
                box->accept();
        }
    });
    timer.start();
    act();
    return texts;
}

std::string fileBytes(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// "二次製品の規格を初期設定に戻す" in a running program whose user has edited
// a working copy.
class ProductCatalogueReset : public StartupTest {
protected:
    void SetUp() override
    {
        StartupTest::SetUp();
        app_.emplace(paths());
        started_ = startProgram(*app_);
        ASSERT_TRUE(started_.mainWindow);
        started_.mainWindow->show();
        std::ofstream(working(), std::ios::app) << "edited by the user\n";
    }

    fs::path working() const { return root_ / "user" / "HanData" / "NijiPC.dat"; }
    fs::path factory(std::string_view name) const { return root_ / "user" / "HanData" / "Default" / name; }

    // Chooses the item and answers its boxes; their texts.
    QStringList reset()
    {
        return answerBoxes([&] { started_.mainWindow->findChild<QAction*>(QStringLiteral("mnuHSetBack"))->trigger(); });
    }

    std::optional<AppPaths> app_;
    StartResult started_;
};

// After the user's yes every working copy is the factory copy again, saved
// as a table.
TEST_F(ProductCatalogueReset, PutsTheFactoryCopiesBack)
{
    ASSERT_NE(fileBytes(working()), fileBytes(factory("NijiPC.dat")));
    const std::uint64_t generation = sheets::saveGeneration();
    EXPECT_EQ(reset(), QStringList{QStringLiteral("二次製品の規格を初期設定に戻してもよろしいですか？")});
    EXPECT_EQ(fileBytes(working()), fileBytes(factory("NijiPC.dat")));
    EXPECT_EQ(sheets::saveGeneration(), generation + kPrecastCatalogueFiles.size());
}

// A factory copy that is not a table file is refused before any working copy
// is replaced: the user's catalogues stay as they were.
TEST_F(ProductCatalogueReset, AFactoryCopyThatIsNoTableFileReplacesNothing)
{
    const std::string edited = fileBytes(working());
    std::ofstream(factory(kPrecastCatalogueFiles.back()), std::ios::trunc) << "not a table\n";
    const std::uint64_t generation = sheets::saveGeneration();
    const QStringList boxes = reset();
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_TRUE(boxes[1].contains(QStringLiteral("二次製品の規格を初期設定に戻せませんでした。")))
        << boxes[1].toStdString();
    EXPECT_EQ(fileBytes(working()), edited);
    EXPECT_EQ(sheets::saveGeneration(), generation);
}

TEST_F(StartupTest, AnUnusableDataFolderIsReportedNotIgnored)
{
    // A regular file where the user data folder should be cannot hold data.
    std::ofstream(root_ / "user") << "not a folder";
    auto app = paths();
    auto started = startProgram(app);
    EXPECT_FALSE(started.mainWindow);
    EXPECT_FALSE(started.environmentError.isEmpty());
}

} // namespace
} // namespace tarvek::shell
