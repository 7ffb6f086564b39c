#pragma once
// The two-side parallels (平行線（両側）): the user selects lines, arcs,
// ellipses or curves, sets spacing, count and placement in the one-side
// parallels' dialog (captioned for this command), picks one of the
// selected entities and then the extent; every selected entity gets the
// same parallels at + and - each offset, entered as one group. The next
// press starts a new set from the same selection and settings.
//
// Our readings where the old command went wrong or said nothing:
// - Only lines, arcs, ellipses and curves are kept of the selection, as the
//   message says (point marks and images reached the parallels).
// - Placement 1 with spacing 0 gives none, and no placement gives more than
//   10,000 a side, the dialog's count limit.
// - A kind that makes no parallel gives none, rather than a copy lying on
//   it.

#include "cad/drawcommands/engine/lines/Com05.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace tarvek::cad::draw {

inline constexpr const char* kCom57Caption = "平行線（両側）";
inline constexpr const char* kCom57NothingToUse = "直線、円、または 曲線 を選択してください。";
inline constexpr int kGuideBothSelect = 33143;
inline constexpr int kGuideBothSettings = 33144;
inline constexpr int kGuideBothPick = 33145;
inline constexpr int kGuideBothExtent = 33146;

class CCom57 : public CCom05 {
public:
    CCom57(const HostStrings& strings, std::shared_ptr<DrawCommandsState> state);
    ~CCom57() override;
    static std::unique_ptr<CComBase> Make(const DrawCommandContext& context);

    unsigned long OnLButtonDown(Canvas& dc, const CDPoint& p) override;
    using CComBase::OnLButtonDown;
    void OnMouseMove(Canvas& dc, const CDPoint& p) override;
    using CComBase::OnMouseMove;
    CStroke* OnEntryStroke() override;
    void OnCommandChoice() override;
    void SetSelectEnter() override;
    void GetGuideString(std::string& text) const override;
    std::string GetComCaption() const override { return kCom57Caption; }

    // The parallels of every selected entity for the extent point p
    // (measured from `entity`, the picked one). Always 1.
    int MakeBothParaList(const CStroke& entity, const CDPoint& p);

    // --- what the command holds, for its tests ---------------------------------
    const CMyObList& BothCopies() const noexcept { return copies_; }
    const CMyObList* Selection() const noexcept { return selection_.get(); }
    const CStroke* BothPicked() const noexcept { return picked_; }
    bool BothConfirmed() const noexcept { return confirmed_ != 0; }

protected:
    CCom05Settings& Settings() override;
    std::string DialogCaption() const override { return kCom57Caption; }

private:
    // Always 0.
    int ShowDialog();

    std::unique_ptr<CMyObList> selection_;
    std::array<std::string, 4> guides_;
};

} // namespace tarvek::cad::draw
