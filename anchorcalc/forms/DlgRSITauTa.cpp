/*
 * Shows two reference values in a small grid and lets the user carry one into a value box, from
 * where it goes back to the caller. Grid clicks, leaving the box and OK all go through the same
 * check, after which box text and stored value agree: both hold the value rounded to two decimals,
 * or the box is empty and the value is 0. The result flag is raised only on OK with a filled box,
 * and the caller's variable is written only under that flag.
 */
#include "anchorcalc/forms/DlgRSITauTa.h"

#include "anchorcalc/engine/basAnchor.h"
#include "anchorcalc/engine/clsAnchor.h"
#include "common/forms/DialogButtons.h"
#include "common/forms/FormKit.h"
#include "common/forms/WindowGeometry.h"
#include "common/vb.h"
#include "common/vbformat.h"
#include "platform/widgets/CommonControl.h"
#include "platform/widgets/SpreadGrid.h"
#include "platform/widgets/TextBox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvek::anchor::forms {
namespace {

constexpr const char* kItemName = "インジェクションパイプとグラウトの許容付着力";

} // namespace

DlgRSITauTa::DlgRSITauTa(QWidget* parent, clsAnchor& lib, std::int16_t mode) : QDialog(parent), lib_(lib)
{
    setWindowTitle(QString::fromUtf8(kItemName));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QString::fromUtf8(kItemName), this));
    top->addStretch();
    top->addWidget(new QLabel(QStringLiteral("(N/mm2)"), this));
    layout->addLayout(top);

    SpdTauTa_ = new widgets::SpreadGrid(this);
    SpdTauTa_->setObjectName(QStringLiteral("SpdTauTa"));
    widgets::CommonControl::SetSpreadStyle(*SpdTauTa_);
    SpdTauTa_->setMaxCols(1);
    SpdTauTa_->setMaxRows(2);
    SpdTauTa_->setBlockSelection(false);
    SpdTauTa_->setNumberFormat(1, -1, 2, 0.0, 1.0);
    SpdTauTa_->setCellType(1, -1, widgets::CellType::Float);
    SpdTauTa_->setText(0, 1, QStringLiteral("亜鉛メッキ塗装鋼管（永久）"));
    SpdTauTa_->setText(0, 2, QStringLiteral("無処理の鋼管（仮設）"));
    SpdTauTa_->setColumnWidth(0, 200);
    SpdTauTa_->setColumnWidth(1, 100);
    layout->addWidget(SpdTauTa_);

    auto* reference = new QLabel(QStringLiteral("参考文献：RSIグラウンドアンカー工法設計・施工マニュアル　P33"), this);
    layout->addWidget(reference);
    auto* date = new QLabel(QStringLiteral("平成21年4月　"), this);
    date->setAlignment(Qt::AlignRight);
    layout->addWidget(date);

    auto* valueLine = new QHBoxLayout;
    valueLine->addWidget(new QLabel(QStringLiteral("τta  ＝"), this));
    imTxtValue_ = new widgets::TextBox(this);
    imTxtValue_->setObjectName(QStringLiteral("imTxtValue"));
    imTxtValue_->setAlignment(Qt::AlignRight);
    imTxtValue_->setLeaveCheck([this](widgets::TextBox&) { return subCheckTauTa(); });
    valueLine->addWidget(imTxtValue_);
    valueLine->addWidget(new QLabel(QStringLiteral("(N/mm2)"), this));
    valueLine->addStretch();
    layout->addLayout(valueLine);

    layout->addStretch(1);
    const tarvek::forms::OkCancelRow buttons =
        tarvek::forms::MakeOkCancelRow(this, tarvek::forms::ConfirmCaption(mode != -1));
    buttons.ok->setDefault(true);
    layout->addLayout(buttons.row);
    connect(buttons.ok, &QPushButton::clicked, this, &DlgRSITauTa::OKButton_Click);
    connect(SpdTauTa_, &widgets::SpreadGrid::clicked, this, &DlgRSITauTa::SpdTauTa_Click);

    // Load: locks by mode, then the table as the file has it now.
    SpdTauTa_->setLocked(1, -1, mode != -1);
    // Entry n belongs to grid row n, so entries 1 and 2 are shown and entry 0 is not read here.
    const std::array<float, 3> tta = lib_.Criteria().RsiTta();
    SpdTauTa_->setNumber(1, 1, tta[1]);
    SpdTauTa_->setNumber(1, 2, tta[2]);
    SpdTauTa_->setHeaderText(0, 1, QStringLiteral("設計基準強度\n24以上"));
    // Just high enough for the header, two data rows and 6 pixels over: with rows of 40 and 20
    // pixels that is 40 + 2 * 20 + 6 = 86.
    SpdTauTa_->setFixedSize(320, SpdTauTa_->rowHeight(0) + 2 * SpdTauTa_->rowHeight(1) + 6);
    adjustSize();
    tarvek::forms::ResizableAndRemembered(*this, QStringLiteral("DlgRSITauTa"));
}

std::int16_t DlgRSITauTa::ShowForm(QWidget* parent, clsAnchor& lib, std::int16_t mode, float& tauTa)
{
    DlgRSITauTa dialog(parent, lib, mode);
    dialog.exec();
    // The dialog can also be accepted with an empty box, so the flag decides here and not the
    // result of exec().
    if (dialog.okFlag() == -1) {
        tauTa = dialog.pickedValue();
    }
    return dialog.okFlag();
}

void DlgRSITauTa::SpdTauTa_Click(int col, int row)
{
    if (col != 1 || row < 1 || row > 2) {
        return;
    }
    // Replacing the text by code is not leaving the box, so the check is called by hand to set
    // picked_ and the final format.
    imTxtValue_->setText(widgets::CommonControl::GetSpreadText(*SpdTauTa_, col, row));
    if (!subCheckTauTa()) {
        imTxtValue_->setFocus(Qt::OtherFocusReason);
    }
}

bool DlgRSITauTa::subCheckTauTa()
{
    const std::string text = imTxtValue_->text().toStdString();
    std::string lastMessage;
    const std::int16_t result =
        basAnchor::CheckInputValue(kItemName, std::string_view(text), 0.01f, 1.0f, 0, "0.00", lastMessage, lib_.Sink());
    if (result != basAnchor::kInputValid) {
        // Dropped silently: the table is at hand to pick from.
        imTxtValue_->setText(QString());
        picked_ = 0.0f;
        return false;
    }
    // Blank input that got this far means no value: it passes with picked_ at 0, and a box of
    // spaces only is emptied so that OK can test isEmpty().
    if (imTxtValue_->text().trimmed().isEmpty()) {
        imTxtValue_->setText(QString());
        picked_ = 0.0f;
        return true;
    }
    // The value is rounded through its own two-decimal text, so the number returned is the one
    // displayed: 0.456 becomes "0.46" and picked_ is 0.46.
    picked_ = vb::CSng(vb::FormatValue(vb::CDbl(text), "0.00"));
    imTxtValue_->setText(QString::fromStdString(basAnchor::FormatAligned(picked_, "0.00", 1, 2)));
    return true;
}

void DlgRSITauTa::OKButton_Click()
{
    // The box is checked as leaving it would check it, so that a value typed
    // just before the click counts as it would have on leaving.
    if (!subCheckTauTa()) {
        imTxtValue_->setFocus(Qt::OtherFocusReason);
        return;
    }
    // An empty box closes the dialog too, but leaves ok_ at 0, so ShowForm does not touch the
    // caller's value.
    if (imTxtValue_->text().isEmpty()) {
        picked_ = 0.0f;
    } else {
        ok_ = -1;
    }
    accept();
}

} // namespace tarvek::anchor::forms
