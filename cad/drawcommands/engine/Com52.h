#pragma once
// The start the one-step selection commands share (直線に変換 and those built
// on it): with a selection in the drawing the command works on it at once;
// without one it asks the host for its selection mode and works when the
// user confirms the selection (SetSelectEnter). What the command does with
// the selection is its own entry step; this class's entry is the base's
// until turning the selection into lines comes with the editing commands.

#include "platform/cadcmd/ComBase.h"
#include "platform/cadcore/ObjManage.h"

#include <string>

namespace tarvek::cad::draw {

class CCom52 : public CComBase {
public:
    CCom52();

    // A selection in the drawing: straight to the entry step. None: the
    // host's selection mode (selection request and auto-set 1).
    void OnCommandChoice() override;
    // The selection the host asked for is complete: the entry step.
    void SetSelectEnter() override;
    std::string GetComCaption() const override { return "直線に変換"; }

protected:
    // True only inside the entry step the start or the confirmation calls:
    // the host's own entry step at an end (Esc, another command) must not
    // work on a selection the user never confirmed.
    bool EntryInvited() const noexcept { return entryInvited_; }

    // The document's manager, kept at the start; null before it or without
    // a view.
    CObjManage* m_pManage = nullptr;

private:
    // The entry step on the user's behalf, invited.
    void InvitedEntry();

    bool entryInvited_ = false;
};

} // namespace tarvek::cad::draw
