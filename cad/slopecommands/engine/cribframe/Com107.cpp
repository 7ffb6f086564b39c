#include "cad/slopecommands/engine/cribframe/Com107.h"

#include "platform/cadcmd/HostView.h"
#include "platform/cadcmd/LoadPart.h"
#include "platform/cadcore/CadError.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tarvek::cad::slope {

namespace {

// The indices k of one half of a grid line, first to last (last < first:
// none). Computed, then nudged by the very comparisons the walk makes, so a
// coordinate lying on a bound is taken or left exactly as the walk would.
struct PlateIndexRange {
    double first = 0.0;
    double last = -1.0;
    double Count() const { return last >= first ? last - first + 1.0 : 0.0; }
};

// From the origin upwards: c = origin + k pitch, k >= 0, lo <= c < hi.
PlateIndexRange plateUpRange(double origin, double pitch, double lo, double hi)
{
    const auto at = [&](double k) { return origin + k * pitch; };
    PlateIndexRange r;
    r.first = std::max(0.0, std::ceil((lo - origin) / pitch));
    while (r.first > 0.0 && at(r.first - 1.0) >= lo)
        r.first -= 1.0;
    while (at(r.first) < lo)
        r.first += 1.0;
    r.last = std::ceil((hi - origin) / pitch) - 1.0;
    while (at(r.last + 1.0) < hi)
        r.last += 1.0;
    while (r.last >= r.first && at(r.last) >= hi)
        r.last -= 1.0;
    return r;
}

// Below the origin downwards: c = origin - m pitch, m >= 1, lo < c <= hi.
PlateIndexRange plateDownRange(double origin, double pitch, double lo, double hi)
{
    const auto at = [&](double m) { return origin - m * pitch; };
    PlateIndexRange r;
    r.first = std::max(1.0, std::ceil((origin - hi) / pitch));
    while (r.first > 1.0 && at(r.first - 1.0) <= hi)
        r.first -= 1.0;
    while (at(r.first) > hi)
        r.first += 1.0;
    r.last = std::ceil((origin - lo) / pitch) - 1.0;
    while (at(r.last + 1.0) > lo)
        r.last += 1.0;
    while (r.last >= r.first && at(r.last) <= lo)
        r.last -= 1.0;
    return r;
}

double plateLineCount(double origin, double pitch, double lo, double hi)
{
    return plateDownRange(origin, pitch, lo, hi).Count() + plateUpRange(origin, pitch, lo, hi).Count();
}

bool plateSpacingUsable(const PlateSpacing& spacing)
{
    return std::isfinite(spacing.x) && std::isfinite(spacing.y) && spacing.x > 0.0 && spacing.y > 0.0;
}

// The outline turned so that the grid's rows run along +x, about the origin.
CLine plateTurnedOutline(const CLine& outline, const CDPoint& origin, double angle)
{
    CLine turned(outline);
    turned.Rotate(origin, -angle);
    return turned;
}

// The check on the turned outline's box.
PlateLayoutCheck plateCheckBox(const std::optional<CVect>& box, const CDPoint& origin, const PlateSpacing& spacing)
{
    if (!plateSpacingUsable(spacing))
        return PlateLayoutCheck::PitchNotPositive;
    if (!box)
        return PlateLayoutCheck::Ok;
    const double columns = plateLineCount(origin.x, spacing.x, box->start.x, box->end.x);
    const double rows = plateLineCount(origin.y, spacing.y, box->start.y, box->end.y);
    if (columns == 0.0 || rows == 0.0)
        return PlateLayoutCheck::Ok;
    return columns * rows > kPlateLayoutMaxPlates ? PlateLayoutCheck::TooManyPlates : PlateLayoutCheck::Ok;
}

} // namespace

std::string PlatePartName(std::string_view path)
{
    const auto cut = path.find_last_of("/\\");
    return std::string(cut == std::string_view::npos ? path : path.substr(cut + 1));
}

double PlateLayoutAngle(const CVect& edge)
{
    const double angle = edge.GetAngle();
    if (std::fabs(angle) > 1.570796327)
        return NormalizeAngle(angle + 3.141592654);
    return angle;
}

std::unique_ptr<CMyObList> CreatePartsEdge(const CMyObList* parts)
{
    if (parts == nullptr)
        return nullptr;
    const auto box = parts->GetMinMax();
    if (!box)
        return nullptr;
    auto rect = std::make_unique<CLine>();
    rect->AddPt({box->start.x, box->start.y});
    rect->AddPt({box->end.x, box->start.y});
    rect->AddPt({box->end.x, box->end.y});
    rect->AddPt({box->start.x, box->end.y});
    rect->AddPt({box->start.x, box->start.y});
    rect->SetClosed(true);
    auto list = std::make_unique<CMyObList>();
    list->AddTail(std::move(rect));
    return list;
}

PlateSpacing PlateGridSpacing(double pitchH, double pitchV, double scale)
{
    RequireFinite("PlateGridSpacing", pitchH);
    RequireFinite("PlateGridSpacing", pitchV);
    if (!(scale > 0.0) || !std::isfinite(scale))
        throw CadError(CadError::Kind::InvalidArgument, "PlateGridSpacing: the scale must be above 0");
    return {pitchH / scale, pitchV / scale};
}

std::vector<double> PlateGridLine(double origin, double pitch, double lo, double hi)
{
    RequireFinite("PlateGridLine", origin);
    RequireFinite("PlateGridLine", lo);
    RequireFinite("PlateGridLine", hi);
    if (!(pitch > 0.0) || !std::isfinite(pitch))
        throw CadError(CadError::Kind::InvalidArgument, "PlateGridLine: the pitch must be above 0");
    const PlateIndexRange down = plateDownRange(origin, pitch, lo, hi);
    const PlateIndexRange up = plateUpRange(origin, pitch, lo, hi);
    if (down.Count() + up.Count() > kPlateLayoutMaxPlates)
        throw CadError(CadError::Kind::InvalidArgument, "PlateGridLine: too many grid lines");
    std::vector<double> out;
    out.reserve(static_cast<std::size_t>(down.Count() + up.Count()));
    for (double m = down.first; m <= down.last; m += 1.0)
        out.push_back(origin - m * pitch);
    for (double k = up.first; k <= up.last; k += 1.0)
        out.push_back(origin + k * pitch);
    return out;
}

PlateLayoutCheck CheckPlateLayout(const CLine& outline, const CDPoint& origin, double angle,
                                  const PlateSpacing& spacing)
{
    RequireFinite("CheckPlateLayout", origin);
    RequireFinite("CheckPlateLayout", angle);
    if (!plateSpacingUsable(spacing))
        return PlateLayoutCheck::PitchNotPositive;
    return plateCheckBox(plateTurnedOutline(outline, origin, angle).GetBox(), origin, spacing);
}

const char* PlateLayoutMessage(PlateLayoutCheck check)
{
    switch (check) {
    case PlateLayoutCheck::Ok:
        return "";
    case PlateLayoutCheck::PitchNotPositive:
        return kPlatePitchNotPositiveText;
    case PlateLayoutCheck::TooManyPlates:
        return kPlatePitchTooSmallText;
    }
    return "";
}

PlateLayoutResult MakePlateBlock(const PlateLayoutInput& input, double angle, const CDPoint& offset, int mode,
                                 int firstGroup)
{
    if (input.outline == nullptr)
        throw CadError(CadError::Kind::InvalidArgument, "MakePlateBlock: no range outline");
    RequireFinite("MakePlateBlock", input.basePoint);
    RequireFinite("MakePlateBlock", offset);
    RequireFinite("MakePlateBlock", angle);
    RequireFinite("MakePlateBlock", input.partsAngle);

    PlateLayoutResult result;
    result.nextGroup = firstGroup;
    const CDPoint origin = input.basePoint + offset;
    const CLine turned = plateTurnedOutline(*input.outline, origin, angle);
    const auto box = turned.GetBox();
    result.check = plateCheckBox(box, origin, input.spacing);
    if (result.check != PlateLayoutCheck::Ok)
        return result;

    result.list = std::make_unique<CMyObList>();
    const CMyObList* sourceList = mode == 1 ? input.partsEdge : input.parts;
    std::unique_ptr<CMyObList> source;
    if (sourceList != nullptr) {
        source = sourceList->Copy({0.0, 0.0});
        if (input.partsAngle != 0.0)
            source->Rot({0.0, 0.0}, input.partsAngle);
    }

    if (source && box) {
        const std::vector<double> rows = PlateGridLine(origin.y, input.spacing.y, box->start.y, box->end.y);
        const std::vector<double> columns =
            rows.empty() ? std::vector<double>{} : PlateGridLine(origin.x, input.spacing.x, box->start.x, box->end.x);
        for (double y : rows) {
            for (double x : columns) {
                if (turned.PolyRgn({x, y}) != 1)
                    continue;
                if (mode == 0)
                    source->SetGroupID(result.nextGroup++);
                auto placed = source->Copy({-x, -y});
                result.list->AddTailList(*placed);
            }
        }
    }

    if (mode == 1 && input.parts != nullptr) {
        auto whole = input.parts->Copy(-origin);
        if (input.partsAngle != 0.0)
            whole->Rot(origin, input.partsAngle);
        result.list->AddTailList(*whole);
    }
    result.list->Rot(origin, angle);
    return result;
}

std::string PlatePartDialogPath(const std::filesystem::path& partsFolder, const std::string& keptAsGiven)
{
    // Kept paths separate with "/"; one written with "\\" reads the same.
    std::string kept = keptAsGiven;
    std::replace(kept.begin(), kept.end(), '\\', '/');
    const std::filesystem::path path(kept);
    if (path.is_absolute())
        return kept;
    std::string joined = (partsFolder / path).generic_string();
    // A kept folder ends in "/": the dialog lists it.
    if (!kept.empty() && kept.back() == '/' && joined.back() != '/')
        joined += '/';
    return joined;
}

std::string PlateKeptPath(const std::filesystem::path& partsFolder, const std::string& chosen)
{
    const std::filesystem::path path = std::filesystem::path(chosen).lexically_normal();
    const std::filesystem::path relative = path.lexically_relative(partsFolder.lexically_normal());
    if (!relative.empty() && *relative.begin() != "..")
        return relative.generic_string();
    return path.generic_string();
}

std::optional<PlateChoice> ChoosePlate(HostView& host, PlateWindows& windows, PlateLayoutSettings& settings,
                                       const std::filesystem::path& partsFolder, const PlateChoiceLayout& layout,
                                       const std::function<void(const std::string&)>& say)
{
    CLoadPart chooser(&host, kPlatePartsDialogTitle, kPlatePartsKind,
                      PlatePartDialogPath(partsFolder, settings.cPathName));
    if (std::isfinite(settings.fMagnification) && settings.fMagnification > 0.0)
        chooser.SetScale(settings.fMagnification);
    if (chooser.DoModal() != CLoadPart::kOk)
        return std::nullopt;
    const std::string chosen = chooser.GetSelectFilePath(-1);

    const double scale = static_cast<double>(host.GetCurrentProperty(2));
    const double keptH = settings.fPitchH;
    const double keptV = settings.fPitchV;
    PlateChoice choice;
    while (true) {
        if (!windows.RunPlateDialog(settings, chosen)) {
            settings.fPitchH = keptH;
            settings.fPitchV = keptV;
            return std::nullopt;
        }
        choice.spacing = PlateGridSpacing(settings.fPitchH, settings.fPitchV, scale > 0.0 ? scale : 1.0);
        const PlateLayoutCheck check =
            layout.outline ? CheckPlateLayout(*layout.outline, layout.basePoint, layout.angle, choice.spacing)
                           : (choice.spacing.x > 0.0 && choice.spacing.y > 0.0 ? PlateLayoutCheck::Ok
                                                                               : PlateLayoutCheck::PitchNotPositive);
        if (check == PlateLayoutCheck::Ok)
            break;
        say(PlateLayoutMessage(check));
    }
    settings.cPathName = PlateKeptPath(partsFolder, chosen);
    settings.fMagnification = chooser.GetScale();
    choice.partName = PlatePartName(chosen);
    try {
        choice.parts = chooser.CreateParts(host);
    } catch (const CadError& e) {
        say(e.what());
        return std::nullopt;
    }
    if (!choice.parts) {
        say("部品に図形がありません。");
        return std::nullopt;
    }
    choice.partsEdge = CreatePartsEdge(choice.parts.get());
    return choice;
}

} // namespace tarvek::cad::slope
