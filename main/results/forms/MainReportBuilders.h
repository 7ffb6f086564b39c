#pragma once
// The main program's report builders as the results windows reach them:
// the pages of the print-preview window's seven report kinds, the two
// document lists of the results window and the placement-range sheet's
// document. The builders themselves belong to the reports; until they are
// there the stand-in says "帳票出力はまだ使用できません。" and builds nothing.

#include "common/MessageSink.h"
#include "common/NotAvailable.h"

#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace tarvek::reports {
struct ReportDocument;
}

namespace tarvek::results {

struct RangeReportData;

// The report kinds of the print-preview window.
enum class MainReportKind : int {
    SimpleReport = 0,        // simple report of the automatic design
    PlacementRange = 1,      // placement-range sheet (number: its sheet type)
    SelectionConditions = 2, // anchor selection conditions
    CoordinateTables = 3,    // coordinate tables of the section
    CostList = 4,            // cost list per layout (number: 0 amounts, 1 amounts and days)
    QuantitySheet = 5,       // quantity calculation sheet
    QuantityList = 6,        // quantity list (header type)
};

struct MainReportRequest {
    MainReportKind kind = MainReportKind::SimpleReport;
    int number = 0;
    int headerType = 0;
    int scalePercent = 100;
    // the list snapshot the cost list is built from (kind 4)
    const std::vector<std::vector<std::string>>* listTexts = nullptr;
    // the record the placement-range sheet is printed from (kind 1)
    const RangeReportData* rangeData = nullptr;
};

// The stop request of a document output: set by the wait window's cancel,
// read by the writer between its steps.
struct DocumentStop {
    std::atomic<bool> requested{false};
};

class MainReportBuilders {
public:
    virtual ~MainReportBuilders() = default;
    // The pages of the report; null when there is nothing to show (the
    // builder has said why).
    virtual std::shared_ptr<const reports::ReportDocument> Build(const MainReportRequest& request) = 0;
    // The cost list as a document under `title` (list kind 0 amounts, 1
    // amounts and days); false when it was stopped. A failure throws.
    virtual bool DocumentCostList(const std::string& title, int listKind,
                                  const std::vector<std::vector<std::string>>& listTexts, DocumentStop& stop) = 0;
    // The anchor selection conditions as a document; as above.
    virtual bool DocumentSelectionConditions(DocumentStop& stop) = 0;
    // The placement-range sheet of layout `sheetType` (1..4) as a document;
    // as above.
    virtual bool DocumentPlacementRangeSheet(int sheetType, const RangeReportData& data, DocumentStop& stop) = 0;
};

class MainReportBuildersStandIn final : public MainReportBuilders {
public:
    explicit MainReportBuildersStandIn(MessageSink& sink) : sink_(&sink) {}
    std::shared_ptr<const reports::ReportDocument> Build(const MainReportRequest&) override
    {
        ShowNotAvailable(*sink_, kReportsNotAvailableText);
        return nullptr;
    }
    bool DocumentCostList(const std::string&, int, const std::vector<std::vector<std::string>>&, DocumentStop&) override
    {
        ShowNotAvailable(*sink_, kReportsNotAvailableText);
        return true;
    }
    bool DocumentSelectionConditions(DocumentStop&) override
    {
        ShowNotAvailable(*sink_, kReportsNotAvailableText);
        return true;
    }
    bool DocumentPlacementRangeSheet(int, const RangeReportData&, DocumentStop&) override
    {
        ShowNotAvailable(*sink_, kReportsNotAvailableText);
        return true;
    }

private:
    MessageSink* sink_;
};

} // namespace tarvek::results
