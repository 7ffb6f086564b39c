#pragma once
// The range of main-rebar sizes to try for one section and the largest number
// of bars on one side. Sizes are 1-based rows of the library's rebar table.

#include <cstdint>

namespace tarvek::reaction {

class CDataTekkinRange {
public:
    // A new object is initialised (InitData).
    CDataTekkinRange();

    // The three values not entered (-32768).
    void InitData();
    void Copy(const CDataTekkinRange& vData);
    // True when any value differs from vData's.
    bool CheckModify(const CDataTekkinRange& vData) const;
    // Complete when both sizes are entered; MaxNum may stay open.
    bool CheckItemData() const;

    std::int16_t IndexMin;
    std::int16_t IndexMax;
    std::int16_t MaxNum;
};

} // namespace tarvek::reaction
