// The explanation buttons of the steel wale's windows offscreen: each opens
// its window (the plate's buttons for a plate bracket), the leg-length
// window names the two base metals, thinner first, and stands where its
// caller puts it, and "会検情報" shows only once an address is set up.

#include "common/MessageSink.h"
#include "platform/widgets/VbColor.h"
#include "reaction/engine/clsHanryoku.h"
#include "reaction/forms/HanryokuForms.h"
#include "reaction/forms/steelwale/frmBR1.h"
#include "reaction/forms/steelwale/frmBR3.h"
#include "reaction/forms/steelwale/frmCalc5.h"
#include "testsupport/ScratchDir.h"
#include "testsupport/TestPaths.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

namespace tarvek::reaction::forms::steelwale_buttons_test {
namespace {

namespace fs = std::filesystem;

// Root for both MainEXEPath and DataPath: the explanation windows read its Explanations folder,
// the tables come from its HanData folder.
fs::path ProgramFolder()
{
    return fs::path(TARVEK_FACTORY_DATA_DIR);
}

// Runs `act` on the visible window of type W once the event loop runs.
template <class W> void WhenOpen(const std::function<void(W&)>& act)
{
    // The call that opens the window blocks in its own event loop, so this has to be queued before
    // that call; the zero timer then fires inside that loop. `act` is captured by copy because the
    // parameter is gone by the time the timer runs.
    QTimer::singleShot(0, [act] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<W*>(w); d != nullptr && d->isVisible()) {
                act(*d);
                // Leaves after the first match; falling out of the loop means no visible window of
                // type W was found and is reported as a failure.
                return;
            }
        ADD_FAILURE() << "the window did not open";
    });
}

// Clicks the button of `host` and gives back the name of the modal window it
// opened (closed again at once), empty when none opened. `look` sees the
// window while it is open.
QString OpenedBy(QWidget& host, const QString& button, const std::function<void(QDialog&)>& look = {})
{
    // Looked up by object name, so renaming a button in a form breaks the tests here, not the
    // compilation.
    auto* b = host.findChild<QAbstractButton*>(button);
    if (b == nullptr) {
        ADD_FAILURE() << "no button " << button.toStdString();
        return {};
    }
    // isVisibleTo tells whether the button would show along with its host, so a button or
    // enclosing frame that was hidden explicitly fails here.
    EXPECT_TRUE(b->isVisibleTo(&host)) << button.toStdString();
    QString opened;
    // Queued before the click, because click() returns only after the modal window it opens has
    // closed. The host is modal itself: finding it still on top means that the click opened
    // nothing, and the name stays empty.
    QTimer::singleShot(0, [&opened, &host, look] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (d == nullptr || d == &host)
            return;
        opened = d->objectName();
        if (look)
            look(*d);
        // Ends the inner event loop, which lets click() below return; `look` therefore must not
        // rely on the window afterwards.
        d->close();
    });
    b->click();
    return opened;
}

class SteelWaleExplanationButtons : public ::testing::Test {
protected:
    // Leaves a state from which all three windows can open: tables loaded, SI units on, a plate
    // bracket stored and a wale member filled in. Tests that need another bracket change `rec` and
    // store it again.
    SteelWaleExplanationButtons()
    {
        lib.SetWindows(&forms);
        lib.MainEXEPath(ProgramFolder());
        lib.DataPath(ProgramFolder() / "HanData" / "");
        lib.DataInit(rec, rec2);
        lib.SIunit(true);
        // A plate bracket: its leg-length range and plate buttons show.
        rec.BR_KouzaiType = 1;
        // With plates of 9 mm and a pile of 12 mm the plate is the thinner base metal, so it is
        // named t1 unless a test changes the pile.
        rec.BR_PLt[1] = rec.BR_PLt[2] = 9;
        rec.BR_KuiAtu = 12;
        store();
        // The wale member is handed to the bracket and pedestal windows directly; it is not part
        // of `rec` and needs no storing.
        member.H = 100;
        member.B = 100;
        member.t1 = 6;
        member.t2 = 8;
        member.W = 100;
        member.L = 700;
        member.Tdx = 259.81f;
        member.n = 300;
        member.m = 300;
    }

    // Hands `rec` to the library as if a dialog had been left with OK. A change to `rec` has to be
    // followed by this call before a window is opened, or the library still holds the earlier
    // record.
    void store() { lib.StoreFromDialog(rec, rec2, DialogExit::Ok); }

    // Declared before `lib`, which takes a reference to it on construction; members are
    // initialised in the order of their declaration.
    RecordingMessageSink sink;
    clsHanryoku lib{sink};
    HanryokuForms forms;
    typHanInf rec{};
    typHan2Inf rec2{};
    BracketWaleMember member;
};

// The object name of a button and the object name of the window it must open.
struct ButtonCase {
    const char* button;
    const char* opens;
};

TEST_F(SteelWaleExplanationButtons, EachButtonOpensItsWindow)
{
    const ButtonCase bracket[] = {
        {"TvFlatBtnFutanritu", "frmHosokuFutanritu"},
        {"Cmdt", "frmHosokuPlateAtu"},
        {"TvFlatBtnMaisuu", "frmHosokuHTML"},
        {"CmdKaisetu", "frmHosokuKyakutyou"},
        {"CmdTaua", "frmTauRitu"},
        {"CmdBracketSyousa", "DlgBracketSyousa"},
    };
    const ButtonCase pedestal[] = {{"Cmdt", "frmHosokuPlateAtu"}, {"CmdPlate", "DlgDaizaPlate"}};
    // Counts the buttons really tried, so a callback that never ran cannot pass unnoticed.
    int checked = 0;
    WhenOpen<frmCalc5>([&checked](frmCalc5& d) {
        EXPECT_EQ(OpenedBy(d, QStringLiteral("TvFBKajyuu")), QStringLiteral("frmHosokuKajyuu"));
        ++checked;
        d.reject();
    });
    frmCalc5::ShowForm(nullptr, lib, forms);
    WhenOpen<frmBR1>([&](frmBR1& d) {
        for (const ButtonCase& c : bracket) {
            EXPECT_EQ(OpenedBy(d, QString::fromLatin1(c.button)), QString::fromLatin1(c.opens)) << c.button;
            ++checked;
        }
        d.reject();
    });
    // Goes through HanryokuForms, the window interface the library was given, while the other two
    // windows are opened by their own ShowForm.
    forms.ShowBracketConditions(lib, member);
    WhenOpen<frmBR3>([&](frmBR3& d) {
        for (const ButtonCase& c : pedestal) {
            EXPECT_EQ(OpenedBy(d, QString::fromLatin1(c.button)), QString::fromLatin1(c.opens)) << c.button;
            ++checked;
        }
        d.findChild<QAbstractButton*>(QStringLiteral("CmdCancel"))->click();
    });
    frmBR3::ShowForm(nullptr, lib, member);
    // 1 load button, 6 on the bracket conditions and 2 on the pedestal make 9.
    EXPECT_EQ(checked, 9);
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The thinner of plate and pile is t1; the window stands level with the weld
// frame, right of the button.
TEST_F(SteelWaleExplanationButtons, LegLengthWindowNamesTheThinnerBaseMetalFirst)
{
    struct Case {
        float pile;
        QString thinner, thicker;
    };
    // Plate 9 against pile 12, 9 and 6.5: the pile becomes t1 only when it is really thinner, so a
    // tie keeps the plate first. The last case also shows that a fraction is kept while whole
    // numbers are written without decimals.
    const Case cases[] = {
        {12, QStringLiteral("薄い方の母材厚(ブラケット)　t1 ＝ 9 (mm)"),
         QStringLiteral("厚い方の母材厚(鋼管杭)　　  t2 ＝ 12 (mm)")},
        {9, QStringLiteral("薄い方の母材厚(ブラケット)　t1 ＝ 9 (mm)"),
         QStringLiteral("厚い方の母材厚(鋼管杭)　　  t2 ＝ 9 (mm)")},
        {6.5f, QStringLiteral("薄い方の母材厚(鋼管杭)　　　t1 ＝ 6.5 (mm)"),
         QStringLiteral("厚い方の母材厚(ブラケット)　t2 ＝ 9 (mm)")},
    };
    for (const Case& c : cases) {
        rec.BR_KuiAtu = c.pile;
        store();
        WhenOpen<frmBR1>([&c](frmBR1& d) {
            const QString range = d.findChild<QLabel*>(QStringLiteral("LblKyakutyouSankou"))->text();
            EXPECT_FALSE(range.isEmpty());
            auto* frame = d.findChild<QAbstractButton*>(QStringLiteral("CmdKaisetu"))->parentWidget();
            auto* button = d.findChild<QAbstractButton*>(QStringLiteral("CmdKaisetu"));
            // 80 twips are 5.3 pixels.
            const QPoint expected(button->mapToGlobal(QPoint(button->width() + 5, 0)).x(),
                                  frame->mapToGlobal(QPoint(0, 0)).y());
            // The checks sit in the `look` callback because the window exists for them only while
            // the click is still running.
            const QString opened = OpenedBy(d, QStringLiteral("CmdKaisetu"), [&](QDialog& w) {
                // The explanation repeats the range the caller shows on its own label, with the
                // closing words added.
                EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("LblRange"))->text(),
                          range + QStringLiteral(" とする。"));
                EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("LblT1"))->text(), c.thinner);
                EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("LblT2"))->text(), c.thicker);
                EXPECT_EQ(w.pos(), expected);
            });
            EXPECT_EQ(opened, QStringLiteral("frmHosokuKyakutyou"));
            d.reject();
        });
        forms.ShowBracketConditions(lib, member);
    }
}

// An angle bracket has no plate to explain, and no leg-length range.
TEST_F(SteelWaleExplanationButtons, PlateButtonsHideForAnAngleBracket)
{
    // Overrides the plate bracket of the constructor; the buttons hidden here are the ones the
    // other tests click.
    rec.BR_KouzaiType = 0;
    store();
    WhenOpen<frmBR1>([](frmBR1& d) {
        EXPECT_FALSE(d.findChild<QAbstractButton*>(QStringLiteral("Cmdt"))->isVisibleTo(&d));
        EXPECT_FALSE(d.findChild<QAbstractButton*>(QStringLiteral("CmdKaisetu"))->isVisibleTo(&d));
        d.reject();
    });
    forms.ShowBracketConditions(lib, member);
}

TEST_F(SteelWaleExplanationButtons, AuditInfoShowsOnlyOnceAnAddressIsSetUp)
{
    // Opens the bracket conditions afresh at each call, so the second call sees the program folder
    // set in between. `visible` starts as true so that the first expectation fails if the window
    // is never looked at.
    const auto auditVisible = [this] {
        bool visible = true;
        WhenOpen<frmBR1>([&visible](frmBR1& d) {
            auto* b = d.findChild<QAbstractButton*>(QStringLiteral("TvFlatBtnKaiken"));
            EXPECT_EQ(b->text(), QStringLiteral("会検情報"));
            visible = b->isVisibleTo(&d);
            d.reject();
        });
        forms.ShowBracketConditions(lib, member);
        return visible;
    };
    EXPECT_FALSE(auditVisible()); // the shipped folder has none

    // A full copy of the explanations, so that only links.json differs from the shipped folder.
    test_support::ScratchDir program;
    fs::copy(ProgramFolder() / "Explanations", program.path() / "Explanations", fs::copy_options::recursive);
    // The stream is a temporary: it is flushed and closed at the end of this statement, before the
    // window reads the file.
    std::ofstream(program.path() / "Explanations" / "links.json") << R"({"auditInfoUrl": "https://example.com/audit"})";
    lib.MainEXEPath(program.path());
    EXPECT_TRUE(auditVisible());
}

} // namespace
} // namespace tarvek::reaction::forms::steelwale_buttons_test
