/*
 * Carries the dialogs' reads, saves and picks to the shared AnchorState. Saves go through
 * saveFile, which reports its own failure, so Save only has to leave the table in memory alone.
 * The state and the sink are held as plain pointers, so both must outlive the store. The Pick
 * methods change the state in memory and write no file.
 */
#include "anchorcalc/engine/CriteriaStore.h"

#include "anchorcalc/engine/CriteriaPicks.h"

#include <utility>

namespace tarvek::anchor {

CriteriaStore::CriteriaStore(AnchorState& state, MessageSink& sink)
    : state_(&state), sink_(&sink), saver_(criteria_ini::atomicSaver())
{
}

void CriteriaStore::SetFileSaver(criteria_ini::FileSaver saver)
{
    // An empty function falls back to the atomic saver, so saver_ can be called at every save.
    saver_ = saver ? std::move(saver) : criteria_ini::atomicSaver();
}

bool CriteriaStore::saveFile(std::string_view name, const criteria_ini::EntryList& entries)
{
    const std::filesystem::path path = criteria_ini::fileIn(state_->DataPath, name);
    // After a refusal this points into entries, which must stay alive until the message below has
    // been shown.
    const criteria_ini::PendingEntry* refused = nullptr;
    const int code = criteria_ini::saveEntries(path, entries, saver_, &refused);
    if (code != 0) {
        criteria_ini::ShowSaveFailure(code, path, refused, *sink_);
        return false;
    }
    return true;
}

std::optional<typIniSK06> CriteriaStore::FreshSK06() const
{
    typIniSK06 t;
    return basAncIni::ReadSK06Ini(t, state_->DataPath, *sink_) == 0 ? std::optional(t) : std::nullopt;
}

std::optional<typIniSK07> CriteriaStore::FreshSK07() const
{
    typIniSK07 t;
    return basAncIni::ReadSK07Ini(t, state_->DataPath, *sink_) == 0 ? std::optional(t) : std::nullopt;
}

std::optional<typIniSK08> CriteriaStore::FreshSK08() const
{
    typIniSK08 t;
    return basAncIni::ReadSK08Ini(t, state_->DataPath, *sink_) == 0 ? std::optional(t) : std::nullopt;
}

std::array<float, 3> CriteriaStore::RsiTta()
{
    // Unlike the Fresh readers, this fills the library's own table; the caller gets a copy of it.
    basAncIni::ReadRsiTtaIni(state_->Criteria.psngIniRsiTta, state_->DataPath);
    return state_->Criteria.psngIniRsiTta;
}

std::size_t CriteriaStore::unitPlace() const
{
    return state_->UnitFlag == 0 ? 0 : 1;
}

void CriteriaStore::OpenAsPickers()
{
    state_->DialogMode = 1;
}

void CriteriaStore::PickSkinFriction(float value)
{
    state_->CurrentAncData.usrCond[unitPlace()].sngResFri = value;
}

void CriteriaStore::PickFrictionStress(float value)
{
    state_->CurrentAncData.usrCond[unitPlace()].sngStrsFri = value;
}

void CriteriaStore::PickSafetyFactor(float value)
{
    // Place 0 whatever the unit flag, since a safety factor has no unit.
    state_->CurrentAncData.usrCond[0].sngDSafetyFac = value;
}

bool CriteriaStore::PickBondStress(std::int16_t gridRow, float value)
{
    return CriteriaPicks::AssignBondStress(state_->Methods, state_->CurrentAncData, gridRow,
                                           static_cast<std::int16_t>(unitPlace()), value);
}

} // namespace tarvek::anchor
