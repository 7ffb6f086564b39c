// The manuals of the help menus describe the programs as they are: every
// window that a menu item or a main-window button of TARVEK14 or ZelWin opens
// has its chapter (a chapter heading naming the window's caption) and its
// picture (taken from the window by the build and placed in the chapter), no
// chapter says a feature is still to come, and the README's list of what is
// not there yet is in the manuals too. ZelWin's help menu opens its manual.

#include "cad/zelwin/tests/forms/ZelWinWalkProgram.h"
#include "main/tests/ProgramWalk.h"
#include "main/tools/ManualPictures.h"

#include "common/forms/OpenWithShell.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTextDocument>
#include <QUrl>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <vector>

namespace tarvek::shell::walk {
namespace {

namespace fs = std::filesystem;

QString ReadText(const fs::path& file)
{
    QFile in(QString::fromStdString(file.string()));
    if (!in.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(in.readAll());
}

struct Manual {
    QString name; // the file's name without .html
    QString html;
    QStringList chapters; // the plain texts of its headings
};

Manual ReadManual(const char* name)
{
    Manual m;
    m.name = QString::fromUtf8(name);
    m.html = ReadText(fs::path(TARVEK_SOURCE_DIR) / "data" / "Manual" / (std::string(name) + ".html"));
    static const QRegularExpression heading(QStringLiteral("<h([1-3])[^>]*>(.*?)</h\\1>"),
                                            QRegularExpression::CaseInsensitiveOption |
                                                QRegularExpression::DotMatchesEverythingOption);
    for (auto it = heading.globalMatch(m.html); it.hasNext();) {
        QTextDocument plain;
        plain.setHtml(it.next().captured(2));
        m.chapters << plain.toPlainText().simplified();
    }
    return m;
}

// A window's caption as a chapter names it: a title that names the case's
// kind of body or the drawing after " - " is named by its first part.
QString ChapterCaption(const QString& title)
{
    const qsizetype dash = title.indexOf(QStringLiteral(" - "));
    return (dash > 0 ? title.left(dash) : title).simplified();
}

// Windows that are not the programs' own: message boxes, Qt's standard
// dialogs, the wait window of a long calculation.
bool OwnWindow(const test_support::WalkedWindow& w)
{
    static const QStringList kNotOwn = {
        QStringLiteral("QMessageBox"),         QStringLiteral("QFileDialog"),
        QStringLiteral("QPrintDialog"),        QStringLiteral("QPageSetupDialog"),
        QStringLiteral("QPrintPreviewDialog"), QStringLiteral("QColorDialog"),
        QStringLiteral("QFontDialog"),         QStringLiteral("QInputDialog"),
        QStringLiteral("QProgressDialog"),     QStringLiteral("tarvek::widgets::WaitWindow")};
    const QString cls = w.name.section(QLatin1Char(' '), 0, 0);
    return !kNotOwn.contains(cls) && !w.title.trimmed().isEmpty();
}

struct OpenedWindow {
    QString title;
    QString path; // the click that opened it
};

// The windows that one click on a menu item or a button of the root opens.
template <typename Walk>
void CollectFirstWindows(QWidget& root, test_support::WindowWalker::Options options, Walk walk,
                         std::vector<OpenedWindow>& into)
{
    options.maxDepth = 1;
    test_support::WindowWalker walker(root, options);
    walk(walker);
    for (const test_support::WalkedWindow& w : walker.Windows())
        if (OwnWindow(w))
            into.push_back({w.title.trimmed(), w.path});
}

std::vector<OpenedWindow> TarvekWindows()
{
    std::vector<OpenedWindow> windows;
    for (const WalkStart& start : kMainWindowStarts) {
        ProgramWalk program;
        if (program.mainWindow() == nullptr) {
            ADD_FAILURE() << program.environmentError().toStdString();
            return windows;
        }
        if (windows.empty())
            windows.push_back({program.mainWindow()->windowTitle(), QStringLiteral("(起動)")});
        CollectFirstWindows(
            *program.mainWindow(), ProgramWalk::options(),
            [&](test_support::WindowWalker& w) { program.walk(w, start); }, windows);
    }
    return windows;
}

std::vector<OpenedWindow> ZelWinWindows()
{
    std::vector<OpenedWindow> windows;
    for (const cad::ZelWinMenu& menu : cad::kZelWinMenus) {
        cad::ZelWinWalkProgram program;
        if (windows.empty())
            windows.push_back({program.window().windowTitle(), QStringLiteral("(起動)")});
        CollectFirstWindows(
            program.window(), program.options(),
            [&](test_support::WindowWalker& w) { w.PressMenu(QString::fromUtf8(menu.menu)); }, windows);
    }
    return windows;
}

void ExpectChaptersAndPictures(const std::vector<OpenedWindow>& windows, const std::vector<Manual>& manuals)
{
    const fs::path pictures = fs::path(TARVEK_FACTORY_DATA_DIR) / "Manual" / manuals::kPictureFolder;
    ASSERT_GT(windows.size(), 1U) << "no window was opened";
    for (const OpenedWindow& w : windows) {
        const QString caption = ChapterCaption(w.title);
        const Manual* found = nullptr;
        for (const Manual& m : manuals)
            for (const QString& chapter : m.chapters)
                if (chapter.contains(caption))
                    found = found ? found : &m;
        EXPECT_NE(found, nullptr) << "no chapter names \"" << caption.toStdString() << "\" (opened by "
                                  << w.path.toStdString() << ")";
        if (found == nullptr)
            continue;
        const QString mark = QStringLiteral("<!-- picture: %1 -->").arg(w.title);
        EXPECT_TRUE(found->html.contains(mark))
            << found->name.toStdString() << " places no picture of \"" << w.title.toStdString() << "\"";
        EXPECT_TRUE(fs::is_regular_file(pictures / manuals::PictureFileName(w.title).toStdString()))
            << "the build took no picture of \"" << w.title.toStdString() << "\"";
    }
}

TEST(Manuals, EveryWindowOfTarvekHasItsChapterAndPicture)
{
    ExpectChaptersAndPictures(TarvekWindows(), {ReadManual("ManualSousa"), ReadManual("ManualGaisan")});
}

TEST(Manuals, EveryWindowOfZelWinHasItsChapterAndPicture)
{
    ExpectChaptersAndPictures(ZelWinWindows(), {ReadManual("ManualZelWin")});
}

TEST(Manuals, NoChapterSaysAFeatureIsStillToCome)
{
    const QStringList kToCome = {QStringLiteral("今後追加予定"),  QStringLiteral("追加予定"),
                                 QStringLiteral("今後対応"),      QStringLiteral("準備中"),
                                 QStringLiteral("未実装"),        QStringLiteral("まだ使用できません"),
                                 QStringLiteral("まだ使えません")};
    for (const char* name : {"ManualSousa", "ManualGaisan", "ManualZelWin"}) {
        const Manual m = ReadManual(name);
        ASSERT_FALSE(m.html.isEmpty()) << name;
        for (const QString& words : kToCome)
            EXPECT_FALSE(m.html.contains(words)) << name << " says \"" << words.toStdString() << "\"";
    }
}

// What the README lists as not there yet (each with the message the program
// shows) the manuals say too, in the same words.
TEST(Manuals, TheReadmesListOfWhatIsNotThereYetIsInTheManuals)
{
    const QString readme = ReadText(fs::path(TARVEK_SOURCE_DIR) / "README.md");
    const qsizetype from = readme.indexOf(QStringLiteral("## Not there yet"));
    ASSERT_GE(from, 0);
    const qsizetype to = readme.indexOf(QStringLiteral("\n## "), from + 1);
    const QString section = readme.mid(from, to < 0 ? -1 : to - from);
    QString manuals;
    for (const char* name : {"ManualSousa", "ManualGaisan", "ManualZelWin"})
        manuals += ReadManual(name).html;
    static const QRegularExpression quoted(QStringLiteral("\"([^\"]*[\\x{3000}-\\x{9fff}][^\"]*)\""));
    int messages = 0;
    for (auto it = quoted.globalMatch(section); it.hasNext();) {
        const QString message = it.next().captured(1);
        ++messages;
        EXPECT_TRUE(manuals.contains(message)) << "no manual says \"" << message.toStdString() << "\"";
    }
    EXPECT_GT(messages, 0) << "the README's list quotes no message";
}

TEST(Manuals, ZelWinsHelpMenuOpensItsManual)
{
    cad::ZelWinWalkProgram program;
    QStringList opened;
    forms::SetShellOpener([&opened](const QUrl& url) {
        opened << url.toLocalFile();
        return true;
    });
    QAction* item = nullptr;
    for (QAction* top : program.window().menuBar()->actions())
        if (top->menu() != nullptr && top->text().startsWith(QStringLiteral("ヘルプ")))
            for (QAction* a : top->menu()->actions())
                if (a->text() == QStringLiteral("取り扱い説明書(PDF)"))
                    item = a;
    ASSERT_NE(item, nullptr) << "no ヘルプ ▸ 取り扱い説明書(PDF)";
    item->trigger();
    const fs::path manual = fs::path(TARVEK_FACTORY_DATA_DIR) / "Manual" / "ManualZelWin.pdf";
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(fs::weakly_canonical(opened.front().toStdString()), fs::weakly_canonical(manual));
    EXPECT_TRUE(fs::is_regular_file(manual));
}

} // namespace
} // namespace tarvek::shell::walk
