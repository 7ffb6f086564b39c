#pragma once
// The host's side of a command's life: starts a command from the registry,
// hands it the user's presses, moves, entry and back steps, typed values and
// selections, ends it, and keeps the document's undo steps. No window: the
// host calls it with its DC (a Canvas) and cursor.
//
// Re-entrancy: a command's operation may ask the host for the entry step
// (32853, answered inside the call) or for its own end (1132); the end is
// carried out once the outermost call into the command has returned, so a
// command is never deleted under its own call.
//
// Failure: an exception out of a command ends it without calling it again
// (its state is unknown), takes back its open undo step and hands the
// message, once, to the message hook.

#include "platform/cadcmd/CommandRegistry.h"
#include "platform/cadcmd/HostView.h"
#include "platform/cadcmd/UndoStack.h"

#include <functional>
#include <memory>
#include <string>

namespace tarvek::cad {

class CommandDriver {
public:
    using MessageHook = std::function<void(const std::string&)>;

    // The view may be null (no drawing open): then no command starts.
    CommandDriver(const CommandRegistry& registry, HostView* view, int maxUndoId = UndoStack::kDeadId);
    ~CommandDriver();
    CommandDriver(const CommandDriver&) = delete;
    CommandDriver& operator=(const CommandDriver&) = delete;

    void SetMessageHook(MessageHook hook) { hook_ = std::move(hook); }

    // Ends the running command, then makes and chooses the named one. False
    // for a name nobody registered or without a view.
    bool Start(const std::string& className);
    CComBase* Running() const noexcept { return command_.get(); }
    bool IsRunning() const noexcept { return command_ != nullptr; }

    // A press or move at a cursor in window pixels: converted to paper
    // millimetres through the view (1141) and given to the world form when
    // the command's pre-conversion flag is 1, else to the device form. The
    // move's canvas is put in XOR mode first.
    unsigned long Press(Canvas& dc, const DevicePoint& cursor);
    void Move(Canvas& dc, const DevicePoint& cursor);
    void Release(Canvas& dc, const DevicePoint& cursor);
    // The same at a paper point (converted to pixels for device forms).
    unsigned long PressAt(Canvas& dc, const CDPoint& paper);
    void MoveAt(Canvas& dc, const CDPoint& paper);

    // Menu 167: 32853 enabled only while the enough flag is set, 32858 only
    // while GetEnBack answers 1.
    bool CanEntry() const;
    bool CanBack() const;
    // 32853; false (nothing called) while not enough.
    bool Entry();
    // 32858; false while GetEnBack is 0.
    bool Back();
    // After a repaint: the command draws its temporary figure again.
    void Repaint(Canvas& dc);
    void InputParam(double value);
    // The user confirmed a selection; only while the command asks for one
    // (selection-request flag 1).
    bool SelectEnter();

    // Esc, or another command: the enough flag cleared, OnEntryStroke (which
    // discards an unfinished figure), OnCommandEnd, the command deleted.
    void End();
    // 1132: as End, deferred while a call into the command is under way.
    void RequestEnd();

    // End the running command first.
    bool Undo();
    bool Redo();
    // The document's undo steps; only for a driver made with a view.
    UndoStack& Steps() noexcept { return *undo_; }

private:
    template <class F> void Call(F&& f);
    void Abort(const std::string& message);
    void CloseStepIfEntered();
    CDPoint ToPaper(const DevicePoint& p) const;
    DevicePoint ToDevice(const CDPoint& p) const;

    const CommandRegistry& registry_;
    HostView* view_;
    std::unique_ptr<UndoStack> undo_;
    std::unique_ptr<CComBase> command_;
    MessageHook hook_;
    int depth_ = 0;
    bool endPending_ = false;
    bool ending_ = false;
    int entriesSeen_ = 0;
};

} // namespace tarvek::cad
