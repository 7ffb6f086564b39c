#include "estimate/engine/editors/ReactionBodyRates.h"

#include "estimate/engine/basMath.h"

#include <algorithm>

namespace tarvek::estimate {

const std::array<ReactionBodyProduct, 20>& ReactionBodyProducts()
{
    static const std::array<ReactionBodyProduct, 20> products = {{
        {0, "現場打ち反力体(吹付枠除く)", 0},
        {1, "吹付枠", 18},
        {2, "PCフレーム", 1},
        {3, "PUC受圧板", 2},
        {4, "フィットフレーム", 3},
        {5, "FFU受圧板", 6},
        {6, "スーパーメタルフレーム", 7},
        {7, "GRASP(1)", 8},
        {8, "GRASP(2)", 9},
        {9, "ACRフレーム", 11},
        {10, "GET受圧板", 12},
        {11, "コアラ受圧板", 13},
        {12, "RCクロアブロック", 14},
        {13, "KIT受圧板", 15},
        {14, "D&S円形受圧板", 16},
        {15, "アンカーパネル", 17},
        {16, "AS鋼製受圧板", 20},
        {17, "ASRC受圧板", 21},
        {18, "ESCON受圧板", 22},
        {19, "ざぶとんわく裏込め工", 19},
    }};
    return products;
}

std::string_view GetProductName(int number)
{
    const auto& products = ReactionBodyProducts();
    if (number < 0 || number >= static_cast<int>(products.size()))
        return {};
    return products[static_cast<std::size_t>(number)].ListText;
}

std::vector<int> BuildProductMap(bool backFillOnly)
{
    if (backFillOnly)
        return {kBackFillProduct};
    return {0, 1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 7, 8, 19};
}

// ---- back-fill grid ----------------------------------------------------------

namespace {

int Count(std::int16_t highest)
{
    return std::max(0, static_cast<int>(highest) + 1);
}

bool ThicknessHeld(const typBUGA_ZABUTON& z, int i)
{
    return i >= 0 && i < Count(z.intThickMax) && i < static_cast<int>(z.sglThick.size());
}

bool SizeHeld(const typBUGA_ZABUTON& z, int type, int j)
{
    const auto& sizes = z.Kind[static_cast<std::size_t>(type)].sglSize;
    return j >= 0 && j < Count(z.intSizeMax) && j < static_cast<int>(sizes.size());
}

// The daily output of thickness i and size j of a type, or null where the
// section holds none.
template <class Z> auto OutputOf(Z& z, int type, int i, int j) -> decltype(&z.Kind[0].sglDayQty[0][0])
{
    auto& table = z.Kind[static_cast<std::size_t>(type)].sglDayQty;
    if (i < 0 || j < 0 || i >= Count(z.intThickMax) || j >= Count(z.intSizeMax))
        return nullptr;
    if (j >= static_cast<int>(table.size()) || i >= static_cast<int>(table[static_cast<std::size_t>(j)].size()))
        return nullptr;
    return &table[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)];
}

int ClampType(int type)
{
    return std::clamp(type, 0, kBackFillTypes - 1);
}

} // namespace

BackFillLayout BackFillLayoutOf(const typBUGA_ZABUTON& z)
{
    BackFillLayout layout;
    layout.BlockRows = std::max(8, Count(z.intThickMax));
    layout.SizeCols = std::max(5, Count(z.intSizeMax));
    return layout;
}

BackFillCell BackFillCellAt(const typBUGA_ZABUTON& z, int shownType, int col, int row)
{
    const BackFillLayout layout = BackFillLayoutOf(z);
    BackFillCell cell;
    if (col < 1 || col > layout.Cols() || row < 1 || row > layout.Rows())
        return cell;
    shownType = ClampType(shownType);
    if (row <= 3) {
        cell.Kind = BackFillCellKind::Heading;
        if (row == 2 && col >= 2) {
            cell.Type = shownType;
            cell.Size = col - 2;
            cell.Kind = SizeHeld(z, shownType, cell.Size) ? BackFillCellKind::Size : BackFillCellKind::Unused;
        }
        return cell;
    }
    cell.Type = (row - 4) / layout.BlockRows;
    cell.Thickness = (row - 4) % layout.BlockRows;
    if (col == 1) {
        cell.Kind = ThicknessHeld(z, cell.Thickness) ? BackFillCellKind::Thickness : BackFillCellKind::Unused;
        return cell;
    }
    cell.Size = col - 2;
    cell.Kind = OutputOf(z, cell.Type, cell.Thickness, cell.Size) != nullptr ? BackFillCellKind::Output
                                                                             : BackFillCellKind::Unused;
    return cell;
}

std::string BackFillHeading(int col, int row)
{
    if (col == 1) {
        if (row == 1)
            return "モルタルの平均厚さ\n(cm)";
        if (row == 2 || row == 3)
            return "モルタルの平均厚さ (cm)";
        return {};
    }
    if (row == 1)
        return col == 2 ? "受圧板寸法 L" : "受圧板寸法L";
    if (row == 3)
        return "cm以下";
    return {};
}

std::string BackFillText(const typBUGA_ZABUTON& z, int shownType, int col, int row)
{
    const BackFillCell cell = BackFillCellAt(z, shownType, col, row);
    switch (cell.Kind) {
    case BackFillCellKind::Heading:
        return BackFillHeading(col, row);
    case BackFillCellKind::Size:
        return SglToStr(z.Kind[static_cast<std::size_t>(cell.Type)].sglSize[static_cast<std::size_t>(cell.Size)]);
    case BackFillCellKind::Thickness:
        return SglToStr(z.sglThick[static_cast<std::size_t>(cell.Thickness)]);
    case BackFillCellKind::Output:
        return SglToStr(*OutputOf(z, cell.Type, cell.Thickness, cell.Size));
    case BackFillCellKind::Unused:
        break;
    }
    if (row <= 3)
        return BackFillHeading(col, row);
    return {};
}

bool BackFillRowShown(const typBUGA_ZABUTON& z, int shownType, int row)
{
    if (row <= 3)
        return true;
    const BackFillLayout layout = BackFillLayoutOf(z);
    const int first = layout.FirstRow(ClampType(shownType));
    return row >= first && row < first + layout.BlockRows;
}

std::string BackFillPlace(const typBUGA_ZABUTON& z, int shownType, int col, int row)
{
    const BackFillCell cell = BackFillCellAt(z, shownType, col, row);
    switch (cell.Kind) {
    case BackFillCellKind::Size:
        return "Zabuton.Kind[" + std::to_string(cell.Type) + "].sglSize[" + std::to_string(cell.Size) + "]";
    case BackFillCellKind::Thickness:
        return "Zabuton.sglThick[" + std::to_string(cell.Thickness) + "]";
    case BackFillCellKind::Output:
        return "Zabuton.Kind[" + std::to_string(cell.Type) + "].sglDayQty[" + std::to_string(cell.Size) + "][" +
               std::to_string(cell.Thickness) + "]";
    case BackFillCellKind::Heading:
    case BackFillCellKind::Unused:
        break;
    }
    return {};
}

bool SetBackFillText(typBUGA_ZABUTON& z, int shownType, int col, int row, std::string_view text)
{
    const BackFillCell cell = BackFillCellAt(z, shownType, col, row);
    float* target = nullptr;
    switch (cell.Kind) {
    case BackFillCellKind::Size:
        target = &z.Kind[static_cast<std::size_t>(cell.Type)].sglSize[static_cast<std::size_t>(cell.Size)];
        break;
    case BackFillCellKind::Thickness:
        target = &z.sglThick[static_cast<std::size_t>(cell.Thickness)];
        break;
    case BackFillCellKind::Output:
        target = OutputOf(z, cell.Type, cell.Thickness, cell.Size);
        break;
    case BackFillCellKind::Heading:
    case BackFillCellKind::Unused:
        return false;
    }
    *target = StrToSgl(text);
    return true;
}

bool BackFillCellLimits(const typBUGA_ZABUTON& z, int shownType, int col, int row, BackFillLimits& limits)
{
    switch (BackFillCellAt(z, shownType, col, row).Kind) {
    case BackFillCellKind::Size:
        limits = {kBackFillSizeMin, kBackFillSizeMax, kBackFillSizeDecimals};
        return true;
    case BackFillCellKind::Thickness:
        limits = {kBackFillThickMin, kBackFillThickMax, kBackFillThickDecimals};
        return true;
    case BackFillCellKind::Output:
        limits = {kBackFillOutputMin, kBackFillOutputMax, kBackFillOutputDecimals};
        return true;
    case BackFillCellKind::Heading:
    case BackFillCellKind::Unused:
        break;
    }
    return false;
}

} // namespace tarvek::estimate
