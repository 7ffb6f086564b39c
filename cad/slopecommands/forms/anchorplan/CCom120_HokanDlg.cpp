#include "cad/slopecommands/forms/anchorplan/CCom120_HokanDlg.h"

#include "cad/slopecommands/engine/anchorplan/Anchor.h"
#include "cad/slopecommands/engine/anchorplan/HokanDetailRows.h"
#include "cad/slopecommands/forms/anchorplan/PlanExplanations.h"
#include "cad/slopecommands/forms/common/CColorTextButton.h"
#include "cad/slopecommands/forms/common/GridCells.h"
#include "platform/widgets/SpreadGrid.h"

#include <QAbstractItemView>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace tarvek::cad::slope {
namespace {

QColor hokanDlgColor(const HokanDetailRgb& c)
{
    return QColor(c.r, c.g, c.b);
}

Qt::Alignment hokanDlgAlign(HokanDetailAlign align)
{
    switch (align) {
    case HokanDetailAlign::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case HokanDetailAlign::Center:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case HokanDetailAlign::Left:
        break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

} // namespace

CCom120_HokanDlg::CCom120_HokanDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("補間詳細情報"));
    grid_ = new widgets::SpreadGrid(this);
    grid_->setObjectName(QStringLiteral("hokanDetailGrid"));
    grid_->setMaxCols(kHokanDetailColumnCount);
    grid_->setMaxRows(0);
    kaisetu_ = new CColorTextButton(QStringLiteral("補間方法について"), this);
    close_ = new QPushButton(QStringLiteral("閉じる"), this);
    close_->setAutoDefault(false);
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);
    connect(kaisetu_, &QPushButton::clicked, this, [this] { ShowPlanExplanation(PlanExplanation::Hokan, this); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(kaisetu_);
    buttons->addStretch(1);
    buttons->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid_, 1);
    layout->addLayout(buttons);
    // 633 x 290 dialog units of the 9-point form font.
    resize(950, 470);
}

CCom120_HokanDlg::~CCom120_HokanDlg() = default;

void CCom120_HokanDlg::SetAncData(CAncArray* anchors, int narabi, int topRow)
{
    anchors_ = anchors;
    narabi_ = narabi;
    topRow_ = topRow;
}

void CCom120_HokanDlg::showEvent(QShowEvent* event)
{
    if (!shown_) {
        shown_ = true;
        ShowList();
        if (auto* button = qobject_cast<CColorTextButton*>(kaisetu_)) {
            button->Attach(CColorTextButton::kHelpBack, CColorTextButton::kHelpText,
                           CColorTextButton::kHelpDisabledText, CColorTextButton::kHelpFrameWidth);
        }
    }
    QDialog::showEvent(event);
    ScrollToTopRow();
}

void CCom120_HokanDlg::ShowList()
{
    using namespace gridcells;
    widgets::SpreadGrid& grid = *grid_;
    grid.setRedraw(false);

    const auto& columns = HokanDetailColumns();
    grid.setColumnHeaderRows(2);
    for (int col = 1; col <= kHokanDetailColumnCount; ++col) {
        const HokanDetailColumn& c = columns[static_cast<std::size_t>(col - 1)];
        if (*c.subHeading == '\0') {
            grid.setHeaderText(0, col, QString::fromUtf8(c.heading));
            grid.setHeaderSpan(0, col, 2, 1);
        } else {
            grid.setHeaderText(1, col, QString::fromUtf8(c.subHeading));
        }
    }
    for (const HokanDetailSpan& span : HokanDetailSpans()) {
        grid.setHeaderText(0, span.firstColumn, QString::fromUtf8(span.heading));
        grid.setHeaderSpan(0, span.firstColumn, 1, span.columnCount);
    }

    const std::vector<HokanDetailRow> rows = anchors_ ? MakeHokanDetailRows(*anchors_) : std::vector<HokanDetailRow>{};
    grid.setMaxRows(static_cast<int>(rows.size()));
    grid.setCellType(-1, -1, widgets::CellType::StaticText);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        for (int col = 1; col <= kHokanDetailColumnCount; ++col) {
            const HokanDetailCell& cell = rows[i].cells[static_cast<std::size_t>(col - 1)];
            grid.setText(col, row, QString::fromStdString(cell.text));
            grid.setAlignment(col, row, hokanDlgAlign(cell.align));
        }
    }

    // The blocks of the list page's order.
    CellLineAllDel(grid);
    if (anchors_) {
        for (const int row : HokanDetailLineRows(*anchors_, narabi_)) {
            SetCellAnderLine(grid, row);
        }
    }

    // Nothing here is for editing.
    grid.setProtect(true);
    if (!rows.empty()) {
        SetLock(grid, 1, 1, kHokanDetailColumnCount, static_cast<int>(rows.size()), 1);
    }

    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i].colored) {
            continue;
        }
        const int row = static_cast<int>(i) + 1;
        SetForeColorBlock(grid, 1, row, kHokanDetailColumnCount, row, hokanDlgColor(rows[i].fore));
        SetBackColorBlock(grid, 1, row, kHokanDetailColumnCount, row, hokanDlgColor(rows[i].back));
    }

    grid.fitColumnsToTexts();
    grid.setRedraw(true);
}

void CCom120_HokanDlg::ScrollToTopRow()
{
    const int rows = grid_->maxRows();
    if (rows <= 0) {
        return;
    }
    const int top = std::clamp(topRow_, 0, rows - 1);
    QTableView* view = grid_->view();
    view->scrollTo(view->model()->index(top, 0), QAbstractItemView::PositionAtTop);
}

} // namespace tarvek::cad::slope
