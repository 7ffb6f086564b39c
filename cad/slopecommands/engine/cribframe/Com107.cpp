/*
 * Lays copies of a part on a grid inside a closed outline, previews the layout during drags and
 * hands the accepted plates to the host. The outline is turned into the grid's frame, the grid
 * points over its box are counted before they are walked, points inside get a copy, and the
 * finished list is turned back. CCom107 drives this by step number: clicks collect base point,
 * reference edge and plate, one entry accepts the grid and the next places the plates. Preview and
 * placement both go through MakePlateBlock on the same members. Path, magnification and pitches
 * live in the shared PlateLibrary, so they outlast one command.
 */
#include "cad/slopecommands/engine/cribframe/Com107.h"

#include "platform/cadcmd/HostView.h"
#include "platform/cadcmd/LoadPart.h"
#include "platform/cadcore/CadError.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tarvek::cad::slope {

namespace {

// The indices k of one half of a grid line, first to last (last < first:
// none). Computed, then nudged by the very comparisons the walk makes, so a
// coordinate lying on a bound is taken or left exactly as the walk would.
struct PlateIndexRange {
    // Indices are kept as double because a tiny pitch can give counts far beyond an int; the
    // defaults 0 and -1 describe an empty range.
    double first = 0.0;
    double last = -1.0;
    double Count() const { return last >= first ? last - first + 1.0 : 0.0; }
};

// From the origin upwards: c = origin + k pitch, k >= 0, lo <= c < hi.
PlateIndexRange plateUpRange(double origin, double pitch, double lo, double hi)
{
    // The same expression as in PlateGridLine, so rounding puts a coordinate on the same side of a
    // bound in the count and in the walk.
    const auto at = [&](double k) { return origin + k * pitch; };
    PlateIndexRange r;
    // With origin 0, pitch 10, lo -20 and hi 20 the quotient is -2, and the lower limit 0 keeps
    // this half from going below the origin.
    r.first = std::max(0.0, std::ceil((lo - origin) / pitch));
    while (r.first > 0.0 && at(r.first - 1.0) >= lo)
        r.first -= 1.0;
    while (at(r.first) < lo)
        r.first += 1.0;
    // Rounding up and taking one off leaves out a line lying exactly on hi: with origin 0, pitch
    // 10 and hi 20 the last index is 1, the line at 10.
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
    // Starting at 1 leaves the origin line to the upward half, so it is never counted or placed
    // twice.
    r.first = std::max(1.0, std::ceil((origin - hi) / pitch));
    while (r.first > 1.0 && at(r.first - 1.0) <= hi)
        r.first -= 1.0;
    while (at(r.first) > hi)
        r.first += 1.0;
    // Here lo is the open end: with origin 0, pitch 10 and lo -20 the last index is 1, so -10 is
    // taken and -20 is not.
    r.last = std::ceil((origin - lo) / pitch) - 1.0;
    while (at(r.last + 1.0) > lo)
        r.last += 1.0;
    while (r.last >= r.first && at(r.last) <= lo)
        r.last -= 1.0;
    return r;
}

// Both halves together: origin 0, pitch 10 and bounds -20 to 20 give one line below and two from
// the origin up, 3 in all. No line is visited, so the cost does not grow with the count.
double plateLineCount(double origin, double pitch, double lo, double hi)
{
    return plateDownRange(origin, pitch, lo, hi).Count() + plateUpRange(origin, pitch, lo, hi).Count();
}

// The finite test also turns away NaN and infinity, which would spoil the divisions in the range
// functions.
bool plateSpacingUsable(const PlateSpacing& spacing)
{
    return std::isfinite(spacing.x) && std::isfinite(spacing.y) && spacing.x > 0.0 && spacing.y > 0.0;
}

// The outline turned so that the grid's rows run along +x, about the origin.
CLine plateTurnedOutline(const CLine& outline, const CDPoint& origin, double angle)
{
    // A turned copy is made because the caller's outline is const and is still needed unturned for
    // the next angle.
    CLine turned(outline);
    turned.Rotate(origin, -angle);
    return turned;
}

// The check on the turned outline's box.
PlateLayoutCheck plateCheckBox(const std::optional<CVect>& box, const CDPoint& origin, const PlateSpacing& spacing)
{
    // This must come first: the counts below divide by the spacings.
    if (!plateSpacingUsable(spacing))
        return PlateLayoutCheck::PitchNotPositive;
    // An outline without a box has no grid points; that counts as a valid layout that places
    // nothing, not as a refusal.
    if (!box)
        return PlateLayoutCheck::Ok;
    const double columns = plateLineCount(origin.x, spacing.x, box->start.x, box->end.x);
    const double rows = plateLineCount(origin.y, spacing.y, box->start.y, box->end.y);
    if (columns == 0.0 || rows == 0.0)
        return PlateLayoutCheck::Ok;
    // The product is taken over the whole box, so points outside the outline count too. 400
    // columns by 300 rows are 120000 and refused, while exactly 100000 passes.
    return columns * rows > kPlateLayoutMaxPlates ? PlateLayoutCheck::TooManyPlates : PlateLayoutCheck::Ok;
}

} // namespace

std::string PlatePartName(std::string_view path)
{
    // Both separators are looked for because paths may come with either: "a/b\c.dcp" gives
    // "c.dcp". A path ending in a separator gives an empty name.
    const auto cut = path.find_last_of("/\\");
    return std::string(cut == std::string_view::npos ? path : path.substr(cut + 1));
}

std::unique_ptr<CMyObList> CreatePartsEdge(const CMyObList* parts)
{
    if (parts == nullptr)
        return nullptr;
    // The box is taken in the part's own coordinates, so the rectangle keeps its place relative to
    // the base point and can be set down exactly like the part.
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
    // Written as a negated comparison so that NaN is refused as well.
    if (!(scale > 0.0) || !std::isfinite(scale))
        throw CadError(CadError::Kind::InvalidArgument, "PlateGridSpacing: the scale must be above 0");
    // 3000 mm at scale 100 becomes 30 drawing units. A zero or negative pitch passes through here
    // and is refused later by the layout check.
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
    // The limit is tested before anything is reserved, which also keeps the cast to size_t below
    // in range.
    if (down.Count() + up.Count() > kPlateLayoutMaxPlates)
        throw CadError(CadError::Kind::InvalidArgument, "PlateGridLine: too many grid lines");
    std::vector<double> out;
    out.reserve(static_cast<std::size_t>(down.Count() + up.Count()));
    // Each coordinate is computed afresh from its index and not by adding up the pitch, so
    // rounding errors do not build up along the line.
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
    // Tested before the outline is copied and turned, work that a refused spacing makes pointless.
    if (!plateSpacingUsable(spacing))
        return PlateLayoutCheck::PitchNotPositive;
    // The box is that of the turned outline, since MakePlateBlock walks the grid in that frame;
    // the box of the unturned one would give another count.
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
    // Reached only by a value outside the enumeration.
    return "";
}

// Works in a frame where the rows run along x: the outline is turned by -angle about the grid
// origin, the plates are laid on straight rows and columns, and the whole list is turned by angle
// at the end. A refused layout returns with a null list and nextGroup still at firstGroup; one
// with no point inside returns an empty list.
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
    // The offset moves the grid and the centre of both turns together, so the grid still passes
    // through this point after the final turn.
    const CDPoint origin = input.basePoint + offset;
    const CLine turned = plateTurnedOutline(*input.outline, origin, angle);
    const auto box = turned.GetBox();
    result.check = plateCheckBox(box, origin, input.spacing);
    if (result.check != PlateLayoutCheck::Ok)
        return result;

    result.list = std::make_unique<CMyObList>();
    // The preview repeats the light rectangle, the placement the real part. Either may be null,
    // and then no grid point gets anything.
    const CMyObList* sourceList = mode == 1 ? input.partsEdge : input.parts;
    std::unique_ptr<CMyObList> source;
    if (sourceList != nullptr) {
        source = sourceList->Copy({0.0, 0.0});
        // The part is turned once about its base point before it is copied, so each copy carries
        // the turn. The final turn adds the row angle: 60 degrees here on rows at 30 leave the
        // plate at 90.
        if (input.partsAngle != 0.0)
            source->Rot({0.0, 0.0}, input.partsAngle);
    }

    if (source && box) {
        const std::vector<double> rows = PlateGridLine(origin.y, input.spacing.y, box->start.y, box->end.y);
        // Without rows the columns are not asked for: the check passes such a layout without
        // limiting its columns, and PlateGridLine throws above the limit.
        const std::vector<double> columns =
            rows.empty() ? std::vector<double>{} : PlateGridLine(origin.x, input.spacing.x, box->start.x, box->end.x);
        for (double y : rows) {
            for (double x : columns) {
                // The box is larger than most outlines, so each point is tested against the
                // outline itself. Only the base point is tested; a plate near the edge may reach
                // over it.
                if (turned.PolyRgn({x, y}) != 1)
                    continue;
                // The number is set on the source before it is copied and goes up only for points
                // that passed the test. With firstGroup 8 and three plates placed the groups are
                // 8, 9 and 10, and nextGroup ends at 11.
                if (mode == 0)
                    source->SetGroupID(result.nextGroup++);
                // Copy takes the displacement with its sign reversed: (-x, -y) puts the part's
                // base point on (x, y).
                auto placed = source->Copy({-x, -y});
                result.list->AddTailList(*placed);
            }
        }
    }

    // The one real plate of the preview stands at the grid origin even when that point lies
    // outside the outline. It is moved first and then turned about the origin, where its base
    // point now is.
    if (mode == 1 && input.parts != nullptr) {
        auto whole = input.parts->Copy(-origin);
        if (input.partsAngle != 0.0)
            whole->Rot(origin, input.partsAngle);
        result.list->AddTailList(*whole);
    }
    // Brings everything from the straight frame back to the drawing; the outline was turned by the
    // opposite angle about the same point.
    result.list->Rot(origin, angle);
    return result;
}

std::string PlatePartDialogPath(const std::filesystem::path& partsFolder, const std::string& keptAsGiven)
{
    // Kept paths separate with "/"; one written with "\\" reads the same.
    std::string kept = keptAsGiven;
    // Done before the path is built, because a backslash is a separator only on Windows.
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
    // Purely a comparison of names; the disk is not read, so neither path has to exist. For the
    // folder "/data/parts", "/data/parts/Kke/a.dcp" is kept as "Kke/a.dcp".
    const std::filesystem::path relative = path.lexically_relative(partsFolder.lexically_normal());
    // A leading ".." means the file lies outside the folder, and an empty result that no relative
    // path exists; both keep the full path.
    if (!relative.empty() && *relative.begin() != "..")
        return relative.generic_string();
    return path.generic_string();
}

// Runs the two dialogs in turn and stores the results in stages. Cancelling either dialog leaves
// path, magnification and pitches as they were. Once the layout is accepted they are stored, and
// they stay stored even if the part then cannot be made.
std::optional<PlateChoice> ChoosePlate(HostView& host, PlateWindows& windows, PlateLayoutSettings& settings,
                                       const std::filesystem::path& partsFolder, const PlateChoiceLayout& layout,
                                       const std::function<void(const std::string&)>& say,
                                       const std::function<void()>& beforePlateDialog)
{
    CLoadPart chooser(&host, kPlatePartsDialogTitle, kPlatePartsKind,
                      PlatePartDialogPath(partsFolder, settings.cPathName));
    // An unusable kept magnification is not passed on, and the chooser keeps its own.
    if (std::isfinite(settings.fMagnification) && settings.fMagnification > 0.0)
        chooser.SetScale(settings.fMagnification);
    if (chooser.DoModal() != CLoadPart::kOk)
        return std::nullopt;
    const std::string chosen = chooser.GetSelectFilePath(-1);

    const double scale = static_cast<double>(host.GetCurrentProperty(2));
    // Remembered before the loop because the dialog writes straight into settings: after a refused
    // try they already hold the bad pitches, which a cancel must undo.
    const double keptH = settings.fPitchH;
    const double keptV = settings.fPitchV;
    PlateChoice choice;
    while (true) {
        if (beforePlateDialog)
            beforePlateDialog();
        if (!windows.RunPlateDialog(settings, chosen)) {
            settings.fPitchH = keptH;
            settings.fPitchV = keptV;
            return std::nullopt;
        }
        // A drawing scale of 0 or below counts as 1, since PlateGridSpacing would throw on it.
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
    // The part is read only now, after the pitches are accepted. A CadError becomes a message and
    // an empty result; other exceptions pass to the caller.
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

CCom107::CCom107(std::shared_ptr<CribFrameLibrary> library, std::shared_ptr<PlateLibrary> plates,
                 const HostStrings& strings)
    : CCom102(std::move(library), strings), plates_(std::move(plates))
{
    if (!plates_)
        plates_ = std::make_shared<PlateLibrary>();
    // The texts are copied at construction, so they must already be in strings by then.
    for (int i = 0; i < kCom107GuideCount; ++i)
        guide107_[static_cast<std::size_t>(i)] = strings.Get(kCom107FirstGuideId + i);
}

CCom107::~CCom107() = default;

void CCom107::GetGuideString(std::string& text) const
{
    // Clamped because the step runs past 5 when a direction is clicked, and because text 6 belongs
    // to the plate dialog and is not the text of a step.
    text = guide107_[static_cast<std::size_t>(std::clamp(GetCT(), 0, 5))];
}

void CCom107::OnCommandChoice()
{
    CCom102::OnCommandChoice();
    DispGuideString(guide107_[0]);
}

void CCom107::SetSelectEnter()
{
    CCom102::SetSelectEnter();
    // The base handles the selection and may move the step; only if step 1 is reached is the base
    // point asked for.
    if (GetCT() == 1)
        DispGuideString(guide107_[1]);
}

void CCom107::Say(const std::string& text)
{
    if (HostView* host = GetHostTargetWnd())
        library_->Say(text, *host);
}

PlateLayoutInput CCom107::LayoutInput(double partsAngle) const
{
    PlateLayoutInput in;
    in.outline = m_pEdge.get();
    in.basePoint = m_ptOrigin;
    in.spacing = spacing_;
    in.parts = m_pParts.get();
    in.partsEdge = m_pPartsEdge.get();
    in.partsAngle = partsAngle;
    return in;
}

int CCom107::MakeBlock(double angle, const CDPoint& offset, int mode, int group)
{
    // The old preview goes first, so it is gone even when there is no outline or the layout is
    // refused.
    m_pTempList.reset();
    if (!m_pEdge)
        return group;
    PlateLayoutResult r = MakePlateBlock(LayoutInput(m_dPartsAngle), angle, offset, mode, group);
    m_pTempList = std::move(r.list);
    return r.nextGroup;
}

void CCom107::SetTempData(double angle, const CDPoint& offset)
{
    // Group numbers do not matter in preview mode, so 0 is passed and the answer ignored.
    MakeBlock(angle, offset, 1, 0);
}

void CCom107::DrawRubber(Canvas& dc)
{
    HostView* host = GetHostTargetWnd();
    CViewInfo* view = host ? host->GetViewInfo() : nullptr;
    if (!view)
        return;
    // In XOR mode drawing the same line a second time removes it; OnMouseMove relies on this to
    // erase it.
    dc.SetMode(DrawMode::Xor);
    SetRedPen(dc, *view, 1.0);
    const std::array<CDPoint, 2> line{m_ptOrigin, m_ptRubber};
    dc.Polyline(line);
}

void CCom107::DrawTemp(Canvas& dc)
{
    // The host's repaint: the cross and the unturned preview at the layout
    // as it stands.
    if (m_pTempList || m_pPartsEdge) {
        m_dPartsAngle = 0.0;
        SetTempData(m_dAngle, CDPoint(0.0, 0.0));
    }
    DrawShown(dc);
}

unsigned long CCom107::OnLButtonDown(Canvas& dc, const CDPoint& pt)
{
    HostView* host = GetHostTargetWnd();
    if (!host)
        return 0;
    ReSetEnough();
    switch (GetCT()) {
    case 1:
        TakeBasePoint(dc, pt, guide107_[2]);
        break;
    case 2: {
        if (!TakeDirEdge(dc, pt, guide107_[3]))
            break;
        const double angle = GridRowAngle(m_vDirEdge);
        auto choice = ChoosePlate(
            *host, *plates_->windows, plates_->settings,
            plates_->partsFolder ? plates_->partsFolder() : std::filesystem::path(), {m_pEdge.get(), m_ptOrigin, angle},
            [this](const std::string& t) { Say(t); }, [this] { DispGuideString(guide107_[6]); });
        // With the enough flag cleared, OnEntryStroke takes its early exit and ends the range, so
        // a cancelled choice leaves no half-made layout.
        if (!choice) {
            ReSetEnough();
            OnEntryStroke();
            break;
        }
        AddCT();
        // These members must be set before DrawTemp, which builds the first preview from them
        // through LayoutInput.
        spacing_ = choice->spacing;
        m_pParts = std::move(choice->parts);
        m_pPartsEdge = std::move(choice->partsEdge);
        m_dAngle = angle;
        m_dPartsAngle = 0.0;
        DrawTemp(dc);
        m_MoveDlg = library_->windows->CreateMoveWindow(*host);
        DispGuideString(guide107_[4]);
        SetEnough();
        break;
    }
    case 4:
        StartDrag(pt);
        break;
    case 5:
        // The pointed direction is measured in the drawing but partsAngle from the rows, so the
        // row angle is taken off: pointing at 90 degrees over rows at 30 gives 60.
        m_dPartsAngle = MyAtan(m_ptOrigin, pt) - m_dAngle;
        // The step must leave 5 before the entry: OnEntryStroke takes step 5 as confirmed without
        // a direction and would set the turn to 0.
        AddCT();
        SetEnough();
        host->EntryCommand();
        break;
    default:
        break;
    }
    return 0;
}

void CCom107::OnMouseMove(Canvas& dc, const CDPoint& pt)
{
    HostView* host = GetHostTargetWnd();
    if (!host || GetCT() < 2 || !host->GetViewInfo())
        return;
    if (GetCT() == 2) {
        CCom102::OnMouseMove(dc, pt);
        return;
    }
    if (GetCT() == 4) {
        if (m_bDragging == 0)
            return;
        // No Shift levelling here: the plates turn only as dragged.
        m_dPartsAngle = 0.0;
        DragStep(dc, pt, false);
        return;
    }
    if (GetCT() != 5)
        return;
    // Builds a new list and end point, draws them and marks them as shown. It replaces what erase
    // needs, so an earlier image must be erased first.
    const auto show = [&] {
        m_dPartsAngle = MyAtan(m_ptOrigin, pt) - m_dAngle;
        SetTempData(m_dAngle, CDPoint(0.0, 0.0));
        if (m_pTempList && host->GetViewInfo())
            m_pTempList->Draw(dc, *host->GetViewInfo(), CDPoint(0.0, 0.0), 1, 0);
        m_ptRubber = CDPoint(pt.x, pt.y);
        DrawRubber(dc);
        SetMoveStat(1);
    };
    // Draws the same list and line again, which XOR mode turns into removal; m_pTempList and
    // m_ptRubber must still be those last shown.
    const auto erase = [&] {
        dc.SetMode(DrawMode::Xor);
        if (m_pTempList && host->GetViewInfo())
            m_pTempList->Draw(dc, *host->GetViewInfo(), CDPoint(0.0, 0.0), 1, 0);
        DrawRubber(dc);
    };
    // State 0 has nothing on screen, 1 has an image to replace, 2 asks for the image to be removed
    // only. Any other value, such as the -1 set on entering step 5, draws nothing on this move and
    // starts the cycle at the next.
    switch (GetMoveStat()) {
    case 0:
        show();
        break;
    case 1:
        erase();
        show();
        break;
    case 2:
        erase();
        SetMoveStat(0);
        break;
    default:
        SetMoveStat(0);
        break;
    }
}

void CCom107::OnLButtonUp(Canvas&, const CDPoint&)
{
    EndDrag();
    SetMouseType(0);
}

CStroke* CCom107::OnEntryStroke()
{
    HostView* host = GetHostTargetWnd();
    // Read before the base call, so the branches below go by the step in which the entry was made.
    const int ct = GetCT();
    CComBase::OnEntryStroke();
    if (!host || GetEnough() == 0 || !m_pEdge) {
        EndRange();
        return nullptr;
    }
    // The first entry places nothing: it closes the move window and opens step 5, where a click
    // gives a direction and a plain entry keeps the plates along the rows.
    if (ct == 4) {
        // The layout is accepted: the plates may now be turned.
        m_MoveDlg.reset();
        SetMoveStat(-1);
        SetCT(5);
        SetAutoSet(1);
        MoveShiftOrign(m_ptOrigin);
        DispGuideString(guide107_[5]);
        return nullptr;
    }
    const double turn = ct == 5 ? 0.0 : m_dPartsAngle;
    m_dPartsAngle = turn;
    // Starting above the highest number in the drawing keeps the new plates out of existing
    // groups.
    const int group = GetManage().GetMaxGroupID() + 1;
    // The layout is built anew in placement mode, because the preview list holds rectangles and a
    // single real plate.
    PlateLayoutResult r = MakePlateBlock(LayoutInput(turn), m_dAngle, CDPoint(0.0, 0.0), 0, group);
    if (r.check != PlateLayoutCheck::Ok) {
        Say(PlateLayoutMessage(r.check));
        m_pTempList.reset();
        EndRange();
        return nullptr;
    }
    m_pTempList = std::move(r.list);
    // A range with no grid point inside adds nothing to the drawing and ends without a message.
    if (!m_pTempList->IsEmpty()) {
        auto placed = m_pTempList->Copy(CDPoint(0.0, 0.0));
        host->AddEntities(*placed);
        OnEntryStrokeAfter();
    }
    EndRange();
    return nullptr;
}

void SetCom107GuideTexts(HostStrings& strings)
{
    // The order is the index into guide107_: 0 to 5 are the steps, 6 is shown while the plate
    // dialog opens. Raising the count without adding a text would leave a null pointer at the end.
    const char* texts[kCom107GuideCount] = {
        "独立板を配置する範囲の線を選択して確定してください",
        "配置の基点を指示してください",
        "配置の向きを決める範囲の辺を指示してください",
        "配置する独立板を選択してください",
        "配置をドラッグで移動・回転し、確定してください",
        "独立板の向きを指示するか、確定してください",
        "独立板のピッチを入力してください",
    };
    for (int i = 0; i < kCom107GuideCount; ++i)
        strings.Set(kCom107FirstGuideId + i, texts[i]);
}

void RegisterCom107(CommandRegistry& registry, HostStrings& strings, const std::string& menu,
                    std::shared_ptr<CribFrameLibrary> library, std::shared_ptr<PlateLibrary> plates)
{
    // Must come before a command is made, as its constructor reads the texts.
    SetCom107GuideTexts(strings);
    HostStrings* texts = &strings;
    CommandEntry entry;
    entry.className = "CCom107";
    entry.caption = CommandCaption(SlopeCommandId::Com107);
    entry.menuPath = menu;
    // Commands made here share the same library and plates, which is how the settings reach the
    // next run. With null plates each command would make its own and nothing would carry over.
    entry.factory = [library, plates, texts] { return std::make_unique<CCom107>(library, plates, *texts); };
    registry.Register(std::move(entry));
}

} // namespace tarvek::cad::slope
