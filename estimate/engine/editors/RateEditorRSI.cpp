// frmBugaARSI: the rates of RSI ground anchors (products RSI-F-U and
// RSI-KS).

#include "estimate/engine/editors/RateDescriptionKit.h"

namespace tarvek::estimate {

namespace rate_rsi {

using namespace rate_kit;

// Prefix for the references built in this namespace. It ends in the dot, so a member path is
// joined on directly: "AncRSI." + "InjPipe.Zappi". BindPourExtraGrid is handed "AncRSI" without
// the dot while ScaffoldGrid gets this constant with it, so keep the form each call uses. The
// string is built during dynamic initialisation, so RsiRateEditor must not first be called from a
// static initialiser in another source file.
const std::string kRsi = "AncRSI.";

// Product classes of the two RSI anchors.
constexpr int kRsiFU = 28;
// Both codes are used as subscripts in the references, as in "Kumitate.Hensei[28]" and
// "Kinchou.Buga[1][29]". Changing a number therefore points the cells at another entry and does
// not merely rename a product.
constexpr int kRsiKS = 29;

// The slice needs RateDiameterNames() to hold at least four names and to return the same container
// on both calls, since the two iterators form one range. The rows and columns that use these heads
// are laid out for exactly four.
const std::vector<std::string>& Diameters()
{
    // The first four of the drilling diameters.
    static const std::vector<std::string> d(RateDiameterNames().begin(), RateDiameterNames().begin() + 4);
    return d;
}

// The four heads stand over the four value columns that ProductTable lays out, so a class can only
// be added together with its column and its element in the stored table.
const std::vector<std::string>& LoadClasses()
{
    // The classes meet without overlap: a load of exactly 400kN belongs to the second, and exactly
    // 2000kN to the fourth, whose head says "or more" where the third says "less than".
    static const std::vector<std::string> l{"400kN\n(40tf)\n未満", "1300kN\n(130tf)\n未満", "2000kN\n(200tf)\n未満",
                                            "2000kN\n(200tf)\n以上"};
    return l;
}

// Rows 1 to 4 are the drilling crews by diameter and rows 5 to 10 the six other works; the three
// columns are the worker kinds. Row heads and references are set separately, so a row moved in one
// must be moved in the other.
RateGrid Crews()
{
    // The numbers are the page, ten data rows, three data columns, one header row and two header
    // columns. Data cells count from 1, so the headers lie at 0 and below: the two header columns
    // are -1 and 0.
    RateGrid g = Grid("sprHenseiAnc", RateGridFamily::Crew, 0, 10, 3, 1, 2);
    Text(g, 0, -1, "条件");
    Text(g, 0, 0, "削孔径");
    ColumnTexts(g, 1, RateWorkerHeads());
    // The work name spans four rows in column -1, beside the four diameters in column 0.
    Text(g, 1, -1, "削孔工", 4);
    RowTexts(g, 1, Diameters());
    const char* works[6] = {"アンカー鋼材加工・組立、挿入工",     "注入打設工",     "緊張・定着・頭部処理工",
                            "インジェクションパイプ組立・挿入工", "繰り返し注入工", "ボーリングマシン移設工"};
    // These works do not depend on the diameter, so each name spans both header columns. The order
    // of the array must match the cells bound below: i = 0 gives row 5 (Kumitate) and i = 5 gives
    // row 10 (Isetsu).
    for (int i = 0; i < 6; ++i)
        Text(g, 5 + i, -1, works[i], 1, 2);
    // Columns count from 1 but sglVal counts from 0, so column 1 edits sglVal[0] and column 3
    // edits sglVal[2].
    for (int col = 1; col <= 3; ++col) {
        const std::string worker = ".sglVal[" + N(col - 1) + "]";
        // The diameter subscript is the row itself, with no shift: row 3, column 2 is
        // "AncRSI.Sakukou.Hensei[3].sglVal[1]".
        for (int row = 1; row <= 4; ++row)
            Cell(g, row, col, kRsi + "Sakukou.Hensei[" + N(row) + "]" + worker, {0.0f, 9.9f, 1});
        // The editor shows the crews of RSI-F-U; the estimate of RSI-KS reads
        // its own entry, which takes the same crew.
        Cell(g, 5, col, kRsi + "Kumitate.Hensei[" + N(kRsiFU) + "]" + worker, {0.0f, 9.9f, 1})
            .fanOut.push_back({kRsi + "Kumitate.Hensei[{}]" + worker, kRsiKS, kRsiKS, false});
        // This work has one crew for both products, without a product subscript, so the cell needs
        // no fan-out. The same holds for rows 8 to 10.
        Cell(g, 6, col, kRsi + "Chunyu.Hensei" + worker, {0.0f, 9.9f, 1});
        // Bound like the assembly row: the cell is entry 28, and the fan-out range from 29 to 29
        // carries an edit to the other product. Without it the two crews would drift apart unseen.
        Cell(g, 7, col, kRsi + "Kinchou.Hensei[" + N(kRsiFU) + "]" + worker, {0.0f, 9.9f, 1})
            .fanOut.push_back({kRsi + "Kinchou.Hensei[{}]" + worker, kRsiKS, kRsiKS, false});
        Cell(g, 8, col, kRsi + "InjPipe.Hensei" + worker, {0.0f, 9.9f, 1});
        Cell(g, 9, col, kRsi + "RepeatPour.Hensei" + worker, {0.0f, 9.9f, 1});
        Cell(g, 10, col, kRsi + "Isetsu.Hensei" + worker, {0.0f, 9.9f, 1});
    }
    return g;
}

// The eight rows are two runs of the four diameters, single pipe above and double pipe below,
// against nine soil columns.
RateGrid Drilling()
{
    RateGrid g = Grid("sprDig", RateGridFamily::DiameterSoil, 1, 8, 9, 1, 2);
    Text(g, 0, -1, "削孔径", 1, 2);
    ColumnTexts(g, 1, RateSoils());
    Text(g, 1, -1, "単管", 4);
    Text(g, 5, -1, "二重管", 4);
    // The remainder restarts the names for the second run: row 5 gives index 0 and row 8 gives
    // index 3.
    for (int row = 1; row <= 8; ++row)
        Text(g, row, 0, Diameters()[static_cast<std::size_t>((row - 1) % 4)]);
    for (int row = 1; row <= 8; ++row) {
        // Pipe 0 is the upper half and 1 the lower, which has to agree with the two spanning heads
        // at rows 1 and 5.
        const int pipe = row <= 4 ? 0 : 1;
        // Diameters are stored from 1, pipes from 0. Row 6 thus becomes diameter 2 with pipe 1.
        const int diameter = row <= 4 ? row : row - 4;
        // The soil subscript runs one ahead of the column, so columns 1 to 9 edit sglVal[2] to
        // sglVal[10], and elements 0 and 1 have no cell here. Row 6, column 3 is
        // "AncRSI.Sakukou.Buga[2][1].sglVal[4]".
        for (int col = 1; col <= 9; ++col)
            Cell(g, row, col, kRsi + "Sakukou.Buga[" + N(diameter) + "][" + N(pipe) + "].sglVal[" + N(col + 1) + "]",
                 {0.01f, 9.99f, 2});
    }
    return g;
}

// A table by load class of the two products (rows RSI-F-U, RSI-KS).
RateGrid ProductTable(std::string name, int page, const std::string& part, int firstCol, RateRange range)
{
    // Four value columns in either layout: the last is column 4 when firstCol is 1, and column 5
    // when it is 2.
    const int cols = firstCol + 3;
    RateGrid g = Grid(std::move(name), RateGridFamily::Table, page, 2, cols, firstCol == 2 ? 2 : 1);
    const char* products[2] = {"RSIグラウンドアンカー RSI-F-U", "RSIグラウンドアンカー RSI-KS"};
    // firstCol also selects the layout and must be 1 or 2. In the other branch the load heads
    // start at column 1, so they fit only that first column.
    if (firstCol == 2) {
        // the product names stand in the first data column
        g.clearFromCol = 2;
        // The product title spans both header rows, while the load title spans the four classes in
        // the upper row and leaves the lower one for their names.
        Text(g, -1, 1, "工法名", 2);
        Text(g, -1, 2, "設計荷重", 1, 4);
        ColumnTexts(g, 2, LoadClasses());
        Text(g, 1, 1, products[0]);
        Text(g, 2, 1, products[1]);
    } else {
        Text(g, 0, 0, "工法名");
        ColumnTexts(g, 1, LoadClasses());
        RowTexts(g, 1, {products[0], products[1]});
    }
    // The load class is the first subscript, counted from 1 in both layouts, and the product code
    // is the second. With firstCol 2, row 2, column 3 gives Buga[2][29].
    for (int row = 1; row <= 2; ++row)
        for (int col = firstCol; col <= cols; ++col)
            Cell(g, row, col,
                 kRsi + part + ".Buga[" + N(col - firstCol + 1) + "][" + N(row == 1 ? kRsiFU : kRsiKS) + "]", range);
    return g;
}

// The callers pass the outer two heads because their wording differs between the tables. ref is a
// path without the prefix and without a subscript; both are added here.
RateGrid LengthCorrection(const std::string& name, int page, const std::string& ref, const char* upTo10,
                          const char* over20)
{
    RateGrid g = Grid(name, RateGridFamily::Correction, page, 1, 3);
    Text(g, 0, 0, "削孔長");
    ColumnTexts(g, 1, {upTo10, "10m 超え\n20m 以下", over20});
    Text(g, 1, 0, "補正係数");
    // The three length classes are stored from 1, so the last column of the pipe table is
    // "AncRSI.InjPipe.sglHosei[3]".
    for (int col = 1; col <= 3; ++col)
        Cell(g, 1, col, kRsi + ref + "[" + N(col) + "]", {0.01f, 9.99f, 2});
    return g;
}

// Unlike in LengthCorrection, ref arrives complete, prefix included, because nothing is added to
// it here.
RateGrid OneValue(std::string name, int page, const std::string& corner, const std::string& column,
                  const std::string& row, std::string ref, RateRange range)
{
    RateGrid g = Grid(std::move(name), RateGridFamily::Amount, page, 1, 1);
    Text(g, 0, 0, corner);
    Text(g, 0, 1, column);
    Text(g, 1, 0, row);
    Cell(g, 1, 1, std::move(ref), range);
    return g;
}

// The pipe type is stored from 0 (40 and 50 first, then 65 and 75), whereas the length corrections
// on the same page are stored from 1.
RateGrid PipeRates()
{
    RateGrid g = Grid("sprInjectionPipeBuga", RateGridFamily::Amount, 6, 1, 2);
    Text(g, 0, 0, "ｲﾝｼﾞｪｸｼｮﾝﾊﾟｲﾌﾟ種別");
    ColumnTexts(g, 1, {"40,50タイプ", "65,75タイプ"});
    Text(g, 1, 0, "歩掛");
    for (int col = 1; col <= 2; ++col)
        Cell(g, 1, col, kRsi + "InjPipe.sglBuga[" + N(col - 1) + "]", {0.01f, 9.99f, 2});
    return g;
}

// Days per 10 m3 by the estimated increase of the pull-out force, the
// bond length and the free length (rows) and the drilling diameter.
RateGrid RepeatPour()
{
    // Two header rows and three header columns give header rows -1 and 0 and header columns -2 to
    // 0.
    RateGrid g = Grid("sprRepeatPour", RateGridFamily::Table, 7, 16, 4, 2, 3);
    Text(g, -1, -2, "極限引抜き力の推定増加率", 2);
    Text(g, -1, -1, "アンカー体長", 2);
    Text(g, -1, 0, "アンカー自由長", 2);
    Text(g, -1, 1, "削孔径", 1, 4);
    ColumnTexts(g, 1, Diameters());
    Text(g, 1, -2, "1.0～1.5\n(風化の著しい岩盤)", 8);
    Text(g, 9, -2, "1.6～2.0\n(砂質土、粘性土)", 8);
    const char* bond[2] = {"5m 以下", "5m超え10m以下"};
    const char* free[4] = {"10m 以下", "10m超え20m以下", "20m超え30m以下", "30m超え"};
    for (int rate = 0; rate < 2; ++rate)
        for (int body = 0; body < 2; ++body) {
            // Each bond length spans the four free lengths, and two bond lengths fill the eight
            // rows of one increase rate.
            Text(g, 8 * rate + 4 * body + 1, -1, bond[body], 4);
            for (int length = 0; length < 4; ++length) {
                // The three loop counters give every row from 1 to 16 exactly once. Rate 1, body 0
                // and length 2 make 8 + 0 + 2 + 1 = row 11.
                const int row = 8 * rate + 4 * body + length + 1;
                Text(g, row, 0, free[length]);
                // All four subscripts count from 0, the diameter included, although the drilling
                // table stores it from 1. Row 11, column 4 is sglBuga[1][0][2][3].
                for (int d = 0; d < 4; ++d)
                    Cell(g, row, d + 1,
                         kRsi + "RepeatPour.sglBuga[" + N(rate) + "][" + N(body) + "][" + N(length) + "][" + N(d) + "]",
                         {0.0f, 99.9f, 1});
            }
        }
    return g;
}

// The rate boxes take any number: leaving one only reformats its text, and
// three boxes are not even reformatted. A misc-cost rate is whole, right
// aligned in two places with a blank behind ("150" stays "150 ").
RateBox Rate(std::string name, int page, const std::string& zappi, std::string itemName, bool reformatted = true)
{
    RateBox b;
    b.name = std::move(name);
    b.page = page;
    // zappi is the path of the misc cost itself. The Base box beside it gets the same path, so the
    // two boxes edit one item.
    b.ref = zappi + ".sglRitu";
    b.display = RateDisplay::WholeNumber;
    b.leave = reformatted ? RateBoxLeave::Reformatted : RateBoxLeave::AsTyped;
    b.format = "0";
    b.integerDigits = 2;
    // Only the decimals are set; the limits stay at the RateBox defaults.
    b.range.decimals = 0;
    b.itemName = std::move(itemName);
    return b;
}

// One decimal, the whole part in one place: 10 or more and any negative
// value empty the box, and an empty box is no correction.
RateBox CorrectionFactor()
{
    RateBox b;
    b.name = "imtRepeatPourHosei";
    // Pages count from 0: this is pages[7], whose layout places the box by this name.
    b.page = 7;
    b.ref = kRsi + "RepeatPour.sglHosei";
    b.display = RateDisplay::Aligned;
    b.leave = RateBoxLeave::Reformatted;
    b.format = "0.0";
    b.integerDigits = 1;
    b.range.decimals = 1;
    b.itemName = "繰り返し注入工の補正係数";
    return b;
}

// Boxes are tied to the pages by name only. Each name must equal the one in Pages letter for
// letter, including mixed case such as "imTMachineMoveZ", and its page number must be the page
// that shows it.
void AddBoxes(RateEditorDescription& d)
{
    d.boxes.push_back(Base("cboDigZ", 1, kRsi + "Sakukou.Zappi"));
    d.boxes.push_back(Rate("imtDigZ", 1, kRsi + "Sakukou.Zappi", "削孔工の諸雑費率"));
    d.boxes.push_back(Base("cboProcZ", 3, kRsi + "Kumitate.Zappi"));
    d.boxes.push_back(Rate("imtProcZ", 3, kRsi + "Kumitate.Zappi", "組立・加工、挿入工の諸雑費率"));
    d.boxes.push_back(Base("cboPourZ", 4, kRsi + "Chunyu.Zappi"));
    d.boxes.push_back(Rate("imtPourZ", 4, kRsi + "Chunyu.Zappi", "注入打設工の諸雑費率"));
    d.boxes.push_back(Base("cboFixZ", 5, kRsi + "Kinchou.Zappi"));
    d.boxes.push_back(Rate("imtFixZ", 5, kRsi + "Kinchou.Zappi", "緊張・定着・頭部処理工の諸雑費率"));
    d.boxes.push_back(Base("cboInjectionPipeZ", 6, kRsi + "InjPipe.Zappi"));
    d.boxes.push_back(
        Rate("imtInjectionPipeZ", 6, kRsi + "InjPipe.Zappi", "インジェクションパイプ組立・挿入工の諸雑費率"));
    d.boxes.push_back(CorrectionFactor());
    d.boxes.push_back(Base("cboRepeatPourZ", 7, kRsi + "RepeatPour.Zappi"));
    d.boxes.push_back(Rate("imtRepeatPourZ", 7, kRsi + "RepeatPour.Zappi", "繰り返し注入工の諸雑費率", false));
    d.boxes.push_back(Base("CboMachineMoveZ", 8, kRsi + "Isetsu.Zappi"));
    d.boxes.push_back(Rate("imTMachineMoveZ", 8, kRsi + "Isetsu.Zappi", "ボーリングマシン移設工の諸雑費率", false));
    // A number box of its own that takes 0.1 to 999.9 only.
    RateBox day = Amount("imTAshibaDay", 8, kRsi + "Ashiba.sglSekouryou", {0.1f, 999.9f, 1});
    // Set before the push_back, because the vector takes a copy.
    day.itemName = "足場工の日当たり施工量";
    d.boxes.push_back(day);
    d.boxes.push_back(Base("CboAshibaZ", 8, kRsi + "Ashiba.Zappi"));
    d.boxes.push_back(Rate("imTAshibaZ", 8, kRsi + "Ashiba.Zappi", "足場工（設置・撤去）の諸雑費率", false));
    // This rate applies to the whole anchor work, so it has no base choice box; the page prints a
    // fixed base text before it.
    d.boxes.push_back(Rate("imtAncZ", 8, kRsi + "Zappi", "アンカー工の諸雑費率"));
}

// The position in this vector is the page number that the grids and boxes carry, so inserting a
// page means renumbering them too.
std::vector<RatePage> Pages()
{
    std::vector<RatePage> pages(9);
    pages[0].tab = "編成人員";
    pages[0].blocks = {Block({}, {Line({RateTextPiece("(人/日)")}), Line({RateGridPiece("sprHenseiAnc")})})};
    pages[1].tab = "削孔工1";
    pages[1].blocks = {
        Block({}, {Line({RateTextPiece("削孔歩掛"), RateTextPiece("(日/10m)")}), Line({RateGridPiece("sprDig")}),
                   Line({RateTextPiece("・削孔工の諸雑費率")}), MiscLine("cboDigZ", "imtDigZ")})};
    pages[2].tab = "削孔工2";
    // The names of these two grids are not set in this namespace: Describe obtains the grids from
    // ToolWearGrid with 0 and 1, and the pieces must match the names it gives them. The same goes
    // for "sprPourExt" and "sprAshiba".
    pages[2].blocks = {
        Block({}, {Line({RateTextPiece("損耗率")}), Line({RateTextPiece("[単管]"), RateTextPiece("(削孔10m当り)")}),
                   Line({RateGridPiece("sprPipe0")}), Line({RateTextPiece("[二重管]"), RateTextPiece("(削孔10m当り)")}),
                   Line({RateGridPiece("sprPipe1")})})};
    pages[3].tab = "　加工・組立　 挿入工";
    pages[3].blocks = {
        Block({}, {Line({RateTextPiece("組立・加工、挿入歩掛"), RateTextPiece("(日/10本)")}),
                   Line({RateGridPiece("sprProc")}), Line({RateTextPiece("・削孔長による補正(上記値に加算)")}),
                   Line({RateGridPiece("sprProcCorr")}), Line({RateTextPiece("・組立・加工、挿入工の諸雑費率")}),
                   MiscLine("cboProcZ", "imtProcZ")})};
    pages[4].tab = "注入打設工";
    pages[4].blocks = {
        Block({}, {Line({RateTextPiece("注入打設歩掛"), RateTextPiece("(m3/日)")}), Line({RateGridPiece("sprPour")}),
                   Line({RateTextPiece("・注入体積割増率")}), Line({RateGridPiece("sprPourExt")}),
                   Line({RateTextPiece("・注入打設工の諸雑費率")}), MiscLine("cboPourZ", "imtPourZ")})};
    pages[5].tab = "　緊張・定着　 頭部処理工";
    pages[5].blocks = {
        Block({}, {Line({RateTextPiece("緊張・定着・頭部処理工の歩掛"), RateTextPiece("(日/10本)")}),
                   Line({RateGridPiece("sprFix")}),
                   Line({RateTextPiece("※オイルキャップによる防錆処理を行わない場合は、補正係数（-0.3）を加算する。")}),
                   Line({RateTextPiece("・緊張・定着・頭部処理工の諸雑費率")}), MiscLine("cboFixZ", "imtFixZ")})};
    pages[6].tab = "ｲﾝｼﾞｪｸｼｮﾝﾊﾟｲﾌﾟ組立・挿入";
    // The rule for the pipe type is shown as text only. An inner diameter of exactly 60 mm belongs
    // to the 40 and 50 type.
    pages[6].blocks = {
        Block({}, {Line({RateTextPiece("インジェクションパイプ組立・挿入歩掛"), RateTextPiece("(日/10本)")}),
                   Line({RateGridPiece("sprInjectionPipeBuga")}),
                   Line({RateTextPiece("※インジェクションパイプ種別は、以下のように判定します。")}),
                   Line({RateTextPiece("dt ≦ 60mm　・・・ 40、50タイプ")}),
                   Line({RateTextPiece("dt ＞ 60mm　・・・ 65、75タイプ")}),
                   Line({RateTextPiece("dt ：　インジェクションパイプ内径(mm)")}),
                   Line({RateTextPiece("・インジェクションパイプ組立・挿入工の補正係数")}),
                   Line({RateGridPiece("sprInjectionPipeCorr")}),
                   Line({RateTextPiece("・インジェクションパイプ組立・挿入工の諸雑費率")}),
                   MiscLine("cboInjectionPipeZ", "imtInjectionPipeZ")})};
    pages[7].tab = "繰り返し注入";
    pages[7].blocks = {Block(
        {}, {Line({RateTextPiece("繰り返し注入工歩掛"), RateTextPiece("(日/10m3)")}),
             Line({RateGridPiece("sprRepeatPour")}),
             Line({RateTextPiece("補正係数"), RateBoxPiece("imtRepeatPourHosei"), RateHookPiece("TvFlatBtnComment")}),
             Line({RateTextPiece("・繰り返し注入工の諸雑費率")}), MiscLine("cboRepeatPourZ", "imtRepeatPourZ")})};
    pages[8].tab = "移設・足場 その他";
    pages[8].blocks = {
        Block("ボーリングマシン移設工", {Line({RateGridPiece("sprMachineMove"), RateTextPiece("(回/日)")}),
                                         Line({RateTextPiece("・ボーリングマシン移設工の諸雑費率")}),
                                         MiscLine("CboMachineMoveZ", "imTMachineMoveZ")}),
        Block("足場工（設置・撤去） ",
              {Line({RateGridPiece("sprAshiba"), RateTextPiece("(100空m3当り)")}),
               Line({RateTextPiece("日当たり施工量"), RateBoxPiece("imTAshibaDay"), RateTextPiece("(空m3/日)")}),
               Line({RateTextPiece("・足場工（設置・撤去） の諸雑費率")}), MiscLine("CboAshibaZ", "imTAshibaZ")}),
        Block("アンカー工の諸雑費率",
              {Line({RateTextPiece("工費合計　の"), RateBoxPiece("imtAncZ"), RateTextPiece("(%)")})})};
    return pages;
}

RateEditorDescription Describe()
{
    RateEditorDescription d;
    d.formName = "frmBugaARSI";
    d.caption = "歩掛設定―アンカー工(RSIグラウンドアンカー工)";
    d.source = "ｱﾝｶｰ工(RSIｸﾞﾗｳﾝﾄﾞｱﾝｶｰ工)";
    d.sections = {RateSection::AncRSI};
    d.pageObjectName = "PicBugaA1";
    d.widthTwips = 11505;
    d.heightTwips = 7515;
    d.saveQuestion = RateSaveQuestion::NamingFile;
    d.pages = Pages();
    // Held in a local so that its delete key can be switched off before it enters the grid list.
    RateGrid machineMove = OneValue("sprMachineMove", 8, "名称", "日当たり施工量", "ボーリングマシン移設",
                                    kRsi + "Isetsu.sglNouritsu", {0.0f, 9.9f, 1});
    machineMove.deleteKey = false;
    // The list runs in page order, from the crews on page 0 to the scaffold on page 8. Every grid
    // must have a piece of the same name in Pages.
    d.grids = {Crews(),
               Drilling(),
               ToolWearGrid(kRsi + "Sakukou", 0, 2),
               ToolWearGrid(kRsi + "Sakukou", 1, 2),
               ProductTable("sprProc", 3, "Kumitate", 2, {0.01f, 9.99f, 2}),
               LengthCorrection("sprProcCorr", 3, "Kumitate.Hosei", "10m 以下", "20m 超え"),
               OneValue("sprPour", 4, "名称", "日当たり施工量", "グラウト注入打設", kRsi + "Chunyu.sglNouritsu",
                        {0.0f, 9.9f, 1}),
               BindPourExtraGrid("AncRSI", 4),
               ProductTable("sprFix", 5, "Kinchou", 1, {0.1f, 9.9f, 1}),
               PipeRates(),
               LengthCorrection("sprInjectionPipeCorr", 6, "InjPipe.sglHosei", "10m 以内", "20m 超え "),
               RepeatPour(),
               machineMove,
               ScaffoldGrid(kRsi, 8)};
    AddBoxes(d);
    return d;
}

} // namespace rate_rsi

const RateEditorDescription& RsiRateEditor()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // The language makes this first construction happen once even with several threads.
    static const RateEditorDescription description = rate_rsi::Describe();
    return description;
}

} // namespace tarvek::estimate
