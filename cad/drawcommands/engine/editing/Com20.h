#pragma once
// 消去: erases the selection. With a selection at the start it erases it and
// ends; without one it waits in the host's selection mode and erases every
// selection the user confirms, until the user ends it.

#include "platform/cadcmd/ComBase.h"
#include "platform/cadcmd/HostStrings.h"

#include <string>

namespace tarvek::cad::draw {

class CCom20 : public CComBase {
public:
    explicit CCom20(const HostStrings& strings);

    void OnCommandChoice() override;
    // A press with a selection erases it (the entry request); without one
    // the host's selection mode comes back.
    unsigned long OnLButtonDown(Canvas& dc, const CDPoint& p) override;
    using CComBase::OnLButtonDown;
    // The host confirms a selection (its selection mode takes the presses
    // while the command waits): erased as a press would.
    void SetSelectEnter() override;
    // Erases the selection when the command asked for the step (the enough
    // flag); the host's entry at an end clears the flag first and erases
    // nothing. The selection mode comes back either way.
    CStroke* OnEntryStroke() override;
    void GetGuideString(std::string& text) const override { text = guide_; }
    int IsEntryQuiq() const override { return 1; }
    std::string GetComCaption() const override { return "消去"; }

private:
    // The entry step for the selection there is now.
    void EraseNow();

    std::string guide_;
};

} // namespace tarvek::cad::draw
