/*
 * Applies the setting rules to private copies of the records and objects, so that abandoning the
 * dialog leaves the caller's data alone. Each choice updates the record first and then the group
 * memory or tabs derived from it. Accept has to succeed before WriteBack is called, since
 * WriteBack itself checks nothing.
 */
#include "reaction/engine/SettingSession.h"

#include "reaction/engine/basCalc.h"

namespace tarvek::reaction {

SettingSession::SettingSession(const typHanInf& rec, const typHan2Inf& rec2, const CDataSeinouKeisuu& seinou,
                               const CDataUragome& uragome, std::int16_t unitType)
    : Rec(rec), Rec2(rec2), unitType_(unitType)
{
    Seinou.Copy(seinou);
    Uragome.Copy(uragome);
    // The type is normalised before the memory and tabs are derived from it.
    Rec.Type_Han = settings::NormalisedBodyType(Rec.Type_Han);
    Memory.RememberGroupType(Rec.Type_Han);
    Tabs = settings::TabsForBodyType(Rec.Type_Han, Rec.Kouzou, Rec.WakuCalcType);
}

void SettingSession::ChooseBodyType(std::int16_t hanType)
{
    settings::ChooseBodyType(Rec, hanType);
    Memory.RememberGroupType(Rec.Type_Han);
    Tabs = settings::TabsForBodyType(Rec.Type_Han, Rec.Kouzou, Rec.WakuCalcType);
}

std::int16_t SettingSession::ChooseGroup(std::int16_t group)
{
    const std::int16_t type = settings::BodyTypeForGroup(group, Rec.Type_Han, Memory);
    ChooseBodyType(type);
    return Rec.Type_Han;
}

void SettingSession::ChooseStructuralModel(std::int16_t kouzou)
{
    settings::ChooseStructuralModel(Rec, kouzou);
    // Reads the model just stored, so it must follow the rule call.
    settings::UpdateLoadTabs(Tabs, Rec.Type_Han, Rec.Kouzou);
}

void SettingSession::BeforeButton()
{
    if (Rec.Kouzou != 1)
        return;
    basCalc::ChainContext ctx;
    ctx.UnitType = unitType_;
    basCalc::ChainStatus status;
    basCalc::CalcBeamConstants(Rec, ctx, status);
}

std::optional<std::string> SettingSession::Accept()
{
    // On failure nothing is written and the session can be edited further.
    if (auto failure = settings::FirstAcceptanceFailure(Rec, Rec2, Uragome))
        return failure;
    settings::ApplyAcceptedStrength(Rec, Seinou);
    return std::nullopt;
}

void SettingSession::WriteBack(CDataSeinouKeisuu& seinou, CDataUragome& uragome) const
{
    // Rec and Rec2 are not handed over here; the caller takes them from the session.
    seinou.Copy(Seinou);
    uragome.Copy(Uragome);
}

} // namespace tarvek::reaction
