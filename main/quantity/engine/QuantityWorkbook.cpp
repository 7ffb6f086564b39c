/*
 * Lays quantity lists out as printable worksheet pages in memory and hands a finished workbook to
 * the xlsx writer. Both builders start from the same empty book, set up a sheet's columns and
 * page, then write page after page downward. A running row count e, the last row already used,
 * drives this: a page writes from e + 1 on and then adds its full height, even when its items do
 * not fill it. The row constants, the frame and the item offsets all build on that count and have
 * to change together.
 */
#include "main/quantity/engine/QuantityWorkbook.h"

#include "common/vb.h"
#include "platform/xlsx/XlsxWriter.h"

#include <array>

namespace tarvek::quantity {

namespace workbook_detail {

using xlsx::Edge;
using xlsx::HAlign;
using xlsx::Line;
using xlsx::Range;
using xlsx::Sheet;
using xlsx::VAlign;

// Margins come in twips, 1440 to the inch, while the page setup takes inches: 900 becomes 0.625.
constexpr double kTwipsPerInch = 1440.0;
constexpr double kRowPoints = 23.0;

struct Layout {
    int columns;
    std::vector<double> widths;
    std::vector<HAlign> aligns;
};

const Layout& FiveColumns()
{
    static const Layout l{
        5, {17.5, 43.0, 5.13, 7.63, 14.25}, {HAlign::Left, HAlign::Left, HAlign::Centre, HAlign::Right, HAlign::Left}};
    return l;
}

const Layout& Overview()
{
    // Three label columns, fourteen quantity columns and one for remarks: the vectors grow to 3 +
    // 14 + 1 = 18 entries, matching kIchiranTypesPerBlock + 4. Quantities thus stand in columns 4
    // to 17 and the remark in 18.
    static const Layout l = [] {
        Layout o{kIchiranTypesPerBlock + 4, {17.5, 43.0, 5.13}, {HAlign::Left, HAlign::Left, HAlign::Centre}};
        for (int i = 0; i < kIchiranTypesPerBlock; ++i) {
            o.widths.push_back(7.63);
            o.aligns.push_back(HAlign::Right);
        }
        o.widths.push_back(10.0);
        o.aligns.push_back(HAlign::Left);
        return o;
    }();
    return l;
}

void SetLayout(Sheet& sheet, const Layout& layout, bool landscape, int top, int bottom, int left, int right)
{
    auto& page = sheet.page();
    page.orientation = landscape ? xlsx::Orientation::Landscape : xlsx::Orientation::Portrait;
    page.marginTop = top / kTwipsPerInch;
    page.marginBottom = bottom / kTwipsPerInch;
    page.marginLeft = left / kTwipsPerInch;
    page.marginRight = right / kTwipsPerInch;
    // One page across: the columns fit the paper in Excel's own font, and a
    // program that measures its characters wider scales the page down
    // instead of printing the last columns on sheets of their own.
    page.fitWidth = 1;
    page.fitHeight = 0;
    sheet.defaultStyle().vAlign = VAlign::Centre;
    sheet.defaultStyle().wrap = true;
    for (int c = 1; c <= layout.columns; ++c)
        sheet.setColumnWidth(c, layout.widths[static_cast<std::size_t>(c - 1)]);
}

// A text in column `column` with the column's alignment; a text against
// the left side of its cell keeps a step from it, so that it never runs on
// from the quantity or the item before it ("6.0ΣL=10.5m"). Numbers stay
// against their right side: spreadsheet programs do not agree on a step
// from the right.
void PutText(Sheet& sheet, const Layout& layout, int column, int row, const std::string& text)
{
    xlsx::Cell& cell = sheet.cell(row, column);
    cell.style.hAlign = layout.aligns[static_cast<std::size_t>(column - 1)];
    cell.style.vAlign = VAlign::Centre;
    cell.style.indent = cell.style.hAlign == HAlign::Left ? 1 : 0;
    if (!text.empty())
        sheet.setText(row, column, text);
}

void PageRows(Sheet& sheet, int first, int last)
{
    for (int r = first; r <= last; ++r)
        sheet.setRowHeight(r, kRowPoints);
}

// Fine dotted sides of every cell, a fine solid line round the heading row
// and round the whole block.
void SetPageFrame(Sheet& sheet, int columns, int r1, int r2)
{
    const Range block{r1, 1, r2, columns};
    // The dotted boxes go first; the solid lines drawn afterwards then take over the outer edges
    // they share with them.
    for (int r = r1; r <= r2; ++r)
        for (int c = 1; c <= columns; ++c)
            sheet.borderAround(Range{r, c, r, c}, Line::Dotted);
    sheet.borderAround(Range{r1, 1, r1, columns}, Line::Thin);
    sheet.borderAround(block, Line::Thin);
}

xlsx::Font TitleFont()
{
    return xlsx::Font{"", 11, true};
}
xlsx::Font NoteFont()
{
    return xlsx::Font{"", 9, false};
}

// Fills two rows, the title at r and the column heads at r + 1. The title row gets its border
// here; the heading row gets its height and border from PageRows and SetPageFrame, which PageList
// calls for the whole page.
void SetPageHeading(Sheet& sheet, int r, const std::string& title, const std::string& note)
{
    sheet.borderAround(Range{r, 1, r, 5}, Line::Thin);
    sheet.setWrap(Range{r, 1, r, 5}, false);
    sheet.setRowHeight(r, kRowPoints);
    sheet.setText(r, 2, title);
    sheet.setHAlign(Range{r, 2, r, 2}, HAlign::Centre);
    sheet.setFont(Range{r, 2, r, 2}, TitleFont());
    if (!note.empty())
        sheet.setText(r, 5, note);
    sheet.setHAlign(Range{r, 5, r, 5}, HAlign::Right);
    sheet.setFont(Range{r, 5, r, 5}, NoteFont());
    static const std::array<const char*, 5> heads{"種 別", "細 別", "単 位", "数 量", "備 考"};
    for (int c = 1; c <= 5; ++c)
        sheet.setText(r + 1, c, heads[static_cast<std::size_t>(c - 1)]);
    sheet.setWrap(Range{r + 1, 1, r + 1, 5}, false);
    sheet.setHAlign(Range{r + 1, 1, r + 1, 5}, HAlign::Centre);
}

// The number of decimals a quantity text shows: the characters after its
// first ".".
int DecimalsOf(const std::string& text)
{
    const auto dot = text.find('.');
    return dot == std::string::npos ? 0 : static_cast<int>(text.size() - dot - 1);
}

// A numeric text such as "6.50" is stored as the number 6.5 with the format "0.00", so the cell
// can be summed and still reads 6.50. A text without a point gets the format "0". Anything else,
// such as the dash for a quantity not entered, stays text and is centred; an empty text only sets
// the style.
void SetQuantityCell(Sheet& sheet, int column, int row, const std::string& text)
{
    xlsx::Cell& cell = sheet.cell(row, column);
    cell.style.vAlign = VAlign::Centre;
    if (vb::IsNumeric(text)) {
        sheet.setNumber(row, column, vb::CDbl(text));
        const int decimals = DecimalsOf(text);
        cell.style.numberFormat = decimals == 0 ? "0" : "0." + std::string(static_cast<std::size_t>(decimals), '0');
        cell.style.hAlign = HAlign::Right;
    } else {
        if (!text.empty())
            sheet.setText(row, column, text);
        cell.style.hAlign = HAlign::Centre;
    }
}

// The pages of one list on a five-column sheet, from the sheet's last row e.
void PageList(Sheet& sheet, int& e, const estimate::clsSuuryouCollect& group, const std::string& title,
              const std::string& note)
{
    const int n = group.Count();
    // With 30 items the loop makes two pages: items 1 to 29, then item 30 alone. An empty list
    // makes none and leaves e as it was.
    for (int first = 1; first <= n; first += kKeisanPageItems) {
        const int m = std::min(kKeisanPageItems, n - first + 1);
        if (e > 0)
            sheet.addRowBreak(e + 1);
        PageRows(sheet, e + 1, e + kKeisanPageRows);
        SetPageHeading(sheet, e + 1, title, note);
        SetPageFrame(sheet, 5, e + 2, e + kKeisanPageRows);
        for (int k = 1; k <= m; ++k) {
            const auto& item = *group.Item(static_cast<std::int16_t>(first + k - 1));
            // Title and heading take e + 1 and e + 2, so item 1 lands on e + 3 and item 29 on e +
            // 31, the page's last row.
            const int row = e + 2 + k;
            PutText(sheet, FiveColumns(), 1, row, item.Koumoku);
            PutText(sheet, FiveColumns(), 2, row, item.Kikaku);
            PutText(sheet, FiveColumns(), 3, row, item.Tani);
            SetQuantityCell(sheet, 4, row, item.SuryouString);
            PutText(sheet, FiveColumns(), 5, row, item.Bikou);
        }
        e += kKeisanPageRows;
    }
}

Sheet& FiveColumnSheet(xlsx::Workbook& book, const char* name)
{
    Sheet& sheet = book.addSheet(name);
    SetLayout(sheet, FiveColumns(), false, 900, 600, 600, 400);
    return sheet;
}

xlsx::Workbook NewBook()
{
    xlsx::Workbook book;
    book.defaultFont() = xlsx::Font{"ＭＳ Ｐゴシック", 9};
    return book;
}

} // namespace workbook_detail

xlsx::Workbook MakeKeisanBook(const QuantityLists& lists)
{
    using namespace workbook_detail;
    xlsx::Workbook book = NewBook();
    int e = 0;
    Sheet& soukatu = FiveColumnSheet(book, "総括表");
    PageList(soukatu, e, *lists.Soukatu, lists.Soukatu->Title, "");
    soukatu.setHidden(!lists.Soukatu->IsPrintOut);

    // Rows are counted per sheet, so e starts again at 0; left at the earlier sheet's value it
    // would push the first page down and put a break before it.
    e = 0;
    Sheet& keisan = FiveColumnSheet(book, "計算書");
    // Here e runs on from group to group, so a group's pages start below those of the one before,
    // on a new page.
    for (const auto& g : *lists.Keisan)
        PageList(keisan, e, *g, "アンカー設置 (" + g->Title + ") 計算書", "(アンカー1本当たり)");
    // The count is tested first because an empty list has no group 1 to ask.
    keisan.setHidden(lists.Keisan->Count() == 0 || !lists.Keisan->Item(1)->IsPrintOut);

    e = 0;
    Sheet& syuukei = FiveColumnSheet(book, "集計表(参考)");
    PageList(syuukei, e, *lists.Syuukei, lists.Syuukei->Title, "");
    syuukei.setHidden(!lists.Syuukei->IsPrintOut);

    book.setActiveSheet(0);
    return book;
}

xlsx::Workbook MakeIchiranSheet(const QuantityLists& lists, std::int16_t headerKind)
{
    using namespace workbook_detail;
    xlsx::Workbook book = NewBook();
    Sheet& sheet = book.addSheet(kIchiranSheetName);
    const Layout& layout = Overview();
    const int columns = layout.columns;
    SetLayout(sheet, layout, true, 600, 300, 600, 400);
    sheet.page().paper = 8; // A3

    const estimate::clsSuuryouList& ichiran = *lists.Ichiran;
    const int n = ichiran.Count();
    // The total goes into column 17, which a full block uses for its 14th type, so the last block
    // must hold at most 13. Adding 1 after the division sees to that: 13 types give one block, 20
    // give blocks of 14 and 6, and 14 give a full block and a second one with no types, just the
    // total.
    const int blocks = n / kIchiranTypesPerBlock + 1;
    // Rows are counted and labelled from type 1, and row g is then read from every type, so all
    // types need the same rows in the same order. With no types m is 0 and no page is written.
    const int m = n > 0 ? ichiran.Item(1)->Count() : 0;
    int e = 0;
    for (int b = 1; b <= blocks; ++b) {
        const bool last = b == blocks;
        const int inBlock = last ? n - kIchiranTypesPerBlock * (n / kIchiranTypesPerBlock) : kIchiranTypesPerBlock;
        for (int first = 1; first <= m; first += kIchiranPageItems) {
            const int items = std::min(kIchiranPageItems, m - first + 1);
            if (e > 0)
                sheet.addRowBreak(e + 1);
            PageRows(sheet, e + 1, e + kIchiranPageRows);
            // Title row: title, note and the kind of the headings; no frame.
            const int r = e + 1;
            sheet.setWrap(Range{r, 1, r, columns}, false);
            sheet.setText(r, 1, "アンカー設置 数量計算一覧表");
            sheet.setHAlign(Range{r, 1, r, 1}, HAlign::Left);
            sheet.setFont(Range{r, 1, r, 1}, TitleFont());
            sheet.setHAlign(Range{r, 5, r, 5}, HAlign::Right);
            sheet.setFont(Range{r, 5, r, 5}, NoteFont());
            sheet.setText(r, columns - 1, headerKind != 0 ? "(全長[テンドン長]別一覧)" : "(アンカー長別一覧)");
            // Heading row.
            const int h = e + 2;
            // Set after PageRows, which gave this row the ordinary 23 points; a type's heading
            // takes three lines.
            sheet.setRowHeight(h, 33.0);
            sheet.setHAlign(Range{h, 1, h, columns}, HAlign::Centre);
            sheet.setText(h, 1, "種 別");
            sheet.setText(h, 2, "細 別");
            sheet.setText(h, 3, "単 位");
            sheet.setText(h, columns, "備 考");
            SetPageFrame(sheet, columns, h, e + kIchiranPageRows);
            for (int k = 1; k <= items; ++k) {
                const auto g = static_cast<std::int16_t>(first + k - 1);
                const int row = e + 2 + k;
                const auto& label = *ichiran.Item(1)->Item(g);
                PutText(sheet, layout, 1, row, label.Koumoku);
                PutText(sheet, layout, 2, row, label.Kikaku);
                PutText(sheet, layout, 3, row, label.Tani);
                for (int l = 1; l <= inBlock; ++l) {
                    // Type numbers run on across the blocks: b = 2 and l = 1 give type 15.
                    const auto G = static_cast<std::int16_t>((b - 1) * kIchiranTypesPerBlock + l);
                    const auto& type = *ichiran.Item(G);
                    if (k == 1)
                        sheet.setText(h, l + 3,
                                      "No." + std::to_string(G) + "\n" +
                                          (headerKind == 0 ? type.Anctyou : type.Tendontyou) + "\n" + type.AncNum);
                    SetQuantityCell(sheet, l + 3, row, type.Item(g)->SuryouString);
                }
                // Rows beyond the end of the tally get neither remark nor total. Remarks are
                // repeated in each block, while totals stand in the last one.
                if (g <= lists.Syuukei->Count()) {
                    const auto& total = *lists.Syuukei->Item(g);
                    PutText(sheet, layout, columns, row, total.Bikou);
                    if (last)
                        SetQuantityCell(sheet, columns - 1, row, total.SuryouString);
                }
            }
            if (last) {
                sheet.setText(h, columns - 1, "合計");
                // Drawn after SetPageFrame, so that the solid line replaces the dotted side left
                // of the totals.
                sheet.setBorder(Range{h, columns - 1, e + kIchiranPageRows, columns - 1}, Edge::Left, Line::Thin);
            }
            e += kIchiranPageRows;
        }
    }
    book.setActiveSheet(0);
    return book;
}

void SaveQuantityWorkbook(const xlsx::Workbook& book, const std::filesystem::path& target,
                          const std::filesystem::path& scratchFolder)
{
    xlsx::SaveWorkbook(book, target, scratchFolder);
}

} // namespace tarvek::quantity
