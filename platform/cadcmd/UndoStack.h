#pragma once
// The undo steps of one document, kept in its entities' add and delete ids
// (16 bits each): the entities a step added carry its id as add id, the ones
// it erased carry it as delete id. The open step's id is the manager's
// operation count (what EraseStroke stamps); CloseStep stamps the entities
// appended since OpenStep.
//
// Undone steps stay on a redo branch, their entities hidden, until a new step
// closes: then the branch is dropped and the entities it hid are freed, as
// are those a failed command added and the erased ones of a step folded into
// the drawing: nothing could bring them back.
//
// A step may also move a sheet's origin (the paper-origin command): the step
// keeps the origin before and after, which undo and redo put back; such a
// step changed the drawing even when no entity came or went. The sheet is
// the document's and must outlive the steps (a new drawing drops them).
//
// Ids only grow, so before the open id would reach maxId the ids in use are
// renumbered 1, 2, ... (and at most kMaxSteps steps, or (maxId - 1) / 2 when
// fewer, are kept so that the renumbered ids leave room: older ones are
// folded into the drawing, their erased entities marked dead).

#include "platform/cadcore/ObjManage.h"
#include "platform/cadcore/Paper.h"

#include <map>
#include <vector>

namespace tarvek::cad {

class UndoStack {
public:
    static constexpr int kDeadId = 0xFFFF;
    static constexpr int kMaxSteps = 1000;

    // maxId: the id never handed out (65535 for 16-bit ids; smaller in tests).
    explicit UndoStack(CObjManage& manage, int maxId = kDeadId);

    // Starts recording: the entities appended from now on belong to the step.
    void OpenStep();
    // Ends the open step; true when it changed the drawing (then it is the
    // newest undo step and the redo branch is dropped). Opens the next one.
    bool CloseStep();
    // The open step moved `paper`'s origin from `before` to where it is now.
    void RecordPaperOrigin(CPaperSpec& paper, const CDPoint& before);

    // Takes back what the open step did (a command that failed) and opens a
    // fresh one.
    void DiscardStep();

    bool CanUndo() const noexcept { return !done_.empty(); }
    bool CanRedo() const noexcept { return !redo_.empty(); }
    // Close the open step first (it must be empty). False when nothing to do.
    bool Undo();
    bool Redo();
    int OpenId() const noexcept { return openId_; }
    int StepCount() const noexcept { return static_cast<int>(done_.size()); }
    // Frees every erased entity and forgets the history.
    void DropAll();

private:
    struct Undone {
        int id = 0;
        std::vector<CStroke*> hidden;   // added by the step, hidden by its undo
        std::vector<CStroke*> restored; // erased by the step, restored by its undo
    };
    struct PaperMove {
        CPaperSpec* paper = nullptr;
        CDPoint before;
        CDPoint after;
    };
    void Hide(CStroke& stroke, int id);
    void Compact();
    // Puts the moved sheets of step `id` back to before (undo) or after.
    void ApplyPaperMoves(int id, bool undo);

    CObjManage& manage_;
    int maxId_;
    int openId_ = 1;
    int countAtOpen_ = 0;
    std::vector<int> done_;
    std::vector<Undone> redo_;
    std::vector<PaperMove> openPaperMoves_;
    std::map<int, std::vector<PaperMove>> paperMoves_; // by step id
};

} // namespace tarvek::cad
