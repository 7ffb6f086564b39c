#pragma once
// The reaction-body input objects of one case, bundled so that the main
// program hands them to the library in one argument. Each child is held by
// reference: a set stores the given object, a get hands out the stored one.
// The container itself has no values and no Copy; its users copy the
// children.

#include "reaction/engine/CDataDanmenCommon.h"
#include "reaction/engine/CDataGenbaFrame.h"
#include "reaction/engine/CDataSeinouKeisuu.h"
#include "reaction/engine/CDataStirrupRange.h"
#include "reaction/engine/CDataTekkinRange.h"
#include "reaction/engine/CDataUragome.h"

#include <memory>

namespace tarvek::reaction {

class DataContener {
public:
    // A new container is initialised (InitData).
    DataContener();
    DataContener(const DataContener&) = delete;
    DataContener& operator=(const DataContener&) = delete;

    // Six new children with their defaults; objects set before are detached.
    void InitData();

    // Common section rules of the current section.
    const std::shared_ptr<CDataDanmenCommon>& DanmenCommon() const { return danmenCommon_; }
    void setDanmenCommon(std::shared_ptr<CDataDanmenCommon> value);
    // Main-rebar range of the current section.
    const std::shared_ptr<CDataTekkinRange>& TekkinRange() const { return tekkinRange_; }
    void setTekkinRange(std::shared_ptr<CDataTekkinRange> value);
    // Stirrup range of the current section.
    const std::shared_ptr<CDataStirrupRange>& StirrupRange() const { return stirrupRange_; }
    void setStirrupRange(std::shared_ptr<CDataStirrupRange> value);
    // The standard frame of the current body type (one frame, not the list).
    const std::shared_ptr<CDataGenbaFrame>& GenbaFrameTBL() const { return genbaFrameTBL_; }
    void setGenbaFrameTBL(std::shared_ptr<CDataGenbaFrame> value);
    // Materials, crack coefficients and safety factors of the limit-state check.
    const std::shared_ptr<CDataSeinouKeisuu>& SeinouKeisuu() const { return seinouKeisuu_; }
    void setSeinouKeisuu(std::shared_ptr<CDataSeinouKeisuu> value);
    // Back-fill data.
    const std::shared_ptr<CDataUragome>& Uragome() const { return uragome_; }
    void setUragome(std::shared_ptr<CDataUragome> value);

private:
    std::shared_ptr<CDataDanmenCommon> danmenCommon_;
    std::shared_ptr<CDataTekkinRange> tekkinRange_;
    std::shared_ptr<CDataStirrupRange> stirrupRange_;
    std::shared_ptr<CDataGenbaFrame> genbaFrameTBL_;
    std::shared_ptr<CDataSeinouKeisuu> seinouKeisuu_;
    std::shared_ptr<CDataUragome> uragome_;
};

} // namespace tarvek::reaction
