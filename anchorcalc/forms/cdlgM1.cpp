/*
 * Edits two inclination ranges on top of the shared limit-pair dialog. The constructor adds the
 * pairs in the order of usrVal and working() reads them back as 0 and 1, so that order ties each
 * entry to its slot in the table. saveWorking() then hands the whole table to the criteria store.
 */
#include "anchorcalc/forms/cdlgM1.h"

namespace tarvek::anchor::forms {

cdlgM1::cdlgM1(QWidget* parent, clsAnchor& lib) : LimitPairDialog(parent, lib, 0.0f, 90.0f, Shown::NotNegative)
{
    setObjectName(QStringLiteral("cdlgM1"));
    setWindowTitle(QStringLiteral("アンカー傾角の制限"));

    const typM0l m0 = lib.Criteria().Table<criteria_files::M0>();
    const char* rows[2] = {"のり面アンカー工の場合　α　＝", "土留めアンカー工の場合　α　＝"};
    const char* errors[2] = {"アンカー傾角(のり面アンカー工)の制限の指定に誤りがあります。",
                             "アンカー傾角(土留めアンカー工)の制限の指定に誤りがあります。"};
    for (int i = 0; i < 2; ++i) {
        const auto& limits = m0.usrVal[static_cast<std::size_t>(i)];
        const int pair = addLimitPair({"アンカー傾角の制限(下限値)", "アンカー傾角の制限(上限値)", errors[i]},
                                      limits.sngLow, limits.sngUpp, true);
        addPairRow(pair, QString::fromUtf8(rows[i]), QStringLiteral("～"), QStringLiteral("（°）"));
    }
    addText(QStringLiteral("アンカー傾角(α)は、水平面より －5°～ ＋5°の範囲内は避ける。"));
    addReference(m0.strRef);
    finish(QStringLiteral("cdlgM1"));
}

std::int16_t cdlgM1::ShowForm(QWidget* parent, clsAnchor& lib)
{
    cdlgM1 dialog(parent, lib);
    dialog.exec();
    return dialog.okFlag();
}

typM0l cdlgM1::working() const
{
    // Starts from the current table so that what is not edited here, such as the reference text,
    // is saved unchanged.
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
