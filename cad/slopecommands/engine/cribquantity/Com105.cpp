#include "cad/slopecommands/engine/cribquantity/Com105.h"

#include "cad/slopecommands/engine/cribframe/Com103.h"
#include "cad/slopecommands/engine/cribframe/CribFrameSettings.h"
#include "cad/slopecommands/engine/cribquantity/CribQuantityLibrary.h"
#include "cad/slopecommands/engine/cribquantity/FrameQuantityLibrary.h"
#include "cad/slopecommands/engine/cribquantity/FrameQuantitySession.h"
#include "cad/slopecommands/engine/cribquantity/FrameTable.h"

#include "platform/cadcmd/HostView.h"
#include "platform/cadcore/Pullout.h"

#include <map>
#include <set>

namespace tarvek::cad::slope {

namespace {

const CPulloutBalloon* com105Balloon(const CStroke& s)
{
    if (s.GetStrokeType() != stroke_type::kPullout)
        return nullptr;
    const auto* balloon = dynamic_cast<const CPulloutBalloon*>(&s);
    return balloon && balloon->GetPulloutKind() == pullout_kind::kBalloon ? balloon : nullptr;
}

std::string com105RandomName()
{
    CPulloutBalloon scratch;
    scratch.SetBaloonNameAuto("");
    return scratch.GetEntName();
}

} // namespace

std::string Com105FrameLineText(const Com105length& frame)
{
    if (frame.strKakkoLength.empty())
        return frame.strLength;
    return frame.strLength + "\r\n" + frame.strKakkoLength;
}

int Com105NameUnnamedBalloons(CObjManage& manage, const std::function<std::string()>& makeName)
{
    // Erased entities too: an undo brings them back with their names.
    std::set<std::string> used;
    for (const CStroke& s : manage.GetStrokeList())
        if (!s.GetEntName().empty())
            used.insert(s.GetEntName());
    int named = 0;
    for (const CStroke& s : manage.GetStrokeList()) {
        if (CObjManage::IsErased(s) || s.GetSnap() == 0 || !s.GetEntName().empty() || !com105Balloon(s))
            continue;
        std::string name;
        do
            name = makeName ? makeName() : com105RandomName();
        while (name.empty() || used.count(name) != 0);
        used.insert(name);
        // The manager's own entity; naming moves nothing, so its index stays.
        const_cast<CStroke&>(s).SetEntName(name);
        ++named;
    }
    return named;
}

Com105RenewedBalloons Com105RenewBalloons(const CObjManage& manage, const CCom105data& table)
{
    Com105RenewedBalloons out;
    out.copies = std::make_unique<CMyObList>();
    // The first live stroke of each name the table asks for: what a fresh
    // look-up per frame finds, in one walk of the drawing.
    std::map<std::string, const CStroke*> first;
    for (const Com105length& frame : table.lengths)
        if (!frame.strEntName.empty())
            first.emplace(frame.strEntName, nullptr);
    for (const CStroke& s : manage.GetStrokeList()) {
        if (CObjManage::IsErased(s))
            continue;
        auto it = first.find(s.GetEntName());
        if (it != first.end() && !it->second)
            it->second = &s;
    }
    std::set<std::string> done;
    for (const Com105length& frame : table.lengths) {
        if (frame.strEntName.empty() || !done.insert(frame.strEntName).second)
            continue;
        const CStroke* s = first[frame.strEntName];
        if (!s || !com105Balloon(*s))
            continue;
        std::unique_ptr<CStroke> copy = s->Clone();
        auto& balloon = dynamic_cast<CPulloutBalloon&>(*copy);
        balloon.SetPulloutStr(Com105FrameLineText(frame), frame.strNo, 0);
        balloon.SetSnap(0);
        out.copies->AddTail(std::move(copy));
        // The manager's own entity, for the caller to erase.
        out.originals.push_back(const_cast<CStroke*>(s));
    }
    return out;
}

CCom105::CCom105(std::shared_ptr<FrameQuantityLibrary> library, std::shared_ptr<FrameLengthLibrary> frameLength,
                 std::shared_ptr<CribFrameLibrary> cribFrame, std::shared_ptr<CribQuantityLibrary> conditions,
                 const HostStrings& strings)
    : library_(std::move(library)), frameLength_(std::move(frameLength)), cribFrame_(std::move(cribFrame)),
      conditions_(std::move(conditions)), guides_{strings.Get(kGuideCribQuantityPick),
                                                  strings.Get(kGuideCribQuantityPlace)}
{
    SetAutoSet(1);
    SetPreConv(1);
    SetSelectRequest(0);
    library_->exitAction = kFrameExitNone;
}

CCom105::~CCom105()
{
    // The drawing's tables are the document's: no later run may reach them
    // through the library once the drawing may have closed.
    library_->ForgetTable();
}

FrameQuantitySession CCom105::Session(HostView& host) const
{
    return FrameQuantitySession(*library_, *frameLength_, *cribFrame_, *conditions_, host);
}

int CCom105::ExitAction() const noexcept
{
    return library_->exitAction;
}

void CCom105::OnCommandChoice()
{
    CComBase::OnCommandChoice();
    HostView* host = GetHostTargetWnd();
    if (!host)
        return;
    FrameQuantitySession session = Session(*host);
    const FrameQuantityDialogResult result = session.Run();
    if (result == FrameQuantityDialogResult::Ok && ExitAction() == kFrameExitAddTable) {
        FollowTable();
    } else if (ExitAction() == kFrameExitPick) {
        GetManage().ResetSnapAll();
        SetSelectRequest(1);
        SetMouseType(3);
    } else {
        CloseCommand(*host);
    }
}

void CCom105::OnCommandEnd()
{
    m_pTableList.reset();
    library_->ForgetTable();
}

void CCom105::SetSelectEnter()
{
    if (GetHostTargetWnd() && GetManage().IsSnaped() != 0) {
        SetEnough();
        OnEntryStroke();
    } else {
        // The host keeps waiting for a selection.
        ReSetEnough();
        SetSelectRequest(1);
    }
}

CStroke* CCom105::OnEntryStroke()
{
    HostView* host = GetHostTargetWnd();
    // Only a click or a confirmed selection sets the enough flag: the host's
    // end (Esc, another command) comes without it and must change nothing.
    const bool asked = GetEnough() != 0;
    const int counter = GetCT();
    CComBase::OnEntryStroke();
    SetCT(counter);
    if (!host) {
        m_pTableList.reset();
        return nullptr;
    }
    switch (ExitAction()) {
    case kFrameExitAddTable:
        if (m_pTableList && asked)
            PlaceTable(*host);
        else if (m_pTableList)
            m_pTableList.reset();
        else if (asked)
            FollowTable();
        break;
    case kFrameExitClose:
        // The host's own end needs no second end request.
        if (asked)
            CloseCommand(*host);
        else
            m_pTableList.reset();
        break;
    default:
        if (GetCT() >= 2)
            SetCT(0);
        if (GetCT() != 0 || !asked)
            break;
        if (GetManage().IsSnaped() != 0) {
            ReadPickedSelection(*host);
        } else if (ExitAction() != kFrameExitPick) {
            ReSetEnough();
            SetSelectRequest(1);
            host->RequestEndCommand();
        }
        break;
    }
    return nullptr;
}

void CCom105::FollowTable()
{
    m_pTableList = MakingFrameTable();
    // The table may come out null (no table to add): an empty one still
    // waits for the click, which renews the balloons.
    if (!m_pTableList)
        m_pTableList = std::make_unique<CMyObList>();
    m_pTableList->SetSnapAll(1);
    SetCT(1);
    SetMoveStat(0);
    // The host's entry waits for the click: without it the table would be
    // placed wherever the last click was.
    ReSetEnough();
    SetSelectRequest(0);
    SetMouseType(0);
    DispGuideString(guides_[1]);
}

void CCom105::PlaceTable(HostView& host)
{
    CObjManage& manage = GetManage();
    std::unique_ptr<CMyObList> table = std::move(m_pTableList);
    table->SetGroupID(manage.GetMaxGroupID() + 1);
    table->Offset(m_ptOffset, 1);
    table->SetSnapAll(0);
    host.AddEntities(*table);

    // Exactly the current table's balloons are renewed, in the same step as
    // the table: whatever else is selected stays in the drawing.
    Com105RenewedBalloons renewed = MakeNewBalloonObj();
    const int copies = renewed.copies->GetCount();
    const int before = manage.GetLiveCount();
    host.AddEntities(*renewed.copies);
    // A refused hand-over keeps the old balloons: nothing may be lost.
    if (manage.GetLiveCount() == before + copies)
        for (CStroke* original : renewed.originals)
            manage.EraseStroke(*original);

    auxiliary_ = 0;
    OnEntryStrokeAfter();
    SetSelectRequest(1);
    SetMouseType(3);
}

void CCom105::CloseCommand(HostView& host)
{
    GetManage().ResetSnapAll();
    m_pTableList.reset();
    host.RequestEndCommand();
    auxiliary_ = 0;
    SetSelectRequest(1);
    SetMouseType(3);
}

void CCom105::ReadPickedSelection(HostView& host)
{
    SetEnough();
    CObjManage& manage = GetManage();
    // Named so that the tables find them again; a name changes nothing
    // drawn, and the document must be kept with it.
    if (Com105NameUnnamedBalloons(manage) > 0)
        host.TableModified(1);
    std::unique_ptr<CMyObList> group = manage.MakeGroupFromSnap(CDPoint(0, 0));
    DispGuideString(guides_[0]);

    FrameQuantitySession session = Session(host);
    session.ReadSelection(*group);
    const FrameQuantityDialogResult result = session.Run();
    if (result == FrameQuantityDialogResult::Ok && ExitAction() == kFrameExitAddTable) {
        session.RegisterAfterOk();
        group.reset();
        // The balloons keep their texts until the click renews them in the
        // placement's undo step.
        FollowTable();
    } else if (ExitAction() == kFrameExitPick) {
        // Waiting for the next selection, whose confirmation enters.
        ReSetEnough();
        SetSelectRequest(1);
        SetMouseType(3);
        SetCT(0);
    } else {
        ReSetEnough();
        SetSelectRequest(1);
        host.RequestEndCommand();
    }
    session.ClearPicks();
}

std::unique_ptr<CMyObList> CCom105::MakingFrameTable()
{
    HostView* host = GetHostTargetWnd();
    if (!host)
        return nullptr;
    FrameQuantitySession session = Session(*host);
    return slope::MakingFrameTable(session.TableSource());
}

std::unique_ptr<CMyObList> CCom105::MakingFrameTable_One(int rowsPerBlock, int block)
{
    HostView* host = GetHostTargetWnd();
    if (!host)
        return nullptr;
    FrameQuantitySession session = Session(*host);
    return slope::MakingFrameTable_One(session.TableSource(), rowsPerBlock, block);
}

std::unique_ptr<CMyObList> CCom105::MakingFrameTable_MultiCols()
{
    HostView* host = GetHostTargetWnd();
    if (!host)
        return nullptr;
    FrameQuantitySession session = Session(*host);
    return slope::MakingFrameTable_MultiCols(session.TableSource());
}

Com105RenewedBalloons CCom105::MakeNewBalloonObj()
{
    HostView* host = GetHostTargetWnd();
    if (!host)
        return Com105RenewedBalloons{std::make_unique<CMyObList>(), {}};
    FrameQuantitySession session = Session(*host);
    return Com105RenewBalloons(GetManage(), session.CurrentTable());
}

void CCom105::DrawTable(Canvas& dc) const
{
    HostView* host = GetHostTargetWnd();
    if (!m_pTableList || !host)
        return;
    if (const CViewInfo* view = host->GetViewInfo())
        m_pTableList->Draw(dc, *view, m_ptPreview, 1, 1);
}

void CCom105::OnMouseMove(Canvas& dc, const CDPoint& pt)
{
    HostView* host = GetHostTargetWnd();
    if (GetCT() == 0 || !m_pTableList || !host || !host->GetViewInfo())
        return;
    switch (GetMoveStat()) {
    case 0:
        m_ptPreview = pt;
        DrawTable(dc);
        SetMoveStat(1);
        break;
    case 1:
        // XOR: drawing at the old place takes it away.
        DrawTable(dc);
        m_ptPreview = pt;
        DrawTable(dc);
        break;
    default:
        DrawTable(dc);
        break;
    }
}

void CCom105::DrawTemp(Canvas& dc)
{
    // A repaint took the XOR figure away: it is drawn again where it was.
    if (GetCT() != 0 && m_pTableList && GetMoveStat() == 1)
        DrawTable(dc);
}

unsigned long CCom105::OnLButtonDown(Canvas&, const CDPoint& pt)
{
    HostView* host = GetHostTargetWnd();
    if (GetCT() == 0 || !m_pTableList || !host)
        return 0;
    m_ptOffset = pt * -1.0;
    SetEnough();
    // The host runs the entry (one undo step) before this returns.
    host->EntryCommand();
    return 0;
}

void CCom105::GetGuideString(std::string& text) const
{
    switch (ExitAction()) {
    case kFrameExitPick:
        text = guides_[0];
        break;
    case kFrameExitAddTable:
        text = guides_[1];
        break;
    default:
        text.clear();
        break;
    }
}

void RegisterCom105(CommandRegistry& registry, HostStrings& strings, const char* menu,
                    std::shared_ptr<FrameQuantityLibrary> library, std::shared_ptr<FrameLengthLibrary> frameLength,
                    std::shared_ptr<CribFrameLibrary> cribFrame, std::shared_ptr<CribQuantityLibrary> conditions)
{
    strings.Set(kGuideCribQuantityPick, "引出し寸法、またはアンカー点を選択して確定してください");
    strings.Set(kGuideCribQuantityPlace, "一覧表の配置位置を指示してください");
    const HostStrings* texts = &strings;
    CommandEntry entry;
    entry.className = "CCom105";
    entry.caption = CommandCaption(SlopeCommandId::Com105);
    entry.menuPath = menu;
    entry.factory = [library, frameLength, cribFrame, conditions, texts] {
        return std::make_unique<CCom105>(library, frameLength, cribFrame, conditions, *texts);
    };
    registry.Register(std::move(entry));
}

} // namespace tarvek::cad::slope
