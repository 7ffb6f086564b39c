#pragma once
// The material values, crack-check coefficients and partial safety factors of
// the limit-state check of crib-frame beams. The factors are a child object
// held by reference; Copy gives this object's own child the values.
//
// Units: strengths N/mm2, moduli kN/mm2, Ecsd in 10^-6.

#include "reaction/engine/CDataGammaKeisuu.h"

#include <cstdint>
#include <memory>
#include <string>

namespace tarvek::reaction {

class CDataSeinouKeisuu {
public:
    // A new object is initialised (InitData).
    CDataSeinouKeisuu();
    // Not copyable: a copy would share the factors; Copy takes the values.
    CDataSeinouKeisuu(const CDataSeinouKeisuu&) = delete;
    CDataSeinouKeisuu& operator=(const CDataSeinouKeisuu&) = delete;

    // A new factor object, k1 1.0, k2 0.9, Ecsd 150, Sigmaa 120, TypeWa 0,
    // empty material names, everything else not entered (-1.0E+38).
    void InitData();
    void Copy(const CDataSeinouKeisuu& vData);
    // True when a factor or a value differs; floats exactly, texts case-sensitively.
    bool CheckModify(const CDataSeinouKeisuu& vData) const;

    const std::shared_ptr<CDataGammaKeisuu>& GammaKeisuu() const { return gammaKeisuu_; }
    void setGammaKeisuu(std::shared_ptr<CDataGammaKeisuu> value);

    float fck;
    float Ec;
    std::string Tekkin; // material name of the main rebar
    float fyk;
    float Es;
    std::string Stirrup; // material name of the stirrups
    float fwyk;
    float k1;
    float k2;
    float Ecsd;
    // Allowable crack width class: 0 general, 1 corrosive, 2 especially severe
    // corrosive, 3 the user's coefficient k4.
    std::int16_t TypeWa;
    float k4;
    float Sigmaa;

private:
    std::shared_ptr<CDataGammaKeisuu> gammaKeisuu_;
};

} // namespace tarvek::reaction
