#include "anchorcalc/forms/cdlgM1.h"

#include "anchorcalc/forms/CriteriaDialogKit.h"
#include "platform/widgets/TextBox.h"
#include "platform/widgets/VbColor.h"

namespace tarvek::anchor::forms {

cdlgM1::cdlgM1(QWidget* parent, clsAnchor& lib) : LimitPairDialog(parent, lib, 0.0f, 90.0f, Shown::NotNegative)
{
    setObjectName(QStringLiteral("cdlgM1"));
    setWindowTitle(QStringLiteral("アンカー傾角の制限"));
    setFixedSize(widgets::twipsToPixels(0, 0, 6900, 2900).size());

    const typM0l m0 = lib.Criteria().Table<criteria_files::M0>();
    const char* rows[2] = {"のり面アンカー工の場合　α　＝", "土留めアンカー工の場合　α　＝"};
    const char* errors[2] = {"アンカー傾角(のり面アンカー工)の制限の指定に誤りがあります。",
                             "アンカー傾角(土留めアンカー工)の制限の指定に誤りがあります。"};
    for (int i = 0; i < 2; ++i) {
        const int top = 240 + i * 420;
        addText(QString::fromUtf8(rows[i]), 240, top + 30);
        addPair({"アンカー傾角の制限(下限値)", "アンカー傾角の制限(上限値)", errors[i]},
                m0.usrVal[static_cast<std::size_t>(i)].sngLow, m0.usrVal[static_cast<std::size_t>(i)].sngUpp, true);
        minBox(i)->move(widgets::twipsToPixels(3240, top, 0, 0).topLeft());
        addText(QStringLiteral("～"), 4020, top + 30);
        maxBox(i)->move(widgets::twipsToPixels(4380, top, 0, 0).topLeft());
        addText(QStringLiteral("（°）"), 5160, top + 30);
    }
    addText(QStringLiteral("アンカー傾角(α)は、水平面より －5°～ ＋5°の範囲内は避ける。"), 240, 1140);
    addReference(m0.strRef, 240, 1500);
    addButtons(4140, 2280);
}

std::int16_t cdlgM1::ShowForm(QWidget* parent, clsAnchor& lib)
{
    cdlgM1 dialog(parent, lib);
    dialog.exec();
    return dialog.okFlag();
}

typM0l cdlgM1::working() const
{
    typM0l m0 = lib_.Criteria().Table<criteria_files::M0>();
    for (int i = 0; i < 2; ++i) {
        m0.usrVal[static_cast<std::size_t>(i)] = {lower(i), upper(i)};
    }
    return m0;
}

bool cdlgM1::saveWorking()
{
    return lib_.Criteria().Save<criteria_files::M0>(working());
}

} // namespace tarvek::anchor::forms
