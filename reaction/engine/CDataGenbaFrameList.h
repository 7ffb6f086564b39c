#pragma once
// The ordered, 1-based list of standard frames, one per body type in
// body-type order (list operations in CDataObjectList). Copy and GetClone copy
// deeply.

#include "reaction/engine/CDataGenbaFrame.h"
#include "reaction/engine/CDataObjectList.h"

#include <memory>

namespace tarvek::reaction {

class CDataGenbaFrameList : public CDataObjectList<CDataGenbaFrame> {
public:
    // A new list is empty.
    CDataGenbaFrameList();

    // Starts a new empty list.
    void InitData();
    // Replaces the frames by copies of obj's.
    void Copy(const CDataGenbaFrameList& obj);
    // An independent deep copy; this list is unchanged.
    std::shared_ptr<CDataGenbaFrameList> GetClone() const;
    // True when the counts differ or a frame at the same position differs.
    bool CheckModify(const CDataGenbaFrameList& vData) const;
};

} // namespace tarvek::reaction
