/*
 * Answers every partner call with a notice instead of a window. Each method goes through
 * notAvailable, which reports to the message sink, and those with a result then return 0, the
 * answer for a cancelled window. No reference argument is written, so a caller that takes over
 * values only on -1 keeps what it had.
 */
#include "reaction/forms/settings/SettingPartners.h"

#include "common/MessageSink.h"
#include "common/NotAvailable.h"

namespace tarvek::reaction::forms {

// The one place where the notice is raised, so all the partner methods below give the same one.
void StandInSettingPartners::notAvailable()
{
    ShowNotAvailable(sink_);
}

void StandInSettingPartners::ShowKoalaSettings(QWidget*, typHanInf&)
{
    notAvailable();
}

std::int16_t StandInSettingPartners::ShowAnchorPanelSettings(QWidget*, std::int16_t&)
{
    notAvailable();
    return 0;
}

std::int16_t StandInSettingPartners::ShowPCSettings(QWidget*, std::int16_t&)
{
    notAvailable();
    return 0;
}

std::int16_t StandInSettingPartners::ShowPUCSettings(QWidget*, std::int16_t, std::int16_t&)
{
    notAvailable();
    return 0;
}

void StandInSettingPartners::ShowCatalogue(QWidget*, std::int16_t, std::optional<std::int16_t>)
{
    notAvailable();
}

std::int16_t StandInSettingPartners::ShowFrameMaterialValues(QWidget*, float&, float&)
{
    notAvailable();
    return 0;
}

std::int16_t StandInSettingPartners::ShowRebarValues(QWidget*, std::string&, float&, float&)
{
    notAvailable();
    return 0;
}

std::int16_t StandInSettingPartners::ShowSafetyFactors(QWidget*, const std::string&, CDataGammaKeisuu&)
{
    notAvailable();
    return 0;
}

void StandInSettingPartners::ShowExplanation(QWidget*, SettingExplanation)
{
    notAvailable();
}

std::int16_t StandInSettingPartners::ShowSteelAllowables(QWidget*, float&, float&)
{
    notAvailable();
    return 0;
}

std::int16_t StandInSettingPartners::ShowAllowableBearing(QWidget*, double&)
{
    notAvailable();
    return 0;
}

std::int16_t StandInSettingPartners::ShowConcreteAllowables(QWidget*, std::int16_t, std::array<float, 6>&)
{
    notAvailable();
    return 0;
}

// Neither the five work values nor k is touched, so a calculation begun earlier keeps its inputs.
std::int16_t StandInSettingPartners::ShowGroundReactionCalculation(QWidget*, std::array<double, 5>&, double&)
{
    notAvailable();
    return 0;
}

void StandInSettingPartners::ShowBackFillPrices(QWidget*, std::int16_t)
{
    notAvailable();
}

void StandInSettingPartners::ShowBackFillQuantities(QWidget*, std::int16_t)
{
    notAvailable();
}

} // namespace tarvek::reaction::forms
