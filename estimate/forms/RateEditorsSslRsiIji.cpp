#include "estimate/forms/RateEditorsSslRsiIji.h"

#include "estimate/engine/editors/RateEditorDescription.h"
#include "estimate/forms/EstimateExplanations.h"
#include "platform/widgets/FlatButton.h"

#include <QColor>
#include <QPushButton>

namespace tarvek::estimate::forms {

QWidget* RsiEditorHooks::createHook(RateEditorFrame& frame, const std::string& name, QWidget* parent)
{
    if (name != "TvFlatBtnComment")
        return nullptr;
    auto* button = new widgets::FlatButton(QStringLiteral("解説"), parent);
    button->setFixedSize(660 / 15, 315 / 15);
    button->setTextColor(QColor(0, 0, 255));
    button->setFaceColor(QColor(170, 223, 249));
    button->setBorderColor(QColor(0, 0, 128));
    button->setPressedTextColor(QColor(0, 0, 128));
    QObject::connect(button, &widgets::FlatButton::clicked, &frame,
                     [&frame, this] { DlgRSIHosei::ShowForm(&frame, state_); });
    return button;
}

void RsiEditorHooks::afterBuild(RateEditorFrame& frame)
{
    frame.saveButton()->setObjectName(QStringLiteral("CmdSave"));
    frame.saveAsButton()->setObjectName(QStringLiteral("CmdReName"));
    frame.cancelButton()->setObjectName(QStringLiteral("CmdCance"));
}

namespace frmBugaA5 {
bool ShowForm(QWidget* parent, RodoState& state, MessageSink& sink, const std::string& fileName)
{
    return ShowRateEditorFrame(parent, state, sink, SslRateEditor(), fileName);
}
} // namespace frmBugaA5

namespace frmBugaARSI {
bool ShowForm(QWidget* parent, RodoState& state, MessageSink& sink, const std::string& fileName)
{
    RsiEditorHooks hooks(state);
    return ShowRateEditorFrame(parent, state, sink, RsiRateEditor(), fileName, &hooks);
}
} // namespace frmBugaARSI

namespace frmBugaIji {
bool ShowForm(QWidget* parent, RodoState& state, MessageSink& sink, const std::string& fileName)
{
    return ShowRateEditorFrame(parent, state, sink, MaintenanceRateEditor(), fileName);
}
} // namespace frmBugaIji

} // namespace tarvek::estimate::forms
