// The walker on a small program of its own: a main window with a menu and a
// button, dialogs that open dialogs, message boxes, a file dialog and a
// button that hands on to another window.

#include "testsupport/WindowWalker.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace tarvek::test_support {
namespace {

QPushButton* AddButton(QWidget& window, const QString& caption, const std::function<void()>& pressed)
{
    auto* b = new QPushButton(caption, &window);
    window.layout()->addWidget(b);
    QObject::connect(b, &QPushButton::clicked, &window, pressed);
    return b;
}

// Runs a dialog of that object name with the given buttons, modal.
void RunDialog(QWidget* parent, const QString& name, const std::function<void(QDialog&)>& build)
{
    QDialog dialog(parent);
    dialog.setObjectName(name);
    dialog.setWindowTitle(name);
    new QVBoxLayout(&dialog);
    build(dialog);
    dialog.exec();
}

struct Program {
    QMainWindow main;
    std::vector<QString> answers; // the buttons the boxes were answered with
    int deepest = 0;              // how deep the nested dialogs went
    bool fileChosen = false;
    int accepted = 0;

    Program()
    {
        main.setWindowTitle(QStringLiteral("試験"));
        QMenu* menu = main.menuBar()->addMenu(QStringLiteral("設定(&S)"));
        menu->addAction(QStringLiteral("条件..."), &main, [this] { Conditions(); });
        menu->addAction(QStringLiteral("終了(&X)"), &main, [] { ADD_FAILURE() << "the end was pressed"; });
        auto* centre = new QWidget(&main);
        new QVBoxLayout(centre);
        main.setCentralWidget(centre);
        AddButton(*centre, QStringLiteral("入れ子"), [this] { Nest(1); });
        main.show();
    }

    void Conditions()
    {
        RunDialog(&main, QStringLiteral("Conditions"), [this](QDialog& d) {
            d.layout()->addWidget(new QLabel(QStringLiteral("この画面はまだ使用できません。"), &d));
            AddButton(d, QStringLiteral("削除"), [this, &d] {
                const auto answer = QMessageBox::question(&d, QStringLiteral("削除"), QStringLiteral("削除しますか？"));
                answers.push_back(answer == QMessageBox::No ? QStringLiteral("いいえ") : QStringLiteral("はい"));
            });
            AddButton(d, QStringLiteral("読み込み"),
                      [this, &d] { fileChosen = !QFileDialog::getOpenFileName(&d, QStringLiteral("開く")).isEmpty(); });
            AddButton(d, QStringLiteral("OK"), [this, &d] {
                ++accepted;
                d.accept();
            });
        });
    }

    // Dialogs in dialogs, ten deep if nothing stopped them.
    void Nest(int depth)
    {
        deepest = std::max(deepest, depth);
        if (depth > 10)
            return;
        RunDialog(&main, QStringLiteral("Nest%1").arg(depth), [this, depth](QDialog& d) {
            AddButton(d, QStringLiteral("次へ"), [this, depth] { Nest(depth + 1); });
        });
    }
};

WindowWalker::Options Watching()
{
    WindowWalker::Options o;
    o.maxDepth = 3;
    o.skipped = {QStringLiteral("終了")};
    o.watched = {QStringLiteral("まだ使用できません")};
    return o;
}

TEST(WindowWalker, PressesTheMenuNotesTheWatchedTextAndCancelsBoxesAndFiles)
{
    Program program;
    WindowWalker walker(program.main, Watching());
    walker.PressMenu(QStringLiteral("設定"));

    // The dialog's label, with the clicks that led to it.
    ASSERT_EQ(walker.Watched().size(), 1u);
    EXPECT_EQ(walker.Watched()[0].text, QStringLiteral("この画面はまだ使用できません。"));
    EXPECT_EQ(walker.Watched()[0].path, QStringLiteral("試験: 設定 ▸ 条件"));
    // The question answered No, the file dialog cancelled, OK never pressed
    // and the dialog closed by the walker.
    EXPECT_EQ(program.answers, std::vector<QString>{QStringLiteral("いいえ")});
    EXPECT_FALSE(program.fileChosen);
    EXPECT_EQ(program.accepted, 0);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(walker.Pressed(),
              (QStringList{QStringLiteral("試験: 設定 ▸ 条件"), QStringLiteral("試験: 設定 ▸ 条件 → Conditions: 削除"),
                           QStringLiteral("試験: 設定 ▸ 条件 → Conditions: 読み込み")}));
}

TEST(WindowWalker, StopsAtItsDepthAndMeasuresWhatItDoesNotWalk)
{
    Program program;
    WindowWalker walker(program.main, Watching());
    walker.PressButton(QStringLiteral("入れ子"));

    // Three clicks deep: the root's button, then 次へ in Nest1 and Nest2;
    // Nest3 opens on the third click and is closed unwalked.
    EXPECT_EQ(program.deepest, 3);
    QStringList names;
    for (const WalkedWindow& w : walker.Windows())
        names << w.name;
    EXPECT_EQ(names, (QStringList{QStringLiteral("QDialog Nest1"), QStringLiteral("QDialog Nest2"),
                                  QStringLiteral("QDialog Nest3")}));
    EXPECT_EQ(walker.Windows().back().path, QStringLiteral("試験: 入れ子 → Nest1: 次へ → Nest2: 次へ"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// A settings window whose first button hands on to the calculation window
// (closing itself), which hands back: the settings window opened again is
// walked on from where it was left, so its later button is pressed too.
TEST(WindowWalker, AWindowAPressTookAwayIsWalkedOnWhenItComesAgain)
{
    QMainWindow main;
    main.setWindowTitle(QStringLiteral("試験"));
    auto* centre = new QWidget(&main);
    new QVBoxLayout(centre);
    main.setCentralWidget(centre);
    int explained = 0;
    int opened = 0;
    std::function<void()> settings;
    std::function<void()> calculation = [&] {
        RunDialog(&main, QStringLiteral("Calc"), [&](QDialog& d) {
            AddButton(d, QStringLiteral("設定へ"), [&] {
                d.accept();
                settings();
            });
        });
    };
    settings = [&] {
        ++opened;
        RunDialog(&main, QStringLiteral("Settings"), [&](QDialog& d) {
            AddButton(d, QStringLiteral("計算へ"), [&] {
                d.accept();
                calculation();
            });
            AddButton(d, QStringLiteral("解説"), [&] { ++explained; });
        });
    };
    AddButton(*centre, QStringLiteral("設定"), [&] { settings(); });
    main.show();

    WindowWalker::Options o = Watching();
    o.maxDepth = 5;
    WindowWalker walker(main, o);
    walker.PressButton(QStringLiteral("設定"));

    EXPECT_EQ(opened, 2);
    EXPECT_EQ(explained, 1);
    EXPECT_TRUE(
        walker.Pressed().contains(QStringLiteral("試験: 設定 → Settings: 計算へ → Calc: 設定へ → Settings: 解説")));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// A chooser that closes on whichever of its buttons is pressed, the window
// that opened it acting on the choice afterwards (as a data-exchange chooser
// does): its opener is pressed again until every choice was made once, the
// picture buttons named by their tooltips, a captioned button by its caption.
TEST(WindowWalker, AChooserClosingOnEveryButtonIsOpenedAgainForEachChoice)
{
    QMainWindow main;
    main.setWindowTitle(QStringLiteral("試験"));
    auto* centre = new QWidget(&main);
    new QVBoxLayout(centre);
    main.setCentralWidget(centre);
    int chooserOpened = 0;
    int readerOpened = 0;
    int allOn = 0;
    int saved = 0;
    AddButton(*centre, QStringLiteral("データ"), [&] {
        ++chooserOpened;
        int choice = -1;
        RunDialog(&main, QStringLiteral("Chooser"), [&](QDialog& d) {
            const auto choose = [&](QPushButton* b, int value) {
                QObject::connect(b, &QPushButton::clicked, &d, [&d, &choice, value] {
                    choice = value;
                    d.accept();
                });
            };
            auto* read = new QPushButton(&d);
            read->setToolTip(QStringLiteral("読み込みます。"));
            d.layout()->addWidget(read);
            choose(read, 0);
            auto* write = new QPushButton(&d);
            write->setToolTip(QStringLiteral("書き出します。"));
            d.layout()->addWidget(write);
            choose(write, 1);
            auto* save = new QPushButton(QStringLiteral("保存"), &d);
            save->setToolTip(QStringLiteral("ファイルに保存します。"));
            d.layout()->addWidget(save);
            choose(save, 2);
            auto* close = new QPushButton(QStringLiteral("閉じる"), &d);
            d.layout()->addWidget(close);
            choose(close, -1);
        });
        if (choice == 0) {
            ++readerOpened;
            RunDialog(&main, QStringLiteral("Reader"), [](QDialog&) {});
        } else if (choice == 1) {
            RunDialog(&main, QStringLiteral("Writer"),
                      [&](QDialog& d) { AddButton(d, QStringLiteral("全ON"), [&] { ++allOn; }); });
        } else if (choice == 2) {
            ++saved;
            QMessageBox::information(&main, QStringLiteral("保存"), QStringLiteral("保存しました。"));
        }
    });
    main.show();

    WindowWalker walker(main, Watching());
    walker.PressButton(QStringLiteral("データ"));

    // One opening per choice, and a last one that finds nothing new and is
    // closed by the walker.
    const std::string expected = "試験: データ\n"
                                 "試験: データ → Chooser: 読み込みます。\n"
                                 "試験: データ\n"
                                 "試験: データ → Chooser: 書き出します。\n"
                                 "試験: データ → Writer: 全ON\n"
                                 "試験: データ\n"
                                 "試験: データ → Chooser: 保存\n"
                                 "試験: データ";
    EXPECT_EQ(walker.Pressed().join(QLatin1Char('\n')).toStdString(), expected);
    EXPECT_EQ(chooserOpened, 4);
    EXPECT_EQ(readerOpened, 1);
    EXPECT_EQ(allOn, 1);
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace
} // namespace tarvek::test_support
