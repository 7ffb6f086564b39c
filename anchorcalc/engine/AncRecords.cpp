#include "anchorcalc/engine/AncRecords.h"

#include "common/VbError.h"

namespace tarvek::anchor {

int UsedTendonCount(const typANCINF& rec)
{
    if (rec.intTendonNum > kTendonEntryCount)
        throw VbError(VbError::kSubscriptOutOfRange, "Subscript out of range");
    return rec.intTendonNum > 0 ? rec.intTendonNum : 0;
}

std::int16_t SakukouTypeOf(const typANCINF& rec, bool autoCalcMode)
{
    if (autoCalcMode)
        return rec.intASakukouType;
    return rec.bytExtType != 0 ? rec.intHSakukouType : rec.intGSakukouType;
}

std::int16_t SakukouOf(const typANCINF& rec, bool autoCalcMode)
{
    if (autoCalcMode)
        return rec.intASakukou;
    return rec.bytExtType != 0 ? rec.intHSakukou : rec.intGSakukou;
}

namespace basAnchor {

typANCINF MakeDefaultAncData()
{
    // The record's own initialisers are the new case; the steps are kept
    // explicit here so that the defaults do not silently depend on them.
    typANCINF rec{};
    rec.bytTensType = 1;
    rec.bytEffPul = 1;
    rec.bytCalType = 1;
    rec.usrCond[0].sngRndUnit = 0.5f;
    rec.usrCond[1].sngRndUnit = 0.5f;
    rec.sngGrade = kNotEnteredSingle;
    rec.sngIncLow = kNotEnteredSingle;
    rec.sngIncUpp = kNotEnteredSingle;
    rec.sngIncInt = kNotEnteredSingle;
    rec.sngGIncLow = kNotEnteredSingle;
    rec.sngGIncUpp = kNotEnteredSingle;
    rec.sngGIncInt = kNotEnteredSingle;
    rec.intTendonNum = 0;
    ClearUnusedTendons(rec.usrTENDON, rec.intTendonNum);
    return rec;
}

void ResetToDefaults(typANCINF& rec)
{
    rec = MakeDefaultAncData();
}

void ClearUnusedTendons(std::span<typTENINF> entries, int firstUnused)
{
    if (firstUnused < 0)
        throw VbError(VbError::kSubscriptOutOfRange, "Subscript out of range");
    for (std::size_t i = static_cast<std::size_t>(firstUnused); i < entries.size(); ++i) {
        typTENINF& t = entries[i];
        t.intCode = 0;
        t.intMeCode = 0;
        t.intStaNo = 0;
        t.strAncName.clear();
        t.strStaName.clear();
        t.sngStrsAdh = {0.0f, 0.0f};
        t.TeityakuType = -1;
        t.LiftoffIndex = -1;
        t.FixingIndex = -1;
    }
}

} // namespace basAnchor

} // namespace tarvek::anchor
