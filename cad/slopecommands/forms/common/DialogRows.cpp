#include "cad/slopecommands/forms/common/DialogRows.h"

#include "platform/cadcore/Layer.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>

namespace tarvek::cad::slope {

void FillLayerList(QComboBox& list, const CLayerActivation* layers, LayerListStyle style)
{
    list.clear();
    if (style == LayerListStyle::DrawingLayers) {
        if (!layers)
            return;
        for (int i = 0; i < layers->GetCount(); ++i) {
            const CLayer* layer = layers->GetLayer(i);
            const QString name = layer ? QString::fromStdString(layer->GetExportName()) : QString();
            list.addItem(QStringLiteral("[%1] %2").arg(i + 1).arg(name));
        }
        return;
    }
    for (int i = 0; i < kLayerNumberCount; ++i) {
        const CLayer* layer = layers ? layers->GetLayer(i) : nullptr;
        const QString name = layer ? QString::fromStdString(layer->GetName()) : QString();
        list.addItem(QStringLiteral("%1 [ %2 ]").arg(i + 1).arg(name));
    }
}

QHBoxLayout* MakeOkCancelRow(QWidget* dialog, QPushButton*& ok, QPushButton*& cancel, const QString& okText)
{
    ok = new QPushButton(okText, dialog);
    ok->setDefault(true);
    cancel = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), dialog);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    return buttons;
}

} // namespace tarvek::cad::slope
