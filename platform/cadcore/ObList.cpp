#include "platform/cadcore/ObList.h"

#include "platform/cadcore/CadError.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace tarvek::cad {

CStroke& CMyObList::AddTail(std::unique_ptr<CStroke> stroke)
{
    if (!stroke)
        throw CadError(CadError::Kind::InvalidArgument, "CMyObList::AddTail: no entity");
    strokes_.push_back(std::move(stroke));
    return *strokes_.back();
}

void CMyObList::AddTailList(CMyObList& other)
{
    if (&other == this)
        return;
    strokes_.reserve(strokes_.size() + other.strokes_.size());
    std::move(other.strokes_.begin(), other.strokes_.end(), std::back_inserter(strokes_));
    other.strokes_.clear();
    other.extents_.reset();
}

void CMyObList::DeleteAll()
{
    strokes_.clear();
    extents_.reset();
}

std::unique_ptr<CStroke> CMyObList::RemoveAt(int i)
{
    RequireIndex(i);
    const auto it = strokes_.begin() + i;
    std::unique_ptr<CStroke> taken = std::move(*it);
    strokes_.erase(it);
    return taken;
}

int CMyObList::DeleteIf(const std::function<bool(const CStroke&)>& drop)
{
    const std::size_t before = strokes_.size();
    std::erase_if(strokes_, [&drop](const std::unique_ptr<CStroke>& s) { return drop(*s); });
    return static_cast<int>(before - strokes_.size());
}

void CMyObList::RequireIndex(int i) const
{
    if (i < 0 || static_cast<std::size_t>(i) >= strokes_.size())
        throw CadError(CadError::Kind::InvalidArgument,
                       "CMyObList: entity " + std::to_string(i) + " of " + std::to_string(strokes_.size()));
}

CStroke& CMyObList::GetAt(int i)
{
    RequireIndex(i);
    return *strokes_[static_cast<std::size_t>(i)];
}

const CStroke& CMyObList::GetAt(int i) const
{
    RequireIndex(i);
    return *strokes_[static_cast<std::size_t>(i)];
}

std::optional<CVect> CMyObList::GetMinMax() const
{
    std::optional<CVect> all;
    for (const auto& s : strokes_) {
        const std::optional<CVect> box = s->GetBox();
        if (!box)
            continue;
        if (!all)
            all = CVect::EmptyBox();
        all->ExtendBox(*box);
    }
    return all;
}

std::optional<CVect> CMyObList::SetMinMax()
{
    extents_ = GetMinMax();
    return extents_;
}

void CMyObList::Offset(const CDPoint& p, int mode)
{
    RequireFinite("CMyObList::Offset", p);
    if (mode == 1) {
        for (auto& s : strokes_)
            s->Move(-p);
        if (extents_)
            *extents_ -= p;
        return;
    }
    for (auto& s : strokes_)
        s->Offset(p, 0);
    if (extents_)
        SetMinMax();
}

void CMyObList::SetGroupID(int group)
{
    for (auto& s : strokes_)
        s->SetGroupID(group);
}

std::map<int, int> CMyObList::CountStrokeEachLayer() const
{
    std::map<int, int> counts;
    for (const auto& s : strokes_)
        ++counts[s->GetLayer()];
    return counts;
}

std::vector<std::string> CMyObList::ListupUsedFontName() const
{
    std::vector<std::string> names;
    for (const auto& s : strokes_) {
        std::string name = s->GetFontName();
        if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(std::move(name));
    }
    return names;
}

void CMyObList::Draw(Canvas& canvas, DrawMode mode, const CDPoint& offset, const CanvasPen& pen) const
{
    for (const auto& s : strokes_)
        s->Draw(canvas, mode, offset, pen);
}

} // namespace tarvek::cad
