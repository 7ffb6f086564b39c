#include "platform/cadcore/Text.h"

#include "common/Utf8.h"
#include "common/basUnicode.h"
#include "platform/cadcore/CadError.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

namespace tarvek::cad {

namespace annot {

CDPoint MirrorPoint(const CDPoint& p, const CDPoint& a, const CDPoint& b)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy);
    CDPoint m = p;
    m.SetXY(2.0 * (a.x + t * dx) - p.x, 2.0 * (a.y + t * dy) - p.y);
    return m;
}

double MirrorAngle(double angle, const CDPoint& a, const CDPoint& b)
{
    return 2.0 * MyAtan(a, b) - angle;
}

void RequireMirrorLine(const char* function, const CDPoint& a, const CDPoint& b)
{
    RequireFinite(function, a);
    RequireFinite(function, b);
    if (a.x == b.x && a.y == b.y)
        throw CadError(CadError::Kind::InvalidArgument, std::string(function) + ": the mirror line has no direction");
}

} // namespace annot

namespace {

void TextRequireMeasures(double width, double height, double spacing)
{
    RequireFinite("CText", width);
    RequireFinite("CText", height);
    RequireFinite("CText", spacing);
    if (width < 0.0 || height < 0.0 || spacing < 0.0)
        throw CadError(CadError::Kind::InvalidArgument, "CText: a negative width, height or spacing");
}

// Where the origin lies along the outline, as a share of its length and of
// its height from the lower-left corner.
double TextAlongShare(unsigned code)
{
    switch (code & 6u) {
    case 0:
        return 0.0;
    case 2:
        return 1.0;
    default:
        return 0.5;
    }
}

double TextUpShare(unsigned code)
{
    switch (code & 24u) {
    case 0:
        return 1.0;
    case 8:
        return 0.0;
    default:
        return 0.5;
    }
}

} // namespace

CText::CText(std::string text, const CDPoint& position, double width, double height, double spacing, double angle,
             unsigned code)
    : text_(std::move(text)), code_(code)
{
    RequireFinite("CText", position);
    RequireFinite("CText", angle);
    TextRequireMeasures(width, height, spacing);
    org_ = position;
    width_ = width;
    height_ = height;
    spacing_ = spacing;
    angle_ = angle;
}

void CText::SetOrg(const CDPoint& org)
{
    RequireFinite("CText::SetOrg", org);
    org_ = org;
}

void CText::SetAngle(double angle)
{
    RequireFinite("CText::SetAngle", angle);
    angle_ = angle;
}

void CText::SetSlant(double slant)
{
    RequireFinite("CText::SetSlant", slant);
    slant_ = slant;
}

double CText::RowAngle() const noexcept
{
    return vertical_ ? angle_ - std::numbers::pi / 2.0 : angle_;
}

void CText::SetSize(double width, double height, double spacing)
{
    TextRequireMeasures(width, height, spacing);
    width_ = width;
    height_ = height;
    spacing_ = spacing;
}

void CText::addStyle(std::string font, int charset)
{
    font_ = SharedName(font);
    charset_ = charset;
}

std::vector<std::string> CText::GetRows() const
{
    std::vector<std::string> rows(1);
    for (std::size_t i = 0; i < text_.size(); ++i) {
        const char c = text_[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text_.size() && text_[i + 1] == '\n')
                ++i;
            rows.emplace_back();
        } else {
            rows.back().push_back(c);
        }
    }
    return rows;
}

double TextRowLength(std::string_view row, double width, double spacing)
{
    const int n = basUnicode::AnsiLen(row);
    return n == 0 ? 0.0 : n * (width / 2.0) + (n - 1) * spacing;
}

namespace {

constexpr double kTextRowPitch = 1.5;

// The rows as GetRows splits them, handed to f in place: a text's box is
// worked out whenever it enters the drawing's index, and copying its rows
// each time cost more than the rest of the box.
template <class F> void TextEachRow(std::string_view text, F&& f)
{
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            f(text.substr(start, i - start));
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            start = i + 1;
        }
    }
    f(text.substr(start));
}

} // namespace

double CText::GetTextLength() const
{
    double longest = 0.0;
    TextEachRow(text_,
                [&](std::string_view row) { longest = std::max(longest, TextRowLength(row, width_, spacing_)); });
    return longest;
}

double CText::GetTextHeight() const
{
    std::size_t rows = 0;
    TextEachRow(text_, [&rows](std::string_view) { ++rows; });
    return height_ * (1.0 + kTextRowPitch * static_cast<double>(rows - 1));
}

CDPoint CText::GetLowerLeft() const
{
    const double along = -TextAlongShare(code_) * GetTextLength();
    const double up = -TextUpShare(code_) * GetTextHeight();
    return cad::Rotate(CDPoint(org_.x + along, org_.y + up), RowAngle(), org_);
}

std::array<CDPoint, 4> CText::RectCorners() const
{
    const double length = GetTextLength();
    const double height = GetTextHeight();
    const double x0 = org_.x - TextAlongShare(code_) * length;
    const double y0 = org_.y - TextUpShare(code_) * height;
    std::array<CDPoint, 4> corners{CDPoint(x0, y0), CDPoint(x0 + length, y0), CDPoint(x0 + length, y0 + height),
                                   CDPoint(x0, y0 + height)};
    // Each corner as cad::Rotate turns it about the origin, the angle's
    // cosine and sine worked out once for the four (a text's box is worked
    // out at every entry and every picture). Where a value is not finite,
    // cad::Rotate itself refuses it as it always has.
    const double turn = RowAngle();
    const double c = std::cos(turn);
    const double s = std::sin(turn);
    for (CDPoint& corner : corners) {
        const CDPoint d(corner.x - org_.x, corner.y - org_.y);
        const CDPoint turned(org_.x + d.x * c - d.y * s, org_.y + d.x * s + d.y * c, corner.GetFlag());
        const bool finite = std::isfinite(turn) && std::isfinite(corner.x) && std::isfinite(corner.y) &&
                            std::isfinite(org_.x) && std::isfinite(org_.y) && std::isfinite(d.x) &&
                            std::isfinite(d.y) && std::isfinite(turned.x) && std::isfinite(turned.y);
        corner = finite ? turned : cad::Rotate(corner, turn, org_);
    }
    return corners;
}

std::unique_ptr<CLine> CText::GetRect() const
{
    auto rect = std::make_unique<CLine>(GetLineType(), GetLayer(), GetScale(), GetGroupID());
    for (const CDPoint& corner : RectCorners())
        rect->AddPt(corner);
    rect->SetClosed(true);
    return rect;
}

// The box of GetRect's outline, refused as it refuses a corner, without
// making the outline.
std::optional<CVect> CText::GetBox() const
{
    const std::array<CDPoint, 4> corners = RectCorners();
    for (const CDPoint& corner : corners)
        RequireFinite("CLine::AddPt", corner);
    CVect box = CVect::EmptyBox();
    for (const CDPoint& corner : corners)
        box.ExtendBox(corner);
    return box;
}

void CText::Move(const CDPoint& d)
{
    RequireFinite("CText::Move", d);
    org_ += d;
}

void CText::Rotate(const CDPoint& origin, double angle)
{
    RequireFinite("CText::Rotate", origin);
    RequireFinite("CText::Rotate", angle);
    org_ = cad::Rotate(org_, angle, origin);
    angle_ += angle;
}

void CText::Mirror(const CDPoint& a, const CDPoint& b)
{
    annot::RequireMirrorLine("CText::Mirror", a, b);
    // The mirrored outline is this text's outline either with the reflected
    // baseline and top and bottom swapped, or with the baseline turned half
    // a turn and left and right swapped; the one nearer the old angle reads
    // the right way up.
    const double reflected = annot::MirrorAngle(angle_, a, b);
    const double turned = reflected + std::numbers::pi;
    org_ = annot::MirrorPoint(org_, a, b);
    if (std::cos(turned - angle_) > std::cos(reflected - angle_) + 1e-12) {
        angle_ = NormalizeAngle(turned);
        const unsigned h = code_ & 6u;
        if (h == 0u || h == 2u)
            code_ = (code_ & ~6u) | (h == 0u ? 2u : 0u);
    } else {
        angle_ = NormalizeAngle(reflected);
        const unsigned v = code_ & 24u;
        if (v == 0u || v == 8u)
            code_ = (code_ & ~24u) | (v == 0u ? 8u : 0u);
    }
}

void CText::Glyphs(Canvas& canvas, const CDPoint& lowerLeft, std::string_view text) const
{
    if (slant_ != 0.0)
        canvas.SlantedText(lowerLeft, text, font_.str(), height_, width_, angle_, slant_);
    else
        canvas.Text(lowerLeft, text, font_.str(), height_, width_, angle_);
}

void CText::Draw(Canvas& canvas, DrawMode mode, const CDPoint& offset, const CanvasPen& pen) const
{
    if (rectMode_ != 0)
        GetRect()->Draw(canvas, mode, offset, pen);
    if (text_.empty())
        return;
    canvas.SetMode(mode);
    canvas.SetPen(pen);
    const std::vector<std::string> rows = GetRows();
    const double length = GetTextLength();
    const double x0 = org_.x - TextAlongShare(code_) * length;
    const double y0 = org_.y - TextUpShare(code_) * GetTextHeight();
    for (std::size_t k = 0; k < rows.size(); ++k) {
        if (rows[k].empty())
            continue;
        const double x = x0 + TextAlongShare(code_) * (length - TextRowLength(rows[k], width_, spacing_));
        const double y = y0 + kTextRowPitch * height_ * static_cast<double>(rows.size() - 1 - k);
        if (!vertical_) {
            Glyphs(canvas, cad::Rotate(CDPoint(x, y), angle_, org_) + offset, rows[k]);
            continue;
        }
        // Down the page: each character upright in its place along the
        // row, its foot on the row's right-hand edge (the outline's lower
        // edge before the quarter turn), where the place ends.
        const std::string_view row = rows[k];
        double along = x;
        for (std::size_t i = 0; i < row.size();) {
            const std::size_t bytes = std::max<std::size_t>(1, utf8::sequenceLength(row, i));
            const std::string_view character = row.substr(i, std::min(bytes, row.size() - i));
            const double end = along + TextRowLength(character, width_, spacing_);
            Glyphs(canvas, cad::Rotate(CDPoint(end, y), RowAngle(), org_) + offset, character);
            along = end + spacing_;
            i += character.size();
        }
    }
}

} // namespace tarvek::cad
