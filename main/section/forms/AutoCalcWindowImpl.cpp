#include "main/section/forms/AutoCalcWindowImpl.h"

namespace tarvek::section {

AutoCalcWindowImpl::AutoCalcWindowImpl(AutoCalcWindowParts parts)
    : parts_(std::move(parts)), searchStandIn_(*parts_.Messages), resultsStandIn_(*parts_.Messages),
      cadStandIn_(*parts_.Messages), commandsStandIn_(*parts_.Messages)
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
    links.Messages = nullptr; // the window's own boxes, over the window
    links.MainWindow = parts_.MainWindow;
    links.Strata = parts_.Strata;
    links.Drawing = parts_.Drawing;
    links.Settings = parts_.Settings;
    auto* w = new coordinate_INPUT(std::move(links), parts_.MainWindow);
    // Closed by its close box, the window is unloaded: the next opening
    // loads a new one.
    QObject::connect(w, &coordinate_INPUT::unloaded, w, &QObject::deleteLater);
    window_ = w;
    return w;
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
