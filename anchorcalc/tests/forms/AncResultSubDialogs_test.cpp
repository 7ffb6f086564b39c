// The dialogs the result dialog opens: the sort dialog, the anchor-force
// hand-over dialog and the free-length and report dialog.

#include "anchorcalc/forms/cdlgLength.h"
#include "anchorcalc/forms/cdlgOppCal.h"
#include "anchorcalc/forms/cdlgSort.h"
#include "common/NotAvailable.h"

#include "anchorcalc/forms/AnchorReportOutput.h"
#include "anchorcalc/tests/forms/ResultFormsTestSupport.h"
#include "platform/widgets/SpreadGrid.h"
#include "platform/widgets/TextBox.h"
#include "platform/widgets/VbColor.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

#include <filesystem>
#include <stdexcept>

namespace tarvek::anchor::forms {
namespace {

using testing::OutRow;
using testing::ResultRow;
using testing::SetResultRows;

// Opens the sort, hand-over and length dialogs directly on hand-made result rows, with no
// calculation, and checks what they show and what they write back into the session's state.
// SetUp() lays down three rows and chooses the second, which the hand-over and length dialogs then
// display. The tests change the state before they build a dialog, and call ShowConditions() or
// FormLoad() before they read its labels. Messages collect in the sink, and its answerWith has to
// be set before the click that raises a question. AncResultLength extends the fixture with helpers
// that open the length dialog and imitate typing.
class AncResultSubDialogs : public testing::HandBuiltResults {
protected:
    void SetUp() override
    {
        typCALRES ktb = ResultRow(3, 1, 1, 1); // 30 degrees, F100TB, 3 bodies
        ktb.sngLaDes = 6.0f;
        ktb.sngTd = 250.5f;
        SetResultRows(state(), {ResultRow(0, 0, 0), ktb, OutRow(1)});
        // PosCheckNo counts from 1 while CalcRows counts from 0: 2 chooses CalcRows[1], the KTB
        // row.
        state().PosCheckNo = 2;
    }

    // ASSERT_NE cannot be used in a function that returns a value, so a wrong name is recorded as
    // a failure and the null pointer is still returned.
    template <class T> T* child(QWidget& w, const char* name)
    {
        auto* c = w.findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }

    QString text(QWidget& w, const char* label) { return child<QLabel>(w, label)->text(); }

    // Gives the texts only; tests that care about the icon or the caption read sink.messages
    // directly.
    std::vector<std::string> messages() const
    {
        std::vector<std::string> texts;
        for (const auto& m : sink.messages)
            texts.push_back(m.text);
        return texts;
    }
};

// ---- Sort dialog --------------------------------------------------------------------

TEST_F(AncResultSubDialogs, SortDialogSelectsTheModeAndAppliesTheChoice)
{
    const struct {
        std::int16_t mode;
        bool byAngle, byMethod;
    } cases[] = {{0, true, false}, {1, false, true}, {5, false, false}};
    // Modes 0 and 1 each check their own option; 5 matches neither, and the dialog then opens with
    // both unchecked.
    for (const auto& c : cases) {
        state().ResultSortMode = c.mode;
        cdlgSort d(nullptr, session);
        EXPECT_EQ(d.option(0)->isChecked(), c.byAngle) << c.mode;
        EXPECT_EQ(d.option(1)->isChecked(), c.byMethod) << c.mode;
        EXPECT_EQ(d.windowTitle(), "計算結果の並べ替え");
    }

    // OK without a change still clears the changed-selection flag.
    state().ResultSortMode = 0;
    state().HasChangedFlag = true;
    // Refills are judged by the difference from this count, so it does not matter how often the
    // table was filled before.
    const auto fills = state().ResultTable.fillCount;
    {
        cdlgSort d(nullptr, session);
        d.OKButton_Click();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    EXPECT_FALSE(state().HasChangedFlag);
    EXPECT_EQ(state().ResultTable.fillCount, fills);

    // Cancel changes nothing.
    state().HasChangedFlag = true;
    {
        cdlgSort d(nullptr, session);
        // Makes a choice that differs from the current mode, so that Cancel has something to
        // discard.
        d.option(1)->setChecked(true);
        child<QPushButton>(d, "CancelButton")->click();
    }
    EXPECT_EQ(state().ResultSortMode, 0);
    EXPECT_TRUE(state().HasChangedFlag);

    // A new order refills the table.
    {
        cdlgSort d(nullptr, session);
        d.option(1)->setChecked(true);
        d.OKButton_Click();
    }
    EXPECT_EQ(state().ResultSortMode, 1);
    // Exactly one refill: the new order must not fill the table twice.
    EXPECT_EQ(state().ResultTable.fillCount, fills + 1);
}

// ---- Hand-over dialog -----------------------------------------------------------------

TEST_F(AncResultSubDialogs, HandOverDialogShowsTheValuesOfItsCase)
{
    // Differs from the 2.50 of the chosen row, so the spacing label reveals its source: extType 0
    // shows the row's 2.50, extType 1 this 1.75.
    state().CurrentAncData.sngHInterval = 1.75f;
    const struct {
        std::uint8_t extType, horUnit;
        // Decides the unit text and the decimals, not the number: the same 250.5 appears as 250.5
        // for 1 and as 250.50 for 0.
        std::int16_t unit;
        const char* title;
        const char* explanation;
        bool rowsShown, spacingShown;
        const char* spacing;
        const char* td;
        const char* tdUnit;
    } cases[] = {
        {0, 0, 1, "反力体計算(詳細計算)へ代入", "以下の条件で、反力体計算(詳細計算)を行います。", true, true, "   2.50",
         " 250.5", "(kN/本)"},
        {0, 0, 0, "反力体計算(詳細計算)へ代入", "以下の条件で、反力体計算(詳細計算)を行います。", true, true, "   2.50",
         " 250.50", "(tf/本)"},
        {1, 0, 1, "腹起こし工計算へ代入", "以下の条件で、腹起こし工計算を行います。", false, true, "   1.75", " 250.5",
         "(kN/本)"},
        {1, 1, 1, "腹起こし工計算へ代入", "以下の条件で、腹起こし工計算を行います。", false, false, "", " 250.5",
         "(kN/本)"},
    };
    for (const auto& c : cases) {
        state().CurrentAncData.bytExtType = c.extType;
        state().CurrentAncData.usrHor[0].bytHorUnit = c.horUnit;
        state().UnitFlag = c.unit;
        cdlgOppCal d(nullptr, session);
        // Fills the labels from the state set just above, so a new dialog is built for each case.
        ASSERT_TRUE(d.ShowConditions());
        EXPECT_EQ(d.windowTitle().toStdString(), c.title);
        EXPECT_EQ(text(d, "LblSetumei").toStdString(), c.explanation);
        EXPECT_EQ(!child<QLabel>(d, "lblData_1")->isHidden(), c.rowsShown);
        EXPECT_EQ(!child<QLabel>(d, "Label3")->isHidden(), c.rowsShown);
        EXPECT_EQ(!child<QLabel>(d, "lblData_2")->isHidden(), c.spacingShown);
        EXPECT_EQ(!child<QLabel>(d, "Label4")->isHidden(), c.spacingShown);
        // A hidden label has no expected text, so its content is compared only in the cases that
        // show it.
        if (c.rowsShown) {
            EXPECT_EQ(text(d, "lblData_1"), "   3   ");
        }
        if (c.spacingShown) {
            EXPECT_EQ(text(d, "lblData_2").toStdString(), c.spacing);
        }
        EXPECT_EQ(text(d, "lblData_3"), "  30.0 ");
        EXPECT_EQ(text(d, "lblData_0").toStdString(), c.td);
        EXPECT_EQ(text(d, "lblUnit_0").toStdString(), c.tdUnit);
        EXPECT_EQ(text(d, "lblData_4"), "F100TB");
    }
}

TEST_F(AncResultSubDialogs, HandOverConfirmedOrCancelled)
{
    {
        // Cancel is tried before OK because a confirmed hand-over leaves HandOverValues set, and
        // the check for an empty value would then fail.
        cdlgOppCal d(nullptr, session);
        ASSERT_TRUE(d.ShowConditions());
        child<QPushButton>(d, "CancelButton")->click();
        EXPECT_EQ(d.result(), 0);
        EXPECT_FALSE(state().HandOverValues.has_value());
    }
    {
        cdlgOppCal d(nullptr, session);
        ASSERT_TRUE(d.ShowConditions());
        child<QPushButton>(d, "OKButton")->click();
        // Confirmation is reported as -1, not as QDialog::Accepted, which is 1; callers have to
        // compare with -1 and 0.
        EXPECT_EQ(d.result(), -1);
        ASSERT_TRUE(state().HandOverValues.has_value());
        EXPECT_FLOAT_EQ(state().HandOverValues->Td, 250.5f);
    }
    // The click is arranged first because ShowForm() runs the dialog modally and returns only when
    // it has closed.
    testing::ClickInNextModal("OKButton");
    EXPECT_EQ(cdlgOppCal::ShowForm(nullptr, session), -1);
    testing::ClickInNextModal("CancelButton");
    EXPECT_EQ(cdlgOppCal::ShowForm(nullptr, session), 0);
}

// Makes the transfer of the texts throw, which drives the OK handler into its failure path.
struct RefusingNelvo : NelvoData {
    void SetAnchorTexts(const std::array<std::string, 6>&) override { throw std::runtime_error("busy"); }
};

TEST_F(AncResultSubDialogs, FailedHandOverIsReportedAndNotConfirmed)
{
    state().CurNelvoData = std::make_shared<RefusingNelvo>();
    cdlgOppCal d(nullptr, session);
    ASSERT_TRUE(d.ShowConditions());
    child<QPushButton>(d, "OKButton")->click();
    // A failed transfer ends with the same result as Cancel, so a caller cannot take it for a
    // confirmed one; the message is what tells the two apart.
    EXPECT_EQ(d.result(), 0);
    EXPECT_FALSE(state().HandOverValues.has_value());
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].icon, MessageIcon::Critical);

    // A row that does not exist cannot even be shown.
    sink.messages.clear();
    // Only three rows exist. No click is arranged for the call below, because it has to return 0
    // without opening a window.
    state().PosCheckNo = 8;
    EXPECT_EQ(cdlgOppCal::ShowForm(nullptr, session), 0);
    EXPECT_EQ(sink.messages.size(), 1u);
}

// ---- Free-length and report dialog ----------------------------------------------------

class AncResultLength : public AncResultSubDialogs {
protected:
    // printFlag 1 gives the Word title and button text; openFrmType 1 takes over the free lengths
    // already in the state. The dialog is returned loaded, since its labels and grid are filled by
    // FormLoad().
    std::unique_ptr<cdlgLength> open(std::int16_t printFlag = 0, std::int16_t openFrmType = 0)
    {
        auto d = std::make_unique<cdlgLength>(nullptr, session, printFlag, openFrmType);
        EXPECT_TRUE(d->FormLoad());
        return d;
    }

    QCheckBox* box(cdlgLength& d, const char* name) { return child<QCheckBox>(d, name); }

    // An La as the user types it.
    static void typeLa(cdlgLength& d, const QString& value)
    {
        d.laField()->setText(value);
        // setText() on a Qt line edit does not raise textEdited, so the signal of a user's edit is
        // sent by hand.
        emit d.laField()->textEdited(value);
    }

    static void type(cdlgLength& d, int row, const QString& value)
    {
        d.grid()->setText(1, row, value);
        // The dialog works out the anchor length in column 2 when it receives this signal.
        emit d.grid()->changed(1, row);
    }
};

TEST_F(AncResultLength, LoadShowsTheChosenRow)
{
    state().DialogMode = 1;
    auto d = open();
    EXPECT_EQ(d->windowTitle(), "報告書出力");
    EXPECT_EQ(child<QPushButton>(*d, "OKButton")->text(), "印刷");
    EXPECT_EQ(text(*d, "lblValue_0"), "   3   ");
    EXPECT_EQ(text(*d, "lblValue_1"), "   2.50");
    EXPECT_EQ(text(*d, "lblValue_2"), "  30.0 ");
    EXPECT_EQ(text(*d, "lblValue_3"), " 250.5");
    EXPECT_EQ(text(*d, "lblUnit_3"), "(kN/本)");
    EXPECT_EQ(text(*d, "lblValue_4"), "   6.0");
    // The field pads the value to a narrower width than the label above it, so the same 6.0
    // carries fewer leading blanks.
    EXPECT_EQ(d->laField()->text(), " 6.0");
    // KTB: the length one load-bearing body carries.
    EXPECT_FALSE(child<QLabel>(*d, "lblLab")->isHidden());
    EXPECT_EQ(text(*d, "lblLab"), "耐荷体1個が負担するｱﾝｶｰ体長 lab ＝ 3.25 (m)");
    // The entries start disabled; three construction rows.
    EXPECT_FALSE(d->laField()->isEnabled());
    // Each entry is released by its own check box: chkOut_0 for La, chkOut_1 for the grid.
    EXPECT_FALSE(d->grid()->isEnabled());
    EXPECT_EQ(d->grid()->maxRows(), 3);
    EXPECT_EQ(d->grid()->text(1, 0), "自由長(m)");
    EXPECT_EQ(d->grid()->text(2, 0), "アンカー長(m)");
    // Selection type 0: the calculation report is pre-checked.
    EXPECT_TRUE(box(*d, "CheckCalcReport")->isChecked());
    EXPECT_FALSE(box(*d, "CheckAncReport")->isChecked());
    EXPECT_FALSE(box(*d, "CheckAncReport")->isHidden());
}

TEST_F(AncResultLength, SelectionTypeAndCaseDecideWhatIsShown)
{
    state().CurSelectType = 1;
    state().CurrentAncData.bytExtType = 1;
    state().CurrentAncData.usrHor[0].bytHorUnit = 1;
    state().PosCheckNo = 1;
    // Several settings differ from the default at once, so the checks below prove their joint
    // effect and not which setting hides which widget.
    auto d = open(1);
    EXPECT_EQ(d->windowTitle(), "報告書出力 (Microsoft Word)");
    EXPECT_EQ(child<QPushButton>(*d, "OKButton")->text(), "Word出力");
    EXPECT_TRUE(box(*d, "CheckAncReport")->isHidden());
    EXPECT_TRUE(box(*d, "CheckCalcReport")->isHidden());
    EXPECT_TRUE(child<QWidget>(*d, "TvFlatBtn")->isHidden());
    EXPECT_TRUE(child<QLabel>(*d, "Label1_0")->isHidden());
    EXPECT_TRUE(child<QLabel>(*d, "Label1_1")->isHidden());
    EXPECT_TRUE(box(*d, "chkOut_1")->isHidden());
    EXPECT_TRUE(child<QWidget>(*d, "fralf")->isHidden());
    EXPECT_TRUE(child<QLabel>(*d, "lblLab")->isHidden()); // not a unit type

    // SSL-M and SSL-P take no specified body length.
    state().CalcRows[0].intMethodKind = 17;
    // A second dialog is needed because the kind was changed after the first one had loaded. Row
    // index 0 is the chosen row here, as PosCheckNo is 1.
    auto sslm = open();
    EXPECT_FALSE(box(*sslm, "chkOut_0")->isEnabled());
}

TEST_F(AncResultLength, FreeLengthTableShowsAnchorLengths)
{
    auto d = open();
    box(*d, "chkOut_1")->setChecked(true);
    EXPECT_TRUE(d->grid()->isEnabled());
    EXPECT_EQ(d->grid()->backColor(2, 1), widgets::fromVbColor(0xE0E0E0));

    type(*d, 2, "6");
    EXPECT_EQ(d->grid()->text(2, 2), "12.00"); // La 6.0 + 6.0
    EXPECT_EQ(d->grid()->foreColor(1, 2), QColor(0, 0, 0));
    type(*d, 1, "45");
    // A free length above the limit is only coloured; it stays in the cell and still yields an
    // anchor length, 45 + 6.0 = 51.00.
    EXPECT_EQ(d->grid()->foreColor(1, 1), QColor(255, 0, 0)); // above 40.0
    EXPECT_EQ(d->grid()->text(2, 1), "51.00");
    type(*d, 1, "");
    EXPECT_EQ(d->grid()->text(1, 1), "");
    // An emptied free length empties the anchor length too, instead of leaving the bare La there.
    EXPECT_EQ(d->grid()->text(2, 1), "");

    // A specified La carries into every anchor length.
    box(*d, "chkOut_0")->setChecked(true);
    EXPECT_TRUE(d->laField()->isEnabled());
    typeLa(*d, "4.5");
    // A value below the calculated 6.0 brings a warning but is accepted, hence true together with
    // one message.
    EXPECT_TRUE(d->imTxtLa_Validate());
    EXPECT_EQ(d->laField()->text(), " 4.5");
    // The free length of 6 stays and only La is replaced: 6 + 4.5 = 10.50.
    EXPECT_EQ(d->grid()->text(2, 2), "10.50");
    // The specified La is shared among the 3 bodies of the row: 4.5 / 3 = 1.50.
    EXPECT_EQ(text(*d, "lblLab"), "耐荷体1個が負担するアンカー体長 lab ＝ 1.50 (m)");
    EXPECT_EQ(messages(), std::vector<std::string>{"アンカー体長計算値より小さい値が入力されています"});

    // A refused La puts the calculated one back.
    sink.messages.clear();
    typeLa(*d, "abc");
    EXPECT_FALSE(d->imTxtLa_Validate());
    // It returns to the calculated 6.0, not to the 4.5 that was accepted last.
    EXPECT_EQ(d->laField()->text(), "6.0");
    EXPECT_EQ(sink.messages.size(), 1u);
}

TEST_F(AncResultLength, OutputChecksThenHandsTheSettingsOver)
{
    auto d = open();
    // A copy, not a reference, so the comparison at the end can detect a change made by the
    // dialog.
    const auto rowBefore = state().CalcRows;
    box(*d, "chkOut_1")->setChecked(true);
    type(*d, 1, "5");
    type(*d, 2, "6");
    // Row 3 is still empty, and one missing free length is enough to stop the output and keep the
    // dialog open.
    d->OKButton_Click();
    EXPECT_EQ(messages(), std::vector<std::string>{"アンカー自由長を入力して下さい。"});
    EXPECT_NE(d->result(), QDialog::Accepted);

    sink.messages.clear();
    box(*d, "CheckCalcReport")->setChecked(false);
    d->OKButton_Click();
    // Row 3 is empty here as well, yet only the report message appears: the choice of a report is
    // checked before the free lengths.
    EXPECT_EQ(messages(), std::vector<std::string>{"出力する報告書にチェックを付けてください。"});

    sink.messages.clear();
    box(*d, "CheckAncReport")->setChecked(true);
    // 50 lies above the limit of 40.0, so OK asks for confirmation first; the Yes set below lets
    // the output go on.
    type(*d, 3, "50");
    sink.answerWith = MessageAnswer::Yes;
    state().DataPath = std::filesystem::path(TARVEK_FACTORY_DATA_DIR) / "DividoDova";
    testing::ModalCloser previews;
    d->OKButton_Click();
    // The confirmation comes first, then the notice that there are no pages.
    ASSERT_EQ(sink.messages.size(), 2u) << sink.messages.back().text;
    EXPECT_EQ(sink.messages[0].caption, "確認");
    // The tendon sheet alone, for a method without one: no pages.
    EXPECT_EQ(sink.messages[1].text, AnchorReportOutput::kNoPagesText);
    EXPECT_TRUE(previews.titles.isEmpty());
    // The dialog closes as accepted even though no page was produced, and the settings below are
    // handed over all the same.
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(state().ReportWithTendonSheet, 1);
    EXPECT_EQ(state().ReportWithCalcReport, 0);
    EXPECT_EQ(state().IsFreeLengthInput, 1);
    ASSERT_EQ(state().FreeLengthRows.size(), 3u);
    // Rows are stored from index 0, so this is grid row 3: 50 + 6.0 = 56.
    EXPECT_FLOAT_EQ(state().FreeLengthRows[2].sngL, 56.0f);
    EXPECT_EQ(state().PreviewIsReport, 1); // DialogMode 0: the preview of the report
    // The result rows are only read.
    EXPECT_EQ(state().CalcRows, rowBefore);
}

TEST_F(AncResultLength, HandedOverFreeLengthsFillTheTableWithoutTouchingTheRow)
{
    // Two free lengths for a case of three rows: the table gets two rows and
    // the chosen row keeps its calculated La.
    state().FreeLengths[0] = 5.0;
    state().FreeLengths[1] = 6.5;
    state().FreeLengthCount = 2;
    auto d = open(0, 1);
    EXPECT_TRUE(box(*d, "chkOut_1")->isChecked());
    EXPECT_TRUE(d->grid()->isEnabled());
    // The number of handed-over lengths sets the rows, in place of the three construction rows
    // used otherwise.
    ASSERT_EQ(d->grid()->maxRows(), 2);
    EXPECT_EQ(d->grid()->text(1, 1), "5.00");
    EXPECT_EQ(d->grid()->text(2, 1), "11.00");
    // Each row adds the calculated La to its own length: 5.0 + 6.0 = 11.00 and 6.5 + 6.0 = 12.50.
    EXPECT_EQ(d->grid()->text(2, 2), "12.50");
    EXPECT_FLOAT_EQ(state().CalcRows[1].sngLaDes, 6.0f);
    EXPECT_EQ(text(*d, "lblValue_4"), "   6.0");

    sink.answerWith = MessageAnswer::Yes;
    testing::ModalCloser previews;
    d->OKButton_Click();
    EXPECT_EQ(state().FreeLengthRowCount, 2);
    // The stored anchor length matches the second grid row, so the output uses the table as it was
    // shown.
    EXPECT_FLOAT_EQ(state().FreeLengthRows[1].sngL, 12.5f);
}

} // namespace
} // namespace tarvek::anchor::forms
