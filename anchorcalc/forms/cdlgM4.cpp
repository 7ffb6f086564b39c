#include "anchorcalc/forms/cdlgM4.h"

#include "anchorcalc/forms/CriteriaDialogKit.h"
#include "platform/widgets/TextBox.h"
#include "platform/widgets/VbColor.h"

namespace tarvek::anchor::forms {

namespace {
const char* const kTitle = "アンカー自由長の制限";
}

cdlgM4::cdlgM4(QWidget* parent, clsAnchor& lib) : LimitPairDialog(parent, lib, 0.1f, 99.9f, Shown::NotZero)
{
    const std::string title = kTitle;
    setObjectName(QStringLiteral("cdlgM4"));
    setWindowTitle(QString::fromStdString(title));
    setFixedSize(widgets::twipsToPixels(0, 0, 8400, 5300).size());

    const typM2l m3 = lib.Criteria().Table<criteria_files::M3>();
    addText(QStringLiteral("下限値 ："), 240, 270);
    addPair({title + "(下限値)", title + "(上限値)", title + "の指定に誤りがあります。"}, m3.sngLow, m3.sngUpp, false);
    minBox(0)->move(widgets::twipsToPixels(1260, 240, 0, 0).topLeft());
    addText(QStringLiteral("(m)"), 2040, 270);
    addText(QStringLiteral("上限値 ："), 2820, 270);
    maxBox(0)->move(widgets::twipsToPixels(3840, 240, 0, 0).topLeft());
    addText(QStringLiteral("(m)"), 4620, 270);

    addText(QStringLiteral("下限値 ："), 240, 720);
    addText(QStringLiteral("アンカー自由長は、原則、最小長さを4mとし、土被り厚さ、構造系"), 1260, 720);
    addText(QStringLiteral("全体の安定等を考慮して決定する。"), 1260, 990);
    addText(QStringLiteral("（参考） ："), 240, 1350);
    const char* commentary[7] = {
        "アンカー長が長くなると、削孔時の孔曲がりが大きくなり、孔壁の",
        "劣化も進むため、アンカー体が不確実な位置に造成されたり、周面",
        "摩擦抵抗が低下したりするおそれがある。特に傾斜したアンカーで",
        "はその傾向が強い。また、グラウトの注入やテンドンの防食の確実",
        "性が低下し、摩擦損失も大きくなる。",
        "このため、アンカー長が30mを超えるような場合には、慎重に検討",
        "する必要がある。",
    };
    for (int i = 0; i < 7; ++i) {
        addText(QString::fromUtf8(commentary[i]), 1260, 1350 + i * 270);
    }
    addReference(m3.strRef, 240, 3390);
    addButtons(5640, 4680);
}

std::int16_t cdlgM4::ShowForm(QWidget* parent, clsAnchor& lib)
{
    cdlgM4 dialog(parent, lib);
    dialog.exec();
    return dialog.okFlag();
}

typM2l cdlgM4::working() const
{
    typM2l m3 = lib_.Criteria().Table<criteria_files::M3>();
    m3.sngLow = lower(0);
    m3.sngUpp = upper(0);
    return m3;
}

bool cdlgM4::saveWorking()
{
    return lib_.Criteria().Save<criteria_files::M3>(working());
}

} // namespace tarvek::anchor::forms
