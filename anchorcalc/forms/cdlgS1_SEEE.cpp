/*
 * Edits the part lengths of the named tendons in a grid, with one set of values for each tab and a
 * sum column that follows the entries. Checked entries go at once into rows_, a working copy, so
 * switching tabs only repaints from that copy. The untouched original_ is kept beside it, and OK
 * passes both to AcceptSeeeEdits to form the result. In mansion-only mode the tabs and the columns
 * after the first length are hidden, and columnAt offers no entry there.
 */
#include "anchorcalc/forms/cdlgS1_SEEE.h"

#include "anchorcalc/forms/CriteriaDialogKit.h"
#include "anchorcalc/forms/TendonGridKit.h"
#include "common/forms/DialogButtons.h"
#include "common/forms/EntryChecks.h"
#include "common/forms/WindowGeometry.h"
#include "platform/widgets/SpreadGrid.h"
#include "platform/widgets/VbColor.h"

#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

namespace tarvek::anchor::forms {

namespace kit = CriteriaDialogKit;

namespace {

// Column 1 holds the designation, columns 2 to 4 the three parts, and column 5 their sum.
constexpr int kSumCol = 5;

// Widens a part for setNumber while keeping an absent value absent instead of turning it into 0.
std::optional<double> AsNumber(std::optional<std::int16_t> v)
{
    return v ? std::optional<double>(*v) : std::nullopt;
}

} // namespace

cdlgS1_SEEE::cdlgS1_SEEE(QWidget* parent, clsAnchor& lib, const TendonRowArray& rows, std::int16_t selectedTendonType)
    : QDialog(parent), lib_(lib), mansionOnly_(SeeeMansionOnly(selectedTendonType)), original_(rows), rows_(rows),
      checks_(new tarvek::forms::EntryChecks(this))
{
    setObjectName(QStringLiteral("cdlgS1_SEEE"));
    setWindowTitle(QString::fromUtf8(mansionOnly_ ? kSeeeMansionCaption : kSeeeCaption));
    setFont(kit::DialogFont());

    // One rule for each part, in the order of SeeeColumns(), so grid column 2 uses rules_[0]. The
    // checker is given pointers into this vector, so it must not grow after the constructor.
    for (const SeeeColumn& c : SeeeColumns()) {
        kit::EntryRule rule;
        rule.itemName = c.itemName;
        rule.minimum = 0.0f;
        rule.maximum = c.maximum;
        rule.format = "0";
        rule.decimalWidth = 0;
        rules_.push_back(rule);
    }

    auto* layout = new QVBoxLayout(this);
    tabs_ = new QTabBar(this);
    tabs_->setObjectName(QStringLiteral("tabsSoil"));
    for (const char* caption : kSeeeTabCaptions) {
        tabs_->addTab(QString::fromUtf8(caption));
    }
    layout->addWidget(tabs_);

    grid_ = new widgets::SpreadGrid(this);
    grid_->setObjectName(QStringLiteral("vaSpread1"));
    std::vector<QString> headings{QString::fromUtf8(kDesignationHeading)};
    for (const SeeeColumn& c : SeeeColumns()) {
        headings.push_back(QString::fromUtf8(c.heading));
    }
    headings.push_back(QString::fromUtf8(kSeeeSumHeading));
    if (mansionOnly_) {
        headings[1] = QString::fromUtf8(kSeeeMansionHeading);
    }
    TendonGridKit::BuildSlotGrid(*grid_, headings, rows_);
    // Only slots with a named tendon get entry cells; slot 0 is grid row 1.
    for (const int slot : NamedTendonSlots(rows_)) {
        const int row = slot + 1;
        for (int col = 2; col < kSumCol; ++col) {
            TendonGridKit::SetValueCell(*grid_, col, row, 0);
        }
        grid_->setCellType(kSumCol, row, widgets::CellType::StaticText);
        grid_->setAlignment(kSumCol, row, Qt::AlignRight | Qt::AlignVCenter);
        grid_->setBackColor(kSumCol, row, widgets::fromVbColor(widgets::vbRgb(224, 224, 224)));
    }
    grid_->setProtect(true);
    if (mansionOnly_) {
        tabs_->hide();
        for (int col = 3; col <= kSumCol; ++col) {
            grid_->setColumnHidden(col, true);
        }
    }
    showTab(0);
    TendonGridKit::FitGrid(*grid_);
    layout->addWidget(grid_);
    // commitEntry must come before showTab: the store callback writes to the set in tab_, which
    // still names the tab being left. The other way round, the value would land in the new tab's
    // set.
    connect(tabs_, &QTabBar::currentChanged, this, [this](int index) {
        if (index >= 0) {
            // An entry still open belongs to the set it was typed on.
            grid_->commitEntry();
            showTab(index);
        }
    });

    const tarvek::forms::OkCancelRow buttons = tarvek::forms::MakeOkCancelRow(this);
    buttons.ok->setDefault(true);
    layout->addLayout(buttons.row);
    connect(buttons.ok, &QPushButton::clicked, this, &cdlgS1_SEEE::onOk);

    // The first callback gives the rule of a cell, or null where nothing may be entered. The
    // second stores a checked value and renews the row's sum; the third shows the stored value
    // again. Those two dereference columnAt, so they may run only for cells that have a rule.
    cells_ = new kit::CheckedCells(
        *grid_, *checks_, lib_,
        [this](int col, int row) -> const kit::EntryRule* {
            return columnAt(col, row) ? &rules_[static_cast<std::size_t>(col - 2)] : nullptr;
        },
        [this](int col, int row, float value) {
            rows_ = ApplySeeeEntry(rows_, tab_, columnAt(col, row)->part, row - 1, static_cast<double>(value));
            grid_->setText(kSumCol, row,
                           QString::fromStdString(SeeeSumText(rows_[static_cast<std::size_t>(row - 1)], tab_, true)));
        },
        [this](int col, int row) {
            grid_->setNumber(
                col, row,
                AsNumber(SeeeShownPart(rows_[static_cast<std::size_t>(row - 1)], tab_, columnAt(col, row)->part)));
        },
        false);

    // Mansion-only mode remembers its geometry under a name of its own, because its window is
    // narrower.
    adjustSize();
    tarvek::forms::ResizableAndRemembered(*this, objectName() + (mansionOnly_ ? QStringLiteral("Mansion") : QString()));
}

// Defined here, where EntryRule is a complete type; the header only declares it, and destroying
// rules_ needs the full definition.
cdlgS1_SEEE::~cdlgS1_SEEE() = default;

// Maps a grid cell to its part, or null for cells without entry. Column 3 gives SeeeColumns()[1],
// but null in mansion-only mode. The row range is tested before rows_ is indexed with it.
const SeeeColumn* cdlgS1_SEEE::columnAt(int col, int row) const
{
    if (col < 2 || col >= kSumCol || (mansionOnly_ && col != 2) || row < 1 || row > kTendonRowCapacity ||
        !IsNamedTendonSlot(rows_[static_cast<std::size_t>(row - 1)])) {
        return nullptr;
    }
    return &SeeeColumns()[static_cast<std::size_t>(col - 2)];
}

// Repaints the named rows from rows_ for one restraint set. Setting tab_ here keeps later entries
// going to the set on screen; redraw is off meanwhile so the grid is painted once.
void cdlgS1_SEEE::showTab(int tab)
{
    tab_ = tab;
    grid_->setRedraw(false);
    for (const int slot : NamedTendonSlots(rows_)) {
        const int row = slot + 1;
        const typTENDONINF& rec = rows_[static_cast<std::size_t>(slot)];
        for (int col = 2; col < kSumCol; ++col) {
            grid_->setNumber(col, row,
                             AsNumber(SeeeShownPart(rec, tab, SeeeColumns()[static_cast<std::size_t>(col - 2)].part)));
        }
        grid_->setText(kSumCol, row, QString::fromStdString(SeeeSumText(rec, tab, false)));
    }
    grid_->setRedraw(true);
}

void cdlgS1_SEEE::onOk()
{
    // Either check can hold OK back, and result_ then stays empty, which is also what ShowForm
    // returns after Cancel.
    if (!checks_->readyForOk() || !cells_->readyForOk()) {
        return;
    }
    result_ = AcceptSeeeEdits(original_, rows_);
    accept();
}

std::optional<TendonRowArray> cdlgS1_SEEE::ShowForm(QWidget* parent, clsAnchor& lib, const TendonRowArray& rows,
                                                    std::int16_t selectedTendonType)
{
    cdlgS1_SEEE dlg(parent, lib, rows, selectedTendonType);
    dlg.exec();
    return dlg.editedRows();
}

} // namespace tarvek::anchor::forms
