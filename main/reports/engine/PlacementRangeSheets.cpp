/*
 * Prints one of the four placement range sheets as a single landscape page.
 * MakePlacementRangeReport sets up the output and hands over to the function of the chosen sheet,
 * which passes its number to one shared routine. That routine opens the run, picks the form, fills
 * heading, rows and totals, then draws the page and closes the run. Which columns a sheet has
 * comes from a rule table, turned into one field list per sheet on first use and kept from then
 * on. The isIjikanri flag selects the form and also decides whether maintenance costs are written,
 * so the two must stay in step.
 */
#include "main/reports/engine/PlacementRangeSheets.h"

#include "platform/reports/engine/ReportError.h"

namespace tarvek::mainreports {

// A namespace of this file's own: the main reports' sources are compiled
// together in one unit.
namespace range_sheet_pages {

using Row = results::typRangeReportRow;

// The range fields of every sheet in their order, and the sheets that have
// them: the span count on all four, the overhangs on 1 and 4, the block
// sizes on 2 and 3, the beam and its main rebar on 1, 2 and 4, the stirrups
// on 1 and 2, the product designation on 3 alone; gradient, angle and the
// costs on all.
std::vector<PlacementRangeField> FieldsOf(int sheet)
{
    // which of sheets 1..4 have the field
    struct Rule {
        std::string_view label;
        // A pointer to a member names the column without a row, so one table can read the text out
        // of every row of the data.
        std::string Row::*text;
        bool on[4];
        bool maintenance = false;
    };
    // The labels are the stems of the form's field names, so rewording one breaks its link to the
    // form. They view string literals, which outlive the static lists built from them.
    static const Rule rules[] = {
        {"縦スパン数", &Row::SpanCount, {true, true, true, true}},
        {"上張出長", &Row::UpperLen, {true, false, false, true}},
        {"下張出長", &Row::LowerLen, {true, false, false, true}},
        {"縦長", &Row::VertLen, {false, true, true, false}},
        {"横幅", &Row::HorzLen, {false, true, true, false}},
        {"梁幅", &Row::BeamWidth, {true, true, false, true}},
        {"部材高", &Row::BeamHeight, {true, true, false, true}},
        {"主鉄筋", &Row::BarDia, {true, true, false, true}},
        {"本数", &Row::BarCount, {true, true, false, true}},
        {"スターラップ", &Row::StirrupDia, {true, true, false, false}},
        {"間隔", &Row::StirrupPitch, {true, true, false, false}},
        {"規格名", &Row::ProductName, {false, false, true, false}},
        {"のり面勾配", &Row::SlopeAngle, {true, true, true, true}},
        {"取付角", &Row::MountAngle, {true, true, true, true}},
        {"アンカー概算工費", &Row::AnchorCost, {true, true, true, true}},
        {"反力体概算工費", &Row::BodyCost, {true, true, true, true}},
        {"維持概算工費", &Row::MaintCost, {true, true, true, true}, true},
        {"概算工費合計", &Row::TotalCost, {true, true, true, true}},
    };
    std::vector<PlacementRangeField> out;
    for (const Rule& r : rules) {
        // Needs a sheet from 1 to 4, as nothing here checks the index. Sheet 3, for one, collects
        // 10 of the 18 rules, in table order.
        if (r.on[sheet - 1])
            out.push_back({r.label, r.text, r.maintenance});
    }
    return out;
}

// A text wider than its column is printed condensed: the control has set
// it and says so among the document's problems. The sheet goes on, so a
// long product designation does not cost the user the whole page.
void SetText(reports::ReportControl& rpt, const std::string& field, const std::string& text)
{
    try {
        rpt.SetFieldText(field, text);
    } catch (const reports::ReportError& e) {
        if (e.number() != reports::ReportError::kTextTooWide)
            throw;
    }
}

void PlacementRangeSheet(reports::ReportControl& rpt, const PreviewSettings& settings, int sheet,
                         const results::RangeReportData& data, bool isIjikanri)
{
    StartRun(rpt, settings, PlacementRangeFormName(sheet, true, ".jfm"));
    // The run was started under the name with maintenance; the form actually filled follows the
    // flag, so sheet 2 without maintenance uses "設置範囲2_1.jfm". It must be current before the first
    // SetText.
    rpt.FormName(FormFile(settings, PlacementRangeFormName(sheet, isIjikanri, ".jfm")));
    SetText(rpt, "タイトル", data.Title);
    SetText(rpt, "アンカー水平間隔", data.HorzSpacingText);
    SetText(rpt, "縦間隔", data.VertSpacingText);
    SetText(rpt, "設計アンカー力", data.DesignForceText);
    SetText(rpt, "アンカー傾角", data.InclinationText);
    if (sheet == 3 && data.TiltNoteShown)
        SetText(rpt, "SemiSquerComment", std::string(kTilt45Note));
    if (data.MountLimitOn)
        SetText(rpt, "取付制限値", PlacementLimitText(data.MountLimitText));
    const std::vector<PlacementRangeField>& fields = PlacementRangeFields(sheet);
    // Rows are counted from 1 to match the numbers in the field names; entry 0 is not read, so
    // Rows needs kRangeListRows + 1 entries.
    for (int i = 1; i <= results::kRangeListRows; ++i) {
        const Row& row = data.Rows[static_cast<std::size_t>(i)];
        // An empty span count marks the end of the list: a filled row after a gap would not be
        // printed.
        if (row.SpanCount.empty())
            break;
        for (const PlacementRangeField& f : fields) {
            // The cost of maintenance stays in the sheet's field list and is passed over here,
            // because the lists are shared between runs with and without it.
            if (f.maintenance && !isIjikanri)
                continue;
            // Column label and row number make the field name: "梁幅" in row 3 is "梁幅3".
            SetText(rpt, std::string(f.label) + std::to_string(i), row.*f.text);
        }
    }
    // The totals reuse the cost labels with a number of their own. It has to lie outside the
    // list's row numbers, or a total would overwrite that row's cost.
    const std::string totals = std::to_string(kPlacementTotalsNumber);
    SetText(rpt, "アンカー概算工費" + totals, data.TotalAnchorCost);
    SetText(rpt, "反力体概算工費" + totals, data.TotalBodyCost);
    if (isIjikanri)
        SetText(rpt, "維持概算工費" + totals, data.TotalMaintCost);
    SetText(rpt, "概算工費合計" + totals, data.TotalCost);
    rpt.DrawForm();
    rpt.NewPage();
    rpt.End();
}

} // namespace range_sheet_pages

const std::vector<PlacementRangeField>& PlacementRangeFields(int sheet)
{
    static const std::vector<PlacementRangeField> none;
    // Built once, on the first call, and never changed, so the returned reference stays valid for
    // the rest of the program.
    static const std::vector<PlacementRangeField> sheets[4] = {
        range_sheet_pages::FieldsOf(1), range_sheet_pages::FieldsOf(2), range_sheet_pages::FieldsOf(3),
        range_sheet_pages::FieldsOf(4)};
    // A sheet number out of range gives an empty list instead of an error; the test also keeps the
    // index below within the array.
    if (sheet < 1 || sheet > 4)
        return none;
    return sheets[sheet - 1];
}

std::string PlacementRangeFormName(int sheet, bool isIjikanri, std::string_view extension)
{
    std::string name = "設置範囲" + std::to_string(sheet);
    // The suffix marks the form without maintenance costs: sheet 1 with ".jfm" gives "設置範囲1.jfm"
    // with them and "設置範囲1_1.jfm" without.
    if (!isIjikanri)
        name += "_1";
    name += extension;
    return name;
}

std::string PlacementLimitText(const std::string& limit)
{
    return "アンカー取付角の制限値 ＝　± " + limit + "  (°)";
}

int MakePlacementRangeReport(reports::ReportControl& rpt, const PreviewSettings& settings, int sheetNumber,
                             const results::RangeReportData& data, bool isIjikanri)
{
    // An unknown sheet reports 0 pages and leaves the control untouched, since this comes before
    // the output is set up.
    if (sheetNumber < 1 || sheetNumber > 4)
        return 0;
    SetUpOutput(rpt, PrinterMode::Landscape);
    switch (sheetNumber) {
    case 1:
        PlacementRangeSheet1(rpt, settings, data, isIjikanri);
        break;
    case 2:
        PlacementRangeSheet2(rpt, settings, data, isIjikanri);
        break;
    case 3:
        PlacementRangeSheet3(rpt, settings, data, isIjikanri);
        break;
    // Only 4 can arrive here, because the check at the top has turned away everything outside 1 to
    // 4.
    default:
        PlacementRangeSheet4(rpt, settings, data, isIjikanri);
        break;
    }
    // Each sheet is exactly one page, however many ranges it lists.
    return 1;
}

void PlacementRangeSheet1(reports::ReportControl& rpt, const PreviewSettings& settings,
                          const results::RangeReportData& data, bool isIjikanri)
{
    range_sheet_pages::PlacementRangeSheet(rpt, settings, 1, data, isIjikanri);
}

void PlacementRangeSheet2(reports::ReportControl& rpt, const PreviewSettings& settings,
                          const results::RangeReportData& data, bool isIjikanri)
{
    range_sheet_pages::PlacementRangeSheet(rpt, settings, 2, data, isIjikanri);
}

void PlacementRangeSheet3(reports::ReportControl& rpt, const PreviewSettings& settings,
                          const results::RangeReportData& data, bool isIjikanri)
{
    range_sheet_pages::PlacementRangeSheet(rpt, settings, 3, data, isIjikanri);
}

void PlacementRangeSheet4(reports::ReportControl& rpt, const PreviewSettings& settings,
                          const results::RangeReportData& data, bool isIjikanri)
{
    range_sheet_pages::PlacementRangeSheet(rpt, settings, 4, data, isIjikanri);
}

} // namespace tarvek::mainreports
