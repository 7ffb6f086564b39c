/*
 * Runs the modal dialog that edits data_, a copy of the caller's settings for the orthogonal rows.
 * The three number boxes write into data_ as soon as checkBox accepts them, while the extend flag
 * and the unit are copied in onOk. After a cancel data_ can therefore hold a mix of old and new
 * values, so Data is meant to be read after OK only.
 */
#include "cad/drawcommands/forms/lines/Com54Dlg.h"

#include "cad/drawcommands/engine/lines/Com05Rules.h"
#include "cad/drawcommands/engine/lines/Com54Rules.h"

#include "common/forms/DialogButtons.h"
#include "common/forms/EntryChecks.h"
#include "common/forms/FormKit.h"
#include "platform/widgets/TextBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvek::cad::draw {

namespace {

QString com54DlgText(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

CCom54Dlg::CCom54Dlg(QWidget* parent, MessageSink& messages, const CCom54DialogData& data)
    : QDialog(parent), messages_(messages), data_(data)
{
    forms::SetUpModalDialog(*this, QStringLiteral("CCom54Dlg"), QString::fromUtf8(kCom54DialogCaption));
    checks_ = new forms::EntryChecks(this);

    extend_ = new QCheckBox(QString::fromUtf8(kCom54ExtendText), this);
    extend_->setObjectName(QStringLiteral("extend"));
    extend_->setChecked(data_.extend != 0);

    auto* grid = new QGridLayout;
    // The label and box pointers come in by reference, so one call builds a row and fills the
    // members. Only the two length labels are kept, because applyLocks has to grey them with their
    // boxes.
    const auto addBox = [&](int row, QLabel*& label, const QString& caption, const char* name, widgets::TextBox*& box,
                            double value) {
        label = new QLabel(caption, this);
        box = new widgets::TextBox(this);
        box->setObjectName(QString::fromLatin1(name));
        box->setAlignment(Qt::AlignRight);
        box->setText(com54DlgText(Com54ValueText(value)));
        label->setBuddy(box);
        grid->addWidget(label, row, 0);
        grid->addWidget(box, row, 1);
        forms::SelectTextOnFocus(*box);
    };
    QLabel* pitchLabel = nullptr;
    addBox(0, pitchLabel, QStringLiteral("ピッチ"), "pitch", pitch_, data_.pitch);
    addBox(1, label1_, com54DlgText(data_.label1), "length1", length1_, data_.length1);
    addBox(2, label2_, com54DlgText(data_.label2), "length2", length2_, data_.length2);
    auto* unitLabel = new QLabel(QStringLiteral("数値の単位"), this);
    unit_ = new QComboBox(this);
    unit_->setObjectName(QStringLiteral("unit"));
    for (const char* name : Com05UnitNames())
        unit_->addItem(QString::fromUtf8(name));
    // A stored unit outside the list, such as -1, shows row 0, and OK then stores that 0.
    unit_->setCurrentIndex(data_.unit >= 0 && data_.unit < unit_->count() ? data_.unit : 0);
    unitLabel->setBuddy(unit_);
    grid->addWidget(unitLabel, 3, 0);
    grid->addWidget(unit_, 3, 1);

    const struct {
        widgets::TextBox* box;
        Com54Field field;
        double* accepted;
    } boxes[] = {{pitch_, Com54Field::kPitch, &data_.pitch},
                 {length1_, Com54Field::kLength1, &data_.length1},
                 {length2_, Com54Field::kLength2, &data_.length2}};
    // The table is gone when the constructor returns, so each check captures copies of its
    // entries. The accepted pointers stay good because they point into data_, which lives as long
    // as the dialog.
    for (const auto& b : boxes) {
        widgets::TextBox* box = b.box;
        const int field = static_cast<int>(b.field);
        double* accepted = b.accepted;
        checks_->add(*box, [this, box, field, accepted] { return checkBox(*box, field, *accepted); });
        box->setLeaveCheck([this](widgets::TextBox& tb) { return checks_->leave(tb); });
    }
    connect(extend_, &QCheckBox::toggled, this, [this] { applyLocks(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(extend_);
    layout->addLayout(grid);
    const forms::OkCancelRow buttons = forms::MakeOkCancelRow(this);
    buttons.ok->setDefault(true);
    connect(buttons.ok, &QPushButton::clicked, this, &CCom54Dlg::onOk);
    layout->addLayout(buttons.row);
    applyLocks();
}

// The lock members go straight to setEnabled, so true means the length is open. The constructor
// calls this once itself, since extend_ was set before its signal was connected.
void CCom54Dlg::applyLocks()
{
    const CCom54Locks locks = Com54LocksFor(extend_->isChecked() ? 1 : 0);
    length1_->setEnabled(locks.length1);
    label1_->setEnabled(locks.length1);
    length2_->setEnabled(locks.length2);
    label2_->setEnabled(locks.length2);
}

// The box is rewritten before the message appears, so a refused entry is already replaced by the
// accepted value while the user reads it. This counts on the reader not changing accepted when it
// refuses.
bool CCom54Dlg::checkBox(widgets::TextBox& box, int field, double& accepted)
{
    const std::string message = Com54ReadValue(static_cast<Com54Field>(field), box.text().toStdString(), accepted);
    box.setText(com54DlgText(Com54ValueText(accepted)));
    if (!message.empty()) {
        messages_.show(Message{message, windowTitle().toStdString(), MessageIcon::Exclamation});
        return false;
    }
    return true;
}

// The flag is stored as 0 or 1 whatever number came in: an extend of 2 shows as checked and goes
// back as 1. If Com54CheckData finds a problem the dialog stays open, and the next OK writes both
// fields again.
void CCom54Dlg::onOk()
{
    if (!checks_->readyForOk())
        return;
    data_.extend = extend_->isChecked() ? 1 : 0;
    data_.unit = unit_->currentIndex();
    const std::string problem = Com54CheckData(data_);
    if (!problem.empty()) {
        messages_.show(Message{problem, windowTitle().toStdString(), MessageIcon::Exclamation});
        return;
    }
    accept();
}

} // namespace tarvek::cad::draw
