/*
 * Runs the calculation dialog of the beam-type bodies; the family's description decides which
 * controls exist and in which order they are filled. The constructor builds the widgets and then
 * plays the load steps. After that an edit goes from a grid into rec_, through the engine's
 * calculations and back to the grids. rec_ and rec2_ are the working copies, while the tab pages
 * work on holders made from them. exchangePages therefore has to run when a page is left, before a
 * calculation and before leave stores the records, or the visible page's input is missing.
 */
#include "reaction/forms/calc/frmCalcBeam.h"

#include "common/MessageSink.h"
#include "common/forms/ApplicationTitle.h"
#include "common/forms/QtText.h"
#include "common/vbformat.h"
#include "platform/widgets/CommonControl.h"
#include "platform/widgets/FlatButton.h"
#include "platform/widgets/NumberBox.h"
#include "platform/widgets/SpreadGrid.h"
#include "reaction/engine/CDataDanmen.h"
#include "reaction/engine/CalcPrep.h"
#include "reaction/engine/CheckPageViews.h"
#include "reaction/engine/DesignForceEntry.h"
#include "reaction/engine/HanryokuWindows.h"
#include "reaction/engine/RebarArrangement.h"
#include "reaction/engine/basCalc.h"
#include "reaction/engine/clsHanryoku.h"
#include "reaction/engine/mSubHanryoku.h"
#include "reaction/forms/DlgWakuDanmen.h"
#include "reaction/forms/UnitCaptions.h"
#include "reaction/forms/WindowHelpers.h"
#include "reaction/forms/calc/BeamPlanFigure.h"
#include "reaction/forms/calc/CalcDialogKit.h"
#include "reaction/forms/calc/frmH4.h"
#include "reaction/forms/controls/PageKit.h"
#include "reaction/forms/controls/UserCtrlAncPlate.h"
#include "reaction/forms/controls/UserCtrlShiatu.h"
#include "reaction/forms/controls/UserCtrlTekkin.h"
#include "reaction/forms/controls/frmStirrup.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <exception>

namespace tarvek::reaction::forms {

using beamdialog::BeamFamily;
using beamdialog::EditStep;
using beamdialog::LoadStep;

namespace {

const QColor kComputedBack(255, 255, 206);

// A row with neither name nor symbol gets an empty header instead of the two separating blanks.
QString headerText(const beamdialog::RowHeader& h)
{
    if (h.name.empty() && h.symbol.empty())
        return {};
    return tarvek::forms::qs(h.name) + QStringLiteral("  ") + tarvek::forms::qs(h.symbol);
}

// Index 0 is the shape grid and 1 the section grid. Cells are addressed column first, counting
// from 1; column 0 and row 0 hold the headers.
widgets::SpreadGrid* makeGrid(QWidget* parent, int index, int rows)
{
    auto* grid = new widgets::SpreadGrid(parent);
    NameControl(*grid, QStringLiteral("spdKeijou"), index);
    grid->setMaxCols(2);
    grid->setMaxRows(rows);
    return grid;
}

} // namespace

void frmCalcBeam::ShowForm(QWidget* parent, clsHanryoku& lib, HanryokuWindows& windows, BeamFamily family)
{
    frmCalcBeam dialog(lib, windows, family, parent);
    dialog.exec();
}

frmCalcBeam::frmCalcBeam(clsHanryoku& lib, HanryokuWindows& windows, BeamFamily family, QWidget* parent)
    : QDialog(parent), lib_(lib), windows_(windows), family_(family), desc_(beamdialog::Describe(family))
{
    // The object name carries the family's number, so a CrossBlock dialog is called frmCalc3; a
    // family not named here gets 4.
    setObjectName(QStringLiteral("frmCalc%1")
                      .arg(family == BeamFamily::CribFrame        ? 1
                           : family == BeamFamily::FlatPlateBlock ? 2
                           : family == BeamFamily::CrossBlock     ? 3
                                                                  : 4));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    build();
    // The order of the steps matters: CopiesFlagCaption fills rec_, rec2_ and the section objects,
    // and steps that read them have to come after it.
    for (const LoadStep step : desc_.loadSteps)
        runLoadStep(step);
    // Both grids show every column whole once their headers are in.
    for (widgets::SpreadGrid* grid : {shape_, section_}) {
        grid->fitColumnsToTexts();
        grid->setMinimumWidth(grid->fullWidth());
    }

    // Connected after the load so that filling the box and selecting the first tab do not start
    // tdChanged or a page exchange on a half-loaded dialog.
    connect(td_, &widgets::NumberBox::changed, this, &frmCalcBeam::tdChanged);
    connect(tab_, &QTabWidget::currentChanged, this, &frmCalcBeam::tabChanged);
}

frmCalcBeam::~frmCalcBeam() = default;

void frmCalcBeam::build()
{
    auto* top = new QVBoxLayout(this);
    tab_ = new QTabWidget(this);
    tab_->setObjectName(QStringLiteral("SSTab1"));
    top->addWidget(tab_);

    // ---- page 0 "形状寸法"
    auto* page0 = new QWidget(tab_);
    auto* page0Layout = new QVBoxLayout(page0);
    auto* frame0 = new QGroupBox(QStringLiteral("形状寸法設定"), page0);
    page0Layout->addWidget(frame0);
    auto* columns = new QHBoxLayout(frame0);
    auto* left = new QVBoxLayout;
    columns->addLayout(left);

    auto* force = new QGroupBox(QStringLiteral("設計アンカー力"), frame0);
    auto* forceGrid = new QGridLayout(force);
    forceGrid->addWidget(new QLabel(QStringLiteral("設計アンカー力    Td ＝"), force), 0, 0);
    td_ = MakeNumberBox(force, QStringLiteral("imnSekkeiAnchor"), -1, QStringLiteral("###0.0"), 0.0, 9999.9, true);
    forceGrid->addWidget(td_, 0, 1);
    forceGrid->addWidget(new QLabel(QStringLiteral("(kN/本)"), force), 0, 2);
    for (int i = 0; i < 3; ++i) {
        lblHosei_[i] = new QLabel(force);
        NameControl(*lblHosei_[i], QStringLiteral("lblHosei"), i);
        forceGrid->addWidget(lblHosei_[i], 1, i);
    }
    lblHosei_[0]->setText(QStringLiteral("補正アンカー力    Td'＝"));
    lblHosei_[1]->setText(QStringLiteral("(kN/本)"));
    // Label 1 is the unit and label 2 the value, so these two swap the columns the loop gave them.
    // The value then stands under the Td box and the unit at the end of the row.
    forceGrid->addWidget(lblHosei_[1], 1, 2);
    forceGrid->addWidget(lblHosei_[2], 1, 1);
    left->addWidget(force);

    auto* shapeFrame = new QGroupBox(tarvek::forms::qs(desc_.shapeFrameCaption), frame0);
    auto* shapeLayout = new QHBoxLayout(shapeFrame);
    shape_ = makeGrid(shapeFrame, 0, 5);
    shapeLayout->addWidget(shape_);
    // The family is captured by value, so painting does not reach into the dialog; the image
    // number comes from the Figure load step.
    figure_ = new FigureBox(
        [family = family_](QPainter& p, const QRectF& r, int image) { DrawBeamPlan(p, r, image, family); }, shapeFrame);
    NameControl(*figure_, desc_.figureByKouzou ? QStringLiteral("imgKeijou") : QStringLiteral("imgN4_29"));
    shapeLayout->addWidget(figure_);
    left->addWidget(shapeFrame);

    auto* jiban = new QHBoxLayout;
    lblJiban_ = new QLabel(frame0);
    NameControl(*lblJiban_, QStringLiteral("LblJibanshiji"));
    lblJibanHantei_ = new QLabel(frame0);
    NameControl(*lblJibanHantei_, QStringLiteral("LblJibanshijiHantei"));
    jiban->addWidget(lblJiban_);
    jiban->addSpacing(7); // 100 twips
    jiban->addWidget(lblJibanHantei_);
    jiban->addStretch();
    left->addLayout(jiban);
    left->addStretch();

    auto* sectionFrame = new QGroupBox(QStringLiteral("断面形状"), frame0);
    columns->addWidget(sectionFrame);
    auto* right = new QVBoxLayout(sectionFrame);
    auto* choices = new QHBoxLayout;
    auto* yuukou = new QPushButton(QStringLiteral("標準断面"), sectionFrame);
    yuukou->setObjectName(QStringLiteral("CmdYuukou"));
    choices->addWidget(yuukou);
    choices->addWidget(new QLabel(QStringLiteral("配筋計算："), sectionFrame));
    cmbHaikin_ = new QComboBox(sectionFrame);
    cmbHaikin_->setObjectName(QStringLiteral("CmbHaikin"));
    // The position in the list is stored as Type_Haikin, so the order of the entries must not
    // change.
    cmbHaikin_->addItems({QStringLiteral("単鉄筋計算"), QStringLiteral("複鉄筋計算")});
    choices->addWidget(cmbHaikin_);
    // Without this list cmbDanmen_ stays null, which is why the later connection and the
    // RestrictChoices step test it.
    if (desc_.sectionKindList) {
        choices->addWidget(new QLabel(QStringLiteral("形状："), sectionFrame));
        cmbDanmen_ = new QComboBox(sectionFrame);
        cmbDanmen_->setObjectName(QStringLiteral("CmbDanmen"));
        // Here too the position is the stored value: 0 or 1 in Type_Danmen.
        cmbDanmen_->addItems({QStringLiteral("同形"), QStringLiteral("異形")});
        choices->addWidget(cmbDanmen_);
    }
    choices->addStretch();
    right->addLayout(choices);
    if (desc_.placementOption) {
        auto* placement = new QGroupBox(QStringLiteral("鉄筋の配置長"), sectionFrame);
        auto* row = new QHBoxLayout(placement);
        const QString texts[2] = {QStringLiteral("直接入力"), QStringLiteral("芯かぶりから計算")};
        for (int i = 0; i < 2; ++i) {
            optHaitiLen_[static_cast<std::size_t>(i)] = new QRadioButton(texts[i], placement);
            NameControl(*optHaitiLen_[static_cast<std::size_t>(i)], QStringLiteral("OptHaitiLen"), i);
            row->addWidget(optHaitiLen_[static_cast<std::size_t>(i)]);
            // clicked fires for the user but not for setChecked, so the load step that selects an
            // option calls placementChanged itself.
            connect(optHaitiLen_[static_cast<std::size_t>(i)], &QRadioButton::clicked, this,
                    [this, i] { placementChanged(i); });
        }
        auto* explain = new widgets::FlatButton(QStringLiteral("解説"), placement);
        explain->setObjectName(QStringLiteral("TvFlatBtnStirrup"));
        connect(explain, &QAbstractButton::clicked, this, [this] { DlgHaitiLen::ShowForm(this); });
        row->addWidget(explain);
        right->addWidget(placement);
    }
    if (desc_.virtualBeamButton) {
        auto* row = new QHBoxLayout;
        auto* keijou = new QPushButton(QStringLiteral("仮想梁幅設定"), sectionFrame);
        keijou->setObjectName(QStringLiteral("cmdKeijou"));
        connect(keijou, &QPushButton::clicked, this, &frmCalcBeam::cmdKeijou_Click);
        row->addWidget(keijou);
        auto* kasou = new QGroupBox(QStringLiteral("仮想梁幅"), sectionFrame);
        auto* kasouRow = new QHBoxLayout(kasou);
        lblKasou_ = new QLabel(kasou);
        NameControl(*lblKasou_, QStringLiteral("LblKasou"));
        kasouRow->addWidget(lblKasou_);
        row->addWidget(kasou);
        right->addLayout(row);
    }
    section_ = makeGrid(sectionFrame, 1, 7);
    right->addWidget(section_);
    tekkin_ = new UserCtrlTekkin(lib_, sectionFrame);
    tekkin_->setObjectName(QStringLiteral("UCtrlTekkin"));
    right->addWidget(tekkin_);
    tab_->addTab(page0, QStringLiteral("形状寸法"));

    // ---- pages 1 and 2
    auto* page1 = new QWidget(tab_);
    auto* frame1 = new QGroupBox(QStringLiteral("支圧応力度の検討"), page1);
    (new QVBoxLayout(page1))->addWidget(frame1);
    shiatu_ = new UserCtrlShiatu(lib_, frame1);
    shiatu_->setObjectName(QStringLiteral("UCtrlShiatu"));
    (new QVBoxLayout(frame1))->addWidget(shiatu_);
    tab_->addTab(page1, QStringLiteral("支圧応力度"));
    auto* page2 = new QWidget(tab_);
    auto* frame2 = new QGroupBox(QStringLiteral("アンカープレートの検討"), page2);
    (new QVBoxLayout(page2))->addWidget(frame2);
    ancPlate_ = new UserCtrlAncPlate(lib_, frame2);
    ancPlate_->setObjectName(QStringLiteral("UCtrlAncPlate"));
    (new QVBoxLayout(frame2))->addWidget(ancPlate_);
    tab_->addTab(page2, QStringLiteral("アンカープレート"));

    // ---- page 3, the punching shear of the plates
    if (desc_.punchingPage) {
        auto* page3 = new QWidget(tab_);
        auto* frame3 = new QGroupBox(QStringLiteral("押し抜きせん断応力度の検討"), page3);
        (new QVBoxLayout(page3))->addWidget(frame3);
        // The frame is kept because its labels and boxes are later found by name inside it; it
        // stays null for families without this page.
        punching_ = frame3;
        auto* g = new QGridLayout(frame3);
        const auto box = [frame3](int index, const char* format, double maximum) {
            return MakeNumberBox(frame3, QStringLiteral("imNumber2"), index, QString::fromUtf8(format), 0.0, maximum,
                                 false);
        };
        const QString n2 = QStringLiteral("(N/mm<sup>2</sup>)");
        g->addWidget(new QLabel(QStringLiteral("プレート幅"), frame3), 0, 0);
        g->addWidget(new QLabel(QStringLiteral("u  ＝"), frame3), 0, 1);
        g->addWidget(box(0, "###0;;", 9999), 0, 2);
        g->addWidget(new QLabel(QStringLiteral("(mm)"), frame3), 0, 3);
        g->addWidget(new QLabel(QStringLiteral("有効高"), frame3), 1, 0);
        g->addWidget(new QLabel(QStringLiteral("d  ＝"), frame3), 1, 1);
        g->addWidget(box(1, "###0;;", 9999), 1, 2);
        g->addWidget(new QLabel(QStringLiteral("(mm)"), frame3), 1, 3);
        g->addWidget(new QLabel(QStringLiteral("設計断面の周長"), frame3), 2, 0);
        auto* lblUp = new QLabel(frame3);
        NameControl(*lblUp, QStringLiteral("Lbl_up"));
        g->addWidget(lblUp, 2, 1);
        g->addWidget(box(2, "####0.0;;", 99999), 2, 2);
        g->addWidget(new QLabel(QStringLiteral("(mm)"), frame3), 2, 3);
        g->addWidget(new QLabel(QStringLiteral("アンカー受圧後の押し抜きせん断応力度"), frame3), 3, 0, 1, 4);
        g->addWidget(new QLabel(QStringLiteral("τp ＝ Td / (up・d) ＝"), frame3), 4, 0, 1, 2);
        g->addWidget(box(3, "#0.000;;", 99.999), 4, 2);
        g->addWidget(new QLabel(n2, frame3), 4, 3);
        g->addWidget(new QLabel(QStringLiteral("≦"), frame3), 4, 4);
        g->addWidget(new QLabel(QStringLiteral("τpa ＝"), frame3), 5, 1);
        g->addWidget(box(4, "#0.000;;", 99.999), 5, 2);
        g->addWidget(new QLabel(n2, frame3), 5, 3);
        g->addWidget(new QLabel(QStringLiteral("→"), frame3), 5, 4);
        auto* verdict = new QLabel(frame3);
        NameControl(*verdict, QStringLiteral("Label8"));
        g->addWidget(verdict, 5, 5);
        tab_->addTab(page3, QStringLiteral("押し抜きせん断応力度"));
    }

    // ---- buttons
    AddCalcButtons(
        *this, *top, QStringLiteral("反力体設定へ"), [this] { cmdCalc_Click(); }, [this](bool s) { leave(s); });
    connect(yuukou, &QPushButton::clicked, this, &frmCalcBeam::cmdYuukou_Click);
    // Only the user's choices arrive here; the load calls the handlers itself.
    connect(cmbHaikin_, &QComboBox::activated, this, &frmCalcBeam::reinforcementChanged);
    if (cmbDanmen_ != nullptr)
        connect(cmbDanmen_, &QComboBox::activated, this, &frmCalcBeam::sectionKindChanged);
    // The shape grid passes on the column, as a frame length is updated for the edited column. The
    // section grid needs no position, because its handler starts from the steps for the whole
    // grid.
    connect(shape_, &widgets::SpreadGrid::changed, this, [this](int col, int) { shapeChanged(col); });
    connect(section_, &widgets::SpreadGrid::changed, this, [this](int, int) { sectionChanged(); });
    // Setting the flag keeps the cursor in the cell it was about to leave.
    connect(shape_, &widgets::SpreadGrid::leaveCell, this, [](int, int, int, int newRow, bool* cancel) {
        if (!beamdialog::ShapeCursorAllowed(newRow))
            *cancel = true;
    });
    connect(section_, &widgets::SpreadGrid::leaveCell, this, &frmCalcBeam::sectionLeaveCell);
    for (widgets::SpreadGrid* grid : {shape_, section_}) {
        connect(grid, &widgets::SpreadGrid::editModeChanged, this,
                [this, grid](int col, int row, bool editing) { gridEditMode(*grid, col, row, editing); });
        connect(grid, &widgets::SpreadGrid::keyPressed, this,
                [this, grid](int key, Qt::KeyboardModifiers) { gridKey(*grid, key); });
    }
}

// Carries out one step of the family's load order and notes it in loaded_. Combo boxes and radio
// buttons set here do not raise the signals the dialog listens to, so the steps that select an
// entry also call its handler.
void frmCalcBeam::runLoadStep(LoadStep step)
{
    loaded_.push_back(step);
    switch (step) {
    case LoadStep::GridStyles:
        for (widgets::SpreadGrid* grid : {shape_, section_}) {
            widgets::CommonControl::SetSpreadStyle(*grid);
            widgets::CommonControl::ResetSpreadProperty(*grid);
        }
        break;
    case LoadStep::CopiesFlagCaption:
        rec_ = lib_.State().HanInf;
        rec2_ = lib_.State().Han2Inf;
        {
            // The dialog takes its own section objects; what is done to them reaches the library
            // through StoreSectionObjects in exchangePages.
            clsHanryoku::SectionObjects own = lib_.CopySectionObjects();
            common_ = std::move(own.DanmenCommon);
            range_ = std::move(own.TekkinRange);
            stirrup_ = std::move(own.StirrupRange);
        }
        holder_ = std::make_shared<CHanInf>();
        lib_.BeginCalcDialog();
        {
            // The title is the caption without its fixed prefix. The caption must start with that
            // prefix: substr counts bytes, and throws std::out_of_range if the caption is shorter.
            const std::string caption = beamdialog::Caption(rec_.Type_Han);
            rec_.Han_Title = caption.substr(std::string("反力体計算 - ").size());
            setWindowTitle(tarvek::forms::qs(caption));
        }
        break;
    case LoadStep::SameSectionForPlates:
        // Written to the record itself, so a different kind stored earlier is overwritten for the
        // families that run this step.
        rec_.Type_Danmen = 0;
        break;
    case LoadStep::GroundPressure:
        groundPressure();
        showGroundBearing();
        break;
    case LoadStep::VirtualBeamWidth:
        virtualBeamWidth();
        break;
    case LoadStep::BeamConstants:
        beamConstants();
        break;
    case LoadStep::BeamConstantsIfElastic:
        if (rec_.Kouzou == 1)
            beamConstants();
        break;
    case LoadStep::SelectFirstTab:
        tab_->setCurrentIndex(0);
        // Set by hand, since the tab signal is not connected yet and tabChanged relies on knowing
        // the page it leaves.
        shownTab_ = 0;
        break;
    case LoadStep::ForceBox: {
        // A stored Td of 0 was never entered: the box stays empty.
        if (rec_.SekkeiAnchor != 0.0f)
            SetNumberBoxValue(*td_, rec_.SekkeiAnchor);
        else
            td_->clear();
        // With the correction on, Td' is worked out afresh from the stored Td and the two
        // correction values, not read from the record. With it off the captions are greyed and the
        // value stays blank.
        const bool corrected = rec_.Hosei != 0;
        if (corrected)
            rec_.HoseiAnchor =
                calcprep::CorrectAnchorForce(rec_.SekkeiAnchor, rec_.Hosei_H, rec_.Hosei_V, lib_.State().UnitType);
        lblHosei_[0]->setEnabled(corrected);
        lblHosei_[1]->setEnabled(corrected);
        lblHosei_[2]->setText(corrected ? tarvek::forms::qs(vb::Format(rec_.HoseiAnchor, "0.0")) : QString());
        break;
    }
    case LoadStep::Figure:
        // Kouzou counts from 0 and the figures from 1: Kouzou 0 shows image 1 and Kouzou 1 shows
        // image 2.
        figure_->setImage(rec_.Kouzou + 1);
        break;
    case LoadStep::ShapeRowsByKouzou: {
        // The array counts from 0 and the grid rows from 1. Hidden rows keep their place, so row
        // numbers mean the same for every Kouzou.
        const auto rows = beamdialog::ShapeGridRows(family_, rec_.Kouzou);
        const double maximum = beamdialog::ShapeLengthMaximum(family_);
        for (int r = 1; r <= 5; ++r) {
            shape_->setText(0, r, headerText(rows[static_cast<std::size_t>(r - 1)].header));
            shape_->setRowHidden(r, !rows[static_cast<std::size_t>(r - 1)].visible);
        }
        shape_->setText(1, 0, QStringLiteral("1：縦梁"));
        shape_->setText(2, 0, QStringLiteral("2：横梁"));
        // Number cells: a value shows rounded to its row's decimals, never as
        // the single-precision value's long double text.
        shape_->setCellType(-1, 1, widgets::CellType::Integer);
        for (int r = 2; r <= 5; ++r)
            shape_->setCellType(-1, r, widgets::CellType::Float);
        // After the row come the decimals, the least and the greatest value: row 1 takes whole
        // numbers from 1 to 99, row 2 two decimals from 0.5 to 9.99. The column -1 applies the
        // setting across the row.
        shape_->setNumberFormat(-1, 1, 0, 1, 99);
        shape_->setNumberFormat(-1, 2, 2, 0.5, 9.99);
        shape_->setNumberFormat(-1, 3, 2, 0.0, maximum);
        shape_->setNumberFormat(-1, 4, 2, 0.0, maximum);
        shape_->setNumberFormat(-1, 5, 2, 0.0, 999.99);
        // Row 5 is a result and not an input: the lock also keeps the Delete key from emptying it,
        // since gridKey tests for it.
        shape_->setLocked(-1, 5, true);
        shape_->setBackColor(-1, 5, kComputedBack);
        break;
    }
    case LoadStep::ShapeGridFill:
        writeShapeGrid();
        break;
    case LoadStep::RestrictChoices: {
        const beamdialog::SectionChoices choices = beamdialog::RestrictSectionChoices(rec_, family_);
        if (cmbDanmen_ != nullptr)
            cmbDanmen_->setEnabled(choices.sectionKindEnabled);
        cmbHaikin_->setEnabled(choices.reinforcementEnabled);
        break;
    }
    case LoadStep::SelectSectionKind:
        // A nonzero kind selects the second entry, and the handler then writes that index back, so
        // a stored 2 would become 1. The step needs the list, so it belongs only to families with
        // sectionKindList.
        cmbDanmen_->setCurrentIndex(rec_.Type_Danmen != 0 ? 1 : 0);
        sectionKindChanged(cmbDanmen_->currentIndex());
        break;
    case LoadStep::HideConstantRows:
        // Hidden rows still take part in the transfer: reading and writing the section grid cover
        // all seven rows.
        section_->setRowHidden(6, true);
        section_->setRowHidden(7, true);
        section_->setLocked(-1, 6, true);
        section_->setLocked(-1, 7, true);
        section_->setBackColor(-1, 6, kComputedBack);
        section_->setBackColor(-1, 7, kComputedBack);
        // The section grid's formats and headers go with it.
        for (int r = 1; r <= 5; ++r)
            section_->setCellType(-1, r, widgets::CellType::Integer);
        section_->setCellType(-1, 6, widgets::CellType::Float);
        section_->setCellType(-1, 7, widgets::CellType::Float);
        section_->setNumberFormat(-1, 1, 0, 100, 9999);
        section_->setNumberFormat(-1, 2, 0, 100, 9999);
        section_->setNumberFormat(-1, 3, 0, 1, 9999);
        section_->setNumberFormat(-1, 4, 0, 0, 999);
        section_->setNumberFormat(-1, 5, 0, 10, 990);
        section_->setNumberFormat(-1, 6, 2, -1e9, 1e9);
        section_->setNumberFormat(-1, 7, 4, -1e9, 1e9);
        // Here b comes from virtualBeamWidth, so the user may see it but not type over it.
        if (desc_.widthRowComputed) {
            section_->setLocked(-1, 1, true);
            section_->setBackColor(-1, 1, kComputedBack);
        }
        setPlacementRowLabels();
        if (desc_.sectionHeaderRowHidden)
            section_->setHeaderRowHeight(0, 0);
        break;
    case LoadStep::HidePlacementRow:
        section_->setRowHidden(4, true);
        break;
    case LoadStep::HideSecondColumn:
        section_->setColumnHidden(2, true);
        break;
    case LoadStep::SelectPlacementOption: {
        // Reduced to 0 or 1, as the value indexes the two radio buttons.
        const int i = rec_.Type_CalcHaitiLen != 0 ? 1 : 0;
        optHaitiLen_[static_cast<std::size_t>(i)]->setChecked(true);
        placementChanged(i);
        setPlacementRowLabels();
        break;
    }
    case LoadStep::ShowSectionColumns:
        showSectionColumns(false);
        break;
    case LoadStep::LastEnterableRow:
        // lastRow_ also steers the cursor rules in sectionLeaveCell, so it has to follow each
        // change of Type_Haikin.
        lastRow_ = beamdialog::LastEnterableSectionRow(rec_.Type_Haikin);
        setRowFiveLook();
        break;
    case LoadStep::BeamColumnHeaders:
        SetBeamRowLabels(rec_.Type_Danmen, *section_);
        break;
    case LoadStep::WriteSectionGrid:
        writeSectionGrid();
        break;
    case LoadStep::BearingWidths:
        beamdialog::SetBearingWidths(rec_, family_);
        break;
    case LoadStep::FormulaText:
        lblKasou_->setText(tarvek::forms::qs(mSubHanryoku::VirtualBeamFormulaText(rec_.Type_Harihaba)));
        break;
    case LoadStep::LoadPages:
        // The three pages get separate holders, all made from the records as they stand at this
        // step.
        loadRebarPage();
        loadBearingPage();
        loadPlatePage();
        break;
    case LoadStep::SelectReinforcement:
        cmbHaikin_->setCurrentIndex(rec_.Type_Haikin != 0 ? 1 : 0);
        reinforcementChanged(cmbHaikin_->currentIndex());
        break;
    case LoadStep::CursorOnHeight:
        section_->setActiveCell(1, 2);
        break;
    }
}

// ---- change handling ------------------------------------------------------

void frmCalcBeam::tdChanged()
{
    // An emptied box is handed on as no value and clears the shown Td'. With a value but no
    // correction the label is left alone, as the load has already blanked it.
    const std::optional<double> v = td_->value();
    TakeDesignForce(rec_, v ? std::optional<float>(static_cast<float>(*v)) : std::nullopt, lib_.State().UnitType);
    if (!v)
        lblHosei_[2]->clear();
    else if (rec_.Hosei != 0)
        lblHosei_[2]->setText(tarvek::forms::qs(vb::Format(rec_.HoseiAnchor, "0.0")));
    // The pressure is worked out before the line is shown, because showGroundBearing only displays
    // what rec_ holds.
    groundPressure();
    showGroundBearing();
}

void frmCalcBeam::shapeChanged(int col)
{
    // The column of the edited cell goes along to the frame length step, so that only this beam's
    // length is taken up.
    for (const EditStep step : beamdialog::ShapeEditSteps(family_)) {
        if (step == EditStep::FrameLength) {
            beamdialog::UpdateFrameLength(rec_, family_, col);
            continue;
        }
        runEditSteps({step}, col);
    }
}

void frmCalcBeam::sectionChanged()
{
    // The column 0 is a filler: among the edit steps only FrameLength uses the column.
    runEditSteps(beamdialog::SectionEditSteps(family_, rec_.Kouzou), 0);
}

// Runs the steps in the order given. A sequence reads the grid into rec_, recalculates and writes
// back, so a calculation placed before its read step would work on the old input.
void frmCalcBeam::runEditSteps(const std::vector<EditStep>& steps, int col)
{
    for (const EditStep step : steps) {
        switch (step) {
        case EditStep::ReadShapeGrid:
            // Drawing stays off until WriteShapeGrid turns it on again. The two steps must
            // therefore come as a pair in a family's list, or the grid stops repainting.
            shape_->setRedraw(false);
            readShapeGrid();
            break;
        case EditStep::FrameLength:
            beamdialog::UpdateFrameLength(rec_, family_, col);
            break;
        case EditStep::WriteShapeGrid:
            writeShapeGrid();
            shape_->setRedraw(true);
            break;
        case EditStep::ReadSection:
            readSectionGrid();
            break;
        case EditStep::BeamConstants:
            beamConstants();
            break;
        case EditStep::WriteSection:
            writeSectionGrid();
            break;
        case EditStep::BearingWidths:
            beamdialog::SetBearingWidths(rec_, family_);
            break;
        case EditStep::VirtualBeamWidth:
            virtualBeamWidth();
            break;
        case EditStep::GroundPressure:
            groundPressure();
            showGroundBearing();
            break;
        }
    }
}

void frmCalcBeam::sectionKindChanged(int index)
{
    // The kind is stored first, because the columns, the bearing widths and the labels below are
    // all derived from rec_.
    rec_.Type_Danmen = static_cast<std::int16_t>(index);
    showSectionColumns(true);
    // Column 1 is chosen so that the cursor does not stay in a second column that has just been
    // hidden. The row is kept, but at least 1: an active row of 0 becomes 1.
    section_->setActiveCell(1, std::max(1, section_->activeRow()));
    beamdialog::SetBearingWidths(rec_, family_);
    SetBeamRowLabels(rec_.Type_Danmen, *section_);
}

void frmCalcBeam::placementChanged(int index)
{
    rec_.Type_CalcHaitiLen = static_cast<std::int16_t>(index);
    // Values and captions are both redone, since the row headers depend on this option and the
    // cells are written from the changed record.
    writeSectionGrid();
    setPlacementRowLabels();
}

void frmCalcBeam::reinforcementChanged(int index)
{
    rec_.Type_Haikin = static_cast<std::int16_t>(index);
    // The rebar control needs a holder with the new choice. exchangePages reads Type_Haikin back
    // from that control when page 0 is left, so an old holder would undo the change in rec_.
    holder_ = freshHolder();
    tekkin_->SetHanInf(*holder_);
    tekkin_->SetDataUserCtrlTekkin();
    lastRow_ = beamdialog::LastEnterableSectionRow(rec_.Type_Haikin);
    // The cursor is moved up before row 5 disappears; otherwise it would stand in a hidden row.
    if (lastRow_ == 4 && section_->activeRow() > 4)
        section_->setActiveCell(std::max(1, section_->activeCol()), 4);
    setRowFiveLook();
    section_->setRowHidden(5, lastRow_ == 4);
}

void frmCalcBeam::tabChanged(int index)
{
    // The signal arrives when the new tab is already current, so the page being left is known only
    // from shownTab_. Its data is fetched before the new page is loaded from the records.
    exchangePages(shownTab_);
    shownTab_ = index;
    switch (index) {
    case 0:
        loadRebarPage();
        break;
    case 1:
        loadBearingPage();
        break;
    case 2:
        loadPlatePage();
        break;
    // Index 3 exists only for families with a punching page.
    default:
        showPunchingPage();
        break;
    }
    // The exchange may have replaced rec_ as a whole, so the beam width is worked out again and
    // the section grid rewritten to match.
    if (desc_.punchingPage) {
        virtualBeamWidth();
        writeSectionGrid();
    }
}

void frmCalcBeam::sectionLeaveCell(int /*col*/, int /*row*/, int newCol, int newRow, bool* cancel)
{
    // Decides whether the cursor may enter the new row. The redirecting cases first cancel the
    // move and then place the cursor themselves, keeping the column the user was heading for.
    switch (beamdialog::SectionCursorMove(family_, lastRow_, newRow)) {
    case beamdialog::SectionMove::Allow:
        return;
    case beamdialog::SectionMove::Refuse:
        *cancel = true;
        return;
    case beamdialog::SectionMove::RefuseToLastRow:
        *cancel = true;
        section_->setActiveCell(newCol, lastRow_);
        return;
    case beamdialog::SectionMove::RedirectToHeight:
        *cancel = true;
        section_->setActiveCell(newCol, 2);
        return;
    }
}

void frmCalcBeam::gridEditMode(widgets::SpreadGrid& grid, int col, int row, bool editing)
{
    if (!editing)
        return;
    const std::optional<double> v = grid.number(col, row);
    // In a cell holding 250 the first key typed replaces the number; an empty cell or one holding
    // 0 is edited without replacing.
    grid.setEditModeReplace(v.has_value() && *v != 0.0);
}

void frmCalcBeam::gridKey(widgets::SpreadGrid& grid, int key)
{
    if (key != Qt::Key_Delete)
        return;
    const int col = grid.activeCol();
    const int row = grid.activeRow();
    // Headers and locked cells are left alone, so Delete cannot wipe a computed value.
    if (col < 1 || row < 1 || grid.isLocked(col, row))
        return;
    CommonEvent::ClearActiveCell(grid);
    // Emptying from code raises no change of the grid: run it here.
    if (&grid == shape_)
        shapeChanged(col);
    else
        sectionChanged();
}

// ---- pages ----------------------------------------------------------------

std::shared_ptr<CHanInf> frmCalcBeam::freshHolder() const
{
    // Packs the current records into a new holder for a page. Call it after rec_ or rec2_ has
    // changed, because a holder handed out earlier is not renewed by itself.
    return rebar::NewHanInfObject(rec_, rec2_);
}

// Brings the records and the page controls together: the page given returns its data, the others
// receive new holders. Page 0 returns only Type_Haikin, while pages 1 and 2 replace both records
// as a whole. Page 3 returns nothing, so there all three controls are renewed.
void frmCalcBeam::exchangePages(int page)
{
    if (page == 0) {
        rec_.Type_Haikin = tekkin_->GetHanInf()->TypeValue().Type_Haikin;
    } else {
        holder_ = freshHolder();
        tekkin_->SetHanInf(*holder_);
    }
    if (page == 1) {
        const std::shared_ptr<CHanInf> back = shiatu_->GetHanInf();
        // Both records come from the same holder, so that they stay a matching pair.
        rec_ = back->TypeValue();
        rec2_ = back->TypeValue2();
    } else {
        holder_ = freshHolder();
        shiatu_->SetHanInf(*holder_);
    }
    if (page == 2) {
        const std::shared_ptr<CHanInf> back = ancPlate_->GetHanInf();
        rec_ = back->TypeValue();
        rec2_ = back->TypeValue2();
    } else {
        holder_ = freshHolder();
        ancPlate_->SetHanInf(*holder_);
    }
    // The objects are dereferenced here, so the CopiesFlagCaption step must have filled the three
    // pointers before the first exchange.
    lib_.StoreSectionObjects(*common_, *range_, *stirrup_);
    // The caption names the perimeter formula for the plate type. With u = 200 and d = 150 the
    // first form gives π × 350 ≈ 1100 mm and the second 800 + π × 150 ≈ 1271 mm.
    if (punching_ != nullptr)
        FindControl<QLabel>(*punching_, QStringLiteral("Lbl_up"))
            ->setText(rec2_.PlateType != 0 ? QStringLiteral("up ＝ π・(u＋d)  ＝")
                                           : QStringLiteral("up ＝ π・d＋4・u ＝"));
}

void frmCalcBeam::loadRebarPage()
{
    // The holder and the three section objects are handed over first and SetDataUserCtrlTekkin
    // comes last, so that the control fills itself from the new data and not from the previous
    // set.
    holder_ = freshHolder();
    tekkin_->SetHanInf(*holder_);
    tekkin_->DanmenCommon(common_);
    tekkin_->TekkinRange(range_);
    tekkin_->StirrupRange(stirrup_);
    tekkin_->SetDataUserCtrlTekkin();
}

void frmCalcBeam::loadBearingPage()
{
    holder_ = freshHolder();
    shiatu_->SetHanInf(*holder_);
    shiatu_->SetDataUserCtrlShiatu();
}

void frmCalcBeam::loadPlatePage()
{
    holder_ = freshHolder();
    ancPlate_->SetHanInf(*holder_);
    ancPlate_->SetDataUserCtrlAncPlate();
}

void frmCalcBeam::showPunchingPage()
{
    // Every box mirrors its value: one that can no longer be worked out
    // empties rather than keep an earlier, now stale, number.
    ApplyPageView(*punching_, checkpages::RefreshPunchingPage(rec_, rec2_, lib_.State().UnitType));
}

// ---- grids and lines ------------------------------------------------------

void frmCalcBeam::readShapeGrid()
{
    // An empty cell is stored as 0. writeShapeGrid turns 0 back into an empty cell, so the two
    // agree, and a typed 0 shows as empty after the next write.
    for (int k = 1; k <= 2; ++k)
        for (int r = 1; r <= 5; ++r)
            rec_.WakuKeijou(k, r) = static_cast<float>(shape_->number(k, r).value_or(0.0));
}

void frmCalcBeam::writeShapeGrid()
{
    for (int k = 1; k <= 2; ++k)
        for (int r = 1; r <= 5; ++r) {
            const float v = rec_.WakuKeijou(k, r);
            shape_->setNumber(k, r, v != 0.0f ? std::optional<float>(v) : std::nullopt);
        }
}

void frmCalcBeam::readSectionGrid()
{
    // Unlike the shape grid, empty cells stay without a value here, and ReadSectionGrid decides
    // what they mean. The array is row first and counts from 0: the grid's column 2, row 5 is
    // cells[4][1].
    beamdialog::SectionCells cells{};
    for (int r = 1; r <= 7; ++r)
        for (int k = 1; k <= 2; ++k)
            cells[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(k - 1)] = section_->number(k, r);
    beamdialog::ReadSectionGrid(rec_, cells);
}

void frmCalcBeam::writeSectionGrid()
{
    const beamdialog::SectionCells cells = beamdialog::WriteSectionGrid(rec_);
    // The whole block of two columns and seven rows is emptied before the new values go in.
    section_->clearBlock(1, 1, 2, 7);
    for (int r = 1; r <= 7; ++r)
        for (int k = 1; k <= 2; ++k)
            section_->setNumber(k, r, cells[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(k - 1)]);
}

void frmCalcBeam::setPlacementRowLabels()
{
    // Reads the placement option from rec_, so it must be called after that option has changed.
    const auto rows = beamdialog::SectionRowHeaders(family_, rec_.Type_CalcHaitiLen);
    for (int r = 1; r <= 7; ++r)
        section_->setText(0, r, headerText(rows[static_cast<std::size_t>(r - 1)]));
}

void frmCalcBeam::showSectionColumns(bool onKindChange)
{
    // Both columns are shown before at most one is hidden, so the one hidden for the previous kind
    // comes back.
    section_->setColumnHidden(1, false);
    section_->setColumnHidden(2, false);
    if (const std::optional<int> hidden = beamdialog::HiddenSectionColumn(rec_, family_, onKindChange))
        section_->setColumnHidden(*hidden, true);
}

void frmCalcBeam::setRowFiveLook()
{
    const QPalette pal = palette();
    const bool enterable = lastRow_ == 5;
    // Where the width is computed only the first column is recoloured, otherwise both.
    const int last = desc_.widthRowComputed ? 1 : 2;
    for (int k = 1; k <= last; ++k) {
        // When row 5 cannot be entered, text and background take the same button colour, so a
        // number left in the cell is not visible.
        section_->setBackColor(k, 5, enterable ? pal.color(QPalette::Base) : pal.color(QPalette::Button));
        section_->setForeColor(k, 5, enterable ? pal.color(QPalette::Text) : pal.color(QPalette::Button));
    }
}

void frmCalcBeam::showGroundBearing()
{
    // Only displays; rec_ must already hold the result of groundPressure.
    const beamdialog::GroundBearingLine line = beamdialog::ShowGroundBearing(rec_);
    lblJiban_->setText(tarvek::forms::qs(line.text));
    lblJibanHantei_->setText(tarvek::forms::qs(checkpages::VerdictText(line.verdict)));
    SetLabelColour(*lblJibanHantei_, checkpages::VerdictColour(line.verdict));
}

void frmCalcBeam::groundPressure()
{
    // The result is left in rec_; the status object serves the call and is not passed on.
    basCalc::ChainStatus status;
    basCalc::CalcGroundPressure(rec_, basCalc::ChainContext{lib_.State().UnitType, false}, status);
}

void frmCalcBeam::beamConstants()
{
    basCalc::ChainStatus status;
    basCalc::CalcBeamConstants(rec_, basCalc::ChainContext{lib_.State().UnitType, false}, status);
}

void frmCalcBeam::virtualBeamWidth()
{
    lib_.CalcVirtualBeamWidth(rec_);
}

// ---- buttons --------------------------------------------------------------

void frmCalcBeam::cmdCalc_Click()
{
    rec_.PHaba = rec_.Shiatsu[2];
    lib_.RunPlateChecks(rec_, rec2_);
    // Takes over the visible page's input, which otherwise reaches the records only on a change of
    // tab.
    exchangePages(tab_->currentIndex());
    // For these families the second direction is calculated with the section of the first: its six
    // values are overwritten in rec_ before the input is checked.
    if (desc_.copyDirectionOneOnCalc)
        for (int r = 1; r <= 6; ++r)
            rec_.DanmenKeijou(2, r) = rec_.DanmenKeijou(1, r);
    try {
        // A true result means the input was refused. The method ends before either store, so the
        // library's current records keep their earlier contents.
        if (lib_.CheckCalcInput(rec_))
            return; // the check has shown its warning
        // Stored ahead of the calculation so that the library's current records match the input
        // being calculated when the result window opens.
        lib_.StoreFromDialog(rec_, rec2_, DialogExit::Ok);
        lib_.RunBodyCalc(rec_, rec2_);
        if (beamdialog::OpensLimitStateResult(rec_, family_))
            windows_.ShowLimitStateResult(lib_, 1);
        else
            windows_.ShowAllowableStressResult(lib_, 1);
    } catch (const std::exception& e) {
        // A failure ends here with a message, and the store at the end still runs, so the input is
        // kept and the dialog stays open.
        Message m;
        m.text = std::string("計算できませんでした。\n") + e.what();
        m.icon = MessageIcon::Critical;
        lib_.Sink().show(m);
    }
    // What the calculation or the result window wrote into the current
    // records is replaced by the dialog's copies once more.
    lib_.StoreFromDialog(rec_, rec2_, DialogExit::Ok);
}

void frmCalcBeam::cmdYuukou_Click()
{
    std::shared_ptr<CDataDanmen> section;
    std::shared_ptr<CDataDanmenCommon> common;
    try {
        // A picker that has been set takes the place of the database dialog; the store is opened
        // only when there is none.
        const std::int16_t result = picker_ ? picker_(this, rec_.Type_Han, section, common) : [&] {
            StandardFrameDatabaseStore store = lib_.StandardFrames(tarvek::forms::ApplicationTitle().toStdString());
            return DlgWakuDanmen::ShowForm(this, store, rec_.Type_Han, 0, -1, 0, section, common);
        }();
        // Only -1 together with both objects counts as a choice. In the other cases nothing has
        // been changed yet, so the dialog stays as it was.
        if (result != -1 || !section || !common)
            return;
    } catch (const std::exception& e) {
        Message m;
        m.text = std::string("標準断面を開けませんでした。\n") + e.what();
        m.icon = MessageIcon::Critical;
        lib_.Sink().show(m);
        return;
    }
    common_ = common;
    // A section without ranges gets new empty objects, because exchangePages dereferences both
    // pointers.
    range_ = section->TekkinRange() ? section->TekkinRange() : std::make_shared<CDataTekkinRange>();
    stirrup_ = section->StirrupRange() ? section->StirrupRange() : std::make_shared<CDataStirrupRange>();
    tekkin_->DanmenCommon(common_);
    tekkin_->TekkinRange(range_);
    tekkin_->StirrupRange(stirrup_);
    tekkin_->SetDataUserCtrlTekkin();
    // The section's five measures go into rec_. The steps after it keep an order: the computed
    // width replaces the section's b, then the pressure is worked out, and only then is the grid
    // written.
    beamdialog::TakeStandardSection(rec_, family_,
                                    {section->b, section->h, section->d, section->HaitiLen, section->ShinKaburi});
    if (desc_.widthRowComputed)
        virtualBeamWidth();
    groundPressure();
    writeSectionGrid();
    beamdialog::SetBearingWidths(rec_, family_);
    showGroundBearing();
}

void frmCalcBeam::cmdKeijou_Click()
{
    // The width dialog works on a copy, which is then taken back as a whole.
    typHanInf exchange = rec_;
    frmH4::ShowForm(this, exchange);
    rec_ = exchange;
    lblKasou_->setText(tarvek::forms::qs(mSubHanryoku::VirtualBeamFormulaText(rec_.Type_Harihaba)));
    // The chosen formula changes b, so it is worked out again before the grid shows it.
    virtualBeamWidth();
    writeSectionGrid();
}

void frmCalcBeam::leave(bool toSettings)
{
    // The visible page has to return its input before the records are stored, or the last edits on
    // it would be lost. accept comes last, when the library already holds the result.
    exchangePages(tab_->currentIndex());
    lib_.StoreFromDialog(rec_, rec2_, toSettings ? DialogExit::ToOther : DialogExit::Ok);
    accept();
}

} // namespace tarvek::reaction::forms
