#pragma once
// The program's exit with an unsaved anchor plan: the plan lives only in
// memory, so closing the main window first asks whether to save it (and
// offers the .dak save). Watches the window's close before the window's own
// questions about its drawing; Cancel keeps the program open.

#include "cad/slopecommands/engine/anchorplan/AnchorPlanSession.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

namespace tarvek::cad {
class HostView;
}

namespace tarvek::cad::slope {
class SlopeLibraryState;
}

namespace tarvek::cad::slope::forms {

class AnchorPlanExitGuard : public QObject, public AnchorPlanView {
    Q_OBJECT
public:
    // The library is looked up at each close (it may be gone by then).
    using LibraryLookup = std::function<AnchorPlanLibrary*()>;
    AnchorPlanExitGuard(QWidget* window, HostView& host, LibraryLookup library);

    // True when the window may close.
    bool MayClose();

    // AnchorPlanView
    void CollectPage() override {}
    bool AskOkCancel(const std::string& text) override;
    bool AskYesNo(const std::string& text, const std::string& title) override;
    PlanAnswer AskYesNoCancel(const std::string& text) override;
    std::optional<std::string> ChooseSaveFile(const std::string& defaultName) override;
    std::optional<std::string> ChooseOpenFile() override { return std::nullopt; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Tests answer these.
    virtual PlanAnswer AskUnsaved(const QString& text);
    virtual QString ChooseSavePath(const QString& defaultName);
    virtual void ShowMessage(const QString& text);

private:
    QPointer<QWidget> window_;
    HostView& host_;
    LibraryLookup library_;
};

} // namespace tarvek::cad::slope::forms
