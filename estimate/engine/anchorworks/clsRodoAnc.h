#pragma once
// The anchor-works estimator: one anchor row per construction step, priced by
// the rate kind of the row's anchor product (1 MLIT standard, 3 NM, 5 SSL
// family, 6 RSI; 0, 2 and 4 price nothing).
//
// The object is also the run context every work-item builder of the rate
// kinds receives: the conditions and the library's rate and price data, the
// current row and the values derived from it, the work-item list of the row's
// rate kind, the machine list, the line slots and class amounts, and the
// shared line writers (work-item, misc-cost and total lines, crew, machine and
// wear sub-lines, the closing of a unit-price table). The builders of the
// kinds are plain functions over this context, reached through the hook table
// (AnchorWorksHooks): the step loop calls the driver of the row's kind there,
// and a kind without a driver gives no value for its row.

#include "estimate/engine/BugaData.h"
#include "estimate/engine/CondRecords.h"
#include "estimate/engine/EstimateMarkers.h"
#include "estimate/engine/Estimator.h"
#include "estimate/engine/PriceInfo.h"
#include "estimate/engine/anchorworks/RateKinds.h"
#include "estimate/engine/clsRodoBase.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tarvek::estimate {

class clsRodoAnc;
class clsSuuryouList;

// ---- hooks ------------------------------------------------------------------------

// The driver of one rate kind: adds the cost lines of the current row and
// fills its line slots.
using RateKindDriver = void (*)(clsRodoAnc& anc);
// The material of one anchor of the current row (the unit-price table of its
// parts); returns the price of one anchor, kNoYen when it has none.
using MaterialCostBuilder = Yen (*)(clsRodoAnc& anc);
// The anchor material quantity list of the rows.
using QuantityListBuilder = void (*)(clsRodoAnc& anc, AncRows rows, clsSuuryouList& list);

// What the estimator calls outside its own files. Each branch of work items
// fills its entries with a registration function of its own file; an empty
// entry prices nothing: a row of a kind without a driver keeps no value.
struct AnchorWorksHooks {
    std::array<RateKindDriver, kAncRateKindCount> Drivers{};
    // RodoZairyou: the material item of rate kind 1.
    MaterialCostBuilder Zairyou = nullptr;
    QuantityListBuilder MakeListAncSuuryou = nullptr;
};

// The hooks of the library: every registration function of the work items
// has run on them. Built once.
const AnchorWorksHooks& DefaultAnchorWorksHooks();

// The anchor-works estimator in the driver's registry.
void RegisterAnchorWorksEstimator(EstimatorRegistry& registry);

// ---- run context ------------------------------------------------------------------

// Values derived from the current row by the step loop.
struct AncRowValues {
    std::uint8_t ProductClass = 0; // bytProductClass
    std::uint8_t DigFaiKind = 0;   // drilling-diameter class 0..6
    std::int16_t DigFaiSize = -1;  // nominal diameter of the class (mm), -1 none
    std::uint8_t DigType = 0;      // 0 single tube, 1 double tube
    float DigLen = 0.0f;           // drilled length of soil codes 2..10 (m)
    float DigLenAll = 0.0f;        // hole length of soil codes 0..10 (m)
    float DigLenCalc = 0.0f;       // copy of DigLenAll for the SSL items
    float AncLen = kNoSingle;      // bond + free length (m)
    float TendonLen = kNoSingle;   // anchor length + extra length (m)
    float AncCount = 0.0f;         // anchors of the row, half up to 0.01
};

// The clean-up of the anchor rows an estimator is given, in the caller's row
// (the anchor-works and the maintenance estimator alike): codes below 0
// become -1, negative lengths, spacings, anchor counts and design loads no
// value, a free length of 0 or less no value.
void NormalizeCondAnc(typCOND_ANC& row) noexcept;

// Drilling-diameter class and nominal diameter of a drilling diameter in mm:
// class 0 (-1) for none, 1..5 up to 102, 125, 140, 155 and 175 mm (90, 115,
// 135, 146, 165), 6 (999) beyond.
struct DigFaiClass {
    std::uint8_t kind;
    std::int16_t size;
};
DigFaiClass DigFaiClassOf(std::int16_t diameterMm) noexcept;

// The preparation of a row, one for the step loop and the quantity list: the
// product class, the anchor count, the drilling tube type (rock, and for the
// NM kind also cobbles, drills with a double tube; otherwise the conditions'
// type), the drilled lengths, the anchor length (a missing free length of
// `row` is filled with the frame thickness plus the hole length less the bond
// length), the tendon length and the drilling-diameter class.
AncRowValues PrepareAncRow(typCOND_ANC& row, std::uint8_t rateKind, std::uint8_t conditionsDigType);

// Days and counts every rate kind's items share, each to 0.001 (RoundOff):
// days per item unit from days per table quantity, no value for days without
// value or a table quantity of 0 or less;
float DaysPerUnit(float days, float tableQty);
// days per unit of an output per day, 1 / output, no value for an output of
// 0, below, or none;
float DaysOfOutput(float outputPerDay);
// relocations of one step, ((tiers + 1) / tiers) x (length / interval), no
// value for a tier count or interval of 0 or less, or no length.
float RelocationCount(std::int16_t tiers, double length, double interval);

// Guarded reads of the rate record: an entry of a list up to its stored
// upper index, a crew of a class up to the highest stored one, a rate of a
// two-index table within its bounds; no value (no crew) outside them, so a
// class or soil outside the stored lists prices nothing and the run goes on.
float ListValue(const typBUGA_VAL& list, int i);
const typBUGA_VAL* CrewAt(const std::vector<typBUGA_VAL>& crews, std::int16_t highest, int i);
float TableValue(const std::vector<std::vector<float>>& table, std::int16_t rowMax, std::int16_t colMax, int row,
                 int col);

// Line slots (1..50) and the amounts of the current unit-price table.
inline constexpr int kAncSlotCount = 50;
struct AncAmounts {
    std::array<Yen, kAncSlotCount + 1> SlotKingaku{};
    std::array<float, kAncSlotCount + 1> SlotDay{};
    // 1 labour, 2 machine, 3 material, 4 misc.
    std::array<Yen, kAncSlotCount + 1> ClassKingaku{};
    std::array<Yen, kAncSlotCount + 1> SubKingaku{};
};

// Cost classes of a unit-price table.
inline constexpr std::uint8_t kClassLabour = 1;
inline constexpr std::uint8_t kClassMachine = 2;
inline constexpr std::uint8_t kClassMaterial = 3;
inline constexpr std::uint8_t kClassMisc = 4;

// An amount in yen with halves to the even yen, after the cleaning to three
// decimals every amount of the estimate gets: 308.625 is 309, 0.5 is 0, 1.5
// is 2 (misc costs, average unit prices, machine prices per table unit).
Yen HalfEvenYen(double amount);
// rate % of base in yen (halves to the even yen, formed in double so that a
// base above 2^24 yen keeps every yen), or no value. In the misc-cost line a
// rate of -1.0 has no value; in the class and step amounts it is no misc cost
// (0 yen), not a negative one.
Yen ZappiOfBase(float rate, Yen base, bool inLine);

// Whether a cost class (1 labour, 2 machine, 3 material) belongs to the base of
// a misc-cost record: 1 when it does, else 0. One rule for every estimator.
std::uint8_t IsInZappiBase(const typBUGA_ZAPPI& zappi, std::uint8_t costClass) noexcept;
// The remarks prefix of a misc-cost base code ("労務費の" .. "全体の"), empty
// for any other code.
const char* ZappiBasePrefix(std::uint8_t base) noexcept;
// The remarks of a total line over more than one unit: "1m当り=12,346円",
// the amount per unit half up (no number when it has none).
std::string PerUnitText(std::string_view unit, Yen amount, float quantity);

class clsRodoAnc final : public AnchorWorksEstimator {
public:
    explicit clsRodoAnc(RodoState& state, const AnchorWorksHooks& hooks = DefaultAnchorWorksHooks());
    ~clsRodoAnc() override;

    // ---- the estimator interface ----
    clsRodoBase& Base() override { return base_; }
    const clsRodoBase& Base() const noexcept { return base_; }
    // The step loop; 0 always (a failed load leaves the markers).
    std::uint8_t Rodo() override;
    Yen TotalKingaku() const override { return totalKingaku_; }
    // Steps are the rows: row s keeps its own amount and days (a row without
    // works 0 yen and 0 days); -9999999 / no value outside the rows.
    Yen StepKingaku(int step) const override;
    void SetCond(const typCOND_CHOICE& choice, typCOND_COMM& comm, AncRows anc, std::uint8_t withItem) override;
    void InjectionType(std::int16_t value) override;
    void RepeatPourNum(std::int16_t value) override;
    std::int16_t InjectionType() const;
    std::int16_t RepeatPourNum() const;
    void IsIsetu(bool value) override { isIsetu_ = value; }
    void IsetuEntyou(double value) override { isetuEntyou_ = value; }
    void IsAshiba(bool value) override { isAshiba_ = value; }
    void AshibaHaba(double value) override { ashibaHaba_ = value; }
    bool IsIsetu() const noexcept { return isIsetu_; }
    double IsetuEntyou() const noexcept { return isetuEntyou_; }
    bool IsAshiba() const noexcept { return isAshiba_; }
    double AshibaHaba() const noexcept { return ashibaHaba_; }
    float TotalDay() const override { return totalDay_; }
    float StepDay(int step) const override;
    float sglFreeTyo() const override { return freeTyo_; }
    void MakeListAncSuuryou(AncRows anc, clsSuuryouList& list) override;

    // Normalises the caller's rows 1..stepNum in place and keeps a copy; a
    // count of 0 or less keeps the rows held. More than kMaxStepRows rows is
    // VbError 6; fewer rows than the count VbError 9.
    void SetCondAnc(AncRows anc, std::int16_t stepNum);
    int StepNum() const noexcept { return stepNum_; }
    const std::vector<typCOND_ANC>& Rows() const noexcept { return rows_; }

    // ---- the run context ----
    RodoState& State() noexcept { return *state_; }
    const typPRICEINFO& Prices() const;
    const typBUGA_DATA& Rates() const;
    const AnchorWorksHooks& Hooks() const noexcept { return *hooks_; }

    // The row being estimated and the values the loop derived from it.
    typCOND_ANC CurAnc;
    AncRowValues Row;
    AncItemList Items;
    // The machine list of the row's rate kind, machines 1..size (entry 0 not used).
    std::vector<AncMachine> Machines = std::vector<AncMachine>(1);
    AncAmounts Amounts;
    // The work item being priced.
    std::uint8_t CurItem = 0;

    // The conditions' assembly type; reading it makes it the library's
    // current assembly type (the summary table's rate label).
    std::uint8_t RodoAssembleType();
    // The anchor product name the summary and reports show as subtitle.
    void SetReportProductName(std::string name);

    // Row accessors: the fields of CurAnc.
    std::int16_t GetNo() const noexcept { return CurAnc.intNo; }
    std::int16_t GetStdd1() const noexcept { return CurAnc.intStdd1; }
    std::int16_t GetStdd2() const noexcept { return CurAnc.intStdd2; }
    std::int16_t GetStrandNum() const noexcept { return CurAnc.intStrandNum; }
    std::int16_t GetPullType() const noexcept { return CurAnc.bytPullType; }
    std::int16_t GetDigFai() const noexcept { return CurAnc.intDigFAI; }
    float GetPlateThick() const noexcept { return CurAnc.sglPlateThick; }
    float GetPlateL() const noexcept { return CurAnc.sglPlateL; }
    float GetMansL() const noexcept { return CurAnc.sglMansL; }
    float GetTeiL() const noexcept { return CurAnc.sglTeiL; }
    float GetRingL() const noexcept { return CurAnc.sglRingL; }
    std::int16_t GetTeiLBindType() const noexcept { return CurAnc.TeiLBindType; }
    float GetRestL() const noexcept { return CurAnc.sglRestL; }
    float GetFreeL() const noexcept { return CurAnc.sglFreeL; }
    float GetFixL() const noexcept { return CurAnc.sglFixL; }
    std::int16_t GetFrameNo() const noexcept { return CurAnc.intFrameNo; }
    float GetFrameThick() const noexcept { return CurAnc.sglFrameThick; }
    // The drilled length of a soil code 0..12; VbError 9 outside.
    float GetDigL(int code) const { return CurAnc.usrDigL.sglLength[code]; }
    std::uint8_t GetIsWork() const noexcept { return CurAnc.usrComm.bytIsWork; }
    float GetAncNum() const noexcept { return CurAnc.usrComm.sglAncNum; }
    float GetHorzSpace() const noexcept { return CurAnc.usrComm.sglHorzSpace; }
    float GetVertSpace() const noexcept { return CurAnc.usrComm.sglVertSpace; }
    std::int16_t GetSekouDan() const noexcept { return CurAnc.usrComm.intSekouDan; }
    // The design force in the estimate's unit system; no value for an SI flag
    // outside 0..1.
    float GetTd() const;
    std::uint8_t GetNtype() const noexcept { return CurAnc.bytNtype; }
    std::uint8_t GetExtention() const noexcept { return CurAnc.bytExtention; }
    float GetHeisoku() const noexcept { return CurAnc.sglHeisoku; }
    float GetSSLShiatu() const noexcept { return CurAnc.sglSSLShiatu; }
    std::int16_t GetAncTaiGeo() const noexcept { return CurAnc.intAncTaiGeo; }
    float GetInjectionKei() const noexcept { return CurAnc.sglInjectionKei; }
    float GetRSITauR() const noexcept { return CurAnc.sglRSITauR; }
    // Metres (the row holds millimetres).
    float GetRSIMansL() const noexcept { return CurAnc.sglRSIMansL / 1000.0f; }
    std::int16_t GetTeityakuMethod() const noexcept { return CurAnc.TeityakuMethod; }
    float GetKusabiSentanLen() const noexcept { return CurAnc.KUSABI_SentanLen; }
    float GetKusabiLa() const noexcept { return CurAnc.KUSABI_la; }
    double GetAshibaArea() const noexcept { return CurAnc.AshibaArea; }

    // ---- shared line writers (work-item, misc, totals) ----

    // A work-item line of CurItem at level 1 in the misc base. An empty name
    // becomes the item's name, with "(soil)" for a soil code other than -1;
    // an alternate code other than -1 stands in the soil-code field.
    Yen AddItemLine(std::string_view spec, float quantity, Yen unitPrice, std::string_view remarks, float dayPerUnit,
                    std::int16_t geo, std::string_view name = {}, std::int16_t altCode = -1);
    // The misc-cost line "諸雑費" of the lines above at this level.
    void AddZappiLine(std::uint8_t level, const typBUGA_ZAPPI& zappi, std::uint8_t kouhi);
    // The total line "      合　計".
    void AddTotalLine(std::uint8_t level, std::string_view unit, float quantity, std::string_view spec,
                      std::uint8_t kouhi);
    // Misc-cost line and total line; returns the total line's unit price, or
    // 0 without WithItem. Prices come from the class amounts, never from here.
    Yen CloseItemTable(std::uint8_t level, const typBUGA_ZAPPI& zappi, std::string_view unit, float qty,
                       std::string_view spec, std::uint8_t kouhi);
    Yen CloseItemTableNoZappi(std::uint8_t level, std::string_view unit, float qty, std::string_view spec);

    // Misc amounts: over the class amounts of the table, over the step's slots.
    Yen CalcZappiByClass(const typBUGA_ZAPPI& zappi) const;
    Yen CalcZappiByStep(const typBUGA_ZAPPI& zappi) const;
    // Calendar days of quantity x days per unit (to 0.1), by the exchange rate.
    float CalcCalendarDay(float quantity, float dayPerUnit) const;

    void ClearSlots();
    void ClearClassKingaku();
    void ClearSubKingaku();
    Yen SumSlotKingaku() const;
    float SumSlotDay() const;
    Yen SumClassKingaku() const;
    Yen SumSubKingaku() const;

    // "総アンカー長" & length "0.00" & "m".
    static std::string TotalAncLenText(float length);

    // ---- crew, machine and wear sub-lines (level 3) ----

    // The crew's lines and their total; the price per day, or per table unit
    // when a unit and a table quantity are given.
    Yen AddRoumuLines(const typBUGA_VAL& crew, std::string_view unit = {}, float tableQty = kNoSingle);
    // The wear lines of soil column `soilColumn` for 10 m; the price per metre.
    Yen AddSonmoLines(std::uint8_t soilColumn, const typBUGA_VALPAIR& table, float multiplier);
    // One line per machine (machine numbers 1..Machines.size()-1).
    void AddKikaiLines(std::span<const int> machines, std::span<const float> quantities);
    // Machines for one day: their sum per day.
    Yen KikaiDayTanka(std::span<const int> machines, std::span<const float> quantities);
    // Machines per table quantity: the price per unit.
    Yen KikaiTanka(std::span<const int> machines, std::span<const float> quantities, std::string_view unit,
                   std::int16_t tableQty);
    static std::string KikaiTaniName(std::int16_t priceKind);
    // The grout kind of the current product (common material value 1), 1
    // without a record.
    std::uint8_t GetPourKind() const;
    static std::uint8_t GetSakukouLengthClass(float length) noexcept;
    // Design-load class 0..4 of the row's Td in the estimate's unit system.
    std::uint8_t GetDesignLoadClass() const;
    static std::string SakukouLengthClassText(std::uint8_t lengthClass);

    // The price per day of a labour kind (price kind + 1 of record 28), the
    // name and unit of its item row.
    Yen RoumuPrice(int labourKind) const;

private:
    void PrepareRow();
    void AddSummaryLines();

    clsRodoBase base_;
    RodoState* state_;
    const AnchorWorksHooks* hooks_;
    int stepNum_ = -1;
    std::vector<typCOND_ANC> rows_;
    std::vector<Yen> stepKingaku_;
    std::vector<float> stepDay_;
    Yen totalKingaku_ = 0;
    float totalDay_ = 0.0f;
    float freeTyo_ = 0.0f;
    float totalAncLen_ = 0.0f;
    // The kind of the last estimated row, which the summary lines follow.
    std::uint8_t lastKind_ = 0;
    // What the item list was last made for (kind 255: not yet), and the
    // flags it was made with.
    std::uint8_t itemsKind_ = 255;
    ItemListConditions itemsConditions_;
    std::array<std::uint8_t, 9> itemsRoumuUse_{};
    std::array<std::uint8_t, 10> itemsSonmoUse_{};
    bool isIsetu_ = false;
    double isetuEntyou_ = 0.0;
    bool isAshiba_ = false;
    double ashibaHaba_ = 0.0;
};

// What the item builders of every rate kind share: the price per day of a
// crew (its detail lines and their day total; no price and no lines without
// a crew), the table quantity of an item of the current list, and a line
// slot's amount (quantity x unit price) and calendar days.
Yen CrewPrice(clsRodoAnc& anc, const typBUGA_VAL* crew);
float TableQty(const clsRodoAnc& anc, std::uint8_t item);
void KeepSlot(clsRodoAnc& anc, int slot, float quantity, Yen price, float dayPerUnit);

} // namespace tarvek::estimate
