// The steel wale's bracket and pedestal windows offscreen, through the
// library's windows: SI only, the conditions' input check and weld preview
// (the worked welds of the bracket helpers), the weld length tied to BC,
// the bracket results with their choice of angle sizes, the pedestal with
// emptied boxes and a plate that cannot be computed, and the automatic
// pedestal dimensions.

#include "common/MessageSink.h"
#include "platform/widgets/NumberBox.h"
#include "platform/widgets/SpreadGrid.h"
#include "reaction/engine/clsHanryoku.h"
#include "reaction/forms/HanryokuForms.h"
#include "reaction/forms/steelwale/frmBR1.h"
#include "reaction/forms/steelwale/frmBR2.h"
#include "reaction/forms/steelwale/frmBR3.h"
#include "reaction/forms/steelwale/frmBROutput.h"
#include "reaction/forms/steelwale/frmCalcDaiza.h"
#include "reaction/tests/SteelWaleHandCase.h"
#include "testsupport/TestPaths.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace tarvek::reaction::forms::steelwale_test {
namespace {

using bracket::kNotEnteredSingle;

template <class W> void WhenOpen(const std::function<void(W&)>& act)
{
    QTimer::singleShot(0, [act] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<W*>(w); d != nullptr && d->isVisible()) {
                act(*d);
                return;
            }
        ADD_FAILURE() << "the window did not open";
    });
}

QString LabelText(QWidget& d, const char* name)
{
    return d.findChild<QLabel*>(QString::fromLatin1(name))->text();
}

void Click(QWidget& d, const char* name)
{
    d.findChild<QAbstractButton*>(QString::fromLatin1(name))->click();
}

widgets::NumberBox& Box(QWidget& d, const char* name)
{
    return *d.findChild<widgets::NumberBox*>(QString::fromLatin1(name));
}

class SteelWaleWindows : public ::testing::Test {
protected:
    SteelWaleWindows()
    {
        lib.SetWindows(&forms);
        lib.DataPath(std::filesystem::path(TARVEK_FACTORY_DATA_DIR) / "HanData" / "");
        lib.DataInit(rec, rec2);
        store();
        lib.SIunit(true);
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

    // The worked weld case: N1(lower) = 0.9807·5.1/2 = 2.5 kN, N2 = 40/2 =
    // 20.0 kN, DB1 = H/2 + w = 100, DB2 = H + w = 150, τa' = 80 · 1.0,
    // L = BC(lower) = 150, leg 8 (a = 5).
    void WeldCase()
    {
        rec.KH_Td = 80;
        rec.KH_alfa = 30;
        rec.KH_l = 5.1f;
        rec.BR_DB1Type = 1;
        rec.BR_W[1] = rec.BR_W[2] = 50;
        rec.BR_AB[1] = rec.BR_AB[2] = 300;
        rec.BR_BC[1] = rec.BR_BC[2] = 150;
        rec.BR_Kyokutyou = 8;
        rec.BR_TdKeiSuu = 1.0f;
        rec.BR_InputYousetsu = 150;
        rec.BR_typYousetsu = 0;
        store();
    }

    void store() { lib.StoreFromDialog(rec, rec2, DialogExit::Ok); }

    RecordingMessageSink sink;
    clsHanryoku lib{sink};
    HanryokuForms forms;
    typHanInf rec{};
    typHan2Inf rec2{};
    BracketWaleMember member;
};

TEST_F(SteelWaleWindows, InGravitationalUnitsTheBracketAndPedestalWindowsDoNotOpen)
{
    lib.SIunit(false);
    forms.ShowBracketConditions(lib, member);
    frmBR3::ShowForm(nullptr, lib, member);
    ASSERT_EQ(sink.messages.size(), 2u);
    for (const Message& m : sink.messages)
        EXPECT_EQ(m.text, "ブラケット・台座の計算はSI単位系でのみ行えます。");
}

TEST_F(SteelWaleWindows, ANewCaseStopsAtTheFillerThickness)
{
    WhenOpen<frmBR1>([](frmBR1& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("ブラケットの計算条件 （等分布荷重）"));
        EXPECT_FALSE(d.findChild<QWidget*>(QStringLiteral("imNYoyuu"))->isVisibleTo(&d));
        Click(d, "cmdBR1_15");
        Click(d, "CmdCancel");
    });
    forms.ShowBracketConditions(lib, member);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "充填材の厚さが入力されていません。");
    EXPECT_EQ(sink.messages[0].caption, "入力条件エラー");
}

TEST_F(SteelWaleWindows, TheWorkedWeldsPreviewInTheConditionsWindow)
{
    WeldCase();
    struct Case {
        const char* side;  // optBR1_1 option
        const char* check; // OptSyousa option
        const char* line;
        const char* length;
    };
    const Case cases[] = {
        {"optBR1_10", "OptSyousa0", "τ ＝ 175.92 ＞ τa ＝ 80.0 ･･･ OUT", "(mm) (L'≧224.5)"},
        {"optBR1_10", "OptSyousa1", "τ ＝ 30.00 ≦ τa ＝ 80.0 ･･･ OK", "(mm) (L'≧56.3)"},
        {"optBR1_11", "OptSyousa0", "τ ＝ 87.96 ＞ τa ＝ 80.0 ･･･ OUT", "(mm) (L'≧157.4)"},
        {"optBR1_11", "OptSyousa1", "τ ＝ 15.00 ≦ τa ＝ 80.0 ･･･ OK", "(mm) (L'≧28.2)"},
    };
    WhenOpen<frmBR1>([&cases, this](frmBR1& d) {
        EXPECT_EQ(LabelText(d, "lblNodoatu"), QStringLiteral("( のど厚  α ＝ 5 (mm) )"));
        for (const Case& c : cases) {
            Click(d, c.side);
            Click(d, c.check);
            EXPECT_EQ(LabelText(d, "lblTanHantei"), QString::fromUtf8(c.line)) << c.side << c.check;
            EXPECT_EQ(LabelText(d, "LblYousetu"), QString::fromUtf8(c.length)) << c.side << c.check;
        }
        EXPECT_FLOAT_EQ(lib.State().Bracket.WeldSectionModulus, 37500);
        EXPECT_FLOAT_EQ(lib.State().Bracket.WeldThroatArea, 1500);
        // A missing leg empties the preview.
        Box(d, "imNBR_D").clear();
        Click(d, "CmdOK");
    });
    forms.ShowBracketConditions(lib, member);
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(lib.State().HanInf.BR_typYousetsu, 1);
    EXPECT_EQ(lib.State().HanInf.BR_SyousaType, 1);
}

TEST_F(SteelWaleWindows, TheConditionsWindowKeepsItsWidthAsOptionsChange)
{
    WeldCase();
    rec.BR_PLt[1] = rec.BR_PLt[2] = 12;
    rec.BR_KuiAtu = 9;
    rec.BR_TdKeiSuu = kNotEnteredSingle; // τa' opens as 0.0
    store();
    WhenOpen<frmBR1>([](frmBR1& d) {
        QApplication::processEvents();
        const int width = d.width();
        // Each step changes a text of the weld frame (the verdict line, the
        // required length, the leg range) or the bracket steel's rows.
        const char* const clicks[] = {"OptBraket1", "optBR1_10",  "OptSyousa0", "optBR1_11",
                                      "OptSyousa1", "OptBraket0", "OptDB11",    "OptBraket1"};
        for (const char* name : clicks) {
            Click(d, name);
            QApplication::processEvents();
            EXPECT_EQ(d.width(), width) << "after " << name;
        }
        Box(d, "imNBR_D").setValue(std::optional<double>(5));
        Box(d, "imNKuiAtu").setValue(std::optional<double>(99.9));
        QApplication::processEvents();
        EXPECT_EQ(d.width(), width) << "after the leg and the pile wall";
        // τa' = 80 · 9.9 = 792.0, two digits more than the 0.0 it opened with.
        Box(d, "imNBR_TauKeisuu").setValue(std::optional<double>(9.9));
        QApplication::processEvents();
        EXPECT_EQ(d.width(), width) << "after the weld's shear factor";
        Click(d, "CmdCancel");
    });
    forms.ShowBracketConditions(lib, member);
}

TEST_F(SteelWaleWindows, ThePedestalLengthsShowTheirUnit)
{
    rec.KH_Td = 300;
    rec.KD_t1 = 12;
    rec.KD_a = 300;
    store();
    lib.SetBracketAllowables();
    WhenOpen<frmBR3>([](frmBR3& d) {
        // t1, a, b and L, and the nut, hole, flange and upper plate inputs.
        for (const char* box :
             {"imnBR3_23", "imnBR3_24", "imnBR3_25", "imnBR3_26", "imnBR3_31", "imnBR3_33", "imnBR3_32", "imNuDash"}) {
            auto* unit = d.findChild<QLabel*>(QStringLiteral("lblUnit_") + QString::fromLatin1(box));
            ASSERT_NE(unit, nullptr) << box;
            EXPECT_EQ(unit->text(), QStringLiteral("(mm)")) << box;
            // Beside the box: the next column of the same row.
            QWidget* input = d.findChild<QWidget*>(QString::fromLatin1(box));
            auto* grid = qobject_cast<QGridLayout*>(input->parentWidget()->layout());
            ASSERT_NE(grid, nullptr) << box;
            int boxRow = -1, boxCol = -1, unitRow = -2, unitCol = -2, span = 0;
            grid->getItemPosition(grid->indexOf(input), &boxRow, &boxCol, &span, &span);
            grid->getItemPosition(grid->indexOf(unit), &unitRow, &unitCol, &span, &span);
            EXPECT_EQ(unitRow, boxRow) << box;
            EXPECT_EQ(unitCol, boxCol + 1) << box;
        }
        Click(d, "CmdCancel");
    });
    frmBR3::ShowForm(nullptr, lib, member);
}

TEST_F(SteelWaleWindows, TheTiedWeldLengthFollowsTheLowerBcOnly)
{
    WeldCase();
    WhenOpen<frmBR1>([](frmBR1& d) {
        auto* grid = d.findChild<widgets::SpreadGrid*>(QStringLiteral("SprdJyouken"));
        grid->setNumber(2, 6, std::optional<double>(120));
        d.gridChanged(2, 6);
        EXPECT_EQ(Box(d, "imNBR_Yousetu").value(), 150.0);
        grid->setNumber(3, 6, std::optional<double>(180));
        d.gridChanged(3, 6);
        EXPECT_EQ(Box(d, "imNBR_Yousetu").value(), 180.0);
        EXPECT_EQ(d.record().BR_InputYousetsu, 180.0f);
        // θ of the lower bracket follows: atan(180/300) = 31.0°.
        EXPECT_EQ(grid->text(3, 7), QStringLiteral("31.0"));
        Click(d, "CmdCancel");
    });
    forms.ShowBracketConditions(lib, member);
    EXPECT_EQ(lib.State().HanInf.BR_InputYousetsu, 150.0f); // キャンセル stored nothing
}

TEST_F(SteelWaleWindows, UpperBcBeyondLMinusBIsRefused)
{
    WeldCase();
    rec.BR_BC[1] = member.L - member.B + 1;
    store();
    WhenOpen<frmBR1>([](frmBR1& d) {
        Click(d, "cmdBR1_15");
        Click(d, "CmdCancel");
    });
    forms.ShowBracketConditions(lib, member);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "縦材の長さ(上部)BCは、BC≦(L-B)となるように入力してください。\n\n"
                                     "  L ： H鋼の中心間隔 700(mm)    B ： H鋼幅 100(mm)");
}

TEST_F(SteelWaleWindows, PlateBracketsShowTheirTableAndTheCalculationIsStored)
{
    WeldCase();
    rec.BR_KouzaiType = 1;
    rec.BR_PLt[1] = rec.BR_PLt[2] = 12;
    rec.BR_KuiAtu = 9;
    rec.BR_Kyokutyou = 5; // inside 4.9 ≦ D ＜ 9.0
    store();
    bool resultsSeen = false;
    WhenOpen<frmBR1>([&resultsSeen](frmBR1& d) {
        EXPECT_EQ(LabelText(d, "LblKyakutyouSankou"), QStringLiteral("(4.9 ≦ D ＜ 9.0)"));
        Box(d, "imNKuiAtu").setValue(std::optional<double>(10));
        EXPECT_EQ(LabelText(d, "LblKyakutyouSankou"), QStringLiteral("(4.9 ≦ D ＜ 10.0)"));
        WhenOpen<frmBR2>([&resultsSeen](frmBR2& r) {
            resultsSeen = true;
            auto* table = r.findChild<widgets::SpreadGrid*>(QStringLiteral("SpdBRPlate"));
            EXPECT_TRUE(table->isVisibleTo(&r));
            // Lower plate: Z = 150²·12/6 = 45000, M = 20·150 + 2.5·100 = 3250
            // kN·mm: σ = 72.2 < 140.
            EXPECT_EQ(table->number(4, 2), std::optional<double>(72.2));
            EXPECT_EQ(table->foreColor(4, 2), QColor(Qt::black));
            // As shown, stresses with their decimal. Upper plate (share 0):
            // M = 2.5·100 = 250 kN·mm, σ = 250000/45000 = 5.56 → 5.6;
            // S = 2.5 kN on Ap = 150·12 = 1800, τ = 1.39 → 1.4. Lower plate:
            // S = 20 + 2.5 = 22.5 kN, τ = 22500/1800 = 12.5. SS400
            // long-term: σsa 140, τsa 80.
            const char* const rows[2][7] = {{"300", "150", "12", "5.6", "140.0", "1.4", "80.0"},
                                            {"300", "150", "12", "72.2", "140.0", "12.5", "80.0"}};
            for (int row = 1; row <= 2; ++row)
                for (int col = 1; col <= 7; ++col)
                    EXPECT_EQ(table->text(col, row), QString::fromUtf8(rows[row - 1][col - 1]))
                        << "row " << row << " column " << col;
            // The allowables above the angle grid belong to angle brackets.
            for (const char* name : {"lblBR2_18_0", "lblBR2_18_1"})
                EXPECT_FALSE(r.findChild<QLabel*>(QString::fromLatin1(name))->isVisibleTo(&r)) << name;
            EXPECT_TRUE(r.findChild<QPushButton*>(QStringLiteral("cmdCalcDaiza"))->isEnabled());
            Click(r, "cmdClose");
        });
        Click(d, "cmdBR1_15");
        Click(d, "CmdCancel");
    });
    forms.ShowBracketConditions(lib, member);
    EXPECT_TRUE(resultsSeen);
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_FLOAT_EQ(lib.State().Bracket.BendingAllowable, 140);
    // "計算" stored the record; "キャンセル" after it keeps what it stored.
    EXPECT_EQ(lib.State().HanInf.BR_KuiAtu, 10.0f);
}

TEST_F(SteelWaleWindows, ChoosingAngleSizesEnablesThePedestalAndOutputs)
{
    WeldCase();
    rec.BR_typYousetsu = 1;
    store();
    lib.SetBracketConditions(lib.State().HanInf, member);
    lib.SetBracketAllowables();
    WhenOpen<frmBR2>([](frmBR2& r) {
        auto* grid = r.findChild<widgets::SpreadGrid*>(QStringLiteral("grdBRRes1"));
        ASSERT_GE(grid->maxRows(), 2);
        // The first equal-leg angle, L 25×25×3 (A 1.427 cm², W 1.122 kg/m,
        // ix = iy = 0.75 cm), as the grid shows it: H, B whole, t to one
        // decimal, A = 142.7 mm² to three, W and ix, iy (7.5 mm) to two; the
        // allowable σcau whole: θ = atan(150/300) = 26.6°, Ld = 300/cos θ =
        // 335.5 → 336 mm, λ = 336/7.5 = 44.8, σca = 140 − 0.82·(44.8 − 18)
        // = 118.02 → 118.0, shown "118".
        const char* const section[7] = {"25", "25", "3.0", "142.700", "1.12", "7.50", "7.50"};
        for (int col = 1; col <= 7; ++col)
            EXPECT_EQ(grid->text(col, 1), QString::fromUtf8(section[col - 1])) << "column " << col;
        for (int col : {11, 15})
            EXPECT_EQ(grid->text(col, 1), QStringLiteral("118")) << "column " << col;
        for (int col : {9, 10, 13, 14}) {
            const QString stress = grid->text(col, 1);
            ASSERT_GE(stress.indexOf(QLatin1Char('.')), 0) << "column " << col;
            EXPECT_EQ(stress.size() - stress.indexOf(QLatin1Char('.')), 2) << "column " << col;
        }
        auto* daiza = r.findChild<QPushButton*>(QStringLiteral("cmdCalcDaiza"));
        EXPECT_FALSE(daiza->isEnabled());
        grid->setChecked(8, 1, true);
        r.targetClicked(8, 1);
        EXPECT_FALSE(daiza->isEnabled());
        grid->setChecked(12, 1, true);
        r.targetClicked(12, 1);
        EXPECT_TRUE(daiza->isEnabled());
        // A second size for the upper bracket clears the first tick.
        grid->setChecked(8, 2, true);
        r.targetClicked(8, 2);
        EXPECT_FALSE(grid->isChecked(8, 1));
        grid->setChecked(8, 2, false);
        r.targetClicked(8, 2);
        EXPECT_FALSE(daiza->isEnabled());
        // The lower angle of row 1 (t 3) is thinner than the leg 8 of a
        // both-sided weld: shown orange, and the pedestal asks first.
        EXPECT_EQ(grid->foreColor(3, 1), QColor(255, 128, 0));
        grid->setChecked(8, 2, true);
        r.targetClicked(8, 2);
        r.cmdCalcDaiza_Click(); // answered No: nothing opens
        r.cmdPrintout_Click(0);
        Click(r, "cmdClose");
    });
    sink.answerWith = MessageAnswer::No;
    frmBR2::ShowForm(nullptr, lib, member);
    ASSERT_EQ(sink.messages.size(), 2u);
    for (const Message& m : sink.messages) {
        EXPECT_EQ(m.text, "両側溶接で下部ブラケットの部材厚が t ＜ D (脚長)となっていますが、"
                          "このまま計算してもよろしいですか？");
        EXPECT_EQ(m.buttons, MessageButtons::YesNo);
    }
}

TEST_F(SteelWaleWindows, APlateLegOutsideItsRangeAsksAndCancelStops)
{
    WeldCase();
    rec.BR_KouzaiType = 1;
    rec.BR_PLt[1] = rec.BR_PLt[2] = 12;
    rec.BR_KuiAtu = 9;
    rec.BR_Kyokutyou = 9; // the upper bound is excluded
    store();
    sink.answerWith = MessageAnswer::Cancel;
    WhenOpen<frmBR1>([](frmBR1& d) {
        Click(d, "cmdBR1_15");
        Click(d, "CmdCancel");
    });
    forms.ShowBracketConditions(lib, member);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "以下の条件が満足していません。\n\n--------------------\nD：脚長 \n"
                                     "--------------------\n\n計算を続けますか？");
    EXPECT_EQ(sink.messages[0].buttons, MessageButtons::OkCancel);
    EXPECT_FLOAT_EQ(lib.State().Bracket.BendingAllowable, 0); // nothing was calculated
}

TEST_F(SteelWaleWindows, AConcentratedLoadShowsTheOverhangAndTheWholeLength)
{
    WeldCase();
    rec.KH_Sayou = 1;
    rec.KH_YoyuuNaga = 0.25f;
    store();
    WhenOpen<frmBR1>([](frmBR1& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("ブラケットの計算条件 （集中荷重）"));
        EXPECT_TRUE(d.findChild<QWidget*>(QStringLiteral("imNYoyuu"))->isVisibleTo(&d));
        EXPECT_EQ(d.findChild<QLineEdit*>(QStringLiteral("imTZentyou"))->text(), QStringLiteral("5.60"));
        Box(d, "imNYoyuu").setValue(std::optional<double>(0.5));
        EXPECT_EQ(d.findChild<QLineEdit*>(QStringLiteral("imTZentyou"))->text(), QStringLiteral("6.10"));
        Click(d, "CmdOK");
    });
    forms.ShowBracketConditions(lib, member);
    EXPECT_EQ(lib.State().HanInf.KH_YoyuuNaga, 0.5f);
}

TEST_F(SteelWaleWindows, AnEmptiedBoxIsNotEnteredAndTheOutputSaysSo)
{
    rec.KH_Td = 300;
    testbodies::pedestalModel0(rec);
    store();
    lib.SetBracketAllowables();
    WhenOpen<frmBR3>([](frmBR3& d) {
        EXPECT_EQ(Box(d, "imnBR3_25").value(), 300.0); // b = 600 − 300
        EXPECT_EQ(LabelText(d, "lblBR3_27"), QStringLiteral("(mm) (h1≧67.7)"));
        EXPECT_EQ(LabelText(d, "lblBR3_34"), QStringLiteral("(mm) (u ≧200.0)"));
        // Beyond L = n + m the entry is refused when the box is left.
        Box(d, "imnBR3_24").setValue(std::optional<double>(601));
        EXPECT_FALSE(Box(d, "imnBR3_24").checkEntry());
        EXPECT_EQ(d.record().KD_a, kNotEnteredSingle);
        Box(d, "imnBR3_24").setValue(std::optional<double>(300));
        EXPECT_EQ(Box(d, "imnBR3_25").value(), 300.0);
        Box(d, "imnBR3_24").clear();
        EXPECT_EQ(d.record().KD_a, kNotEnteredSingle);
        EXPECT_TRUE(Box(d, "imnBR3_25").isEmpty());
        EXPECT_EQ(LabelText(d, "lblBR3_27"), QStringLiteral("(mm)"));
        d.cmdOutput_Click(0);
        Click(d, "CmdCancel");
    });
    frmBR3::ShowForm(nullptr, lib, member);
    ASSERT_EQ(sink.messages.size(), 2u);
    EXPECT_EQ(sink.messages[0].text, "入力範囲を超えました。Lの範囲で入力して下さい。");
    EXPECT_EQ(sink.messages[0].caption, "入力エラー");
    EXPECT_EQ(sink.messages[1].text, "未入力の項目があります。入力して下さい。");
    EXPECT_EQ(lib.State().HanInf.KD_a, 300.0f); // キャンセル put the opening record back
}

TEST_F(SteelWaleWindows, UnmetRequirementsAreAskedAndTheAutomaticDimensionsCancelKeepsTheOutline)
{
    rec.KH_Td = 300;
    testbodies::pedestalModel0(rec);
    rec.KD_h1 = rec.KD_h2 = 67.7f; // equal to the requirement: met
    rec.KD_h3 = 200;               // below 263.8
    rec.KDcalc_G1 = 100;
    store();
    lib.SetBracketAllowables();
    sink.answerWith = MessageAnswer::Cancel;
    WhenOpen<frmBR3>([](frmBR3& d) {
        d.cmdOutput_Click(0);
        WhenOpen<frmCalcDaiza>([](frmCalcDaiza& c) {
            Box(c, "imN_G1").setValue(std::optional<double>(150));
            Click(c, "CancelButton");
        });
        d.CmdCalc_Click();
        EXPECT_EQ(d.record().KDcalc_G1, 100.0f);
        Click(d, "cmdBR3_37");
    });
    frmBR3::ShowForm(nullptr, lib, member);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "以下の条件が満足していません。\r\r-----------------------\r"
                                     "・h3 ： 荷重作用点の部材高\r-----------------------\r\r計算を続けますか？");
}

TEST_F(SteelWaleWindows, APlateThatCannotBeComputedIsRefusedAtOutput)
{
    rec.KH_Td = 300;
    testbodies::pedestalModel0(rec);
    rec.KD_D = 200; // beM = 100 + 100 − 200 ≤ 0 with X = 50
    store();
    lib.SetBracketAllowables();
    WhenOpen<frmBR3>([](frmBR3& d) {
        EXPECT_EQ(LabelText(d, "lblBR3_35"), QStringLiteral("(mm) (t2≧***)"));
        d.cmdOutput_Click(1);
        Click(d, "cmdBR3_37");
    });
    frmBR3::ShowForm(nullptr, lib, member);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "計算不能の値があります。入力し直して下さい。");
}

TEST_F(SteelWaleWindows, AutomaticDimensionsFillAndRefuse)
{
    pedestal::DaizaInputs in{100, 80, 150, 120, 200, 300, 300, 0, 0};
    frmCalcDaiza d(sink, 0, in);
    EXPECT_EQ(Box(d, "imN_h2").value(), 124.0);
    EXPECT_EQ(Box(d, "imN_a").value(), 300.0);
    auto* ok = d.findChild<QPushButton*>(QStringLiteral("OKButton"));
    EXPECT_TRUE(ok->isEnabled());
    Click(d, "OptMarume1");
    EXPECT_EQ(Box(d, "imN_h2").value(), 124.1);
    // D so long that the h2 denominator is 0: nothing to offer.
    Box(d, "imN_D").setValue(std::optional<double>(780));
    EXPECT_TRUE(Box(d, "imN_h2").isEmpty());
    EXPECT_FALSE(ok->isEnabled());
    Box(d, "imN_D").clear(); // an emptied box counts as 0
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_EQ(d.inputs().D, 0.0f);
}

TEST(SteelWaleOutputChoice, TwoOptionTablesOneDialog)
{
    struct Case {
        OutputChoiceTable table;
        std::int16_t kind;
        const char* title;
        const char* first;
        const char* button;
        const char* second;
    };
    const Case cases[] = {
        {OutputChoiceTable::Bracket, 0, "報告書の出力", "cmdBR4_40", "印刷", "optBR41"},
        {OutputChoiceTable::Bracket, 2, "報告書(Microsoft Word)の出力", "cmdBR4_40", "作成", "optBR41"},
        {OutputChoiceTable::Pedestal, 1, "報告書の出力", "cmdBR5_43", "プレビュー", "optBR51"},
    };
    for (const Case& c : cases) {
        frmBROutput d(c.table, c.kind);
        EXPECT_EQ(d.windowTitle(), QString::fromUtf8(c.title));
        auto* first = d.findChild<QPushButton*>(QString::fromLatin1(c.first));
        EXPECT_EQ(first->text(), QString::fromUtf8(c.button));
        EXPECT_EQ(d.option(), 0);
        Click(d, c.second);
        first->click();
        EXPECT_EQ(d.okFlag(), -1);
        EXPECT_EQ(d.option(), 1);
    }
    frmBROutput closed(OutputChoiceTable::Pedestal, 0);
    closed.reject(); // the close box
    EXPECT_EQ(closed.okFlag(), 0);
    EXPECT_EQ(closed.findChild<QRadioButton*>(QStringLiteral("optBR50"))->text(),
              QStringLiteral("鋼製腹起こし　＋　ブラケット　＋　鋼製台座"));
}

} // namespace
} // namespace tarvek::reaction::forms::steelwale_test
