#include "platform/cadcore/Block.h"

#include "platform/cadcore/CadError.h"
#include "platform/cadcore/Drawing.h"
#include "platform/cadcore/LineType.h"
#include "platform/cadcore/Text.h"
#include "platform/cadcore/ViewInfo.h"

#include <cmath>
#include <string>
#include <utility>

namespace tarvek::cad {

namespace {

void BlockRequireIndex(std::size_t size, int i)
{
    if (i < 0 || static_cast<std::size_t>(i) >= size)
        throw CadError(CadError::Kind::InvalidArgument,
                       "CBlock: member " + std::to_string(i) + " of " + std::to_string(size));
}

} // namespace

void CAttribute::Draw(Canvas& canvas, DrawMode mode, const CDPoint& offset, const CanvasPen& pen) const
{
    if (IsInvisible())
        return;
    CText::Draw(canvas, mode, offset, pen);
}

CBlock::CBlock(const CBlock& other) : CStroke(other), name_(other.name_), base_(other.base_), insert_(other.insert_)
{
    members_.reserve(other.members_.size());
    for (const auto& m : other.members_)
        members_.push_back(m->Clone());
}

CBlock& CBlock::operator=(const CBlock& other)
{
    if (this != &other) {
        CBlock copy(other);
        *this = std::move(copy);
    }
    return *this;
}

void CBlock::SetBasePoint(const CDPoint& base)
{
    RequireFinite("CBlock::SetBasePoint", base);
    base_ = base;
}

void CBlock::AddTail(std::unique_ptr<CStroke> stroke)
{
    if (!stroke)
        throw CadError(CadError::Kind::InvalidArgument, "CBlock::AddTail: no entity");
    members_.push_back(std::move(stroke));
}

const CStroke& CBlock::GetAt(int i) const
{
    BlockRequireIndex(members_.size(), i);
    return *members_[static_cast<std::size_t>(i)];
}

CStroke& CBlock::GetAt(int i)
{
    BlockRequireIndex(members_.size(), i);
    return *members_[static_cast<std::size_t>(i)];
}

std::unique_ptr<CStroke> CBlock::RemoveAt(int i)
{
    BlockRequireIndex(members_.size(), i);
    auto it = members_.begin() + i;
    auto stroke = std::move(*it);
    members_.erase(it);
    return stroke;
}

std::vector<std::unique_ptr<CStroke>> CBlock::ReleaseAll()
{
    return std::exchange(members_, {});
}

std::optional<CVect> CBlock::GetBox() const
{
    std::optional<CVect> box;
    for (const auto& m : members_) {
        const auto b = m->GetBox();
        if (!b)
            continue;
        if (!box)
            box = *b;
        else
            box->ExtendBox(*b);
    }
    return box;
}

void CBlock::Move(const CDPoint& d)
{
    RequireFinite("CBlock::Move", d);
    for (const auto& m : members_)
        m->Move(d);
    base_ += d;
}

void CBlock::Rotate(const CDPoint& origin, double angle)
{
    RequireFinite("CBlock::Rotate", origin);
    RequireFinite("CBlock::Rotate", angle);
    for (const auto& m : members_)
        m->Rotate(origin, angle);
    base_ = cad::Rotate(base_, angle, origin);
    insert_.angle += angle;
}

void CBlock::Mirror(const CDPoint& a, const CDPoint& b)
{
    annot::RequireMirrorLine("CBlock::Mirror", a, b);
    for (const auto& m : members_)
        m->Mirror(a, b);
    base_ = annot::MirrorPoint(base_, a, b);
    // A mirror on the line at theta after the insert's turn alpha and
    // scales (sx, sy) is the turn 2 theta - alpha after the scales (sx, -sy).
    const double theta = std::atan2(b.y - a.y, b.x - a.x);
    insert_.angle = 2.0 * theta - insert_.angle;
    insert_.scaleY = -insert_.scaleY;
}

void CBlock::Draw(Canvas& canvas, DrawMode mode, const CDPoint& offset, const CanvasPen& pen) const
{
    // Drawn in its own line type's pen (on screen or on paper), the block
    // draws each member of a line type of its own in that one's pen, as its
    // file gives it (an SXF figure's members their colours, a DXF block's
    // members theirs); a member by layer (-1) takes the block's pen, as a
    // DXF member on layer 0 takes its insert's. Any other pen (a highlight,
    // a rubber band) draws every member.
    const CLTypeArray* table = canvas.GetLineTypeTable();
    int colorType = -1;
    if (table != nullptr) {
        const CViewInfo screen;
        const auto same = [&pen](const CanvasPen& p) {
            return p.colour == pen.colour && p.width == pen.width && p.dashes.data() == pen.dashes.data() &&
                   p.dashes.size() == pen.dashes.size();
        };
        if (same(LineTypePen(table, GetLineType(), canvas.GetColorType() == 1 ? 1 : 0, screen))) {
            colorType = canvas.GetColorType() == 1 ? 1 : 0;
        } else if (same(LineTypePen(table, GetLineType(), 1, screen))) {
            colorType = 1;
        }
    }
    for (const auto& m : members_) {
        if (colorType >= 0 && m->GetLineType() >= 0) {
            m->Draw(canvas, mode, offset, LineTypePen(table, m->GetLineType(), colorType, CViewInfo()));
        } else {
            m->Draw(canvas, mode, offset, pen);
        }
    }
}

} // namespace tarvek::cad
