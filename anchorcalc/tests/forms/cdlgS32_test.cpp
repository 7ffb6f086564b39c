/*
 * Tests the allowable friction stress dialog, which shows a fixed drawing and one entry box. The
 * box opens with the usrCond entry chosen by UnitFlag, is checked when it loses the focus and
 * again on OK, and OK stores the rounded number in that entry and hands back a padded text. A
 * refused entry puts the former value back and leaves the state alone.
 */
#include "anchorcalc/forms/cdlgS32.h"
#include "anchorcalc/tests/AnchorStateAccess.h"
#include "platform/widgets/PictureBox.h"

#include "CriteriaDialogFixture.h"

namespace tarvek::anchor::forms {

using ::tarvek::widgets::PictureBox;
namespace {

using testing::CriteriaDialogTest;
using widgets::TextBox;

class CdlgS32Test : public CriteriaDialogTest {
protected:
    // The mode is set here, ahead of the dialog each test builds, because the dialog is tested
    // only for handing back a value.
    void SetUp() override
    {
        CriteriaDialogTest::SetUp();
        MutableState(lib).DialogMode = 1;
    }
};

TEST_F(CdlgS32Test, DrawingIsTheSameInBothUnitSystemsAndOnlyTheEntryUnitFollows)
{
    // One list of printed texts for each unit, indexed by UnitFlag.
    QStringList drawings[2];
    for (std::int16_t unit : {0, 1}) {
        MutableState(lib).UnitFlag = unit;
        cdlgS32 dlg(nullptr, lib);
        EXPECT_EQ(child<QPushButton>(dlg, "OKButton")->text(), qs("代入"));
        QStringList printed = child<PictureBox>(dlg, "picArea")->PrintedTexts();
        EXPECT_TRUE(printed.contains(qs("引抜試験による場合")));
        EXPECT_TRUE(printed.contains(qs("9Ｎまたはｑu/4かつ450以下")));
        EXPECT_TRUE(printed.contains(qs("      2倍       ")));
        EXPECT_TRUE(printed.contains(qs("建築地盤アンカー設計施工指針・同解説 P.94　(2001年1月20日版 日本建築学会)")));
        // The unit has to be the last text printed: it is checked here and then removed, so that
        // the rest can be compared between the two runs as a whole.
        EXPECT_EQ(printed.last(), unit == 0 ? qs("(kgf/cm2)   ") : qs("(N/mm2)   "));
        printed.removeLast();
        drawings[unit] = printed;
    }
    EXPECT_EQ(drawings[0], drawings[1]);
}

TEST_F(CdlgS32Test, HandsBackTheEntryAndStoresItInTheUnitsPlace)
{
    struct Case {
        std::int16_t unit;
        const char* typed;
        const char* shown;
        float stored;
    };
    // SI keeps two decimals, so 0.456 becomes 0.46; the other unit keeps one, so 12.34 becomes
    // 12.3. The text is five characters wide with the point in the third place: 12.3 needs no
    // leading blank, but gets one behind it.
    const Case cases[] = {{1, "0.456", " 0.46", 0.46f}, {0, "12.34", "12.3 ", 12.3f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        MutableState(lib).UnitFlag = c.unit;
        MutableState(lib).CurrentAncData.usrCond = {};
        cdlgS32 dlg(nullptr, lib);
        auto* box = child<TextBox>(dlg, "imTxtValue");
        EXPECT_EQ(box->text(), QString()); // 0 opens empty
        box->setText(qs(c.typed));
        clickOk(dlg);
        EXPECT_EQ(dlg.okFlag(), -1);
        EXPECT_EQ(dlg.pickedText(), qs(c.shown));
        EXPECT_FLOAT_EQ(MutableState(lib).CurrentAncData.usrCond[static_cast<std::size_t>(c.unit)].sngStrsFri,
                        c.stored);
        EXPECT_FLOAT_EQ(MutableState(lib).CurrentAncData.usrCond[static_cast<std::size_t>(1 - c.unit)].sngStrsFri,
                        0.0f);
    }
}

TEST_F(CdlgS32Test, RefusedEntryRestoresThePreviousValueAndAssignsNothing)
{
    MutableState(lib).UnitFlag = 1;
    MutableState(lib).CurrentAncData.usrCond[1].sngStrsFri = 0.3f;
    cdlgS32 dlg(nullptr, lib);
    auto* box = child<TextBox>(dlg, "imTxtValue");
    EXPECT_EQ(box->text(), qs(" 0.30"));
    dlg.show();
    box->setText(qs("0.001"));
    clickOk(dlg);
    EXPECT_EQ(onlyMessageText(), "許容摩擦応力度に範囲外の数値が入力されました。\r入力範囲：0.01 ～ 9.99");
    EXPECT_EQ(sink.messages.at(0).caption, "入力エラー");
    // On opening the box had a leading blank; the value put back after a refusal comes without the
    // padding.
    EXPECT_EQ(box->text(), qs("0.30"));
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_FLOAT_EQ(MutableState(lib).CurrentAncData.usrCond[1].sngStrsFri, 0.3f);
}

TEST_F(CdlgS32Test, LeavingTheBoxChecksItAndKeepsTheFocusOnARefusal)
{
    MutableState(lib).UnitFlag = 0;
    MutableState(lib).CurrentAncData.usrCond[0].sngStrsFri = 5.0f;
    cdlgS32 dlg(nullptr, lib);
    dlg.show();
    dlg.activateWindow();
    // Activation reaches the window through the event loop, so the events must run before the
    // focus is examined.
    QCoreApplication::processEvents();
    auto* box = child<TextBox>(dlg, "imTxtValue");
    auto* ok = child<QPushButton>(dlg, "OKButton");
    auto* cancel = child<QPushButton>(dlg, "CancelButton");
    // Without an active window no widget gets the focus, and the checks below would fail for
    // reasons that have nothing to do with the dialog.
    if (QApplication::activeWindow() != &dlg) {
        GTEST_SKIP() << "the platform gives the test window no focus";
    }
    box->setFocus();
    box->setText(qs("100"));
    // Moving the focus to OK, without pressing it, is what starts the check. The events are run
    // afterwards so that the focus has settled: back in the box after a refusal.
    ok->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_EQ(onlyMessageText(), "許容摩擦応力度に範囲外の数値が入力されました。\r入力範囲：0.1 ～ 99.9");
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(box->text(), qs("5.0"));

    sink.messages.clear();
    box->setText(qs("7.25"));
    ok->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_TRUE(sink.messages.empty());
    // An accepted entry is rounded and padded as soon as the box is left: 7.25 becomes 7.3, with a
    // blank on either side.
    EXPECT_EQ(box->text(), qs(" 7.3 "));

    // Going to Cancel is never held up by a check: Cancel always cancels.
    box->setFocus();
    // The same 100 was refused on the way to OK.
    box->setText(qs("100"));
    cancel->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_TRUE(cancel->hasFocus());
}

TEST_F(CdlgS32Test, BlankEntryAssignsZeroAndCancelAssignsNothing)
{
    MutableState(lib).UnitFlag = 1;
    MutableState(lib).CurrentAncData.usrCond[1].sngStrsFri = 0.3f;
    {
        // The block ends the cancelled dialog first. The next one opens on the unchanged 0.3, so
        // the 0 at the end comes from the cleared box.
        cdlgS32 dlg(nullptr, lib);
        child<TextBox>(dlg, "imTxtValue")->setText(qs("0.5"));
        clickCancel(dlg);
        EXPECT_EQ(dlg.okFlag(), 0);
        EXPECT_FLOAT_EQ(MutableState(lib).CurrentAncData.usrCond[1].sngStrsFri, 0.3f);
    }
    cdlgS32 dlg(nullptr, lib);
    child<TextBox>(dlg, "imTxtValue")->clear();
    clickOk(dlg);
    EXPECT_FLOAT_EQ(MutableState(lib).CurrentAncData.usrCond[1].sngStrsFri, 0.0f);
    EXPECT_EQ(dlg.pickedText(), QString());
}

} // namespace
} // namespace tarvek::anchor::forms
