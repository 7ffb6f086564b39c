// The reaction-body rate editor (frmBugaH) as a description: its pages in
// the order of the product list, their grids, the Fit frame's and the
// shotcrete frame's boxes and the anchor panel's daily outputs. The three
// withdrawn products (close beam, KKE plate, ductile frame) have no page:
// no list entry leads to them and their sections go back to the file as
// they were read. The back-fill grid is the editor's own (ReactionBodyRates.h).

#include "estimate/engine/editors/ReactionBodyRates.h"

#include "estimate/engine/editors/RateGridFamilies.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace tarvek::estimate {

namespace {

// The subscript goes in unchanged. Whether a list starts at 0 or 1 is decided by each caller, so
// look at the loop before reusing a call.
std::string At(const std::string& list, int i)
{
    return list + "[" + std::to_string(i) + "]";
}

// kind is a position in kKindNames, not a column of the grid: Crew("GRASP.Basket", 8) gives
// "GRASP.Basket.Hensei.sglVal[8]", the reinforcement worker.
std::string Crew(const std::string& work, int kind)
{
    return work + ".Hensei.sglVal[" + std::to_string(kind) + "]";
}

// The first element in use differs by product: PC, PUC, FFU, ACR, GET and Koala start at 1, while
// KTB, GRASP and the plate pages start at 0.
std::string Qty(const std::string& work, int i)
{
    return work + ".Nouritsu[" + std::to_string(i) + "]";
}

// The families' ranges.
constexpr RateRange kCorr{-1.0f, 1.0f, 1};
// A range is minimum, maximum and decimals. This one equals kOut99 but serves percentages, so the
// two can change independently.
constexpr RateRange kMisc{0.0f, 99.0f, 0};
constexpr RateRange kOut99{0.0f, 99.0f, 0};
// The range starts at 0.1, so a daily output of zero lies outside it.
constexpr RateRange kDay{0.1f, 999.9f, 1};

// Takes the column first and then the row, the reverse of Text below. Both are plain int, so the
// compiler will not notice a swap.
RateCell Cell(int col, int row, std::string ref, RateRange range, RateDisplay display = RateDisplay::Plain)
{
    RateCell c;
    c.col = col;
    c.row = row;
    c.ref = std::move(ref);
    c.range = range;
    c.display = display;
    return c;
}

// Takes the row first, then the column. Header texts have row or column 0 or below, and spans
// count rows before columns.
RateGridText Text(int row, int col, std::string text, int rowSpan = 1, int colSpan = 1)
{
    return RateGridText{row, col, std::move(text), rowSpan, colSpan};
}

// The position of a name is its subscript in Hensei.sglVal, so the order is fixed by the stored
// data. Valid kinds are 0 to 8; CrewGrid looks names up without a bounds check.
const char* const kKindNames[] = {"世話役",     "特殊作業員", "普通作業員", "法面工", "とび工",
                                  "ブロック工", "特殊運転工", "一般運転工", "鉄筋工"};

// A grid and where it stands on its page: its title and unit captions and
// the note under it.
struct Placed {
    RateGrid grid;
    // An empty title, unit or note puts no piece on the page.
    std::string title;
    std::string unit;
    std::string note;
};

// Gives an empty grid for layouts the binder does not cover; the caller adds texts and cells. The
// size is columns first, then rows, and header counts keep their defaults unless the caller
// changes them.
Placed Grid(std::string name, RateGridFamily family, std::string title, std::string unit, int cols, int rows)
{
    Placed p;
    p.grid.name = std::move(name);
    p.grid.family = family;
    p.grid.cols = cols;
    p.grid.rows = rows;
    // Only a starting value: PageBuilder::add overwrites it, as it does the page number.
    p.grid.deleteKey = false;
    p.title = std::move(title);
    p.unit = std::move(unit);
    return p;
}

// A grid the binder lays out.
Placed Bound(const RateGridSpec& spec, std::string title, std::string unit)
{
    Placed p;
    // The binder creates the whole grid from the spec, so any cell of one's own has to be added
    // after this call, as MiscGrid does.
    p.grid = BindRateGrid(spec);
    p.title = std::move(title);
    p.unit = std::move(unit);
    return p;
}

// Crew grid: one row, a column per worker kind.
Placed CrewGrid(std::string name, std::string title, std::string unit, const std::string& work, std::vector<int> kinds,
                RateRange range, std::string rowHead = "据付工", std::vector<std::string> heads = {})
{
    RateGridSpec spec;
    spec.name = std::move(name);
    spec.family = RateGridFamily::Crew;
    // heads is indexed by column and kKindNames by kind. With kinds {0, 5, 2} and no heads, the
    // columns read foreman, block worker and ordinary worker. A list shorter than kinds falls back
    // to the kind names for the rest.
    for (std::size_t c = 0; c < kinds.size(); ++c)
        spec.columnHeads.push_back(c < heads.size() ? heads[c] : kKindNames[kinds[c]]);
    // {c} stands for the column's entry in colIndex, so with kinds {0, 5, 2} the second column
    // edits sglVal[5], not sglVal[1].
    spec.rows = {RateRow({std::move(rowHead)}, work + ".Hensei.sglVal[{c}]")};
    // Moved only here, since the loop above still reads kinds.
    spec.colIndex = std::move(kinds);
    spec.range = range;
    return Bound(spec, std::move(title), std::move(unit));
}

constexpr const char* kNote = "※プログラムは施工延長10mあたりの積算であるため　据付工の補正係数は 0 "
                              "(20枚以上30枚未満)として　計算します。";
// The same note with a comma and wider spacing; the pages built by PlatePage use it.
constexpr const char* kNoteComma = "※プログラムは施工延長10mあたりの積算であるため、　据付工の補正係数は 0 "
                                   "(20枚以上30枚未満)として　    計算します。";

// Correction grid: the classes of plates per row; the value in column 1, or
// in column 2 beside a column repeating the class.
Placed CorrGrid(std::string name, std::string title, int rows, int valueCol, const std::string& list, bool comma)
{
    // rows must be 3 or 4, because the loop below reads one class per row without a check.
    std::vector<std::string> classes = {"20 枚未満", "20 枚以上 30 枚未満", "30 枚以上"};
    // The extra class goes in front and shifts the subscripts: "20 枚未満" is element 0 of a list of
    // three but element 1 of a list of four.
    if (rows == 4)
        classes.insert(classes.begin(), "10 枚未満");
    RateGridSpec spec;
    spec.name = std::move(name);
    spec.family = RateGridFamily::Correction;
    spec.corner = "1列当りの平均据付枚数";
    // With the value in column 2, column 1 needs a head of its own for the repeated class.
    spec.columnHeads =
        valueCol == 2 ? std::vector<std::string>{"区分", "補正係数"} : std::vector<std::string>{"補正係数"};
    for (int r = 1; r <= rows; ++r) {
        const std::string& c = classes[static_cast<std::size_t>(r - 1)];
        std::vector<std::string> heads = {c};
        // The second head fills data column 1 with the class again, which moves the value to
        // column 2.
        if (valueCol == 2)
            heads.push_back(c);
        spec.rows.push_back(RateRow(std::move(heads), At(list, r - 1)));
    }
    // One value column. The row's reference already names its element and has no {c} to fill.
    spec.colIndex = {0};
    spec.range = kCorr;
    Placed p = Bound(spec, std::move(title), "");
    // Set after Bound, which fills only the grid, title and unit.
    p.note = comma ? kNoteComma : kNote;
    return p;
}

// Misc-cost rows: an item's own base and rate, or a fixed text and a rate.
struct MiscRow {
    std::string head;
    std::string zappi; // an item's misc cost: base choice and rate
    std::string fixed; // or the text in column 1
    // The path of a misc cost of which only the rate is edited. A row uses either this and fixed,
    // or zappi, never both.
    std::string rateOnly;
};

// The braces follow the field order head, zappi, fixed, rateOnly; the last two stay empty for an
// item.
MiscRow Item(std::string head, std::string zappi)
{
    return {std::move(head), std::move(zappi), {}, {}};
}

// The path goes into rateOnly and zappi stays empty. That is how MiscGrid recognises a row without
// a base choice.
MiscRow Whole(std::string head, std::string zappi, std::string fixed = "全合計の")
{
    return {std::move(head), {}, std::move(fixed), std::move(zappi)};
}

// Misc-cost grid: the base in column 1 (a list cell of an item's row, the
// fixed text of the others) and the percent in column 2.
Placed MiscGrid(std::string name, std::vector<MiscRow> rows, RateRange range = kMisc, std::string title = "諸雑費率")
{
    RateGridSpec spec;
    spec.name = std::move(name);
    spec.family = RateGridFamily::Misc;
    spec.corner = "工種";
    spec.columnHeads = {"基準", "率"};
    for (const MiscRow& row : rows) {
        // An empty zappi is the only mark of a fixed-text row, so an item must come with a path.
        const bool item = !row.zappi.empty();
        // Every grid has a row of fixed text, so column 1 is a text column.
        spec.rows.push_back(
            RateRow(item ? std::vector<std::string>{row.head} : std::vector<std::string>{row.head, row.fixed},
                    (item ? row.zappi : row.rateOnly) + ".sglRitu"));
    }
    spec.colIndex = {0};
    spec.range = range;
    Placed p = Bound(spec, std::move(title), "(%)");
    // An item's row chooses its base in column 1.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // A fixed row already has its text in column 1 and gets no list cell there.
        if (rows[i].zappi.empty())
            continue;
        // Grid rows count from 1, so the first entry is row 1, in step with the rows given to the
        // binder.
        const int r = static_cast<int>(i) + 1;
        // The list cell edits the whole numbers 0 to 7 in bytBase, next to the sglRitu of the same
        // item in column 2.
        p.grid.cells.push_back(Cell(1, r, rows[i].zappi + ".bytBase", {0.0f, 7.0f, 0}, RateDisplay::BaseChoice));
    }
    return p;
}

struct AmountRow {
    std::string name;
    std::string unit;
    std::string ref;
    // Each row has its own range because one grid mixes units: workers from 0.1 to 99.9 stand
    // above a coefficient from 0.01 to 9.99.
    RateRange range;
};

// Amount grid: name and unit columns and one value column.
Placed AmountGrid(std::string name, std::string title, std::string unit, std::vector<AmountRow> rows,
                  std::string colHead = "数量", std::pair<std::string, std::string> headTitles = {"名称", "単位"})
{
    RateGridSpec spec;
    spec.name = std::move(name);
    spec.family = RateGridFamily::Amount;
    // The name stands in header column -1 and the unit in 0, which leaves column 1 for the value.
    spec.headerCols = 2;
    spec.columnHeads = {std::move(colHead)};
    spec.extraTexts = {Text(0, -1, headTitles.first), Text(0, 0, headTitles.second)};
    for (AmountRow& row : rows) {
        RateRowSpec r = RateRow({row.name, row.unit}, row.ref);
        // The spec gets no common range here, so every AmountRow has to bring one.
        r.range = row.range;
        spec.rows.push_back(std::move(r));
    }
    spec.colIndex = {0};
    return Bound(spec, std::move(title), std::move(unit));
}

// ---- the pages ----------------------------------------------------------------

struct PageBuilder {
    // A reference, so the description must outlive the builder. Pages, grids and boxes go straight
    // into it.
    RateEditorDescription& d;
    int page = 0;

    // A new page, the next entry of the product list.
    void begin(std::string tab)
    {
        // Read before the push_back, when the size is still the index of the page about to be
        // added: with two pages present the new one is 2.
        page = static_cast<int>(d.pages.size());
        RatePage p;
        p.tab = std::move(tab);
        d.pages.push_back(std::move(p));
    }

    // Valid only after begin, because back() on an empty vector is undefined. add and box rely on
    // it too.
    RatePage& current() { return d.pages.back(); }

    // Turns a Placed into one block of up to three lines (caption, grid, note) on the current page
    // and stores the grid in the description. deleteKey has no default, so each call has to decide
    // it.
    void add(Placed p, bool deleteKey)
    {
        p.grid.page = page;
        p.grid.deleteKey = deleteKey;
        RateBlock block;
        RateLine caption;
        if (!p.title.empty())
            caption.pieces.push_back({RatePiece::Kind::Text, p.title});
        if (!p.unit.empty())
            caption.pieces.push_back({RatePiece::Kind::Text, p.unit});
        // A grid with neither title nor unit gets no caption line. The first Koala grid has only a
        // unit, so its caption is the unit alone.
        if (!caption.pieces.empty())
            block.lines.push_back(std::move(caption));
        // The page refers to the grid by name, not by pointer, so names must be unique within the
        // description.
        block.lines.push_back(RateLine{{{RatePiece::Kind::Grid, p.grid.name}}});
        if (!p.note.empty())
            block.lines.push_back(RateLine{{{RatePiece::Kind::Text, p.note}}});
        current().blocks.push_back(std::move(block));
        // Focus moves in the order of the add and box calls, which is also the order down the
        // page.
        current().focusOrder.push_back(p.grid.name);
        // Comes last, because the lines above still read the grid's name and the move empties
        // p.grid.
        d.grids.push_back(std::move(p.grid));
    }

    // Puts label, optional text, box and unit on one line. Only before is left out when empty; an
    // empty label or unit would still give a piece.
    void box(RateBox b, const std::string& label, const std::string& before, const std::string& unit)
    {
        // Overrides whatever page the box came with, so the functions that make boxes need not
        // know it.
        b.page = page;
        RateLine line;
        line.pieces.push_back({RatePiece::Kind::Text, label});
        if (!before.empty())
            line.pieces.push_back({RatePiece::Kind::Text, before});
        line.pieces.push_back({RatePiece::Kind::Box, b.name});
        line.pieces.push_back({RatePiece::Kind::Text, unit});
        RateBlock block;
        block.lines.push_back(std::move(line));
        current().blocks.push_back(std::move(block));
        current().focusOrder.push_back(b.name);
        d.boxes.push_back(std::move(b));
    }
};

// The limits 0 to 99 are held twice, in the box's range and in its check, and must be changed
// together. itemName belongs to the check.
RateBox CheckedBox(std::string name, std::string ref, std::string itemName, RateDisplay display)
{
    RateBox b;
    b.name = std::move(name);
    b.ref = std::move(ref);
    b.display = display;
    b.range = {0.0f, 99.0f, 0};
    RateBoxCheck check;
    check.itemName = std::move(itemName);
    check.minimum = 0.0f;
    check.maximum = 99.0f;
    check.format = "0";
    check.integerDigits = 2;
    check.decimalDigits = 0;
    check.maxLength = 5;
    b.check = check;
    return b;
}

// Sets no check, unlike CheckedBox. The range allows one decimal and three whole digits, up to
// 999.9.
RateBox NumberBox(std::string name, std::string ref)
{
    RateBox b;
    b.name = std::move(name);
    b.ref = std::move(ref);
    b.range = {0.0f, 999.9f, 1};
    b.integerDigits = 3;
    return b;
}

void SiteCastPage(PageBuilder& b)
{
    b.begin("現場打ち反力体(吹付枠除く)");
    // sections and heads run in parallel: column c takes its path and its title from index c - 1.
    const char* sections[] = {"Genba", "Juji", "Heiban", "Renzoku"};
    const char* heads[] = {"現場打ち\nｺﾝｸﾘｰﾄ枠工", "十字ブロック工", "平板ブロック工", "連続板工"};
    Placed day = Grid("sprGenbaDay", RateGridFamily::Amount, "施工量（現場打ち反力体）", "(1日当り)", 4, 3);
    // The second header column holds the unit beside the kind of work.
    day.grid.headerCols = 2;
    day.grid.texts = {Text(0, -1, "工種"),   Text(0, 0, "単位"), Text(1, -1, "コンクリート工"), Text(1, 0, "m3"),
                      Text(2, -1, "型枠工"), Text(2, 0, "m2"),   Text(3, -1, "鉄筋工"),         Text(3, 0, "t")};
    Placed corr = Grid("sprGenbaCorr", RateGridFamily::Correction, "歩掛（現場打ち反力体）", "", 4, 5);
    corr.grid.texts = {
        Text(0, 0, "項目"),         Text(1, 0, "1m^3当りの鉄筋割合(t)"), Text(2, 0, "コンクリート補正係数"),
        Text(3, 0, "鉄筋補正係数"), Text(4, 0, "型枠補正係数"),          Text(5, 0, "諸雑費(全合計の？%)")};
    // One pass fills a column in both grids, so they keep the same product order.
    for (int c = 1; c <= 4; ++c) {
        const std::string s = sections[c - 1];
        day.grid.texts.push_back(Text(0, c, heads[c - 1]));
        corr.grid.texts.push_back(Text(0, c, heads[c - 1]));
        // Rows 1 to 3 are Sekouryou[0] to [2]: concrete, formwork, reinforcement. Column 2, row 3
        // is "Juji.Sekouryou[2]".
        for (int i = 0; i < 3; ++i)
            day.grid.cells.push_back(Cell(c, 1 + i, At(s + ".Sekouryou", i), kDay));
        corr.grid.cells.push_back(Cell(c, 1, s + ".TekkinRitu.sglVal[0]", {0.01f, 0.2f, 2}));
        // Rows 2 to 4 are concrete, reinforcement, formwork. The last two stand the other way
        // round from the daily output grid, so an index cannot be carried over between the lists.
        for (int i = 0; i < 3; ++i)
            corr.grid.cells.push_back(Cell(c, 2 + i, At(s + ".Hosei.sglVal", i), {0.01f, 9.99f, 2}));
        // The misc rate is a plain row of this grid, and the base is only named in the row head,
        // so no base choice is offered.
        corr.grid.cells.push_back(Cell(c, 5, s + ".ZappiItem.sglRitu", kMisc));
    }
    b.add(std::move(day), true);
    b.add(std::move(corr), true);
}

void ShotcretePage(PageBuilder& b)
{
    b.begin("吹付枠");
    std::vector<AmountRow> rows;
    const char* sizes[] = {"150×150", "200×200", "300×300", "400×400", "500×500", "600×600"};
    // Sizes and Fuki.Sekouryou share the index from 0, so 300×300 edits "Fuki.Sekouryou[2]".
    for (int i = 0; i < 6; ++i)
        rows.push_back({sizes[i], "m", At("Fuki.Sekouryou", i), {0.0f, 999.0f, 0}});
    b.add(AmountGrid("sprGenbaWakuDay", "施工量", "(1日当り)", std::move(rows), "数量", {"吹付枠寸法", "単位"}), true);
    // The fixed base text stands before the box, as there is no base choice here either.
    b.box(CheckedBox("imTZappi", "Fuki.ZappiItem.sglRitu", "吹付枠工諸雑費率", RateDisplay::Plain), "諸雑費率",
          "全合計の", "(%)");
}

// One function serves both products: n enters the references as well as most grid names, giving
// "PUC.Work.Zappi" and "sprZappiPUC". The installation grid's name is written out, because
// "sprSetPc" does not follow n.
void PcPage(PageBuilder& b, bool puc)
{
    const std::string n = puc ? "PUC" : "PC";
    const std::string work = n + ".Work";
    b.begin(puc ? "PUC受圧板" : "PCフレーム");
    // The PC frame has three shapes side by side in one row; PUC has one column and nine rows,
    // three sizes for each of three shapes.
    Placed set = Grid(puc ? "sprSetPUC" : "sprSetPc", RateGridFamily::Amount, "1日あたりの据付枚数", "(基/日)",
                      puc ? 1 : 3, puc ? 9 : 1);
    if (puc) {
        set.grid.headerCols = 2;
        set.grid.texts = {Text(0, -1, "形状"), Text(0, 1, "普通ｺﾝｸﾘｰﾄ")};
        const char* shapes[] = {"クロス", "セミスクエア", "スクエア"};
        const char* sizes[] = {"200", "250", "300"};
        // Each shape spans its three sizes, starting at rows 1, 4 and 7.
        for (int s = 0; s < 3; ++s)
            set.grid.texts.push_back(Text(3 * s + 1, -1, shapes[s], 3, 1));
        // r counts from 0 while grid rows and Nouritsu count from 1. r = 4 is row 5, the second
        // shape at size 250, and edits "PUC.Work.Nouritsu[5]".
        for (int r = 0; r < 9; ++r) {
            set.grid.texts.push_back(Text(r + 1, 0, sizes[r % 3]));
            set.grid.cells.push_back(Cell(1, r + 1, Qty(work, r + 1), {0.0f, 99.9f, 1}));
        }
    } else {
        set.grid.texts = {Text(0, 1, "クロス"), Text(0, 2, "セミスクエア"), Text(0, 3, "スクエア"),
                          Text(1, 0, "据付枚数")};
        // Column and subscript are equal here, 1 to 3, and the values are whole where PUC allows
        // one decimal.
        for (int c = 1; c <= 3; ++c)
            set.grid.cells.push_back(Cell(c, 1, Qty(work, c), kOut99));
    }
    b.add(CorrGrid("sprSetCorr" + n, "据付工の補正係数", 3, puc ? 2 : 1, n + ".SetCorr", false), true);
    b.add(CrewGrid("sprHensei" + n, "編成人員", "(人/日)", work, {0, 2, 5}, {0.0f, 9.0f, 0}), true);
    b.add(MiscGrid("sprZappi" + n, {Item("据付工", work + ".Zappi"),
                                    Whole("特許権使用料", n + ".Tokkyo", puc ? "受圧板価格の" : "全合計(保護工除く)の"),
                                    Whole(puc ? "PUC受圧板工" : "PCフレーム工", n + ".ZappiItem")}),
          true);
    // Built first but added last, which places it below the correction, crew and misc-cost grids.
    b.add(std::move(set), true);
}

void FitPage(PageBuilder& b)
{
    b.begin("フィットフレーム");
    // A single value, so it is a box rather than a grid; add and box calls can be mixed, and their
    // order is the layout.
    b.box(CheckedBox("imtSetFF", "FF.Work.Nouritsu[0]", "1日当りの据付基数", RateDisplay::WholeNumber),
          "1日当りの据付基数", "", "(基/日)");
    b.add(CorrGrid("sprSetCorrFF", "据付工の補正係数", 3, 2, "FF.SetCorr", false), true);
    // The first four rows count workers and pump hours per 100 m3. The fifth is a coefficient from
    // another list, with its own narrower range.
    b.add(AmountGrid("sprConFF", "コンクリート打設工歩掛", "(100m3当り)",
                     {{"世話役", "人", Crew("FF.Con", 0), {0.1f, 99.9f, 1}},
                      {"特殊作業員", "人", Crew("FF.Con", 1), {0.1f, 99.9f, 1}},
                      {"普通作業員", "人", Crew("FF.Con", 2), {0.1f, 99.9f, 1}},
                      {"コンクリートポンプ運転", "h", Qty("FF.Con", 0), {0.1f, 99.9f, 1}},
                      {"コンクリート補正係数", "－", "FF.ConZairyou.sglVal[0]", {0.01f, 9.99f, 2}}}),
          true);
    b.add(MiscGrid("sprZappiFF", {Item("据付工", "FF.Work.Zappi"), Item("コンクリート打設工", "FF.Con.Zappi"),
                                  Whole("フィットフレーム工", "FF.ZappiItem")}),
          true);
    b.add(CrewGrid("sprHenseiFF", "据付工編成人員", "(人/日)", "FF.Work", {0, 1, 2}, {1.0f, 9.0f, 0}), true);
    b.box(NumberBox("imNSekouryouFF", "FF.ConSekouryou"), "日当たり施工量", "", "(m3/日)");
}

void FfuPage(PageBuilder& b)
{
    b.begin("FFU受圧板");
    // Of the three data columns the first two carry only texts, shape and specification; the
    // values stand in column 3.
    Placed set = Grid("sprSetFFU", RateGridFamily::Amount, "受圧板設置工施工能率", "(基/日)", 3, 8);
    set.grid.texts = {Text(0, 1, "形状"), Text(0, 2, "規格"), Text(0, 3, "施工能率")};
    const char* specs[] = {"1900C ～ 2400C",     "900S ～ 1600S", "1700S ～ 1900S", "2000S ～ 2400S",
                           "RF1100S ～ RF1500S", "FRC1800S",      "FRC1900S",       "FRC2000S"};
    // The shape texts cover rows 1, 2 to 4, 5 and 6 to 8, in step with the order of specs.
    set.grid.texts.push_back(Text(1, 1, "クロス"));
    set.grid.texts.push_back(Text(2, 1, "スクエア", 3, 1));
    set.grid.texts.push_back(Text(5, 1, "スクエア(RF受圧板)"));
    set.grid.texts.push_back(Text(6, 1, "スクエア(複合タイプ)", 3, 1));
    // specs is read from 0 but Nouritsu from 1: row 5 shows specs[4] and edits
    // "FFU.Work.Nouritsu[5]". The range starts at 1, so zero is not allowed here.
    for (int r = 1; r <= 8; ++r) {
        set.grid.texts.push_back(Text(r, 0, std::to_string(r)));
        set.grid.texts.push_back(Text(r, 2, specs[r - 1]));
        set.grid.cells.push_back(Cell(3, r, Qty("FFU.Work", r), {1.0f, 99.0f, 0}));
    }
    b.add(std::move(set), true);
    b.add(MiscGrid("sprZappiFFU", {Item("受圧板設置工", "FFU.Work.Zappi"), Whole("FFU受圧板工", "FFU.ZappiItem")}),
          true);
    b.add(CrewGrid("sprHenseiFFU", "受圧板設置工編成人員", "(人/日)", "FFU.Work", {0, 1, 2}, {0.1f, 9.9f, 1}), true);
}

void KtbPage(PageBuilder& b)
{
    b.begin("スーパーメタルフレーム");
    Placed out = Grid("SprdKTBSuetuke", RateGridFamily::Amount, "1日当りの据付基数", "(基/日)", 5, 1);
    // The square shape is split into two size groups, which needs a second header row. Its title
    // spans two columns in row -1, and the undivided shapes span both header rows.
    out.grid.headerRows = 2;
    out.grid.texts = {Text(-1, 1, "クロス", 2, 1), Text(-1, 2, "セミスクエア", 2, 1), Text(-1, 3, "スクエア", 1, 2),
                      Text(0, 3, "KSG91～152"),    Text(0, 4, "KSG182～235"),         Text(-1, 5, "オクト", 2, 1),
                      Text(1, 0, "据付基数")};
    // Columns 1 to 4 are KTB.Work.Nouritsu[0] to [3]; the two square groups are columns 3 and 4.
    for (int c = 1; c <= 4; ++c)
        out.grid.cells.push_back(Cell(c, 1, Qty("KTB.Work", c - 1), kOut99, RateDisplay::WholeNumber));
    // The octagonal shape is an item of its own, KTB.Work4, so column 5 starts again at element 0.
    out.grid.cells.push_back(Cell(5, 1, Qty("KTB.Work4", 0), kOut99, RateDisplay::WholeNumber));
    b.add(std::move(out), false);
    b.add(CorrGrid("sprSetCorrKTB", "据付工の補正係数", 3, 2, "KTB.SetCorr", false), true);
    b.add(
        MiscGrid("sprZappiKTB", {Item("据付工", "KTB.Work.Zappi"), Whole("スーパーメタルフレーム工", "KTB.ZappiItem")}),
        true);
    // Laid out by hand because CrewGrid makes one row for one item, and here the two rows belong
    // to KTB.Work and KTB.Work4.
    Placed crew = Grid("sprSetKTB", RateGridFamily::Crew, "据付工編成人員", "(人/日)", 3, 2);
    crew.grid.texts = {Text(0, 0, "形状"),
                       Text(0, 1, "世話役"),
                       Text(0, 2, "ブロック工"),
                       Text(0, 3, "普通作業員"),
                       Text(1, 0, "クロス・セミスクエア・スクエア"),
                       Text(2, 0, "オクト")};
    // The worker kinds in the order of the heads above; the block worker is kind 5, so the column
    // number cannot serve as subscript.
    const int kinds[] = {0, 5, 2};
    for (int c = 1; c <= 3; ++c) {
        crew.grid.cells.push_back(Cell(c, 1, Crew("KTB.Work", kinds[c - 1]), {0.0f, 9.0f, 0}));
        crew.grid.cells.push_back(Cell(c, 2, Crew("KTB.Work4", kinds[c - 1]), {0.0f, 9.0f, 0}));
    }
    b.add(std::move(crew), true);
}

// The only function here that opens two pages, so products added after it move on by two.
void GraspPages(PageBuilder& b)
{
    const RateRange crew{0.1f, 99.9f, 1};
    const RateRange coef{0.01f, 9.99f, 2};
    // Each value of the bearing plate work is limited to 0.1 to 1.0 per ten places, much tighter
    // than the other crews.
    const RateRange plate{0.1f, 1.0f, 1};
    b.begin("GRASP(1)");
    b.add(AmountGrid("sprGRASPPlate", "鋼製支圧板設置工歩掛", "(10箇所当り)",
                     {{"法面工", "人", Crew("GRASP.Plate", 3), plate},
                      {"特殊運転工", "人", Crew("GRASP.Plate", 6), plate},
                      {"普通作業員", "人", Crew("GRASP.Plate", 2), plate},
                      {"ホイールクレーン", "日", Qty("GRASP.Plate", 0), plate}}),
          true);
    b.add(AmountGrid("sprGRASPBase", "下地処理工歩掛", "(10箇所当り)",
                     {{"普通作業員", "人", Crew("GRASP.Base", 2), crew}}),
          true);
    // The last row is not a crew value but element 2 of GRASP.Hosei. Its range goes down to 0.0,
    // whereas coef starts at 0.01.
    b.add(AmountGrid("sprGRASPBasket", "鉄筋籠工歩掛", "(1t当り)",
                     {{"世話役", "人", Crew("GRASP.Basket", 0), crew},
                      {"鉄筋工", "人", Crew("GRASP.Basket", 8), crew},
                      {"法面工", "人", Crew("GRASP.Basket", 3), crew},
                      {"特殊運転工", "人", Crew("GRASP.Basket", 6), crew},
                      {"普通作業員", "人", Crew("GRASP.Basket", 2), crew},
                      {"ホイールクレーン", "日", Qty("GRASP.Basket", 0), crew},
                      {"鉄筋補正係数", "－", "GRASP.Hosei.sglVal[2]", {0.0f, 9.99f, 2}}}),
          true);
    b.add(AmountGrid("sprGRASPProtect", "伝達筒内防蝕工歩掛", "(10箇所当り)",
                     {{"特殊作業員", "人", Crew("GRASP.Protect", 1), crew},
                      {"普通作業員", "人", Crew("GRASP.Protect", 2), crew}}),
          true);
    b.add(AmountGrid("sprGRASPWaku", "金網型枠組立据付工歩掛", "(100m2当り)",
                     {{"世話役", "人", Crew("GRASP.Waku", 0), crew},
                      {"法面工", "人", Crew("GRASP.Waku", 3), crew},
                      {"普通作業員", "人", Crew("GRASP.Waku", 2), crew},
                      {"型枠補正係数", "－", "GRASP.Hosei.sglVal[3]", coef}}),
          true);
    b.add(
        AmountGrid("sprGRASPPipe", "ガイドパイプ設置工歩掛", "(10箇所当り)",
                   {{"法面工", "人", Crew("GRASP.Pipe", 3), crew}, {"普通作業員", "人", Crew("GRASP.Pipe", 2), crew}}),
        true);

    // From here on, grids go to the second page. begin moves the builder's page number, so the
    // place of this call decides where a grid appears.
    b.begin("GRASP(2)");
    std::vector<AmountRow> dayRows;
    const char* works[] = {"ガイドパイプ設置工", "下地処理工",         "鋼製支圧板設置工", "伝達筒内防蝕工",
                           "鉄筋籠工",           "金網型枠組立据付工", "RC受圧板吹付け工"};
    // Works and units are parallel to GRASP.Sekouryou. Index 4 is the reinforcement cage in t,
    // while the four before it count places.
    const char* units[] = {"箇所", "箇所", "箇所", "箇所", "t", "m2", "m3"};
    for (int i = 0; i < 7; ++i)
        dayRows.push_back({works[i], units[i], At("GRASP.Sekouryou", i), kDay});
    b.add(AmountGrid("sprDayGRASP", "施工量", "(1日当り)", std::move(dayRows), "数量", {"工種", "単位"}), false);
    std::vector<AmountRow> rc = {{"世話役", "人", Crew("GRASP.RC", 0), crew},
                                 {"法面工", "人", Crew("GRASP.RC", 3), crew},
                                 {"特殊作業員", "人", Crew("GRASP.RC", 1), crew},
                                 {"一般運転工", "人", Crew("GRASP.RC", 7), crew},
                                 {"普通作業員", "人", Crew("GRASP.RC", 2), crew}};
    const char* machines[] = {"コンクリート吹付け機", "空気圧縮機損量", "エンジン発電機", "計量器",
                              "トラクタショベル",     "揚水ポンプ"};
    // The machines are RC.Nouritsu[0] to [5] in the order of the names, appended below the five
    // crew rows.
    for (int i = 0; i < 6; ++i)
        rc.push_back({machines[i], "日", Qty("GRASP.RC", i), crew});
    // The elements of GRASP.Hosei are spread over both pages: 0 (concrete) and 1 (mortar) here, 2
    // (reinforcement) and 3 (formwork) on the first.
    rc.push_back({"コンクリート補正係数", "－", "GRASP.Hosei.sglVal[0]", coef});
    rc.push_back({"モルタル補正係数", "－", "GRASP.Hosei.sglVal[1]", coef});
    b.add(AmountGrid("sprGRASPRC", "RC受圧板吹付け工歩掛", "(10m3当り)", std::move(rc)), true);
    b.add(MiscGrid("sprZappiGRASP",
                   {Item("ガイドパイプ設置工", "GRASP.Pipe.Zappi"), Item("下地処理工", "GRASP.Base.Zappi"),
                    Item("鋼製支圧板設置工", "GRASP.Plate.Zappi"), Item("伝達筒内防触工", "GRASP.Protect.Zappi"),
                    Item("鉄筋籠工", "GRASP.Basket.Zappi"), Item("金網型枠組立据付工", "GRASP.Waku.Zappi"),
                    Item("RC受圧板吹付工", "GRASP.RC.Zappi"), Whole("GRASP工", "GRASP.ZappiItem")}),
          true);
}

void AcrPage(PageBuilder& b)
{
    b.begin("ACRフレーム");
    // Four plate classes instead of the three used elsewhere: ACR.SetCorr[0] is below 10 plates
    // and [3] is 30 or more.
    b.add(CorrGrid("SprdACRHosei", "据付工の補正係数", 4, 1, "ACR.SetCorr", false), false);
    b.add(CrewGrid("SprdACRHito", "編成人員", "(人/日)", "ACR.Work", {0, 4, 2}, {1.0f, 9.0f, 0}), false);
    b.add(MiscGrid("SprdACRZappi", {Item("据付工", "ACR.Work.Zappi"), Whole("ACRフレーム工", "ACR.ZappiItem")}), false);
    Placed out = Grid("SprdACRSuetuke", RateGridFamily::Amount, "1日当りの据付枚数", "(基/日)", 3, 2);
    out.grid.texts = {Text(0, 0, "形状"), Text(0, 1, "A200"),   Text(0, 2, "A250"),
                      Text(0, 3, "A300"), Text(1, 0, "クロス"), Text(2, 0, "セミスクエア")};
    // Each cell stands for a group of consecutive elements of one shape and
    // size; an edit spreads over its group.
    const int groups[2][3][2] = {{{1, 4}, {5, 8}, {9, 13}}, {{14, 17}, {18, 21}, {22, 26}}};
    // The groups cover elements 1 to 26 without gap or overlap, four or five to a cell. Row 2,
    // column 3 is the group 22 to 26.
    for (int r = 1; r <= 2; ++r) {
        for (int c = 1; c <= 3; ++c) {
            const auto& g = groups[r - 1][c - 1];
            // The cell shows only the first element of its group; if the others differ in the
            // data, the grid does not reveal it.
            RateCell cell = Cell(c, r, Qty("ACR.Work", g[0]), {1.0f, 99.0f, 0});
            // Starts one after the bound element, which the cell writes itself: for the group 22
            // to 26 the fan-out is 23 to 26.
            cell.fanOut.push_back(RateFanOut{"ACR.Work.Nouritsu[{}]", g[0] + 1, g[1], false});
            out.grid.cells.push_back(std::move(cell));
        }
    }
    b.add(std::move(out), false);
}

void GetPage(PageBuilder& b)
{
    b.begin("GET受圧板");
    b.add(CorrGrid("SprdGETHosei", "据付工の補正係数", 3, 2, "GET.SetCorr", false), false);
    Placed out = Grid("SprdGETSuetuke", RateGridFamily::Amount, "据付枚数歩掛", "(基/日)", 1, 4);
    out.grid.texts = {Text(0, 1, "数量")};
    const char* products[] = {"GETP130-22", "GETP130-35", "GETP130-50", "GETP150-55"};
    // Product names are read from 0 and Nouritsu from 1, so "GETP150-55" in row 4 edits
    // "GET.Work.Nouritsu[4]".
    for (int r = 1; r <= 4; ++r) {
        out.grid.texts.push_back(Text(r, 0, products[r - 1]));
        out.grid.cells.push_back(Cell(1, r, Qty("GET.Work", r), kOut99));
    }
    b.add(std::move(out), false);
    b.add(MiscGrid("SprdGETZappi", {Item("据付工", "GET.Work.Zappi"), Whole("GET受圧板工", "GET.ZappiItem")}), false);
    b.add(CrewGrid("SprdGETHito", "編成人員", "(人)", "GET.Work", {0, 5, 2}, {0.1f, 9.9f, 1}), false);
}

void KoalaPage(PageBuilder& b)
{
    b.begin("コアラ受圧板");
    Placed day = Grid("SprdKALDayConstruct", RateGridFamily::Amount, "", "(m2/日)", 1, 2);
    day.grid.texts = {Text(0, 1, "施工量"), Text(1, 0, "礫質土、砂および砂質土、粘性土"), Text(2, 0, "軟岩Ⅰ・Ⅱ")};
    // Element 0 is gravel, sand and clay, and element 1 soft rock. KAL.Kimen uses the same order,
    // and the misc-cost grid calls the two (A) and (B).
    day.grid.cells = {Cell(1, 1, "KAL.KimenSekouryou[0]", kDay), Cell(1, 2, "KAL.KimenSekouryou[1]", kDay)};
    b.add(std::move(day), false);
    b.add(MiscGrid("SprdKALZappi",
                   {Item("据付工 (A)", "KAL.WorkA.Zappi"), Item("据付工 (B)", "KAL.WorkB.Zappi"),
                    Item("基面整形工 (A)", "KAL.Kimen[0].Zappi"), Item("基面整形工 (B)", "KAL.Kimen[1].Zappi"),
                    Whole("コアラ受圧板工", "KAL.ZappiItem")}),
          false);
    Placed soil = Grid("SprdKALDoshitu", RateGridFamily::Crew, "基面整形工編成人員", "(人/100m2)", 3, 2);
    soil.grid.texts = {Text(0, 1, "世話役"), Text(0, 2, "特殊作業員"), Text(0, 3, "普通作業員"),
                       Text(1, 0, "礫質土、砂および砂質土、粘性土"), Text(2, 0, "軟岩Ⅰ・Ⅱ")};
    // The three columns are the first three worker kinds, so c - 1 is the kind. The row selects
    // the soil through the Kimen subscript.
    for (int c = 1; c <= 3; ++c) {
        soil.grid.cells.push_back(Cell(c, 1, Crew("KAL.Kimen[0]", c - 1), {0.1f, 9.9f, 1}));
        soil.grid.cells.push_back(Cell(c, 2, Crew("KAL.Kimen[1]", c - 1), {0.1f, 9.9f, 1}));
    }
    b.add(std::move(soil), false);
    // Here the value is days per plate, while the installation grids of the other products give
    // plates or sets per day. A larger number means slower work, so values must not be copied
    // across.
    b.add(AmountGrid("SprdKALSuetuke", "施工能力", "(日/基)",
                     {{"クロス[一体型]", "日", Qty("KAL.WorkA", 1), {0.01f, 9.99f, 2}},
                      {"セミスクエア", "日", Qty("KAL.WorkA", 2), {0.01f, 9.99f, 2}},
                      {"クロス[組立型]", "日", Qty("KAL.WorkB", 1), {0.01f, 9.99f, 2}}},
                     "数量", {"形状", "単位"}),
          false);
    Placed crew = Grid("SprdKALHito", RateGridFamily::Crew, "編成人員", "(人/日)", 4, 2);
    crew.grid.texts = {Text(0, 0, "形状"),          Text(0, 1, "世話役"), Text(0, 2, "特殊作業員"),
                       Text(0, 3, "普通作業員"),    Text(0, 4, "法面工"), Text(1, 0, "クロス[一体型],セミスクエア"),
                       Text(2, 0, "クロス[組立型]")};
    // Rows 1 and 2 are the items WorkA and WorkB. The four heads are kinds 0 to 3 in order, so no
    // table of kinds is needed.
    for (int c = 1; c <= 4; ++c) {
        crew.grid.cells.push_back(Cell(c, 1, Crew("KAL.WorkA", c - 1), {0.0f, 9.9f, 1}));
        crew.grid.cells.push_back(Cell(c, 2, Crew("KAL.WorkB", c - 1), {0.0f, 9.9f, 1}));
    }
    b.add(std::move(crew), false);
}

// The plate pages of one layout: misc cost, correction, installation, crew.
void PlatePage(PageBuilder& b, const std::string& tab, const std::string& key, const std::string& outTitle,
               const std::string& outUnit, const std::vector<std::pair<std::string, int>>& cols,
               const std::string& product)
{
    // key becomes part of both references and grid names, as in "KIT.Work.Zappi" and
    // "sprZappiKIT". It has to be the stored name of the product; tab and product are display
    // texts only.
    b.begin(tab);
    b.add(MiscGrid("sprZappi" + key, {Item("据付工", key + ".Work.Zappi"), Whole(product, key + ".ZappiItem")}), false);
    // Only the RCC page words this title differently. The last argument but one selects the note
    // with the comma.
    b.add(CorrGrid("sprSetCorr" + key, key == "RCC" ? "フレーム据付工の補正係数" : "据付工の補正係数", 3, 2,
                   key + ".SetCorr", true),
          false);
    Placed out =
        Grid("Sprd" + key + "Suetuke", RateGridFamily::Amount, outTitle, outUnit, static_cast<int>(cols.size()), 1);
    out.grid.texts.push_back(Text(1, 0, "据付工"));
    // Each entry pairs a head with its Nouritsu subscript, so the order on screen may differ from
    // the stored order.
    for (std::size_t c = 0; c < cols.size(); ++c) {
        const int col = static_cast<int>(c) + 1;
        out.grid.texts.push_back(Text(0, col, cols[c].first));
        // The subscript comes from the pair, not from the column: the first weight class of KIT in
        // column 1 edits "KIT.Work.Nouritsu[2]".
        out.grid.cells.push_back(Cell(col, 1, Qty(key + ".Work", cols[c].second), kOut99, RateDisplay::WholeNumber));
    }
    b.add(std::move(out), false);
    b.add(CrewGrid("Sprd" + key + "Hito", "編成人員", "(人/日)", key + ".Work", {0, 5, 2}, {0.0f, 9.9f, 1}), false);
}

void AplPage(PageBuilder& b)
{
    b.begin("アンカーパネル");
    // Crew and crane values are per plate or per m2 here and so can be very small, hence three
    // decimals.
    const RateRange three{0.0f, 9.999f, 3};
    b.add(MiscGrid("SprdZappiAPL", {Item("透水シート敷設工", "APL.Sheet.Zappi"), Item("据付工", "APL.Work.Zappi"),
                                    Whole("アンカーパネル工", "APL.ZappiItem")}),
          false);
    Placed machine = Grid("sprConAPL", RateGridFamily::Amount, "据付工機械歩掛", "(日/基)", 1, 1);
    machine.grid.texts = {Text(0, 1, "数量"), Text(1, 0, "ホイールクレーン")};
    machine.grid.cells = {Cell(1, 1, Qty("APL.Work", 0), three)};
    b.add(std::move(machine), false);
    // Brings its own heads, since the wording differs from kKindNames for the second kind. heads
    // must follow the order of the kinds, as each is matched by column.
    b.add(CrewGrid("SprdAPLHito", "据付工編成人員", "(人/基)", "APL.Work", {0, 1, 2}, three, "据付工",
                   {"世話役", "特殊作業工", "普通作業員"}),
          false);
    // Kinds 0 and 3: the second column edits sglVal[3], the slope worker, under a different
    // spelling.
    b.add(CrewGrid("SprdAPLSheetHito", "透水シート敷設工編成人員", "(人/m2)", "APL.Sheet", {0, 3}, three,
                   "透水シート敷設工", {"世話役", "のり面工"}),
          false);
    // This box and the next have the same label and differ on the page only by their units, m2 per
    // day for the sheet and sets per day for the panels.
    b.box(NumberBox("imNSekouryoSheetAPL", "APL.SheetSekouryou"), "日当たり施工量", "", "(m2/日)");
    b.box(NumberBox("imNSekouryoSetAPL", "APL.SetSekouryou"), "日当たり施工量", "", "(基/日)");
}

// Adds texts and two hooks but no grid or box, so it builds the block itself instead of calling
// add, and the page's focus order stays empty.
void BackFillPage(PageBuilder& b)
{
    b.begin("ざぶとんわく裏込め工");
    RateBlock block;
    block.lines.push_back(RateLine{{{RatePiece::Kind::Text, "日当たり施工量 (基/日)"}}});
    // The hook names are shared constants from ReactionBodyRates.h, so whatever fills the hooks
    // can use the same names.
    block.lines.push_back(RateLine{{{RatePiece::Kind::Hook, std::string(kBackFillOptionsName)}}});
    block.lines.push_back(RateLine{{{RatePiece::Kind::Hook, std::string(kBackFillGridName)}}});
    block.lines.push_back(RateLine{{{RatePiece::Kind::Text, "※受圧板寸法が縦、横で異なる場合は、大きい方を採用"}}});
    block.lines.push_back(RateLine{
        {{RatePiece::Kind::Text, "※現場打コンクリート枠、吹付枠、連続板の受圧板寸法 L は、スパン長 l になります"}}});
    b.current().blocks.push_back(std::move(block));
}

// Common to the editor and the back-fill view. It sets the caption too, so a caller wanting
// another must assign it afterwards.
void Frame(RateEditorDescription& d)
{
    d.formName = "frmBugaH";
    d.caption = "歩掛設定―反力体工";
    d.source = "反力体工";
    d.sections = {RateSection::FrameRates};
    d.pageChoice = RatePageChoice::Products;
    d.pageObjectName = "picBuga";
    d.widthTwips = 10440;
    d.heightTwips = 7410;
}

} // namespace

const RateEditorDescription& FrameRateEditor()
{
    // The lambda lets the description be built step by step and still end up const. It runs once,
    // on the first call, and the object then lasts until the program ends.
    static const RateEditorDescription description = [] {
        RateEditorDescription d;
        Frame(d);
        // The builder keeps a reference to d, so it is only used inside this lambda.
        PageBuilder b{d};
        // The order of these calls fixes the page numbers, which must follow the product list:
        // this page is 0 and the back-fill page 19. A call added in between shifts every page
        // after it.
        SiteCastPage(b);
        ShotcretePage(b);
        PcPage(b, false);
        PcPage(b, true);
        FitPage(b);
        FfuPage(b);
        KtbPage(b);
        AcrPage(b);
        GetPage(b);
        KoalaPage(b);
        // Used by the KIT and AS pages. The stored order is heaviest first, so the lightest class,
        // shown first, has subscript 2. The ESCON classes are stored lightest first and need their
        // own list.
        const std::vector<std::pair<std::string, int>> weights = {
            {"300kg未満", 2}, {"300kg以上500kg未満", 1}, {"500kg以上", 0}};
        PlatePage(b, "RCクロアブロック", "RCC", "1日当りの据付基数", "(基/日)", {{"クロス", 0}, {"スクエア", 1}},
                  "RCクロアブロック工");
        PlatePage(b, "KIT受圧板", "KIT", "1日当りの据付基数", "(基/日)", weights, "KIT受圧板工");
        PlatePage(b, "D&S円形受圧板", "DSC", "1日当りの据付枚数", "(枚/日)", {{"φ1350", 0}, {"φ1750", 1}, {"φ2250", 2}},
                  "D&S円形受圧板工");
        AplPage(b);
        PlatePage(b, "AS鋼製受圧板", "AS", "1日当りの据付基数", "(基/日)", weights, "AS鋼製受圧板工");
        PlatePage(b, "ASRC受圧板", "ASRC", "1日当りの据付基数", "(基/日)", {{"クロス", 0}, {"スクエア", 1}},
                  "ASRC受圧板工");
        PlatePage(b, "ESCON受圧板", "ESCON", "1日当りの据付基数", "(基/日)",
                  {{"1000kg未満", 0}, {"1000kg以上1500kg未満", 1}, {"1500kg以上", 2}}, "ESCON受圧板工");
        // Opens pages 17 and 18, so it has to stay directly before the back-fill page to keep that
        // at 19.
        GraspPages(b);
        BackFillPage(b);
        return d;
    }();
    return description;
}

// A description with the back-fill page alone, so that page has number 0 here but 19 in the full
// editor. Code that looks for it must not rely on one fixed number.
const RateEditorDescription& ReactionBodyBackFillView()
{
    static const RateEditorDescription description = [] {
        RateEditorDescription d;
        Frame(d);
        // Must follow Frame, which would otherwise put the editor's caption back.
        d.caption = "ざぶとんわく裏込め工の登録歩掛 閲覧";
        PageBuilder b{d};
        BackFillPage(b);
        return d;
    }();
    return description;
}

} // namespace tarvek::estimate
