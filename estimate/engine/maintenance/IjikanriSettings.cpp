#include "estimate/engine/maintenance/IjikanriSettings.h"

#include "estimate/engine/EstimateMarkers.h"

namespace tarvek::estimate {

void SetIjikanriDefaults(typCOND_CHOICE& choice)
{
    // The values of new conditions, kept in one place.
    const typCOND_CHOICE defaults = MakeDefaultCondChoice();
    choice.LiftoffCalcType = defaults.LiftoffCalcType;
    choice.FixCalcType = defaults.FixCalcType;
    choice.LiftoffHonsu = defaults.LiftoffHonsu;
    choice.FixHonsu = defaults.FixHonsu;
    choice.SekouEntyou = defaults.SekouEntyou;
    choice.LiftoffCount = defaults.LiftoffCount;
    choice.FixCount = defaults.FixCount;
    choice.LiftoffRitu = defaults.LiftoffRitu;
    choice.FixRitu = defaults.FixRitu;
    choice.LiftoffHead = defaults.LiftoffHead;
    choice.FixHead = defaults.FixHead;
    choice.IsLiftoffZairyou = defaults.IsLiftoffZairyou;
    choice.LiftoffZairyoumei = defaults.LiftoffZairyoumei;
    choice.LiftoffZairyouTanka = defaults.LiftoffZairyouTanka;
    choice.Liftoffkusabi = defaults.Liftoffkusabi;
    choice.Liftoffnut = defaults.Liftoffnut;
    choice.Liftoffkusabinut = defaults.Liftoffkusabinut;
}

IjikanriLocks CalcTypeLocks(const typCOND_CHOICE& choice)
{
    const bool byRate[2] = {choice.LiftoffCalcType == kIjikanriByRate, choice.FixCalcType == kIjikanriByRate};
    return IjikanriLocks{
        .rate = {!byRate[0], !byRate[1]},
        .count = {byRate[0], byRate[1]},
        .extent = byRate[0] && byRate[1],
    };
}

std::optional<std::string> CheckMaintenanceInput(const typCOND_CHOICE& c)
{
    if (c.IsLiftoffZairyou != 0) {
        if (c.LiftoffZairyoumei.empty())
            return "リフトオフ試験工の材料名称が未入力です。";
        if (c.LiftoffZairyouTanka == kNoLong)
            return "リフトオフ試験工の単価が未入力です。";
        if (c.Liftoffkusabi == 0 && c.Liftoffnut == 0 && c.Liftoffkusabinut == 0)
            return "リフトオフ試験工に緊張治具を計上するアンカー頭部のタイプを選択してください。";
    }
    struct Work {
        const char* name;
        std::int16_t calcType;
        std::int16_t honsu;
        double ritu;
        std::int16_t count;
    };
    const Work works[] = {
        {"リフトオフ試験工", c.LiftoffCalcType, c.LiftoffHonsu, c.LiftoffRitu, c.LiftoffCount},
        {"再緊張定着工", c.FixCalcType, c.FixHonsu, c.FixRitu, c.FixCount},
    };
    for (const Work& w : works) {
        if (w.calcType != kIjikanriByRate && w.honsu == kNoInteger)
            return std::string(w.name) + "の実施本数が未入力です。";
        if (w.calcType == kIjikanriByRate && w.ritu == kNoDouble)
            return std::string(w.name) + "の実施率が未入力です。";
        if (w.count == kNoInteger)
            return std::string(w.name) + "の実施回数が未入力です。";
    }
    if ((c.LiftoffCalcType == kIjikanriByCount || c.FixCalcType == kIjikanriByCount) && c.SekouEntyou == kNoSekouEntyou)
        return "施工延長が未入力です。";
    if (c.LiftoffHead == -1 || c.FixHead == -1)
        return "くさびナットの歩掛が未選択です。";
    return std::nullopt;
}

} // namespace tarvek::estimate
