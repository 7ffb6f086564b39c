// The accessory command's dialog and its rope page: what an opening shows
// and remembers, the element each page builds, the spacing refused, and the
// command run on a headless host through the real dialog (placing a rope, a
// part, and the dialog's close ending the command after its handler, the
// dialog deleted later).

#include "cad/slopecommands/forms/rocknet/CCom131Dlg1.h"

#include "cad/slopecommands/engine/SlopeCommands.h"
#include "cad/slopecommands/engine/rocknet/AccessoryPageRules.h"
#include "cad/slopecommands/engine/rocknet/Com131.h"
#include "cad/slopecommands/forms/common/CT_Edit.h"
#include "cad/slopecommands/forms/rocknet/CCom131PageDlg1.h"
#include "cad/slopecommands/forms/rocknet/CCom131PageDlg2.h"
#include "cad/slopecommands/forms/rocknet/RocknetAccessoryWindows.h"

#include "cad/slopecommands/tests/rocknet/RocknetTestParts.h"

#include "platform/widgets/NumberBox.h"
#include "testsupport/ScratchDir.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace tarvek::cad::slope {
namespace {

// Stands in for the running command and counts the two calls the dialog makes on it, so the dialog
// can be tested without a driver or a drawing.
class Com131DlgFakeCommand : public RocknetAccessoryCommand {
public:
    void EraseTmp() override { ++erases; }
    void DialogClosed() override { ++closed; }
    int erases = 0;
    int closed = 0;
};

// The program's accessory window on the stand-in's other answers.
class Com131DlgWindows : public StandInRocknetWindows {
public:
    // Builds the real window through the program's own factory and notes its dialog on the way, so
    // a test can operate the dialog that the command itself opened.
    std::unique_ptr<RocknetAccessoryWindow>
    CreateAccessoryWindow(RocknetLibrary& library, RocknetAccessoryCommand& command, HostView& host) override
    {
        std::unique_ptr<RocknetAccessoryWindow> window = CreateRocknetAccessoryWindow(library, command, host, nullptr);
        // The cast is unchecked: it relies on the factory returning a
        // RocknetAccessoryDialogWindow.
        dialog = static_cast<RocknetAccessoryDialogWindow&>(*window).Dialog();
        return window;
    }
    // A QPointer turns null when its dialog is destroyed, which lets a test observe a deferred
    // deletion without touching freed memory.
    QPointer<CCom131Dlg1> dialog;
};

// Holds the registered commands, a library with parts installed in a scratch folder, and a host.
// The host is built on the registry and so is declared after it. Dialogs opened within one test
// share the library, and with it the remembered choices.
class CCom131Dlg1Test : public ::testing::Test {
protected:
    CCom131Dlg1Test()
    {
        RegisterSlopeCommands(registry, strings, profile, state);
        // The parts go in before any dialog is opened, because the accessory lists are filled from
        // the parts folder.
        rocknet_test::InstallFactoryRocknetParts(scratch.path(), state->Rocknet());
        host.SetProperty(2, 200);
    }
    ~CCom131Dlg1Test() override
    {
        // A command left running is ended first, then dialogs waiting for deletion are destroyed.
        // Both must happen in the destructor's body, while the host and the library still exist.
        host.Driver().End();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    RocknetLibrary& Library() { return state->Rocknet(); }

    ::tarvek::test_support::ScratchDir scratch;
    std::shared_ptr<SlopeLibraryState> state = std::make_shared<SlopeLibraryState>();
    CommandRegistry registry;
    HostStrings strings;
    AppProfile profile;
    rocknet_test::RocknetFileHost host{registry};
    Com131DlgFakeCommand command;
    RecordingMessageSink messages;
};

TEST_F(CCom131Dlg1Test, OpensOnTheRopeTabWithAMainRopeAndMultiplePlacement)
{
    CCom131Dlg1 dialog(Library(), host);
    // The command is attached before OnInitDialog, which selects the page and builds the first
    // element.
    dialog.SetCom(&command);
    dialog.OnInitDialog();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("防護網付属品を追加"));
    EXPECT_FALSE(dialog.isModal());
    EXPECT_EQ(dialog.Tabs()->tabText(0), QStringLiteral("ロープ"));
    EXPECT_EQ(dialog.Tabs()->tabText(1), QStringLiteral("付属品"));
    EXPECT_EQ(dialog.Tabs()->currentIndex(), 0);
    EXPECT_TRUE(dialog.MultipleRadio()->isChecked());
    EXPECT_EQ(dialog.IsMultiple(), 1);
    EXPECT_DOUBLE_EQ(dialog.GetInterval(), 4.0);
    EXPECT_EQ(dialog.IsCentering(), 0);
    ASSERT_TRUE(dialog.GetElement());
    // A cast to a reference throws if the element is not a line, so a wrong element type fails the
    // test here. The name joins the kind of part, the specification and the role with "#".
    const auto& rope = dynamic_cast<const CLine&>(*dialog.GetElement());
    EXPECT_EQ(rope.GetEntName(), "ROPE#φ12#MAIN");
    EXPECT_EQ(rope.GetPt(0), CDPoint(0, 50));
    EXPECT_EQ(rope.GetPt(1), CDPoint(0, 0));

    // Spacing and centering have a meaning just for multiple placement, so choosing single
    // placement disables both.
    dialog.SingleRadio()->click();
    EXPECT_FALSE(dialog.IntervalEdit()->numberBox()->lineEdit()->isEnabled());
    EXPECT_FALSE(dialog.CenteringBox()->isEnabled());
    dialog.MultipleRadio()->click();
    EXPECT_TRUE(dialog.CenteringBox()->isEnabled());
}

TEST_F(CCom131Dlg1Test, RopePageEnablesTheChosenKindAndNamesTheChosenSpecification)
{
    CCom131Dlg1 dialog(Library(), host);
    dialog.SetCom(&command);
    dialog.OnInitDialog();
    CCom131PageDlg1& page = *dialog.RopePage();
    QLabel* originLabel = nullptr;
    for (QLabel* label : page.findChildren<QLabel*>())
        if (label->text() == QStringLiteral("原点　左端から"))
            originLabel = label;
    // Guards the next line, which would otherwise follow a null pointer if the caption changed.
    ASSERT_TRUE(originLabel);
    EXPECT_EQ(originLabel->buddy(), page.OriginEdit()->entry());
    // The origin belongs to a kind other than the first, so it starts disabled and is enabled by
    // choosing kind 1 below.
    EXPECT_FALSE(page.OriginEdit()->entry()->isEnabled());

    page.KindRadio(1)->click();
    EXPECT_TRUE(page.OriginEdit()->entry()->isEnabled());
    for (int k = 0; k < kCom131RopeKinds; ++k) {
        EXPECT_EQ(page.LengthEdit(k)->entry()->isEnabled(), k == 1) << k;
        EXPECT_EQ(page.SpecBox(k)->isEnabled(), k == 1) << k;
    }
    page.OriginEdit()->SetValueDouble(3.0);
    page.SpecBox(1)->setCurrentIndex(2);
    ASSERT_TRUE(dialog.GetElement());
    const auto& rope = dynamic_cast<const CLine&>(*dialog.GetElement());
    EXPECT_EQ(rope.GetEntName(), "ROPE#φ16#MAIN");
    // The origin moves the rope along its own line: 3.0 becomes 15 in the drawing, so a rope 50
    // long runs from -15 to 35 instead of from 0 to 50.
    EXPECT_EQ(rope.GetPt(0), CDPoint(-15, 0));
    EXPECT_EQ(rope.GetPt(1), CDPoint(35, 0));

    page.KindRadio(4)->click();
    page.SpecBox(4)->setCurrentIndex(3);
    // The role at the end of the name follows the kind: kind 4 gives HUNG where kinds 0 and 1 give
    // MAIN.
    EXPECT_EQ(dialog.GetElement()->GetEntName(), "ROPE#φ18#HUNG");
    page.LengthEdit(4)->SetValueDouble(0.0);
    // GetElement may return null, so whoever calls it has to check before using the result.
    EXPECT_FALSE(dialog.GetElement()) << "a length of 0 places nothing";
}

TEST_F(CCom131Dlg1Test, TheAccessoryTabBuildsTheChosenPartAndTheMouseLeavingRebuilds)
{
    CCom131Dlg1 dialog(Library(), host);
    dialog.SetCom(&command);
    dialog.OnInitDialog();
    // Changing the tab changes the source of the element: from here it is built from the accessory
    // page instead of the rope page.
    dialog.Tabs()->setCurrentIndex(1);
    ASSERT_TRUE(dialog.GetElement());
    EXPECT_EQ(dialog.GetElement()->GetEntName(), "クロスクリップ#A（主）#MAIN");
    dialog.AccessoryPage()->KindRadio(4)->click();
    dialog.AccessoryPage()->SpecBox(4)->setCurrentIndex(1);
    ASSERT_TRUE(dialog.GetElement());
    // The second entry of kind 4 is specification B, and this kind ends in SUB, unlike the MAIN of
    // the part before it.
    EXPECT_EQ(dialog.GetElement()->GetEntName(), "グリップ#B（補助）#SUB");

    // The events are sent by hand, so the test does not depend on where the real mouse pointer is.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(&dialog, &enter);
    EXPECT_EQ(command.erases, 1) << "the image leaves the drawing";
    EXPECT_TRUE(dialog.MouseInside());
    // Kept just to compare addresses. It must not be followed after the leave event, which
    // replaces the element.
    const CStroke* before = dialog.GetElement();
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&dialog, &leave);
    EXPECT_FALSE(dialog.MouseInside());
    EXPECT_NE(dialog.GetElement(), before) << "built again for the drawing";
}

TEST_F(CCom131Dlg1Test, ReopeningShowsTheLastTabAndChoicesButPlacementStartsAfresh)
{
    {
        CCom131Dlg1 dialog(Library(), host);
        dialog.SetCom(&command);
        dialog.OnInitDialog();
        // Every choice made in this block differs from what a first opening shows, so a remembered
        // value can be told from a default.
        dialog.RopePage()->KindRadio(2)->click();
        dialog.RopePage()->LengthEdit(2)->SetValueDouble(7.5);
        dialog.Tabs()->setCurrentIndex(1);
        dialog.AccessoryPage()->KindRadio(7)->click();
        dialog.SingleRadio()->click();
        dialog.IntervalEdit()->SetValueDouble(2.0);
        dialog.CenteringBox()->setChecked(true);
        // The dialog is not closed here, so the pages are saved explicitly. The choices go to the
        // library's memory, where the next dialog finds them.
        dialog.SavePages();
    }
    CCom131Dlg1 again(Library(), host);
    again.SetCom(&command);
    again.OnInitDialog();
    EXPECT_EQ(again.Tabs()->currentIndex(), 1);
    EXPECT_TRUE(again.AccessoryPage()->KindRadio(7)->isChecked());
    EXPECT_TRUE(again.RopePage()->KindRadio(2)->isChecked());
    EXPECT_DOUBLE_EQ(again.RopePage()->GetRopeLength(), 7.5);
    // Single placement, the spacing of 2.0 and the centering set above are gone: multiple, 4.0 and
    // off are back.
    EXPECT_EQ(again.IsMultiple(), 1);
    EXPECT_DOUBLE_EQ(again.GetInterval(), 4.0);
    EXPECT_EQ(again.IsCentering(), 0);
    ASSERT_TRUE(again.GetElement());
    // The element is built from the remembered tab and kind during the opening. A post has neither
    // a specification nor a role, so its name is the bare part name.
    EXPECT_EQ(again.GetElement()->GetEntName(), "支柱");
}

TEST_F(CCom131Dlg1Test, ASpacingOfZeroIsRefusedWithItsRange)
{
    CCom131Dlg1 dialog(Library(), host);
    dialog.SetCom(&command);
    dialog.SetMessageSink(&messages);
    dialog.OnInitDialog();
    dialog.show();
    QLineEdit* edit = dialog.IntervalEdit()->numberBox()->lineEdit();
    edit->setFocus();
    // With the old text selected the typed "0" replaces it. Otherwise the digit would be inserted
    // into the current spacing.
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("0"));
    EXPECT_FALSE(dialog.IntervalEdit()->numberBox()->commitEntry());
    // back() on an empty list is undefined, so the test stops here if no message came.
    ASSERT_FALSE(messages.messages.empty());
    EXPECT_EQ(messages.messages.back().text, "配置間隔には 0.01 から 9999.99 までの数値を入力してください。");
}

TEST_F(CCom131Dlg1Test, ClosingEndsTheCommandOnlyAfterTheHandlerReturned)
{
    auto* dialog = new CCom131Dlg1(Library(), host);
    // Tells at the end whether the dialog still exists. Deleting through it works in both cases,
    // since deleting a null pointer does nothing.
    QPointer<CCom131Dlg1> alive(dialog);
    dialog->SetCom(&command);
    dialog->OnInitDialog();
    dialog->show();
    dialog->close();
    // The dialog posts the notice instead of calling the command directly. A command that ends
    // inside the handler could otherwise tear down the window still executing it.
    EXPECT_EQ(command.closed, 0) << "not inside the close handler";
    QCoreApplication::processEvents();
    EXPECT_EQ(command.closed, 1);
    // Closing a second time must not tell the command again, as it has already ended.
    dialog->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(command.closed, 1) << "once";
    delete alive.data();
}

// The window's own 閉じる button and Escape close it as the close box does:
// the pages' choices kept, the command ended once.
TEST_F(CCom131Dlg1Test, TheCloseButtonAndEscapeCloseTheWindowAndEndTheCommand)
{
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "閉じる");
        // A counter of its own for each way of closing, so each pass has to reach exactly 1 by
        // itself.
        Com131DlgFakeCommand ending;
        auto dialog = std::make_unique<CCom131Dlg1>(Library(), host);
        dialog->SetCom(&ending);
        dialog->OnInitDialog();
        dialog->Tabs()->setCurrentIndex(1);
        dialog->show();
        QPushButton* closeButton = nullptr;
        for (QPushButton* b : dialog->findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("閉じる"))
                closeButton = b;
        ASSERT_NE(closeButton, nullptr);
        EXPECT_TRUE(closeButton->isVisible());
        if (escape)
            QTest::keyClick(dialog.get(), Qt::Key_Escape);
        else
            QTest::mouseClick(closeButton, Qt::LeftButton);
        EXPECT_FALSE(dialog->isVisible());
        QCoreApplication::processEvents();
        EXPECT_EQ(ending.closed, 1);
        EXPECT_EQ(AccessoryMemoryOf(Library()).tab, 1) << "the tab is remembered";
        // Detaches the command so that the dialog's destruction has nothing left to notify.
        dialog->SetCom(nullptr);
    }
}

TEST_F(CCom131Dlg1Test, HeadlessCommandPlacesThroughTheDialogAndEndsFromItsClose)
{
    auto windows = std::make_shared<Com131DlgWindows>();
    // The factory must be in place before the command starts, because starting is what creates the
    // window.
    state->SetRocknetWindows(windows);
    rocknet_test::RocknetNullCanvas dc;
    ASSERT_TRUE(host.Driver().Start("CCom131"));
    ASSERT_TRUE(windows->dialog);
    CCom131Dlg1* dialog = windows->dialog;
    // With single placement one press adds one stroke, so the counts of 1 and 2 below are exact.
    dialog->SingleRadio()->click();
    host.Driver().MoveAt(dc, CDPoint(10, 10));
    host.Driver().PressAt(dc, CDPoint(10, 10));
    ASSERT_EQ(host.Manage().GetStrokeList().GetCount(), 1);
    EXPECT_EQ(host.Manage().GetStrokeList().GetAt(0).GetEntName(), "ROPE#φ12#MAIN");

    // A grip, counted by the totals in its drawing row.
    dialog->Tabs()->setCurrentIndex(1);
    // The kind is changed while the command is running. The next press must place the new part, so
    // the command takes the dialog's current element and not the one it started with.
    dialog->AccessoryPage()->KindRadio(3)->click();
    host.Driver().MoveAt(dc, CDPoint(30, 10));
    host.Driver().PressAt(dc, CDPoint(30, 10));
    ASSERT_EQ(host.Manage().GetStrokeList().GetCount(), 2);
    EXPECT_EQ(host.Manage().GetStrokeList().GetAt(1).GetEntName(), "グリップ#A（主・吊）#MAIN");

    dialog->close();
    EXPECT_TRUE(host.Driver().IsRunning()) << "the close handler has not returned yet";
    // This delivers the posted notice and ends the command. Qt does not deliver deferred deletions
    // in such a call, so the dialog still exists for the checks that follow.
    QCoreApplication::processEvents();
    EXPECT_FALSE(host.Driver().IsRunning());
    ASSERT_TRUE(windows->dialog) << "deleted later, not inside its handler";
    EXPECT_FALSE(windows->dialog->Com()) << "and calls the gone command no more";
    EXPECT_FALSE(windows->dialog->isVisible());
    QEvent leave(QEvent::Leave);
    // Leaving the window normally builds the element again. After the command has ended it must
    // build nothing.
    QApplication::sendEvent(windows->dialog, &leave);
    EXPECT_FALSE(windows->dialog->GetElement()) << "nor the host";
    // Deferred deletions have to be asked for by type when no event loop is running. The QPointer
    // then turns null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(windows->dialog);
    // The choices outlive the dialog because they are kept in the library.
    EXPECT_EQ(AccessoryMemoryOf(Library()).tab, 1);
    EXPECT_EQ(AccessoryMemoryOf(Library()).kind, 3);
}

} // namespace
} // namespace tarvek::cad::slope
