#include "cad/slopecommands/engine/rocknet/Com130.h"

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
}

CCom130::~CCom130() = default;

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
    DropLists();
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
