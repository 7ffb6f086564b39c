/*
 * Imports a CSV polyline in a single pass, started by the choice of the command and without any
 * press. OnCommandChoice goes straight to OnEntryStroke, which asks for a path, lets ReadFile turn
 * the bytes into a CLine in paper units, and gives that line to the host. ReadFile checks in
 * order: file bytes, view, scale, text format, number of points; the first failure yields null and
 * leaves the drawing as it was.
 */
#include "cad/drawcommands/engine/imports/Com61.h"

#include "cad/drawcommands/engine/circles/Com10.h"
#include "cad/drawcommands/engine/imports/CsvPolyline.h"

#include "platform/cadcmd/HostView.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace tarvek::cad::draw {

namespace {

// The whole file's bytes; false when it cannot be opened or read.
bool com61ReadBytes(const std::string& path, std::string& bytes)
{
    // The path is taken as UTF-8: going through u8string keeps Japanese names intact whatever the
    // system's narrow code page is.
    const std::filesystem::path file(std::u8string(path.begin(), path.end()));
    std::error_code error;
    // The error_code overload reports a missing path or a failed query as false instead of
    // throwing; a folder is turned away here too.
    if (!std::filesystem::is_regular_file(file, error))
        return false;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream all;
    all << in.rdbuf();
    // An empty file passes: inserting no characters sets the fail bit on the output stream, not
    // bad on the input. It is refused later, for having too few points.
    if (in.bad())
        return false;
    bytes = std::move(all).str();
    return true;
}

} // namespace

CCom61::CCom61(std::shared_ptr<DrawCommandsState> state) : state_(std::move(state))
{
    auxiliary_ = 0;
}

CCom61::~CCom61() = default;

void CCom61::OnCommandChoice()
{
    OnEntryStroke();
}

void CCom61::Say(const std::string& text)
{
    Message box;
    box.text = text;
    box.icon = MessageIcon::Exclamation;
    state_->Dialogs().Messages().show(box);
}

std::unique_ptr<CLine> CCom61::ReadFile(HostView& host, const std::string& path)
{
    std::string bytes;
    if (!com61ReadBytes(path, bytes)) {
        Say(std::string(kCom61CannotOpen) + "\n" + path);
        return nullptr;
    }
    CViewInfo* view = host.GetViewInfo();
    if (!view)
        return nullptr;
    const double scale = static_cast<double>(host.GetCurrentProperty(stroke_property::kScale));
    // Written as a negated comparison so that NaN is refused as well; the scale is the divisor for
    // every point. At 500, a point 10 m from the reference lands 10 / 500 x 1000 = 20 mm away.
    if (!(scale > 0.0) || !std::isfinite(scale)) {
        Say(kCom61BadScale);
        return nullptr;
    }
    const CsvPolylineRead read = ReadCsvPolyline(bytes);
    if (!read.readable) {
        Say(kCsvPolylineUnreadable);
        return nullptr;
    }
    if (read.points.size() < 2) {
        Say(kCom61TooFewPoints);
        return nullptr;
    }
    CDPoint reference;
    if (const CDPoint* kept = host.GetReferencePoint())
        reference = CDPoint(kept->x, kept->y);
    // The reference point lies where the GML import puts it, at paper
    // (0, 0), so that a CSV of the same site lies on the imported map
    // wherever the sheet stands.
    const CDPoint origin(0.0, 0.0);
    auto line = std::make_unique<CLine>();
    for (const CDPoint& real : read.points) {
        const CDPoint at = CsvPolylinePaperPoint(real, reference, origin, scale);
        // Far numbers over a small scale can still leave the doubles.
        if (!std::isfinite(at.x) || !std::isfinite(at.y)) {
            Say(kCsvPolylineUnreadable);
            return nullptr;
        }
        line->AddPt(at);
    }
    return line;
}

CStroke* CCom61::OnEntryStroke()
{
    CComBase::OnEntryStroke();
    // Set before the file window opens, so a call that comes back in during the window or the end
    // request stops here and cannot import twice.
    if (ran_)
        return nullptr;
    ran_ = true;
    HostView* host = GetHostTargetWnd();
    if (!host)
        return nullptr;
    std::string path;
    if (state_->Dialogs().RunCom61FileDialog(path) && !path.empty()) {
        if (std::unique_ptr<CLine> line = ReadFile(*host, path)) {
            // Properties go on while the line is still owned here; after the move below the
            // pointer is null.
            TakeCurrentProperties(*this, *line);
            host->AddEntity(std::move(line));
            OnEntryStrokeAfter();
        }
    }
    // Reached after success, refusal and cancel alike, so the command does not linger without a
    // file.
    host->RequestEndCommand();
    return nullptr;
}

} // namespace tarvek::cad::draw
