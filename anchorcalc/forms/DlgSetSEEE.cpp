/*
 * Supplies the texts and object names for the two anchorage body types to TwoOptionDialog, which
 * runs the choice; the order of the option texts fixes their values, 0 for standard, 1 for long.
 */
#include "anchorcalc/forms/DlgSetSEEE.h"

namespace tarvek::anchor::forms {

DlgSetSEEE::DlgSetSEEE(QWidget* parent)
    : TwoOptionDialog(parent, {QStringLiteral("詳細設定-（SEEEアンカーF-TA型、F-UA型）"),
                               QStringLiteral("定着体の設定（F-TA型、F-UA型）"),
                               QStringLiteral("fra051"),
                               QStringLiteral("opt051"),
                               {QStringLiteral("標準タイプ　（地盤拘束力が大きい場合）"),
                                QStringLiteral("長尺タイプ　（地盤拘束力が小さい場合）")}})
{
}

std::int16_t DlgSetSEEE::ShowForm(QWidget* parent, std::int16_t& IntKousokuType)
{
    DlgSetSEEE dialog(parent);
    return dialog.showOn(IntKousokuType);
}

} // namespace tarvek::anchor::forms
