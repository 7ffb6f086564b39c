#pragma once
// Leaders (pull-out lines): a polyline from the point shown to a shelf on
// which a text stands.
//
// Our layout, the same for every kind:
// - The line text stands on the leader's last segment (the shelf), from its
//   left end (moved along the shelf by the text's inset, 0 by default),
//   lifted by the text offset (0: on the segment; a negative offset hangs
//   the text below it), along the segment's direction made readable
//   (GetSizeLineAngle's rule). Until the leader has two distinct
//   points the text stays at the first point with the position angle.
// - The first mark is an open arrow at the first point, its wings
//   `mark size` mm long at 15 degrees each side of the first segment.
//   A `CPulloutIron` puts such an arrow at each of its first `arrow count`
//   points, every one pointing back along the segment it starts.
// - A `CPulloutIron` writes its large mark text, then its small one, after
//   the line text on the shelf, one text spacing apart.
// - A `CPulloutBalloon` draws a circle touching the leader's last point,
//   continuing the shelf's direction, of radius half the diagonal of its
//   balloon text's outline plus 1 mm, with the balloon text centred in it.
//
// Leaders keep their texts present (possibly empty); a leader with fewer than
// two points draws only its texts.

#include "platform/cadcore/Line.h"
#include "platform/cadcore/Stroke.h"
#include "platform/cadcore/Text.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tarvek::cad {

// The pull-out kinds GetPulloutKind answers.
namespace pullout_kind {
inline constexpr int kLine = 1;
inline constexpr int kIron = 2;
inline constexpr int kBalloon = 3;
} // namespace pullout_kind

namespace annot {
// An open arrow at `tip` pointing away from `from`: wing, tip, wing, the
// wings `size` long at 15 degrees each side of the line tip -> from. Empty
// when tip equals from or size is not above 0.
std::vector<CDPoint> ArrowHead(const CDPoint& tip, const CDPoint& from, double size);
// The direction from a to b turned half a turn when a text along it would
// stand on its head: -pi/2 < result <= pi/2 (straight down reads upwards);
// 0 when a equals b.
double ReadableAngle(const CDPoint& a, const CDPoint& b);
} // namespace annot

class CPulloutLine : public CStroke {
public:
    CPulloutLine() = default;
    // Copies `polyline` (null: an empty leader that AddPt fills).
    CPulloutLine(const CLine* polyline, std::string text);
    CPulloutLine(const CPulloutLine&) = default;
    CPulloutLine& operator=(const CPulloutLine&) = default;

    int GetStrokeType() const override { return stroke_type::kPullout; }
    virtual int GetPulloutKind() const { return pullout_kind::kLine; }
    std::unique_ptr<CStroke> Clone() const override { return std::make_unique<CPulloutLine>(*this); }

    // Appends a leader point (CadError when not finite) and re-places the
    // texts.
    void AddPt(const CDPoint& p);
    const CLine& GetLeader() const noexcept { return leader_; }
    CText& GetLineText() noexcept { return lineText_; }
    const CText& GetLineText() const noexcept { return lineText_; }

    // Sets the line text and re-places the texts.
    void SetPulloutStr(std::string text);
    // Keeps `angle` (radians, CadError when not finite) as the text angle of
    // a leader without a shelf, and re-places the texts.
    void SetPulloutTextPosAngle(double angle);
    double GetPulloutTextPosAngle() const noexcept { return posAngle_; }
    // The distance of the line text above the shelf (mm).
    void SetTextOffset(double offset);
    double GetTextOffset() const noexcept { return textOffset_; }
    // How far along the shelf from its left end the line text starts (mm;
    // CadError when not finite).
    void SetTextInset(double inset);
    double GetTextInset() const noexcept { return textInset_; }
    // The arrow's wing length (mm, the first mark's first value; 3 by
    // default) and the second mark's three values, kept for the files.
    void SetFirstMark(double size);
    double GetFirstMark() const noexcept { return markSize_; }
    void SetSecondMark(double v1, double v2, double v3);
    const double* GetSecondMark() const noexcept { return secondMark_; }

    std::optional<CVect> GetBox() const override;
    // To the leader line; the texts do not count (EntityNearest.cpp).
    double GetNearestPoint(const CDPoint& p, CDPoint& nearest) const override;
    void Move(const CDPoint& d) override;
    void Rotate(const CDPoint& origin, double angle) override;
    void Mirror(const CDPoint& a, const CDPoint& b) override;
    void Draw(Canvas& canvas, DrawMode mode, const CDPoint& offset, const CanvasPen& pen) const override;
    // The view form (pen by line type, highlight) stays callable on the kind.
    using CStroke::Draw;

    // The leader as its edge.
    std::unique_ptr<CStroke> GetEdgeLine() const override { return leader_.Clone(); }

    // The leader's points are the vertices; the texts (and a balloon's
    // circle) have none of their own and follow the leader.
    CDPoint GetOldPoint(const CDPoint& p, int& index) const override { return leader_.GetOldPoint(p, index); }
    std::vector<CDPoint> GetVertices() const override { return leader_.GetPointArray(); }
    void SetPointCapture(int index, int flag) override { leader_.SetPointCapture(index, flag); }
    void ResetPointCapture() override { leader_.ResetPointCapture(); }
    // Mode 0 moves the captured leader points by -p and re-places the texts
    // on the new shelf.
    void Offset(const CDPoint& p, int mode) override;

protected:
    // Places the texts from the leader; the kinds add their own texts.
    virtual void PlaceTexts();
    // The shelf's left end and readable direction; false without a shelf.
    bool Shelf(CDPoint& left, double& angle) const;
    // Where the text after the line text starts on the shelf.
    CDPoint AfterLineText() const;
    // Each kind's own extras, drawn and boxed after the leader and line text.
    virtual void DrawExtras(Canvas& canvas, DrawMode mode, const CDPoint& offset, const CanvasPen& pen) const;
    virtual void ExtendBoxExtras(CVect& box) const;
    virtual void TransformExtras(const std::function<void(CStroke&)>& apply);
    virtual int ArrowCount() const { return 1; }

private:
    CLine leader_;
    CText lineText_;
    double posAngle_ = 0.0;
    double textOffset_ = 0.0;
    double textInset_ = 0.0;
    double markSize_ = 3.0;
    double secondMark_[3] = {0.0, 0.0, 0.0};
};

class CPulloutIron : public CPulloutLine {
public:
    CPulloutIron() = default;
    // `arrowCount` below 1 counts as 1.
    CPulloutIron(const CLine* polyline, int arrowCount, std::string text, std::string largeMark, std::string smallMark);
    CPulloutIron(const CPulloutIron&) = default;
    CPulloutIron& operator=(const CPulloutIron&) = default;

    int GetPulloutKind() const override { return pullout_kind::kIron; }
    std::unique_ptr<CStroke> Clone() const override { return std::make_unique<CPulloutIron>(*this); }

    int GetArrowCount() const noexcept { return arrowCount_; }
    void SetArrowCount(int count) noexcept { arrowCount_ = count < 1 ? 1 : count; }
    CText& GetLargeMark() noexcept { return largeMark_; }
    const CText& GetLargeMark() const noexcept { return largeMark_; }
    CText& GetSmallMark() noexcept { return smallMark_; }
    const CText& GetSmallMark() const noexcept { return smallMark_; }
    int GetKind() const noexcept { return kind_; }
    void SetKind(int kind) noexcept { kind_ = kind; }

protected:
    void PlaceTexts() override;
    void DrawExtras(Canvas& canvas, DrawMode mode, const CDPoint& offset, const CanvasPen& pen) const override;
    void ExtendBoxExtras(CVect& box) const override;
    void TransformExtras(const std::function<void(CStroke&)>& apply) override;
    int ArrowCount() const override { return arrowCount_; }

private:
    int arrowCount_ = 1;
    int kind_ = 0;
    CText largeMark_;
    CText smallMark_;
};

class CPulloutBalloon : public CPulloutLine {
public:
    CPulloutBalloon() = default;
    // `mode` is kept (GetMainTextDrawing); `third` is kept as the note text.
    CPulloutBalloon(const CLine* polyline, int mode, std::string text, std::string balloonText, std::string third);
    CPulloutBalloon(const CPulloutBalloon&) = default;
    CPulloutBalloon& operator=(const CPulloutBalloon&) = default;

    int GetPulloutKind() const override { return pullout_kind::kBalloon; }
    std::unique_ptr<CStroke> Clone() const override { return std::make_unique<CPulloutBalloon>(*this); }

    using CPulloutLine::SetPulloutStr;
    // Both texts; `replace` non-zero also re-places them, 0 keeps their
    // places (a renewal of the numbers only).
    void SetPulloutStr(std::string text, std::string balloonText, int replace);
    CText& GetBalloonText() noexcept { return balloonText_; }
    const CText& GetBalloonText() const noexcept { return balloonText_; }
    const std::string& GetNoteText() const noexcept { return note_; }
    int GetBalloonType() const noexcept { return balloonType_; }
    void SetBalloonType(int type) noexcept { balloonType_ = type; }
    // Names the balloon (its entity name) so that it can be found again by
    // name: `name` when given, else "BALLOON-" and 16 random hex digits, new
    // for every call, so names made apart (in other drawings too) do not
    // meet.
    void SetBaloonNameAuto(const std::string& name);
    int GetMainTextDrawing() const noexcept { return mainTextDrawing_; }
    void SetMainTextDrawing(int flag) noexcept { mainTextDrawing_ = flag; }
    // The balloon circle; radius 0 before the leader has a point.
    const CDPoint& GetBalloonCentre() const noexcept { return centre_; }
    double GetBalloonRadius() const noexcept { return radius_; }
    // The circle as a drawing file stored it (a renewal of the numbers
    // without re-placing leaves it where it was). CadError when not finite
    // or the radius is negative.
    void SetBalloonCircle(const CDPoint& centre, double radius);
    // The leader or the balloon's circle, the nearer (EntityNearest.cpp).
    double GetNearestPoint(const CDPoint& p, CDPoint& nearest) const override;

protected:
    void PlaceTexts() override;
    void DrawExtras(Canvas& canvas, DrawMode mode, const CDPoint& offset, const CanvasPen& pen) const override;
    void ExtendBoxExtras(CVect& box) const override;
    void TransformExtras(const std::function<void(CStroke&)>& apply) override;

private:
    CText balloonText_;
    std::string note_;
    int balloonType_ = 0;
    int mainTextDrawing_ = 1;
    CDPoint centre_;
    double radius_ = 0.0;
};

} // namespace tarvek::cad
