/*
 * Fills the host's registry with the slope commands and its string table with their guide texts. A
 * SlopeLibraryState owns the libraries behind the commands, and the factories built here capture
 * shared pointers to those libraries, so commands made from the same library work on the same
 * data. The window setters swap the user interface a library talks to without replacing the
 * library. The shorter registration overload makes its own state, registers with it and then
 * publishes it under a mutex for Current(); the longer one works on the caller's state and
 * publishes nothing.
 */
#include "cad/slopecommands/engine/SlopeCommands.h"

#include "cad/slopecommands/engine/anchorplan/Com120.h"
#include "cad/slopecommands/engine/cribframe/Com101.h"
#include "cad/slopecommands/engine/cribframe/Com102.h"
#include "cad/slopecommands/engine/cribframe/Com104.h"
#include "cad/slopecommands/engine/cribquantity/Com105.h"
#include "cad/slopecommands/engine/rocknet/Com130.h"
#include "cad/slopecommands/engine/rocknet/Com131.h"
#include "cad/slopecommands/engine/rocknet/Com132.h"
#include "cad/slopecommands/engine/slopearea/Com100.h"
#include "cad/slopecommands/engine/slopearea/Com108.h"

#include <mutex>

namespace tarvek::cad::slope {

namespace {

// A local static is built on first use, so a call during another file's static initialisation
// still finds a working mutex.
std::mutex& slopeLibraryCurrentMutex()
{
    static std::mutex m;
    return m;
}

// Hands out the stored pointer itself, not a copy, so a caller must hold
// slopeLibraryCurrentMutex() while reading or assigning it. It is null until a state has been
// published.
std::shared_ptr<SlopeLibraryState>& slopeLibraryCurrent()
{
    static std::shared_ptr<SlopeLibraryState> current;
    return current;
}

} // namespace

SlopeLibraryState::SlopeLibraryState()
    : anchorPlan_(std::make_shared<AnchorPlanLibrary>()), slopeArea_(std::make_shared<SlopeAreaLibrary>()),
      cribFrame_(std::make_shared<CribFrameLibrary>())
{
}

void SlopeLibraryState::SetSlopeAreaWindows(std::shared_ptr<SlopeAreaWindows> windows)
{
    slopeArea_->windows = windows ? std::move(windows) : std::make_shared<StandInSlopeAreaWindows>();
}

void SlopeLibraryState::SetCribFrameWindows(std::shared_ptr<CribFrameWindows> windows)
{
    cribFrame_->windows = windows ? std::move(windows) : std::make_shared<StandInCribFrameWindows>();
}

void SlopeLibraryState::SetAnchorPlanWindows(std::shared_ptr<AnchorPlanWindows> windows)
{
    anchorPlan_->windows = windows ? std::move(windows) : std::make_shared<StandInAnchorPlanWindows>();
}

void SlopeLibraryState::SetFrameLengthWindows(std::shared_ptr<FrameLengthWindows> windows)
{
    frameLength_->windows = windows ? std::move(windows) : std::make_shared<StandInFrameLengthWindows>();
}

// The copy is made while the lock is held, and the caller then shares ownership: a state published
// later does not destroy the one returned here. Before the first publication the result is null.
std::shared_ptr<SlopeLibraryState> SlopeLibraryState::Current()
{
    const std::lock_guard<std::mutex> lock(slopeLibraryCurrentMutex());
    return slopeLibraryCurrent();
}

// state must not be null, as it is dereferenced without a check. strings and profile are kept as
// plain pointers in the factories, so both must outlive the registered entries. The factories
// built here hold single libraries rather than state itself.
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

    strings.Set(kGuideSlopeAreaDialog, "のり面求積表の画面で操作するか、図面の図形を選択して確定してください");
    strings.Set(kGuidePlaceFirstList, "配置位置を指示してください");
    strings.Set(kGuidePlaceSecondList, "求積表の配置位置を指示してください");
    // Also the crib-frame range command's first pick.
    strings.Set(kGuidePickFigures, "対象の図形を選択して確定してください");

    // One slope-area library serves CCom100, CCom108 and the line-type callback given to the crib
    // frames below.
    std::shared_ptr<SlopeAreaLibrary> slopeArea = state->SlopeAreaShared();
    CommandEntry slopeAreaDrawing;
    slopeAreaDrawing.className = "CCom100";
    slopeAreaDrawing.caption = CommandCaption(SlopeCommandId::Com100);
    slopeAreaDrawing.menuPath = kSlopeMenu;
    slopeAreaDrawing.factory = [slopeArea, texts] { return std::make_unique<CCom100>(slopeArea, *texts); };
    registry.Register(std::move(slopeAreaDrawing));

    CommandEntry fromFigures;
    fromFigures.className = "CCom108";
    fromFigures.caption = CommandCaption(SlopeCommandId::Com108);
    fromFigures.menuPath = kSlopeMenu;
    fromFigures.factory = [slopeArea, texts] { return std::make_unique<CCom108>(slopeArea, *texts); };
    registry.Register(std::move(fromFigures));

    strings.Set(kGuidePickCentreLines, "のり枠の中心線を選択して確定してください");
    strings.Set(kGuideFrameDialog, "フレームの設定を行ってください");
    std::shared_ptr<CribFrameLibrary> cribFrame = state->CribFrameShared();
    CommandEntry centreLines;
    centreLines.className = "CCom101";
    centreLines.caption = CommandCaption(SlopeCommandId::Com101);
    centreLines.menuPath = kSlopeMenu;
    centreLines.factory = [cribFrame, texts] { return std::make_unique<CCom101>(cribFrame, *texts); };
    registry.Register(std::move(centreLines));

    // The indexes start at 1 because the command's first pick uses the kGuidePickFigures text set
    // above.
    strings.Set(kCom102GuideIds[1], "グリッドの基準点を指示してください");
    strings.Set(kCom102GuideIds[2], "グリッドの方向とする範囲の辺を指示してください");
    strings.Set(kCom102GuideIds[3], "フレームの設定を行ってください");
    strings.Set(kCom102GuideIds[4], "ドラッグでフレームを移動・回転し、確定してください");
    // Reads the slope-area setting at the time of the call instead of copying it now, so a line
    // type changed after registration is the one the crib frames get. The capture also keeps the
    // slope-area library alive for as long as the callback exists.
    cribFrame->innerDivisionLType = [slopeArea] { return slopeArea->settings.lType[1]; };
    CommandEntry overRange;
    overRange.className = "CCom102";
    overRange.caption = CommandCaption(SlopeCommandId::Com102);
    overRange.menuPath = kSlopeMenu;
    overRange.factory = [cribFrame, texts] { return std::make_unique<CCom102>(cribFrame, *texts); };
    registry.Register(std::move(overRange));
    RegisterCom107(registry, strings, kSlopeMenu, cribFrame, state->PlatesShared());

    strings.Set(kGuideFrameLengthChosen, "のり枠長の表示の設定をしてください");
    strings.Set(kGuideFrameLengthPick, "長さを表示する線を選択して確定してください");
    strings.Set(kGuideFrameLengthPlace, "表示位置を指示してください");
    std::shared_ptr<FrameLengthLibrary> frameLength = state->FrameLengthShared();
    CommandEntry frameLengths;
    frameLengths.className = "CCom103";
    frameLengths.caption = CommandCaption(SlopeCommandId::Com103);
    frameLengths.menuPath = kSlopeMenu;
    frameLengths.factory = [frameLength, texts] { return std::make_unique<CCom103>(frameLength, *texts); };
    registry.Register(std::move(frameLengths));
    // Takes the frame-length library that CCom103 uses and the crib-frame library of CCom101 and
    // CCom102, so the quantities work from the same data as those commands.
    RegisterCom105(registry, strings, kSlopeMenu, state->FrameQuantityShared(), frameLength, cribFrame,
                   state->CribQuantityShared());
    strings.Set(kGuideQuantityTableDialog, "のり枠数量表の条件を入力してください");
    strings.Set(kGuidePlaceQuantityTable, "数量表の配置位置を指示してください");
    std::shared_ptr<CribQuantityLibrary> cribQuantity = state->CribQuantityShared();
    std::shared_ptr<FrameQuantityLibrary> quantityWindows = state->FrameQuantityShared();
    CommandEntry quantityTable;
    quantityTable.className = "CCom106";
    quantityTable.caption = CommandCaption(SlopeCommandId::Com106);
    quantityTable.menuPath = kSlopeMenu;
    quantityTable.factory = [cribQuantity, quantityWindows, texts] {
        return std::make_unique<CCom106>(cribQuantity, quantityWindows, *texts);
    };
    registry.Register(std::move(quantityTable));
    strings.Set(kGuideMoveEndPoints, "移動する端点を範囲で囲み、確定してください");
    CommandEntry endPoints;
    endPoints.className = "CCom104";
    endPoints.caption = CommandCaption(SlopeCommandId::Com104);
    endPoints.menuPath = kSlopeMenu;
    // This command captures no library, only the guide texts.
    endPoints.factory = [texts] { return std::make_unique<CCom104>(*texts); };
    // The rockfall net's tables are read from the profile when the host has
    // registered every library and written back when it ends; the registry
    // keeps its hooks on entries, so they ride on one of the library's.
    AttachRocknetProfile(endPoints, state->RocknetShared(), settings);
    // The hooks have to be attached before this move: afterwards endPoints is only a moved-from
    // shell, and a hook added to it would not reach the registry.
    registry.Register(std::move(endPoints));

    // The three rockfall net registrations receive the same library whose profile hooks were
    // attached above.
    RegisterCom130(registry, strings, state->RocknetShared(), state->NetQuantityShared());
    RegisterCom131(registry, strings, kRocknetMenu, state->RocknetShared());
    RegisterCom132(registry, strings, state->RocknetShared(), state->NetQuantityShared());
}

void RegisterSlopeCommands(CommandRegistry& registry, HostStrings& strings, AppProfile& profile)
{
    auto state = std::make_shared<SlopeLibraryState>();
    RegisterSlopeCommands(registry, strings, profile, state);
    // The lock is taken only after registration has finished, so Current() is not held up
    // meanwhile and cannot return a half-registered state. If registration throws, the previously
    // published state stays in place.
    const std::lock_guard<std::mutex> lock(slopeLibraryCurrentMutex());
    slopeLibraryCurrent() = std::move(state);
}

} // namespace tarvek::cad::slope
