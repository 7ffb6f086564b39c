/*
 * Edits one pair of length limits together with a two-way option on raising the tendon
 * specification. The limit pair is handled by the base dialog, while the option's radio buttons
 * are added here. working() merges both into a copy of the current table, which saveWorking()
 * passes to the criteria store.
 */
#include "anchorcalc/forms/cdlgM3.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tarvek::anchor::forms {

namespace {
const char* const kTitle = "アンカー体長の制限";
}

cdlgM3::cdlgM3(QWidget* parent, clsAnchor& lib) : LimitPairDialog(parent, lib, 0.1f, 99.9f, Shown::NotZero)
{
    const std::string title = kTitle;
    setObjectName(QStringLiteral("cdlgM3"));
    setWindowTitle(QString::fromStdString(title));

    const typM2l m2 = lib.Criteria().Table<criteria_files::M2>();
    // This is the dialog's only pair, which is why working() asks for limits with index 0. The
    // names and the error text are built from the title, so they change with it.
    const int pair = addLimitPair({title + "(下限値)", title + "(上限値)", title + "の指定に誤りがあります。"},
                                  m2.sngLow, m2.sngUpp, false);
    addPairRow(pair, QStringLiteral("下限値："), QStringLiteral("(m)　　上限値："), QStringLiteral("(m)"));
    addText(QStringLiteral("アンカー体長(La)は、3m以上、10m以下を標準とする。"));
    addReference(m2.strRef);

    auto* fraReCal = new QGroupBox(this);
    fraReCal->setObjectName(QStringLiteral("fraReCal"));
    auto* frame = new QVBoxLayout(fraReCal);
    frame->addWidget(new QLabel(QStringLiteral("計算値が lsa≧la となった場合、lsa＜la になるまで"), fraReCal));
    auto* options = new QHBoxLayout;
    options->addWidget(new QLabel(QStringLiteral("テンドン規格を"), fraReCal));
    auto* group = new QButtonGroup(this);
    const char* texts[2] = {"上げない", "上げる"};
    for (int i = 0; i < 2; ++i) {
        optReCal_[i] = new QRadioButton(QString::fromUtf8(texts[i]), fraReCal);
        optReCal_[i]->setObjectName(QStringLiteral("optReCal_%1").arg(i));
        group->addButton(optReCal_[i], i);
        options->addWidget(optReCal_[i]);
    }
    options->addStretch();
    frame->addLayout(options);
    frame->addWidget(new QLabel(QStringLiteral("lsa：グラウトとテンドンの付着から求まるテンドン拘束長"), fraReCal));
    frame->addWidget(new QLabel(QStringLiteral("la ：グラウトと定着地盤の摩擦から求まるアンカー体長"), fraReCal));
    rows().addWidget(fraReCal);
    // Guards the array index: a stored value other than 0 or 1 ticks neither button.
    if (m2.intReCal == 0 || m2.intReCal == 1) {
        optReCal_[m2.intReCal]->setChecked(true);
    }
    addText(QStringLiteral("この機能に関する明確な基準(出典)はございません。TARVEKの独自機能です。"));
    finish(QStringLiteral("cdlgM3"));
}

std::int16_t cdlgM3::ShowForm(QWidget* parent, clsAnchor& lib)
{
    cdlgM3 dialog(parent, lib);
    dialog.exec();
    return dialog.okFlag();
}

typM2l cdlgM3::working() const
{
    // The copy carries over what the dialog does not edit. With no button ticked, the stored
    // intReCal is also kept as it was.
    typM2l m2 = lib_.Criteria().Table<criteria_files::M2>();
    m2.sngLow = lower(0);
    m2.sngUpp = upper(0);
    if (optReCal_[0]->isChecked()) {
        m2.intReCal = 0;
    } else if (optReCal_[1]->isChecked()) {
        m2.intReCal = 1;
    }
    return m2;
}

bool cdlgM3::saveWorking()
{
    return lib_.Criteria().Save<criteria_files::M2>(working());
}

} // namespace tarvek::anchor::forms
