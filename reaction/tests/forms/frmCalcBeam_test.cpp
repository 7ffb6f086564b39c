// The calculation dialog of the beam bodies: each family's load (the
// selections it sets running their handlers), the frame lengths and the
// ground-bearing line after edits, the cursor rules, the punching-shear page,
// and a crib frame end to end through the library's ExecCalc with edits on
// all three pages, a calculation through a fake result window, and the
// records and section objects the caller gets back.

#include "reaction/forms/calc/frmCalcBeam.h"

#include "common/MessageSink.h"
#include "platform/sectionlist/forms/UCtrlDanmenList.h"
#include "platform/widgets/NumberBox.h"
#include "platform/widgets/SpreadGrid.h"
#include "reaction/engine/clsHanryoku.h"
#include "reaction/forms/DlgWakuDanmen.h"
#include "reaction/forms/HanryokuForms.h"
#include "reaction/forms/calc/frmH4.h"
#include "reaction/forms/controls/PageKit.h"
#include "reaction/tests/StandardFrameFixture.h"
#include "reaction/tests/forms/CheckPageControlsFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace tarvek::reaction::forms::beam_test {
namespace {

using beamdialog::BeamFamily;
using widgets::NumberBox;
using widgets::SpreadGrid;

// The program's windows, with result windows that record what they saw.
class RecordingForms : public HanryokuForms {
public:
    // Takes a copy of the record at the moment the dialog asks for the result, so what a test
    // checks is not altered by later edits or by the button that closes the dialog. Mode 1 is what
    // the beam dialog is expected to pass.
    void ShowAllowableStressResult(clsHanryoku& lib, std::int16_t mode) override
    {
        EXPECT_EQ(mode, 1);
        allowable.push_back(lib.State().HanInf);
    }
    // Kept in a separate list so a test can tell which calculation method the dialog took: one
    // list gains an entry and the other stays empty.
    void ShowLimitStateResult(clsHanryoku& lib, std::int16_t /*mode*/) override
    {
        limitState.push_back(lib.State().HanInf);
    }
    std::vector<typHanInf> allowable;
    std::vector<typHanInf> limitState;
};

// Index 0 is the frame shape grid and index 1 the section grid. In both, row 0 and column 0 hold
// headings, and columns 1 and 2 hold the two directions.
SpreadGrid& grid(const QWidget& d, int index)
{
    return page_test::Control<SpreadGrid>(d, "spdKeijou", index);
}

// The index stays at -1 for a label that is found by its bare name. The corrected force is read
// from lblHosei with index 2.
QLabel& label(const QWidget& d, const char* name, int index = -1)
{
    return page_test::Control<QLabel>(d, name, index);
}

// What the user's entry does: the cell takes the text, then the grid's event.
void enter(SpreadGrid& g, int col, int row, const QString& text)
{
    g.setText(col, row, text);
    emit g.changed(col, row);
}

// Button 0 calculates and leaves the dialog open, 1 is OK, 2 is cancel and 3 leads to the
// settings.
void press(QWidget& d, int index)
{
    d.findChild<QPushButton*>(QStringLiteral("cmdButton_%1").arg(index))->click();
}

// Page 1 holds the plate width u, page 2 the plate thickness, and page 3, present for body types 2
// and 4, the punching-shear check.
QTabWidget& tabs(QWidget& d)
{
    return *d.findChild<QTabWidget*>(QStringLiteral("SSTab1"));
}

// Tests fill rec and rec2 first and then call open(), because the dialog works from the library's
// copy. A change to rec after open() does not reach a dialog that already exists.
class BeamDialogTest : public ::testing::Test {
protected:
    BeamDialogTest()
    {
        lib->SetWindows(&forms);
        rec.Type_Han = 0;
        // WakuCalcType 1 is the allowable stress method and 0 the limit-state method, so a test
        // that says nothing about the method gets the allowable stress one.
        rec.WakuCalcType = 1;
        rec.Type_Harihaba = 2;
    }

    // The records must be in the library state before the constructor runs, since the constructor
    // performs the load steps on them. The caller owns the dialog, and the library and the fake
    // windows outlive it as fixture members.
    std::unique_ptr<frmCalcBeam> open(BeamFamily family)
    {
        MutableState(*lib).HanInf = rec;
        MutableState(*lib).Han2Inf = rec2;
        return std::make_unique<frmCalcBeam>(*lib, forms, family);
    }

    // Declared before lib because lib's initializer uses it. Members are built in declaration
    // order and destroyed in reverse, so the sink is there for the library's whole life.
    RecordingMessageSink sink;
    std::unique_ptr<clsHanryoku> lib = page_test::MakePageLibrary(sink);
    RecordingForms forms;
    typHanInf rec{};
    typHan2Inf rec2{};
};

// ---- load orders: the steps of the description run, and a selection the
// load sets from code runs its handler as the user's choice would

struct LoadCase {
    const char* name;
    BeamFamily family;
    // Must fit the family: 0 and 1 are crib frames, 2 the flat plate block, 3 the cross block and
    // 4 the continuous plate.
    std::int16_t typeHan;
    // The selections as stored before the load: haikin 1 is double reinforcement, danmen 1 a
    // different section for each direction, kouzou 1 the elastic foundation. The load may override
    // them.
    std::int16_t haikin, danmen, kouzou, wakuCalcType;
    // Row 5 belongs to double reinforcement, so this flag also gives the expected index of the
    // reinforcement list and the expected Type_Haikin in the record.
    bool rowFiveShown;
    bool secondColumnShown;
    bool haikinEnabled;
};

class LoadOrders : public BeamDialogTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(LoadOrders, RunTheDescribedStepsAndTheSelectionHandlers)
{
    const LoadCase& c = GetParam();
    rec.Type_Han = c.typeHan;
    rec.Type_Haikin = c.haikin;
    rec.Type_Danmen = c.danmen;
    rec.Kouzou = c.kouzou;
    rec.WakuCalcType = c.wakuCalcType;
    const auto d = open(c.family);
    EXPECT_EQ(d->LoadedSteps(), beamdialog::Describe(c.family).loadSteps);
    SpreadGrid& section = grid(*d, 1);
    EXPECT_EQ(!section.isRowHidden(5), c.rowFiveShown);
    // A stored danmen of 1 is not enough for the second column. FlatDouble stores 1 and the column
    // still stays hidden, because a plate has one section.
    EXPECT_EQ(!section.isColumnHidden(2), c.secondColumnShown);
    EXPECT_TRUE(section.isRowHidden(6));
    EXPECT_TRUE(section.isRowHidden(7));
    auto* haikin = d->findChild<QComboBox*>(QStringLiteral("CmbHaikin"));
    // Compared with the row flag and not with the stored haikin. CribLimitState stores 1, but the
    // load must turn it into 0.
    EXPECT_EQ(haikin->currentIndex(), c.rowFiveShown ? 1 : 0);
    EXPECT_EQ(haikin->isEnabled(), c.haikinEnabled);
    // The record has to follow the list. If the load changed just the list without running its
    // handler, the record would still hold the stored choice.
    EXPECT_EQ(d->Record().Type_Haikin, c.rowFiveShown ? 1 : 0);
    // The plates, types 2 and 4, have the punching-shear page as a fourth tab.
    EXPECT_EQ(tabs(*d).count(), c.typeHan == 2 || c.typeHan == 4 ? 4 : 3);
}

// CribLimitState and CrossIgnoresTheMethod store the same selections and the same method 0 but
// expect opposite results, which pins the forced single reinforcement to the crib frame.
INSTANTIATE_TEST_SUITE_P(
    BeamDialog, LoadOrders,
    ::testing::Values(LoadCase{"CribDoubleDifferent", BeamFamily::CribFrame, 0, 1, 1, 0, 1, true, true, true},
                      LoadCase{"CribSingleSame", BeamFamily::CribFrame, 1, 0, 0, 0, 1, false, false, true},
                      // the limit-state method forces single reinforcement and one section
                      LoadCase{"CribLimitState", BeamFamily::CribFrame, 0, 1, 1, 0, 0, false, false, false},
                      LoadCase{"CrossIgnoresTheMethod", BeamFamily::CrossBlock, 3, 1, 1, 0, 0, true, true, true},
                      LoadCase{"CrossElasticSameSection", BeamFamily::CrossBlock, 3, 0, 1, 1, 1, false, false, true},
                      LoadCase{"FlatDouble", BeamFamily::FlatPlateBlock, 2, 1, 1, 0, 1, true, false, true},
                      LoadCase{"ContinuousSingle", BeamFamily::ContinuousPlate, 4, 0, 0, 1, 1, false, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- crib frame

TEST_F(BeamDialogTest, CribFrameLengthAndGroundLineFollowTheEdits)
{
    rec.IsSiji = true;
    rec.Siji = 58.0f;
    rec.SekkeiAnchor = 100.0f;
    // The beam width is stored in millimetres. The bearing area below uses it as 0.5 m.
    rec.DanmenKeijou(1, 1) = 500.0f;
    const auto d = open(BeamFamily::CribFrame);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("反力体計算 - 現場打コンクリート枠"));
    // With no frame lengths stored there is no area to divide by, so the line shows asterisks for
    // q and still gives the allowable value.
    EXPECT_EQ(label(*d, "LblJibanshiji").text(), QStringLiteral("地盤支持力 q =  **** (kN/m2) ≦ qa = 58(kN/m2)→"));
    SpreadGrid& shape = grid(*d, 0);
    EXPECT_EQ(shape.text(0, 5), QStringLiteral("枠長  L  (m)"));
    // Both directions need their lengths before q can appear, since the area adds the two beams
    // and takes off their crossing.
    for (int k = 1; k <= 2; ++k) {
        enter(shape, k, 1, QStringLiteral("3"));
        enter(shape, k, 2, QStringLiteral("2.00"));
        enter(shape, k, 3, QStringLiteral("0.50"));
        enter(shape, k, 4, QStringLiteral("0.75"));
    }
    // Number of spans times span length plus the two end arms: 3 x 2.00 + 0.50 + 0.75 = 7.25.
    EXPECT_EQ(shape.number(1, 5), 7.25);
    EXPECT_FLOAT_EQ(d->Record().WakuKeijou(2, 5), 7.25f);
    // One span each way, b = 0.5 m: A = (2 + 2 - 0.5) x 0.5 = 1.75 m2,
    // q = 100 / 1.75 = 57.1, rounded up to 58 = qa.
    EXPECT_EQ(label(*d, "LblJibanshiji").text(), QStringLiteral("地盤支持力 q = 58(kN/m2) ≦ qa = 58(kN/m2)→"));
    // The rounded q equals qa here, so this also fixes the boundary: 58 against 58 passes.
    EXPECT_EQ(label(*d, "LblJibanshijiHantei").text(), QStringLiteral("OK"));
    EXPECT_EQ(label(*d, "LblJibanshijiHantei").palette().color(QPalette::WindowText), QColor(0, 0, 255));

    // Emptying the force empties Td' and q.
    auto& td = page_test::Control<NumberBox>(*d, "imnSekkeiAnchor");
    td.clear();
    // An empty box is stored as 0. The other way round, a stored 0 opens as an empty box.
    EXPECT_EQ(d->Record().SekkeiAnchor, 0.0f);
    EXPECT_EQ(d->Record().HoseiAnchor, 0.0f);
    EXPECT_EQ(label(*d, "LblJibanshiji").text(), QStringLiteral("地盤支持力 q =  **** (kN/m2) ≦ qa = 58(kN/m2)→"));
    EXPECT_EQ(label(*d, "LblJibanshijiHantei").text(), QString());
}

TEST_F(BeamDialogTest, CribFramePlacementRowKeepsBothValuesAndRowFiveNeedsDoubleReinforcement)
{
    // The second index picks one of the two ways to give the bar placement. Grid row 4 shows one
    // of them at a time, and the option buttons choose which.
    rec.HaitiLenKeijyou(1, 1) = 400.0f;
    rec.HaitiLenKeijyou(1, 2) = 60.0f;
    const auto d = open(BeamFamily::CribFrame);
    SpreadGrid& section = grid(*d, 1);
    EXPECT_EQ(section.number(1, 4), 400.0);
    auto* cover = FindControl<QAbstractButton>(*d, QStringLiteral("OptHaitiLen"), 1);
    cover->click();
    EXPECT_EQ(section.number(1, 4), 60.0);
    EXPECT_EQ(section.text(0, 4), QStringLiteral("芯かぶり  - (mm)"));
    FindControl<QAbstractButton>(*d, QStringLiteral("OptHaitiLen"), 0)->click();
    // Going back must bring 400 again. Had the switch to the cover written its 60 into the first
    // value, the original placement would be lost here.
    EXPECT_EQ(section.number(1, 4), 400.0);

    // Single reinforcement: row 5 is refused and the cursor lands on row 4.
    section.setActiveCell(1, 3);
    bool cancel = false;
    emit section.leaveCell(1, 3, 1, 5, &cancel);
    EXPECT_TRUE(cancel);
    EXPECT_EQ(section.activeRow(), 4);
    auto* haikin = d->findChild<QComboBox*>(QStringLiteral("CmbHaikin"));
    haikin->setCurrentIndex(1);
    // Qt sends activated for a user's choice and not for setCurrentIndex, so the test has to send
    // it itself for the handler to run.
    emit haikin->activated(1);
    EXPECT_FALSE(section.isRowHidden(5));
    // Reset by hand, because the refusal above left it true and a handler that accepts the move
    // need not write to it.
    cancel = false;
    emit section.leaveCell(1, 4, 1, 5, &cancel);
    EXPECT_FALSE(cancel);
}

TEST_F(BeamDialogTest, SameSectionOnTheTransverseBeamShowsColumnTwoForBothWidths)
{
    // Type_Danmen is still 0, one section for both beams. Buntan 2 makes the transverse beam's
    // column the one that stands for both.
    rec.Buntan = 2;
    rec.DanmenKeijou(1, 1) = 300.0f;
    rec.DanmenKeijou(2, 1) = 450.0f;
    const auto d = open(BeamFamily::CribFrame);
    SpreadGrid& section = grid(*d, 1);
    EXPECT_TRUE(section.isColumnHidden(1));
    EXPECT_FALSE(section.isColumnHidden(2));
    EXPECT_EQ(section.text(1, 0), QStringLiteral("縦・横梁"));
    EXPECT_EQ(section.text(2, 0), QStringLiteral("縦・横梁"));
    // Both bearing widths come from the visible column 2. The 300 in the hidden column 1 must not
    // reach either of them.
    EXPECT_EQ(d->Record().Shiatsu[4], 450.0f);
    EXPECT_EQ(d->Record().Shiatsu[5], 450.0f);
}

TEST_F(BeamDialogTest, CribFrameOnAnElasticFoundationShowsTheArmsAndOneSection)
{
    rec.Kouzou = 1;
    // Stored as different sections on purpose: the elastic foundation has to force the list back
    // to one section and lock it.
    rec.Type_Danmen = 1;
    rec.Hosei = 1;
    rec.Hosei_H = 30.0f;
    rec.SekkeiAnchor = 150.0f;
    rec.Jiban = 3.0f;
    rec.HariDan = 2.5f;
    lib->SIunit(true);
    const auto d = open(BeamFamily::CribFrame);
    EXPECT_EQ(label(*d, "lblHosei", 2).text(), QStringLiteral("129.9")); // 150 x cos 30
    SpreadGrid& shape = grid(*d, 0);
    // On the elastic foundation the length is the sum of the two arms, so the number of spans has
    // no place in the grid.
    EXPECT_TRUE(shape.isRowHidden(1));
    EXPECT_EQ(shape.text(0, 3), QStringLiteral("スパン長(片側)  la (m)"));
    EXPECT_EQ(shape.text(0, 5), QStringLiteral("スパン長  l  (m)"));
    enter(shape, 1, 3, QStringLiteral("1.00"));
    enter(shape, 1, 4, QStringLiteral("1.20"));
    // Row 5 is derived from the arms alone: 1.00 + 1.20 = 2.2.
    EXPECT_FLOAT_EQ(static_cast<float>(*shape.number(1, 5)), 2.2f);
    auto* kind = d->findChild<QComboBox*>(QStringLiteral("CmbDanmen"));
    EXPECT_FALSE(kind->isEnabled());
    EXPECT_EQ(kind->currentIndex(), 0);
    SpreadGrid& section = grid(*d, 1);
    enter(section, 1, 1, QStringLiteral("400"));
    enter(section, 1, 2, QStringLiteral("300"));
    // The record keeps Ix in units of 10^-3 m4, so 0.0009 m4 is stored as 0.9.
    EXPECT_FLOAT_EQ(d->Record().DanmenKeijou(1, 5), 0.9f); // 0.4 x 0.3^3 / 12 m4

    // Delete empties the cell and runs the change as an entry would.
    section.setActiveCell(1, 2);
    emit section.keyPressed(Qt::Key_Delete, Qt::NoModifier);
    EXPECT_EQ(section.text(1, 2), QString());
    EXPECT_EQ(d->Record().DanmenKeijou(1, 2), 0.0f);
    // The derived Ix has to fall to 0 together with the height. A value left over from the old
    // height would go into the next calculation.
    EXPECT_EQ(d->Record().DanmenKeijou(1, 5), 0.0f);
}

// "標準断面" through the standard-section list on a fixture store: row 1 of
// the frame of body type t has b = 300, h = 100 (t + 1), d = h - 60,
// placement 180.5, cover 60, bars D16 to D25.
std::int16_t pickFirstSection(QWidget* parent, std::int16_t hanType, std::shared_ptr<CDataDanmen>& section,
                              std::shared_ptr<CDataDanmenCommon>& common)
{
    static standard_frame_fixture::FakeStandardFrameStore store;
    // ShowForm blocks in its own event loop, so the choice is queued beforehand. The zero timer
    // fires inside that loop, when the list is the active modal window.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<DlgWakuDanmen*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->danmenTable().SetSelectedRow(1);
        dialog->okButton().click();
    });
    return DlgWakuDanmen::ShowForm(parent, store, hanType, 0, -1, 0, section, common);
}

TEST_F(BeamDialogTest, AStandardSectionFillsBothDirectionsAndTheRebarPage)
{
    // A value the standard section does not supply, set in advance to show that the pick leaves it
    // alone.
    rec.DanmenKeijou(1, 4) = 50.0f;
    const auto d = open(BeamFamily::CribFrame);
    // Set before the click, since the button's handler calls the picker to get its section.
    d->SetSectionPicker(pickFirstSection);
    d->findChild<QPushButton*>(QStringLiteral("CmdYuukou"))->click();
    for (int k = 1; k <= 2; ++k) {
        EXPECT_EQ(d->Record().DanmenKeijou(k, 1), 300.0f) << k;
        // The crib frame is body type 0, so h = 100 x (0 + 1) = 100 and d = 100 - 60 = 40.
        EXPECT_EQ(d->Record().DanmenKeijou(k, 2), 100.0f) << k;
        EXPECT_EQ(d->Record().DanmenKeijou(k, 3), 40.0f) << k;
        EXPECT_EQ(d->Record().HaitiLenKeijyou(k, 1), 180.5f) << k;
    }
    EXPECT_EQ(d->Record().DanmenKeijou(1, 4), 50.0f); // d' stays
    EXPECT_EQ(grid(*d, 1).number(1, 2), 100.0);
    EXPECT_EQ(d->Record().Shiatsu[4], 300.0f);
    // The pick also brings the bar range, which has to show up in the rebar grid and not just in
    // the record.
    EXPECT_EQ(page_test::Control<SpreadGrid>(*d, "SprdTekkin").text(1, 1), QStringLiteral("D16"));
}

TEST_F(BeamDialogTest, AStandardSectionKeepsThePlatesVirtualBeamWidth)
{
    rec.Type_Han = 2;
    rec.Type_Harihaba = 2; // b = u + h
    rec.KasouHariLimit = 1;
    rec.Shiatsu[2] = 300.0f;
    const auto d = open(BeamFamily::FlatPlateBlock);
    d->SetSectionPicker(pickFirstSection);
    d->findChild<QPushButton*>(QStringLiteral("CmdYuukou"))->click();
    // The flat block's frame: h = 300; b = 300 + 300, not the section's 300.
    EXPECT_EQ(d->Record().DanmenKeijou(1, 2), 300.0f);
    EXPECT_EQ(d->Record().DanmenKeijou(1, 1), 600.0f);
    // A plate fills one direction. The crib frame gets the picked section in both.
    EXPECT_EQ(d->Record().DanmenKeijou(2, 2), 0.0f);
}

// ---- cross block

TEST_F(BeamDialogTest, CrossBlockArmsGiveTheSideLength)
{
    rec.Type_Han = 3;
    // The limit-state method is stored, yet the section list has to stay enabled below: the cross
    // block does not apply that method's restrictions.
    rec.WakuCalcType = 0;
    rec.Jiban = 3.0f;   // K = 3 x 10^4 kN/m3
    rec.HariDan = 2.5f; // E = 2.5 x 10^7 kN/m2
    const auto d = open(BeamFamily::CrossBlock);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("反力体計算 - 十字ブロック"));
    SpreadGrid& shape = grid(*d, 0);
    // A cross block consists of arms, so the rows for the number of spans and the span length are
    // hidden even on the support model.
    EXPECT_TRUE(shape.isRowHidden(1));
    EXPECT_TRUE(shape.isRowHidden(2));
    EXPECT_EQ(shape.text(0, 3), QStringLiteral("アーム長（片側）  la (m)"));
    enter(shape, 1, 3, QStringLiteral("0.60"));
    enter(shape, 1, 4, QStringLiteral("0.90"));
    // The side length is the sum of the two arms: 0.60 + 0.90 = 1.5.
    EXPECT_DOUBLE_EQ(*shape.number(1, 5), 1.5);
    EXPECT_TRUE(d->findChild<QComboBox*>(QStringLiteral("CmbDanmen"))->isEnabled());

    // A section edit recomputes Ix and β on the support model too.
    SpreadGrid& section = grid(*d, 1);
    enter(section, 1, 1, QStringLiteral("400"));
    enter(section, 1, 2, QStringLiteral("300"));
    // Ix = 0.4 x 0.3^3 / 12 = 0.0009 m4 = 0.90 x 10^-3 m4
    EXPECT_FLOAT_EQ(d->Record().DanmenKeijou(1, 5), 0.9f);

    // Single reinforcement: row 5 is refused and the cursor stays.
    section.setActiveCell(1, 3);
    bool cancel = false;
    emit section.leaveCell(1, 3, 1, 5, &cancel);
    EXPECT_TRUE(cancel);
    // Differs from the crib frame, where the same refused move puts the cursor on row 4.
    EXPECT_EQ(section.activeRow(), 3);
}

// ---- flat plate block

TEST_F(BeamDialogTest, FlatPlateWidthFollowsHeightAndThePunchingPageMirrorsItsValues)
{
    rec.Type_Han = 2;
    rec.Type_Harihaba = 2; // b = u + h
    rec.KasouHariLimit = 1;
    // This is u, the plate width, from which the virtual beam width is computed.
    rec.Shiatsu[2] = 300.0f;
    rec.SekkeiAnchor = 200.0f;
    rec.HoseiAnchor = 200.0f;
    rec.DanmenKeijou(1, 3) = 350.0f;
    // Plate type 1 uses the perimeter of a round plate, π (u + d). Type 0 is the square plate.
    rec2.PlateType = 1;
    const auto d = open(BeamFamily::FlatPlateBlock);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("反力体計算 - 平板ブロック"));
    EXPECT_EQ(label(*d, "LblKasou").text(), QStringLiteral("b = u + h"));
    SpreadGrid& section = grid(*d, 1);
    // The cursor opens on h because the width in row 1 is computed and cannot be typed.
    EXPECT_EQ(section.activeRow(), 2);
    EXPECT_TRUE(section.isColumnHidden(2));
    EXPECT_TRUE(section.isRowHidden(4));
    enter(section, 1, 2, QStringLiteral("400"));
    // b = u + h = 300 + 400 = 700, recomputed by the edit of h.
    EXPECT_EQ(section.number(1, 1), 700.0);
    EXPECT_EQ(d->Record().Shiatsu[4], 700.0f);

    // The width row cannot take the cursor: it lands on h.
    section.setActiveCell(1, 3);
    bool cancel = false;
    emit section.leaveCell(1, 3, 1, 1, &cancel);
    EXPECT_TRUE(cancel);
    EXPECT_EQ(section.activeRow(), 2);

    QTabWidget& tab = tabs(*d);
    tab.setCurrentIndex(3);
    QWidget& punching = *tab.widget(3);
    EXPECT_EQ(label(punching, "Lbl_up").text(), QStringLiteral("up ＝ π・(u＋d)  ＝"));
    EXPECT_EQ(page_test::Control<NumberBox>(punching, "imNumber2", 0).value(), 300.0);
    // up = π (300 + 350) = 2042.0 mm
    EXPECT_EQ(page_test::Control<NumberBox>(punching, "imNumber2", 2).value(), 2042.0);

    // A plate width that drops to 0 empties u and up rather than keep them.
    tab.setCurrentIndex(1);
    // The plate width lives on page 1. Leaving that page hands its value to the record, so the tab
    // change that follows is part of the step.
    page_test::Control<NumberBox>(*tab.widget(1), "imNu").setValue(std::nullopt);
    tab.setCurrentIndex(3);
    EXPECT_TRUE(page_test::Control<NumberBox>(punching, "imNumber2", 0).isEmpty());
    EXPECT_TRUE(page_test::Control<NumberBox>(punching, "imNumber2", 2).isEmpty());
    // This box depends on the perimeter and so has to be emptied along with it.
    EXPECT_TRUE(page_test::Control<NumberBox>(punching, "imNumber2", 3).isEmpty());
}

TEST_F(BeamDialogTest, TheVirtualBeamModelChosenInItsDialogRecomputesTheWidth)
{
    rec.Type_Han = 2;
    rec.Type_Harihaba = 2; // b = u + h
    rec.KasouHariLimit = 1;
    rec.Shiatsu[2] = 300.0f;
    rec.DanmenKeijou(1, 2) = 400.0f;
    rec.DanmenKeijou(1, 3) = 350.0f;
    const auto d = open(BeamFamily::FlatPlateBlock);
    SpreadGrid& section = grid(*d, 1);
    EXPECT_EQ(section.number(1, 1), 700.0);
    // Queued before the click below, because the click does not return until the model dialog is
    // closed.
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* h4 = qobject_cast<frmH4*>(w); h4 != nullptr && h4->isVisible()) {
                h4->findChild<QRadioButton*>(QStringLiteral("optHarihaba_3"))->click(); // b = u + 2h
                for (QPushButton* b : h4->findChildren<QPushButton*>())
                    if (b->text() == QStringLiteral("OK"))
                        b->click();
            }
    });
    d->findChild<QPushButton*>(QStringLiteral("cmdKeijou"))->click();
    // The record takes the number of the chosen option, and both the formula text and the width
    // follow from it.
    EXPECT_EQ(d->Record().Type_Harihaba, 3);
    EXPECT_EQ(label(*d, "LblKasou").text(), QStringLiteral("b = u + 2･h"));
    // u + 2h = 300 + 2 x 400 = 1100, where the old model gave 700. The change applies without any
    // new entry in the grid.
    EXPECT_EQ(section.number(1, 1), 1100.0);
}

TEST_F(BeamDialogTest, SquarePlateFormulaText)
{
    rec.Type_Han = 2;
    rec2.PlateType = 0;
    const auto d = open(BeamFamily::FlatPlateBlock);
    tabs(*d).setCurrentIndex(3);
    // The perimeter of a square plate at distance d/2: four straight sides u and four quarter
    // circles of radius d/2, which together make one circle of diameter d.
    EXPECT_EQ(label(*tabs(*d).widget(3), "Lbl_up").text(), QStringLiteral("up ＝ π・d＋4・u ＝"));
}

// ---- continuous plate

TEST_F(BeamDialogTest, ContinuousPlateShapeByModel)
{
    rec.Type_Han = 4;
    rec.Kouzou = 0;
    {
        // The inner block destroys this dialog before the second one is opened on the same
        // library.
        const auto d = open(BeamFamily::ContinuousPlate);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("反力体計算 - 連続板"));
        SpreadGrid& shape = grid(*d, 0);
        EXPECT_FALSE(shape.isRowHidden(1));
        EXPECT_EQ(shape.text(0, 5), QStringLiteral("枠長  L  (m)"));
        EXPECT_EQ(page_test::Control<FigureBox>(*d, "imgKeijou").image(), 1);
        enter(shape, 1, 1, QStringLiteral("2"));
        enter(shape, 1, 2, QStringLiteral("3.00"));
        enter(shape, 1, 3, QStringLiteral("0.50"));
        enter(shape, 1, 4, QStringLiteral("0.50"));
        // Same rule as the crib frame: 2 x 3.00 + 0.50 + 0.50 = 7.0.
        EXPECT_EQ(shape.number(1, 5), 7.0);
    }
    // Takes effect because open() copies rec into the library again. The figure and the visible
    // rows then follow the elastic model.
    rec.Kouzou = 1;
    const auto d = open(BeamFamily::ContinuousPlate);
    SpreadGrid& shape = grid(*d, 0);
    EXPECT_TRUE(shape.isRowHidden(1));
    EXPECT_TRUE(shape.isRowHidden(2));
    EXPECT_EQ(shape.text(0, 5), QStringLiteral("スパン長  l  (m)"));
    EXPECT_EQ(page_test::Control<FigureBox>(*d, "imgKeijou").image(), 2);
    enter(shape, 1, 3, QStringLiteral("1.20"));
    enter(shape, 1, 4, QStringLiteral("1.30"));
    EXPECT_DOUBLE_EQ(*shape.number(1, 5), 2.5);
}

// ---- end to end through the library

class CribFrameEndToEnd : public BeamDialogTest {
protected:
    CribFrameEndToEnd()
    {
        rec.Type_Han = 0;
        rec.WakuCalcType = 1;
        rec.IsSiji = true;
        rec.Siji = 58.0f;
        rec.SekkeiAnchor = 100.0f;
        // Same force, width and later frame lengths as in the ground line test, so the calculation
        // should again arrive at q = 58.
        rec.DanmenKeijou(1, 1) = 500.0f;
        rec.DanmenKeijou(1, 2) = 600.0f;
        rec.DanmenKeijou(1, 3) = 500.0f;
        rec.HaitiLenKeijyou(1, 1) = 400.0f;
        rec.Kyoyou[1] = 24.0f;
        rec.Kyoyou[2] = 8.0f;
        rec.Kyoyou[3] = 0.39f;
        rec.Kyoyou[5] = 1.6f;
        rec.Kyoyou[6] = 180.0f;
        // The edits change u from this 200 to 250, which makes a value that was not taken over
        // visible.
        rec.Shiatsu[2] = 200.0f;
        objects.DanmenCommon = std::make_shared<CDataDanmenCommon>();
        objects.TekkinRange = std::make_shared<CDataTekkinRange>();
        objects.StirrupRange = std::make_shared<CDataStirrupRange>();
        objects.DanmenCommon->MinKaburi = 40;
        objects.DanmenCommon->SuiheiAki = 25;
        objects.DanmenCommon->StirrupMarume = 10;
        objects.TekkinRange->IndexMin = 2;
        objects.TekkinRange->IndexMax = 5;
        // The rebar grid edit raises this to 6. The objects are shared, so the test can look at
        // them directly after the call.
        objects.TekkinRange->MaxNum = 4;
        objects.StirrupRange->IsSelect = 0;
    }

    // ExecCalc runs the dialog modally, so act is queued first and runs inside the dialog's event
    // loop. It has to end with a button that closes the dialog, or ExecCalc does not return.
    typHanInf run(const std::function<void(frmCalcBeam&)>& act)
    {
        QTimer::singleShot(0, [act] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<frmCalcBeam*>(w); d != nullptr && d->isVisible())
                    act(*d);
        });
        return lib->ExecCalc(rec, rec2, objects, nullptr);
    }

    ContenerObjects objects;
};

void editAllPages(frmCalcBeam& d)
{
    SpreadGrid& shape = grid(d, 0);
    for (int k = 1; k <= 2; ++k) {
        enter(shape, k, 1, QStringLiteral("3"));
        enter(shape, k, 2, QStringLiteral("2.00"));
        enter(shape, k, 3, QStringLiteral("0.50"));
        enter(shape, k, 4, QStringLiteral("0.75"));
    }
    // The rebar page edits the dialog's objects in place.
    auto& bars = page_test::Control<SpreadGrid>(d, "SprdTekkin");
    enter(bars, 3, 1, QStringLiteral("6"));
    QTabWidget& tab = tabs(d);
    // A page's values are taken over when it is left. Page 2 is entered last and stays in front,
    // so a button pressed afterwards must also collect the page being shown.
    tab.setCurrentIndex(1);
    page_test::Control<NumberBox>(*tab.widget(1), "imNu").setValue(250.0);
    tab.setCurrentIndex(2);
    page_test::Control<NumberBox>(*tab.widget(2), "imnPAtsusa", 0).setValue(12.0);
}

TEST_F(CribFrameEndToEnd, CalculateThenCancelKeepsThatCalculation)
{
    const typHanInf back = run([](frmCalcBeam& d) {
        editAllPages(d);
        press(d, 0);
        // The fake result window returns at once and the calculation leaves the dialog open, so a
        // second button is needed to close it.
        press(d, 2);
    });
    ASSERT_EQ(forms.allowable.size(), 1u);
    EXPECT_TRUE(forms.limitState.empty());
    const typHanInf& seen = forms.allowable[0];
    EXPECT_FLOAT_EQ(seen.WakuKeijou(1, 5), 7.25f);
    EXPECT_EQ(seen.Shiatsu[2], 250.0f);
    EXPECT_EQ(seen.PHaba, 250.0f); // the bearing page's u, taken back on leaving it
    EXPECT_EQ(seen.PAtsusa, 12.0f);
    // (2 + 2 - 0.5) x 0.5 = 1.75 m2 under 100 kN gives 57.1, rounded up to 58.
    EXPECT_EQ(seen.q, 58.0f);
    // キャンセル after 計算: the caller gets the records of that calculation.
    EXPECT_FLOAT_EQ(back.WakuKeijou(2, 5), 7.25f);
    EXPECT_EQ(back.Shiatsu[2], 250.0f);
    EXPECT_EQ(back.PAtsusa, 12.0f);
    EXPECT_EQ(back.Han_Title, "現場打コンクリート枠");
    // The caller's own section objects received the rebar page's edit.
    EXPECT_EQ(objects.TekkinRange->MaxNum, 6);
    EXPECT_EQ(objects.TekkinRange->IndexMin, 2);
    // Bit 0 is set when the user leaves for the settings, so cancel has to leave it clear.
    EXPECT_EQ(lib->ReturnFlag() & 1, 0);
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(CribFrameEndToEnd, OkAndTheWayToTheSettingsHandTheEditsBack)
{
    for (const int button : {1, 3}) {
        // The fixture is shared by both passes. Without these resets the second button could pass
        // on what the first one left behind.
        forms.allowable.clear();
        objects.TekkinRange->MaxNum = 4;
        const typHanInf back = run([button](frmCalcBeam& d) {
            editAllPages(d);
            press(d, button);
        });
        // Neither button calculates. They hand the edits back and close the dialog.
        EXPECT_TRUE(forms.allowable.empty()) << button;
        EXPECT_FLOAT_EQ(back.WakuKeijou(1, 5), 7.25f) << button;
        EXPECT_EQ(back.PAtsusa, 12.0f) << button; // taken from the page being shown
        EXPECT_EQ(objects.TekkinRange->MaxNum, 6) << button;
        EXPECT_EQ(lib->ReturnFlag() & 1, button == 3 ? 1 : 0) << button;
    }
}

TEST_F(CribFrameEndToEnd, CancelWithoutCalculatingHandsBackTheRecordAsItCame)
{
    const typHanInf back = run([](frmCalcBeam& d) {
        enter(grid(d, 0), 1, 3, QStringLiteral("0.50"));
        press(d, 2);
    });
    // Without a calculation in between, cancel drops the edit: the arm is still the 0 it came with
    // and not 0.50.
    EXPECT_EQ(back.WakuKeijou(1, 3), 0.0f);
}

TEST_F(CribFrameEndToEnd, AnEmptyForceIsRefusedWithoutAResultWindow)
{
    rec.SekkeiAnchor = 0.0f;
    const typHanInf back = run([](frmCalcBeam& d) {
        EXPECT_TRUE(page_test::Control<NumberBox>(d, "imnSekkeiAnchor").isEmpty());
        press(d, 0);
        // The refused calculation leaves the dialog open, so it still has to be closed here.
        press(d, 2);
    });
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "設計アンカー力を入力してください");
    EXPECT_EQ(sink.messages[0].caption, "入力条件エラー");
    EXPECT_TRUE(forms.allowable.empty());
    EXPECT_EQ(back.SekkeiAnchor, 0.0f);
}

TEST_F(CribFrameEndToEnd, TheLimitStateMethodOpensItsOwnResultWindow)
{
    rec.WakuCalcType = 0;
    rec.WakuKeijou(1, 5) = 7.25f;
    run([](frmCalcBeam& d) {
        editAllPages(d);
        press(d, 0);
        press(d, 2);
    });
    // The same edits and buttons as the allowable stress case. Just the stored method differs, and
    // it alone decides which window opens.
    EXPECT_EQ(forms.limitState.size(), 1u);
    EXPECT_TRUE(forms.allowable.empty());
}

} // namespace
} // namespace tarvek::reaction::forms::beam_test
