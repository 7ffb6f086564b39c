/*
 * Shows fixed reference tables as grids to read and hands back the values belonging to the user's
 * choice. The constructor builds one grid for each page of the table, stacked in the same layout,
 * and ShowPage makes one of them visible together with its citation. The source list, the mode set
 * by the caller and the accepted values all use the same page number. On OK, accept looks the
 * result up in the table by page or active row and stores it in the member that matches the
 * table's kind, where the getters read it.
 */
#include "cad/slopecommands/forms/cribquantity/ReferenceTableDialog.h"

#include "platform/widgets/SpreadGrid.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace tarvek::cad::slope {

namespace {

QString referenceText(const std::string& text)
{
    return QString::fromStdString(text);
}

// A grid to read: static cells, one cell chosen at a time, the first data
// cell active so that accepting without a click takes row 1.
widgets::SpreadGrid* referenceGrid(const ReferencePage& page, QWidget* parent)
{
    auto* grid = new widgets::SpreadGrid(parent);
    const int rows = static_cast<int>(page.cells.size());
    int cols = 0;
    // The longest row sets the column count: rows of 3 and 5 cells give 5 columns, and the shorter
    // row leaves its last two cells without text.
    for (const auto& row : page.cells)
        cols = std::max(cols, static_cast<int>(row.size()));
    grid->setMaxCols(cols);
    grid->setMaxRows(rows);
    grid->setCellType(-1, -1, widgets::CellType::StaticText);
    grid->setLocked(-1, -1, true);
    grid->setProtect(true);
    grid->setBlockSelection(false);

    // One heading row is kept even when the page has no headings, because the corner text is
    // written to heading row 0 below.
    const int headingRows = std::max(1, static_cast<int>(page.headings.size()));
    grid->setColumnHeaderRows(headingRows);
    for (int h = 0; h < static_cast<int>(page.headings.size()); ++h) {
        // Column 0 belongs to the row headings, so the data headings start at 1. Each heading
        // moves col on by its span, counting a span below 1 as 1: spans of 1, 3 and 2 start at
        // columns 1, 2 and 5.
        int col = 1;
        for (const ReferenceHeading& heading : page.headings[static_cast<std::size_t>(h)]) {
            grid->setHeaderText(h, col, referenceText(heading.text));
            if (heading.colSpan > 1)
                grid->setHeaderSpan(h, col, 1, heading.colSpan);
            col += std::max(1, heading.colSpan);
        }
    }
    // With several heading rows the corner cell is stretched down over all of them, so its text
    // stands beside the whole heading block.
    if (headingRows > 1)
        grid->setHeaderSpan(0, 0, headingRows, 1);
    grid->setHeaderText(0, 0, referenceText(page.corner));
    // The page counts from 0 and the grid's data from 1, so cells[0][0] goes to column 1, row 1.
    // Rows beyond the end of rowHeadings get no heading text.
    for (int r = 0; r < rows; ++r) {
        if (r < static_cast<int>(page.rowHeadings.size()))
            grid->setText(0, r + 1, referenceText(page.rowHeadings[static_cast<std::size_t>(r)]));
        const auto& cells = page.cells[static_cast<std::size_t>(r)];
        for (int c = 0; c < static_cast<int>(cells.size()); ++c)
            grid->setText(c + 1, r + 1, referenceText(cells[static_cast<std::size_t>(c)]));
    }
    grid->fitColumnsToTexts();
    grid->setActiveCell(1, 1);
    grid->setMinimumSize(grid->fullWidth(), grid->fullHeight());
    return grid;
}

} // namespace

// table_ is a reference to what ReferenceTableOf returns, not a copy, so that table must outlive
// the dialog. The object name depends on the kind, which tells the three windows apart although
// they share this class.
ReferenceTableDialog::ReferenceTableDialog(ReferenceTableKind kind, QWidget* parent)
    : QDialog(parent), table_(ReferenceTableOf(kind))
{
    switch (kind) {
    case ReferenceTableKind::Anchors:
        setObjectName(QStringLiteral("CCom106_Dlg3_2"));
        break;
    case ReferenceTableKind::SpecNames:
        setObjectName(QStringLiteral("CCom106_SanKikaku"));
        break;
    case ReferenceTableKind::CorrectionFactors:
        setObjectName(QStringLiteral("CCom106_SanHosei"));
        break;
    }
    setWindowTitle(referenceText(table_.caption));
    auto* layout = new QVBoxLayout(this);

    if (!table_.sourceLabel.empty()) {
        source_ = new QComboBox(this);
        // Sources are added in page order, so an index in the list is also an index into pages and
        // grids_.
        for (const ReferencePage& page : table_.pages)
            source_->addItem(referenceText(page.source));
        auto* label = new QLabel(referenceText(table_.sourceLabel), this);
        label->setBuddy(source_);
        auto* line = new QHBoxLayout;
        line->addWidget(label);
        line->addWidget(source_, 1);
        layout->addLayout(line);
    }
    citation_ = new QLabel(this);
    citation_->setObjectName(QStringLiteral("citation"));
    layout->addWidget(citation_);

    // The pages' grids lie at the same place; one is shown at a time.
    for (std::size_t i = 0; i < table_.pages.size(); ++i) {
        auto* grid = referenceGrid(table_.pages[i], this);
        grid->setObjectName(QStringLiteral("referenceGrid%1").arg(i));
        grids_.push_back(grid);
        layout->addWidget(grid, 1);
    }

    ok_ = new QPushButton(referenceText(table_.okText), this);
    ok_->setDefault(true);
    cancel_ = new QPushButton(referenceText(table_.cancelText), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    layout->addLayout(buttons);
    connect(ok_, &QPushButton::clicked, this, &ReferenceTableDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &ReferenceTableDialog::reject);
    // Connected only after the list is filled: QComboBox changes its current index when the first
    // item is added, and ShowPage would then run before the citation label and the grids exist.
    if (source_ != nullptr)
        connect(source_, &QComboBox::currentIndexChanged, this, &ReferenceTableDialog::ShowPage);

    // The sources start at the first.
    ShowPage(0);
}

ReferenceTableDialog::~ReferenceTableDialog() = default;

widgets::SpreadGrid* ReferenceTableDialog::Grid(int page) const
{
    return page >= 0 && page < static_cast<int>(grids_.size()) ? grids_[static_cast<std::size_t>(page)] : nullptr;
}

void ReferenceTableDialog::SetMode(int mode)
{
    ShowPage(mode);
}

void ReferenceTableDialog::ShowPage(int page)
{
    // Any number outside the pages falls back to the first; with two pages, both -1 and 2 show
    // page 0.
    if (page < 0 || page >= static_cast<int>(grids_.size()))
        page = 0;
    page_ = page;
    for (std::size_t i = 0; i < grids_.size(); ++i)
        grids_[i]->setVisible(static_cast<int>(i) == page_);
    // The citation follows the rule of the values handed back, so the two
    // never disagree.
    const std::string citation = table_.kind == ReferenceTableKind::CorrectionFactors
                                     ? CorrectionFactorCitation(page_)
                                     : table_.pages[static_cast<std::size_t>(page_)].citation;
    citation_->setText(referenceText(citation));
    citation_->setVisible(!citation.empty());
    // When the user picks a source the list already matches and nothing is done. When the page
    // comes from SetMode the list has to follow, with its signals blocked so that the change does
    // not call ShowPage again.
    if (source_ != nullptr && source_->currentIndex() != page_) {
        const QSignalBlocker block(source_);
        source_->setCurrentIndex(page_);
    }
}

void ReferenceTableDialog::GetHoseiValues(double& K, double& Kt, double& Km) const
{
    K = factors_.K;
    Kt = factors_.Kt;
    Km = factors_.Km;
}

void ReferenceTableDialog::accept()
{
    // The source as the list shows it at OK; the row of the grid shown.
    if (source_ != nullptr)
        page_ = source_->currentIndex() < 0 ? 0 : source_->currentIndex();
    // The active row counts from 1 like the grid's data and is passed on without conversion. Only
    // the anchors and the specification names use it; the correction factors depend on the page
    // alone.
    const int row = ShownGrid() != nullptr ? ShownGrid()->activeRow() : 1;
    switch (table_.kind) {
    case ReferenceTableKind::Anchors:
        anchor_ = AnchorReferenceAt(row);
        break;
    case ReferenceTableKind::SpecNames:
        name_ = QString::fromStdString(SpecNameAt(page_, row));
        break;
    case ReferenceTableKind::CorrectionFactors:
        factors_ = CorrectionFactorsOf(page_);
        break;
    }
    QDialog::accept();
}

} // namespace tarvek::cad::slope
