#include "cad/slopecommands/engine/rocknet/Com130.h"

#include "cad/slopecommands/engine/common/FollowingImage.h"
#include "cad/slopecommands/engine/rocknet/CCom130Setting.h"
#include "cad/slopecommands/engine/rocknet/NetDrawingBuilder.h"
#include "cad/slopecommands/engine/rocknet/RocknetWindows.h"

#include "platform/cadcmd/HostView.h"
#include "platform/cadcore/ObjManage.h"

#include <algorithm>

namespace tarvek::cad::slope {

CCom130::CCom130(std::shared_ptr<RocknetLibrary> library, std::shared_ptr<NetQuantityLibrary> quantities,
                 const HostStrings& strings)
    : library_(std::move(library)), quantities_(std::move(quantities)), guides_{strings.Get(kGuideRocknetDialog),
                                                                                strings.Get(kGuideRocknetPlaceFirst),
                                                                                strings.Get(kGuideRocknetPlaceSecond)}
{
    // The lists are laid out in paper millimetres and follow the cursor.
    SetAutoSet(1);
    SetPreConv(1);
}

CCom130::~CCom130() = default;

const CMyObList* CCom130::PlaceList(int slot) const
{
    if (slot < 0 || slot >= static_cast<int>(m_pPlaceList.size()))
        return nullptr;
    return m_pPlaceList[static_cast<std::size_t>(slot)].get();
}

CMyObList* CCom130::ListBeingPlaced() const
{
    const int slot = GetCT() - 1;
    if (slot < 0 || slot >= static_cast<int>(m_pPlaceList.size()))
        return nullptr;
    return m_pPlaceList[static_cast<std::size_t>(slot)].get();
}

void CCom130::OnCommandChoice()
{
    DispGuideString(guides_[0]);
    HostView* host = GetHostTargetWnd();
    if (!host)
        return;
    RocknetLibrary& lib = *library_;
    CCom130Setting& setting = lib.Setting();
    RocknetMainDialogChoice choice;
    const bool ok = RocknetWindowsOf(lib).RunMainDialog(setting, *quantities_, choice, *host);
    ReSetEnough();
    if (!ok) {
        OnEntryStroke();
        SetMoveStat(0);
        return;
    }
    for (auto& slot : m_pPlaceList)
        slot.reset();
    std::size_t n = 0;
    std::unique_ptr<CMyObList> drawing;
    if (choice.addDrawing == 1) {
        std::string why;
        drawing = MakeBlockData(setting, *host, &why);
        if (!drawing) {
            setting.ClearPartsSource();
            SayRocknet(lib, why.empty() ? std::string(kRocknetBuildFailedText) : why, *host);
            // Nothing can be placed: the command ends after the message
            // instead of idling until the user presses Esc.
            OnEntryStroke();
            SetMoveStat(0);
            return;
        }
        drawing->SetStop(0);
    }
    std::unique_ptr<CMyObList> table;
    if (choice.addTable == 1) {
        // The table counts the drawing about to be placed, or one built for
        // counting only.
        table = MakeHyouData(setting, *quantities_, *host, drawing.get());
        if (table)
            table->SetStop(0);
    }
    setting.ClearPartsSource();
    if (drawing)
        m_pPlaceList[n++] = std::move(drawing);
    if (table)
        m_pPlaceList[n++] = std::move(table);
    if (n > 0)
        AddCT();
    else
        OnEntryStroke();
    SetMoveStat(0);
}

void CCom130::GetGuideString(std::string& text) const
{
    text = guides_[static_cast<std::size_t>(std::clamp(GetCT(), 0, 2))];
}

void CCom130::OnMouseMove(Canvas& dc, const CDPoint& pt)
{
    const CMyObList* list = ListBeingPlaced();
    HostView* host = GetHostTargetWnd();
    if (!list || !host)
        return;
    const CViewInfo* view = host->GetViewInfo();
    if (!view)
        return;
    const int moveState = FollowCursor(dc, *list, *view, GetMoveStat(), m_ptGhost, pt);
    if (moveState != GetMoveStat())
        SetMoveStat(moveState);
}

unsigned long CCom130::OnLButtonDown(Canvas&, const CDPoint& pt)
{
    const int k = GetCT();
    HostView* host = GetHostTargetWnd();
    if (k == 0 || !host)
        return 0;
    m_ptPick = pt;
    SetEnough();
    // The host runs the entry (OnEntryStroke, which places list k - 1)
    // before this returns.
    host->EntryCommand();
    SetCT(k);
    if (k >= static_cast<int>(m_pPlaceList.size()) || !m_pPlaceList[static_cast<std::size_t>(k)])
        PostEnd();
    AddCT();
    return 0;
}

void CCom130::DropLists()
{
    for (auto& slot : m_pPlaceList)
        slot.reset();
}

void CCom130::PostEnd()
{
    HostView* host = GetHostTargetWnd();
    if (endPosted_ || !host)
        return;
    endPosted_ = true;
    host->RequestEndCommand();
}

CStroke* CCom130::OnEntryStroke()
{
    const int k = GetCT();
    HostView* host = GetHostTargetWnd();
    const bool placing = k >= 1 && GetEnough() != 0 && host;
    CComBase::OnEntryStroke();
    if (!placing) {
        // Esc, or nothing to place: the waiting lists go with their
        // entities and nothing reaches the drawing.
        DropLists();
        PostEnd();
        return nullptr;
    }
    const auto slot = static_cast<std::size_t>(k - 1);
    if (slot < m_pPlaceList.size() && m_pPlaceList[slot]) {
        CMyObList& list = *m_pPlaceList[slot];
        list.Offset(CDPoint(-m_ptPick.x, -m_ptPick.y), 1);
        // Each placed list is a group of its own.
        list.SetGroupID(GetManage().GetMaxGroupID() + 1);
        host->AddEntities(list);
        m_pPlaceList[slot].reset();
    }
    OnEntryStrokeAfter();
    host->AfterEntry();
    SetMoveStat(0);
    return nullptr;
}

void RegisterCom130(CommandRegistry& registry, HostStrings& strings, const std::shared_ptr<RocknetLibrary>& library,
                    const std::shared_ptr<NetQuantityLibrary>& quantities)
{
    strings.Set(kGuideRocknetDialog, "防護網展開図の画面で設定してください");
    strings.Set(kGuideRocknetPlaceFirst, "配置位置を指示してください");
    strings.Set(kGuideRocknetPlaceSecond, "数量表の配置位置を指示してください");
    const HostStrings* texts = &strings;
    CommandEntry entry;
    entry.className = "CCom130";
    entry.caption = CommandCaption(SlopeCommandId::Com130);
    entry.menuPath = kRocknetMenu;
    entry.factory = [library, quantities, texts] { return std::make_unique<CCom130>(library, quantities, *texts); };
    registry.Register(std::move(entry));
}

} // namespace tarvek::cad::slope
