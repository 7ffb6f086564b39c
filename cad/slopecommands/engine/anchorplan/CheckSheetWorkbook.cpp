/*
 * Turns an anchor set and a row range into a filled check sheet workbook and reports the outcome
 * as a message. The dialog side copies fields between the records and a plain struct, keeps the
 * range in step with the all-rows switch and checks it. WriteCheckSheet then picks the anchors,
 * reads the layout, has FillCheckSheet multiply the template rows and fill one block and one graph
 * page per anchor, and saves. It does not check the range itself, so CheckSheetRefusal has to be
 * asked first. Row positions all follow from the anchor's place k in the output, which keeps
 * block, page and chart together.
 */
#include "cad/slopecommands/engine/anchorplan/CheckSheetWorkbook.h"

#include "cad/slopecommands/engine/anchorplan/Anchor.h"
#include "cad/slopecommands/engine/anchorplan/CAncSettei.h"
#include "common/VbError.h"
#include "platform/xlsx/LayoutFile.h"
#include "platform/xlsx/Workbook.h"
#include "platform/xlsx/XlsxWriter.h"

#include <algorithm>
#include <exception>

namespace tarvek::cad::slope {

namespace {

// The layout's places (data/DROVA5/System/AnchorIchiran.xml).
constexpr int kSheetBlockFirstRow = 12; // design row; the measured row below it
// Block k starts at row 12 + 2k, so the fourth anchor (k = 3) has its design values in row 18 and
// its measured values in row 19.
constexpr int kSheetBlockRows = 2;
// Page k covers the rows from 1 + 37k, so page 2 runs from row 75 to row 111. Charts are found by
// these rows, so the value must match the layout's page height.
constexpr int kSheetGraphPageRows = 37;
constexpr int kSheetGraphHoleRow = 3;
constexpr int kSheetGraphHoleColumn = 2; // B3
constexpr const char* kSheetGraphChartName = "グラフ 1";

// Column numbers count from 1. M and N name the angle and diameter cells of header row 7; inside a
// block the same columns hold the second and third soil, which are reached as L + s.
enum CheckSheetColumn : int {
    kSheetColB = 2,
    kSheetColC = 3,
    kSheetColD = 4,
    kSheetColE = 5,
    kSheetColF = 6,
    kSheetColG = 7,
    kSheetColH = 8,
    kSheetColI = 9,
    kSheetColK = 11,
    kSheetColL = 12, // .. P: the five soils
    kSheetColM = 13,
    kSheetColN = 14,
    kSheetColR = 18,
    kSheetColT = 20,
    kSheetColV = 22,
    kSheetColX = 24,
    kSheetColY = 25,
};

void sheetPutNumberIfSet(xlsx::Sheet& sheet, int row, int column, double value)
{
    // An unset value leaves the layout's cell as it is: never -9E+32 in a sheet.
    if (!IsUnset(value))
        sheet.setNumber(row, column, value);
}

// What a formula reads from a cell: its number, 0 for anything else.
double sheetOperand(const xlsx::Sheet& sheet, int row, int column)
{
    const xlsx::Cell* c = sheet.find(row, column);
    if (c == nullptr)
        return 0;
    return c->kind == xlsx::Cell::Kind::Number || c->kind == xlsx::Cell::Kind::Formula ? c->number : 0;
}

// Only a formula cell takes the result. Where the layout holds a plain number or text, that
// content stays, and the relations computed after it read it as it is.
void sheetSetResult(xlsx::Sheet& sheet, int row, int column, double value)
{
    xlsx::Cell& c = sheet.cell(row, column);
    if (c.kind == xlsx::Cell::Kind::Formula)
        c.number = value;
}

// The four length relations' results as the spreadsheet program computes
// them, so that a viewer that does not compute shows the same lengths.
void sheetComputeLengths(xlsx::Sheet& sheet, int row)
{
    // The order matters, because each relation reads cells the earlier ones have just set. With
    // soils 3 and 5, I = 0.3, F = 1.5 and H = 4, G becomes 8, D 8.3, C 9.8 and E 4.3, provided all
    // four are formula cells.
    double drilled = 0;
    for (int c = kSheetColL; c < kSheetColL + kSoilCount; ++c)
        drilled += sheetOperand(sheet, row, c);
    sheetSetResult(sheet, row, kSheetColG, drilled);
    const double anchorLength = sheetOperand(sheet, row, kSheetColG) + sheetOperand(sheet, row, kSheetColI);
    sheetSetResult(sheet, row, kSheetColD, anchorLength);
    sheetSetResult(sheet, row, kSheetColC, sheetOperand(sheet, row, kSheetColD) + sheetOperand(sheet, row, kSheetColF));
    sheetSetResult(sheet, row, kSheetColE, sheetOperand(sheet, row, kSheetColD) - sheetOperand(sheet, row, kSheetColH));
}

std::string sheetMethodText(const CAncArray& a)
{
    // The specification follows in brackets only when there is one, so an empty one leaves no "()"
    // behind the method.
    return a.m_strKikaku.empty() ? a.m_strKouhou : a.m_strKouhou + "(" + a.m_strKikaku + ")";
}

void sheetFillHeader(xlsx::Sheet& list, const CAncArray& a)
{
    // Texts are written even when empty, while an unset number leaves the layout's cell alone.
    list.setText(6, 3, a.m_strKouji); // C6:F6
    list.setText(7, kSheetColH, a.m_strKouzai);
    list.setText(7, kSheetColI, sheetMethodText(a)); // I7:J7
    list.setText(7, kSheetColK, a.m_strYobina);
    sheetPutNumberIfSet(list, 7, kSheetColL, a.m_dKajyuu);
    // Angle and diameter are numbers, as a General cell makes of their text.
    if (!IsUnset(a.m_nKakudo))
        list.setNumber(7, kSheetColM, a.m_nKakudo);
    if (!IsUnset(a.m_nSakukoukei))
        list.setNumber(7, kSheetColN, a.m_nSakukoukei);
}

void sheetFillBlock(xlsx::Sheet& list, const CAncArray& a, const CAnchor& anc, int zissoku, int r)
{
    // With the option off, the measured row gets no hole number, lengths or soils, so these cells
    // stay as the layout has them, ready for measured values.
    const int rows = zissoku ? 2 : 1;
    for (int i = 0; i < rows; ++i) {
        list.setText(r + i, kSheetColB, anc.m_strKouNo);
        sheetPutNumberIfSet(list, r + i, kSheetColF, anc.m_dYotyou);
        sheetPutNumberIfSet(list, r + i, kSheetColH, anc.m_dAncTaityou);
        sheetPutNumberIfSet(list, r + i, kSheetColI, anc.m_dHanAtusa);
        for (int s = 0; s < kSoilCount; ++s)
            sheetPutNumberIfSet(list, r + i, kSheetColL + s, anc.m_dSoil[static_cast<std::size_t>(s)]);
    }
    // The mix values come from the anchor set, not from the single anchor, and go into both rows
    // whatever zissoku says. The lengths are computed last in each row because they read the cells
    // filled above; a measured row without numbers in them gives 0.
    for (int i = 0; i < 2; ++i) {
        sheetPutNumberIfSet(list, r + i, kSheetColR, a.m_dSemento);
        sheetPutNumberIfSet(list, r + i, kSheetColT, a.m_dMizu);
        sheetPutNumberIfSet(list, r + i, kSheetColV, a.m_dKonwa);
        // The ratio as the number the percentage means (45 % is 0.45).
        if (!IsUnset(a.m_nMizuhi))
            list.setNumber(r + i, kSheetColX, a.m_nMizuhi / 100.0);
        sheetPutNumberIfSet(list, r + i, kSheetColY, a.m_dRosu);
        sheetComputeLengths(list, r + i);
    }
}

xlsx::Chart& sheetChartOfPage(xlsx::Sheet& graph, int page)
{
    // A chart belongs to the page its anchor row lies on, and the first match is taken. This
    // relies on the page rows having been repeated before, so that each page has a chart of its
    // own.
    const int first = 1 + kSheetGraphPageRows * page;
    for (xlsx::Chart& c : graph.charts()) {
        if (c.at.row >= first && c.at.row < first + kSheetGraphPageRows)
            return c;
    }
    throw VbError(xlsx::kRefused, "the graph sheet has no chart on page " + std::to_string(page + 1));
}

// Meant to run once per chart, since each call puts the hole number in front of the title again.
void sheetPointChartAtBlock(xlsx::Chart& chart, const std::string& listName, int k, const std::string& holeNo)
{
    chart.name = "グラフ " + std::to_string(k + 1);
    if (!holeNo.empty())
        chart.title = chart.title.empty() ? holeNo : holeNo + "　" + chart.title;
    for (xlsx::ChartSeries& s : chart.series) {
        // Series that read another sheet do not follow the list's blocks and stay as they are.
        if (s.sheet != listName)
            continue;
        // The template's series read block 1; chart k reads block k.
        const auto move = [&](xlsx::Range& range) {
            // Only a range that lies wholly within rows 12 and 13 moves; one that reaches outside,
            // such as into the header, keeps its rows. For k = 3, row 12 becomes 18 and row 13
            // becomes 19.
            if (range.firstRow >= kSheetBlockFirstRow && range.lastRow < kSheetBlockFirstRow + kSheetBlockRows) {
                range.firstRow += kSheetBlockRows * k;
                range.lastRow += kSheetBlockRows * k;
            }
        };
        move(s.values);
        if (s.categories)
            move(*s.categories);
    }
}

} // namespace

void OpenCheckSheetRange(int danNum, CheckSheetRange& range)
{
    // Unlike the click handler, this leaves the bounds as they were when the plan has no rows.
    if (danNum > 0 && range.allDan) {
        range.stDan = 1;
        range.edDan = danNum;
    }
}

CheckSheetFields CheckSheetFieldsOf(const CAncArray& a, const CAncSettei& settings, const CheckSheetRange& range)
{
    // Counterpart of StoreCheckSheetFields: a field added to one must be added to the other, or an
    // edit is shown but not kept. The values come from three places: the anchor set, the settings
    // (zissoku only) and the range.
    CheckSheetFields f;
    f.kouji = a.m_strKouji;
    f.semento = a.m_dSemento;
    f.mizu = a.m_dMizu;
    f.konwa = a.m_dKonwa;
    f.mizuhi = a.m_nMizuhi;
    f.rosu = a.m_dRosu;
    f.zissoku = settings.m_bZissoku;
    f.range = range;
    return f;
}

void StoreCheckSheetFields(const CheckSheetFields& f, CAncArray& a, CAncSettei& settings, CheckSheetRange& range)
{
    // Values are taken over unchecked, unset markers included, so a cleared field goes back as
    // unset.
    a.m_strKouji = f.kouji;
    a.m_dSemento = f.semento;
    a.m_dMizu = f.mizu;
    a.m_dKonwa = f.konwa;
    a.m_nMizuhi = f.mizuhi;
    a.m_dRosu = f.rosu;
    settings.m_bZissoku = f.zissoku;
    range = f.range;
}

void ClickCheckSheetAllDan(bool on, int danNum, CheckSheetRange& range)
{
    range.allDan = on ? 1 : 0;
    if (!on)
        return;
    if (danNum <= 0) {
        // CheckSheetRefusal turns down the range 0 .. 0, so a plan without rows cannot pass it.
        range.stDan = range.edDan = 0;
    } else {
        range.stDan = 1;
        range.edDan = danNum;
    }
}

std::optional<std::string> CheckSheetRefusal(const CAncArray& anchors, const CheckSheetRange& range)
{
    // The bounds are checked before the count, so the anchors are counted only for rows that
    // exist. Exactly 200 anchors pass; 201 are refused.
    const auto inPlan = [&](int dan) { return dan >= 1 && dan <= anchors.m_nDanNum; };
    if (!inPlan(range.stDan) || !inPlan(range.edDan))
        return std::string(kCheckSheetRangeWrongText);
    if (anchors.GetOutAncNumDan(range.stDan, range.edDan) > kCheckSheetMaxAnchors)
        return std::string(range.allDan ? kCheckSheetTooManyAllText : kCheckSheetTooManyText);
    return std::nullopt;
}

std::vector<int> CheckSheetAnchors(const CAncArray& anchors, const CheckSheetRange& range)
{
    // Bounds typed in reverse are put in order: 5 and 2 select rows 2 to 5, both ends included.
    const int lo = std::min(range.stDan, range.edDan);
    const int hi = std::max(range.stDan, range.edDan);
    std::vector<int> out;
    for (int i = 0; i < anchors.GetSize(); ++i) {
        const CAnchor& a = anchors.GetAnc(i);
        if (a.m_nDan >= lo && a.m_nDan <= hi && a.m_nKind != kAncNone && !anchors.IsBlankHensyu(i))
            out.push_back(i);
    }
    return out;
}

void FillCheckSheet(xlsx::Workbook& book, const CAncArray& anchors, int zissoku, const std::vector<int>& output,
                    const std::function<void(int done)>& progress)
{
    // Both layout checks come before the first change to the book.
    if (book.sheetCount() < 2)
        throw VbError(xlsx::kRefused, "the check sheet's layout needs a list sheet and a graph sheet");
    xlsx::Sheet& list = book.sheet(0);
    xlsx::Sheet& graph = book.sheet(1);
    if (graph.findChart(kSheetGraphChartName) == nullptr)
        throw VbError(xlsx::kRefused, std::string("the graph sheet has no chart \"") + kSheetGraphChartName + "\"");
    const int n = static_cast<int>(output.size());

    sheetFillHeader(list, anchors);
    // The template rows are repeated before any block is filled, so the copies carry no anchor's
    // values. One template plus n - 1 copies makes n blocks and n pages; a single anchor uses the
    // template as it is.
    if (n > 1) {
        list.repeatRows(kSheetBlockFirstRow, kSheetBlockFirstRow + kSheetBlockRows - 1, n - 1);
        graph.repeatRows(1, kSheetGraphPageRows, n - 1);
    } else if (n == 0) {
        // No anchor, no page: the list keeps its empty block.
        graph.deleteRows(1, kSheetGraphPageRows);
    }
    // One break for each page after the first, given by the page's first row: three anchors give
    // rows 38 and 75.
    for (int k = 1; k < n; ++k)
        graph.addRowBreak(1 + kSheetGraphPageRows * k);

    for (int k = 0; k < n; ++k) {
        // The entries of `output` are indices into this same anchor set, so the set must not
        // change between CheckSheetAnchors and this call.
        const CAnchor& anc = anchors.GetAnc(output[static_cast<std::size_t>(k)]);
        const int r = kSheetBlockFirstRow + kSheetBlockRows * k;
        sheetFillBlock(list, anchors, anc, zissoku, r);
        // Row 3 of page k, counted from the sheet's top: page 0 gives row 3, page 2 row 77.
        graph.setText(1 + kSheetGraphPageRows * k + kSheetGraphHoleRow - 1, kSheetGraphHoleColumn, anc.m_strKouNo);
        sheetPointChartAtBlock(sheetChartOfPage(graph, k), list.name(), k, anc.m_strKouNo);
        if (progress)
            progress(k + 1);
    }
    book.setActiveSheet(0);
}

CheckSheetOutcome WriteCheckSheet(const CAncArray& anchors, int zissoku, const CheckSheetRange& range,
                                  const std::filesystem::path& layoutFile, const std::filesystem::path& target,
                                  const std::filesystem::path& scratchFolder,
                                  const std::function<void(int total)>& total,
                                  const std::function<void(int done)>& progress)
{
    const std::vector<int> output = CheckSheetAnchors(anchors, range);
    xlsx::Workbook book;
    // Reading and filling share one handler, so a layout that opens but lacks a sheet or chart
    // gets the same message as one that cannot be read, with the reason below it. The function
    // returns from there before the target is touched.
    try {
        book = xlsx::ReadLayout(layoutFile);
        // The total is reported after the layout has been read and before the first progress call,
        // so a progress display can set its range in time.
        if (total)
            total(static_cast<int>(output.size()));
        FillCheckSheet(book, anchors, zissoku, output, progress);
    } catch (const std::exception& e) {
        // The layout is the program's own file: say where it is damaged.
        return {false, std::string(kCheckSheetLayoutUnreadText) + "\n" + e.what()};
    }
    try {
        xlsx::SaveWorkbook(book, target, scratchFolder);
    } catch (const VbError& e) {
        // The error number separates refused access, which has its own message without a reason,
        // from other failures. This handler stands first because only VbError has that number.
        if (e.number() == VbError::kPathFileAccessError || e.number() == VbError::kPermissionDenied)
            return {false, kCheckSheetWriteProtectedText};
        return {false, std::string(kCheckSheetFailedText) + "\n" + e.what()};
    } catch (const std::exception& e) {
        return {false, std::string(kCheckSheetFailedText) + "\n" + e.what()};
    }
    return {true, kCheckSheetDoneText};
}

} // namespace tarvek::cad::slope
