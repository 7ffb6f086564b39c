#include "cad/slopecommands/engine/anchorplan/AnchorTables.h"

#include "platform/cadcmd/ComBase.h"
#include "platform/cadcore/Line.h"
#include "platform/cadcore/Text.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace tarvek::cad::slope {

namespace {

// --- what both tables share ------------------------------------------------------

constexpr double kTablesTextSize = 3.5;
constexpr double kTablesHeadingHeight = 18.0;
constexpr int kTablesPerBlock = 20;
constexpr double kTablesBlockGap = 10.0;
constexpr double kTablesTitleBase = 1.8;
constexpr double kTablesDoubleLineGap = 0.4;
constexpr double kTablesSoilHeadingBase = -5.0;
constexpr double kTablesSoilLine = -6.0;
constexpr const char* kTablesSoilHeading = "削孔土質 (m)";

// The core's text placements: the point is the text's lower-left corner,
// lower-right corner, the middle of its lower edge, its upper-right corner.
constexpr unsigned kTablesLowerLeft = 8;
constexpr unsigned kTablesLowerRight = 10;
constexpr unsigned kTablesLowerMiddle = 14;
constexpr unsigned kTablesUpperRight = 2;

struct TablesHeading {
    const char* text;
    double base;
    double spacing = 0.0;
};

std::string tablesFormat(const char* format, double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

std::string tablesFormatInt(int value)
{
    return std::to_string(value);
}

void tablesLine(CMyObList& group, double x1, double y1, double x2, double y2)
{
    group.AddTail(CComBase::CreateOneLine(x1, y1, x2, y2));
}

void tablesText(CMyObList& group, const std::string& text, double x, double y, unsigned placement, double spacing = 0.0)
{
    group.AddTail(
        std::make_unique<CText>(text, CDPoint(x, y), kTablesTextSize, kTablesTextSize, spacing, 0.0, placement));
}

void tablesFrame(CMyObList& group, double left, double right, double bottom)
{
    auto frame = std::make_unique<CLine>();
    frame->AddPt(CDPoint(left, 0.0));
    frame->AddPt(CDPoint(right, 0.0));
    frame->AddPt(CDPoint(right, bottom));
    frame->AddPt(CDPoint(left, bottom));
    frame->AddPt(CDPoint(left, 0.0));
    group.AddTail(std::move(frame));
}

template <std::size_t N>
void tablesHeadings(CMyObList& group, const std::array<TablesHeading, N>& headings, double left, double right)
{
    const double middle = (left + right) / 2.0;
    for (const TablesHeading& h : headings)
        if (h.text)
            tablesText(group, h.text, middle, h.base, kTablesLowerMiddle, h.spacing);
}

// How many blocks n entries take.
int tablesBlockCount(int n)
{
    return (n + kTablesPerBlock - 1) / kTablesPerBlock;
}

// --- the 規格一覧表 table ------------------------------------------------------

constexpr double kKikakuTableLineHeight = 6.0;
constexpr double kKikakuTableInset = 3.0;
constexpr double kKikakuTableValueBase = 1.0;

// Output flag entries the title and the soil columns read.
constexpr std::size_t kKikakuTableFlagMethod = 0;
constexpr std::size_t kKikakuTableFlagKikakuName = 1;
constexpr std::size_t kKikakuTableFlagSoilsThatOccur = 14;
constexpr std::size_t kKikakuTableFlagFirstSoil = 15;

enum class KikakuTableAlign { None, Left, Right };

struct KikakuTableCell {
    KikakuTableAlign align = KikakuTableAlign::None;
    std::string text;
    double value = 0.0; // the number written, for the column's total
};

using KikakuTableRule = KikakuTableCell (*)(const CAncArray&, const CAnchor&);

KikakuTableCell kikakuTableLeft(const std::string& text, bool evenEmpty)
{
    if (text.empty() && !evenEmpty)
        return {};
    return {KikakuTableAlign::Left, text, 0.0};
}

KikakuTableCell kikakuTableNumber(double value, const char* format)
{
    if (value == kUnsetDouble)
        return {};
    return {KikakuTableAlign::Right, tablesFormat(format, value), value};
}

KikakuTableCell kikakuTableInt(int value)
{
    if (value == kUnsetInt)
        return {};
    return {KikakuTableAlign::Right, tablesFormatInt(value), static_cast<double>(value)};
}

struct KikakuTableColumn {
    std::array<TablesHeading, 3> headings;
    double width;
    // The output flag entry that shows the column; -1 always shown.
    int flag;
    // The soil class of a soil column, else -1.
    int soil;
    // The totals line's format of a totalled column, else null.
    const char* totalFormat;
    KikakuTableRule cell;
};

// Columns 1 to 18 in order; 1-based column k is entry k - 1.
const std::array<KikakuTableColumn, 18> kKikakuTableColumns = {{
    {{{{"孔番号", -9}, {}, {}}},
     20,
     -1,
     -1,
     nullptr,
     [](const CAncArray&, const CAnchor& a) { return kikakuTableLeft(a.m_strKouNo, false); }},
    {{{{"呼び名", -9}, {}, {}}},
     20,
     2,
     -1,
     nullptr,
     [](const CAncArray& g, const CAnchor&) { return kikakuTableLeft(g.m_strYobina, false); }},
    {{{{"設計荷重", -9}, {"(kN)", -15}, {}}},
     20,
     3,
     -1,
     nullptr,
     [](const CAncArray& g, const CAnchor&) { return kikakuTableNumber(g.m_dKajyuu, "%.1f"); }},
    {{{{"打設角", -9}, {"(°)", -15}, {}}},
     15,
     4,
     -1,
     nullptr,
     [](const CAncArray& g, const CAnchor&) { return kikakuTableInt(g.m_nKakudo); }},
    {{{{"削孔径", -9}, {"(mm)", -15}, {}}},
     15,
     5,
     -1,
     nullptr,
     [](const CAncArray& g, const CAnchor&) { return kikakuTableInt(g.m_nSakukoukei); }},
    {{{{"全長", -7}, {"(テンドン長)", -11}, {"(m)", -15}}},
     25,
     7,
     -1,
     "%.3f",
     [](const CAncArray&, const CAnchor& a) { return kikakuTableNumber(a.m_dZentyou, "%.3f"); }},
    {{{{"緊張余長", -9}, {"(m)", -15}, {}}},
     20,
     8,
     -1,
     "%.3f",
     [](const CAncArray&, const CAnchor& a) { return kikakuTableNumber(a.m_dYotyou, "%.3f"); }},
    {{{{"アンカー長", -9}, {"(m)", -15}, {}}},
     20,
     9,
     -1,
     "%.1f",
     [](const CAncArray&, const CAnchor& a) { return kikakuTableNumber(a.m_dAncLen, "%.1f"); }},
    {{{{"自由長", -9}, {"(m)", -15}, {}}},
     15,
     10,
     -1,
     "%.1f",
     [](const CAncArray&, const CAnchor& a) { return kikakuTableNumber(a.m_dJiyuutyou, "%.1f"); }},
    {{{{"アンカー", -7}, {"体長", -11}, {"(m)", -15}}},
     15,
     11,
     -1,
     "%.1f",
     [](const CAncArray&, const CAnchor& a) { return kikakuTableNumber(a.m_dAncTaityou, "%.1f"); }},
    {{{{"反力体等", -7}, {"の厚さ", -11}, {"(m)", -15}}},
     20,
     12,
     -1,
     "%.1f",
     [](const CAncArray&, const CAnchor& a) { return kikakuTableNumber(a.m_dHanAtusa, "%.1f"); }},
    {{{{"削孔長", -9}, {"(m)", -15}, {}}},
     15,
     13,
     -1,
     "%.1f",
     [](const CAncArray&, const CAnchor& a) { return kikakuTableNumber(a.m_dSakukoutyou, "%.1f"); }},
    {{{{"粘性土・", -12}, {"砂質土", -16}, {}}},
     20,
     -1,
     0,
     "%.1f",
     [](const CAncArray&, const CAnchor& a) { return kikakuTableNumber(a.m_dSoil[0], "%.1f"); }},
    {{{{"レキ質土", -14}, {}, {}}},
     15,
     -1,
     1,
     "%.1f",
     [](const CAncArray&, const CAnchor& a) { return kikakuTableNumber(a.m_dSoil[1], "%.1f"); }},
    {{{{"玉石", -12}, {"混り土", -16}, {}}},
     20,
     -1,
     2,
     "%.1f",
     [](const CAncArray&, const CAnchor& a) { return kikakuTableNumber(a.m_dSoil[2], "%.1f"); }},
    {{{{"軟岩", -14}, {}, {}}},
     15,
     -1,
     3,
     "%.1f",
     [](const CAncArray&, const CAnchor& a) { return kikakuTableNumber(a.m_dSoil[3], "%.1f"); }},
    {{{{"硬岩", -14}, {}, {}}},
     15,
     -1,
     4,
     "%.1f",
     [](const CAncArray&, const CAnchor& a) { return kikakuTableNumber(a.m_dSoil[4], "%.1f"); }},
    {{{{"備考", -9, 4.0}, {}, {}}},
     20,
     6,
     -1,
     nullptr,
     [](const CAncArray&, const CAnchor& a) { return kikakuTableLeft(a.m_strBikou, true); }},
}};

constexpr std::size_t kKikakuTableRemarks = 17;

// A shown column with its place in the block (offsets from the block's
// left edge).
struct KikakuTableShown {
    std::size_t column;
    double left;
    double right;
};

std::string kikakuTableTitle(const CAncArray& anchors, const std::array<int, CAncSettei::kAncCadOutCount>& flags,
                             int row)
{
    std::string title = "アンカー工規格一覧表 " + std::to_string(row) + "段目";
    const bool method = flags[kKikakuTableFlagMethod] != 0 && !anchors.m_strKouhou.empty();
    const bool kikaku = flags[kKikakuTableFlagKikakuName] != 0 && !anchors.m_strKikaku.empty();
    if (method && kikaku)
        title += "　(" + anchors.m_strKouhou + "　" + anchors.m_strKikaku + ")";
    else if (method)
        title += "　(" + anchors.m_strKouhou + ")";
    else if (kikaku)
        title += "　(" + anchors.m_strKikaku + ")";
    return title;
}

} // namespace

std::unique_ptr<CMyObList> MakeAncHyouList(const CAncArray& anchors, const CAncSettei& settings, int row)
{
    const auto& flags = settings.m_bAncCadOut;
    auto group = std::make_unique<CMyObList>();

    // The row's anchors, in column order.
    std::vector<int> listed;
    for (int i = 0; i < anchors.GetSize(); ++i) {
        const CAnchor& a = anchors.GetAnc(i);
        if (a.m_nDan == row && a.m_nKind != kAncNone)
            listed.push_back(i);
    }
    std::stable_sort(listed.begin(), listed.end(),
                     [&anchors](int l, int r) { return anchors.GetAnc(l).m_nRetu < anchors.GetAnc(r).m_nRetu; });
    const int n = static_cast<int>(listed.size());
    if (n == 0) {
        group->SetMinMax();
        return group;
    }

    // The shown columns.
    std::array<int, kSoilCount> soilExist{};
    anchors.GetSoilExist(soilExist);
    std::vector<KikakuTableShown> shown;
    double width = 0.0;
    double soilLeft = 0.0;
    double soilWidth = 0.0;
    for (std::size_t c = 0; c < kKikakuTableColumns.size(); ++c) {
        const KikakuTableColumn& column = kKikakuTableColumns[c];
        bool on = true;
        if (column.soil >= 0) {
            const auto k = static_cast<std::size_t>(column.soil);
            on = flags[kKikakuTableFlagSoilsThatOccur] != 0 ? soilExist[k] != 0
                                                            : flags[kKikakuTableFlagFirstSoil + k] != 0;
        } else if (column.flag >= 0) {
            on = flags[static_cast<std::size_t>(column.flag)] != 0;
        }
        if (!on)
            continue;
        if (column.soil >= 0) {
            if (soilWidth == 0.0)
                soilLeft = width;
            soilWidth += column.width;
        }
        shown.push_back({c, width, width + column.width});
        width += column.width;
    }
    // Columns 2 to 5 (entries 1 to 4) and the last of 1 to 5 shown.
    int sharedShown = 0;
    std::size_t lastShared = 0;
    for (const KikakuTableShown& s : shown)
        if (s.column <= 4) {
            if (s.column >= 1)
                ++sharedShown;
            lastShared = s.column;
        }
    std::size_t lastSoil = 0;
    for (const KikakuTableShown& s : shown)
        if (kKikakuTableColumns[s.column].soil >= 0)
            lastSoil = s.column;

    std::array<double, 18> totals{};
    const int blocks = tablesBlockCount(n);
    double x0 = 0.0;
    for (int b = 0; b < blocks; ++b) {
        const bool last = b == blocks - 1;
        const int m = std::min(n - kTablesPerBlock * b, kTablesPerBlock);
        const int lines = last ? m + 1 : kTablesPerBlock;
        const double bottom = -kTablesHeadingHeight - kKikakuTableLineHeight * lines;
        const double anchorsBottom = -kTablesHeadingHeight - kKikakuTableLineHeight * m;

        // Vertical lines at each shown column's right edge: those of 1 to 4
        // stop above the totals line when a later one of 2 to 5 is shown
        // (its label spans them); soil columns before the last start under
        // the merged soil heading.
        for (const KikakuTableShown& s : shown) {
            double top = 0.0;
            double down = bottom;
            if (s.column < lastShared)
                down = anchorsBottom;
            else if (kKikakuTableColumns[s.column].soil >= 0 && s.column < lastSoil)
                top = kTablesSoilLine;
            tablesLine(*group, x0 + s.right, top, x0 + s.right, down);
        }
        // The heading's lower edge and the upper edge of every line, with a
        // double line above the totals.
        for (int i = 1; i <= lines; ++i) {
            const double y = -kTablesHeadingHeight - kKikakuTableLineHeight * (i - 1);
            tablesLine(*group, x0, y, x0 + width, y);
        }
        if (last) {
            const double y = -kTablesHeadingHeight - kKikakuTableLineHeight * (lines - 1) - kTablesDoubleLineGap;
            tablesLine(*group, x0, y, x0 + width, y);
        }
        if (soilWidth != 0.0)
            tablesLine(*group, x0 + soilLeft, kTablesSoilLine, x0 + soilLeft + soilWidth, kTablesSoilLine);
        tablesFrame(*group, x0, x0 + width, bottom);
        if (b == 0)
            tablesText(*group, kikakuTableTitle(anchors, flags, row), x0, kTablesTitleBase, kTablesLowerLeft);

        for (const KikakuTableShown& s : shown)
            tablesHeadings(*group, kKikakuTableColumns[s.column].headings, x0 + s.left, x0 + s.right);
        if (soilWidth != 0.0)
            tablesText(*group, kTablesSoilHeading, x0 + soilLeft + soilWidth / 2.0, kTablesSoilHeadingBase,
                       kTablesLowerMiddle);

        for (int j = 1; j <= m; ++j) {
            const int index = listed[static_cast<std::size_t>(kTablesPerBlock * b + j - 1)];
            const CAnchor& anchor = anchors.GetAnc(index);
            const double y = -kTablesHeadingHeight - kKikakuTableLineHeight * j + kKikakuTableValueBase;
            const bool blank = anchors.IsBlankHensyu(index) != 0;
            for (const KikakuTableShown& s : shown) {
                const double left = x0 + s.left;
                const double right = x0 + s.right;
                // An edited anchor without soil lengths is a row of marks,
                // keeping its hole number and remarks; it adds to no total.
                if (blank && s.column != 0 && s.column != kKikakuTableRemarks) {
                    tablesText(*group, "－", (left + right) / 2.0, y, kTablesLowerMiddle);
                    continue;
                }
                const KikakuTableCell cell = kKikakuTableColumns[s.column].cell(anchors, anchor);
                if (cell.align == KikakuTableAlign::Left) {
                    tablesText(*group, cell.text, left + kKikakuTableInset, y, kTablesLowerLeft);
                } else if (cell.align == KikakuTableAlign::Right) {
                    tablesText(*group, cell.text, right - kKikakuTableInset, y, kTablesLowerRight);
                    if (kKikakuTableColumns[s.column].totalFormat)
                        totals[s.column] += cell.value;
                }
            }
        }

        if (last) {
            const double y = bottom + kKikakuTableValueBase;
            double labelRight = x0;
            for (const KikakuTableShown& s : shown)
                if (s.column == lastShared)
                    labelRight = x0 + s.right;
            tablesText(*group, "合計", (x0 + labelRight) / 2.0, y, kTablesLowerMiddle, 4.0 * (sharedShown + 1));
            for (const KikakuTableShown& s : shown) {
                const char* format = kKikakuTableColumns[s.column].totalFormat;
                if (format && totals[s.column] != 0.0)
                    tablesText(*group, tablesFormat(format, totals[s.column]), x0 + s.right - kKikakuTableInset, y,
                               kTablesLowerRight);
            }
        }
        x0 += width + kTablesBlockGap;
    }
    group->SetMinMax();
    return group;
}

namespace {

// --- the type table ---------------------------------------------------------------

constexpr double kTypeTableEntryHeight = 12.0;
constexpr double kTypeTableTotalsHeight = 6.0;
constexpr double kTypeTableInset = 2.0;
constexpr double kTypeTableTotalInset = 1.7;
constexpr double kTypeTableMiddleBase = 4.0;
constexpr double kTypeTableLineOffset = 2.0;
constexpr double kTypeTableNoteGap = 1.0;
constexpr double kTypeTableTotalLabelX = 22.5;
constexpr double kTypeTableTotalLabelSpacing = 12.0;
constexpr std::size_t kTypeTableFlagSoilsThatOccur = 4;
constexpr std::size_t kTypeTableFlagFirstSoil = 5;

enum class TypeTableCellKind { Number, Name, Count, Item };

struct TypeTableColumn {
    std::array<TablesHeading, 3> headings;
    double width;
    TypeTableCellKind kind;
    // The output flag entry that shows a quantity column; -1 always shown.
    int flag;
    // The soil class of a soil column, else -1.
    int soil;
    // The item a quantity column shows, and its format.
    int item;
    const char* format;
};

const std::array<TypeTableColumn, 12> kTypeTableColumns = {{
    {{{{"No", -11}, {}, {}}}, 10, TypeTableCellKind::Number, -1, -1, -1, nullptr},
    {{{{"アンカータイプ", -9}, {"(アンカー長)", -13}, {}}}, 35, TypeTableCellKind::Name, -1, -1, -1, nullptr},
    {{{{"本数", -9}, {"(本)", -15}, {}}}, 10, TypeTableCellKind::Count, -1, -1, -1, nullptr},
    {{{{"全長", -7}, {"(テンドン長)", -11}, {"(m)", -15}}}, 25, TypeTableCellKind::Item, 0, -1, 0, "%.3f"},
    {{{{"アンカー長", -9}, {"(m)", -15}, {}}}, 20, TypeTableCellKind::Item, 1, -1, 1, "%.1f"},
    {{{{"反力体等", -7}, {"の厚さ", -11}, {"(m)", -15}}}, 20, TypeTableCellKind::Item, 2, -1, 2, "%.1f"},
    {{{{"削孔長", -9}, {"(m)", -15}, {}}}, 15, TypeTableCellKind::Item, 3, -1, 3, "%.1f"},
    {{{{"粘性土・", -12}, {"砂質土", -16}, {}}}, 20, TypeTableCellKind::Item, -1, 0, 4, "%.1f"},
    {{{{"レキ質土", -14}, {}, {}}}, 15, TypeTableCellKind::Item, -1, 1, 5, "%.1f"},
    {{{{"玉石", -12}, {"混り土", -16}, {}}}, 20, TypeTableCellKind::Item, -1, 2, 6, "%.1f"},
    {{{{"軟岩", -14}, {}, {}}}, 15, TypeTableCellKind::Item, -1, 3, 7, "%.1f"},
    {{{{"硬岩", -14}, {}, {}}}, 15, TypeTableCellKind::Item, -1, 4, 8, "%.1f"},
}};

constexpr std::size_t kTypeTableLastColumn = 11;

struct TypeTableShown {
    std::size_t column;
    double left;
    double right;
};

} // namespace

std::unique_ptr<CMyObList> MakeAncTypeHyouList(const CAncTypeArray& types, const CAncSettei& settings)
{
    const auto& flags = settings.m_bTypeCadOut;
    auto group = std::make_unique<CMyObList>();
    const int n = types.GetSize();
    if (n == 0) {
        group->SetMinMax();
        return group;
    }

    std::array<int, kSoilCount> soilExist{};
    types.GetSoilExist(soilExist);
    std::vector<TypeTableShown> shown;
    double width = 0.0;
    double soilWidth = 0.0;
    for (std::size_t c = 0; c < kTypeTableColumns.size(); ++c) {
        const TypeTableColumn& column = kTypeTableColumns[c];
        bool on = true;
        if (column.soil >= 0) {
            const auto k = static_cast<std::size_t>(column.soil);
            on = flags[kTypeTableFlagSoilsThatOccur] != 0 ? soilExist[k] != 0 : flags[kTypeTableFlagFirstSoil + k] != 0;
        } else if (column.flag >= 0) {
            on = flags[static_cast<std::size_t>(column.flag)] != 0;
        }
        if (!on)
            continue;
        if (column.soil >= 0)
            soilWidth += column.width;
        shown.push_back({c, width, width + column.width});
        width += column.width;
    }

    std::array<double, 12> totals{};
    int totalCount = 0;
    const int blocks = tablesBlockCount(n);
    double x0 = 0.0;
    for (int b = 0; b < blocks; ++b) {
        const bool last = b == blocks - 1;
        const int m = std::min(n - kTablesPerBlock * b, kTablesPerBlock);
        const double entriesBottom = -kTablesHeadingHeight - kTypeTableEntryHeight * m;
        const double bottom = last ? entriesBottom - kTypeTableTotalsHeight : entriesBottom;

        // Column 1's line stops above the totals line, whose label spans
        // columns 1 and 2; the soil columns' start under the merged heading.
        for (const TypeTableShown& s : shown) {
            if (s.column == kTypeTableLastColumn)
                continue;
            double top = 0.0;
            double down = bottom;
            if (last && s.column == 0)
                down = entriesBottom;
            else if (kTypeTableColumns[s.column].soil >= 0)
                top = kTablesSoilLine;
            tablesLine(*group, x0 + s.right, top, x0 + s.right, down);
        }
        for (int i = 1; i <= m; ++i) {
            const double y = -kTablesHeadingHeight - kTypeTableEntryHeight * (i - 1);
            tablesLine(*group, x0, y, x0 + width, y);
        }
        if (last) {
            tablesLine(*group, x0, entriesBottom, x0 + width, entriesBottom);
            tablesLine(*group, x0, entriesBottom - kTablesDoubleLineGap, x0 + width,
                       entriesBottom - kTablesDoubleLineGap);
        }
        tablesFrame(*group, x0, x0 + width, bottom);
        if (soilWidth != 0.0)
            tablesLine(*group, x0 + width - soilWidth, kTablesSoilLine, x0 + width, kTablesSoilLine);
        tablesText(*group, "アンカータイプ別集計表", x0, kTablesTitleBase, kTablesLowerLeft);
        tablesText(*group, "( )内はアンカー1本当たり数量", x0 + width, bottom - kTypeTableNoteGap, kTablesUpperRight);

        for (const TypeTableShown& s : shown)
            tablesHeadings(*group, kTypeTableColumns[s.column].headings, x0 + s.left, x0 + s.right);
        if (soilWidth != 0.0)
            tablesText(*group, kTablesSoilHeading, x0 + width - soilWidth / 2.0, kTablesSoilHeadingBase,
                       kTablesLowerMiddle);

        for (int j = 1; j <= m; ++j) {
            const int number = kTablesPerBlock * b + j;
            const CAncType& type = types.GetType(number - 1);
            const double ym = -kTablesHeadingHeight - kTypeTableEntryHeight * j + kTypeTableMiddleBase;
            for (const TypeTableShown& s : shown) {
                const TypeTableColumn& column = kTypeTableColumns[s.column];
                const double left = x0 + s.left;
                const double right = x0 + s.right;
                switch (column.kind) {
                case TypeTableCellKind::Number:
                    tablesText(*group, tablesFormatInt(number), right - kTypeTableInset, ym, kTablesLowerRight);
                    break;
                case TypeTableCellKind::Name:
                    tablesText(*group, type.m_strTypeName, left + kTypeTableInset, ym, kTablesLowerLeft);
                    break;
                case TypeTableCellKind::Count:
                    tablesText(*group, tablesFormatInt(type.m_nHonsu), right - kTypeTableInset, ym, kTablesLowerRight);
                    totalCount += type.m_nHonsu;
                    break;
                case TypeTableCellKind::Item: {
                    const double each = type.GetValue(column.item);
                    if (each == kUnsetDouble)
                        break;
                    const double sum = type.GetSum(column.item);
                    // A sum the type never had writes nothing rather than
                    // the marker.
                    if (sum != kUnsetDouble) {
                        tablesText(*group, tablesFormat(column.format, sum), right - kTypeTableTotalInset,
                                   ym + kTypeTableLineOffset, kTablesLowerRight);
                        totals[s.column] += sum;
                    }
                    tablesText(*group, "(" + tablesFormat(column.format, each) + ")", right, ym - kTypeTableLineOffset,
                               kTablesLowerRight);
                    break;
                }
                }
            }
        }

        if (last) {
            const double y = bottom + 1.0;
            tablesText(*group, "合計", x0 + kTypeTableTotalLabelX, y, kTablesLowerMiddle, kTypeTableTotalLabelSpacing);
            for (const TypeTableShown& s : shown) {
                const TypeTableColumn& column = kTypeTableColumns[s.column];
                if (column.kind == TypeTableCellKind::Count)
                    tablesText(*group, tablesFormatInt(totalCount), x0 + s.right - kTypeTableInset, y,
                               kTablesLowerRight);
                else if (column.kind == TypeTableCellKind::Item && totals[s.column] != 0.0)
                    tablesText(*group, tablesFormat(column.format, totals[s.column]),
                               x0 + s.right - kTypeTableTotalInset, y, kTablesLowerRight);
            }
        }
        x0 += width + kTablesBlockGap;
    }
    group->SetMinMax();
    return group;
}

} // namespace tarvek::cad::slope
