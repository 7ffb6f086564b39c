/*
 * Runs one drawing command at a time against a view and groups what it enters into undo steps.
 * Pointer, entry, back and parameter input all go through Call, which sets the stroke defaults,
 * counts nesting, catches exceptions and closes a step after an entry. An end asked for while a
 * call is running is only noted and carried out when the outermost call returns. A command that
 * throws is dropped by Abort together with its open undo step.
 */
#include "platform/cadcmd/CommandDriver.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>
#include <stdexcept>

namespace tarvek::cad {

CommandDriver::CommandDriver(const CommandRegistry& registry, HostView* view, int maxUndoId)
    : registry_(registry), view_(view)
{
    // The undo stack exists only with a view. Start refuses to run without one, so code that has a
    // command can use undo_ unchecked.
    if (view_)
        undo_ = std::make_unique<UndoStack>(view_->GetDocumentManage(), maxUndoId);
}

CommandDriver::~CommandDriver()
{
    // Ending makes the command's last calls and uses the view, so the view must outlive the
    // driver.
    End();
}

template <class F> void CommandDriver::Call(F&& f)
{
    if (!command_)
        return;
    // What the command builds takes the drawing's current properties.
    std::optional<ScopedStrokeDefaults> defaults;
    // The defaults hold until Call returns, so an end carried out below still runs under them. The
    // scale is raised to at least 1.
    if (view_) {
        defaults.emplace(StrokeDefaults{view_->GetCurrentProperty(stroke_property::kLineType),
                                        view_->GetCurrentProperty(stroke_property::kLayer),
                                        std::max(1, view_->GetCurrentProperty(stroke_property::kScale))});
    }
    ++depth_;
    std::string failure;
    bool failed = false;
    try {
        // Exceptions are caught so that depth_ is lowered on every path; a depth left above 0
        // would make Start, Undo and Redo refuse from then on.
        f(*command_);
    } catch (const std::exception& e) {
        failed = true;
        failure = e.what();
    } catch (...) {
        failed = true;
        failure = "unknown error";
    }
    --depth_;
    if (failed) {
        // Only the outermost call may end the command: the inner ones would
        // return into it.
        if (depth_ > 0)
            throw std::runtime_error(failure);
        Abort(failure);
        return;
    }
    // The entry's step is closed before a pending end runs, which keeps what the end changes out
    // of that step.
    if (depth_ == 0 && command_) {
        CloseStepIfEntered();
        if (endPending_)
            End();
    }
}

void CommandDriver::Abort(const std::string& message)
{
    // The command gets no OnEntryStroke or OnCommandEnd after a failure. Both end flags are
    // cleared too, since a failing End returns early and leaves them to this method.
    undo_->DiscardStep();
    command_->SetHostTargetWnd(nullptr);
    command_.reset();
    endPending_ = false;
    ending_ = false;
    if (hook_)
        hook_(message);
}

void CommandDriver::CloseStepIfEntered()
{
    // Compares for a difference, so several entries within one outermost call make a single undo
    // step.
    if (command_->EntryCount() != entriesSeen_) {
        entriesSeen_ = command_->EntryCount();
        undo_->CloseStep();
    }
}

bool CommandDriver::Start(const std::string& className)
{
    // Starting from inside a call would destroy the command whose method is still running.
    if (depth_ > 0)
        return false;
    End();
    if (!view_)
        return false;
    std::unique_ptr<CComBase> command = registry_.Create(className);
    if (!command)
        return false;
    command->SetHostTargetWnd(view_);
    command_ = std::move(command);
    // Taken before the first call, so an entry made already in OnCommandChoice is noticed.
    entriesSeen_ = command_->EntryCount();
    undo_->OpenStep();
    Call([](CComBase& c) { c.OnCommandChoice(); });
    return true;
}

CDPoint CommandDriver::ToPaper(const DevicePoint& p) const
{
    const CDPoint device(p.x, p.y);
    const CViewInfo* info = view_ ? view_->GetViewInfo() : nullptr;
    return info ? info->ViewToPap(device) : device;
}

DevicePoint CommandDriver::ToDevice(const CDPoint& p) const
{
    const CViewInfo* info = view_ ? view_->GetViewInfo() : nullptr;
    const CDPoint d = info ? info->PapToView(p) : p;
    // Rounds to the nearest pixel, where a bare cast would cut towards zero: 10.6 becomes 11, not
    // 10.
    return DevicePoint{static_cast<int>(std::lround(d.x)), static_cast<int>(std::lround(d.y))};
}

unsigned long CommandDriver::Press(Canvas& dc, const DevicePoint& cursor)
{
    // Stays 0 when no command is running or the press fails.
    unsigned long result = 0;
    Call([&](CComBase& c) {
        result = c.IsEnPreConv() ? c.OnLButtonDown(dc, ToPaper(cursor)) : c.OnLButtonDown(dc, cursor);
    });
    return result;
}

void CommandDriver::Move(Canvas& dc, const DevicePoint& cursor)
{
    // Set before the command runs, so a command that sets a mode of its own still has the last
    // word.
    dc.SetMode(DrawMode::Xor);
    Call([&](CComBase& c) {
        if (c.IsEnPreConv())
            c.OnMouseMove(dc, ToPaper(cursor));
        else
            c.OnMouseMove(dc, cursor);
    });
}

void CommandDriver::Release(Canvas& dc, const DevicePoint& cursor)
{
    Call([&](CComBase& c) {
        if (c.IsEnPreConv())
            c.OnLButtonUp(dc, ToPaper(cursor));
        else
            c.OnLButtonUp(dc, cursor);
    });
}

unsigned long CommandDriver::PressAt(Canvas& dc, const CDPoint& paper)
{
    unsigned long result = 0;
    Call([&](CComBase& c) {
        // The paper point reaches a world-form command unrounded; only the device form loses the
        // fraction of a pixel.
        result = c.IsEnPreConv() ? c.OnLButtonDown(dc, paper) : c.OnLButtonDown(dc, ToDevice(paper));
    });
    return result;
}

void CommandDriver::MoveAt(Canvas& dc, const CDPoint& paper)
{
    dc.SetMode(DrawMode::Xor);
    Call([&](CComBase& c) {
        if (c.IsEnPreConv())
            c.OnMouseMove(dc, paper);
        else
            c.OnMouseMove(dc, ToDevice(paper));
    });
}

bool CommandDriver::CanEntry() const
{
    return command_ && command_->GetEnough() != 0;
}

bool CommandDriver::CanBack() const
{
    return command_ && command_->GetEnBack() == 1;
}

bool CommandDriver::Entry()
{
    // CCom04, for example, sets the flag at its third vertex, so with two vertices this returns
    // false and calls nothing.
    if (!CanEntry())
        return false;
    Call([](CComBase& c) { c.OnEntryStroke(); });
    return true;
}

bool CommandDriver::Back()
{
    if (!CanBack())
        return false;
    Call([](CComBase& c) { c.OnBackPoint(); });
    return true;
}

void CommandDriver::Repaint(Canvas& dc)
{
    Call([&](CComBase& c) { c.DrawTemp(dc); });
}

void CommandDriver::InputParam(double value)
{
    Call([&](CComBase& c) { c.OnInputParam(value); });
}

bool CommandDriver::SelectEnter()
{
    // Confirms only for a command that asked for the selection mode; otherwise the command is not
    // called.
    if (!command_ || command_->GetSelectRequest() != 1)
        return false;
    Call([](CComBase& c) { c.SetSelectEnter(); });
    return true;
}

void CommandDriver::End()
{
    if (!command_ || ending_)
        return;
    if (depth_ > 0) {
        // The command cannot be destroyed under its own running method; Call sees this flag at
        // depth 0 and comes back here.
        endPending_ = true;
        return;
    }
    // Guards against a second end: a RequestEnd made during the calls below sets endPending_, Call
    // then enters End again, and this flag turns it back.
    ending_ = true;
    endPending_ = false;
    Call([](CComBase& c) {
        // Must come before OnEntryStroke, which in CCom04 reads the flag to tell a chosen entry
        // from an end.
        c.ReSetEnough();
        c.OnEntryStroke();
        c.OnCommandEnd();
    });
    if (!command_)
        return; // it failed and was aborted
    // What the end itself changed (a last figure entered) is a step of its own.
    undo_->CloseStep();
    command_->SetHostTargetWnd(nullptr);
    command_.reset();
    ending_ = false;
    endPending_ = false;
}

void CommandDriver::RequestEnd()
{
    if (!command_)
        return;
    if (depth_ > 0)
        endPending_ = true;
    else
        End();
}

bool CommandDriver::Undo()
{
    if (depth_ > 0 || !undo_)
        return false;
    // Ends the running command first, so its unfinished input is settled and its step closed
    // before the stack moves.
    End();
    undo_->CloseStep();
    return undo_->Undo();
}

bool CommandDriver::Redo()
{
    if (depth_ > 0 || !undo_)
        return false;
    End();
    undo_->CloseStep();
    return undo_->Redo();
}

} // namespace tarvek::cad
