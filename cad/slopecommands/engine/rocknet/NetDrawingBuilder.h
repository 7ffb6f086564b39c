#pragma once
// The development drawing (展開図) of a rockfall protection net: the rope
// lines, the accessory parts at the rope ends and crossings, the wire-net
// hatch, pull-out labels and dimension lines, built from one net's settings
// into one entity list; and the quantity table counted from such a list.
//
// Field coordinates are metres: x = 0 at the first vertical main rope, y = 0
// at the bottom horizontal main rope. Every entity is in paper millimetres
// (metres x 1000 / scale); label and dimension offsets are paper mm.
//
// The entity names are how the quantity totals know the net: rope lines
// "ROPE#<spec>#HUNG|MAIN|SUB", wire-net hatches "NET#<spec>", parts as the
// parts library names them; labels and dimensions carry none.
//
// Bad input: settings the drawing cannot be built from (a scale or spacing
// that is not above 0 or no number, a negative extension, a count outside
// 0..1000) are refused with a message before any part is read, instead of
// building infinite coordinates or millions of entities.

#include "cad/slopecommands/engine/rocknet/CCom130Setting.h"

#include "platform/cadcore/Geometry.h"
#include "platform/cadcore/Line.h"
#include "platform/cadcore/ObList.h"

#include <memory>
#include <optional>
#include <string>

namespace tarvek::cad {
class HostView;
}

namespace tarvek::cad::slope {

struct NetQuantityLibrary;

// The command's message when the drawing cannot be built.
inline constexpr const char* kRocknetBuildFailedText = "部品データが作成できません。設定を確認してください";
// Settings the drawing cannot be built from.
inline constexpr const char* kRocknetBadSettingsText = "防護網の設定が正しくありません。設定を確認してください";
// The most main ropes one way.
inline constexpr int kRocknetMaxRopeCount = 1000;

// Placement flags of a part: which point of it lands on the position
// (bits 1, 2, 4: x minimum, centre, maximum; 0x100, 0x200, 0x400: y
// minimum, centre, maximum).
inline constexpr unsigned kRocknetBottomCentre = 0x102;
inline constexpr unsigned kRocknetTopCentre = 0x402;
inline constexpr unsigned kRocknetCentred = 0x202;

// The values one build derives from the settings (metres unless said).
struct RocknetNetValues {
    int nV = 0, nH = 0; // main rope counts
    double sx = 0, sy = 0;
    double W = 0, H = 0;                    // net width and height (RecalcArea)
    int nA = 0;                             // horizontal auxiliary ropes: nH - 1, none for pocket types
    double eV = 0, eH = 0, eT = 0, eTm = 0; // effective extensions; eTm the topmost rope's
    double u = 0;                           // 1.5 mm on paper
    double gM = 0, gA = 0;                  // grip insets
    double Hp = 0, Ht = 0;                  // post and turnbuckle heights
    double Yb = 0, Yt = 0;                  // foot and head of a hanging rope
    double d0 = 0;                          // paper mm: left vertical dimensions' extra offset
};

// Why the settings cannot give a drawing, or nothing when they can.
std::optional<std::string> CheckNetSettings(const CCom130Setting& setting);

// The derived values; the part heights from the loaded part sources.
RocknetNetValues RocknetDerivedValues(CCom130Setting& setting);

// A two-point line from (x1, y1) to (x2, y2) in metres, in paper mm, with
// the scale denominator (truncated) as its scale and the name.
std::unique_ptr<CLine> CreateNetLine(const CCom130Setting& setting, const std::string& name, double x1, double y1,
                                     double x2, double y2);

// The name of a rope line of rope kind 0..4 for the setting's pattern.
std::string RocknetRopeName(const CCom130Setting& setting, int kind);

// Appends the entities of one drawing to a list; the part sources must be
// loaded (PreparePartsSource) for parts to appear.
class NetDrawingBuilder {
public:
    // `hostLineTypes`: how many line types the host has (a table value
    // beyond them draws with the first).
    NetDrawingBuilder(CCom130Setting& setting, int hostLineTypes);

    // A rope line of rope kind 0..4.
    void AddLine(int kind, double x1, double y1, double x2, double y2);
    // A named line without a line type of its own.
    void AddLine(const std::string& name, double x1, double y1, double x2, double y2);
    // A part of kind 0..8 from its loaded source, `flags`' point at `pos`
    // (metres), turned by `angle` degrees counter-clockwise, scaled by `size`
    // (not above 0: the kind's size factor); nothing without a source.
    void AddPart(int kind, unsigned flags, const CDPoint& pos, double angle, double size = 0.0);
    // A pull-out label: the leader from (x, y) (metres) moved by (ox, oy),
    // then by (dx, dy), then a shelf as long as the text, away from the net.
    void AddPullout(double x, double y, double ox, double oy, double dx, double dy, const std::string& text);
    // A linear dimension: type 0 horizontal, 1 vertical, 2 aligned; `offset`
    // paper mm; an empty text shows the measured value.
    void AddSize(double x1, double y1, double x2, double y2, double offset, int type, const std::string& text = {});
    // The two wire-net hatch patches (top left and bottom right).
    void AddHatch();

    const RocknetNetValues& Values() const noexcept { return v_; }
    CMyObList& List() noexcept { return *list_; }
    std::unique_ptr<CMyObList> Take() { return std::move(list_); }

private:
    int DrawnLineType(int ropeKind) const;

    CCom130Setting& s_;
    int hostLineTypes_;
    int pattern_;
    RocknetNetValues v_;
    std::unique_ptr<CMyObList> list_ = std::make_unique<CMyObList>();
};

// The whole development drawing of the settings, its extents' centre on the
// origin; the caller owns it. Null when the settings are refused or a part
// the drawing places cannot be read; `why` then says so (the parts message
// names the file). The part sources stay loaded until ClearPartsSource.
std::unique_ptr<CMyObList> MakeBlockData(CCom130Setting& setting, HostView& host, std::string* why = nullptr);

// The quantity table of `drawing` (not changed), or, without one, of a
// drawing built from the settings for counting only and freed again; counted
// with the shared list's six quantity settings, the units from the kinds.
// The caller owns it; null when no drawing can be built (`why` says why).
std::unique_ptr<CMyObList> MakeHyouData(CCom130Setting& setting, const NetQuantityLibrary& quantities, HostView& host,
                                        const CMyObList* drawing, std::string* why = nullptr);

} // namespace tarvek::cad::slope
