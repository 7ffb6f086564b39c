#pragma once
// The soil classes dialog "土質の設定": which of the five drilling soil
// classes of the quantity lists each of the nine soil kinds of the design
// is added to (DrillClassOfSoil, elements 2 to 10), shown beside the
// drilling lengths by soil kind of the anchor rows about to be taken over.

#include "common/VbArray.h"
#include "estimate/engine/CondRecords.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tarvek::quantity {

// The soil kinds 2 to 10 in code order, and the five class names.
const std::array<std::string, 9>& SoilKindNames();
const std::array<std::string, 5>& QuantitySoilClassNames();

class SoilClassesSession {
public:
    // `classes`: the case's DrillClassOfSoil (read now, written by Accept);
    // `rows`, `count`: the cost rows 1..count whose drilling lengths are shown.
    template <class Rows>
    SoilClassesSession(VbArray<std::int16_t, 1, 10>& classes, const Rows& rows, std::int16_t count) : classes_(&classes)
    {
        for (int r = 1; r <= 9; ++r)
            positions_[static_cast<std::size_t>(r - 1)] = PositionOf(classes[r + 1]);
        for (std::int16_t i = 1; i <= count; ++i)
            depths_.push_back(DepthRow(rows[i].usrDigL));
    }

    // The list position (class - 1) chosen in row r (1..9).
    int Position(int row) const { return positions_.at(static_cast<std::size_t>(row - 1)); }
    void SetPosition(int row, int position) { positions_.at(static_cast<std::size_t>(row - 1)) = position; }
    // "初期値に戻す": the default classes in every row; the case is not touched.
    void RestoreDefaults();
    // The drilling lengths of the rows: one row per record, nine cells (soil
    // kinds 2 to 10), a length of 0 blank.
    const std::vector<std::array<std::string, 9>>& Depths() const { return depths_; }
    // "数量計算へ": the chosen classes into elements 2 to 10.
    void Accept();

private:
    static int PositionOf(std::int16_t drillClass);
    static std::array<std::string, 9> DepthRow(const estimate::typCOND_DIG& dig);

    VbArray<std::int16_t, 1, 10>* classes_;
    std::array<int, 9> positions_{};
    std::vector<std::array<std::string, 9>> depths_;
};

} // namespace tarvek::quantity
