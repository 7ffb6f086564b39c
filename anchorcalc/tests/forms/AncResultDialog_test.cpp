// The result dialog: the table it shows for every kind of method, its
// captions by case, the check column and the buttons it enables, the
// next-step code each button leaves, the free-length column, the sort and
// the hand-over, on rows built by hand.

#include "anchorcalc/forms/cdlgResult.h"

#include "anchorcalc/forms/AnchorReportOutput.h"
#include "anchorcalc/tests/forms/ResultFormsTestSupport.h"
#include "platform/widgets/SpreadGrid.h"
#include "platform/widgets/VbColor.h"
#include "testsupport/DocxReadBack.h"
#include "testsupport/RecordingReportDevices.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

#include <filesystem>

namespace tarvek::anchor::forms {
namespace {

using testing::ClickInNextModal;
using testing::OutRow;
using testing::ResultRow;
using testing::SetResultRows;
using testing::WhenModalOpens;

// The base fixture supplies the calculation state, the session, the message sink and the library
// entry that the tests read back. A test first fills the state with rows, then calls open(), then
// works the widgets; changes to the state that a dialog reads on loading must come before open().
class AncResultDialog : public testing::HandBuiltResults {
protected:
    // Rows: 0 standard (20 degrees, F70TA), 1 KTB at 30 degrees on F100TB
    // (type 1), 2 without specification.
    void threeRows()
    {
        // Later tests rely on this row's La of 6.0: a free length of 12.5 typed into it must give
        // a total of 18.50, and the quantity list must hand back 6.0.
        typCALRES r1 = ResultRow(3, 1, 1, 1);
        r1.sngLaDes = 6.0f;
        // Grid rows count from 1 and the calculated rows from 0, so the KTB row is grid row 2 and
        // CalcRows[1], and the row without specification is grid row 3.
        SetResultRows(state(), {ResultRow(0, 0, 0), r1, OutRow(1)});
    }

    // The result table is prepared from the stored rows before the dialog is built, because the
    // checks expect a filled grid straight after construction. The dialog gets no parent, so the
    // returned pointer is its sole owner, and the helper itself neither shows it nor runs it
    // modally.
    std::unique_ptr<cdlgResult> open()
    {
        session.ShowLastCalculation();
        return std::make_unique<cdlgResult>(nullptr, session);
    }

    // The lookup goes by Qt object name, so renaming a widget breaks the tests even if its caption
    // stays. EXPECT_NE is used because the ASSERT macros of GoogleTest cannot stand in a function
    // that returns a value.
    QPushButton* button(cdlgResult& d, const char* name)
    {
        auto* b = d.findChild<QPushButton*>(QString::fromUtf8(name));
        EXPECT_NE(b, nullptr) << name;
        return b;
    }

    // A click into the check column as the user makes it.
    static void tick(cdlgResult& d, int row)
    {
        // The mark is toggled before the signal goes out, so a handler that reads the grid sees
        // the new state. Calling this twice on one row therefore ticks and then unticks it.
        widgets::SpreadGrid* g = d.grid();
        g->setChecked(1, row, !g->isChecked(1, row));
        emit g->buttonClicked(1, row);
    }

    static void type(cdlgResult& d, int col, int row, const QString& text)
    {
        // As with a real edit, the new text is in the cell before changed() is emitted; the
        // dialog's reaction may then replace it, for instance with a formatted value or the
        // previous one.
        d.grid()->setText(col, row, text);
        emit d.grid()->changed(col, row);
    }

    std::vector<std::string> messages() const
    {
        // Keeps the order in which the messages came and drops their captions, so a comparison
        // with a vector checks text, number and order together.
        std::vector<std::string> texts;
        for (const auto& m : sink.messages)
            texts.push_back(m.text);
        return texts;
    }
};

// Works in two stages: first the grid is compared cell by cell with the table model, then chosen
// cells are compared with literal values. The first stage shows that the dialog copies the model
// faithfully, the second that the model itself holds the right text and colours.
TEST_F(AncResultDialog, ShowsTheModelOfEveryMethodKind)
{
    // One row per kind with the lengths that kind shows specially.
    std::vector<typCALRES> rows;
    // The list order fixes the row numbers used further down: rows[i] becomes grid row i + 1, so
    // kind 0 is row 1, kind 4 row 3, kinds 17 and 18 rows 4 and 5, kind 22 row 6 and kind 23 row
    // 7. The two rows appended later are 8 and 9.
    for (std::int16_t kind : {0, 3, 4, 17, 18, 22, 23})
        rows.push_back(ResultRow(kind, 0, 0));
    rows[2].intLaErr = 1;          // SSL-CE: la in red, La as ditto
    rows[5].sngLaRnd = 2.4f;       // wedge: la with one decimal
    rows[5].sngWedgeLaStep = 3.2f; // over 3.0 m: red
    // 3000 needed against 2500 available makes the lsa cell of grid row 7 red; with Lreq at or
    // below 2500 this row would not test the comparison.
    rows[6].sngLreq = 3000.0f;     // QSA: lsa red by Lreq against Lsa
    rows[6].lngLsa = 2500;
    typCALRES largest = ResultRow(0, 1, 2);
    largest.intTenStatus = 1; // bold
    largest.intSpecShift = 1; // blue
    // Together with the La of 4.5 this gives the 9.50 expected in column 10.
    largest.sngFreeLen = 5.0f;
    largest.sngLsa = 10.5f; // over the body-length limit: red
    rows.push_back(largest);
    rows.push_back(OutRow(1));
    SetResultRows(state(), rows);

    auto d = open();
    const ResultTableModel& model = state().ResultTable;
    widgets::SpreadGrid* g = d->grid();
    // Stops the test on a wrong row count, since the checks below address fixed rows up to 9.
    ASSERT_EQ(g->maxRows(), static_cast<int>(rows.size()));
    for (int row = 1; row <= g->maxRows(); ++row) {
        for (int col = 1; col <= kResultColumnCount; ++col) {
            const ResultCell& cell = model.cell(row, col);
            EXPECT_EQ(g->text(col, row).toStdString(), cell.text) << row << "/" << col;
            EXPECT_EQ(g->isLocked(col, row), cell.locked) << row << "/" << col;
            // Column 1 holds the check box, so its colour and weight are left out; its text and
            // lock are still compared.
            if (col > 1) {
                // VB colour numbers keep red in the low byte and blue in the high one, the reverse
                // of the usual RGB order, so the value is converted before it is compared with a
                // QColor.
                EXPECT_EQ(g->foreColor(col, row), widgets::fromVbColor(static_cast<std::uint32_t>(cell.colour)))
                    << row << "/" << col;
                EXPECT_EQ(g->cell(col, row)->format.bold, cell.bold) << row << "/" << col;
            }
        }
    }

    const QColor red(255, 0, 0);
    const QColor blue(0, 0, 255);
    const QColor black(0, 0, 0);
    // Standard row: plain values, free-length cell open.
    EXPECT_EQ(g->text(2, 1), "20.0");
    EXPECT_EQ(g->text(3, 1), "123.5");
    EXPECT_EQ(g->text(5, 1), "F70TA");
    EXPECT_EQ(g->text(6, 1), "3.25");
    EXPECT_EQ(g->text(8, 1), "4.5");
    EXPECT_FALSE(g->isLocked(9, 1));
    EXPECT_EQ(g->text(9, 1), "");
    // SSL-CE with a failed la: la in red, La as the ditto mark.
    EXPECT_EQ(g->text(7, 3), "4.50");
    EXPECT_EQ(g->foreColor(7, 3), red);
    EXPECT_EQ(g->text(8, 3), "〃  ");
    // SSL-M and SSL-P carry neither lsa nor la.
    for (int row : {4, 5}) {
        EXPECT_EQ(g->text(6, row), "－");
        EXPECT_EQ(g->text(7, row), "－");
    }
    // Wedge: la with one decimal, red with La above 3.0 m.
    EXPECT_EQ(g->text(7, 6), "2.4");
    EXPECT_EQ(g->foreColor(7, 6), red);
    EXPECT_EQ(g->foreColor(8, 6), red);
    // QSA: lsa red because Lreq exceeds Lsa.
    EXPECT_EQ(g->foreColor(6, 7), red);
    // Largest specification, stepped away from the design one.
    EXPECT_EQ(g->foreColor(5, 8), blue);
    EXPECT_TRUE(g->cell(5, 8)->format.bold);
    EXPECT_EQ(g->foreColor(6, 8), red);
    EXPECT_EQ(g->text(9, 8), "5.00");
    EXPECT_EQ(g->text(10, 8), "9.50");
    // No specification: red verdict, nothing after it, free length locked.
    EXPECT_EQ(g->text(5, 9), "該当規格なし");
    EXPECT_EQ(g->foreColor(5, 9), red);
    EXPECT_EQ(g->text(6, 9), "");
    EXPECT_TRUE(g->isLocked(9, 9));
    // The counterpart to the coloured cells: an ordinary specification in the same column stays
    // black.
    EXPECT_EQ(g->foreColor(5, 1), black);
}

// Runs the dialog through slope and earth-retaining cases in both units. With extType 0 the force
// shown is sngGRest[unit], so unit 1 gives 300.0 and unit 0 gives 30.60 with two decimals; with
// extType 1 it is the horizontal force of 150.0. The spacing label disappears in just one case, a
// force per anchor without the maintenance flags.
TEST_F(AncResultDialog, CaptionsAndLabelsByCase)
{
    threeRows();
    const struct {
        std::uint8_t extType;
        std::uint8_t horUnit;
        std::int16_t unit;
        bool dodomeIjikanri;
        const char* title;
        const char* cal;
        const char* label0;
        const char* value0;
        bool rowsShown, spacingShown;
        const char* tdCaption;
    } cases[] = {
        {0, 0, 1, false, "アンカー工計算結果", "反力体計算へ", "必要抑止力　Pr ＝　　 　　　(kN/m)", " 300.0 ", true,
         true, "設計ｱﾝｶｰ力\rTd(kN/本)"},
        {0, 0, 0, false, "アンカー工計算結果", "反力体計算へ", "必要抑止力　Pr ＝　　 　　　(tf/m)", "  30.60", true,
         true, "設計ｱﾝｶｰ力\rTd(tf/本)"},
        {1, 0, 1, false, "土留めアンカー工計算結果", "鋼製腹起こし工計算へ", "必要水平力　Po ＝　　 　　　(kN/m)",
         " 150.0 ", false, true, "設計ｱﾝｶｰ力\rTd(kN/本)"},
        {1, 1, 1, false, "土留めアンカー工計算結果", "鋼製腹起こし工計算へ", "必要水平力　Po ＝　　 　　　(kN/本)",
         " 150.0 ", false, false, "設計ｱﾝｶｰ力\rTd(kN/本)"},
        {1, 1, 1, true, "土留めアンカー工計算結果", "鋼製腹起こし工計算へ", "必要水平力　Po ＝　　 　　　(kN/本)",
         " 150.0 ", false, true, "設計ｱﾝｶｰ力\rTd(kN/本)"},
    };
    for (const auto& c : cases) {
        typANCINF& a = state().CurrentAncData;
        a.bytExtType = c.extType;
        // The per-metre or per-anchor choice is written to entry 0 whatever the unit, while the
        // force goes into the entry of the unit in use. With unit 1 the two therefore sit in
        // different entries.
        a.usrHor[0].bytHorUnit = c.horUnit;
        a.usrHor[c.unit].sngHori = 150.0f;
        a.sngGRest = {30.6f, 300.0f};
        state().UnitFlag = c.unit;
        // One field of the case drives both flags, so the last case differs from the one before it
        // in these flags alone, and that is what brings the spacing label back.
        state().DodomeSuihei = c.dodomeIjikanri;
        state().IsIjikanri = c.dodomeIjikanri;
        // The table is refilled after the unit has changed and before the dialog opens, because
        // the Td heading checked in grid row 0 carries the unit.
        basCal::FillResultTable(state());
        auto d = open();
        EXPECT_EQ(d->windowTitle().toStdString(), c.title);
        EXPECT_EQ(button(*d, "cmdCal")->text().toStdString(), c.cal);
        EXPECT_EQ(d->findChild<QLabel*>("Label3_0")->text().toStdString(), c.label0);
        EXPECT_EQ(d->findChild<QLabel*>("lblValue_0")->text().toStdString(), c.value0);
        // isHidden() reports whether the label itself was hidden. isVisible() would be false for
        // every child of a window that has not been shown, and so could not tell the cases apart.
        EXPECT_EQ(!d->findChild<QLabel*>("Label3_1")->isHidden(), c.rowsShown);
        EXPECT_EQ(!d->findChild<QLabel*>("Label3_2")->isHidden(), c.spacingShown);
        EXPECT_EQ(d->grid()->text(3, 0).toStdString(), c.tdCaption);
    }

    // Td fixed by the user: no required force.
    state().CurrentAncData.bytExtType = 0;
    // -1 is the numeric value of True in VB. With Td fixed, a dash replaces the force while the
    // two labels below keep their values.
    state().CurrentAncData.IsFixTd = -1;
    auto d = open();
    EXPECT_EQ(d->findChild<QLabel*>("lblValue_0")->text(), "－  ");
    EXPECT_EQ(d->findChild<QLabel*>("lblValue_1")->text(), "   3   ");
    EXPECT_EQ(d->findChild<QLabel*>("lblValue_2")->text(), "   2.50");
}

// Closed1 and the changed flag are preset to values that differ from the expected ones, so the
// checks prove that loading writes them.
TEST_F(AncResultDialog, LoadSetsTheNextStepAndTheCheckedRow)
{
    threeRows();
    state().Closed1 = 0;
    state().HasChangedFlag = true;
    // PosCheckNo uses the same count from 1 as the grid, with 0 for no row, so 2 must bring up
    // grid row 2 checked.
    state().PosCheckNo = 2;
    auto d = open();
    EXPECT_EQ(state().Closed1, 2);
    EXPECT_FALSE(state().HasChangedFlag);
    EXPECT_TRUE(d->grid()->isChecked(1, 2));
    EXPECT_TRUE(d->tag().isEmpty());
    // The row chosen last time comes checked, but the output and hand-over
    // buttons wait for a click in the check column.
    for (const char* name : {"cmdReport", "cmdReportPre", "CmdHoukokuWD", "cmdMoney", "CmdAncSuuryouList", "cmdCal"})
        EXPECT_FALSE(button(*d, name)->isEnabled()) << name;
    tick(*d, 1);
    EXPECT_TRUE(button(*d, "cmdReport")->isEnabled());
    EXPECT_TRUE(button(*d, "cmdCal")->isEnabled());

    // No rows: the table stays empty and the list and step buttons are off.
    state().CalcRowCount = 0;
    // The remembered row is cleared together with the row count; otherwise it would still name row
    // 2 of a table that has no rows.
    state().PosCheckNo = 0;
    auto empty = open();
    // The tag tells a load without rows from a normal one, where it stays empty. The end button
    // must remain enabled here, as the user still needs a way out.
    EXPECT_EQ(empty->tag(), "END");
    EXPECT_EQ(empty->grid()->maxRows(), 0);
    for (const char* name : {"cmdList", "cmdListPre", "cmdListOutWord", "cmdSort", "cmdSpin_1", "cmdSpin_2"})
        EXPECT_FALSE(button(*empty, name)->isEnabled()) << name;
    EXPECT_FALSE(button(*empty, "cmdCal")->isEnabled());
    EXPECT_TRUE(button(*empty, "cmdEnd")->isEnabled());
}

// The clicks build on one another in a single dialog: rows 1 and 2 move the mark, row 3 takes it,
// and the second click on row 3 removes it. Changing the order changes what the later entries
// test.
TEST_F(AncResultDialog, CheckColumnHoldsOneRowAndEnablesTheButtons)
{
    threeRows();
    auto d = open();
    const struct {
        int row;
        bool reports;
        bool handOver;
    } clicks[] = {
        {1, true, true},   // a row with a specification
        {2, true, true},   // moves the mark
        {3, true, false},  // no specification: reports only
        {3, false, false}, // unticked: nothing
    };
    for (const auto& c : clicks) {
        tick(*d, c.row);
        int marked = 0;
        for (int row = 1; row <= 3; ++row)
            marked += d->grid()->isChecked(1, row) ? 1 : 0;
        // At most one mark is required rather than exactly one, because the last click leaves
        // none.
        EXPECT_LE(marked, 1);
        for (const char* name : {"cmdReport", "cmdReportPre", "CmdHoukokuWD"})
            EXPECT_EQ(button(*d, name)->isEnabled(), c.reports) << c.row << name;
        for (const char* name : {"cmdMoney", "CmdAncSuuryouList", "cmdCal"})
            EXPECT_EQ(button(*d, name)->isEnabled(), c.handOver) << c.row << name;
        EXPECT_FALSE(button(*d, "CmdIjikanri")->isEnabled()); // maintenance works are off
    }

    // A second dialog is opened after the flag is set, so the check does not depend on an open
    // dialog noticing the change.
    state().IsIjikanri = true;
    auto withMaintenance = open();
    tick(*withMaintenance, 1);
    EXPECT_TRUE(button(*withMaintenance, "CmdIjikanri")->isEnabled());
}

// Closed1 tells the caller which step follows: 0, 3 and 4 for the three onward buttons and 2 for a
// plain end. Loading already sets 2, so a refused click is recognised by Closed1 still being 2 and
// by the dialog not finishing.
TEST_F(AncResultDialog, EveryButtonLeavesItsNextStepCode)
{
    threeRows();
    state().IsIjikanri = true;
    const struct {
        const char* button;
        int row; // 0: none checked
        std::uint8_t closed1;
        bool closes;
        std::string message;
    } cases[] = {
        {"cmdMoney", 1, 0, true, ""},
        {"CmdIjikanri", 2, 4, true, ""},
        {"CmdAncSuuryouList", 2, 3, true, ""},
        {"cmdEnd", 0, 2, true, ""},
        {"cmdMoney", 0, 2, false, "処理対象が選択されていません。\r処理対象をひとつ選択してください。"},
        {"CmdIjikanri", 3, 4, true, "選択した規格はＯＵＴです。\r出力しますか？"}, // allowed after Yes
        {"CmdAncSuuryouList", 3, 2, false, "選択した規格は処理対象外です。\r有効な規格を選択してください。"},
        {"cmdCal", 3, 2, false, "選択した規格は処理対象外です。\r有効な規格を選択してください。"},
    };
    for (const auto& c : cases) {
        // The sink is shared by the whole loop, so messages from the previous case must go before
        // the next one is judged.
        sink.messages.clear();
        // Needed for the maintenance button on row 3, which asks a question and goes on after Yes.
        // The other two buttons tried on that row refuse it outright.
        sink.answerWith = MessageAnswer::Yes;
        state().PosCheckNo = 0; // no row checked when the dialog opens
        auto d = open();
        if (c.row > 0)
            d->grid()->setChecked(1, c.row, true);
        QSignalSpy finished(d.get(), &QDialog::finished);
        // Qt ignores click() on a disabled button, so without this line the refusal messages could
        // not be reached.
        button(*d, c.button)->setEnabled(true); // also when the check would have disabled it
        button(*d, c.button)->click();
        EXPECT_EQ(state().Closed1, c.closed1) << c.button << c.row;
        EXPECT_EQ(finished.count(), c.closes ? 1 : 0) << c.button << c.row;
        if (c.message.empty()) {
            EXPECT_TRUE(sink.messages.empty()) << c.button;
        } else {
            EXPECT_EQ(messages(), std::vector<std::string>{c.message}) << c.button;
        }
        // The std::string makes this a comparison of contents and not of pointers. PosCheckNo was
        // set to 0 before the dialog opened, so finding the row number here shows that the closing
        // button stored it.
        if (c.row > 0 && c.closes && c.button != std::string("cmdEnd")) {
            EXPECT_EQ(state().PosCheckNo, c.row);
        }
    }
}

TEST_F(AncResultDialog, QuantityListHandsBackTheChosenRowsConditions)
{
    threeRows();
    auto d = open();
    // The tick is required: it enables the quantity button, which would otherwise ignore the
    // click.
    tick(*d, 2);
    button(*d, "CmdAncSuuryouList")->click();
    EXPECT_EQ(state().Closed1, 3);
    // The number handed back counts from 1, so index 4 becomes 4 + 1 = 5. The hand-over test
    // expects the same 5 for this row.
    EXPECT_EQ(state().CurSuuryouJyouken.Int_Stdd2, 5); // F100TB is TD_NUM 4
    EXPECT_FLOAT_EQ(state().CurSuuryouJyouken.Sgl_FixL, 6.0f);
    EXPECT_EQ(state().CurSuuryouJyouken.Int_DigFAI, 135); // drilling kind 2 of type 1
}

// Counts the two clearing calls separately, so that a call made twice or left out shows up.
struct RecordingAccessor : DataAccessorForDLL {
    void ClearSakkouTyo() override { ++sakkou; }
    void ClearFreeLength() override { ++freeLength; }
    int sakkou = 0;
    int freeLength = 0;
};

// Ending with cmdEnd must clear both lengths once and release the accessor; going on with cmdMoney
// must leave both alone and keep it.
TEST_F(AncResultDialog, PlainCloseClearsTheMainProgramsLengthsOnce)
{
    threeRows();
    for (const char* way : {"cmdEnd", "cmdMoney"}) {
        // The test holds its own shared pointer, so the counts can still be read after the dialog
        // has released the state's pointer. A fresh accessor per pass also starts the counts at 0.
        auto accessor = std::make_shared<RecordingAccessor>();
        state().MainAccessor = accessor;
        auto d = open();
        tick(*d, 1);
        button(*d, way)->click();
        // After cmdEnd this must not raise the counts to 2, and after cmdMoney it must not be
        // taken for a plain end, which would raise them from 0 to 1.
        d->reject(); // a second close changes nothing more
        const int expected = std::string(way) == "cmdEnd" ? 1 : 0;
        EXPECT_EQ(accessor->sakkou, expected) << way;
        EXPECT_EQ(accessor->freeLength, expected) << way;
        EXPECT_EQ(state().MainAccessor == nullptr, expected == 1) << way;
    }
}

TEST_F(AncResultDialog, FreeLengthColumnTakesValuesWithinTheLimits)
{
    threeRows(); // free length limits 4.0 .. 40.0
    auto d = open();
    type(*d, 9, 2, "12.5");
    EXPECT_EQ(d->grid()->text(9, 2), "12.50");
    // The total follows the entry at once: 12.5 + 6.0 = 18.5.
    EXPECT_EQ(d->grid()->text(10, 2), "18.50"); // La 6.0
    EXPECT_FLOAT_EQ(state().CalcRows[1].sngFreeLen, 12.5f);
    EXPECT_TRUE(sink.messages.empty());

    // 45 lies above the upper limit of 40.0, so the entry is refused: one message appears, the
    // cell goes back to the last accepted 12.50 and the stored value stays as it was.
    type(*d, 9, 2, "45");
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "アンカー自由長に範囲外の数値が入力されました。\r入力範囲：4.0 ～ 40.0");
    EXPECT_EQ(sink.messages[0].caption, "入力エラー");
    EXPECT_EQ(d->grid()->text(9, 2), "12.50");
    EXPECT_FLOAT_EQ(state().CalcRows[1].sngFreeLen, 12.5f);

    // Emptying the cell withdraws the entry. The stored length becomes 0, and both the length and
    // the total are shown blank rather than as 0.00.
    type(*d, 9, 2, "");
    EXPECT_EQ(d->grid()->text(9, 2), "");
    EXPECT_EQ(d->grid()->text(10, 2), "");
    EXPECT_FLOAT_EQ(state().CalcRows[1].sngFreeLen, 0.0f);
}

// Follows one sort through the grid, the mark and the two library hand-overs, which must agree on
// the row order.
TEST_F(AncResultDialog, SortChangesTheOrderOfTableAndHandedRows)
{
    // Two rows of type 1 first in calculation order, a type-0 row last.
    typCALRES a = ResultRow(0, 0, 1, 1);
    typCALRES b = ResultRow(0, 1, 1, 1);
    typCALRES c = ResultRow(0, 1, 0, 0);
    SetResultRows(state(), {a, b, c});
    auto d = open();
    tick(*d, 3);

    // The caller supplies the vector at the size of the row count. Reading it before the sort
    // records the calculation order, so the later difference can be put down to the sort.
    std::vector<TypKekka> before(3);
    lib.MVkekka(before);
    EXPECT_EQ(before[0].Tendon, "F100TB");
    EXPECT_EQ(before[2].Tendon, "F70TA");

    // The handler has to be registered first, because click() on the sort button does not return
    // until the modal dialog has closed.
    WhenModalOpens([](QWidget* modal) {
        modal->findChild<QRadioButton*>("optType_1")->setChecked(true);
        modal->findChild<QPushButton*>("OKButton")->click();
    });
    button(*d, "cmdSort")->click();

    EXPECT_EQ(state().ResultSortMode, 1);
    EXPECT_EQ(d->grid()->text(5, 1), "F70TA");
    EXPECT_EQ(d->grid()->text(5, 2), "F100TB");
    // The ticked row was last and is now first. Row 3 now holds one of the F100TB rows and must
    // not have kept the mark by position.
    EXPECT_TRUE(d->grid()->isChecked(1, 1)); // the mark went with its row
    EXPECT_FALSE(d->grid()->isChecked(1, 3));
    std::vector<TypKekka> after(3);
    lib.MVkekka(after);
    EXPECT_EQ(after[0].Tendon, "F70TA");
    // The angle must travel with its row: the type-0 row was built with 30 degrees.
    EXPECT_FLOAT_EQ(after[0].Anckeikaku, 30.0f);
    EXPECT_EQ(after[1].Tendon, "F100TB");
    // Joy places the first row at index 1, so three rows need four entries, unlike MVkekka, which
    // starts at 0.
    std::vector<typ_Anc> joy(4);
    lib.Joy(joy);
    EXPECT_EQ(joy[1].TDSTCODE, 0);
    EXPECT_EQ(joy[2].TDSTCODE, 1);

    // Cancel leaves the order as it is.
    ClickInNextModal("CancelButton");
    button(*d, "cmdSort")->click();
    EXPECT_EQ(state().ResultSortMode, 1);
    EXPECT_EQ(d->grid()->text(5, 1), "F70TA");
}

struct RecordingNelvo : NelvoData {
    // Copies the texts, so they can be checked after the call has returned.
    void SetAnchorTexts(const std::array<std::string, 6>& t) override { texts = t; }
    std::array<std::string, 6> texts;
};

// Confirms the hand-over for the KTB row and checks that the state and the library report the same
// confirmation flag and plate type.
TEST_F(AncResultDialog, HandOverConfirmedClosesAndRecordsIt)
{
    threeRows();
    auto nelvo = std::make_shared<RecordingNelvo>();
    state().CurNelvoData = nelvo;
    auto d = open();
    tick(*d, 2);
    QSignalSpy finished(d.get(), &QDialog::finished);
    ClickInNextModal("OKButton");
    button(*d, "cmdCal")->click();
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(state().HandOverConfirmed, 1);
    EXPECT_EQ(state().PlateTypeOfHandOver, 2); // KTB
    EXPECT_EQ(lib.OppCalClose_Flag(), 1);
    EXPECT_EQ(lib.AncPlateType(), 2);
    // The step code is still the 2 set on loading, so a caller cannot tell a hand-over from a
    // plain end by Closed1; HandOverConfirmed makes the difference.
    EXPECT_EQ(state().Closed1, 2);
    ASSERT_TRUE(state().HandOverValues.has_value());
    EXPECT_EQ(state().HandOverValues->SpecNumber, 5);
    EXPECT_EQ(nelvo->texts[1], "F100TB");
}

TEST_F(AncResultDialog, HandOverCancelledKeepsTheDialogOpen)
{
    threeRows();
    // Starts from a confirmation left by an earlier run, so the 0 expected after Cancel shows that
    // the flag was reset.
    state().HandOverConfirmed = 1;
    auto d = open();
    tick(*d, 1);
    QSignalSpy finished(d.get(), &QDialog::finished);
    ClickInNextModal("CancelButton");
    button(*d, "cmdCal")->click();
    EXPECT_EQ(finished.count(), 0);
    EXPECT_EQ(state().HandOverConfirmed, 0);
    EXPECT_FALSE(state().HandOverValues.has_value());
}

TEST_F(AncResultDialog, ListOutputsAndReportsGoThroughTheLengthDialog)
{
    threeRows();
    state().DataPath = std::filesystem::path(TARVEK_FACTORY_DATA_DIR) / "DividoDova";
    auto d = open();
    // the print dialog cancelled: the run ends silently
    test_support::RecordingJobs jobs;
    // Declared before the override that refers to it, so it outlives the override when the test
    // ends; the document store below follows the same order.
    jobs.cancel = true;
    AnchorReportOutput::PrintJobsOverride printing(jobs);
    const struct {
        const char* button;
        std::int16_t dialogMode;
        std::int16_t zoom;
        bool printAsked;
        const char* preview;
        std::vector<std::string> shown;
    } lists[] = {
        {"cmdList", 1, 100, true, "", {}},
        {"cmdListPre", 0, 80, false, "印刷プレビュー", {}},
        {"cmdListOutWord", 1, 100, false, "", {}},
    };
    // the Word list is kept instead of going through the save dialog
    test_support::KeepingDelivery documents;
    AnchorReportOutput::DeliveryOverride delivering(documents);
    for (const auto& c : lists) {
        sink.messages.clear();
        // 7 is not among the modes and zooms the list buttons set, so a value that was not written
        // is noticed. In the report cases below, a zoom still at 7 is the expected result for
        // cmdReport, which leaves it alone.
        state().DialogMode = 7;
        state().PreviewZoom = 7;
        // Clears the record of the previous case, so a maxPage above 0 means that this button
        // asked for the print dialog.
        jobs.asked = {};
        // Lives for one pass, so the titles it gathers belong to the button just clicked. Joining
        // them also exposes a second preview, since the text would then no longer match.
        testing::ModalCloser previews;
        button(*d, c.button)->click();
        EXPECT_EQ(messages(), c.shown) << c.button;
        EXPECT_EQ(jobs.asked.maxPage > 0, c.printAsked) << c.button;
        EXPECT_EQ(previews.titles.join(QString()), QString::fromUtf8(c.preview)) << c.button;
        EXPECT_EQ(state().DialogMode, c.dialogMode) << c.button;
        EXPECT_EQ(state().PreviewZoom, c.zoom) << c.button;
    }
    // One delivery over the three list buttons means that printing and preview did not go through
    // the document path.
    EXPECT_EQ(documents.calls, 1) << "the Word list";
    EXPECT_EQ(documents.name, AnchorReportOutput::kListDocumentName);

    // A report needs a checked row first.
    sink.messages.clear();
    // No row is checked yet, so the button is enabled by hand to reach its own check.
    button(*d, "cmdReport")->setEnabled(true);
    button(*d, "cmdReport")->click();
    EXPECT_EQ(messages(),
              std::vector<std::string>{"処理対象が選択されていません。\r処理対象をひとつ選択してください。"});

    const struct {
        const char* button;
        std::int16_t dialogMode;
        std::int16_t zoom;
        const char* title;
        const char* ok;
    } reports[] = {
        {"cmdReport", 1, 7, "報告書出力", "印刷"},
        {"cmdReportPre", 0, 80, "報告書出力", "プレビュー"},
        {"CmdHoukokuWD", 0, 80, "報告書出力 (Microsoft Word)", "Word出力"},
    };
    tick(*d, 1);
    for (const auto& c : reports) {
        state().PreviewZoom = 7;
        QString title;
        QString ok;
        // The captions are read before Cancel closes the dialog. Capturing the locals by reference
        // works because the handler runs inside the click() below, while they still exist.
        WhenModalOpens([&](QWidget* modal) {
            title = modal->windowTitle();
            ok = modal->findChild<QPushButton*>("OKButton")->text();
            modal->findChild<QPushButton*>("CancelButton")->click();
        });
        button(*d, c.button)->click();
        EXPECT_EQ(title.toStdString(), c.title) << c.button;
        EXPECT_EQ(ok.toStdString(), c.ok) << c.button;
        EXPECT_EQ(state().DialogMode, c.dialogMode) << c.button;
        EXPECT_EQ(state().PreviewZoom, c.zoom) << c.button;
    }
}

} // namespace
} // namespace tarvek::anchor::forms
