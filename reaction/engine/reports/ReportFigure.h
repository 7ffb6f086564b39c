#pragma once
// A figure a report page draws from the case itself (the frame with its
// supports, the load on a beam, a section with its bars): lines, outlines
// and labels in millimetres of the printed page, x to the right and y
// downwards from the figure's top-left corner. The writers describe it here,
// in plain C++; a ReportFigureSink, which the windows' side provides, turns it
// into the picture file the page form's image field and the Word template's
// picture placeholder take. Without a sink (the engine's own tests) a figure
// is described and not drawn.

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tarvek::reaction::bodyreports {

struct FigurePoint {
    double x = 0;
    double y = 0;
};

struct FigureStroke {
    double width = 0.25; // mm
    bool dashed = false;
};

struct FigureLine {
    FigurePoint from;
    FigurePoint to;
    FigureStroke stroke;
};

// A closed outline: a polygon through its points, or an ellipse in the box
// its two points span.
struct FigureShape {
    enum class Kind { Polygon, Ellipse };
    Kind kind = Kind::Polygon;
    std::vector<FigurePoint> points;
    int fill = -1; // grey 0 (black) to 255 (white); -1 not filled
    bool outline = true;
    FigureStroke stroke;
};

enum class FigureAlign { Start, Centre, End };

// A label: its text and an optional subscript after it ("ℓ" and "1a"), the
// glyphs `size` mm high, placed by the point its alignment names.
struct FigureText {
    FigurePoint at;
    std::string text;
    std::string subscript;
    double size = 3.0;
    FigureAlign horizontal = FigureAlign::Centre;
    FigureAlign vertical = FigureAlign::Centre;
    // A white ground under the label, so a line behind it does not run
    // through the letters.
    bool clear = false;
};

using FigureItem = std::variant<FigureLine, FigureShape, FigureText>;

class ReportFigure {
public:
    ReportFigure(double widthMm, double heightMm) : width_(widthMm), height_(heightMm) {}

    double Width() const noexcept { return width_; }
    double Height() const noexcept { return height_; }
    const std::vector<FigureItem>& Items() const noexcept { return items_; }

    void Line(FigurePoint from, FigurePoint to, double width = 0.25, bool dashed = false);
    void Rect(FigurePoint topLeft, double w, double h, int fill = -1, double width = 0.25);
    void Circle(FigurePoint centre, double radius, int fill = -1, double width = 0.25);
    void Polygon(std::vector<FigurePoint> points, int fill = -1, bool outline = true, double width = 0.25);
    void Text(FigurePoint at, std::string text, std::string subscript = {}, double size = 3.0,
              FigureAlign horizontal = FigureAlign::Centre, FigureAlign vertical = FigureAlign::Centre,
              bool clear = false);
    // A line with a filled arrow head at `to`.
    void Arrow(FigurePoint from, FigurePoint to, double width = 0.25);
    // A dimension line from `a` to `b` with arrow heads at both ends and
    // its label at the middle, on the side `side` (the label's offset from
    // the line: above a horizontal line for a negative y, right of a
    // vertical one for a positive x).
    void Dimension(FigurePoint a, FigurePoint b, std::string label, std::string subscript, FigurePoint side);
    // A support of a beam (a triangle under the point).
    void Support(FigurePoint at, double size = 2.4);

    // Every label's text with its subscript ("ℓ1a"), in the order drawn.
    std::vector<std::string> Labels() const;

private:
    double width_;
    double height_;
    std::vector<FigureItem> items_;
};

// Turns a figure into a picture file: what the windows' side provides for a
// report run (PNG of the figure's own size, each figure its own file for as
// long as the run's document needs it). Empty when it cannot be drawn.
class ReportFigureSink {
public:
    virtual ~ReportFigureSink() = default;
    virtual std::string PictureFile(const ReportFigure& figure, std::string_view name) = 0;
};

} // namespace tarvek::reaction::bodyreports
