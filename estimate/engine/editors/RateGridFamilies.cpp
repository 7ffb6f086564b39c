/*
 * Turns short descriptions of rate grids into finished RateGrid objects with placed headings and
 * value cells. The family helpers fill a RateGridSpec and hand it to BindRateGrid, which numbers
 * data rows and columns from 1 and puts headings at 0 and below. Cell places are plain strings:
 * the binder fills in "{c}" and resolves nothing. AddRateDiameterRows has to run before the
 * binding, SpanRateHeads after it. The box helpers append to an editor description, and the piece
 * helpers refer to grids and boxes by name.
 */
#include "estimate/engine/editors/RateGridFamilies.h"

#include <algorithm>

namespace tarvek::estimate {

namespace {

std::string Fill(const std::string& pattern, int index)
{
    std::string out = pattern;
    const std::string number = std::to_string(index);
    // The search goes on behind the inserted digits, so text just written is not scanned again.
    // Other marks such as "{}" and "{choice}" pass through untouched. Fill("sglVal[{c}]", 2) gives
    // "sglVal[2]".
    for (std::size_t at = out.find("{c}"); at != std::string::npos; at = out.find("{c}", at + number.size()))
        out.replace(at, 3, number);
    return out;
}

} // namespace

RateRowSpec RateRow(std::vector<std::string> heads, std::string pattern)
{
    RateRowSpec row;
    row.heads = std::move(heads);
    // The row's range stays unset, which makes the binder fall back to the grid's range.
    row.pattern = std::move(pattern);
    return row;
}

RateGrid BindRateGrid(const RateGridSpec& spec)
{
    RateGrid grid;
    grid.name = spec.name;
    grid.family = spec.family;
    grid.page = spec.page;
    grid.headerRows = spec.headerRows;
    grid.headerCols = spec.headerCols;
    grid.hiddenRows = spec.hiddenRows;
    grid.hideOnPageShow = spec.hideOnPageShow;
    grid.deleteKey = spec.deleteKey;
    grid.choice = spec.choice;
    grid.columnWidths = spec.columnWidths;
    grid.rows = static_cast<int>(spec.rows.size());

    // Text columns of the data area: the row headings beyond the header
    // columns.
    std::size_t textCols = 0;
    // The row with the most headings decides. A tool row {name, unit} with one header column
    // leaves 1 text column; nine soils then make 10 columns, with the values and clearFromCol
    // starting at column 2.
    for (const RateRowSpec& row : spec.rows)
        if (row.heads.size() > static_cast<std::size_t>(spec.headerCols))
            textCols = std::max(textCols, row.heads.size() - static_cast<std::size_t>(spec.headerCols));
    const int valueCols = static_cast<int>(spec.colIndex.size());
    grid.cols = static_cast<int>(textCols) + valueCols;
    grid.clearFromCol = static_cast<int>(textCols) + 1;
    grid.clearFromRow = 1;

    // With one header row and one header column the corner lands on row 0, column 0. With two
    // header rows it starts at row -1 and covers both.
    if (!spec.corner.empty())
        grid.texts.push_back(RateGridText{1 - spec.headerRows, 1 - spec.headerCols, spec.corner, spec.headerRows, 1});
    // Headings count from data column 1 with the text columns included, so a grid with a unit
    // column must list the unit's heading first.
    for (std::size_t c = 0; c < spec.columnHeads.size(); ++c)
        if (!spec.columnHeads[c].empty())
            grid.texts.push_back(RateGridText{0, static_cast<int>(c) + 1, spec.columnHeads[c]});
    for (const RateGridText& t : spec.extraTexts)
        grid.texts.push_back(t);

    for (int r = 1; r <= grid.rows; ++r) {
        const RateRowSpec& row = spec.rows[static_cast<std::size_t>(r - 1)];
        // With one header column, heading 0 goes to column 0 and heading 1 to column 1, the first
        // text column. An empty heading adds no text but still holds its position for those after
        // it.
        for (std::size_t h = 0; h < row.heads.size(); ++h)
            if (!row.heads[h].empty())
                grid.texts.push_back(RateGridText{r, static_cast<int>(h) + 1 - spec.headerCols, row.heads[h]});
        // A row without a pattern keeps its headings and its place in grid.rows but gets no cells.
        if (row.pattern.empty())
            continue;
        for (int c = 1; c <= valueCols; ++c) {
            // c is the position of the value column, index the number written into the place; for
            // soils, c = 1 carries index 2. lockedCols is matched against c, not against the index
            // or the grid column.
            const int index = spec.colIndex[static_cast<std::size_t>(c - 1)];
            RateCell cell;
            cell.row = r;
            cell.col = static_cast<int>(textCols) + c;
            cell.ref = Fill(row.pattern, index);
            if (!row.fallback.empty())
                cell.fallback = Fill(row.fallback, index);
            cell.range = row.range.value_or(spec.range);
            cell.display = spec.display;
            cell.locked = std::find(row.lockedCols.begin(), row.lockedCols.end(), c) != row.lockedCols.end();
            cell.grey = cell.locked && row.grey;
            for (const RateFanOut& f : row.fanOut)
                cell.fanOut.push_back(RateFanOut{Fill(f.pattern, index), f.first, f.last, f.widen});
            grid.cells.push_back(std::move(cell));
        }
    }
    return grid;
}

std::vector<std::string> RateWorkerHeads()
{
    return {std::string(kRateWorkerBoss), std::string(kRateWorkerSpecial), std::string(kRateWorkerCommon)};
}

std::vector<std::string> RateSoilHeads(int last)
{
    const std::vector<std::string>& soils = RateSoilNames();
    // Name 0 belongs to soil code 2, so last = 10 takes nine names. The clamp keeps the end
    // iterator inside the list. RateSoilCodes has no such limit, so headings and codes line up as
    // long as last - 1 names exist.
    return {soils.begin(), soils.begin() + std::clamp(last - 1, 0, static_cast<int>(soils.size()))};
}

std::vector<int> RateSoilCodes(int last)
{
    return RateIndexes(2, last);
}

std::vector<int> RateIndexes(int first, int last)
{
    std::vector<int> out;
    for (int i = first; i <= last; ++i)
        out.push_back(i);
    return out;
}

std::vector<RateTool> RateSinglePipeTools(const std::string& shank)
{
    // The list order is the row order of the grid, while the code picks the wear element. Codes
    // are not shared throughout with the double pipe list: the water swivel is 5 here and 9 there.
    return {{0, shank, "個"},
            {3, "打込アダプタ", "個"},
            {4, "ドリルパイプ(1.5m標準)", "本"},
            {7, "リングビット", "個"},
            {5, "ウォータースイベル", "個"}};
}

std::vector<RateTool> RateDoublePipeTools(const std::string& shank)
{
    return {{0, shank, "個"},
            {6, "クリーニングアダプタ", "個"},
            {1, "エキステンションロッド", "個"},
            {4, "ドリルパイプ(1.5m標準)", "本"},
            {2, "インナーロッド(1.5m標準)", "本"},
            {7, "リングビット", "個"},
            {8, "インナービット", "個"},
            {9, "ウォータースイベル", "個"}};
}

RateGrid BindToolWearGrid(const std::string& name, int page, const std::string& pair, int pipe,
                          const std::vector<RateTool>& tools, int lastSoil, const std::string& choice)
{
    RateGridSpec s;
    s.name = name;
    s.family = RateGridFamily::ToolWear;
    s.page = page;
    s.corner = "名称";
    s.columnHeads.push_back("単位");
    for (const std::string& soil : RateSoilHeads(lastSoil))
        s.columnHeads.push_back(soil);
    s.colIndex = RateSoilCodes(lastSoil);
    s.range = RateRange{0.0f, 1.0f, 3};
    s.choice = choice;
    // The second heading of these rows is what creates the unit column. Tool 4 with pipe 0 gives
    // pair + ".Val[4][0].sglVal[{c}]", which the binder ends with 2 for the first soil.
    for (const RateTool& t : tools)
        s.rows.push_back(RateRow({t.name, t.unit}, pair + ".Val[" + std::to_string(t.code) + "][" +
                                                       std::to_string(pipe) + "].sglVal[{c}]"));
    return BindRateGrid(s);
}

RateGrid BindRateListGrid(const std::string& name, RateGridFamily family, int page, const std::string& corner,
                          const std::string& column, RateRange range, const std::vector<RateListRow>& rows)
{
    RateGridSpec s;
    s.name = name;
    s.family = family;
    s.page = page;
    s.corner = corner;
    s.columnHeads = {column};
    // The single entry makes one value column. A place without "{c}" comes through the binder
    // unchanged; a "{c}" in it would become 0.
    s.colIndex = {0};
    s.range = range;
    for (const RateListRow& row : rows)
        s.rows.push_back(RateRow({row.head}, row.place));
    return BindRateGrid(s);
}

RateGrid BindRateRowGrid(const std::string& name, RateGridFamily family, int page, const std::string& corner,
                         const std::vector<std::string>& columns, const std::vector<int>& colIndex,
                         const std::string& row, const std::string& pattern, RateRange range)
{
    RateGridSpec s;
    s.name = name;
    s.family = family;
    s.page = page;
    s.corner = corner;
    s.columnHeads = columns;
    // colIndex alone decides how many value cells there are, so columns must match it in length
    // and order.
    s.colIndex = colIndex;
    s.range = range;
    s.rows.push_back(RateRow({row}, pattern));
    return BindRateGrid(s);
}

RateGrid BindPourExtraGrid(const std::string& section, int page, const std::vector<std::string>& soils)
{
    std::vector<RateListRow> rows;
    // soils is indexed without a check and needs at least nine names: soil 2 reads soils[0], soil
    // 10 reads soils[8].
    for (int soil = 2; soil <= 10; ++soil)
        rows.push_back({soils[static_cast<std::size_t>(soil - 2)],
                        section + ".Chunyu.Warimashi.sglVal[" + std::to_string(soil) + "]"});
    return BindRateListGrid("sprPourExt", RateGridFamily::SoilList, page, "土質", "割増率", RateRange{0.1f, 9.9f, 1},
                            rows);
}

void AddRateDiameterRows(RateGridSpec& spec, const std::string& head, const std::string& place)
{
    const std::vector<std::string>& diameters = RateDiameterNames();
    for (int d = 1; d <= 6; ++d) {
        std::string filled = place;
        // Just the first "{d}" is replaced; "{c}" stays in the place for the binder.
        const std::size_t at = filled.find("{d}");
        if (at != std::string::npos)
            filled.replace(at, 3, std::to_string(d));
        // Rows 2 to 6 pass an empty first heading so that the diameter stays the second one. The
        // head can then be stretched over them with SpanRateHeads.
        spec.rows.push_back(RateRow({d == 1 ? head : "", diameters[static_cast<std::size_t>(d - 1)]}, filled));
    }
}

void SpanRateHeads(RateGrid& grid, const std::vector<std::string>& heads, int rows)
{
    // Headings are matched by text alone, in whatever column they stand. The row test keeps the
    // corner and the column headings out.
    for (RateGridText& t : grid.texts)
        if (t.row >= 1 && std::find(heads.begin(), heads.end(), t.text) != heads.end())
            t.rowSpan = rows;
}

RateBox RatePercentBox(int page, const std::string& box, const std::string& zappi)
{
    RateBox rate;
    rate.name = box;
    rate.page = page;
    rate.ref = zappi + ".sglRitu";
    rate.range = RateRange{0.0f, 99.0f, 0};
    rate.display = RateDisplay::WholeNumber;
    rate.integerDigits = 2;
    return rate;
}

void AddRateMiscBoxes(RateEditorDescription& d, int page, const std::string& combo, const std::string& box,
                      const std::string& zappi)
{
    RateBox base;
    base.name = combo;
    base.kind = RateBoxKind::BaseChoice;
    base.page = page;
    base.ref = zappi + ".bytBase";
    d.boxes.push_back(base);

    RateBox rate = RatePercentBox(page, box, zappi);
    // The item name is left empty and the combo named instead; AddRateBox fills the same two
    // fields the other way round.
    rate.check = RateBoxCheck{{}, combo, 0.0f, 99.0f, "0", 2, 0, 2};
    d.boxes.push_back(rate);
}

void AddRateBox(RateEditorDescription& d, int page, const std::string& box, const std::string& zappi,
                const std::string& itemName)
{
    RateBox rate = RatePercentBox(page, box, zappi);
    rate.check = RateBoxCheck{itemName, {}, 0.0f, 99.0f, "0", 2, 0, 2};
    d.boxes.push_back(rate);
}

RatePiece RateTextPiece(std::string text)
{
    return {RatePiece::Kind::Text, std::move(text)};
}

RatePiece RateGridPiece(std::string name)
{
    return {RatePiece::Kind::Grid, std::move(name)};
}

RatePiece RateBoxPiece(std::string name)
{
    return {RatePiece::Kind::Box, std::move(name)};
}

RatePiece RateChoicePiece(std::string name)
{
    return {RatePiece::Kind::Choice, std::move(name)};
}

RatePiece RateHookPiece(std::string name)
{
    return {RatePiece::Kind::Hook, std::move(name)};
}

RateLine RateMiscLine(const std::string& caption, const std::string& combo, const std::string& box)
{
    return RateLine{
        {RateTextPiece(caption), RateBoxPiece(combo), RateTextPiece("の"), RateBoxPiece(box), RateTextPiece("(%)")}};
}

} // namespace tarvek::estimate
