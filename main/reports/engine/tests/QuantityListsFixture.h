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
#include "main/quantity/engine/tests/QuantityCase.h"

#include <array>
#include <memory>
#include <string>

namespace tarvek::mainreports::quantity_fixture {

using casedata::CDataSuuryouJyouken;
using estimate::clsSuuryouList;

inline constexpr double X = kNotEnteredDouble;

struct EngineLists {
    quantity::QuantityState state;
    clsSuuryouList overview;

    // `wide`: the machine's relocations are left unentered, a number far
    // wider than the sheet's quantity field.
    explicit EngineLists(bool wide = false)
    {
        const quantity::ListTexts texts = quantity::testcase::Texts();
        CDataSuuryouJyouken q = quantity::testcase::Conditions();
        if (wide)
            q.Isetu = CDataSuuryouJyouken{}.Isetu;
        quantity::testcase::AddRow(q, "A", 5, 0.5, {8.0, X, X, X, X}, 0.37);
        quantity::testcase::AddRow(q, "", 3, 0.5, {10.0, X, X, 2.0, X}, 0.55);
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
