#pragma once
// The explanation of one outside anchor method: four feature lines, the
// contact data of the association or firm that offers it, and a link to the
// method's page on the technical-information service when it has one.
// Filled from the explanations folder (ExplanationContent).

#include "common/MessageSink.h"
#include "common/forms/ExplanationContent.h"
#include "platform/widgets/ExplanationWindow.h"

#include <cstdint>
#include <filesystem>
#include <string>

class QLabel;

namespace tarvek::anchor {
class clsAnchor;
}

namespace tarvek::anchor::forms {

using ::tarvek::forms::ExplanationContent;
using ::tarvek::forms::LinkSettings;
using ::tarvek::forms::MethodExplanation;

class frmAncKaisetuDlg : public widgets::ExplanationWindow {
    Q_OBJECT
public:
    // `sink` shows why a link was not opened.
    frmAncKaisetuDlg(QWidget* parent, const std::filesystem::path& folder, std::int16_t number, const std::string& name,
                     MessageSink& sink);

    // Shows the explanation of method `number` modally, captioned with its name.
    static void ShowForm(QWidget* parent, clsAnchor& lib, std::int16_t number, const std::string& name);

    // The portal address; empty when the method has no page.
    const QString& portalAddress() const { return portal_; }
    // What a click on the portal link does.
    void openPortal();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setLinkHover(bool hover);

    QString portal_;
    QLabel* LblPortal_ = nullptr;
    MessageSink& sink_;
};

} // namespace tarvek::anchor::forms
