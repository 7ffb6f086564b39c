#include "main/section/forms/SectionDialogKit.h"

#include "main/data/ProjectFileCommands.h"
#include "platform/widgets/NumberBox.h"

namespace tarvek::section::forms {

tarvek::forms::QtMessageSink SectionMessageBoxes()
{
    const std::string_view title = casedata::kApplicationTitle;
    return tarvek::forms::QtMessageSink(nullptr, QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size())));
}

void RunShowingError(MessageSink& sink, const std::function<void()>& command)
{
    try {
        command();
    } catch (const std::exception& e) {
        Message m;
        m.text = e.what();
        m.icon = MessageIcon::Critical;
        sink.show(m);
    }
}

widgets::NumberBox* MakeNumberField(QWidget* parent, const QString& objectName, const QString& picture, double minimum,
                                    double maximum)
{
    auto* box = new widgets::NumberBox(parent);
    box->setObjectName(objectName);
    box->setFormat(picture);
    box->setDisplayFormat(picture);
    box->setRange(minimum, maximum);
    box->setAlignment(Qt::AlignRight);
    return box;
}

} // namespace tarvek::section::forms
