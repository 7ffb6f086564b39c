#pragma once
// The cost-estimate library's windows as the program uses them: every window
// the library opens, routed to the dialogs of this folder. A window that is
// not built yet says so and answers as if the user had cancelled it.

#include "estimate/engine/EstimateWindows.h"

#include <memory>

class QWidget;

namespace tarvek {
class MessageSink;
}

namespace tarvek::estimate::forms {

class TableOutput;

class EstimateForms : public EstimateWindows {
public:
    // `sink` shows the dialogs' messages; `parent` owns the dialogs (the
    // program's main window) and may be null.
    explicit EstimateForms(MessageSink& sink, QWidget* parent = nullptr);
    ~EstimateForms() override;

    void setParent(QWidget* parent) { parent_ = parent; }
    // What the summary and breakdown tables' outputs run (by default the
    // report and document platforms').
    void setTableOutput(std::unique_ptr<TableOutput> output);
    TableOutput& tableOutput() { return *output_; }

    void ShowConvertFileDialog(RodoState& state) override;
    std::optional<std::string> ShowFileNameDialog(const RodoState& state, CostFileKind kind) override;
    bool ShowRateEditor(RodoState& state, std::int16_t rateSource, const std::string& fileName) override;
    bool ShowUnitPriceEditor(RodoState& state, const std::string& fileName, std::int16_t page) override;
    bool ShowMaterialInfoEditor(RodoState& state, const std::string& fileName) override;
    std::int16_t ShowConditionsForm(RodoState& state, typCOND_CHOICE& choice, std::vector<typCOND_ANCLIST>& slope,
                                    std::vector<typCOND_ANCLIST>& retaining) override;
    void ShowRSIRepeatPourDialog(RodoState& state) override;
    std::optional<DrillLengthAnswer> ShowDrillLengths(RodoState& state, const DrillLengthRequest& request) override;
    void ShowSummary(RodoState& state, const SummaryView& view) override;
    std::int16_t ShowUnitPriceEditorUragomeOnly(RodoState& state, const std::string& fileName,
                                                std::int16_t index) override;
    std::int16_t ShowRateEditorUragomeOnly(RodoState& state, const std::string& fileName, std::int16_t index) override;
    void ShowRegisteredBackFillPrices(const RodoState& state) override;

private:
    void notAvailable();
    // The labour-rate editors, one each.
    bool showRateEditorA1(RodoState& state, const std::string& fileName);
    bool showRateEditorA3(RodoState& state, const std::string& fileName);
    bool showRateEditorA5(RodoState& state, const std::string& fileName);
    bool showRateEditorRSI(RodoState& state, const std::string& fileName);
    bool showRateEditorIji(RodoState& state, const std::string& fileName);
    bool showRateEditorH(RodoState& state, const std::string& fileName);

    MessageSink& sink_;
    QWidget* parent_;
    std::unique_ptr<TableOutput> output_;
};

} // namespace tarvek::estimate::forms
