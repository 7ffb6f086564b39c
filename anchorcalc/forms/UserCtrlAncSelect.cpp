/*
 * Shows the listed methods' tendon types as grid rows and writes the user's ticks back into the
 * list. FillGrid flattens the two-level list into rows and records in rowMethod_ and rowType_
 * where each row came from; the click handler uses these to find the item again. Showing the
 * control refills the grid, so the list and the selection type have to be set before that. Two
 * flags, loading_ and updating_, keep changes made by the code from being taken for clicks. The
 * host learns of clicks through two signals and then reads the list or the click fields.
 */
#include "anchorcalc/forms/UserCtrlAncSelect.h"

#include "anchorcalc/engine/CSelectAncList.h"
#include "anchorcalc/engine/basSelectAnc.h"
#include "platform/widgets/CommonControl.h"
#include "platform/widgets/SpreadGrid.h"
#include "platform/widgets/VbColor.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace tarvek::anchor::forms {
namespace {

// Grid columns count from 1, as the header loop does with its col - 1.
enum Column { kKind = 1, kMethod = 2, kCheck = 3, kType = 4, kExplain = 5 };
constexpr double kRowHeight = 11.5;

} // namespace

UserCtrlAncSelect::UserCtrlAncSelect(QWidget* parent) : QWidget(parent)
{
    using widgets::twipsToPixels;
    setObjectName(QStringLiteral("UserCtrlAncSelect"));
    designHeight_ = twipsToPixels(8115);

    // The note at the top right, the grid below it taking what room there is.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(twipsToPixels(60), twipsToPixels(60), twipsToPixels(60), 0);
    SprdAncSelect_ = new widgets::SpreadGrid(this);
    SprdAncSelect_->setObjectName(QStringLiteral("SprdAncSelect"));
    SprdAncSelect_->setMaxCols(5);
    SprdAncSelect_->setMaxRows(0);
    SprdAncSelect_->setBlockSelection(false);
    SprdAncSelect_->setColumnHidden(0, true);
    const QString headers[] = {QStringLiteral("鋼材名"), QStringLiteral("工法名"), QStringLiteral("選択"),
                               QStringLiteral("規格名"), QStringLiteral("  ")};
    const int widths[] = {100, 190, 40, 110, 50};
    for (int col = 1; col <= 5; ++col) {
        SprdAncSelect_->setHeaderText(0, col, headers[col - 1]);
        SprdAncSelect_->setColumnWidth(col, widths[col - 1]);
    }

    LblComment_ = new QLabel(this);
    LblComment_->setObjectName(QStringLiteral("LblComment"));
    LblComment_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(LblComment_);
    layout->addWidget(SprdAncSelect_, 1);

    // The choice of the selection type lies outside the visible area: the
    // host decides it.
    auto* frame = new QGroupBox(QStringLiteral("アンカー選定方法"), this);
    // The frame is not in the layout, so its position has to be set by hand.
    frame->setGeometry(twipsToPixels(8190, 360, 3800, 900));
    auto* options = new QVBoxLayout(frame);
    OptAncSelection_ = new QButtonGroup(this);
    auto* several = new QRadioButton(QStringLiteral("複数のアンカーを選んで概算工事費算出"), frame);
    several->setObjectName(QStringLiteral("OptAncSelection_1"));
    auto* one = new QRadioButton(QStringLiteral("1本を選んで概算工事費算出"), frame);
    one->setObjectName(QStringLiteral("OptAncSelection_0"));
    // The ids equal the selection types, which lets showEvent find the button by selectType_.
    OptAncSelection_->addButton(one, 0);
    OptAncSelection_->addButton(several, 1);
    options->addWidget(several);
    options->addWidget(one);
    frame->hide();

    connect(SprdAncSelect_, &widgets::SpreadGrid::buttonClicked, this, &UserCtrlAncSelect::SprdAncSelect_ButtonClicked);
}

void UserCtrlAncSelect::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
}

void UserCtrlAncSelect::showEvent(QShowEvent* event)
{
    // Click signals raised while the grid and the option are being set must not reach the list.
    loading_ = true;
    FillGrid();
    // A type other than 0 or 1 has no button and leaves the option as it is; the note below treats
    // every value but 0 as several.
    if (QAbstractButton* option = OptAncSelection_->button(selectType_)) {
        option->setChecked(true);
    }
    loading_ = false;
    LblComment_->setText(selectType_ == 0 ? QStringLiteral("☆ 1規格のみ選択") : QStringLiteral("☆ 複数選択可能"));
    widgets::CommonControl::SetSpreadStyle(*SprdAncSelect_);
    // At least the height the host asked for; every column whole.
    SprdAncSelect_->setMinimumHeight(ctrlSizeHeight_ > 0 ? widgets::twipsToPixels(ctrlSizeHeight_) : designHeight_);
    // Has to follow FillGrid, since the widths depend on the texts, and precede fullWidth, which
    // sums up the result.
    SprdAncSelect_->fitColumnsToTexts();
    SprdAncSelect_->setMinimumWidth(SprdAncSelect_->fullWidth());
    QWidget::showEvent(event);
}

void UserCtrlAncSelect::FillGrid()
{
    widgets::SpreadGrid& grid = *SprdAncSelect_;
    grid.setRedraw(false);
    // Emptied together with the rows, so that entry row - 1 always belongs to the grid row.
    // Without a list the grid stays empty.
    rowMethod_.clear();
    rowType_.clear();
    grid.setMaxRows(0);
    if (list_ != nullptr) {
        int row = 0;
        std::int16_t previousKind = 0;
        for (std::int16_t i = 1; i <= list_->Count(); ++i) {
            const auto& method = list_->Item(i);
            const auto& types = *method->PCTypeList();
            for (std::int16_t j = 1; j <= types.Count(); ++j) {
                const auto& type = types.Item(j);
                ++row;
                grid.setMaxRows(row);
                grid.setRowHeightPoints(row, kRowHeight);
                grid.setCellType(kKind, row, widgets::CellType::StaticText);
                grid.setCellType(kMethod, row, widgets::CellType::StaticText);
                grid.setCellType(kCheck, row, widgets::CellType::CheckBox);
                grid.setCellType(kType, row, widgets::CellType::StaticText);
                // The kind is written only where it differs from the row above, across methods
                // too: kinds 1, 1, 2, 1 give texts in rows 1, 3 and 4.
                if (type->KouhouTypeNo != previousKind) {
                    grid.setText(kKind, row, QString::fromStdString(basSelectAnc::GetPCTypeName(type->KouhouTypeNo)));
                }
                previousKind = type->KouhouTypeNo;
                // The method's name stands only on the row of its first type.
                if (j == 1) {
                    grid.setText(kMethod, row, QString::fromStdString(method->AncName));
                }
                grid.setChecked(kCheck, row, type->IsCheck);
                grid.setText(kType, row, QString::fromStdString(type->PCName));
                if (method->IsEikyuu) {
                    grid.setCellType(kExplain, row, widgets::CellType::Button);
                    grid.setCaption(kExplain, row, QStringLiteral("説明"));
                } else {
                    grid.setCellType(kExplain, row, widgets::CellType::StaticText);
                    grid.setAlignment(kExplain, row, Qt::AlignCenter);
                    grid.setText(kExplain, row, QStringLiteral("-"));
                }
                // With 2 types in the first method and 3 in the second, row 4 maps to method 2,
                // type 2. The entry is added after the cells are set, so a click signal from
                // setChecked finds no entry for its row and is ignored, even when FillGrid is
                // called directly.
                rowMethod_.push_back(i);
                rowType_.push_back(j);
            }
        }
    }
    grid.setRedraw(true);
}

void UserCtrlAncSelect::SprdAncSelect_ButtonClicked(int col, int row)
{
    if (loading_ || updating_ || list_ == nullptr || row < 1 || row > static_cast<int>(rowMethod_.size())) {
        return;
    }
    // The recorded positions hold only while the list keeps its order; after a change to it the
    // grid must be filled again.
    const auto& method = list_->Item(static_cast<std::int16_t>(rowMethod_[static_cast<std::size_t>(row - 1)]));
    if (col == kCheck) {
        // Read before the loops below clear every check cell, this one included.
        const bool ticked = SprdAncSelect_->isChecked(kCheck, row);
        if (selectType_ == 0) {
            // Single choice: all marks are cleared, then the clicked one gets its new state. With
            // row 2 ticked, a click on row 5 leaves only row 5; unticking the ticked row leaves
            // none.
            for (const auto& m : *list_) {
                for (const auto& t : *m->PCTypeList()) {
                    t->IsCheck = false;
                }
            }
            // Setting check cells may signal again, and the handler would then run inside itself.
            updating_ = true;
            for (int r = 1; r <= SprdAncSelect_->maxRows(); ++r) {
                SprdAncSelect_->setChecked(kCheck, r, false);
            }
            SprdAncSelect_->setChecked(kCheck, row, ticked);
            updating_ = false;
        }
        // Written for both selection types and before the signal, so a receiver already sees the
        // new state in the list.
        method->PCTypeList()->Item(static_cast<std::int16_t>(rowType_[static_cast<std::size_t>(row - 1)]))->IsCheck =
            ticked;
        emit ClickCheckMark();
    } else if (col == kExplain) {
        // Both values are stored before the signal, as the receiver gets no arguments and has to
        // read them from here.
        clickAncNo_ = method->AncNo;
        clickAncKata_ = static_cast<std::int16_t>(rowMethod_[static_cast<std::size_t>(row - 1)]);
        emit ClickKaisetuButton();
    }
}

} // namespace tarvek::anchor::forms
