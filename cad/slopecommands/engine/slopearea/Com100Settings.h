#pragma once
// The settings of the slope-area drawing (のり面求積図): rounding of the four
// kinds of value, text sizes, bracketed values, table layout, font, line
// types and layers. One record lives in the library's state for as long as
// the library is loaded (never written to a file); every run of the command
// copies it into the block array before its dialog opens and back after the
// dialog closed, so the settings dialogs' edits carry over to the next run.
//
// The same record, copied from the block array, is what the development
// drawing and area table builders are handed: the settings of the drawing
// being made, not module statics.
//
// Line types are held twice: as numbers into the drawing's line-type table
// (what the builders use) and as profile strings (the table-independent text
// form), which SetCom100Linetypes binds to a table again.

#include "cad/slopecommands/engine/slopearea/SlopeBlocks.h"

#include <array>
#include <string>

namespace tarvek::cad {
class CLTypeArray;
}

namespace tarvek::cad::slope {

// The profile string that stands for line type -1, the layer's own.
inline constexpr const char* kLayerBasicLineType = "レイヤ基本線種";

// Indexes of the four kinds of value in the rounding arrays.
inline constexpr int kKindSide = 0;
inline constexpr int kKindArea = 1;
inline constexpr int kKindBracketSide = 2;
inline constexpr int kKindBracketArea = 3;

// The command's settings: the block array's settings block (the same
// fields) with the values of a library just loaded, and the six line types'
// profile strings, which the block array does not carry.
struct CCom100Settings : SlopeAreaSettings {
    CCom100Settings();

    std::array<std::string, 6> lTypeStr{};

    bool operator==(const CCom100Settings&) const = default;
};

// Copies the settings into the block array's settings block (what every run
// of the command does before its dialog opens), with the host's line-type
// table.
void LoadCom100Settings(CBlockArray& blocks, const CCom100Settings& settings, const CLTypeArray* table);
// Copies the block array's settings block back (after the dialog closed,
// however it closed); the profile strings stay.
void StoreCom100Settings(const CBlockArray& blocks, CCom100Settings& settings);

// Binds the six line-type numbers to `table` from their profile strings:
// kLayerBasicLineType gives -1; a line type the table holds (equal in name,
// shape and colour) gives its number; one it lacks is appended. The strings
// are then renewed from the table (SetCom100LinetypeProfileStr).
void SetCom100Linetypes(CCom100Settings& settings, CLTypeArray& table);

// Renews the six profile strings from the six numbers in `table`: -1 reads
// kLayerBasicLineType. A number outside the table (the load values in a
// drawing with fewer line types) keeps its string: there is nothing better to
// write, and binding it again gives the same line type back.
void SetCom100LinetypeProfileStr(CCom100Settings& settings, const CLTypeArray& table);

// Before a run on a drawing: every line-type number outside `table` (the
// factory 11 in a drawing of nine line types, a number from a larger
// drawing) is bound again from its profile string as SetCom100Linetypes
// binds it, or, without a string, becomes -1 (the layer's line type), so
// that "図面に追加" is never refused for a number the user did not choose
// in this drawing. Numbers inside the table stay; the strings are renewed.
void FitCom100LinetypesToTable(CCom100Settings& settings, CLTypeArray& table);

} // namespace tarvek::cad::slope
