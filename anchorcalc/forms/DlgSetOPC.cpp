/*
 * Supplies the OPC texts and object names to TwoOptionDialog, which does the rest; the order of
 * the two option texts fixes their values, 0 for the first, 1 for the second.
 */
#include "anchorcalc/forms/DlgSetOPC.h"

namespace tarvek::anchor::forms {

DlgSetOPC::DlgSetOPC(QWidget* parent)
    : TwoOptionDialog(parent, {QStringLiteral("詳細設定-（OPCアンカー）"),
                               QStringLiteral("耐荷体の長さ（OPCアンカー）"),
                               QStringLiteral("fraOPC"),
                               QStringLiteral("OpOPC"),
                               {QStringLiteral("N値35～50"), QStringLiteral("N値50以上")}})
{
}

std::int16_t DlgSetOPC::ShowForm(QWidget* parent, std::int16_t& IntNType)
{
    DlgSetOPC dialog(parent);
    return dialog.showOn(IntNType);
}

} // namespace tarvek::anchor::forms
