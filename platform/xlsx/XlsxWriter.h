#pragma once
// Writes a workbook model as an .xlsx file, once, through libxlsxwriter.
//
// The library writes to a file name of its own choosing, so it builds the
// file in the program's private temporary folder; the finished bytes then
// replace the target through AtomicFile (a private temporary file beside the
// target, flushed, then one rename). Whatever fails, nothing half written is
// left under the target's name, and an existing file of that name stays as
// it was.

#include <filesystem>

namespace tarvek::xlsx {

class Workbook;

// Throws VbError naming the file and the reason: the number of AtomicFile's
// failures (75 no access, 76 folder missing, 61 disk full, 57 I/O) for the
// target, 1004 for a model the library refuses (with sheet and cell), 57
// when the scratch file cannot be made. A workbook without sheets is
// refused (1004).
void SaveWorkbook(const Workbook& workbook, const std::filesystem::path& target,
                  const std::filesystem::path& scratchFolder);

} // namespace tarvek::xlsx
