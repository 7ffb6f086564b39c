/*
 * Replaces each selected block by copies of its members, using the shared replacement from Com52
 * with a conversion of its own. Other kinds are deselected first, and a block without members
 * stays in the drawing.
 */
#include "cad/drawcommands/engine/editing/Com66.h"

#include "platform/cadcmd/HostView.h"
#include "platform/cadcore/Block.h"

namespace tarvek::cad::draw {

std::unique_ptr<CMyObList> Com66ShownStrokes(const CStroke& stroke)
{
    const auto* block = dynamic_cast<const CBlock*>(&stroke);
    if (!block || block->GetCount() == 0)
        return nullptr;
    auto shown = std::make_unique<CMyObList>();
    for (int i = 0; i < block->GetCount(); ++i) {
        // Members are cloned as they are and not split further. The clone's selection mark and
        // undo ids are cleared because it enters the drawing as a new entity.
        std::unique_ptr<CStroke> copy = block->GetAt(i).Clone();
        copy->SetSnap(0);
        copy->SetAddID(0);
        copy->SetDelID(0);
        shown->AddTail(std::move(copy));
    }
    return shown;
}

CCom66::CCom66(const HostStrings& strings) : CCom52(strings) {}

CStroke* CCom66::OnEntryStroke()
{
    HostView* host = GetHostTargetWnd();
    CComBase::OnEntryStroke();
    if (!host || !EntryInvited())
        return nullptr;
    CObjManage& manage = GetManage();
    manage.ResetSnapByType(stroke_type::kBlock);
    if (ReplaceSelectionByConversion(*host, manage, &Com66ShownStrokes))
        OnEntryStrokeAfter();
    host->RequestEndCommand();
    return nullptr;
}

} // namespace tarvek::cad::draw
