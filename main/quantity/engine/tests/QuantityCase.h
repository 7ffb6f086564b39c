#pragma once
// The small quantity case the quantity engine's tests and the quantity
// sheets' tests share: the list texts of a single-tube SSL anchor CE6-5
// with double corrosion protection, Td 450 kN, the drilling conditions φ 135
// mm with 1.5 m extra length, the loss rate 2.2, three relocations of the
// machine and 12 m of scaffold; the anchor types are each test's.

#include "common/notentered.h"
#include "main/data/CDataSuuryouJyouken.h"
#include "main/quantity/engine/QuantityListBuilder.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace tarvek::quantity::testcase {

inline ListTexts Texts()
{
    ListTexts t;
    t.SakukouType = "単管";
    t.Kumitate = "現場組立加工";
    t.Kouzai = "SSL";
    t.Yobina = "CE6-5";
    t.Bousyoku = "二重防食";
    t.FieldTd = 450.0f;
    t.PrintTogether = -1;
    return t;
}

inline casedata::CDataSuuryouJyouken Conditions()
{
    casedata::CDataSuuryouJyouken q;
    q.Td = 450.0f;
    q.fai = 135.0;
    q.yotyou = 1.5;
    q.LossRitu = 2.2f;
    q.IsIsetu = -1;
    q.Isetu = 3.0f;
    q.IsAshiba = -1;
    q.Ashiba = 12.0f;
    q.IsBousyoku = -1;
    return q;
}

// An anchor type of `count` anchors named `name`, its plate `thick` thick,
// drilled over `lengths` (m, per kind of ground), with `grout`.
inline void AddRow(casedata::CDataSuuryouJyouken& q, const std::string& name, std::int16_t count, double thick,
                   std::array<double, 5> lengths, double grout = kNotEnteredDouble)
{
    auto row = q.AnctyouList->AddNew();
    row->AncName = name;
    row->AncHonsuu = count;
    row->HanPlateAtusa = thick;
    row->SakukouList(std::make_shared<casedata::SakukouLengths>(lengths.begin(), lengths.end()));
    row->Grout = grout;
}

} // namespace tarvek::quantity::testcase
