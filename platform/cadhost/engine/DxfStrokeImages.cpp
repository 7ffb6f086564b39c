// IMAGE: a picture by its file, which DXF does not embed.

#include "platform/cadhost/engine/DxfStrokeKit.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>

namespace tarvek::cad::dxfst {

// Stores a picture as a reference: the path and source size go into an image definition, and the
// entity holds that definition's index with the frame. The frame is written as an origin and one
// vector per pixel in each direction, so reading multiplies the vectors by the source size to
// regain the far corner. Reading returns 0 even where no picture is found, which keeps the frame
// and the path in the drawing.
void dxfStWriteImage(const DxfStWriter& w, const CImageObject& im)
{
    double pw = im.GetSrcImageWidth();
    double ph = im.GetSrcImageHeight();
    // A picture without a usable size counts as 1 by 1, so the divisions below cannot meet zero
    // and the vectors span the whole frame.
    if (pw < 1.0 || ph < 1.0) {
        pw = 1.0;
        ph = 1.0;
    }
    const int def = w.db.AddImageDef({im.GetPath(), pw, ph});
    const CDPoint lb = w.P(im.GetLeftBottom());
    const CDPoint rt = w.P(im.GetRightTop());
    DxfEntity e = w.New(im, "IMAGE");
    e.Add(100, "AcDbRasterImage");
    e.AddInt(90, 0);
    e.AddPoint3(10, lb.x, lb.y, 0.0);
    // A frame 200 wide for a picture 400 pixels wide gives 0.5 here.
    e.AddPoint3(11, (rt.x - lb.x) / pw, 0.0, 0.0);
    e.AddPoint3(12, 0.0, (rt.y - lb.y) / ph, 0.0);
    e.AddPoint(13, pw, ph);
    e.AddInt(340, def);
    e.AddInt(70, 3);
    e.AddInt(280, 0);
    e.AddInt(281, 50);
    e.AddInt(282, 50);
    e.AddInt(283, 0);
    e.Add(360, "");
    e.AddInt(71, 1);
    e.AddInt(91, 2);
    e.AddPoint(14, -0.5, -0.5);
    e.AddPoint(14, pw - 0.5, ph - 0.5);
    dxfStBeginData(e, im, "IMAGE");
    w.Push(std::move(e));
}

int dxfStReadImage(const DxfStReader& r, CImageObject& im, const DxfEntity& e)
{
    const long long def = e.GetInt(340, -1);
    std::string path;
    if (def >= 0 && static_cast<std::size_t>(def) < r.db.imageDefs.size()) {
        path = r.db.imageDefs[static_cast<std::size_t>(def)].path;
    }
    const double pw = e.GetDouble(13, 1.0);
    const double ph = e.GetDouble(23, 1.0);
    const double ox = e.GetDouble(10), oy = e.GetDouble(20);
    const double ux = e.GetDouble(11), uy = e.GetDouble(21);
    const double vx = e.GetDouble(12), vy = e.GetDouble(22);
    const CDPoint a = r.xf.Apply(ox, oy);
    const CDPoint b = r.xf.Apply(ox + ux * pw + vx * ph, oy + uy * pw + vy * ph);
    // The path comes from outside: only a file of that name in the folder
    // the caller names is read, never the path itself.
    im.SetImageData(path, {});
    const std::size_t slash = path.find_last_of("/\\");
    const std::string fileName = slash == std::string::npos ? path : path.substr(slash + 1);
    if (!r.ctx.pictureFolder.empty() && !fileName.empty() && fileName != "." && fileName != "..") {
        const std::filesystem::path local = r.ctx.pictureFolder / std::filesystem::path(fileName);
        std::error_code ec;
        if (std::filesystem::is_regular_file(local, ec) && im.LoadImageA(local.string()) == 0) {
            im.SetImageData(path, {});
        }
    }
    // A mirrored or turned placement can swap the corners, so they are sorted; a turned picture
    // becomes the upright box around these two points.
    im.SetLeftBottom({std::min(a.x, b.x), std::min(a.y, b.y)});
    im.SetRightTop({std::max(a.x, b.x), std::max(a.y, b.y)});
    im.ResetEdgeCoord();
    return 0;
}

} // namespace tarvek::cad::dxfst
