/*
 * Drives the import settings window through its accessors, with stub pickers in place of the file
 * and folder dialogs. Com142Dialog holds the kept choices and the queued files, and CCom142Dlg
 * shows them and writes the user's choices back. The test runs in one sequence on one window:
 * reopening with kept values, queueing, a refused OK, then a good one. The message sink is never
 * emptied, so its count carries over from step to step.
 */
#include "cad/drawcommands/forms/imports/Com142Dlg.h"

#include "testsupport/ScratchDir.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace tarvek::cad::draw {
namespace {

// Returns the plain widget and leaves the cast to the caller; null means that no label has the
// caption.
QWidget* com142DlgTestInput(const QDialog& window, const QString& caption)
{
    for (QLabel* label : window.findChildren<QLabel*>())
        if (label->text() == caption)
            return label->buddy();
    return nullptr;
}

TEST(Com142DlgTest, ShowsTheKeptChoicesQueuesFilesOrAFolderAndChecksOk)
{
    ::tarvek::test_support::ScratchDir scratch;
    scratch.put("a.xml", "<Dataset/>");
    scratch.put("b-DEM.xml", "<Dataset/>");
    scratch.put("sub/c.xml", "<Dataset/>");

    // Reopened with a zone kept but no scale.
    Com142Dialog dialog(Com142Kept{8, -1, "/start"});
    RecordingMessageSink messages;
    CCom142Dlg window(dialog, messages);
    QString folderStart;
    // These paths need not exist: the queue is expected to take the picked names as they are and
    // count two.
    window.SetFilePicker([](QWidget*) { return QStringList{"/d/x.xml", "/d/y.xml"}; });
    window.SetFolderPicker([&](QWidget*, const QString& start) {
        folderStart = start;
        return QString::fromStdString(scratch.path().string());
    });
    window.show();

    EXPECT_EQ(window.windowTitle(), QStringLiteral("基盤地図情報（GetXML) 読込み設定"));
    auto* zone = qobject_cast<QComboBox*>(com142DlgTestInput(window, QStringLiteral("平面直角座標系")));
    auto* scale = qobject_cast<QComboBox*>(com142DlgTestInput(window, QStringLiteral("変換後の縮尺")));
    ASSERT_EQ(zone, window.ZoneBox());
    ASSERT_EQ(scale, window.ScaleBox());
    EXPECT_EQ(zone->count(), 19);
    EXPECT_EQ(scale->count(), 10);
    // Indexes start at 0, so the kept 8 is the ninth zone, which the description shows as 9 (IX).
    EXPECT_EQ(zone->currentIndex(), 8);
    // -1 is the combo box's empty selection, and the later OK is refused because of it.
    EXPECT_EQ(scale->currentIndex(), -1);
    EXPECT_TRUE(window.DescriptionLine()->text().startsWith(QStringLiteral(" 9 (IX)  東京都")));
    EXPECT_EQ(window.InformationLine()->text(), QStringLiteral("xmlファイルまたはフォルダを選択してください。"));

    window.FilesButton()->click();
    EXPECT_EQ(window.InformationLine()->text(), QStringLiteral(" 2個のxmlファイルを変換予約しました..."));
    window.FolderButton()->click();
    EXPECT_EQ(folderStart, QStringLiteral("/start"));
    // The folder's files replace the two picked before. The search goes down into sub and passes
    // over b-DEM.xml. The information line reads 2 both before and after, so just this list can
    // tell the two queues apart.
    EXPECT_EQ(dialog.Files(),
              (std::vector<std::string>{(scratch / "a.xml").string(), (scratch / "sub/c.xml").string()}));
    EXPECT_EQ(window.InformationLine()->text(), QStringLiteral(" 2個のxmlファイルを変換予約しました..."));

    // OK without a scale: one message, the window stays.
    window.accept();
    ASSERT_EQ(messages.messages.size(), 1U);
    EXPECT_EQ(messages.messages[0].text, "縮尺を選択してください");
    EXPECT_TRUE(window.isVisible());

    zone->setCurrentIndex(2);
    EXPECT_EQ(window.DescriptionLine()->text(), QStringLiteral(" 3 (III) 山口県　島根県　広島県"));
    scale->setCurrentIndex(2);
    window.accept();
    EXPECT_EQ(messages.messages.size(), 1U);
    EXPECT_EQ(window.result(), QDialog::Accepted);
    // The zone comes back as the index 2, not as the zone number 3, while the scale comes back as
    // its denominator, 2500, and not as the index.
    EXPECT_EQ(dialog.Zone(), 2);
    EXPECT_EQ(dialog.ScaleDenominator(), 2500.0);
}

} // namespace
} // namespace tarvek::cad::draw
