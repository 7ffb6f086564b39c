// The manuals of the help menus describe the programs as they are: every
// window that a menu item or a main-window button of TARVEK14 or ZelWin opens,
// and every window the build's walk reaches behind them, has its chapter (a chapter heading naming the window's
// caption) and its picture (taken from the window by the build and placed in the chapter), no chapter says a feature is
// still to come, and the README's list of what is not there yet is in the manuals too. ZelWin's help menu opens its
// manual. The rendered pages keep each heading with the picture it heads.

#include "cad/zelwin/tests/forms/ZelWinWalkProgram.h"
#include "main/tests/ProgramWalk.h"
#include "main/tools/ManualPictures.h"

#include "common/forms/OpenWithShell.h"

#include <QAction>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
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
// kind of body or the drawing after " - " (or after a closing bracket and
// "- ", or in brackets after a wide space) is named by its first part.
QString ChapterCaption(const QString& title)
{
    static const QRegularExpression dashes(QStringLiteral(" - |(?<=[)）])- |\u3000\\("));
    const qsizetype dash = title.indexOf(dashes);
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

// Every window the build's walk reaches, however many clicks deep (the
// explanation windows behind 解説, the editors behind a 参考値), has its
// picture in the manual of its program, in a chapter that names it. The walk
// writes what it reached into the picture index beside the manuals.
TEST(Manuals, EveryWindowTheWalkReachesHasItsPictureInItsManual)
{
    const fs::path folder = fs::path(TARVEK_FACTORY_DATA_DIR) / "Manual";
    const QStringList rows = ReadText(folder / manuals::kPictureIndex).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_GT(rows.size(), 1) << "the build wrote no picture index";
    const std::map<QString, std::vector<Manual>> manualsOf = {
        {QStringLiteral("TARVEK14"), {ReadManual("ManualSousa"), ReadManual("ManualGaisan")}},
        {QStringLiteral("ZelWin"), {ReadManual("ManualZelWin")}}};
    int windows = 0;
    for (qsizetype r = 1; r < rows.size(); ++r) {
        const QStringList cells = rows[r].split(QLatin1Char('\t'));
        ASSERT_GE(cells.size(), 6) << "picture index row " << r + 1 << " is not whole";
        test_support::WalkedWindow seen;
        seen.title = cells[2];
        seen.name = cells[4];
        if (!OwnWindow(seen))
            continue;
        const auto manualsHere = manualsOf.find(cells[0]);
        ASSERT_NE(manualsHere, manualsOf.end()) << "picture index row " << r + 1 << " names no program";
        ++windows;
        const QString mark = QStringLiteral("<!-- picture: %1 -->").arg(seen.title);
        const QString caption = ChapterCaption(seen.title);
        bool placed = false;
        bool named = false;
        for (const Manual& m : manualsHere->second) {
            placed = placed || m.html.contains(mark);
            for (const QString& chapter : m.chapters)
                named = named || chapter.contains(caption);
        }
        EXPECT_TRUE(placed) << "no manual of " << cells[0].toStdString() << " places the picture of \""
                            << seen.title.toStdString() << "\" (reached by " << cells[5].toStdString() << ")";
        EXPECT_TRUE(named) << "no chapter names \"" << caption.toStdString() << "\"";
    }
    EXPECT_GT(windows, 100) << "the walk reached too few windows";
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

// What a poppler tool prints for a PDF, or nothing when it fails.
QString PopplerOutput(const QString& tool, QStringList arguments)
{
    QProcess run;
    run.start(tool, arguments);
    if (!run.waitForFinished(60000) || run.exitCode() != 0)
        return {};
    return QString::fromUtf8(run.readAllStandardOutput());
}

// The pages of a PDF as pdftotext reads them (a form feed after each page).
// The manual's face maps some kanji to their radicals' code points (見 to ⾒):
// the compatibility form gives them back; a run of blanks is one blank.
QStringList PdfPages(const QString& pdf)
{
    static const QRegularExpression blanks(QStringLiteral("[ \\t]+"));
    QStringList pages =
        PopplerOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
            .normalized(QString::NormalizationForm_KC)
            .replace(blanks, QStringLiteral(" "))
            .split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty())
        pages.pop_back();
    return pages;
}

// The page of each picture of a PDF, in order.
std::vector<int> PdfPicturePages(const QString& pdf)
{
    std::vector<int> pages;
    const QStringList lines = PopplerOutput(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf})
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (qsizetype i = 2; i < lines.size(); ++i) // below the two header lines
        pages.push_back(lines[i].simplified().section(QLatin1Char(' '), 0, 0).toInt());
    return pages;
}

// A sample manual rendered by the build's renderer in a scratch folder, with
// one picture a little over half a page tall that its html may place with
// "<!-- picture: 見本の画面 -->".
struct RenderedSample {
    QStringList pages;         // as pdftotext reads them
    std::vector<int> pictures; // the page of each picture, in order
};

constexpr const char* kSamplePicture = "見本の画面";

void RenderSample(const QString& body, RenderedSample& out)
{
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QDir dir(scratch.path());
    ASSERT_TRUE(dir.mkpath(QString::fromLatin1(manuals::kPictureFolder)));
    const QString title = QString::fromUtf8(kSamplePicture);
    QImage picture(580, 520, QImage::Format_RGB32);
    picture.fill(QColor(200, 220, 240));
    ASSERT_TRUE(picture.save(
        dir.filePath(QString::fromLatin1(manuals::kPictureFolder) + QLatin1Char('/') + manuals::PictureFileName(title)),
        "PNG"));
    QFile index(dir.filePath(QString::fromLatin1(manuals::kPictureIndex)));
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    index.write((QStringLiteral("program\tdepth\ttitle\tfile\tkind\tpath\nTARVEK14\t1\t") + title + QLatin1Char('\t') +
                 manuals::PictureFileName(title) + QStringLiteral("\tQDialog\t見本\n"))
                    .toUtf8());
    index.close();

    const QString html = QStringLiteral("<html><head><title>見本</title></head><body><h1>見本の説明書</h1>\n"
                                        "<!-- contents -->\n") +
                         body + QStringLiteral("</body></html>\n");
    QFile source(dir.filePath(QStringLiteral("見本.html")));
    ASSERT_TRUE(source.open(QIODevice::WriteOnly));
    source.write(html.toUtf8());
    source.close();

    const QString renderer = QString::fromStdString(
        (fs::path(TARVEK_FACTORY_DATA_DIR).parent_path().parent_path() / "bin" / "render_manual").string());
    const QString pdf = dir.filePath(QStringLiteral("見本.pdf"));
    QProcess run;
    run.start(renderer, {source.fileName(), pdf, index.fileName()});
    ASSERT_TRUE(run.waitForFinished(120000)) << renderer.toStdString();
    ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();

    out.pages = PdfPages(pdf);
    out.pictures = PdfPicturePages(pdf);
    ASSERT_FALSE(out.pages.isEmpty()) << "pdftotext read no pages";
}

// The page (from 1) a heading is printed on after the contents, 0 if none.
int PageOfHeading(const QStringList& pages, const QString& heading)
{
    for (qsizetype i = 1; i < pages.size(); ++i)
        if (pages[i].contains(heading) && !pages[i].contains(QStringLiteral("目次")))
            return static_cast<int>(i) + 1;
    return 0;
}

// The page the contents give a heading, 0 if they do not list it.
int ListedPage(const QStringList& pages, const QString& heading)
{
    static const QRegularExpression listedLine(QStringLiteral("(\\S+ \\S+) (\\d+) ?$"),
                                               QRegularExpression::MultilineOption);
    int listed = 0;
    for (auto it = listedLine.globalMatch(pages.front()); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(1) == heading)
            listed = m.captured(2).toInt();
    }
    return listed;
}

// A section heading is printed on the page of the picture it heads, and the
// contents give that page: sections of a picture a little over half a page
// tall, after a growing number of lines, put their headings at every height
// of a page, the bottom included.
TEST(Manuals, AHeadingIsPrintedOnThePageOfThePictureItHeads)
{
    constexpr int kSections = 14;
    QString body = QStringLiteral("<h2>1. 見本</h2>\n");
    for (int k = 1; k <= kSections; ++k) {
        for (int line = 0; line < 3 * k; ++line)
            body += QStringLiteral("<p>見本の文。</p>\n");
        body += QStringLiteral("<h3>1.%1 見出し%1番</h3>\n<!-- picture: %2 -->\n<p>見出し%1番の本文。</p>\n")
                    .arg(k)
                    .arg(QString::fromUtf8(kSamplePicture));
    }
    RenderedSample sample;
    RenderSample(body, sample);
    if (HasFatalFailure())
        return;
    ASSERT_EQ(sample.pictures.size(), static_cast<std::size_t>(kSections)) << "pdfimages read no pictures";
    for (int k = 1; k <= kSections; ++k) {
        SCOPED_TRACE(k);
        const QString heading = QStringLiteral("1.%1 見出し%1番").arg(k);
        const int page = PageOfHeading(sample.pages, heading);
        EXPECT_EQ(page, sample.pictures[static_cast<std::size_t>(k - 1)]) << "the heading is not on its picture's page";
        EXPECT_EQ(ListedPage(sample.pages, heading), page) << "the contents give another page";
    }
}

// A chapter's heading directly followed by its first section's heading is
// printed on that section's page, never alone at the foot of the page
// before: chapters after a growing number of lines, each opening with a
// section whose picture is a little over half a page tall, put the pair at
// every height of a page, the bottom included.
TEST(Manuals, AChapterHeadingIsPrintedOnThePageOfItsFirstSection)
{
    constexpr int kChapters = 14;
    QString body;
    for (int k = 1; k <= kChapters; ++k) {
        for (int line = 0; line < 3 * k; ++line)
            body += QStringLiteral("<p>見本の文。</p>\n");
        body += QStringLiteral("<h2>%1. 章%1番</h2>\n<h3>%1.1 節%1番</h3>\n<!-- picture: %2 -->\n"
                               "<p>節%1番の本文。</p>\n")
                    .arg(k)
                    .arg(QString::fromUtf8(kSamplePicture));
    }
    RenderedSample sample;
    RenderSample(body, sample);
    if (HasFatalFailure())
        return;
    ASSERT_EQ(sample.pictures.size(), static_cast<std::size_t>(kChapters)) << "pdfimages read no pictures";
    for (int k = 1; k <= kChapters; ++k) {
        SCOPED_TRACE(k);
        const QString chapter = QStringLiteral("%1. 章%1番").arg(k);
        const QString section = QStringLiteral("%1.1 節%1番").arg(k);
        const int page = PageOfHeading(sample.pages, section);
        EXPECT_EQ(page, sample.pictures[static_cast<std::size_t>(k - 1)]) << "the section is not on its picture's page";
        EXPECT_EQ(PageOfHeading(sample.pages, chapter), page) << "the chapter's heading is not on its section's page";
        EXPECT_EQ(ListedPage(sample.pages, chapter), page) << "the contents give the chapter another page";
    }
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
