// "防護網展開図": the values of the settings shown, leaving a field applies
// them (the width follows the count), the extension boxes switch their
// lengths, the net type and the picture, refusals with their range, Enter
// moving on, "閉じる" keeping what was applied, and the two settings
// buttons.

#include "cad/slopecommands/forms/rocknet/CCom130_MainDlg.h"

#include "cad/slopecommands/engine/rocknet/CCom130Setting.h"
#include "cad/slopecommands/forms/common/CT_Edit.h"

#include "common/MessageSink.h"
#include "platform/widgets/NumberBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <memory>

namespace tarvek::cad::slope {
namespace {

// Types into a field as keystrokes would, then leaves it.
bool mainDlgTestEnter(CT_Edit& field, const QString& text)
{
    // The test works on the inner number box because a programmatic setText in Qt does not emit
    // textEdited. Code that listens for typing would miss the new text, so the signal is emitted
    // by hand after it.
    widgets::NumberBox& box = *field.numberBox();
    box.lineEdit()->setText(text);
    emit box.lineEdit()->textEdited(text);
    // The result tells whether the entry was taken: "7" for the rope count gives true, "1001"
    // gives false and leaves a message in the sink.
    return box.checkEntry();
}

// Looks a field up through its label, so a test checks the caption and the buddy link at once. The
// caption must match exactly, including full-width spaces. The result is null when no label has
// that text or the label found has no buddy.
QWidget* mainDlgTestBuddy(QWidget& dialog, const QString& caption)
{
    // The search stops at the first match, so a caption must be unique within the dialog for the
    // answer to be definite.
    for (QLabel* label : dialog.findChildren<QLabel*>())
        if (label->text() == caption)
            return label->buddy();
    return nullptr;
}

// Gives each test its own library, so applied values do not leak between tests. The setting is a
// reference into the library and must stay declared after it. Tests create the dialog after the
// fixture, so the dialog is destroyed first, while the setting and the sink still exist.
struct MainDlgTestFixture {
    RocknetLibrary library;
    RecordingMessageSink sink;
    CCom130Setting& setting = library.Setting();
};

TEST(RocknetMainDlgTest, ShowsTheSettingsWithCaptionsAsBuddies)
{
    MainDlgTestFixture f;
    // Set before the dialog is constructed, because the constructor fills the fields. 199.95 tells
    // rounding from truncation: cutting off the decimals would show 199.
    f.setting.m_scale = 199.95;
    CCom130_MainDlg dlg(f.setting);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("防護網展開図"));
    EXPECT_EQ(mainDlgTestBuddy(dlg, QStringLiteral("縦主ロープ本数")), dlg.Field(RocknetMainField::CountV));
    EXPECT_EQ(mainDlgTestBuddy(dlg, QStringLiteral("横主ロープ本数")), dlg.Field(RocknetMainField::CountH));
    EXPECT_EQ(mainDlgTestBuddy(dlg, QStringLiteral("縮尺　1 /")), dlg.Field(RocknetMainField::Scale));
    EXPECT_EQ(mainDlgTestBuddy(dlg, QStringLiteral("横幅")), dlg.WidthField());
    EXPECT_EQ(mainDlgTestBuddy(dlg, QStringLiteral("高さ")), dlg.HeightField());

    // From here on the expected values are a new library's defaults: 6 vertical ropes 4.0 apart
    // and 4 horizontal ropes 10.0 apart.
    EXPECT_EQ(dlg.Field(RocknetMainField::CountV)->GetIntValue(), 6);
    EXPECT_EQ(dlg.Field(RocknetMainField::CountH)->GetIntValue(), 4);
    EXPECT_DOUBLE_EQ(dlg.Field(RocknetMainField::SpanV)->GetValueDouble(), 4.0);
    EXPECT_DOUBLE_EQ(dlg.Field(RocknetMainField::SpanH)->GetValueDouble(), 10.0);
    EXPECT_EQ(dlg.Field(RocknetMainField::Scale)->GetIntValue(), 200) << "199.95 shows as 200";
    EXPECT_TRUE(dlg.NetTypeButton(0)->isChecked());
    EXPECT_TRUE(dlg.SizeButton(0)->isChecked());
    EXPECT_EQ(dlg.SizeButton(0)->text(), QStringLiteral("500型、  L型"));
    EXPECT_TRUE(dlg.ExtVBox()->isChecked());
    EXPECT_TRUE(dlg.AddDrawingBox()->isChecked());
    EXPECT_TRUE(dlg.AddTableBox()->isChecked());
    EXPECT_TRUE(dlg.OkButton()->isDefault());
    EXPECT_EQ(dlg.OkButton()->text(), QStringLiteral("図面に追加"));
}

TEST(RocknetMainDlgTest, LeavingTheCountUpdatesTheWidthAndThePicture)
{
    MainDlgTestFixture f;
    CCom130_MainDlg dlg(f.setting);
    dlg.SetMessageSink(&f.sink);
    // Asserted rather than expected, since the width and the setting below mean nothing if the
    // entry was refused.
    ASSERT_TRUE(mainDlgTestEnter(*dlg.Field(RocknetMainField::CountV), QStringLiteral("7")));
    // The width counts the gaps between ropes, not the ropes: 7 ropes leave 6 gaps, 6 x 4.0 =
    // 24.0. The default 6 ropes would give 20.0.
    EXPECT_DOUBLE_EQ(dlg.WidthField()->GetValueDouble(), 24.0) << "6 x 4 m";
    EXPECT_EQ(f.setting.m_countV, 7);
    // The picture is drawn from the applied settings.
    dlg.Preview()->resize(202, 102);
    // Grabbing renders the widget at once without showing the dialog. That painting is what fills
    // m_previewRect and m_previewFactor, so they can be read straight afterwards.
    dlg.Preview()->grab();
    EXPECT_GT(f.setting.m_previewRect.right, 0);
    EXPECT_GT(f.setting.m_previewFactor, 0.0);
    EXPECT_TRUE(f.sink.messages.empty());
}

TEST(RocknetMainDlgTest, ThePicturePaintsTheRopesInThePreviewsPixels)
{
    MainDlgTestFixture f;
    CCom130_MainDlg dlg(f.setting);
    // A frame of 202 x 102 has a client area of 200 x 100 inside its
    // one-pixel border: the default net's first vertical rope is device x 78
    // (widget 79) from y 5 to 95; no rope crosses device y 40.
    // Out of the dialog's layout, which would size it.
    std::unique_ptr<QWidget> preview(dlg.Preview());
    // Qt's parent would also delete the preview, so it is detached once the unique_ptr holds it,
    // leaving a single owner. As the last of these locals to be declared, it is destroyed before
    // the dialog and the settings.
    preview->setParent(nullptr);
    // A minimum size left on the widget would keep resize from going below it, and the pixel
    // positions below hold for exactly 202 x 102.
    preview->setMinimumSize(0, 0);
    preview->resize(202, 102);
    const QImage image = preview->grab().toImage();
    // On a scaled display a grab yields more pixels than the widget's logical size. Stopping here
    // keeps the fixed positions below from being read in the wrong image.
    ASSERT_EQ(image.width(), 202);
    // Widget pixels are client pixels plus the one-pixel border, so (79, 41) is device (78, 40),
    // the height at which no horizontal rope is in the way.
    EXPECT_EQ(image.pixelColor(79, 41), QColor(Qt::black)) << "the rope";
    EXPECT_EQ(image.pixelColor(81, 41), QColor(Qt::white)) << "the ground beside it";
    // Widget y 3 is device y 2, above the rope's start at device y 5, so the ground colour must
    // show.
    EXPECT_EQ(image.pixelColor(79, 3), QColor(Qt::white)) << "above the rope's mark";
    // At 2.25 pixels per unit the net's width of 5 x 4.0 = 20 takes 45 pixels. Centred in 200 that
    // starts at 77.5, which agrees with the rope at x 78.
    EXPECT_DOUBLE_EQ(f.setting.m_previewFactor, 2.25);
}

TEST(RocknetMainDlgTest, ExtensionBoxesSwitchTheirLengths)
{
    MainDlgTestFixture f;
    CCom130_MainDlg dlg(f.setting);
    dlg.SetMessageSink(&f.sink);
    EXPECT_TRUE(dlg.Field(RocknetMainField::ExtV)->isEnabled());
    // click() toggles the box and emits clicked, as a user's press would. The horizontal length is
    // checked too, to show that one box does not switch another's field.
    dlg.ExtVBox()->click();
    EXPECT_FALSE(dlg.Field(RocknetMainField::ExtV)->entry()->isEnabled());
    EXPECT_TRUE(dlg.Field(RocknetMainField::ExtH)->entry()->isEnabled());
    EXPECT_EQ(f.setting.m_extVOn, 0) << "applied at the click";
    dlg.ExtTopBox()->click();
    EXPECT_FALSE(dlg.Field(RocknetMainField::ExtTop)->entry()->isEnabled());
    // The second click turns the extension on again and must bring the entry back, so the switch
    // works in both directions.
    dlg.ExtVBox()->click();
    EXPECT_TRUE(dlg.Field(RocknetMainField::ExtV)->entry()->isEnabled());
}

TEST(RocknetMainDlgTest, PocketTypeIsAppliedAtTheClick)
{
    MainDlgTestFixture f;
    CCom130_MainDlg dlg(f.setting);
    dlg.SetMessageSink(&f.sink);
    dlg.SizeButton(2)->click(); // no handler of its own: applied with the next one
    // Still type 0 with size 0, although the third size button is already checked on screen.
    EXPECT_EQ(f.setting.GetPatternID(), 0);
    dlg.NetTypeButton(1)->click();
    // The pattern number combines both groups, three sizes to a type: type 1 and size 2 give 1 x 3
    // + 2 = 5. The type's click therefore applied the pending size as well.
    EXPECT_EQ(f.setting.GetPatternID(), 5);
    EXPECT_EQ(f.setting.IsPocketType(), 1);
}

TEST(RocknetMainDlgTest, EntriesTheDrawingCannotUseAreRefusedWithTheirRange)
{
    struct Case {
        RocknetMainField field;
        const char* text;
        const char* message;
    };
    // The values lie just outside their ranges: 1001 is one above the highest count, 0 is below
    // the smallest spacing of 0.01, and 0 is one below the smallest scale. A count of 0 would be
    // within its range, so that case uses the upper end.
    const Case cases[] = {
        {RocknetMainField::CountV, "1001", "縦主ロープ本数には 0 から 1000 までの数値を入力してください。"},
        {RocknetMainField::SpanH, "0", "横主ロープの間隔には 0.01 から 9999.99 までの数値を入力してください。"},
        {RocknetMainField::Scale, "0", "縮尺には 1 から 100000 までの数値を入力してください。"},
    };
    for (const Case& c : cases) {
        // A new fixture for each case keeps the message count at one and the settings at their
        // defaults.
        MainDlgTestFixture f;
        CCom130_MainDlg dlg(f.setting);
        dlg.SetMessageSink(&f.sink);
        EXPECT_FALSE(mainDlgTestEnter(*dlg.Field(c.field), QString::fromUtf8(c.text))) << c.text;
        ASSERT_EQ(f.sink.messages.size(), 1u) << c.text;
        EXPECT_EQ(f.sink.messages[0].text, c.message);
        // The three settings are compared in every case, so a refusal must leave the other values
        // alone as well as the one entered.
        EXPECT_EQ(f.setting.m_countV, 6);
        EXPECT_DOUBLE_EQ(f.setting.m_spanH, 10.0);
        EXPECT_DOUBLE_EQ(f.setting.m_scale, 200.0);
    }
}

TEST(RocknetMainDlgTest, AScaleOfZeroKeepsTheDialogOpen)
{
    MainDlgTestFixture f;
    CCom130_MainDlg dlg(f.setting);
    dlg.SetMessageSink(&f.sink);
    // Setting the value from code does not run the check made on leaving a field, so the button's
    // own handler has to catch the 0.
    dlg.Field(RocknetMainField::Scale)->SetIntValue(0); // set without leaving the field
    dlg.OkButton()->click();
    // The refusal must come before the dialog is accepted, and the old scale of 200 must survive
    // it.
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    ASSERT_EQ(f.sink.messages.size(), 1u);
    EXPECT_EQ(f.sink.messages[0].text, "縮尺には 1 から 100000 までの数値を入力してください。");
    EXPECT_DOUBLE_EQ(f.setting.m_scale, 200.0);
}

TEST(RocknetMainDlgTest, AddToDrawingAppliesAndAnswersTheBoxes)
{
    MainDlgTestFixture f;
    CCom130_MainDlg dlg(f.setting);
    dlg.SetMessageSink(&f.sink);
    // Only the table is switched off, so the two answers differ (1 and 0) and a mix-up between
    // them would show.
    dlg.AddTableBox()->setChecked(false);
    // The scale is still pending when the button is clicked, so the 500 found in the settings was
    // applied by that click.
    dlg.Field(RocknetMainField::Scale)->SetIntValue(500);
    dlg.OkButton()->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.Choice().addDrawing, 1);
    EXPECT_EQ(dlg.Choice().addTable, 0);
    EXPECT_DOUBLE_EQ(f.setting.m_scale, 500.0);
}

TEST(RocknetMainDlgTest, CloseKeepsWhatWasApplied)
{
    MainDlgTestFixture f;
    {
        // The inner scope destroys the dialog before the settings are read, which shows that the
        // values live in the library's setting and not in the window.
        CCom130_MainDlg dlg(f.setting);
        dlg.SetMessageSink(&f.sink);
        ASSERT_TRUE(mainDlgTestEnter(*dlg.Field(RocknetMainField::SpanV), QStringLiteral("5")));
        dlg.Field(RocknetMainField::Scale)->SetIntValue(300); // never applied
        dlg.CloseButton()->click();
        EXPECT_EQ(dlg.result(), QDialog::Rejected);
    }
    EXPECT_DOUBLE_EQ(f.setting.m_spanV, 5.0);
    EXPECT_DOUBLE_EQ(f.setting.m_scale, 200.0);
    // A second dialog on the same setting starts from the applied spacing of 5.0, not from the
    // default 4.0.
    CCom130_MainDlg again(f.setting);
    EXPECT_DOUBLE_EQ(again.Field(RocknetMainField::SpanV)->GetValueDouble(), 5.0);
}

TEST(RocknetMainDlgTest, EnterMovesOnExceptOnAButton)
{
    MainDlgTestFixture f;
    CCom130_MainDlg dlg(f.setting);
    dlg.SetMessageSink(&f.sink);
    dlg.show();
    // QApplication::focusWidget reports the focus of the active window, so the dialog must be
    // shown and activated before the focus can be followed.
    QApplication::setActiveWindow(&dlg);
    dlg.AddDrawingBox()->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), dlg.AddDrawingBox());
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // sendEvent delivers at once and does not take ownership, so an event on the stack will do. A
    // posted event would have to be on the heap.
    QApplication::sendEvent(dlg.AddDrawingBox(), &enter);
    EXPECT_TRUE(dlg.isVisible()) << "Enter on a check box does not press the default button";
    EXPECT_NE(QApplication::focusWidget(), dlg.AddDrawingBox()) << "the focus moved on";

    dlg.Field(RocknetMainField::CountH)->entry()->setFocus();
    // Each delivery gets a new event, because an event object keeps its accepted state from the
    // previous one.
    QKeyEvent inField(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(dlg.Field(RocknetMainField::CountH)->entry(), &inField);
    EXPECT_TRUE(dlg.isVisible()) << "nor does Enter in a field";

    // The button comes last because Enter on it accepts and closes the dialog, after which the
    // focus could no longer be tested.
    dlg.OkButton()->setFocus();
    QKeyEvent onButton(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(dlg.OkButton(), &onButton);
    EXPECT_EQ(dlg.result(), QDialog::Accepted) << "Enter on 図面に追加 presses it";
}

TEST(RocknetMainDlgTest, SettingsButtonsRunTheirDialogsOnThePatternShown)
{
    MainDlgTestFixture f;
    CCom130_MainDlg dlg(f.setting);
    dlg.SetMessageSink(&f.sink);
    int accessory = 0;
    int quantity = 0;
    // Starts at -1, which is no pattern number, so an opener that never ran cannot pass for one
    // that saw pattern 0.
    int patternSeen = -1;
    dlg.SetAccessorySettingsOpener([&] {
        ++accessory;
        patternSeen = f.setting.GetPatternID();
        return true;
    });
    dlg.SetQuantitySettingsOpener([&] {
        ++quantity;
        return false;
    });
    // setChecked emits no clicked signal, so the type's handler does not run and the setting still
    // holds pattern 0 at this point.
    dlg.NetTypeButton(1)->setChecked(true); // not clicked: only shown
    dlg.SizeButton(1)->setChecked(true);
    dlg.AccessoryButton()->click();
    EXPECT_EQ(accessory, 1);
    // Type 1 and size 1 give 1 x 3 + 1 = 4. The opener reads it from the setting, so the dialog
    // has to apply the shown choice before it calls the opener.
    EXPECT_EQ(patternSeen, 4) << "ポケット式 1000型";
    dlg.QuantityButton()->click();
    EXPECT_EQ(quantity, 1);
    // One opener answered true and the other false, and neither answer may produce a message.
    EXPECT_TRUE(f.sink.messages.empty());
}

} // namespace
} // namespace tarvek::cad::slope
