#pragma once
// The window of the DDE mode, "テンドン規格の選択": hidden at start, shown
// for the tendon menu. It shows the model of its rules (DdeWindowRules),
// forwards its buttons and its end timer to them and hands what they
// decide to the server (basDDEmodule) to carry out.

#include "main/cadlink/server/DdeWindowRules.h"
#include "main/cadlink/server/basDDEmodule.h"

#include <QWidget>

#include <array>
#include <functional>

class QGroupBox;
class QLabel;
class QPushButton;
class QTimer;

namespace tarvek {
class MessageSink;
}

namespace tarvek::cadlink::forms {

class frmDDEForm final : public QWidget, public DdeWindowView {
public:
    frmDDEForm(DdeWindowRules& rules, basDDEmodule& server, QWidget* parent = nullptr);
    ~frmDDEForm() override;

    // ---- DdeWindowView
    void Refresh(const DdeWindowModel& model) override;
    void ShowWindow() override;
    void HideWindow() override;
    void BringToFront() override;
    void SetEndTimerEnabled(bool enabled) override;
    void SetApplicationTitle(const std::string& title) override;

    QTimer& EndTimer() { return *endTimer_; }

    // The server's Defer hook: the work runs from the event loop once the
    // callback that asked for it has returned. An error it raises is shown
    // on `errors` (when given) rather than let out of the event loop.
    static std::function<void(std::function<void()>)> DeferToEventLoop(QObject* context, MessageSink* errors = nullptr);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    DdeWindowRules& rules_;
    basDDEmodule& server_;
    QLabel* title_ = nullptr;
    std::array<QPushButton*, 6> menu_{};
    QGroupBox* infoMain_ = nullptr;
    std::array<QLabel*, 9> infoCaptions_{};
    std::array<QLabel*, 9> infoValues_{};
    QLabel* remark_ = nullptr;
    QPushButton* close_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QTimer* endTimer_ = nullptr;
};

} // namespace tarvek::cadlink::forms
