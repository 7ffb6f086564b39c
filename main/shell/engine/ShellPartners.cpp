#include "main/shell/engine/ShellPartners.h"

#include "estimate/engine/RodoFileList.h"

namespace tarvek::shell {

bool AutoCalcWindowStandIn::ShowKept()
{
    ShowNotAvailable(*sink_);
    return false;
}

bool AutoCalcWindowStandIn::Show(bool)
{
    ShowNotAvailable(*sink_);
    return false;
}

void QuantityCostBridgeStandIn::RunCostEstimate(std::int16_t, std::int16_t, std::int16_t, std::int16_t, std::int16_t)
{
    ShowNotAvailable(*sink_);
}

bool QuantityCostBridgeStandIn::ShowSoilClasses()
{
    ShowNotAvailable(*sink_);
    return false;
}

bool QuantityCostBridgeStandIn::ShowQuantityConditions(casedata::CDataSuuryouJyouken&)
{
    ShowNotAvailable(*sink_);
    return false;
}

bool QuantityCostBridgeStandIn::ShowSoilClassesOf(casedata::CostCondTable&, std::int16_t)
{
    ShowNotAvailable(*sink_);
    return false;
}

void QuantityCostBridgeStandIn::ShowAncDataRefer()
{
    ShowNotAvailable(*sink_);
}

namespace {

std::uint8_t IsCurrentFile(const std::filesystem::path& dirOrov, std::uint8_t kind, const std::string& name)
{
    estimate::RodoFileList list;
    list.bytKind = kind;
    return estimate::FindFileName(dirOrov, list, name, 1) >= 0 ? 1 : 0;
}

estimate::typCOND_ANCLIST EntryOf(const std::vector<estimate::typCOND_ANCLIST>& list, std::int16_t n)
{
    if (n < 0 || static_cast<std::size_t>(n) >= list.size())
        return {};
    return list[static_cast<std::size_t>(n)];
}

} // namespace

std::uint8_t EstimateSettingsStandIn::MTFileListExist()
{
    return IsCurrentFile(dirOrov_, 0, choice_.strFileNameT);
}

std::uint8_t EstimateSettingsStandIn::BugaFileListExist()
{
    return IsCurrentFile(dirOrov_, 1, choice_.strFileNameB);
}

void EstimateSettingsStandIn::SetCondAnclist(const std::vector<estimate::typCOND_ANCLIST>& slope,
                                             const std::vector<estimate::typCOND_ANCLIST>& retaining)
{
    slope_ = slope;
    retaining_ = retaining;
}

estimate::typCOND_ANCLIST EstimateSettingsStandIn::GetCondAnclist(std::int16_t n) const
{
    return EntryOf(slope_, n);
}

estimate::typCOND_ANCLIST EstimateSettingsStandIn::GetCondAncdodomelist(std::int16_t n) const
{
    return EntryOf(retaining_, n);
}

std::int16_t EstimateSettingsStandIn::Jouken_Show()
{
    ShowNotAvailable(*sink_);
    return 0;
}

bool CadLinkStandIn::ReadQuantityXml(const std::filesystem::path&, casedata::CDataSuuryouJyouken&)
{
    ShowNotAvailable(*sink_);
    return false;
}

} // namespace tarvek::shell
