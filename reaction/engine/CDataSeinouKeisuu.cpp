#include "reaction/engine/CDataSeinouKeisuu.h"

#include "common/VbError.h"
#include "common/notentered.h"

#include <utility>

namespace tarvek::reaction {

CDataSeinouKeisuu::CDataSeinouKeisuu()
{
    InitData();
}

void CDataSeinouKeisuu::InitData()
{
    gammaKeisuu_ = std::make_shared<CDataGammaKeisuu>();
    fck = kNotEnteredSingle;
    Ec = kNotEnteredSingle;
    Tekkin.clear();
    fyk = kNotEnteredSingle;
    Es = kNotEnteredSingle;
    Stirrup.clear();
    fwyk = kNotEnteredSingle;
    k1 = 1.0f;
    k2 = 0.9f;
    Ecsd = 150.0f;
    TypeWa = 0;
    k4 = kNotEnteredSingle;
    Sigmaa = 120.0f;
}

void CDataSeinouKeisuu::Copy(const CDataSeinouKeisuu& vData)
{
    gammaKeisuu_->Copy(*vData.gammaKeisuu_);
    fck = vData.fck;
    Ec = vData.Ec;
    Tekkin = vData.Tekkin;
    fyk = vData.fyk;
    Es = vData.Es;
    Stirrup = vData.Stirrup;
    fwyk = vData.fwyk;
    k1 = vData.k1;
    k2 = vData.k2;
    Ecsd = vData.Ecsd;
    TypeWa = vData.TypeWa;
    k4 = vData.k4;
    Sigmaa = vData.Sigmaa;
}

bool CDataSeinouKeisuu::CheckModify(const CDataSeinouKeisuu& vData) const
{
    if (gammaKeisuu_->CheckModify(*vData.gammaKeisuu_))
        return true;
    if (fck != vData.fck || Ec != vData.Ec || Tekkin != vData.Tekkin || fyk != vData.fyk || Es != vData.Es)
        return true;
    if (Stirrup != vData.Stirrup || fwyk != vData.fwyk || k1 != vData.k1 || k2 != vData.k2 || Ecsd != vData.Ecsd)
        return true;
    return TypeWa != vData.TypeWa || k4 != vData.k4 || Sigmaa != vData.Sigmaa;
}

void CDataSeinouKeisuu::setGammaKeisuu(std::shared_ptr<CDataGammaKeisuu> value)
{
    if (!value)
        throw VbError(VbError::kInvalidArgument, "The safety factors must be an object");
    gammaKeisuu_ = std::move(value);
}

} // namespace tarvek::reaction
