#include "main/section/forms/TvColorDialog.h"

#include "platform/widgets/VbColor.h"

#include <QColorDialog>

namespace tarvek::section {

std::int32_t TvColorDialog::TranslateColor(std::int32_t color)
{
    const QColor c = widgets::fromVbColor(static_cast<std::uint32_t>(color));
    if (!c.isValid())
        return -1;
    return static_cast<std::int32_t>(widgets::toVbColor(c));
}

std::int32_t TvColorDialog::CustomColor(int index) const
{
    if (index < 0 || index >= CustomColourTable::kCount)
        return 0;
    return TranslateColor(custom_.Get(index));
}

bool TvColorDialog::Show(QWidget* owner, std::int32_t flags)
{
    for (int i = 0; i < CustomColourTable::kCount; ++i) {
        const QColor c = widgets::fromVbColor(static_cast<std::uint32_t>(custom_.Get(i)));
        QColorDialog::setCustomColor(i, c.isValid() ? c : QColor(Qt::white));
    }
    QColorDialog chooser(owner);
    chooser.setObjectName(QStringLiteral("TvColorDialog"));
    // The same chooser on every desktop, with its custom colours always shown.
    chooser.setOption(QColorDialog::DontUseNativeDialog, true);
    const QColor start = widgets::fromVbColor(static_cast<std::uint32_t>(color_));
    if ((flags & kRgbInit) != 0 && start.isValid())
        chooser.setCurrentColor(start);
    if (chooser.exec() != QDialog::Accepted)
        return false;
    for (int i = 0; i < CustomColourTable::kCount; ++i)
        custom_.Set(i, TranslateColor(static_cast<std::int32_t>(widgets::toVbColor(QColorDialog::customColor(i)))));
    color_ = static_cast<std::int32_t>(widgets::toVbColor(chooser.selectedColor()));
    return true;
}

} // namespace tarvek::section
