#pragma once
// Texts that several dialogs, result windows and reports of the reaction-body
// library build alike: plate designations, the virtual-beam-width formula,
// the frame material, the rebar name list of the drop-down lists and
// caption-safe names. All of them only read what they are given.

#include "common/VbError.h"
#include "reaction/engine/HanRecords.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarvek::reaction::mSubHanryoku {

// "RC-" + the first two characters of the side + the first two of the
// thickness: ("1200", "250") gives "RC-1225".
std::string MakeRCPlateName(std::string_view side, std::string_view thickness);
// "BP" + the first two characters of the side + the whole thickness:
// ("200", "22") gives "BP2022".
std::string MakeBasePlateName(std::string_view side, std::string_view thickness);

// The caption beside the virtual beam width choice (Type_Harihaba); "" for
// any index without a formula (8, the wider span, among them).
std::string VirtualBeamFormulaText(std::int16_t index);

// The frame material: the given name for the shotcrete frame (body type 1),
// "コンクリート" for every other body type.
std::string GetWakuzaiName(std::int16_t hanType, std::string_view name);

// The bar names of rebar table rows 1 to 12 in row order, joined by tabs
// (no tab after the last). Rows not selected for use are listed too, so the
// position in the list is the bar-size index. Rows is any sequence whose
// elements have a Yobikei text (the rebar table's rows); fewer than twelve
// rows is error 9, as an index past the table would be.
template <class Rows> std::string GetTekkinNameList(const Rows& rebarTable)
{
    constexpr std::size_t kBarSizes = 12;
    if (std::size(rebarTable) < kBarSizes)
        throw VbError(VbError::kSubscriptOutOfRange, "Subscript out of range");
    std::string list;
    auto row = std::begin(rebarTable);
    for (std::size_t i = 0; i < kBarSizes; ++i, ++row) {
        if (i > 0)
            list += '\t';
        list += row->Yobikei;
    }
    return list;
}

// The text with its first "&" doubled, so that a caption shows the name
// instead of taking the next character as its access key: "A&B&C" gives
// "A&&B&C"; a text without "&" comes back unchanged.
std::string EscapeAmpersand(std::string_view text);

// The catalogue editor of a body type: the form that edits it and, for
// products with sub-types, the sub-type of the current case it opens on when
// read only. Body types without an editor (0 to 4, 9, 10, 13, out of range)
// give nullopt.
struct NijiEditor {
    std::string_view formName;           // "frmNijiPC", "frmNijiGRASP2", ...
    std::optional<std::int16_t> subType; // nullopt: the product has no sub-types
};
std::optional<NijiEditor> FindNijiEditor(std::int16_t hanType, const typHanInf& hanInf, const typHan2Inf& han2Inf);

} // namespace tarvek::reaction::mSubHanryoku
