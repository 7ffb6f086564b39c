#pragma once
// The button 計算書作成 of the quantity-conditions form: the checks, the
// storing, the estimate's material list of one anchor per type, and the
// lists made from them (総括表, 計算書, 集計表 and, through the overview
// builder, 数量計算一覧表), shown in the list window.

#include "estimate/engine/SuuryouList.h"
#include "main/quantity/engine/ConditionsForm.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tarvek {
class MessageSink;
}
namespace tarvek::casedata {
struct DesignCase;
}
namespace tarvek::estimate {
struct RodoState;
}

namespace tarvek::quantity {

class CostFileSettings;
struct QuantityState;

// The list window "数量計算結果" (modal); both values by reference as the
// user leaves them.
class QuantityListWindow {
public:
    virtual ~QuantityListWindow() = default;
    virtual void ShowForm(std::int16_t& printTogether, std::int16_t& headerType) = 0;
};

// What the lists show of the form besides the conditions.
struct ListTexts {
    std::string SakukouType; // 削孔方式 shown
    std::string Kumitate;    // 組立加工 shown
    std::string Kouzai;      // 鋼材種別 shown
    std::string Yobina;      // 呼び名 shown
    std::string Bousyoku;    // the corrosion caption: "簡易防食", "二重防食" or empty
    float FieldTd = 0.0f;    // the design-load field read as a Single
    std::int16_t PrintTogether = 0;
};
ListTexts ListTextsOf(const ConditionsForm& form);

// The text helpers both list builders share.
std::string LoadRemark(float td); // "f=400.0kN"
// The relocations of the works shared by `anchors` of them, the share as a
// Single first; not entered when no anchor is counted.
float RelocationShare(float relocations, double totalAnchors, float anchors);
// The remark of one anchor's share, the division it is ("3回÷17本"): the
// share prints rounded to 0.01, so the sheet says what it was rounded from.
// Empty when no anchor is counted.
std::string RelocationShareRemark(float relocations, double totalAnchors);
// The tally's remark on the relocations: the sheets and the overview's
// columns hold their shares by the counts of anchors.
inline constexpr std::string_view kRelocationSharedRemark = "本数比で按分";
std::string LoadClassText(float td);           // "設計荷重(400kN未満)" ...
std::int16_t DrillingClassOf(double length);   // 1 up to 10 m, 2 up to 20 m, 3 beyond (1e-6 equality)
std::string DrillingClassText(std::int16_t c); // "削孔長(10m以下)" ...
std::string SoilClassName(std::int16_t index); // 0 "粘性土・砂質土" .. 4 "硬岩"
// "単管 , φ135 , レキ質土" for soil class j (1..5).
std::string DrillingText(const ListTexts& texts, double fai, std::int16_t soilClass);
// The steel text of drilling class c.
std::string SteelText(const ListTexts& texts, const casedata::CDataSuuryouJyouken& q, std::int16_t drillingClass);

// The summary, the calculation sheets and the tally of the conditions
// (whose rows carry their grout figures) from the material list, into new
// lists of `state`.
void BuildSummaryLists(const ListTexts& texts, const casedata::CDataSuuryouJyouken& q,
                       const estimate::clsSuuryouList& material, QuantityState& state);

// The grout volume of one anchor, unrounded: (φ/1000)² × π / 4 × L × (1 + K)
// with K as a Single; the grid's grout column and the rows' figure both.
double GroutVolume(double fai, double drilled, float lossRitu);

// The grout of one anchor of a row: GroutVolume of its drilling length ΣL,
// rounded as "0.00"; not entered without a drilling length.
double GroutOfRow(const casedata::CDataAncTyouItem& row, double fai, float lossRitu);

enum class BuildOutcome {
    Refused,          // a check failed and said why; nothing changed
    NoMaterialGroups, // the estimate gave no material rows: said, no window
    Shown,            // the lists were built and shown
};

inline constexpr std::string_view kNoMaterialListText =
    "単価ファイルからアンカー材料の数量を求められなかったため、数量計算書を作成できません。\r"
    "概算工事費設定の単価ファイルを確認して下さい。";

// The whole command. The form's accepted flag is set as soon as the checks
// pass, so the built conditions reach the case however the form closes.
BuildOutcome MakeQuantityLists(ConditionsForm& form, ConditionsFormParts& parts, casedata::DesignCase& c,
                               QuantityState& state, estimate::RodoState& rodo, CostFileSettings& settings,
                               QuantityListWindow& window, MessageSink& sink);

} // namespace tarvek::quantity
