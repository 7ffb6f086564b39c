#pragma once
// The CAD command "落石防護網展開図": opens the net's main dialog on the
// library's settings; on "図面に追加" builds the development drawing and the
// quantity table (each when its box is on) and lets the user place them one
// click each, the drawing first. A drawing that cannot be built is said and
// ends the command (nothing waits for a click that could place nothing);
// 閉じる, OK with nothing to place, or an entry without a click ends it with
// nothing added.

#include "cad/slopecommands/engine/common/CommandCaptions.h"
#include "cad/slopecommands/engine/common/ListPlacingCommand.h"
#include "cad/slopecommands/engine/rocknet/CCom132Table.h"
#include "cad/slopecommands/engine/rocknet/RocknetLibrary.h"

#include "platform/cadcmd/ComBase.h"
#include "platform/cadcmd/CommandRegistry.h"
#include "platform/cadcmd/HostStrings.h"
#include "platform/cadcore/ObList.h"

#include <array>
#include <memory>
#include <string>

namespace tarvek::cad::slope {

// The host's guide texts: the dialog, placing the first list, the second.
inline constexpr int kGuideRocknetDialog = 33153;
inline constexpr int kGuideRocknetPlaceFirst = 33154;
inline constexpr int kGuideRocknetPlaceSecond = 33155;

// The library's sub-menu of the rockfall-net commands.
inline constexpr const char* kRocknetMenu = "のり面・のり枠/落石防護網";

class CCom130 : public CListPlacingCommand {
public:
    // The library the command works on, the quantity totals' shared list
    // (its six settings count the table) and the host's guide texts.
    CCom130(std::shared_ptr<RocknetLibrary> library, std::shared_ptr<NetQuantityLibrary> quantities,
            const HostStrings& strings);
    ~CCom130() override;

    void OnCommandChoice() override;
    void GetGuideString(std::string& text) const override;
    std::string GetComCaption() const override { return CommandCaption(SlopeCommandId::Com130); }

private:
    std::shared_ptr<RocknetLibrary> library_;
    std::shared_ptr<NetQuantityLibrary> quantities_;
    std::array<std::string, 3> guides_;
};

// Registers CCom130 under the net's sub-menu and puts its guide texts into
// the host's table; `strings` must outlive the registry.
void RegisterCom130(CommandRegistry& registry, HostStrings& strings, const std::shared_ptr<RocknetLibrary>& library,
                    const std::shared_ptr<NetQuantityLibrary>& quantities);

} // namespace tarvek::cad::slope
