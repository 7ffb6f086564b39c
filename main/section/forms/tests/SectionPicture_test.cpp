// The picture file's dialog keeps the old filter and proposed name and
// answers the chosen path (none when cancelled); the old filter texts
// become Qt name filters.

#include "main/section/forms/SectionPicture.h"

#include "testsupport/ScratchDir.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace tarvek::section {
namespace {

using test_support::ScratchDir;

void whenFileDialogOpens(std::function<void(QFileDialog*)> act, int attempts = 200)
{
    QTimer::singleShot(10, [act = std::move(act), attempts]() mutable {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()))
            act(dialog);
        else if (attempts > 0)
            whenFileDialogOpens(std::move(act), attempts - 1);
    });
}

TEST(PictureFileFilter, OldFiltersBecomeQtNameFilters)
{
    EXPECT_EQ(QtFileFilter("地形図ファイル (*.wfm)|*.wfm|"), QStringLiteral("地形図ファイル (*.wfm)"));
    EXPECT_EQ(QtFileFilter("A (*.a)|*.a|B|*.b|"), QStringLiteral("A (*.a);;B (*.b)"));
}

TEST(PictureFileDialog, AnswersTheChosenFile)
{
    ScratchDir dir;
    QStringList filters;
    QString proposed;
    whenFileDialogOpens([&](QFileDialog* d) {
        filters = d->nameFilters();
        if (auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            proposed = name->text();
        d->setDirectory(QString::fromStdString(dir.path().string()));
        d->selectFile(QStringLiteral("断面"));
        QMetaObject::invokeMethod(d, "accept");
    });
    const auto path = AskPictureFile(nullptr);
    EXPECT_EQ(filters, QStringList{QStringLiteral("地形図ファイル (*.wfm)")});
    EXPECT_EQ(proposed, QStringLiteral("地形図"));
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(path->filename(), std::filesystem::path("断面.wfm"));
}

TEST(PictureFileDialog, ACancelAnswersNothing)
{
    whenFileDialogOpens([](QFileDialog* d) { d->reject(); });
    EXPECT_FALSE(AskPictureFile(nullptr).has_value());
}

} // namespace
} // namespace tarvek::section
