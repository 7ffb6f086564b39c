#pragma once
// The CAD command "のり枠の数量設定": the frame lengths of a crib-frame drawing
// (the balloons the frame-length display command drew) and its grid points
// and anchors (circles) go into the drawing's named frame-length tables
// through the dialog "ﾌﾚｰﾑの数量集計"; on "CADへ\n一覧表追加" the current
// table's frame-length table follows the cursor and a click places it.
//
// The click is one undo step: the table, and the balloons of the current
// table renewed from its frames (each replaced by a copy with the table's
// texts). Nothing else of the drawing changes, and an end before the click
// (Esc) leaves the drawing as it was, but for names given to unnamed
// balloons so that the tables find them again.

#include "cad/slopecommands/engine/common/CommandCaptions.h"

#include "platform/cadcmd/ComBase.h"
#include "platform/cadcmd/CommandRegistry.h"
#include "platform/cadcmd/HostStrings.h"
#include "platform/cadcore/Com105Table.h"
#include "platform/cadcore/ObList.h"
#include "platform/cadcore/ObjManage.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tarvek::cad::slope {

// The leader text of a frame as its balloon shows it: the length, and the
// bracketed length on a second line when there is one.
std::string Com105FrameLineText(const Com105length& frame);

// Gives every selected live balloon (pull-out of the balloon kind) without
// an entity name a new one, none of which any entity of the drawing already
// carries, nor each other. `makeName` makes the candidates (the balloon's
// own random one when null); a candidate already in use is thrown away and
// another asked for. Returns how many balloons were named.
int Com105NameUnnamedBalloons(CObjManage& manage, const std::function<std::string()>& makeName = {});

// The balloons of a table renewed: for every frame, in table order, the
// first live pull-out balloon of the drawing named after its entity name is
// copied with the frame's texts (its places kept). A name is renewed once:
// a later frame of the same name, or a frame whose balloon is gone, adds
// nothing. `originals` are the drawing's balloons the copies replace, in the
// same order; nothing of the drawing is changed here.
struct Com105RenewedBalloons {
    std::unique_ptr<CMyObList> copies;
    std::vector<CStroke*> originals;
};
Com105RenewedBalloons Com105RenewBalloons(const CObjManage& manage, const CCom105data& table);

struct CribFrameLibrary;
struct CribQuantityLibrary;
struct FrameLengthLibrary;
struct FrameQuantityLibrary;
class FrameQuantitySession;

// The guide texts: picking in the drawing, placing the table. The host's
// string table has none of its own; the registration puts ours there.
inline constexpr int kGuideCribQuantityPick = 61460;
inline constexpr int kGuideCribQuantityPlace = 61461;

class CCom105 : public CComBase {
public:
    // The libraries must be alive as long as the command; `conditions` are
    // the quantity table command's, into which OK registers.
    CCom105(std::shared_ptr<FrameQuantityLibrary> library, std::shared_ptr<FrameLengthLibrary> frameLength,
            std::shared_ptr<CribFrameLibrary> cribFrame, std::shared_ptr<CribQuantityLibrary> conditions,
            const HostStrings& strings);
    ~CCom105() override;
    CCom105(const CCom105&) = delete;
    CCom105& operator=(const CCom105&) = delete;

    // While a table follows the cursor: the place of the click, then the
    // host's entry, which places it.
    unsigned long OnLButtonDown(Canvas& dc, const CDPoint& pt) override;
    using CComBase::OnLButtonDown;
    // The table that follows, drawn in XOR at the cursor.
    void OnMouseMove(Canvas& dc, const CDPoint& pt) override;
    using CComBase::OnMouseMove;
    void OnLButtonUp(Canvas&, const CDPoint&) override {}
    using CComBase::OnLButtonUp;
    // By the exit action the dialog left: places the table after a click
    // (and drops it without one), reads a confirmed selection into the
    // dialog, or ends.
    CStroke* OnEntryStroke() override;
    void DrawTemp(Canvas& dc) override;
    // Shows the dialog at once.
    void OnCommandChoice() override;
    void OnCommandEnd() override;
    void SetSelectEnter() override;
    // Exit action 1: the pick's guide text; 2: the placement's; else "".
    void GetGuideString(std::string& text) const override;
    std::string GetComCaption() const override { return CommandCaption(SlopeCommandId::Com105); }

    // The frame-length table of the dialog's current table, as the dialog
    // left it (null when the add-table flag is off); the caller owns it.
    std::unique_ptr<CMyObList> MakingFrameTable();
    // One block of `rowsPerBlock` counted frames (null past the last), and
    // the table as one block of two column pairs (null without a counted
    // frame), on the same record. No window offers the latter.
    std::unique_ptr<CMyObList> MakingFrameTable_One(int rowsPerBlock, int block);
    std::unique_ptr<CMyObList> MakingFrameTable_MultiCols();
    // The balloons of the dialog's current table renewed (see
    // Com105RenewBalloons): the copies, which the caller owns, and the
    // balloons they replace, which the caller erases.
    Com105RenewedBalloons MakeNewBalloonObj();

    // The table following the cursor, null when none.
    const CMyObList* TableList() const noexcept { return m_pTableList.get(); }
    const CDPoint& PreviewPoint() const noexcept { return m_ptPreview; }

private:
    FrameQuantitySession Session(HostView& host) const;
    // Exit action 2 without a table: the table made and following.
    void FollowTable();
    // Exit action 2 after the click: the table placed, the balloons renewed.
    void PlaceTable(HostView& host);
    // Exit action 3: the end.
    void CloseCommand(HostView& host);
    // Exit action 0 or 1 with a confirmed selection: read into the dialog.
    void ReadPickedSelection(HostView& host);
    void DrawTable(Canvas& dc) const;
    int ExitAction() const noexcept;

    std::shared_ptr<FrameQuantityLibrary> library_;
    std::shared_ptr<FrameLengthLibrary> frameLength_;
    std::shared_ptr<CribFrameLibrary> cribFrame_;
    std::shared_ptr<CribQuantityLibrary> conditions_;
    std::array<std::string, 2> guides_;
    // The frame-length table waiting to be placed; the command's until the
    // host takes its entities.
    std::unique_ptr<CMyObList> m_pTableList;
    // -1 x the clicked point.
    CDPoint m_ptOffset;
    CDPoint m_ptPreview;
};

// Registers "のり枠の数量設定" under `menu` and puts its guide texts into
// `strings`, which the commands keep.
void RegisterCom105(CommandRegistry& registry, HostStrings& strings, const char* menu,
                    std::shared_ptr<FrameQuantityLibrary> library, std::shared_ptr<FrameLengthLibrary> frameLength,
                    std::shared_ptr<CribFrameLibrary> cribFrame, std::shared_ptr<CribQuantityLibrary> conditions);

} // namespace tarvek::cad::slope
