#include "reaction/engine/GraspDialogRules.h"

#include "common/basKikaku.h"
#include "reaction/engine/basCalcGRASP.h"

#include <algorithm>

namespace tarvek::reaction::graspdialog {

std::vector<std::string> RcSideItems()
{
    std::vector<std::string> items;
    for (int side = 1000; side <= 3000; side += 100)
        items.push_back(std::to_string(side));
    return items;
}

std::vector<std::string> RcThicknessItems()
{
    return {"300", "400", "500", "600"};
}

std::vector<std::string> BasePlateThicknessItems()
{
    return {"16", "19", "22"};
}

std::vector<std::string> BasePlateSideItems(float rcSide)
{
    std::vector<std::string> items;
    for (int side = 400; side <= 800; side += 100) {
        std::int16_t smallest = 0;
        std::int16_t largest = 0;
        if (basCalcGRASP::BarCountsForLoad(basCalcGRASP::OverhangLength(rcSide, static_cast<float>(side)), smallest,
                                           largest))
            items.push_back(std::to_string(side));
    }
    return items;
}

std::optional<std::vector<std::string>> BarCountItems(float rcSide, float baseSide)
{
    std::int16_t smallest = 0;
    std::int16_t largest = 0;
    if (!basCalcGRASP::BarCountsForLoad(basCalcGRASP::OverhangLength(rcSide, baseSide), smallest, largest))
        return std::nullopt;
    std::vector<std::string> items;
    for (int n = smallest; n <= largest; n += 2)
        items.push_back(std::to_string(n));
    return items;
}

std::optional<int> KeepChoice(const std::vector<std::string>& items, const std::string& remembered)
{
    if (remembered.empty())
        return std::nullopt;
    const auto it = std::find(items.begin(), items.end(), remembered);
    if (it == items.end())
        return std::nullopt;
    return static_cast<int>(it - items.begin());
}

std::string DimensionLabel(const std::string& side, const std::string& thickness)
{
    if (side.empty() || thickness.empty())
        return {};
    return "《 寸法 ： " + side + " × " + side + " × " + thickness + "  (mm) 》";
}

std::optional<std::string> CheckBeforeCalc(float sigmaSa, const std::string& baseSide, const std::string& barCount)
{
    if (sigmaSa == 0.0f)
        return "鉄筋の許容応力度が入力されていません。入力し直してください。";
    if (baseSide.empty())
        return "鋼製支圧板の辺長が選択されていません。";
    if (barCount.empty())
        return "主鉄筋本数が選択されていません。";
    return std::nullopt;
}

namespace {

std::optional<float> shareOf(float force, const typHanInf& rec, std::int16_t unitType)
{
    if (force == 0.0f || rec.G_TL_X == 0)
        return std::nullopt;
    return basKikaku::RoundHalfUp(static_cast<float>(rec.G_TL_X / 100.0 * force), unitType == 1 ? 1 : 2);
}

} // namespace

std::optional<float> TensionLoadAfterForce(const typHanInf& rec, std::int16_t unitType)
{
    return shareOf(rec.HoseiAnchor, rec, unitType);
}

std::optional<float> TensionLoadAfterPercentage(const typHanInf& rec, std::int16_t unitType)
{
    return shareOf(rec.SekkeiAnchor, rec, unitType);
}

} // namespace tarvek::reaction::graspdialog
