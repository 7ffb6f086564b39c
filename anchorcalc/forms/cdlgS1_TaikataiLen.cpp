/*
 * Edits a minimum and maximum spacing kept in one of two criteria tables, chosen by superMc.
 * LimitPairForm runs the dialog, and this class supplies the boxes, the range check, the values,
 * the message and the save through overrides. The constructor loads the pair into values_,
 * checkBox works on it as a box is checked, and saveWorking writes it back to the table it came
 * from.
 */
#include "anchorcalc/forms/cdlgS1_TaikataiLen.h"

#include "anchorcalc/engine/CriteriaStore.h"
#include "anchorcalc/engine/basAnchor.h"
#include "anchorcalc/forms/CriteriaDialogKit.h"
#include "common/forms/EntryChecks.h"
#include "common/vbformat.h"
#include "platform/widgets/TextBox.h"
#include "platform/widgets/VbColor.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace tarvek::anchor::forms {

namespace kit = CriteriaDialogKit;

namespace {

// The item names and ranges of the two boxes. An emptied box would store 0,
// below either range, so it is refused by name.
const kit::EntryRule kRules[2] = {
    {"耐荷体最小間隔", 0.1f, 5.0f, "0.0", 2, 1, kit::BlankRule::EmptyWhenBlank, true},
    {"耐荷体最大間隔", 1.0f, 10.0f, "0.0", 2, 1, kit::BlankRule::EmptyWhenBlank, true},
};

// Initial text of a box, with the same format and digit counts as its rule in kRules.
QString Aligned(float v)
{
    return QString::fromStdString(basAnchor::FormatAligned(v, "0.0", 2, 1));
}

} // namespace

cdlgS1_TaikataiLen::cdlgS1_TaikataiLen(QWidget* parent, clsAnchor& lib, bool superMc)
    : LimitPairForm(parent), lib_(lib), superMc_(superMc)
{
    setObjectName(QStringLiteral("cdlgS1_TaikataiLen"));
    setFont(kit::DialogFont());
    setWindowTitle(superMc ? QStringLiteral("SuperMCアンカー設定") : QStringLiteral("KTB永久アンカー設定"));
    const typIniTaikatai stored =
        superMc ? lib.Criteria().Table<criteria_files::SUPERMC>() : lib.Criteria().Table<criteria_files::KTB>();
    // Index 0 is the minimum and 1 the maximum; side, kRules and the labels follow the same order.
    values_ = {stored.sngMinSpace, stored.sngMaxSpace};

    // The pair has to be added before minBox and maxBox are asked for its boxes.
    const int pair = addPair(false, QStringLiteral("耐荷体間隔の指定に誤りがあります。\r"
                                                   "最小間隔≦最大間隔の値を指定してください。"));
    const char* leads[2] = {"耐荷体最小間隔　＝", "耐荷体最大間隔　＝"};
    for (int side = 0; side < 2; ++side) {
        QLineEdit* box = side == 0 ? minBox(pair) : maxBox(pair);
        box->setText(Aligned(values_[static_cast<std::size_t>(side)]));
        auto* row = new QHBoxLayout;
        row->addWidget(new QLabel(QString::fromUtf8(leads[side]), this));
        row->addWidget(box);
        row->addWidget(new QLabel(QStringLiteral("(m)"), this));
        row->addStretch();
        rows().addLayout(row);
    }
    finish(QStringLiteral("cdlgS1_TaikataiLen"));
}

std::int16_t cdlgS1_TaikataiLen::ShowForm(QWidget* parent, clsAnchor& lib, bool superMc)
{
    cdlgS1_TaikataiLen dialog(parent, lib, superMc);
    dialog.exec();
    return dialog.okFlag();
}

QLineEdit* cdlgS1_TaikataiLen::makeBox()
{
    auto* box = new widgets::TextBox(this);
    box->setAlignment(Qt::AlignRight);
    // 765 twips come to 51 pixels at 96 dpi.
    box->setFixedWidth(widgets::twipsToPixels(0, 0, 765, 0).width());
    kit::SelectTextOnFocus(*box);
    kit::ArrowKeysMoveFocus(*box);
    box->setLeaveCheck([this](widgets::TextBox& b) { return checks().leave(b); });
    return box;
}

bool cdlgS1_TaikataiLen::checkBox(int pair, int side)
{
    // The cast relies on the boxes being the TextBox objects that makeBox creates.
    auto* box = static_cast<widgets::TextBox*>(side == 0 ? minBox(pair) : maxBox(pair));
    const auto s = static_cast<std::size_t>(side);
    // Each side has its own range: 6.0 is accepted as a maximum (1.0 to 10.0) but not as a minimum
    // (0.1 to 5.0). Whether the two fit together is not tested here.
    return kit::CheckEntry(*box, kRules[s], values_[s], lib_,
                           [](float v) { return QString::fromStdString(vb::Format(v, "0.0")); });
}

// This form adds a single pair, so the pair number is ignored; at() throws for a side other than 0
// or 1.
float cdlgS1_TaikataiLen::value(int /*pair*/, int side) const
{
    return values_.at(static_cast<std::size_t>(side));
}

// Focus goes to the minimum box once the message has been shown, so the correction starts with the
// first value.
void cdlgS1_TaikataiLen::showMessage(const QString& text)
{
    lib_.Sink().show(Message{text.toStdString(), "入力エラー", MessageIcon::Exclamation});
    minBox(0)->setFocus();
}

bool cdlgS1_TaikataiLen::saveWorking()
{
    // Filled by position, so the minimum must stay first, as in sngMinSpace and sngMaxSpace.
    // Save's result is returned as it is, telling the base form whether the pair was stored.
    const typIniTaikatai edited{values_[0], values_[1]};
    return superMc_ ? lib_.Criteria().Save<criteria_files::SUPERMC>(edited)
                    : lib_.Criteria().Save<criteria_files::KTB>(edited);
}

} // namespace tarvek::anchor::forms
