/*
 * Keeps three rule values in which a sentinel marks a missing entry; the constructor sets all of
 * them to it through InitData, so a new object is incomplete until each is entered.
 */
#include "reaction/engine/CDataDanmenCommon.h"

#include "common/notentered.h"

namespace tarvek::reaction {

CDataDanmenCommon::CDataDanmenCommon()
{
    InitData();
}

void CDataDanmenCommon::InitData()
{
    StirrupMarume = kNotEnteredSingle;
    SuiheiAki = kNotEnteredSingle;
    MinKaburi = kNotEnteredSingle;
}

void CDataDanmenCommon::Copy(const CDataDanmenCommon& vData)
{
    StirrupMarume = vData.StirrupMarume;
    SuiheiAki = vData.SuiheiAki;
    MinKaburi = vData.MinKaburi;
}

bool CDataDanmenCommon::CheckModify(const CDataDanmenCommon& vData) const
{
    // Two missing values hold the same sentinel and compare equal, while 25 against a missing
    // value counts as a change.
    return StirrupMarume != vData.StirrupMarume || SuiheiAki != vData.SuiheiAki || MinKaburi != vData.MinKaburi;
}

bool CDataDanmenCommon::CheckItemData() const
{
    return !isNotEntered(StirrupMarume) && !isNotEntered(SuiheiAki) && !isNotEntered(MinKaburi);
}

} // namespace tarvek::reaction
