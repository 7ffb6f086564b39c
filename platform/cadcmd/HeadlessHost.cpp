#include "platform/cadcmd/HeadlessHost.h"

#include "platform/cadcore/CadError.h"

namespace tarvek::cad {

HeadlessHost::HeadlessHost(const CommandRegistry& registry, int maxUndoId) : driver_(registry, this, maxUndoId)
{
    lineTypes_.SetDefaultLType();
    view_.SetClientSize(2000, 2000);
}

void HeadlessHost::RequestEndCommand()
{
    ++endRequests_;
    driver_.RequestEnd();
}

int HeadlessHost::GetCurrentProperty(int n)
{
    if (n < 0 || n >= static_cast<int>(properties_.size()))
        return 0;
    return properties_[static_cast<std::size_t>(n)];
}

void HeadlessHost::AddEntity(std::unique_ptr<CStroke> stroke)
{
    try {
        manage_.AddTail(std::move(stroke));
    } catch (const CadError&) {
        ++refused_;
    }
}

void HeadlessHost::AddEntities(CMyObList& list)
{
    try {
        manage_.AddTailList(list);
    } catch (const CadError&) {
        refused_ += list.GetCount();
        list.DeleteAll();
    }
}

void HeadlessHost::EntryCommand()
{
    commands_.push_back(32853);
    driver_.Entry();
}

bool HeadlessHost::IsMenuEnabled(int commandId)
{
    if (commandId == kEntryCommandId)
        return driver_.CanEntry();
    if (commandId == kBackCommandId)
        return driver_.CanBack();
    return false;
}

} // namespace tarvek::cad
