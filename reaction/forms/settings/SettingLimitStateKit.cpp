/*
 * Builds number boxes that pass each change to a caller's store function as a limit-state value,
 * and fills such boxes from stored values.
 */
#include "reaction/forms/settings/SettingLimitStateKit.h"

#include "common/notentered.h"
#include "reaction/engine/SettingRules.h"

namespace tarvek::reaction::forms {

widgets::NumberBox* LimitStateBox(QWidget* parent, const QString& name, int decimals, double minimum, double maximum,
                                  std::function<void(float)> store)
{
    auto* box = new widgets::NumberBox(parent);
    box->setObjectName(name);
    // Two decimals give the picture "#0.00", none gives "##0".
    const QString picture =
        decimals > 0 ? QStringLiteral("#0.") + QString(decimals, QLatin1Char('0')) : QStringLiteral("##0");
    box->setFormat(picture);
    box->setDisplayFormat(picture + QStringLiteral(";;"));
    box->setDecimals(decimals);
    box->setRange(minimum, maximum);
    box->setClearOnDelete(true);
    // The connection owns the moved store function and ends with the box. Whatever the function
    // itself refers to must live at least as long.
    QObject::connect(box, &widgets::NumberBox::changed, box,
                     [box, store = std::move(store)] { store(settings::LimitStateValueFromBox(box->value())); });
    return box;
}

void ShowLimitStateValue(widgets::NumberBox& box, float value)
{
    if (isNotEntered(value))
        box.clear();
    else
        box.setValue(value);
}

} // namespace tarvek::reaction::forms
