// The box-out table dialog on a copy of the factory table: what each mode
// shows, the diameter a pipe type and a row offer, the checks of the D1 box,
// and the save question of the edit mode (Yes writes, No and キャンセル do not).

#include "reaction/forms/lookup/frmHakonuki.h"

#include "common/MessageSink.h"
#include "platform/sheets/Sheet.h"
#include "platform/widgets/SpreadGrid.h"
#include "reaction/engine/BoxOutTable.h"
#include "testsupport/ScratchDir.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <filesystem>

namespace tarvek::reaction::forms::hakonuki_test {
namespace {

namespace fs = std::filesystem;

// Each test works on its own scratch copy of the factory table, so saving never touches the
// factory file. The dialog is declared last and so destroyed first, while the sink it reports to
// still exists.
class HakonukiTest : public ::testing::Test {
protected:
    HakonukiTest()
    {
        fs::copy_file(fs::path(TARVEK_FACTORY_DATA_DIR) / "HanData" / std::string(kBoxOutFileName),
                      scratch / std::string(kBoxOutFileName));
    }

    // Shows the dialog without blocking, so tests click its buttons directly and need no timer. A
    // second call destroys the previous dialog, and with it any widget pointer or grid reference
    // taken from it.
    frmHakonuki& open(bool change)
    {
        dialog = std::make_unique<frmHakonuki>(scratch.path(), sink, change);
        dialog->show();
        return *dialog;
    }
    template <typename T> T* child(const char* name) { return dialog->findChild<T*>(QString::fromUtf8(name)); }
    widgets::SpreadGrid& grid() { return *child<widgets::SpreadGrid>("SpdTable"); }
    QString d1() { return child<QLineEdit>("imTD1")->text(); }
    void clickOk() { child<QPushButton>("OKButton")->click(); }
    // Loads the file anew on each call, so it sees only what was really saved, not what the grid
    // holds.
    sheets::Sheet onDisk() { return sheets::loadSheet(scratch / std::string(kBoxOutFileName)); }

    test_support::ScratchDir scratch;
    RecordingMessageSink sink;
    std::unique_ptr<frmHakonuki> dialog;
};

TEST_F(HakonukiTest, TheReferenceModeOpensOnTheThinWalledPipesAndOffersTheFirstDiameter)
{
    open(false);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("アンカー箱抜径の参考"));
    EXPECT_EQ(child<QPushButton>("OKButton")->text(), QStringLiteral("代入"));
    EXPECT_TRUE(child<QWidget>("FrameText")->isVisible());
    // The first pipe type owns rows 1 to 8, the second 9 to 16 and the third those from 17 on;
    // choosing a type hides the other rows instead of reloading the grid.
    for (int r = 1; r <= kBoxOutRows; ++r)
        EXPECT_EQ(grid().isRowHidden(r), r > 8) << r;
    EXPECT_EQ(d1(), QStringLiteral("48")); // VU40
    EXPECT_TRUE(grid().isLocked(1, 1));
}

TEST_F(HakonukiTest, ATypeOrARowOffersItsOuterDiameter)
{
    open(false);
    child<QComboBox>("CmbType")->setCurrentIndex(1);
    EXPECT_FALSE(grid().isRowHidden(9));
    EXPECT_TRUE(grid().isRowHidden(8));
    EXPECT_EQ(d1(), QStringLiteral("48")); // VP40
    // Emits the grid's signal by hand in place of a mouse click; the arguments are column, then
    // row, so this is row 13, the fifth row of the second type.
    emit grid().clicked(2, 13);
    EXPECT_EQ(d1(), QStringLiteral("114")); // VP100
    child<QComboBox>("CmbType")->setCurrentIndex(2);
    for (int r = 1; r <= kBoxOutRows; ++r)
        EXPECT_EQ(grid().isRowHidden(r), r < 17) << r;
    // The factory void tubes carry no outer diameter yet: 0 is offered.
    EXPECT_EQ(d1(), QStringLiteral("0"));
}

TEST_F(HakonukiTest, TheReferenceModeHandsBackTheBoxOrRefusesIt)
{
    struct Case {
        const char* typed;
        bool confirmed;
        float diameter;
        const char* message;
    };
    // The confirmed case has no message; its null pointer is never compared, because the message
    // is looked at only in the refused branch.
    const Case cases[] = {
        {"89", true, 89.0f, nullptr},
        {"", false, 0.0f, "値が入力されていません。"},
        {"VU75", false, 0.0f, "アンカー箱抜径には 0 から 99999 までの数値を入力してください。"},
    };
    for (const Case& c : cases) {
        sink.messages.clear();
        open(false);
        child<QLineEdit>("imTD1")->setText(QString::fromUtf8(c.typed));
        clickOk();
        EXPECT_EQ(dialog->Confirmed(), c.confirmed) << c.typed;
        if (c.confirmed) {
            EXPECT_EQ(dialog->Diameter(), c.diameter);
            EXPECT_TRUE(sink.messages.empty());
        } else {
            ASSERT_EQ(sink.messages.size(), 1u) << c.typed;
            EXPECT_EQ(sink.messages[0].text, c.message);
            // A refusal leaves the dialog open so that the entry can be corrected.
            EXPECT_TRUE(dialog->isVisible()) << c.typed;
        }
    }
}

TEST_F(HakonukiTest, TheEditModeSavesOnlyOnYesAndCancelKeepsTheEdits)
{
    struct Case {
        MessageAnswer answer;
        bool written;
        bool open;
    };
    for (const Case c : {Case{MessageAnswer::Yes, true, false}, Case{MessageAnswer::No, false, false},
                         Case{MessageAnswer::Cancel, false, true}}) {
        // The Yes case writes 61 into the scratch file, so each case starts from a fresh copy;
        // otherwise No and Cancel would find 61 on disk, where 60 is expected.
        fs::copy_file(fs::path(TARVEK_FACTORY_DATA_DIR) / "HanData" / std::string(kBoxOutFileName),
                      scratch / std::string(kBoxOutFileName), fs::copy_options::overwrite_existing);
        sink.messages.clear();
        // Set before OK is clicked, since the question is asked and answered within that click.
        sink.answerWith = c.answer;
        open(true);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("アンカー箱抜径の設定"));
        EXPECT_FALSE(child<QWidget>("FrameText")->isVisible());
        grid().setText(3, 2, QStringLiteral("61"));
        clickOk();
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, "現在の設定値を保存していいですか？");
        EXPECT_EQ(sink.messages[0].caption, "保存確認");
        // The same cell as the grid's (3, 2): the sheet takes row then column, the grid column
        // then row.
        EXPECT_EQ(onDisk().cell(2, 3), c.written ? "61" : "60");
        EXPECT_EQ(dialog->isVisible(), c.open);
        // The typed value stays in the grid after every answer; a closed dialog is only hidden
        // here, as the fixture still owns it.
        EXPECT_EQ(grid().text(3, 2), QStringLiteral("61"));
        // Edit mode hands no diameter back, so even a saved table leaves the dialog unconfirmed.
        EXPECT_FALSE(dialog->Confirmed());
    }
}

TEST_F(HakonukiTest, AMissingTableIsToldAndTheDialogOpensEmpty)
{
    // Removes the copy made by the fixture's constructor before the dialog opens, because the
    // table is read on opening and the message is expected without any click.
    fs::remove(scratch / std::string(kBoxOutFileName));
    open(false);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_NE(sink.messages[0].text.find("Hakonuki.dat"), std::string::npos);
    EXPECT_EQ(grid().text(1, 1), QString());
    EXPECT_EQ(d1(), QStringLiteral("0"));
}

} // namespace
} // namespace tarvek::reaction::forms::hakonuki_test
