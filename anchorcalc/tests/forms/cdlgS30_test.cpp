/*
 * Drives the allowable bond stress dialog through its widgets and checks what reaches the screen,
 * the shared state behind lib and the SK_*.ini files. Settings such as UnitFlag and DialogMode go
 * into the state before the dialog is built; then cells are typed in or clicked, and OK or Cancel
 * is pressed. As an editor the dialog stores the edited tables on OK. With DialogMode 1 a click on
 * a value copies it into a box instead, and OK assigns the box to one row of the method table and
 * to the current case.
 */
#include "anchorcalc/forms/cdlgS30.h"
#include "anchorcalc/tests/AnchorStateAccess.h"

#include "common/IniFile.h"

#include "CriteriaDialogFixture.h"

#include <QComboBox>
#include <QLabel>

namespace tarvek::anchor::forms {
namespace {

using testing::CriteriaDialogTest;
using widgets::SpreadGrid;
using widgets::TextBox;
namespace fs = std::filesystem;

class CdlgS30Test : public CriteriaDialogTest {
protected:
    // The area shown, by its object name.
    static QString shownArea(QWidget& dlg)
    {
        // Joins the names of all areas that are not hidden, so a comparison with one name also
        // fails when two areas show at once ("picArea0picArea7") or none does. isHidden() is used
        // because isVisible() stays false for children of a dialog that was never shown, and most
        // tests here do not show it.
        QString shown;
        for (const char* name :
             {"picArea0", "picArea1", "picArea2", "picArea3", "picArea6", "picArea7", "picArea8", "picArea9"}) {
            if (!child<QWidget>(dlg, name)->isHidden()) {
                shown += QString::fromUtf8(name);
            }
        }
        return shown;
    }
};

TEST_F(CdlgS30Test, EditorShowsTheStoredTablesOfTheUnitSystem)
{
    // One expected screen for each unit system: the same cells are read in both runs, so a mix-up
    // of the two stored sets shows up as a wrong text.
    struct Case {
        std::int16_t unit;
        const char* spr0; // temporary PC, first strength
        const char* qsa;  // the SI-only QSA table, third strength
        const char* spr6; // SHS, soil, stainless
        const char* head; // first strength title of spr0
        const char* caption;
    };
    // Unit 1 is N/mm2 with two decimals, unit 0 is kgf/cm2 with one. The same cell therefore reads
    // 1.00 or 10.0, and the strength title 18 or 180. The QSA table has no gravitational values,
    // so its cell is empty for unit 0.
    const Case cases[] = {{1, "1.00", "1.60", "1.00", "18", "(N/mm2)"}, {0, "10.0", "", "10.0", "180", "(kgf/cm2)"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        MutableState(lib).UnitFlag = c.unit;
        cdlgS30 dlg(nullptr, lib);
        EXPECT_EQ(dlg.tag(), QString());
        EXPECT_EQ(child<QPushButton>(dlg, "OKButton")->text(), qs("OK"));
        EXPECT_TRUE(child<QWidget>(dlg, "picEdit")->isHidden());
        EXPECT_EQ(shownArea(dlg), qs("picArea0"));
        auto* spr0 = child<SpreadGrid>(dlg, "spr0");
        EXPECT_EQ(spr0->text(3, 2), qs(c.spr0));
        EXPECT_EQ(spr0->text(3, 4), QString()); // a value of 0 shows empty
        EXPECT_EQ(spr0->text(3, 1), qs(c.head));
        EXPECT_EQ(spr0->text(2, 2), qs("PC鋼線\nPC鋼棒\nPC鋼より線\n多重PC鋼より線"));
        EXPECT_EQ(child<SpreadGrid>(dlg, "SprdQSA")->text(4, 2), qs(c.qsa));
        EXPECT_EQ(child<SpreadGrid>(dlg, "spr6")->text(2, 2), qs(c.spr6));
        EXPECT_EQ(child<SpreadGrid>(dlg, "spr7")->text(1, 1), qs("1.50")); // one set, whatever the unit
        EXPECT_EQ(child<SpreadGrid>(dlg, "spr8")->text(1, 1), qs("1.00"));
        EXPECT_EQ(child<QLabel>(dlg, "lblUnit0")->text(), qs(c.caption));
        EXPECT_EQ(child<QLabel>(dlg, "LblBunken6_0")->text(), qs("参考文献：SHS永久アンカー工法設計施工指針 第6次"));
        // The combo index is not the number in the area's name: index 6 brings up picArea7. The
        // single name expected also proves that picArea0 was hidden by the change.
        child<QComboBox>(dlg, "cboAss")->setCurrentIndex(6);
        EXPECT_EQ(shownArea(dlg), qs("picArea7"));
    }
}

TEST_F(CdlgS30Test, EditsOnSeveralSheetsAreSavedTogetherAndTheHiddenPartsPassThrough)
{
    MutableState(lib).UnitFlag = 1;
    // A copy taken before the dialog exists; the expected result is this copy plus the typed
    // cells.
    const CriteriaTables before = MutableState(lib).Criteria;
    cdlgS30 dlg(nullptr, lib);
    // On spr0 the data starts at row 3 and column 2, so cell (4, 5) is strength index 1 and column
    // index 3. With unit 1 in front that is sngTau[1][1][3].
    enter(*child<SpreadGrid>(dlg, "spr0"), 4, 5, qs("1.7"));   // permanent deformed PC, second strength
    enter(*child<SpreadGrid>(dlg, "spr10"), 6, 2, qs("1.55")); // SEEE temporary F, fourth strength
    enter(*child<SpreadGrid>(dlg, "spr11"), 5, 3, qs("1.1"));  // SEEE smaller ground
    enter(*child<SpreadGrid>(dlg, "spr2"), 3, 2, qs("1.3"));   // AIJ short-term
    enter(*child<SpreadGrid>(dlg, "SprdQSA"), 2, 2, qs("0.9"));
    enter(*child<SpreadGrid>(dlg, "spr3"), 5, 2, qs("2.2"));
    enter(*child<SpreadGrid>(dlg, "spr6"), 3, 3, qs("0.75")); // rock, polyethylene
    enter(*child<SpreadGrid>(dlg, "spr7"), 1, 2, qs("1.25"));
    enter(*child<SpreadGrid>(dlg, "spr8"), 1, 1, qs("0.5"));
    clickOk(dlg);
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(dlg.okFlag(), -1);

    // Whole tables are compared, so the test also fails when a cell nobody typed in changes, such
    // as a value of the other unit system or a part the dialog does not show.
    CriteriaTables expected = before;
    expected.pusrIniSK00.sngTau[1][1][3] = 1.7f;
    // Here the unit is the last index, unlike in pusrIniSK00: row 6 gives strength index 3, column
    // 2 gives index 0, and the closing 1 is the SI set.
    expected.pusrIniSK01.sngTau[3][0][1] = 1.55f;
    expected.pusrIniSK4.sngTau[3][1] = 1.1f;
    expected.pusrIniSK02.sngTau[1][1] = 1.3f;
    expected.pusrIniSK09.sngTau[1][0] = 0.9f;
    expected.pusrIniSK03.sngTau[1][3] = 2.2f;
    expected.pusrIniSK06.sngTau[1][1][1] = 0.75f;
    expected.pusrIniSK07.sngTau[1] = 1.25f;
    expected.pusrIniSK08.sngTau = 0.5f;
    EXPECT_EQ(MutableState(lib).Criteria, expected);
    // Reading the files again shows that the edits reached the disk and not just the state in
    // memory.
    EXPECT_EQ(reload(), expected);
}

TEST_F(CdlgS30Test, EditingTheGravitationalSheetChangesOnlyTheGravitationalPlace)
{
    MutableState(lib).UnitFlag = 0;
    cdlgS30 dlg(nullptr, lib);
    // Row 2 is index 0 of this table. The entry must land in sngTau[0][0], while the SI value of
    // the same cell, sngTau[1][0], keeps its 0.8.
    enter(*child<SpreadGrid>(dlg, "spr2"), 2, 2, qs("9.5"));
    clickOk(dlg);
    EXPECT_FLOAT_EQ(reload().pusrIniSK02.sngTau[0][0], 9.5f);
    EXPECT_FLOAT_EQ(reload().pusrIniSK02.sngTau[1][0], 0.8f);
}

TEST_F(CdlgS30Test, FailedWriteKeepsTheDialogOpenAndOnlyThatTableUnchanged)
{
    MutableState(lib).UnitFlag = 1;
    const CriteriaTables before = MutableState(lib).Criteria;
    // Two tables are edited but only this one's file is broken. Each table is saved on its own, so
    // one failure gives one message and does not stop or undo the save of the other table.
    breakFile("SK_02.ini");
    cdlgS30 dlg(nullptr, lib);
    dlg.show();
    enter(*child<SpreadGrid>(dlg, "spr2"), 2, 2, qs("0.7"));
    enter(*child<SpreadGrid>(dlg, "spr0"), 3, 2, qs("1.1"));
    clickOk(dlg);
    EXPECT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages.at(0).caption, "環境エラー");
    EXPECT_TRUE(dlg.isVisible());
    // The flag stays 0 although one table was saved, because the dialog as a whole has not been
    // completed.
    EXPECT_EQ(dlg.okFlag(), 0);
    // The typed 0.7 is still in the grid, shown with the two decimals of the SI sheet, so the user
    // can press OK again without retyping. The state in memory keeps the old table, in step with
    // its file.
    EXPECT_EQ(child<SpreadGrid>(dlg, "spr2")->text(2, 2), qs("0.70"));
    EXPECT_EQ(MutableState(lib).Criteria.pusrIniSK02, before.pusrIniSK02);
    EXPECT_FLOAT_EQ(MutableState(lib).Criteria.pusrIniSK00.sngTau[1][0][0], 1.1f); // its file was written
}

TEST_F(CdlgS30Test, CancelWritesNothing)
{
    // Two sheets are edited so that Cancel has to drop the edits of more than the sheet in front.
    const CriteriaTables before = MutableState(lib).Criteria;
    cdlgS30 dlg(nullptr, lib);
    enter(*child<SpreadGrid>(dlg, "spr0"), 3, 2, qs("1.1"));
    enter(*child<SpreadGrid>(dlg, "spr7"), 1, 1, qs("1.1"));
    clickCancel(dlg);
    EXPECT_EQ(dlg.okFlag(), 0);
    EXPECT_EQ(MutableState(lib).Criteria, before);
    EXPECT_EQ(reload(), before);
}

TEST_F(CdlgS30Test, MissingMethodFileIsCreatedWithTheBuiltInValuesAndShown)
{
    MutableState(lib).UnitFlag = 1;
    // The file must be gone before the dialog is built, since the constructor is what reads it. No
    // button is pressed here, so the file found afterwards was written by opening the dialog
    // alone.
    fs::remove(dir / "SK_07.ini");
    cdlgS30 dlg(nullptr, lib);
    EXPECT_TRUE(fs::exists(dir / "SK_07.ini"));
    EXPECT_EQ(child<SpreadGrid>(dlg, "spr7")->text(1, 1), qs("1.50"));
    EXPECT_EQ(child<SpreadGrid>(dlg, "spr7")->text(1, 2), qs("1.00"));
}

TEST_F(CdlgS30Test, UnreadableMethodFileMarksTheDialogAndItIsNotShown)
{
    // A number the store cannot read.
    IniFile::writeTo(dir / "SK_06.ini", "岩盤SI", "ステンレス", "abc");
    {
        // The constructor reports the failure with one message and leaves ERR in tag(); after a
        // good load tag() is empty. The block ends this dialog before ShowForm builds its own.
        cdlgS30 dlg(nullptr, lib);
        EXPECT_EQ(dlg.tag(), qs("ERR"));
        EXPECT_EQ(sink.messages.size(), 1u);
    }
    bool shown = false;
    // The handler is there for the failing case: if the dialog did open, it would note that and
    // press Cancel, so the test fails instead of waiting for a user.
    onModal([&shown](QWidget& d) {
        shown = true;
        d.findChild<QPushButton*>(QStringLiteral("CancelButton"))->click();
    });
    // ShowForm returns 0, the same result as for Cancel, without going modal.
    EXPECT_EQ(cdlgS30::ShowForm(nullptr, lib), 0);
    EXPECT_FALSE(shown);
}

// Fixture for picking a value for grid row 2. That row leads to method row 2 and type 4, three
// different indices in all, so a mix-up of grid row, method row and type would hit a place the
// tests see.
class CdlgS30PickerTest : public CdlgS30Test {
protected:
    void SetUp() override
    {
        CdlgS30Test::SetUp();
        MutableState(lib).DialogMode = 1;
        MutableState(lib).UnitFlag = 1;
        // Grid row 1: method row 0 type 0; grid row 2: method row 2 type 4.
        MutableState(lib).Methods.MethodTable.resize(3);
        // The list is indexed from 0 but grid rows count from 1: row 2 reads entry 1, which is {2,
        // 4}.
        MutableState(lib).Methods.SelectedTypeList = {{0, 0}, {2, 4}, {0, 0}};
        MutableState(lib).CurrentAncData.intTendonNum = 2;
    }
    // The two places an assignment to grid row 2 must reach. In the method table the first index
    // is the unit and the second the type; in the current case the tendon index is the grid row
    // less one.
    float tableValue() const { return MutableState(lib).Methods.MethodTable[2].SelStrsAdh[1][4]; }
    float caseValue() const { return MutableState(lib).CurrentAncData.usrTENDON[1].sngStrsAdh[1]; }
};

TEST_F(CdlgS30PickerTest, OpensOnTheSheetOfTheCodeAndEverySheetIsReadOnly)
{
    // The code of the caller chooses the sheet and is not the area number: 9 opens picArea7 and 3
    // opens picArea9. Codes 5 and 11 both open picArea0.
    const std::pair<std::int16_t, const char*> cases[] = {{9, "picArea7"}, {10, "picArea8"}, {6, "picArea6"},
                                                          {3, "picArea9"}, {5, "picArea0"},  {11, "picArea0"}};
    for (const auto& [code, area] : cases) {
        SCOPED_TRACE(code);
        cdlgS30 dlg(nullptr, lib, code, 2, 0.0f);
        EXPECT_EQ(shownArea(dlg), qs(area));
        EXPECT_EQ(child<QPushButton>(dlg, "OKButton")->text(), qs("代入"));
        EXPECT_FALSE(child<QWidget>(dlg, "picEdit")->isHidden());
    }
    cdlgS30 dlg(nullptr, lib, 0, 2, 0.0f);
    auto* spr0 = child<SpreadGrid>(dlg, "spr0");
    // The same helper that changes cells in the editor tests has no effect here; the cell keeps
    // 1.00.
    enter(*spr0, 3, 2, qs("1.1"));
    EXPECT_EQ(spr0->text(3, 2), qs("1.00"));
}

TEST_F(CdlgS30PickerTest, ClickedValueIsAssignedToTheRowOnly)
{
    // The arguments after lib are the code, the grid row and the value the row has now, which
    // fills the box.
    cdlgS30 dlg(nullptr, lib, 0, 2, 0.95f);
    auto* box = child<TextBox>(dlg, "imTxtValue");
    EXPECT_EQ(box->text(), qs("0.95"));
    auto* spr0 = child<SpreadGrid>(dlg, "spr0");
    // The signal is emitted directly, so the cell position is exact and does not depend on the
    // layout. Clicks on headings and row titles must leave 0.95 in the box.
    emit spr0->clicked(1, 2); // "ランクB": nothing
    emit spr0->clicked(0, 3); // a header: nothing
    EXPECT_EQ(box->text(), qs("0.95"));
    emit spr0->clicked(5, 3); // temporary deformed PC, third strength
    EXPECT_EQ(box->text(), qs("1.80"));
    clickOk(dlg);
    EXPECT_EQ(dlg.okFlag(), -1);
    EXPECT_FLOAT_EQ(dlg.pickedValue(), 1.8f);
    EXPECT_FLOAT_EQ(tableValue(), 1.8f);
    EXPECT_FLOAT_EQ(caseValue(), 1.8f);
    // Three neighbours must stay 0: the gravitational place of the same type, the method row of
    // grid row 1, and the tendon of grid row 1.
    EXPECT_FLOAT_EQ(MutableState(lib).Methods.MethodTable[2].SelStrsAdh[0][4], 0.0f);
    EXPECT_FLOAT_EQ(MutableState(lib).Methods.MethodTable[0].SelStrsAdh[1][0], 0.0f);
    EXPECT_FLOAT_EQ(MutableState(lib).CurrentAncData.usrTENDON[0].sngStrsAdh[1], 0.0f);
}

TEST_F(CdlgS30PickerTest, EmptyValueCellAndEmptyBoxAssignZero)
{
    // Both targets start at 1.2, so a 0 at the end can only come from the assignment.
    MutableState(lib).Methods.MethodTable[2].SelStrsAdh[1][4] = 1.2f;
    MutableState(lib).CurrentAncData.usrTENDON[1].sngStrsAdh[1] = 1.2f;
    cdlgS30 dlg(nullptr, lib, 0, 2, 1.2f);
    // A value of 0 is drawn as an empty cell, yet it is still a value cell: the click puts 0.00
    // into the box instead of being ignored.
    emit child<SpreadGrid>(dlg, "spr0")->clicked(3, 4); // permanent PC, first strength: 0
    EXPECT_EQ(child<TextBox>(dlg, "imTxtValue")->text(), qs("0.00"));
    child<TextBox>(dlg, "imTxtValue")->clear();
    clickOk(dlg);
    EXPECT_EQ(dlg.okFlag(), -1);
    EXPECT_FLOAT_EQ(dlg.pickedValue(), 0.0f);
    EXPECT_FLOAT_EQ(tableValue(), 0.0f);
    EXPECT_FLOAT_EQ(caseValue(), 0.0f);
}

TEST_F(CdlgS30PickerTest, RefusedEntryKeepsTheDialogOpenAndAssignsNothing)
{
    cdlgS30 dlg(nullptr, lib, 0, 2, 0.95f);
    dlg.show();
    auto* box = child<TextBox>(dlg, "imTxtValue");
    // 10 is just above the upper limit of 9.99. The box goes back to the 0.95 it opened with, and
    // the table place, 0 from the start, shows that nothing was assigned.
    box->setText(qs("10"));
    clickOk(dlg);
    EXPECT_EQ(onlyMessageText(), "許容付着応力度に範囲外の数値が入力されました。\r入力範囲：0.01 ～ 9.99");
    EXPECT_EQ(box->text(), qs("0.95"));
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_FLOAT_EQ(tableValue(), 0.0f);
}

TEST_F(CdlgS30PickerTest, ShowFormHandsTheValueBackOnlyOnAssign)
{
    float tauB = 0.95f;
    // The handler has to be set up first, because ShowForm does not return until the dialog is
    // closed.
    onModal([](QWidget& d) {
        d.findChild<TextBox*>(QStringLiteral("imTxtValue"))->setText(QStringLiteral("1.234"));
        d.findChild<QPushButton*>(QStringLiteral("OKButton"))->click();
    });
    EXPECT_EQ(cdlgS30::ShowForm(nullptr, lib, 9, 2, tauB), -1);
    // The typed 1.234 is rounded to the two decimals of the SI unit, and the caller's variable and
    // the current case get the same 1.23.
    EXPECT_FLOAT_EQ(tauB, 1.23f);
    EXPECT_FLOAT_EQ(caseValue(), 1.23f);

    onModal([](QWidget& d) {
        d.findChild<TextBox*>(QStringLiteral("imTxtValue"))->setText(QStringLiteral("2"));
        d.findChild<QPushButton*>(QStringLiteral("CancelButton"))->click();
    });
    EXPECT_EQ(cdlgS30::ShowForm(nullptr, lib, 9, 2, tauB), 0);
    EXPECT_FLOAT_EQ(tauB, 1.23f);
    EXPECT_FLOAT_EQ(caseValue(), 1.23f);
}

TEST_F(CdlgS30PickerTest, WithoutARowTheValueIsOnlyHandedBack)
{
    // Grid row 0 means that there is no row to assign to. OK still succeeds and pickedValue()
    // carries the 1.5, but neither the method table nor the case is touched.
    cdlgS30 dlg(nullptr, lib, 0, 0, 0.0f);
    child<TextBox>(dlg, "imTxtValue")->setText(qs("1.5"));
    clickOk(dlg);
    EXPECT_EQ(dlg.okFlag(), -1);
    EXPECT_FLOAT_EQ(dlg.pickedValue(), 1.5f);
    EXPECT_FLOAT_EQ(tableValue(), 0.0f);
    EXPECT_FLOAT_EQ(caseValue(), 0.0f);
}

} // namespace
} // namespace tarvek::anchor::forms
