#pragma once
// The partial safety factors of the limit-state check. Index 1 is the
// ultimate, index 2 the serviceability limit state; the member factor Gammab
// has five: 1 bending (Mud), 2 shear borne by the frame material (Vcd),
// 3 shear borne by the shear reinforcement (Vsd), 4 diagonal compression
// (Vwcd), all ultimate, and 5 the serviceability shear-crack check.

#include <array>

namespace tarvek::reaction {

class CDataGammaKeisuu {
public:
    // A new object is initialised (InitData).
    CDataGammaKeisuu();

    // All 15 factors not entered (-1.0E+38).
    void InitData();
    void Copy(const CDataGammaKeisuu& vData);
    // True when any factor differs; floats compare exactly.
    bool CheckModify(const CDataGammaKeisuu& vData) const;

    // An index outside 1..2 (1..5 for Gammab) is run-time error 9 and stores nothing.
    float GammaS(int Index) const;
    void setGammaS(int Index, float value);
    float GammaC(int Index) const;
    void setGammaC(int Index, float value);
    float Gammaf(int Index) const;
    void setGammaf(int Index, float value);
    float Gammaa(int Index) const;
    void setGammaa(int Index, float value);
    float Gammai(int Index) const;
    void setGammai(int Index, float value);
    float Gammab(int Index) const;
    void setGammab(int Index, float value);

private:
    std::array<float, 2> gammaS_{};
    std::array<float, 2> gammaC_{};
    std::array<float, 2> gammaf_{};
    std::array<float, 2> gammaa_{};
    std::array<float, 2> gammai_{};
    std::array<float, 5> gammab_{};
};

} // namespace tarvek::reaction
