/*
 * Describes the pages of the reaction body editor as one table of grids and boxes, and moves
 * values between that table and a typBUGA_DATA record. A cell holds no value, just an accessor
 * that finds its float in whatever record is passed in, so one table serves all records. The page
 * functions append their grids and boxes to a ReactionBodyPages, BuildPages runs them in a fixed
 * order, and ReactionBodyPageTable keeps the result. The text and store functions at the end run
 * the accessors. Where one cell stands for several elements, SpreadBodyFanOuts must follow the
 * store to bring the others into line.
 */
#include "estimate/engine/editors/ReactionBodyGrids.h"

#include "estimate/engine/EstimateMarkers.h"
#include "estimate/engine/basMath.h"

#include <array>
#include <cmath>
#include <utility>

namespace tarvek::estimate {

namespace {

// ---- member references --------------------------------------------------------

using WorkOf = typBUGA_RATE& (*)(typBUGA_DATA&);
using ListOf = std::vector<float>& (*)(typBUGA_DATA&);
using ZappiOf = typBUGA_ZAPPI& (*)(typBUGA_DATA&);

// The list is looked up and its size tested at each call, because the length belongs to the record
// and not to the table. An index outside it yields nullptr, which the text functions show as empty
// and the store functions refuse. The pointer is good only until the vector is resized.
BodyValueRef Elem(ListOf list, int i)
{
    return [list, i](typBUGA_DATA& d) -> float* {
        auto& v = list(d);
        return i >= 0 && i < static_cast<int>(v.size()) ? &v[static_cast<std::size_t>(i)] : nullptr;
    };
}

// The kind is an index into Hensei.sglVal and, for headings, into kKindNames as well. The bounds
// test works as in Elem.
BodyValueRef Crew(WorkOf work, int kind)
{
    return [work, kind](typBUGA_DATA& d) -> float* {
        auto& v = work(d).Hensei.sglVal;
        return kind >= 0 && kind < static_cast<int>(v.size()) ? &v[static_cast<std::size_t>(kind)] : nullptr;
    };
}

// The index is the raw element number of Nouritsu, from 0. Pages differ in where they begin:
// several leave element 0 alone and bind row or column n to element n.
BodyValueRef Qty(WorkOf work, int i)
{
    return [work, i](typBUGA_DATA& d) -> float* {
        auto& v = work(d).Nouritsu;
        return i >= 0 && i < static_cast<int>(v.size()) ? &v[static_cast<std::size_t>(i)] : nullptr;
    };
}

BodyValueRef Rate(ZappiOf zappi)
{
    return [zappi](typBUGA_DATA& d) -> float* { return &zappi(d).sglRitu; };
}

BodyBaseRef Base(ZappiOf zappi)
{
    return [zappi](typBUGA_DATA& d) -> std::uint8_t* { return &zappi(d).bytBase; };
}

// A fixed float of the record (std::array element or scalar).
template <class F> BodyValueRef Fixed(F f)
{
    // There is no bounds test here, unlike Elem, Crew and Qty, and the result is never null. An
    // index used inside f must therefore lie within the array. f is copied into the accessor, so
    // it may capture a loop counter by value.
    return [f](typBUGA_DATA& d) -> float* { return &f(d); };
}

struct Limits {
    float Min;
    float Max;
    int Dec;
};

// The families' ranges.
constexpr Limits kCorr{-1.0f, 1.0f, 1};
// Equal in numbers to kOut99 but kept apart: this one limits misc-cost rates, the other
// installation counts, so either range can change without moving the other.
constexpr Limits kMisc{0.0f, 99.0f, 0};
constexpr Limits kOut99{0.0f, 99.0f, 0};
// The minimum is 0.1, so a daily output of 0 lies outside the range.
constexpr Limits kDay{0.1f, 999.9f, 1};

// Column comes before row, both counted from 1 in the data area. The limits are only carried along
// in the cell; StoreBodyCell does not apply them, so a caller that wants the range kept has to
// test the entry before storing it.
BodyCell Cell(int col, int row, BodyValueRef ref, Limits l, BodyDisplay display = BodyDisplay::Plain)
{
    BodyCell c;
    c.Col = col;
    c.Row = row;
    c.Value = std::move(ref);
    c.Min = l.Min;
    c.Max = l.Max;
    c.Decimals = l.Dec;
    c.Display = display;
    return c;
}

// The position is the worker kind used by Crew, 0 to 8, so the order is tied to the elements of
// Hensei.sglVal. Inserting a name in the middle would put wrong headings over the crew columns.
const char* const kKindNames[] = {"世話役",     "特殊作業員", "普通作業員", "法面工", "とび工",
                                  "ブロック工", "特殊運転工", "一般運転工", "鉄筋工"};

// Sets identity and size only. Cols and Rows are not derived from the cells, so a page that adds a
// column or row has to change the numbers here as well as the headings and cells.
BodyGrid Grid(std::string name, int page, std::string title, std::string unit, int cols, int rows)
{
    BodyGrid g;
    g.Name = std::move(name);
    g.Page = page;
    g.Title = std::move(title);
    g.Unit = std::move(unit);
    g.Cols = cols;
    g.Rows = rows;
    return g;
}

// Crew grid: one row, a column per worker kind.
BodyGrid CrewGrid(std::string name, int page, std::string title, std::string unit, WorkOf work, std::vector<int> kinds,
                  Limits l, std::string rowHead = "据付工", std::vector<std::string> heads = {})
{
    BodyGrid g = Grid(std::move(name), page, std::move(title), std::move(unit), static_cast<int>(kinds.size()), 1);
    g.RowHeads = {{std::move(rowHead)}};
    // The order of kinds is the column order. {0, 2, 5} gives the columns 世話役, 普通作業員 and ブロック工,
    // bound to elements 0, 2 and 5. heads changes captions only, never the binding, and a column
    // beyond its end falls back to kKindNames, so such a kind must be 0 to 8.
    for (std::size_t c = 0; c < kinds.size(); ++c) {
        g.ColHeads.push_back(c < heads.size() ? heads[c] : kKindNames[kinds[c]]);
        g.Cells.push_back(Cell(static_cast<int>(c) + 1, 1, Crew(work, kinds[c]), l));
    }
    return g;
}

// Correction grid: the classes of plates per row, the value in column 1 or 2.
BodyGrid CorrGrid(std::string name, int page, std::string title, int rows, int valueCol,
                  const std::function<float&(typBUGA_DATA&, int)>& value, bool comma)
{
    // valueCol doubles as the column count, since the value stands in the last column: 1 means
    // values only, 2 means a text column in front of them.
    BodyGrid g = Grid(std::move(name), page, std::move(title), "", valueCol, rows);
    std::vector<std::string> classes = {"20 枚未満", "20 枚以上 30 枚未満", "30 枚以上"};
    // The extra class goes to the front, which shifts the meaning of the elements: element 0 is
    // "20 枚未満" with three rows but "10 枚未満" with four. rows has to be 3 or 4, as classes is
    // indexed by row without a check.
    if (rows == 4)
        classes.insert(classes.begin(), "10 枚未満");
    g.Corner = "1列当りの平均据付枚数";
    if (valueCol == 2)
        g.ColHeads = {"", "補正係数"};
    else
        g.ColHeads = {"補正係数"};
    for (int r = 1; r <= rows; ++r) {
        g.RowHeads.push_back({classes[static_cast<std::size_t>(r - 1)]});
        // In the two-column form the class also stands as text in column 1, under the empty column
        // heading.
        if (valueCol == 2)
            g.Texts.push_back({1, r, classes[static_cast<std::size_t>(r - 1)]});
        // The accessor captures value by copy. The parameter is a reference, often to a temporary
        // made in the call, while the cell lives on in the table. Row r reads element r - 1.
        g.Cells.push_back(Cell(
            valueCol, r, [value, r](typBUGA_DATA& d) -> float* { return &value(d, r - 1); }, kCorr));
    }
    // Both texts say the same; comma picks the punctuation and spacing. The note is set in either
    // case, so a page without one has to clear it afterwards.
    g.Note = comma ? "※プログラムは施工延長10mあたりの積算であるため、　据付工の補正係数は 0 "
                     "(20枚以上30枚未満)として　    計算します。"
                   : "※プログラムは施工延長10mあたりの積算であるため　据付工の補正係数は 0 "
                     "(20枚以上30枚未満)として　計算します。";
    return g;
}

// Misc-cost grid rows.
struct MiscRow {
    // A row is one of two forms: Zappi set, giving a base choice and a rate, or Zappi null, with
    // Fixed and RateOnly used instead. In the second form RateOnly must not be null, because the
    // accessor calls it without a test. Item and Whole build the two forms.
    std::string Head;
    ZappiOf Zappi;     // the item's misc cost (base and rate)
    std::string Fixed; // or a fixed text in column 1 ("全合計の")
    ZappiOf RateOnly;  // whose rate column 2 shows
};

BodyGrid MiscGrid(std::string name, int page, std::vector<MiscRow> rows, Limits l = kMisc,
                  std::string title = "諸雑費率", std::string unit = "(%)")
{
    BodyGrid g = Grid(std::move(name), page, std::move(title), std::move(unit), 2, static_cast<int>(rows.size()));
    g.Corner = "工種";
    g.ColHeads = {"基準", "率"};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        g.RowHeads.push_back({rows[i].Head});
        // Column 1 holds either the base choice, kept in Bases by row number alone, or the fixed
        // text. Column 2 is the rate in both forms, so Cells has one entry per row and the row
        // numbers of Bases may have gaps.
        if (rows[i].Zappi != nullptr) {
            g.Bases.push_back({r, Base(rows[i].Zappi)});
            g.Cells.push_back(Cell(2, r, Rate(rows[i].Zappi), l));
        } else {
            g.Texts.push_back({1, r, rows[i].Fixed});
            g.Cells.push_back(Cell(2, r, Rate(rows[i].RateOnly), l));
        }
    }
    return g;
}

MiscRow Item(std::string head, ZappiOf z)
{
    return {std::move(head), z, {}, nullptr};
}

// The accessor goes into the last field and Zappi stays null. That is what replaces the base
// choice by the fixed text, even though the record item behind it has a bytBase too.
MiscRow Whole(std::string head, ZappiOf z, std::string fixed = "全合計の")
{
    return {std::move(head), nullptr, std::move(fixed), z};
}

// Amount grid rows: name, unit, value, range.
struct AmountRow {
    // Value is any accessor, so one grid can mix crew, quantity and coefficient rows from
    // different parts of the record, each with its own limits.
    std::string Name;
    std::string Unit;
    BodyValueRef Value;
    Limits L;
};

BodyGrid AmountGrid(std::string name, int page, std::string title, std::string unit, std::vector<AmountRow> rows,
                    std::string colHead = "数量", std::vector<std::string> headTitles = {"名称", "単位"})
{
    BodyGrid g = Grid(std::move(name), page, std::move(title), std::move(unit), 1, static_cast<int>(rows.size()));
    // Name and unit are heading columns and are not counted in Cols. The value is therefore in
    // column 1, not 3.
    g.HeadingCols = 2;
    g.HeadingColTitles = std::move(headTitles);
    g.ColHeads = {std::move(colHead)};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        g.RowHeads.push_back({rows[i].Name, rows[i].Unit});
        g.Cells.push_back(Cell(1, static_cast<int>(i) + 1, rows[i].Value, rows[i].L));
    }
    return g;
}

// ---- sections ------------------------------------------------------------------

#define WORK(expr) [](typBUGA_DATA& d) -> typBUGA_RATE& { return d.expr; }
// These lambdas capture nothing, so they convert to the plain function pointers WorkOf, ZappiOf
// and ListOf. expr is a member path and is resolved in the record handed in at each call. Where a
// ?: chooses between two of them, each needs an explicit WorkOf( ) or ListOf( ), since two lambdas
// have no common type.
#define ZAPPI(expr) [](typBUGA_DATA& d) -> typBUGA_ZAPPI& { return d.expr; }
#define LIST(expr) [](typBUGA_DATA& d) -> std::vector<float>& { return d.expr; }
// Goes one step further than the other macros and yields a finished BodyValueRef, for floats that
// need no bounds test.
#define FIXED(expr) Fixed([](typBUGA_DATA& d) -> float& { return d.expr; })

void SiteCastPage(ReactionBodyPages& p)
{
    using SectionOf = typBUGA_GENBA& (*)(typBUGA_DATA&);
    // The order is the column order and must match heads below: column 1 is Genba, column 4
    // Renzoku.
    const SectionOf sections[] = {
        [](typBUGA_DATA& d) -> typBUGA_GENBA& { return d.Genba; },
        [](typBUGA_DATA& d) -> typBUGA_GENBA& { return d.Juji; },
        [](typBUGA_DATA& d) -> typBUGA_GENBA& { return d.Heiban; },
        [](typBUGA_DATA& d) -> typBUGA_GENBA& { return d.Renzoku; },
    };
    const std::vector<std::string> heads = {"現場打ち\nｺﾝｸﾘｰﾄ枠工", "十字ブロック工", "平板ブロック工", "連続板工"};

    BodyGrid corr = Grid("sprGenbaCorr", 0, "歩掛（現場打ち反力体）", "", 4, 5);
    corr.Corner = "項目";
    corr.ColHeads = heads;
    corr.RowHeads = {{"1m^3当りの鉄筋割合(t)"},
                     {"コンクリート補正係数"},
                     {"鉄筋補正係数"},
                     {"型枠補正係数"},
                     {"諸雑費(全合計の？%)"}};
    BodyGrid day = Grid("sprGenbaDay", 0, "施工量（現場打ち反力体）", "(1日当り)", 4, 3);
    day.HeadingCols = 2;
    day.HeadingColTitles = {"工種", "単位"};
    day.ColHeads = heads;
    day.RowHeads = {{"コンクリート工", "m3"}, {"型枠工", "m2"}, {"鉄筋工", "t"}};
    for (int c = 1; c <= 4; ++c) {
        const SectionOf s = sections[c - 1];
        // s, which and i are copied into the returned accessor, because it outlives both this loop
        // pass and listRef itself. Only the upper bound is tested, as the calls below pass indexes
        // from 0 to 2. which = 0 selects TekkinRitu, anything else Hosei.
        auto listRef = [s](int which, int i) -> BodyValueRef {
            return [s, which, i](typBUGA_DATA& d) -> float* {
                auto& v = which == 0 ? s(d).TekkinRitu.sglVal : s(d).Hosei.sglVal;
                return i < static_cast<int>(v.size()) ? &v[static_cast<std::size_t>(i)] : nullptr;
            };
        };
        // Column c of the correction grid draws on three sources: row 1 is TekkinRitu element 0,
        // rows 2 to 4 are Hosei elements 0 to 2, and row 5 is the misc-cost rate. The row headings
        // above follow that order.
        corr.Cells.push_back(Cell(c, 1, listRef(0, 0), {0.01f, 0.2f, 2}));
        for (int i = 0; i < 3; ++i)
            corr.Cells.push_back(Cell(c, 2 + i, listRef(1, i), {0.01f, 9.99f, 2}));
        corr.Cells.push_back(Cell(
            c, 5, [s](typBUGA_DATA& d) -> float* { return &s(d).ZappiItem.sglRitu; }, kMisc));
        // Rows 1 to 3 are Sekouryou elements 0 to 2, in the order concrete, formwork,
        // reinforcement. That differs from the correction grid, where reinforcement comes before
        // formwork.
        for (int i = 0; i < 3; ++i)
            day.Cells.push_back(Cell(
                c, 1 + i, [s, i](typBUGA_DATA& d) -> float* { return &s(d).Sekouryou[static_cast<std::size_t>(i)]; },
                kDay));
    }
    corr.DeleteKey = day.DeleteKey = true;
    p.Grids.push_back(std::move(day));
    p.Grids.push_back(std::move(corr));
}

void ShotcretePage(ReactionBodyPages& p)
{
    std::vector<AmountRow> rows;
    const char* sizes[] = {"150×150", "200×200", "300×300", "400×400", "500×500", "600×600"};
    // The position in sizes is the element of Sekouryou. The counter is captured by value; a
    // reference would be dead by the time the cell is read.
    for (int i = 0; i < 6; ++i)
        rows.push_back({sizes[i],
                        "m",
                        Fixed([i](typBUGA_DATA& d) -> float& { return d.Fuki.Sekouryou[static_cast<std::size_t>(i)]; }),
                        {0.0f, 999.0f, 0}});
    BodyGrid g =
        AmountGrid("sprGenbaWakuDay", 18, "施工量", "(1日当り)", std::move(rows), "数量", {"吹付枠寸法", "単位"});
    g.DeleteKey = true;
    p.Grids.push_back(std::move(g));

    BodyBox box;
    box.Name = "imTZappi";
    box.Page = 18;
    box.Label = "諸雑費率";
    box.Unit = "全合計の|(%)";
    // The check label is longer than the visible label, so it names the work even away from the
    // page.
    box.CheckLabel = "吹付枠工諸雑費率";
    box.TextBox = true;
    box.Value = FIXED(Fuki.ZappiItem.sglRitu);
    box.Min = 0.0f;
    box.Max = 99.0f;
    p.Boxes.push_back(std::move(box));
}

void PcPage(ReactionBodyPages& p, bool puc)
{
    const int page = puc ? 2 : 1;
    const std::string n = puc ? "PUC" : "PC";
    // One function serves two pages of different shape: PC is page 1 with one row of three shapes,
    // PUC is page 2 with nine rows of shape and size. Work, SetCorr and the misc costs come from
    // the matching section.
    const WorkOf work = puc ? WorkOf(WORK(PUC.Work)) : WorkOf(WORK(PC.Work));

    BodyGrid set =
        Grid(puc ? "sprSetPUC" : "sprSetPc", page, "1日あたりの据付枚数", "(基/日)", puc ? 1 : 3, puc ? 9 : 1);
    if (puc) {
        set.HeadingCols = 2;
        set.Corner = "形状";
        set.ColHeads = {"普通ｺﾝｸﾘｰﾄ"};
        const char* shapes[] = {"クロス", "セミスクエア", "スクエア"};
        const char* sizes[] = {"200", "250", "300"};
        // Nine rows run through three shapes with three sizes each. r = 4 gives shapes[1] and
        // sizes[1], セミスクエア 250, in grid row 5, bound to Nouritsu element 5.
        for (int r = 0; r < 9; ++r) {
            set.RowHeads.push_back({shapes[r / 3], sizes[r % 3]});
            set.Cells.push_back(Cell(1, r + 1, Qty(work, r + 1), {0.0f, 99.9f, 1}));
        }
        // The shape was written on all nine rows; the spans join it over rows 1 to 3, 4 to 6 and 7
        // to 9.
        for (int s = 0; s < 3; ++s)
            set.RowHeadSpans.push_back({-1, 3 * s + 1, 1, 3});
    } else {
        set.ColHeads = {"クロス", "セミスクエア", "スクエア"};
        set.RowHeads = {{"据付枚数"}};
        // Here the column number is the element, 1 to 3; element 0 has no cell on this page.
        for (int c = 1; c <= 3; ++c)
            set.Cells.push_back(Cell(c, 1, Qty(work, c), kOut99));
    }
    set.DeleteKey = true;

    // Both branches are wrapped in std::function explicitly so that the ?: has one type. CorrGrid
    // copies the function into its cells, so corrValue may end with this call.
    auto corrValue = puc ? std::function<float&(typBUGA_DATA&, int)>([](typBUGA_DATA& d, int i) -> float& {
        return d.PUC.SetCorr[static_cast<std::size_t>(i)];
    })
                         : std::function<float&(typBUGA_DATA&, int)>([](typBUGA_DATA& d, int i) -> float& {
                               return d.PC.SetCorr[static_cast<std::size_t>(i)];
                           });
    BodyGrid corr = CorrGrid("sprSetCorr" + n, page, "据付工の補正係数", 3, puc ? 2 : 1, corrValue, false);
    corr.DeleteKey = true;
    BodyGrid crew = CrewGrid("sprHensei" + n, page, "編成人員", "(人/日)", work, {0, 2, 5}, {0.0f, 9.0f, 0});
    crew.DeleteKey = true;
    BodyGrid misc =
        puc ? MiscGrid("sprZappiPUC", page,
                       {Item("据付工", ZAPPI(PUC.Work.Zappi)), Whole("特許権使用料", ZAPPI(PUC.Tokkyo), "受圧板価格の"),
                        Whole("PUC受圧板工", ZAPPI(PUC.ZappiItem))})
            : MiscGrid("sprZappiPC", page,
                       {Item("据付工", ZAPPI(PC.Work.Zappi)),
                        Whole("特許権使用料", ZAPPI(PC.Tokkyo), "全合計(保護工除く)の"),
                        Whole("PCフレーム工", ZAPPI(PC.ZappiItem))});
    misc.DeleteKey = true;
    // Focus order of the page.
    p.Grids.push_back(std::move(corr));
    p.Grids.push_back(std::move(crew));
    p.Grids.push_back(std::move(misc));
    p.Grids.push_back(std::move(set));
}

void FitPage(ReactionBodyPages& p)
{
    const WorkOf work = WORK(FF.Work);
    BodyGrid corr = CorrGrid(
        "sprSetCorrFF", 3, "据付工の補正係数", 3, 2,
        [](typBUGA_DATA& d, int i) -> float& { return d.FF.SetCorr[static_cast<std::size_t>(i)]; }, false);
    // Rows from three places share this grid: crew elements 0 to 2, the pump hours in Nouritsu
    // element 0, and the concrete coefficient in element 0 of ConZairyou. The last has a wider
    // range with two decimals, which is why limits are given per row.
    BodyGrid con = AmountGrid("sprConFF", 3, "コンクリート打設工歩掛", "(100m3当り)",
                              {{"世話役", "人", Crew(WORK(FF.Con), 0), {0.1f, 99.9f, 1}},
                               {"特殊作業員", "人", Crew(WORK(FF.Con), 1), {0.1f, 99.9f, 1}},
                               {"普通作業員", "人", Crew(WORK(FF.Con), 2), {0.1f, 99.9f, 1}},
                               {"コンクリートポンプ運転", "h", Qty(WORK(FF.Con), 0), {0.1f, 99.9f, 1}},
                               {"コンクリート補正係数", "－", Elem(LIST(FF.ConZairyou.sglVal), 0), {0.01f, 9.99f, 2}}});
    BodyGrid misc = MiscGrid("sprZappiFF", 3,
                             {Item("据付工", ZAPPI(FF.Work.Zappi)), Item("コンクリート打設工", ZAPPI(FF.Con.Zappi)),
                              Whole("フィットフレーム工", ZAPPI(FF.ZappiItem))});
    BodyGrid crew = CrewGrid("sprHenseiFF", 3, "据付工編成人員", "(人/日)", work, {0, 1, 2}, {1.0f, 9.0f, 0});
    corr.DeleteKey = con.DeleteKey = misc.DeleteKey = crew.DeleteKey = true;
    p.Grids.push_back(std::move(corr));
    p.Grids.push_back(std::move(con));
    p.Grids.push_back(std::move(misc));
    p.Grids.push_back(std::move(crew));

    BodyBox set;
    set.Name = "imtSetFF";
    set.Page = 3;
    set.Label = "1日当りの据付基数";
    set.Unit = "(基/日)";
    set.CheckLabel = "1日当りの据付基数";
    set.TextBox = true;
    // Element 0 of the same work whose crew is edited in sprHenseiFF. The whole-number display
    // rounds the text only: a stored 2.5 shows as 3 and stays 2.5 until something is stored.
    set.Value = Qty(work, 0);
    set.Min = 0.0f;
    set.Max = 99.0f;
    set.Display = BodyDisplay::Whole;
    p.Boxes.push_back(std::move(set));
    BodyBox day;
    day.Name = "imNSekouryouFF";
    day.Page = 3;
    day.Label = "日当たり施工量";
    day.Unit = "(m3/日)";
    day.Value = FIXED(FF.ConSekouryou);
    day.Min = 0.0f;
    day.Max = 999.9f;
    day.Decimals = 1;
    p.Boxes.push_back(std::move(day));
}

// The two withdrawn pages of the same layout (close beam, KKE plate).
void WithdrawnCbPage(ReactionBodyPages& p, bool kke)
{
    const int page = kke ? 5 : 4;
    const std::string n = kke ? "KKE" : "CB";
    const WorkOf work = kke ? WorkOf(WORK(KKE.Work)) : WorkOf(WORK(CB.Work));
    const WorkOf con = kke ? WorkOf(WORK(KKE.Con)) : WorkOf(WORK(CB.Con));
    const WorkOf mor = kke ? WorkOf(WORK(KKE.Mortar)) : WorkOf(WORK(CB.Mortar));
    // One list holds both coefficients of the page: element 0 goes to the concrete grid, element 1
    // to the mortar grid.
    const ListOf hosei = kke ? ListOf(LIST(KKE.Hosei.sglVal)) : ListOf(LIST(CB.Hosei.sglVal));
    const Limits amount{0.01f, 99.99f, 2};

    BodyGrid crew =
        CrewGrid("sprHensei" + n, page, "●据付工編成人員", "(人/日)", work, {0, 3, 1, 4}, {0.0f, 9.9f, 1}, "");
    // CrewGrid always makes a row heading, so it is given an empty one and the heading column is
    // taken away here. HeadingCols and RowHeads have to change together.
    crew.HeadingCols = 0;
    crew.RowHeads.clear();
    BodyGrid set = Grid("sprSet" + n, page, "●据付工歩掛", kke ? "(箇所/日)" : "(基/日)", 5, 1);
    set.HeadingRows = 2;
    // Five entries for five columns, with just the first filled, because the span stretches it
    // over all of them. The load classes stand in the second heading row.
    set.TopHeads = {"設計荷重", "", "", "", ""};
    set.TopSpans = {{1, 0, 5, 1}};
    set.ColHeads = {"439.2kN 以下", "768.6kN 以下", "988.2kN 以下", "1317.6kN 以下", "1317.6kN 超え"};
    set.RowHeads = {{"据付工"}};
    for (int c = 1; c <= 5; ++c)
        set.Cells.push_back(Cell(c, 1, Qty(work, c), kOut99));
    // The rows follow the wanted reading order, not the element order: the second row is kind 3
    // and the fourth is kind 2. The two machine rows are Nouritsu elements 0 and 1.
    BodyGrid mortar = AmountGrid("sprMor" + n, page, "●モルタル吹付歩掛", "(10m3当り)",
                                 {{"世話役", "人", Crew(mor, 0), amount},
                                  {"法面工", "人", Crew(mor, 3), amount},
                                  {"特殊作業員", "人", Crew(mor, 1), amount},
                                  {"普通作業員", "人", Crew(mor, 2), amount},
                                  {"モルタル吹付機運転", "日", Qty(mor, 0), amount},
                                  {"トラクターショベル運転", "日", Qty(mor, 1), amount},
                                  {"モルタル補正係数", "－", Elem(hosei, 1), amount}});
    BodyGrid concrete = AmountGrid("sprCon" + n, page, "●コンクリート打設歩掛", "(10m3当り)",
                                   {{"世話役", "人", Crew(con, 0), amount},
                                    {"特殊作業員", "人", Crew(con, 1), amount},
                                    {"普通作業員", "人", Crew(con, 2), amount},
                                    {"トラッククレーン運転", "日", Qty(con, 0), amount},
                                    {"コンクリート補正係数", "－", Elem(hosei, 0), amount}});
    BodyGrid misc =
        kke ? MiscGrid("sprZappiKKE", page,
                       {Item("据付工", ZAPPI(KKE.Work.Zappi)), Item("コンクリート打設工", ZAPPI(KKE.Con.Zappi)),
                        Item("モルタル吹付工", ZAPPI(KKE.Mortar.Zappi)), Whole("KKE受圧板工", ZAPPI(KKE.ZappiItem))},
                       {0.0f, 99.9f, 1}, "●諸雑費率")
            : MiscGrid("sprZappiCB", page,
                       {Item("据付工", ZAPPI(CB.Work.Zappi)), Item("コンクリート打設工", ZAPPI(CB.Con.Zappi)),
                        Item("モルタル吹付工", ZAPPI(CB.Mortar.Zappi)), Whole("クロースビーム工", ZAPPI(CB.ZappiItem))},
                       {0.0f, 99.9f, 1}, "●諸雑費率");
    // The loop runs over pointers because an initializer list of grids would hold const copies
    // that cannot be moved from. After the move the locals are spent, so later changes must go
    // through p.Grids. The list order is the order in the table.
    for (BodyGrid* g : {&crew, &set, &mortar, &concrete, &misc}) {
        g->DeleteKey = true;
        p.Grids.push_back(std::move(*g));
    }
}

void FfuPage(ReactionBodyPages& p)
{
    BodyGrid set = Grid("sprSetFFU", 6, "受圧板設置工施工能率", "(基/日)", 3, 8);
    set.ColHeads = {"形状", "規格", "施工能率"};
    // An empty shape belongs to the one above it. The spans set below cover column 1 from row 2 to
    // 4 and from row 6 to 8, while rows 1 and 5 stand alone. Shapes, specs and spans have to be
    // changed together.
    const char* shapes[] = {"クロス", "スクエア", "", "", "スクエア(RF受圧板)", "スクエア(複合タイプ)", "", ""};
    const char* specs[] = {"1900C ～ 2400C",     "900S ～ 1600S", "1700S ～ 1900S", "2000S ～ 2400S",
                           "RF1100S ～ RF1500S", "FRC1800S",      "FRC1900S",       "FRC2000S"};
    for (int r = 1; r <= 8; ++r) {
        set.RowHeads.push_back({std::to_string(r)});
        set.Texts.push_back({1, r, shapes[r - 1]});
        set.Texts.push_back({2, r, specs[r - 1]});
        // Columns 1 and 2 are fixed texts, so column 3 is the only one with values. Row r is
        // Nouritsu element r, 1 to 8.
        set.Cells.push_back(Cell(3, r, Qty(WORK(FFU.Work), r), {1.0f, 99.0f, 0}));
    }
    set.Spans = {{1, 2, 1, 3}, {1, 6, 1, 3}};
    BodyGrid misc = MiscGrid("sprZappiFFU", 6,
                             {Item("受圧板設置工", ZAPPI(FFU.Work.Zappi)), Whole("FFU受圧板工", ZAPPI(FFU.ZappiItem))});
    BodyGrid crew =
        CrewGrid("sprHenseiFFU", 6, "受圧板設置工編成人員", "(人/日)", WORK(FFU.Work), {0, 1, 2}, {0.1f, 9.9f, 1});
    for (BodyGrid* g : {&set, &misc, &crew}) {
        g->DeleteKey = true;
        p.Grids.push_back(std::move(*g));
    }
}

void KtbPage(ReactionBodyPages& p)
{
    BodyGrid out = Grid("SprdKTBSuetuke", 7, "1日当りの据付基数", "(基/日)", 5, 1);
    out.HeadingRows = 2;
    out.TopHeads = {"クロス", "セミスクエア", "スクエア", "", "オクト"};
    // A span is column, heading row, width, height. スクエア is two columns wide and one row high,
    // leaving room for the two product ranges below it. The other three shapes take both heading
    // rows, which is why ColHeads is empty at their columns.
    out.TopSpans = {{1, 0, 1, 2}, {2, 0, 1, 2}, {3, 0, 2, 1}, {5, 0, 1, 2}};
    out.ColHeads = {"", "", "KSG91～152", "KSG182～235", ""};
    out.RowHeads = {{"据付基数"}};
    // Columns 1 to 4 are Nouritsu elements 0 to 3 of Work. The fifth, オクト, is not element 4 but
    // element 0 of the separate Work4.
    for (int c = 1; c <= 4; ++c)
        out.Cells.push_back(Cell(c, 1, Qty(WORK(KTB.Work), c - 1), kOut99, BodyDisplay::Whole));
    out.Cells.push_back(Cell(5, 1, Qty(WORK(KTB.Work4), 0), kOut99, BodyDisplay::Whole));

    BodyGrid corr = CorrGrid(
        "sprSetCorrKTB", 7, "据付工の補正係数", 3, 2,
        [](typBUGA_DATA& d, int i) -> float& { return d.KTB.SetCorr[static_cast<std::size_t>(i)]; }, false);
    corr.DeleteKey = true;
    BodyGrid misc =
        MiscGrid("sprZappiKTB", 7,
                 {Item("据付工", ZAPPI(KTB.Work.Zappi)), Whole("スーパーメタルフレーム工", ZAPPI(KTB.ZappiItem))});
    misc.DeleteKey = true;
    BodyGrid crew = Grid("sprSetKTB", 7, "据付工編成人員", "(人/日)", 3, 2);
    crew.Corner = "形状";
    crew.ColHeads = {"世話役", "ブロック工", "普通作業員"};
    crew.RowHeads = {{"クロス・セミスクエア・スクエア"}, {"オクト"}};
    // These kinds run parallel to crew.ColHeads, which is typed by hand here: 0, 5 and 2 are 世話役,
    // ブロック工 and 普通作業員. Row 1 edits Work and row 2 Work4, so オクト has a crew of its own.
    const int kinds[] = {0, 5, 2};
    for (int c = 1; c <= 3; ++c) {
        crew.Cells.push_back(Cell(c, 1, Crew(WORK(KTB.Work), kinds[c - 1]), {0.0f, 9.0f, 0}));
        crew.Cells.push_back(Cell(c, 2, Crew(WORK(KTB.Work4), kinds[c - 1]), {0.0f, 9.0f, 0}));
    }
    crew.DeleteKey = true;
    p.Grids.push_back(std::move(out));
    p.Grids.push_back(std::move(corr));
    p.Grids.push_back(std::move(misc));
    p.Grids.push_back(std::move(crew));
}

void GraspPages(ReactionBodyPages& p)
{
    const Limits crew{0.1f, 99.9f, 1};
    const Limits coef{0.01f, 9.99f, 2};
    // The steel plate rows have a narrower range than the others on the page, at most 1.0, so they
    // do not use the shared crew limits.
    BodyGrid plate = AmountGrid("sprGRASPPlate", 8, "鋼製支圧板設置工歩掛", "(10箇所当り)",
                                {{"法面工", "人", Crew(WORK(GRASP.Plate), 3), {0.1f, 1.0f, 1}},
                                 {"特殊運転工", "人", Crew(WORK(GRASP.Plate), 6), {0.1f, 1.0f, 1}},
                                 {"普通作業員", "人", Crew(WORK(GRASP.Plate), 2), {0.1f, 1.0f, 1}},
                                 {"ホイールクレーン", "日", Qty(WORK(GRASP.Plate), 0), {0.1f, 1.0f, 1}}});
    BodyGrid base = AmountGrid("sprGRASPBase", 8, "下地処理工歩掛", "(10箇所当り)",
                               {{"普通作業員", "人", Crew(WORK(GRASP.Base), 2), crew}});
    BodyGrid basket = AmountGrid("sprGRASPBasket", 8, "鉄筋籠工歩掛", "(1t当り)",
                                 {{"世話役", "人", Crew(WORK(GRASP.Basket), 0), crew},
                                  {"鉄筋工", "人", Crew(WORK(GRASP.Basket), 8), crew},
                                  {"法面工", "人", Crew(WORK(GRASP.Basket), 3), crew},
                                  {"特殊運転工", "人", Crew(WORK(GRASP.Basket), 6), crew},
                                  {"普通作業員", "人", Crew(WORK(GRASP.Basket), 2), crew},
                                  {"ホイールクレーン", "日", Qty(WORK(GRASP.Basket), 0), crew},
                                  {"鉄筋補正係数", "－", Elem(LIST(GRASP.Hosei.sglVal), 2), {0.0f, 9.99f, 2}}});
    BodyGrid protect = AmountGrid("sprGRASPProtect", 8, "伝達筒内防蝕工歩掛", "(10箇所当り)",
                                  {{"特殊作業員", "人", Crew(WORK(GRASP.Protect), 1), crew},
                                   {"普通作業員", "人", Crew(WORK(GRASP.Protect), 2), crew}});
    BodyGrid waku = AmountGrid("sprGRASPWaku", 8, "金網型枠組立据付工歩掛", "(100m2当り)",
                               {{"世話役", "人", Crew(WORK(GRASP.Waku), 0), crew},
                                {"法面工", "人", Crew(WORK(GRASP.Waku), 3), crew},
                                {"普通作業員", "人", Crew(WORK(GRASP.Waku), 2), crew},
                                {"型枠補正係数", "－", Elem(LIST(GRASP.Hosei.sglVal), 3), coef}});
    BodyGrid pipe = AmountGrid(
        "sprGRASPPipe", 8, "ガイドパイプ設置工歩掛", "(10箇所当り)",
        {{"法面工", "人", Crew(WORK(GRASP.Pipe), 3), crew}, {"普通作業員", "人", Crew(WORK(GRASP.Pipe), 2), crew}});

    std::vector<AmountRow> dayRows;
    const char* works[] = {"ガイドパイプ設置工", "下地処理工",         "鋼製支圧板設置工", "伝達筒内防蝕工",
                           "鉄筋籠工",           "金網型枠組立据付工", "RC受圧板吹付け工"};
    const char* units[] = {"箇所", "箇所", "箇所", "箇所", "t", "m2", "m3"};
    // works, units and the elements 0 to 6 of Sekouryou run in parallel; a new entry has to go
    // into both arrays and the loop bound.
    for (int i = 0; i < 7; ++i)
        dayRows.push_back(
            {works[i], units[i],
             Fixed([i](typBUGA_DATA& d) -> float& { return d.GRASP.Sekouryou[static_cast<std::size_t>(i)]; }), kDay});
    BodyGrid day = AmountGrid("sprDayGRASP", 9, "施工量", "(1日当り)", std::move(dayRows), "数量", {"工種", "単位"});

    std::vector<AmountRow> rcRows = {{"世話役", "人", Crew(WORK(GRASP.RC), 0), crew},
                                     {"法面工", "人", Crew(WORK(GRASP.RC), 3), crew},
                                     {"特殊作業員", "人", Crew(WORK(GRASP.RC), 1), crew},
                                     {"一般運転工", "人", Crew(WORK(GRASP.RC), 7), crew},
                                     {"普通作業員", "人", Crew(WORK(GRASP.RC), 2), crew}};
    const char* machines[] = {"コンクリート吹付け機", "空気圧縮機損量", "エンジン発電機", "計量器",
                              "トラクタショベル",     "揚水ポンプ"};
    // The machine rows follow the five crew rows, and machine i is Nouritsu element i. The two
    // coefficient rows come after the loop because they are read from Hosei instead.
    for (int i = 0; i < 6; ++i)
        rcRows.push_back({machines[i], "日", Qty(WORK(GRASP.RC), i), crew});
    rcRows.push_back({"コンクリート補正係数", "－", Elem(LIST(GRASP.Hosei.sglVal), 0), coef});
    rcRows.push_back({"モルタル補正係数", "－", Elem(LIST(GRASP.Hosei.sglVal), 1), coef});
    BodyGrid rc = AmountGrid("sprGRASPRC", 9, "RC受圧板吹付け工歩掛", "(10m3当り)", std::move(rcRows));

    BodyGrid misc = MiscGrid(
        "sprZappiGRASP", 9,
        {Item("ガイドパイプ設置工", ZAPPI(GRASP.Pipe.Zappi)), Item("下地処理工", ZAPPI(GRASP.Base.Zappi)),
         Item("鋼製支圧板設置工", ZAPPI(GRASP.Plate.Zappi)), Item("伝達筒内防触工", ZAPPI(GRASP.Protect.Zappi)),
         Item("鉄筋籠工", ZAPPI(GRASP.Basket.Zappi)), Item("金網型枠組立据付工", ZAPPI(GRASP.Waku.Zappi)),
         Item("RC受圧板吹付工", ZAPPI(GRASP.RC.Zappi)), Whole("GRASP工", ZAPPI(GRASP.ZappiItem))});
    // Two loops, because day goes into the table without having DeleteKey set here; it keeps the
    // default of BodyGrid.
    for (BodyGrid* g : {&plate, &base, &basket, &protect, &waku, &pipe, &rc, &misc})
        g->DeleteKey = true;
    for (BodyGrid* g : {&plate, &base, &basket, &protect, &waku, &pipe, &day, &rc, &misc})
        p.Grids.push_back(std::move(*g));
}

void DcrPage(ReactionBodyPages& p)
{
    BodyGrid crew =
        CrewGrid("SprdDCRHito", 10, "●編成人員", "(人/日)", WORK(DCR.Work), {0, 4, 5, 2}, {0.0f, 9.0f, 0}, "編成人員");
    BodyGrid out = Grid("SprdDCRSuetuke", 10, "●1日当りの据付枚数", "(基/日)", 1, 15);
    out.ColHeads = {"据付枚数"};
    const char* products[] = {"DCR200-150", "DCR200-250", "DCR200-350", "DCR250-150", "DCR250-250",
                              "DCR300-150", "DCR300-250", "DCR300-350", "DSS200-150", "DSS200-300",
                              "DSS250-150", "DSS300-100", "DSS300-150", "DSQ250-150", "DSM70×100-400"};
    // Row r is Nouritsu element r, while its name is products[r - 1]. Reordering the names would
    // therefore attach them to other stored values.
    for (int r = 1; r <= 15; ++r) {
        out.RowHeads.push_back({products[r - 1]});
        out.Cells.push_back(Cell(1, r, Qty(WORK(DCR.Work), r), kOut99));
    }
    // Four rows, so element 0 of SetCorr is the class "10 枚未満". The value is in column 1, without
    // a text column before it.
    BodyGrid corr = CorrGrid(
        "SprdDCRHosei", 10, "●フレーム据付工の補正係数", 4, 1,
        [](typBUGA_DATA& d, int i) -> float& { return d.DCR.SetCorr[static_cast<std::size_t>(i)]; }, false);
    // CorrGrid always writes the note about the assumed correction; this page shows none.
    corr.Note.clear();
    BodyGrid misc = MiscGrid("SprdDCRZappi", 10,
                             {Item("据付工", ZAPPI(DCR.Work.Zappi)), Whole("ﾀﾞｸﾀｲﾙﾌﾚｰﾑ工", ZAPPI(DCR.ZappiItem))},
                             kMisc, "●諸雑費率");
    for (BodyGrid* g : {&crew, &out, &corr, &misc})
        p.Grids.push_back(std::move(*g));
}

void AcrPage(ReactionBodyPages& p)
{
    const WorkOf work = WORK(ACR.Work);
    BodyGrid corr = CorrGrid(
        "SprdACRHosei", 11, "据付工の補正係数", 4, 1,
        [](typBUGA_DATA& d, int i) -> float& { return d.ACR.SetCorr[static_cast<std::size_t>(i)]; }, false);
    BodyGrid crew = CrewGrid("SprdACRHito", 11, "編成人員", "(人/日)", work, {0, 4, 2}, {1.0f, 9.0f, 0});
    BodyGrid misc = MiscGrid("SprdACRZappi", 11,
                             {Item("据付工", ZAPPI(ACR.Work.Zappi)), Whole("ACRフレーム工", ZAPPI(ACR.ZappiItem))});
    BodyGrid out = Grid("SprdACRSuetuke", 11, "1日当りの据付枚数", "(基/日)", 3, 2);
    out.Corner = "形状";
    out.ColHeads = {"A200", "A250", "A300"};
    out.RowHeads = {{"クロス"}, {"セミスクエア"}};
    // Each cell stands for a group of consecutive elements.
    const int groups[2][3][2] = {{{1, 4}, {5, 8}, {9, 13}}, {{14, 17}, {18, 21}, {22, 26}}};
    for (int r = 1; r <= 2; ++r) {
        for (int c = 1; c <= 3; ++c) {
            const auto& g = groups[r - 1][c - 1];
            // The cell shows and stores the first element of its group; the rest become fan-out
            // targets. For クロス A200 that is element 1 with targets 2, 3 and 4. Differing values in
            // the targets stay invisible here and are overwritten by SpreadBodyFanOuts.
            BodyCell cell = Cell(c, r, Qty(work, g[0]), {1.0f, 99.0f, 0});
            for (int k = g[0] + 1; k <= g[1]; ++k)
                cell.FanOut.push_back(Qty(work, k));
            out.Cells.push_back(std::move(cell));
        }
    }
    for (BodyGrid* g : {&corr, &crew, &misc, &out})
        p.Grids.push_back(std::move(*g));
}

void GetPage(ReactionBodyPages& p)
{
    BodyGrid corr = CorrGrid(
        "SprdGETHosei", 12, "据付工の補正係数", 3, 2,
        [](typBUGA_DATA& d, int i) -> float& { return d.GET.SetCorr[static_cast<std::size_t>(i)]; }, false);
    BodyGrid out = Grid("SprdGETSuetuke", 12, "据付枚数歩掛", "(基/日)", 1, 4);
    out.ColHeads = {"数量"};
    const char* products[] = {"GETP130-22", "GETP130-35", "GETP130-50", "GETP150-55"};
    for (int r = 1; r <= 4; ++r) {
        out.RowHeads.push_back({products[r - 1]});
        out.Cells.push_back(Cell(1, r, Qty(WORK(GET.Work), r), kOut99));
    }
    BodyGrid misc = MiscGrid("SprdGETZappi", 12,
                             {Item("据付工", ZAPPI(GET.Work.Zappi)), Whole("GET受圧板工", ZAPPI(GET.ZappiItem))});
    BodyGrid crew = CrewGrid("SprdGETHito", 12, "編成人員", "(人)", WORK(GET.Work), {0, 5, 2}, {0.1f, 9.9f, 1});
    for (BodyGrid* g : {&corr, &out, &misc, &crew})
        p.Grids.push_back(std::move(*g));
}

void KoalaPage(ReactionBodyPages& p)
{
    BodyGrid day = AmountGrid("SprdKALDayConstruct", 13, "", "(m2/日)",
                              {{"礫質土、砂および砂質土、粘性土", "", FIXED(KAL.KimenSekouryou[0]), kDay},
                               {"軟岩Ⅰ・Ⅱ", "", FIXED(KAL.KimenSekouryou[1]), kDay}},
                              "施工量");
    // AmountGrid makes name and unit headings, but this grid has no units. The count, the titles
    // and the second heading of each row are all removed so that they agree on one heading column.
    day.HeadingCols = 1;
    day.HeadingColTitles.clear();
    for (auto& h : day.RowHeads)
        h.resize(1);
    BodyGrid misc =
        MiscGrid("SprdKALZappi", 13,
                 {Item("据付工 (A)", ZAPPI(KAL.WorkA.Zappi)), Item("据付工 (B)", ZAPPI(KAL.WorkB.Zappi)),
                  Item("基面整形工 (A)", ZAPPI(KAL.Kimen[0].Zappi)), Item("基面整形工 (B)", ZAPPI(KAL.Kimen[1].Zappi)),
                  Whole("コアラ受圧板工", ZAPPI(KAL.ZappiItem))});
    BodyGrid soil = Grid("SprdKALDoshitu", 13, "基面整形工編成人員", "(人/100m2)", 3, 2);
    soil.ColHeads = {"世話役", "特殊作業員", "普通作業員"};
    soil.RowHeads = {{"礫質土、砂および砂質土、粘性土"}, {"軟岩Ⅰ・Ⅱ"}};
    // Worker kinds 0 to 2 happen to follow the order of the headings, so c - 1 serves as the kind.
    // The rows are the two soil classes, Kimen[0] and Kimen[1].
    for (int c = 1; c <= 3; ++c) {
        soil.Cells.push_back(Cell(c, 1, Crew(WORK(KAL.Kimen[0]), c - 1), {0.1f, 9.9f, 1}));
        soil.Cells.push_back(Cell(c, 2, Crew(WORK(KAL.Kimen[1]), c - 1), {0.1f, 9.9f, 1}));
    }
    // The third row starts again at element 1, since クロス[組立型] belongs to WorkB while the first two
    // rows belong to WorkA.
    BodyGrid out = AmountGrid("SprdKALSuetuke", 13, "施工能力", "(日/基)",
                              {{"クロス[一体型]", "日", Qty(WORK(KAL.WorkA), 1), {0.01f, 9.99f, 2}},
                               {"セミスクエア", "日", Qty(WORK(KAL.WorkA), 2), {0.01f, 9.99f, 2}},
                               {"クロス[組立型]", "日", Qty(WORK(KAL.WorkB), 1), {0.01f, 9.99f, 2}}},
                              "数量", {"形状", "単位"});
    out.Corner = "形状";
    BodyGrid crew = Grid("SprdKALHito", 13, "編成人員", "(人/日)", 4, 2);
    crew.Corner = "形状";
    crew.ColHeads = {"世話役", "特殊作業員", "普通作業員", "法面工"};
    crew.RowHeads = {{"クロス[一体型],セミスクエア"}, {"クロス[組立型]"}};
    // Kinds 0 to 3 in order, ending with 法面工. Row 1 covers both shapes of WorkA, row 2 the one of
    // WorkB, in line with the installation grid.
    for (int c = 1; c <= 4; ++c) {
        crew.Cells.push_back(Cell(c, 1, Crew(WORK(KAL.WorkA), c - 1), {0.0f, 9.9f, 1}));
        crew.Cells.push_back(Cell(c, 2, Crew(WORK(KAL.WorkB), c - 1), {0.0f, 9.9f, 1}));
    }
    for (BodyGrid* g : {&day, &misc, &soil, &out, &crew})
        p.Grids.push_back(std::move(*g));
}

// The pages of one layout: crew, installation, correction, misc cost.
struct PlateLayout {
    int Page;
    // Part of the grid names: "KIT" gives sprZappiKIT, sprSetCorrKIT, SprdKITSuetuke and
    // SprdKITHito. Changing a key renames all four grids of the page.
    std::string Key;
    WorkOf Work;
    // Returns the whole array of three, which fits the three classes of plates per row used by
    // PlatePage.
    std::array<float, 3>& (*Corr)(typBUGA_DATA&);
    ZappiOf WorkZappi;
    ZappiOf Whole;
    std::string OutTitle;
    std::string OutUnit;
    std::vector<std::string> Cols;
    // Nouritsu element of each column in Cols. It needs at least as many entries as Cols, because
    // PlatePage reads both with the same counter.
    std::vector<int> Elements;
    std::string Product;
};

void PlatePage(ReactionBodyPages& p, const PlateLayout& l)
{
    BodyGrid misc = MiscGrid("sprZappi" + l.Key, l.Page, {Item("据付工", l.WorkZappi), Whole(l.Product, l.Whole)});
    // The pointer is copied so that the accessor does not refer to l. BuildPages passes a
    // temporary layout that is gone after the call, whereas the accessor is kept in the table.
    auto corrOf = l.Corr;
    BodyGrid corr = CorrGrid(
        "sprSetCorr" + l.Key, l.Page, "据付工の補正係数", 3, 2,
        [corrOf](typBUGA_DATA& d, int i) -> float& { return corrOf(d)[static_cast<std::size_t>(i)]; }, true);
    BodyGrid out = Grid("Sprd" + l.Key + "Suetuke", l.Page, l.OutTitle, l.OutUnit, static_cast<int>(l.Cols.size()), 1);
    out.ColHeads = l.Cols;
    out.RowHeads = {{"据付工"}};
    for (std::size_t c = 0; c < l.Cols.size(); ++c)
        out.Cells.push_back(Cell(static_cast<int>(c) + 1, 1, Qty(l.Work, l.Elements[c]), kOut99, BodyDisplay::Whole));
    BodyGrid crew =
        CrewGrid("Sprd" + l.Key + "Hito", l.Page, "編成人員", "(人/日)", l.Work, {0, 5, 2}, {0.0f, 9.9f, 1});
    // The one page of this layout with a different title; CorrGrid has already set the common one.
    if (l.Key == "RCC")
        corr.Title = "フレーム据付工の補正係数";
    for (BodyGrid* g : {&misc, &corr, &out, &crew})
        p.Grids.push_back(std::move(*g));
}

void AplPage(ReactionBodyPages& p)
{
    // Three decimals, since these amounts are per piece or per square metre and can be small. The
    // machine grid uses the same limits.
    const Limits crew{0.0f, 9.999f, 3};
    BodyGrid misc = MiscGrid("SprdZappiAPL", 17,
                             {Item("透水シート敷設工", ZAPPI(APL.Sheet.Zappi)), Item("据付工", ZAPPI(APL.Work.Zappi)),
                              Whole("アンカーパネル工", ZAPPI(APL.ZappiItem))});
    BodyGrid machine = Grid("sprConAPL", 17, "据付工機械歩掛", "(日/基)", 1, 1);
    machine.ColHeads = {"数量"};
    machine.RowHeads = {{"ホイールクレーン"}};
    machine.Cells.push_back(Cell(1, 1, Qty(WORK(APL.Work), 0), crew));
    // The last argument replaces the usual names of the kinds. Kind 1 reads 特殊作業工 here instead of
    // 特殊作業員, and kind 3 in the next grid のり面工 instead of 法面工. The elements behind them are the
    // same.
    BodyGrid set = CrewGrid("SprdAPLHito", 17, "据付工編成人員", "(人/基)", WORK(APL.Work), {0, 1, 2}, crew, "据付工",
                            {"世話役", "特殊作業工", "普通作業員"});
    BodyGrid sheet = CrewGrid("SprdAPLSheetHito", 17, "透水シート敷設工編成人員", "(人/m2)", WORK(APL.Sheet), {0, 3},
                              crew, "透水シート敷設工", {"世話役", "のり面工"});
    for (BodyGrid* g : {&misc, &machine, &set, &sheet})
        p.Grids.push_back(std::move(*g));

    BodyBox a;
    a.Name = "imNSekouryoSheetAPL";
    a.Page = 17;
    a.Label = "日当たり施工量";
    a.Unit = "(m2/日)";
    a.Value = FIXED(APL.SheetSekouryou);
    a.Min = 0.0f;
    a.Max = 999.9f;
    a.Decimals = 1;
    // The second box starts as a copy, so it shares page, label and range. The copy has to be
    // taken before a is moved into p.Boxes.
    BodyBox b = a;
    b.Name = "imNSekouryoSetAPL";
    b.Unit = "(基/日)";
    b.Value = FIXED(APL.SetSekouryou);
    p.Boxes.push_back(std::move(a));
    p.Boxes.push_back(std::move(b));
}

ReactionBodyPages BuildPages()
{
    ReactionBodyPages p;
    // The calls fix the order of the grids and boxes in the table, which is not the page order:
    // page 18 follows page 0, and PlatePage for 20 comes after page 17. Whoever looks up a page
    // has to compare Page and cannot rely on position.
    SiteCastPage(p);
    ShotcretePage(p);
    PcPage(p, false);
    PcPage(p, true);
    FitPage(p);
    WithdrawnCbPage(p, false);
    WithdrawnCbPage(p, true);
    FfuPage(p);
    KtbPage(p);
    GraspPages(p);
    DcrPage(p);
    AcrPage(p);
    GetPage(p);
    KoalaPage(p);
    const std::vector<std::string> weights = {"300kg未満", "300kg以上500kg未満", "500kg以上"};
    // The layouts are filled by position, so the values must keep the order of the members of
    // PlateLayout. The two function pointers to misc costs are of the same type, and swapping them
    // would still compile.
    PlatePage(p, {14,
                  "RCC",
                  WORK(RCC.Work),
                  [](typBUGA_DATA& d) -> std::array<float, 3>& { return d.RCC.SetCorr; },
                  ZAPPI(RCC.Work.Zappi),
                  ZAPPI(RCC.ZappiItem),
                  "1日当りの据付基数",
                  "(基/日)",
                  {"クロス", "スクエア"},
                  {0, 1},
                  "RCクロアブロック工"});
    // The weight classes run from light to heavy but the elements the other way: "300kg未満" is
    // element 2 and "500kg以上" element 0. The AS page uses the same weights and the same reversed
    // order, while ESCON counts upwards.
    PlatePage(p, {15,
                  "KIT",
                  WORK(KIT.Work),
                  [](typBUGA_DATA& d) -> std::array<float, 3>& { return d.KIT.SetCorr; },
                  ZAPPI(KIT.Work.Zappi),
                  ZAPPI(KIT.ZappiItem),
                  "1日当りの据付基数",
                  "(基/日)",
                  weights,
                  {2, 1, 0},
                  "KIT受圧板工"});
    PlatePage(p, {16,
                  "DSC",
                  WORK(DSC.Work),
                  [](typBUGA_DATA& d) -> std::array<float, 3>& { return d.DSC.SetCorr; },
                  ZAPPI(DSC.Work.Zappi),
                  ZAPPI(DSC.ZappiItem),
                  "1日当りの据付枚数",
                  "(枚/日)",
                  {"φ1350", "φ1750", "φ2250"},
                  {0, 1, 2},
                  "D&S円形受圧板工"});
    AplPage(p);
    PlatePage(p, {20,
                  "AS",
                  WORK(AS.Work),
                  [](typBUGA_DATA& d) -> std::array<float, 3>& { return d.AS.SetCorr; },
                  ZAPPI(AS.Work.Zappi),
                  ZAPPI(AS.ZappiItem),
                  "1日当りの据付基数",
                  "(基/日)",
                  weights,
                  {2, 1, 0},
                  "AS鋼製受圧板工"});
    PlatePage(p, {21,
                  "ASRC",
                  WORK(ASRC.Work),
                  [](typBUGA_DATA& d) -> std::array<float, 3>& { return d.ASRC.SetCorr; },
                  ZAPPI(ASRC.Work.Zappi),
                  ZAPPI(ASRC.ZappiItem),
                  "1日当りの据付基数",
                  "(基/日)",
                  {"クロス", "スクエア"},
                  {0, 1},
                  "ASRC受圧板工"});
    PlatePage(p, {22,
                  "ESCON",
                  WORK(ESCON.Work),
                  [](typBUGA_DATA& d) -> std::array<float, 3>& { return d.ESCON.SetCorr; },
                  ZAPPI(ESCON.Work.Zappi),
                  ZAPPI(ESCON.ZappiItem),
                  "1日当りの据付基数",
                  "(基/日)",
                  {"1000kg未満", "1000kg以上1500kg未満", "1500kg以上"},
                  {0, 1, 2},
                  "ESCON受圧板工"});
    return p;
}

#undef WORK
#undef ZAPPI
#undef LIST
#undef FIXED

std::string ValueText(float value, BodyDisplay display)
{
    // The marker for no value is tested on the raw number, before any rounding, and shows as an
    // empty text.
    if (value == kNoSingle)
        return {};
    // value is a copy, so rounding for display leaves the record as it was. 2.5 shows as 3 and
    // -2.5 as -3.
    if (display == BodyDisplay::Whole)
        value = static_cast<float>(std::round(static_cast<double>(value))); // halves away from zero
    return SglToStr(value);
}

} // namespace

const ReactionBodyPages& ReactionBodyPageTable()
{
    // Built at the first call and kept for the rest of the program, so the returned reference and
    // pointers to its cells stay valid. The initialization runs once even if several threads
    // arrive together. The table is const because all editors of the data share it.
    static const ReactionBodyPages pages = BuildPages();
    return pages;
}

const std::vector<std::string>& MiscCostBases()
{
    // The position is the entry number of BodyBaseEntry and StoreBodyBase; the record holds that
    // number plus 1. Both functions have the count 7 written in, so a longer list needs a change
    // there, and a new order would change the meaning of stored bytes.
    static const std::vector<std::string> bases = {"労務費",        "機械運転費",        "材料費", "労務費+機械運転費",
                                                   "労務費+材料費", "機械運転費+材料費", "全合計"};
    return bases;
}

// An empty text has two causes that the caller cannot tell apart: the record has no such element,
// or the element holds kNoSingle. data is not const because the accessor returns a writable
// pointer, but nothing is written here.
std::string BodyCellText(const BodyCell& cell, typBUGA_DATA& data)
{
    const float* v = cell.Value(data);
    return v == nullptr ? std::string() : ValueText(*v, cell.Display);
}

std::string BodyBoxText(const BodyBox& box, typBUGA_DATA& data)
{
    const float* v = box.Value(data);
    return v == nullptr ? std::string() : ValueText(*v, box.Display);
}

int BodyBaseEntry(const BodyBaseCell& cell, typBUGA_DATA& data)
{
    const std::uint8_t base = *cell.Base(data);
    // Stored 1 to 7 become entries 0 to 6, so 3 gives entry 2, "材料費". 0 and values above 7 give
    // -1, no entry.
    return base >= 1 && base <= 7 ? base - 1 : -1;
}

// Writes the cell's own element and none of its FanOut targets; SpreadBodyFanOuts does that later.
// False means the record has no such element and nothing was changed. The limits and the
// whole-number display play no part, so the converted number is stored as it comes.
bool StoreBodyCell(const BodyCell& cell, typBUGA_DATA& data, const std::string& text)
{
    float* v = cell.Value(data);
    if (v == nullptr)
        return false;
    *v = StrToSgl(text);
    return true;
}

// Follows StoreBodyCell: false without a target, no range test. Boxes built on FIXED always have a
// target, while the one built on Qty can lack it.
bool StoreBodyBox(const BodyBox& box, typBUGA_DATA& data, const std::string& text)
{
    float* v = box.Value(data);
    if (v == nullptr)
        return false;
    *v = StrToSgl(text);
    return true;
}

// The reverse of BodyBaseEntry: entry 6 is stored as 7, and an entry outside 0 to 6, such as -1
// for no choice, as 0. Reading it back gives -1 again. The result is true in all cases, since the
// accessor always has a byte to point to.
bool StoreBodyBase(const BodyBaseCell& cell, typBUGA_DATA& data, int entry)
{
    *cell.Base(data) = entry >= 0 && entry < 7 ? static_cast<std::uint8_t>(entry + 1) : std::uint8_t{0};
    return true;
}

// Walks the whole table rather than one page, so a single call after the stores is enough. With 12
// in element 1 of the ACR work, elements 2, 3 and 4 become 12 as well. Running it again changes
// nothing further. It also overwrites targets that differed before any edit, so the call alters a
// record even when no cell was touched.
void SpreadBodyFanOuts(typBUGA_DATA& data)
{
    for (const BodyGrid& g : ReactionBodyPageTable().Grids) {
        for (const BodyCell& c : g.Cells) {
            if (c.FanOut.empty())
                continue;
            const float* v = c.Value(data);
            // Without a source element the group is left as it is.
            if (v == nullptr)
                continue;
            for (const auto& ref : c.FanOut) {
                // A target beyond the end of a shorter list is skipped and the remaining ones are
                // still tried. The value is copied raw, so a kNoSingle in the first element
                // spreads too.
                if (float* t = ref(data))
                    *t = *v;
            }
        }
    }
}

} // namespace tarvek::estimate
