#pragma once
// A text of the drawing: one row of characters standing on a baseline.
//
// Its outline comes from its measures alone, with no font metrics: `width`
// is the width of a full-width character, so every CP932 byte of the text is
// width / 2 mm wide (a half-width character one byte, a full-width character
// two), neighbouring bytes stand `spacing` mm apart, and the row is `height`
// mm tall. So a row is n x width / 2 + (n - 1) x spacing long for n bytes
// (TextRowLength), the same on every machine and in every file.
//
// A line break ("\r\n", "\n" or "\r") starts a new row below; rows stand
// 1.5 x height apart (half a height between them). The outline holds every
// row: as long as the longest, height x (1 + 1.5 x (rows - 1)) tall; each
// row lies in it at the horizontal place of the code (left, right, centre).
//
// The placement code says which point of the outline the origin is:
// code & 6 picks the horizontal place (0 left end, 2 right end, 6 or 4
// centre), code & 24 the vertical one (0 top, 8 bottom, 16 or 24 middle);
// 8 is the lower-left corner, 10 the lower-right, 14 the middle of the lower
// edge, 22 the centre. The outline is then turned by the angle about the
// origin.
//
// A vertical text (Japanese tategaki) is written down the page: the same
// outline turned a further quarter turn clockwise, so that its rows run
// downwards and follow one another from right to left, each character
// standing upright at the angle in its place along the row. A text may
// lean (its slant, as italics do): the characters lean, the outline does
// not.

#include "platform/cadcore/Line.h"
#include "platform/cadcore/Stroke.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tarvek::cad {

class CText : public CStroke {
public:
    CText() = default;
    // A non-finite position or measure is CadError; a negative width, height
    // or spacing is CadError (InvalidArgument).
    CText(std::string text, const CDPoint& position, double width, double height, double spacing, double angle,
          unsigned code);
    CText(const CText&) = default;
    CText& operator=(const CText&) = default;

    int GetStrokeType() const override { return stroke_type::kText; }
    std::unique_ptr<CStroke> Clone() const override { return std::make_unique<CText>(*this); }

    const std::string& GetString() const noexcept { return text_; }
    void SetString(std::string text) { text_ = std::move(text); }
    const CDPoint& GetOrg() const noexcept { return org_; }
    void SetOrg(const CDPoint& org);
    double GetAngle() const noexcept { return angle_; }
    void SetAngle(double angle);
    double GetWidth() const noexcept { return width_; }
    double GetHeight() const noexcept { return height_; }
    double GetSpacing() const noexcept { return spacing_; }
    // The three measures together, refused as the constructor refuses them.
    void SetSize(double width, double height, double spacing);
    // Written down the page (see the file comment); false: along its baseline.
    bool IsVertical() const noexcept { return vertical_; }
    void SetVertical(bool vertical) noexcept { vertical_ = vertical; }
    // The characters' lean from upright, radians, positive leaning forward;
    // a non-finite slant is CadError.
    double GetSlant() const noexcept { return slant_; }
    void SetSlant(double slant);
    unsigned GetPosition() const noexcept { return code_; }
    void SetPosition(unsigned code) noexcept { code_ = code; }
    // The face name and character set the host draws with; -1 the default
    // entry of the font list.
    void addStyle(std::string font, int charset);
    std::string GetFontName() const override { return font_.str(); }
    int GetCharSet() const noexcept { return charset_; }
    // The text style of the exchange file the text came from (a DXF STYLE
    // name), which the file written again sets it in; empty for the
    // drawing's standard style.
    const std::string& GetStyleName() const noexcept { return styleName_.str(); }
    void SetStyleName(const std::string& name) { styleName_ = SharedName(name); }
    // Non-zero: the outline is drawn around the text as well.
    void SetRectMode(int mode) noexcept { rectMode_ = mode; }
    int GetRectMode() const noexcept { return rectMode_; }
    // Line types of the rows of a text of several rows; a one-row text keeps
    // its own line type, so emptying the list leaves only that.
    void SetMultitextLType(std::vector<int> lineTypes) { rowLineTypes_ = std::move(lineTypes); }
    const std::vector<int>& GetMultitextLType() const noexcept { return rowLineTypes_; }
    void EmptyLtypeList() noexcept { rowLineTypes_.clear(); }

    // Length of the outline along the baseline: the longest row's (see the
    // file comment).
    double GetTextLength() const;
    // The rows, split at the line breaks; one empty row for an empty text.
    std::vector<std::string> GetRows() const;
    // The outline's height across every row.
    double GetTextHeight() const;
    // The outline as a closed CLine, counter-clockwise from the lower-left
    // corner (as read: lower-left, lower-right, upper-right, upper-left);
    // an empty text gives a zero-length outline at its place.
    std::unique_ptr<CLine> GetRect() const;
    std::unique_ptr<CStroke> GetEdgeLine() const override { return GetRect(); }
    // The lower-left corner of the outline, where the canvas starts the text.
    CDPoint GetLowerLeft() const;

    std::optional<CVect> GetBox() const override;
    // To the text's outline (GetRect), 0 inside it (EntityNearest.cpp).
    double GetNearestPoint(const CDPoint& p, CDPoint& nearest) const override;
    void Move(const CDPoint& d) override;
    void Rotate(const CDPoint& origin, double angle) override;
    // The text stays readable: it takes the place of the mirrored outline
    // with the angle nearer its own, flipping its horizontal or vertical
    // placement to fit.
    void Mirror(const CDPoint& a, const CDPoint& b) override;
    void Draw(Canvas& canvas, DrawMode mode, const CDPoint& offset, const CanvasPen& pen) const override;
    // The view form (pen by line type, highlight) stays callable on the kind.
    using CStroke::Draw;

private:
    // The outline's corners as GetRect gives them, in its order.
    std::array<CDPoint, 4> RectCorners() const;
    // The direction the rows run in: the angle, a quarter turn less for a
    // vertical text.
    double RowAngle() const noexcept;
    // Characters with their lower-left corner at `lowerLeft`, upright at the
    // angle and leaning by the slant.
    void Glyphs(Canvas& canvas, const CDPoint& lowerLeft, std::string_view text) const;

    std::string text_;
    CDPoint org_;
    double width_ = 0.0;
    double height_ = 0.0;
    double spacing_ = 0.0;
    double angle_ = 0.0;
    double slant_ = 0.0;
    bool vertical_ = false;
    unsigned code_ = 8;
    SharedName font_;
    SharedName styleName_;
    int charset_ = -1;
    int rectMode_ = 0;
    std::vector<int> rowLineTypes_;
};

// The length along the baseline of one row (a text without line breaks)
// of n CP932 bytes: n x width / 2 + (n - 1) x spacing, 0 for an empty row.
// The one measure of a text's row: outlines, drawing and fitting use it.
double TextRowLength(std::string_view row, double width, double spacing);

// Mirroring shared by the annotation entities (texts, leaders, dimensions,
// hatches).
namespace annot {
// The mirror image of p in the line through a and b (a != b); p's flag.
CDPoint MirrorPoint(const CDPoint& p, const CDPoint& a, const CDPoint& b);
// The direction `angle` (radians) takes when mirrored in that line.
double MirrorAngle(double angle, const CDPoint& a, const CDPoint& b);
// CadError when a or b is not finite or the line has no direction.
void RequireMirrorLine(const char* function, const CDPoint& a, const CDPoint& b);
} // namespace annot

} // namespace tarvek::cad
