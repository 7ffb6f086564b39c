// The CSV polyline import's file window, offscreen: its filters, the file
// chosen, and a cancel.
#include "cad/drawcommands/forms/DrawCommandDialogs.h"

#include "testsupport/ScratchDir.h"

#include <QApplication>
#include <QFileDialog>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

namespace tarvek::cad::draw {
namespace {

using test_support::ScratchDir;

// Looks for the modal file window after 10 ms and queues itself again while there is none, up to
// 200 more times, or about two seconds. It acts once on the window it finds and gives up quietly
// if none appears. The action is moved from one attempt to the next.
void csvFileDialogWhenOpen(std::function<void(QFileDialog*)> act, int attempts = 200)
{
    QTimer::singleShot(10, [act = std::move(act), attempts]() mutable {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()))
            act(dialog);
        else if (attempts > 0)
            csvFileDialogWhenOpen(std::move(act), attempts - 1);
    });
}

TEST(CsvFileDialogTest, AnswersTheChosenFileOrACancel)
{
    ScratchDir dir;
    const std::filesystem::path file = dir.path() / "測点.csv";
    // The temporary stream closes at the end of this statement, so the file is complete on disk
    // before the window looks for it.
    std::ofstream(file) << "1,2\n3,4\n";
    QWidget main;
    DrawCommandDialogWindows windows(&main, QStringLiteral("DROVA5"));

    QStringList filters;
    csvFileDialogWhenOpen([&](QFileDialog* d) {
        // Copied out here, since the window pointer is good only while the call below is running.
        filters = d->nameFilters();
        d->setDirectory(QString::fromStdString(dir.path().string()));
        d->selectFile(QStringLiteral("測点.csv"));
        // accept() is protected in QFileDialog, so it is called by name through the meta-object.
        QMetaObject::invokeMethod(d, "accept");
    });
    std::string path;
    ASSERT_TRUE(windows.RunCom61FileDialog(path));
    EXPECT_EQ(filters, (QStringList{QStringLiteral("CSVﾌｧｲﾙ (*.csv)"), QStringLiteral("ﾃｷｽﾄﾌｧｲﾙ (*.txt)"),
                                    QStringLiteral("全てのﾌｧｲﾙ (*)")}));
    // The answer's bytes are read as UTF-8 through u8string. A path built straight from the
    // std::string would use the platform's narrow encoding, which can garble the Japanese file
    // name.
    EXPECT_EQ(std::filesystem::path(std::u8string(path.begin(), path.end())), file);

    csvFileDialogWhenOpen([](QFileDialog* d) { d->reject(); });
    // Filled beforehand, so that a cancel which cleared or overwrote the path would show.
    std::string untouched = "kept";
    EXPECT_FALSE(windows.RunCom61FileDialog(untouched));
    EXPECT_EQ(untouched, "kept");
}

} // namespace
} // namespace tarvek::cad::draw
