#include "cad/slopecommands/forms/anchorplan/CCom120_HokanDlg.h"

#include "cad/slopecommands/forms/common/CColorTextButton.h"
#include "platform/widgets/SpreadGrid.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvek::cad::slope {

CCom120_HokanDlg::CCom120_HokanDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("補間詳細情報"));
    grid_ = new widgets::SpreadGrid(this);
    kaisetu_ = new CColorTextButton(QStringLiteral("補間方法について"), this);
    close_ = new QPushButton(QStringLiteral("閉じる"), this);
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(kaisetu_);
    buttons->addStretch(1);
    buttons->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid_, 1);
    layout->addLayout(buttons);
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
    QDialog::showEvent(event);
    if (!shown_) {
        shown_ = true;
        ShowList();
    }
}

void CCom120_HokanDlg::ShowList() {}

} // namespace tarvek::cad::slope
