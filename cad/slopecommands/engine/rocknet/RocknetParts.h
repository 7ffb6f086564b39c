#pragma once
// The rockfall net's parts library: the accessory parts (cross clips, grips,
// anchors, joining coils, posts, turnbuckles) are parts files (.dcp, the
// host's format) in the user data folder's "DROVA5/RocknetParts", the
// factory ones copied there at every start.
//
// A file is named by a kind word, then "#" and the specification the user
// sees, optionally further "#" fields, and ".dcp" (in any case): e.g.
// "グリップ#A（主・吊）.dcp". A file named by a kind word alone ("支柱.dcp")
// counts too; a file whose first field is no kind word is not a part. The
// first entity of a parts file is the part, a block.
//
// The lists are sorted by code point, since the tables choose a file by its
// position and a folder's order is the file system's whim. They are read by
// path, never by changing the process's directory, and a file whose links
// lead out of the user data folder is not listed (nor read).
//
// A part is named by the first two fields of its file's stem and a suffix
// by kind ("#MAIN" main clip and grip, "#SUB" auxiliary ones, "#EXT" the
// rope-end clip, none for the others), the same for a drawn net and a part
// placed by hand, so that the quantity totals count both in one row.

#include "cad/slopecommands/engine/rocknet/RocknetLibrary.h"
#include "platform/cadcore/Block.h"
#include "platform/cadcore/ObList.h"

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tarvek::cad::slope {

// The kind words by part kind.
inline constexpr std::array<const char*, kRocknetPartKinds> kRocknetPartKindWords = {
    "クロスクリップ", "クロスクリップ", "クロスクリップ", "グリップ",      "グリップ",
    "アンカー",       "結合コイル",     "支柱",           "ターンバックル"};
// The entity name suffix by part kind.
inline constexpr std::array<const char*, kRocknetPartKinds> kRocknetPartSuffixes = {
    "#MAIN", "#SUB", "#EXT", "#MAIN", "#SUB", "", "", "", ""};

// The parts folder below a user data folder, in the spelling found on disk
// (case ignored); empty for an empty data folder.
std::filesystem::path RocknetPartsFolder(const std::filesystem::path& dataFolder);
// The library's parts folder (its data folder's).
std::filesystem::path GetPartsPath(const RocknetLibrary& library);

// Whether the name ends in ".dcp", in any case.
bool HasRocknetPartsExtension(std::string_view name);
// Field n (from 0) of the name split at "#"; "" when the name has fewer
// fields; a trailing ".dcp" (any case) is removed from the field.
std::string SeparatePartsName(std::string_view name, int n);
// The first part kind whose kind word is field 0 of the name (0, 3, 5, 6,
// 7 or 8); -1 for none.
int GetPartsTypeFromName(std::string_view name);
// The entity name of a part of `kind` read from the file `fileName`: the
// stem's first two fields ("#" between, the second left out when there is
// none) and the kind's suffix.
std::string RocknetPartEntityName(std::string_view fileName, int kind);

// The parts files of `partsFolder` (names only), sorted by code point:
// regular files ending in ".dcp" in any case, whose real path lies in
// `dataFolder`. A missing or unreadable folder lists nothing.
std::vector<std::string> ListRocknetPartsFiles(const std::filesystem::path& partsFolder,
                                               const std::filesystem::path& dataFolder);
// Rebuilds the library's lists by kind from its parts folder.
void QueryPartsName(RocknetLibrary& library);

// The point of a part's box that `flags` chooses (1, 2, 4: x minimum,
// centre, maximum; 0x100, 0x200, 0x400: y minimum, centre, maximum); an axis
// without a bit, or a part without a box, keeps the part's own origin.
CDPoint RocknetPartReference(const CBlock& part, unsigned flags);
// Takes the part's members out of it, with `reference` moved onto (0, 0),
// scaled by `size` about it and turned there by `angle` (radians,
// counter-clockwise; 0 turns nothing).
std::unique_ptr<CMyObList> RocknetPartMembersAt(CBlock& part, const CDPoint& reference, double size, double angle);

} // namespace tarvek::cad::slope
