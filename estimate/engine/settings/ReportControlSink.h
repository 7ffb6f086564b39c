#pragma once
// The printed estimate tables drawn by the report platform's ReportControl:
// the report is kept in the process's report store under its image file
// (nothing is written to disk) for the preview or the printer.

#include "estimate/engine/settings/PageFormSink.h"
#include "platform/reports/engine/ReportControl.h"

namespace tarvek::estimate {

class ReportControlSink : public PageFormSink {
public:
    explicit ReportControlSink(reports::ReportControl& control) : control_(control) {}

    void Start(const std::string& formFolder, const std::string& firstForm, const std::string& imageFile) override;
    void FormName(std::string_view name) override { control_.FormName(name); }
    std::string FormName() const override { return control_.FormName(); }
    void TopMargin(int position) override { control_.TopMargin(position); }
    int TopMargin() const override { return control_.TopMargin(); }
    void SetFieldText(std::string_view field, std::string_view text) override { control_.SetFieldText(field, text); }
    void DrawForm() override { control_.DrawForm(); }
    void NewPage() override { control_.NewPage(); }
    void End() override { control_.End(); }

private:
    reports::ReportControl& control_;
};

} // namespace tarvek::estimate
