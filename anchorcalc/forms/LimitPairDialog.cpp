#include "anchorcalc/forms/LimitPairDialog.h"

#include "anchorcalc/engine/CriteriaPicks.h"
#include "anchorcalc/engine/basAnchor.h"
#include "anchorcalc/forms/CriteriaDialogKit.h"
#include "common/forms/EntryChecks.h"
#include "common/vbformat.h"
#include "platform/widgets/TextBox.h"
#include "platform/widgets/VbColor.h"

#include <QLabel>
#include <QPushButton>

namespace tarvek::anchor::forms {

namespace kit = CriteriaDialogKit;

LimitPairDialog::LimitPairDialog(QWidget* parent, clsAnchor& lib, float minimum, float maximum, Shown shown)
    : QDialog(parent), lib_(lib), minimum_(minimum), maximum_(maximum), shown_(shown),
      checks_(new tarvek::forms::EntryChecks(this))
{
    setFont(kit::DialogFont());
}

void LimitPairDialog::addPair(const Pair& pair, float lower, float upper, bool indexed)
{
    const int index = static_cast<int>(pairs_.size());
    pairs_.push_back(pair);
    values_.push_back({lower, upper});
    std::array<widgets::TextBox*, 2> boxes{};
    for (int side = 0; side < 2; ++side) {
        auto* box = new widgets::TextBox(this);
        const QString stem = side == 0 ? QStringLiteral("imTxtMin") : QStringLiteral("imTxtMax");
        box->setObjectName(indexed ? QStringLiteral("%1_%2").arg(stem).arg(index) : stem);
        box->setAlignment(Qt::AlignRight);
        box->resize(widgets::twipsToPixels(0, 0, 700, 300).size());
        const float value = side == 0 ? lower : upper;
        const bool show = shown_ == Shown::NotNegative ? value >= 0.0f : value != 0.0f;
        if (show) {
            box->setText(QString::fromStdString(basAnchor::FormatAligned(value, "0.0", 2, 1)));
        }
        kit::SelectTextOnFocus(*box);
        kit::ArrowKeysMoveFocus(*box);
        checks_->add(*box, [this, index, side] { return checkBox(index, side); });
        box->setLeaveCheck([this](widgets::TextBox& b) { return checks_->leave(b); });
        boxes[static_cast<std::size_t>(side)] = box;
    }
    boxes_.push_back(boxes);
}

void LimitPairDialog::addReference(const std::array<std::string, 2>& ref, int leftTwips, int topTwips)
{
    addText(QStringLiteral("参考文献：") + QString::fromStdString(ref[0]), leftTwips, topTwips)
        ->setObjectName(QStringLiteral("lblBunken_0"));
    addText(QString::fromStdString(ref[1]), leftTwips + 1500, topTwips + 270)
        ->setObjectName(QStringLiteral("lblBunken_1"));
}

QLabel* LimitPairDialog::addText(const QString& text, int leftTwips, int topTwips)
{
    auto* label = new QLabel(text, this);
    label->adjustSize();
    label->move(widgets::twipsToPixels(leftTwips, topTwips, 0, 0).topLeft());
    return label;
}

void LimitPairDialog::addButtons(int leftTwips, int topTwips)
{
    QPushButton* ok = kit::MakeOkButton(this, leftTwips, topTwips);
    QPushButton* cancel = kit::MakeCancelButton(this, leftTwips + 1320, topTwips);
    connect(ok, &QPushButton::clicked, this, &LimitPairDialog::onOk);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool LimitPairDialog::checkBox(int pair, int side)
{
    const auto p = static_cast<std::size_t>(pair);
    const auto s = static_cast<std::size_t>(side);
    const kit::EntryRule rule{side == 0 ? pairs_[p].lowerName : pairs_[p].upperName,
                              minimum_,
                              maximum_,
                              "0.0",
                              2,
                              1,
                              kit::BlankRule::EmptyWhenBlank,
                              true};
    // A refused entry brings back the value as the box showed it: a value
    // the dialog does not show (0 or below) leaves it blank, never as a
    // number the range refuses.
    const auto restore = [this](float value) {
        const bool show = shown_ == Shown::NotNegative ? value >= 0.0f : value != 0.0f;
        return show ? QString::fromStdString(vb::Format(value, "0.0")) : QString();
    };
    return kit::CheckEntry(*boxes_[p][s], rule, values_[p][s], lib_, restore);
}

void LimitPairDialog::onOk()
{
    // Boxes are checked when they are left; one still holding an entry
    // not accepted yet (OK pressed straight from it, or a blank box never
    // entered) is checked here first.
    if (!checks_->readyForOk()) {
        return;
    }
    for (std::size_t p = 0; p < pairs_.size(); ++p) {
        if (values_[p][1] < values_[p][0]) {
            lib_.Sink().show(Message{pairs_[p].errorMessage + "\r" + CriteriaPicks::kLowerUpperHint, "入力エラー",
                                     MessageIcon::Exclamation});
            return;
        }
    }
    if (!saveWorking()) {
        // The store has shown why; the entries stay for another try.
        return;
    }
    okFlag_ = -1;
    accept();
}

} // namespace tarvek::anchor::forms
