/*
 * Runs the command in one pass: a selection already made is used at once, otherwise the host's
 * confirmed pick arrives through SetSelectEnter. Both ways raise pending_ and go through
 * OnEntryStroke, which has the library's builder fill two lists, adds them to the drawing and asks
 * the host to end the command.
 */
#include "cad/slopecommands/engine/slopearea/Com108.h"

#include "platform/cadcmd/HostView.h"
#include "platform/cadcore/ObjManage.h"

#include <algorithm>

namespace tarvek::cad::slope {

CCom108::CCom108(std::shared_ptr<SlopeAreaLibrary> library, const HostStrings& strings) : library_(std::move(library))
{
    for (std::size_t i = 0; i < guides_.size(); ++i)
        guides_[i] = strings.Get(kCom108GuideIds[i]);
    SetAutoSet(0);
    SetPreConv(1);
    SetSelectRequest(0);
}

CCom108::~CCom108() = default;

unsigned long CCom108::OnLButtonDown(Canvas&, const CDPoint&)
{
    ReSetEnough();
    return 0;
}

void CCom108::OnCommandChoice()
{
    const bool selected = GetHostTargetWnd() && GetManage().IsSnaped() != 0;
    if (selected) {
        SetSelectRequest(0);
        SetSelectEntered(1);
        pending_ = true;
        OnEntryStroke();
    } else {
        // The host's pick mode; its confirmation calls SetSelectEnter.
        SetSelectRequest(1);
        SetMouseType(3);
    }
    SetAutoSet(0);
    CComBase::OnCommandChoice();
}

void CCom108::SetSelectEnter()
{
    SetSelectRequest(0);
    SetSelectEntered(1);
    pending_ = true;
    OnEntryStroke();
}

CStroke* CCom108::OnEntryStroke()
{
    CComBase::OnEntryStroke();
    HostView* host = GetHostTargetWnd();
    if (!pending_ || !host)
        return nullptr;
    // Lowered before the build, so the entry that the host's end calls again returns early and
    // nothing is added twice.
    pending_ = false;
    CMyObList figures;
    CMyObList tables;
    // Without a builder both lists stay empty, yet the command still ends normally.
    if (library_->builders.recognizeFigures)
        library_->builders.recognizeFigures(library_->trBlockArray, *host, &figures, &tables, true);
    host->AddEntities(figures);
    host->AddEntities(tables);
    OnEntryStrokeAfter();
    host->RequestEndCommand();
    return nullptr;
}

void CCom108::GetGuideString(std::string& text) const
{
    // The clamp keeps a step outside 0 to 4 within the five texts.
    text = guides_[static_cast<std::size_t>(std::clamp(GetCT(), 0, 4))];
}

} // namespace tarvek::cad::slope
