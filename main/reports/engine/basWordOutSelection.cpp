/*
 * Builds a Word document out of small templates inserted one after another: a heading, a block for
 * each filter group and a closing list of methods. A group's block depends on its marks from
 * CDataCheck, and numbered placeholders are filled as each block goes in. A refused insert ends
 * the writing at once, and RunWordReport turns the run into its outcome.
 */
#include "main/reports/engine/basWordOutSelection.h"

#include "main/reports/engine/SelectionConditions.h"

#include <string>
#include <vector>

namespace tarvek::mainreports {

namespace {

std::string SelWordKey(std::string_view stem, int n)
{
    // Stem "Check" with 3 gives "#Check3#".
    return "#" + std::string(stem) + std::to_string(n) + "#";
}

std::string SelTemplate(std::string_view part)
{
    return "選定条件" + std::string(part) + ".doc";
}

} // namespace

void WriteSelectionConditions(WordRun& run, const anchor::CDataCheck& check, const anchor::typANCINF& anchor)
{
    docx::WordOutput& out = run.Out();
    if (!run.InsertTemplate("選定条件ヘッダー.doc"))
        return;
    for (const SelectionGroup& group : kSelectionGroups) {
        const std::vector<bool> marks = check.Marks(group.group);
        bool found = false;
        for (std::size_t i = 0; i < marks.size(); ++i) {
            if (!marks[i])
                continue;
            // The group's template goes in at its first set mark, so it is inserted once and is
            // there before any of its places are filled.
            if (!found) {
                if (!run.InsertTemplate(SelTemplate(group.part)))
                    return;
                found = true;
            }
            // Marks count from 0, placeholders from 1: marks[0] fills "#Check1#".
            out.ReplaceField(SelWordKey("Check", static_cast<int>(i) + 1), kSelectionMark);
        }
        if (!found && !run.InsertTemplate(SelTemplate(std::string(group.part) + "なし")))
            return;
    }
    // One list template of every place a case can hold, whatever the count:
    // the page's two lists are one here.
    if (!run.InsertTemplate("選定条件一覧.doc"))
        return;
    const int count = SelectionMethodCount(anchor);
    // "#Anc1#" takes usrTENDON[0].
    for (int n = 1; n <= count; ++n)
        out.ReplaceField(SelWordKey("Anc", n), SelectionMethodText(anchor.usrTENDON[static_cast<std::size_t>(n - 1)]));
    out.ClearFields(1);
}

void BuildSelectionConditions(WordRun& run, const anchor::CDataCheck& check, const anchor::typANCINF& anchor)
{
    docx::WordOutput& out = run.Out();
    out.SetTemplateFolder(run.Settings().templateFolder);
    if (out.Status() == docx::status::kCannotStart)
        return;
    WriteSelectionConditions(run, check, anchor);
    run.FinishPages(kPortraitA4Setup);
}

WordRunOutcome WordSelectionConditions(WordRun& run, const anchor::CDataCheck& check, const anchor::typANCINF& anchor)
{
    return RunWordReport(run, kSelectionConditionsDocument,
                         [&](WordRun& r) { BuildSelectionConditions(r, check, anchor); });
}

} // namespace tarvek::mainreports
