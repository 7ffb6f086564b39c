#pragma once
// One beam cross-section of a frame with its main-rebar range and its stirrup
// range. The two ranges are objects of their own held by reference: setting
// one stores the given object, so two sections may share it.
//
// Lengths in mm. The placement length and the centre cover are both stored as
// entered; which of them a calculation needs is the caller's choice
// (HaitiLenType of CheckItemData).

#include "reaction/engine/CDataStirrupRange.h"
#include "reaction/engine/CDataTekkinRange.h"

#include <cstdint>
#include <memory>

namespace tarvek::reaction {

class CDataDanmen {
public:
    // A new object is initialised (InitData).
    CDataDanmen();
    // Not copyable: a copy would share the children; Copy takes the values.
    CDataDanmen(const CDataDanmen&) = delete;
    CDataDanmen& operator=(const CDataDanmen&) = delete;

    // Values not entered, not selected, and two new range objects.
    void InitData();
    // Takes over every value of vData, CheckValueType included; this section
    // keeps its own range objects, which receive vData's values.
    void Copy(const CDataDanmen& vData);
    // True when a value or a range differs; CheckValueType takes no part.
    bool CheckModify(const CDataDanmen& vData) const;
    // A section that is not selected is complete. A selected one needs h, d and
    // a complete rebar and stirrup range; with CheckValueType 1 also b, and the
    // placement length (HaitiLenType 0) or the centre cover (HaitiLenType 1).
    bool CheckItemData(std::int16_t HaitiLenType = -1) const;

    const std::shared_ptr<CDataTekkinRange>& TekkinRange() const { return tekkinRange_; }
    void setTekkinRange(std::shared_ptr<CDataTekkinRange> value);
    const std::shared_ptr<CDataStirrupRange>& StirrupRange() const { return stirrupRange_; }
    void setStirrupRange(std::shared_ptr<CDataStirrupRange> value);

    std::int16_t IsSelect; // -1 offered to the automatic calculation; only -1 counts
    std::int32_t h;
    std::int32_t b;
    std::int32_t d;
    float HaitiLen;
    float ShinKaburi;
    // Which values the completeness check asks for; the owning list writes its
    // own value here before it checks.
    std::int16_t CheckValueType;

private:
    std::shared_ptr<CDataTekkinRange> tekkinRange_;
    std::shared_ptr<CDataStirrupRange> stirrupRange_;
};

} // namespace tarvek::reaction
