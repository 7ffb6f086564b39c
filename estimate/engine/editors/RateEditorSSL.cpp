// frmBugaA5: the rates of SSL anchors (bits "M型" and "P型") and QSA anchors.

#include "estimate/engine/editors/RateDescriptionKit.h"

namespace tarvek::estimate {

namespace rate_ssl {

using namespace rate_kit;

// The trailing dot belongs to the prefix, so a member name is appended directly: kSsl + "Zappi"
// gives AncA5.Zappi. A call that needs a path without a closing dot adds the member itself, as in
// kSsl + "Sakukou".
const std::string kSsl = "AncA5.";

// Sixteen rows over two layouts of stored data: rows 1 to 12 pair six diameters with two pipe
// kinds under one array, rows 13 to 16 hold one crew each for four further works. The three
// heading columns are numbered -2, -1 and 0, so the value columns still start at 1.
RateGrid Crews()
{
    RateGrid g = Grid("sprHenseiAnc", RateGridFamily::Crew, 0, 16, 3, 1, 3);
    Text(g, 0, -2, "条件", 1, 3);
    ColumnTexts(g, 1, RateWorkerHeads());
    Text(g, 1, -2, "削孔工", 12);
    Text(g, 1, -1, "単管", 6);
    Text(g, 7, -1, "二重管", 6);
    // Six diameter names serve twelve rows. Row 7 gives index (7 - 1) % 6 = 0, so the double-pipe
    // half starts again with the name of row 1.
    for (int row = 1; row <= 12; ++row)
        Text(g, row, 0, RateDiameterNames()[static_cast<std::size_t>((row - 1) % 6)]);
    // works and parts are parallel lists: index i supplies both the heading and the reference of
    // row 13 + i. Reordering one alone would put a heading over another work's values; i = 2 has
    // to stay 緊張 in the first and Kinchou in the second.
    const char* works[4] = {"挿入工", "注入打設工", "緊張・定着・頭部処理工", "ボーリングマシン移設"};
    const char* parts[4] = {"Sounyu", "Chunyu", "Kinchou", "Isetsu"};
    for (int i = 0; i < 4; ++i)
        Text(g, 13 + i, -2, works[i], 1, 3);
    for (int col = 1; col <= 3; ++col) {
        // Worker entries count from 0 while grid columns count from 1, so column 1 reads
        // sglVal[0].
        const std::string worker = ".sglVal[" + N(col - 1) + "]";
        for (int row = 1; row <= 12; ++row) {
            const bool single = row <= 6;
            // The stored diameter counts from 1 in both halves: row 6 is diameter 6 of the single
            // pipe, row 7 diameter 1 of the double pipe.
            const int diameter = single ? row : row - 6;
            // The single-pipe crews and the largest double-pipe one need someone.
            const float low = single || row == 12 ? 0.1f : 0.0f;
            // Diameter comes first, pipe kind second. Row 12, column 3 becomes
            // AncA5.Sakukou.Hensei[6][1].sglVal[2] with a lowest value of 0.1, while row 11 beside
            // it accepts 0.
            Cell(g, row, col, kSsl + "Sakukou.Hensei[" + N(diameter) + "][" + N(single ? 0 : 1) + "]" + worker,
                 {low, 9.9f, 1});
        }
        // These four crews may be zero for any worker, so their lower bound is 0 throughout.
        for (int i = 0; i < 4; ++i)
            Cell(g, 13 + i, col, kSsl + parts[i] + ".Hensei" + worker, {0.0f, 9.9f, 1});
    }
    return g;
}

// Two works share one grid: rows 1 to 4 edit Kakou.Hensei[1] to [4], rows 5 and 6 edit
// Kakei.Hensei[1] and [2]. The names 35M and 70M therefore occur twice, each time for a different
// array.
RateGrid EnlargementCrews()
{
    RateGrid g = Grid("sprHenseiAncKakukou", RateGridFamily::Crew, 1, 6, 3, 1, 3);
    Text(g, 0, -2, "条件", 1, 3);
    ColumnTexts(g, 1, RateWorkerHeads());
    Text(g, 1, -2, "拡孔工", 4);
    Text(g, 1, -1, "M型", 2);
    Text(g, 3, -1, "P型", 2);
    Text(g, 5, -2, "拡径工", 2);
    Text(g, 5, -1, "M型", 2);
    RowTexts(g, 1, {"35M", "70M", "P300", "P400", "35M", "70M"});
    for (int row = 1; row <= 6; ++row)
        for (int col = 1; col <= 3; ++col) {
            // Row 5 restarts the count at 5 - 4 = 1 in the second array. A row inserted above it
            // would have to move both the limit 4 and this offset.
            const std::string ref =
                row <= 4 ? kSsl + "Kakou.Hensei[" + N(row) + "]" : kSsl + "Kakei.Hensei[" + N(row - 4) + "]";
            Cell(g, row, col, ref + ".sglVal[" + N(col - 1) + "]", {0.1f, 9.9f, 1});
        }
    return g;
}

RateGrid Drilling()
{
    RateGrid g = Grid("sprDig", RateGridFamily::DiameterSoil, 2, 12, 9, 1, 2);
    Text(g, 0, -1, "削孔径", 1, 2);
    ColumnTexts(g, 1, RateSoils());
    Text(g, 1, -1, "単管", 6);
    Text(g, 7, -1, "二重管", 6);
    for (int row = 1; row <= 12; ++row)
        Text(g, row, 0, RateDiameterNames()[static_cast<std::size_t>((row - 1) % 6)]);
    // The sixth diameter of either pipe kind is hidden here, though the crew grid shows it. Its
    // cells are still described below, so hiding does not shift the row numbers the references are
    // computed from.
    g.hiddenRows = {6, 12};
    for (int row = 1; row <= 12; ++row)
        for (int col = 1; col <= 9; ++col) {
            const bool single = row <= 6;
            // The single pipe does not drill rock.
            if (single && col >= 7) {
                Closed(g, row, col);
                continue;
            }
            const int diameter = single ? row : row - 6;
            // Soil column 1 maps to sglVal[2], hence col + 1. Row 9, column 7 gives
            // AncA5.Sakukou.Buga[3][1][0].sglVal[8].
            Cell(g, row, col,
                 kSsl + "Sakukou.Buga[" + N(diameter) + "][" + N(single ? 0 : 1) + "][0].sglVal[" + N(col + 1) + "]",
                 {0.01f, 9.99f, 2});
        }
    return g;
}

// Hole enlargement by bit: only the soils and sizes the association rates
// give are open; the rest is kept as stored.
RateGrid Enlargement()
{
    RateGrid g = Grid("sprWDig2", RateGridFamily::Table, 4, 12, 11);
    // Columns 1 and 2 carry heading texts; 3 is the first column with value cells.
    g.clearFromCol = 3;
    // Columns 2, 3, 4 and 9 stay visible: the type name, clay, sand and soft rock. Column 1 is
    // hidden together with its M型 and P型 texts, so the rows are told apart by the type name alone.
    g.hiddenCols = {0, 1, 5, 6, 7, 8, 10, 11};
    // Rows 2, 3, 10 and 11 remain, which are 35M, 70M, P300 and P400.
    g.hiddenRows = {1, 4, 5, 6, 7, 8, 9, 12};
    Text(g, 0, 1, "形式");
    Text(g, 0, 2, "種別");
    Text(g, 0, 3, "粘性土");
    Text(g, 0, 4, "砂質土");
    Text(g, 0, 6, "礫質土");
    Text(g, 0, 8, "玉石  混り土");
    Text(g, 0, 9, "軟岩");
    Text(g, 0, 11, "硬岩");
    Text(g, 3, 1, "M型");
    Text(g, 11, 1, "P型");
    // The row fixes the stored size, and that index differs from the crew grid: 35M is size 2 here
    // but Hensei[1] there, and P300 in row 10 is size 4 but Hensei[3] there.
    Text(g, 2, 2, "35M");
    Text(g, 3, 2, "70M");
    Text(g, 5, 2, "130M");
    Text(g, 10, 2, "P300");
    Text(g, 11, 2, "P400");
    // Hidden rows and columns get their cells too, so the whole table is tied to its references.
    for (int row = 1; row <= 12; ++row)
        for (int col = 3; col <= 11; ++col) {
            const int bit = row <= 6 ? 0 : 1;
            const int size = row <= 6 ? row : row - 6;
            // Column 3 maps to sglVal[2], hence col - 1. Row 10, column 9 (P300 in soft rock)
            // gives AncA5.Kakou.Buga[4][1].Val[0].sglVal[8], the same soil entry that column 7 of
            // the drilling grid uses.
            Cell(g, row, col, kSsl + "Kakou.Buga[" + N(size) + "][" + N(bit) + "].Val[0].sglVal[" + N(col - 1) + "]",
                 {0.01f, 99.99f, 2});
        }
    // The M型 rows are locked for clay and sand, which leaves soft rock as their one open visible
    // column.
    for (int row = 1; row <= 6; ++row) {
        Lock(g, row, 3);
        Lock(g, row, 4);
    }
    // P400 is locked for sand and soft rock and stays open for clay; P300 above it has all three
    // visible soils open.
    Lock(g, 11, 4);
    Lock(g, 11, 9);
    return g;
}

// Three materials for each of two bit kinds, one soil per column. An extra unit column pushes the
// soils one place to the right of the Enlargement grid, so the column offset is 2 here instead of
// 1.
RateGrid EnlargementWear()
{
    RateGrid g = Grid("sprWDigPipe", RateGridFamily::ToolWear, 4, 6, 12);
    g.clearFromCol = 4;
    g.hiddenCols = {0, 6, 7, 8, 9, 11, 12};
    ColumnTexts(g, 1, {"種別", "拡孔材料", "単位"});
    Text(g, 0, 4, "粘性土");
    Text(g, 0, 5, "砂質土");
    Text(g, 0, 7, "礫質土");
    Text(g, 0, 9, "玉石  混り土");
    Text(g, 0, 10, "軟岩");
    Text(g, 0, 12, "硬岩");
    Text(g, 1, 1, "M型", 3);
    Text(g, 4, 1, "P型", 3);
    const char* materials[3] = {"拡孔ビット", "カッターセット", "コアチューブ"};
    const char* units[3] = {"体", "組", "本"};
    for (int row = 1; row <= 6; ++row) {
        const int bit = row <= 3 ? 0 : 1;
        // Materials repeat every three rows: row 5 gives (5 - 1) % 3 = 1 with bit 1, so it edits
        // Val[1][1]. The material index comes before the bit index, and materials and units must
        // keep the same order.
        const int material = (row - 1) % 3;
        Text(g, row, 2, materials[material]);
        Text(g, row, 3, units[material]);
        for (int col = 4; col <= 12; ++col)
            Cell(g, row, col, kSsl + "Kakou.Sonmou.Val[" + N(material) + "][" + N(bit) + "].sglVal[" + N(col - 2) + "]",
                 {0.01f, 99.99f, 2});
    }
    // Clay and sand are locked for the M型 materials, matching the locks on the M型 rates.
    for (int row = 1; row <= 3; ++row) {
        Lock(g, row, 4);
        Lock(g, row, 5);
    }
    for (int row = 4; row <= 6; ++row)
        Lock(g, row, 12);
    return g;
}

// Builds a grid with a single value cell, its heading above and its row name to the left.
RateGrid OneValue(std::string name, RateGridFamily family, int page, const std::string& corner,
                  const std::string& column, const std::string& row, std::string ref, RateRange range)
{
    RateGrid g = Grid(std::move(name), family, page, 1, 1);
    // An empty corner leaves the top left cell without a text, as sprProc does by passing {}.
    if (!corner.empty())
        Text(g, 0, 0, corner);
    Text(g, 0, 1, column);
    Text(g, 1, 0, row);
    Cell(g, 1, 1, std::move(ref), range);
    return g;
}

RateGrid Expansion()
{
    RateGrid g = Grid("sprWKei", RateGridFamily::Amount, 4, 5, 1);
    Text(g, 0, 0, "種別");
    Text(g, 0, 1, "拡径歩掛");
    RowTexts(g, 1, {"35M", "70M", "130M", "P300", "P400"});
    // Only 35M and 70M are shown, the same two types that have an enlargement crew in rows 5 and 6
    // of sprHenseiAncKakukou. The other three keep their rows because the row number is the stored
    // index.
    g.hiddenRows = {3, 4, 5};
    for (int row = 1; row <= 5; ++row)
        Cell(g, row, 1, kSsl + "Kakei.Nouritsu[" + N(row) + "]", {0.01f, 9.99f, 2});
    return g;
}

// The surcharge factors of the two parts: entry 2 of each row, the one the
// estimate prices the grout with.
RateGrid PourExtra()
{
    RateGrid g = Grid("sprPourExt", RateGridFamily::Correction, 5, 2, 1);
    Text(g, 0, 1, "割増率");
    RowTexts(g, 1, {"定着部・自由長部", "パッカー部"});
    for (int row = 1; row <= 2; ++row)
        Cell(g, row, 1, kSsl + "Chunyu.Warimashi[" + N(row - 1) + "].sglVal[2]", {0.1f, 9.9f, 1});
    return g;
}

RateGrid Tensioning()
{
    RateGrid g = Grid("sprFix", RateGridFamily::Amount, 5, 1, 4);
    Text(g, 0, 0, "設計荷重");
    ColumnTexts(g, 1, {"400kN\n未満", "1300kN\n未満", "2000kN  未満", "2000kN   以上"});
    Text(g, 1, 0, "施工日数");
    // The two classes from 1300kN upwards are hidden, yet their cells still refer to Nouritsu[3]
    // and Nouritsu[4].
    g.hiddenCols = {3, 4};
    for (int col = 1; col <= 4; ++col)
        Cell(g, 1, col, kSsl + "Kinchou.Nouritsu[" + N(col) + "]", {0.1f, 9.9f, 1});
    return g;
}

std::vector<RatePage> Pages()
{
    // The index in this vector is the page number that the grids and boxes carry: sprWDig2 is made
    // with page 4 and placed in pages[4]. Pieces find their grid or box by name, so a rename has
    // to be made in both places.
    std::vector<RatePage> pages(7);
    pages[0].tab = "編成人員1";
    pages[0].blocks = {Block({}, {Line({RateTextPiece("(人/日)")}), Line({RateGridPiece("sprHenseiAnc")})})};
    pages[0].focusOrder = {"sprHenseiAnc"};
    pages[1].tab = "編成人員2";
    pages[1].blocks = {Block({}, {Line({RateTextPiece("(人/日)")}), Line({RateGridPiece("sprHenseiAncKakukou")})})};
    pages[1].focusOrder = {"sprHenseiAncKakukou"};
    pages[2].tab = "削孔工1";
    pages[2].blocks = {
        Block({}, {Line({RateTextPiece("削孔歩掛"), RateTextPiece("(日/10m)")}), Line({RateGridPiece("sprDig")}),
                   Line({RateTextPiece("・削孔工の諸雑費率")}),
                   Line({RateTextPiece("労務費＋機械運転費 の"), RateBoxPiece("imtDigZ"), RateTextPiece("(%)")})})};
    pages[2].focusOrder = {"sprDig"};
    pages[3].tab = "削孔工2";
    pages[3].blocks = {
        Block({}, {Line({RateTextPiece("損耗率")}), Line({RateTextPiece("[単管]"), RateTextPiece("(削孔10m当り)")}),
                   Line({RateGridPiece("sprPipe0")}), Line({RateTextPiece("[二重管]"), RateTextPiece("(削孔10m当り)")}),
                   Line({RateGridPiece("sprPipe1")})})};
    pages[3].focusOrder = {"sprPipe0"};
    pages[4].tab = "拡孔工,拡径工";
    pages[4].label = "拡孔、拡径、挿入工";
    pages[4].labelName = "Label1";
    pages[4].blocks = {
        Block("拡孔工",
              {Line({RateTextPiece("・拡孔歩掛"), RateTextPiece("(日/10m)")}), Line({RateGridPiece("sprWDig2")}),
               Line({RateTextPiece("・拡孔材料損耗量"), RateTextPiece("(拡孔10m当り)")}),
               Line({RateGridPiece("sprWDigPipe")}), Line({RateTextPiece("・拡孔工の諸雑費率")}),
               Line({RateTextPiece("労務費＋機械運転費 の"), RateBoxPiece("imtWDigZ"), RateTextPiece("(%)")})}),
        Block("挿入工",
              {Line({RateTextPiece("・挿入歩掛"), RateTextPiece("(日/10本)")}), Line({RateGridPiece("sprProc")})}),
        Block("拡径工",
              {Line({RateTextPiece("・拡径歩掛"), RateTextPiece("(日/10本)")}), Line({RateGridPiece("sprWKei")})})};
    pages[4].focusOrder = {"sprWDig2"};
    pages[5].tab = "注入、緊張定着";
    pages[5].blocks = {
        Block("注入打設工", {Line({RateTextPiece("・注入打設歩掛"), RateTextPiece("(m3/日)")}),
                             Line({RateGridPiece("sprPour")}), Line({RateTextPiece("・注入体積割増率")}),
                             Line({RateGridPiece("sprPourExt")}), Line({RateTextPiece("・注入打設工の諸雑費率")}),
                             Line({RateTextPiece("労務費 の"), RateBoxPiece("imtPourZ"), RateTextPiece("(%)")})}),
        Block("緊張・定着・頭部処理工",
              {Line({RateTextPiece("・緊張定着歩掛"), RateTextPiece("(日/10本)")}), Line({RateGridPiece("sprFix")}),
               Line({RateTextPiece("・緊張・定着・頭部処理工の諸雑費率")}),
               Line({RateTextPiece("労務費 の"), RateBoxPiece("imtFixZ"), RateTextPiece("(%)")})})};
    pages[5].focusOrder = {"sprPour"};
    pages[6].tab = "移設";
    pages[6].label = "移設・足場 その他";
    pages[6].labelName = "Label6";
    // Each MiscLine names a base box and a rate box, and AddBoxes must create both under exactly
    // these names on page 6.
    pages[6].blocks = {
        Block("ボーリングマシン移設工",
              {Line({RateTextPiece("・ボーリングマシン移設 歩掛"), RateTextPiece("(回/日)")}),
               Line({RateGridPiece("sprMachineMove")}), Line({RateTextPiece("・ボーリングマシン移設工の諸雑費率")}),
               MiscLine("CboMachineMoveZ", "imTMachineMoveZ")}),
        Block("足場工（設置・撤去）",
              {Line({RateTextPiece("・足場工（設置・撤去） 歩掛"), RateTextPiece("(100空m3当り)")}),
               Line({RateGridPiece("sprAshiba")}),
               Line({RateTextPiece("日当たり施工量"), RateBoxPiece("imTAshibaDay"), RateTextPiece("(空m3/日)")}),
               Line({RateTextPiece("・足場工（設置・撤去）の諸雑費率")}), MiscLine("CboAshibaZ", "imTAshibaZ")}),
        Block("アンカー工の諸雑費率",
              {Line({RateTextPiece("工費合計　の"), RateBoxPiece("imtAncZ"), RateTextPiece("(%)")})})};
    // Straight to the relocation grid: passing through 工費合計 would run
    // its check on every visit of the page.
    pages[6].focusOrder = {"sprMachineMove"};
    return pages;
}

// The rate boxes without a leaving check keep what is typed: no range, a
// text that is not a number saved as no value; only a number no Single holds
// is refused, named by the box.
RateBox FreeRate(std::string name, int page, const std::string& zappi, std::string itemName)
{
    RateBox b;
    b.name = std::move(name);
    b.page = page;
    b.ref = zappi + ".sglRitu";
    b.display = RateDisplay::WholeNumber;
    // This leaving mode goes with the range being left without limits of its own; only its
    // decimals are set below.
    b.leave = RateBoxLeave::AsTyped;
    b.format = "0";
    b.integerDigits = 2;
    b.range.decimals = 0;
    b.itemName = std::move(itemName);
    return b;
}

// Appends the boxes in page order. Those on page 2, 5 and 6 that edit a surcharge pair a base with
// a rate from one Zappi record, while imtWDigZ has a rate only.
void AddBoxes(RateEditorDescription& d)
{
    // The three bases of these pairs are never shown (their pages show fixed
    // texts): they keep the stored base and name the checks' item.
    AddRateMiscBoxes(d, 2, "cboDigZ", "imtDigZ", kSsl + "Sakukou.Keisu[0].Zappi");
    d.boxes.push_back(FreeRate("imtWDigZ", 4, kSsl + "Kakou.Zappi[0]", "拡孔工の諸雑費率"));
    AddRateMiscBoxes(d, 5, "cboPourZ", "imtPourZ", kSsl + "Chunyu.Zappi");
    AddRateMiscBoxes(d, 5, "cboFixZ", "imtFixZ", kSsl + "Kinchou.Zappi");
    // Base takes the Zappi record itself, and FreeRate adds .sglRitu to the same path, so the two
    // boxes edit one record.
    d.boxes.push_back(Base("CboMachineMoveZ", 6, kSsl + "Isetsu.Zappi"));
    d.boxes.push_back(FreeRate("imTMachineMoveZ", 6, kSsl + "Isetsu.Zappi", "ボーリングマシン移設工の諸雑費率"));
    // A number box of its own that takes 0.1 to 999.9 only.
    RateBox day = Amount("imTAshibaDay", 6, kSsl + "Ashiba.sglSekouryou", {0.1f, 999.9f, 1});
    // The item name has to be set before push_back, which stores a copy of the box.
    day.itemName = "足場工の日当たり施工量";
    d.boxes.push_back(day);
    d.boxes.push_back(Base("CboAshibaZ", 6, kSsl + "Ashiba.Zappi"));
    d.boxes.push_back(FreeRate("imTAshibaZ", 6, kSsl + "Ashiba.Zappi", "足場工（設置・撤去）の諸雑費率"));
    // Unlike the FreeRate boxes, this one runs a check when it is left, which is why the page's
    // focus order passes it by.
    AddRateBox(d, 6, "imtAncZ", kSsl + "Zappi", "工費合計");
}

RateEditorDescription Describe()
{
    RateEditorDescription d;
    d.formName = "frmBugaA5";
    d.caption = "歩掛設定―アンカー工(SSL,QSAアンカー)";
    d.source = "ｱﾝｶｰ工(SSLアンカー協会)";
    d.sections = {RateSection::AncA5};
    d.pageObjectName = "PicBugaA1";
    // Twips count 1440 to the inch, so the form is 7.25 inches wide.
    d.widthTwips = 10440;
    d.heightTwips = 7230;
    d.pages = Pages();
    // The position in this list matters, because one grid is addressed by its index further down.
    // Counting from 0, the two tool wear grids are 3 and 4, sprProc is 7 and sprMachineMove is 12.
    d.grids = {Crews(),
               EnlargementCrews(),
               Drilling(),
               ToolWearGrid(kSsl + "Sakukou", 0, 3),
               ToolWearGrid(kSsl + "Sakukou", 1, 3),
               Enlargement(),
               EnlargementWear(),
               OneValue("sprProc", RateGridFamily::Amount, 4, {}, "歩掛", "二重防食", kSsl + "Sounyu.Nouritsu[1]",
                        {0.0f, 9.9f, 1}),
               Expansion(),
               OneValue("sprPour", RateGridFamily::Amount, 5, "名称", "日当たり施工量", "グラウト注入打設",
                        kSsl + "Chunyu.sglNouritsu", {0.0f, 9.9f, 1}),
               PourExtra(),
               Tensioning(),
               OneValue("sprMachineMove", RateGridFamily::Amount, 6, "名称", "日当たり施工量", "ボーリングマシン移設",
                        kSsl + "Isetsu.sglNouritsu", {0.0f, 9.9f, 1}),
               ScaffoldGrid(kSsl, 6)};
    // Has to come after the list is filled, and the index must move along when a grid is added or
    // removed before this one; otherwise another grid would lose its delete key.
    d.grids[12].deleteKey = false; // sprMachineMove
    AddBoxes(d);
    return d;
}

} // namespace rate_ssl

// The description is built on the first call and the same object is returned from then on, so the
// reference stays valid and callers cannot alter it. The build reads kSsl, a global string, so the
// first call belongs after the start-up initialization of this unit's globals.
const RateEditorDescription& SslRateEditor()
{
    static const RateEditorDescription description = rate_ssl::Describe();
    return description;
}

} // namespace tarvek::estimate
