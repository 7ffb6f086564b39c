#pragma once
// The captions the library's drawing commands answer to the CAD program's
// GetComCaption, in one table so that no command spells its own. Texts are
// UTF-8 here; the CAD program's files and the Windows programs hold them in
// CP932 (the blank of 図形から… and 防護網 付属品… is one single-byte
// blank there, the parentheses and the digit 1 are full width).
//
// Every command of the library keeps the base's IsEntryQuiq (0).

#include <array>
#include <string>
#include <string_view>

namespace tarvek::cad::slope {

enum class SlopeCommandId {
    Com100, // slope-area drawing
    Com101, // crib frame from centre lines
    Com102, // crib frame over a range
    Com103, // frame-length display
    Com104, // moving end points to one place
    Com105, // crib-frame quantity setting
    Com106, // crib-frame quantity table
    Com107, // placing independent plates
    Com108, // development drawing and area summary table from figures
    Com120, // anchor plan
    Com130, // rockfall-net development drawing
    Com131, // adding protection-net accessories
    Com132, // protection-net quantity totals
};

struct CommandCaptionRow {
    SlopeCommandId id;
    std::string_view className;
    std::string_view caption;
};

inline constexpr std::size_t kCommandCaptionCount = 13;

// Every command class of the library, in the order of their numbers.
const std::array<CommandCaptionRow, kCommandCaptionCount>& CommandCaptionTable();

// The caption of a command, a new string at every call.
std::string CommandCaption(SlopeCommandId id);

} // namespace tarvek::cad::slope
