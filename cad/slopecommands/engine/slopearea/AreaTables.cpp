/*
 * Draws the area table of a block and the blocks grouped under it as lines and texts, split into
 * pages side by side. The current block is resolved to its group's head, the group's triangles are
 * listed as (block, triangle) pairs, and each page draws its slice of that list. One
 * AreaTableTotals runs through the pages, so they must be built once each and in order from page 0
 * for the last page's total to be right. A page past the end returns 0, which stops the loop over
 * pages.
 */
#include "cad/slopecommands/engine/slopearea/AreaTables.h"

#include "cad/slopecommands/engine/slopearea/RoundedNumber.h"

#include "common/cp932.h"

#include <algorithm>
#include <charconv>
#include <system_error>

namespace tarvek::cad::slope {
namespace {

// A count of zero or less gives no spaces, so callers can pass the difference of two settings
// without checking its sign.
std::string areaSpaces(int count)
{
    return count > 0 ? std::string(static_cast<std::size_t>(count), ' ') : std::string();
}

// The number a cell shows, read back so that totals add what the table
// shows; a cell that shows no number ("***" for sides that do not close)
// adds nothing. Read without the locale: the cells are always written with
// a point.
double areaReadBack(const std::string& text)
{
    double v = 0.0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(first, last, v);
    // Only the leading number is read, so trailing text does no harm; a value out of range for a
    // double also counts as 0.
    return ec == std::errc() && ptr != first ? v : 0.0;
}

// In this encoding a full-width character takes two bytes, so the length follows the width on the
// drawing: "ｄ" gives 2, "(A+B+C)/2" gives 9. Text that cannot be converted falls back to the
// string's own byte count.
std::size_t areaByteLength(const std::string& text)
{
    try {
        return cp932::byteLength(text);
    } catch (const cp932::ConversionError&) {
        return text.size();
    }
}

} // namespace

std::string AreaTableHalfHeading(int cellTytle)
{
    switch (cellTytle) {
    case 0:
        return "(A+B+C)/2";
    case 1:
        return "ｄ";
    case 2:
        return "Ｄ";
    case 3:
        return "ｑ";
    case 4:
        return "Ｑ";
    default:
        return {};
    }
}

int AreaTableHead(const CBlockArray& list, int block)
{
    const CTriangleBlock* b = list.GetBlock(block);
    if (b == nullptr)
        return -1;
    // Follows one step only, and ignores a group index that names no block: block 3 with group 1
    // gives 1 if block 1 exists, otherwise 3.
    if (b->blockGroup != block && list.GetBlock(b->blockGroup) != nullptr)
        return b->blockGroup;
    return block;
}

std::vector<std::pair<int, int>> AreaTableRows(const CBlockArray& list, int head)
{
    std::vector<std::pair<int, int>> rows;
    if (list.GetBlock(head) == nullptr)
        return rows;
    // Rows follow the order of the block list, and the head gets no special place. With head 1
    // holding two triangles and block 3 of its group holding one, the result is (1,0), (1,1),
    // (3,0); a member listed before the head comes first.
    for (int b = 0; b < list.GetSize(); ++b) {
        const CTriangleBlock& block = *list.GetBlock(b);
        if (b != head && block.blockGroup != head)
            continue;
        for (int i = 0; i < block.GetSize(); ++i)
            rows.emplace_back(b, i);
    }
    return rows;
}

namespace {

// One page from the table's rows, found once for all pages.
int areaBuildPage(CMyObList& list, const CBlockArray& blocks, int head, const std::vector<std::pair<int, int>>& rows,
                  int rowsPerPage, int page, AreaTableTotals& totals, const SlopeAreaLayers& layers)
{
    CurrentDrawingSettings cur;
    blocks.CopyRoundingTo(cur);
    // From 5 up there is no heading for the half column, so the column is dropped and the table
    // has five columns instead of six.
    cur.curSHidden = blocks.cellTytle >= 5 ? 1 : 0;
    cur.curFont = blocks.font;
    cur.curCharSet = blocks.charSet;

    if (blocks.GetSize() == 0 || rowsPerPage < 1 || page < 0 || head < 0)
        return 0;
    const long long n = static_cast<long long>(rows.size());
    // Widened before multiplying, so a large page number cannot overflow an int.
    const long long first = static_cast<long long>(page) * rowsPerPage;
    // Nothing has been added to the list or the totals yet, so asking for a page too many has no
    // effect. With 40 rows at 20 a page, page 1 is the last and page 2 returns here.
    if (n <= first)
        return 0;
    const long long end = std::min(n, first + rowsPerPage); // one past the page's last row
    const bool lastPage = n <= first + rowsPerPage;

    const double w = blocks.cellW;
    const double h = blocks.cellH;
    const double sw = blocks.strW;
    const double sh = blocks.strH;
    const bool halfShown = cur.curSHidden == 0;
    const int cols = halfShown ? 6 : 5;
    const double x0 = page * w * (halfShown ? 6.5 : 7.5);
    const double right = x0 + cols * w;
    const int outerL = blocks.lType[2];
    const int innerL = blocks.lType[3];
    const int textL = blocks.lType[4];
    const int kakkoL = blocks.lType[5];
    const bool kakkoOn = blocks.kakkoOn2 == 1;
    const bool parens = blocks.kakkoDisp2 == 1;
    const bool lower = blocks.kakkoDisp3 == 1;

    list.AddTail(MakeTableLine(CDPoint(x0, 0.0), CDPoint(right, 0.0), outerL, layers.defLayerNum5));

    std::vector<std::string> headings{"ＮＯ．", "Ａ(m)", "Ｂ(m)", "Ｃ(m)"};
    if (halfShown)
        headings.push_back(AreaTableHalfHeading(blocks.cellTytle));
    headings.push_back("面積(㎡)");
    for (int c = 0; c < cols; ++c) {
        double width = sw;
        if (halfShown && c == 4) {
            const double len = static_cast<double>(areaByteLength(headings[4]));
            if (len * sw / 2.0 > w)
                width = w / (2.0 * len);
        }
        MakeTableText(list, headings[static_cast<std::size_t>(c)], CDPoint(x0 + w / 2.0 + c * w, 0.3 - h), width, sh,
                      14, textL, layers.defLayerNum6, cur);
    }
    list.AddTail(MakeTableLine(CDPoint(x0, -h), CDPoint(right, -h), outerL, layers.defLayerNum5));

    // The head block must exist here: without it the row list would be empty and the page already
    // refused.
    if (blocks.hyouTytleOn == 1 && page == 0)
        MakeTableText(list, blocks.GetBlock(head)->blockName, CDPoint(x0, 0.6), 5.0, 5.0, 8, textL, layers.defLayerNum4,
                      cur);

    // The columns of a row's line: sides A, B, C, the half perimeter when
    // shown, the area.
    std::vector<int> columns{0, 1, 2};
    if (halfShown)
        columns.push_back(3);
    columns.push_back(4);

    double s = 0.0;
    double sk = 0.0;
    // The lower edge of the last finished row, before the 0.3 by which row lines sit below it.
    // With h = 8 the first row's text stands at -15.7 and its line at -16.3.
    double b = -h;
    int prevTrapezoid = 0;
    int lastBlock = -1;
    for (long long r = first; r < end; ++r) {
        const auto [blockIndex, i] = rows[static_cast<std::size_t>(r)];
        const CTriangleBlock& block = *blocks.GetBlock(blockIndex);
        // The shape flag of the row above is handed to GetCellText, and must not carry over from
        // one block to the next.
        if (blockIndex != lastBlock) {
            prevTrapezoid = 0;
            lastBlock = blockIndex;
        }
        const CTriangle& t = *block.GetTriangle(i);
        const double y = b - h + 0.3;

        MakeTableText(list, GetNumberLabel(block.blockHead + i, block.numSymbolCode, block.numMojiCode),
                      CDPoint(x0 + w / 2.0, y), sw, sh, 14, textL, layers.defLayerNum6, cur);

        // 0.6 inside the right edge of the side A column; each further column adds one cell width.
        double x = x0 + 2.0 * w - 0.6;
        for (int column : columns) {
            std::string text = t.GetCellText(column, 0, prevTrapezoid, cur);
            // Stands under or over the closing parenthesis of the bracketed value, so that the
            // digits of both stay in line.
            if (kakkoOn && parens)
                text += " ";
            // Pads whichever value has the smaller setting. With curKeta1[3] = 3 and curKeta1[1] =
            // 2 the area gets one space here, and its bracketed partner below gets none because
            // the count is -1.
            if (kakkoOn)
                text += column == 4 ? areaSpaces(cur.curKeta1[3] - cur.curKeta1[1])
                                    : areaSpaces(cur.curKeta1[2] - cur.curKeta1[0]);
            MakeTableText(list, text, CDPoint(x, lower ? y + sh : y), sw, sh, 10, textL, layers.defLayerNum6, cur);
            x += w;
        }
        // Adds the figure as shown: two areas of 1.234 printed as 1.23 total 2.46, where the
        // unrounded sum would print as 2.47.
        s += areaReadBack(t.GetCellText(4, 0, prevTrapezoid, cur));

        // One negative bracketed side is enough to leave out the whole second line and its share
        // of the bracketed total.
        if (kakkoOn && t.kakkoA >= 0.0 && t.kakkoB >= 0.0 && t.kakkoC >= 0.0) {
            x = x0 + 2.0 * w - 0.6;
            const double yk = lower ? y : y + sh;
            for (int column : columns) {
                // The half column stays blank for a flagged shape, but x must still advance or the
                // area would land in the wrong column.
                if (column == 3 && t.shapeFlag != 0) {
                    x += w;
                    continue;
                }
                std::string text = t.GetCellText(column, 1, prevTrapezoid, cur);
                if (parens)
                    text = "(" + text + ")";
                text += column == 4 ? areaSpaces(cur.curKeta1[1] - cur.curKeta1[3])
                                    : areaSpaces(cur.curKeta1[0] - cur.curKeta1[2]);
                MakeTableText(list, text, CDPoint(x, yk), sw, sh, 10, kakkoL, layers.defLayerNum7, cur);
                x += w;
            }
            sk += areaReadBack(t.GetCellText(4, 1, prevTrapezoid, cur));
        }

        b -= h;
        list.AddTail(MakeTableLine(CDPoint(x0, b - 0.3), CDPoint(right, b - 0.3), innerL, layers.defLayerNum5));
        prevTrapezoid = t.shapeFlag;
    }

    // The outer bottom line takes the place of the last row's line.
    if (!lastPage)
        list.RemoveAt(list.GetCount() - 1);

    totals.areaTotal += s;
    totals.kakkoTotal += sk;

    double bottom = b - 0.3;
    if (lastPage) {
        const double y = b - h + 0.3;
        MakeTableText(list, "合計", CDPoint(x0 + w / 2.0, y), sw, sh, 14, textL, layers.defLayerNum6, cur);
        // The same position as the area cells above: with six columns both come to x0 + 6w - 0.6.
        const double x = right - 0.6;
        std::string text =
            FormatRoundedNumber(totals.areaTotal, cur.curKeta1[1], cur.curKeta2[1], cur.curMarume[1], cur.curTan5[1]);
        if (kakkoOn) {
            text += areaSpaces(cur.curKeta1[3] - cur.curKeta1[1]);
            if (parens)
                text += " ";
        }
        MakeTableText(list, text, CDPoint(x, lower ? y + sh : y), sw, sh, 10, textL, layers.defLayerNum6, cur);
        if (kakkoOn && sk > 0.0) {
            std::string k = FormatRoundedNumber(totals.kakkoTotal, cur.curKeta1[3], cur.curKeta2[3], cur.curMarume[3],
                                                cur.curTan5[3]);
            if (parens)
                k = "(" + k + ")";
            k += areaSpaces(cur.curKeta1[1] - cur.curKeta1[3]);
            MakeTableText(list, k, CDPoint(x, lower ? y : y + sh), sw, sh, 10, kakkoL, layers.defLayerNum7, cur);
        }
        bottom = y - 0.3;
    }

    list.AddTail(MakeTableLine(CDPoint(x0, bottom), CDPoint(right, bottom), outerL, layers.defLayerNum5));
    // Drawn last because the bottom is known only now. One more line than columns is needed, and
    // the first and last take the outer line type.
    for (int c = 0; c <= cols; ++c) {
        const double xc = x0 + c * w;
        list.AddTail(MakeTableLine(CDPoint(xc, bottom), CDPoint(xc, 0.0), (c == 0 || c == cols) ? outerL : innerL,
                                   layers.defLayerNum5));
    }
    return 1;
}

} // namespace

// Finds the rows again at each call; the caller keeps `totals` between pages.
int MakeAreaTablePage(CMyObList& list, const CBlockArray& blocks, int rowsPerPage, int page, AreaTableTotals& totals,
                      const SlopeAreaLayers& layers)
{
    const int head = AreaTableHead(blocks, blocks.curBlock);
    return areaBuildPage(list, blocks, head, AreaTableRows(blocks, head), rowsPerPage, page, totals, layers);
}

std::unique_ptr<CMyObList> MakeAreaTables(const CBlockArray& blocks, const SlopeAreaLayers& layers,
                                          std::string* refusal)
{
    // The settings dialog keeps maxRow within this range; a value from
    // elsewhere below 1 would ask for pages without end.
    if (blocks.maxRow < kAreaTableMinRows || blocks.maxRow > kAreaTableMaxRows) {
        if (refusal != nullptr)
            *refusal = kAreaTableRowsMessage;
        return nullptr;
    }
    AreaTableTotals totals;
    auto list = std::make_unique<CMyObList>();
    const int head = AreaTableHead(blocks, blocks.curBlock);
    const std::vector<std::pair<int, int>> rows = AreaTableRows(blocks, head);
    // The body is empty because the call itself draws the page. A block list without rows ends at
    // page 0 and gives an empty list, not null.
    for (int k = 0; areaBuildPage(*list, blocks, head, rows, blocks.maxRow, k, totals, layers) != 0; ++k) {
    }
    list->SetMinMax();
    return list;
}

} // namespace tarvek::cad::slope
