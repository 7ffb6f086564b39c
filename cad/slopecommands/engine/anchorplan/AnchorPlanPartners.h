#pragma once
// The windows the plan dialog opens beside its own pages: the link that
// sends the plan to TARVEK for the quantity report, the anchor check sheet
// and the output item settings of the two tables. The forms implement them;
// until those windows exist a stand-in says that they are not there yet.

#include <string>

namespace tarvek::cad::slope {

class CAncArray;
class CAncTypeArray;
class CAncSettei;

class AnchorPlanPartners {
public:
    virtual ~AnchorPlanPartners() = default;
    // "TARVEKにデータを転送し数量計算書を作成" on the type table's tab.
    virtual void SendToTarvek(CAncArray& anchors, CAncTypeArray& types, CAncSettei& settings) = 0;
    // "アンカーチェックシート出力", after the plan has passed its check.
    virtual void OpenCheckSheet(CAncArray& anchors, CAncSettei& settings) = 0;
    // "出力項目の設定": the specification table's items on tab 2, the type
    // table's otherwise.
    virtual void OpenOutputSettings(int tab, CAncSettei& settings) = 0;
};

} // namespace tarvek::cad::slope
