#include "main/results/engine/CostListWorkbook.h"

#include "common/vb.h"
#include "common/vbformat.h"
#include "platform/xlsx/ExcelModule.h"
#include "platform/xlsx/Workbook.h"

#include <array>
#include <utility>

namespace tarvek::results {

namespace {

using xlsx::Edge;
using xlsx::HAlign;
using xlsx::Line;
using xlsx::Range;

constexpr int kSheetColumns = 24;
constexpr int kFirstDataRow = 7;

// Header rows 3 to 6 of the sheet's 24 columns.
constexpr std::array<std::array<const char*, 4>, kSheetColumns> kHeaders{{
    {"No", "", "", ""},
    {"指定", "", "", ""},
    {"段数", "", "", "m(段)"},
    {"水平間隔", "", "", "a(m)"},
    {"アンカー", "傾角", "", "α(°)"},
    {"設計アン", "カー力", "", "Td(kN/本)"},
    {"アンカー", "種別", "", "-"},
    {"テンドン", "規格", "", "-"},
    {"反力体規格", "(断面形状)", "", "(mm)"},
    {"1本当りアンカー体長", "アンカー体長", "(計算値)", "lsa(m)"},
    {"", "", "", "la(m)"},
    {"", "", "(決定値)", "La(m)"},
    {"1断面当りアンカー長", "自由長", "", "lf(m)"},
    {"", "アンカー", "体長", "La(m)"},
    {"", "合計", "", "L(m)"},
    {"施工延長10m当り 参考工費", "アンカー", "アンカー長", "(m)"},
    {"", "", "金額", "(千円)"},
    {"", "", "施工日数", "(日)"},
    {"", "反力体", "数量", "(m)"},
    {"", "", "金額", "(千円)"},
    {"", "", "施工日数", "(日)"},
    {"", "維持管理", "金額", "(千円)"},
    {"合計", "金額", "", "(千円)"},
    {"", "施工日数", "", "(日)"},
}};

// Sheet columns 3 to 24: the list column and the picture (nullptr: as text).
// The amounts (thousand yen) are grouped by thousands as the printed and
// the Word list show them (the list holds them as plain digits).
struct Source {
    int listColumn;
    const char* picture;
};
constexpr std::array<Source, kSheetColumns - 2> kSources{{
    {2, nullptr},  {3, nullptr},  {4, "0.0"},  {5, "0.0"},    {6, nullptr},  {7, nullptr}, {31, nullptr}, {8, "0.00"},
    {9, "0.00"},   {10, "0.0"},   {11, "0.0"}, {12, "0.0"},   {13, "0.0"},   {14, "0.00"}, {15, "#,##0"}, {28, "0.0"},
    {16, nullptr}, {17, "#,##0"}, {29, "0.0"}, {26, "#,##0"}, {18, "#,##0"}, {30, "0.0"},
}};

Range R(int r1, int c1, int r2, int c2)
{
    return Range{r1, c1, r2, c2};
}

} // namespace

std::string FormatListText(const std::string& text, const char* picture)
{
    if (text.empty() || !vb::IsNumeric(text)) {
        return text;
    }
    return vb::Format(vb::CDbl(text), picture);
}

bool ExcelCostList(xlsx::Workbook& workbook, const std::vector<std::vector<std::string>>& texts, int checkedRow,
                   bool days, bool maintenance, const xlsx::ExcelOutputState& state)
{
    if (workbook.sheetCount() == 0) {
        workbook.addSheet("Sheet1");
    }
    xlsx::Sheet& sheet = workbook.sheet(0);
    const int count = texts.size() > 2 ? static_cast<int>(texts[2].size()) : 0;
    const auto text = [&texts](int col, int i) -> const std::string& {
        return texts.at(static_cast<std::size_t>(col)).at(static_cast<std::size_t>(i - 1));
    };

    sheet.page().paper = 8;
    sheet.page().orientation = xlsx::Orientation::Landscape;
    // One sheet wide, as many long as the rows take: a row's number and
    // its costs stay on one line of one sheet.
    sheet.page().fitWidth = 1;
    sheet.page().fitHeight = 0;
    // every sheet of a long list under the headings of its columns
    sheet.page().repeatRows = std::pair{3, 6};
    sheet.setDefaultHAlign(HAlign::Left);
    workbook.renameSheet(0, kCostListTitle);
    sheet.setText(1, 1, kCostListTitle);
    for (int c = 1; c <= kSheetColumns; ++c) {
        for (int h = 0; h < 4; ++h) {
            const char* header = kHeaders[static_cast<std::size_t>(c - 1)][static_cast<std::size_t>(h)];
            if (*header != '\0') {
                sheet.setText(3 + h, c, header);
            }
        }
    }
    sheet.setDefaultNumberFormat("@");

    for (int i = 1; i <= count; ++i) {
        const int r = i + kFirstDataRow - 1;
        sheet.setNumber(r, 1, i);
        if (i == checkedRow) {
            sheet.setText(r, 2, "☆");
        }
        for (int c = 3; c <= kSheetColumns; ++c) {
            const Source& s = kSources[static_cast<std::size_t>(c - 3)];
            const std::string& value = text(s.listColumn, i);
            const std::string shown = s.picture != nullptr ? FormatListText(value, s.picture) : value;
            if (!shown.empty()) {
                sheet.setText(r, c, shown);
            }
        }
        sheet.setBorder(R(r, 1, r, kSheetColumns), Edge::Top, Line::Hair);
        if (state.cancelled()) {
            return false;
        }
    }

    const int last = count + kFirstDataRow - 1;
    if (count >= 1) {
        sheet.borderAround(R(3, 1, last, kSheetColumns), Line::Hair);
        for (int c = 1; c <= 23; ++c) {
            int h = 3;
            switch (c) {
            case 13:
            case 14:
            case 18:
            case 21:
            case 23:
                h = 4;
                break;
            case 11:
            case 16:
            case 17:
            case 19:
            case 20:
                h = 5;
                break;
            case 10:
                h = 6;
                break;
            default:
                break;
            }
            sheet.setBorder(R(h, c, last, c), Edge::Right, Line::Hair);
        }
        sheet.setBorder(R(6, 3, 6, 24), Edge::Top, Line::Hair);
        sheet.setBorder(R(4, 10, 4, 24), Edge::Top, Line::Hair);
        sheet.setBorder(R(5, 10, 5, 12), Edge::Top, Line::Hair);
        sheet.setBorder(R(5, 16, 5, 22), Edge::Top, Line::Hair);
    }
    if (state.cancelled()) {
        return false;
    }

    sheet.setHAlign(R(1, 1, 1, 24), HAlign::CentreAcross);
    sheet.setHAlign(R(3, 1, 6, 24), HAlign::Centre);
    for (const Range& across : {R(3, 10, 3, 12), R(3, 13, 3, 15), R(3, 16, 3, 22), R(3, 23, 3, 24), R(4, 10, 4, 12),
                                R(5, 10, 5, 11), R(4, 16, 4, 18), R(4, 19, 4, 21)}) {
        sheet.setHAlign(across, HAlign::CentreAcross);
    }
    if (count >= 1) {
        sheet.setHAlign(R(7, 1, last, 24), HAlign::Right);
        sheet.setHAlign(R(7, 2, last, 2), HAlign::Centre);
        sheet.setHAlign(R(7, 7, last, 9), HAlign::Left);
        // the left-aligned texts one step in from their cells' left border:
        // otherwise the right-aligned force before them and the anchor kind
        // read as one ("300.0SSL")
        sheet.setIndent(R(7, 7, last, 9), 1);
    }

    sheet.setColumnWidth(1, kSheetColumns, 9);
    for (const auto& [column, width] : {std::pair{1, 5.0}, std::pair{2, 5.0}, std::pair{3, 6.0}, std::pair{7, 11.0},
                                        std::pair{8, 11.0}, std::pair{9, 15.0}, std::pair{16, 11.0}}) {
        sheet.setColumnWidth(column, width);
    }

    if (!days) {
        sheet.deleteColumn(24);
        if (!maintenance) {
            sheet.deleteColumn(22);
        }
        sheet.deleteColumn(21);
        sheet.deleteColumn(18);
        if (!maintenance) {
            sheet.setBorder(R(3, 20, 3, 20), Edge::Right, Line::Hair);
            sheet.setBorder(R(3, 20, 3, 20), Edge::Left, Line::Hair);
        }
        sheet.setBorder(R(4, 20, 4, 20), Edge::Left, Line::Hair);
        // the total's heading closes the sheet when the maintenance column
        // stands before it; without it column 21 lies beyond the sheet's
        // last column, whose right edge is drawn above, and a rule there
        // would stand on its own beside the table
        if (maintenance) {
            sheet.setBorder(R(3, 21, 3, 21), Edge::Right, Line::Hair);
        }
    } else if (!maintenance) {
        sheet.deleteColumn(22);
        sheet.setBorder(R(3, 22, 3, 22), Edge::Left, Line::Hair);
    }
    workbook.setActiveSheet(0);
    return !state.cancelled();
}

} // namespace tarvek::results
