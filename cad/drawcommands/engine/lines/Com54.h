#pragma once
// The orthogonal rows (直交線): the user picks a base (a line, polyline,
// curve, ellipse or arc), sets the pitch and either two fixed lengths or
// that the lines reach to lines they select, then picks the start and the
// end along the base; the row of lines square to the base between them is
// entered as one group.
//
// Our readings where the old command went wrong or said nothing:
// - A pitch below 1e-4 gives the single line at the start, whichever way
//   the end lies (the remainder by a zero pitch had no value).
// - No row holds more than 10,000 lines, as the guide says (a tiny pitch in
//   "図上 mm" hung every preview).
// - A base that is not a line labels its lengths "一方の長さ"/"他方の長さ"
//   (they were empty).
// - A cancelled dialog, and an end press while no line is shown, end the
//   command at once, and every way out lets the picked base go (its
//   highlight cleared).
// - A typed start beyond the base's length is ignored.

#include "cad/drawcommands/engine/DrawCommands.h"
#include "cad/drawcommands/engine/lines/Com54Rules.h"

#include "platform/cadcmd/ComBase.h"
#include "platform/cadcmd/HostStrings.h"
#include "platform/cadcore/Arc.h"
#include "platform/cadcore/Geometry.h"
#include "platform/cadcore/ObList.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tarvek::cad::draw {

inline constexpr int kGuideOrthoBase = 33111;
inline constexpr int kGuideOrthoSettings = 33112;
inline constexpr int kGuideOrthoTargets = 33113;
inline constexpr int kGuideOrthoStart = 33114;
inline constexpr int kGuideOrthoEnd = 33115;

// The base a row runs along: an arc, measured round from its start with
// the lines along its radii, or a polyline, measured along its vertices
// with each line square to its segment (turned counter-clockwise).
class Com54Base {
public:
    // The base of a picked entity: an arc as it is, any other kind by its
    // edge polyline (an ellipse by its lines); none when it has neither.
    static std::optional<Com54Base> From(const CStroke& picked);
    // The base is a straight line or polyline (labels follow its segment).
    bool IsLine() const noexcept { return !arc_; }
    double Length() const noexcept { return length_; }
    // The length along the base to the point of it nearest to p.
    double LengthAt(const CDPoint& p) const;
    // The point of the base nearest to p, with its segment for a polyline.
    CDPoint Nearest(const CDPoint& p, CVect* segment) const;
    // The point `s` along the base and the direction of the row's line
    // there; false beyond either end.
    bool PointAt(double s, CDPoint& point, double& direction) const;

private:
    std::optional<CArc> arc_;
    std::vector<CDPoint> points_;
    std::vector<double> along_;
    double length_ = 0.0;
};

// The lines to reach to, ready for many probes: straight segments in a grid
// (a row of a thousand lines against a thousand targets at every move),
// other kinds asked through their own crossings.
class Com54Targets {
public:
    explicit Com54Targets(const CMyObList& targets);
    // The crossing of the probe from `from` to `to` nearest `from`.
    std::optional<CDPoint> NearestCrossing(const CDPoint& from, const CDPoint& to) const;

private:
    struct Segment {
        CDPoint a;
        CDPoint b;
    };
    void Cells(double x0, double y0, double x1, double y1, int& i0, int& j0, int& i1, int& j1) const;

    std::vector<Segment> segments_;
    std::vector<const CStroke*> others_;
    double minX_ = 0.0;
    double minY_ = 0.0;
    double cellW_ = 1.0;
    double cellH_ = 1.0;
    int nx_ = 0;
    int ny_ = 0;
    std::vector<std::vector<int>> grid_;
    mutable std::vector<unsigned> stamp_;
    mutable unsigned pass_ = 0;
};

// The row from length `s` to length `e` along `base`: lines at s, s +
// pitch, ... up to e (e before s: at s and whole pitches back from it, not
// beyond e), each of the fixed lengths (length 1 on the side against the
// turn, length 2 with it) or, with targets, reaching to the nearest target
// line within the probe length on each side. At most kCom54RowMax lines; a
// pitch below kCom54PitchMin gives the one at s.
void Com54MakeRow(const Com54Base& base, double s, double e, double pitch, double length1, double length2,
                  const Com54Targets* targets, CMyObList& out);

class CCom54 : public CComBase {
public:
    CCom54(const HostStrings& strings, std::shared_ptr<DrawCommandsState> state);
    ~CCom54() override;
    static std::unique_ptr<CComBase> Make(const DrawCommandContext& context);

    unsigned long OnLButtonDown(Canvas& dc, const CDPoint& p) override;
    using CComBase::OnLButtonDown;
    void OnMouseMove(Canvas& dc, const CDPoint& p) override;
    using CComBase::OnMouseMove;
    CStroke* OnEntryStroke() override;
    void OnCommandChoice() override;
    void OnInputParam(double value) override;
    void SetSelectEnter() override;
    void DrawTemp(Canvas& dc) override;
    void GetGuideString(std::string& text) const override;
    std::string GetComCaption() const override { return kCom54Caption; }

    // Replaces `list` with the row from the start position to P's place.
    void MakeCrossLineScan(const CDPoint& p, CMyObList& list) const;

    // --- what the command holds, for its tests ---------------------------------
    const CMyObList& Preview() const noexcept { return preview_; }
    const CStroke* Picked() const noexcept { return picked_; }
    int Reverse() const noexcept { return reverse_; }
    const CDPoint& StartPosition() const noexcept { return start_; }

private:
    void SetDlgData(CCom54DialogData& data);
    void GetDlgData(const CCom54DialogData& data);
    void ToStartStage();
    void ErasePreview(Canvas& dc);
    void Release();

    std::shared_ptr<DrawCommandsState> state_;
    std::array<std::string, 5> guides_;
    std::unique_ptr<CMyObList> targets_;
    std::optional<Com54Targets> index_;
    CMyObList preview_;
    CDPoint start_;
    CDPoint end_;
    CVect segment_;
    int reverse_ = 0;
    CStroke* picked_ = nullptr;
    std::optional<Com54Base> base_;
};

} // namespace tarvek::cad::draw
