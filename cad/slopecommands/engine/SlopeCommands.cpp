#include "cad/slopecommands/engine/SlopeCommands.h"

#include "cad/slopecommands/engine/anchorplan/Com120.h"

#include <mutex>

namespace tarvek::cad::slope {

namespace {

std::mutex& slopeLibraryCurrentMutex()
{
    static std::mutex m;
    return m;
}

std::shared_ptr<SlopeLibraryState>& slopeLibraryCurrent()
{
    static std::shared_ptr<SlopeLibraryState> current;
    return current;
}

} // namespace

SlopeLibraryState::SlopeLibraryState() : anchorPlan_(std::make_shared<AnchorPlanLibrary>()) {}

void SlopeLibraryState::SetAnchorPlanWindows(std::shared_ptr<AnchorPlanWindows> windows)
{
    anchorPlan_->windows = windows ? std::move(windows) : std::make_shared<StandInAnchorPlanWindows>();
}

std::shared_ptr<SlopeLibraryState> SlopeLibraryState::Current()
{
    const std::lock_guard<std::mutex> lock(slopeLibraryCurrentMutex());
    return slopeLibraryCurrent();
}

void RegisterSlopeCommands(CommandRegistry& registry, HostStrings& strings, AppProfile& profile,
                           const std::shared_ptr<SlopeLibraryState>& state)
{
    // Our own short guide texts: the host's string table has none for them.
    strings.Set(kGuideAnchorPlanDialog, "アンカー管理図の画面で操作してください");
    strings.Set(kGuidePlaceKikakuTable, "規格一覧表の配置位置を指示してください");
    strings.Set(kGuidePlaceTypeTable, "タイプ別集計表の配置位置を指示してください");

    CommandEntry anchorPlan;
    anchorPlan.className = "CCom120";
    anchorPlan.caption = "アンカー管理図";
    anchorPlan.menuPath = kSlopeMenu;
    std::shared_ptr<AnchorPlanLibrary> library = state->AnchorPlanShared();
    HostStrings* texts = &strings;
    AppProfile* settings = &profile;
    anchorPlan.factory = [library, texts, settings] { return std::make_unique<CCom120>(library, *texts, settings); };
    registry.Register(std::move(anchorPlan));
}

void RegisterSlopeCommands(CommandRegistry& registry, HostStrings& strings, AppProfile& profile)
{
    auto state = std::make_shared<SlopeLibraryState>();
    RegisterSlopeCommands(registry, strings, profile, state);
    const std::lock_guard<std::mutex> lock(slopeLibraryCurrentMutex());
    slopeLibraryCurrent() = std::move(state);
}

} // namespace tarvek::cad::slope
