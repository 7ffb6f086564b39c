#include "anchorcalc/forms/cdlgM3.h"

#include "anchorcalc/forms/CriteriaDialogKit.h"
#include "platform/widgets/TextBox.h"
#include "platform/widgets/VbColor.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace tarvek::anchor::forms {

namespace {
const char* const kTitle = "アンカー体長の制限";
}

cdlgM3::cdlgM3(QWidget* parent, clsAnchor& lib) : LimitPairDialog(parent, lib, 0.1f, 99.9f, Shown::NotZero)
{
    const std::string title = kTitle;
    setObjectName(QStringLiteral("cdlgM3"));
    setWindowTitle(QString::fromStdString(title));
    setFixedSize(widgets::twipsToPixels(0, 0, 7200, 4700).size());

    const typM2l m2 = lib.Criteria().Table<criteria_files::M2>();
    addText(QStringLiteral("下限値："), 240, 270);
    addPair({title + "(下限値)", title + "(上限値)", title + "の指定に誤りがあります。"}, m2.sngLow, m2.sngUpp, false);
    minBox(0)->move(widgets::twipsToPixels(1140, 240, 0, 0).topLeft());
    addText(QStringLiteral("(m)"), 1920, 270);
    addText(QStringLiteral("上限値："), 2700, 270);
    maxBox(0)->move(widgets::twipsToPixels(3600, 240, 0, 0).topLeft());
    addText(QStringLiteral("(m)"), 4380, 270);
    addText(QStringLiteral("アンカー体長(La)は、3m以上、10m以下を標準とする。"), 240, 720);
    addReference(m2.strRef, 240, 1050);

    auto* fraReCal = new QGroupBox(this);
    fraReCal->setObjectName(QStringLiteral("fraReCal"));
    fraReCal->setGeometry(widgets::twipsToPixels(240, 1680, 6720, 1560));
    const auto frameText = [fraReCal](const QString& text, int left, int top) {
        auto* label = new QLabel(text, fraReCal);
        label->adjustSize();
        label->move(widgets::twipsToPixels(left, top, 0, 0).topLeft());
    };
    frameText(QStringLiteral("計算値が lsa≧la となった場合、lsa＜la になるまで"), 180, 180);
    frameText(QStringLiteral("テンドン規格を"), 180, 480);
    auto* group = new QButtonGroup(this);
    const char* options[2] = {"上げない", "上げる"};
    for (int i = 0; i < 2; ++i) {
        optReCal_[i] = new QRadioButton(QString::fromUtf8(options[i]), fraReCal);
        optReCal_[i]->setObjectName(QStringLiteral("optReCal_%1").arg(i));
        optReCal_[i]->setGeometry(widgets::twipsToPixels(1620 + i * 1260, 450, 1200, 300));
        group->addButton(optReCal_[i], i);
    }
    if (m2.intReCal == 0 || m2.intReCal == 1) {
        optReCal_[m2.intReCal]->setChecked(true);
    }
    frameText(QStringLiteral("lsa：グラウトとテンドンの付着から求まるテンドン拘束長"), 180, 870);
    frameText(QStringLiteral("la ：グラウトと定着地盤の摩擦から求まるアンカー体長"), 180, 1140);
    addText(QStringLiteral("この機能に関する明確な基準(出典)はございません。TARVEKの独自機能です。"), 240, 3330);
    addButtons(4440, 4080);
}

std::int16_t cdlgM3::ShowForm(QWidget* parent, clsAnchor& lib)
{
    cdlgM3 dialog(parent, lib);
    dialog.exec();
    return dialog.okFlag();
}

typM2l cdlgM3::working() const
{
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
