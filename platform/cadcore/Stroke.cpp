/*
 * Keeps the attributes common to all entities and gives the base answers for kinds that override
 * nothing. The stroke defaults are one value per thread: ScopedStrokeDefaults swaps it for its
 * lifetime and the constructor without arguments reads it, so scopes have to end in reverse order,
 * on the thread that opened them.
 */
#include "platform/cadcore/Stroke.h"

namespace tarvek::cad {

namespace {
// One user-interface thread draws; a thread of its own starts from 0, 0, 1.
thread_local StrokeDefaults strokeDefaults;
} // namespace

StrokeDefaults CurrentStrokeDefaults() noexcept
{
    return strokeDefaults;
}

ScopedStrokeDefaults::ScopedStrokeDefaults(const StrokeDefaults& defaults) noexcept : saved_(strokeDefaults)
{
    strokeDefaults = defaults;
}

ScopedStrokeDefaults::~ScopedStrokeDefaults()
{
    strokeDefaults = saved_;
}

// Delegates, so a default scale below 1 is raised to 1 here as well.
CStroke::CStroke() : CStroke(strokeDefaults.lineType, strokeDefaults.layer, strokeDefaults.scale) {}

CStroke::CStroke(int lineType, int layer, int scale, int group)
    : group_(group), lineType_(lineType), layer_(layer), scale_(scale < 1 ? 1 : scale)
{
}

void CStroke::CopyData(const CStroke& other)
{
    attribute_ = other.attribute_;
    group_ = other.group_;
    lineType_ = other.lineType_;
    layer_ = other.layer_;
    scale_ = other.scale_;
    fillColor_ = other.fillColor_;
    entName_ = other.entName_;
}

void CStroke::SetAddID(int id) noexcept
{
    // Masking before the shift keeps the low 16 bits: 65537 is stored as 1, and -1 reads back as
    // 65535.
    ids_ = (ids_ & 0xFFFFu) | ((static_cast<std::uint32_t>(id) & 0xFFFFu) << 16);
}

void CStroke::SetDelID(int id) noexcept
{
    ids_ = (ids_ & 0xFFFF0000u) | (static_cast<std::uint32_t>(id) & 0xFFFFu);
}

int CStroke::GetProperty(int kind) const noexcept
{
    switch (kind) {
    case stroke_property::kLineType:
        return lineType_;
    case stroke_property::kLayer:
        return layer_;
    case stroke_property::kScale:
        return scale_;
    default:
        // A line type or layer may itself be stored as -1, so this answer alone does not prove an
        // unknown kind.
        return -1;
    }
}

void CStroke::SetProperty(int kind, int value) noexcept
{
    switch (kind) {
    case stroke_property::kLineType:
        lineType_ = value;
        break;
    case stroke_property::kLayer:
        layer_ = value;
        break;
    case stroke_property::kScale:
        // Goes through the setter to keep the scale at 1 or more.
        SetScale(value);
        break;
    default:
        break;
    }
}

std::unique_ptr<CStroke> CStroke::CreateHari(double) const
{
    return nullptr;
}

int CStroke::Get2ndProperty(int) const
{
    return -1;
}

void CStroke::Set2ndProperty(int, int) {}

std::unique_ptr<CStroke> CStroke::GetEdgeLine() const
{
    return nullptr;
}

int CStroke::GetOnlineAtDistance(double, CDPoint&) const
{
    return -1;
}

std::vector<CDPoint> CStroke::MakeCrossPointArray(const CStroke&) const
{
    return {};
}

} // namespace tarvek::cad
