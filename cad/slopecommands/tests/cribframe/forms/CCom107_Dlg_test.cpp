// The plate dialog: the pitches kept between runs, the plate's name, and
// the refused pitches.

#include "cad/slopecommands/forms/cribframe/CCom107_Dlg.h"

#include "cad/slopecommands/forms/common/CT_Edit.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace tarvek::cad::slope {
namespace {

// Finds a field through the caption the user sees: the first label whose text equals `caption`
// exactly gives its buddy widget. Null comes back both when no label matches and when the matching
// label has no buddy, so a caption tied to nothing fails the comparison with the real field.
QWidget* plateDlgBuddy(const QWidget& dlg, const QString& caption)
{
    for (QLabel* label : dlg.findChildren<QLabel*>())
        if (label->text() == caption)
            return label->buddy();
    return nullptr;
}

class Com107DlgTest : public ::testing::Test {
protected:
    // The dialog is built on this object and writes back into it on OK. Both pitches start at
    // 3000, which the cancel and refusal tests rely on.
    PlateLayoutSettings settings;
    QStringList shown;
    // Collects the refusal texts in `shown`, so a test can check both how many there were and what
    // they said.
    CCom107_Dlg::Message record = [this](QWidget*, const QString& text) { shown << text; };
};

TEST_F(Com107DlgTest, OpensOnTheKeptPitchesAndStoresThemOnOk)
{
    // Two values that differ from each other and from the default 3000, so crossed fields or an
    // ignored setting would show.
    settings.fPitchH = 1500.0;
    settings.fPitchV = 2000.0;
    CCom107_Dlg dlg(settings);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("独立板の配置"));
    EXPECT_EQ(plateDlgBuddy(dlg, QStringLiteral("横ピッチ")), dlg.PitchHField()->entry());
    EXPECT_EQ(plateDlgBuddy(dlg, QStringLiteral("縦ピッチ")), dlg.PitchVField()->entry());
    EXPECT_EQ(plateDlgBuddy(dlg, QStringLiteral("部品名")), dlg.PartNameField());
    EXPECT_DOUBLE_EQ(dlg.PitchHField()->GetValueDouble(), 1500.0);
    EXPECT_DOUBLE_EQ(dlg.PitchVField()->GetValueDouble(), 2000.0);

    dlg.PitchHField()->SetValueDouble(2500.0);
    dlg.PitchVField()->SetValueDouble(1000.0);
    dlg.OkButton()->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(settings.fPitchH, 2500.0);
    EXPECT_DOUBLE_EQ(settings.fPitchV, 1000.0);
}

TEST_F(Com107DlgTest, CancelKeepsThePitches)
{
    CCom107_Dlg dlg(settings);
    EXPECT_DOUBLE_EQ(dlg.PitchHField()->GetValueDouble(), 3000.0) << "the default";
    // 10 is a valid pitch, so it is the cancel that keeps it out of the settings, not a refusal.
    dlg.PitchHField()->SetValueDouble(10.0);
    dlg.CancelButton()->click();
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_DOUBLE_EQ(settings.fPitchH, 3000.0);
}

TEST_F(Com107DlgTest, PartNameIsThePathsLastElement)
{
    CCom107_Dlg dlg(settings);
    EXPECT_TRUE(dlg.PartNameField()->isReadOnly());
    dlg.SetPartName("独立板/Kke/独立板1000.dcp");
    EXPECT_EQ(dlg.PartName(), QStringLiteral("独立板1000.dcp"));
    // A backslash separates path elements just as a slash does.
    dlg.SetPartName("独立板\\Kke\\独立板1500.dcp");
    EXPECT_EQ(dlg.PartName(), QStringLiteral("独立板1500.dcp"));
}

TEST_F(Com107DlgTest, PitchesOfZeroOrLessOrNoneAreRefusedOnce)
{
    struct Case {
        int field; // 0 across, 1 up
        double value;
        const char* message;
    };
    // The last case is a field without a number, which has its own text; zero and negative pitches
    // share the other one.
    const Case cases[] = {
        {0, 0.0, kPlatePitchNotPositiveText},
        {1, 0.0, kPlatePitchNotPositiveText},
        {0, -1500.0, kPlatePitchNotPositiveText},
        {1, kUnsetDouble, "数値を入力してください。"},
    };
    // The settings are shared by the cases, but a refusal stores nothing, so each new dialog opens
    // on 3000 again. The other field gets the valid 1234, which leaves the tested field as the
    // sole cause of the refusal and must not be stored either.
    for (const Case& c : cases) {
        shown.clear();
        CCom107_Dlg dlg(settings);
        dlg.SetMessage(record);
        (c.field == 0 ? dlg.PitchHField() : dlg.PitchVField())->SetValueDouble(c.value);
        (c.field == 0 ? dlg.PitchVField() : dlg.PitchHField())->SetValueDouble(1234.0);
        dlg.OkButton()->click();
        EXPECT_NE(dlg.result(), QDialog::Accepted) << c.value;
        ASSERT_EQ(shown.size(), 1) << c.value;
        EXPECT_EQ(shown.front(), QString::fromUtf8(c.message));
        EXPECT_DOUBLE_EQ(settings.fPitchH, 3000.0) << "nothing stored";
        EXPECT_DOUBLE_EQ(settings.fPitchV, 3000.0) << "nothing stored";
    }
}

TEST_F(Com107DlgTest, TheCommandsDialogShowsThePlateAndStoresOnOk)
{
    CCom107DialogWindows windows;
    QString name;
    // RunPlateDialog blocks until the dialog closes, so the answer is queued first and runs inside
    // the dialog's own event loop.
    QTimer::singleShot(0, [&name] {
        auto* dlg = qobject_cast<CCom107_Dlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        name = dlg->PartName();
        dlg->PitchHField()->SetValueDouble(1500.0);
        dlg->OkButton()->click();
    });
    EXPECT_TRUE(windows.RunPlateDialog(settings, "/parts/独立板/Kke/独立板#1500.dcp"));
    EXPECT_EQ(name, QStringLiteral("独立板#1500.dcp"));
    EXPECT_DOUBLE_EQ(settings.fPitchH, 1500.0);

    QTimer::singleShot(0, [] {
        auto* dlg = qobject_cast<CCom107_Dlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        dlg->PitchHField()->SetValueDouble(10.0);
        dlg->CancelButton()->click();
    });
    // Runs on the same settings: the 1500 stored by the first run must outlive the cancelled 10.
    EXPECT_FALSE(windows.RunPlateDialog(settings, "x.dcp"));
    EXPECT_DOUBLE_EQ(settings.fPitchH, 1500.0);
}

} // namespace
} // namespace tarvek::cad::slope
