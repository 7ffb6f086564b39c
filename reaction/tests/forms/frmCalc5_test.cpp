// The steel wale settings dialog through the library's ExecCalcKH: the
// derived spacings of the concentrated load, the check before a calculation
// (with the refusals of stored values outside the boxes' ranges), the
// one-member conversion, and the records each closing button hands back,
// with the member results opened on the records the dialog stored.

#include "reaction/forms/steelwale/frmCalc5.h"

#include "common/MessageSink.h"
#include "common/notentered.h"
#include "platform/widgets/NumberBox.h"
#include "platform/widgets/SpreadGrid.h"
#include "reaction/engine/clsHanryoku.h"
#include "reaction/forms/HanryokuForms.h"
#include "reaction/forms/steelwale/frmKHRes1.h"
#include "reaction/tests/AllowableStressBodies.h"
#include "reaction/tests/HanryokuStateAccess.h"
#include "reaction/tests/SteelWaleHandCase.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace tarvek::reaction::forms::calc5_test {
namespace {

// The program's windows, with a result window that records the records it
// was opened on instead of opening.
class RecordingForms : public HanryokuForms {
public:
    std::vector<typHanInf> seen;
};

// Queues work on a window that is about to open. Call it before the call that opens the window,
// because that call returns only when the window closes; the timer then fires in the window's own
// event loop.
template <class W> void OnVisible(const std::function<void(W&)>& act)
{
    // act is copied into the timer's lambda, which runs after this function has returned.
    QTimer::singleShot(0, [act] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<W*>(w); d != nullptr && d->isVisible()) {
                act(*d);
                // Leaves at once, because act may have closed or destroyed windows that the loop
                // would visit next.
                return;
            }
        ADD_FAILURE() << "the window did not open";
    });
}

// Index 0 calculates, 1 is OK and 2 is cancel.
void press(QWidget& d, int index)
{
    d.findChild<QPushButton*>(QStringLiteral("cmdButton_%1").arg(index))->click();
}

widgets::NumberBox& box(QWidget& d, const char* name)
{
    return *d.findChild<widgets::NumberBox*>(QString::fromUtf8(name));
}

QString label(QWidget& d, const char* name)
{
    return d.findChild<QLabel*>(QString::fromUtf8(name))->text();
}

class Calc5Test : public ::testing::Test {
protected:
    Calc5Test()
    {
        lib.SetWindows(&forms);
        lib.SIunit(true);
        HanryokuState& st = MutableState(lib);
        st.Tables.SteelAllowableSS400 = testbodies::ss400();
        HSectionRow h;
        h.IsSelect = true;
        // One selected row, together with a section count of 1, leaves a single candidate; the
        // result window is therefore expected to have one row.
        h.Values = {300, 300, 300, 300, 10, 15, 18, 119.8, 94.0, 0, 0, 1360, 450};
        st.Tables.HSectionTable[0] = h;
        st.Tables.SteelSectionCount = {1, 0};
        rec = HandCase();
        // Both start as not entered, so values found here after a run can only have come from the
        // dialog.
        rec2.KH_S_lr = kNotEnteredSingle;
        rec2.KH_S_LB = kNotEnteredSingle;
    }

    // A function and not a stored record, so that a test can go back to the unchanged case before
    // each variation.
    static typHanInf HandCase()
    {
        typHanInf r;
        r.Type_Han = 0;
        testbodies::steelWaleHandLoads(r);
        r.KH_Sabishiro = 0.0f;
        r.AlfaLimit1 = 0.0f;
        r.AlfaLimit2 = 45.0f;
        return r;
    }

    // Returns the main record as the dialog hands it back, while rec2 and ok are passed along for
    // the call to write to. ok tells whether anything was handed back.
    typHanInf run(const std::function<void(frmCalc5&)>& act)
    {
        OnVisible<frmCalc5>(act);
        return lib.ExecCalcKH(rec, rec2, ok);
    }

    RecordingMessageSink sink;
    clsHanryoku lib{sink};
    RecordingForms forms;
    typHanInf rec{};
    typHan2Inf rec2{};
    bool ok = false;
};

TEST_F(Calc5Test, HandCaseCalculatesOnTheStoredRecordsAndComesBackThroughExecCalcKH)
{
    rec.KH_Honsuu = 1; // older data of a single member
    const typHanInf back = run([&](frmCalc5& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("鋼製腹起こし計算設定"));
        // Queued from inside the open dialog and before the press, since the calculation opens the
        // result window on top and waits for it.
        OnVisible<frmKHRes1>([&](frmKHRes1& r) {
            // n and m entered: the forces of the hand case show at once.
            EXPECT_EQ(label(r, "lblMx1max"), QStringLiteral("38.97"));
            EXPECT_EQ(label(r, "lblSx1max"), QStringLiteral("97.43"));
            EXPECT_EQ(label(r, "lblMx2max"), QStringLiteral("38.97"));
            EXPECT_EQ(label(r, "lblSx2max"), QStringLiteral("97.43"));
            EXPECT_EQ(label(r, "lblMymax"), QStringLiteral("75.00"));
            EXPECT_EQ(label(r, "lblSymax"), QStringLiteral("75.00"));
            EXPECT_EQ(label(r, "lblSigmaSa"), QStringLiteral("140.0 "));
            ASSERT_EQ(r.Rows().size(), 1u);
            // Closes the result window; without this the press of the calculation button would not
            // return.
            r.findChild<QPushButton*>(QStringLiteral("cmdKHRES1_27"))->click();
        });
        press(d, 0);
        // The one-member notice came once, before the results.
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].caption, "入力条件エラー");
        // The conversion from 1 to 0 is already in the dialog's record, before any closing button.
        EXPECT_EQ(d.Record().KH_Honsuu, 0);
        // The count is now 0, so the second calculation has nothing to convert and the number of
        // messages stays at one.
        OnVisible<frmKHRes1>([](frmKHRes1& r) { r.findChild<QPushButton*>(QStringLiteral("cmdKHRES1_27"))->click(); });
        press(d, 0);
        EXPECT_EQ(sink.messages.size(), 1u);
        press(d, 2); // キャンセル after 計算
    });
    // Cancel does not undo a calculation: the records stored by it are handed back and ok is true.
    EXPECT_TRUE(ok);
    EXPECT_EQ(back.KH_Honsuu, 0);
    EXPECT_EQ(back.KH_Td, 300.0f);
    EXPECT_EQ(back.Han_Title, "現場打コンクリート枠");
    // The selected result stays in the library's state after the dialog is gone, and matches the
    // 140.0 shown in the window.
    EXPECT_FLOAT_EQ(lib.State().KHKekkaSel.SigmaSa, 140.0f);
}

TEST_F(Calc5Test, OkStoresWithoutACheckAndCancelAloneHandsNothingBack)
{
    // A missing force would be a reason to complain, so the empty message list shows that OK runs
    // no check.
    rec.KH_Td = kNotEnteredSingle;
    run([](frmCalc5& d) { press(d, 1); });
    EXPECT_TRUE(ok);
    EXPECT_TRUE(sink.messages.empty());

    const typHanInf back = run([](frmCalc5& d) {
        // The 120 is typed but neither calculated nor confirmed, so cancel drops it and the
        // returned force is still not entered.
        box(d, "imnTd").setValue(120.0);
        press(d, 2);
    });
    EXPECT_FALSE(ok);
    EXPECT_TRUE(isNotEntered(back.KH_Td));
}

TEST_F(Calc5Test, TheConcentratedLoadShowsItsDerivedSpacings)
{
    rec.KH_Sayou = 1;
    rec.KH_l = 4.0f;
    rec.KH_ll = 5.0f;
    rec.KH_lr = 0.7f;
    rec.KH_LB = 1.5f;
    run([](frmCalc5& d) {
        // The right spacing is the span less the left one. 4.0 - 5.0 would be -1.0, and the box
        // shows 0 instead.
        EXPECT_EQ(box(d, "imnKH_lr").value(), 0.0);
        // For this load the spacing follows the span, 4.0, and not the stored 1.5.
        EXPECT_EQ(box(d, "imnKH_lB").value(), 4.0);
        EXPECT_TRUE(box(d, "imnKH_lr").isReadOnly());
        EXPECT_EQ(label(d, "Label1_2"), QStringLiteral("左間隔長"));
        EXPECT_FALSE(box(d, "imnKH_ln").isEnabled());
        box(d, "imnKH_ll").clear();
        EXPECT_TRUE(box(d, "imnKH_lr").isEmpty());
        // Only the right spacing depends on the left one, so emptying the left box leaves this one
        // alone.
        EXPECT_EQ(box(d, "imnKH_lB").value(), 4.0);
        box(d, "imnKH_L").clear();
        EXPECT_TRUE(box(d, "imnKH_lB").isEmpty());
        box(d, "imnKH_L").setValue(3.0);
        box(d, "imnKH_ll").setValue(1.0);
        // With both inputs back, 3.0 - 1.0 gives 2.0.
        EXPECT_EQ(box(d, "imnKH_lr").value(), 2.0);
        // Back to the uniform load: the stored overhang and spacing again.
        d.findChild<QRadioButton*>(QStringLiteral("optKH4_0"))->click();
        // The derived 2.0 must not have overwritten the uniform load's own value. The float 0.7
        // widens to about 0.69999999, so this exact match also shows that the box rounds to its
        // decimals.
        EXPECT_EQ(box(d, "imnKH_lr").value(), 0.7);
        EXPECT_EQ(box(d, "imnKH_lB").value(), 1.5);
        EXPECT_FALSE(box(d, "imnKH_lr").isReadOnly());
        EXPECT_EQ(label(d, "Label1_3"), QStringLiteral("右張出し長"));
        // The derived pair has its own fields in the second record, apart from KH_lr and KH_LB, so
        // switching the load type loses neither set.
        EXPECT_FLOAT_EQ(d.Record2().KH_S_lr, 2.0f);
        EXPECT_FLOAT_EQ(d.Record2().KH_S_LB, 3.0f);
        // Closes with OK, since rec2 is checked after the run and cancel alone would hand nothing
        // back.
        press(d, 1);
    });
    EXPECT_FLOAT_EQ(rec2.KH_S_lr, 2.0f);
}

// The values are written into the record and not typed, so the ranges of the boxes do not stop
// them and the check before the calculation has to.
TEST_F(Calc5Test, StoredValuesOutsideTheBoxesRangesAreRefusedBeforeTheyDivide)
{
    struct Case {
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*change)(typHanInf&);
        const char* message;
    };
    const Case cases[] = {
        {[](typHanInf& r) { r.KH_l = 0.0f; }, "スパン長を入力してください"},
        {[](typHanInf& r) { r.KH_ln = 0; }, "スパン数は1以上を入力してください"},
        {[](typHanInf& r) {
             r.KH_Sayou = 1;
             r.KH_ll = 3.0f;
         },
         "左間隔長がスパン長を超えています。"},
    };
    for (const Case& c : cases) {
        // The sink keeps collecting over the whole loop; without this the count of one would fail
        // from the second case on.
        sink.messages.clear();
        rec = HandCase();
        c.change(rec);
        run([](frmCalc5& d) {
            // Called directly to see its result. A refusal opens no result window, so none has to
            // be queued for closing.
            EXPECT_FALSE(d.Calculate());
            press(d, 2);
        });
        ASSERT_EQ(sink.messages.size(), 1u) << c.message;
        EXPECT_EQ(sink.messages[0].text, c.message);
        EXPECT_EQ(sink.messages[0].caption, "入力条件エラー");
        EXPECT_EQ(sink.messages[0].icon, MessageIcon::Exclamation);
        // A refused calculation stores nothing, so the cancel after it hands nothing back.
        EXPECT_FALSE(ok);
    }
}

TEST_F(Calc5Test, TheDesignForceCaptionFollowsTheUnitSystem)
{
    run([](frmCalc5& d) {
        EXPECT_EQ(label(d, "TdUnit"), QStringLiteral("(kN/本)"));
        EXPECT_LE(d.size().width(), 1366);
        // size() leaves out the window frame, so 30 is added to the height before comparing it
        // with the screen.
        EXPECT_LE(d.size().height() + 30, 768);
        press(d, 2);
    });
    // The unit is switched between two runs, so the second dialog must take its caption from the
    // library as it opens.
    lib.SIunit(false);
    run([](frmCalc5& d) {
        EXPECT_EQ(label(d, "TdUnit"), QStringLiteral("(tf/本)"));
        press(d, 2);
    });
}

TEST_F(Calc5Test, TheMemberTypeAndTheEccentricityModeEnableTheirBoxes)
{
    run([](frmCalc5& d) {
        EXPECT_TRUE(box(d, "imnKH4_14").isEnabled());
        EXPECT_FALSE(box(d, "imnKH_d3").isEnabled());
        // The two modes swap the boxes: the one enabled so far is greyed and the other becomes
        // usable.
        d.findChild<QRadioButton*>(QStringLiteral("OptnmCalcType_0"))->click();
        EXPECT_FALSE(box(d, "imnKH4_14").isEnabled());
        EXPECT_TRUE(box(d, "imnKH_d3").isEnabled());
        // The choice is in the dialog's record at once; no closing button has been pressed yet.
        EXPECT_EQ(d.Record().KH_nmCalcType, 0);
        d.findChild<QRadioButton*>(QStringLiteral("optKH1_1"))->click();
        EXPECT_FALSE(box(d, "imnKH2_5").isEnabled());
        EXPECT_EQ(d.Record().KH_Kouzai, 1);
        // An emptied box stores the not-entered marker.
        box(d, "imnKH_alpha").clear();
        EXPECT_TRUE(isNotEntered(d.Record().KH_alfa));
        press(d, 2);
    });
}

} // namespace
} // namespace tarvek::reaction::forms::calc5_test
