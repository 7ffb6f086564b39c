#include "common/forms/LimitPairForm.h"

#include "common/forms/DialogButtons.h"
#include "common/forms/EntryChecks.h"
#include "common/forms/WindowGeometry.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvek::forms {

LimitPairForm::LimitPairForm(QWidget* parent) : QDialog(parent), checks_(new EntryChecks(this))
{
    auto* layout = new QVBoxLayout(this);
    rows_ = new QVBoxLayout;
    layout->addLayout(rows_);
}

int LimitPairForm::addPair(bool indexed, const QString& crossMessage)
{
    const int index = static_cast<int>(pairs_.size());
    Pair pair{{nullptr, nullptr}, crossMessage};
    for (int side = 0; side < 2; ++side) {
        QLineEdit* box = makeBox();
        const QString stem = side == 0 ? QStringLiteral("imTxtMin") : QStringLiteral("imTxtMax");
        box->setObjectName(indexed ? QStringLiteral("%1_%2").arg(stem).arg(index) : stem);
        checks_->add(*box, [this, index, side] { return checkBox(index, side); });
        pair.boxes[side] = box;
    }
    pairs_.push_back(pair);
    return index;
}

QLineEdit* LimitPairForm::minBox(int pair) const
{
    return pairs_.at(static_cast<std::size_t>(pair)).boxes[0];
}

QLineEdit* LimitPairForm::maxBox(int pair) const
{
    return pairs_.at(static_cast<std::size_t>(pair)).boxes[1];
}

QHBoxLayout* LimitPairForm::addPairRow(int pair, const QString& lead, const QString& between, const QString& trail)
{
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(lead, this));
    row->addWidget(minBox(pair));
    row->addWidget(new QLabel(between, this));
    row->addWidget(maxBox(pair));
    row->addWidget(new QLabel(trail, this));
    row->addStretch();
    rows_->addLayout(row);
    return row;
}

QLabel* LimitPairForm::addText(const QString& text, const QString& objectName)
{
    auto* label = new QLabel(text, this);
    if (!objectName.isEmpty()) {
        label->setObjectName(objectName);
    }
    rows_->addWidget(label);
    return label;
}

void LimitPairForm::finish(const QString& sizeKey)
{
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    layout->addStretch(1);
    const OkCancelRow row = MakeOkCancelRow(this);
    row.ok->setDefault(true);
    layout->addLayout(row.row);
    connect(row.ok, &QPushButton::clicked, this, &LimitPairForm::onOk);
    adjustSize();
    ResizableAndRemembered(*this, sizeKey);
}

void LimitPairForm::onOk()
{
    // A box still holding an entry not accepted yet (OK pressed straight
    // from it, or a blank box never entered) is checked first.
    if (!checks_->readyForOk()) {
        return;
    }
    for (std::size_t p = 0; p < pairs_.size(); ++p) {
        if (value(static_cast<int>(p), 1) < value(static_cast<int>(p), 0)) {
            showMessage(pairs_[p].crossMessage);
            return;
        }
    }
    if (!saveWorking()) {
        // The save has shown why; the entries stay for another try.
        return;
    }
    okFlag_ = -1;
    accept();
}

} // namespace tarvek::forms
