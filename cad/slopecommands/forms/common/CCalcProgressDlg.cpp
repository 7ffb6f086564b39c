#include "cad/slopecommands/forms/common/CCalcProgressDlg.h"

#include <QCoreApplication>
#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>
#include <utility>

namespace tarvek::cad::slope {

CCalcProgressDlg::CCalcProgressDlg(ProgressEstimateShared& shared, ProgressEstimate::Clock clock, QWidget* parent)
    : QDialog(parent), shared_(shared), estimate_(shared, std::move(clock)), rest_(new QLabel(this)),
      bar_(new QProgressBar(this)), percent_(new QLabel(this)),
      cancel_(new QPushButton(QStringLiteral("キャンセル"), this))
{
    setWindowTitle(QStringLiteral("集計中"));
    setModal(false);
    QFont font(QStringLiteral("MS UI Gothic"));
    font.setPointSize(9);
    setFont(font);
    bar_->setTextVisible(false);
    bar_->setRange(0, 0);
    percent_->setMinimumWidth(percent_->fontMetrics().horizontalAdvance(QStringLiteral("100%")) + 8);
    percent_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The work cannot be stopped from here; Escape only closes the window.
    cancel_->hide();
    cancel_->setAutoDefault(false);
    auto* layout = new QGridLayout(this);
    layout->addWidget(rest_, 0, 0, 1, 2);
    layout->addWidget(bar_, 1, 0);
    layout->addWidget(percent_, 1, 1);
    layout->addWidget(cancel_, 2, 0, 1, 2, Qt::AlignRight);
    setMinimumWidth(320);
    connect(cancel_, &QPushButton::clicked, this, &CCalcProgressDlg::reject);
}

CCalcProgressDlg::~CCalcProgressDlg() = default;

void CCalcProgressDlg::SetShowRest(bool show)
{
    estimate_.SetShowRest(show);
}

void CCalcProgressDlg::Start(int total, int pump)
{
    if (shared_.lastWidth > 0 && shared_.lastHeight > 0) {
        setGeometry(shared_.lastLeft, shared_.lastTop, shared_.lastWidth, shared_.lastHeight);
    }
    show();
    SetMax(total);
    if (pump == 1) {
        QCoreApplication::processEvents();
    }
}

void CCalcProgressDlg::SetMax(int total)
{
    estimate_.SetMax(total);
    bar_->setRange(0, std::max(0, total));
}

void CCalcProgressDlg::SetPos(int pos)
{
    // Beyond the total the bar stays full while the texts say so.
    bar_->setValue(std::clamp(pos, bar_->minimum(), bar_->maximum()));
    if (estimate_.SetPos(pos)) {
        rest_->setText(QString::fromStdString(estimate_.RestText()));
        percent_->setText(QString::fromStdString(estimate_.PercentText()));
    }
}

void CCalcProgressDlg::keepPlace()
{
    const QRect place = geometry();
    shared_.lastLeft = place.left();
    shared_.lastTop = place.top();
    shared_.lastWidth = place.width();
    shared_.lastHeight = place.height();
}

void CCalcProgressDlg::DestroyWindow()
{
    keepPlace();
    hide();
}

void CCalcProgressDlg::reject()
{
    cancelled_ = true;
    keepPlace();
    QDialog::reject();
}

QString CCalcProgressDlg::restText() const
{
    return rest_->text();
}

QString CCalcProgressDlg::percentText() const
{
    return percent_->text();
}

} // namespace tarvek::cad::slope
