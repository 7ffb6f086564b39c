#pragma once
// The estimators of the cost estimate, as the driver (clsRodoCalc) sees them,
// and the registry from which the driver makes a new one for every run.
//
// An estimator holds a clsRodoBase of its own: the conditions, the price
// positions, the kind of works and the cost lines. Everything of the common
// interface is reached through Base(); only Rodo, the estimate of every step,
// is the estimator's own (it runs Base().Rodo() first and forms no line when
// that fails). The anchor-works, reaction-body and maintenance estimators
// implement the three interfaces below and are registered by kind; a kind
// without a registered estimator gives the driver's no-value markers.

#include "common/VbError.h"
#include "estimate/engine/CondRecords.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace tarvek::estimate {

class clsRodoBase;
class clsSuuryouList;
struct RodoState;

// The most rows of one kind (anchor, reaction body) the callers hold.
inline constexpr int kMaxStepRows = 500;

// The rows of the steps as the caller holds them: element 0 is step 1. An
// estimator copies steps 1..count of the common record and may normalise the
// caller's rows, so the view is mutable.
using AncRows = std::span<typCOND_ANC>;
using FrameRows = std::span<typCOND_FRAME>;

// The rows an estimator keeps for its run: a copy of steps 1..count (element
// 0 is step 1), none when the count is 0 or less, so that rows beyond the
// steps in use never take part whatever they hold. A caller holding fewer
// rows than its count is an error (9), raised before anything is kept.
template <class Row> std::vector<Row> CopyStepRows(std::span<Row> rows, std::int16_t count)
{
    if (count <= 0)
        return {};
    if (static_cast<std::size_t>(count) > rows.size()) {
        throw VbError(VbError::kSubscriptOutOfRange, "Subscript out of range: " + std::to_string(count) + " steps, " +
                                                         std::to_string(rows.size()) + " rows");
    }
    return std::vector<Row>(rows.begin(), rows.begin() + count);
}

// The works an estimate is for: the values of typCOND_COMM::bytBroadKind.
enum class EstimatorKind : std::uint8_t {
    AnchorWorks = broad_kind::kAnchor,
    FrameWorks = broad_kind::kFrame,
    Maintenance = broad_kind::kMaintenance,
};

class RodoEstimator {
public:
    virtual ~RodoEstimator() = default;

    // The common state and interface: conditions, kind of works, price
    // positions, cost lines and their totals.
    virtual clsRodoBase& Base() = 0;
    // The estimate of every step; 0 when it could be made. The driver does
    // not look at the status: a failed estimate keeps its totals' markers.
    virtual std::uint8_t Rodo() = 0;

    // Yen; -9999999 when no total could be formed. Steps count from 1 (up
    // to the callers' 500 rows).
    virtual std::int64_t TotalKingaku() const = 0;
    virtual std::int64_t StepKingaku(int step) const = 0;
};

// Ground-anchor works, one anchor row per step; kinds of works 1..6.
class AnchorWorksEstimator : public RodoEstimator {
public:
    // Copies the rows of steps 1..comm.intStepNumAnc (CopyStepRows), then gives the base the
    // conditions (SetCondChoice, SetCondComm) and WithItem.
    virtual void SetCond(const typCOND_CHOICE& choice, typCOND_COMM& comm, AncRows anc, std::uint8_t withItem) = 0;

    // The options of the following estimate. InjectionType and RepeatPourNum
    // are the library's kept RSI values (DataKeeperValues): setting them here
    // sets those.
    virtual void InjectionType(std::int16_t value) = 0;
    virtual void RepeatPourNum(std::int16_t value) = 0;
    virtual void IsIsetu(bool value) = 0;
    virtual void IsetuEntyou(double value) = 0;
    virtual void IsAshiba(bool value) = 0;
    virtual void AshibaHaba(double value) = 0;

    virtual float TotalDay() const = 0;
    virtual float StepDay(int step) const = 0;
    // The free length the estimate reports.
    virtual float sglFreeTyo() const = 0;

    // Fills `list` with the anchor materials of the rows.
    virtual void MakeListAncSuuryou(AncRows anc, clsSuuryouList& list) = 0;
};

// Reaction-body works, one reaction-body row per step; kinds of works 7..31
// without 28.
class FrameWorksEstimator : public RodoEstimator {
public:
    // Copies the rows of steps 1..comm.intStepNumFrame (CopyStepRows), then gives the base
    // the conditions and WithItem.
    virtual void SetCond(const typCOND_CHOICE& choice, typCOND_COMM& comm, FrameRows frame, std::uint8_t withItem) = 0;

    virtual float TotalDay() const = 0;
    virtual float StepDay(int step) const = 0;
    // The amount of the user-entered item line of the rows.
    virtual std::int64_t lngKingakuIn() const = 0;
    virtual std::int64_t lngKingakuKobari() const = 0;
    // The quantity of reaction bodies.
    virtual float sglFrameSuryo() const = 0;
};

// Maintenance works (lift-off tests, re-tensioning) of the anchor rows; kind
// of works 28.
class MaintenanceEstimator : public RodoEstimator {
public:
    // Copies the rows of steps 1..comm.intStepNumAnc (CopyStepRows), gives the base the
    // conditions and WithItem, and keeps the maintenance settings.
    virtual void SetCond(const typCOND_CHOICE& choice, typCOND_COMM& comm, AncRows anc, std::uint8_t withItem) = 0;
};

// How to make a new estimator of each kind, on the library's state. The
// estimate libraries of the works register theirs when the program starts;
// tests register fakes on a fresh state.
class EstimatorRegistry {
public:
    using AnchorWorksFactory = std::function<std::unique_ptr<AnchorWorksEstimator>(RodoState&)>;
    using FrameWorksFactory = std::function<std::unique_ptr<FrameWorksEstimator>(RodoState&)>;
    using MaintenanceFactory = std::function<std::unique_ptr<MaintenanceEstimator>(RodoState&)>;

    void RegisterAnchorWorks(AnchorWorksFactory factory) { anchorWorks_ = std::move(factory); }
    void RegisterFrameWorks(FrameWorksFactory factory) { frameWorks_ = std::move(factory); }
    void RegisterMaintenance(MaintenanceFactory factory) { maintenance_ = std::move(factory); }

    bool IsRegistered(EstimatorKind kind) const noexcept
    {
        switch (kind) {
        case EstimatorKind::AnchorWorks:
            return static_cast<bool>(anchorWorks_);
        case EstimatorKind::FrameWorks:
            return static_cast<bool>(frameWorks_);
        case EstimatorKind::Maintenance:
            return static_cast<bool>(maintenance_);
        }
        return false;
    }

    // A new estimator, or none when its kind is not registered.
    std::unique_ptr<AnchorWorksEstimator> MakeAnchorWorks(RodoState& state) const
    {
        return anchorWorks_ ? anchorWorks_(state) : nullptr;
    }
    std::unique_ptr<FrameWorksEstimator> MakeFrameWorks(RodoState& state) const
    {
        return frameWorks_ ? frameWorks_(state) : nullptr;
    }
    std::unique_ptr<MaintenanceEstimator> MakeMaintenance(RodoState& state) const
    {
        return maintenance_ ? maintenance_(state) : nullptr;
    }

private:
    AnchorWorksFactory anchorWorks_;
    FrameWorksFactory frameWorks_;
    MaintenanceFactory maintenance_;
};

// A registry holding the estimators this library builds.
EstimatorRegistry LibraryEstimators();

} // namespace tarvek::estimate
