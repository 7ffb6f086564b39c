#pragma once
// The CAD command "防護網の数量集計": the user selects drawn net entities; the
// totals dialog "防護網数量集計" counts them into the library's shared
// quantity list (CCom132Table.h), shows the list in an editable grid with the
// six quantity settings, and on "図面に追加" the command lets the table
// follow the cursor until a click places it as one new group, its upper left
// corner on the click.
//
// The dialog's rules are NetQuantityTotalsSession, on plain values: the
// window shows its grid model and settings and forwards every user action to
// it, so the rules are tested without a display.

#include "cad/slopecommands/engine/common/CommandCaptions.h"
#include "cad/slopecommands/engine/rocknet/CCom132Table.h"
#include "cad/slopecommands/engine/rocknet/RocknetWindows.h"

#include "common/MessageSink.h"
#include "platform/cadcmd/ComBase.h"
#include "platform/cadcmd/CommandRegistry.h"
#include "platform/cadcmd/HostStrings.h"
#include "platform/cadcore/CDPoint.h"
#include "platform/cadcore/ObList.h"

#include <array>
#include <memory>
#include <string>

namespace tarvek::cad::slope {

// The host's guide texts: selecting again, placing the table, the selection
// prompt shown while the dialog is open.
inline constexpr int kGuideNetTotalsSelectAgain = 61452;
inline constexpr int kGuideNetTotalsPlace = 61453;
inline constexpr int kGuideNetTotalsSelect = 61454;

inline constexpr const char* kNetTotalsDialogCaption = "防護網数量集計";
inline constexpr const char* kNetTotalsRecollectQuestion = "選択された図形を集計して、表を更新しますか？";
// The dialog's two notes (dark green), the second beginning with an
// ideographic space.
inline constexpr const char* kNetTotalsNote1 = "※金網数量は参考値です";
inline constexpr const char* kNetTotalsNote2 = "　必ず確認してください";

// The grid's five columns: 部材, 規格, 合計数量, 単位, 備考.
inline constexpr int kNetTotalsColumns = 5;
inline constexpr std::array<const char*, kNetTotalsColumns> kNetTotalsHeaders = {"部材", "規格", "合計数量", "単位",
                                                                                 "備考"};

// What the grid shows: row i is grid row i + 1 (row 0 holds the headers).
struct NetTotalsGridModel {
    std::array<std::array<std::string, kNetTotalsColumns>, kNetQuantityRows> cells;
    // Decimals the quantity cell shows: 0 for pieces, 1 for lengths, areas
    // and free rows.
    std::array<int, kNetQuantityRows> decimals{};
    // Shown red: the user changed the row since the last total.
    std::array<bool, kNetQuantityRows> edited{};
};

// The units that make a grid row a piece row or an area row; any other unit
// makes it a length row.
bool IsNetTotalsPieceUnit(const std::string& unit);
bool IsNetTotalsAreaUnit(const std::string& unit);
// The leading whole number of a cell (blanks skipped, a sign read; no
// number, or one beyond 32 bits, reads 0).
int NetTotalsLeadingInt(const std::string& text);
// The leading number of a cell (blanks skipped; reading stops where the
// text cannot go on being a number; no number, or no finite one, reads 0).
double NetTotalsLeadingNumber(const std::string& text);

class NetQuantityTotalsSession {
public:
    // The library's shared list and last selection; the entities the user
    // selected (not owned; may be empty); where questions and notices go.
    NetQuantityTotalsSession(NetQuantityLibrary& library, const CMyObList& selection, MessageSink& messages);

    // The dialog opening: with a selection while the list holds rows, asks
    // whether to total the selection again (No keeps the rows and the
    // remembered selection); totals a selection (keeping a copy of it),
    // then fills the grid. An empty selection shows the last run's list.
    void Open();

    const NetTotalsGridModel& Grid() const noexcept { return grid_; }
    // The six settings as the controls show them.
    const NetQuantitySettings& Settings() const noexcept { return settings_; }
    // "1本あたり片側" is enabled exactly while the fold-back counts.
    bool FoldEditEnabled() const noexcept { return settings_.foldOn != 0; }

    // The controls' values taken (the check box clicked, or before a
    // button reads the grid).
    void SetSettings(const NetQuantitySettings& settings);
    // The user changed a cell (grid row 1..20, column 1..5): the row is
    // marked edited and shown red. The header row and cells outside are
    // ignored.
    void CellChanged(int gridRow, int column, const std::string& text);

    // "図面に追加": the grid read back; the table of the list is to be placed.
    RocknetTotalsClose AddToDrawing();
    // "図形を選択して集計": the grid read back; the user selects again.
    RocknetTotalsClose SelectAgain();
    // "再計算": the grid read back, the remembered selection totalled again
    // (each row position keeps its unit), the grid filled. Before any
    // selection was totalled the list only comes back from the grid.
    void Recalculate();
    // "閉じる": grid edits are not read back.
    RocknetTotalsClose Close() const noexcept { return RocknetTotalsClose::Closed; }

    // The grid and the settings into the shared list: a row's name from its
    // label and specification ("主ロープ", "補助ロープ", "吊りロープ" give the
    // rope's name, "金網" the net's; a "#" typed in them is kept as "＃"),
    // its kind and quantity from its unit and quantity cell.
    void ReadGrid();
    // The list and the settings into the grid model. Rows of free list rows
    // are emptied (left standing, a later reading would bring back rows the
    // last total no longer has).
    void FillGrid();

private:
    void CollectKept(int setUnits);

    NetQuantityLibrary& library_;
    const CMyObList& selection_;
    MessageSink& messages_;
    NetTotalsGridModel grid_;
    NetQuantitySettings settings_;
};

class CCom132 : public CComBase {
public:
    // The library whose windows it opens, the shared quantity list, the
    // host's guide texts (read now).
    CCom132(std::shared_ptr<RocknetLibrary> library, std::shared_ptr<NetQuantityLibrary> quantities,
            const HostStrings& strings);
    ~CCom132() override;
    CCom132(const CCom132&) = delete;
    CCom132& operator=(const CCom132&) = delete;

    unsigned long OnLButtonDown(Canvas& dc, const CDPoint& pt) override;
    using CComBase::OnLButtonDown;
    void OnMouseMove(Canvas& dc, const CDPoint& pt) override;
    using CComBase::OnMouseMove;
    CStroke* OnEntryStroke() override;
    // A repaint has wiped the image: the next move draws it afresh.
    void DrawTemp(Canvas& dc) override;
    void OnCommandChoice() override;
    void SetSelectEnter() override;
    void GetGuideString(std::string& text) const override;
    std::string GetComCaption() const override { return CommandCaption(SlopeCommandId::Com132); }
    int IsEndTrue() const override { return 0; }

    // The table waiting to be placed; null while selecting.
    const CMyObList* TableList() const noexcept { return m_pTableList.get(); }
    const CDPoint& PreviewPoint() const noexcept { return m_ptLast; }

private:
    void RunDialog(HostView& host);
    void PlaceTable(HostView& host);

    std::shared_ptr<RocknetLibrary> library_;
    std::shared_ptr<NetQuantityLibrary> quantities_;
    std::array<std::string, 3> guides_;
    // Owned until the host takes its entities; freed with the command when
    // it ends before the click.
    std::unique_ptr<CMyObList> m_pTableList;
    CDPoint m_ptOffset;
    CDPoint m_ptLast;
};

// Registers "防護網の数量集計" under the net's sub-menu and puts its guide
// texts into the host's table.
void RegisterCom132(CommandRegistry& registry, HostStrings& strings, const std::shared_ptr<RocknetLibrary>& library,
                    const std::shared_ptr<NetQuantityLibrary>& quantities);

} // namespace tarvek::cad::slope
