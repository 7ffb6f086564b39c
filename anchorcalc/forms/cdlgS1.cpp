/*
 * Runs the tendon master dialog as a thin window over a session object that the library owns: the
 * widgets only show the session's view and pass the user's input back to it. The constructor
 * builds the widgets, opens the session, paints the first view and connects the signals last. A
 * choice of steel, type, plate or nut becomes a session step, and afterStep shows its refusal and
 * repaints from the view it returns. Grid cells and the per-strand boxes are checked one at a time
 * through editCell and checkPerStrand. While painting_ is set, the combo box and type handlers
 * ignore signals that come from repainting.
 */
#include "anchorcalc/forms/cdlgS1.h"

#include "anchorcalc/engine/clsAnchor.h"
#include "anchorcalc/forms/CriteriaDialogKit.h"
#include "anchorcalc/forms/DlgPlateNutComment.h"
#include "anchorcalc/forms/TendonMasterKit.h"
#include "anchorcalc/forms/TendonValueDialog.h"
#include "anchorcalc/forms/cdlgS10.h"
#include "anchorcalc/forms/cdlgS12.h"
#include "anchorcalc/forms/cdlgS1_SEEE.h"
#include "anchorcalc/forms/cdlgS1_TaikataiLen.h"
#include "common/forms/DialogButtons.h"
#include "common/forms/EntryChecks.h"
#include "common/forms/FormKit.h"
#include "common/forms/QtText.h"
#include "common/forms/WindowGeometry.h"
#include "platform/widgets/CommonControl.h"
#include "platform/widgets/FlatButton.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/SpreadGrid.h"
#include "platform/widgets/TextBox.h"
#include "platform/widgets/VbColor.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace tarvek::anchor::forms {

using tarvek::forms::qs;
using tarvek::forms::u8;

namespace {
namespace tendon_window {

namespace kit = CriteriaDialogKit;
namespace master = TendonMasterKit;

// Grid columns and rows count from 1, with row 0 as the header, while the model's arrays count
// from 0. Grid column 4 is therefore Columns[3] and Cells[3].
constexpr int kTickColumn = 1;
constexpr int kNameColumn = 2;
constexpr int kPerimeterColumn = 3;
constexpr int kFirstLoadColumn = 4;
constexpr int kLastLoadColumn = 5;
constexpr int kBearingColumn = 11;
// The 16-bit whole-number columns (extra length, plate side and thickness).
constexpr double kInteger16Maximum = 32767.0;
// Diameters and hole sizes in mm: one decimal is what the catalogues hold.
constexpr int kDiameterDecimals = 1;
// Five whole digits and one decimal, to match kDiameterDecimals. A change of the decimals needs a
// matching change here.
constexpr double kDiameterMaximum = 99999.9;
// The number of bearing bodies is typed as a number and rounded by the
// library (halves to even), so the cell must keep a typed half.
constexpr int kBearingDecimals = 1;
// The per-strand line reaches the unit text at column 56, five bytes long.
constexpr double kPerStrandColumns = 61.0;
// A per-strand box is as wide as seven characters.
constexpr double kPerStrandBoxColumns = 7.0;

// The cell kind of a grid column (the session checks what the cell passes
// on; column 3 takes any number so that its range message is the session's).
void formatCell(widgets::SpreadGrid& grid, int col, int row, std::int32_t loadMaximum, bool staticText)
{
    // A static column takes no input, so its kind is settled here whatever its number, and the
    // switch below is skipped.
    if (staticText) {
        grid.setCellType(col, row, widgets::CellType::StaticText);
        grid.setAlignment(col, row, Qt::AlignRight | Qt::AlignVCenter);
        return;
    }
    // Sets what can be typed before any text goes in. Column 7, for example, falls to the default
    // and takes whole numbers from 0 to 32767, while column 10 takes 0.0 to 99999.9 with one
    // decimal.
    switch (col) {
    case kTickColumn:
        grid.setCellType(col, row, widgets::CellType::CheckBox);
        grid.setAlignment(col, row, Qt::AlignCenter);
        break;
    case kNameColumn:
        grid.setCellType(col, row, widgets::CellType::Edit);
        grid.setMaxBytes(col, row, static_cast<int>(kTendonDesignationBytes));
        grid.setAlignment(col, row, Qt::AlignLeft | Qt::AlignVCenter);
        break;
    case kPerimeterColumn:
        kit::SetOpenNumberCell(grid, col, row, 2);
        break;
    case kFirstLoadColumn:
    case kLastLoadColumn:
        grid.setCellType(col, row, widgets::CellType::Integer);
        // The upper limit of the two load columns comes from the grid model, so it can differ from
        // one painted view to the next; the limits of the other number columns set here are
        // constants.
        grid.setNumberFormat(col, row, 0, 0.0, static_cast<double>(loadMaximum));
        break;
    case 9:
    case 10:
        grid.setCellType(col, row, widgets::CellType::Float);
        grid.setNumberFormat(col, row, kDiameterDecimals, 0.0, kDiameterMaximum);
        break;
    case kBearingColumn:
        grid.setCellType(col, row, widgets::CellType::Float);
        grid.setNumberFormat(col, row, kBearingDecimals, 0.0, kInteger16Maximum);
        break;
    default: // 6 to 8
        grid.setCellType(col, row, widgets::CellType::Integer);
        grid.setNumberFormat(col, row, 0, 0.0, kInteger16Maximum);
        break;
    }
    // The tick and the name have set their own alignment above; the remaining columns hold numbers
    // and are set to the right.
    if (col != kTickColumn && col != kNameColumn) {
        grid.setAlignment(col, row, Qt::AlignRight | Qt::AlignVCenter);
    }
}

// A negative value means that the model gives no colour, and the result is an invalid QColor. Zero
// is not negative, so it is still converted as a real colour.
QColor cellColour(std::int32_t colour)
{
    return colour < 0 ? QColor() : widgets::fromVbColor(static_cast<std::uint32_t>(colour));
}

} // namespace tendon_window

} // namespace

namespace tw = tendon_window;

// session_ refers to the library's own session, so the state of the edit lives outside the dialog,
// and lib must outlive the window.
cdlgS1::cdlgS1(QWidget* parent, clsAnchor& lib)
    : QDialog(parent), lib_(lib), session_(lib.TendonMaster()), checks_(new tarvek::forms::EntryChecks(this))
{
    setObjectName(QStringLiteral("cdlgS1"));
    setFont(tw::kit::DialogFont());
    auto* layout = new QVBoxLayout(this);

    // The steel, its registration and its sub-setting.
    auto* top = new QHBoxLayout;
    cboTendon_ = tw::master::AddSteelList(*this, *top);
    cboTendon_->setMinimumWidth(widgets::twipsToPixels(3735));
    cmdEntry_ = new QPushButton(QStringLiteral("鋼材名の設定..."), this);
    cmdEntry_->setObjectName(QStringLiteral("cmdEntry"));
    cmdSub_ = new QPushButton(this);
    cmdSub_->setObjectName(QStringLiteral("cmdSub"));
    cmdSub_->setMinimumWidth(widgets::twipsToPixels(1950));
    top->addWidget(cmdEntry_);
    top->addStretch();
    top->addWidget(cmdSub_);
    layout->addLayout(top);

    // The steel types.
    const tw::master::TypeOptionButtons typeOptions = tw::master::MakeTypeOptions(*this);
    frame1_ = typeOptions.frame;
    types_ = typeOptions.group;
    optType_ = typeOptions.options;
    for (int t = 0; t < kTmstTypeCount; ++t) {
        QRadioButton* option = optType_[static_cast<std::size_t>(t)];
        // The caption counts from 1 and the type index from 0, so option 0 reads 種別1.
        option->setText(QStringLiteral("種別%1").arg(t + 1));
        option->setMinimumWidth(widgets::twipsToPixels(1365));
    }
    layout->addWidget(frame1_);

    // The per-strand line of the strand kind, with its two boxes.
    picPC_ = new widgets::PictureBox(this);
    picPC_->setObjectName(QStringLiteral("picPC"));
    // The character grid has to be measured before the boxes are made, because makeBox takes its
    // width from cell_, and the texts and boxes of the line are later placed by the same measure.
    cell_ = tw::kit::MeasureCharGrid(*picPC_);
    const auto makeBox = [this](const char* name, PerStrandBox which) {
        auto* box = new widgets::TextBox(picPC_);
        box->setObjectName(QString::fromLatin1(name));
        box->setAlignment(Qt::AlignRight);
        box->resize(tw::kit::GridPoint(cell_, tw::kPerStrandBoxColumns, 0).x(), box->sizeHint().height());
        tarvek::forms::SelectTextOnFocus(*box);
        tarvek::forms::ArrowKeysMoveFocus(*box);
        // The same check serves two moments: leaving the box, through the leave check below, and
        // pressing OK, through readyForOk. The lambda holds box and which by value because it
        // outlives makeBox.
        checks_->add(*box, [this, box, which] { return checkPerStrand(*box, which); });
        box->setLeaveCheck([this](widgets::TextBox& b) { return checks_->leave(b); });
        return box;
    };
    imTxtTenLD_ = makeBox("imTxtTenLD", PerStrandBox::TensileLoad);
    imTxtSurLD_ = makeBox("imTxtSurLD", PerStrandBox::YieldLoad);
    // The line must hold the taller of 1.2 character rows and a box with 2 pixels to spare. With a
    // row of 15 pixels and a box of 22, that is max(18, 24) = 24.
    const int lineHeight = std::max(tw::kit::GridPoint(cell_, 0, 1.2).y(), imTxtTenLD_->height() + 2);
    picPC_->setMinimumSize(tw::kit::GridPoint(cell_, tw::kPerStrandColumns, 0).x(), lineHeight);
    picPC_->resize(picPC_->minimumSize());
    auto* strand = new QHBoxLayout;
    strand->addStretch();
    strand->addWidget(picPC_);
    layout->addLayout(strand);

    // The tendons.
    grid_ = new widgets::SpreadGrid(this);
    grid_->setObjectName(QStringLiteral("vaSpread1"));
    widgets::CommonControl::SetSpreadStyle(*grid_);
    grid_->setMaxCols(kTendonGridColumns);
    // A starting size; paintGrid sets the row count again from the model with each view.
    grid_->setMaxRows(kTendonGridDesignedRows);
    grid_->setBlockSelection(false);
    grid_->setMinimumHeight(widgets::twipsToPixels(4305));
    layout->addWidget(grid_, 1);

    // The plate and nut of the steel type, and the dialog's buttons.
    auto* names = new QGridLayout;
    // Builds one caption, list and button line. The list and button come back through reference
    // parameters, so the same lambda fills the plate members and the nut members.
    const auto makeList = [this, names](int line, const QString& caption, const char* listName, const char* buttonName,
                                        QComboBox*& list, QPushButton*& button) {
        auto* label = new QLabel(caption, this);
        list = new QComboBox(this);
        list->setObjectName(QString::fromLatin1(listName));
        list->setMinimumWidth(widgets::twipsToPixels(3165));
        label->setBuddy(list);
        button = new QPushButton(QStringLiteral("..."), this);
        button->setObjectName(QString::fromLatin1(buttonName));
        // The button is as wide as the larger of 435 twips and its dots plus 12 pixels, so a large
        // font does not cut the dots off.
        button->setFixedWidth(
            std::max(widgets::twipsToPixels(435), button->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 12));
        names->addWidget(label, line, 0);
        names->addWidget(list, line, 1);
        names->addWidget(button, line, 2);
    };
    makeList(0, QStringLiteral("プレート種別"), "cboPlate", "cmdPlateInf", cboPlate_, cmdPlateInf_);
    makeList(1, QStringLiteral("ナット種別"), "cboNut", "cmdNutInf", cboNut_, cmdNutInf_);
    tvFlatBtn_ = new widgets::FlatButton(QStringLiteral("解説"), this);
    tvFlatBtn_->setObjectName(QStringLiteral("TvFlatBtn"));
    tvFlatBtn_->setTextColor(QColor(255, 0, 0));
    names->addWidget(tvFlatBtn_, 0, 3);
    auto* bottom = new QHBoxLayout;
    bottom->addLayout(names);
    bottom->addStretch();
    const tarvek::forms::OkCancelRow buttons = tarvek::forms::MakeOkCancelRow(this);
    okButton_ = buttons.ok;
    auto* buttonColumn = new QVBoxLayout;
    buttonColumn->addStretch();
    buttonColumn->addLayout(buttons.row);
    bottom->addLayout(buttonColumn);
    layout->addLayout(bottom);

    // The session is opened after the widgets exist, because painting its view touches nearly
    // every one of them.
    const TendonMasterOpening opening = session_.Open(lib_.State().EditorIndex);
    if (opening.Failed) {
        // The constructor cannot return a result, so failed_ carries it. The return leaves edits_
        // null and the signals unconnected, so a dialog in this state must not be used; ShowForm
        // goes through ShowUnlessFailed for that reason.
        failed_ = true;
        tw::master::ShowRefusal(lib_, opening.Refusal);
        return;
    }
    setWindowTitle(qs(opening.Caption));
    paintSteels(opening.Steels);
    paintView(opening.View);

    // Connected after the first painting, so filling the lists cannot start a session step. Later
    // repaints rely on painting_ instead.
    connect(cboTendon_, &QComboBox::currentIndexChanged, this, &cdlgS1::steelChosen);
    connect(types_, &QButtonGroup::idClicked, this, &cdlgS1::typeChosen);
    connect(cboPlate_, &QComboBox::currentIndexChanged, this, &cdlgS1::plateChosen);
    connect(cboNut_, &QComboBox::currentIndexChanged, this, &cdlgS1::nutChosen);
    edits_ =
        std::make_unique<tw::master::GridEdits>(*grid_, *this, [this](int col, int row) { return editCell(col, row); });
    // A tick changes by a click and not by typing, so it is passed to editCell from here. Buttons
    // in other columns are ignored.
    connect(grid_, &widgets::SpreadGrid::buttonClicked, this, [this](int col, int row) {
        if (col == tw::kTickColumn) {
            editCell(col, row);
        }
    });
    connect(grid_, &widgets::SpreadGrid::keyPressed, this, [this](int key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_Delete) {
            clearSelectedCells();
        }
    });
    connect(grid_, &widgets::SpreadGrid::clicked, this, [this](int col, int row) {
        // The chooser's click picks a whole row.
        if (session_.View().Grid.SingleSelection && col >= 1 && row >= 1) {
            grid_->setSelection(1, row, kTendonGridColumns, row);
        }
    });
    connect(okButton_, &QPushButton::clicked, this, &cdlgS1::OKButton_Click);
    connect(cmdSub_, &QPushButton::clicked, this, &cdlgS1::cmdSub_Click);
    connect(cmdEntry_, &QPushButton::clicked, this, &cdlgS1::cmdEntry_Click);
    connect(cmdPlateInf_, &QPushButton::clicked, this, [this] { nameEditor_Click(NameKind::Plate); });
    connect(cmdNutInf_, &QPushButton::clicked, this, [this] { nameEditor_Click(NameKind::Nut); });
    connect(tvFlatBtn_, &widgets::FlatButton::clicked, this, [this] { DlgPlateNutComment::ShowForm(this); });

    adjustSize();
    tarvek::forms::ResizableAndRemembered(*this, QStringLiteral("cdlgS1"));
}

// Defined here because deleting what edits_ holds needs the complete GridEdits type, which this
// file includes.
cdlgS1::~cdlgS1() = default;

void cdlgS1::ShowForm(QWidget* owner, clsAnchor& lib)
{
    // No method kind at the editor's position: nothing to show.
    tw::master::ShowUnlessFailed<cdlgS1>(owner, lib, "テンドン規格を開けませんでした。");
}

void cdlgS1::paintSteels(const TendonComboModel& steels)
{
    // The guard puts back the former value instead of false. When one painting method calls
    // another, as paintView calls selectType, the end of the inner one does not switch the signals
    // on too early.
    QScopedValueRollback<bool> painting(painting_, true);
    tw::master::PaintList(*cboTendon_, steels.Items, steels.SelectedIndex);
    if (steels.DropRows > 0) {
        cboTendon_->setMaxVisibleItems(steels.DropRows);
    }
}

void cdlgS1::paintView(const TendonMasterView& view)
{
    QScopedValueRollback<bool> painting(painting_, true);
    // The index points into the list that paintSteels has filled, so a changed steel list must be
    // painted before the view.
    cboTendon_->setCurrentIndex(view.SteelIndex);

    frame1_->setEnabled(view.TypesEnabled);
    tw::master::PaintTypeOptions(optType_, view.Types);
    selectType(view.Types.Selected);

    cmdSub_->setText(qs(view.Sub.Caption));
    cmdSub_->setVisible(view.Sub.Visible);
    cmdSub_->setEnabled(view.Sub.Enabled);
    cmdEntry_->setVisible(view.EntryVisible);
    cmdEntry_->setEnabled(view.EntryEnabled);

    paintPerStrand(view.PerStrand);
    paintGrid(view.Grid);

    tw::master::PaintList(*cboPlate_, view.Plates.Items, view.Plates.SelectedIndex);
    tw::master::PaintList(*cboNut_, view.Nuts.Items, view.Nuts.SelectedIndex);
    for (QWidget* w : std::initializer_list<QWidget*>{cboPlate_, cmdPlateInf_, cboNut_, cmdNutInf_}) {
        w->setEnabled(view.PlateNutEnabled);
    }
    okButton_->setEnabled(view.OkEnabled);
}

// Shows a type without running a step. A number with no button, such as -1, means that no type is
// selected, and the ticked option is then cleared.
void cdlgS1::selectType(int type)
{
    QScopedValueRollback<bool> painting(painting_, true);
    if (QAbstractButton* selected = types_->button(type)) {
        selected->setChecked(true);
    } else if (QAbstractButton* checked = types_->checkedButton()) {
        // No type selected: an exclusive group cannot untick its last option.
        types_->setExclusive(false);
        checked->setChecked(false);
        types_->setExclusive(true);
    }
}

void cdlgS1::paintPerStrand(const PerStrandLine& line)
{
    picPC_->setVisible(line.Visible);
    // The drawn texts are wiped first, otherwise those of the previous steel would stay under the
    // new ones.
    picPC_->Clear();
    for (const PerStrandText& text : line.Texts) {
        tw::kit::DrawText(*picPC_, cell_, text.Column, text.Row, qs(text.Text));
    }
    const auto paintBox = [&](widgets::TextBox& box, int column, const std::string& text) {
        tw::kit::PlaceControl(*picPC_, cell_, box, column, 0);
        box.setVisible(line.BoxesVisible);
        box.setEnabled(line.BoxesEnabled);
        box.setMaxBytes(line.BoxMaxLength);
        // checkPerStrand later compares the box with this same session text, so a box that has
        // only been repainted counts as unchanged.
        box.setText(qs(text));
    };
    paintBox(*imTxtTenLD_, line.TensileBoxColumn, line.TensileText);
    paintBox(*imTxtSurLD_, line.YieldBoxColumn, line.YieldText);
    picPC_->update();
}

void cdlgS1::paintGrid(const TendonGridModel& model)
{
    // Redrawing stays off until the rows, kinds, texts and widths are in place; the matching call
    // at the end must be reached, so do not add an early return between them.
    grid_->setRedraw(false);
    grid_->setMaxRows(model.RowCount);
    grid_->setProtect(true);
    for (int c = 1; c <= kTendonGridColumns; ++c) {
        const TendonGridColumn& column = model.Columns[static_cast<std::size_t>(c - 1)];
        grid_->setHeaderText(0, c, qs(column.Header));
        grid_->setColumnHidden(c, !column.Visible);
    }
    for (int r = 1; r <= model.RowCount; ++r) {
        for (int c = 1; c <= kTendonGridColumns; ++c) {
            const TendonGridColumn& column = model.Columns[static_cast<std::size_t>(c - 1)];
            // The cell kind comes before the text, since a new steel or type can change the load
            // limit or turn a column static.
            tw::formatCell(*grid_, c, r, model.LoadMaximum, column.StaticGrey);
        }
        // The grid can have more rows than the model has data. With RowCount 20 and 12 entries in
        // Rows, rows 13 to 20 are painted from a default row, which replaces what an earlier view
        // left there.
        if (r <= static_cast<int>(model.Rows.size())) {
            paintGridRow(r, model.Rows[static_cast<std::size_t>(r - 1)], model.Protected);
        } else {
            paintGridRow(r, TendonGridRow{}, model.Protected);
        }
    }
    grid_->setEnabled(model.Enabled);
    fitGrid();
    grid_->setRedraw(true);
}

void cdlgS1::paintGridRow(int row, const TendonGridRow& cells, bool isProtected)
{
    for (int c = 1; c <= kTendonGridColumns; ++c) {
        const TendonGridCell& cell = cells.Cells[static_cast<std::size_t>(c - 1)];
        // A cell is locked by its own flag or by the protection of the whole grid; either is
        // enough.
        grid_->setLocked(c, row, cell.Locked || isProtected);
        grid_->setBackColor(c, row, tw::cellColour(cell.BackColour));
        grid_->setText(c, row, qs(cell.Text));
    }
}

void cdlgS1::fitGrid()
{
    // Runs after the texts are set, because the column widths are fitted to them and the minimum
    // width then follows from those columns.
    grid_->setHeaderRowHeight(0, -1);
    grid_->fitColumnsToTexts();
    grid_->setMinimumWidth(grid_->fullWidth());
}

// The common end of the steel, type, plate, nut and sub-dialog steps. The order matters: the
// refusal first, then a new steel list if the step brings one, then the view, whose steel index
// refers to that list.
void cdlgS1::afterStep(const TendonStep& step)
{
    // Every status has shown its catalogue box already, or brings its
    // refusal; the view is what the session shows now (the steel and type
    // of before when the step did not switch).
    tw::master::ShowRefusal(lib_, step.Refusal);
    if (step.Steels) {
        paintSteels(*step.Steels);
    }
    paintView(step.View);
}

// Passes the cell's present text to the session and shows the answer. Returns false only when the
// session refuses the text; a position outside the grid has nothing to check and counts as
// accepted.
bool cdlgS1::editCell(int col, int row)
{
    if (col < 1 || col > kTendonGridColumns || row < 1 || row > grid_->maxRows()) {
        return true;
    }
    const TendonCellEdit edit = session_.EditCell(col, row, u8(grid_->text(col, row)));
    {
        QScopedValueRollback<bool> painting(painting_, true);
        // The whole row is repainted, because the session answers with a full row and one entry
        // may affect its neighbours. The edited cell is written afterwards, so CellText wins over
        // the row's own text for it.
        paintGridRow(row, edit.Row, session_.View().Grid.Protected);
        grid_->setText(col, row, qs(edit.CellText));
    }
    if (!edit.Accepted) {
        tw::master::HoldRefusedCell(*grid_, *checks_, lib_, edit.Refusal, col, row);
        return false;
    }
    checks_->acceptedIn(*grid_);
    return true;
}

void cdlgS1::clearSelectedCells()
{
    const widgets::CellBlock block = grid_->selectionBlock();
    if (block.isEmpty()) {
        return;
    }
    for (int row = block.row1; row <= block.row2; ++row) {
        // The tick column is left out: a block over columns 1 to 4 is cleared from column 2 on.
        for (int col = std::max(block.col1, tw::kNameColumn); col <= block.col2; ++col) {
            const widgets::CellType type = grid_->cellType(col, row);
            // Empty cells are skipped along with the locked, hidden and static ones, so the
            // session gets no edit for a cell that would not change.
            if (grid_->isLocked(col, row) || grid_->isColumnHidden(col) || type == widgets::CellType::StaticText ||
                grid_->text(col, row).isEmpty()) {
                continue;
            }
            // The text is emptied before the check because editCell reads it from the grid. At the
            // first refusal the loop stops, leaving that cell held and the rest of the block as it
            // was.
            grid_->setText(col, row, QString());
            if (!editCell(col, row)) {
                return;
            }
        }
    }
}

bool cdlgS1::checkPerStrand(widgets::TextBox& box, PerStrandBox which)
{
    // A box the user cannot reach has nothing to check, nor has one that
    // still shows what the session keeps (OK looks at every box whose text
    // came from a repaint).
    const PerStrandLine& line = session_.View().PerStrand;
    const std::string& kept = which == PerStrandBox::TensileLoad ? line.TensileText : line.YieldText;
    if (!line.Visible || !line.BoxesVisible || !line.BoxesEnabled || u8(box.text()) == kept) {
        return true;
    }
    const PerStrandEdit edit = session_.EditPerStrand(which, u8(box.text()));
    // The session's form of the text replaces the typed one whether or not it is accepted.
    box.setText(qs(edit.BoxText));
    if (!edit.Accepted) {
        tw::master::ShowRefusal(lib_, edit.Refusal);
        return false;
    }
    return true;
}

void cdlgS1::steelChosen(int index)
{
    // A combo box reports index -1 when it is emptied or has no selection, which is not a choice.
    if (painting_ || index < 0) {
        return;
    }
    // The list has already moved to the new steel at this point. If a pending cell entry is
    // refused, it is set back to the session's steel under the guard, so that the correction is
    // not taken for another choice.
    if (!edits_->takeUnchecked()) {
        QScopedValueRollback<bool> painting(painting_, true);
        cboTendon_->setCurrentIndex(session_.View().SteelIndex);
        return;
    }
    TendonStep step;
    {
        const tw::master::WaitCursor waiting(*this);
        step = session_.ChooseSteel(static_cast<std::int16_t>(index));
    }
    afterStep(step);
}

void cdlgS1::typeChosen(int type)
{
    // A click on the option that is already selected is reported too; without this test it would
    // run the step again.
    if (painting_ || type == session_.View().Types.Selected) {
        return;
    }
    if (!edits_->takeUnchecked()) {
        // The click has already moved the tick, so it goes back to the session's type. Type 1
        // clicked while type 0 is kept ends with option 0 ticked again.
        selectType(session_.View().Types.Selected);
        return;
    }
    TendonStep step;
    {
        const tw::master::WaitCursor waiting(*this);
        step = session_.ChooseType(static_cast<std::int16_t>(type));
    }
    afterStep(step);
}

void cdlgS1::plateChosen(int index)
{
    if (painting_ || index < 0) {
        return;
    }
    // The repaint in afterStep fills this same list again, and painting_ keeps that from coming
    // back here as a new choice.
    afterStep(session_.ChoosePlate(static_cast<std::int16_t>(index)));
}

void cdlgS1::nutChosen(int index)
{
    if (painting_ || index < 0) {
        return;
    }
    afterStep(session_.ChooseNut(static_cast<std::int16_t>(index)));
}

void cdlgS1::OKButton_Click()
{
    // The text boxes are checked first; if they hold the dialog, the pending grid entry is not
    // looked at.
    if (!checks_->readyForOk() || !edits_->takeUnchecked()) {
        return;
    }
    // The active row goes along with the request, so the session knows where the user stands in
    // the grid.
    const TendonAccept accepted = session_.Accept(static_cast<std::int16_t>(grid_->activeRow()));
    if (!accepted.Close) {
        // A missing designation is said here; a catalogue failure has said why.
        tw::master::ShowRefusal(lib_, accepted.Refusal);
        return;
    }
    // Closes by accept and so does not pass through reject, where the session would be cancelled.
    accept();
}

void cdlgS1::reject()
{
    // Cancel and Esc pass true, the close box false. The session is told before the window closes.
    session_.Cancel(!closingByBox_);
    closingByBox_ = false;
    QDialog::reject();
}

void cdlgS1::closeEvent(QCloseEvent* event)
{
    // The close box leaves the CAD link's reply as it was set on opening.
    QScopedValueRollback<bool> byBox(closingByBox_, true);
    // For a visible dialog, QDialog::closeEvent calls reject, which reads the flag set above; the
    // flag must therefore be set before this call.
    QDialog::closeEvent(event);
}

void cdlgS1::cmdSub_Click()
{
    // The sub-dialogs start from the session's rows, so a value still being typed in the grid has
    // to be taken over first.
    if (!edits_->takeUnchecked()) {
        return;
    }
    const TendonSubSetting sub = session_.SubSetting();
    std::optional<TendonRowArray> edited;
    switch (sub.Dialog) {
    case TendonSubDialog::None:
        return;
    case TendonSubDialog::BearingSpacing:
        // Library-wide values, saved by the dialog itself.
        cdlgS1_TaikataiLen::ShowForm(this, lib_, sub.SuperMc);
        // Returns without a repaint, since this dialog hands back no rows.
        return;
    case TendonSubDialog::Seee:
        edited = cdlgS1_SEEE::ShowForm(this, lib_, session_.Rows(), session_.SelectedType());
        break;
    case TendonSubDialog::MethodValues:
        edited = TendonValueDialog::ShowForm(this, lib_, sub.MethodDialog, session_.Rows());
        break;
    }
    // Empty when the sub-dialog returned no rows; the grid and the session then stay as they are.
    if (edited) {
        afterStep(session_.ApplySubDialogRows(*edited));
    }
}

void cdlgS1::cmdEntry_Click()
{
    if (!edits_->takeUnchecked()) {
        return;
    }
    if (cdlgS10::ShowForm(this, lib_)) {
        // Only a reported change leads to a step, which can bring a new steel list for afterStep
        // to paint.
        afterStep(session_.SteelsChanged());
    }
}

void cdlgS1::nameEditor_Click(NameKind kind)
{
    // One handler serves both name kinds; kind tells the session which of the two lists the
    // returned one replaces. Without a returned list nothing is repainted.
    if (std::optional<NameListModel> list = cdlgS12::ShowForm(this, lib_, kind)) {
        afterStep(session_.NamesChanged(kind, *list));
    }
}

} // namespace tarvek::anchor::forms
