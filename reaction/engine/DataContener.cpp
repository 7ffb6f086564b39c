#include "reaction/engine/DataContener.h"

#include "common/VbError.h"

#include <utility>

namespace tarvek::reaction {

namespace {

// An empty child would only fail later, far from the call that set it.
template <class T> void storeContainerChild(std::shared_ptr<T>& slot, std::shared_ptr<T> value)
{
    if (!value)
        throw VbError(VbError::kInvalidArgument, "A container child must be an object");
    slot = std::move(value);
}

} // namespace

DataContener::DataContener()
{
    InitData();
}

void DataContener::InitData()
{
    danmenCommon_ = std::make_shared<CDataDanmenCommon>();
    tekkinRange_ = std::make_shared<CDataTekkinRange>();
    stirrupRange_ = std::make_shared<CDataStirrupRange>();
    genbaFrameTBL_ = std::make_shared<CDataGenbaFrame>();
    seinouKeisuu_ = std::make_shared<CDataSeinouKeisuu>();
    uragome_ = std::make_shared<CDataUragome>();
}

void DataContener::setDanmenCommon(std::shared_ptr<CDataDanmenCommon> value)
{
    storeContainerChild(danmenCommon_, std::move(value));
}

void DataContener::setTekkinRange(std::shared_ptr<CDataTekkinRange> value)
{
    storeContainerChild(tekkinRange_, std::move(value));
}

void DataContener::setStirrupRange(std::shared_ptr<CDataStirrupRange> value)
{
    storeContainerChild(stirrupRange_, std::move(value));
}

void DataContener::setGenbaFrameTBL(std::shared_ptr<CDataGenbaFrame> value)
{
    storeContainerChild(genbaFrameTBL_, std::move(value));
}

void DataContener::setSeinouKeisuu(std::shared_ptr<CDataSeinouKeisuu> value)
{
    storeContainerChild(seinouKeisuu_, std::move(value));
}

void DataContener::setUragome(std::shared_ptr<CDataUragome> value)
{
    storeContainerChild(uragome_, std::move(value));
}

} // namespace tarvek::reaction
