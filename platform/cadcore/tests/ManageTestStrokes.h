/*
 * Both entity classes clone through their copy constructors, so a clone keeps the original's
 * counter pointer, or its type, box and font. The Make functions hand ownership to the caller,
 * while the destruction counter stays with the test that passed its address.
 */
#pragma once
// Fixture entities for the list and manager tests: a polyline that counts its
// destruction, and a box-shaped entity of any stroke type, font and box (a
// non-finite one included), standing in for the kinds built elsewhere.

#include "platform/cadcore/Line.h"

#include <memory>
#include <optional>
#include <string>

namespace tarvek::cad::test_support {

// The counter is borrowed: it must outlive the line and all its clones. Null switches counting
// off.
class CountedLine : public CLine {
public:
    explicit CountedLine(int* destroyed, int layer = 0) : CLine(0, layer), destroyed_(destroyed) {}
    CountedLine(const CountedLine&) = default;
    ~CountedLine() override
    {
        if (destroyed_)
            ++*destroyed_;
    }
    // Keeps clones counted: a line and one clone, both destroyed, add 2 to the same counter.
    std::unique_ptr<CStroke> Clone() const override { return std::make_unique<CountedLine>(*this); }

private:
    int* destroyed_;
};

// Vertices go through AddPt, which throws on a non-finite coordinate, so a non-finite box needs
// BoxStroke.
inline std::unique_ptr<CLine> MakeLine(std::initializer_list<CDPoint> points, bool closed = false)
{
    auto line = std::make_unique<CLine>();
    for (const CDPoint& p : points)
        line->AddPt(p);
    line->SetClosed(closed);
    return line;
}

inline std::unique_ptr<CountedLine> MakeCounted(int* destroyed, std::initializer_list<CDPoint> points)
{
    auto line = std::make_unique<CountedLine>(destroyed);
    for (const CDPoint& p : points)
        line->AddPt(p);
    return line;
}

// Without a box, GetBox is empty and Move and Draw do nothing.
class BoxStroke : public CStroke {
public:
    BoxStroke(int type, std::optional<CVect> box, std::string font = {})
        : type_(type), box_(box), font_(std::move(font))
    {
    }
    BoxStroke(const BoxStroke&) = default;

    int GetStrokeType() const override { return type_; }
    std::unique_ptr<CStroke> Clone() const override { return std::make_unique<BoxStroke>(*this); }
    std::optional<CVect> GetBox() const override { return box_; }
    void Move(const CDPoint& d) override
    {
        if (box_)
            *box_ += d;
    }
    // Rotate and Mirror leave the box as it is, so only Move can show a change.
    void Rotate(const CDPoint&, double) override {}
    void Mirror(const CDPoint&, const CDPoint&) override {}
    void Draw(Canvas& canvas, DrawMode mode, const CDPoint& offset, const CanvasPen&) const override
    {
        if (!box_)
            return;
        canvas.SetMode(mode);
        // Two points give the diagonal of the box, not its outline, and the pen is ignored.
        const CDPoint corners[] = {box_->start + offset, box_->end + offset};
        canvas.Polyline(corners);
    }
    std::string GetFontName() const override { return font_; }

private:
    int type_;
    std::optional<CVect> box_;
    std::string font_;
};

} // namespace tarvek::cad::test_support
