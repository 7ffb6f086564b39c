#pragma once
// 直線に変換 (CCom52): every selected entity becomes its straight lines in
// one step; then the command ends.
//
// The start the one-step selection commands share (グループ化, グループ解除,
// 直線に変換, 線を接続 and those built on them): with a selection in the
// drawing the command works on it at once; without one it asks the host
// for its selection mode and works when the user confirms the selection
// (SetSelectEnter). What the command does with the selection is its own
// entry step.

#include "platform/cadcmd/ComBase.h"
#include "platform/cadcmd/HostStrings.h"
#include "platform/cadcore/ObjManage.h"

#include <functional>
#include <memory>
#include <string>

namespace tarvek::cad {
class HostView;
}

namespace tarvek::cad::draw {

class COneStepSelect : public CComBase {
public:
    COneStepSelect();

    // A selection in the drawing: straight to the entry step. None: the
    // host's selection mode (selection request and auto-set 1).
    void OnCommandChoice() override;
    // The selection the host asked for is complete: the entry step.
    void SetSelectEnter() override;

protected:
    // True only inside the entry step the start or the confirmation calls:
    // the host's own entry step at an end (Esc, another command) must not
    // work on a selection the user never confirmed.
    bool EntryInvited() const noexcept { return entryInvited_; }
    // Called just before the invited entry step (a command's own counters).
    virtual void BeforeInvitedEntry() {}

    // The document's manager, kept at the start; null before it or without
    // a view.
    CObjManage* m_pManage = nullptr;

private:
    // The entry step on the user's behalf, invited.
    void InvitedEntry();

    bool entryInvited_ = false;
};

// What a one-step command turns one selected entity into: a list of new
// entities, or null (or an empty list) when the entity gives nothing.
using SelectionConversion = std::function<std::unique_ptr<CMyObList>(const CStroke& copy)>;

// Replaces, in one undo step, every selected entity whose conversion (asked
// of an unselected copy) gives entities by those entities, handed to the
// host in drawing order; an entity that gives nothing stays where it is,
// still selected, so that nothing the user chose is lost for want of a
// conversion. True when anything was replaced; with nothing to replace the
// drawing is left as it was.
bool ReplaceSelectionByConversion(HostView& host, CObjManage& manage, const SelectionConversion& convert);

class CCom52 : public COneStepSelect {
public:
    CCom52() = default;
    explicit CCom52(const HostStrings& strings);

    // Each selected entity becomes its lines (TransformIntoLines); then the
    // command ends.
    CStroke* OnEntryStroke() override;
    void GetGuideString(std::string& text) const override { text = guide_; }
    std::string GetComCaption() const override { return "直線に変換"; }

protected:
    std::string guide_;
};

} // namespace tarvek::cad::draw
