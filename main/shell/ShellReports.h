#pragma once
// The main program's reports as the shell lends them: the print settings
// dialog behind "印刷設定", and the one report object every window with a
// report button reaches (results, section, placement-range and quantity
// windows).

#include "common/AppPaths.h"
#include "common/MessageSink.h"
#include "main/reports/forms/MainReportOutputs.h"
#include "main/shell/engine/ShellPartners.h"

#include <functional>
#include <memory>

class QWidget;

namespace tarvek::shell {

class ProgramCase;

struct ShellReportParts {
    ProgramCase* Case = nullptr;
    QWidget* Window = nullptr;
    MessageSink* Sink = nullptr;
    // PageNoSetting of the main window's commands.
    std::function<std::int16_t()> PageNoSetting;
    // The current reaction body's type (1-based); 0 without the library.
    std::function<int()> HanType;
    std::function<quantity::QuantityLists()> QuantityLists;
    // The anchor library's last calculation: row count, first row's kind.
    std::function<std::pair<int, std::string>()> AnchorResults;
};

class ShellReports : public MainReports {
public:
    ShellReports(const AppPaths& paths, ShellReportParts parts);

    std::int16_t ShowPrintSettings(std::int16_t& pageNumbers) override;

    mainreports::forms::MainReportOutputs& Outputs() { return *outputs_; }

private:
    ShellReportParts parts_;
    std::unique_ptr<mainreports::forms::MainReportOutputs> outputs_;
};

} // namespace tarvek::shell
