#include "reaction/forms/designtables/DlgMaterialValues.h"

#include "common/forms/DialogButtons.h"
#include "common/forms/FormKit.h"
#include "common/forms/QtText.h"
#include "common/vb.h"
#include "platform/widgets/CommonControl.h"
#include "platform/widgets/SpreadGrid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvek::reaction::forms {

namespace {

QString sv(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// "kN/mm2" with its square raised.
QString unitText(std::string_view unit)
{
    QString u = sv(unit);
    if (u.endsWith(QLatin1Char('2')))
        u = u.left(u.size() - 1) + QStringLiteral("²");
    return u;
}

} // namespace

DlgMaterialValues::DlgMaterialValues(const materialref::ReferenceTable& table, QWidget* parent)
    : QDialog(parent), table_(table)
{
    tarvek::forms::SetUpModalDialog(*this, sv(table.ObjectName), sv(table.Caption));
    auto* top = new QVBoxLayout(this);

    const int rows = static_cast<int>(table.Rows.size());
    grid_ = new widgets::SpreadGrid(this);
    grid_->setObjectName(QStringLiteral("SprdValue"));
    grid_->setMaxCols(2);
    grid_->setMaxRows(rows);
    widgets::CommonControl::SetSpreadStyle(*grid_);
    for (int c = 1; c <= 2; ++c) {
        const auto ci = static_cast<std::size_t>(c - 1);
        grid_->setHeaderText(0, c, sv(table.Headers[ci]));
        for (int r = 1; r <= rows; ++r) {
            const std::string_view cell = table.Rows[static_cast<std::size_t>(r - 1)][ci];
            if (table.Decimals[ci] < 0) {
                grid_->setText(c, r, sv(cell));
            } else {
                grid_->setCellType(c, r,
                                   table.Decimals[ci] == 0 ? widgets::CellType::Integer : widgets::CellType::Float);
                grid_->setNumberFormat(c, r, table.Decimals[ci], table.Limits[ci].first, table.Limits[ci].second);
                grid_->setNumber(c, r, vb::CDbl(cell));
            }
        }
    }
    // A fixed table: the values are the guideline's, not the user's.
    grid_->setLocked(-1, -1, true);
    grid_->setProtect(true);
    grid_->setBlockSelection(false);
    grid_->fitColumnsToTexts();
    grid_->setMinimumWidth(grid_->fullWidth());
    grid_->setMinimumHeight(grid_->fullHeight());
    top->addWidget(grid_);

    auto* note = new QHBoxLayout;
    note->addWidget(new QLabel(sv(table.NoteBefore), this));
    auto* value = new QLineEdit(sv(table.NoteValue), this);
    value->setObjectName(sv(table.NoteBoxName));
    value->setReadOnly(true);
    value->setAlignment(Qt::AlignRight);
    value->setMaximumWidth(value->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
    note->addWidget(value);
    note->addWidget(new QLabel(unitText(table.NoteUnit) + sv(table.NoteAfter), this));
    note->addStretch();
    top->addLayout(note);
    for (std::string_view line : table.SourceLines)
        top->addWidget(new QLabel(sv(line), this));

    const tarvek::forms::OkCancelRow buttons = tarvek::forms::MakeOkCancelRow(this, QStringLiteral("代入"));
    connect(buttons.ok, &QPushButton::clicked, this, &DlgMaterialValues::OKButton_Click);
    connect(grid_, &widgets::SpreadGrid::doubleClicked, this, [this](int, int row) {
        if (row >= 1)
            OKButton_Click();
    });
    top->addLayout(buttons.row);

    grid_->setActiveCell(1, table.CursorRow);
}

void DlgMaterialValues::OKButton_Click()
{
    chosen_ = grid_->activeRow();
    accept();
}

namespace {

int pickRow(QWidget* parent, const materialref::ReferenceTable& table)
{
    DlgMaterialValues dialog(table, parent);
    dialog.exec();
    return dialog.ChosenRow();
}

} // namespace

std::int16_t ShowRebarStrengths(QWidget* parent, std::string& name, float& fyk, float& es)
{
    const auto values = materialref::RebarRow(pickRow(parent, materialref::RebarStrengthTable()));
    if (!values)
        return 0;
    name = values->Name;
    fyk = values->Fyk;
    es = values->Es;
    return -1;
}

std::int16_t ShowFrameStrengths(QWidget* parent, float& fck, float& ec)
{
    const auto values = materialref::FrameRow(pickRow(parent, materialref::FrameStrengthTable()));
    if (!values)
        return 0;
    fck = values->Fck;
    ec = values->Ec;
    return -1;
}

} // namespace tarvek::reaction::forms
