#pragma once
// The kinds of drawing file the CAD program's file menu opens and saves, in
// its dialogs' order: its own .dvx, then DXF and SXF (.sfc and STEP AP202
// .p21) through the drawing control's readers and writers (the ones its
// LoadFile and SaveFile use).

#include "platform/cadhost/engine/DrawingFileTypes.h"

namespace tarvek::cad {

DrawingFileTypes ZelWinDrawingFileTypes();

} // namespace tarvek::cad
