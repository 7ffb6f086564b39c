/*
 * Runs the diameter dialog as a thin view over session_. The constructor opens the session, paints
 * its first view and only then connects the signals, so a failed open leaves a dialog without
 * handlers. Changed cells go through edits_ to editCell, ticks in row 1 go straight to the
 * session, and a new method or type goes through methodChosen or typeChosen to afterStep, which
 * repaints. painting_ mutes the two switch handlers while the dialog sets selections itself;
 * shownMethod_ and shownType_ remember what to return to when pending edits are refused. Those
 * edits have to pass takeUnchecked before a switch or a save.
 */
#include "anchorcalc/forms/cdlgS2.h"

#include "anchorcalc/engine/clsAnchor.h"
#include "anchorcalc/forms/TendonMasterKit.h"
#include "anchorcalc/forms/cdlgS20.h"
#include "common/forms/DialogButtons.h"
#include "common/forms/EntryChecks.h"
#include "common/forms/QtText.h"
#include "common/forms/WindowGeometry.h"
#include "platform/widgets/CommonControl.h"
#include "platform/widgets/SpreadGrid.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

#include <memory>

namespace tarvek::anchor::forms {

using tarvek::forms::qs;
using tarvek::forms::u8;

namespace {

// Grid columns and rows count from 1, session indexes from 0: column 6 is drilling type index 6 -
// 4 = 2, and row 5 is tendon slot 5 - 2 = 3. Columns 1 to 3 carry the captions of the tendon.
constexpr int kFirstDiameterColumn = 4; // drilling type 1
constexpr int kChoiceRow = 1;
constexpr int kFirstTendonRow = 2;
// Rows shown without scrolling: the choice row and twenty tendons.
constexpr int kShownRows = kTendonRowCapacity + 1;
// Bytes a diameter cell takes: enough for any number typed by mistake, which
// the session then refuses with its message.
constexpr int kDiameterEntryBytes = 12;

namespace master = TendonMasterKit;

} // namespace

// edits_ stays null after a failed open. methodChosen, typeChosen and OKButton_Click dereference
// it, so they are connected only past that early return.
cdlgS2::cdlgS2(QWidget* parent, clsAnchor& lib)
    : QDialog(parent), lib_(lib), session_(lib.DrillingMaster()), checks_(new tarvek::forms::EntryChecks(this))
{
    setObjectName(QStringLiteral("cdlgS2"));
    auto* layout = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    cboTendon_ = master::AddSteelList(*this, *top);
    top->addStretch();
    layout->addLayout(top);

    const master::TypeOptionButtons typeOptions = master::MakeTypeOptions(*this);
    frame1_ = typeOptions.frame;
    types_ = typeOptions.group;
    optType_ = typeOptions.options;
    layout->addWidget(frame1_);

    grid_ = new widgets::SpreadGrid(this);
    grid_->setObjectName(QStringLiteral("vaSpread1"));
    widgets::CommonControl::SetSpreadStyle(*grid_);
    grid_->setMaxCols(kDrillingSpreadColumns);
    grid_->setBlockSelection(false);
    grid_->setHeaderText(0, 1, QStringLiteral("対象"));
    grid_->setHeaderText(0, 2, QStringLiteral("呼び名"));
    grid_->setHeaderText(0, 3, QStringLiteral("見かけの周長\nU (mm)"));
    layout->addWidget(grid_, 1);

    auto* cmdEntry = new QPushButton(QStringLiteral("削孔種名設定"), this);
    cmdEntry->setObjectName(QStringLiteral("cmdEntry"));
    const tarvek::forms::OkCancelRow buttons = tarvek::forms::MakeOkCancelRow(this);
    buttons.row->insertWidget(0, cmdEntry);
    layout->addLayout(buttons.row);

    const DrillingOpening opening = session_.Open(lib_.State().EditorIndex);
    if (opening.Failed) {
        failed_ = true;
        master::ShowRefusal(lib_, opening.View.Grid.Refusal);
        return;
    }
    setWindowTitle(qs(opening.Caption));
    {
        QScopedValueRollback<bool> painting(painting_, true);
        master::PaintList(*cboTendon_, opening.Steels.Items, opening.Steels.SelectedIndex);
    }
    shownMethod_ = opening.Steels.SelectedIndex;
    // With no steels there is nothing to edit, save or name, so the options, the grid, OK and the
    // name button are switched off.
    const bool hasSteels = opening.Steels.HasSteels;
    frame1_->setEnabled(hasSteels);
    grid_->setEnabled(hasSteels);
    buttons.ok->setEnabled(hasSteels);
    cmdEntry->setEnabled(hasSteels);
    paintView(opening.View);

    connect(cboTendon_, &QComboBox::currentIndexChanged, this, &cdlgS2::methodChosen);
    connect(types_, &QButtonGroup::idClicked, this, &cdlgS2::typeChosen);
    connect(grid_, &widgets::SpreadGrid::buttonClicked, this, [this](int col, int row) {
        if (row != kChoiceRow || col < kFirstDiameterColumn || col > kDrillingSpreadColumns) {
            return;
        }
        // The session answers a tick with the whole row, so ticking one type can also change
        // another box. A click in column 6 passes type index 2.
        paintChoiceRow(session_.TickDrillingType(static_cast<std::int16_t>(col - kFirstDiameterColumn),
                                                 grid_->isChecked(col, row)));
    });
    edits_ =
        std::make_unique<master::GridEdits>(*grid_, *this, [this](int col, int row) { return editCell(col, row); });
    connect(grid_, &widgets::SpreadGrid::keyPressed, this,
            [this](int key, Qt::KeyboardModifiers) { widgets::CommonControl::ClearSpreadSelection(*grid_, key); });
    // Row 1 must name one drilling type before the focus may leave the
    // grid; a refusal holds the focus there, so that the press on OK (or
    // another control) that took it does nothing more.
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        const auto inGrid = [this](const QWidget* w) { return w == grid_ || grid_->isAncestorOf(w); };
        // focusChanged is emitted for the whole application. Moves to or from another program (one
        // side null), into another window such as a message box, or within the grid are passed
        // over, and so is leaving for Cancel.
        if (old == nullptr || now == nullptr || now->window() != this || !inGrid(old) || inGrid(now) ||
            tarvek::forms::EntryChecks::leavingForCancel(*grid_)) {
            return;
        }
        const DrillingChoiceCheck check = session_.CheckDrillingChoice();
        if (check.Result > 0) {
            return;
        }
        paintChoiceRow(check.Row);
        master::ShowRefusal(lib_, check.Refusal);
        // Giving the focus back runs this handler again, but the new widget then lies in the grid
        // and the first test returns.
        grid_->setFocus();
        checks_->refusedIn(*grid_);
    });
    connect(buttons.ok, &QPushButton::clicked, this, &cdlgS2::OKButton_Click);
    connect(cmdEntry, &QPushButton::clicked, this, &cdlgS2::cmdEntry_Click);

    adjustSize();
    tarvek::forms::ResizableAndRemembered(*this, QStringLiteral("cdlgS2"));
}

cdlgS2::~cdlgS2()
{
    // The grid goes with the dialog's base: no check may run on it then.
    disconnect(focusWatch_);
}

void cdlgS2::ShowForm(QWidget* parent, clsAnchor& lib)
{
    // No tendon kind at the editor's position: nothing to show.
    master::ShowUnlessFailed<cdlgS2>(parent, lib, "削孔径の登録を開けませんでした。");
}

// Redraws the options and the whole grid from the view, but takes the diameters and the ticks from
// session_. The view must therefore describe the session's present state.
void cdlgS2::paintView(const DrillingView& view)
{
    // The guard puts back the value it found, so a caller that had already set painting_ stays
    // muted afterwards.
    QScopedValueRollback<bool> painting(painting_, true);
    master::PaintTypeOptions(optType_, view.Types);
    // The same number is the button's id in types_ and its index in optType_; typeChosen relies on
    // that when it restores the option.
    shownType_ = view.Types.Selected;
    if (QAbstractButton* selected = types_->button(view.Types.Selected)) {
        selected->setChecked(true);
    }

    const TendonSpreadModel& model = view.Grid;
    grid_->setRedraw(false);
    grid_->setMaxRows(model.RowCount);
    grid_->clearBlock(-1, -1, -1, -1);
    const QColor headingColour = grid_->style().headerBack;
    const auto& diameters = session_.Diameters();
    // The smaller of RowCount and the rows supplied ends the loop; a grid row beyond the supplied
    // ones just stays cleared.
    for (int r = 1; r <= model.RowCount && r <= static_cast<int>(model.Rows.size()); ++r) {
        const TendonSpreadRow& row = model.Rows[static_cast<std::size_t>(r - 1)];
        if (r == kChoiceRow) {
            grid_->setText(0, r, QStringLiteral(" "));
        } else if (row.Heading) {
            grid_->setText(0, r, qs(*row.Heading));
        }
        for (int c = 1; c <= kDrillingSpreadColumns && c <= static_cast<int>(row.Cells.size()); ++c) {
            const TendonSpreadCell& cell = row.Cells[static_cast<std::size_t>(c - 1)];
            // Tick cells get neither text nor background here; paintChoiceRow writes their state
            // after the loop.
            if (cell.IsCheckBox) {
                grid_->setCellType(c, r, widgets::CellType::CheckBox);
                grid_->setAlignment(c, r, Qt::AlignCenter);
                grid_->setLocked(c, r, false);
                continue;
            }
            // Columns 1 to 3, and the cells of row 1 that are no tick box, are for display only.
            // Column 3 holds the perimeter and is aligned to the right like the diameters.
            if (c < kFirstDiameterColumn || r == kChoiceRow) {
                grid_->setCellType(c, r, widgets::CellType::StaticText);
                grid_->setAlignment(c, r, (c == 3 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
                grid_->setLocked(c, r, true);
                grid_->setText(c, r, qs(cell.Text));
            } else {
                grid_->setCellType(c, r, widgets::CellType::Edit);
                grid_->setMaxBytes(c, r, kDiameterEntryBytes);
                grid_->setAlignment(c, r, Qt::AlignRight | Qt::AlignVCenter);
                grid_->setLocked(c, r, row.Lock == TendonRowLock::Locked);
                // The session's diameters, not the fill's texts: after a
                // failed switch they hold what was typed since.
                const std::size_t slot = static_cast<std::size_t>(r - kFirstTendonRow);
                // Row 2 reads slot 0. A row beyond the session's diameters counts as 0, and 0 is
                // shown as an empty cell: with 115 in diameters[1][1], column 5 of row 3 shows
                // 115.
                const std::int16_t mm = slot < diameters.size()
                                            ? diameters[slot][static_cast<std::size_t>(c - kFirstDiameterColumn)]
                                            : std::int16_t{0};
                grid_->setText(c, r, mm == 0 ? QString() : QString::number(mm));
            }
            grid_->setBackColor(c, r, cell.HeadingColour ? headingColour : QColor());
        }
    }
    // Has to come after the loop, which has cleared the grid and given row 1 its check boxes.
    paintChoiceRow(session_.ChoiceRow());
    paintHeadings(view.Headings);
    grid_->setRedraw(true);
}

// Also called alone after a rename, which leaves the diameters in the grid untouched. The grid is
// fitted last, once the header texts are in place.
void cdlgS2::paintHeadings(const SakuHeadersModel& headings)
{
    for (int d = 0; d < kDrillingTypeCount; ++d) {
        grid_->setHeaderText(0, kFirstDiameterColumn + d, qs(headings.Headings[static_cast<std::size_t>(d)]));
    }
    grid_->setHeaderRowHeight(0, -1);
    master::FitGridToRows(*grid_, kShownRows);
}

void cdlgS2::paintChoiceRow(const DrillingChoiceRow& row)
{
    // A view without rows has no row 1 to tick.
    if (grid_->maxRows() < kChoiceRow) {
        return;
    }
    for (int d = 0; d < kDrillingTypeCount; ++d) {
        grid_->setChecked(kFirstDiameterColumn + d, kChoiceRow, row[static_cast<std::size_t>(d)]);
    }
}

// Passes one changed text to the session and writes the session's own text back, whether the entry
// was accepted or not. Cells outside the diameter block, such as those of row 1 (slot 1 - 2 = -1),
// count as accepted.
bool cdlgS2::editCell(int col, int row)
{
    const int slot = row - kFirstTendonRow;
    if (col < kFirstDiameterColumn || col > kDrillingSpreadColumns || slot < 0 ||
        slot >= static_cast<int>(session_.Diameters().size())) {
        return true;
    }
    const DiameterEdit edit =
        session_.EditDiameter(static_cast<std::int16_t>(slot), static_cast<std::int16_t>(col - kFirstDiameterColumn),
                              u8(grid_->text(col, row)));
    grid_->setText(col, row, qs(edit.CellText));
    if (!edit.Accepted) {
        master::HoldRefusedCell(*grid_, *checks_, lib_, edit.Refusal, col, row);
        return false;
    }
    checks_->acceptedIn(*grid_);
    return true;
}

// Ends both kinds of switch. The view is repainted after a failure too, which sets the type option
// to the one the step's view names. step.Row is drawn last and so replaces the ticks paintView
// took from ChoiceRow().
void cdlgS2::afterStep(const DrillingStep& step)
{
    switch (step.Status) {
    case DrillingStepStatus::SaveFailed: // the catalogue's box has been shown; nothing changed
    case DrillingStepStatus::ChoiceRefused:
    case DrillingStepStatus::FillFailed:
    case DrillingStepStatus::Done:
        master::ShowRefusal(lib_, step.Refusal);
        break;
    }
    paintView(step.View);
    paintChoiceRow(step.Row);
}

// The order matters: edits of the shown grid are checked before the session is asked to switch,
// and the list goes back to shownMethod_ when a cell is refused or the step does not end as Done.
void cdlgS2::methodChosen(int index)
{
    // A combo box reports -1 when nothing is selected.
    if (painting_ || index < 0) {
        return;
    }
    if (!edits_->takeUnchecked()) {
        // setCurrentIndex emits currentIndexChanged again; without the guard, putting the list
        // back would start another switch.
        QScopedValueRollback<bool> painting(painting_, true);
        cboTendon_->setCurrentIndex(shownMethod_);
        return;
    }
    DrillingStep step;
    {
        // The inner block ends the wait cursor before afterStep shows a refusal.
        const master::WaitCursor waiting(*this);
        step = session_.ChooseMethod(static_cast<std::int16_t>(index));
    }
    if (step.Status == DrillingStepStatus::Done) {
        shownMethod_ = index;
    } else {
        QScopedValueRollback<bool> painting(painting_, true);
        cboTendon_->setCurrentIndex(shownMethod_);
    }
    afterStep(step);
}

// Needs no restoring of its own after a failed step, unlike methodChosen: afterStep repaints, and
// paintView both checks the right button and updates shownType_.
void cdlgS2::typeChosen(int type)
{
    if (painting_) {
        return;
    }
    if (!edits_->takeUnchecked()) {
        QScopedValueRollback<bool> painting(painting_, true);
        optType_[static_cast<std::size_t>(shownType_)]->setChecked(true);
        return;
    }
    DrillingStep step;
    {
        const master::WaitCursor waiting(*this);
        step = session_.ChooseTendonType(static_cast<std::int16_t>(type));
    }
    afterStep(step);
}

void cdlgS2::OKButton_Click()
{
    // readyForOk is asked first; when it says no, the pending edits are not checked by this click
    // and the dialog stays open.
    if (!checks_->readyForOk() || !edits_->takeUnchecked()) {
        return;
    }
    const DrillingMasterSession::SaveResult saved = session_.Save();
    // Drawn before the result is looked at, so the ticks match the session when a refusal is
    // shown.
    paintChoiceRow(saved.Row);
    if (saved.Status != kWriteDone) {
        // A refused choice is said here; a catalogue failure has said why.
        master::ShowRefusal(lib_, saved.Refusal);
        return;
    }
    accept();
}

// The name dialog works on this same session_, so no reload is needed after a rename. An empty
// result leaves the old headings in place.
void cdlgS2::cmdEntry_Click()
{
    if (std::optional<SakuHeadersModel> headings = cdlgS20::ShowForm(this, lib_, session_)) {
        paintHeadings(*headings);
    }
}

} // namespace tarvek::anchor::forms
