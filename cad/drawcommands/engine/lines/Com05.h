#pragma once
// The one-side parallels (平行線（片側）): the dialog asks for the spacing,
// its unit, the count and the placement; the user picks an entity of the
// drawing, the parallels follow the cursor's side of it (and in placements
// 1 and 2 its distance), and a second press enters them, all in one new
// group. The parallels are copies of the picked entity made parallel by its
// own MakePara, so any kind that offers one will do.
//
// Our readings where the old command went wrong:
// - The flag that makes presses wait while the copies are being handed over
//   belongs to the command object and is cleared on every way out of the
//   hand-over (a failing hand-over once left every later press ignored).
// - Placement 1 with spacing 0 gives no parallels, and no placement gives
//   more than 10,000, the dialog's own limit (a far cursor in placement 1
//   asked for millions).
// - A kind without parallels (ellipses, curves, texts ...) gives none,
//   rather than copies lying on the picked entity.
// - Every way out of a cycle (an entry, the end of the command, which the
//   host's undo and redo bring about) frees the copies and clears the
//   picked entity's highlight and selection: nothing the command held is
//   left on the document.

#include "cad/drawcommands/engine/DrawCommands.h"
#include "cad/drawcommands/engine/lines/Com05Rules.h"

#include "platform/cadcmd/ComBase.h"
#include "platform/cadcmd/HostStrings.h"
#include "platform/cadcore/Geometry.h"
#include "platform/cadcore/ObList.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace tarvek::cad::draw {

inline constexpr int kGuideParallelSettings = 33005;
inline constexpr int kGuideParallelPick = 33006;
inline constexpr int kGuideParallelSide = 33007;

class CCom05 : public CComBase {
public:
    CCom05(const HostStrings& strings, std::shared_ptr<DrawCommandsState> state);
    ~CCom05() override;
    // The catalogue's maker.
    static std::unique_ptr<CComBase> Make(const DrawCommandContext& context);

    unsigned long OnLButtonDown(Canvas& dc, const CDPoint& p) override;
    using CComBase::OnLButtonDown;
    void OnMouseMove(Canvas& dc, const CDPoint& p) override;
    using CComBase::OnMouseMove;
    CStroke* OnEntryStroke() override;
    void OnCommandChoice() override;
    // After the host's repaint the band is drawn again, so the next move's
    // erasing finds it.
    void DrawTemp(Canvas& dc) override;
    void GetGuideString(std::string& text) const override;
    std::string GetComCaption() const override { return kCom05Caption; }

    // Makes the copies the parallels of `entity` for the point p (the side,
    // and in placements 1 and 2 the distance). Always 1.
    int MakeParaList(const CStroke& entity, const CDPoint& p);

    // --- what the command holds, for its tests ---------------------------------
    const CMyObList& Copies() const noexcept { return copies_; }
    const CStroke* Picked() const noexcept { return picked_; }
    double Spacing() const noexcept { return spacing_; }
    bool DialogConfirmed() const noexcept { return confirmed_ != 0; }
    bool Entering() const noexcept { return entering_; }

protected:
    // The settings this class keeps for the host's run.
    virtual CCom05Settings& Settings();
    virtual std::string DialogCaption() const { return kCom05Caption; }
    DrawCommandsState& State() noexcept { return *state_; }

    // The steps the parallels of both sides take as these do.
    // The dialog on a copy of the settings: false, the kept settings as they
    // were, on a cancel or settings out of their ranges.
    bool RunSettingsDialog();
    // The cursor's distance from the picked segment, or else from `entity`.
    double CursorDistance(const CStroke& entity, const CDPoint& p) const;
    // How many parallels (a side) the settings give at the cursor's distance d.
    long long ParallelCount(double d);
    // The offset of parallel j of n at the cursor's distance d.
    double ParallelOffset(long long j, double d, long long n);
    // The picked entity's point nearest to p, and the segment of it when it
    // has one.
    void TakeNearest(const CDPoint& p);
    // The cursor line and the copies, drawn once in the canvas's mode.
    void DrawBand(Canvas& dc, const CViewInfo& view) const;
    // The band drawn in XOR with the rubber pen: shown, or taken away again.
    void XorBand(Canvas& dc, HostView& host, const CViewInfo& view) const;
    // The copies take the drawing's current properties, unselected, in one
    // new group.
    void PrepareCopies();

    CStroke* picked_ = nullptr;
    std::optional<CVect> segment_;
    CDPoint nearest_;
    int confirmed_ = 0;
    double spacing_ = 0.0;
    CMyObList copies_;

private:
    // Lets the picked entity go: its highlight and selection cleared.
    void ReleasePicked();

    std::shared_ptr<DrawCommandsState> state_;
    bool entering_ = false;
    std::array<std::string, 3> guides_;
};

} // namespace tarvek::cad::draw
