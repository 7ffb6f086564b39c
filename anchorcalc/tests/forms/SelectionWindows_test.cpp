// The method selection windows and their selection control: ticking, the
// one-type rule, the 30-tendon limit, the number map of the incoming
// selection, and what the search window hands back.

#include "anchorcalc/forms/UserCtrlAncSelect.h"
#include "anchorcalc/forms/frmAllAnchorList.h"
#include "anchorcalc/forms/frmSelectAnchorList.h"

#include "SelectionFormsTestSupport.h"
#include "anchorcalc/engine/ADOFunction.h"
#include "anchorcalc/engine/CSelectAncList.h"
#include "anchorcalc/engine/IdConvertor.h"
#include "anchorcalc/engine/basSelectAnc.h"
#include "platform/catalogdb/CatalogDatabase.h"
#include "platform/widgets/SpreadGrid.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

namespace tarvek::anchor::forms {
namespace {

using namespace testing;

// A list of `methods` methods with `typesEach` tendon types each; the last
// method is temporary.
CSelectAncList makeList(int methods, int typesEach)
{
    // Method numbers run from 1 and type numbers from 0. makeList(3, 3) gives nine types, from
    // 規格1-0 to 規格3-2, and the grid tests count their rows from that order.
    CSelectAncList list;
    for (int i = 1; i <= methods; ++i) {
        auto method = list.AddNew();
        method->AncNo = static_cast<std::int16_t>(i);
        method->AncName = "工法" + std::to_string(i);
        // False for i == methods alone, so a list always ends in one temporary method; the
        // explanation column depends on this flag.
        method->IsEikyuu = i < methods;
        for (int j = 0; j < typesEach; ++j) {
            auto type = method->PCTypeList()->AddNew();
            // Numbered from 0, while Item() counts from 1: Item(2) of a type list is the type with
            // PCTypeNo 1.
            type->PCTypeNo = static_cast<std::int16_t>(j);
            // Methods 1 and 2 share one kind and all later ones have the other, so a list of three
            // methods has a boundary where the kind stays and one where it changes.
            type->KouhouTypeNo = static_cast<std::int16_t>(i <= 2 ? 1 : 2);
            type->PCName = "規格" + std::to_string(i) + "-" + std::to_string(j);
        }
    }
    return list;
}

// Sets IsCheck on every type, in list order: true for the first count types, false for the rest. A
// second call therefore replaces the earlier ticks instead of adding to them. With count 2 the
// tests are 2 > 0, 1 > 0, 0 > 0, and from there on the counter goes negative and stays false.
void tickFirst(CSelectAncList& list, int count)
{
    for (const auto& method : list) {
        for (const auto& type : *method->PCTypeList()) {
            type->IsCheck = count-- > 0;
        }
    }
}

// Also the base of the search fixture below. Googletest does not run this class's tests again for
// a derived fixture.
class SelectionControlTest : public ::testing::Test, protected LibraryFixture {};

TEST_F(SelectionControlTest, GridShowsEveryTypeWithNamesOnlyWhereTheyChange)
{
    // Three types per method put the first rows of the methods at 1, 4 and 7.
    CSelectAncList list = makeList(3, 3);
    UserCtrlAncSelect control;
    control.setAncSlectList(&list);
    control.setAncSelectType(1);
    control.show();
    widgets::SpreadGrid& grid = *control.grid();
    ASSERT_EQ(grid.maxRows(), 9);
    // Cell arguments are column first, then row. Row 2 is still method 1, so its name cell stays
    // blank; row 4 starts method 2.
    EXPECT_EQ(grid.text(2, 1), QStringLiteral("工法1"));
    EXPECT_TRUE(grid.text(2, 2).isEmpty());
    EXPECT_EQ(grid.text(2, 4), QStringLiteral("工法2"));
    // The kind name where it changes, across methods too.
    EXPECT_FALSE(grid.text(1, 1).isEmpty());
    // Row 4 starts method 2, which has the same KouhouTypeNo as method 1, so the kind is not
    // repeated; row 7 starts method 3 with the other kind.
    EXPECT_TRUE(grid.text(1, 4).isEmpty());
    EXPECT_FALSE(grid.text(1, 7).isEmpty());
    // Row 5 is the second type of method 2, and its zero-based suffix is 1.
    EXPECT_EQ(grid.text(4, 5), QStringLiteral("規格2-1"));
    EXPECT_EQ(grid.cellType(5, 1), widgets::CellType::Button);
    EXPECT_EQ(grid.text(5, 7), QStringLiteral("-")); // the temporary method has no explanation
    EXPECT_EQ(child<QLabel>(control, "LblComment")->text(), QStringLiteral("☆ 複数選択可能"));
}

TEST_F(SelectionControlTest, OneTypeOnlyUnticksTheOthers)
{
    CSelectAncList list = makeList(2, 2);
    UserCtrlAncSelect control;
    control.setAncSlectList(&list);
    control.setAncSelectType(0);
    control.resize(600, 400);
    control.show();
    EXPECT_EQ(child<QLabel>(control, "LblComment")->text(), QStringLiteral("☆ 1規格のみ選択"));
    // Counts the user's clicks. The tick that the one-type rule takes away must not raise the
    // signal, or the count below would be 3.
    QSignalSpy ticks(&control, &UserCtrlAncSelect::ClickCheckMark);
    // Row 1 is in method 1 and row 4 in method 2, so the rule has to reach across methods and not
    // just within one type list.
    clickCell(*control.grid(), 3, 1);
    clickCell(*control.grid(), 3, 4);
    EXPECT_EQ(ticks.count(), 2);
    EXPECT_EQ(list.CheckCNT(), 1);
    // Row 4 of a list with two types per method is Item(2) of method Item(2). The list and the
    // grid are checked separately because both have to lose the old tick.
    EXPECT_TRUE(list.Item(2)->PCTypeList()->Item(2)->IsCheck);
    EXPECT_FALSE(control.grid()->isChecked(3, 1));
    EXPECT_TRUE(control.grid()->isChecked(3, 4));
}

TEST_F(SelectionControlTest, ExplanationButtonNamesTheMethod)
{
    CSelectAncList list = makeList(3, 2);
    UserCtrlAncSelect control;
    control.setAncSlectList(&list);
    control.setAncSelectType(1);
    control.resize(600, 400);
    control.show();
    QSignalSpy explain(&control, &UserCtrlAncSelect::ClickKaisetuButton);
    // Two types per method put row 4 at the second type of method 2. The 2 expected from
    // ClickAncKata fits that one-based position; PCTypeNo and KouhouTypeNo of this type are both
    // 1.
    clickCell(*control.grid(), 5, 4);
    ASSERT_EQ(explain.count(), 1);
    EXPECT_EQ(control.ClickAncNo(), 2);
    EXPECT_EQ(control.ClickAncKata(), 2);
    // Row 5 belongs to method 3, the temporary one, so the click must leave the signal count where
    // it was.
    clickCell(*control.grid(), 5, 5); // "-": nothing
    EXPECT_EQ(explain.count(), 1);
}

// ---- all methods -------------------------------------------------------

TEST_F(SelectionControlTest, AllMethodsRefusesThirtyOneTendonsAndAcceptsThirty)
{
    CSelectAncList list = makeList(11, 3); // 33 types
    tickFirst(list, 31);
    frmAllAnchorList dialog(nullptr, lib, list, 1);
    // Too many ticks do not disable OK; the limit is applied when OK is pressed, so that the user
    // gets the message with the count.
    EXPECT_TRUE(child<QPushButton>(dialog, "CmdOK")->isEnabled());
    dialog.CmdOK_Click();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "テンドンが31個選択されています。\r"
                                     "一度に検討できるテンドン数を30個までです。検討数を減らして下さい。");
    EXPECT_EQ(sink.messages[0].caption, "選択エラー");
    EXPECT_EQ(sink.messages[0].icon, MessageIcon::Exclamation);
    // A refusal leaves the flag at 0, the value the search window also returns after Cancel.
    EXPECT_EQ(dialog.okFlag(), 0);

    // The ticks change behind the open dialog, which must count them anew in the caller's list at
    // the next OK. Thirty is the last number accepted, so no second message may appear.
    tickFirst(list, 30);
    dialog.CmdOK_Click();
    EXPECT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(dialog.okFlag(), -1);
}

TEST_F(SelectionControlTest, AllMethodsOkNeedsATickAndHandsTheTypeBack)
{
    // With no methods at all the window still opens, with zero rows and OK disabled.
    CSelectAncList empty;
    frmAllAnchorList none(nullptr, lib, empty, 0);
    none.show();
    EXPECT_EQ(none.selectionControl()->grid()->maxRows(), 0);
    EXPECT_FALSE(child<QPushButton>(none, "CmdOK")->isEnabled());

    CSelectAncList list = makeList(2, 2);
    std::int16_t type = 0;
    // Has to be set up before ShowForm, which does not return until the dialog is closed; the
    // callback does the clicking while it is open.
    whenModal([](QDialog& d) {
        auto* control = d.findChild<UserCtrlAncSelect*>();
        clickCell(*control->grid(), 3, 2);
        clickButton(d, "CmdOK");
    });
    EXPECT_EQ(frmAllAnchorList::ShowForm(nullptr, lib, list, type), -1);
    EXPECT_EQ(type, 0);
    EXPECT_EQ(list.CheckCNT(), 1);
    // The tick set in the window is found in the caller's own list: row 2 is the second type of
    // method 1.
    EXPECT_TRUE(list.Item(1)->PCTypeList()->Item(2)->IsCheck);
}

// ---- method search -------------------------------------------------------

class SelectionSearchTest : public SelectionControlTest {
protected:
    // Gives the test its own copy of the search database under the library's data path. copy_file
    // without options fails if the target exists, so the folder must not already hold one. The
    // connection and the number map have to be ready before a dialog is built and prepared with
    // them.
    void SetUp() override
    {
        const auto folder = lib.DataPath() / "AncDB00";
        std::filesystem::create_directories(folder);
        path = folder / "dbAncKensaku.sqlite";
        std::filesystem::copy_file(FactoryData() / "DividoDova" / "AncDB00" / "dbAncKensaku.sqlite", path);
        ADOFunction::OpenConnection(db, path);
        basSelectAnc::BuildIdMap(converter);
        // Every material mark: the permanent methods of all three materials.
        filter.setZairyouType({true, true, true});
    }

    std::filesystem::path path;
    catalogdb::CatalogDatabase db;
    IdConvertor converter;
    CDataCheck filter;
    // Empty until Prepare fills it from the database, so the tests read counts and ticks after
    // that call.
    CSelectAncList list;
};

TEST_F(SelectionSearchTest, IncomingSelectionIsTickedThroughTheNumberMap)
{
    // States the premise of the test: the caller's method number 18 stands for method 28 in the
    // list. If the map changed, the failure would show here and not as a missing tick.
    ASSERT_EQ(converter.RevToOldId(18), 28);
    // Pairs of method number and zero-based type number, closed by {0, 0}, which must tick
    // nothing. Type 1 is therefore expected at Item(2).
    const basSelectAnc::SelectedTypeEntry selected[] = {{18, 1}, {0, 0}};
    frmSelectAnchorList dialog(nullptr, lib, db, list, 1, filter);
    ASSERT_TRUE(dialog.Prepare(converter, selected));
    ASSERT_EQ(list.CheckCNT(), 1);
    bool found = false;
    for (const auto& method : list) {
        if (method->AncNo == 28) {
            EXPECT_TRUE(method->PCTypeList()->Item(2)->IsCheck);
            found = true;
        }
    }
    // Without this check the loop would pass silently if method 28 were not in the list at all.
    EXPECT_TRUE(found);
    EXPECT_TRUE(child<QPushButton>(dialog, "CmdOK")->isEnabled());
    // The method grid has one row per method, unlike the selection control, which has one per
    // tendon type.
    EXPECT_EQ(dialog.methodGrid()->maxRows(), list.Count());
}

TEST_F(SelectionSearchTest, ThirtyOneTendonsAreRefused)
{
    frmSelectAnchorList dialog(nullptr, lib, db, list, 1, filter);
    ASSERT_TRUE(dialog.Prepare(converter, {}));
    // The list comes from the factory data, so its size is a precondition: with fewer than 31
    // types tickFirst would tick fewer and the limit would not be reached.
    ASSERT_GE(list.AnchorTypeCNT(), 31);
    tickFirst(list, 31);
    dialog.CmdOK_Click();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "テンドンが31個選択されています。\r"
                                     "一度に検討できるテンドン数を30個までです。検討数を減らして下さい。");
    EXPECT_EQ(sink.messages[0].caption, "選択エラー");
    EXPECT_EQ(dialog.okFlag(), 0);

    tickFirst(list, 30);
    dialog.CmdOK_Click();
    EXPECT_EQ(dialog.okFlag(), -1);
}

TEST_F(SelectionSearchTest, TickingACriterionRebuildsTheListAndDropsTheTicks)
{
    const basSelectAnc::SelectedTypeEntry selected[] = {{18, 0}, {0, 0}};
    frmSelectAnchorList dialog(nullptr, lib, db, list, 1, filter);
    ASSERT_TRUE(dialog.Prepare(converter, selected));
    const int before = list.Count();
    ASSERT_EQ(list.CheckCNT(), 1);
    // Box index and filter index agree: box 2 of this group is element 2 of ZairyouType().
    QCheckBox* fibre = dialog.typeBox(CDataCheck::Group::Zairyou, 2);
    ASSERT_NE(fibre, nullptr);
    EXPECT_TRUE(fibre->isEnabled());
    fibre->click(); // untick the continuous-fibre tendons
    EXPECT_EQ(list.CheckCNT(), 0);
    // Strictly fewer, so the data must hold methods that are found through this material alone.
    EXPECT_LT(list.Count(), before);
    EXPECT_FALSE(dialog.workingFilter()->ZairyouType()[2]);
    EXPECT_EQ(dialog.methodGrid()->maxRows(), list.Count());
    // OK follows the tick count, which the rebuild has brought back to zero.
    EXPECT_FALSE(child<QPushButton>(dialog, "CmdOK")->isEnabled());
}

TEST_F(SelectionSearchTest, GroupsOffInTheIncomingFilterAreLockedButTheMaterialAlwaysOpen)
{
    // Both groups arrive switched off. The window turns the material group on in its working
    // filter, 0 becoming -1, while Kata stays 0 and its boxes stay locked.
    filter.setZairyou(0);
    filter.setKata(0);
    frmSelectAnchorList dialog(nullptr, lib, db, list, 1, filter);
    ASSERT_TRUE(dialog.Prepare(converter, {}));
    EXPECT_TRUE(dialog.typeBox(CDataCheck::Group::Zairyou, 0)->isEnabled());
    EXPECT_FALSE(dialog.typeBox(CDataCheck::Group::Kata, 0)->isEnabled());
    EXPECT_TRUE(dialog.typeBox(CDataCheck::Group::Teityakugu, 0)->isEnabled());
    EXPECT_EQ(dialog.workingFilter()->Zairyou(), -1);
    EXPECT_EQ(dialog.workingFilter()->Kata(), 0);
}

TEST_F(SelectionSearchTest, PagesAndTheControlsTicks)
{
    frmSelectAnchorList dialog(nullptr, lib, db, list, 0, filter);
    ASSERT_TRUE(dialog.Prepare(converter, {}));
    dialog.show();
    // Button 0 goes back and button 1 forward, so on the first page there is nothing to go back
    // to.
    EXPECT_FALSE(child<QPushButton>(dialog, "CmdBackNext_0")->isEnabled());
    EXPECT_FALSE(child<QPushButton>(dialog, "CmdOK")->isEnabled());
    clickButton(dialog, "CmdBackNext_1");
    UserCtrlAncSelect* control = dialog.selectionControl();
    ASSERT_TRUE(control->isVisible());
    EXPECT_EQ(control->AncSelectType(), 0);
    EXPECT_EQ(control->grid()->maxRows(), list.AnchorTypeCNT());
    clickCell(*control->grid(), 3, 1);
    EXPECT_EQ(list.CheckCNT(), 1);
    // A tick made inside the control has to reach the window around it, which then enables OK.
    EXPECT_TRUE(child<QPushButton>(dialog, "CmdOK")->isEnabled());
    clickButton(dialog, "CmdBackNext_0");
    EXPECT_FALSE(control->isVisible());
    EXPECT_EQ(list.CheckCNT(), 1); // moving between pages keeps the ticks
}

TEST_F(SelectionSearchTest, OkHandsBackTheWindowsFilterAndCancelKeepsTheCallers)
{
    auto callers = std::make_shared<CDataCheck>();
    callers->Copy(filter);
    // A second owner keeps the first filter alive. Its address cannot be reused, so comparing the
    // pointers later does tell whether the caller's filter was replaced.
    const auto original = callers;
    std::int16_t type = 1;
    const basSelectAnc::SelectedTypeEntry selected[] = {{18, 0}, {0, 0}};

    whenModal([](QDialog& d) {
        d.findChild<QCheckBox*>(QStringLiteral("ChkTeityakuguType_0"))->click(); // rebuilds: ticks dropped
        clickButton(d, "CmdCancel");
    });
    EXPECT_EQ(frmSelectAnchorList::ShowForm(nullptr, lib, db, list, type, callers, converter, selected), 0);
    EXPECT_EQ(callers, original);
    // The box was clicked in the window, yet the caller's filter still has the old value: the edit
    // went to the window's own filter.
    EXPECT_FALSE(callers->TeityakuguType()[0]);
    EXPECT_EQ(type, 1);

    // The criterion is clicked before the cell because the rebuild drops all ticks, the incoming
    // {18, 0} included. In the other order OK would find nothing ticked.
    whenModal([](QDialog& d) {
        d.findChild<QCheckBox*>(QStringLiteral("ChkSyoumeisyoType_0"))->click();
        // The cast holds because the modal dialog here is the one ShowForm opens just below.
        auto& dialog = static_cast<frmSelectAnchorList&>(d);
        dialog.CmdBackNext_Click(1);
        clickCell(*dialog.selectionControl()->grid(), 3, 1);
        clickButton(d, "CmdOK");
    });
    EXPECT_EQ(frmSelectAnchorList::ShowForm(nullptr, lib, db, list, type, callers, converter, selected), -1);
    // OK replaces the caller's pointer instead of writing into the old object, which is why the
    // old filter still lacks the new mark.
    EXPECT_NE(callers, original);
    EXPECT_TRUE(callers->SyoumeisyoType()[0]);
    EXPECT_FALSE(original->SyoumeisyoType()[0]);
    EXPECT_EQ(type, 1);
    EXPECT_EQ(list.CheckCNT(), 1);
}

} // namespace
} // namespace tarvek::anchor::forms
