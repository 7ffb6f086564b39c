// The range command's dialogs and move window, offscreen.

#include "cad/slopecommands/forms/cribframe/CCom102_Dlg.h"
#include "cad/slopecommands/forms/cribframe/FrameMoveWindow.h"

#include "platform/cadcore/Layer.h"
#include "platform/cadcore/LineType.h"
#include "platform/cadhost/forms/DrawingPanels.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <vector>

namespace tarvek::cad::slope {
namespace {

// Checks the range command's settings dialog, its options dialog and the small window that
// switches between moving and rotating. Most tests construct a dialog on local settings, fill its
// fields and call accept directly, then read the settings and the messages collected by a sink.
// Refused input has to leave the settings as they were and give one message. The options write to
// the same settings object as soon as they are accepted, so cancelling the outer dialog afterwards
// does not undo them.
QWidget* rangeDlgTestBuddy(QWidget& dialog, const QString& caption)
{
    for (QLabel* label : dialog.findChildren<QLabel*>())
        if (label->text() == caption)
            return label->buddy();
    return nullptr;
}

// Collects the messages in order, so a test can check their number as well as their text. The hook
// holds a pointer to the sink, which is why the sink is declared before the dialog that uses it
// and so outlives it.
struct RangeDlgTestSink {
    std::vector<QString> shown;
    RangeFrameMessage hook()
    {
        return [this](QWidget*, const QString& text) { shown.push_back(text); };
    }
};

// The table is returned by value; the callers keep it in a local variable, because the dialogs are
// given its address.
CLTypeArray rangeDlgTestTypes()
{
    CLTypeArray t;
    t.SetDefaultLType();
    return t;
}

TEST(RangeFrameSettingsDialog, WidthTextIsCheckedAndStoredAsTyped)
{
    struct Case {
        const char* text;
        bool accepted;
    };
    // The three refused texts share one message in this dialog. "300mm" passes and is stored with
    // its unit.
    const Case cases[] = {{"abc", false}, {"0", false}, {".", false}, {"250", true}, {"300mm", true}};
    for (const Case& c : cases) {
        RangeFrameDialogSettings s;
        RangeDlgTestSink sink;
        // The width check needs neither line types nor layers, so both tables are left null.
        CCom102_Dlg1 dlg(s, nullptr, nullptr);
        dlg.SetMessage(sink.hook());
        dlg.WidthBox()->setEditText(QString::fromUtf8(c.text));
        // Calling accept takes the place of pressing OK. When a check fails the result does not
        // become Accepted.
        dlg.accept();
        EXPECT_EQ(dlg.result() == QDialog::Accepted, c.accepted) << c.text;
        if (c.accepted) {
            EXPECT_EQ(s.s_strWidth, c.text);
            EXPECT_TRUE(sink.shown.empty());
        } else {
            EXPECT_EQ(s.s_strWidth, "300") << "nothing stored";
            ASSERT_EQ(sink.shown.size(), 1u) << c.text;
            EXPECT_EQ(sink.shown[0], QString::fromUtf8(kFrameWidthNotSet));
        }
    }
}

TEST(RangeFrameSettingsDialog, PitchesWithinTheirRangeAndSwitchesStored)
{
    struct Case {
        const char* v;
        const char* h;
        bool accepted;
    };
    // The first case puts the two pitches on opposite limits, 500 and 5000. The others go one
    // below, one above, and give a text that is no number.
    const Case cases[] = {{"500", "5000", true}, {"499", "1500", false}, {"1500", "5001", false}, {"x", "1500", false}};
    for (const Case& c : cases) {
        RangeFrameDialogSettings s;
        RangeDlgTestSink sink;
        CCom102_Dlg1 dlg(s, nullptr, nullptr);
        dlg.SetMessage(sink.hook());
        // The pitch fields are found through their captions. A changed caption gives null, and the
        // assertions below then stop the test before the pointer is used.
        auto* v = qobject_cast<QLineEdit*>(rangeDlgTestBuddy(dlg, QStringLiteral("縦フレームのピッチ")));
        auto* h = qobject_cast<QLineEdit*>(rangeDlgTestBuddy(dlg, QStringLiteral("横フレームのピッチ")));
        ASSERT_NE(v, nullptr);
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(v->text(), QStringLiteral("1500"));
        v->setText(QString::fromUtf8(c.v));
        h->setText(QString::fromUtf8(c.h));
        // The boxes are ticked in the refused cases too, so an anchor flag still at 0 shows that a
        // bad pitch stops the whole store and not just the pitches.
        dlg.AnchorCheck()->setChecked(true);
        dlg.CentreCheck()->setChecked(true);
        dlg.accept();
        EXPECT_EQ(dlg.result() == QDialog::Accepted, c.accepted) << c.v << " " << c.h;
        if (c.accepted) {
            EXPECT_DOUBLE_EQ(s.s_dPitchV, 500.0);
            EXPECT_DOUBLE_EQ(s.s_dPitchH, 5000.0);
            EXPECT_EQ(s.s_nAnc, 1);
            EXPECT_EQ(s.s_nCenterLine, 1);
            EXPECT_EQ(s.s_nHaunch, 0);
        } else {
            EXPECT_DOUBLE_EQ(s.s_dPitchV, 1500.0);
            EXPECT_EQ(s.s_nAnc, 0);
            ASSERT_EQ(sink.shown.size(), 1u);
            EXPECT_EQ(sink.shown[0], RangeFrameRangeText(500, 5000));
        }
    }
}

TEST(RangeFrameSettingsDialog, OptionsConfirmedThenSettingsCancelledKeepTheOptions)
{
    RangeFrameDialogSettings s;
    const CLTypeArray types = rangeDlgTestTypes();
    CCom102_Dlg1 dlg(s, &types, nullptr);
    // The hook runs in place of the modal options dialog and accepts it, so the choices are in the
    // settings before the outer dialog is rejected.
    dlg.SetOptionHook([](CCom102_Dlg3& options) {
        options.Staggered()->setChecked(true);
        options.AnchorDiameter()->setText(QStringLiteral("300"));
        options.accept();
    });
    dlg.OnOption();
    dlg.reject();
    EXPECT_EQ(s.s_nArrange, 1);
    // The diameter stays at 300 as well: here numbers and choices are stored together by the
    // options' own accept.
    EXPECT_DOUBLE_EQ(s.s_dAncDia, 300.0);
}

TEST(RangeFrameOptionsDialog, FieldsChecksAndRows)
{
    RangeFrameDialogSettings s;
    s.s_nAncLType = -1;
    const CLTypeArray types = rangeDlgTestTypes();
    CLayerActivation layers;
    CCom102_Dlg3 dlg(s, &types, &layers);
    // A stored index of -1 selects the first row; 6 selects row 7.
    EXPECT_EQ(dlg.AnchorLType()->currentIndex(), 0);
    EXPECT_EQ(dlg.CentreLType()->currentIndex(), 7);
    EXPECT_EQ(dlg.DrainLType()->currentIndex(), 2);
    ASSERT_EQ(dlg.CentreLayer()->count(), 256);
    EXPECT_TRUE(dlg.CentreLayer()->itemText(0).startsWith(QStringLiteral("1 [ ")));
    // The layer list has no row for -1, so its row equals the stored index: 15 is row 15, whose
    // text begins with 16.
    EXPECT_EQ(dlg.CentreLayer()->currentIndex(), 15);
    EXPECT_EQ(rangeDlgTestBuddy(dlg, QStringLiteral("アンカー点の直径")), dlg.AnchorDiameter());
    EXPECT_EQ(rangeDlgTestBuddy(dlg, QStringLiteral("中心線のレイヤ")), dlg.CentreLayer());
    EXPECT_TRUE(dlg.AllPoints()->isChecked());

    struct Case {
        QLineEdit* field;
        const char* text;
    };
    // Out of range: the anchor 10-1000, the count 1-10, the drain height
    // 0.1-9999, the haunch above 0 and at most 1000.
    const std::vector<Case> refused{{dlg.AnchorDiameter(), "9"}, {dlg.AnchorDiameter(), "1001"},
                                    {dlg.SubAnchorCount(), "0"}, {dlg.SubAnchorCount(), "11"},
                                    {dlg.DrainHeight(), "0.05"}, {dlg.HaunchSize(), "0"},
                                    {dlg.HaunchSize(), "-5"},    {dlg.HaunchSize(), "1000.5"}};
    // A refusal is tested on a fresh dialog and fresh settings, so one case cannot affect the next
    // and the outer dialog stays unchanged for the steps after the loop.
    for (const Case& c : refused) {
        RangeDlgTestSink sink;
        RangeFrameDialogSettings fresh;
        CCom102_Dlg3 one(fresh, &types, &layers);
        one.SetMessage(sink.hook());
        // The pointers in the table belong to the outer dialog and serve as keys for picking the
        // same field in the new one. The last branch takes whatever is left as the haunch, so a
        // case for another field needs its own branch here.
        QLineEdit* field = c.field == dlg.AnchorDiameter()   ? one.AnchorDiameter()
                           : c.field == dlg.SubAnchorCount() ? one.SubAnchorCount()
                           : c.field == dlg.DrainHeight()    ? one.DrainHeight()
                                                             : one.HaunchSize();
        field->setText(QString::fromUtf8(c.text));
        one.accept();
        EXPECT_NE(one.result(), QDialog::Accepted) << c.text;
        EXPECT_EQ(sink.shown.size(), 1u) << c.text;
        EXPECT_DOUBLE_EQ(fresh.s_dAncDia, 200.0);
        EXPECT_DOUBLE_EQ(fresh.s_dHaunch, 141.0);
    }

    // The outer dialog still has its first values, so from here on accepted input is tested. Layer
    // row 3 is stored as 3, but line type row 4 is stored as 3.
    dlg.CentreLayer()->setCurrentIndex(3);
    dlg.DrainLType()->setCurrentIndex(4);
    dlg.SubAnchors()->setChecked(true);
    dlg.SubAnchorCount()->setText(QStringLiteral("3"));
    // 1000 is the highest haunch allowed; 1000.5 was refused above.
    dlg.HaunchSize()->setText(QStringLiteral("1000"));
    dlg.accept();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(s.s_nCenterLayer, 3);
    EXPECT_EQ(s.s_nDrainLType, 3);
    // The anchor list was not touched, so -1 has gone to row 0 and come back unchanged.
    EXPECT_EQ(s.s_nAncLType, -1);
    EXPECT_EQ(s.s_nSubAnc, 1);
    EXPECT_EQ(s.s_nSubAncCount, 3);
    EXPECT_DOUBLE_EQ(s.s_dHaunch, 1000.0);
}

TEST(RangeFrameMoveWindow, OpensInMoveModeWithoutACloseBox)
{
    // The second run shows that the mode belongs to one window: the first run ends in rotate mode,
    // and a mode shared between windows would make the next one open with 0.
    for (int run = 0; run < 2; ++run) {
        FrameMoveWindow w;
        EXPECT_EQ(w.GetMode(), 1);
        EXPECT_TRUE(w.MoveButton()->isChecked());
        EXPECT_FALSE(w.RotateButton()->isChecked());
        EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        // Qt::Tool is made of several bits and testFlag asks for the full set, so a plain dialog
        // or popup would not pass.
        EXPECT_TRUE(w.windowFlags().testFlag(Qt::Tool));
        w.RotateButton()->click();
        EXPECT_EQ(w.GetMode(), 0);
        EXPECT_TRUE(w.RotateButton()->isChecked());
        EXPECT_FALSE(w.MoveButton()->isChecked());
        w.RotateButton()->click();
        EXPECT_EQ(w.GetMode(), 0) << "pressing the pressed button keeps the mode";
        EXPECT_TRUE(w.RotateButton()->isChecked());
        w.MoveButton()->click();
        EXPECT_EQ(w.GetMode(), 1);
        // Left in rotate mode: the next window still opens in move mode.
        w.RotateButton()->click();
    }
}

} // namespace
} // namespace tarvek::cad::slope
