// Both selection-conditions builders over every case of the report, against
// the shipped page form and templates: every part and field the page fills
// is on the form (a missing one stops the run with 1043, a value that
// reached no field is a problem of the document), and every template and
// placeholder the Word report fills is shipped.

#include "main/reports/engine/SelectionConditions.h"
#include "main/reports/engine/basWordOutSelection.h"

#include "platform/reports/engine/ReportImageStore.h"
#include "testsupport/DocxReadBack.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace tarvek::mainreports {
namespace {

namespace fs = std::filesystem;

struct SelFilesCase {
    std::string what;
    anchor::CDataCheck check;
    anchor::typANCINF anchor;
};

std::vector<SelFilesCase> SelFilesCases()
{
    std::vector<SelFilesCase> cases;
    // The longest names of the shipped method catalogue.
    const auto methods = [](int count) {
        anchor::typANCINF a;
        a.intTendonNum = static_cast<std::int16_t>(count);
        for (int n = 1; n <= count; ++n) {
            auto& t = a.usrTENDON[static_cast<std::size_t>(n - 1)];
            t.intMeCode = static_cast<std::int16_t>(n);
            t.strAncName = "KTB・荷重分散型永久アンカー";
            t.strStaName = "KTB6";
        }
        return a;
    };
    for (int count : {0, 1, 17, 18, 29, 30, 33}) {
        anchor::CDataCheck all;
        for (anchor::CDataCheck::Group g : anchor::CDataCheck::kGroups)
            all.SetMarks(g, std::vector<bool>(static_cast<std::size_t>(anchor::CDataCheck::MarkCount(g)), true));
        cases.push_back({"all marks, " + std::to_string(count) + " methods", all, methods(count)});
        cases.push_back({"no mark, " + std::to_string(count) + " methods", anchor::CDataCheck(), methods(count)});
    }
    for (const SelectionGroup& group : kSelectionGroups) {
        for (int mark = 1; mark <= anchor::CDataCheck::MarkCount(group.group); ++mark) {
            anchor::CDataCheck one;
            std::vector<bool> marks(static_cast<std::size_t>(anchor::CDataCheck::MarkCount(group.group)), false);
            marks[static_cast<std::size_t>(mark - 1)] = true;
            one.SetMarks(group.group, marks);
            cases.push_back({"group " + std::string(group.part) + " mark " + std::to_string(mark), one, methods(3)});
        }
    }
    return cases;
}

TEST(SelectionConditionsFiles, EveryBuilderOverEveryCase)
{
    const fs::path folder = fs::path(TARVEK_FACTORY_DATA_DIR) / "DedezoVovi" / "Form";
    for (const SelFilesCase& c : SelFilesCases()) {
        SCOPED_TRACE(c.what);
        reports::ReportImageStore store;
        reports::ReportControl rpt(store);
        int pages = 0;
        EXPECT_NO_THROW(pages =
                            MakeSelectionConditionsReport(rpt, PreviewSettings{folder, true, {}}, c.check, c.anchor));
        EXPECT_EQ(pages, 1);
        EXPECT_EQ(rpt.Document().PageCount(), 1);
        for (const auto& problem : rpt.Document().problems)
            ADD_FAILURE() << problem.text;

        test_support::KeepingDelivery delivery;
        docx::WordOutput out(&delivery);
        docx::WriteTrace trace;
        out.SetTrace(&trace);
        WordRun run(out, WordSettings{folder, {}, true});
        WordRunOutcome outcome = WordRunOutcome::Cancelled;
        EXPECT_NO_THROW(outcome = WordSelectionConditions(run, c.check, c.anchor));
        EXPECT_EQ(outcome, WordRunOutcome::Done);
        EXPECT_EQ(delivery.calls, 1);
        EXPECT_EQ(trace.templates.size(), 6u);
        for (const auto& missed : trace.missedFields)
            ADD_FAILURE() << "no place " << missed;
        for (const auto& misfit : trace.tableMisfits)
            ADD_FAILURE() << misfit;
    }
}

} // namespace
} // namespace tarvek::mainreports
