/*
 * Gives every command the behaviour it has where it overrides nothing: pointer, parameter and
 * temporary-drawing calls do nothing, and the queries return fixed answers. The counter, the
 * enough flag and the move state describe one input cycle. OnCommandChoice clears them at the
 * start and OnEntryStrokeAfter after an entry, while the counter also picks the guide text.
 */
#include "platform/cadcmd/ComBase.h"

namespace tarvek::cad {

CComBase::~CComBase()
{
    if (!sizeInput_)
        return;
    // A destructor is noexcept, so an exception leaving Close here would terminate the program.
    try {
        sizeInput_->Close();
    } catch (...) {
        // A window that will not close is still freed with the object.
    }
}

unsigned long CComBase::OnLButtonDown(Canvas&, const DevicePoint&)
{
    return 0;
}

unsigned long CComBase::OnLButtonDown(Canvas&, const CDPoint&)
{
    return 0;
}

void CComBase::OnMouseMove(Canvas&, const DevicePoint&) {}

void CComBase::OnMouseMove(Canvas&, const CDPoint&) {}

void CComBase::OnLButtonUp(Canvas&, const DevicePoint&) {}

void CComBase::OnLButtonUp(Canvas&, const CDPoint&) {}

void CComBase::OnContextMenu(const DevicePoint&) {}

CStroke* CComBase::OnEntryStroke()
{
    // Only the counter goes back here; the enough flag and the move state stay until
    // OnEntryStrokeAfter or OnCommandChoice clears them.
    SetCT(0);
    return nullptr;
}

void CComBase::OnBackPoint()
{
    DecCT();
}

void CComBase::DrawTemp(Canvas&) {}

void CComBase::OnCommandChoice()
{
    counter_ = 0;
    enough_ = 0;
    moveStat_ = 0;
}

void CComBase::OnCommandEnd() {}

int CComBase::IsSetCounter() const
{
    return 1;
}

int CComBase::GetSnapClassType() const
{
    return -1;
}

void CComBase::OnInputParam(double) {}

int CComBase::GetEnBack() const
{
    return 0;
}

void CComBase::SetSelectEnter() {}

void CComBase::GetGuideString(std::string& text) const
{
    // Out-of-range counters are clamped to the table: -1 gives the text of stage 0, 12 that of
    // stage 9.
    const int stage = counter_ < 0 ? 0 : counter_;
    text = guides_[static_cast<std::size_t>(stage) < guides_.size() ? static_cast<std::size_t>(stage)
                                                                    : guides_.size() - 1];
}

int CComBase::IsEntryQuiq() const
{
    return 0;
}

std::string CComBase::GetComCaption() const
{
    return " ";
}

int CComBase::IsEndTrue() const
{
    return 1;
}

void CComBase::OnEntryStrokeAfter()
{
    counter_ = 0;
    enough_ = 0;
    moveStat_ = 0;
    // CommandDriver compares this count after its calls and closes an undo step when it has
    // changed.
    ++entries_;
}

void CComBase::SetGuide(std::size_t stage, std::string text)
{
    if (stage < guides_.size())
        guides_[stage] = std::move(text);
}

} // namespace tarvek::cad
