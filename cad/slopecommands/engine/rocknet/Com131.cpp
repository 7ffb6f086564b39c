#include "cad/slopecommands/engine/rocknet/Com131.h"

#include "cad/slopecommands/engine/rocknet/CCom130Setting.h"

#include "platform/cadcmd/CommandRegistry.h"
#include "platform/cadcmd/HostView.h"
#include "platform/cadcore/Drawing.h"
#include "platform/cadcore/Geometry.h"
#include "platform/cadcore/ObjManage.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace tarvek::cad::slope {

namespace {

constexpr std::array<const char*, kCom131RopeKinds> kCom131RopeSuffixes = {"#MAIN", "#MAIN", "#SUB", "#SUB", "#HUNG"};

int com131EntityScale(double scale)
{
    return scale >= 1.0 && scale < 2147483647.0 ? static_cast<int>(scale) : 1;
}

double com131HostScale(HostView& host)
{
    const int scale = host.GetCurrentProperty(2);
    return scale > 0 ? static_cast<double>(scale) : 1.0;
}

} // namespace

std::string Com131RangeMessage(const Com131FieldRange& range)
{
    char text[160];
    std::snprintf(text, sizeof text, "%sには %g から %g までの数値を入力してください。", range.caption, range.minimum,
                  range.maximum);
    return text;
}

std::string Com131RopeName(int kind, int spec)
{
    if (kind < 0 || kind >= kCom131RopeKinds)
        return {};
    const int s = spec >= 0 && spec < static_cast<int>(kRopeKikaku.size()) ? spec : 0;
    return std::string("ROPE#") + kRopeKikaku[static_cast<std::size_t>(s)] +
           kCom131RopeSuffixes[static_cast<std::size_t>(kind)];
}

std::unique_ptr<CLine> CreateCom131Rope(const Com131RopeChoice& choice, double scale, int layer)
{
    if (choice.kind < 0 || choice.kind >= kCom131RopeKinds)
        return nullptr;
    if (!std::isfinite(choice.length) || choice.length <= 0.0)
        return nullptr;
    if (!std::isfinite(scale) || scale <= 0.0)
        return nullptr;
    const double origin = std::isfinite(choice.origin) ? choice.origin : 0.0;
    const double l = choice.length;
    CDPoint from;
    CDPoint to;
    switch (choice.kind) {
    case 1:
        from = CDPoint(-origin, 0.0);
        to = CDPoint(l - origin, 0.0);
        break;
    case 3:
        from = CDPoint(0.0, 0.0);
        to = CDPoint(l, 0.0);
        break;
    default: // the vertical ropes, drawn from their top down
        from = CDPoint(0.0, l);
        to = CDPoint(0.0, 0.0);
        break;
    }
    const double k = 1000.0 / scale;
    auto line = std::make_unique<CLine>();
    line->AddPt(CDPoint(from.x * k, from.y * k));
    line->AddPt(CDPoint(to.x * k, to.y * k));
    line->SetScale(com131EntityScale(scale));
    line->SetProperty(stroke_property::kLayer, layer);
    line->SetEntName(Com131RopeName(choice.kind, choice.spec));
    return line;
}

unsigned Com131AccessoryFlags(int kind)
{
    return kind == kRocknetPartAnchor || kind == kRocknetPartPost || kind == kRocknetPartTurnbuckle ? 0x102u : 0x202u;
}

std::unique_ptr<CBlock> CreateCom131Accessory(RocknetLibrary& library, HostView& host, int kind, int specIndex,
                                              double angle, double size, std::string* message)
{
    // A settings object of its own: it leaves the library's tables as they
    // are.
    CCom130Setting setting(library);
    setting.SetScale(com131HostScale(host));
    std::unique_ptr<CBlock> part = setting.CreateParts2(host, kind, specIndex, Com131AccessoryFlags(kind), angle, size);
    if (message)
        *message = setting.PartsMessage();
    return part;
}

Com131Row PlanCom131Row(double spacing, double scale, double length, bool centre)
{
    Com131Row row;
    if (!std::isfinite(scale) || scale <= 0.0)
        scale = 1.0;
    row.step = spacing * 1000.0 / scale;
    if (!std::isfinite(spacing) || spacing <= 0.0 || !std::isfinite(row.step) || row.step <= 0.0) {
        row.check = Com131RowCheck::NoSpacing;
        return row;
    }
    if (!std::isfinite(length) || length < 0.0)
        length = 0.0;
    const double n = std::trunc(length / row.step);
    if (!(n < static_cast<double>(kCom131MaxRowCopies))) {
        row.check = Com131RowCheck::TooMany;
        return row;
    }
    row.copies = static_cast<int>(n) + 1;
    row.start = centre ? (length - n * row.step) / 2.0 : 0.0;
    return row;
}

// --- the command -----------------------------------------------------------------

CCom131::CCom131(std::shared_ptr<RocknetLibrary> library, const HostStrings& strings) : library_(std::move(library))
{
    for (std::size_t i = 0; i < kCom131GuideIds.size(); ++i)
        guides_[i] = strings.Get(kCom131GuideIds[i]);
    SetSelectRequest(0);
    SetAutoSet(1);
    SetPreConv(1);
}

CCom131::~CCom131()
{
    CloseWindow();
}

void CCom131::CloseWindow()
{
    if (!window_)
        return;
    // The window saves its pages and hides; its object is deleted later by
    // its own side, never inside one of its handlers.
    window_->Close();
    window_.reset();
}

bool CCom131::Multiple() const
{
    return window_ && window_->IsMultiple() != 0;
}

int CCom131::ShowCom131Dialog()
{
    HostView* host = GetHostTargetWnd();
    if (!host)
        return 0;
    window_ = RocknetWindowsOf(*library_).CreateAccessoryWindow(*library_, *this, *host);
    return window_ ? 1 : 0;
}

void CCom131::OnCommandChoice()
{
    if (GetHostTargetWnd())
        GetManage().ResetSnapAll();
    CComBase::OnCommandChoice();
    SetSelectRequest(0);
    if (!ShowCom131Dialog()) {
        // Nothing to place from: the command ends (the stand-in said why).
        if (HostView* host = GetHostTargetWnd())
            host->RequestEndCommand();
    }
}

std::unique_ptr<CMyObList> CCom131::CreateTmpList() const
{
    if (Multiple() && GetCT() == 1)
        return CreateTmpListMulti();
    const CStroke* element = window_ ? window_->GetElement() : nullptr;
    if (!element)
        return nullptr;
    auto list = std::make_unique<CMyObList>();
    list->AddTail(element->Clone());
    return list;
}

std::unique_ptr<CMyObList> CCom131::CreateTmpListMulti(Com131Row* plan) const
{
    HostView* host = GetHostTargetWnd();
    const CStroke* element = window_ ? window_->GetElement() : nullptr;
    if (!host || !element)
        return nullptr;
    const double scale = com131HostScale(*host);
    const int lineType = host->GetCurrentProperty(0);
    const double length = Hypot(picked_[0], picked_[1]);
    const Com131Row row = PlanCom131Row(window_->GetInterval(), scale, length, window_->IsCentering() != 0);
    if (plan)
        *plan = row;
    if (row.check != Com131RowCheck::Ok)
        return nullptr;
    CMyObList one;
    one.AddTail(element->Clone());
    auto list = std::make_unique<CMyObList>();
    for (int i = 0; i < row.copies; ++i) {
        CDPoint p;
        OnLineP(picked_[0], picked_[1], row.start + i * row.step, p);
        std::unique_ptr<CMyObList> copy = one.Copy(CDPoint(-p.x, -p.y));
        list->AddTailList(*copy);
    }
    list->SetProperty(stroke_property::kLineType, lineType);
    return list;
}

void CCom131::DrawImage(Canvas& dc)
{
    HostView* host = GetHostTargetWnd();
    CViewInfo* view = host ? host->GetViewInfo() : nullptr;
    if (!view)
        return;
    dc.SetMode(DrawMode::Xor);
    if (imageIsRow_) {
        if (tmpList_)
            tmpList_->Draw(dc, *view, CDPoint(0.0, 0.0), 1, 1);
        dc.SetMode(DrawMode::Xor);
        dc.SetPen(host->GetRubberPen());
        MyLine(dc, *view, rowA_, rowB_);
    } else if (tmpList_) {
        tmpList_->Draw(dc, *view, ghost_, 1, 1);
    }
}

void CCom131::EraseOn(Canvas& dc)
{
    if (GetMoveStat() == 1 || stale_) {
        SetMoveStat(2);
        DrawImage(dc);
    }
    stale_ = false;
    SetMoveStat(0);
}

void CCom131::EraseTmp()
{
    if (GetMoveStat() == 1) {
        stale_ = true;
        SetMoveStat(0);
    }
}

void CCom131::DrawTemp(Canvas& dc)
{
    // The host's repaint cleared the screen's images: one given up without a
    // canvas is gone, one standing is drawn again.
    stale_ = false;
    if (GetMoveStat() == 1)
        DrawImage(dc);
}

void CCom131::OnMouseMove(Canvas& dc, const CDPoint& pt)
{
    HostView* host = GetHostTargetWnd();
    if (!host || !host->GetViewInfo() || !window_)
        return;
    if (GetCT() == 0)
        picked_[1] = picked_[0];
    EraseOn(dc);
    if (Multiple() && GetCT() == 1) {
        picked_[1] = pt;
        tmpList_ = CreateTmpListMulti();
        imageIsRow_ = true;
        rowA_ = picked_[0];
        rowB_ = pt;
    } else {
        tmpList_ = CreateTmpList();
        imageIsRow_ = false;
        ghost_ = pt;
    }
    DrawImage(dc);
    SetMoveStat(1);
    lastCursor_ = pt;
    picked_[GetCT() == 1 ? 1 : 0] = pt;
    if (GetCT() == 0)
        picked_[1] = picked_[0];
}

unsigned long CCom131::OnLButtonDown(Canvas& dc, const CDPoint& pt)
{
    ReSetEnough();
    EraseOn(dc);
    HostView* host = GetHostTargetWnd();
    if (!host || !window_ || !window_->GetElement())
        return 0;
    const bool multiple = Multiple();
    if (multiple && GetCT() == 0) {
        // The first point of a row.
        picked_[0] = pt;
        picked_[1] = pt;
        SetCT(1);
        MoveShiftOrign(pt);
        return 0;
    }
    std::unique_ptr<CMyObList> list;
    if (multiple) {
        picked_[1] = pt;
        Com131Row plan;
        list = CreateTmpListMulti(&plan);
        if (plan.check != Com131RowCheck::Ok) {
            // The first point stays: another second point may do.
            SayRocknet(*library_,
                       plan.check == Com131RowCheck::TooMany ? kCom131TooManyCopiesText : kCom131NoSpacingText, *host);
            return 0;
        }
        if (!list)
            return 0;
        list->SetGroupID(GetManage().GetMaxGroupID() + 1);
    } else {
        picked_[0] = pt;
        list = CreateTmpList();
        if (!list)
            return 0;
        list->Offset(CDPoint(-pt.x, -pt.y), 1);
    }
    tmpList_.reset();
    std::unique_ptr<CMyObList> placed = list->Copy(CDPoint(0.0, 0.0));
    host->AddEntities(*placed);
    if (CViewInfo* view = host->GetViewInfo()) {
        dc.SetMode(DrawMode::Final);
        list->Draw(dc, *view, CDPoint(0.0, 0.0), 0, 1);
    }
    OnEntryStrokeAfter();
    return 0;
}

void CCom131::OnBackPoint()
{
    EraseTmp();
    SetCT(0);
    picked_[1] = picked_[0];
}

CStroke* CCom131::OnEntryStroke()
{
    EraseTmp();
    CloseWindow();
    CComBase::OnEntryStroke();
    if (!closing_) {
        closing_ = true;
        if (HostView* host = GetHostTargetWnd())
            host->RequestEndCommand();
    }
    return nullptr;
}

void CCom131::DialogClosed()
{
    // Called from the dialog's own handler: the host's end is posted, so the
    // command (and with it the dialog's object) goes once that handler has
    // returned.
    if (closing_)
        return;
    closing_ = true;
    if (HostView* host = GetHostTargetWnd())
        host->RequestEndCommand();
}

void CCom131::GetGuideString(std::string& text) const
{
    text = guides_[static_cast<std::size_t>(std::clamp(GetCT(), 0, 5))];
}

void RegisterCom131(CommandRegistry& registry, HostStrings& strings, const std::string& menuPath,
                    std::shared_ptr<RocknetLibrary> library)
{
    strings.Set(kCom131GuideIds[0], "付属品を配置する位置を指示してください");
    strings.Set(kCom131GuideIds[1], "複数配置の終点を指示してください");
    const HostStrings* texts = &strings;
    CommandEntry entry;
    entry.className = "CCom131";
    entry.caption = CommandCaption(SlopeCommandId::Com131);
    entry.menuPath = menuPath;
    entry.factory = [library, texts] { return std::make_unique<CCom131>(library, *texts); };
    registry.Register(std::move(entry));
}

} // namespace tarvek::cad::slope
