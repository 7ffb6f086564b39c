#pragma once
// The main window's automatic-calculation window: keeps one
// coordinate_INPUT, shows it again as it was, opens a fresh one, or fills a
// hidden one anew from the case. The parts the window reaches that are built
// elsewhere come as pointers; each one not given is its stand-in.

#include "main/section/engine/SectionPartners.h"
#include "main/section/forms/coordinate_INPUT.h"
#include "main/shell/engine/CaseRunState.h"
#include "main/shell/engine/ShellPartners.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

namespace tarvek::section {

struct AutoCalcWindowParts {
    casedata::DesignCase* Case = nullptr;
    shell::CaseRunState* RunState = nullptr;
    QWidget* MainWindow = nullptr;
    // Boxes of the window and of the stand-ins; null: boxes over the window.
    MessageSink* Messages = nullptr;
    shell::ShellSettingsFiles* Settings = nullptr;
    LayoutSearch* Search = nullptr;
    ResultsWindow* Results = nullptr;
    CadExport* Cad = nullptr;
    CaseCommands* Commands = nullptr;
    StrataChecker Strata;
    std::optional<SectionDrawingParts> Drawing;
    std::function<void(const std::string&, const std::string&, const std::string&)> TakeSiteTexts;
    std::function<void(QWidget* parent, std::string_view form)> ShowExplanation;
    SectionReportOutput* Reports = nullptr;
    std::filesystem::path TemporaryFolder;
    std::filesystem::path PictureFolder;
};

// The main window's commands the window reaches, as the shell hands them.
class CaseCommandFunctions : public CaseCommands {
public:
    CaseCommandFunctions(std::function<void()> saveAs, std::function<void(std::int16_t)> settings)
        : saveAs_(std::move(saveAs)), settings_(std::move(settings))
    {
    }
    void SaveCaseAs() override { saveAs_(); }
    void OpenSettings(std::int16_t index) override { settings_(index); }

private:
    std::function<void()> saveAs_;
    std::function<void(std::int16_t)> settings_;
};

class AutoCalcWindowImpl : public shell::AutoCalcWindow {
public:
    explicit AutoCalcWindowImpl(AutoCalcWindowParts parts);
    ~AutoCalcWindowImpl() override;

    bool ShowKept() override;
    bool Show(bool refill) override;
    void ClearKekkaList() override;

    // The window shown or kept hidden; null when none is loaded.
    coordinate_INPUT* Window() const { return window_.data(); }
    // The window's commands that need the main window's (set once it exists).
    void SetCaseCommands(CaseCommands* commands) { parts_.Commands = commands ? commands : &commandsStandIn_; }
    // Where the boxes of windows opened from now on go (null: over the window).
    void SetMessages(MessageSink* messages) { parts_.Messages = messages; }

private:
    // The boxes of the stand-ins go where the window's go.
    class WindowMessages : public MessageSink {
    public:
        explicit WindowMessages(AutoCalcWindowImpl& owner) : owner_(owner) {}
        MessageAnswer show(const Message& message) override;

    private:
        AutoCalcWindowImpl& owner_;
    };

    coordinate_INPUT* makeWindow();
    void present();

    AutoCalcWindowParts parts_;
    WindowMessages messages_{*this};
    LayoutSearchStandIn searchStandIn_;
    ResultsWindowStandIn resultsStandIn_;
    CadExportStandIn cadStandIn_;
    CaseCommandsStandIn commandsStandIn_;
    QPointer<coordinate_INPUT> window_;
};

} // namespace tarvek::section
