#pragma once
// The comparison window "比較表作成": every proposal in one grid, the check
// boxes of at most twelve to compare, the title, the explanation page and
// the workbook of the checked proposals ("Excel出力"). It changes no search
// result; the grid's rules are the engine's (Comparison.h) and the workbook
// is written by WriteComparisonWorkbook.

#include "common/MessageSink.h"
#include "main/results/engine/Comparison.h"
#include "main/results/engine/ComparisonWorkbook.h"
#include "main/results/forms/WorkbookOutput.h"

#include <QDialog>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

class QCheckBox;
class QLineEdit;
class QTextBrowser;

namespace tarvek::casedata {
class CDataProposalList;
}
namespace tarvek::widgets {
class SpreadGrid;
}

namespace tarvek::results {

class PatternCostSource;

struct ComparisonWindowSetup {
    ComparisonOptions options;
    std::string bodyKindName;
    ComparisonCase workbook;
    // the comparison layout file (template比較表.xml)
    std::filesystem::path layoutFile;
    // the local explanation pages: indexOff.htm, and indexErr.htm when that
    // cannot be shown
    std::filesystem::path helpFolder;
    // The explanation page on the web, opened in the browser when the user
    // turns the web choice on (the window's page stays the local one).
    std::function<void(MessageSink&)> openWebPage;
};

class frmHikakuReport : public QDialog {
    Q_OBJECT
public:
    // `title` (the case's ComparisonTitle) takes every change of the title
    // field at once; `webPageFlag` the web choice (1 web, 0 local).
    frmHikakuReport(const casedata::CDataProposalList& proposals, std::string& title, std::int16_t& webPageFlag,
                    ComparisonWindowSetup setup, PatternCostSource& costs, ComparisonPictures& pictures,
                    MessageSink& sink, QWidget* parent = nullptr, WorkbookOutput output = {});

    widgets::SpreadGrid& SpreadBaseList() { return *grid_; }
    const ProposalChecks& Checks() const { return checks_; }
    QTextBrowser& WebBrowser1() { return *page_; }

private:
    void InitHeaders();
    void Fill();
    void MarkProposalRow(int row, bool on);
    void ShowExplanationPage();
    void checkClicked(int col, int row);
    void CmdExcel_Click();

    const casedata::CDataProposalList* proposals_;
    std::string* title_;
    std::int16_t* webPageFlag_;
    ComparisonWindowSetup setup_;
    PatternCostSource* costs_;
    ComparisonPictures* pictures_;
    MessageSink* sink_;
    WorkbookOutput output_;
    ProposalChecks checks_;
    widgets::SpreadGrid* grid_ = nullptr;
    QLineEdit* titleField_ = nullptr;
    QCheckBox* internet_ = nullptr;
    QTextBrowser* page_ = nullptr;
};

} // namespace tarvek::results
