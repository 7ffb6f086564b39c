#pragma once
// The slope command library as the CAD program loads it: its one state
// object (what each of its commands keeps while the library is loaded) and
// the registration that puts its commands under the menu "のり面・のり枠".

#include "cad/slopecommands/engine/anchorplan/AnchorPlanLibrary.h"
#include "cad/slopecommands/engine/cribframe/Com102.h"
#include "cad/slopecommands/engine/cribframe/Com103.h"
#include "cad/slopecommands/engine/cribframe/Com107.h"
#include "cad/slopecommands/engine/cribframe/CribFrameSettings.h"
#include "cad/slopecommands/engine/cribquantity/Com106.h"
#include "cad/slopecommands/engine/cribquantity/CribQuantityLibrary.h"
#include "cad/slopecommands/engine/cribquantity/FrameQuantityLibrary.h"
#include "cad/slopecommands/engine/rocknet/CCom132Table.h"
#include "cad/slopecommands/engine/rocknet/RocknetLibrary.h"
#include "cad/slopecommands/engine/rocknet/RocknetWindows.h"
#include "cad/slopecommands/engine/slopearea/Com100.h"

#include "platform/cadcmd/CommandRegistry.h"
#include "platform/cadcmd/HostStrings.h"

#include <memory>

namespace tarvek::cad::slope {

// The library's menu in the CAD program.
inline constexpr const char* kSlopeMenu = "のり面・のり枠";

// The state of one loaded library. The commands the registration makes
// share it (and keep it alive); a test makes a fresh one.
class SlopeLibraryState {
public:
    SlopeLibraryState();

    AnchorPlanLibrary& AnchorPlan() noexcept { return *anchorPlan_; }
    const std::shared_ptr<AnchorPlanLibrary>& AnchorPlanShared() const noexcept { return anchorPlan_; }
    // Where the forms side puts the plan dialog it implements (a null one
    // puts the stand-in back).
    void SetAnchorPlanWindows(std::shared_ptr<AnchorPlanWindows> windows);

    // The slope-area commands' settings, block array, file and windows
    // (CCom100 and CCom108 share them).
    SlopeAreaLibrary& SlopeArea() noexcept { return *slopeArea_; }
    const std::shared_ptr<SlopeAreaLibrary>& SlopeAreaShared() const noexcept { return slopeArea_; }
    // Where the forms side puts the slope-area dialog (a null one puts the
    // stand-in back).
    void SetSlopeAreaWindows(std::shared_ptr<SlopeAreaWindows> windows);

    // The crib-frame commands' settings (from centre lines and over a
    // range), published values and windows.
    CribFrameLibrary& CribFrame() noexcept { return *cribFrame_; }
    const std::shared_ptr<CribFrameLibrary>& CribFrameShared() const noexcept { return cribFrame_; }
    // Where the forms side puts the frame dialogs of both commands and the
    // range's move window (a null one puts the stand-ins back).
    void SetCribFrameWindows(std::shared_ptr<CribFrameWindows> windows);
    // The frame-length command's settings, label generator and windows.
    FrameLengthLibrary& FrameLength() noexcept { return *frameLength_; }
    const std::shared_ptr<FrameLengthLibrary>& FrameLengthShared() const noexcept { return frameLength_; }
    // Where the forms side puts the frame-length dialog (a null one puts the
    // stand-in back).
    void SetFrameLengthWindows(std::shared_ptr<FrameLengthWindows> windows);

    // The crib-frame quantity table's conditions and item rows (CCom106's
    // m_inputData and m_Suuryouhyoudata).
    CribQuantityLibrary& CribQuantity() noexcept { return *cribQuantity_; }
    const std::shared_ptr<CribQuantityLibrary>& CribQuantityShared() const noexcept { return cribQuantity_; }

    // The crib-frame quantity setting's exit action, remembered values and
    // its one dialog's state; also where both crib-frame quantity commands
    // find their windows.
    FrameQuantityLibrary& FrameQuantity() noexcept { return *frameQuantity_; }
    const std::shared_ptr<FrameQuantityLibrary>& FrameQuantityShared() const noexcept { return frameQuantity_; }
    // Where the forms side puts the windows of both crib-frame quantity
    // commands (a null one puts the stand-in back).
    void SetCribQuantityWindows(std::shared_ptr<CribQuantityWindows> windows)
    {
        frameQuantity_->windows = windows ? std::move(windows) : std::make_shared<StandInCribQuantityWindows>();
    }

    // The plate placement's kept path, magnification and pitches, its
    // dialog and the parts folder.
    PlateLibrary& Plates() noexcept { return *plates_; }
    const std::shared_ptr<PlateLibrary>& PlatesShared() const noexcept { return plates_; }
    // Where the forms side puts the plate dialog (a null one puts the
    // stand-in back).
    void SetPlateWindows(std::shared_ptr<PlateWindows> windows)
    {
        plates_->windows = windows ? std::move(windows) : std::make_shared<StandInPlateWindows>();
    }

    // The rockfall-net commands' tables, profile strings, parts lists and
    // the drawing command's settings.
    RocknetLibrary& Rocknet() noexcept { return *rocknet_; }
    const std::shared_ptr<RocknetLibrary>& RocknetShared() const noexcept { return rocknet_; }
    // Where the forms side puts the windows of every rockfall-net command (a
    // null one puts the stand-in back).
    void SetRocknetWindows(std::shared_ptr<RocknetWindows> windows) { rocknet_->windows = std::move(windows); }
    // The rockfall-net quantity totals' shared list and last selection (the
    // drawing builder takes its six settings, the settings dialog sets them).
    NetQuantityLibrary& NetQuantity() noexcept { return *netQuantity_; }
    const std::shared_ptr<NetQuantityLibrary>& NetQuantityShared() const noexcept { return netQuantity_; }

    // The state the last RegisterSlopeCommands without a state of its own
    // made: the CAD program's, for its forms to install their windows on.
    // Null before any registration.
    static std::shared_ptr<SlopeLibraryState> Current();

private:
    std::shared_ptr<AnchorPlanLibrary> anchorPlan_;
    std::shared_ptr<SlopeAreaLibrary> slopeArea_;
    std::shared_ptr<CribFrameLibrary> cribFrame_;
    std::shared_ptr<FrameLengthLibrary> frameLength_ = std::make_shared<FrameLengthLibrary>();
    std::shared_ptr<PlateLibrary> plates_ = std::make_shared<PlateLibrary>();
    std::shared_ptr<CribQuantityLibrary> cribQuantity_ = std::make_shared<CribQuantityLibrary>();
    std::shared_ptr<FrameQuantityLibrary> frameQuantity_ = std::make_shared<FrameQuantityLibrary>();
    std::shared_ptr<RocknetLibrary> rocknet_ = std::make_shared<RocknetLibrary>();
    std::shared_ptr<NetQuantityLibrary> netQuantity_ = std::make_shared<NetQuantityLibrary>();
};

// Registers the library's commands on `state` and puts their guide texts
// into the host's table; the commands keep `strings` and `profile`, which
// must outlive the registry.
void RegisterSlopeCommands(CommandRegistry& registry, HostStrings& strings, AppProfile& profile,
                           const std::shared_ptr<SlopeLibraryState>& state);

// The registration the CAD program calls at its start: a fresh state, which
// Current() then answers.
void RegisterSlopeCommands(CommandRegistry& registry, HostStrings& strings, AppProfile& profile);

} // namespace tarvek::cad::slope
