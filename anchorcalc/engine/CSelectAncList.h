#pragma once
// The selectable anchor methods: CSelectAnc, one method with its tendon
// types, and CSelectAncList, the ordered list of them that the selection
// windows show and tick.
//
// Items are shared objects, as in CPCTypeList: the list hands out the
// objects themselves, and PCTypeList of a method is a shared list (the
// getter gives the list itself, the setter replaces the reference).
// Positions are 1-based and counts 16-bit (beyond 32767: VbError kOverflow).
// A C++ copy of a CSelectAnc shares its type list; Copy() makes a deep one.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "anchorcalc/engine/CPCTypeList.h"
#include "common/CollectionOf.h"

namespace tarvek::anchor {

class CSelectAnc {
public:
    bool IsEikyuu = true;   // a permanent anchor method (JyoukenID 1)
    std::int16_t AncNo = 0; // method number (KouhouID)
    std::string AncName;    // method name (KouhouName)

    CSelectAnc() = default;

    // Back to the values of a new object, with a new empty type list.
    void InitData();
    // Takes over every property of source; the tendon types become copies
    // of source's, so that afterwards CheckModify(source) is false.
    void Copy(const CSelectAnc& source);
    // True when IsEikyuu, AncNo, AncName, the type count or any type at the
    // same position differs.
    bool CheckModify(const CSelectAnc& other) const;

    const std::shared_ptr<CPCTypeList>& PCTypeList() const { return pcTypeList_; }
    // A null list is taken as a new empty one.
    void setPCTypeList(std::shared_ptr<CPCTypeList> list);

private:
    std::shared_ptr<CPCTypeList> pcTypeList_ = std::make_shared<CPCTypeList>();
};

class CSelectAncList : public CollectionOf<CSelectAnc, CSelectAncList> {
public:
    // Tendon types over all methods.
    std::int16_t AnchorTypeCNT() const;
    // Chosen tendon types (IsCheck) over all methods.
    std::int16_t CheckCNT() const;
};

} // namespace tarvek::anchor
