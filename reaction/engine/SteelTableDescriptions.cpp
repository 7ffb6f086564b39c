/*
 * Builds the descriptions as plain data: columns, headers, merged header cells, row settings and
 * OK checks. SteelTableDescription picks the builder. The section tables number their columns with
 * a running counter passed through addGroup and addProperties, so the order of those calls fixes
 * the layout. The header and span column numbers are written by hand and must be changed along
 * with it.
 */
#include "reaction/engine/SteelTableDescriptions.h"

#include <string>
#include <utility>
#include <vector>

namespace tarvek::reaction {

namespace steel_table_impl {

ColumnDescription flag(int column)
{
    return {column, ColumnKind::Flag, -1, std::nullopt, std::nullopt, std::nullopt, "", ""};
}

ColumnDescription number(int column, std::string caption = {}, std::string group = {})
{
    return {column,          ColumnKind::Number, -1, std::nullopt, std::nullopt, std::nullopt, std::move(caption),
            std::move(group)};
}

// Columns from `first` on, one per caption, in one group of frmAddData.
void addGroup(std::vector<ColumnDescription>& columns, int& next, const std::string& group,
              std::initializer_list<const char*> captions)
{
    // `next` is a reference, so each call continues where the previous one stopped: in the
    // H-section table it goes from 2 to 4 to 9.
    for (const char* caption : captions)
        columns.push_back(number(next++, caption, group));
}

// The properties every section table ends with: area, unit weight, second
// moments (and, for angles, radii of gyration), moduli of section.
void addProperties(std::vector<ColumnDescription>& columns, int& next, bool radii)
{
    // Adds six columns, or eight with radii. Starting at 9 without radii, A is 9, W 10, Ix and Iy
    // 11 and 12, Zx and Zy 13 and 14.
    addGroup(columns, next, "断面積(cm2)", {"A"});
    addGroup(columns, next, "単位重量(kg/m)", {"W"});
    addGroup(columns, next, "断面二次ﾓｰﾒﾝﾄ(cm4)", {"Ix", "Iy"});
    if (radii)
        addGroup(columns, next, "断面二次半径(cm)", {"ix", "iy"});
    addGroup(columns, next, "断面係数(cm3)", {"Zx", "Zy"});
}

// The area and unit-weight headers every section editor writes on load.
std::vector<HeaderText> areaWeightHeaders(int areaColumn)
{
    // `areaColumn` must equal the counter's value just before addProperties, because A and W are
    // the first two columns it adds.
    return {{1, areaColumn, "断面積\nA(cm2)"}, {1, areaColumn + 1, "単位重量\nW(kg/m)"}};
}

TableDescription rebar()
{
    TableDescription d;
    d.formName = "frmKozai1";
    d.caption = "異形鉄筋";
    SheetDescription s;
    s.table = HanTableFile::KoIkei;
    s.columns = {flag(1),   {2, ColumnKind::Text, -1, std::nullopt, std::nullopt, std::nullopt, "", ""},
                 number(3), number(4),
                 number(5), number(6)};
    s.headers = {{1, 4, "単位質量\n(kg/m)"}, {1, 5, "公称断面積\n(cm2)"}, {1, 6, "公称周長\n(cm)"}};
    s.headerSpans = {{1, 1, 2, 1}, {1, 4, 2, 1}, {1, 5, 2, 1}, {1, 6, 2, 1}};
    // The row count equals the number of visible rows, so the grid needs no scroll bars. Raising
    // only the count would put rows out of reach.
    s.rows.count = 12;
    s.visibleRows = 12;
    s.scrollBars = false;
    s.otherCellsReplace = true;
    d.sheets.push_back(std::move(s));
    return d;
}

TableDescription hSections()
{
    TableDescription d;
    d.formName = "frmKozai2";
    d.caption = "Ｈ形鋼規格";
    d.picture = TablePicture::HSection;
    SheetDescription s;
    s.table = HanTableFile::KoH;
    s.columns = {flag(1)};
    int next = 2;
    addGroup(s.columns, next, "呼称", {"高さ", "辺"});
    addGroup(s.columns, next, "標準断面寸法(mm)", {"H", "B", "t1", "t2", "r"});
    addProperties(s.columns, next, false);
    s.headers = areaWeightHeaders(9);
    // Each span reads as row, column, rows, columns: {1, 4, 1, 5} joins columns 4 to 8, the five
    // dimensions, while {1, 9, 2, 1} lets the area header take two rows.
    s.headerSpans = {{1, 1, 2, 1},  {1, 2, 1, 2},  {1, 4, 1, 5}, {1, 9, 2, 1},
                     {1, 10, 2, 1}, {1, 11, 1, 2}, {1, 13, 1, 2}};
    s.rows = {true, 0, 99, true, true, "Ｈ型鋼"};
    d.sheets.push_back(std::move(s));
    d.okChecks.push_back(okNoEmptyKeyRow(0, 2, 3));
    return d;
}

TableDescription channels()
{
    TableDescription d;
    d.formName = "frmKozai3";
    d.caption = "溝形鋼規格";
    d.picture = TablePicture::Channel;
    SheetDescription s;
    s.table = HanTableFile::KoMizo;
    s.columns = {flag(1)};
    int next = 2;
    addGroup(s.columns, next, "標準断面寸法(mm)", {"H", "B", "t1", "t2", "r1", "r2"});
    addProperties(s.columns, next, false);
    // Six dimensions fill columns 2 to 7, so the area stands in column 8, one earlier than for H
    // sections.
    s.headers = areaWeightHeaders(8);
    s.headerSpans = {{1, 1, 2, 1}, {1, 2, 1, 6}, {1, 8, 2, 1}, {1, 9, 2, 1}, {1, 10, 1, 2}, {1, 12, 1, 2}};
    s.rows = {true, 0, 99, true, true, "溝型鋼"};
    d.sheets.push_back(std::move(s));
    d.okChecks.push_back(okNoEmptyKeyRow(0, 2, 3));
    return d;
}

// One layout serves both kinds; `equal` selects only the form name, caption, table file and row
// count.
TableDescription angles(bool equal)
{
    TableDescription d;
    d.formName = equal ? "frmKozai4" : "frmKozai5";
    d.caption = equal ? "等辺山形鋼規格" : "不等辺山形鋼規格";
    d.picture = TablePicture::Angle;
    SheetDescription s;
    s.table = equal ? HanTableFile::KoTohen : HanTableFile::KoHuto;
    s.columns = {flag(1)};
    int next = 2;
    addGroup(s.columns, next, "標準断面寸法(mm)", {"H", "B", "t"});
    // With radii the pairs start at columns 7, 9 and 11, which the last three spans below must
    // match.
    addProperties(s.columns, next, true);
    // Angles have no add-row dialog: the captions above only name the columns.
    for (ColumnDescription& c : s.columns) {
        c.addCaption.clear();
        c.addGroup.clear();
    }
    s.headers = areaWeightHeaders(5);
    s.headerSpans = {{1, 1, 2, 1}, {1, 2, 1, 3}, {1, 5, 2, 1}, {1, 6, 2, 1}, {1, 7, 1, 2}, {1, 9, 1, 2}, {1, 11, 1, 2}};
    // Only the count is set; the other row settings keep their defaults, unlike H sections and
    // channels, which replace the whole struct.
    s.rows.count = equal ? 40 : 13;
    d.sheets.push_back(std::move(s));
    return d;
}

} // namespace steel_table_impl

TableDescription SteelTableDescription(SteelTableEditor editor)
{
    namespace sti = steel_table_impl;
    switch (editor) {
    case SteelTableEditor::Rebar:
        return sti::rebar();
    case SteelTableEditor::HSection:
        return sti::hSections();
    case SteelTableEditor::Channel:
        return sti::channels();
    case SteelTableEditor::EqualAngle:
        return sti::angles(true);
    case SteelTableEditor::UnequalAngle:
        return sti::angles(false);
    }
    // A value matching no case gets the bar table, so every path returns a description.
    return sti::rebar();
}

} // namespace tarvek::reaction
