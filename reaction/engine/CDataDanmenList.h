#pragma once
// The ordered, 1-based list of the sections of one frame (list operations in
// CDataObjectList). Copy and GetClone copy deeply: no section or range object
// is shared with the source afterwards.

#include "reaction/engine/CDataDanmen.h"
#include "reaction/engine/CDataObjectList.h"

#include <cstdint>
#include <memory>

namespace tarvek::reaction {

class CDataDanmenList : public CDataObjectList<CDataDanmen> {
public:
    // A new list is empty.
    CDataDanmenList();

    // Starts a new empty list; CheckValueType is left as it is.
    void InitData();
    // Takes obj's CheckValueType and replaces the sections by copies of obj's.
    void Copy(const CDataDanmenList& obj);
    // An independent deep copy; this list is unchanged.
    std::shared_ptr<CDataDanmenList> GetClone() const;
    // True when the counts differ or a section at the same position differs.
    bool CheckModify(const CDataDanmenList& vData) const;
    // Writes CheckValueType into each section and checks it; false at the first
    // incomplete section (an empty list is complete).
    bool CheckItemData(std::int16_t HaitiLenType = -1);

    // Handed to each section before its completeness check.
    std::int16_t CheckValueType = 0;
};

} // namespace tarvek::reaction
