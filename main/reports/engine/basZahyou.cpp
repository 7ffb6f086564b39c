#include "main/reports/engine/basZahyou.h"

#include "common/vb.h"
#include "common/vbformat.h"

#include <string_view>

namespace tarvek::mainreports {

namespace zahyou_detail {

// The page grid of the preview (hundredths of a millimetre): the sheet is
// A4 landscape as the Word document, and 37 lines of 4.3 mm below a top
// edge of 10 mm leave the foot of the sheet to the page stamp. Each part
// of "Zahyou2.jfm" is drawn from its own top edge at its first line.
inline constexpr int kLinePitch = 430;
inline constexpr int kFirstLineTop = 1000;

inline constexpr std::string_view kFormFile = "Zahyou2.jfm";

int LineTop(int line)
{
    return kFirstLineTop + kLinePitch * (line - 1);
}

// ---- the page model --------------------------------------------------------

// The line counter: 2 at the top of every page (the header's two lines on
// the first), 3 more for a title, 1 for a row, a break when it passes 36. A block that goes on from an
// earlier page may take 34 rows, so a later page's counter reaches 39: such
// a page has no header, and its lines are placed two higher, from the top
// of the sheet. Every page thus holds at most 37 lines in both targets.
class PageModel {
public:
    PageModel() { pages_.pages.emplace_back(); }

    int Counter() const { return counter_; }

    void BreakPage()
    {
        pages_.pages.emplace_back();
        counter_ = 2;
    }

    void Title(CoordinateTable table, std::string title)
    {
        CoordinateLine line;
        line.kind = CoordinateLine::Kind::Title;
        line.table = table;
        line.firstLine = SheetLine();
        line.title = std::move(title);
        pages_.pages.back().lines.push_back(std::move(line));
        counter_ += 3;
    }

    void Row(CoordinateTable table, std::vector<CoordinateCell> cells, bool closes)
    {
        CoordinateLine line;
        line.kind = CoordinateLine::Kind::Row;
        line.table = table;
        line.firstLine = SheetLine();
        line.cells = std::move(cells);
        line.closesBlock = closes;
        pages_.pages.back().lines.push_back(std::move(line));
        counter_ += 1;
    }

    CoordinatePages Finish()
    {
        // A table that ends a page exactly leaves the page after it empty;
        // with nothing to follow, no empty last page is made.
        if (pages_.pages.size() > 1 && pages_.pages.back().lines.empty())
            pages_.pages.pop_back();
        return std::move(pages_);
    }

private:
    int SheetLine() const { return pages_.pages.size() == 1 ? counter_ + 1 : counter_ - 1; }

    CoordinatePages pages_;
    int counter_ = 2; // lines used on the page; the header takes the first page's two
};

// Rows left free below a title on the page.
int SpaceBelowTitle(const PageModel& model)
{
    return kCoordinatePageLines - model.Counter() - 3;
}

void AddLineTable(PageModel& model, const section::SlopeSection& section, int line, const std::string& title)
{
    const int n = section::LineCount(section, line);
    if (n == 0)
        return;
    const auto* kinds = section::PointKindsOf(section, line);
    const CoordinateTable table = kinds != nullptr ? CoordinateTable::Shaped : CoordinateTable::Line;

    const int rows = n <= 5 ? n : (n + 2) / 3;
    int space = SpaceBelowTitle(model);
    if (space < 5 && rows > space) {
        model.BreakPage();
        space = SpaceBelowTitle(model);
    }
    int rowsLeft = rows;
    int listed = 0; // points of the earlier blocks
    while (rowsLeft > 0) {
        const int pointsLeft = n - listed;
        int blockRows = space;
        if (space > rowsLeft)
            blockRows = pointsLeft <= 5 ? pointsLeft : rowsLeft;
        model.Title(table, title);
        for (int k = 1; k <= blockRows; ++k) {
            std::vector<CoordinateCell> cells(3);
            for (int g = 0; g < 3; ++g) {
                const int p = listed + g * blockRows + k;
                if (p > n)
                    continue;
                CoordinateCell& cell = cells[static_cast<std::size_t>(g)];
                cell.number = p;
                cell.x = section.SectionLines(p - 1, line).X;
                cell.y = section.SectionLines(p - 1, line).Y;
                if (kinds != nullptr)
                    cell.shape = std::string(section::PointKindName((*kinds)[static_cast<std::size_t>(p - 1)]));
            }
            model.Row(table, std::move(cells), k == blockRows);
        }
        if (model.Counter() > kCoordinatePageLines - 1)
            model.BreakPage();
        // a continuation block starts on a fresh page and may fill it: 34
        // rows below its title (a table begun on a fresh page has 32)
        space = 34;
        rowsLeft -= blockRows;
        listed += 3 * blockRows;
    }
}

void AddStrataTable(PageModel& model, const section::SlopeSection& section)
{
    std::vector<int> entries; // positions 1 to 21 of the entries in use
    for (int e = 0; e < section::kStrataEntryCount; ++e)
        if (section.StrataSettings.SoilClass[static_cast<std::size_t>(e)] != 0)
            entries.push_back(e + 1);
    if (entries.empty())
        return;
    const int c = static_cast<int>(entries.size());
    const int rows = c <= 5 ? c : (c + 3) / 4;
    // The table is one block: it goes to the next page whenever its rows do
    // not fit below its title (six rows with five lines left would run one
    // line past the page).
    if (rows > SpaceBelowTitle(model))
        model.BreakPage();
    model.Title(CoordinateTable::Strata, {});
    for (int k = 1; k <= rows; ++k) {
        std::vector<CoordinateCell> cells(4);
        for (int g = 0; g < 4; ++g) {
            const int listedIndex = g * rows + k;
            if (listedIndex > c)
                continue;
            const int position = entries[static_cast<std::size_t>(listedIndex - 1)];
            cells[static_cast<std::size_t>(g)].number = position;
            cells[static_cast<std::size_t>(g)].name =
                section.StrataSettings.Name[static_cast<std::size_t>(position - 1)];
        }
        model.Row(CoordinateTable::Strata, std::move(cells), k == rows);
    }
}

// ---- shared by the two targets -------------------------------------------

struct TableNames {
    std::string_view titlePart;
    std::string_view rowPart;
    std::string_view titleTemplate;
    std::string_view rowTemplate;
};

TableNames NamesOf(CoordinateTable table)
{
    switch (table) {
    case CoordinateTable::Line:
        return {"Title", "Gyou", "Zahyou2_Title.doc", "Zahyou2_Gyou.doc"};
    case CoordinateTable::Shaped:
        return {"TitleEnko", "GyouEnko", "Zahyou2_TitleEnko.doc", "Zahyou2_GyouEnko.doc"};
    case CoordinateTable::Strata:
        break;
    }
    return {"TitleTisou", "GyouTisou", "Zahyou2_TitleTisou.doc", "Zahyou2_GyouTisou.doc"};
}

// A coordinate as both targets print it: the picture "0.000" alone, which
// rounds the third decimal half away from zero and writes no "-0.000" for a
// point a hair left of the axis. The pages print it so too, not in the
// general form: a column of "100", "102.35" and "7.8" reads as values of
// different precision, and the pages would not show what the document does.
std::string CoordinateText(double value)
{
    return vb::Format(value, "0.000");
}

struct CellTexts {
    std::string number, x, y, shape, name;
};

CellTexts CellTextsOf(const CoordinateCell& cell)
{
    if (cell.number == 0)
        return {};
    return {vb::CStr(cell.number), CoordinateText(cell.x), CoordinateText(cell.y), cell.shape, cell.name};
}

// The field names of cell group g (1-based) and what goes into them.
template <class Put> void ForEachCellField(CoordinateTable table, int g, const CellTexts& texts, Put&& put)
{
    const std::string n = std::to_string(g);
    put("No" + n, texts.number);
    if (table == CoordinateTable::Strata) {
        put("Tisou" + n, texts.name);
        return;
    }
    put("X" + n, texts.x);
    put("Y" + n, texts.y);
    if (table == CoordinateTable::Shaped)
        put("Keijyou" + n, texts.shape);
}

// ---- the preview ---------------------------------------------------------------

void SelectPart(reports::ReportControl& rpt, const PreviewSettings& settings, std::string_view part)
{
    rpt.FormName(FormFile(settings, kFormFile));
    rpt.FormPageNo(0);
    rpt.FormPageName(part);
}

void DrawPreviewPages(reports::ReportControl& rpt, const PreviewSettings& settings, const CoordinatePages& model)
{
    const int count = static_cast<int>(model.pages.size());
    for (int i = 0; i < count; ++i) {
        if (i == 0) {
            SelectPart(rpt, settings, "Header");
            rpt.TopMargin(LineTop(1));
            rpt.DrawForm();
        }
        for (const CoordinateLine& line : model.pages[static_cast<std::size_t>(i)].lines) {
            const TableNames names = NamesOf(line.table);
            if (line.kind == CoordinateLine::Kind::Title) {
                SelectPart(rpt, settings, names.titlePart);
                if (line.table != CoordinateTable::Strata)
                    rpt.SetFieldText("ZahyouTitle", line.title);
                rpt.TopMargin(LineTop(line.firstLine));
                rpt.DrawForm();
                continue;
            }
            SelectPart(rpt, settings, names.rowPart);
            for (int g = 1; g <= static_cast<int>(line.cells.size()); ++g) {
                const CoordinateCell& cell = line.cells[static_cast<std::size_t>(g - 1)];
                if (cell.number == 0)
                    continue;
                ForEachCellField(
                    line.table, g, CellTextsOf(cell),
                    [&](const std::string& field, const std::string& text) { rpt.SetFieldText(field, text); });
            }
            rpt.TopMargin(LineTop(line.firstLine));
            rpt.DrawForm();
            if (line.closesBlock) {
                SelectPart(rpt, settings, "UnderLine");
                rpt.TopMargin(LineTop(line.firstLine + 1));
                rpt.DrawForm();
            }
        }
        // every page carries the stamp, with its number only when asked for
        rpt.TopMargin(0);
        DrawPageStamp(rpt, settings, i + 1);
        rpt.NewPage();
    }
}

// ---- Word ----------------------------------------------------------------------------

void WriteWordPages(WordRun& run, const CoordinatePages& model)
{
    docx::WordOutput& out = run.Out();
    if (!run.InsertTemplate("Zahyou2_Header.doc"))
        return;
    for (std::size_t i = 0; i < model.pages.size(); ++i) {
        if (i > 0)
            out.InsertPageBreak();
        for (const CoordinateLine& line : model.pages[i].lines) {
            const TableNames names = NamesOf(line.table);
            if (line.kind == CoordinateLine::Kind::Title) {
                if (!run.InsertTemplate(names.titleTemplate))
                    return;
                if (line.table != CoordinateTable::Strata)
                    out.ReplaceField("#ZahyouTitle#", line.title);
                // the rows join the table of the column heads
                out.CloseBlock();
                continue;
            }
            if (!run.InsertTemplate(names.rowTemplate))
                return;
            for (int g = 1; g <= static_cast<int>(line.cells.size()); ++g) {
                // an empty cell group is cleared, not left with its placeholders
                ForEachCellField(line.table, g, CellTextsOf(line.cells[static_cast<std::size_t>(g - 1)]),
                                 [&](const std::string& field, const std::string& text) {
                                     out.ReplaceField("#" + field + "#", text);
                                 });
            }
            out.CloseBlock();
            if (line.closesBlock)
                out.SetLastRowBorder(docx::kEdgeBottom, 6);
        }
    }
    run.FinishPages(kCoordinateTablesSetup);
}

} // namespace zahyou_detail

CoordinatePages BuildCoordinatePages(const section::SlopeSection& section)
{
    using namespace zahyou_detail;
    PageModel model;
    AddLineTable(model, section, section::kGroundSurfaceLine, "地表面");
    for (int line = section::kFirstStrataLine; line <= section::kLastStrataLine; ++line)
        AddLineTable(model, section, line, "地層線" + section::CircledNumber(line - section::kFirstStrataLine + 1));
    AddLineTable(model, section, section::kSlipSurfaceLine, "すべり面");
    AddLineTable(model, section, section::kAnchorageGroundLine, "定着地盤");
    AddStrataTable(model, section);
    return model.Finish();
}

int PreviewCoordinateTables(reports::ReportControl& rpt, const PreviewSettings& settings,
                            const section::SlopeSection& section)
{
    using namespace zahyou_detail;
    const CoordinatePages model = BuildCoordinatePages(section);
    const int count = static_cast<int>(model.pages.size());
    SetUpOutput(rpt, PrinterMode::None);
    StartRun(rpt, settings, kFormFile);
    // Names and coordinates are the user's: one too long for its cell is
    // printed condensed rather than ending the preview.
    rpt.CharOverFlow(0);
    try {
        DrawPreviewPages(rpt, settings, model);
        rpt.MaxPage(count);
        const int pages = rpt.MaxPage();
        rpt.End();
        return pages;
    } catch (...) {
        if (rpt.Running())
            rpt.AbortDoc();
        throw;
    }
}

WordRunOutcome WordCoordinateTables(WordRun& run, const section::SlopeSection& section)
{
    using namespace zahyou_detail;
    const CoordinatePages model = BuildCoordinatePages(section);
    return RunWordReport(run, kCoordinateTablesDocumentName, [&](WordRun& r) { WriteWordPages(r, model); });
}

} // namespace tarvek::mainreports
