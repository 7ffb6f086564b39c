#pragma once
// The overview 数量計算一覧表: one group per anchor type, every group with the
// same rows in the same order (a row that does not apply shows "－"), each
// cell the quantity of all anchors of the type.

#include "estimate/engine/SuuryouList.h"

namespace tarvek::casedata {
class CDataSuuryouJyouken;
}

namespace tarvek::quantity {

struct ListTexts;

// Appends one group per anchor-length row of `q` to `overview`.
void BuildOverviewList(const ListTexts& texts, const casedata::CDataSuuryouJyouken& q,
                       const estimate::clsSuuryouList& material, estimate::clsSuuryouList& overview);

} // namespace tarvek::quantity
