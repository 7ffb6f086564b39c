#include "anchorcalc/forms/cdlgS33.h"

#include "anchorcalc/engine/CriteriaPicks.h"
#include "anchorcalc/engine/basAnchor.h"
#include "anchorcalc/forms/CriteriaDialogKit.h"
#include "common/vbformat.h"
#include "platform/widgets/CommonControl.h"
#include "platform/widgets/SpreadGrid.h"
#include "platform/widgets/TextBox.h"
#include "platform/widgets/VbColor.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace tarvek::anchor::forms {

namespace kit = CriteriaDialogKit;

namespace {

// The value cell of each factor: temporary, permanent normal, seismic lower, seismic upper.
struct Place {
    int col;
    int row;
};
constexpr Place kValueCells[4] = {{4, 1}, {4, 2}, {4, 3}, {6, 3}};

int factorAt(int col, int row)
{
    for (int i = 0; i < 4; ++i) {
        if (kValueCells[i].col == col && kValueCells[i].row == row) {
            return i;
        }
    }
    return -1;
}

const kit::EntryRule kBoxRule{"設計安全率", 1.0f, 9.9f, "0.0", 1, 1, kit::BlankRule::EmptyWhenZero};
const kit::EntryRule kCellRule{"安全率", 1.0f, 9.9f, "0.0", 1, 1, kit::BlankRule::EmptyWhenZero};

} // namespace

cdlgS33::cdlgS33(QWidget* parent, clsAnchor& lib)
    : QDialog(parent), lib_(lib), picker_(lib.State().DialogMode == 1),
      work_(lib.Criteria().Table<criteria_files::SK3>())
{
    setObjectName(QStringLiteral("cdlgS33"));
    setWindowTitle(QStringLiteral("設計安全率"));
    setFont(kit::DialogFont());
    checks_ = new tarvek::forms::EntryChecks(this);
    picForm_ = kit::MakeFormSurface(*this);
    const basDraw::CharCell cell = kit::MeasureCharGrid(*picForm_);

    sprValue_ = new widgets::SpreadGrid(this);
    sprValue_->setObjectName(QStringLiteral("sprValue"));
    sprValue_->move(16, 8);
    buildGrid();
    kit::FitGridToCells(*sprValue_);

    imTxtValue_ = new widgets::TextBox(picForm_);
    imTxtValue_->setObjectName(QStringLiteral("imTxtValue"));
    imTxtValue_->setAlignment(Qt::AlignRight);
    imTxtValue_->resize(widgets::twipsToPixels(0, 0, 810, 300).size());
    kit::SelectTextOnFocus(*imTxtValue_);

    // The texts below the grid decide the dialog's size; the buttons stand
    // to the right.
    const int right = std::max({sprValue_->geometry().right(),
                                kit::TextRight(*picForm_, cell, 12, QString::fromStdString(work_.strRef[0])),
                                kit::TextRight(*picForm_, cell, 27, QString::fromStdString(work_.strRef[1]))}) +
                      16;
    const int height = std::max(sprValue_->geometry().bottom() + 8, kit::GridPoint(cell, 0, picker_ ? 9.4 : 8.6).y());
    okButton_ = kit::MakeOkButton(this, 0, 150);
    QPushButton* cancel = kit::MakeCancelButton(this, 0, 600);
    okButton_->move(right, okButton_->y());
    cancel->move(right, cancel->y());
    okButton_->setText(kit::ConfirmCaption(picker_));
    setFixedSize(okButton_->geometry().right() + 12, height);
    picForm_->setGeometry(0, 0, width(), height);

    fillValues(cell);

    if (picker_) {
        kit::MakeReadOnly(*sprValue_);
        picked_ = CriteriaPicks::RoundThrough(lib_.State().CurrentAncData.usrCond[0].sngDSafetyFac, "0.0");
        if (picked_ > 0.0f) {
            imTxtValue_->setText(QString::fromStdString(basAnchor::FormatAligned(picked_, "0.0", 1, 1)));
        }
        kit::DrawText(*picForm_, cell, 4, 8.2, QStringLiteral("Fs ＝"));
        kit::PlaceControl(*picForm_, cell, *imTxtValue_, 11, 8);
        checks_->add(*imTxtValue_, [this] { return checkValueBox(); });
        imTxtValue_->setLeaveCheck([this](widgets::TextBox& box) { return checks_->leave(box); });
        connect(sprValue_, &widgets::SpreadGrid::clicked, this, &cdlgS33::onCellClicked);
        imTxtValue_->setFocus();
    } else {
        imTxtValue_->hide();
        // An emptied cell counts as 0 and is refused with the range message.
        cells_ = new kit::CheckedCells(
            *sprValue_, *checks_, lib_, [](int col, int row) { return factorAt(col, row) < 0 ? nullptr : &kCellRule; },
            [this](int col, int row, float value) {
                work_.sngFs[static_cast<std::size_t>(factorAt(col, row))] = value;
            },
            [this](int col, int row) {
                sprValue_->setNumber(col, row, work_.sngFs[static_cast<std::size_t>(factorAt(col, row))]);
            },
            true);
    }

    connect(okButton_, &QPushButton::clicked, this, &cdlgS33::onOk);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

std::int16_t cdlgS33::ShowForm(QWidget* parent, clsAnchor& lib, QString& imTxt053)
{
    cdlgS33 dialog(parent, lib);
    dialog.exec();
    if (dialog.isPicker() && dialog.okFlag() == -1) {
        imTxt053 = dialog.pickedText();
    }
    return dialog.okFlag();
}

std::int16_t cdlgS33::ShowForm(QWidget* parent, clsAnchor& lib)
{
    QString unused;
    return ShowForm(parent, lib, unused);
}

void cdlgS33::buildGrid()
{
    widgets::SpreadGrid& g = *sprValue_;
    widgets::CommonControl::SetSpreadStyle(g);
    g.setMaxCols(6);
    g.setMaxRows(3);
    kit::HideGridHeaders(g, false, true);
    const int widths[6] = {54, 54, 54, 54, 24, 54};
    for (int c = 1; c <= 6; ++c) {
        g.setColumnWidth(c, widths[c - 1]);
    }
    g.setHeaderText(0, 1, QStringLiteral("　　"));
    g.setHeaderSpan(0, 1, 1, 3);
    g.setHeaderText(0, 4, QStringLiteral("安全率"));
    g.setHeaderSpan(0, 4, 1, 3);

    kit::SetLabelCell(g, 1, 1, QStringLiteral("ランクB"));
    g.setCellSpan(1, 1, 2, 1);
    kit::SetLabelCell(g, 1, 2, QStringLiteral("ランクA"));
    g.setCellSpan(1, 2, 1, 2);
    kit::SetLabelCell(g, 2, 2, QStringLiteral("(常時)"));
    kit::SetLabelCell(g, 2, 3, QStringLiteral("(地震時)"));
    for (int r = 1; r <= 3; ++r) {
        kit::SetLabelCell(g, 3, r, QStringLiteral(" Tug /"));
    }
    kit::SetLabelCell(g, 5, 1, QString());
    g.setCellSpan(5, 1, 2, 1);
    kit::SetLabelCell(g, 5, 2, QString());
    g.setCellSpan(5, 2, 2, 1);
    kit::SetLabelCell(g, 5, 3, QStringLiteral("～"));
    g.setAlignment(5, 3, Qt::AlignCenter);
    for (const Place& p : kValueCells) {
        kit::SetOpenNumberCell(g, p.col, p.row, 1);
        g.setLocked(p.col, p.row, false);
    }
    g.setProtect(true);
}

void cdlgS33::fillValues(const basDraw::CharCell& cell)
{
    for (int i = 0; i < 4; ++i) {
        sprValue_->setNumber(kValueCells[i].col, kValueCells[i].row, work_.sngFs[static_cast<std::size_t>(i)]);
    }
    sprValue_->setActiveCell(4, 1);
    kit::DrawText(*picForm_, cell, 2, 6.5, QStringLiteral("参考文献："));
    kit::DrawText(*picForm_, cell, 12, 6.5, QString::fromStdString(work_.strRef[0]));
    kit::DrawText(*picForm_, cell, 27, 7.5, QString::fromStdString(work_.strRef[1]));
}

void cdlgS33::onCellClicked(int col, int row)
{
    if (factorAt(col, row) < 0) {
        return;
    }
    picked_ = static_cast<float>(vb::FormatValue(sprValue_->number(col, row).value_or(0.0), "0.0"));
    imTxtValue_->setText(QString::fromStdString(basAnchor::FormatAligned(picked_, "0.0", 1, 1)));
}

bool cdlgS33::checkValueBox()
{
    return kit::CheckEntry(*imTxtValue_, kBoxRule, picked_, lib_);
}

void cdlgS33::onOk()
{
    if (!checks_->readyForOk() || (cells_ != nullptr && !cells_->readyForOk())) {
        return;
    }
    if (picker_) {
        const float value = kit::BoxValue(*imTxtValue_);
        lib_.Criteria().PickSafetyFactor(value);
        pickedText_ = value == 0.0f ? QString() : QString::fromStdString(basAnchor::FormatAligned(value, "0.0", 2, 2));
        okFlag_ = -1;
        accept();
        return;
    }
    if (work_.sngFs[2] > work_.sngFs[3]) {
        lib_.Sink().show(
            Message{std::string("永久アンカー(地震時)の指定に誤りがあります。\r") + CriteriaPicks::kLowerUpperHint,
                    "入力エラー", MessageIcon::Exclamation});
        return;
    }
    if (!lib_.Criteria().Save<criteria_files::SK3>(work_)) {
        // The store has shown why; the user's values stay for another try.
        return;
    }
    okFlag_ = -1;
    accept();
}

} // namespace tarvek::anchor::forms
