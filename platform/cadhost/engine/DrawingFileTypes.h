#pragma once
// The kinds of drawing file the CAD program opens and saves, as its file
// dialogs offer them: each with its extension, the dialog's filter text and
// its reader and writer. The program's own .dvx is here; the kinds whose
// readers live above the host (DXF, SXF) are added by the program.
//
// The kind of a file is told by its extension in any case (a.DXF and a.dxf
// alike); a path whose extension no kind names is the first kind's (.dvx),
// as every drawing was before other kinds were offered.

#include "platform/cadhost/engine/DrawingData.h"
#include "platform/cadhost/engine/LoadProgress.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tarvek::cad {

struct DrawingFileType {
    // Reads the file into a fresh drawing; `current` (the open drawing) is
    // not changed, a reader may take what it keeps over a load from it.
    // scale is the denominator new entities take; refused gets the number
    // of entities left out of a drawing that was read. Throws an error
    // naming the file and the place; CadLoadCancelled on the progress
    // window's cancel.
    using Reader = std::function<std::unique_ptr<DrawingData>(const std::string& path, const DrawingData& current,
                                                              double scale, CProgressDlg* progress, int* refused)>;
    // Writes the drawing atomically (the old file stays whole until the new
    // one is complete) and answers what the user must be told of the saved
    // drawing (what did not go with it), empty when nothing. Throws an error
    // naming the file.
    using Writer = std::function<std::string(const DrawingData& drawing, double scale, const std::string& path)>;

    // Lower case, without the dot: "dvx".
    std::string extension;
    // The file dialogs' text: "DROVA5ファイル (*.dvx)".
    std::string filter;
    Reader read;
    Writer write;
};

using DrawingFileTypes = std::vector<DrawingFileType>;

// The program's own drawing file.
DrawingFileType DvxDrawingFileType();

// The kind of the path (by its extension, in any case); the first kind when
// none names it; null only for an empty table.
const DrawingFileType* DrawingFileTypeOf(const DrawingFileTypes& types, const std::string& path);

} // namespace tarvek::cad
