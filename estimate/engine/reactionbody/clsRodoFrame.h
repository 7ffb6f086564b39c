#pragma once
// The reaction-body works estimator: one reaction-body row per construction
// step, priced by the body family of the row's frame number.
//
// The object is also the run context every family handler receives: the
// conditions and the library's rate and price data, the current row with its
// accessors, the item list of the row's kind (FrameItems.h), the machine list,
// the item, class and line amounts, and the shared line routines (labour,
// machine and material lines, item lines, misc and closing lines, product and
// part lines, the backfill and closing items of a step). A handler is a plain
// function over this context, reached through the hook table
// (FrameWorksHooks) by the kind of works of the row; a kind without a handler
// gives no value for its step.
//
// Steps are the rows: the values of row s are kept at s, a row without works
// or body costs 0 yen, 0 days and quantity 0, so callers reading by row find
// their own row. Amounts are 64-bit yen formed in double and rounded once by
// their rule; a step amount or total that a 32-bit result field cannot hold
// has no value.

#include "estimate/engine/BugaData.h"
#include "estimate/engine/CondRecords.h"
#include "estimate/engine/EstimateMarkers.h"
#include "estimate/engine/Estimator.h"
#include "estimate/engine/PriceInfo.h"
#include "estimate/engine/clsRodoBase.h"
#include "estimate/engine/reactionbody/FrameItems.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tarvek::estimate {

class clsRodoFrame;

// ---- hooks ------------------------------------------------------------------------

// The handler of one body family: adds the cost lines of the current row, fills
// ItemKingaku, ItemDay and StepSuryo.
using FrameKindHandler = void (*)(clsRodoFrame& frame);

// Kinds of works of the reaction bodies are 7..31.
inline constexpr int kFrameKindSlots = 32;

// What the estimator calls outside its own files: one handler per kind of
// works. Each branch of body families fills its kinds with a registration
// function of its own file; an empty entry prices nothing, and a row of that
// kind keeps no value.
struct FrameWorksHooks {
    std::array<FrameKindHandler, kFrameKindSlots> Handlers{};

    void Set(std::uint8_t rodoKind, FrameKindHandler handler);
    FrameKindHandler Get(std::uint8_t rodoKind) const noexcept
    {
        return rodoKind < kFrameKindSlots ? Handlers[rodoKind] : nullptr;
    }
};

// The hooks of the library: every registration function of the body families
// has run on them. Built once.
const FrameWorksHooks& DefaultFrameWorksHooks();

// The reaction-body estimator in the driver's registry.
void RegisterFrameWorksEstimator(EstimatorRegistry& registry);

// ---- helpers every family shares ---------------------------------------------------

// 1 / x rounded half up to 0.001: days per unit from a daily output; no value
// for 0 or no value.
float Reciprocal3(float x);

// The rebar weight of one GRASP cage in kg (five bar groups of D13 and D16,
// to three decimals) from the plate side and height (m), the cover (mm) and
// the bar count; no value without sides or bars.
float GraspRebarWeight(float vert, float height, double cover, float bars);
// The bars of the fifth group: 4 below 6 bars, else 8 for a side below 2.0 m,
// else 12.
int GraspGroup5Bars(float vert, float bars) noexcept;

// Accumulator slots 1..50 (entry 0 not used).
inline constexpr int kFrameSlotCount = 50;
using YenSlots = std::array<Yen, kFrameSlotCount + 1>;
using DaySlots = std::array<float, kFrameSlotCount + 1>;

class clsRodoFrame final : public FrameWorksEstimator {
public:
    explicit clsRodoFrame(RodoState& state, const FrameWorksHooks& hooks = DefaultFrameWorksHooks());
    ~clsRodoFrame() override;

    // ---- the estimator interface ----
    clsRodoBase& Base() override { return base_; }
    const clsRodoBase& Base() const noexcept { return base_; }
    // The step loop; 0 always (a failed load leaves the markers).
    std::uint8_t Rodo() override;
    Yen TotalKingaku() const override { return totalKingaku_; }
    float TotalDay() const override { return totalDay_; }
    // Row s keeps its own values; no value outside the rows.
    Yen StepKingaku(int step) const override;
    float StepDay(int step) const override;
    float StepSuryoOf(int step) const;
    void SetCond(const typCOND_CHOICE& choice, typCOND_COMM& comm, FrameRows frame, std::uint8_t withItem) override;
    Yen lngKingakuIn() const override { return kingakuIn_; }
    // The small-beam items (item 2) of the priced site-cast and shotcrete
    // steps; 0 without such steps, no value when one has none.
    Yen lngKingakuKobari() const override { return kingakuKobari_; }
    float sglFrameSuryo() const override { return frameSuryo_; }

    // Normalises the caller's rows 1..n in place and keeps a copy; a count of
    // 0 or less keeps the rows held. More than kMaxStepRows rows is VbError
    // 6, fewer rows than the count VbError 9.
    void SetCondFrame(FrameRows frame, std::int16_t n);
    int StepNum() const noexcept { return stepNum_; }
    const std::vector<typCOND_FRAME>& Rows() const noexcept { return rows_; }
    // The replacements of negative (or zero) values by the markers.
    static void NormalizeCondFrame(typCOND_FRAME& row) noexcept;

    // ---- the run context ----
    RodoState& State() noexcept { return *state_; }
    const typPRICEINFO& Prices() const;
    const typBUGA_DATA& Rates() const;
    const FrameWorksHooks& Hooks() const noexcept { return *hooks_; }

    // The row being priced.
    typCOND_FRAME CurFrame;
    // Price-file material code of the current body (FrameItems.h).
    std::int16_t MtCode = 0;
    // Anchors (bodies) of the step, half up to 0.01.
    float StepAncNum = 0.0f;
    // Body quantity of the step, set by the handler (as a rule by its item 1).
    float StepSuryo = 0.0f;
    // The item list and labour flags of the current kind.
    FrameItemList Items;
    // Machines 1..m of the current kind (entry 0 not used).
    std::vector<FrameMachine> Machines = std::vector<FrameMachine>(1);

    // The accumulators of the step and of the current item.
    std::uint8_t CurItemNo = 0;
    YenSlots ItemKingaku{};
    DaySlots ItemDay{};
    YenSlots ClassKingaku{};
    DaySlots ClassDay{};
    YenSlots LineKingaku{};

    // Row accessors: the fields of CurFrame.
    std::int16_t Stdd1() const noexcept { return CurFrame.intStdd1; }
    std::int16_t GetStdd2() const noexcept { return CurFrame.intStdd2; }
    std::int16_t GetNo() const noexcept { return CurFrame.intNo; }
    float GetRowNum() const noexcept { return CurFrame.sglRowNum; }
    float GetColNum() const noexcept { return CurFrame.sglColNum; }
    float GetMainSpanNum() const noexcept { return static_cast<float>(CurFrame.usrMainSize.intSpanNum); }
    float GetMainSpanL1() const noexcept { return CurFrame.usrMainSize.sglSpanL1; }
    float GetMainSpanL2() const noexcept { return CurFrame.usrMainSize.sglSpanL2; }
    float GetMainTopHari1() const noexcept { return CurFrame.usrMainSize.sglTopHari1; }
    float GetMainTopHari2() const noexcept { return CurFrame.usrMainSize.sglTopHari2; }
    float GetMainBtmHari1() const noexcept { return CurFrame.usrMainSize.sglBtmHari1; }
    float GetMainBtmHari2() const noexcept { return CurFrame.usrMainSize.sglBtmHari2; }
    float GetMainWidth() const noexcept { return CurFrame.usrMainSize.sglWidth; }
    float GetMainHeight() const noexcept { return CurFrame.usrMainSize.sglHeight; }
    float GetMainTanbuAtu() const noexcept { return CurFrame.usrMainSize.sglTanbuAtu; }
    float GetMainVert() const noexcept { return CurFrame.usrMainSize.sglVert; }
    float GetMainHorz() const noexcept { return CurFrame.usrMainSize.sglHorz; }
    float GetMainBP_t() const noexcept { return CurFrame.usrMainSize.sglBP_t; }
    float GetGRASPTekkin() const noexcept { return static_cast<float>(CurFrame.usrMainSize.intGRASPTekkin); }
    // Frames 1, 2 and 5: the larger span; others the larger side; no value
    // when either has none.
    float GetMaxSpan() const noexcept;
    float GetChildWidth() const noexcept { return CurFrame.usrChildSize.sglWidth; }
    float GetChildHeight() const noexcept { return CurFrame.usrChildSize.sglHeight; }
    float GetChildSetWidth() const noexcept { return CurFrame.sglChildSetWidth; }
    std::uint8_t GetIsWork() const noexcept { return CurFrame.usrComm.bytIsWork; }
    float GetAncNum() const noexcept { return CurFrame.usrComm.sglAncNum; }
    float GetHorzSpace() const noexcept { return CurFrame.usrComm.sglHorzSpace; }
    float GetVertSpace() const noexcept { return CurFrame.usrComm.sglVertSpace; }
    // The design load in the estimate's unit system; no value for an SI flag
    // outside 0..1.
    float GetTd() const noexcept;
    const std::string& GetNameIn() const noexcept { return CurFrame.strNameIn; }
    const std::string& GetKikakuIn() const noexcept { return CurFrame.strKikakuIn; }
    const std::string& GetTaniIn() const noexcept { return CurFrame.strTaniIn; }
    const std::string& GetBikouIn() const noexcept { return CurFrame.strBikouIn; }
    float GetSuryoIn() const noexcept { return CurFrame.sglSuryoIn; }
    Yen GetTankaIn() const noexcept { return CurFrame.lngTankaIn; }
    Yen GetKingakuIn() const noexcept { return CurFrame.lngKingakuIn; }
    // 1 / sglDayIn half up to 0.001; no value for 0 or no value.
    float GetDayPerUnitIn() const;
    std::int16_t GetKoalaDoshitu() const noexcept { return CurFrame.intKoalaDoshitu; }
    float GetKoalaUnpan() const noexcept { return CurFrame.sngKoalaUnpan; }
    float GetKoalaKoubai() const noexcept { return CurFrame.sngKoalaKoubai; }
    float GetKoalaKimenMenseki() const noexcept { return CurFrame.sngKoalaKimenMenseki; }
    float GetPlateW() const noexcept { return CurFrame.sngPlateW; }
    std::int16_t GetJointRodo() const noexcept { return CurFrame.intJointRodo; }
    float GetSheetMenseki() const noexcept { return CurFrame.sngSheetMenseki; }
    bool GetIsAPLSheetRodo() const noexcept { return CurFrame.IsAPLSheetRodo != 0; }
    bool GetIsUragome() const noexcept { return CurFrame.IsUragome != 0; }
    std::int16_t GetUragomeRitu() const noexcept { return CurFrame.UragomeRitu; }
    std::int16_t GetMortarH() const noexcept { return CurFrame.MortarH; }
    std::int16_t GetMortarHIndex() const noexcept { return CurFrame.MortarHIndex; }
    std::int16_t GetUragomeTankaType() const noexcept { return CurFrame.UragomeTankaType; }
    // Elements 1..5; VbError 9 outside.
    std::int32_t GetUragomeSize(int i) const { return CurFrame.UragomeSize[i]; }
    std::int32_t GetUragomeTanka(int i) const { return CurFrame.UragomeTanka[i]; }
    float GetUragomeDayConstruct(int i) const { return CurFrame.UragomeDayConstruct[i]; }
    double GetGRASP_c() const noexcept { return CurFrame.GRASP_c; }

    // Labour flags A of categories 0..8 (the anchor panel sets them too);
    // 9 and 10 keep their values.
    void SetRoumuFlagA(const std::array<std::uint8_t, 9>& flags) noexcept;

    // ---- cost lines (FrameLines.cpp) ----

    // Labour detail lines of the crew and their total line (level 3); the crew
    // cost of one day, or per unit of perQty with a unit text.
    Yen AddRoumuAmt(const typBUGA_RATE& rate, std::string_view unitText, float perQty);
    // The same with the persons per divisor and flags B; a divisor of 0
    // becomes 1.0 in the caller's variable.
    Yen AddRoumuAmtDiv(const typBUGA_RATE& rate, float& divisor, std::string_view unitText, float perQty);
    // Machine detail lines of machines machineCodes[0..lastIndex] (numbers
    // 1..m of Machines) and their total line; a machine number outside the
    // list gives a line of no price.
    Yen AddSonmoAmt(int lastIndex, std::span<const int> machineCodes, std::span<const float> quantities,
                    std::string_view unitText, float perQty);
    // The material class line "材料費" of the pour material (level 2) and
    // ClassKingaku(3).
    void AddZairyouAmt(const typBUGA_RATE& rate, float factor);
    // The pour-material kind 1..4 of the product (1 without a record).
    std::uint8_t ZairyouItemKind() const;
    // The item line of CurItemNo (level 1, misc base).
    void AddItemAmt(std::string_view kikaku, float suryo, Yen tanka, Yen kingaku, std::string_view bikou, float day,
                    std::int16_t geo = -1);
    // The user-entered item of the row as item itemNo.
    void AddInputItemAmt(std::uint8_t itemNo);
    // Calendar days of qty x days per unit (work days to 0.1, then by the
    // exchange rate to 0.1); no value when either has none.
    float CalcItemDay(float qty, float dayPerUnit) const;
    // a x b half up to 0.001; no value when either has none.
    static float MulRound3(float a, float b);
    // "供用日", "日" or "h" by the time-unit code; empty outside 1..17.
    static std::string DayUnitName(std::int16_t code);
    // The price column of a time-unit code; -1 outside 1..17.
    static int DayUnitColumn(std::int16_t code) noexcept;

    void ClearLineKingaku() noexcept;
    void ClearClassKingaku() noexcept;
    void ClearItemKingaku() noexcept;
    Yen SumLineKingaku() const noexcept;
    Yen SumClassKingaku() const noexcept;
    Yen SumItemKingaku() const noexcept;
    float SumItemDay() const noexcept;

    // ---- price reads ----

    // Column 0..49 of a unit-price row; no value for a position or column
    // outside the lists.
    Yen PriceColumn(PricePosition position, int column) const;
    // The product name at a product-list position; empty outside.
    std::string ProductName(PricePosition position) const;
    // The name of a standard-list row; empty outside.
    std::string StddName(PricePosition position) const;

    // ---- misc costs and closing lines (FrameMisc.cpp) ----

    void AddZappiAmt(std::uint8_t additem, const typBUGA_ZAPPI& zappi, std::uint8_t kouhi, std::string_view name);
    void AddTotalAmt(std::uint8_t additem, std::string_view unitText, float qty, std::string_view kikaku,
                     std::uint8_t kouhi);
    void AddSubTotalAmt(std::uint8_t additem, std::string_view unitText, float qty, std::string_view kikaku,
                        std::uint8_t kouhi);
    // Misc line and total (subtotal) line; KoujiTanka after them, 0 without
    // WithItem.
    Yen AddZappiTotalAmt(std::uint8_t additem, const typBUGA_ZAPPI& zappi, std::string_view unitText, float qty,
                         std::string_view kikaku, std::uint8_t kouhi);
    Yen AddZappiSubTotalAmt(std::uint8_t additem, const typBUGA_ZAPPI& zappi, std::string_view unitText, float qty,
                            std::string_view kikaku, std::uint8_t kouhi);
    Yen AddTotalAmtIf(std::uint8_t additem, std::string_view unitText, float qty, std::string_view kikaku);
    // The total line and its unit price (0 without WithItem).
    Yen AddTotalAmtTanka(std::uint8_t additem, std::string_view unitText, float qty, std::string_view kikaku,
                         std::uint8_t kouhi);
    // Misc amount of the class amounts, of the step's items; halves to the
    // even yen.
    Yen ZappiKingaku(const typBUGA_ZAPPI& zappi) const;
    Yen ItemZappiKingaku(const typBUGA_ZAPPI& zappi) const;

    // ---- product and part lines (PlateLines.cpp) ----

    // The product item line of the step's bodies (level 1, no days).
    void AddProductAmt(std::uint8_t zappi, float qty, std::uint8_t itemNo);
    // Part lines of one product unit (level 3) and their total; their sum.
    Yen AddPartsAmt(int lastIndex, std::span<const std::uint8_t> parts, std::string_view unitText);
    // Quantity of a part per product unit of the current kind; no value for
    // a part the kind does not have.
    float PartsPerUnit(int part) const;

    // ---- backfill and closing items (Backfill.cpp) ----

    // Misc item, [subtotal, backfill item,] total of the step.
    void AddUragomeAmt(const typBUGA_ZAPPI& zappi, std::uint8_t itemMisc, std::uint8_t itemSub,
                       std::uint8_t itemUragome, std::uint8_t itemTotal);
    // Price of one body's backfill; sizeText and spec set when a class is found.
    Yen UragomeTankaOf(std::string& sizeText, std::string& spec) const;
    float UragomeDayOf() const;

    // ---- summary after the steps (FrameSummary.cpp) ----

    void AddGeneSummary();
    void AddGeneSummaryUragome();
    // The user-entered item of the kinds listed step by step.
    static std::uint8_t InputItemNo(std::uint8_t rodoKind) noexcept;

private:
    void MakeItemList();
    void SetKikaiPriceIndex();
    void RodoByKind();

    clsRodoBase base_;
    RodoState* state_;
    const FrameWorksHooks* hooks_;
    int stepNum_ = 0;
    std::vector<typCOND_FRAME> rows_;
    // By row (element 0 is step 1).
    std::vector<Yen> stepKingaku_;
    std::vector<float> stepDay_;
    std::vector<float> stepSuryo_;
    // The kind of works each row was priced as (0 for a row not priced).
    std::vector<std::uint8_t> stepKind_;
    Yen totalKingaku_ = 0;
    float totalDay_ = 0.0f;
    float frameSuryo_ = kNoSingle;
    Yen kingakuIn_ = kNoYen;
    Yen kingakuKobari_ = 0;
};

} // namespace tarvek::estimate
