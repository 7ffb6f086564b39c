#pragma once
// The reader of ASCII DXF files, R12 to 2018, into a DxfDatabase.
//
// Texts are read in the file's encoding: UTF-8 from AC1021 on, before that
// the code page $DWGCODEPAGE names (ANSI_932 and files that name none as
// CP932, the code page of the Japanese systems they come from; ANSI_1252 as
// Windows Latin 1); \U+XXXX escapes and the caret form of control characters
// are turned back into the characters. Group 370 (lineweight) is read on
// every entity.
//
// Strict: a group code that is not a number or that DXF does not have, a
// number group whose value is not a number, a section, table, block or
// polyline the file ends inside, or a file without EOF is a CadFileError
// whose text names the file and the line. Entities in paper space are
// passed over (the drawing is the model); binary DXF is refused.
//
// A long read shows its progress on the window given (none when null): the
// bar runs over the groups of the file as its entities are read (the split
// into groups before is not shown), the status line names the file, and a
// cancel stops the read with CadLoadCancelled (LoadProgress.h), the fresh
// database dropped.

#include "platform/cadhost/engine/DxfDatabase.h"
#include "platform/cadhost/engine/LoadProgress.h"

#include <memory>
#include <string>
#include <string_view>

namespace tarvek::cad {

std::unique_ptr<DxfDatabase> ReadDxfFile(const std::string& path, CProgressDlg* progress = nullptr);
// The same from bytes in memory; `name` stands for the file in the messages.
std::unique_ptr<DxfDatabase> ReadDxfText(std::string_view bytes, const std::string& name,
                                         CProgressDlg* progress = nullptr);

} // namespace tarvek::cad
