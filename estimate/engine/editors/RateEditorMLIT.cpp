/*
 * Builds the description of the frmBugaA1 rate editor: its grids, boxes and pages, and the place
 * in the AncA1 record that each value is bound to. Each grid function fills a specification with
 * headings, column indexes, a value range and path patterns, then has it bound into a finished
 * grid. No rate is read or written here; the paths are plain text that RateEditorModel resolves
 * later. MlitRateEditor gathers the parts once, on its first call. Grids, boxes and pages are tied
 * together by name and page number, so a change to either must be made in both places.
 */
#include "estimate/engine/editors/RateEditorDescription.h"
#include "estimate/engine/editors/RateGridFamilies.h"

#include <array>

namespace tarvek::estimate {

namespace mlit_rates {
namespace {

// Used as the last index of the fan-outs below, which count from 1 and include their end, so
// groups 1 to 33 are written.
constexpr int kCrewGroups = 33; // the methods whose crews a shown crew row stands for

// One row of the method grids. The code is the index in the stored tables, while the position in
// kMethods gives the row on screen. Rows can therefore be reordered without moving stored rates,
// but changing a code points the row at another method's rates.
struct Method {
    int code;
    const char* name;    // in the processing grid
    const char* fixName; // in the tensioning grid
    bool hideProc;       // hidden in the processing grid when its page is shown
    bool hideFix;        // hidden in the tensioning grid when its page is shown
    bool fixFromStart;   // hidden in the tensioning grid from the start
};

// The method rows of the processing and tensioning grids.
constexpr std::array<Method, 27> kMethods{{
    {1, "仮設-残置式[KJS･KTB･SHS]", "仮設-残置式[KJS･KTB･SHS]", false, false, false},
    {8, "SEEE F 型", "SEEE F型", false, false, false},
    {9, "SEEE F-U 型", "SEEE F-U型", false, false, false},
    {10, "SEEE F-TB 型", "SEEE F-TB型", true, true, false},
    {13, "ゲビンデスターブ", "ゲビンデスターブ", true, true, false},
    {14, "PCねじこん", "PCねじこん", true, true, false},
    {15, "ネジボン", "ネジボン", true, true, false},
    {2, "SHS永久アンカー", "SHS永久アンカー", false, false, false},
    {3, "VSL永久アンカー", "VSL永久アンカー", true, true, false},
    {4, "KTB・荷重分散型永久アンカー", "KTB・荷重分散型永久アンカー", false, false, false},
    {19, "KTB・引張型SCアンカー", "KTB・引張型SCアンカー", false, false, false},
    {5, "SSL-CE型永久アンカー", "SSL-CE型永久アンカー", true, false, true},
    {6, "フロテックアンカー", "フロテックアンカー", true, true, false},
    {7, "スーパーフロテックアンカー", "スーパーフロテックアンカー", false, false, false},
    {20, "SuperMCアンカー", "Super MCアンカー", false, false, false},
    {11, "SEEE F-TA 型", "SEEE F-TA型", false, false, false},
    {12, "SEEE F-UA 型", "SEEE F-UA型", false, false, false},
    {16, "EGS永久アンカー", "EGS永久アンカー", true, true, false},
    {21, "EHD永久アンカー", "EHD永久アンカー", false, false, false},
    {22, "OPCアンカー", "OPCアンカー", true, true, false},
    {23, "PDGアンカー", "PDGアンカー", true, true, false},
    {24, "OPSアンカー", "OPSアンカー", false, false, false},
    {25, "VSL永久アンカー", "VSL永久アンカー", false, false, false},
    {26, "SSL-M型永久アンカー", "SSL-M型永久アンカー", true, false, true},
    {27, "SSL-P型永久アンカー", "SSL-P型永久アンカー", true, false, true},
    {30, "KPアンカー", "KPアンカー", false, false, false},
    {32, "くさび型アンカー", "くさび型アンカー", false, false, false},
}};

// Shared by the processing grid, which uses the four classes twice, and the tensioning grid. The
// line breaks shape the headings; RateEditorModel::cellItemName drops them when it names a cell in
// a message.
const std::array<const char*, 4> kLoadClasses{"400kN\n(40tf)\n未満", "1300kN\n(130tf)\n未満", "2000kN\n(200tf)\n未満",
                                              "2000kN\n(200tf)\n以上"};

// Crew sizes for each step of the work. The drilling rows depend on the diameter; the other rows
// hold one crew each, two of them standing for a whole range of methods.
RateGrid CrewGrid()
{
    RateGridSpec s;
    s.name = "sprHenseiAnc";
    s.family = RateGridFamily::Crew;
    s.page = 0;
    s.headerCols = 2;
    s.corner = "工種";
    s.extraTexts.push_back(RateGridText{0, 0, "削孔径"});
    s.columnHeads = RateWorkerHeads();
    // These numbers take the place of {c} in the row paths, so the first column edits sglVal[0].
    s.colIndex = {0, 1, 2};
    s.range = RateRange{0.0f, 9.9f, 1};
    AddRateDiameterRows(s, "削孔工", "AncA1.Sakukou.Hensei[{d}].sglVal[{c}]");
    RateRowSpec proc = RateRow({"アンカー鋼材加工・組立、挿入工", "－"}, "AncA1.Kumitate.Hensei[1].sglVal[{c}]");
    // The row shows the crew of group 1. When one of its cells has been edited, saving copies the
    // value to groups 1 to 33; a cell left alone spreads nothing, so differing values in the other
    // groups survive.
    proc.fanOut.push_back(RateFanOut{"AncA1.Kumitate.Hensei[{}].sglVal[{c}]", 1, kCrewGroups});
    s.rows.push_back(proc);
    s.rows.push_back(RateRow({"注入打設工", "－"}, "AncA1.Chunyu.Hensei.sglVal[{c}]"));
    RateRowSpec fix = RateRow({"緊張・定着・頭部処理工", "－"}, "AncA1.Kinchou.Hensei[1].sglVal[{c}]");
    // Works like the processing row: group 1 is shown, and an edited value goes to groups 1 to 33
    // on saving.
    fix.fanOut.push_back(RateFanOut{"AncA1.Kinchou.Hensei[{}].sglVal[{c}]", 1, kCrewGroups});
    s.rows.push_back(fix);
    s.rows.push_back(RateRow({"ボーリングマシン移設工", "－"}, "AncA1.Isetsu.Hensei.sglVal[{c}]"));
    RateGrid grid = BindRateGrid(s);
    // Done after binding because it works on the finished grid. The one heading covers the six
    // diameter rows.
    SpanRateHeads(grid, {"削孔工"}, 6);
    return grid;
}

// Drilling days by pipe type, diameter and soil. The six single-pipe rows come first and the six
// double-pipe rows follow, an order that the locking and the spanned headings both rely on.
RateGrid DigGrid()
{
    RateGridSpec s;
    s.name = "sprDig";
    s.family = RateGridFamily::DiameterSoil;
    s.page = 1;
    s.headerCols = 2;
    s.corner = "削孔径";
    s.columnHeads = RateSoilHeads();
    s.colIndex = RateSoilCodes();
    s.range = RateRange{0.01f, 9.99f, 2};
    // The loop number becomes the second index of the table: 0 for single pipes, 1 for double
    // pipes. The {d} and {c} parts stay in the text for the binding to fill in.
    for (int pipe = 0; pipe <= 1; ++pipe)
        AddRateDiameterRows(s, pipe == 0 ? "単管" : "二重管",
                            "AncA1.Sakukou.Buga[{d}][" + std::to_string(pipe) + "].sglVal[{c}]");
    // Single pipes do not drill rock.
    for (std::size_t row = 0; row < 6; ++row)
        s.rows[row].lockedCols = {7, 8, 9};
    RateGrid grid = BindRateGrid(s);
    SpanRateHeads(grid, {"単管", "二重管"}, 6);
    return grid;
}

// Processing and insertion days for each method, with four load classes for assembly on site and
// four for assembly in the factory.
RateGrid ProcGrid()
{
    RateGridSpec s;
    s.name = "sprProc";
    s.family = RateGridFamily::Table;
    s.page = 3;
    // Three heading rows are numbered -2, -1 and 0: the place of assembly, the design load, and
    // the load classes.
    s.headerRows = 3;
    // The method names take column 1, so an empty heading goes first and the load classes start at
    // column 2.
    s.columnHeads.push_back("");
    for (int g = 0; g < 2; ++g)
        for (const char* load : kLoadClasses)
            s.columnHeads.push_back(load);
    s.extraTexts.push_back(RateGridText{-2, 1, "工法名", 3, 1});
    s.extraTexts.push_back(RateGridText{-2, 2, "現場組立加工", 1, 4});
    s.extraTexts.push_back(RateGridText{-2, 6, "工場組立加工", 1, 4});
    s.extraTexts.push_back(RateGridText{-1, 2, "設計荷重", 1, 4});
    s.extraTexts.push_back(RateGridText{-1, 6, "設計荷重", 1, 4});
    // Column index 4 lies between the site and the factory classes and is
    // never shown.
    s.colIndex = {1, 2, 3, 5, 6, 7, 8, 9};
    s.range = RateRange{0.01f, 9.99f, 2};
    for (std::size_t i = 0; i < kMethods.size(); ++i) {
        const Method& m = kMethods[i];
        // The second index is the method's code, not its row. "SEEE F 型" stands in row 2 but edits
        // Buga[{c}][8].
        s.rows.push_back(RateRow({"", m.name}, "AncA1.Kumitate.Buga[{c}][" + std::to_string(m.code) + "]"));
        // Grid rows count from 1 and the array from 0, hence the added 1: the method with code 10
        // is entry 3 and is hidden as row 4.
        if (m.hideProc)
            s.hideOnPageShow.push_back(static_cast<int>(i) + 1);
    }
    RateGrid grid = BindRateGrid(s);
    // The row headings stand in the name column; the row-header column is
    // not shown.
    grid.hiddenCols.push_back(0);
    return grid;
}

// One row of corrections by drilling length, stored in Hosei[1] to Hosei[3]. The page labels them
// as added to the days above, so 0 leaves those days as they are.
RateGrid ProcCorrGrid()
{
    return BindRateRowGrid("sprProcCorr", RateGridFamily::Correction, 3, "削孔長",
                           {"10m 以下", "10m 超え\n20m 以内", "20m 超え"}, {1, 2, 3}, "補正係数",
                           "AncA1.Kumitate.Hosei[{c}]", RateRange{0.0f, 9.99f, 2});
}

// Builds a grid holding a single named value. The delete key setting is applied to the finished
// grid, after binding.
RateGrid OneValueGrid(const std::string& name, int page, const std::string& head, const std::string& rowHead,
                      const std::string& place, RateRange range, bool deleteKey = true)
{
    RateGrid grid = BindRateListGrid(name, RateGridFamily::Amount, page, "名称", head, range, {{rowHead, place}});
    grid.deleteKey = deleteKey;
    return grid;
}

// Tensioning days for each method. Rows follow kMethods as in the processing grid, but the names
// come from fixName, there is one set of load classes, and the column indexes run from 1 to 4
// without a gap.
RateGrid FixGrid()
{
    RateGridSpec s;
    s.name = "sprFix";
    s.family = RateGridFamily::Table;
    s.page = 5;
    s.headerRows = 2;
    s.corner = "工法名";
    for (const char* load : kLoadClasses)
        s.columnHeads.push_back(load);
    s.extraTexts.push_back(RateGridText{-1, 1, "設計荷重", 1, 4});
    s.colIndex = {1, 2, 3, 4};
    s.range = RateRange{0.1f, 9.9f, 1};
    for (std::size_t i = 0; i < kMethods.size(); ++i) {
        const Method& m = kMethods[i];
        s.rows.push_back(RateRow({m.fixName}, "AncA1.Kinchou.Buga[{c}][" + std::to_string(m.code) + "]"));
        // Two separate lists hide rows here: this one takes effect when the page is shown, the
        // next one from the start. The method with code 5 is entry 11 and has just the second
        // flag, so row 12 goes into hiddenRows alone.
        if (m.hideFix)
            s.hideOnPageShow.push_back(static_cast<int>(i) + 1);
        if (m.fixFromStart)
            s.hiddenRows.push_back(static_cast<int>(i) + 1);
    }
    return BindRateGrid(s);
}

// The scaffold crew and its crane. Each row names its full place, with no {c} to fill in, because
// the rows do not follow the worker indexes: they use 0, 4 and 2, and the crane is a field outside
// the crew, counted in days instead of persons.
RateGrid AshibaGrid()
{
    RateGridSpec s;
    s.name = "sprAshiba";
    s.family = RateGridFamily::Crew;
    s.page = 6;
    s.headerCols = 2;
    s.corner = "名称";
    s.extraTexts.push_back(RateGridText{0, 0, "単位"});
    s.columnHeads = {"数量"};
    s.colIndex = {0};
    s.range = RateRange{0.1f, 99.9f, 1};
    s.deleteKey = false;
    s.rows.push_back(RateRow({"世話役", "人"}, "AncA1.Ashiba.Hensei.sglVal[0]"));
    s.rows.push_back(RateRow({"とび工", "人"}, "AncA1.Ashiba.Hensei.sglVal[4]"));
    s.rows.push_back(RateRow({"普通作業員", "人"}, "AncA1.Ashiba.Hensei.sglVal[2]"));
    s.rows.push_back(RateRow({"ラフテレーンクレーン運転", "日"}, "AncA1.Ashiba.sglCrane"));
    return BindRateGrid(s);
}

} // namespace
} // namespace mlit_rates

const RateEditorDescription& MlitRateEditor()
{
    using namespace mlit_rates;
    using namespace rate_pieces;
    static const RateEditorDescription description = [] {
        RateEditorDescription d;
        d.formName = "frmBugaA1";
        d.caption = "歩掛設定―アンカー工(国土交通省)";
        d.source = "ｱﾝｶｰ工(国土交通省)";
        // The model loads and saves by section, so each path bound in this description has to
        // start in AncA1.
        d.sections = {RateSection::AncA1};
        d.pageObjectName = "PicBugaA1";

        d.grids.push_back(CrewGrid());
        d.grids.push_back(DigGrid());
        // Both wear grids bind to the same Pair[0]; the 0 or 1 after it tells single pipes from
        // double pipes.
        d.grids.push_back(BindToolWearGrid("sprPipe0", 2, "AncA1.Sakukou.Sonmou.Pair[0]", 0, RateSinglePipeTools(), 7));
        d.grids.push_back(
            BindToolWearGrid("sprPipe1", 2, "AncA1.Sakukou.Sonmou.Pair[0]", 1, RateDoublePipeTools(), 10));
        d.grids.push_back(ProcGrid());
        d.grids.push_back(ProcCorrGrid());
        d.grids.push_back(OneValueGrid("sprPour", 4, "日当たり施工量", "グラウト注入打設", "AncA1.Chunyu.sglNouritsu",
                                       {0.0f, 9.9f, 1}));
        d.grids.push_back(BindPourExtraGrid("AncA1", 4));
        d.grids.push_back(FixGrid());
        // The final false switches the delete key off for this grid, unlike the pouring grid built
        // by the same function.
        d.grids.push_back(OneValueGrid("sprMachineMove", 6, "日当たり施工量", "ボーリングマシン移設",
                                       "AncA1.Isetsu.sglNouritsu", {0.0f, 9.9f, 1}, false));
        d.grids.push_back(AshibaGrid());

        AddRateMiscBoxes(d, 1, "cboDigZ", "imtDigZ", "AncA1.Sakukou.Zappi");
        AddRateMiscBoxes(d, 3, "cboProcZ", "imtProcZ", "AncA1.Kumitate.Zappi");
        AddRateMiscBoxes(d, 4, "cboPourZ", "imtPourZ", "AncA1.Chunyu.Zappi");
        AddRateMiscBoxes(d, 5, "cboFixZ", "imtFixZ", "AncA1.Kinchou.Zappi");
        // The relocation's and the scaffold's misc rates and the whole works'
        // rate take digits only, unchecked.
        AddRateMiscBoxes(d, 6, "CboMachineMoveZ", "imTMachineMoveZ", "AncA1.Isetsu.Zappi");
        AddRateMiscBoxes(d, 6, "CboAshibaZ", "imTAshibaZ", "AncA1.Ashiba.Zappi");
        // Has to run after the boxes are added, and matches their names exactly, including the odd
        // capitals. With the check removed, RateEditorModel::enterBox no longer tests these
        // entries against the check's limits.
        for (RateBox& b : d.boxes)
            if (b.name == "imTMachineMoveZ" || b.name == "imTAshibaZ") {
                b.check.reset();
                b.digitsOnly = true;
            }
        // This rate applies to the total cost of the works, so it is added by itself and not
        // through AddRateMiscBoxes, which also takes the name of a box for choosing the base.
        RateBox whole = RatePercentBox(6, "imtAncZ", "AncA1.Zappi");
        whole.digitsOnly = true;
        d.boxes.push_back(whole);
        RateBox day;
        day.name = "imTAshibaDay";
        day.page = 6;
        day.ref = "AncA1.Ashiba.sglSekouryou";
        // The three integer places of the format, integerDigits and the maximum of 999.9 belong
        // together; widen one and the others need the same change.
        day.range = RateRange{0.1f, 999.9f, 1};
        day.display = RateDisplay::Aligned;
        day.format = "##0.0";
        day.integerDigits = 3;
        d.boxes.push_back(day);

        const RateLine crewUnit{{T("(人/日)")}};
        // The position in this list is the page number used by the grids and boxes above, counted
        // from 0: sprFix has page 5 and stands on the sixth page. Inserting or moving a page means
        // renumbering them. Pages with an empty tab text give a longer title and a label name in
        // the next two fields instead.
        d.pages = {
            RatePage{"編成人員", {}, {}, {RateBlock{{}, {RateLine{{G("sprHenseiAnc")}}, crewUnit}}}, {"sprHenseiAnc"}},
            RatePage{"削孔工1",
                     {},
                     {},
                     {RateBlock{{},
                                {RateLine{{T("削孔歩掛"), T("(日/10m)")}}, RateLine{{G("sprDig")}},
                                 RateMiscLine("・削孔工の諸雑費率", "cboDigZ", "imtDigZ")}}},
                     {"sprDig"}},
            RatePage{"削孔工2",
                     {},
                     {},
                     {RateBlock{{},
                                {RateLine{{T("損耗率")}}, RateLine{{T("[単管]"), T("(削孔10m当り)")}},
                                 RateLine{{G("sprPipe0")}}, RateLine{{T("[二重管]"), T("(削孔10m当り)")}},
                                 RateLine{{G("sprPipe1")}}}}},
                     {"sprPipe1", "sprPipe0"}},
            RatePage{"",
                     "加工・組立　挿入工",
                     "Label1",
                     {RateBlock{{},
                                {RateLine{{T("組立・加工、挿入歩掛"), T("(日/10本)")}}, RateLine{{G("sprProc")}},
                                 RateLine{{T("・削孔長による補正(上記値に加算)"), G("sprProcCorr")}},
                                 RateMiscLine("・組立・加工、挿入工の諸雑費率", "cboProcZ", "imtProcZ")}}},
                     {"sprProcCorr", "sprProc"}},
            RatePage{"注入打設工",
                     {},
                     {},
                     {RateBlock{{},
                                {RateLine{{T("注入打設歩掛"), T("(m3/日)")}}, RateLine{{G("sprPour")}},
                                 RateLine{{T("・注入体積割増率"), G("sprPourExt")}},
                                 RateMiscLine("・注入打設工の諸雑費率", "cboPourZ", "imtPourZ")}}},
                     {"sprPourExt", "sprPour"}},
            RatePage{"",
                     "緊張・定着 頭部処理工",
                     "Label5",
                     {RateBlock{{},
                                {RateLine{{T("緊張定着歩掛"), T("(日/10本)")}}, RateLine{{G("sprFix")}},
                                 RateMiscLine("・緊張・定着・頭部処理工の諸雑費率", "cboFixZ", "imtFixZ")}}},
                     {"sprFix"}},
            RatePage{"その他",
                     "移設・足場　その他",
                     "Label6",
                     {RateBlock{
                          "ボーリングマシン移設工",
                          {RateLine{{T("・ボーリングマシン移設工歩掛"), T("(回/日)")}}, RateLine{{G("sprMachineMove")}},
                           RateMiscLine("・ボーリングマシン移設工の諸雑費率", "CboMachineMoveZ", "imTMachineMoveZ")}},
                      RateBlock{"足場工（設置・撤去）",
                                {RateLine{{T("・足場工（設置・撤去） 歩掛"), T("(100空m3当り)")}},
                                 RateLine{{G("sprAshiba")}},
                                 RateLine{{T("日当たり施工量"), B("imTAshibaDay"), T("(空m3/日)")}},
                                 RateMiscLine("・足場工（設置・撤去）の諸雑費率", "CboAshibaZ", "imTAshibaZ")}},
                      RateBlock{"アンカー工の諸雑費率", {RateLine{{T("工費合計　の"), B("imtAncZ"), T("(%)")}}}}},
                     {"sprAshiba", "sprMachineMove"}},
        };
        return d;
    }();
    return description;
}

} // namespace tarvek::estimate
