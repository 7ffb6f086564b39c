#pragma once
// Lifting the reaction-body record of an older project file to typHanInf.
//
// Unlike the anchor record, the old reaction-body layouts go to the current
// layout in one step each (only the 3.02 layout takes a step to the 4.00
// one first). A step starts from a blank record (numbers 0, texts empty,
// variants empty), takes every field of the same name from the old record
// (the 16 variants of G_Select with their types), and then sets what the
// step decides: values the old program kept under another name (P_Z is now
// P_Tsa), plate and load values whose meaning changed and so are not carried,
// and start values of fields the old layout lacked. The reserved array dummy
// is never carried.
//
// KH_n and KH_m were stored in other units up to 6.03 and are multiplied by
// 1000 by the steps of those files. A value left "not entered" stays not
// entered: its product lies outside the Single range, and the old program
// ended the whole conversion with an overflow there, so that the case opened
// with a blank reaction body instead of the stored one.

#include "reaction/engine/HanOldRecords.h"

#include <type_traits>

namespace tarvek::casedata::basConvert {

// Step A: the 3.02 layout (and the oldest ones, once lifted to it) to the
// 4.00 layout; the Koala values get their start values and the GRASP names
// are not carried.
reaction::typOLD401HanInf ConvertOldDesignRecord(const reaction::typOLD303HanInf& old);
// Step B: 4.00.
reaction::typHanInf ConvertOldDesignRecord(const reaction::typOLD401HanInf& old);
// Step C: 5.00 to 6.03.
reaction::typHanInf ConvertOldDesignRecord(const reaction::typOLD603HanInf& old);
// Step D: 7.002.
reaction::typHanInf ConvertOldDesignRecord(const reaction::typOLD702HanInf& old);
// Step E: 8.002.
reaction::typHanInf ConvertOldDesignRecord(const reaction::typOLD803HanInf& old);
// Step F: 8.041 and 9.00.
reaction::typHanInf ConvertOldDesignRecord(const reaction::typOLD901HanInf& old);

// Any layout through its chain to typHanInf: the two oldest ones through the
// record library's own lifts to the 3.02 layout, then steps A and B; every
// later one through its own step. A typHanInf comes back as it is.
template <class Old> reaction::typHanInf HanInfToCurrent(const Old& old)
{
    using namespace reaction;
    if constexpr (std::is_same_v<Old, typHanInf>)
        return old;
    else if constexpr (std::is_same_v<Old, typOLDHanInf> || std::is_same_v<Old, typOLD2HanInf>)
        return HanInfToCurrent(LiftRecord(old));
    else if constexpr (std::is_same_v<Old, typOLD303HanInf>)
        return ConvertOldDesignRecord(ConvertOldDesignRecord(old));
    else
        return ConvertOldDesignRecord(old);
}

} // namespace tarvek::casedata::basConvert
