#pragma once
// The stirrups of one section: whether they are designed at all, their size
// (1-based rebar-table row), their number and the range of their spacing (mm).

#include <cstdint>

namespace tarvek::reaction {

class CDataStirrupRange {
public:
    // A new object is initialised (InitData).
    CDataStirrupRange();

    // IsSelect True (-1), the four integers not entered (-32768).
    void InitData();
    void Copy(const CDataStirrupRange& vData);
    // True when any value differs from vData's.
    bool CheckModify(const CDataStirrupRange& vData) const;
    // Stirrups that are not designed need nothing; otherwise size, number and
    // both spacings must be entered, the largest spacing not below the smallest.
    bool CheckItemData() const;

    std::int16_t IsSelect; // -1 True, 0 False; only -1 counts as selected
    std::int16_t IndexTekkin;
    std::int16_t num;
    std::int16_t MinLen;
    std::int16_t MaxLen;
};

} // namespace tarvek::reaction
