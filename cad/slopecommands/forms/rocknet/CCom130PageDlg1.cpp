/*
 * Shows a specification and a line type for each rope kind and moves the selections to and from
 * the dialog's session. OnInitDialog fills the line-type lists once the host's table is set, then
 * LoadPage fills the specification lists and selects the stored rows. Selections stay in the
 * widgets until SavePage or ApplyLinetypesToAll passes them to the session. Without a session,
 * loading, saving and applying do nothing.
 */
#include "cad/slopecommands/forms/rocknet/CCom130PageDlg1.h"

#include "cad/slopecommands/forms/common/CT_Edit.h"

#include "platform/cadcore/LineType.h"
#include "platform/cadhost/forms/DrawingPanels.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvek::cad::slope {

CCom130PageDlg1::CCom130PageDlg1(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CCom130PageDlg1"));
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("ロープ種別"), this), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("規格名"), this), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("線種"), this), 0, 2);
    // Rope kind k sits on grid row k + 1, below the titles in row 0, and is also the index into
    // the three widget arrays.
    for (int k = 0; k < kRocknetRopeKinds; ++k) {
        const auto i = static_cast<std::size_t>(k);
        label_[i] = new QLabel(QString::fromUtf8(kRocknetRopeRowLabels[i]), this);
        spec_[i] = new QComboBox(this);
        spec_[i]->setObjectName(QStringLiteral("spec%1").arg(k));
        lineType_[i] = new CLTypeComboBox(this);
        lineType_[i]->setObjectName(QStringLiteral("lineType%1").arg(k));
        // The row's caption names its specification list; the line-type list
        // follows it in tab order.
        label_[i]->setBuddy(spec_[i]);
        MoveOnEnter(*spec_[i]);
        MoveOnEnter(*lineType_[i]);
        grid->addWidget(label_[i], k + 1, 0);
        grid->addWidget(spec_[i], k + 1, 1);
        grid->addWidget(lineType_[i], k + 1, 2);
    }
    applyAll_ = new QPushButton(QStringLiteral("すべての防護網形式に線種を適用"), this);
    // A push button inside a QDialog is auto-default unless told otherwise and would become the
    // default button when focused. Switched off, it leaves that role to the dialog's own default
    // button.
    applyAll_->setAutoDefault(false);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(applyAll_, 0, Qt::AlignRight);
    layout->addStretch(1);
    connect(applyAll_, &QPushButton::clicked, this, &CCom130PageDlg1::ApplyLinetypesToAll);
}

CCom130PageDlg1::~CCom130PageDlg1() = default;

void CCom130PageDlg1::OnInitDialog()
{
    for (CLTypeComboBox* box : lineType_) {
        // Cleared first, so the lists end up empty when there is no line-type table.
        box->clear();
        if (lineTypes_)
            box->SetComboItems(*lineTypes_);
    }
}

void CCom130PageDlg1::LoadPage()
{
    if (!session_)
        return;
    for (int k = 0; k < kRocknetRopeKinds; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const RocknetRopePageRow row = session_->RopeRow(k);
        spec_[i]->clear();
        for (const char* name : row.names)
            spec_[i]->addItem(QString::fromUtf8(name));
        // A stored row outside the list shows as no selection: with three names, 0 to 2 are
        // selected and 3 becomes -1.
        spec_[i]->setCurrentIndex(row.spec >= 0 && row.spec < spec_[i]->count() ? row.spec : -1);
        // A line type the host's list does not hold shows as row 0, the
        // first of the list, as it draws.
        const int lineTypeRow = lineTypes_ ? LTypeComboRowOf(*lineTypes_, row.lineTypeRow - 1) : row.lineTypeRow;
        // List rows are one above line type numbers, so row 3 is looked up as line type 2. Without
        // a host table the list is empty, its count is 0, and every row ends as -1.
        lineType_[i]->SetCurSel(lineTypeRow >= 0 && lineTypeRow < lineType_[i]->count() ? lineTypeRow : -1);
    }
}

// Reads the lists as they stand, so ApplyLinetypesToAll also uses choices that SavePage has not
// stored yet.
RocknetRopeSelections CCom130PageDlg1::LineTypeRows() const
{
    RocknetRopeSelections rows{};
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i] = lineType_[i]->GetCurSel();
    return rows;
}

void CCom130PageDlg1::SavePage()
{
    if (!session_)
        return;
    RocknetRopeSelections specs{};
    for (std::size_t i = 0; i < specs.size(); ++i)
        specs[i] = spec_[i]->currentIndex();
    session_->SaveRopePage(specs, LineTypeRows());
}

// Only the line types are passed on; the specification choices on the page stay unsaved until
// SavePage.
void CCom130PageDlg1::ApplyLinetypesToAll()
{
    if (session_)
        session_->ApplyLinetypesToAll(LineTypeRows());
}

} // namespace tarvek::cad::slope
