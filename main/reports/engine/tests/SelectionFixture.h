#pragma once
// The anchor records the tests of the selection conditions page and its
// Word chapter print from.

#include "anchorcalc/engine/AncRecords.h"
#include "anchorcalc/engine/CDataCheck.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tarvek::mainreports::test_fixtures {

// A case's anchor record with `count` methods named "工法<n>", tendon types
// "T<n>".
inline anchor::typANCINF SelectionMethods(int count)
{
    anchor::typANCINF a;
    a.intTendonNum = static_cast<std::int16_t>(count);
    for (int n = 1; n <= count && n <= anchor::kTendonEntryCount; ++n) {
        auto& t = a.usrTENDON[static_cast<std::size_t>(n - 1)];
        t.intCode = 1;
        t.intMeCode = static_cast<std::int16_t>(n);
        t.strAncName = "工法" + std::to_string(n);
        t.strStaName = "T" + std::to_string(n);
    }
    return a;
}

// The marks of the four groups, each a list of ticks in the group's order.
inline anchor::CDataCheck SelectionMarks(std::vector<bool> zairyou, std::vector<bool> kata,
                                         std::vector<bool> teityakugu, std::vector<bool> syoumeisyo)
{
    anchor::CDataCheck check;
    check.setZairyouType(zairyou);
    check.setKataType(kata);
    check.setTeityakuguType(teityakugu);
    check.setSyoumeisyoType(syoumeisyo);
    return check;
}

} // namespace tarvek::mainreports::test_fixtures
