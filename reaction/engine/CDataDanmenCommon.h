#pragma once
// The rules shared by all sections of one frame: the rounding unit of the
// stirrup spacing, the smallest horizontal clear spacing of the main bars and
// the smallest cover (all mm).

namespace tarvek::reaction {

class CDataDanmenCommon {
public:
    // A new object is initialised (InitData).
    CDataDanmenCommon();

    // The three values not entered (-1.0E+38).
    void InitData();
    void Copy(const CDataDanmenCommon& vData);
    // True when any value differs from vData's; floats compare exactly.
    bool CheckModify(const CDataDanmenCommon& vData) const;
    // Complete when all three values are entered.
    bool CheckItemData() const;

    float StirrupMarume;
    float SuiheiAki;
    float MinKaburi;
};

} // namespace tarvek::reaction
