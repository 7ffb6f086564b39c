// The version window, the program overview and the old-file notice.

#include "common/AppPaths.h"
#include "common/forms/OpenWithShell.h"
#include "main/shell/forms/DlgGaiyou.h"
#include "main/shell/forms/DlgMsgBoxVer1400.h"
#include "main/shell/forms/DlgVersion.h"

#include "ShellDialogsTestSupport.h"
#include "testsupport/ScratchDir.h"

#include <QLabel>
#include <QPushButton>
#include <QUrl>

#include <vector>

namespace tarvek::shell {
namespace {

using namespace dialog_test;

// Checks three information windows against a scratch installation with a Readme in its share
// folder. Each test gets fresh folders and paths, and a replacement shell opener that records each
// URL in opened, so a click on a Readme button shows up as an entry there. The opener is
// registered outside the fixture and has to be set before a window is worked and removed
// afterwards. The old-file notice runs modally, so its clicks come from a handler queued
// beforehand.
class InformationWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        scratch.put("share/Readme.txt", "readme\n");
        tarvek::forms::SetShellOpener([this](const QUrl& url) {
            opened.push_back(url);
            return true;
        });
    }
    // The opener captured this fixture's address; left in place, a later call would write into a
    // destroyed vector.
    void TearDown() override { tarvek::forms::SetShellOpener(nullptr); }

    test_support::ScratchDir scratch;
    // Built from scratch, so it must stay declared after it: members are initialised in
    // declaration order.
    AppPaths paths{scratch / "bin", scratch / "share", scratch / "user", scratch.path()};
    std::vector<QUrl> opened;
};

TEST_F(InformationWindowTest, VersionWindowShowsTheBuildsVersion)
{
    DlgVersion window(paths);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("バージョン情報"));
    auto* label = named<QLabel>(window, "lblVersion");
    // The project is version 14; the minor number always has two digits.
    EXPECT_TRUE(label->text().startsWith(QStringLiteral("Version 14.")));
    // The prefix has 11 characters and the whole text 13, so exactly two characters follow the
    // point.
    EXPECT_EQ(label->text().size(), QStringLiteral("Version 14.00").size());
    EXPECT_FALSE(named<QLabel>(window, "lblDisclaimer")->text().isEmpty());
}

// Enter opens the Readme and keeps the window; Esc, and OK, close it.
TEST_F(InformationWindowTest, EnterOpensTheReadmeAndEscClosesTheWindow)
{
    DlgVersion window(paths);
    window.show();
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_TRUE(window.isVisible());
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].toLocalFile(), QString::fromStdString((scratch / "share/Readme.txt").string()));
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(opened.size(), 1u);

    window.show();
    userClick(named<QPushButton>(window, "cmdOK"));
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(InformationWindowTest, MissingReadmeSaysNothing)
{
    std::filesystem::remove(scratch / "share/Readme.txt");
    DlgVersion window(paths);
    window.show();
    userClick(named<QPushButton>(window, "CmdReadme"));
    EXPECT_TRUE(opened.empty());
    // A message box would have become the active modal widget itself, so finding the window here
    // shows that none came up.
    EXPECT_EQ(QApplication::activeModalWidget(), &window);
}

TEST_F(InformationWindowTest, OverviewTreeInOrder)
{
    DlgGaiyou window;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("プログラム概要"));
    QStringList captions;
    for (const QLabel* node : window.nodes()) {
        captions << node->text();
        EXPECT_TRUE(node->font().bold());
    }
    // Comparing lists fixes the order and the count of nine; one caption occurs twice in a row,
    // which a set would hide.
    EXPECT_EQ(captions,
              (QStringList{"TARVEK", "のり面アンカー工計算", "アンカー工計算", "反力体計算", "自動計算",
                           "土留めアンカー工計算", "土留めアンカー工計算", "鋼製腹起こし工計算", "数量計算"}));
    bool explained = false;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        explained = explained || label->text() == QStringLiteral("…　アンカー工の数量計算書を作成・出力できます。");
    }
    EXPECT_TRUE(explained);
    window.show();
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(InformationWindowTest, OldFileNoticeListsTheChangesAndOpensTheReadme)
{
    onModal([](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("旧ファイルを読み込む場合の注意事項"));
        int items = 0;
        for (const QLabel* label : named<QWidget>(d, "FrameChanges")->findChildren<QLabel*>()) {
            const bool sub =
                label->text().startsWith(QStringLiteral("（")) || label->text().startsWith(QStringLiteral("【"));
            // Tests both directions: a bracketed line must be indented, and a line without a
            // bracket must not be.
            EXPECT_EQ(label->indent() > 0, sub) << label->text().toStdString();
            ++items;
        }
        EXPECT_EQ(items, 18);
        userClick(named<QPushButton>(d, "Command1"));
        // The Readme button leaves the notice open; OKButton then ends it, so that Show can
        // return.
        EXPECT_TRUE(d.isVisible());
        userClick(named<QPushButton>(d, "OKButton"));
    });
    DlgMsgBoxVer1400::Show(paths, nullptr);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(opened[0].toLocalFile().endsWith(QStringLiteral("Readme.txt")));
}

} // namespace
} // namespace tarvek::shell
