/*
 * Shows the steel wale results: allowable stresses, member forces and a grid of sections of which
 * one can be ticked. The constructor builds the widgets, has the library open the results and
 * calls FillMemberGrid, which loads rows_ and the grid. A tick runs SelectMember, which hands the
 * row to the library and sets chosen_; the force labels and the bracket and report buttons follow
 * from that. Toggling "OUT表示する" refills the grid and drops the choice. Lists and reports both
 * leave through outputSteelWale.
 */
#include "reaction/forms/steelwale/frmKHRes1.h"

#include "common/forms/ScreenFit.h"
#include "common/vbformat.h"
#include "platform/widgets/CommonControl.h"
#include "platform/widgets/SpreadGrid.h"
#include "reaction/engine/HanryokuWindows.h"
#include "reaction/engine/clsHanryoku.h"
#include "reaction/forms/UnitCaptions.h"
#include "reaction/forms/results/ResultOutputs.h"
#include "reaction/forms/steelwale/WaleSetFigures.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace tarvek::reaction::forms {

namespace {

// Gravitational units have no captions of their own in the old window; they
// follow the unit system here so that no value is read in the wrong unit.
struct UnitTexts {
    // stress carries superscript markup for the rich-text labels; gridStress is the same unit as
    // plain text for the grid's headers.
    QString force, stress, moment, shear, gridStress;
};

UnitTexts TextsOf(bool si)
{
    if (si)
        return {QStringLiteral("(kN/本)"), QStringLiteral("(N/mm<sup>2</sup>)"), QStringLiteral("(kN･m)"),
                QStringLiteral("(kN)"), QStringLiteral("(N/mm2)")};
    return {QStringLiteral("(tf/本)"), QStringLiteral("(kgf/cm<sup>2</sup>)"), QStringLiteral("(tf･m)"),
            QStringLiteral("(tf)"), QStringLiteral("(kgf/cm2)")};
}

// Decimals of the number columns (gravitational units; SI gives the shear
// stresses one more through the unit captions).
constexpr int kDecimals[reaction::steelwale::kGridColumns + 1] = {0, 0, 0, 0, 0, 0, 1, 1, 0, 0,
                                                                  0, 0, 0, 1, 1, 1, 1, 1, 2};

// Columns 8 and 9, d1 and d2, keep the text type in each row, so their entries in kDecimals are
// not used.
bool IsTextColumn(int col)
{
    return col == 8 || col == 9;
}

} // namespace

void frmKHRes1::ShowForm(QWidget* parent, clsHanryoku& lib, HanryokuWindows& windows)
{
    frmKHRes1 window(lib, windows, parent);
    window.exec();
}

frmKHRes1::frmKHRes1(clsHanryoku& lib, HanryokuWindows& windows, QWidget* parent)
    : ResultWindow(lib, 1, QStringLiteral("frmKHRes1"), parent), windows_(windows)
{
    setWindowTitle(QStringLiteral("鋼製腹起こし計算結果"));
    const bool si = lib_.SIunit();
    const UnitTexts units = TextsOf(si);
    const typHanInf& rec = lib_.State().HanInf;

    auto* outer = new QVBoxLayout(this);
    QGroupBox* frame = addResultsFrame(outer, QStringLiteral("fraKekka"));
    auto* body = new QVBoxLayout(frame);
    auto* head = new QHBoxLayout;
    body->addLayout(head);

    auto* values = new QGridLayout;
    head->addLayout(values);
    lblKHtype_ = NamedLabel(frame, "lblKHtype");
    values->addWidget(lblKHtype_, 0, 0, 1, 4);
    const auto valueRow = [&](int row, const QString& title, const QString& caption, QLabel* value,
                              const QString& unit) {
        if (!title.isEmpty())
            values->addWidget(new QLabel(title, frame), row, 0);
        values->addWidget(new QLabel(caption, frame), row, 1);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setMinimumWidth(70);
        values->addWidget(value, row, 2);
        auto* u = new QLabel(unit, frame);
        u->setTextFormat(Qt::RichText);
        values->addWidget(u, row, 3);
    };
    auto* td = NamedLabel(frame, "lblTd");
    auto* sigma = NamedLabel(frame, "lblSigmaSa");
    auto* tau = NamedLabel(frame, "lblTauSa");
    valueRow(1, {}, QStringLiteral("Td  ＝"), td, units.force);
    valueRow(2, QStringLiteral("許容曲げ応力度"), QStringLiteral("σsa  ＝"), sigma, units.stress);
    valueRow(3, QStringLiteral("許容せん断応力度"), QStringLiteral("τsa  ＝"), tau, units.stress);

    // showMemberForces writes text i into label i, so this order has to follow MemberForceTexts.
    // Indices 0 and 1 belong to the upper wale, 2 to 5 to the lower one, which alone has My and
    // Sy.
    const char* forceNames[] = {"lblMx1max", "lblSx1max", "lblMx2max", "lblSx2max", "lblMymax", "lblSymax"};
    for (std::size_t i = 0; i < forces_.size(); ++i)
        forces_[i] = NamedLabel(frame, forceNames[i]);
    auto* fraJoubu = new QGroupBox(frame);
    fraJoubu->setObjectName(QStringLiteral("fraJoubu"));
    auto* upper = new QGridLayout(fraJoubu);
    auto* fraKabu = new QGroupBox(frame);
    auto* lower = new QGridLayout(fraKabu);
    const auto forceRow = [&](QGridLayout* grid, int row, const QString& caption, QLabel* value, const QString& unit) {
        grid->addWidget(new QLabel(caption, grid->parentWidget()), row, 1);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setMinimumWidth(70);
        grid->addWidget(value, row, 2);
        grid->addWidget(new QLabel(unit, grid->parentWidget()), row, 3);
    };
    upper->addWidget(new QLabel(QStringLiteral("上部腹起こし"), fraJoubu), 0, 0);
    forceRow(upper, 0, QStringLiteral("Mxmax  ＝"), forces_[0], units.moment);
    forceRow(upper, 1, QStringLiteral("Sxmax  ＝"), forces_[1], units.shear);
    lower->addWidget(new QLabel(QStringLiteral("下部腹起こし"), fraKabu), 0, 0);
    forceRow(lower, 0, QStringLiteral("Mxmax  ＝"), forces_[2], units.moment);
    forceRow(lower, 1, QStringLiteral("Sxmax  ＝"), forces_[3], units.shear);
    forceRow(lower, 2, QStringLiteral("Mymax  ＝"), forces_[4], units.moment);
    forceRow(lower, 3, QStringLiteral("Symax  ＝"), forces_[5], units.shear);
    head->addWidget(fraJoubu);
    head->addWidget(fraKabu);
    picModel_ = new QLabel(frame);
    picModel_->setObjectName(QStringLiteral("PicModel"));
    head->addWidget(picModel_);

    grid_ = new widgets::SpreadGrid(frame);
    grid_->setObjectName(QStringLiteral("grdKHRes1"));
    body->addWidget(grid_, 1);
    // Has to precede FillMemberGrid, which reads chkKHOut_ and switches bracket_ and design_.
    addButtonBar(outer);

    // ---- the grid's look and columns
    widgets::CommonControl::SetSpreadStyle(*grid_);
    grid_->setMaxCols(reaction::steelwale::kGridColumns);
    const std::int16_t count =
        std::max(lib_.State().Tables.SteelSectionCount[0], lib_.State().Tables.SteelSectionCount[1]);
    grid_->setMaxRows(count);
    const QString stress = units.gridStress;
    // Named strings, because headers holds only their c_str() pointers; a temporary would be gone
    // before SetColumnHeaders reads it. In SI units the upper caption becomes 応力度上部(N/mm2).
    const std::string upperStress = "応力度上部" + stress.toStdString();
    const std::string lowerStress = "応力度下部" + stress.toStdString();
    // Index 0 is left empty so that the index equals the grid's column number: 13 and 14 are the
    // upper wale's stresses, 15 to 17 the lower one's.
    const char* const headers[2][reaction::steelwale::kGridColumns + 1] = {
        {"", "対象", "呼称", "", "標準断面寸法(mm)", "", "", "", "作用点の偏心距離 (mm)", "", "", "", "",
         upperStress.c_str(), "", lowerStress.c_str(), "", "", "w"},
        {"", "", "高さ", "辺", "H", "B", "t1", "t2", "d1", "d2", "L", "n", "m", "σ", "τ", "σ", "τx", "τy", ""}};
    SetColumnHeaders(*grid_, headers);
    grid_->setCellType(1, -1, widgets::CellType::CheckBox);
    grid_->setAlignment(1, -1, Qt::AlignCenter);
    for (int col = 2; col <= reaction::steelwale::kGridColumns; ++col) {
        if (IsTextColumn(col)) {
            grid_->setCellType(col, -1, widgets::CellType::StaticText);
        } else {
            grid_->setCellType(col, -1, widgets::CellType::Float);
            grid_->setNumberFormat(col, -1, kDecimals[col], -1e12, 1e12);
        }
        grid_->setAlignment(col, -1, Qt::AlignRight | Qt::AlignVCenter);
        grid_->setLocked(col, -1, true);
    }
    // Narrow columns, so that the whole member row shows without scrolling.
    grid_->setColumnWidth(1, 40);
    for (int col = 2; col <= reaction::steelwale::kGridColumns; ++col)
        grid_->setColumnWidth(col, col >= 13 && col <= 17 ? 66 : 48);
    // Follows the format loop, since a later setNumberFormat would put the gravitational decimals
    // back. Without SI the captions from TextsOf stand as they are.
    if (si)
        SetUnitCaptions(*this);

    // ---- what the window shows on opening
    const SteelAllowables allowables = lib_.OpenSteelWaleResults();
    lblKHtype_->setText(rec.KH_Kouzai == 1 ? QStringLiteral("溝形鋼（２本）") : QStringLiteral("Ｈ形鋼（２本）"));
    td->setText(QStr(vb::Format(rec.KH_Td, "###0.0 ")));
    sigma->setText(QStr(vb::Format(allowables.Sigma, "###0.0 ")));
    tau->setText(QStr(vb::Format(allowables.Tau, "###0.0 ")));
    // With KH_nmCalcType 1 the forces come from the records alone and do not depend on the ticked
    // row, so they are computed once. This must precede FillMemberGrid, whose call to
    // showMemberForces already reads direct_.
    if (rec.KH_nmCalcType == 1)
        direct_ = reaction::steelwale::DirectForces(rec, lib_.State().Han2Inf, lib_.State().UnitType);
    FillMemberGrid();
    const QSize room = tarvek::forms::ScreenRoom(this);
    // Sized after the filling, when the row count is final. The screen caps the minimum size: with
    // room for 1200 by 900 it is at most 1140 by 300.
    grid_->setMinimumWidth(std::min(grid_->fullWidth() + 4, room.width() - 60));
    grid_->setMinimumHeight(std::min(grid_->fullHeight(), room.height() / 3));
    picModel_->setPixmap(QPixmap::fromImage(walefigures::WaleSetPicture(rec.KH_Kouzai == 1 ? 1 : 0)));
    tarvek::forms::ScrollWhenTallerThanScreen(*this);

    connect(grid_, &widgets::SpreadGrid::buttonClicked, this, [this](int col, int row) {
        if (col == 1)
            SelectMember(row, grid_->isChecked(col, row));
    });
}

void frmKHRes1::addButtonBar(QVBoxLayout* outer)
{
    frameButton_ = new QGroupBox(this);
    frameButton_->setObjectName(QStringLiteral("FrameButton"));
    auto* bar = new QHBoxLayout(frameButton_);
    chkKHOut_ = new QCheckBox(QStringLiteral("OUT表示する"), frameButton_);
    chkKHOut_->setObjectName(QStringLiteral("chkKHOut"));
    chkKHOut_->setChecked(true);
    bar->addWidget(chkKHOut_);
    bracket_ = NamedButton(frameButton_, QStringLiteral("cmdKHRES1_24"), QStringLiteral("ﾌﾞﾗｹｯﾄの計算"));
    bar->addWidget(bracket_);
    const QString listCaptions[] = {QStringLiteral("一覧表印刷"), QStringLiteral("プレビュー"), QStringLiteral("Word")};
    const QString reportCaptions[] = {QStringLiteral("報告書印刷"), QStringLiteral("プレビュー"),
                                      QStringLiteral("Word")};
    for (int i = 0; i < 3; ++i) {
        list_[static_cast<std::size_t>(i)] =
            NamedButton(frameButton_, QStringLiteral("cmdKHRES1_25_%1").arg(i), listCaptions[i]);
        bar->addWidget(list_[static_cast<std::size_t>(i)]);
        // enableChoiceButtons leaves the list buttons alone, so a list can be made with no member
        // ticked.
        connect(list_[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] { reportList(i); });
    }
    for (int i = 0; i < 3; ++i) {
        design_[static_cast<std::size_t>(i)] =
            NamedButton(frameButton_, QStringLiteral("cmdKHRES1_26_%1").arg(i), reportCaptions[i]);
        bar->addWidget(design_[static_cast<std::size_t>(i)]);
        connect(design_[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
                [this, i] { outputSteelWale(i, 1); });
    }
    outer->addWidget(frameButton_);
    close_ = NamedButton(this, QStringLiteral("cmdKHRES1_27"), QStringLiteral("閉じる"));
    outer->addWidget(close_, 0, Qt::AlignRight);

    connect(chkKHOut_, &QCheckBox::clicked, this, [this] { FillMemberGrid(); });
    // The bracket window takes its member from KHKekkaSel, the library's record of the chosen
    // member, so the button is enabled only while a row is ticked.
    connect(bracket_, &QPushButton::clicked, this, [this] {
        windows_.ShowBracketConditions(lib_, reaction::steelwale::BracketMemberOf(lib_.State().KHKekkaSel));
    });
    // Ignored while busy_ is set, since a running Word output still calls back into this window.
    connect(close_, &QPushButton::clicked, this, [this] {
        if (!busy_)
            done(0);
    });
    enableChoiceButtons(false);
}

void frmKHRes1::FillMemberGrid()
{
    grid_->setRedraw(false);
    grid_->clearBlock(1, 1, -1, -1);
    const auto& tables = lib_.State().Tables;
    // An earlier fill cut the grid to its own row count, so it must grow again before new rows are
    // written. With tables of 20 and 32 sections it grows to 32; if the library then returns 12
    // rows, the last setMaxRows leaves 12.
    grid_->setMaxRows(std::max(tables.SteelSectionCount[0], tables.SteelSectionCount[1]));
    rows_ = lib_.FillSteelWaleMembers(chkKHOut_->isChecked());
    const int count = static_cast<int>(rows_.size());
    // Grid rows count from 1, rows_ from 0. The grid's row number is also what SelectMember hands
    // to the library.
    for (int r = 1; r <= count; ++r) {
        const reaction::steelwale::MemberRow& row = rows_[static_cast<std::size_t>(r - 1)];
        grid_->setCellType(1, r, row.Selectable ? widgets::CellType::CheckBox : widgets::CellType::StaticText);
        grid_->setLocked(1, r, !row.Selectable);
        grid_->setChecked(1, r, false);
        for (int col = 2; col <= reaction::steelwale::kGridColumns; ++col) {
            const reaction::steelwale::GridCell& cell = row.Cells[static_cast<std::size_t>(col)];
            if (!IsTextColumn(col))
                grid_->setCellType(col, r, cell.Number ? widgets::CellType::Float : widgets::CellType::StaticText);
            if (cell.Number)
                grid_->setNumber(col, r, cell.Number);
            else
                grid_->setText(col, r, QStr(cell.Text));
            // Black is written as well as red, so that a cell's colour does not depend on the fill
            // before.
            if (col >= 13 && col <= 17)
                grid_->setForeColor(col, r, cell.Out ? QColor(255, 0, 0) : QColor(0, 0, 0));
        }
    }
    grid_->setMaxRows(count);
    grid_->setRedraw(true);
    // A refill can put another member on the same row number, so the old choice cannot be kept.
    chosen_ = 0;
    enableChoiceButtons(false);
    showMemberForces();
}

// Keeps at most one row ticked. With row 3 chosen, ticking 7 unticks 3 and sets chosen_ to 7;
// unticking 7 sets it to 0. A row outside rows_ or not selectable changes nothing.
void frmKHRes1::SelectMember(int row, bool ticked)
{
    if (row < 1 || row > static_cast<int>(rows_.size()) || !rows_[static_cast<std::size_t>(row - 1)].Selectable)
        return;
    if (ticked) {
        if (chosen_ != 0 && chosen_ != row)
            grid_->setChecked(1, chosen_, false);
        chosen_ = row;
        // Must come before showMemberForces, which reads the member from KHKekkaSel in the
        // library's state.
        lib_.ChooseSteelWaleMember(row);
        enableChoiceButtons(true);
    } else if (row == chosen_) {
        // Only the window's choice is dropped. The library is not told, so the bracket and report
        // buttons are disabled to keep its last member from being used.
        chosen_ = 0;
        enableChoiceButtons(false);
    }
    showMemberForces();
}

void frmKHRes1::enableChoiceButtons(bool on)
{
    bracket_->setEnabled(on);
    for (QPushButton* b : design_)
        b->setEnabled(on);
}

void frmKHRes1::showMemberForces()
{
    // Null stands for no direct forces and no chosen member. Direct forces take precedence, so in
    // that mode ticking a row leaves these labels unchanged.
    const typKHKekka* forces = nullptr;
    if (lib_.State().HanInf.KH_nmCalcType == 1)
        forces = &direct_;
    else if (chosen_ != 0)
        forces = &lib_.State().KHKekkaSel;
    const auto texts = reaction::steelwale::MemberForceTexts(forces);
    for (std::size_t i = 0; i < forces_.size(); ++i)
        forces_[i]->setText(QStr(texts[i]));
}

void frmKHRes1::reportList(int index)
{
    outputSteelWale(index, 2);
}

// index 0 prints, 1 previews and 2 goes to Word; kind 1 is the report and 2 the list. The second
// list button, for example, arrives as index 1 and kind 2 and ends in PrintReport.
void frmKHRes1::outputSteelWale(int index, int kind)
{
    constexpr std::int16_t kWale = 0;
    // The lambdas capture index and kind by reference, so both wrappers have to run them before
    // this method returns.
    RunReportOutput(lib_, [&] {
        lib_.RunSteelWaleReport(kWale, [&] {
            if (index < 2)
                CurrentResultReports(lib_).PrintReport(this, index, kind);
            else
                RunWordOutput(this, lib_, kind, [this](bool busy) { SetBusy(busy); });
        });
    });
}

} // namespace tarvek::reaction::forms
