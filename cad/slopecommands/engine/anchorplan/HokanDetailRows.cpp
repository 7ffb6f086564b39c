#include "cad/slopecommands/engine/anchorplan/HokanDetailRows.h"

#include "cad/slopecommands/engine/anchorplan/Anchor.h"
#include "cad/slopecommands/engine/common/Unset.h"

#include <cstdio>

namespace tarvek::cad::slope {
namespace {

constexpr const char* kHokanDetailHyphen = "－";

constexpr HokanDetailRgb kHokanRed{255, 0, 0};
constexpr HokanDetailRgb kHokanBlue{0, 0, 255};
constexpr HokanDetailRgb kHokanBlack{0, 0, 0};
constexpr HokanDetailRgb kHokanLightYellow{255, 255, 210};
constexpr HokanDetailRgb kHokanLightCyan{180, 255, 255};
constexpr HokanDetailRgb kHokanGrey{192, 192, 192};

HokanDetailCell hokanNumber(double value, int decimals)
{
    if (IsUnset(value)) {
        return {{}, HokanDetailAlign::Right};
    }
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return {buffer, HokanDetailAlign::Right};
}

HokanDetailCell hokanInteger(int value)
{
    if (IsUnset(value)) {
        return {{}, HokanDetailAlign::Right};
    }
    return {std::to_string(value), HokanDetailAlign::Right};
}

HokanDetailCell hokanText(const std::string& text)
{
    return {text, HokanDetailAlign::Left};
}

} // namespace

const std::array<HokanDetailColumn, kHokanDetailColumnCount>& HokanDetailColumns()
{
    static const std::array<HokanDetailColumn, kHokanDetailColumnCount> columns{{
        {"段", "", 0},
        {"列", "", 0},
        {"測線No", "", -1},
        {"入力・補間\n設定", "", -1},
        {"孔番号", "", -1},
        {"反力体等の\n厚さ (補間)\n(m)", "", 4},
        {"自由長\n(補間)\n(m)", "", 1},
        {"自由長\n(丸め)\n(m)", "", 1},
        {"削孔長\n(補間)\n(m)", "", 1},
        {"削孔土質(割合) (m)", "砂質土・\n粘性土", 2},
        {"削孔土質(割合) (m)", "レキ質土", 2},
        {"削孔土質(割合) (m)", "玉石\n混り土", 2},
        {"削孔土質(割合) (m)", "軟岩", 2},
        {"削孔土質(割合) (m)", "硬岩", 2},
        {"削孔土質(割合) (m)", "合　計", 2},
        {"削孔土質(補間) (m)", "砂質土・\n粘性土", 1},
        {"削孔土質(補間) (m)", "レキ質土", 1},
        {"削孔土質(補間) (m)", "玉石\n混り土", 1},
        {"削孔土質(補間) (m)", "軟岩", 1},
        {"削孔土質(補間) (m)", "硬岩", 1},
    }};
    return columns;
}

const std::array<HokanDetailSpan, 2>& HokanDetailSpans()
{
    static const std::array<HokanDetailSpan, 2> spans{{
        {10, 6, "削孔土質(割合) (m)"},
        {16, 5, "削孔土質(補間) (m)"},
    }};
    return spans;
}

const std::array<const char*, 4>& HokanDetailKindTexts()
{
    static const std::array<const char*, 4> texts{"入力", "補間", "編集", "－"};
    return texts;
}

std::vector<HokanDetailRow> MakeHokanDetailRows(const CAncArray& anchors)
{
    const auto& columns = HokanDetailColumns();
    std::vector<HokanDetailRow> rows;
    rows.reserve(static_cast<std::size_t>(anchors.GetSize()));
    for (int i = 0; i < anchors.GetSize(); ++i) {
        const CAnchor& a = anchors.GetAnc(i);
        HokanDetailRow row;
        auto& c = row.cells;
        c[0] = hokanInteger(a.m_nDan);
        c[1] = hokanInteger(a.m_nRetu);
        c[2] = hokanText(a.m_strSokusen);
        const bool knownKind = a.m_nKind >= kAncInput && a.m_nKind <= kAncNone;
        c[3] = {knownKind ? HokanDetailKindTexts()[static_cast<std::size_t>(a.m_nKind)] : "", HokanDetailAlign::Center};

        switch (a.m_nKind) {
        case kAncInput:
            row.colored = true;
            row.fore = kHokanRed;
            row.back = kHokanLightYellow;
            break;
        case kAncHensyu:
            row.colored = true;
            row.fore = kHokanBlue;
            row.back = kHokanLightYellow;
            break;
        case kAncHokan:
            row.colored = true;
            row.fore = kHokanBlack;
            row.back = kHokanLightCyan;
            break;
        case kAncNone:
            row.colored = true;
            row.fore = kHokanBlack;
            row.back = kHokanGrey;
            break;
        default:
            break;
        }

        if (a.m_nKind == kAncNone) {
            rows.push_back(std::move(row));
            continue;
        }
        c[4] = hokanText(a.m_strKouNo);
        c[5] = hokanNumber(a.m_dHanAtusa, columns[5].decimals);
        if (anchors.IsBlankHensyu(i)) {
            for (int col = 7; col <= kHokanDetailColumnCount; ++col) {
                c[static_cast<std::size_t>(col - 1)] = {kHokanDetailHyphen, HokanDetailAlign::Center};
            }
            rows.push_back(std::move(row));
            continue;
        }
        c[6] = hokanNumber(a.m_dJiyuutyouHokan, columns[6].decimals);
        c[7] = hokanNumber(a.m_dJiyuutyou, columns[7].decimals);
        c[8] = hokanNumber(a.m_dSakukoutyou, columns[8].decimals);
        for (int s = 0; s < kSoilCount; ++s) {
            const auto k = static_cast<std::size_t>(s);
            c[9 + k] = hokanNumber(a.m_dSoilWariai[k], columns[9 + k].decimals);
            c[15 + k] = hokanNumber(a.m_dSoil[k], columns[15 + k].decimals);
        }
        c[14] = hokanNumber(a.m_dSoilWariaiSum, columns[14].decimals);
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<int> HokanDetailLineRows(const CAncArray& anchors, int narabi)
{
    std::vector<int> lines;
    int before = 1;
    for (int i = 0; i < anchors.GetSize(); ++i) {
        const CAnchor& a = anchors.GetAnc(i);
        const int key = narabi == 1 ? a.m_nRetu : a.m_nDan;
        // Grid row i is anchor i - 1; a first anchor off key 1 has no row
        // above it to close.
        if (key != before && i > 0) {
            lines.push_back(i);
        }
        before = key;
    }
    return lines;
}

} // namespace tarvek::cad::slope
