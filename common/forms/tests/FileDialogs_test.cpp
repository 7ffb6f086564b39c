#include "common/forms/FileDialogs.h"

#include "common/forms/SavedFileNotice.h"
#include "testsupport/ScratchDir.h"

#include <QAbstractItemModel>
#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QListView>
#include <QLocale>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

#include <string>

namespace tarvek::forms {
namespace {

using test_support::ScratchDir;

QString q(const std::filesystem::path& p)
{
    return QString::fromStdString(p.string());
}

TEST(FileDialogTexts, SizesInKilobytesRoundedUp)
{
    const struct {
        qint64 bytes;
        const char* shown;
    } cases[] = {{0, "0 KB"}, {1, "1 KB"}, {1024, "1 KB"}, {1025, "2 KB"}, {30000, "30 KB"}, {5'000'000, "4,883 KB"}};
    for (const auto& c : cases)
        EXPECT_EQ(FileSizeText(c.bytes), QString::fromUtf8(c.shown)) << c.bytes;
}

TEST(FileDialogTexts, WorkbookNamesEndInXlsx)
{
    const struct {
        const char* chosen;
        const char* written;
    } cases[] = {{"/h/a", "/h/a.xlsx"},
                 {"/h/a.xlsx", "/h/a.xlsx"},
                 {"/h/a.XLSX", "/h/a.XLSX"},
                 {"/h/a.xls", "/h/a.xls.xlsx"},
                 {"/h/チェック (一覧)", "/h/チェック (一覧).xlsx"}};
    for (const auto& c : cases)
        EXPECT_EQ(WithWorkbookSuffix(QString::fromUtf8(c.chosen)), QString::fromUtf8(c.written)) << c.chosen;
}

TEST(FileDialogTexts, DatesAreWrittenYearFirst)
{
    const QDateTime t(QDate(2026, 12, 18), QTime(5, 8));
    EXPECT_EQ(FileDateText(t), QStringLiteral("2026/12/18 05:08"));
    EXPECT_EQ(FileDateText(QDateTime()), QString());
}

TEST(FileDialogTexts, KindsQtDoesNotKnowAreNamedByTheirEnding)
{
    ScratchDir scratch;
    const QFileInfo blob(q(scratch.put("case.tw14", std::string(100, '\x01'))));
    const QFileInfo bare(q(scratch.put("README", std::string(100, '\x01'))));
    const QFileInfo folder(q(scratch.path()));
    EXPECT_EQ(FileKindText(blob, QStringLiteral("unknown")), QStringLiteral("TW14 ファイル"));
    EXPECT_EQ(FileKindText(bare, QStringLiteral("application/x-foo")), QStringLiteral("ファイル"));
    EXPECT_EQ(FileKindText(folder, QStringLiteral("Folder")), QStringLiteral("ファイル フォルダー"));
    EXPECT_EQ(FileKindText(blob, QStringLiteral("C++ ソースコード")), QStringLiteral("C++ ソースコード"));
}

// The dialog's own list, as the user sees it: no English unit, kind or month.
TEST(FileDialogTexts, TheDialogListSpeaksJapanese)
{
    // As the program starts.
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    ScratchDir scratch;
    scratch.put("data.bin", std::string(30000, '\x01'));
    scratch.put("case.tw14", std::string(2000, '\x02'));
    std::filesystem::create_directories(scratch / "資料");

    QFileDialog dialog(nullptr, QStringLiteral("テスト"), q(scratch.path()));
    dialog.setViewMode(QFileDialog::Detail);
    QFont large = dialog.font(); // a desktop's font, larger than the test platform's
    large.setPointSize(16);
    dialog.setFont(large);
    PrepareFileDialog(dialog);
    dialog.show();
    auto* tree = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(tree, nullptr);
    QAbstractItemModel* model = tree->model();
    QTRY_COMPARE_WITH_TIMEOUT(model->rowCount(tree->rootIndex()), 3, 5000);
    QStringList shown;
    for (int r = 0; r < model->rowCount(tree->rootIndex()); ++r) {
        QStringList row;
        for (int c = 0; c < 4; ++c)
            row << model->index(r, c, tree->rootIndex()).data().toString();
        shown << row.join(QLatin1Char('|'));
    }
    const QString all = shown.join(QLatin1Char('\n'));
    for (const char* english : {"KiB", "bytes", "unknown", "Folder", "Dec"})
        EXPECT_FALSE(all.contains(QLatin1String(english), Qt::CaseInsensitive)) << english << "\n" << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("data.bin|30 KB|"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("case.tw14|2 KB|TW14 ファイル|"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("資料||ファイル フォルダー|"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QRegularExpression(QStringLiteral("\\|\\d{4}/\\d{2}/\\d{2} \\d{2}:\\d{2}"))))
        << all.toStdString();
    // The kind and the date are shown whole, not cut to "フ…ー" and "2026/1…".
    const QFontMetrics metrics(tree->font());
    for (int c : {2, 3}) {
        int widest = 0;
        for (int r = 0; r < model->rowCount(tree->rootIndex()); ++r)
            widest =
                std::max(widest, metrics.horizontalAdvance(model->index(r, c, tree->rootIndex()).data().toString()));
        EXPECT_GT(tree->header()->sectionSize(c), widest) << "column " << c;
    }
}

// The side bar's places ("コンピュータ" and the home folder) are shown whole, in
// a desktop's larger font too (32 pt: a high-resolution screen), not cut to "コン…".
TEST(FileDialogTexts, TheSideBarShowsItsPlacesWhole)
{
    ScratchDir scratch;
    for (const int points : {9, 16, 32}) {
        QFileDialog dialog(nullptr, QStringLiteral("テスト"), q(scratch.path()));
        QFont font = dialog.font();
        font.setPointSize(points);
        dialog.setFont(font);
        PrepareFileDialog(dialog);
        dialog.show();
        // Never wider than the screen it opens on.
        EXPECT_LE(dialog.frameGeometry().width(), dialog.screen()->availableGeometry().width()) << points << " pt";
        auto* sideBar = dialog.findChild<QListView*>(QStringLiteral("sidebar"));
        ASSERT_NE(sideBar, nullptr);
        ASSERT_GT(sideBar->model()->rowCount(), 0);
        const QFontMetrics metrics(sideBar->font());
        for (int r = 0; r < sideBar->model()->rowCount(); ++r) {
            const QString place = sideBar->model()->index(r, 0).data().toString();
            const int icon = sideBar->iconSize().width() > 0
                                 ? sideBar->iconSize().width()
                                 : sideBar->style()->pixelMetric(QStyle::PM_ListViewIconSize);
            EXPECT_GT(sideBar->viewport()->width(), metrics.horizontalAdvance(place) + icon)
                << place.toStdString() << " at " << points << " pt";
        }
    }
}

TEST(SavedFileNotice, SaysWhereTheFileIs)
{
    const Message m = SavedButNotOpened(QStringLiteral("/home/user/数量計算書.xlsx"));
    EXPECT_EQ(m.icon, MessageIcon::Information);
    EXPECT_NE(m.text.find("/home/user/数量計算書.xlsx"), std::string::npos) << m.text;
}

} // namespace
} // namespace tarvek::forms
