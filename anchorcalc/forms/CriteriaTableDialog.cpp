/*
 * Builds and runs a dialog around one table of numeric criteria, laid out from a shape description
 * and used either to edit the table or to pick one value from it. The constructor builds the grid,
 * the drawing area and the entry checks; the subclass then calls finish(), which reads the values
 * through place() and draws the texts. In an editor, cell entries go through place() into the
 * subclass's copy, and onOk() has save() store that copy. In a picker the value box holds the
 * result, and onOk() passes its number to pick().
 */
#include "anchorcalc/forms/CriteriaTableDialog.h"

#include "anchorcalc/engine/CriteriaPicks.h"
#include "anchorcalc/engine/basAnchor.h"
#include "common/forms/DialogButtons.h"
#include "common/forms/EntryChecks.h"
#include "common/forms/WindowGeometry.h"
#include "common/vbformat.h"
#include "platform/widgets/CommonControl.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/SpreadGrid.h"
#include "platform/widgets/TextBox.h"
#include "platform/widgets/VbColor.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace tarvek::anchor::forms {

namespace kit = CriteriaDialogKit;

namespace {

// Where the reference lines start on the drawing area, and how far below
// them the picker's line lies.
constexpr double kReferenceLine = 0.3;
constexpr double kPickLine = kReferenceLine + 1.9;

} // namespace

// No values can be filled in here: place() is pure virtual and the subclass's overrides are not
// reachable while this constructor runs, so such calls appear only inside lambdas that run later.
// The shape is held by reference and has to outlive the dialog.
CriteriaTableDialog::CriteriaTableDialog(QWidget* parent, clsAnchor& lib, const CriteriaTableShape& shape, bool picker)
    : QDialog(parent), lib_(lib), shape_(shape), picker_(picker), checks_(new tarvek::forms::EntryChecks(this))
{
    setObjectName(QString::fromUtf8(shape.name));
    setWindowTitle(QString::fromUtf8(shape.caption));
    setFont(kit::DialogFont());

    auto* layout = new QVBoxLayout(this);
    top_ = new QVBoxLayout;
    layout->addLayout(top_);
    grid_ = new widgets::SpreadGrid(this);
    grid_->setObjectName(QStringLiteral("sprValue"));
    buildGrid();
    layout->addWidget(grid_, 0, Qt::AlignLeft);
    area_ = new widgets::PictureBox(this);
    area_->setObjectName(QString::fromUtf8(shape.areaName));
    area_->setFont(font());
    // The cell is measured after the area has its font, because the text positions are counted in
    // units of it.
    cell_ = kit::MeasureCharGrid(*area_);
    layout->addWidget(area_, 0, Qt::AlignLeft);
    layout->addStretch(1);
    const tarvek::forms::OkCancelRow row = tarvek::forms::MakeOkCancelRow(this, kit::ConfirmCaption(picker));
    okButton_ = row.ok;
    okButton_->setDefault(true);
    layout->addLayout(row.row);
    // OK goes to onOk() and not straight to accept(), so a refused entry or a failed save can keep
    // the window open.
    connect(okButton_, &QPushButton::clicked, this, &CriteriaTableDialog::onOk);

    imTxtValue_ = new widgets::TextBox(area_);
    imTxtValue_->setObjectName(QStringLiteral("imTxtValue"));
    imTxtValue_->setAlignment(Qt::AlignRight);
    imTxtValue_->resize(widgets::twipsToPixels(0, 0, 810, 300).size());
    kit::SelectTextOnFocus(*imTxtValue_);

    if (picker_) {
        kit::MakeReadOnly(*grid_);
        connect(grid_, &widgets::SpreadGrid::clicked, this, &CriteriaTableDialog::onCellClicked);
        checks_->add(*imTxtValue_, [this] { return checkValueBox(); });
        imTxtValue_->setLeaveCheck([this](widgets::TextBox& box) { return checks_->leave(box); });
        // 2.2 + 1.3 = 3.5 lines, for the references and the value line. A subclass can replace
        // this with setAreaLines(), but only before finish() reads it.
        areaLines_ = kPickLine + 1.3;
    } else {
        imTxtValue_->hide();
        const auto isValue = [this](int col, int row) {
            return std::find(shape_.values.begin(), shape_.values.end(), std::pair{col, row}) != shape_.values.end();
        };
        // A cell outside shape_.values gets a null rule. The other two callbacks write a value
        // into the subclass's copy and show the copy's value in the grid again.
        cells_ = new kit::CheckedCells(
            *grid_, *checks_, lib_,
            [this, isValue](int col, int row) { return isValue(col, row) ? &shape_.cellRule : nullptr; },
            [this](int col, int row, float value) { place(col, row) = value; },
            [this](int col, int row) { grid_->setNumber(col, row, place(col, row)); }, shape_.blankAsZero);
        areaLines_ = kReferenceLine + 2.2;
    }
}

// Sets sizes, labels and cell types only, since no value can be read yet. Columns and rows count
// from 1 and the size vectors from 0, hence the - 1; where a vector is shorter than the grid, the
// remaining columns or rows keep the grid's own size.
void CriteriaTableDialog::buildGrid()
{
    widgets::SpreadGrid& g = *grid_;
    widgets::CommonControl::SetSpreadStyle(g);
    g.setMaxCols(shape_.cols);
    g.setMaxRows(shape_.rows);
    kit::HideGridHeaders(g, !shape_.columnHeader, true);
    for (int c = 1; c <= shape_.cols && c <= static_cast<int>(shape_.columnChars.size()); ++c) {
        g.setColumnWidthChars(c, shape_.columnChars[static_cast<std::size_t>(c - 1)]);
    }
    for (int r = 1; r <= shape_.rows && r <= static_cast<int>(shape_.rowPoints.size()); ++r) {
        g.setRowHeightPoints(r, shape_.rowPoints[static_cast<std::size_t>(r - 1)]);
    }
    for (const CriteriaTableShape::Label& l : shape_.labels) {
        const QString text = QString::fromUtf8(l.text);
        // Labels of row 0 go to the header row and skip the cell formatting below.
        if (l.row == 0) {
            g.setHeaderText(0, l.col, text);
            g.setHeaderSpan(0, l.col, 1, l.colSpan);
            continue;
        }
        kit::SetLabelCell(g, l.col, l.row, text);
        // A one-line label is never cut: its column grows to hold it.
        if (l.colSpan == 1 && l.rowSpan == 1) {
            const int needed = QFontMetrics(g.view()->font()).horizontalAdvance(text) + 8;
            g.setColumnWidth(l.col, std::max(g.columnWidth(l.col), needed));
        }
        if (l.colSpan > 1 || l.rowSpan > 1) {
            g.setCellSpan(l.col, l.row, l.colSpan, l.rowSpan);
        }
        if (l.centred) {
            g.setAlignment(l.col, l.row, Qt::AlignCenter);
        }
    }
    for (const auto& [c, r] : shape_.values) {
        kit::SetOpenNumberCell(g, c, r, shape_.decimals);
        g.setLocked(c, r, false);
    }
    g.setProtect(true);
}

// The order matters: the grid is filled and fitted first because its width feeds the width of the
// area, and the window is sized last, around both.
void CriteriaTableDialog::finish(const std::array<std::string, 2>& reference, int areaWidth)
{
    grid_->setRedraw(false);
    for (const auto& [c, r] : shape_.values) {
        grid_->setNumber(c, r, place(c, r));
    }
    grid_->setRedraw(true);
    if (!shape_.values.empty()) {
        grid_->setActiveCell(shape_.values.front().first, shape_.values.front().second);
    }
    kit::FitGridToCells(*grid_);
    grid_->setFixedSize(grid_->size());

    // The area is as wide as its longest line and as high as its lines.
    const int width =
        std::max({areaWidth, grid_->width(),
                  kit::TextRight(*area_, cell_, shape_.titleCol, QString::fromStdString(reference[0])),
                  kit::TextRight(*area_, cell_, shape_.editionCol, QString::fromStdString(reference[1]))});
    area_->setMinimumSize(width + 8, kit::GridPoint(cell_, 0, areaLines_).y());
    area_->resize(area_->minimumSize());
    drawReference(reference, kReferenceLine);

    if (picker_) {
        const kit::EntryRule rule = boxRule();
        kit::DrawText(*area_, cell_, 4, kPickLine + 0.2, QString::fromUtf8(shape_.pickLabel));
        // Any UnitFlag other than 0 shows N/mm2.
        if (shape_.unitCol > 0) {
            kit::DrawText(*area_, cell_, shape_.unitCol, kPickLine + 0.2,
                          QStringLiteral("(") +
                              (lib_.State().UnitFlag == 0 ? QStringLiteral("kgf/cm2") : QStringLiteral("N/mm2")) +
                              QStringLiteral(")   "));
        }
        // The case's value is rounded through the box's format first, so picked_ and the shown
        // text start from the same number.
        picked_ = CriteriaPicks::RoundThrough(caseValue(), rule.format.c_str());
        imTxtValue_->setText(kit::ShownText(picked_, rule));
        kit::PlaceControl(*area_, cell_, *imTxtValue_, 11, kPickLine);
        imTxtValue_->setFocus();
    }
    adjustSize();
    tarvek::forms::ResizableAndRemembered(*this, QString::fromUtf8(shape_.name));
}

void CriteriaTableDialog::drawReference(const std::array<std::string, 2>& reference, double line)
{
    kit::DrawText(*area_, cell_, shape_.refCol, line, QStringLiteral("参考文献："));
    kit::DrawText(*area_, cell_, shape_.titleCol, line, QString::fromStdString(reference[0]));
    kit::DrawText(*area_, cell_, shape_.editionCol, line + 1, QString::fromStdString(reference[1]));
}

// Copies a clicked value cell into the box; clicks on other cells do nothing. The number goes
// through the box's format before the text is made from it, so picked_ and the text carry the same
// rounding. A cell without a number counts as 0.
void CriteriaTableDialog::onCellClicked(int col, int row)
{
    if (std::find(shape_.values.begin(), shape_.values.end(), std::pair{col, row}) == shape_.values.end()) {
        return;
    }
    grid_->setActiveCell(col, row);
    const kit::EntryRule rule = boxRule();
    picked_ = static_cast<float>(vb::FormatValue(grid_->number(col, row).value_or(0.0), rule.format));
    imTxtValue_->setText(
        QString::fromStdString(basAnchor::FormatAligned(picked_, rule.format, rule.integerWidth, rule.decimalWidth)));
}

// boxRule() is asked anew at each check, so a subclass's rule may depend on its current state.
bool CriteriaTableDialog::checkValueBox()
{
    return kit::CheckEntry(*imTxtValue_, boxRule(), picked_, lib_);
}

// By default the opener gets the box's text exactly as it stands; the value is there for overrides
// that build their own text.
QString CriteriaTableDialog::pickedTextFor(float /*value*/) const
{
    return imTxtValue_->text();
}

// The registered checks run first, and a failure there skips the cell check. cells_ is null in a
// picker.
bool CriteriaTableDialog::readyForOk()
{
    return checks_->readyForOk() && (cells_ == nullptr || cells_->readyForOk());
}

// okFlag_ becomes -1 only just before accept(), so each early return leaves it unset and the
// window open.
void CriteriaTableDialog::onOk()
{
    if (!readyForOk()) {
        return;
    }
    if (picker_) {
        const float value = kit::BoxValue(*imTxtValue_);
        // pick() runs before pickedTextFor(), so an override of the latter can use what pick() has
        // stored.
        pick(value);
        pickedText_ = pickedTextFor(value);
        okFlag_ = -1;
        accept();
        return;
    }
    // Tested after readyForOk(), when the cell entries have been accepted, since it compares
    // values within the copy.
    if (const std::optional<std::string> error = rangeError()) {
        lib_.Sink().show(Message{*error, "入力エラー", MessageIcon::Exclamation});
        return;
    }
    if (!save()) {
        // The library has shown why; the edits stay for another try.
        return;
    }
    okFlag_ = -1;
    accept();
}

} // namespace tarvek::anchor::forms
