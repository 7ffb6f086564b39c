#pragma once
// The drawing file .dvx: the header every version of the file carries (the
// version text, five texts, the sheets, the two origins, a zero, the line
// types), then behind our tag (EntityRecords.h) what the header's line types
// cannot hold (each one's colour switch and all its dash segments, which the
// header cuts at eight), our layer records, the text styles of the DXF file
// the drawing came from (which its texts name), what the SXF file the
// drawing came from holds besides its entities (its fonts, the title blocks
// of its sheet and of its sub-figures), our entity records (blocks with the
// definitions they stand on and their composite-figure kinds, attributes
// with their tags, texts with their slant and direction), then,
// from version
// 6.00, the crib-frame quantity
// tables. Nothing follows them: we write no bytes of the original program's
// document base class, and a file that ends there is whole.
//
// A file keeps the layout of its version text: a drawing read from an older
// file is written again in that layout. Our mends of the old layouts:
// - the crib-frame block is written only from version 6.00, where it is read;
// - width numbers below version 3.00 are stored divided by 3 and multiplied
//   by 3 when read, so a round trip keeps them (those divisible by 3);
// - entities of versions up to 5.00 lie half a sheet up and to the right of
//   where they are drawn (such files had the sheet's corner at (0, 0)): read,
//   they move by minus half the sheet; written in that layout, they move by
//   plus half, so a round trip keeps their place;
// - below version 3.00 an empty second line-type table is written, since
//   the reader of those layouts reads one and drops it;
// - an empty version text is written as the current one, since the reader
//   takes an empty one for the current text and reads one text fewer.
// An original-program file is refused with a message: its layer and entity
// records are not ours.
//
// Reading fills a fresh DrawingData, which the caller swaps in on success; a
// damaged file is a CadFileError naming the file and the offset, and nothing
// of the open drawing changes. Writing is atomic: the old file stays whole
// until the new one is complete.
//
// A long read shows its progress on the window given (none when null): the
// bar runs over the bytes read, the status line names the file, and a cancel
// stops the read with CadLoadCancelled (LoadProgress.h), the fresh drawing
// dropped.

#include "platform/cadhost/engine/CadFileError.h"
#include "platform/cadhost/engine/DrawingData.h"
#include "platform/cadhost/engine/LoadProgress.h"

#include <memory>
#include <string>
#include <string_view>

namespace tarvek::cad {

std::unique_ptr<DrawingData> ReadDvxFile(const std::string& path, CProgressDlg* progress = nullptr);
void WriteDvxFile(const DrawingData& drawing, const std::string& path);

// The same on bytes in memory; `name` names the file in errors.
std::unique_ptr<DrawingData> ReadDvxBytes(std::string_view bytes, const std::string& name,
                                          CProgressDlg* progress = nullptr);
std::string WriteDvxBytes(const DrawingData& drawing);

} // namespace tarvek::cad
