// The block-name dialog: its captions, names as typed and trimmed, names
// the block file cannot hold.

#include "cad/slopecommands/forms/slopearea/CCom100_Dlg4.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace tarvek::cad::slope {
namespace {

// Returns the buddy of the first label whose text equals the caption, or nullptr if there is none.
// Comparing the result with the name field checks both the caption and the label's tie to it.
QWidget* com100NameTestBuddy(QWidget& dialog, const QString& caption)
{
    for (QLabel* label : dialog.findChildren<QLabel*>())
        if (label->text() == caption)
            return label->buddy();
    return nullptr;
}

TEST(Com100NameDialogs, TheBlockNameDialogShowsItsCaptionOrTheRenameOne)
{
    CCom100_Dlg4 add;
    // No caption was set, so this is the dialog's own one, for adding a block.
    EXPECT_EQ(add.windowTitle(), QStringLiteral("ﾌﾞﾛｯｸ追加"));
    EXPECT_EQ(com100NameTestBuddy(add, QStringLiteral("ブロック名")), add.NameField());

    CCom100_Dlg4 rename;
    rename.SetCaption(QString::fromUtf8(kCom100RenameCaption));
    rename.SetBlockName(QStringLiteral("北側 1"));
    EXPECT_EQ(rename.windowTitle(), QStringLiteral("ﾌﾞﾛｯｸ名の変更"));
    EXPECT_EQ(rename.NameField()->text(), QStringLiteral("北側 1"));
}

TEST(Com100NameDialogs, NamesAreTakenAsTypedTrimmedAndRefusedWhenTheFileCannotHoldThem)
{
    struct Case {
        const char* what;
        QString typed;
        bool accepted;
        QString name;
    };
    // The last column is what GetBlockName returns after OK. The ideographic space U+3000 is
    // trimmed like the ordinary blank, and the emoji has no CP932 code.
    const Case cases[] = {
        {"a blank inside stays", QStringLiteral("A 1"), true, QStringLiteral("A 1")},
        {"blanks around go, half and full width", QStringLiteral("  北面\u3000 "), true, QStringLiteral("北面")},
        {"the empty name is accepted", QString(), true, QString()},
        {"a character CP932 lacks is refused", QStringLiteral("法面\U0001F600"), false, QStringLiteral("old")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CCom100_Dlg4 dlg;
        QString shown;
        dlg.SetMessage([&](QWidget*, const QString& text) { shown = text; });
        // Gives the dialog a name to fall back on. A refused OK must still return "old", while the
        // accepted empty name must replace it with an empty string.
        dlg.SetBlockName(QStringLiteral("old"));
        dlg.NameField()->setText(c.typed);
        dlg.OkButton()->click();
        EXPECT_EQ(dlg.result() == QDialog::Accepted, c.accepted);
        // A message appears exactly when the name is refused.
        EXPECT_EQ(shown.isEmpty(), c.accepted);
        EXPECT_EQ(dlg.GetBlockName(), c.name);
    }
}

} // namespace
} // namespace tarvek::cad::slope
