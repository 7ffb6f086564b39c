#include "anchorcalc/forms/LimitPairDialog.h"

#include "anchorcalc/engine/CriteriaPicks.h"
#include "anchorcalc/engine/basAnchor.h"
#include "anchorcalc/forms/CriteriaDialogKit.h"
#include "common/forms/EntryChecks.h"
#include "common/vbformat.h"
#include "platform/widgets/TextBox.h"
#include "platform/widgets/VbColor.h"

#include <QHBoxLayout>
#include <QLabel>

namespace tarvek::anchor::forms {

namespace kit = CriteriaDialogKit;

LimitPairDialog::LimitPairDialog(QWidget* parent, clsAnchor& lib, float minimum, float maximum, Shown shown)
    : LimitPairForm(parent), lib_(lib), minimum_(minimum), maximum_(maximum), shown_(shown)
{
    setFont(kit::DialogFont());
}

QLineEdit* LimitPairDialog::makeBox()
{
    auto* box = new widgets::TextBox(this);
    box->setAlignment(Qt::AlignRight);
    box->setFixedWidth(widgets::twipsToPixels(0, 0, 800, 0).width());
    kit::SelectTextOnFocus(*box);
    kit::ArrowKeysMoveFocus(*box);
    box->setLeaveCheck([this](widgets::TextBox& b) { return checks().leave(b); });
    return box;
}

int LimitPairDialog::addLimitPair(const Pair& pair, float lower, float upper, bool indexed)
{
    pairs_.push_back(pair);
    values_.push_back({lower, upper});
    const int index =
        addPair(indexed, QString::fromStdString(pair.errorMessage + "\r" + CriteriaPicks::kLowerUpperHint));
    for (int side = 0; side < 2; ++side) {
        const float v = side == 0 ? lower : upper;
        const bool show = shown_ == Shown::NotNegative ? v >= 0.0f : v != 0.0f;
        if (show) {
            (side == 0 ? minBox(index) : maxBox(index))
                ->setText(QString::fromStdString(basAnchor::FormatAligned(v, "0.0", 2, 1)));
        }
    }
    return index;
}

void LimitPairDialog::addReference(const std::array<std::string, 2>& ref)
{
    addText(QStringLiteral("参考文献：") + QString::fromStdString(ref[0]), QStringLiteral("lblBunken_0"));
    auto* row = new QHBoxLayout;
    row->addSpacing(fontMetrics().horizontalAdvance(QStringLiteral("参考文献：")));
    auto* edition = new QLabel(QString::fromStdString(ref[1]), this);
    edition->setObjectName(QStringLiteral("lblBunken_1"));
    row->addWidget(edition);
    row->addStretch();
    rows().addLayout(row);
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
    const auto restore = [this](float v) {
        const bool show = shown_ == Shown::NotNegative ? v >= 0.0f : v != 0.0f;
        return show ? QString::fromStdString(vb::Format(v, "0.0")) : QString();
    };
    auto* box = static_cast<widgets::TextBox*>(side == 0 ? minBox(pair) : maxBox(pair));
    return kit::CheckEntry(*box, rule, values_[p][s], lib_, restore);
}

float LimitPairDialog::value(int pair, int side) const
{
    return values_.at(static_cast<std::size_t>(pair))[static_cast<std::size_t>(side)];
}

void LimitPairDialog::showMessage(const QString& text)
{
    lib_.Sink().show(Message{text.toStdString(), "入力エラー", MessageIcon::Exclamation});
}

} // namespace tarvek::anchor::forms
