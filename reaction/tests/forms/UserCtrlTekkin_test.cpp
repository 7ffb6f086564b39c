// The rebar and stirrup range page on the dialog's own objects: what it
// shows, what each edit stores at once, Delete on the main-bar cells (a size
// cell as well as the count), the stirrup check box with its grid and
// figure, the caption by body type, and the two explanation windows.

#include "reaction/forms/controls/UserCtrlTekkin.h"

#include "common/notentered.h"
#include "platform/widgets/FlatButton.h"
#include "platform/widgets/NumberBox.h"
#include "platform/widgets/SpreadGrid.h"
#include "reaction/engine/RebarArrangement.h"
#include "reaction/forms/controls/ControlFigures.h"
#include "reaction/forms/controls/frmStirrup.h"
#include "reaction/tests/forms/CheckPageControlsFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QTimer>

#include <gtest/gtest.h>

namespace tarvek::reaction::forms::page_test {
namespace {

using widgets::NumberBox;
using widgets::SpreadGrid;

// Drives a UserCtrlTekkin page on a test library, with the page pointing at the same common, range
// and stirrup objects that the fixture holds. A typical test fills those objects or rec, calls
// load() to hand over the record and fill the page, then edits a control and compares the cell
// with the shared object. Edits reach the page through signals and clicks, without the dialog that
// normally surrounds it. The free tests at the end build their own page or explanation window and
// check names, texts, drawing and colours.
class TekkinPageTest : public ::testing::Test {
protected:
    // The page needs the library and the library needs the sink, so this relies on the members
    // being declared in that order.
    TekkinPageTest() : lib(MakePageLibrary(sink)), page(*lib)
    {
        page.DanmenCommon(common);
        page.TekkinRange(range);
        page.StirrupRange(stirrup);
    }
    void load()
    {
        // A test that changes rec has to call load() again, so that the page is given a new object
        // made from it.
        page.SetHanInf(*rebar::NewHanInfObject(rec, typHan2Inf{}));
        page.SetDataUserCtrlTekkin();
    }
    SpreadGrid& bars() { return Control<SpreadGrid>(page, "SprdTekkin"); }
    SpreadGrid& stirrups() { return Control<SpreadGrid>(page, "SprdStirrup"); }
    QCheckBox& check() { return Control<QCheckBox>(page, "ChkStirrup"); }
    int figure() { return Control<FigureBox>(page, "PicArea").image(); }
    // What the user's entry does: the cell takes the text, then the grid's event.
    void enter(SpreadGrid& grid, int col, const QString& text)
    {
        grid.setText(col, 1, text);
        // The signal carries only column and row, so the text must already be in the cell when it
        // is sent.
        emit grid.changed(col, 1);
    }
    // The position counts from 0 within the cell's list, while the index the page stores counts
    // from 1.
    void choose(SpreadGrid& grid, int col, int position)
    {
        grid.setListIndex(col, 1, position);
        emit grid.changed(col, 1);
    }
    void pressDelete(SpreadGrid& grid, int col)
    {
        // The key signal names no cell, so the active cell must be set first to tell the page
        // which one to empty.
        grid.setActiveCell(col, 1);
        emit grid.keyPressed(Qt::Key_Delete, Qt::NoModifier);
    }

    // Members are destroyed in reverse order, so the page goes before the library it refers to,
    // and the library before its sink.
    RecordingMessageSink sink;
    std::unique_ptr<clsHanryoku> lib;
    UserCtrlTekkin page;
    typHanInf rec;
    std::shared_ptr<CDataDanmenCommon> common = std::make_shared<CDataDanmenCommon>();
    std::shared_ptr<CDataTekkinRange> range = std::make_shared<CDataTekkinRange>();
    std::shared_ptr<CDataStirrupRange> stirrup = std::make_shared<CDataStirrupRange>();
};

TEST_F(TekkinPageTest, NothingEnteredShowsEmptyGridsAndAGreyStirrupGridAndKeepsTheBoxes)
{
    // Gives the box a visible value beforehand; only then can the test tell a box that is left
    // alone from one that is cleared.
    Control<NumberBox>(page, "imNKaburi").setValue(40);
    // Comes after setValue because an edit in the box can write to common. The reset makes the
    // later check on MinKaburi show what load() alone did.
    common->InitData();
    stirrup->IsSelect = 0;
    load();
    for (int col = 1; col <= 3; ++col)
        EXPECT_EQ(bars().text(col, 1), QString()) << col;
    // Columns 1 to 4 belong to the stirrup object (size, num, MinLen, MaxLen); column 5 is
    // StirrupMarume from the common object.
    for (int col = 1; col <= 5; ++col)
        EXPECT_EQ(stirrups().text(col, 1), QString()) << col;
    EXPECT_FALSE(check().isChecked());
    EXPECT_FALSE(stirrups().isEnabled());
    EXPECT_EQ(Control<NumberBox>(page, "imNKaburi").text(), QStringLiteral("40"));
    EXPECT_TRUE(isNotEntered(common->MinKaburi)); // filling the page stores nothing
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(TekkinPageTest, EnteredValuesAreShown)
{
    // Indexes count from 1 in the table of names: 2 shows D13 and 5 shows D22, while the stirrup's
    // 1 below shows D10.
    range->IndexMin = 2;
    range->IndexMax = 5;
    range->MaxNum = 6;
    common->MinKaburi = 40;
    common->SuiheiAki = 25;
    common->StirrupMarume = 50;
    // The selected state is stored as -1 and the unselected state as 0, so code that compares
    // IsSelect with 1 would miss a ticked box.
    stirrup->IsSelect = -1;
    stirrup->IndexTekkin = 1;
    stirrup->num = 2;
    stirrup->MinLen = 150;
    stirrup->MaxLen = 300;
    load();
    EXPECT_EQ(bars().text(1, 1), QStringLiteral("D13"));
    EXPECT_EQ(bars().text(2, 1), QStringLiteral("D22"));
    EXPECT_EQ(bars().text(3, 1), QStringLiteral("6"));
    EXPECT_EQ(Control<NumberBox>(page, "imNKaburi").text(), QStringLiteral("40"));
    EXPECT_EQ(Control<NumberBox>(page, "imNAki").text(), QStringLiteral("25"));
    EXPECT_TRUE(check().isChecked());
    EXPECT_TRUE(stirrups().isEnabled());
    EXPECT_EQ(stirrups().text(1, 1), QStringLiteral("D10"));
    EXPECT_EQ(stirrups().text(2, 1), QStringLiteral("2"));
    EXPECT_EQ(stirrups().text(5, 1), QStringLiteral("50"));
}

TEST_F(TekkinPageTest, ACountOfOneIsEmptiedAndTwoIsStored)
{
    load();
    // The limit lies between 1 and 2. A 1 is not kept as typed: the cell is blanked and the marker
    // stored, so cell and object agree.
    enter(bars(), 3, QStringLiteral("1"));
    EXPECT_EQ(bars().text(3, 1), QString());
    EXPECT_EQ(range->MaxNum, kNotEnteredInteger);
    enter(bars(), 3, QStringLiteral("2"));
    EXPECT_EQ(bars().text(3, 1), QStringLiteral("2"));
    EXPECT_EQ(range->MaxNum, 2);
}

TEST_F(TekkinPageTest, TheFirstNameOfTheTableIsRowOne)
{
    load();
    choose(bars(), 1, 0);
    EXPECT_EQ(range->IndexMin, 1);
    // Position 11 becomes index 12, which shows the same offset of one far down the list and in
    // the other size column.
    choose(bars(), 2, 11);
    EXPECT_EQ(range->IndexMax, 12);
    choose(stirrups(), 1, 1);
    EXPECT_EQ(stirrup->IndexTekkin, 2);
}

TEST_F(TekkinPageTest, EmptiedStirrupCellsStoreNotEntered)
{
    stirrup->MaxLen = 300;
    common->StirrupMarume = 50;
    load();
    enter(stirrups(), 4, QString());
    EXPECT_EQ(stirrup->MaxLen, kNotEnteredInteger);
    // Column 5 writes to common and not to stirrup, so this edit takes a different path from the
    // one before it.
    enter(stirrups(), 5, QString());
    EXPECT_TRUE(isNotEntered(common->StirrupMarume));
    // A typed zero counts as no entry: the cell is emptied as well, so the user does not see a 0
    // that was not stored.
    enter(stirrups(), 3, QStringLiteral("0"));
    EXPECT_EQ(stirrups().text(3, 1), QString());
    EXPECT_EQ(stirrup->MinLen, kNotEnteredInteger);
}

TEST_F(TekkinPageTest, DeleteOnACellStoresItAsNotEntered)
{
    range->IndexMin = 2;
    range->IndexMax = 5;
    range->MaxNum = 6;
    load();
    pressDelete(bars(), 3);
    EXPECT_EQ(bars().text(3, 1), QString());
    EXPECT_EQ(range->MaxNum, kNotEnteredInteger);
    // A size cell holds a list choice and not typed text, yet Delete has to empty it and store the
    // marker just as it does for the count.
    pressDelete(bars(), 1);
    EXPECT_EQ(bars().text(1, 1), QString());
    EXPECT_EQ(range->IndexMin, kNotEnteredInteger);
    // Only the active cell is emptied; the upper size beside it keeps its index.
    EXPECT_EQ(range->IndexMax, 5);
}

TEST_F(TekkinPageTest, TheBoxesStoreTheirValueOrNotEntered)
{
    load();
    NumberBox& cover = Control<NumberBox>(page, "imNKaburi");
    // No signal is sent by hand here: the box reports its own change, and the page stores the
    // value without waiting for the focus to leave.
    cover.setValue(35);
    EXPECT_EQ(common->MinKaburi, 35.0f);
    // Emptying must replace the stored 35 with the marker; neither the old value nor a 0 may stay
    // behind.
    cover.clear();
    EXPECT_TRUE(isNotEntered(common->MinKaburi));
    Control<NumberBox>(page, "imNAki").setValue(30);
    EXPECT_EQ(common->SuiheiAki, 30.0f);
}

TEST_F(TekkinPageTest, TheStirrupBoxEnablesTheGridAndChoosesTheFigure)
{
    rec.Type_Haikin = 1;
    stirrup->IsSelect = 0;
    load();
    // The figure depends on two inputs. With Type_Haikin 1 it is 2 unticked and 4 ticked; with
    // Type_Haikin 0 and no tick it is 1.
    EXPECT_EQ(figure(), 2);
    check().click();
    EXPECT_EQ(stirrup->IsSelect, -1);
    EXPECT_TRUE(stirrups().isEnabled());
    EXPECT_EQ(figure(), 4);
    check().click();
    EXPECT_EQ(stirrup->IsSelect, 0);
    EXPECT_FALSE(stirrups().isEnabled());
    EXPECT_EQ(figure(), 2);
    // The second click left IsSelect at 0, so this load changes only the bar arrangement and the
    // figure goes from 2 to 1.
    rec.Type_Haikin = 0;
    load();
    EXPECT_EQ(figure(), 1);
}

TEST_F(TekkinPageTest, TheCaptionFollowsTheRecordHeldWhenShown)
{
    rec.Type_Han = 3;
    rec.WakuCalcType = 0;
    load();
    page.show();
    EXPECT_EQ(check().text(), QStringLiteral("スターラップを検討する(τc＞τcaとなる時に配置)"));
    // Showing a visible widget sends no new show event, so the page is hidden before the second
    // record is tried.
    page.hide();
    rec.Type_Han = 0;
    load();
    page.show();
    EXPECT_EQ(check().text(), QStringLiteral("スターラップを配置する"));
}

TEST_F(TekkinPageTest, GetHanInfGivesBackTheRecordThatWasSet)
{
    rec.Type_Han = 4;
    rec.SekkeiAnchor = 123.4f;
    // load() is not called: the record must come back unchanged from SetHanInf alone, without the
    // page being filled.
    page.SetHanInf(*rebar::NewHanInfObject(rec, typHan2Inf{}));
    EXPECT_EQ(page.GetHanInf()->TypeValue(), rec);
    EXPECT_EQ(page.GetHanInf()->TypeValue2(), typHan2Inf{});
}

TEST_F(TekkinPageTest, TheObjectsAreTheDialogsNotCopies)
{
    // Compares the pointers and not the contents, so an equal copy would fail.
    EXPECT_EQ(page.TekkinRange(), range);
    load();
    choose(bars(), 1, 3);
    EXPECT_EQ(range->IndexMin, 4); // the dialog's object itself
}

TEST_F(TekkinPageTest, TheExplanationButtonOpensTheStirrupWindowAndChangesNothing)
{
    load();
    const CDataStirrupRange before = *stirrup;
    QString title;
    // The click below does not return while the modal window is open, so the closing must be
    // queued first. The timer fires inside that window's event loop.
    QTimer::singleShot(0, [&title] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            title = w->windowTitle();
            w->close();
        }
    });
    Control<widgets::FlatButton>(page, "TvFlatBtnStirrup").click();
    // If no modal window came up, the title is still empty and this check fails.
    EXPECT_EQ(title, QStringLiteral("スターラップについて"));
    EXPECT_FALSE(stirrup->CheckModify(before));
}

TEST(TekkinPageNames, ATableThatCannotGiveTheNamesIsReported)
{
    RecordingMessageSink sink;
    auto lib = MakePageLibrary(sink);
    // Must happen before the page is built, because the constructor fills the lists of names and
    // reports the failure.
    MutableState(*lib).Tables.RebarTable.clear(); // a table that could not be read
    UserCtrlTekkin page(*lib);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_TRUE(Control<SpreadGrid>(page, "SprdTekkin").cell(1, 1)->format.items.isEmpty());
}

TEST(StirrupExplanation, OpensOnTheSecondSourceAndSwitchesWithTheList)
{
    frmStirrup dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("スターラップについて"));
    auto& list = Control<QComboBox>(dialog, "CmbBunken");
    EXPECT_EQ(list.currentText(), QStringLiteral("(一社)全国特定法面保護協会"));
    EXPECT_EQ(Control<QLabel>(dialog, "LblBunken", 0).text(),
              QStringLiteral("参考文献：のり枠工の設計・施工指針 (改訂版第3版)"));
    EXPECT_EQ(Control<QLabel>(dialog, "LblBunken", 1).text(), QStringLiteral("平成25年10月 P60"));
    EXPECT_TRUE(Control<QLabel>(dialog, "PicArea").text().startsWith(QStringLiteral("吹付枠工にグラウンドアンカー工")));
    // The dialog did not open on entry 0, so this is a real change of index and the texts are
    // switched by the list's own signal.
    list.setCurrentIndex(0);
    EXPECT_EQ(Control<QLabel>(dialog, "LblBunken", 0).text(),
              QStringLiteral("参考文献：道路橋示方書・同解説 Ⅳ下部構造編"));
    EXPECT_EQ(Control<QLabel>(dialog, "LblBunken", 1).text(), QStringLiteral("平成24年3月 P198"));
    EXPECT_TRUE(Control<QLabel>(dialog, "PicArea").text().startsWith(QStringLiteral("計算上せん断補強鉄筋")));
}

TEST(PlacementLengthExplanation, ShowsTheRule)
{
    DlgHaitiLen dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("鉄筋の配置長"));
    QStringList texts;
    // The labels are found by their text, so the test does not depend on their names or order.
    for (const QLabel* l : dialog.findChildren<QLabel*>())
        texts << l->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("鉄筋の配置長 ＝ 梁幅 － 芯かぶり × 2 ＋ 鉄筋径")));
    EXPECT_TRUE(texts.contains(QStringLiteral("※芯かぶりから計算する場合は、以下の式による。")));
}

// The spacing caption under the stirrup figure is wider than the spacing it
// names; it is drawn whole, centred on the spacing (x 145 to 195 of the
// figure, centre 170), not cut to the spacing's width.
TEST(StirrupExplanation, TheSpacingCaptionIsDrawnWhole)
{
    const QString caption = QStringLiteral("スターラップ間隔");
    const int width = QFontMetrics(QApplication::font()).horizontalAdvance(caption);
    ASSERT_GT(width, 90) << "the caption fits its box anyway: the check shows nothing";
    const QImage figure = figures::StirrupBeamPicture().toImage();
    // The caption's ink: dark blue, in the rows below the spacing's arrows.
    int left = figure.width();
    // Both limits start on the wrong side. If no ink is found, right stays at -1 and the last
    // check fails.
    int right = -1;
    for (int y = 118; y < 130; ++y)
        for (int x = 0; x < figure.width(); ++x) {
            const QColor c = figure.pixelColor(x, y);
            // Picks blue by its distance from red: (0, 0, 128) gives 128 and passes, while white
            // and black both give 0 and are skipped.
            if (c.blue() - c.red() > 60 && c.red() < 160) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    // Half the text width is expected on each side of 170, with 4 pixels of slack. For a width of
    // 100 the ink must start by 124 and reach 216; a caption cut to 145 to 195 fails both.
    EXPECT_LE(left, 170 - width / 2 + 4) << "the caption is cut on the left";
    EXPECT_GE(right, 170 + width / 2 - 4) << "the caption is cut on the right";
}

TEST(ExplanationButton, HasTheFlatButtonColours)
{
    RecordingMessageSink sink;
    auto lib = MakePageLibrary(sink);
    // The page is neither given data nor shown, so the button must have its colours from
    // construction.
    UserCtrlTekkin page(*lib);
    auto& button = Control<widgets::FlatButton>(page, "TvFlatBtnStirrup");
    EXPECT_EQ(button.text(), QStringLiteral("解説"));
    EXPECT_EQ(button.textColor(), QColor(0, 0, 255));
    EXPECT_EQ(button.faceColor(), QColor(170, 223, 249));
    EXPECT_EQ(button.borderColor(), QColor(0, 0, 128));
    EXPECT_EQ(button.borderWidth(), 2);
}

} // namespace
} // namespace tarvek::reaction::forms::page_test
