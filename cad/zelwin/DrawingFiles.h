#pragma once
// The kinds of drawing file the CAD program's file menu opens and saves, in
// its dialogs' order: its own .dvx, then DWG, DXF and SXF (.sfc and STEP
// AP202 .p21) through the drawing control's readers and writers (the ones
// its LoadFile and SaveFile use).

#include "platform/cadhost/engine/DrawingFileTypes.h"
#include "platform/cadhost/engine/DwgConverter.h"

#include <functional>

namespace tarvek::cad {

// `dwgExchange` gives the converter and folder of each DWG open and save;
// none: the program's setting (ProgramServices), the search path without
// one.
DrawingFileTypes ZelWinDrawingFileTypes(std::function<DwgExchange()> dwgExchange = {});

} // namespace tarvek::cad
