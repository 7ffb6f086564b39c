#include "main/reports/engine/basWordOutPlacement.h"

#include "main/reports/engine/PlacementRangeSheets.h"

#include "common/VbError.h"

namespace tarvek::mainreports {

namespace word_range_sheet {

void Replace(docx::WordOutput& out, std::string_view placeholder, const std::string& text)
{
    out.ReplaceField("#" + std::string(placeholder) + "#", text);
}

} // namespace word_range_sheet

std::string WordPlacementLimitText(const std::string& limit)
{
    return "アンカー取付角の制限値 =　± " + limit + "  (°)";
}

void WritePlacementRangeSheet(WordRun& run, int sheetType, const results::RangeReportData& data, bool isIjikanri)
{
    using word_range_sheet::Replace;
    if (sheetType < 1 || sheetType > 4)
        return;
    if (!run.InsertTemplate(PlacementRangeFormName(sheetType, isIjikanri, ".doc")))
        return;
    docx::WordOutput& out = run.Out();
    Replace(out, "タイトル", data.Title);
    Replace(out, "アンカー水平間隔", data.HorzSpacingText);
    Replace(out, "縦間隔", data.VertSpacingText);
    Replace(out, "設計アンカー力", data.DesignForceText);
    Replace(out, "アンカー傾角", data.InclinationText);
    if (sheetType == 3 && data.TiltNoteShown)
        Replace(out, "SemiSquerComment", std::string(kTilt45Note));
    if (data.MountLimitOn)
        Replace(out, "取付制限値", WordPlacementLimitText(data.MountLimitText));
    const std::vector<PlacementRangeField>& fields = PlacementRangeFields(sheetType);
    for (int i = 1; i <= results::kRangeListRows; ++i) {
        const results::typRangeReportRow& row = data.Rows[static_cast<std::size_t>(i)];
        if (row.SpanCount.empty())
            break;
        for (const PlacementRangeField& f : fields) {
            if (f.maintenance && !isIjikanri)
                continue;
            Replace(out, std::string(f.label) + std::to_string(i), row.*f.text);
        }
    }
    const std::string totals = std::to_string(kPlacementTotalsNumber);
    Replace(out, "アンカー概算工費" + totals, data.TotalAnchorCost);
    Replace(out, "反力体概算工費" + totals, data.TotalBodyCost);
    if (isIjikanri)
        Replace(out, "維持概算工費" + totals, data.TotalMaintCost);
    Replace(out, "概算工費合計" + totals, data.TotalCost);
}

void BuildPlacementRangeSheet(WordRun& run, int sheetType, const results::RangeReportData& data, bool isIjikanri)
{
    run.Out().SetTemplateFolder(run.Settings().templateFolder);
    WritePlacementRangeSheet(run, sheetType, data, isIjikanri);
    if (!run.Writing())
        return;
    run.Out().ClearFields(1);
    // The sheet keeps its template's page, which the template format cannot
    // carry: the sheets are laid out on A4 across as the printed ones (on
    // the document's upright page the table came out at two thirds of the
    // printed size, its headings broken inside their words). No page
    // numbers: the sheet is one page.
    const PageSetup& page = kPlacementRangeSetup;
    run.Out().SetPageSetup(page.margins[0], page.margins[1], page.margins[2], page.margins[3], page.margins[4],
                           page.margins[5], page.width, page.height);
}

WordRunOutcome WordPlacementRangeSheet(WordRun& run, int sheetType, const results::RangeReportData& data,
                                       bool isIjikanri)
{
    // An empty document is no sheet: nothing is begun for a kind without one.
    if (sheetType < 1 || sheetType > 4)
        throw VbError(VbError::kInvalidArgument, "設置範囲一覧の様式 " + std::to_string(sheetType) + " はありません。");
    return RunWordReport(run, "設置範囲",
                         [&](WordRun& r) { BuildPlacementRangeSheet(r, sheetType, data, isIjikanri); });
}

} // namespace tarvek::mainreports
