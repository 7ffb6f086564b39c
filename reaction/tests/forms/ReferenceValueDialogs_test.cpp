// The material reference pickers and the ground reaction coefficient dialog:
// what each shows, the values "代入" hands back (and only then), the refused
// assignment of an out-of-range K, and the settings dialog's buttons reaching
// them through the library's partners.

#include "reaction/forms/designtables/DlgMaterialValues.h"
#include "reaction/forms/designtables/frmN6.h"

#include "common/MessageSink.h"
#include "platform/widgets/NumberBox.h"
#include "platform/widgets/SpreadGrid.h"
#include "reaction/engine/CDataSeinouKeisuu.h"
#include "reaction/engine/CDataUragome.h"
#include "reaction/engine/HanDefaults.h"
#include "reaction/engine/clsHanryoku.h"
#include "reaction/forms/HanryokuForms.h"
#include "reaction/forms/settings/frmSetting.h"
#include "reaction/tests/HanryokuStateAccess.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace tarvek::reaction::forms::referencedialogs_test {
namespace {

// Works the next modal dialog from the event loop.
template <typename Dialog> void whenShown(std::function<void(Dialog&)> act)
{
    // Queued until the next modal loop runs, so this must be called just before the call or click
    // that opens the dialog. It also works from inside another dialog's handler, because the
    // second dialog runs a nested loop of its own.
    QTimer::singleShot(0, [act] {
        // The cast also checks the kind of dialog: if a different one is on top, the pointer is
        // null and the test fails here.
        auto* shown = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        ASSERT_NE(shown, nullptr);
        act(*shown);
    });
}

QPushButton* button(QWidget& w, const char* name)
{
    // Gives null for an unknown name, and the callers use the result unchecked, so a renamed
    // button must be renamed in these tests too.
    return w.findChild<QPushButton*>(QString::fromUtf8(name));
}
widgets::SpreadGrid& table(QWidget& w)
{
    return *w.findChild<widgets::SpreadGrid*>(QStringLiteral("SprdValue"));
}

TEST(MaterialValueDialogs, TheRebarTableOffersSd345AndHandsBackTheCursorRow)
{
    DlgMaterialValues shown(materialref::RebarStrengthTable());
    EXPECT_EQ(shown.windowTitle(), QStringLiteral("鉄筋の強度"));
    EXPECT_EQ(table(shown).headerText(0, 2), QStringLiteral("引張降伏強度の特性値 (N/mm2)"));
    EXPECT_EQ(table(shown).text(1, 1), QStringLiteral("SD295A"));
    // Row 2 is SD345, the row OK hands back below when the cursor is not moved.
    EXPECT_EQ(table(shown).activeRow(), 2);
    EXPECT_TRUE(table(shown).isLocked(2, 2));
    EXPECT_EQ(shown.findChild<QLineEdit*>(QStringLiteral("imTEs"))->text(), QStringLiteral("200"));
    EXPECT_EQ(button(shown, "OKButton")->text(), QStringLiteral("代入"));

    struct Case {
        std::optional<std::pair<int, int>> cursor; // (column, row); none: as opened
        std::string name;
        float fyk;
    };
    // The last two cases put the cursor in different columns of row 1 and expect the same steel:
    // only the row decides what is handed back.
    for (const Case& c : {Case{std::nullopt, "SD345", 345.0f}, Case{std::pair{1, 1}, "SD295A", 295.0f},
                          Case{std::pair{2, 1}, "SD295A", 295.0f}}) {
        whenShown<DlgMaterialValues>([c](DlgMaterialValues& d) {
            if (c.cursor)
                table(d).setActiveCell(c.cursor->first, c.cursor->second);
            button(d, "OKButton")->click();
        });
        // Start values that match no expected result, so the checks below pass only if the dialog
        // really wrote all three.
        std::string name = "?";
        float fyk = 0.0f;
        float es = 0.0f;
        EXPECT_EQ(ShowRebarStrengths(nullptr, name, fyk, es), -1);
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(fyk, c.fyk);
        EXPECT_EQ(es, 200.0f);
    }

    // After Cancel the caller's own name and numbers must survive, so they are set to values the
    // table check above does not expect.
    whenShown<DlgMaterialValues>([](DlgMaterialValues& d) { button(d, "CancelButton")->click(); });
    std::string name = "元";
    float fyk = 1.0f;
    float es = 2.0f;
    EXPECT_EQ(ShowRebarStrengths(nullptr, name, fyk, es), 0);
    EXPECT_EQ(name, "元");
    EXPECT_EQ(fyk, 1.0f);
    EXPECT_EQ(es, 2.0f);
}

TEST(MaterialValueDialogs, TheFrameTableStartsOnEighteenAndTakesADoubleClick)
{
    DlgMaterialValues shown(materialref::FrameStrengthTable());
    EXPECT_EQ(shown.windowTitle(), QStringLiteral("モルタル・コンクリートの強度"));
    EXPECT_EQ(table(shown).headerText(0, 1), QStringLiteral("設計基準強度 f'ck\n(N/mm2)"));
    // The model counts from 0 while the grid's cursor counts its rows from 1. Index (0, 1) is
    // therefore the second column of the row that activeRow calls 1, the 22.0 handed back as ec
    // when the dialog is left as opened.
    EXPECT_EQ(table(shown).model().data(table(shown).model().index(0, 1), Qt::DisplayRole).toString(),
              QStringLiteral("22.0"));
    EXPECT_EQ(table(shown).activeRow(), 1);

    struct Case {
        int row; // 0: as opened
        bool doubleClick;
        float fck, ec;
    };
    for (const Case c : {Case{0, false, 18.0f, 22.0f}, Case{2, false, 21.0f, 23.5f}, Case{4, true, 30.0f, 28.0f}}) {
        whenShown<DlgMaterialValues>([c](DlgMaterialValues& d) {
            if (c.row != 0)
                table(d).setActiveCell(2, c.row);
            // The signal is emitted directly in place of a mouse action and has to accept the
            // dialog by itself, as no button is pressed in this case. The cursor already stands on
            // the same row, as it would after a real double click.
            if (c.doubleClick)
                emit table(d).doubleClicked(2, c.row);
            else
                button(d, "OKButton")->click();
        });
        float fck = 0.0f;
        float ec = 0.0f;
        EXPECT_EQ(ShowFrameStrengths(nullptr, fck, ec), -1) << c.row;
        EXPECT_EQ(fck, c.fck) << c.row;
        EXPECT_EQ(ec, c.ec) << c.row;
    }
    // Rejecting the dialog without a button must act like Cancel: answer 0 and both numbers
    // untouched.
    whenShown<DlgMaterialValues>([](DlgMaterialValues& d) { d.reject(); });
    float fck = 5.0f;
    float ec = 6.0f;
    EXPECT_EQ(ShowFrameStrengths(nullptr, fck, ec), 0);
    EXPECT_EQ(fck, 5.0f);
    EXPECT_EQ(ec, 6.0f);
}

widgets::NumberBox& box(QWidget& w, const char* name)
{
    return *w.findChild<widgets::NumberBox*>(QString::fromUtf8(name));
}

TEST(GroundReactionDialog, ComputesKAsTheBoxesAreLeftAndHandsItBack)
{
    RecordingMessageSink sink;
    // The slots are Av, Bv, Eo, Alfa and Kvo. Bv and Kvo go in as 0 and are filled by the dialog,
    // as the checks on work[1] and work[4] show.
    std::array<double, 5> work{1.0, 0.0, 30000.0, 1.0, 0.0};
    double k = 0.0;
    QString shownK;
    whenShown<frmN6>([&shownK](frmN6& d) {
        shownK = box(d, "imnK").text();
        button(d, "cmdOK")->click();
    });
    EXPECT_EQ(frmN6::ShowForm(nullptr, sink, work, k), -1);
    EXPECT_EQ(shownK, QStringLiteral("4.1"));
    // What comes back is K rounded to one decimal, as the box shows it, and not the unrounded
    // figure. The cast compares at float precision, since a double 4.1 and 4.1f differ.
    EXPECT_EQ(static_cast<float>(k), 4.1f); // 4.0536
    EXPECT_EQ(work[1], 1.0);
    // The figures here and further down both fit Kvo = Alfa x Eo / 3000: 1 x 30000 / 3000 = 10 and
    // 2 x 5000 / 3000 = 3.33.
    EXPECT_EQ(work[4], 10.0);
    EXPECT_TRUE(sink.messages.empty());

    // Inputs passed as 0 leave their boxes empty; K stays 0 until the last
    // input is in, and "代入" is refused meanwhile.
    frmN6 dialog(sink, {0.0, 0.0, 0.0, 0.0, 0.0, 0.0});
    dialog.show();
    EXPECT_TRUE(box(dialog, "imnAv").isEmpty());
    EXPECT_EQ(dialog.Work().K, 0.0);
    box(dialog, "imnAv").setValue(0.25);
    // checkEntry stands in for the user leaving the box. The dependent boxes are read only after
    // it, so keep the pair of setValue and checkEntry together.
    ASSERT_TRUE(box(dialog, "imnAv").checkEntry());
    // Bv is the square root of Av, here of 0.25, and is shown with four decimals.
    EXPECT_EQ(box(dialog, "imnBv").text(), QStringLiteral("0.5000"));
    box(dialog, "imnEo").setValue(5000.0);
    ASSERT_TRUE(box(dialog, "imnEo").checkEntry());
    // Alfa is still empty, so K is 0 and lies below the lower limit of 0.1. The refusal must leave
    // one message, the result at 0 and the dialog open for a correction.
    button(dialog, "cmdOK")->click();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "算出された地盤反力係数 K が入力範囲を越えました。\n入力制限 ： 0.1～9999.9 "
                                     "(kN/m3)\n\n値を見直してください。");
    EXPECT_EQ(dialog.Result(), 0);
    EXPECT_TRUE(dialog.isVisible());
    // The last missing input. Kvo and K now follow at once, and the same button that was refused
    // above is accepted.
    box(dialog, "imnAlfa").setValue(2.0);
    ASSERT_TRUE(box(dialog, "imnAlfa").checkEntry());
    EXPECT_EQ(box(dialog, "imnKvo").text(), QStringLiteral("3.33"));
    EXPECT_EQ(static_cast<float>(dialog.Work().K), 2.3f);
    button(dialog, "cmdOK")->click();
    EXPECT_EQ(dialog.Result(), -1);

    // Emptying Eo takes Kvo and K back to 0.
    frmN6 again(sink, {1.0, 0.0, 30000.0, 1.0, 0.0, 0.0});
    again.show();
    box(again, "imnEo").clear();
    // An emptied box passes its entry check, so clearing an input is allowed and the results have
    // to be reset rather than keep their old figures.
    ASSERT_TRUE(box(again, "imnEo").checkEntry());
    EXPECT_EQ(again.Work().Kvo, 0.0);
    EXPECT_EQ(again.Work().K, 0.0);
}

// ---- the settings dialog's buttons through the library's partners

class SettingReferenceRoadTest : public ::testing::Test {
protected:
    SettingReferenceRoadTest()
    {
        lib.SetWindows(&windows);
        MakeDefaultRecords(MutableState(lib).HanInf, MutableState(lib).Han2Inf);
        // The same two objects are handed to ShowfrmSetting in inSettings, so the library's state
        // and the dialog's arguments refer to one set of data.
        MutableState(lib).CurSeinouKeisuu = seinou;
        MutableState(lib).CurUragome = uragome;
        MutableState(lib).UnitType = 1;
    }
    // Opens the settings dialog, runs `inside` on it and cancels it.
    void inSettings(const std::function<void(frmSetting&)>& inside)
    {
        // Posted first because ShowfrmSetting blocks until the settings dialog closes. The
        // function is captured by value, so the queued call holds its own copy.
        QTimer::singleShot(0, [inside] {
            auto* setting = qobject_cast<frmSetting*>(QApplication::activeModalWidget());
            ASSERT_NE(setting, nullptr);
            inside(*setting);
            // Closes the settings dialog so that ShowfrmSetting can return. Anything a test wants
            // from the dialog's session has to be read in `inside`, before this click.
            button(*setting, "cmdButton1")->click();
        });
        // Copies, so the dialog is given records separate from the defaults in the library's
        // state.
        typHanInf caller = MutableState(lib).HanInf;
        typHan2Inf caller2 = MutableState(lib).Han2Inf;
        lib.ShowfrmSetting(caller, caller2, ContenerObjects{nullptr, nullptr, nullptr, seinou, uragome});
    }

    RecordingMessageSink sink;
    // Declared before lib, which is given its address, so it is destroyed after lib. The sink
    // stands above for the same reason.
    HanryokuForms windows;
    clsHanryoku lib{sink};
    std::shared_ptr<CDataSeinouKeisuu> seinou = std::make_shared<CDataSeinouKeisuu>();
    std::shared_ptr<CDataUragome> uragome = std::make_shared<CDataUragome>();
};

TEST_F(SettingReferenceRoadTest, EachReferenceButtonOpensItsDialogAndTakesItsValues)
{
    float fck = 0.0f;
    float ec = 0.0f;
    std::string tekkin;
    float fyk = 0.0f;
    float es = 0.0f;
    float jiban = 0.0f;
    // Each reference button blocks in its own modal dialog until that closes. Its handler is
    // therefore queued right before the click, one pair at a time; queued together, the handlers
    // would all act on the first dialog.
    inSettings([&](frmSetting& setting) {
        whenShown<DlgMaterialValues>([](DlgMaterialValues& d) { button(d, "OKButton")->click(); });
        button(setting, "CmdWakuzai")->click();
        whenShown<DlgMaterialValues>([](DlgMaterialValues& d) {
            // Moves off the SD345 row the table opens on, so the SD295A expected below shows that
            // the chosen row gets through and not just the default.
            table(d).setActiveCell(1, 1);
            button(d, "OKButton")->click();
        });
        button(setting, "CmdTekkin0")->click();
        whenShown<frmN6>([](frmN6& d) {
            // Unlike the direct call above, the boxes are filled by hand here. The inputs are the
            // same 1, 30000 and 1, so K must again be 4.1.
            box(d, "imnAv").setValue(1.0);
            box(d, "imnAv").checkEntry();
            box(d, "imnEo").setValue(30000.0);
            box(d, "imnEo").checkEntry();
            box(d, "imnAlfa").setValue(1.0);
            box(d, "imnAlfa").checkEntry();
            button(d, "cmdOK")->click();
        });
        button(setting, "cmdJiban")->click();
        // Read from the open session, as the settings dialog is cancelled straight after this and
        // the values are checked once it has closed.
        const CDataSeinouKeisuu& s = setting.Session().Seinou;
        fck = s.fck;
        ec = s.Ec;
        tekkin = s.Tekkin;
        fyk = s.fyk;
        es = s.Es;
        jiban = setting.Session().Rec.Jiban;
    });
    EXPECT_EQ(fck, 18.0f);
    EXPECT_EQ(ec, 22.0f);
    EXPECT_EQ(tekkin, "SD295A");
    EXPECT_EQ(fyk, 295.0f);
    EXPECT_EQ(es, 200.0f);
    EXPECT_EQ(jiban, 4.1f);
    EXPECT_TRUE(sink.messages.empty());
}

} // namespace
} // namespace tarvek::reaction::forms::referencedialogs_test
