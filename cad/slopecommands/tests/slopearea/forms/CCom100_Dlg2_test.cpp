// The new-site dialog: the site name as typed and trimmed, browsing for a
// slope block file and its site name.

#include "cad/slopecommands/forms/slopearea/CCom100_Dlg2.h"

#include "common/cp932.h"
#include "testsupport/ScratchDir.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace tarvek::cad::slope {
namespace {

// Finds the widget tied to a caption. It walks every QLabel below the dialog and returns the buddy
// of the first one whose text equals the caption exactly. The result is nullptr when no label
// matches and also when the matching label has no buddy, so comparing it with a field checks the
// wording and the tie together.
QWidget* com100SiteTestBuddy(QWidget& dialog, const QString& caption)
{
    for (QLabel* label : dialog.findChildren<QLabel*>())
        if (label->text() == caption)
            return label->buddy();
    return nullptr;
}

TEST(Com100SiteDialog, BrowsingReadsTheSiteNameOfTheFile)
{
    test_support::ScratchDir dir;
    struct Case {
        const char* what;
        std::string bytes;
        QString site;
    };
    // The last two rows expect the text typed beforehand, since neither GBNAMEX nor XGBNAME counts
    // as the key. In the second row the blanks inside the name stay and the one before the line
    // end goes.
    const Case cases[] = {
        {"the GBNAME line gives the name", "GBNAME 国道1号\r\nGBSCALE 100\r\n", QStringLiteral("国道1号")},
        {"a name with blanks is read whole", "BLOCKSIZE 0\r\nGBNAME 県道 12 号 \r\n", QStringLiteral("県道 12 号")},
        {"a file without the line leaves the name", "GBNAMEX a\r\nsomething\r\n", QStringLiteral("typed")},
        {"the key must be the whole first word", "XGBNAME a\r\n", QStringLiteral("typed")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The file holds CP932.
        const std::filesystem::path file = dir.put("site.txn", cp932::fromUtf8(c.bytes));
        CCom100_Dlg2 dlg;
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("新規の現場"));
        EXPECT_EQ(com100SiteTestBuddy(dlg, QStringLiteral("現場名")), dlg.SiteField());
        EXPECT_TRUE(dlg.PathField()->isReadOnly());
        // Typed before browsing, so that a file without a name line can be seen to leave the field
        // alone instead of emptying it.
        dlg.SiteField()->setText(QStringLiteral("typed"));
        dlg.SetFileChooser([&](QWidget*) { return QString::fromStdString(file.string()); });
        dlg.BrowseButton()->click();
        EXPECT_EQ(dlg.SiteField()->text(), c.site);
        EXPECT_EQ(dlg.PathField()->text(), QString::fromStdString(file.string()));
        // The field texts are compared before OK and the getters after it, because OK is what
        // takes the fields over.
        dlg.OkButton()->click();
        EXPECT_EQ(dlg.GetFilePath(), QString::fromStdString(file.string()));
        EXPECT_EQ(dlg.GetFileName(), QStringLiteral("site.txn"));
        EXPECT_EQ(dlg.GetSiteName(), c.site);
    }
}

TEST(Com100SiteDialog, ACancelledBrowseLeavesTheFieldsAndNoFileIsANewSite)
{
    CCom100_Dlg2 dlg;
    dlg.SiteField()->setText(QStringLiteral(" 新しい現場 "));
    // An empty path is how the chooser reports a cancel.
    dlg.SetFileChooser([](QWidget*) { return QString(); });
    dlg.BrowseButton()->click();
    // The blanks are still in the field here; only the name returned after OK is trimmed.
    EXPECT_EQ(dlg.SiteField()->text(), QStringLiteral(" 新しい現場 "));
    EXPECT_TRUE(dlg.PathField()->text().isEmpty());
    dlg.OkButton()->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_TRUE(dlg.GetFilePath().isEmpty()) << "the opener starts a new site";
    EXPECT_EQ(dlg.GetSiteName(), QStringLiteral("新しい現場"));
}

TEST(Com100SiteDialog, ASiteNameTheFileCannotHoldKeepsTheDialogOpen)
{
    CCom100_Dlg2 dlg;
    QString shown;
    dlg.SetMessage([&](QWidget*, const QString& text) { shown = text; });
    // Two Thai letters, which CP932 cannot encode.
    dlg.SiteField()->setText(QStringLiteral("\u0E01\u0E02"));
    dlg.OkButton()->click();
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(shown, QString::fromUtf8(kSlopeAreaNameNotKept));
}

} // namespace
} // namespace tarvek::cad::slope
