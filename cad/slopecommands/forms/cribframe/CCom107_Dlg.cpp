/*
 * Asks for the two pitches of a plate grid and writes them to the caller's settings. The
 * constructor loads both pitches, and accept commits the typed text, has CheckPitch test each
 * field and stores the pair only when both pass. RunPlateDialog wraps this in one modal run, so
 * when it returns true the settings already hold the new pitches.
 */
#include "cad/slopecommands/forms/cribframe/CCom107_Dlg.h"

#include "cad/slopecommands/engine/common/Unset.h"
#include "cad/slopecommands/forms/common/CT_Edit.h"
#include "cad/slopecommands/forms/common/DialogRows.h"

#include "platform/widgets/NumberBox.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace tarvek::cad::slope {

namespace {

constexpr const char* kCom107DlgNumberText = "数値を入力してください。";

CT_Edit* com107DlgPitch(QWidget* parent)
{
    auto* field = new CT_Edit(CT_Edit::Kind::Number, parent);
    field->numberBox()->setDecimals(1);
    return field;
}

} // namespace

CCom107_Dlg::CCom107_Dlg(PlateLayoutSettings& settings, QWidget* parent) : QDialog(parent), settings_(settings)
{
    setObjectName(QStringLiteral("CCom107_Dlg"));
    setWindowTitle(QString::fromUtf8(kCom107Caption));

    auto* grid = new QGridLayout;
    // The buddy is passed apart from the field because a CT_Edit is laid out as a whole while its
    // inner entry takes the focus.
    const auto labelled = [&](int row, const char* caption, QWidget* field, QWidget* buddy, const char* unit) {
        auto* label = new QLabel(QString::fromUtf8(caption), this);
        label->setBuddy(buddy);
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row, 1);
        if (unit)
            grid->addWidget(new QLabel(QString::fromUtf8(unit), this), row, 2);
    };
    name_ = new QLineEdit(this);
    name_->setReadOnly(true);
    // The read-only name is kept out of the tab order, so the keyboard goes to the pitches.
    name_->setFocusPolicy(Qt::NoFocus);
    labelled(0, "部品名", name_, name_, nullptr);
    pitchH_ = com107DlgPitch(this);
    labelled(1, "横ピッチ", pitchH_, pitchH_->entry(), "mm");
    pitchV_ = com107DlgPitch(this);
    labelled(2, "縦ピッチ", pitchV_, pitchV_->entry(), "mm");

    auto* buttons = MakeOkCancelRow(this, ok_, cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    connect(ok_, &QPushButton::clicked, this, &CCom107_Dlg::accept);
    connect(cancel_, &QPushButton::clicked, this, &CCom107_Dlg::reject);

    pitchH_->SetValueDouble(settings_.fPitchH);
    pitchV_->SetValueDouble(settings_.fPitchV);
    // CheckPitch calls this without testing it, so SetMessage must be given a callable function.
    message_ = [](QWidget* owner, const QString& text) { QMessageBox::warning(owner, owner->windowTitle(), text); };
}

CCom107_Dlg::~CCom107_Dlg() = default;

void CCom107_Dlg::SetPartName(std::string_view path)
{
    name_->setText(QString::fromStdString(PlatePartName(path)));
}

QString CCom107_Dlg::PartName() const
{
    return name_->text();
}

bool CCom107_Dlg::CheckPitch(CT_Edit& field)
{
    const double value = field.GetValueDouble();
    // The unset mark and non-finite values are sorted out first, so the test for a positive pitch
    // below sees only real numbers: 0 and -5 get the second message, 0.5 passes.
    if (value == kUnsetDouble || !std::isfinite(value)) {
        message_(this, QString::fromUtf8(kCom107DlgNumberText));
    } else if (!(value > 0.0)) {
        message_(this, QString::fromUtf8(kPlatePitchNotPositiveText));
    } else {
        return true;
    }
    field.entry()->setFocus();
    return false;
}

void CCom107_Dlg::accept()
{
    // Typed text must be committed before GetValueDouble is used. A failed commit leaves the
    // dialog open, and CheckPitch is not reached.
    if (!pitchH_->numberBox()->commitEntry() || !pitchV_->numberBox()->commitEntry())
        return;
    // Both pitches are checked before either is stored: with 1500 and 0 the settings keep both old
    // values. The second field is not checked once the first is refused, so one message appears.
    if (!CheckPitch(*pitchH_) || !CheckPitch(*pitchV_))
        return;
    settings_.fPitchH = pitchH_->GetValueDouble();
    settings_.fPitchV = pitchV_->GetValueDouble();
    QDialog::accept();
}

bool CCom107DialogWindows::RunPlateDialog(PlateLayoutSettings& settings, const std::string& partPath)
{
    CCom107_Dlg dlg(settings, parent_.data());
    dlg.SetPartName(partPath);
    return dlg.exec() == QDialog::Accepted;
}

} // namespace tarvek::cad::slope
