/*
 * Draws the single page of selection conditions from named parts of one form: the header, one part
 * per filter group, then the list of methods. The control's margin carries the position from part
 * to part, so the steps must run in page order. SelectionConditionsPage works on a run that is
 * already started; MakeSelectionConditionsReport sets up the output, starts that run and ends it.
 */
#include "main/reports/engine/SelectionConditions.h"

#include <algorithm>
#include <vector>

namespace tarvek::mainreports {

namespace {

// The steps down the page from the part just drawn to the next: under the
// header, then under the groups 1, 2, 3 and 5 to the list.
constexpr int kSelStepUnderHeader = 4000;
// Indexed like kSelectionGroups, not by the printed number: 2500 belongs to group 5, the fourth
// entry.
constexpr std::array<int, 4> kSelStepUnderGroup{3000, 3600, 3000, 2500};

std::string SelNumbered(std::string_view stem, int n)
{
    return std::string(stem) + std::to_string(n);
}

} // namespace

int SelectionMethodCount(const anchor::typANCINF& anchor)
{
    // The clamp keeps the loop inside the array. With intTendonNum 5 and code 0 in the third entry
    // the count is 2.
    const int wanted = std::clamp<int>(anchor.intTendonNum, 0, kSelectionMethodPlaces);
    int count = 0;
    while (count < wanted && anchor.usrTENDON[static_cast<std::size_t>(count)].intMeCode != 0)
        ++count;
    return count;
}

std::string SelectionMethodText(const anchor::typTENINF& entry)
{
    return "・" + entry.strAncName + " [" + entry.strStaName + "]";
}

// Goes by intTendonNum itself and not by SelectionMethodCount, so 20 entries with a 0 code in the
// third still give the long list.
std::string_view SelectionListPart(const anchor::typANCINF& anchor)
{
    // The list of 30 places serves every count past 17, up to the 33 a case
    // can hold: a longer list must not leave the last methods out.
    return anchor.intTendonNum <= kSelectionShortList ? "一覧17" : "一覧30";
}

int SelectionConditionsPage(reports::ReportControl& rpt, const anchor::CDataCheck& check,
                            const anchor::typANCINF& anchor)
{
    rpt.TopMargin(0);
    rpt.LeftMargin(0);
    rpt.FormPageName("ヘッダー");
    rpt.DrawForm();
    MoveDown(rpt, kSelStepUnderHeader);
    for (std::size_t g = 0; g < kSelectionGroups.size(); ++g) {
        const SelectionGroup& group = kSelectionGroups[g];
        const std::vector<bool> marks = check.Marks(group.group);
        bool found = false;
        for (std::size_t i = 0; i < marks.size(); ++i) {
            if (!marks[i])
                continue;
            if (!found) {
                rpt.FormPageNo(0);
                rpt.FormPageName(group.part);
                found = true;
            }
            // Marks count from 0 and the fields from 1: mark 0 fills "Check1".
            rpt.SetFieldText(SelNumbered("Check", static_cast<int>(i) + 1), kSelectionMark);
        }
        // A group with no mark on has a part of its own, "1なし" for group 1, and takes the same
        // step down the page.
        if (!found) {
            rpt.FormPageNo(0);
            rpt.FormPageName(std::string(group.part) + "なし");
        }
        rpt.DrawForm();
        MoveDown(rpt, kSelStepUnderGroup[g]);
    }
    rpt.FormPageNo(0);
    rpt.FormPageName(SelectionListPart(anchor));
    const int count = SelectionMethodCount(anchor);
    for (int n = 1; n <= count; ++n)
        rpt.SetFieldText(SelNumbered("Anc", n), SelectionMethodText(anchor.usrTENDON[static_cast<std::size_t>(n - 1)]));
    rpt.DrawForm();
    rpt.NewPage();
    return 1;
}

int MakeSelectionConditionsReport(reports::ReportControl& rpt, const PreviewSettings& settings,
                                  const anchor::CDataCheck& check, const anchor::typANCINF& anchor)
{
    SetUpOutput(rpt, PrinterMode::None);
    StartRun(rpt, settings, "選定条件.jfm");
    const int pages = SelectionConditionsPage(rpt, check, anchor);
    rpt.MaxPage(pages);
    const int count = rpt.MaxPage();
    rpt.End();
    return count;
}

} // namespace tarvek::mainreports
