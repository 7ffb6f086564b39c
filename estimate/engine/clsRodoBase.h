#pragma once
// The common state and interface of the estimators: the conditions of the
// estimate, the current step, the positions found in the unit-price data for
// the product being priced, and the cost lines. Each estimator holds one
// (RodoEstimator::Base) and runs its Rodo before its first step; every cost
// line of an estimate is formed by AddAmt or AddAmtGene, which give it its
// codes, its running number, its amount and its days.
//
// The unit-price data and labour-rate record are the library's (RodoState);
// Rodo loads the files named in the conditions when the state holds none, from
// the parsed snapshot while the files are unchanged.

#include "estimate/engine/CondRecords.h"
#include "estimate/engine/EstimateMarkers.h"
#include "estimate/engine/LineArena.h"
#include "estimate/engine/PriceInfo.h"
#include "estimate/engine/clsAmountCol.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tarvek::estimate {

struct RodoState;

// Negative step counts and step number of the common record become -1, in
// the caller's record itself.
void NormaliseCondComm(typCOND_COMM& comm) noexcept;

class clsRodoBase {
public:
    explicit clsRodoBase(RodoState& state);
    ~clsRodoBase();
    clsRodoBase(const clsRodoBase&) = delete;
    clsRodoBase& operator=(const clsRodoBase&) = delete;

    // Kind of works (1..6 anchor works by rate source, 7..27 and 29..31
    // reaction bodies, 28 maintenance); set by the estimator.
    std::uint8_t RodoKind = 0;
    // Positions in the unit-price data of the product being priced; 0 when
    // the lookup found nothing.
    PricePosition AncIndex = 0;
    PricePosition AncStddIndex = 0;
    PricePosition AncPriceIndex = 0;
    PricePosition PourPriceIndex = 0;
    PricePosition RoumuPriceIndex = 0;
    PricePosition SonmoPriceIndex = 0;
    PricePosition AncInfoCommIndex = 0;
    PricePosition AncInfoStddIndex = 0;
    // The highest price-item number of the product.
    std::int16_t AncPartsNum = 0;
    // Kept only.
    std::uint8_t RodoYear = 0;

    // The kept conditions.
    std::uint8_t BroadKind() const noexcept { return comm_.bytBroadKind; }
    std::uint8_t SI() const noexcept { return comm_.bytSI; }
    std::uint8_t unit() const noexcept { return comm_.bytUnit; }
    std::int16_t StepNo() const noexcept { return comm_.intStepNo; }
    std::uint8_t MethodANC() const noexcept { return choice_.bytMethodANC; }
    std::uint8_t RodoAssembleType() const noexcept { return choice_.bytAssembleType; }
    std::uint8_t DigTypeANC() const noexcept { return choice_.bytDigTypeANC; }
    const std::string& FileNameT() const noexcept { return choice_.strFileNameT; }
    const std::string& FileNameB() const noexcept { return choice_.strFileNameB; }
    bool RodoIsDaiza() const noexcept { return choice_.IsDaiza != 0; }

    // Starts a step: the next line of levels 1..3 is its line 1.
    void curstep(std::int16_t step) noexcept;
    std::int16_t CurrentStep() const noexcept { return curStep_; }

    // Calendar days per construction day of the kept conditions.
    float ExchangeRate() const;

    // 0: no cost line is recorded (totals only).
    std::uint8_t WithItem() const noexcept { return withItem_; }
    void WithItem(std::uint8_t value) noexcept { withItem_ = value; }

    // The last line's amount per unit of quantity, halves to the even yen;
    // -9999999 without lines, with WithItem 0, or when the last line has no
    // quantity or no amount (or a quantity of 0).
    Yen KoujiTanka() const;

    void SetCondChoice(const typCOND_CHOICE& choice)
    {
        choice_ = choice;
        exchangeRate_.reset();
    }
    // Normalises the caller's record (NormaliseCondComm), then keeps a copy.
    void SetCondComm(typCOND_COMM& comm);
    const typCOND_CHOICE& CondChoice() const noexcept { return choice_; }
    const typCOND_COMM& CondComm() const noexcept { return comm_; }

    // Empties the start-index table of the cost lines for the anchor steps
    // (0: anchor and maintenance works), the reaction-body steps (1) or one
    // step (2); any other value does nothing.
    void SetAmountColStep(std::uint8_t ancORframe);

    // Forms one cost line at level additem (0 outside the steps, 1 general,
    // 2 item, 3 class) and returns its amount; nothing, and -9999999, with
    // WithItem 0 or an empty name. AddAmt works out the amount and the days;
    // AddAmtGene keeps the amount, construction and calendar days given. The
    // construct argument of AddAmt is not used.
    Yen AddAmt(std::uint8_t additem, std::uint8_t zappi, std::string_view Name, std::string_view Kikaku,
               std::string_view Tani, float suryo, Yen tanka, Yen kingaku, std::string_view Bikou, float day,
               float /*construct*/, std::int16_t geo = -1, std::uint8_t kouhi = 0)
    {
        // A silent estimate forms no line: answered here, where the many
        // lines of every step cost no call.
        if (withItem_ == 0 || Name.empty())
            return kNoYen;
        return AddLine(additem, zappi, Name, Kikaku, Tani, suryo, tanka, kingaku, Bikou, day, geo, kouhi, true, 0, 0);
    }
    Yen AddAmtGene(std::uint8_t additem, std::uint8_t zappi, std::string_view Name, std::string_view Kikaku,
                   std::string_view Tani, float suryo, Yen tanka, Yen kingaku, std::string_view Bikou, float day,
                   float construct, float calenderday, std::int16_t geo = -1, std::uint8_t kouhi = 0);

    // The cost lines; they outlive the estimator with whoever holds them.
    std::shared_ptr<clsAmountCol> GetAmtCol() const noexcept { return lines_; }

    // The sums of the cost lines (clsAmountCol). A null reference line means
    // the last line, and the caller's pointer receives it.
    Yen GetSubTotal(std::uint8_t zp, std::shared_ptr<clsAmount>& Amount) const;
    Yen GetSubTotal(std::uint8_t zp = 0) const;
    // The three sub totals of the last line at once.
    clsAmountCol::SubTotals GetSubTotals(std::uint8_t zp = 0) const;
    float GetSubConstructTotal(std::uint8_t zp, std::shared_ptr<clsAmount>& Amount) const;
    float GetSubConstructTotal(std::uint8_t zp = 0) const;
    float GetSubConstructCalenderTotal(std::uint8_t zp, std::shared_ptr<clsAmount>& Amount) const;
    float GetSubConstructCalenderTotal(std::uint8_t zp = 0) const;
    Yen GetStepTotal() const;
    float GetStepConstructTotal() const;
    float GetStepConstructCalenderTotal() const;

    // Positions of a product, its standard and a drilling-diameter class in
    // the loaded unit-price data, kept in the public fields above.
    void PriceInfoIndexMt(std::int16_t mtcode);
    void PriceInfoIndexStdd(std::int16_t mtcode, std::int16_t stddcode1, std::int16_t stddcode2);
    void PriceInfoIndexFai(std::uint8_t FaiKind);

    // Loads the unit-price file (strFileNameT) and the labour-rate file
    // (strFileNameB) of the conditions unless the state holds loaded data,
    // then finds the labour (28, 0, 0) and pouring (30, 0, 0) prices. 0 when
    // both are available; 1 when either load failed. The status of a load
    // stays with the state: later runs on the loaded data give it again.
    std::uint8_t Rodo();

private:
    Yen AddLine(std::uint8_t additem, std::uint8_t zappi, std::string_view Name, std::string_view Kikaku,
                std::string_view Tani, float suryo, Yen tanka, Yen kingaku, std::string_view Bikou, float day,
                std::int16_t geo, std::uint8_t kouhi, bool compute, float construct, float calenderday);

    RodoState* state_;
    typCOND_CHOICE choice_;
    // The rate of choice_, worked out at its first use: every line asks it.
    mutable std::optional<float> exchangeRate_;
    typCOND_COMM comm_;
    std::uint8_t withItem_ = 0;
    bool firstLine_ = false;
    std::int16_t curStep_ = 0;
    std::shared_ptr<clsAmountCol> lines_;
    // Where the lines of this estimate are made.
    std::shared_ptr<LineArena> arena_;
};

} // namespace tarvek::estimate
