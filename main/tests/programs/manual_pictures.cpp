// Takes the manuals' pictures: manual_pictures <folder>
//
// Both programs are put together as their walks put them together (a scratch
// user-data folder, no desktop program, no peer; TARVEK14 with a case that
// calculates and whose layout search has found its patterns, ZelWin with two
// lines to work on), every menu item and button is pressed as the window
// walker presses them, and each window is drawn into a PNG the first time its
// title shows, before anything in it is pressed. The build runs this program
// before it renders the manuals, so that a window that changes changes its
// picture. Fonts, the screen (offscreen) and the cursor are fixed, so that
// the same windows give the same pictures.

#include "cad/zelwin/tests/forms/ZelWinWalkProgram.h"
#include "main/tests/ProgramWalk.h"
#include "main/tools/ManualPictures.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QSaveFile>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <cstdio>
#include <vector>

namespace {

using tarvek::test_support::WalkedWindow;
using tarvek::test_support::WindowWalker;

class Pictures {
public:
    explicit Pictures(const QString& folder) : folder_(folder) {}

    // The window as it stands now, unless one of its title was taken.
    void Take(QWidget& window, const QString& program, const WalkedWindow& seen)
    {
        QString title = seen.title.trimmed();
        if (title.isEmpty())
            title = QString::fromLatin1(window.metaObject()->className());
        if (taken_.contains(title))
            return;
        taken_.insert(title);
        const QString file = tarvek::manuals::PictureFileName(title);
        QImage image = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
        // No pixel ratio or resolution of the machine travels into the file.
        image.setDevicePixelRatio(1.0);
        image.setDotsPerMeterX(3780);
        image.setDotsPerMeterY(3780);
        if (!image.save(QDir(folder_).filePath(file), "PNG")) {
            std::fprintf(stderr, "manual_pictures: cannot write %s\n", qPrintable(file));
            failed_ = true;
            return;
        }
        const int depth = seen.path.isEmpty() ? 0 : static_cast<int>(seen.path.count(QStringLiteral(" → "))) + 1;
        QString kind = seen.name;
        QString path = seen.path;
        rows_ << QStringList{program, QString::number(depth),  title,
                             file,    kind.replace('\t', ' '), path.replace('\t', ' ')}
                     .join('\t');
    }

    bool WriteIndex(const QString& index)
    {
        QSaveFile out(index);
        if (!out.open(QIODevice::WriteOnly))
            return false;
        out.write(QStringLiteral("program\tdepth\ttitle\tfile\tkind\tpath\n").toUtf8());
        for (const QString& row : rows_)
            out.write((row + QLatin1Char('\n')).toUtf8());
        return out.commit() && !failed_;
    }

private:
    QString folder_;
    QSet<QString> taken_;
    QStringList rows_;
    bool failed_ = false;
};

WalkedWindow AsRoot(const QWidget& window)
{
    return {QString::fromLatin1(window.metaObject()->className()), window.windowTitle(), window.size(), {}, false};
}

bool TakeTarvek(Pictures& pictures)
{
    using namespace tarvek::shell::walk;
    // First one click deep, each window as its menu item or button opens it
    // on a fresh program (as the manual test finds them), then all the way
    // down: a deep walk may leave the program so that a later item opens
    // nothing.
    for (const int depth : {1, ProgramWalk::options().maxDepth})
        for (const WalkStart& start : kMainWindowStarts) {
            ProgramWalk program;
            if (program.mainWindow() == nullptr) {
                std::fprintf(stderr, "manual_pictures: TARVEK14 did not start: %s\n",
                             qPrintable(program.environmentError()));
                return false;
            }
            pictures.Take(*program.mainWindow(), QStringLiteral("TARVEK14"), AsRoot(*program.mainWindow()));
            WindowWalker::Options options = ProgramWalk::options();
            options.maxDepth = depth;
            options.firstShown = [&pictures](QWidget& window, const WalkedWindow& seen) {
                pictures.Take(window, QStringLiteral("TARVEK14"), seen);
            };
            WindowWalker walker(*program.mainWindow(), options);
            program.walk(walker, start);
        }
    return true;
}

void TakeZelWin(Pictures& pictures)
{
    using namespace tarvek::cad;
    for (const bool deep : {false, true})
        for (const ZelWinMenu& menu : kZelWinMenus) {
            ZelWinWalkProgram program;
            pictures.Take(program.window(), QStringLiteral("ZelWin"), AsRoot(program.window()));
            WindowWalker::Options options = program.options();
            if (!deep)
                options.maxDepth = 1;
            options.firstShown = [&pictures](QWidget& window, const WalkedWindow& seen) {
                pictures.Take(window, QStringLiteral("ZelWin"), seen);
            };
            WindowWalker walker(program.window(), options);
            walker.PressMenu(QString::fromUtf8(menu.menu));
        }
}

// Qt's notes about the offscreen screen (sizes it cannot hint, the runtime
// folder) would fill the build's output; its errors still go out.
void QuietNotes(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(text));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: manual_pictures <folder> <scratch folder>\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The scratch folders the windows show are numbered in a folder of this
    // program's own, emptied first, so that their names are the same each run.
    // The build names it inside its own tree: a fixed name in the shared
    // temporary folder would be emptied under a second build running beside
    // this one, and a run cut short would leave it for the next to trip on.
    const QString scratch = QDir(QString::fromLocal8Bit(argv[2])).absolutePath();
    QDir(scratch).removeRecursively();
    if (!QDir().mkpath(scratch)) {
        std::fprintf(stderr, "manual_pictures: cannot make %s\n", qPrintable(scratch));
        return 1;
    }
    qputenv("TMPDIR", scratch.toLocal8Bit());
    qputenv("TARVEK_SCRATCH_NUMBERED", "1");
    qInstallMessageHandler(QuietNotes);
    QApplication app(argc, argv);
    // A text cursor that blinks would be caught on or off by chance.
    QApplication::setCursorFlashTime(0);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder + QLatin1Char('/') + QLatin1String(tarvek::manuals::kPictureFolder));
    Pictures pictures(folder + QLatin1Char('/') + QLatin1String(tarvek::manuals::kPictureFolder));
    if (!TakeTarvek(pictures))
        return 1;
    TakeZelWin(pictures);
    if (!pictures.WriteIndex(folder + QLatin1Char('/') + QLatin1String(tarvek::manuals::kPictureIndex))) {
        std::fprintf(stderr, "manual_pictures: the pictures were not all written\n");
        return 1;
    }
    QDir(scratch).removeRecursively();
    return 0;
}
