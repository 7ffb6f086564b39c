// The order of the steel wale report's chapters by the report's kind.

#include "reaction/engine/reports/basPrnHaraKit.h"

#include <cstddef>
#include <string>
#include <vector>

namespace tarvek::reaction::bodyreports {

namespace steelwalereport {

// The last template of the report has no page break after it.
void EndOfReport(std::vector<SteelWalePage>& pages)
{
    // Searches from the back because the last page in the list may be one that Word does not get;
    // the break is then cleared on the last page Word does get. An empty list is left as it is.
    for (auto it = pages.rbegin(); it != pages.rend(); ++it) {
        if (it->InWord) {
            it->WordBreakAfter = false;
            break;
        }
    }
}

} // namespace steelwalereport

WaleLoadCasePages WaleLoadCase(const typHanInf& rec)
{
    // The order of the tests matters: KH_Sayou overrides the rest, and two zero lengths would also
    // pass the equality test below, so they must be caught first. With KH_ln at 1, lengths 0 and 0
    // give the _3 set, 500 and 500 the _4 set, 500 and 300 the _5 set.
    if (rec.KH_Sayou != 0)
        return {"OS131_1", "OS1323", "OS1331", "OS13313"};
    if (rec.KH_ln > 1)
        return {"O131_1", "O1323_1", "O1331_1", "O13313_1"};
    if (rec.KH_ll == 0 && rec.KH_lr == 0)
        return {"O131_3", "O1323_2", "O1331_2", "O13313_2"};
    if (rec.KH_ll == rec.KH_lr)
        return {"O131_4", "O1323_3", "O1331_3", "O13313_3"};
    return {"O131_5", "O1323_4", "O1331_4", "O13313_4"};
}

std::vector<SteelWalePage> SteelWaleReportPages(const SteelWaleReportValues& values, const ReportState& state,
                                                const std::string& dataPath)
{
    std::vector<SteelWalePage> pages;
    switch (values.Kind) {
    case 2:
        steelwalereport::BracketChapter(pages, values, dataPath);
        break;
    case 4:
        steelwalereport::PedestalChapter(pages, values, dataPath);
        break;
    case 0:
    case 1:
    case 3:
        steelwalereport::WaleChapter(pages, values, state, dataPath);
        // Leaves the switch with the wale pages alone, for kinds 1 and 3 too; EndOfReport still
        // runs.
        if (state.PrintKind == 2)
            break;
        // The summary lists the checks of the chapters that follow it.
        if (values.Kind == 1 || values.Kind == 3)
            pages.insert(pages.begin() + 1, steelwalereport::Results(values));
        if (values.Kind == 1 || values.Kind == 3) {
            // The index is taken after Results has been inserted, since that shifts later pages by
            // one. It is an index, not a reference, because appending may reallocate the vector.
            const std::size_t at = pages.size();
            steelwalereport::BracketChapter(pages, values, dataPath);
            pages[at].WordBreakBefore = true;
        }
        if (values.Kind == 3) {
            const std::size_t at = pages.size();
            steelwalereport::PedestalChapter(pages, values, dataPath);
            pages[at].WordBreakBefore = true;
        }
        break;
    // An unknown kind yields an empty list.
    default:
        break;
    }
    steelwalereport::EndOfReport(pages);
    return pages;
}

} // namespace tarvek::reaction::bodyreports
