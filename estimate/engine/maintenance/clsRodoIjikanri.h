#pragma once
// The maintenance-works estimator: lift-off tests ("リフトオフ試験工") and
// re-tensioning ("再緊張定着工") of the anchors of every construction step,
// each priced per anchor through a unit-price table of the maintenance rates
// (crew, rate by design-load class and anchorage, misc rate), plus a misc
// cost of the step. Its cost lines carry the kind of works 28.
//
// The share of anchors a work touches is an execution rate in percent, or a
// number of anchors per construction extent turned into a rate (limited to
// 100 %). A setting the estimate cannot use (a count method without spacing,
// extent or rows, a number of executions not entered) gives no value for
// its line and so for the step and the total; the run goes on.

#include "estimate/engine/BugaData.h"
#include "estimate/engine/CondRecords.h"
#include "estimate/engine/EstimateMarkers.h"
#include "estimate/engine/Estimator.h"
#include "estimate/engine/clsRodoBase.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tarvek::estimate {

struct RodoState;

// The quantity of one maintenance work of a step: the share of the anchors
// times the executions, to 0.001; with its remarks. By count (calcType not
// 0) the share is perExtent anchors of (extent / spacing) x rows, limited to
// 100 %. No value when an input is not entered or a divisor is 0.
struct IjikanriQuantity {
    float quantity = kNoSingle;
    std::string remarks;
};
IjikanriQuantity IjikanriWorkQuantity(std::int16_t calcType, double ritu, std::int16_t perExtent, std::int32_t extent,
                                      std::int16_t count, float horzSpace, std::int16_t rows, float anchors,
                                      bool fixing);

class clsRodoIjikanri final : public MaintenanceEstimator {
public:
    explicit clsRodoIjikanri(RodoState& state);

    clsRodoBase& Base() override { return base_; }
    // Every step is priced; 0 always (a failed load leaves the markers).
    std::uint8_t Rodo() override;
    Yen TotalKingaku() const override { return totalKingaku_; }
    // VbError 9 for a step outside the rows of the last run.
    Yen StepKingaku(int step) const override;

    // Rows of steps 1..comm.intStepNumAnc; the construction rows of the
    // count method are comm.intStepNumFrame in the per-anchor unit, else the
    // anchor rows. Then the conditions, WithItem and the maintenance settings.
    void SetCond(const typCOND_CHOICE& choice, typCOND_COMM& comm, AncRows anc, std::uint8_t withItem) override;
    // Normalises the caller's rows 1..stepNum in place and keeps a copy; a
    // count below 1 changes nothing, more than kMaxStepRows is VbError 6.
    void SetCondAnc(AncRows anc, std::int16_t stepNum, std::int16_t constructionRows);

    // The conditions' assembly type; reading it makes it the library's
    // current assembly type.
    std::uint8_t RodoAssembleType();

    const typCOND_IJI& CondIji() const noexcept { return iji_; }
    int StepNum() const noexcept { return stepNum_; }

private:
    // Cost classes of a table's amounts and the item amounts of a step.
    static constexpr int kClassLabour = 1;
    static constexpr int kClassMachine = 2;
    static constexpr int kClassMaterial = 3;
    static constexpr int kItemLiftoff = 1;
    static constexpr int kItemFix = 2;
    static constexpr int kItemZappi = 3;
    static constexpr int kItemTotal = 4;

    void InitStepItems();
    void RodoIjikanriStep();
    void RodoWork(bool fixing);
    Yen WorkTanka(bool fixing, std::uint8_t loadClass);
    Yen AddCrewLines(const typBUGA_VAL& crew);
    void CloseIjikanriTable(std::uint8_t level, const typBUGA_ZAPPI& zappi, std::string_view unit, float tableQty,
                            std::string_view spec, std::uint8_t kouhi);
    void AddIjikanriZappiLine(std::uint8_t level, const typBUGA_ZAPPI& zappi, std::uint8_t kouhi);
    void AddIjikanriTotalLine(std::uint8_t level, std::string_view unit, float quantity, std::string_view spec,
                              std::uint8_t kouhi);
    void AddIjikanriItemLine(std::string_view spec, float quantity, Yen unitPrice, std::string_view remarks);
    Yen TableZappiKingaku(const typBUGA_ZAPPI& zappi) const;
    Yen StepZappiKingaku(const typBUGA_ZAPPI& zappi) const;
    bool IsJiguHeadType() const;
    std::string TeityakuTypeText(int anchorage) const;
    void AddIjikanriSummaryLines();

    clsRodoBase base_;
    RodoState* state_;
    typCOND_IJI iji_;
    int stepNum_ = -1;
    int constructionRows_ = 0;
    std::vector<typCOND_ANC> rows_;
    typCOND_ANC curAnc_;
    float ancCount_ = 0.0f;
    std::array<bool, 11> labourOn_{};
    std::array<std::string, kItemTotal + 1> itemName_{};
    std::array<std::string, kItemTotal + 1> itemTani_{};
    std::array<std::int16_t, kItemTotal + 1> itemTableQty_{};
    int curItem_ = 0;
    std::array<Yen, kItemTotal + 1> itemKingaku_{};
    std::array<Yen, kClassMaterial + 1> classKingaku_{};
    std::vector<Yen> stepKingaku_;
    Yen totalKingaku_ = kNoYen;
};

// Makes the library's driver estimate maintenance works with clsRodoIjikanri.
void RegisterMaintenanceEstimator(EstimatorRegistry& registry);

} // namespace tarvek::estimate
