// The GRASP calculation dialog: the member lists as the members change,
// keeping or dropping a choice (a stored one too), Tt after each box, the check
// before calculating, and "計算" storing the record and the member choice
// around the result window.

#include "reaction/forms/calc/frmCalcGRASP.h"

#include "common/MessageSink.h"
#include "platform/widgets/NumberBox.h"
#include "reaction/engine/clsHanryoku.h"
#include "reaction/forms/HanryokuForms.h"
#include "reaction/tests/HanryokuStateAccess.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace tarvek::reaction::forms::grasp_test {
namespace {

class RecordingForms : public HanryokuForms {
public:
    // Copies both at the moment of the call. The member choice is read from the first row of the
    // table, so the table must not be empty.
    void ShowGraspResult(clsHanryoku& lib) override
    {
        records.push_back(lib.State().HanInf);
        choices.push_back(lib.State().Tables.GraspTable.front());
    }
    std::vector<typHanInf> records;
    std::vector<GraspRow> choices;
};

// Keeps the order of the list, so comparisons check the order of the offered items as well as
// their presence.
QStringList items(const QComboBox& list)
{
    QStringList out;
    for (int i = 0; i < list.count(); ++i)
        out << list.itemText(i);
    return out;
}

class GraspDialogTest : public ::testing::Test {
protected:
    GraspDialogTest()
    {
        lib.SIunit(true);
        lib.SetWindows(&forms);
        // Body type 5 is what makes ExecCalc open this dialog.
        rec.Type_Han = 5;
        // The allowable stress of the bars. Left at 0, it would stop the calculation before the
        // member checks are reached.
        rec.Kyoyou[6] = 180.0f;
        HanryokuState& s = MutableState(lib);
        // The calculation stores the member choice in the first row, so the table needs its rows
        // before a dialog is opened.
        s.Tables.GraspTable.resize(14);
        LowerBasePlateRow small;
        small.Name = "敷板A";
        small.Hen = 500;
        LowerBasePlateRow large;
        large.Name = "敷板B";
        large.Hen = 600;
        // Two sides, 500 and 600, so a test can see which row the chosen base plate side selects.
        s.GraspMembers.LowerBasePlateTable = {small, large};
    }

    // Copies rec into the library before the dialog is built, so a test has to finish filling rec
    // before it calls this.
    std::unique_ptr<frmCalcGRASP> open()
    {
        MutableState(lib).HanInf = rec;
        return std::make_unique<frmCalcGRASP>(lib, forms);
    }

    QComboBox& list(QWidget& d, const char* name) { return *d.findChild<QComboBox*>(QString::fromUtf8(name)); }
    // The user's choice of an item.
    void pick(QWidget& d, const char* name, const QString& item)
    {
        QComboBox& l = list(d, name);
        const int at = l.findText(item);
        // A fatal assertion leaves just this helper. The item has to be on offer at that moment,
        // so picks must follow the order in which the lists depend on each other.
        ASSERT_GE(at, 0) << name << " " << item.toStdString();
        l.setCurrentIndex(at);
        // setCurrentIndex does not send activated, and the dialog's reaction to a user's choice
        // hangs on that signal.
        emit l.activated(at);
    }
    QString field(QWidget& d, const char* name) { return d.findChild<QLineEdit*>(QString::fromUtf8(name))->text(); }
    QString label(QWidget& d, const char* name) { return d.findChild<QLabel*>(QString::fromUtf8(name))->text(); }
    widgets::NumberBox& box(QWidget& d, const char* name)
    {
        return *d.findChild<widgets::NumberBox*>(QString::fromUtf8(name));
    }
    void press(QWidget& d, int index) { d.findChild<QPushButton*>(QStringLiteral("cmdButton_%1").arg(index))->click(); }

    RecordingMessageSink sink;
    clsHanryoku lib{sink};
    RecordingForms forms;
    typHanInf rec{};
};

TEST_F(GraspDialogTest, EmptyStoredMembersOpenOnTheFirstItemsWithoutABarCount)
{
    rec.G_TekkinNum = "8"; // not restored: the four member texts are empty
    const auto d = open();
    EXPECT_EQ(d->windowTitle(), QStringLiteral("反力体計算 - GRASP"));
    // The name is built from the sizes: side 1000 / 100 = 10 and thickness 300 / 10 = 30. The base
    // plate below works likewise, with 400 / 10 = 40 followed by the thickness 16.
    EXPECT_EQ(field(*d, "imTextRCName"), QStringLiteral("RC-1030"));
    EXPECT_EQ(label(*d, "LblRC"), QStringLiteral("《 寸法 ： 1000 × 1000 × 300  (mm) 》"));
    EXPECT_EQ(field(*d, "imTextBPName"), QStringLiteral("BP4016"));
    EXPECT_EQ(items(list(*d, "ComboBP_B")), QStringList{QStringLiteral("400")});
    EXPECT_EQ(items(list(*d, "ComboBPHonsuu")), QStringList{QStringLiteral("4")});
    // The list offers a single count, but it is not chosen for the user. That is why the
    // calculation below is refused.
    EXPECT_EQ(list(*d, "ComboBPHonsuu").currentIndex(), -1);
    press(*d, 0);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "主鉄筋本数が選択されていません。");
    EXPECT_EQ(sink.messages[0].icon, MessageIcon::Information);
    EXPECT_TRUE(forms.records.empty());
}

TEST_F(GraspDialogTest, ASmallerRcSideDropsTheBasePlateSide)
{
    // A side of 3000 allows the stored base plate side 700, so the dialog starts with a valid
    // choice that the smaller side can then take away.
    rec.G_RC_B = "3000";
    rec.G_RC_t = "300";
    rec.G_BP_B = "700";
    rec.G_BP_t = "16";
    const auto d = open();
    EXPECT_EQ(list(*d, "ComboBP_B").currentText(), QStringLiteral("700"));
    pick(*d, "ComboRC_B", QStringLiteral("1100"));
    // 700 is no longer among the offered sides. The choice is emptied and not moved to the nearest
    // side that fits.
    EXPECT_EQ(items(list(*d, "ComboBP_B")), (QStringList{QStringLiteral("400"), QStringLiteral("500")}));
    EXPECT_EQ(list(*d, "ComboBP_B").currentIndex(), -1);
    EXPECT_EQ(field(*d, "imTextBPName"), QString());
    EXPECT_EQ(label(*d, "LblBP"), QString());
    // The record must lose the side too, or a calculation would run on a base plate the list no
    // longer offers.
    EXPECT_EQ(d->Record().G_BP_B, "");
    press(*d, 0);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "鋼製支圧板の辺長が選択されていません。");
    pick(*d, "ComboBP_B", QStringLiteral("500"));
    EXPECT_EQ(items(list(*d, "ComboBPHonsuu")), QStringList{QStringLiteral("4")}); // x = 100
}

TEST_F(GraspDialogTest, ALargerRcSideKeepsTheSideAndTheBarCount)
{
    rec.G_RC_B = "2000";
    rec.G_RC_t = "300";
    rec.G_BP_B = "600";
    rec.G_BP_t = "16";
    rec.G_TekkinNum = "10";
    const auto d = open();
    EXPECT_EQ(items(list(*d, "ComboBPHonsuu")), (QStringList{QStringLiteral("8"), QStringLiteral("10")}));
    EXPECT_EQ(list(*d, "ComboBPHonsuu").currentText(), QStringLiteral("10"));
    pick(*d, "ComboRC_B", QStringLiteral("2500"));
    EXPECT_EQ(list(*d, "ComboBP_B").currentText(), QStringLiteral("600"));
    // The offered counts move from 8 and 10 to 10 and 12. The chosen 10 is in both lists and is
    // kept, while an 8 would have been dropped.
    EXPECT_EQ(items(list(*d, "ComboBPHonsuu")), (QStringList{QStringLiteral("10"), QStringLiteral("12")}));
    EXPECT_EQ(list(*d, "ComboBPHonsuu").currentText(), QStringLiteral("10"));
    EXPECT_EQ(d->Record().G_TekkinNum, "10");
    EXPECT_EQ(field(*d, "imTextRCName"), QStringLiteral("RC-2530"));
}

TEST_F(GraspDialogTest, AStoredMemberTheListNoLongerOffersIsDropped)
{
    rec.G_RC_B = "1000";
    rec.G_RC_t = "300";
    rec.G_BP_B = "800"; // RC 1000 allows 400 only
    rec.G_BP_t = "16";
    rec.G_TekkinNum = "4";
    const auto d = open();
    EXPECT_EQ(list(*d, "ComboBP_B").currentIndex(), -1);
    EXPECT_EQ(field(*d, "imTextBPName"), QString());
    // A stored side is held to the same rule as one chosen in the dialog: if the list does not
    // offer it, the record is emptied as well.
    EXPECT_EQ(d->Record().G_BP_B, "");
    press(*d, 0);
    ASSERT_EQ(sink.messages.size(), 1u);
    // The missing side is what gets reported, although the stored bar count would fit a side of
    // 400.
    EXPECT_EQ(sink.messages[0].text, "鋼製支圧板の辺長が選択されていません。");
}

// A new Td gives the share of Td', a new percentage the share of Td.
TEST_F(GraspDialogTest, TtFollowsTheBaseOfTheBoxThatChanged)
{
    rec.Hosei = 1;
    rec.Hosei_H = 18.2f; // Td' = 95.0 for Td = 100
    rec.G_TL_X = 30;
    const auto d = open();
    EXPECT_TRUE(box(*d, "imnSekkeiAnchor").isEmpty());
    box(*d, "imnSekkeiAnchor").setValue(100.0);
    EXPECT_EQ(box(*d, "ImnHoseiAnchor").value(), 95.0);
    // 30 % of Td' = 95.0, because the force was the box that changed.
    EXPECT_EQ(box(*d, "imnG1_6").value(), 28.5);
    box(*d, "imNTt").setValue(40.0);
    EXPECT_EQ(box(*d, "imnG1_6").value(), 40.0); // not 38.0 of Td'
    EXPECT_FLOAT_EQ(d->Record().G_TL, 40.0f);
    box(*d, "imnSekkeiAnchor").setValue(200.0); // Td' 190.0
    // The force changed again, so the base is Td' once more: 40 % of 190.0 = 76.0, not 80.0 of Td.
    EXPECT_EQ(box(*d, "imnG1_6").value(), 76.0);
}

TEST_F(GraspDialogTest, NoRebarAllowableStopsFirst)
{
    rec.Kyoyou[6] = 0.0f;
    const auto d = open();
    // With a bar count chosen, the member lists are complete and the message has to come from the
    // missing allowable stress.
    pick(*d, "ComboBPHonsuu", QStringLiteral("4"));
    press(*d, 0);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "鉄筋の許容応力度が入力されていません。入力し直してください。");
}

TEST_F(GraspDialogTest, CalculationStoresTheRecordAndTheMemberChoice)
{
    rec.SekkeiAnchor = 120.0f;
    rec.G_Type_Saku = 1;
    const auto d = open();
    // From the outer member inwards: the RC side decides which base plate sides are offered, and
    // both decide the bar counts.
    pick(*d, "ComboRC_B", QStringLiteral("2000"));
    pick(*d, "ComboRC_t", QStringLiteral("500"));
    pick(*d, "ComboBP_B", QStringLiteral("600"));
    pick(*d, "ComboBP_t", QStringLiteral("22"));
    pick(*d, "ComboBPHonsuu", QStringLiteral("8"));
    press(*d, 0);
    ASSERT_EQ(forms.choices.size(), 1u);
    const GraspRow& c = forms.choices[0];
    EXPECT_EQ(c.RCName, "RC-2050");
    EXPECT_EQ(c.RC_B, 2000.0f);
    EXPECT_EQ(c.RC_t, 500.0f);
    EXPECT_EQ(c.BPName, "BP6022");
    EXPECT_EQ(c.BP_B, 600.0f);
    EXPECT_EQ(c.BP_t, 22.0f);
    // The lower base plate is looked up by the chosen base plate side: 600 matches the second row
    // of the table, not the first.
    EXPECT_EQ(c.ShikiitaName, "敷板B");
    EXPECT_EQ(c.ShikiitaHen, 600.0f);
    // The choice row holds the count as a number, while the record below keeps the text of the
    // list item.
    EXPECT_EQ(c.TekkinNum, 8);
    EXPECT_EQ(forms.records[0].G_RC_B, "2000");
    EXPECT_EQ(forms.records[0].G_TekkinNum, "8");
    EXPECT_EQ(forms.records[0].SekkeiAnchor, 120.0f);
    // キャンセル keeps what 計算 stored.
    press(*d, 2);
    // Cancel does not restore the record that was there before the calculation. The thickness
    // picked in the dialog is still in the library.
    EXPECT_EQ(lib.State().HanInf.G_BP_t, "22");
    EXPECT_EQ(lib.ReturnFlag() & 1, 0);
}

TEST_F(GraspDialogTest, TheWayToTheSettingsStoresAndSetsTheFlag)
{
    const auto d = open();
    EXPECT_EQ(d->findChild<QPushButton*>(QStringLiteral("cmdButton_3"))->text(), QStringLiteral("反力体設定"));
    pick(*d, "ComboRC_t", QStringLiteral("600"));
    press(*d, 3);
    EXPECT_EQ(lib.State().HanInf.G_RC_t, "600");
    // Bit 0 tells the caller that the user wants to go on to the settings. The edit is stored on
    // the same way out.
    EXPECT_EQ(lib.ReturnFlag() & 1, 1);
}

TEST_F(GraspDialogTest, TheLibraryOpensItForAGraspCaseAndTakesOkBack)
{
    rec.G_RC_B = "1500";
    rec.G_RC_t = "400";
    rec.G_BP_B = "400";
    rec.G_BP_t = "19";
    // All four member texts are filled and fit each other, so this count is restored on opening,
    // unlike in the test with empty members.
    rec.G_TekkinNum = "8";
    // Queued before ExecCalc, which blocks while the dialog is open. The OK press at the end of
    // the lambda is what lets the call return.
    QTimer::singleShot(0, [this] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<frmCalcGRASP*>(w); d != nullptr && d->isVisible()) {
                EXPECT_EQ(list(*d, "ComboBPHonsuu").currentText(), QStringLiteral("8"));
                pick(*d, "ComboRC_t", QStringLiteral("600"));
                press(*d, 1);
            }
    });
    typHan2Inf rec2{};
    const typHanInf back = lib.ExecCalc(rec, rec2, {}, nullptr);
    EXPECT_EQ(back.G_RC_t, "600");
    // Changing the RC thickness leaves the offered bar counts as they were, so the restored 8
    // comes back with the new thickness.
    EXPECT_EQ(back.G_TekkinNum, "8");
    EXPECT_TRUE(sink.messages.empty());
}

} // namespace
} // namespace tarvek::reaction::forms::grasp_test
