#pragma once
// One row each of the three working tables of the search-condition
// database, as the recordset classes hand them out and take them in.
// New items hold 0 and empty texts.

#include <cstdint>
#include <string>

namespace tarvek::anchor {

// A row of KouhouListTBL (DispNo is not carried: a new row takes its
// KouhouID as display position).
struct KouhouListItem {
    std::int16_t KouhouID = 0;
    std::string KouhouName;
    std::int16_t JyoukenID = 0; // 1: permanent anchor method
    std::int16_t DelFlag = 0;   // 0: in use
};

// A row of KikakuTypeTBL.
struct KikakuTypeItem {
    std::int16_t KouhouTypeID = 0; // tendon kind 1 to 9
    std::int16_t KouhouID = 0;
    std::int16_t KikakuID = 0; // type number within the method, from 0
    std::string KikakuName;
};

// A row of CheckMarkTBL.
struct CheckMarkItem {
    std::int16_t CheckMarkNo = 0; // the TypeItemID, mark number 1 to 14
    std::int16_t KouhouID = 0;
};

} // namespace tarvek::anchor
