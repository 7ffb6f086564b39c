#pragma once
// The CAD command "のり枠数量表": opens the quantity dialog on the quantity
// conditions and item rows the library keeps; on OK builds the quantity table
// (lines and texts, its upper left corner at the origin), lets it follow the
// cursor and hands it to the drawing as one new group at the click. A
// cancelled dialog ends the command with nothing built; a table never placed
// is freed with the command.

#include "cad/slopecommands/engine/common/CommandCaptions.h"
#include "cad/slopecommands/engine/cribquantity/CribQuantityLibrary.h"

#include "platform/cadcmd/ComBase.h"
#include "platform/cadcmd/HostStrings.h"
#include "platform/cadcore/CDPoint.h"
#include "platform/cadcore/ObList.h"

#include <array>
#include <memory>
#include <string>

namespace tarvek::cad::slope {

struct FrameQuantityLibrary;

// The host's guide texts: while the dialog is open, while placing.
inline constexpr int kGuideQuantityTableDialog = 33134;
inline constexpr int kGuidePlaceQuantityTable = 33135;

// The table's measures (drawing units): row pitch, note pitch, the gap of a
// double line, the column borders and the text size.
inline constexpr double kQuantityRowPitch = 6.0;
inline constexpr double kQuantityNotePitch = 4.5;
inline constexpr double kQuantityDoubleLineGap = 0.4;
inline constexpr double kQuantityTableWidth = 220.0;
inline constexpr std::array<double, 4> kQuantityColumnBorders = {35.0, 65.0, 190.0, 200.0};
inline constexpr double kQuantityTextSize = 3.5;

// The quantity table of the shown rows and the non-empty notes of `rows`,
// upper left corner at (0, 0), downwards: the outer frame, the column
// lines, the row lines (a second line 0.4 below the header's, the last
// row's and that closing rows 0 to 7, once where they meet), the headers,
// the cells row by row, the notes, then the extents. A new list the caller
// owns.
std::unique_ptr<CMyObList> MakeHyouList3(const CWakuSuuryouHyouData& rows);

class CCom106 : public CComBase {
public:
    // The records it edits and draws, the library whose windows it opens (the
    // forms install them there), the host's guide texts (read now).
    CCom106(std::shared_ptr<CribQuantityLibrary> library, std::shared_ptr<FrameQuantityLibrary> windows,
            const HostStrings& strings);
    ~CCom106() override;
    CCom106(const CCom106&) = delete;
    CCom106& operator=(const CCom106&) = delete;

    unsigned long OnLButtonDown(Canvas& dc, const CDPoint& pt) override;
    using CComBase::OnLButtonDown;
    void OnMouseMove(Canvas& dc, const CDPoint& pt) override;
    using CComBase::OnMouseMove;
    CStroke* OnEntryStroke() override;
    // A repaint has wiped the preview: the next move draws it afresh
    // instead of "erasing" an image that is no longer there.
    void DrawTemp(Canvas& dc) override;
    void OnCommandChoice() override;
    void GetGuideString(std::string& text) const override;
    std::string GetComCaption() const override { return CommandCaption(SlopeCommandId::Com106); }

    // The table waiting to be placed; null before OK and after the entry.
    const CMyObList* TableList() const noexcept { return m_pHyouList.get(); }

private:
    std::shared_ptr<CribQuantityLibrary> library_;
    std::shared_ptr<FrameQuantityLibrary> windows_;
    std::array<std::string, 2> guides_;
    // Owned until the host takes its entities; freed with the command when
    // it ends before the click.
    std::unique_ptr<CMyObList> m_pHyouList;
    CDPoint m_ptPreview;
    CDPoint m_ptOffset;
};

} // namespace tarvek::cad::slope
