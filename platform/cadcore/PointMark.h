#pragma once
// A point marker (stroke type 9): one point and a mark drawn about it at a
// fixed paper size, upright whatever the drawing's turns. Mark types: 0 an
// upright cross "+", 1 a diagonal cross "x", 2 a circle, 3 a square outline,
// 4 a filled square; any other type draws as 0. The size is held in tenths
// of a millimetre (`GetMarkSize10`): the width of the mark.

#include "platform/cadcore/Stroke.h"

namespace tarvek::cad {

class CPointMark : public CStroke {
public:
    static constexpr int kDefaultMarkSize10 = 20; // 2 mm

    using CStroke::CStroke;
    CPointMark(const CPointMark&) = default;
    CPointMark& operator=(const CPointMark&) = default;

    int GetStrokeType() const override { return stroke_type::kPointMark; }
    std::unique_ptr<CStroke> Clone() const override { return std::make_unique<CPointMark>(*this); }

    int GetMarkType() const noexcept { return markType_; }
    void SetMarkType(int type) noexcept { markType_ = type; }
    int GetMarkSize10() const noexcept { return markSize10_; }
    // A negative size is CadError.
    void SetMarkSize10(int size10);

    // The marker has one point: every index reads and sets it.
    const CDPoint& GetPoint(int index = 0) const noexcept;
    void SetPoint(int index, const CDPoint& p);
    CDPoint GetMidPoint() const override { return point_; }

    // The square the mark covers: the point +- half the mark size.
    std::optional<CVect> GetBox() const override;
    void Move(const CDPoint& d) override;
    void Rotate(const CDPoint& origin, double angle) override;
    void Mirror(const CDPoint& a, const CDPoint& b) override;
    // Crosses and the square outline as polylines, the circle as a canvas
    // arc, the filled square in the pen's colour.
    void Draw(Canvas& canvas, DrawMode mode, const CDPoint& offset, const CanvasPen& pen) const override;
    // The view form (pen by line type, highlight) stays callable on the kind.
    using CStroke::Draw;

private:
    CDPoint point_;
    int markType_ = 0;
    int markSize10_ = kDefaultMarkSize10;
};

} // namespace tarvek::cad
