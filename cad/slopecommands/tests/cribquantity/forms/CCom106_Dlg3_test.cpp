// "フレームの数量表": the opening, the enabling and following rules as the
// window shows them, the reference values taken into the fields, OK with its
// check and the rows written back, Cancel writing nothing, and Enter.

#include "cad/slopecommands/forms/cribquantity/CCom106_Dlg3.h"

#include "cad/slopecommands/forms/common/CColorTextButton.h"
#include "cad/slopecommands/forms/common/CT_Edit.h"
#include "cad/slopecommands/forms/cribquantity/CCom106_Kaisetu.h"
#include "cad/slopecommands/forms/cribquantity/ReferenceTableDialog.h"

#include "platform/widgets/NumberBox.h"
#include "platform/widgets/SpreadGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace tarvek::cad::slope {
namespace {

using In = QuantityInput;

// The returned buddy may be null, when no label has this text or the label has no buddy. The
// comparisons below then fail on that caption instead of crashing.
QWidget* qtyDlgTestBuddy(QWidget& dialog, const QString& caption)
{
    for (QLabel* label : dialog.findChildren<QLabel*>())
        if (label->text() == caption)
            return label->buddy();
    return nullptr;
}

// The dialog on the fixture's records with the refusals collected.
struct QtyDlgTestSetup {
    // input and table come before dialog, which open() gives pointers to them, so they are still
    // alive while the dialog is destroyed.
    WAKU_INPUTDATA input;
    CWakuSuuryouHyouData table;
    QStringList messages;
    CCom106_Dlg3 dialog;

    RecordingMessageSink fieldMessages;

    // Kept apart from construction so that a test can fill input first. The records and the
    // message handlers are handed over before OnInitDialog, after which the fields show the
    // records' values.
    void open()
    {
        // Refusals travel by two ways: a field's own range check goes to this sink, the check run
        // by OK goes to the SetMessage handler. The tests use this to tell which of the two
        // stopped OK.
        dialog.SetFieldMessageSink(&fieldMessages);
        dialog.SetHyouData(&table);
        dialog.SetInputData(&input);
        dialog.SetMessage([this](QWidget*, const QString& text) { messages << text; });
        dialog.OnInitDialog();
    }
    CT_Edit& field(In which) { return *dialog.Field(which); }
    // Types into a field as the user does.
    void type(In which, const QString& text)
    {
        // Real key events go to the inner line edit, so whatever follows the field is updated as
        // it is when a user types. An empty text leaves the field cleared by the Backspace.
        QLineEdit* edit = field(which).numberBox()->lineEdit();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }
};

// setCurrentIndex does not emit activated, so the helper emits it. Use it where something follows
// the choice, such as the unit mass after the bar diameter; tests that just need an anchor
// diameter set the index alone.
void qtyDlgTestChoose(QComboBox& box, int index)
{
    box.setCurrentIndex(index);
    emit box.activated(index);
}

TEST(CribQuantityDialog, OpensWithTheDefaults)
{
    QtyDlgTestSetup s;
    s.open();
    CCom106_Dlg3& d = s.dialog;
    EXPECT_EQ(d.windowTitle(), QStringLiteral("フレームの数量表"));
    EXPECT_TRUE(d.SeparateBox()->isChecked());
    EXPECT_TRUE(s.field(In::VerticalLength).isEnabled());
    EXPECT_TRUE(s.field(In::HorizontalLength).isEnabled());
    EXPECT_FALSE(s.field(In::TotalLength).isEnabled());
    // Runs over the settings table, so an input added there is checked here too. The angle is
    // skipped because it is computed and shows 0.
    for (const QuantityInputSetting& setting : kQuantityInputSettings) {
        if (setting.input == In::SlopeAngle)
            continue;
        EXPECT_TRUE(s.field(setting.input).GetValueText().isEmpty()) << static_cast<int>(setting.input);
    }
    EXPECT_EQ(s.field(In::SlopeAngle).GetValueDouble(), 0.0) << "an empty n gives 0";
    for (QCheckBox* box : {d.ShotcreteBox(), d.CorrectionBox(), d.AnchorsBox(), d.InnerAreaBox(), d.DrainCutBox()})
        EXPECT_FALSE(box->isChecked()) << box->text().toStdString();
    for (QComboBox* box : {d.RebarDiameterBox(), d.MainAnchorDiameterBox(), d.SubAnchorDiameterBox()}) {
        // -1 is no choice, which is different from index 0, D10. The check on OK depends on that
        // difference.
        EXPECT_EQ(box->currentIndex(), -1);
        ASSERT_EQ(box->count(), 12);
        EXPECT_EQ(box->itemText(11), QStringLiteral("D51"));
    }
    // Both defaults equal the first row of their reference list: SpecNameAt(0, 1) and
    // SpecNameAt(1, 1).
    EXPECT_EQ(d.MortarSpecField()->GetValueText(), QStringLiteral("f'ck＝18N/mm2"));
    EXPECT_EQ(d.ConcreteSpecField()->GetValueText(), QStringLiteral("18-8-25"));
    // Groups off: their inputs off; the reference buttons and the angle on.
    EXPECT_FALSE(d.MortarSpecField()->isEnabled());
    EXPECT_FALSE(d.RebarDiameterBox()->isEnabled());
    EXPECT_FALSE(d.CorrectionBox()->isEnabled());
    EXPECT_FALSE(s.field(In::MainAnchors).isEnabled());
    EXPECT_FALSE(s.field(In::SlopeArea).isEnabled());
    EXPECT_FALSE(s.field(In::Gradient).isEnabled());
    EXPECT_FALSE(d.ConcreteSpecField()->isEnabled());
    EXPECT_TRUE(s.field(In::GridPoints).isEnabled());
    EXPECT_TRUE(s.field(In::SlopeAngle).isEnabled());
    for (QPushButton* b : {d.MortarReferenceButton(), d.FactorReferenceButton(), d.AnchorReferenceButton(),
                           d.ConcreteReferenceButton()}) {
        EXPECT_TRUE(b->isEnabled());
        EXPECT_EQ(b->text(), QStringLiteral("参考値"));
    }
    // The table gets its kinds and units at every opening.
    EXPECT_EQ(d.Work().table.GetItemText(1, 6), "水切りコンクリート延長");
    // GetItemText takes the column first, then the row, both from 0: column 1 is the kind and
    // column 4 the unit, and row 3 is the grid points.
    EXPECT_EQ(d.Work().table.GetItemText(4, 3), "ヶ所");
    EXPECT_EQ(s.table.GetItemText(1, 6), "") << "the caller's table only on OK";
}

TEST(CribQuantityDialog, CaptionsAreTheirInputsBuddies)
{
    QtyDlgTestSetup s;
    s.open();
    CCom106_Dlg3& d = s.dialog;
    const std::vector<std::pair<QString, QWidget*>> cases{
        {QStringLiteral("La ＝"), d.Field(In::VerticalLength)}, {QStringLiteral("縦枠長"), d.Field(In::VerticalLength)},
        {QStringLiteral("Lo ＝"), d.Field(In::TotalLength)},    {QStringLiteral("N ＝"), d.Field(In::GridPoints)},
        {QStringLiteral("h ＝"), d.Field(In::FrameHeight)},     {QStringLiteral("Wm ＝"), d.Field(In::RebarUnitMass)},
        {QStringLiteral("K ："), d.Field(In::MortarFactor)},    {QStringLiteral("Km ："), d.Field(In::RebarFactor)},
        {QStringLiteral("Nb ＝"), d.Field(In::SubAnchors)},     {QStringLiteral("Ao ＝"), d.Field(In::SlopeArea)},
        {QStringLiteral("n ："), d.Field(In::Gradient)},        {QStringLiteral("Lf ＝"), d.Field(In::DeductedLength)},
        {QStringLiteral("モルタル規格"), d.MortarSpecField()},  {QStringLiteral("規格"), d.ConcreteSpecField()},
    };
    for (const auto& [caption, input] : cases)
        EXPECT_EQ(qtyDlgTestBuddy(d, caption), input) << caption.toStdString();
    // Decimals and ranges of the fields.
    const std::vector<std::tuple<In, int, double, double>> formats{
        {In::VerticalLength, 2, 0.0, 9999.99}, {In::GridPoints, 0, 0.0, 99999999.0},
        {In::RebarUnitMass, 3, 0.0, 99.999},   {In::MortarFactor, 3, 0.0, 1.0},
        {In::SubAnchors, 0, 0.0, 999999999.0}, {In::DeductedLength, 2, -9999.99, 9999.99},
    };
    // Lf is the one listed field whose range goes below zero, to -9999.99. The bounds are compared
    // exactly, so they have to be set as the same decimal numbers.
    for (const auto& [input, decimals, lo, hi] : formats) {
        const widgets::NumberBox& box = *d.Field(input)->numberBox();
        EXPECT_EQ(box.decimals(), decimals) << static_cast<int>(input);
        EXPECT_EQ(box.minimum(), lo) << static_cast<int>(input);
        EXPECT_EQ(box.maximum(), hi) << static_cast<int>(input);
    }
    // Read-only rather than disabled: the angle is worked out from n and is not an entry, yet its
    // field is enabled even while the drain-cut group is off.
    EXPECT_TRUE(d.Field(In::SlopeAngle)->numberBox()->isReadOnly());
    CColorTextButton& help = *d.ExplanationButton();
    EXPECT_EQ(help.text(), QStringLiteral("解説"));
    EXPECT_EQ(help.backColor(), QColor(200, 255, 255));
    EXPECT_EQ(help.textColor(), QColor(0, 64, 255));
    EXPECT_EQ(help.disabledTextColor(), QColor(128, 128, 128));
    EXPECT_EQ(help.frameWidth(), 2);
}

TEST(CribQuantityDialog, OpensWithTheRecordsValues)
{
    // As the quantity setting registers them, and a total that is not the
    // sum: the fields show every value, Lo the sum of La and Lb.
    QtyDlgTestSetup s;
    s.input.verticalLength = 120.5;
    s.input.horizontalLength = 80.0;
    s.input.totalLength = 10.0;
    s.input.gridPoints = 50;
    s.input.subAnchors = 100;
    s.input.gradient = 1.0;
    s.input.mortarSpec = "σck＝21N/mm2";
    // Ticks the drain-cut group, without which the gradient field checked below would be disabled.
    s.input.showDrainCut = 1;
    s.input.subAnchorDiameter = 2;
    s.open();
    EXPECT_EQ(s.field(In::VerticalLength).GetValueDouble(), 120.5);
    EXPECT_EQ(s.field(In::HorizontalLength).GetValueDouble(), 80.0);
    EXPECT_EQ(s.field(In::TotalLength).GetValueDouble(), 200.5);
    EXPECT_EQ(s.field(In::GridPoints).GetIntValue(), 50);
    EXPECT_EQ(s.field(In::SubAnchors).GetIntValue(), 100);
    EXPECT_EQ(s.field(In::SlopeAngle).GetValueDouble(), 45.0);
    EXPECT_EQ(s.dialog.MortarSpecField()->GetValueText(), QStringLiteral("σck＝21N/mm2"));
    EXPECT_TRUE(s.dialog.DrainCutBox()->isChecked());
    EXPECT_TRUE(s.field(In::Gradient).isEnabled());
    EXPECT_EQ(s.dialog.SubAnchorDiameterBox()->currentText(), QStringLiteral("D16"));
    EXPECT_EQ(s.dialog.Work().input.horizontalLength, 80.0);
}

TEST(CribQuantityDialog, TotalFollowsTheTwoLengths)
{
    QtyDlgTestSetup s;
    // With 0 the total is the entry and the two parts are off, the reverse of the default.
    s.input.separateLengths = 0;
    s.input.totalLength = 150.0;
    s.open();
    EXPECT_FALSE(s.dialog.SeparateBox()->isChecked());
    EXPECT_TRUE(s.field(In::TotalLength).isEnabled());
    EXPECT_FALSE(s.field(In::VerticalLength).isEnabled());

    // Switching to separate lengths must not wipe the total: a sum is formed once both La and Lb
    // hold a value. La alone leaves 150.0, and 80 in Lb then gives 120.5 + 80 = 200.5.
    s.dialog.SeparateBox()->click();
    EXPECT_EQ(s.field(In::TotalLength).GetValueDouble(), 150.0) << "La and Lb empty: Lo unchanged";
    EXPECT_FALSE(s.field(In::TotalLength).isEnabled());
    s.type(In::VerticalLength, QStringLiteral("120.5"));
    EXPECT_EQ(s.field(In::TotalLength).GetValueDouble(), 150.0) << "Lb still empty";
    s.type(In::HorizontalLength, QStringLiteral("80"));
    EXPECT_EQ(s.field(In::TotalLength).GetValueDouble(), 200.5);

    s.dialog.SeparateBox()->click();
    EXPECT_FALSE(s.field(In::VerticalLength).isEnabled());
    EXPECT_FALSE(s.field(In::HorizontalLength).isEnabled());
    EXPECT_TRUE(s.field(In::TotalLength).isEnabled());
    EXPECT_EQ(s.field(In::TotalLength).GetValueDouble(), 200.5) << "Lo keeps the last sum";
}

TEST(CribQuantityDialog, GroupsSwitchTheirInputs)
{
    QtyDlgTestSetup s;
    s.open();
    CCom106_Dlg3& d = s.dialog;
    // setChecked, because the box is still disabled and click() does nothing on a disabled button.
    d.CorrectionBox()->setChecked(true);
    d.DrainCutBox()->click();
    EXPECT_FALSE(s.field(In::MortarFactor).isEnabled()) << "補正係数 without 吹付材";
    EXPECT_TRUE(s.field(In::Gradient).isEnabled());
    EXPECT_TRUE(d.ConcreteSpecField()->isEnabled());
    // The factors need both boxes. The correction box was ticked before, so ticking shotcrete is
    // what switches them on.
    d.ShotcreteBox()->click();
    EXPECT_TRUE(d.RebarDiameterBox()->isEnabled());
    EXPECT_TRUE(s.field(In::MortarFactor).isEnabled());
    EXPECT_TRUE(s.field(In::RebarFactor).isEnabled());
    d.AnchorsBox()->click();
    EXPECT_TRUE(d.SubAnchorDiameterBox()->isEnabled());
    EXPECT_TRUE(s.field(In::SubAnchorLength).isEnabled());
    d.InnerAreaBox()->click();
    EXPECT_TRUE(s.field(In::SlopeArea).isEnabled());
    d.ShotcreteBox()->click();
    EXPECT_FALSE(s.field(In::FormworkFactor).isEnabled());
    EXPECT_FALSE(d.CorrectionBox()->isEnabled());
}

TEST(CribQuantityDialog, SlopeAngleAndUnitMassFollowTheirInputs)
{
    QtyDlgTestSetup s;
    s.open();
    s.dialog.DrainCutBox()->click();
    // The angle is atan(1 / n) in degrees to two decimals: n = 1 gives 45.00 and n = 1.5 gives
    // 33.69. An empty n gives 0 instead of dividing.
    const std::vector<std::pair<QString, double>> angles{
        {QStringLiteral("1"), 45.00}, {QStringLiteral("1.5"), 33.69}, {QString(), 0.0}};
    for (const auto& [n, angle] : angles) {
        s.type(In::Gradient, n);
        EXPECT_EQ(s.field(In::SlopeAngle).GetValueDouble(), angle) << n.toStdString();
    }

    s.dialog.ShotcreteBox()->click();
    s.type(In::RebarUnitMass, QStringLiteral("7.5"));
    // Choosing a diameter overwrites the mass typed before: index 1 is D13 with 0.995, index 11 is
    // D51 with 15.9. A mass of the user's own must therefore be typed after the choice.
    qtyDlgTestChoose(*s.dialog.RebarDiameterBox(), 1);
    EXPECT_EQ(s.field(In::RebarUnitMass).GetValueDouble(), 0.995) << "D13 over the typed value";
    qtyDlgTestChoose(*s.dialog.RebarDiameterBox(), 11);
    EXPECT_EQ(s.field(In::RebarUnitMass).GetValueDouble(), 15.9);
}

TEST(CribQuantityDialog, ReferenceValuesGoIntoTheFields)
{
    QtyDlgTestSetup s;
    s.open();
    CCom106_Dlg3& d = s.dialog;
    QStringList opened;
    // The runner takes the place of exec(): it acts on the window and returns its result, so no
    // modal loop waits. The dialog takes the values over when the result is Accepted.
    d.SetRunner([&](QDialog& window) {
        opened << window.objectName();
        if (auto* table = qobject_cast<ReferenceTableDialog*>(&window)) {
            // setActiveCell takes the column, then the row, with data rows from 1. Row 5 is F500,
            // which AnchorReferenceAt(5) gives as indexes 3 and 2 with lengths 1000 and 800: D19
            // and D16.
            if (table->Kind() == ReferenceTableKind::Anchors)
                table->ShownGrid()->setActiveCell(1, 5);
            // One window class serves both name lists. Mode 0, opened from the mortar button,
            // takes row 3 and mode 1 takes row 2, so mixing the modes up would show in the fields.
            if (table->Kind() == ReferenceTableKind::SpecNames)
                table->ShownGrid()->setActiveCell(1, table->Mode() == 0 ? 3 : 2);
            // Here the source is the choice, not a row: index 1 stands for 0.33, 0.18 and 0.21.
            if (table->Kind() == ReferenceTableKind::CorrectionFactors)
                table->SourceBox()->setCurrentIndex(1);
            table->accept();
            return table->result();
        }
        EXPECT_EQ(window.windowTitle(), QStringLiteral("控除延長の解説"));
        return static_cast<int>(QDialog::Rejected);
    });
    d.AnchorReferenceButton()->click();
    EXPECT_EQ(s.field(In::MainAnchorLength).GetIntValue(), 1000);
    EXPECT_EQ(s.field(In::SubAnchorLength).GetIntValue(), 800);
    EXPECT_EQ(d.MainAnchorDiameterBox()->currentText(), QStringLiteral("D19"));
    EXPECT_EQ(d.SubAnchorDiameterBox()->currentText(), QStringLiteral("D16"));
    d.FactorReferenceButton()->click();
    EXPECT_EQ(s.field(In::MortarFactor).GetValueDouble(), 0.33);
    EXPECT_EQ(s.field(In::FormworkFactor).GetValueDouble(), 0.18);
    EXPECT_EQ(s.field(In::RebarFactor).GetValueDouble(), 0.21);
    d.MortarReferenceButton()->click();
    EXPECT_EQ(d.MortarSpecField()->GetValueText(), QStringLiteral("σck＝18N/mm2"));
    d.ConcreteReferenceButton()->click();
    EXPECT_EQ(d.ConcreteSpecField()->GetValueText(), QStringLiteral("18-8-40"));
    d.ExplanationButton()->click();
    EXPECT_EQ(opened, (QStringList{QStringLiteral("CCom106_Dlg3_2"), QStringLiteral("CCom106_SanHosei"),
                                   QStringLiteral("CCom106_SanKikaku"), QStringLiteral("CCom106_SanKikaku"),
                                   QStringLiteral("CCom106_Kaisetu")}));

    // Cancel in a reference window changes nothing.
    d.SetRunner([](QDialog& window) {
        // Moves to row 1 before rejecting. Had that choice been taken over, the main length would
        // turn from 1000 to 500 and the auxiliary diameter from D16 to D10, so the unchanged
        // fields prove something.
        if (auto* table = qobject_cast<ReferenceTableDialog*>(&window))
            table->ShownGrid()->setActiveCell(1, 1);
        window.reject();
        return window.result();
    });
    d.AnchorReferenceButton()->click();
    d.FactorReferenceButton()->click();
    d.MortarReferenceButton()->click();
    EXPECT_EQ(s.field(In::MainAnchorLength).GetIntValue(), 1000);
    EXPECT_EQ(d.SubAnchorDiameterBox()->currentText(), QStringLiteral("D16"));
    EXPECT_EQ(s.field(In::MortarFactor).GetValueDouble(), 0.33);
    EXPECT_EQ(d.MortarSpecField()->GetValueText(), QStringLiteral("σck＝18N/mm2"));
}

// The frame every OK case starts from: lengths, grid points, section.
void qtyDlgTestFrame(QtyDlgTestSetup& s)
{
    // The two lengths add up to Lo = 200.50. The grid points and the width matter later: the
    // crossings take 50 x 0.200 = 10.00 off, which leaves L = 190.50, and V is 190.50 x 0.200 x
    // 0.200 = 7.620.
    s.field(In::VerticalLength).SetValueDouble(120.5);
    s.field(In::HorizontalLength).SetValueDouble(80.0);
    s.field(In::GridPoints).SetIntValue(50);
    s.field(In::FrameWidth).SetIntValue(200);
    s.field(In::FrameHeight).SetIntValue(200);
}

TEST(CribQuantityDialog, OkBuildsTheHandCheckedTable)
{
    QtyDlgTestSetup s;
    s.open();
    CCom106_Dlg3& d = s.dialog;
    qtyDlgTestFrame(s);
    d.ShotcreteBox()->click();
    qtyDlgTestChoose(*d.RebarDiameterBox(), 1); // D13, Wm 0.995
    // Two bars on each side, shown as 2×2段, make four. The mass expected is 200.50 x 4 x 0.995 =
    // 797.99, on the full Lo and not on L.
    s.field(In::RebarsPerSide).SetIntValue(2);
    d.AnchorsBox()->click();
    d.MainAnchorDiameterBox()->setCurrentIndex(2); // D16
    s.field(In::MainAnchorLength).SetIntValue(500);
    s.field(In::MainAnchors).SetIntValue(50);
    d.SubAnchorDiameterBox()->setCurrentIndex(0); // D10
    s.field(In::SubAnchorLength).SetIntValue(300);
    s.field(In::SubAnchors).SetIntValue(100);
    d.InnerAreaBox()->click();
    // The 294.50 expected is 350.00 less the frame, 190.50 x 0.200 = 38.10, and less the drain
    // cut, 58.00 x 0.300 = 17.40.
    s.field(In::SlopeArea).SetValueDouble(350.0);
    d.DrainCutBox()->click();
    s.field(In::Gradient).SetValueDouble(1.5);
    // Lw is 190.50 - 120.50 - 12.00 = 58.00. The width hw is 0.200 x 1.5 = 0.300, and the
    // triangular section gives Vw = 58.00 x 0.300 x 0.200 / 2 = 1.74.
    s.field(In::DeductedLength).SetValueDouble(12.0);

    d.OkButton()->click();
    EXPECT_TRUE(s.messages.isEmpty()) << s.messages.join(QStringLiteral("|")).toStdString();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(s.input.totalLength, 200.5);
    EXPECT_EQ(s.input.rebarUnitMass, 0.995);
    EXPECT_EQ(s.input.mainAnchorDiameter, 2);
    EXPECT_EQ(s.input.subAnchorDiameter, 0);
    EXPECT_EQ(s.input.showDrainCut, 1);
    EXPECT_EQ(s.input.slopeAngle, 33.69);
    // row, column, text (L 190.50, V 7.620, W 797.99, Lw 58.00, hw 0.300,
    // Vw 1.74, A 294.50)
    const std::vector<std::tuple<int, int, std::string>> cells{
        {2, 5, "200.50 "},  {3, 5, "50    "},        {4, 5, "190.50 "},  {8, 5, "7.620"},   {9, 2, "200×200用"},
        {10, 5, "797.99 "}, {10, 2, "D13-2×2段"},    {11, 2, "D16-500"}, {11, 5, "50    "}, {12, 2, "D10-300"},
        {12, 5, "100    "}, {6, 5, "58.00 "},        {7, 5, "0.300"},    {14, 5, "1.74 "},  {13, 5, "294.50 "},
        {14, 2, "18-8-25"}, {8, 2, "f'ck＝18N/mm2"}, {0, 1, "縦枠長"},   {13, 4, "m2"},
    };
    // The cases list the row first, GetItemText wants the column first. Trailing blanks are part
    // of the text: they fill the places up to three decimals, so 7.620 has none, 200.50 has one
    // and a whole number has four.
    for (const auto& [row, col, text] : cells)
        EXPECT_EQ(s.table.GetItemText(col, row), text) << "row " << row << " column " << col;
    EXPECT_EQ(s.table.GetUseRowCount(), 15);
}

TEST(CribQuantityDialog, AFailedCheckSaysSoAndStaysOpen)
{
    QtyDlgTestSetup s;
    const WAKU_INPUTDATA before = s.input;
    const CWakuSuuryouHyouData tableBefore = s.table;
    s.open();
    CCom106_Dlg3& d = s.dialog;
    d.show();
    qtyDlgTestFrame(s);
    d.AnchorsBox()->click();
    d.MainAnchorDiameterBox()->setCurrentIndex(2);
    s.field(In::MainAnchorLength).SetIntValue(500);
    s.field(In::MainAnchors).SetIntValue(50);
    s.field(In::SubAnchorLength).SetIntValue(300);
    s.field(In::SubAnchors).SetIntValue(100);
    d.OkButton()->click();
    EXPECT_EQ(s.messages, QStringList{QStringLiteral("値が正しくないか、入力されていません。")})
        << "no auxiliary diameter";
    EXPECT_TRUE(d.isVisible());
    EXPECT_NE(d.result(), QDialog::Accepted);
    EXPECT_EQ(s.input, before);
    EXPECT_EQ(s.table, tableBefore);

    // Chosen now, the same OK passes.
    d.SubAnchorDiameterBox()->setCurrentIndex(0);
    d.OkButton()->click();
    // Still the one message from before: the second OK adds none. Index 0 counts as a choice.
    EXPECT_EQ(s.messages.size(), 1);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(s.input.subAnchors, 100);
}

TEST(CribQuantityDialog, AnEntryOutsideItsRangeIsRefusedOnOk)
{
    QtyDlgTestSetup s;
    s.open();
    qtyDlgTestFrame(s);
    // K takes entries once both boxes are ticked. Shotcrete comes first, since it enables the
    // correction box for click().
    s.dialog.ShotcreteBox()->click();
    s.dialog.CorrectionBox()->click();
    s.dialog.show();
    // Typed, not left yet: OK commits it and the field refuses (K is at
    // most 1; its digits let 5 be typed).
    QLineEdit* edit = s.field(In::MortarFactor).numberBox()->lineEdit();
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, QStringLiteral("5"));
    // The typed text is still uncommitted at this point. accept() has to commit it first and stop
    // on the refusal, or the check would run without the new entry.
    s.dialog.accept();
    EXPECT_NE(s.dialog.result(), QDialog::Accepted);
    // The height was entered as 200 and is valid, yet it is not written: one refused field holds
    // back the others too.
    EXPECT_EQ(s.input.frameHeight, kUnsetInt) << "nothing written back";
    ASSERT_EQ(s.fieldMessages.messages.size(), 1u);
    EXPECT_EQ(s.fieldMessages.messages[0].text, "0 から 1 までの値を入力してください。");
    EXPECT_TRUE(s.messages.isEmpty()) << "the check did not run";
}

TEST(CribQuantityDialog, CorrectionWithoutShotcreteIsIgnored)
{
    QtyDlgTestSetup s;
    s.open();
    qtyDlgTestFrame(s);
    s.dialog.CorrectionBox()->setChecked(true);
    s.dialog.accept();
    EXPECT_TRUE(s.messages.isEmpty());
    EXPECT_EQ(s.dialog.result(), QDialog::Accepted);
    // The tick is saved although the group is off, and the empty K, Kt and Km do not fail the
    // check. Row 8, the mortar volume, stays unused.
    EXPECT_EQ(s.input.correctionOn, 1);
    EXPECT_EQ(s.table.GetRowUse(8), 0);
}

TEST(CribQuantityDialog, DrainCutOnTheTotalAsksForLa)
{
    // The drain-cut length is taken from La: with only the total entered,
    // ticking 水切りコンクリート switches La on and OK asks for it.
    QtyDlgTestSetup s;
    s.input.separateLengths = 0;
    s.open();
    CCom106_Dlg3& d = s.dialog;
    s.field(In::TotalLength).SetValueDouble(200.5);
    s.field(In::GridPoints).SetIntValue(50);
    s.field(In::FrameWidth).SetIntValue(200);
    s.field(In::FrameHeight).SetIntValue(200);
    EXPECT_FALSE(s.field(In::VerticalLength).isEnabled());
    d.DrainCutBox()->click();
    EXPECT_TRUE(s.field(In::VerticalLength).isEnabled());
    EXPECT_FALSE(s.field(In::HorizontalLength).isEnabled());
    s.field(In::Gradient).SetValueDouble(1.5);
    s.field(In::DeductedLength).SetValueDouble(12.0);
    d.accept();
    EXPECT_EQ(s.messages.size(), 1) << "La not entered";
    EXPECT_NE(d.result(), QDialog::Accepted);

    // La serves the drain cut here. In this mode it must not start the summing that two separate
    // lengths would.
    s.type(In::VerticalLength, QStringLiteral("120.5"));
    EXPECT_EQ(s.field(In::TotalLength).GetValueDouble(), 200.5) << "the total is not a sum here";
    d.accept();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // Lw = L - La - Lf = 190.50 - 120.50 - 12.00.
    EXPECT_EQ(s.table.GetItemText(5, 6), "58.00 ");
    EXPECT_EQ(s.input.totalLength, 200.5);
}

TEST(CribQuantityDialog, CancelWritesNothing)
{
    QtyDlgTestSetup s;
    // The field shows this 7, then gets 50 from the frame helper; the record must still hold 7
    // after Cancel.
    s.input.gridPoints = 7;
    const WAKU_INPUTDATA before = s.input;
    const CWakuSuuryouHyouData tableBefore = s.table;
    s.open();
    EXPECT_EQ(s.field(In::GridPoints).GetIntValue(), 7);
    qtyDlgTestFrame(s);
    s.dialog.ShotcreteBox()->click();
    s.dialog.CancelButton()->click();
    EXPECT_EQ(s.dialog.result(), QDialog::Rejected);
    EXPECT_EQ(s.input, before);
    EXPECT_EQ(s.table, tableBefore);
}

TEST(CribQuantityDialog, EnterMovesOnExceptOnButtonsAndCheckBoxes)
{
    QtyDlgTestSetup s;
    s.open();
    CCom106_Dlg3& d = s.dialog;
    int references = 0;
    // The runner rejects each window at once and counts it, so a press on a reference button is
    // seen without a modal loop.
    d.SetRunner([&](QDialog& window) {
        ++references;
        window.reject();
        return window.result();
    });
    // Counts how often OK went through. Enter in a dialog presses the default button unless the
    // key is handled earlier, so a count of 0 after a move shows that Enter did not close the
    // dialog.
    QSignalSpy accepted(&d, &QDialog::accepted);
    d.show();
    d.activateWindow();
    QCoreApplication::processEvents();
    // The focus checks need an active window, and some platforms do not activate one. The test is
    // then skipped, as those checks would say nothing about the dialog.
    if (QApplication::activeWindow() != &d) {
        GTEST_SKIP() << "the platform gives the window no focus";
    }

    // entry() is the inner widget that takes the keys and the focus, so the focus is compared with
    // it and not with the field around it.
    QWidget* la = s.field(In::VerticalLength).entry();
    la->setFocus();
    QTest::keyClicks(la, QStringLiteral("120.5"));
    QTest::keyClick(la, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), s.field(In::HorizontalLength).entry());
    EXPECT_EQ(accepted.count(), 0);

    // The form's order: the section, then the shotcrete group.
    s.field(In::FrameWidth).entry()->setFocus();
    QTest::keyClick(s.field(In::FrameWidth).entry(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), s.field(In::FrameHeight).entry());
    QTest::keyClick(s.field(In::FrameHeight).entry(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), d.ShotcreteBox());
    d.ShotcreteBox()->click();
    d.MortarSpecField()->entry()->setFocus();
    QTest::keyClick(d.MortarSpecField()->entry(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), d.MortarReferenceButton());
    d.RebarDiameterBox()->setFocus();
    QTest::keyClick(d.RebarDiameterBox(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), s.field(In::RebarUnitMass).entry()) << "Enter on a list moves on";
    EXPECT_EQ(accepted.count(), 0);

    d.AnchorReferenceButton()->setFocus();
    QTest::keyClick(d.AnchorReferenceButton(), Qt::Key_Return);
    EXPECT_EQ(references, 1) << "Enter on 参考値 presses it";
    EXPECT_EQ(accepted.count(), 0);

    // On a check box Enter keeps its dialog meaning: OK, refused here.
    d.InnerAreaBox()->setFocus();
    QTest::keyClick(d.InnerAreaBox(), Qt::Key_Return);
    // The message proves that OK was tried: the grid points and the section are still empty, so
    // the check fails and accepted stays at 0.
    EXPECT_EQ(s.messages, QStringList{QStringLiteral("値が正しくないか、入力されていません。")});
    EXPECT_EQ(accepted.count(), 0);
}

} // namespace
} // namespace tarvek::cad::slope
