#include "main/shell/AutoCalcWindowImpl.h"

#include <QWindow>

namespace tarvek::section {

AutoCalcWindowImpl::AutoCalcWindowImpl(AutoCalcWindowParts parts)
    : parts_(std::move(parts)), searchStandIn_(messages_), resultsStandIn_(messages_), cadStandIn_(messages_),
      commandsStandIn_(messages_)
{
    if (parts_.Search == nullptr)
        parts_.Search = &searchStandIn_;
    if (parts_.Results == nullptr)
        parts_.Results = &resultsStandIn_;
    if (parts_.Cad == nullptr)
        parts_.Cad = &cadStandIn_;
    if (parts_.Commands == nullptr)
        parts_.Commands = &commandsStandIn_;
}

AutoCalcWindowImpl::~AutoCalcWindowImpl()
{
    delete window_.data();
}

coordinate_INPUT* AutoCalcWindowImpl::makeWindow()
{
    AutoCalcWindowLinks links;
    links.Case = parts_.Case;
    if (parts_.RunState != nullptr) {
        shell::CaseRunState& run = *parts_.RunState;
        links.Run =
            AutoDesignRunLinks{&run.AnchorAdopted, &run.HanAdopted, &run.AnchorDesignSnapshot, &run.HanDesignSnapshot};
    }
    links.Search = parts_.Search;
    links.Results = parts_.Results;
    links.Cad = parts_.Cad;
    links.Commands = parts_.Commands;
    links.Messages = parts_.Messages;
    links.MainWindow = parts_.MainWindow;
    links.Strata = parts_.Strata;
    links.Drawing = parts_.Drawing;
    links.Settings = parts_.Settings;
    links.TakeSiteTexts = parts_.TakeSiteTexts;
    links.ShowExplanation = parts_.ShowExplanation;
    links.Reports = parts_.Reports;
    links.TemporaryFolder = parts_.TemporaryFolder;
    links.PictureFolder = parts_.PictureFolder;
    // No parent: a disabled main window would disable its child windows
    // too. The main window owns it as the window it stays above.
    auto* w = new coordinate_INPUT(std::move(links), nullptr);
    if (parts_.MainWindow != nullptr) {
        w->winId();
        parts_.MainWindow->winId();
        if (QWindow* handle = w->windowHandle())
            handle->setTransientParent(parts_.MainWindow->windowHandle());
    }
    // Closed by its close box, the window is unloaded: the next opening
    // loads a new one.
    QObject::connect(w, &coordinate_INPUT::unloaded, w, &QObject::deleteLater);
    window_ = w;
    return w;
}

MessageAnswer AutoCalcWindowImpl::WindowMessages::show(const Message& message)
{
    if (owner_.window_.isNull()) {
        if (owner_.parts_.Messages != nullptr)
            return owner_.parts_.Messages->show(message);
        return MessageAnswer::Cancel;
    }
    return owner_.window_->Messages().show(message);
}

void AutoCalcWindowImpl::present()
{
    window_->show();
    window_->raise();
    window_->activateWindow();
}

bool AutoCalcWindowImpl::ShowKept()
{
    if (window_.isNull())
        makeWindow();
    present();
    return true;
}

bool AutoCalcWindowImpl::Show(bool refill)
{
    if (refill && !window_.isNull()) {
        window_->Form_Load();
    } else {
        delete window_.data();
        makeWindow();
    }
    present();
    return true;
}

void AutoCalcWindowImpl::ClearKekkaList()
{
    if (!window_.isNull())
        window_->ClearKekkaList();
}

} // namespace tarvek::section
