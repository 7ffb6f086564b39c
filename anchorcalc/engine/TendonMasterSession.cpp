#include "anchorcalc/engine/TendonMasterSession.h"

namespace tarvek::anchor {

TendonMasterOpening TendonMasterSession::Open(std::int16_t /*kindIndex*/)
{
    return {};
}

TendonStep TendonMasterSession::ChooseSteel(std::int16_t /*listIndex*/)
{
    return {};
}

TendonStep TendonMasterSession::ChooseType(std::int16_t /*type*/)
{
    return {};
}

TendonStep TendonMasterSession::ChoosePlate(std::int16_t /*listIndex*/)
{
    return {};
}

TendonStep TendonMasterSession::ChooseNut(std::int16_t /*listIndex*/)
{
    return {};
}

TendonStep TendonMasterSession::SetUnit(std::int16_t /*unit*/)
{
    return {};
}

TendonCellEdit TendonMasterSession::EditCell(int /*column*/, int /*row*/, std::string_view /*text*/)
{
    return {};
}

PerStrandEdit TendonMasterSession::EditPerStrand(PerStrandBox /*box*/, std::string_view /*text*/)
{
    return {};
}

std::optional<Message> TendonMasterSession::CheckNames() const
{
    return std::nullopt;
}

TendonAccept TendonMasterSession::Accept(std::int16_t /*activeRow*/)
{
    return {};
}

void TendonMasterSession::Cancel(bool /*cadLinkCancel*/) {}

std::string TendonMasterSession::CadLinkReply(std::int16_t /*activeRow*/)
{
    return {};
}

TendonMasterSession::SaveResult TendonMasterSession::Save()
{
    return {};
}

TendonStep TendonMasterSession::ApplySubDialogRows(const TendonRowArray& /*edited*/)
{
    return {};
}

TendonStep TendonMasterSession::NamesChanged(NameKind /*kind*/, const NameListModel& /*list*/)
{
    return {};
}

TendonStep TendonMasterSession::SteelsChanged()
{
    return {};
}

} // namespace tarvek::anchor
