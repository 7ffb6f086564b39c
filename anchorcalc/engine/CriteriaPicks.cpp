/*
 * Works out choices and checks for the criteria dialogs without reading a file or showing a
 * message: failures come back as false or as text for the caller to show. AssignBondStress is the
 * one function that changes state, through the references it is given; the others just compute a
 * result. StressRule supplies a format that RoundThrough can apply.
 */
#include "anchorcalc/engine/CriteriaPicks.h"

#include "common/vbformat.h"

#include <array>
#include <cstddef>

namespace tarvek::anchor::CriteriaPicks {

std::int16_t BondSheetIndex(std::int16_t sheetCode) noexcept
{
    switch (sheetCode) {
    case 1:
        return 1;
    case 2:
        return 2;
    case 3:
        return 3;
    case 4:
        return 4;
    case 6:
        return 5;
    case 9:
        return 6;
    case 10:
        return 7;
    default:
        return 0;
    }
}

bool AssignBondStress(MethodTableState& methods, typANCINF& rec, std::int16_t gridRow, std::int16_t unit, float value)
{
    if (unit != 0 && unit != 1) {
        return false;
    }
    // gridRow - 1 indexes both the selected-type list and usrTENDON, so the row must fit the
    // shorter of the two; with 3 selected types, row 4 stops here.
    if (gridRow < 1 || gridRow > kTendonEntryCount ||
        static_cast<std::size_t>(gridRow) > methods.SelectedTypeList.size()) {
        return false;
    }
    const SelectedType& entry = methods.SelectedTypeList[static_cast<std::size_t>(gridRow - 1)];
    if (entry.MethodCode < 0 || static_cast<std::size_t>(entry.MethodCode) >= methods.MethodTable.size() ||
        entry.TypeIndex < 0 || entry.TypeIndex >= kTmstTypeCount) {
        return false;
    }
    const auto u = static_cast<std::size_t>(unit);
    // All the checks come before this first write, so a false result never leaves one of the two
    // places updated alone.
    methods.MethodTable[static_cast<std::size_t>(entry.MethodCode)]
        .SelStrsAdh[u][static_cast<std::size_t>(entry.TypeIndex)] = value;
    rec.usrTENDON[static_cast<std::size_t>(gridRow - 1)].sngStrsAdh[u] = value;
    return true;
}

StressEntryRule StressRule(std::int16_t unit) noexcept
{
    if (unit == 0) {
        return {"0.0", 0.1f, 99.9f};
    }
    return {"0.00", 0.01f, 9.99f};
}

float RoundThrough(float value, const char* format)
{
    return static_cast<float>(vb::FormatValue(value, format));
}

std::string MissingValueMessage(const std::string& itemName)
{
    return itemName + "が入力されていません。\r数値を入力してください。";
}

std::optional<std::string> FrictionRangeError(const typIniSK1& table, std::int16_t unit)
{
    struct Group {
        int first;
        int last;
        const char* name;
    };
    static constexpr std::array<Group, 3> kGroups{{{0, 3, "岩盤"}, {4, 8, "砂礫"}, {9, 13, "砂"}}};
    // Any non-zero unit reads the SI place here, while AssignBondStress rejects units other than 0
    // and 1.
    const auto u = static_cast<std::size_t>(unit == 0 ? 0 : 1);
    for (const Group& g : kGroups) {
        for (int row = g.first; row <= g.last; ++row) {
            const auto r = static_cast<std::size_t>(row);
            if (table.sngFric[0][r][u] > table.sngFric[1][r][u]) {
                return std::string(g.name) + "の指定に誤りがあります。\r" + kLowerUpperHint;
            }
        }
    }
    return std::nullopt;
}

} // namespace tarvek::anchor::CriteriaPicks
