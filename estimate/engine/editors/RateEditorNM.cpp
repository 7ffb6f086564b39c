/*
 * Builds the description of the labour-rate editor for NM anchors: its grids, boxes, choices and
 * pages, and the place in the AncA3 section behind each value. It moves no rate itself; places are
 * texts such as "AncA3.Sakukou.sglKeisu[0]", which RateEditorModel resolves when it shows or
 * stores a value. In these texts {c} stands for the index of the column, and {choice} for the
 * present state of a choice. The grid builders run inside NmRateEditor(), which then adds the
 * boxes and lays everything out. Grids, boxes, choices and page lines find each other by name
 * only, so a renamed control must change everywhere it is quoted.
 */
#include "estimate/engine/editors/RateEditorDescription.h"
#include "estimate/engine/editors/RateGridFamilies.h"

#include <array>

namespace tarvek::estimate {

namespace nm_rates {
namespace {

// The product class the estimate reads the site assembly of NM anchors at;
// the editor shows it and keeps class 0 (the class of the old editor) equal.
constexpr int kNmProductClass = 17;

// Counted from 0 here, while the record counts load classes from 1: kLoads[0] heads the values at
// index 1.
const std::array<const char*, 3> kLoads{"400kN\n(40tf)\n以下", "700kN\n(70tf)\n以下", "700kN\n(70tf)\n超え"};

// Soil codes run from 2 to 10 in this editor and the name list starts at 0, so code 2 takes entry
// 0 and code 10 entry 8. There is no range check: a code below 2 would turn into a huge index.
std::string Soil(int code)
{
    return RateSoilNames()[static_cast<std::size_t>(code - 2)];
}

// Crew sizes by work. Drilling and moving have one row per diameter; the other works have a single
// row. Each row carries two heads, the work and its condition.
RateGrid CrewGrid()
{
    RateGridSpec s;
    s.name = "sprHenseiAnc";
    s.family = RateGridFamily::Crew;
    s.page = 0;
    s.corner = "工種";
    s.columnHeads = {"条件"};
    for (const std::string& w : RateWorkerHeads())
        s.columnHeads.push_back(w);
    // Indexes of the worker values within sglVal. The "条件" column has none, since it is filled by
    // the second head of each row.
    s.colIndex = {0, 1, 2};
    s.range = RateRange{0.0f, 9.9f, 1};
    AddRateDiameterRows(s, "削孔工", "AncA3.Sakukou.Hensei[{d}].sglVal[{c}]");
    AddRateDiameterRows(s, "移設工", "AncA3.Isetsu.Hensei[{d}].sglVal[{c}]");
    // The empty second head keeps the condition column in place for works not divided by diameter.
    // Kumitate.Hensei is an array like the drilling crews, but only element 0 is offered here.
    s.rows.push_back(RateRow({"テンドン現場組立加工工", ""}, "AncA3.Kumitate.Hensei[0].sglVal[{c}]"));
    s.rows.push_back(RateRow({"テンドン挿入工", ""}, "AncA3.Sounyu.Hensei.sglVal[{c}]"));
    s.rows.push_back(RateRow({"注入打設工", ""}, "AncA3.Chunyu.Hensei.sglVal[{c}]"));
    s.rows.push_back(RateRow({"緊張定着工", ""}, "AncA3.Kinchou.Hensei.sglVal[{c}]"));
    s.rows.push_back(RateRow({"頭部処理工", ""}, "AncA3.Toubu.Hensei.sglVal[{c}]"));
    RateGrid grid = BindRateGrid(s);
    // Works on the bound grid, so it has to follow BindRateGrid. The 6 is the number of diameter
    // rows under each head, the same six diameters DigGrid has as columns.
    SpanRateHeads(grid, {"削孔工", "移設工"}, 6);
    grid.clearFromCol = 2;
    return grid;
}

// Two kinds of coefficient in one grid: columns 1 to 6 depend on diameter and soil, column 7 on
// the soil alone. All seven are first bound to KeiKeisu, then column 7 is pointed at
// ChishitsuKeisu; without that step it would address KeiKeisu[7].
RateGrid DigGrid()
{
    RateGridSpec s;
    s.name = "sprDig";
    s.family = RateGridFamily::DiameterSoil;
    s.page = 1;
    s.headerRows = 2;
    s.columnHeads = RateDiameterNames();
    s.extraTexts.push_back(RateGridText{-1, 1, "削孔径係数（削孔径）", 1, 6});
    s.extraTexts.push_back(RateGridText{-1, 7, "削孔地質係数", 2, 1});
    s.colIndex = {1, 2, 3, 4, 5, 6, 7};
    // The minimum of 0.01 refuses a typed zero. An emptied cell is still accepted and stores the
    // no-value mark.
    s.range = RateRange{0.01f, 9.99f, 2};
    for (int soil = 2; soil <= 10; ++soil)
        s.rows.push_back(RateRow({Soil(soil)}, "AncA3.Sakukou.KeiKeisu[{c}].sglVal[" + std::to_string(soil) + "]"));
    // Grid rows count from 1 while the first soil is code 2, hence row + 1 below: row 1 reads
    // sglVal[2] and row 9 reads sglVal[10]. Inserting a row above the soils would shift every
    // geology coefficient.
    RateGrid grid = BindRateGrid(s);
    // The last column is the geology coefficient of the soil.
    for (RateCell& cell : grid.cells)
        if (cell.col == 7)
            cell.ref = "AncA3.Sakukou.ChishitsuKeisu.sglVal[" + std::to_string(cell.row + 1) + "]";
    return grid;
}

// Tool-loss coefficients by soil: SonmouKeisu[0] for single pipes and [1] for double pipes.
// Element [2] of the same array is indexed by drilling length instead and belongs to
// DigLengthGrid.
RateGrid TearGeoGrid()
{
    RateGridSpec s;
    s.name = "sprTearGeo";
    s.family = RateGridFamily::SoilList;
    s.page = 1;
    s.headerRows = 2;
    s.corner = "地質";
    s.columnHeads = {"単管", "二重管"};
    s.extraTexts.push_back(RateGridText{-1, 1, "削孔損耗地質係数", 1, 2});
    s.colIndex = {0, 1};
    s.range = RateRange{0.01f, 9.99f, 2};
    for (int soil = 2; soil <= 10; ++soil) {
        RateRowSpec row = RateRow({Soil(soil)}, "AncA3.Sakukou.SonmouKeisu[{c}].sglVal[" + std::to_string(soil) + "]");
        // Single pipes from boulders on: shown and kept, no entry.
        if (soil >= 7) {
            // Locked columns are grid columns counted from 1, not record indexes: 1 is "単管", whose
            // values lie in SonmouKeisu[0]. "二重管" stays open in these rows.
            row.lockedCols = {1};
            row.grey = true;
        }
        s.rows.push_back(row);
    }
    return BindRateGrid(s);
}

// Each row names its own place, so the rows may be reordered on screen without moving values. The
// number in sglKeisu must stay with its coefficient.
RateGrid DigCorrGrid()
{
    return BindRateListGrid("sprDigCorr", RateGridFamily::Correction, 1, "", "係数", RateRange{0.01f, 9.99f, 2},
                            {{"削孔方式係数(単管)", "AncA3.Sakukou.sglKeisu[0]"},
                             {"削孔方式係数(二重管)", "AncA3.Sakukou.sglKeisu[1]"},
                             {"削孔機械係数", "AncA3.Sakukou.sglKeisu[2]"},
                             {"作業条件による補正係数", "AncA3.Sakukou.sglKeisu[3]"}});
}

// Loss coefficients by drilling length. The classes count from 1 in the record, so "20m以下" is
// SonmouKeisu[2].sglVal[1] and "40m超え" sglVal[4].
RateGrid DigLengthGrid()
{
    const std::array<const char*, 4> classes{"20m以下", "30m以下", "40m以下", "40m超え"};
    std::vector<RateListRow> rows;
    for (int c = 1; c <= 4; ++c)
        rows.push_back({classes[static_cast<std::size_t>(c - 1)],
                        "AncA3.Sakukou.SonmouKeisu[2].sglVal[" + std::to_string(c) + "]"});
    return BindRateListGrid("sprDigLength", RateGridFamily::Correction, 2, "削孔長", "長さ係数",
                            RateRange{0.01f, 9.99f, 2}, rows);
}

// One row of values by design load. With `loads` 2 the 400kN head is dropped but the indexes still
// start at 1, so index 1 means "700kN以下" there and "400kN以下" with three loads. Any `loads` other
// than 2 gets the three heads, so pass only 2 or 3.
RateGrid LoadRowGrid(const std::string& name, int page, const std::string& rowHead, const std::string& pattern,
                     int loads, RateRange range)
{
    const std::vector<std::string> heads = loads == 2 ? std::vector<std::string>{kLoads[1], kLoads[2]}
                                                      : std::vector<std::string>{kLoads[0], kLoads[1], kLoads[2]};
    return BindRateRowGrid(name, RateGridFamily::Amount, page, "設計荷重", heads, RateIndexes(1, loads), rowHead,
                           pattern, range);
}

// Assembly rates by load, shown from product class 17 with class 0 as the fallback. The middle
// column, for example, refers to Buga[2][17], falls back to Buga[2][0], and an edit of it also
// spreads to class 0.
RateGrid ProcGrid()
{
    RateGrid grid =
        LoadRowGrid("sprProc", 3, "施行能率", "AncA3.Kumitate.Buga[{c}][" + std::to_string(kNmProductClass) + "]", 3,
                    RateRange{0.0f, 1.0f, 3});
    for (RateCell& cell : grid.cells) {
        // The column number can serve as the load index only because both count from 1 in this
        // grid.
        const std::string table = "AncA3.Kumitate.Buga[" + std::to_string(cell.col) + "]";
        cell.fallback = table + "[0]";
        cell.fanOut.push_back(RateFanOut{table + "[{}]", 0, 0});
        cell.fanOut.push_back(RateFanOut{table + "[{}]", kNmProductClass, kNmProductClass, true});
    }
    return grid;
}

// Insertion rates: the first index is the tendon length class (1 below 30m, 2 from 30m), the
// second the load class 1 to 3, and the third stays 0. Unlike the assembly rates, whose range
// starts at 0, a typed zero is refused here.
RateGrid InsGrid()
{
    RateGridSpec s;
    s.name = "sprIns";
    s.family = RateGridFamily::Table;
    s.page = 4;
    s.headerRows = 2;
    s.corner = " ";
    s.columnHeads = {kLoads[0], kLoads[1], kLoads[2]};
    s.extraTexts.push_back(RateGridText{-1, 1, "設計荷重", 1, 3});
    s.colIndex = {1, 2, 3};
    s.range = RateRange{0.001f, 1.0f, 3};
    s.rows.push_back(RateRow({"テンドン長 30m未満"}, "AncA3.Sounyu.Buga[1][{c}][0]"));
    s.rows.push_back(RateRow({"           30m以上"}, "AncA3.Sounyu.Buga[2][{c}][0]"));
    return BindRateGrid(s);
}

// The old editor heads the colluvium "崩質土" here.
RateGrid PourExtGrid()
{
    // Nine heads, as many as the soils 2 to 10 of the drilling grids and in soil order. They are
    // spelled out because one differs from the shared soil names.
    return BindPourExtraGrid("AncA3", 5,
                             {"粘性土", "砂質土", "崩質土", "礫質土", "砂礫", "玉石", "軟岩", "中硬岩", "硬岩"});
}

// A single rate with three decimals. The limits go into both the range and the check, from the
// same arguments, so the two can't disagree. The format has one integer digit, so `maximum` should
// stay below 10, as 1.0 and 9.999 do.
RateBox ValueBox(const std::string& name, int page, const std::string& ref, const std::string& item, float minimum,
                 float maximum, RateDisplay display)
{
    RateBox b;
    b.name = name;
    b.page = page;
    b.ref = ref;
    b.range = RateRange{minimum, maximum, 3};
    b.display = display;
    b.format = "0.000";
    b.integerDigits = 1;
    b.check = RateBoxCheck{item, {}, minimum, maximum, "0.000", 1, 3, 5};
    return b;
}

} // namespace
} // namespace nm_rates

const RateEditorDescription& NmRateEditor()
{
    using namespace nm_rates;
    using namespace rate_pieces;
    // Built on the first call and kept until the program ends. RateEditorModel holds the
    // description by reference, so it must not be a temporary or be rebuilt per call.
    static const RateEditorDescription description = [] {
        RateEditorDescription d;
        d.formName = "frmBugaA3";
        d.caption = "歩掛設定―アンカー工(NMグラウンド アンカー)";
        d.source = "NMｱﾝｶｰ工";
        d.sections = {RateSection::AncA3};
        d.pageObjectName = "picBugaA3";

        const std::vector<std::string> lengths{"20m以下", "30m以下", "40m以下", "40m超え"};
        // Two separate choices, so the single-pipe and double-pipe tables can show different
        // length classes at once. Both tables read Sonmou.Pair[{choice}], each through the choice
        // named in its own BindToolWearGrid call.
        d.choices.push_back(RateChoice{"cboDigL0", 2, lengths, 1});
        d.choices.push_back(RateChoice{"cboDigL1", 2, lengths, 1});

        d.grids.push_back(CrewGrid());
        d.grids.push_back(DigGrid());
        d.grids.push_back(TearGeoGrid());
        d.grids.push_back(DigCorrGrid());
        d.grids.push_back(DigLengthGrid());
        const std::string shank = "シャンクロッド(ハンマーサブ)";
        d.grids.push_back(BindToolWearGrid("sprPipe0", 2, "AncA3.Sakukou.Sonmou.Pair[{choice}]", 0,
                                           RateSinglePipeTools(shank), 6, "cboDigL0"));
        d.grids.push_back(BindToolWearGrid("sprPipe1", 2, "AncA3.Sakukou.Sonmou.Pair[{choice}]", 1,
                                           RateDoublePipeTools(shank), 10, "cboDigL1"));
        d.grids.push_back(ProcGrid());
        d.grids.push_back(InsGrid());
        d.grids.push_back(PourExtGrid());
        d.grids.push_back(
            LoadRowGrid("sprFix", 5, "標準能率", "AncA3.Kinchou.Nouritsu[{c}]", 3, RateRange{0.01f, 9.99f, 2}));
        // Head treatment has two load classes, split at 700kN; the fixing rates above have three.
        d.grids.push_back(
            LoadRowGrid("sprHead", 6, "施行能率", "AncA3.Toubu.Nouritsu[{c}]", 2, RateRange{0.1f, 9.9f, 1}));

        // Each work's misc rate is a pair of controls: the cost base (cbo...) and the rate
        // (imt...). RateMiscLine has to quote the same two names on the page given here.
        AddRateMiscBoxes(d, 2, "cboDigZ", "imtDigZ", "AncA3.Sakukou.Zappi");
        d.boxes.push_back(
            ValueBox("imtMove", 3, "AncA3.Isetsu.sglNouritsu", "移設能率", 0.001f, 1.0f, RateDisplay::Plain));
        AddRateMiscBoxes(d, 3, "cboMoveZ", "imtMoveZ", "AncA3.Isetsu.Zappi");
        AddRateMiscBoxes(d, 3, "cboProcZ", "imtProcZ", "AncA3.Kumitate.Zappi");
        AddRateMiscBoxes(d, 4, "cboInsZ", "imtInsZ", "AncA3.Sounyu.Zappi");
        d.boxes.push_back(
            ValueBox("imtPour", 5, "AncA3.Chunyu.sglNouritsu", "注入打設能率", 0.001f, 9.999f, RateDisplay::Aligned));
        AddRateMiscBoxes(d, 5, "cboPourZ", "imtPourZ", "AncA3.Chunyu.Zappi");
        AddRateMiscBoxes(d, 5, "cboFixZ", "imtFixZ", "AncA3.Kinchou.Zappi");
        AddRateMiscBoxes(d, 6, "cboHeadZ", "imtHeadZ", "AncA3.Toubu.Zappi");
        // The overall misc rate has no base choice: its base is fixed as the labour total, so only
        // the rate box is added.
        AddRateBox(d, 6, "imtAncZ", "AncA3.Zappi", "工費合計");

        // The order matters: the page numbers given to grids, boxes and choices above are
        // positions in this list, counted from 0. "sprProc" on page 3, for instance, belongs to
        // the fourth entry, so a page inserted in the middle means renumbering those after it.
        d.pages = {
            RatePage{"編成人員",
                     {},
                     {},
                     {RateBlock{{}, {RateLine{{G("sprHenseiAnc")}}, RateLine{{T("(人/日)")}}}}},
                     {"sprHenseiAnc"}},
            RatePage{"削孔工1",
                     {},
                     {},
                     {RateBlock{{},
                                {RateLine{{T("削孔地質係数、削孔径係数、削孔損耗地質係数")}},
                                 RateLine{{G("sprDig"), G("sprTearGeo")}},
                                 RateLine{{T("削孔方式係数、削孔機械係数、作業条件による補正係数")}},
                                 RateLine{{G("sprDigCorr")}}}}},
                     {"sprTearGeo", "sprDigCorr", "sprDig"}},
            RatePage{"削孔工2",
                     {},
                     {},
                     {RateBlock{{},
                                {RateLine{{T("削孔損耗長さ係数")}}, RateLine{{G("sprDigLength")}},
                                 RateLine{{T("削孔ツールス損耗率")}},
                                 RateLine{{T("[単管]"), T("削孔長"), C("cboDigL0"), T("(削孔10ｍ当り)")}},
                                 RateLine{{G("sprPipe0")}},
                                 RateLine{{T("[二重管]"), T("削孔長"), C("cboDigL1"), T("(削孔10ｍ当り)")}},
                                 RateLine{{G("sprPipe1")}}, RateMiscLine("・削孔工の諸雑費率", "cboDigZ", "imtDigZ")}}},
                     {"sprPipe0", "sprPipe1", "sprDigLength"}},
            RatePage{"",
                     "  移設工     組立・加工工",
                     "Label1_0",
                     {RateBlock{"移設工",
                                {RateLine{{T("・移設歩掛")}}, RateLine{{T("移設能率"), B("imtMove"), T("(日/回)")}},
                                 RateMiscLine("・ 移設工の諸雑費率", "cboMoveZ", "imtMoveZ")}},
                      RateBlock{"テンドン現場組立加工",
                                {RateLine{{T("・テンドン現場組立加工歩掛"), G("sprProc"), T("(日/10m)")}},
                                 RateMiscLine("・ テンドン現場組立加工工の諸雑費率", "cboProcZ", "imtProcZ")}}},
                     {"sprProc"}},
            RatePage{"挿入工",
                     {},
                     {},
                     {RateBlock{{},
                                {RateLine{{T("テンドン挿入能率"), G("sprIns"), T("(日/10m)")}},
                                 RateMiscLine("・ 挿入工の諸雑費率", "cboInsZ", "imtInsZ")}}},
                     {"sprIns"}},
            RatePage{
                "",
                "注入打設工緊張定着工",
                "Label1_1",
                {RateBlock{"注入打設工",
                           {RateLine{{T("・注入打設歩掛")}}, RateLine{{T("注入打設能率"), B("imtPour"), T("(日/m3)")}},
                            RateLine{{T("・ 注入材割増率"), G("sprPourExt")}},
                            RateMiscLine("・ 注入打設工の諸雑費率", "cboPourZ", "imtPourZ")}},
                 RateBlock{"緊張定着工",
                           {RateLine{{T("・緊張定着工歩掛"), G("sprFix"), T("(日/本)")}},
                            RateMiscLine("・ 緊張定着工の諸雑費率", "cboFixZ", "imtFixZ")}}},
                {"sprFix", "sprPourExt", "imtPour"}},
            RatePage{"",
                     "頭部処理工 その他",
                     "Label1_2",
                     {RateBlock{"頭部処理工",
                                {RateLine{{T("・頭部処理工歩掛"), G("sprHead"), T("(日/箇所)")}},
                                 RateMiscLine("・ 頭部処理工諸雑費率", "cboHeadZ", "imtHeadZ")}},
                      RateBlock{"アンカー工の諸雑費率", {RateLine{{T("アンカー工費合計の"), B("imtAncZ"), T("(%)")}}}}},
                     {"sprHead"}},
        };
        return d;
    }();
    return description;
}

} // namespace tarvek::estimate
