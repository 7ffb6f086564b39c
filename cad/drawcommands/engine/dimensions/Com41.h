#pragma once
// The linear dimensions: 寸法線（垂直） (CCom41), 寸法線（水平） (CCom42)
// and 寸法線（平行） (CCom43). Two presses give the measured points A and B,
// a third places the dimension line; every press after divides the
// dimension at the foot of the press on its line, the press becoming the
// measured point there, until the user enters it. The three differ only in
// where the dimension line goes for the cursor c (SetSizeLinePosition):
// CCom41 across at c's height, CCom42 upright at c's x, CCom43 parallel to
// A-B through c.
//
// A division press whose foot falls on a piece divides that piece; beyond
// the whole chain the piece with the nearest end is continued to the foot.
// A foot on a division point (or an end) would make a piece without length
// and is ignored.

#include "cad/drawcommands/engine/dimensions/Com36SizeKit.h"

#include "platform/cadcmd/ComBase.h"
#include "platform/cadcmd/HostStrings.h"
#include "platform/cadcore/ObList.h"
#include "platform/cadcore/SizeObj.h"

#include <memory>
#include <string>

namespace tarvek::cad::draw {

inline constexpr int kGuideLinearSizeFirst = 33081;
inline constexpr int kGuideLinearSizeSecond = 33082;
inline constexpr int kGuideLinearSizePlace = 33083;
inline constexpr int kGuideLinearSizeDivide = 33084;

class CCom41 : public size_kit::CSizeCommand {
public:
    explicit CCom41(const HostStrings& strings);
    ~CCom41() override;

    unsigned long OnLButtonDown(Canvas& dc, const CDPoint& p) override;
    using CComBase::OnLButtonDown;
    void OnMouseMove(Canvas& dc, const CDPoint& p) override;
    using CComBase::OnMouseMove;
    CStroke* OnEntryStroke() override;
    // After the host's repaint: the pieces placed so far, which are not in
    // the document yet, are drawn again; the preview that followed the
    // cursor is gone, so the next move draws it afresh.
    void DrawTemp(Canvas& dc) override;
    std::string GetComCaption() const override { return "寸法線（垂直）"; }

    // The piece of the chain a division press at p divides: the one its
    // foot falls on, else the one with the end nearest to its foot; null
    // when the foot lands on an end, or for an empty list.
    CSizeLine* SearchDividedSizeLine(const CDPoint& p);
    // Places the dimension line of `piece` for the cursor c.
    virtual void SetSizeLinePosition(CSizeLine* piece, CDPoint c);

    // The pieces so far; null between cycles.
    const CMyObList* Result() const noexcept { return list_.get(); }

    // `piece` divided at the press p: the piece keeps its part up to the
    // foot F of p on its line, and the new piece returned runs on from F
    // with p as its measured point; a foot beyond an end continues the
    // piece from that end. Null (the piece unchanged) when F is an end.
    static std::unique_ptr<CSizeLine> Divide(CSizeLine& piece, const CDPoint& p);

private:
    CSizeLine& Last() { return static_cast<CSizeLine&>(list_->GetAt(list_->GetCount() - 1)); }
    void DrawList(Canvas& dc, const CViewInfo& view, int mode) const;

    std::unique_ptr<CMyObList> list_;
    CDPoint subFoot_;
    CDPoint subCursor_;
};

class CCom42 : public CCom41 {
public:
    using CCom41::CCom41;
    std::string GetComCaption() const override { return "寸法線（水平）"; }
    void SetSizeLinePosition(CSizeLine* piece, CDPoint c) override;
};

class CCom43 : public CCom41 {
public:
    using CCom41::CCom41;
    std::string GetComCaption() const override { return "寸法線（平行）"; }
    void SetSizeLinePosition(CSizeLine* piece, CDPoint c) override;
};

} // namespace tarvek::cad::draw
