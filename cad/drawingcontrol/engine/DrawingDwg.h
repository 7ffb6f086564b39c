#pragma once
// A whole drawing as a DWG file and back. Two roads:
//
// - A file of release 2000 (AC1015) is read through GDAL's driver "CAD"
//   (platform/dwg; where GDAL lacks the driver, as any other release): its layers and entities are put into the host's
//   DXF database as the entities of a DXF file would be (DxfFromDwg), and the drawing is made from that by the DXF
//   reading of DrawingDxf.h, so that both files give the same drawing of the same entities. Points, lines, arcs,
//   circles, ellipses (as the polylines the driver gives), 2D, 3D and lightweight polylines, texts (the header's
//   $TEXTSIZE high: the driver gives no height), solids (as solid hatches) and splines come across, with their layers,
//   colours (the nearest of the 255 indexes; by layer when the layer's) and
//   the line type of the pen's pattern; rays, xlines and whatever else the
//   driver reports as unknown are skipped and counted in `refused`.
// - Any other release, and every save, through the converter the user
//   installed (DwgConverter.h): a load converts the file into a DXF in a
//   work folder of the private temporary folder and reads that with
//   LoadDrawingDxf; a save writes the drawing's DXF there (SaveDrawingDxf),
//   converts it into the release of the output kind (1 2007, 2 2004, 3 and
//   any other value 2000, 4 R13) and puts the DWG in place atomically.
//
// Failures are CadFileError with the text the user sees; the drawing given
// is never changed and a file saved over stays whole until the new one is
// complete.

#include "platform/cadhost/engine/CadFileError.h"
#include "platform/cadhost/engine/DrawingData.h"
#include "platform/cadhost/engine/DwgConverter.h"
#include "platform/cadhost/engine/DxfDatabase.h"
#include "platform/cadhost/engine/LoadProgress.h"

#include <memory>
#include <string>

namespace tarvek::dwg {
struct DwgDrawing;
}

namespace tarvek::cad {

// The release of the DWG output kinds 1 to 4 (any other value 2000).
DwgRelease DwgReleaseOfOutputKind(int kind);

// The DXF database of what GDAL read: the header's units and extents, one
// layer for each of the file's (coloured as its first entity), a line type
// for each pen pattern, every entity as its DXF kind.
std::unique_ptr<DxfDatabase> DxfFromDwg(const dwg::DwgDrawing& dwg);

// Reads the file into a fresh drawing keeping what a reset keeps of
// `current` (as LoadDrawingDxf). `refused` gets the entities left out.
std::unique_ptr<DrawingData> LoadDrawingDwg(const std::string& path, const DrawingData& current, double scale,
                                            const DwgExchange& exchange, CProgressDlg* progress = nullptr,
                                            int* refused = nullptr);

// Writes the drawing as DWG of the output kind's release. Answers what the
// user must be told of the saved file: that the converter wrote another
// release than the one asked (LibreDWG writes 2000 for 2007 and 2004);
// empty when it did not.
std::string SaveDrawingDwg(const DrawingData& drawing, double scale, int kind, const std::string& path,
                           const DwgExchange& exchange);

} // namespace tarvek::cad
