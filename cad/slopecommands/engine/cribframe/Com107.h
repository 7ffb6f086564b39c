#pragma once
// The plate layout of the command "独立板の配置": precast plates (a part
// drawing with its base point at (0, 0)) laid on a grid of two pitches
// through a base point, turned to the range's reference edge, one plate at
// every grid point inside the closed range outline, each placed plate a
// group of its own. The preview shows the plate's bounding rectangle at
// every grid point and the real plate at the base point.
//
// These are the command's rules as plain functions, so that the layout is
// tested without a host; the command keeps the state of the drags and hands
// the values in.
//
// Bad input: a pitch of 0 or less would never end the grid walk, and a tiny
// pitch over a large range would fill the drawing with millions of plates;
// both are refused before any plate is made (CheckPlateLayout).

#include "cad/slopecommands/engine/cribframe/Com102.h"

#include "platform/cadcmd/CommandRegistry.h"
#include "platform/cadcmd/HostStrings.h"
#include "platform/cadcore/Geometry.h"
#include "platform/cadcore/Line.h"
#include "platform/cadcore/ObList.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvek::cad {
class HostView;
}

namespace tarvek::cad::slope {

inline constexpr const char* kCom107Caption = "独立板の配置";
// The part dialog's title and the kind of file it lists.
inline constexpr const char* kPlatePartsDialogTitle = "独立板の選択";
inline constexpr const char* kPlatePartsKind = "dcp";
// The host's guide texts of steps 0 to 6.
inline constexpr int kCom107FirstGuideId = 33136;
inline constexpr int kCom107GuideCount = 7;

// The most plates one layout may place.
inline constexpr double kPlateLayoutMaxPlates = 100000.0;
inline constexpr const char* kPlatePitchTooSmallText = "ピッチが小さすぎます。";
inline constexpr const char* kPlatePitchNotPositiveText = "ピッチには0より大きい値を入力してください。";

// What the command keeps for the next run while the library is loaded: the
// part dialog's path (relative to the parts folder, "/" between folders)
// and magnification, and the two pitches (mm at full size).
struct PlateLayoutSettings {
    std::string cPathName = "独立板/Kke/";
    double fMagnification = 1.0;
    double fPitchH = 3000.0;
    double fPitchV = 3000.0;
};

// The plate's name: what follows the last "/" or "\" of the path (the whole
// path when it has neither).
std::string PlatePartName(std::string_view path);

// The grid's row direction from the reference edge, as the range
// command's grid (GridRowAngle): the plates are never laid upside down.
inline double PlateLayoutAngle(const CVect& edge)
{
    return GridRowAngle(edge);
}

// One closed rectangle around the box of `parts` (five points, the first
// repeated), the light-weight image of a plate; null for a null list or one
// without a box.
std::unique_ptr<CMyObList> CreatePartsEdge(const CMyObList* parts);

// The grid spacings in drawing units: the horizontal pitch across, the
// vertical one up, each divided by the drawing's scale.
struct PlateSpacing {
    double x = 0.0;
    double y = 0.0;
};
PlateSpacing PlateGridSpacing(double pitchH, double pitchV, double scale);

// The grid coordinates along one axis through `origin` with step `pitch`,
// in the order the layout walks them: below the origin downwards (each
// above `lo` and not above `hi`), then from the origin upwards (each below
// `hi` and not below `lo`). The pitch must be above 0.
std::vector<double> PlateGridLine(double origin, double pitch, double lo, double hi);

enum class PlateLayoutCheck { Ok, PitchNotPositive, TooManyPlates };

// Whether the grid through `origin`, its rows at `angle`, may be laid over
// the outline: both spacings finite and above 0, and at most
// kPlateLayoutMaxPlates grid points over the outline's box as the grid
// sees it (counted, not walked).
PlateLayoutCheck CheckPlateLayout(const CLine& outline, const CDPoint& origin, double angle,
                                  const PlateSpacing& spacing);
// The message of a refused layout ("" for Ok).
const char* PlateLayoutMessage(PlateLayoutCheck check);

// The inputs of one layout.
struct PlateLayoutInput {
    const CLine* outline = nullptr;       // the closed range outline
    CDPoint basePoint;                    // the grid passes through it (with the offset)
    PlateSpacing spacing;                 // drawing units
    const CMyObList* parts = nullptr;     // the plate, base point at (0, 0)
    const CMyObList* partsEdge = nullptr; // its rectangle (CreatePartsEdge)
    double partsAngle = 0.0;              // each plate's turn about its base point, from the rows
};

struct PlateLayoutResult {
    PlateLayoutCheck check = PlateLayoutCheck::Ok;
    // The plates (or the preview); null when refused.
    std::unique_ptr<CMyObList> list;
    // The group number the next plate would get.
    int nextGroup = 0;
};

// The layout with its rows at `angle` and the grid through basePoint +
// offset. mode 1, the preview: the rectangle at every grid point inside the
// outline and the whole plate at the origin, groups untouched. mode 0, the
// placement: the plate at every grid point inside the outline, the k-th
// placed (from 0, in walk order) in group firstGroup + k. A refused layout
// makes nothing.
PlateLayoutResult MakePlateBlock(const PlateLayoutInput& input, double angle, const CDPoint& offset, int mode,
                                 int firstGroup);

// --- choosing the plate -------------------------------------------------------

// The plate dialog as the command opens it; the forms implement it, tests
// fake it.
class PlateWindows {
public:
    virtual ~PlateWindows() = default;
    // "独立板の配置" modally on settings' pitches, showing the plate chosen
    // at `partPath`; true on OK, when the dialog has stored both pitches.
    virtual bool RunPlateDialog(PlateLayoutSettings& settings, const std::string& partPath) = 0;
};

// Until the forms install the dialog: cancels.
class StandInPlateWindows : public PlateWindows {
public:
    bool RunPlateDialog(PlateLayoutSettings&, const std::string&) override { return false; }
};

// The part dialog's path for the kept one: a relative path ("/" between
// folders, as kept) lies in the parts folder; an absolute one stays.
std::string PlatePartDialogPath(const std::filesystem::path& partsFolder, const std::string& kept);
// What is kept of a chosen path: relative to the parts folder with "/"
// when it lies inside it, else the path itself with "/".
std::string PlateKeptPath(const std::filesystem::path& partsFolder, const std::string& chosen);

// The plate chosen for a layout.
struct PlateChoice {
    std::unique_ptr<CMyObList> parts;     // base point at (0, 0)
    std::unique_ptr<CMyObList> partsEdge; // its rectangle
    PlateSpacing spacing;                 // drawing units
    std::string partName;                 // what the plate dialog showed
};

// What the layout would be checked against once the plate is chosen.
struct PlateChoiceLayout {
    const CLine* outline = nullptr;
    CDPoint basePoint;
    double angle = 0.0;
};

// The part dialog ("独立板の選択", kind "dcp", the kept path and
// magnification), then the plate dialog; on both OK the path and
// magnification are kept, the spacings taken at the host's scale (current
// property 2) and the plate made (CLoadPart::CreateParts). A layout the
// pitches would refuse (CheckPlateLayout) is said through `say` and the
// plate dialog opens again; cancelling it then puts the pitches back as
// they were. `beforePlateDialog` runs each time the plate dialog is about
// to open (the command shows its guide text). Null on a cancel, and when the part holds nothing or cannot be
// read (its message said).
std::optional<PlateChoice> ChoosePlate(HostView& host, PlateWindows& windows, PlateLayoutSettings& settings,
                                       const std::filesystem::path& partsFolder, const PlateChoiceLayout& layout,
                                       const std::function<void(const std::string&)>& say,
                                       const std::function<void()>& beforePlateDialog = {});

// --- the command -----------------------------------------------------------------

// The plate placement's share of the library state.
struct PlateLibrary {
    PlateLayoutSettings settings;
    std::shared_ptr<PlateWindows> windows = std::make_shared<StandInPlateWindows>();
    // The parts folder (the user data folder's "DROVA5/"), read at each run.
    std::function<std::filesystem::path()> partsFolder = [] { return std::filesystem::path(); };
};

// The command "独立板の配置": the range pick, the base point, the reference
// edge, the plate, drags that move or turn the grid (the range command's
// move window), then an optional turn of the plates, and the placement.
class CCom107 : public CCom102 {
public:
    CCom107(std::shared_ptr<CribFrameLibrary> library, std::shared_ptr<PlateLibrary> plates,
            const HostStrings& strings);
    ~CCom107() override;

    unsigned long OnLButtonDown(Canvas& dc, const CDPoint& pt) override;
    using CComBase::OnLButtonDown;
    void OnMouseMove(Canvas& dc, const CDPoint& pt) override;
    using CComBase::OnMouseMove;
    void OnLButtonUp(Canvas& dc, const CDPoint& pt) override;
    using CComBase::OnLButtonUp;
    CStroke* OnEntryStroke() override;
    void DrawTemp(Canvas& dc) override;
    void OnCommandChoice() override;
    void SetSelectEnter() override;
    void GetGuideString(std::string& text) const override;
    std::string GetComCaption() const override { return CommandCaption(SlopeCommandId::Com107); }
    // The preview: MakeBlock in preview mode.
    void SetTempData(double angle, const CDPoint& offset) override;

    const CMyObList* Parts() const noexcept { return m_pParts.get(); }
    double PartsAngle() const noexcept { return m_dPartsAngle; }
    const PlateSpacing& Spacing() const noexcept { return spacing_; }

private:
    // The work list for the angle and offset (mode 1 preview, 0 placement);
    // the next group number after it.
    int MakeBlock(double angle, const CDPoint& offset, int mode, int group);
    // The layout's inputs as the command holds them, the plates turned by
    // `partsAngle`.
    PlateLayoutInput LayoutInput(double partsAngle) const;
    void DrawRubber(Canvas& dc);
    void Say(const std::string& text);

    std::shared_ptr<PlateLibrary> plates_;
    std::array<std::string, kCom107GuideCount> guide107_;
    std::unique_ptr<CMyObList> m_pParts;
    std::unique_ptr<CMyObList> m_pPartsEdge;
    double m_dPartsAngle = 0.0;
    CDPoint m_ptRubber;
    PlateSpacing spacing_;
};

// The host's guide texts 33136 to 33142 of the command.
void SetCom107GuideTexts(HostStrings& strings);
// Registers "独立板の配置" under `menu` on the given state (the guide texts
// set too); the command keeps `strings`, which must outlive the registry.
void RegisterCom107(CommandRegistry& registry, HostStrings& strings, const std::string& menu,
                    std::shared_ptr<CribFrameLibrary> library, std::shared_ptr<PlateLibrary> plates);

} // namespace tarvek::cad::slope
