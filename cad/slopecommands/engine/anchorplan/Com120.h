#pragma once
// The CAD command "アンカー管理図": opens the anchor plan dialog on the plan
// the library keeps, builds the tables the dialog asked for (one
// 規格一覧表 table per chosen row from 規格一覧表, or the type table from
// タイプ別集計表), lets the user place them one click each (each table one
// new group of the drawing and one undo step) and opens the dialog again
// after the last one. 閉じる, or OK with nothing to place, ends it.

#include "cad/slopecommands/engine/anchorplan/AnchorPlanLibrary.h"
#include "cad/slopecommands/engine/common/CommandCaptions.h"

#include "platform/cadcmd/ComBase.h"
#include "platform/cadcmd/HostStrings.h"
#include "platform/cadcore/ObList.h"

#include <memory>
#include <string>
#include <vector>

namespace tarvek::cad::slope {

// The host's guide texts the command shows: while the dialog is up, while
// 規格一覧表 tables are placed, while the type table is placed.
inline constexpr int kGuideAnchorPlanDialog = 61449;
inline constexpr int kGuidePlaceKikakuTable = 61455;
inline constexpr int kGuidePlaceTypeTable = 61456;

// The dialog's tab pages whose OK draws.
inline constexpr int kTabKikakuTable = 2;
inline constexpr int kTabTypeTable = 3;

class CCom120 : public CComBase {
public:
    // The library the command works on, the host's guide texts (read now)
    // and the host's profile the settings live in (null: the settings are
    // neither read nor written).
    CCom120(std::shared_ptr<AnchorPlanLibrary> library, const HostStrings& strings, AppProfile* profile);
    ~CCom120() override;

    unsigned long OnLButtonDown(Canvas& dc, const CDPoint& pt) override;
    using CComBase::OnLButtonDown;
    void OnMouseMove(Canvas& dc, const CDPoint& pt) override;
    using CComBase::OnMouseMove;
    CStroke* OnEntryStroke() override;
    void OnCommandChoice() override;
    void GetGuideString(std::string& text) const override;
    std::string GetComCaption() const override { return CommandCaption(SlopeCommandId::Com120); }

    // The tables of the dialog runs so far; a placed or discarded table's
    // entry is null. Index i is placed while the counter is i + 1.
    const std::vector<std::unique_ptr<CMyObList>>& Tables() const noexcept { return m_hyouList; }

private:
    CMyObList* CurrentTable() const;
    void BuildTables();

    std::shared_ptr<AnchorPlanLibrary> library_;
    AppProfile* profile_;
    std::string guideDialog_;
    std::string guideKikaku_;
    std::string guideType_;
    std::vector<std::unique_ptr<CMyObList>> m_hyouList;
    CDPoint m_ptOffset;
};

} // namespace tarvek::cad::slope
