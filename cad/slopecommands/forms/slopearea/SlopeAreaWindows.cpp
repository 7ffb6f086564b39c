#include "cad/slopecommands/forms/slopearea/SlopeAreaWindows.h"

#include "cad/slopecommands/forms/common/CT_Edit.h"

#include "common/cp932.h"
#include "platform/cadcore/Layer.h"

#include <QComboBox>
#include <QMessageBox>

namespace tarvek::cad::slope {

SlopeAreaMessage DefaultSlopeAreaMessage()
{
    return [](QWidget* parent, const QString& text) { QMessageBox::warning(parent, QString(), text); };
}

QString SlopeAreaRangeText(double lo, double hi)
{
    return QStringLiteral("%1 から %2 までの値を入力してください。").arg(lo, 0, 'g', 12).arg(hi, 0, 'g', 12);
}

QString SlopeAreaTrimmedName(const QString& typed)
{
    // Blanks only, half and full width: a name may hold any other character.
    qsizetype first = 0;
    qsizetype last = typed.size();
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t' || c == QChar(0x3000); };
    while (first < last && blank(typed[first]))
        ++first;
    while (last > first && blank(typed[last - 1]))
        --last;
    return typed.mid(first, last - first);
}

bool SlopeAreaNameKept(const QString& name)
{
    try {
        cp932::fromUtf8(name.toStdString());
        return true;
    } catch (const cp932::ConversionError&) {
        return false;
    }
}

void FillSlopeAreaLayerList(QComboBox& list, const CLayerActivation* layers)
{
    list.clear();
    if (!layers)
        return;
    for (int i = 0; i < layers->GetCount(); ++i) {
        const CLayer* layer = layers->GetLayer(i);
        const QString name = layer ? QString::fromStdString(layer->GetExportName()) : QString();
        list.addItem(QStringLiteral("[%1] %2").arg(i + 1).arg(name));
    }
}

bool SlopeAreaCheckRange(CT_Edit& field, double lo, double hi, const SlopeAreaMessage& message, QWidget* parent)
{
    const double value = field.GetValueDouble();
    if (value >= lo && value <= hi)
        return true;
    message(parent, SlopeAreaRangeText(lo, hi));
    field.entry()->setFocus();
    return false;
}

} // namespace tarvek::cad::slope
