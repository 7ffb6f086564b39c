#pragma once
// Quantity lists of a given size for the list window and workbook tests:
// `types` anchor types with `rows` item rows each; the summary and tally
// with `summaryRows` and `rows` rows. Quantities read "1.50", "－" in row 2.

#include "main/quantity/engine/QuantityListRules.h"

#include <memory>
#include <string>

namespace tarvek::quantity::test_lists {

struct OwnedLists {
    estimate::clsSuuryouCollect soukatu;
    estimate::clsSuuryouList keisan;
    estimate::clsSuuryouCollect syuukei;
    estimate::clsSuuryouList ichiran;
    QuantityLists refs() { return {&soukatu, &keisan, &syuukei, &ichiran}; }
};

inline void AddRows(estimate::clsSuuryouCollect& g, int rows, const std::string& tag)
{
    for (int j = 1; j <= rows; ++j) {
        auto item = g.AddNew();
        item->Koumoku = "項目" + std::to_string(j);
        item->Kikaku = tag;
        item->Tani = "m";
        item->SuryouString = j == 2 ? "－" : "1.50";
        item->Bikou = "備考" + std::to_string(j);
    }
}

inline std::unique_ptr<OwnedLists> MakeLists(int types, int rows, int summaryRows = 5)
{
    auto l = std::make_unique<OwnedLists>();
    l->soukatu.Title = "アンカー工 総括表";
    AddRows(l->soukatu, summaryRows, "総括");
    l->syuukei.Title = "アンカー設置 集計表(参考)";
    AddRows(l->syuukei, rows, "集計");
    for (int i = 1; i <= types; ++i) {
        auto k = l->keisan.AddNew();
        k->Title = "T" + std::to_string(i);
        AddRows(*k, rows, "計算");
        auto o = l->ichiran.AddNew();
        o->Anctyou = std::to_string(10 + i) + ".0m";
        o->Tendontyou = std::to_string(11 + i) + ".5m";
        o->AncNum = std::to_string(i) + "本";
        AddRows(*o, rows, "一覧");
    }
    return l;
}

} // namespace tarvek::quantity::test_lists
