#include "cad/zelwin/DrawingFiles.h"

#include "cad/drawingcontrol/engine/DrawingDwg.h"
#include "cad/drawingcontrol/engine/DrawingDxf.h"
#include "cad/drawingcontrol/engine/DrawingSxf.h"

#include "platform/cadhost/engine/ProgramServices.h"

#include <cmath>

namespace tarvek::cad {

namespace {

// The release the drawing control writes for a .dxf (AC1021).
constexpr int kZelWinDxfOutputKind = 5;

DrawingFileType DxfDrawingFileType()
{
    DrawingFileType type;
    type.extension = "dxf";
    type.filter = "DXFファイル (*.dxf)";
    type.read = [](const std::string& path, const DrawingData& current, double scale, CProgressDlg* progress,
                   int* refused) { return LoadDrawingDxf(path, current, scale, progress, refused); };
    type.write = [](const DrawingData& drawing, double scale, const std::string& path) {
        SaveDrawingDxf(drawing, scale, kZelWinDxfOutputKind, path);
        return std::string();
    };
    return type;
}

// The release the drawing control writes for a .dwg (AC1021).
constexpr int kZelWinDwgOutputKind = 1;

// DWG through the converter the program's setting names (asked at each
// open and save, so that a changed setting holds at once).
DrawingFileType DwgDrawingFileType(std::function<DwgExchange()> exchange)
{
    if (!exchange) {
        exchange = [] {
            const ProgramServices* services = ProgramServices::Current();
            return services ? services->DwgExchangeSetting() : DwgExchange{};
        };
    }
    DrawingFileType type;
    type.extension = "dwg";
    type.filter = "DWGファイル (*.dwg)";
    type.read = [exchange](const std::string& path, const DrawingData& current, double scale, CProgressDlg* progress,
                           int* refused) {
        return LoadDrawingDwg(path, current, scale, exchange(), progress, refused);
    };
    type.write = [exchange](const DrawingData& drawing, double scale, const std::string& path) {
        return SaveDrawingDwg(drawing, scale, kZelWinDwgOutputKind, path, exchange());
    };
    return type;
}

// SXF as its feature-comment file and as the STEP AP202 delivery file:
// one reader and writer, the kind told by the extension.
DrawingFileType SxfDrawingFileType(std::string extension, std::string filter)
{
    DrawingFileType type;
    type.extension = std::move(extension);
    type.filter = std::move(filter);
    type.read = [](const std::string& path, const DrawingData& current, double scale, CProgressDlg* progress, int*) {
        return LoadDrawingSxf(path, current, static_cast<int>(std::lround(scale)), progress);
    };
    type.write = [](const DrawingData& drawing, double, const std::string& path) {
        return SaveDrawingSxf(drawing, path);
    };
    return type;
}

} // namespace

DrawingFileTypes ZelWinDrawingFileTypes(std::function<DwgExchange()> dwgExchange)
{
    return {DvxDrawingFileType(), DwgDrawingFileType(std::move(dwgExchange)), DxfDrawingFileType(),
            SxfDrawingFileType("sfc", "SXFファイル (*.sfc)"), SxfDrawingFileType("p21", "STEP AP202ファイル (*.p21)")};
}

} // namespace tarvek::cad
