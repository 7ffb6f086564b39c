#pragma once
// The quantity lists the quantity engine builds for a small case: two anchor
// types (5 anchors "A" of 8 m, 3 unnamed of 10 + 2 m), the load 450 kN, the
// loss rate 2.2.

#include "common/notentered.h"
#include "main/data/CDataSuuryouJyouken.h"
#include "main/quantity/engine/QuantityListBuilder.h"
#include "main/quantity/engine/QuantityListRules.h"
#include "main/quantity/engine/QuantityOverview.h"
#include "main/quantity/engine/QuantityState.h"

#include <array>
#include <memory>
#include <string>

namespace tarvek::mainreports::quantity_fixture {

using casedata::CDataSuuryouJyouken;
using estimate::clsSuuryouList;

inline constexpr double X = kNotEnteredDouble;

inline void AddType(CDataSuuryouJyouken& q, const std::string& name, std::int16_t count, std::array<double, 5> lengths,
                    double grout)
{
    auto row = q.AnctyouList->AddNew();
    row->AncName = name;
    row->AncHonsuu = count;
    row->HanPlateAtusa = 0.5;
    row->SakukouList(std::make_shared<casedata::SakukouLengths>(lengths.begin(), lengths.end()));
    row->Grout = grout;
}

struct EngineLists {
    quantity::QuantityState state;
    clsSuuryouList overview;

    // `wide`: the machine's relocations are left unentered, a number far
    // wider than the sheet's quantity field.
    explicit EngineLists(bool wide = false)
    {
        quantity::ListTexts texts;
        texts.SakukouType = "単管";
        texts.Kumitate = "現場組立加工";
        texts.Kouzai = "SSL";
        texts.Yobina = "CE6-5";
        texts.Bousyoku = "二重防食";
        texts.FieldTd = 450.0f;
        texts.PrintTogether = -1;
        CDataSuuryouJyouken q;
        q.Td = 450.0f;
        q.fai = 135.0;
        q.yotyou = 1.5;
        q.LossRitu = 2.2f;
        q.IsIsetu = -1;
        if (!wide)
            q.Isetu = 3.0f;
        q.IsAshiba = -1;
        q.Ashiba = 12.0f;
        q.IsBousyoku = -1;
        AddType(q, "A", 5, {8.0, X, X, X, X}, 0.37);
        AddType(q, "", 3, {10.0, X, X, 2.0, X}, 0.55);
        clsSuuryouList material;
        for (int type = 1; type <= 2; ++type) {
            auto g = material.AddNew();
            auto r = g->AddNew();
            r->Koumoku = "PC鋼より線";
            r->Kikaku = "SWPR7BL 12.7mm";
            r->Tani = "m";
            r->Suryou = 10.0f * static_cast<float>(type);
            r->SuryouString = "元";
        }
        quantity::BuildSummaryLists(texts, q, material, state);
        quantity::BuildOverviewList(texts, q, material, overview);
    }

    // Every part flagged, as "print together" leaves them.
    void FlagEveryPart()
    {
        state.QuantitySummaryGroup->IsPrintOut = true;
        for (std::int16_t g = 1; g <= state.QuantityCalcSheets->Count(); ++g)
            state.QuantityCalcSheets->Item(g)->IsPrintOut = true;
        state.QuantityTallyGroup->IsPrintOut = true;
    }

    quantity::QuantityLists Lists()
    {
        return {state.QuantitySummaryGroup.get(), state.QuantityCalcSheets.get(), state.QuantityTallyGroup.get(),
                &overview};
    }
};

} // namespace tarvek::mainreports::quantity_fixture
