// frmBugaIji: the maintenance rates (lift-off test and re-tensioning) after
// the maintenance edition of the anchor association's rates.

#include "estimate/engine/editors/RateDescriptionKit.h"

namespace tarvek::estimate {

namespace rate_iji {

using namespace rate_kit;

// The workers of the crew grid: column c shows worker index kIjiWorkers[c - 1].
constexpr int kIjiWorkers[5] = {0, 1, 2, 9, 10};

RateGrid IjiCrew()
{
    // Headings sit in row 0 and column 0, so value cells count from 1 in both directions.
    RateGrid g = Grid("sprHenseiIji", RateGridFamily::Crew, 0, 2, 5);
    g.deleteKey = false;
    Text(g, 0, 0, "工種");
    ColumnTexts(g, 1, {"世話役", "特殊作業員", "普通作業員", "技師B", "技術員"});
    RowTexts(g, 1, {"リフトオフ試験工", "再緊張定着工"});
    const char* parts[2] = {"Iji.LiftOff", "Iji.Saikinchou"};
    for (int row = 1; row <= 2; ++row)
        for (int col = 1; col <= 5; ++col) {
            // The re-tensioning crew has no 技術員: its value stays as stored.
            if (row == 2 && col == 5) {
                Closed(g, row, col, true);
                continue;
            }
            // Row 1, column 4 binds to "Iji.LiftOff.Hensei[0].sglVal[9]", because kIjiWorkers[3]
            // is 9. The jump from 2 to 9 is why the column number cannot serve as the worker
            // index.
            Cell(g, row, col,
                 std::string(parts[row - 1]) + ".Hensei[0].sglVal[" + std::to_string(kIjiWorkers[col - 1]) + "]",
                 {0.0f, 9.9f, 1});
        }
    return g;
}

RateGrid IjiDays()
{
    // The two heading rows are numbered -1 and 0, so value rows still begin at 1. Column 1 holds
    // the anchorage names, so value columns begin at 2.
    RateGrid g = Grid("sprBuga", RateGridFamily::Table, 0, 4, 5, 2, 1);
    g.deleteKey = false;
    Text(g, -1, 0, "工種", 2);
    Text(g, -1, 1, "定着方式", 2);
    Text(g, -1, 2, "設計荷重", 1, 4);
    ColumnTexts(g, 2,
                {"400kN\n(40tf)\n未満", "1300kN\n(130tf)\n未満", "2000kN\n(200tf)\n未満", "2000kN\n(200tf)\n以上"});
    Text(g, 1, 0, "リフトオフ試験工", 2);
    Text(g, 3, 0, "再緊張定着工", 2);
    const char* anchorages[2] = {"クサビ", "ナット"};
    for (int row = 1; row <= 4; ++row) {
        Text(g, row, 1, anchorages[(row - 1) % 2]);
        const std::string part = row <= 2 ? "Iji.LiftOff" : "Iji.Saikinchou";
        const int anchorage = (row - 1) % 2 + 1; // 1 wedge, 2 nut
        // The record keeps the load class first and the anchorage second, the reverse of the
        // grid's rows and columns. Row 4, column 3 gives part "Iji.Saikinchou" and anchorage 2,
        // hence "Iji.Saikinchou.Buga[2][2]".
        for (int col = 2; col <= 5; ++col)
            Cell(g, row, col, part + ".Buga[" + std::to_string(col - 1) + "][" + std::to_string(anchorage) + "]",
                 {0.0f, 9.99f, 2});
    }
    return g;
}

RateGrid IjiMisc()
{
    RateGrid g = Grid("sprZappi", RateGridFamily::Misc, 0, 2, 1);
    g.deleteKey = false;
    Text(g, 0, 0, "工種");
    Text(g, 0, 1, "諸雑費率");
    RowTexts(g, 1, {"リフトオフ試験工 （労務費）", "再緊張定着工 （労務費）"});
    Cell(g, 1, 1, "Iji.LiftOff.Zappi.sglRitu", {0.0f, 100.0f, 0});
    Cell(g, 2, 1, "Iji.Saikinchou.Zappi.sglRitu", {0.0f, 100.0f, 0});
    return g;
}

RateEditorDescription Describe()
{
    RateEditorDescription d;
    d.formName = "frmBugaIji";
    d.caption = "日本アンカー協会　維持管理編";
    // RateEditorModel::write hands this text to WriteBugaFile; it is spelled differently from the
    // caption and must not be replaced by it.
    d.source = "日本ｱﾝｶｰ協会 維持管理編";
    // The model copies just the listed sections into its working record, so the paths bound below
    // have to lie in Iji.
    d.sections = {RateSection::Iji};
    d.pageChoice = RatePageChoice::Single;
    d.pageObjectName = "PicBugaIji";
    d.widthTwips = 10500;
    d.heightTwips = 7230;
    d.centreOnScreen = true;

    RatePage page;
    page.tab = "維持管理工";
    // Pieces refer to grids and boxes by name, so these names must match the ones given to the
    // grids and to AddRateBox.
    page.blocks = {Block(
        {}, {Line({RateTextPiece("維持管理工"), RateTextPiece("(人/日)")}), Line({RateGridPiece("sprHenseiIji")}),
             Line({RateTextPiece("・維持管理工歩掛"), RateTextPiece("(日/本)")}), Line({RateGridPiece("sprBuga")}),
             Line({RateTextPiece("・維持管理工の諸雑費率"), RateTextPiece("(%)"), RateTextPiece("・諸雑費")}),
             Line({RateGridPiece("sprZappi"), RateTextPiece("工費合計　の"), RateBoxPiece("imtZappi"),
                   RateTextPiece("(%)")})})};
    d.pages = {page};
    d.grids = {IjiCrew(), IjiDays(), IjiMisc()};
    AddRateBox(d, 0, "imtZappi", "Iji.Zappi", "工費合計");
    return d;
}

} // namespace rate_iji

const RateEditorDescription& MaintenanceRateEditor()
{
    // Built on the first call and then shared, so callers get a reference to one unchanging
    // object.
    static const RateEditorDescription description = rate_iji::Describe();
    return description;
}

} // namespace tarvek::estimate
