#pragma once
// SXF drawings as STEP AP202 exchange structures (.p21), the formal delivery
// file of public works: the drawing as the AP202 entity chains the
// standards body's library writes, each feature a chain of instances ending
// in a styled occurrence, the tables as colours, curve fonts, widths and
// text fonts, the layers as presentation-layer assignments of those
// occurrences, the sheet as a drawing-sheet revision listing them.
//
// Every Level-2 feature is carried: the tables, the layers (hidden ones by
// INVISIBILITY, placements on no layer on the library's dummy layer),
// composite curves and composite figures with their placements, the sheet
// and its title block, curves, texts, point markers, external symbols,
// dimensions, leaders, balloons and the four kinds of hatch. The chains do
// not carry what a feature-comment file holds but does not use: the points
// of an absent extension line, an arrow drawn neither way, the text of a
// dimension or leader whose text flag is 0, a symbol's colour without its
// colour flag. The title block is written with the sheet (its title is the
// sheet's name) and read back as the sheet's last member.

#include "platform/sxf/SxfDocument.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace tarvek::sxf {

// The whole file, CRLF lines. Throws VbError (5) naming what cannot be
// written.
std::string writeP21(const SxfDocument& doc);

// Reads the bytes of a file named `fileName` (for the messages). Throws
// VbError (321) naming the file, the line and the instance where a chain
// does not match.
SxfDocument readP21(std::string_view bytes, std::string_view fileName);

// Writes the file in one step (AtomicFile), handing it the text a block at
// a time rather than held whole; the header's file name is the path's, its
// time stamp now when the document has none. A drawing the file cannot
// carry is refused before the file is touched.
void saveP21(const std::filesystem::path& path, const SxfDocument& doc);

// Reads the file a block at a time (loadStepFile), never holding it whole,
// to the document or the refusal readP21 gives for its bytes; a missing or
// unreadable file is the VbError of readFileBytes. The messages name the
// file as `fileName`, or as its path.
SxfDocument loadP21(const std::filesystem::path& path, std::string_view fileName);
SxfDocument loadP21(const std::filesystem::path& path);

} // namespace tarvek::sxf
