#include "reaction/forms/designtables/ProductSettingDialogs.h"

namespace tarvek::reaction::forms {

namespace {

TwoOptionDialog::Layout jointLayout(const QString& title)
{
    return {title,
            QStringLiteral("積算項目"),
            QStringLiteral("Frame1"),
            QStringLiteral("OptJoint"),
            {QStringLiteral("ジョイント工(目地工)有り"), QStringLiteral("ジョイント工(目地工)なし")}};
}

} // namespace

frmSettingPC::frmSettingPC(QWidget* parent)
    : TwoOptionDialog(parent, jointLayout(QStringLiteral("詳細設定(PCフレーム) ")))
{
    setObjectName(QStringLiteral("frmSettingPC"));
}

std::int16_t frmSettingPC::ShowForm(QWidget* parent, std::int16_t& joint)
{
    frmSettingPC dialog(parent);
    return dialog.showOn(joint);
}

frmSettingPUC::frmSettingPUC(QWidget* parent)
    : TwoOptionDialog(parent, jointLayout(QStringLiteral("詳細設定(PUC受圧板) ")))
{
    setObjectName(QStringLiteral("frmSettingPUC"));
}

std::int16_t frmSettingPUC::ShowForm(QWidget* parent, const std::int16_t& /*first*/, std::int16_t& joint)
{
    // The first value is only carried through the call; nothing here reads
    // or writes it.
    frmSettingPUC dialog(parent);
    return dialog.showOn(joint);
}

frmSettingAPL::frmSettingAPL(QWidget* parent)
    : TwoOptionDialog(parent, {QStringLiteral("詳細設定(アンカーパネル）"),
                               QStringLiteral("積算項目"),
                               QStringLiteral("Frame1"),
                               QStringLiteral("OptTousuiSheetType"),
                               {QStringLiteral("透水シート敷設工あり"), QStringLiteral("透水シート敷設工なし")}})
{
    setObjectName(QStringLiteral("frmSettingAPL"));
}

std::int16_t frmSettingAPL::ShowForm(QWidget* parent, std::int16_t& sheetFlag)
{
    // Only the stored True (-1) means "laid"; the options count the other way.
    std::int16_t option = sheetFlag == -1 ? 0 : 1;
    frmSettingAPL dialog(parent);
    const std::int16_t result = dialog.showOn(option);
    if (result == -1)
        sheetFlag = option == 0 ? std::int16_t{-1} : std::int16_t{0};
    return result;
}

} // namespace tarvek::reaction::forms
