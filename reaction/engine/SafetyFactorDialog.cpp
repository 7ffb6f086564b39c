#include "reaction/engine/SafetyFactorDialog.h"

#include "common/notentered.h"
#include "common/vb.h"
#include "reaction/engine/CDataGammaKeisuu.h"

#include <cmath>

namespace tarvek::reaction::anzenkeisuu {

const std::array<GridCell, kSafetyFactorKeyCount>& FactorCells()
{
    // γc, γs, γb 1..4 and serviceability, γa, γf, γi; ultimate values in
    // row 1 (their cells span rows 1 to 4), serviceability in row 5.
    static const std::array<GridCell, kSafetyFactorKeyCount> cells{{
        {1, 1},
        {1, 5},
        {2, 1},
        {2, 5},
        {4, 1},
        {4, 2},
        {4, 3},
        {4, 4},
        {3, 5},
        {5, 1},
        {5, 5},
        {6, 1},
        {6, 5},
        {7, 1},
        {7, 5},
    }};
    return cells;
}

std::optional<int> FactorAt(GridCell cell)
{
    const auto& cells = FactorCells();
    for (std::size_t k = 0; k < cells.size(); ++k) {
        if (cells[k] == cell)
            return static_cast<int>(k);
    }
    return std::nullopt;
}

std::string MaterialHeading(std::string_view frameMaterial)
{
    return std::string(frameMaterial.empty() ? "モルタル" : frameMaterial) + "\nγc";
}

std::array<std::string, 4> MemberLabels(std::string_view frameMaterial)
{
    return {"曲げ・軸耐力", std::string(frameMaterial.empty() ? "モルタル" : frameMaterial) + "が負担するせん断耐力",
            "せん断補強筋が負担するせん断耐力", "斜め圧縮破壊耐力"};
}

std::optional<GridCell> DeleteTarget(GridCell active)
{
    const auto [c, r] = active;
    if (c < 1 || c > kColumns || r < 1 || r > kRows)
        return std::nullopt;
    if (r == 5)
        return GridCell{c == 4 ? 3 : c, 5};
    switch (c) {
    case 3:
        return std::nullopt; // the member labels
    case 4:
        return GridCell{4, r};
    default:
        return GridCell{c, 1};
    }
}

std::optional<double> AfterEdit(std::optional<double> value)
{
    if (!value || *value == 0.0)
        return std::nullopt;
    return value;
}

ShownSet ShowSet(const typAnzenKeisuu& set)
{
    ShownSet shown;
    for (int k = 0; k < kSafetyFactorKeyCount; ++k) {
        const float v = SafetyFactor(set, k);
        if (isNotEntered(v))
            continue;
        // Two decimals, half away from zero, of the value the file gave.
        const double x = static_cast<double>(v);
        shown.Values[static_cast<std::size_t>(k)] = std::copysign(std::floor(std::fabs(x) * 100.0 + 0.5), x) / 100.0;
    }
    shown.Comment = set.Comment;
    return shown;
}

void StoreSet(typAnzenKeisuu& set, const CellValues& cells, const std::string& comment)
{
    for (int k = 0; k < kSafetyFactorKeyCount; ++k) {
        const std::optional<double> v = AfterEdit(cells[static_cast<std::size_t>(k)]);
        SafetyFactor(set, k) = v ? vb::CSng(*v) : kNotEnteredSingle;
    }
    set.Comment = comment;
}

void FillFactors(const typAnzenKeisuu& set, CDataGammaKeisuu& gamma)
{
    for (int i = 1; i <= 5; ++i)
        gamma.setGammab(i, set.Gammab[static_cast<std::size_t>(i - 1)]);
    for (int i = 1; i <= 2; ++i) {
        const auto j = static_cast<std::size_t>(i - 1);
        gamma.setGammaS(i, set.GammaS[j]);
        gamma.setGammaC(i, set.GammaC[j]);
        gamma.setGammaa(i, set.Gammaa[j]);
        gamma.setGammaf(i, set.Gammaf[j]);
        gamma.setGammai(i, set.Gammai[j]);
    }
}

DlgAnzenKeisuuModel::DlgAnzenKeisuuModel(std::int16_t mode, const SafetyFactorSets& sets)
    : editing_(mode == -1), work_(sets)
{
}

ShownSet DlgAnzenKeisuuModel::Load()
{
    shown_ = 1;
    return ShowSet(work_[0]);
}

ShownSet DlgAnzenKeisuuModel::ChangeSource(int set, const CellValues& screen, const std::string& comment)
{
    StoreShown(screen, comment);
    if (set >= 1 && set <= 4)
        shown_ = set;
    return ShowSet(work_[static_cast<std::size_t>(shown_ - 1)]);
}

void DlgAnzenKeisuuModel::StoreShown(const CellValues& screen, const std::string& comment)
{
    StoreSet(work_[static_cast<std::size_t>(shown_ - 1)], screen, comment);
}

void DlgAnzenKeisuuModel::FillShown(CDataGammaKeisuu& gamma) const
{
    FillFactors(work_[static_cast<std::size_t>(shown_ - 1)], gamma);
}

} // namespace tarvek::reaction::anzenkeisuu
