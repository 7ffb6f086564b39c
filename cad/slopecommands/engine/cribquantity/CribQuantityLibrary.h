#pragma once
// What the crib-frame quantity table command keeps while the library is
// loaded: the last accepted quantity conditions and item rows. Never written
// to a file; the quantity setting command writes its frame lengths and
// counts into the same conditions.

#include "cad/slopecommands/engine/cribquantity/CribQuantityRecords.h"

namespace tarvek::cad::slope {

struct CribQuantityLibrary {
    CribQuantityLibrary() = default;
    CribQuantityLibrary(const CribQuantityLibrary&) = delete;
    CribQuantityLibrary& operator=(const CribQuantityLibrary&) = delete;

    // The quantity conditions: edited by the quantity dialog (written back
    // on OK only); frame lengths, grid points and anchor counts also come
    // from the quantity setting dialog.
    WAKU_INPUTDATA m_inputData;
    // The item rows and notes of the last accepted dialog: the source of the
    // table.
    CWakuSuuryouHyouData m_Suuryouhyoudata;
};

} // namespace tarvek::cad::slope
